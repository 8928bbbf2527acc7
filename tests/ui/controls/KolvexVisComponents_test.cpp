/*
 * Exercises the Kolvex controls as real Qt widgets: trees with check states and searches, list
 * views, buttons, panels, labels, memos and menus. Tests that click into a tree or check the
 * layout of a window show it first and wait for it, while searches and list contents are checked
 * on hidden widgets. Many tests run a table of rows through one set of checks and print the row's
 * label when a check fails. Drawing is checked by grabbing a widget into an image and reading
 * single pixels. Objects attached to nodes and items are locals or members of the test, and the
 * controls hold just pointers to them.
 */
#include "ui/controls/KolvexVisComponents.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "tests/support/KolvexUiFixture.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <array>

namespace KolvexVisComponents_test {
namespace {

// Three small classes for the class searches. TFineSoil derives from TSoil and has to be found
// when TSoil is asked for; TRock is unrelated and must not be.
class TSoil : public TKBaseObject {
    TK_DECLARE_CLASS(TSoil, TKBaseObject)
public:
    TSoil() = default;
    ~TSoil() override = default;
};

class TFineSoil : public TSoil {
    TK_DECLARE_CLASS(TFineSoil, TSoil)
public:
    TFineSoil() = default;
    ~TFineSoil() override = default;
};

class TRock : public TKBaseObject {
    TK_DECLARE_CLASS(TRock, TKBaseObject)
public:
    TRock() = default;
    ~TRock() override = default;
};

// Adds nothing to the base fixture; TEST_F takes the name of the test group from it.
class VisComponentsTest : public TKolvexUiTest {};

// ---------------------------------------------------------------------------------------------
// Check states

// The tree R { A { A1, A2 }, B { B1 } }, states in that order.
constexpr int R = 0, A = 1, A1 = 2, A2 = 3, B = 4, B1 = 5;
using TStates = std::array<int, 6>;

// Builds the sample tree with given states, which can be read back as an array in the same order.
// State 1 is checked and 2 unchecked; 3 and 4 are the disabled forms of the two.
struct TCheckTree {
    TKolvexTreeView Tree;
    std::array<TKolvexTreeNode*, 6> Nodes{};

    explicit TCheckTree(const TStates& states)
    {
        // Nodes can be toggled only while the tree has state images; the space key test removes
        // them to show this.
        Tree.SetStateImages(GlobalImageList(kil_StateImages));
        Nodes[R] = Tree.AddChild(nullptr, QStringLiteral("R"));
        Nodes[A] = Tree.AddChild(Nodes[R], QStringLiteral("A"));
        Nodes[A1] = Tree.AddChild(Nodes[A], QStringLiteral("A1"));
        Nodes[A2] = Tree.AddChild(Nodes[A], QStringLiteral("A2"));
        Nodes[B] = Tree.AddChild(Nodes[R], QStringLiteral("B"));
        Nodes[B1] = Tree.AddChild(Nodes[B], QStringLiteral("B1"));
        for (int i = 0; i < 6; ++i)
            Nodes[i]->SetStateIndex(states[i]);
        // Room for all six nodes and a fully expanded tree give each node a visible state icon,
        // which the tests need as a target for the mouse.
        Tree.resize(300, 300);
        Tree.FullExpand();
    }
    TStates States() const
    {
        TStates s{};
        for (int i = 0; i < 6; ++i)
            s[i] = Nodes[i]->StateIndex();
        return s;
    }
};

// Writes the states out for a failure message, for example "2 2 2 2 1 1 " with a blank at the end.
std::string Text(const TStates& s)
{
    std::string out;
    for (int v : s)
        out += std::to_string(v) + ' ';
    return out;
}

// A click flips the node and then follows the options. Downwards, descendants switch between 1 and
// 2 while 3 and 4 stay. Upwards, checking a node checks its ancestors, whereas unchecking clears a
// parent only if none of its children is still checked, and then goes on to the next level.
TEST_F(VisComponentsTest, ClickingStateIconsPropagatesCheckStates)
{
    const TKolvexTraverseTreeOptions both = ktto_TraverseDown | ktto_TraverseUp;
    struct Row {
        const char* label;
        TKolvexTraverseTreeOptions options;
        bool allowUncheckDisabled;
        TStates start;
        int clicked;
        TStates expected;
        bool toggled;
    };
    // Traced for the second row: A2 goes from 1 to 2, A has no checked child left and becomes 2,
    // and R stays 1 because B is still checked. In the third row B is 2 as well, so R follows.
    // With the disabled option A1 goes from 3 to 4, and A becomes 2 since A2 is already 2.
    const Row rows[] = {
        {"one of two checked children: parent stays", both, false, {1, 1, 1, 1, 1, 1}, A1, {1, 1, 2, 1, 1, 1}, true},
        {"the second one: parent unchecked, root kept by B", both, false, {1, 1, 2, 1, 1, 1}, A2, {1, 2, 2, 2, 1, 1}, true},
        {"and so on up to the root", both, false, {1, 1, 2, 1, 2, 2}, A2, {2, 2, 2, 2, 2, 2}, true},
        {"a parent that stays checked keeps the root", both, false, {1, 1, 1, 1, 2, 2}, A1, {1, 1, 2, 1, 2, 2}, true},
        {"checking a leaf checks the ancestors", both, false, {2, 2, 2, 2, 2, 2}, A1, {1, 1, 1, 2, 2, 2}, true},
        {"checking sets descendants 2 to 1, keeps 3 and 4", both, false, {2, 2, 2, 3, 2, 4}, R, {1, 1, 1, 3, 1, 4}, true},
        {"unchecking sets descendants 1 to 2, keeps 3", both, false, {1, 1, 1, 3, 1, 1}, A, {1, 2, 2, 3, 1, 1}, true},
        {"down only: ancestors untouched", ktto_TraverseDown, false, {2, 2, 2, 2, 2, 2}, A, {2, 1, 1, 1, 2, 2}, true},
        {"up only: descendants untouched", ktto_TraverseUp, false, {2, 2, 2, 2, 2, 2}, A, {1, 1, 2, 2, 2, 2}, true},
        {"no traversal", {}, false, {1, 1, 1, 1, 1, 1}, A, {1, 2, 1, 1, 1, 1}, true},
        {"checked disabled stays without the option", both, false, {1, 1, 3, 1, 1, 1}, A1, {1, 1, 3, 1, 1, 1}, false},
        {"checked disabled unchecks with the option", both, true, {1, 1, 3, 2, 1, 1}, A1, {1, 2, 4, 2, 1, 1}, true},
        {"unchecked disabled never toggles back", both, true, {1, 1, 4, 1, 1, 1}, A1, {1, 1, 4, 1, 1, 1}, false},
    };
    // Each row gets a new tree, so states and signal counts cannot carry over from the row before.
    for (const Row& row : rows) {
        TCheckTree tree(row.start);
        tree.Tree.SetAutoTraverse(row.options);
        tree.Tree.AllowUncheckDisabled = row.allowUncheckDisabled;
        tree.Tree.show();
        // The icon rectangle and the click depend on a window that is laid out and on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.Tree));
        QSignalSpy toggled(&tree.Tree, &TKolvexTreeView::OnToggleNodeState);
        // The rectangle is in viewport coordinates, and the click is sent to the viewport too,
        // because an item view receives its mouse events there and not on the outer widget.
        const QRect icon = tree.Tree.StateIconRect(tree.Nodes[row.clicked]);
        ASSERT_TRUE(icon.isValid()) << row.label;
        QTest::mouseClick(tree.Tree.viewport(), Qt::LeftButton, Qt::NoModifier, icon.center());
        EXPECT_EQ(tree.States(), row.expected) << row.label << ": " << Text(tree.States());
        // The signal comes once per click, for the clicked node, however many other nodes change
        // with it; a refused click sends none.
        EXPECT_EQ(toggled.count(), row.toggled ? 1 : 0) << row.label;
    }
}

// With the options a new tree starts with, space on B also checks B1 but leaves R at 2, so the
// change goes down the tree and not up.
TEST_F(VisComponentsTest, SpaceTogglesTheSelectedNodeAndClicksBesideTheIconDoNot)
{
    TCheckTree tree({2, 2, 2, 2, 2, 2});
    tree.Tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.Tree));
    tree.Tree.SetSelected(tree.Nodes[B]);
    QTest::keyClick(&tree.Tree, Qt::Key_Space);
    EXPECT_EQ(tree.States(), (TStates{2, 2, 2, 2, 1, 1}));

    // A click on the caption selects, it does not toggle.
    const QRect item = tree.Tree.visualItemRect(tree.Nodes[A1]);
    // Aims just inside the right end of the caption, well away from the state icon on the left.
    QTest::mouseClick(tree.Tree.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(item.right() - 2, item.center().y()));
    EXPECT_EQ(tree.Nodes[A1]->StateIndex(), 2);
    EXPECT_EQ(tree.Tree.Selected(), tree.Nodes[A1]);

    // Without state images nothing toggles.
    tree.Tree.SetStateImages(nullptr);
    // The click above selected A1, so with state images this key would have toggled it.
    QTest::keyClick(&tree.Tree, Qt::Key_Space);
    EXPECT_EQ(tree.Nodes[A1]->StateIndex(), 2);
}

// R, A and B are checked too but do not count, because they have children. For one node the leaves
// below it are counted, and a leaf counts itself: A2 is unchecked and gives 0.
TEST_F(VisComponentsTest, CheckedCountsCountCheckedLeaves)
{
    TCheckTree tree({1, 1, 1, 2, 1, 1});
    EXPECT_EQ(tree.Tree.CheckedCount(), 2);                             // A1 and B1
    EXPECT_EQ(tree.Tree.GetStateSelectedCount(tree.Nodes[A]), 1);
    EXPECT_EQ(tree.Tree.GetStateSelectedCount(tree.Nodes[B]), 1);
    EXPECT_EQ(tree.Tree.GetStateSelectedCount(tree.Nodes[A2]), 0);
}

// ---------------------------------------------------------------------------------------------
// Tree searches

struct TSoilTree {
    // Two top nodes: Soils with Sand and Silt below it, and Gravel with Plain below it. The
    // brackets in a caption hold the descriptor, which Soils does not have.
    TKolvexTreeView Tree;
    TSoil SoilsObject;
    TFineSoil SiltObject;
    TSoil SandObject;
    TRock GravelObject;
    TKolvexTreeNode* Soils = nullptr;
    TKolvexTreeNode* Sand = nullptr;
    TKolvexTreeNode* Silt = nullptr;
    TKolvexTreeNode* Gravel = nullptr;
    TKolvexTreeNode* Plain = nullptr;
    // Only the address matters; it serves as node data that is not an object.
    int PlainData = 0;

    // The nodes are added in the order the searches meet them, so Soils comes before Sand and
    // Silt. Changing the order would change which node a search for "S" returns.
    TSoilTree()
    {
        Soils = Tree.AddChild(nullptr, QStringLiteral("Soils"));
        Soils->SetObject(&SoilsObject);
        Sand = Tree.AddChild(Soils, QStringLiteral("Sand [S]"));
        // Sand holds a plain TSoil and Silt a TFineSoil, so a search for the derived class can
        // pass over the first and find the second.
        Sand->SetObject(&SandObject);
        Silt = Tree.AddChild(Soils, QStringLiteral("Silt [U]"));
        Silt->SetObject(&SiltObject);
        Gravel = Tree.AddChild(nullptr, QStringLiteral("Gravel [G]"));
        Gravel->SetObject(&GravelObject);
        Plain = Tree.AddChild(Gravel, QStringLiteral("Plain [P]"));
        // SetData stores a bare pointer without a class, unlike SetObject, so the class queries
        // have to pass over this node.
        Plain->SetData(&PlainData);
    }
};

// Matches either the whole caption or a part of it, with or without regard to case, and returns
// the first hit in tree order. An empty caption finds nothing, although it could be seen as a part
// of any caption.
TEST_F(VisComponentsTest, FindNodesByCaption)
{
    TSoilTree t;
    // The expected node is named by a pointer to member, so the table does not depend on a
    // particular tree object. Null stands for no hit.
    struct Row {
        const char* caption;
        bool complete;
        bool ignoreCase;
        TKolvexTreeNode* TSoilTree::*expected;
    };
    const Row rows[] = {
        {"Si", false, false, &TSoilTree::Silt},
        {"si", false, true, &TSoilTree::Silt},
        {"si", false, false, nullptr},
        {"Silt [U]", true, false, &TSoilTree::Silt},
        {"silt [u]", true, true, &TSoilTree::Silt},
        {"Silt", true, false, nullptr},
        {"S", false, false, &TSoilTree::Soils},   // tree order: the parent first
        {"", false, false, nullptr},
        {"Plain [P]", true, false, &TSoilTree::Plain},
    };
    for (const Row& row : rows) {
        // A null pointer to member must not be applied to an object, so it is turned into a null
        // node first.
        TKolvexTreeNode* expected = row.expected ? t.*row.expected : nullptr;
        EXPECT_EQ(t.Tree.FindNodeByCaption(QString::fromUtf8(row.caption), row.complete, row.ignoreCase), expected)
            << row.caption;
    }
    // Looks among the children of the given node and heeds case: "Si" finds Silt and "si" does
    // not. Gravel is no child of Soils, and a null parent finds nothing.
    EXPECT_EQ(t.Tree.FindChildNodeByCaption(t.Soils, QStringLiteral("Si"), false), t.Silt);
    EXPECT_EQ(t.Tree.FindChildNodeByCaption(t.Soils, QStringLiteral("si"), false), nullptr);
    EXPECT_EQ(t.Tree.FindChildNodeByCaption(t.Soils, QStringLiteral("Gravel [G]"), true), nullptr);
    EXPECT_EQ(t.Tree.FindChildNodeByCaption(nullptr, QStringLiteral("Soils"), true), nullptr);
    // The last argument leaves out the start node. For "S" from Sand the result is Sand itself
    // without it and Silt with it.
    EXPECT_EQ(t.Tree.FindSiblingNodeByCaption(t.Sand, QStringLiteral("S"), false, false), t.Sand);
    EXPECT_EQ(t.Tree.FindSiblingNodeByCaption(t.Sand, QStringLiteral("S"), false, true), t.Silt);
    // Soils stands before Gravel, so the search also covers siblings ahead of the start node.
    EXPECT_EQ(t.Tree.FindSiblingNodeByCaption(t.Gravel, QStringLiteral("Soils"), true, true), t.Soils);
}

// Criteria given together must all fit the same node: TRock with descriptor "S" finds nothing,
// although a node exists for each of the two alone.
TEST_F(VisComponentsTest, SearchNodeCombinesItsCriteria)
{
    TSoilTree t;
    // The options say which of the other fields count; unused ones are left null or empty. A null
    // parent means the whole tree, or the top nodes when only children are searched.
    struct Row {
        const char* label;
        TKolvexSearchOptions options;
        TKolvexTreeNode* TSoilTree::*parent;
        TKClass cls;
        bool byData;   // the Silt object as data
        const char* descriptor;
        TKolvexTreeNode* TSoilTree::*expected;
    };
    // Traced for TSoil: Soils, Sand and Silt all fit and the first in tree order wins, while
    // TFineSoil leaves just Silt. TSoil with descriptor "S" skips Soils, which has no descriptor,
    // and gives Sand.
    const Row rows[] = {
        {"descriptor", kso_Descriptor, nullptr, nullptr, false, "U", &TSoilTree::Silt},
        {"descriptor is case-sensitive", kso_Descriptor, nullptr, nullptr, false, "u", nullptr},
        {"class, descendants included", kso_ClassType, nullptr, ClassOf<TSoil>(), false, "", &TSoilTree::Soils},
        {"derived class only", kso_ClassType, nullptr, ClassOf<TFineSoil>(), false, "", &TSoilTree::Silt},
        {"class and descriptor", kso_ClassType | kso_Descriptor, nullptr, ClassOf<TSoil>(), false, "S", &TSoilTree::Sand},
        {"class and wrong descriptor", kso_ClassType | kso_Descriptor, nullptr, ClassOf<TRock>(), false, "S", nullptr},
        {"data", kso_ClassData, nullptr, nullptr, true, "", &TSoilTree::Silt},
        {"children only", kso_SearchChildsOnly | kso_Descriptor, &TSoilTree::Soils, nullptr, false, "S", &TSoilTree::Sand},
        {"children only, not below", kso_SearchChildsOnly | kso_Descriptor, &TSoilTree::Soils, nullptr, false, "G", nullptr},
        {"children of no parent: the top nodes", kso_SearchChildsOnly | kso_Descriptor, nullptr, nullptr, false, "G",
         &TSoilTree::Gravel},
        {"plain data has no class", kso_ClassType | kso_Descriptor, nullptr, ClassOf<TKBaseObject>(), false, "P", nullptr},
    };
    for (const Row& row : rows) {
        TKolvexTreeNode* parent = row.parent ? t.*row.parent : nullptr;
        // SearchNode compares the data as an untyped address, so the row just says whether the
        // Silt object is the one to look for.
        const void* data = row.byData ? static_cast<const void*>(&t.SiltObject) : nullptr;
        TKolvexTreeNode* expected = row.expected ? t.*row.expected : nullptr;
        EXPECT_EQ(t.Tree.SearchNode(row.options, parent, row.cls, data, QString::fromUtf8(row.descriptor)), expected)
            << row.label;
    }
    // Passing true also selects the node that is found. Plain can be found this way although the
    // class searches skip it, because only the pointer is compared.
    EXPECT_EQ(t.Tree.SearchNodeByData(&t.PlainData, true), t.Plain);
    EXPECT_EQ(t.Tree.Selected(), t.Plain);
    EXPECT_EQ(t.Tree.SearchNodeByData(&t.SandObject, true), t.Sand);
    EXPECT_EQ(t.Tree.Selected(), t.Sand);
}

// A node fits a class if its object has that class or one derived from it. Nodes with plain data,
// and a null node, fit none.
TEST_F(VisComponentsTest, NodeClassesAndNames)
{
    TSoilTree t;
    EXPECT_TRUE(t.Tree.NodeIsObjectClass(t.Silt, ClassOf<TSoil>()));
    EXPECT_FALSE(t.Tree.NodeIsObjectClass(t.Gravel, ClassOf<TSoil>()));
    EXPECT_FALSE(t.Tree.NodeIsObjectClass(t.Plain, ClassOf<TKBaseObject>()));
    EXPECT_FALSE(t.Tree.NodeIsObjectClass(nullptr, ClassOf<TSoil>()));
    EXPECT_EQ(t.Tree.NodeObjectClass(t.Silt), &t.SiltObject);
    // The search starts above the given node: Silt's own object is a TSoil as well, but the one
    // returned belongs to its parent Soils.
    EXPECT_EQ(t.Tree.GetParentClassNode(t.Silt, ClassOf<TSoil>()), &t.SoilsObject);
    EXPECT_EQ(t.Tree.GetParentClassNode(t.Silt, ClassOf<TRock>()), nullptr);
    EXPECT_EQ(t.Tree.GetParentClassNode(t.Plain, ClassOf<TRock>()), &t.GravelObject);
    t.Tree.SetSelected(t.Silt);
    // The selected object is returned if it fits the class asked for, otherwise null.
    EXPECT_EQ(t.Tree.SelectedObjectClass(ClassOf<TFineSoil>()), &t.SiltObject);
    EXPECT_EQ(t.Tree.SelectedObjectClass(ClassOf<TRock>()), nullptr);
    // Joins the full captions from the top node down, descriptors included; a top node gives its
    // caption alone.
    EXPECT_EQ(t.Tree.GetFullItemName(t.Silt, u'\\'), QStringLiteral("Soils\\Silt [U]"));
    EXPECT_EQ(t.Tree.GetFullItemName(t.Soils, u'\\'), QStringLiteral("Soils"));
}

// The descriptor of the selected leaf is put between dollar signs and inserted at the caret. "Silt
// [U]" gives "$U$", so "ab" with the caret at 1 becomes "a$U$b", and the caret ends behind the
// insertion at 1 + 3 = 4.
TEST_F(VisComponentsTest, MacroParameterOfTheSelectedLeafGoesToTheCaret)
{
    TSoilTree t;
    QLineEdit edit(QStringLiteral("ab"));
    edit.setCursorPosition(1);
    t.Tree.SetSelected(t.Soils);   // has children: nothing
    t.Tree.AddSelectedMacroParameter(&edit);
    EXPECT_EQ(edit.text(), QStringLiteral("ab"));
    t.Tree.SetSelected(t.Silt);
    t.Tree.AddSelectedMacroParameter(&edit);
    EXPECT_EQ(edit.text(), QStringLiteral("a$U$b"));
    EXPECT_EQ(edit.cursorPosition(), 4);

    TKolvexMemo memo;
    memo.setPlainText(QStringLiteral("xy"));
    // textCursor returns a copy, so the moved cursor has to be set again before it affects the
    // memo.
    QTextCursor c = memo.textCursor();
    c.setPosition(2);
    memo.setTextCursor(c);
    t.Tree.AddSelectedMacroParameter(&memo);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("xy$U$"));
    // Goes to the caret, which the macro left behind its own text, so the position ends at 2 + 3 +
    // 1 = 6.
    memo.InsertText(QStringLiteral("!"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("xy$U$!"));
    EXPECT_EQ(memo.textCursor().position(), 6);
}

// A node stores just an index; the icon for the decoration role is taken from the tree's image
// list. A node without an index has no icon, even though the tree has images.
TEST_F(VisComponentsTest, NodeImagesComeFromTheTreesImageList)
{
    TSoilTree t;
    TKolvexImageList* images = GlobalImageList(kil_PropertyImages);
    t.Tree.SetImages(images);
    t.Silt->SetImageIndex(PropI_ProcessTime);
    const QIcon icon = t.Silt->data(0, Qt::DecorationRole).value<QIcon>();
    ASSERT_FALSE(icon.isNull());
    // Both sides are converted to the same format, since an image taken from a pixmap may be
    // stored in another one.
    EXPECT_EQ(icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32),
              images->Image(PropI_ProcessTime).convertToFormat(QImage::Format_ARGB32));
    EXPECT_TRUE(t.Sand->data(0, Qt::DecorationRole).isNull());   // no image index
}

// ---------------------------------------------------------------------------------------------
// List view

TEST_F(VisComponentsTest, DescriptorItemsShowCaptionAndDescriptor)
{
    // Each entry is split into a caption and a descriptor from the brackets, which may contain
    // commas: "Clay, silty [T, u]" gives "Clay, silty" and "T, u". Without brackets the descriptor
    // is empty, and a caption also ends at a tab.
    TKolvexListView list;
    list.setColumnCount(2);
    TStringList entries;
    int clayData = 0;
    entries.Add(QStringLiteral("Sand [S]"));
    entries.AddObject(QStringLiteral("Clay, silty [T, u]"), &clayData);
    entries.Add(QStringLiteral("Gravel"));
    entries.Add(QStringLiteral("Peat\tH"));
    list.AddDescItems(entries);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Item(0)->Caption(), QStringLiteral("Sand"));
    EXPECT_EQ(list.Item(0)->SubItem(0), QStringLiteral("S"));
    EXPECT_EQ(list.Item(0)->text(1), QStringLiteral("S"));   // shown in the second column
    EXPECT_EQ(list.Item(1)->Caption(), QStringLiteral("Clay, silty"));
    EXPECT_EQ(list.Item(1)->SubItem(0), QStringLiteral("T, u"));
    // The object pointer of the string list entry becomes the data of the item.
    EXPECT_EQ(list.Item(1)->Data(), &clayData);
    EXPECT_EQ(list.Item(2)->Caption(), QStringLiteral("Gravel"));
    EXPECT_EQ(list.Item(2)->SubItem(0), QString());
    EXPECT_EQ(list.Item(3)->Caption(), QStringLiteral("Peat"));

    // Descriptors are compared without regard to case, whereas the caption lookups below take it
    // as an argument.
    EXPECT_EQ(list.FindItemByDesc(QStringLiteral("s")), list.Item(0));
    EXPECT_EQ(list.FindItemByDesc(QStringLiteral("X")), nullptr);
    EXPECT_EQ(list.GetItemDescByCaption(QStringLiteral("sand"), true), QStringLiteral("S"));
    EXPECT_EQ(list.GetItemDescByCaption(QStringLiteral("sand"), false), QString());
    // The first flag selects the item that is found, as the next line confirms.
    EXPECT_EQ(list.FindItemByData(&clayData, true, false), list.Item(1));
    EXPECT_EQ(list.GetFirstSelected(), list.Item(1));

    list.TrySelectItemByDesc(QStringLiteral("t, U"));
    EXPECT_EQ(list.SelectedDesc(), QStringLiteral("T, u"));
    // An unknown descriptor does not keep the old selection; it falls back to the first item.
    list.TrySelectItemByDesc(QStringLiteral("unknown"));
    EXPECT_EQ(list.GetFirstSelectedIndex(), 0);
    QString desc;
    EXPECT_TRUE(list.SelectedDesc(desc));
    EXPECT_EQ(desc, QStringLiteral("S"));
    EXPECT_TRUE(list.SelectItemByCaption(QStringLiteral("Gravel")));
    // Gravel is selected but has no descriptor, so the call reports false.
    EXPECT_FALSE(list.SelectedDesc(desc));
    // Selecting by caption heeds case, unlike selecting by descriptor.
    EXPECT_FALSE(list.SelectItemByCaption(QStringLiteral("gravel")));
}

TEST_F(VisComponentsTest, SelectionIndices)
{
    TKolvexListView list;
    // Several rows below select more than one item, which needs multiple selection.
    list.SetMultiSelect(true);
    for (const char* caption : {"a", "b", "c", "d"})
        list.AddSimpleItem(QString::fromLatin1(caption));
    // The first unselected index is counted from behind the last selected item and not from the
    // top: with items 0 and 2 selected it is 3, not 1. With nothing selected, or with the last
    // item selected, it is -1.
    struct Row {
        std::array<bool, 4> selected;
        int first;
        int last;
        int firstUnselected;
    };
    const Row rows[] = {
        {{false, false, false, false}, -1, -1, -1},
        {{false, true, true, false}, 1, 2, 3},
        {{true, false, true, false}, 0, 2, 3},
        {{false, false, false, true}, 3, 3, -1},   // the last item selected
        {{true, true, true, true}, 0, 3, -1},
    };
    for (const Row& row : rows) {
        for (int i = 0; i < 4; ++i)
            list.Item(i)->setSelected(row.selected[i]);
        EXPECT_EQ(list.GetFirstSelectedIndex(), row.first);
        EXPECT_EQ(list.GetLastSelectedIndex(), row.last);
        EXPECT_EQ(list.GetFirstUnSelectedIndex(), row.firstUnselected);
    }
    // Makes an item current first, to show that UnSelectAll clears the current item along with the
    // selection.
    list.setCurrentItem(list.Item(2));
    list.UnSelectAll();
    EXPECT_EQ(list.GetFirstSelectedIndex(), -1);
    EXPECT_EQ(list.currentItem(), nullptr);
}

TEST_F(VisComponentsTest, ObjectItemsAndCheckBoxes)
{
    TKolvexListView list;
    TSoil soil;
    TRock rock;
    TKolvexListItem* soilItem = list.AddObject(QStringLiteral("Soil"), &soil);
    TKolvexListItem* rockItem = list.AddObject(QStringLiteral("Rock"), &rock);
    TKolvexListItem* plain = list.AddSimpleItem(QStringLiteral("Plain"));
    EXPECT_TRUE(list.ItemIsObjectClass(soilItem, ClassOf<TSoil>()));
    EXPECT_FALSE(list.ItemIsObjectClass(rockItem, ClassOf<TSoil>()));
    // An item added without an object fits no class, not even the base class.
    EXPECT_FALSE(list.ItemIsObjectClass(plain, ClassOf<TKBaseObject>()));
    EXPECT_EQ(list.ItemObjectClass(rockItem), &rock);
    EXPECT_EQ(list.FindItemByData(&rock, false, false), rockItem);
    list.SelectItem(rockItem, false);
    EXPECT_EQ(list.SelectedObjectClass(ClassOf<TRock>()), &rock);
    // A rock is selected, so asking for a soil gives null and not an object of the wrong class.
    EXPECT_EQ(list.SelectedObjectClass(ClassOf<TSoil>()), nullptr);

    // Has no effect while the list shows no check boxes, and it is not made up for later: the
    // count is still 0 once they are switched on.
    list.CheckAllItems();
    EXPECT_EQ(list.CheckedCount(), 0);   // no check boxes
    list.SetCheckboxes(true);
    EXPECT_EQ(list.CheckedCount(), 0);
    rockItem->SetChecked(true);
    EXPECT_EQ(list.CheckedCount(), 1);
    list.CheckAllItems();
    // All three items count, including Rock, which was already checked.
    EXPECT_EQ(list.CheckedCount(), 3);
}

TEST_F(VisComponentsTest, SortingByNameOrNumericColumn)
{
    TKolvexListView list;
    list.setColumnCount(3);
    struct Entry {
        const char* caption;
        const char* first;
        const char* second;
    };
    // The values of the third column are strings that sort differently as text and as numbers: as
    // text "10" would come before "9".
    const Entry entries[] = {{"b", "x", "10"}, {"a", "y", "9"}, {"c", "z", "abc"}, {"B", "w", "-1"}};
    for (const Entry& e : entries) {
        TKolvexListItem* item = list.AddSimpleItem(QString::fromLatin1(e.caption));
        item->AddSubItem(QString::fromLatin1(e.first));
        item->AddSubItem(QString::fromLatin1(e.second));
    }
    auto captions = [&list]() {
        QStringList result;
        for (int i = 0; i < list.Count(); ++i)
            result.append(list.Item(i)->Caption());
        return result;
    };
    list.ExecuteCompareID(2);   // sub-item 1 as integers; "abc" counts as 0
    EXPECT_EQ(list.ColumnToSort, 2);
    // The order of the numbers is -1, 0 for "abc", 9 and 10, which puts the captions in the order
    // B, c, a, b.
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("B"), QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
    list.ExecuteCompareID(0);
    QStringList byName = captions();
    // Whether "b" or "B" comes first depends on the locale, so the expected order is worked out
    // with the same kind of comparison. Only the leading "a" is fixed.
    QStringList expected = byName;
    std::sort(expected.begin(), expected.end(),
              [](const QString& x, const QString& y) { return QString::localeAwareCompare(x, y) < 0; });
    EXPECT_EQ(byName, expected);
    EXPECT_EQ(byName.first(), QStringLiteral("a"));

    TKolvexListItem* added = list.AddSimpleItem(QStringLiteral("0"));
    added->AddSubItem(QStringLiteral("q"));
    added->AddSubItem(QStringLiteral("-5"));
    // Sets just the column, without sorting; AlphaSort then sorts by it, and the new item with -5
    // moves ahead of the -1.
    list.ColumnToSort = 2;
    list.AlphaSort();   // the comparison stays the list's
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("0"), QStringLiteral("B"), QStringLiteral("c"), QStringLiteral("a"),
                                       QStringLiteral("b")}));
}

// ---------------------------------------------------------------------------------------------
// Buttons

TEST_F(VisComponentsTest, ToolSpeedButtonsArePlacedFromBothSides)
{
    // This text has to be registered before the buttons are made, as they take their tool tip from
    // number 9300.
    RegisterFallbackMessageText(9300, QStringLiteral("Add element"));
    QWidget owner;
    owner.resize(300, 40);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    // Both positions are moved on by each call, so buttons line up by passing the same variables
    // again. A button takes 24 plus a gap of 4: on the right 200, 172, 144 and then 116 as the
    // next place, on the left 4 and then 32.
    int leftX = 4;
    int rightX = 200;
    QList<TKolvexSpeedButton*> right;
    // The last argument picks the side: 1 places the button from the right, 0 from the left.
    for (int i = 0; i < 3; ++i)
        right.append(AddToolSpeedButton(&owner, 2, 0, 100 + i, 9300, GlyphI_Plus, leftX, rightX, 1));
    TKolvexSpeedButton* left = AddToolSpeedButton(&owner, 2, 0, 7, 9300, GlyphI_OK, leftX, rightX, 0);
    EXPECT_EQ(right[0]->geometry(), QRect(200, 2, 24, 24));
    EXPECT_EQ(right[1]->geometry(), QRect(172, 2, 24, 24));
    EXPECT_EQ(right[2]->geometry(), QRect(144, 2, 24, 24));
    EXPECT_EQ(rightX, 116);
    EXPECT_EQ(left->geometry(), QRect(4, 2, 24, 24));
    EXPECT_EQ(leftX, 32);
    EXPECT_EQ(GetTag(right[1]), 101);
    EXPECT_EQ(right[1]->toolTip(), QStringLiteral("Add element"));
    EXPECT_TRUE(right[0]->autoRaise());

    // The enabled and the disabled glyph of the glyph image list.
    const QImage normal = left->icon().pixmap(18, 18, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage disabled = left->icon().pixmap(18, 18, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(normal, GlobalImageList(kil_GlyphImagesEnabled)->Image(GlyphI_OK));
    EXPECT_EQ(disabled, GlobalImageList(kil_GlyphImagesDisabled)->Image(GlyphI_OK));

    // Right-side buttons keep their distance to the right edge.
    owner.resize(400, 40);
    // The owner grew by 100, so the right button moved from 200 to 300, while the left one stayed.
    EXPECT_EQ(right[0]->x(), 300);
    EXPECT_EQ(left->x(), 4);
}

// Both buttons belong to group 1, where one stays down: a second click on the pressed button does
// not release it, and a click on the other one does.
TEST_F(VisComponentsTest, GroupedSpeedButtonsStayDown)
{
    QWidget owner;
    owner.resize(200, 40);
    TKolvexSpeedButton a(&owner);
    TKolvexSpeedButton b(&owner);
    int clicks = 0;
    QObject* sender = nullptr;
    // The handler receives the clicked button as its sender, so one handler could serve several
    // buttons.
    a.KolvexSetup(0, 0, 1, 11, 0, GlyphI_Plus, [&](QObject* s) {
        ++clicks;
        sender = s;
    });
    // An empty handler is allowed; the button still takes part in the group when it is clicked.
    b.KolvexSetup(30, 0, 1, 12, 0, GlyphI_Minus, {});
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QTest::mouseClick(&a, Qt::LeftButton);
    EXPECT_TRUE(a.isChecked());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sender, &a);
    QTest::mouseClick(&a, Qt::LeftButton);   // a second click does not release it
    EXPECT_TRUE(a.isChecked());
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_TRUE(b.isChecked());
    EXPECT_FALSE(a.isChecked());
    EXPECT_EQ(a.PopupPos(), a.mapToGlobal(QPoint(24, 24)));
}

TEST_F(VisComponentsTest, BevelPlacementIsScaledOnRequest)
{
    QWidget parent;
    // Declared after the parent and so destroyed before it. PlaceComponent makes the bevel a child
    // of the parent, which deletes the children it still has, and must not do that to a local
    // object.
    TKolvexBevel bevel;
    UiContext::Get().SetDPIFactor(1.25);
    bevel.PlaceComponent(&parent, 10, 10, 101, 50, TKolvexBevel::bsTopLine, TKolvexBevel::bsLowered, true);
    EXPECT_EQ(bevel.parentWidget(), &parent);
    // Each value is multiplied by 1.25 and brought to a whole number: 10 gives 12.5 and then 12,
    // 101 gives 126.25 and then 126, and 50 gives 62.5 and then 62.
    EXPECT_EQ(bevel.geometry(), QRect(12, 12, 126, 62));
    bevel.PlaceComponent(&parent, 10, 10, 101, 50, TKolvexBevel::bsBox, TKolvexBevel::bsRaised, false);
    // The factor is still 1.25, but without the last argument the numbers are used as they are.
    EXPECT_EQ(bevel.geometry(), QRect(10, 10, 101, 50));
    EXPECT_EQ(bevel.Shape(), TKolvexBevel::bsBox);
    EXPECT_EQ(bevel.Style(), TKolvexBevel::bsRaised);
}

// ---------------------------------------------------------------------------------------------
// Drawing

QImage Grab(QWidget& widget)
{
    // A widget can be grabbed without being shown. In this format the pixels read as opaque, so
    // they can be compared directly with the values of QColor::rgb and qRgb.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(VisComponentsTest, PanelStylesDrawTheirRules)
{
    // The expected colours come from the same palette the panels use by default, so the test does
    // not depend on the colour scheme.
    const QRgb shadow = QPalette().color(QPalette::Dark).rgb();
    const QRgb light = QPalette().color(QPalette::Light).rgb();
    const QRgb silver = qRgb(192, 192, 192);
    auto pixel = [](const QImage& image, int x, int y) { return image.pixel(x, y); };

    TKolvexPanel box;
    box.resize(200, 100);
    box.SetPanelStyle(kps_PropertyBox);
    QImage image = Grab(box);
    // Measured in the middle of the width, away from the rounded corners. The rule is at row 25,
    // and row 24 must not have its colour, which pins down its upper edge.
    EXPECT_EQ(pixel(image, 100, 25), shadow);    // the header rule
    EXPECT_EQ(pixel(image, 100, 1), shadow);     // the top of the rounded rectangle
    EXPECT_EQ(pixel(image, 100, 60), QPalette().color(QPalette::Button).rgb());
    EXPECT_NE(pixel(image, 100, 24), shadow);

    TKolvexPanel lightBox;
    lightBox.resize(200, 100);
    lightBox.SetPanelStyle(kps_SingleLight);
    image = Grab(lightBox);
    // The frame covers the outermost pixels on all sides: 199 and 99 are the last column and row
    // of a panel of 200 by 100. The middle stays free.
    EXPECT_EQ(pixel(image, 0, 50), silver);
    EXPECT_EQ(pixel(image, 100, 0), silver);
    EXPECT_EQ(pixel(image, 199, 99), silver);
    EXPECT_NE(pixel(image, 100, 50), silver);

    TKolvexPanel open;
    open.resize(200, 100);
    open.SetPanelStyle(kps_SingleWithoutBottom);
    image = Grab(open);
    EXPECT_EQ(pixel(image, 0, 50), shadow);
    EXPECT_EQ(pixel(image, 100, 0), shadow);
    EXPECT_EQ(pixel(image, 199, 50), shadow);
    // Row 99 is the last one, where the other three sides have their line and this style has none.
    EXPECT_NE(pixel(image, 100, 99), shadow);

    TKolvexPanel raised;
    raised.resize(50, 30);
    raised.SetPanelStyle(kps_Raised);
    image = Grab(raised);
    // Raised means a light top and a dark bottom, row 29 being the last of 30; lowered swaps the
    // two.
    EXPECT_EQ(pixel(image, 10, 0), light);
    EXPECT_EQ(pixel(image, 10, 29), shadow);
    raised.SetPanelStyle(kps_Lowered);
    // An image is a snapshot, so each change of style needs a new one.
    image = Grab(raised);
    EXPECT_EQ(pixel(image, 10, 0), shadow);
    EXPECT_EQ(pixel(image, 10, 29), light);
    raised.SetPanelStyle(kps_Frame);   // raised inside lowered
    image = Grab(raised);
    // The top row is dark from the lowered outer edge, and the row below it is light from the
    // raised inner one.
    EXPECT_EQ(pixel(image, 10, 0), shadow);
    EXPECT_EQ(pixel(image, 10, 1), light);

    TKolvexPanel highlight;
    highlight.SetPanelStyle(kps_HighlightPanel);
    // This style also sets the panel's own colour, not just the way it is drawn.
    EXPECT_EQ(highlight.Color(), QPalette().color(QPalette::Midlight));
    EXPECT_EQ(highlight.GetImage().size(), highlight.size());
}

// Counts pixels that are mostly red instead of comparing with pure red, because smoothed letters
// blend into the background. Full red counts, while a half blend on white, about 255, 128, 128,
// does not.
int CountReddish(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                ++count;
        }
    }
    return count;
}

TEST_F(VisComponentsTest, ColouredCheckBoxCaptionKeepsItsText)
{
    TKolvexCheckBox red;
    red.SetCaption(QStringLiteral("Groundwater reached"));
    red.resize(200, 24);
    // The same caption without a colour serves as the counterpart: its count of 0 shows that the
    // red pixels come from SetFontColor and not from the style.
    TKolvexCheckBox plain;
    plain.SetCaption(QStringLiteral("Groundwater reached"));
    plain.resize(200, 24);
    red.SetFontColor(Qt::red);
    EXPECT_GT(CountReddish(Grab(red)), 10);
    EXPECT_EQ(CountReddish(Grab(plain)), 0);
    // Colouring must not alter the caption that other code reads back.
    EXPECT_EQ(red.text(), QStringLiteral("Groundwater reached"));
    EXPECT_EQ(red.OriginalCaption(), QStringLiteral("Groundwater reached"));

    TKolvexRadioButton radio;
    radio.SetCaption(QStringLiteral("Option"));
    radio.resize(120, 24);
    radio.SetFontColor(Qt::red);
    EXPECT_GT(CountReddish(Grab(radio)), 5);

    red.AutoDimension(10, 20, 80, QStringLiteral("Dry"));
    EXPECT_EQ(red.pos(), QPoint(10, 20));
    // The width given, 80, is extended by 30 to 110, so with the left edge at 10 the right end is
    // at 120.
    EXPECT_EQ(red.width(), 110);
    EXPECT_EQ(red.RightEnd(), 120);
    EXPECT_EQ(red.text(), QStringLiteral("Dry"));
}

// ---------------------------------------------------------------------------------------------
// Labels and caption panels

TEST_F(VisComponentsTest, LabelLetterSpacingWidensTheText)
{
    TKolvexLabel label;
    label.SetCaption(QStringLiteral("Borehole"));
    // Has to be read before the spacing is set, since the label fits its width to the text at
    // once.
    const int plainWidth = label.width();
    label.SetTracing(3);
    QFont spaced = label.font();
    EXPECT_EQ(spaced.letterSpacing(), 3.0);
    EXPECT_EQ(label.width(), QFontMetrics(spaced).size(0, QStringLiteral("Borehole")).width() + 2 * 8);
    // The spacing is added to each of the 8 letters of "Borehole", so the label grows by at least
    // 24.
    EXPECT_GE(label.width(), plainWidth + 8 * 3);

    TKolvexLabel right;
    right.setAlignment(Qt::AlignRight | Qt::AlignTop);
    // A right-aligned label keeps its right edge at 50 + 100 = 150 when a new caption changes its
    // width.
    right.setGeometry(50, 0, 100, 20);
    right.SetCaption(QStringLiteral("Depth"));
    EXPECT_EQ(right.x() + right.width(), 150);

    RegisterFallbackMessageText(9400, QStringLiteral("Ground level"));
    TKolvexLabel column;
    column.move(10, 0);
    // CaptionCEnd sets the text with a colon and raises this value to the label's right end if
    // that lies further right. A column of labels can therefore share one variable and end up with
    // the widest: 5 is replaced, and 1000 below is kept.
    int maxRight = 5;
    column.CaptionCEnd(9400, maxRight);
    EXPECT_EQ(column.text(), QStringLiteral("Ground level:"));
    EXPECT_EQ(maxRight, column.RightEnd());
    int wider = 1000;
    column.CaptionCEnd(9400, wider);
    EXPECT_EQ(wider, 1000);
}

TEST_F(VisComponentsTest, CaptionPanelPlacesItsLabel)
{
    TKolvexCaptionPanel panel;
    panel.resize(300, 40);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    panel.SetCaption(QStringLiteral("Layer"));
    // The caption is centred both ways by default; the argument is the width available to the
    // text.
    const QSize text = panel.CaptionLabel()->TextExtent(300);
    EXPECT_EQ(panel.CaptionLabel()->pos(), QPoint((300 - text.width()) / 2, (40 - text.height()) / 2));

    panel.SetHAlignment(Qt::AlignLeft);
    // For the vertical direction AlignLeft means the upper edge, so the label ends up exactly at
    // the two offsets, 11 and 7.
    panel.SetVAlignment(Qt::AlignLeft);
    panel.SetHTextOffset(11);
    panel.SetVTextOffset(7);
    EXPECT_EQ(panel.CaptionLabel()->pos(), QPoint(11, 7));
    panel.SetHAlignment(Qt::AlignRight);
    // Aligned right, the offset counts from the right edge and also reduces the room for the text:
    // 300 - 11 = 289, and 389 after the panel has grown to 400.
    EXPECT_EQ(panel.CaptionLabel()->x(), 300 - panel.CaptionLabel()->TextExtent(289).width() - 11);
    panel.resize(400, 40);   // resizing places it again
    EXPECT_EQ(panel.CaptionLabel()->x(), 400 - panel.CaptionLabel()->TextExtent(389).width() - 11);

    panel.SetHAlignment(Qt::AlignLeft);
    panel.AdjustPanelHeight();
    // The height becomes the vertical offset of 7 plus the height of the text.
    EXPECT_EQ(panel.height(), 7 + panel.CaptionLabel()->TextExtent(389).height());

    QSignalSpy clicked(&panel, &TKolvexPanel::Clicked);
    // The label covers part of the panel, so a click on it has to be passed on and reported as a
    // click on the panel.
    QTest::mouseClick(panel.CaptionLabel(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(clicked.count(), 1);
}

// The margins are given as left, top, right and bottom. The top panel is 300 - 2 - 4 = 294 wide
// and uses up 3 + 30 + 5 = 38 of the height; the client panel fills the rest inside margins of 1,
// whatever height it was given.
TEST_F(VisComponentsTest, AlignedControlsFollowTheirParent)
{
    QWidget parent;
    parent.resize(300, 200);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    TKolvexPanel top(&parent);
    top.AlignMarginsHeight(alTop, 2, 3, 4, 5, 30);
    TKolvexPanel client(&parent);
    client.AlignMarginsHeightColor(alClient, 1, 1, 1, 1, 10, Qt::yellow);
    EXPECT_EQ(top.geometry(), QRect(2, 3, 294, 30));
    EXPECT_EQ(client.geometry(), QRect(1, 3 + 30 + 5 + 1, 298, 200 - 38 - 2));
    EXPECT_EQ(client.Color(), QColor(Qt::yellow));
    parent.resize(400, 300);
    EXPECT_EQ(top.geometry(), QRect(2, 3, 394, 30));
    // After the resize the client starts at 38 + 1 = 39 as before, and its height grows from 160
    // to 260.
    EXPECT_EQ(client.geometry(), QRect(1, 39, 398, 300 - 38 - 2));
}

// The search ignores case and goes through all levels. The label named "Details" comes first but
// is no panel, so it must neither be returned nor end the search.
TEST_F(VisComponentsTest, PanelsAreFoundByNameBehindOtherObjectsOfTheName)
{
    QWidget form;
    auto* label = new QLabel(&form);
    label->setObjectName(QStringLiteral("Details"));
    auto* first = new TKolvexPanel(&form);
    first->setObjectName(QStringLiteral("details"));
    auto* second = new TKolvexPanel(&form);
    second->setObjectName(QStringLiteral("Details"));
    auto* holder = new QWidget(&form);
    auto* nested = new TKolvexPanel(holder);
    nested->setObjectName(QStringLiteral("Nested"));
    auto* nestedLabel = new QLabel(holder);
    nestedLabel->setObjectName(QStringLiteral("Deep"));
    auto* deep = new TKolvexPanel(nested);
    deep->setObjectName(QStringLiteral("Deep"));

    // Two panels match apart from case; the one created first is returned, even though the other
    // was named with a capital letter.
    EXPECT_EQ(FindKolvexPanel(&form, QStringLiteral("DETAILS")), first);
    EXPECT_EQ(FindKolvexPanel(&form, QStringLiteral("nested")), nested);
    // The label of this name is reached in the holder, one level above the panel that has to be
    // found.
    EXPECT_EQ(FindKolvexPanel(&form, QStringLiteral("Deep")), deep);
    EXPECT_EQ(FindKolvexPanel(&form, QStringLiteral("Missing")), nullptr);
    // A name only a non-panel carries finds nothing.
    label->setObjectName(QStringLiteral("Label"));
    EXPECT_EQ(FindKolvexPanel(&form, QStringLiteral("Label")), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Small controls

TEST_F(VisComponentsTest, MemoWithWantTabKeepsTheTabForItsOwner)
{
    QWidget form;
    TKolvexMemo memo(&form);
    QLineEdit next(&form);
    next.move(0, 100);
    memo.SetWantTab(true);
    QList<int> keys;
    QObject::connect(&memo, &TKolvexMemo::KeyDown, [&keys](QKeyEvent* e) { keys.append(e->key()); });
    form.show();
    // Waits for an active window, not just a visible one, because the keyboard focus depends on
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    memo.setFocus();
    QTest::keyClick(&memo, Qt::Key_Tab);
    // With the option on, the tab is neither inserted nor used to move the focus; it just reaches
    // the owner through KeyDown.
    EXPECT_EQ(memo.toPlainText(), QString());
    EXPECT_TRUE(memo.hasFocus());
    EXPECT_EQ(keys, QList<int>{Qt::Key_Tab});

    memo.SetWantTab(false);
    QTest::keyClick(&memo, Qt::Key_Tab);
    EXPECT_EQ(memo.toPlainText(), QString());
    // The edit was created after the memo, so it is next in the tab order.
    EXPECT_TRUE(next.hasFocus());
}

TEST_F(VisComponentsTest, TabListBoxItemHeight)
{
    TKolvexTabListBox list;
    list.SetTabPos(80);
    list.addItem(QStringLiteral("Name\tValue"));
    list.resize(200, 100);
    // The height of a row comes from the letter A in the list's font plus 1, and not from the text
    // of the item.
    const int height = QFontMetrics(list.font()).boundingRect(QStringLiteral("A")).height() + 1;
    EXPECT_EQ(list.MeasureTabItem(), height);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    EXPECT_EQ(list.visualItemRect(list.item(0)).height(), height);
    EXPECT_EQ(list.TabPos(), 80);
}

TEST_F(VisComponentsTest, PopupMenuItems)
{
    TKolvexPopupMenu menu;
    menu.SetImages(GlobalImageList(kil_PropertyImages));
    QObject* clicked = nullptr;
    // Tag 10 and image -1 belong to a plain entry, which becomes a submenu when the next call
    // names it as parent.
    QAction* parent = menu.AddPopupItem(QStringLiteral("Export"), false, true, {}, 10, -1, nullptr);
    QAction* child = menu.AddPopupItem(QStringLiteral("As text"), true, false,
                                       [&clicked](QObject* sender) { clicked = sender; }, 17, 3, parent);
    QAction* separator = menu.AddSeparatorLine();
    EXPECT_TRUE(separator->isSeparator());
    // The object name is made from the letter M and the tag.
    EXPECT_EQ(child->objectName(), QStringLiteral("M17"));
    EXPECT_EQ(GetTag(child), 17);
    EXPECT_FALSE(child->isEnabled());
    EXPECT_TRUE(child->isChecked());
    EXPECT_FALSE(child->icon().isNull());
    ASSERT_NE(parent->menu(), nullptr);
    EXPECT_TRUE(parent->menu()->actions().contains(child));
    // The child is in the parent's submenu and must not appear in the main menu as well.
    EXPECT_FALSE(menu.actions().contains(child));
    // An action that is disabled ignores trigger, so without this the handler would not run.
    child->setEnabled(true);
    child->trigger();
    EXPECT_EQ(clicked, child);

    int plainClicks = 0;
    QAction* plain = AddPopupMenuItem(&menu, QStringLiteral("MIPrint"), QStringLiteral("Print"),
                                      [&plainClicks](QObject*) { ++plainClicks; });
    EXPECT_EQ(plain->objectName(), QStringLiteral("MIPrint"));
    EXPECT_EQ(menu.actions().last(), plain);
    plain->trigger();
    EXPECT_EQ(plainClicks, 1);
}

TEST_F(VisComponentsTest, TagsAndSmallHelpers)
{
    TKolvexButton button;
    // An object without a tag reads as 0, and so does a null object.
    EXPECT_EQ(GetTag(&button), 0);
    SetTag(&button, 42);
    EXPECT_EQ(GetTag(&button), 42);
    EXPECT_EQ(GetTag(nullptr), 0);
    button.setGeometry(10, 10, 80, 24);
    // The middle of the lower edge of a button of 80 by 24.
    EXPECT_EQ(button.GetMessagePos(), button.mapToGlobal(QPoint(40, 24)));

    TKolvexImage image;
    image.SetImageFromImageList(GlobalImageList(kil_MethodImages), MethodI_Action);
    EXPECT_EQ(image.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              GlobalImageList(kil_MethodImages)->Image(MethodI_Action).convertToFormat(QImage::Format_ARGB32));

    TKolvexPanel panel;
    EXPECT_EQ(panel.TextWidth(QStringLiteral("abc")), panel.fontMetrics().horizontalAdvance(QStringLiteral("abc")));
    panel.setGeometry(0, 5, 10, 20);
    // The upper edge plus the height, 5 + 20.
    EXPECT_EQ(panel.BottomEnd(), 25);
}

} // namespace
} // namespace KolvexVisComponents_test
