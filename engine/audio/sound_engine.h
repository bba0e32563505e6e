#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/sound_backend.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/callable.h"
#include "engine/core/object.h"
#include "engine/math/transform3d.h"
#include "engine/scene/tree_service.h"

namespace eng {

class SceneTree;

/// The sound middleware: banks of events, game objects and a listener, events posted by identifier on game
/// objects, game parameters, states and switches. It keeps the bookkeeping (what plays, for how long, which
/// values are set) and hands every accepted call to its back-end, which voices it or records it. One-shots
/// end after their table length in real time, as a device plays them (slow-downs and pause do not stretch
/// them); loops play until stopped. Headless runs and tests keep the recording back-end it starts with.
class SoundEngine : public TreeService {
public:
    /// Called once when a playing instance has ended, with its playing id.
    using EndCallback = Callable<void(PlayingId)>;

    explicit SoundEngine(SceneTree& tree);
    ~SoundEngine() override;

    /// The sound engine of the running game's tree.
    static SoundEngine& get();
    /// The sound engine of `tree`.
    static SoundEngine& of(SceneTree& tree);

    /// Replaces the back-end and tells it the loaded banks, the game objects, the listener, and the game
    /// parameters, states and switches set so far (places come with the next moves). A back-end that cannot
    /// start is replaced by a recording one, with a warning.
    void set_backend(std::unique_ptr<SoundBackend> backend);
    /// The current back-end.
    SoundBackend& get_backend() const { return *_backend; }
    /// Whether the output is up; every other call is refused until it is.
    bool is_initialized() const { return _backend->is_ready(); }

    /// Loads a bank by name from its table (again: counts one more user); false when it cannot be read.
    bool load_bank(std::string_view name);
    /// Drops one user of a bank; the last one unloads it and stops what plays from it.
    bool unload_bank(std::string_view name);
    /// Whether a bank is loaded.
    bool is_bank_loaded(std::string_view name) const;
    /// The event of a loaded bank with this identifier, or null.
    const SoundEventInfo* find_event(SoundId event) const;

    /// Makes `object` a game object named `name` (again: renames it).
    bool register_game_object(Object* object, std::string_view name);
    /// Forgets a game object with its parameters and switches; its loops stop, its one-shots play out.
    void unregister_game_object(Object* object);
    /// Whether `object` is a registered game object.
    bool is_game_object_registered(const Object* object) const;
    /// Makes a registered game object the listener.
    bool register_listener(Object* object);
    /// The listener, or null.
    Object* get_listener() const;
    /// Places a game object (the listener too).
    void set_3d_position(Object* object, const Transform3D& transform);

    /// Plays an event on a game object; the playing id, or 0 when nothing plays. A node in the tree that is
    /// no game object yet becomes one under its name (a 3-D node at its global transform) until it leaves the
    /// tree.
    PlayingId post_event(SoundId event, Object* object, EndCallback on_end = {});
    /// Fades a playing instance out over `fade_ms` milliseconds; it ends when the fade is over.
    void stop_playing_id(PlayingId playing, int fade_ms = 0, FadeCurve curve = FadeCurve::Linear);
    /// Fades out every instance of an event playing on a game object.
    void stop_event(SoundId event, const Object* object, int fade_ms = 0,
                    FadeCurve curve = FadeCurve::Linear);
    /// Whether a playing id has not ended yet.
    bool is_playing(PlayingId playing) const { return _playing.contains(playing); }

    /// Sets a game parameter on a game object, or globally when `object` is null. A node in the tree becomes
    /// a game object as `post_event` makes it one, so that its first event plays with the value.
    void set_parameter(SoundId parameter, double value, Object* object = nullptr);
    /// A game parameter: the object's own value, else the global one, else 0.
    double get_parameter(SoundId parameter, const Object* object = nullptr) const;
    /// Sets the state of a state group.
    void set_state(SoundId group, SoundId state);
    /// The state of a group, or 0 when none was set.
    SoundId get_state(SoundId group) const;
    /// Sets a switch group's value on a game object; a node in the tree becomes one as with `set_parameter`.
    void set_switch(SoundId group, SoundId value, Object* object);
    /// A switch group's value on a game object, or 0 when none was set.
    SoundId get_switch(SoundId group, const Object* object) const;

    // See TreeService::process
    void process(double delta, double real_delta) override;

private:
    struct GameObject {
        std::string name;
        std::unordered_map<SoundId, double> parameters;
        std::unordered_map<SoundId, SoundId> switches;
    };
    struct Playing {
        SoundId event = 0;
        SoundId bank = 0;
        bool loop = false;
        ObjectId object = 0;
        double remaining = 0.0;
        bool stopping = false;
        EndCallback on_end;
    };
    struct LoadedBank {
        SoundBank bank;
        int users = 0;
    };

    bool check_ready(std::string_view call) const;
    const GameObject* find_object(const Object* object) const;
    bool check_registered(const Object* object, std::string_view call) const;
    void adopt_node(Object* object);
    void stop(PlayingId id, Playing& playing, int fade_ms, FadeCurve curve);

    std::unique_ptr<SoundBackend> _backend;
    std::map<std::string, LoadedBank, std::less<>> _banks;
    std::unordered_map<SoundId, const SoundEventInfo*> _events;
    std::unordered_map<ObjectId, GameObject> _objects;
    std::map<PlayingId, Playing> _playing;
    std::unordered_map<SoundId, double> _global_parameters;
    std::unordered_map<SoundId, SoundId> _states;
    Weak<Object> _listener;
    PlayingId _last_playing = 0;
};

}  // namespace eng
