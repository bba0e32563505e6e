#pragma once

#include "game/systems/general_ai/game_element.h"

/// A barrier that slides into its place before it starts or stops blocking the street. Children: a mesh
/// "Mesh" and a static body "StaticBody3D".
class Element_StreetBarrier : public eng::Clones<Element_StreetBarrier, GameElement> {
public:
    /// Slides the mesh to the body's place in 0.5 s, then the body blocks (`active`) or blocks nothing.
    void set_active(bool active);
    /// Whether the body blocks now.
    bool is_blocking() const;

private:
    void set_blocking(bool blocking);
};
