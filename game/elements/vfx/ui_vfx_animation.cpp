/*
 * Gives each new effect a random look, ties its life to its animation and to the level, and uses a
 * static map shared by all instances to let a newer effect replace an older one with the same
 * identifier.
 */
#include "game/elements/vfx/ui_vfx_animation.h"

#include "engine/core/random.h"
#include "engine/math/math_funcs.h"
#include "game/systems/game/gameplay_root.h"
#include "game/systems/pooling/current_level_provider.h"

namespace {

constexpr float MIN_SCALE = 0.8f;
constexpr float MAX_SCALE = 1.5f;

}  // namespace

std::map<std::string, eng::Weak<UI_VFX_Animation>> UI_VFX_Animation::ONLY_ONE_INSTANCE_DICTIONARY;

void UI_VFX_Animation::_ready() {
    if (!_allow_only_one_id.empty()) {
        eng::Weak<UI_VFX_Animation>& entry = ONLY_ONE_INSTANCE_DICTIONARY[_allow_only_one_id];
        // The older effect is only queued for deletion, so its animation may still finish after
        // the entry has passed to this one.
        if (UI_VFX_Animation* older = entry.get(); older && older != this) older->queue_free();
        entry = this;
    }
    if (GameplayRoot* root = GameplayRoot::current.get())
        root->level_clear.connect(this, [this] { queue_free(); });
    if (CurrentLevelProvider* levels = CurrentLevelProvider::current.get())
        levels->removing_current_level.connect(this, [this] { queue_free(); });
    if (eng::AnimationPlayer* player = _animation.get())
        player->animation_finished.connect(this, [this](const std::string&) { _on_animation_finished(); });
    set_rotation(eng::randf() * eng::TAU);
    // One factor for both axes keeps the proportions.
    const float size = eng::randf_range(MIN_SCALE, MAX_SCALE);
    set_scale(eng::Vector2(size, size));
}

void UI_VFX_Animation::_on_animation_finished() {
    queue_free();
    // A newer effect may hold the identifier by now: its entry stays.
    auto entry = ONLY_ONE_INSTANCE_DICTIONARY.find(_allow_only_one_id);
    // Comparing with this keeps a replaced effect from erasing its successor's entry.
    if (entry != ONLY_ONE_INSTANCE_DICTIONARY.end() && entry->second.get() == this)
        ONLY_ONE_INSTANCE_DICTIONARY.erase(entry);
}
