/*
 * Checks how a TextFlowBubbleSpeaker turns its voice, id, followee and look into the voice switch,
 * the voice type switch and the pitch given to the sound engine. Special voices have a type of
 * their own, while generic ones spread over three types by a remainder of 3. A look, when there is
 * one, overrides the voice and changes it lastingly.
 */
#include "game/modules/text_flow/text_flow_bubble_speaker.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/Sonvex/resources/sonvex_ids.h"

namespace {

namespace VOICE = ZK::SWITCHES::NPC_VOICE::SWITCH;
namespace TYPE = ZK::SWITCHES::NPC_VOICE_TYPE::SWITCH;

TEST(TextFlowBubbleSpeaker, EachVoiceHasItsSwitches) {
    struct Case {
        SpeakerVoice voice;
        eng::SoundId npc_voice;
        eng::SoundId npc_voice_type;
    };
    const Case cases[] = {
        {SpeakerVoice::Believer, VOICE::BELIEVER, TYPE::GENERIC_B},
        {SpeakerVoice::Follower, VOICE::FOLLOWER, TYPE::GENERIC_B},
        {SpeakerVoice::Fanatic, VOICE::FANACTIC, TYPE::GENERIC_B},
        {SpeakerVoice::Priest, VOICE::SPECIAL, TYPE::HUB_PRIEST},
        {SpeakerVoice::FanaticPriest, VOICE::SPECIAL, TYPE::HUB_FANACTIC},
        {SpeakerVoice::Zur, VOICE::SPECIAL, TYPE::CHAR_ZUR},
        {SpeakerVoice::Nando, VOICE::SPECIAL, TYPE::CHAR_NANDO},
        {SpeakerVoice::Nene, VOICE::SPECIAL, TYPE::CHAR_NENE},
        {SpeakerVoice::Ju, VOICE::SPECIAL, TYPE::CHAR_JU},
        {SpeakerVoice::Adao, VOICE::SPECIAL, TYPE::CHAR_ADAO},
        {SpeakerVoice::Vevivu, VOICE::SPECIAL, TYPE::CHAR_VEVIVU},
    };
    for (const Case& c : cases) {
        // The id 4 leaves 1 when divided by 3, which is GENERIC_B, so the three generic voices
        // expect that type. The special voices must ignore the id.
        TextFlowBubbleSpeaker speaker(nullptr, {}, c.voice, 4);
        SCOPED_TRACE(static_cast<int>(c.voice));
        EXPECT_EQ(speaker.get_sonvex_voice(), c.npc_voice);
        EXPECT_EQ(speaker.get_sonvex_voice_type(), c.npc_voice_type);
    }
}

TEST(TextFlowBubbleSpeaker, AGenericTypeComesFromTheIdElseTheFolloweeElseTheFirst) {
    eng::SceneTree tree;
    const eng::SoundId generic[] = {TYPE::GENERIC_A, TYPE::GENERIC_B, TYPE::GENERIC_C};
    EXPECT_EQ(TextFlowBubbleSpeaker().get_sonvex_voice_type(), TYPE::GENERIC_A);
    // 5 % 3 is 2, the third type. The line before has neither id nor followee and gets the first.
    EXPECT_EQ(TextFlowBubbleSpeaker(nullptr, {}, SpeakerVoice::Believer, 5).get_sonvex_voice_type(),
              TYPE::GENERIC_C);
    for (int i = 0; i < 3; ++i) {
        eng::Node3D* node = tree.get_root()->add_new<eng::Node3D>();
        // The expected type is worked out from the node's own instance id, as ids are handed out
        // by the engine and cannot be written down here.
        EXPECT_EQ(TextFlowBubbleSpeaker(node).get_sonvex_voice_type(), generic[node->get_instance_id() % 3]);
    }
    // The pitch is drawn at random, so just its range can be checked.
    TextFlowBubbleSpeaker drawn;
    EXPECT_GE(drawn.get_sonvex_voice_pitch(), 0.0f);
    EXPECT_LE(drawn.get_sonvex_voice_pitch(), 1.0f);
}

TEST(TextFlowBubbleSpeaker, ALookDecidesTheVoiceForGood) {
    eng::SceneTree tree;
    auto* look = tree.get_root()->add_new<GraphicNPC_RegularRandomizer>();
    // The speaker starts as Zur so that a change made by the look can be told from the voice it
    // was given.
    TextFlowBubbleSpeaker speaker(nullptr, {}, SpeakerVoice::Zur, -1, look);
    look->make_type(GraphicNPC_RegularRandomizer::Type::Magenta);
    EXPECT_EQ(speaker.get_sonvex_voice(), VOICE::FOLLOWER);
    EXPECT_EQ(speaker.voice, SpeakerVoice::Follower);
    // A look without a type does not bring Zur back, because Follower has replaced it in the voice
    // field. A later look with a type still changes the voice.
    look->make_type(GraphicNPC_RegularRandomizer::Type::None);
    EXPECT_EQ(speaker.get_sonvex_voice(), VOICE::FOLLOWER);
    look->make_type(GraphicNPC_RegularRandomizer::Type::BelieverFanatic);
    EXPECT_EQ(speaker.get_sonvex_voice(), VOICE::FANACTIC);
}

}  // namespace
