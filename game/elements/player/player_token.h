#pragma once

#include <memory>
#include <string_view>

#include "engine/physics/character_body_3d.h"
#include "game/systems/vibration/vibration_process.h"

/// The body of one finger in the world: a character body that the player moves every physics frame to
/// where its touch meets the world, and ends when the finger lifts.
class PlayerToken : public eng::Clones<PlayerToken, eng::CharacterBody3D> {
public:
    /// The finger body scene the player makes for each touch.
    static constexpr std::string_view SCENE_PATH = "res://elements/player/player_token";

    std::shared_ptr<VibrationProcess> vibration_profile;  ///< vibration driven by the body's motion

    /// True until the finger has lifted.
    bool is_in_game() const { return !_ending; }
    /// Ends the body: it takes no further part in play and frees itself.
    void end_token();

protected:
    // See Node::_process
    void _process(double delta) override;

private:
    bool _ending = false;
};
