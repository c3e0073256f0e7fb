#pragma once

#include "platform/render/MeshRenderer.h"
#include "platform/render/animation/Curve.h"

#include <vector>

namespace Branwick {

/// How an emitter's particles are born, fly and die. A Vec2 is a range to draw from at random.
struct ParticleSettings {
    /// What each particle looks like; without one, a faceted ball of diameter 1.
    MeshRef Shape;
    /// Particles per second.
    float Rate = 0;
    /// Particles at once, each time the emitter is enabled.
    int Burst = 0;
    Vec2 Life = {1, 1};
    Vec2 Speed = {1, 1};
    /// The half angle, in degrees, of the cone they leave in; 180 is every way.
    float Spread = 20;
    /// The cone's axis in the world.
    Vec3 Direction = Axis::Up;
    /// They are born within this distance of the object.
    float Radius = 0;
    Vec3 Acceleration;
    /// The share of speed lost per second.
    float Drag = 0;
    /// Degrees per second, at most.
    float Spin = 90;
    Vec2 Size = {0.2f, 0.2f};
    /// Both over the life from 0 to 1.
    Curve SizeOverLife = {{0, 0}, {0.2f, 1}, {1, 0}};
    Keyframes<Color> ColorOverLife = {{0, Color::White()}};
};

/// Smoke, sparks and debris: small copies of a mesh that fly on in the world wherever the emitter goes. Distances and
/// sizes follow the object's scale. Disabling it removes them all. Their mesh is made anew only after they have moved,
/// so frozen smoke lets the screen stand still; a change of `Settings` shows once they move again.
class ParticleEmitter : public MeshRenderer {
public:
    explicit ParticleEmitter(ParticleSettings settings = {}, MaterialRef material = nullptr);

    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    ParticleSettings Settings;
    /// Switches the steady stream; those in the air finish their life.
    bool Emitting = true;
    /// Multiplies the passing of time; 0 freezes.
    float PlaybackSpeed = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void BeforeDraw(const Camera& camera) override;

private:
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        Vec3 Euler;
        Vec3 Spin;
        float Size;
        float Life;
        float Age = 0;
    };

    std::vector<Particle> _particles;
    /// Particles due but not yet born. They wait for the late update, by when a pooled emitter has been put in place.
    float _owed = 0;
    /// Whether the mesh shows the particles as they are.
    bool _shown = false;
};

}  // namespace Branwick
