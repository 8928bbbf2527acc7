// The documents branch: the element nodes built from a folder tree, finding documents and
// entries, the ids handed to graphic commands, the viewer commands of each document kind and
// the documents node made for an owner from the database.

#include "config/KolvexConfigServices.h"
#include "config/TK_KolvexUsers.h"
#include "config/TK_KolvexConfig.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "db/project/KOMNodeQueries.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCDocumentTree.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjectTypeDefs.h"
#include "documents/TADCObjects.h"
#include "documents/TKClass_DocumentStructure.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Documents.h"
#include "tests/manager/nodes/KOMNodes_fixture.h"
#include "ui/forms/KolvexMethods.h"

#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

namespace TKOMDB_Documents_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// An owner of documents: an object of the project with its link information.
class TKOMTestDocOwner : public TKOMTestNode {
    TK_DECLARE_CLASS(TKOMTestDocOwner, TKOMTestNode)
public:
    bool HasLink = true;
    bool OnlyWithDocuments = true;
    QString LinkKey = QStringLiteral("P000010012");

    bool GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY, TPJO_Database*& Database,
                        TADC_TreeEntryType& LinkObjType) override
    {
        PRJID = QStringLiteral("P00001");
        INVID = LinkKey;
        READONLY = false;
        Database = GetDatabase();
        LinkObjType = AdcTet_Location;
        return HasLink;
    }
    bool ShowDocumentsNodeOnlyIfDocsExists() override
    {
        if (FailOnAsking)
            throw EKolvexError::CreateRes(2857);
        return OnlyWithDocuments;
    }
    TADCObjectNode GetADCLinkObjType() override { return adcn_Measurementpoint; }
    // Recorded; with Rebuild also done as the base does it.
    void RefreshDocuments() override
    {
        Calls.append(QStringLiteral("refresh"));
        if (Rebuild)
            TKOM_Elementar::RefreshDocuments();
    }
    bool Rebuild = false;
    bool FailOnAsking = false;

protected:
    TKOMTestDocOwner() = default;
};

std::unique_ptr<TADCObject> document(qint32 ID, const char* Type, const char* Name, bool ReadOnly = false)
{
    auto result = std::make_unique<TADCObject>();
    result->ADC_ID = ID;
    result->ADC_TYPE = Q(Type);
    result->ADC_NAME = Q(Name);
    result->SetReadOnlyFlag(ReadOnly);
    return result;
}

class DocumentNodesTest : public KOMNodeTest {
protected:
    void SetUp() override
    {
        KOMNodeTest::SetUp();
        InstallKOMDBDocumentNodes();
        Database = OpenDatabase(Q("NodeDB"));
        ASSERT_NE(Database, nullptr);
        DatabaseNode = TKOMTestNode::Add(Tree.Root(), komnk_Database, Q("NodeDB"));
        DatabaseNode->Database = Database;
    }
    void TearDown() override
    {
        RemoveKOMDBDocumentNodes();
        KOMNodeTest::TearDown();
    }

    // A documents node below the database node over a list in memory: at the root a read-only
    // PDF, an empty entry and a link; folder "Layouts" with a layout, folder "Sections" with a
    // cross section below "Plans".
    // With DamagedRoot the stored root names the folder "Sections" as its parent.
    TKOMDB_Documents* AddMemoryBranch(bool DamagedRoot = false)
    {
        TKOwned<TKOMDB_Documents> node = TK_Kolvex::CreateChild<TKOMDB_Documents>(DatabaseNode);
        TADCObjects& list = *node->ADCObjects;
        list.DocumentTree.reset();
        list.CheckTree(false, nullptr);  // the generated root folder
        TADCObject* report = list.Add(document(1, "PDF", "Report", true));
        TADCObject* layout = list.Add(document(2, "KLO", "Layout"));
        TADCObject* section = list.Add(document(3, "KGF", "Section"));
        TADCObject* empty = list.Add(document(4, "NULL", "Placeholder"));
        TADCObject* link = list.Add(document(5, "ADCL", "Link"));
        TADCDocumentTree& tree = *list.DocumentTree;
        const TADCTreeEntry* root = tree.GetRootEntry();
        const TADCTreeEntry* layouts = tree.AddFolder(root, Q("Layouts"));
        const TADCTreeEntry* plans = tree.AddFolder(root, Q("Plans"));
        const TADCTreeEntry* sections = tree.AddFolder(plans, Q("Sections"));
        list.AddDocumentTreeEntry(layouts, layout);
        list.AddDocumentTreeEntry(sections, section);
        list.AddDocumentTreeEntry(root, report);
        list.AddDocumentTreeEntry(root, empty);
        list.AddDocumentTreeEntry(root, link);
        SectionsEntry = sections->EntryID;
        if (DamagedRoot)
            tree.GetRootEntry()->ParentID = sections->EntryID;
        auto* documents = static_cast<TKOMDB_Documents*>(DatabaseNode->InsertChildNode(
            TKOwned<TKOM_Elementar>(node.release())));
        documents->BuildElements();
        return documents;
    }

    static QStringList Outline(const TK_Kolvex& Node, const QString& Indent = QString())
    {
        QStringList lines;
        for (qsizetype i = 0; i < Node.Count(); ++i) {
            const auto* child = ObjectAs<TKOM_Elementar>(Node.CollectionItemClass(i));
            lines.append(Indent + child->UserClassName() + u' ' + QString::number(child->ClassImageIndex()));
            lines.append(Outline(*child, Indent + u' '));
        }
        return lines;
    }

    QList<int> Offered(TKOM_Elementar& Node)
    {
        Methods().MethodList.Clear();
        Node.GetMethodList();
        QList<int> ids;
        for (qsizetype i = 0; i < Methods().MethodList.Count(); ++i)
            ids.append(int(Methods().MethodList.Item(i)->MethodIdent));
        return ids;
    }

    TKOMTestDocOwner* AddOwner()
    {
        TKOwned<TKOMTestDocOwner> node = TK_Kolvex::CreateChild<TKOMTestDocOwner>(DatabaseNode);
        return static_cast<TKOMTestDocOwner*>(DatabaseNode->InsertChildNode(TKOwned<TKOM_Elementar>(node.release())));
    }

    void StoreDocument(const char* Name, const char* LinkKey)
    {
        TADCObject stored;
        stored.ADC_TYPE = Q("URL");
        stored.ADC_NAME = Q(Name);
        stored.ADC_FILE = Q("https://example.org/") + Q(Name);
        stored.ADC_PRJID = Q("P00001");
        stored.ADC_INVID = Q(LinkKey);
        stored.ADC_DB = Database;
        Database->DOCUMENTS_AddDocument(stored, false);
    }

    TKOMTestTree Tree;
    TPJO_Database* Database = nullptr;
    TKOMTestNode* DatabaseNode = nullptr;
    quint32 SectionsEntry = 0;
};

TEST_F(DocumentNodesTest, TheBranchMirrorsTheFolderTreeAndFindsDocumentsAndEntries)
{
    TKOMDB_Documents* documents = AddMemoryBranch();
    EXPECT_EQ(documents->UserClassName(), MessageText(2857));
    EXPECT_EQ(documents->ClassImageIndex(), 157);
    const TADCObject& report = *documents->ADCObjects->FindADCObjectByID(1);
    EXPECT_EQ(Outline(*documents),
              (QStringList{Q("Layouts 129"), Q(" Layout %1").arg(documents->ADCObjects->Items(1)->GetTreeViewImageIndex()),
                           Q("Plans 129"), Q(" Sections 129"),
                           Q("  Section %1").arg(documents->ADCObjects->Items(2)->GetTreeViewImageIndex()),
                           Q("Report %1").arg(report.GetTreeViewImageIndex()),
                           Q("Placeholder %1").arg(documents->ADCObjects->Items(3)->GetTreeViewImageIndex()),
                           Q("Link %1").arg(documents->ADCObjects->Items(4)->GetTreeViewImageIndex())}));

    // Documents by id, anywhere below.
    TKOMDB_DocumentElement* section = KOMFindDocument(*DatabaseNode, 3);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->UserClassName(), Q("Section"));
    EXPECT_TRUE(section->IsDocument());
    EXPECT_FALSE(section->IsDocumentFolder());
    EXPECT_EQ(KOMFindDocument(*DatabaseNode, 99), nullptr);
    EXPECT_EQ(KOMGetDocumentsOwnerNode(*section), DatabaseNode);
    TKOMDB_DocumentElement* folder = section->GetDocumentFolder();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->UserClassName(), Q("Sections"));
    EXPECT_EQ(folder->GetDocumentFolder(), folder);
    EXPECT_EQ(KOMFindDocument(*DatabaseNode, 1)->GetDocumentFolder(), nullptr);
    EXPECT_TRUE(KOMFindDocument(*DatabaseNode, 1)->IsReadOnly());
    EXPECT_FALSE(section->IsReadOnly());
    // The same through the handlers the map document uses.
    EXPECT_EQ(KOMDocumentEntry(DatabaseNode, 3), section);
    EXPECT_EQ(KOMDocumentEntry(DatabaseNode, 99), nullptr);
    EXPECT_EQ(KOMDocumentFolder(section), folder);
    EXPECT_EQ(KOMDocumentObjects(section), documents->ADCObjects.get());

    // Entries by id, from the owner or the documents node; an unknown one selects nothing.
    EXPECT_EQ(KOMFindDocEntry(*DatabaseNode, SectionsEntry), folder);
    EXPECT_EQ(KOMFindDocEntry(*documents, SectionsEntry), folder);
    EXPECT_EQ(KOMFindDocEntry(*DatabaseNode, 999), nullptr);
    EXPECT_EQ(KOMFindDocEntry(Tree.Root(), SectionsEntry), nullptr);  // no documents child
    DatabaseNode->TreeViewUI_SelectNode();
    KOMDBChildKinds().TrySelectDocEntry(*DatabaseNode, reinterpret_cast<TK_Kolvex*>(quintptr(999)));
    EXPECT_TRUE(DatabaseNode->TreeViewUI_NodeIsSelected());
    KOMDBChildKinds().TrySelectDocEntry(*DatabaseNode, reinterpret_cast<TK_Kolvex*>(quintptr(SectionsEntry)));
    EXPECT_TRUE(folder->TreeViewUI_NodeIsSelected());
}

TEST_F(DocumentNodesTest, ARootNamingOneOfItsFoldersAsParentIsShownOnce)
{
    const QStringList expected = Outline(*AddMemoryBranch());
    ASSERT_EQ(expected.size(), 8);
    TKOMDB_Documents* damaged = AddMemoryBranch(true);
    EXPECT_EQ(Outline(*damaged), expected);
    TStringList ids;
    EXPECT_TRUE(damaged->GetADCIds(ids, false));
    EXPECT_EQ(ids.Count(), 5);
}

TEST_F(DocumentNodesTest, GraphicIdsAreTheCrossSectionsOfFoldersAndAnyGraphicOfADocument)
{
    TKOMDB_Documents* documents = AddMemoryBranch();
    TKOMDB_DocumentElement* layouts = KOMFindDocument(*DatabaseNode, 2)->GetDocumentFolder();
    ASSERT_NE(layouts, nullptr);
    const struct {
        TKOM_Elementar* Node;
        bool KGFOnly;
        bool Found;
        QStringList Ids;
    } cases[] = {
        {documents, false, true, {Q("2"), Q("3"), Q("1"), Q("4"), Q("5")}},
        {documents, true, true, {Q("3")}},
        {layouts, false, true, {Q("2")}},
        {layouts, true, false, {}},
        {KOMFindDocument(*DatabaseNode, 2), true, true, {Q("2")}},   // a layout counts itself
        {KOMFindDocument(*DatabaseNode, 3), true, true, {Q("3")}},
        {KOMFindDocument(*DatabaseNode, 1), true, false, {}},
        {KOMFindDocument(*DatabaseNode, 1), false, true, {Q("1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Node->UserClassName().toStdString() + (c.KGFOnly ? " KGF" : ""));
        TStringList ids;
        EXPECT_EQ(c.Node->GetADCIds(ids, c.KGFOnly), c.Found);
        QStringList got;
        for (qsizetype i = 0; i < ids.Count(); ++i)
            got.append(ids.Strings(i));
        EXPECT_EQ(got, c.Ids);
    }
}

TEST_F(DocumentNodesTest, EachDocumentKindOffersItsViewersAndDefaultMethod)
{
    TKOMDB_Documents* documents = AddMemoryBranch();
    RegisterMethod(CWT_ADCPreview, -1);
    RegisterMethod(CWT_StartADCManager, -1);
    // Without a registered start command a link keeps document management as its default.
    TKOMDB_DocumentElement* link = KOMFindDocument(*DatabaseNode, 5);
    EXPECT_EQ(Offered(*link), (QList<int>{CWT_StartADCManager}));
    EXPECT_EQ(link->DefaultMethod, CWT_StartADCManager);
    RegisterMethod(CWT_ADCStartMethod, -1);

    TADCObject* layoutDocument = documents->ADCObjects->FindADCObjectByID(2);
    // The graphics window (automation id 2), hidden by the user rights where a case says so.
    RegisterMethod(CWT_GrfMain, 2);
    const struct {
        qint32 ID;
        bool ReadOnly;
        bool GraphicsHidden;
        QList<int> Ids;
        TMethodIdent Default;
        qint32 StartCaption;  // 0: no start command
    } cases[] = {
        {1, true, false, {CWT_ADCStartMethod, CWT_StartADCManager}, CWT_ADCStartMethod, 2890},
        {1, false, false, {CWT_ADCStartMethod, CWT_StartADCManager}, CWT_ADCStartMethod, 2890},
        {1, true, true, {CWT_ADCStartMethod, CWT_StartADCManager}, CWT_ADCStartMethod, 2890},
        {2, false, false, {CWT_ADCPreview, CWT_ADCStartMethod, CWT_StartADCManager}, CWT_ADCStartMethod, 2315},
        {2, true, false, {CWT_ADCPreview, CWT_StartADCManager}, CWT_ADCPreview, 0},
        {2, false, true, {CWT_ADCPreview, CWT_StartADCManager}, CWT_ADCPreview, 0},
        {3, false, false, {CWT_ADCPreview, CWT_ADCStartMethod, CWT_StartADCManager}, CWT_ADCStartMethod, 2315},
        {3, false, true, {CWT_ADCPreview, CWT_StartADCManager}, CWT_ADCPreview, 0},
        {4, false, false, {CWT_StartADCManager}, CWT_StartADCManager, 0},
        {5, false, false, {CWT_ADCStartMethod, CWT_StartADCManager}, CWT_ADCStartMethod, 2890},
        {5, false, true, {CWT_ADCStartMethod, CWT_StartADCManager}, CWT_ADCStartMethod, 2890},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ID << (c.ReadOnly ? " read-only" : "")
                                        << (c.GraphicsHidden ? " graphics hidden" : ""));
        Database->UserRights().Clear();
        if (c.GraphicsHidden) {
            TKolvexUserRight right;
            right.RightType = 8;
            right.Value = QStringLiteral("2");
            Database->UserRights().AppendRight(right);
        }
        TKOMDB_DocumentElement* node = KOMFindDocument(*DatabaseNode, c.ID);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->IsHiddenMethod(CWT_GrfMain), c.GraphicsHidden);
        node->GetADCObject()->SetReadOnlyFlag(c.ReadOnly);
        node->DefaultMethod = CWT_ADCPreview;
        EXPECT_EQ(Offered(*node), c.Ids);
        EXPECT_EQ(node->DefaultMethod, c.Default);
        for (qsizetype i = 0; i < Methods().MethodList.Count(); ++i) {
            const TK3_Method* method = Methods().MethodList.Item(i);
            if (method->MethodIdent == CWT_ADCStartMethod) {
                EXPECT_EQ(method->MethodName, MessageText(quint16(c.StartCaption)));
            }
        }
    }
    Database->UserRights().Clear();
    layoutDocument->SetReadOnlyFlag(false);
    // A folder offers document management only; the documents node also the cross-section
    // export once that command is registered.
    EXPECT_EQ(Offered(*KOMFindDocument(*DatabaseNode, 2)->GetDocumentFolder()), (QList<int>{CWT_StartADCManager}));
    EXPECT_EQ(Offered(*documents), (QList<int>{CWT_StartADCManager}));
    RegisterMethod(CWT_SHP_Export, -1);
    EXPECT_EQ(Offered(*documents), (QList<int>{CWT_StartADCManager, CWT_SHP_Export}));
    documents->ADCObjects->FindADCObjectByID(3)->ADC_TYPE = Q("PDF");  // the only cross section
    EXPECT_EQ(Offered(*documents), (QList<int>{CWT_StartADCManager}));
}

TEST_F(DocumentNodesTest, DocumentMethodsOpenOnlyTheirFileTypes)
{
    AddMemoryBranch();
    const struct {
        qint32 ID;
        TMethodIdent Method;
        bool Opens;
    } cases[] = {
        {2, CWT_GrfMain, true},         {3, CWT_GrfMain, true},          {1, CWT_GrfMain, false},
        {1, CWT_FuncADCShowPDF, true},  {2, CWT_FuncADCShowPDF, false},  {5, CWT_FuncADCShowADCL, true},
        {1, CWT_FuncADCShowADCL, false}, {1, CWT_ADCRTF, false},         {4, CWT_ADCPreview, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ID << ' ' << int(c.Method));
        TADCObject* found = nullptr;
        TPJO_Database* database = nullptr;
        EXPECT_EQ(KOMADCCanOpenInDocumentMethod(*KOMFindDocument(*DatabaseNode, c.ID), c.Method, found, database),
                  c.Opens);
        EXPECT_EQ(found ? found->ADC_ID : 0, c.ID);
        EXPECT_EQ(database, Database);
    }
    // A folder has no document to open.
    TADCObject* found = nullptr;
    TPJO_Database* database = nullptr;
    EXPECT_FALSE(KOMADCCanOpenInDocumentMethod(*KOMFindDocument(*DatabaseNode, 2)->GetDocumentFolder(),
                                               CWT_ADCPreview, found, database));
}

TEST_F(DocumentNodesTest, AnOwnerGetsItsDocumentsNodeOnlyWithDocumentsUnlessItAlwaysShowsOne)
{
    Database->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    StoreDocument("first", "P000010012");
    StoreDocument("second", "P000010012");
    StoreDocument("other", "P000010013");

    TKOMTestDocOwner* owner = AddOwner();
    TKOMDB_Documents* documents = KOMAddDocumentsNode(*owner);
    ASSERT_NE(documents, nullptr);
    EXPECT_EQ(KOMGetDocumentsNode(*owner), documents);
    EXPECT_EQ(documents->ADCObjects->Count(), 2);
    QStringList names;
    for (qsizetype i = 0; i < documents->Count(); ++i)
        names.append(ObjectAs<TKOM_Elementar>(documents->CollectionItemClass(i))->UserClassName());
    names.sort();
    EXPECT_EQ(names, (QStringList{Q("first"), Q("second")}));

    // Without documents: none, unless the owner always shows its folder tree.
    TKOMTestDocOwner* empty = AddOwner();
    empty->LinkKey = Q("P000010099");
    KOMDBChildKinds().AddDocumentsNode(*empty);
    EXPECT_EQ(empty->Count(), 0);
    empty->OnlyWithDocuments = false;
    KOMDBChildKinds().AddDocumentsNode(*empty);
    ASSERT_NE(KOMGetDocumentsNode(*empty), nullptr);
    EXPECT_EQ(KOMGetDocumentsNode(*empty)->ADCObjects->Count(), 0);
    EXPECT_NE(KOMGetDocumentsNode(*empty)->ADCObjects->DocumentTree->GetRootEntry(), nullptr);

    // Without link information: none.
    TKOMTestDocOwner* unlinked = AddOwner();
    unlinked->HasLink = false;
    EXPECT_EQ(KOMAddDocumentsNode(*unlinked), nullptr);
    EXPECT_EQ(unlinked->Count(), 0);
}

TEST_F(DocumentNodesTest, ADocumentStoredBackUpdatesEveryElementShowingIt)
{
    AddMemoryBranch();
    TKOMDB_DocumentElement* section = KOMFindDocument(*DatabaseNode, 3);
    section->GetADCObject()->ADC_DATA = std::make_unique<TKolvexStream>(QByteArray("old"));
    TADCObject stored;
    stored.ADC_ID = 3;
    stored.ADC_SIZE = 4711;
    stored.ADC_DATETIME = QDateTime(QDate(2026, 3, 1), QTime(9, 30));
    Database->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    // Without document description types the database wants no refresh.
    ASSERT_FALSE(Database->DOCUMENTS_CheckDocumentRefresh());
    KOMDBChildKinds().ADCObjectOLEChange(*DatabaseNode, stored);
    EXPECT_EQ(section->GetADCObject()->ADC_SIZE, 0);
    // The archive settings and a description type.
    ASSERT_NE(ProgramConfig(), nullptr);
    std::unique_ptr<IADCObjectTypeDefs> previous = std::move(ProgramConfig()->ADCObjectTypeDefs);
    ProgramConfig()->ADCObjectTypeDefs = std::make_unique<TADCObjectTypeDefs>();
    struct Restore {
        std::unique_ptr<IADCObjectTypeDefs>& Previous;
        ~Restore() { ProgramConfig()->ADCObjectTypeDefs = std::move(Previous); }
    } restore{previous};
    TKolvexObjectTypeDefinitionsPtr definitions = CreateKolvexObjectTypeDefinitions();
    definitions->AppendObjectType({Q("BHIMG"), Q("Borehole image"), 1u << 7, {}});
    Database->DatabaseOTD().AddObjectType(*definitions, Q("BHIMG"), false);
    ASSERT_TRUE(Database->DOCUMENTS_CheckDocumentRefresh());
    KOMDBChildKinds().ADCObjectOLEChange(*DatabaseNode, stored);
    EXPECT_EQ(section->GetADCObject()->ADC_SIZE, 4711);
    EXPECT_EQ(section->GetADCObject()->ADC_DATETIME, stored.ADC_DATETIME);
    EXPECT_EQ(section->GetADCObject()->ADC_DATA, nullptr);  // loaded again on the next use
    EXPECT_EQ(KOMFindDocument(*DatabaseNode, 2)->GetADCObject()->ADC_SIZE, 0);  // another document
}

TEST_F(DocumentNodesTest, AChangedListRebuildsTheDocumentsOfItsOwnersOnly)
{
    Database->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    ASSERT_NE(ProgramConfig(), nullptr);
    std::unique_ptr<IADCObjectTypeDefs> previous = std::move(ProgramConfig()->ADCObjectTypeDefs);
    ProgramConfig()->ADCObjectTypeDefs = std::make_unique<TADCObjectTypeDefs>();
    struct Restore {
        std::unique_ptr<IADCObjectTypeDefs>& Previous;
        ~Restore() { ProgramConfig()->ADCObjectTypeDefs = std::move(Previous); }
    } restore{previous};
    TKolvexObjectTypeDefinitionsPtr definitions = CreateKolvexObjectTypeDefinitions();
    definitions->AppendObjectType({Q("BHIMG"), Q("Borehole image"), 1u << 7, {}});

    // A database owner, a project owner and below it a measuring point and a matching point
    // under a point (not descended into).
    TKOMTestDocOwner* databaseOwner = AddOwner();
    databaseOwner->Kind = komnk_Database;
    databaseOwner->Database = Database;
    const auto addBelow = [](TKOM_Elementar& Parent, TKOMNodeKind Kind, const char* Key) {
        TKOwned<TKOMTestDocOwner> node = TK_Kolvex::CreateChild<TKOMTestDocOwner>(&Parent);
        node->Kind = Kind;
        node->InvID = Q(Key);
        return static_cast<TKOMTestDocOwner*>(Parent.InsertChildNode(TKOwned<TKOM_Elementar>(node.release())));
    };
    TKOMTestDocOwner* project = addBelow(*databaseOwner, komnk_Project, "");
    TKOMTestDocOwner* point = addBelow(*project, komnk_MesPoint, "P000010012BOH001");
    TKOMTestDocOwner* inner = addBelow(*point, komnk_MesPoint, "P000010012BOH001");
    TKOMTestDocOwner* other = addBelow(*project, komnk_MesPoint, "P000010012BOH002");
    const struct {
        const char* PRJID;
        const char* Key;
        QList<TKOMTestDocOwner*> Refreshed;
    } cases[] = {
        {"P00001", "P000010012BOH001", {point}},
        {"P00001", "PROJECT", {project}},
        {"P00002", "PROJECT", {}},
        {"P00001", "DATABASE", {databaseOwner}},
    };
    // A database that wants no refreshes is left alone.
    ASSERT_FALSE(Database->DOCUMENTS_CheckDocumentRefresh());
    TADCObjects databaseList;
    databaseList.INVID = Q("DATABASE");
    KOMADCGeneralChange(*DatabaseNode, databaseList);
    EXPECT_TRUE(databaseOwner->Calls.isEmpty());
    Database->DatabaseOTD().AddObjectType(*definitions, Q("BHIMG"), false);
    ASSERT_TRUE(Database->DOCUMENTS_CheckDocumentRefresh());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        for (TKOMTestDocOwner* node : {databaseOwner, project, point, inner, other})
            node->Calls.clear();
        TADCObjects list;
        list.PRJID = Q(c.PRJID);
        list.INVID = Q(c.Key);
        KOMADCGeneralChange(*DatabaseNode, list);
        for (TKOMTestDocOwner* node : {databaseOwner, project, point, inner, other})
            EXPECT_EQ(node->Calls.contains(Q("refresh")), c.Refreshed.contains(node)) << node->InvID.toStdString();
    }
}

TEST_F(DocumentNodesTest, AStoredTreeMissingDocumentsIsRebuiltAsTheArchiveSettingsFileLinks)
{
    if (!GetKolvexClass(946))
        RegisterDocumentStructureClasses();
    Database->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    StoreDocument("first", "P000010012");
    // The stored folder tree knows the first document only; a linked file comes later.
    TADCObjects stored;
    stored.PRJID = Q("P00001");
    stored.INVID = Q("P000010012");
    Database->DOCUMENTS_GetADCObjects(stored);
    Database->DOCUMENTS_HandleStructure(tecmd_insert, stored);
    TADCObject linked;
    linked.ADC_TYPE = Q("PDF");
    linked.ADC_NAME = Q("log");
    linked.ADC_FILE = Q("C:\\Logs\\B1\\log.pdf");
    linked.ADC_PRJID = Q("P00001");
    linked.ADC_INVID = Q("P000010012");
    linked.ADC_DB = Database;
    Database->DOCUMENTS_AddDocument(linked, false);

    ASSERT_NE(ProgramConfig(), nullptr);
    std::unique_ptr<IADCObjectTypeDefs> previous = std::move(ProgramConfig()->ADCObjectTypeDefs);
    struct Restore {
        std::unique_ptr<IADCObjectTypeDefs>& Previous;
        ~Restore() { ProgramConfig()->ADCObjectTypeDefs = std::move(Previous); }
    } restore{previous};
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "automatic folders" : "no automatic folders");
        auto settings = std::make_unique<TADCObjectTypeDefs>();
        settings->AutoFolderStructure = automatic;
        ProgramConfig()->ADCObjectTypeDefs = std::move(settings);
        TKOMTestDocOwner* owner = AddOwner();
        TKOMDB_Documents* documents = KOMAddDocumentsNode(*owner);
        ASSERT_NE(documents, nullptr);
        ASSERT_EQ(documents->ADCObjects->Count(), 2);
        TKOMDB_DocumentElement* log = nullptr;
        for (qsizetype i = 0; i < documents->ADCObjects->Count(); ++i) {
            if (documents->ADCObjects->Items(i)->ADC_NAME == Q("log"))
                log = KOMFindDocument(*documents, documents->ADCObjects->Items(i)->ADC_ID);
        }
        ASSERT_NE(log, nullptr);
        // Filed into the folders of its path, or at the root.
        EXPECT_EQ(log->ParentKolvex == documents, !automatic);
        if (automatic) {
            const auto* folder = ObjectAs<TKOMDB_DocumentElement>(log->ParentKolvex);
            ASSERT_NE(folder, nullptr);
            EXPECT_EQ(folder->UserClassName(), Q("B1"));
        }
    }
}

TEST_F(DocumentNodesTest, AFailureWhileLoadingLeavesNoDocumentsNode)
{
    Database->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    StoreDocument("first", "P000010012");
    // The owner fails when asked whether it shows empty branches (after the documents came).
    TKOMTestDocOwner* asking = AddOwner();
    asking->FailOnAsking = true;
    EXPECT_THROW(KOMAddDocumentsNode(*asking), EKolvexError);
    EXPECT_EQ(asking->Count(), 0);
    EXPECT_TRUE(TKOMTestTree::ItemCaptions(TKOMTestTree::Item(*asking)).isEmpty());

    // The link table went away: reading the documents fails.
    QSqlQuery query(Database->ADOConnection()->Database());
    ASSERT_TRUE(query.exec(Q("DROP TABLE ") + Database->KDO_GetPrjTabName(Q("ADC_ADCLINK"))));
    TKOMTestDocOwner* reading = AddOwner();
    EXPECT_THROW(KOMAddDocumentsNode(*reading), EKolvexError);
    EXPECT_EQ(reading->Count(), 0);
    EXPECT_TRUE(TKOMTestTree::ItemCaptions(TKOMTestTree::Item(*reading)).isEmpty());
}

TEST_F(DocumentNodesTest, ARefreshRebuildsTheBranchWhereTheDatabaseShowsDocuments)
{
    Database->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    StoreDocument("first", "P000010012");
    StoreDocument("second", "P000010012");
    TKOMTestDocOwner* point = AddOwner();
    point->Kind = komnk_MesPoint;
    point->InvID = point->LinkKey;
    point->Rebuild = true;
    TKOMTestNode::Add(*point, komnk_Other, Q("query"));  // a child loaded before
    ASSERT_NE(KOMAddDocumentsNode(*point), nullptr);
    // Not loaded yet: left alone, its documents node comes with its children.
    TKOMTestDocOwner* unloaded = AddOwner();
    unloaded->Kind = komnk_MesPoint;
    unloaded->InvID = unloaded->LinkKey;
    unloaded->Rebuild = true;

    const auto documentNames = [](TKOM_Elementar& Owner) {
        QStringList names;
        if (TKOMDB_Documents* documents = KOMGetDocumentsChild(Owner)) {
            for (qsizetype i = 0; i < documents->Count(); ++i)
                names.append(documents->ChildNode(i)->UserClassName());
        }
        names.sort();
        return names;
    };
    const auto documentsChildren = [](const TKOM_Elementar& Owner) {
        int count = 0;
        for (qsizetype i = 0; i < Owner.Count(); ++i)
            count += ObjectAs<TKOMDB_Documents>(Owner.CollectionItemClass(i)) != nullptr;
        return count;
    };

    // The database shows no documents in the object manager yet: nothing is rebuilt.
    StoreDocument("third", "P000010012");
    ASSERT_FALSE(Database->DOCUMENTS_ShowDocumentsOnNode(adcn_Measurementpoint));
    point->RefreshDocuments();
    EXPECT_EQ(documentNames(*point), (QStringList{Q("first"), Q("second")}));

    ASSERT_NE(ProgramConfig(), nullptr);
    std::unique_ptr<IADCObjectTypeDefs> previous = std::move(ProgramConfig()->ADCObjectTypeDefs);
    ProgramConfig()->ADCObjectTypeDefs = std::make_unique<TADCObjectTypeDefs>();
    struct Restore {
        std::unique_ptr<IADCObjectTypeDefs>& Previous;
        ~Restore() { ProgramConfig()->ADCObjectTypeDefs = std::move(Previous); }
    } restore{previous};
    TKolvexObjectTypeDefinitionsPtr definitions = CreateKolvexObjectTypeDefinitions();
    definitions->AppendObjectType({Q("BHIMG"), Q("Borehole image"), 1u << 7, {}});
    Database->DatabaseOTD().AddObjectType(*definitions, Q("BHIMG"), false);
    ASSERT_TRUE(Database->DOCUMENTS_ShowDocumentsOnNode(adcn_Measurementpoint));

    // The owner rebuilds: one documents node, last, with the new document; the tree shows it.
    // The selected element goes with the old branch.
    KOMFindDocument(*point, 1)->TreeViewUI_SelectNode();
    point->RefreshDocuments();
    EXPECT_EQ(documentNames(*point), (QStringList{Q("first"), Q("second"), Q("third")}));
    EXPECT_EQ(documentsChildren(*point), 1);
    EXPECT_EQ(point->Count(), 2);
    EXPECT_NE(ObjectAs<TKOMDB_Documents>(point->CollectionItemClass(1)), nullptr);
    EXPECT_EQ(TKOMTestTree::ItemCaptions(TKOMTestTree::Item(*point)), (QStringList{Q("query"), MessageText(2857)}));
    EXPECT_EQ(TKOMTestTree::ItemCaptions(TKOMTestTree::Item(*KOMGetDocumentsChild(*point))).size(), 3);

    // From an element of the branch: its owner rebuilds.
    StoreDocument("fourth", "P000010012");
    KOMFindDocument(*point, 3)->RefreshDocuments();
    EXPECT_EQ(documentNames(*point), (QStringList{Q("first"), Q("fourth"), Q("second"), Q("third")}));
    EXPECT_EQ(documentsChildren(*point), 1);

    // A changed list handed to the database node reaches its owner; all documents gone, the
    // branch goes.
    TADCObjects list;
    list.PRJID = Q("P00001");
    list.INVID = point->LinkKey;
    QSqlQuery query(Database->ADOConnection()->Database());
    ASSERT_TRUE(query.exec(Q("DELETE FROM ") + Database->KDO_GetPrjTabName(Q("ADC_ADCLINK"))));
    point->Calls.clear();
    DatabaseNode->ADCGeneralChange(list);
    EXPECT_EQ(point->Calls, QStringList{Q("refresh")});
    EXPECT_EQ(documentsChildren(*point), 0);
    EXPECT_EQ(point->Count(), 1);

    unloaded->RefreshDocuments();
    EXPECT_EQ(unloaded->Count(), 0);
}

TEST_F(DocumentNodesTest, TheSelectionBranchNamesItsPartsAndFindsItsDocumentsById)
{
    const auto add = [](TKOM_Elementar& Parent, TKOwned<TKOM_Elementar> Node) {
        return Parent.InsertChildNode(std::move(Node));
    };
    TKOM_Elementar* selection = add(*DatabaseNode, TKOwned<TKOM_Elementar>(
        TK_Kolvex::CreateChild<TKOMDB_ObjectsSelection>(DatabaseNode).release()));
    TKOM_Elementar* single = add(*selection, TKOwned<TKOM_Elementar>(
        TK_Kolvex::CreateChild<TKOMDB_ObjectsSelectionSingle>(selection).release()));
    TKOM_Elementar* group = add(*selection, TKOwned<TKOM_Elementar>(
        TK_Kolvex::CreateChild<TKOMDB_ObjectsSelectionGroup>(selection).release()));
    TKOwned<TKOMDB_ObjectsSelectionDoc> docOwned = TK_Kolvex::CreateChild<TKOMDB_ObjectsSelectionDoc>(selection);
    docOwned->KOMName = Q("Reports");
    auto* doc = static_cast<TKOMDB_ObjectsSelectionDoc*>(add(*selection, TKOwned<TKOM_Elementar>(docOwned.release())));
    const struct {
        TKOM_Elementar* Node;
        QString Caption;
        qint32 Image;
    } parts[] = {{selection, MessageText(3027), 238}, {single, MessageText(3028), 240},
                 {group, MessageText(3029), 241}, {doc, Q("Reports"), 129}};
    for (const auto& part : parts) {
        EXPECT_EQ(part.Node->UserClassName(), part.Caption);
        EXPECT_EQ(part.Node->ClassImageIndex(), part.Image);
    }

    TKOwned<TKOMDB_ObjectsSelectionDocElement> emptyOwned =
        TK_Kolvex::CreateChild<TKOMDB_ObjectsSelectionDocElement>(doc);
    auto* empty = static_cast<TKOMDB_ObjectsSelectionDocElement*>(add(*doc, TKOwned<TKOM_Elementar>(emptyOwned.release())));
    EXPECT_EQ(empty->UserClassName(), QString());
    EXPECT_EQ(empty->ClassImageIndex(), 228);
    EXPECT_FALSE(empty->IsDocument());
    TKOwned<TKOMDB_ObjectsSelectionDocElement> pdfOwned = TK_Kolvex::CreateChild<TKOMDB_ObjectsSelectionDocElement>(doc);
    pdfOwned->ADCObject = document(7, "PDF", "Survey", true);
    auto* pdf = static_cast<TKOMDB_ObjectsSelectionDocElement*>(add(*doc, TKOwned<TKOM_Elementar>(pdfOwned.release())));
    EXPECT_EQ(pdf->UserClassName(), Q("Survey"));
    EXPECT_EQ(pdf->ClassImageIndex(), pdf->ADCObject->GetTreeViewImageIndex());
    EXPECT_EQ(pdf->ADC_ID(), 7);
    EXPECT_EQ(doc->HasADCID(7), pdf);
    EXPECT_EQ(doc->HasADCID(8), nullptr);
    // Its viewer commands are those of its document, without document management.
    RegisterMethod(CWT_ADCStartMethod, -1);
    RegisterMethod(CWT_StartADCManager, -1);
    EXPECT_EQ(Offered(*pdf), (QList<int>{CWT_ADCStartMethod}));
    EXPECT_EQ(Offered(*empty), QList<int>{});
}

} // namespace
} // namespace TKOMDB_Documents_test
