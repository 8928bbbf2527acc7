/*
 * Runs the document archive of TPJO_Database, plus a few customer-specific queries, against real
 * databases and checks table rows, returned objects and error messages. The fixtures build on each
 * other: the base one prepares a database, the next adds archive tables and a save handler, and
 * the later ones add document trees, owner registers or program settings. Tests usually fill rows
 * through SQL or the database methods, call one operation, then count rows or read them back into
 * fresh objects. Handlers for opening, saving, graphics and queries are process-wide, so each test
 * or fixture that sets one has to put it back.
 */
#include "db/project/PJ_TC.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/collections/TExtIniFile.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/SecretStore.h"
#include "db/connection/KDO_ConnectionString.h"

#include "documents/ADCDocumentOpener.h"
#include "documents/DocumentsStart.h"
#include "documents/TADCAliasNames.h"
#include "documents/TADCObject.h"
#include "db/project/TK_ProjectParams.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementInvType.h"
#include "documents/TADCObjects.h"
#include "documents/TKClass_DocumentStructure.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/graphics/primitives/Picture_fixture.h"
#include "tests/db/project/PJ_TC_fixture.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <QtGui/QImage>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <algorithm>
#include <tuple>

#include <gtest/gtest.h>

namespace PJ_TC_Documents_test {
namespace {

// Base fixture for the archive tests. It prepares a database without the archive tables, so a test
// that needs them creates them itself with DOCUMENTS_CheckOrCreateADCTables.
class DocumentsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        // The document services go in before the base fixture starts, and TearDown empties the
        // type definition factory after the base has ended, so the base fixture runs with them in
        // place from start to finish.
        InstallDocumentsServices();
        ProjectFixture::SetUp();
        // A skip or a fatal failure in the base SetUp ends only that function. Without this check
        // Prepare would go on with a database that may not be there, for example when a backend is
        // not available.
        if (IsSkipped() || HasFatalFailure())
            return;
        Prepare();
    }
    void TearDown() override
    {
        ProjectFixture::TearDown();
        SetADCObjectTypeDefsFactory({});
    }
    // Counts the rows of a table, given by its plain name, which T turns into the name used in
    // SQL. The condition is pasted in unchanged after WHERE, so callers have to write complete SQL
    // with quoted literals; an empty condition counts the whole table.
    int Count(const QString& table, const QString& condition = QString())
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + T(table) +
                      (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition))
            .toInt();
    }
    // One stored document with its link row and a folder-tree row of the owner.
    void AddDocument(int id, const QString& prjID, const QString& invID)
    {
        // The marker %2 stands twice and one arg call fills both places, so id 7 gives ADC_ID 7
        // and the name 'doc 7'. The size is 0 because no data are stored with the row.
        Run(QStringLiteral("INSERT INTO %1 (ADC_ID, ADC_TYPE, ADC_NAME, ADC_SIZE) VALUES (%2, 'PDF', 'doc %2', 0)")
                .arg(T(QStringLiteral("ADC_ADCDATA"))).arg(id));
        Run(QStringLiteral("INSERT INTO %1 (ADC_ID, PRJ_ID, INVID) VALUES (%2, '%3', '%4')")
                .arg(T(QStringLiteral("ADC_ADCLINK"))).arg(id).arg(prjID, invID));
        // One tree row is written per call, not per owner. Tests that compare the row count of
        // ADC_ADCSTRUC with the number of documents therefore give each document a different
        // owner.
        Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, INVID) VALUES ('%2', '%3')")
                .arg(T(QStringLiteral("ADC_ADCSTRUC")), prjID, invID));
    }
};

// Follows HasADCTabs through three openings: tables absent, tables created on demand, and one
// table dropped again. The flag has to follow what the database holds at the time of opening, and
// a missing table must not stop the database from opening.
TEST_P(DocumentsTest, ArchiveTablesAreCheckedAtOpenAndCreatedOnDemand)
{
    Reopen();
    ASSERT_TRUE(Db().IsOpen());
    EXPECT_FALSE(Db().HasADCTabs);
    EXPECT_EQ(Columns(T(QStringLiteral("ADC_ADCDATA"))), QStringList{QStringLiteral("<no table>")});

    Db().DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    EXPECT_TRUE(Db().HasADCTabs);
    EXPECT_EQ(Columns(T(QStringLiteral("ADC_ADCLINK"))),
              (QStringList{QStringLiteral("ADC_ID"), QStringLiteral("PRJ_ID"), QStringLiteral("INVID")}));
    // Creating the tables also has to register their structures, because later code looks up
    // fields through the descriptor; PutTree, for example, reads the field type of STRUCDEF from
    // ADCSTRUC.
    for (const QString& structure : {QStringLiteral("ADCDATA"), QStringLiteral("ADCLINK"), QStringLiteral("ADCSTRUC"),
                                     QStringLiteral("ADCALIAS")})
        EXPECT_NE(Db().DatabaseStructures().TableStructureByDescriptor(structure), nullptr) << structure.toStdString();

    // After a reopen the flag can only come from the check made while opening, which shows that
    // the created tables satisfy that check.
    Reopen();
    EXPECT_TRUE(Db().HasADCTabs);

    // A table that fails the check leaves the archive unknown, without an error.
    Run(QStringLiteral("DROP TABLE ") + T(QStringLiteral("ADC_ADCSTRUC")));
    Reopen();
    ASSERT_TRUE(Db().IsOpen());
    EXPECT_FALSE(Db().HasADCTabs);
    TStringList ids;
    // The condition 1 = 1 would match any row, so the result 0 shows that the query is not
    // answered from the remaining tables once the archive is incomplete.
    EXPECT_EQ(Db().DOCUMENTS_GetADCObjectIDs(QStringLiteral("1 = 1"), ids), 0);
}

// Compares the answers for a type before and after the database has definitions of its own.
// Without them an unlisted type is allowed; with them only listed types can be added, and the
// file's settings replace the defaults such as the size limit of 2048.
TEST_P(DocumentsTest, TypeInformationFollowsTheDatabaseDefinitions)
{
    // Without any definitions every type can be added, but SHP never into the database.
    TADCAddObjectInfo info;
    Db().DOCUMENTS_GetTypeInfo(QStringLiteral("pdf"), info);
    EXPECT_TRUE(info.CanAdd);
    EXPECT_TRUE(info.CanStoreInDB);
    EXPECT_EQ(info.MaxDBSize, 2048);
    Db().DOCUMENTS_GetTypeInfo(QStringLiteral("shp"), info);
    EXPECT_TRUE(info.CanAdd);
    EXPECT_FALSE(info.CanStoreInDB);
    EXPECT_TRUE(info.CanStoreLink);
    Db().DOCUMENTS_GetTypeInfo(QStringLiteral("Csv"), info);
    EXPECT_TRUE(info.FavouredLink);

    // The database's own definitions, read with its definition file.
    WriteFile(QStringLiteral("MyDB.INI"),
              QStringLiteral("[Documents]\r\nMaxDBDocSize=1000\r\n[DocumentTypes]\r\n1=DOC\r\n2=SHP\r\n3=TIF\r\n"
                             "[DOC]\r\nStoreInDB=TRUE\r\nDescription=adcdoc\r\nCompression=TRUE\r\n"
                             "[SHP]\r\nStoreInDB=TRUE\r\n[TIF]\r\nStoreInDB=FALSE\r\nLinkToFile=FALSE\r\n"));
    // Define and Open have to follow the writing of the file, since the definitions are read on
    // the way to an open database. The answers above were given by the database as SetUp had left
    // it.
    Define();
    Open();
    ASSERT_TRUE(Db().IsOpen());
    ASSERT_NE(Db().DOCUMENTS_GetObjectTypeDefs(), nullptr);
    EXPECT_TRUE(Db().DOCUMENTS_CanUse());
    // PDF could be added a moment ago, but it is not in the list DOC, SHP, TIF, so the same
    // question now gets a no.
    Db().DOCUMENTS_GetTypeInfo(QStringLiteral("PDF"), info);
    EXPECT_FALSE(info.CanAdd);
    Db().DOCUMENTS_GetTypeInfo(QStringLiteral("doc"), info);
    EXPECT_TRUE(info.CanAdd);
    EXPECT_TRUE(info.CanStoreInDB);
    // The file says adcdoc and the result is ADCDOC: descriptors come back in upper case whatever
    // their spelling in the file. The type names are found in either case too, as the question for
    // doc shows.
    EXPECT_EQ(info.Descriptors, QStringLiteral("ADCDOC"));
    EXPECT_EQ(info.ZipOption, 1);
    EXPECT_EQ(Db().DOCUMENTS_MaxDocumentSize(QStringLiteral("DOC")), 1000);
    // StoreInDB=TRUE in the file does not lift the rule that SHP stays outside the database. The
    // type can still be added, as a link to its file.
    Db().DOCUMENTS_GetTypeInfo(QStringLiteral("SHP"), info);
    EXPECT_TRUE(info.CanAdd);
    EXPECT_FALSE(info.CanStoreInDB);
    // TIF is listed, but both ways of keeping it, in the database and as a link, are switched off,
    // so being listed is not enough to make a type addable.
    Db().DOCUMENTS_GetTypeInfo(QStringLiteral("TIF"), info);
    EXPECT_FALSE(info.CanAdd);
    EXPECT_FALSE(info.FavouredLink);
    QString filter;
    Db().DOCUMENTS_GetTypeIncludeFilter(filter);
    // The filter names the types that can be added, in the order of the definition file and in
    // lower case. TIF is in the list of types but not in the filter, because CanAdd is false for
    // it.
    EXPECT_EQ(filter, QStringLiteral("Documents (*.doc;*.shp)|*.doc;*.shp"));
}

// An alias shortens the front part of a file name to a marker such as $DOCS$ for storing, and is
// expanded again for use. Aliases come from ADC_ADCALIAS and, for SQLite, also from the folder of
// the database file.
TEST_P(DocumentsTest, AliasesComeFromTheTableAndTheDatabaseFolder)
{
    Db().DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    const QString docs = QDir::cleanPath(FTemp->path()) + QStringLiteral("/links/docs");
    Run(QStringLiteral("INSERT INTO %1 (ALIAS_ID, ALIAS_NAME, ALIAS_TEXT) VALUES (1, 'DOCS', '%2')")
            .arg(T(QStringLiteral("ADC_ADCALIAS")), docs));
    // An alias text of blanks alone counts as empty and is dropped when the table is read.
    // Otherwise $EMPTY$ would stand for no folder at all.
    Run(QStringLiteral("INSERT INTO %1 (ALIAS_ID, ALIAS_NAME, ALIAS_TEXT) VALUES (2, 'EMPTY', ' ')")
            .arg(T(QStringLiteral("ADC_ADCALIAS"))));
    Db().DOCUMENTS_GetADCAliasNames();
    EXPECT_TRUE(Db().ADCAliasNames().HasAlias(QStringLiteral("$DOCS$")));
    EXPECT_FALSE(Db().ADCAliasNames().HasAlias(QStringLiteral("$EMPTY$")));
    // On SQLite this file lies below the database folder as well, which has its own alias, yet the
    // table's alias for the deeper folder links/docs is the one chosen.
    EXPECT_EQ(Db().DOCUMENTS_GetADCAliasFileName(docs + QStringLiteral("/a.pdf")), QStringLiteral("$DOCS$/a.pdf"));

    // Only the SQLite database is a file in a folder known to the test. For the server backends no
    // root alias may exist, and the test ends there.
    const TADCAliasName* root = Db().ADCAliasNames().GetAlias(QStringLiteral("$%DBROOT$"));
    if (GetParam() != KDOTestBackend::SQLite) {
        EXPECT_EQ(root, nullptr);
        return;
    }
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Param, QDir::cleanPath(FTemp->path()));
    EXPECT_EQ(root->RemoveFolders, QStringLiteral("0"));
    const QString file = QDir::cleanPath(FTemp->path()) + QStringLiteral("/plans/p1.pdf");
    const QString stored = Db().DOCUMENTS_GetADCAliasFileName(file);
    EXPECT_EQ(stored, QStringLiteral("$%DBROOT$/plans/p1.pdf"));
    // The two conversions have to undo each other: the stored form has the marker in place of the
    // temporary folder, and expanding it gives back the very same path.
    EXPECT_EQ(Db().DOCUMENTS_GetADCRealFileName(stored), file);
}

// The underscore in AB_123 is a wildcard in SQL LIKE, so project ABX123 is the one that would
// suffer from an unescaped pattern. Its document has to outlive both deletions, in all three
// tables.
TEST_P(DocumentsTest, DeletingAnObjectOrProjectRemovesOnlyItsDocuments)
{
    Db().DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    AddDocument(1, QStringLiteral("AB_123"), QStringLiteral("AB_1230001BOH000"));
    AddDocument(2, QStringLiteral("AB_123"), QStringLiteral("AB_1230001SMP001"));
    AddDocument(3, QStringLiteral("AB_123"), QStringLiteral("AB_1230002BOH000"));
    AddDocument(4, QStringLiteral("AB_123"), QStringLiteral("PROJECT"));
    AddDocument(5, QStringLiteral("ABX123"), QStringLiteral("ABX1230001BOH000"));

    // Location 1 covers each INVID starting with AB_1230001, that is the object's own document 1
    // and the sample's document 2. Documents 3, 4 and 5 stay, which gives the count 3 in each
    // table.
    Db().DOCUMENTS_DeleteADCObjects(QStringLiteral("AB_123"), 1);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCDATA")), 3);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCDATA"), QStringLiteral("ADC_ID IN (1, 2)")), 0);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCLINK")), 3);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCSTRUC")), 3);

    // The location -1 stands for the whole project, so the remaining object and the PROJECT entry
    // go as well and one document, that of ABX123, is left.
    Db().DOCUMENTS_DeleteADCObjects(QStringLiteral("AB_123"), -1);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCDATA")), 1);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCLINK"), QStringLiteral("PRJ_ID = 'ABX123'")), 1);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCSTRUC")), 1);
}

// Puts the same pair of similar project ids through the lookups, the child list and the
// preparation of a copy. An INVID is built from six characters of project id, four digits of
// location, three letters and three digits.
TEST_P(DocumentsTest, AWildcardInAProjectIdMatchesOnlyItself)
{
    // "AB_123" holds object 2; "ABX123", which "AB_" would match unescaped, objects 1 and 2.
    Db().DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    AddDocument(1, QStringLiteral("ABX123"), QStringLiteral("ABX1230001BOH000"));
    AddDocument(2, QStringLiteral("ABX123"), QStringLiteral("ABX1230001SMP001"));
    AddDocument(3, QStringLiteral("ABX123"), QStringLiteral("ABX1230002SMP001"));
    AddDocument(4, QStringLiteral("AB_123"), QStringLiteral("AB_1230002SMP001"));
    // Both registered samples belong to ABX123. The SMPID is the current row count plus one, so
    // the two rows get 1 and 2.
    for (const char* invID : {"ABX1230001SMP001", "ABX1230002SMP001"})
        Run(QStringLiteral("INSERT INTO %1 (SMPID, INVID) VALUES (%2, '%3')")
                .arg(T(QStringLiteral("MES_MESREG")))
                .arg(Count(QStringLiteral("MES_MESREG")) + 1)
                .arg(QLatin1StringView(invID)));
    // HasINV reflects the rows in MES_MESREG, HasADC those in ADC_ADCLINK. For AB_123 and location
    // 2 they differ: document 4 is linked, but the sample registered at that place is one of
    // ABX123. ChildLinks leaves out the object's own entry, while Copied includes it, hence one
    // link but documents 1 and 2 for ABX123.
    const struct {
        const char* PrjID;
        qint32 LocID;
        bool HasINV;
        bool HasADC;
        QStringList ChildLinks;
        QList<qint32> Copied;
    } cases[] = {
        {"AB_123", 1, false, false, {}, {}},
        {"AB_123", 2, false, true, {QStringLiteral("AB_1230002SMP001")}, {4}},
        {"ABX123", 1, true, true, {QStringLiteral("ABX1230001SMP001")}, {1, 2}},
    };
    for (const auto& c : cases) {
        const QString prjID = QLatin1StringView(c.PrjID);
        EXPECT_EQ(Db().INFO_LocationHasINV(prjID, c.LocID), c.HasINV) << c.PrjID << ' ' << c.LocID;
        EXPECT_EQ(Db().INFO_LocationHasADC(prjID, c.LocID), c.HasADC) << c.PrjID << ' ' << c.LocID;
        TStringList links;
        Db().DOCUMENTS_GetChildADCLinks(AdcTet_Location, prjID, c.LocID, links);
        EXPECT_EQ(links.ToQStringList(), c.ChildLinks) << c.PrjID << ' ' << c.LocID;
        TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        params->SetPrjID(prjID);
        TADCObjectsCache cache;
        std::vector<std::unique_ptr<TADCObject>> rows;
        TADCLinkColl copied;
        Db().DOCUMENTS_PrepareCopyADCs(params.get(), c.LocID, false, cache, rows, copied);
        QList<qint32> ids;
        for (const TADCLink& link : copied.Items)
            ids.append(link.LI_ADCID);
        // The order in which the documents are collected is not part of what is checked, so the
        // ids are sorted before the comparison.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.Copied) << c.PrjID << ' ' << c.LocID;
    }
}

// Checks how an object's INVID and a level number turn into the owner of a new link. The method is
// static, so this test needs no database and runs once instead of once per backend.
TEST(DocumentsLinkInfoTest, OwnerOfEachLevel)
{
    struct Case {
        qint32 Level;
        const char* Point;
        const char* PRJID;
        const char* INVID;
    };
    // The project id is the first six characters of the object's INVID, here P00001. Level 3 takes
    // the measuring point if one is given and falls back to the object if not. An unknown level
    // such as 7 still yields the project but an empty INVID.
    const Case cases[] = {
        {0, "", "P00001", "P000010001BOH000"},      {1, "", "P00001", "PROJECT"},
        {2, "", "DBDEF", "DATABASE"},               {3, "P000010001SMP002", "P00001", "P000010001SMP002"},
        {3, "", "P00001", "P000010001BOH000"},      {7, "", "P00001", ""},
    };
    for (const Case& c : cases) {
        QString prjID, invID;
        TPJO_Database::DOCUMENTS_GetADCLinkInfo(c.Level, QStringLiteral("P000010001BOH000"), QString::fromUtf8(c.Point),
                                                prjID, invID);
        EXPECT_EQ(prjID, QString::fromUtf8(c.PRJID)) << c.Level;
        EXPECT_EQ(invID, QString::fromUtf8(c.INVID)) << c.Level;
    }
}

// GoogleTest ties TEST_P tests to the fixture they name, and derived fixtures do not inherit them.
// Each fixture with tests therefore needs its own instantiation, or its tests would not run.
INSTANTIATE_TEST_SUITE_P(Backends, DocumentsTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);

} // namespace
} // namespace PJ_TC_Documents_test

namespace PJ_TC_Documents_test {
namespace {

// Adds what is needed to store real documents: the archive tables, a save handler under the test's
// control and a factory for sample documents.
class DocumentDataTest : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
        // The handler reads SaveAs when it is called, so a test can set the path after SetUp;
        // until then the answer is an empty path. It holds a pointer to the fixture and must not
        // stay installed longer than the fixture lives.
        FPreviousSave = TPJO_Database::SetDocumentSaveHandler([this](const TADCObject&) { return SaveAs; });
    }
    void TearDown() override
    {
        // The earlier handler is put back before the base fixture closes down, while the object
        // that the test's handler points to still exists.
        TPJO_Database::SetDocumentSaveHandler(std::move(FPreviousSave));
        DocumentsTest::TearDown();
    }
    // Builds a document in memory only, in spite of the name. It reaches the database when the
    // caller passes it to DOCUMENTS_AddDocument, which also assigns ADC_ID. The date is fixed so
    // that it can be compared after reading back.
    std::unique_ptr<TADCObject> Stored(const QByteArray& data)
    {
        auto document = std::make_unique<TADCObject>();
        document->ADC_TYPE = QStringLiteral("PDF");
        document->ADC_NAME = QStringLiteral("log.pdf");
        document->ADC_PRJID = QStringLiteral("P00001");
        document->ADC_INVID = QStringLiteral("P000010001BOH000");
        document->ADC_DATETIME = QDateTime(QDate(2024, 5, 3), QTime(10, 15));
        document->ADC_DATA = std::make_unique<TKolvexStream>(data);
        return document;
    }
    QString SaveAs;
    TPJO_Database::TPJODocumentSaveHandler FPreviousSave;
};

// Takes two documents through their whole life: added, read, listed, looked up by id and deleted.
// Ids are handed out from 1 in an empty archive.
TEST_P(DocumentDataTest, StoredDocumentsAreAddedReadAndDeleted)
{
    auto first = Stored(QByteArray("%PDF-1.4 first"));
    Db().DOCUMENTS_AddDocument(*first, true);
    // With 70000 bytes the content is larger than 64 KiB, so a size or a read cut off at that
    // limit would show up in the checks below.
    auto second = Stored(QByteArray(70000, 'x'));
    Db().DOCUMENTS_AddDocument(*second, true);
    EXPECT_EQ(first->ADC_ID, 1);
    EXPECT_EQ(second->ADC_ID, 2);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCLINK"), QStringLiteral("INVID = 'P000010001BOH000'")), 2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ADC_SIZE FROM ") + T(QStringLiteral("ADC_ADCDATA")) +
                     QStringLiteral(" WHERE ADC_ID = 2")).toInt(), 70000);

    TADCObject reader;
    reader.ADC_ID = 2;
    reader.ADC_NAME = QStringLiteral("log.pdf");
    // ADC_ID alone selects the data; the reader was filled by hand and has not been loaded from a
    // row. The name is set because it appears in the error message checked further down.
    Db().DOCUMENTS_ReadDocumentData(reader, true);
    ASSERT_NE(reader.ADC_DATA, nullptr);
    EXPECT_EQ(reader.ADC_DATA->Bytes(), QByteArray(70000, 'x'));

    std::vector<std::unique_ptr<TADCObject>> listed;
    Db().DOCUMENTS_ReadDocumentInfos(QStringLiteral("P00001"), QStringLiteral("P000010001BOH000"), listed);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->ADC_NAME, QStringLiteral("log.pdf"));
    EXPECT_EQ(listed[0]->ADC_DATETIME, QDateTime(QDate(2024, 5, 3), QTime(10, 15)));
    EXPECT_EQ(listed[1]->ADC_SIZE, 70000);
    // Listing brings the descriptive fields and the size but leaves the content in the database.
    // Whoever needs the bytes has to call DOCUMENTS_ReadDocumentData for the entry.
    EXPECT_EQ(listed[1]->ADC_DATA, nullptr);
    // The vector still holds two entries from the call before. It has to come back empty, so the
    // method replaces the content instead of adding to it.
    Db().DOCUMENTS_ReadDocumentInfos(QStringLiteral("P00001"), QStringLiteral("PROJECT"), listed);
    EXPECT_TRUE(listed.empty());
    EXPECT_EQ(Db().DOCUMENTS_GetADCObjectByID(2)->ADC_TYPE, QStringLiteral("PDF"));
    EXPECT_TRUE(ErrorLines([&] { Db().DOCUMENTS_GetADCObjectByID(9); })
                    .join(u'\n')
                    .contains(QStringLiteral("The document with the ID ADC_ID=9 could not be found!")));

    // Deleting removes both the data row and the link row, which leaves one of each for the second
    // document.
    Db().DOCUMENTS_DeleteDocument(*first);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCDATA")), 1);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCLINK")), 1);
    reader.ADC_ID = 1;
    const QStringList lines = ErrorLines([&] { Db().DOCUMENTS_ReadDocumentData(reader, true); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("The document data 'log.pdf' with the ID-number: 1 could not be loaded.")))
        << lines.join(u'\n').toStdString();
    // The reader still held the 70000 bytes of document 2 before this attempt. After the failed
    // read they must be gone, or the old content would appear to belong to id 1.
    EXPECT_EQ(reader.ADC_DATA, nullptr);
}

// Adding a document writes to more than one table. When a later insert fails, the earlier ones
// have to be undone, or a data row without owner would remain.
TEST_P(DocumentDataTest, AFailedAddLeavesNoRows)
{
    // A link row that already holds the next id makes the last insert fail.
    Run(QStringLiteral("CREATE UNIQUE INDEX XADCLINKID ON %1 (ADC_ID)").arg(T(QStringLiteral("ADC_ADCLINK"))));
    // The archive holds no document yet, so the next id is 1, and this row occupies it in the
    // unique index.
    Run(QStringLiteral("INSERT INTO %1 (ADC_ID, PRJ_ID, INVID) VALUES (1, 'P00009', 'PROJECT')")
            .arg(T(QStringLiteral("ADC_ADCLINK"))));
    auto document = Stored(QByteArray("data"));
    EXPECT_FALSE(ErrorLines([&] { Db().DOCUMENTS_AddDocument(*document, true); }).isEmpty());
    // No data row remains, and the single link row counted next is the one inserted by hand above.
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCDATA")), 0);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCLINK")), 1);
}

// Covers the answers to the question asked when changed data are too large for the database. The
// result tells whether the data were kept somewhere, which need not be the database.
TEST_P(DocumentDataTest, UpdateOverTheLimitOffersAFileAndReportsWhatWasStored)
{
    WriteFile(QStringLiteral("MyDB.INI"),
              QStringLiteral("[Documents]\r\nMaxDBDocSize=2048\r\n[DocumentTypes]\r\n1=PDF\r\n[PDF]\r\nStoreInDB=TRUE\r\n"));
    Define();
    Open();
    ASSERT_TRUE(Db().HasADCTabs);
    auto document = Stored(QByteArray("old"));
    Db().DOCUMENTS_AddDocument(*document, true);
    // The limit is counted in units of 1024 bytes. 2049 * 1024 bytes is one unit above the 2048 of
    // the definition file, while the 2048 * 1024 bytes used at the end are exactly on the limit
    // and accepted.
    const QByteArray large(2049 * 1024, 'L');

    // Answers are queued before the call because the question is asked and answered inside it.
    // With No nothing is saved, and the result is false.
    FInteraction.QueueAnswer(mrNo);
    EXPECT_FALSE(Db().DOCUMENTS_UpdateDocumentData(*document, large, QDateTime::currentDateTime()));
    ASSERT_EQ(FInteraction.Questions.size(), 1);
    EXPECT_EQ(FInteraction.Questions[0].Caption, QStringLiteral("Confirmation"));
    EXPECT_EQ(FInteraction.Questions[0].Msg,
              QStringLiteral("The size of the changed document data exceeds the maximum allowed for saving a document "
                             "in the database. Do you want to save the changed document data as a file, in order not "
                             "to lose your work?"));

    SaveAs = TempPath(QStringLiteral("saved.pdf"));
    FInteraction.QueueAnswer(mrYes);
    // With Yes the data go to the path supplied by the save handler. The result is true although
    // the database row stays as it was.
    EXPECT_TRUE(Db().DOCUMENTS_UpdateDocumentData(*document, large, QDateTime::currentDateTime()));
    EXPECT_EQ(QFileInfo(SaveAs).size(), large.size());
    FInteraction.QueueAnswer(mrCancel);
    EXPECT_FALSE(Db().DOCUMENTS_UpdateDocumentData(*document, large, QDateTime::currentDateTime()));
    // After three attempts with large data the row still has size 3, the three bytes of "old".
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ADC_SIZE FROM ") + T(QStringLiteral("ADC_ADCDATA"))).toInt(), 3);

    // Within the limit the data are stored without a question.
    const qsizetype asked = FInteraction.Questions.size();
    EXPECT_TRUE(Db().DOCUMENTS_UpdateDocumentData(*document, QByteArray(2048 * 1024, 'S'), QDateTime::currentDateTime()));
    EXPECT_EQ(FInteraction.Questions.size(), asked);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ADC_SIZE FROM ") + T(QStringLiteral("ADC_ADCDATA"))).toInt(), 2048 * 1024);
}

// Writing data includes reading them back and comparing the size. ADC_SIZE is set to 99 while four
// bytes are written, so this comparison has to fail.
TEST_P(DocumentDataTest, AReadBackOfAnotherSizeIsAnError)
{
    auto document = Stored(QByteArray("abcd"));
    Db().DOCUMENTS_AddDocument(*document, false);
    document->ADC_SIZE = 99;  // what the caller expects the database to hold
    const QString lines = ErrorLines([&] { Db().DOCUMENTS_WriteDocumentData(*document); }).join(u'\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("The size of the document loaded from the database does not match")));
    // Two messages are expected for one failure: the cause found by the comparison and the outer
    // one that names the document and its id.
    EXPECT_TRUE(lines.contains(QStringLiteral("The document data 'log.pdf' with the ID-number: 1 could not be saved.")))
        << lines.toStdString();
    // A failed write must not cost the caller the content; the document in memory keeps its four
    // bytes.
    ASSERT_NE(document->ADC_DATA, nullptr);
    EXPECT_EQ(document->ADC_DATA->Bytes(), QByteArray("abcd"));
}

// Replaces the procedure that opens a target by one that records it, so that nothing is started on
// the machine. Stored documents arrive there as temporary files, links as they are.
TEST_P(DocumentDataTest, DocumentsOpenThroughTheOpener)
{
    QStringList opened;
    TADCOpenProc previous = SetADCOpenProc([&](const QString& target, bool link) {
        opened.append((link ? QStringLiteral("link ") : QStringLiteral("file ")) + target);
    });
    auto stored = Stored(QByteArray("%PDF-1.4\n%%EOF\n"));
    stored->ADC_TYPE = QStringLiteral("PDF");
    Db().DOCUMENTS_AddDocument(*stored, true);
    TADCObject reader;
    reader.ADC_ID = stored->ADC_ID;
    reader.ADC_TYPE = QStringLiteral("../x/PDF");  // a hostile type keeps its letters only
    EXPECT_TRUE(Db().DOCUMENTS_OpenDocument(reader));
    ASSERT_EQ(opened.size(), 1);
    // The first five characters are the prefix "file " added by the recording procedure; what
    // follows is the path of the temporary file.
    const QString temp = opened[0].mid(5);
    // The letters in ../x/PDF are x, P, D and F. Dots and slashes are dropped and the rest is put
    // in lower case, so the ending is .xpdf and the type cannot lead the file into another folder.
    EXPECT_TRUE(temp.endsWith(QStringLiteral(".xpdf"))) << temp.toStdString();
    // The temporary copy holds document content, so neither the group nor others may read it. Both
    // bits have to be clear, which leaves an empty set of permissions.
    EXPECT_EQ(QFileInfo(temp).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QFile file(temp);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("%PDF-1.4\n%%EOF\n"));
    QFile::remove(temp);

    TADCObject link;
    link.ADC_TYPE = QStringLiteral("URL");
    link.ADC_FILE = QStringLiteral("https://example.org/a.pdf");
    EXPECT_TRUE(Db().DOCUMENTS_OpenDocument(link));
    TADCObject none;
    none.ADC_TYPE = QStringLiteral("NULL");
    // The type NULL stands for an entry without a document. Opening it is answered with false and
    // raises no error.
    EXPECT_FALSE(Db().DOCUMENTS_OpenDocument(none));

    const QString script = WriteFile(QStringLiteral("run.sh"), QStringLiteral("#!/bin/sh\necho\n"));
    TADCObject linked;
    linked.ADC_TYPE = QStringLiteral("SH");
    linked.ADC_FILE = Db().DOCUMENTS_GetADCAliasFileName(script);
    EXPECT_FALSE(ErrorLines([&] { Db().DOCUMENTS_OpenDocument(linked); }).isEmpty());
    // The count stays at 2, the PDF and the web link. The linked script was stopped with an error
    // before it reached the opening procedure.
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1], QStringLiteral("link https://example.org/a.pdf"));
    SetADCOpenProc(std::move(previous));
}

INSTANTIATE_TEST_SUITE_P(Backends, DocumentDataTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);

} // namespace
} // namespace PJ_TC_Documents_test


namespace PJ_TC_Documents_test {
namespace {

using namespace Qt::StringLiterals;

// Adds the document tree of an owner, that is the folders stored in the STRUCDEF field of
// ADC_ADCSTRUC, and a document description type with a table of its own.
class DocumentTreeStoreTest : public DocumentDataTest {
protected:
    void SetUp() override
    {
        DocumentDataTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The registry is asked for class 946 first, so the classes are registered only while they
        // are still unknown to the process, however many tests use this fixture.
        if (!GetKolvexClass(946))
            RegisterDocumentStructureClasses();
    }
    // Stores a document in the database under the ids of the owner and then hands it to the
    // owner's list. The returned pointer is a view of an object the list now owns. Empty data make
    // a row without content, as used for links.
    TADCObject* AddTo(TADCObjects& owner, const QString& name, const QString& type, const QByteArray& data)
    {
        auto document = Stored(data);
        document->ADC_NAME = name;
        document->ADC_TYPE = type;
        document->ADC_PRJID = owner.PRJID;
        document->ADC_INVID = owner.INVID;
        Db().DOCUMENTS_AddDocument(*document, !data.isEmpty());
        return owner.Add(std::move(document));
    }
    // The description type BHIMG with a table-type-33 structure (depths, a pixel, map options).
    void InstallDescriptionType()
    {
        TKolvexObjectTypeDefinitionsPtr definitions = CreateKolvexObjectTypeDefinitions();
        definitions->AppendObjectType({u"BHIMG"_s, u"Borehole image"_s, 1u << 7, {u"BHIMGD"_s}});
        auto* structure = static_cast<TKClass_TableStructure*>(
            definitions->GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
        // The descriptor has to be the BHIMGD named in the object type above, because that name
        // joins the type to its table structure. The table used later, ADC_BHIMGD, carries it too.
        structure->Description()->SetTab_Desc(u"BHIMGD"_s);
        structure->Description()->SetTab_Name(u"Image description"_s);
        structure->Description()->SetTab_Type(33);
        TKClass_FieldDefs* fields = structure->FieldDefs();
        fields->AddField(u"ADC_ID"_s, u"N"_s, 10, 0, 1, 3, u"Id"_s);
        fields->AddField(u"NOTE"_s, u"C"_s, 20, 0, 2, 0, u"Note"_s);
        fields->AddField(u"DEPTHTOP"_s, u"N"_s, 10, 2, 3, 0, u"From"_s);
        fields->AddField(u"DEPTHBOT"_s, u"N"_s, 10, 2, 4, 0, u"To"_s);
        fields->AddField(u"PIXTOP"_s, u"N"_s, 10, 0, 5, 0, u"Top pixel"_s);
        fields->AddField(u"EGISDISOPT"_s, u"C"_s, 60, 0, 6, 0, u"Map options"_s);
        // The definitions are built apart and then added to those of the open database. The type
        // belongs to that database object, so a test that opens the database again has to install
        // it after that.
        Db().DatabaseOTD().AddObjectType(*definitions, u"BHIMG"_s, false);
    }
    // Writes a stream straight into the owner's tree row, past the normal storing of trees. That
    // lets a test place an older or a damaged form there. The condition picks the row by owner, so
    // the row has to be inserted first.
    void PutTree(const TADCObjects& owner, TKolvexStream& data)
    {
        const auto* fields = Db().DatabaseStructures().TableStructureByDescriptor(u"ADCSTRUC"_s)->FieldDefs();
        // The blob type is taken from the structure of the open database, so the same helper
        // serves all backends without naming a type itself.
        const quint8 type = quint8(fields->GetFieldDef(fields->FindFieldIndex(u"STRUCDEF"_s))->PhysicalDataType);
        // The stream stands at its end after a tree has been written to it, so it is set back to
        // the start before it is handed over.
        data.SetPosition(0);
        Db().KDO_PutBlobData(Db().KDO_GetPrjSQLTabName(u"ADC_ADCSTRUC"_s), u"STRUCDEF"_s,
                             u"(PRJ_ID = :P0) AND (INVID = :P1)"_s, {owner.PRJID, owner.INVID}, type, data);
    }
};

// Stores a tree, reads it back in its current form, then replaces the row by an older form and by
// unreadable bytes. Each reading uses a fresh object, so nothing left in memory can hide a failed
// load.
TEST_P(DocumentTreeStoreTest, OwnerTreesAreStoredAndReadInBothVersions)
{
    TADCObjects object;
    object.PRJID = u"P00001"_s;
    object.INVID = u"P000010001BOH000"_s;
    TADCObject* log = AddTo(object, u"log"_s, u"PDF"_s, "%PDF-1.4 log");
    TADCObjects other;
    other.PRJID = u"P00001"_s;
    other.INVID = u"PROJECT"_s;
    AddTo(other, u"plan"_s, u"PDF"_s, "%PDF-1.4 plan");

    TADCDocumentTree& tree = *object.DocumentTree;
    TADCTreeEntry* photos = tree.AddFolder(tree.GetRootEntry(), u"Fotos Bohrkern"_s);
    object.AddDocumentTreeEntry(photos, log);
    ASSERT_TRUE(object.NewDocTree);
    Db().DOCUMENTS_HandleStructure(tecmd_insert, object);
    // NewDocTree marks a tree that has no row yet. Inserting clears it, so later changes can be
    // stored as updates of that row.
    EXPECT_FALSE(object.NewDocTree);

    // Read back: the owner's own tree, and none for an owner without row.
    TADCObjects read;
    read.PRJID = object.PRJID;
    read.INVID = object.INVID;
    Db().DOCUMENTS_GetADCObjects(read);
    EXPECT_FALSE(read.WithoutLoadedStructure());
    EXPECT_EQ(read.GetFullDocumentPath(log->ADC_ID), u"\\\\Documents\\Fotos Bohrkern\\"_s);
    EXPECT_EQ(read.Count(), 1);
    TADCObjects readOther;
    readOther.PRJID = other.PRJID;
    readOther.INVID = other.INVID;
    Db().DOCUMENTS_GetADCObjects(readOther);
    EXPECT_TRUE(readOther.WithoutLoadedStructure());
    // A missing tree row does not hide the documents: they are found through ADC_ADCLINK, and only
    // their arrangement in folders is lost.
    EXPECT_EQ(readOther.Count(), 1);

    // A tree of an earlier version in the row is read as such.
    TKolvexStream older;
    // The tree in memory is unchanged, so the older form describes the same folder and must lead
    // to the same path when it is read.
    tree.StoreOldForm(&older, 1, 0);
    PutTree(object, older);
    TADCObjects readOld;
    readOld.PRJID = object.PRJID;
    readOld.INVID = object.INVID;
    Db().DOCUMENTS_GetADCObjects(readOld);
    EXPECT_FALSE(readOld.WithoutLoadedStructure());
    EXPECT_EQ(readOld.GetFullDocumentPath(log->ADC_ID), u"\\\\Documents\\Fotos Bohrkern\\"_s);

    // Damaged data leave the owner without stored tree, no error.
    TKolvexStream damaged(QByteArray("garbage"));
    PutTree(object, damaged);
    TADCObjects readDamaged;
    readDamaged.PRJID = object.PRJID;
    readDamaged.INVID = object.INVID;
    Db().DOCUMENTS_GetADCObjects(readDamaged);
    EXPECT_TRUE(readDamaged.WithoutLoadedStructure());
    // Although the stored tree was unreadable, the list has a usable tree that contains the
    // document, so the document can still be reached.
    EXPECT_EQ(readDamaged.DocumentTree->CountADCObjects(), 1);

    Db().DOCUMENTS_HandleStructure(tecmd_delete, object);
    // The plan's owner was never given a tree row, so deleting this one leaves the table empty.
    EXPECT_EQ(Count(u"ADC_ADCSTRUC"_s), 0);
}

// A document can be stored packed. The second argument of DOCUMENTS_ReadDocumentData decides
// whether the caller gets the stored bytes or the unpacked content.
TEST_P(DocumentTreeStoreTest, PackedDataAreUnpackedOnRequest)
{
    TADCObjects owner;
    owner.PRJID = u"DBDEF"_s;
    owner.INVID = u"DATABASE"_s;
    auto document = Stored(QByteArray(3000, 'x'));
    document->ADC_PRJID = owner.PRJID;
    document->ADC_INVID = owner.INVID;
    document->ZipData();
    Db().DOCUMENTS_AddDocument(*document, true);
    Db().DOCUMENTS_ReadDocumentData(*document, false);
    // 3000 equal characters pack very well, so a size below 3000 is proof that the bytes were
    // returned in their stored form.
    EXPECT_LT(document->ADC_DATA->Size(), 3000);
    Db().DOCUMENTS_ReadDocumentData(*document, true);
    EXPECT_EQ(document->ADC_DATA->Bytes(), QByteArray(3000, 'x'));
    EXPECT_TRUE(document->DataZipped());  // the stored form stays packed
}

// A document is looked up by name from the object through its project to the database, and the
// result is returned as text for a portal. A link document on the way leads on to the document it
// names.
TEST_P(DocumentTreeStoreTest, ShowDocumentSearchesUpwardsAndFollowsLinks)
{
    TADCObjects database;
    database.PRJID = u"DBDEF"_s;
    database.INVID = u"DATABASE"_s;
    TADCObjects project;
    project.PRJID = u"P00001"_s;
    project.INVID = u"PROJECT"_s;
    TADCObjects object;
    object.PRJID = u"P00001"_s;
    object.INVID = u"P000010001BOH000"_s;
    AddTo(database, u"Legend"_s, u"PDF"_s, "%PDF legend");
    // The link has no content of its own. The update below sets its target to Legend, followed by
    // an option after the bar that is not part of the name to look up.
    AddTo(project, u"Legend link"_s, u"ADCL"_s, QByteArray());
    // An ADCL row names its target in ADC_FILE.
    Run(u"UPDATE %1 SET ADC_FILE = 'Legend | page=2' WHERE ADC_TYPE = 'ADCL'"_s.arg(T(u"ADC_ADCDATA"_s)));
    AddTo(object, u"Own"_s, u"TXT"_s, "own text");

    // The name is written in lower case but the document is called Legend, so the case does not
    // matter. It is found at the third level, as neither the object nor the project has a document
    // of that name.
    const QString portal = Db().DOCUMENTS_ShowDocument(object.INVID, u"legend"_s, true);
    const QStringList lines = portal.split(u"\r\n"_s);
    // Exactly four parts mean that there is no line break after the last line; a trailing one
    // would give a fifth, empty part.
    ASSERT_EQ(lines.size(), 4) << portal.toStdString();
    EXPECT_EQ(lines[0], u"[DOCUMENT]"_s);
    ASSERT_TRUE(lines[1].startsWith(u"FileName="_s));
    EXPECT_TRUE(lines[1].endsWith(u".pdf"_s));
    // FileName= is nine characters long, so the rest of the line is the path of the temporary
    // file.
    QFile file(lines[1].mid(9));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("%PDF legend"));
    file.close();
    file.remove();   // the portal client deletes it; the test plays that client
    EXPECT_EQ(lines[2], u"DeleteTempFile=1"_s);
    EXPECT_EQ(lines[3], u"DocumentType=PDF"_s);

    // The link at project level leads to the database's document.
    const QString linked = Db().DOCUMENTS_ShowDocument(object.INVID, u"Legend link"_s, true);
    EXPECT_TRUE(linked.endsWith(u"DocumentType=PDF"_s)) << linked.toStdString();
    for (const QString& line : linked.split(u"\r\n"_s))
        if (line.startsWith(u"FileName="_s))
            QFile::remove(line.mid(9));

    // Without object id only the database level counts.
    EXPECT_FALSE(ErrorLines([&] { Db().DOCUMENTS_ShowDocument(QString(), u"Own"_s, true); }).isEmpty());
    // Unlike Own, which exists but lies at a level that is not searched without an object id, this
    // name exists at no level. The message repeats the name as it was asked for.
    const QStringList missing = ErrorLines([&] { Db().DOCUMENTS_ShowDocument(object.INVID, u"nothing"_s, true); });
    ASSERT_FALSE(missing.isEmpty());
    EXPECT_EQ(missing.first(), u"The document 'nothing' could not be found!"_s);
}

// Preparing a document leaves its result in ADC_PRDATA, whose concrete type tells the outcome:
// TADCImageData holds a preview, TADCInfo a message number with text. Failures are recorded that
// way unless the caller asks for an exception.
TEST_P(DocumentTreeStoreTest, PreparedInformationByType)
{
    struct Case {
        QString Type;
        quint16 MessageID;
        QString Start;
    };
    // Each case gives a type, the expected message number and the start of the text. Only the
    // start is compared, because the rest of the longer texts varies with the document.
    const Case cases[] = {
        {u"NULL"_s, 2920, u"Without document"_s},
        {u"ADCL"_s, 2198, u"Document link"_s},
        {u"DOC"_s, 2861, u"The document type '"_s},
        // Without the graphic layer's preparation graphic documents have no preview here; a map
        // document is read for the map's preparation, and one without data is not loaded.
        {u"KGF"_s, 2861, u"The document type '"_s},
        {u"KGM"_s, 2859, u"The document data '"_s},
    };
    for (const Case& c : cases) {
        TADCObject document;
        document.ADC_TYPE = c.Type;
        Db().DOCUMENTS_ADCPrepare(document, 0);
        const auto* info = dynamic_cast<const TADCInfo*>(document.ADC_PRDATA.get());
        ASSERT_NE(info, nullptr) << c.Type.toStdString();
        EXPECT_EQ(info->ADC_MsgID, c.MessageID);
        EXPECT_TRUE(info->ADC_Info.startsWith(c.Start)) << info->ADC_Info.toStdString();
    }
    TADCObject doc;
    doc.ADC_TYPE = u"DOC"_s;
    Db().DOCUMENTS_ADCPrepare(doc, 0);
    // DOC and KLL get the same kind of message with a different ending: a document is offered for
    // showing, a graphic for editing.
    EXPECT_TRUE(static_cast<const TADCInfo*>(doc.ADC_PRDATA.get())->ADC_Info.endsWith(u"<Show document> if necessary."_s));
    TADCObject graphic;
    graphic.ADC_TYPE = u"KLL"_s;
    Db().DOCUMENTS_ADCPrepare(graphic, 0);
    EXPECT_TRUE(static_cast<const TADCInfo*>(graphic.ADC_PRDATA.get())->ADC_Info.endsWith(u"<Edit graphic> if necessary."_s));

    // A linked picture is decoded for the preview; one whose bytes are no picture records 2859.
    QImage pixels(4, 5, QImage::Format_RGB32);
    pixels.fill(Qt::blue);
    ASSERT_TRUE(pixels.save(TempPath(u"photo.bmp"_s), "BMP"));
    WriteFile(u"broken.png"_s, u"not a picture"_s);
    TADCObject linked;
    linked.ADC_TYPE = u"BMP"_s;
    linked.ADC_FILE = TempPath(u"photo.bmp"_s);
    Db().DOCUMENTS_ADCPrepare(linked, 0);
    const auto* decoded = dynamic_cast<const TADCImageData*>(linked.ADC_PRDATA.get());
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Image.size(), QSize(4, 5));
    EXPECT_EQ(decoded->TypeIndex, 2);
    TADCObject broken;
    broken.ADC_ID = 78;
    broken.ADC_NAME = u"broken"_s;
    broken.ADC_TYPE = u"PNG"_s;
    broken.ADC_FILE = TempPath(u"broken.png"_s);
    Db().DOCUMENTS_ADCPrepare(broken, 0);
    const auto* unreadable = dynamic_cast<const TADCInfo*>(broken.ADC_PRDATA.get());
    ASSERT_NE(unreadable, nullptr);
    EXPECT_EQ(unreadable->ADC_MsgID, 2859);
    EXPECT_TRUE(unreadable->ADC_Info.startsWith(u"The document data 'broken' with the ID-number: 78 could not be loaded."_s));

    // Metafiles and PCX pictures are prepared as images by the picture objects.
    const auto WriteBytes = [this](const QString& name, const QByteArray& bytes) {
        QFile file(TempPath(name));
        // A failed ASSERT inside the lambda ends the lambda and not the test. It is allowed here
        // because the lambda returns nothing.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // The colour 0x0000FF is red here, since metafiles keep red in the lowest byte. That is why
    // the expected pixel is qRgb(255, 0, 0), although the same number read as a Qt colour would be
    // blue.
    WriteBytes(u"plan.wmf"_s, Picture_fixture::FilledWMF(200, 100, 0x0000FF));
    WriteBytes(u"plan.emf"_s, Picture_fixture::FilledEMF(200, 100, 0x0000FF));
    QImage photo(6, 4, QImage::Format_RGB888);
    photo.fill(qRgb(0, 200, 0));
    WriteBytes(u"photo.pcx"_s, Picture_fixture::EncodePCX(photo, 24));
    WriteBytes(u"bad.emf"_s, QByteArray("no metafile"));
    // The middle pixel is compared because it lies well inside the filled area. The expected size
    // is that of the prepared image and can differ from the numbers given to the generator: the
    // EMF made with 200 and 100 comes out as 75 by 37.
    const struct {
        QString File;
        QString Type;
        QSize Size;
        QRgb Middle;
    } previews[] = {
        {u"plan.wmf"_s, u"WMF"_s, QSize(200, 100), qRgb(255, 0, 0)},
        {u"plan.emf"_s, u"EMF"_s, QSize(75, 37), qRgb(255, 0, 0)},
        {u"photo.pcx"_s, u"PCX"_s, QSize(6, 4), qRgb(0, 200, 0)},
    };
    for (const auto& p : previews) {
        TADCObject document;
        document.ADC_TYPE = p.Type;
        document.ADC_FILE = TempPath(p.File);
        Db().DOCUMENTS_ADCPrepare(document, 0);
        const auto* prepared = dynamic_cast<const TADCImageData*>(document.ADC_PRDATA.get());
        ASSERT_NE(prepared, nullptr) << p.File.toStdString();
        EXPECT_EQ(prepared->Image.size(), p.Size) << p.File.toStdString();
        // The mask removes the alpha byte on both sides, so an image with and one without an alpha
        // channel compare equal when their colours agree.
        EXPECT_EQ(prepared->Image.pixel(p.Size.width() / 2, p.Size.height() / 2) & 0xFFFFFF, p.Middle & 0xFFFFFF)
            << p.File.toStdString();
        EXPECT_EQ(prepared->TypeIndex, p.Type == u"PCX"_s ? 6 : -1);
    }
    TADCObject badMetafile;
    badMetafile.ADC_TYPE = u"EMF"_s;
    badMetafile.ADC_FILE = TempPath(u"bad.emf"_s);
    Db().DOCUMENTS_ADCPrepare(badMetafile, 0);
    const auto* refused = dynamic_cast<const TADCInfo*>(badMetafile.ADC_PRDATA.get());
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->ADC_MsgID, 2859);

    // A picture whose data cannot be read records 2859 and raises only on request.
    TADCObject picture;
    picture.ADC_ID = 77;
    picture.ADC_NAME = u"core"_s;
    picture.ADC_TYPE = u"PNG"_s;
    Db().DOCUMENTS_ADCPrepare(picture, 0);
    const auto* failed = dynamic_cast<const TADCInfo*>(picture.ADC_PRDATA.get());
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(failed->ADC_Info.startsWith(u"The document data 'core' with the ID-number: 77 could not be loaded."_s));
    // The recorded failure is discarded first, so the second call has to prepare the document
    // again, this time with the option that turns the failure into an exception.
    picture.UnPrepareData();
    EXPECT_FALSE(ErrorLines([&] { Db().DOCUMENTS_ADCPrepare(picture, AdcPo_RaiseException); }).isEmpty());
}

// A PDF of the pages written by the test, each page filled dark over its upper half.
QByteArray TwoPagePdf()
{
    QByteArray bytes;
    // The buffer writes into the byte array and the writer into the buffer, so both have to stay
    // alive and in this order until painting has ended.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&writer);
    for (int page = 0; page < 2; ++page) {
        // A new writer already stands on its first page. A page break before page 0 would add an
        // empty page at the front.
        if (page > 0)
            writer.newPage();
        const QRect area = painter.viewport();
        painter.fillRect(QRect(0, 0, area.width(), area.height() / 2), QColor(10, 10, 10));
    }
    // Ending the painter completes the PDF, including the closing part of the file. The array must
    // not be returned before that, or it would hold an unfinished document.
    painter.end();
    return bytes;
}

// Covers previews whose source lies in the database: a readable PDF, a PDF cut short, and graphic
// documents handed to a hook that stands in for the graphic layer.
TEST_P(DocumentTreeStoreTest, StoredPdfAndGraphicDocumentsGetPreviews)
{
    TADCObjects project;
    project.PRJID = u"PRJ001"_s;
    project.INVID = u"PROJECT"_s;
    const QByteArray pdfBytes = TwoPagePdf();
    TADCObject* pdf = AddTo(project, u"Plan"_s, u"PDF"_s, pdfBytes);
    // Drops the content kept in memory, so preparing has to fetch it from the database. The same
    // is done for the documents further down.
    pdf->UnLoadData();
    Db().DOCUMENTS_ADCPrepare(*pdf, 0);
    const auto* page = dynamic_cast<const TADCImageData*>(pdf->ADC_PRDATA.get());
    ASSERT_NE(page, nullptr);
    qint32 width = 0;
    qint32 height = 0;
    ASSERT_TRUE(pdf->GetImageSize(width, height));
    EXPECT_EQ(QSize(width, height), page->Image.size());
    EXPECT_LE(std::max(width, height), 2000);
    EXPECT_GT(width, height) << "landscape";
    // A quarter of the height lies in the dark upper half and three quarters in the empty lower
    // one. The fill has a grey value of 10, so 60 and 240 leave room for the effects of drawing.
    // This also shows that the page is not upside down.
    EXPECT_LT(qGray(page->Image.pixel(width / 2, height / 4)), 60) << "the dark half is drawn";
    EXPECT_GT(qGray(page->Image.pixel(width / 2, height * 3 / 4)), 240);

    // A truncated PDF gets the information text; an exception only on request.
    TADCObject* cut = AddTo(project, u"Cut"_s, u"PDF"_s, pdfBytes.left(pdfBytes.size() / 3));
    cut->UnLoadData();
    Db().DOCUMENTS_ADCPrepare(*cut, 0);
    const auto* info = dynamic_cast<const TADCInfo*>(cut->ADC_PRDATA.get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->ADC_MsgID, 2859);
    // Without a preview there is no image size. The method answers false, and width and height
    // must not be used after that.
    EXPECT_FALSE(cut->GetImageSize(width, height));
    cut->UnPrepareData();
    EXPECT_FALSE(ErrorLines([&] { Db().DOCUMENTS_ADCPrepare(*cut, AdcPo_RaiseException); }).isEmpty());

    // Graphic documents go through the graphic layer's preparation with their data, calculated
    // first unless asked not to.
    QList<QPair<QByteArray, bool>> asked;
    // The hook records what it receives and then answers in one of two ways: an information object
    // for normal data, an exception for data starting with "bad".
    SetADCGraphicPrepareHook([&](const QByteArray& Data, bool WithFirstCalc) -> std::unique_ptr<TADCPreparedData> {
        asked.append({Data, WithFirstCalc});
        if (Data.startsWith("bad"))
            throw EKolvexError::CreateStr(u"no graphic"_s);
        auto info = std::make_unique<TADCInfo>();
        info->ADC_Info = u"graphic"_s;
        return info;
    });
    TADCObject* kgf = AddTo(project, u"Site"_s, u"KGF"_s, "graphic bytes");
    kgf->UnLoadData();
    Db().DOCUMENTS_ADCPrepare(*kgf, 0);
    // The type is given in lower case and still reaches the hook, so types are compared without
    // regard to case. The option passed below arrives there as false for the first calculation.
    TADCObject* klo = AddTo(project, u"Layout"_s, u"klo"_s, "layout bytes");
    klo->UnLoadData();
    Db().DOCUMENTS_ADCPrepare(*klo, AdcPo_WithOutGraphicFirstCalc);
    TADCObject* bad = AddTo(project, u"Bad"_s, u"KGF"_s, "bad bytes");
    bad->UnLoadData();
    Db().DOCUMENTS_ADCPrepare(*bad, 0);
    // The hook refers to local variables of this test, so it is removed before the first ASSERT
    // that could leave the function early.
    SetADCGraphicPrepareHook({});
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0], (QPair<QByteArray, bool>{"graphic bytes", true}));
    EXPECT_EQ(asked[1], (QPair<QByteArray, bool>{"layout bytes", false}));
    ASSERT_NE(dynamic_cast<const TADCInfo*>(kgf->ADC_PRDATA.get()), nullptr);
    EXPECT_EQ(static_cast<const TADCInfo*>(kgf->ADC_PRDATA.get())->ADC_Info, u"graphic"_s);
    const auto* refused = dynamic_cast<const TADCInfo*>(bad->ADC_PRDATA.get());
    ASSERT_NE(refused, nullptr);
    // The exception thrown by the hook does not reach the caller. It becomes the same information
    // 2859 that the unreadable PDF got.
    EXPECT_EQ(refused->ADC_MsgID, 2859);
}

// A new link always gets its rows, but a place in the folder "Linked Documents" only if the owner
// already has a stored tree. The test also covers the lookups that find a file or address that is
// already linked.
TEST_P(DocumentTreeStoreTest, LinksAreFiledUnderLinkedDocumentsOnlyInAStoredTree)
{
    // Without the description type the link is refused.
    TADCObjects root;
    root.PRJID = u"DBDEF"_s;
    root.INVID = u"DATABASE"_s;
    const QStringList refused = ErrorLines([&] { Db().DOCUMENTS_InsertLink(root, u"https://a.example"_s, true, u"NOPE"_s); });
    ASSERT_FALSE(refused.isEmpty());
    EXPECT_TRUE(refused.first().startsWith(u"The document description type NOPE is not installed."_s));

    InstallDescriptionType();
    // An owner without stored tree gets no folder.
    std::unique_ptr<TADCObject> web = Db().DOCUMENTS_InsertLink(root, u"https://a.example/x"_s, true, u"BHIMG"_s);
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->ADC_TYPE, u"URL"_s);
    // The link row exists, but no tree row was created for its sake. Without a stored tree the
    // owner keeps showing its documents in the default arrangement.
    EXPECT_EQ(Count(u"ADC_ADCSTRUC"_s), 0);
    EXPECT_EQ(Count(u"ADC_ADCLINK"_s, u"INVID = 'DATABASE'"_s), 1);

    // With a stored tree the link is filed under "Linked Documents".
    Db().DOCUMENTS_HandleStructure(tecmd_insert, root);
    // The file has to exist on disk for the link to be made; the same path with .missing added is
    // refused below with a null result.
    const QString file = WriteFile(u"core.jpg"_s, u"jpeg"_s);
    std::unique_ptr<TADCObject> linked = Db().DOCUMENTS_InsertDocumentLink(root, file, u"BHIMG"_s);
    ASSERT_NE(linked, nullptr);
    // The type is the ending of the file name, kept in its own case, and the name is the file name
    // without its folder.
    EXPECT_EQ(linked->ADC_TYPE, u"jpg"_s);
    EXPECT_EQ(linked->ADC_NAME, u"core.jpg"_s);
    EXPECT_EQ(Db().DOCUMENTS_InsertDocumentLink(root, file + u".missing"_s, u"BHIMG"_s), nullptr);
    TADCObjects read;
    read.PRJID = root.PRJID;
    read.INVID = root.INVID;
    Db().DOCUMENTS_GetADCObjects(read);
    EXPECT_EQ(read.GetFullDocumentPath(linked->ADC_ID), u"\\\\Documents\\Linked Documents\\"_s);
    EXPECT_EQ(Db().DOCUMENTS_CheckAlreadyInsertedFile(read, file), linked->ADC_ID);
    // Web addresses are compared without regard to case. If no linked document matches, the answer
    // is -1, which cannot be mistaken for an id.
    EXPECT_EQ(Db().DOCUMENTS_CheckAlreadyInsertedURL(read, u"HTTPS://A.EXAMPLE/X"_s), web->ADC_ID);
    EXPECT_EQ(Db().DOCUMENTS_CheckAlreadyInsertedURL(read, u"https://b.example"_s), -1);

    // The linked files once each, real or as stored; web links are not files.
    TStringList files;
    Db().DOCUMENTS_GetLinkedADCFileNames(files, false);
    // Two links exist by now, but only one leads to a file. The web address is left out of the
    // list.
    ASSERT_EQ(files.Count(), 1);
    EXPECT_EQ(files.Strings(0), file);
}

// A link added under a project folder belongs to the database: it is filed in the database's
// tree, and the project's stored tree gets no entry that would resolve to nothing.
TEST_P(DocumentTreeStoreTest, ALinkUnderAProjectFolderIsFiledInTheDatabasesTree)
{
    // The description type has to be installed first, because a link with an unknown type is
    // refused.
    InstallDescriptionType();
    TADCObjects database;
    database.PRJID = u"DBDEF"_s;
    database.INVID = u"DATABASE"_s;
    TADCObjects project;
    project.PRJID = u"P00001"_s;
    project.INVID = u"PROJECT"_s;
    // Selecting loads the tree state of each owner and inserting then stores it. Both owners need
    // a stored tree; if the project had none, its lack of an entry would prove nothing.
    for (TADCObjects* owner : {&database, &project}) {
        Db().DOCUMENTS_HandleStructure(tecmd_select, *owner);
        Db().DOCUMENTS_HandleStructure(tecmd_insert, *owner);
    }

    std::unique_ptr<TADCObject> link = Db().DOCUMENTS_InsertLink(project, u"https://a.example/plan"_s, true, u"BHIMG"_s);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(Count(u"ADC_ADCLINK"_s, u"INVID = 'DATABASE'"_s), 1);
    TADCObjects projectRead;
    projectRead.PRJID = project.PRJID;
    projectRead.INVID = project.INVID;
    Db().DOCUMENTS_HandleStructure(tecmd_select, projectRead);
    ASSERT_FALSE(projectRead.WithoutLoadedStructure());
    // The project's tree is there but has no entry for the new link. An entry would name a
    // document that the project's own list does not contain.
    EXPECT_EQ(projectRead.GetTreeEntryByADCID(link->ADC_ID), nullptr);
    TADCObjects databaseRead;
    databaseRead.PRJID = database.PRJID;
    databaseRead.INVID = database.INVID;
    Db().DOCUMENTS_GetADCObjects(databaseRead);
    EXPECT_EQ(databaseRead.GetFullDocumentPath(link->ADC_ID), u"\\\\Documents\\Linked Documents\\"_s);
}

// Takes over the aliases of another database. $%DBROOT$ is left out, because it is worked out from
// the folder of each database and the value from elsewhere would be wrong here.
TEST_P(DocumentTreeStoreTest, AliasesFromElsewhereJoinTheTable)
{
    TADCAliasNames source;
    source.Add(u"$DOCS$"_s, u"/srv/docs"_s);
    source.Add(u"$%DBROOT$"_s, u"/elsewhere"_s);
    Db().DOCUMENTS_AddADCAliasNames(source);
    Db().DOCUMENTS_AddADCAliasNames(source);  // known now: not added twice
    EXPECT_EQ(Count(u"ADC_ADCALIAS"_s), 1);
    // The table holds the plain name DOCS. The dollar signs are added when the aliases are read
    // and removed again for storing.
    EXPECT_EQ(Count(u"ADC_ADCALIAS"_s, u"ALIAS_NAME = 'DOCS' AND ALIAS_TEXT = '/srv/docs'"_s), 1);
    Db().DOCUMENTS_GetADCAliasNames();
    // The aliases are read again just before, so this checks the way through the table and not a
    // value left in memory.
    EXPECT_EQ(Db().DOCUMENTS_GetADCRealFileName(u"$DOCS$/a.pdf"_s), u"/srv/docs/a.pdf"_s);
}

// Moves a folder with one document from an object to its project. The link row, both lists and
// both trees have to change together, or a tree would refer to a document of another owner.
TEST_P(DocumentTreeStoreTest, MovingEntriesChangesLinksAndTrees)
{
    TADCObjects source;
    source.PRJID = u"P00001"_s;
    source.INVID = u"P000010001BOH000"_s;
    TADCObjects destination;
    destination.PRJID = u"P00001"_s;
    destination.INVID = u"PROJECT"_s;
    TADCObject* a = AddTo(source, u"a"_s, u"PDF"_s, "a");
    TADCObject* b = AddTo(source, u"b"_s, u"PDF"_s, "b");
    TADCDocumentTree& tree = *source.DocumentTree;
    TADCTreeEntry* folder = tree.AddFolder(tree.GetRootEntry(), u"Moved"_s);
    TADCTreeEntry* entryA = source.AddDocumentTreeEntry(folder, a);
    source.AddDocumentTreeEntry(tree.GetRootEntry(), b);
    destination.DocumentTree->AddFolder(destination.DocumentTree->GetRootEntry(), u"Existing"_s);

    folder->ParentID = 1;  // below the destination's root
    // The first argument is the top entry of the moved part, the second lists all entries that go
    // with it, folder and document alike. Its ParentID already refers to the destination tree.
    Db().DOCUMENTS_ChangeADCLinks(folder, {folder, entryA}, source, destination);
    EXPECT_EQ(Count(u"ADC_ADCLINK"_s, u"INVID = 'PROJECT'"_s), 1);
    EXPECT_EQ(source.Count(), 1);
    EXPECT_EQ(destination.Count(), 1);
    EXPECT_EQ(destination.GetFullDocumentPath(a->ADC_ID), u"\\\\Documents\\Moved\\"_s);
    EXPECT_EQ(source.GetTreeEntryByADCID(a->ADC_ID), nullptr);
    // Both trees differ from their stored state now, so both have to carry the mark; storing only
    // one would lose the folder or leave it in two places.
    EXPECT_TRUE(source.DocTreeChange && destination.DocTreeChange);

    TStringList owners;
    Db().DOCUMENTS_GetChildADCLinks(AdcTet_Database, QString(), 0, owners);
    EXPECT_EQ(owners.Count(), 1);
    Db().DOCUMENTS_GetChildADCLinks(AdcTet_Project, u"P00001"_s, 0, owners);
    ASSERT_EQ(owners.Count(), 1);
    // Document b was not moved, so the object is still an owner with documents and the only one
    // below the project.
    EXPECT_EQ(owners.Strings(0), u"P000010001BOH000"_s);
    // The object's own documents (number 000) are not among its children.
    Db().DOCUMENTS_GetChildADCLinks(AdcTet_Location, u"P00001"_s, 1, owners);
    EXPECT_EQ(owners.Count(), 0);
}

// Copies the same project four times into one destination with different options. Plain copying is
// followed by three synchronising runs, which recognise the documents copied before and do not add
// them again.
TEST_P(DocumentTreeStoreTest, CopyOptionsDecideWhatReachesTheDestination)
{
    TKOwned<TKClass_ProjectParams> from = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    from->SetPrjID(u"P00001"_s);
    TKOwned<TKClass_ProjectParams> to = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    to->SetPrjID(u"P00002"_s);
    TADCObjects project;
    project.PRJID = u"P00001"_s;
    project.INVID = u"PROJECT"_s;
    TADCObject* report = AddTo(project, u"report"_s, u"PDF"_s, "%PDF report v1");
    TADCObject* photo = AddTo(project, u"photo"_s, u"JPG"_s, "jpeg v1");
    TADCTreeEntry* folder = project.DocumentTree->AddFolder(project.DocumentTree->GetRootEntry(), u"Reports"_s);
    project.AddDocumentTreeEntry(folder, report);
    project.AddDocumentTreeEntry(project.DocumentTree->GetRootEntry(), photo);
    Db().DOCUMENTS_HandleStructure(tecmd_insert, project);

    // Reads the destination from the database on each call and turns each document into one line
    // of path, name and content, so a single comparison covers the rows, the tree and the data.
    const auto destination = [&] {
        TADCObjects list;
        list.PRJID = u"P00002"_s;
        list.INVID = u"PROJECT"_s;
        Db().DOCUMENTS_GetADCObjects(list);
        QStringList lines;
        for (qsizetype i = 0; i < list.Count(); ++i) {
            TADCObject* d = list.Items(i);
            Db().DOCUMENTS_ReadDocumentData(*d, true);
            lines.append(list.GetFullDocumentPath(d->ADC_ID) + d->ADC_NAME + u'=' + QString::fromLatin1(d->ADC_DATA->Bytes()));
        }
        // The plain sort puts upper case before lower case, so the lines under Reports come before
        // photo in the expected lists.
        lines.sort();
        return lines;
    };

    // A plain copy: both documents, the tree moved to the destination and renamed.
    Db().DOCUMENTS_CopyADCs(Db(), from.get(), to.get(), -1, -1, 0);
    EXPECT_EQ(destination(), (QStringList{u"\\\\Documents\\Reports\\report=%PDF report v1"_s,
                                          u"\\\\Documents\\photo=jpeg v1"_s}));

    // The source changes one document and gains one.
    Db().DOCUMENTS_UpdateDocumentData(*report, "%PDF report v2", QDateTime(QDate(2025, 1, 2), QTime(8, 0)));
    // The new document is put into the folder Reports and the tree is stored again. Without that
    // update the copy would find the document but not its folder.
    TADCObject* added = AddTo(project, u"new"_s, u"TXT"_s, "new one");
    project.AddDocumentTreeEntry(folder, added);
    Db().DOCUMENTS_HandleStructure(tecmd_update, project);

    struct Case {
        TCopyDocumentOptions Options;
        QStringList Expected;
    };
    // The cases run in this order on the same destination. The third one does not ask for updates,
    // but still expects version 2 of the report, because the second case has already brought it
    // there.
    const Case cases[] = {
        // Synchronised without update or new documents: nothing changes.
        {copydo_snchronize, {u"\\\\Documents\\Reports\\report=%PDF report v1"_s, u"\\\\Documents\\photo=jpeg v1"_s}},
        // With update only: the changed one is replaced, the new one stays out.
        {copydo_snchronize | copydo_update,
         {u"\\\\Documents\\Reports\\report=%PDF report v2"_s, u"\\\\Documents\\photo=jpeg v1"_s}},
        // With new documents: the new one joins its folder.
        {copydo_snchronize | copydo_copynew,
         {u"\\\\Documents\\Reports\\new=new one"_s, u"\\\\Documents\\Reports\\report=%PDF report v2"_s,
          u"\\\\Documents\\photo=jpeg v1"_s}},
    };
    for (const Case& c : cases) {
        Db().DOCUMENTS_CopyADCs(Db(), from.get(), to.get(), -1, -1, c.Options);
        EXPECT_EQ(destination(), c.Expected) << int(c.Options);
    }
    // After four copies there is still one tree row for the destination, so later runs change the
    // existing row and add no further one.
    EXPECT_EQ(Count(u"ADC_ADCSTRUC"_s, u"PRJ_ID = 'P00002'"_s), 1);
}

// The depths and map options of a picture are kept in a row of the table belonging to its
// description type. The test follows that row from adding the document to deleting it.
TEST_P(DocumentTreeStoreTest, DescriptionRecordsCarryDepthsAndMapOptions)
{
    InstallDescriptionType();

    TADCObjects owner;
    owner.PRJID = u"P00001"_s;
    owner.INVID = u"P000010001BOH000"_s;
    std::vector<std::unique_ptr<TADCObject>> images;
    // The first picture covers 1.5 to 4.25, the second has the same upper and lower depth of 3.0
    // and therefore no extent that a picture log could show.
    for (const auto& [from, to] : {std::pair{1.5, 4.25}, std::pair{3.0, 3.0}}) {
        auto image = Stored("jpeg");
        image->ADC_TYPE = u"JPG"_s;
        image->ADC_DESC = u"BHIMG"_s;
        image->ADC_DepthInfo = TADC_DepthInfo{from, to};
        Db().DOCUMENTS_AddDocument(*image, true);
        // The description held in memory is thrown away, so loading further down has to read the
        // depths from the database.
        image->ADC_DESCTable.reset();
        images.push_back(std::move(image));
    }
    auto plain = Stored("%PDF");
    Db().DOCUMENTS_AddDocument(*plain, true);
    images.push_back(std::move(plain));
    const QString descriptions = u"ADC_BHIMGD"_s;
    EXPECT_EQ(Count(descriptions), 2);

    // Equal depths and documents without description leave the picture-log list.
    const qint32 firstID = images.front()->ADC_ID;
    // The list is filtered in place: of three documents one stays. The others are owned by the
    // vector and are destroyed with their entries.
    Db().DOCUMENTS_LoadBoreholeImageDescriptions(images);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images.front()->ADC_ID, firstID);
    ASSERT_NE(images.front()->ADC_PicLogInfo, nullptr);
    EXPECT_DOUBLE_EQ(images.front()->ADC_PicLogInfo->DepthTop, 1.5);
    EXPECT_DOUBLE_EQ(images.front()->ADC_PicLogInfo->DepthBottom, 4.25);

    // Map display options go through the description row.
    Db().DOCUMENTS_SetEGISDocInfo(*images.front(), u"layer=3;alpha=50"_s);
    TADCObject reread;
    reread.ADC_ID = firstID;
    reread.ADC_DESC = u"BHIMG"_s;
    QString options;
    Db().DOCUMENTS_GetEGISDocInfo(reread, options);
    // The field is 60 characters wide and may come back filled with blanks, so it is trimmed
    // before the comparison.
    EXPECT_EQ(options.trimmed(), u"layer=3;alpha=50"_s);

    // Deleting the document deletes its description row too.
    Db().DOCUMENTS_DeleteDocument(*images.front());
    EXPECT_EQ(Count(descriptions, u"ADC_ID = %1"_s.arg(firstID)), 0);
    // The row of the second picture stays, which shows that the deletion is limited to the
    // document's own id.
    EXPECT_EQ(Count(descriptions), 1);
}

// Owners of the document tree: projects, objects (one of them read-only, one not registered)
// and measuring points in both registers, linked to documents at every level.
class DocumentOwnersTest : public DocumentTreeStoreTest {
protected:
    void SetUp() override
    {
        DocumentTreeStoreTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The definition file takes effect only with Define and Open, so the database is opened a
        // second time here. The archive tables made by the parent fixture are still there.
        WriteFile(u"MyDB.INI"_s, u"[Documents]\r\nEnabled=TRUE\r\n"_s);
        Define();
        Open();
        ASSERT_TRUE(Db().IsOpen());
        Db().PRJMAN_Prepare();
        // The third value is the option number of the project. The value 1 makes P00002 read-only,
        // which the lists further down show as ro.
        for (const auto& [id, name, options] : {std::tuple{u"P00001"_s, u"Site A"_s, 0u},
                                               std::tuple{u"P00002"_s, u"Closed"_s, 1u},
                                               std::tuple{u"P00003"_s, u"Empty"_s, 0u}}) {
            TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
            params->SetPrjID(id);
            params->SetPrjName(name);
            params->SetPrjOptions(options);
            params->SetPrjDatabaseName(u"MyDB"_s);
            Db().PRJMAN_HandleProjectParams(2, *params);
        }
        AddObject(u"P00001"_s, 1, u"BOH"_s, u"P000010001BOH000"_s, u"B1"_s);
        // The last argument makes object 2 read-only. Object 3 below gets no name, so lists have
        // to show its INVID instead.
        AddObject(u"P00001"_s, 2, u"BOH"_s, u"P000010002BOH000"_s, u"B2"_s, 1);
        AddObject(u"P00001"_s, 3, u"BOH"_s, u"P000010003BOH000"_s);
        AddPoint(u"LOC_FILREG"_s, u"P000010001FIL001"_s, u"Filter 1"_s);
        AddPoint(u"LOC_PRBREG"_s, u"P000010001PRB001"_s, u"Sample 1"_s);
        AddPoint(u"LOC_PRBREG"_s, u"P000010001PRB002"_s, u"Sample 2"_s);
        AddPoint(u"LOC_PRBREG"_s, u"P000010002PRB001"_s, u"Other"_s);
        int id = 0;
        // Each pair becomes one link row with ids from 1 to 8; no document rows are needed,
        // because the lists look at owners only. Object 2 is linked through a point and not
        // itself, and location 9 has a linked point but no registered object.
        for (const auto& [prjID, invID] : {std::pair{u"DBDEF"_s, u"DATABASE"_s}, {u"P00001"_s, u"PROJECT"_s},
                                           {u"P00002"_s, u"PROJECT"_s}, {u"P00001"_s, u"P000010001BOH000"_s},
                                           {u"P00001"_s, u"P000010001FIL001"_s}, {u"P00001"_s, u"P000010001PRB002"_s},
                                           {u"P00001"_s, u"P000010002PRB001"_s}, {u"P00001"_s, u"P000010009PRB001"_s}})
            Run(u"INSERT INTO %1 (ADC_ID, PRJ_ID, INVID) VALUES (%2, '%3', '%4')"_s.arg(T(u"ADC_ADCLINK"_s))
                    .arg(++id)
                    .arg(prjID, invID));
    }
    // The columns are cut from the INVID, so they cannot contradict it. P000010001FIL001 gives
    // project P00001, location 1 from 0001 and record 1 from 001.
    void AddPoint(const QString& reg, const QString& invID, const QString& name)
    {
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, INVID, INVNAME) VALUES ('%2', %3, %4, '%5', '%6')"_s
                .arg(T(reg), invID.left(6), QString::number(invID.mid(6, 4).toInt()),
                     QString::number(invID.mid(13, 3).toInt()), invID, name));
    }
    // The registers of the point types: FIL a filter table (8), PRB a sample table (9).
    void InstallRegisterTables()
    {
        for (const auto& [descriptor, invType, tableType] :
             {std::tuple{u"BOHFIL"_s, u"FIL"_s, 8}, std::tuple{u"BOHPRB"_s, u"PRB"_s, 9}}) {
            auto* structure = static_cast<TKClass_TableStructure*>(Db().DatabaseOTD().GetTableStructures()->AddClassToCollection(
                TK_KolvexClass::Of<TKClass_TableStructure>()));
            structure->Description()->SetTab_Desc(descriptor);
            structure->Description()->SetTab_Type(tableType);
            structure->Description()->SetTab_InvestigationType(invType);
        }
    }
    // Turns each entry into one line such as P00001|PROJECT|Site A|rw, so that the order, names
    // and write access are compared in one step.
    static QStringList Dump(const std::vector<TADCLinkInfo>& list)
    {
        QStringList lines;
        for (const TADCLinkInfo& info : list)
            lines.append(info.LI_PRJID + u'|' + info.LI_INVID + u'|' + info.LI_NAME + (info.LI_READONLY ? u"|ro"_s : u"|rw"_s));
        return lines;
    }
};

TEST_P(DocumentOwnersTest, ChildListsNameTheLinkedOwnersOfEachLevel)
{
    // Without document description types no node takes documents: every entry is read-only.
    EXPECT_FALSE(Db().DOCUMENTS_AllowOnNode(adcn_Project));
    // The list is reused for each call below and is filled afresh by each one.
    std::vector<TADCLinkInfo> list;
    Db().DOCUMENTS_GetChildADCList(AdcTet_Database, QString(), 0, false, list);
    EXPECT_EQ(Dump(list), (QStringList{u"P00001|PROJECT|Site A|ro"_s, u"P00002|PROJECT|Closed|ro"_s}));

    InstallDescriptionType();
    InstallRegisterTables();
    EXPECT_TRUE(Db().DOCUMENTS_AllowOnNode(adcn_Project));
    EXPECT_TRUE(Db().DOCUMENTS_CheckDocumentRefresh());
    // The loop passes P00001 in each case, yet the database level lists P00002 as well, so that
    // level does not depend on the project id. ParentReadOnly turns each child read-only; when it
    // is false, the child's own state decides.
    const struct {
        TADC_TreeEntryType Level;
        qint32 LocID;
        bool ParentReadOnly;
        QStringList Expected;
    } cases[] = {
        // The database's own documents are no child; a read-only project stays read-only.
        {AdcTet_Database, 0, false, {u"P00001|PROJECT|Site A|rw"_s, u"P00002|PROJECT|Closed|ro"_s}},
        // Each object once, whether linked itself or through its points; an object known only
        // from a point gets its registered INVID, an unregistered one its number.
        {AdcTet_Project, 0, false,
         {u"P00001|P000010001BOH000|B1|rw"_s, u"P00001|P000010002BOH000|B2|ro"_s,
          u"P00001|P000010009???000|9|rw"_s}},
        {AdcTet_Project, 0, true,
         {u"P00001|P000010001BOH000|B1|ro"_s, u"P00001|P000010002BOH000|B2|ro"_s,
          u"P00001|P000010009???000|9|ro"_s}},
        // The points of an object, named from their registers; the object's own link is none.
        {AdcTet_Location, 1, false, {u"P00001|P000010001FIL001|Filter 1|rw"_s, u"P00001|P000010001PRB002|Sample 2|rw"_s}},
        {AdcTet_Location, 9, false, {u"P00001|P000010009PRB001|P000010009PRB001|rw"_s}},
        {AdcTet_Folder, 1, false, {}},
    };
    for (const auto& c : cases) {
        Db().DOCUMENTS_GetChildADCList(c.Level, u"P00001"_s, c.LocID, c.ParentReadOnly, list);
        EXPECT_EQ(Dump(list), c.Expected) << int(c.Level) << ' ' << c.LocID;
    }
}

// Unlike the child lists, these lists come from the registers and not from the links. Project
// P00003, object 3 and point PRB001 of object 1 have no documents and appear all the same.
TEST_P(DocumentOwnersTest, CompleteListsNameEveryPossibleOwner)
{
    InstallDescriptionType();
    std::vector<TADCLinkInfo> list;
    // In the order of the project list (by name).
    Db().DOCUMENTS_GetCompleteADCList(AdcTet_Database, QString(), 0, false, list);
    EXPECT_EQ(Dump(list), (QStringList{u"P00002|PROJECT|Closed|ro"_s, u"P00003|PROJECT|Empty|rw"_s,
                                      u"P00001|PROJECT|Site A|rw"_s}));
    // Location 9 is missing here, although a point of it has a linked document, because no object
    // is registered for it.
    Db().DOCUMENTS_GetCompleteADCList(AdcTet_Project, u"P00001"_s, 0, false, list);
    EXPECT_EQ(Dump(list), (QStringList{u"P00001|P000010001BOH000|B1|rw"_s, u"P00001|P000010002BOH000|B2|ro"_s,
                                      u"P00001|P000010003BOH000|P000010003BOH000|rw"_s}));
    // Samples first, then filters; nothing of the other object.
    Db().DOCUMENTS_GetCompleteADCList(AdcTet_Location, u"P00001"_s, 1, true, list);
    EXPECT_EQ(Dump(list), (QStringList{u"P00001|P000010001PRB001|Sample 1|ro"_s, u"P00001|P000010001PRB002|Sample 2|ro"_s,
                                      u"P00001|P000010001FIL001|Filter 1|ro"_s}));
}

// The section DocumentLinks limits the levels that take documents. Owners on the other levels are
// still listed, but as read-only.
TEST_P(DocumentOwnersTest, NodesLeftOutOfTheDocumentLinksAreReadOnly)
{
    WriteFile(u"MyDB.INI"_s, u"[Documents]\r\nEnabled=TRUE\r\n[DocumentLinks]\r\n1=Database\r\n2=Project\r\n"_s);
    Define();
    Open();
    ASSERT_TRUE(Db().IsOpen());
    InstallDescriptionType();
    EXPECT_TRUE(Db().DOCUMENTS_AllowOnNode(adcn_Project));
    EXPECT_FALSE(Db().DOCUMENTS_AllowOnNode(adcn_Location));
    EXPECT_FALSE(Db().DOCUMENTS_AllowOnNode(adcn_Measurementpoint));
    std::vector<TADCLinkInfo> list;
    Db().DOCUMENTS_GetChildADCList(AdcTet_Project, u"P00001"_s, 0, false, list);
    ASSERT_EQ(list.size(), 3u);
    // Object 1 is writable by itself and the parent was passed as writable, so the mark can only
    // come from the level being left out of the section.
    EXPECT_TRUE(list[0].LI_READONLY);
    Db().DOCUMENTS_GetCompleteADCList(AdcTet_Location, u"P00001"_s, 1, false, list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0].LI_READONLY);
    Db().DOCUMENTS_GetChildADCList(AdcTet_Database, QString(), 0, false, list);
    // Projects are named in the section, so their state is decided as before: Site A can be
    // written to, Closed cannot.
    EXPECT_EQ(Dump(list), (QStringList{u"P00001|PROJECT|Site A|rw"_s, u"P00002|PROJECT|Closed|ro"_s}));
}

// Checks the progress shown while documents are prepared and saved, and that cancelling stops
// between documents and leaves the finished ones usable.
TEST_P(DocumentTreeStoreTest, PreparingAndSavingShowTheirProgress)
{
    TADCObjects owner;
    owner.PRJID = u"P00001"_s;
    owner.INVID = u"PROJECT"_s;
    QImage pixels(3, 2, QImage::Format_RGB32);
    pixels.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && pixels.save(&buffer, "PNG"));
    TADCObject* picture = AddTo(owner, u"core photo"_s, u"PNG"_s, png);
    TADCObject* report = AddTo(owner, u"report"_s, u"PDF"_s, "%PDF-1.4 report");
    // Only the picture has to be fetched from the database; the report still has its content in
    // memory when preparing starts.
    picture->UnLoadData();

    // One step per document, each named; the picture is read from the database.
    FInteraction.Captions.clear();
    FInteraction.Texts.clear();
    EXPECT_TRUE(Db().DOCUMENTS_ADCPrepareList({picture, report}, 0));
    EXPECT_EQ(FInteraction.Captions,
              (QStringList{u"Load document data"_s, u"Load document data"_s, u"Load document data"_s}));
    EXPECT_EQ(FInteraction.Texts,
              (QStringList{u"core photo"_s, u"Prepare document"_s, u"report"_s, u"Prepare document"_s}));
    // The usage count has to be back at 0, so each start of the display was matched by an end. It
    // is checked again after the cancelled run, where an early return could skip the end.
    EXPECT_EQ(FInteraction.UsageCnt, 0);
    const auto* image = dynamic_cast<const TADCImageData*>(picture->ADC_PRDATA.get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Data, png);
    EXPECT_EQ(image->Image.size(), QSize(3, 2));
    ASSERT_NE(dynamic_cast<const TADCInfo*>(report->ADC_PRDATA.get()), nullptr);

    // Cancelled at the second document: the first is prepared, the second is not.
    picture->UnPrepareData();
    report->UnPrepareData();
    // The step for cancelling is counted from those already made in this test. The picture takes
    // two steps, so the third one falls on the report.
    FInteraction.CancelAtStep = FInteraction.Steps + 3;
    EXPECT_FALSE(Db().DOCUMENTS_ADCPrepareList({picture, report}, 0));
    EXPECT_NE(picture->ADC_PRDATA, nullptr);
    EXPECT_EQ(report->ADC_PRDATA, nullptr);
    EXPECT_EQ(FInteraction.UsageCnt, 0);
    FInteraction.CancelAtStep = 0;
    // The mark for a cancelled action outlives the call. It is taken back here, so the saving
    // below does not start as already cancelled.
    FInteraction.Flags().ActionCancelled = false;

    // Saving a copy runs under its own caption, named after the document.
    FInteraction.Captions.clear();
    FInteraction.Texts.clear();
    // The content is dropped from memory, so the saved file shows that DOCUMENTS_SaveAs loads it
    // by itself.
    report->UnLoadData();
    const QString target = TempPath(u"copy.pdf"_s);
    Db().DOCUMENTS_SaveAs(*report, target);
    EXPECT_EQ(FInteraction.Captions, QStringList{u"Save document under"_s});
    EXPECT_EQ(FInteraction.Texts, QStringList{u"report"_s});
    EXPECT_EQ(FInteraction.UsageCnt, 0);
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("%PDF-1.4 report"));
}

// Checks the forms that return document rows as a table: by ids, all of them, and by a list of
// links. The number passed last is the highest field that is filled.
TEST_P(DocumentTreeStoreTest, TableFormsReadTheRowsOfTheIds)
{
    TADCObjects owner;
    owner.PRJID = u"P00001"_s;
    owner.INVID = u"PROJECT"_s;
    AddTo(owner, u"first"_s, u"PDF"_s, "one");
    AddTo(owner, u"second"_s, u"PDF"_s, "two");
    TADCObject* third = AddTo(owner, u"third"_s, u"TIF"_s, QByteArray());
    Run(u"UPDATE %1 SET ADC_FILE = 'x.tif' WHERE ADC_ID = %2"_s.arg(T(u"ADC_ADCDATA"_s)).arg(third->ADC_ID));
    // Values are trimmed because fields of fixed width may be filled up with blanks, which would
    // make the comparison depend on the backend.
    const auto column = [](const TKClass_Table& table, qint32 field) {
        QStringList values;
        for (qsizetype r = 0; r < table.GetRecordCount(); ++r)
            values.append(table.GetRecord(r)->GetValue(field).trimmed());
        return values;
    };

    // In the order of the ids asked for; an unknown id gives no row; fields after the last stay empty.
    TKOwned<TKClass_Table> table = Db().DOCUMENTS_GetADCDatasByIDs({3, 99, 1}, 4);
    ASSERT_TRUE(table);
    EXPECT_EQ(column(*table, 0), (QStringList{u"3"_s, u"1"_s}));
    EXPECT_EQ(column(*table, 4), (QStringList{u"third"_s, u"first"_s}));
    // Field 5 exists in the table but lies beyond the last requested field 4. With 8 as the limit
    // the same field holds the file name x.tif.
    EXPECT_EQ(column(*table, 5), (QStringList{QString(), QString()}));
    table = Db().DOCUMENTS_GetADCDatasByIDs({3}, 8);
    EXPECT_EQ(column(*table, 5), QStringList{u"x.tif"_s});
    // An empty list of ids gives a table without rows, not a null result, so the caller can use it
    // without a check.
    EXPECT_EQ(Db().DOCUMENTS_GetADCDatasByIDs({}, 8)->GetRecordCount(), 0);

    // An empty table gets every row, in id order; a link list replaces what the table held.
    TKOwned<TKClass_Table> all = TK_Kolvex::CreateRoot<TKClass_Table>();
    EXPECT_EQ(Db().DOCUMENTS_GetADCDatas(*all, 4), 3);
    EXPECT_EQ(column(*all, 4), (QStringList{u"first"_s, u"second"_s, u"third"_s}));
    TADCLinkColl links;
    links.Items.push_back({2, u"P00001"_s, u"PROJECT"_s});
    // The table held three rows before this call and must hold one afterwards, that of document 2.
    EXPECT_EQ(Db().DOCUMENTS_GetADCDatasByLinkList(links, *all, 4), 1);
    EXPECT_EQ(column(*all, 4), QStringList{u"second"_s});
    links.Items.clear();
    // An empty list of links means no documents. It must not be taken for a missing condition,
    // which would bring in all rows.
    EXPECT_EQ(Db().DOCUMENTS_GetADCDatasByLinkList(links, *all, 4), 0);
    EXPECT_EQ(all->GetRecordCount(), 0);
}

// DocumentOwnersTest derives from DocumentTreeStoreTest, but its tests are instantiated apart; the
// tests of the parent are not repeated with the larger set of owners.
INSTANTIATE_TEST_SUITE_P(Backends, DocumentOwnersTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);

INSTANTIATE_TEST_SUITE_P(Backends, DocumentTreeStoreTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);

} // namespace
} // namespace PJ_TC_Documents_test

namespace PJ_TC_Documents_test {
namespace {

using namespace Qt::StringLiterals;

// Fixture for queries that depend on settings of a single installation. These settings come from
// the program configuration, which a test builds for itself from a few lines.
class CustomerTest : public DocumentsTest {
protected:
    void TearDown() override
    {
        // The configuration is global, so it is freed after each test. Otherwise the settings
        // would still apply to the next one, which may rely on a missing entry.
        FreeProgramConfig();
        DocumentsTest::TearDown();
    }
    // Loads the given lines as if they stood in the ini file below the heading SpecialFunctions.
    // The lines may open further sections themselves, and a test can call this again to switch to
    // other settings.
    void Special(const QString& lines)
    {
        CreateProgramConfig(FTemp->path());
        TExtMemIniFile ini;
        ini.SetStringsFromString(u"[SpecialFunctions]\r\n"_s + lines);
        ProgramConfig()->GetConfigSpecialFunctions()->ReadFromKolvexIni(ini);
    }
};

// The height query answers with a number in both cases: a height, or a negative code with the
// explanation in the error text. A missing setting raises an error instead, as there is nothing to
// ask.
TEST_P(CustomerTest, MedroHeightReturnsItsErrorCodes)
{
    // Without the setting: 5607 naming the key.
    QString error;
    const QStringList missing = ErrorLines([&] { Db().MEDRO_GetHoehe(1, 2, error); });
    ASSERT_FALSE(missing.isEmpty());
    EXPECT_EQ(missing.first(), u"Missing entry in the Kolvex.ini : MEDROGetHoehe"_s);
    EXPECT_FALSE(ErrorLines([&] { Db().MEDRO_GetGemarkung(1, 2); }).isEmpty());

    const QString heights = T(u"MEDRO_H"_s);
    Run(u"CREATE TABLE %1 (X NUMERIC, Y NUMERIC, H NUMERIC, G VARCHAR(40))"_s.arg(heights));
    Run(u"INSERT INTO %1 VALUES (1, 2, 123.456, 'Nordfeld')"_s.arg(heights));
    Run(u"INSERT INTO %1 VALUES (3, 4, -2003, 'x')"_s.arg(heights));
    Run(u"INSERT INTO %1 VALUES (5, 6, -2050, 'y')"_s.arg(heights));
    // The marker %1 is replaced here by the table name, while each %s stays in the text as the
    // place for a coordinate, filled in when the query is run.
    Special(u"MEDROGetHoehe=SELECT H FROM %1 WHERE X = %s AND Y = %s\r\n"
            u"MEDROGetGemarkung=SELECT G FROM %1 WHERE X = %s AND Y = %s\r\n"_s.arg(heights));
    struct Case {
        double X, Y;
        double Height;
        QString ErrorEnd;
    };
    // The stored 123.456 comes back rounded to 123.46. At (3, 4) the table itself holds the code
    // -2003, at (9, 9) there is no row and the result is -2001, and the code -2050 has no known
    // text and is reported as unknown.
    const Case cases[] = {
        {1, 2, 123.46, QString()},
        {3, 4, -2003, u"(also DGM an der Stelle nicht Lückenlos)."_s},
        {9, 9, -2001, u"(keine GK - Koordinaten)."_s},
        {5, 6, -2050, u": unknown"_s},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Db().MEDRO_GetHoehe(c.X, c.Y, error), c.Height) << c.X;
        if (c.ErrorEnd.isEmpty()) {
            EXPECT_TRUE(error.isEmpty());
        } else {
            EXPECT_TRUE(error.startsWith(u"Error:"_s)) << error.toStdString();
            EXPECT_TRUE(error.endsWith(c.ErrorEnd)) << error.toStdString();
        }
    }
    EXPECT_EQ(Db().MEDRO_GetGemarkung(1, 2).trimmed(), u"Nordfeld"_s);
    // No row exists for these coordinates. Unlike the height query this one has no code to return,
    // so it raises an error.
    const QStringList none = ErrorLines([&] { Db().MEDRO_GetGemarkung(7, 7); });
    ASSERT_FALSE(none.isEmpty());
    EXPECT_TRUE(none.first().startsWith(u"Für die Koordinaten konnte keine Gemeinde"_s));
}

// A database without object types still gets a fingerprint. After closing the result is an empty
// string, so callers can tell that nothing was calculated.
TEST_P(CustomerTest, FingerprintOfADatabaseWithoutObjectTypes)
{
    ASSERT_EQ(Db().DatabaseOTD().ObjectTypeCount(), 0);
    RestartTrace();
    EXPECT_EQ(Db().CHARTWEAVER_GetFingerPrint(), u"d41d8cd98f00b204e9800998ecf8427e"_s);
    Db().KDO_CloseDataBase();
    EXPECT_EQ(Db().CHARTWEAVER_GetFingerPrint(), QString());
}

// The fingerprint depends on table names and row counts, not on the content of the rows. The test
// builds the expected text itself and compares the digests.
TEST_P(CustomerTest, FingerprintCountsObjectTypeAndMeasurementTables)
{
    Db().DatabaseOTD().AddObjectType(*MakeDefinitions(), u"BOHRUNG"_s, false);
    Db().DatabaseINV().GetInvTypes()->AddInvType(u"BRG"_s, u"Borehole points"_s, 0)->SetDataTypes({u"ABC"_s, u"LDM"_s});
    Db().DatabaseINV().GetDataTypes()->AddDataType(u"ABC"_s, u"Small"_s, 0);
    // The option OptLDM changes which tables belong to a data type: LDM has the three tables
    // DAT01, TXT01 and VAL01, while ABC has the single table TAB01.
    Db().DatabaseINV().GetDataTypes()->AddDataType(u"LDM"_s, u"List"_s, 1u << TKClass_MeasurementDataType::OptLDM);
    const QStringList tables = {u"LOC_BHCLASS"_s,   u"LOC_BHHEAD"_s,    u"LOC_BHLAYER"_s,   u"MES_ABCTAB01"_s,
                                u"MES_LDMDAT01"_s, u"MES_LDMTXT01"_s, u"MES_LDMVAL01"_s};
    for (const QString& table : tables)
        Run(u"CREATE TABLE %1 (A INTEGER)"_s.arg(T(table)));
    Run(u"INSERT INTO %1 (A) VALUES (1)"_s.arg(T(u"LOC_BHHEAD"_s)));
    Run(u"INSERT INTO %1 (A) VALUES (2)"_s.arg(T(u"LOC_BHHEAD"_s)));
    // The number of registered objects comes from the prepared database, so it is counted and not
    // assumed.
    const int objects = Count(u"LOC_LOCREG"_s);

    QString text;
    // The order of the names matters, since a different order gives a different digest; they stand
    // in alphabetical order across object and measurement tables. Each one adds a heading and a
    // count, such as [KOLVEX_LOC_BHHEAD] and COUNT =2.
    for (const QString& table : QStringList{u"LOC_BHCLASS"_s, u"LOC_BHHEAD"_s, u"LOC_BHLAYER"_s, u"LOC_LOCREG"_s,
                                            u"MES_ABCTAB01"_s, u"MES_LDMDAT01"_s, u"MES_LDMTXT01"_s,
                                            u"MES_LDMVAL01"_s}) {
        const int count = table == u"LOC_BHHEAD"_s ? 2 : (table == u"LOC_LOCREG"_s ? objects : 0);
        text += u"[KOLVEX_"_s + table + u"]\r\nCOUNT ="_s + QString::number(count) + u"\r\n"_s;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size());
    EXPECT_EQ(Db().CHARTWEAVER_GetFingerPrint(),
              QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));

    // A table that cannot be counted fails the fingerprint.
    Run(u"DROP TABLE %1"_s.arg(T(u"MES_LDMVAL01"_s)));
    // The missing table is not counted as 0, because that could not be told apart from an empty
    // table.
    EXPECT_FALSE(ErrorLines([&] { Db().CHARTWEAVER_GetFingerPrint(); }).isEmpty());
}

// Secrets in memory for the time of a test.
class MemorySecrets : public IKolvexSecretStore {
public:
    void StoreSecret(const QString& name, const QString& secret) override { Items[name] = secret; }
    // For an unknown name the secret is set to an empty string and the result is false, so the
    // caller's variable does not keep an older value.
    bool LoadSecret(const QString& name, QString& secret) override
    {
        secret = Items.value(name);
        return Items.contains(name);
    }
    void DeleteSecret(const QString& name) override { Items.remove(name); }
    QHash<QString, QString> Items;
};

// Follows the setting for the workflow database from the ini text to the connection string and the
// statement that are sent, and the answer back into the project parameters. A query procedure set
// by the test takes the place of the workflow database.
TEST_P(CustomerTest, WorkflowProjectInformation)
{
    auto secrets = std::make_unique<MemorySecrets>();
    secrets->Items.insert(u"HOMV_WFM_ADOConnection"_s, u"s3cret;x"_s);
    // The store takes over the object here and the local pointer is empty afterwards, so the
    // secret has to be put in before this line.
    InitKolvexSecretStore(std::move(secrets));
    // Puts back the query procedure and frees the secret store when the test ends, also when an
    // ASSERT leaves the function early. Both are global and would otherwise affect later tests.
    struct Guard {
        TPJO_Database::THOMVQueryProc Previous;
        ~Guard()
        {
            TPJO_Database::SetHOMVQueryProc(std::move(Previous));
            FreeKolvexSecretStore();
        }
    } guard;
    struct Call {
        QString Connection;
        QString SQL;
    };
    QList<Call> calls;
    // The workflow database: a procedure that knows project "ALIAS-1" only.
    guard.Previous = TPJO_Database::SetHOMVQueryProc([&](const QString& connection, const QString& sql, TKClass_Table& dest) {
            // The call is recorded before the answer is decided, so the statement can also be
            // checked when the project is not found.
            calls.append({connection, sql});
            dest.GetFieldDefs()->AddField(u"PRJ"_s, u"C"_s, 20, 0);
            dest.GetFieldDefs()->AddField(u"CLIENT"_s, u"C"_s, 40, 0);
            dest.GetFieldDefs()->AddField(u"SITE"_s, u"C"_s, 40, 0);
            if (!sql.endsWith(u"'ALIAS-1'"_s))
                return 0;
            TKClass_Record* row = dest.AppendRecord();
            row->SetValue(0, u"ALIAS-1"_s);
            row->SetValue(1, u"City works   "_s);
            row->SetValue(2, u" Harbour"_s);
            return 1;
        });
    Special(u"[HOMV_WFM]\r\nADOConnection=Provider=SQLOLEDB;Data Source=wfm;User ID=kolvex;Password="_s +
            SecretStoreReference(u"HOMV_WFM_ADOConnection"_s) + u"\r\nKolvexProjectInfoProcedure=GetPrjInfo\r\n"_s);

    TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    params->SetPrjAlias(u"ALIAS-1"_s);
    params->EnhancedProjectParams()->AddString(u"old"_s);
    Db().PROJECT_GetHOMV_WFM_Info(*params);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].SQL, u"exec GetPrjInfo 'ALIAS-1'"_s);
    // The secret contains a semicolon, which also separates the parts of a connection string.
    // Getting the full value back shows that it was inserted so that it stays one part.
    EXPECT_EQ(KDO_ConnectionStringValue(calls[0].Connection, u"Password"_s), u"s3cret;x"_s);
    const TKClass_StringList& further = *params->EnhancedProjectParams();
    // The old entry is gone and the first column, the project number, is not taken over, which
    // leaves two values. Blanks at the end are removed, the one in front of Harbour stays.
    ASSERT_EQ(further.Count(), 2);
    EXPECT_EQ(further.Items(0), u"City works"_s);
    EXPECT_EQ(further.Items(1), u" Harbour"_s);

    // An unknown alias: 4138 wrapped in 4137; a quote in the alias stays inside the literal.
    params->SetPrjAlias(u"O'Brien"_s);
    const QStringList lines = ErrorLines([&] { Db().PROJECT_GetHOMV_WFM_Info(*params); });
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], u"The project number 'O'Brien' was not found in the workflow management database"_s);
    EXPECT_EQ(lines[1], u"The information for the project 'O'Brien' could not read from the workflow management database."_s);
    // Inside an SQL literal a quote is written twice, so O'Brien is sent as 'O''Brien' and the
    // literal does not end after the O.
    EXPECT_EQ(calls.last().SQL, u"exec GetPrjInfo 'O''Brien'"_s);
    // The two values of the earlier project are removed even though the query failed, so they
    // cannot be taken for information about the new one.
    EXPECT_EQ(further.Count(), 0);

    // A reference other than the setting's own names no secret: no password goes out.
    Special(u"[HOMV_WFM]\r\nADOConnection=Provider=SQLOLEDB;Data Source=wfm;User ID=kolvex;Password="_s +
            SecretStoreReference(u"UserSettings\\Proxy\\ProxyPassword"_s) +
            u"\r\nKolvexProjectInfoProcedure=GetPrjInfo\r\n"_s);
    // The alias is one the procedure knows, so the call succeeds and only the password part of the
    // connection differs from the first run.
    params->SetPrjAlias(u"ALIAS-1"_s);
    Db().PROJECT_GetHOMV_WFM_Info(*params);
    EXPECT_EQ(KDO_ConnectionStringValue(calls.last().Connection, u"Password"_s), QString());
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);

} // namespace
} // namespace PJ_TC_Documents_test
