// The authoritative simulation of a running level. It owns the model, runs the updaters every frame and hands each
// action to its handler at once.
#pragma once

#include "game_state/ConfigurationHolder.h"
#include "game_state/model/BWModel.h"
#include "model_framework/controller/Controller.h"
#include "simulation/BWClient.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Branwick::inline Server {

class SpecialMechanicsUpdater;

class BWController : public Controller<BWModel, BWClient>, public ConfigurationHolder {
public:
    // The client must outlive the controller.
    BWController(std::unique_ptr<BWModel> initialModel, BWClient& client);

    // A new id for a level object.
    static std::string UniqueId();

    // The scene decides when the level is ready to be shown, and calls ForceStart then.
    void Start() override {}
    void ForceStart() { Controller::Start(); }

    Server::SpecialMechanicsUpdater& SpecialMechanicsUpdater() const { return *_specialMechanicsUpdater; }

    // An object's footprint as it was when first asked for. Empty for an object of an unknown template.
    const std::vector<int>& GetAffectedIndices(const BWModel& model, const LevelObjectModel& levelObjectModel);

private:
    void RegisterUpdaters();
    void RegisterHandlers();

    std::shared_ptr<Server::SpecialMechanicsUpdater> _specialMechanicsUpdater;
    std::unordered_map<std::string, std::vector<int>> _levelObjectAffectedIndiciesCache;
};

}
