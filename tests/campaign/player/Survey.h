// What a player can see of the running level: its track, its stations and what they take.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game_state/model/BWModel.h"
#include "game_state/rules/ProductionModelUtils.h"
#include "scene/level/Game.h"
#include "simulation/BWClient.h"

namespace Branwick::Survey {

using Mechanics = ProductionObjectSpecialMechanics;

struct Station {
    std::string Id;
    ProductionObjectParameters Parameters;
    ProductionModelUtils::DispatchPosition Start;
    /// The ids of the cities it delivers to.
    std::vector<std::string> Cities;

    /// A mountain that has been blown up reads as unbuilt.
    const ProductionModel& State() const;
    Mechanics Kind() const { return Parameters.SpecialMechanics; }
    /// The cell of its track that lies so many cells out from where trains start.
    Vector2I Along(int cells) const { return Start.Cell - Start.InDirection.Delta() * cells; }
    Vector2I Exit() const { return Along(Parameters.ExitLength); }
    /// The cars its cities want: for their present quests, or for all.
    int Quests(ResourceType cargo, bool all) const;
    /// Whether a player's train would end its run here.
    bool Takes(ResourceType cargo) const;
};

/// The stations of a level, and the cells they have a say in.
struct Stations {
    Stations();

    const Station* Find(const std::string& id) const;
    const Station* TerminusAt(Vector2I cell) const;
    const Station* TwinOf(const Station& teleport) const;

    std::vector<Station> All;
    /// By cell index: the middle of each gate, and the barrier of each customs.
    std::map<int, const Station*> Gates;
    std::map<int, std::pair<const Station*, DirectionMask>> Barriers;
};

int IndexOf(Vector2I cell);
DirectionMask TrackOf(Vector2I cell);
DirectionMask BridgeOf(Vector2I cell);
DirectionMask TunnelOf(Vector2I cell);
std::vector<Vector2I> Footprint(const LevelObjectModel& object);
float Now();
int Money();
void Send(const IAction& action);

/// The level from above in two pictures of text, north at the top: what is on the ground, and its levels.
std::string Map();

}
