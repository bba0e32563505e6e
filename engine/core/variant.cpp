/*
 * Converts, prints and compares dynamic values, and implements the dictionary that holds them. The
 * kind of a value is the index of its storage alternative, so Type, Storage and the name table
 * must keep the same order. Reads of the wrong kind give a neutral value, while the edit functions
 * give null. The dictionary is a vector of pairs searched from the front with the variants' own
 * equality, so a change to that equality also changes which keys count as the same.
 */
#include "engine/core/variant.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/str.h"

namespace eng {

namespace {

// What reads of another kind see; nothing can write to them.
const Array kNoArray;
const Dictionary kNoDictionary;

// Skips leading spaces, then reads the longest number at the front and ignores the rest: " 12abc"
// gives 12. No digits, a leading plus sign or a value out of range gives nullopt. from_chars does
// not depend on the locale.
std::optional<double> parse_number(const std::string& s) {
    double v = 0;
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    while (begin < end && *begin == ' ') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, v);
    if (ec != std::errc() || ptr == begin) return std::nullopt;
    return v;
}

// Truncates toward zero, saturating at the 64-bit limits: a cast of a value beyond them is undefined.
std::int64_t saturated_int(double v) {
    // NaN fails both comparisons below and would reach the cast, so it is handled first.
    if (std::isnan(v)) return 0;
    constexpr double kTwoTo63 =
        9223372036854775808.0;  // exact as a double; the first value that does not fit
    if (v >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
    // Strictly less, because -2^63 itself fits in 64 bits.
    if (v < -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

}  // namespace

// Moves the list into a new shared container: variants built separately from equal lists stay
// independent, and only copies of this variant share it.
Variant::Variant(Array v) : _v(std::make_shared<Array>(std::move(v))) {}

Variant::Variant(Dictionary v) : _v(std::make_shared<Dictionary>(std::move(v))) {}

Variant::Variant(VariantCallable v) : _v(std::make_shared<const VariantCallable>(std::move(v))) {}

bool Variant::as_bool() const {
    switch (get_type()) {
        case Type::Nil:
            return false;
        case Type::Bool:
            return std::get<bool>(_v);
        case Type::Int:
            return std::get<std::int64_t>(_v) != 0;
        case Type::Float:
            return std::get<double>(_v) != 0.0;
        case Type::String:
            // Only emptiness counts, so "0" and "false" are both true.
            return !std::get<std::string>(_v).empty();
        case Type::Vector2:
            return !(std::get<Vector2>(_v) == Vector2());
        case Type::Vector3:
            return !(std::get<Vector3>(_v) == Vector3());
        case Type::Color:
            // Color(0, 0, 0, 1) is the one that counts as false, not a color with four zeros.
            return !(std::get<Color>(_v) == Color(0, 0, 0, 1));
        case Type::Object:
            return std::get<Weak<Object>>(_v).get() != nullptr;
        case Type::Array:
            return !std::get<std::shared_ptr<Array>>(_v)->empty();
        case Type::Dictionary:
            return !std::get<std::shared_ptr<Dictionary>>(_v)->empty();
        case Type::Callable:
            return as_callable().is_valid();
    }
    return false;
}

std::int64_t Variant::as_int() const {
    switch (get_type()) {
        case Type::Bool:
            return std::get<bool>(_v) ? 1 : 0;
        case Type::Int:
            return std::get<std::int64_t>(_v);
        case Type::Float:
            return saturated_int(std::get<double>(_v));
        case Type::String: {
            // Goes through the float parser, so "12.7" gives 12 and "1e3" gives 1000.
            auto n = parse_number(std::get<std::string>(_v));
            return n ? saturated_int(*n) : 0;
        }
        default:
            return 0;
    }
}

double Variant::as_float() const {
    switch (get_type()) {
        case Type::Bool:
            return std::get<bool>(_v) ? 1.0 : 0.0;
        case Type::Int:
            return static_cast<double>(std::get<std::int64_t>(_v));
        case Type::Float:
            return std::get<double>(_v);
        case Type::String:
            return parse_number(std::get<std::string>(_v)).value_or(0.0);
        default:
            return 0.0;
    }
}

std::string Variant::as_string() const {
    switch (get_type()) {
        case Type::Nil:
            return "<null>";
        case Type::Bool:
            return std::get<bool>(_v) ? "true" : "false";
        case Type::Int:
            return str(std::get<std::int64_t>(_v));
        case Type::Float:
            return num_to_string(std::get<double>(_v));
        case Type::String:
            return std::get<std::string>(_v);
        case Type::Vector2:
            return std::get<Vector2>(_v).to_string();
        case Type::Vector3:
            return std::get<Vector3>(_v).to_string();
        case Type::Color:
            return std::get<Color>(_v).to_string();
        case Type::Object: {
            Object* o = std::get<Weak<Object>>(_v).get();
            // The weak reference turns null once the object is gone, so it is tested before the id
            // is read.
            return o ? str("<Object#", o->get_instance_id(), ">") : "<Freed Object>";
        }
        case Type::Array: {
            std::string out = "[";
            const Array& a = *std::get<std::shared_ptr<Array>>(_v);
            // Elements print through as_string again, so nested containers expand in place and
            // strings appear without quotes.
            for (std::size_t i = 0; i < a.size(); ++i) out += str(i ? ", " : "", a[i].as_string());
            return out + "]";
        }
        case Type::Dictionary: {
            std::string out = "{ ";
            bool first = true;
            for (const auto& [k, v] : *std::get<std::shared_ptr<Dictionary>>(_v)) {
                out += str(first ? "" : ", ", k.as_string(), ": ", v.as_string());
                first = false;
            }
            // The opening text already ends in a space, so an empty dictionary prints "{ }" and
            // one pair prints "{ a: 1 }".
            return out + (first ? "}" : " }");
        }
        case Type::Callable:
            return str("<Callable ", as_callable().get_method(), ">");
    }
    return "";
}

// Vector kinds are not converted into each other: a Vector3 read here gives the default Vector2.
Vector2 Variant::as_vector2() const {
    return get_type() == Type::Vector2 ? std::get<Vector2>(_v) : Vector2();
}

Vector3 Variant::as_vector3() const {
    return get_type() == Type::Vector3 ? std::get<Vector3>(_v) : Vector3();
}

Color Variant::as_color() const {
    return get_type() == Type::Color ? std::get<Color>(_v) : Color();
}

Object* Variant::as_object() const {
    return get_type() == Type::Object ? std::get<Weak<Object>>(_v).get() : nullptr;
}

// Both branches are lvalues, so the reference names the shared container itself and no copy is
// made. It is valid only while some variant still holds that container.
const Array& Variant::as_array() const {
    return get_type() == Type::Array ? *std::get<std::shared_ptr<Array>>(_v) : kNoArray;
}

const Dictionary& Variant::as_dictionary() const {
    return get_type() == Type::Dictionary ? *std::get<std::shared_ptr<Dictionary>>(_v) : kNoDictionary;
}

const VariantCallable& Variant::as_callable() const {
    static const VariantCallable kNoCallable;
    // Built on the first call and kept for the rest of the program, so the returned reference does
    // not dangle for other kinds.
    return get_type() == Type::Callable ? *std::get<std::shared_ptr<const VariantCallable>>(_v) : kNoCallable;
}

// Does not detach a private copy: a change made through the pointer shows in each variant sharing
// the array.
Array* Variant::edit_array() {
    return get_type() == Type::Array ? std::get<std::shared_ptr<Array>>(_v).get() : nullptr;
}

Dictionary* Variant::edit_dictionary() {
    return get_type() == Type::Dictionary ? std::get<std::shared_ptr<Dictionary>>(_v).get() : nullptr;
}

bool operator==(const Variant& a, const Variant& b) {
    using T = Variant::Type;
    if (a.is_number() && b.is_number()) {
        // Two integers are compared as integers, since large neighbors such as 2^53 and 2^53 + 1
        // become equal as doubles.
        if (a.get_type() == T::Int && b.get_type() == T::Int) return a.as_int() == b.as_int();
        return a.as_float() == b.as_float();
    }
    // A bool is not a number here, so true and 1 differ although as_int gives 1 for both.
    if (a.get_type() != b.get_type()) return false;
    switch (a.get_type()) {
        case T::Nil:
            return true;
        case T::Object:
            // Compares the live pointers, so two variants whose objects are gone are equal to each
            // other, but not to nil, which is another kind.
            return a.as_object() == b.as_object();
        case T::Array:
            // Comparing the stored shared pointers would test identity; going through the arrays
            // compares element by element with this same operator.
            return a.as_array() == b.as_array();
        case T::Dictionary:
            return a.as_dictionary() == b.as_dictionary();
        case T::Callable:
            return a.as_callable() == b.as_callable();
        default:
            return a._v == b._v;
    }
}

std::optional<int> Variant::compare(const Variant& a, const Variant& b) {
    if (a.is_number() && b.is_number()) {
        if (a.get_type() == Type::Int && b.get_type() == Type::Int) {
            auto x = a.as_int(), y = b.as_int();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        double x = a.as_float(), y = b.as_float();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.get_type() == Type::String && b.get_type() == Type::String) {
        // Compares character by character, not by numeric value, so "10" comes before "9"; the
        // result is reduced to -1, 0 or 1.
        int c = a.as_string().compare(b.as_string());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // Two bools are ordered too, false before true: compare(false, true) gives 0 - 1 = -1.
    if (a.get_type() == Type::Bool && b.get_type() == Type::Bool) return int(a.as_bool()) - int(b.as_bool());
    return std::nullopt;
}

const char* Variant::type_name(Type type) {
    static constexpr const char* kNames[] = {"Nil",     "bool",  "int",    "float", "String",     "Vector2",
                                             "Vector3", "Color", "Object", "Array", "Dictionary", "Callable"};
    return kNames[static_cast<int>(type)];
}

// Lookups stop at the first match, so a repeated key would leave a later pair that counts in the
// size and in iteration but cannot be reached by key.
Dictionary Dictionary::from_distinct_pairs(std::vector<Pair> pairs) {
    Dictionary d;
    d._pairs = std::move(pairs);
    return d;
}

void Dictionary::set(const Variant& key, Variant value) {
    for (auto& p : _pairs)
        if (p.first == key) {
            // Only the value is replaced. The pair keeps its place and its first key, so setting
            // 1.0 over an existing 1 leaves the key an integer.
            p.second = std::move(value);
            return;
        }
    _pairs.emplace_back(key, std::move(value));
}

// Returns a copy, though a copied array or dictionary still shares its content. A key stored with
// nil gives nil, not the fallback.
Variant Dictionary::get(const Variant& key, const Variant& fallback) const {
    const Variant* v = find(key);
    return v ? *v : fallback;
}

// The reference points into the vector, so it must not be kept across an insertion or an erase.
Variant& Dictionary::operator[](const Variant& key) {
    for (auto& p : _pairs)
        if (p.first == key) return p.second;
    _pairs.emplace_back(key, Variant());
    return _pairs.back().second;
}

bool Dictionary::erase(const Variant& key) {
    auto it = std::find_if(_pairs.begin(), _pairs.end(), [&](const Pair& p) { return p.first == key; });
    if (it == _pairs.end()) return false;
    // Later pairs move down by one, which keeps the insertion order.
    _pairs.erase(it);
    return true;
}

// Follows the insertion order, so keys()[i] belongs to values()[i] as long as the dictionary is
// unchanged between the calls.
std::vector<Variant> Dictionary::keys() const {
    std::vector<Variant> out;
    for (const auto& p : _pairs) out.push_back(p.first);
    return out;
}

std::vector<Variant> Dictionary::values() const {
    std::vector<Variant> out;
    for (const auto& p : _pairs) out.push_back(p.second);
    return out;
}

const Variant* Dictionary::find(const Variant& key) const {
    for (const auto& p : _pairs)
        if (p.first == key) return &p.second;
    return nullptr;
}

// Insertion order does not matter. With equal sizes and distinct keys, finding each pair of one
// side in the other is enough.
bool operator==(const Dictionary& a, const Dictionary& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [k, v] : a)
        if (!b.has(k) || !(b.get(k) == v)) return false;
    return true;
}

}  // namespace eng
