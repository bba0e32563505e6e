#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"

class CreditsEntryInfo;
class CreditsSectionInfo;

/// Shows one entry of the credits; as a panel it takes the size of its parts and can tint its own panel.
/// Every part is optional.
class CreditsEntryDisplay : public eng::Clones<CreditsEntryDisplay, eng::PanelContainer> {
public:
    /// The entry display of the game's credits lists.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/ui/menus/credits_menu/scenes/credits_entry";

    eng::Weak<eng::Label> entry_name;
    eng::Weak<eng::Label> entry_role;
    eng::Weak<eng::Label> entry_information;
    eng::Weak<eng::TextureRect> entry_texture;
    eng::Weak<eng::TextureRect> entry_texture_2;
    std::vector<eng::Weak<eng::Control>> to_set_color_highlight;  ///< their own tint takes the highlight
    std::vector<eng::Weak<eng::Control>> to_set_color_bg;         ///< their own tint takes the background

    /// Writes the texts (a label with an empty text hides), shows the pictures that exist (the second
    /// falls back to the section's default) and tints the lists.
    void set_entry_info(const CreditsEntryInfo& info, const CreditsSectionInfo& section);
};
