#include "game/systems/health/health.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/core/time.h"
#include "engine/coro/await_frame.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/player/player.h"
#include "game/systems/line3d/constant_creator_line_3d.h"
#include "game/systems/pooling/poolable.h"
#include "game/systems/time/time_manager.h"

namespace {

constexpr std::string_view DEBUG_PREFIX = "[HEALTH DEBUG] ";

std::int64_t now_msec() {
    return static_cast<std::int64_t>(eng::Time::ticks_msec());
}

// A reduction pulls big hits down and small ones up, never past 1: it evens out what one hit can do.
float reduced(float amount, float reduction) {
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
    static bool installed = false;
    if (installed) return;
    installed = true;
    Poolable::is_health_component = [](const eng::Node& node) {
        return dynamic_cast<const Health*>(&node) != nullptr;
    };
    ConstantCreatorLine3D::health_link.find = [](eng::Node* instance) -> eng::Node* {
        return Health::FindHealth(instance, true, true);
    };
    ConstantCreatorLine3D::health_link.death_signal = [](eng::Node* health) -> eng::Signal<>* {
        auto* h = dynamic_cast<Health*>(health);
        return h ? &h->dead_parameterless : nullptr;
    };
}

Health* find_health(eng::Node* node, bool recursive, bool inactive_also, bool includeInternal, bool debug) {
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
            if (inactive_also || !health->is_inside_tree() || health->can_process()) return health;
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
        if (std::find(arr.begin(), arr.end(), health) == arr.end()) {
            arr.push_back(health);
            return;
        }
    }
    for (eng::Node* child : node->get_children()) collect_healths(child, arr);
}

bool finite_or_refused(float amount, std::string_view what) {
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
    currentAmount._owner = this;
    if (max_life_on_enter_tree) refill();
    _state->initialised = true;
}

void Health::_ready() {
    prepare_ready();
}

void Health::prepare_ready() {
    if (max_life_on_ready) refill();
    _state->ready_mark = now_msec();
}

void Health::refill() {
    currentAmount = max_amount;
    wasAlive = true;
}

// ---- Lookups ------------------------------------------------------------------------------------------

Health* Health::FindHealth(eng::Node* node, bool recursive, bool inactive_also, bool includeInternal,
                           bool debug) {
    return node ? find_health(node, recursive, inactive_also, includeInternal, debug) : nullptr;
}

std::vector<Health*> Health::FindAllUniqueHealths(eng::Node* node, std::vector<Health*> arr) {
    collect_healths(node, arr);
    return arr;
}

std::vector<Health*> Health::FindAllUniqueHealths_Nodes(const std::vector<eng::Node*>& nodes,
                                                        std::vector<Health*> arr) {
    for (eng::Node* node : nodes) collect_healths(node, arr);
    return arr;
}

bool Health::Damage(eng::Node* target, const DamagePtr& damage, bool recursive, bool includeInternal,
                    bool debug) {
    Health* health = FindHealth(target, recursive, false, includeInternal, debug);
    return health && health->damage(damage);
}

// ---- Hits ---------------------------------------------------------------------------------------------

bool Health::damage(const DamagePtr& record) {
    if (!record || !finite_or_refused(record->amount, "a hit")) return false;
    const eng::Weak<Health> self(this);
    if (!_state->initialised) prepare_ready();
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

    if (frames_of_damage_delay > 0 && !record->never_delayed && record->origin.get()) {
        if (!_state->delay_pending) {
            _state->delay_pending = true;
            eng::start(delayed_damage(record));
        }
        return !is_intangible();
    }
    return offer_now(record, now);
}

bool Health::offer_now(const DamagePtr& record, std::int64_t now) {
    if (time_since_ready() < immunity_after_ready) return false;
    if (is_intangible()) return false;
    if (now > immunityMark) {
        currentImmunityPriority = 0;
        return apply_damage(record, now);
    }
    if (record->immunityPriority > currentImmunityPriority) {
        // Each piercing hit raises the bar by one, so a window lets through only a few hits of a priority.
        ++currentImmunityPriority;
        return apply_damage(record, now);
    }
    return false;
}

eng::Coro<> Health::delayed_damage(DamagePtr record) {
    const eng::SceneTree* tree = eng::SceneTree::of(*this);
    const double tick = tree ? 1.0 / tree->get_physics_ticks_per_second() : 1.0 / 60.0;
    co_await eng::seconds(frames_of_damage_delay * tick, {.process_always = false, .in_physics = true});
    _state->delay_pending = false;
    if (!record->origin.get_live()) co_return;
    record->never_delayed = true;
    damage(record);
}

void Health::damage_kill(eng::Node3D* origin, bool scores) {
    apply_damage(std::make_shared<DamageData>(currentAmount, origin, scores), now_msec());
}

void Health::set_immunity_mark(float secondsSinceNow) {
    immunityMark = now_msec() + static_cast<std::int64_t>(secondsSinceNow * 1000.0f);
}

bool Health::apply_damage(const DamagePtr& record, std::int64_t now) {
    const eng::Weak<Health> self(this);
    float amount = is_invulnerable(record) ? 0.0f : record->amount;
    if (amount > 0.0f) amount = reduced(amount, damage_reduction);
    const float before = currentAmount;
    currentAmount = std::min(std::max(before - amount, min_amount), max_amount);
    immunityMark = now + static_cast<std::int64_t>(record->immunityTime * 1000.0f);
    if (amount == 0.0f) return true;

    hit.emit(record, this);
    if (!self) return true;
    hit_parameterless.emit();
    if (!self) return true;
    healthChange.emit(this);
    if (!self) return true;
    life_check(record);
    if (!self) return true;
    if (record->scores)
        if (Player* player = Player::instance.get()) player->just_did_damage(record, before);
    return true;
}

bool Health::life_check(const DamagePtr& record) {
    if (immortal) return false;
    const bool alive_now = currentAmount > 0.0f;
    if (alive_now == wasAlive) return !alive_now;
    const eng::Weak<Health> self(this);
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

eng::Coro<> Health::death_report(DamagePtr record) {
    for (int i = 0; i < frames_until_send_death_signal; ++i) co_await eng::next_physics_frame();
    if (wait_until_send_death_signal > 0.0f) co_await eng::seconds(wait_until_send_death_signal);
    const eng::Weak<Health> self(this);
    dead.emit(this);
    if (!self) co_return;
    dead_damage.emit(record, this);
    if (!self) co_return;
    dead_parameterless.emit();
    if (!self) co_return;
    for (const eng::Weak<eng::Node>& node : to_queue_free_on_death)
        if (eng::Node* n = node.get()) n->queue_free();
}

// ---- Direct changes -----------------------------------------------------------------------------------

void Health::set_health(float amount) {
    if (!finite_or_refused(amount, "set_health")) return;
    const float old = currentAmount;
    currentAmount = std::min(std::max(amount, min_amount), max_amount);
    _state->initialised = true;
    if (currentAmount == old) return;
    const eng::Weak<Health> self(this);
    healthChange.emit(this);
    if (self) life_check(nullptr);
}

void Health::set_max_health(float amount, bool health_to_max, bool call_events) {
    if (!finite_or_refused(amount, "set_max_health")) return;
    max_amount = amount;
    if (!health_to_max) return;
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
    const eng::VisibleOnScreenNotifier3D* notifier = invulnerable_if_off_screen.get();
    return invulnerable || (notifier && !notifier->is_on_screen());
}

float Health::time_since_ready() const {
    return static_cast<float>(now_msec() - _state->ready_mark) / 1000.0f;
}

std::string Health::debug_try_damage(const DamagePtr& record) const {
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
