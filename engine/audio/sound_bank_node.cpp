/*
 * Loads and unloads one bank through the tree's sound engine, counting its own successful loads.
 */
#include "engine/audio/sound_bank_node.h"

#include <cassert>

#include "engine/audio/sound_engine.h"
#include "engine/scene/scene_tree.h"

namespace eng {

bool SoundBankNode::load_bank() {
    assert(is_inside_tree());
    if (!SoundEngine::of(*get_tree()).load_bank(bank)) return false;
    ++_loads;
    return true;
}

void SoundBankNode::unload_bank() {
    // Without this, a surplus unload would drop a use that another node holds.
    if (_loads == 0) return;
    assert(is_inside_tree());
    --_loads;
    SoundEngine::of(*get_tree()).unload_bank(bank);
}

void SoundBankNode::act(SoundTrigger moment) {
    if (load_on == moment) load_bank();
    if (unload_on == moment) unload_bank();
}

}  // namespace eng
