/*
 * Works a canvas of widgets as a player would, by pointer and keyboard, and checks clicks, values,
 * scrolling, focus, layout and drawing. The first fixture builds one card and runs its tests once
 * with a mouse and once with a finger. Input goes through helpers that name a widget or a place,
 * and results are read from the widgets, from a click counter or from a screenshot. A second group
 * builds small canvases of its own to test repainting, canvas lookup and clipping of labels.
 */
#include <gmock/gmock.h>

#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/input/Clipboard.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/casts/BoxCollider.h"
#include "platform/ui/Layout.h"
#include "platform/ui/drawing/Painter.h"
#include "platform/ui/pointer/PointerRouter.h"
#include "support/Player.h"
#include "support/RuntimeTest.h"
#include "support/Screenshots.h"

namespace Branwick {
namespace {

using namespace Player;
using testing::ElementsAre;

/// A hut on a lawn, to the right of the card.
void PutScenery() {
    auto mesh = std::make_shared<Mesh>();
    // The lawn's top lies at height 0, the walls reach from there to 1.2, and the roof sits on
    // them up to 1.4.
    mesh->AddBox({0, -0.1f, 0}, {5, 0.2f, 5}, Color::Hex(0x8fbf5f));
    mesh->AddBox({0, 0.6f, 0}, {2, 1.2f, 1.4f}, Color::Hex(0xf2e3c4));
    mesh->AddBox({0, 1.3f, 0}, {2.3f, 0.2f, 1.7f}, Color::Hex(0xc8553d));
    SceneObject& hut = SceneObject::Create("Hut");
    hut.SetPosition({4, -3, 10});
    hut.SetEuler({0, 60, 0});
    hut.Add<MeshRenderer>(mesh);
}

/// A card with one of every widget.
class WidgetsTest : public RuntimeTest, public testing::WithParamInterface<Device> {
protected:
    WidgetsTest() {
        // The device is chosen before there is anything to point at.
        Use(GetParam());
        SceneObject& camera = SceneObject::Create("Camera");
        camera.Add<Camera>();
        camera.Add<ColliderPicker>();

        const Layout card = Layout::NewCanvas("Canvas").Card("Card").Width(520).Dock(Anchor::Left);
        card.Title("Title", "铁路 Railway");
        card.Text("Scripts",
                  "線路を敷いて、列車を走らせよう。 선로를 놓으세요. <color=#2F9E55FF>Проложите путь</color> и "
                  "отправьте поезд.");
        const Layout buttons = card.Row("Buttons");
        buttons.TextButton("Go", "开始", ButtonKind::Primary, "ui/Play").OnClick(card.Get<Widget>(), [this] {
            ++Clicks;
        });
        buttons.TextButton("Off", "Off")
            .OnClick(card.Get<Widget>(), [this] { ++Clicks; })
            .Get<Button>()
            .SetInteractable(false);
        buttons.IconButton("Close", "ui/Close");
        buttons.Picture("Coal", "resources/Coal", 40);
        buttons.Ring("Ring", 40).Get<Panel>().FillAmount = 0.7f;
        // A fill that is not a number goes through layout and drawing in every test of this
        // fixture.
        buttons.Bar("Bar").Get<Panel>().FillAmount = NAN;
        buttons["Bar"].Grow();
        card.CheckBox("Check", "同意");
        card.Switch("Switch", "Schatten");
        card.Captioned("Volume", "音量").SliderControl("Slider", 0, 10).Get<Slider>().WholeNumbers = true;
        // Twelve choices, so index 11 is the last one, "l".
        card.Captioned("Size", "Size").DropdownControl("Dropdown", Split("a b c d e f g h i j k l", ' '));
        card.Field("Field", "名称");
        // Eight rows are more than a height of 120 shows, so the last ones start out of view.
        const Layout list = card.Add("List").Height(120).Scroll("Scroll");
        for (int row = 0; row < 8; ++row)
            list.TextButton(fmt::format("Row{}", row), fmt::format("第 {} 行", row))
                .OnClick(card.Get<Widget>(), [this] { ++Clicks; });
        // One frame lays out the card, so that the tests can ask where its widgets are.
        Step();
    }

    // Shared by Go, Off and the rows, so a click that lands on the wrong one of them shows up in
    // the count too.
    int Clicks = 0;
};

INSTANTIATE_TEST_SUITE_P(, WidgetsTest, testing::Values(Device::Mouse, Device::Finger));

TEST_P(WidgetsTest, ControlsFollowThePointer) {
    Click("Go");
    Click("Off");
    // Pressed on Go but let go elsewhere, this is no click. Together with the disabled button,
    // that leaves the count at 1.
    Drag({CentreOf(GetWidget("Go")), {900, 600}});
    EXPECT_EQ(Clicks, 1);

    Click("Check");
    Click("Switch");
    EXPECT_TRUE(GetWidget("Check").Get<Toggle>().IsOn());

    std::vector<float> values;
    Slider& slider = GetWidget("Slider").Get<Slider>();
    slider.Changed.Subscribe(slider, [&](float value) { values.push_back(value); });
    // The press in the middle of 0 to 10 gives 5, and dragging far past the right end stops at 10.
    // The silent change to 1 is not reported, and 7.4 is rounded to 7 because the slider keeps to
    // whole numbers.
    Drag({CentreOf(slider.Object()), {1200, 0}}, 1);
    slider.SetValueSilently(1);
    slider.SetValue(7.4f);
    EXPECT_THAT(values, ElementsAre(5, 10, 7));

    Choose("Dropdown", 11);
    EXPECT_EQ(TextOf("Dropdown"), "l");
    EXPECT_FALSE(Sees("DropdownList"));

    Enter("Field", "Branwick 车站");
    Click("Field");
    TakeScreenshot();
    // Counted for the card alone, before the scenery adds a mesh of its own. The bound holds only
    // as long as the widgets share their draw calls.
    EXPECT_LE(Graphics::Statistics().DrawCalls, 5);
    PutScenery();
    SaveScreenshot("widgets");
    EXPECT_THAT(CutLabels(), ElementsAre());
}

TEST_P(WidgetsTest, DraggingAListScrollsItAndClicksNothing) {
    const Vec2 first = CentreOf(GetWidget("Row0"));
    // Upwards is positive here, so the rows rise with the pointer. The press began on a button,
    // which must not be clicked once the list scrolls.
    Drag({first, first + Vec2(0, 40)});
    EXPECT_GT(CentreOf(GetWidget("Row0")).y, first.y + 20);
    EXPECT_EQ(Clicks, 0);

    ClickAt(CentreOf(GetWidget("Row3")));
    EXPECT_EQ(Clicks, 0) << "it is clipped away";
    // This row lies further down than Row3, so clicking by name has to bring it into view first,
    // whereas ClickAt presses the bare place.
    Click("Row7");
    EXPECT_EQ(Clicks, 1);
}

TEST_P(WidgetsTest, AListFollowsItsThumb) {
    Step();
    const Vec2 grip = CentreOf(GetWidget("Scroll/Thumb"));
    // The thumb must keep up with the pointer one to one, unlike the rows, which move the other
    // way and by another amount.
    Drag({grip, grip - Vec2(0, 40)});
    EXPECT_NEAR(CentreOf(GetWidget("Scroll/Thumb")).y, grip.y - 40, 1);
}

TEST_P(WidgetsTest, AnUnsteadyTapOnADenseScreenIsStillAClick) {
    Screen::Resize(2560, 1440);
    Step();
    const Vec2 first = CentreOf(GetWidget("Row0"));
    // On this screen 14 pixels are as far as 7 on one of 1280 by 720, so the press counts as a tap
    // and does not scroll the list.
    Drag({first, first + Vec2(0, 14)});
    EXPECT_EQ(Clicks, 1);
}

TEST_P(WidgetsTest, ADropdownOpensOnTheScreenWithItsChoiceInView) {
    const Layout canvas = Layout::NewCanvas("Large", 1);
    // The zoom makes the list larger on the screen, and its last choice is selected, so it has to
    // be both fitted to the screen and scrolled.
    canvas.Get<Canvas>().Zoom = 1.5f;
    canvas.DropdownControl("Letters", Split("a b c d e f g h i j k l", ' ')).Get<Dropdown>().SetValue(11);
    Click("Letters");
    const Rect list = GetWidget("DropdownList/List").Get<Widget>().ScreenRect();
    EXPECT_GE(list.Min.y, 0);
    EXPECT_LE(list.Max.y, Screen::Size().y);
    EXPECT_TRUE(list.Contains(CentreOf(GetWidget("Option11"))));

    // A click outside closes the list and goes no further: Go lies under it but is not clicked.
    ClickAt(CentreOf(GetWidget("Go")));
    EXPECT_FALSE(Sees("DropdownList"));
    EXPECT_EQ(Clicks, 0);
}

TEST_P(WidgetsTest, AFieldThatIsLockedOrHiddenGivesUpTheKeyboard) {
    InputField& field = GetWidget("Field").Get<InputField>();
    Click("Field");
    // Locked while it has the focus, the field must drop both the focus and the letter typed
    // afterwards.
    field.SetInteractable(false);
    InputFeed::Type("x");
    Step();
    EXPECT_EQ(field.Text(), "");
    EXPECT_EQ(InputField::Focused(), nullptr);

    field.SetInteractable(true);
    const Layout next = Layout(GetWidget("Card")).Field("Next");
    // Clicking Next ends the editing of Field, whose handler then hides Next in the middle of the
    // focus change. Neither field may be left with the keyboard.
    field.EditEnded.Subscribe(field, [&](const std::string&) { next.Hidden(); });
    Click("Field");
    Click("Next");
    EXPECT_EQ(InputField::Focused(), nullptr);
}

TEST_P(WidgetsTest, AFieldEditsByCharacterAndEscapeRestoresIt) {
    InputField& field = GetWidget("Field").Get<InputField>();
    std::vector<std::string> ended;
    field.EditEnded.Subscribe(field, [&](const std::string& text) { ended.push_back(text); });
    // The limit counts characters, not bytes: 火车站 is three, though it takes nine bytes in UTF-8.
    field.CharacterLimit = 5;
    Enter("Field", "火车站");

    Click("Field");
    // The click that gives the field the focus also selects its text, as the copy takes all of it.
    Tap(KeyCode::LeftControl, KeyCode::C);
    EXPECT_EQ(Clipboard::Text(), "火车站");
    // The caret goes between 车 and 站, and Backspace leaves 火站. The first paste there makes 火火车站站,
    // which is five characters, so the second finds no room.
    Tap(KeyCode::End);
    Tap(KeyCode::LeftArrow);
    Tap(KeyCode::Backspace);
    Tap(KeyCode::LeftControl, KeyCode::V);
    Tap(KeyCode::LeftControl, KeyCode::V);
    EXPECT_EQ(field.Text(), "火火车站站");
    // Escape brings back 火车站 and still reports the end of editing, hence the second entry in the
    // list below.
    Tap(KeyCode::Escape);

    Click("Field");
    InputFeed::Type("x");
    Click("Title");
    EXPECT_THAT(ended, ElementsAre("火车站", "火车站", "x"));
}

TEST_P(WidgetsTest, CollidersAndWorldCanvasesHearWhatNoScreenWidgetCatches) {
    SceneObject& wall = SceneObject::Create("Wall");
    // The wall fills the view behind the sign, so any click that nothing nearer catches arrives
    // here.
    wall.SetPosition({0, 0, 10});
    wall.SetLocalScale({100, 100, 1});
    wall.Add<BoxCollider>();
    int wallClicks = 0;
    wall.Add<PointerRelay>().Clicked.Subscribe(
        wall, [&](PointerEvent& event) { wallClicks += event.Over.WorldPoint.has_value(); });

    // Created inactive, so that the canvas is already set to stand in the world when it is first
    // switched on.
    const Layout sign(SceneObject::Create("Sign", false));
    sign.Attach<Canvas>().InWorld = true;
    sign.Object().SetPosition({2, 0, 5});
    sign.Object().SetLocalScale(0.01f);
    sign.Object().SetActive(true);
    sign.TextButton("InWorld", "Sign").OnClick(wall, [this] { ++Clicks; });

    // The title on the screen catches the first click, the sign catches the second in front of the
    // wall, and the last meets only the wall. Each counter must therefore end at 1.
    Click("Title");
    Click("InWorld");
    ClickAt({1200, 700});
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(wallClicks, 1);
}

TEST_P(WidgetsTest, RowsShareTheirRoomAndTextShrinksBeforeItIsCut) {
    const Layout row = Layout::NewCanvas("Other").Row("Row").Size(320, 40).At(Anchor::BottomRight);
    const Layout fixed = row.Text("Fixed", "A dozen letters").OneLine().Width(120);
    // Of 320, the fixed text takes 120 and the two gaps 20, which leaves 180 to share as one to
    // two: 60 and 120. The second ends at the right edge of a screen 1280 wide.
    const Layout one = row.Add("One").Grow(), two = row.Add("Two").Grow(2);
    Step();
    EXPECT_EQ(one->Size().x, 60);
    EXPECT_EQ(two->ScreenRect().Min.x, 1280 - 120);
    EXPECT_FALSE(fixed.Get<Label>().IsCut());
    // Shrinking has its limit: the first text could still be fitted into 120, this one cannot.
    fixed.Get<Label>().SetText("Far more than a dozen letters");
    EXPECT_TRUE(fixed.Get<Label>().IsCut());
}

// A title from elsewhere may ask for any number of line breaks, and must still take one line.
TEST_P(WidgetsTest, TextOnOneLineShowsItsBreaksAsSpaces) {
    const std::string text = "one\ntwo\r\nthree\u2028four\vfive";
    const Layout canvas = Layout::NewCanvas("Other");
    Label& single = canvas.Text("Single", text).OneLine().Get<Label>();
    Label& wrapped = canvas.Text("Wrapped", text).Get<Label>();
    // A width of 1000 is more than these words need, so further lines can come only from the
    // breaks in the text.
    EXPECT_EQ(single.LinesFor(1000).size(), 1U);
    EXPECT_GT(wrapped.LinesFor(1000).size(), 1U);
    EXPECT_EQ(single.Text(), text) << "the text itself is kept";
}

using WidgetDrawingTest = RuntimeTest;

/// Counts its paintings. Unless it is told otherwise, it says that it shows its number and nothing else.
class CountedGraphic final : public Graphic {
public:
    int Number = 0;
    bool Describes = true;
    int Paintings = 0;

    void Paint(Painter& painter, const Widget& widget) override {
        ++Paintings;
        painter.DrawRounded(widget.LocalRect(), 4, 0, 0, Color::Hex(0x203040 + static_cast<std::uint32_t>(Number)));
    }
    // The key stands for what the graphic shows, so whatever Paint reads of its own must be added
    // here, or a change to it would leave the old picture standing. Returning false gives up on
    // comparing and has it painted every frame.
    bool Describe(PaintKey& key) const override {
        key.Add(Number);
        return Describes;
    }
};

TEST_F(WidgetDrawingTest, AGraphicIsPaintedAgainOnlyWhenWhatItShowsHasChanged) {
    EnableDrawing();
    const Layout canvas = Layout::NewCanvas("Canvas");
    const Layout group = canvas.Add("Group").Size(200, 100);
    const Layout box = group.Add("Box").Size(40, 40);
    auto& graphic = box->Object().Add<CountedGraphic>();
    const Layout text = canvas.Text("Text", "Words").At(Anchor::BottomRight);
    // Gives the paintings of a single frame as a difference, since the counter runs on through the
    // whole test.
    const auto paintingsInAFrame = [&] {
        const int before = graphic.Paintings;
        Runtime::StepFrame(FrameStep, true);
        return graphic.Paintings - before;
    };
    ASSERT_EQ(paintingsInAFrame(), 1);
    EXPECT_EQ(paintingsInAFrame(), 0);

    // The changes add up from one to the next. Each must bring one painting and then none, and the
    // last two are made on the parent, so what a widget inherits counts as well.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"its own state", [&] { graphic.Number = 1; }},
        {"its place",
         [&] {
             box->Position = {3.5f, 0};
         }},
        {"its size", [&] { box->Width = 50; }},
        {"its tint", [&] { graphic.Tint = Color::Hex(0xff0000); }},
        {"a parent's opacity", [&] { group->Opacity = 0.5f; }},
        {"a parent's clipping", [&] { group->Clips = true; }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_EQ(paintingsInAFrame(), 1) << change;
        EXPECT_EQ(paintingsInAFrame(), 0) << change;
    }

    graphic.Describes = false;
    EXPECT_EQ(paintingsInAFrame(), 1);
    EXPECT_EQ(paintingsInAFrame(), 1);

    // A kept label still shows a new text.
    const int triangles = Graphics::Statistics().Triangles;
    // More letters need more triangles, so the count rises only if the label was really drawn
    // anew.
    text.Get<Label>().SetText("Far more words");
    Runtime::StepFrame(FrameStep, true);
    EXPECT_GT(Graphics::Statistics().Triangles, triangles);
}

TEST_F(WidgetDrawingTest, AFadingCardShowsNoHoleInItsShadow) {
    Screen::Resize(320, 240);
    // The background has the card's own colour, so a difference between the two points can come
    // only from the shadow behind the half transparent card.
    const Layout canvas = Layout::NewCanvas("Canvas").Background(Theme::Card);
    canvas.Get<Canvas>().ScaleFactor = 1;
    canvas.Card("Card").Size(200, 200)->Opacity = 0.5f;
    Step();
    const Bitmap picture = TakeScreenshot();
    // The card spans 60 to 260 across, so this compares its middle with a point 15 inside its left
    // edge.
    EXPECT_NEAR(picture.At(160, 120).r, picture.At(60 + 15, 120).r, 1);
}

TEST_F(WidgetDrawingTest, AWidgetFindsItsCanvasAgainWhenTheTreeAboveItChanges) {
    const Layout first = Layout::NewCanvas("First"), second = Layout::NewCanvas("Second");
    const Layout holder = first.Add("Holder");
    const Layout box = holder.Add("Box");
    EXPECT_EQ(box->OwnCanvas(), &first.Get<Canvas>());

    box->Object().SetParent(&second->Object());
    EXPECT_EQ(box->OwnCanvas(), &second.Get<Canvas>());
    box->Object().SetParent(&holder->Object());
    // A canvas added between the box and First takes over without the box being moved, and once it
    // is removed the search must reach First again.
    Canvas& nearer = holder->Object().Add<Canvas>();
    EXPECT_EQ(box->OwnCanvas(), &nearer);
    nearer.Remove();
    Step();
    EXPECT_EQ(box->OwnCanvas(), &first.Get<Canvas>());
}

TEST_F(WidgetDrawingTest, ALabelWithNoRoomInsideItsPaddingIsCut) {
    // A padding of 20 on each side of nothing leaves a negative room, which must count as too
    // little for any text.
    const Layout label = Layout::NewCanvas("Canvas").Text("Text", "Some words").Size(0, 0).Pad(20);
    Step();
    EXPECT_TRUE(label.Get<Label>().IsCut());
}

}
}
