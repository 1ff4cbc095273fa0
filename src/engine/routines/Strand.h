#pragma once

#include "engine/core/Callback.h"

#include <coroutine>
#include <exception>

namespace kv {

// Thrown into whoever awaits a task that ended with its owner, and swallowed at every catch boundary. It is no
// std::exception, so handlers of ordinary errors let it pass.
struct Cancelled {};

enum class Phase { Step, Frame, EndOfFrame };

// What a suspended coroutine waits for. See Routine.h for the waits that game code uses.
struct Wait {
    Phase phase = Phase::Frame;
    double gameSeconds = 0;
    double realSeconds = 0;
    std::shared_ptr<Strand> strand;

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}
};

// One running routine or task: a coroutine with the sub-routines that it is awaiting.
class Strand : public std::enable_shared_from_this<Strand> {
public:
    enum class Status { Pending, Finished, Failed, Stopped };

    virtual ~Strand();

    bool Done() const { return status != Status::Pending; }

    // Ends it now, or at its next wait when it is running.
    void Stop();

    // The coroutine reached its end, with an error or without.
    void Finish(std::exception_ptr failure);

    // Throws what the strand failed with, or Cancelled when it was stopped.
    void Observe();

    // Enters the coroutine for the first time.
    void Begin(std::coroutine_handle<> coroutine, Object* itsOwner);

    // Resumes whoever waits for this strand.
    void WakeWaiters();

    Status status = Status::Pending;
    bool isTask = false;
    MethodKey key;
    std::vector<Ref<Object>> subjects; // the objects whose routines it is inside of, outermost first

private:
    friend class Scheduler;
    friend struct Wait;

    void FreeFrame();
    std::string Culprit() const;

    Ref<Object> owner;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    bool running = false;
    std::exception_ptr unobservedError;
    std::exception_ptr error;

    Phase phase = Phase::Frame;
    int64_t waitingSince = 0; // a frame, or for the other phases a pass of the scheduler
    double gameDeadline = 0;
    double realDeadline = 0;
    std::shared_ptr<Strand> awaited;
    std::vector<std::weak_ptr<Strand>> waiters;
};

} // namespace kv
