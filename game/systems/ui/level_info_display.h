#pragma once

#include <memory>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"

class LevelInfo;

/// The card of a level: its colours, name, goal, highscore and icon, and a portrait for each of its bosses.
/// The portraits are copies of a template portrait (a control that is a `ZapSpeakerPortrait`): copies are
/// added right after the template as needed and never removed; portraits beyond the bosses hide.
class LevelInfoDisplay : public eng::Clones<LevelInfoDisplay, eng::Control> {
public:
    std::vector<eng::Weak<eng::Control>> _to_set_level_color;            ///< tinted with the level's colour
    std::vector<eng::Weak<eng::Control>> _to_set_level_highlight_color;  ///< tinted with its highlight
    eng::Weak<eng::Label> _label_level_name;                             ///< the name, or none
    eng::Weak<eng::Label> _level_goal_text;                              ///< the goal, or none
    eng::Weak<eng::Label> _level_highscore_text;                         ///< the highscore, or none
    std::vector<eng::Weak<eng::TextureRect>> _trect_level_icons;         ///< show the level's icon
    eng::Weak<eng::Control> _boss_display_duplicate;                     ///< the template portrait, or none
    int _max_bosses_display = 100;  ///< more bosses than this: no portrait shows

    /// Shows `lvl`.
    void set_level(const std::shared_ptr<LevelInfo>& lvl);
    /// The portraits in use, the template first.
    std::vector<eng::Control*> get_bosses_displays() const;

private:
    void set_bosses(const LevelInfo& lvl);

    std::vector<eng::Weak<eng::Control>> _bosses_displays;
};
