/*
 * Turns two spreadsheet tables into a list of credits sections with their entries. make_record
 * loads the tables and hands them to reimport, which reads the sets first, so that the ids are
 * known, and then attaches the entries by id. Cells other than the id go through
 * apply_credits_column and the field tables of the record classes.
 */
#include "game/elements/ui/menus/credits_menu/credits_info.h"

#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/resource_registration.h"

namespace {

constexpr std::string_view SET_ID_COLUMN = "set_id";

// Calls `apply(column, value)` for every column of the row that holds a value, tracing each column.
template <class Apply>
void for_each_column(const eng::SpreadsheetTable& table, const std::vector<std::string>& row, Apply apply) {
    // Needs at least one cell per column in each row. An empty cell is skipped, so its field keeps
    // the default, such as white for entry_color_highlight.
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        eng::print_line("[Credits Info Reimport] ", table.columns[i], " = ", row[i]);
        if (!row[i].empty()) apply(table.columns[i], row[i]);
    }
}

std::shared_ptr<eng::Resource> make_record() {
    auto record = std::make_shared<CreditsInfo>();
    record->reimport(eng::SpreadsheetTable::load(CreditsInfo::SETS_TABLE_PATH),
                     eng::SpreadsheetTable::load(CreditsInfo::ENTRIES_TABLE_PATH));
    return record;
}

}  // namespace

void CreditsInfo::reimport(std::shared_ptr<eng::SpreadsheetTable> sets,
                           std::shared_ptr<eng::SpreadsheetTable> entries) {
    sheet_sets = std::move(sets);
    sheet_entries = std::move(entries);
    // The tables are already stored at this point, so a rejected import still replaces them.
    if (!sheet_sets || !sheet_entries) {
        eng::print("[Credits Info Reimport] No sheets!");
        return;
    }
    if (sheet_sets->columns.empty() || sheet_entries->columns.empty()) {
        eng::print("[Credits Info Reimport] No columns!");
        return;
    }
    if (sheet_sets->rows.empty() || sheet_entries->rows.empty()) {
        eng::print("[Credits Info Reimport] No data!");
        return;
    }
    sheet_sets->reimport();
    sheet_entries->reimport();
    eng::print("[Credits Info Reimport] Will reimport");
    sections_list.clear();

    std::map<std::string, std::shared_ptr<CreditsSectionInfo>, std::less<>> sections_by_id;
    for (const std::vector<std::string>& row : sheet_sets->rows) {
        auto section = std::make_shared<CreditsSectionInfo>();
        for_each_column(*sheet_sets, row, [&](std::string_view column, const std::string& value) {
            if (column != SET_ID_COLUMN) {
                apply_credits_column(*section, CreditsSectionInfo::fields(), column, value);
                return;
            }
            // A repeated id passes to the later section; the earlier one stays in the list but
            // gets no entries. A row whose id is empty never reaches this point and is not listed.
            sections_by_id[value] = section;
            sections_list.push_back(section);
        });
    }
    for (const std::vector<std::string>& row : sheet_entries->rows) {
        auto entry = std::make_shared<CreditsEntryInfo>();
        for_each_column(*sheet_entries, row, [&](std::string_view column, const std::string& value) {
            if (column != SET_ID_COLUMN) {
                apply_credits_column(*entry, CreditsEntryInfo::fields(), column, value);
                return;
            }
            // The entry is shared, so columns to the right of set_id still fill it after it has
            // been placed.
            auto section = sections_by_id.find(value);
            if (section == sections_by_id.end())
                eng::push_error("--> SECTION NOT EVENT FOUND!");
            else
                section->second->entries_list.push_back(entry);
        });
    }
}

const eng::ResourceRegistration registration{CreditsInfo::RECORD_PATH, make_record};
