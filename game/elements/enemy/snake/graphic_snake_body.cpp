/*
 * Sets the override material on surface 0 of each listed mesh, passing over freed ones.
 */
#include "game/elements/enemy/snake/graphic_snake_body.h"

void Graphic_SnakeBody::set_broken(bool broken) {
    for (const eng::Weak<eng::MeshInstance3D>& weak : meshes)
        if (eng::MeshInstance3D* mesh = weak.get())
            mesh->set_surface_override_material(0, broken ? broken_material : fine_material);
}
