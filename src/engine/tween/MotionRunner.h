#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Motion.h"

#include <functional>

namespace kv {

// Plays the motion tweens of one node. The functions of Motion add it when it is first needed.
class MotionRunner : public Component {
    DECLARE_COMPONENT(MotionRunner, Component);

public:
    enum class Kind { Move, Scale, Turn, Fade };

    struct Run {
        Kind kind = Kind::Move;
        MotionArgs args;
        Ease defaultEase = Ease::OutExpo;
        std::function<void(Node&, float t)> apply;
        bool settles = false; // even when it is cut short, it jumps to its end
        bool lowers = false;  // of a fade: it leaves something fainter than it was
        float elapsed = 0;
    };

    void Begin(Run run);
    void Stop();
    bool Scales() const;   // a scaling is under way, or waits out its delay
    bool Fades() const;    // a fade is under way, or waits out its delay
    bool FadesOut() const; // such a fade leaves something fainter, for good

    void OnFrame() override;

private:
    void CutShort(const Run& run) const;
    bool Advance(Run& run) const;
    void CallCompletion(const MotionArgs& args) const;

    std::vector<Run> runs;
};

} // namespace kv
