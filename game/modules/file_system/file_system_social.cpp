/*
 * Turns each read, write and clear into one request record and passes it to the social platform
 * manager. With no manager the request fails at once; with an initialised one it is forwarded
 * inside the call; otherwise a coroutine holds it until the manager signals that it is ready.
 * Support for cloud saves is checked just before forwarding, on both paths.
 */
#include "game/modules/file_system/file_system_social.h"

#include <memory>

#include "engine/core/message_queue.h"
#include "engine/coro/await_signal.h"
#include "engine/coro/coro.h"
#include "game/modules/social_platform_system/social_platform_manager.h"

namespace {

const char* const NOT_SUPPORTED = "Not supported";

enum class Operation { Read, Write, Clear };

// Filled by position in the methods below, so the order of the fields matters. A read sets
// read_success; a write and a clear share write_success, as neither answer carries a text.
struct CloudRequest {
    Operation operation = Operation::Read;
    std::string file_name;
    std::string data;
    ReadSuccess read_success;
    WriteSuccess write_success;
    Failure fail;
};

// Answers "Not supported" when the waiting request dies unanswered (its manager went away before it was
// initialised), so no document waits for ever on a request nobody will answer.
class AnswerGuard {
public:
    explicit AnswerGuard(Failure fail) : _fail(std::move(fail)) {}
    AnswerGuard(const AnswerGuard&) = delete;
    AnswerGuard& operator=(const AnswerGuard&) = delete;
    ~AnswerGuard() {
        // Deferred, so that the callback does not run inside the destruction of the waiting
        // coroutine; it is moved into the closure because the guard is gone by then.
        if (_fail) eng::call_deferred([fail = std::move(_fail)]() { fail(NOT_SUPPORTED); });
    }
    void disarm() { _fail = nullptr; }

private:
    Failure _fail;
};

void forward(SocialPlatformManager& manager, CloudRequest& request) {
    if (!manager.supports_cloud_save()) {
        if (request.fail) request.fail(NOT_SUPPORTED);
        return;
    }
    switch (request.operation) {
        case Operation::Read:
            manager.get_cloud_save_data(request.file_name, std::move(request.read_success),
                                        std::move(request.fail));
            break;
        case Operation::Write:
            manager.save_cloud_save_data(request.file_name, request.data, std::move(request.write_success),
                                         std::move(request.fail));
            break;
        case Operation::Clear:
            manager.clear_cloud_save_data(request.file_name, std::move(request.write_success),
                                          std::move(request.fail));
            break;
    }
}

// The request is taken by value: it then lives in the coroutine's frame, where a reference would
// dangle once run() returns.
eng::Coro<> forward_when_initialized(SocialPlatformManager* manager, CloudRequest request) {
    AnswerGuard guard(request.fail);
    co_await manager->initialized;
    // Disarmed before forwarding, because from here on forward() or the manager answers; an armed
    // guard would add a second answer, "Not supported".
    guard.disarm();
    forward(*manager, request);
}

void run(CloudRequest request) {
    SocialPlatformManager* manager = SocialPlatformManager::instance.get();
    if (!manager) {
        if (request.fail) request.fail(NOT_SUPPORTED);
        return;
    }
    if (manager->is_initialized) {
        forward(*manager, request);
        return;
    }
    eng::start(forward_when_initialized(manager, std::move(request)), manager);
}

}  // namespace

void FileSystemSocial::_get_data(const std::string& file_name, ReadSuccess success_callback,
                                 Failure fail_callback) {
    run({Operation::Read, file_name, {}, std::move(success_callback), nullptr, std::move(fail_callback)});
}

void FileSystemSocial::_save_data(const std::string& file_name, const std::string& data,
                                  WriteSuccess success_callback, Failure fail_callback) {
    run({Operation::Write, file_name, data, nullptr, std::move(success_callback), std::move(fail_callback)});
}

void FileSystemSocial::_clear_data(const std::string& file_name, WriteSuccess success_callback,
                                   Failure fail_callback) {
    run({Operation::Clear, file_name, {}, nullptr, std::move(success_callback), std::move(fail_callback)});
}
