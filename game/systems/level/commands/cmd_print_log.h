#pragma once

#include <string>

#include "game/systems/level/commands/cmd.h"

/// Prints a coloured console line with the physics frame number on its first step and finishes.
class Level::CMD_Print_Log : public Level::CMD {
public:
    /// A command that prints `text` in the rich-text colour `color`.
    explicit CMD_Print_Log(std::string text, std::string color = "white");

    // See CMD::_get_text
    std::string _get_text(int indentation) const override;
    // See CMD::_cmd_process
    bool _cmd_process(double delta) override;

private:
    std::string _text;
    std::string _color;
};
