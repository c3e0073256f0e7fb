// The table of commands, and those that set the level's rules.
#include "level_packer/LevelBuilder.h"

#include <fmt/format.h>

#include "game_state/GameCaches.h"
#include "game_state/files/LevelValidation.h"
#include "game_state/files/ModelSerializer.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "platform/core/Strings.h"
#include "scene/level/LevelSetup.h"

namespace Branwick {
namespace {

/// "AC" is the first and the third colour.
int ColourMask(const std::string& letters, const Line& line) {
    int mask = 0;
    for (const char letter : letters) {
        if (letter < 'A' || letter > 'H')
            line.Fail("colours are the letters A to H");
        // Each letter sets the bit of its place in the alphabet, so "AC" gives 1 | 4 = 5. A
        // repeated letter changes nothing, and the check above keeps the bits to 0 to 7.
        mask |= 1 << (letter - 'A');
    }
    return mask;
}

// Serves both the bridge and the tunnel command. The word "none" sets the prohibition and leaves
// the id as it was, so the template chosen in the constructor or by an earlier line stays in the
// model. A name lifts the prohibition again.
void ChooseSpan(Line& line, const GamePrefabs& prefabs, bool tunnel, ModelProperty<std::string>& id,
                ModelProperty<bool>& prohibited) {
    const std::string name = line.Word();
    prohibited.SetV(name == "none");
    if (prohibited.V())
        return;
    const BridgeObject* span = prefabs.FindBridgeObject(name, tunnel);
    // The lookup's answer counts only when its id and kind are those asked for, so a different
    // template is refused just like a missing one.
    if (!span || span->PrefabId != name || span->IsTunnel != tunnel)
        line.Fail("there is no such template: " + name);
    id.SetV(name);
}

// Replaces the whole list with default values; nothing of the old content or length survives.
template <class Value>
void Blank(ListModelProperty<Value>& list, int count) {
    list.SetValue(std::vector<Value>(count));
}

}

std::unique_ptr<BWModel> LevelBuilder::Build(std::string_view source, const std::string& name,
                                             const GamePrefabs& prefabs) {
    LevelBuilder builder(name, prefabs);
    // The commands run in the order of the source, and many build on earlier ones: track can end
    // at a production only once that is placed. The first failure throws out of here, and the
    // half-made model goes with the builder.
    for (Line& line : Line::ReadAll(source, name + ".level"))
        builder.Run(line);
    builder.Finish();
    return std::move(builder._model);
}

// The order of the members matters: Size() reads the width from _model, so _model must be declared
// before _view. The prefabs are kept by reference and have to outlive the builder. An empty
// BridgeObjects makes at(0) throw.
LevelBuilder::LevelBuilder(const std::string& name, const GamePrefabs& prefabs)
    : _prefabs(prefabs),
      _rules{LevelSetup::GatherConfiguration(prefabs, {}, {})},
      _model(ModelSerializer::Create(name, prefabs.BridgeObjects.at(0).PrefabId)),
      _view(HeadView::Fit(static_cast<float>(Size()), HeadView::WideFrame, HeadView::WideFrame)) {
    _model->GeneralModel.TunnelId.SetV(prefabs.FindBridgeObject("", true)->PrefabId);
}

void LevelBuilder::Run(Line& line) {
    // Built once, on the first call. A new command needs an entry here and a method that takes its
    // own words and options from the line.
    static const std::map<std::string, void (LevelBuilder::*)(Line&)> commands{
        {"size", &LevelBuilder::SetSize},
        {"seed", &LevelBuilder::SetSeed},
        {"funds", &LevelBuilder::SetFunds},
        {"stars", &LevelBuilder::SetStars},
        {"engines", &LevelBuilder::SetEngines},
        {"epochs", &LevelBuilder::SetEpochs},
        {"bridge", &LevelBuilder::SetBridge},
        {"tunnel", &LevelBuilder::SetTunnel},
        {"challenge", &LevelBuilder::AddChallenge},
        {"mechanic", &LevelBuilder::SetMechanic},
        {"colours", &LevelBuilder::SetColourTrains},
        {"opens", &LevelBuilder::ScheduleStation},
        {"reward", &LevelBuilder::SetReward},
        {"ground", &LevelBuilder::ShapeGround},
        {"hills", &LevelBuilder::AddHills},
        {"paint", &LevelBuilder::Paint},
        {"place", &LevelBuilder::Place},
        {"scatter", &LevelBuilder::Scatter},
        {"clear", &LevelBuilder::KeepClear},
        {"track", &LevelBuilder::LayTrack},
        {"switch", &LevelBuilder::FlipSwitch},
    };
    const std::string name = line.Word();
    const auto command = commands.find(name);
    if (command == commands.end())
        line.Fail("unknown command \"" + name + "\"");
    (this->*command->second)(line);
    // A command takes what it understands, so whatever is left is a mistake: "funds 500 600" fails
    // on "600", and a misspelt option is reported instead of being ignored.
    line.ExpectEnd();
}

// Heights of floating objects wait until here because a later command may still reshape the ground
// below them.
void LevelBuilder::Finish() {
    GameCaches::InitCells(Size(), Size());
    for (const auto& [id, level] : _floating) {
        LevelObjectModel& object = _model->LevelObjectsModel.Objects[id];
        Vec3 offset = object.Offset.V();
        const Vec3 ground = LevelObjectModelUtils::GetPosition(_model->TerrainModel, *object.GetParameters(_rules),
                                                               object.Cell.V(), object.Rotation.V(), offset);
        // Adds the difference between the wanted height and the present one. An object that stands
        // two LevelHeights up and should float at level 3 is raised by one LevelHeight.
        offset.y += level * TerrainModel::LevelHeight - ground.y;
        object.Offset.SetV(offset);
    }
}

void LevelBuilder::SetSize(Line& line) {
    const int size = line.Int();
    // Changing the size blanks the ground, paint and track, and would leave placed objects on
    // cells that no longer match, hence the refusal once there are objects.
    if (size < 8 || size > LevelLimits::TerrainSide || _model->LevelObjectsModel.Objects.Count() > 0)
        line.Fail(fmt::format("the size is 8 to {}, and comes first", LevelLimits::TerrainSide));
    TerrainModel& terrain = _model->TerrainModel;
    terrain.Width.SetV(size);
    terrain.Height.SetV(size);
    // Levels belong to the corners of cells, the other lists to the cells themselves: size 8 means
    // 81 levels but 64 cells.
    Blank(terrain.Levels, (size + 1) * (size + 1));

    const auto blankCells = [&](auto&... lists) { (Blank(lists, size * size), ...); };
    RailsModel& rails = _model->RailsModel;
    blankCells(terrain.TextureIndices, rails.Rails, rails.ArrowDirection, rails.Bridges, rails.BridgeSurfaceLevels,
               rails.Tunnels, rails.TunnelSurfaceLevels, rails.Undeletable);
    // IsInView judges by this view, which must follow the new size.
    _view = HeadView::Fit(static_cast<float>(size), HeadView::WideFrame, HeadView::WideFrame);
}

void LevelBuilder::SetSeed(Line& line) {
    _model->TerrainModel.RandomSeed.SetV(line.Int());
    // Restarts the random sequence. Commands above this line have drawn from the earlier one, and
    // those below draw in turn, so adding a command that draws changes what the later ones get.
    _random = RandomSource(_model->TerrainModel.RandomSeed.V());
}

void LevelBuilder::SetFunds(Line& line) {
    _model->GeneralModel.Funds.SetV(line.Int());
}

// A source gives the times as the player sees them.
void LevelBuilder::SetStars(Line& line) {
    GeneralModel& general = _model->GeneralModel;
    // The words are read for three stars, then two, then one.
    for (auto* time : {&general.Time3Stars, &general.Time2Stars, &general.Time1Star})
        time->SetV(line.Int() - LevelSetup::StarTimeAllowance);
}

void LevelBuilder::SetEngines(Line& line) {
    _model->TrainsModel.InitialTrainCount.SetV(line.Int());
    _model->TrainsModel.MaximumTrainCount.SetV(line.Int());
}

void LevelBuilder::SetEpochs(Line& line) {
    _model->TrainsModel.InitialTrainEpoch.SetV(line.Int());
    _model->TrainsModel.MaximumTrainEpoch.SetV(line.Int());
}

void LevelBuilder::SetBridge(Line& line) {
    ChooseSpan(line, _prefabs, false, _model->GeneralModel.BridgeId, _model->GeneralModel.BridgesProhibited);
}

void LevelBuilder::SetTunnel(Line& line) {
    ChooseSpan(line, _prefabs, true, _model->GeneralModel.TunnelId, _model->GeneralModel.TunnelsProhibited);
}

void LevelBuilder::AddChallenge(Line& line) {
    // The count goes up before it is tested: the first challenge fills ChallengeA, the second
    // ChallengeB, and a third fails.
    if (++_challenges > 2)
        line.Fail("a level has two challenges");
    ChallengeInfoProperty& challenge =
        _challenges == 1 ? _model->GeneralModel.ChallengeA : _model->GeneralModel.ChallengeB;
    challenge.Type.SetV(line.As<ChallengeType>(line.Word()));
    challenge.Argument.SetV(line.HasWord() ? line.Int() : 0);
}

void LevelBuilder::SetMechanic(Line& line) {
    _model->GeneralModel.SpecialMechanic.SetV(line.As<SpecialMechanicType>(line.Word()));
    _model->GeneralModel.SpecialMechanicParameters.SetV(line.HasWord() ? line.Word() : "");
}

void LevelBuilder::SetColourTrains(Line& line) {
    ColorTrainsModel& colours = _model->ColorTrainsModel;
    colours.Limit.SetV(line.Int());
    while (line.HasPoint()) {
        const Vector2I step = line.Cell();
        // A pair is an index and its value, not a place on the map: "3,2" sets entry 3 of the
        // schedule to 2.
        colours.Schedule.SetAt(step.X, step.Y);
    }
}

void LevelBuilder::ScheduleStation(Line& line) {
    auto& schedule = _model->ColorTrainsModel.BuildSchedule;
    int free = 0;
    // An entry with an empty mask counts as free. Words are never empty, so ColourMask sets at
    // least one bit and a filled entry is not overwritten.
    while (free < schedule.Count() && schedule[free].Mask != 0)
        ++free;
    if (free == schedule.Count())
        line.Fail("the build schedule is full");
    const int scheduled = line.Int();
    schedule.SetAt(free, {scheduled, ColourMask(line.Word(), line)});
}

void LevelBuilder::SetReward(Line& line) {
    // The mask itself is the index, so "AC 3" sets entry 5 to 3. It is taken in a statement of its
    // own because C++ does not fix the order in which arguments are evaluated, and both take the
    // next word.
    const int colours = ColourMask(line.Word(), line);
    _model->ColorTrainsModel.RewardCoefficient.SetAt(colours, line.Int());
}

}
