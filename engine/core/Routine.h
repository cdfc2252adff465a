#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include "engine/compat/Compat.h"

namespace vantrek {

// What a suspended routine waits for before it may go on.
struct RoutineWait {
    enum class Kind { none, gameSeconds, realSeconds, nextFrame, fixedStep, predicate, child };
    Kind kind = Kind::none;
    double until = 0;        // game or real time
    int64_t afterFrame = 0;  // frame or fixed-step counter at the moment of waiting
    std::function<bool()> condition;
};

// A routine that waits across frames: a C++20 coroutine started by a component with
// StartRoutine(Method()). It begins at once and runs until its first wait.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        coro::coroutine_handle<promise_type> child;
        std::exception_ptr failure;  // what ended the body, given to whoever steps it

        // A routine stopped while it awaits another takes that one with it.
        ~promise_type() {
            if (child) child.destroy();
        }
        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the caller, which goes on when it has finished.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

    // Advances a routine (and the routine it awaits) if what it waits for has come; true when finished.
    // A failure of the routine, of one it awaits or of the condition it waits on is thrown from here.
    static bool Step(Handle h);

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

// Seconds of game time: stands still while the time scale is 0.
WaitAwaiter WaitForSeconds(double seconds);
// Seconds of real time, going on while the game is paused.
WaitAwaiter WaitForSecondsRealtime(double seconds);
WaitAwaiter NextFrame();
WaitAwaiter NextFixedStep();
WaitAwaiter WaitUntil(std::function<bool()> condition);

// Waits until a request (anything with isDone()) has finished.
template <class Request>
WaitAwaiter WaitUntilDone(const Request& request) {
    return WaitUntil([&request] { return request.isDone(); });
}

using RoutineId = uint64_t;

}  // namespace vantrek
