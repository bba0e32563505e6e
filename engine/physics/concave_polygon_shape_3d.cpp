/*
 * Builds one Bullet triangle tree on first use and lends it to the shapes made from these faces,
 * whatever their scale. New faces drop the tree here, while shapes already handed out keep the old
 * one alive.
 */
#include "engine/physics/concave_polygon_shape_3d.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletCollisionCommon.h>

namespace eng {

// The shape refers to the mesh, so the mesh is declared first and destroyed last.
struct ConcavePolygonShape3D::Tree {
    btTriangleMesh mesh;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

ConcavePolygonShape3D::ConcavePolygonShape3D(std::vector<Vector3> faces) : _faces(std::move(faces)) {}

void ConcavePolygonShape3D::set_faces(std::vector<Vector3> faces) {
    _faces = std::move(faces);
    *_tree = nullptr;
    changed.emit();
}

std::shared_ptr<btCollisionShape> ConcavePolygonShape3D::make_bullet_shape(Vector3 scale) const {
    if (_faces.size() < 3) return nullptr;
    if (!*_tree) {
        auto built = std::make_shared<Tree>();
        auto v = [](Vector3 p) { return btVector3(p.x, p.y, p.z); };
        // Seven points give triangles at 0 and 3; at 6 the test 8 < 7 fails and the last point is
        // dropped.
        for (std::size_t i = 0; i + 2 < _faces.size(); i += 3)
            built->mesh.addTriangle(v(_faces[i]), v(_faces[i + 1]), v(_faces[i + 2]));
        built->shape = std::make_unique<btBvhTriangleMeshShape>(&built->mesh, true);
        *_tree = std::move(built);
    }
    std::shared_ptr<Tree> tree = *_tree;
    // This pointer aims at the shape but counts the whole tree, so the mesh stays alive too.
    if (scale == Vector3::ONE) return std::shared_ptr<btCollisionShape>(tree, tree->shape.get());
    auto* scaled = new btScaledBvhTriangleMeshShape(tree->shape.get(), btVector3(scale.x, scale.y, scale.z));
    // The scaled view refers to the shared tree, which must outlive it.
    return std::shared_ptr<btCollisionShape>(scaled, [tree](btCollisionShape* s) { delete s; });
}

}  // namespace eng
