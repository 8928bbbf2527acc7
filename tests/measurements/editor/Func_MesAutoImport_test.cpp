// The automatic measurement import on the record-editing fixture's database, started as the
// main window's command 45 starts it: the parameter text handed to the automation object, no
// window, everything in the protocol file.

#include "tests/measurements/editor/Meth_DBMesEditCx_fixture.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/util/DateUtils.h"
#include "core/util/TextFiles.h"
#include "db/project/TK_Databases.h"
#include "measurements/editor/Func_MesAutoImport.h"
#include "ui/forms/KolvexMethodWindows.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace Func_MesAutoImport_test {
namespace {

using namespace MesEditorTest;
using namespace Qt::StringLiterals;

class MesAutoImportTest : public MesRecordEditingTest {
protected:
    void SetUp() override
    {
        MesRecordEditingTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        FApplication = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
        SetKolvexApplicationRoot(FApplication.get());
        GetDatabases()->AddAnDB(ADO_DataBase, Db().DatabaseName(), QString(), false);
        ASSERT_TRUE(FFolder.isValid());
        double now = 0;
        ASSERT_TRUE(TryEncodeDate(2024, 3, 5, now));
        FNow = now + 10.0 / 24.0;
        FClock = SetCurrentDateTimeClock([now = FNow] { return now; });
    }
    void TearDown() override
    {
        if (FApplication) {
            SetCurrentDateTimeClock(FClock);
            SetKolvexApplicationRoot(nullptr);
            FApplication.reset();
        }
        MesRecordEditingTest::TearDown();
    }
    QString File(const QString& name) const { return FFolder.filePath(name); }
    QString Write(const QString& name, const QString& text)
    {
        SaveTextFileUTF8(File(name), text);
        return File(name);
    }
    // The parameter text of an import of GWS values: POINT names the measuring point, DATUM the
    // date and STAND the level.
    QString Params(const QString& report, const QString& database, const QString& source) const
    {
        QString text = u"[Params]\r\n"_s;
        if (!report.isEmpty())
            text += u"ImpRepFile="_s + report + u"\r\n"_s;
        text += u"Database="_s + database + u"\r\nUsername=\r\nPassword=Secret-123\r\nDatType=GWS\r\n"_s;
        text += u"ImpDatFile="_s + source + u"\r\n"_s;
        text += u"[DataSource]\r\nFirstLineHeader=1\r\nDateFormat=DD.MM.YYYY\r\n"_s;
        text += u"[MesPointLink]\r\nLinkField=POINT\r\n"_s + Point(1) + u"='B1'\r\n"_s;
        text += u"[ParameterLink]\r\nSMPDATE=DATUM\r\nLEVEL=STAND\r\n"_s;
        text += u"[ImportOptions]\r\nAddRecords=1\r\n"_s;
        return text;
    }
    // Command 45: the method started with the parameter text given to its automation object.
    void RunImport(const QString& params)
    {
        TKolvexMethodForm* form = FUi.Main()->ShowKolvexMethod(
            CWT_MesAutoImport, -1, nullptr,
            [params](TKolvexMethodForm* started) {
                if (auto* import = dynamic_cast<IKolvexMeasurementAutoImport*>(started))
                    import->SetParams(params);
            },
            nullptr, ewpt_Ignore, QPoint());
        TUiHarness::Process();
        EXPECT_EQ(form, nullptr) << "the import has no window";
        EXPECT_EQ(Handler().Methods().FindMethodForm(CWT_MesAutoImport), nullptr) << "and is closed after its run";
    }
    QStringList Protocol(const QString& file) const
    {
        QFile text(file);
        if (!text.open(QIODevice::ReadOnly))
            return {u"(no protocol)"_s};
        QString content = QString::fromUtf8(text.readAll());
        EXPECT_TRUE(content.endsWith(u"\r\n"_s));
        content.chop(2);
        return content.split(u"\r\n"_s);
    }
    // The head and the foot of every protocol around the lines.
    QStringList Framed(const QStringList& lines) const
    {
        const QString start = u"Start: "_s + DateTimeToStrDMYHMS(FNow);
        const QString end = u"End: "_s + DateTimeToStrDMYHMS(FNow);
        return QStringList{start, QString(start.size(), u'=')} + lines +
               QStringList{QString(), end, QString(end.size(), u'=')};
    }

    static QString ReadFileText(const QString& file)
    {
        QFile text(file);
        return text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();
    }
    // The levels of the point's records in the database.
    QStringList StoredNumbers(const QString& point)
    {
        QStringList levels;
        TKOwned<TKClass_Table> table = Stored(u"GWS"_s, point);
        for (qsizetype i = 0; i < table->GetRecordCount(); ++i)
            levels.append(QString::number(table->GetRecord(i)->GetValue(kLevel).toDouble()));
        return levels;
    }

    QTemporaryDir FFolder;
    double FNow = 0;
    TCurrentDateTimeClock FClock;
    TKOwned<TKClass_KolvexApplication> FApplication;
};

// Each ends with the protocol, line by line: an unknown database stops before the source is
// read; a source that holds no records, that cannot be read or is of another kind says so; the
// folder of the protocol is made when it is missing.
TEST_P(MesAutoImportTest, EveryOutcomeEndsInTheProtocol)
{
    SQLITE_ONLY();
    const QString header = Write(u"header.csv"_s, u"POINT;DATUM;STAND\r\n"_s);
    const QString workbook = Write(u"book.xlsx"_s, u"PK"_s);
    const QString missing = File(u"missing.csv"_s);
    QStringList unreadable;
    try {
        LoadTextFile(missing);
    } catch (const std::exception& e) {
        GetErrorLinesReversed(e, unreadable);
    }
    ASSERT_FALSE(unreadable.isEmpty());
    const struct {
        const char* Name;
        QString Report;
        QString Database;
        QString Source;
        QStringList Lines;
    } cases[] = {
        {"an unknown database", File(u"unknown.txt"_s), u"NoSuchDb"_s, missing,
         {u"The database 'NoSuchDb' is not configured."_s}},
        {"a file of its header line only, in a folder made for it", File(u"new/deeper/report.txt"_s), Db().DatabaseName(),
         header, {u"There are no data records that can be imported."_s}},
        {"a source that cannot be read", File(u"unreadable.txt"_s), Db().DatabaseName(), missing, unreadable},
        {"a source of another kind", File(u"workbook.txt"_s), Db().DatabaseName(), workbook,
         {GetResMessageFmt(11819, {workbook}), u"There are no data records that can be imported."_s}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        RunImport(Params(row.Report, row.Database, row.Source));
        EXPECT_EQ(Protocol(row.Report), Framed(row.Lines));
        EXPECT_FALSE(ReadFileText(row.Report).contains(u"Secret-123"_s)) << "the password goes nowhere";
    }
    EXPECT_EQ(Stored(u"GWS"_s, Point(1))->GetRecordCount(), 0);
    EXPECT_TRUE(Interaction().Notices.isEmpty()) << "nothing is shown";
    EXPECT_TRUE(Interaction().Questions.isEmpty());
    EXPECT_TRUE(FUi.ExceptionMessages().isEmpty());
}

// A source with records: they are written, the import's own protocol follows; without a
// protocol file the import runs all the same and leaves no file.
TEST_P(MesAutoImportTest, TheRecordsAreImportedWithOrWithoutAProtocolFile)
{
    SQLITE_ONLY();
    const QString source =
        Write(u"values.csv"_s, u"POINT;DATUM;STAND\r\nB1;01.03.2024;1,5\r\nB1;02.03.2024;2,5\r\nB9;03.03.2024;9\r\n"_s);
    const QString report = File(u"report.txt"_s);
    RunImport(Params(report, Db().DatabaseName(), source));
    const QStringList lines = Protocol(report);
    ASSERT_GT(lines.size(), 6);
    EXPECT_EQ(lines.mid(0, 2), Framed({}).mid(0, 2));
    EXPECT_EQ(lines.mid(lines.size() - 3), Framed({}).mid(2));
    EXPECT_TRUE(lines.contains(GetResMessageFmt(11275, {2}))) << lines.join(u'\n').toStdString();
    EXPECT_EQ(StoredNumbers(Point(1)), (QStringList{u"1.5"_s, u"2.5"_s}));

    const QString later = Write(u"later.csv"_s, u"POINT;DATUM;STAND\r\nB1;04.03.2024;3\r\nB1;05.03.2024;4\r\n"_s);
    const QStringList before = QDir(FFolder.path()).entryList(QDir::Files);
    RunImport(Params(QString(), Db().DatabaseName(), later));
    EXPECT_EQ(QDir(FFolder.path()).entryList(QDir::Files), before) << "no trace of the run";
    EXPECT_EQ(StoredNumbers(Point(1)).size(), 4) << "the import ran";
    EXPECT_TRUE(Interaction().Notices.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, MesAutoImportTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

}   // namespace
}   // namespace Func_MesAutoImport_test
