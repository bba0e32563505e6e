/*
 * Turns offered damage records into hit point changes, signals and feedback. An offer enters at
 * `damage`, which may park it in a delay coroutine, passes the checks of `offer_now` and lands in
 * `apply_damage`, where `life_check` starts the death coroutine or the mesh feedback plays.
 * `set_health` skips the hit rules and joins at `life_check`. Signal listeners may destroy the
 * health, so a weak pointer to itself is tested between an emission and the next use of a member.
 * Flash and squash need the mesh list of an earlier scan and advance in `_process`, which switches
 * itself off once nothing runs.
 */
#include "game/systems/health/health.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>

#include "engine/audio/sound_event.h"
#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/core/time.h"
#include "engine/coro/await_frame.h"
#include "engine/math/easing.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scene_tree_timer.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/player/player.h"
#include "game/systems/line3d/constant_creator_line_3d.h"
#include "game/systems/pooling/poolable.h"
#include "game/systems/time/time_manager.h"

namespace {

constexpr std::string_view DEBUG_PREFIX = "[HEALTH DEBUG] ";

// Feedback counts in frames of a fixed 1/60 s of game time, whatever the real frame rate.
constexpr double FEEDBACK_FRAME = 1.0 / 60.0;
// A flash lasts longer for harder hits, up to a cap.
constexpr float FLASH_FRAMES = 1.2f;
// A hit of 1 flashes for 1.2 + 4 = 5.2 frames, about 0.087 s; from an amount of 2.2 on, the cap of
// 10 frames holds.
constexpr float FLASH_FRAMES_PER_AMOUNT = 4.0f;
constexpr float FLASH_FRAMES_MAX = 10.0f;
// Meshes deeper than this many levels start their squash later, level by level, so it ripples inwards.
constexpr int SQUASH_LEVELS_AT_ONCE = 2;
// A mesh at level 4 waits 3 * (4 - 2) = 6 frames, 0.1 s; levels 0 to 2 start at once.
constexpr int SQUASH_DELAY_FRAMES_PER_LEVEL = 3;
constexpr float SQUASH_FRAMES = 10.0f;
// A hit of 1 on a mesh at level 2 squashes for 10 + 10 + 4 = 24 frames, 0.4 s. Unlike the flash,
// this has no cap.
constexpr float SQUASH_FRAMES_PER_AMOUNT = 10.0f;
constexpr float SQUASH_FRAMES_PER_LEVEL = 2.0f;
// The damaged material: a hot, unlit pink-white that reads on every colour of the palette.
const eng::Color DAMAGED_COLOR(1.0f, 0.55f, 0.6f);
constexpr float DAMAGED_GLOW = 1.5f;

// Signed, because the marks are compared with it and `WINDOW_CLOSED` is -1; in an unsigned
// comparison that would become the largest value and no hit would pass.
std::int64_t now_msec() {
    return static_cast<std::int64_t>(eng::Time::ticks_msec());
}

// A reduction pulls big hits down and small ones up, never past 1: it evens out what one hit can do.
float reduced(float amount, float reduction) {
    // With a reduction of 2, a hit of 5 becomes 3, one of 2.5 stops at 1 and one of 0.25 rises to
    // 1.
    if (amount > 1.0f) return std::max(1.0f, amount - reduction);
    if (amount < 1.0f) return std::min(1.0f, amount + reduction);
    return amount;
}

std::string name_of(const eng::Node* node) {
    return node ? node->get_name() : "<none>";
}

// The modules below the health that need to recognise one learn how from here, once a health exists:
// before that there is none to recognise.
void install_links() {
    // Every constructor calls this, but the hooks are shared by the whole program, so only the
    // first call sets them.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Poolable::is_health_component = [](const eng::Node& node) {
        return dynamic_cast<const Health*>(&node) != nullptr;
    };
    ConstantCreatorLine3D::health_link.find = [](eng::Node* instance) -> eng::Node* {
        return Health::FindHealth(instance, true, true);
    };
    // The returned pointer leads into the health itself, so it is valid only while that health
    // lives.
    ConstantCreatorLine3D::health_link.death_signal = [](eng::Node* health) -> eng::Signal<>* {
        auto* h = dynamic_cast<Health*>(health);
        return h ? &h->dead_parameterless : nullptr;
    };
}

Health* find_health(eng::Node* node, bool recursive, bool inactive_also, bool includeInternal, bool debug) {
    // Depth first: a child is tested, then everything below it, before its next sibling gets a
    // turn.
    for (eng::Node* child : node->get_children(includeInternal)) {
        if (debug)
            eng::print_line(DEBUG_PREFIX, "looking for health in ", node->get_name(), "'s ",
                            child->get_name(), " (", eng::type_name_of(typeid(*child)),
                            "), recursive: ", recursive, ", enabled: ", child->can_process(), " ",
                            child->is_inside_tree());
        if (auto* health = dynamic_cast<Health*>(child)) {
            if (debug)
                eng::print_line(DEBUG_PREFIX, "FOUND HEALTH in ", node->get_name(), " (but is it enabled? ",
                                health->can_process(), " ", health->is_inside_tree(), " ", inactive_also,
                                ")");
            // A health outside the tree is accepted without regard to whether it can process.
            if (inactive_also || !health->is_inside_tree() || health->can_process()) return health;
            // Gives up on the remaining siblings too, but only at this level: a recursive caller
            // goes on with its own next child.
            break;
        }
        if (recursive)
            if (Health* found = find_health(child, recursive, inactive_also, includeInternal, debug))
                return found;
    }
    if (debug) eng::print_line(DEBUG_PREFIX, "found no health in ", node->get_name());
    return nullptr;
}

void collect_healths(eng::Node* node, std::vector<Health*>& arr) {
    if (!node) return;
    if (auto* health = dynamic_cast<Health*>(node)) {
        // Keeps a health listed once even when the given nodes overlap, such as a parent passed
        // together with its child.
        if (std::find(arr.begin(), arr.end(), health) == arr.end()) {
            arr.push_back(health);
            return;
        }
    }
    for (eng::Node* child : node->get_children()) collect_healths(child, arr);
}

std::string lower(std::string text) {
    // The lambda takes an `unsigned char` because `std::tolower` is undefined for the negative
    // values a plain `char` can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Empty text ignores nothing; otherwise every piece between commas counts, empty pieces too (which every
// name contains).
std::vector<std::string> ignore_list(const std::string& text) {
    // "Gun,Eye" gives "gun" and "eye". Spaces are kept: "Gun, Eye" gives " eye", which matches
    // only names containing that space.
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    std::size_t start = 0;
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        pieces.push_back(lower(text.substr(start, comma - start)));
        start = comma + 1;
    }
    pieces.push_back(lower(text.substr(start)));
    return pieces;
}

bool ignored(const std::string& name, const std::vector<std::string>& ignore) {
    // The pieces are already in lower case, so lowering the name as well makes the match ignore
    // case; a piece may sit anywhere in the name.
    const std::string lowered = lower(name);
    return std::any_of(ignore.begin(), ignore.end(),
                       [&](const std::string& piece) { return lowered.find(piece) != std::string::npos; });
}

double frames_to_seconds(float frames) {
    // A negative amount can make the count negative: -1 gives a flash of 1.2 - 4 = -2.8 frames,
    // which becomes 0 and so ends at the next step.
    return std::max(0.0f, frames) * FEEDBACK_FRAME;
}

std::shared_ptr<eng::Resource> build_damaged_material() {
    auto material = std::make_shared<eng::StandardMaterial3D>(DAMAGED_COLOR);
    material->set_shading_mode(eng::Material::ShadingMode::Unshaded);
    material->set_emission_enabled(true);
    material->set_emission(DAMAGED_COLOR);
    material->set_emission_energy(DAMAGED_GLOW);
    return material;
}

// The root is the emitter itself, which `prepare_default_sounds` relies on when it instantiates
// the scene as a `SoundEmitter3D`.
std::unique_ptr<eng::Node> sound_scene(const char* name, const char* event) {
    auto emitter = std::make_unique<eng::SoundEmitter3D>();
    emitter->set_name(name);
    emitter->event = std::make_shared<eng::SoundEvent>(event);
    return emitter;
}

std::unique_ptr<eng::Node> build_damaged_sound() {
    return sound_scene("DamagedSoundBasic", "PLAY_ENEMY_HURT_BASIC");
}

std::unique_ptr<eng::Node> build_invulnerable_sound() {
    return sound_scene("InvulnerableSoundBasic", "PLAY_ENEMY_IMMUNE_BASIC");
}

bool finite_or_refused(float amount, std::string_view what) {
    // NaN compares false with everything, so it would slip through the min/max clamps and then
    // read as dead. The entry points ask here before they change anything.
    if (std::isfinite(amount)) return true;
    eng::push_error(eng::str("Health: refused a non-finite amount for ", what, ": ", amount));
    return false;
}

}  // namespace

// ---- DamageData ---------------------------------------------------------------------------------------

void Health::DamageData::set_immunity(float immunity_time, int immunity_priority) {
    immunityTime = immunity_time;
    immunityPriority = immunity_priority;
}

Health::DamagePtr Health::DamageData::set_frame_freeze(float frame_freeze) {
    frame_freeze_duration = frame_freeze;
    // Yields null for a record that no shared pointer owns, such as one on the stack; the assert
    // catches that in debug builds.
    DamagePtr self = weak_from_this().lock();
    assert(self && "a damage record lives in a shared pointer");
    return self;
}

std::string Health::DamageData::to_string() const {
    const eng::Node3D* from = origin.get();
    const eng::Node* named = (from && from->get_owner()) ? from->get_owner() : from;
    return eng::str("Damage: <", amount, " from ", name_of(named), ">");
}

// ---- Amount -------------------------------------------------------------------------------------------

Health::Amount& Health::Amount::operator=(float value) {
    if (!finite_or_refused(value, "currentAmount")) return *this;
    // A copied amount has no owner until `_enter_tree` binds it; writes before that change the
    // number without logging.
    if (_owner && _owner->debug)
        eng::print_line("SETTING '", _owner->to_string(), "' HEALTH AMOUNT AS ", value, " (was ", _value,
                        ")");
    if (_owner && _owner->debug_call_stack_of_change_amount)
        eng::push_warning(eng::str("Health amount of ", _owner->get_name(), " changes to ", value), true);
    _value = value;
    return *this;
}

// ---- Health -------------------------------------------------------------------------------------------

Health::Health() {
    set_name("Health");
    install_links();
}

void Health::_enter_tree() {
    // Bound before the refill, so that the refill's write is already logged under this health.
    currentAmount._owner = this;
    if (max_life_on_enter_tree) refill();
    _state->initialised = true;
}

void Health::_ready() {
    // The process step only runs feedback animations.
    set_process(false);
    // Must come before the default sounds, which attach to the first mesh this scan finds.
    prepare_ready();
    prepare_default_sounds();
}

void Health::prepare_ready() {
    if (max_life_on_ready) refill();
    prepare_visual_feedback();
    // Starts the settling time that `offer_now` checks against `immunity_after_ready`.
    _state->ready_mark = now_msec();
}

void Health::refill() {
    currentAmount = max_amount;
    // Set along with the amount, so the next `life_check` sees no change and a refill is not
    // announced as a revival.
    wasAlive = true;
}

// ---- Lookups ------------------------------------------------------------------------------------------

Health* Health::FindHealth(eng::Node* node, bool recursive, bool inactive_also, bool includeInternal,
                           bool debug) {
    return node ? find_health(node, recursive, inactive_also, includeInternal, debug) : nullptr;
}

std::vector<Health*> Health::FindAllUniqueHealths(eng::Node* node, std::vector<Health*> arr) {
    // `arr` is the function's own copy: the caller's list stays as it was and the result is the
    // returned one.
    collect_healths(node, arr);
    return arr;
}

std::vector<Health*> Health::FindAllUniqueHealths_Nodes(const std::vector<eng::Node*>& nodes,
                                                        std::vector<Health*> arr) {
    // One list for all nodes, so the test for duplicates works across them as well.
    for (eng::Node* node : nodes) collect_healths(node, arr);
    return arr;
}

bool Health::Damage(eng::Node* target, const DamagePtr& damage, bool recursive, bool includeInternal,
                    bool debug) {
    // A null target finds no health, so the call returns false.
    Health* health = FindHealth(target, recursive, false, includeInternal, debug);
    return health && health->damage(damage);
}

// ---- Hits ---------------------------------------------------------------------------------------------

bool Health::damage(const DamagePtr& record) {
    // The null test must come first, as the second test reads the record.
    if (!record || !finite_or_refused(record->amount, "a hit")) return false;
    const eng::Weak<Health> self(this);
    if (!_state->initialised) prepare_ready();
    // Emitted before the rules are read, so a listener can still change fields such as
    // `intangible` or `invulnerable` and decide this very hit.
    try_damage.emit(this);
    if (!self) return false;
    try_damage_parameterless.emit();
    if (!self) return false;

    const std::int64_t now = now_msec();
    if (debug || record->debug)
        eng::print_line(DEBUG_PREFIX, to_string(), " ", record->to_string(), " frame ",
                        eng::SceneTree::of(*this) ? eng::SceneTree::of(*this)->get_physics_frames() : 0,
                        " reduction ", damage_reduction, " now ", now, " mark ", immunityMark, " tangible ",
                        !is_intangible(), " window over ", now > immunityMark, " priority higher ",
                        record->immunityPriority > currentImmunityPriority, " since ready ",
                        time_since_ready());

    // A hit with no living origin is not delayed and is judged at once.
    if (frames_of_damage_delay > 0 && !record->never_delayed && record->origin.get()) {
        // One hit waits at a time; those arriving meanwhile are not queued.
        if (!_state->delay_pending) {
            _state->delay_pending = true;
            eng::start(delayed_damage(record));
        }
        // Answers from the tangibility at this moment; the waiting hit is judged anew when its
        // delay ends.
        return !is_intangible();
    }
    return offer_now(record, now);
}

bool Health::offer_now(const DamagePtr& record, std::int64_t now) {
    // With the default 0.25, a hit 0.2 s after ready fails and one at 0.25 s passes on to the next
    // rule.
    if (time_since_ready() < immunity_after_ready) return false;
    if (is_intangible()) return false;
    // Strictly greater, so a hit in the very millisecond of the mark still falls inside the
    // window.
    if (now > immunityMark) {
        // The piercing count belongs to one window, so a hit landing after it starts again from 0.
        currentImmunityPriority = 0;
        return apply_damage(record, now);
    }
    // With the count at 0, a record of priority 2 pierces twice, raising it to 1 and then 2, and
    // fails from then on; priority 0 does not pierce. Each piercing hit also sets the mark anew
    // from its own time.
    if (record->immunityPriority > currentImmunityPriority) {
        // Each piercing hit raises the bar by one, so a window lets through only a few hits of a priority.
        ++currentImmunityPriority;
        return apply_damage(record, now);
    }
    return false;
}

eng::Coro<> Health::delayed_damage(DamagePtr record) {
    const eng::SceneTree* tree = eng::SceneTree::of(*this);
    // Turns the frame count into seconds: 6 frames at 60 ticks per second wait 0.1 s. Outside a
    // tree 60 ticks are assumed.
    const double tick = tree ? 1.0 / tree->get_physics_ticks_per_second() : 1.0 / 60.0;
    co_await eng::seconds(frames_of_damage_delay * tick, {.process_always = false, .in_physics = true});
    // Cleared before the origin is tested; otherwise a dealer that died during the wait would
    // leave the flag set and block every later delayed hit.
    _state->delay_pending = false;
    if (!record->origin.get_live()) co_return;
    // Without this the offer below would be delayed again and never land. That offer runs the
    // whole of `damage`, so the `try_damage` signals are emitted a second time for the hit.
    record->never_delayed = true;
    damage(record);
}

void Health::damage_kill(eng::Node3D* origin, bool scores) {
    // Calling `apply_damage` directly is what skips the rules of `damage` and `offer_now`;
    // invulnerability, reduction and the floor are applied further down and still count.
    apply_damage(std::make_shared<DamageData>(currentAmount, origin, scores), now_msec());
}

void Health::set_immunity_mark(float secondsSinceNow) {
    // Replaces the mark instead of extending it, so a short time can shorten a window that is
    // already open. 1.5 s sets it 1500 ms ahead.
    immunityMark = now_msec() + static_cast<std::int64_t>(secondsSinceNow * 1000.0f);
}

bool Health::apply_damage(const DamagePtr& record, std::int64_t now) {
    const eng::Weak<Health> self(this);
    float amount = is_invulnerable(record) ? 0.0f : record->amount;
    // Only positive amounts are reduced: `reduced` lifts anything below 1, so it would turn an
    // invulnerable hit's 0 into damage and weaken a healing one.
    if (amount > 0.0f) amount = reduced(amount, damage_reduction);
    const float before = currentAmount;
    // The maximum is applied last and wins over a higher floor. From 3 points with a floor of 0, a
    // hit of 5 leaves 0; from 9 of 10, a hit of -2 gives 10.
    currentAmount = std::min(std::max(before - amount, min_amount), max_amount);
    // Set before any signal, so a listener that offers another hit already meets the new window. A
    // hit that takes nothing opens one too; the default 0.05 s lasts 50 ms.
    immunityMark = now + static_cast<std::int64_t>(record->immunityTime * 1000.0f);
    // Tests the amount of the hit, not the difference it made: a hit on a health already at its
    // floor still emits `hit` and `healthChange`.
    if (amount == 0.0f) {
        if (eng::SoundEmitter3D* sound = invulnerable_sfx.get()) sound->post_event();
        return true;
    }

    hit.emit(record, this);
    // Still true, since the hit landed even though the health is gone.
    if (!self) return true;
    hit_parameterless.emit();
    if (!self) return true;
    healthChange.emit(this);
    if (!self) return true;
    // Runs before the feedback because a killing hit plays none; death has its own freeze and
    // shake.
    const bool died = life_check(record);
    if (!self) return true;
    if (!died) play_hit_feedback(record);
    if (!self) return true;
    if (record->scores)
        if (Player* player = Player::instance.get()) player->just_did_damage(record, before);
    return true;
}

bool Health::life_check(const DamagePtr& record) {
    // Leaves `wasAlive` untouched, so a change of life made while immortal is noticed by the first
    // check after `immortal` is cleared.
    if (immortal) return false;
    const bool alive_now = currentAmount > 0.0f;
    // Nothing is announced without a change, but a health that was already dead still answers
    // true, so hits on it play no feedback.
    if (alive_now == wasAlive) return !alive_now;
    const eng::Weak<Health> self(this);
    // Updated before the signal, so a listener that changes the amount again compares against the
    // new state and does not announce the same death twice.
    wasAlive = alive_now;
    alive_change.emit(alive_now);
    if (!self) return !alive_now;
    if (alive_now) {
        revived_parameterless.emit();
        return false;
    }
    if (debug) log_death();
    if (frame_freeze_on_death && frame_freeze_on_death->get_value() > 0.0f)
        if (TimeManager* time = TimeManager::instance.get())
            eng::start(time->frame_freeze(frame_freeze_on_death->get_value()));
    if (screen_shake_on_death) screen_shake_on_death->screen_shake();
    eng::start(death_report(record));
    return true;
}

void Health::log_death() {
    eng::print_line("printing all connections for ", owner_name(), "'s ", get_name());
    for (const eng::ConnectionInfo& connection : dead.get_connections())
        eng::print_line("  ", connection.id, " -> ",
                        name_of(dynamic_cast<const eng::Node*>(connection.target)));
    const eng::SceneTree* tree = eng::SceneTree::of(*this);
    const std::uint64_t frame = tree ? tree->get_process_frames() : 0;
    eng::push_warning(eng::str(owner_name(), " is dead! [", frame, "] (Debug is ON)"));
    eng::print_line(owner_name(), " (", float(currentAmount), " hp) is dead! [", frame, "]");
}

// The record is taken by value, so the coroutine keeps it alive through the waits even after the
// dealer has let go of it.
eng::Coro<> Health::death_report(DamagePtr record) {
    // The two waits add up: 3 frames and 0.5 s send the signals half a second after the third
    // physics frame.
    for (int i = 0; i < frames_until_send_death_signal; ++i) co_await eng::next_physics_frame();
    if (wait_until_send_death_signal > 0.0f) co_await eng::seconds(wait_until_send_death_signal);
    const eng::Weak<Health> self(this);
    dead.emit(this);
    if (!self) co_return;
    dead_damage.emit(record, this);
    if (!self) co_return;
    dead_parameterless.emit();
    if (!self) co_return;
    // Comes after all three signals, so their listeners still find these nodes; if a listener
    // destroys the health, this step is not reached.
    for (const eng::Weak<eng::Node>& node : to_queue_free_on_death)
        if (eng::Node* n = node.get()) n->queue_free();
}

// ---- Direct changes -----------------------------------------------------------------------------------

void Health::set_health(float amount) {
    if (!finite_or_refused(amount, "set_health")) return;
    const float old = currentAmount;
    currentAmount = std::min(std::max(amount, min_amount), max_amount);
    // Counts as prepared from here on; otherwise the next hit on a health outside the tree would
    // run `prepare_ready`, which can refill it and undo this value.
    _state->initialised = true;
    // Setting the value it already has emits nothing and checks no change of life.
    if (currentAmount == old) return;
    const eng::Weak<Health> self(this);
    healthChange.emit(this);
    if (self) life_check(nullptr);
}

void Health::set_max_health(float amount, bool health_to_max, bool call_events) {
    if (!finite_or_refused(amount, "set_max_health")) return;
    // Lowering the maximum alone leaves a higher current amount in place until the next hit or
    // `set_health` clamps it.
    max_amount = amount;
    if (!health_to_max) return;
    // Set before the refill, so that refilling a dead health to a positive maximum sends no
    // revival signals; with `call_events` only `healthChange` goes out.
    wasAlive = true;
    _state->initialised = true;
    if (call_events)
        set_health(max_amount);
    else
        currentAmount = max_amount;
}

// ---- Queries ------------------------------------------------------------------------------------------

float Health::get_health_percentage() const {
    return max_amount == 0.0f ? 0.0f : currentAmount / max_amount;
}

bool Health::is_alive() const {
    return immortal || currentAmount > 0.0f;
}

bool Health::is_intangible() const {
    return intangible || (intangible_if_dead && !is_alive());
}

bool Health::is_invulnerable(const DamagePtr& damage_data) const {
    if (damage_data && damage_data->overlap_invulnerablity) return false;
    // With no notifier, or one that has gone, only the `invulnerable` flag counts.
    const eng::VisibleOnScreenNotifier3D* notifier = invulnerable_if_off_screen.get();
    return invulnerable || (notifier && !notifier->is_on_screen());
}

float Health::time_since_ready() const {
    return static_cast<float>(now_msec() - _state->ready_mark) / 1000.0f;
}

std::string Health::debug_try_damage(const DamagePtr& record) const {
    // Repeats the conditions of `damage` and `offer_now` without emitting or changing anything, so
    // a change to those rules has to be made here as well. The record must not be null.
    const std::int64_t now = now_msec();
    const bool window_over = now > immunityMark;
    const bool priority_higher = record->immunityPriority > currentImmunityPriority;
    const bool tangible = !is_intangible();
    const bool delaying = frames_of_damage_delay > 0 && !record->never_delayed && record->origin.get();
    return eng::str(record->to_string(), " on ", to_string(), " -> ",
                    (tangible && (window_over || priority_higher)) ? "HIT!" : "MISS", " delaying_damage? ",
                    delaying, ", tangible ", tangible, ", ", is_alive() ? "alive" : "dead", ", time ",
                    window_over || priority_higher, " (time mark ", window_over, ", priority ",
                    priority_higher, ")");
}

std::string Health::owner_name() const {
    return get_owner() ? get_owner()->get_name() : get_name();
}

std::string Health::to_string() const {
    return eng::str(owner_name(), " (", float(currentAmount), "/", max_amount, " HP)");
}

// ---- Hit feedback -------------------------------------------------------------------------------------

void Health::prepare_visual_feedback() {
    // Flashes in progress end here: their meshes may not be found again.
    for (std::size_t i = 0; i < _feedback->animations.size() && i < _feedback->entries.size(); ++i)
        if (_feedback->animations[i].flashing)
            end_flash(_feedback->animations[i], _feedback->entries[i].mesh.get());
    // Entries and animations are matched by index, so they are cleared together.
    _feedback->entries.clear();
    _feedback->animations.clear();
    const std::vector<std::string> ignore = ignore_list(feedback_ignore_contains_divided_by_commas);
    for (const eng::Weak<eng::Node3D>& root : feedback)
        scan_feedback(root.get(), feedback_deepness, false, ignore);
}

void Health::scan_feedback(eng::Node* node, int levels_to_go, bool mesh_above,
                           const std::vector<std::string>& ignore) {
    // A root that has gone arrives here as null.
    if (!node) return;
    bool below_mesh = mesh_above;
    if (auto* mesh = dynamic_cast<eng::MeshInstance3D*>(node)) {
        Feedbacker entry;
        entry.mesh = mesh;
        // Provisional: `flash` reads the override again just before it first replaces it.
        entry.old_material = mesh->get_material_override();
        // With a depth of 4, a mesh two levels down arrives with 2 levels to go and gets 4 - 2 =
        // 2.
        entry.deepness = feedback_deepness - levels_to_go;
        entry.has_parent = mesh_above;
        _feedback->entries.push_back(std::move(entry));
        below_mesh = true;
    }
    // Tested after the node itself, so a depth of 4 covers levels 0 to 4 and a depth of 0 still
    // takes the root.
    if (levels_to_go <= 0) return;
    // The ignore list is applied to children only, never to a root. A child that is not a `Node3D`
    // ends its branch, even with meshes further down.
    for (eng::Node* child : node->get_children())
        if (!ignored(child->get_name(), ignore) && dynamic_cast<eng::Node3D*>(child))
            scan_feedback(child, levels_to_go - 1, below_mesh, ignore);
}

void Health::prepare_default_sounds() {
    if (!use_default_sound) return;
    // Later choices override earlier ones: the first feedback mesh, else the first node freed on
    // death, else the health itself.
    eng::Node* parent = this;
    if (!to_queue_free_on_death.empty() && to_queue_free_on_death.front().get())
        parent = to_queue_free_on_death.front().get();
    if (!_feedback->entries.empty() && _feedback->entries.front().mesh.get())
        parent = _feedback->entries.front().mesh.get();
    auto add_sound = [parent](std::string_view scene) {
        return parent->add_child(eng::load<eng::PackedScene>(scene)->instantiate_as<eng::SoundEmitter3D>());
    };
    if (!hit_sfx.get()) hit_sfx = add_sound(DAMAGED_SOUND_BASIC);
    if (!invulnerable_sfx.get()) invulnerable_sfx = add_sound(INVULNERABLE_SOUND_BASIC);
}

void Health::play_hit_feedback(const DamagePtr& record) {
    // Counted up for every feedback, so `end_flash` can tell whether a newer one has begun.
    const int feedback_id = ++_feedback->counter;
    if (eng::SoundEmitter3D* sound = hit_sfx.get()) sound->post_event();
    if (record->frame_freeze_duration > 0.0f)
        if (TimeManager* time = TimeManager::instance.get())
            eng::start(time->frame_freeze(record->frame_freeze_duration));
    if (screen_shake_on_damaged) screen_shake_on_damaged->screen_shake();

    Feedback& fb = *_feedback;
    // Gives every entry its animation slot, as a scan leaves the list empty.
    fb.animations.resize(fb.entries.size());
    for (std::size_t i = 0; i < fb.entries.size(); ++i) {
        Animation& animation = fb.animations[i];
        // A new hit restarts both effects from the beginning instead of adding to those still
        // running.
        animation = Animation();
        if (visual_style == Style::NONE) continue;
        // Both tests are negative so that `SCALE_AND_COLOR` passes each of them. The strength
        // follows the amount the dealer sent, before reduction.
        if (visual_style != Style::SCALE) flash(fb.entries[i], animation, record->amount, feedback_id);
        if (visual_style != Style::COLOR) squash(fb.entries[i], animation, record->amount);
    }
    // Processing is off between feedbacks, so it has to be switched on here for the animations to
    // advance.
    set_process(true);
}

void Health::flash(Feedbacker& entry, Animation& animation, float amount, int feedback_id) {
    eng::MeshInstance3D* mesh = entry.mesh.get_live();
    if (!mesh) return;
    // Remembered once per scan: a second hit during a flash would otherwise read the damaged
    // material and later restore that as the original.
    if (!entry.set_old_material) {
        entry.old_material = mesh->get_material_override();
        entry.set_old_material = true;
    }
    // Loaded once: every flash of the run shows the same material.
    static const std::shared_ptr<eng::Material> damaged = eng::load<eng::Material>(DAMAGED_MATERIAL);
    mesh->set_material_override(damaged);
    animation.flashing = true;
    animation.flash_left =
        frames_to_seconds(std::min(FLASH_FRAMES + amount * FLASH_FRAMES_PER_AMOUNT, FLASH_FRAMES_MAX));
    animation.restore = entry.old_material;
    animation.feedback_id = feedback_id;
}

void Health::squash(Feedbacker& entry, Animation& animation, float amount) {
    // A mesh below another found mesh follows that one's squash.
    if (entry.has_parent) return;
    eng::MeshInstance3D* mesh = entry.mesh.get_live();
    if (!mesh) return;
    // Remembered once for the same reason: in mid-squash the mesh holds a stretched scale, and
    // each hit would distort it further.
    if (!entry.set_original_scale) {
        entry.original_scale = mesh->get_scale();
        entry.set_original_scale = true;
    }
    const eng::Vector3 rest = entry.original_scale;
    mesh->set_scale(rest);
    animation.squashing = true;
    animation.squash_delay = frames_to_seconds(
        float(SQUASH_DELAY_FRAMES_PER_LEVEL * std::max(entry.deepness - SQUASH_LEVELS_AT_ONCE, 0)));
    animation.squash_duration = frames_to_seconds(SQUASH_FRAMES + amount * SQUASH_FRAMES_PER_AMOUNT +
                                                  float(entry.deepness) * SQUASH_FRAMES_PER_LEVEL);
    // At scale 1 the default multiplier starts the squash at (1.2, 0.9, 1.2), wider and flatter,
    // and it eases back from there.
    animation.squash_from = rest + rest * feedback_scale_multiplier;
    animation.squash_to = rest;
}

void Health::_process(double delta) {
    Feedback& fb = *_feedback;
    bool running = false;
    for (std::size_t i = 0; i < fb.animations.size() && i < fb.entries.size(); ++i)
        running |= step_animation(fb.animations[i], fb.entries[i].mesh.get(), delta);
    if (!running) set_process(false);
}

// Advances one entry's animation; whether it still runs.
bool Health::step_animation(Animation& animation, eng::MeshInstance3D* mesh, double delta) {
    if (animation.flashing) {
        animation.flash_left -= delta;
        // The tolerance absorbs the rounding left by repeated subtraction, which could otherwise
        // cost one more frame.
        if (animation.flash_left <= eng::TIMER_EPSILON) end_flash(animation, mesh);
    }
    if (animation.squashing) step_squash(animation, mesh, delta);
    return animation.flashing || animation.squashing;
}

void Health::end_flash(Animation& animation, eng::MeshInstance3D* mesh) {
    // Cleared even when the mesh has gone, so a lost mesh cannot keep the process step running.
    animation.flashing = false;
    // Only the latest feedback puts the material back, so overlapping flashes end once, on the original.
    if (mesh && _feedback->counter == animation.feedback_id) mesh->set_material_override(animation.restore);
}

void Health::step_squash(Animation& animation, eng::MeshInstance3D* mesh, double delta) {
    if (!mesh) {
        animation.squashing = false;
        return;
    }
    if (animation.squash_delay > 0.0) {
        animation.squash_delay -= delta;
        if (animation.squash_delay > eng::TIMER_EPSILON) return;
        // Passes on the time left over once the delay ends: 0.01 s of delay and a step of 0.03 s
        // leave 0.02 s for the squash, so its timing does not depend on the frame rate.
        delta = std::max(0.0, -animation.squash_delay);
        animation.squash_delay = 0.0;
    }
    animation.squash_time += delta;
    const double t =
        animation.squash_duration > 0.0 ? animation.squash_time / animation.squash_duration : 1.0;
    if (t + eng::TIMER_EPSILON >= 1.0) {
        animation.squashing = false;
        // Sets the exact resting scale, so no easing remainder is left on the mesh.
        mesh->set_scale(animation.squash_to);
        return;
    }
    const auto weight = float(eng::ease_value(eng::Trans::Expo, eng::Ease::Out, t));
    mesh->set_scale(animation.squash_from.lerp(animation.squash_to, weight));
}

// These objects register the builders during static initialisation, under the paths that `flash`
// and `prepare_default_sounds` load. The paths are `constexpr`, so they do not depend on
// initialisation order.
const eng::ResourceRegistration damaged_material{Health::DAMAGED_MATERIAL, build_damaged_material};
const eng::SceneRegistration damaged_sound{Health::DAMAGED_SOUND_BASIC, build_damaged_sound};
const eng::SceneRegistration invulnerable_sound{Health::INVULNERABLE_SOUND_BASIC, build_invulnerable_sound};
