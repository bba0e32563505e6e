#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/packed_scene.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/texture_rect.h"

class CreditsSectionInfo;

/// Shows one section of the credits with an entry display for each of its entries; as a margin container it
/// takes the size of its parts. Every part is optional; without the entry container no entry shows.
class CreditsSectionDisplay : public eng::Clones<CreditsSectionDisplay, eng::MarginContainer> {
public:
    /// The section display of the game's credits lists.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/ui/menus/credits_menu/scenes/credits_section";

    eng::Weak<eng::Label> section_title;
    eng::Weak<eng::Label> section_information;
    eng::Weak<eng::TextureRect> section_image;
    eng::Weak<eng::Control> section_entry_container;              ///< holds the entry displays
    std::shared_ptr<eng::PackedScene> scene_section_entry;        ///< a scene rooted in a CreditsEntryDisplay
    std::vector<eng::Weak<eng::Control>> to_set_color_highlight;  ///< their own tint takes the highlight
    std::vector<eng::Weak<eng::Control>> to_set_color_bg;         ///< their own tint takes the background

    /// Tints the lists, writes the texts (a label with an empty text hides), shows the picture when there
    /// is one, and keeps one entry display per entry: those beyond are freed from the last, missing ones
    /// made, display i filled with entry i.
    void set_section_info(const CreditsSectionInfo& info);
};
