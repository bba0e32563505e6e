#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callable.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_copter.h"

class ChildLine3D;
class Graphic_RobotoCopter;
namespace eng {
class CharacterBody3D;
class Tween;
class VisibleOnScreenNotifier3D;
}  // namespace eng

/// The copter roboto: it flies along a path at a constant speed, tilting into its motion, hurting what it
/// bumps into and lifting its model when something comes near, and vanishes past the end of its path. It
/// is removed after `time_outside_screen` seconds off screen in all, counted from its creation.
///
/// Files of copters are made by `make_copters_quick`, by level code through `set_line`, and by the line
/// spawner; quick files are one score group each, paid once when every copter of the file was shot down.
class AI_Roboto_Copter : public eng::Clones<AI_Roboto_Copter, eng::Node3D>, public LevelCopter {
public:
    /// The copter of the road.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/copter/enemy_roboto_copter";
    /// How far past the last leg a quick path runs.
    static constexpr float QUICK_PATH_RUN_OUT = 100.0f;

    float velocityLine = 0.0f;                   ///< speed along the path, units per second
    eng::Weak<ChildLine3D> line;                 ///< a line followed live, or none
    std::shared_ptr<eng::PackedScene> vfxOnDie;  ///< effect when it is killed
    double time_outside_screen = 2.0;            ///< seconds off screen after which it goes

    /// Quick files made during the run.
    static inline int copter_groups = 0;

    /// A command that, when it runs, asks `where_vec3` for the start and makes a quick file there.
    static Level::CmdRef cmd_make_copters_quick(Level* lvl,
                                                std::vector<std::shared_ptr<eng::PackedScene>> copter_scenes,
                                                std::vector<int> copters,
                                                eng::Callable<eng::Vector3()> where_vec3, eng::Vector3 dir,
                                                std::vector<float> distances, std::string group = "",
                                                float offset = 2.0f);
    /// A file of copters on a path of straight legs from `pos` along `dir`: entry i of `copters` is an index
    /// into `copter_scenes` (clamped; negative leaves a gap), each `offset` further back along the path, all
    /// in one new score group "copters_direct_" + the run's counter. One error and nothing made without
    /// scenes or an objects controller.
    static void make_copters_quick(Level* lvl,
                                   const std::vector<std::shared_ptr<eng::PackedScene>>& copter_scenes,
                                   const std::vector<int>& copters, eng::Vector3 pos, eng::Vector3 dir,
                                   const std::vector<float>& distances, const std::string& group = "",
                                   float offset = 2.0f);
    /// The points of a quick path: the start, then |d| along the heading for each distance d, turning a
    /// quarter turn counter-clockwise seen from above for a positive d (from +x toward -z), clockwise for a
    /// negative one, and finally 100 units on.
    static std::vector<eng::Vector3> make_line_value(const std::vector<float>& distances,
                                                     eng::Vector3 initial_pos,
                                                     eng::Vector3 initial_dir_normalized);

    /// Follows the point list from now on, from `offset` along it.
    void set_line_values(std::vector<eng::Vector3> line_value, float offset = 0.0f);
    // See LevelCopter::set_line
    void set_line(ChildLine3D* followed, bool as_value = true, float offset = 0.0f) override;
    /// Frees it without effect.
    void vanish() { queue_free(); }
    /// Its effect, then `vanish`.
    void explode();

    /// Distance travelled along the path.
    float get_line_pos() const { return linePos; }
    /// The copied path.
    const std::vector<eng::Vector3>& get_line_value() const { return lineValue; }
    /// Bodies and areas near it now.
    int get_amount_bodies_evade() const { return amount_bodies_evade; }
    /// The moving body.
    eng::CharacterBody3D* get_body() const { return _body.get(); }

    /// Handlers its scene wires.
    void on_evade_entered(eng::Node3D* other);
    void on_evade_exited(eng::Node3D* other);

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    void fly(double delta);
    void evade(bool near);

    eng::Weak<eng::CharacterBody3D> _body;
    eng::Weak<eng::VisibleOnScreenNotifier3D> _screen;
    eng::Weak<Graphic_RobotoCopter> _graphic;
    float linePos = 0.0f;
    std::vector<eng::Vector3> lineValue;
    eng::Vector3 offsetPosition;
    eng::Vector3 tiltNow{0.0f, -1.0f, 0.0f};
    double left_screen_count = 0.0;
    int amount_bodies_evade = 0;
    bool evaded = false;
    std::shared_ptr<eng::Tween> _evade_tween;
};
