// The steps that teach the HUD, the markers and the depot.
#pragma once

#include "game_state/parameters/ResourceType.h"
#include "interface/hud/InterfaceVC.h"
#include "interface/tutorial/steps/BaseTutorialStep.h"

namespace Branwick::inline UI {

class CityVC;
class DepotTrainVC;
class ProductionVC;
class TrainVC;

/// Points at a control of the HUD, by its name.
class HudStep : public BaseTutorialStep {
protected:
    explicit HudStep(const Json& fields) : _arrow(fields.Get("arrow", "")) {}
    void Arm() override;
    void Disarm() override;

private:
    std::string _arrow;
};

class ChangeMode final : public HudStep {
public:
    explicit ChangeMode(const Json& fields);

private:
    void Arm() override;
    bool IsReached() const;

    InterfaceVC::InterfaceMode _mode;
};

/// Ended by pausing and by resuming alike.
class PauseStep final : public HudStep {
public:
    explicit PauseStep(const Json& fields) : HudStep(fields) {}

private:
    void Arm() override;
};

/// Points at the marker of a production that makes the resource.
class ProductionStep : public BaseTutorialStep {
protected:
    /// A click may ask for the arrow below, or for the marker of one production; a building step points at any.
    ProductionStep(const Json& fields, bool choosesMarker);
    void Await(Event<ResourceType>& event);

private:
    void Disarm() override;

    ResourceType _resource;
    /// Only chooses the marker; a click on any of the resource counts.
    std::string _productionID;
    bool _showArrow, _downArrow;
    Handle<ProductionVC> _productionVC;
};

class BuildProductionVCStep final : public ProductionStep {
public:
    explicit BuildProductionVCStep(const Json& fields) : ProductionStep(fields, false) {}

private:
    void Arm() override;
};

class ClickProductionVCStep final : public ProductionStep {
public:
    explicit ClickProductionVCStep(const Json& fields) : ProductionStep(fields, true) {}

private:
    void Arm() override;
};

class ClickCityVCStep final : public BaseTutorialStep {
public:
    explicit ClickCityVCStep(const Json& fields);

private:
    void Arm() override;
    void Disarm() override;

    std::string _cityID;
    ResourceType _resource;
    bool _showArrow;
    Handle<CityVC> _cityVC;
};

/// Waits for a counter to change to exactly that count.
class ResourcesProducedStep final : public BaseTutorialStep {
public:
    explicit ResourcesProducedStep(const Json& fields);
    bool NeedsNextButton() const override;
    bool IsHopeless() const override;
    bool WaitsForGameTime() const override { return true; }

private:
    void Arm() override;

    ResourceType _resourceType;
    int _count;
};

/// Points at a button of the first train's marker.
class TrainStep : public BaseTutorialStep {
public:
    bool NeedsNextButton() const override { return _hadNoTrain; }
    bool HasLapsed() const override;

protected:
    void Await(Event<>& event, int arrow);

private:
    void Disarm() override;

    Handle<TrainVC> _trainVC;
    bool _hadNoTrain = false;
};

class PauseTrainStep final : public TrainStep {
public:
    explicit PauseTrainStep(const Json&) {}

private:
    void Arm() override;
};

class ResumeTrainStep final : public TrainStep {
public:
    explicit ResumeTrainStep(const Json&) {}

private:
    void Arm() override;
};

/// Points at a depot card's repair button, or else at its upgrade button. Only a repair ends it.
class RepairTrainStep final : public BaseTutorialStep {
public:
    explicit RepairTrainStep(const Json& fields)
        : _trainIndex(fields.Get("train", 0)), _isUpgrade(fields.Get("isUpgrade", false)) {}
    bool NeedsNextButton() const override;

private:
    void Arm() override;
    void Disarm() override;

    int _trainIndex;
    bool _isUpgrade;
    Handle<DepotTrainVC> _trainVC;
};

}
