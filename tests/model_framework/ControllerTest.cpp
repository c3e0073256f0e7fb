/*
 * Runs a controller, a local connector and an observer together and checks what reaches replicas,
 * views, updaters and event receivers when actions change the model. Start builds the three and
 * registers the handler for Edit, an action that carries its change as a function. Send passes one
 * to the connector, the controller applies it to the live model, and the observer then notifies
 * whoever is concerned. Replicas and views write to one shared log, and TakeLog returns and
 * empties it, so each check sees only what came since the last. Unless a test asks for queueing,
 * an action runs within the call that sends it.
 */
#include "model_framework/controller/Controller.h"

#include "model_framework/SampleModel.h"
#include "model_framework/controller/BindedValueActions.h"
#include "model_framework/controller/LocalConnector.h"
#include "model_framework/view/AbstractMonitoredTree.h"
#include "model_framework/view/ModelObserver.h"
#include "platform/core/Clock.h"
#include "support/RuntimeTest.h"

#include <cmath>
#include <list>

namespace Branwick {
namespace {

using Lines = std::vector<std::string>;

class SampleController : public Controller<SampleModel, LocalConnector> {
public:
    SampleController(std::unique_ptr<SampleModel> model, LocalConnector& client, bool immediate)
        : Controller(std::move(model), {&client}, immediate) {}
};

// Steps is 0 for an action that is done once Apply has run. A higher number keeps it going for
// that many steps.
struct Edit {
    std::function<void(SampleModel&)> Apply;
    int Steps = 0;
};

struct EditHandler {
    static ActionSteps HandleAction(SampleModel& model, const Edit& edit, LocalConnector&, SampleController&) {
        edit.Apply(model);
        // The returned function is called once a step and says whether more are to come. With 3 it
        // answers true, true, false. It has to be mutable because it counts down its own copy.
        return edit.Steps == 0 ? ActionSteps() : [left = edit.Steps]() mutable { return --left > 0; };
    }
};

struct StepRecorder : IModelUpdater<SampleController, SampleModel> {
    void UpdateModel(SampleModel&, SampleController&, float dt) override { Steps.push_back(dt); }
    std::vector<float> Steps;
};

struct CarReplica : IReplicaView {
    explicit CarReplica(Lines& log) : Log(log) {}

    void ReplicaAdded(IModelProperty& property, IModel&) override {
        // The car is remembered so that later notifications can be checked to concern this very
        // object, not another one at the same path.
        Car = &dynamic_cast<SampleCar&>(property);
        Log.push_back("added " + Car->Seats.ToString());
    }
    void PropertyChanged(IModelProperty& property, IModel&) override {
        EXPECT_EQ(&property, Car);
        Log.push_back("changed " + Car->Seats.ToString());
    }
    // This reads the car after it was taken out of the model, so the car must stay alive until the
    // call is over. The log then shows its last value.
    void ReplicaRemoved(IModel&) override { Log.push_back("removed " + Car->Seats.ToString()); }

    Lines& Log;
    SampleCar* Car = nullptr;
};

using SettingsView = PropertyView<SampleModel, SampleSettings>;

class Replication : public RuntimeTest {
protected:
    void Start(std::unique_ptr<SampleModel> initial = std::make_unique<SampleModel>(), bool immediate = true) {
        // The observer needs the model before it is moved into the controller below, and the
        // connector needs the observer. The first function creates a replica on request, and the
        // second finds it again by address to destroy it.
        observer.emplace(
            *initial, [this](const std::any&) { return &replicas.emplace_back(log); },
            [this](IReplicaView& view) { replicas.remove_if([&](CarReplica& replica) { return &replica == &view; }); });
        observer->RegisterReplica<SampleCar>(true);
        client.emplace(*observer);
        controller.emplace(std::move(initial), *client, immediate);
        controller->RegisterActionHandler<SampleController, Edit>(EditHandler());
    }

    SampleModel& Live() { return controller->Model(); }
    void Send(std::function<void(SampleModel&)> apply, int steps = 0) { client->SendAction(Edit{apply, steps}); }
    void SetFunds(int funds) {
        Send([funds](SampleModel& model) { model.Settings.Funds.SetV(funds); });
    }
    Lines TakeLog() { return std::exchange(log, {}); }

    // Members are destroyed from the last to the first: the controller goes before the connector
    // and the observer it works with, and the log outlives the replicas that refer to it.
    Lines log;
    // A list keeps its elements in place. The observer is given pointers to them, which a vector
    // would break as it grows.
    std::list<CarReplica> replicas;
    std::optional<ModelObserver<SampleModel>> observer;
    std::optional<LocalConnector> client;
    std::optional<SampleController> controller;
};

TEST_F(Replication, AReplicaFollowsItsRecordFromBirthToRemoval) {
    Start();
    Send([](SampleModel& model) { model.Cars.Add(0, NewCar(1)); });
    Send([](SampleModel& model) { model.Cars[0].Seats.SetV(2); });
    // A new car is reported twice, first as added and then as changed.
    EXPECT_EQ(TakeLog(), (Lines{"added 1", "changed 1", "changed 2"}));

    Send([](SampleModel& model) {
        model.Cars[0].Seats.SetV(3);
        model.Cars.Clear();
        model.Cars.Add(0, NewCar(4));
        model.Cars.Add(1, NewCar(5));
        model.Cars.Remove(1);
    });
    // The new car under key 0 gets a replica of its own instead of taking over the old one. Car 1
    // came and went within one action, so nobody hears of it.
    EXPECT_EQ(TakeLog(), (Lines{"removed 3", "added 4", "changed 4"}));
    EXPECT_EQ(observer->GetReplicaInstances<CarReplica>().size(), 1u);

    // A new model brings none of the old cars along, so their replicas have to go.
    controller->SetModel(std::make_unique<SampleModel>());
    EXPECT_EQ(TakeLog(), (Lines{"removed 4"}));
    EXPECT_TRUE(replicas.empty());
}

TEST_F(Replication, PathsStoredInAFileCannotAddOrRemoveReplicas) {
    SampleModel saved;
    saved.Cars.Add(0, NewCar(1));
    // The paths name a car that is not there, keys that are not written as plain numbers, a car
    // that exists and must not get a second replica, and an unknown field.
    for (const char* path : {"Cars.9", "Cars.x", "Cars.+0", "Cars.0", "Gone"})
        saved.PropertyAdded(path);
    saved.PropertyRemoved("Cars.0");

    Start(ReadModel<SampleModel>(WriteModel(saved)));
    EXPECT_EQ(TakeLog(), (Lines{"added 1", "changed 1"}));
    Step();
    EXPECT_EQ(replicas.size(), 1u);
}

TEST_F(Replication, ViewsMayUnbindAndOpenWindowsWhileBeingNotified) {
    Start();
    Send([](SampleModel& model) { model.Cars.Add(0, NewCar(1)); });
    SettingsView second([&](auto&, auto&) { log.push_back("second"); });
    SettingsView first([&](SampleSettings&, SampleModel& model) {
        // The first view is called before the second and takes it off the path while that path is
        // being notified. The second must not be called after that, so "second" stays out of the
        // log.
        observer->RemovePropertyView("Settings", second);
        const UpdateWindow window(model);
    });
    observer->AddPropertyView("Settings", first);
    observer->AddPropertyView("Settings", second);
    TakeLog();

    Send([](SampleModel& model) {
        model.Settings.Funds.SetV(1);
        model.Cars[0].Seats.SetV(2);
        model.Cars.Clear();
    });
    EXPECT_EQ(TakeLog(), (Lines{"changed 2", "removed 2"}));
}
// A node keeps the views of its path once found, so whatever comes first (the view, the node, another view on the same
// path, a move to another index) must still reach exactly the views of the path the node has now.
TEST_F(Replication, AChangeReachesTheViewsOfThePathTheNodeHasNow) {
    using SeatsView = PropertyView<SampleModel, ModelProperty<int>>;
    const auto heard = [&](const char* name) {
        // The name is captured by value because the view lives on after heard has returned. The
        // log is shared by reference.
        return SeatsView(
            [&, name](ModelProperty<int>& seats, auto&) { log.push_back(std::string(name) + " " + seats.ToString()); });
    };
    SeatsView early = heard("early"), late = heard("late"), second = heard("second");
    const auto setSeats = [&](int index, int seats) {
        Send([=](SampleModel& model) { model.Rake[index].Seats.SetV(seats); });
    };

    Start();
    // This view is added before there is any car, so its path leads nowhere until two cars have
    // joined the rake.
    observer->AddPropertyView("Rake.1.Seats", early);
    Send([](SampleModel& model) {
        model.Rake.Add(NewCar(1));
        model.Rake.Add(NewCar(2));
    });
    setSeats(0, 3);
    EXPECT_EQ(TakeLog(), (Lines{"added 1", "added 2", "changed 1", "changed 2", "early 2", "changed 3"}));

    // By now both nodes have reported changes, so these views come late. The second one also
    // shares its path with an earlier view.
    observer->AddPropertyView("Rake.0.Seats", late);
    observer->AddPropertyView("Rake.1.Seats", second);
    setSeats(0, 4);
    setSeats(1, 5);
    EXPECT_EQ(TakeLog(), (Lines{"late 4", "changed 4", "early 5", "second 5", "changed 5"}));

    // The car from Rake.1 moves up to Rake.0. From now on its seats concern "late", and no longer
    // the two views of its former path.
    Send([](SampleModel& model) { model.Rake.RemoveAt(0); });
    TakeLog();
    setSeats(0, 7);
    EXPECT_EQ(TakeLog(), (Lines{"late 7"}));
}

TEST_F(Replication, AnActionSentByAViewWaitsForTheNextUpdate) {
    Start();
    Step();
    SettingsView view([&](SampleSettings& settings, SampleModel&) {
        // Without this condition the view would answer the change to 2 with yet another action.
        if (settings.Funds.V() == 1)
            SetFunds(2);
    });
    observer->AddPropertyView("Settings", view);

    SetFunds(1);
    // The controller runs actions at once, yet the one sent during a notification has to wait, so
    // the value is still 1 when the outer call returns.
    EXPECT_EQ(Live().Settings.Funds.V(), 1);
    Step();
    EXPECT_EQ(Live().Settings.Funds.V(), 2);
}

TEST_F(Replication, ErrorsReachTheSenderAndLaterActionsStillRunAtOnce) {
    Start();
    SettingsView view([](auto&, auto&) { throw std::runtime_error("broken view"); });
    observer->AddPropertyView("Settings", view);
    EXPECT_THROW(SetFunds(1), std::runtime_error);
    observer->RemovePropertyView("Settings", view);

    // The handler is looked up by the exact type of the action. An action derived from Edit finds
    // none, although Edit has one.
    struct DerivedEdit : Edit {};
    EXPECT_THROW(client->SendAction(DerivedEdit{}), std::out_of_range);

    // Neither failure may leave the controller busy, or this action would be queued and the value
    // would not be there yet.
    SetFunds(2);
    EXPECT_EQ(Live().Settings.Funds.V(), 2);
}

TEST_F(Replication, UpdatersGetTheScaledAndCappedFrameTime) {
    Start();
    const auto recorder = std::make_shared<StepRecorder>();
    controller->RegisterUpdater<SampleController>(recorder);

    Runtime::StepFrame(0.01f);
    Runtime::StepFrame(0.2f);
    // A frame time that is not a number is replaced by the cap, the same 0.0667 that the frame of
    // 0.2 was cut to. The last frame runs at a time scale of 0 and is still passed on, as 0.
    controller->ForceUpdate(std::nanf(""));
    Clock::SetTimeScale(0);
    Step();
    EXPECT_EQ(recorder->Steps, (std::vector{0.01f, 0.06666667f, 0.06666667f, 0.f}));
}

TEST_F(Replication, AQueuedActionOfSeveralStepsHoldsUpTheNext) {
    Start(std::make_unique<SampleModel>(), false);
    Send([](SampleModel&) {}, 3);
    SetFunds(7);

    // The first action uses up two frames and ends in the third, and the next one runs in that
    // same frame.
    Step(2);
    EXPECT_EQ(Live().Settings.Funds.V(), 100);
    Step();
    EXPECT_EQ(Live().Settings.Funds.V(), 7);
}

TEST_F(Replication, AnEventReachesTheReceiversOfItsTypeOnce) {
    struct Whistle : IModelEvent {};
    struct Bell : IModelEvent {};
    struct Receiver : IIModelEventReceiver {
        void ModelEventReceived(const IModelEvent&, IModel&) override { ++Heard; }
        int Heard = 0;
    } receiver;

    Start();
    observer->AddModelEventReceiver<Whistle>(receiver);
    Send([&](SampleModel& model) {
        controller->DispatchModelEvent(std::make_shared<Whistle>());
        controller->DispatchModelEvent(std::make_shared<Bell>());
        model.Lamps.Add(true);
    });
    // This second action brings another round of notifications, in which the whistle must not be
    // delivered again.
    SetFunds(1);
    EXPECT_EQ(receiver.Heard, 1);
}

TEST_F(Replication, BoundWidgetsEditTheModelThroughText) {
    using Field = UpdateBindedFieldValueAction;
    using Entry = UpdateBindedDictionaryValueAction;
    Start();
    client->SendAction(Field{"Settings.Funds", " -12"});
    client->SendAction(Field{"Settings.IsOpen", "tRUE"});
    // An enum is given by its place in the order of its members, so 2 is Snow although its stored
    // value is 10.
    client->SendAction(Field{"Settings.Weather", "2"});
    // The texts after the name are the old key, the new key and the value. The dictionary then
    // holds the key 5 alone.
    client->SendAction(Entry{"Schedule", "0", "5", "15"});

    // In turn: not an int, a place past the last of the three members, a record where a value is
    // needed, and a key that is no number. The checks below show that none of them changed
    // anything.
    EXPECT_THROW(client->SendAction(Field{"Settings.Funds", "1.5"}), std::invalid_argument);
    EXPECT_THROW(client->SendAction(Field{"Settings.Weather", "3"}), std::out_of_range);
    EXPECT_THROW(client->SendAction(Field{"Settings", "1"}), std::invalid_argument);
    EXPECT_THROW(client->SendAction(Entry{"Schedule", "5", "five", "15"}), std::invalid_argument);

    EXPECT_EQ(Live().Settings.Funds.V(), -12);
    EXPECT_TRUE(Live().Settings.IsOpen.V());
    EXPECT_EQ(Live().Settings.Weather.V(), SampleWeather::Snow);
    EXPECT_EQ(Live().Schedule.Keys(), std::vector{5});
}

TEST(MonitoredTree, AReportClimbsToTheRootAndNeverDescends) {
    struct Node : AbstractMonitoredTree {
        explicit Node(IMonitoredTree* parent) : AbstractMonitoredTree(parent) {}
    };
    Node root(nullptr);
    Node child(&root);
    Lines log;
    const auto onRoot = root.Changed.Subscribe([&] { log.push_back("root"); });
    const auto onChild = child.Changed.Subscribe([&] { log.push_back("child"); });

    child.NotifyChanged();
    root.NotifyChanged();
    // The first two entries come from the child, whose report goes on to its parent. The last
    // comes from the root, and the child hears nothing of it.
    EXPECT_EQ(log, (Lines{"child", "root", "root"}));
}

}  // namespace
}  // namespace Branwick
