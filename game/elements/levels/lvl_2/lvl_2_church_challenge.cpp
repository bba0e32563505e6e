/*
 * Supplies a timed challenge to a road stretch in two stages. add_church() puts the church into
 * the stretch while it is being built, and commands() later finds it there by name and returns the
 * steps that place it, open the challenge, wait and close it. The steps hold the church weakly,
 * since they run after the list is made.
 */
#include "game/elements/levels/lvl_2/lvl_2_church_challenge.h"

#include <memory>
#include <string>

#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/log.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/elements/levels/level_structure/road_stretch.h"
#include "game/elements/neutral/props/element_pampulha_church.h"
#include "game/systems/challenge/challenge_controller.h"
#include "game/systems/challenge/challenge_info.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_cmd_utils.h"
#include "game/systems/level/level_commands.h"

namespace lvl_2_church_challenge {

namespace {

// The link between add_church() and commands(): one sets this node name and the other searches for
// it.
constexpr const char* CHURCH = "Church";
constexpr const char* DESTROY_SOUND = "PLAY_LVL2_CHURCH_DESTROY";
// Out of sight until the challenge begins.
const eng::Vector3 PARKED(0.0f, 0.0f, -5000.0f);

std::shared_ptr<eng::Resource> make_info() {
    auto info = std::make_shared<ChallengeInfo>();
    info->challenge_instruction_text = std::string(INSTRUCTION);
    for (std::string_view prize :
         {Level_Cmd_Utils::HOLD_GREEN, Level_Cmd_Utils::TAP_RED, Level_Cmd_Utils::HOLD_LVLUP})
        info->scene_prizes.push_back(eng::load<eng::PackedScene>(prize));
    return info;
}

const eng::ResourceRegistration registration{INFO_PATH, make_info};

}  // namespace

// Call this on a stretch before commands() is called on it. The stretch owns the church; the
// returned pointer is only borrowed.
Element_PampulhaChurch* add_church(RoadStretch& stretch) {
    auto* church = stretch.add_child(eng::load<eng::PackedScene>(Element_PampulhaChurch::SCENE_PATH)
                                         ->instantiate_as<Element_PampulhaChurch>());
    church->set_name(CHURCH);
    church->set_position(PARKED);
    // The emitter is a child of the church, so the pointer captured below belongs to the same tree
    // as the signal that uses it.
    auto* sound = church->add_new<eng::SoundEmitter3D>("DestroySFX");
    sound->event = std::make_shared<eng::SoundEvent>(DESTROY_SOUND);
    church->destroyed.connect(sound, [sound] { sound->post_event(); });
    return church;
}

// If the controller or the church is absent, the list is empty: the caller can still append its
// own commands, and the challenge is skipped.
Level::CmdList commands(RoadStretch& stretch) {
    ChallengeController* controller = ChallengeController::instance.get();
    auto* church = stretch.get_node<Element_PampulhaChurch>(CHURCH);
    if (!controller || !church) {
        eng::push_error("[LEVEL] The church challenge needs a challenge controller and its church");
        return {};
    }
    const auto info = eng::load<ChallengeInfo>(INFO_PATH);
    eng::Weak<Element_PampulhaChurch> weak = church;
    const auto call = [&stretch](const char* name, std::function<void()> function) {
        return cmd_callable(eng::Callable<void()>::bind(&stretch, std::move(function), name));
    };
    return {
        call("place_church",
             [&stretch, weak] {
                 // The camera is read when the step runs, so the church lands AHEAD units along -z
                 // from wherever the camera has got to by then. Without a camera it stays parked.
                 const LevelCameraController* rig = stretch.cam();
                 if (Element_PampulhaChurch* placed = weak.get(); placed && rig)
                     placed->set_global_position(rig->get_pos() + eng::Vector3(0.0f, 0.0f, -AHEAD));
             }),
        controller->cmd_begin(info),
        call("start_challenge",
             [weak] {
                 if (Element_PampulhaChurch* placed = weak.get()) placed->start_challenge();
             }),
        cmd_parallel({cmd_wait_signal(church->destroyed, church, "destroyed"), cmd_wait_seconds(SECONDS)}),
        call("end_challenge",
             [weak] {
                 Element_PampulhaChurch* placed = weak.get();
                 // Must come before the closing step asks is_destroyed(): a church still standing
                 // is closed to late hits that could change the result.
                 if (placed && !placed->is_destroyed()) placed->make_invincible();
             }),
        controller->cmd_end_shortcut(eng::Callable<bool()>::bind(
                                         &stretch,
                                         [weak] {
                                             // Evaluated when the callable is invoked, not when
                                             // the list is built; a church that no longer exists
                                             // counts as not destroyed.
                                             const Element_PampulhaChurch* placed = weak.get();
                                             return placed && placed->is_destroyed();
                                         },
                                         "church_is_destroyed"),
                                     info)};
}

}  // namespace lvl_2_church_challenge
