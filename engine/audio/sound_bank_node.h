#pragma once

#include <string>

#include "engine/audio/sound_trigger.h"
#include "engine/scene/node.h"

namespace eng {

/// A node that loads a sound bank and unloads it again at moments of its life or on request.
class SoundBankNode : public Clones<SoundBankNode, Node> {
public:
    SoundBankNode() = default;
    /// A copy holds no use of the bank.
    SoundBankNode(const SoundBankNode& other)
        : Clones(other), bank(other.bank), load_on(other.load_on), unload_on(other.unload_on) {}

    /// The bank's name ("SFX_UI").
    std::string bank;
    /// When it loads the bank by itself.
    SoundTrigger load_on = SoundTrigger::None;
    /// When it unloads the bank by itself.
    SoundTrigger unload_on = SoundTrigger::None;

    /// Loads the bank (each load counts as one user of it); false when it cannot be read.
    bool load_bank();
    /// Drops one use of the bank made through this node; nothing when it holds none.
    void unload_bank();

protected:
    void _enter_tree() override { act(SoundTrigger::EnterTree); }
    void _ready() override { act(SoundTrigger::Ready); }
    void _exit_tree() override { act(SoundTrigger::ExitTree); }

private:
    void act(SoundTrigger moment);

    int _loads = 0;
};

}  // namespace eng
