// The automatic measurement import with the table import helper installed, on the measurement
// editor's record-editing fixture: the source is a sheet of a workbook, named in the parameter
// text as its table.

#include "tests/measurements/editor/Meth_DBMesEditCx_fixture.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/util/DateUtils.h"
#include "db/project/TK_Databases.h"
#include "exchange/imports/ExchangeImportsStart.h"
#include "measurements/editor/Func_MesAutoImport.h"
#include "tests/exchange/imports/KolvexImport_fixture.h"
#include "ui/forms/KolvexMethodWindows.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace Func_MesAutoImport_Workbook_test {
namespace {

using namespace MesEditorTest;
using namespace Qt::StringLiterals;

// Adds to the record-editing fixture what an unattended import needs: the import services, an
// application root, the test database in the database list, and a folder for workbook and
// protocol. Params and RunImport then start the import as a parameter text would.
class MesAutoImportWorkbookTest : public MesRecordEditingTest {
protected:
    void SetUp() override
    {
        MesRecordEditingTest::SetUp();
        // The base may skip or fail the test. Leaving here keeps FApplication empty, and TearDown
        // reads that as a sign that no services have to be removed.
        if (IsSkipped() || HasFatalFailure())
            return;
        InstallExchangeImportsServices();
        FApplication = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
        SetKolvexApplicationRoot(FApplication.get());
        // Registers the open test database under the name that Params writes after "Database=", so
        // the import can find it by that name.
        GetDatabases()->AddAnDB(ADO_DataBase, Db().DatabaseName(), QString(), false);
        ASSERT_TRUE(FFolder.isValid());
    }
    void TearDown() override
    {
        if (FApplication) {
            // The global root is cleared before the object is destroyed, so it never points to a
            // dead application. The services go next and the base fixture last, the reverse of
            // SetUp.
            SetKolvexApplicationRoot(nullptr);
            FApplication.reset();
            RemoveExchangeImportsServices();
        }
        MesRecordEditingTest::TearDown();
    }
    QString File(const QString& name) const { return FFolder.filePath(name); }
    // Ties the sheet to the database: the source value 'B1' in column POINT stands for Point(1),
    // and DATUM and STAND feed SMPDATE and LEVEL. Rows with another POINT value have no target.
    // DateFormat must agree with the dates written as text in the sheet.
    QString Params(const QString& report, const QString& source, const QString& table)
    {
        return u"[Params]\r\nImpRepFile="_s + report + u"\r\nDatabase="_s + Db().DatabaseName() +
               u"\r\nUsername=\r\nPassword=\r\nDatType=GWS\r\nImpDatFile="_s + source +
               u"\r\n[DataSource]\r\nTableName="_s + table +
               u"\r\nFirstLineHeader=1\r\nDateFormat=DD.MM.YYYY\r\n[MesPointLink]\r\nLinkField=POINT\r\n"_s + Point(1) +
               u"='B1'\r\n[ParameterLink]\r\nSMPDATE=DATUM\r\nLEVEL=STAND\r\n[ImportOptions]\r\nAddRecords=1\r\n"_s;
    }
    void RunImport(const QString& params)
    {
        // The parameters are handed over in the callback, which receives the started form. They
        // are captured by value, so the callback does not depend on the caller's string.
        FUi.Main()->ShowKolvexMethod(
            CWT_MesAutoImport, -1, nullptr,
            [params](TKolvexMethodForm* started) {
                if (auto* import = dynamic_cast<IKolvexMeasurementAutoImport*>(started))
                    import->SetParams(params);
            },
            nullptr, ewpt_Ignore, QPoint());
        TUiHarness::Process();
    }
    // Gives an empty text when the file cannot be read, so a protocol that was never written fails
    // the expectations that look for a message in it.
    static QString ReadFileText(const QString& file)
    {
        QFile text(file);
        return text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();
    }
    QStringList StoredLevels(const QString& point)
    {
        QStringList levels;
        // The table is held by its owner for the whole loop because the records are reached
        // through it. The levels come back as short number texts such as "1.5", in record order.
        TKOwned<TKClass_Table> table = Stored(u"GWS"_s, point);
        for (qsizetype i = 0; i < table->GetRecordCount(); ++i)
            levels.append(QString::number(table->GetRecord(i)->GetValue(kLevel).toDouble()));
        return levels;
    }

    QTemporaryDir FFolder;
    TKOwned<TKClass_KolvexApplication> FApplication;
};

// The sheet's rows are imported (its values arrive as texts); a sheet the workbook lacks is
// named in the protocol and imports nothing.
TEST_P(MesAutoImportWorkbookTest, TheRecordsOfAWorkbookSheetAreImported)
{
    SQLITE_ONLY();
    using namespace KolvexImportFiles;
    const QString book = File(u"values.xlsx"_s);
    // The wanted sheet is the second one, so simply taking the first would fail. Of its rows, two
    // belong to B1, one to the unlinked B9, and one is blank.
    ASSERT_TRUE(WriteWorkbook(book, {{u"Notes"_s, {{Text(u"nothing"_s)}}},
                                     {u"Level data"_s,
                                      {{Text(u"POINT"_s), Text(u"DATUM"_s), Text(u"STAND"_s)},
                                       {Text(u"B1"_s), Text(u"01.03.2024"_s), Number(1.5)},
                                       {Text(u"B1"_s), Text(u"02.03.2024"_s), Number(2.5)},
                                       {Text(u"B9"_s), Text(u"03.03.2024"_s), Number(9)},
                                       {Blank()}}}}));
    const QString report = File(u"report.txt"_s);
    RunImport(Params(report, book, u"Level data"_s));
    const QString protocol = ReadFileText(report);
    // The protocol reports 2 records: the B9 row and the blank row do not count.
    EXPECT_TRUE(protocol.contains(GetResMessageFmt(11275, {2}))) << protocol.toStdString();
    EXPECT_EQ(StoredLevels(Point(1)), (QStringList{u"1.5"_s, u"2.5"_s}));

    const QString missing = File(u"missing.txt"_s);
    // The name differs from the sheet "Level data" in case alone, so this also shows that sheet
    // names are matched exactly.
    RunImport(Params(missing, book, u"level data"_s));
    const QString refused = ReadFileText(missing);
    EXPECT_TRUE(refused.contains(GetResMessageFmt(1882, {u"level data"_s, book}))) << refused.toStdString();
    EXPECT_FALSE(refused.contains(GetResMessageFmt(11275, {2})));
    EXPECT_EQ(StoredLevels(Point(1)).size(), 2) << "nothing more was imported";
    // A missing sheet is a matter for the protocol: neither a notice nor an exception may reach
    // the user during an automatic import.
    EXPECT_TRUE(Interaction().Notices.isEmpty());
    EXPECT_TRUE(FUi.ExceptionMessages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, MesAutoImportWorkbookTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

} // namespace
} // namespace Func_MesAutoImport_Workbook_test
