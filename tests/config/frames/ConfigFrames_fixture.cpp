#include "tests/config/frames/ConfigFrames_fixture.h"

#include "config/ClassIDRegistry.h"
#include "config/frames/KolvexConfigFrames.h"
#include "tests/support/MessagesFixture.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

void TChangeCodeRecorder::HandleKolvexMessage(quint16, qintptr first, qintptr second)
{
    if (first == 100)
        Codes.append(second);
}

TRecordedFrameHandler::TRecordedFrameHandler()
    : FHandler(std::make_unique<TKolvexFrameHandler>())
{
    FHandler->SetMsgHandler(&FRecorder);
    FHandler->SetMsgIdent(RegisterKolvexMessage(QStringLiteral("Kolvex-ConfigFramesTest")));
}

TRecordedFrameHandler::~TRecordedFrameHandler()
{
    QCoreApplication::sendPostedEvents();
}

QList<qintptr> TRecordedFrameHandler::TakeCodes()
{
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QList<qintptr> codes = FRecorder.Codes;
    FRecorder.Codes.clear();
    return codes;
}

bool TMemorySecretStore::LoadSecret(const QString& settingName, QString& secret)
{
    const auto found = Secrets.constFind(settingName);
    secret = found == Secrets.constEnd() ? QString() : *found;
    return found != Secrets.constEnd();
}

TMemorySecretStoreScope::TMemorySecretStoreScope()
{
    auto store = std::make_unique<TMemorySecretStore>();
    FStore = store.get();
    InitKolvexSecretStore(std::move(store));
}

TMemorySecretStoreScope::~TMemorySecretStoreScope()
{
    FreeKolvexSecretStore();
}

TConfigFrameRegistration::TConfigFrameRegistration()
{
    InitFrameClassRegistry();
    StartConfigFrames();
    Registered = RegisterFrameClasses();
}

TConfigFrameRegistration::~TConfigFrameRegistration()
{
    StopConfigFrames();
    FreeFrameClassRegistry();
}

void AttachFrame(TK3PropertyFrame* frame, TK_Kolvex* object, TKolvexFrameHandler* handler)
{
    frame->SetPropertyClassObject(object, handler);
    frame->SetupEdits();
}

void TypeInto(QWidget* edit, const QString& text)
{
    QWidget* window = edit->window();
    if (!window->isVisible() || !window->isActiveWindow())
        ShowFrameWindow(window);
    edit->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(edit->hasFocus()) << "the edit did not take the focus";
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    // Tabbing out: the edit loses the focus.
    edit->clearFocus();
    QCoreApplication::processEvents();
}

void ShowFrameWindow(QWidget* frame)
{
    QWidget* window = frame->window();
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

void ConfigFrameTest::SetUp()
{
    TKolvexUiTest::SetUp();
    StartTestMessages(&RegisterStreamClasses);
}

void ConfigFrameTest::TearDown()
{
    StopTestMessages();
    TKolvexUiTest::TearDown();
}

TUiContextScope::TUiContextScope()
{
    UiContext::Init();
    LoadProgramCursors();
    CreateTransitionEffects();
    LoadGlobalImageLists();
}

TUiContextScope::~TUiContextScope()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FreeGlobalImageLists();
    FreeTransitionEffects();
    UiContext::Free();
}
