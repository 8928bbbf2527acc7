/*
 * Checks how startup steps are ordered, started, stopped and protected against late registration.
 * Most tests register steps whose callbacks write to a log, run the list and compare the log with
 * the expected sequence. A start run goes forward through positions and ranks and may end at a
 * given position; a stop run goes backwards over the steps that did start. The last two tests deal
 * with the list the whole program uses: a scope object swaps in a fresh list, and the
 * configuration's real steps are then run in such a scope and released again.
 */
#include "config/KolvexStartupSteps.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexStartup.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_Stream.h"
#include "tables/TK_SystemStructures.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// GoogleTest builds a new fixture object for each test, so every test begins with its own list and
// an empty log. The callbacks write through the captured this pointer and may run only while the
// fixture lives.
class StartupStepsTest : public ::testing::Test {
protected:
    // Registers a step that logs "+name" at start and "-name" at stop.
    void Add(TKStartupPosition position, const QString& name, qint16 rank = kstr_Library)
    {
        // The name is captured by value because the callbacks run long after Add has returned and
        // its reference parameter is gone.
        Steps.Register(position, name, [this, name] { Log.append(u'+' + name); },
                       [this, name] { Log.append(u'-' + name); }, rank);
    }
    TKStartupSteps Steps;
    QStringList Log;
};

TEST_F(StartupStepsTest, PositionsAndRanksFixTheOrderWhateverTheRegistrationOrder)
{
    // The registration order is scrambled on purpose. Inside the user interface position the
    // kstr_Last step is registered first and the kstr_First step last, so a list that sorted by
    // position alone would fail.
    Add(kstp_SystemFiles, QStringLiteral("files"));
    Add(kstp_UserInterface, QStringLiteral("frames"), kstr_Last);
    Add(kstp_UserInterface, QStringLiteral("widgets A"));
    Add(kstp_Classes, QStringLiteral("library classes"));
    Add(kstp_UserInterface, QStringLiteral("widgets B"));
    Add(kstp_UserInterface, QStringLiteral("ui"), kstr_First);
    Add(kstp_Classes, QStringLiteral("registries"), kstr_First);
    Add(kstp_Services, QStringLiteral("services"));
    Add(kstp_Configuration, QStringLiteral("configuration"));
    Add(kstp_RootObjects, QStringLiteral("roots"));
    Add(kstp_Resources, QStringLiteral("resources"));
    Add(kstp_UnitStart, QStringLiteral("units"));

    // For the user interface this means "ui" by kstr_First, then "widgets A" and "widgets B" at
    // the default rank kstr_Library, then "frames" by kstr_Last.
    const QStringList order = {QStringLiteral("registries"), QStringLiteral("library classes"), QStringLiteral("resources"),
                               QStringLiteral("services"), QStringLiteral("configuration"), QStringLiteral("units"),
                               QStringLiteral("roots"), QStringLiteral("ui"), QStringLiteral("widgets A"),
                               QStringLiteral("widgets B"), QStringLiteral("frames"), QStringLiteral("files")};
    EXPECT_EQ(Steps.StepNames(), order) << "equal ranks keep their registration order";

    Steps.Start();
    QStringList expected;
    for (const QString& name : order)
        expected.append(u'+' + name);
    EXPECT_EQ(Log, expected);

    // The start entries are dropped so that the comparison below sees nothing but the stop run.
    Log.clear();
    Steps.Stop();
    expected.clear();
    for (auto it = order.crbegin(); it != order.crend(); ++it)
        expected.append(u'-' + *it);
    EXPECT_EQ(Log, expected) << "stop runs in reverse";
}

TEST_F(StartupStepsTest, TheProgramStartsUpToTheUserInterfaceAndTheMainWindowLoadsTheRest)
{
    Add(kstp_Classes, QStringLiteral("classes"));
    Add(kstp_UserInterface, QStringLiteral("ui"));
    Add(kstp_SystemFiles, QStringLiteral("files"));

    // The given position is included in the run: "ui" starts, while "files" at the later position
    // waits for the next call.
    Steps.Start(kstp_UserInterface);
    EXPECT_EQ(Log, QStringList({QStringLiteral("+classes"), QStringLiteral("+ui")}));
    EXPECT_TRUE(Steps.Started(kstp_UserInterface));
    EXPECT_FALSE(Steps.Started(kstp_SystemFiles));
    // The run went past the services position on its way to the user interface, so this shows that
    // passing a position is not enough.
    EXPECT_FALSE(Steps.Started(kstp_Services)) << "a position without steps never counts as started";

    Log.clear();
    Steps.Start();
    EXPECT_EQ(Log, QStringList({QStringLiteral("+files")})) << "started steps do not run again";

    Log.clear();
    // A position given to Stop is the lowest one to be stopped, itself included, so "ui" keeps
    // running. The second call finds nothing started there and adds no entry.
    Steps.Stop(kstp_SystemFiles);
    Steps.Stop(kstp_SystemFiles);
    EXPECT_EQ(Log, QStringList({QStringLiteral("-files")})) << "only the later positions, once";
    Log.clear();
    Steps.Stop();
    EXPECT_EQ(Log, QStringList({QStringLiteral("-ui"), QStringLiteral("-classes")}));
}

TEST_F(StartupStepsTest, AFailingStepStopsTheStartAndStopUndoesOnlyWhatRan)
{
    Add(kstp_Classes, QStringLiteral("classes"));
    Add(kstp_Resources, QStringLiteral("resources"));
    // The step logs before it throws, so the log proves that it was entered. Its stop callback
    // would leave "-configuration" behind if it were ever called.
    Steps.Register(kstp_Configuration, QStringLiteral("configuration"),
                   [this] {
                       Log.append(QStringLiteral("+configuration"));
                       throw EKolvexError::CreateStr(QStringLiteral("no ini"));
                   },
                   [this] { Log.append(QStringLiteral("-configuration")); });
    Add(kstp_RootObjects, QStringLiteral("roots"));

    // The exception leaves Start and reaches the caller; "roots" is never entered, and the two
    // steps before the failure stay started until Stop is called.
    EXPECT_THROW(Steps.Start(), EKolvexError);
    EXPECT_EQ(Log, QStringList({QStringLiteral("+classes"), QStringLiteral("+resources"), QStringLiteral("+configuration")}));
    EXPECT_FALSE(Steps.Started(kstp_Configuration));

    Log.clear();
    Steps.Stop();
    EXPECT_EQ(Log, QStringList({QStringLiteral("-resources"), QStringLiteral("-classes")}))
        << "neither the failed step nor the ones after it are stopped";
}

TEST_F(StartupStepsTest, AFailingStopStillStopsTheOthers)
{
    Add(kstp_Classes, QStringLiteral("classes"));
    // The start callback is empty, yet the step counts as started, since its stop callback runs in
    // the stop below.
    Steps.Register(kstp_Services, QStringLiteral("services"), {}, [this] {
        Log.append(QStringLiteral("-services"));
        throw EKolvexError::CreateStr(QStringLiteral("busy"));
    });
    Add(kstp_RootObjects, QStringLiteral("roots"));
    Steps.Start();
    Log.clear();
    // The caller still gets the exception, but "-classes" follows "-services" in the log, so the
    // error does not cut the run short.
    EXPECT_THROW(Steps.Stop(), EKolvexError);
    EXPECT_EQ(Log, QStringList({QStringLiteral("-roots"), QStringLiteral("-services"), QStringLiteral("-classes")}));
    // A step whose stop failed is no longer counted as started.
    EXPECT_FALSE(Steps.Started(kstp_Services));
}

TEST_F(StartupStepsTest, RegisteringWhileTheListRunsIsRefused)
{
    // The inner Register is called from within Start. Its error passes through the running step
    // and out of Start, and the refused step leaves no entry in the list.
    Steps.Register(kstp_Classes, QStringLiteral("late registrar"), [this] {
        Steps.Register(kstp_Services, QStringLiteral("too late"), [] {});
    });
    EXPECT_THROW(Steps.Start(), EKolvexError);
    EXPECT_EQ(Steps.StepNames(), QStringList({QStringLiteral("late registrar")}));
    // The list is usable afterwards.
    Add(kstp_Services, QStringLiteral("services"));
    // The lock on registration must also be lifted when a run ends by an exception; otherwise this
    // second step could not be added.
    EXPECT_EQ(Steps.StepNames().size(), 2);
}

TEST_F(StartupStepsTest, SlotsStartEmptyAndASecondFillReplacesTheFirst)
{
    EXPECT_FALSE(Steps.UnitStartSlot(kuss_DocumentTreeClasses));
    EXPECT_FALSE(Steps.RootObjectSlot(kros_HTTPClient).Create);
    EXPECT_FALSE(Steps.SystemFileSlot(ksfs_DictionaryRegistration).Load);

    // The second callback of the root object slot stays empty. Filling the slot twice is no error:
    // the later pair takes the place of the earlier one, and "first" is never logged.
    Steps.SetRootObjectSlot(kros_HTTPClient, {[this] { Log.append(QStringLiteral("first")); }, {}});
    Steps.SetRootObjectSlot(kros_HTTPClient, {[this] { Log.append(QStringLiteral("second")); }, {}});
    Steps.RootObjectSlot(kros_HTTPClient).Create();
    EXPECT_EQ(Log, QStringList({QStringLiteral("second")}));
}

TEST(StartupStepsScope, InstallsAFreshListAndRestoresTheProgramsList)
{
    // Addresses are compared, not contents, because the test is about which list object is in
    // force.
    TKStartupSteps* program = &KolvexStartupSteps();
    {
        TKStartupStepsScope scope;
        EXPECT_EQ(&KolvexStartupSteps(), &scope.Steps());
        scope.Steps().Register(kstp_Classes, QStringLiteral("test"), {});
        {
            // Scopes nest like a stack: the inner one hides the "test" step of the outer one, and
            // leaving it brings the outer list back with its content.
            TKStartupStepsScope inner;
            EXPECT_TRUE(KolvexStartupSteps().StepNames().isEmpty());
        }
        EXPECT_EQ(KolvexStartupSteps().StepNames(), QStringList({QStringLiteral("test")}));
    }
    EXPECT_EQ(&KolvexStartupSteps(), program);
}

} // namespace

namespace {

// The configuration's own steps at their positions, run for real up to the root objects: every
// registration runs once (a second one would raise 3209) and stop releases it all again.
TEST(ConfigStartupSteps, RunUpToTheRootObjectsAndStopAgain)
{
    // The configuration's steps go into a list of this test, so the program's own list gets no
    // entries from it.
    TKStartupStepsScope scope;
    RegisterConfigStartupSteps(scope.Steps());
    QStringList positions;
    for (const TKStartupStep* step : scope.Steps().Steps())
        positions.append(QStringLiteral("%1 %2").arg(step->Position).arg(step->Name));
    // The numbers are the position values. 1 and 6 do not appear because the configuration
    // registers nothing at those positions.
    EXPECT_EQ(positions, QStringList({QStringLiteral("0 class registries"), QStringLiteral("2 object type services"),
                                      QStringLiteral("3 program configuration"), QStringLiteral("4 unit start routines"),
                                      QStringLiteral("5 application objects"), QStringLiteral("7 system files")}));

    // The limit may be a position without steps: the run ends after the step at 5, and the one at
    // 7 is left out.
    ASSERT_NO_THROW(scope.Steps().Start(kstp_UserInterface));
    EXPECT_TRUE(ProgramConfig());
    EXPECT_TRUE(SystemStructures());
    EXPECT_TRUE(KolvexApplicationContext().StructureDefinition());
    EXPECT_TRUE(FindStreamClass(50)) << "the collections come with the unit start routines";
    EXPECT_TRUE(FindStreamClass(3700)) << "and the command classes";
    EXPECT_FALSE(scope.Steps().Started(kstp_SystemFiles));

    // The steps fill program-wide objects, so they have to be released here, or later tests in the
    // same process would find them.
    scope.Steps().Stop();
    EXPECT_FALSE(ProgramConfig());
    EXPECT_FALSE(SystemStructures());
    EXPECT_FALSE(KolvexApplicationContext().StructureDefinition());
}

} // namespace
