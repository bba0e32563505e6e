/*
 * Times the filling of two menus with fixed content: the level-clear menu and the credits list.
 * Each benchmark loads its scene once before the loop, makes a new menu in every iteration, and
 * removes it while the clock is paused. They differ in what is timed: the first counts
 * instantiating, filling and a whole frame, the second only handing over the record and reading
 * the size.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/ui/menus/credits_menu/credits_info.h"
#include "game/elements/ui/menus/credits_menu/credits_menu.h"
#include "game/elements/ui/menus/game_over_menu/game_over_menu.h"
#include "game/systems/kv7_meta/star_info.h"

namespace {

using LineStyle = LevelEndMenu::LineStyle;
using LineColor = LevelEndMenu::LineColor;

// The level-clear menu filled as the gameplay root fills it after a finish: four groups, fourteen lines
// with the separators, three summary lines and three stars.
void fill_as_the_root(GameOverMenu& menu) {
    // Loaded on each call, so this lookup is part of the timed work.
    const auto icon = eng::load<eng::Texture2D>(StarInfo::ICON_STAR);
    menu.set_performance("12.345");
    // Lines carry no group argument, so the order of calls decides the layout: what follows
    // belongs with the group opened last.
    menu.add_group(icon);
    menu.add_line("menu_levelclear_title", "lvl_1", icon);
    menu.add_separator();
    menu.add_line("menu_levelclear_time", "02:13", icon, LineStyle::Title);
    menu.add_resume("02:13", icon);
    menu.add_group(icon);
    menu.add_line("menu_gameover_coins_tax", "10%");
    menu.add_line("menu_gameover_coins_bonus", "+0");
    menu.add_separator();
    menu.add_line("menu_gameover_coins_final", "1234", nullptr, LineStyle::Title);
    menu.add_resume("1234", icon);
    menu.add_group(icon);
    menu.add_line("menu_levelclear_record_current", "9.000", nullptr, LineStyle::Superscript, LineColor::Bad);
    menu.add_separator();
    menu.add_line("menu_levelclear_score_final", "12.345", icon, LineStyle::Title, LineColor::Good);
    menu.add_line("menu_levelclear_record_new", "12.345", nullptr, LineStyle::Notification, LineColor::Good);
    menu.add_line("SCORE INVALIDATED", "", nullptr, LineStyle::Notification, LineColor::Bad);
    menu.add_resume("12.345", icon);
    menu.add_group(icon);
    LevelEndMenu::StarsLine* stars = menu.add_stars_line();
    // Two of the three stars pass true as their second argument, which agrees with the "2 / 3"
    // line below.
    stars->add_star(0, true, false);
    stars->add_star(180, true, true);
    stars->add_star(25000, false, false);
    menu.add_line("menu_levelclear_stars", "2 / 3");
}

// The frame in which the gameplay root places the level-clear menu and fills it, with the frame's layout.
void BM_FillTheLevelClearMenuInOneFrame(benchmark::State& state) {
    eng::Log::set_console_enabled(false);
    eng::SceneTree tree;
    const auto scene = eng::load<eng::PackedScene>(GameOverMenu::LEVEL_CLEAR_SCENE_PATH);
    for (auto _ : state) {
        // The cast is unchecked and relies on the root of this scene being a GameOverMenu.
        auto* menu = static_cast<GameOverMenu*>(tree.get_root()->add_child_node(scene->instantiate()));
        fill_as_the_root(*menu);
        tree.step(1.0 / 60.0);
        // The menu is only queued for removal, so a further step is run, untimed, to carry it out
        // before the next iteration adds its own menu.
        state.PauseTiming();
        menu->queue_free();
        tree.step(1.0 / 60.0);
        state.ResumeTiming();
    }
    // The console switch is static and outlives this function, so it is turned back on for
    // whatever runs next in the process.
    eng::Log::set_console_enabled(true);
}
BENCHMARK(BM_FillTheLevelClearMenuInOneFrame)->Unit(benchmark::kMillisecond);

// Builds a record with `entries` entries in each section, so 20 and 20 give 400. Every section and
// entry is an object of its own, but names restart per section: each one runs from "Name 0" to
// "Name 19". A count of zero leaves the matching list empty.
std::shared_ptr<CreditsInfo> big_record(int sections, int entries) {
    auto info = std::make_shared<CreditsInfo>();
    for (int s = 0; s < sections; ++s) {
        auto section = std::make_shared<CreditsSectionInfo>();
        section->section_title = "Section " + std::to_string(s);
        section->section_info = "What this section is about";
        for (int e = 0; e < entries; ++e) {
            auto entry = std::make_shared<CreditsEntryInfo>();
            entry->entry_name = "Name " + std::to_string(e);
            entry->entry_role = "Role";
            entry->entry_information = "More about the entry";
            section->entries_list.push_back(entry);
        }
        info->sections_list.push_back(section);
    }
    return info;
}

// A credits list of 20 sections of 20 entries made from nothing and laid out.
void BM_BuildAndLayOutTwentySectionsOfTwentyEntries(benchmark::State& state) {
    eng::Log::set_console_enabled(false);
    eng::SceneTree tree;
    const auto scene = eng::load<eng::PackedScene>(CreditsMenu::IN_PAUSE_SCENE_PATH);
    // Made once and handed to every menu, so the cost of building the record is never timed.
    const std::shared_ptr<CreditsInfo> record = big_record(20, 20);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CreditsMenu> made = scene->instantiate_as<CreditsMenu>();
        // Cleared before the menu enters the tree, so that the list it shows comes from the timed
        // call below and not from a record set in the scene.
        made->_credits_info = nullptr;
        CreditsMenu* menu = tree.get_root()->add_child(std::move(made));
        state.ResumeTiming();
        menu->set_credits_info(record);
        // No frame is stepped while the clock runs, so the size is read here instead;
        // DoNotOptimize keeps the compiler from dropping the result.
        benchmark::DoNotOptimize(menu->get_size());
        state.PauseTiming();
        menu->queue_free();
        tree.step(1.0 / 60.0);
        state.ResumeTiming();
    }
    eng::Log::set_console_enabled(true);
}
BENCHMARK(BM_BuildAndLayOutTwentySectionsOfTwentyEntries)->Unit(benchmark::kMillisecond);

}  // namespace
