#pragma once

#include <string_view>

namespace eng {
class AnimationPlayer;
}  // namespace eng

/// The body parts of the lollipop boss switch state by playing one animation and then holding another.
namespace pirulito_animation {

/// Plays `first` and, when it ends, `then` (nothing without a player).
void play_then(eng::AnimationPlayer* player, std::string_view first, std::string_view then);

}  // namespace pirulito_animation
