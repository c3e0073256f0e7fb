/*
 * Renders one sound from its description. Each track looks up its voice, parses its phrase and
 * mixes the played notes into one common buffer, which then goes through reverb, offset removal,
 * looping or trimming, and level matching. Positions are kept in steps within a phrase and in
 * beats within the sound, and become samples only when a note is mixed in. Mistakes are reported
 * through Fail on the JSON value concerned.
 */
#include "Sound.h"

#include "Notes.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Branwick::SoundMaker {
namespace {

constexpr float DefaultLevel = -20;

double PositiveValue(const Json& object, std::string_view key, double fallback) {
    const double value = object.Get(key, fallback);
    if (value <= 0)
        object[key].Fail("must be positive");
    return value;
}

/// Long phrases are written as a list of lines.
Phrase ReadPhrase(const Json& notes) {
    std::string text;
    // The blank keeps the last word of one line apart from the first of the next; bars may run on
    // across lines.
    for (const Json& line : notes.IsArray() ? notes.Items() : std::vector{notes})
        text += line.As<std::string>() + ' ';
    try {
        return ParsePhrase(text);
    } catch (const std::invalid_argument& error) {
        // The parser knows nothing of JSON, so its message is passed on here with the place of the
        // notes.
        notes.Fail(error.what());
    }
}

/// The beats on which the phrase begins.
std::vector<double> ReadEntries(const Json& track, double phraseBeats) {
    std::vector<double> entries;
    for (const double first : track.Has("at") ? track.GetList<double>("at") : std::vector{0.0}) {
        if (first < 0)
            track["at"].Fail("must not be negative");
        // For "at" of 0 and 16, a repeat of 2 and a phrase of 4 beats, the entries are 0, 4, 16
        // and 20.
        for (int pass = 0; pass < track.Get("repeat", 1); ++pass)
            entries.push_back(first + pass * phraseBeats);
    }
    return entries;
}

void PlayTrack(const Json& track, const Voices& voices, double beatSeconds, std::minstd_rand& random, Samples& mix) {
    track.AllowOnly({"voice", "notes", "step", "at", "repeat", "gain", "transpose"});
    const auto found = voices.find(track.Get<std::string>("voice"));
    if (found == voices.end())
        track["voice"].Fail("there is no such voice");

    const Voice& voice = found->second;
    const Phrase phrase = ReadPhrase(track["notes"]);
    const double step = PositiveValue(track, "step", 1);
    const double gain = PositiveValue(track, "gain", 1);
    // Given in semitones, so 12 doubles the frequency. It applies to pitches written in hertz too.
    const double transposition = std::exp2(track.Get("transpose", 0.0) / 12);

    // Music repeats a few notes hundreds of times; playing each once keeps the build quick.
    std::map<std::pair<double, double>, Samples> played;
    for (const double entry : ReadEntries(track, phrase.Length * step)) {
        for (const Note& note : phrase.Notes) {
            // The gain is not part of the key, because it is applied while mixing. Noise is played
            // anew for every note, so that its repeats differ.
            Samples& samples = played[{note.Frequency, note.Length}];
            if (samples.empty() || !voice.IsTonal())
                samples = voice.Play(note.Frequency * transposition, note.Length * step * beatSeconds, random);
            // Each start is worked out from the beginning, so rounding does not add up. Entry 4,
            // start 2, a step of 0.5 and half a second per beat give (4 + 1) * 0.5 = 2.5 seconds,
            // or sample 80000.
            const std::size_t start = SampleCount((entry + note.Start * step) * beatSeconds);
            MixIn(mix, samples, start, static_cast<float>(gain * note.Gain));
        }
    }
}

void MatchLevel(Samples& samples, const Json& description) {
    const float peak = Peak(samples);
    // Must come before the loudness, which is no finite number for silence.
    if (peak == 0)
        description.Fail("the sound is silent");

    const float loudness = Loudness(samples);
    const float gain = std::pow(10.0F, (description.Get("level", DefaultLevel) - loudness) / 20);
    // The message names the highest level that fits. With a peak of 0.45 and a loudness of -26,
    // the sound may be doubled, about 6 dB, which makes that level -20.0.
    if (peak * gain > PeakLimit)
        description.Fail(fmt::format("would clip above level {:.1f}", loudness + 20 * std::log10(PeakLimit / peak)));
    for (float& sample : samples)
        sample *= gain;
}

}  // namespace

Samples RenderSound(const Json& description, const Voices& voices) {
    description.AllowOnly({"tracks", "tempo", "loop", "reverb", "level"});
    // Without a tempo a beat lasts one second, so beats can be read as seconds.
    const double beatSeconds = 60 / PositiveValue(description, "tempo", 60);

    // Starts from the default seed for every sound, which makes results repeatable. The tracks
    // share it in turn, so a change to one noise track alters the noise in those after it.
    std::minstd_rand random;
    Samples mix;
    for (const Json& track : description["tracks"].Items())
        PlayTrack(track, voices, beatSeconds, random, mix);

    if (description.Has("reverb"))
        Reverberate(mix, description.Get<float>("reverb"));
    // Follows the reverb, so that the tail is covered too, and precedes the loop, so that what
    // both steps append is folded in. The level comes last because folding and trimming change the
    // loudness.
    RemoveOffset(mix);
    if (description.Has("loop"))
        FoldIntoLoop(mix, std::max<std::size_t>(1, SampleCount(PositiveValue(description, "loop", 1) * beatSeconds)));
    else
        TrimTail(mix);
    MatchLevel(mix, description);
    return mix;
}

}  // namespace Branwick::SoundMaker
