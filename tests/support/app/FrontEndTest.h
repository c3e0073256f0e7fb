// The base of tests that walk through the menus.
#pragma once

#include <string>

#include "front_end/selector/LevelPanel.h"
#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/io/Preferences.h"
#include "platform/render/Camera.h"
#include "scene/loading/SceneNames.h"
#include "support/Player.h"
#include "support/Screenshots.h"
#include "support/app/GameTest.h"

namespace Branwick {

class FrontEndTest : public GameTest {
public:
    static bool IsIn(const char* scene) { return Scenes::FindLoaded(scene) != nullptr; }

    static void Open(const char* scene) {
        Scenes::Load(scene);
        Settle();
    }

    /// Until loads are done, the login has answered and the panels take clicks.
    static void Settle() {
        FinishLoading();
        StepSeconds(1.2f);
    }

    /// By its place on the road.
    static LevelPanel& PanelAt(int index) { return *Scenes::FindAll<LevelPanel>().at(index); }
    static Vec2 PointOn(const LevelPanel& panel) {
        return Vec2(Camera::Main()->WorldToScreen(panel.Object().Position()));
    }

    /// Leaves pictures of the screen in three shapes, and checks that no text is cut short in any.
    static void LookAt(const std::string& name) {
        for (const auto& [suffix, width] : {std::pair{"_4x3", 960}, {"_phone", 1600}, {"", 1280}}) {
            Screen::Resize(width, 720);
            Step(2);
            SaveScreenshot(name + suffix);
            EXPECT_EQ(Player::CutLabels(), std::vector<std::string>()) << name << suffix;
        }
    }
};

}
