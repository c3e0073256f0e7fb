/*
 * Works bound widgets with simulated input and checks both directions: an edit in a widget changes
 * the model, and a change of the model shows in the widgets. An edit travels as an action through
 * the connector to the controller, which changes the model at once, and the observer then notifies
 * the bindings. BindingsTest sets up this chain, and the tests put named widgets on Card and reach
 * them by those names.
 */
#include "model_framework/SampleModel.h"
#include "model_framework/bindings/BindedDictionary.h"
#include "model_framework/bindings/BindedWidgets.h"
#include "model_framework/controller/Controller.h"
#include "model_framework/controller/LocalConnector.h"
#include "model_framework/view/ModelObserver.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Layout.h"
#include "support/Player.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

using namespace Player;

class BindingsTest : public RuntimeTest {
    struct Authority : Controller<SampleModel, LocalConnector> {
        Authority(std::unique_ptr<SampleModel> model, LocalConnector& client)
            : Controller(std::move(model), {&client}, true) {}
    };

    // The order of these members matters. The observer is built on the model while _initial still
    // owns it, and only then does the controller take it over. The model itself stays where it is,
    // so the observer's reference holds.
    std::unique_ptr<SampleModel> _initial = std::make_unique<SampleModel>();
    ModelObserver<SampleModel> _observer{*_initial, [](const std::any&) { return nullptr; }, [](IReplicaView&) {}};
    LocalConnector _client{_observer};
    Authority _controller{std::move(_initial), _client};

protected:
    BindingsTest() {
        // These are shared by all bound components, so they are set anew for each test, before a
        // widget is attached.
        BindedComponent::ActionSender = {&_client, _observer.Life()};
        BindedComponent::ModelObserver = _observer;
    }

    SampleModel& State = _controller.Model();
    Layout Card = Layout::NewCanvas("Canvas").Card("Card").Width(500);
};

TEST_F(BindingsTest, WidgetsShowAndEditTheirProperties) {
    Card.Text("Label").Attach<BindedText>("Settings.Funds");
    Card.Field("Funds").Attach<BindedField>("Settings.Funds");
    Card.SliderControl("Slider", 0, 500).Attach<BindedSlider>("Settings.Funds");
    Card["Slider"].Get<Slider>().WholeNumbers = true;
    // The true reverses the value: the box is ticked while IsOpen is false, and unticking it sets
    // IsOpen.
    Card.CheckBox("Closed", "Closed").Attach<BindedToggle>("Settings.IsOpen", true);
    Card.DropdownControl("Weather").Attach<BindedDropdown>("Settings.Weather");
    EXPECT_TRUE(Card["Closed"].Get<Toggle>().IsOn());

    Enter("Funds", " +40");
    EXPECT_EQ(TextOf("Label"), "40");
    EXPECT_EQ(Card["Slider"].Get<Slider>().Value(), 40);
    // The click lands halfway along the range from 0 to 500, which gives 250.
    Click("Slider");
    EXPECT_EQ(Card["Funds"].Get<InputField>().Text(), "250");
    Click("Closed");
    EXPECT_TRUE(State.Settings.IsOpen.V());
    Choose("Weather", 2);
    EXPECT_EQ(State.Settings.Weather.V(), SampleWeather::Snow);

    // A disabled binding stops following its property, so the label stays at 250 while Funds
    // becomes 7.
    Card["Label"].Get<BindedText>().SetEnabled(false);
    Enter("Funds", "7");
    EXPECT_EQ(TextOf("Label"), "250");
}

TEST_F(BindingsTest, TextThatDoesNotConvertChangesNothingAndAnAbsentTextIsEmpty) {
    Card.Field("Funds").Attach<BindedField>("Settings.Funds");
    Card.Field("Title").Attach<BindedField>("Settings.Title");
    EXPECT_EQ(Card["Title"].Get<InputField>().Text(), "");
    // The last text is a number but too large for an int. It is refused like the others, and the
    // field returns to the 100 that Funds still holds.
    for (const char* text : {"plenty", "", "99999999999"}) {
        Enter("Funds", text);
        EXPECT_EQ(State.Settings.Funds.V(), 100);
        EXPECT_EQ(Card["Funds"].Get<InputField>().Text(), "100");
    }
}

TEST_F(BindingsTest, WhatWasTypedStaysWithItsPropertyWhenTheFieldIsPointedAtAnother) {
    auto& binding = Card.Field("Field").Attach<BindedField>("Settings.Funds");
    Click("Field");
    InputFeed::Type("7");
    Step();
    // The 7 has been typed but not yet confirmed. It belongs to Settings.Funds and must not end up
    // in the title when Return is pressed.
    binding.SetPropertyName("Settings.Title");
    Tap(KeyCode::Return);
    EXPECT_EQ(State.Settings.Funds.V(), 7);
    EXPECT_EQ(State.Settings.Title.V(), "");
}

TEST_F(BindingsTest, ADictionaryIsEditedRowByRow) {
    auto& list = Card.Column("List").Attach<BindedDictionary>("Schedule", [](SceneObject& object) {
        const Layout row = Layout(object).AsRow();
        auto& item = row.Attach<BindedDictionaryItem>();
        item.KeyField = row.Field("Key");
        item.ValueField = row.Field("Value");
        item.RemoveButton = row.IconButton("Remove", "ui/Close");
    });
    list.OnAddClick();
    // The click added an entry with the key 0 and the value 15. "soon" is no int, so the entry
    // cannot move to a new key and has to stay under the old one.
    Enter("Key", "soon");
    EXPECT_EQ(State.Schedule[0], 15) << "a failed rename lost its entry";

    Enter("Key", "10");
    EXPECT_EQ(State.Schedule[10], 15);
    Enter("Value", "3");
    EXPECT_EQ(State.Schedule[1], 3) << "rows follow the order of the keys";
    Click("Remove");
    EXPECT_EQ(State.Schedule.Keys(), std::vector{10});
    EXPECT_EQ(FindWidgets("Item").size(), 1u);
}

}
}
