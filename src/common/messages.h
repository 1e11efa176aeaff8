// How a message reaches the user: message boxes in the program, a recorder
// in the tests.
#pragma once

#include <functional>
#include <string>

namespace tavro {

enum class MessageKind { Warning, Error };
using MessageReporter = std::function<void(MessageKind kind, const std::string& text)>;

}  // namespace tavro
