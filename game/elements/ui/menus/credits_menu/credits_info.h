#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/resource.h"
#include "engine/text/spreadsheet_table.h"
#include "game/elements/ui/menus/credits_menu/credits_section_info.h"

/// The credits: sections of entries, rebuilt from two spreadsheet tables. Each row of the sets table is a
/// section and each row of the entries table an entry; a column names the record's field it fills, "set_id"
/// registers a section (sets) or places an entry in the section of that id (entries), and a column starting
/// with "@" gives the path of a resource to load.
class CreditsInfo : public eng::ResourceClones<CreditsInfo> {
public:
    /// The game's credits, rebuilt from its two tables when first loaded.
    static constexpr std::string_view RECORD_PATH = "res://elements/ui/menus/credits_menu/credits_info";
    static constexpr std::string_view SETS_TABLE_PATH = "res://credits/credits_sets.csv";
    static constexpr std::string_view ENTRIES_TABLE_PATH = "res://credits/credits_entries.csv";

    std::vector<std::shared_ptr<CreditsSectionInfo>> sections_list;
    std::shared_ptr<eng::SpreadsheetTable> sheet_sets;
    std::shared_ptr<eng::SpreadsheetTable> sheet_entries;

    /// Takes the two tables and rebuilds `sections_list` from them. Without both tables, or when either has
    /// no columns or no rows, it logs why and changes no section. Otherwise both tables are read again from
    /// their files and every section is made anew; an entry whose set id names no section is left out.
    void reimport(std::shared_ptr<eng::SpreadsheetTable> sets,
                  std::shared_ptr<eng::SpreadsheetTable> entries);
};
