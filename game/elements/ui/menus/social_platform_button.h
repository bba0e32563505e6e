#pragma once

#include <memory>
#include <string>

#include "engine/render/texture_2d.h"
#include "game/modules/ui_factory/extended_button.h"

/// What the achievements and leaderboard buttons share, on a speaking button: shown only when the developer's
/// integrations setting is on or the player is signed in (decided once, when ready), with the games service's
/// text and icon when asked for.
class SocialPlatformButton : public eng::Clones<SocialPlatformButton, ExtendedButton> {
public:
    /// Whether the button shows the service's text; refreshes at once.
    bool get_enable_text() const { return _enable_text; }
    void set_enable_text(bool enable);
    /// Whether the button shows the service's icon; refreshes at once.
    bool get_enable_icon() const { return _enable_icon; }
    void set_enable_icon(bool enable);

protected:
    // See Node::_ready
    void _ready() override;
    /// The service's translation key for the button.
    virtual std::string service_text() const { return ""; }
    /// The service's icon for the button.
    virtual std::shared_ptr<eng::Texture2D> service_icon() const { return nullptr; }

private:
    void refresh_text();
    void refresh_icon();

    bool _enable_text = false;
    bool _enable_icon = false;
};
