#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/str.h"
#include "engine/core/time.h"
#include "engine/io/file_access.h"
#include "engine/io/os.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/csv.h"
#include "engine/text/translation_server.h"
#include "game/elements/levels/story_levels.h"
#include "game/elements/npc/npc_talking_alone.h"
#include "game/elements/player/weapons/player_weapon.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/text_flow/quick_dialogue.h"
#include "game/modules/text_flow/text_flow_player.h"
#include "game/modules/text_flow/zap/text_flow_zap_speaker.h"
#include "game/startup/startup_scene.h"
#include "game/systems/boss/boss_info.h"
#include "game/systems/challenge/challenge_info.h"
#include "game/systems/kv7_meta/star_info.h"
#include "game/systems/kv7_meta/upgrade_info.h"
#include "game/systems/kv7_meta/upgrade_set.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/level/level_set.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_user_dir.h"

namespace {

constexpr const char* TABLE_FILE = "res://translations/translations.csv";
constexpr const char* LANGUAGES[] = {"en", "pt_BR"};
// Developer galleries and test levels: their texts are fixtures, never met in play.
constexpr std::string_view DEVELOPER_SCENES = "res://tests/";
// Frames each scene runs, and each sub-level of a level: their opening texts, signs and first lines show
// by then.
constexpr int FRAMES = 150;
constexpr int LEVEL_FRAMES = 360;

std::string_view trim(std::string_view text) {
    return TextFlowPlayer::strip_edges(text);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + separator.size();
    }
}

bool is_number(std::string_view text) {
    text = trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && value >= 0;
}

// One or two numbers separated by a comma.
bool is_range(std::string_view text) {
    const std::vector<std::string_view> values = split(text, ",");
    return values.size() <= 2 && std::all_of(values.begin(), values.end(), is_number);
}

// What kind of dialogue text a key holds.
enum class FlowKind {
    Bubble,  // said in speech bubbles
    Chat,    // typed in the phone chat: its live lines follow a D= piece
    Plain,   // also shown on a label as it stands: one line, no commands
};

// What a dialogue player would get wrong in a flow's text (nothing when it reads as written): commands
// it does not know or cannot read, which it would show as lines or pass over, and a flow with no line.
std::vector<std::string> flow_faults(std::string_view text, FlowKind kind) {
    std::vector<std::string> faults;
    int lines = 0;
    bool delayed = false;
    for (std::string_view piece : split(text, ">>")) {
        piece = trim(piece);
        if (piece.empty()) continue;
        const std::size_t equals = piece.find('=');
        const std::string_view word = trim(piece.substr(0, equals));
        const std::string_view value = equals == std::string_view::npos ? "" : piece.substr(equals + 1);
        const bool command =
            equals != std::string_view::npos && !word.empty() &&
            std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        auto fault = [&](std::string_view what) {
            faults.push_back(std::string(what) + ": " + std::string(piece));
        };
        if (command && kind == FlowKind::Plain) {
            fault("a command in a text also shown as it stands");
        } else if (word == "S" && command) {
            if (trim(value).empty()) fault("no speaker");
        } else if (word == "D" && command) {
            delayed = true;
            if (trim(value) != "#" && !is_range(value)) fault("no line time");
        } else if (word == "T" && command) {
            if (!is_range(value)) fault("no wait time");
        } else if ((word == "RNG" || word == "CONTINUE") && command) {
            const std::vector<std::string_view> options = split(piece, "->");
            if (options.size() < 2) fault("no option");
            for (std::size_t i = 1; i < options.size(); ++i) {
                const std::size_t mark = options[i].find('>');
                if (mark == std::string_view::npos || !is_number(options[i].substr(0, mark)) ||
                    trim(options[i].substr(mark + 1)).empty() ||
                    options[i].find('>', mark + 1) != std::string_view::npos)
                    fault("an option is not weight>line");
            }
            ++lines;
        } else if (command) {
            fault("unknown command");
        } else if (piece.find("->") != std::string_view::npos) {
            fault("an option outside RNG or CONTINUE");
        } else {
            ++lines;
        }
    }
    if (lines == 0) faults.push_back("says nothing");
    if (kind == FlowKind::Plain && lines > 1)
        faults.push_back("more than one line in a text shown as it stands");
    if (kind == FlowKind::Chat && !delayed)
        faults.push_back("no D= piece: the chat shows no line typed live");
    return faults;
}

// Whether a text asked of the tables is written as a key: letters, digits and underscores with at least
// one underscore, or a text holding a {placeholder}. The rest the game passes through (numbers, names,
// developer texts) shows as it stands.
bool looks_like_key(std::string_view text) {
    if (text.find('{') != std::string_view::npos && text.find('}') != std::string_view::npos) return true;
    if (text.find('_') == std::string_view::npos || text.front() == '_' || text.back() == '_') return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The keys and flows a run of the game asks for, each with where it was first met.
struct ShownTexts {
    std::map<std::string, std::string> keys;
    std::map<std::string, std::pair<std::string, FlowKind>> flows;

    void key(const std::string& key, const std::string& where) {
        if (!key.empty()) keys.emplace(key, where);
    }
    void flow(const std::string& id, const std::string& where, FlowKind kind = FlowKind::Bubble) {
        if (id.empty()) return;
        key(id, where);
        flows.emplace(id, std::pair{where, kind});
    }
};

// The flows the dialogue nodes of a running tree play or will play.
void gather_tree(const eng::Node& root, const std::string& where, ShownTexts& shown) {
    for (const QuickDialogue* dialogue : root.find_children_of_type<QuickDialogue>()) {
        // A talking crowd member gives its dialogue the lines it picks.
        if (dynamic_cast<const NPCTalkingAlone*>(dialogue->get_parent())) continue;
        shown.flow(
            dialogue->dialogue_id.empty() ? std::string(trim(dialogue->get_name())) : dialogue->dialogue_id,
            where);
        for (const std::string& id : dialogue->dialogue_id_extra) shown.flow(id, where);
    }
    for (const NPCTalkingAlone* npc : root.find_children_of_type<NPCTalkingAlone>()) {
        shown.flow(npc->dialogue_id, where);
        for (const std::string& id : npc->extra_dialogue_id) shown.flow(id, where);
    }
    for (const TextFlowPlayer* player : root.find_children_of_type<TextFlowPlayer>())
        shown.flow(player->get_text_flow_id(), where);
    for (const PlayerWeapon* weapon : root.find_children_of_type<PlayerWeapon>())
        if (weapon->id != PlayerWeapon::WeaponID::TOUCH_ONLY) shown.key(weapon->title, where);
}

// The texts that the game's records name: levels, stars, bosses, challenges and upgrades.
void gather_records(ShownTexts& shown) {
    std::vector<std::shared_ptr<LevelInfo>> levels = story_levels::load_story_levels();
    if (auto arcade = story_levels::load_arcade_level()) levels.push_back(arcade);
    for (const auto& level : levels) {
        const std::string where = level->get_path();
        shown.key(level->lvl_id, where);
        shown.key(level->level_goal_text, where);
        shown.flow(level->dial_zap, where, FlowKind::Chat);
        for (const std::string* id :
             {&level->dial_hub_welcome, &level->dial_hub_win, &level->dial_hub_pre_unlock,
              &level->dial_hub_pos_unlock, &level->dial_hub_lvl_still_locked, &level->dial_hub_stars_locked,
              &level->dial_hub_stars_unlocked_first, &level->dial_hub_stars_unlocked_full})
            shown.flow(*id, where);
        for (const std::string& id : level->dial_hub_win_array) shown.flow(id, where);
        for (const auto& boss : level->zap_speaker_bosses)
            if (boss) shown.key(boss->get_name(), where);
        // The instructions ask for their keys as they are made.
        for (const auto& star : level->star_list)
            if (star) star->get_instruction(level.get());
    }
    for (const std::string& path : eng::ResourceLoader::get_registered_paths()) {
        if (path.starts_with(DEVELOPER_SCENES)) continue;
        const std::shared_ptr<eng::Resource> resource = eng::ResourceLoader::load(path);
        if (const auto boss = std::dynamic_pointer_cast<BossInfo>(resource)) {
            shown.key(boss->boss_id, path);
            shown.key(boss->boss_presentation_text, path);
        } else if (const auto challenge = std::dynamic_pointer_cast<ChallengeInfo>(resource)) {
            for (const std::string* text :
                 {&challenge->challenge_begin_title, &challenge->challenge_fail_title,
                  &challenge->challenge_victory_title, &challenge->challenge_victory_subtitle,
                  &challenge->challenge_instruction_text})
                shown.key(*text, path);
        } else if (const auto upgrade = std::dynamic_pointer_cast<UpgradeInfo>(resource)) {
            shown.key(upgrade->get_upgrade_id(), path);
            shown.flow(upgrade->get_upgrade_description(), path, FlowKind::Plain);
        } else if (const auto set = std::dynamic_pointer_cast<UpgradeSet>(resource)) {
            shown.key(set->get_set_id(), path);
            shown.key(set->get_set_description(), path);
        }
    }
}

// The flows the table holds, by the names every flow key has: "dial_" for bubbles, "zap_" for chats
// (but the contacts' names and the chat's own labels).
void gather_table_flows(ShownTexts& shown) {
    const eng::Csv::Table table = eng::Csv::parse(eng::FileAccess::get_file_as_string(TABLE_FILE));
    for (const eng::Csv::Row& row : table.rows) {
        const std::string& key = row.fields.front();
        if (key.starts_with("dial_")) shown.flow(key, TABLE_FILE);
        if (key.starts_with("zap_") && !key.starts_with("zap_char_") && !key.starts_with("zap_system_") &&
            !key.starts_with("zap_ui_"))
            shown.flow(key, TABLE_FILE, FlowKind::Chat);
    }
}

// Moves the real-time clock one frame per step, as play does.
class FrameClock {
public:
    FrameClock() {
        eng::Time::set_ticks_source([this] { return _usec; });
    }
    ~FrameClock() { eng::Time::set_ticks_source(nullptr); }
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    void step(eng::SceneTree& tree, int frames) {
        for (int i = 0; i < frames; ++i) {
            _usec += 16667;
            tree.step(1.0 / 60.0);
        }
    }
    // Steps until the level manager has played a level and finished changing; whether it did.
    bool step_to_level(eng::SceneTree& tree) {
        LevelManager* manager = LevelManager::instance.get();
        for (int i = 0; i < 10000 && manager; ++i) {
            if (manager->current_level.get() && !manager->is_changing_level()) return true;
            step(tree, 1);
        }
        return false;
    }

private:
    std::uint64_t _usec = 0;
};

class ShownTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileManager::reset();
        eng::TranslationServer::load_project_translations();
    }
    void TearDown() override {
        eng::TranslationServer::set_key_listener({});
        eng::TranslationServer::clear();
        eng::OS::set_auto_accept_quit(true);  // the save manager turned it off for the whole run
        FileManager::reset();
    }

    // Records every key asked of the tables while the game runs `where`.
    void listen(ShownTexts& shown) {
        eng::TranslationServer::set_key_listener([this, &shown](std::string_view text) {
            if (looks_like_key(text)) shown.key(std::string(text), _where);
        });
    }

    // Runs a registered scene as `kv7 --scene` does, a level scene in the level manager.
    void run_scene(const std::string& path, ShownTexts& shown) {
        _where = path;
        FileManager::reset();
        eng::SceneTree tree;
        FrameClock clock;
        ASSERT_TRUE(kv7::install_startup_scene(tree, {.scene = path})) << path;
        if (kv7::find_level_info_of_scene(path)) {
            ASSERT_TRUE(clock.step_to_level(tree)) << path;
        }
        clock.step(tree, FRAMES);
        gather_tree(*tree.get_root(), path, shown);
    }

    // Plays a level from its start and, when it is a set of sub-levels, from each later sub-level.
    void run_level(const std::shared_ptr<LevelInfo>& level, ShownTexts& shown) {
        const auto set =
            std::dynamic_pointer_cast<LevelSet>(eng::ResourceLoader::load(level->lvl_resource_path));
        std::vector<std::shared_ptr<eng::PackedScene>> starts{nullptr};
        if (set) {
            const std::vector<std::shared_ptr<eng::PackedScene>> sub_levels = set->get_sub_levels_from();
            if (!sub_levels.empty()) starts.insert(starts.end(), sub_levels.begin() + 1, sub_levels.end());
        }
        for (const std::shared_ptr<eng::PackedScene>& start : starts) {
            _where = level->lvl_id + " from " + (start ? start->get_path() : "its start");
            FileManager::reset();
            eng::SceneTree tree;
            FrameClock clock;
            ASSERT_TRUE(kv7::install_startup_scene(tree, {.level = level->get_path()}));
            ASSERT_TRUE(clock.step_to_level(tree)) << _where;
            if (start) {
                eng::start(LevelManager::instance.get()->change_level_by_info(level, start));
                clock.step(tree, 1);
                ASSERT_TRUE(clock.step_to_level(tree)) << _where;
            }
            clock.step(tree, LEVEL_FRAMES);
            gather_tree(*tree.get_root(), _where, shown);
        }
    }

    LogCapture log;
    TempUserDir user_dir;
    std::string _where;
};

TEST(ShownTextsFlows, TheCheckFindsWhatADialoguePlayerWouldMisread) {
    struct Case {
        std::string_view text;
        FlowKind kind;
        bool sound;
    };
    const Case cases[] = {
        {"S=zur>>D=1.5>>Psst!>>T=2,3>>RNG=a->1>Run!->2.5>Hide!>>CONTINUE=a->1>Now!->1>Later!",
         FlowKind::Bubble, true},
        {"S=zur>>Robots!>>D=#>>Go there.", FlowKind::Chat, true},
        {"Hold to spend a star on it.", FlowKind::Plain, true},
        {"S=>>Hello", FlowKind::Bubble, false},
        {"D=soon>>Hello", FlowKind::Bubble, false},
        {"T=>>Hello", FlowKind::Bubble, false},
        {"X=zur>>Hello", FlowKind::Bubble, false},
        {"RNG=a", FlowKind::Bubble, false},
        {"RNG=a->one>Hi->1>Ho", FlowKind::Bubble, false},
        {"RNG=a->1>", FlowKind::Bubble, false},
        {"Hi->1>Ho", FlowKind::Bubble, false},
        {"S=zur>>D=2>> >>", FlowKind::Bubble, false},
        {"S=zur>>Robots!>>Go there.", FlowKind::Chat, false},
        {"Hold it.>>Now.", FlowKind::Plain, false},
        {"D=1>>Hold it.", FlowKind::Plain, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(flow_faults(c.text, c.kind).empty(), c.sound);
    }
}

TEST(ShownTextsFlows, KeysAreToldFromTextsThatShowAsTheyStand) {
    for (std::string_view key :
         {"weapon_hold_blue", "lvl_1", "Encontre e derrote {char_name}", "zap_char_Ju_name"})
        EXPECT_TRUE(looks_like_key(key)) << key;
    for (std::string_view text :
         {"", "00:00", "-1", "The kv7 team", "Saving…", "_", "a_", "hp 3/3", "Debug UI"})
        EXPECT_FALSE(looks_like_key(text)) << text;
}

// The table reads without a broken row, and every key in it is worded in every language once.
TEST_F(ShownTextsTest, TheTableReadsCleanAndWordsEveryKeyInEveryLanguageOnce) {
    eng::TranslationServer::clear();
    EXPECT_EQ(eng::TranslationServer::add_csv(TABLE_FILE), eng::Error::Ok);
    EXPECT_TRUE(log.problems.empty()) << ::testing::PrintToString(log.problems);
    const eng::Csv::Table table = eng::Csv::parse(eng::FileAccess::get_file_as_string(TABLE_FILE));
    ASSERT_FALSE(table.rows.empty());
    const std::vector<std::string> header = table.rows.front().fields;
    EXPECT_EQ(header, (std::vector<std::string>{"keys", "en", "pt_BR"}));
    std::string half_worded;
    for (std::size_t r = 1; r < table.rows.size(); ++r) {
        const std::vector<std::string>& fields = table.rows[r].fields;
        for (std::size_t c = 1; c < header.size(); ++c)
            if (fields.size() != header.size() || trim(fields[c]).empty())
                half_worded +=
                    eng::str("\n  line ", table.rows[r].line, " ", fields.front(), ": no ", header[c]);
    }
    EXPECT_TRUE(half_worded.empty()) << "rows without every wording:" << half_worded;
}

// Every key the game's scenes, levels and records ask for has a wording in every language, and every
// dialogue flow among them reads as written in every language.
TEST_F(ShownTextsTest, EveryKeyTheGameShowsIsWordedAndEveryFlowReads) {
    ShownTexts shown;
    listen(shown);
    for (const std::string& path : eng::ResourceLoader::get_registered_paths()) {
        if (path.starts_with(DEVELOPER_SCENES)) continue;
        if (!std::dynamic_pointer_cast<eng::PackedScene>(eng::ResourceLoader::load(path))) continue;
        run_scene(path, shown);
    }
    std::vector<std::shared_ptr<LevelInfo>> levels = story_levels::load_story_levels();
    if (auto arcade = story_levels::load_arcade_level()) levels.push_back(arcade);
    for (const auto& level : levels) run_level(level, shown);
    _where = "the records";
    gather_records(shown);
    gather_table_flows(shown);
    eng::TranslationServer::set_key_listener({});

    std::string missing;
    for (const auto& [key, where] : shown.keys) {
        std::string languages;
        for (const char* language : LANGUAGES)
            if (!eng::TranslationServer::get_translation_object(language)->has_message(key))
                languages += eng::str(languages.empty() ? "" : ", ", language);
        if (!languages.empty()) missing += eng::str("\n  ", key, ": no ", languages, " (", where, ")");
    }
    EXPECT_TRUE(missing.empty()) << "keys shown without a wording:" << missing;

    std::string misread;
    auto table = [](std::string_view name, const std::string& id) {
        const auto translation = eng::TranslationServer::get_translation_object(name);
        return translation ? translation->get_message(id) : std::string();
    };
    for (const auto& [id, found] : shown.flows) {
        for (const char* language : LANGUAGES) {
            const auto words = eng::TranslationServer::get_translation_object(language);
            if (!words->has_message(id)) continue;
            const std::string text = table("pre", id) + words->get_message(id) + table("pos", id);
            for (const std::string& fault : flow_faults(text, found.second))
                misread += eng::str("\n  ", id, " in ", language, ": ", fault, " (", found.first, ")");
        }
    }
    EXPECT_TRUE(misread.empty()) << "flows that do not read as written:" << misread;
}

}  // namespace
