#pragma once

#include "engine/ui/option_button.h"

/// A language drop-down that scenes may place: its list holds the loaded languages (not the extra
/// tables), each under the translation server's standard name of its locale, and a pick sets the
/// translation server's locale. The first drop-down of a run to become ready switches the game to
/// "pt_BR". Nothing of it is stored, announced through the text manager or shown in the language row.
class LanguageOptionButton : public eng::Clones<LanguageOptionButton, eng::OptionButton> {
public:
    /// The locale the first drop-down of a run sets.
    static constexpr const char* FIRST_USE_LOCALE = "pt_BR";

protected:
    // See Node::_ready
    void _ready() override;

private:
    void fill();
};
