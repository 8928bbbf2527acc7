/*
 * Exports small in-memory table models to xlsx, xls, xml, html and text, then reads each file back
 * by a separate route and compares the cells. Spreadsheets go through a Python script that prints
 * JSON, xml and html through QXmlStreamReader, and text through a splitter defined here.
 * FillFixture supplies the shared cells and SourceOf wraps a model as the export source. The
 * expected tables repeat those cells by hand, so a change to the fixture data has to be made in
 * each of them too. Other cases cover format choice, file filters, size limits, row selection and
 * failed writes.
 */
#include "ui/grid/KolvexCxExport.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/util/FormatSettings.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/TestEnvironment.h"
#include "ui/grid/KolvexBiff8Writer.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

namespace KolvexCxExport_test {
namespace {

// A table model as the grid's data source gives it: the display text and, apart from it, the
// typed value (an invalid value for an empty cell).
class TFixtureModel : public QAbstractTableModel {
public:
    // Value and Text are kept apart so that a test can tell which of the two an export used:
    // spreadsheets must return the typed value, while xml, html and text must return the display
    // text.
    struct TCell {
        QVariant Value;
        QString Text;
    };
    QStringList Captions;
    QList<QList<TCell>> Cells;

    // The table is flat, so a valid parent, which is a cell, has no rows or columns below it; Qt
    // asks for the top level with an invalid index.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(Cells.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(Captions.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The lookup runs before the role is checked and is not range checked here, so each row in
        // Cells needs one entry per caption.
        const TCell& cell = Cells[index.row()][index.column()];
        if (role == Qt::DisplayRole)
            return cell.Text;
        if (role == Qt::EditRole)
            return cell.Value;
        return {};
    }
};

// A model of computed cells, for the size limits.
class TComputedModel : public QAbstractTableModel {
public:
    // Only the two sizes are stored and each cell is worked out on request, so a sheet of 65,535
    // records by 10 columns needs no cell storage.
    TComputedModel(int rows, int columns)
        : FRows(rows), FColumns(columns)
    {
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : FRows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : FColumns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        // The number encodes the position: row 65534, column 9 gives 65534009, so a shifted cell
        // shows up as a wrong value. Numbers stay unique for up to 1000 columns.
        return double(index.row()) * 1000 + index.column();
    }

private:
    int FRows;
    int FColumns;
};

// Texts, integers, reals, dates and empty cells; reals and dates shown with the separator.
void FillFixture(TFixtureModel& model, QChar decimal)
{
    // Only the shown text depends on the separator: with a comma, 1.25 is shown as 1,25 while the
    // value stays the same double. The digits are passed in as text, so no locale can change them.
    auto real = [decimal](double v, const char* text) {
        return TFixtureModel::TCell{v, QString::fromLatin1(text).replace(u'.', decimal)};
    };
    auto date = [](int y, int m, int d) { return TFixtureModel::TCell{QDate(y, m, d), QDate(y, m, d).toString(QStringLiteral("dd.MM.yyyy"))}; };
    auto text = [](const QString& t) { return TFixtureModel::TCell{t, t}; };
    auto integer = [](int v) { return TFixtureModel::TCell{v, QString::number(v)}; };
    // Default constructed, with an invalid QVariant and a null text; this is how the model reports
    // an empty cell.
    const TFixtureModel::TCell empty;
    model.Captions = {QStringLiteral("Name"), QStringLiteral("Count"), QStringLiteral("Depth [m]"), QStringLiteral("Date"),
                      QStringLiteral("Note <&>")};
    // The cells contain what the formats have to escape or quote: separators, quotes, markup
    // characters, letters outside ASCII and a line break within a cell. The blank third row checks
    // that a row without values keeps its place and does not end the table.
    model.Cells = {
        {text(QStringLiteral("Sand")), integer(3), real(1.25, "1.25"), date(2024, 5, 17), text(QStringLiteral("a;b,\"c\""))},
        {text(QStringLiteral("Clay & silt <x>")), integer(-12), real(-0.5, "-0.5"), empty, text(QStringLiteral("Umlaute äöü ß"))},
        {empty, empty, empty, empty, empty},
        {text(QStringLiteral("Gravel")), integer(0), real(1234567.875, "1234567.875"), date(1999, 12, 31), text(QStringLiteral("line 1\nline 2"))},
    };
}

// Takes the model's columns in order with the automatic kind. Neither model here overrides
// headerData, so the captions are Qt's default section numbers starting at 1; a test that compares
// captions has to set them afterwards.
TKolvexCxExportSource SourceOf(const QAbstractItemModel& model)
{
    TKolvexCxExportSource source;
    // Just the address is taken, so the model must outlive the returned source.
    source.Model = &model;
    for (int c = 0; c < model.columnCount(); ++c)
        source.Columns.append({c, model.headerData(c, Qt::Horizontal).toString(), kcxek_Auto});
    return source;
}

class KolvexCxExportTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        // Messages start before the base fixture and stop after it, so they are there for its
        // whole life, teardown included.
        StartTestMessages();
        TKolvexUiTest::SetUp();
        // A fatal failure here ends SetUp, and gtest then does not run the test body, so no test
        // works without its folder.
        ASSERT_TRUE(Dir.isValid());
        FillFixture(Model, u'.');
        Source = SourceOf(Model);
        for (qsizetype c = 0; c < Model.Captions.size(); ++c)
            Source.Columns[c].Caption = Model.Captions[c];
    }
    void TearDown() override
    {
        TKolvexUiTest::TearDown();
        StopTestMessages();
        // One test installs the format settings of other locales; the reset after each test keeps
        // them from reaching the next one.
        ResetFormatSettings();
    }
    QString Path(const QString& name) const { return Dir.path() + u'/' + name; }
    // A file that cannot be opened reads as an empty array, just like an empty file, so an empty
    // result does not prove that the file exists.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The first sheet of a spreadsheet file as the independent reader sees it.
    static QJsonArray ReadSheet(const QString& path)
    {
        // The reader runs as a process of its own and prints one JSON object with the sheet count
        // and the rows, header included.
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {TestDataPath(QStringLiteral("grid/read_sheet.py")), path});
        // Up to two minutes are allowed, as the largest sheet has 65,536 rows. A timeout fails the
        // test, but the function still goes on with what was printed.
        EXPECT_TRUE(python.waitForFinished(120000));
        const QByteArray errors = python.readAllStandardError();
        EXPECT_EQ(python.exitCode(), 0) << errors.constData();
        // Output that is no JSON object gives an empty object here, so the sheet count reads as 0
        // and the next check fails instead of the test crashing.
        const QJsonObject doc = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
        EXPECT_EQ(doc.value(QStringLiteral("sheets")).toInt(), 1) << errors.constData();
        return doc.value(QStringLiteral("rows")).toArray();
    }
    // Hidden files are listed as well, so a leftover temporary file with a leading dot is noticed
    // too.
    static QStringList Files(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir Dir;
    TFixtureModel Model;
    TKolvexCxExportSource Source;
};

// Text, Number, Date and Empty build a cell as the reader prints it: an object with the type in t
// and the value in v, or null. The comparison goes into the object, so a number stored as text
// does not match.
QJsonValue Text(const char* s)
{
    return QJsonObject{{QStringLiteral("t"), QStringLiteral("text")}, {QStringLiteral("v"), QString::fromUtf8(s)}};
}
QJsonValue Number(double v)
{
    return QJsonObject{{QStringLiteral("t"), QStringLiteral("number")}, {QStringLiteral("v"), v}};
}
// A date carries six numbers down to the seconds; one without a time must come back as midnight,
// so 17 May 2024 is [2024, 5, 17, 0, 0, 0].
QJsonValue Date(int y, int m, int d)
{
    return QJsonObject{{QStringLiteral("t"), QStringLiteral("date")}, {QStringLiteral("v"), QJsonArray{y, m, d, 0, 0, 0}}};
}
QJsonValue Empty()
{
    return QJsonValue(QJsonValue::Null);
}

// The fixture as the spreadsheet formats must give it back: typed cells, nothing for empty.
QJsonArray ExpectedSheet()
{
    // The captions are row 0, so model row n is found at sheet row n + 1.
    return QJsonArray{
        QJsonArray{Text("Name"), Text("Count"), Text("Depth [m]"), Text("Date"), Text("Note <&>")},
        QJsonArray{Text("Sand"), Number(3), Number(1.25), Date(2024, 5, 17), Text("a;b,\"c\"")},
        QJsonArray{Text("Clay & silt <x>"), Number(-12), Number(-0.5), Empty(), Text("Umlaute äöü ß")},
        QJsonArray{Empty(), Empty(), Empty(), Empty(), Empty()},
        QJsonArray{Text("Gravel"), Number(0), Number(1234567.875), Date(1999, 12, 31), Text("line 1\nline 2")},
    };
}

// Only the last extension of the file name counts: a.b.xls is XLS, but report.xlsx.bak has no
// format, nor does dir.xls/report, where the dot belongs to the folder. The short form htm is not
// accepted.
TEST_F(KolvexCxExportTest, FormatFollowsTheExtensionInAnyCase)
{
    const struct {
        const char* Name;
        std::optional<TKolvexCxExportFormat> Format;
    } cases[] = {
        {"report.XLSX", kcxef_XLSX}, {"report.xlsx", kcxef_XLSX}, {"a.b.xls", kcxef_XLS},   {"data.Xml", kcxef_XML},
        {"page.HTML", kcxef_HTML},   {"list.txt", kcxef_Text},    {"page.htm", std::nullopt}, {"report", std::nullopt},
        {"x.csv", std::nullopt},     {"dir.xls/report", std::nullopt}, {"report.xlsx.bak", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KolvexCxExportFormatOfFile(QString::fromLatin1(c.Name)), c.Format) << c.Name;
}

// The list must be extended and not replaced: the entry already there stays first and the five
// formats follow it, which makes six.
TEST_F(KolvexCxExportTest, FiltersAreAppendedInFormatOrder)
{
    TStringList filters;
    filters.Add(QStringLiteral("All files|*.*"));
    KolvexCxAddExportFilters(filters);
    ASSERT_EQ(filters.Count(), 6);
    EXPECT_EQ(filters[0], QStringLiteral("All files|*.*"));
    EXPECT_EQ(filters[1], QStringLiteral("MS Excel 2007 file|*.xlsx"));
    EXPECT_EQ(filters[2], QStringLiteral("MS Excel file|*.xls"));
    EXPECT_EQ(filters[3], QStringLiteral("XML Document|*.xml"));
    EXPECT_EQ(filters[4], QStringLiteral("Web page|*.html"));
    EXPECT_EQ(filters[5], QStringLiteral("Text|*.txt"));
}

TEST_F(KolvexCxExportTest, SpreadsheetsGiveTypedCellsBackToAnIndependentReader)
{
    for (const char* name : {"report.XLSX", "report.xls"}) {
        SCOPED_TRACE(name);
        const QString path = Path(QString::fromLatin1(name));
        // The optional is dereferenced without a check, so a name in this list needs a known
        // extension.
        KolvexCxExportToFormat(*KolvexCxExportFormatOfFile(path), Source, path);
        EXPECT_EQ(ReadSheet(path), ExpectedSheet());
        // Written in place: nothing temporary is left beside the file.
        EXPECT_EQ(Files(Dir.path()), QStringList{QString::fromLatin1(name)});
        // Removed so that the second format starts with an empty folder; the listing check expects
        // exactly one file.
        QFile::remove(path);
    }
}

TEST_F(KolvexCxExportTest, SpreadsheetDatesWithTimesAndDayNumberColumns)
{
    TFixtureModel model;
    model.Captions = {QStringLiteral("Taken"), QStringLiteral("Day")};
    // Both display texts are empty, so the dates can come back only from the typed values.
    model.Cells = {{{QDateTime(QDate(2023, 1, 2), QTime(13, 45, 30)), QString()}, {45000.0, QString()}}};
    TKolvexCxExportSource source = SourceOf(model);
    // The second column holds a plain double, and kcxek_Date is what marks it as a day number.
    // With kcxek_Auto a number stays a number, as the Count column of the fixture shows.
    source.Columns = {{0, QStringLiteral("Taken"), kcxek_Auto}, {1, QStringLiteral("Day"), kcxek_Date}};
    for (const char* name : {"t.xlsx", "t.xls"}) {
        SCOPED_TRACE(name);
        const QString path = Path(QString::fromLatin1(name));
        KolvexCxExportToFormat(*KolvexCxExportFormatOfFile(path), source, path);
        const QJsonArray rows = ReadSheet(path);
        ASSERT_EQ(rows.size(), 2);
        const QJsonObject taken = rows[1].toArray()[0].toObject();
        EXPECT_EQ(taken.value(QStringLiteral("t")).toString(), QStringLiteral("date"));
        // A spreadsheet stores the time as a fraction of a day: 13:45:30 is 49530 of 86400
        // seconds, about 0.57326. The seconds must survive that conversion.
        EXPECT_EQ(taken.value(QStringLiteral("v")).toArray(), (QJsonArray{2023, 1, 2, 13, 45, 30}));
        // Day 45000 from 30 Dec 1899 is 15 Mar 2023.
        EXPECT_EQ(rows[1].toArray()[1], Date(2023, 3, 15));
    }
}

TEST_F(KolvexCxExportTest, XlsKeepsManyAndLongTextsAcrossRecordBoundaries)
{
    // Enough distinct texts, some longer than one record, to split the string table many times.
    TFixtureModel model;
    model.Captions = {QStringLiteral("Text")};
    QStringList texts;
    for (int i = 0; i < 3000; ++i) {
        // The number makes each text distinct and the padding varies from 0 to 96 letters, so
        // record ends fall at different places within the texts. For i = 100 it is "Value 100 "
        // followed by three letters w.
        QString t = QStringLiteral("Value %1 ").arg(i) + QString(i % 97, QChar(u'a' + i % 26));
        // Six texts, at 7, 507 and so on up to 2507, get more than 9000 extra letters. A BIFF8
        // record holds at most 8224 bytes of data, so such a text has to run over into a further
        // record even at one byte per letter.
        if (i % 500 == 7)
            t += QString(9000 + i, QChar(0x00E9));
        texts.append(t);
        model.Cells.append({{t, t}});
    }
    model.Cells.append({{texts[5], texts[5]}});   // a repeated text
    TKolvexCxExportSource source = SourceOf(model);
    source.Columns = {{0, QStringLiteral("Text"), kcxek_Auto}};
    const QString path = Path(QStringLiteral("texts.xls"));
    KolvexCxExportToXLS(source, path);
    const QJsonArray rows = ReadSheet(path);
    // The header, 3000 distinct texts and the repeated one make 3002 rows.
    ASSERT_EQ(rows.size(), 3002);
    // ASSERT stops at the first mismatch, so one slip in the string table does not report
    // thousands of rows that follow it.
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(rows[i + 1].toArray()[0], Text(texts[i].toUtf8().constData())) << i;
    EXPECT_EQ(rows[3001].toArray()[0], Text(texts[5].toUtf8().constData()));
}

TEST_F(KolvexCxExportTest, XlsHoldsItsFullRowCountAndRefusesMore)
{
    // 65,535 records and the header fill the sheet; the file is large enough to need the
    // extension of the compound file's allocation table.
    TComputedModel full(TKolvexBiff8Writer::MaxRows - 1, 10);
    const QString path = Path(QStringLiteral("full.xls"));
    KolvexCxExportToXLS(SourceOf(full), path);
    // The header of a compound file has room for 109 allocation table sectors. Each has 128
    // entries and each entry stands for a 512 byte sector, which covers 7,143,424 bytes; only a
    // larger file reaches the extension.
    EXPECT_GT(QFileInfo(path).size(), 109 * 128 * 512);
    const QJsonArray rows = ReadSheet(path);
    ASSERT_EQ(rows.size(), TKolvexBiff8Writer::MaxRows);
    // Last record, last column: the header takes row 0, so record 65534 is at row 65535.
    EXPECT_EQ(rows[TKolvexBiff8Writer::MaxRows - 1].toArray()[9], Number(65534.0 * 1000 + 9));

    // One row or one column more: an error, and the file that was there stays as it was.
    const QByteArray before = Read(path);
    // In the first pair MaxRows records and the header are one row too many; in the second the
    // rows fit and the columns are one over.
    for (const auto& [r, c] : {std::pair{TKolvexBiff8Writer::MaxRows, 1}, std::pair{1, TKolvexBiff8Writer::MaxColumns + 1}}) {
        TComputedModel tooLarge(r, c);
        // Tried over the existing file and under a new name, as a refused export must neither
        // damage an old file nor leave a new one.
        EXPECT_THROW(KolvexCxExportToXLS(SourceOf(tooLarge), path), EKolvexError);
        EXPECT_THROW(KolvexCxExportToXLS(SourceOf(tooLarge), Path(QStringLiteral("new.xls"))), EKolvexError);
    }
    EXPECT_EQ(Read(path), before);
    EXPECT_EQ(Files(Dir.path()), QStringList{QStringLiteral("full.xls")});
}

TEST_F(KolvexCxExportTest, XmlHoldsHeaderAndRowsOfDisplayTexts)
{
    // The bell character is not allowed in XML 1.0, even as a character reference, so the export
    // has to leave it out for the file to parse. Only Text is changed, which also shows that the
    // display text is written and not Value.
    Model.Cells[0][4].Text = QStringLiteral("bell\x07 & <tag>");
    const QString path = Path(QStringLiteral("data.xml"));
    KolvexCxExportToXML(Source, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QList<QStringList> lines;
    QString root;
    // The first start element is the root, each Header or Row opens a new line, and a Column adds
    // its text to the latest line. An element of another name fails the test.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (root.isEmpty())
            root = xml.name().toString();
        else if (xml.name() == QStringLiteral("Header") || xml.name() == QStringLiteral("Row"))
            lines.append(QStringList{xml.name().toString()});
        else if (xml.name() == QStringLiteral("Column") && !lines.isEmpty())
            lines.last().append(xml.readElementText());
        else
            ADD_FAILURE() << xml.name().toString().toStdString();
    }
    EXPECT_EQ(root, QStringLiteral("Table"));
    // A parse error also makes atEnd true and ends the loop, so a broken file is told from a
    // complete one only here.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    const QList<QStringList> expected = {
        {"Header", "Name", "Count", "Depth [m]", "Date", "Note <&>"},
        {"Row", "Sand", "3", "1.25", "17.05.2024", "bell & <tag>"},
        {"Row", "Clay & silt <x>", "-12", "-0.5", "", "Umlaute äöü ß"},
        {"Row", "", "", "", "", ""},
        {"Row", "Gravel", "0", "1234567.875", "31.12.1999", "line 1\nline 2"},
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(KolvexCxExportTest, HtmlIsAWellFormedEscapedTableInUtf8)
{
    const QString path = Path(QStringLiteral("page.html"));
    KolvexCxExportToHTML(Source, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The page is read by an XML parser, so it must be well-formed XML too, with closed tags and
    // quoted attributes. Elements the loop does not look for are passed over.
    QXmlStreamReader xml(&file);
    QList<QStringList> rows;
    QString charset;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QStringLiteral("meta"))
            charset = xml.attributes().value(QStringLiteral("charset")).toString();
        else if (xml.name() == QStringLiteral("tr"))
            rows.append(QStringList());
        else if (xml.name() == QStringLiteral("th") || xml.name() == QStringLiteral("td")) {
            const QString cell = xml.name().toString();
            // The tag is put in front of the text, as in th:Name or td:Sand, so one comparison
            // covers both the text and whether the cell is a header. The tr must have come first,
            // as it opens the row.
            rows.last().append(cell + u':' + xml.readElementText());
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(charset, QStringLiteral("UTF-8"));
    const QList<QStringList> expected = {
        {"th:Name", "th:Count", "th:Depth [m]", "th:Date", "th:Note <&>"},
        {"td:Sand", "td:3", "td:1.25", "td:17.05.2024", "td:a;b,\"c\""},
        {"td:Clay & silt <x>", "td:-12", "td:-0.5", "td:", "td:Umlaute äöü ß"},
        {"td:", "td:", "td:", "td:", "td:"},
        {"td:Gravel", "td:0", "td:1234567.875", "td:31.12.1999", "td:line 1\nline 2"},
    };
    EXPECT_EQ(rows, expected);
}

// Splits a text export line by line and field by field, quotes taken off.
QList<QStringList> SplitText(const QString& text, QChar separator)
{
    // Starts with one line holding one empty field, so there is a last field to append to from the
    // first character on.
    QList<QStringList> lines{QStringList{QString()}};
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Within quotes a doubled quote stands for one, and separators and line ends are plain
            // text: "a;b,""c""" gives the single field a;b,"c".
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                lines.last().last() += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                lines.last().last() += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == separator) {
            lines.last().append(QString());
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            lines.append(QStringList{QString()});
            ++i;
        } else {
            lines.last().last() += c;
        }
    }
    // A line end after the last record opens one more line with a single empty field, which is
    // dropped here. The blank fixture row has five fields and stays.
    if (lines.last() == QStringList{QString()})
        lines.removeLast();
    return lines;
}

TEST_F(KolvexCxExportTest, TextUsesTheLocalesListSeparatorWithByteOrderMark)
{
    const struct {
        const char* Locale;
        QChar Decimal;
        QChar Separator;
    } cases[] = {{"de_DE", u',', u';'}, {"en_US", u'.', u','}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Locale);
        // The settings must be installed before the separator is asked for, since it follows them:
        // a semicolon for German, where the comma is the decimal sign, and a comma for US English.
        InstallFormatSettings(FormatSettingsFromLocale(QLocale(QString::fromLatin1(c.Locale))));
        EXPECT_EQ(KolvexCxExportListSeparator(), c.Separator);
        TFixtureModel model;
        FillFixture(model, c.Decimal);
        TKolvexCxExportSource source = SourceOf(model);
        for (qsizetype i = 0; i < model.Captions.size(); ++i)
            source.Columns[i].Caption = model.Captions[i];
        const QString path = Path(QStringLiteral("list.TXT"));
        KolvexCxExportToFormat(kcxef_Text, source, path);
        const QByteArray bytes = Read(path);
        // These three bytes are the UTF-8 byte order mark; they are cut off before decoding so
        // that the first caption compares as plain Name.
        ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        const QString text = QString::fromUtf8(bytes.mid(3));
        const QString decimalText = QStringLiteral("1") + c.Decimal + QStringLiteral("25");
        const QList<QStringList> expected = {
            {"Name", "Count", "Depth [m]", "Date", "Note <&>"},
            {"Sand", "3", decimalText, "17.05.2024", "a;b,\"c\""},
            {"Clay & silt <x>", "-12", QStringLiteral("-0") + c.Decimal + u'5', "", "Umlaute äöü ß"},
            {"", "", "", "", ""},
            {"Gravel", "0", QStringLiteral("1234567") + c.Decimal + QStringLiteral("875"), "31.12.1999", "line 1\nline 2"},
        };
        EXPECT_EQ(SplitText(text, c.Separator), expected);
        // The decimal comma is never taken for a separator, and nothing is quoted that need not be.
        EXPECT_TRUE(text.contains(QStringLiteral("\r\nSand") + c.Separator + u'3' + c.Separator + decimalText + c.Separator));
    }
}

TEST_F(KolvexCxExportTest, OnlyTheGivenRowsInTheirOrder)
{
    Source.AllRows = false;
    // Model rows counted without the header, in the order to be written: 3 before 0 puts Gravel
    // above Sand.
    Source.Rows = {3, 0};
    Source.Columns = {{0, QStringLiteral("N"), kcxek_Auto}, {1, QStringLiteral("C"), kcxek_Auto}};
    const QString path = Path(QStringLiteral("some.xlsx"));
    KolvexCxExportToXLSX(Source, path);
    EXPECT_EQ(ReadSheet(path), (QJsonArray{QJsonArray{Text("N"), Text("C")}, QJsonArray{Text("Gravel"), Number(0)},
                                           QJsonArray{Text("Sand"), Number(3)}}));
}

TEST_F(KolvexCxExportTest, AFolderThatCannotBeWrittenRaisesTheFileError)
{
    for (const char* name : {"a.xlsx", "a.xls", "a.xml", "a.html", "a.txt"}) {
        SCOPED_TRACE(name);
        const QString path = Path(QStringLiteral("missing/") + QString::fromLatin1(name));
        // Caught by hand and not with EXPECT_THROW, because the error number and the message are
        // checked as well.
        try {
            KolvexCxExportToFormat(*KolvexCxExportFormatOfFile(path), Source, path);
            ADD_FAILURE() << "no error";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), 1709);
            EXPECT_TRUE(e.Message().contains(QStringLiteral("could not be created"))) << e.Message().toStdString();
        }
        // The parent folder does not exist, and the export must not create it to make the path
        // work.
        EXPECT_FALSE(QFileInfo::exists(path));
    }
}

} // namespace
} // namespace KolvexCxExport_test
