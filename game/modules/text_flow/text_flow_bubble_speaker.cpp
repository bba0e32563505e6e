/*
 * Turns a speaker's kind of voice into the two sound switches and the pitch that a bubble sets
 * before it posts its voice sound. Each getter first lets the linked look, if there is one,
 * replace the stored voice, so a look that changes is heard from the next line on. Named
 * characters and priests have a voice type of their own; the other kinds share three generic ones.
 */
#include "game/modules/text_flow/text_flow_bubble_speaker.h"

#include "engine/core/random.h"
#include "game/Sonvex/resources/sonvex_ids.h"

namespace {

namespace VOICE = ZK::SWITCHES::NPC_VOICE::SWITCH;
namespace VOICE_TYPE = ZK::SWITCHES::NPC_VOICE_TYPE::SWITCH;

constexpr eng::SoundId GENERIC_TYPES[] = {VOICE_TYPE::GENERIC_A, VOICE_TYPE::GENERIC_B,
                                          VOICE_TYPE::GENERIC_C};

}  // namespace

TextFlowBubbleSpeaker::TextFlowBubbleSpeaker(eng::Node3D* followee, eng::Vector3 offset, SpeakerVoice voice,
                                             int voice_type_id,
                                             GraphicNPC_RegularRandomizer* voice_based_on_graphic)
    : followee(followee),
      offset(offset),
      voice(voice),
      voice_type_id(voice_type_id),
      voice_pitch(eng::randf()),
      voice_based_on_graphic(voice_based_on_graphic) {}

// Does not unlink the look: while one with a kind of its own is linked, the next getter overwrites
// the voice set here.
void TextFlowBubbleSpeaker::set_voice(SpeakerVoice new_voice, int new_voice_type_id) {
    voice = new_voice;
    voice_type_id = new_voice_type_id;
}

void TextFlowBubbleSpeaker::apply_graphic_voice() {
    const GraphicNPC_RegularRandomizer* graphic = voice_based_on_graphic.get();
    if (!graphic) return;
    switch (graphic->get_type()) {
        case GraphicNPC_RegularRandomizer::Type::Magenta:
            voice = SpeakerVoice::Follower;
            break;
        case GraphicNPC_RegularRandomizer::Type::Believer:
            voice = SpeakerVoice::Believer;
            break;
        case GraphicNPC_RegularRandomizer::Type::BelieverFanatic:
            voice = SpeakerVoice::Fanatic;
            break;
        // A look without a kind leaves the voice as it was, including one taken from an earlier
        // look.
        case GraphicNPC_RegularRandomizer::Type::None:
            break;
    }
}

eng::SoundId TextFlowBubbleSpeaker::get_sonvex_voice() {
    apply_graphic_voice();
    switch (voice) {
        case SpeakerVoice::Believer:
            return VOICE::BELIEVER;
        case SpeakerVoice::Follower:
            return VOICE::FOLLOWER;
        case SpeakerVoice::Fanatic:
            return VOICE::FANACTIC;
        default:
            // Priests and named characters share this switch; the voice type tells them apart.
            return VOICE::SPECIAL;
    }
}

eng::SoundId TextFlowBubbleSpeaker::get_sonvex_voice_type() {
    apply_graphic_voice();
    switch (voice) {
        case SpeakerVoice::Priest:
            return VOICE_TYPE::HUB_PRIEST;
        case SpeakerVoice::FanaticPriest:
            return VOICE_TYPE::HUB_FANACTIC;
        case SpeakerVoice::Zur:
            return VOICE_TYPE::CHAR_ZUR;
        case SpeakerVoice::Nando:
            return VOICE_TYPE::CHAR_NANDO;
        case SpeakerVoice::Nene:
            return VOICE_TYPE::CHAR_NENE;
        case SpeakerVoice::Ju:
            return VOICE_TYPE::CHAR_JU;
        case SpeakerVoice::Adao:
            return VOICE_TYPE::CHAR_ADAO;
        case SpeakerVoice::Vevivu:
            return VOICE_TYPE::CHAR_VEVIVU;
        // The kinds without a type of their own leave the switch and get a generic type below.
        case SpeakerVoice::Believer:
        case SpeakerVoice::Follower:
        case SpeakerVoice::Fanatic:
            break;
    }
    // Wraps around, so larger numbers are valid: 4 gives 4 % 3 = 1, the second type. A negative
    // number falls through to the followee.
    if (voice_type_id >= 0) return GENERIC_TYPES[voice_type_id % 3];
    // The instance id stays the same for the node's lifetime, so a followee keeps one type from
    // line to line, and speakers over the same node share it.
    if (const eng::Node3D* node = followee.get()) return GENERIC_TYPES[node->get_instance_id() % 3];
    // Reached when the followee is gone or was never set.
    return GENERIC_TYPES[0];
}

float TextFlowBubbleSpeaker::get_sonvex_voice_pitch() {
    // The look may replace the voice here too, but the pitch returned does not depend on it.
    apply_graphic_voice();
    return voice_pitch;
}
