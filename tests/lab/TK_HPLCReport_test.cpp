// HPLC reports: layouts, result block, unit conversion, panels and boxes, and the import lines
// built from ticked values.

#include "lab/TK_HPLCReport.h"

#include "core/messages/EKolvexError.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_HPLCReport_test {
namespace {

using namespace Qt::StringLiterals;

// A result row with the channel digit in column 10, the amount right-aligned in columns 40-50
// and the name from the given column.
QString Row(const QString& digit, const QString& amount, const QString& name, int nameColumn)
{
    // Columns count from 1 and string positions from 0. Starting with nameColumn - 1 blanks puts
    // the name exactly at nameColumn, provided that column is at least 51 and the amount has no
    // more than 11 characters; a longer amount would push the name to the right.
    QString line(nameColumn - 1, u' ');
    line.replace(9, 1, digit);
    line.replace(39, 11, amount.rightJustified(11));
    return line + name;
}

QString UnitLine(const QString& unit)
{
    // The unit is the text between the square brackets of this heading line.
    return u"   RetTime Sig Type    Area       Amount"_s.leftJustified(39) + u"["_s + unit + u"]   Name"_s;
}

QString Report(bool layout2, const QString& unit, const QStringList& rows)
{
    // Only the second line tells the two layouts apart. The rows come after the second dash line
    // and end at "Totals :", and the lines are joined with CR LF as in a Windows text file.
    QStringList lines{u"Data File X.D"_s, layout2 ? u"Sample Name: P1"_s : u"Injection Date : 1.1.2024"_s,
                      u"------------"_s, UnitLine(unit), u"-------|---|----|------"_s};
    lines += rows;
    lines << u"Totals :      12"_s;
    return lines.join(u"\r\n"_s);
}

TEST(HPLCReportTest, ReadsBothLayoutsFromTheirFiles)
{
    const THPLCReport one = THPLCReport::FromFile(TestDataPath(u"lab/hplc/Report_layout1.txt"_s));
    ASSERT_TRUE(one.HasResultBlock);
    EXPECT_EQ(one.FileVersion, 1);
    EXPECT_EQ(one.Unit, u"ng/Liter"_s);
    // The count includes the blank row and the row with an unknown channel digit, so a row's index
    // follows its place in the block.
    ASSERT_EQ(one.Rows.size(), 8);
    // Rows start after the second dash line; the first row is the first value.
    EXPECT_EQ(one.Rows.at(0).Channel, u'A');
    EXPECT_EQ(one.Rows.at(0).Name, u"Naphthalin"_s);
    EXPECT_EQ(one.Rows.at(0).Amount, u"0.025"_s);
    EXPECT_EQ(one.Rows.at(1).Channel, u'F');
    // Amounts are already converted when the report is read, while Unit keeps the text of the
    // file.
    EXPECT_EQ(one.Rows.at(1).Amount, u"0.025"_s);   // 2.5e1 ng/Liter
    EXPECT_TRUE(one.Rows.at(2).Name.isEmpty());     // the blank row
    // A dash is no number and passes through the conversion unchanged.
    EXPECT_EQ(one.Rows.at(3).Amount, u"-"_s);
    EXPECT_TRUE(one.Rows.at(6).Channel.isNull());   // digit 9
    EXPECT_EQ(one.Rows.at(7).Channel, u'C');
    EXPECT_EQ(one.Rows.at(7).Amount, u"0.15"_s);

    // Windows-1252 "µ" is one character, so the columns stay in place.
    const THPLCReport two = THPLCReport::FromFile(TestDataPath(u"lab/hplc/PheRpt_layout2.TXT"_s));
    ASSERT_TRUE(two.HasResultBlock);
    EXPECT_EQ(two.FileVersion, 2);
    EXPECT_EQ(two.Unit, u"µg/Liter"_s);
    // Water units convert to µg per litre, so the amounts of this report keep their size.
    EXPECT_EQ(two.UnitKind(), hplcuWater);
    ASSERT_EQ(two.Rows.size(), 3);
    EXPECT_EQ(two.Rows.at(0).Name, u"Acenaphthen"_s);
    EXPECT_EQ(two.Rows.at(0).Amount, u"0.04"_s);
    EXPECT_EQ(two.Rows.at(2).Name, u"Benzo(ghi)perylen"_s);
}

TEST(HPLCReportTest, NameColumnFollowsTheLayoutAndUtf8MicroSignCountsOnce)
{
    const QString name = u"Fluoranthen"_s;
    struct Case {
        bool Layout2;
        int Column;
        QString Expected;
    };
    // Layout 1 reads the name from column 57 and layout 2 from column 55. In the last case the
    // name starts at 55 but is read from 57, so its first two letters "Fl" are lost.
    const Case cases[] = {
        {false, 57, name},
        {true, 55, name},
        {false, 55, u"uoranthen"_s},   // layout 1 reads two columns further on
    };
    for (const Case& c : cases) {
        const QString text = Report(c.Layout2, u"µg/kg Ts"_s, {Row(u"4"_s, u"2000"_s, name, c.Column)});
        const THPLCReport report = THPLCReport::FromText(text);
        ASSERT_EQ(report.Rows.size(), 1);
        EXPECT_EQ(report.Rows.at(0).Name, c.Expected) << c.Layout2 << c.Column;
        // The unit µg/kg is converted to mg/kg: 2000 / 1000 gives 2, written without decimals.
        EXPECT_EQ(report.Rows.at(0).Amount, u"2"_s);
    }

    // The same report as UTF-8 bytes (the micro sign two bytes) reads the same unit.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(u"Report1.txt"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written as raw bytes, so the reader has to find out the encoding by itself. Read as
    // Windows-1252, the two-byte micro sign would become two characters and the unit would not
    // match.
    file.write(Report(true, u"µg/Liter"_s, {Row(u"1"_s, u"3"_s, name, 55)}).toUtf8());
    file.close();
    const THPLCReport utf8 = THPLCReport::FromFile(file.fileName());
    EXPECT_EQ(utf8.Unit, u"µg/Liter"_s);
    ASSERT_EQ(utf8.Rows.size(), 1);
    EXPECT_EQ(utf8.Rows.at(0).Name, name);
}

TEST(HPLCReportTest, ResultBlockNeedsDashAndTotalsLines)
{
    const QString row = Row(u"4"_s, u"5"_s, u"Pyren"_s, 57);
    // Has a dash line and a valid row, so the absent "Totals :" line is the one reason for having
    // no result block.
    const THPLCReport noTotals =
        THPLCReport::FromText(u"A\nB\n"_s + UnitLine(u"ng/Liter"_s) + u"\n-------\n"_s + row);
    EXPECT_FALSE(noTotals.HasResultBlock);
    EXPECT_TRUE(noTotals.Rows.isEmpty());
    const THPLCReport noDash = THPLCReport::FromText(u"A\nB\n"_s + row + u"\nTotals :"_s);
    EXPECT_FALSE(noDash.HasResultBlock);
    // A dash line after "Totals :" does not count.
    const THPLCReport dashAfter = THPLCReport::FromText(u"A\nB\n"_s + row + u"\nTotals :\n-------"_s);
    EXPECT_FALSE(dashAfter.HasResultBlock);
    // An empty block.
    const THPLCReport empty = THPLCReport::FromText(u"A\nB\n-------\nTotals :"_s);
    EXPECT_TRUE(empty.HasResultBlock);
    EXPECT_TRUE(empty.Rows.isEmpty());
    EXPECT_TRUE(empty.Unit.isEmpty());
}

TEST(HPLCReportTest, ConvertsAmountsByUnit)
{
    struct Case {
        const char16_t* Amount;
        const char16_t* Unit;
        const char16_t* Expected;
    };
    // Litre units end in µg and ng is divided by 1000; per kilogram the target is mg, so 25 ng/kg
    // becomes 25 / 1000000 = 0.000025. Results are written without an exponent, mg/l keeps its
    // size, and text that is no number comes back as it was.
    const Case cases[] = {
        {u"25", u"ng/Liter", u"0.025"},     {u"25", u"µg/Liter", u"25"},      {u"25", u"ng/kg Ts", u"0.000025"},
        {u"25", u"µg/kg Ts", u"0.025"},     {u"2.5E+01", u"ng/Liter", u"0.025"}, {u"1.5e-3", u"mg/l", u"0.0015"},
        {u"7.25", u"mg/l", u"7.25"},        {u"-", u"ng/Liter", u"-"},        {u"n.n.", u"ng/Liter", u"n.n."},
        {u"", u"ng/Liter", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HPLCConvertAmount(QString::fromUtf16(c.Amount), QString::fromUtf16(c.Unit)),
                  QString::fromUtf16(c.Expected))
            << QString::fromUtf16(c.Amount).toStdString() << " " << QString::fromUtf16(c.Unit).toStdString();
}

TEST(HPLCReportTest, SubstanceFieldsIncludeTheVariantSpellings)
{
    struct Case {
        const char16_t* Name;
        qint32 Field;
    };
    // Several spellings may lead to one field, such as both forms of Indeno to 16, and case is
    // ignored. Field 0 means that there is nothing to import, either because the name is unknown
    // or because the substance has no field.
    const Case cases[] = {{u"Naphthalin", 1},          {u"NAPHTHALIN", 1},          {u"Indeno(1,2,3-c,d)pyren", 16},
                          {u"Dibenz(ah)anthracen", 14}, {u"Benzo(ghi)perylen", 15}, {u"Indeno(1,2,3-cd)pyren", 16},
                          {u"Phenol", 0},               {u"Prometryn", 0},          {u"", 0},
                          {u"Unbekannt", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(HPLCSubstanceField(QString::fromUtf16(c.Name)), c.Field) << QString::fromUtf16(c.Name).toStdString();
    EXPECT_EQ(HPLCSubstanceNames().size(), 40);
    // The index starts at 0, so "not found" is -1 here, unlike the field number, where it is 0.
    EXPECT_EQ(HPLCSubstanceIndex(QString()), -1);
}

TEST(HPLCReportTest, LayoutAssignsPanelsBoxesAndLimits)
{
    const THPLCReport report = THPLCReport::FromFile(TestDataPath(u"lab/hplc/Report_layout1.txt"_s));
    // Fluoren (field 4) has the limit 0.01.
    const auto limits = [](qint32 field) { return field == 4 ? u"0,01"_s : QString(); };
    const THPLCTabLayout layout = HPLCLayoutReport(report, impWAS, false, limits);
    // The blank row takes no panel; Pyren takes one though its channel is unknown.
    EXPECT_EQ(layout.PanelNames,
              (QStringList{u"Naphthalin"_s, u"Fluoren"_s, u"Phenol"_s, u"Pyren"_s, u"Dibenz(ah)anthracen"_s}));
    // Boxes are addressed by panel number, counted from 1, and channel. Both channels of
    // Naphthalin have the amount 0.025, but only F is ticked from the start.
    const THPLCValueBox* naphA = layout.Box(1, u'A');
    const THPLCValueBox* naphF = layout.Box(1, u'F');
    ASSERT_TRUE(naphA && naphF);
    EXPECT_EQ(naphA->Caption(), u"A  0.025"_s);
    EXPECT_TRUE(naphA->Enabled);
    EXPECT_FALSE(naphA->Checked);
    EXPECT_TRUE(naphF->Checked);
    const THPLCValueBox* fluB = layout.Box(2, u'B');
    ASSERT_TRUE(fluB);
    EXPECT_FALSE(fluB->Enabled);
    EXPECT_FALSE(fluB->Checked);
    const THPLCValueBox* fluF = layout.Box(2, u'F');
    ASSERT_TRUE(fluF);
    // The limit is taken over with its comma, so the box text is "<" plus the callback's string
    // and not a reformatted number.
    EXPECT_EQ(fluF->Amount, u"<0,01"_s);   // 0.005 below the limit
    EXPECT_EQ(fluF->Field, 4);
    const THPLCValueBox* phenol = layout.Box(3, u'F');
    ASSERT_TRUE(phenol);
    EXPECT_EQ(phenol->Field, 0);   // shown, never imported
    // Panel 4 is Pyren: it keeps its place and name, but without a known channel there is no box
    // to look up.
    EXPECT_EQ(layout.Box(4, u'A'), nullptr);
    EXPECT_EQ(layout.Box(4, u'F'), nullptr);
    const THPLCValueBox* dibenz = layout.Box(5, u'C');
    ASSERT_TRUE(dibenz);
    EXPECT_EQ(dibenz->Field, 14);   // its own field, not the panel number
    // Eight rows less the blank one and the one without a channel leave six boxes: 1A, 1F, 2B, 2F,
    // 3F and 5C.
    EXPECT_EQ(layout.Boxes.size(), 6);

    // Eluates and original substance take only the first 19 names.
    for (const auto& [type, org] : {std::pair{impELU, false}, std::pair{impFST, true}}) {
        // The limits argument is left out here, so it is optional.
        const THPLCTabLayout only = HPLCLayoutReport(report, type, org);
        EXPECT_FALSE(only.PanelNames.contains(u"Phenol"_s));
        EXPECT_EQ(only.PanelNames.size(), 4);
    }
}

TEST(HPLCReportTest, LayoutStopsAtSixteenPanels)
{
    QStringList rows;
    const QStringList& names = HPLCSubstanceNames();
    // Names longer than the 25 columns of the name cannot be recognised.
    for (qsizetype i = 19; i < names.size() && rows.size() < 18; ++i) {
        if (names.at(i).size() <= 25)
            rows << Row(u"4"_s, u"1"_s, names.at(i), 57);
    }
    const THPLCTabLayout layout = HPLCLayoutReport(THPLCReport::FromText(Report(false, u"mg/l"_s, rows)), impFST, false);
    // The names keep growing past the limit and only the boxes stop at 16, so PanelNames.size()
    // must not be used as the number of panels shown.
    EXPECT_EQ(layout.PanelNames.size(), 18);
    EXPECT_EQ(layout.Boxes.size(), 16);
    for (const THPLCValueBox& box : layout.Boxes)
        EXPECT_LE(box.Panel, HPLCPanelCount);
}

TEST(HPLCReportTest, ImportLinesTakeMeansLimitsAndOnlyTickedFields)
{
    // Field 1 gets three decimals and the others two, which shows that the callback is asked per
    // field.
    const auto decimals = [](qint32 field) { return field == 1 ? 3 : 2; };
    struct Case {
        const char* What;
        TImportTyp Type;
        bool Org;
        QList<THPLCTickedValue> Ticked;
        QString Header;
        QString Line;
    };
    // Ticked values of one field are averaged: (0.02 + 0.03) / 2 = 0.025, and "1,5" with "2.5"
    // gives 2.00. A value with "<" is written as the negative limit and wins over the other
    // values, wherever it stands. Columns follow the field order and not the order of ticking, and
    // fields outside 1 to 16 are dropped.
    const QList<Case> cases = {
        {"mean of A and C", impWAS, false, {{1, u"0.02"_s}, {1, u"0.03"_s}},
         u"SMPNAME,NAPHTALIN,SMPID"_s, u"Probe 1,0.025,42"_s},
        {"below limit replaces earlier and ignores later", impFST, false,
         {{4, u"0.5"_s}, {4, u"<0.01"_s}, {4, u"0.7"_s}}, u"SMPNAME,FLUOREN,SMPID"_s, u"Probe 1,-0.01,42"_s},
        {"local separator", impFST, false, {{2, u"1,5"_s}, {2, u"2.5"_s}}, u"SMPNAME,ACENA_YLEN,SMPID"_s,
         u"Probe 1,2.00,42"_s},
        {"eluate header", impELU, false, {{16, u"1"_s}}, u"SMPNAME,E_INDENO12,SMPID"_s, u"Probe 1,1.00,42"_s},
        {"original substance", impFST, true, {{4, u"3"_s}, {1, u"1"_s}}, u"SMPNAME,NAPTHAL_OS,FLUOREN_OS,SMPID"_s,
         u"Probe 1,1.000,3.00,42"_s},
        {"no field and out of range ignored", impFST, false, {{0, u"9"_s}, {17, u"9"_s}, {-1, u"9"_s}},
         u"SMPNAME,SMPID"_s, u"Probe 1,42"_s},
    };
    for (const Case& c : cases) {
        const THPLCImport import = HPLCBuildImport(c.Type, c.Org, c.Ticked, u"42"_s, decimals);
        const QStringList lines = import.Text.split(u'\n');
        // Exactly a header and a data line are allowed; a line break at the end would already give
        // a third, empty part.
        ASSERT_EQ(lines.size(), 2) << c.What;
        EXPECT_EQ(lines.at(0), c.Header) << c.What;
        EXPECT_EQ(lines.at(1), c.Line) << c.What;
        // The placeholder sample name and the key are never parameter links.
        EXPECT_FALSE(import.LinkFields.contains(u"SMPNAME"_s)) << c.What;
        EXPECT_FALSE(import.LinkFields.contains(u"SMPID"_s)) << c.What;
        // The link fields must be the header columns between the sample name and the key, in the
        // same order. Without a valid field that list is empty.
        QStringList expectedLinks = c.Header.split(u',');
        expectedLinks.removeFirst();
        expectedLinks.removeLast();
        EXPECT_EQ(import.LinkFields, expectedLinks) << c.What;
    }
}

TEST(HPLCReportTest, UnreadableFileRaises)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The directory is new and empty, so the file surely does not exist. The failure arrives as an
    // exception and not as a report without a result block.
    EXPECT_THROW(THPLCReport::FromFile(dir.filePath(u"missing.txt"_s)), EKolvexError);
}

} // namespace
} // namespace TK_HPLCReport_test
