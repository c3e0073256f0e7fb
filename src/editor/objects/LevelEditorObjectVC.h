// The editor's Objects mode: places, selects and deletes objects, and shows the selected one's properties.
#pragma once

#include <array>
#include <vector>

#include "editor/EditorState.h"
#include "model_framework/bindings/BindedWidgets.h"

namespace Branwick::inline LevelEditor {

class ObjectPalette;

class LevelEditorObjectVC final : public TypedBindedComponent<BWModel, LevelObjectsModel> {
public:
    /// A captioned row with a bound widget in it.
    struct Setting {
        Handle<SceneObject> Row;
        Handle<Label> Caption;
        Handle<BindedComponent> Binding;

        void Show(const IModelProperty& property, bool visible = true) const;
    };
    struct QuestSlot {
        Handle<Dropdown> Resource;
        Handle<InputField> Count;
    };
    struct RequirementSlot {
        Handle<Toggle> Used;
        Handle<Dropdown> Resource;
    };
    struct Parts {
        Handle<ObjectPalette> Palette;
        Handle<SceneObject> ObjectProperties, CityProperties, ProductionProperties, ProductionRequirementPanel,
            CustomSettingsPanel;
        Handle<Label> Title;
        Handle<InputField> CellX, CellY, OffsetX, OffsetY, OffsetZ, Rotation, Scale;
        Setting SpecialActionId, Meta, ActiveObjectArgs;
        std::vector<QuestSlot> Quests;
        Setting TimeToProduce, IncompliteProduction, CompleteProductionPrice, InitialResources, StoreSize;
        Handle<Label> CustomResourceLabel, RequiresLabel;
        Handle<Dropdown> CustomResource;
        std::vector<RequirementSlot> Requirements;
        Handle<Toggle> RequiresWorkersToggle, RequiresElecticityToggle;
        Setting EnableCustomSettings, Deletable, DeletablePrice, DontBlockRails;
    } Ui;

    LevelEditorObjectVC() : TypedBindedComponent("LevelObjectsModel") {}

    /// The options of every resource dropdown, in the order of their names.
    static std::vector<std::string> ResourceNames();

    void PropertyChanged(LevelObjectsModel&, BWModel&) override { OnRuntimeChange(); }
    void OnRuntimeChange();

    /// Places the template in hand, or else selects what is under the pointer.
    static void OnPointerUp(PointerEvent& event);
    void OnPositionChange();
    /// A quest's widgets: each sends the whole quest of its row.
    void OnQuestResourceChange(const Dropdown& dropdown);
    void OnQuestCountChange(const InputField& input);
    void SendQuestInfo(int index);
    void OnProductionRequirementsChange();
    static void OnDeleteObjectClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void ShowObject(const LevelObject& selected, const LevelObjectModel& object);
    void ShowCity(const CityModel& city);
    void ShowProduction(const ProductionModel& production, const ProductionObjectParameters& parameters);
    void ShowRequirements(const ProductionModel& production, bool isDecompositor);
    void ShowCustomSettings(const LevelObjectModel& object);

    Subscription _changed;
    /// Backspace that is released after the field has let go of the focus must not delete the object.
    bool _deleteKeyIsOurs = false;
};

}
