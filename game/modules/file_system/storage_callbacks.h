#pragma once

#include <functional>
#include <string>

/// Answers of a storage request: success with the stored text for a read, without argument for a write or a
/// clear; failure with an error text. Every request is answered exactly once, inside the call or in a later
/// frame.
using ReadSuccess = std::function<void(const std::string&)>;
using WriteSuccess = std::function<void()>;
using Failure = std::function<void(const std::string&)>;
/// Answer of keeping a damaged copy: the name it was kept under.
using KeepSuccess = std::function<void(const std::string&)>;
