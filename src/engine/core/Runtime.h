#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace kv {

class Node;
class Object;

// A part of the engine that works every frame. The hooks are listed in the order of a frame.
class System {
public:
    virtual ~System() = default;

    virtual void BeginFrame() {}  // before any game code: collect what came from outside
    virtual void Step() {}        // once per physics step, before the routines that wait for it
    virtual void HandleInput() {} // before the components' OnFrame
    virtual void Animate() {}     // after the routines, before OnLateFrame
    virtual void EndFrame() {}    // after destruction and scene changes: the frame is ready to be drawn
    virtual void OnPause(bool /*paused*/) {}
};

// One run of the engine. Its end destroys every node and everything made by Get, so runs can follow one another in
// a process. All of it is for the main thread only.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Plays one frame of `seconds` real time. Throws a DataError when the frame met broken content.
    static void Frame(float seconds);

    // The app went to the background, or came back.
    static void SetPaused(bool paused);

    // From the next frame until `cover` is destroyed, the game is paused as it is behind another app: only the
    // components within `cover` go on, game time stands still, and posted calls wait.
    static void HoldBehind(Node& cover);
    static bool IsHeld(const Object* object);

    static void Quit();
    static bool QuitRequested();

    // Calls `work` at the start of the next frame.
    static void Post(std::function<void()> work);

    // This run's single T, made on first use. A System takes part in every frame from then on.
    template <class T>
    static T& Get() {
        if (!instance<T>) {
            auto made = std::make_shared<T>();
            instance<T> = made.get();
            System* system = nullptr;
            if constexpr (std::is_base_of_v<System, T>)
                system = made.get();
            Keep(std::move(made), system, [] { instance<T> = nullptr; });
        }
        return *instance<T>;
    }

    // None before the first Get, and once the run's end has destroyed it.
    template <class T>
    static T* Find() {
        return instance<T>;
    }

    // What a catch boundary does with an error: logs it under `culprit`. Broken content also ends the frame.
    static void Report(const std::exception_ptr& error, const std::string& culprit);

private:
    static void Keep(std::shared_ptr<void> object, System* system, void (*forget)());

    template <class T>
    static inline T* instance = nullptr;
};

} // namespace kv
