#pragma once

#include <memory>

#include "engine/render/environment.h"
#include "engine/scene/node.h"

namespace eng {

class RenderScenario;

/// Sets the environment of the world it is in (the first one to enter wins while several are inside).
class WorldEnvironment : public Clones<WorldEnvironment, Node> {
public:
    WorldEnvironment() = default;
    WorldEnvironment(const WorldEnvironment& other) : Clones(other), _environment(other._environment) {}

    /// The `environment` setting.
    const std::shared_ptr<Environment>& get_environment() const { return _environment; }
    /// Sets `environment`.
    void set_environment(std::shared_ptr<Environment> environment) { _environment = std::move(environment); }

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    std::shared_ptr<Environment> _environment;
    RenderScenario* _scenario = nullptr;
};

}  // namespace eng
