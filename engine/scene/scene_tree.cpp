#include "engine/scene/scene_tree.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/message_queue.h"
#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/scene/deletion_queue.h"
#include "engine/scene/viewport.h"

namespace eng {

namespace {

// Physics accumulates in units of steps; this slack absorbs rounding of summed deltas.
constexpr double kStepSlack = 1e-6;
// How many nodes ahead a processing walk fetches.
constexpr std::size_t kFetchAhead = 4;

std::vector<int> index_path(const Node* node) {
    std::vector<int> path;
    for (const Node* n = node; n->get_parent(); n = n->get_parent()) path.push_back(n->get_index(true));
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

// Friends of Node read its flags through these.
struct NodeFlags {
    static bool process(const Node& n) { return n._process_on && !n._process_unused; }
    static bool physics(const Node& n) { return n._physics_on && !n._physics_unused; }
    static bool input(const Node& n) { return n._input_on && !n._input_unused; }
    static bool unhandled(const Node& n) { return n._unhandled_input_on && !n._unhandled_input_unused; }
};

namespace {
bool wants_process(const Node& n) {
    return NodeFlags::process(n);
}
bool wants_physics(const Node& n) {
    return NodeFlags::physics(n);
}
bool wants_input(const Node& n) {
    return NodeFlags::input(n);
}
bool wants_unhandled(const Node& n) {
    return NodeFlags::unhandled(n);
}
// The index of the last entry of `viewport` in an input list, as its `last` lists them, or -1 for none. A
// plain loop over a handful of viewports, where std::find_if would first work out its unrolling.
std::ptrdiff_t last_entry(const std::vector<std::pair<const Viewport*, std::ptrdiff_t>>& last,
                          const Viewport* viewport) {
    for (const auto& [v, at] : last)
        if (v == viewport) return at;
    return -1;
}
// The entries of an input list that a walk in place steps over, as many as it has: none where the walk's
// viewport has none.
template <class List>
std::size_t listed(const List& list, const Viewport* only) {
    return !only || last_entry(list.last, only) >= 0 ? list.nodes.size() : 0;
}

// Node::can_process for a listed node, from the mode its list keeps (Disabled where it was struck out).
bool runs(Node::ProcessMode effective_mode, bool paused) {
    return detail::node_processes[paused][static_cast<std::size_t>(effective_mode)];
}

template <class List>
void count_idle(List& list) {
    for (const bool paused : {false, true})
        list.idle[paused] = static_cast<std::size_t>(
            std::count_if(list.modes.begin(), list.modes.end(),
                          [paused](Node::ProcessMode m) { return !runs(m, paused); }));
}

// Writes the listed mode of an entry and keeps the list's idle counts; true when the mode changed.
template <class List>
bool set_listed_mode(List& list, std::size_t at, Node::ProcessMode mode) {
    const Node::ProcessMode old = list.modes[at];
    if (old == mode) return false;
    for (const bool paused : {false, true}) {
        if (!runs(old, paused)) --list.idle[paused];
        if (!runs(mode, paused)) ++list.idle[paused];
    }
    list.modes[at] = mode;
    return true;
}
}  // namespace

SceneTree::SceneTree() : _root(std::make_unique<Window>()) {
    _root->set_name("root");
    _root->propagate_enter_tree(this);
    _root->propagate_ready();
}

SceneTree::~SceneTree() {
    cancel_waiters(frame_waiters());
    cancel_waiters(physics_waiters());
    cancel_waiters(timer_waiters(false));
    cancel_waiters(timer_waiters(true));
    _root->propagate_freeing();
    _root->propagate_exit_tree();
    _root->propagate_after_exit();
    _root.reset();
    timer_waiters(false).clear();
    timer_waiters(true).clear();
    MessageQueue::clear();
    DeletionQueue::flush();
    sweep_coroutines();
    _services.clear();
}

SceneTree* SceneTree::get_main() {
    // Trees are the only hosts.
    return static_cast<SceneTree*>(WaitHost::get_running());
}

Node* SceneTree::change_scene(std::unique_ptr<Node> scene) {
    if (Node* old = _current_scene.get()) old->queue_free();
    Node* added = _root->add_child_node(std::move(scene));
    _current_scene = added;
    return added;
}

Node* SceneTree::add_singleton_node(std::unique_ptr<Node> singleton) {
    Node* added = _root->add_child_node(std::move(singleton));
    _singletons.emplace_back(added);
    if (Node* scene = _current_scene.get(); scene && scene->get_parent() == _root.get())
        _root->move_child(added, scene->get_index());
    return added;
}

void SceneTree::set_physics_ticks_per_second(int ticks) {
    assert(ticks > 0);
    _physics_ticks = ticks;
}

std::shared_ptr<SceneTreeTimer> SceneTree::create_timer(double seconds, const TimerOptions& options) {
    auto timer = std::make_shared<SceneTreeTimer>(seconds, options);
    timer_waiters(options.in_physics).add_timer(timer, options);
    return timer;
}

void SceneTree::quit(int exit_code) {
    _quit = true;
    _exit_code = exit_code;
}

// ------------------------------------------------------------------ frame loop

void SceneTree::step(double delta) {
    const double scaled = delta * _time_scale;
    _in_frame = true;
    ++_process_frames;
    process_frame.emit();
    resume_waiters(frame_waiters());

    _physics_accumulator += scaled * _physics_ticks;
    const double step_length = 1.0 / _physics_ticks;
    int steps = 0;
    while (_physics_accumulator >= 1.0 - kStepSlack && steps < _max_physics_steps) {
        _physics_accumulator = std::max(0.0, _physics_accumulator - 1.0);
        physics_step(step_length);
        ++steps;
    }
    // A long frame drops the backlog it could not step instead of spiralling.
    if (_physics_accumulator >= 1.0) _physics_accumulator = 0.0;

    process_nodes(scaled);
    advance_timers(false, scaled, delta);
    for (std::size_t i = 0; i < _services.size(); ++i) _services[i]->process(scaled, delta);
    MessageQueue::flush();
    flush_deletions();
    sweep_coroutines();
    for (std::size_t i = 0; i < _services.size(); ++i) _services[i]->draw();
    frame_post_draw.emit();
    _in_frame = false;
}

void SceneTree::step_frames(int count, double delta) {
    for (int i = 0; i < count; ++i) step(delta);
}

// Calls `update` on every listed node that runs now. While it is walked a list changes only in place
// (entries struck out, modes set), so its storage is read once; the next nodes are fetched ahead, as the
// calls between leave the processor nothing else to do.
template <class Update>
void SceneTree::walk(ProcessList& list, const bool& paused, Update update) {
    Node* const* nodes = list.nodes.data();
    const Node::ProcessMode* modes = list.modes.data();
    const std::size_t count = list.nodes.size();
    ++list.walks;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kFetchAhead < count) __builtin_prefetch(nodes[i + kFetchAhead]);
        if (runs(modes[i], paused)) update(nodes[i]);
    }
    --list.walks;
}

void SceneTree::physics_step(double step_length) {
    _in_physics = true;
    ++_physics_frames;
    physics_frame.emit();
    resume_waiters(physics_waiters());
    refresh(_physics_list, &Node::_physics_slot, wants_physics);
    walk(_physics_list, _paused, [step_length](Node* n) { n->_physics_process(step_length); });
    for (std::size_t i = 0; i < _services.size(); ++i) _services[i]->physics_step(step_length);
    const double real = _time_scale > 0 ? step_length / _time_scale : step_length;
    advance_timers(true, step_length, real);
    _in_physics = false;
}

void SceneTree::process_nodes(double delta) {
    refresh(_process_list, &Node::_process_slot, wants_process);
    walk(_process_list, _paused, [delta](Node* n) { n->_process(delta); });
}

// Counts down the timed waits of one kind of frame in the order they were made, firing those that are up.
// Waits that what fires makes start counting at the next advance; the fired ones leave in one pass at the
// end, unless this walk runs inside another one (a handler that steps the tree itself), which does it.
void SceneTree::advance_timers(bool physics, double scaled, double real) {
    TimerWaitList& waits = timer_waiters(physics);
    int& walks = _timer_walks[physics ? 1 : 0];
    ++walks;
    const std::size_t count = waits.size();
    for (std::size_t i = 0; i < count; ++i) {
        TimedWait& wait = waits[i];  // good only until something fires
        if (wait.cleared() || (_paused && !wait.options.process_always)) continue;
        const double elapsed = wait.options.ignore_time_scale ? real : scaled;
        if (wait.waiter) {
            wait.left -= elapsed;
            if (wait.left > TIMER_EPSILON) continue;
            detail::resume_leaf(static_cast<detail::PromiseBase*>(waits.take_waiter(i)));
            continue;
        }
        auto& timer = static_cast<SceneTreeTimer&>(*wait.timer);
        const double left = timer.get_time_left() - elapsed;
        timer.set_time_left(std::max(0.0, left));
        if (left > TIMER_EPSILON) continue;
        // Held while it fires: a handler may let go of every other handle on it.
        std::shared_ptr<Object> held = waits.take_timer(i);
        timer.timeout.emit();
    }
    if (--walks == 0) waits.compact();
}

void SceneTree::resume_waiters(FrameWaitList& list) {
    // Waiters that await again land in `list` for the next frame, not in this batch.
    FrameBatch batch = list.take_all();
    batch.take_each(
        [](detail::Parking* waiter) { detail::resume_leaf(static_cast<detail::PromiseBase*>(waiter)); });
    list.recycle(std::move(batch));
}

void SceneTree::cancel_waiters(FrameWaitList& list) {
    FrameBatch batch = list.take_all();
    batch.take_each(
        [](detail::Parking* waiter) { detail::cancel_chain(static_cast<detail::PromiseBase*>(waiter)); });
    list.recycle(std::move(batch));
}

void SceneTree::cancel_waiters(TimerWaitList& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].waiter) detail::cancel_chain(static_cast<detail::PromiseBase*>(list.take_waiter(i)));
}

void SceneTree::rebuild(ProcessList& list, int Node::*slot, bool (*wanted)(const Node&)) {
    for (Node* n : list.nodes)
        if (n) n->*slot = -1;
    list.nodes.clear();
    list.modes.clear();
    list.viewports.clear();
    std::vector<Node*> stack{_root.get()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (wanted(*n)) {
            n->*slot = static_cast<int>(list.nodes.size());
            list.nodes.push_back(n);
            list.modes.push_back(n->_effective_mode);
            list.viewports.push_back(n->_viewport);
        }
        for (std::size_t i = n->_children.size(); i-- > 0;) stack.push_back(n->_children[i].get());
    }
    list.struck = 0;
    list.dirty = false;
    count_idle(list);
}

void SceneTree::refresh(ProcessList& list, int Node::*slot, bool (*wanted)(const Node&)) {
    if (list.dirty) {
        rebuild(list, slot, wanted);
        return;
    }
    // Walks read the list's storage in place, and nodes that stop processing once (those that do not
    // override a handler) would otherwise leave every later walk stepping over their gaps.
    if (list.walks > 0 || list.struck * 2 <= list.nodes.size()) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.nodes.size(); ++i) {
        Node* n = list.nodes[i];
        if (!n) continue;
        n->*slot = static_cast<int>(kept);
        list.nodes[kept] = n;
        list.modes[kept] = list.modes[i];
        list.viewports[kept] = list.viewports[i];
        ++kept;
    }
    list.nodes.resize(kept);
    list.modes.resize(kept);
    list.viewports.resize(kept);
    list.struck = 0;
    count_idle(list);
}

void SceneTree::link_viewports(ProcessList& list) {
    list.before.assign(list.nodes.size(), -1);
    list.run_start.resize(list.nodes.size());
    list.last.clear();
    for (std::size_t i = 0; i < list.nodes.size(); ++i) {
        const Viewport* viewport = list.viewports[i];
        list.run_start[i] = i > 0 && list.viewports[i - 1] == viewport ? list.run_start[i - 1]
                                                                       : static_cast<std::ptrdiff_t>(i);
        auto it = std::find_if(list.last.begin(), list.last.end(),
                               [viewport](const auto& entry) { return entry.first == viewport; });
        const auto at = static_cast<std::ptrdiff_t>(i);
        if (it == list.last.end()) {
            list.last.emplace_back(viewport, at);
        } else {
            list.before[i] = it->second;
            it->second = at;
        }
    }
}

void SceneTree::unlist(Node& node, ProcessList& list, int Node::*slot) {
    if (node.*slot < 0) return;
    list.nodes[static_cast<std::size_t>(node.*slot)] = nullptr;
    set_listed_mode(list, static_cast<std::size_t>(node.*slot), Node::ProcessMode::Disabled);
    node.*slot = -1;
    ++list.struck;
}

// An input list lists a node that has stopped reading its input as disabled, so that a walk of the list
// tells without reading the node. A walk under way that reads no modes is told of a change.
void SceneTree::update_listed_mode(const Node& node) {
    for (auto [list, slot] :
         {std::pair{&_process_list, node._process_slot}, std::pair{&_physics_list, node._physics_slot}})
        if (slot >= 0) set_listed_mode(*list, static_cast<std::size_t>(slot), node._effective_mode);
    bool changed = false;
    if (node._input_slot >= 0)
        changed =
            set_listed_mode(_input_list, static_cast<std::size_t>(node._input_slot),
                            NodeFlags::input(node) ? node._effective_mode : Node::ProcessMode::Disabled);
    if (node._unhandled_slot >= 0)
        changed = set_listed_mode(
                      _unhandled_list, static_cast<std::size_t>(node._unhandled_slot),
                      NodeFlags::unhandled(node) ? node._effective_mode : Node::ProcessMode::Disabled) ||
                  changed;
    if (changed && _input_depth > 0) _input_interrupted = true;
}

void SceneTree::flush_deletions() {
    DeletionQueue::flush();
}

// ------------------------------------------------------------------ membership

void SceneTree::node_entered(Node* node) {
    _process_list.dirty = true;
    _physics_list.dirty = true;
    _input_list.dirty = true;
    _unhandled_list.dirty = true;
    for (const auto& g : node->_groups) group_add(node, g);
    node_added.emit(node);
}

void SceneTree::node_exited(Node* node) {
    unlist(*node, _process_list, &Node::_process_slot);
    unlist(*node, _physics_list, &Node::_physics_slot);
    if (_input_depth > 0 && (node->_input_slot >= 0 || node->_unhandled_slot >= 0)) keep_input_walks();
    unlist(*node, _input_list, &Node::_input_slot);
    unlist(*node, _unhandled_list, &Node::_unhandled_slot);
    for (const auto& g : node->_groups) group_remove(node, g);
    node_removed.emit(node);
}

void SceneTree::group_add(Node* node, const std::string& group) {
    Group& g = _groups[group];
    // Spawning appends at the end of the tree, which keeps the list sorted for free.
    if (g.sorted && !g.nodes.empty() && !node->is_greater_than(g.nodes.back())) g.sorted = false;
    g.nodes.push_back(node);
}

void SceneTree::group_remove(Node* node, const std::string& group) {
    auto it = _groups.find(group);
    if (it == _groups.end()) return;
    auto& nodes = it->second.nodes;
    auto found = std::find(nodes.begin(), nodes.end(), node);
    if (found != nodes.end()) nodes.erase(found);
    if (nodes.empty()) _groups.erase(it);
}

void SceneTree::groups_reordered(Node* subtree) {
    auto mark = [this](Node* n) {
        for (const auto& g : n->_groups) {
            auto it = _groups.find(g);
            if (it != _groups.end()) it->second.sorted = false;
        }
        return true;
    };
    mark(subtree);
    subtree->visit_descendants(true, mark);
}

SceneTree::Group* SceneTree::sorted_group(std::string_view group) {
    auto it = _groups.find(std::string(group));
    if (it == _groups.end()) return nullptr;
    Group& g = it->second;
    if (!g.sorted) {
        std::vector<std::pair<std::vector<int>, Node*>> keyed;
        keyed.reserve(g.nodes.size());
        for (Node* n : g.nodes) keyed.emplace_back(index_path(n), n);
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) g.nodes[i] = keyed[i].second;
        g.sorted = true;
    }
    return &g;
}

std::vector<Node*> SceneTree::get_nodes_in_group(std::string_view group) {
    Group* g = sorted_group(group);
    return g ? g->nodes : std::vector<Node*>{};
}

Node* SceneTree::get_first_node_in_group(std::string_view group) {
    Group* g = sorted_group(group);
    return g && !g->nodes.empty() ? g->nodes.front() : nullptr;
}

int SceneTree::get_node_count_in_group(std::string_view group) const {
    auto it = _groups.find(std::string(group));
    return it == _groups.end() ? 0 : static_cast<int>(it->second.nodes.size());
}

void SceneTree::call_group(std::string_view group, const std::function<void(Node*)>& fn) {
    std::vector<Weak<Node>> members;
    for (Node* n : get_nodes_in_group(group)) members.emplace_back(n);
    for (auto& m : members)
        if (Node* n = m.get()) fn(n);
}

void SceneTree::queue_free_group(std::string_view group) {
    for (Node* n : get_nodes_in_group(group)) n->queue_free();
}

// ------------------------------------------------------------------ input and notifications

// With `only`, the nodes of that viewport alone take part (a pointer event in its pixels). Inline in both
// ways in, as a sub-viewport's events come through one inside the other.
[[gnu::always_inline]] inline void SceneTree::dispatch_input(const InputEvent& event, Viewport* only) {
    _input_handled = false;
    if (_input_list.dirty || _unhandled_list.dirty) {
        keep_input_walks();
        if (_input_list.dirty) {
            rebuild(_input_list, &Node::_input_slot, wants_input);
            link_viewports(_input_list);
        }
        if (_unhandled_list.dirty) {
            rebuild(_unhandled_list, &Node::_unhandled_slot, wants_unhandled);
            link_viewports(_unhandled_list);
        }
    }
    if (_input_walks.size() == _input_depth) _input_walks.push_back(std::make_unique<InputWalk>());
    InputWalk& walk = *_input_walks[_input_depth];
    walk.only = only;
    walk.unhandled = false;
    walk.at = listed(_input_list, only);
    struct Depth {
        SceneTree& tree;
        InputWalk& walk;
        explicit Depth(SceneTree& t, InputWalk& w) : tree(t), walk(w) { ++tree._input_depth; }
        ~Depth() {
            // Only a kept walk has copies.
            if (std::exchange(walk.kept, false)) {
                walk.input.clear();
                walk.unhandled_nodes.clear();
            }
            --tree._input_depth;
            // The handled mark is this dispatch's now, and the lists may have been copied.
            tree._input_interrupted = true;
        }
    } depth(*this, walk);
    // Often nothing is listed at all, or nothing of the one viewport: few nodes read input.
    if (walk.at > 0 && input_pass(walk, event)) return;
    if (_gui_input && _gui_input(event, only ? *only : *_root)) {
        _input_handled = true;
        return;
    }
    walk.unhandled = true;
    walk.at = walk.kept ? walk.unhandled_nodes.size() : listed(_unhandled_list, only);
    if (walk.at > 0) input_pass(walk, event);
}

void SceneTree::push_input(const InputEvent& event) {
    dispatch_input(event, event.is_pointer() ? _root.get() : nullptr);
}

bool SceneTree::push_viewport_input(Viewport& viewport, const InputEvent& event) {
    const bool outer = _input_handled;
    dispatch_input(event, &viewport);
    return std::exchange(_input_handled, outer);
}

// Visits the nodes of the walk's pass (one at least), last in tree order first. A listed node is in the tree
// (it is struck out as it leaves), and its listed mode is its own, disabled once it stops reading the list's
// input; a copied one may have left or changed since. The place in the walk is written only before a call,
// the one time the lists may be copied.
bool SceneTree::input_pass(InputWalk& walk, const InputEvent& event) {
    assert(walk.at > 0);
    const bool unhandled = walk.unhandled;
    const ProcessList& list = unhandled ? _unhandled_list : _input_list;
    std::ptrdiff_t i = static_cast<std::ptrdiff_t>(walk.at) - 1;
    // Calls the node at `at` of the pass.
    const auto call = [&](Node* n, std::size_t at) {
        walk.at = at;
        if (unhandled)
            n->_unhandled_input(event);
        else
            n->_input(event);
    };
    // Reading the lists in place, a walk of one viewport steps from one of its entries to the one before,
    // until a handler has the lists copied. Until a call interrupts the walk, the pause stays.
    if (walk.only && !walk.kept) {
        const auto end = static_cast<std::ptrdiff_t>(walk.at);
        i = last_entry(list.last, walk.only);
        while (i >= end) i = list.before[static_cast<std::size_t>(i)];
        const bool* running = detail::node_processes[_paused].data();
        bool all_run = list.idle[_paused] == 0;
        // Only a rebuild moves the lists' storage, and it copies the walk first (which interrupts it).
        Node* const* nodes = list.nodes.data();
        const Node::ProcessMode* modes = list.modes.data();
        _input_interrupted = false;
        while (i >= 0) {
            const std::ptrdiff_t start = list.run_start[static_cast<std::size_t>(i)];
            // Steps down the run to its start; true when a call interrupted the walk, at the entry called.
            // Where every entry runs, no mode is read (a change of one interrupts the walk).
            const auto step = [&](auto reads_modes) {
                for (; i >= start; --i) {
                    const auto at = static_cast<std::size_t>(i);
                    // A struck-out entry is listed as disabled, so its missing node is never read.
                    if (reads_modes && !running[static_cast<std::size_t>(modes[at])]) continue;
                    call(nodes[at], at);
                    if (_input_interrupted) [[unlikely]]
                        return true;
                }
                return false;
            };
            while (all_run ? step(std::false_type{}) : step(std::true_type{})) {
                _input_interrupted = false;
                if (_input_handled) return true;
                if (walk.kept) break;
                running = detail::node_processes[_paused].data();
                all_run = list.idle[_paused] == 0;
                --i;
            }
            if (walk.kept) {
                --i;
                break;
            }
            i = list.before[static_cast<std::size_t>(start)];
        }
    }
    for (; i >= 0; --i) {
        const auto at = static_cast<std::size_t>(i);
        Node* n = nullptr;
        if (walk.kept) {
            n = (unhandled ? walk.unhandled_nodes : walk.input)[at].get();
            if (!n || !n->can_process() || !(unhandled ? NodeFlags::unhandled(*n) : NodeFlags::input(*n)))
                continue;
        } else {
            n = list.nodes[at];
            if (!n || !runs(list.modes[at], _paused)) continue;
        }
        call(n, at);
        if (_input_handled) return true;
    }
    walk.at = 0;
    return false;
}

namespace {

// Weak handles on the first `count` listed nodes that are in `only` (in any viewport without), at their
// indices.
void copy_listed(const std::vector<Node*>& nodes, const std::vector<const Viewport*>& viewports,
                 const Viewport* only, std::size_t count, std::vector<Weak<Node>>& out) {
    out.clear();
    out.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        if (nodes[i] && (!only || viewports[i] == only)) out[i] = nodes[i];
}

}  // namespace

// Called before either input list is rebuilt or has a node struck out.
void SceneTree::keep_input_walks() {
    _input_interrupted = true;
    for (std::size_t d = 0; d < _input_depth; ++d) {
        InputWalk& walk = *_input_walks[d];
        if (walk.kept) continue;
        walk.kept = true;
        copy_listed(_input_list.nodes, _input_list.viewports, walk.only, walk.unhandled ? 0 : walk.at,
                    walk.input);
        copy_listed(_unhandled_list.nodes, _unhandled_list.viewports, walk.only,
                    walk.unhandled ? walk.at : _unhandled_list.nodes.size(), walk.unhandled_nodes);
    }
}

void SceneTree::propagate_notification(int what) {
    _root->propagate_notification(what);
}

}  // namespace eng
