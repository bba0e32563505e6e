#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/math/color.h"
#include "engine/render/animated_sprite_3d.h"
#include "engine/scene/node_3d.h"

/// A two-layer smoke column that rises and sinks on command. Its scene holds the billboard
/// "LookAtCameraParentY" with the sprites "Foreground" and "Background", each with the animations "off",
/// "oning", "on" and "offing" (the two changes loop: a layer moves on when its change first starts over).
/// The background follows the foreground 0.25 s later, and decides whether a call is taken.
class VFX_Smoke_Pillar : public eng::Clones<VFX_Smoke_Pillar, eng::Node3D> {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://elements/vfx/vfx_smoke_pillar/vfx_smoke_pillar";

    eng::Color color_fg = eng::Color::WHITE;                            ///< tint of the foreground
    eng::Color color_bg = eng::Color(0.439216f, 0.501961f, 0.564706f);  ///< tint of the background

    /// Raises the column (only while the background is off or sinking); ends once the background has
    /// begun to rise.
    eng::Coro<> start();
    /// Sinks the column (only while the background is on or rising); ends once the background has begun
    /// to sink, and `finished` follows when it is off.
    eng::Coro<> end();
    /// Plays `pre` on `sprite` until it first starts over, then `loop`, then calls `on_finished`.
    eng::Coro<> play(eng::AnimatedSprite3D* sprite, std::string pre, std::string loop,
                     std::function<void()> on_finished = {});

    eng::Signal<> started;       ///< a start was taken
    eng::Signal<> began_ending;  ///< an end was taken
    eng::Signal<> finished;      ///< the background is off again after an end
    eng::Signal<> start_loop;    ///< the foreground entered "on" or "off"

protected:
    // See Node::_ready
    void _ready() override;

private:
    // Plays on a layer; a change still waiting on that layer gives way to the new one.
    void play_layer(eng::AnimatedSprite3D* sprite, eng::CoroRef& running, std::string pre, std::string loop,
                    std::function<void()> on_finished);

    eng::Weak<eng::AnimatedSprite3D> _foreground;
    eng::Weak<eng::AnimatedSprite3D> _background;
    eng::CoroRef _foreground_play;
    eng::CoroRef _background_play;
};
