/*
 * Builds the test models, user gestures and checks that the chart editor frame tests share.
 * MakeElement creates an element kept by the fixture and can give it a loaded object, whose fields
 * a frame may then offer. The tree helpers look a model object up by its pointer and read what its
 * node shows, while ExpectOnly and ExpectNone drain the posted change codes, so each check covers
 * just the steps since the one before. The dialog helpers queue an answer on the driver and must
 * be called before the click that opens the dialog.
 */
#include "tests/graphics/charts/frames/ChartEditorFrames_fixture.h"

#include "tests/support/ModalDialogDriver.h"
#include "ui/frames/TKolvexFrameHandler.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/charts/TK_KDChartLineConnection.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_SystemStructures.h"
#include "tests/projects/KolvexObject_fixture.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TKClass_KDChartDataSource* TKClass_ChartFramesTestElement::DataSource() const
{
    return GetObjectAs<TKClass_KDChartDataSource>(ObjDataSource);
}

TKClass_KDChartLineConnection* TKClass_ChartFramesTestElement::LineConnection() const
{
    return GetObjectAs<TKClass_KDChartLineConnection>(ObjLineConnection);
}

QString TKClass_ChartFramesTestElement::GetParameterTVName(const QString& ParameterName)
{
    // An empty name gives an empty text, not a caption with empty brackets. "DATE" gives
    // "Parameter DATE   [DATE]", and the name in brackets is the part a frame can read back as the
    // stored value.
    return ParameterName.isEmpty() ? QString() : u"Parameter "_s + ParameterName + u"   ["_s + ParameterName + u']';
}

void TKClass_ChartFramesTestElement::InitProperties()
{
    TKClass_TestElement::InitProperties();
    // DataSource() and LineConnection() fetch these objects by the same two indices, so an index
    // changed here has to change there too.
    InitKolvexClass(ClassOf<TKClass_KDChartDataSource>(), ObjDataSource, 3);
    InitKolvexClass(ClassOf<TKClass_KDChartLineConnection>(), ObjLineConnection, 4);
}

TKClass_ChartFramesTestElement* TKClass_ChartFramesTestMFrame::AddElement()
{
    return ObjectAs<TKClass_ChartFramesTestElement>(
        GroupObjects()->AddClassToCollection(ClassOf<TKClass_ChartFramesTestElement>()));
}

QString TKClass_ChartFramesTestMFrame::GetMFrameObjectNameHint(qint32 ObjectIndex)
{
    return u"Object "_s + QString::number(ObjectIndex);
}

namespace {

void RegisterChartEditorFramesTestClasses()
{
    // The shared list already registers TKClass_TestElement, the parent of the element class added
    // below.
    RegisterChartFramesTestClasses();
    RegisterKolvexObjectClasses();
    RegisterModelClass<TKClass_ChartFramesTestElement>(ChartFramesTestElementClassID);
    RegisterModelClass<TKClass_ChartFramesTestMFrame>(ChartFramesTestMFrameClassID);
}

} // namespace

ChartEditorFramesFixture::ChartEditorFramesFixture() : ChartFramesFixture(&RegisterChartEditorFramesTestClasses) {}

void ChartEditorFramesFixture::TearDown()
{
    // The base fixture goes down first, while the system structures that MakeElement may have
    // created still exist. The release also runs after tests that created none.
    ChartFramesFixture::TearDown();
    FreeSystemStructures();
}

TKClass_ChartFramesTestElement* ChartEditorFramesFixture::MakeElement(bool WithObject)
{
    auto* element = Make<TKClass_ChartFramesTestElement>();
    if (WithObject) {
        CreateSystemStructures();
        TKOwned<TKClass_KolvexObject> object = NewTestObject();
        auto* loaded = Make<TKClass_LoadedKolvexObject>();
        loaded->Initialize(std::move(object), false);
        // The element holds a plain pointer. The loaded object is kept by the fixture through
        // Make, and it has in turn taken over the test object by the move above.
        element->FrameObject = loaded;
    }
    return element;
}

TK3PropertyFrame* ChartEditorFramesFixture::ActiveFrameOf(TK3PropertyFrameClass FrameClass) const
{
    for (TK3PropertyFrame* frame : Handler->ActiveFrames()) {
        // The class has to match exactly, and the first match wins. The object the frame edits
        // plays no part, so a caller who cares about it must check GetPropertyClassObject itself.
        if (frame->FrameClassType() == FrameClass)
            return frame;
    }
    return nullptr;
}

int ChartEditorFramesFixture::ChildNodes(const TK_Kolvex* object) const
{
    const TKolvexTreeNode* node = Tree->SearchNodeByData(object, false);
    // A node without children gives 0, so -1 clearly means that the tree holds no node for the
    // object.
    return node ? node->childCount() : -1;
}

int ChartEditorFramesFixture::NodeImage(const TK_Kolvex* object) const
{
    const TKolvexTreeNode* node = Tree->SearchNodeByData(object, false);
    return node ? node->ImageIndex() : -1;
}

QStringList ChartEditorFramesFixture::ChildCaptions(const TK_Kolvex* object) const
{
    QStringList captions;
    // A missing node and a node without children both give an empty list; ChildNodes tells the two
    // apart.
    if (const TKolvexTreeNode* node = Tree->SearchNodeByData(object, false)) {
        for (int i = 0; i < node->childCount(); ++i)
            captions.append(node->child(i)->text(0));
    }
    return captions;
}

void ChartEditorFramesFixture::ExpectOnly(qintptr code)
{
    const QList<qintptr> codes = TakeCodes();
    // The assertion leaves this helper but not the calling test, which goes on with its next step.
    ASSERT_FALSE(codes.isEmpty()) << "expected " << code;
    // The number of codes is left open, since one gesture may post several: 203, 203, 203 passes
    // for 203, while 203, 201 fails.
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), code));
}

void ChartEditorFramesFixture::ExpectNone()
{
    const QList<qintptr> codes = TakeCodes();
    EXPECT_TRUE(codes.isEmpty()) << "first code " << (codes.isEmpty() ? 0 : codes.first());
}

void ChartEditorFramesFixture::Enter(QLineEdit* edit)
{
    ActivateWindow();
    // Moving the focus to the tree first makes the edit really gain it afterwards. An edit that
    // already had the focus would get no focus-in event from setFocus.
    Tree->setFocus(Qt::OtherFocusReason);
    ProcessEvents();
    edit->setFocus(Qt::TabFocusReason);
    ProcessEvents();
}

void ChartEditorFramesFixture::ClickButtonOf(TKolvexBtnEdit* edit)
{
    ActivateWindow();
    Tree->setFocus(Qt::OtherFocusReason);
    ProcessEvents();
    // The answer to the dialog must already be queued on the driver here, because the dialog runs
    // while the click is being handled.
    QTest::mouseClick(edit->Button(), Qt::LeftButton);
    ProcessEvents();
}

void ChartEditorFramesFixture::ActivateWindow()
{
    Window->activateWindow();
    // Activation is up to the window system and arrives later, so the helper waits for it. A
    // timeout is reported as a failure, but the test continues.
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
}

bool ChartEditorFramesFixture::TreeHasFocus()
{
    ActivateWindow();
    ProcessEvents();
    return Tree->hasFocus();
}

void ChartEditorFramesFixture::AnswerMacroDialog(TModalDialogDriver& Driver, std::optional<QString> Text)
{
    // The text is captured by value because the handler runs after this function has returned.
    Driver.Expect([Text](QWidget* dialog, const TModalDialogRecord&) {
        auto* macro = dynamic_cast<TKFRM_DLG_EditMakro*>(dialog);
        ASSERT_NE(macro, nullptr);
        // A missing text cancels, whereas an empty one is still a text: it clears the field and
        // presses OK.
        if (!Text) {
            QTest::mouseClick(macro->ButtonCancel, Qt::LeftButton);
            return;
        }
        macro->Makro->setPlainText(*Text);
        QTest::mouseClick(macro->ButtonOK, Qt::LeftButton);
    });
}

void ChartEditorFramesFixture::AnswerRangeDialog(TModalDialogDriver& Driver,
                                                 std::optional<std::pair<QString, QString>> Range)
{
    Driver.Expect([Range](QWidget* dialog, const TModalDialogRecord&) {
        auto* range = dynamic_cast<TFRM_DLG_Range*>(dialog);
        ASSERT_NE(range, nullptr);
        if (!Range) {
            QTest::mouseClick(range->BtCancel, Qt::LeftButton);
            return;
        }
        // The first of the pair goes into the lower field and the second into the upper one. Both
        // come in one optional, so a range with a single bound has to pass an empty string for the
        // other.
        range->REVon->SetText(Range->first);
        range->REBis->SetText(Range->second);
        QTest::mouseClick(range->BtOK, Qt::LeftButton);
    });
}
