#pragma once

#include <string>

#include "game/modules/file_system/storage_callbacks.h"

/// A storage of whole texts by name. Each request is answered once, by one of its two callbacks, either
/// before the call returns or in a later frame. The empty text is a valid stored text: no document stored.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Reads the text stored under `file_name`.
    virtual void _get_data(const std::string& file_name, ReadSuccess success_callback, Failure fail_callback);
    /// Stores `data` under `file_name`.
    virtual void _save_data(const std::string& file_name, const std::string& data,
                            WriteSuccess success_callback, Failure fail_callback);
    /// Clears what is stored under `file_name`.
    virtual void _clear_data(const std::string& file_name, WriteSuccess success_callback,
                             Failure fail_callback);
    /// Keeps `data`, a damaged text read under `file_name`, beside it under a name that no earlier copy
    /// has, and answers with that name; the damaged file itself may move there. A storage that cannot
    /// keep copies fails ("Not supported"), and what it stores is left as it is.
    virtual void _keep_damaged_copy(const std::string& file_name, const std::string& data,
                                    KeepSuccess success_callback, Failure fail_callback);
};
