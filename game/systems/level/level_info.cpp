/*
 * Answers and records a level's standing through two independent services, the save slot's
 * progress and the social platform, either of which may be absent. Reads treat an absent slot as a
 * quiet no, while writes fetch it through progress_for, which logs the absence. The platform is
 * still told when no slot can record the result.
 */
#include "game/systems/level/level_info.h"

#include "engine/core/str.h"
#include "game/systems/kv7_meta/level_progress.h"
#include "game/systems/utils/log_utils.h"

namespace {

// The slot to record in, or null after reporting that there is none.
LevelProgress* progress_for(const LevelInfo& level, const char* call) {
    LevelProgress* progress = LevelProgress::current.get();
    if (!progress)
        LogUtils::log_error(eng::str("LevelInfo '", level.lvl_id, "': ", call, " without a save slot"));
    return progress;
}

}  // namespace

bool LevelInfo::is_unlocked() const {
    if (always_unlocked) return true;
    const LevelProgress* progress = LevelProgress::current.get();
    return progress && progress->is_level_unlocked(lvl_id);
}

bool LevelInfo::is_complete() const {
    const LevelProgress* progress = LevelProgress::current.get();
    return progress && progress->is_level_complete(lvl_id);
}

// The platform call comes first and does not depend on the slot's answer, so it is repeated for a
// level that is already unlocked. The result speaks for the slot alone.
bool LevelInfo::set_unlocked() const {
    if (SocialPlatformManager* social = SocialPlatformManager::instance.get())
        social->reveal_achievement(_achievement_beat_id);
    LevelProgress* progress = progress_for(*this, "set_unlocked");
    return progress && progress->set_level_unlocked(lvl_id);
}

bool LevelInfo::set_complete() const {
    if (SocialPlatformManager* social = SocialPlatformManager::instance.get())
        social->unlock_achievement(_achievement_beat_id);
    LevelProgress* progress = progress_for(*this, "set_complete");
    return progress && progress->set_level_complete(lvl_id);
}

// An invalidated score still reaches the slot; only the leaderboard is skipped.
void LevelInfo::submit_score(int score, bool invalidated) const {
    if (LevelProgress* progress = progress_for(*this, "submit_score")) progress->submit_score(this, score);
    if (invalidated) return;
    if (SocialPlatformManager* social = SocialPlatformManager::instance.get())
        social->submit_score(_leaderboard_id, score);
}

// The -1 keeps a missing slot distinct from a real score of 0.
int LevelInfo::get_highscore() const {
    const LevelProgress* progress = LevelProgress::current.get();
    return progress ? progress->get_highscore(this) : -1;
}

std::string LevelInfo::get_highscore_text() const {
    return StarInfo::get_score_text(get_highscore());
}
