#pragma once

namespace Branwick::inline Client {
class GamePrefabs;

/// Enters what track is shown with into the registry: the replica, both kinds of pair, the highlights and the marker.
void AddRailsTemplates(GamePrefabs& prefabs);

}  // namespace Branwick::inline Client
