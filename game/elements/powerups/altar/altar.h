#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/physics/character_body_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/elements/npc/graphic_npc.h"
#include "game/elements/powerups/altar/graphic_altar.h"
#include "game/systems/level/level_altar.h"
#include "game/systems/pressable/pressable.h"
#include "game/systems/qor3d.h"

/// An altar carried by a walking character: its body ("Body") moves, its graphic ("Altar_Graphic") follows
/// the body every physics frame, opens its doors and shows the carried object, and the character
/// ("Body/NPC_Graphic_Regular") walks under it. A finger pressing the carried object presses the altar; a
/// carried hold button whose hold completes destroys the altar.
class Altar : public eng::Clones<Altar, QOR3D>, public virtual LevelAltar {
public:
    std::string id;                                 ///< set by whoever makes the altar
    std::shared_ptr<eng::PackedScene> vfx_explode;  ///< spawned at the body when destroyed
    eng::Weak<eng::Node> carried;                   ///< the carried object
    eng::Weak<Pressable> carried_pressable;         ///< the pressable found in it
    bool entered_screen = false;                    ///< has been on screen

    /// The carried pressable's pressed state (false without one).
    bool is_pressed() const;
    /// Carries `node` once the altar is ready: the old object is freed and `node` leaves its parent for the
    /// graphic's place, at its origin. None leaves the altar empty.
    void carry(eng::Node* node) override;
    /// Effect at the body, `destroyed`, and the altar frees itself.
    void destroy();
    /// Opens the doors after `delay` seconds (at once for 0 or less), announcing it with `opened`.
    void open(double delay);
    /// Closes the doors after `delay` seconds.
    void close(double delay);
    /// Whether the doors are open.
    bool is_open() const;

    eng::CharacterBody3D* get_body() const { return _body.get(); }
    Graphic_Altar* get_graphic() const { return _graphic.get(); }
    Graphic_NPC* get_npc() const { return _npc.get(); }

    eng::Signal<> pressed;        ///< the carried object was pressed
    eng::Signal<> released;       ///< the carried object was released
    eng::Signal<> holdable_done;  ///< the carried hold button completed its hold
    eng::Signal<> destroyed;      ///< the altar is going
    eng::Signal<> opened;         ///< `open` opened the doors

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;
    /// A finger pressed the carried object: the graphic is set pressed, then `pressed`.
    virtual void on_carried_pressed(const Player::Touch& touch);
    /// The finger let go: the graphic is set unpressed, then `released`.
    virtual void on_carried_released(const Player::Touch& touch);

private:
    eng::Coro<> carry_when_ready(eng::Weak<eng::Node> node);
    eng::Coro<> open_after(double delay, bool open);
    void on_carried_hold_finished();

    eng::Weak<eng::CharacterBody3D> _body;
    eng::Weak<Graphic_Altar> _graphic;
    eng::Weak<Graphic_NPC> _npc;
};
