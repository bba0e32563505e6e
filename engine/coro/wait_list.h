#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

struct WaitLink;

namespace detail {
/// The links of one waiting list in the order they came, with holes where links left early.
struct WaitSlots {
    std::vector<WaitLink*> links;
    std::size_t waiting = 0;
};
}  // namespace detail

/// A link of a waiting list. Awaiters embed one; it leaves its list when destroyed.
struct WaitLink {
    WaitLink() = default;
    WaitLink(const WaitLink&) = delete;
    WaitLink& operator=(const WaitLink&) = delete;
    ~WaitLink() { unlink(); }

    /// Whether the link is in a list.
    bool linked() const { return in != nullptr; }
    /// Leaves the list it is in, if any.
    void unlink() {
        if (!in) return;
        in->links[at] = nullptr;
        --in->waiting;
        in = nullptr;
    }

    detail::WaitSlots* in = nullptr;
    std::size_t at = 0;
};

/// A list of waiting links, kept as an array so that the waiters can be walked (and fetched ahead) in the
/// order they came; links leave it in O(1), leaving a hole. A list hands all its links to a batch at once,
/// and the batch hands its emptied storage back.
class WaitList {
public:
    WaitList() = default;
    WaitList(const WaitList&) = delete;
    WaitList& operator=(const WaitList&) = delete;
    ~WaitList() {
        if (!_slots) return;
        for (WaitLink* link : _slots->links)
            if (link) link->in = nullptr;
    }

    /// Whether no link waits.
    bool empty() const { return !_slots || _slots->waiting == 0; }
    /// Appends a link that is in no list.
    void push_back(WaitLink* link) {
        assert(!link->linked());
        if (!_slots) _slots = _spare ? std::move(_spare) : std::make_unique<detail::WaitSlots>();
        link->in = _slots.get();
        link->at = _slots->links.size();
        _slots->links.push_back(link);
        ++_slots->waiting;
    }
    /// Moves every link to `batch`, which holds none; this list starts afresh.
    void move_into(WaitList& batch) {
        assert(!batch._slots);
        batch._slots = std::move(_slots);
    }

    /// Places in the list, the holes counted.
    std::size_t slot_count() const { return _slots ? _slots->links.size() : 0; }
    /// The link at `place`, or null where it left.
    WaitLink* peek(std::size_t place) const { return _slots->links[place]; }
    /// Unlinks and returns the link at `place`, or null where it left.
    WaitLink* take(std::size_t place) {
        WaitLink* link = _slots->links[place];
        if (link) link->unlink();
        return link;
    }
    /// Gives the storage of a list whose links have all been taken to `list`, for its next links.
    void recycle_into(WaitList& list) {
        if (!_slots || _slots->waiting > 0 || list._spare) return;
        _slots->links.clear();
        list._spare = std::move(_slots);
    }

private:
    std::unique_ptr<detail::WaitSlots> _slots;
    std::unique_ptr<detail::WaitSlots> _spare;
};

}  // namespace eng
