/*
 * Draws Zur's sprites in code, builds her scene from them and runs the state machine that decides
 * which of her two sprites plays what. A state change, a parry or a bubble looks the state up in
 * the table that _ready fills, then goes through play_animation, which shows one sprite and hides
 * the other. Both sprites report an end to on_animation_finished, which settles a pump or parry,
 * goes back to the state's own animation and emits state_finished. Before _ready the table is
 * empty, so a touch or state change finds no state and has no effect.
 */
#include "game/elements/enemy/bosses/estatua/enemy_statue_ivo_zur_sidekick.h"

#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/math/rect2.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/render/sprite_frames.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/modules/text_flow/text_flow_bubble_speaker.h"
#include "game/modules/text_flow/text_flow_player_bubbles.h"
#include "game/systems/level/level_commands.h"

namespace {

constexpr std::string_view FRAMES_0 = "res://elements/enemy/bosses/estatua/zur_sprite_frames_0";
constexpr std::string_view FRAMES_1 = "res://elements/enemy/bosses/estatua/zur_sprite_frames_1";

// The sprites, in pixels and world units; the feet stand on the sprite's origin.
constexpr int WIDTH = 32;
constexpr int HEIGHT = 40;
// World units per pixel: the 40 rows make her 1.2 units tall, so the default bubble at 1.6 clears
// her head.
constexpr float PIXEL_SIZE = 0.03f;
// Where her bubbles show, above her sprites.
const eng::Vector3 BUBBLE_DEFAULT(0.0f, 1.6f, 0.0f);
const eng::Vector3 BUBBLE_APPEAR1(0.0f, 1.3f, 0.0f);
const eng::Vector3 BUBBLE_HIDDEN(0.0f, 0.9f, 0.0f);
// The box a finger must enter to make her parry: from her head down through the ground below her, and
// reaching back to where the camera sees her against the ground, since fingers move on the ground.
const eng::Vector3 PARRY_BOX(1.0f, 6.0f, 1.6f);
const eng::Vector3 PARRY_BOX_AT(0.0f, -1.0f, -0.8f);

// One pose: how far she shows (0 hidden under the statue's rim, 1 standing), her arms (0 down, 1 up), an
// open mouth, and the suit's colour.
struct Pose {
    float shown = 1.0f;
    float arms = 0.0f;
    bool mouth = false;
    eng::Color suit = KV7Colors::MAGENTA;
};

// Paints one pose as filled rectangles, later ones over earlier ones, so the eyes and mouth must
// come after the skin. The parts share one downward shift, which makes her slide under the rim as
// a whole figure.
std::shared_ptr<eng::Texture2D> draw_zur(const Pose& pose) {
    auto image = eng::Image::create(WIDTH, HEIGHT);
    const eng::Color skin = KV7Colors::MAGENTA_VERY_BRIGHT;
    const eng::Color hair = KV7Colors::GREY_DARK;
    // Rows count from the top; a hidden Zur sinks below the bottom row.
    const int sink = int((1.0f - pose.shown) * 30.0f);
    // Clips a part at the image's lower edge. With a shift of 30 the suit would start at row 46,
    // so bottom is not above top and nothing is drawn.
    const auto rect = [&](int x, int y, int w, int h, eng::Color c) {
        const int top = y + sink;
        const int bottom = std::min(top + h, HEIGHT);
        if (bottom > top) image->fill_rect(eng::Rect2i(x, top, w, bottom - top), c);
    };
    rect(10, 2, 12, 4, hair);
    rect(10, 6, 12, 10, skin);
    rect(12, 9, 2, 2, hair);
    rect(18, 9, 2, 2, hair);
    if (pose.mouth) rect(14, 12, 4, 2, KV7Colors::RED_LIGHT);
    rect(9, 16, 14, 14, pose.suit);
    // Raised arms start higher up: arms 0 gives row 16, 0.5 gives row 10 and 1 gives row 4.
    const int arm_top = 16 - int(pose.arms * 12.0f);
    rect(5, arm_top, 3, 12, skin);
    rect(24, arm_top, 3, 12, skin);
    rect(10, 30, 4, 10, hair);
    rect(18, 30, 4, 10, hair);
    return eng::ImageTexture::create_from_image(image);
}

struct Anim {
    const char* name;
    std::vector<Pose> poses;
    double fps;
    bool loop;
};

// Draws a new texture for each pose. The length follows from poses and rate: three poses at 2
// frames per second last 1.5 s. The loop flag also affects control flow, because a looping
// animation has no end that could lead to state_finished.
std::shared_ptr<eng::Resource> make_frames(const std::vector<Anim>& anims) {
    auto frames = std::make_shared<eng::SpriteFrames>();
    frames->remove_animation("default");
    for (const Anim& anim : anims) {
        frames->add_animation(anim.name);
        frames->set_animation_speed(anim.name, anim.fps);
        frames->set_animation_loop(anim.name, anim.loop);
        for (const Pose& pose : anim.poses) frames->add_frame(anim.name, draw_zur(pose));
    }
    return frames;
}

// Sprite 0: on the statue. "hidden" 1.5 s, "appear1" 1.5 s, "appear2" 1 s, "pump" 0.6 s and the parries
// 0.5 s play once; the rest loop.
std::shared_ptr<eng::Resource> frames_0() {
    const eng::Color worried = KV7Colors::RED_LIGHT;
    return make_frames({
        {"hidden", {{0.0f}, {0.15f}, {0.0f}}, 2.0, false},
        {"appear1", {{0.2f}, {0.5f}, {0.5f, 0.0f, true}}, 2.0, false},
        {"appear2", {{0.7f}, {1.0f, 1.0f, true}}, 2.0, false},
        {"pump", {{1.0f, 1.0f}, {0.8f, 0.0f}, {1.0f, 1.0f}}, 5.0, false},
        {"speech", {{1.0f}, {1.0f, 0.2f}}, 2.0, true},
        {"speech_talk", {{1.0f, 0.2f, true}, {1.0f, 0.3f}}, 6.0, true},
        {"exit", {{0.6f}, {0.2f}}, 4.0, true},
        {"parry1", {{1.0f, 1.0f, false, worried}, {1.0f, 0.6f}}, 4.0, false},
        {"parry2", {{0.9f, 0.8f, true, worried}, {1.0f, 0.4f}}, 4.0, false},
        {"parry3", {{1.0f, 0.5f, true, worried}, {0.95f, 1.0f}}, 4.0, false},
    });
}

// Sprite 1: on her cable above the statue. "rise" 1 s, "pose" 1 s, "shock" 1 s and "return_cable" 1.5 s
// play once; the rest loop.
std::shared_ptr<eng::Resource> frames_1() {
    const eng::Color cable = KV7Colors::BLUE;
    const eng::Color worried = KV7Colors::RED_LIGHT;
    return make_frames({
        {"speech", {{1.0f, 0.8f, true, cable}, {1.0f, 0.9f, false, cable}}, 4.0, true},
        {"rise", {{1.0f, 1.0f, false, cable}, {1.0f, 0.7f, false, cable}}, 2.0, false},
        {"pose", {{1.0f, 1.0f, true, cable}, {1.0f, 0.5f, true, cable}}, 2.0, false},
        {"laugh", {{1.0f, 0.6f, true, cable}, {1.0f, 0.8f, true, cable}}, 6.0, true},
        {"shock", {{1.0f, 1.0f, true, worried}, {1.0f, 0.9f, true, worried}}, 2.0, false},
        {"return_cable",
         {{1.0f, 0.2f, false, cable}, {1.0f, 0.6f, false, cable}, {1.0f, 1.0f, false, cable}},
         2.0,
         false},
        {"laugh_but_worried", {{1.0f, 0.6f, true, worried}, {1.0f, 0.8f, true, cable}}, 6.0, true},
    });
}

// With centring off, the offset of minus 16 pixels puts the middle of her feet on the node's
// origin, so both sprites stand on the same spot when they swap.
eng::AnimatedSprite3D* add_sprite(eng::Node3D& zur, const char* name, std::string_view frames) {
    auto* sprite = zur.add_new<eng::AnimatedSprite3D>(name);
    sprite->set_sprite_frames(eng::load<eng::SpriteFrames>(frames));
    sprite->set_pixel_size(PIXEL_SIZE);
    sprite->set_centered(false);
    sprite->set_offset(eng::Vector2(-float(WIDTH) / 2.0f, 0.0f));
    sprite->set_billboard_mode(eng::Material::BillboardMode::FixedY);
    return sprite;
}

eng::Node3D* add_marker(eng::Node3D& zur, const char* name, eng::Vector3 at) {
    auto* marker = zur.add_new<eng::Node3D>(name);
    marker->set_position(at);
    return marker;
}

// The scene tree owns the parts; the references stored here are weak and may become empty.
// ParryArea is not stored but looked up by name in _connect_scene, so both spellings must agree.
std::unique_ptr<eng::Node> build_scene() {
    auto zur = std::make_unique<Enemy_Statue_Ivo_Zur_Sidekick>();
    zur->set_name("Enemy_StatueIvo_ZurSidekick");
    zur->sprite0 = add_sprite(*zur, "Sprite0", FRAMES_0);
    zur->sprite1 = add_sprite(*zur, "Sprite1", FRAMES_1);
    zur->flow_player = zur->add_new<TextFlowPlayerBubbles>("TextFlowPlayerBubbles");
    zur->bubble_position_default = add_marker(*zur, "BubblePositionDefault", BUBBLE_DEFAULT);
    zur->bubble_position_appear1 = add_marker(*zur, "BubblePositionAppear1", BUBBLE_APPEAR1);
    zur->bubble_position_hidden = add_marker(*zur, "BubblePositionHidden", BUBBLE_HIDDEN);
    auto* area = zur->add_new<eng::Area3D>("ParryArea");
    area->set_monitorable(false);
    area->set_position(PARRY_BOX_AT);
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(PARRY_BOX));
    return zur;
}

const eng::ResourceRegistration frames_0_registration{FRAMES_0, frames_0};
const eng::ResourceRegistration frames_1_registration{FRAMES_1, frames_1};
const eng::SceneRegistration registration{Enemy_Statue_Ivo_Zur_Sidekick::SCENE_PATH, build_scene};

// Needs a non-empty list, which the callers check first. The upper bound is size minus one, so
// three names give an index from 0 to 2. The result refers into the list and lives as long as it
// does.
const std::string& pick(const std::vector<std::string>& names) {
    return names[std::size_t(eng::randi_range(0, int(names.size()) - 1))];
}

}  // namespace

// Members not listed here start with their defaults, which is why the flags, the state table and
// the speaker are not carried over. A new reference to a scene part has to be added to this list,
// or copies will hold an empty one.
Enemy_Statue_Ivo_Zur_Sidekick::Enemy_Statue_Ivo_Zur_Sidekick(const Enemy_Statue_Ivo_Zur_Sidekick& other)
    : Clones(other),
      sprite0(other.sprite0),
      sprite1(other.sprite1),
      flow_player(other.flow_player),
      bubble_position_default(other.bubble_position_default),
      bubble_position_appear1(other.bubble_position_appear1),
      bubble_position_hidden(other.bubble_position_hidden) {}

void Enemy_Statue_Ivo_Zur_Sidekick::_connect_scene() {
    if (auto* area = dynamic_cast<eng::Area3D*>(get_node_or_null("ParryArea"))) {
        area->body_entered.connect(this, &Enemy_Statue_Ivo_Zur_Sidekick::on_touched);
        area->area_entered.connect(this, &Enemy_Statue_Ivo_Zur_Sidekick::on_touched);
    }
}

// The order matters: the state table and the speaker must exist before the first state change,
// which uses both.
void Enemy_Statue_Ivo_Zur_Sidekick::_ready() {
    const std::vector<std::string> parries{"parry1", "parry2", "parry3"};
    const std::vector<std::string> talks{"speech_talk"};
    // Each row holds the main animation, the parries, the talk animations and the bubble node. No
    // parries means a touch does nothing in that state; no talks means the main animation goes on
    // while she speaks. The second speech state has its main animation on sprite 1 but parries on
    // sprite 0, so a parry there swaps the sprites until it ends.
    _states = {
        {STATE_HIDDEN, {}, {}, bubble_position_hidden},
        {STATE_APPEAR1, {}, {}, bubble_position_appear1},
        {STATE_APPEAR2, parries, {}, {}},
        {STATE_PUMP, parries, talks, {}},
        {STATE_SPEECH, parries, talks, {}},
        {STATE_SPEECH2, parries, {}, {}},
        {STATE_EXIT, {}, {}, {}},
        {STATE_RISE, {}, {}, {}},
        {STATE_POSE, {}, {}, {}},
        {STATE_LAUGH, {}, {}, {}},
        {STATE_SHOCK, {}, {}, {}},
        {STATE_RETURN_CABLE, {}, {}, {}},
        {STATE_LAUGH_BUT_WORRIED, {}, {}, {}},
    };
    // The hidden bubble shows over the statue's middle, at its own height.
    const auto* statue = dynamic_cast<const eng::Node3D*>(get_parent());
    // With the statue at (4, 0, 2) the marker goes to x 4 and z 2 and keeps its y. Without a
    // Node3D parent it stays where the scene put it.
    if (eng::Node3D* hidden = bubble_position_hidden.get(); hidden && statue) {
        const eng::Vector3 centre = statue->get_global_position();
        hidden->set_global_position(eng::Vector3(centre.x, hidden->get_global_position().y, centre.z));
    }
    for (eng::AnimatedSprite3D* s : {sprite(0), sprite(1)})
        if (s) s->animation_finished.connect(this, &Enemy_Statue_Ivo_Zur_Sidekick::on_animation_finished);
    _speaker = std::make_shared<TextFlowBubbleSpeaker>(bubble_position_default.get(), eng::Vector3(),
                                                       SpeakerVoice::Zur);
    _speaker->bubble_started.connect(this, &Enemy_Statue_Ivo_Zur_Sidekick::on_bubble_started);
    _speaker->bubble_finished.connect(this, &Enemy_Statue_Ivo_Zur_Sidekick::on_bubble_finished);
    if (TextFlowPlayerBubbles* player = flow_player.get()) {
        player->set_speaker(_speaker.get(), std::string(SPEAKER_ID));
        player->flow_finished.connect(this, &Enemy_Statue_Ivo_Zur_Sidekick::on_flow_finished);
    } else {
        eng::push_error(eng::str("[boss] ", get_name(), ": no flow player, Zur says nothing"));
    }
    _change_state(STATE_HIDDEN, true);
}

// Delivers the end of an animation that could not be played. The flag is cleared before the
// handler runs, because the handler may hand back to a main animation that is lacking too and set
// the flag again for the next frame.
void Enemy_Statue_Ivo_Zur_Sidekick::_process(double) {
    if (!_missing_animation_ends) return;
    _missing_animation_ends = false;
    on_animation_finished();
}

// Compares name and sprite index together, which is needed because "speech" exists on both sprites
// as two different states.
const Enemy_Statue_Ivo_Zur_Sidekick::State* Enemy_Statue_Ivo_Zur_Sidekick::find_state(
    const AnimationLocale& state) const {
    for (const State& s : _states)
        if (s.main == state) return &s;
    return nullptr;
}

eng::AnimatedSprite3D* Enemy_Statue_Ivo_Zur_Sidekick::sprite(int index) const {
    return index == 0 ? sprite0.get() : sprite1.get();
}

void Enemy_Statue_Ivo_Zur_Sidekick::play_animation(const std::string& name, int sprite_index) {
    eng::AnimatedSprite3D* chosen = sprite(sprite_index);
    // Both sprites feed the same end handler, so the one being hidden is also stopped; otherwise
    // its late end would count as the end of the new animation.
    if (eng::AnimatedSprite3D* other = sprite(1 - sprite_index)) {
        other->set_visible(false);
        other->stop();
    }
    const auto& frames = chosen ? chosen->get_sprite_frames() : nullptr;
    if (!frames || !frames->has_animation(name)) {
        eng::push_warning(eng::str("[boss] ", get_name(), ": sprite ", sprite_index, " has no animation \"",
                                   name, "\"; counted as ended"));
        // Ending at once would emit state_finished inside the caller, before a command had begun
        // to wait for it, so _process does it later.
        _missing_animation_ends = true;
        return;
    }
    chosen->set_visible(true);
    chosen->play(name);
}

// Picks up whatever is current at the moment of the call, so a state change or a bubble that came
// during a pump or parry takes effect here.
void Enemy_Statue_Ivo_Zur_Sidekick::play_main_or_talk() {
    const State* state = find_state(_state);
    if (!state) return;
    if (_is_talking && !state->talks.empty())
        play_animation(pick(state->talks), 0);
    else
        play_animation(state->main.name, state->main.sprite_index);
}

// A request for the current state returns before cancel_pump, so a running pump goes on. An
// unknown state is reported and the old one stays.
void Enemy_Statue_Ivo_Zur_Sidekick::_change_state(const AnimationLocale& state, bool force) {
    if (state == _state && !force) return;
    const State* found = find_state(state);
    if (!found) {
        eng::push_error(eng::str("[boss] ", get_name(), ": no state \"", state.name, "\""));
        return;
    }
    // Set before cancel_pump emits, so a listener of pumped that asks for the state already gets
    // the new one.
    _state = state;
    if (_speaker) {
        eng::Node3D* bubble = found->bubble.get();
        _speaker->followee = bubble ? bubble : bubble_position_default.get();
    }
    cancel_pump();
    // A parry's end picks up the new state.
    if (!_is_parrying) play_main_or_talk();
}

// The flag is cleared before the signal goes out, so a pump that a listener starts in response
// keeps its own flag.
void Enemy_Statue_Ivo_Zur_Sidekick::cancel_pump() {
    if (!_is_pumping) return;
    _is_pumping = false;
    pumped.emit(true);
}

void Enemy_Statue_Ivo_Zur_Sidekick::pump_once() {
    _is_pumping = true;
    play_animation("pump", 0);
}

// The pump must be cancelled before its animation is replaced, or the end of the parry would be
// reported as a pump that ended normally.
void Enemy_Statue_Ivo_Zur_Sidekick::parry() {
    const State* state = find_state(_state);
    if (!state || state->parries.empty()) return;
    cancel_pump();
    _is_parrying = true;
    play_animation(pick(state->parries), 0);
}

void Enemy_Statue_Ivo_Zur_Sidekick::set_flip(bool flip) {
    for (eng::AnimatedSprite3D* s : {sprite(0), sprite(1)})
        if (s) s->set_flip_h(flip);
}

// The flags are read first because they are cleared on the way. A pump in the speech state runs
// 0.6 s, then gives pumped(false), "speech" again and state_finished, in that order.
void Enemy_Statue_Ivo_Zur_Sidekick::on_animation_finished() {
    const bool hand_back = _is_pumping || _is_parrying;
    if (_is_pumping) {
        _is_pumping = false;
        pumped.emit(false);
    }
    _is_parrying = false;
    // A main animation that ended by itself is not started again, or one-shot states such as
    // "appear1" would repeat. The signal comes last so that a listener's state change is not
    // played over.
    if (hand_back) play_main_or_talk();
    state_finished.emit();
}

// The talking flag is set even during a pump or parry, so that the hand-back afterwards chooses a
// talk animation.
void Enemy_Statue_Ivo_Zur_Sidekick::on_bubble_started() {
    _is_talking = true;
    if (_is_pumping || _is_parrying) return;
    const State* state = find_state(_state);
    if (state && !state->talks.empty()) play_animation(pick(state->talks), 0);
}

void Enemy_Statue_Ivo_Zur_Sidekick::on_bubble_finished() {
    _is_talking = false;
    if (_is_pumping || _is_parrying) return;
    if (const State* state = find_state(_state)) play_animation(state->main.name, state->main.sprite_index);
}

void Enemy_Statue_Ivo_Zur_Sidekick::on_flow_finished() {
    state_finished.emit();
}

void Enemy_Statue_Ivo_Zur_Sidekick::play_dialogue(const std::string& dialogue, bool loop) {
    TextFlowPlayerBubbles* player = flow_player.get();
    if (!player) return;
    if (dialogue.empty()) {
        player->kill_flow();
        return;
    }
    player->start_flow(dialogue, loop);
}

void Enemy_Statue_Ivo_Zur_Sidekick::stop_dialogue() {
    if (TextFlowPlayerBubbles* player = flow_player.get()) player->kill_flow();
}

// The state changes first, so that the speaker already follows the right bubble node when the flow
// starts. With an empty dialogue the end has to come from the animation, so a looping state then
// gives no state_finished of its own.
void Enemy_Statue_Ivo_Zur_Sidekick::play_state(const AnimationLocale& state, const std::string& dialogue,
                                               bool loop) {
    _change_state(state);
    play_dialogue(dialogue, loop);
    const TextFlowPlayerBubbles* player = flow_player.get();
    if (dialogue.empty() || (player && player->is_playing())) return;
    // Over a looping animation nothing else would ever end the step that waits for her.
    eng::push_warning(eng::str("[boss] ", get_name(), ": the flow \"", dialogue, "\" starts nothing"));
    eng::start(finish_state_next_frame());
}

// Waits one frame so that the command step following the start is already listening when the
// signal comes.
eng::Coro<> Enemy_Statue_Ivo_Zur_Sidekick::finish_state_next_frame() {
    co_await eng::next_frame();
    state_finished.emit();
}

// The command may run much later, so it holds her weakly and keeps its own copy of the dialogue
// id. The wait ends at the first state_finished, whether from her animation or her flow: in
// "appear1" a longer line does not hold it beyond 1.5 s.
Level::CmdRef Enemy_Statue_Ivo_Zur_Sidekick::cmd_play_state(const AnimationLocale& state,
                                                            std::string_view dialogue, bool loop) {
    eng::Weak<Enemy_Statue_Ivo_Zur_Sidekick> zur(this);
    Level::CmdRef start = cmd_callable(eng::Callable<void()>(
        [zur, state, text = std::string(dialogue), loop] {
            if (Enemy_Statue_Ivo_Zur_Sidekick* z = zur.get()) z->play_state(state, text, loop);
        },
        eng::str("Zur ", state.name, " ", dialogue)));
    if (loop) return start;
    return cmd_sequence({start, cmd_wait_signal(state_finished, this, "state_finished")});
}
