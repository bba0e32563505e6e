#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/scene/node.h"

/// Named counting tokens shared by the whole run, so that only a few nodes do a certain thing at once:
/// a node waits for room, holds the token while it acts and releases it; leaving the tree releases it too.
class Tokenizer {
public:
    /// The token of the laser-firing enemies.
    static constexpr const char* LASER_TOKEN = "Laser";

    /// One token: its holders and the signal of every release.
    class TokenState {
    public:
        /// The nodes holding the token, in the order they took it.
        std::vector<eng::Weak<eng::Node>> nodes;
        /// Emitted on every release.
        eng::Signal<> free_token;

        /// Whether more than `amount` of the holders still exist.
        bool has_valid_nodes(int amount) const;
    };

    /// Returns once `who` holds the token, which it takes when at most `no_more_than` live nodes hold it;
    /// returns without taking it if `who` is freed while it waits.
    static eng::Coro<> await_next_token_and_pick(std::string token, eng::Node* who, int no_more_than = 0);
    /// Releases one of `who`'s holds on the token; nothing when it holds none.
    static void free_token(const std::string& token, eng::Node* who);
    /// Forgets every token; every waiter wakes and takes its token anew.
    static void free_all_tokens();
    /// Number of holders (node and token) whose leaving or freeing is watched to give their holds back.
    static std::size_t get_watched_holder_count() { return _watches.size(); }

    /// The tokens by name; a token exists from its first take until its last holder releases it.
    static std::map<std::string, std::shared_ptr<TokenState>> tokens;

private:
    class HoldGuard;

    static void watch(const std::string& token, eng::Node* who);
    static void unwatch(const std::string& token, const eng::Node* who);
    static eng::Coro<> watch_holder(eng::Node* who, std::string token);
    static void give_back(const std::string& token, const eng::Node* who);
    static void forget_if_unheld(const std::string& token, const std::shared_ptr<TokenState>& state);

    // One watch per node (by id) and token it holds, ended when it gives its last hold back.
    static std::map<std::pair<eng::ObjectId, std::string>, eng::CoroRef> _watches;
};
