#pragma once

#include <string_view>

#include "engine/coro/coro.h"
#include "engine/render/sprite_3d.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/control.h"

class Node3DShaker;
class SpawnArea;

/// The game's last picture: after the final fight's white-out the map drops into view from a white
/// screen, starts to shake, is covered by explosions and fades to dark. Hidden until it first plays; it
/// stays dark and shaking afterwards until the level goes. While 7 is held and nothing plays, it plays.
class EndingSequence : public eng::Clones<EndingSequence, eng::Control> {
public:
    /// Seconds the whole sequence takes.
    static constexpr double DURATION = 13.0;

    eng::Weak<eng::Sprite3D> ending_map;
    eng::Weak<SpawnArea> ending_explosion;
    eng::Weak<Node3DShaker> ending_shake;
    eng::Weak<eng::ColorRect> black_screen_over;

    /// Plays the whole sequence and returns when it is over.
    eng::Coro<> ending_sequence();
    /// Whether a sequence is playing.
    bool is_in_sequence() const { return in_sequence; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Coro<> second_burst_after(double seconds);
    bool in_sequence = false;
};
