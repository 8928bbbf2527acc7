/*
 * Runs chart property frames in two ways. OpenFrame creates a single frame directly in the box and
 * binds it to an object, while SelectNode goes through the property tree and lets the handler
 * create the frames. Frame holds just the directly opened one, which the fixture owns and replaces
 * on the next call. The click helpers send real mouse events, so the frames react through their
 * normal signal paths.
 */
#include "tests/graphics/charts/frames/ChartFrames_fixture.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/charts/frames/GraphicsChartsFrames.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/window/frames/GraphicsStyleFrames.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QBuffer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>

void RegisterChartFramesTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterGraphicsChartsClasses();
    RegisterModelClass<TKClass_TestElement>(TestElementClassID);
}

ChartFramesFixture::ChartFramesFixture() : GraphicsFramesFixture(&RegisterChartFramesTestClasses) {}

void ChartFramesFixture::StartFrames()
{
    RegisterGraphicsStyleFrames();
    StartGraphicsChartsFrames();
}

void ChartFramesFixture::TearDown()
{
    // The frame was created in Box and is bound to Handler, so it goes before the base fixture
    // takes those down.
    delete Frame;
    Frame = nullptr;
    GraphicsFramesFixture::TearDown();
}

TK3PropertyFrame* ChartFramesFixture::OpenFrame(TK3PropertyFrameClass FrameClass, TK_Kolvex* object)
{
    // One directly opened frame exists at a time: a pointer returned by an earlier call is
    // dangling from here on.
    delete Frame;
    Frame = FrameClass->Create(Box);
    Frame->show();
    Frame->SetPropertyClassObject(object, Handler.get());
    // The edits are filled after the object is bound, since they take their values from it.
    Frame->SetupEdits();
    return Frame;
}

TK3PropertyFrame* ChartFramesFixture::SelectNode(TK_Kolvex* object, TK_Kolvex* root)
{
    // A root already shown is kept, so selecting a second node does not set up the tree again.
    if (Handler->PropertyObject() != root) {
        Handler->SetPropertyObject(root);
        ProcessEvents();
    }
    if (!Handler->DoTVSelectNodeByObject(object))
        return nullptr;
    ProcessEvents();
    // The handler may answer the selection with a frame for another object; this search then finds
    // nothing and returns null.
    for (TK3PropertyFrame* frame : Handler->ActiveFrames()) {
        if (frame->GetPropertyClassObject() == object)
            return frame;
    }
    return nullptr;
}

void ChartFramesFixture::Click(QAbstractButton* button)
{
    // Check boxes and radio buttons react on their indicator and label, not on the empty space of
    // a wide control, so the click goes near the left edge instead of the centre.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
}

void ChartFramesFixture::Choose(QComboBox* list, const QString& entry)
{
    const int index = list->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QModelIndex item = view->model()->index(index, list->modelColumn(), view->rootIndex());
    // The entry of a long list may lie outside the opened popup; its rectangle is taken after
    // scrolling so that the click lands on it.
    view->scrollTo(item);
    const QRect rect = view->visualRect(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    ProcessEvents();
}

QByteArray ChartFramesFixture::Stream(TK_Kolvex& object)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    object.SaveKolvexClassToStream(&buffer);
    return buffer.data();
}
