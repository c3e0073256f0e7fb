// The notation of a track, such as `G4 B4:2 - | C4+E4+G4:3*0.5 800`. docs/sounds.md explains it.
#pragma once

#include <string>
#include <vector>

namespace Branwick::SoundMaker {

struct Note {
    double Frequency = 0;
    double Start = 0;   // in steps
    double Length = 1;  // in steps
    double Gain = 1;
};

struct Phrase {
    std::vector<Note> Notes;
    double Length = 0;  // in steps, rests included
};

/// Throws std::invalid_argument on a word that is no note, and on bars of unequal length.
Phrase ParsePhrase(const std::string& text);

}  // namespace Branwick::SoundMaker
