#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/anim/tween.h"
#include "engine/core/callable.h"
#include "engine/core/run_state.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/physics/animatable_body_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/level/level.h"
#include "game/systems/screen/camera_shake_data.h"

class Boss_Trem_AdaoOnTrain;
class Boss_Trem_Face;
class Boss_Trem_Graphic;
class Health;
class SpawnArea;
class ZkEvent3DLoop;

/// The boss of the third level: a train that comes head-on at the player while the camera travels. It
/// speeds up over 20 s; the closer it gets, the more its cannon rises and glows, and at closeness 1 the
/// cannon fires and the player dies. Its three faces open in a fixed order and then in random pairs and
/// triples; when every opened face has died the train is damaged, pushed back and left open to shots for
/// 1.6 s. Meanwhile it fires rows of shots whose patterns change with its health, salvos aimed at the
/// fingers from nine cannons, bigger as it weakens, and below half health pairs of heavy shots. The whole
/// fight is `cmd_boss`, for a level to run.
///
/// Every frame it moves by its own speed (and the camera's movement with `follow_camera`), bumps on the
/// rails, and drives the graphic's animation speed, the cannon, the running sound and the constant camera
/// shake "train". While K is held it takes a plain hit of 100 a second.
///
/// Parts: "Boss Health", "DeathSpawnArea", the nine cannons (see `CANNONS`), "BossTrain" (the graphic),
/// "BossTrain/Sounds/SFX_Movement_Loop" and "BossTrain/Adao". Faces, cannons, the shot origin and Adao
/// that are missing are reported once each when the fight is built; it runs without them, and an opening
/// without faces counts as destroyed.
class Boss_Trem : public eng::Clones<Boss_Trem, eng::AnimatableBody3D> {
public:
    /// The train boss scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/bosses/trem/boss_trem";
    /// The cannons, in list order.
    static constexpr std::array<std::string_view, 9> CANNONS = {
        "Cannon Center",   "Cannon Center Left", "Cannon Center Right", "Cannon Left",     "Cannon Left mid",
        "Cannon Left far", "Cannon Right",       "Cannon Right mid",    "Cannon Right far"};
    /// The constant camera shake it drives.
    static constexpr std::string_view SHAKE_ID = "train";
    /// Seconds the speed takes to reach `speed`.
    static constexpr double SPEED_UP_SECONDS = 20.0;

    /// The faces a command opens.
    using Faces = std::vector<eng::Weak<Boss_Trem_Face>>;
    /// Draws the faces an opening really opens from the ones it was given.
    using FacesChanger = eng::Callable<Faces(Faces)>;

    // Settings
    float speed = 1.25f;                ///< cruising speed, units per second
    float cam_distance_min = 12.0f;     ///< camera distance (along z) at which closeness reaches 1
    float cam_distance_max = 30.0f;     ///< camera distance at which closeness is 0
    float face_destroy_damage = 50.0f;  ///< damage when every opened face has died
    std::shared_ptr<CameraShakeData> face_destroy_shake;  ///< the camera shake at that moment
    eng::Weak<eng::Node3D> constant_shooting_origin;      ///< centre of the rows of shots
    std::shared_ptr<eng::Curve> camera_shake_curve;       ///< closeness to shake strength factor
    float camera_shake_strength = 0.15f;                  ///< the constant shake at factor 1, per axis
    std::shared_ptr<eng::PackedScene> basic_shot;         ///< rows and salvos
    std::shared_ptr<eng::PackedScene> heavy_shot;         ///< the heavy pairs

    // Set by the level
    bool follow_camera = false;     ///< moves along with the camera rig
    float max_camera_speed = 0.0f;  ///< the camera's forward speed, for the animation speed

    /// Every face of the current opening died.
    eng::Signal<> destroyed_faces;
    /// The first two openings are over.
    eng::Signal<> intro_end;
    /// A retreat begins.
    eng::Signal<> deaccelerate;
    /// One rail bump.
    eng::Signal<> movement_tata;

    /// The whole fight, until the end of the death explosion.
    Level::CmdRef cmd_boss();
    /// The train's health takes hits only while `vuln`.
    void set_vulnerable(bool vuln);
    /// Closeness to the camera, 0..1; 0 once the health has died.
    float get_cam_percentage() const;

    /// Pushes the train back for longer the closer it is; nothing after the strike.
    eng::Coro<> retreat();
    /// Animates the smoke progress to `end` over `duration` after `delay`, replacing a running one.
    eng::Coro<> tween_smoke(float end, double duration, double delay = 0.0,
                            eng::Trans trans = eng::Trans::Linear);

    /// Restores and opens each face, and makes each death count toward `destroyed_faces`.
    void open_faces(const Faces& faces);
    /// Closes the three faces.
    void close_all_faces();
    /// Stuns the faces for `duration`.
    void stun_faces(const Faces& faces, double duration);
    /// A shuffled copy of `faces`, cut to `amount`.
    static Faces get_only_random_part(const Faces& faces, int amount);
    /// One opening: the faces (drawn by `faces_changer` each time it starts), their deaths, the damage and
    /// the 1.6 s window, the close.
    Level::CmdRef cmd_open_faces_and_close_them(Faces faces, FacesChanger faces_changer = {});

    /// A pooled shot at `where`, its +z turned along `direction`.
    void shoot(const std::shared_ptr<eng::PackedScene>& proj, const eng::Node3D* where,
               eng::Vector3 direction);
    /// `shoot` along +z.
    void shoot_front(const std::shared_ptr<eng::PackedScene>& proj, const eng::Node3D* where);
    /// `shoot` toward the nearest finger (the last lifted one included; +z without any).
    void shoot_player(const std::shared_ptr<eng::PackedScene>& proj, const eng::Node3D* where);
    /// A row of shots along x about `origin`, one for each entry above 0, at half speed.
    void shoot_line(const std::shared_ptr<eng::PackedScene>& proj, eng::Vector3 origin, float half_length,
                    const std::vector<int>& pattern);
    /// A pooled shot at the world point `where`, its +z turned along `direction`.
    void shoot_position(const std::shared_ptr<eng::PackedScene>& proj, eng::Vector3 where,
                        eng::Vector3 direction);
    /// Waits `wait`, then a row of basic shots of `pattern` from the shooting origin.
    Level::CmdRef cmd_shoot_basic_line(double wait, std::vector<int> pattern);

    /// The cannon at `index` modulo 9, or null.
    eng::Node3D* get_cannon(int index) const;
    /// The cannon at the `index`-th place (modulo 9) of the shuffled cannon order, or null.
    eng::Node3D* get_cannon_random(int index) const;
    /// Aimed shots in a salvo at health fraction `h`: 1 + round(4 (1 - h)).
    static int salvo_size(float h);
    /// One salvo at the current health.
    void salvo();
    /// The two heavy shots.
    void heavy_pair();

    // Parts and state, for the level and for tests.
    Health* get_health() const { return _run->health.get(); }
    Boss_Trem_Graphic* get_graphic() const { return _run->graphic.get(); }
    Boss_Trem_AdaoOnTrain* get_adao() const { return _run->adao.get(); }
    ZkEvent3DLoop* get_movement_loop() const { return _run->movement_loop.get(); }
    float get_curr_speed() const { return _run->curr_speed; }
    void set_curr_speed(float value) { _run->curr_speed = value; }
    float get_damage_speed() const { return _run->damage_speed; }
    bool has_won() const { return _run->won; }
    /// The faces in the order left, right, centre (missing ones left out).
    Faces get_faces() const;
    /// The speed that drives the rail bumps, the sound and the animation: own speeds plus the camera's.
    float get_total_speed() const;

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void report_missing_parts() const;
    void start_fight();
    void strike();
    void kill_player();
    eng::Coro<> end_fight();
    void on_face_died(const eng::Weak<Boss_Trem_Face>& face);
    void damage_train(float amount, bool recover_tap_ammo, bool pierces);
    void bump(float distance);
    void drive_presentation(float closeness);
    Level::CmdRef cmd_phase(float below, double wait, std::vector<std::vector<int>> rows,
                            std::vector<double> pauses_after = {});
    void post(std::string_view sound) const;

    struct Run {
        float curr_speed = 0.0f;
        float damage_speed = 0.0f;
        float bump_counter = 0.0f;
        bool bump_up = false;
        float rest_height = 0.0f;
        bool won = false;
        std::vector<int> cannon_order;
        int salvo_index = 0;
        Faces opened;
        std::shared_ptr<eng::Tween> speed_tween;
        std::shared_ptr<eng::Tween> retreat_tween;
        std::shared_ptr<eng::Tween> smoke_tween;
        bool speed_span_reported = false;
        bool curve_reported = false;
        eng::Weak<Health> health;
        eng::Weak<Boss_Trem_Graphic> graphic;
        eng::Weak<ZkEvent3DLoop> movement_loop;
        eng::Weak<Boss_Trem_AdaoOnTrain> adao;
        eng::Weak<SpawnArea> death_area;
        std::array<eng::Weak<eng::Node3D>, 9> cannons;
    };
    eng::RunState<Run> _run;
};
