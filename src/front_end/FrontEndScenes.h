// The scenes that surround a level. Each is built in the …Layout.cpp of its folder.
#pragma once

namespace Branwick::inline Menu {

void BuildConsentScene();
void BuildSplashScene();
void BuildMainMenuScene();
void BuildLevelSelectorScene();
/// Covers the screen while a level is being made.
void BuildLoadingScene();
void BuildWorkshopPreloaderScene();

}
