/*
 * Exercises the folder tree that a document list keeps beside its documents: building, sorting,
 * searching, storing and repairing it. A TADCObjects holds the documents and a TADCDocumentTree
 * whose entries refer to them by ADC_ID, so most tests change one side and check that the other
 * still agrees. Stored forms go through TKClass_DocumentStructure or the older stream layer and
 * are compared as text rows. Several tests damage a tree on purpose, with parent cycles or entries
 * of lost documents, and expect the code to end and keep the rest.
 */
#include "documents/TADCDocumentTree.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "documents/TADCAliasNames.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "documents/TKClass_DocumentStructure.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace TADCDocumentTree_test {
namespace {

using namespace Qt::StringLiterals;

// Makes a document that is not yet in a list; List.Add takes it over. Adding it to the list gives
// it no tree entry, which needs AddDocumentTreeEntry or one of the tree checks. A non-empty file
// makes it a linked document.
std::unique_ptr<TADCObject> document(qint32 id, const QString& name, const QString& type = u"PDF"_s,
                                     const QString& file = QString())
{
    auto d = std::make_unique<TADCObject>();
    d->ADC_ID = id;
    d->ADC_NAME = name;
    d->ADC_TYPE = type;
    d->ADC_FILE = file;
    return d;
}

// The message texts (the root's name) and the folder-tree classes.
class DocumentTreeTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        MessagesFixture::RegisterClasses();
        RegisterDocumentStructureClasses();
    }
};

// Root "Documents" (1) with folder A (2, holding document 7) and folder B (3).
struct SmallList {
    // A and B point into this list's tree, so they are of use only while the list lives and its
    // tree is neither cleared nor replaced.
    TADCObjects List;
    TADCTreeEntry* A = nullptr;
    TADCTreeEntry* B = nullptr;
    SmallList()
    {
        TADCDocumentTree& tree = *List.DocumentTree;
        A = tree.AddFolder(tree.GetRootEntry(), u"A"_s);
        // The document must be in the list first, since the tree entry is made from the pointer
        // that Add returns.
        List.AddDocumentTreeEntry(A, List.Add(document(7, u"core B12.JPG"_s, u"JPG"_s)));
        B = tree.AddFolder(tree.GetRootEntry(), u"B"_s);
    }
};

// A tree as (id, parent, sort, type, name) rows in id order.
QStringList rows(const TADCDocumentTree& tree)
{
    QStringList lines;
    for (qsizetype i = 0; i < tree.TreeEntries.Count(); ++i) {
        // A document entry keeps its ADC_ID as its name. The row "3,2,1,2,7" is therefore entry 3
        // below entry 2, first in its folder, of type 2 (document), for document 7; folders have
        // type 1.
        const TADCTreeEntry* e = tree.TreeEntries.Items(i);
        lines.append(u"%1,%2,%3,%4,%5"_s.arg(e->EntryID).arg(e->ParentID).arg(e->SortID).arg(int(e->EntryType)).arg(
            e->EntryName));
    }
    return lines;
}

TEST_F(DocumentTreeTest, TADCDocumentTree_NewListHasGeneratedRootAndIdsFollowTheTree)
{
    TADCObjects list;
    ASSERT_NE(list.DocumentTree, nullptr);
    const TADCTreeEntry* root = list.DocumentTree->GetRootEntry();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->EntryName, u"Documents"_s);
    EXPECT_EQ(root->PToADCObjects, &list);
    EXPECT_TRUE(list.NewDocTree);
    // Sort ids start at 1 below a parent, and the new root has no children yet.
    EXPECT_EQ(list.DocumentTree->GetNextSortID(1), 1u);
    // A tree made without a list starts with no entries, not even a root, so its first id is still
    // free.
    EXPECT_EQ(TADCDocumentTree().TreeEntries.GetNextID(), 1u);
}

TEST_F(DocumentTreeTest, TADCDocumentTree_AddPathLeavesOutAliasFoldersByLevel)
{
    TADCAliasNames aliases;
    TADCAliasName& docs = aliases.Add(u"$DOCS$"_s, u"/data/docs"_s);
    // The lists name path components by position, counted from 0. RemoveFolders applies at the
    // unknown level and RemoveFoldersP at the project level: $DOCS$\Boreholes\B12 loses only
    // $DOCS$ in the first case, but Boreholes as well in the second, which leaves B12.
    docs.RemoveFolders = u"0"_s;
    docs.RemoveFoldersP = u"0, 1"_s;
    TADCAliasName& bad = aliases.Add(u"$BAD$"_s, u"/bad"_s);
    bad.RemoveFolders = u"1,x,0"_s;  // stops at "x": only position 1 is left out

    struct Case {
        QString Path;
        TADC_TreeEntryType Level;
        const TADCAliasNames* Aliases;
        QString LastFolder;  // full folder name, empty for none
    };
    // Without an alias table no component is left out, and the alias becomes a folder named DOCS,
    // its dollar signs dropped. Blank components make no folder, and a path with nothing left
    // gives no entry.
    const Case cases[] = {
        {u"$DOCS$\\Boreholes\\B12\\"_s, AdcTet_Unknown, &aliases, u"\\\\Documents\\Boreholes\\B12\\"_s},
        {u"$DOCS$\\Boreholes\\B12\\"_s, AdcTet_Unknown, nullptr, u"\\\\Documents\\DOCS\\Boreholes\\B12\\"_s},
        {u"$DOCS$\\Boreholes\\B12"_s, AdcTet_Project, &aliases, u"\\\\Documents\\B12\\"_s},
        {u"$BAD$\\one\\two"_s, AdcTet_Unknown, &aliases, u"\\\\Documents\\BAD\\two\\"_s},
        {u"$DOCS$"_s, AdcTet_Unknown, &aliases, QString()},
        {u" \\ \\"_s, AdcTet_Unknown, &aliases, QString()},
    };
    for (const Case& c : cases) {
        TADCObjects list;
        const TADCTreeEntry* last = list.DocumentTree->AddPath(c.Path, c.Level, c.Aliases);
        EXPECT_EQ(list.DocumentTree->GetFullFolderName(last), c.LastFolder) << c.Path.toStdString();
    }

    // An existing folder is found ignoring case and not made twice.
    TADCObjects list;
    TADCTreeEntry* first = list.DocumentTree->AddPath(u"Photos\\2013"_s, AdcTet_Unknown, nullptr);
    EXPECT_EQ(list.DocumentTree->AddPath(u"PHOTOS\\2013"_s, AdcTet_Unknown, nullptr), first);
    // Three entries are the root, Photos and 2013; the second call reused both folders and
    // returned the same last one.
    EXPECT_EQ(list.DocumentTree->TreeEntries.Count(), 3);
    // Without a root there is nothing to hang folders on, so the result is null.
    EXPECT_EQ(TADCDocumentTree().AddPath(u"x"_s, AdcTet_Unknown, nullptr), nullptr);
}

TEST_F(DocumentTreeTest, TADCDocumentTree_DeleteAndSortKeepTheRestOfTheTree)
{
    SmallList small;
    TADCDocumentTree& tree = *small.List.DocumentTree;
    TADCTreeEntry* zeta = tree.AddFolder(small.B, u"Zeta"_s);
    small.List.AddDocumentTreeEntry(small.B, small.List.Add(document(9, u"Alpha"_s)));
    tree.AddFolder(zeta, u"Deep"_s);
    EXPECT_EQ(tree.CountADCObjects(), 2);

    // Sort ids run over the whole tree; a folder comes before a document of the same parent.
    tree.SortTreeEntries();
    // Zeta sorts before Alpha although its name comes later, because the kind of entry is compared
    // before the name.
    EXPECT_LT(zeta->SortID, small.List.GetTreeEntryByADCID(9)->SortID);
    std::vector<quint32> sortIDs;
    for (qsizetype i = 0; i < tree.TreeEntries.Count(); ++i)
        sortIDs.push_back(tree.TreeEntries.Items(i)->SortID);
    std::sort(sortIDs.begin(), sortIDs.end());
    // Seven entries: the root, A, document 7, B, Zeta, document 9 and Deep. Each position from 1
    // to 7 is used once.
    EXPECT_EQ(sortIDs, (std::vector<quint32>{1, 2, 3, 4, 5, 6, 7}));

    // Deleting B removes its subtree (Zeta, Deep, document 9) and nothing else.
    tree.DeleteTreeEntry(small.B);
    // The root, A and the entry of document 7 remain. The pointers small.B and zeta stand for
    // entries that have left the tree and must not be used from here on.
    EXPECT_EQ(rows(tree).size(), 3);
    EXPECT_NE(tree.GetByEntryID(2), nullptr);
    EXPECT_NE(small.List.GetTreeEntryByADCID(7), nullptr);
    EXPECT_EQ(small.List.GetTreeEntryByADCID(9), nullptr);
}

TEST_F(DocumentTreeTest, TADCDocumentTree_StructureRoundTripRenumbersDepthFirst)
{
    SmallList small;
    TKOwned<TKClass_DocumentStructure> structure = TK_Kolvex::CreateRoot<TKClass_DocumentStructure>();
    structure->ConvertFromObject(small.List.DocumentTree.get());
    TADCDocumentTree back;
    structure->ConvertToObject(back);
    // Ids follow a walk through the folders: A is 2, its document 3, and B 4 after A's whole
    // content. Sort ids start again at 1 in each folder, so A and its document both have 1 and B
    // has 2.
    EXPECT_EQ(rows(back), (QStringList{u"1,0,1,1,Documents"_s, u"2,1,1,1,A"_s, u"3,2,1,2,7"_s, u"4,1,2,1,B"_s}));
}

TEST_F(DocumentTreeTest, TADCDocumentTree_StoredStructureReadsBothVersions)
{
    SmallList small;
    small.List.DocumentTree->TreeEntries.Find(2)->EntryName = u"Bohrungen"_s;

    // Version 2.0: the class stream behind the header.
    TKOwned<TKClass_DocumentStructure> structure = TK_Kolvex::CreateRoot<TKClass_DocumentStructure>();
    structure->ConvertFromObject(small.List.DocumentTree.get());
    TKolvexStream current;
    structure->SaveKolvexClassToStream(&current);
    // Saving leaves the stream behind the written data, so it is rewound before the header is
    // checked. The check reads on in turn, which is why the loop below rewinds again.
    current.SetPosition(0);
    EXPECT_EQ(current.CheckStream(STMIdf_DocumentStructure).VHi, 2);

    // Version 1.0: the tree object streamed directly, 8-bit names.
    TKolvexStream older;
    small.List.DocumentTree->StoreOldForm(&older, 1, 0);

    // One load call serves both versions; the caller does not say which it has, and both must end
    // in the same rows.
    for (TKolvexStream* stream : {&current, &older}) {
        stream->SetPosition(0);
        TKOwned<TKClass_DocumentStructure> loaded = TK_Kolvex::CreateRoot<TKClass_DocumentStructure>();
        loaded->LoadKolvexClassFromStream(stream);
        TADCDocumentTree tree;
        loaded->ConvertToObject(tree);
        EXPECT_EQ(rows(tree), (QStringList{u"1,0,1,1,Documents"_s, u"2,1,1,1,Bohrungen"_s, u"3,2,1,2,7"_s,
                                           u"4,1,2,1,B"_s}));
    }

    // Another format is refused.
    TKolvexStream foreign;
    small.List.DocumentTree->StoreOldForm(&foreign, 1, 0);
    QByteArray bytes = foreign.Bytes();
    // One changed byte near the start is enough: the load must throw instead of returning a partly
    // filled structure.
    bytes[5] = 'X';
    TKolvexStream damaged(bytes);
    TKOwned<TKClass_DocumentStructure> loaded = TK_Kolvex::CreateRoot<TKClass_DocumentStructure>();
    EXPECT_ANY_THROW(loaded->LoadKolvexClassFromStream(&damaged));
}

// A damaged stored tree whose root is its own parent converts once, without recursing on.
TEST_F(DocumentTreeTest, AStoredTreeWithAParentCycleConvertsEachEntryOnce)
{
    TADCDocumentTree tree;
    // The tuples give id, parent, type and name. The first entry names itself as parent, so a walk
    // that simply followed children would meet the root again below itself.
    for (const auto& [id, parent, type, name] :
         {std::tuple{1u, 1u, AdcTet_Folder, u"Documents"_s}, std::tuple{2u, 1u, AdcTet_Folder, u"A"_s},
          std::tuple{3u, 2u, AdcTet_Folder, u"B"_s}}) {
        auto entry = std::make_unique<TADCTreeEntry>();
        entry->EntryID = id;
        entry->ParentID = parent;
        entry->SortID = id;
        entry->EntryType = type;
        entry->EntryName = name;
        tree.TreeEntries.Insert(std::move(entry));
    }
    TKOwned<TKClass_DocumentStructure> structure = TK_Kolvex::CreateRoot<TKClass_DocumentStructure>();
    structure->ConvertFromObject(&tree);
    TADCDocumentTree back;
    structure->ConvertToObject(back);
    // The root comes back with parent 0, so the damage is not carried into the new tree. The sort
    // ids 1, 2 and 3 of the input become 1 in each folder, as every entry here is the only child
    // of its parent.
    EXPECT_EQ(rows(back), (QStringList{u"1,0,1,1,Documents"_s, u"2,1,1,1,A"_s, u"3,2,1,1,B"_s}));
}

TEST_F(DocumentTreeTest, OldTreeObjectsAreReadThroughTheStreamRegistry)
{
    RegisterADCStreamClasses();
    RegisterADCStreamClasses();  // once only: a second call raises nothing
    SmallList small;
    const QStringList expected = rows(*small.List.DocumentTree);

    // A tree met inside other old data: the layer reads it by its stream type.
    TKolvexStream older;
    small.List.DocumentTree->StoreOldForm(&older, 1, 3);
    older.SetPosition(0);
    {
        // The text mode holds for this block only; the guard stands before the reader so that it
        // covers all reading.
        const TStreamTextModeGuard mode(0);
        TSReader reader(&older);
        // The owner holds the object that the reader returns, while the pointer from the cast
        // below is borrowed and ends with this block.
        TKOwned<TSObject> object(reader.Get());
        auto* tree = dynamic_cast<TADCStreamDocumentTree*>(object.get());
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(rows(*tree->Tree), expected);
        EXPECT_EQ(tree->VersionHi, 1);
        // The version numbers given to StoreOldForm are read back with the tree and not replaced
        // by the current ones.
        EXPECT_EQ(tree->VersionLo, 3);
    }

    // An entry list and an entry written through the layer come back alike.
    TKolvexStream written;
    {
        const TStreamTextModeGuard mode(0);
        TSWriter writer(&written);
        TKOwned<TADCStreamSortedTreeEntries> list(new TADCStreamSortedTreeEntries());
        for (qsizetype i = 0; i < small.List.DocumentTree->TreeEntries.Count(); ++i)
            list->Entries.Insert(std::make_unique<TADCTreeEntry>(*small.List.DocumentTree->TreeEntries.Items(i)));
        writer.Put(list.get());
        // The writer has to hand all its data to the stream before that is rewound and read.
        writer.Flush();
    }
    written.SetPosition(0);
    {
        const TStreamTextModeGuard mode(0);
        TSReader reader(&written);
        TKOwned<TSObject> object(reader.Get());
        auto* list = dynamic_cast<TADCStreamSortedTreeEntries*>(object.get());
        ASSERT_NE(list, nullptr);
        TADCDocumentTree tree;
        // The entries are moved into a bare tree only so that rows can print them; the list object
        // must not be used for them afterwards.
        tree.TreeEntries = std::move(list->Entries);
        EXPECT_EQ(rows(tree), expected);
    }

    // An entry list whose entry has another stream type is damaged.
    QByteArray bytes = older.Bytes();
    // The sum is 27, the offset of the first entry's stream type in the bytes written above. It
    // depends on that layout and has to change along with it.
    const qsizetype firstEntry = 2 + 2 + 15 + 2 + 2 + 4;
    bytes[firstEntry] = 0x2d;
    TKolvexStream damaged(bytes);
    EXPECT_ANY_THROW({
        const TStreamTextModeGuard mode(0);
        TSReader reader(&damaged);
        TKOwned<TSObject> object(reader.Get());
    });
}

TEST_F(DocumentTreeTest, TADCObjects_CheckTreeBindsDocumentsAndFilesLinkedFiles)
{
    // A stored tree: entries bind to the list, an entry of a missing document goes.
    SmallList small;
    small.List.AddDocumentTreeEntry(small.B, small.List.Add(document(8, u"gone"_s)));
    // Taking the document out of the list leaves its tree entry behind, which is the orphan that
    // CheckTree has to drop.
    small.List.Extract(small.List.FindADCObjectByID(8));
    small.List.CheckTree(true, nullptr);
    EXPECT_EQ(small.List.GetTreeEntryByADCID(8), nullptr);
    // The entry itself is named "7"; the document's name can be given because CheckTree has bound
    // the entry to the document.
    EXPECT_EQ(small.List.GetTreeEntryByADCID(7)->GetDocumentName(), u"core B12.JPG"_s);

    // No tree: linked files are filed by their folders (aliases applied), others at the root.
    TADCAliasNames aliases;
    aliases.Add(u"$DOCS$"_s, u"/data"_s).RemoveFolders = u"0"_s;
    TADCObjects list;
    // Without a tree CheckTree has to build one. The alias leaves out position 0, so
    // $DOCS$\Reports\r.pdf is filed under Reports alone.
    list.DocumentTree.reset();
    list.Add(document(1, u"stored"_s));
    list.Add(document(2, u"linked"_s, u"PDF"_s, u"$DOCS$\\Reports\\r.pdf"_s));
    list.Add(document(3, u"web"_s, u"URL"_s, u"https://example.org"_s));
    list.CheckTree(true, &aliases);
    EXPECT_EQ(list.GetFullDocumentPath(2), u"\\\\Documents\\Reports\\"_s);
    EXPECT_EQ(list.GetFullDocumentPath(1), u"\\\\Documents\\"_s);
    EXPECT_EQ(list.GetFullDocumentPath(3), u"\\\\Documents\\"_s);
    EXPECT_TRUE(list.HasDocumentFullPath(u"\\\\Documents\\Reports\\LINKED"_s));
    // The document's name is looked for only in the folder given, so a document in Reports is not
    // found directly below the root.
    EXPECT_FALSE(list.HasDocumentFullPath(u"\\\\Documents\\linked"_s));
    EXPECT_FALSE(list.HasDocumentFullPath(u"\\\\Documents\\Unknown\\linked"_s));

    // A count that differs rebuilds the tree.
    list.Add(document(4, u"late"_s));
    list.CheckTreeDocumentCount(false, nullptr);
    EXPECT_EQ(list.DocumentTree->CountADCObjects(), 4);
}

// A tree whose document entries differ in number from the documents keeps its folders: the
// entry of a document that is gone goes, a document without entry is filed at the root (or by
// its linked file's folders), and the list is marked changed.
TEST_F(DocumentTreeTest, TADCObjects_CountCheckKeepsTheUsersFolders)
{
    // At the check there are documents 7, 8, 9 and 10, but entries for 7, 8 and the unknown 99.
    // Dropping one entry and adding two gives the four that are counted below.
    SmallList small;
    TADCObjects& list = small.List;
    list.AddDocumentTreeEntry(small.B, list.Add(document(8, u"report"_s)));
    list.Add(document(9, u"new"_s));
    // No alias table is passed to the check, so the drive itself becomes a folder:
    // \\Documents\X:\Plans\.
    list.Add(document(10, u"linked"_s, u"PDF"_s, u"X:\\Plans\\p.pdf"_s));
    TADCTreeEntry* gone = list.DocumentTree->AddEntry(small.A, AdcTet_Document, u"99"_s);
    ASSERT_NE(gone, nullptr);
    // Cleared here so that a set flag afterwards can come only from the check.
    list.DocTreeChange = false;
    list.CheckTreeDocumentCount(true, nullptr);
    EXPECT_TRUE(list.DocTreeChange);
    EXPECT_EQ(list.DocumentTree->CountADCObjects(), 4);
    EXPECT_EQ(list.GetFullDocumentPath(7), u"\\\\Documents\\A\\"_s);
    EXPECT_EQ(list.GetFullDocumentPath(8), u"\\\\Documents\\B\\"_s);
    EXPECT_EQ(list.GetFullDocumentPath(9), u"\\\\Documents\\"_s);
    EXPECT_EQ(list.GetFullDocumentPath(10), u"\\\\Documents\\X:\\Plans\\"_s);
    EXPECT_EQ(list.GetTreeEntryByADCID(99), nullptr);
    // In line again: nothing changes.
    list.DocTreeChange = false;
    const QStringList before = rows(*list.DocumentTree);
    list.CheckTreeDocumentCount(true, nullptr);
    EXPECT_FALSE(list.DocTreeChange);
    EXPECT_EQ(rows(*list.DocumentTree), before);
    // Without a tree the generated one.
    list.DocumentTree.reset();
    // With false as first argument linked files are not filed by their folders, so document 10 now
    // lies at the root instead of in X:\Plans.
    list.CheckTreeDocumentCount(false, nullptr);
    ASSERT_TRUE(list.DocumentTree);
    EXPECT_EQ(list.DocumentTree->CountADCObjects(), 4);
    EXPECT_EQ(list.GetFullDocumentPath(10), u"\\\\Documents\\"_s);
}

TEST_F(DocumentTreeTest, TADCObjects_ParentsOwnerAndRootImages)
{
    SmallList small;
    TADCObjects& list = small.List;
    const TADCTreeEntry* root = list.DocumentTree->GetRootEntry();
    const TADCTreeEntry* photo = list.GetTreeEntryByADCID(7);
    TADCTreeEntry* inner = list.DocumentTree->AddFolder(small.B, u"Inner"_s);
    EXPECT_TRUE(list.IsParentOfChild(root, photo));
    EXPECT_TRUE(list.IsParentOfChild(small.A, photo));
    // An entry counts as its own parent, and ancestors at any distance count as well.
    EXPECT_TRUE(list.IsParentOfChild(small.B, small.B));
    EXPECT_TRUE(list.IsParentOfChild(root, inner));
    EXPECT_FALSE(list.IsParentOfChild(small.B, photo));
    EXPECT_FALSE(list.IsParentOfChild(inner, small.B));
    EXPECT_FALSE(list.IsParentOfChild(nullptr, photo));
    // A damaged tree with a cycle ends.
    small.A->ParentID = small.A->EntryID;
    EXPECT_FALSE(list.IsParentOfChild(root, photo));

    struct Row {
        TADC_TreeEntryType Level;
        bool WithDocuments;
        qint32 Image;
    };
    // The image depends on the list's level and, for some levels, on whether it holds documents: a
    // location gives 231 with documents and 232 without. Levels with no image of their own give 0.
    const Row rows_[] = {
        {AdcTet_Database, false, 25}, {AdcTet_Project, true, 99},   {AdcTet_Location, true, 231},
        {AdcTet_Location, false, 232}, {AdcTet_InvId, true, 244},   {AdcTet_InvId, false, 245},
        {AdcTet_Unknown, true, 0},     {AdcTet_Folder, false, 0},
    };
    for (const Row& r : rows_) {
        TADCObjects owner;
        owner.LinkType = r.Level;
        if (r.WithDocuments)
            owner.Add(document(1, u"x"_s));
        EXPECT_EQ(ADCRootImageIndex(owner), r.Image) << int(r.Level) << r.WithDocuments;
    }

    // Clearing keeps the owner and forgets the node.
    TK_Kolvex* owner = reinterpret_cast<TK_Kolvex*>(&small);
    list.DocOwner = owner;
    list.TreeNode = reinterpret_cast<TKolvexTreeNode*>(&small);
    list.Clear();
    EXPECT_EQ(list.DocOwner, owner);
    EXPECT_EQ(list.TreeNode, nullptr);
    // Clearing leaves a newly generated root and not an empty tree; A, B and the entries fetched
    // above are gone with the old one.
    EXPECT_EQ(rows(*list.DocumentTree), QStringList{u"1,0,1,1,Documents"_s});
}

TEST_F(DocumentTreeTest, SynchronizeFoldersAddsTheSourcesFolders)
{
    SmallList source;
    TADCDocumentTree& from = *source.List.DocumentTree;
    TADCTreeEntry* photos = from.AddFolder(source.B, u"Photos"_s);
    from.AddFolder(photos, u"2013"_s);
    TADCObjects target;
    TADCDocumentTree& to = *target.DocumentTree;
    // The source calls this folder B. The target's folder is used for it and keeps its own
    // spelling, and Photos and 2013 are added inside it.
    TADCTreeEntry* b = to.AddFolder(to.GetRootEntry(), u"b"_s);  // met ignoring case
    to.AddFolder(to.GetRootEntry(), u"Own"_s);
    to.SynchronizeFolders(from);
    TStringList folders;
    to.CreateFolderList(to.GetRootEntry(), folders);
    // Folder A is missing in the target and is appended after Own. The paths in this list begin
    // with one backslash and have none at the end, unlike those of GetFullFolderName.
    EXPECT_EQ(folders.Text().split(u"\r\n"_s, Qt::SkipEmptyParts),
              (QStringList{u"\\Documents"_s, u"\\Documents\\b"_s, u"\\Documents\\b\\Photos"_s,
                           u"\\Documents\\b\\Photos\\2013"_s, u"\\Documents\\Own"_s,
                           u"\\Documents\\A"_s}))
        << folders.Text().toStdString();
    EXPECT_EQ(to.CountADCObjects(), 0) << "documents are not copied";
    EXPECT_NE(b, nullptr);
    // Again: nothing new.
    const qsizetype count = to.TreeEntries.Count();
    to.SynchronizeFolders(from);
    EXPECT_EQ(to.TreeEntries.Count(), count);
}

// Root Documents with Photos (b12.JPG, core_1.jpg, core*.jpg, a?b.png; and Sub holding deep.jpg)
// and Empty.
TEST_F(DocumentTreeTest, SearchPathsFindTheDocumentsOfOneFolder)
{
    TADCObjects list;
    TADCDocumentTree& tree = *list.DocumentTree;
    TADCTreeEntry* photos = tree.AddFolder(tree.GetRootEntry(), u"Photos"_s);
    TADCTreeEntry* sub = tree.AddFolder(photos, u"Sub"_s);
    tree.AddFolder(tree.GetRootEntry(), u"Empty"_s);
    qint32 id = 1;
    // The documents get ids 1 to 4 here and deep.jpg gets 5. Two names contain a wildcard
    // character themselves, which lets the rows tell literal matching from pattern matching.
    for (const QString& name : {u"b12.JPG"_s, u"core_1.jpg"_s, u"core*.jpg"_s, u"a?b.png"_s})
        list.AddDocumentTreeEntry(photos, list.Add(document(id++, name, u"JPG"_s)));
    list.AddDocumentTreeEntry(sub, list.Add(document(id++, u"deep.jpg"_s, u"JPG"_s)));
    list.CheckTree(false, nullptr);

    struct Row {
        const char* Path;
        bool Wildcards;
        bool WithList;
        bool Result;
        QStringList Found;
    };
    // With a list the result says what kind of path was given, not whether something was found. A
    // folder or a pattern gives true even when nothing matches, as for Empty, while a plain name
    // gives false although b12.JPG is returned. Without a list the result is true only if a
    // document matches. Documents in subfolders are left out: Photos does not return deep.jpg.
    const Row rows[] = {
        {"\\\\Documents\\Photos\\", false, true, true, {u"b12.JPG"_s, u"core_1.jpg"_s, u"core*.jpg"_s, u"a?b.png"_s}},
        {"\\\\documents\\PHOTOS\\", false, true, true, {u"b12.JPG"_s, u"core_1.jpg"_s, u"core*.jpg"_s, u"a?b.png"_s}},
        {"\\\\Documents\\Photos\\Sub\\", false, true, true, {u"deep.jpg"_s}},
        {"\\\\Documents\\Empty\\", false, true, true, {}},
        {"\\\\Documents\\Unknown\\", false, true, true, {}},
        {"\\\\Documents\\Photos\\B12.jpg", false, true, false, {u"b12.JPG"_s}},
        {"\\\\Documents\\Photos\\deep.jpg", false, true, false, {}},
        {"\\\\Documents\\Photos\\core*.jpg", true, true, true, {u"core_1.jpg"_s, u"core*.jpg"_s}},
        {"\\\\Documents\\Photos\\core*.jpg", false, true, false, {u"core*.jpg"_s}},  // "*" literal
        {"\\\\Documents\\Photos\\core?1.jpg", false, true, true, {u"core_1.jpg"_s}},  // "?" still a pattern
        {"\\\\Documents\\Photos\\a?b.PNG", false, true, true, {u"a?b.png"_s}},
        {"\\Documents\\Photos\\b12.jpg", false, true, false, {}},  // one leading backslash
        {"\\\\", false, true, false, {}},
        // Without a list: whether a document matches.
        {"\\\\Documents\\Photos\\B12.jpg", false, false, true, {}},
        {"\\\\Documents\\Photos\\deep.jpg", false, false, false, {}},
        {"\\\\Documents\\Unknown\\B12.jpg", false, false, false, {}},
        {"\\\\Documents\\Unknown\\", false, false, false, {}},
        {"\\\\Documents\\Empty\\", false, false, false, {}},
        {"\\\\Documents\\Photos\\", false, false, true, {}},
        {"\\\\Documents\\Photos\\x*.jpg", true, false, false, {}},
        {"\\\\Documents\\Photos\\c*.jpg", true, false, true, {}},
    };
    for (const Row& r : rows) {
        const QString path = QString::fromLatin1(r.Path);
        std::vector<std::unique_ptr<TADCObject>> found;
        EXPECT_EQ(tree.GetSearchPathADCList(path, r.WithList ? &found : nullptr, r.Wildcards), r.Result)
            << r.Path << " " << r.Wildcards << " " << r.WithList;
        QStringList names;
        for (const auto& d : found) {
            names.append(d->ADC_NAME);
            // The vector owns what it receives, so the documents must be copies; the list keeps
            // its own object under the same id.
            EXPECT_NE(list.FindADCObjectByID(d->ADC_ID), d.get()) << "a copy";
        }
        EXPECT_EQ(names, r.Found) << r.Path;
    }
    list.AddDocumentTreeEntry(photos, list.Add(document(id++, u"Ärger.jpg"_s, u"JPG"_s)));
    // Archive paths name the root first, as GetFullDocumentPath gives them and
    // AddFullDocumentPath takes them; the leading backslashes are optional.
    const struct {
        const char* Path;
        bool Found;
    } paths[] = {
        {"\\\\Documents\\Photos\\b12.jpg", true},
        {"Documents\\Photos\\b12.jpg", true},
        {"\\\\Documents\\Photos\\deep.jpg", false},   // a subfolder's document
        {"\\\\Documents\\Photos\\Sub\\DEEP.JPG", true},
        {"\\\\Photos\\b12.jpg", false},                // the root's name missing
        {"\\\\Documents\\Photos\\b?2.jpg", true},       // "?" still makes a pattern
        {"\\\\Documents\\Photos\\*.jpg", false},        // "*" is literal here
        {"\\\\Documents\\Photos\\ÄRGER.JPG", true},        // A-Z folded, Ä kept
        {"\\\\Documents\\Photos\\ärger.jpg", false},
        {"\\\\Documents\\Photos\\?RGER.jpg", true},
        {"", false},
    };
    for (const auto& p : paths)
        EXPECT_EQ(list.HasDocumentFullPath(QString::fromUtf8(p.Path)), p.Found) << p.Path;
    // The same form makes folders: the root's name dropped, the rest made below the root.
    const TADCTreeEntry* made = list.AddFullDocumentPath(list.GetFullDocumentPath(list.Items(0)->ADC_ID) + u"New\\"_s);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(list.DocumentTree->GetFullFolderName(made),
              list.GetFullDocumentPath(list.Items(0)->ADC_ID) + u"New\\"_s);
}

// Folders are ordered before documents whatever their names, in the user's language.
TEST_F(DocumentTreeTest, SortingPutsFoldersFirstUnderEveryLocale)
{
    // Remembers the default locale, which is shared by the whole test program.
    const QLocale previous;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        TADCObjects list;
        TADCDocumentTree& tree = *list.DocumentTree;
        list.AddDocumentTreeEntry(tree.GetRootEntry(), list.Add(document(1, u"Alpha"_s)));
        TADCTreeEntry* zeta = tree.AddFolder(tree.GetRootEntry(), u"Zeta"_s);
        list.AddDocumentTreeEntry(zeta, list.Add(document(2, u"\u00c4rger"_s)));
        list.AddDocumentTreeEntry(tree.GetRootEntry(), list.Add(document(3, u"beta"_s)));
        tree.AddFolder(tree.GetRootEntry(), u"\u00d6l"_s);
        list.CheckTree(false, nullptr);
        tree.SortTreeEntries();
        QList<quint32> sorts;
        for (qsizetype i = 0; i < tree.TreeEntries.Count(); ++i)
            sorts.append(tree.TreeEntries.Items(i)->SortID);
        QList<quint32> sorted = sorts;
        std::sort(sorted.begin(), sorted.end());
        QList<quint32> positions;
        for (quint32 i = 1; i <= quint32(sorts.size()); ++i)
            positions.append(i);
        EXPECT_EQ(sorted, positions) << "1..n over the whole tree";
        // Looks an entry up by the name a user sees: folders carry it themselves, documents have
        // theirs behind the bound object. An unknown name gives 0, a position that no sorted entry
        // has.
        const auto sortOf = [&](const QString& name) {
            for (qsizetype i = 0; i < tree.TreeEntries.Count(); ++i) {
                TADCTreeEntry* e = tree.TreeEntries.Items(i);
                if ((e->IsFolder() ? e->EntryName : e->GetDocumentName()) == name)
                    return e->SortID;
            }
            return 0u;
        };
        SCOPED_TRACE(locale.name().toStdString());
        EXPECT_LT(sortOf(u"Zeta"_s), sortOf(u"Alpha"_s));
        EXPECT_LT(sortOf(u"\u00d6l"_s), sortOf(u"Zeta"_s)) << "\u00d6l sorts with O";
        // Ärger lies inside Zeta, while Alpha and beta lie at the root. The order thus goes by
        // name across all folders and is not a walk from folder to folder.
        EXPECT_LT(sortOf(u"Alpha"_s), sortOf(u"\u00c4rger"_s));
        EXPECT_LT(sortOf(u"\u00c4rger"_s), sortOf(u"beta"_s)) << "case and umlaut by the locale";
    }
    // The checks above do not leave the function when they fail, so the old locale is restored
    // then too.
    QLocale::setDefault(previous);
}

TEST_F(DocumentTreeTest, TADCObjects_DefaultTreeDefinitions)
{
    struct Case {
        QStringList Lines;
        QStringList Rows;
    };
    const QStringList generated = {u"1,0,1,1,Documents"_s};
    // A line reads NODE, its number, the parent's number and the name: NODE4=3=Lab is entry 4
    // below entry 3. The definition is taken as a whole or not at all; a single bad line leaves
    // the generated root, without the good lines before it.
    const Case cases[] = {
        {{u"NODE1=0=Root"_s, u"NODE2=1=Photos"_s, u"NODE3=1=Reports"_s, u"NODE4=3=Lab"_s},
         {u"1,0,1,1,Root"_s, u"2,1,1,1,Photos"_s, u"3,1,2,1,Reports"_s, u"4,3,1,1,Lab"_s}},
        {{u"NODE1=0=Root"_s, u"NODE3=1=Photos"_s}, generated},  // numbering gap
        {{u"NODE1=1=Root"_s}, generated},                        // root with a parent
        {{u"NODE1=0=Root"_s, u"NODE2=0=Second root"_s}, generated},
        {{u"NODE1=0=Root"_s, u"NODE2=5=Far"_s}, generated},      // parent beyond the lines
        {{u"NODE1=0="_s}, generated},                            // empty name
    };
    for (const Case& c : cases) {
        TADCObjects list;
        TStringList lines;
        lines.AddStrings(c.Lines);
        list.PrepareDefTree(&lines);
        EXPECT_EQ(rows(*list.DocumentTree), c.Rows) << c.Lines.join(u' ').toStdString();
    }
    // A tree with more than the root is kept.
    SmallList small;
    TStringList lines;
    lines.Add(u"NODE1=0=Other"_s);
    small.List.PrepareDefTree(&lines);
    EXPECT_EQ(small.List.DocumentTree->GetRootEntry()->EntryName, u"Documents"_s);
}

TEST_F(DocumentTreeTest, TADCObjects_LinkKeysAndLookUps)
{
    struct Case {
        QString Key;
        qint32 LocID;
        QString Expected;
    };
    // The key begins with a six-character project id, followed by four digits for the location.
    // Location 12 is written as 0012, while -1 keeps the old 0007 and changes the project alone.
    // The keys PROJECT and DATABASE hold neither part and stay as they are.
    const Case cases[] = {
        {u"OLDPRJ0007BH1003"_s, 12, u"ABCDEF0012BH1003"_s},
        {u"OLDPRJ0007BH1003"_s, -1, u"ABCDEF0007BH1003"_s},
        {u"PROJECT"_s, 12, u"PROJECT"_s},
        {u"DATABASE"_s, -1, u"DATABASE"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ADC_ChangeLinkKey(c.Key, u"ABCDEF"_s, c.LocID), c.Expected) << c.Key.toStdString();

    TADCObjectsCache cache;
    TADCObjects* source = cache.AddDistinctADCObjects(u"OLDPRJ"_s, u"OLDPRJ0007BH1003"_s);
    ASSERT_NE(source, nullptr);
    // A pair that is already in the cache gives null, not the existing list, so a caller can tell
    // a new entry from a known one.
    EXPECT_EQ(cache.AddDistinctADCObjects(u"OLDPRJ"_s, u"OLDPRJ0007BH1003"_s), nullptr);
    EXPECT_EQ(source->GetLOCID(), 7);
    TADCObjects* destination = cache.AddDistinctADCObjects(u"ABCDEF"_s, u"ABCDEF0012BH1003"_s);
    // The source key is first changed to ABCDEF0012BH1003, the key under which the destination was
    // added. The look-up below shows that the project id has to match in case.
    EXPECT_EQ(cache.FindDestinationADCObjects(u"OLDPRJ"_s, u"OLDPRJ0007BH1003"_s, u"ABCDEF"_s, 12), destination);
    EXPECT_EQ(cache.FindADCObjects(u"oldprj"_s, u"OLDPRJ0007BH1003"_s), nullptr);

    TADCObjects list;
    list.PRJID = u"DBDEF"_s;
    list.INVID = u"DATABASE"_s;
    // The key DATABASE names no location, which is reported as -1.
    EXPECT_EQ(list.GetLOCID(), -1);
    TADCObject* pdf = list.Add(document(3, u"Plan"_s));
    // Text after the bar, here a page, is not part of the name. A name that contains a bar itself,
    // such as Note|x, is still found as a whole.
    EXPECT_EQ(list.FindFirstDokumentByName(u"PLAN | page=4"_s), pdf);
    list.Add(document(4, u"Note|x"_s, u"TXT"_s));
    EXPECT_EQ(list.FindFirstDokumentByName(u"note|X"_s)->ADC_ID, 4);
    // Names fold the letters A-Z only.
    list.Add(document(5, u"Bodenprobe Äcker"_s, u"TXT"_s));
    EXPECT_EQ(list.FindFirstDokumentByName(u"BODENPROBE Äcker"_s)->ADC_ID, 5);
    EXPECT_EQ(list.FindFirstDokumentByName(u"Bodenprobe äcker"_s), nullptr);

    // Renamed ids reach the tree entries.
    list.AddDocumentTreeEntry(list.DocumentTree->GetRootEntry(), pdf);
    TStringList renamed;
    // Each line gives the old id and the new one.
    renamed.Add(u"3=30"_s);
    list.ChangeADCIDs(renamed);
    EXPECT_NE(list.GetTreeEntryByADCID(30), nullptr);
}

TEST_F(DocumentTreeTest, TADCObjects_GetADCIdsWalkTheFoldersInSortOrder)
{
    // Root: folder A (a section and a PDF), folder B (a layout, then a section in its folder C),
    // a section at the root. B is sorted before A, so the tree order differs from the ids'.
    SmallList small;
    TADCObjects& list = small.List;
    TADCDocumentTree& tree = *list.DocumentTree;
    list.AddDocumentTreeEntry(small.A, list.Add(document(11, u"Section A"_s, u"KGF"_s)));
    list.AddDocumentTreeEntry(small.B, list.Add(document(12, u"Layout B"_s, u"KLO"_s)));
    TADCTreeEntry* c = tree.AddFolder(small.B, u"C"_s);
    list.AddDocumentTreeEntry(c, list.Add(document(13, u"Section C"_s, u"kgf"_s)));
    list.AddDocumentTreeEntry(tree.GetRootEntry(), list.Add(document(14, u"Section root"_s, u"KGF"_s)));
    // Moves B before A without sorting the whole tree, so the walk must go by sort id and not by
    // entry id.
    small.B->SortID = 0;
    const quint32 sectionA = list.GetTreeEntryByADCID(11)->EntryID;

    // From the root the walk takes B with 12 and its folder C with 13, then A with 7 and 11, and
    // last 14 at the root. KGFOnly keeps the documents of type KGF in any letter case, so the
    // "kgf" of 13 counts.
    const struct {
        quint32 Entry;
        bool KGFOnly;
        bool Found;
        QStringList Ids;
    } cases[] = {
        {1, false, true, {u"12"_s, u"13"_s, u"7"_s, u"11"_s, u"14"_s}},
        {1, true, true, {u"13"_s, u"11"_s, u"14"_s}},
        {small.A->EntryID, false, true, {u"7"_s, u"11"_s}},
        {small.B->EntryID, true, true, {u"13"_s}},
        {c->EntryID, false, true, {u"13"_s}},
        {sectionA, true, true, {u"11"_s}},          // a document entry names itself
        {list.GetTreeEntryByADCID(7)->EntryID, true, false, {}},
        {999, false, false, {}},                    // no such entry
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.Entry << (k.KGFOnly ? " KGF" : ""));
        TStringList ids;
        EXPECT_EQ(list.GetADCIds(k.Entry, &ids, k.KGFOnly), k.Found);
        QStringList got;
        for (qsizetype i = 0; i < ids.Count(); ++i)
            got.append(ids.Strings(i));
        EXPECT_EQ(got, k.Ids);
        // Without a list the call only answers whether there is a match, and the answer must be
        // the same.
        EXPECT_EQ(list.GetADCIds(k.Entry, nullptr, k.KGFOnly), k.Found);
    }
    // A damaged tree whose root names one of its folders as parent is walked once.
    tree.GetRootEntry()->ParentID = small.B->EntryID;
    TStringList all;
    EXPECT_TRUE(list.GetADCIds(1, &all, false));
    EXPECT_EQ(all.Count(), 5);
    EXPECT_EQ(tree.CountADCObjects(), 5);
    // The cycle is undone so that the checks below test the lost pointer alone.
    tree.GetRootEntry()->ParentID = 0;
    // Entries that lost their document pointer are looked up by name.
    list.GetTreeEntryByADCID(13)->PToADCObject = nullptr;
    TStringList ids;
    EXPECT_TRUE(list.GetADCIds(c->EntryID, &ids, true));
    EXPECT_EQ(ids.Count(), 1);
    // Without tree nothing is found.
    list.DocumentTree.reset();
    EXPECT_FALSE(list.GetADCIds(1, nullptr, false));
}

TEST_F(DocumentTreeTest, TADCObject_PackedDataRoundTrip)
{
    TADCObject d;
    d.ADC_TYPE = u"TXT"_s;
    // Equal bytes pack well, so the packed size is sure to be below 5000.
    const QByteArray text(5000, 'a');
    d.ADC_DATA = std::make_unique<TKolvexStream>(text);
    EXPECT_EQ(d.GetZipName(), u"DATA.TXT"_s);
    // ZipData returns the size before packing, whereas ADC_SIZE then holds the packed size until
    // UnZip sets it back.
    EXPECT_EQ(d.ZipData(), 5000);
    EXPECT_TRUE(d.DataZipped());
    EXPECT_LT(d.ADC_SIZE, 5000);
    d.UnZip(true);
    EXPECT_FALSE(d.DataZipped());
    EXPECT_EQ(d.ADC_DATA->Bytes(), text);
    EXPECT_EQ(d.ADC_SIZE, 5000);
    // Data that are no archive are refused and kept.
    EXPECT_ANY_THROW(d.UnZip(true));
    EXPECT_EQ(d.ADC_DATA->Bytes(), text);
}

} // namespace
} // namespace TADCDocumentTree_test
