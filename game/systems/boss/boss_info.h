#pragma once

#include <memory>
#include <string>

#include "engine/render/texture_2d.h"
#include "engine/scene/resource.h"

/// What the heads-up display shows of a boss while its life bar is up.
class BossInfo : public eng::ResourceClones<BossInfo> {
public:
    /// Translation key of the boss's name.
    std::string boss_id;
    /// Translation key of the line that presents the boss.
    std::string boss_presentation_text;
    /// The boss's picture beside the bar.
    std::shared_ptr<eng::Texture2D> boss_icon;
};
