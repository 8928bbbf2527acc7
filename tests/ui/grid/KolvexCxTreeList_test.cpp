/*
 * Exercises the tree list control from column set-up to painting. Each test gets a fresh list from
 * the fixture, fills it with plain texts, with sample objects or with the nodes of a
 * TKClass_KolvexTree, and then checks node texts, images, selection, expansion or hiding. Shape()
 * turns the node hierarchy into one string for comparison, SoilTree() supplies a common nine-node
 * tree, and Find() fetches nodes by their text. Rebuilding a list replaces its nodes, so the tests
 * look them up again afterwards instead of keeping pointers.
 */
#include "ui/grid/KolvexCxTreeList.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "tests/support/KolvexUiFixture.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>

#include <gtest/gtest.h>

#include <memory>

namespace KolvexCxTreeList_test {
namespace {

// A collection item with a name, a depth and a list-box text of its own.
class TKClass_ListSample : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ListSample, TK_Kolvex)
public:
    // These numbers identify the properties both when values are set and when a test names the
    // properties to show as columns.
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropDepth = 2;

    QString UserClassName() const override { return GetPVString(PropName); }
    // Differs from the plain name on purpose: "Sample S1" in a node shows that the list-box text
    // was used, "S1" that the property was.
    QString CollectionItemListBoxText() const override { return QStringLiteral("Sample ") + UserClassName(); }
    qint32 ClassImageIndex() const override { return 6; }

protected:
    TKClass_ListSample() = default;
    void InitProperties() override
    {
        // The base sets up its own properties first. The two added here have the kinds that the
        // tests write with SetPVString and SetPVReal.
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), PropName);
        InitProperty(ClassOf<TK_PropertyReal>(), PropDepth);
    }
};

// Shares just the base class with TKClass_ListSample, so it serves as the class that must not
// match.
class TKClass_ListOther : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ListOther, TK_Kolvex)
protected:
    TKClass_ListOther() = default;
};

// Writes the children of a node separated by blanks, with the children of each in brackets after
// its text: "Soils(Coarse Fine) Rock". Called with the invisible root it covers the whole list. A
// leaf gets no brackets, and a child without text still leaves its parent's brackets, as in
// "after()".
QString Shape(const QTreeWidgetItem* parent)
{
    QStringList parts;
    for (int i = 0; i < parent->childCount(); ++i) {
        const QTreeWidgetItem* child = parent->child(i);
        parts.append(child->childCount() ? child->text(0) + u'(' + Shape(child) + u')' : child->text(0));
    }
    return parts.join(u' ');
}

class TreeListTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        // The base fixture comes up before the list is created, and TearDown goes the other way,
        // so the list lives entirely within the base fixture's set-up.
        TKolvexUiTest::SetUp();
        // Gives message 1084 a known text, so that columns named by number can be compared with
        // "New".
        RegisterFallbackMessageText(1084, QStringLiteral("New"));
        List = std::make_unique<TKolvexCxTreeList>();
        List->resize(400, 300);
    }
    void TearDown() override
    {
        List.reset();
        TKolvexUiTest::TearDown();
    }
    // Exact, case-sensitive search in column 0, null when nothing matches. Most callers use the
    // result directly, so the text they pass must be in the list.
    TKolvexCxTreeListNode* Find(const QString& text) const { return List->FindNode(text, 0, stst_CaseSensitive); }

    std::unique_ptr<TKolvexCxTreeList> List;
};

TEST_F(TreeListTest, StartsWithThePropertyImages)
{
    EXPECT_EQ(List->Images(), GlobalImageList(kil_PropertyImages));
    EXPECT_EQ(List->columnCount(), 0);
    // A node can be added and carry an image before the list has a column.
    TKolvexCxTreeListNode* node = List->AddItem();
    node->SetImageIndex(2);
    EXPECT_FALSE(node->data(0, Qt::DecorationRole).isNull());
    EXPECT_EQ(List->TopNode(0), node);
}

TEST_F(TreeListTest, ColumnsAndTheirNames)
{
    EXPECT_EQ(List->AddColumn(QStringLiteral("Name"), 120), 0);
    // The cast picks the overload that takes a message number; the heading then comes from the
    // text registered in SetUp.
    EXPECT_EQ(List->AddColumn(quint16(1084), -1, QMetaType::Double), 1);
    EXPECT_EQ(List->columnWidth(0), 120);
    EXPECT_EQ(List->headerItem()->text(1), QStringLiteral("New"));
    EXPECT_EQ(List->ColumnValueType(1), QMetaType::Double);
    // A column added without a type reports UnknownType, which keeps it apart from one declared as
    // Double.
    EXPECT_EQ(List->ColumnValueType(0), QMetaType::UnknownType);

    List->ChangeColumnName(1, QStringLiteral("Depth"));
    // Indexes just outside both ends, 2 and -1, are ignored. They must neither add a column nor
    // change an existing heading.
    List->ChangeColumnName(2, QStringLiteral("ignored"));
    List->ChangeColumnName(-1, QStringLiteral("ignored"));
    List->ChangeColumnName(0, quint16(1084));
    EXPECT_EQ(List->columnCount(), 2);
    EXPECT_EQ(List->headerItem()->text(0), QStringLiteral("New"));
    EXPECT_EQ(List->headerItem()->text(1), QStringLiteral("Depth"));
}

TEST_F(TreeListTest, ListBoxSetUp)
{
    // Returns the index of the column it creates, 0 in an empty list.
    EXPECT_EQ(List->PrepareAsListBox(1084, kcso_Ascending), 0);
    EXPECT_EQ(List->columnCount(), 1);
    EXPECT_FALSE(List->rootIsDecorated());
    EXPECT_EQ(List->Images(), nullptr);
    EXPECT_EQ(List->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(List->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_FALSE(List->header()->sectionsMovable());
    EXPECT_EQ(List->header()->sectionResizeMode(0), QHeaderView::Stretch);

    List->AddListBoxText(QStringLiteral("Gravel"));
    List->AddListBoxText(QStringLiteral("Clay"));
    List->AddListBoxText(QStringLiteral("Sand"));
    // Added as Gravel, Clay, Sand; the ascending order chosen above sorts them.
    EXPECT_EQ(Shape(List->invisibleRootItem()), QStringLiteral("Clay Gravel Sand"));
    // A plain list box has no check state at all, which is different from an unchecked box.
    EXPECT_TRUE(List->TopNode(0)->data(0, Qt::CheckStateRole).isNull());

    List->SetFrameEditMode(false);
    EXPECT_FALSE(List->isEnabled());
    List->SetFrameEditMode(true);
    EXPECT_TRUE(List->isEnabled());
}

TEST_F(TreeListTest, CheckListBoxSetUp)
{
    // Added before the set-up, to show that existing nodes get check boxes too and not just later
    // ones.
    List->AddListBoxText(QStringLiteral("before"));
    List->PrepareAsCheckListBox(1084, kcso_None);
    TKolvexCxTreeListNode* after = List->AddListBoxText(QStringLiteral("after"));
    // Neither an object nor properties are given, so the child has no text and appears as the
    // empty brackets in "after()".
    TKolvexCxTreeListNode* child = List->AddChildKolvexClass(after, nullptr, {});
    EXPECT_TRUE(List->CheckGroup());
    for (TKolvexCxTreeListNode* node : {List->TopNode(0), after}) {
        EXPECT_TRUE(node->flags().testFlag(Qt::ItemIsUserCheckable));
        EXPECT_FALSE(node->Checked());
    }
    // Check boxes belong to the top level; a child node gets none.
    EXPECT_TRUE(child->data(0, Qt::CheckStateRole).isNull());
    after->SetChecked(true);
    EXPECT_TRUE(after->Checked());
    EXPECT_EQ(Shape(List->invisibleRootItem()), QStringLiteral("before after()"));
}

TEST_F(TreeListTest, ListBoxItemsOfACollection)
{
    TKOwned<TK_Kolvex> collection = TK_Kolvex::CreateRoot<TK_Kolvex>();
    for (const char* name : {"S1", "S2"})
        collection->AddClassToCollection(ClassOf<TKClass_ListSample>())->SetPVString(TKClass_ListSample::PropName,
                                                                                    QString::fromLatin1(name));
    List->AddColumn(QStringLiteral("Sample"));
    // This node must be gone afterwards: AddListBoxItems replaces the content instead of adding to
    // it.
    List->AddListBoxText(QStringLiteral("old"));
    List->AddListBoxItems(collection.get());
    EXPECT_EQ(Shape(List->invisibleRootItem()), QStringLiteral("Sample S1 Sample S2"));
    // The node refers to the collection's own item, not to a copy of it.
    EXPECT_EQ(List->TopNode(1)->Object(), collection->CollectionItemClass(1));
    // Filling the list suspends updates; a count left above 0 would mean that a begin was not
    // matched by its end.
    EXPECT_EQ(List->UpdateCount(), 0);
    EXPECT_TRUE(List->updatesEnabled());
}

TEST_F(TreeListTest, AddChildKolvexClassWithPropertyColumns)
{
    List->AddColumn(QStringLiteral("Name"));
    List->AddColumn(QStringLiteral("Depth"));
    TKOwned<TKClass_ListSample> sample = TK_Kolvex::CreateRoot<TKClass_ListSample>();
    sample->SetPVString(TKClass_ListSample::PropName, QStringLiteral("KB 1"));
    sample->SetPVReal(TKClass_ListSample::PropDepth, 2.5);

    TKolvexCxTreeListNode* parent = List->AddItem();
    // The position in the property list is the column: the first property fills column 0, the
    // second column 1. The node also takes the object and its class image, 6.
    TKolvexCxTreeListNode* node =
        List->AddChildKolvexClass(parent, sample.get(), {TKClass_ListSample::PropName, TKClass_ListSample::PropDepth});
    EXPECT_EQ(node->Parent(), parent);
    EXPECT_EQ(node->Value(0), QVariant(QStringLiteral("KB 1")));
    // The depth is kept as a number, not as its text.
    EXPECT_EQ(node->Value(1).toDouble(), 2.5);
    EXPECT_EQ(node->Object(), sample.get());
    EXPECT_EQ(node->ImageIndex(), 6);
    EXPECT_TRUE(List->NodeIsObjectClass(node, ClassOf<TKClass_ListSample>()));
    EXPECT_FALSE(List->NodeIsObjectClass(node, ClassOf<TKClass_ListOther>()));

    // With an empty property list the node stays bare: no value, no object and no image, although
    // an object was passed.
    TKolvexCxTreeListNode* empty = List->AddChildKolvexClass(parent, sample.get(), {});
    EXPECT_FALSE(empty->Value(0).isValid());
    EXPECT_EQ(empty->Object(), nullptr);
    EXPECT_EQ(empty->ImageIndex(), -1);
    // A null parent puts the node at the top level, here after "parent" and so at index 1.
    TKolvexCxTreeListNode* top = List->AddChildKolvexClass(nullptr, sample.get(), {TKClass_ListSample::PropName});
    EXPECT_EQ(List->TopNode(1), top);
}

TEST_F(TreeListTest, SelectedNeedsExactlyOneSelectedNode)
{
    List->AddColumn(QStringLiteral("Name"));
    // Two nodes have to be selected at the same time further down, which single selection would
    // not allow.
    List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TKOwned<TKClass_ListSample> sample = TK_Kolvex::CreateRoot<TKClass_ListSample>();
    TKolvexCxTreeListNode* a = List->AddListBoxItem(sample.get());
    TKolvexCxTreeListNode* b = List->AddListBoxText(QStringLiteral("B"));
    EXPECT_EQ(List->Selected(), nullptr);
    a->setSelected(true);
    EXPECT_EQ(List->Selected(), a);
    EXPECT_EQ(List->SelectedObjectClass(ClassOf<TKClass_ListSample>()), sample.get());
    EXPECT_EQ(List->SelectedObjectClass(ClassOf<TKClass_ListOther>()), nullptr);
    // A node's object also matches through its base class, so asking for TK_Kolvex finds the
    // sample.
    EXPECT_EQ(List->NodeObjectClass(a, ClassOf<TK_Kolvex>()), sample.get());
    // Selecting b leaves a selected. With two nodes there is no single answer, so both calls
    // return null, although just one of the nodes has an object.
    b->setSelected(true);
    EXPECT_EQ(List->Selected(), nullptr);
    EXPECT_EQ(List->SelectedObjectClass(ClassOf<TKClass_ListSample>()), nullptr);
}

TEST_F(TreeListTest, NodeTextsFromTheBuildOptions)
{
    // One source text with its options and the texts expected in columns 0 to 2.
    struct Case {
        const char* name;
        QString text;
        TKolvexTreeBuildOptions options;
        QStringList columns;
    };
    // The name option splits off the bracketed part, and the CAS option splits that part again at
    // the bar; without it "71-43-2|BENZ" stays whole in column 1. The name also ends at a tab, and
    // trailing blanks are cut. With nested brackets the name runs to the last opening bracket
    // while the rest starts after the first, so "Mix [a [b]|c]" gives "Mix [a", "a [b]" and "c".
    const Case cases[] = {
        {"name and CAS number", QStringLiteral("Benzene [71-43-2|BENZ]"), ktbo_NameDescriptor | ktbo_CASNumber,
         {"Benzene", "71-43-2", "BENZ"}},
        {"name only", QStringLiteral("Benzene [71-43-2|BENZ]"), ktbo_NameDescriptor, {"Benzene", "71-43-2|BENZ", ""}},
        {"plain text", QStringLiteral("Benzene [71-43-2|BENZ]"), {}, {"Benzene [71-43-2|BENZ]", "", ""}},
        {"simple text", QStringLiteral("Benzene [71-43-2|BENZ]"), ktbo_SimpleText, {"Benzene [71-43-2|BENZ]", "", ""}},
        {"CAS number without code", QStringLiteral("Toluene [108-88-3]"), ktbo_NameDescriptor | ktbo_CASNumber,
         {"Toluene", "108-88-3", ""}},
        {"name before a tab", QStringLiteral("Lead\tPb [7439-92-1|PB]"), ktbo_NameDescriptor | ktbo_CASNumber,
         {"Lead", "7439-92-1", "PB"}},
        {"no brackets", QStringLiteral("Water  "), ktbo_NameDescriptor | ktbo_CASNumber, {"Water", "", ""}},
        {"nested brackets", QStringLiteral("Mix [a [b]|c]"), ktbo_NameDescriptor | ktbo_CASNumber, {"Mix [a", "a [b]", "c"}},
    };
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // Just its address matters: it shows that the data pointer passes unchanged from the tree node
    // to the list node.
    int data = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKClass_KolvexTreeNode* source = tree->AddNameNode(nullptr, c.text, 11, &data);
        TKolvexCxTreeListNode* node = List->AddKolvexTreeNode(source, nullptr, c.options);
        // No columns were added to the list; the texts are read from the node itself.
        EXPECT_EQ(QStringList({node->Text(0), node->Text(1), node->Text(2)}), c.columns);
        EXPECT_EQ(node->ImageIndex(), 11);
        EXPECT_EQ(node->Data(), &data);
        EXPECT_EQ(node->Object(), nullptr);
    }
}

// Soils(Coarse(Gravel Sand) Fine(Silt Clay(Lean clay))) Rock
TKOwned<TKClass_KolvexTree> SoilTree()
{
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // A null parent makes a top-level node. The returned node is the parent for the next level, so
    // parents have to be added before their children.
    TKClass_KolvexTreeNode* soils = tree->AddNameNode(nullptr, QStringLiteral("Soils"), 1, nullptr);
    TKClass_KolvexTreeNode* coarse = tree->AddNameNode(soils, QStringLiteral("Coarse"), 2, nullptr);
    tree->AddNameNode(coarse, QStringLiteral("Gravel"), 3, nullptr);
    tree->AddNameNode(coarse, QStringLiteral("Sand"), 3, nullptr);
    TKClass_KolvexTreeNode* fine = tree->AddNameNode(soils, QStringLiteral("Fine"), 2, nullptr);
    tree->AddNameNode(fine, QStringLiteral("Silt"), 3, nullptr);
    // The inner call returns the new Clay node, which becomes the parent of "Lean clay", the one
    // node at the fourth level.
    tree->AddNameNode(tree->AddNameNode(fine, QStringLiteral("Clay"), 3, nullptr), QStringLiteral("Lean clay"), 4,
                      nullptr);
    tree->AddNameNode(nullptr, QStringLiteral("Rock"), 5, nullptr);
    return tree;
}

TEST_F(TreeListTest, BuildFromKolvexTreeReplacesTheNodes)
{
    List->AddColumn(QStringLiteral("Name"));
    List->AddListBoxText(QStringLiteral("old"));
    TKOwned<TKClass_KolvexTree> tree = SoilTree();
    List->BuildFromKolvexTree(tree.get(), {});
    EXPECT_EQ(Shape(List->invisibleRootItem()),
              QStringLiteral("Soils(Coarse(Gravel Sand) Fine(Silt Clay(Lean clay))) Rock"));
    EXPECT_EQ(Find(QStringLiteral("Lean clay"))->ImageIndex(), 4);
    // Counts nodes at every depth, including those in closed branches: eight under and including
    // Soils, plus Rock.
    EXPECT_EQ(List->AllNodes().size(), 9);
    EXPECT_EQ(List->UpdateCount(), 0);
    // A null tree is allowed and leaves the list empty.
    List->BuildFromKolvexTree(nullptr, {});
    EXPECT_EQ(List->topLevelItemCount(), 0);
}

TEST_F(TreeListTest, FindNodeInBothCaseModes)
{
    List->AddColumn(QStringLiteral("Name"));
    List->AddColumn(QStringLiteral("Code"));
    TKOwned<TKClass_KolvexTree> tree = SoilTree();
    List->BuildFromKolvexTree(tree.get(), {});
    // Gives column 1 a text in a single node, so a hit there proves that the requested column was
    // searched.
    Find(QStringLiteral("Silt"))->SetText(1, QStringLiteral("U"));
    EXPECT_EQ(List->FindNode(QStringLiteral("lean clay"), 0, stst_CaseSensitive), nullptr);
    // The tree has just been built and its branches are closed, so the search also reaches nodes
    // that are not shown.
    EXPECT_EQ(List->FindNode(QStringLiteral("lean clay"), 0, stst_IgnoreCase), Find(QStringLiteral("Lean clay")));
    EXPECT_EQ(List->FindNode(QStringLiteral("u"), 1, stst_IgnoreCase), Find(QStringLiteral("Silt")));
    EXPECT_EQ(List->FindNode(QStringLiteral("u"), 1, stst_CaseSensitive), nullptr);
    EXPECT_EQ(List->FindNode(QStringLiteral("Lean"), 0, stst_IgnoreCase), nullptr);   // exact texts only
}

TEST_F(TreeListTest, ExpandedNodesSurviveARebuild)
{
    List->AddColumn(QStringLiteral("Name"));
    TKOwned<TKClass_KolvexTree> tree = SoilTree();
    List->BuildFromKolvexTree(tree.get(), {});
    List->show();
    Find(QStringLiteral("Soils"))->setExpanded(true);
    Find(QStringLiteral("Fine"))->setExpanded(true);
    Find(QStringLiteral("Clay"))->setExpanded(true);
    Find(QStringLiteral("Rock"))->setExpanded(true);   // no children: not kept

    TStringList expanded;
    // Left in the list to show that GetExpandedNodes clears earlier content before it writes.
    expanded.Add(QStringLiteral("stale"));
    List->GetExpandedNodes(expanded);
    // Parents come before their children, the order in which SetExpandedNodes can open them level
    // by level.
    EXPECT_EQ(expanded.ToQStringList(), QStringList({"Soils", "Fine", "Clay"}));

    // The rebuild creates new, closed nodes, so the saved texts are the sole link to the earlier
    // state.
    List->BuildFromKolvexTree(tree.get(), {});
    EXPECT_FALSE(Find(QStringLiteral("Soils"))->isExpanded());
    List->SetExpandedNodes(expanded);
    QStringList open;
    for (const TKolvexCxTreeListNode* node : List->AllNodes()) {
        if (node->isExpanded())
            open.append(node->Text(0));
    }
    EXPECT_EQ(open, QStringList({"Soils", "Fine", "Clay"}));
    EXPECT_FALSE(Find(QStringLiteral("Coarse"))->isExpanded());

    // A branch below a closed parent is not found.
    List->BuildFromKolvexTree(tree.get(), {});
    TStringList inner;
    inner.Add(QStringLiteral("Fine"));
    // Soils is closed and not in the list, so the search does not get down to Fine.
    List->SetExpandedNodes(inner);
    EXPECT_FALSE(Find(QStringLiteral("Fine"))->isExpanded());
}

TEST_F(TreeListTest, RemoveUselessParentsHidesUpwards)
{
    List->AddColumn(QStringLiteral("Name"));
    TKOwned<TKClass_KolvexTree> tree = SoilTree();
    List->BuildFromKolvexTree(tree.get(), {});
    // Hides the leaves below Fine and one of the two below Coarse, so one branch loses its last
    // visible child and the other does not.
    Find(QStringLiteral("Lean clay"))->setHidden(true);
    Find(QStringLiteral("Silt"))->setHidden(true);
    Find(QStringLiteral("Gravel"))->setHidden(true);
    List->RemoveUselessParents();
    QStringList hidden;
    for (const TKolvexCxTreeListNode* node : List->AllNodes()) {
        if (node->isHidden())
            hidden.append(node->Text(0));
    }
    // Clay, then Fine; Coarse keeps Sand, so Soils stays.
    EXPECT_EQ(hidden, QStringList({"Gravel", "Fine", "Silt", "Clay", "Lean clay"}));

    // Coarse now has no visible child and gets hidden. Fine already is, so Soils follows in the
    // same call.
    Find(QStringLiteral("Sand"))->setHidden(true);
    List->RemoveUselessParents();
    EXPECT_TRUE(Find(QStringLiteral("Coarse"))->isHidden());
    EXPECT_TRUE(Find(QStringLiteral("Soils"))->isHidden());
    // Rock never had children, so it does not count as an emptied parent and stays visible.
    EXPECT_FALSE(Find(QStringLiteral("Rock"))->isHidden());
}

TEST_F(TreeListTest, PopupPosAtTheColumnBelowTheSelectedNode)
{
    // Three different widths, so that a wrong column or a wrong sum gives a different position.
    List->AddColumn(QStringLiteral("Name"), 150);
    List->AddColumn(QStringLiteral("Code"), 80);
    List->AddColumn(QStringLiteral("Value"), 60);
    TKOwned<TKClass_KolvexTree> tree = SoilTree();
    List->BuildFromKolvexTree(tree.get(), {});
    List->show();
    // Coarse needs an open parent to have a place on the screen; the rectangle of a node in a
    // closed branch would be empty.
    Find(QStringLiteral("Soils"))->setExpanded(true);
    TKolvexCxTreeListNode* coarse = Find(QStringLiteral("Coarse"));
    List->setCurrentItem(coarse);

    // The rectangle of column 0 starts after the tree indentation. The expected position keeps
    // that indent and adds the widths of the columns before: for column 2 it is the left edge +
    // 150 + 80.
    const QRect text = List->visualRect(List->indexFromItem(coarse, 0));
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(column);
        int left = text.left();
        for (int i = 0; i < column; ++i)
            left += List->columnWidth(i);
        EXPECT_EQ(List->PopupPos(column), List->viewport()->mapToGlobal(QPoint(left, text.bottom())));
    }
    // This removes the selection but not the current item. The position then falls back to the
    // viewport's corner, so it is the selection that counts.
    List->clearSelection();
    EXPECT_EQ(List->PopupPos(1), List->viewport()->mapToGlobal(QPoint(0, 0)));
}

TEST_F(TreeListTest, ImageColumnsDrawTheImageOfTheValue)
{
    List->AddColumn(QStringLiteral("Name"), 100);
    // The list maps a value to an image by position: value 0 shows image 3, value 1 shows image 7.
    EXPECT_EQ(List->AddImageColumn(QStringLiteral("State"), 40, {3, 7}), 1);
    EXPECT_EQ(List->ImageOfValue(1, 0), 3);
    EXPECT_EQ(List->ImageOfValue(1, 1), 7);
    EXPECT_EQ(List->ImageOfValue(1, 2), -1);
    // An empty value has no image. Converted to a number it would be 0 and wrongly show image 3.
    EXPECT_EQ(List->ImageOfValue(1, QVariant()), -1);
    // Column 0 is an ordinary column, so even a value that would fit the list gives -1.
    EXPECT_EQ(List->ImageOfValue(0, 1), -1);

    TKolvexCxTreeListNode* node = List->AddListBoxText(QStringLiteral("Row"));
    node->SetValue(1, 1);
    List->show();
    const QRect cell = List->visualRect(List->indexFromItem(node, 1));
    QImage shot(List->viewport()->size(), QImage::Format_ARGB32);
    shot.fill(Qt::white);
    List->viewport()->render(&shot);
    // QImage treats images of different formats as unequal, so the expected one is converted to
    // the format of the screenshot.
    const QImage expected = List->Images()->Image(7).convertToFormat(QImage::Format_ARGB32);
    // The image is expected 2 pixels from the cell's left edge and centred vertically: in a cell
    // 20 high, an image 16 high starts 2 below the top.
    const int top = cell.top() + (cell.height() - expected.height()) / 2;
    const QImage drawn = shot.copy(cell.left() + 2, top, expected.width(), expected.height());
    // In a lower row the image would be cut off, and the comparison below would fail for that
    // reason instead.
    EXPECT_GE(cell.height(), expected.height());
    EXPECT_EQ(drawn, expected);
}

TEST_F(TreeListTest, DrawPropertyImageOffsetsTheImage)
{
    QImage canvas(40, 30, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        // The inner block ends the painter before the canvas is read.
        QPainter painter(&canvas);
        List->DrawPropertyImage(&painter, QRect(10, 5, 30, 25), 4);
    }
    const QImage expected = GlobalImageList(kil_PropertyImages)->Image(4).convertToFormat(QImage::Format_ARGB32);
    // The image starts 4 to the right of and 2 below the rectangle's corner: (10, 5) gives (14,
    // 7).
    EXPECT_EQ(canvas.copy(14, 7, 16, 16), expected);
    // The pixel just left of the image is still the white background, so nothing was drawn into
    // the gap.
    EXPECT_EQ(canvas.pixel(13, 7), qRgb(255, 255, 255));
}

TEST_F(TreeListTest, AlignMarginsParentsTheList)
{
    QWidget parent;
    parent.resize(200, 100);
    // The margins are left, top, right and bottom. In a parent of 300 by 150 this leaves a width
    // of 300 - 4 - 6 = 290 and a height of 150 - 5 - 7 = 138.
    List->AlignMargins(&parent, 4, 5, 6, 7);
    EXPECT_EQ(List->parentWidget(), &parent);
    parent.show();
    // Resized after the call, to show that the list follows its parent and is not just placed
    // once.
    parent.resize(300, 150);
    EXPECT_EQ(List->geometry(), QRect(4, 5, 300 - 10, 150 - 12));
    // The parent is a local widget and deletes its children when it goes. The fixture's unique_ptr
    // owns the list, so it has to be detached first or it would be deleted twice.
    List->setParent(nullptr);
}

} // namespace
} // namespace KolvexCxTreeList_test
