/*
 * Binds the column names of the entries table to the members they fill, for apply_credits_column
 * to search.
 */
#include "game/elements/ui/menus/credits_menu/credits_entry_info.h"

#include <array>

std::span<const CreditsRecordField<CreditsEntryInfo>> CreditsEntryInfo::fields() {
    using E = CreditsEntryInfo;
    // Static, because the returned span just points into the array, which must outlive the call.
    static const std::array<CreditsRecordField<E>, 7> table = {{
        {"entry_name", &E::entry_name},
        {"entry_role", &E::entry_role},
        {"entry_information", &E::entry_information},
        {"entry_texture", &E::entry_texture},
        {"entry_texture_2", &E::entry_texture_2},
        {"entry_color_highlight", &E::entry_color_highlight},
        {"entry_color_bg", &E::entry_color_bg},
    }};
    return table;
}
