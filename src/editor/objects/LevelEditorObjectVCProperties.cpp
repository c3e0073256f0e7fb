// Showing and editing the selected object's properties.
#include <algorithm>

#include "editor/gizmo/GizmoController.h"
#include "editor/objects/LevelEditorObjectVC.h"
#include "game_state/actions/ChangeLevelObjectAction.h"
#include "game_state/actions/ChangeProductionRequirementsAction.h"
#include "game_state/actions/SetQuestAction.h"
#include "platform/core/Numbers.h"
#include "scene/activators/LevelObjectActivator.h"
#include "scene/objects/LevelObject.h"
#include "scene/objects/ProductionObject.h"
#include "scene/objects/WorkshopLevelObject.h"
#include "scene/vendors/Vendors.h"

namespace Branwick::inline LevelEditor {
namespace {

using Mechanics = ProductionObjectSpecialMechanics;

constexpr const char* DefaultWaterColor = "#5392A7";

/// With two places, and no sign on what rounds to nothing, as a nudge of the gizmo leaves "-0.00".
std::string Hundredths(float value) {
    // The fixed two places are what the sign check below relies on. -0.004 formats as "-0.00",
    // holds nothing but signs, zeros and the point, and so loses its sign, while -0.01 contains a
    // 1 and keeps it.
    std::string text = fmt::format("{:.2f}", value);
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

// A user-made object's title, else the template's id with blanks for underscores, as the palette names them.
// The workshop is asked, for a level names its templates after the objects that use them.
std::string TitleOf(const LevelObject& selected) {
    // Falls back in steps: the id stays the title unless it parses as a user-made item's id and
    // the workshop lists that item. Underscores are replaced last, so a listed title loses its own
    // as well.
    std::string title = selected.PrefabId();
    if (const auto item = WorkshopLevelObject::ItemIdOf(title))
        if (const WorkshopObjectRef listed = Vendors::Workshop().FindObject(*item))
            title = listed->Title();
    std::ranges::replace(title, '_', ' ');
    return title;
}

// The one order behind every resource dropdown here: an option's index is an index into this list.
// ResourceNames builds the captions from it, and Chosen and Choose translate by it, so a dropdown
// filled in another order would pick the wrong resource.
const std::vector<ResourceType>& ResourceValues() {
    static const auto sorted = [] {
        std::vector<ResourceType> resources;
        resources.reserve(ResourceTypeCount);
        // Walks the numeric values from 0 up to the count, which requires the enum to be
        // contiguous and to start at 0.
        for (int value = 0; value < ResourceTypeCount; ++value)
            resources.push_back(ResourceType(value));
        std::ranges::sort(resources, {}, [](ResourceType resource) { return std::string(EnumName(resource)); });
        return resources;
    }();
    return sorted;
}

// The inverse of Choose. An index outside the list throws from at() rather than yielding some
// other resource.
ResourceType Chosen(const Dropdown& dropdown) {
    return ResourceValues().at(dropdown.Value());
}

void Choose(Dropdown& dropdown, ResourceType resource) {
    dropdown.SetValueSilently(
        static_cast<int>(std::ranges::find(ResourceValues(), resource) - ResourceValues().begin()));
}

void Fill(const Handle<InputField>& field, const std::string& text) {
    BindedField::SetInputFieldValue(*field, text);
}

// A typed cell or offset beyond the edge is brought back to it: an object off the terrain could be neither seen nor
// picked again.
void KeepOnTerrain(const TerrainModel& terrain, Vector2I& cell, Vec3& offset) {
    // At least 0 even for a terrain without cells, because std::clamp needs a lower bound that is
    // not above the upper one.
    const int lastX = std::max(terrain.Width.V() - 1, 0), lastY = std::max(terrain.Height.V() - 1, 0);
    cell = {std::clamp(cell.X, 0, lastX), std::clamp(cell.Y, 0, lastY)};
    // The offset counts from the cell, so its range depends on the cell clamped just above and has
    // to come second. With a width of 10 the last cell is 9: a typed cell of 12 becomes 9 and
    // allows offsets from -9 to 0, while cell 7 allows -7 to 2.
    offset.x = std::clamp(offset.x, -float(cell.X), float(lastX - cell.X));
    offset.z = std::clamp(offset.z, -float(cell.Y), float(lastY - cell.Y));
}

bool Requires(const ProductionModel& production, ResourceType resource) {
    return std::ranges::find(production.RequiredResources, resource) != production.RequiredResources.end();
}

}

// The widget is bound to the property even when its row is hidden, so one widget can serve
// whichever object or meaning is shown next.
void LevelEditorObjectVC::Setting::Show(const IModelProperty& property, bool visible) const {
    Binding->SetPropertyName(property.Name());
    Row->SetActive(visible);
}

std::vector<std::string> LevelEditorObjectVC::ResourceNames() {
    std::vector<std::string> names;
    for (const ResourceType resource : ResourceValues())
        names.emplace_back(EnumName(resource));
    return names;
}

// Fills the whole panel from the model, then decides by the object's kind which sections appear.
// City and production data are looked up by RuntimeId, and a missing entry means that the object
// is not of that kind.
void LevelEditorObjectVC::ShowObject(const LevelObject& selected, const LevelObjectModel& object) {
    const LevelObjectParameters& parameters = selected.Parameters();
    Ui.Title->SetText(TitleOf(selected));
    Fill(Ui.CellX, std::to_string(object.Cell.V().X));
    Fill(Ui.CellY, std::to_string(object.Cell.V().Y));
    Fill(Ui.OffsetX, Hundredths(object.Offset.V().x));
    Fill(Ui.OffsetY, Hundredths(object.Offset.V().y));
    Fill(Ui.OffsetZ, Hundredths(object.Offset.V().z));
    Fill(Ui.Rotation, fmt::format("{:.0f}", object.Rotation.V()));
    Fill(Ui.Scale, Hundredths(object.Scale.V()));
    // Only the field is locked here. OnPositionChange still reads it and sends its value through
    // GizmoController::AllowedScale along with the object's parameters.
    Ui.Scale->SetInteractable(!parameters.NonScaleable);

    Ui.SpecialActionId.Show(object.SpecialObjectId);
    Ui.ActiveObjectArgs.Show(object.ActiveObjectArgs, selected.Object().Find<LevelObjectActivator>() != nullptr);
    Ui.Meta.Show(object.Metadata, parameters.MetaKey != MetaKey::None);
    Ui.Meta.Caption->SetText(std::string(EnumName(parameters.MetaKey)));
    // Water objects keep their colour in the metadata. While that is empty, the field shows the
    // default colour in place of a blank, and the model itself is not written here.
    const bool isWater = parameters.MetaKey == MetaKey::WaterColor;
    if (isWater && object.Metadata.V().empty())
        Fill(Ui.Meta.Binding->Object().Get<InputField>(), DefaultWaterColor);

    const LevelObjectsModel& objects = Game::Model().LevelObjectsModel;
    const CityModel* city = objects.Cities.Find(selected.RuntimeId);
    Ui.CityProperties->SetActive(city != nullptr);
    if (city)
        ShowCity(*city);

    const ProductionModel* production = objects.Productions.Find(selected.RuntimeId);
    const auto* building = selected.Object().Find<ProductionObject>();
    const Mechanics kind = building ? building->Parameters().SpecialMechanics : Mechanics::None;
    // Needs both the model's production entry and the scene's ProductionObject, since the values
    // come from the first and the kind from the second. One-way drivethroughs and hyperloops have
    // nothing to set here, so their panel stays hidden.
    const bool hasSettings = production && building && kind != Mechanics::OneWayDrivethrough && !IsHyperloop(kind);
    Ui.ProductionProperties->SetActive(hasSettings);
    if (hasSettings)
        ShowProduction(*production, building->Parameters());

    // Tests the production entry and not hasSettings, so a hyperloop that has one shows neither
    // the production panel nor this one.
    Ui.CustomSettingsPanel->SetActive(!isWater && !city && !production);
    ShowCustomSettings(object);
}

// Every slot is written, including those past the city's quests, or they would go on showing the
// quests of the city selected before. With three slots and one quest, the last two get a
// placeholder quest with the first resource by name.
void LevelEditorObjectVC::ShowCity(const CityModel& city) {
    for (int slot = 0; slot < std::ssize(Ui.Quests); ++slot) {
        const CityQuest quest = slot < city.Quests.Count() ? city.Quests[slot] : CityQuest{ResourceValues().front()};
        Choose(*Ui.Quests[slot].Resource, quest.ResourceType);
        Fill(Ui.Quests[slot].Count, std::to_string(quest.Count));
    }
}

// The same few model values mean different things for different mechanics, so the captions and the
// visibility of the rows are chosen here together. Every row is set on each call, because the
// panel is shared by all production objects.
void LevelEditorObjectVC::ShowProduction(const ProductionModel& production,
                                         const ProductionObjectParameters& parameters) {
    const Mechanics kind = parameters.SpecialMechanics;
    // Time-based production takes precedence over the toll and embargo meanings: a timed
    // PaidDrivethrough is not treated as a toll, so its store size row is captioned "Delay" and
    // its time row stays visible.
    const bool isTimed = parameters.TimeBasedProduction;
    const bool isToll = !isTimed && kind == Mechanics::PaidDrivethrough;
    const bool isEmbargo = !isTimed && kind == Mechanics::EmbargoStation;
    const bool isMarket = kind == Mechanics::Market;
    const bool isDecompositor = kind == Mechanics::Decompositor;

    Ui.TimeToProduce.Show(production.TimeToProduce, !isToll && !isEmbargo);
    Ui.TimeToProduce.Caption->SetText(isMarket ? "Product price" : "Time to produce");
    Ui.InitialResources.Show(production.ProducedResources, !isToll && !isEmbargo);
    Ui.StoreSize.Show(production.StoreSize, !isEmbargo);
    // The order of the tests matters. A market that is also timed reads "Max carts", because the
    // market is asked about first.
    Ui.StoreSize.Caption->SetText(isMarket ? "Max carts" : isTimed ? "Delay" : isToll ? "Fee" : "Store size");
    Ui.IncompliteProduction.Show(production.Incomplete);
    Ui.CompleteProductionPrice.Show(production.BuildPrice);

    Ui.CustomResource->Object().Parent()->SetActive(parameters.AllowChangeProducingResources || isDecompositor);
    const bool hasList = kind == Mechanics::CustomRequirements || isDecompositor;
    Ui.CustomResourceLabel->SetText(isDecompositor ? "Requires"
                                    : isEmbargo    ? "Forbidden"
                                    : hasList      ? "Produces"
                                                   : "Producing");
    // Provisional for a decompositor: ShowRequirements, called below, replaces this choice with
    // the resource that it takes in. It must therefore run after this line.
    Choose(*Ui.CustomResource, production.ProducingResource.V());
    Ui.ProductionRequirementPanel->SetActive(hasList);
    if (hasList)
        ShowRequirements(production, isDecompositor);
}

// For a decompositor the list is of what it makes, and the single resource is what it takes.
void LevelEditorObjectVC::ShowRequirements(const ProductionModel& production, bool isDecompositor) {
    const auto& listed = isDecompositor ? production.ProducingResources : production.RequiredResources;
    Ui.RequiresLabel->SetText(isDecompositor ? "Decomposes to" : "Requires");
    // A slot is in use when the model's list reaches it. With four slots and two listed resources,
    // the first two are ticked and can be changed, and the others are unticked, locked and set to
    // the first resource by name.
    for (int slot = 0; slot < std::ssize(Ui.Requirements); ++slot) {
        const bool isUsed = slot < listed.Count();
        Ui.Requirements[slot].Used->SetValueSilently(isUsed);
        Ui.Requirements[slot].Resource->SetInteractable(isUsed);
        Choose(*Ui.Requirements[slot].Resource, isUsed ? listed[slot] : ResourceValues().front());
    }

    Ui.RequiresWorkersToggle->Object().SetActive(isDecompositor);
    Ui.RequiresElecticityToggle->Object().SetActive(isDecompositor);
    // The toggles and the input dropdown below are a decompositor's alone; for other kinds the
    // choice made in ShowProduction stands.
    if (!isDecompositor)
        return;
    Ui.RequiresWorkersToggle->SetValueSilently(Requires(production, ResourceType::Workers));
    Ui.RequiresElecticityToggle->SetValueSilently(Requires(production, ResourceType::Electricity));
    // A decompositor's RequiredResources mixes its input with Workers and Electricity, which have
    // toggles of their own. The first entry that is neither is taken as the input, wherever it
    // stands in the list.
    const auto input = std::ranges::find_if(production.RequiredResources, [](ResourceType resource) {
        return resource != ResourceType::Workers && resource != ResourceType::Electricity;
    });
    // Without such an entry the dropdown falls back to the resource whose value is 0, which need
    // not be the first by name.
    Choose(*Ui.CustomResource, input == production.RequiredResources.end() ? ResourceType{} : *input);
}

// The dependent rows appear only once custom settings are on, and the last two exclude each other:
// the price belongs to an object that can be deleted, and the blocking choice to a permanent one.
void LevelEditorObjectVC::ShowCustomSettings(const LevelObjectModel& object) {
    const bool isCustom = object.CustomSettings.V();
    Ui.EnableCustomSettings.Show(object.CustomSettings);
    Ui.Deletable.Show(object.IsPermanent, isCustom);
    Ui.DeletablePrice.Show(object.DestroyFee, isCustom && !object.IsPermanent.V());
    Ui.DontBlockRails.Show(object.DoNotBlockDeletion, isCustom && object.IsPermanent.V());
}

// Shared by the cell, offset, rotation and scale fields. They are sent as one action, so all seven
// must parse: if one is unreadable, or nothing is selected, no action goes out and OnRuntimeChange
// runs instead.
void LevelEditorObjectVC::OnPositionChange() {
    const auto number = [](const Handle<InputField>& field) { return ParseFloat(field->Text()); };
    const auto cellX = ParseInt(Ui.CellX->Text()), cellY = ParseInt(Ui.CellY->Text());
    const auto x = number(Ui.OffsetX), y = number(Ui.OffsetY), z = number(Ui.OffsetZ);
    const auto rotation = number(Ui.Rotation), scale = number(Ui.Scale);
    const LevelObject* selected = EditorState().SelectedLevelObject.Get();
    // A typed scale of 0 would leave an object that can be neither seen nor clicked.
    if (!selected || !cellX || !cellY || !x || !y || !z || !rotation || !scale)
        return OnRuntimeChange();
    Vector2I cell(*cellX, *cellY);
    Vec3 offset(*x, *y, *z);
    // Corrects cell and offset in place before they are sent, so the action carries values that
    // are already within the terrain.
    KeepOnTerrain(Game::Model().TerrainModel, cell, offset);
    // A typed scale of 0 would leave an object that can be neither seen nor clicked.
    Game::ActionSender().SendAction(ChangeLevelObjectAction{
        selected->RuntimeId, cell, offset, rotation, GizmoController::AllowedScale(*scale, selected->Parameters())});
}

// The handler gets only the widget, so its row is found by comparing addresses with the slots'
// dropdowns. A widget that belongs to no slot gives -1, which SendQuestInfo ignores.
void LevelEditorObjectVC::OnQuestResourceChange(const Dropdown& dropdown) {
    const auto found =
        std::ranges::find(Ui.Quests, &dropdown, [](const QuestSlot& slot) { return slot.Resource.Get(); });
    SendQuestInfo(found == Ui.Quests.end() ? -1 : static_cast<int>(found - Ui.Quests.begin()));
}

void LevelEditorObjectVC::OnQuestCountChange(const InputField& input) {
    const auto found = std::ranges::find(Ui.Quests, &input, [](const QuestSlot& slot) { return slot.Count.Get(); });
    SendQuestInfo(found == Ui.Quests.end() ? -1 : static_cast<int>(found - Ui.Quests.begin()));
}

void LevelEditorObjectVC::SendQuestInfo(int index) {
    if (index < 0)
        return;
    const QuestSlot& slot = Ui.Quests.at(index);
    const LevelObject* selected = EditorState().SelectedLevelObject.Get();
    // Looked up afresh for each edit, since the selection may have changed or may not be a city at
    // all. In both cases nothing is sent.
    const CityModel* city = selected ? Game::Model().LevelObjectsModel.Cities.Find(selected->RuntimeId) : nullptr;
    if (!city)
        return;
    // Text that is not a number counts as 0.
    const int count = ParseInt(slot.Count->Text()).value_or(0);
    // A slot past the city's quests holds no quest: one that asks for nothing stays empty, and one that asks for
    // something joins the end, so that no order of nothing shows over the city or is saved with the level.
    const int quests = city->Quests.Count();
    if (index >= quests && count <= 0)
        return Fill(slot.Count, "0");
    // The index is capped at the number of quests, so a new quest lands directly behind the last
    // one and leaves no gap. In a city with one quest, a count of 5 typed in the third slot is
    // sent as index 1. A count of 0 for an existing quest is still sent.
    Game::ActionSender().SendAction(
        SetQuestAction{selected->RuntimeId, std::min(index, quests), count, Chosen(*slot.Resource)});
}

// Rebuilds the complete set of requirements from the widgets at every change and sends it as one
// action, so entries that have no widget must be carried over by hand, as the end of this method
// does.
void LevelEditorObjectVC::OnProductionRequirementsChange() {
    const LevelObject* selected = EditorState().SelectedLevelObject.Get();
    const auto* building = selected ? selected->Object().Find<ProductionObject>() : nullptr;
    const ProductionModel* production =
        building ? Game::Model().LevelObjectsModel.Productions.Find(selected->RuntimeId) : nullptr;
    if (!production)
        return;

    // AdditionalResources begins with the single dropdown's resource, followed by whichever of the
    // two toggles are on. The ticked slots go into Resources, in slot order.
    ChangeProductionRequirementsAction action{.Id = selected->RuntimeId,
                                              .AdditionalResources = {Chosen(*Ui.CustomResource)}};
    if (Ui.RequiresWorkersToggle->IsOn())
        action.AdditionalResources.push_back(ResourceType::Workers);
    if (Ui.RequiresElecticityToggle->IsOn())
        action.AdditionalResources.push_back(ResourceType::Electricity);
    for (const RequirementSlot& slot : Ui.Requirements)
        if (slot.Used->IsOn())
            action.Resources.push_back(Chosen(*slot.Resource));

    // What has no slot here stays as it is.
    const bool isDecompositor = building->Parameters().SpecialMechanics == Mechanics::Decompositor;
    // Must pick the same list as ShowRequirements, or the entries carried over would come from a
    // list that the slots do not show.
    const auto& listed = isDecompositor ? production->ProducingResources : production->RequiredResources;
    // With four slots and six listed resources, the entries at 4 and 5 are appended behind the
    // ticked ones. Unticked slots add nothing, so the result has no holes.
    for (int unseen = static_cast<int>(Ui.Requirements.size()); unseen < listed.Count(); ++unseen)
        action.Resources.push_back(listed[unseen]);
    Game::ActionSender().SendAction(action);
}

}
