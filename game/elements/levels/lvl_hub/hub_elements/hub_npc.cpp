/*
 * Keeps one speaker shared by two bubble players and decides which of them talks. Callers change a
 * stored wish (the main talk key, the basic talk key or the disabled flag), and
 * `go_to_desired_state` turns the wishes into running flows. A press cuts the main flow but leaves
 * the main talk key in place, so that `back_to_main_talk` can say its line and then start the talk
 * again. The scene is built at the end, with the node names that `_connect_scene` looks up.
 */
#include "game/elements/levels/lvl_hub/hub_elements/hub_npc.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/coro/await_signal.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/cylinder_shape_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/npc/npc_looks.h"

namespace {}  // namespace

TextFlowBubbleSpeaker* HUBNpc::get_speaker() {
    if (_speaker) return _speaker.get();
    _speaker =
        std::make_shared<TextFlowBubbleSpeaker>(_flow_offset.get(), eng::Vector3(), SpeakerVoice::Priest);
    // A held finger keeps "press_idle" on the sprite: the pressing line has bubbles too, and
    // without this check they would switch it to "talk" and back to "idle".
    _speaker->bubble_started.connect(this, [this] {
        if (!is_pressed()) play("talk");
    });
    _speaker->bubble_finished.connect(this, [this] {
        if (!is_pressed()) play("idle");
    });
    return _speaker.get();
}

void HUBNpc::_ready() {
    Pressable::_ready();
    if (is_queued_for_deletion()) return;
    // Both players get the same speaker, so a line from the extra player hangs at the same place
    // and has the same voice as a main talk.
    for (TextFlowPlayerBubbles* player : {_main_flow_player.get(), _extra_flow_player.get()})
        if (player) player->set_speaker(get_speaker());
    play("idle");
}

void HUBNpc::set_fanatic() {
    if (eng::AnimatedSprite3D* sprite = _sprites_animation.get(); sprite && _fanatic_frames)
        sprite->set_sprite_frames(_fanatic_frames);
    // Going through `get_speaker` makes the speaker if there is none yet, so the change of voice
    // also holds when this runs first.
    get_speaker()->set_voice(SpeakerVoice::FanaticPriest);
}

void HUBNpc::play(std::string_view animation) {
    if (eng::AnimatedSprite3D* sprite = _sprites_animation.get()) sprite->play(animation);
}

// ------------------------------------------------------------------ talks

eng::Coro<> HUBNpc::do_main_talk(std::string dialogue) {
    if (dialogue.empty()) {
        eng::push_warning("Main Talking nothing!");
        co_return;
    }
    TextFlowPlayerBubbles* main = _main_flow_player.get();
    TextFlowPlayerBubbles* extra = _extra_flow_player.get();
    if (!main || !extra) co_return;
    if (get_is_main_talking()) main->kill_flow();
    // The key is stored before the check for disabled talk, because `go_to_desired_state` reads it
    // once `enable_talk` is called.
    _main_talk = dialogue;
    if (_disabled) co_return;
    extra->kill_flow();
    main->start_flow(_main_talk);
    // A talk without text is said at once: no flow would ever finish it.
    if (main->is_playing()) co_await main->flow_finished;
    // The key is cleared first: while it is set, `go_to_desired_state` would start the same main
    // talk again instead of the basic talk.
    _main_talk.clear();
    go_to_desired_state();
}

void HUBNpc::set_basic_talk(std::string dialogue) {
    // Stored even when something holds it back; `go_to_desired_state` starts it later.
    _basic_talk = std::move(dialogue);
    TextFlowPlayerBubbles* main = _main_flow_player.get();
    if (!main || get_is_main_talking() || is_pressed() || _backing || _disabled) return;
    if (_basic_talk.empty())
        main->kill_flow();
    else
        main->start_flow(_basic_talk, true);
}

void HUBNpc::disable_talk() {
    _disabled = true;
    for (TextFlowPlayerBubbles* player : {_main_flow_player.get(), _extra_flow_player.get()})
        if (player) player->kill_flow();
}

void HUBNpc::enable_talk() {
    _disabled = false;
    go_to_desired_state();
}

void HUBNpc::go_to_desired_state() {
    TextFlowPlayerBubbles* main = _main_flow_player.get();
    TextFlowPlayerBubbles* extra = _extra_flow_player.get();
    if (!main || !extra) return;
    // A line that a flow handed to another speaker goes on with that speaker.
    extra->set_current_speaker(main->get_current_speaker_id());
    // The order of the branches is their priority: with a finger down and a main talk stored, the
    // pressing line runs and the talk waits.
    if (_disabled) {
        main->kill_flow();
        extra->kill_flow();
    } else if (is_pressed()) {
        start_pressing_lines();
    } else if (_backing) {
        extra->start_flow(std::string(DIALOGUE_BACK_TO_MAIN));
    } else if (get_is_main_talking()) {
        main->start_flow(_main_talk);
    } else if (!_basic_talk.empty()) {
        main->start_flow(_basic_talk, true);
    }
}

void HUBNpc::start_pressing_lines() {
    TextFlowPlayerBubbles* main = _main_flow_player.get();
    TextFlowPlayerBubbles* extra = _extra_flow_player.get();
    if (!main || !extra) return;
    main->kill_flow();
    extra->set_current_speaker(main->get_current_speaker_id());
    // The choice depends on the stored key, not on a running flow, since the main player was
    // silenced just above. The key stays set for the release to use.
    extra->start_flow(
        std::string(get_is_main_talking() ? DIALOGUE_PRESSING_IS_MAIN : DIALOGUE_PRESSING_NOT_MAIN), true);
}

eng::Coro<> HUBNpc::back_to_main_talk() {
    if (_disabled || _backing) co_return;
    if (!get_is_main_talking()) {
        eng::push_error("Why getting back to main talk, if it wasn't main talking?");
        co_return;
    }
    TextFlowPlayerBubbles* main = _main_flow_player.get();
    TextFlowPlayerBubbles* extra = _extra_flow_player.get();
    if (!main || !extra) co_return;
    // Set before the line starts, so that a new press or a new basic talk leaves the line alone
    // and a second call returns at once.
    _backing = true;
    main->kill_flow();
    extra->set_current_speaker(main->get_current_speaker_id());
    extra->start_flow(std::string(DIALOGUE_BACK_TO_MAIN));
    co_await extra->flow_finished;
    // Reset before the next step, which would otherwise pick the way back again. If a finger is
    // down by then, the pressing line starts; if not, the main talk does, unless talk was disabled
    // meanwhile.
    _backing = false;
    go_to_desired_state();
}

// ------------------------------------------------------------------ fingers

bool HUBNpc::speaking_through_another() const {
    const TextFlowPlayerBubbles* main = _main_flow_player.get();
    return main && main->get_current_speaker() != _speaker.get();
}

void HUBNpc::_start_pressing(const Player::Touch&) {
    if (is_queued_for_deletion()) return;
    // The sprite reacts even when the checks below leave the spoken lines as they are.
    play("press_idle");
    if (_backing || _disabled || speaking_through_another()) return;
    start_pressing_lines();
}

void HUBNpc::_end_pressing(const Player::Touch&) {
    if (is_queued_for_deletion()) return;
    play("idle");
    if (eng::Node3D* graphic = _graphic.get()) NPCLooks::squash_released(*graphic);
    if (speaking_through_another()) return;
    // Without a main talk the pressing line loops on beside the basic talk until the extra player is next
    // restarted or silenced.
    if (get_is_main_talking())
        eng::start(back_to_main_talk());
    else
        go_to_desired_state();
}

// ------------------------------------------------------------------ scene

namespace {

constexpr float HEIGHT = 2.2f;         // how tall the priest stands, in world units
constexpr float BUBBLE_HEIGHT = 2.5f;  // where its bubbles hang, above its feet
constexpr float AREA_RADIUS = 0.6f;

const RobeLook PRIEST_LOOK{KV7Colors::GREY_DARK, KV7Colors::GREENISH_BLUE, KV7Colors::MAGENTA_VERY_BRIGHT,
                           true};
const RobeLook FANATIC_PRIEST_LOOK{KV7Colors::RED_DARK, KV7Colors::RED_LIGHT, KV7Colors::MAGENTA_VERY_BRIGHT,
                                   true};

const eng::ResourceRegistration frames_registration{HUBNpc::FRAMES_PATH,
                                                    [] { return make_robed_frames(PRIEST_LOOK); }};
const eng::ResourceRegistration fanatic_frames_registration{
    HUBNpc::FANATIC_FRAMES_PATH, [] { return make_robed_frames(FANATIC_PRIEST_LOOK); }};

std::unique_ptr<eng::Node> build_priest() {
    auto priest = std::make_unique<HUBNpc>();
    priest->set_name("HUBNpc");
    auto* graphic = priest->add_new<eng::Node3D>("Graphic");
    auto* sprite = graphic->add_new<eng::AnimatedSprite3D>("Sprites");
    const std::shared_ptr<eng::SpriteFrames> frames = eng::load<eng::SpriteFrames>(HUBNpc::FRAMES_PATH);
    sprite->set_sprite_frames(frames);
    sprite->set_billboard_mode(eng::Material::BillboardMode::FixedY);
    // Half of 2.2 puts the sprite's node at 1.1, the middle of the figure; the press area is
    // placed at the same height.
    sprite->set_position(eng::Vector3(0, HEIGHT / 2, 0));
    // World units per pixel: a frame 220 pixels high gives 2.2 / 220 = 0.01, so the figure is 2.2
    // units tall whatever the size of its texture.
    if (auto texture = frames ? frames->get_frame_texture("idle", 0) : nullptr)
        sprite->set_pixel_size(HEIGHT / float(texture->get_height()));
    priest->_fanatic_frames = eng::load<eng::SpriteFrames>(HUBNpc::FANATIC_FRAMES_PATH);
    priest->add_new<eng::Node3D>("FlowOffset")->set_position(eng::Vector3(0, BUBBLE_HEIGHT, 0));
    priest->add_new<TextFlowPlayerBubbles>("MainFlowPlayer");
    priest->add_new<TextFlowPlayerBubbles>("ExtraFlowPlayer");
    auto* area = priest->add_new<eng::Area3D>("PressArea");
    area->set_position(eng::Vector3(0, HEIGHT / 2, 0));
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::CylinderShape3D>(AREA_RADIUS, HEIGHT));
    return priest;
}

const eng::SceneRegistration registration{
    HUBNpc::SCENE_PATH, build_priest, {HUBNpc::FRAMES_PATH, HUBNpc::FANATIC_FRAMES_PATH}};

}  // namespace

// The parts a scene did not set are found by their names in the priest's scene.
void HUBNpc::_connect_scene() {
    // A part that is already set is kept. A missing node, or one of another type, leaves the part
    // null, which is why the methods above test their players and the sprite before use.
    const auto find = [this]<class T>(eng::Weak<T>& part, const char* path) {
        if (!part.get()) part = dynamic_cast<T*>(get_node_or_null(path));
    };
    find(_flow_offset, "FlowOffset");
    find(_main_flow_player, "MainFlowPlayer");
    find(_extra_flow_player, "ExtraFlowPlayer");
    find(_graphic, "Graphic");
    find(_sprites_animation, "Graphic/Sprites");
    find(pressable_area, "PressArea");
}
