#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/callable.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace eng {

class Variant;
class Dictionary;
/// A list of dynamic values.
using Array = std::vector<Variant>;
/// A function a variant can hold: it takes nothing and answers a dynamic value.
using VariantCallable = Callable<Variant()>;

/// A dynamic value for the few places that need one (the global variable bus, dynamic comparisons in
/// level commands, argument maps of game services, tables whose entries are scenes, nodes or functions).
/// Arrays and dictionaries are shared by reference, as in a scripting language: copying the variant shares
/// the container.
class Variant {
public:
    /// The kinds of value a variant holds.
    enum class Type {
        Nil,
        Bool,
        Int,
        Float,
        String,
        Vector2,
        Vector3,
        Color,
        Object,
        Array,
        Dictionary,
        Callable
    };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool v) : _v(v) {}
    Variant(int v) : _v(static_cast<std::int64_t>(v)) {}
    Variant(unsigned v) : _v(static_cast<std::int64_t>(v)) {}
    Variant(std::int64_t v) : _v(v) {}
    Variant(std::uint64_t v) : _v(static_cast<std::int64_t>(v)) {}
    Variant(double v) : _v(v) {}
    Variant(float v) : _v(static_cast<double>(v)) {}
    Variant(const char* v) : _v(std::string(v)) {}
    Variant(std::string v) : _v(std::move(v)) {}
    Variant(std::string_view v) : _v(std::string(v)) {}
    Variant(Vector2 v) : _v(v) {}
    Variant(Vector3 v) : _v(v) {}
    Variant(Color v) : _v(v) {}
    Variant(Object* v) : _v(Weak<Object>(v)) {}
    Variant(Array v);
    Variant(Dictionary v);
    Variant(VariantCallable v);

    Type get_type() const { return static_cast<Type>(_v.index()); }
    bool is_nil() const { return get_type() == Type::Nil; }
    bool is_number() const { return get_type() == Type::Int || get_type() == Type::Float; }

    /// Truth value: false for nil, false, 0, "", empty containers, dead objects and invalid callables.
    bool as_bool() const;
    /// The integer value (floats truncate, saturating at the 64-bit limits, NaN giving 0; bools are 0/1;
    /// numeric strings parse); 0 otherwise.
    std::int64_t as_int() const;
    /// The float value (ints widen, numeric strings parse); 0 otherwise.
    double as_float() const;
    /// The text of the value, as the engine prints it.
    std::string as_string() const;
    Vector2 as_vector2() const;
    Vector3 as_vector3() const;
    Color as_color() const;
    /// The object, or null (also once it is gone).
    Object* as_object() const;
    /// The array to read (an empty one for other kinds).
    const Array& as_array() const;
    /// The dictionary to read (an empty one for other kinds).
    const Dictionary& as_dictionary() const;
    /// The callable (a null one for other kinds).
    const VariantCallable& as_callable() const;
    /// The array to change, shared with every copy of the variant; null for other kinds.
    Array* edit_array();
    /// The dictionary to change, shared with every copy of the variant; null for other kinds.
    Dictionary* edit_dictionary();

    /// Equality across kinds where the engine allows it (1 == 1.0); containers compare by content.
    friend bool operator==(const Variant& a, const Variant& b);
    /// Ordering of numbers with numbers and strings with strings; nullopt for anything else.
    static std::optional<int> compare(const Variant& a, const Variant& b);
    /// Printable text (same as `as_string`).
    std::string to_string() const { return as_string(); }
    /// Name of a type, for messages.
    static const char* type_name(Type type);

private:
    using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string, Vector2, Vector3,
                                 Color, Weak<Object>, std::shared_ptr<Array>, std::shared_ptr<Dictionary>,
                                 std::shared_ptr<const VariantCallable>>;
    Storage _v;
};

/// A dictionary of dynamic values that keeps the order of insertion.
class Dictionary {
public:
    using Pair = std::pair<Variant, Variant>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Pair> pairs) {
        for (const auto& p : pairs) set(p.first, p.second);
    }
    /// A dictionary of pairs whose keys are known to differ (they are not checked), in their order: built
    /// in one pass where a key-by-key `set` would search the keys so far for each.
    static Dictionary from_distinct_pairs(std::vector<Pair> pairs);

    /// Sets a key (in place when it exists, at the end otherwise).
    void set(const Variant& key, Variant value);
    /// The value of a key, or `fallback`.
    Variant get(const Variant& key, const Variant& fallback = Variant()) const;
    /// The value of a key, inserted as nil when missing.
    Variant& operator[](const Variant& key);
    bool has(const Variant& key) const { return find(key) != nullptr; }
    /// Removes a key; returns whether it was there.
    bool erase(const Variant& key);
    std::size_t size() const { return _pairs.size(); }
    bool empty() const { return _pairs.empty(); }
    void clear() { _pairs.clear(); }
    std::vector<Variant> keys() const;
    std::vector<Variant> values() const;
    auto begin() const { return _pairs.begin(); }
    auto end() const { return _pairs.end(); }

    friend bool operator==(const Dictionary& a, const Dictionary& b);

private:
    const Variant* find(const Variant& key) const;
    std::vector<Pair> _pairs;
};

}  // namespace eng
