/*
 * Shows a credits record as a column of section displays and builds the pause-menu page that does
 * so. set_credits_info stores the record and matches the displays in the container to its
 * sections; _ready calls it for a record assigned beforehand, as build_in_pause does.
 */
#include "game/elements/ui/menus/credits_menu/credits_menu.h"

#include <memory>

#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/ui/menus/credits_menu/credits_display_helpers.h"
#include "game/elements/ui/menus/credits_menu/credits_info.h"
#include "game/elements/ui/menus/credits_menu/credits_section_display.h"

void CreditsMenu::_ready() {
    if (_credits_info) set_credits_info(_credits_info);
}

void CreditsMenu::set_credits_info(std::shared_ptr<CreditsInfo> info) {
    _credits_info = std::move(info);
    eng::Control* container = _sections_container.get();
    // The record is kept even without a container, so _ready can still show it if the container is
    // set by then.
    if (!_credits_info || !container) return;
    const std::vector<std::shared_ptr<CreditsSectionInfo>>& sections = _credits_info->sections_list;
    reconcile_credits_displays<CreditsSectionDisplay>(
        *container, _scene_credits_section, sections.size(), "section display",
        [&sections](CreditsSectionDisplay& display, std::size_t i) {
            // A null section still takes up a display, which is left unfilled, so display i keeps
            // matching section i.
            if (sections[i]) display.set_section_info(*sections[i]);
        });
}

namespace {

// The page of the pause menu: the list as tall as its sections, the menu scrolls it.
std::unique_ptr<eng::Node> build_in_pause() {
    auto menu = std::make_unique<CreditsMenu>();
    menu->set_name("CreditsInPause");
    menu->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    auto* sections = menu->add_new<eng::VBoxContainer>("Sections");
    menu->_sections_container = sections;
    menu->_scene_credits_section = eng::load<eng::PackedScene>(CreditsSectionDisplay::SCENE_PATH);
    // Assigned directly, since _ready does the filling.
    menu->_credits_info = eng::load<CreditsInfo>(CreditsInfo::RECORD_PATH);
    return menu;
}

}  // namespace

const eng::SceneRegistration registration{CreditsMenu::IN_PAUSE_SCENE_PATH,
                                          build_in_pause,
                                          {CreditsSectionDisplay::SCENE_PATH, CreditsInfo::RECORD_PATH}};
