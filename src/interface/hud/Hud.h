// Puts the HUD, the depot and the tooltip panel on the game canvas.
#pragma once

namespace Branwick::inline Client {
class GameCanvasVC;
class GamePrefabs;
}

namespace Branwick::inline UI {

void AddHud(GameCanvasVC& canvas);
void AddDepot(GameCanvasVC& canvas);
void AddDepotTemplates(GamePrefabs& prefabs);

}
