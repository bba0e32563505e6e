// The kv7 executable: parses the command line, builds the start-up scene and runs the frame loop,
// headless (fixed steps, no window, GPU or sound device) or in a desktop window.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/access/accessibility.h"
#include "engine/access/espeak_tts_backend.h"
#include "engine/audio/sdl_sound_backend.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/time.h"
#include "engine/io/dir_access.h"
#include "engine/io/project_settings.h"
#include "engine/render/desktop_loop.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/vibration.h"
#include "engine/text/translation_server.h"
#include "game/startup/startup_scene.h"

namespace {

constexpr const char* kUsage =
    "Usage: kv7 [options]\n"
    "  --headless        run without window, GPU or sound device\n"
    "  --frames N        stop after N frames (headless runs stop after 600 by default)\n"
    "  --user-dir DIR    folder for settings and saves\n"
    "  --level PATH      start in the level description at PATH\n"
    "  --scene PATH      start in the scene at PATH instead of the start-up scene\n"
    "  --dev-tools on|off  turn the developer tools on or off (kept for later runs)\n"
    "  --help            print this text\n";

struct Options {
    bool headless = false;
    bool help = false;
    std::optional<long> frames;
    std::string user_dir;
    std::string level;
    std::string scene;
    std::optional<bool> dev_tools;
};

std::optional<long> parse_count(std::string_view text) {
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Returns the options, or an error line for the first bad argument.
std::optional<Options> parse(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--frames") {
            auto v = value();
            if (!v) return std::nullopt;
            o.frames = parse_count(*v);
            if (!o.frames) {
                error = "--frames needs a whole number of frames, not '" + std::string(*v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--dev-tools") {
            auto v = value();
            if (!v) return std::nullopt;
            if (*v != "on" && *v != "off") {
                error = "--dev-tools needs on or off, not '" + std::string(*v) + "'";
                return std::nullopt;
            }
            o.dev_tools = *v == "on";
        } else if (arg == "--user-dir" || arg == "--level" || arg == "--scene") {
            auto v = value();
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = std::string(arg) + " needs a non-empty value";
                return std::nullopt;
            }
            (arg == "--user-dir" ? o.user_dir : arg == "--level" ? o.level : o.scene) = std::string(*v);
        } else {
            error = "unknown option '" + std::string(arg) + "' (try --help)";
            return std::nullopt;
        }
    }
    return o;
}

// Where a headless run's clock starts, in microseconds.
constexpr std::uint64_t START_USEC = 1'000'000;

// The window build sounds, speaks and vibrates through the desktop's devices; headless runs keep the
// recording and silent back-ends.
void use_desktop_devices(eng::SceneTree& tree) {
    eng::SoundEngine::of(tree).set_backend(std::make_unique<eng::SdlSoundBackend>());
    eng::Accessibility::of(tree).set_tts_backend(std::make_unique<eng::EspeakTtsBackend>());
    eng::Vibration::open_haptic_device();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::optional<Options> options = parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "kv7: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }

    if (!options->user_dir.empty()) {
        // Kept absolute so that the folder stays the same whatever the working folder becomes.
        std::error_code ec;
        const std::filesystem::path dir = std::filesystem::absolute(options->user_dir, ec);
        eng::ProjectSettings::set_user_data_dir(ec ? options->user_dir : dir.lexically_normal().string());
    }
    if (eng::DirAccess::make_dir_recursive("user://") != eng::Error::Ok) {
        std::fprintf(stderr, "kv7: cannot make the user data folder %s\n",
                     eng::ProjectSettings::get_user_data_dir().c_str());
        return 2;
    }

    eng::TranslationServer::load_project_translations();

    eng::SceneTree tree;
    kv7::StartupOptions startup{options->user_dir, options->level, options->scene, options->dev_tools};
    if (!kv7::install_startup_scene(tree, startup)) return 2;

    if (options->headless) {
        const long frames = options->frames.value_or(600);
        // A headless run keeps time by its frames, so whatever waits on the clock waits as many frames as
        // it would in play, however fast the frames are stepped.
        long frame = 0;
        eng::Time::set_ticks_source([&frame] { return START_USEC + std::uint64_t(frame) * 1'000'000 / 60; });
        for (; frame < frames && !tree.is_quitting(); ++frame) tree.step(1.0 / 60.0);
        eng::Time::set_ticks_source({});
        return tree.get_exit_code();
    }
    use_desktop_devices(tree);
    return eng::run_desktop_loop(tree, options->frames);
}
