/*
 * Fills a drop-down with the loaded languages and turns a pick into the translation server's
 * locale. Each item carries its locale code as metadata, so the pick handler reads the code from
 * the chosen index instead of keeping a list.
 */
#include "game/systems/translation/language_option_button.h"

#include <memory>
#include <string>

#include "engine/scene/scene_tree.h"
#include "engine/scene/tree_service.h"
#include "engine/text/translation_server.h"
#include "engine/ui/popup_menu.h"
#include "engine/ui/style_box_flat.h"
#include "game/systems/translation/text_manager.h"

namespace {

// Whether a drop-down has already become ready in this run (one tree is one run).
struct FirstUse : eng::TreeService {
    explicit FirstUse(eng::SceneTree&) {}
    bool done = false;
};

}  // namespace

void LanguageOptionButton::_ready() {
    OptionButton::_ready();
    FirstUse& first_use = get_tree()->service<FirstUse>();
    if (!first_use.done) {
        first_use.done = true;
        // Has to come before fill(), which reads the current locale to decide which item starts
        // selected.
        eng::TranslationServer::set_locale(FIRST_USE_LOCALE);
    }
    get_popup()->add_theme_stylebox_override("panel", eng::StyleBoxFlat::make_empty());
    fill();
    item_selected.connect(this, [this](int index) {
        eng::TranslationServer::set_locale(get_item_metadata(index).as_string());
    });
}

void LanguageOptionButton::fill() {
    clear();
    const std::string current = eng::TranslationServer::get_locale();
    int selected = 0;
    for (const std::string& locale : TextManager::get_language_locales()) {
        // The count before add_item is the index the new item gets: a match on the third locale
        // gives 2. Without a match the first item is selected.
        if (locale == current) selected = get_item_count();
        add_item(eng::TranslationServer::get_locale_name(locale));
        set_item_metadata(get_item_count() - 1, eng::Variant(locale));
    }
    if (get_item_count() > 0) select(selected);
}
