// The to-and-fro of a tutorial's arrows. While the game runs they bob without end; while its time stands still they
// bob a few times on being shown and then rest, so that a paused screen with an arrow on it is not drawn again.
#pragma once

namespace Branwick::inline UI {

class Bob {
public:
    explicit Bob(float radiansPerSecond) : _radiansPerSecond(radiansPerSecond) {}

    /// Bobs anew, as for an arrow just shown.
    void Restart();
    /// The sine of the phase after this frame's real time, from -1 to 1; 0 at rest. Called once a frame.
    float Advance();

private:
    float _radiansPerSecond;
    /// In radians, from 0 to a whole turn.
    float _phase = 0;
    int _halfTurns = 0;
    bool _rests = false;
};

}
