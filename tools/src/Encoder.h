#pragma once
// MP3 encoding through Debian's lame. Its output depends only on the input and the
// options (checked: two runs give the same bytes), so generation stays reproducible.
#include <string>

namespace contentgen {

// Encodes WAV bytes; bitrate in kbit/s, joint stereo or mono. Throws with lame's exit status on failure.
std::string encodeMp3(const std::string& wav, int bitrate, bool stereo, const std::string& workDir);

}  // namespace contentgen
