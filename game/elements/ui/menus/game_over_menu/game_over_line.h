#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/coro/coro.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/systems/game/level_end_menu.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

/// One line of the level-end menu: a title, a value and an icon that its switch shows with an animation.
/// The menu starts its showing and skips it when the player presses. Every part is optional.
class GameOverLine : public eng::Clones<GameOverLine, eng::HBoxContainer> {
public:
    using LineColor = LevelEndMenu::LineColor;

    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _animation;  ///< shows the line
    eng::Weak<eng::Label> _label_title_text;
    eng::Weak<eng::Label> _label_value_text;
    eng::Weak<eng::TextureRect> _icon;
    std::vector<eng::Weak<eng::Control>> _to_set_modulate;       ///< take the line colour as their tint
    std::vector<eng::Weak<eng::Control>> _to_set_self_modulate;  ///< take it as their own tint

    /// Fills the line: the icon, the texts (a label with an empty text hides) and, unless `Default`, the
    /// colour (`Bad` a bright magenta, `Good` greenish blue).
    void set_info(const std::string& title_text, const std::string& value_text,
                  const std::shared_ptr<eng::Texture2D>& icon, LineColor line_color = LineColor::Default);
    /// Shows the line; returns once it is shown (or has been skipped).
    virtual eng::Coro<> line_show();
    /// Counts the line as shown and puts it on screen at once.
    virtual void skip();
    void set_show_finished(bool finished) { _show_finished = finished; }
    bool get_line_show_finished() const { return _show_finished; }

protected:
    // Turns the switch on with its animation and returns once it is on, the line is gone or shown.
    eng::Coro<> turn_on();

private:
    bool _show_finished = false;
};
