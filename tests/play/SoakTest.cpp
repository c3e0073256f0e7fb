// Random input, thrown at the whole game. It passes when nothing crashes, hangs or logs an exception, and when a long
// run's memory stops growing. SOAK_FRAMES and SOAK_SEED ask for a longer or another run.
#ifndef __SANITIZE_ADDRESS__
#include <malloc.h>
#endif

#include <algorithm>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/input/InputFeed.h"
#include "platform/io/Environment.h"
#include "platform/ui/controls/Control.h"
#include "scene/vendors/Vendors.h"
#include "scene/vendors/folder/FolderWorkshop.h"
#include "support/app/FrontEndTest.h"
#include "support/app/Levels.h"

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer keeps its own heap, and g++ ships no header that declares its tally.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Branwick {
namespace {

/// Random input soon wanders off, so it is brought back to the place under test this often.
constexpr int FramesPerVisit = 1500;
/// Caches, pools and the undo history fill during the first visits; after them the heap may still swing with what the
/// visit happens to open, but by no more than this.
constexpr int FewestVisitsToJudge = 8;
constexpr double HeapSwing = 1.5;
constexpr double HeapSlackBytes = 8e6;

double HeapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
}

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : _chance(seed) {}

    void DoSomething() {
        const int roll = _chance.Range(0, 100);
        if (roll < 25)
            Player::ClickAt(PointOnAControl());
        else if (roll < 45)
            Player::ClickAt(AnyPoint());
        else if (roll < 60)
            Player::Drag({AnyPoint(), AnyPoint(), AnyPoint()});
        else if (roll < 65)
            Player::TurnWheel(AnyPoint(), _chance.Range(-3.f, 3.f));
        else if (roll < 80)
            Player::Tap(AnyKey());
        else if (roll < 84)
            Player::Tap(KeyCode::LeftControl, AnyKey());
        else if (roll < 88)
            DragWhileTyping();
        else if (roll < 91)
            InputFeed::Type(std::to_string(_chance.Range(-200, 2000)));
        else if (roll < 94)
            InputFeed::GamepadStick({_chance.Range(-1, 2), _chance.Range(-1, 2)});
        else if (roll < 96)
            Player::Use(_chance.Value() < 0.5f ? Player::Device::Mouse : Player::Device::Finger);
        else
            RuntimeTest::Step(_chance.Range(1, 90));
    }

private:
    Vec2 AnyPoint() { return Vec2{_chance.Value(), _chance.Value()} * Vec2(Screen::Size()); }
    /// Gamepad buttons among them.
    KeyCode AnyKey() { return static_cast<KeyCode>(_chance.Range(1, KeyCodeCount)); }

    Vec2 PointOnAControl() {
        const auto controls = Scenes::FindAll<Control>();
        if (controls.empty())
            return AnyPoint();
        return Player::CentreOf(controls[_chance.Range(0, static_cast<int>(controls.size()))]->Object());
    }

    void DragWhileTyping() {
        Player::PressAt(AnyPoint());
        Player::Tap(AnyKey());
        Player::MoveTo(AnyPoint());
        Player::Release();
    }

    RandomSource _chance;
};

class Soak : public FrontEndTest {
public:
    void Haunt(const std::function<void()>& enter) const {
        const auto frames = static_cast<std::int64_t>(ParseUInt64(EnvironmentSetting("SOAK_FRAMES")).value_or(4000));
        Monkey monkey(ParseUInt64(EnvironmentSetting("SOAK_SEED")).value_or(1));
        Vendors::Install(std::make_shared<FolderWorkshop>(TempFolder() / "workshop", 1));
        InputFeed::GamepadAdded();
        std::vector<double> heaps;
        while (Clock::Frame() < frames) {
            FinishLoading();
            enter();
            FinishLoading();
            heaps.push_back(HeapInUse());
            for (const auto end = Clock::Frame() + FramesPerVisit; Clock::Frame() < end;)
                monkey.DoSomething();
            InputFeed::ReleaseAll();
            Settle();
        }
        ExpectNoGrowth(heaps);
    }

private:
    /// Compares the heap, as each visit starts, over the later half of the run with the earlier half.
    static void ExpectNoGrowth(const std::vector<double>& heaps) {
        if (heaps.size() < FewestVisitsToJudge)
            return;
        const auto middle = heaps.begin() + std::ssize(heaps) / 2;
        const double earlier = *std::max_element(heaps.begin() + 1, middle);
        const double later = *std::max_element(middle, heaps.end());
        const auto megabytes = [](double bytes) { return static_cast<long>(bytes / 1e6); };
        EXPECT_LE(later, earlier * HeapSwing + HeapSlackBytes)
            << "the heap grew from " << megabytes(earlier) << " MB to " << megabytes(later) << " MB";
    }
};

TEST_F(Soak, Menus) {
    Haunt([] { Open(SceneNames::MainMenu); });
}

TEST_F(Soak, Level) {
    Haunt([] { OpenLevel({.Level = SampleLevel()}); });
}

TEST_F(Soak, Editor) {
    Haunt([] { OpenLevel({.IsEditor = true, .SavedLevel = SampleLevel()}); });
}

}
}
