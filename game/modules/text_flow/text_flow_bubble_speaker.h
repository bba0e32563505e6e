#pragma once

#include "engine/audio/sound_backend.h"
#include "engine/core/signal.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/resource.h"
#include "game/elements/npc/graphic_npc_regular_randomizer.h"

/// The kinds of voice a speech bubble speaks with.
enum class SpeakerVoice {
    Follower,
    Believer,
    Fanatic,
    Priest,
    FanaticPriest,
    Zur,
    Nando,
    Nene,
    Ju,
    Adao,
    Vevivu
};

/// Who says the lines of a speech bubble: the node the bubble follows and the voice it speaks with.
class TextFlowBubbleSpeaker : public eng::ResourceClones<TextFlowBubbleSpeaker> {
public:
    /// A speaker over `followee`; its pitch is drawn once, from 0 to 1.
    explicit TextFlowBubbleSpeaker(eng::Node3D* followee = nullptr, eng::Vector3 offset = {},
                                   SpeakerVoice voice = SpeakerVoice::Believer, int voice_type_id = -1,
                                   GraphicNPC_RegularRandomizer* voice_based_on_graphic = nullptr);

    /// The node the bubble follows.
    eng::Weak<eng::Node3D> followee;
    /// Added to the followee's world position.
    eng::Vector3 offset;
    /// The kind of voice.
    SpeakerVoice voice = SpeakerVoice::Believer;
    /// Picks one of the three generic voice types; -1 derives it from the followee.
    int voice_type_id = -1;
    /// The pitch of the voice, 0 to 1.
    float voice_pitch = 0;
    /// When set, the kind of its look decides the voice.
    eng::Weak<GraphicNPC_RegularRandomizer> voice_based_on_graphic;

    /// Sets the voice and the generic voice type.
    void set_voice(SpeakerVoice new_voice = SpeakerVoice::Believer, int new_voice_type_id = -1);
    /// The voice's switch of the group `NPC_VOICE`.
    eng::SoundId get_sonvex_voice();
    /// The voice's switch of the group `NPC_VOICE_TYPE`.
    eng::SoundId get_sonvex_voice_type();
    /// The voice's pitch.
    float get_sonvex_voice_pitch();

    /// A bubble of this speaker was shown.
    eng::Signal<> bubble_started;
    /// A bubble of this speaker was told to finish (on every such call).
    eng::Signal<> bubble_finished;

private:
    // A look's kind replaces the voice for good.
    void apply_graphic_voice();
};
