/*
 * Builds a small scene for trying out a sound by hand: a sound bank and an emitter are added as
 * children and stored in the root's fields, through which _ready() and _process() reach them.
 */
#include "game/ephemeral/sound_test.h"

#include <memory>

#include "engine/audio/sound_bank_node.h"
#include "engine/audio/sound_emitter_3d.h"
#include "engine/audio/sound_event.h"
#include "engine/input/input.h"
#include "engine/scene/scene_registration.h"
#include "game/tests/test_scene_light.h"

namespace {

const eng::Color BACKGROUND(0.22f, 0.24f, 0.3f);

std::unique_ptr<eng::Node> build_scene() {
    auto scene = std::make_unique<SoundTest>();
    scene->set_name("SoundTest");
    add_camera_and_sun(*scene, eng::Vector3(0.0f, 2.0f, 6.0f), eng::Vector3::ZERO, BACKGROUND);
    auto* emitter = scene->add_new<eng::SoundEmitter3D>("Event");
    emitter->event = std::make_shared<eng::SoundEvent>("PLAY_UI_BUTTON_PRESSED");
    auto* bank = scene->add_new<eng::SoundBankNode>("Bank");
    bank->bank = "SFX_UI";
    // Both methods skip their work while these fields are empty, so they are set before the scene
    // is returned.
    scene->event = emitter;
    scene->bank = bank;
    return scene;
}

}  // namespace

void SoundTest::_ready() {
    if (eng::SoundBankNode* node = bank.get()) {
        node->queue_free();
        node->load_bank();
    }
}

void SoundTest::_process(double /*delta*/) {
    // True only in the frame of the press, so holding the key posts the event once.
    if (!eng::Input::is_action_just_pressed("ui_accept")) return;
    if (eng::SoundEmitter3D* emitter = event.get()) emitter->post_event();
}

namespace {
const eng::SceneRegistration registration{SoundTest::SCENE_PATH, build_scene};
}  // namespace
