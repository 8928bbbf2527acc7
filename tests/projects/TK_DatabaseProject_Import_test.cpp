#include "projects/TK_DatabaseProject.h"

#include "core/collections/TStringList.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_ImportFilters.h"
#include "core/model/TK_KolvexStringList.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/KolvexObjectLayerAdapter.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tests/projects/ObjectImport_fixture.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_Import_test {
namespace {

class ImportTest : public ObjectImportFixture, public ::testing::WithParamInterface<KDOTestBackend> {
protected:
    TStringList Files(const QStringList& names)
    {
        TStringList list;
        for (const QString& name : names)
            list.Add(name.startsWith(u'/') ? name : FDir.filePath(name));
        return list;
    }
    void ImportSEP(const TStringList& files)
    {
        Importer().OBJECT_ImportSEP(files, u"TESTIMP"_s, Filter(), 3, u"X0"_s, u"Y0"_s, true);
    }
    void ImportCatalogues(const TStringList& files)
    {
        Importer().OBJECT_ImportSEPKat(files, u"TESTIMP"_s, Filter(), 3, u"X0"_s, u"Y0"_s, true);
    }
    TSVO_SEPFltr& Filter()
    {
        if (!FFilter)
            FFilter.reset(static_cast<TSVO_SEPFltr*>(TSVO_SEPFltr::StaticClass().AllocateInstance()));
        return *FFilter;
    }
    QStringList StoredShortNames() const
    {
        QStringList names;
        for (const auto& object : const_cast<ImportTest*>(this)->Importer().Stored)
            names.append(object->GENDATA_GetFieldContent(u"SHORTNAME"_s));
        return names;
    }
    TKOwned<TSVO_SEPFltr> FFilter;
};

TEST_P(ImportTest, AnEmptyListStartsAndStopsTheProgressAndImportsNothing)
{
    Importer().OBJECT_ImportGEF(TStringList(), u"TESTIMP"_s);
    ImportCatalogues(TStringList());
    EXPECT_EQ(FInteraction.Captions, (QStringList{u"SEP import"_s, u"SEP import"_s}));
    EXPECT_EQ(FInteraction.Stops, 2);
    EXPECT_EQ(FInteraction.UsageCnt, 0);
    EXPECT_TRUE(Importer().Stored.empty());
    EXPECT_TRUE(FReaders.GEFFiles.isEmpty());
}

// One new object of the type per file in list order, stored under the file name; the reader
// gets the file's lines and the filter arguments as given.
TEST_P(ImportTest, EachFileBecomesOneObjectInListOrder)
{
    const TStringList files = Files({WriteFile(u"a.gef"_s, "GEF-A\r\n#XYID= 31000,1,2\r\n"),
                                     WriteFile(u"b.gef"_s, "GEF-B\n")});
    Importer().OBJECT_ImportGEF(files, u"TESTIMP"_s);
    EXPECT_EQ(FReaders.GEFFiles, (QList<QStringList>{{u"GEF-A"_s, u"#XYID= 31000,1,2"_s}, {u"GEF-B"_s}}));
    EXPECT_EQ(Importer().StoredNames, files.ToQStringList());
    EXPECT_EQ(StoredShortNames(), (QStringList{u"GEF-A"_s, u"GEF-B"_s}));
    for (const auto& object : Importer().Stored) {
        EXPECT_EQ(object->GetObjectDescriptor(), u"TESTIMP"_s);
        EXPECT_EQ(object->ParentProject, &Project());
    }
    EXPECT_EQ(FInteraction.Texts, files.ToQStringList());
    EXPECT_EQ(FInteraction.Stops, 1);

    ImportSEP(Files({WriteFile(u"c.sep"_s, "SEP-C\n")}));
    ASSERT_EQ(FReaders.SEPArgs.size(), 1);
    EXPECT_TRUE(FReaders.SEPArgs.at(0).WithOEM);
    EXPECT_EQ(FReaders.SEPArgs.at(0).SaveX, u"X0"_s);
    EXPECT_EQ(FReaders.SEPArgs.at(0).SaveY, u"Y0"_s);
    EXPECT_EQ(FReaders.SEPArgs.at(0).Meridian, 3);
}

// The installed reader finds a SEP file shorter than its filter damaged (result 2), and the
// import names it with 2074.
TEST_P(ImportTest, TheInstalledSEPReaderFindsAShortFileDamaged)
{
    InstallKolvexObjectLayerAdapter();
    Filter().Entrys.reset(new TColl);
    auto* entry = static_cast<TSVO_SEPEntry*>(TSVO_SEPEntry::StaticClass().AllocateInstance());
    entry->LineNr = 14;
    entry->FBeg = 14;
    Filter().Entrys->Insert(entry);
    QByteArray twelve;
    for (int i = 0; i < 12; ++i)
        twelve += "1234HY0007" + QByteArray::number(i).rightJustified(3, '0') + "\r\n";
    const TStringList files = Files({WriteFile(u"short.sep"_s, twelve)});
    const QStringList lines = ErrorLines([&] { ImportSEP(files); });
    RemoveKolvexObjectLayerAdapter();
    InstallKolvexObjectFileReaders(&FReaders);
    EXPECT_EQ(lines, QStringList{u"The SEP-file %1 format is damaged."_s.arg(files.Strings(0))});
    EXPECT_TRUE(Importer().Stored.empty());
    EXPECT_TRUE(FReaders.SEPFiles.isEmpty());
}

// Every damaged file is named with 2074, also one whose reader raises (after the reader's own
// lines); the import goes on with the next file and the error comes at the end. Cancelling stops
// before the next file.
TEST_P(ImportTest, DamagedFilesAreNamedAndTheImportGoesOn)
{
    for (const bool gef : {true, false}) {
        SCOPED_TRACE(gef);
        Importer().Stored.clear();
        Importer().StoredNames.clear();
        const TStringList files = Files({WriteFile(u"1.txt"_s, "ONE\n"), WriteFile(u"2.txt"_s, "damaged\n"),
                                         WriteFile(u"3.txt"_s, "THREE\n"), WriteFile(u"4.txt"_s, "unreadable\n"),
                                         WriteFile(u"5.txt"_s, "FIVE\n")});
        const QStringList lines = ErrorLines([&] {
            if (gef)
                Importer().OBJECT_ImportGEF(files, u"TESTIMP"_s);
            else
                ImportSEP(files);
        });
        EXPECT_EQ(lines, (QStringList{u"The SEP-file %1 format is damaged."_s.arg(files.Strings(1)),
                                      u"The reader found no head line."_s,
                                      u"The SEP-file %1 format is damaged."_s.arg(files.Strings(3))}));
        EXPECT_EQ(StoredShortNames(), (QStringList{u"ONE"_s, u"THREE"_s, u"FIVE"_s}));
        EXPECT_EQ(FInteraction.UsageCnt, 0);
    }
    EXPECT_EQ(FReaders.GEFFiles.size(), 5);

    Importer().Stored.clear();
    FInteraction.Steps = 0;
    FInteraction.CancelAtStep = 2;
    Importer().OBJECT_ImportGEF(Files({WriteFile(u"4.txt"_s, "FOUR\n"), WriteFile(u"5.txt"_s, "FIVE\n")}),
                                u"TESTIMP"_s);
    EXPECT_EQ(StoredShortNames(), QStringList{u"FOUR"_s});
}

// Three objects give three SEP imports of one temporary file, which holds the head and part
// lines of one object each time and is gone afterwards.
TEST_P(ImportTest, ACatalogueOfThreeObjectsGivesThreeSEPImports)
{
    const QStringList before = TemporaryFiles();
    ImportCatalogues(Files({WriteFile(u"cat.txt"_s, "B1 one\r\n0001HY a\r\n0001GE b\r\nB2 two\r\n0002SE c\r\n"
                                                    "B3 three\r\n0003BV d\r\nT trailing\r\n")}));
    ASSERT_EQ(Importer().SEPCalls.size(), 3);
    const QString temporary = Importer().SEPCalls.at(0).Files.value(0);
    EXPECT_TRUE(temporary.endsWith(u".sep"_s)) << temporary.toStdString();
    QList<QByteArray> contents;
    for (const auto& call : Importer().SEPCalls) {
        EXPECT_EQ(call.Files, QStringList{temporary});
        contents.append(call.Contents.value(0));
    }
    EXPECT_EQ(contents, (QList<QByteArray>{"B1 one\r\n0001HY a\r\n0001GE b\r\n", "B2 two\r\n0002SE c\r\n",
                                           "B3 three\r\n0003BV d\r\n"}));
    EXPECT_EQ(StoredShortNames(), (QStringList{u"B1 one"_s, u"B2 two"_s, u"B3 three"_s}));
    EXPECT_FALSE(QFile::exists(temporary));
    EXPECT_EQ(TemporaryFiles(), before);
}

// The temporary file goes also when a single import fails, whose error passes through; a
// catalogue that cannot be opened raises 1686.
TEST_P(ImportTest, TheTemporaryFileGoesOnFailures)
{
    const QStringList before = TemporaryFiles();
    Importer().FailStoreAt = 2;
    const QStringList failed = ErrorLines([&] {
        ImportCatalogues(Files({WriteFile(u"cat.txt"_s, "B1\n0001HY\nB2\n0002HY\nB3\n0003HY\n")}));
    });
    EXPECT_EQ(failed, QStringList{u"The project is write protected."_s});
    EXPECT_EQ(Importer().SEPCalls.size(), 2);
    EXPECT_EQ(TemporaryFiles(), before);

    const QString missing = FDir.filePath(u"missing.txt"_s);
    EXPECT_EQ(ErrorLines([&] { ImportCatalogues(Files({missing})); }).value(0),
              u"Unable to open file %1."_s.arg(missing));
    EXPECT_EQ(TemporaryFiles(), before);
    EXPECT_EQ(FInteraction.UsageCnt, 0);
}

// The result group of the general-data import, as lines.
class RecordingResultGroup final : public IKolvexImportResultGroup {
public:
    QStringList Lines;
    void CheckAddProject(const TKClass_ProjectParams& Params) override
    {
        Lines.append(u"project "_s + Params.PrjID());
    }
    void AddLocation(const QString& INVID, const QString& LongName) override
    {
        Lines.append(INVID + u' ' + LongName);
    }
};

class GeneralDataImportTest : public ImportTest {
protected:
    // Columns NAME and KURZ; the first and third record selected.
    TKOwned<TKClass_Table> Source(bool withName)
    {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        table->GetFieldDefs()->AddField(u"NAME"_s, u"C"_s, 40, 0);
        table->GetFieldDefs()->AddField(u"KURZ"_s, u"C"_s, 10, 0);
        const QStringList rows{u"Alpha|A1"_s, u"Beta|B1"_s, u"Gamma|G1"_s};
        for (qsizetype i = 0; i < rows.size(); ++i) {
            TKClass_Record* record = table->GetTableData()->AppendRecord();
            record->SetValue(0, rows.at(i).section(u'|', 0, 0));
            record->SetValue(1, rows.at(i).section(u'|', 1, 1));
            record->RecordSelected = i != 1;
        }
        FColumns = TStringList();
        if (withName)
            FColumns.Add(u"LONGNAME=NAME"_s);
        FColumns.Add(u"SHORTNAME=KURZ"_s);
        return table;
    }
    bool Import(const TKClass_Table& table, bool preview)
    {
        return Importer().OBJECT_ImportGeneralData(table, u"TESTIMP"_s, tuc_metric, u"dd.mm.yyyy"_s, FColumns,
                                                   FProtocol, FGroup, preview);
    }
    TStringList FColumns;
    TStringList FProtocol;
    RecordingResultGroup FGroup;
};

// Preview: the protocol and the result group are filled, nothing is written or stored and the
// type is not prepared; without preview the selected records are stored under their names.
TEST_P(GeneralDataImportTest, PreviewFillsProtocolAndGroupOnly)
{
    TKOwned<TKClass_Table> table = Source(true);
    Project().ResetRecording();
    EXPECT_TRUE(Import(*table, true));
    const QString line(80, u'_');
    EXPECT_EQ(FProtocol.ToQStringList(),
              (QStringList{u"New object:  Alpha"_s, u""_s, u"LONGNAME = Alpha"_s, u"SHORTNAME = A1"_s, u""_s, line, u""_s,
                           u"New object:  Gamma"_s, u""_s, u"LONGNAME = Gamma"_s, u"SHORTNAME = G1"_s, u""_s, line,
                           u""_s}));
    ASSERT_EQ(FGroup.Lines.size(), 3);
    EXPECT_EQ(FGroup.Lines.at(0), u"project PRJ001"_s);
    EXPECT_TRUE(FGroup.Lines.at(1).endsWith(u" Alpha"_s)) << FGroup.Lines.at(1).toStdString();
    EXPECT_TRUE(FGroup.Lines.at(1).startsWith(u"PRJ001"_s)) << FGroup.Lines.at(1).toStdString();
    EXPECT_TRUE(Importer().Stored.empty());
    EXPECT_TRUE(Project().Executes.isEmpty());
    EXPECT_TRUE(Project().Hooks.isEmpty());
    EXPECT_EQ(FInteraction.Captions, QStringList{u"Import general data"_s});

    Project().ResetRecording();
    EXPECT_TRUE(Import(*table, false));
    EXPECT_EQ(Importer().StoredNames, (QStringList{u"Alpha"_s, u"Gamma"_s}));
    EXPECT_EQ(StoredShortNames(), (QStringList{u"A1"_s, u"G1"_s}));
    EXPECT_EQ(Project().Hooks, QStringList{u"defaults TESTIMP"_s});
}

// Without a name column the user is asked; No returns false before any object is made. No
// column that maps returns false with the reason.
TEST_P(GeneralDataImportTest, WithoutANameColumnTheUserDecides)
{
    TKOwned<TKClass_Table> table = Source(false);
    FInteraction.QueueAnswer(mrNo);
    EXPECT_FALSE(Import(*table, false));
    ASSERT_EQ(FInteraction.Questions.size(), 1);
    EXPECT_EQ(FInteraction.Questions.at(0).Caption, u"Import general data"_s);
    EXPECT_TRUE(FInteraction.Questions.at(0).Msg.endsWith(u"\nDo you want to proceed?"_s));
    EXPECT_EQ(FProtocol.ToQStringList(), QStringList{FInteraction.Questions.at(0).Msg.section(u'\n', 0, 0)});
    EXPECT_TRUE(Importer().Stored.empty());
    EXPECT_EQ(FGroup.Lines, QStringList{u"project PRJ001"_s});

    // Yes: the first column names the objects in the log.
    FProtocol = TStringList();
    FInteraction.QueueAnswer(mrYes);
    EXPECT_TRUE(Import(*table, true));
    EXPECT_EQ(FProtocol.Strings(0), u"New object:  Alpha"_s);

    FProtocol = TStringList();
    FColumns = TStringList();
    FColumns.Add(u"LONGNAME=NOSUCH"_s);
    EXPECT_FALSE(Importer().OBJECT_ImportGeneralData(*table, u"TESTIMP"_s, tuc_metric, QString(), FColumns, FProtocol,
                                                     FGroup, true));
    EXPECT_EQ(FProtocol.ToQStringList(),
              QStringList{u"The specified import data fields are not found in the import file."_s});
}

// The imports store into the project database itself.
class StoringImportTest : public GeneralDataImportTest {
protected:
    void SetUp() override
    {
        GeneralDataImportTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Importer().StoreInDatabase = true;
    }
    // "LOCID:INVID:LONGNAME:OPT_PARAM" of the project's register rows, in number order.
    QString Register()
    {
        return Scalar(u"SELECT COALESCE(GROUP_CONCAT(K, ','), '') FROM (SELECT LOCID || ':' || INVID || ':' || "
                      "COALESCE(LONGNAME, '') || ':' || COALESCE(OPT_PARAM, '') AS K FROM %1 WHERE PRJ_ID = 'PRJ001' "
                      "ORDER BY LOCID)"_s.arg(T(u"LOC_LOCREG"_s)));
    }
    // "LOCID:SHORTNAME" of the general-data rows, in number order.
    QString GeneralData()
    {
        return Scalar(u"SELECT COALESCE(GROUP_CONCAT(K, ','), '') FROM (SELECT LOCID || ':' || "
                      "COALESCE(SHORTNAME, '') AS K FROM %1 WHERE PRJ_ID = 'PRJ001' ORDER BY LOCID)"_s.arg(
                          T(u"LOC_IGD"_s)));
    }
    QString Rows() { return Register() + u" | "_s + GeneralData(); }
};

// Each file becomes a stored object under the next free number; a damaged file is left out and
// named at the end.
TEST_P(StoringImportTest, FileObjectsAreStoredAndDamagedOnesLeftOut)
{
    const TStringList files = Files({WriteFile(u"a.gef"_s, "A1\n"), WriteFile(u"b.gef"_s, "B1\n")});
    Importer().OBJECT_ImportGEF(files, u"TESTIMP"_s);
    EXPECT_EQ(Register(), u"1:PRJ0010001BRG000::0,2:PRJ0010002BRG000::0"_s);
    EXPECT_EQ(GeneralData(), u"1:A1,2:B1"_s);
    ASSERT_EQ(Importer().Stored.size(), 2u);
    EXPECT_EQ(Importer().Stored.at(1)->GetLocID(), 2);

    const TStringList more =
        Files({WriteFile(u"c.sep"_s, "C1\n"), WriteFile(u"d.sep"_s, "damaged\n"), WriteFile(u"e.sep"_s, "E1\n")});
    const QStringList lines = ErrorLines([&] { ImportSEP(more); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines, QStringList{u"The SEP-file %1 format is damaged."_s.arg(more.Strings(1))});
    EXPECT_EQ(GeneralData(), u"1:A1,2:B1,3:C1,4:E1"_s);
    EXPECT_EQ(FInteraction.UsageCnt, 0);
}

// Refusals of the project's object import end the file import with their message, before
// anything of that object is written.
TEST_P(StoringImportTest, RefusalsOfTheStorePassThrough)
{
    Importer().OBJECT_ImportGEF(Files({WriteFile(u"a.gef"_s, "A1\n")}), u"TESTIMP"_s);
    const struct {
        quint32 ProjectOptions;
        int Highest;
        QString Error;
    } cases[] = {
        {TKClass_ProjectParams::PrjOptReadOnly, 0, u"The project is write protected."_s},
        {0, 9999, u"The project already holds 9998 objects !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Error.toStdString());
        if (c.Highest > 0)
            AddObject(u"PRJ001"_s, c.Highest, u"TESTIMP"_s, u"PRJ0019999BRG000"_s, u"Last"_s, 0);
        Project().ProjectParams()->SetPrjOptions(c.ProjectOptions);
        const QString before = GeneralData();
        FReaders.GEFFiles.clear();
        const TStringList files = Files({WriteFile(u"b.gef"_s, "B1\n"), WriteFile(u"c.gef"_s, "C1\n")});
        const QStringList lines = ErrorLines([&] { Importer().OBJECT_ImportGEF(files, u"TESTIMP"_s); });
        EXPECT_EQ(lines, QStringList{c.Error});
        EXPECT_EQ(GeneralData(), before);
        EXPECT_EQ(FReaders.GEFFiles, QList<QStringList>{QStringList{u"B1"_s}}) << "the second file is not read";
    }
}

// General data: the selected records are stored with the unit system given as their register
// options; the result group lists the project once and each stored object by its number. A
// preview lists them in the group under number 0 and writes nothing.
TEST_P(StoringImportTest, GeneralDataIsStoredWithItsUnitsAndListedInTheGroup)
{
    TKOwned<TKClass_Table> table = Source(true);
    TKOwned<TKClass_KQResult> result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    TKolvexQueryImportResultGroup group(*result);
    TKOwned<TKClass_ProjectParams> first = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    first->SetPrjID(u"prj001"_s);
    result->CheckAddProject(*first);
    // The hits as "identifier:name" and the projects of the result.
    const auto hits = [&] {
        QStringList lines;
        for (qsizetype i = 0; i < result->GetObjects()->Count(); ++i)
            lines.append(result->GetObjects()->Object(i)->ObjectIdent() + u':' + result->GetObjects()->Object(i)->VisName());
        return lines.join(u',');
    };
    const auto numbers = [&] {
        QString text;
        for (qsizetype i = 0; i < result->GetObjects()->Count(); ++i) {
            const TKClass_KQResultObject* hit = result->GetObjects()->Object(i);
            text += hit->GetPRJID() + u',' + QString::number(hit->GetLocationID()) + u"\r\n"_s;
        }
        return text;
    };
    const auto projects = [&] {
        QStringList ids;
        for (qsizetype i = 0; i < result->GetProjects()->Count(); ++i)
            ids.append(result->GetProjects()->ProjectParams(i)->PrjID());
        return ids.join(u',');
    };

    const QString empty = Rows();
    EXPECT_TRUE(Importer().OBJECT_ImportGeneralData(*table, u"TESTIMP"_s, tuc_imperial, QString(), FColumns,
                                                    FProtocol, group, true));
    EXPECT_EQ(Rows(), empty);
    EXPECT_EQ(numbers(), u"PRJ001,0\r\nPRJ001,0\r\n"_s);

    result->GetObjects()->FreeAll();
    EXPECT_TRUE(Importer().OBJECT_ImportGeneralData(*table, u"TESTIMP"_s, tuc_imperial, QString(), FColumns,
                                                    FProtocol, group, false));
    EXPECT_EQ(Register(), u"1:PRJ0010001BRG000:Alpha:12,2:PRJ0010002BRG000:Gamma:12"_s);
    EXPECT_EQ(GeneralData(), u"1:A1,2:G1"_s);
    EXPECT_EQ(projects(), u"prj001"_s);
    EXPECT_EQ(hits(), u"PRJ0010001BRG000:Alpha,PRJ0010002BRG000:Gamma"_s);

    // Metric objects carry no imperial bits; a new project joins the group's references.
    TKOwned<TKClass_ProjectParams> other = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    other->SetPrjID(u"PRJ002"_s);
    group.CheckAddProject(*other);
    EXPECT_EQ(projects(), u"prj001,PRJ002"_s);
    EXPECT_TRUE(Importer().OBJECT_ImportGeneralData(*table, u"TESTIMP"_s, tuc_metric, QString(), FColumns,
                                                    FProtocol, group, false));
    EXPECT_TRUE(Register().endsWith(u",3:PRJ0010003BRG000:Alpha:0,4:PRJ0010004BRG000:Gamma:0"_s)) << Register().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, StoringImportTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

INSTANTIATE_TEST_SUITE_P(Backends, GeneralDataImportTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

INSTANTIATE_TEST_SUITE_P(Backends, ImportTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_DatabaseProject_Import_test
