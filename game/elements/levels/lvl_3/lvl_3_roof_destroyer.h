#pragma once

#include <string_view>

#include "engine/coro/coro.h"
#include "engine/render/visible_on_screen_notifier_3d.h"

/// Placed under a roof's exploder: the first time it comes into view it blows the roof up and, once the
/// main burst has gone off, flashes the screen briefly. It fires once, whether or not the roof has a
/// health.
class Lvl3_RoofDestroyer : public eng::Clones<Lvl3_RoofDestroyer, eng::VisibleOnScreenNotifier3D> {
public:
    /// The trigger scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/levels/lvl_3/lvl_3_roof_destroyer";

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> destroy_when_seen();

    bool _blown = false;
};
