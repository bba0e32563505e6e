/*
 * Keeps one shared list of generators in step with the scene tree: a generator appends itself on
 * entering and takes itself out on leaving. The list holds plain pointers, so the removal on exit
 * keeps it free of generators outside the tree.
 */
#include "game/elements/neutral/wind/force_generator.h"

#include <algorithm>

#include "engine/core/log.h"

std::vector<ForceGenerator*> ForceGenerator::_generators;

eng::Vector3 ForceGenerator::get_force_now(const eng::Node3D&) const {
    return eng::Vector3();
}

void ForceGenerator::_enter_tree() {
    Node3D::_enter_tree();
    if (debug_generator_entry_exit) eng::print_line("adding generator ", get_name());
    _generators.push_back(this);
}

void ForceGenerator::_exit_tree() {
    Node3D::_exit_tree();
    if (debug_generator_entry_exit) eng::print_line("removing generator ", get_name());
    _generators.erase(std::remove(_generators.begin(), _generators.end(), this), _generators.end());
}
