#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/coro/coro.h"
#include "engine/ui/control.h"
#include "game/systems/testing/model_info.h"

namespace eng {
class AnimationPlayer;
class Node3D;
class OptionButton;
}  // namespace eng

/// A test screen for 3D models: one option list picks a model, which is shown under a container, and a
/// second plays one of the model's animations. When ready it draws the interface at 3641 by 2048 and
/// shows the first model.
class ModelTester : public eng::Clones<ModelTester, eng::Control> {
public:
    /// The scene: the models' stage with its camera and light, and the tester's controls.
    static constexpr std::string_view SCENE_PATH = "res://systems/testing/model_tester";
    /// The interface size the tester draws at.
    static constexpr eng::Vector2i CONTENT_SIZE{3641, 2048};
    /// Where `takeScreenshot` writes.
    static constexpr std::string_view SCREENSHOT_PATH = "user://devlocal/screenshots/screenshot.png";

    /// The models offered, in order.
    std::vector<std::shared_ptr<ModelInfo>> modelInfos;
    /// Where the chosen model is shown.
    eng::Weak<eng::Node3D> parentContainer;
    /// The model options (item ids are the models' positions).
    eng::Weak<eng::OptionButton> modelSelectButton;
    /// The animation options of the model shown.
    eng::Weak<eng::OptionButton> animationSelectButton;

    /// Shows the model at `index` in place of the one shown and lists its animations; a warning, and
    /// nothing changed, for an index outside the list.
    void on_model_selected(int index);
    /// Plays the shown model's animation at `index`; a warning for an index outside its animations.
    void on_animation_selected(int index);
    /// After a frame, saves the screen as a PNG file in the user-data folder.
    eng::Coro<> takeScreenshot();

    /// The model shown, or null.
    eng::Node* get_model() const { return _model.get(); }
    /// The shown model's animation player, or null.
    eng::AnimationPlayer* get_animation_player() const { return _player.get(); }

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Weak<eng::Node> _model;
    eng::Weak<eng::AnimationPlayer> _player;
};
