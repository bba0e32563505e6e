/*
 * Exercises one save document against storage held in memory, from loading and key lookup to dirty
 * tracking, failed writes and damaged files. The fixture installs that storage in the file
 * manager, and open() puts a GameSave in the tree, starts its load and steps a frame. Tests plant
 * text in the storage map, act on the document, then compare the map, the recorded writes, the
 * prompts under the root and the captured log. Storage answers inside the call unless a test asks
 * for late answers, so the number of frames stepped is part of what is tested.
 */
#include "game/modules/game_save_system/game_save.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "tests/game/modules/game_save_system/memory_file_system.h"
#include "tests/support/log_capture.h"

namespace {

class GameSaveTest : public ::testing::Test {
protected:
    void SetUp() override { FileManager::set_main_system(files); }
    void TearDown() override { FileManager::reset(); }

    // Adds a new GameSave at each call, even for a name already open, so opening slot_1 twice
    // shows what storage holds and not what the first document remembers. The document is returned
    // whether or not the load succeeded.
    GameSave* open(const std::string& name) {
        auto* save = tree.get_root()->add_new<GameSave>();
        eng::start(save->load_from_file(name));
        tree.step_frames(1);
        return save;
    }
    std::vector<PromptWindow*> prompts() {
        return tree.get_root()->find_children_of_type<PromptWindow>(false);
    }

    eng::SceneTree tree;
    // Shared with the file manager, so a test can change contents and failure settings after SetUp
    // has installed it.
    std::shared_ptr<MemoryFileSystem> files = std::make_shared<MemoryFileSystem>();
    LogCapture log;
};

TEST_F(GameSaveTest, AMissingFileIsAReadyEmptyDocument) {
    GameSave* save = open("slot_1");
    EXPECT_TRUE(save->is_data_ready());
    EXPECT_TRUE(save->is_empty());
    EXPECT_EQ(save->get_data("META.COINS.AMOUNT", "7"), "7");
    EXPECT_EQ(log.last(), "[GameSave] LOADED: slot_1, with 0 entries!");
}

TEST_F(GameSaveTest, StoresCompactJsonWithSortedKeysAndValuesOfJsonTextAsStrings) {
    GameSave* save = open("slot_1");
    // The keys go in out of order, so the sorted output below cannot come from insertion order.
    save->set_data("META.SLOT_NAME", "x");
    save->set_data("META.COINS.AMOUNT", "5");
    save->set_data("META.LEVELS", R"({"lvl_1":true})");
    save->save_to_file();
    EXPECT_EQ(files->files["slot_1"],
              R"({"META.COINS.AMOUNT":"5","META.LEVELS":"{\"lvl_1\":true}","META.SLOT_NAME":"x"})");

    // A second document has to read the text back from storage, which undoes the escaping of the
    // inner quotes.
    GameSave* again = open("slot_1");
    EXPECT_EQ(again->get_data("META.LEVELS"), R"({"lvl_1":true})");
    EXPECT_EQ(again->get_json_parsed_data("META.LEVELS").as_dictionary().get("lvl_1"), eng::Variant(true));
}

TEST_F(GameSaveTest, OnlyChangesMakeItDirtyAndTwoChangesWriteOnce) {
    files->files["slot_1"] = R"({"A":"1"})";
    GameSave* save = open("slot_1");
    // Writing the value already held leaves the document clean, so the save below reaches no
    // storage at all.
    save->set_data("A", "1");
    EXPECT_FALSE(save->is_dirty());
    save->save_to_file();
    EXPECT_TRUE(files->writes.empty());

    save->set_data("A", "2");
    save->set_data("B", "3");
    save->save_to_file();
    // The first save cleaned the document, so this one writes nothing and the list keeps a single
    // entry.
    save->save_to_file();
    EXPECT_EQ(files->writes, (std::vector<std::string>{"slot_1"}));
    EXPECT_EQ(log.count("[GameSave] set_data slot_1 _is_dirty TRUE (became)"), 1);
}

TEST_F(GameSaveTest, JsonParsedDataKeepsTheEmptyTextAndGivesNilForBadJson) {
    files->files["slot_1"] = R"({"BAD":"{oops","N":"12","NUL":"12\u0000"})";
    GameSave* save = open("slot_1");
    // A missing key yields the default. The empty default comes back as empty text instead of
    // being parsed to nil, while "0" is parsed to the number 0.
    EXPECT_EQ(save->get_json_parsed_data("MISSING"), eng::Variant(""));
    EXPECT_EQ(save->get_json_parsed_data("MISSING", "0"), eng::Variant(0));
    EXPECT_EQ(save->get_json_parsed_data("N"), eng::Variant(12));
    EXPECT_EQ(save->get_json_parsed_data("BAD").get_type(), eng::Variant::Type::Nil);
    // The length is given because a plain literal would end at the NUL and compare as "12".
    EXPECT_EQ(save->get_data("NUL"), std::string("12\0", 3));
    EXPECT_EQ(save->get_json_parsed_data("NUL").get_type(), eng::Variant::Type::Nil);
}

// The storage keeps no damaged copies here, so the document must stay not ready and the bytes in
// the slot are all that is left of the save.
TEST_F(GameSaveTest, ADamagedFileFailsToLoadAndIsNeverOverwritten) {
    using namespace std::string_literals;
    // Besides broken syntax, a root that is not an object and a value that is not a string count
    // as damage. The s suffix keeps embedded NULs: the sixth text is 10 bytes, 9 of JSON and the
    // NUL.
    const std::string damaged[] = {"{not json", "[\"a\"]", R"({"META.COINS.AMOUNT":5})", "\"text\"", "null",
                                   // A NUL byte must not end the text early and hide what follows.
                                   R"({"A":"1"})"
                                   "\0"s,
                                   R"({"A":"1"})"
                                   "\0{\"B\":\"2\"}"s};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        files->files["slot_1"] = text;
        GameSave* save = open("slot_1");
        EXPECT_FALSE(save->is_data_ready());
        ASSERT_FALSE(prompts().empty());
        EXPECT_EQ(prompts().back()->get_title(), "Load Failed: slot_1");
        // Clearing and saving would put "{}" in the slot if a failed document were treated like a
        // loaded empty one.
        save->clear_save();
        save->save_to_file();
        EXPECT_EQ(files->files["slot_1"], text);
        prompts().back()->press_close();
        tree.step_frames(1);
    }
    // Comparing contents would miss a write of identical bytes; the list of writes does not.
    EXPECT_TRUE(files->writes.empty());
}

TEST_F(GameSaveTest, ADamagedFileKeptAsideGivesAnEmptyDocumentThatTheNextSaveWrites) {
    files->keeps_damaged = true;
    const std::string damaged = R"({"META.COINS.AMOUNT":"5",)";
    files->files["slot_1"] = damaged;
    GameSave* save = open("slot_1");
    ASSERT_TRUE(save->is_data_ready());
    EXPECT_TRUE(save->is_empty());
    EXPECT_EQ(files->files["slot_1.damaged"], damaged);
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0]->get_title(), "Load Failed: slot_1");
    EXPECT_NE(prompts()[0]->get_text().find("kept as slot_1.damaged"), std::string::npos);
    // No data was set, yet this save writes, so the fallback to an empty document must leave it
    // dirty.
    save->save_to_file();
    EXPECT_EQ(files->files["slot_1"], "{}");
}

TEST_F(GameSaveTest, AClearedDocumentThatNeverLoadedCanStillLoad) {
    files->files["slot_1"] = "{broken";
    GameSave* save = open("slot_1");
    // If clearing left the document dirty, the reload would wait for a write that a document which
    // never loaded does not make.
    save->clear_save();
    files->files["slot_1"] = R"({"A":"1"})";
    save->reload();
    tree.step_frames(2);
    EXPECT_TRUE(save->is_data_ready());
    EXPECT_EQ(save->get_data("A"), "1");
}

TEST_F(GameSaveTest, AFailedWriteKeepsTheDocumentDirtyAndTheNextSaveWritesAgain) {
    GameSave* save = open("slot_2");
    save->set_data("A", "1");
    files->fail_writes_with = "Error opening file: slot_2.\nError: 28";
    save->save_to_file();
    EXPECT_TRUE(save->is_dirty());
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0]->get_title(), "Save Failed: slot_2");
    EXPECT_EQ(prompts()[0]->get_text(), "Error opening file: slot_2.\nError: 28");

    files->fail_writes_with.clear();
    save->save_to_file();
    EXPECT_FALSE(save->is_dirty());
    EXPECT_EQ(files->files["slot_2"], R"({"A":"1"})");
    EXPECT_EQ(log.last(), "[GameSave] SAVED (0): slot_2, with 1 entries!");
}

TEST_F(GameSaveTest, ASecondLoadWhileLoadingIsRefusedAndTheFirstFinishesOnce) {
    // The answer now comes at the end of the frame, so the first load is still pending when the
    // second is started.
    files->answer_later = true;
    auto* save = tree.get_root()->add_new<GameSave>();
    int started = 0, finished = 0;
    save->loading_started.connect(save, [&]() { ++started; });
    save->loading_finished.connect(save, [&]() { ++finished; });
    eng::start(save->load_from_file("slot_3"));
    eng::start(save->load_from_file("slot_3"));
    tree.step_frames(2);
    // The refused call emits loading_started too, so starts and finishes do not pair up one to
    // one.
    EXPECT_EQ(started, 2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.count("[GameSave] Trying to load a file when it's already loading: slot_3"), 1);
}

TEST_F(GameSaveTest, LoadingOverADirtyDocumentWritesItFirstAndLogsTheWaitOnceASecond) {
    std::uint64_t now_usec = 0;
    eng::Time::set_ticks_source([&]() { return now_usec; });
    GameSave* save = open("slot_1");
    save->set_data("A", "1");
    files->fail_writes_with = "disk full";
    eng::start(save->load_from_file("slot_1"));
    // 30 steps of 50 ms make 1.5 s: the waiting line is logged at the start and again after a
    // second, hence 2.
    for (int i = 0; i < 30; ++i) {
        now_usec += 50'000;
        tree.step_frames(1);
    }
    const std::string waiting =
        "[GameSave] slot_1 waiting dirty, _is_data_ready(true), _is_dirty(true), _is_loading(false)";
    EXPECT_EQ(log.count(waiting), 2);
    // Storage records a write before failing it, so 1 means the failed write is not retried while
    // the load waits.
    EXPECT_EQ(files->writes.size(), 1u);

    files->fail_writes_with.clear();
    // A successful save cleans the document, which lets the waiting load go on and read A back.
    save->save_to_file();
    tree.step_frames(2);
    EXPECT_TRUE(save->is_data_ready());
    EXPECT_EQ(save->get_data("A"), "1");
    // The source refers to the local now_usec, so it has to be removed before the test returns.
    eng::Time::set_ticks_source(nullptr);
}

}  // namespace
