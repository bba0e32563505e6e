/*
 * Connects handlers to the player's signals on construction and turns each emission they hear into
 * one line of text. They all append to the same list, so the order between different signals can
 * be compared, and a filter by name narrows that list. The handlers write through `this`, so a
 * copy of the trace would get no further lines.
 */
#pragma once

#include <string>
#include <vector>

#include "game/elements/player/player.h"

// The player's signals by name, in the order they came, with the touch index where they carry a touch
// ("just_holded 0").
class PlayerTrace {
public:
    explicit PlayerTrace(Player& player) {
        auto touch = [this](const char* name) {
            return [this, name](const Player::Touch& t) {
                // The inner parentheses build a std::string first; `name` plus a bare literal
                // would add two pointers and not compile.
                lines.push_back(name + (" " + std::to_string(t->touchIndex)));
            };
        };
        auto plain = [this](const char* name) { return [this, name] { lines.push_back(name); }; };
        player.just_holded.connect(touch("just_holded"));
        player.just_holded_any.connect(plain("just_holded_any"));
        player.just_holded_all.connect(plain("just_holded_all"));
        player.just_released.connect(touch("just_released"));
        player.just_released_any.connect(plain("just_released_any"));
        player.just_released_all.connect(plain("just_released_all"));
        player.just_released_after.connect(plain("just_released_after"));
        player.try_tap.connect(plain("try_tap"));
        player.use_tap.connect([this](PlayerToken*) { lines.push_back("use_tap"); });
        player.just_tapped.connect(touch("just_tapped"));
        player.just_tapped_any.connect(plain("just_tapped_any"));
        player.failed_tap.connect(plain("failed_tap"));
        // int() cuts the fraction toward zero, so 2.9 is written as "tap_bar_change 2".
        player.tap_bar_change.connect(
            [this](float v) { lines.push_back("tap_bar_change " + std::to_string(int(v))); });
        player.hp_change.connect(
            [this](int hp, eng::Vector3) { lines.push_back("hp_change " + std::to_string(hp)); });
        player.finger_took_damage.connect([this](PlayerToken*) { lines.push_back("finger_took_damage"); });
        player.dead.connect(plain("dead"));
    }

    // The lines that start with one of `names`, in order.
    std::vector<std::string> only(const std::vector<std::string>& names) const {
        // The space after the name keeps longer names out: "just_holded" picks "just_holded 0" but
        // not "just_holded_any". A name listed twice yields its lines twice.
        std::vector<std::string> out;
        for (const std::string& line : lines)
            for (const std::string& name : names)
                if (line == name || line.starts_with(name + " ")) out.push_back(line);
        return out;
    }

    std::vector<std::string> lines;
};
