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

private:
    void answer(std::function<void()> call) {
        if (answer_later)
            eng::call_deferred(std::move(call));
        else
            call();
    }
};
