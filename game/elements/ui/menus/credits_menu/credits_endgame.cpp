/*
 * Scrolls a credits list upward under four speed buttons and builds the scene that holds both.
 * _ready fills the list through CreditsMenu and connects the buttons, which set a target ratio;
 * _process eases the current ratio toward it, moves the list and sets finished. play_credits runs
 * alongside as a coroutine: it rewinds, fades things in, then polls finished, so it relies on the
 * node being processed meanwhile. build_endgame creates the nodes and stores them in the weak
 * members that the other methods test before use.
 */
#include "game/elements/ui/menus/credits_menu/credits_endgame.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/coro/await_frame.h"
#include "engine/math/math_funcs.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/button_group.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/ui/menus/credits_menu/credits_info.h"
#include "game/elements/ui/menus/credits_menu/credits_section_display.h"
#include "game/modules/ui_factory/extended_button.h"
#include "game/modules/ui_factory/ui_factory.h"
#include "game/systems/switchable/switch_animations.h"

namespace {

// Returns once the switch is on, testing every frame, or once it is gone.
eng::Coro<> await_turned_on(eng::Weak<Switch_Oning_Offing_AnimationPlayer> sw) {
    // A player that is gone counts as done, so credits without an animation still start instead of
    // waiting forever. Getting the pointer anew each frame lets the player be freed during the
    // wait.
    while (sw.get() && sw.get()->get_state() != Switch_Oning_Offing_AnimationPlayer::State::On)
        co_await eng::next_frame();
}

}  // namespace

void CreditsEndgame::_ready() {
    CreditsMenu::_ready();
    const auto connect = [this](const eng::Weak<eng::BaseButton>& button, void (CreditsEndgame::*select)()) {
        if (eng::BaseButton* b = button.get())
            b->button_down.connect(this, [this, select] { (this->*select)(); });
    };
    connect(_button_pause, &CreditsEndgame::set_speed_pause);
    connect(_button_back, &CreditsEndgame::set_speed_back);
    connect(_button_play, &CreditsEndgame::set_speed_normal);
    connect(_button_ffw, &CreditsEndgame::set_speed_ffw);
}

void CreditsEndgame::select_speed(float speed, eng::BaseButton* button) {
    set_speed_ratio_target(speed);
    // Pressed without a signal because the speed also changes without a click: play_credits
    // selects normal and _process selects pause.
    if (button) button->set_pressed_no_signal(true);
}

eng::Coro<> CreditsEndgame::play_credits() {
    eng::Control* list = _control_to_scroll.get();
    if (!list || !_middle_marker.get() || !_finish_marker.get()) {
        eng::push_error("[CREDITS] The credits have no list or markers to scroll");
        co_return;
    }
    // The list rests at the start during the fade-in as long as the target is still 0. finished is
    // not reset, so a later run on a finished node passes straight through the wait loop to the
    // fade-out.
    _current_speed_ratio = 0.0f;
    list->set_position(eng::Vector2(list->get_position().x, 0.0f));
    if (Switch_Oning_Offing_AnimationPlayer* sw = _animation.get()) sw->set_switch(true);
    co_await await_turned_on(_animation);
    if (Switch_Oning_Offing_AnimationPlayer* sw = _buttons_animation.get()) sw->set_switch(true);
    set_speed_normal();
    while (!finished) co_await eng::next_frame();
    if (Switch_Oning_Offing_AnimationPlayer* sw = _animation.get()) {
        sw->set_switch(false);
        co_await sw->await_turned_off();
    }
}

void CreditsEndgame::_process(double delta) {
    eng::Control* list = _control_to_scroll.get();
    if (finished || !list) return;
    // At 5 ratio units per second, going from rest to normal speed (0 to -1) takes 0.2 s and to
    // fast-forward (0 to -5) takes 1 s.
    _current_speed_ratio =
        eng::move_toward(_current_speed_ratio, _target_speed_ratio, _acceleration_speed * float(delta));
    eng::Vector2 position = list->get_position();
    eng::print_line("[CREDITS] position ", list->get_size().y, " ", position.y, " ", finished);
    // y grows downward, so a negative ratio moves the list up: 70 * -1 * 0.1 s is -7 pixels.
    position.y += _base_scroll_speed * _current_speed_ratio * float(delta);
    list->set_position(position);
    // Pausing changes just the target; the ratio still eases from 1 to 0, so the list comes to
    // rest a little past its start. Testing the target keeps this from overriding play when it is
    // selected from there.
    if (position.y > 0.0f && _target_speed_ratio > 0.0f) set_speed_pause();
    const eng::Control* middle = _middle_marker.get();
    const eng::Control* finish = _finish_marker.get();
    // Global positions are compared because the markers have different parents: the finish marker
    // moves with the list, the middle marker stands still.
    if (middle && finish && _target_speed_ratio < 0.0f &&
        finish->get_global_position().y < middle->get_global_position().y) {
        // The buttons start to fade here; play_credits then sees finished and fades the rest.
        if (Switch_Oning_Offing_AnimationPlayer* sw = _buttons_animation.get()) sw->set_switch(false);
        finished = true;
    }
}

namespace {

constexpr float LIST_WIDTH = 500.0f;
// Empty room above the first section, so the list starts in the lower half of the screen.
constexpr float LIST_LEAD = 480.0f;
constexpr float SCENE_SCROLL_SPEED = 70.0f;
constexpr float SHADE_ALPHA = 0.88f;
constexpr float BUTTON_WIDTH = 72.0f;
constexpr float BUTTONS_MARGIN = 24.0f;

ExtendedButton* add_speed_button(eng::Control& row, const char* name, const char* text,
                                 const std::shared_ptr<eng::ButtonGroup>& group) {
    std::unique_ptr<ExtendedButton> made = UIFactory::get_button(text);
    made->set_name(name);
    ExtendedButton* button = row.add_child(std::move(made));
    button->set_toggle_mode(true);
    button->set_button_group(group);
    button->set_custom_minimum_size(eng::Vector2(BUTTON_WIDTH, 0));
    return button;
}

void add_list(CreditsEndgame& credits, eng::Control& shown) {
    auto* window = shown.add_new<eng::Control>("Window");
    window->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    window->set_clip_contents(true);
    window->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* list = window->add_new<eng::VBoxContainer>("List");
    list->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    list->set_anchor(eng::Control::SIDE_LEFT, 0.5f);
    list->set_anchor(eng::Control::SIDE_RIGHT, 0.5f);
    // Both anchors sit at the middle, so offsets of -250 and 250 give a centred column 500 wide.
    list->set_offset(eng::Control::SIDE_LEFT, -LIST_WIDTH / 2);
    list->set_offset(eng::Control::SIDE_RIGHT, LIST_WIDTH / 2);
    list->add_new<eng::Control>("Lead")->set_custom_minimum_size(eng::Vector2(0, LIST_LEAD));
    credits._sections_container = list->add_new<eng::VBoxContainer>("Sections");
    // Last in the column, so the container keeps it beneath the sections however tall they grow.
    credits._finish_marker = list->add_new<eng::Control>("FinishMarker");
    credits._control_to_scroll = list;
    auto* middle = shown.add_new<eng::Control>("MiddleMarker");
    middle->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::HCenterWide);
    middle->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    credits._middle_marker = middle;
}

void add_buttons(CreditsEndgame& credits) {
    auto* layer = credits.add_new<eng::Control>("ButtonsLayer");
    layer->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* row = layer->add_new<eng::HBoxContainer>("Buttons");
    row->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::CenterBottom);
    // The row is still empty when the preset places it, so the shift allows for the four buttons
    // by hand: 2 * 72 = 144 to the left is half of their 288 minimum width, and 24 + 40 = 64 lifts
    // them off the bottom edge.
    row->set_position(row->get_position() - eng::Vector2(2 * BUTTON_WIDTH, BUTTONS_MARGIN + 40));
    row->set_modulate(eng::Color(1, 1, 1, 0));
    auto group = std::make_shared<eng::ButtonGroup>();
    credits._button_back = add_speed_button(*row, "Back", "<<", group);
    credits._button_pause = add_speed_button(*row, "Pause", "||", group);
    credits._button_play = add_speed_button(*row, "Play", ">", group);
    credits._button_ffw = add_speed_button(*row, "FastForward", ">>", group);
    auto* buttons_animation = credits.add_new<Switch_Oning_Offing_AnimationPlayer>("ButtonsAnimation");
    // The path must spell the names given to the layer and the row above.
    SwitchAnimations::add_control_fade(*buttons_animation, "ButtonsLayer/Buttons");
    credits._buttons_animation = buttons_animation;
}

std::unique_ptr<eng::Node> build_endgame() {
    auto credits = std::make_unique<CreditsEndgame>();
    credits->set_name("CreditsEndgame");
    credits->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    credits->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    credits->_base_scroll_speed = SCENE_SCROLL_SPEED;
    auto* shown = credits->add_new<eng::Control>("Credits");
    shown->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    // Starts transparent, so nothing shows before the fade set up below runs.
    shown->set_modulate(eng::Color(1, 1, 1, 0));
    auto* shade = shown->add_new<eng::ColorRect>("Shade", KV7Colors::BLACK.with_alpha(SHADE_ALPHA));
    shade->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    shade->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    add_list(*credits, *shown);
    auto* animation = credits->add_new<Switch_Oning_Offing_AnimationPlayer>("Animation");
    SwitchAnimations::add_control_fade(*animation, "Credits");
    credits->_animation = animation;
    add_buttons(*credits);
    // Both are stored before the node enters a tree, because _ready fills the sections from them.
    credits->_scene_credits_section = eng::load<eng::PackedScene>(CreditsSectionDisplay::SCENE_PATH);
    credits->_credits_info = eng::load<CreditsInfo>(CreditsInfo::RECORD_PATH);
    return credits;
}

}  // namespace

const eng::SceneRegistration registration{
    CreditsEndgame::SCENE_PATH, build_endgame, {CreditsSectionDisplay::SCENE_PATH, CreditsInfo::RECORD_PATH}};
