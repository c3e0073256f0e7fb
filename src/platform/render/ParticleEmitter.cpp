/*
 * Simulates particles in world space and bakes them into a single mesh. Enabling sets the burst as
 * owed; each late update moves and ages the living, removes the expired, then gives birth to the
 * whole part of what is owed. `_shown` links this to drawing: whatever alters the particles lowers
 * it, and BeforeDraw rebuilds the mesh only when it is down.
 */
#include "platform/render/ParticleEmitter.h"

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <utility>

namespace Branwick {
namespace {

// Births beyond this are dropped, not postponed: with 1000 in the air, Emit(50) adds 24.
constexpr std::size_t MaxParticles = 1024;

/// An icosahedron, built as two caps and the band between them.
const Mesh& Ball() {
    static const Mesh ball = [] {
        // Even steps lie on the upper ring and odd ones on the lower, 36 degrees apart. Height
        // 0.224 and radius 0.447 put each corner about 0.5 from the centre, and steps past 9 wrap
        // round to the first corners.
        const auto rim = [](int step) {
            return AroundAxis(Axis::Up, 36.0f * static_cast<float>(step)) *
                   Vec3(0, step % 2 == 0 ? 0.224f : -0.224f, 0.447f);
        };
        Mesh mesh;
        for (int step = 0; step < 10; step += 2) {
            mesh.AddTriangle(Axis::Up * 0.5f, rim(step), rim(step + 2), {});
            mesh.AddTriangle(rim(step), rim(step + 1), rim(step + 2), {});
            mesh.AddTriangle(rim(step + 1), rim(step + 3), rim(step + 2), {});
            mesh.AddTriangle(Axis::Up * -0.5f, rim(step + 3), rim(step + 1), {});
        }
        return mesh;
    }();
    return ball;
}

float Draw(const Vec2& range) {
    return Lerp(range.x, range.y, Random::Value());
}

Vec3 DrawAngles(float most) {
    const Vec2 range(-most, most);
    return {Draw(range), Draw(range), Draw(range)};
}

/// Evenly over the cone around +z.
Vec3 DrawDirection(float spread) {
    // Equal slices of z cover equal areas of a sphere, so an even draw of z spreads directions
    // evenly. A spread of 60 draws z from 0.5 to 1, and 180 takes in the whole sphere.
    const float z = Draw({std::cos(glm::radians(spread)), 1});
    const float around = Draw({0, 2 * Pi});
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings settings, MaterialRef material)
    : MeshRenderer(nullptr, std::move(material)), Settings(std::move(settings)) {
    _inWorldSpace = true;
    CastsShadows = false;
}

void ParticleEmitter::Emit(int count) {
    const float scale = Object().Scale().x;
    const Quat aim(Axis::Forward, Normalized(Settings.Direction));
    _shown = _shown && count <= 0;
    // The distance is drawn evenly along the radius, not over the volume, so births crowd towards
    // the middle.
    for (int i = 0; i < count && _particles.size() < MaxParticles; ++i)
        _particles.push_back({.Position = Object().Position() + DrawDirection(180) * Draw({0, Settings.Radius * scale}),
                              .Velocity = aim * DrawDirection(Settings.Spread) * Draw(Settings.Speed * scale),
                              .Euler = DrawAngles(180),
                              .Spin = DrawAngles(Settings.Spin),
                              .Size = Draw(Settings.Size) * scale,
                              .Life = Draw(Settings.Life)});
}

void ParticleEmitter::OnEnable() {
    MeshRenderer::OnEnable();
    // Replaces any fraction left from before. The burst comes out at the next late update even if
    // `Emitting` is off or time is frozen.
    _owed = static_cast<float>(Settings.Burst);
}

void ParticleEmitter::OnDisable() {
    MeshRenderer::OnDisable();
    _particles.clear();
    _shown = false;
}

void ParticleEmitter::OnLateUpdate() {
    const float step = Clock::Delta() * PlaybackSpeed;
    const Vec3 pull = Settings.Acceleration * Object().Scale().x * step;
    if (step != 0 && !_particles.empty())
        _shown = false;
    for (Particle& particle : _particles) {
        particle.Age += step;
        // The exponential makes drag independent of the frame rate: a `Drag` of 1 leaves about 37%
        // of the speed after one second, however many steps it took.
        particle.Velocity = particle.Velocity * std::exp(-Settings.Drag * step) + pull;
        particle.Position += particle.Velocity * step;
    }
    // Done before Emit, so that the places of the expired are free under the limit in the same
    // frame.
    if (std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; }) > 0)
        _shown = false;

    if (Emitting)
        _owed += Settings.Rate * step;
    Emit(static_cast<int>(_owed));
    // Keeps the fraction for later frames: at 2.75 owed, two are born and 0.75 stays. Low rates
    // would otherwise never emit.
    _owed -= std::floor(_owed);
}

void ParticleEmitter::BeforeDraw(const Camera&) {
    if (std::exchange(_shown, true) && SharedMesh())
        return;
    Mesh& mesh = EnsureMesh();
    mesh.Clear();
    for (const Particle& particle : _particles) {
        const float age = particle.Age / particle.Life;
        const std::size_t first = mesh.Positions.size();
        mesh.Append(Settings.Shape ? *Settings.Shape : Ball(),
                    ComposeMatrix(particle.Position, FromEuler(particle.Euler + particle.Spin * particle.Age),
                                  Vec3(particle.Size * Settings.SizeOverLife.At(age))));

        const Color tint = Settings.ColorOverLife.At(age);
        // Append leaves the colours empty when no shape has them, yet the tint needs an entry for
        // each vertex. Starting at `first` spares earlier particles a second tint.
        mesh.Colors.resize(mesh.Positions.size());
        for (Color32& color : std::span(mesh.Colors).subspan(first))
            color = color.ToColor() * tint;
    }
}

}  // namespace Branwick
