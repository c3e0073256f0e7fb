#include "support/app/Levels.h"

#include "game_state/files/ModelSerializer.h"
#include "level_packer/LevelBuilder.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"

namespace Branwick {

LevelBytes LevelFromSource(std::string_view source, const std::string& name) {
    const GamePrefabs prefabs(Folders::Assets());
    return ShareLevel(ModelSerializer::Serialize(*LevelBuilder::Build(source, name, prefabs)));
}

LevelBytes SampleLevel() {
    return ShareLevel(Files::ReadBytes(Folders::BuiltAssets() / "levels/sample.bw2level.bytes"));
}

}
