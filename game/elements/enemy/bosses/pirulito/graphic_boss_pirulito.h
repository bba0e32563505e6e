#pragma once

#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/audio/sound_emitter_3d.h"
#include "engine/coro/coro.h"
#include "engine/math/vector3.h"
#include "game/systems/qor3d.h"

namespace eng {
class AccessibilityHighContrastObject;
}  // namespace eng
class Boss_Pirulito_Lamp;
class Boss_Pirulito_Lamp_Graphic;
class Graphic_Boss_Pirulito_NandoENene;
class Graphic_Boss_Pirulito_Ornament;
class Graphic_Boss_Pirulito_Screen;
class Graphic_Column_Door_Sound;

/// The body of the lollipop boss: a base with four columns and their lamps, a tumbling top with its cap,
/// two TV screens, the ornament over the machine gun, and the cabin sprite of Nando and Nene. It turns the
/// fight's events into motion: a hit tilts the top away from the shot (sideways hits count thirty times)
/// and shakes the body, the cap springs open, the lights come on one by one, the screens explode.
class Graphic_Boss_Pirulito : public eng::Clones<Graphic_Boss_Pirulito, QOR3D> {
public:
    eng::Weak<eng::Node3D> shaker;
    eng::Weak<eng::Node3D> tumbler;
    eng::Weak<eng::Node3D> shot_origin;
    eng::Weak<Graphic_Boss_Pirulito_Ornament> ornament;
    eng::Weak<eng::Node3D> cap_base_2;
    eng::Weak<eng::Node3D> base;
    eng::Weak<Boss_Pirulito_Lamp> lamp_left;
    eng::Weak<Boss_Pirulito_Lamp> lamp_right;
    eng::Weak<Boss_Pirulito_Lamp_Graphic> lamp_back_left;
    eng::Weak<Boss_Pirulito_Lamp_Graphic> lamp_back_right;
    eng::Weak<eng::Node3D> lamp_target_left;
    eng::Weak<eng::Node3D> lamp_target_right;
    eng::Weak<Graphic_Column_Door_Sound> column_sound_left;
    eng::Weak<Graphic_Column_Door_Sound> column_sound_right;
    eng::Weak<Graphic_Boss_Pirulito_Screen> screen_left;
    eng::Weak<Graphic_Boss_Pirulito_Screen> screen_right;
    eng::Weak<eng::SoundEmitter3D> sfx_shot_left;
    eng::Weak<eng::SoundEmitter3D> sfx_shot_right;
    eng::Weak<eng::SoundEmitter3D> sfx_shot_middle;
    eng::Weak<eng::AccessibilityHighContrastObject> high_contrast_base;
    eng::Weak<Graphic_Boss_Pirulito_NandoENene> enemy_boss_nando_and_nene;

    /// The cabin sprite.
    Graphic_Boss_Pirulito_NandoENene* nando_e_nene() const { return enemy_boss_nando_and_nene.get(); }
    /// The four lamp graphics: front left, front right, back left, back right (those that exist).
    std::vector<Boss_Pirulito_Lamp_Graphic*> lamps() const;
    /// The shotgun origins: the aim positions of the column doors.
    eng::Node3D* shot_left_origin() const;
    eng::Node3D* shot_right_origin() const;
    eng::Node3D* get_middle_shot_origin() const { return shot_origin.get(); }

    /// Switches the lamps one by one in random order, 0.1 to 0.25 s apart.
    eng::Coro<> set_lights(bool on);
    /// Springs the cap open and then shows the screens; closing lowers it (only when it is open).
    void set_open(bool open);
    /// Both column doors.
    void set_open_sound(bool open);
    /// Opens the ornament.
    void set_open_sound_central(bool open);
    /// The high-contrast colour: "neutral" while vulnerable, "danger" otherwise.
    void set_vulnerable(bool vulnerable);
    /// A hit from `origin` (none: no tilt): tilt, shake, and Nando hurt on both screens.
    void feedback_get_shot(const eng::Node3D* origin);
    /// The constant shake of the death.
    void feedback_shake(bool on);
    void explode_tvs();
    /// Hides the top and the base.
    void hide_main_graphic();
    /// Hides the cap and the base; the cabin shows its last animation.
    void destroy();

    float get_tilt() const { return _run->tilt; }
    eng::Vector3 get_tilt_direction() const { return _run->tilt_direction; }
    float get_shake_force() const { return _run->shake_force + _run->constant_shake_force; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Coro<> show_screens();

    struct Run {
        float tilt = 0.0f;
        eng::Vector3 tilt_direction;
        float tilt_velocity = 0.0f;
        float shake_force = 0.0f;
        float constant_shake_force = 0.0f;
        std::shared_ptr<eng::Tween> cap_rotation;
        std::shared_ptr<eng::Tween> cap_height;
        int openings = 0;
    };
    eng::RunState<Run> _run;
};
