/*
 * Ties column names to the members of a section record; the entries list has no column here.
 */
#include "game/elements/ui/menus/credits_menu/credits_section_info.h"

#include <array>

std::span<const CreditsRecordField<CreditsSectionInfo>> CreditsSectionInfo::fields() {
    using S = CreditsSectionInfo;
    // Static because the returned span only points into the table and must stay valid after the
    // call.
    static const std::array<CreditsRecordField<S>, 6> table = {{
        {"section_title", &S::section_title},
        {"section_info", &S::section_info},
        {"section_image", &S::section_image},
        {"default_entry_texture_2", &S::default_entry_texture_2},
        {"section_color_highlight", &S::section_color_highlight},
        {"section_color_bg", &S::section_color_bg},
    }};
    return table;
}
