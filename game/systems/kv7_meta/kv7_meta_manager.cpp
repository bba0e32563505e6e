/*
 * Keeps the player's progress, coins, play time and dates in one active save document, mostly as
 * JSON text under fixed keys. Choosing a document copies its sets and maps into memory; levels,
 * stars, upgrades, highscores and quick values are answered from those copies, while coins, play
 * time and dates are parsed from the document on each call. A changed collection is written back
 * whole under its key, and `meta_updated` follows the write. The static peeks take a document as
 * argument, so they also work for slots that are not active. Reads fall back to defaults while a
 * document is not ready.
 */
#include "game/systems/kv7_meta/kv7_meta_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/core/time.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/translation_server.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/social_platform_system/social_platform_manager.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"

namespace {

using Json = nlohmann::json;
constexpr std::int64_t INT64_TOP = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t INT64_BOTTOM = std::numeric_limits<std::int64_t>::min();

// Stars that unlock an achievement once the slot holds at least that many.
constexpr std::pair<int, SocialPlatformManager::Achievement> STAR_ACHIEVEMENTS[] = {
    {9, SocialPlatformManager::ACH_GET_STAR_9},
    {12, SocialPlatformManager::ACH_GET_STAR_12},
    {18, SocialPlatformManager::ACH_GET_STAR_18}};

// The document when it can be read: loaded and not reloading.
const GameSave* readable(const GameSave* save) {
    return save && save->is_data_ready() ? save : nullptr;
}

// The stored JSON of a key; none when absent, empty or not JSON.
std::optional<Json> stored_json(const GameSave* save, const char* key) {
    if (!readable(save)) return std::nullopt;
    const std::string text = save->get_data(key);
    if (text.empty()) return std::nullopt;
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next line turns into none.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

// A JSON number as a whole number: a fraction is dropped and huge values clamp into 64 bits. Anything else,
// non-finite numbers included, is none.
std::optional<std::int64_t> whole_number(const Json& value) {
    // Unsigned has to be tested first, because is_number_integer is true for unsigned numbers as
    // well. Read as signed, a stored 18446744073709551615 would become -1 instead of clamping to
    // the top.
    if (value.is_number_unsigned())
        return std::int64_t(std::min(value.get<std::uint64_t>(), std::uint64_t(INT64_TOP)));
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (!value.is_number_float()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number)) return std::nullopt;
    // 2^63 is the first double past the top; the bottom, -2^63, is exact.
    if (number >= 9223372036854775808.0) return INT64_TOP;
    if (number <= -9223372036854775808.0) return INT64_BOTTOM;
    // The cast drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2. The checks above
    // keep it in range; outside it the conversion would be undefined.
    return std::int64_t(number);
}

std::optional<double> real_number(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

// Counts are kept in 64 bits but some getters return int: a stored 3000000000 reads as 2147483647
// instead of wrapping to a negative number.
int clamp_to_int(std::int64_t value) {
    return int(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum can overflow only when both operands have the same sign, so the sign of b alone tells
    // which end was passed.
    return b > 0 ? INT64_TOP : INT64_BOTTOM;
}

// The members of a stored map; a key that holds something other than an object reads empty.
Json stored_object(const GameSave* save, const char* key) {
    // An unreadable document or an empty text gives an empty object quietly; the warning below is
    // kept for text that is present but holds something else.
    if (!readable(save) || save->get_data(key).empty()) return Json::object();
    std::optional<Json> parsed = stored_json(save, key);
    if (parsed && parsed->is_object()) return *parsed;
    eng::push_warning(eng::str("[Kv7MetaManager] ", key, " of ", save->get_file_name(),
                               " is not a JSON object; it reads as empty"));
    return Json::object();
}

// Membership is the presence of the id and its value is ignored: {"a": true, "b": false} gives
// both a and b.
std::set<std::string> stored_members(const GameSave* save, const char* key) {
    std::set<std::string> members;
    // The object needs a name of its own: items() only refers to it, and a temporary could be
    // destroyed before the loop runs.
    const Json object = stored_object(save, key);
    for (const auto& [id, value] : object.items()) members.insert(id);
    return members;
}

// A highscore may be stored as an array of numbers: its first element counts, and an empty one is none.
std::map<std::string, std::int64_t> stored_numbers(const GameSave* save, const char* key) {
    std::map<std::string, std::int64_t> numbers;
    const Json object = stored_object(save, key);
    for (const auto& [id, value] : object.items()) {
        // [120, 80] counts as 120, while [] becomes null, which whole_number rejects, so the id is
        // left out. The mixed branches yield a temporary, which the const reference keeps alive
        // for the rest of the loop body. Upgrades and quick ints are read by the same rule.
        const Json& number = value.is_array() ? (value.empty() ? Json() : value.front()) : value;
        if (std::optional<std::int64_t> whole = whole_number(number)) numbers[id] = *whole;
    }
    return numbers;
}

// A date is stored as a quoted JSON string; any other JSON type reads as NO_DATE.
std::string stored_date(const GameSave* save, const char* key) {
    std::optional<Json> date = stored_json(save, key);
    return date && date->is_string() ? date->get<std::string>() : Kv7MetaManager::NO_DATE;
}

std::string dump(const Json& value) {
    // An indent of -1 puts everything on one line. The replace handler substitutes invalid UTF-8
    // in an id or text, where the default handler would throw in the middle of a save.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The parts of a document's name between its "_" ("slot_2" gives "slot" and "2").
std::vector<std::string> name_parts(std::string_view name) {
    // Starting with one empty part means the list is never empty and back() is always valid.
    // "slot" gives one part, and "slot__2" gives "slot", "" and "2".
    std::vector<std::string> parts(1);
    for (char c : name) {
        if (c == '_')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::int64_t whole_seconds(double seconds) {
    // Written as a negation so that NaN, for which every comparison is false, also ends up as 0.
    if (!(seconds > 0.0)) return 0;
    if (seconds >= 9223372036854775808.0) return INT64_TOP;
    return std::int64_t(std::floor(seconds));
}

}  // namespace

eng::Instance<Kv7MetaManager> Kv7MetaManager::instance;

Kv7MetaManager::Kv7MetaManager() {
    set_name("Kv7MetaManager");
    // get_allocated_total_stars sums over these sets and skips a null one.
    for (std::string_view path : {UpgradeSet::HOLD, UpgradeSet::TAP, UpgradeSet::HEALTH})
        _upgrade_sets.push_back(eng::load<UpgradeSet>(path));
}

Kv7MetaManager::Kv7MetaManager(const Kv7MetaManager& other) = default;

void Kv7MetaManager::_enter_tree() {
    // One object serves three access points while it is in the tree: the manager itself, level
    // progress and the data for conditions. _exit_tree takes back the same three, so a new
    // registration added here needs its counterpart there.
    instance.set(this);
    LevelProgress::current.set(this, this);
    ConditionMetaSource::current.set(this, this);
}

void Kv7MetaManager::_exit_tree() {
    instance.clear(this);
    LevelProgress::current.clear(this);
    ConditionMetaSource::current.clear(this);
}

void Kv7MetaManager::_ready() {
    // Without a save manager (a test that hands documents in itself) there is no working document.
    SaveManager* saves = SaveManager::instance.get();
    if (!saves) return;
    // The document may arrive after this manager is gone, so the callback holds a weak pointer and
    // tests it before use.
    eng::Weak<Kv7MetaManager> self(this);
    saves->use_save_by_name(DEBUG_SLOT, [self](GameSave* save) {
        // A slot chosen while the working document was loading stays the active one.
        if (Kv7MetaManager* meta = self.get(); meta && !meta->get_current_save())
            meta->set_current_save(save);
    });
}

// ---------------------------------------------------------------------------------------------------------
// Active document and slot

GameSave* Kv7MetaManager::get_current_save() const {
    // The result is null while the chosen document reloads, even though _save still refers to it.
    // Callers therefore ask again for each operation instead of keeping the pointer.
    GameSave* save = _save.get();
    return save && save->is_data_ready() ? save : nullptr;
}

void Kv7MetaManager::set_current_save(GameSave* save) {
    // A refused document leaves the former slot active, with its connections and maps untouched.
    if (!save || !save->is_data_ready()) {
        eng::push_error("[Kv7MetaManager] set_current_save needs a loaded document");
        return;
    }
    // Without this the former document's reloads would go on triggering read_maps, and choosing
    // the same document twice would connect it twice.
    if (GameSave* old = _save.get()) {
        old->loading_finished.disconnect_all(this);
        old->cleared.disconnect_all(this);
    }
    _save = save;
    // This has to come after _save is assigned, because stamp_today writes to whichever document
    // is current.
    if (save->is_empty()) stamp_today(KEY_CREATION_DATE);
    // A reload after a conflict or a clear changes the document under us: the maps follow it, so the next
    // change does not write the old progress back.
    save->loading_finished.connect(this, [this] { read_maps(); });
    save->cleared.connect(this, [this] { read_maps(); });
    // The document is already loaded, so the first read cannot wait for its signal.
    read_maps();
}

// Replaces every in-memory collection, so nothing of the former slot survives a switch. A document
// that is not ready leaves them all empty. No `meta_updated` is emitted from here.
void Kv7MetaManager::read_maps() {
    const GameSave* save = _save.get();
    _completed_levels = stored_members(save, KEY_COMPLETED_LEVELS);
    _unlocked_levels = stored_members(save, KEY_UNLOCKED_LEVELS);
    _unlocked_stars = stored_members(save, KEY_UNLOCKED_STARS);
    _upgrades_progress = stored_numbers(save, KEY_UPGRADES_PROGRESS);
    _quick_bools = stored_members(save, KEY_QUICK_BOOLS);
    _quick_ints = stored_numbers(save, KEY_QUICK_INTS);
    _highscores = stored_numbers(save, KEY_HIGHSCORES);
    // The other collections are assigned whole, but this one is filled entry by entry, so old
    // entries must go first. An entry that is not a number is left out and later reads as the
    // caller's default.
    _quick_floats.clear();
    const Json floats = stored_object(save, KEY_QUICK_FLOATS);
    for (const auto& [id, value] : floats.items())
        if (std::optional<double> number = real_number(value)) _quick_floats[id] = *number;
}

int Kv7MetaManager::get_slot_number() const {
    return peek_slot_number(get_current_save());
}

std::string Kv7MetaManager::get_slot_name() const {
    const GameSave* save = get_current_save();
    return save ? peek_slot_name(save) : get_default_slot_name(DEBUG_SLOT);
}

// The name has no in-memory copy: it goes straight to the document, and `meta_updated` is emitted
// even when the name stays the same.
void Kv7MetaManager::set_slot_name(const std::string& name) {
    GameSave* save = get_current_save();
    if (!save) {
        report_missing_save("set_slot_name");
        return;
    }
    set_save_slot_name(save, name);
    meta_updated.emit();
}

// ---------------------------------------------------------------------------------------------------------
// Writing

bool Kv7MetaManager::report_missing_save(const char* call) {
    // The result is always false, so that a failing call can report and return in one statement.
    eng::push_error(eng::str("[Kv7MetaManager] ", call, " without an active save slot: nothing is stored"));
    return false;
}

// Goes through get_current_save, so a document that is reloading is not written to. The key takes
// the place of the call's name in the error.
void Kv7MetaManager::write(const char* key, const std::string& text, bool avoid_log) {
    if (GameSave* save = get_current_save())
        save->set_data(key, text, avoid_log);
    else
        report_missing_save(key);
}

// Writes the complete set each time, for example {"lvl_a":true,"lvl_b":true}, the form that
// stored_members reads back.
void Kv7MetaManager::write_members(const char* key, const std::set<std::string>& members) {
    Json object = Json::object();
    for (const std::string& id : members) object[id] = true;
    write(key, dump(object));
}

// Each entry is written as a plain number, so a highscore read from [120, 80] is stored as 120 the
// next time the map is written.
void Kv7MetaManager::write_numbers(const char* key, const std::map<std::string, std::int64_t>& numbers) {
    Json object = Json::object();
    for (const auto& [id, number] : numbers) object[id] = number;
    write(key, dump(object));
}

void Kv7MetaManager::stamp_today(const char* key) {
    // The date is dumped as JSON to get the quotes that stored_date expects. Logging is avoided
    // because process_playtime stamps a date on every call that counts.
    write(key, dump(eng::Time::date_string(eng::Time::datetime_now(false))), true);
}

// Returns true only for a new id; a repeated one ends here without a write or a signal. The set
// passed in is the member itself, so listeners of `meta_updated` already see the addition.
bool Kv7MetaManager::add_to(std::set<std::string>& members, const char* key, const std::string& id) {
    if (!members.insert(id).second) return false;
    write_members(key, members);
    meta_updated.emit();
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Levels, stars, upgrades and highscores

bool Kv7MetaManager::is_level_complete(const std::string& lvl_id) const {
    return _completed_levels.contains(lvl_id);
}

bool Kv7MetaManager::is_level_unlocked(const std::string& lvl_id) const {
    return _unlocked_levels.contains(lvl_id);
}

bool Kv7MetaManager::set_level_complete(const std::string& lvl_id) {
    return add_to(_completed_levels, KEY_COMPLETED_LEVELS, lvl_id);
}

bool Kv7MetaManager::set_level_unlocked(const std::string& lvl_id) {
    return add_to(_unlocked_levels, KEY_UNLOCKED_LEVELS, lvl_id);
}

bool Kv7MetaManager::is_star_unlocked(const std::string& star_id) const {
    return _unlocked_stars.contains(star_id);
}

bool Kv7MetaManager::set_star_unlocked(const std::string& star_id) {
    if (!_unlocked_stars.insert(star_id).second) return false;
    // The star is inserted first so that the count includes it. Each threshold reached is reported
    // again, not just the newest: the 12th star asks for the achievements of 9 and of 12.
    if (SocialPlatformManager* social = SocialPlatformManager::instance.get())
        for (const auto& [stars, achievement] : STAR_ACHIEVEMENTS)
            if (get_unlocked_stars_count() >= stars) social->unlock_achievement(achievement);
    write_members(KEY_UNLOCKED_STARS, _unlocked_stars);
    meta_updated.emit();
    return true;
}

int Kv7MetaManager::get_unlocked_stars_count() const {
    return int(_unlocked_stars.size());
}

int Kv7MetaManager::get_allocated_total_stars() const {
    int stars = 0;
    // The total comes from the upgrade sets, not from the save keys directly.
    for (const std::shared_ptr<UpgradeSet>& set : _upgrade_sets)
        if (set) stars += set->get_allocated_summed_stars();
    return stars;
}

int Kv7MetaManager::get_unused_stars_count() const {
    // The difference is not clamped: 5 unlocked stars with 6 allocated give -1.
    return get_unlocked_stars_count() - get_allocated_total_stars();
}

int Kv7MetaManager::get_upgrade_unlock_stage() const {
    // Stages by stars: 0 gives 0, 1 to 2 give 1, 3 to 7 give 2, and 8 or more give 10. The stages
    // in between are never returned, so callers should compare by order rather than count on
    // consecutive values.
    const int stars = get_unlocked_stars_count();
    if (stars == 0) return 0;
    if (stars <= 2) return 1;
    if (stars <= 7) return 2;
    return 10;
}

int Kv7MetaManager::get_upgrade_progress(const std::string& upgrade_id) const {
    auto found = _upgrades_progress.find(upgrade_id);
    return found == _upgrades_progress.end() ? 0 : clamp_to_int(found->second);
}

// Writes and announces even when the value is unchanged, unlike the setters of the quick values.
void Kv7MetaManager::set_upgrade_progress(const std::string& upgrade_id, int progress) {
    _upgrades_progress[upgrade_id] = progress;
    write_numbers(KEY_UPGRADES_PROGRESS, _upgrades_progress);
    meta_updated.emit();
}

void Kv7MetaManager::clear_all_upgrades_progress() {
    // Clears the copy first, so that an empty object is stored over the old progress and later
    // reads give 0.
    _upgrades_progress.clear();
    write_numbers(KEY_UPGRADES_PROGRESS, _upgrades_progress);
    meta_updated.emit();
}

int Kv7MetaManager::get_highscore(const LevelInfo* level) const {
    // -1 means no score, which keeps it apart from a real score of 0.
    if (!level) return -1;
    auto found = _highscores.find(level->lvl_id);
    return found == _highscores.end() ? -1 : clamp_to_int(found->second);
}

void Kv7MetaManager::submit_score(const LevelInfo* level, int score) {
    // Only a lower score is dropped; an equal one is stored and announced again. As a missing
    // entry counts as -1, a first score of 0 is recorded.
    if (!level || get_highscore(level) > score) return;
    _highscores[level->lvl_id] = score;
    write_numbers(KEY_HIGHSCORES, _highscores);
    meta_updated.emit();
}

// ---------------------------------------------------------------------------------------------------------
// Quick values

bool Kv7MetaManager::get_quick_bool(const std::string& id) const {
    return _quick_bools.contains(id);
}

void Kv7MetaManager::set_quick_bool(const std::string& id, bool value) {
    // A false value is stored as the absence of the id, so setting false on an unknown id changes
    // nothing and ends here.
    if (value == get_quick_bool(id)) return;
    if (value)
        _quick_bools.insert(id);
    else
        _quick_bools.erase(id);
    write_members(KEY_QUICK_BOOLS, _quick_bools);
    meta_updated.emit();
}

std::int64_t Kv7MetaManager::get_quick_int(const std::string& id, std::int64_t default_value) const {
    auto found = _quick_ints.find(id);
    return found == _quick_ints.end() ? default_value : found->second;
}

void Kv7MetaManager::set_quick_int(const std::string& id, std::int64_t value) {
    // Looks at the entry itself rather than at a default, so a first value of 0 is still stored
    // and announced; only an existing equal value is skipped.
    auto found = _quick_ints.find(id);
    if (found != _quick_ints.end() && found->second == value) return;
    _quick_ints[id] = value;
    write_numbers(KEY_QUICK_INTS, _quick_ints);
    meta_updated.emit();
}

double Kv7MetaManager::get_quick_float(const std::string& id, double default_value) const {
    auto found = _quick_floats.find(id);
    return found == _quick_floats.end() ? default_value : found->second;
}

void Kv7MetaManager::set_quick_float(const std::string& id, double value, bool emits_updated,
                                     bool avoid_log) {
    if (value == get_quick_float(id)) return;
    _quick_floats[id] = value;
    // Built here because write_numbers takes whole numbers only and has no way to pass avoid_log
    // on.
    Json object = Json::object();
    for (const auto& [key, number] : _quick_floats) object[key] = number;
    write(KEY_QUICK_FLOATS, dump(object), avoid_log);
    if (emits_updated) meta_updated.emit();
}

// ---------------------------------------------------------------------------------------------------------
// Coins

std::int64_t Kv7MetaManager::get_coins_amount() const {
    // Coins have no in-memory copy, so a reload of the document shows at once without read_maps.
    return peek_coins_amount(get_current_save());
}

std::int64_t Kv7MetaManager::get_coins_all_time_amount() const {
    return get_quick_int(QUICK_INT_COINS_ALL_TIME, 0);
}

void Kv7MetaManager::set_coins_amount(std::int64_t amount) {
    if (!get_current_save()) {
        report_missing_save("set_coins_amount");
        return;
    }
    // The stored purse never goes below 0, the same floor that peek_coins_amount applies when
    // reading. The platform score below gets the clamped amount too.
    amount = std::max<std::int64_t>(amount, 0);
    write(KEY_COINS_AMOUNT, dump(amount));
    if (SocialPlatformManager* social = SocialPlatformManager::instance.get())
        social->submit_score(SocialPlatformManager::HS_RICHEST, amount);
    meta_updated.emit();
}

// Gaining and spending hand a negative amount to each other with its sign turned, so
// gain_coins(-30) becomes spend_coins(30) and can fail for lack of coins. The turned amount is
// positive, so it is never handed back.
bool Kv7MetaManager::gain_coins(std::int64_t amount) {
    // Negating the lowest number would overflow; no purse holds that much to spend anyway.
    if (amount < 0) return amount != INT64_BOTTOM && spend_coins(-amount);
    if (!get_current_save()) return report_missing_save("gain_coins");
    // The purse is written and announced before the all-time total, so listeners of this first
    // signal still see the old total.
    set_coins_amount(saturating_add(get_coins_amount(), amount));
    // Gaining nothing announces once, even before the first coin of the slot was counted.
    if (amount > 0)
        set_quick_int(QUICK_INT_COINS_ALL_TIME, saturating_add(get_coins_all_time_amount(), amount));
    return true;
}

bool Kv7MetaManager::spend_coins(std::int64_t amount) {
    if (amount < 0) return amount != INT64_BOTTOM && gain_coins(-amount);
    // Tested before the price, so that a missing slot is reported as an error and not as too few
    // coins through `check_enough_coins_failed`.
    if (!get_current_save()) return report_missing_save("spend_coins");
    if (!check_enough_coins(amount)) return false;
    // The all-time total is left alone, as it counts gains only. The check above guarantees that
    // the difference is not negative.
    set_coins_amount(get_coins_amount() - amount);
    return true;
}

bool Kv7MetaManager::check_enough_coins(std::int64_t amount) {
    // Amounts of 0 or less pass without looking at the purse, even with no active slot. Without a
    // slot the purse reads 0, so a positive price is refused and the signal is emitted.
    if (amount <= 0) return true;
    if (amount > get_coins_amount()) {
        check_enough_coins_failed.emit();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Play time and dates

void Kv7MetaManager::process_playtime(double delta) {
    GameSave* save = get_current_save();
    if (!save) {
        // The ready() test decides whether this call reports, so repeated calls without a slot
        // need not each log an error.
        if (_playtime_error.ready()) report_missing_save("process_playtime");
        return;
    }
    // Time spent paused or in a level transition is not counted, and the last played date is not
    // stamped then either.
    if (get_tree() && get_tree()->is_paused()) return;
    if (const LevelManager* levels = LevelManager::instance.get(); levels && levels->is_transitioning) return;
    // JSON has no NaN or infinity and the library dumps them as null, which would read back as 0
    // and lose the whole play time.
    if (!std::isfinite(delta)) return;
    // The running total lives only in the document: it is parsed, increased by delta and written
    // again, with its fraction kept so that short steps add up. No `meta_updated` is emitted.
    save->set_data(KEY_PLAYTIME, dump(get_playtime_seconds() + delta), true);
    stamp_today(KEY_LAST_PLAYED_DATE);
}

double Kv7MetaManager::get_playtime_seconds() const {
    return peek_playtime_seconds(get_current_save());
}

std::string Kv7MetaManager::get_playtime_text() const {
    return seconds_to_hhmmss(whole_seconds(get_playtime_seconds()));
}

std::string Kv7MetaManager::get_last_played_date() const {
    return peek_last_played_date(get_current_save());
}

std::string Kv7MetaManager::get_creation_date() const {
    return peek_creation_date(get_current_save());
}

// ---------------------------------------------------------------------------------------------------------
// Peeks

int Kv7MetaManager::peek_slot_number(const GameSave* save) {
    // 0 stands for no number. Only the file name is used, so the document need not be loaded.
    if (!save) return 0;
    const std::vector<std::string> parts = name_parts(save->get_file_name());
    if (parts.size() < 2) return 0;
    const std::string& digits = parts[1];
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole part must be digits that fit an int: "slot_2" gives 2, while "slot_2b" stops
    // before the b and gives 0, as do "slot_" and a number too large.
    return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

std::string Kv7MetaManager::peek_slot_name(const GameSave* save) {
    // A document that is not ready still gets the default name made from its own file name;
    // DEBUG_SLOT is used only for null.
    if (!readable(save)) return get_default_slot_name(save ? save->get_file_name() : DEBUG_SLOT);
    // The slot name is kept as plain text, not JSON, so it is read without stored_json.
    return save->get_data(KEY_SLOT_NAME, get_default_slot_name(save->get_file_name()));
}

std::set<std::string> Kv7MetaManager::peek_completed_levels(const GameSave* save) {
    return stored_members(save, KEY_COMPLETED_LEVELS);
}

std::set<std::string> Kv7MetaManager::peek_unlocked_levels(const GameSave* save) {
    return stored_members(save, KEY_UNLOCKED_LEVELS);
}

int Kv7MetaManager::peek_unlocked_stars_count(const GameSave* save) {
    return int(stored_members(save, KEY_UNLOCKED_STARS).size());
}

std::int64_t Kv7MetaManager::peek_coins_amount(const GameSave* save) {
    std::optional<Json> stored = stored_json(save, KEY_COINS_AMOUNT);
    std::optional<std::int64_t> coins = stored ? whole_number(*stored) : std::nullopt;
    // A missing, unreadable or negative amount counts as 0, so callers can subtract from the purse
    // without testing its sign.
    return std::max<std::int64_t>(coins.value_or(0), 0);
}

double Kv7MetaManager::peek_playtime_seconds(const GameSave* save) {
    std::optional<Json> stored = stored_json(save, KEY_PLAYTIME);
    std::optional<double> seconds = stored ? real_number(*stored) : std::nullopt;
    return seconds.value_or(0.0);
}

std::string Kv7MetaManager::peek_playtime_text(const GameSave* save, bool include_seconds) {
    return seconds_to_hhmmss(whole_seconds(peek_playtime_seconds(save)), include_seconds);
}

std::string Kv7MetaManager::peek_last_played_date(const GameSave* save) {
    return stored_date(save, KEY_LAST_PLAYED_DATE);
}

std::string Kv7MetaManager::peek_creation_date(const GameSave* save) {
    return stored_date(save, KEY_CREATION_DATE);
}

std::string Kv7MetaManager::seconds_to_hhmmss(std::int64_t seconds, bool include_seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // Hours are not wrapped into days: 3725 seconds give "01:02:05", or "01:02" without seconds,
    // and 360000 give "100:00:00".
    const long long hours = seconds / 3600;
    const int minutes = int(seconds % 3600 / 60);
    // The largest 64-bit count of seconds needs 16 digits for the hours, so the text fits with
    // room to spare.
    char text[48];
    if (include_seconds)
        std::snprintf(text, sizeof text, "%02lld:%02d:%02d", hours, minutes, int(seconds % 60));
    else
        std::snprintf(text, sizeof text, "%02lld:%02d", hours, minutes);
    return text;
}

void Kv7MetaManager::set_save_slot_name(GameSave* save, const std::string& name) {
    if (!save) return;
    // An empty name stores the default text itself, which from then on reads like a chosen name.
    // No signal is emitted here; set_slot_name adds it for the active slot.
    save->set_data(KEY_SLOT_NAME, name.empty() ? get_default_slot_name(save->get_file_name()) : name);
}

std::string Kv7MetaManager::get_default_slot_name(std::string_view file_name) {
    const std::string word = eng::tr("menu_files_default_file_name");
    // "slot_2" gives the translated word followed by the formatted 2, and a name without "_" gives
    // the word alone. The second part is passed on as text and is not checked for digits.
    const std::vector<std::string> parts = name_parts(file_name);
    if (parts.size() < 2) return word;
    return word + " " + eng::TranslationServer::format_number(parts[1]);
}
