#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/systems/level/commands/cmd.h"

/// Waits for a signal: finishes on the first step after the signal was emitted since the start (also an
/// emission between the start and the first step; an earlier one is forgotten, several count as one).
///
/// It connects when it is built, so it is built while the signal's owner exists, and the connection
/// lasts as long as the command. Once the owner or the signal is gone the signal can never come: the
/// command reports it and finishes. A signal that lives for the whole run (a class-wide one) is given
/// without an owner. The signal tells the command when it dies, so either may go first: a level that
/// waits on a signal of its own frees the signal before its queue.
class Level::CMD_Wait_Signal : public Level::CMD, private eng::SignalWaiter {
public:
    /// A wait for `signal` of `owner`, shown in debug texts as `name`.
    template <class... Args>
    CMD_Wait_Signal(eng::Signal<Args...>& signal, const eng::Object* owner, std::string name)
        : _name(std::move(name)), _owner(const_cast<eng::Object*>(owner)), _has_owner(owner != nullptr) {
        // A waiter is heard once: each emission listens again, for the next one.
        _listen = [this, &signal] {
            _waiter_id = signal.add_waiter(this, [this](const Args&...) {
                _emitted = true;
                _listen();
            });
        };
        _stop_listening = [this, &signal] { signal.remove_waiter(_waiter_id); };
        _listen();
    }
    ~CMD_Wait_Signal() override;
    CMD_Wait_Signal(const CMD_Wait_Signal&) = delete;
    CMD_Wait_Signal& operator=(const CMD_Wait_Signal&) = delete;

    // See CMD::_get_text
    std::string _get_text(int indentation) const override;
    // See CMD::_prepare
    void _prepare() override { _emitted = false; }
    // See CMD::_cmd_process
    bool _cmd_process(double delta) override;

    /// Whether the signal came since the start.
    bool is_emitted() const { return _emitted; }

private:
    // See SignalWaiter::signal_destroyed
    void signal_destroyed() override { _signal_gone = true; }
    bool source_gone() const { return _signal_gone || (_has_owner && !_owner.get()); }

    std::string _name;
    eng::Weak<eng::Object> _owner;
    bool _has_owner;
    bool _emitted = false;
    bool _signal_gone = false;
    std::uint64_t _waiter_id = 0;
    std::function<void()> _listen;          // called only while the signal exists
    std::function<void()> _stop_listening;  // the same
};
