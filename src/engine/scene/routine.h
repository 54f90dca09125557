#pragma once
/// Routines: C++20 coroutines owned by a component. They wait in game time or real time, for a frame or for a
/// condition, and may await other routines. A routine ends early, its frame destroyed, when its component's node
/// is deactivated or the component is destroyed.
///
///     engine::Routine Blink(Node& n) {
///         for (int i = 0; i < 3; ++i) { n.SetActive(false); co_await engine::Seconds(0.1f); n.SetActive(true); }
///     }
///     StartRoutine(Blink(*lamp));
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Condition, Child };
    Kind kind = Kind::NextFrame;
    double until = 0;  ///< Absolute time on the relevant clock.
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> parent;  ///< A routine that awaits this one.
        std::coroutine_handle<promise_type> child;   ///< The routine this one awaits.
        bool done = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwait {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                h.promise().done = true;
                if (auto p = h.promise().parent) {
                    p.promise().child = {};
                    return p;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwait final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    Handle Release() { return std::exchange(handle, {}); }

    // Awaiting a routine runs it to completion inside the awaiting one.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
        handle.promise().parent = awaiting;
        awaiting.promise().child = handle;
        awaiting.promise().wait = {RoutineWait::Kind::Child, 0, {}};
        return handle;
    }
    void await_resume() noexcept {}

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

namespace detail {
/// Reads the clocks of the world that runs routines; set by the world before it resumes any.
double RoutineGameTime();
double RoutineRealTime();

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept { h.promise().wait = wait; }
    void await_resume() noexcept {}
};
}  // namespace detail

/// Waits `s` seconds of game time (scaled, stops at time scale 0).
inline detail::WaitAwaiter Seconds(double s) {
    return {{RoutineWait::Kind::GameSeconds, detail::RoutineGameTime() + s, {}}};
}
/// Waits `s` seconds of real time (goes on at time scale 0).
inline detail::WaitAwaiter RealSeconds(double s) {
    return {{RoutineWait::Kind::RealSeconds, detail::RoutineRealTime() + s, {}}};
}
/// Waits until the next frame.
inline detail::WaitAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0, {}}}; }
/// Waits until `condition` holds; checked once a frame.
inline detail::WaitAwaiter Until(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Condition, 0, std::move(condition)}};
}

}  // namespace engine
