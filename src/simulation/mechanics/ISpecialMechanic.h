// A level's scripted behaviour. It acts by triggering the objects that the level's author has marked with a
// SpecialObjectId; what a triggered object does is up to the scene.
#pragma once

#include "model_framework/controller/Controller.h"
#include "simulation/Fwd.h"

namespace Branwick::inline Server {

class ISpecialMechanic : public IModelUpdater<BWController, BWModel> {
public:
    // Called once, on the level as it was loaded. Objects added later are nobody's targets.
    virtual void Reset(BWModel& model) = 0;
};

}
