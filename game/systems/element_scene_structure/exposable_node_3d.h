#pragma once

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/resource.h"

class ExposerNode3D;

/// A slot of a structure scene: a node below an `ExposerNode3D` whose setting each instance of the
/// structure may choose. Kinds of slot derive from it; the base itself holds nothing.
class ExposableNode3D : public eng::Clones<ExposableNode3D, eng::Node3D> {
public:
    /// The slot's id: its path from `exposer`, names joined by "/". Stored scenes name their values by it,
    /// so moving or renaming a slot changes it.
    std::string get_slot_id(const ExposerNode3D& exposer) const;

    /// The value of the slot's own property, or null.
    virtual std::shared_ptr<eng::Resource> get_slot_property(const std::string& property) const;
    /// Sets the slot's own property.
    virtual void set_slot_property(const std::string& property, std::shared_ptr<eng::Resource> value);

protected:
    /// `value` as a resource of the slot's kind; null, with an error naming the `kind`, when it is another.
    template <class T>
    std::shared_ptr<T> slot_value_as(const std::shared_ptr<eng::Resource>& value, const char* kind) const {
        auto fitting = std::dynamic_pointer_cast<T>(value);
        if (value && !fitting) eng::push_error(eng::str("Slot ", get_name(), " holds ", kind, " only."));
        return fitting;
    }
};
