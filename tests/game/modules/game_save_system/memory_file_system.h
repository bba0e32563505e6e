#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/message_queue.h"
#include "game/modules/file_system/file_system.h"

// Storage in memory for save tests: answers inside the call, or at the end of the frame like a cloud;
// can be told to fail; records the order of writes.
class MemoryFileSystem : public FileSystem {
public:
    std::map<std::string, std::string> files;
    std::vector<std::string> writes;
    std::string fail_writes_with;
    bool answer_later = false;
    bool keeps_damaged = false;  // damaged copies are kept as "<name>.damaged"; otherwise not supported

    void _get_data(const std::string& file_name, ReadSuccess success, Failure) override {
        answer([this, file_name, success]() { success(files[file_name]); });
    }
    void _save_data(const std::string& file_name, const std::string& data, WriteSuccess success,
                    Failure fail) override {
        writes.push_back(file_name);
        answer([this, file_name, data, success, fail]() {
            if (!fail_writes_with.empty()) {
                fail(fail_writes_with);
                return;
            }
            files[file_name] = data;
            success();
        });
    }

    void _keep_damaged_copy(const std::string& file_name, const std::string& data, KeepSuccess success,
                            Failure fail) override {
        if (!keeps_damaged) {
            FileSystem::_keep_damaged_copy(file_name, data, success, fail);
            return;
        }
        files[file_name + ".damaged"] = data;
        success(file_name + ".damaged");
    }

private:
    void answer(std::function<void()> call) {
        if (answer_later)
            eng::call_deferred(std::move(call));
        else
            call();
    }
};
