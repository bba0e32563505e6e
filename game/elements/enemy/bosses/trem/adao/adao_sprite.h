#pragma once

#include <string_view>

#include "engine/coro/coro.h"
#include "engine/render/animated_sprite_3d.h"

/// Adao's sprites, drawn in code: a conductor in a blue coat and cap, with his phone.
namespace adao_sprite {

/// His sprite frames: "idle", "idle_phone", "speech_phone", "speech", "pre_run", "run", "vulnerable" and
/// "death" ("pre_run" and "death" play once, the rest loop).
inline constexpr std::string_view FRAMES_PATH = "res://elements/enemy/bosses/trem/adao/adao_frames";

/// Sets up `sprite` with his frames, standing on its origin.
void dress(eng::AnimatedSprite3D& sprite);
/// Plays `animation` on `sprite`; one the frames lack is a warning and nothing plays.
bool play(eng::AnimatedSprite3D& sprite, std::string_view animation);
/// Plays `animation` and returns when it has played one cycle (finished, or first started over); at once,
/// after the warning, when the frames lack it.
eng::Coro<> play_one_cycle(eng::AnimatedSprite3D& sprite, std::string_view animation);

}  // namespace adao_sprite
