#pragma once

#include "engine/routines/Strand.h"

namespace kv {

// Resumes the strands whose wait is over, in the order they were started.
class Scheduler {
public:
    void Add(Strand& strand, Object* owner);
    void Run(Strand& strand);
    void Resume(Phase phase);
    void StopAll();

    Strand* current = nullptr;
    int64_t pass = 0;

private:
    bool IsDue(const Strand& strand, Phase phase) const;
    void Sweep();

    std::vector<std::shared_ptr<Strand>> strands;
};

} // namespace kv
