#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/packed_scene.h"
#include "engine/ui/margin_container.h"

class CreditsInfo;

/// A list of the credits: one section display per section of its record, in a container. As a margin
/// container it takes the size of its parts.
class CreditsMenu : public eng::Clones<CreditsMenu, eng::MarginContainer> {
public:
    /// The credits page of the pause menu, showing the game's record.
    static constexpr std::string_view IN_PAUSE_SCENE_PATH =
        "res://elements/ui/menus/credits_menu/scenes/credits_in_pause";

    std::shared_ptr<CreditsInfo> _credits_info;                ///< the record shown
    eng::Weak<eng::Control> _sections_container;               ///< holds the section displays
    std::shared_ptr<eng::PackedScene> _scene_credits_section;  ///< a scene rooted in a CreditsSectionDisplay

    /// Shows a record: the section displays beyond its sections are freed from the last, missing ones are
    /// made, and display i shows section i.
    void set_credits_info(std::shared_ptr<CreditsInfo> info);

protected:
    // See Node::_ready
    void _ready() override;
};
