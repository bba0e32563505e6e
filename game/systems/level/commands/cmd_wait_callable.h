#pragma once

#include <string>

#include "engine/core/callable.h"
#include "engine/core/variant.h"
#include "game/systems/level/commands/cmd.h"

/// Waits until a callable's answer (left) compares with the waited value (right) as the operator asks;
/// the callable is asked on every step. Equality holds across kinds where the values allow it (1 equals
/// 1.0); the orderings compare numbers with numbers and texts with texts. A callable that cannot be
/// called, or an ordering of values that have none, is reported and the wait finishes.
class Level::CMD_Wait_Callable : public Level::CMD {
public:
    /// How the answer is compared with the waited value; any other number compares as `EQUAL`.
    enum Operator : int {
        EQUAL,
        NOT_EQUAL,
        LESS_THAN,
        GREATER_THAN,
        LESS_THAN_OR_EQUAL,
        GREATER_THAN_OR_EQUAL,
    };

    /// A wait until `callable` answers `op` `waited`.
    explicit CMD_Wait_Callable(eng::Callable<eng::Variant()> callable, eng::Variant waited = true,
                               Operator op = EQUAL);

    // See CMD::_get_text
    std::string _get_text(int indentation) const override;
    // See CMD::_cmd_process
    bool _cmd_process(double delta) override;

private:
    eng::Callable<eng::Variant()> _callable;
    eng::Variant _waited;
    Operator _operator;
};
