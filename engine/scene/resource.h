#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace eng {

/// Shared data loaded by path (scenes, level descriptions, curves, meshes). The loader caches one instance
/// per path while anyone holds it.
class Resource : public Object, public std::enable_shared_from_this<Resource> {
public:
    Resource() = default;
    /// A copy has no path: it is a new resource.
    Resource(const Resource& other) : Object(other), std::enable_shared_from_this<Resource>() {}
    ~Resource() override = default;

    /// The path it was loaded from ("" for resources made in code).
    const std::string& get_path() const { return _path; }
    void set_path(std::string path) { _path = std::move(path); }
    /// The last part of the path, used as an identifier ("res://levels/lvl_1" gives "lvl_1").
    std::string get_id_from_path() const;
    /// A copy of this resource (shallow in the resources it refers to) with no path.
    virtual std::shared_ptr<Resource> duplicate() const;

    /// Emitted when a field that users redraw from changes.
    Signal<> changed;

private:
    std::string _path;
};

/// Implements `duplicate` through the copy constructor: `class Foo : public ResourceClones<Foo>`.
template <class Self, class Base = Resource>
class ResourceClones : public Base {
public:
    using Base::Base;
    std::shared_ptr<Resource> duplicate() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace eng
