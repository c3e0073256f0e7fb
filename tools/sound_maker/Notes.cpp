/*
 * Turns the text of a track into notes with a start, a length and a gain. ParsePhrase splits the
 * text at white space and checks the bar lines; Append takes the suffixes off each other word and
 * adds its notes. The phrase's length so far serves as the clock: it is the start of the next word
 * and the measure for the bars.
 */
#include "Notes.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace Branwick::SoundMaker {
namespace {

double PositiveNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The number must fill the whole text, so "4x" is refused. The test for finite values is
    // needed because from_chars also accepts "inf" and "nan".
    if (error != std::errc() || end != text.end() || !std::isfinite(value) || value <= 0)
        throw std::invalid_argument(fmt::format("\"{}\" is not a note or a positive number", text));
    return value;
}

/// A note name such as F#4 or Bb2, or a number of hertz.
double Frequency(std::string_view pitch) {
    // A letter's place in this string is its distance from C in semitones: D is at 2, F at 5, B at
    // 11. The blanks stand for the black keys.
    constexpr std::string_view Scale = "C D EF G A B";
    constexpr double ConcertA = 440;
    constexpr int SemitonesFromC0ToConcertA = 57;

    const std::size_t letter = pitch.size() < 2 ? Scale.npos : Scale.find(pitch[0]);
    if (letter == Scale.npos)
        return PositiveNumber(pitch);

    const int accidental = (pitch[1] == '#') - (pitch[1] == 'b');
    // Octave 0 is refused as not positive, so pitches that low have to be given in hertz.
    const double octave = PositiveNumber(pitch.substr(accidental == 0 ? 1 : 2));
    // Bb2 gives 24 + 11 - 1 = 34, which is 23 semitones below A4 at 57, or about 116.5 Hz.
    const double semitones = 12 * octave + static_cast<int>(letter) + accidental;
    return ConcertA * std::exp2((semitones - SemitonesFromC0ToConcertA) / 12);
}

/// Cuts the mark and the number after it off the word; 1 when there is no such mark.
double TakeSuffix(std::string& word, char mark) {
    const std::size_t place = word.find(mark);
    if (place == word.npos)
        return 1;
    const double value = PositiveNumber(word.substr(place + 1));
    word.erase(place);
    return value;
}

void Append(Phrase& phrase, std::string word) {
    // The gain stands last in a word and must come off first: in C4+E4+G4:3*0.5, taking the length
    // first would try to read "3*0.5" as a number.
    const double gain = TakeSuffix(word, '*');
    const double length = TakeSuffix(word, ':');
    std::istringstream chord(word);
    // All notes of a chord share start, length and gain. A rest adds no note, but still moves the
    // clock below.
    for (std::string pitch; std::getline(chord, pitch, '+');)
        if (pitch != "-")
            phrase.Notes.push_back({Frequency(pitch), phrase.Length, length, gain});
    phrase.Length += length;
}

}  // namespace

Phrase ParsePhrase(const std::string& text) {
    constexpr double Tolerance = 1e-3;
    Phrase phrase;
    std::optional<double> barLength;
    int bars = 0;

    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word != "|") {
            Append(phrase, word);
            continue;
        }
        barLength = barLength.value_or(phrase.Length);
        // Compares the total so far, not the single bar: if the first bar has 4 steps, the second
        // bar line must stand at 8. The tolerance admits rounded lengths, such as three times
        // 0.3333. Steps after the last bar line are not measured.
        if (std::abs(phrase.Length - ++bars * *barLength) > Tolerance)
            throw std::invalid_argument(fmt::format("bar {} is not as long as the first", bars));
    }
    return phrase;
}

}  // namespace Branwick::SoundMaker
