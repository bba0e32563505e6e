/*
 * Puts a ring of crowd characters, a priest and a player on a square, then hands the priest to a
 * column of buttons and the crowd to key K. build() assembles the nodes; on entering the tree the
 * scene becomes the current level and registers its talk texts, and _ready starts the priest's
 * basic talk and adds the buttons. Texts and speakers are matched only by string, so the ids in
 * TEXTS, CROWD and the talk scripts have to agree. Leaving the tree takes the texts back, which
 * lets the same scene enter again.
 */
#include "game/tests/crowd_priest_scene.h"

#include <array>
#include <utility>

#include "engine/core/str.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/text/translation_server.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/npc/npc.h"
#include "game/elements/npc/npc_looks.h"
#include "game/elements/player/player.h"
#include "game/modules/ui_factory/ui_factory.h"
#include "game/systems/health/health.h"
#include "game/tests/test_scene_level.h"
#include "game/tests/test_scene_light.h"
#include "game/tests/test_scene_rig.h"
#include "game/tests/test_scene_services.h"

namespace {

const eng::Color BACKGROUND(0.18f, 0.16f, 0.2f);
const eng::Color SQUARE(0.42f, 0.4f, 0.36f);
const eng::Vector3 EYE(0.0f, 13.0f, 11.0f);
constexpr float SQUARE_SIZE = 14.0f;
constexpr float BUTTONS_WIDTH = 220.0f;
const eng::Vector3 PRIEST_AT(0.0f, 0.0f, -4.5f);
constexpr float CROWD_RADIUS = 3.2f;
const eng::Vector3 CROWD_CENTRE(0.0f, 0.0f, 0.8f);

// The crowd: its kinds in a ring, the first two with the ids the priest's main talk hands lines to.
struct Member {
    NPC::Kind kind;
    std::string_view look;
    // Empty for a member that no line of the main talk is given to.
    const char* speaker_id;
};
// The order here is the order around the ring and also the order in which kill_one() takes them,
// since add_crowd() adds them as children one by one.
constexpr std::array<Member, 8> CROWD{{
    {NPC::Kind::Believer, NPCLooks::BELIEVERS[0], "crowd_1"},
    {NPC::Kind::BelieverFanatic, NPCLooks::FANATICS[0], "crowd_2"},
    {NPC::Kind::Follower, NPCLooks::FOLLOWERS[0], ""},
    {NPC::Kind::Believer, NPCLooks::BELIEVERS[1], ""},
    {NPC::Kind::Follower, NPCLooks::FOLLOWERS[1], ""},
    {NPC::Kind::BelieverFanatic, NPCLooks::FANATICS[1], ""},
    {NPC::Kind::Believer, NPCLooks::BELIEVERS[2], ""},
    {NPC::Kind::Follower, NPCLooks::FOLLOWERS[2], ""},
}};

// Each key is a message id and each value a talk script. In the main talk S=crowd_1 and S=crowd_2
// must equal the speaker ids in CROWD.
constexpr std::pair<std::string_view, std::string_view> TEXTS[] = {
    {CrowdPriestScene::BASIC_TALK,
     "RNG=b->1>Welcome to the square, my children.->1>Come closer. Do not be shy."},
    {CrowdPriestScene::MAIN_TALK,
     "S=priest>>Listen, my children!>>The fingers are coming.>>S=crowd_1>>Amen!>>S=crowd_2>>Praise the "
     "fingers!>>S=priest>>Go in peace."},
};

void add_square(eng::Node3D& root) {
    auto ground = std::make_shared<eng::PlaneMesh>();
    ground->set_size(eng::Vector2(SQUARE_SIZE, SQUARE_SIZE));
    root.add_new<eng::MeshInstance3D>("Square", ground)
        ->set_material_override(std::make_shared<eng::StandardMaterial3D>(SQUARE));
}

void add_crowd(eng::Node3D& root) {
    for (std::size_t i = 0; i < CROWD.size(); ++i) {
        const Member& member = CROWD[i];
        auto npc = eng::load<eng::PackedScene>(NPC::SCENE_PATH)->instantiate_as<NPC>();
        npc->set_name(eng::str("Crowd", i + 1));
        // All fields are set before add_child, because std::move leaves npc empty afterwards.
        npc->graphic_mode = NPC::GraphicMode::Custom;
        npc->custom_kind = member.kind;
        npc->custom_spriteframes = eng::load<eng::SpriteFrames>(member.look);
        npc->global_speaker_id = member.speaker_id;
        // Eight members stand 45 degrees apart. Member 0 has angle 0 and lands at (0, 0, 4.0),
        // nearest the camera; member 2 at 90 degrees lands at (3.2, 0, 0.8); member 4 lands at z =
        // -2.4, still 2.1 in front of the priest at z = -4.5.
        const float angle = float(i) * 6.2831853f / float(CROWD.size());
        npc->set_position(CROWD_CENTRE + eng::Vector3(std::sin(angle), 0.0f, std::cos(angle)) * CROWD_RADIUS);
        root.add_child(std::move(npc));
    }
}

}  // namespace

std::unique_ptr<eng::Node> CrowdPriestScene::build() {
    auto root = std::make_unique<CrowdPriestScene>();
    root->set_name("CrowdPriest");
    add_background_and_sun(*root, BACKGROUND);
    add_camera_rig(*root, EYE);
    add_square(*root);
    add_crowd(*root);
    auto priest = eng::load<eng::PackedScene>(HUBNpc::SCENE_PATH)->instantiate_as<HUBNpc>();
    priest->set_position(PRIEST_AT);
    // The tree owns the priest and the scene keeps only a weak reference, so each user calls get()
    // and checks for null.
    root->priest = root->add_child(std::move(priest));
    root->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate());
    return root;
}

eng::Node3D* CrowdPriestScene::get_topmost_node() {
    return test_scenes::elements_node(*this, _elements);
}

void CrowdPriestScene::_enter_tree() {
    test_scenes::start_accessibility(*get_tree());
    current.set(this, this);
    // Guards against registering the same texts twice. It comes after the two calls above, so
    // those run on every entry.
    if (_texts) return;
    _texts = std::make_shared<eng::Translation>("en");
    for (const auto& [key, text] : TEXTS) _texts->add_message(std::string(key), std::string(text));
    eng::TranslationServer::add_translation(_texts);
}

void CrowdPriestScene::_exit_tree() {
    if (_texts) eng::TranslationServer::remove_translation(_texts);
    // The reset matters for a second visit: with _texts still set, _enter_tree would return early
    // and the talks would have no messages behind their ids.
    _texts = nullptr;
    TextFlowPlayer::CLEAR_GLOBAL_SPEAKERS();
}

void CrowdPriestScene::_ready() {
    if (HUBNpc* npc = priest.get()) npc->set_basic_talk(std::string(BASIC_TALK));
    add_buttons();
}

void CrowdPriestScene::add_buttons() {
    auto* column = add_new<eng::CanvasLayer>()->add_new<eng::VBoxContainer>("Buttons");
    column->set_position(eng::Vector2(16, 16));
    column->set_custom_minimum_size(eng::Vector2(BUTTONS_WIDTH, 0));
    // Turns an action on the priest into a button callback. The action is a plain function
    // pointer, so the lambdas passed in cannot capture anything. The priest is looked up at the
    // press and not when the button is made, so a press after it has gone does nothing.
    const auto on_priest = [this](const char* name, void (*act)(HUBNpc&)) {
        return eng::Callable<void()>::bind(
            this,
            [this, act] {
                if (HUBNpc* npc = priest.get()) act(*npc);
            },
            name);
    };
    column->add_child(UIFactory::get_button("Main talk", on_priest("main_talk", [](HUBNpc& npc) {
                                                // do_main_talk() gives a coroutine; starting it
                                                // without waiting lets the button handler return at
                                                // once while the talk plays on.
                                                eng::start(npc.do_main_talk(std::string(MAIN_TALK)));
                                            })));
    column->add_child(UIFactory::get_button(
        "Disable talk", on_priest("disable_talk", [](HUBNpc& npc) { npc.disable_talk(); })));
    column->add_child(UIFactory::get_button(
        "Enable talk", on_priest("enable_talk", [](HUBNpc& npc) { npc.enable_talk(); })));
    column->add_child(
        UIFactory::get_button("Fanatic", on_priest("set_fanatic", [](HUBNpc& npc) { npc.set_fanatic(); })));
}

// Goes through the direct children in the order they were added, so the first press takes Crowd1.
void CrowdPriestScene::kill_one() {
    for (eng::Node* child : get_children()) {
        auto* npc = dynamic_cast<NPC*>(child);
        // Characters already dead or about to be freed are passed over, so the next press moves on
        // to the next one and does not hit the same one again.
        if (!npc || npc->get_state() == NPC::NPCState::DEAD || npc->is_queued_for_deletion()) continue;
        // A character with no Health at this path is skipped too, and the search goes on.
        if (auto* health = dynamic_cast<Health*>(npc->get_node_or_null("HitArea/Health"))) {
            health->kill();
            return;
        }
    }
}

void CrowdPriestScene::_unhandled_input(const eng::InputEvent& event) {
    const auto* key = event.as<eng::InputEventKey>();
    // Key repeats are ignored, so holding K kills one character and not a row of them.
    if (key && key->pressed && !key->echo && key->keycode == eng::Key::K) kill_one();
}

namespace {

// Constructed during static initialisation, so the path is tied to build() without a call from
// elsewhere. The list names the three packed scenes that build() instantiates.
const eng::SceneRegistration registration{CrowdPriestScene::SCENE_PATH,
                                          CrowdPriestScene::build,
                                          {NPC::SCENE_PATH, HUBNpc::SCENE_PATH, Player::SCENE_PATH}};

}  // namespace
