/*
 * Shows three kinds of dialogue side by side: a bubble flow over three boxes, a quick dialogue
 * over two of them, and a phone chat. build() creates the players and names their speakers, and
 * the scripts in TEXTS refer to those names, so the two must change together. _enter_tree
 * registers the scripts before _ready starts the flow, fills and opens the chat and schedules
 * play_level() for the next frame. The Level base is called first on entering and last on leaving,
 * so this scene's own work happens inside the base's.
 */
#include "game/tests/dialogue_scene.h"

#include <string>

#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/render/box_mesh.h"
#include "engine/render/camera_3d.h"
#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/text/translation_server.h"
#include "engine/ui/canvas_layer.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/tests/test_scene_light.h"

namespace {

// The boxes stand in the upper part of the upright screen, the phone takes the lower part.
const eng::Vector3 EYE(-2.0f, 1.0f, 9.0f);
// Aiming at y = -2.5, well below the boxes at y = 0.5, is what moves them into the upper part of
// the picture. The x equals that of the eye and of the middle box, which keeps the row centred.
const eng::Vector3 LOOK_AT(-2.0f, -2.5f, 0.0f);
// A fraction of the screen height: on a screen 1000 high the chat begins at 420 and takes the
// remaining 580.
constexpr float CHAT_TOP = 0.42f;
const eng::Color BACKGROUND(0.12f, 0.12f, 0.18f);
const eng::Vector3 BUBBLE_OFFSET(0.0f, 0.8f, 0.0f);
constexpr int CHAT_LAYER = 10;

// The boxes' flow uses every command: speakers, durations, waits, a roll and its continuation.
constexpr const char* BOXES_FLOW = "dial_test_boxes";
constexpr const char* QUICK_FLOW = "dial_test_quick";
// The names after S= are keys: Ana, Bia and Caio are the node names of the boxes, while zur and
// nando are the contact ids given to the chat. The zap_char_ keys carry the same ids in their
// middle, so renaming a contact means changing them as well.
const std::pair<const char*, const char*> TEXTS[] = {
    {BOXES_FLOW,
     "S=Ana>>D=1.5>>Hello, I am [b]Ana[/b].>>S=Bia>>D=1,2>>RNG=greet->1>Hi there!->1>Hey, you!>>T=0.5>>"
     "S=Caio>>CONTINUE=greet->1>[wave]Hi again![/wave]->1>[shake]Hey again![/shake]>>D=#>>"
     "We say our lines one after another, each in a bubble over the one who speaks.>>T=1,2"},
    {QUICK_FLOW, "S=Ana>>D=1.2>>Shall we?>>S=Bia>>Let's go!"},
    {"zap_test_history", "S=zur>>This message was read on an earlier visit.>>S=nando>>So it shows at once."},
    {"zap_test_live",
     "S=system>>Today>>S=zur>>Two lines before the first delay>>are counted as unread.>>D=1>>S=nando>>"
     "zap_img_church|Look at the church!>>And a follow-up line that is long enough to fill the whole width "
     "of the chat."},
    {"zap_test_later", "S=zur>>Not yet."},
    {"zap_char_zur_name", "Zur"},
    {"zap_char_zur_text", "Keeps the group going."},
    {"zap_char_nando_name", "Nando"},
    {"zap_char_nando_text", "Sends pictures."},
};

std::shared_ptr<eng::Texture2D> portrait(eng::Color color) {
    auto image = eng::Image::create(32, 32);
    image->fill_rect(eng::Rect2i(0, 0, 32, 32), color);
    // A 16 by 16 square starting at 8 leaves an even border of 8 on each side of the 32 by 32
    // picture.
    image->fill_rect(eng::Rect2i(8, 8, 16, 16), KV7Colors::BUTTON_ICON);
    return eng::ImageTexture::create_from_image(image);
}

std::shared_ptr<TextFlowZapSpeaker> contact(const char* id, eng::Color color) {
    auto made = std::make_shared<TextFlowZapSpeaker>();
    made->id = id;
    made->color = color;
    made->icon_1 = portrait(color);
    // Both icons share one texture, so drawing into one would change the other.
    made->icon_2 = made->icon_1;
    return made;
}

std::shared_ptr<LevelInfo> test_level(const char* id, const char* message, bool unlocked) {
    auto level = std::make_shared<LevelInfo>();
    level->lvl_id = id;
    level->dial_zap = message;
    level->always_unlocked = unlocked;
    return level;
}

// The parent owns the box; the returned pointer is only for wiring it up during build().
eng::Node3D* add_box(eng::Node* parent, const char* name, eng::Vector3 position, eng::Color color) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(eng::Vector3(1, 1, 1));
    auto* box = parent->add_new<eng::MeshInstance3D>(name, mesh);
    box->set_material_override(std::make_shared<eng::StandardMaterial3D>(color));
    box->set_position(position);
    return box;
}

}  // namespace

std::unique_ptr<eng::Node> DialogueScene::build() {
    auto scene = std::make_unique<DialogueScene>();
    scene->set_name("DialogueScene");
    add_background_and_sun(*scene, BACKGROUND);
    scene->add_new<eng::Camera3D>("Camera")->look_at_from_position(EYE, LOOK_AT);
    eng::Node3D* ana = add_box(scene.get(), "Ana", eng::Vector3(-4, 0.5f, 0), KV7Colors::SKY_BLUE);
    eng::Node3D* bia = add_box(scene.get(), "Bia", eng::Vector3(-2, 0.5f, -1), KV7Colors::PINK_BRIGHT);
    eng::Node3D* caio = add_box(scene.get(), "Caio", eng::Vector3(0, 0.5f, 0), KV7Colors::GREENISH_BLUE);

    auto* boxes = scene->add_new<TextFlowPlayerBubbles>("BoxesTalk");
    const std::pair<eng::Node3D*, SpeakerVoice> voices[] = {
        {ana, SpeakerVoice::Believer}, {bia, SpeakerVoice::Follower}, {caio, SpeakerVoice::Zur}};
    for (const auto& [node, voice] : voices) {
        auto speaker = std::make_shared<TextFlowBubbleSpeaker>(node, BUBBLE_OFFSET, voice);
        // The node's name becomes the speaker key, which is how S=Ana in the flow finds its box.
        boxes->set_speaker(speaker.get(), node->get_name());
    }
    scene->boxes_player = boxes;

    auto quick = std::make_unique<QuickDialogue>();
    quick->set_name("QuickDialogue");
    quick->dialogue_id = QUICK_FLOW;
    // Nothing in this scene starts this dialogue except key Q, through cmd_dialogue().
    quick->needs_call = true;
    quick->voice = SpeakerVoice::Nando;
    // The same two boxes that QUICK_FLOW names, in the order in which they speak.
    quick->speakers_followee = {ana, bia};
    scene->quick = scene->add_child(std::move(quick));

    auto* layer = scene->add_new<eng::CanvasLayer>("ChatLayer", CHAT_LAYER);
    auto chat =
        eng::load<eng::PackedScene>(TextFlowPlayerZap::SCENE_PATH)->instantiate_as<TextFlowPlayerZap>();
    chat->zappers = {contact("zur", KV7Colors::MAGENTA), contact("nando", KV7Colors::BLUE)};
    auto* area = layer->add_new<eng::Control>("ChatArea");
    // The area spans the screen's width, so it must not take the mouse events itself.
    area->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    area->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    // Has to come after the preset, which sets all four anchors and would put the top back to 0.
    area->set_anchor(eng::Control::SIDE_TOP, CHAT_TOP);
    scene->chat = area->add_child(std::move(chat));
    return scene;
}

void DialogueScene::_enter_tree() {
    Level::_enter_tree();
    // Keeps a repeated entry from registering a second copy; _exit_tree clears _texts so that a
    // real re-entry registers again.
    if (_texts) return;
    _texts = std::make_shared<eng::Translation>("en");
    for (const auto& [key, text] : TEXTS) _texts->add_message(key, text);
    eng::TranslationServer::add_translation(_texts);
}

void DialogueScene::_exit_tree() {
    if (_texts) eng::TranslationServer::remove_translation(_texts);
    _texts = nullptr;
    Level::_exit_tree();
}

void DialogueScene::_ready() {
    Level::_ready();
    if (TextFlowPlayerBubbles* boxes = boxes_player.get()) boxes->start_flow(BOXES_FLOW, true);
    if (TextFlowPlayerZap* phone = chat.get()) {
        // The live level goes in twice, in the list and as the current one, so it is made once and
        // both refer to the same object. Only the history level is marked always unlocked.
        auto current = test_level("test_live", "zap_test_live", false);
        phone->zap_set_levels({test_level("test_history", "zap_test_history", true), current,
                               test_level("test_later", "zap_test_later", false)},
                              current);
    }
    eng::start(open_chat());
    eng::start(play_next_frame());
}

// Waits one frame so that _ready has returned before the level starts to play.
eng::Coro<> DialogueScene::play_next_frame() {
    co_await eng::next_frame();
    play_level();
}

eng::Coro<> DialogueScene::open_chat() {
    TextFlowPlayerZap* phone = chat.get();
    // zap_show() is awaited below, so _chat_open stays true for as long as that call lasts.
    // Pressing Z in that time ends here and does not start a second show; once the call has
    // finished, Z opens the chat again.
    if (!phone || _chat_open) co_return;
    _chat_open = true;
    co_await phone->zap_show();
    _chat_open = false;
}

void DialogueScene::_unhandled_input(const eng::InputEvent& event) {
    const auto* key = event.as<eng::InputEventKey>();
    if (!key || !key->pressed || key->echo) return;
    if (key->keycode == eng::Key::Q) {
        // Goes through the level's cmd() and not eng::start, so the dialogue runs as a level
        // command.
        if (QuickDialogue* dialogue = quick.get()) cmd(dialogue->cmd_dialogue());
    } else if (key->keycode == eng::Key::Z) {
        eng::start(open_chat());
    }
}

const eng::SceneRegistration registration{DialogueScene::SCENE_PATH, DialogueScene::build};
