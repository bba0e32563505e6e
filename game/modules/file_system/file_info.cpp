/*
 * Turns one stored copy's description into a single log line, giving its time both as a date and
 * as raw seconds.
 */
#include "game/modules/file_system/file_info.h"

#include "engine/core/str.h"
#include "engine/core/time.h"

std::string FileInfo::to_string() const {
    const std::string when =
        eng::Time::datetime_string(eng::Time::datetime_from_unix(modification_unix_time));
    return eng::str("FileInfo(", file_name, " on ", device_name, " at ", when, " [", modification_unix_time,
                    "])");
}
