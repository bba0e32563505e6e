#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/physics/area_3d.h"
#include "engine/physics/character_body_3d.h"
#include "game/systems/vibration/vibration_process.h"

class Pressable;

/// The body of one finger in the world: a character body that the player moves every physics frame to
/// where its touch meets the world, and ends when the finger lifts.
///
/// It keeps a stack of the pressables whose areas it touches, one entry per `add_presseable`, and presses
/// the one it elects: the highest `pressable_priority`, the latest entry among equals. Every change of the
/// stack elects again; a change of choice ends the old press before it starts the new one. Its feeler area
/// marks its touch as having pressed the first time it meets any area.
class PlayerToken : public eng::Clones<PlayerToken, eng::CharacterBody3D> {
public:
    /// The finger body scene the player makes for each touch.
    static constexpr std::string_view SCENE_PATH = "res://elements/player/player_token";

    std::shared_ptr<VibrationProcess> vibration_profile;  ///< vibration driven by the body's motion
    bool debug_pressables = false;                        ///< log the changes of the pressable stack
    bool debug_pressables_stack = false;                  ///< with them, the call stack

    /// The pressable this finger presses, or none.
    eng::Weak<Pressable> currentPresseable;

    /// True until the finger has lifted.
    bool is_in_game() const { return !_ending; }
    /// Ends the body: every press ends first, then it takes no further part in play and frees itself.
    void end_token();

    /// Whether the finger presses a pressable that still exists.
    bool has_presseable() const { return currentPresseable.get() != nullptr; }
    /// Pushes one entry of `pressable` and elects again; the entries go when it leaves the tree.
    void add_presseable(Pressable* pressable);
    /// Takes one entry of `pressable` off the stack (nothing when it has none) and elects again.
    void remove_presseable(Pressable* pressable);
    /// The stack, oldest entry first (entries of freed pressables read null).
    std::vector<Pressable*> get_presseables() const;

    /// The feeler met an area: the touch has pressed in its life.
    void on_feeler_area_entered(eng::Area3D* area);

protected:
    // See Node::_process
    void _process(double delta) override;

private:
    struct Entry {
        eng::Weak<Pressable> pressable;
        std::uint64_t leaving = 0;  // the connection that takes the entry off when it leaves the tree
    };

    void elect();
    void drop_leaving(Pressable* pressable);
    void log_stack(const char* change, const Pressable* pressable) const;

    std::vector<Entry> _stack;
    bool _feeler_marked = false;
    bool _electing = false;
    bool _elect_again = false;
    bool _ending = false;
};
