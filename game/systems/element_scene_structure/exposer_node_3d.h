#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node_3d.h"
#include "engine/scene/resource.h"

class ExposableNode3D;

/// The root of a structure scene. It answers for the settings of every slot below it under the names
/// "<slot id>*<property>" ("Body/Slot*scene"), which instancing scenes store.
class ExposerNode3D : public eng::Clones<ExposerNode3D, eng::Node3D> {
public:
    /// Every slot among the descendants, in tree order, instanced sub-scenes included.
    std::vector<ExposableNode3D*> get_slots() const;
    /// Sets a slot's property by its stored name. False when the name is not one of a slot's (no "*"
    /// between two non-empty pieces); true otherwise, also when no slot has that id any more.
    bool set_slot_value(const std::string& name, std::shared_ptr<eng::Resource> value);
    /// A slot's property by its stored name, or null.
    std::shared_ptr<eng::Resource> get_slot_value(const std::string& name) const;
};
