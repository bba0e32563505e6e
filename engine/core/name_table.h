#pragma once

#include <algorithm>
#include <cassert>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace eng {

/// The members of classes that callers find by name (named properties, named methods), for the whole run.
/// An entry has a `name`, the `owner` class's type and `applies`, which tells whether an object is of that
/// class. A class names a member once; a class that derives from another does not name again what its
/// base names.
template <class Entry>
class NameTable {
public:
    /// Adds an entry for the rest of the run.
    static void add(const Entry& entry) {
        std::vector<const Entry*>& entries = table()[entry.name];
        assert(std::none_of(entries.begin(), entries.end(),
                            [&](const Entry* e) { return *e->owner == *entry.owner; }) &&
               "a class names a member once");
        entries.push_back(&entry);
    }
    /// The entries called `name`, in the order they were added.
    static const std::vector<const Entry*>& called(std::string_view name) {
        static const std::vector<const Entry*> none;
        auto it = table().find(name);
        return it == table().end() ? none : it->second;
    }
    /// The entry called `name` of `object`'s class, or null.
    static const Entry* of(const Object& object, std::string_view name) {
        for (const Entry* e : called(name))
            if (e->applies(object)) return e;
        return nullptr;
    }

private:
    // A function's static: entries are added during start-up in whatever order the files come.
    static std::map<std::string, std::vector<const Entry*>, std::less<>>& table() {
        static std::map<std::string, std::vector<const Entry*>, std::less<>> by_name;
        return by_name;
    }
};

}  // namespace eng
