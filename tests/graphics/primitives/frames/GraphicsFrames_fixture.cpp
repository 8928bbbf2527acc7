/*
 * Builds a live window with a tree and a property box, links both to a frame handler and collects
 * the change codes sent to the receiver. SetUp registers the model classes and frames before it
 * creates widgets, and TearDown releases the handler and window before the objects and registries.
 * ShowFrameOf goes from a root through the tree selection to the visible frame.
 */
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"

#include "graphics/primitives/frames/GraphicsPrimitivesFrames.h"
#include "tests/support/MessagesFixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <utility>

void TFrameChangeCodes::HandleKolvexMessage(quint16, qintptr first, qintptr second)
{
    if (first == 100)
        Codes.append(second);
}

void GraphicsFramesFixture::SetUp()
{
    TKolvexUiTest::SetUp();
    StartTestMessages(FTestClasses);
    InitFrameClassRegistry();
    StartGraphicsPrimitivesFrames();
    StartFrames();
    Registered = RegisterFrameClasses();
    Window = std::make_unique<QWidget>();
    Window->setGeometry(50, 50, 700, 400);
    Tree = new TKolvexTreeView(Window.get());
    Tree->setGeometry(0, 0, 250, 400);
    Border = new TKolvexComponentBorder(Window.get());
    Border->setGeometry(250, 0, 450, 400);
    Box = new TKolvexScrollBox(Border);
    Box->setGeometry(0, 0, 450, 400);
    Window->show();
    Window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    Handler = std::make_unique<TKolvexFrameHandler>();
    Handler->InitTreeViewLink(Tree, &TreeHandler, Border, Box);
    Handler->SetMsgHandler(&Receiver);
    Handler->SetMsgIdent(RegisterKolvexMessage(QStringLiteral("Kolvex-GraphicsFramesTest")));
}

void GraphicsFramesFixture::TearDown()
{
    Handler->SetPropertyObject(nullptr);
    Handler->DoneTreeViewLink();
    Handler.reset();
    Window.reset();
    ProcessEvents();
    // The model objects go last, once the handler, the window and the pending events that could
    // still refer to them are done.
    Objects.clear();
    FreeFrameClassRegistry();
    StopTestMessages();
    TKolvexUiTest::TearDown();
}

QList<qintptr> GraphicsFramesFixture::TakeCodes()
{
    ProcessEvents();
    // Leaves the list empty, so the next call returns only later codes.
    return std::exchange(Receiver.Codes, {});
}

TK_Kolvex* GraphicsFramesFixture::Keep(TKOwned<TK_Kolvex> object)
{
    Objects.push_back(std::move(object));
    return Objects.back().get();
}

TK3PropertyFrame* GraphicsFramesFixture::ShowFrameOf(TK_Kolvex* Root, TK_Kolvex* Object)
{
    Handler->SetPropertyObject(nullptr);
    Handler->SetPropertyObject(Root);
    Handler->DoTVSelectNodeByObject(Object);
    ProcessEvents();
    for (TK3PropertyFrame* frame : Box->findChildren<TK3PropertyFrame*>()) {
        // Matches the bound object, not the frame type; OpenFrame casts afterwards and gives null
        // for another type.
        if (frame->GetPropertyClassObject() == Object)
            return frame;
    }
    return nullptr;
}

void GraphicsFramesFixture::TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    // Delete and then one key per character: a single call can therefore cause several change
    // reports.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}
