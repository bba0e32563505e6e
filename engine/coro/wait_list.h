#pragma once

#include <algorithm>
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

/// Where a coroutine counts as parked while it runs: a resume moves it there from the place it waited in and
/// its next wait moves it on, so the innermost coroutine of a chain tells whether a resume of the chain is
/// on the stack. Nothing waits in it, so it has nothing to clear.
struct RunningPlace final : WaitPlace {
    void vacate(std::uint32_t) override {}
};
inline RunningPlace running_place;

/// The coroutines of one frame list in the order they came, where they are parked (null where one went); a
/// waiter's place is its index.
struct FrameSlots final : WaitPlace {
    FrameSlots() = default;
    FrameSlots(const FrameSlots&) = delete;
    FrameSlots& operator=(const FrameSlots&) = delete;
    /// The coroutines still parked here wait nowhere once it goes.
    ~FrameSlots() {
        for (std::uint32_t i = 0; i < count; ++i)
            if (waiters[i]) waiters[i]->parked_in = nullptr;
    }

    std::unique_ptr<Parking*[]> waiters;
    std::uint32_t count = 0;
    std::uint32_t capacity = 0;

    void park(Parking* waiter) {
        if (count == capacity) [[unlikely]]
            return park_growing(waiter);
        waiter->parked_in = this;
        waiter->parked_at = count;
        waiters[count++] = waiter;
    }
    /// Makes room for more waiters and parks `waiter` (out of line: it happens a few times in a list's life,
    /// and a park that ends in it keeps nothing for after the call).
    void park_growing(Parking* waiter);
    void vacate(std::uint32_t at) override { waiters[at] = nullptr; }
};

}  // namespace detail

/// The waiters of one frame list taken at once, to be resumed in order: those that wait again land in the
/// list, not here. A coroutine that goes before its turn clears its place.
class FrameBatch {
public:
    FrameBatch(const FrameBatch&) = delete;
    FrameBatch& operator=(const FrameBatch&) = delete;
    ~FrameBatch() = default;

    /// Takes each waiter still there out of the batch in turn (it waits nowhere now) and hands it to `take`,
    /// which must not throw; the frames of the waiters a few places on are fetched meanwhile.
    template <class Take>
    void take_each(Take&& take) noexcept {
        detail::Parking** at = _slots->waiters.get();
        detail::Parking** const end = at + _slots->count;
        detail::Parking** const fetch_end = end - std::min<std::ptrdiff_t>(end - at, kFetchAhead);
        for (; at != fetch_end; ++at) {
            fetch(at[kFetchAhead]);
            take_one(*at, take);
        }
        for (; at != end; ++at) take_one(*at, take);
        _slots->count = 0;
    }

private:
    friend class FrameWaitList;
    // The frame of a waiter this many places on is fetched while this one runs.
    static constexpr std::ptrdiff_t kFetchAhead = 16;

    explicit FrameBatch(std::unique_ptr<detail::FrameSlots> slots) : _slots(std::move(slots)) {}

    template <class Take>
    static void take_one(detail::Parking* waiter, Take& take) noexcept {
        if (!waiter) return;
        waiter->parked_in = nullptr;
        take(waiter);
    }
    // The coroutine frame of a waiter (null where it went): the parking starts the frame's second cache line,
    // which a resume reads and writes; the first holds the entry points that it calls through.
    static void fetch(const detail::Parking* waiter) {
        // In integers: a cleared place's null has no frame, and fetching nowhere is harmless.
        const std::uintptr_t parking = reinterpret_cast<std::uintptr_t>(waiter);
        __builtin_prefetch(reinterpret_cast<const void*>(parking - 64));
        __builtin_prefetch(reinterpret_cast<const void*>(parking));
    }

    std::unique_ptr<detail::FrameSlots> _slots;
};

/// The coroutines waiting for the next process frame or physics step, in the order they came. A frame takes
/// them all as a batch and resumes them from there; the batch's storage comes back for the next frame.
class FrameWaitList {
public:
    FrameWaitList() : _slots(std::make_unique<detail::FrameSlots>()) {}
    FrameWaitList(const FrameWaitList&) = delete;
    FrameWaitList& operator=(const FrameWaitList&) = delete;
    ~FrameWaitList() = default;

    /// Appends a suspended coroutine, parked at `waiter`, that waits nowhere else.
    void park(detail::Parking* waiter) { _slots->park(waiter); }

    /// Takes every waiter as a batch; the list starts afresh.
    FrameBatch take_all() {
        auto fresh = _spare ? std::move(_spare) : std::make_unique<detail::FrameSlots>();
        return FrameBatch(std::exchange(_slots, std::move(fresh)));
    }
    /// Keeps the storage of a batch that has been taken, for a later frame's waiters.
    void recycle(FrameBatch&& batch) {
        if (!_spare) _spare = std::move(batch._slots);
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
