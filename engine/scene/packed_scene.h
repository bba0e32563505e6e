#pragma once

#include <functional>
#include <memory>

#include "engine/scene/node.h"
#include "engine/scene/resource.h"

namespace eng {

/// A scene: a factory that builds a node tree. Instances get the scene's path, and their nodes the
/// instance root as owner.
class PackedScene : public ResourceClones<PackedScene> {
public:
    using Factory = std::function<std::unique_ptr<Node>()>;

    PackedScene() = default;
    explicit PackedScene(Factory factory) : _factory(std::move(factory)) {}

    /// Builds a new instance (main thread: scene code may touch the tree and singletons).
    std::unique_ptr<Node> instantiate() const;
    /// Builds a new instance with its type; null (and an error) when the root is of another type.
    template <class T>
    std::unique_ptr<T> instantiate_as() const {
        std::unique_ptr<Node> node = instantiate();
        if (!node) return nullptr;
        if (!dynamic_cast<T*>(node.get())) {
            report_wrong_type();
            return nullptr;
        }
        return std::unique_ptr<T>(static_cast<T*>(node.release()));
    }
    /// Whether it can build anything.
    bool can_instantiate() const { return bool(_factory); }

private:
    void report_wrong_type() const;
    Factory _factory;
};

}  // namespace eng
