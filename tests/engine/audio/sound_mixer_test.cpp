/*
 * Checks the arithmetic that turns positions, volume sliders, balance and switches into a left and
 * right gain and a variant number, without producing any sound. Each test starts from a mixer with
 * a listener at the origin, a source and a manager that has no position. Object values go in
 * through the setters, and gain() combines them for one object and bus. An object that was never
 * placed, or a mixer without a listener, skips distance and panning.
 */
#include "engine/audio/sound_mixer.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace eng;

namespace {

// Ids start at 1 because set_parameter() takes object 0 as the global scope.
constexpr ObjectId kListener = 1;
constexpr ObjectId kSource = 2;
constexpr ObjectId kManager = 3;

struct Mix {
    float left;
    float right;
};

// A listener at the origin looking down -Z (its right is +X), a source and an unplaced manager object.
SoundMixer make_mixer() {
    SoundMixer mixer;
    for (ObjectId id : {kListener, kSource, kManager}) mixer.add_object(id);
    mixer.set_listener(kListener);
    mixer.set_position(kListener, Transform3D());
    return mixer;
}

void expect_gain(const SoundMixer& mixer, ObjectId object, SoundBus bus, Mix expected, const char* what) {
    const std::optional<StereoGain> gain = mixer.gain(object, bus);
    // A failed assertion returns from this helper only, which is enough to keep the empty optional
    // from being dereferenced below.
    ASSERT_TRUE(gain.has_value()) << what;
    EXPECT_NEAR(gain->left, expected.left, 1e-4f) << what;
    EXPECT_NEAR(gain->right, expected.right, 1e-4f) << what;
}

}  // namespace

TEST(SoundMixer, PlacedSourcesFadeWithDistanceAndPanByTheirSideOfTheListener) {
    struct Case {
        const char* what;
        Vector3 source;
        float listener_turn;  // radians about +Y
        Mix expected;
    };
    // The distances fit a straight fall from full at 20 to silent at 100: at 60, (100 - 60) / 80 =
    // 0.5. Panning lowers the far channel by the sideways share of the direction: (-10, 0, -10) is
    // 14.14 away, 10 / 14.14 = 0.707, so the right keeps 0.293.
    const Case cases[] = {
        {"at the listener", {0, 0, 0}, 0, {1, 1}},
        {"ahead, near", {0, 0, -20}, 0, {1, 1}},
        {"to the right", {10, 0, 0}, 0, {0, 1}},
        {"ahead and to the left", {-10, 0, -10}, 0, {1, 1 - std::numbers::sqrt2_v<float> / 2}},
        {"half-way to silence", {0, 0, -60}, 0, {0.5f, 0.5f}},
        {"beyond hearing", {0, 0, -100}, 0, {0, 0}},
        {"right of the world, left of a listener turned round",
         {10, 0, 0},
         std::numbers::pi_v<float>,
         {1, 0}},
    };
    for (const Case& c : cases) {
        SoundMixer mixer = make_mixer();
        mixer.set_position(kListener, Transform3D(Basis(Vector3(0, 1, 0), c.listener_turn), Vector3()));
        mixer.set_position(kSource, Transform3D(Basis(), c.source));
        expect_gain(mixer, kSource, SoundBus::Effects, c.expected, c.what);
    }
}

TEST(SoundMixer, BusVolumesAndTheBalanceApplyToEveryVoice) {
    const SoundMixSettings names;
    struct Case {
        const char* what;
        SoundId parameter;
        double value;
        SoundBus bus;
        Mix expected;
    };
    // A slider counts as the square of its share of 100, so 50 gives 0.5 * 0.5 = 0.25, and 130 is
    // held at 100. The balance is centred at 50 and lowers only the channel it moves away from: 75
    // leaves the left (100 - 75) / 50 = 0.5.
    const Case cases[] = {
        {"effects at half the slider", names.effects_volume, 50, SoundBus::Effects, {0.25f, 0.25f}},
        {"music volume leaves effects", names.music_volume, 0, SoundBus::Effects, {1, 1}},
        {"music silenced", names.music_volume, 0, SoundBus::Music, {0, 0}},
        {"balance to the left", names.balance, 0, SoundBus::Music, {1, 0}},
        {"balance a little right", names.balance, 75, SoundBus::Effects, {0.5f, 1}},
        {"slider beyond its range", names.effects_volume, 130, SoundBus::Effects, {1, 1}},
    };
    for (const Case& c : cases) {
        SoundMixer mixer = make_mixer();
        mixer.set_parameter(c.parameter, c.value, 0);
        mixer.set_parameter(c.parameter, 0, kManager);  // set on an object, a control changes nothing
        expect_gain(mixer, kManager, c.bus, c.expected, c.what);
    }
}

TEST(SoundMixer, VolumeFadeAndPanMultiply) {
    SoundMixer mixer = make_mixer();
    mixer.set_parameter(SoundMixSettings{}.effects_volume, 50, 0);
    mixer.set_parameter(SoundMixSettings{}.balance, 25, 0);
    mixer.set_position(kSource, Transform3D(Basis(), Vector3(0, 0, -60)));
    // Volume 0.25 times distance 0.5 gives 0.125 on the left; balance 25 halves the right once
    // more to 0.0625.
    expect_gain(mixer, kSource, SoundBus::Effects, {0.125f, 0.0625f}, "all three");
}

TEST(SoundMixer, ForgottenObjectsHaveNoGainAndTheirSwitchesGo) {
    SoundMixer mixer = make_mixer();
    mixer.set_switch(10, 20, kSource);
    EXPECT_NE(mixer.variant(kSource), 0u);
    mixer.remove_object(kSource);
    EXPECT_FALSE(mixer.gain(kSource, SoundBus::Effects).has_value());
    // Adding the same id again starts clean, with variant 0 and no trace of the old switch.
    mixer.add_object(kSource);
    EXPECT_EQ(mixer.variant(kSource), 0u);
    // Without a listener every voice is a 2-D voice.
    mixer.set_position(kSource, Transform3D(Basis(), Vector3(10, 0, 0)));
    mixer.remove_object(kListener);
    // With the listener in place this source, 10 to the right, would give {0, 1}.
    expect_gain(mixer, kSource, SoundBus::Effects, {1, 1}, "no listener");
}

TEST(SoundMixer, TheSameSwitchValuesPickTheSameVariantInAnyOrder) {
    SoundMixer mixer = make_mixer();
    mixer.set_switch(10, 20, kSource);
    mixer.set_switch(30, 40, kSource);
    mixer.set_switch(30, 40, kManager);
    mixer.set_switch(10, 20, kManager);
    // The two objects got the same pairs in opposite order, so the variant must not depend on the
    // order of the calls. Zero is kept for an object without switches.
    EXPECT_EQ(mixer.variant(kSource), mixer.variant(kManager));
    EXPECT_EQ(mixer.variant(kListener), 0u);
    mixer.set_switch(30, 41, kManager);
    EXPECT_NE(mixer.variant(kSource), mixer.variant(kManager));
}
