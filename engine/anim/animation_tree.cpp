/*
 * Steps a graph of animation nodes and keeps the values that steer it. Conditions live in one map
 * and come into being when set; blend values live in another, whose keys come from the graph, so
 * an unknown path there is an error. A step has the graph process itself against this tree,
 * applies the blend, runs calls and only then emits the start and finish signals queued meanwhile.
 * Animations and the root node come from the player when a path is set, otherwise from the mixer
 * base.
 */
#include "engine/anim/animation_tree.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/core/log.h"

namespace eng {

namespace {
constexpr std::string_view CONDITIONS = "parameters/conditions/";
}  // namespace

// Queued signal names and the record of reported animations are left out, so a copy starts with
// both empty and reports a missing animation anew.
AnimationTree::AnimationTree(const AnimationTree& other)
    : Clones<AnimationTree, AnimationMixer>(other),
      _root(other._root ? other._root->clone() : nullptr),
      _player_path(other._player_path),
      _conditions(other._conditions),
      _floats(other._floats),
      _active(other._active) {}

AnimationTree::~AnimationTree() = default;

// Rebuilds the blend map from the paths the new graph collects: a path the old map had keeps its
// value, a new one starts at 0, the rest are dropped. Conditions stay untouched. `root` must not
// be null.
void AnimationTree::set_root_node_graph(std::unique_ptr<AnimationNode> root) {
    _root = std::move(root);
    std::vector<std::string> paths;
    _root->collect_parameters(paths);
    std::map<std::string, double, std::less<>> floats;
    for (std::string& p : paths) {
        auto kept = _floats.find(p);
        floats.emplace(std::move(p), kept == _floats.end() ? 0.0 : kept->second);
    }
    _floats = std::move(floats);
}

void AnimationTree::set_animation_player(std::string path) {
    _player_path = std::move(path);
    // The path decides which root and animations are found, so what was cached under the old one
    // must go.
    clear_caches();
}

// ------------------------------------------------------------------ parameters

void AnimationTree::set(std::string_view path, const Variant& value) {
    if (path.starts_with(CONDITIONS) && path.size() > CONDITIONS.size()) {
        const std::string_view name = path.substr(CONDITIONS.size());
        auto it = _conditions.find(name);
        if (it == _conditions.end()) it = _conditions.emplace(std::string(name), false).first;
        it->second = value.as_bool();
        return;
    }
    auto it = _floats.find(path);
    if (it == _floats.end()) {
        push_error(str("AnimationTree '", get_name(), "': no parameter '", path, "'."));
        return;
    }
    if (!value.is_number()) {
        push_error(str("AnimationTree '", get_name(), "': '", path, "' takes a number, not ",
                       value.as_string(), "."));
        return;
    }
    it->second = value.as_float();
}

Variant AnimationTree::get(std::string_view path) const {
    if (path.starts_with(CONDITIONS) && path.size() > CONDITIONS.size())
        return get_condition(path.substr(CONDITIONS.size()));
    auto it = _floats.find(path);
    if (it == _floats.end()) {
        push_error(str("AnimationTree '", get_name(), "': no parameter '", path, "'."));
        return {};
    }
    return it->second;
}

bool AnimationTree::get_condition(std::string_view name) const {
    auto it = _conditions.find(name);
    return it != _conditions.end() && it->second;
}

double AnimationTree::get_float_parameter(std::string_view path) const {
    auto it = _floats.find(path);
    return it == _floats.end() ? 0.0 : it->second;
}

// ------------------------------------------------------------------ animations

AnimationPlayer* AnimationTree::find_player() const {
    if (_player_path.empty()) return nullptr;
    return dynamic_cast<AnimationPlayer*>(get_node_or_null(_player_path));
}

// A name stays marked as reported even if the player path changes later. The returned pointer owns
// nothing: it is valid only while the library keeps the animation.
const Animation* AnimationTree::find_animation(std::string_view name) {
    std::shared_ptr<Animation> animation;
    if (_player_path.empty()) {
        animation = get_animation(name);
    } else if (AnimationPlayer* player = find_player()) {
        animation = player->get_animation(name);
    }
    if (!animation && _missing_reported.emplace(name).second) {
        push_error(str("AnimationTree '", get_name(), "': no animation '", name, "'",
                       _player_path.empty() ? std::string() : str(" in player '", _player_path, "'"), "."));
    }
    return animation.get();
}

Node* AnimationTree::find_root() const {
    if (_player_path.empty()) return AnimationMixer::find_root();
    AnimationPlayer* player = find_player();
    return player ? player->find_root() : nullptr;
}

// ------------------------------------------------------------------ stepping

void AnimationTree::_advance(double delta) {
    if (!_active || !_root) return;
    _root->process(*this, delta, 1.0);
    apply_blend();
    if (!run_calls()) return;
    if (_started.empty() && _finished.empty()) return;
    // Handlers may delete the tree, hence the weak check after each emit. The swapped-out local
    // lists outlive it, and names queued by a handler stay for a later step.
    Weak<AnimationTree> self(this);
    std::vector<std::string> started;
    std::vector<std::string> finished;
    started.swap(_started);
    finished.swap(_finished);
    for (const std::string& name : started) {
        animation_started.emit(name);
        if (!self.get()) return;
    }
    for (const std::string& name : finished) {
        animation_finished.emit(name);
        if (!self.get()) return;
    }
}

}  // namespace eng
