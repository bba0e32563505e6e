#include "engine/io/json.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/log.h"

namespace eng {

namespace {

using Json = nlohmann::json;

// Deeper nesting than this is refused: the conversions recurse, and a hostile text or a dictionary that
// holds itself would otherwise run the stack out.
constexpr int kMaxDepth = 256;

Variant from_json(const Json& value, int depth, bool& ok) {
    if (depth > kMaxDepth) {
        ok = false;
        return Variant();
    }
    switch (value.type()) {
        case Json::value_t::boolean:
            return Variant(value.get<bool>());
        case Json::value_t::number_integer:
            return Variant(value.get<std::int64_t>());
        case Json::value_t::number_unsigned: {
            // Beyond the signed range a whole number can only be kept as a float.
            const std::uint64_t n = value.get<std::uint64_t>();
            if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return Variant(static_cast<double>(n));
            return Variant(static_cast<std::int64_t>(n));
        }
        case Json::value_t::number_float:
            return Variant(value.get<double>());
        case Json::value_t::string:
            return Variant(value.get<std::string>());
        case Json::value_t::array: {
            Array array;
            array.reserve(value.size());
            for (const Json& item : value) array.push_back(from_json(item, depth + 1, ok));
            return Variant(std::move(array));
        }
        case Json::value_t::object: {
            // The parsed object's keys are distinct already (a repeated key keeps its last value).
            std::vector<Dictionary::Pair> pairs;
            pairs.reserve(value.size());
            for (const auto& [key, item] : value.items())
                pairs.emplace_back(Variant(key), from_json(item, depth + 1, ok));
            return Variant(Dictionary::from_distinct_pairs(std::move(pairs)));
        }
        default:
            return Variant();
    }
}

// nlohmann's objects are ordered maps, which is what sorts the keys.
Json to_json(const Variant& value, int depth, bool& ok) {
    if (depth > kMaxDepth) {
        ok = false;
        return Json();
    }
    switch (value.get_type()) {
        case Variant::Type::Nil:
            return Json();
        case Variant::Type::Bool:
            return Json(value.as_bool());
        case Variant::Type::Int:
            return Json(value.as_int());
        case Variant::Type::Float:
            return Json(value.as_float());
        case Variant::Type::String:
            return Json(value.as_string());
        case Variant::Type::Array: {
            Json array = Json::array();
            for (const Variant& item : value.as_array()) array.push_back(to_json(item, depth + 1, ok));
            return array;
        }
        case Variant::Type::Dictionary: {
            Json object = Json::object();
            for (const auto& [key, item] : value.as_dictionary())
                object[key.as_string()] = to_json(item, depth + 1, ok);
            return object;
        }
        default:
            return Json(value.as_string());
    }
}

}  // namespace

std::optional<Variant> JSON::parse(std::string_view text) {
    // The parser takes a NUL byte for the end of the text and would accept what came before it.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    const Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    bool ok = true;
    Variant value = from_json(parsed, 0, ok);
    if (!ok) return std::nullopt;
    return value;
}

Variant JSON::parse_string(std::string_view text) {
    return parse(text).value_or(Variant());
}

std::string JSON::stringify(const Variant& value) {
    bool ok = true;
    const Json json = to_json(value, 0, ok);
    if (!ok) push_error("[JSON] Nested too deeply (or holds itself): written as null below that depth");
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace eng
