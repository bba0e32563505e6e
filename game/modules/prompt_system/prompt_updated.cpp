// The start-up prompt that greets a player after the game was updated: shown once for each new version,
// never on a first play.
#include <memory>

#include "engine/scene/resource_registration.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/prompt_system/prompt_info.h"

namespace {

std::shared_ptr<eng::Resource> prompt_updated() {
    auto info = std::make_shared<PromptInfo>();
    info->prompt_id = "prompt_updated";
    info->title = "prompt_updated_title";
    info->text = "prompt_updated_text";
    info->when_to_show = PromptInfo::WhenToShow::OnceIfVersionChanged;
    return info;
}

}  // namespace

const eng::ResourceRegistration registration{DevManager::PROMPT_UPDATED, prompt_updated};
