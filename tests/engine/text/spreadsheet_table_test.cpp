/*
 * Checks a table whose columns are named by the first CSV row, read from text or from a file. It
 * also covers reading a changed file again and loading a missing one.
 */
#include "engine/text/spreadsheet_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/file_access.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_user_dir.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(SpreadsheetTable, TheFirstRowNamesTheColumnsAndEveryRowHoldsOneTextPerColumn) {
    // The short row is padded to "1", "2", "". The blank row and the row of empty fields are
    // dropped, and the seventh field of the last row is cut because three columns are named.
    const eng::SpreadsheetTable table = eng::SpreadsheetTable::from_csv("a,b,c\n1,2\n\n,,\n4,\"5,5\",6,7\n");
    EXPECT_EQ(table.columns, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(table.rows, (Rows{{"1", "2", ""}, {"4", "5,5", "6"}}));
}

TEST(SpreadsheetTable, AReimportReadsTheFileAgain) {
    TempUserDir dir;
    const std::string path = "user://table.csv";
    ASSERT_EQ(eng::FileAccess::write_file_atomic(path, "id\nx\n"), eng::Error::Ok);
    auto table = eng::SpreadsheetTable::load(path);
    EXPECT_EQ(table->rows, (Rows{{"x"}}));
    ASSERT_EQ(eng::FileAccess::write_file_atomic(path, "id\ny\nz\n"), eng::Error::Ok);
    // Reimporting replaces the rows inside the same object, so holders of the pointer see the new
    // data.
    table->reimport();
    EXPECT_EQ(table->rows, (Rows{{"y"}, {"z"}}));

    LogCapture log;
    // A missing file still gives a table object, with no columns, and logs one problem.
    auto missing = eng::SpreadsheetTable::load("user://missing.csv");
    EXPECT_TRUE(missing->columns.empty());
    EXPECT_EQ(log.problems.size(), 1u);
}

}  // namespace
