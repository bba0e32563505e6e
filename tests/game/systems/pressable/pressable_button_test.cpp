/*
 * Taps and holds a PressableButton in its momentary and toggle modes, and compares the signals,
 * sounds and graphic that result. `add_button` sets the mode before the button enters the tree and
 * then connects the signals, which append their names to `heard`, so a test can check their order
 * as well as their number. The last tests turn to the graphic, whose look is stored in its
 * materials.
 */
#include "game/systems/pressable/pressable_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/image_texture.h"
#include "tests/support/finger_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"

namespace {

using Lines = std::vector<std::string>;

// Lives longer than the tree, whose nodes may still signal while it goes.
struct Heard {
    LogCapture log;
    Lines heard;
};

// `Heard` comes before `FingerWorld` so that it is destroyed after it: the connected lambdas may
// still append lines while the tree goes.
struct PressableButtonTest : testing::Test, Heard, FingerWorld {
    SoundPosts sound{tree, "SFX_Interactable"};
    PressableButton* button = nullptr;

    void add_button(bool toggle_mode, bool disallow_untogle = false) {
        auto made =
            eng::load<eng::PackedScene>(PressableButton::SCENE_PATH)->instantiate_as<PressableButton>();
        // Both flags are set before entry. The signals are connected after it, so nothing emitted
        // on entering reaches `heard`.
        made->toggle_mode = toggle_mode;
        made->disallow_untogle = disallow_untogle;
        button = tree.get_root()->add_child(std::move(made));
        button->pressed.connect([this] { heard.push_back("pressed"); });
        button->toggled_on.connect([this] { heard.push_back("toggled_on"); });
        button->toggled_off.connect([this] { heard.push_back("toggled_off"); });
        button->graphic_toggled_on.connect([this] { heard.push_back("graphic_toggled_on"); });
        button->graphic_toggled_off.connect([this] { heard.push_back("graphic_toggled_off"); });
        sound.clear();
    }
    // Reads the state of the animation player, so a test can tell what is shown from what
    // `is_toggled` reports.
    bool graphic_on() const { return button->get_graphic()->_on_off_animation_player->is_set_to_on(); }
    void tap(int finger) {
        press(finger, eng::Vector3());
        // Gives the press a frame of its own before the lift.
        step();
        lift(finger);
        step();
    }
};

TEST_F(PressableButtonTest, AMomentaryButtonStaysDownUntilTheLastFingerLifts) {
    add_button(false);
    press(0, eng::Vector3(-0.3f, 0, 0));
    step();
    EXPECT_TRUE(graphic_on());
    press(1, eng::Vector3(0.3f, 0, 0));
    step();
    lift(0);
    step();
    // Finger 1 still holds the button, so the first lift must not raise the graphic.
    EXPECT_TRUE(graphic_on());
    lift(1);
    step();
    EXPECT_FALSE(graphic_on());
    // Signals and sounds go by finger, not by the state of the button: two fingers give two
    // presses and two releases, though the graphic goes down and up once.
    EXPECT_EQ(heard, (Lines{"pressed", "pressed"}));
    EXPECT_EQ(sound.posts(), (Lines{"PLAY_INT_PRESSABLE_BUTTON_ROUND_ON on PressableButton",
                                    "PLAY_INT_PRESSABLE_BUTTON_ROUND_ON on PressableButton",
                                    "PLAY_INT_PRESSABLE_BUTTON_ROUND_OFF on PressableButton",
                                    "PLAY_INT_PRESSABLE_BUTTON_ROUND_OFF on PressableButton"}));
}

TEST_F(PressableButtonTest, EachPressFlipsAToggleAndHoldingChangesNothing) {
    add_button(true);
    press(0, eng::Vector3());
    step(30);
    // Half a second of holding still counts as one press; otherwise the toggle could have flipped
    // back.
    EXPECT_TRUE(button->is_toggled());
    EXPECT_TRUE(graphic_on());
    lift(0);
    step();
    EXPECT_TRUE(graphic_on());
    tap(0);
    EXPECT_FALSE(button->is_toggled());
    EXPECT_FALSE(graphic_on());
    // The press's own work runs before its signals.
    EXPECT_EQ(heard, (Lines{"graphic_toggled_on", "toggled_on", "pressed", "graphic_toggled_off",
                            "toggled_off", "pressed"}));
    EXPECT_EQ(sound.posts()[0], "PLAY_INT_PRESSABLE_BUTTON_UPGRADESET_ON on PressableButton");
}

TEST_F(PressableButtonTest, AToggleThatMayNotUntoggleIgnoresPressesButNotCode) {
    add_button(true, true);
    tap(0);
    tap(1);
    EXPECT_TRUE(button->is_toggled());
    // The second tap still emits `pressed`, but the toggle and its graphic stay as they are.
    EXPECT_EQ(heard, (Lines{"graphic_toggled_on", "toggled_on", "pressed", "pressed"}));
    EXPECT_EQ(sound.posts().size(), 5u) << "press, toggle, release, press, release";
    button->set_toggle(false);
    EXPECT_FALSE(button->is_toggled());
    EXPECT_EQ(heard.back(), "toggled_off");
}

TEST_F(PressableButtonTest, SettingTheToggleWithoutSignalShowsItSilentlyAndOnlyInToggleMode) {
    for (const bool toggle_mode : {true, false}) {
        SCOPED_TRACE(toggle_mode);
        // `add_button` leaves earlier lines in place, so each mode starts with an empty list.
        heard.clear();
        add_button(toggle_mode);
        button->set_toggle_no_signal(true);
        step();
        EXPECT_EQ(button->is_toggled(), toggle_mode);
        EXPECT_EQ(graphic_on(), toggle_mode);
        // The graphic's own signal still fires, as the graphic does change; `toggled_on` and the
        // sound are what is held back. In momentary mode the call has no effect.
        EXPECT_EQ(heard, toggle_mode ? Lines{"graphic_toggled_on"} : Lines{});
        EXPECT_TRUE(sound.posts().empty());
        button->queue_free();
        step();
    }
}

TEST_F(PressableButtonTest, TheGraphicKeepsItsLookInItsMaterials) {
    add_button(false);
    PressableButtonGraphic* graphic = button->get_graphic();
    EXPECT_FALSE(graphic->_icon_mesh->is_visible()) << "no icon texture";
    auto texture = eng::ImageTexture::create_filled(2, 2, eng::Color::RED);
    graphic->set_icon(texture);
    EXPECT_TRUE(graphic->_icon_mesh->is_visible());
    EXPECT_EQ(graphic->get_icon(), texture);
    graphic->set_icon_color(eng::Color::BLUE);
    graphic->set_button_color(eng::Color::RED);
    graphic->set_button_highlight_color(eng::Color(0.2f, 0.4f, 0.6f));
    EXPECT_EQ(graphic->get_icon_color(), eng::Color::BLUE);
    EXPECT_EQ(graphic->get_button_color(), eng::Color::RED);
    EXPECT_TRUE(graphic->get_button_highlight_color().is_equal_approx(eng::Color(0.2f, 0.4f, 0.6f)));

    // Made without its scene, this graphic has no meshes to write to. The setters do nothing, and
    // the getters fall back to null and black even after red was set.
    PressableButtonGraphic bare;
    bare.set_icon(texture);
    bare.set_icon_color(eng::Color::RED);
    EXPECT_EQ(bare.get_icon(), nullptr);
    EXPECT_EQ(bare.get_icon_color(), eng::Color::BLACK);
    EXPECT_EQ(bare.get_button_highlight_color(), eng::Color::BLACK);
}

TEST_F(PressableButtonTest, SettingADifferentGraphicLogsIt) {
    add_button(false);
    PressableButtonGraphic* graphic = button->get_graphic();
    log.lines.clear();
    // Setting the graphic already in use is not a change; null counts as a different one.
    button->set_graphic(graphic);
    EXPECT_TRUE(log.lines.empty());
    button->set_graphic(nullptr);
    EXPECT_EQ(log.lines, Lines{"HERE PARENT"});
}

}  // namespace
