#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/coro/timer_options.h"

namespace eng {

/// A list that suspended coroutines wait in. Each knows its waiting coroutines only by their place in it; a
/// coroutine whose frames go while it waits clears its own place, so whoever walks the list skips cleared
/// places and asks the coroutines nothing.
class WaitPlace {
public:
    /// Clears the place `at`: the coroutine waiting there goes.
    virtual void vacate(std::uint32_t at) = 0;

protected:
    ~WaitPlace() = default;
};

namespace detail {

/// Where a suspended coroutine waits: the list and its place there. Every coroutine frame has one; its
/// frames clear the place when they go while it waits.
struct Parking {
    Parking() = default;
    Parking(const Parking&) = delete;
    Parking& operator=(const Parking&) = delete;
    ~Parking() {
        if (parked_in) parked_in->vacate(parked_at);
    }

    WaitPlace* parked_in = nullptr;
    std::uint32_t parked_at = 0;
};

/// A coroutine in a frame list: where it is parked, null where it went, and its frame, which a resume calls
/// without reading the parking first.
struct FrameWaiter {
    Parking* parking = nullptr;
    std::coroutine_handle<> frame;
};

/// The coroutines of one frame list in the order they came.
struct FrameSlots final : WaitPlace {
    std::vector<FrameWaiter> waiters;
    void vacate(std::uint32_t at) override { waiters[at].parking = nullptr; }
};

}  // namespace detail

/// The coroutines waiting for the next process frame or physics step, in the order they came. A frame hands
/// them all to a batch at once and resumes them from there, so that those that wait again land here for the
/// next frame; the batch hands its emptied storage back.
class FrameWaitList {
public:
    FrameWaitList() = default;
    FrameWaitList(const FrameWaitList&) = delete;
    FrameWaitList& operator=(const FrameWaitList&) = delete;
    ~FrameWaitList() {
        if (!_slots) return;
        for (const detail::FrameWaiter& waiter : _slots->waiters)
            if (waiter.parking) waiter.parking->parked_in = nullptr;
    }

    /// Appends a suspended coroutine, parked at `waiter` in its frame `frame`, that waits nowhere else.
    void park(detail::Parking* waiter, std::coroutine_handle<> frame) {
        if (!_slots) _slots = _spare ? std::move(_spare) : std::make_unique<detail::FrameSlots>();
        waiter->parked_in = _slots.get();
        waiter->parked_at = static_cast<std::uint32_t>(_slots->waiters.size());
        _slots->waiters.push_back({waiter, frame});
    }
    /// Moves every waiter to `batch`, which holds none; this list starts afresh.
    void move_into(FrameWaitList& batch) { batch._slots = std::move(_slots); }

    /// Places in the list, the cleared ones counted.
    std::size_t size() const { return _slots ? _slots->waiters.size() : 0; }
    /// The frame of the waiter at `place`, whether or not it went (to fetch it ahead).
    void* frame_at(std::size_t place) const { return _slots->waiters[place].frame.address(); }
    /// Takes the waiter at `place` out of the list (it waits nowhere now); its parking is null where it went.
    detail::FrameWaiter take(std::size_t place) {
        detail::FrameWaiter& waiter = _slots->waiters[place];
        detail::FrameWaiter taken{std::exchange(waiter.parking, nullptr), waiter.frame};
        if (taken.parking) taken.parking->parked_in = nullptr;
        return taken;
    }
    /// Gives the storage of a batch whose waiters have all been taken to `list`, for its next waiters.
    void recycle_into(FrameWaitList& list) {
        if (!_slots || list._spare) return;
        _slots->waiters.clear();
        list._spare = std::move(_slots);
    }

private:
    std::unique_ptr<detail::FrameSlots> _slots;
    std::unique_ptr<detail::FrameSlots> _spare;
};

/// One timed wait that a tree counts down: a suspended coroutine with the seconds it has left, or a tree
/// timer, which counts its own time and is held until it fires.
struct TimedWait {
    double left = 0.0;
    detail::Parking* waiter = nullptr;
    std::shared_ptr<Object> timer;
    TimerOptions options;

    /// Whether the place was cleared (its wait fired or its coroutine went).
    bool cleared() const { return !waiter && !timer; }
};

/// The timed waits of one kind of frame (process frames or physics steps) in the order they were made. A
/// tree walks them once a frame; those that fired or went leave in one pass afterwards.
class TimerWaitList final : public WaitPlace {
public:
    TimerWaitList() = default;
    TimerWaitList(const TimerWaitList&) = delete;
    TimerWaitList& operator=(const TimerWaitList&) = delete;
    ~TimerWaitList() {
        for (TimedWait& wait : _waits)
            if (wait.waiter) wait.waiter->parked_in = nullptr;
    }

    /// Appends a suspended coroutine, that waits nowhere else, for `seconds`.
    void park(detail::Parking* waiter, double seconds, const TimerOptions& options) {
        waiter->parked_in = this;
        waiter->parked_at = static_cast<std::uint32_t>(_waits.size());
        _waits.push_back(TimedWait{seconds, waiter, nullptr, options});
    }
    /// Appends a tree timer, held until it fires or the list is cleared.
    void add_timer(std::shared_ptr<Object> timer, const TimerOptions& options) {
        _waits.push_back(TimedWait{0.0, nullptr, std::move(timer), options});
    }

    /// Waits in the list, the cleared ones counted.
    std::size_t size() const { return _waits.size(); }
    /// The wait at `place`; the reference holds only until something is added.
    TimedWait& operator[](std::size_t place) { return _waits[place]; }

    /// Takes the coroutine at `place` out of the list (it waits nowhere now) and clears the place.
    detail::Parking* take_waiter(std::size_t place) {
        TimedWait& wait = _waits[place];
        detail::Parking* waiter = std::exchange(wait.waiter, nullptr);
        waiter->parked_in = nullptr;
        ++_cleared;
        return waiter;
    }
    /// Takes the timer at `place` out of the list and clears the place.
    std::shared_ptr<Object> take_timer(std::size_t place) {
        ++_cleared;
        return std::move(_waits[place].timer);
    }
    void vacate(std::uint32_t at) override {
        _waits[at].waiter = nullptr;
        ++_cleared;
    }

    /// Drops the cleared places in one pass, keeping the order of the rest.
    void compact() {
        if (_cleared == 0) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _waits.size(); ++i) {
            if (_waits[i].cleared()) continue;
            if (i != kept) {
                _waits[kept] = std::move(_waits[i]);
                if (detail::Parking* waiter = _waits[kept].waiter)
                    waiter->parked_at = static_cast<std::uint32_t>(kept);
            }
            ++kept;
        }
        _waits.erase(_waits.begin() + static_cast<std::ptrdiff_t>(kept), _waits.end());
        _cleared = 0;
    }
    /// Drops every wait.
    void clear() {
        for (TimedWait& wait : _waits)
            if (wait.waiter) wait.waiter->parked_in = nullptr;
        _waits.clear();
        _cleared = 0;
    }

private:
    std::vector<TimedWait> _waits;
    std::size_t _cleared = 0;
};

}  // namespace eng
