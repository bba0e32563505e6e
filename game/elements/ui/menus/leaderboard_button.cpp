/*
 * A press first runs the base button's handling, then opens the chosen leaderboard or all of them
 * through the social platform manager. Without a manager the press opens nothing, the text falls
 * back to a fixed key and the icon is null.
 */
#include "game/elements/ui/menus/leaderboard_button.h"

void LeaderboardButton::_on_pressed() {
    SocialPlatformButton::_on_pressed();
    SocialPlatformManager* manager = SocialPlatformManager::instance.get();
    if (!manager) return;
    if (leaderboard_to_show == SocialPlatformManager::HS_NONE)
        manager->show_all_leaderboards();
    else
        manager->show_leaderboard(leaderboard_to_show);
}

std::string LeaderboardButton::service_text() const {
    SocialPlatformManager* manager = SocialPlatformManager::instance.get();
    return manager ? manager->get_leaderboards_text() : "playgames_leaderboards";
}

std::shared_ptr<eng::Texture2D> LeaderboardButton::service_icon() const {
    SocialPlatformManager* manager = SocialPlatformManager::instance.get();
    return manager ? manager->get_leaderboards_icon() : nullptr;
}
