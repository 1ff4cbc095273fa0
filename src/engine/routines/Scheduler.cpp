/*
 * Suspends strands, decides when each is due, and resumes and frees them. Wait::await_suspend
 * records on the current strand where to resume and what it waits for; Resume tests that record
 * for one phase and runs the strands that are due, and Sweep then drops the ended ones. Run sets
 * `current`, which Wait and Routine read when they suspend, so a strand has to be entered through
 * Run.
 */
#include "engine/routines/Scheduler.h"

#include "engine/core/Runtime.h"
#include "engine/scene/ClassTable.h"
#include "engine/time/Time.h"

namespace kv {

bool Wait::await_ready() const {
    return strand && strand->Done();
}

void Wait::await_suspend(std::coroutine_handle<> waiter) {
    Scheduler& scheduler = Engine::Get<Scheduler>();
    Strand& waiting = *scheduler.current;
    waiting.leaf = waiter;
    waiting.phase = phase;
    // Frame waits are counted in frames, the others in passes, to match the two comparisons in
    // IsDue.
    waiting.waitingSince = phase == Phase::Frame ? Time::FrameCount() : scheduler.pass;
    waiting.gameDeadline = Time::PreciseNow() + gameSeconds;
    waiting.realDeadline = Time::PreciseReal() + realSeconds;
    waiting.awaited = strand;
    if (strand)
        strand->waiters.push_back(waiting.weak_from_this());
}

Strand::~Strand() {
    if (unobservedError)
        Engine::Report(unobservedError, Culprit());
}

void Strand::Stop() {
    if (Done())
        return;
    status = Status::Stopped;
    // A coroutine cannot be destroyed while it executes, so a running strand keeps its frame until
    // Sweep.
    if (!running)
        FreeFrame();
}

void Strand::Finish(std::exception_ptr failure) {
    // A strand stopped while it ran stays Stopped, even if its coroutine then reaches the end.
    if (!Done())
        status = failure ? Status::Failed : Status::Finished;
    if (failure && !isTask)
        Engine::Report(failure, Culprit());
    else
        error = unobservedError = failure;
}

void Strand::Observe() {
    unobservedError = nullptr;
    if (error)
        std::rethrow_exception(error);
    if (status == Status::Stopped)
        throw Cancelled();
}

void Strand::Begin(std::coroutine_handle<> coroutine, Object* itsOwner) {
    root = leaf = coroutine;
    Scheduler& scheduler = Engine::Get<Scheduler>();
    scheduler.Add(*this, itsOwner);
    scheduler.Run(*this);
}

void Strand::WakeWaiters() {
    for (const auto& listed : std::exchange(waiters, {})) {
        const auto waiter = listed.lock();
        // Run clears `awaited`, so a waiter that was listed twice or has moved on to another wait
        // is skipped.
        if (waiter && !waiter->Done() && waiter->awaited.get() == this)
            Engine::Get<Scheduler>().Run(*waiter);
    }
}

void Strand::FreeFrame() {
    awaited = nullptr;
    if (const auto frame = std::exchange(root, nullptr))
        frame.destroy();
}

std::string Strand::Culprit() const {
    const std::string name = HandlerName(owner, key);
    const std::string what = !name.empty() ? name : isTask ? "a task" : "a routine";
    return owner ? what + " of " + owner->Describe() : what;
}

void Scheduler::Add(Strand& strand, Object* owner) {
    strands.push_back(strand.shared_from_this());
    strand.owner = owner;
    if (owner) {
        std::erase_if(owner->ownStrands, [](const auto& own) { return own->Done(); });
        owner->ownStrands.push_back(strands.back());
    }
}

void Scheduler::Run(Strand& strand) {
    // A subject that was destroyed reads as null here, and resuming would run its method without
    // an object.
    if (std::ranges::any_of(strand.subjects, std::logical_not())) {
        strand.Stop();
        return;
    }
    // Runs nest when a coroutine starts another, so the outer strand is restored afterwards.
    Strand* const outer = std::exchange(current, &strand);
    strand.awaited = nullptr;
    strand.running = true;
    strand.leaf.resume();
    strand.running = false;
    current = outer;
    if (strand.Done())
        strand.WakeWaiters();
}

void Scheduler::Resume(Phase phase) {
    ++pass;
    // By index: resumed strands start others.
    for (size_t i = 0; i < strands.size(); ++i) {
        if (IsDue(*strands[i], phase))
            Run(*strands[i]);
    }
    Sweep();
}

void Scheduler::StopAll() {
    while (!strands.empty()) {
        for (const auto& strand : std::vector(strands))
            strand->Stop();
        Sweep();
    }
}

bool Scheduler::IsDue(const Strand& strand, Phase phase) const {
    if (strand.phase != phase || strand.Done() || Engine::IsHeld(strand.owner.get()))
        return false;
    if (strand.awaited)
        return strand.awaited->Done();
    // A wait begun in pass 7 fails 7 < 7 and ends in pass 8 at the earliest, so a strand started
    // during the loop in Resume is not run twice by it.
    if (phase != Phase::Frame)
        return strand.waitingSince < pass;
    return strand.waitingSince < Time::FrameCount() && strand.gameDeadline <= Time::PreciseNow() &&
           strand.realDeadline <= Time::PreciseReal();
}

// The frames of strands that ended while running are freed here, where none of them is on the stack.
void Scheduler::Sweep() {
    // Collected first, since freeing a frame runs destructors that may change `strands`.
    std::vector<std::shared_ptr<Strand>> ended;
    std::erase_if(strands, [&](const auto& strand) {
        if (strand->Done())
            ended.push_back(strand);
        return strand->Done();
    });
    for (const auto& strand : ended) {
        strand->FreeFrame();
        if (strand->owner)
            std::erase(strand->owner->ownStrands, strand);
    }
}

} // namespace kv
