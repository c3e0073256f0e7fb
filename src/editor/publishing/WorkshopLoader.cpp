/*
 * Animates a three by three grid of marks that Build creates hidden. Animate calls Step at a
 * steady pace, and Step keeps no state of its own: it counts the lit marks each time.
 */
#include "editor/publishing/WorkshopLoader.h"

#include "platform/core/Random.h"

namespace Branwick::inline LevelEditor {
namespace {

// With five lit, the next step puts them all out, so a full round takes six steps, or 0.6 seconds.
constexpr int MostLit = 5;
constexpr int LitAtOnce = 3;
constexpr float StepTime = 0.1f;

}

Layout WorkshopLoader::Build(const Layout& parent) {
    constexpr float Cell = 16;
    const Layout loader = parent.Add("Loader").Height(3 * Cell);
    for (const float y : {-Cell, 0.f, Cell})
        for (const float x : {-Cell, 0.f, Cell})
            loader.Box("Mark", Theme::Accent, 4).Size(Cell - 3, Cell - 3).At(Anchor::Center, {x, y}).Hidden();
    loader.Attach<WorkshopLoader>();
    return loader;
}

Routine WorkshopLoader::Animate() const {
    for (int i = 0; i < LitAtOnce; ++i)
        Step();
    co_await NextFrame();
    while (true) {
        Step();
        co_await RealSeconds(StepTime);
    }
}

void WorkshopLoader::Step() const {
    // erase_if returns how many lit marks it removed. Below five of nine, at least five dark ones
    // remain to pick from.
    std::vector<SceneObject*> dark = Object().Children();
    if (std::erase_if(dark, std::mem_fn(&SceneObject::IsActiveSelf)) < MostLit)
        return dark.at(Random::Range(0, static_cast<int>(dark.size())))->SetActive(true);
    for (SceneObject* mark : Object().Children())
        mark->SetActive(false);
}

}
