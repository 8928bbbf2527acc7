/*
 * Tests posted messages between objects, and the way exceptions thrown in slots and in posted
 * calls end up in one replaceable handler. A test posts to a receiver that records or throws, runs
 * ProcessEvents and then compares what arrived. Nothing is delivered before ProcessEvents, so
 * callbacks, handler guards and dialog expectations must be in place by then, and checks on the
 * outcome come after it. The exception tests swap the handler through TKExceptionHandlerGuard,
 * which has to live as long as the clicks and posts it observes.
 */
#include "ui/forms/KolvexMessageChannel.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/UiContext.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace KolvexMessageChannel_test {
namespace {

class TRecordingReceiver : public QObject, public IKolvexMessageReceiver {
public:
    struct Message {
        quint16 Ident;
        qintptr First;
        qintptr Second;
        bool operator==(const Message&) const = default;
    };
    void HandleKolvexMessage(quint16 ident, qintptr first, qintptr second) override
    {
        // The message is logged before the callback runs, so a callback that looks at Received
        // already finds its own message there; the nested post test counts on this.
        Received.append({ident, first, second});
        if (OnMessage)
            OnMessage(ident, first, second);
    }
    QList<Message> Received;
    // May stay empty: HandleKolvexMessage tests it first, since calling an empty std::function
    // throws.
    std::function<void(quint16, qintptr, qintptr)> OnMessage;
};

class MessageChannelTest : public TKolvexUiTest {};

TEST_F(MessageChannelTest, RegisteredNamesGiveStableIdentifiers)
{
    const quint16 mk3 = KolvexMK3Message();
    const quint16 change = KolvexGClassPropertyChangeMessage();
    EXPECT_NE(mk3, change);
    // Identifiers are quint16, so this bound leaves 0xC000 to 0xFFFF for registered names.
    EXPECT_GE(mk3, 0xC000);
    EXPECT_EQ(RegisterKolvexMessage(QStringLiteral("Kolvex-MK3")), mk3);
    EXPECT_EQ(RegisterKolvexMessage(QStringLiteral("KOLVEX-mk3")), mk3);   // names ignore case
    EXPECT_EQ(KolvexMK3Message(), mk3);
    EXPECT_EQ(UiContext::Get().MessageName(change), QStringLiteral("Kolvex-GClassPropertyChange"));
    const quint16 other = RegisterKolvexMessage(QStringLiteral("Kolvex-Other"));
    EXPECT_NE(other, mk3);
    EXPECT_NE(other, change);
}

TEST_F(MessageChannelTest, PostsArriveAfterTheCurrentEventInOrder)
{
    TRecordingReceiver first;
    TRecordingReceiver second;
    const quint16 ident = KolvexMK3Message();
    PostKolvexMessage(&first, ident, 1, 10);
    PostKolvexMessage(&second, ident, 2, 20);
    PostKolvexMessage(&first, ident, 3, 30);
    EXPECT_TRUE(first.Received.isEmpty());   // never synchronous
    EXPECT_TRUE(second.Received.isEmpty());

    // The order holds across receivers: the second receiver sees its post between the two of
    // the first one.
    QList<int> order;
    // Setting the callbacks after the posts is early enough, because delivery starts only in
    // ProcessEvents.
    first.OnMessage = [&order](quint16, qintptr f, qintptr) { order.append(int(f)); };
    second.OnMessage = [&order](quint16, qintptr f, qintptr) { order.append(int(f)); };
    ProcessEvents();
    // The receivers share one queue: sorting by receiver would give 1, 3, 2.
    EXPECT_EQ(order, (QList<int>{1, 2, 3}));
    EXPECT_EQ(first.Received, (QList<TRecordingReceiver::Message>{{ident, 1, 10}, {ident, 3, 30}}));
    EXPECT_EQ(second.Received, (QList<TRecordingReceiver::Message>{{ident, 2, 20}}));
}

TEST_F(MessageChannelTest, APostMadeWhileHandlingArrivesLater)
{
    TRecordingReceiver receiver;
    const quint16 ident = KolvexMK3Message();
    int nested = 0;
    receiver.OnMessage = [&](quint16, qintptr f, qintptr) {
        if (f == 1) {
            PostKolvexMessage(&receiver, ident, 2, 0);
            // Taken right after the nested post: 1 means just the outer message has been logged,
            // while a synchronous delivery would already have made it 2.
            nested = int(receiver.Received.size());
        }
    };
    PostKolvexMessage(&receiver, ident, 1, 0);
    ProcessEvents();
    EXPECT_EQ(nested, 1);   // the second post was not delivered inside the first
    ASSERT_EQ(receiver.Received.size(), 2);
    EXPECT_EQ(receiver.Received[1].First, 2);
}

TEST_F(MessageChannelTest, ADestroyedReceiverGetsNothing)
{
    TRecordingReceiver survivor;
    auto* doomed = new TRecordingReceiver();
    bool doomedCalled = false;
    doomed->OnMessage = [&doomedCalled](quint16, qintptr, qintptr) { doomedCalled = true; };
    const quint16 ident = KolvexMK3Message();
    PostKolvexMessage(doomed, ident, 1, 0);
    PostKolvexMessage(&survivor, ident, 2, 0);
    // Deleted with its post still waiting, so delivery has to notice that the receiver is gone
    // instead of using the old pointer.
    delete doomed;
    ProcessEvents();
    EXPECT_FALSE(doomedCalled);
    ASSERT_EQ(survivor.Received.size(), 1);

    // Destroyed by an earlier post of the same batch.
    auto* later = new TRecordingReceiver();
    bool laterCalled = false;
    later->OnMessage = [&laterCalled](quint16, qintptr, qintptr) { laterCalled = true; };
    // Runs for post 3, ahead of post 4 to the object it deletes. Setting the pointer to null lets
    // the last check prove that the deletion really took place.
    survivor.OnMessage = [&later](quint16, qintptr, qintptr) { delete later; later = nullptr; };
    PostKolvexMessage(&survivor, ident, 3, 0);
    PostKolvexMessage(later, ident, 4, 0);
    ProcessEvents();
    EXPECT_FALSE(laterCalled);
    EXPECT_EQ(later, nullptr);
}

TEST_F(MessageChannelTest, MainWindowCommandsGoOnlyToTheMainWindow)
{
    TRecordingReceiver bystander;
    PostMainWindowCommand(kmc_RefreshActiveMethods, 7);   // no main window: dropped
    ProcessEvents();
    TKolvexMainWindowStub* main = MainWindow();
    ProcessEvents();
    // Empties the log so that it holds just the two posts below, which must appear as pairs of
    // command number and parameter.
    main->ClearCommands();
    PostMainWindowCommand(kmc_HighlightMethod, 54);
    PostMainWindowCommand(kmc_ShowMethodList, 0);
    ProcessEvents();
    EXPECT_EQ(main->Commands(), (QList<TKolvexMainWindowStub::TCommand>{{49, 54}, {3, 0}}));
    EXPECT_TRUE(bystander.Received.isEmpty());
}

TEST_F(MessageChannelTest, CommandFortyTwoTogglesTheHelpWindow)
{
    TKolvexMainWindowStub* main = MainWindow();
    PostMainWindowCommand(kmc_ToggleHelp, 0);
    ProcessEvents();
    // The stub logs the command and carries it out as well: one entry for 42, one toggle of the
    // help.
    EXPECT_EQ(Help.Toggles, 1);
    EXPECT_EQ(main->CommandNumbers().count(42), 1);
}

// --------------------------------------------------------------------------------------------
// The exception hook

class TThrowingButton : public QPushButton {
public:
    explicit TThrowingButton(std::function<void()> thrower)
    {
        setText(QStringLiteral("Throw"));
        resize(80, 24);
        // The lambda copies thrower, since the parameter is gone by the time of a click.
        connect(this, &QPushButton::clicked, this, [thrower]() { thrower(); });
    }
};

class TThrowingReceiver : public QObject, public IKolvexMessageReceiver {
public:
    void HandleKolvexMessage(quint16, qintptr first, qintptr) override
    {
        // Counted before any throw, so Calls includes the deliveries that failed; a first value
        // other than 1 or 2 returns normally.
        ++Calls;
        if (first == 1)
            throw EKolvexError::CreateStr(QStringLiteral("Posted failure"));
        if (first == 2)
            throw std::runtime_error("posted runtime failure");
    }
    int Calls = 0;
};

class ExceptionHookTest : public TKolvexUiTest {};

TEST_F(ExceptionHookTest, ApplicationIsTheProgramsOwn)
{
    ASSERT_NE(TKolvexApplication::Instance(), nullptr);
}

TEST_F(ExceptionHookTest, ClickedSlotsUnwindingThroughQtReachTheHandlerAndTheLoopGoesOn)
{
    struct Seen {
        QObject* Sender;
        QString Message;
        quint16 Id;
    };
    QList<Seen> seen;
    TKExceptionHandlerGuard guard([&seen](QObject* sender, const std::exception& e) {
        // A handler sees a plain std::exception. The id stays 0 if it is not an EKolvexError, so
        // the 2000 expected for the runtime_error shows that it arrives already wrapped.
        const auto* k = dynamic_cast<const EKolvexError*>(&e);
        seen.append({sender, ExceptionMessage(e), k ? k->KDError() : quint16(0)});
    });

    TThrowingButton own([]() { throw EKolvexError::CreateRes(4711); });
    TThrowingButton foreign([]() { throw std::runtime_error("disk on fire"); });
    // The text can be registered after the button is built, because the exception is created at
    // the click.
    RegisterFallbackMessageText(4711, QStringLiteral("Own failure"));
    own.show();
    foreign.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&own));
    QTest::mouseClick(&own, Qt::LeftButton);
    QTest::mouseClick(&foreign, Qt::LeftButton);

    // The handler is called before mouseClick returns, so both entries are there without
    // ProcessEvents.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].Message, QStringLiteral("Own failure"));
    EXPECT_EQ(seen[0].Id, 4711);
    EXPECT_EQ(seen[1].Message, QStringLiteral("disk on fire."));   // wrapped, message 2000
    EXPECT_EQ(seen[1].Id, 2000);
    EXPECT_NE(seen[0].Sender, nullptr);

    // The event loop goes on: a later post and a later click are handled normally.
    bool later = false;
    QTimer::singleShot(0, [&later]() { later = true; });
    ProcessEvents();
    EXPECT_TRUE(later);
    QTest::mouseClick(&own, Qt::LeftButton);
    EXPECT_EQ(seen.size(), 3);
}

TEST_F(ExceptionHookTest, ExceptionsOfPostedCallsReachTheHandler)
{
    QList<quint16> ids;
    QStringList messages;
    TKExceptionHandlerGuard guard([&](QObject*, const std::exception& e) {
        const auto* k = dynamic_cast<const EKolvexError*>(&e);
        ids.append(k ? k->KDError() : 0);
        messages.append(ExceptionMessage(e));
    });
    TThrowingReceiver receiver;
    const quint16 ident = KolvexMK3Message();
    PostKolvexMessage(&receiver, ident, 1, 0);
    PostKolvexMessage(&receiver, ident, 2, 0);
    PostKolvexMessage(&receiver, ident, 3, 0);   // after two failures the third still arrives
    ProcessEvents();
    EXPECT_EQ(receiver.Calls, 3);
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Posted failure"), QStringLiteral("posted runtime failure.")}));
    ASSERT_EQ(ids.size(), 2);
    EXPECT_EQ(ids[1], 2000);
}

TEST_F(ExceptionHookTest, GuardRestoresThePreviousHandler)
{
    int outerCalls = 0;
    int innerCalls = 0;
    TKExceptionHandlerGuard outer([&outerCalls](QObject*, const std::exception&) { ++outerCalls; });
    {
        // The inner guard ends with this block, so "one" goes to it and "two" goes to the outer
        // handler again; neither handler may see both.
        TKExceptionHandlerGuard inner([&innerCalls](QObject*, const std::exception&) { ++innerCalls; });
        HandleApplicationException(nullptr, std::runtime_error("one"));
    }
    HandleApplicationException(nullptr, std::runtime_error("two"));
    EXPECT_EQ(innerCalls, 1);
    EXPECT_EQ(outerCalls, 1);
}

TEST_F(ExceptionHookTest, DefaultHandlerShowsTheMessageAsAnError)
{
    TKExceptionHandlerGuard defaultHandler(TKExceptionHandler{});   // back to the default
    TModalDialogDriver driver;
    // Expected before ProcessEvents, because the message box runs its own loop inside that call
    // and would otherwise wait there for a click.
    driver.ExpectClick(QStringLiteral("OK"));
    TThrowingReceiver receiver;
    PostKolvexMessage(&receiver, KolvexMK3Message(), 2, 0);
    ProcessEvents();
    ASSERT_EQ(driver.Records().size(), 1);
    const TModalDialogRecord& shown = driver.Records()[0];
    EXPECT_EQ(shown.Title, QStringLiteral("Error"));
    EXPECT_EQ(shown.Text, QStringLiteral("posted runtime failure."));
    EXPECT_EQ(shown.Icon, QStringLiteral("error"));
    EXPECT_EQ(shown.Buttons, QStringList{QStringLiteral("OK")});
}

} // namespace
} // namespace KolvexMessageChannel_test
