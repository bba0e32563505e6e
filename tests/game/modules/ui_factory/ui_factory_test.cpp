/*
 * Checks what the factory's widgets look like when fresh and how they call back. Slider rows
 * report to a listener node that collects the values, and their sounds are counted from the audio
 * world's record. Buttons, check boxes and the colour selector get lambdas that write to local
 * variables, so a test can tell a silent default from a real change. Most widgets are inspected
 * without a parent; the drag and the colour prompt need theirs in the tree.
 */
#include "game/modules/ui_factory/ui_factory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/access/accessibility.h"
#include "engine/access/silent_tts_backend.h"
#include "engine/events/input_event.h"
#include "engine/render/image_texture.h"
#include "engine/scene/viewport.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "tests/support/audio_world.h"

namespace {

// A node whose slider handler records the values it is given.
struct Listener : eng::Clones<Listener, eng::Node> {
    std::vector<double> values;
    void on_value(double value) { values.push_back(value); }
};

class UIFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.start();
        listener = world.tree.get_root()->add_new<Listener>();
    }
    // Rows made here share one listener, so its list holds the values of several sliders in the
    // order they were set.
    SLIDER_COMBO_CONTROLS row(std::shared_ptr<eng::Texture2D> icon = nullptr) {
        return UIFactory::get_slider_combo(
            "menu_volume_sfx", UIFactory::SliderCallback(listener, &Listener::on_value), std::move(icon));
    }
    // Counts over the whole record, which is not cleared between calls, so a later count includes
    // the earlier sounds.
    int slider_sounds() {
        const std::vector<std::string> calls = world.record().calls();
        return int(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
            return call.starts_with("post PLAY_UI_SLIDER_CHANGED on AudioManager");
        }));
    }

    AudioWorld world;
    Listener* listener = nullptr;
};

TEST_F(UIFactoryTest, AFreshSliderRowShowsItsDefaultAndHasCalledNothing) {
    SLIDER_COMBO_CONTROLS combo = row();
    EXPECT_EQ(combo.SLIDER->get_value(), 50);
    EXPECT_EQ(combo.SLIDER->get_min(), 0);
    EXPECT_EQ(combo.SLIDER->get_max(), 100);
    EXPECT_EQ(combo.SLIDER->get_step(), 5);
    EXPECT_EQ(combo.SLIDER->get_ticks(), 5);
    EXPECT_EQ(combo.LABEL->get_text(), "menu_volume_sfx");
    EXPECT_EQ(combo.LABEL->get_horizontal_alignment(), eng::HorizontalAlignment::Left);
    EXPECT_FALSE(combo.ICON->is_visible()) << "no texture, no icon";
    EXPECT_TRUE(combo.PARENT->is_ancestor_of(combo.SLIDER));
    // The row shows 50 although nobody was told: giving the slider its default must neither call
    // the handler nor sound.
    EXPECT_TRUE(listener->values.empty());
    EXPECT_EQ(slider_sounds(), 0);

    SLIDER_COMBO_CONTROLS with_icon = row(eng::ImageTexture::create_filled(8, 8, eng::Color::WHITE));
    EXPECT_TRUE(with_icon.ICON->is_visible());
    EXPECT_EQ(with_icon.ICON->get_custom_minimum_size(), eng::Vector2(120, 120));
}

TEST_F(UIFactoryTest, ManyStepsWithinTheIntervalSoundOnceAcrossSliders) {
    SLIDER_COMBO_CONTROLS first = row();
    SLIDER_COMBO_CONTROLS second = row();
    // The clock stands still during these three steps, so they fall within one interval and make
    // one sound, while the handler still gets 55, 60 and 65.
    for (double value : {55.0, 60.0, 65.0}) first.SLIDER->set_value(value);
    world.advance_msec(50);
    // Another slider, yet the time of the first one's sound holds it back: the interval is shared.
    // Only the sound is limited; the value 20 reaches the listener.
    second.SLIDER->set_value(20);
    EXPECT_EQ(listener->values, (std::vector<double>{55, 60, 65, 20}));
    EXPECT_EQ(slider_sounds(), 1) << "50 ms after the last sound is not more than 50 ms";
    // Now 51 ms have passed since the sound, which is more than 50, so the next step is heard and
    // the count goes from 1 to 2.
    world.advance_msec(1);
    second.SLIDER->set_value(25);
    EXPECT_EQ(slider_sounds(), 2);
}

TEST_F(UIFactoryTest, TheValueIsSpokenWhenADragEnds) {
    auto tts = std::make_unique<eng::SilentTtsBackend>();
    tts->set_voices({{"gmw/en", "English", "en", 2}});
    eng::SilentTtsBackend* spoken = tts.get();
    eng::Accessibility& access = eng::Accessibility::of(world.tree);
    access.set_tts_backend(std::move(tts));
    access.set_tts_enabled(true);
    SLIDER_COMBO_CONTROLS combo = row();
    // The slider's pointer is copied out before the row's parent is moved into the tree, and stays
    // usable because the slider lives below that parent.
    eng::HSlider* slider = combo.SLIDER;
    // A fixed grabber size makes the sums below independent of the theme: half of 20 is the 10
    // left out at each end.
    slider->add_theme_constant_override("grabber_size", 20);
    eng::HBoxContainer* placed = world.tree.get_root()->add_child(std::move(combo.PARENT));
    placed->set_rect(eng::Rect2(0, 0, 220, 100));
    // The containers need a frame to lay out their children; the rectangle read below depends on
    // it.
    world.tree.step_frames(1);
    // The grabber's centre runs over the slider's width less 10 at each end.
    const eng::Rect2 rect = slider->get_global_rect();
    const float y = rect.position.y + rect.size.y / 2;
    // Turns a slider value into a screen point. On a slider 120 wide, 75 lies 10 + 100 * 75 / 100
    // = 85 from the left edge.
    const auto at = [&](float value) {
        return eng::Vector2(rect.position.x + 10 + (rect.size.x - 20) * value / 100, y);
    };
    world.tree.push_input(eng::InputEventScreenTouch(0, at(50), true));
    world.tree.push_input(eng::InputEventScreenDrag(0, at(75), {50, 0}));
    // The finger has already dragged the grabber but is still down; speech waits for the release.
    EXPECT_TRUE(spoken->get_spoken().empty());
    world.tree.push_input(eng::InputEventScreenTouch(0, at(75), false));
    ASSERT_EQ(spoken->get_spoken().size(), 1u);
    EXPECT_EQ(spoken->get_spoken()[0].text, "75");
}

TEST_F(UIFactoryTest, ButtonsAndCheckBoxesCarryTheDefaultSoundsAndTheirCallbacks) {
    int presses = 0;
    std::vector<bool> states;
    std::unique_ptr<ExtendedButton> button = UIFactory::get_button(
        "b", [&] { ++presses; }, true);
    std::unique_ptr<ExtendedCheckBox> box = UIFactory::get_check_box(
        "c", [&](bool on) { states.push_back(on); }, true);
    // Both widgets are viewed through their common base, which holds the sound ids, so one loop
    // can check them.
    for (ExtendedFeedback* widget :
         {static_cast<ExtendedFeedback*>(button.get()), static_cast<ExtendedFeedback*>(box.get())}) {
        EXPECT_EQ(widget->sfx_id_press, UIFactory::DEFAULT_SFX_BUTTON_PRESS);
        EXPECT_EQ(widget->sfx_id_untoggle, UIFactory::DEFAULT_SFX_BUTTON_UNTOGLE);
    }
    EXPECT_EQ(button->get_theme_type_variation(), "button_magenta");
    button->pressed.emit();
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(box->is_pressed());
    EXPECT_TRUE(states.empty()) << "the default is set silently";
    // The box starts checked, so this is its first change, and the callback receives exactly one
    // value.
    box->set_pressed(false);
    EXPECT_EQ(states, (std::vector<bool>{false}));
}

TEST_F(UIFactoryTest, AColourSelectorOpensThePromptAndRedrawsItsIconAfterTheSetter) {
    eng::Color stored(0.5f, 0.5f, 0.5f);
    std::vector<std::string> order;
    // The three callbacks give the default colour (red), give the present colour (grey) and store
    // a chosen one.
    ExtendedButton* selector = world.tree.get_root()->add_child(UIFactory::get_button_color_selector(
        "menu_color", "title", "text", {eng::Color(0, 1, 0)}, [] { return eng::Color(1, 0, 0); },
        [&] { return stored; },
        [&](eng::Color chosen) {
            order.push_back("set");
            stored = chosen;
        }));
    EXPECT_EQ(selector->get_theme_color("icon_normal_color"), stored);
    selector->pressed.emit();
    auto prompts = world.tree.get_root()->find_children_of_type<PromptWindow>(false);
    ASSERT_EQ(prompts.size(), 1u);
    // Buttons are found by their text key. The first press picks the default colour and the second
    // confirms it.
    for (eng::Button* button : prompts[0]->find_children_of_type<eng::Button>())
        if (button->get_text() == "menu_select_color_default") button->pressed.emit();
    for (eng::Button* button : prompts[0]->find_children_of_type<eng::Button>())
        if (button->get_text() == "menu_confirm") button->pressed.emit();
    // One entry after two presses: picking and confirming together run the setter once.
    EXPECT_EQ(order, (std::vector<std::string>{"set"}));
    EXPECT_EQ(stored, eng::Color(1, 0, 0));
    // An icon coloured before the setter ran would still show the grey of 0.5, so red here proves
    // the order.
    EXPECT_EQ(selector->get_theme_color("icon_hover_pressed_color"), eng::Color(1, 0, 0));
}

TEST(UIFactory, LabelsWrapExpandAndCentreAsAsked) {
    struct Case {
        bool wrap_and_expand;
        bool centered;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        std::unique_ptr<eng::Label> label = UIFactory::get_label("key", c.wrap_and_expand, c.centered);
        EXPECT_EQ(label->get_text(), "key");
        // Comparing with the flag tests both directions: a label that was not asked to wrap must
        // not have this mode.
        EXPECT_EQ(label->get_autowrap_mode() == eng::AutowrapMode::WordSmart, c.wrap_and_expand);
        EXPECT_EQ(label->get_h_size_flags() == eng::Control::SIZE_EXPAND_FILL, c.wrap_and_expand);
        EXPECT_EQ(label->get_horizontal_alignment() == eng::HorizontalAlignment::Center, c.centered);
    }
}

}  // namespace
