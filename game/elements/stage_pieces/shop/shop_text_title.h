#pragma once

#include <string>
#include <string_view>

#include "engine/anim/animation_player.h"
#include "engine/render/label_3d.h"
#include "engine/scene/node_3d.h"

/// The floating title over a shop row: a 3-D label that bobs with its animation, each title at its own
/// pace.
class ShopTextTitle : public eng::Clones<ShopTextTitle, eng::Node3D> {
public:
    static constexpr std::string_view SCENE_PATH = "res://elements/stage_pieces/shop/shop_text_title";
    /// The animation played from the start.
    static constexpr const char* IDLE_ANIMATION = "idle";

    eng::Weak<eng::Label3D> label;               ///< the title
    eng::Weak<eng::AnimationPlayer> _animation;  ///< bobs the label

    /// Shows the translation of `key`.
    void set_title(const std::string& key);

protected:
    // See Node::_ready
    void _ready() override;
};
