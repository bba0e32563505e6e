#include "engine/access/bbcode.h"

#include <algorithm>

namespace eng {

namespace {

bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The tag that `inside` (the text between the brackets) spells, if it is one.
bool read_tag(std::string_view inside, BbcodeTag& tag) {
    tag.closing = !inside.empty() && inside.front() == '/';
    if (tag.closing) inside.remove_prefix(1);
    std::size_t end = 0;
    while (end < inside.size() && is_name_char(inside[end])) ++end;
    if (end == 0) return false;
    tag.name = inside.substr(0, end);
    tag.argument = {};
    if (end == inside.size()) return true;
    if (tag.closing || (inside[end] != '=' && inside[end] != ' ')) return false;
    tag.argument = inside.substr(end + 1);
    return true;
}

}  // namespace

std::string rewrite_bbcode(std::string_view text,
                           const std::function<std::string(const BbcodeTag&)>& replace) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    // The first ']' after the current '[': every '[' before it shares it, so a text of many '[' is read
    // once, not once per bracket.
    std::size_t close = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('[', i);
        if (open == std::string_view::npos) break;
        if (close <= open) close = text.find(']', open + 1);
        if (close == std::string_view::npos) break;
        const std::size_t next_open = text.find('[', open + 1);
        BbcodeTag tag;
        if (next_open < close || !read_tag(text.substr(open + 1, close - open - 1), tag)) {
            // Not a tag: keep this bracket and look again from the next one.
            const std::size_t resume = std::min(next_open, close + 1);
            out.append(text.substr(i, resume - i));
            i = resume;
            continue;
        }
        tag.text = text.substr(open, close - open + 1);
        out.append(text.substr(i, open - i));
        out += replace(tag);
        i = close + 1;
    }
    if (i < text.size()) out.append(text.substr(i));
    return out;
}

std::string remove_bbcode_tags(std::string_view text, const std::vector<std::string>& names) {
    return rewrite_bbcode(text, [&](const BbcodeTag& tag) {
        const bool listed = std::find(names.begin(), names.end(), tag.name) != names.end();
        return listed ? std::string() : std::string(tag.text);
    });
}

}  // namespace eng
