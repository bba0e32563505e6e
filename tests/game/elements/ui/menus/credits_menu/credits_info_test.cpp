/*
 * Feeds small CSV tables to CreditsInfo::reimport() and checks the sections, entries and log lines
 * that come out. Rows of the first table become sections, and rows of the second become entries of
 * the section with the same set_id. Each case uses a new record and a new log capture, so its
 * counts start at zero. The last test loads the game's own record instead.
 */
#include "game/elements/ui/menus/credits_menu/credits_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "tests/support/log_capture.h"

namespace {

// The first CSV line names the columns. The result is a shared pointer because a case can also
// pass null, for a missing sheet.
std::shared_ptr<eng::SpreadsheetTable> table(const std::string& csv) {
    return std::make_shared<eng::SpreadsheetTable>(eng::SpreadsheetTable::from_csv(csv));
}

// The smallest pair that imports: the id "team" ties the one entry to the one section.
const std::string SETS = "set_id,section_title\nteam,Team\n";
const std::string ENTRIES = "set_id,entry_name\nteam,Ana\n";

TEST(CreditsInfo, ATableThatCannotBeUsedLeavesTheSectionsAsTheyWere) {
    struct Case {
        const char* name;
        std::shared_ptr<eng::SpreadsheetTable> sets;
        std::shared_ptr<eng::SpreadsheetTable> entries;
        const char* line;
    };
    // An empty text has no columns, while a header line alone has columns but no data; each stops
    // the import with its own message. These count as plain log lines, not as problems.
    const std::vector<Case> cases = {
        {"no sets", nullptr, table(ENTRIES), "[Credits Info Reimport] No sheets!"},
        {"no entries", table(SETS), nullptr, "[Credits Info Reimport] No sheets!"},
        {"no columns", table(SETS), table(""), "[Credits Info Reimport] No columns!"},
        {"no data", table("set_id,section_title\n"), table(ENTRIES), "[Credits Info Reimport] No data!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        CreditsInfo info;
        auto kept = std::make_shared<CreditsSectionInfo>();
        info.sections_list = {kept};
        info.reimport(c.sets, c.entries);
        EXPECT_EQ(log.count(c.line), 1);
        // This line marks an import that goes ahead, so it must be absent when the tables are
        // turned down.
        EXPECT_EQ(log.count("[Credits Info Reimport] Will reimport"), 0);
        EXPECT_TRUE(log.problems.empty());
        ASSERT_EQ(info.sections_list.size(), 1u);
        // Compares pointers, so a section rebuilt with equal contents would fail too.
        EXPECT_EQ(info.sections_list[0], kept);
    }
}

TEST(CreditsInfo, RowsBecomeSectionsAndEntriesInOrderAndColumnsFillTheirFields) {
    LogCapture log;
    CreditsInfo info;
    // An old section that the import must replace, not add to: two sections are expected below,
    // not three.
    info.sections_list = {std::make_shared<CreditsSectionInfo>()};
    // Entries keep their row order within each section: Ana, Bia and Caio with sets b, a and b
    // give Alpha [Bia] and Beta [Ana, Caio]. The second table has set_id in another place, so
    // columns must be found by name and not by position.
    info.reimport(table("set_id,section_title,section_info,section_color_bg\n"
                        "a,Alpha,,#ff0000\n"
                        "b,Beta,About beta,\n"),
                  table("entry_name,set_id,entry_role\n"
                        "Ana,b,Code\n"
                        "Bia,a,\n"
                        "Caio,b,Art\n"));
    EXPECT_EQ(log.count("[Credits Info Reimport] Will reimport"), 1);
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
    ASSERT_EQ(info.sections_list.size(), 2u);
    const CreditsSectionInfo& alpha = *info.sections_list[0];
    const CreditsSectionInfo& beta = *info.sections_list[1];
    EXPECT_EQ(alpha.section_title, "Alpha");
    EXPECT_EQ(alpha.section_info, "");
    EXPECT_EQ(alpha.section_color_bg, eng::Color(1, 0, 0));
    EXPECT_EQ(beta.section_info, "About beta");
    // Beta's colour cell is empty, which leaves the field at its default.
    EXPECT_EQ(beta.section_color_bg, KV7Colors::GREENISH_BLUE);
    ASSERT_EQ(alpha.entries_list.size(), 1u);
    EXPECT_EQ(alpha.entries_list[0]->entry_name, "Bia");
    ASSERT_EQ(beta.entries_list.size(), 2u);
    EXPECT_EQ(beta.entries_list[0]->entry_name, "Ana");
    EXPECT_EQ(beta.entries_list[0]->entry_role, "Code");
    EXPECT_EQ(beta.entries_list[1]->entry_role, "Art");
    // One tracing line per column of every row.
    EXPECT_EQ(log.count("[Credits Info Reimport] entry_role = Code"), 1);
    // Empty cells are traced as well: this is Alpha's line, with nothing after the equals sign.
    EXPECT_EQ(log.count("[Credits Info Reimport] section_info = "), 1);
}

TEST(CreditsInfo, AnEntryOfAnUnknownSetIsLeftOut) {
    LogCapture log;
    CreditsInfo info;
    info.reimport(table(SETS), table("set_id,entry_name\nteam,Ana\nnobody,Bia\n"));
    // The stray row costs one problem and is dropped, while the row before it is kept.
    EXPECT_EQ(log.problems, std::vector<std::string>{"--> SECTION NOT EVENT FOUND!"});
    ASSERT_EQ(info.sections_list.size(), 1u);
    ASSERT_EQ(info.sections_list[0]->entries_list.size(), 1u);
    EXPECT_EQ(info.sections_list[0]->entries_list[0]->entry_name, "Ana");
}

TEST(CreditsInfo, AnAtColumnLoadsItsPictureAndAColumnThatCannotBeAppliedFailsAlone) {
    struct Case {
        const char* column;
        const char* value;
        bool picture_set;
        bool fails;
    };
    // A leading @ makes the value a path to load, and the field must be able to hold what is
    // loaded. So a path without the @, an @ on a text field, a missing picture, an unknown column
    // and an unreadable colour each fail.
    const std::vector<Case> cases = {
        {"@entry_texture", "res://elements/icons/icon_star", true, false},
        {"@entry_texture", "res://no/such/picture", false, true},
        {"entry_texture", "res://elements/icons/icon_star", false, true},
        {"@entry_name", "res://elements/icons/icon_star", false, true},
        {"entry_nickname", "Anita", false, true},
        {"entry_color_bg", "not a colour", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.value);
        LogCapture log;
        CreditsInfo info;
        info.reimport(table(SETS),
                      table(std::string("set_id,entry_name,") + c.column + "\nteam,Ana," + c.value + "\n"));
        ASSERT_EQ(info.sections_list.size(), 1u);
        ASSERT_EQ(info.sections_list[0]->entries_list.size(), 1u);
        const CreditsEntryInfo& entry = *info.sections_list[0]->entries_list[0];
        // The name survives in every case, so a failing column costs neither the entry nor its
        // other fields.
        EXPECT_EQ(entry.entry_name, "Ana");
        EXPECT_EQ(entry.entry_texture != nullptr, c.picture_set);
        EXPECT_EQ(entry.entry_color_bg, KV7Colors::GREENISH_BLUE);
        ASSERT_EQ(log.problems.size(), c.fails ? 1u : 0u);
        if (c.fails) {
            // The problem must name the column as written in the header, with its @ if it has one.
            EXPECT_NE(log.problems[0].find(c.column), std::string::npos) << log.problems[0];
        }
    }
}

TEST(CreditsInfo, TheGameRecordReadsItsTablesWithoutAProblem) {
    LogCapture log;
    auto record = eng::load<CreditsInfo>(CreditsInfo::RECORD_PATH);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
    // A lower bound, so sections can be added to the game's tables without touching this test.
    ASSERT_GE(record->sections_list.size(), 2u);
    for (const auto& section : record->sections_list) {
        EXPECT_FALSE(section->section_title.empty());
        EXPECT_FALSE(section->entries_list.empty());
    }
}

}  // namespace
