#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/sound_backend.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_mixer.h"

namespace eng {

/// Makes short synthesised sounds for events, so that a desktop run is not silent without recorded sounds:
/// each event gets a voice chosen from its bank and name, pitched by its identifier and the variant its
/// game object's switches pick. Mixes into stereo float frames, each voice with its own left and right
/// gains (which glide to new values over one mixed block, so that changes do not click); it has no device
/// of its own.
class SoundSynth {
public:
    /// The kinds of sound it makes.
    enum class Kind : std::uint8_t {
        Click,  ///< A short tick, for the interface.
        Blip,   ///< A falling beep, for most effects.
        Noise,  ///< A decaying noise burst, for explosions, deaths and destruction.
        Tone,   ///< A soft chord, for music.
        Hum,    ///< A quiet sustained drone, for effect loops.
    };

    /// What one voice plays.
    struct Recipe {
        Kind kind = Kind::Blip;
        float frequency = 440.0f;          ///< Hertz of the main pitch.
        float seconds = 0.0f;              ///< Length; 0 plays until stopped.
        float gain = 0.2f;                 ///< Peak amplitude.
        SoundBus bus = SoundBus::Effects;  ///< The volume it follows.
    };

    /// The sound of an event, in a variant (0: the plain one; others move the pitch up to five semitones
    /// either way); nullopt for events that only stop others (length 0, no loop).
    static std::optional<Recipe> recipe_for(const SoundEventInfo& event, std::uint32_t variant = 0);

    /// A mixer at `sample_rate` frames per second.
    explicit SoundSynth(int sample_rate);

    /// Changes the frame rate; only before any voice starts.
    void set_sample_rate(int sample_rate);
    /// Starts a voice for a playing id on a game object with its gains (dropping the oldest voice when too
    /// many sound).
    void start(PlayingId playing, const Recipe& recipe, ObjectId object = 0, StereoGain gain = {});
    /// Gives every voice the gains `gain_of(object, bus)` returns for it, where it returns any.
    template <class GainOf>
    void set_gains(GainOf&& gain_of) {
        for (Voice& voice : _voices)
            if (std::optional<StereoGain> gain = gain_of(voice.object, voice.recipe.bus))
                voice.target = *gain;
    }
    /// Fades a voice out over `fade_ms` (a few milliseconds at least, so that it does not click).
    void stop(PlayingId playing, int fade_ms, FadeCurve curve);
    /// Writes `frames` stereo frames (left, right interleaved) of every voice, and drops voices that ended.
    void mix(float* out, int frames);
    /// Number of voices sounding.
    std::size_t voice_count() const { return _voices.size(); }

private:
    struct Voice {
        PlayingId playing = 0;
        Recipe recipe;
        ObjectId object = 0;
        StereoGain gain;          ///< where the last block ended
        StereoGain target;        ///< where the next block ends
        std::int64_t length = 0;  ///< frames; 0 for endless
        std::int64_t position = 0;
        double phase = 0.0;
        double phase2 = 0.0;
        std::uint32_t noise = 0;
        float filtered = 0.0f;
        std::int64_t fade_length = 0;
        std::int64_t fade_position = -1;  ///< -1 while not fading
        FadeCurve curve = FadeCurve::Linear;
    };

    float sample(Voice& voice) const;
    bool ended(const Voice& voice) const;

    int _rate;
    std::vector<Voice> _voices;
};

}  // namespace eng
