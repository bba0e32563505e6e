/*
 * Measures what a language switch costs when the whole settings interface is already built. The
 * setup brings up the managers, the paused menu and the language prompt, then looks up two
 * language buttons. The timed loop presses them in turn and forces the layout after each press.
 * File access, translations and the quit setting are global, so they are put in place beforehand
 * and restored once the tree has gone.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/io/os.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/text/translation_server.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "game/modules/accessibility_manager/accessibility_manager.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/graphic_settings/graphic_settings_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/translation/text_manager.h"
#include "tests/game/modules/game_save_system/memory_file_system.h"

namespace {

// Returns the first button whose current text matches exactly, or null if there is none.
eng::Button* entry(PromptWindow& prompt, const std::string& text) {
    for (eng::Button* button : prompt.find_children_of_type<eng::Button>())
        if (button->get_text() == text) return button;
    return nullptr;
}

}  // namespace

// Switching the language in the language prompt while the pause menu is open with every settings page
// built (volume, language, graphics, accessibility): the check applies the locale, every control takes its
// new text, and the interface is laid out again.
static void BM_SwitchTheLanguageWithEveryPageBuilt(benchmark::State& state) {
    eng::Log::set_console_enabled(false);
    eng::TranslationServer::clear();
    eng::TranslationServer::load_project_translations();
    // Installed before the save manager exists, so its files are kept in memory and disk speed
    // stays out of the result.
    FileManager::set_main_system(std::make_shared<MemoryFileSystem>());
    {
        eng::SceneTree tree;
        tree.add_singleton(std::make_unique<SaveManager>());
        PauseMenu* menu = Menu::add_to(tree);
        auto* text = tree.add_singleton(std::make_unique<TextManager>());
        auto* audio = tree.add_singleton(std::make_unique<AudioManager>());
        eng::start(audio->await_initialize());
        auto* graphics = tree.add_singleton(std::make_unique<GraphicSettingsManager>());
        eng::start(graphics->await_initialize());
        auto* access = tree.add_singleton(std::make_unique<AccessibilityManager>());
        eng::start(access->await_initialize());
        // The initialisations above are started without being waited for; these frames give
        // pending work a chance to finish before the menu opens.
        tree.step_frames(5);
        menu->show();
        menu->pause();
        text->show_languages_prompt();
        tree.step_frames(2);
        PromptWindow* prompt = tree.get_root()->find_child_of_type<PromptWindow>(false);
        eng::Button* choices[2] = {entry(*prompt, "Português (Brasil)"), entry(*prompt, "English")};
        eng::Gui& gui = eng::Gui::of(tree);
        // Clears layout work left from the setup, so the first iteration doesn't pay for it.
        gui.flush_layout();
        int next = 0;
        for (auto _ : state) {
            choices[next]->set_pressed(true);
            // Forces the layout inside the iteration, so its cost is counted with the press that
            // caused it.
            gui.flush_layout();
            // Goes 0, 1, 0, 1, so from the second iteration on a press picks the other language
            // than the one before.
            next ^= 1;
        }
    }
    eng::OS::set_auto_accept_quit(true);
    FileManager::reset();
    eng::TranslationServer::clear();
    eng::Log::set_console_enabled(true);
}
BENCHMARK(BM_SwitchTheLanguageWithEveryPageBuilt)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
