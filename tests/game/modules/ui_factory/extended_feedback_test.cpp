/*
 * Checks when the factory's widgets speak and when they play an interface sound. The fixture runs
 * a started audio world with a silent speech backend, and heard() joins what both recorded into
 * one list, speech first. A test drains that list, acts on a widget, then compares the next list
 * whole, so an extra sound fails it as surely as a missing one.
 */
#include "game/modules/ui_factory/extended_feedback.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/access/accessibility.h"
#include "engine/access/silent_tts_backend.h"
#include "engine/events/input_event.h"
#include "engine/scene/viewport.h"
#include "engine/text/translation_server.h"
#include "engine/ui/button_group.h"
#include "game/modules/ui_factory/extended_label.h"
#include "game/modules/ui_factory/ui_factory.h"
#include "tests/support/audio_world.h"

namespace {

class ExtendedFeedbackTest : public ::testing::Test {
public:
    void SetUp() override {
        world.start();
        auto tts = std::make_unique<eng::SilentTtsBackend>();
        tts->set_voices({{"gmw/en", "English", "en", 2}});
        // The plain pointer is kept before the backend is moved away, because heard() reads the
        // spoken texts through it.
        spoken_backend = tts.get();
        eng::Accessibility::of(world.tree).set_tts_backend(std::move(tts));
    }
    void set_speech(bool on) { eng::Accessibility::of(world.tree).set_tts_enabled(on); }
    // What was heard since the last call: the spoken texts, then the interface sounds.
    std::vector<std::string> heard() {
        // The two sources are drained in different ways. The backend's list is left as it is and
        // read on from _spoken_seen, while the audio record is cleared. The result therefore tells
        // the order within speech and within sounds, not between the two.
        std::vector<std::string> out;
        for (std::size_t i = _spoken_seen; i < spoken_backend->get_spoken().size(); ++i)
            out.push_back("say " + spoken_backend->get_spoken()[i].text);
        _spoken_seen = spoken_backend->get_spoken().size();
        // The event name is cut out between "post ", which is five characters, and the next space:
        // "post PLAY_UI_SLIDER_CHANGED on AudioManager" gives "PLAY_UI_SLIDER_CHANGED".
        for (const std::string& call : world.record().calls())
            if (call.starts_with("post ")) out.push_back(call.substr(5, call.find(' ', 5) - 5));
        world.record().clear();
        return out;
    }
    // A press as the player makes it, through the focused button.
    void press(eng::BaseButton* button) {
        // The action names no target, so the button must hold the focus before the event is
        // pushed.
        button->grab_focus();
        world.tree.push_input(eng::InputEventAction("ui_accept", true));
    }
    template <class T>
    T* place(std::unique_ptr<T> widget) {
        return world.tree.get_root()->add_child(std::move(widget));
    }

    AudioWorld world;
    eng::SilentTtsBackend* spoken_backend = nullptr;

private:
    std::size_t _spoken_seen = 0;
};

TEST_F(ExtendedFeedbackTest, PressesAndTogglesSpeakOrSoundAsTheRulesSay) {
    const std::string on = "say " + eng::tr("tts_toggle_turned_on");
    const std::string off = "say " + eng::tr("tts_toggle_turned_off");
    const std::string press = "PLAY_UI_BUTTON_PRESSED";
    const std::string untoggle = "PLAY_UI_BUTTON_UNTOGGLED";
    // One action with the exact list expected for each speech setting. Where a toggle is spoken,
    // no sound comes with it; the plain button's press sounds either way.
    struct Case {
        const char* name;
        std::function<void(ExtendedFeedbackTest&)> act;
        std::vector<std::string> with_speech;
        std::vector<std::string> without_speech;
    };
    const std::vector<Case> cases = {
        {"a plain button's press",
         [](ExtendedFeedbackTest& t) { t.press(t.place(UIFactory::get_button("b"))); },
         {press},
         {press}},
        {"a toggle button pressed on",
         [](ExtendedFeedbackTest& t) {
             ExtendedButton* button = t.place(UIFactory::get_button("b"));
             button->set_toggle_mode(true);
             t.press(button);
         },
         {on},
         {press}},
        {"a check box turned off",
         [](ExtendedFeedbackTest& t) {
             // The box is made already checked. Only the "off" is expected, so the checked default
             // has to stay silent.
             ExtendedCheckBox* box = t.place(UIFactory::get_check_box("c", {}, true));
             box->set_pressed(false);
         },
         {off},
         {untoggle}},
        {"a radio member released because another was checked",
         [](ExtendedFeedbackTest& t) {
             // Checking the second box releases the first. One entry is expected, for the box that
             // was checked; the release adds neither speech nor a sound.
             auto group = std::make_shared<eng::ButtonGroup>();
             ExtendedCheckBox* first = t.place(UIFactory::get_check_box("a", {}, true));
             ExtendedCheckBox* second = t.place(UIFactory::get_check_box("b"));
             first->set_button_group(group);
             second->set_button_group(group);
             second->set_pressed(true);
         },
         {on},
         {press}},
        {"a member of a group that lets go turned off",
         [](ExtendedFeedbackTest& t) {
             auto group = std::make_shared<eng::ButtonGroup>();
             // With this set, the checked member can be turned off without another taking its
             // place, and it is then heard like a box without a group.
             group->set_allow_unpress(true);
             ExtendedCheckBox* box = t.place(UIFactory::get_check_box("a", {}, true));
             box->set_button_group(group);
             box->set_pressed(false);
         },
         {off},
         {untoggle}},
    };
    for (const Case& c : cases) {
        for (bool speech : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (speech ? ", speech on" : ", speech off"));
            set_speech(speech);
            // Drops what the run before left behind, since the five cases, each run twice, share
            // one world and one backend.
            heard();
            c.act(*this);
            EXPECT_EQ(heard(), speech ? c.with_speech : c.without_speech);
        }
    }
}

TEST_F(ExtendedFeedbackTest, APressSoundEventAndIdBothPlayOnACountedPress) {
    ExtendedButton* button = place(UIFactory::get_button("b"));
    button->_sfx_press = std::make_shared<eng::SoundEvent>("PLAY_UI_BUTTON_BACK");
    heard();
    button->pressed.emit();
    // Signals emitted by hand skip the press handling; a counted press runs it.
    EXPECT_TRUE(heard().empty());
    press(button);
    // The event object comes first, then the press sound given by id; setting the one does not
    // replace the other.
    EXPECT_EQ(heard(), (std::vector<std::string>{"PLAY_UI_BUTTON_BACK", "PLAY_UI_BUTTON_PRESSED"}));
}

TEST_F(ExtendedFeedbackTest, ThePointerEnteringAWidgetSpeaksItsCustomOrOwnText) {
    set_speech(true);
    ExtendedButton* button = place(UIFactory::get_button("menu_confirm"));
    ExtendedCheckBox* box = place(UIFactory::get_check_box("menu_toggle"));
    ExtendedLabel* label = place(UIFactory::get_label("menu_label"));
    world.tree.step_frames(1);
    heard();
    // Three sources of text: the button has no custom text and speaks its own, translated; the
    // box's custom text is a key and is translated too; the label's custom text is heard as
    // written.
    button->mouse_entered.emit();
    box->_tts_custom_hover_text = "tts_button_menu_close";
    box->mouse_entered.emit();
    label->_tts_custom_text = "custom";
    label->mouse_entered.emit();
    EXPECT_EQ(heard(), (std::vector<std::string>{"say " + eng::tr("menu_confirm"),
                                                 "say " + eng::tr("tts_button_menu_close"), "say custom"}));
    // Two different switches are tried here, the hover one on the button and the general one on
    // the label.
    button->_tts_hover_disabled = true;
    label->_tts_disabled = true;
    button->mouse_entered.emit();
    label->mouse_entered.emit();
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(label->get_mouse_filter(), eng::Control::MouseFilter::Pass);
    label->set_extended_mouse_filter(eng::Control::MouseFilter::Stop);
    EXPECT_EQ(label->get_mouse_filter(), eng::Control::MouseFilter::Stop);
}

}  // namespace
