/*
 * One frame after it is ready, the bar subscribes to the player's health changes and draws the
 * current health once; without a player it does neither.
 */
#include "game/elements/ui/hud/hud_hp_bar.h"

#include <algorithm>

#include "engine/coro/await_frame.h"
#include "game/elements/player/player.h"

namespace {

// The bar never shows fewer elements than this.
constexpr int LEAST_ELEMENTS = 3;

}  // namespace

void HudHpBar::_ready() {
    ProgressBarIndexed::_ready();
    eng::start(connect_next_frame());
}

eng::Coro<> HudHpBar::connect_next_frame() {
    co_await eng::next_frame();
    Player* player = Player::instance.get();
    if (!player) co_return;
    player->hp_change.connect(this, [this](int hp, eng::Vector3) { show_hp(hp); });
    show_hp(player->hp);
}

void HudHpBar::show_hp(int hp) {
    // Health 2 gives 3 elements with 2 lit; health 5 gives 5, all lit.
    set_values(std::max(hp, LEAST_ELEMENTS), hp, false);
}
