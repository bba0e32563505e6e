/*
 * Prints one rich-text line on the step it is given and finishes at once.
 */
#include "game/systems/level/commands/cmd_print_log.h"

#include <cstdint>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/scene/scene_tree.h"

Level::CMD_Print_Log::CMD_Print_Log(std::string text, std::string color)
    : _text(std::move(text)), _color(std::move(color)) {}

std::string Level::CMD_Print_Log::_get_text(int /*indentation*/) const {
    return "# " + _text;
}

bool Level::CMD_Print_Log::_cmd_process(double /*delta*/) {
    const eng::SceneTree* tree = eng::SceneTree::get_main();
    // Without a main scene tree the line is still printed, with frame 0.
    const std::uint64_t frame = tree ? tree->get_physics_frames() : 0;
    // The colour covers the text alone; the frame number follows outside it.
    eng::print_rich(eng::str("[color=", _color, "]", _text, "[/color] [", frame, "]"));
    return true;
}
