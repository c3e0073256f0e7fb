// Marks a level object as a city, and says how it grows.
#pragma once

#include "scene/templates/Templates.h"
#include "utility/scene/CachedComponentsBehaviour.h"

namespace Branwick::inline Client {

class CityObject final : public CachedComponentsBehaviour {
public:
    explicit CityObject(const CityTemplate& source) : _source(source) {}

    const CityObjectParameters& Parameters() const { return _source.Parameters; }
    /// The next stage, if there is one.
    const LevelObjectTemplate* Upgrade() const { return _source.Upgrade; }

private:
    CityTemplate _source;
};

}
