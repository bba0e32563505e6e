#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/anim/callback_tweener.h"
#include "engine/anim/interval_tweener.h"
#include "engine/anim/method_tweener.h"
#include "engine/anim/property_tweener.h"
#include "engine/anim/subtween_tweener.h"
#include "engine/anim/tweener.h"
#include "engine/core/callable.h"
#include "engine/core/object.h"
#include "engine/core/property.h"
#include "engine/core/signal.h"
#include "engine/math/easing.h"
#include "engine/scene/node.h"
#include "engine/scene/property_names.h"

namespace eng {

class SceneTree;

/// A scripted sequence of property moves, method calls, pauses and callbacks, held as
/// `std::shared_ptr<Tween>` from `Node::create_tween()` (bound to the node: it stops while the node cannot
/// process and dies with it) or `SceneTree::create_tween()` (follows the tree's pause).
///
/// Tweeners run one after the other; `set_parallel()` (or `parallel()` before one tweener) runs them side
/// by side, `chain()` starts a new step. The tween starts by itself at the next stepping of its tree (in
/// process frames, or physics steps with `set_process_mode`); every tweener must be added before that.
/// Time left over when a step ends flows into the next one. Tweens of one tree step in creation order, so
/// of several tweens on one property the newest writes last.
class Tween : public Object, public std::enable_shared_from_this<Tween> {
public:
    using Trans = eng::Trans;
    using Ease = eng::Ease;
    /// Which clock steps the tween.
    enum class ProcessMode : std::uint8_t { Idle, Physics };
    /// What pause does to the tween: `Bound` follows the bound node's `can_process` (the tree's pause when
    /// unbound), `Stop` stops while the tree is paused, `Process` ignores pause.
    enum class PauseMode : std::uint8_t { Bound, Stop, Process };

    /// A tween that nothing steps yet: register it with `TweenService::add`, drive it by `custom_step`,
    /// or nest it with `tween_subtween`.
    Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween() override;

    // ---------------------------------------------------------------- tweeners

    /// Moves `property` of `object` to `to` over `duration` seconds.
    template <class C, class V>
    PropertyTweener<C, V>& tween_property(std::type_identity_t<C>* object, const Property<C, V>& property,
                                          const std::type_identity_t<V>& to, double duration) {
        return append<PropertyTweener<C, V>>(object, property, to, duration, _trans, _ease);
    }
    /// Moves a property of a shared object (a resource such as a material).
    template <class C, class V, class D>
    requires std::is_convertible_v<D*, C*> PropertyTweener<C, V>
    &tween_property(const std::shared_ptr<D>& object, const Property<C, V>& property,
                    const std::type_identity_t<V>& to, double duration) {
        return tween_property<C, V>(object.get(), property, to, duration);
    }
    /// Moves the property called `name` of `object` to `to` over `duration` seconds. A name the object's
    /// class does not have for a V is one error line: the step then takes its time and writes nothing.
    template <class V>
    PropertyTweener<Object, V>& tween_property(Object* object, std::string_view name, const V& to,
                                               double duration) {
        std::optional<Property<Object, V>> found;
        if (object) found = find_property<V>(*object, name);
        return append<PropertyTweener<Object, V>>(object, found.value_or(detail::no_property<V>), to,
                                                  duration, _trans, _ease);
    }
    /// Calls `method` every step with a value going from `from` to `to` over `duration` seconds.
    template <class V>
    MethodTweener<V>& tween_method(Callable<void(V)> method, const std::remove_cvref_t<V>& from,
                                   const std::remove_cvref_t<V>& to, double duration) {
        return append<MethodTweener<V>>(std::move(method), from, to, duration, _trans, _ease);
    }
    /// Waits `seconds`.
    IntervalTweener& tween_interval(double seconds) { return append<IntervalTweener>(seconds); }
    /// Calls `callback` once.
    CallbackTweener& tween_callback(Callable<void()> callback) {
        return append<CallbackTweener>(std::move(callback));
    }
    /// Runs `subtween` as one step; it leaves its tree's stepping and only this tween drives it.
    SubtweenTweener& tween_subtween(std::shared_ptr<Tween> subtween);

    // ---------------------------------------------------------------- settings

    /// Runs the tweeners added from now on side by side (or one after the other again).
    Tween& set_parallel(bool parallel = true);
    /// Runs the next tweener alongside the previous one.
    Tween& parallel();
    /// Starts a new step with the next tweener, even in parallel mode.
    Tween& chain();
    /// Runs the whole sequence `loops` times; 0 loops forever. A loop that takes no time ends the frame's
    /// stepping, so an endless tween of callbacks runs once per frame instead of hanging.
    Tween& set_loops(int loops = 0);
    /// Multiplies the time the tween sees (not negative).
    Tween& set_speed_scale(double speed);
    /// Default easing shape of tweeners added from now on (linear at first).
    Tween& set_trans(Trans trans);
    /// Default easing end of tweeners added from now on (in-out at first).
    Tween& set_ease(Ease ease);
    /// Process frames or physics steps.
    Tween& set_process_mode(ProcessMode mode);
    /// Behaviour under pause.
    Tween& set_pause_mode(PauseMode mode);
    /// Steps in real time, ignoring the tree's time scale.
    Tween& set_ignore_time_scale(bool ignore = true);
    /// Binds the tween to `node`: it stops while the node cannot process and dies with it.
    Tween& bind_node(Node* node);

    /// Which clock steps the tween.
    ProcessMode get_process_mode() const { return _process_mode; }
    /// What pause does to the tween.
    PauseMode get_pause_mode() const { return _state.pause_mode; }
    /// Whether the tween steps in real time.
    bool is_ignoring_time_scale() const { return _state.ignore_time_scale; }
    /// Loops left to run, including the current one; -1 when endless.
    int get_loops_left() const { return _loops <= 0 ? -1 : _loops - _loops_done; }
    /// Seconds the tween has run in this play, across loops (in its own, speed-scaled time).
    double get_total_elapsed_time() const { return _total_time; }

    // ---------------------------------------------------------------- control

    /// Holds the tween where it is.
    void pause();
    /// Resumes after `pause` or `stop`.
    void play();
    /// Stops and rewinds: `play` runs it again from the start (a finished tween included).
    void stop();
    /// Ends the tween for good, without `finished`.
    void kill();
    /// Whether the tween can still run: false once it finished or was killed.
    bool is_valid() const { return !_state.dead; }
    /// Whether it is valid and not paused or stopped.
    bool is_running() const { return _state.running && !_state.dead; }
    /// Advances by `delta` seconds now, also while paused or stopped; returns whether it still has work.
    bool custom_step(double delta);

    /// Whether the tween would step now in `tree` (pause, its bound node).
    bool can_step(const SceneTree& tree) const;

private:
    friend class TweenService;
    friend class SubtweenTweener;
    friend class Node;
    friend class SceneTree;

    template <class T, class... A>
    T& append(A&&... args) {
        auto made = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *made;
        place(std::move(made));
        return ref;
    }
    void place(std::unique_ptr<Tweener> tweener);
    // Steps by `delta` of the caller's time; `leftover` gets the caller's time left once the tween finished.
    bool advance(double delta, double* leftover = nullptr);
    // A frame's time, scaled and real. Passed by reference, so that the steady stepping of a tween, which
    // reads only the scaled one, keeps neither in a register across its calls.
    struct FrameTimes {
        double delta;
        double real_delta;
    };
    // The service's stepping of a steady tween (see `is_steady`) of the frame's mode in `tree`, whose pause
    // is `paused`: the middle of its run inline, any other frame through `step_frame_general`. Returns
    // false once the service may let go. Inline, as the service steps most frames of most tweens here.
    bool step_steady(const SceneTree& tree, bool paused, const FrameTimes& times);
    // The service's stepping of a live tween of the frame's mode in `tree`: what `can_step` allows of
    // `advance`, by the frame's delta or by its real delta when it ignores the time scale. Returns false
    // once the service may let go.
    bool step_frame_general(const SceneTree& tree, const FrameTimes& times);
    // What `step_middle` did: nothing, or a step after which the tween still may run or is dead.
    enum class Middle : std::uint8_t { Skipped, Alive, Dead };
    // Steps `rem` of the tween's time when its step is one eased tweener that stays inside its run (the
    // frame of most tweens: no virtual call, no step bookkeeping); skips, changing nothing, when the
    // frame is not such a one.
    Middle step_middle(double rem);
    bool current_step_valid() const;
    void start_current_step();
    void rewind();
    void register_in(SceneTree& tree);

    // The flags every stepping reads, in one word, so that a frame tells the usual tween by one comparison.
    struct State {
        bool dead = false;
        bool in_service = false;
        bool running = true;
        bool started = false;
        bool is_bound = false;
        bool in_step = false;
        bool ignore_time_scale = false;
        PauseMode pause_mode = PauseMode::Bound;
    };
    static_assert(sizeof(State) == sizeof(std::uint64_t));
    // Whether the tween is the usual one of a frame: bound, started and running in a service, in scaled
    // time, following its node's pause, and outside its own step.
    bool is_steady() const {
        constexpr State steady{.dead = false,
                               .in_service = true,
                               .running = true,
                               .started = true,
                               .is_bound = true,
                               .in_step = false,
                               .ignore_time_scale = false,
                               .pause_mode = PauseMode::Bound};
        return std::bit_cast<std::uint64_t>(_state) == std::bit_cast<std::uint64_t>(steady);
    }
    // Whether a steady step's write left the tween running in its service: the first four flags at once,
    // not the whole word, whose read would wait for the byte just stored to `in_step`.
    bool still_runs() const {
        constexpr State runs{.dead = false, .in_service = true, .running = true, .started = true};
        std::uint32_t now;
        std::uint32_t wanted;
        std::memcpy(&now, &_state, sizeof now);
        std::memcpy(&wanted, &runs, sizeof wanted);
        return now == wanted;
    }

    // What every stepping reads comes first, next to the object's header, so a frame of many tweens reads
    // few cache lines of each.
    State _state;
    ProcessMode _process_mode = ProcessMode::Idle;
    // The first tweener of the current step, set when the step starts; the rest are linked from it.
    Tweener* _step_head = nullptr;
    Weak<Node> _bound;
    double _speed_scale = 1.0;
    double _total_time = 0.0;
    double _loop_time = 0.0;
    std::size_t _current_step = 0;
    int _loops = 1;
    int _loops_done = 0;
    // The tweeners of all steps in order, and the first of each step.
    std::vector<std::unique_ptr<Tweener>> _tweeners;
    std::vector<Tweener*> _step_heads;
    // Tweeners refused because they came after the start; kept so the references handed out stay valid.
    std::vector<std::unique_ptr<Tweener>> _refused;
    Weak<SceneTree> _tree;
    Trans _trans = Trans::Linear;
    Ease _ease = Ease::InOut;
    bool _parallel = false;
    bool _parallel_once = false;
    bool _chain_once = false;
    bool _killed = false;

public:
    // ---------------------------------------------------------------- signals

    /// Emitted when a step ends, with its index.
    Signal<int> step_finished;
    /// Emitted when a loop ends and another follows, with the number of loops done.
    Signal<int> loop_finished;
    /// Emitted once when the last loop ends.
    Signal<> finished;
};

inline Tween::Middle Tween::step_middle(double rem) {
    Tweener* t = _step_head;
    if (t->_next_in_step || !t->is_moving()) return Middle::Skipped;
    const double elapsed = t->_elapsed + rem;
    const double local = elapsed - t->_delay;
    if (local < 0 || local + Tweener::TIME_SLACK >= t->_duration) return Middle::Skipped;
    t->_elapsed = elapsed;
    const double w = t->weight(local);
    _state.in_step = true;
    const bool wrote = t->_write(t->_move, w);
    _state.in_step = false;
    if (!wrote) {
        kill();
        return Middle::Dead;
    }
    // The setter may have paused, stopped or killed the tween.
    const bool runs = still_runs();
    if (runs || (!_state.dead && _state.started)) {
        _total_time += rem;
        _loop_time += rem;
    }
    return runs || !_state.dead ? Middle::Alive : Middle::Dead;
}

inline bool Tween::step_steady(const SceneTree& tree, bool paused, const FrameTimes& times) {
    const Node* node = _bound.get();
    // A node in another tree follows that tree's pause, which the general step asks it.
    if (node && node->get_tree() == &tree && node->can_process_while(paused)) [[likely]] {
        const double rem = times.delta * _speed_scale;
        const Middle middle = rem > 0 ? step_middle(rem) : Middle::Skipped;
        if (middle != Middle::Skipped) [[likely]]
            return middle == Middle::Alive;
    }
    return step_frame_general(tree, times);
}

}  // namespace eng
