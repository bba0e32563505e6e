/*
 * Turns a vector into the rotation and z stretch of a node, with the child sprite's tint showing
 * its strength. The sprite is found in _ready and may be missing, in which case just the basis
 * changes.
 */
#include "game/elements/player/player_stat_visualizer.h"

#include "engine/math/basis.h"

namespace {

// Shorter vectors (squared) show as no vector.
constexpr float MIN_LENGTH_SQUARED = 0.001f;
// The arrow's length at a mapped length of 0.
constexpr float BASE_STRETCH = 0.01f;

}  // namespace

void PlayerStatVisualizer::_ready() {
    _sprite = find_child_of_type<eng::Sprite3D>(true);
    if (eng::Sprite3D* sprite = _sprite.get()) sprite->set_modulate(color);
}

float PlayerStatVisualizer::map_length(float length) const {
    const float span = map_in_max - map_in_min;
    // An empty input range would divide by zero, so it maps to `map_out_min`.
    const float t = span != 0.0f ? (length - map_in_min) / span : 0.0f;
    return map_out_min + t * (map_out_max - map_out_min);
}

void PlayerStatVisualizer::visualize_vector3(eng::Vector3 v) {
    eng::Sprite3D* sprite = _sprite.get();
    if (v.length_squared() > MIN_LENGTH_SQUARED) {
        const float mapped = map_length(v.length());
        // With the default ranges, a vector of length 2 maps to 2 and stretches z to 0.01 + 2 * 4
        // = 8.01.
        set_basis(eng::Basis::looking_at(v, eng::Vector3::UP)
                      .scaled_local(eng::Vector3(1, 1, BASE_STRETCH + mapped * vector_multiplier)));
        if (sprite) sprite->set_modulate(mapped >= map_out_max ? eng::Color::WHITE : color);
        return;
    }
    set_basis(
        eng::Basis().scaled_local(eng::Vector3(1, 1, BASE_STRETCH + map_length(0.0f) * vector_multiplier)));
    if (sprite) sprite->set_modulate(color.lerp(eng::Color::BLACK, 0.5f));
}
