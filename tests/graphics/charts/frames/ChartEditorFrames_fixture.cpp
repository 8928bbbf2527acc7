#include "tests/graphics/charts/frames/ChartEditorFrames_fixture.h"

#include "tests/support/ModalDialogDriver.h"
#include "ui/frames/TKolvexFrameHandler.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

TK3PropertyFrame* ChartEditorFramesFixture::ActiveFrameOf(TK3PropertyFrameClass FrameClass) const
{
    for (TK3PropertyFrame* frame : Handler->ActiveFrames()) {
        if (frame->FrameClassType() == FrameClass)
            return frame;
    }
    return nullptr;
}

int ChartEditorFramesFixture::ChildNodes(const TK_Kolvex* object) const
{
    const TKolvexTreeNode* node = Tree->SearchNodeByData(object, false);
    return node ? node->childCount() : -1;
}

QStringList ChartEditorFramesFixture::ChildCaptions(const TK_Kolvex* object) const
{
    QStringList captions;
    if (const TKolvexTreeNode* node = Tree->SearchNodeByData(object, false)) {
        for (int i = 0; i < node->childCount(); ++i)
            captions.append(node->child(i)->text(0));
    }
    return captions;
}

void ChartEditorFramesFixture::ExpectOnly(qintptr code)
{
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty()) << "expected " << code;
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
    QTest::mouseClick(edit->Button(), Qt::LeftButton);
    ProcessEvents();
}

void ChartEditorFramesFixture::ActivateWindow()
{
    Window->activateWindow();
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
    Driver.Expect([Text](QWidget* dialog, const TModalDialogRecord&) {
        auto* macro = dynamic_cast<TKFRM_DLG_EditMakro*>(dialog);
        ASSERT_NE(macro, nullptr);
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
        range->REVon->SetText(Range->first);
        range->REBis->SetText(Range->second);
        QTest::mouseClick(range->BtOK, Qt::LeftButton);
    });
}
