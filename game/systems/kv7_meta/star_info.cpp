#include "game/systems/kv7_meta/star_info.h"

#include <cstdio>

#include "engine/core/str.h"
#include "game/systems/kv7_meta/level_progress.h"
#include "game/systems/utils/log_utils.h"

std::string StarInfo::get_star_id() const {
    return _star_id.empty() ? get_id_from_path() : _star_id;
}

bool StarInfo::is_unlocked() const {
    const LevelProgress* progress = LevelProgress::current.get();
    return progress && progress->is_star_unlocked(get_star_id());
}

bool StarInfo::set_unlocked() const {
    LevelProgress* progress = LevelProgress::current.get();
    if (!progress) {
        LogUtils::log_error(eng::str("StarInfo '", get_star_id(), "': set_unlocked without a save slot"));
        return false;
    }
    return progress->set_star_unlocked(get_star_id());
}

std::string StarInfo::get_score_text(std::int64_t score) {
    const std::string digits = eng::str(score);
    const std::size_t sign = score < 0 ? 1 : 0;
    std::string text = digits.substr(0, sign);
    for (std::size_t i = sign; i < digits.size(); ++i) {
        if (i > sign && (digits.size() - i) % 3 == 0) text += '.';
        text += digits[i];
    }
    return text;
}

std::string StarInfo::get_time_text_from_sec(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}
