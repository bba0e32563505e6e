#pragma once

#include "engine/coro/coro.h"
#include "game/systems/ui/progress_bar_indexed.h"

/// The player's health on the heads-up display: at least three elements, more while the health is above
/// three, the first health-many lit.
class HudHpBar : public eng::Clones<HudHpBar, ProgressBarIndexed> {
protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> connect_next_frame();
    void show_hp(int hp);
};
