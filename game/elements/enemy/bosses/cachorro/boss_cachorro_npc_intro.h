#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/coro/coro.h"
#include "engine/render/animated_sprite_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "game/systems/level/level.h"
#include "game/systems/qor3d.h"

class Boss_Cachorro;
class QuickDialogue;
class StageMeasure;

/// The little dog that leads into the dog fight: it talks, barks, runs off the screen, lands on the plate
/// beside the hole and jumps into it. A finger that presses it cuts its talk short and makes it run
/// faster; shots that come near make it dodge.
class Boss_Cachorro_Intro : public eng::Clones<Boss_Cachorro_Intro, QOR3D> {
public:
    /// The intro dog's scene.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/enemy/bosses/cachorro/boss_cachorro_npc_intro";
    /// Its sprite frames, drawn in code.
    static constexpr std::string_view FRAMES_PATH = "res://elements/enemy/bosses/cachorro/intro_dog_frames";

    /// Its sprite, "Sprite".
    eng::Weak<eng::AnimatedSprite3D> img;
    /// Units per second of its run.
    float velocity = 12.0f;

    /// The intro, run by the level before the fight.
    Level::CmdRef cmd(Level* lvl, StageMeasure* measure_boss, eng::Node3D* position_boss_intro_hole,
                      eng::Node3D* position_hole, Boss_Cachorro* boss);
    /// Connected to its pressable: slides the sprite aside while pressed.
    void set_pressed(bool pressed);
    /// Dodges `node` with a parry, then goes back to what it played.
    void avoid(eng::Node* node);

    bool was_pressed() const { return pressed_once; }
    /// Whether its run has ended or been stopped.
    bool is_run_over() const;

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;

private:
    QuickDialogue* dialogue(const char* name) const;
    eng::VisibleOnScreenNotifier3D* notifier() const;
    void play(std::string_view animation);
    eng::Coro<> play_loops(std::string animation, int loops);
    eng::Coro<> parry(int call, std::string back_to);
    void start_run(eng::Node3D* toward);
    void stop_run();
    void land_on_plate(Boss_Cachorro* boss, eng::Node3D* at);
    eng::Coro<> bark();
    eng::Coro<> jump_into_hole();

    eng::Weak<eng::Node3D> _hole;
    bool pressed_once = false;
    bool _left_screen = false;
    std::shared_ptr<eng::Tween> _run;
    std::shared_ptr<eng::Tween> _press;
    int _avoids = 0;
};
