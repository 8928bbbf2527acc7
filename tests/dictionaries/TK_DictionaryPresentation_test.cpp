/*
 * Checks which tree lines dictionary codes, their definitions and dictionary tree nodes produce
 * when they present themselves. Show() attaches a recording view to an object, lets the object add
 * its tree, detaches the view and returns the recorded lines. One line holds parent caption, own
 * caption and image index, so a single list comparison covers nesting, order and icon. The
 * recorder works through Add() alone; its other overrides do nothing or return an empty result.
 */
#include "config/TK_InputProperty.h"
#include "core/model/TKE_CustomTreeViewHandler.h"
#include "core/model/TK_ClassRegistry.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "tests/dictionaries/Dictionaries_fixture.h"

#include <gtest/gtest.h>

#include <deque>

namespace TK_DictionaryPresentation_test {
namespace {

// A tree view that records each node as "parent caption > caption [image]".
class TRecordingTreeView : public TKE_CustomTreeViewHandler {
public:
    void BeginUpdate() override {}
    void EndUpdate() override {}
    TKTreeNodeHandle Add(TK_Kolvex*, TKTreeNodeHandle parentNode, const QString& name, qint32 imageIndex, qint32,
                         bool) override
    {
        // A handle is no real pointer but a position in FNames counted from 1: handle 2 reads
        // FNames.at(1). Null stands for the root level and gives an empty parent caption, as in "
        // > fS [110]".
        const QString parent = parentNode ? FNames.at(size_t(reinterpret_cast<quintptr>(parentNode)) - 1) : QString();
        Nodes.append(parent + QStringLiteral(" > ") + name + QStringLiteral(" [") + QString::number(imageIndex) + u']');
        FNames.push_back(name);
        // The size after the push is the new handle. The first node gets 1, so no node is ever
        // given the null that means "no parent".
        return reinterpret_cast<TKTreeNodeHandle>(quintptr(FNames.size()));
    }
    void Delete(TKTreeNodeHandle) override {}
    void DeleteChildren(TKTreeNodeHandle) override {}
    void Expand(TKTreeNodeHandle, bool) override {}
    void Collapse(TKTreeNodeHandle, bool) override {}
    void Select(TKTreeNodeHandle, bool) override {}
    bool IsSelected(TKTreeNodeHandle) override { return false; }
    bool IsExpanded(TKTreeNodeHandle) override { return false; }
    void SetCaption(TKTreeNodeHandle, const QString&) override {}
    void SetImageIndex(TKTreeNodeHandle, qint32) override {}
    void SetStateIndex(TKTreeNodeHandle, qint32) override {}
    void SetHasChildren(TKTreeNodeHandle, bool) override {}
    void AsTopItem(TKTreeNodeHandle) override {}
    TK_Kolvex* FindVisibleDefaultClass() override { return nullptr; }
    void GetStateIndexes() override {}
    TK_Kolvex* SelectedObjectClass(TK_KolvexClass) override { return nullptr; }
    void MoveTo(TKTreeNodeHandle, TKTreeNodeHandle, TKolvexNodeAttachMode) override {}
    QPoint ScreenPosition(TKTreeNodeHandle) override { return {}; }

    QStringList Nodes;

private:
    // Entries are not removed, since Delete() is empty, so a handle stays valid as long as the
    // view lives.
    std::deque<QString> FNames;
};

class PresentationTest : public DictionaryFixture {
protected:
    QStringList Show(TK_Kolvex* object)
    {
        TRecordingTreeView view;
        // The view lives in this function's frame, so the connection has to be cleared before the
        // return; otherwise the object would be left with a handler that no longer exists.
        object->SetTreeViewUI_Handler(&view);
        object->TreeViewUI_AddRootClassTree();
        object->TreeViewUI_ClearConnection();
        return view.Nodes;
    }
};

TEST_F(PresentationTest, ACodeShowsTheSignOfItsDefaultDefinition)
{
    auto dictionary = NewDictionary();
    auto* code = AddCode(dictionary->Codes(), QStringLiteral("fS"), QStringLiteral("Fine sand"));
    // Without any definition at the start, the "Fill" line can only come from one that was created
    // while the tree was built.
    code->GetCodeDefs()->FreeAll();
    EXPECT_EQ(Show(code), QStringList({QStringLiteral(" > fS [110]"), QStringLiteral("fS > Fill [30]")}));
    // The default definition was made sure of.
    ASSERT_EQ(code->GetCodeDefs()->Count(), 1);
    EXPECT_EQ(code->GetCodeDefs()->CodeDef(0)->LanguageID(), 1);

    EXPECT_EQ(Show(code->GetCodeDefs()),
              QStringList({QStringLiteral(" > Languages [190]"), QStringLiteral("Languages > German [190]"),
                           QStringLiteral("German > Fill [30]")}));
}

TEST_F(PresentationTest, NoSignBelowATypedInputParameter)
{
    // Below a typed input parameter (class id 864) codes show no sign.
    auto property = TK_Kolvex::CreateRoot<TKClass_InputProperty>();
    ASSERT_EQ(GetKolvexClassGUID(property->ClassName()), InputPropertyClassID);
    auto* code = static_cast<TKClass_DictionaryCode*>(property->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
    code->SetCode(QStringLiteral("G"));
    EXPECT_EQ(Show(code), QStringList({QStringLiteral(" > G [110]")}));
    // Shown on its own, the definition has no sign line below it either.
    EXPECT_EQ(Show(code->GetCodeDefs()->CodeDef(0)), QStringList({QStringLiteral(" > not defined [190]")}));
}

TEST_F(PresentationTest, TreeNodesShowTheirChildrenInOrder)
{
    auto tree = TK_Kolvex::CreateRoot<TKClass_DictionaryTree>();
    TKClass_DictionaryTreeNode* root = tree->RootNode();
    root->SetNodeName(QStringLiteral("Soil"));
    auto* sands = root->GetChildNodes()->AddNode(dicttn_class, QStringLiteral("Sands"));
    sands->GetChildNodes()->AddNode(dicttn_code, QStringLiteral("mS"));
    sands->GetChildNodes()->AddNode(dicttn_code, QStringLiteral("fS"));
    root->GetChildNodes()->AddNode(dicttn_code, QStringLiteral("G"));
    // A node's children come before its next sibling, so "mS" and "fS" precede "G". "mS" before
    // "fS" shows insertion order, as sorting by caption would swap them.
    EXPECT_EQ(Show(root), QStringList({QStringLiteral(" > Soil [169]"), QStringLiteral("Soil > Sands [171]"),
                                       QStringLiteral("Sands > mS [110]"), QStringLiteral("Sands > fS [110]"),
                                       QStringLiteral("Soil > G [110]")}));
}

} // namespace
} // namespace TK_DictionaryPresentation_test
