#pragma once

#include <array>
#include <string_view>

/// Where the descriptions of the playable levels, their scenes and their icons live. The hub, the
/// save-slot screen and the level-clear menus find the levels through these paths.
namespace level_infos {

inline constexpr std::string_view LVL_INFO_1 = "res://elements/levels/lvl_info_1";
inline constexpr std::string_view LVL_INFO_2 = "res://elements/levels/lvl_info_2";
inline constexpr std::string_view LVL_INFO_3 = "res://elements/levels/lvl_info_3";
inline constexpr std::string_view LVL_INFO_4 = "res://elements/levels/lvl_info_4";
inline constexpr std::string_view LVL_INFO_ARCADE = "res://elements/levels/lvl_info_arcade";
/// The story levels in the order they are played.
inline constexpr std::array<std::string_view, 4> STORY{LVL_INFO_1, LVL_INFO_2, LVL_INFO_3, LVL_INFO_4};

inline constexpr std::string_view LVL_1 = "res://elements/levels/lvl_1/lvl_1";
inline constexpr std::string_view LVL_2 = "res://elements/levels/lvl_2/lvl_2";
inline constexpr std::string_view LVL_3 = "res://elements/levels/lvl_3/lvl_3";
inline constexpr std::string_view LVL_4 = "res://elements/levels/lvl_4/lvl_4";
inline constexpr std::string_view LVL_ARCADE = "res://elements/levels/lvl_arcade/lvl_arcade";

inline constexpr std::string_view ICON_LVL_1 = "res://elements/icons/icon_lvl_1";
inline constexpr std::string_view ICON_LVL_2 = "res://elements/icons/icon_lvl_2";
inline constexpr std::string_view ICON_LVL_3 = "res://elements/icons/icon_lvl_3";
inline constexpr std::string_view ICON_LVL_4 = "res://elements/icons/icon_lvl_4";
inline constexpr std::string_view ICON_LVL_ARCADE = "res://elements/icons/icon_lvl_arcade";

/// The stars are resources of their own: a star's file name is the identifier the slot stores it under.
inline constexpr std::string_view STARS_FOLDER = "res://elements/levels/stars/";

}  // namespace level_infos
