/*
 * Sets up the global user-interface state around each test and takes it down in the opposite
 * order. SetUp creates the UiContext before the cursors, effects and image lists, and messages
 * from the exception handler gather in Exceptions until TearDown checks them. The main-window stub
 * is made when a test first asks for it, and goes before anything else does.
 */
#include "tests/support/KolvexUiFixture.h"

#include "core/messages/MessageText.h"
#include "core/messages/EKolvexError.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtTest/QTest>

void RegisterUiEnglishTexts()
{
    struct Text {
        quint16 Id;
        const char* English;
    };
    static const Text texts[] = {
        {1636, "Entry could not be found in the pre-defined list. Please choose an entry from the list"},
        {1651, "OK"},
        {1652, "Cancel"},
        {1729, "&Yes"},
        {1730, "&No"},
        {1733, "All"},
        {2000, "%s."},
        {2684, "&Help"},
        {2787, "Error"},
        {2788, "or use the shortcut Ctrl+F1 for more information on this data field."},
        {3006, "&Abort"},
        {3007, "&Retry"},
        {3008, "&Ignore"},
        {3009, "N&o to All"},
        {3010, "Yes to &All"},
    };
    for (const Text& t : texts)
        RegisterFallbackMessageText(t.Id, QString::fromUtf8(t.English));
}

TKolvexUiTest::TKolvexUiTest() = default;

TKolvexUiTest::~TKolvexUiTest() = default;

void TKolvexUiTest::SetUp()
{
    RegisterUiEnglishTexts();
    UiContext::Init();
    LoadProgramCursors();
    CreateTransitionEffects();
    LoadGlobalImageLists();
    UiContext::Get().SetHelpService(&Help);
    // The handler holds a pointer to this fixture, so the guard has to be reset before the fixture
    // goes.
    FExceptionGuard = std::make_unique<TKExceptionHandlerGuard>(
        [this](QObject*, const std::exception& e) { Exceptions.append(ExceptionMessage(e)); });
}

void TKolvexUiTest::TearDown()
{
    // The window goes while the UiContext and the image lists still exist. The recording handler
    // also stays until the pending events have run, so that an exception thrown in them still
    // fails the test.
    FMainWindow.reset();
    ProcessEvents();
    // processEvents() does not deliver deferred deletions when called outside an event loop; they
    // have to be sent by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FExceptionGuard.reset();
    EXPECT_TRUE(Exceptions.isEmpty()) << "Unhandled exceptions: " << Exceptions.join(QStringLiteral(" | ")).toStdString();
    FreeGlobalImageLists();
    FreeTransitionEffects();
    UiContext::Free();
    ClearFallbackMessageTexts();
}

TKolvexMainWindowStub* TKolvexUiTest::MainWindow()
{
    if (!FMainWindow) {
        FMainWindow = std::make_unique<TKolvexMainWindowStub>();
        FMainWindow->Install();
        FMainWindow->move(0, 0);
        FMainWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FMainWindow.get()));
    }
    return FMainWindow.get();
}

void TKolvexUiTest::ProcessEvents()
{
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}
