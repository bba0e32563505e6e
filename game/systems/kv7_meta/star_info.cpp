/*
 * Names a star for the save, reads and records its win, and words its goal for the player. Both
 * win calls go through `LevelProgress::current` with the key from `get_star_id`, so they meet on
 * the same entry. The instruction follows the star's type, with the two static helpers formatting
 * times and points.
 */
#include "game/systems/kv7_meta/star_info.h"

#include <cstdio>

#include "engine/core/str.h"
#include "engine/scene/resource_loader.h"
#include "engine/text/placeholders.h"
#include "engine/text/translation_server.h"
#include "game/modules/text_flow/zap/text_flow_zap_speaker.h"
#include "game/systems/kv7_meta/level_progress.h"
#include "game/systems/level/level_info.h"
#include "game/systems/utils/log_utils.h"

// With no identifier set, renaming the resource file changes the key, and a win stored under the
// old name is no longer found.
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

std::shared_ptr<eng::Texture2D> StarInfo::get_icon() const {
    return type == StarType::TargetScore ? eng::load<eng::Texture2D>(ICON_SCORE) : nullptr;
}

std::string StarInfo::get_instruction(const LevelInfo* level) const {
    switch (type) {
        case StarType::LevelComplete: {
            // Only the first entry counts: when it is null the fallback name is used, even if
            // later entries hold bosses.
            const bool has_boss = level && !level->zap_speaker_bosses.empty() && level->zap_speaker_bosses[0];
            const std::string boss =
                eng::tr(has_boss ? level->zap_speaker_bosses[0]->get_name() : "The Boss");
            return eng::format_placeholders(eng::tr("Encontre e derrote {char_name}"), {{"char_name", boss}});
        }
        case StarType::TargetTime:
            return eng::format_placeholders(eng::tr("Finish in less than {target_time}"),
                                            {{"target_time", get_time_text_from_sec(_target_value_int)}});
        case StarType::TargetScore:
            return get_score_text(get_target_score());
    }
    return "";
}

std::string StarInfo::get_score_text(std::int64_t score) {
    const std::string digits = eng::str(score);
    const std::size_t sign = score < 0 ? 1 : 0;
    std::string text = digits.substr(0, sign);
    for (std::size_t i = sign; i < digits.size(); ++i) {
        // `digits.size() - i` is the number of digits left: 1234567 gets a point at i = 1 (six
        // left) and i = 4 (three left). `i > sign` keeps one off the front, so -150 does not
        // become "-.150".
        if (i > sign && (digits.size() - i) % 3 == 0) text += '.';
        text += digits[i];
    }
    return text;
}

std::string StarInfo::get_time_text_from_sec(int seconds) {
    char text[32];
    // Minutes do not roll over into hours: 3725 gives "62:05".
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}
