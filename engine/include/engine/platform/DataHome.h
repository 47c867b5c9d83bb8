#pragma once

#include <string>

namespace engine {

// Whether the folder the platform keeps user data under can be used: on Linux XDG_DATA_HOME
// when it is an absolute path, else $HOME/.local/share. The game's data folder is created
// below it, and a HOME that points nowhere (or is not writable) must not have a folder tree
// made in its place. Empty when usable; otherwise why not ("HOME (/nowhere) is not a
// writable folder"). Also drops an empty or relative XDG_DATA_HOME, which the XDG rules say
// to ignore (SDL would put the folder at the file system's root or below the working folder).
std::string dataHomeProblem();

}  // namespace engine
