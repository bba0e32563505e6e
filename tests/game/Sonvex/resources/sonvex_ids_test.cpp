/*
 * Checks a table of named sound identifiers against a separately written hash, against fixed
 * section sizes and against the sound banks that get loaded. Three of the four tests walk
 * ZK::entries(), while the other compares constants directly. Because an identifier depends on
 * nothing but its name, equal names in different groups must give equal values.
 */
#include "game/Sonvex/resources/sonvex_ids.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/audio/sound_bank.h"

namespace {

// The hash spelled out byte by byte, apart from the engine's: multiply first, then combine (FNV-1).
std::uint32_t fnv1_of_lower(std::string_view name) {
    // Unsigned 32-bit arithmetic wraps on overflow, which the hash relies on. Reading the
    // characters as unsigned char keeps the argument of std::tolower in its valid range for bytes
    // above 127.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h * 16777619u) ^ static_cast<unsigned char>(std::tolower(c));
    return h;
}

TEST(ZK, EveryConstantIsTheHashOfItsLowerCasedName) {
    for (const ZK::Entry& entry : ZK::entries())
        EXPECT_EQ(entry.value, fnv1_of_lower(entry.name))
            << entry.section << " " << entry.group << " " << entry.name;
    EXPECT_EQ(ZK::STATES::GAMEPLAY::STATE::NONE, 748895195u);
    EXPECT_EQ(ZK::STATES::GAMEPLAY::GROUP, 89505537u);
    EXPECT_EQ(ZK::EVENTS::MUSIC_STOP, 3227181061u);
    EXPECT_EQ(ZK::id(""), 2166136261u);
    // The mixed-case spelling gives the same value because ZK::id ignores case.
    EXPECT_EQ(ZK::id("Music_Stop"), ZK::EVENTS::MUSIC_STOP);
}

TEST(ZK, SectionsHoldTheirSizesInTableOrder) {
    std::vector<std::string> order;
    std::map<std::string, int> constants;
    std::map<std::string, int> groups;
    std::set<std::string> names;
    for (const ZK::Entry& entry : ZK::entries()) {
        // A section is added only when it differs from the one before, so a section split into two
        // runs would be listed twice and fail the order check below.
        if (order.empty() || order.back() != entry.section) order.emplace_back(entry.section);
        // In STATES and SWITCHES an entry without a group stands for a group itself and is counted
        // apart. STATES therefore has 34 + 8 = 42 entries, of which 34 count as constants.
        const bool group_entry =
            (entry.section == "STATES" || entry.section == "SWITCHES") && entry.group.empty();
        ++(group_entry ? groups : constants)[std::string(entry.section)];
        // No name repeats within its section and group.
        EXPECT_TRUE(names
                        .insert(std::string(entry.section) + "/" + std::string(entry.group) + "/" +
                                std::string(entry.name))
                        .second)
            << entry.name;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"EVENTS", "STATES", "SWITCHES", "GAME_PARAMETERS", "BANKS",
                                               "ACOUSTIC_TEXTURES"}));
    EXPECT_EQ(constants, (std::map<std::string, int>{{"EVENTS", 225},
                                                     {"STATES", 34},
                                                     {"SWITCHES", 30},
                                                     {"GAME_PARAMETERS", 16},
                                                     {"BANKS", 9},
                                                     {"ACOUSTIC_TEXTURES", 14}}));
    EXPECT_EQ(groups, (std::map<std::string, int>{{"STATES", 8}, {"SWITCHES", 5}}));
}

TEST(ZK, EqualNamesShareOneIdentifierAcrossGroups) {
    namespace S = ZK::STATES;
    // An identifier alone does not tell which group a state belongs to: NONE has one value in all
    // of these.
    for (eng::SoundId none : {S::BOSS_FINAL::STATE::NONE, S::BOSS_MUSICHOLD::STATE::NONE, S::HUB::STATE::NONE,
                              S::PAUSED::STATE::NONE, S::PLAYERDAMAGE::STATE::NONE, S::UI_POPUP::STATE::NONE,
                              S::LEVELSWITCH::STATE::NONE})
        EXPECT_EQ(none, S::GAMEPLAY::STATE::NONE);
    EXPECT_EQ(S::PLAYERDAMAGE::STATE::OFF, S::UI_POPUP::STATE::OFF);
    EXPECT_EQ(S::PLAYERDAMAGE::STATE::OFF, ZK::SWITCHES::UI_LEVELCLEAR_STARS_TYPE::SWITCH::OFF);
    EXPECT_EQ(S::PLAYERDAMAGE::STATE::ON, S::UI_POPUP::STATE::ON);
    EXPECT_EQ(S::GAMEPLAY::STATE::DEFAULT, S::HUB::STATE::DEFAULT);
    // Here a state has the same name as its own group, so the two values coincide as well.
    EXPECT_EQ(S::PAUSED::STATE::PAUSED, S::PAUSED::GROUP);
    EXPECT_EQ(ZK::SWITCHES::GAME_SCORECOMBO::GROUP, ZK::GAME_PARAMETERS::GAME_SCORECOMBO);
    // GROUP holds the hash of the group's name, not of the word "GROUP".
    EXPECT_NE(S::GAMEPLAY::GROUP, ZK::id("GROUP"));
}

TEST(ZK, EveryEventIsInExactlyOneBankTableAndEveryTableEventIsInTheTable) {
    // Each event starts at 0, so one that no bank lists still has an entry here and fails the
    // final check.
    std::map<std::string, int> tables_of;
    for (const ZK::Entry& entry : ZK::entries())
        if (entry.section == "EVENTS") tables_of[std::string(entry.name)] = 0;
    const std::map<std::string_view, eng::SoundId> banks{
        {"Music", ZK::BANKS::MUSIC},           {"SFX_Ambience", ZK::BANKS::SFX_AMBIENCE},
        {"SFX_Enemy", ZK::BANKS::SFX_ENEMY},   {"SFX_Interactable", ZK::BANKS::SFX_INTERACTABLE},
        {"SFX_LEVEL", ZK::BANKS::SFX_LEVEL},   {"SFX_NPC", ZK::BANKS::SFX_NPC},
        {"SFX_Player", ZK::BANKS::SFX_PLAYER}, {"SFX_Power", ZK::BANKS::SFX_POWER},
        {"SFX_UI", ZK::BANKS::SFX_UI},
    };
    for (const auto& [name, id] : banks) {
        std::optional<eng::SoundBank> bank = eng::SoundBank::load(name);
        // ASSERT leaves the test at once, which keeps the lines below from dereferencing an empty
        // optional; the ASSERT on the iterator does the same before its count is raised.
        ASSERT_TRUE(bank) << name;
        EXPECT_EQ(bank->get_id(), id) << name;
        for (const eng::SoundEventInfo& event : bank->get_events()) {
            auto it = tables_of.find(event.name);
            ASSERT_NE(it, tables_of.end()) << event.name << " of " << name << " is not in the table";
            EXPECT_EQ(event.id, ZK::id(event.name));
            ++it->second;
        }
    }
    // A count of 0 means no bank lists the event; 2 or more means it is listed repeatedly, across
    // banks or within one.
    for (const auto& [event, tables] : tables_of) EXPECT_EQ(tables, 1) << event;
}

}  // namespace
