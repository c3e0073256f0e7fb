// Makes a WAV file of every sound that a folder of descriptions holds.
//
//   sound_maker <descriptions> <output folder>

#include "Sound.h"
#include "platform/io/Files.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <filesystem>

namespace Branwick::SoundMaker {
namespace {

// Lies among the sound descriptions, so the loop over that folder has to pass it by.
constexpr std::string_view VoicesFile = "voices.json";

void WriteWav(const std::filesystem::path& path, const Samples& samples) {
    // Creates the output folder on the first run, and subfolders for sound names that contain a
    // slash.
    std::filesystem::create_directories(path.parent_path());
    SF_INFO format{.samplerate = SampleRate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
    // No handle exists after a failed open, and libsndfile then reports the reason for a null one.
    if (!file)
        throw FileError(fmt::format("{}: {}", path.string(), sf_strerror(nullptr)));

    const bool complete = sf_write_float(file, samples.data(), std::ssize(samples)) == std::ssize(samples);
    // Closing comes first in the condition, so the file is closed even after a short write; a
    // failure of either kind is an error.
    if (sf_close(file) != 0 || !complete)
        throw FileError(fmt::format("{}: could not be written", path.string()));
}

// The voices are read once, before any sound that refers to them. A sound's key alone names its
// WAV file, so keys must differ across all the description files.
void MakeSounds(const std::filesystem::path& source, const std::filesystem::path& output) {
    const Voices voices = ReadVoices(Json::Load(source / VoicesFile));
    for (const auto& file : Files::List(source, ".json")) {
        if (file.filename() == VoicesFile)
            continue;
        for (const auto& [name, description] : Json::Load(file).Members())
            WriteWav(output / (name + ".wav"), RenderSound(description, voices));
    }
}

}  // namespace
}  // namespace Branwick::SoundMaker

int main(int argc, char** argv) try {
    // The function's own try block also catches this, so wrong usage is reported like any other
    // error, with status 1.
    if (argc != 3)
        throw std::invalid_argument("usage: sound_maker <descriptions> <output folder>");
    Branwick::SoundMaker::MakeSounds(argv[1], argv[2]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
