#pragma once

#include <cstddef>

namespace eng::detail {

// Coroutine frames come from here: blocks of whole cache lines, each starting on one, cut from large slabs
// and kept for reuse once freed. A frame list's resume reads a frame's first and last lines: a frame packed
// into as few lines as its size needs, beside the frames made around it, costs it fewer fetches than one
// from the general heap, which starts blocks anywhere on a line.

/// The block size of frames of `size` bytes: whole cache lines, or `size` itself for frames too large to
/// pool.
std::size_t frame_block_size(std::size_t size);
/// A block for a coroutine frame of `size` bytes; from the heap for frames too large to pool.
void* allocate_frame(std::size_t size);
/// Gives back a block from `allocate_frame` for the same `size`.
void free_frame(void* frame, std::size_t size) noexcept;

}  // namespace eng::detail
