/*
 * Keeps a record with a remaining time for each posted sound, counts it down every frame and
 * passes accepted changes on to the back-end. Loading, posting and setting are refused until that
 * back-end reports ready. Banks own the event descriptions and the event map only points into
 * them, so a bank's entries leave the map before the bank is erased. A stop only marks and
 * shortens a record; the frame step later removes it and runs its callback.
 */
#include "engine/audio/sound_engine.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <vector>

#include "engine/audio/recording_sound_backend.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/scene_tree.h"

namespace eng {

namespace {
// A one-shot whose remaining time is within this of zero has ended (frame deltas do not add up exactly).
constexpr double kEndSlack = 1e-9;
// Subtracting frame times from infinity leaves infinity, so a loop never runs out by itself and
// needs no special case in the countdown.
constexpr double kForever = std::numeric_limits<double>::infinity();
}  // namespace

// Starting with a recorder means there is a back-end from the first call on, so the methods use
// the pointer without a null test.
SoundEngine::SoundEngine(SceneTree&) : _backend(std::make_unique<RecordingSoundBackend>()) {}

SoundEngine::~SoundEngine() = default;

SoundEngine& SoundEngine::get() {
    SceneTree* tree = SceneTree::get_main();
    assert(tree && "the sound engine needs a scene tree");
    return of(*tree);
}

SoundEngine& SoundEngine::of(SceneTree& tree) {
    return tree.service<SoundEngine>();
}

void SoundEngine::set_backend(std::unique_ptr<SoundBackend> backend) {
    assert(backend);
    // The replacement happens before the new back-end becomes the current one, so one that failed
    // to start never receives a call.
    if (!backend->initialize()) {
        push_warning("[SOUND] The sound output cannot start; sounds are only recorded");
        backend = std::make_unique<RecordingSoundBackend>();
    }
    _backend = std::move(backend);
    for (const auto& [name, loaded] : _banks) _backend->bank_loaded(loaded.bank);
    // Objects are announced before the listener and before their parameters and switches, because
    // those calls refer to objects by id.
    for (const auto& [id, object] : _objects) _backend->object_registered(id, object.name);
    if (Object* listener = _listener.get()) _backend->listener_set(listener->get_instance_id());
    for (const auto& [parameter, value] : _global_parameters) _backend->parameter_set(parameter, value, 0);
    for (const auto& [group, state] : _states) _backend->state_set(group, state);
    for (const auto& [id, object] : _objects) {
        for (const auto& [parameter, value] : object.parameters)
            _backend->parameter_set(parameter, value, id);
        for (const auto& [group, value] : object.switches) _backend->switch_set(group, value, id);
    }
}

bool SoundEngine::check_ready(std::string_view call) const {
    if (is_initialized()) return true;
    push_error(str("[SOUND] ", call, " before the sound engine is initialised"));
    return false;
}

// ---------------------------------------------------------------- banks

bool SoundEngine::load_bank(std::string_view name) {
    if (!check_ready("load_bank")) return false;
    if (auto it = _banks.find(name); it != _banks.end()) {
        ++it->second.users;
        return true;
    }
    std::optional<SoundBank> bank = SoundBank::load(name);
    if (!bank) return false;
    // The event map below stores pointers into this entry. They stay valid because map nodes do
    // not move when other banks come and go, and the table is not changed after loading.
    LoadedBank& loaded = _banks.emplace(std::string(name), LoadedBank{std::move(*bank), 1}).first->second;
    for (const SoundEventInfo& event : loaded.bank.get_events()) {
        // An existing entry is not overwritten, so an event name found in two banks keeps the
        // description from the bank loaded first.
        auto [it, added] = _events.emplace(event.id, &event);
        if (!added)
            push_warning(str("[SOUND] Event ", event.name, " of bank ", name, " is already in bank ",
                             it->second->bank, "; the first one stays"));
    }
    _backend->bank_loaded(loaded.bank);
    return true;
}

bool SoundEngine::unload_bank(std::string_view name) {
    if (!check_ready("unload_bank")) return false;
    auto it = _banks.find(name);
    if (it == _banks.end()) {
        push_error(str("[SOUND] Unloading a bank that is not loaded: ", name));
        return false;
    }
    // With two users, the first unload leaves one and returns here; the second reaches zero and
    // goes on to remove the bank.
    if (--it->second.users > 0) return true;
    const SoundId bank_id = it->second.bank.get_id();
    // The records stay until the next frame step so that their end callbacks still run. They hold
    // copied ids rather than pointers into the bank, so they may outlive it.
    for (auto& [id, playing] : _playing)
        if (playing.bank == bank_id && !playing.stopping) stop(id, playing, 0, FadeCurve::Linear);
    for (const SoundEventInfo& event : it->second.bank.get_events()) {
        auto found = _events.find(event.id);
        // The pointer comparison spares an entry that belongs to another bank with an event of the
        // same name.
        if (found != _events.end() && found->second == &event) _events.erase(found);
    }
    _banks.erase(it);
    _backend->bank_unloaded(name);
    return true;
}

bool SoundEngine::is_bank_loaded(std::string_view name) const {
    return _banks.find(name) != _banks.end();
}

// The result points into the bank's own table and dangles once that bank is unloaded, so it should
// not be kept.
const SoundEventInfo* SoundEngine::find_event(SoundId event) const {
    auto it = _events.find(event);
    return it == _events.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- game objects and listener

const SoundEngine::GameObject* SoundEngine::find_object(const Object* object) const {
    if (!object) return nullptr;
    auto it = _objects.find(object->get_instance_id());
    return it == _objects.end() ? nullptr : &it->second;
}

bool SoundEngine::check_registered(const Object* object, std::string_view call) const {
    if (find_object(object)) return true;
    push_error(str("[SOUND] ", call, " on an unregistered game object"));
    return false;
}

bool SoundEngine::register_game_object(Object* object, std::string_view name) {
    assert(object);
    if (!check_ready("register_game_object")) return false;
    // Registering again finds the same entry, so a rename keeps the parameters and switches
    // already set.
    _objects[object->get_instance_id()].name = std::string(name);
    _backend->object_registered(object->get_instance_id(), name);
    return true;
}

void SoundEngine::unregister_game_object(Object* object) {
    assert(object);
    if (!check_ready("unregister_game_object")) return;
    const ObjectId id = object->get_instance_id();
    // An object that was not registered is ignored without an error.
    if (!_objects.erase(id)) return;
    // A loop has no end of its own and would play on for an object that is gone. One-shots run out
    // by themselves.
    for (auto& [playing_id, playing] : _playing)
        if (playing.object == id && playing.loop && !playing.stopping)
            stop(playing_id, playing, 0, FadeCurve::Linear);
    if (_listener.get() == object) _listener.reset();
    _backend->object_unregistered(id);
}

bool SoundEngine::is_game_object_registered(const Object* object) const {
    return find_object(object) != nullptr;
}

bool SoundEngine::register_listener(Object* object) {
    if (!check_ready("register_listener") || !check_registered(object, "register_listener")) return false;
    _listener = object;
    _backend->listener_set(object->get_instance_id());
    return true;
}

Object* SoundEngine::get_listener() const {
    return _listener.get();
}

void SoundEngine::set_3d_position(Object* object, const Transform3D& transform) {
    if (!check_ready("set_3d_position") || !check_registered(object, "set_3d_position")) return;
    _backend->position_set(object->get_instance_id(), transform);
}

// ---------------------------------------------------------------- events

void SoundEngine::adopt_node(Object* object) {
    // Null and objects that are not nodes give null here and return quietly; the caller's
    // registration check then reports them.
    auto* node = dynamic_cast<Node*>(object);
    // A node that is already registered, such as an emitter, is left alone and gets no second exit
    // handler.
    if (!node || !node->is_inside_tree() || find_object(object)) return;
    register_game_object(node, node->get_name());
    // The position is sent only this once. Later moves of an adopted node reach the back-end only
    // through further position calls.
    if (auto* spatial = dynamic_cast<Node3D*>(node))
        set_3d_position(spatial, spatial->get_global_transform());
    // The engine of the node's own tree: the tree it leaves is the one whose engine knows it.
    node->tree_exiting.connect(
        node,
        [node] {
            if (SoundEngine* engine = node->get_tree()->find_service<SoundEngine>())
                engine->unregister_game_object(node);
        },
        ConnectFlags::OneShot);
}

PlayingId SoundEngine::post_event(SoundId event, Object* object, EndCallback on_end) {
    if (!check_ready("post_event")) return 0;
    // Adoption must precede the check, or the first post on a plain node would be refused.
    adopt_node(object);
    if (!check_registered(object, "post_event")) return 0;
    const SoundEventInfo* info = find_event(event);
    if (!info) {
        push_error(str("[SOUND] Event ", event, " is in no loaded bank"));
        return 0;
    }
    const ObjectId object_id = object->get_instance_id();
    // This is the same hash that a bank takes as its id, so the value can be compared with the
    // records here and when a bank is unloaded.
    const SoundId bank_id = fnv1_32_lower(info->bank);
    if (info->stops_whole_bank || !info->stops.empty()) {
        // Stops are applied before the new record is added, so an event that stops its whole bank
        // silences older instances, itself included, but not the one being posted.
        for (auto& [id, playing] : _playing) {
            if (playing.object != object_id || playing.stopping) continue;
            bool hit = info->stops_whole_bank ? playing.bank == bank_id
                                              : std::find(info->stops.begin(), info->stops.end(),
                                                          playing.event) != info->stops.end();
            if (hit) stop(id, playing, 0, FadeCurve::Linear);
        }
    }
    // Zero means that nothing plays, so the counter skips it on wrapping: after 4294967295 comes
    // 1.
    if (++_last_playing == 0) ++_last_playing;
    const PlayingId id = _last_playing;
    _playing.emplace(id, Playing{info->id, bank_id, info->loop, object_id,
                                 info->loop ? kForever : info->seconds, false, std::move(on_end)});
    _backend->event_posted(id, *info, object_id);
    return id;
}

void SoundEngine::stop(PlayingId id, Playing& playing, int fade_ms, FadeCurve curve) {
    playing.stopping = true;
    // A fade can shorten the time left but not extend it. A loop faded over 500 ms goes from
    // infinity to 0.5 s, while a one-shot with 0.3 s left still ends after 0.3 s.
    playing.remaining = std::min(playing.remaining, fade_ms / 1000.0);
    _backend->playing_stopped(id, fade_ms, curve);
}

void SoundEngine::stop_playing_id(PlayingId playing, int fade_ms, FadeCurve curve) {
    if (!check_ready("stop_playing_id")) return;
    auto it = _playing.find(playing);
    // An instance that is already stopping keeps its first fade; a second stop does not change it.
    if (it == _playing.end() || it->second.stopping) return;
    stop(playing, it->second, std::max(0, fade_ms), curve);
}

void SoundEngine::stop_event(SoundId event, const Object* object, int fade_ms, FadeCurve curve) {
    if (!check_ready("stop_event") || !object) return;
    // The object need not be registered any more: records keep the plain id, so one-shots that
    // outlast their object can still be stopped.
    const ObjectId object_id = object->get_instance_id();
    for (auto& [id, playing] : _playing)
        if (playing.event == event && playing.object == object_id && !playing.stopping)
            stop(id, playing, std::max(0, fade_ms), curve);
}

void SoundEngine::process(double, double real_delta) {
    std::vector<std::pair<PlayingId, EndCallback>> ended;
    for (auto it = _playing.begin(); it != _playing.end();) {
        Playing& playing = it->second;
        playing.remaining -= real_delta;
        if (playing.remaining > kEndSlack) {
            ++it;
            continue;
        }
        // The callback is moved out before its record is erased. Calling it inside this loop could
        // change the map while it is being walked.
        ended.emplace_back(it->first, std::move(playing.on_end));
        it = _playing.erase(it);
    }
    // Callbacks run after the bookkeeping, so they may post again.
    for (auto& [id, callback] : ended)
        if (callback.is_valid()) callback.call(id);
    // Flushing last lets sounds posted by the callbacks reach the back-end in the same frame.
    _backend->flush();
}

// ---------------------------------------------------------------- parameters, states and switches

void SoundEngine::set_parameter(SoundId parameter, double value, Object* object) {
    if (!check_ready("set_parameter")) return;
    if (!object) {
        _global_parameters[parameter] = value;
        _backend->parameter_set(parameter, value, 0);
        return;
    }
    adopt_node(object);
    if (!check_registered(object, "set_parameter")) return;
    // The object has just passed the check, so this lookup finds its entry and does not create
    // one.
    _objects[object->get_instance_id()].parameters[parameter] = value;
    _backend->parameter_set(parameter, value, object->get_instance_id());
}

double SoundEngine::get_parameter(SoundId parameter, const Object* object) const {
    // An unregistered object is no error here: it reads the global value, like an object without a
    // value of its own.
    if (const GameObject* found = find_object(object)) {
        auto it = found->parameters.find(parameter);
        if (it != found->parameters.end()) return it->second;
    }
    auto it = _global_parameters.find(parameter);
    return it == _global_parameters.end() ? 0.0 : it->second;
}

void SoundEngine::set_state(SoundId group, SoundId state) {
    if (!check_ready("set_state")) return;
    _states[group] = state;
    _backend->state_set(group, state);
}

SoundId SoundEngine::get_state(SoundId group) const {
    auto it = _states.find(group);
    return it == _states.end() ? 0 : it->second;
}

void SoundEngine::set_switch(SoundId group, SoundId value, Object* object) {
    if (!check_ready("set_switch")) return;
    adopt_node(object);
    if (!check_registered(object, "set_switch")) return;
    _objects[object->get_instance_id()].switches[group] = value;
    _backend->switch_set(group, value, object->get_instance_id());
}

SoundId SoundEngine::get_switch(SoundId group, const Object* object) const {
    const GameObject* found = find_object(object);
    if (!found) return 0;
    auto it = found->switches.find(group);
    return it == found->switches.end() ? 0 : it->second;
}

}  // namespace eng
