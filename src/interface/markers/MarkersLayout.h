// Puts the markers into the game.
#pragma once

namespace Branwick::inline Client {
class GameCanvasVC;
struct UIPrefabs;
}

namespace Branwick::inline UI {

void AddMarkerTemplates(UIPrefabs& prefabs);
/// What the markers of a level share: their order, their block, and the tip that explains it.
void FurnishMarkers(GameCanvasVC& canvas);

}
