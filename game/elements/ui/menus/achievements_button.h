#pragma once

#include "game/elements/ui/menus/social_platform_button.h"

/// Opens the games service's view of every achievement.
class AchievementsButton : public eng::Clones<AchievementsButton, SocialPlatformButton> {
protected:
    // See BaseButton::_on_pressed
    void _on_pressed() override;
    // See SocialPlatformButton::service_text
    std::string service_text() const override;
    // See SocialPlatformButton::service_icon
    std::shared_ptr<eng::Texture2D> service_icon() const override;
};
