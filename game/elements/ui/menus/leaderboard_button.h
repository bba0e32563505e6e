#pragma once

#include "game/elements/ui/menus/social_platform_button.h"
#include "game/modules/social_platform_system/social_platform_manager.h"

/// Opens the games service's view of one leaderboard, or of every leaderboard for `HS_NONE`.
class LeaderboardButton : public eng::Clones<LeaderboardButton, SocialPlatformButton> {
public:
    /// The leaderboard to open; its owners set it (`HS_NONE`: all of them).
    SocialPlatformManager::Leaderboard leaderboard_to_show = SocialPlatformManager::HS_NONE;

protected:
    // See BaseButton::_on_pressed
    void _on_pressed() override;
    // See SocialPlatformButton::service_text
    std::string service_text() const override;
    // See SocialPlatformButton::service_icon
    std::shared_ptr<eng::Texture2D> service_icon() const override;
};
