#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/run_state.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/player/player_token.h"
#include "game/systems/health/health.h"
#include "game/systems/score/score_giver.h"
#include "game/systems/score/score_info.h"

/// The score of one level. Payments that add to the combo collect in a bucket, banked as bucket times count
/// when the combo ends (at its tenth payment or when its timer runs out); every payment is multiplied by the
/// boost multiplier (x1.0 to x1.3), which scoring hits fill and a hit on a finger empties and locks for
/// 3 s. Once the level timer passes the level's scoring time limit (overtime), only shop-mode infos pay.
/// Score groups pay one more info when all their givers have paid and none was missed.
///
/// A node of the level's scenes; it publishes itself as `instance` when it becomes ready and connects to
/// the player one frame later.
class ScoreManager : public eng::Clones<ScoreManager, eng::Node> {
public:
    /// Payments in one combo; the last one banks it.
    static constexpr int MAX_COMBO_COUNT = 10;
    /// Seconds of combo time, by combo count minus 1.
    static constexpr std::array<double, MAX_COMBO_COUNT - 1> COMBO_TIMEOUT{2.12, 1.65, 1.55, 1.45, 1.35,
                                                                           1.35, 1.35, 1.55, 1.65};
    static constexpr eng::Color COLOR_NO_COMBO = eng::Color::WHITE;      ///< pop-ups at no boost
    static constexpr eng::Color COLOR_COMBO = KV7Colors::GREENISH_BLUE;  ///< boosted, and combo counts
    static constexpr eng::Color COLOR_MAX_COMBO = KV7Colors::MAGENTA;    ///< maximum boost and combo
    /// The score infos of score groups, by path.
    static constexpr std::string_view SCORE_INFO_GROUP_COPTER =
        "res://elements/score/score_info_groups/score_group_copter";
    static constexpr std::string_view SCORE_INFO_GROUP_BOMBS =
        "res://elements/score/score_info_groups/score_group_bombs";
    static constexpr std::string_view SCORE_INFO_GROUP_PIZZAS =
        "res://elements/score/score_info_groups/score_group_pizzas";
    static constexpr std::string_view SCORE_INFO_GROUP_SNAKE =
        "res://elements/score/score_info_groups/score_group_snakes";
    static constexpr std::string_view SCORE_INFO_GROUP_GENERIC =
        "res://elements/score/score_info_groups/score_group_generic";

    /// How a combo ended. The manager itself ends combos by `Timeout` and `Max`; callers may say `Swap` or
    /// `Hurt`, which only change what the combo panel writes.
    enum class ComboFinishMode { Timeout, Max, Swap, Hurt, Other };
    /// Where a score group stands.
    enum class ScoreGroupState { Pending, Active, Fail, Success };

    /// Givers that pay one more info when every one of them has paid.
    class ScoreGroup : public eng::Object {
    public:
        /// A group that pays `info` once it succeeds.
        explicit ScoreGroup(std::shared_ptr<ScoreInfo> info) : _info(std::move(info)) {}

        /// Counts the giver's later payment or miss (one paid before being added is not counted).
        void add_giver(ScoreGiver* giver);
        /// Adds the first giver below `parent` (depth first, the parent itself not examined); false when
        /// there is none.
        bool add_obj_with_giver_inside(eng::Node* parent);
        /// What the group pays.
        const std::shared_ptr<ScoreInfo>& get_info() const { return _info; }
        /// Every giver has been added: the group becomes active.
        void set_group_ready();
        /// Pending until ready; failed after any miss; active until every giver has paid; then success.
        ScoreGroupState check_state() const;

    private:
        void on_given(ScoreGiver* giver);
        void on_missed(ScoreGiver* giver);

        std::shared_ptr<ScoreInfo> _info;
        bool _ready = false;
        std::set<std::uint64_t> _givers;
        int _given = 0;
        int _missed = 0;
    };

    ScoreManager();

    /// The manager that became ready last; it stays set after that manager leaves.
    static eng::Weak<ScoreManager> instance;
    /// The developer score key was used in this level.
    static inline bool SCORE_INVALIDATED = false;

    /// The banked score; a running combo is not included.
    int get_current_score() const { return _score; }
    /// The banked score as display text.
    std::string get_current_score_text() const { return get_text_for_score(_score); }
    /// The value as at least seven zero-padded digits.
    static std::string get_text_for_score(int val);
    /// The boost, 0 to 3.
    double get_current_boost() const { return _boost; }
    /// 1 plus a tenth of the whole part of the boost: 1.0, 1.1, 1.2 or 1.3.
    double get_current_boost_multiplier() const;
    /// The boost is full.
    bool is_in_max_boost() const { return _boost >= MAX_BOOST; }
    /// A combo is running.
    bool is_in_combo() const { return _combo_info != nullptr; }
    /// Points collected in the running combo.
    int get_current_combo_bucket() const { return _combo_bucket; }
    /// Payments in the running combo.
    int get_current_combo_count() const { return _combo_count; }
    /// The info that started the running combo, or null.
    const std::shared_ptr<ScoreInfo>& get_current_combo_info() const { return _combo_info; }
    /// The part of the combo time left, as a ratio of the current timeout.
    double get_current_combo_time_ratio() const { return _combo_time_ratio; }
    /// Seconds of combo time at the current count; 0 outside a combo.
    double get_combo_timeout() const;
    /// The level timer has passed the scoring time limit.
    bool get_is_in_overtime() const { return _overtime; }
    /// Whether the shop is open.
    bool is_in_shop_mode() const { return _shop_mode; }

    /// Pays `info` (from `giver`, which may be null).
    void gain_score(const std::shared_ptr<ScoreInfo>& info, ScoreGiver* giver);
    /// Adds to the boost and freezes its decay for 2 s; nothing during a punishment.
    void gain_boost(double gain_val);
    /// Banks the running combo (if any) and clears it.
    void finish_combo(ScoreGiver* giver = nullptr, ComboFinishMode mode = ComboFinishMode::Other);
    /// A giver left unpaid: nothing to do for the score itself.
    void miss_score(const std::shared_ptr<ScoreInfo>& info, ScoreGiver* giver);
    /// The group of that identifier, made with `score_info` on first use (null, with an error, when no
    /// info is given).
    std::shared_ptr<ScoreGroup> get_score_group(const std::string& group_id,
                                                const std::shared_ptr<ScoreInfo>& score_info);
    /// Turns shop mode on or off.
    void set_in_shop_mode(bool val) { _shop_mode = val; }

    /// The banked score changed by change_value, to current_score.
    eng::Signal<int, int> score_updated;
    /// A payment of change_value (banked or collected in the combo).
    eng::Signal<int, std::shared_ptr<ScoreInfo>, ScoreGiver*> score_gained;
    /// A combo began: bucket, count, info, giver.
    eng::Signal<int, int, std::shared_ptr<ScoreInfo>, ScoreGiver*> combo_started;
    /// A combo grew: bucket, count, info, giver.
    eng::Signal<int, int, std::shared_ptr<ScoreInfo>, ScoreGiver*> combo_updated;
    /// A combo ended: banked amount, final count, the combo's info, giver, mode.
    eng::Signal<int, int, std::shared_ptr<ScoreInfo>, ScoreGiver*, ComboFinishMode> combo_finished;
    /// The boost changed, or its freeze ticked.
    eng::Signal<> boost_updated;
    /// The level timer passed the scoring time limit.
    eng::Signal<> entered_overtime;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    static constexpr double MAX_BOOST = 3.0;

    eng::Coro<> connect_after_a_frame();
    bool update_overtime();
    void update_dev_key();
    void update_boost(double delta);
    void update_combo_timer(double delta);
    void update_groups();
    void on_player_did_damage(const std::shared_ptr<Health::DamageData>& damage);
    void on_finger_took_damage(PlayerToken* token);
    void on_boost_updated();

    int _score = 0;
    bool _shop_mode = false;
    double _boost = 0.0;
    double _boost_freeze = 0.0;
    double _boost_punishment = 0.0;
    int _boost_announced = 0;
    bool _overtime = false;
    int _combo_bucket = 0;
    int _combo_count = 0;
    std::shared_ptr<ScoreInfo> _combo_info;
    double _combo_time_ratio = 0.0;
    eng::RunState<std::map<std::string, std::shared_ptr<ScoreGroup>>> _groups;
    bool _dev_key_was_down = false;
    std::shared_ptr<ScoreInfo> _dev_score_info;
};
