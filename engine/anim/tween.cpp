/*
 * Runs a tween: tweeners are grouped into steps as they are added, then a frame's time is spent on
 * the current step and the rest flows into the next step or loop. The service enters through
 * step_frame_general, while custom_step and nesting tweens enter through advance; both can take
 * the short path of step_middle. Setters, callbacks and signal handlers may stop or kill the tween
 * in the middle of this, so the loop in advance rereads the shared flags in _state after stepping
 * a tweener or emitting a signal.
 */
#include "engine/anim/tween.h"

#include <algorithm>

#include "engine/anim/tween_service.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"

namespace eng {

Tween::~Tween() = default;

// ------------------------------------------------------------------ building

void Tween::place(std::unique_ptr<Tweener> tweener) {
    if (_state.started || _state.dead) {
        push_error(_state.dead ? "Tween: cannot add to a tween that is no longer valid."
                               : "Tween: cannot add to a tween that has started; stop() it first.");
        _refused.push_back(std::move(tweener));
        return;
    }
    // The first tweener has nothing to join, and chain() wins over both parallel settings. Adding
    // A, then parallel() and B, then C gives the heads A and C, with B linked from A.
    const bool join = !_step_heads.empty() && !_chain_once && (_parallel || _parallel_once);
    if (join)
        _tweeners.back()->_next_in_step = tweener.get();
    else
        _step_heads.push_back(tweener.get());
    _tweeners.push_back(std::move(tweener));
    _parallel_once = false;
    _chain_once = false;
}

SubtweenTweener& Tween::tween_subtween(std::shared_ptr<Tween> subtween) {
    if (!subtween || subtween.get() == this) {
        push_error("Tween: a tween cannot nest itself or nothing.");
        _refused.push_back(std::make_unique<SubtweenTweener>(std::make_shared<Tween>()));
        return static_cast<SubtweenTweener&>(*_refused.back());
    }
    subtween->_state.in_service = false;
    return append<SubtweenTweener>(std::move(subtween));
}

Tween& Tween::set_parallel(bool parallel) {
    _parallel = parallel;
    return *this;
}

Tween& Tween::parallel() {
    _parallel_once = true;
    return *this;
}

Tween& Tween::chain() {
    _chain_once = true;
    return *this;
}

Tween& Tween::set_loops(int loops) {
    // Zero means endless because advance raises _loops_done to at least 1 before comparing it with
    // _loops.
    _loops = loops < 0 ? 0 : loops;
    return *this;
}

Tween& Tween::set_speed_scale(double speed) {
    assert(speed >= 0 && "a tween cannot run backwards");
    _speed_scale = speed;
    return *this;
}

Tween& Tween::set_trans(Trans trans) {
    _trans = trans;
    return *this;
}

Tween& Tween::set_ease(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::set_process_mode(ProcessMode mode) {
    _process_mode = mode;
    if (mode == ProcessMode::Physics && _state.in_service)
        if (SceneTree* tree = _tree.get()) tree->service<TweenService>().note_physics_tween();
    return *this;
}

Tween& Tween::set_pause_mode(PauseMode mode) {
    _state.pause_mode = mode;
    return *this;
}

Tween& Tween::set_ignore_time_scale(bool ignore) {
    _state.ignore_time_scale = ignore;
    return *this;
}

Tween& Tween::bind_node(Node* node) {
    _bound = node;
    _state.is_bound = node != nullptr;
    return *this;
}

void Tween::register_in(SceneTree& tree) {
    _tree = &tree;
    tree.service<TweenService>().add(shared_from_this());
}

// ------------------------------------------------------------------ control

void Tween::pause() {
    _state.running = false;
}

void Tween::play() {
    if (!_state.dead) _state.running = true;
}

void Tween::stop() {
    // A finished tween is dead but not _killed, so stop() can revive it; a killed one stays dead.
    if (_killed) return;
    _state.running = false;
    _state.dead = false;
    rewind();
}

void Tween::rewind() {
    // Clearing this also tells a running advance() that the tween was stopped under it, and makes
    // the next advance() begin at step 0.
    _state.started = false;
    _current_step = 0;
    _loops_done = 0;
    _total_time = 0;
    _loop_time = 0;
}

void Tween::kill() {
    _state.running = false;
    _state.dead = true;
    _killed = true;
}

bool Tween::custom_step(double delta) {
    if (_state.in_step) {
        push_error("Tween: custom_step() cannot run inside the tween's own step.");
        return true;
    }
    // A paused tween must look running, or advance() would return at once without using delta.
    const bool was_running = _state.running;
    _state.running = true;
    const bool more = advance(delta);
    // Finishing clears the flag; otherwise the tween goes back to the state it had.
    _state.running = _state.running && was_running;
    return more;
}

bool Tween::can_step(const SceneTree& tree) const {
    // Bound mode without a bound node falls through to the tree's pause.
    if (_state.is_bound && _state.pause_mode == PauseMode::Bound) {
        const Node* node = _bound.get();
        return node && node->can_process();
    }
    if (_state.pause_mode == PauseMode::Process) return true;
    return !tree.is_paused();
}

// ------------------------------------------------------------------ stepping

bool Tween::current_step_valid() const {
    for (const Tweener* t = _step_head; t; t = t->_next_in_step)
        if (!t->is_target_valid()) return false;
    return true;
}

void Tween::start_current_step() {
    _step_head = _step_heads[_current_step];
    for (Tweener* t = _step_head; t; t = t->_next_in_step) t->start();
}

bool Tween::step_frame_general(const SceneTree& tree, const FrameTimes& times) {
    // Comes before the pause check, so a tween whose node is gone dies even while the tree is
    // paused.
    if (_state.is_bound && !_bound.get()) {
        kill();
        return false;
    }
    if (!can_step(tree)) return true;
    const double own = _state.ignore_time_scale ? times.real_delta : times.delta;
    // The middle of a started run, as `advance` steps it, without its call and its checks.
    if (_state.running && _state.started) {
        const double rem = own * _speed_scale;
        const Middle middle = rem > 0 ? step_middle(rem) : Middle::Skipped;
        if (middle != Middle::Skipped) return middle == Middle::Alive;
    }
    return advance(own);
}

// Returns false once the tween is dead and true while it is merely paused. leftover is written
// only when the last loop finishes here, so the caller must initialise it.
bool Tween::advance(double delta, double* leftover) {
    if (_state.dead) return false;
    if (!_state.running) return true;
    if (_state.is_bound && !_bound.get()) {
        kill();
        return false;
    }
    if (!_state.started) {
        if (_step_heads.empty()) {
            push_error("Tween: started without tweeners; it is killed.");
            kill();
            return false;
        }
        rewind();
        _state.started = true;
        start_current_step();
    }

    double rem = delta * _speed_scale;
    const Middle middle = rem > 0 ? step_middle(rem) : Middle::Skipped;
    if (middle != Middle::Skipped) return middle == Middle::Alive;
    _state.in_step = true;
    while (rem > 0 && _state.running && _state.started && !_state.dead) {
        if (!current_step_valid()) {
            // A target is gone: stop here, before touching anything.
            kill();
            break;
        }
        // The step uses as much time as its slowest tweener, hence the minimum of what they hand
        // back. With rem 0.5 and tweeners needing 0.2 and 0.3, they return 0.3 and 0.2, so 0.3 is
        // counted and 0.2 flows on. A tweener that is still active returns 0, which ends the loop.
        double step_rem = rem;
        bool active = false;
        for (Tweener* t = _step_head; t; t = t->_next_in_step) {
            double d = rem;
            // step() stands on the left of the || so that it runs even when an earlier tweener is
            // already active.
            active = t->step(d) || active;
            step_rem = std::min(step_rem, d);
            if (_state.dead || !_state.started) break;
        }
        if (_state.dead || !_state.started) break;
        _total_time += rem - step_rem;
        _loop_time += rem - step_rem;
        rem = step_rem;
        if (active) continue;

        const int finished_step = static_cast<int>(_current_step);
        // Advanced before the signal: a handler calling stop() resets the index to 0, and a later
        // increment would spoil that.
        ++_current_step;
        step_finished.emit(finished_step);
        if (_state.dead || !_state.started) break;
        if (_current_step < _step_heads.size()) {
            start_current_step();
            continue;
        }
        ++_loops_done;
        if (_loops_done == _loops) {
            _state.running = false;
            _state.dead = true;
            // Converts back to the caller's time: 0.4 left at speed 2 is 0.2 for the outer tween.
            if (leftover) *leftover = _speed_scale > 0 ? rem / _speed_scale : 0;
            // Cleared before the signal, so a finished handler may restart the tween and call
            // custom_step().
            _state.in_step = false;
            finished.emit();
            return false;
        }
        loop_finished.emit(_loops_done);
        if (_state.dead || !_state.started) break;
        _current_step = 0;
        start_current_step();
        // A loop that used no time leaves rem unchanged, so going on could repeat forever within
        // this frame.
        const bool took_no_time = _loop_time == 0;
        _loop_time = 0;
        if (took_no_time) break;
    }
    _state.in_step = false;
    return !_state.dead;
}

// ------------------------------------------------------------------ nesting

void SubtweenTweener::start() {
    Tweener::start();
    // stop() rewinds a subtween that already finished, so it plays again in each loop of the outer
    // tween. On a killed one both calls do nothing.
    _subtween->stop();
    _subtween->play();
}

bool SubtweenTweener::step(double& delta) {
    if (_run.finished) return false;
    const double local = advance_clock(delta);
    if (local < 0) {
        delta = 0;
        return true;
    }
    // The part of this frame that falls after the delay.
    const double into = std::min(delta, local);
    double left = 0;
    // A paused subtween also returns true, so it holds the outer step open until it is played
    // again.
    if (_subtween->advance(into, &left)) {
        delta = 0;
        return true;
    }
    delta = left;
    _run.finished = true;
    return false;
}

bool SubtweenTweener::is_target_valid() const {
    // Tests _killed rather than dead, since a subtween that finished normally must not make the
    // outer tween kill itself.
    return !_subtween->_killed;
}

// ------------------------------------------------------------------ creation

std::shared_ptr<Tween> SceneTree::create_tween() {
    auto tween = std::make_shared<Tween>();
    tween->register_in(*this);
    return tween;
}

std::shared_ptr<Tween> Node::create_tween() {
    SceneTree* tree = SceneTree::of(*this);
    auto tween = std::make_shared<Tween>();
    if (!tree) {
        push_error(str("Tween: no scene tree to run a tween of '", get_name(), "'."));
        // The caller still gets a usable object instead of null; tweeners added to it are refused
        // with an error.
        tween->kill();
        return tween;
    }
    tween->bind_node(this);
    tween->register_in(*tree);
    return tween;
}

}  // namespace eng
