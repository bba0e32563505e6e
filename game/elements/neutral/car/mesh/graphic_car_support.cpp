/*
 * Turns the lowest bits of one seeded number into the visibility of the roof nodes: bits 101 in
 * binary show teto_solar and rack and hide antena.
 */
#include "game/elements/neutral/car/mesh/graphic_car_support.h"

#include <iterator>

#include "engine/core/random.h"

void Graphic_Car_Support::randomize_supports(std::uint64_t seed) {
    const std::uint32_t bits = eng::rand_from_seed(seed).value;
    for (int i = 0; i < int(std::size(SUPPORTS)); ++i) set_support(((bits >> i) & 1u) != 0, i);
}

void Graphic_Car_Support::set_support(bool on, int which) {
    if (which < 0 || which >= int(std::size(SUPPORTS))) return;
    if (auto* item = dynamic_cast<eng::Node3D*>(get_node_or_null(SUPPORTS[which]))) item->set_visible(on);
}
