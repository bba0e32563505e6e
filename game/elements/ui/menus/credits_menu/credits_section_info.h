#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/resource.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/ui/menus/credits_menu/credits_entry_info.h"
#include "game/elements/ui/menus/credits_menu/credits_record_field.h"

/// One section of the credits: a title, information, a picture and its entries in order.
class CreditsSectionInfo : public eng::ResourceClones<CreditsSectionInfo> {
public:
    std::string section_title;
    std::string section_info;
    std::shared_ptr<eng::Texture2D> section_image;            ///< may be none
    std::shared_ptr<eng::Texture2D> default_entry_texture_2;  ///< second picture of entries that have none
    eng::Color section_color_highlight = eng::Color::WHITE;
    eng::Color section_color_bg = KV7Colors::GREENISH_BLUE;
    std::vector<std::shared_ptr<CreditsEntryInfo>> entries_list;

    /// The fields that columns of the sets table name.
    static std::span<const CreditsRecordField<CreditsSectionInfo>> fields();
};
