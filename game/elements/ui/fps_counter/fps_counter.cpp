/*
 * Builds the frame rate counter and refreshes its text. Each frame _process finds the label,
 * passes the engine's rate through template_text and shows the result. The template serves as a
 * printf format, so format_fps has has_one_float_conversion check it before any formatting.
 */
#include "game/elements/ui/fps_counter/fps_counter.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/log.h"
#include "engine/render/display_server.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/label.h"

namespace {

// Whether `format` holds exactly one conversion, of a floating-point number, with at most flags, a width
// and a precision: anything else would read arguments that are not there.
bool has_one_float_conversion(const std::string& format) {
    int conversions = 0;
    // Walks flags, width, precision and letter in printf's order. "%6.2f" passes; "%d", "%*f",
    // "%lf" and a lone "%" at the end are refused.
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (++i < format.size() && format[i] == '%') continue;
        while (i < format.size() && std::strchr("-+ #0", format[i])) ++i;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
        if (i < format.size() && format[i] == '.') {
            ++i;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
        }
        if (i >= format.size() || !std::strchr("fFeEgGaA", format[i])) return false;
        ++conversions;
    }
    return conversions == 1;
}

std::unique_ptr<FpsCounter> build_counter() {
    auto counter = std::make_unique<FpsCounter>();
    counter->set_name("FpsCounter");
    counter->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    // get_label looks the label up by this name.
    auto* label = counter->add_new<eng::Label>("Label", "");
    // The text is a finished number, not a key to translate.
    label->set_auto_translate(false);
    label->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    return counter;
}

}  // namespace

std::optional<std::string> FpsCounter::format_fps(const std::string& format, double fps) {
    if (!has_one_float_conversion(format)) return std::nullopt;
    // With no buffer this call just measures, leaving out the terminator: "FPS: %6.2f" at 60 gives
    // 11, so 12 bytes are needed. The terminator is cut off again after the second call.
    const int length = std::snprintf(nullptr, 0, format.c_str(), fps);
    if (length < 0) return std::nullopt;
    std::string text(std::size_t(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format.c_str(), fps);
    text.resize(std::size_t(length));
    return text;
}

eng::Label* FpsCounter::get_label() const {
    return dynamic_cast<eng::Label*>(get_node_or_null("Label"));
}

void FpsCounter::_process(double /*delta*/) {
    eng::Label* label = get_label();
    if (!label) return;
    std::optional<std::string> text =
        format_fps(template_text, eng::DisplayServer::get().get_frames_per_second());
    // Remembering the template keeps the error from repeating every frame, while a different bad
    // one is reported anew.
    if (!text && _reported_template != template_text) {
        _reported_template = template_text;
        eng::push_error("[FPS COUNTER] The format needs one number conversion: " + template_text);
    }
    label->set_text(text ? *text : template_text);
}

namespace {
const eng::SceneRegistration registration{FpsCounter::SCENE_PATH, build_counter};
}  // namespace
