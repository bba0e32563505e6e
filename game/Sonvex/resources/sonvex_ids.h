/*
 * Turns the sound project's names into compile-time numbers, so that a mistyped constant fails to
 * compile instead of posting an unknown sound. Each constant is made the same way: its name goes
 * through `id` as text, and the result is filed in a namespace for its kind, with state and switch
 * groups nesting deeper for the values they hold. `Entry` and `entries` offer the same data at run
 * time, for code that must list or look up names. There is no mutable state here, and a number
 * depends on nothing but the text between the quotes.
 */
#pragma once

#include <span>
#include <string_view>

#include "engine/audio/sound_bank.h"
#include "engine/core/random.h"

/// The sound project's identifiers by name: every event, state group and state, switch group and switch, game
/// parameter, bank and acoustic texture the sound project defines, in its own order and spelling. Code posts
/// and sets sounds through these (`ZK::EVENTS::MUSIC_STOP`), never through bare numbers. Equal names share
/// one identifier across groups (every `NONE` state is the same number); the middleware tells them apart by
/// the call and the group given with them.
namespace ZK {

/// The identifier of a name: the FNV-1 hash of its lower-cased bytes.
constexpr eng::SoundId id(std::string_view name) {
    // Lower-casing makes letter case irrelevant: `id("MUSIC_STOP")` equals `id("music_stop")`. The
    // function also takes names put together at run time, but it checks nothing: a name the sound
    // project does not have still gives a number. It must stay above the constants, because a
    // constexpr function has to be defined before a constant expression can call it.
    return eng::fnv1_32_lower(name);
}

/// One identifier with where it stands in the table.
struct Entry {
    // For example, the entry of `STATES::HUB::STATE::ENTER` has section "STATES", group "HUB" and
    // name "ENTER"; that of `EVENTS::MUSIC_STOP` has an empty group. The three views do not own
    // their text, so an entry must be made from string literals or other storage that outlives it.
    std::string_view section;  ///< "EVENTS", "STATES", "SWITCHES", "GAME_PARAMETERS", "BANKS", ...
    std::string_view group;    ///< the state or switch group; empty elsewhere, and for a group's own entry
    std::string_view name;     ///< the constant's name
    // Not a unique key. A lookup by value alone can meet several entries, such as the `NONE` of
    // each state group, so a search from number to name must also compare the section and, for
    // states and switches, the group.
    eng::SoundId value;        ///< the constant
};
/// Every constant of the table in table order; a group's own identifier comes before its members.
std::span<const Entry> entries();

/// Events to post, one constant each.
namespace EVENTS {
// The constant and its quoted text are two separate spellings, and the compiler does not compare
// them. A slip inside the quotes still builds and gives another number. When adding or renaming an
// event, change both and keep them identical. Declaring a constant does not put it in `entries()`
// by itself either, since C++ cannot walk the members of a namespace.
inline constexpr eng::SoundId PLAY_UI_CHALLENGE_TEXTPOP = id("PLAY_UI_CHALLENGE_TEXTPOP");
inline constexpr eng::SoundId PLAY_UI_POWER_TAP_READY = id("PLAY_UI_POWER_TAP_READY");
inline constexpr eng::SoundId PLAY_DEBUG_STEREO = id("PLAY_DEBUG_STEREO");
inline constexpr eng::SoundId PLAY_BELDRIN_V2 = id("PLAY_BELDRIN_V2");
inline constexpr eng::SoundId PLAY_ENEMY_BOMB_JUMP = id("PLAY_ENEMY_BOMB_JUMP");
// Names built from a level number work only where the whole series exists.
// `PLAY_BOSS_LV0_ANIM_DEATH` to `PLAY_BOSS_LV3_ANIM_DEATH` are all there, but the first-phase
// names differ: levels 0 and 1 end in `FIRSTPHASE`, level 2 in `FIRSTPHASE_REVEAL` and level 3 in
// `FIRSTPHASE_PHONE`. `SECONDPHASE` exists for levels 0 and 1 only.
inline constexpr eng::SoundId PLAY_BOSS_LV0_ANIM_SECONDPHASE = id("PLAY_BOSS_LV0_ANIM_SECONDPHASE");
inline constexpr eng::SoundId PLAY_BOSS_LV0_ANIM_DEATH = id("PLAY_BOSS_LV0_ANIM_DEATH");
inline constexpr eng::SoundId PLAY_BOSS_LV0_ANIM_FIRSTPHASE = id("PLAY_BOSS_LV0_ANIM_FIRSTPHASE");
inline constexpr eng::SoundId PLAY_BOSS_LV0_SHOOT_CHARGE = id("PLAY_BOSS_LV0_SHOOT_CHARGE");
inline constexpr eng::SoundId PLAY_BOSS_LV0_SHOOT_RELEASE = id("PLAY_BOSS_LV0_SHOOT_RELEASE");
inline constexpr eng::SoundId PLAY_BOSS_LV0_SHOOT_RELEASE_MULTIPLE =
    id("PLAY_BOSS_LV0_SHOOT_RELEASE_MULTIPLE");
inline constexpr eng::SoundId PLAY_BOSS_LV1_ANIM_DEATH = id("PLAY_BOSS_LV1_ANIM_DEATH");
inline constexpr eng::SoundId PLAY_BOSS_LV1_ANIM_FIRSTPHASE = id("PLAY_BOSS_LV1_ANIM_FIRSTPHASE");
inline constexpr eng::SoundId PLAY_BOSS_LV1_ANIM_SECONDPHASE = id("PLAY_BOSS_LV1_ANIM_SECONDPHASE");
inline constexpr eng::SoundId PLAY_BOSS_LV1_SHOOT_SEQUENCE = id("PLAY_BOSS_LV1_SHOOT_SEQUENCE");
inline constexpr eng::SoundId PLAY_BOSS_LV1_SHOOT_SPEAKER = id("PLAY_BOSS_LV1_SHOOT_SPEAKER");
inline constexpr eng::SoundId PLAY_BOSS_LV2_ANIM_DEATH = id("PLAY_BOSS_LV2_ANIM_DEATH");
inline constexpr eng::SoundId PLAY_BOSS_LV2_ANIM_FIRSTPHASE_REVEAL =
    id("PLAY_BOSS_LV2_ANIM_FIRSTPHASE_REVEAL");
inline constexpr eng::SoundId PLAY_BOSS_LV2_BALL_BOUNCE = id("PLAY_BOSS_LV2_BALL_BOUNCE");
inline constexpr eng::SoundId PLAY_BOSS_LV2_BALL_FALL = id("PLAY_BOSS_LV2_BALL_FALL");
inline constexpr eng::SoundId PLAY_BOSS_LV2_GOAL_AGAINST = id("PLAY_BOSS_LV2_GOAL_AGAINST");
inline constexpr eng::SoundId PLAY_BOSS_LV2_GOAL_PLAYER = id("PLAY_BOSS_LV2_GOAL_PLAYER");
inline constexpr eng::SoundId PLAY_BOSS_LV3_ANIM_DEATH = id("PLAY_BOSS_LV3_ANIM_DEATH");
inline constexpr eng::SoundId PLAY_BOSS_LV3_ANIM_FIRSTPHASE_PHONE = id("PLAY_BOSS_LV3_ANIM_FIRSTPHASE_PHONE");
inline constexpr eng::SoundId PLAY_BOSS_LV3_CHILD_IMMUNE_DISABLE = id("PLAY_BOSS_LV3_CHILD_IMMUNE_DISABLE");
inline constexpr eng::SoundId PLAY_BOSS_LV3_CHILD_IMMUNE_ENABLE = id("PLAY_BOSS_LV3_CHILD_IMMUNE_ENABLE");
inline constexpr eng::SoundId PLAY_BOSS_LV3_MAIN_IMMUNE_DISABLE = id("PLAY_BOSS_LV3_MAIN_IMMUNE_DISABLE");
inline constexpr eng::SoundId PLAY_BOSS_LV3_MAIN_IMMUNE_ENABLE = id("PLAY_BOSS_LV3_MAIN_IMMUNE_ENABLE");
inline constexpr eng::SoundId PLAY_BOSS_LV3_STEAM = id("PLAY_BOSS_LV3_STEAM");
inline constexpr eng::SoundId PLAY_BOSS_LV3_TRAIN_DEACCELERATE = id("PLAY_BOSS_LV3_TRAIN_DEACCELERATE");
inline constexpr eng::SoundId PLAY_BOSS_LV3_TRAIN_MOVEMENT = id("PLAY_BOSS_LV3_TRAIN_MOVEMENT");
// A `STOP_` event is an event of its own with its own hash; no arithmetic or lookup here leads to
// it from the `PLAY_` one. Code that posts `PLAY_BOSS_LV3_STEAM` has to name this constant itself
// to post the counterpart. Of the other level 3 events, only `TRAIN_MOVEMENT` has such a pair.
inline constexpr eng::SoundId STOP_BOSS_LV3_STEAM = id("STOP_BOSS_LV3_STEAM");
inline constexpr eng::SoundId STOP_BOSS_LV3_TRAIN_MOVEMENT = id("STOP_BOSS_LV3_TRAIN_MOVEMENT");
// Level 4 has no `PLAY_BOSS_LV4_` names. Its events are split over `MINIBOSS_LV4_DOG`,
// `FINALBOSS_LV4_FINAL` and `MIDBOSS_LV4_HAND`, with `MINIBOSS_LV4_ATTACK_WARNING` standing
// outside the `DOG` names. A name built from the pattern of levels 0 to 3 would hash to a number
// that matches no event in this table.
inline constexpr eng::SoundId PLAY_MINIBOSS_LV4_DOG_APPEAR = id("PLAY_MINIBOSS_LV4_DOG_APPEAR");
inline constexpr eng::SoundId PLAY_MINIBOSS_LV4_ATTACK_WARNING = id("PLAY_MINIBOSS_LV4_ATTACK_WARNING");
inline constexpr eng::SoundId PLAY_MINIBOSS_LV4_DOG_ATTACK = id("PLAY_MINIBOSS_LV4_DOG_ATTACK");
inline constexpr eng::SoundId PLAY_MINIBOSS_LV4_DOG_DEATH = id("PLAY_MINIBOSS_LV4_DOG_DEATH");
inline constexpr eng::SoundId PLAY_MINIBOSS_LV4_DOG_EAT = id("PLAY_MINIBOSS_LV4_DOG_EAT");
inline constexpr eng::SoundId PLAY_MINIBOSS_LV4_DOG_SUCK = id("PLAY_MINIBOSS_LV4_DOG_SUCK");
inline constexpr eng::SoundId STOP_MINIBOSS_LV4_ATTACK_WARNING = id("STOP_MINIBOSS_LV4_ATTACK_WARNING");
inline constexpr eng::SoundId STOP_MINIBOSS_LV4_DOG_SUCK = id("STOP_MINIBOSS_LV4_DOG_SUCK");
inline constexpr eng::SoundId PLAY_FINALBOSS_LV4_FINAL_APPEAR = id("PLAY_FINALBOSS_LV4_FINAL_APPEAR");
inline constexpr eng::SoundId PLAY_FINALBOSS_LV4_FINAL_CLOSECOFFIN =
    id("PLAY_FINALBOSS_LV4_FINAL_CLOSECOFFIN");
inline constexpr eng::SoundId PLAY_FINALBOSS_LV4_FINAL_CRY = id("PLAY_FINALBOSS_LV4_FINAL_CRY");
inline constexpr eng::SoundId PLAY_FINALBOSS_LV4_FINAL_DEATH = id("PLAY_FINALBOSS_LV4_FINAL_DEATH");
inline constexpr eng::SoundId PLAY_FINALBOSS_LV4_FINAL_DRAG = id("PLAY_FINALBOSS_LV4_FINAL_DRAG");
inline constexpr eng::SoundId PLAY_FINALBOSS_LV4_FINAL_LASER = id("PLAY_FINALBOSS_LV4_FINAL_LASER");
inline constexpr eng::SoundId PLAY_FINALBOSS_LV4_FINAL_MACHINE_WALK =
    id("PLAY_FINALBOSS_LV4_FINAL_MACHINE_WALK");
inline constexpr eng::SoundId PLAY_FINALBOSS_LV4_FINAL_OPENCOFFIN = id("PLAY_FINALBOSS_LV4_FINAL_OPENCOFFIN");
inline constexpr eng::SoundId PLAY_FINALBOSS_LV4_FINAL_PILLAR_FALL =
    id("PLAY_FINALBOSS_LV4_FINAL_PILLAR_FALL");
inline constexpr eng::SoundId PLAY_FINALBOSS_LV4_FINAL_PILLAR_HIT = id("PLAY_FINALBOSS_LV4_FINAL_PILLAR_HIT");
inline constexpr eng::SoundId PLAY_FINALBOSS_LV4_FINAL_SPIRIT_ATTACK =
    id("PLAY_FINALBOSS_LV4_FINAL_SPIRIT_ATTACK");
inline constexpr eng::SoundId PLAY_FINALBOSS_LV4_FINAL_SPIRIT_CREATE =
    id("PLAY_FINALBOSS_LV4_FINAL_SPIRIT_CREATE");
inline constexpr eng::SoundId PLAY_FINALBOSS_LV4_FINAL_SPIRIT_HEAL =
    id("PLAY_FINALBOSS_LV4_FINAL_SPIRIT_HEAL");
inline constexpr eng::SoundId PLAY_FINALBOSS_LV4_FINAL_SPIRIT_WARNING =
    id("PLAY_FINALBOSS_LV4_FINAL_SPIRIT_WARNING");
// Four of the `FINALBOSS` events have a stop: `APPEAR`, `CRY`, `DRAG` and `LASER`. The rest,
// `MACHINE_WALK` among them, have none here, so do not assume that a `STOP_` name exists for
// whatever was started.
inline constexpr eng::SoundId STOP_FINALBOSS_LV4_FINAL_APPEAR = id("STOP_FINALBOSS_LV4_FINAL_APPEAR");
inline constexpr eng::SoundId STOP_FINALBOSS_LV4_FINAL_CRY = id("STOP_FINALBOSS_LV4_FINAL_CRY");
inline constexpr eng::SoundId STOP_FINALBOSS_LV4_FINAL_DRAG = id("STOP_FINALBOSS_LV4_FINAL_DRAG");
inline constexpr eng::SoundId STOP_FINALBOSS_LV4_FINAL_LASER = id("STOP_FINALBOSS_LV4_FINAL_LASER");
inline constexpr eng::SoundId PLAY_MIDBOSS_LV4_HAND_APPEAR = id("PLAY_MIDBOSS_LV4_HAND_APPEAR");
// The hash covers the whole name, so a shared beginning means nothing to the number.
// `HAND_APPEAR`, `HAND_APPEAR_PUNCH` and `HAND_APPEAR_PUNCH_PRE` are three unrelated identifiers,
// and posting one does not stand for the others.
inline constexpr eng::SoundId PLAY_MIDBOSS_LV4_HAND_APPEAR_PUNCH = id("PLAY_MIDBOSS_LV4_HAND_APPEAR_PUNCH");
inline constexpr eng::SoundId PLAY_MIDBOSS_LV4_HAND_APPEAR_PUNCH_PRE =
    id("PLAY_MIDBOSS_LV4_HAND_APPEAR_PUNCH_PRE");
inline constexpr eng::SoundId PLAY_MIDBOSS_LV4_HAND_PUNCH_ATTACK = id("PLAY_MIDBOSS_LV4_HAND_PUNCH_ATTACK");
inline constexpr eng::SoundId PLAY_MIDBOSS_LV4_HAND_PUNCH_PREPARE = id("PLAY_MIDBOSS_LV4_HAND_PUNCH_PREPARE");
inline constexpr eng::SoundId PLAY_MIDBOSS_LV4_HAND_TAP_BANGFINGER =
    id("PLAY_MIDBOSS_LV4_HAND_TAP_BANGFINGER");
inline constexpr eng::SoundId PLAY_MIDBOSS_LV4_HAND_TAP_LIFTFINGER =
    id("PLAY_MIDBOSS_LV4_HAND_TAP_LIFTFINGER");
inline constexpr eng::SoundId PLAY_MIDBOSS_LV4_HAND_TAP_PROJECTILE_PART_APPEAR =
    id("PLAY_MIDBOSS_LV4_HAND_TAP_PROJECTILE_PART_APPEAR");
inline constexpr eng::SoundId PLAY_MIDBOSS_LV4_HAND_DEATH = id("PLAY_MIDBOSS_LV4_HAND_DEATH");
inline constexpr eng::SoundId PLAY_MIDBOSS_LV4_HAND_DEATH_LEAVE = id("PLAY_MIDBOSS_LV4_HAND_DEATH_LEAVE");
inline constexpr eng::SoundId PLAY_MIDBOSS_LV4_HAND_HOLD = id("PLAY_MIDBOSS_LV4_HAND_HOLD");
inline constexpr eng::SoundId PLAY_MIDBOSS_LV4_HAND_SHOOT = id("PLAY_MIDBOSS_LV4_HAND_SHOOT");
inline constexpr eng::SoundId STOP_MIDBOSS_LV4_HAND_HOLD = id("STOP_MIDBOSS_LV4_HAND_HOLD");
inline constexpr eng::SoundId PLAY_BOSS_SHIELD_BLOCK = id("PLAY_BOSS_SHIELD_BLOCK");
inline constexpr eng::SoundId PLAY_BOSS_SHIELD_DISABLE = id("PLAY_BOSS_SHIELD_DISABLE");
inline constexpr eng::SoundId PLAY_BOSS_SHIELD_ENABLE = id("PLAY_BOSS_SHIELD_ENABLE");
// Carries no level, unlike the `ANIM_DEATH` events above. It is a separate identifier and not a
// fallback for them: nothing in this table links a general name to the level-specific ones.
inline constexpr eng::SoundId PLAY_BOSS_DEATH = id("PLAY_BOSS_DEATH");
inline constexpr eng::SoundId PLAY_BOSS_DEATH_PILLAROFLIGHT = id("PLAY_BOSS_DEATH_PILLAROFLIGHT");
inline constexpr eng::SoundId PLAY_ENEMY_BRAWNY_FALL_IMPACT = id("PLAY_ENEMY_BRAWNY_FALL_IMPACT");
inline constexpr eng::SoundId PLAY_ENEMY_BRAWNY_FALL_PRE = id("PLAY_ENEMY_BRAWNY_FALL_PRE");
inline constexpr eng::SoundId PLAY_ENEMY_CARPA_MISSILE_IMPACT = id("PLAY_ENEMY_CARPA_MISSILE_IMPACT");
inline constexpr eng::SoundId PLAY_ENEMY_CARPA_MISSILE_LAUNCH = id("PLAY_ENEMY_CARPA_MISSILE_LAUNCH");
inline constexpr eng::SoundId PLAY_ENEMY_CARPA_WARNING = id("PLAY_ENEMY_CARPA_WARNING");
inline constexpr eng::SoundId PLAY_ENEMY_CHASER_WARNING = id("PLAY_ENEMY_CHASER_WARNING");
// The chaser's warning can be stopped by name, while `PLAY_ENEMY_CARPA_WARNING` has no stop event
// in this table. The same split shows in the laser events: `LASER_ATTACK` has a stop,
// `LASER_ATTACK_PRE` has none.
inline constexpr eng::SoundId STOP_ENEMY_CHASER_WARNING = id("STOP_ENEMY_CHASER_WARNING");
inline constexpr eng::SoundId PLAY_ENEMY_ROUND_EXPLOSION = id("PLAY_ENEMY_ROUND_EXPLOSION");
inline constexpr eng::SoundId PLAY_ENEMY_SQUARE_EXPLOSION = id("PLAY_ENEMY_SQUARE_EXPLOSION");
inline constexpr eng::SoundId PLAY_ENEMY_SQUARE_EXPLOSION_START = id("PLAY_ENEMY_SQUARE_EXPLOSION_START");
inline constexpr eng::SoundId PLAY_ENEMY_FAKESTATUE_DEATH = id("PLAY_ENEMY_FAKESTATUE_DEATH");
inline constexpr eng::SoundId PLAY_ENEMY_FAKESTATUE_SHOOT_RELEASE = id("PLAY_ENEMY_FAKESTATUE_SHOOT_RELEASE");
inline constexpr eng::SoundId PLAY_ENEMY_FAKESTATUE_SHOOT_RELEASE_MULTIPLE =
    id("PLAY_ENEMY_FAKESTATUE_SHOOT_RELEASE_MULTIPLE");
inline constexpr eng::SoundId PLAY_ENEMY_LASER_ATTACK = id("PLAY_ENEMY_LASER_ATTACK");
inline constexpr eng::SoundId PLAY_ENEMY_LASER_ATTACK_PRE = id("PLAY_ENEMY_LASER_ATTACK_PRE");
inline constexpr eng::SoundId STOP_ENEMY_LASER_ATTACK = id("STOP_ENEMY_LASER_ATTACK");
inline constexpr eng::SoundId PLAY_ENEMY_DESTROY = id("PLAY_ENEMY_DESTROY");
inline constexpr eng::SoundId PLAY_ENEMY_DESTROY_PART = id("PLAY_ENEMY_DESTROY_PART");
inline constexpr eng::SoundId PLAY_ENEMY_HURT_BASIC = id("PLAY_ENEMY_HURT_BASIC");
inline constexpr eng::SoundId PLAY_ENEMY_IMMUNE_BASIC = id("PLAY_ENEMY_IMMUNE_BASIC");
inline constexpr eng::SoundId PLAY_ENEMY_SCREEN_ATTACK_CHARGING = id("PLAY_ENEMY_SCREEN_ATTACK_CHARGING");
inline constexpr eng::SoundId PLAY_ENEMY_SCREEN_ATTACK_INTERRUPT = id("PLAY_ENEMY_SCREEN_ATTACK_INTERRUPT");
inline constexpr eng::SoundId PLAY_PROJECTILE_BIGFOLLOWER = id("PLAY_PROJECTILE_BIGFOLLOWER");
inline constexpr eng::SoundId STOP_ENEMY_SCREEN_ATTACK_CHARGING = id("STOP_ENEMY_SCREEN_ATTACK_CHARGING");
// The prefix does not mark another kind of identifier. `VFX_` names are events and are posted just
// like `PLAY_` ones, so code that picks out events by prefix must allow for `PLAY_`, `STOP_`,
// `MUSIC_`, `VFX_` and `RESET_`.
inline constexpr eng::SoundId VFX_ENEMY_ATTENTION = id("VFX_ENEMY_ATTENTION");
inline constexpr eng::SoundId VFX_ENEMY_SHOOT = id("VFX_ENEMY_SHOOT");
// Levels are written in three ways: `LVL2` here, `LV2` in the boss events and `LEVEL2` in the
// music events. The spelling goes into the hash as it stands, so making them uniform would change
// the numbers.
inline constexpr eng::SoundId PLAY_LVL2_CHURCH_DESTROY = id("PLAY_LVL2_CHURCH_DESTROY");
// Music events have no `PLAY_` in front. They mostly pair a `START` with an `END`; the main menu
// pairs its `START` with a `STOP`. An ending put on by habit can therefore give a name that does
// not exist, such as `MUSIC_MAINMENU_END`.
inline constexpr eng::SoundId MUSIC_BOSS_DEATH = id("MUSIC_BOSS_DEATH");
inline constexpr eng::SoundId MUSIC_BOSS_DOG_START = id("MUSIC_BOSS_DOG_START");
inline constexpr eng::SoundId MUSIC_BOSS_FINAL_END = id("MUSIC_BOSS_FINAL_END");
inline constexpr eng::SoundId MUSIC_BOSS_FINAL_PHASE1_START = id("MUSIC_BOSS_FINAL_PHASE1_START");
inline constexpr eng::SoundId MUSIC_BOSS_FINAL_PHASE2_START = id("MUSIC_BOSS_FINAL_PHASE2_START");
inline constexpr eng::SoundId MUSIC_BOSS_FINAL_PHASE3_START = id("MUSIC_BOSS_FINAL_PHASE3_START");
inline constexpr eng::SoundId MUSIC_BOSS_START = id("MUSIC_BOSS_START");
inline constexpr eng::SoundId MUSIC_HUB_END = id("MUSIC_HUB_END");
inline constexpr eng::SoundId MUSIC_HUB_START = id("MUSIC_HUB_START");
inline constexpr eng::SoundId MUSIC_LEVEL1_FLAG_DESTROY = id("MUSIC_LEVEL1_FLAG_DESTROY");
inline constexpr eng::SoundId MUSIC_LEVEL1_GAMEPLAY_END = id("MUSIC_LEVEL1_GAMEPLAY_END");
inline constexpr eng::SoundId MUSIC_LEVEL1_GAMEPLAY_START = id("MUSIC_LEVEL1_GAMEPLAY_START");
// Levels 1 to 5 each have `START`, `GAMEPLAY_START` and `GAMEPLAY_END`, so these three can be
// picked by level number: level 3 gives `MUSIC_LEVEL3_START`. The digit has no leading zero,
// unlike `LEVEL03` in the `LEVELSWITCH` states, and there is no `LEVEL0`, although the boss events
// begin at `LV0`.
inline constexpr eng::SoundId MUSIC_LEVEL1_START = id("MUSIC_LEVEL1_START");
inline constexpr eng::SoundId MUSIC_LEVEL2_GAMEPLAY_END = id("MUSIC_LEVEL2_GAMEPLAY_END");
inline constexpr eng::SoundId MUSIC_LEVEL2_GAMEPLAY_START = id("MUSIC_LEVEL2_GAMEPLAY_START");
inline constexpr eng::SoundId MUSIC_LEVEL2_START = id("MUSIC_LEVEL2_START");
inline constexpr eng::SoundId MUSIC_LEVEL3_GAMEPLAY_END = id("MUSIC_LEVEL3_GAMEPLAY_END");
inline constexpr eng::SoundId MUSIC_LEVEL3_GAMEPLAY_START = id("MUSIC_LEVEL3_GAMEPLAY_START");
inline constexpr eng::SoundId MUSIC_LEVEL3_START = id("MUSIC_LEVEL3_START");
inline constexpr eng::SoundId MUSIC_LEVEL4_GAMEPLAY_END = id("MUSIC_LEVEL4_GAMEPLAY_END");
inline constexpr eng::SoundId MUSIC_LEVEL4_GAMEPLAY_START = id("MUSIC_LEVEL4_GAMEPLAY_START");
inline constexpr eng::SoundId MUSIC_LEVEL4_START = id("MUSIC_LEVEL4_START");
// The matching start carries no level: it is `MUSIC_BOSS_DOG_START`. For
// `MUSIC_LEVEL5_BOSS_HAND_END` there is no start with `HAND` in its name at all, so look up both
// ends of a pair instead of deriving one from the other.
inline constexpr eng::SoundId MUSIC_LEVEL5_BOSS_DOG_END = id("MUSIC_LEVEL5_BOSS_DOG_END");
inline constexpr eng::SoundId MUSIC_LEVEL5_BOSS_HAND_END = id("MUSIC_LEVEL5_BOSS_HAND_END");
inline constexpr eng::SoundId MUSIC_LEVEL5_GAMEPLAY_END = id("MUSIC_LEVEL5_GAMEPLAY_END");
inline constexpr eng::SoundId MUSIC_LEVEL5_GAMEPLAY_START = id("MUSIC_LEVEL5_GAMEPLAY_START");
inline constexpr eng::SoundId MUSIC_LEVEL5_INVASION_START = id("MUSIC_LEVEL5_INVASION_START");
inline constexpr eng::SoundId MUSIC_LEVEL5_START = id("MUSIC_LEVEL5_START");
inline constexpr eng::SoundId MUSIC_MAINMENU_START = id("MUSIC_MAINMENU_START");
inline constexpr eng::SoundId MUSIC_MAINMENU_STOP = id("MUSIC_MAINMENU_STOP");
inline constexpr eng::SoundId MUSIC_SHOP_END = id("MUSIC_SHOP_END");
inline constexpr eng::SoundId MUSIC_SHOP_START = id("MUSIC_SHOP_START");
// Different from `MUSIC_MAINMENU_STOP` above: this name has no scene in it, and the two hash to
// unrelated numbers.
inline constexpr eng::SoundId MUSIC_STOP = id("MUSIC_STOP");
inline constexpr eng::SoundId PLAY_REVOLUTION_ENTRY = id("PLAY_REVOLUTION_ENTRY");
inline constexpr eng::SoundId PLAY_NPC_DEATH = id("PLAY_NPC_DEATH");
inline constexpr eng::SoundId PLAY_NPC_VOICE = id("PLAY_NPC_VOICE");
inline constexpr eng::SoundId PLAY_PLAYER_FINGER_HOLD = id("PLAY_PLAYER_FINGER_HOLD");
inline constexpr eng::SoundId PLAY_PLAYER_FINGER_TAP_ATTEMPT = id("PLAY_PLAYER_FINGER_TAP_ATTEMPT");
inline constexpr eng::SoundId PLAY_PLAYER_HURT = id("PLAY_PLAYER_HURT");
inline constexpr eng::SoundId STOP_PLAYER_FINGER_HOLD = id("STOP_PLAYER_FINGER_HOLD");
inline constexpr eng::SoundId PLAY_PLAYER_HOLD_POTENTIAL_UP = id("PLAY_PLAYER_HOLD_POTENTIAL_UP");
// The four colours blue, green, red and yellow run through both the `HOLD` and the `TAP` events,
// but only the `TAP` ones have a `STOP_` for each colour. `PLAY_POWER_TAP_RED_EXPLOSION` exists
// for red alone. A table indexed by colour can cover the common names and has to treat these as
// exceptions.
inline constexpr eng::SoundId PLAY_POWER_HOLD_BLUE = id("PLAY_POWER_HOLD_BLUE");
inline constexpr eng::SoundId PLAY_POWER_HOLD_GREEN = id("PLAY_POWER_HOLD_GREEN");
inline constexpr eng::SoundId PLAY_POWER_HOLD_RED = id("PLAY_POWER_HOLD_RED");
inline constexpr eng::SoundId PLAY_POWER_HOLD_YELLOW = id("PLAY_POWER_HOLD_YELLOW");
inline constexpr eng::SoundId PLAY_POWER_TAP_BLUE = id("PLAY_POWER_TAP_BLUE");
inline constexpr eng::SoundId STOP_POWER_TAP_BLUE = id("STOP_POWER_TAP_BLUE");
inline constexpr eng::SoundId PLAY_POWER_TAP_GREEN = id("PLAY_POWER_TAP_GREEN");
inline constexpr eng::SoundId STOP_POWER_TAP_GREEN = id("STOP_POWER_TAP_GREEN");
inline constexpr eng::SoundId PLAY_POWER_TAP_RED = id("PLAY_POWER_TAP_RED");
inline constexpr eng::SoundId PLAY_POWER_TAP_RED_EXPLOSION = id("PLAY_POWER_TAP_RED_EXPLOSION");
inline constexpr eng::SoundId STOP_POWER_TAP_RED = id("STOP_POWER_TAP_RED");
inline constexpr eng::SoundId PLAY_POWER_TAP_YELLOW = id("PLAY_POWER_TAP_YELLOW");
inline constexpr eng::SoundId STOP_POWER_TAP_YELLOW = id("STOP_POWER_TAP_YELLOW");
inline constexpr eng::SoundId VFX_POWERUP_BUTTON_FINISHED = id("VFX_POWERUP_BUTTON_FINISHED");
inline constexpr eng::SoundId PLAY_UI_CHALLENGE_BEGIN = id("PLAY_UI_CHALLENGE_BEGIN");
inline constexpr eng::SoundId PLAY_UI_CHALLENGE_FAIL = id("PLAY_UI_CHALLENGE_FAIL");
inline constexpr eng::SoundId PLAY_UI_CHALLENGE_VICTORY = id("PLAY_UI_CHALLENGE_VICTORY");
inline constexpr eng::SoundId PLAY_UI_COINS_COUNT = id("PLAY_UI_COINS_COUNT");
inline constexpr eng::SoundId PLAY_UI_COINS_NOTENOUGH = id("PLAY_UI_COINS_NOTENOUGH");
inline constexpr eng::SoundId STOP_UI_COINS_COUNT = id("STOP_UI_COINS_COUNT");
inline constexpr eng::SoundId PLAY_UI_BUTTON_BACK = id("PLAY_UI_BUTTON_BACK");
inline constexpr eng::SoundId PLAY_UI_BUTTON_DELETE = id("PLAY_UI_BUTTON_DELETE");
inline constexpr eng::SoundId PLAY_UI_BUTTON_PRESSED = id("PLAY_UI_BUTTON_PRESSED");
inline constexpr eng::SoundId PLAY_UI_BUTTON_UNTOGGLED = id("PLAY_UI_BUTTON_UNTOGGLED");
inline constexpr eng::SoundId PLAY_UI_PROMPT_CLOSE = id("PLAY_UI_PROMPT_CLOSE");
inline constexpr eng::SoundId PLAY_UI_PROMPT_OPEN = id("PLAY_UI_PROMPT_OPEN");
inline constexpr eng::SoundId PLAY_UI_SLIDER_CHANGED = id("PLAY_UI_SLIDER_CHANGED");
inline constexpr eng::SoundId PLAY_UI_LEVELCLEAR = id("PLAY_UI_LEVELCLEAR");
inline constexpr eng::SoundId PLAY_UI_LEVELCLEAR_COMPLETE = id("PLAY_UI_LEVELCLEAR_COMPLETE");
inline constexpr eng::SoundId PLAY_UI_LEVELCLEAR_STARS = id("PLAY_UI_LEVELCLEAR_STARS");
inline constexpr eng::SoundId PLAY_UI_LEVELCLEAR_STEP = id("PLAY_UI_LEVELCLEAR_STEP");
inline constexpr eng::SoundId PLAY_UI_LEVELCLEAR_STEP_PRE = id("PLAY_UI_LEVELCLEAR_STEP_PRE");
// An event, not the state: the `PAUSED` state group further down has identifiers of its own, and a
// state is set with a group and a state while an event is posted by one number. The counterpart of
// this event is `STOP_GAME_PAUSED`, whereas the `UI_PAUSE` names come as `OPEN` and `CLOSE`.
inline constexpr eng::SoundId PLAY_GAME_PAUSED = id("PLAY_GAME_PAUSED");
inline constexpr eng::SoundId PLAY_UI_PAUSE_CLOSE = id("PLAY_UI_PAUSE_CLOSE");
inline constexpr eng::SoundId PLAY_UI_PAUSE_OPEN = id("PLAY_UI_PAUSE_OPEN");
inline constexpr eng::SoundId PLAY_UI_PAUSE_TAB_CHANGE = id("PLAY_UI_PAUSE_TAB_CHANGE");
inline constexpr eng::SoundId PLAY_UI_PAUSE_TAB_CLOSE = id("PLAY_UI_PAUSE_TAB_CLOSE");
inline constexpr eng::SoundId STOP_GAME_PAUSED = id("STOP_GAME_PAUSED");
inline constexpr eng::SoundId PLAY_UI_SCORE_BOOST_DECREASE = id("PLAY_UI_SCORE_BOOST_DECREASE");
inline constexpr eng::SoundId PLAY_UI_SCORE_BOOST_INCREASE = id("PLAY_UI_SCORE_BOOST_INCREASE");
inline constexpr eng::SoundId PLAY_UI_SCORE_COMBO_INCREASE = id("PLAY_UI_SCORE_COMBO_INCREASE");
inline constexpr eng::SoundId PLAY_UI_SCORE_COMBO_POINTS = id("PLAY_UI_SCORE_COMBO_POINTS");
inline constexpr eng::SoundId PLAY_UI_SCORE_COMBO_TEXT = id("PLAY_UI_SCORE_COMBO_TEXT");
inline constexpr eng::SoundId PLAY_UI_UPGRADE_STARS_CONFIRM_DOWN = id("PLAY_UI_UPGRADE_STARS_CONFIRM_DOWN");
inline constexpr eng::SoundId PLAY_UI_UPGRADE_STARS_CONFIRM_UP = id("PLAY_UI_UPGRADE_STARS_CONFIRM_UP");
inline constexpr eng::SoundId PLAY_UI_UPGRADE_STARS_DECREASE = id("PLAY_UI_UPGRADE_STARS_DECREASE");
inline constexpr eng::SoundId PLAY_UI_UPGRADE_STARS_INCREASE = id("PLAY_UI_UPGRADE_STARS_INCREASE");
// The letters as they stand make the number. Writing `INSUFICIENT` with one more F inside the
// quotes would give a different identifier, which the sound project does not define. The same
// holds for `DEACCELERATE`, `FANACTIC` and `CHR_TEXTLENGHT` elsewhere in the table.
inline constexpr eng::SoundId PLAY_UI_UPGRADE_STARS_INSUFICIENT = id("PLAY_UI_UPGRADE_STARS_INSUFICIENT");
// The only event that begins with `RESET_`. It stands beside the `INCREASE` and `DECREASE` events
// of the upgrade stars and is posted like them.
inline constexpr eng::SoundId RESET_UI_UPGRADE_STARS = id("RESET_UI_UPGRADE_STARS");
inline constexpr eng::SoundId PLAY_TITLESCREENSTART = id("PLAY_TITLESCREENSTART");
inline constexpr eng::SoundId PLAY_UI_GAMEOVER = id("PLAY_UI_GAMEOVER");
inline constexpr eng::SoundId PLAY_UI_GAMEOVER_COMPLETE = id("PLAY_UI_GAMEOVER_COMPLETE");
// Has no `STOP_` counterpart, while the other hub event, `PLAY_WORLD_LANES_HUB`, has one.
inline constexpr eng::SoundId PLAY_AMB_HUB = id("PLAY_AMB_HUB");
inline constexpr eng::SoundId PLAY_AMB_LV0_FLAG_DESTROY = id("PLAY_AMB_LV0_FLAG_DESTROY");
inline constexpr eng::SoundId PLAY_LEVEL_ENTRY_CLOUDSSHOOSH = id("PLAY_LEVEL_ENTRY_CLOUDSSHOOSH");
inline constexpr eng::SoundId VFX_DESTROY_LEAVES = id("VFX_DESTROY_LEAVES");
inline constexpr eng::SoundId VFX_DESTROY_METAL = id("VFX_DESTROY_METAL");
inline constexpr eng::SoundId VFX_DESTROY_WOOD = id("VFX_DESTROY_WOOD");
inline constexpr eng::SoundId PLAY_INT_ALTAR_CLOSE = id("PLAY_INT_ALTAR_CLOSE");
inline constexpr eng::SoundId PLAY_INT_ALTAR_CLOSE_END = id("PLAY_INT_ALTAR_CLOSE_END");
inline constexpr eng::SoundId PLAY_INT_ALTAR_DESTROY = id("PLAY_INT_ALTAR_DESTROY");
inline constexpr eng::SoundId PLAY_INT_ALTAR_OPEN = id("PLAY_INT_ALTAR_OPEN");
inline constexpr eng::SoundId PLAY_INT_HOLDABLE_BUTTON_CHARGE = id("PLAY_INT_HOLDABLE_BUTTON_CHARGE");
inline constexpr eng::SoundId PLAY_INT_HOLDABLE_BUTTON_OFF = id("PLAY_INT_HOLDABLE_BUTTON_OFF");
inline constexpr eng::SoundId PLAY_INT_HOLDABLE_BUTTON_ON = id("PLAY_INT_HOLDABLE_BUTTON_ON");
inline constexpr eng::SoundId STOP_INT_HOLDABLE_BUTTON_CHARGE = id("STOP_INT_HOLDABLE_BUTTON_CHARGE");
inline constexpr eng::SoundId PLAY_WORLD_LANES_HUB = id("PLAY_WORLD_LANES_HUB");
inline constexpr eng::SoundId STOP_WORLD_LANES_HUB = id("STOP_WORLD_LANES_HUB");
inline constexpr eng::SoundId PLAY_INT_PHONE_CLOSE = id("PLAY_INT_PHONE_CLOSE");
inline constexpr eng::SoundId PLAY_INT_PHONE_OPEN = id("PLAY_INT_PHONE_OPEN");
inline constexpr eng::SoundId PLAY_INT_PHONE_RINGING = id("PLAY_INT_PHONE_RINGING");
inline constexpr eng::SoundId STOP_INT_PHONE_RINGING = id("STOP_INT_PHONE_RINGING");
// The cassette button has four events, `CLOSE`, `OFF`, `ON` and `OPEN`; the round and upgrade-set
// buttons have only `OFF` and `ON`. Code shared by the three kinds can rely on those two alone.
inline constexpr eng::SoundId PLAY_INT_PRESSABLE_BUTTON_CASSETTE_CLOSE =
    id("PLAY_INT_PRESSABLE_BUTTON_CASSETTE_CLOSE");
inline constexpr eng::SoundId PLAY_INT_PRESSABLE_BUTTON_CASSETTE_OFF =
    id("PLAY_INT_PRESSABLE_BUTTON_CASSETTE_OFF");
inline constexpr eng::SoundId PLAY_INT_PRESSABLE_BUTTON_CASSETTE_ON =
    id("PLAY_INT_PRESSABLE_BUTTON_CASSETTE_ON");
inline constexpr eng::SoundId PLAY_INT_PRESSABLE_BUTTON_CASSETTE_OPEN =
    id("PLAY_INT_PRESSABLE_BUTTON_CASSETTE_OPEN");
inline constexpr eng::SoundId PLAY_INT_PRESSABLE_BUTTON_ROUND_OFF = id("PLAY_INT_PRESSABLE_BUTTON_ROUND_OFF");
inline constexpr eng::SoundId PLAY_INT_PRESSABLE_BUTTON_ROUND_ON = id("PLAY_INT_PRESSABLE_BUTTON_ROUND_ON");
inline constexpr eng::SoundId PLAY_INT_PRESSABLE_BUTTON_UPGRADESET_OFF =
    id("PLAY_INT_PRESSABLE_BUTTON_UPGRADESET_OFF");
inline constexpr eng::SoundId PLAY_INT_PRESSABLE_BUTTON_UPGRADESET_ON =
    id("PLAY_INT_PRESSABLE_BUTTON_UPGRADESET_ON");
}  // namespace EVENTS

/// State groups: each holds its `GROUP` and its states under `STATE`.
namespace STATES {
namespace BOSS_FINAL {
// Hashed from the group's name, not from the word GROUP, so each group has its own number. A state
// means something only together with its group: `BOSS_FINAL::GROUP` goes with a value from
// `BOSS_FINAL::STATE`. Both are plain `SoundId` values, so the compiler does not notice a state
// paired with the wrong group.
inline constexpr eng::SoundId GROUP = id("BOSS_FINAL");
namespace STATE {
// All eight state groups have this state, and no switch group has it. Because the eight constants
// are equal, two of them cannot be case labels in one `switch` statement, and a map keyed by the
// state alone would fold them into one slot.
inline constexpr eng::SoundId NONE = id("NONE");
// Two digits here, but one in the music events: `PHASE_01` against
// `MUSIC_BOSS_FINAL_PHASE1_START`. Text made for one does not fit the other.
inline constexpr eng::SoundId PHASE_01 = id("PHASE_01");
inline constexpr eng::SoundId PHASE_02 = id("PHASE_02");
inline constexpr eng::SoundId PHASE_03 = id("PHASE_03");
}  // namespace STATE
}  // namespace BOSS_FINAL
namespace BOSS_MUSICHOLD {
inline constexpr eng::SoundId GROUP = id("BOSS_MUSICHOLD");
namespace STATE {
inline constexpr eng::SoundId NONE = id("NONE");
inline constexpr eng::SoundId RELEASE = id("RELEASE");
inline constexpr eng::SoundId START = id("START");
}  // namespace STATE
}  // namespace BOSS_MUSICHOLD
namespace GAMEPLAY {
inline constexpr eng::SoundId GROUP = id("GAMEPLAY");
namespace STATE {
inline constexpr eng::SoundId BOSS_DEFEAT = id("BOSS_DEFEAT");
inline constexpr eng::SoundId BOSS_FIGHT = id("BOSS_FIGHT");
inline constexpr eng::SoundId CHALLENGE = id("CHALLENGE");
// Shared by the `GAMEPLAY` and `HUB` groups, so the number alone does not tell which of the two is
// meant. `DEFAULT` and `NONE` are different states within each group.
inline constexpr eng::SoundId DEFAULT = id("DEFAULT");
inline constexpr eng::SoundId GAMEOVER = id("GAMEOVER");
inline constexpr eng::SoundId LEVELCLEAR = id("LEVELCLEAR");
inline constexpr eng::SoundId NONE = id("NONE");
inline constexpr eng::SoundId SHOP = id("SHOP");
}  // namespace STATE
}  // namespace GAMEPLAY
namespace HUB {
inline constexpr eng::SoundId GROUP = id("HUB");
namespace STATE {
inline constexpr eng::SoundId DEFAULT = id("DEFAULT");
inline constexpr eng::SoundId ENTER = id("ENTER");
inline constexpr eng::SoundId EXIT = id("EXIT");
inline constexpr eng::SoundId NONE = id("NONE");
inline constexpr eng::SoundId PHONE_RINGTONE = id("PHONE_RINGTONE");
inline constexpr eng::SoundId PHONE_ZAP = id("PHONE_ZAP");
}  // namespace STATE
}  // namespace HUB
namespace PAUSED {
inline constexpr eng::SoundId GROUP = id("PAUSED");
namespace STATE {
inline constexpr eng::SoundId NONE = id("NONE");
// Equal to this group's own `GROUP`, since both hash the same word. Passing the group where the
// state belongs, or the other way round, would therefore go unnoticed for `PAUSED` but not for
// `UNPAUSED`. `NONE` is a third value and does not mean `UNPAUSED`.
inline constexpr eng::SoundId PAUSED = id("PAUSED");
inline constexpr eng::SoundId UNPAUSED = id("UNPAUSED");
}  // namespace STATE
}  // namespace PAUSED
namespace PLAYERDAMAGE {
inline constexpr eng::SoundId GROUP = id("PLAYERDAMAGE");
namespace STATE {
inline constexpr eng::SoundId NONE = id("NONE");
// The same number serves `PLAYERDAMAGE`, `UI_POPUP` and the switch group
// `UI_LEVELCLEAR_STARS_TYPE`. The last of these has no `ON`, so the two do not come as a pair
// everywhere.
inline constexpr eng::SoundId OFF = id("OFF");
inline constexpr eng::SoundId ON = id("ON");
}  // namespace STATE
}  // namespace PLAYERDAMAGE
namespace UI_POPUP {
inline constexpr eng::SoundId GROUP = id("UI_POPUP");
namespace STATE {
inline constexpr eng::SoundId NONE = id("NONE");
inline constexpr eng::SoundId OFF = id("OFF");
inline constexpr eng::SoundId ON = id("ON");
}  // namespace STATE
}  // namespace UI_POPUP
namespace LEVELSWITCH {
inline constexpr eng::SoundId GROUP = id("LEVELSWITCH");
namespace STATE {
// Padded to two digits and defined for levels 1 to 3 only, while the music events run to level 5.
// Check the range before choosing a state by level number: level 4 has no constant here.
inline constexpr eng::SoundId LEVEL01 = id("LEVEL01");
inline constexpr eng::SoundId LEVEL02 = id("LEVEL02");
inline constexpr eng::SoundId LEVEL03 = id("LEVEL03");
inline constexpr eng::SoundId NONE = id("NONE");
}  // namespace STATE
}  // namespace LEVELSWITCH
}  // namespace STATES

/// Switch groups: each holds its `GROUP` and its switches under `SWITCH`.
namespace SWITCHES {
namespace NPC_VOICE {
// A separate group from `NPC_VOICE_TYPE`, although its name is the beginning of the other's. The
// two have no switch in common: `FANACTIC` belongs here and `HUB_FANACTIC` to the other, with
// different hashes. Take the switch from the same namespace as the group.
inline constexpr eng::SoundId GROUP = id("NPC_VOICE");
namespace SWITCH {
inline constexpr eng::SoundId BELIEVER = id("BELIEVER");
inline constexpr eng::SoundId FANACTIC = id("FANACTIC");
inline constexpr eng::SoundId FOLLOWER = id("FOLLOWER");
inline constexpr eng::SoundId SPECIAL = id("SPECIAL");
}  // namespace SWITCH
}  // namespace NPC_VOICE
namespace NPC_VOICE_TYPE {
inline constexpr eng::SoundId GROUP = id("NPC_VOICE_TYPE");
namespace SWITCH {
// The prefixes `CHAR_`, `GENERIC_` and `HUB_` are part of the hashed names. They sort the switches
// for the reader only; all of them belong to this one group and are alternatives to each other.
inline constexpr eng::SoundId CHAR_ADAO = id("CHAR_ADAO");
inline constexpr eng::SoundId CHAR_ZUR = id("CHAR_ZUR");
inline constexpr eng::SoundId CHAR_JU = id("CHAR_JU");
inline constexpr eng::SoundId CHAR_NANDO = id("CHAR_NANDO");
inline constexpr eng::SoundId CHAR_NENE = id("CHAR_NENE");
inline constexpr eng::SoundId CHAR_VEVIVU = id("CHAR_VEVIVU");
inline constexpr eng::SoundId GENERIC_A = id("GENERIC_A");
inline constexpr eng::SoundId GENERIC_B = id("GENERIC_B");
inline constexpr eng::SoundId GENERIC_C = id("GENERIC_C");
inline constexpr eng::SoundId HUB_FANACTIC = id("HUB_FANACTIC");
inline constexpr eng::SoundId HUB_PRIEST = id("HUB_PRIEST");
}  // namespace SWITCH
}  // namespace NPC_VOICE_TYPE
namespace UI_COINSCOUNT {
inline constexpr eng::SoundId GROUP = id("UI_COINSCOUNT");
namespace SWITCH {
inline constexpr eng::SoundId DECREASE = id("DECREASE");
inline constexpr eng::SoundId INCREASE = id("INCREASE");
}  // namespace SWITCH
}  // namespace UI_COINSCOUNT
namespace UI_LEVELCLEAR_STARS_TYPE {
inline constexpr eng::SoundId GROUP = id("UI_LEVELCLEAR_STARS_TYPE");
namespace SWITCH {
// In capitals this is an ordinary identifier, so it does not clash with the keyword `new`;
// likewise `DEFAULT` in the state groups. Changing the constants to lower case would leave the
// hashes alone but would not compile.
inline constexpr eng::SoundId NEW = id("NEW");
inline constexpr eng::SoundId OFF = id("OFF");
inline constexpr eng::SoundId OLD = id("OLD");
}  // namespace SWITCH
}  // namespace UI_LEVELCLEAR_STARS_TYPE
namespace GAME_SCORECOMBO {
// The game parameter `GAME_PARAMETERS::GAME_SCORECOMBO` hashes the same text and has the same
// number. The two do not collide as C++ names because they sit in different namespaces, but the
// number alone does not say whether the switch group or the parameter is meant.
inline constexpr eng::SoundId GROUP = id("GAME_SCORECOMBO");
namespace SWITCH {
// Padded to two digits up to ten. A combo of 7 is "COMBO_07" and one of 10 is "COMBO_10";
// "COMBO_7" would hash to a number with no switch behind it. There is no entry for 0 or above 10,
// so bring a counter into 1 to 10 before choosing one. The numbers are hashes and do not run in
// sequence, so adding 1 to `COMBO_01` does not give `COMBO_02`.
inline constexpr eng::SoundId COMBO_01 = id("COMBO_01");
inline constexpr eng::SoundId COMBO_02 = id("COMBO_02");
inline constexpr eng::SoundId COMBO_03 = id("COMBO_03");
inline constexpr eng::SoundId COMBO_04 = id("COMBO_04");
inline constexpr eng::SoundId COMBO_05 = id("COMBO_05");
inline constexpr eng::SoundId COMBO_06 = id("COMBO_06");
inline constexpr eng::SoundId COMBO_07 = id("COMBO_07");
inline constexpr eng::SoundId COMBO_08 = id("COMBO_08");
inline constexpr eng::SoundId COMBO_09 = id("COMBO_09");
inline constexpr eng::SoundId COMBO_10 = id("COMBO_10");
}  // namespace SWITCH
}  // namespace GAME_SCORECOMBO
}  // namespace SWITCHES

/// Game parameters, set globally or on a game object.
namespace GAME_PARAMETERS {
// Only names the parameter; the value it takes is not recorded here, nor is its range. The
// prefixes `CHR_`, `ENM_`, `GAME_`, `PLR_`, `PWR_` and `UI_` belong to the hashed text and cannot
// be left off.
inline constexpr eng::SoundId CHR_TEXTLENGHT = id("CHR_TEXTLENGHT");
inline constexpr eng::SoundId CHR_VOICEPITCH = id("CHR_VOICEPITCH");
inline constexpr eng::SoundId ENM_ATTACKWARNING = id("ENM_ATTACKWARNING");
inline constexpr eng::SoundId ENM_LV3_BOSS_TRAIN = id("ENM_LV3_BOSS_TRAIN");
inline constexpr eng::SoundId ENM_LV4_BOSS_FINAL_DRAG = id("ENM_LV4_BOSS_FINAL_DRAG");
inline constexpr eng::SoundId ENM_LV4_BOSS_FINAL_LASER_WOBBLY = id("ENM_LV4_BOSS_FINAL_LASER_WOBBLY");
inline constexpr eng::SoundId GAME_CHALLENGE = id("GAME_CHALLENGE");
inline constexpr eng::SoundId GAME_SCOREBOOST = id("GAME_SCOREBOOST");
inline constexpr eng::SoundId GAME_SCORECOMBO = id("GAME_SCORECOMBO");
inline constexpr eng::SoundId PLR_DRAGSPEED = id("PLR_DRAGSPEED");
inline constexpr eng::SoundId PLR_HOLDPOTENTIAL = id("PLR_HOLDPOTENTIAL");
inline constexpr eng::SoundId PWR_YELLOW_PROJECTILELIFE = id("PWR_YELLOW_PROJECTILELIFE");
inline constexpr eng::SoundId UI_ACC_PANNING = id("UI_ACC_PANNING");
// Despite the `BUS` in their names, this and the next two are game parameters, so they go with a
// parameter value and not where a bus is expected.
inline constexpr eng::SoundId UI_BUS_MAIN = id("UI_BUS_MAIN");
inline constexpr eng::SoundId UI_BUS_MUSIC = id("UI_BUS_MUSIC");
inline constexpr eng::SoundId UI_BUS_SOUNDEFFECTS = id("UI_BUS_SOUNDEFFECTS");
}  // namespace GAME_PARAMETERS

/// The sound project has no triggers.
namespace TRIGGERS {}

/// Sound banks (their files load by their names in their own letter case, "SFX_UI").
namespace BANKS {
// `id` ignores letter case, but a file name may not: by the note above, banks load by their names
// in their own case. Use the name text for loading and the constant where a number is wanted,
// since the text cannot be recovered from the hash.
inline constexpr eng::SoundId MUSIC = id("MUSIC");
inline constexpr eng::SoundId SFX_AMBIENCE = id("SFX_AMBIENCE");
inline constexpr eng::SoundId SFX_ENEMY = id("SFX_ENEMY");
inline constexpr eng::SoundId SFX_INTERACTABLE = id("SFX_INTERACTABLE");
inline constexpr eng::SoundId SFX_LEVEL = id("SFX_LEVEL");
inline constexpr eng::SoundId SFX_NPC = id("SFX_NPC");
inline constexpr eng::SoundId SFX_PLAYER = id("SFX_PLAYER");
inline constexpr eng::SoundId SFX_POWER = id("SFX_POWER");
inline constexpr eng::SoundId SFX_UI = id("SFX_UI");
}  // namespace BANKS

/// The sound project has no auxiliary buses.
namespace AUX_BUSSES {}

/// Acoustic textures.
namespace ACOUSTIC_TEXTURES {
// The namespace is not part of the hash, so the prefix here is the texture's own: this name begins
// with `ACOUSTIC_`, and the others do not.
inline constexpr eng::SoundId ACOUSTIC_BANNER = id("ACOUSTIC_BANNER");
inline constexpr eng::SoundId ANECHOIC = id("ANECHOIC");
inline constexpr eng::SoundId BRICK = id("BRICK");
inline constexpr eng::SoundId CARPET = id("CARPET");
inline constexpr eng::SoundId CONCRETE = id("CONCRETE");
inline constexpr eng::SoundId CORK_TILES = id("CORK_TILES");
inline constexpr eng::SoundId CURTAINS = id("CURTAINS");
inline constexpr eng::SoundId DRYWALL = id("DRYWALL");
inline constexpr eng::SoundId FABRIC = id("FABRIC");
inline constexpr eng::SoundId MOUNTAIN = id("MOUNTAIN");
inline constexpr eng::SoundId TILE = id("TILE");
// `WOOD`, `WOOD_BRIGHT` and `WOOD_DEEP` are three independent textures; the shorter name is not a
// base that the longer ones fall back to.
inline constexpr eng::SoundId WOOD = id("WOOD");
inline constexpr eng::SoundId WOOD_BRIGHT = id("WOOD_BRIGHT");
inline constexpr eng::SoundId WOOD_DEEP = id("WOOD_DEEP");
}  // namespace ACOUSTIC_TEXTURES

}  // namespace ZK
