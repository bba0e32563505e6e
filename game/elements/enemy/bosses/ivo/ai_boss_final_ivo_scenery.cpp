#include "game/elements/enemy/bosses/ivo/ai_boss_final_ivo_scenery.h"

#include <algorithm>

void Boss_Final_Ivo_Scenery::play(const Players& players, const Names& anims) {
    const std::size_t count = std::min(players.size(), anims.size());
    for (std::size_t i = 0; i < count; ++i)
        if (eng::AnimationPlayer* player = players[i].get()) player->play(anims[i]);
}

void Boss_Final_Ivo_Scenery::stop(const Players& players) {
    for (const eng::Weak<eng::AnimationPlayer>& weak : players)
        if (eng::AnimationPlayer* player = weak.get()) player->play("RESET");
}

void Boss_Final_Ivo_Scenery::_ready() {
    play(anim_during, animation_during);
    do_before();
}

void Boss_Final_Ivo_Scenery::do_before() {
    play(anim_before, animation_before);
    stop(anim_after);
}

void Boss_Final_Ivo_Scenery::do_after() {
    play(anim_after, animation_after);
    stop(anim_before);
}

double Boss_Final_Ivo_Scenery::get_before_animation_speed_scale() const {
    const eng::AnimationPlayer* first = anim_before.empty() ? nullptr : anim_before.front().get();
    return first ? first->get_speed_scale() : 1.0;
}

void Boss_Final_Ivo_Scenery::set_before_animation_speed_scale(double scale) {
    for (const eng::Weak<eng::AnimationPlayer>& weak : anim_before)
        if (eng::AnimationPlayer* player = weak.get()) player->set_speed_scale(scale);
}
