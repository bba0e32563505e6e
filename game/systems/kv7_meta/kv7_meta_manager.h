#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/instance.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "game/modules/game_save_system/game_save.h"
#include "game/modules/game_save_system/once_a_second.h"
#include "game/systems/condition/condition_meta_source.h"
#include "game/systems/kv7_meta/level_progress.h"
#include "game/systems/kv7_meta/upgrade_set.h"

/// The progression of the active save slot: coins, won stars, upgrade progress, highscores, unlocked and
/// completed levels, play time, the two dates, the slot's name and the quick values other parts keep small
/// flags and counters in. A global singleton, added after the save manager; until the save-slot screen
/// chooses a slot it works on the document "slot_debug".
///
/// The set-like parts live in memory and are written whole into their key, as compact JSON objects with
/// sorted keys, on every change; they are read again whenever the active document loads or is cleared.
/// Coins, play time, the dates and the name are read from the document on every call. Without an active
/// document reads give 0, "--/--/--" and the default name, and writes reach no document and report an
/// error. Stored values that are damaged read as their defaults; whole numbers clamp into 64 bits.
class Kv7MetaManager : public eng::Clones<Kv7MetaManager, eng::Node>,
                       public LevelProgress,
                       public ConditionMetaSource {
public:
    static constexpr const char* KEY_COMPLETED_LEVELS = "META.LEVELS.COMPLETED_LEVELS";
    static constexpr const char* KEY_UNLOCKED_LEVELS = "META.LEVELS.UNLOCKED_LEVELS";
    static constexpr const char* KEY_UNLOCKED_STARS = "META.STARS.UNLOCKED";
    static constexpr const char* KEY_UPGRADES_PROGRESS = "META.UPGRADES.PROGRESS";
    static constexpr const char* KEY_HIGHSCORES = "META.HIGHSCORES";
    static constexpr const char* KEY_QUICK_BOOLS = "META.QUICK_BOOLS";
    static constexpr const char* KEY_QUICK_INTS = "META.QUICK_INTS";
    static constexpr const char* KEY_QUICK_FLOATS = "META.QUICK_FLOATS";
    static constexpr const char* KEY_COINS_AMOUNT = "META.COINS.AMOUNT";
    static constexpr const char* KEY_PLAYTIME = "META.PLAYTIME";
    static constexpr const char* KEY_LAST_PLAYED_DATE = "META.LAST_PLAYED_DATE";
    static constexpr const char* KEY_CREATION_DATE = "META.CREATION_DATE";
    static constexpr const char* KEY_SLOT_NAME = "META.SLOT_NAME";
    /// Quick int of every coin ever gained in the slot.
    static constexpr const char* QUICK_INT_COINS_ALL_TIME = "META.COINS.ALL_TIME";
    /// The working document until a slot is chosen.
    static constexpr const char* DEBUG_SLOT = "slot_debug";
    /// Shown for a date that was never stored.
    static constexpr const char* NO_DATE = "--/--/--";

    Kv7MetaManager();
    Kv7MetaManager(const Kv7MetaManager& other);

    /// The live manager of the run, or null.
    static eng::Instance<Kv7MetaManager> instance;

    // -----------------------------------------------------------------------------------------------------
    // Active document and slot

    /// Makes a loaded document the active one; an empty one gets its creation date. Emits nothing.
    void set_current_save(GameSave* save);
    /// The active document, or null.
    GameSave* get_current_save() const;
    /// The number in the active document's name (0 for "slot_debug" and without a document).
    int get_slot_number() const;
    /// The active document's name for the player, or the default one.
    std::string get_slot_name() const;
    /// Renames the active slot (empty: the default name), then emits `meta_updated`.
    void set_slot_name(const std::string& name = "");

    // -----------------------------------------------------------------------------------------------------
    // Levels, stars, upgrades and highscores

    // See LevelProgress
    bool is_level_complete(const std::string& lvl_id) const override;
    bool is_level_unlocked(const std::string& lvl_id) const override;
    bool set_level_complete(const std::string& lvl_id) override;
    bool set_level_unlocked(const std::string& lvl_id) override;
    bool is_star_unlocked(const std::string& star_id) const override;
    /// Records the star, reporting the 9, 12 and 18 star achievements reached before it is written.
    bool set_star_unlocked(const std::string& star_id) override;
    int get_highscore(const LevelInfo* level) const override;
    void submit_score(const LevelInfo* level, int score) override;
    int get_upgrade_progress(const std::string& upgrade_id) const override;

    // See ConditionMetaSource
    int get_unlocked_stars_count() const override;
    int get_unused_stars_count() const override;
    /// 0 without stars, 1 with 1 or 2, 2 with 3 to 7, 10 with 8 or more.
    int get_upgrade_unlock_stage() const override;

    /// The stars allocated over the three upgrade sets.
    int get_allocated_total_stars() const;
    /// The sets: hold, tap, health.
    const std::vector<std::shared_ptr<UpgradeSet>>& get_upgrade_sets() const { return _upgrade_sets; }
    /// Stores the progress as given (also when unchanged) and emits `meta_updated`.
    void set_upgrade_progress(const std::string& upgrade_id, int progress);
    /// Sets every upgrade back to 0.
    void clear_all_upgrades_progress();

    // -----------------------------------------------------------------------------------------------------
    // Quick values

    bool get_quick_bool(const std::string& id) const;
    /// True stores the flag, false removes it; nothing when unchanged.
    void set_quick_bool(const std::string& id, bool value);
    std::int64_t get_quick_int(const std::string& id, std::int64_t default_value = 0) const;
    /// Nothing when the same value is stored.
    void set_quick_int(const std::string& id, std::int64_t value);
    double get_quick_float(const std::string& id, double default_value = 0.0) const;
    /// Nothing when equal to the stored value (0 when absent); `emits_updated` false changes quietly.
    void set_quick_float(const std::string& id, double value, bool emits_updated = true,
                         bool avoid_log = false);

    // -----------------------------------------------------------------------------------------------------
    // Coins

    std::int64_t get_coins_amount() const;
    std::int64_t get_coins_all_time_amount() const;
    /// Stores the amount (at least 0), posts it to the coin leaderboard and emits, on every call.
    void set_coins_amount(std::int64_t amount);
    /// Adds the amount and counts it in the all-time coins; a negative amount spends instead. False
    /// without a document.
    bool gain_coins(std::int64_t amount) override;
    /// Takes the amount when the coins cover it; a negative amount gains instead.
    bool spend_coins(std::int64_t amount);
    /// Whether the coins cover a price (a price of 0 or less always); emits `check_enough_coins_failed`
    /// when they do not.
    bool check_enough_coins(std::int64_t amount);

    // -----------------------------------------------------------------------------------------------------
    // Play time and dates

    /// Adds the seconds and stamps today as the last-played date, quietly; nothing while paused or while
    /// the level changes.
    void process_playtime(double delta) override;
    double get_playtime_seconds() const;
    /// Whole seconds of play as "%02d:%02d:%02d".
    std::string get_playtime_text() const;
    std::string get_last_played_date() const;
    std::string get_creation_date() const;

    // -----------------------------------------------------------------------------------------------------
    // Peeks: any loaded document, read only

    static int peek_slot_number(const GameSave* save);
    static std::string peek_slot_name(const GameSave* save);
    static std::set<std::string> peek_completed_levels(const GameSave* save);
    static std::set<std::string> peek_unlocked_levels(const GameSave* save);
    static int peek_unlocked_stars_count(const GameSave* save);
    static std::int64_t peek_coins_amount(const GameSave* save);
    static double peek_playtime_seconds(const GameSave* save);
    static std::string peek_playtime_text(const GameSave* save, bool include_seconds = true);
    static std::string peek_last_played_date(const GameSave* save);
    static std::string peek_creation_date(const GameSave* save);
    /// Hours (at least two digits), minutes and seconds, or hours and minutes only.
    static std::string seconds_to_hhmmss(std::int64_t seconds, bool include_seconds = true);
    /// Stores the name in the document (empty: its default name, in the language of now). Emits nothing.
    static void set_save_slot_name(GameSave* save, const std::string& name);
    /// The translated "menu_files_default_file_name" and the number part of the document's name in the
    /// locale's digits.
    static std::string get_default_slot_name(std::string_view file_name);

    /// Some progress value changed.
    eng::Signal<> meta_updated;
    /// A coin check found too few coins.
    eng::Signal<> check_enough_coins_failed;

protected:
    void _enter_tree() override;
    void _exit_tree() override;
    void _ready() override;

private:
    void read_maps();
    bool add_to(std::set<std::string>& members, const char* key, const std::string& id);
    void write_members(const char* key, const std::set<std::string>& members);
    void write_numbers(const char* key, const std::map<std::string, std::int64_t>& numbers);
    void write(const char* key, const std::string& text, bool avoid_log = false);
    bool report_missing_save(const char* call);
    void stamp_today(const char* key);

    eng::Weak<GameSave> _save;
    std::set<std::string> _completed_levels;
    std::set<std::string> _unlocked_levels;
    std::set<std::string> _unlocked_stars;
    std::map<std::string, std::int64_t> _upgrades_progress;
    std::set<std::string> _quick_bools;
    std::map<std::string, std::int64_t> _quick_ints;
    std::map<std::string, double> _quick_floats;
    std::map<std::string, std::int64_t> _highscores;
    std::vector<std::shared_ptr<UpgradeSet>> _upgrade_sets;
    OnceASecond _playtime_error;
};
