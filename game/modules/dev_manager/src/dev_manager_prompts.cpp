// The start-up prompts of the developer manager: each prompt of the list is shown by its own rule, and the
// settings document remembers when and for which version each was shown, and the version last seen.
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/coro/await_frame.h"
#include "engine/io/json.h"
#include "engine/io/project_settings.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/game_save_system/game_save.h"
#include "game/modules/prompt_system/prompt_info.h"
#include "game/modules/prompt_system/prompt_window.h"

namespace {

constexpr double SECONDS_PER_HOUR = 3600.0;

// The member `name` of a stored record as text; anything else reads as the empty text.
std::string text_member(const eng::Dictionary& record, const char* name) {
    const eng::Variant value = record.get(name);
    return value.get_type() == eng::Variant::Type::String ? value.as_string() : std::string();
}

// The UTC second of a stored date, when it reads as one.
std::optional<double> unix_of(const std::string& shown_date) {
    std::optional<eng::DateTime> date = eng::Time::parse_datetime(shown_date);
    if (!date) return std::nullopt;
    return double(eng::Time::unix_from_datetime(*date));
}

}  // namespace

std::string DevManager::get_game_version() {
    return eng::ProjectSettings::get_setting(eng::ProjectSettings::VERSION, "").as_string();
}

void DevManager::_read_shown_prompts() {
    const GameSave* save = _settings_document.get();
    if (!_shown_prompts.empty() || !save || !save->has_data(SETTING_PROMPTS_SHOWN_DICTIONARY)) return;
    const eng::Variant stored = save->get_json_parsed_data(SETTING_PROMPTS_SHOWN_DICTIONARY);
    if (stored.get_type() != eng::Variant::Type::Dictionary) {
        eng::push_warning("[DEV] The record of shown prompts is not an object; it starts empty");
        return;
    }
    for (const auto& [id, value] : stored.as_dictionary()) {
        if (value.get_type() != eng::Variant::Type::Dictionary) continue;
        const eng::Dictionary& record = value.as_dictionary();
        _shown_prompts[id.as_string()] = {text_member(record, "shown_date"),
                                          text_member(record, "shown_version")};
    }
}

// A record whose date cannot be read, or lies ahead of now (a clock set back, a hand-edited file), could
// hold a prompt back for ever: it counts as never shown.
bool DevManager::_was_shown(const std::string& prompt_id, double now) const {
    auto it = _shown_prompts.find(prompt_id);
    if (it == _shown_prompts.end()) return false;
    std::optional<double> shown = unix_of(it->second.shown_date);
    return shown && *shown <= now;
}

eng::Coro<> DevManager::awaitable_show_starting_prompts() {
    if (!_settings_document.get()) {
        eng::push_error("[DEV] SAVE SHOULD BE INITIALIZED BEFORE THIS!");
        co_return;
    }
    const std::string version = get_game_version();
    bool first_play = true;
    bool version_changed = true;
    if (GameSave* save = _settings_document.get(); save->has_data(SETTING_PROMPTS_PREVIOUS_VERSION)) {
        first_play = false;
        version_changed = save->get_data(SETTING_PROMPTS_PREVIOUS_VERSION) != version;
    }
    _read_shown_prompts();
    // The list is copied: a prompt's callback may change it while the check waits.
    const std::vector<std::shared_ptr<PromptInfo>> prompts = starting_prompts;
    for (const std::shared_ptr<PromptInfo>& info : prompts) {
        if (!info || !info->is_good_for_today()) continue;
        const double now = eng::Time::unix_time_now();
        const bool shown = _was_shown(info->prompt_id, now);
        bool show = false;
        switch (info->when_to_show) {
            case PromptInfo::WhenToShow::Manually:
                break;
            case PromptInfo::WhenToShow::Always:
                show = true;
                break;
            case PromptInfo::WhenToShow::OnceIfFirstPlay:
                show = first_play;
                break;
            case PromptInfo::WhenToShow::OnceIfVersionChanged:
                // A first play has nothing new to tell about: the prompt counts as seen for this version.
                if (first_play)
                    mark_prompt_info_just_shown(*info);
                else
                    show = version_changed &&
                           (!shown || _shown_prompts.at(info->prompt_id).shown_version != version);
                break;
            case PromptInfo::WhenToShow::Once:
                show = !shown;
                break;
            case PromptInfo::WhenToShow::Cooldown:
                show = !shown ||
                       (now - *unix_of(_shown_prompts.at(info->prompt_id).shown_date)) / SECONDS_PER_HOUR >=
                           info->cooldown_hours;
                break;
        }
        if (show) co_await awaitable_show_prompt_info(info);
    }
    if (GameSave* save = _settings_document.get()) save->set_data(SETTING_PROMPTS_PREVIOUS_VERSION, version);
}

eng::Coro<> DevManager::awaitable_show_prompt_info(std::shared_ptr<PromptInfo> info) {
    eng::Weak<PromptWindow> window(PromptWindow::new_prompt(info->title, info->text));
    while (window.get()) co_await eng::next_frame();
    mark_prompt_info_just_shown(*info);
}

void DevManager::mark_prompt_info_just_shown(const PromptInfo& info) {
    // Read first, so that marking before any check keeps the other prompts' records.
    _read_shown_prompts();
    const eng::DateTime now =
        eng::Time::datetime_from_unix(std::int64_t(std::floor(eng::Time::unix_time_now())));
    _shown_prompts[info.prompt_id] = {eng::Time::datetime_string(now, true), get_game_version()};
    // A std::map walks its identifiers in ascending order, so the object's members come out sorted.
    std::vector<eng::Dictionary::Pair> members;
    for (const auto& [id, record] : _shown_prompts)
        members.emplace_back(
            id, eng::Dictionary{{"shown_date", record.shown_date}, {"shown_version", record.shown_version}});
    if (GameSave* save = _settings_document.get())
        save->set_data(SETTING_PROMPTS_SHOWN_DICTIONARY,
                       eng::JSON::stringify(eng::Dictionary::from_distinct_pairs(std::move(members))));
}
