/*
 * Polls a callable and compares its answer with a fixed value, answering whether the wait is over.
 * Equality is settled first; only the four orderings need the values to be comparable.
 */
#include "game/systems/level/commands/cmd_wait_callable.h"

#include <optional>
#include <utility>

#include "engine/core/str.h"
#include "game/systems/utils/log_utils.h"

Level::CMD_Wait_Callable::CMD_Wait_Callable(eng::Callable<eng::Variant()> callable, eng::Variant waited,
                                            Operator op)
    : _callable(std::move(callable)), _waited(std::move(waited)), _operator(op) {}

std::string Level::CMD_Wait_Callable::_get_text(int /*indentation*/) const {
    return eng::str("CMD_Wait_Callable (", _callable.get_method(), " - ", int(_operator), " - ",
                    _waited.as_string(), ")");
}

bool Level::CMD_Wait_Callable::_cmd_process(double /*delta*/) {
    if (!_callable.is_valid()) {
        _report_invalid(_callable.get_method());
        return true;
    }
    const eng::Variant answer = _callable.call();
    if (_operator == NOT_EQUAL) return !(answer == _waited);
    // Catches EQUAL and numbers outside the enum. It relies on the four orderings standing
    // together in the enum, from LESS_THAN to GREATER_THAN_OR_EQUAL.
    if (_operator < LESS_THAN || _operator > GREATER_THAN_OR_EQUAL) return answer == _waited;
    // The sign tells how the answer stands to the waited value: for 3 against 5 it is negative, so
    // LESS_THAN finishes and GREATER_THAN keeps waiting.
    const std::optional<int> order = eng::Variant::compare(answer, _waited);
    if (!order) {
        LogUtils::log_error(eng::str("CMD_Wait_Callable (", _callable.get_method(), "): cannot order ",
                                     eng::Variant::type_name(answer.get_type()), " ", answer.as_string(),
                                     " against ", eng::Variant::type_name(_waited.get_type()), " ",
                                     _waited.as_string()));
        // Finishing lets the queue go on and logs the error once instead of on every step.
        return true;
    }
    switch (_operator) {
        case LESS_THAN:
            return *order < 0;
        case GREATER_THAN:
            return *order > 0;
        case LESS_THAN_OR_EQUAL:
            return *order <= 0;
        // Only GREATER_THAN_OR_EQUAL gets here.
        default:
            return *order >= 0;
    }
}
