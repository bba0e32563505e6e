#include "engine/coro/frame_pool.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KV7_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define KV7_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define KV7_POISON(block, size) ((void)(block), (void)(size))
#define KV7_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace eng::detail {

namespace {

constexpr std::size_t kLine = 64;
constexpr std::size_t kClasses = 16;  // blocks of 1 to 16 lines; larger frames come from the heap
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// One pool for every thread (loader threads may make coroutines too): a lock costs about what the heap's
// own bookkeeping does, and only making and ending a coroutine pays it, not its resumes.
struct FramePool {
    std::mutex mutex;
    std::array<FreeBlock*, kClasses> free{};
    char* slab_at = nullptr;  ///< where the next new block is cut from the newest slab
    char* slab_end = nullptr;
    std::vector<void*> slabs;  ///< every slab, kept for the whole run
};

// Never destroyed: frames can end in destructors of statics that run after any other static would have gone.
// The slabs stay listed here, so leak checks see no leak.
FramePool& pool() {
    static FramePool* const instance = new FramePool;
    return *instance;
}

bool pooled(std::size_t size) {
    return size > 0 && size <= kClasses * kLine;
}

std::size_t class_of(std::size_t size) {
    return (size - 1) / kLine;
}

// Free blocks are poisoned for the address sanitizer but for their link while on a list.
void push_free(FramePool& p, void* memory, std::size_t block_size) {
    KV7_UNPOISON(memory, sizeof(FreeBlock));
    auto* block = static_cast<FreeBlock*>(memory);
    FreeBlock*& head = p.free[class_of(block_size)];
    block->next = head;
    head = block;
    KV7_POISON(memory, block_size);
}

void* pop_free(FramePool& p, std::size_t block_size) {
    FreeBlock*& head = p.free[class_of(block_size)];
    FreeBlock* block = head;
    if (!block) return nullptr;
    KV7_UNPOISON(block, block_size);
    head = block->next;
    return block;
}

}  // namespace

std::size_t frame_block_size(std::size_t size) {
    return pooled(size) ? (class_of(size) + 1) * kLine : size;
}

void* allocate_frame(std::size_t size) {
    if (!pooled(size)) return ::operator new(size);
    const std::size_t block_size = frame_block_size(size);
    FramePool& p = pool();
    std::lock_guard lock(p.mutex);
    if (void* block = pop_free(p, block_size)) return block;
    const auto rest = static_cast<std::size_t>(p.slab_end - p.slab_at);
    if (rest < block_size) {
        // What is left of the old slab, whole lines too few for this block, is a block of its own size.
        if (rest > 0) push_free(p, p.slab_at, rest);
        p.slab_at = static_cast<char*>(::operator new (kSlabBytes, std::align_val_t{kLine}));
        p.slab_end = p.slab_at + kSlabBytes;
        p.slabs.push_back(p.slab_at);
        KV7_POISON(p.slab_at, kSlabBytes);
    }
    void* block = p.slab_at;
    p.slab_at += block_size;
    KV7_UNPOISON(block, block_size);
    return block;
}

void free_frame(void* frame, std::size_t size) noexcept {
    if (!pooled(size)) {
        ::operator delete(frame, size);
        return;
    }
    FramePool& p = pool();
    std::lock_guard lock(p.mutex);
    push_free(p, frame, frame_block_size(size));
}

}  // namespace eng::detail
