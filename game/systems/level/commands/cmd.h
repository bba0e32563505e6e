#pragma once

#include <string>

#include "game/systems/level/level.h"

/// The base of every level command: prepared each time a runner starts it, then stepped once per frame
/// with the elapsed game time until it answers that it has finished.
///
/// A runner (the level, a composite) keeps to one contract: it calls `_prepare` once when it starts a
/// command (again on every restart), then `_cmd_process` once per frame until it answers true, and
/// never steps a finished command again. The step in which a command starts inside the level queue, a
/// sequence or a repeat-while gets 0 s; parallels and branches pass their own time on. Nothing stops a
/// command that is no longer stepped: what it started goes on by itself.
class Level::CMD {
public:
    virtual ~CMD() = default;

    /// A plain command that finishes on its first step.
    static CmdRef Nop();
    /// A command that never finishes.
    static CmdRef NopEternally();

    /// The command's debug text at an indentation (composites list their members below themselves).
    virtual std::string _get_text(int indentation) const;
    /// Resets the command's own progress, so it runs from its beginning.
    virtual void _prepare() {}
    /// One step with the frame's elapsed game time; true once the command has finished.
    virtual bool _cmd_process(double delta);

    /// As many spaces as the indentation.
    static std::string _ident(int indentation);
    /// The debug text at indentation 0.
    std::string to_string() const { return _get_text(0); }

protected:
    /// One member line of a composite's text: a line break, the indentation, "-> " for the running member
    /// (three spaces for the others) and the member's text three deeper ("null" for an empty entry).
    static std::string _member_line(const CMD* member, int indentation, bool running);
    /// Reports a callable that cannot be called; the command then finishes.
    static void _report_invalid(const std::string& method);
};
