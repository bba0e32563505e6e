/*
 * Tests the accessibility service as a whole: storing settings, speaking, choosing a voice,
 * rewriting rich text and resetting. The fixture replaces speech with a silent backend that
 * records what it is asked to say, and storage with a string and a save counter. Tests call
 * initialize themselves, so they can fill the string first, and then compare the service's state
 * with what was stored or spoken.
 */
#include "engine/access/accessibility.h"

#include <gtest/gtest.h>

#include "engine/access/silent_tts_backend.h"
#include "engine/scene/scene_tree.h"

using namespace eng;
using State = Accessibility::TTS_VOICES_STATE;

namespace {

struct AccessibilityFixture : testing::Test {
    SceneTree tree;
    Accessibility& access = Accessibility::of(tree);
    // Points into the backend that the service owns, so it is good only while that backend is
    // installed.
    SilentTtsBackend* tts = nullptr;
    // Ties the storage functions to an object's lifetime; a test destroys it to end the storing.
    std::unique_ptr<Object> owner = std::make_unique<Object>();
    std::string stored;
    int saves = 0;

    void SetUp() override {
        auto backend = std::make_unique<SilentTtsBackend>();
        // The last two values are a language and its rank within the voice, where the lower rank
        // wins. "roa/pt-BR" is listed twice because it serves both pt-br (5) and pt (6).
        backend->set_voices({{"gmw/en", "English", "en", 2},
                             {"roa/pt", "Portuguese", "pt", 5},
                             {"roa/pt-BR", "Portuguese (Brazil)", "pt-br", 5},
                             {"roa/pt-BR", "Portuguese (Brazil)", "pt", 6}});
        tts = backend.get();
        access.set_tts_backend(std::move(backend));
    }
    // Kept out of SetUp so that a test can set `stored`, or look at the service, before the
    // settings are read.
    void initialize() {
        access.initialize(
            owner.get(),
            [this](const std::string& text) {
                stored = text;
                ++saves;
            },
            [this] { return stored; });
    }
    AccessibilitySettings saved() const { return AccessibilitySettings::from_text(stored); }
};

}  // namespace

TEST_F(AccessibilityFixture, InitializeReadsTheStoredTextAndStoresEveryChange) {
    AccessibilitySettings before;
    before.tts_enabled = true;
    before.high_contrast.enabled = true;
    stored = before.to_text();
    // The controller does not exist until initialize has run.
    EXPECT_EQ(access.high_contrast_controller(), nullptr);
    initialize();
    ASSERT_NE(access.high_contrast_controller(), nullptr);
    EXPECT_TRUE(access.get_tts_enabled());
    EXPECT_TRUE(access.high_contrast_controller()->get_enabled());
    // Reading the stored text must not write it back.
    EXPECT_EQ(saves, 0);

    access.set_tts_speed(2.0f);
    access.set_high_contrast_group_color("danger", Color::BLUE);
    access.set_bbcode_removed_tag("wave", true);
    // One save for each of the three setters, with no batching.
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(saved().tts_speed, 2.0f);
    EXPECT_EQ(saved().high_contrast.group_colors[3].second, Color::BLUE);
    EXPECT_EQ(saved(), access.get_settings());

    owner.reset();
    access.set_tts_volume(0.5f);
    EXPECT_EQ(saves, 3) << "nothing is stored once the owner of the functions is gone";
}

TEST_F(AccessibilityFixture, SpeaksInterfaceAndDialogueOnlyWhileTheirSwitchIsOn) {
    initialize();
    EXPECT_FALSE(access.tts_speak("Play"));
    // After the text come interrupt, speed, pitch and variant, as the recorded values below show.
    EXPECT_FALSE(access.tts_speak_dialogue("Hello there", false, 1.0f, 0.3f, 7));
    access.set_tts_enabled(true);
    access.set_tts_speed(1.5f);
    EXPECT_TRUE(access.tts_speak("Play"));
    EXPECT_FALSE(access.tts_speak(""));
    // The interface switch alone is not enough for dialogue, which has a switch of its own.
    EXPECT_FALSE(access.tts_speak_dialogue("Hello there", false, 1.0f, 0.3f, 7));
    access.set_tts_dialogues_enabled(true);
    access.set_tts_dialogue_volume(0.25f);
    EXPECT_TRUE(access.tts_speak_dialogue("Hello there", false, 2.0f, 0.3f, 7));

    const auto& spoken = tts->get_spoken();
    // Of the calls above only two were accepted, and the refused ones, the empty text among them,
    // must not have reached the backend.
    ASSERT_EQ(spoken.size(), 2u);
    EXPECT_EQ(spoken[0].text, "Play");
    EXPECT_EQ(spoken[0].voice, "gmw/en");
    EXPECT_EQ(spoken[0].speed, 1.5f);
    EXPECT_TRUE(spoken[0].interrupt);
    EXPECT_EQ(spoken[1].variant, 7u);
    // Dialogue keeps the 2.0 passed in its call; the interface speed of 1.5 does not touch it.
    EXPECT_EQ(spoken[1].speed, 2.0f);
    EXPECT_EQ(spoken[1].volume, 0.25f);
    EXPECT_EQ(spoken[1].pitch, 0.3f);
    EXPECT_FALSE(spoken[1].interrupt);
}

TEST_F(AccessibilityFixture, VoiceStateFollowsTheSwitchesTheLanguageAndTheInstalledVoices) {
    initialize();
    // With both switches off the voices are not looked up, but the language is remembered and
    // takes effect when speech is turned on next.
    EXPECT_EQ(access.set_tts_voice_language("pt_BR"), State::VOICES_NOT_REQUESTED);
    EXPECT_EQ(access.set_tts_enabled(true), State::SUCCESS_VOICES_AVAILABLE);
    access.tts_speak("a");
    EXPECT_EQ(tts->get_spoken().back().voice, "roa/pt-BR");
    // Two voices speak pt: "roa/pt" with rank 5 and "roa/pt-BR" with rank 6, so the first is
    // chosen.
    EXPECT_EQ(access.set_tts_voice_language("pt"), State::SUCCESS_VOICES_AVAILABLE);
    access.tts_speak("a");
    EXPECT_EQ(tts->get_spoken().back().voice, "roa/pt") << "the voice that puts the language first";
    // No voice lists en-us, so success here means falling back to the plain "en" voice.
    EXPECT_EQ(access.set_tts_voice_language("en_US"), State::SUCCESS_VOICES_AVAILABLE);
    // The language is kept although no voice speaks it, and speaking is then refused.
    EXPECT_EQ(access.set_tts_voice_language("ja"), State::WARNING_NO_VOICES_IN_LANGUAGE);
    EXPECT_EQ(access.get_tts_voice_language(), "ja");
    EXPECT_FALSE(access.tts_speak("a"));
    EXPECT_EQ(access.set_tts_enabled(false), State::VOICES_NOT_REQUESTED);
    // From here on `tts` must not be used, since the backend it points to is replaced.
    auto empty = std::make_unique<SilentTtsBackend>();
    empty->set_voices({});
    access.set_tts_backend(std::move(empty));
    // Having no voices at all is an error of its own, apart from the warning for a missing
    // language, and the dialogue switch alone is enough to trigger the lookup.
    EXPECT_EQ(access.set_tts_dialogues_enabled(true), State::ERROR_NO_VOICES_IN_SYSTEM);
}

TEST_F(AccessibilityFixture, ParseBbcodeShowsRichTextWithThePlayersTextSettings) {
    initialize();
    const std::string text = "[wave amp=50]Hi[/wave] [color=#ff0000]you[/color] [font_size=20]!![/font_size]";
    // The whole text is wrapped in the base size and the default colour, while the text's own red
    // gives way to the highlight colour.
    EXPECT_EQ(access.parse_bbcode(text, 32),
              "[font_size=32][color=#000000][wave amp=50]Hi[/wave] [color=#ff00ff]you[/color] "
              "[font_size=20]!![/font_size][/color][/font_size]");
    // The ratio scales the base size and the sizes inside the text alike: 32 becomes 48 and 20
    // becomes 30.
    access.set_font_size_ratio(1.5f);
    access.set_font_color_default(Color::WHITE);
    access.set_font_color_highlight(Color::from_rgba8(0x00, 0xd4, 0xca));
    // Removing a tag drops its markers but keeps the words between them, so "Hi" stays.
    access.set_bbcode_removed_tag("wave", true);
    EXPECT_EQ(
        access.parse_bbcode(text, 32),
        "[font_size=48][color=#ffffff]Hi [color=#00d4ca]you[/color] [font_size=30]!![/font_size][/color]"
        "[/font_size]");
    // Only colour tags within the text go away; the outer wrapper with the default colour remains.
    access.set_bbcode_removed_tag("color", true);
    access.set_bbcode_removed_tag("wave", false);
    EXPECT_EQ(access.parse_bbcode(text, 32),
              "[font_size=48][color=#ffffff][wave amp=50]Hi[/wave] you [font_size=30]!![/font_size][/color]"
              "[/font_size]");
}

TEST_F(AccessibilityFixture, ResetRestoresEveryDefaultAndStoresItOnce) {
    initialize();
    access.set_tts_enabled(true);
    access.set_font_size_ratio(1.4f);
    access.set_high_contrast_enabled(true);
    access.set_high_contrast_group_color("enemy", Color::GREEN);
    int enabled_changes = 0;
    int group_changes = 0;
    // Connected after the settings were changed, so the counters see only what the reset does.
    access.high_contrast_controller()->enabled_changed.connect([&] { ++enabled_changes; });
    access.high_contrast_controller()->groups_settings_changed.connect([&] { ++group_changes; });
    const int saves_before = saves;
    access.reset_all_settings();
    // Several settings change at once, yet the reset stores them together in a single save.
    EXPECT_EQ(saves, saves_before + 1);
    EXPECT_EQ(access.get_settings(), AccessibilitySettings());
    EXPECT_EQ(saved(), AccessibilitySettings());
    EXPECT_EQ(enabled_changes, 1);
    EXPECT_EQ(group_changes, 1);
    // Only a lower bound, so stops caused by earlier calls do not matter.
    EXPECT_GE(tts->get_stop_count(), 1) << "what was being said stops too";
}
