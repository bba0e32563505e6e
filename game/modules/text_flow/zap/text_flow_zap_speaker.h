#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/resource.h"

/// A contact of the phone chat: a character who writes in it, and the bosses a level lists.
class TextFlowZapSpeaker : public eng::ResourceClones<TextFlowZapSpeaker> {
public:
    /// The contact's identifier, from which its texts' keys are made.
    std::string id;
    /// Tint of the contact's name.
    eng::Color color;
    /// The portrait.
    std::shared_ptr<eng::Texture2D> icon_1;
    /// The second picture of the contact card.
    std::shared_ptr<eng::Texture2D> icon_2;

    /// The translation key of the name: "zap_char_" + id + "_name".
    std::string get_name() const { return "zap_char_" + id + "_name"; }
    /// The translation key of the description: "zap_char_" + id + "_text".
    std::string get_description() const { return "zap_char_" + id + "_text"; }
};
