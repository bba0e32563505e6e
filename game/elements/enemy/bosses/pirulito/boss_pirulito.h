#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coro/coro.h"
#include "engine/math/vector3.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level.h"
#include "game/systems/qor3d.h"

class AI_Cannon;
class Boss_Pirulito_Lamp;
class Boss_Pirulito_Nando_Sidekick;
class ChildLine3D;
class Element_ZurShield;
class Graphic_Boss_Pirulito;
class TextFlowBubbleSpeaker;
class TextFlowPlayerBubbles;

/// The lollipop boss at the end of the first story level, with Nando and Nene in its cabin and Zur's
/// shield in front of it. `cmd_boss` builds the whole fight as one command tree for a level to run: an
/// intro wave of pizzas; phase 1, where every attack pattern comes with a pizza wave and the boss opens
/// for 3 s once the wave is gone, later with the front lamps' lasers; phase 2 below `amount_life_phase_2`,
/// where Nando jumps out, the shield stays off and a bullet curtain whose speed follows the fingers fills
/// the screen while the lamps burn as long as a finger is down; and the death, the explosion and the wreck.
///
/// The attacks (shotguns, machine guns, lamp lasers, the curtain) are in boss_pirulito_attacks.cpp. While
/// K is held the boss deals itself 50 damage every second frame.
class Boss_Pirulito : public eng::Clones<Boss_Pirulito, QOR3D> {
public:
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/bosses/pirulito/enemy_boss_pirulito";
    /// The object group of the current wave's pizzas.
    static constexpr std::string_view CROWD = "crowd";
    /// The tag of the curtain's shots.
    static constexpr std::string_view CURTAIN_TAG = "boss";
    static constexpr std::string_view SPEAKER_ID = "pirulito_nando";
    static constexpr float KEY_DAMAGE = 50.0f;

    enum class Phase { Phase_Intro, Phase_1, Phase_2, Phase_Losing };
    /// A wave's pizzas, rows from the one nearest the boss; 1 marks a pizza.
    using Matrix = std::vector<std::vector<int>>;
    static const Matrix M0;
    static const Matrix M1;
    static const Matrix M2;
    /// The curtain's row patterns; one is drawn uniformly among these ten.
    static const std::vector<std::vector<int>> CURTAIN_PATTERNS;

    float amount_life_phase_2 = 36.0f;
    float cannon_baby_middle_percentage = 0.15f;
    eng::Weak<AI_Cannon> cannon_middle_surprise;
    eng::Vector3 posteShotDirectionRight{0.0f, 0.0f, 1.0f};
    std::vector<eng::Weak<ChildLine3D>> copter_lines;
    eng::Weak<TextFlowPlayerBubbles> _flow_player;
    eng::Weak<Element_ZurShield> shield;
    eng::Weak<Graphic_Boss_Pirulito> graphic;
    eng::Weak<eng::Node3D> destroyed;
    eng::Weak<Health> health;
    eng::Weak<eng::Node3D> global_shot_origin;
    eng::Weak<eng::Node3D> nando_destination;
    eng::Weak<eng::VisibleOnScreenNotifier3D> explosion_region;
    eng::Weak<eng::Node3D> lights_parent;
    std::shared_ptr<eng::PackedScene> pizza_scene;
    std::shared_ptr<eng::PackedScene> nando_scene;
    std::shared_ptr<eng::PackedScene> copter_scene;
    std::shared_ptr<eng::PackedScene> shot_scene;
    std::shared_ptr<eng::PackedScene> global_shot_scene;

    // ---------------------------------------------------------------- the fight

    Level::CmdRef cmd_boss(Level* level);
    void set_vulnerable(bool vulnerable);
    bool is_vulnerable() const { return _run->open; }
    Level::CmdRef cmd_make_pizzas_and_wait(Level* level, const Matrix& pizza_l, const Matrix& pizza_r,
                                           float distance, Level::CmdRef cmd_while);
    Level::CmdRef cmd_vulnerable(Level* level, double seconds = 3.0, bool make_invulnerable_again = false);
    Level::CmdRef cmd_copters(Level* level, int repeats = 0);
    Level::CmdRef cmd_phase_1_shooting_phases(Level* level, bool shuffle, int less_amount, int repeats = -1);
    void start_talk(const std::string& id, bool loop, bool voice_nene = false);
    Level::CmdRef cmd_talk(const std::string& id, bool voice_nene = false);
    void _on_health_hit(const Health::DamagePtr& damage, Health* health);
    void _on_health_dead(Health* health);

    Phase get_phase() const { return _run->phase; }
    void set_phase(Phase phase);
    /// The second phase's start: the screens blow, the cap opens and the lamps fly out.
    void start_phase_2();
    /// Clears the road's enemies and throws Nando out of the cabin to his place.
    void release_nando();
    Boss_Pirulito_Nando_Sidekick* get_nando() const;
    Boss_Pirulito_Lamp* lamp_left() const;
    Boss_Pirulito_Lamp* lamp_right() const;
    /// The pattern order of the endless part of phase 1, as fixed when the tree was built ("ABCD").
    const std::string& get_shuffled_order() const { return _run->order; }
    /// The phase-1 pattern running now ('A' to 'D'), 0 before the first and from phase 2 on.
    char get_pattern() const { return _run->pattern; }
    /// How many phase-1 patterns have begun.
    int get_patterns_begun() const { return _run->patterns_begun; }

    // ---------------------------------------------------------------- attacks

    using EachShot = std::function<void(eng::Node3D*)>;
    eng::Node3D* shoot(const std::shared_ptr<eng::PackedScene>& scene, eng::Node3D* origin,
                       eng::Vector3 direction, eng::Vector3 offset, const EachShot& each = {});
    eng::Node3D* shoot_angle(eng::Node3D* origin, float angle, eng::Vector3 direction = {0, 0, 1},
                             const EachShot& each = {});
    void shoot_multiple_angles(eng::Node3D* origin, const std::vector<float>& angles,
                               eng::Vector3 direction = {0, 0, 1}, const EachShot& each = {});
    Level::CmdRef cmd_shotgun(Level* level, eng::Node3D* origin, eng::Node3D* sound,
                              std::vector<float> angles, eng::Vector3 direction = {0, 0, 1});
    Level::CmdRef cmd_shotgun_in_player_direction(Level* level, eng::Node3D* origin, eng::Node3D* sound,
                                                  std::vector<float> angles);
    Level::CmdRef cmd_machine_gun(Level* level, int shots, float time_between_shots, float angle_opening,
                                  int shots_in_line, int hole_interval, int hole_length);
    Level::CmdRef cmd_laser(Level* level, Boss_Pirulito_Lamp* lamp, bool negative_flight);
    Level::CmdRef cmd_laser_constant(Boss_Pirulito_Lamp* lamp, std::function<eng::Vector3(double)> aim);
    Level::CmdRef cmd_stop_laser_constant(Boss_Pirulito_Lamp* lamp);
    Level::CmdRef _cmd_shoot_constant(Level* level, float when_percentage_begins = 0.5f);
    eng::Node3D* _pick_shot_line(const std::vector<int>& pattern, bool inverted, bool forward,
                                 int rows_to_keep, float row_spacing,
                                 std::vector<eng::Weak<eng::Node3D>>& rows);
    eng::Node3D* _spawn_shot_line(const std::vector<int>& pattern, bool inverted, eng::Vector3 offset);
    static bool _has_touches_in_place();
    /// The curtain's rows now, oldest first (for the display and the tests).
    std::vector<eng::Node3D*> get_curtain_rows() const;

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    float health_fraction() const;
    void post(std::string_view node) const;
    void show_life_and_open_cap();
    void place_wave(Level* level, const Matrix& matrix, float first_column);
    void die();
    void wreck();
    eng::Coro<> explode();
    eng::Coro<> free_later();
    void on_bubble_started();
    void on_bubble_finished();
    Level::CmdRef pattern(Level* level, char name);
    Level::CmdRef pattern_attack(Level* level, char name);
    Level::CmdRef step(std::function<void(Boss_Pirulito&)> action, std::string name);

    struct Run {
        Phase phase = Phase::Phase_Intro;
        bool open = false;
        bool key_fired = false;
        int bubbles_finished = 0;
        char pattern = 0;
        int patterns_begun = 0;
        std::string order;
        eng::Weak<Level> level;
        eng::Weak<Boss_Pirulito_Nando_Sidekick> nando;
        std::shared_ptr<TextFlowBubbleSpeaker> speaker;
        std::vector<eng::Weak<eng::Node3D>> curtain_rows;
    };
    eng::RunState<Run> _run;
};
