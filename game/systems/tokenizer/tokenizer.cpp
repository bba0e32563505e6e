#include "game/systems/tokenizer/tokenizer.h"

#include <algorithm>
#include <utility>

#include "engine/core/message_queue.h"
#include "engine/coro/await_signal.h"
#include "engine/scene/scene_tree.h"

std::map<std::string, std::shared_ptr<Tokenizer::TokenState>> Tokenizer::tokens;
std::map<std::pair<eng::ObjectId, std::string>, eng::CoroRef> Tokenizer::_watches;

// Lives in a holder's watch: when the watch is torn down because its holder was freed outside the tree,
// the holds it left behind are given back with the frame's deferred calls, since the teardown runs in the
// middle of the engine's sweep of coroutines.
class Tokenizer::HoldGuard {
public:
    HoldGuard(std::string token, eng::ObjectId holder) : _token(std::move(token)), _holder(holder) {}
    HoldGuard(const HoldGuard&) = delete;
    HoldGuard& operator=(const HoldGuard&) = delete;
    ~HoldGuard() {
        if (_watches.erase({_holder, _token}) == 0 || !eng::SceneTree::get_main()) return;
        eng::call_deferred([token = _token] { give_back(token, nullptr); });
    }

private:
    std::string _token;
    eng::ObjectId _holder;
};

bool Tokenizer::TokenState::has_valid_nodes(int amount) const {
    const auto live =
        std::count_if(nodes.begin(), nodes.end(), [](const auto& n) { return n.get() != nullptr; });
    return live > amount;
}

eng::Coro<> Tokenizer::await_next_token_and_pick(std::string token, eng::Node* who, int no_more_than) {
    eng::Weak<eng::Node> taker(who);
    if (!who) co_return;
    while (true) {
        auto it = tokens.find(token);
        if (it == tokens.end() || !it->second->has_valid_nodes(no_more_than)) break;
        // Held here so that the signal outlives the wait even if the token is forgotten meanwhile.
        std::shared_ptr<TokenState> state = it->second;
        co_await state->free_token;
        if (!taker.get()) co_return;
    }
    std::shared_ptr<TokenState>& state = tokens[token];
    if (!state) state = std::make_shared<TokenState>();
    state->nodes.emplace_back(taker.get());
    watch(token, taker.get());
}

void Tokenizer::free_token(const std::string& token, eng::Node* who) {
    auto it = tokens.find(token);
    if (it == tokens.end() || !who) return;
    std::shared_ptr<TokenState> state = it->second;
    auto held = std::find_if(state->nodes.begin(), state->nodes.end(),
                             [who](const auto& n) { return n.get() == who; });
    if (held == state->nodes.end()) return;
    state->nodes.erase(held);
    if (std::none_of(state->nodes.begin(), state->nodes.end(),
                     [who](const auto& n) { return n.get() == who; }))
        unwatch(token, who);
    // Waiters resume inside the emission and may take the token again before it is forgotten.
    state->free_token.emit();
    std::erase_if(state->nodes, [](const auto& n) { return n.get() == nullptr; });
    forget_if_unheld(token, state);
}

void Tokenizer::free_all_tokens() {
    auto forgotten = std::exchange(tokens, {});
    auto watches = std::exchange(_watches, {});
    for (auto& [holder, watch] : watches) watch.cancel();
    // Every waiter finds its token gone and the first of each takes it anew, so none waits on a token
    // that nobody will release.
    for (auto& [name, state] : forgotten) state->free_token.emit();
}

// ---------------------------------------------------------------- holders

void Tokenizer::watch(const std::string& token, eng::Node* who) {
    const auto key = std::make_pair(who->get_instance_id(), token);
    if (_watches.contains(key)) return;
    eng::CoroRef watching = eng::start(watch_holder(who, token), who);
    _watches.emplace(key, std::move(watching));
}

void Tokenizer::unwatch(const std::string& token, const eng::Node* who) {
    auto it = _watches.find({who->get_instance_id(), token});
    if (it == _watches.end()) return;
    eng::CoroRef watch = it->second;
    _watches.erase(it);
    watch.cancel();
}

// Leaving the tree gives back every hold the node has on the token, also one it took twice.
eng::Coro<> Tokenizer::watch_holder(eng::Node* who, std::string token) {
    HoldGuard guard(token, who->get_instance_id());
    co_await who->tree_exiting;
    _watches.erase({who->get_instance_id(), token});
    give_back(token, who);
}

// Gives back every hold of `who` and of holders that no longer exist.
void Tokenizer::give_back(const std::string& token, const eng::Node* who) {
    auto it = tokens.find(token);
    if (it == tokens.end()) return;
    std::shared_ptr<TokenState> state = it->second;
    const std::size_t held = state->nodes.size();
    std::erase_if(state->nodes, [who](const auto& n) {
        const eng::Node* holder = n.get();
        return !holder || holder == who;
    });
    if (state->nodes.size() == held) return;
    state->free_token.emit();
    forget_if_unheld(token, state);
}

void Tokenizer::forget_if_unheld(const std::string& token, const std::shared_ptr<TokenState>& state) {
    auto it = tokens.find(token);
    if (state->nodes.empty() && it != tokens.end() && it->second == state) tokens.erase(it);
}
