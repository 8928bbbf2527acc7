// The warnings of a regression calculation and its three log files, under a fixed clock.
#include "graphics/charts/regression/TK_RegressionWarnings.h"

#include "core/messages/EKolvexError.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"
#include "tests/graphics/charts/regression/RegressionLogFolder_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_RegressionWarnings_test {
namespace {

// The clock stands at 14.03.2025 09:05:30 for the whole of a test, which is why the expected stems
// can be written out in full. GoogleTest builds a new fixture object for each test, so each one
// also begins with an empty Folder.
class RegressionWarningsTest : public GraphicsChartsFixture {
protected:
    void SetUp() override
    {
        GraphicsChartsFixture::SetUp();
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, so the
        // clock is reset in that case too.
        ASSERT_TRUE(Folder.isValid());
        double date = 0;
        double time = 0;
        ASSERT_TRUE(TryEncodeDate(2025, 3, 14, date));
        ASSERT_TRUE(TryEncodeTime(9, 5, 30, 0, time));
        const double now = CombineDateAndTime(date, time);
        // The lambda holds its own copy of now, because the local variable is gone by the time the
        // code under test asks for the time.
        SetCurrentDateTimeClock([now] { return now; });
    }
    void TearDown() override
    {
        // The clock lives outside the fixture object, so an empty function replaces the test's
        // lambda before the base class is torn down.
        SetCurrentDateTimeClock({});
        GraphicsChartsFixture::TearDown();
    }

    // Options on the temporary folder (or the given one) with the four switches.
    TKOwned<TKClass_RegressionLogOptions> Options(bool missing, bool merged, bool input, bool warnings,
                                                  const QString& folder = {})
    {
        // An empty folder argument selects the fixture's folder, so this helper cannot build
        // options with an empty log folder. The stem is not made here; a test that wants files
        // calls CheckGenerateLogFileName itself.
        TKOwned<TKClass_RegressionLogOptions> options = TK_Kolvex::CreateRoot<TKClass_RegressionLogOptions>();
        options->SetLogFolder(folder.isEmpty() ? Folder.path() : folder);
        options->SetLogMissingInfluencingParam(missing);
        options->SetLogMergedInfluencingParams(merged);
        options->SetLogUsedInputValues(input);
        options->SetLogWarnings(warnings);
        return options;
    }

    // Subfolders are left out and the names come sorted, so expected lists have to be written in
    // name order.
    QStringList Files() const { return QDir(Folder.path()).entryList(QDir::Files, QDir::Name); }

    // The marker text keeps a file that cannot be opened apart from an empty one.
    // NewCalculationEmptiesItsFilesAndWarnings depends on this when it expects an empty byte
    // array.
    static QByteArray Content(const QString& fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // A small work table: "Datum" in days since the first row and one influencing value.
    static TKOwned<TKClass_Table> InputTable()
    {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        table->GetFieldDefs()->AddField(QStringLiteral("Datum"), QStringLiteral("N"), 20, 8);
        table->GetFieldDefs()->AddField(QStringLiteral("Pegel"), QStringLiteral("N"), 20, 8);
        // The values are given as text and set by column index, 0 for "Datum" and 1 for "Pegel".
        // The second row is the one looked for in the input log, as "1.5;12.75".
        const char* rows[][2] = {{"0", "12.5"}, {"1.5", "12.75"}};
        for (const auto& row : rows) {
            TKClass_Record* record = table->AppendRecord();
            record->SetValue(0, QString::fromLatin1(row[0]));
            record->SetValue(1, QString::fromLatin1(row[1]));
        }
        return table;
    }

    // The template has to place this folder inside the program's log folder. Otherwise the logs
    // would be redirected, as LogsStayInTheProgramsLogFolder shows, and Files() would find nothing
    // here.
    QTemporaryDir Folder{RegressionLogFolderTemplate()};
};

// Every row sends the same warning, preprocessing message and input table through the list, so a
// file that its switch should have suppressed would turn up in the folder listing.
TEST_F(RegressionWarningsTest, SwitchesDecideTheFilesWritten)
{
    const struct {
        const char* Name;
        bool Missing, Merged, Input, Warnings;
        const char* Files;   // suffixes after the stem, comma separated
    } rows[] = {
        {"only input values", false, false, true, false, "_InputValues.txt"},
        {"only warnings", false, false, false, true, "_Warnings.txt"},
        {"only merged", false, true, false, false, "_MergeResults.txt"},
        {"all on", true, true, true, true, "_InputValues.txt,_MergeResults.txt,_Warnings.txt"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Each row has its own folder. Under the fixed clock the rows would otherwise share one
        // stem, and the listing would include files of earlier rows.
        QTemporaryDir folder(RegressionLogFolderTemplate());
        ASSERT_TRUE(folder.isValid());
        TKOwned<TKClass_RegressionLogOptions> options =
            Options(row.Missing, row.Merged, row.Input, row.Warnings, folder.path());
        EXPECT_TRUE(options->CanLog());
        // The stem must exist before InitNewCalulation, because the list takes its file names from
        // it; NoStemNoFiles covers the other order.
        options->CheckGenerateLogFileName(true);
        ASSERT_TRUE(options->LogFileName.startsWith(folder.path() + QStringLiteral("/LOG_14.03.2025 (09.05.30)")));

        TKOwned<TKClass_RegressionWarningList> list = TK_Kolvex::CreateRoot<TKClass_RegressionWarningList>();
        list->InitNewCalulation(options.get());
        list->AddError(ret_SourceSerie, QStringLiteral("Quelle 2 ohne Werte"));
        list->AddPreProcessMessage(QStringLiteral("Zeile 3 verworfen"));
        list->LogInputValues(*InputTable());

        const QString stem = QFileInfo(options->LogFileName).fileName();
        QStringList expected;
        for (const QString& suffix : QString::fromLatin1(row.Files).split(u','))
            expected << stem + suffix;
        // The sorted listing matches the order in the table because the suffixes of one stem sort
        // as _InputValues, _MergeResults, _Warnings.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name), expected);
        if (row.Warnings) {
            // The log file ends a line with a bare line feed, while ErrorText() below ends it with
            // carriage return and line feed.
            EXPECT_EQ(Content(list->WarningsLogName()), QByteArray("Quelle 2 ohne Werte\n"));
        }
        if (row.Merged) {
            EXPECT_EQ(Content(list->MatchLogName()), QByteArray("Zeile 3 verworfen\n"));
        }
        if (row.Input) {
            // The input log has the field names as its heading, semicolons between columns and a
            // decimal point in the numbers.
            const QString csv = QString::fromUtf8(Content(list->InputLogName()));
            EXPECT_TRUE(csv.contains(QStringLiteral("Datum;Pegel"))) << csv.toStdString();
            EXPECT_TRUE(csv.contains(QStringLiteral("1.5;12.75"))) << csv.toStdString();
        }
        // The warning is kept in the list whatever is logged.
        EXPECT_EQ(list->ErrorText(), QStringLiteral("Quelle 2 ohne Werte\r\n"));
    }
}

// With no switch on, even an options object that already has a stem leads to no file names, and
// the messages sent to the list reach no file.
TEST_F(RegressionWarningsTest, AllSwitchesOffMakeNoNameAndNoFile)
{
    TKOwned<TKClass_RegressionLogOptions> options = Options(false, false, false, false);
    EXPECT_FALSE(options->CanLog());
    // A value set beforehand shows that the call leaves the name alone; starting from an empty
    // name, "untouched" and "cleared" would look the same.
    options->LogFileName = QStringLiteral("previous");
    options->CheckGenerateLogFileName(true);
    EXPECT_EQ(options->LogFileName, QStringLiteral("previous"));
    TKOwned<TKClass_RegressionWarningList> list = TK_Kolvex::CreateRoot<TKClass_RegressionWarningList>();
    list->InitNewCalulation(options.get());
    list->AddError(ret_SourceData, QStringLiteral("x"));
    list->AddPreProcessMessage(QStringLiteral("y"));
    list->LogInputValues(*InputTable());
    EXPECT_TRUE(list->WarningsLogName().isEmpty());
    EXPECT_TRUE(list->MatchLogName().isEmpty());
    EXPECT_TRUE(list->InputLogName().isEmpty());
    EXPECT_TRUE(Files().isEmpty());
}

// The boolean argument decides how a folder that does not exist is treated: true raises error 8212
// with the path in its message, false returns quietly and leaves the stem empty.
TEST_F(RegressionWarningsTest, MissingFolderFailsOnlyWhenChecked)
{
    const QString missing = Folder.path() + QStringLiteral("/fehlt");
    TKOwned<TKClass_RegressionLogOptions> options = Options(true, true, true, true, missing);
    EXPECT_FALSE(options->CanLog());
    EXPECT_FALSE(options->CanLogWarnigns());
    EXPECT_FALSE(options->CanLogParamEvents());
    EXPECT_FALSE(options->CanLogInputValues());
    // The error is caught by hand because its number and message are checked as well; ADD_FAILURE
    // reports the case in which nothing is thrown.
    try {
        options->CheckGenerateLogFileName(true);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 8212);
        EXPECT_EQ(error.Message(), QStringLiteral("The folder %1 does not exist.").arg(missing));
    }
    EXPECT_NO_THROW(options->CheckGenerateLogFileName(false));
    EXPECT_TRUE(options->LogFileName.isEmpty());
    TKOwned<TKClass_RegressionWarningList> list = TK_Kolvex::CreateRoot<TKClass_RegressionWarningList>();
    list->InitNewCalulation(options.get());
    list->AddError(ret_SourceData, QStringLiteral("x"));
    // Neither making the stem nor adding a warning may create the folder as a side effect.
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_TRUE(Files().isEmpty());
}

// Two calculations in the same second: the second one gets a stem of its own and leaves the
// first one's files as they were.
TEST_F(RegressionWarningsTest, TwoCalculationsInOneSecondKeepBothFileSets)
{
    TKOwned<TKClass_RegressionLogOptions> first = Options(false, false, false, true);
    TKOwned<TKClass_RegressionLogOptions> second = Options(false, false, false, true);
    TKOwned<TKClass_RegressionWarningList> firstList = TK_Kolvex::CreateRoot<TKClass_RegressionWarningList>();
    TKOwned<TKClass_RegressionWarningList> secondList = TK_Kolvex::CreateRoot<TKClass_RegressionWarningList>();
    first->CheckGenerateLogFileName(true);
    firstList->InitNewCalulation(first.get());
    firstList->AddError(ret_SourceSerie, QStringLiteral("erste"));
    // By now the first calculation has written its warnings file, so the second stem is made while
    // the first set is already in the folder. It gets " 2" appended.
    second->CheckGenerateLogFileName(true);
    secondList->InitNewCalulation(second.get());
    secondList->AddError(ret_SourceSerie, QStringLiteral("zweite"));

    EXPECT_EQ(QFileInfo(first->LogFileName).fileName(), QStringLiteral("LOG_14.03.2025 (09.05.30)"));
    EXPECT_EQ(QFileInfo(second->LogFileName).fileName(), QStringLiteral("LOG_14.03.2025 (09.05.30) 2"));
    // The second set is listed first: after the common stem its name goes on with a space, which
    // sorts before the underscore of the first set.
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("LOG_14.03.2025 (09.05.30) 2_Warnings.txt"),
                                    QStringLiteral("LOG_14.03.2025 (09.05.30)_Warnings.txt")}));
    // Reading both files back shows that each list wrote to its own stem and that the second
    // neither emptied nor extended the first one's file.
    EXPECT_EQ(Content(firstList->WarningsLogName()), QByteArray("erste\n"));
    EXPECT_EQ(Content(secondList->WarningsLogName()), QByteArray("zweite\n"));
}

// The points of the stem are literal whatever separators the user's locale has.
TEST_F(RegressionWarningsTest, StemIgnoresTheLocaleSeparators)
{
    TFormatSettings german = FormatSettingsFromLocale(QLocale(QLocale::German, QLocale::Germany));
    // German dates have points anyway, so the separators are changed to hyphens; a stem built from
    // the locale would then read "14-03-2025" and fail the comparison.
    german.DateSeparator = u'-';
    german.TimeSeparator = u'-';
    InstallFormatSettings(german);
    TKOwned<TKClass_RegressionLogOptions> options = Options(false, false, false, true);
    options->CheckGenerateLogFileName(true);
    // The settings are installed globally, so they are put back before the check and do not carry
    // over into later tests.
    ResetFormatSettings();
    EXPECT_EQ(QFileInfo(options->LogFileName).fileName(), QStringLiteral("LOG_14.03.2025 (09.05.30)"));
}

// A new calculation with the same stem starts its files empty and drops the old warnings.
TEST_F(RegressionWarningsTest, NewCalculationEmptiesItsFilesAndWarnings)
{
    // The switches for absent parameters and for warnings are on, the one for merged parameters is
    // off. The match log is still written, so either of the two parameter switches is enough for
    // it.
    TKOwned<TKClass_RegressionLogOptions> options = Options(true, false, false, true);
    options->CheckGenerateLogFileName(true);
    TKOwned<TKClass_RegressionWarningList> list = TK_Kolvex::CreateRoot<TKClass_RegressionWarningList>();
    list->InitNewCalulation(options.get());
    list->AddError(ret_SourceSerie, QStringLiteral("alt"));
    list->AddPreProcessMessage(QStringLiteral("alt"));
    // CheckGenerateLogFileName is not called again, so the second run meets the same two file
    // names and must empty both.
    list->InitNewCalulation(options.get());
    EXPECT_EQ(list->Count(), 0);
    // An empty array means that the file exists and has no content; if it were gone, Content would
    // return its marker text.
    EXPECT_EQ(Content(list->WarningsLogName()), QByteArray());
    EXPECT_EQ(Content(list->MatchLogName()), QByteArray());
    list->AddError(ret_SourceData, QStringLiteral("\u00C4nderung"));
    list->AddError(ret_unknown, QStringLiteral("zwei"));
    // The umlaut checks the encoding: the file holds UTF-8, where that letter takes two bytes.
    EXPECT_EQ(Content(list->WarningsLogName()), QStringLiteral("\u00C4nderung\nzwei\n").toUtf8());
    EXPECT_EQ(list->ErrorText(), QStringLiteral("\u00C4nderung\r\nzwei\r\n"));
    // The count is asserted because the next lines dereference items 0 and 1.
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Item(0)->ErrorType(), ret_SourceData);
    EXPECT_EQ(list->Item(1)->Description(), QStringLiteral("zwei"));
}

// Options whose stem was never made name no file, also when logging is allowed.
TEST_F(RegressionWarningsTest, NoStemNoFiles)
{
    TKOwned<TKClass_RegressionLogOptions> options = Options(true, true, true, true);
    ASSERT_TRUE(options->CanLog());
    TKOwned<TKClass_RegressionWarningList> list = TK_Kolvex::CreateRoot<TKClass_RegressionWarningList>();
    // The cast gives both list elements the same pointer type; with a bare nullptr the element
    // type of the braced list could not be deduced. The second round runs the list without any
    // options.
    for (const TKClass_RegressionLogOptions* given : {options.get(), static_cast<TKClass_RegressionLogOptions*>(nullptr)}) {
        list->InitNewCalulation(given);
        list->AddError(ret_SourceData, QStringLiteral("x"));
        EXPECT_TRUE(list->WarningsLogName().isEmpty());
        EXPECT_TRUE(list->MatchLogName().isEmpty());
        EXPECT_TRUE(list->InputLogName().isEmpty());
        // The count is 1 in both rounds: a warning is kept without a file, and InitNewCalulation
        // drops the one from the round before.
        EXPECT_EQ(list->Count(), 1);
    }
    // A suffix added to an empty stem would be a relative name, and the file would land in the
    // working directory.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("_Warnings.txt")));
}

// A stored folder is used only inside the program's log folder; a document's folder anywhere
// else (directly, through "..", through a link) leaves the logs in the program's log folder,
// and the logs name the folder that was not used.
TEST_F(RegressionWarningsTest, LogsStayInTheProgramsLogFolder)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    ASSERT_TRUE(QDir(Folder.path()).mkpath(QStringLiteral("sub")));
    // The link itself lies inside the log folder but leads out of it, so comparing the path text
    // alone would accept it.
    ASSERT_TRUE(QFile::link(outside.path(), Folder.path() + QStringLiteral("/link")));
    const QString root = QDir(KolvexUserLogFolder()).canonicalPath();
    // The relative path begins with the temporary folder's own name, so it reaches "sub" only when
    // it is resolved against the program's log folder.
    const QString relative = QFileInfo(Folder.path()).fileName() + QStringLiteral("/sub");
    const struct {
        const char* Name;
        QString Stored;
        QString Used;   // empty: the program's log folder, with the note
    } rows[] = {
        {"inside", Folder.path() + QStringLiteral("/sub"), Folder.path() + QStringLiteral("/sub")},
        {"relative inside", relative, Folder.path() + QStringLiteral("/sub")},
        {"outside", outside.path(), {}},
        {"up and out", Folder.path() + QStringLiteral("/../../../x"), {}},
        {"link out", Folder.path() + QStringLiteral("/link"), {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_RegressionLogOptions> options = Options(true, true, false, true, row.Stored);
        const bool redirected = row.Used.isEmpty();
        EXPECT_EQ(options->LogFolderOutside(), redirected);
        // Both sides are reduced to canonical paths, so links or ".." in the way to a folder
        // cannot make equal folders look different.
        EXPECT_EQ(QDir(options->UsedLogFolder()).canonicalPath(),
                  redirected ? root : QDir(row.Used).canonicalPath());
        options->CheckGenerateLogFileName(true);
        EXPECT_EQ(QFileInfo(options->LogFileName).dir().canonicalPath(), redirected ? root : QDir(row.Used).canonicalPath());
        TKOwned<TKClass_RegressionWarningList> list = TK_Kolvex::CreateRoot<TKClass_RegressionWarningList>();
        list->InitNewCalulation(options.get());
        list->AddError(ret_SourceSerie, QStringLiteral("Quelle 2 ohne Werte"));
        // The note quotes the folder as it was stored, not its resolved form. For a folder that is
        // used it is empty, so one expectation serves both kinds of row.
        const QByteArray note = redirected ? QStringLiteral("The log folder %1 lies outside the program's log folder; the "
                                                            "log files are written into %2.\n")
                                                 .arg(row.Stored, KolvexUserLogFolder())
                                                 .toUtf8()
                                           : QByteArray();
        EXPECT_EQ(Content(list->WarningsLogName()), note + "Quelle 2 ohne Werte\n");
        // No preprocessing message is sent, so the note is the match log's whole content.
        EXPECT_EQ(Content(list->MatchLogName()), note);
        EXPECT_TRUE(QDir(outside.path()).entryList(QDir::Files).isEmpty());
        // Redirected logs lie outside the temporary folder and would survive it. They are deleted
        // here, which also frees the stem for the next row, since the clock does not move.
        QFile::remove(list->WarningsLogName());
        QFile::remove(list->MatchLogName());
    }
}

// The error comes from InitNewCalulation, before any warning is added, so a calculation learns at
// its start that it cannot log.
TEST_F(RegressionWarningsTest, FileThatCannotBeWrittenRaises)
{
    TKOwned<TKClass_RegressionLogOptions> options = Options(false, false, false, true);
    options->CheckGenerateLogFileName(true);
    // A folder in the place of the warnings file.
    ASSERT_TRUE(QDir().mkpath(options->LogFileName + QStringLiteral("_Warnings.txt")));
    TKOwned<TKClass_RegressionWarningList> list = TK_Kolvex::CreateRoot<TKClass_RegressionWarningList>();
    EXPECT_THROW(list->InitNewCalulation(options.get()), EKolvexError);
}

} // namespace
} // namespace TK_RegressionWarnings_test
