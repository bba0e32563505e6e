#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/resource.h"

/// The pictures that chat lines can show, by image id: a line "id|text" shows the picture of `id`.
class ZapImagesInfo : public eng::ResourceClones<ZapImagesInfo> {
public:
    /// Where the game's table is registered.
    static constexpr std::string_view RESOURCE_PATH = "res://modules/text_flow/zap/zap_images_info";

    /// Resource paths of the pictures by image id.
    std::map<std::string, std::string, std::less<>> img_paths;

    /// The path of an image id, or "" for an id the table lacks.
    std::string get_img_path(std::string_view key) const;
    /// The game's table.
    static std::shared_ptr<ZapImagesInfo> get_default();
};
