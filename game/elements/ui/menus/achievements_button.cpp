/*
 * Asks the SocialPlatformManager singleton for what it shows and opens; without a manager, a press
 * runs just the base handling, the text falls back to a fixed string and the icon is null.
 */
#include "game/elements/ui/menus/achievements_button.h"

#include "game/modules/social_platform_system/social_platform_manager.h"

void AchievementsButton::_on_pressed() {
    SocialPlatformButton::_on_pressed();
    if (SocialPlatformManager* manager = SocialPlatformManager::instance.get())
        manager->show_all_achievements();
}

std::string AchievementsButton::service_text() const {
    SocialPlatformManager* manager = SocialPlatformManager::instance.get();
    return manager ? manager->get_achievements_text() : "playgames_achievements";
}

std::shared_ptr<eng::Texture2D> AchievementsButton::service_icon() const {
    SocialPlatformManager* manager = SocialPlatformManager::instance.get();
    return manager ? manager->get_achievements_icon() : nullptr;
}
