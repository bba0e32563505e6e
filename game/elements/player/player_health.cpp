// Health and equipment: the ready sequence, hits on fingers, damage and healing, equipping weapons, and the
// developer debug text.

#include <algorithm>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/input/input.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/player/player.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/elements/player/weapons/player_weapon_tap.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/systems/game/game.h"
#include "game/systems/kv7_meta/level_progress.h"
#include "game/systems/kv7_meta/upgrade_info.h"
#include "game/systems/screen/screen_effect_display.h"

namespace {

// Adding and removing the callback must use the same path, or the entry would outlive the player's
// time in the tree.
constexpr const char* DEBUG_PATH = "PlayerState";

// An empty weapon slot hashes to 0 and so adds nothing to the seed.
std::uint32_t name_hash(const eng::Node* node) {
    return node ? eng::string_hash(node->get_name()) : 0u;
}

}  // namespace

// ---- Life ----

void Player::_enter_tree() {
    if (DevManager* dev = DevManager::instance.get())
        dev->add_debug_callback(eng::Callable<std::string()>::bind(this, [this] { return get_debug_text(); }),
                                DEBUG_PATH);
}

void Player::_exit_tree() {
    if (DevManager* dev = DevManager::instance.get()) dev->remove_debug_callback(DEBUG_PATH);
}

// The order matters: the state must exist before read_upgrades writes into it, and read_upgrades
// raises `maxHP` before `hp` is filled from it.
void Player::_ready() {
    instance = this;
    ConditionPlayerSource::current.set(this, this);
    currentState = std::make_shared<PlayerState>(0, 0);
    read_upgrades();
    hp = maxHP;
    // The scene's weapon: a copy's pointer would still name the original's child.
    if (!equippedHold.get() || equippedHold->get_parent() != this)
        equippedHold = find_child_of_type<PlayerWeaponHold>(false);
    // Stays null when there is no such child or it is of another type.
    _finger_cast = dynamic_cast<eng::ShapeCast3D*>(find_child("FingerCast3D", false));
    // Every drag event on its own, so a finger's path is not cut short to one point a frame.
    eng::Input::set_use_accumulated_input(false);
    weapon_any_change.emit();
    // Both slots are folded into one signal, so a listener that does not care which weapon changed
    // needs one connection.
    tap_equipped_change.connect(this, [this] { equipment_change.emit(); });
    hold_equipped_change.connect(this, [this] { equipment_change.emit(); });
    eng::print_line("PLAYER READY");
}

// Levels are overwritten, but the health upgrade is added to `maxHP`, so a second call on the same
// player would add it again.
void Player::read_upgrades() {
    PlayerState& state = *currentState;
    state.hold_level = upgrade_progress(UpgradeInfo::HOLD_START);
    state.hold_warm_up_level = upgrade_progress(UpgradeInfo::HOLD_SPEED);
    state.hold_fire_rate_level = upgrade_progress(UpgradeInfo::HOLD_FIRERATE);
    state.tap_missile_level = upgrade_progress(UpgradeInfo::TAP_PROJECTILES);
    state.revenge_level = upgrade_progress(UpgradeInfo::HEALTH_REVENGE);
    state.emergency_heal_level = upgrade_progress(UpgradeInfo::HEALTH_HEAL);
    maxHP += upgrade_progress(UpgradeInfo::HEALTH_INITIAL);
}

// The path names an upgrade resource whose id is the key into the level's progress. With no
// progress present, no resource is loaded and the upgrade counts as level 0.
int Player::upgrade_progress(std::string_view upgrade_path) {
    const LevelProgress* progress = LevelProgress::current.get();
    return progress ? progress->get_upgrade_progress(eng::load<UpgradeInfo>(upgrade_path)->get_upgrade_id())
                    : 0;
}

// ---- Hits and damage ----

void Player::on_finger_hit(const std::shared_ptr<Health::DamageData>& dam, Health* health) {
    const bool dev_immune = DevManager::is_player_imune();
    // Logged before the immunity test, so absorbed hits show up as well.
    eng::print_line("[PLAYER] Took damage! Immune? ", dev_immune, " or ", immunity_count > 0.0, " by ",
                    dam ? dam->to_string() : "<none>", " on ", health ? health->get_name() : "<none>");
    if (dev_immune || immunity_count > 0.0) return;
    const int at = find_health_in_current_touches(health);
    // A hit on a health that belongs to no current touch costs a point but lifts no finger. The
    // damage is a flat 1 here, whatever amount `dam` carries.
    if (at < 0) {
        damage(1);
        return;
    }
    // The handle is copied out of the list, because the handlers called below may change
    // `currentTouches` and would leave a reference dangling.
    const Touch touch = currentTouches[std::size_t(at)];
    PlayerToken* token = touch->instance.get();
    // Emitted while the finger's body is still in place: the revenge manager reads its position in
    // the handler.
    finger_took_damage.emit(token);
    damage(1, token ? std::optional(token->get_global_position()) : std::nullopt);
    // By identity: a `dead` handler may have cleared the touches already.
    remove_touch(touch);
}

// Immunity is not tested here but in on_finger_hit, so a direct call hurts even while the count is
// running.
void Player::damage(int amount, std::optional<eng::Vector3> damage_world_position) {
    hp -= amount;
    // Set before any signal goes out, so a further hit raised by a handler is already absorbed.
    immunity_count = immunity_time;
    // Being hit costs the built-up potential; the hold level itself stays.
    set_hold_potencial(0);
    hp_change.emit(hp, eng::Vector3());
    if (ScreenEffectDisplay* display = ScreenEffectDisplay::current.get())
        display->make_screen_effect(ScreenEffect::Damaged, damage_world_position);
    if (Game* game = Game::instance.get()) game->kill_all_projectiles();
    // Comes last, so the handlers of death see the updated health and the projectiles already
    // dealt with.
    if (hp <= 0) dead.emit();
}

void Player::heal(int amount, bool if_maxed_increase_max_health) {
    hp += amount;
    // With the flag, the maximum follows the health: 3 of 3 healed by 1 becomes 4 of 4, while 1 of
    // 3 becomes 2 of 3.
    if (hp > maxHP && if_maxed_increase_max_health) maxHP = hp;
    hp_change.emit(hp, eng::Vector3());
    any_equipment_powerup.emit();
}

// ---- Equipment ----

bool Player::is_it_same_weapon(const PlayerWeapon* a, const PlayerWeapon* b) {
    // Two empty slots count as the same; one empty slot against a weapon does not.
    if (!a || !b) return !a && !b;
    // Kinds are compared, not objects, so a second pickup of the equipped kind is the same weapon.
    return a->id == b->id;
}

// Ownership moves from the old parent to the player through the unique_ptr that remove_child gives
// back. The weapon therefore needs a parent, which add_weapon checks beforehand.
void Player::take_under_player(PlayerWeapon* weapon) {
    if (weapon->get_parent() == this) return;
    std::unique_ptr<eng::Node> owned;
    if (eng::Node* parent = weapon->get_parent()) {
        eng::print_line("WILL REMOVE CHILD");
        owned = parent->remove_child(weapon);
    }
    add_child(std::move(owned));
}

void Player::add_weapon(PlayerWeapon* weapon) {
    eng::print_line("[PLAYER] Add weapon ", weapon ? weapon->get_name() : "<null>");
    if (weapon && !weapon->get_parent()) {
        // A weapon nobody holds cannot be handed over by pointer.
        eng::push_error(eng::str("[PLAYER] Weapon ", weapon->get_name(), " has no parent to take it from"));
        weapon = nullptr;
    }
    // Casting a null pointer gives null, so a null or rejected weapon passes both branches and
    // just the two signals below are emitted.
    if (auto* hold = dynamic_cast<PlayerWeaponHold*>(weapon)) {
        equip_hold(hold);
    } else if (auto* tap = dynamic_cast<PlayerWeaponTap*>(weapon)) {
        add_tap(tap);
    }
    any_equipment_powerup.emit();
    try_add_equipment.emit();
}

// `weapon` must not be null. Picking up the equipped kind again still refills the potential, but
// the new object then stays with its own parent.
void Player::equip_hold(PlayerWeaponHold* weapon) {
    PlayerWeaponHold* old = equippedHold.get();
    const bool touch_only = weapon->id == PlayerWeapon::WeaponID::TOUCH_ONLY ||
                            (old && old->id == PlayerWeapon::WeaponID::TOUCH_ONLY);
    // Switching to or from the touch-only weapon puts the hold level back to its starting upgrade.
    // This precedes the potential, which is clamped to that level.
    if (touch_only) set_hold_level(upgrade_progress(UpgradeInfo::HOLD_START));
    set_hold_potencial(currentState->hold_level);
    if (is_it_same_weapon(weapon, old)) return;
    // From here on the player owns the new weapon; the old one is queued for deletion and the slot
    // moves on before the signals go out.
    take_under_player(weapon);
    if (old) old->queue_free();
    equippedHold = weapon;
    weapon_any_change.emit();
    hold_equipped_change.emit();
}

// A null weapon empties the slots. Otherwise the list runs from oldest to newest and the newest
// becomes `equippedTap`.
void Player::add_tap(PlayerWeaponTap* weapon) {
    if (!weapon) {
        for (const eng::Weak<PlayerWeaponTap>& tap : equipped_taps)
            if (PlayerWeaponTap* held = tap.get()) held->queue_free();
        equipped_taps.clear();
    } else {
        take_under_player(weapon);
        const int level_before = int(equipped_taps.size());
        equipped_taps.emplace_back(weapon);
        // The count from before the append is compared, so the oldest goes once the slots were
        // already full: with a maximum of 2, adding C to A, B leaves B, C.
        if (level_before >= get_max_tap_level()) {
            if (PlayerWeaponTap* oldest = equipped_taps.front().get()) oldest->queue_free();
            equipped_taps.erase(equipped_taps.begin());
        }
    }
    equippedTap = weapon;
    recompute_taps();
}

void Player::downgrade_weapon_tap() {
    if (equipped_taps.empty()) return;
    if (PlayerWeaponTap* oldest = equipped_taps.front().get()) {
        // Cleared so that the current tap does not point at a weapon queued for deletion.
        if (oldest == equippedTap.get()) equippedTap = nullptr;
        oldest->queue_free();
    }
    equipped_taps.erase(equipped_taps.begin());
    if (equipped_taps.empty()) equippedTap = nullptr;
    recompute_taps();
}

void Player::recompute_taps() {
    float capacity = 0.0f;
    // Capacity is the sum of the costs, so a full bar pays for one tap with each held weapon:
    // costs 1 and 2 give 3. A freed weapon adds no capacity but still counts in `tap_level`.
    for (const eng::Weak<PlayerWeaponTap>& tap : equipped_taps)
        if (const PlayerWeaponTap* held = tap.get()) capacity += held->get_tap_cost();
    // Must be set before the bar is charged, because set_tap_bar clamps to it.
    currentState->tap_bar_max = capacity;
    currentState->tap_level = int(equipped_taps.size());
    charge_tap_bar_fully();
    tap_level_change.emit(currentState->tap_level);
    tap_equipped_change.emit();
    weapon_any_change.emit();
}

void Player::downgrade_weapon_hold() {
    set_hold_level(currentState->hold_level - 1);
    // Runs after the level change, and fills the potential to the new level: level 3 with
    // potential 1 becomes level 2 with potential 2.
    set_hold_potencial(currentState->hold_level);
}

void Player::upgrade_hold_firerate_level() {
    ++currentState->hold_fire_rate_level;
    any_equipment_powerup.emit();
    weapon_any_change.emit();
}

void Player::upgrade_hold_warmup_level() {
    ++currentState->hold_warm_up_level;
    any_equipment_powerup.emit();
    weapon_any_change.emit();
}

void Player::downgrade_hold_firerate_level() {
    // Held at 0, so surplus downgrades do not have to be bought back by later upgrades.
    currentState->hold_fire_rate_level = std::max(currentState->hold_fire_rate_level - 1, 0);
    weapon_any_change.emit();
}

void Player::downgrade_hold_warmup_level() {
    currentState->hold_warm_up_level = std::max(currentState->hold_warm_up_level - 1, 0);
    weapon_any_change.emit();
}

void Player::add_extra_shot_level(int amount) {
    // A zero amount would otherwise announce a powerup that changed nothing.
    if (amount == 0) return;
    currentState->extra_shot_level += amount;
    any_equipment_powerup.emit();
    weapon_any_change.emit();
}

int Player::get_max_tap_level() const {
    // One slot exists without any upgrade; add_tap drops the oldest weapon beyond this number.
    return 1 + upgrade_progress(UpgradeInfo::TAP_MAX);
}

// Equal weapon names and an equal `arbitrary_sum` give the same seed, and callers can vary the sum
// to get different seeds from the same equipment.
int Player::get_seed_based_on_equipped_items(int arbitrary_sum) const {
    // Two name hashes overflow an int: the sum wraps round instead.
    return int(name_hash(equippedHold.get()) + name_hash(equippedTap.get()) + std::uint32_t(arbitrary_sum));
}

ConditionPlayerSource::Levels Player::get_levels() const {
    // The levels are copied into the result, so it does not follow later changes of the state.
    const PlayerState& state = *currentState;
    return {.tap_level = state.tap_level,
            .hold_level = state.hold_level,
            .hold_fire_rate_level = state.hold_fire_rate_level,
            .hold_warm_up_level = state.hold_warm_up_level,
            .extra_shot_level = state.extra_shot_level};
}

// ---- Debug text ----

std::string Player::PlayerState::to_string() const {
    return eng::str(
        "\tamountTouches: ", amountTouches, "\n\tno_touch_time: ", no_touch_time,
        "\n\thold_level: ", hold_level, "\n\thold_potencial: ", hold_potencial,
        "\n\thold_potencial_bar: ", hold_potencial_bar, "\n\textra_shot_level: ", extra_shot_level,
        "\n\temergency_heal_level: ", emergency_heal_level, "\n\thold_warm_up_level: ", hold_warm_up_level,
        "\n\thold_fire_rate_level: ", hold_fire_rate_level, "\n\ttap_level: ", tap_level,
        "\n\ttap_bar_value: ", tap_bar_value, "\n\ttap_bar_max: ", tap_bar_max,
        "\n\ttap_missile_level: ", tap_missile_level, "\n\trevenge_level: ", revenge_level, "\n");
}

std::string Player::get_debug_text() const {
    std::string text = "PLAYER STATE:\n" + currentState->to_string();
    text +=
        eng::str("========\nMax Hold Level: ", get_max_hold_level(), "\nMax Tap Level: ", get_max_tap_level(),
                 "\n========\nTouches: ", currentTouches.size(), "\n");
    for (const Touch& touch : currentTouches) {
        const PlayerToken* token = touch->instance.get();
        // A touch whose body is gone is still listed, with an empty terrain.
        text += eng::str("== ", touch->touchIndex,
                         " ==\nTerrain: ", token ? token->get_current_terrain_type_name() : "", "\n");
    }
    return text;
}
