/*
 * Encodes sound by writing the WAV to a work folder, running the lame command on it and reading
 * the MP3 back.
 */
#include "Encoder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "Text.h"

namespace contentgen {

std::string encodeMp3(const std::string& wav, int bitrate, bool stereo, const std::string& workDir) {
    std::string in = workDir + "/in.wav", out = workDir + "/out.mp3";
    writeFile(in, wav);
    // A file left by an earlier call must not pass for this one's result.
    std::filesystem::remove(out);
    std::string cmd = "lame --quiet --noreplaygain -m " + std::string(stereo ? "j" : "m") + " -b " + std::to_string(bitrate) + " '" + in + "' '" + out + "'";
    int status = std::system(cmd.c_str());
    if (status != 0) throw std::runtime_error("lame failed (" + std::to_string(status) + "): " + cmd);
    return readFile(out);
}

}  // namespace contentgen
