/*
 * Builds the tag's scene in code and lays its display over the base CoinsChanger. An amount goes
 * through set_change_amount to the base, then to the label, then to the enabled switch, whose
 * turned_on and turned_off signals add or withdraw this tag's request at the coin counter. The
 * base's answers on checking and paying choose the label's animation. Pop-up, held growth and
 * label effects work on three nested nodes, Tag, Held and Label, so they can overlap without
 * writing to the same property.
 */
#include "game/elements/neutral/interactables/coins_changer_tag/coins_changer_tag.h"

#include "engine/anim/animation.h"
#include "engine/core/str.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/systems/kv7_meta/coin_counter_requests.h"

namespace {

// The tag pops up from nothing and shrinks away; held, it grows a little; a refused price shakes it.
constexpr double TURN_SECONDS = 0.2;
constexpr double STEADY_SECONDS = 0.1;
constexpr float HELD_SCALE = 1.25f;
constexpr double FAIL_SECONDS = 0.4;
constexpr float FAIL_SHAKE = 0.15f;
constexpr double SUCCESS_SECONDS = 0.35;
constexpr float SUCCESS_SCALE = 1.5f;
constexpr int FONT_SIZE = 64;

// Uniform scale from the first key to the last. The path has to match the node names given in
// build_scene.
std::shared_ptr<eng::Animation> scale_animation(const char* path, double seconds, float from, float to) {
    auto animation = std::make_shared<eng::Animation>(seconds);
    animation->add_value_track(path, eng::prop::scale)
        .insert_key(0, eng::Vector3(from, from, from))
        .insert_key(seconds, eng::Vector3(to, to, to));
    return animation;
}

void add_switch_animations(Switch_Oning_Offing_AnimationPlayer& sw, const char* path, float off, float on) {
    sw.add_animation("oning", scale_animation(path, TURN_SECONDS, off, on));
    // Both keys hold the same value, so this state keeps a steady scale; "off" below does the
    // same.
    sw.add_animation("on", scale_animation(path, STEADY_SECONDS, on, on));
    sw.add_animation("offing", scale_animation(path, TURN_SECONDS, on, off));
    sw.add_animation("off", scale_animation(path, STEADY_SECONDS, off, off));
}

// Seven keys over 0.4 seconds swing between -0.15 and 0.15, about 0.067 seconds apart. The last
// key is 0, so the label ends back in its middle.
std::shared_ptr<eng::Animation> shake_animation() {
    auto animation = std::make_shared<eng::Animation>(FAIL_SECONDS);
    auto& track = animation->add_value_track("Tag/Held/Label", eng::prop::position_x);
    const int steps = 6;
    for (int i = 0; i <= steps; ++i)
        track.insert_key(FAIL_SECONDS * i / steps, i == steps ? 0.0f : (i % 2 ? FAIL_SHAKE : -FAIL_SHAKE));
    return animation;
}

std::unique_ptr<eng::Node> build_scene() {
    auto tag = std::make_unique<CoinsChangerTag>();
    tag->set_name("CoinsChangerTag");
    auto* root = tag->add_new<eng::Node3D>("Tag");
    auto* held = root->add_new<eng::Node3D>("Held");
    auto* label = held->add_new<eng::Label3D>("Label", "");
    label->set_font_size(FONT_SIZE);
    label->set_modulate(KV7Colors::GREENISH_BLUE);
    label->set_billboard_mode(eng::Material::BillboardMode::Enabled);
    auto* enabled = tag->add_new<Switch_Oning_Offing_AnimationPlayer>("Enabled");
    // The off scale is 0.001 and not 0, because a scale of zero leaves a basis that cannot be
    // inverted.
    add_switch_animations(*enabled, "Tag", 0.001f, 1.0f);
    auto* interacting = tag->add_new<Switch_Oning_Offing_AnimationPlayer>("Interacting");
    add_switch_animations(*interacting, "Tag/Held", 1.0f, HELD_SCALE);
    auto* animations = tag->add_new<eng::AnimationPlayer>("Animations");
    animations->add_animation("check_fail", shake_animation());
    // Starts at 1.5 times the size and shrinks to 1, so the label is left at its normal scale.
    animations->add_animation("change_success",
                              scale_animation("Tag/Held/Label", SUCCESS_SECONDS, SUCCESS_SCALE, 1.0f));
    tag->_animations_tag = animations;
    tag->_animations_enabled = enabled;
    tag->_animations_interacting = interacting;
    tag->_label_3d = label;
    return tag;
}

}  // namespace

void CoinsChangerTag::_ready() {
    if (Switch_Oning_Offing_AnimationPlayer* enabled = _animations_enabled.get()) {
        enabled->turned_on.connect(this, [this] {
            if (_enable_hud) request_counter(true);
        });
        enabled->turned_off.connect(this, [this] {
            if (_enable_hud) request_counter(false);
        });
    }
}

void CoinsChangerTag::_enter_tree() {
    if (eng::Node3D* hidden = _invisible_on_start.get()) hidden->set_visible(false);
    set_change_amount(_change_amount);
}

void CoinsChangerTag::_exit_tree() {
    // Withdraws without looking at _enable_hud, so a request made before that flag was cleared
    // does not outlive the tag's stay in the tree.
    request_counter(false);
}

void CoinsChangerTag::request_counter(bool shown) {
    CoinCounterRequests* counter = CoinCounterRequests::current.get();
    if (!counter) return;
    if (shown)
        counter->add_hud_request(this);
    else
        counter->remove_hud_request(this);
}

void CoinsChangerTag::set_change_amount(int amount) {
    CoinsChanger::set_change_amount(amount);
    if (eng::Label3D* label = _label_3d.get()) label->set_text(get_exibition_string(amount));
    Switch_Oning_Offing_AnimationPlayer* enabled = _animations_enabled.get();
    if (!enabled) return;
    // With _hide_when_zero cleared, an amount of 0 takes the other branch: the tag stays on and
    // reads 0.
    if (amount == 0 && _hide_when_zero)
        enabled->set_switch(false);
    else
        enabled->set_switch(true, true);
}

void CoinsChangerTag::play_tag(const char* animation) {
    eng::AnimationPlayer* player = _animations_tag.get();
    if (!player) return;
    // Stopping first lets a second refusal within the 0.4 seconds begin the shake again from its
    // first key.
    player->stop();
    player->play(animation);
}

bool CoinsChangerTag::check_enough_coins() {
    const bool enough = CoinsChanger::check_enough_coins();
    if (!enough) play_tag("check_fail");
    return enough;
}

bool CoinsChangerTag::do_change() {
    const bool paid = CoinsChanger::do_change();
    if (paid) play_tag("change_success");
    return paid;
}

void CoinsChangerTag::start_interacting() {
    if (Switch_Oning_Offing_AnimationPlayer* interacting = _animations_interacting.get())
        interacting->set_switch(true);
}

void CoinsChangerTag::stop_interacting() {
    if (Switch_Oning_Offing_AnimationPlayer* interacting = _animations_interacting.get())
        interacting->set_switch(false);
}

// For -30 the conversion gives 2^64 - 30, and 0 minus that wraps round to 30.
std::string CoinsChangerTag::get_exibition_string(std::int64_t amount) {
    // Through unsigned, so that the lowest amount has an absolute value too.
    const std::uint64_t magnitude = amount < 0 ? 0 - std::uint64_t(amount) : std::uint64_t(amount);
    return eng::str(magnitude);
}

// A const at namespace scope has internal linkage, so other source files can use the same name for
// their own registration.
const eng::SceneRegistration registration{CoinsChangerTag::SCENE_PATH, build_scene};
