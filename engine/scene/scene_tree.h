#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/coro/coro.h"
#include "engine/coro/wait_host.h"
#include "engine/coro/wait_list.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree_timer.h"
#include "engine/scene/tree_service.h"

namespace eng {

class Window;
class SceneTree;

/// The scene tree: the root viewport, the current scene, the frame loop, pause and time scale, timers,
/// groups, global singletons, per-tree services and input dispatch.
///
/// One frame: resume process-frame waiters; run the fixed physics steps the scaled time asks for (each:
/// resume physics waiters, `_physics_process` in tree order, services' physics step, physics timers);
/// `_process` in tree order; timers and services advance; deferred calls; queued frees; draw.
///
/// The free awaitables of engine/coro (`next_frame`, `seconds`, ...) wait in a tree through its
/// `WaitHost` side; see there for which tree a chain waits in.
class SceneTree : public Object, public WaitHost {
public:
    SceneTree();
    ~SceneTree() override;

    /// The tree of the running game (the last one made that still exists; one running tree per
    /// process); null when none.
    static SceneTree* get_main();
    /// The tree that work started by `node` runs in, by the coroutines' rule: the node's own, else the
    /// running tree; null when there is none.
    static SceneTree* of(const Node& node) { return node.get_tree() ? node.get_tree() : get_main(); }

    /// The root viewport.
    Window* get_root() const { return _root.get(); }
    /// The current scene, or null.
    Node* get_current_scene() const { return _current_scene.get(); }
    /// Adds `scene` under the root as the current scene; the previous one is freed at the end of the frame.
    Node* change_scene(std::unique_ptr<Node> scene);
    /// Marks an existing node as the current scene.
    void set_current_scene(Node* scene) { _current_scene = scene; }
    /// Adds a node that lives for the whole run under the root, before the current scene.
    template <class T>
    T* add_singleton(std::unique_ptr<T> singleton) {
        return static_cast<T*>(add_singleton_node(std::move(singleton)));
    }
    Node* add_singleton_node(std::unique_ptr<Node> singleton);
    /// The first live singleton added by `add_singleton` that is a T, or null.
    template <class T>
    T* get_singleton() const {
        for (const Weak<Node>& singleton : _singletons)
            if (auto* found = dynamic_cast<T*>(singleton.get())) return found;
        return nullptr;
    }

    /// Pause: pausable nodes, their timers and tweens stop.
    bool is_paused() const { return _paused; }
    void set_paused(bool paused) {
        _paused = paused;
        _input_interrupted = true;
    }
    /// Multiplies process and physics time, timers and tweens (unless they ignore it).
    double get_time_scale() const { return _time_scale; }
    void set_time_scale(double scale) { _time_scale = scale < 0 ? 0 : scale; }
    /// Fixed physics rate, 60 by default.
    int get_physics_ticks_per_second() const { return _physics_ticks; }
    void set_physics_ticks_per_second(int ticks);
    /// Upper bound of physics steps in one frame, 8 by default.
    int get_max_physics_steps_per_frame() const { return _max_physics_steps; }
    void set_max_physics_steps_per_frame(int steps) { _max_physics_steps = steps < 1 ? 1 : steps; }
    /// Frames and physics steps run so far.
    std::uint64_t get_process_frames() const { return _process_frames; }
    std::uint64_t get_physics_frames() const { return _physics_frames; }
    /// Whether a physics step is running now.
    bool is_in_physics_frame() const { return _in_physics; }
    /// Whether a frame is running now (from the start of `step` to its end), as opposed to between frames.
    bool is_in_frame() const { return _in_frame; }

    /// A one-shot timer; by default it runs while paused, in process frames, in scaled time.
    std::shared_ptr<SceneTreeTimer> create_timer(double seconds, const TimerOptions& options = {});
    /// A tween bound to the tree, not to a node.
    std::shared_ptr<Tween> create_tween();

    /// Asks the main loop to stop after this frame.
    void quit(int exit_code = 0);
    bool is_quitting() const { return _quit; }
    int get_exit_code() const { return _exit_code; }

    /// Runs one frame of `delta` real seconds (the main loop and the headless stepper call it).
    void step(double delta);
    /// Runs `count` frames of `delta` seconds each.
    void step_frames(int count, double delta = 1.0 / 60.0);

    /// The members of a group, in tree order.
    std::vector<Node*> get_nodes_in_group(std::string_view group);
    /// The first member of a group in tree order, or null.
    Node* get_first_node_in_group(std::string_view group);
    /// The number of members of a group.
    int get_node_count_in_group(std::string_view group) const;
    /// Whether a group has members.
    bool has_group(std::string_view group) const { return get_node_count_in_group(group) > 0; }
    /// Calls `fn` on every member of a group in tree order (on a snapshot: members may leave meanwhile).
    void call_group(std::string_view group, const std::function<void(Node*)>& fn);
    /// Queues every member of a group for deletion.
    void queue_free_group(std::string_view group);

    /// The service of type T of this tree, made on first use.
    template <class T>
    T& service() {
        auto it = _service_index.find(std::type_index(typeid(T)));
        if (it != _service_index.end()) return static_cast<T&>(*_services[it->second]);
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        _service_index.emplace(std::type_index(typeid(T)), _services.size());
        _services.push_back(std::move(made));
        return ref;
    }
    /// The service of type T if it exists.
    template <class T>
    T* find_service() const {
        auto it = _service_index.find(std::type_index(typeid(T)));
        return it == _service_index.end() ? nullptr : static_cast<T*>(_services[it->second].get());
    }

    /// Sends an input event: `_input` of nodes (last in tree order first), then the interface, then
    /// `_unhandled_input`; stops once handled. Keys and actions reach every node of the tree; pointer
    /// events go through the root viewport alone, and a sub-viewport container hands those on to its
    /// sub-viewports (`push_viewport_input`).
    void push_input(const InputEvent& event);
    /// Sends a pointer event, in `viewport`'s own pixels, through that viewport alone: `_input` of its
    /// nodes, its controls, `_unhandled_input` of its nodes. True when something handled it.
    bool push_viewport_input(Viewport& viewport, const InputEvent& event);
    /// Marks the event being dispatched as handled.
    void set_input_as_handled() {
        _input_handled = true;
        _input_interrupted = true;
    }
    bool is_input_handled() const { return _input_handled; }
    /// The interface's part of input dispatch for the controls of one viewport; returns true when a
    /// control took the event.
    void set_gui_input_handler(std::function<bool(const InputEvent&, Viewport&)> handler) {
        _gui_input = std::move(handler);
    }

    /// Changes whenever a node of the tree moves among its siblings, so that what is kept in tree order
    /// knows to order itself again.
    std::uint64_t get_moves_serial() const { return _moves_serial; }

    /// Sends a notification to every node in the tree.
    void propagate_notification(int what);

    /// Emitted at the start of every process frame, before node processing.
    Signal<> process_frame;
    /// Emitted at the start of every physics step.
    Signal<> physics_frame;
    /// Emitted after the frame is drawn.
    Signal<> frame_post_draw;
    /// Emitted when a node enters or leaves the tree.
    Signal<Node*> node_added;
    Signal<Node*> node_removed;

private:
    friend class Node;

    // The nodes that want one kind of processing in tree order, beside their process modes and viewports,
    // so that the frame tests pause (and input dispatch its viewport) without reading a node. A node that
    // leaves or stops processing is struck out in place through its slot (no node, mode Disabled);
    // entering, moving and starting to process rebuild it. Once most entries are struck out, the frame
    // closes the gaps before a walk, unless one is under way (a node's handler that steps the tree).
    struct ProcessList {
        std::vector<Node*> nodes;
        std::vector<Node::ProcessMode> modes;
        std::vector<const Viewport*> viewports;
        std::size_t struck = 0;  ///< entries struck out since the list was last built or closed up
        // How many entries do not run unpaused, and paused (struck out, disabled, or waiting for the other
        // state), so that a walk of a list whose entries all run reads no modes.
        std::size_t idle[2] = {0, 0};
        int walks = 0;  ///< walks of the list on the stack
        // The input lists only: each entry's previous entry of the same viewport (-1 for none), the first of
        // the run of that viewport's entries it lies in, and the last entry of each viewport, so that a
        // dispatch to one viewport passes over the others' nodes and steps down a run by index.
        std::vector<std::ptrdiff_t> before;
        std::vector<std::ptrdiff_t> run_start;
        std::vector<std::pair<const Viewport*, std::ptrdiff_t>> last;
        bool dirty = true;
    };
    // One input dispatch under way (a sub-viewport's runs inside the root's). Its passes read the input
    // lists in place; before a list changes under it, it copies the nodes it has yet to visit, by their
    // indices, so that it still visits the nodes listed when the event came, in their order then.
    struct InputWalk {
        const Viewport* only = nullptr;  // the viewport whose nodes take part (null: all)
        bool unhandled = false;          // in the `_unhandled_input` pass (the `_input` pass is over)
        std::size_t at = 0;              // the nodes of the pass left to visit are those below this index
        bool kept = false;               // reading the copies below instead of the lists
        std::vector<Weak<Node>> input;
        std::vector<Weak<Node>> unhandled_nodes;
    };
    struct Group {
        std::vector<Node*> nodes;
        bool sorted = true;
    };

    void physics_step(double step);
    void process_nodes(double delta);
    void advance_timers(bool physics, double scaled, double real);
    void resume_waiters(FrameWaitList& list);
    void rebuild(ProcessList& list, int Node::*slot, bool (*wanted)(const Node&));
    // Rebuilds a dirty list, or closes the gaps of one that is mostly struck out and not being walked.
    void refresh(ProcessList& list, int Node::*slot, bool (*wanted)(const Node&));
    static void link_viewports(ProcessList& list);
    template <class Update>
    static void walk(ProcessList& list, const bool& paused, Update update);
    static void unlist(Node& node, ProcessList& list, int Node::*slot);
    void update_listed_mode(const Node& node);
    void dispatch_input(const InputEvent& event, Viewport* only);
    // True when the event got handled.
    bool input_pass(InputWalk& walk, const InputEvent& event);
    void keep_input_walks();
    void flush_deletions();
    void cancel_waiters(FrameWaitList& list);
    void cancel_waiters(TimerWaitList& list);

    void groups_reordered(Node* subtree);
    void group_add(Node* node, const std::string& group);
    void group_remove(Node* node, const std::string& group);
    Group* sorted_group(std::string_view group);
    void node_entered(Node* node);
    void node_exited(Node* node);

    std::unique_ptr<Window> _root;
    Weak<Node> _current_scene;
    std::vector<Weak<Node>> _singletons;
    std::vector<std::unique_ptr<TreeService>> _services;
    std::unordered_map<std::type_index, std::size_t> _service_index;
    std::unordered_map<std::string, Group> _groups;
    ProcessList _process_list;
    ProcessList _physics_list;
    ProcessList _input_list;
    ProcessList _unhandled_list;
    // The dispatches under way, outermost first; kept so that dispatching allocates nothing, each at its own
    // address so that a nested dispatch leaves the outer's in place.
    std::vector<std::unique_ptr<InputWalk>> _input_walks;
    std::size_t _input_depth = 0;
    std::function<bool(const InputEvent&, Viewport&)> _gui_input;

    bool _paused = false;
    bool _in_physics = false;
    bool _in_frame = false;
    bool _input_handled = false;
    // Set by what may end or change an input walk under way (the event handled, the pause changed, the lists
    // copied, a nested dispatch over), so that a walk tests this alone after each call.
    bool _input_interrupted = false;
    bool _quit = false;
    int _exit_code = 0;
    double _time_scale = 1.0;
    double _physics_accumulator = 0.0;
    int _physics_ticks = 60;
    int _max_physics_steps = 8;
    std::uint64_t _process_frames = 0;
    std::uint64_t _physics_frames = 0;
    std::uint64_t _moves_serial = 0;
    int _timer_walks[2] = {0, 0};  ///< walks of the process and physics timed waits on the stack
};

}  // namespace eng
