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
/// lasts as long as the command. Once the owner is gone the signal can never come: the command reports
/// it and finishes. A signal that lives for the whole run (a class-wide one) is given without an owner.
class Level::CMD_Wait_Signal : public Level::CMD {
public:
    /// A wait for `signal` of `owner`, shown in debug texts as `name`.
    template <class... Args>
    CMD_Wait_Signal(eng::Signal<Args...>& signal, const eng::Object* owner, std::string name)
        : _name(std::move(name)), _owner(const_cast<eng::Object*>(owner)), _has_owner(owner != nullptr) {
        const std::uint64_t id = signal.connect([this] { _emitted = true; });
        _disconnect = [&signal, id] { signal.disconnect(id); };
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
    bool owner_gone() const { return _has_owner && !_owner.get(); }

    std::string _name;
    eng::Weak<eng::Object> _owner;
    bool _has_owner;
    bool _emitted = false;
    std::function<void()> _disconnect;  // called only while the signal's owner exists
};
