#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// One tag of a rich text: "[name]", "[name=value]", "[name key=value ...]" or "[/name]".
struct BbcodeTag {
    std::string_view name;      ///< Lower-case letters, digits and underscores.
    std::string_view argument;  ///< What follows "name=" or "name ", empty otherwise.
    bool closing = false;       ///< "[/name]".
    std::string_view text;      ///< The whole tag, brackets included.
};

/// The text with every tag replaced by what `replace` returns for it; brackets that do not form a tag
/// stay as they are.
std::string rewrite_bbcode(std::string_view text,
                           const std::function<std::string(const BbcodeTag&)>& replace);
/// The text without the tags named in `names`, opening and closing; what they enclose stays.
std::string remove_bbcode_tags(std::string_view text, const std::vector<std::string>& names);

}  // namespace eng
