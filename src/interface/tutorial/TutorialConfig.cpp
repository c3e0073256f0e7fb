/*
 * Turns the JSON list of tutorials into configs, each with its level, its starting events and its
 * steps in playing order. ReadAll walks the list; for each step MakeStep picks the class by name,
 * and ReadStep adds what all kinds have in common. Links back to an earlier step are resolved
 * last, once the step itself is in the list. Mistakes in keys are reported on the JSON field they
 * come from, while the file is being read.
 */
#include "interface/tutorial/TutorialConfig.h"

#include <algorithm>

#include "interface/tutorial/steps/FlowSteps.h"
#include "interface/tutorial/steps/InterfaceSteps.h"
#include "interface/tutorial/steps/TrackSteps.h"
#include "localisation/Locale.h"
#include "platform/io/Folders.h"

namespace Branwick::inline UI {
namespace {

using StepRef = std::unique_ptr<BaseTutorialStep>;

// Gives the constructors of all step classes one function signature, so that they fit into the
// table in MakeStep.
template <class Step>
StepRef Make(const Json& fields) {
    return std::make_unique<Step>(fields);
}

StepRef MakeStep(const Json& fields) {
    // The name only selects a function, which is then called with the whole object, so each class
    // reads its own fields from it. A new kind of step needs a row here.
    return fields["step"].AsOneOf<StepRef (*)(const Json&)>({
        {"Text", Make<TextStep>},
        {"Time", Make<TimeStep>},
        {"SceneEvent", Make<SceneEventStep>},
        {"CameraMove", Make<CameraMoveStep>},
        {"Activity", Make<ActivityStep>},
        {"ClickCell", Make<ClickCellStep>},
        {"AcceptBuilding", Make<AcceptBuildingStep>},
        {"PlaneBridge", Make<PlaneBridgeStep>},
        {"DestroyCell", Make<DestroyCellStep>},
        {"ChangeMode", Make<ChangeMode>},
        {"Pause", Make<PauseStep>},
        {"BuildProduction", Make<BuildProductionVCStep>},
        {"ClickProduction", Make<ClickProductionVCStep>},
        {"ClickCity", Make<ClickCityVCStep>},
        {"ResourcesProduced", Make<ResourcesProducedStep>},
        {"PauseTrain", Make<PauseTrainStep>},
        {"ResumeTrain", Make<ResumeTrainStep>},
        {"RepairTrain", Make<RepairTrainStep>},
    })(fields);
}

/// A step that lists what it allows forbids all the rest; one without a list forbids nothing.
Restrictes ReadRestrictions(const Json& fields) {
    if (!fields.Has("allow"))
        return Restrictes::None;
    using enum Restrictes;
    // Starts with all eight bans, and each allowed name clears its own bit: allowing "Destroy" and
    // "BuyTrain" leaves six. An empty list leaves all eight. CantBuildRails has no name below, so
    // it stays set in any step that has a list.
    auto forbidden = static_cast<int>(CantBuildRails | CantDestroy | CantSendTrain | CantStopTrain |
                                      CantBuildProduction | CantReversTrain | CantResumeTrain | CantBuyTrain);
    for (const Json& name : fields.Items("allow"))
        forbidden &= ~static_cast<int>(name.AsOneOf<Restrictes>({{"Destroy", CantDestroy},
                                                                 {"SendTrain", CantSendTrain},
                                                                 {"StopTrain", CantStopTrain},
                                                                 {"BuildProduction", CantBuildProduction},
                                                                 {"ReverseTrain", CantReversTrain},
                                                                 {"ResumeTrain", CantResumeTrain},
                                                                 {"BuyTrain", CantBuyTrain}}));
    return static_cast<Restrictes>(forbidden);
}

StepRef ReadStep(const Json& fields) {
    StepRef step = MakeStep(fields);
    // These members are set after the constructor has run, so they replace whatever it may have
    // put there.
    step->Restrictes = ReadRestrictions(fields);
    step->Text = fields.Get("text", "");
    step->Key = fields.Get("key", "");
    // A key that the English file lacks is a slip in this file. One that only the language being played lacks is
    // shown as the key itself when its step comes: a level must not stay on its loading screen for want of a text.
    if (!step->Key.empty() && !Locale::Find(step->Key, Locale::Locales::English))
        fields["key"].Fail("there is no such text in assets/texts/English.txt");
    return step;
}

/// The step to go back to is named by its key, and comes before the one that goes back.
size_t FindEarlier(const std::vector<StepRef>& steps, const Json& key) {
    // The search stops before the last step, which is the one asking, so a step can't go back to
    // itself. The list must therefore already contain that step and can't be empty. With keys "a",
    // "b", "c", a retry of "a" from the last gives 0, while "c" fails. If several earlier steps
    // share a key, the first is taken.
    const auto found = std::ranges::find(steps.begin(), steps.end() - 1, key.As<std::string>(), &BaseTutorialStep::Key);
    if (found == steps.end() - 1)
        key.Fail("no earlier step has this key");
    return static_cast<size_t>(found - steps.begin());
}

}

std::vector<TutorialConfig> TutorialConfig::ReadAll(const Json& configs) {
    std::vector<TutorialConfig> all;
    for (const Json& fields : configs.Items()) {
        fields.AllowOnly({"season", "level", "hideHideUIButton", "startEvent", "steps"});
        // The reference holds only until the next emplace_back, which may move the configs, so it
        // must not be kept beyond this round of the loop.
        TutorialConfig& config = all.emplace_back();
        config.Season = fields.Get<std::string>("season");
        config.LevelNum = fields.Get<int>("level");
        config.HideHideUIButton = fields.Get("hideHideUIButton", false);
        config.StartEvent = ReadSceneEvents(fields, "startEvent");
        for (const Json& step : fields.Items("steps")) {
            config.Steps.push_back(ReadStep(step));
            // Comes after push_back because FindEarlier leaves out the last step in the list.
            // Called before it, the search would miss the step directly in front.
            if (step.Has("retry"))
                config.Steps.back()->Retry = FindEarlier(config.Steps, step["retry"]);
        }
    }
    return all;
}

std::vector<TutorialConfig> TutorialConfig::LoadAll() {
    return ReadAll(Json::Load(Folders::Assets() / "levels" / "tutorials.json"));
}

}
