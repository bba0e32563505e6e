#pragma once

#include <memory>
#include <string>

#include "engine/render/texture_2d.h"

class LevelInfo;

/// What the gameplay root asks of the level-clear and game-over menus: the root of both menu scenes
/// implements it. Lines are added group by group; the menu shows them by itself, step by step, and frees
/// itself when the level is removed.
class LevelEndMenu {
public:
    /// How a line looks.
    enum class LineStyle {
        Default,
        StarLocked,
        StarUnlocked,
        StarNew,
        Separator,
        Superscript,
        Notification,
        Title
    };
    /// The colour of a line's value.
    enum class LineColor { Default, Bad, Good };

    /// The line of the level's stars.
    class StarsLine {
    public:
        /// Fills the next star slot with the target value's score text and its state.
        virtual void add_star(int target, bool unlocked, bool is_new) = 0;

    protected:
        ~StarsLine() = default;
    };

    /// Shows the level's panel, points the leaderboard button at it and prepares the store review.
    virtual void set_level(const std::shared_ptr<LevelInfo>& level_info) = 0;
    /// Shows the score text.
    virtual void set_performance(const std::string& text) = 0;
    /// Starts a group of lines (groups are shown one at a time).
    virtual void add_group(const std::shared_ptr<eng::Texture2D>& icon) = 0;
    /// Adds a line to the last group.
    virtual void add_line(const std::string& title, const std::string& value = "",
                          const std::shared_ptr<eng::Texture2D>& icon = nullptr,
                          LineStyle style = LineStyle::Default, LineColor color = LineColor::Default) = 0;
    /// Adds a separator line to the last group.
    virtual void add_separator() = 0;
    /// Adds a summary entry beside the groups.
    virtual void add_resume(const std::string& value, const std::shared_ptr<eng::Texture2D>& icon,
                            bool comes_on = false) = 0;
    /// Adds the stars line to the last group.
    virtual StarsLine* add_stars_line() = 0;
    /// A star was newly gained: the store review is launched after the last line.
    virtual void set_star_gained() = 0;

protected:
    ~LevelEndMenu() = default;
};
