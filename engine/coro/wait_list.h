#pragma once

namespace eng {

/// A link of an intrusive waiting list. Awaiters embed one; it unlinks itself when destroyed.
struct WaitLink {
    WaitLink() = default;
    WaitLink(const WaitLink&) = delete;
    WaitLink& operator=(const WaitLink&) = delete;
    ~WaitLink() { unlink(); }

    /// Whether the link is in a list.
    bool linked() const { return next != nullptr; }
    /// Leaves the list it is in, if any.
    void unlink() {
        if (!next) return;
        prev->next = next;
        next->prev = prev;
        prev = next = nullptr;
    }

    WaitLink* prev = nullptr;
    WaitLink* next = nullptr;
};

/// A circular list of waiting links with a sentinel head. Insertion and removal are O(1) and never allocate.
class WaitList {
public:
    WaitList() { _head.prev = _head.next = &_head; }
    WaitList(const WaitList&) = delete;
    WaitList& operator=(const WaitList&) = delete;
    ~WaitList() {
        while (!empty()) pop_front();
        _head.prev = _head.next = nullptr;
    }

    /// Whether no link waits.
    bool empty() const { return _head.next == &_head; }
    /// Appends a link that is in no list.
    void push_back(WaitLink* link) {
        link->prev = _head.prev;
        link->next = &_head;
        _head.prev->next = link;
        _head.prev = link;
    }
    /// Unlinks and returns the first link; the list must not be empty.
    WaitLink* pop_front() {
        WaitLink* link = _head.next;
        link->unlink();
        return link;
    }
    /// Moves every link of this list to the end of `other`.
    void splice_into(WaitList& other) {
        if (empty()) return;
        WaitLink* first = _head.next;
        WaitLink* last = _head.prev;
        first->prev = other._head.prev;
        other._head.prev->next = first;
        last->next = &other._head;
        other._head.prev = last;
        _head.prev = _head.next = &_head;
    }

private:
    WaitLink _head;
};

}  // namespace eng
