/*
 * Checks sounds in two ways: the first test measures the finished WAV files against their
 * descriptions, the others render or parse small descriptions in memory. In the files, loops are
 * held to a smooth seam and other sounds to near silence at both ends.
 */
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "sound_maker/Notes.h"
#include "sound_maker/Sound.h"

#include <gmock/gmock.h>
#include <sndfile.h>

namespace Branwick::SoundMaker {
namespace {

// Reads as many floats as there are frames, which takes in a mono file whole. A file that cannot
// be opened throws, so the sounds must be built first.
Samples ReadSound(const std::string& name) {
    SF_INFO format{};
    SNDFILE* file = sf_open((Folders::BuiltAssets() / "sounds" / (name + ".wav")).c_str(), SFM_READ, &format);
    if (!file)
        throw FileError(name + " was not made");
    Samples samples(format.frames);
    sf_read_float(file, samples.data(), format.frames);
    sf_close(file);
    return samples;
}

Samples Render(const std::string& description) {
    const char* voices = R"({"sine": {"partials": [[1, 1, 0]], "attack": 0.1, "release": 0.1}})";
    return RenderSound(Json::Parse(description), ReadVoices(Json::Parse(voices)));
}

/// How far a sample lies off the line between its neighbours; a click is a large kink.
float Kink(const Samples& loop, std::size_t i) {
    // Adding the size before taking away one keeps the unsigned index from wrapping at i = 0.
    // Samples 0.1, 0.2, 0.3 give 0, while 0, 0.5, 0 give 1.
    return std::abs(loop[(i + loop.size() - 1) % loop.size()] - 2 * loop[i] + loop[(i + 1) % loop.size()]);
}

// The samples on either side of the seam may kink up to 1.5 times as much as the sharpest kink
// within 0.02 seconds of it, so the limit scales with the sound. Starting at 1 leaves the seam
// itself out of that measure.
void ExpectSeamless(const Samples& loop) {
    float usual = 0;
    for (std::size_t i = 1; i < SampleCount(0.02); ++i)
        usual = std::max({usual, Kink(loop, i), Kink(loop, loop.size() - 1 - i)});
    EXPECT_LE(std::max(Kink(loop, 0), Kink(loop, loop.size() - 1)), 1.5F * usual);
}

TEST(Sounds, AreAtTheirLevelWithoutClippingOrClicks) {
    int checked = 0;
    for (const auto& file : Files::List(Folders::Assets() / "sounds", ".json")) {
        if (file.stem() == "voices")
            continue;
        for (const auto& [name, description] : Json::Load(file).Members()) {
            SCOPED_TRACE(name);
            const Samples samples = ReadSound(name);
            EXPECT_LE(Peak(samples), PeakLimit);
            EXPECT_NEAR(Loudness(samples), description.Get("level", -20.0F), 0.1F);
            if (description.Has("loop"))
                ExpectSeamless(samples);
            else
                EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.001F);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(SoundMaker, ALoopedToneKeepsItsPitchAndStrengthAcrossTheSeam) {
    const Samples loop = Render(R"({"loop": 1, "tracks": [{"voice": "sine", "notes": "A3", "transpose": 12}]})");
    ASSERT_EQ(loop.size(), SampleRate);

    int cycles = 0;
    // Counts upward crossings of zero. The last sample is compared with the first, so a cycle that
    // begins on the seam is counted too.
    for (std::size_t i = 0; i < loop.size(); ++i)
        cycles += loop[i] < 0 && loop[(i + 1) % loop.size()] >= 0;
    // A3 is 220 Hz, and twelve semitones up double it.
    EXPECT_EQ(cycles, 440);

    // A sine of -20 dB peaks at a tenth of the root of two.
    const std::size_t slice = SampleCount(0.02);
    // A slice spans 8.8 cycles, so a dip in strength shows wherever it falls. The slices must
    // divide the loop evenly, as subspan may not run past the end.
    for (std::size_t start = 0; start < loop.size(); start += slice)
        EXPECT_NEAR(Peak(std::span(loop).subspan(start, slice)), 0.1414F, 0.002F) << start;
}

TEST(SoundMaker, ReadsChordsRestsLengthsAndAccents) {
    using testing::DoubleNear;
    using testing::FieldsAre;
    // The beats add up as 2 + 1 + 0.5 + 1 + 1.5 = 6. Both notes of the chord start at 3, and the
    // 800 at 3.5.
    const Phrase phrase = ParsePhrase("C4:2 - | F#5+Bb2:0.5*0.25 800 -:1.5 |");
    EXPECT_EQ(phrase.Length, 6);
    EXPECT_THAT(phrase.Notes,
                testing::ElementsAre(FieldsAre(DoubleNear(261.63, 0.01), 0, 2, 1),
                                     FieldsAre(DoubleNear(739.99, 0.01), 3, 0.5, 0.25),
                                     FieldsAre(DoubleNear(116.54, 0.01), 3, 0.5, 0.25), FieldsAre(800, 3.5, 1, 1)));
}

TEST(SoundMaker, SaysWhatIsWrongWithADescription) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"tracks": [{"voice": "tuba", "notes": "C4"}]})", "no such voice"},
        {R"({"tracks": [{"voice": "sine", "notes": "H4"}]})", "\"H4\" is not a note"},
        {R"({"tracks": [{"voice": "sine", "notes": "C4 C4 | C4 |"}]})", "bar 2"},
        {R"({"tracks": [{"voice": "sine", "notes": "-"}]})", "silent"},
        {R"({"level": -2, "tracks": [{"voice": "sine", "notes": "C4"}]})", "would clip above level -3.9"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { Render(bad.first); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(bad.second)));
}

}  // namespace
}  // namespace Branwick::SoundMaker
