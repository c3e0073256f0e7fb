// A level's settings and the state of the run: money, time, pause and result.
#pragma once

#include "game_state/model/ChallengeInfoProperty.h"

#include <cstdint>
#include <string>

namespace Branwick::inline Shared {

class GeneralModel : public ComplexModelProperty {
public:
    MODEL_RECORD(GeneralModel);

    ModelProperty<int> MODEL_FIELD(Version);
    ModelProperty<std::string> MODEL_FIELD(LevelName, "Untitled");
    ModelProperty<bool> MODEL_FIELD(IsPaused, true);
    ModelProperty<float> MODEL_FIELD(LevelTimeA);
    ModelProperty<float> MODEL_FIELD(LevelTimeB);
    ModelProperty<int> MODEL_FIELD(Funds, 10000);  // the money the level starts with
    ModelProperty<int> MODEL_FIELD(MoneyA);
    ModelProperty<int> MODEL_FIELD(MoneyB);
    ModelProperty<float> MODEL_FIELD(Speed, 1.0f);
    ModelProperty<std::string> MODEL_FIELD(BridgeId);  // templates of the pieces the player builds
    ModelProperty<std::string> MODEL_FIELD(TunnelId);
    ModelProperty<int> MODEL_FIELD(Time3Stars, 180);  // seconds of level time
    ModelProperty<int> MODEL_FIELD(Time2Stars, 240);
    ModelProperty<int> MODEL_FIELD(Time1Star, 300);
    ChallengeInfoProperty MODEL_FIELD(ChallengeA);
    ChallengeInfoProperty MODEL_FIELD(ChallengeB);
    ModelProperty<bool> MODEL_FIELD(Won);
    ModelProperty<Shared::DefeatReason> MODEL_FIELD(DefeatReason);
    ModelProperty<bool> MODEL_FIELD(BridgesProhibited);
    ModelProperty<bool> MODEL_FIELD(TunnelsProhibited);
    ModelProperty<std::uint64_t> MODEL_FIELD(PublishedFileId);  // 0 while unpublished
    ModelProperty<std::uint64_t> MODEL_FIELD(AuthorSteamId);
    ModelProperty<std::string> MODEL_FIELD(Title);
    ModelProperty<std::string> MODEL_FIELD(Description);
    ModelProperty<SpecialMechanicType> MODEL_FIELD(SpecialMechanic);
    ModelProperty<std::string> MODEL_FIELD(SpecialMechanicParameters);  // ";"-separated

    GeneralModel();

    // Money and time are each stored in two parts, of which only the sum has a meaning.
    // A view of either watches both parts.
    int Money() const;
    void SetMoney(int money);
    void AddMoney(int delta);
    float LevelTime() const { return LevelTimeA.V() + LevelTimeB.V(); }

    void Set(const GeneralModel& other);
};

}
