#pragma once

#include <string>
#include <vector>

#include "engine/audio/recording_sound_backend.h"
#include "engine/audio/sound_engine.h"
#include "engine/scene/scene_tree.h"

// The events posted in a tree since the last `clear`, as "EVENT on OBJECT", with the bank they come from
// loaded.
class SoundPosts {
public:
    SoundPosts(eng::SceneTree& tree, const char* bank)
        : _record(dynamic_cast<eng::RecordingSoundBackend&>(eng::SoundEngine::of(tree).get_backend())) {
        eng::SoundEngine::of(tree).load_bank(bank);
        _record.clear();
    }

    std::vector<std::string> posts() const {
        std::vector<std::string> out;
        for (const std::string& call : _record.calls()) {
            if (!call.starts_with("post ")) continue;
            out.push_back(call.substr(5, call.rfind(" as ") - 5));
        }
        return out;
    }
    void clear() { _record.clear(); }

private:
    eng::RecordingSoundBackend& _record;
};
