/*
 * Fills the registry from the template folder, kind by kind, in an order that lets later kinds
 * name earlier ones. For each file the fields of one template after another go to the reader for
 * that kind, and fields it did not ask for are then refused. The readers check values as they take
 * them, so a wrong one fails at its place in the file. Level objects, engines and wagons also get
 * a builder, which runs only when a copy is made. City upgrades may point ahead, so they are
 * collected first and resolved once all level objects are known.
 */
#include "scene/templates/TemplateReader.h"

#include <algorithm>

#include "platform/io/Files.h"
#include "scene/templates/TemplateAssembly.h"
#include "scene/templates/TemplateFields.h"

namespace Branwick::inline Client {
namespace {

constexpr int MaxSide = 256;
/// Each is a copy in the scene, for as long as the pool lasts.
constexpr int MaxLavaBubbles = 64;

template <class Template>
using Assembler = void (*)(SceneObject&, const Template&, const GamePrefabs&);

// PrefabId must be set before this, since it is copied into the object template here.
template <class Template>
void AttachBuilder(Template& source, Assembler<Template> assemble, const GamePrefabs& prefabs) {
    // The builder refers to the template and the registry without owning them, so neither may move
    // or go away while copies are made. The map and the deques that hold the templates keep their
    // elements in place as they grow.
    source.Object = std::make_shared<ObjectTemplate>(
        source.PrefabId, [&source, assemble, &prefabs](SceneObject& object) { assemble(object, source, prefabs); });
}

template <class Template>
const Template* Named(const GamePrefabs& prefabs, const Template* (GamePrefabs::*find)(std::string_view) const,
                      const Json& id) {
    const Template* found = (prefabs.*find)(id.As<std::string>());
    // Fail does not return, so callers get a pointer that is never null. It is raised on the id,
    // which leads to the line that names the unknown template.
    if (!found)
        id.Fail("there is no template " + id.Text());
    return found;
}

// Both ends are allowed: with 1 and 256, each of these two passes while 0 and 257 fail.
int InRange(const Json& value, int least, int most) {
    const int number = value.As<int>();
    if (number < least || number > most)
        value.Fail("expected a number from " + std::to_string(least) + " to " + std::to_string(most));
    return number;
}

float Positive(const Json& value) {
    if (value.As<float>() <= 0)
        value.Fail("expected a number above 0");
    return value.As<float>();
}

LevelObjectParameters ReadParameters(const TemplateFields& fields) {
    // The two sides of "size" are the only required fields here. The others may be left out and
    // then give false, 0 or the enum's zero value.
    return {
        .Width = InRange(fields["size"][0], 1, MaxSide),
        .Height = InRange(fields["size"][1], 1, MaxSide),
        .PlacementTolerance = fields.Get<float>("tolerance"),
        .FreeRotation = fields.Get<bool>("freeRotation"),
        .IsPermanent = fields.Get<bool>("permanent"),
        .DoNotBlockDeletion = fields.Get<bool>("passable"),
        .IsImmutable = fields.Get<bool>("immutable"),
        .DestroyFee = fields.Get<int>("fee"),
        .IsBridge = fields.Get<bool>("bridge"),
        .IsTunnel = fields.Get<bool>("tunnel"),
        .RailsRestrictedUderSurface = fields.Get<bool>("floods"),
        .Type = fields.GetEnum<LevelObjectType>("type"),
        .Internal = fields.Get<bool>("internal"),
        .NonScaleable = fields.Get<bool>("fixedScale"),
        .MetaKey = fields.Find("water") ? MetaKey::WaterColor : MetaKey::None,
    };
}

void ReadDecorations(LevelObjectTemplate& target, const TemplateFields& fields) {
    if (const std::optional<Json> water = fields.Find("water"))
        target.Water = ReadHexColor(*water);
    if (const std::optional<Json> flare = fields.Find("flare")) {
        // Asked for only beside a flare, so a "flareSize" without one is refused as an unread
        // field.
        const std::optional<Json> size = fields.Find("flareSize");
        // The default size is taken from a fresh FlareTemplate, which keeps that number in one
        // place.
        target.Flare = {ReadHexColor(*flare), size ? Positive(*size) : FlareTemplate().Size};
    }
    if (const std::optional<Json> mist = fields.Find("mist"))
        target.Mist = ReadHexColor(*mist);
    target.IsMeteoriteRock = fields.Get<bool>("meteorite");
    // 0 is accepted and means no lava, as BuildLevelObject adds the component only for a count
    // above it.
    if (const std::optional<Json> bubbles = fields.Find("bubbles"))
        target.LavaBubbles = InRange(*bubbles, 0, MaxLavaBubbles);
    target.RocketNode = fields.Get<std::string>("rocket");
}

}

void TemplateReader::Read(const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : Files::List(folder / "objects", ".json"))
        ReadEach(file, &TemplateReader::ReadLevelObject);
    // Waits until every file of level objects has been read, so a city may name an upgrade that
    // stands later or in another file.
    for (const auto& [city, upgrade] : _upgrades) {
        city->Upgrade = Named(_prefabs, &GamePrefabs::FindLevelObject, upgrade);
        if (!city->Upgrade->City)
            upgrade.Fail(upgrade.Text() + " is no city");
    }
    // The order matters from here on: a wagon may name the engine it is a tender for, bridges are
    // made of level objects, and the roles name level objects, engines and wagons.
    ReadEach(folder / "engines.json", &TemplateReader::ReadEngine);
    ReadEach(folder / "wagons.json", &TemplateReader::ReadVagon);
    ReadEach(folder / "bridges.json", &TemplateReader::ReadBridge);
    ReadRoles(Json::Load(folder / "roles.json"));
}

void TemplateReader::ReadEach(const std::filesystem::path& file, void (TemplateReader::*read)(const TemplateFields&)) {
    for (const TemplateFields& fields : TemplateFields::AllOf(Json::Load(file))) {
        (this->*read)(fields);
        // Comes after the reader, because only then is the record of requested fields complete;
        // any earlier it would refuse good ones.
        fields.RejectUnread();
    }
}

void TemplateReader::ReadLevelObject(const TemplateFields& fields) {
    // The map is shared by all the files, so an id must be unique across the whole folder and not
    // just within its own file.
    const auto [entry, isNew] = _prefabs._levelObjects.try_emplace(fields.Id());
    if (!isNew)
        fields.Fail("another level object has this id");

    // Filled in place in the map, because the builder, the group list and the pending city
    // upgrades all keep pointers or references into this very element.
    LevelObjectTemplate& target = entry->second;
    // ReadModelAndSound sets this as well, but it is skipped for water, flares and mist.
    target.PrefabId = fields.Id();
    target.NameKey = fields.Get<std::string>("name");
    target.Group = fields["group"].As<std::string>();
    target.Parameters = ReadParameters(fields);
    ReadDecorations(target, fields);
    // Water, flares and mist have no model: the name stays empty, and BuildLook gives them a thin
    // box. As "model" and "sound" are not asked for then, a template that has them anyway is
    // refused.
    if (!target.Water && !target.Flare && !target.Mist)
        ReadModelAndSound(target, fields);

    // Needs the parameters read above, since the exit is checked against the footprint.
    if (fields.Find("produces"))
        target.Production = ReadProduction(fields, target.Parameters);
    if (fields.Get<bool>("city")) {
        target.City = CityTemplate{{fields.Get<int>("upgradeCost"), fields.Get<bool>("upgradeByQuest")}};
        // The address of the city stays good until Read resolves it, as the map does not move its
        // elements and City is not assigned again.
        if (const std::optional<Json> upgrade = fields.Find("upgrade"))
            _upgrades.emplace_back(&*target.City, *upgrade);
    }
    // Comes after the decorations and the production, because some activators require that the
    // target already has its water or its production.
    if (fields.Find("activator"))
        target.Activator = ReadActivator(fields, target);
    AttachBuilder(target, TemplateAssembly::BuildLevelObject, _prefabs);
    AddToGroup(target);
}

ProductionTemplate TemplateReader::ReadProduction(const TemplateFields& fields,
                                                  const LevelObjectParameters& footprint) {
    ProductionObjectParameters parameters;
    // "exit" is a pair of offset and length, the first limited by the width and the second by the
    // height. On a footprint of 4 by 3 the offset runs from 0 to 3 and the length from 1 to 3.
    parameters.ExitOffset = InRange(fields["exit"][0], 0, footprint.Width - 1);
    parameters.ExitLength = InRange(fields["exit"][1], 1, footprint.Height);
    parameters.ProducingResource = fields.GetEnum<ResourceType>("produces");
    // The inputs keep the order of the file, and one that is listed twice is entered twice.
    if (const std::optional<Json> inputs = fields.Find("requires"))
        for (const Json& input : inputs->Items())
            parameters.RequiredResources.push_back(TemplateFields::AsEnum<ResourceType>(input));
    parameters.AcceptsCityGoods = fields.Get<bool>("cityGoods");
    parameters.AllowChangeProducingResources = fields.Get<bool>("choosable");
    parameters.TimeBasedProduction = fields.Get<bool>("timed");
    parameters.SpecialMechanics = fields.GetEnum<ProductionObjectSpecialMechanics>("mechanics");
    // The one field "site" serves twice, as a checked model name and as a template of that model,
    // and every production needs it.
    return {parameters, ModelName(fields["site"]), Prop(fields["site"])};
}

ActivatorTemplate TemplateReader::ReadActivator(const TemplateFields& fields, const LevelObjectTemplate& owner) const {
    using enum LevelObjectActivatorType;
    ActivatorTemplate activator{
        .Type = fields.GetEnum<LevelObjectActivatorType>("activator"),
        .Duration = fields.Get<float>("duration"),
        .CustomDuration = fields.Get<bool>("customDuration"),
        .Delta = fields.Get<Vec3>("delta"),
        .WithReverse = fields.Get<bool>("reverse"),
    };
    if (const std::optional<Json> sounds = fields.Find("sounds"))
        for (const Json& sound : sounds->Items())
            activator.Sounds.push_back(sound.As<std::string>());

    // The fields below are asked for only by the kinds that use them. That makes them required
    // there and refused elsewhere: a "phase" must be given for Fog but fails for Icon.
    const LevelObjectActivatorType kind = activator.Type;
    if (kind == Fog || kind == Meteorite || kind == Drawbridge)
        activator.ActiveTime = Positive(fields["phase"]);
    if (kind == Icon)
        activator.Icon = fields["icon"].As<std::string>();
    if (kind == BreakGround)
        activator.HelperPrefab = Effect(fields["explosion"]);
    if (kind == Meteorite && !owner.Water)
        fields.Fail("a meteorite shower needs \"water\"");
    if (kind == BuildStation && !owner.Production)
        fields.Fail("a buried station must be a production");
    return activator;
}

void TemplateReader::AddToGroup(const LevelObjectTemplate& levelObject) {
    std::vector<LevelObjectGroup>& groups = _prefabs.GrouppedLevelObjects;
    // Groups stand in the order in which their first members are read, and the objects within a
    // group in reading order.
    auto group = std::ranges::find(groups, levelObject.Group, &LevelObjectGroup::Name);
    // Inserting may move the whole vector, so the iterator is replaced by the one that insert
    // returns.
    if (group == groups.end())
        group = groups.insert(group, {levelObject.Group, {}});
    group->LevelObjects.push_back(&levelObject);
}

void TemplateReader::ReadEngine(const TemplateFields& fields) {
    // Asked before the new entry is added, which would find itself once its id is set.
    if (_prefabs.FindEngineObject(fields.Id()))
        fields.Fail("another engine has this id");

    // Added first and filled in place, since the builder keeps its address. If a field fails, the
    // exception leaves the constructor of the registry, and the half-read entry goes with it.
    EngineTemplate& target = _prefabs.EngineObjects.emplace_back();
    ReadModelAndSound(target, fields);
    // Without an "icon", the id "abc" gives "engines/abc". The fallback is a std::string, which
    // also fixes the type that is read.
    target.Icon = fields.Get("icon", "engines/" + fields.Id());
    target.Parameters = {
        .Generation = fields["generation"].As<int>(),
        .Upgrade = fields.Get<int>("upgrade"),
        .Speed = Positive(fields["speed"]),
        .Acceleration = Positive(fields["acceleration"]),
        .Length = Positive(fields["length"]),
        .SpecialMechanics = fields.GetEnum<EngineSpecialMechanics>("mechanics"),
    };
    AttachBuilder(target, TemplateAssembly::BuildEngine, _prefabs);
}

void TemplateReader::ReadVagon(const TemplateFields& fields) {
    if (_prefabs.FindVagonObject(fields.Id()))
        fields.Fail("another wagon has this id");

    // Filled in place for the same reason as an engine, and kept in the order of the file.
    VagonTemplate& target = _prefabs.VagonObjects.emplace_back();
    ReadModelAndSound(target, fields);
    target.Parameters = {TemplateFields::AsEnum<ResourceType>(fields["carries"]), Positive(fields["length"])};
    if (const std::optional<Json> engine = fields.Find("tenderFor"))
        target.TenderForEngine = Named(_prefabs, &GamePrefabs::FindEngineObject, *engine);
    AttachBuilder(target, TemplateAssembly::BuildVagon, _prefabs);
}

void TemplateReader::ReadBridge(const TemplateFields& fields) {
    // FindBridgeObject would not do for this check, as it answers an unknown id with another
    // bridge of the same kind.
    if (std::ranges::find(_prefabs.BridgeObjects, fields.Id(), &BridgeObject::PrefabId) != _prefabs.BridgeObjects.end())
        fields.Fail("another bridge has this id");

    // Can be put together aside and moved in when complete, because a bridge has no builder that
    // would hold on to its address.
    BridgeObject bridge{
        .PrefabId = fields.Id(),
        .StartSection = ReadSection(fields, "start"),
        .MainSection = ReadSection(fields, "main"),
        .FillSection = ReadSection(fields, "fill"),
        .PricePerCell = fields["pricePerCell"].As<int>(),
        .IsTunnel = fields.Get<bool>("tunnel"),
        .Internal = fields.Get<bool>("internal"),
    };
    // Only "start" is required; a missing "main" or "fill" leaves an empty section.
    if (!bridge.StartSection.Plain)
        fields.Fail("the field \"start\" is missing");
    _prefabs.BridgeObjects.push_back(std::move(bridge));
}

BridgeObject::Section TemplateReader::ReadSection(const TemplateFields& fields, std::string_view key) const {
    const std::optional<Json> ids = fields.Find(key);
    if (!ids)
        return {};
    // Each id must name a level object that has been read already.
    const auto variant = [&](size_t index) { return Named(_prefabs, &GamePrefabs::FindLevelObject, (*ids)[index]); };
    // The first id gives the plain variant. The second is optional, and its pointer is null when
    // the list has just one.
    return {variant(0), ids->Size() > 1 ? variant(1) : nullptr};
}

void TemplateReader::ReadRoles(const Json& roles) {
    // The roles do not go through TemplateFields, so misspelt names are caught by this list
    // instead. A new role has to be added here as well as read below.
    roles.AllowOnly({"crater", "longHaulEngine", "expressEngine", "mountainEngine", "expressCoach", "coaches",
                     "explosion", "construction", "lavaBubble", "smoke"});
    const auto engine = [&](const Json& id) { return Named(_prefabs, &GamePrefabs::FindEngineObject, id); };
    const auto vagon = [&](const Json& id) { return Named(_prefabs, &GamePrefabs::FindVagonObject, id); };

    _prefabs.Crater = Named(_prefabs, &GamePrefabs::FindLevelObject, roles["crater"]);
    _prefabs.LongNonControllableTrain = engine(roles["longHaulEngine"]);
    _prefabs.HogwartsExpress = engine(roles["expressEngine"]);
    _prefabs.UshuaiaEngine = engine(roles["mountainEngine"]);
    _prefabs.HogwartsVagon = vagon(roles["expressCoach"]);
    for (const Json& coach : roles["coaches"].Items())
        _prefabs.WorkersVagonsPrefabs.push_back(vagon(coach));

    _prefabs.Explosion = Effect(roles["explosion"]);
    _prefabs.Construction = Effect(roles["construction"]);
    _prefabs.LavaBubble = Prop(roles["lavaBubble"]);
    // AddSmoke matches these kinds with the names of emitter nodes in the models. Nothing compares
    // the two here, and a kind that fits no emitter is simply not used.
    for (const auto& [kind, puffs] : roles["smoke"].Members())
        for (const Json& puff : puffs.Items())
            _prefabs.SmokePuffs[kind].push_back(Prop(puff));
}

void TemplateReader::ReadModelAndSound(ModelTemplate& target, const TemplateFields& fields) const {
    target.PrefabId = fields.Id();
    target.Sound = fields.Get<std::string>("sound");
    const std::optional<Json> model = fields.Find("model");
    // The id doubles as the name of the recipe when no model is given.
    target.Model = model ? ModelName(*model) : fields.Id();
    // A given model has passed the check in ModelName, so this can fail only for an id used as the
    // name. Checking now shows the mistake at loading and not when the first copy is built.
    if (!_prefabs.Models.Has(target.Model))
        fields.Fail("it needs a \"model\", or a recipe named after it");
}

std::string TemplateReader::ModelName(const Json& value) const {
    std::string model = value.As<std::string>();
    if (!_prefabs.Models.Has(model))
        value.Fail("there is no recipe or model file for " + value.Text());
    return model;
}

TemplateRef TemplateReader::Prop(const Json& model) {
    const std::string name = ModelName(model);
    // The first request for a model adds an empty entry, which is filled below; later requests
    // share that one template.
    TemplateRef& prop = _props[name];
    // The builder copies the name, which is local to this call, but only refers to the models, so
    // the template must not be used once the registry is gone.
    if (!prop)
        prop = std::make_shared<ObjectTemplate>(
            name, [name, &models = _prefabs.Models](SceneObject& object) { models.Bake(name)->BuildOn(object); });
    return prop;
}

TemplateRef TemplateReader::Effect(const Json& model) const {
    const std::string name = ModelName(model);
    // Each call makes a template of its own, unlike Prop. The clip and the hiding at its end are
    // added by BuildEffect, which is why a plain prop will not serve here.
    return std::make_shared<ObjectTemplate>(name, [name, &prefabs = _prefabs](SceneObject& object) {
        TemplateAssembly::BuildEffect(object, name, prefabs);
    });
}

}
