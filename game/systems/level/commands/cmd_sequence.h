#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/systems/level/commands/cmd.h"

/// Runs its members one after another, in passes over the list: extra repeats + 1 passes, endless when
/// extra repeats is below 0.
///
/// The first member of every pass is prepared and stepped with 0 s. Members that finish at once all run
/// in one step, but a pass never runs into the next one in the same step: the next pass begins on the
/// next step. An empty list completes a pass on every step; an empty entry is skipped. A finished limited
/// sequence stepped again without being prepared answers finished at once.
class Level::CMD_Sequence : public Level::CMD {
public:
    /// A sequence of `commands` run `extra_repeats` + 1 times (for ever when negative).
    explicit CMD_Sequence(CmdList commands, int extra_repeats = 0);

    // See CMD::_get_text
    std::string _get_text(int indentation) const override;
    // See CMD::_prepare
    void _prepare() override;
    // See CMD::_cmd_process
    bool _cmd_process(double delta) override;

    /// The passes completed since the start.
    int get_completed_passes() const { return _passes; }

protected:
    /// The name that begins the debug text.
    virtual const char* _get_name() const { return "CMD_Sequence"; }
    /// Puts the next pass in order (the plain sequence keeps the list's order).
    virtual void _order_pass(std::vector<std::uint32_t>& /*order*/) {}

private:
    bool finished() const { return _extra_repeats >= 0 && _passes > _extra_repeats; }
    void refill();

    CmdList _commands;
    int _extra_repeats;
    int _passes = 0;
    std::vector<std::uint32_t> _order;  // the pass's working copy, as positions in the list
    std::size_t _next = 0;              // the next position of `_order` to take
    CMD* _current = nullptr;            // held by `_commands`
};
