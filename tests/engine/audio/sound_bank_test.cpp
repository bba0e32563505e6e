/*
 * Parses sound bank tables from text, good and bad, and then loads the shipped banks by name. A
 * good table yields events whose ids are hashes of their names, while a bad one yields no bank and
 * exactly one logged error.
 */
#include "engine/audio/sound_bank.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"

using namespace eng;

TEST(SoundBank, ParsesEventsWithLengthLoopAndWhatTheyStop) {
    // Also mixes in a carriage return, an empty line, spaces around a number and a last line
    // without a newline, all of which must be accepted.
    std::optional<SoundBank> bank = SoundBank::parse("SFX_Test",
                                                     "event,seconds,loop,stops\r\n"
                                                     "\n"
                                                     "PLAY_HUM, 0 ,yes,\n"
                                                     "STOP_HUM,0,no,PLAY_HUM PLAY_OTHER\n"
                                                     "STOP_ALL,0.25,no,*");
    ASSERT_TRUE(bank);
    // The hash ignores case, so SFX_Test and sfx_test give the same id.
    EXPECT_EQ(bank->get_id(), fnv1_32_lower("sfx_test"));
    const auto& events = bank->get_events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "PLAY_HUM");
    EXPECT_EQ(events[0].id, fnv1_32_lower("PLAY_HUM"));
    EXPECT_TRUE(events[0].loop);
    EXPECT_EQ(events[0].bank, "SFX_Test");
    // PLAY_OTHER is not in this table, yet its id is kept: stops holds hashed names, not events
    // that were looked up.
    EXPECT_EQ(events[1].stops,
              (std::vector<SoundId>{fnv1_32_lower("PLAY_HUM"), fnv1_32_lower("PLAY_OTHER")}));
    EXPECT_FALSE(events[1].stops_whole_bank);
    EXPECT_DOUBLE_EQ(events[2].seconds, 0.25);
    EXPECT_TRUE(events[2].stops_whole_bank);
}

TEST(SoundBank, MalformedTablesAreRefusedWithTheirLine) {
    // In order: no header, a wrong header, a missing column, a negative length, a length that is
    // no number, an unknown loop word and an empty name.
    const char* tables[] = {
        "",
        "name,seconds\nPLAY_A,1,no,",
        "event,seconds,loop,stops\nPLAY_A,1,no",
        "event,seconds,loop,stops\nPLAY_A,-1,no,",
        "event,seconds,loop,stops\nPLAY_A,soon,no,",
        "event,seconds,loop,stops\nPLAY_A,1,maybe,",
        "event,seconds,loop,stops\n,1,no,",
    };
    for (const char* table : tables) {
        int errors = 0;
        int id = Log::add_listener([&](const LogLine& line) { errors += line.level == LogLevel::Error; });
        EXPECT_FALSE(SoundBank::parse("Bad", table)) << table;
        // The listener refers to the local counter, so it has to go before this pass of the loop
        // ends.
        Log::remove_listener(id);
        EXPECT_EQ(errors, 1) << table;
    }
}

TEST(SoundBank, ShippedBanksLoadAndNameEveryEventOnce) {
    const char* names[] = {"Music",     "SFX_Ambience", "SFX_Enemy",  "SFX_Interactable",
                           "SFX_LEVEL", "SFX_NPC",      "SFX_Player", "SFX_Power",
                           "SFX_UI"};
    // Shared by all banks, so a name used in two of them fails, as would two names with the same
    // hash.
    std::set<SoundId> seen;
    for (const char* name : names) {
        std::optional<SoundBank> bank = SoundBank::load(name);
        ASSERT_TRUE(bank) << name;
        for (const SoundEventInfo& event : bank->get_events())
            EXPECT_TRUE(seen.insert(event.id).second) << event.name << " appears twice";
    }
    EXPECT_TRUE(seen.contains(3227181061u));  // MUSIC_STOP
    EXPECT_FALSE(SoundBank::load("SFX_Missing"));
    EXPECT_FALSE(SoundBank::load("../sound/Music")) << "a name never walks out of the sound folder";
}
