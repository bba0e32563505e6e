#include "game/systems/tokenizer/tokenizer.h"

#include <algorithm>

#include "engine/coro/await_signal.h"

std::map<std::string, std::shared_ptr<Tokenizer::TokenState>> Tokenizer::tokens;
std::set<std::pair<eng::ObjectId, std::string>> Tokenizer::_exit_hooks;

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
    release_on_exit(token, taker.get());
}

void Tokenizer::free_token(const std::string& token, eng::Node* who) {
    auto it = tokens.find(token);
    if (it == tokens.end() || !who) return;
    std::shared_ptr<TokenState> state = it->second;
    auto held = std::find_if(state->nodes.begin(), state->nodes.end(),
                             [who](const auto& n) { return n.get() == who; });
    if (held == state->nodes.end()) return;
    state->nodes.erase(held);
    // Waiters resume inside the emission and may take the token again before it is forgotten.
    state->free_token.emit();
    std::erase_if(state->nodes, [](const auto& n) { return n.get() == nullptr; });
    it = tokens.find(token);
    if (state->nodes.empty() && it != tokens.end() && it->second == state) tokens.erase(it);
}

void Tokenizer::free_all_tokens() {
    tokens.clear();
}

void Tokenizer::release_on_exit(const std::string& token, eng::Node* who) {
    if (!_exit_hooks.emplace(who->get_instance_id(), token).second) return;
    eng::Weak<eng::Node> holder(who);
    who->tree_exiting.connect(who, [token, holder] { free_token(token, holder.get()); });
}
