#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/events/input_event.h"
#include "engine/scene/node_3d.h"
#include "engine/ui/label.h"
#include "game/elements/neutral/interactables/coins_changer_tag/coins_changer_tag.h"
#include "game/systems/kv7_meta/star_info_display.h"
#include "game/systems/kv7_meta/upgrade_info_display.h"
#include "game/systems/kv7_meta/upgrade_set_display.h"
#include "game/systems/level/level_info.h"

/// A scene that shows the active slot's progress at work: every kind of value display, the stars of a test
/// level, the tap set with its second upgrade, buttons that pay and spend coins, win a star, buy and undo
/// an upgrade step and rename the slot, a 3-D price tag of 150 that checks and pays when the world is
/// clicked, and the slot document's progress keys as stored, live.
class MetaProgressionScene : public eng::Clones<MetaProgressionScene, eng::Node3D> {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/meta_progression";

    /// Builds the scene.
    static std::unique_ptr<eng::Node> build();

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_unhandled_input
    void _unhandled_input(const eng::InputEvent& event) override;

private:
    void show_selection();
    void win_star();
    void rename();

    std::shared_ptr<LevelInfo> _level;
    std::vector<eng::Weak<StarInfoDisplay>> _star_displays;
    eng::Weak<UpgradeInfoDisplay> _upgrade_display;
    eng::Weak<UpgradeSetDisplay> _set_display;
    eng::Weak<CoinsChangerTag> _tag;
    eng::Weak<eng::Label> _document;
};
