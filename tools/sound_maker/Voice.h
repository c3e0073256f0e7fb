// An instrument: a stack of sine partials or a band of noise, shaped by an envelope.
#pragma once

#include "Mix.h"
#include "platform/io/Json.h"

#include <glm/glm.hpp>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace Branwick::SoundMaker {

class Voice {
public:
    explicit Voice(const Json& description);

    /// One note, held for that long and then released.
    Samples Play(double frequency, double seconds, std::minstd_rand& random) const;

    /// Whether every note of one pitch and length sounds the same.
    bool IsTonal() const { return _noiseSharpness == 0; }

private:
    /// The frequency at every sample.
    std::vector<double> PitchCurve(double frequency, std::size_t count) const;
    Samples Tone(const std::vector<double>& pitch) const;
    Samples Noise(const std::vector<double>& pitch, std::minstd_rand& random) const;
    void ApplyEnvelope(Samples& samples) const;

    std::vector<glm::vec3> _partials;  // multiple of the pitch, gain, own decay per second
    double _noiseSharpness;
    double _attack;
    double _decay;
    double _release;
    double _slide;       // semitones over the whole note
    glm::vec2 _vibrato;  // hertz, semitones
    glm::vec2 _tremolo;  // hertz, depth
};

using Voices = std::map<std::string, Voice>;

Voices ReadVoices(const Json& descriptions);

}  // namespace Branwick::SoundMaker
