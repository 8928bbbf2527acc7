// The program's tree and list views as the model's views: generic trees copied in, collections
// listed, moved, dragged and deleted through the ListViewUI_ operations.
#include "ui/controls/KolvexVisComponents.h"

#include "core/model/TK_KolvexTree.h"
#include "tests/support/KolvexUiFixture.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace KolvexVisComponents_views_test {
namespace {

class TKClass_ViewItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ViewItem, TK_Kolvex)
public:
    QString UserClassName() const override { return Name; }
    qint32 ClassImageIndex() const override { return 2; }
    bool BeforeUserDeleteCollectionItem(TK_Kolvex* item) override
    {
        return !item || item->UserClassName() != QStringLiteral("Keep");
    }

    QString Name;

protected:
    TKClass_ViewItem() = default;
    void AssignRuntime(const TK_Kolvex* source) override
    {
        TK_Kolvex::AssignRuntime(source);
        if (const auto* item = dynamic_cast<const TKClass_ViewItem*>(source))
            Name = item->Name;
    }
};

class ModelViewsTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        List = std::make_unique<TKolvexListView>();
        List->SetMultiSelect(true);
        List->SetImages(GlobalImageList(kil_PropertyImages));
        List->resize(200, 120);
        Collection = TK_Kolvex::CreateRoot<TKClass_ViewItem>();
        for (const char* name : {"A", "B", "Keep", "D", "E", "F", "G", "H", "I", "J", "K", "L"})
            static_cast<TKClass_ViewItem*>(Collection->AddClassToCollection(ClassOf<TKClass_ViewItem>()))->Name =
                QString::fromLatin1(name);
        Collection->ListViewUI_Build(List.get());
        List->show();
    }
    void TearDown() override
    {
        List.reset();
        Collection.reset();
        TKolvexUiTest::TearDown();
    }
    QStringList Captions() const
    {
        QStringList captions;
        for (int i = 0; i < List->Count(); ++i)
            captions.append(List->Item(i)->Caption());
        return captions;
    }
    QStringList Names() const
    {
        QStringList names;
        for (qsizetype i = 0; i < Collection->Count(); ++i)
            names.append(QStringLiteral("%1:%2").arg(Collection->CollectionItemClass(i)->UserClassName())
                             .arg(Collection->CollectionItemClass(i)->SortID));
        return names;
    }
    void Select(const QList<int>& rows)
    {
        List->clearSelection();
        for (int row : rows)
            List->Item(row)->setSelected(true);
    }

    std::unique_ptr<TKolvexListView> List;
    TKOwned<TKClass_ViewItem> Collection;
};

TEST_F(ModelViewsTest, BuildFillsTheWidget)
{
    ASSERT_EQ(List->Count(), 12);
    EXPECT_EQ(List->Item(0)->Caption(), QStringLiteral("A"));
    EXPECT_EQ(List->Item(1)->Object(), Collection->CollectionItemClass(1));
    EXPECT_EQ(List->Item(1)->ImageIndex(), 2);
    EXPECT_EQ(Collection->CollectionItemClass(1)->ListItem, List->Item(1)->Handle());
    EXPECT_TRUE(List->updatesEnabled());
}

TEST_F(ModelViewsTest, AddItemInsertsAndSelectsAlone)
{
    Select({3, 4});
    auto* item = Collection->ListViewUI_AddItem(List.get(), ClassOf<TKClass_ViewItem>(), 1, nullptr);
    static_cast<TKClass_ViewItem*>(item)->Name = QStringLiteral("N");
    EXPECT_EQ(List->Item(1)->Object(), item);
    EXPECT_EQ(List->selectedItems(), QList<QTreeWidgetItem*>({List->Item(1)}));
    EXPECT_EQ(Names().mid(0, 3), QStringList({"A:1", "N:2", "B:3"}));
}

TEST_F(ModelViewsTest, DragOntoARowMovesTheSelection)
{
    Select({0, 1});
    const QRect target = List->visualItemRect(List->Item(4));
    EXPECT_TRUE(Collection->ListViewUI_DragItems(List.get(), target.center().x(), target.center().y()));
    EXPECT_EQ(Captions().mid(0, 6), QStringList({"Keep", "D", "A", "B", "E", "F"}));
    EXPECT_EQ(Names().mid(0, 4), QStringList({"Keep:1", "D:2", "A:3", "B:4"}));
    EXPECT_TRUE(List->Item(2)->isSelected());
    EXPECT_TRUE(List->Item(3)->isSelected());
    EXPECT_FALSE(List->Item(0)->isSelected());
    // Below the last row nothing is hit.
    EXPECT_FALSE(Collection->ListViewUI_DragItems(List.get(), 5, 5000));
}

TEST_F(ModelViewsTest, DownToTheEndScrollsTheMovedItemsToTheTop)
{
    Select({1});
    while (Collection->ListViewUI_DownItems(List.get())) {
    }
    EXPECT_EQ(Captions().last(), QStringLiteral("B"));
    EXPECT_TRUE(List->Item(11)->isSelected());
    EXPECT_GT(List->verticalScrollBar()->value(), 0);
    EXPECT_EQ(List->itemAt(QPoint(5, 1)), List->Item(List->verticalScrollBar()->value()));
    while (Collection->ListViewUI_UpItems(List.get())) {
    }
    EXPECT_EQ(Captions().first(), QStringLiteral("B"));
    EXPECT_EQ(List->itemAt(QPoint(5, 1)), List->Item(0));
}

TEST_F(ModelViewsTest, DeleteRemovesAllowedRowsAndObjects)
{
    Select({1, 2, 3});
    EXPECT_TRUE(Collection->ListViewUI_DeleteItems(List.get()));
    EXPECT_EQ(Captions().mid(0, 3), QStringList({"A", "Keep", "E"}));
    EXPECT_EQ(Names().mid(0, 3), QStringList({"A:1", "Keep:2", "E:3"}));
    EXPECT_EQ(List->Count(), Collection->Count());
}

TEST_F(ModelViewsTest, TabListIntoTheWidget)
{
    List->clear();
    // The base adds no entries: only the entry of the absent data source is listed.
    EXPECT_EQ(Collection->TabList_BuildListView(Collection.get(), 1, 4, {}, List.get(), QStringLiteral("Q")), 0);
    ASSERT_EQ(List->Count(), 1);
    EXPECT_EQ(List->Item(0)->Caption(), QStringLiteral("[Q]"));
    EXPECT_EQ(List->Item(0)->ImageIndex(), 4);
}

TEST_F(ModelViewsTest, ItemsToTreeViewCopiesTheGenericTree)
{
    TKolvexTreeView tree;
    tree.SetImages(GlobalImageList(kil_PropertyImages));
    tree.AddChild(nullptr, QStringLiteral("old"));
    TKOwned<TKClass_KolvexTree> generic = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    int data = 0;
    TKClass_KolvexTreeNode* root = generic->AddNameNode(nullptr, QStringLiteral("Root"), 3, &data);
    TKClass_KolvexTreeNode* child = generic->AddNameDescriptorNode(root, QStringLiteral("Sand"), QStringLiteral("S"), 4,
                                                                   nullptr);
    child->StateIndex = kns_Checked;
    generic->AddNameNode(nullptr, QStringLiteral("Second"), 5, nullptr);

    generic->ItemsToTreeView(&tree, false);
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    TKolvexTreeNode* top = tree.TopNode(0);
    EXPECT_EQ(top->Text(), QStringLiteral("Root"));
    EXPECT_EQ(top->Data(), &data);
    EXPECT_EQ(top->Object(), nullptr);
    EXPECT_EQ(top->ImageIndex(), 3);
    EXPECT_EQ(top->Item(0)->Text(), QStringLiteral("Sand   [S]"));
    EXPECT_EQ(top->Item(0)->StateIndex(), kns_Checked);
    EXPECT_EQ(tree.TopNode(1)->Text(), QStringLiteral("Second"));
    EXPECT_TRUE(tree.updatesEnabled());

    generic->ItemsToTreeView(&tree, true);
    EXPECT_EQ(tree.TopNode(0)->Object(), root);
    EXPECT_EQ(tree.SelectedObjectClass(ClassOf<TKClass_KolvexTreeNode>()), nullptr);
    tree.SetSelected(tree.TopNode(0)->Item(0));
    EXPECT_EQ(tree.SelectedObjectClass(ClassOf<TKClass_KolvexTreeNode>()), child);
}

} // namespace
} // namespace KolvexVisComponents_views_test
