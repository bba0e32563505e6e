/*
 * Turns payments and hits into the level's score. A payment enters through gain_score, is scaled
 * by the boost, and goes either straight into the score or into the combo bucket, which
 * finish_combo multiplies by the payment count and adds to the score. Scoring hits by the player
 * raise the boost, and a hit on a finger empties it. The frame step lets boost and combo time run
 * down and settles groups, until overtime stops it. Signals carry the changes to listeners, among
 * them the manager's own boost handler, which plays the sounds.
 */
#include "game/systems/score/score_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/log.h"
#include "engine/coro/await_frame.h"
#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/player/player.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/game/gameplay_root.h"

namespace {

// The boost decay waits this long after every gain.
constexpr double BOOST_FREEZE_SECONDS = 2.0;
// After a hit on a finger the boost stays at 0 this long.
constexpr double BOOST_PUNISHMENT_SECONDS = 3.0;
// A payment always leaves at least this part of the combo time, above the count's own share.
constexpr double COMBO_RATIO_BASE = 0.25;
// A scoring hit of this many points fills one whole unit of boost.
constexpr double DAMAGE_PER_BOOST = 10.0;
// The developer score key pays this info into the running combo.
constexpr eng::Key DEV_SCORE_KEY = eng::Key::Num1;
constexpr const char* DEV_SCORE_TITLE = "Debug Score";
constexpr int DEV_SCORE_VALUE = 5000;

std::string node_text(const eng::Node* node) {
    return node ? node->get_name() : "none";
}

std::string frame_text(const eng::SceneTree* tree) {
    return eng::str("[", tree ? tree->get_physics_frames() : 0, "]");
}

}  // namespace

eng::Weak<ScoreManager> ScoreManager::instance;

// ---------------------------------------------------------------------------------------------------------
// Score groups

void ScoreManager::ScoreGroup::add_giver(ScoreGiver* giver) {
    if (!giver) return;
    _givers.insert(giver->get_instance_id());
    giver->score_given.connect(this, &ScoreGroup::on_given);
    giver->score_missed.connect(this, &ScoreGroup::on_missed);
}

bool ScoreManager::ScoreGroup::add_obj_with_giver_inside(eng::Node* parent) {
    ScoreGiver* giver = parent ? parent->find_child_of_type<ScoreGiver>() : nullptr;
    if (!giver) return false;
    add_giver(giver);
    return true;
}

void ScoreManager::ScoreGroup::set_group_ready() {
    eng::print_line("[SCORE GROUP] Group '", _info->get_path(), "' started! Givers: ", _givers.size(),
                    ", Given: ", _given, ", Missed: ", _missed, " ", frame_text(eng::SceneTree::get_main()));
    _ready = true;
}

// Until the group is marked ready it is not settled, so givers can be added one by one. After that
// a single miss fails it; with three givers, two paid and none missed, it stays active. A ready
// group without givers succeeds at once.
ScoreManager::ScoreGroupState ScoreManager::ScoreGroup::check_state() const {
    if (!_ready) return ScoreGroupState::Pending;
    if (_missed > 0) return ScoreGroupState::Fail;
    if (_given < int(_givers.size())) return ScoreGroupState::Active;
    return ScoreGroupState::Success;
}

void ScoreManager::ScoreGroup::on_given(ScoreGiver*) {
    ++_given;
}

void ScoreManager::ScoreGroup::on_missed(ScoreGiver*) {
    ++_missed;
}

// ---------------------------------------------------------------------------------------------------------
// Manager

ScoreManager::ScoreManager() {
    set_name("ScoreManager");
}

void ScoreManager::_ready() {
    instance = this;
    _score = 0;
    SCORE_INVALIDATED = false;
    _dev_score_info = std::make_shared<ScoreInfo>();
    _dev_score_info->score_title = DEV_SCORE_TITLE;
    _dev_score_info->score_value = DEV_SCORE_VALUE;
    _dev_score_info->works_in_shop_mode = true;
    eng::start(connect_after_a_frame());
}

eng::Coro<> ScoreManager::connect_after_a_frame() {
    co_await eng::next_frame();
    boost_updated.connect(this, &ScoreManager::on_boost_updated);
    if (Player* player = Player::instance.get()) {
        player->did_damage.connect(this, &ScoreManager::on_player_did_damage);
        player->finger_took_damage.connect(this, &ScoreManager::on_finger_took_damage);
    } else {
        eng::push_warning("[SCORE MANAGER] No player to follow: hits will not change the boost");
    }
    if (AudioManager* audio = AudioManager::instance.get())
        audio->set_global_rtpc_value(ZK::GAME_PARAMETERS::GAME_SCOREBOOST, 0.0);
}

std::string ScoreManager::get_text_for_score(int val) {
    char text[16];
    std::snprintf(text, sizeof text, "%07d", val);
    return text;
}

double ScoreManager::get_current_boost_multiplier() const {
    // Only whole units count, a tenth each: a boost of 2.7 gives 1.2.
    return 1.0 + std::floor(_boost) / 10.0;
}

double ScoreManager::get_combo_timeout() const {
    // Counts start at 1 and the table at 0. A count outside the table gives 0, which the combo
    // timer takes as time run out.
    if (_combo_count < 1 || _combo_count > int(COMBO_TIMEOUT.size())) return 0.0;
    return COMBO_TIMEOUT[std::size_t(_combo_count - 1)];
}

void ScoreManager::_process(double delta) {
    if (update_overtime()) return;
    update_dev_key();
    update_boost(delta);
    update_combo_timer(delta);
    update_groups();
}

// Answers whether the level is in overtime, where the rest of the frame waits.
bool ScoreManager::update_overtime() {
    const GameplayRoot* root = GameplayRoot::current.get();
    const std::optional<double> limit = root ? root->get_score_max_seconds() : std::nullopt;
    if (!limit || root->get_timer() <= *limit) return false;
    if (!_overtime) {
        // Set before the combo is closed, so payments made by listeners are already refused unless
        // the shop is open. The bucket still reaches the score, as finish_combo adds it directly.
        _overtime = true;
        finish_combo(nullptr, ComboFinishMode::Timeout);
        if (_boost != 0.0) {
            _boost = 0.0;
            boost_updated.emit();
        }
        entered_overtime.emit();
    }
    return true;
}

void ScoreManager::update_dev_key() {
    const bool down = eng::Input::is_key_pressed(DEV_SCORE_KEY);
    const bool pressed = down && !_dev_key_was_down;
    // Remembered before the setting is checked, so a held key pays once, and turning shortcuts on
    // while it is down pays nothing.
    _dev_key_was_down = down;
    if (!pressed || !DevManager::get_setting(DevManager::SETTING_DEV_SHORTCUTS_ENABLED)) return;
    SCORE_INVALIDATED = true;
    gain_score(_dev_score_info, nullptr);
}

void ScoreManager::update_boost(double delta) {
    if (_boost_punishment > 0.0) _boost_punishment -= delta;
    // The decay of one unit per second starts when the freeze is over, so a boost of 1.5 lasts
    // about 3.5 seconds after the last gain. The punishment runs down separately, as it blocks
    // gains and not decay.
    if (_boost_freeze > 0.0) {
        _boost_freeze -= delta;
        boost_updated.emit();
    } else if (_boost > 0.0) {
        _boost = std::max(0.0, _boost - delta);
        boost_updated.emit();
    }
}

void ScoreManager::update_combo_timer(double delta) {
    if (!is_in_combo()) return;
    const double timeout = get_combo_timeout();
    _combo_time_ratio = timeout > 0.0 ? _combo_time_ratio - delta / timeout : 0.0;
    if (_combo_time_ratio <= 0.0) finish_combo(nullptr, ComboFinishMode::Timeout);
}

void ScoreManager::update_groups() {
    for (auto it = _groups->begin(); it != _groups->end();) {
        // The copy keeps the group alive after the erase, and erasing first means a group pays
        // only once. A failed group goes without paying.
        const std::shared_ptr<ScoreGroup> group = it->second;
        const ScoreGroupState state = group->check_state();
        if (state == ScoreGroupState::Fail || state == ScoreGroupState::Success) {
            it = _groups->erase(it);
            if (state == ScoreGroupState::Success) gain_score(group->get_info(), nullptr);
        } else {
            ++it;
        }
    }
}

void ScoreManager::gain_score(const std::shared_ptr<ScoreInfo>& info, ScoreGiver* giver) {
    if (_overtime && !_shop_mode) return;
    if (!info) {
        eng::push_error(eng::str("[SCORE MANAGER] NULL Info given by Giver '", node_text(giver), " (",
                                 node_text(giver ? giver->get_owner() : nullptr), ")'!"));
        return;
    }
    if (_shop_mode && !info->works_in_shop_mode) return;
    // Whole tenths of the multiplier in integers: the product truncated toward zero, exactly.
    const int tenths = info->ignore_boost_multiplier ? 10 : 10 + int(std::floor(_boost));
    const int change = info->score_value * tenths / 10;
    if (info->adds_to_combo && change > 0) {
        ++_combo_count;
        _combo_bucket += change;
        // Assigned, not added: the first payment sets 1.25 of the timeout, the second 0.75 and the
        // fourth 0.5, so each further payment leaves a smaller share.
        _combo_time_ratio = COMBO_RATIO_BASE + 1.0 / _combo_count;
        if (_combo_info) {
            // The combo keeps the info of its first payment, though later ones may bring another.
            // The payment that reaches the limit closes the combo at once, and is reported by
            // combo_finished instead of combo_updated.
            if (_combo_count < MAX_COMBO_COUNT) {
                combo_updated.emit(_combo_bucket, _combo_count, info, giver);
            } else {
                finish_combo(giver, ComboFinishMode::Max);
            }
        } else {
            _combo_info = info;
            combo_started.emit(_combo_bucket, _combo_count, info, giver);
        }
    }
    if (change == 0) return;
    // Combo points wait in the bucket, so for them score_updated reports a change while the total
    // stays as it was.
    if (!info->adds_to_combo) _score += change;
    score_gained.emit(change, info, giver);
    score_updated.emit(change, _score);
}

void ScoreManager::gain_boost(double gain_val) {
    if (_boost_punishment > 0.0) return;
    // Renewed before the check for a full boost, so hits at the maximum still hold off the decay.
    _boost_freeze = BOOST_FREEZE_SECONDS;
    if (_boost >= MAX_BOOST) return;
    _boost = std::clamp(_boost + gain_val, 0.0, MAX_BOOST);
    boost_updated.emit();
}

void ScoreManager::finish_combo(ScoreGiver* giver, ComboFinishMode mode) {
    const std::shared_ptr<ScoreInfo> info = std::exchange(_combo_info, nullptr);
    const int count = std::exchange(_combo_count, 0);
    // The bucket is multiplied by the number of payments: 10, 10 and 20 make 40, times 3 pays 120.
    const int bucket = count * std::exchange(_combo_bucket, 0);
    _combo_time_ratio = 0.0;
    // Cleared before the signals, so that a listener may start the next combo.
    if (!info) return;
    _score += bucket;
    score_updated.emit(bucket, _score);
    combo_finished.emit(bucket, count, info, giver, mode);
}

void ScoreManager::miss_score(const std::shared_ptr<ScoreInfo>&, ScoreGiver*) {}

std::shared_ptr<ScoreManager::ScoreGroup> ScoreManager::get_score_group(
    const std::string& group_id, const std::shared_ptr<ScoreInfo>& score_info) {
    if (!score_info) {
        eng::push_error("[SCORE MANAGER] No score info in creating score group!!");
        return nullptr;
    }
    // Creates an empty slot for a new id, which the reference then fills. An id already in use
    // returns its group unchanged, and the info passed in is ignored.
    std::shared_ptr<ScoreGroup>& group = (*_groups)[group_id];
    if (group) return group;
    group = std::make_shared<ScoreGroup>(score_info);
    eng::print_line("[SCORE GROUP] [SCORE MANAGER] Created score group '", group_id, "' of type '",
                    score_info->get_path(), "' ", frame_text(get_tree()));
    return group;
}

void ScoreManager::on_player_did_damage(const std::shared_ptr<Health::DamageData>& damage) {
    if (damage && damage->scores) gain_boost(damage->amount / DAMAGE_PER_BOOST);
}

void ScoreManager::on_finger_took_damage(PlayerToken*) {
    // The running combo is left alone; only the boost goes, and gain_boost refuses hits until the
    // punishment has run out.
    _boost = 0.0;
    _boost_freeze = 0.0;
    _boost_punishment = BOOST_PUNISHMENT_SECONDS;
    boost_updated.emit();
}

void ScoreManager::on_boost_updated() {
    // The signal may come every frame, so sounds depend on whole units: 1.9 to 2.1 plays the
    // increase, 2.1 to 2.6 plays none.
    const int whole = int(std::floor(_boost));
    if (AudioManager* audio = AudioManager::instance.get()) {
        audio->set_global_rtpc_value(ZK::GAME_PARAMETERS::GAME_SCOREBOOST, _boost);
        if (whole > _boost_announced) audio->post_one_shot_event(ZK::EVENTS::PLAY_UI_SCORE_BOOST_INCREASE);
        if (whole < _boost_announced) audio->post_one_shot_event(ZK::EVENTS::PLAY_UI_SCORE_BOOST_DECREASE);
    }
    _boost_announced = whole;
}
