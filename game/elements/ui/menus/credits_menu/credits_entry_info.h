#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/math/color.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/resource.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/ui/menus/credits_menu/credits_record_field.h"

/// One person or group of the credits: a name, a role, further information and up to two pictures. The
/// texts are shown through labels, which translate keys.
class CreditsEntryInfo : public eng::ResourceClones<CreditsEntryInfo> {
public:
    std::string entry_name;
    std::string entry_role;
    std::string entry_information;
    std::shared_ptr<eng::Texture2D> entry_texture;    ///< the first picture (may be none)
    std::shared_ptr<eng::Texture2D> entry_texture_2;  ///< the second picture (none: the section's default)
    eng::Color entry_color_highlight = eng::Color::WHITE;
    eng::Color entry_color_bg = KV7Colors::GREENISH_BLUE;

    /// The fields that columns of the entries table name.
    static std::span<const CreditsRecordField<CreditsEntryInfo>> fields();
};
