#include "db/project/PJ_TC.h"

#include "documents/ADCDocumentOpener.h"
#include "documents/DocumentsStart.h"
#include "documents/TADCAliasNames.h"
#include "documents/TADCObject.h"
#include "tables/TK_TableStructures.h"
#include "tests/db/project/PJ_TC_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

namespace PJ_TC_Documents_test {
namespace {

class DocumentsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        InstallDocumentsServices();
        ProjectFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Prepare();
    }
    void TearDown() override
    {
        ProjectFixture::TearDown();
        SetADCObjectTypeDefsFactory({});
    }
    int Count(const QString& table, const QString& condition = QString())
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + T(table) +
                      (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition))
            .toInt();
    }
    // One stored document with its link row and a folder-tree row of the owner.
    void AddDocument(int id, const QString& prjID, const QString& invID)
    {
        Run(QStringLiteral("INSERT INTO %1 (ADC_ID, ADC_TYPE, ADC_NAME, ADC_SIZE) VALUES (%2, 'PDF', 'doc %2', 0)")
                .arg(T(QStringLiteral("ADC_ADCDATA"))).arg(id));
        Run(QStringLiteral("INSERT INTO %1 (ADC_ID, PRJ_ID, INVID) VALUES (%2, '%3', '%4')")
                .arg(T(QStringLiteral("ADC_ADCLINK"))).arg(id).arg(prjID, invID));
        Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, INVID) VALUES ('%2', '%3')")
                .arg(T(QStringLiteral("ADC_ADCSTRUC")), prjID, invID));
    }
};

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
    for (const QString& structure : {QStringLiteral("ADCDATA"), QStringLiteral("ADCLINK"), QStringLiteral("ADCSTRUC"),
                                     QStringLiteral("ADCALIAS")})
        EXPECT_NE(Db().DatabaseStructures().TableStructureByDescriptor(structure), nullptr) << structure.toStdString();

    Reopen();
    EXPECT_TRUE(Db().HasADCTabs);

    // A table that fails the check leaves the archive unknown, without an error.
    Run(QStringLiteral("DROP TABLE ") + T(QStringLiteral("ADC_ADCSTRUC")));
    Reopen();
    ASSERT_TRUE(Db().IsOpen());
    EXPECT_FALSE(Db().HasADCTabs);
    TStringList ids;
    EXPECT_EQ(Db().DOCUMENTS_GetADCObjectIDs(QStringLiteral("1 = 1"), ids), 0);
}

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
    Define();
    Open();
    ASSERT_TRUE(Db().IsOpen());
    ASSERT_NE(Db().DOCUMENTS_GetObjectTypeDefs(), nullptr);
    EXPECT_TRUE(Db().DOCUMENTS_CanUse());
    Db().DOCUMENTS_GetTypeInfo(QStringLiteral("PDF"), info);
    EXPECT_FALSE(info.CanAdd);
    Db().DOCUMENTS_GetTypeInfo(QStringLiteral("doc"), info);
    EXPECT_TRUE(info.CanAdd);
    EXPECT_TRUE(info.CanStoreInDB);
    EXPECT_EQ(info.Descriptors, QStringLiteral("ADCDOC"));
    EXPECT_EQ(info.ZipOption, 1);
    EXPECT_EQ(Db().DOCUMENTS_MaxDocumentSize(QStringLiteral("DOC")), 1000);
    Db().DOCUMENTS_GetTypeInfo(QStringLiteral("SHP"), info);
    EXPECT_TRUE(info.CanAdd);
    EXPECT_FALSE(info.CanStoreInDB);
    Db().DOCUMENTS_GetTypeInfo(QStringLiteral("TIF"), info);
    EXPECT_FALSE(info.CanAdd);
    EXPECT_FALSE(info.FavouredLink);
    QString filter;
    Db().DOCUMENTS_GetTypeIncludeFilter(filter);
    EXPECT_EQ(filter, QStringLiteral("Documents (*.doc;*.shp)|*.doc;*.shp"));
}

TEST_P(DocumentsTest, AliasesComeFromTheTableAndTheDatabaseFolder)
{
    Db().DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    const QString docs = QDir::cleanPath(FTemp->path()) + QStringLiteral("/links/docs");
    Run(QStringLiteral("INSERT INTO %1 (ALIAS_ID, ALIAS_NAME, ALIAS_TEXT) VALUES (1, 'DOCS', '%2')")
            .arg(T(QStringLiteral("ADC_ADCALIAS")), docs));
    Run(QStringLiteral("INSERT INTO %1 (ALIAS_ID, ALIAS_NAME, ALIAS_TEXT) VALUES (2, 'EMPTY', ' ')")
            .arg(T(QStringLiteral("ADC_ADCALIAS"))));
    Db().DOCUMENTS_GetADCAliasNames();
    EXPECT_TRUE(Db().ADCAliasNames().HasAlias(QStringLiteral("$DOCS$")));
    EXPECT_FALSE(Db().ADCAliasNames().HasAlias(QStringLiteral("$EMPTY$")));
    EXPECT_EQ(Db().DOCUMENTS_GetADCAliasFileName(docs + QStringLiteral("/a.pdf")), QStringLiteral("$DOCS$/a.pdf"));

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
    EXPECT_EQ(Db().DOCUMENTS_GetADCRealFileName(stored), file);
}

TEST_P(DocumentsTest, DeletingAnObjectOrProjectRemovesOnlyItsDocuments)
{
    Db().DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    AddDocument(1, QStringLiteral("AB_123"), QStringLiteral("AB_1230001BOH000"));
    AddDocument(2, QStringLiteral("AB_123"), QStringLiteral("AB_1230001SMP001"));
    AddDocument(3, QStringLiteral("AB_123"), QStringLiteral("AB_1230002BOH000"));
    AddDocument(4, QStringLiteral("AB_123"), QStringLiteral("PROJECT"));
    AddDocument(5, QStringLiteral("ABX123"), QStringLiteral("ABX1230001BOH000"));

    Db().DOCUMENTS_DeleteADCObjects(QStringLiteral("AB_123"), 1);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCDATA")), 3);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCDATA"), QStringLiteral("ADC_ID IN (1, 2)")), 0);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCLINK")), 3);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCSTRUC")), 3);

    Db().DOCUMENTS_DeleteADCObjects(QStringLiteral("AB_123"), -1);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCDATA")), 1);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCLINK"), QStringLiteral("PRJ_ID = 'ABX123'")), 1);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCSTRUC")), 1);
}

TEST(DocumentsLinkInfoTest, OwnerOfEachLevel)
{
    struct Case {
        qint32 Level;
        const char* Point;
        const char* PRJID;
        const char* INVID;
    };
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

INSTANTIATE_TEST_SUITE_P(Backends, DocumentsTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);

} // namespace
} // namespace PJ_TC_Documents_test

namespace PJ_TC_Documents_test {
namespace {

class DocumentDataTest : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
        FPreviousSave = TPJO_Database::SetDocumentSaveHandler([this](const TADCObject&) { return SaveAs; });
    }
    void TearDown() override
    {
        TPJO_Database::SetDocumentSaveHandler(std::move(FPreviousSave));
        DocumentsTest::TearDown();
    }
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

TEST_P(DocumentDataTest, StoredDocumentsAreAddedReadAndDeleted)
{
    auto first = Stored(QByteArray("%PDF-1.4 first"));
    Db().DOCUMENTS_AddDocument(*first, true);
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
    Db().DOCUMENTS_ReadDocumentData(reader, true);
    ASSERT_NE(reader.ADC_DATA, nullptr);
    EXPECT_EQ(reader.ADC_DATA->Bytes(), QByteArray(70000, 'x'));

    std::vector<std::unique_ptr<TADCObject>> listed;
    Db().DOCUMENTS_ReadDocumentInfos(QStringLiteral("P00001"), QStringLiteral("P000010001BOH000"), listed);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->ADC_NAME, QStringLiteral("log.pdf"));
    EXPECT_EQ(listed[0]->ADC_DATETIME, QDateTime(QDate(2024, 5, 3), QTime(10, 15)));
    EXPECT_EQ(listed[1]->ADC_SIZE, 70000);
    EXPECT_EQ(listed[1]->ADC_DATA, nullptr);
    Db().DOCUMENTS_ReadDocumentInfos(QStringLiteral("P00001"), QStringLiteral("PROJECT"), listed);
    EXPECT_TRUE(listed.empty());
    EXPECT_EQ(Db().DOCUMENTS_GetADCObjectByID(2)->ADC_TYPE, QStringLiteral("PDF"));
    EXPECT_TRUE(ErrorLines([&] { Db().DOCUMENTS_GetADCObjectByID(9); })
                    .join(u'\n')
                    .contains(QStringLiteral("The document with the ID ADC_ID=9 could not be found!")));

    Db().DOCUMENTS_DeleteDocument(*first);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCDATA")), 1);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCLINK")), 1);
    reader.ADC_ID = 1;
    const QStringList lines = ErrorLines([&] { Db().DOCUMENTS_ReadDocumentData(reader, true); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("The document data 'log.pdf' with the ID-number: 1 could not be loaded.")))
        << lines.join(u'\n').toStdString();
    EXPECT_EQ(reader.ADC_DATA, nullptr);
}

TEST_P(DocumentDataTest, AFailedAddLeavesNoRows)
{
    // A link row that already holds the next id makes the last insert fail.
    Run(QStringLiteral("CREATE UNIQUE INDEX XADCLINKID ON %1 (ADC_ID)").arg(T(QStringLiteral("ADC_ADCLINK"))));
    Run(QStringLiteral("INSERT INTO %1 (ADC_ID, PRJ_ID, INVID) VALUES (1, 'P00009', 'PROJECT')")
            .arg(T(QStringLiteral("ADC_ADCLINK"))));
    auto document = Stored(QByteArray("data"));
    EXPECT_FALSE(ErrorLines([&] { Db().DOCUMENTS_AddDocument(*document, true); }).isEmpty());
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCDATA")), 0);
    EXPECT_EQ(Count(QStringLiteral("ADC_ADCLINK")), 1);
}

TEST_P(DocumentDataTest, UpdateOverTheLimitOffersAFileAndReportsWhatWasStored)
{
    WriteFile(QStringLiteral("MyDB.INI"),
              QStringLiteral("[Documents]\r\nMaxDBDocSize=2048\r\n[DocumentTypes]\r\n1=PDF\r\n[PDF]\r\nStoreInDB=TRUE\r\n"));
    Define();
    Open();
    ASSERT_TRUE(Db().HasADCTabs);
    auto document = Stored(QByteArray("old"));
    Db().DOCUMENTS_AddDocument(*document, true);
    const QByteArray large(2049 * 1024, 'L');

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
    EXPECT_TRUE(Db().DOCUMENTS_UpdateDocumentData(*document, large, QDateTime::currentDateTime()));
    EXPECT_EQ(QFileInfo(SaveAs).size(), large.size());
    FInteraction.QueueAnswer(mrCancel);
    EXPECT_FALSE(Db().DOCUMENTS_UpdateDocumentData(*document, large, QDateTime::currentDateTime()));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ADC_SIZE FROM ") + T(QStringLiteral("ADC_ADCDATA"))).toInt(), 3);

    // Within the limit the data are stored without a question.
    const qsizetype asked = FInteraction.Questions.size();
    EXPECT_TRUE(Db().DOCUMENTS_UpdateDocumentData(*document, QByteArray(2048 * 1024, 'S'), QDateTime::currentDateTime()));
    EXPECT_EQ(FInteraction.Questions.size(), asked);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ADC_SIZE FROM ") + T(QStringLiteral("ADC_ADCDATA"))).toInt(), 2048 * 1024);
}

TEST_P(DocumentDataTest, AReadBackOfAnotherSizeIsAnError)
{
    auto document = Stored(QByteArray("abcd"));
    Db().DOCUMENTS_AddDocument(*document, false);
    document->ADC_SIZE = 99;  // what the caller expects the database to hold
    const QString lines = ErrorLines([&] { Db().DOCUMENTS_WriteDocumentData(*document); }).join(u'\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("The size of the document loaded from the database does not match")));
    EXPECT_TRUE(lines.contains(QStringLiteral("The document data 'log.pdf' with the ID-number: 1 could not be saved.")))
        << lines.toStdString();
    ASSERT_NE(document->ADC_DATA, nullptr);
    EXPECT_EQ(document->ADC_DATA->Bytes(), QByteArray("abcd"));
}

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
    const QString temp = opened[0].mid(5);
    EXPECT_TRUE(temp.endsWith(QStringLiteral(".xpdf"))) << temp.toStdString();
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
    EXPECT_FALSE(Db().DOCUMENTS_OpenDocument(none));

    const QString script = WriteFile(QStringLiteral("run.sh"), QStringLiteral("#!/bin/sh\necho\n"));
    TADCObject linked;
    linked.ADC_TYPE = QStringLiteral("SH");
    linked.ADC_FILE = Db().DOCUMENTS_GetADCAliasFileName(script);
    EXPECT_FALSE(ErrorLines([&] { Db().DOCUMENTS_OpenDocument(linked); }).isEmpty());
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
