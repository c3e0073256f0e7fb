#include "front_end/store/UnsavedProgress.h"

#include "front_end/FrontEndTexts.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/Preferences.h"
#include "platform/store/StoreSdk.h"
#include "scene/settings/InputManager.h"

namespace Branwick::inline Menu {

void UnsavedProgress::Install() {
    SceneObject& object = SceneObject::Create("UnsavedProgress");
    object.KeepAcrossScenes();
    object.Add<UnsavedProgress>();
}

void UnsavedProgress::OnWake() {
    Preferences::SavesFailed.Subscribe(*this, [this] {
        if (!DataFolderLock::Held())
            return ToastUtils::showToast(FrontEndTexts::AnotherCopyKeepsProgress);
        ToastUtils::showToast(FrontEndTexts::ProgressNotSaved);
        StopRoutines();
        StartRoutine(KeepTrying());
    });
}

void UnsavedProgress::OnStart() {
    if (!DataFolderLock::Held())
        StartRoutine(WaitForTheOtherCopy(AskAboutTheOtherCopy()));
}

Routine UnsavedProgress::WaitForTheOtherCopy(Handle<SceneObject> question) {
    while (question) {
        co_await RealSeconds(OtherCopyCheckPeriod);
        if (!question || !DataFolderLock::TryAgain())
            continue;
        // Nothing was played here yet, and the other copy may have saved since this one read the file.
        Preferences::Close();
        InputManager::ClearCaches();
        question->Destroy();
        ToastUtils::showToast(FrontEndTexts::OtherCopyEnded);
    }
}

void UnsavedProgress::OnUpdate() {
    if (const auto copy = Preferences::TakeStartedAfresh())
        ToastUtils::showToast(fmt::format(fmt::runtime(FrontEndTexts::StartedAfresh), copy->filename().string()));
}

// Nothing new may come to be saved for a long while, in the middle of a level for one.
Routine UnsavedProgress::KeepTrying() {
    while (Preferences::IsFailing()) {
        co_await RealSeconds(RetryPeriod);
        Preferences::Save();
    }
}

}
