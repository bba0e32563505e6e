/*
 * Gives one bank two users, a direct engine call and a node, and checks that it stays loaded until
 * both have given it back, while a duplicate of the node has no use to give.
 */
#include "engine/audio/sound_bank_node.h"

#include <gtest/gtest.h>

#include "engine/audio/sound_engine.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(SoundBankNode, LoadsOnEntryAndGivesBackOnlyItsOwnUseOnExit) {
    SceneTree tree;
    SoundEngine& engine = SoundEngine::of(tree);
    ASSERT_TRUE(engine.load_bank("SFX_NPC"));
    auto made = std::make_unique<SoundBankNode>();
    made->bank = "SFX_NPC";
    made->load_on = SoundTrigger::EnterTree;
    made->unload_on = SoundTrigger::ExitTree;
    SoundBankNode* node = tree.get_root()->add_child(std::move(made));
    std::unique_ptr<Node> copy = node->duplicate();
    tree.get_root()->remove_child(node);
    EXPECT_TRUE(engine.is_bank_loaded("SFX_NPC")) << "the first user still holds it";
    // Returns the last use, so only now is the bank really unloaded.
    ASSERT_TRUE(engine.unload_bank("SFX_NPC"));
    EXPECT_FALSE(engine.is_bank_loaded("SFX_NPC"));
    static_cast<SoundBankNode*>(copy.get())->unload_bank();  // a copy holds no use
    EXPECT_FALSE(engine.is_bank_loaded("SFX_NPC"));
}
