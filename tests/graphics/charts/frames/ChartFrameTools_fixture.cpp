/*
 * Reads node texts from the property tree, checks posted codes and answers the macro-field dialog,
 * as free functions that need no fixture.
 */
#include "tests/graphics/charts/frames/ChartFrameTools_fixture.h"

#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

QString NodeText(TKolvexTreeView* Tree, TK_Kolvex* Object)
{
    const TKolvexTreeNode* node = Tree->SearchNodeByData(Object, false);
    return node ? node->Text() : QString();
}

QStringList ChildNodeTexts(TKolvexTreeView* Tree, TK_Kolvex* Object)
{
    QStringList texts;
    const TKolvexTreeNode* node = Tree->SearchNodeByData(Object, false);
    // Without a node the list is empty, just as for a node without children.
    if (!node)
        return texts;
    for (int i = 0; i < node->Count(); ++i)
        texts.append(node->Item(i)->Text());
    return texts;
}

void ExpectOnlyCode(const QList<qintptr>& Codes, qintptr Code)
{
    ASSERT_FALSE(Codes.isEmpty()) << "no code posted";
    EXPECT_EQ(Codes, QList<qintptr>(Codes.size(), Code));
}

void PickMacroLeaf(TKFRM_DLG_EditMakro* Dialog, const char* Leaf)
{
    if (!Leaf) {
        QTest::mouseClick(Dialog->ButtonCancel, Qt::LeftButton);
        return;
    }
    // The name must match the text in column 0 including its case. If it is not found, the
    // function returns with the dialog still unanswered.
    TKolvexCxTreeListNode* node = Dialog->ParameterList->FindNode(QString::fromLatin1(Leaf), 0, stst_CaseSensitive);
    ASSERT_NE(node, nullptr) << Leaf;
    // An item under a collapsed parent has no visible rectangle, and one outside the viewport
    // cannot be hit, so the tree is expanded and scrolled before the click position is computed.
    Dialog->ParameterList->expandAll();
    Dialog->ParameterList->scrollToItem(node);
    QTest::mouseClick(Dialog->ParameterList->viewport(), Qt::LeftButton, {},
                      Dialog->ParameterList->visualItemRect(node).center());
    QTest::mouseClick(Dialog->ButtonOK, Qt::LeftButton);
}
