/*
 * Decides once, when ready, whether a games service button is visible, and fills in its text and
 * icon from the virtual service_text() and service_icon().
 */
#include "game/elements/ui/menus/social_platform_button.h"

#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/social_platform_system/social_platform_manager.h"

void SocialPlatformButton::set_enable_text(bool enable) {
    _enable_text = enable;
    refresh_text();
}

void SocialPlatformButton::set_enable_icon(bool enable) {
    _enable_icon = enable;
    refresh_icon();
}

void SocialPlatformButton::_ready() {
    ExtendedButton::_ready();
    SocialPlatformManager* manager = SocialPlatformManager::instance.get();
    // A sign-in that completes later does not show a button already in place.
    const bool shown = DevManager::get_setting(DevManager::SETTING_INTEGRATIONS_UI_ENABLED) ||
                       (manager && manager->is_authenticated());
    set_visible(shown);
    // A hidden button skips both refreshes, though the setters still refresh it.
    if (!shown) return;
    refresh_text();
    refresh_icon();
}

void SocialPlatformButton::refresh_text() {
    // Switching the text off clears it, replacing any text set before.
    set_text(_enable_text ? service_text() : "");
}

void SocialPlatformButton::refresh_icon() {
    set_icon(_enable_icon ? service_icon() : nullptr);
}
