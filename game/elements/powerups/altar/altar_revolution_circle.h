#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/math/math_funcs.h"
#include "engine/math/vector2.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/qor3d.h"
#include "game/systems/utils/children_in_circle.h"

class AltarTweenable;

/// A carousel of offers: carried altars, each holding a button, set on a circle or an arc ("Circle", a
/// `ChildrenInCircle`) that turns. Level scenes place it and connect to `altar_destroyed`.
class Altar_Revolution_Circle : public eng::Clones<Altar_Revolution_Circle, QOR3D> {
public:
    std::string id;                                                ///< given to every altar it makes
    float circle_radius = 0.0f;                                    ///< world units
    float circle_arc_min = 0.0f;                                   ///< the arc's start, degrees
    float circle_arc_max = 360.0f;                                 ///< the arc's end, degrees
    eng::Vector2 circle_multiplier{1, 1};                          ///< stretch of the circle's x and z
    int circle_amount = 0;                                         ///< number of altars
    float circle_offset = 0.0f;                                    ///< angle kept on the circle, radians
    bool spawn_on_ready = true;                                    ///< make all altars at once when ready
    float velocity_angle = 0.0f;                                   ///< turning speed, degrees per second
    std::shared_ptr<eng::PackedScene> normal_button_scene;         ///< fills the altars
    std::vector<std::shared_ptr<eng::PackedScene>> extra_buttons;  ///< always included
    bool debug = false;                                            ///< log each addition

    /// The buttons for the altars: the extras, padded with the normal button up to `circle_amount` (extras
    /// beyond it all stay), in random order.
    std::vector<std::shared_ptr<eng::PackedScene>> get_button_list() const;
    /// Makes an altar carrying `button` (none: an empty altar) at the arc's start.
    void add_altar(std::unique_ptr<eng::Node> button);
    /// Makes an altar for each button, equally spaced over [arc_min, arc_max) in radians.
    void add_altars(std::vector<std::unique_ptr<eng::Node>> buttons, float arc_min = 0.0f,
                    float arc_max = eng::TAU);
    /// Adds the altars one at a time, each when the circle has turned by one spacing; with no turning
    /// speed, all at once, equally spaced, with a warning.
    eng::Coro<> start_spawning();
    /// The circle that holds the altars.
    ChildrenInCircle* get_circle() const { return _circle.get(); }

    /// An altar made by the circle was destroyed.
    eng::Signal<> altar_destroyed;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    std::unique_ptr<AltarTweenable> make_altar(std::unique_ptr<eng::Node> button);
    void log_added(const std::string& what) const;
    float arc_min_radians() const { return eng::deg_to_rad(circle_arc_min); }
    float arc_max_radians() const { return eng::deg_to_rad(circle_arc_max); }

    eng::Weak<ChildrenInCircle> _circle;
};
