/*
 * Switches the star's graphic and its sparkles together; an empty reference is skipped.
 */
#include "game/elements/neutral/props/star_3d.h"

void Star3D::set_star_on(bool val) {
    if (eng::Node3D* graphic = _graphic.get()) graphic->set_visible(val);
    if (eng::CPUParticles3D* particles = _particles.get()) particles->set_emitting(val);
}
