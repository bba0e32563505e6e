#pragma once

#include <string_view>

#include "game/elements/neutral/props/generic_body_and_presseable.h"

/// Ivo's flag on the avenue of the first story level: a breakable pole with its banner that a press or
/// shots bring down. Its fall changes the music and sounds through the square.
class Lvl1Flag : public eng::Clones<Lvl1Flag, GenericBodyAndPresseable> {
public:
    static constexpr std::string_view SCENE_PATH = "res://elements/levels/lvl_1/lvl_1_flag";
    /// How much the flag takes before it falls.
    static constexpr float LIFE = 6.0f;

protected:
    // See Node::_connect_scene
    void _connect_scene() override;

private:
    void on_fallen();
};
