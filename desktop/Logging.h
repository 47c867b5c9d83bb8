#pragma once

namespace leapling {

// One logger for the whole program: SDL's own messages go through the engine's log, warnings and
// errors always, the rest only when `verbose` (-v) is set.
void setUpLogging(bool verbose);

}  // namespace leapling
