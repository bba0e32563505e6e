#pragma once

#include <set>

#include "engine/math/rect2.h"
#include "engine/math/vector2.h"
#include "engine/ui/margin_container.h"

/// A margin container that keeps the interface clear of the screen's unsafe edges (status bar, rounded
/// corners, camera cutouts). Every frame it compares the window and the safe area with what it last saw
/// and recomputes its margins when they changed. One process-wide top-margin override (in window pixels,
/// -1 for none) stands in for the safe area of every live container, to imitate a phone's inset.
///
/// Readings are in window pixels and margins in interface pixels: every reading is converted by the
/// interface's base size over the window size, one factor per axis.
class SafeAreaMarginContainer : public eng::Clones<SafeAreaMarginContainer, eng::MarginContainer> {
public:
    int min_vertical_margin = 15;              ///< least top and bottom margin
    int min_horizontal_margin = 0;             ///< least left and right margin
    bool apply_vertical = true;                ///< off: top and bottom take `min_vertical_margin`
    bool apply_horizontal = false;             ///< off: left and right take `min_horizontal_margin`
    bool equalize_vertical_margins = true;     ///< top and bottom both take the larger
    bool equalize_horizontal_margins = false;  ///< left and right both take the larger

    /// Sets the process-wide top-margin override (-1: the real safe area) and updates every container.
    static void set_top_margin_override(int margin = -1);
    /// The platform's window position, in window pixels.
    static eng::Vector2i get_window_position();
    /// The window's drawable size, in window pixels.
    static eng::Vector2i get_window_size();
    /// The display's safe area, in window pixels.
    static eng::Rect2i get_safe_area();

    /// Recomputes the margins; unless `forced`, only when the readings changed since the last time.
    void update_margins(bool forced = false);
    /// Call after changing a field: recomputes the margins at once.
    void fields_changed() { update_margins(true); }

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_process
    void _process(double delta) override;

private:
    static std::set<SafeAreaMarginContainer*>& containers();
    static int _top_margin_override;

    eng::Vector2i _last_window_position;
    eng::Vector2i _last_window_size;
    eng::Rect2i _last_safe_area;
};
