#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/scene/node.h"

/// The fish ending of a screen projectile, placed as its child: the face grows more frightened in flight,
/// and on arrival the living fish turns into a splattered one that wobbles, shakes and slides off the lens
/// before the whole projectile is freed, 2.5 s after arrival.
class ScreenProjectileFish : public eng::Clones<ScreenProjectileFish, eng::Node> {
public:
    /// The thrown fish scene.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/enemy/roboto_jacare/screen_projectile_carpa";

    float scale_increase = 0.2f;  ///< how much wider and taller the splattered fish starts

    /// The flight progress: the living fish's fear.
    void on_progress(float progress);
    /// The arrival: the splatter, then the projectile goes.
    void on_finished();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;

private:
    std::shared_ptr<eng::Tween> _tween;
};
