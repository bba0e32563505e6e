/*
 * Watches one key each frame and steps through the sprite's animations, one per press. `_process`
 * detects the press and `change_animation` picks, plays and logs the next animation. The counter
 * is kept as a running count and reduced to a valid index only when used.
 */
#include "game/systems/testing/animated_sprite_tester.h"

#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/sprite_frames.h"
#include "game/systems/utils/log_utils.h"

namespace {

// Letters and digits by their character, other keys by their code.
std::string key_text(eng::Key key) {
    // Code 65 gives "A"; a space (32) or anything from 127 up gives its number, so the log line
    // stays readable.
    const auto code = static_cast<std::uint32_t>(key);
    return code > ' ' && code < 127 ? std::string(1, char(code)) : std::to_string(code);
}

std::string owner_name(const eng::Node& node) {
    const eng::Node* owner = node.get_owner();
    return owner ? owner->get_name() : std::string();
}

}  // namespace

void AnimatedSpriteTester::_process(double /*delta*/) {
    const bool down = eng::Input::is_key_pressed(key_code);
    // Acts only on the change from up to down, so holding the key does not skip through animations
    // every frame.
    if (down && !_was_down) change_animation();
    _was_down = down;
}

void AnimatedSpriteTester::change_animation() {
    const std::shared_ptr<eng::SpriteFrames>& frames = get_sprite_frames();
    const std::vector<std::string> names =
        frames ? frames->get_animation_names() : std::vector<std::string>();
    if (names.empty()) {
        char line[256];
        std::snprintf(line, sizeof line, "No sprite_frames for %s in %s!", get_name().c_str(),
                      owner_name(*this).c_str());
        LogUtils::log_warning(line);
        return;
    }
    ++_counter;
    // With three animations the presses play indices 1, 2, 0, 1. The empty list has returned
    // above, so the remainder never divides by zero.
    const std::string& animation = names[std::size_t(_counter) % names.size()];
    play(animation);
    char line[256];
    std::snprintf(line, sizeof line, "[ANIMSPRITE3D TESTER] Pressed %s so now playing '%s' in [%s]",
                  key_text(key_code).c_str(), animation.c_str(), get_name().c_str());
    eng::print(line);
}
