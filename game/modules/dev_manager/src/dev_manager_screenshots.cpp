// Screenshots of the developer manager: the screen drawn at a target device's size and safe-area margin
// for one frame, saved as a PNG file named after the language, the preset, the size and the local time.
#include <cstdio>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/core/time.h"
#include "engine/coro/await_frame.h"
#include "engine/input/input.h"
#include "engine/io/dir_access.h"
#include "engine/render/render_service.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"
#include "engine/ui/folder_dialog.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/game_save_system/game_save.h"
#include "game/modules/menu_system/menu_aggregator.h"
#include "game/modules/ui_factory/ui_factory.h"
#include "game/systems/translation/text_manager.h"
#include "game/systems/ui/safe_area_margin_container.h"

namespace {

// Builds the menu section that picks a folder and a preset, and captures the screen when the
// shortcut is pressed. The folder and the preset index live in members that the menu callbacks
// set; the shortcut poll passes the index to a coroutine, which reads the folder itself. That
// coroutine checks the folder, resizes the root, waits for a drawn frame, saves the image and puts
// the size back. Once the root has been resized, each way out of the coroutine has to restore it.
constexpr const char* FOLDER_TITLE = "Select Screenshot Folder";
// The overlay's column that a folder dialog joins while the manager is in the tree.
constexpr std::string_view DIALOG_PARENT = "Overlay/Row/Panel/Column";

// A part of a file name keeps letters, digits, "_" and "-": a stored locale cannot reach another folder.
std::string file_name_part(std::string_view text) {
    // Other characters are dropped, not replaced: "a/../b" becomes "ab", and a text with nothing
    // to keep becomes empty.
    std::string kept;
    for (const char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
            c == '-')
            kept += c;
    return kept;
}

// The top margin in window pixels that stands for `margin` pixels of a screen drawn at `drawn` size: the
// window keeps its own size while the screen is drawn at the preset's, and the safe-area containers
// measure in window pixels.
int window_margin(int margin, eng::Vector2i drawn) {
    // A negative margin passes through unscaled, and so does any margin when either height is not
    // positive, which also avoids a division by zero.
    const eng::Vector2i window = SafeAreaMarginContainer::get_window_size();
    if (margin < 0 || drawn.y <= 0 || window.y <= 0) return margin;
    // Adding 0.5 before the cast rounds to the nearest pixel: margin 99 drawn at height 2000 in a
    // window of height 1000 gives 49.5, so 50.
    return int(float(margin) * float(window.y) / float(drawn.y) + 0.5f);
}

}  // namespace

std::string DevManager::screenshot_file_name(std::string_view locale, std::string_view preset,
                                             eng::Vector2i size, const eng::DateTime& local_time) {
    // Zero-padded fields from year down to second make names that share locale, preset and size
    // sort by time.
    char time_text[32];
    std::snprintf(time_text, sizeof time_text, "%04d-%02d-%02d_%02d-%02d-%02d", local_time.year,
                  local_time.month, local_time.day, local_time.hour, local_time.minute, local_time.second);
    char name[160];
    std::snprintf(name, sizeof name, "KV7_%s_%s_%dx%d_%s.png", file_name_part(locale).c_str(),
                  file_name_part(preset).c_str(), size.x, size.y, time_text);
    return name;
}

void DevManager::_build_screenshot_section(MenuAggregator& dev_page) {
    if (const GameSave* save = _settings_document.get()) {
        if (save->has_data(SETTING_SCREENSHOT_PATH))
            _screenshot_folder = save->get_data(SETTING_SCREENSHOT_PATH);
    }
    MenuAggregator* section = dev_page.get_aggregator({"Screenshot"});
    section->set_info("Screenshot", "", 0);
    _screenshot_folder_button = static_cast<eng::Button*>(section->add_element(UIFactory::get_button(
        FOLDER_TITLE,
        eng::Callable<void()>(this, &DevManager::select_screenshot_folder, "select_screenshot_folder"))));
    // Run with the folder just loaded so that the button shows it. It must follow the creation of
    // the button, whose text it sets; it also writes the same path back to the settings document.
    _on_screenshot_folder_selected(_screenshot_folder);

    // The names keep the order of the preset table, because the index handed to the callback is
    // used directly as an index into that table.
    std::vector<std::string> names;
    for (const ScreenshotPreset& preset : SCREENSHOT_PRESETS) names.emplace_back(preset.name);
    section->create_prompt_button(
        std::move(names), "Select Screenshot Resolution", "Choose resolution for screenshots",
        "Screenshot Resolution", "", _settings_document.get(), SETTING_SCREENSHOT_OPTION,
        eng::Callable<void(int)>(this, &DevManager::_on_screenshot_resolution_selected,
                                 "_on_screenshot_resolution_selected"));
}

void DevManager::select_screenshot_folder() {
    eng::print("[DEV MANAGER] SELECTING FOLDER ");
    auto made = std::make_unique<eng::FolderDialog>();
    made->set_title(FOLDER_TITLE);
    // Outside the tree, or when the column is not found, the dialog becomes a child of the manager
    // itself.
    eng::Node* parent = is_inside_tree() ? get_node_or_null(DIALOG_PARENT) : nullptr;
    eng::FolderDialog* dialog = (parent ? parent : this)->add_child(std::move(made));
    // The dialog lives for one choice. Its deletion is queued rather than immediate, because it is
    // still emitting this signal when the handler runs.
    dialog->dir_selected.connect(this, [this, dialog](const std::string& path) {
        _on_screenshot_folder_selected(path);
        dialog->queue_free();
    });
    dialog->canceled.connect(dialog, [dialog] { dialog->queue_free(); });
    dialog->popup_centered(_screenshot_folder);
}

// Serves both the dialog's choice and the initial load, so member, stored setting and button text
// stay in step. Document and button are each skipped when absent.
void DevManager::_on_screenshot_folder_selected(const std::string& path) {
    eng::print("[DEV MANAGER] SELECTED FOLDER: " + path);
    _screenshot_folder = path;
    if (GameSave* save = _settings_document.get()) save->set_data(SETTING_SCREENSHOT_PATH, path);
    if (eng::Button* button = _screenshot_folder_button.get())
        button->set_text(eng::str(FOLDER_TITLE, "\n\t(", path, ")"));
}

void DevManager::_on_screenshot_resolution_selected(int index) {
    eng::print(eng::str("[DEV MANAGER] Resolution changed: ", index));
    // An index outside the table leaves the previous choice in force.
    if (index < 0 || index >= int(SCREENSHOT_PRESETS.size())) return;
    _screenshot_option = index;
}

void DevManager::take_screenshot_shortcut_pressed() {
    // With shortcuts disabled the key counts as released, so enabling them while P is held
    // registers as a new press.
    const bool down = get_setting(SETTING_DEV_SHORTCUTS_ENABLED) && eng::Input::is_key_pressed(eng::Key::P);
    const bool pressed = down && !_screenshot_key_down;
    // Stored on every call, so holding P over many calls starts one capture; the next needs a
    // release first.
    _screenshot_key_down = down;
    if (pressed) eng::start(_take_screenshot(_screenshot_option));
}

eng::Coro<> DevManager::_take_screenshot(int preset) {
    if (_screenshot_folder.empty()) {
        eng::push_warning("Screenshot folder not selected");
        co_return;
    }
    // The folder comes from the settings document, which may be edited by hand or synced from elsewhere.
    const std::filesystem::path folder =
        eng::DirAccess::resolve_inside(_screenshot_folder, eng::FolderDialog::default_roots());
    if (folder.empty()) {
        eng::push_warning("Screenshot folder not allowed: " + _screenshot_folder);
        co_return;
    }
    // This entry of the table stands for all the others. Each of them runs as a full capture, one
    // after another, so sizes never overlap.
    if (preset == SCREENSHOT_ALL) {
        for (int each = 0; each < int(SCREENSHOT_PRESETS.size()); ++each) {
            // Skipping the entry itself keeps the recursion from calling itself without end.
            if (each == SCREENSHOT_ALL) continue;
            co_await _take_screenshot(each);
            co_await eng::next_frame();
        }
        co_return;
    }
    if (preset < 0 || preset >= int(SCREENSHOT_PRESETS.size())) {
        eng::push_error(eng::str("[DEV MANAGER] No screenshot preset ", preset));
        co_return;
    }
    const ScreenshotPreset& chosen = SCREENSHOT_PRESETS[std::size_t(preset)];
    // Must come before the file name is built, since the name takes its size from the root.
    _set_screen_resolution(chosen.size, chosen.top_margin);

    eng::SceneTree* tree = get_tree();
    const std::string name =
        screenshot_file_name(TextManager::get_current_locale(), chosen.name, tree->get_root()->get_size(),
                             eng::Time::datetime_now(false));
    const std::string preset_folder = (folder / std::string(chosen.name)).string();
    const std::string path = preset_folder + "/" + name;
    if (eng::DirAccess::make_dir_recursive(preset_folder) != eng::Error::Ok) {
        // The root is already resized here, so this early return has to restore it, unlike the
        // returns above.
        _set_screen_resolution();
        co_return;
    }
    eng::print("[DEV] Will take Screenshot to: " + path);

    // The wait for the next frame lets the new size take effect; the wait for the end of drawing
    // makes sure the image read back holds a finished frame.
    co_await eng::next_frame();
    co_await tree->frame_post_draw;
    if (eng::RenderService::of(*tree).get_viewport_image(nullptr)->save_png(path))
        eng::print("[DEV] Screenshot saved to: " + path);
    else
        eng::push_error("[DEV] Screenshot could not be saved to: " + path);
    _set_screen_resolution();
}

void DevManager::_set_screen_resolution(std::optional<eng::Vector2i> size, int top_margin) {
    eng::Window* root = get_tree()->get_root();
    if (size) {
        // Only the first resize records the size, so a second one before a reset cannot replace
        // the real starting size with a preset's.
        if (!_starting_size) _starting_size = root->get_size();
        eng::print(eng::str("[DEV MANAGER] WILL SET WINDOW SIZE: ", *size));
    } else if (_starting_size) {
        size = _starting_size;
        eng::print(eng::str("[DEV MANAGER] WILL RESET window size: ", *size));
    }
    // The window keeps its mode and size: the screen is drawn at the size, then shown stretched.
    if (size) root->set_size(*size);
    // Read after the resize, because the margin is scaled by the height now being drawn.
    SafeAreaMarginContainer::set_top_margin_override(window_margin(top_margin, root->get_size()));
    eng::print(
        eng::str("[DEV MANAGER] JUST SET window size: ", root->get_size(), " and margin: ", top_margin));
}
