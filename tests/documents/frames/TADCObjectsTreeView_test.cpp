#include "documents/frames/TADCObjectsTreeView.h"

#include "documents/TADCDocumentTree.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "tests/support/MessagesFixture.h"
#include "ui/controls/KolvexVisComponents.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TADCObjectsTreeView_test {
namespace {

std::unique_ptr<TADCObject> Document(qint32 Id, const QString& Name, const QString& Type, const QString& File = {})
{
    auto d = std::make_unique<TADCObject>();
    d->ADC_ID = Id;
    d->ADC_NAME = Name;
    d->ADC_TYPE = Type;
    d->ADC_FILE = File;
    return d;
}

// Each node as "caption image entry-id", indented by level.
QStringList Outline(const TKolvexTreeView& View)
{
    QStringList lines;
    for (const TKolvexTreeNode* node : View.AllNodes()) {
        int depth = 0;
        for (const QTreeWidgetItem* parent = node->parent(); parent; parent = parent->parent())
            ++depth;
        const auto* entry = static_cast<const TADCTreeEntry*>(node->Data());
        lines.append(QString(depth * 2, u' ') + node->Text() + u' ' + QString::number(node->ImageIndex()) + u' ' +
                     (entry ? QString::number(entry->EntryID) : u"-"_s));
    }
    return lines;
}

class ADCObjectsTreeViewTest : public MessagesFixture {
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        // The root is named once the message texts are there.
        List.DocumentTree.reset();
        List.CheckTree(false, nullptr);
        // Root "Documents" (1) with A (2, holding the PDF 7 and the entry of a document that is
        // gone) and B (3, holding the linked DOC 8); the URL 9 has no entry yet.
        TADCDocumentTree& tree = *List.DocumentTree;
        TADCTreeEntry* a = tree.AddFolder(tree.GetRootEntry(), u"A"_s);
        TADCTreeEntry* b = tree.AddFolder(tree.GetRootEntry(), u"B"_s);
        List.AddDocumentTreeEntry(a, List.Add(Document(7, u"Report"_s, u"PDF"_s)));
        tree.AddEntry(a, AdcTet_Document, u"99"_s);
        List.AddDocumentTreeEntry(b, List.Add(Document(8, u"Letter"_s, u"DOC"_s, u"X:\\letter.doc"_s)));
        List.Add(Document(9, u"Web"_s, u"URL"_s, u"https://example.org"_s));
        List.CheckTree(false, nullptr);
    }
    TADCObjects List;
    TKolvexTreeView View;
};

TEST_F(ADCObjectsTreeViewTest, GenCheckedTreeKeepsTheFoldersAndShowsEveryDocument)
{
    TKolvexTreeNode* top = View.AddChild(nullptr, u"Project"_s);
    TKolvexTreeNode* root = GenCheckedTree(List, 1, View, top, true, nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Text(), u"Documents"_s);
    EXPECT_EQ(root->Parent(), top);
    EXPECT_EQ(static_cast<TADCTreeEntry*>(root->Data()), List.DocumentTree->GetRootEntry());
    const TADCTreeEntry* web = List.GetTreeEntryByADCID(9);
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(Outline(View), (QStringList{
                                 u"Project -1 -"_s,
                                 u"  Documents 157 1"_s,
                                 u"    A 129 2"_s,
                                 u"      Report 74 4"_s,
                                 u"    B 129 3"_s,
                                 u"      Letter 53 6"_s,
                                 u"    Web 359 %1"_s.arg(web->EntryID),
                             }));
    EXPECT_TRUE(List.DocTreeChange);
    EXPECT_EQ(List.GetTreeEntryByADCID(99), nullptr);

    // A part of the tree at top level; an unknown entry gives none and adds nothing.
    View.clear();
    TKolvexTreeNode* b = FillTreeView(List, 3, View, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(View.topLevelItemCount(), 1);
    EXPECT_EQ(Outline(View), (QStringList{u"B 129 3"_s, u"  Letter 53 6"_s}));
    EXPECT_EQ(FillTreeView(List, 42, View, nullptr), nullptr);
    EXPECT_EQ(View.topLevelItemCount(), 1);
}

TEST_F(ADCObjectsTreeViewTest, DocumentsNotInTheListAndOtherEntries)
{
    // An entry of a document that is not in the list gets no node, nor anything below it.
    TADCDocumentTree& tree = *List.DocumentTree;
    TADCTreeEntry* stray = tree.AddEntry(tree.GetRootEntry(), AdcTet_Document, u"55"_s);
    tree.AddFolder(stray, u"Below stray"_s);
    const TADCTreeEntry* odd = tree.AddEntry(tree.GetByEntryID(2), AdcTet_Unknown, u"odd"_s);
    tree.GetByEntryID(3)->PToADCObject = List.Items(0);
    FillTreeView(List, 1, View, nullptr);
    const QStringList lines = Outline(View);
    EXPECT_FALSE(lines.join(u'\n').contains(u"Below stray"_s));
    EXPECT_TRUE(lines.contains(u"     129 %1"_s.arg(odd->EntryID)))
        << lines.join(u'\n').toStdString();
    EXPECT_EQ(tree.GetByEntryID(3)->PToADCObject, nullptr) << "a folder forgets any document";

    // A damaged tree whose root names a child as parent is shown once, without looping.
    tree.GetRootEntry()->ParentID = 2;
    View.clear();
    ASSERT_NE(FillTreeView(List, 1, View, nullptr), nullptr);
    EXPECT_EQ(View.AllNodes().size(), lines.size());
}

TEST_F(ADCObjectsTreeViewTest, RootImageByLevel)
{
    SetRootImageIndex(List);  // without node nothing happens
    TKolvexTreeNode* node = View.AddChild(nullptr, u"Object"_s);
    List.TreeNode = node;
    List.LinkType = AdcTet_Location;
    SetRootImageIndex(List);
    EXPECT_EQ(node->ImageIndex(), 231);
    TADCObjects empty;
    empty.LinkType = AdcTet_Location;
    empty.TreeNode = node;
    SetRootImageIndex(empty);
    EXPECT_EQ(node->ImageIndex(), 232);
    empty.LinkType = AdcTet_Project;
    SetRootImageIndex(empty);
    EXPECT_EQ(node->ImageIndex(), 99);
}

} // namespace
} // namespace TADCObjectsTreeView_test
