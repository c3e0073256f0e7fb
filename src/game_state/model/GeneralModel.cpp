/*
 * Keeps a level's general state and hides how money is stored. Reads add the two parts, and
 * changes go through SetMoney, which splits the amount afresh.
 */
#include "game_state/model/GeneralModel.h"

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace Branwick::inline Shared {

namespace {

constexpr int MoneySplitRange = 1000;

}

GeneralModel::GeneralModel() = default;

int GeneralModel::Money() const {
    return WrappingAdd(MoneyA.V(), MoneyB.V());
}

// With 10000 and a drawn part of 300, MoneyA becomes 9700 and MoneyB 300. Should the subtraction
// wrap, the wrapping addition in Money undoes it, so the sum is exact for every int.
void GeneralModel::SetMoney(int money) {
    const int part = Random::Rules().Range(0, MoneySplitRange);
    MoneyA.SetV(WrappingSubtract(money, part));
    MoneyB.SetV(part);
}

void GeneralModel::AddMoney(int delta) {
    SetMoney(WrappingAdd(Money(), delta));
}

void GeneralModel::Set(const GeneralModel& other) {
    Version.Set(other.Version);
    // An equal name is not assigned again.
    if (LevelName.Optional() != other.LevelName.Optional())
        LevelName.Set(other.LevelName);
    IsPaused.Set(other.IsPaused);
    Speed.Set(other.Speed);
    LevelTimeA.Set(other.LevelTimeA);
    LevelTimeB.Set(other.LevelTimeB);
    Funds.Set(other.Funds);
    // Copies the sum, not the parts: the split is drawn anew, so equal models may differ in MoneyA
    // and MoneyB.
    SetMoney(other.Money());
    BridgeId.Set(other.BridgeId);
    TunnelId.Set(other.TunnelId);
    Time3Stars.Set(other.Time3Stars);
    Time2Stars.Set(other.Time2Stars);
    Time1Star.Set(other.Time1Star);
    ChallengeA.Set(other.ChallengeA);
    ChallengeB.Set(other.ChallengeB);
    Won.Set(other.Won);
    DefeatReason.Set(other.DefeatReason);
    BridgesProhibited.Set(other.BridgesProhibited);
    TunnelsProhibited.Set(other.TunnelsProhibited);
    PublishedFileId.Set(other.PublishedFileId);
    AuthorSteamId.Set(other.AuthorSteamId);
    Title.Set(other.Title);
    Description.Set(other.Description);
    SpecialMechanic.Set(other.SpecialMechanic);
    SpecialMechanicParameters.Set(other.SpecialMechanicParameters);
}

}
