#pragma once

#include <string>

namespace eng {

/// One language a speech voice speaks. A voice that speaks several languages appears once per language.
struct TtsVoice {
    std::string id;        ///< What the back-end selects the voice by.
    std::string name;      ///< Its display name.
    std::string language;  ///< Lower-case language tag with '-' ("pt-br", "en").
    int priority = 5;      ///< Lower is preferred among voices of the same language.
};

}  // namespace eng
