#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/audio_sonvex/zk_event_3d_loop.h"
#include "game/systems/qor3d.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

class Pressable;

/// A standing pedestal that holds one object, mostly a hold button: it opens and closes with its on/off
/// switch and enables its object only while open. Shops build their rows of goods from it and challenge
/// panels their prizes. Linked altars close together: when one finishes or is destroyed, every altar linked
/// to it, and so on along the links, finishes once.
class GenericAltar : public eng::Clones<GenericAltar, QOR3D> {
public:
    /// The standing altar scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/powerups/altar/generic_altar";

    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _anim_onoff;          ///< open and closed
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _anim_pressed_onoff;  ///< the pressed look (optional)
    eng::Weak<ZkEvent3DLoop> _sfx_loop_open;                             ///< loops while open (optional)
    eng::Weak<eng::Node3D> _obj_pivot;                                   ///< where the object goes
    std::shared_ptr<eng::PackedScene> _vfx_destroy;                      ///< spawned when destroyed

    /// Puts `obj` (taken from its parent) on the altar, closed at once and disabled.
    void add_obj(eng::Node* obj);
    /// The same for an object not in any tree yet.
    void add_obj(std::unique_ptr<eng::Node> obj);
    /// Opens the altar and enables its object.
    void start_altar();
    /// Once: closes the altar, disables its object and finishes the linked altars.
    void finish_altar();
    /// Once (and not after `finish_altar`): effect, object disabled, linked altars finished, altar freed.
    void destroy_altar();
    /// Links two altars both ways.
    void connect_altar(GenericAltar* other);

    /// The object on the altar, if it still exists.
    eng::Node* get_obj() const { return _obj.get(); }
    bool is_finished() const { return _finished; }

    /// The object's hold completed (the altar is destroyed right after).
    eng::Signal<> obj_hold_finished;

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Node3D* pivot();
    void take_obj(eng::Node* obj);
    Pressable* obj_pressable() const;
    void set_obj_disabled(bool disabled) const;
    void set_pressed_look(bool on) const;
    void on_obj_hold_finished();

    eng::Weak<eng::Node> _obj;
    bool _finished = false;
    std::vector<eng::Weak<GenericAltar>> _linked;
};
