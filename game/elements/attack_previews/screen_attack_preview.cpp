/*
 * Builds the screen aim as a scene in code and drives it from one number, the progress given to
 * set_closed. That number goes to the blend tree, which moves the four shakers between a far and a
 * near layout, and to a parameter of the charging sound; entering or leaving the open range
 * between 0 and 1 starts or stops the sound and shows or hides the aim. An interruption runs two
 * coroutines side by side, one for the label and one for the shrinking corners, and locks out
 * progress until the label is done. The node names given in build_scene must match the paths used
 * by _ready, CORNER_PATHS and spread.
 */
#include "game/elements/attack_previews/screen_attack_preview.h"

#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_node_animation.h"
#include "engine/anim/animation_node_blend_space_1d.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/animation_tree.h"
#include "engine/anim/tween.h"
#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/method_names.h"
#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "engine/render/label_3d.h"
#include "engine/render/noise_texture_2d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/robot_parts.h"
#include "game/systems/audio_sonvex/zk_event_3d_loop.h"
#include "game/systems/utils/look_at_camera.h"
#include "game/systems/utils/node_3d_shaker.h"

namespace {

constexpr double HIDE_AIM_AFTER = 1.0;
// Longer than HIDE_AIM_AFTER on purpose of order: progress stays ignored until the label ends at
// 1.2 s, so the hiding at 1.0 s cannot take away an aim that a new charge has just shown.
constexpr double LABEL_SECONDS = 1.2;
// Applied to x and y alike, so a far corner is really about 4.24 from the centre; halfway through
// the progress each offset is (3.0 + 0.8) / 2 = 1.9.
constexpr float FAR_SPREAD = 3.0f;  // corners' distance from the centre at progress 0
constexpr float NEAR_SPREAD = 0.8f;
constexpr float CORNER_ARM = 0.5f;
constexpr float CORNER_THICKNESS = 0.12f;
// Must follow the names made by add_corner, where the first corner has no number and the others
// count from 2.
constexpr const char* CORNER_PATHS[] = {
    "TheAim/LookAtCamera/Previews/Shaker1/ScreenAttackPreviewCorner",
    "TheAim/LookAtCamera/Previews/Shaker2/ScreenAttackPreviewCorner2",
    "TheAim/LookAtCamera/Previews/Shaker3/ScreenAttackPreviewCorner3",
    "TheAim/LookAtCamera/Previews/Shaker4/ScreenAttackPreviewCorner4",
};

// One corner of the aim: an L of two bars that pulses while the aim charges and shrinks when cancelled.
class ScreenAttackPreviewCorner : public eng::Clones<ScreenAttackPreviewCorner, eng::Node3D> {
public:
    // Starts from full size because an earlier cancel leaves the corner at 0.01. One pulse takes
    // 0.4 s, and the tween is kept so that cancel can end it.
    void idle() {
        set_scale(eng::Vector3::ONE);
        const std::shared_ptr<eng::Tween> pulse = create_tween();
        pulse->set_loops(0);
        pulse->tween_property(this, eng::prop::scale, eng::Vector3(1.2f, 1.2f, 1.2f), 0.2);
        pulse->tween_property(this, eng::prop::scale, eng::Vector3::ONE, 0.2);
        _pulse = pulse;
    }
    void cancel() {
        // The pulse writes the same scale property, so left running it would fight the shrinking
        // tween.
        if (_pulse) _pulse->kill();
        // Takes as long as hide_aim waits, so the corner reaches its smallest size just as the aim
        // is hidden.
        create_tween()->tween_property(this, eng::prop::scale, eng::Vector3(0.01f, 0.01f, 0.01f),
                                       HIDE_AIM_AFTER);
    }

private:
    std::shared_ptr<eng::Tween> _pulse;
};

namespace method {
inline constexpr eng::Method<ScreenAttackPreviewCorner, void()> corner_idle{
    [](ScreenAttackPreviewCorner& corner) { corner.idle(); }, "idle"};
inline constexpr eng::Method<ScreenAttackPreviewCorner, void()> corner_cancel{
    [](ScreenAttackPreviewCorner& corner) { corner.cancel(); }, "cancel"};
}  // namespace method
// Ties the two methods to the strings that call_on_corners looks up, since it holds the corners as
// plain Node3D. Renaming a string here without changing the callers makes the lookup come back
// empty, and the corner is skipped silently.
const eng::MethodNames<method::corner_idle, method::corner_cancel> corner_method_names;

// Progress 0 sets the four shakers far apart, 1 close together; the blend space runs between the two.
std::shared_ptr<eng::Animation> spread(float distance) {
    // With a single key at time 0 the pose is constant, so neither length nor looping changes the
    // layout; movement comes only from blending two such poses.
    auto animation = std::make_shared<eng::Animation>(1.0);
    animation->set_loop(true);
    // Clockwise from the upper left, the same order in which add_corner turns its corners by a
    // quarter each.
    const float signs[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    for (int i = 0; i < 4; ++i)
        animation
            ->add_value_track("TheAim/LookAtCamera/Previews/Shaker" + std::to_string(i + 1),
                              eng::prop::position)
            .insert_key(0, eng::Vector3(signs[i][0] * distance, signs[i][1] * distance, 0.0f));
    return animation;
}

std::shared_ptr<eng::Animation> label_pop() {
    auto animation = std::make_shared<eng::Animation>(LABEL_SECONDS);
    animation->add_value_track(".", eng::prop::scale)
        .insert_key(0, eng::Vector3(0.3f, 0.3f, 0.3f))
        .insert_key(0.2, eng::Vector3(1.2f, 1.2f, 1.2f))
        .insert_key(LABEL_SECONDS, eng::Vector3::ONE);
    return animation;
}

// The shaker carries the position written by the blend tree, while the corner below it carries its
// own rotation and scale, so layout and pulse never write to the same node.
void add_corner(eng::Node3D* previews, int index) {
    auto* shaker = previews->add_new<eng::Node3D>("Shaker" + std::to_string(index + 1));
    auto* corner = shaker->add_new<ScreenAttackPreviewCorner>(
        index == 0 ? std::string("ScreenAttackPreviewCorner")
                   : "ScreenAttackPreviewCorner" + std::to_string(index + 1));
    // Each L opens toward the centre.
    corner->set_rotation(eng::Vector3(0.0f, 0.0f, -eng::PI / 2 * float(index)));
    // Each bar is shifted by half its length so that the bend of the L lies at the corner's
    // origin. Unrotated, the arms run right and down, which suits the upper left; a turn of -90
    // degrees makes them run down and left for the upper right.
    robot_parts::box(corner, "Across", eng::Vector3(CORNER_ARM, CORNER_THICKNESS, CORNER_THICKNESS),
                     KV7Colors::RED_LIGHT, eng::Vector3(CORNER_ARM / 2, 0, 0));
    robot_parts::box(corner, "Down", eng::Vector3(CORNER_THICKNESS, CORNER_ARM, CORNER_THICKNESS),
                     KV7Colors::RED_LIGHT, eng::Vector3(0, -CORNER_ARM / 2, 0));
}

std::unique_ptr<eng::Node> build_scene() {
    auto preview = std::make_unique<ScreenAttackPreview>();
    preview->set_name("ScreenAttackPreview");
    preview->_sfx_charging_start = std::make_shared<eng::SoundEvent>("PLAY_ENEMY_SCREEN_ATTACK_CHARGING");
    preview->_sfx_charging_stop = std::make_shared<eng::SoundEvent>("STOP_ENEMY_SCREEN_ATTACK_CHARGING");
    preview->_sfx_interrupt = std::make_shared<eng::SoundEvent>("PLAY_ENEMY_SCREEN_ATTACK_INTERRUPT");
    preview->_sfx_charging_rtpc = std::make_shared<eng::SoundParameter>("ENM_ATTACKWARNING");
    // The preview's own sound object; its loop events are the charging ones.
    auto* sound = preview->add_new<ZkEvent3DLoop>("SFX");
    sound->add_new<eng::SoundEmitter3D>("Charging")->event = preview->_sfx_charging_start;
    sound->add_new<eng::SoundEmitter3D>("Charging Stop")->event = preview->_sfx_charging_stop;
    auto* aim = preview->add_new<Node3DShaker>("TheAim");
    aim->noise_texture = std::make_shared<eng::NoiseTexture2D>(eng::ValueNoise(11, 0.05f));
    aim->shake_amplitude = 0.05f;
    auto* previews = aim->add_new<LookAtCamera>("LookAtCamera")->add_new<eng::Node3D>("Previews");
    for (int i = 0; i < 4; ++i) add_corner(previews, i);
    auto* after = preview->add_new<LookAtCamera>("After");
    auto* label = after->add_new<eng::Label3D>("Label3D", "!");
    label->set_modulate(KV7Colors::MAGENTA_VERY_BRIGHT);
    label->add_new<eng::AnimationPlayer>("LabelAnimation")->add_animation("do", label_pop());
    auto* tree = preview->add_new<eng::AnimationTree>("AnimationTree");
    tree->add_animation("far", spread(FAR_SPREAD));
    tree->add_animation("near", spread(NEAR_SPREAD));
    // The points sit at 0 and 1, the range of the progress, so set_closed can write its value
    // without converting it.
    auto& blend = tree->set_root(std::make_unique<eng::AnimationNodeBlendSpace1D>(""));
    blend.add_blend_point(std::make_unique<eng::AnimationNodeAnimation>("far"), 0.0);
    blend.add_blend_point(std::make_unique<eng::AnimationNodeAnimation>("near"), 1.0);
    return preview;
}

}  // namespace

void ScreenAttackPreview::_ready() {
    _tree = find_child_of_type<eng::AnimationTree>(false);
    _label_animation = get_node<eng::AnimationPlayer>("After/Label3D/LabelAnimation");
    _aim = get_node<eng::Node3D>("TheAim");
    _after = get_node<eng::Node3D>("After");
    _sound = dynamic_cast<ZkEvent3DLoop*>(find_child("SFX", false));
    for (std::size_t i = 0; i < screen_corners.size(); ++i)
        screen_corners[i] = dynamic_cast<eng::Node3D*>(get_node_or_null(CORNER_PATHS[i]));
    // The aim has to start hidden, because set_closed recognises the beginning of a charge by an
    // aim that is not yet visible.
    hide_parts();
}

void ScreenAttackPreview::_enter_tree() {
    // On the first entry the node pointers are not set yet and _ready does the hiding; this covers
    // later entries, when parts may still be visible from before.
    if (is_node_ready()) hide_parts();
}

void ScreenAttackPreview::_exit_tree() {
    stop_charging_sound(false);
}

void ScreenAttackPreview::hide_parts() {
    if (eng::Node3D* after = _after.get()) after->set_visible(false);
    if (eng::Node3D* aim = _aim.get()) aim->set_visible(false);
}

// Both ends of the range count as hidden: going 0, 0.3, 1 starts sound and pulse at 0.3 and stops
// the sound and hides the aim at 1.
void ScreenAttackPreview::set_closed(float closed) {
    if (interrupting) return;
    eng::Node3D* aim = _aim.get();
    const bool should_show = closed > 0.0f && closed < 1.0f;
    // Must be tested before the visibility is updated below, since the old value is what makes
    // this run once per charge and not on each frame.
    if (aim && !aim->is_visible() && should_show) {
        start_charging_sound();
        call_on_corners("idle");
    }
    if (aim) aim->set_visible(should_show);
    if (_sfx_charging_rtpc)
        if (ZkEvent3DLoop* sound = _sound.get()) sound->set_parameter(_sfx_charging_rtpc->id, closed);
    if (eng::AnimationTree* tree = _tree.get()) tree->set("parameters/blend_position", double(closed));
    if (!should_show) stop_charging_sound(false);
}

void ScreenAttackPreview::interrupt() {
    // Comes first so that the interrupt event is posted and the playing flag cleared; the plain
    // stop in hide_aim then does nothing. With no charge sounding, the label still shows but no
    // interrupt event is posted.
    stop_charging_sound(true);
    eng::start(play_interruption());
}

eng::Coro<> ScreenAttackPreview::play_interruption() {
    eng::AnimationPlayer* label = _label_animation.get();
    if (label) label->play("do");
    if (eng::Node3D* after = _after.get()) after->set_visible(true);
    interrupting = true;
    eng::start(hide_aim());
    // Without a label player there is nothing to wait for, and the lock is released straight away.
    // After the wait the node is fetched again, as it may have gone in the meantime.
    if (label) co_await label->animation_finished;
    if (eng::Node3D* after = _after.get()) after->set_visible(false);
    interrupting = false;
}

eng::Coro<> ScreenAttackPreview::hide_aim() {
    // Matters when this is called on its own, to end a charge without a label: the ordinary stop
    // event is then posted.
    stop_charging_sound(false);
    call_on_corners("cancel");
    co_await eng::seconds(HIDE_AIM_AFTER);
    if (eng::Node3D* aim = _aim.get()) aim->set_visible(false);
}

void ScreenAttackPreview::start_charging_sound() {
    if (_playing_sfx) return;
    post(_sfx_charging_start);
    _playing_sfx = true;
}

void ScreenAttackPreview::stop_charging_sound(bool interrupted) {
    if (!_playing_sfx) return;
    post(interrupted ? _sfx_interrupt : _sfx_charging_stop);
    // Cleared even if post dropped the event, so the next charge can start its sound again.
    _playing_sfx = false;
}

void ScreenAttackPreview::post(const std::shared_ptr<eng::SoundEvent>& event) {
    ZkEvent3DLoop* sound = _sound.get();
    // Leaving the tree, the sound node goes first: its charge ends with it, and it posts nothing more.
    if (event && sound && sound->is_inside_tree()) sound->post_one_shot_event(event->id);
}

void ScreenAttackPreview::call_on_corners(std::string_view name) {
    for (const eng::Weak<eng::Node3D>& entry : screen_corners) {
        eng::Node3D* corner = entry.get();
        // Corners that were not found in _ready or have since been destroyed are passed over, and
        // the rest still get the call.
        if (!corner) continue;
        const eng::Callable<void()> call = eng::find_method<void()>(*corner, name);
        if (!call.is_null()) call.call();
    }
}

const eng::SceneRegistration registration{ScreenAttackPreview::SCENE_PATH, build_scene};
