// The program's name, as its windows and message boxes show it.
#pragma once

namespace tavro {

inline constexpr const char* kProgramTitle = "Tavro Sprovel!";

}  // namespace tavro
