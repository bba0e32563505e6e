/*
 * Checks how Kv7MetaManager turns a save slot's stored strings into progress values and back. A
 * table drives the first test: a row opens a fresh slot with given stored text, runs one
 * operation, then compares the answer, the stored text left behind and the ordered list of
 * recorded calls. The later tests look at the stored forms, play time, damaged values, the state
 * without a slot, reloads, peeks, default names and registration. MetaSlot supplies the manager,
 * scene tree, save files and log capture, so a test reaches the manager through it. Ticks source
 * and locale live outside the slot and have to be put back by the test that changes them.
 */
#include "game/systems/kv7_meta/kv7_meta_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/str.h"
#include "engine/text/translation_server.h"
#include "game/systems/level/level_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/meta_slot.h"

namespace {

using Stored = std::map<std::string, std::string>;
using Calls = std::vector<std::string>;
using K = Kv7MetaManager;

// Stars "s1" .. "sN" as stored.
std::string stars(int count) {
    // Builds the exact text the manager writes, without spaces: stars(2) gives
    // {"s1":true,"s2":true}, and a count of 0 gives {}.
    std::string text = "{";
    for (int i = 1; i <= count; ++i) text += eng::str(i > 1 ? "," : "", "\"s", i, "\":true");
    return text + "}";
}

// Spells a flag out so that it can be joined to numbers in one answer: a refused purchase with 20
// coins left reads "false20".
std::string yes(bool value) {
    return value ? "true" : "false";
}

// One operation on a slot holding `stored`: what it answers, the keys it leaves (only those listed) and
// what reached the games service and the signals, in order.
struct Case {
    // Goes into SCOPED_TRACE, so a failing expectation tells which row it belongs to.
    const char* name;
    // The slot's content before the operation, as raw text under its key. This lets a row start
    // from forms the manager would not write itself, such as 2.0 for a whole number.
    Stored stored;
    // Returns text whatever the operation returns, so that one field fits all rows. An operation
    // without a result answers with an empty string.
    std::function<std::string(Kv7MetaManager&)> act;
    std::string answer;
    // Keys left out here are not compared, so an empty map makes no claim about what was stored.
    Stored keys;
    // Compared as a whole, in order. Unlike an empty `keys`, an empty list is a strict claim:
    // nothing was recorded.
    Calls calls;
};

TEST(Kv7MetaManager, ProgressOperationsOnASlot) {
    // Two things depend on this object outliving the table: the score rows capture it by
    // reference, and they run only in the loop below. A row that changes lvl_id must put "lvl_1"
    // back, since later rows would otherwise ask for another level.
    LevelInfo level;
    level.lvl_id = "lvl_1";
    // The stage is not the star count: 1 star gives 1, 7 give 2 and 8 give 10. In the coin rows
    // the leaderboard call carries the new balance and comes before the update. Spending 30 of 50
    // posts 20 and emits once; a gain of 10 on 5 coins posts 15 and emits twice, as the all-time
    // count is written too.
    const Case cases[] = {
        {"an empty slot gets its creation date and no progress",
         {},
         [](K& m) {
             // Three values run together without a separator, so "000" means zero stars, zero
             // coins and stage 0.
             return eng::str(m.get_unlocked_stars_count(), m.get_coins_amount(),
                             m.get_upgrade_unlock_stage());
         },
         "000",
         {{K::KEY_CREATION_DATE, "\"2026-12-31\""}},
         {}},
        {"7 stars are stage 2",
         {{K::KEY_UNLOCKED_STARS, stars(7)}},
         [](K& m) { return eng::str(m.get_upgrade_unlock_stage()); },
         "2",
         {},
         {}},
        {"8 stars are stage 10",
         {{K::KEY_UNLOCKED_STARS, stars(8)}},
         [](K& m) { return eng::str(m.get_upgrade_unlock_stage()); },
         "10",
         {},
         {}},
        {"1 star is stage 1",
         {{K::KEY_UNLOCKED_STARS, stars(1)}},
         [](K& m) { return eng::str(m.get_upgrade_unlock_stage()); },
         "1",
         {},
         {}},
        {"the twelfth star reports 9 and 12 before the update",
         {{K::KEY_UNLOCKED_STARS, stars(11)}},
         [](K& m) {
             // Won in its own statement because C++ does not fix which operand of + runs first. In
             // a single expression the count could be read before the star is added and give 11
             // instead of 12.
             const std::string won = yes(m.set_star_unlocked("s12"));
             return won + eng::str(m.get_unlocked_stars_count());
         },
         "true12",
         {},
         {"unlock 10", "unlock 11", "meta_updated"}},
        {"a star won before announces nothing",
         {{K::KEY_UNLOCKED_STARS, stars(1)}},
         [](K& m) { return yes(m.set_star_unlocked("s1")); },
         "false",
         {},
         {}},
        {"spending 30 of 20 coins fails and keeps them",
         {{K::KEY_COINS_AMOUNT, "20"}},
         [](K& m) { return yes(m.gain_coins(-30)) + eng::str(m.get_coins_amount()); },
         "false20",
         {{K::KEY_COINS_AMOUNT, "20"}},
         {"check_failed"}},
        {"spending 30 of 50 leaves 20 and the all-time count",
         {{K::KEY_COINS_AMOUNT, "50"}, {K::KEY_QUICK_INTS, "{\"META.COINS.ALL_TIME\":50}"}},
         [](K& m) { return yes(m.gain_coins(-30)) + eng::str(m.get_coins_all_time_amount()); },
         "true50",
         {{K::KEY_COINS_AMOUNT, "20"}},
         {"leaderboard 7 20", "meta_updated"}},
        {"spending -10 gains 10 and counts them",
         {{K::KEY_COINS_AMOUNT, "5"}},
         [](K& m) { return yes(m.spend_coins(-10)); },
         "true",
         {{K::KEY_COINS_AMOUNT, "15"}, {K::KEY_QUICK_INTS, "{\"META.COINS.ALL_TIME\":10}"}},
         {"leaderboard 7 15", "meta_updated", "meta_updated"}},
        {"-5 coins store 0 and post 0",
         {{K::KEY_COINS_AMOUNT, "5"}},
         [](K& m) {
             // A negative amount is stored as 0 rather than refused, and the leaderboard gets the
             // clamped value as well.
             m.set_coins_amount(-5);
             return std::string();
         },
         "",
         {{K::KEY_COINS_AMOUNT, "0"}},
         {"leaderboard 7 0", "meta_updated"}},
        {"gaining 0 rewrites, posts and emits once",
         {{K::KEY_COINS_AMOUNT, "3"}},
         [](K& m) { return yes(m.gain_coins(0)); },
         "true",
         {{K::KEY_COINS_AMOUNT, "3"}},
         {"leaderboard 7 3", "meta_updated"}},
        {"a price of 0 is always covered",
         {},
         [](K& m) { return yes(m.check_enough_coins(0)) + yes(m.check_enough_coins(-4)); },
         "truetrue",
         {},
         {}},
        {"a tied highscore is stored and announced",
         {{K::KEY_HIGHSCORES, "{\"lvl_1\":500}"}},
         [&level](K& m) {
             // An equal score passes as a highscore. The stored text looks the same afterwards, so
             // only the recorded update shows that the tie was accepted.
             m.submit_score(&level, 500);
             return eng::str(m.get_highscore(&level));
         },
         "500",
         {{K::KEY_HIGHSCORES, "{\"lvl_1\":500}"}},
         {"meta_updated"}},
        {"a lower score changes nothing",
         {{K::KEY_HIGHSCORES, "{\"lvl_1\":500}"}},
         [&level](K& m) {
             // The answer "500-1" is two numbers side by side: the kept highscore of 500, then -1,
             // which stands for no highscore when no level is given.
             m.submit_score(&level, 400);
             return eng::str(m.get_highscore(&level), m.get_highscore(nullptr));
         },
         "500-1",
         {},
         {}},
        {"a highscore array counts by its first element and is written back plain",
         {{K::KEY_HIGHSCORES, "{\"lvl_1\":[700,3],\"lvl_2\":[]}"}},
         [&level](K& m) {
             // Reads lvl_1 from the array [700,3], which counts as 700. The second element is
             // dropped for good once the map is written back.
             const std::string first = eng::str(m.get_highscore(&level));
             // The lambda holds a reference to the shared level, so this assignment selects the
             // other entry for the next two calls.
             level.lvl_id = "lvl_2";
             // An empty array has no first element and reads as -1, the same as a level that was
             // never scored.
             const std::string empty = eng::str(m.get_highscore(&level));
             // A score of 0 beats the -1 of an unscored level, so it is stored. Writing it
             // rewrites the whole map, which is how lvl_1 also changes from [700,3] to 700.
             m.submit_score(&level, 0);
             level.lvl_id = "lvl_1";
             return first + " " + empty;
         },
         "700 -1",
         {{K::KEY_HIGHSCORES, "{\"lvl_1\":700,\"lvl_2\":0}"}},
         {"meta_updated"}},
        {"clearing an absent flag does nothing",
         {},
         [](K& m) {
             // Absent already reads as false, so there is no difference to store and no update to
             // emit.
             m.set_quick_bool("HUB.INTRO_SHOWN", false);
             return yes(m.get_quick_bool("HUB.INTRO_SHOWN"));
         },
         "false",
         {},
         {}},
        {"clearing a set flag removes its member",
         {{K::KEY_QUICK_BOOLS, "{\"A\":true,\"HUB.INTRO_SHOWN\":true}"}},
         [](K& m) {
             // False is kept as absence: the member is taken out instead of being written as
             // false, and its neighbour "A" stays.
             m.set_quick_bool("HUB.INTRO_SHOWN", false);
             return yes(m.get_quick_bool("A"));
         },
         "true",
         {{K::KEY_QUICK_BOOLS, "{\"A\":true}"}},
         {"meta_updated"}},
        {"an unchanged quick int is not written",
         {{K::KEY_QUICK_INTS, "{\"ZAP.POST_DIAL.PREVIOUS\":2.0}"}},
         [](K& m) {
             // The comparison is by value, 2.0 against 2. The stored text still says 2.0
             // afterwards, which proves that no write took place, since a write would have left a
             // plain 2.
             m.set_quick_int("ZAP.POST_DIAL.PREVIOUS", 2);
             return eng::str(m.get_quick_int("X", -1));
         },
         "-1",
         {{K::KEY_QUICK_INTS, "{\"ZAP.POST_DIAL.PREVIOUS\":2.0}"}},
         {}},
        {"a quiet quick float writes without an update",
         {},
         [](K& m) {
             // Zero equals what an absent float reads as, so this call must leave no update
             // behind. The next one differs in value and does get stored.
             m.set_quick_float("F", 0.0);
             // The third argument turns off the update signal only; the value still reaches the
             // save.
             m.set_quick_float("F", 0.5, false);
             return eng::str(m.get_quick_float("F"));
         },
         "0.5",
         {{K::KEY_QUICK_FLOATS, "{\"F\":0.5}"}},
         {}},
        {"upgrade progress is stored as given, also unchanged",
         {{K::KEY_UPGRADES_PROGRESS, "{\"up\":2}"}},
         [](K& m) {
             // Unlike the quick ints, an equal value is not filtered out here. This call accounts
             // for the first of the two expected updates and the clear below for the second.
             m.set_upgrade_progress("up", 2);
             m.clear_all_upgrades_progress();
             return eng::str(m.get_upgrade_progress("up"));
         },
         "0",
         {{K::KEY_UPGRADES_PROGRESS, "{}"}},
         {"meta_updated", "meta_updated"}},
        {"stored numbers with a fraction read whole",
         {{K::KEY_COINS_AMOUNT, "12.0"}, {K::KEY_UPGRADES_PROGRESS, "{\"up\":2.9}"}},
         [](K& m) { return eng::str(m.get_coins_amount(), " ", m.get_upgrade_progress("up")); },
         "12 2",
         {},
         {}},
        {"played time shows as hours, minutes and seconds",
         {{K::KEY_PLAYTIME, "3754.9"}},
         [](K& m) {
             // 3754.9 seconds lose their fraction and split into 3600 + 2 * 60 + 34, hence
             // 01:02:34. The static peek reads the same document and drops the seconds without
             // rounding the minutes up.
             return m.get_playtime_text() + " " + K::peek_playtime_text(m.get_current_save(), false);
         },
         "01:02:34 01:02",
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new slot for each row keeps balances and recorded calls from leaking into the next
        // one.
        MetaSlot slot;
        GameSave* save = slot.open(c.stored);
        // The operation has to run before the two checks below, which look at what it left behind.
        EXPECT_EQ(c.act(*slot.meta), c.answer);
        // The fallback text makes a missing key fail visibly, as "(absent)", instead of passing
        // for a stored empty value.
        for (const auto& [key, text] : c.keys) EXPECT_EQ(save->get_data(key, "(absent)"), text) << key;
        EXPECT_EQ(slot.calls, c.calls);
    }
}

TEST(Kv7MetaManager, WritesEachRecordInItsStoredForm) {
    MetaSlot slot;
    GameSave* save = slot.open();
    slot.meta->set_level_complete("lvl_1");
    slot.meta->set_star_unlocked("s1");
    slot.meta->gain_coins(5);
    slot.meta->set_slot_name("Maria");
    // A quarter second is exact in binary, so the stored text is 0.25 with no rounding digits.
    slot.meta->process_playtime(0.25);
    EXPECT_EQ(save->get_data(K::KEY_COMPLETED_LEVELS), "{\"lvl_1\":true}");
    EXPECT_EQ(save->get_data(K::KEY_UNLOCKED_STARS), "{\"s1\":true}");
    EXPECT_EQ(save->get_data(K::KEY_COINS_AMOUNT), "5");
    EXPECT_EQ(save->get_data(K::KEY_QUICK_INTS), "{\"META.COINS.ALL_TIME\":5}");
    // The name is stored bare, while the dates below carry JSON quotes inside the stored text. The
    // getters return both without quotes.
    EXPECT_EQ(save->get_data(K::KEY_SLOT_NAME), "Maria");
    EXPECT_EQ(save->get_data(K::KEY_PLAYTIME), "0.25");
    EXPECT_EQ(save->get_data(K::KEY_LAST_PLAYED_DATE), "\"2026-12-31\"");
    EXPECT_EQ(save->get_data(K::KEY_CREATION_DATE), "\"2026-12-31\"");
    EXPECT_EQ(slot.meta->get_last_played_date(), "2026-12-31");
    EXPECT_EQ(slot.meta->get_slot_name(), "Maria");
    EXPECT_TRUE(slot.meta->is_level_complete("lvl_1"));
    // Completing a level a second time returns false, the same answer a star won before gives.
    EXPECT_FALSE(slot.meta->set_level_complete("lvl_1"));
    // Completed and unlocked are separate records; completing a level does not unlock it.
    EXPECT_FALSE(slot.meta->is_level_unlocked("lvl_1"));
}

TEST(Kv7MetaManager, PlayTimeStandsStillWhileTheGameIsPausedOrTheLevelChanges) {
    MetaSlot slot;
    slot.open({{K::KEY_PLAYTIME, "10"}});
    // Counts normally, 10 + 0.5 = 10.5. The two half seconds that follow must be lost, so 11 or
    // 11.5 at the end would mean that a blocked state was counted.
    slot.meta->process_playtime(0.5);
    auto* levels = slot.tree.get_root()->add_new<LevelManager>();
    levels->is_transitioning = true;
    slot.meta->process_playtime(0.5);
    // Ended before the pause starts, so that the pause alone has to stop the clock in the last
    // call.
    levels->is_transitioning = false;
    slot.tree.set_paused(true);
    slot.meta->process_playtime(0.5);
    EXPECT_DOUBLE_EQ(slot.meta->get_playtime_seconds(), 10.5);
    EXPECT_TRUE(slot.calls.empty()) << "play time announces nothing";
}

TEST(Kv7MetaManager, DamagedOrHandEditedValuesReadAsTheirDefaults) {
    // "abc" is not JSON, 1e400 lies beyond the range of a double, and the other three are valid
    // JSON of a kind that is neither number nor string.
    for (const char* damaged : {"abc", "1e400", "[]", "true", "{}"}) {
        MetaSlot slot;
        slot.open(
            {{K::KEY_COINS_AMOUNT, damaged}, {K::KEY_PLAYTIME, damaged}, {K::KEY_CREATION_DATE, damaged}});
        EXPECT_EQ(slot.meta->get_coins_amount(), 0) << damaged;
        EXPECT_DOUBLE_EQ(slot.meta->get_playtime_seconds(), 0.0) << damaged;
        EXPECT_EQ(slot.meta->get_creation_date(), K::NO_DATE) << damaged;
    }
    MetaSlot slot;
    LogCapture& log = slot.log;
    // 1e300 fits a double but not a 64-bit integer, so unlike 1e400 above it clamps to the maximum
    // instead of reading as 0.
    slot.open({{K::KEY_COINS_AMOUNT, "1e300"},
               {K::KEY_UNLOCKED_STARS, "[1]"},
               {K::KEY_QUICK_INTS, "{\"big\":99999999999999999999,\"text\":\"4\"}"}});
    EXPECT_EQ(slot.meta->get_coins_amount(), INT64_MAX) << "huge numbers clamp";
    EXPECT_EQ(slot.meta->get_quick_int("big"), INT64_MAX);
    // A number inside quotes is not converted: "4" counts as the wrong kind and yields the
    // caller's fallback of 8.
    EXPECT_EQ(slot.meta->get_quick_int("text", 8), 8);
    EXPECT_EQ(slot.meta->get_unlocked_stars_count(), 0);
    // Only the star list, an array where an object belongs, is reported. The clamped numbers and
    // the mistyped quick int pass silently.
    EXPECT_EQ(log.problems.size(), 1u) << "one warning for the star map";
    // INT64_MAX + 10 would overflow, which is undefined for signed integers in C++. The balance
    // stays at the maximum and the gain still reports success.
    EXPECT_TRUE(slot.meta->gain_coins(10)) << "a full purse saturates";
    EXPECT_EQ(slot.meta->get_coins_amount(), INT64_MAX);
    // The unusable array counted as an empty map, so the first new star replaces it with a proper
    // object.
    EXPECT_TRUE(slot.meta->set_star_unlocked("s1"));
    EXPECT_EQ(slot.meta->get_current_save()->get_data(K::KEY_UNLOCKED_STARS), "{\"s1\":true}");
}

TEST(Kv7MetaManager, WithoutASlotReadsAreDefaultsAndWritesReportThatNothingIsStored) {
    MetaSlot slot;
    LogCapture& log = slot.log;
    // Time stands still at 0, so messages limited by the clock cannot repeat however long the test
    // takes.
    eng::Time::set_ticks_source([] { return std::uint64_t(0); });
    Kv7MetaManager& meta = *slot.meta;
    EXPECT_EQ(meta.get_current_save(), nullptr);
    EXPECT_EQ(meta.get_coins_amount(), 0);
    EXPECT_DOUBLE_EQ(meta.get_playtime_seconds(), 0.0);
    EXPECT_EQ(meta.get_playtime_text(), "00:00:00");
    EXPECT_EQ(meta.get_last_played_date(), K::NO_DATE);
    EXPECT_EQ(meta.get_creation_date(), K::NO_DATE);
    EXPECT_EQ(meta.get_slot_name(), "menu_files_default_file_name debug");
    EXPECT_EQ(meta.get_slot_number(), 0);
    // Drops whatever the reads above logged, so that the count below covers the four writes alone.
    log.problems.clear();
    meta.set_coins_amount(5);
    EXPECT_FALSE(meta.gain_coins(5));
    EXPECT_FALSE(meta.spend_coins(5));
    meta.set_slot_name("Maria");
    // One report for each of the four writes: setting coins, gaining, spending and naming the
    // slot.
    EXPECT_EQ(log.problems.size(), 4u);
    EXPECT_EQ(meta.get_coins_all_time_amount(), 0);
    EXPECT_TRUE(slot.calls.empty()) << "nothing posted, nothing announced";
    log.problems.clear();
    // Thirty frames come without a slot while the clock is frozen, so the limit lets one message
    // through instead of thirty.
    for (int frame = 0; frame < 30; ++frame) meta.process_playtime(1.0 / 60);
    EXPECT_EQ(log.problems.size(), 1u) << "at most once a second";
    // Level flags differ from coins here: the call returns true and the flag can be read back, yet
    // it adds one report because nothing was stored.
    EXPECT_TRUE(meta.set_level_unlocked("lvl_2")) << "kept in memory";
    EXPECT_TRUE(meta.is_level_unlocked("lvl_2"));
    EXPECT_EQ(log.problems.size(), 2u);

    meta.set_current_save(nullptr);
    EXPECT_EQ(log.problems.size(), 3u) << "never a null document";
    // Removes the frozen source, which would otherwise stay in force for tests that run later in
    // the same process.
    eng::Time::set_ticks_source(nullptr);
}

TEST(Kv7MetaManager, TheMapsFollowAReloadAndAClearOfTheActiveSlot) {
    MetaSlot slot;
    GameSave* save = slot.open({{K::KEY_UNLOCKED_STARS, stars(2)}});
    // Replaces the file behind the open document. The manager still holds s1 and s2 until the
    // reload below brings in the new content.
    slot.files->files["slot_1"] = GameSave::to_stored_form(
        {{K::KEY_UNLOCKED_STARS, "{\"other\":true}"}, {K::KEY_COMPLETED_LEVELS, "{\"lvl_3\":true}"}});
    save->reload();
    EXPECT_TRUE(slot.meta->is_star_unlocked("other"));
    EXPECT_FALSE(slot.meta->is_star_unlocked("s1"));
    EXPECT_TRUE(slot.meta->is_level_complete("lvl_3"));
    slot.meta->set_star_unlocked("s9");
    // Writing a star stores the whole map. If the manager kept its old map after the reload, s1
    // and s2 would come back into the save here.
    EXPECT_EQ(save->get_data(K::KEY_UNLOCKED_STARS), "{\"other\":true,\"s9\":true}") << "no stale star";

    save->clear_save();
    EXPECT_EQ(slot.meta->get_unlocked_stars_count(), 0);
    EXPECT_FALSE(slot.meta->is_level_complete("lvl_3"));
}

TEST(Kv7MetaManager, PeeksReadAnyDocumentAndChangeNothing) {
    MetaSlot slot;
    // The active slot holds 1 coin, so a peek that read the active slot instead of its argument
    // would not return 40.
    slot.open({{K::KEY_COINS_AMOUNT, "1"}});
    const Stored stored{{K::KEY_COINS_AMOUNT, "40"},
                        {K::KEY_UNLOCKED_STARS, stars(3)},
                        {K::KEY_UNLOCKED_LEVELS, "{\"lvl_1\":true}"},
                        {K::KEY_PLAYTIME, "754"}};
    // Loaded beside the active slot, without becoming the current one.
    GameSave* other = slot.load("slot_3", &stored);
    EXPECT_EQ(K::peek_coins_amount(other), 40);
    EXPECT_EQ(K::peek_unlocked_stars_count(other), 3);
    EXPECT_EQ(K::peek_unlocked_levels(other), (std::set<std::string>{"lvl_1"}));
    EXPECT_TRUE(K::peek_completed_levels(other).empty());
    EXPECT_EQ(K::peek_playtime_text(other), "00:12:34");
    EXPECT_EQ(K::peek_playtime_text(other, false), "00:12");
    EXPECT_EQ(K::peek_slot_name(other), "menu_files_default_file_name 3");
    // A peek must not write, not even a missing default such as the slot name answered just above.
    EXPECT_FALSE(other->is_dirty());
    EXPECT_EQ(slot.meta->get_coins_amount(), 1);

    // Only digits that fill the whole part after the underscore count: slot_12 gives 12, while
    // slot_3x and a name without a number give 0.
    const std::pair<std::string, int> numbers[] = {
        {"slot_debug", 0}, {"slot_3", 3}, {"slot_12", 12}, {"slot", 0}, {"slot_3x", 0}};
    for (const auto& [name, number] : numbers) {
        GameSave* save = slot.load(name);
        EXPECT_EQ(K::peek_slot_number(save), number) << name;
    }
    EXPECT_EQ(K::seconds_to_hhmmss(754), "00:12:34");
    EXPECT_EQ(K::seconds_to_hhmmss(754, false), "00:12");
    // Hours are not wrapped or cut to two digits: 360000 / 3600 = 100.
    EXPECT_EQ(K::seconds_to_hhmmss(360000), "100:00:00");
}

TEST(Kv7MetaManager, TheDefaultSlotNameWritesTheNumberInTheLocalesDigits) {
    eng::TranslationServer::set_locale("ar");
    // The escaped bytes are the slot number 2 in the locale's own digits. The words before it are
    // the bare translation key.
    EXPECT_EQ(K::get_default_slot_name("slot_2"), "menu_files_default_file_name \xD9\xA2");
    // No number to convert, so the suffix of the save name is used as it is, whatever the locale.
    EXPECT_EQ(K::get_default_slot_name("slot_debug"), "menu_files_default_file_name debug");
    MetaSlot slot;
    GameSave* save = slot.open({}, "slot_2");
    slot.meta->set_slot_name("");
    EXPECT_EQ(save->get_data(K::KEY_SLOT_NAME), "menu_files_default_file_name \xD9\xA2");
    eng::TranslationServer::set_locale("en");
}

TEST(Kv7MetaManager, TakesTheWorkingDocumentAndRegistersForLevelsAndConditions) {
    MetaSlot slot;
    EXPECT_EQ(Kv7MetaManager::instance.get(), slot.meta);
    EXPECT_EQ(LevelProgress::current.get(), slot.meta);
    EXPECT_EQ(ConditionMetaSource::current.get(), slot.meta);
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(slot.meta->get_upgrade_sets().size(), 3u);
    EXPECT_EQ(slot.meta->get_upgrade_sets()[0]->get_set_id(), "upgradeset_hold");
    EXPECT_EQ(slot.meta->get_upgrade_sets()[2]->get_set_id(), "upgradeset_health");
    slot.meta->queue_free();
    // queue_free only marks the node; the frame step carries out the deletion. The registrations
    // must then read as null rather than point to a destroyed manager.
    slot.tree.step_frames(1);
    EXPECT_EQ(LevelProgress::current.get(), nullptr);
    EXPECT_EQ(ConditionMetaSource::current.get(), nullptr);
}

}  // namespace
