#pragma once

#include <cstdint>

namespace eng {

/// The moment of a node's life at which a sound node acts.
enum class SoundTrigger : std::uint8_t {
    None,       ///< Never: only when its owner asks.
    EnterTree,  ///< On every entry into the tree.
    Ready,      ///< Once, when the node becomes ready.
    ExitTree,   ///< On every exit from the tree.
};

}  // namespace eng
