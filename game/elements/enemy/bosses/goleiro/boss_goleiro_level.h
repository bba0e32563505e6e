#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coro/coro.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/level/level.h"

namespace eng {
class SoundEmitter3D;
}
class Boss_Goleiro;
class Boss_Goleiro_Ball;
class LevelStagePiece;

/// The goalkeeper's sub-level: once told to play it lays its arena on the road, moves the camera to the
/// arena's first measure, lets Ju speak, reveals her at the second measure and runs the match as one
/// command tree. The ball is kicked off and every goal ends a play; after a player's goal Ju stays
/// `Vulnerable` for 5 s, and each of Ju's goals sends the next of six enemy groups in, or a hand attack
/// while that group is still on the field. From 90 % health down hand attacks also come on their own,
/// ever sooner. A camera offset follows the ball and, after a player's goal, Ju. One second after
/// Ju's death the measures are freed and the sub-level ends.
///
/// Building the fight seeds the shared random generator with the player's equipment, so the same
/// equipment plays the same match; when the level leaves the tree the generator is seeded afresh. The
/// S key skips the camera's approach. A part the level lacks is reported, and the step that needs it is
/// left out.
class Boss_Goleiro_Level : public eng::Clones<Boss_Goleiro_Level, Level> {
public:
    /// Who scored last.
    enum class FieldSide { BOSS, ALLY };
    /// One enemy of a group: its scene and its stage grid cell.
    struct GroupEntry {
        std::string_view scene;
        float x;
        float z;
    };
    /// An enemy group: its object group and its enemies.
    struct EnemyGroup {
        std::string name;
        std::vector<GroupEntry> entries;
    };

    eng::Weak<Boss_Goleiro> boss;
    std::shared_ptr<eng::StandardMaterial3D> boss_occlusion_material;  ///< hides Ju until the reveal
    eng::Weak<LevelStagePiece> piece;                                  ///< the arena, two measures at least
    eng::Weak<eng::Node3D> campo;                                      ///< the field
    eng::Weak<Boss_Goleiro_Ball> ball;
    eng::Vector2 camera_border{6.0f, 5.0f};          ///< largest camera offset along x and z
    eng::Vector2 camera_border_offset{0.0f, -1.0f};  ///< shift along x and z before the border
    eng::Vector2 camera_speed{3.0f, 2.65f};          ///< follow rates along x and z
    eng::Weak<eng::SoundEmitter3D> sfx_reveal;
    /// The field's centre for the camera, "Ball Origin" of the scene.
    eng::Weak<eng::Node3D> ball_origin;

    eng::Vector3 ball_camera_offset{0.0f, 0.0f, 20.0f};
    FieldSide last_win = FieldSide::ALLY;
    int _vulnerable_index = 0;
    int current_hand_attack = 0;
    int index_now = 0;
    /// The hand attacks in the order of the cycle, once the level plays.
    std::vector<std::string> hand_attack_names;
    /// The enemy groups, shuffled when the fight is built.
    std::vector<EnemyGroup> possible_enemies;

    /// The groups in their written order.
    static std::vector<EnemyGroup> enemy_groups();

    Level::CmdRef boss_cmd();
    Level::CmdRef cmd_launch_ball();
    /// Ends when the ball is active, or after `time` followed by `if_waited_cmd`.
    Level::CmdRef cmd_wait_ball_or_time(double time, Level::CmdRef if_waited_cmd = nullptr);
    Level::CmdRef cmd_call_enemy();
    Level::CmdRef cmd_boss_shoot_hand();
    Level::CmdRef cmd_boss_shoot();
    /// The camera offset this frame.
    eng::Vector3 cam_boss_position_process(double delta);

    /// Calls the next hand attack of the cycle.
    void boss_shoot_hand();
    /// Whether the group under the advanced pointer has no members.
    bool advance_group_pointer();
    /// Makes the group under the pointer.
    void create_group();
    const std::vector<eng::Weak<eng::Node3D>>& get_camera_targets() const { return _camera_targets; }
    eng::Vector3 get_camera_offset() const { return _curr_dist; }

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    struct HandAttack {
        std::string name;
        eng::Coro<> (*run)(Boss_Goleiro&);
    };

    eng::Coro<> queue_when_ready();
    bool report_missing_parts() const;
    void start_level();
    Level::CmdRef cmd_intro();
    void approach();
    void skip_approach();
    void reveal();
    void open_fight();
    void show_death();
    void player_goal();
    void boss_goal();
    void end_play();
    eng::Coro<> back_to_normal(int goal);
    eng::Coro<> fall_in(eng::Weak<eng::Node3D> enemy);
    void remove_target(const eng::Node3D* target);
    float health_fraction() const;
    eng::Vector3 measure_position(int offset) const;

    std::vector<HandAttack> _hand_cycle;
    std::vector<eng::Weak<eng::Node3D>> _camera_targets;
    eng::Vector3 _curr_dist;
    bool _seeded = false;
};
