#pragma once

#include <array>
#include <string>
#include <string_view>

/// The chat's contacts, one `TextFlowZapSpeaker` resource per character who writes in the group or
/// fights as a boss. Level descriptions list their bosses from these, the chat lists them as contacts.
namespace zap_speakers {

/// Where each contact's resource lives: FOLDER + "zap_speaker_" + id.
inline constexpr std::string_view FOLDER = "res://modules/text_flow/zap/speakers/";

inline constexpr std::array<std::string_view, 7> IDS{"zur", "nando", "nene", "ju", "adao", "vevivu", "ivo"};

/// The resource path of the contact `id`.
std::string path(std::string_view id);

}  // namespace zap_speakers
