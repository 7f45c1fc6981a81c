/*
 * Shows and hides dialogs through the manager that belongs to a scene, and compares the order of
 * what happens. Commands are queued and carried out as frames pass, so the tests call step() or
 * advance() between a command and its check. The fixture's dialogs write "shown", "hidden" and
 * "destroyed" into a shared list of events, which makes both callback order and lifetime visible.
 */
#include "platform/stage/action/Actions.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "qo/kivo/BackButtonComponent.hpp"
#include "qo/kivo/LegacyDialogManager.hpp"
#include "tests/support/stage/StageFixture.hpp"

namespace qo::kivo {
namespace {

using stage::make;
using stage::Node;
using stage::Ref;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Dialogs : support::StageFixture {
    struct Watched : Dialog {
        std::function<void()> destroyed;
        // The function must be set before the dialog can die: calling an empty one throws, and an
        // exception leaving a destructor ends the process.
        ~Watched() override { destroyed(); }
    };

    void TearDown() override {
        // Stopping here, while events still exists, lets dialogs that die with the engine write to
        // it. It also brings errors logged during the stop into the check below.
        stopEngine();
        EXPECT_THAT(log.take(stage::LogLevel::Error), IsEmpty());
    }

    auto note(const std::string& event) {
        // Taking any arguments lets one kind of note serve callbacks with and without a dialog
        // parameter.
        return [this, event](auto&&...) { events.push_back(event); };
    }

    /// 100 points square, in the middle of the screen.
    Dialog* dialog(const std::string& name) {
        auto* made = make<Watched>();
        made->setContentSize({100, 100});
        made->setPosition({240, 160});
        made->destroyed = note(name + " destroyed");
        made->addDialogDidShowCallback(note(name + " shown"));
        made->addDialogDidHideCallback(note(name + " hidden"));
        return made;
    }

    // The one step lets the queue act on the command. The returned pointer does not keep the
    // dialog alive; a test that needs it after hiding holds a Ref.
    Dialog* shown(Dialog* which) {
        which->show(Dialog::TopLevel);
        step();
        return which;
    }

    std::vector<std::string> events;
};

TEST_F(Dialogs, ASecondWaitsForTheFirstsTransitionAndThenLiesOverIt) {
    Dialog* first = dialog("first");
    first->addShowingTransition(stage::act::moveBy(1, {10, 0}));
    // Lower numbers run first. The fixture's own "first shown" has the default priority, so
    // "early" at -1 precedes it and "equal" at 0 follows it in order of adding.
    first->addDialogDidShowCallback(note("early"), -1);
    first->addDialogDidShowCallback(note("equal"), 0);
    first->show(Dialog::TopLevel);
    Dialog* second = shown(dialog("second"));
    // Pushing a dialog that is already queued must not show it twice: "second shown" appears once
    // below.
    LegacyDialogManager::getInstance()->pushDialog(*second);
    EXPECT_FALSE(second->isRunning());

    // Long enough for the first's transition of one second, which moves it from 240 to 250, and
    // for the second to follow.
    advance(1.1f);

    EXPECT_THAT(events, ElementsAre("early", "first shown", "equal", "second shown"));
    EXPECT_EQ(first->position().x, 250);
    EXPECT_TRUE(first->isPaused());
    EXPECT_EQ(second->getContainer()->parent(), first->getContainer());
    EXPECT_EQ(second->getDialogLevel(), 2u);
    EXPECT_EQ(LegacyDialogManager::getInstance()->getDialog(1), first);
}

TEST_F(Dialogs, CommandsThatDoNotFitWaitUntilTheyDo) {
    const Ref<Dialog> upper = dialog("upper");
    // Level 2 does not fit while nothing is on level 1, so this waits until the lower one has been
    // shown.
    upper->show(2);
    step();
    const Ref<Dialog> lower = shown(dialog("lower"));
    step();
    // The upper one still lies on top, so this hide waits until the upper one has gone.
    lower->hide();
    advance(0.1f);
    EXPECT_THAT(events, ElementsAre("lower shown", "upper shown"));

    upper->hide();
    // The first hide has made the dialog inactive by the time this one is reached, so it ends in a
    // warning.
    upper->hide();
    advance(0.1f);
    EXPECT_THAT(events, ElementsAre("lower shown", "upper shown", "upper hidden", "lower hidden"));
    EXPECT_THAT(log.take(stage::LogLevel::Warn),
                ElementsAre(HasSubstr("attempted to hide an inactive dialog")));
}

TEST_F(Dialogs, HidingResumesOnlyWhatShowingPaused) {
    Node* running = add(make<Node>());
    Node* pausedBefore = add(make<Node>());
    pausedBefore->pause();
    auto* component = DialogComponent::create();
    component->setPauseCallback(note("told to pause"));
    component->setResumeCallback(note("told to resume"));
    // A node with this component gets the callbacks instead of being paused, as the check on its
    // owner shows.
    add(make<Node>())->addComponent(component);

    Dialog* over = shown(dialog("it"));
    EXPECT_TRUE(running->isPaused() && scene().isPaused());
    EXPECT_FALSE(component->owner()->isPaused());
    over->hide();
    step();

    EXPECT_FALSE(running->isPaused() || scene().isPaused());
    EXPECT_TRUE(pausedBefore->isPaused());
    EXPECT_THAT(events,
                ElementsAre("told to pause", "it shown", "told to resume", "it hidden", "it destroyed"));
}

TEST_F(Dialogs, OneThatHidesAsItIsShownLivesThroughItsLastCallbackAndTheQueueGoesOn) {
    Dialog* brief = dialog("brief");
    // The hide is requested from within the did-show callback, while the manager is still busy
    // with the showing.
    brief->addDialogDidShowCallback(&Dialog::hide);
    brief->addDialogDidHideCallback([this](Dialog& gone) {
        // The container must last until the hidden callbacks have run. The dialog queued here is
        // shown after the brief one is destroyed, and takes level 1 again.
        EXPECT_NE(gone.getContainer(), nullptr);
        dialog("next")->show(Dialog::TopLevel);
    });
    brief->show(Dialog::TopLevel);

    advance(0.1f);

    EXPECT_THAT(events, ElementsAre("brief shown", "brief hidden", "brief destroyed", "next shown"));
    EXPECT_EQ(LegacyDialogManager::getInstance()->getLevel(), 1u);
}

TEST_F(Dialogs, ASceneThatGoesAwayReleasesItsManagerAndItsDialogs) {
    const Ref<Dialog> kept = shown(dialog("kept"));
    Dialog* entering = dialog("entering");
    // Ten seconds keep this dialog in the middle of its showing when the scene goes, with the next
    // one still waiting in the queue.
    entering->addShowingTransition(stage::act::delay(10));
    shown(entering);
    shown(dialog("queued"));
    // A weak pointer watches the manager without prolonging its life.
    const std::weak_ptr manager = LegacyDialogManager::getInstance();

    stage::SceneManager::current().show(make<stage::Scene>());
    advance(0.1f);
    // The Ref keeps this dialog alive after its manager is gone; hiding it then must do nothing,
    // so no "kept hidden" appears.
    kept->hide();
    step();

    EXPECT_TRUE(manager.expired());
    EXPECT_THAT(events,
                testing::UnorderedElementsAre("kept shown", "entering destroyed", "queued destroyed"));
}

TEST_F(Dialogs, OneHiddenBetweenItsScenesExitAndItsEndIsReleasedToo) {
    Dialog* late = shown(dialog("late"));
    // Holding the old scene keeps it and its dialog alive after the replacement. The hide falls
    // into that gap, and letting go of the scene then destroys the dialog without a "hidden"
    // event.
    Ref<stage::Scene> old = &scene();
    stage::SceneManager::current().show(make<stage::Scene>());
    advance(0.1f);

    late->hide();
    old = nullptr;
    advance(0.1f);

    EXPECT_THAT(events, ElementsAre("late shown", "late destroyed"));
}

TEST_F(Dialogs, OneWhoseHidingIsCutShortStillEndsItsPop) {
    Ref<stage::Scene> left;
    const std::pair<const char*, std::function<void(Dialog&)>> cuts[] = {
        {"its container removed", [](Dialog& it) { it.getContainer()->removeFromParent(); }},
        {"its container removed after the actions of a frame",
         [](Dialog& it) {
             // The scheduled call makes the removal happen at another point of the frame than a
             // direct one.
             stage::Scheduler::current().schedule(&it, "cut", stage::Timing::once(0),
                                                  [&it](float) { it.getContainer()->removeFromParent(); });
         }},
        {"its scene replaced",
         [&left](Dialog&) {
             // Keeps the replaced scene alive, because own still refers to it in the checks below;
             // it is let go at the end of the round.
             left = &scene();
             stage::SceneManager::current().show(make<stage::Scene>());
         }},
    };
    for (const auto& [cut, how] : cuts) {
        SCOPED_TRACE(cut);
        events.clear();
        stage::Scene& own = scene();
        Node* beneath = add(make<Node>());
        Dialog* it = shown(dialog("it"));
        it->addHidingTransition(stage::act::delay(1));
        it->hide();
        // Half of the hiding transition has run, so the cut falls in its middle.
        advance(0.5f);

        how(*it);
        advance(0.1f);

        EXPECT_THAT(events, ElementsAre("it shown", "it hidden", "it destroyed"));
        // Asks for the manager of the dialog's own scene, since after the third cut the current
        // scene is a different one.
        EXPECT_EQ(LegacyDialogManager::getManager(own)->getLevel(), 0u);
        EXPECT_FALSE(beneath->isPaused() || own.isPaused());
        left = nullptr;
    }
}

TEST_F(Dialogs, OnePushedPastShowIsReportedAndCanStillHideItself) {
    Dialog* direct = dialog("direct");
    // Gives the dialog a parent by hand, so that pushDialog meets one that did not come through
    // show().
    make<Node>()->addChild(direct);
    LegacyDialogManager::getInstance()->pushDialog(*direct);
    step();
    // Taking the errors here also removes them from the log, which TearDown expects to be empty.
    EXPECT_THAT(log.take(stage::LogLevel::Error), testing::Contains(HasSubstr("expected to be locked")));

    direct->hide();
    step();

    EXPECT_THAT(events, ElementsAre("direct shown", "direct hidden", "direct destroyed"));
}

TEST_F(Dialogs, ATouchOutsideOrTheBackKeyClosesOnlyTheTopOne) {
    Dialog* stubborn = dialog("stubborn");
    stubborn->setIgnoreTouchOutside(true);
    stubborn->addComponent(BackButtonComponent::create([stubborn] { stubborn->hide(); }));
    shown(stubborn);
    const Dialog* top = shown(dialog("top"));

    // This tap is inside the top dialog, and the top one has no back button component, so neither
    // input closes anything. The key must not reach the stubborn one beneath.
    tap({240, 160});
    pressBack();
    EXPECT_TRUE(top->isActive() && stubborn->isActive());
    // The first tap outside closes the top dialog; the second meets the stubborn one, which
    // ignores it and later closes by the back key.
    tap({10, 10});
    tap({10, 10});
    EXPECT_EQ(LegacyDialogManager::getInstance()->getTopDialog(), stubborn);
    pressBack();
    EXPECT_EQ(LegacyDialogManager::getInstance()->getTopDialog(), nullptr);
}

} // namespace
} // namespace qo::kivo
