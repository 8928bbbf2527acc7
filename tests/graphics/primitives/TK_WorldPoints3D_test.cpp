/*
 * Exercises a list of 3D points: streaming, reading TIN text files, appending points from ASCII
 * lines and writing TIN text. The file tests write a small file into a temporary directory, load
 * it into the shared list and check both the list and the result record, which carries the count,
 * the extent and the flags. The TIN reader replaces the list and wants a point number before the
 * coordinates, while the ASCII reader appends and wants coordinates only. Tests that count or
 * cancel steps install a recording interaction and put the previous one back before they check.
 */
#include "graphics/primitives/TK_WorldPoints3D.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextFiles.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "tests/core/util/TextTest_fixture.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_WorldPoints3D_test {
namespace {

class WorldPoints3DTest : public GraphicsFixture {};

TEST_F(WorldPoints3DTest, TheClassesAreRegisteredUnderTheirIds)
{
    EXPECT_EQ(GetKolvexClass(WorldPoint3DClassID), TK_KolvexClass::Of<TKClass_WorldPoint3D>());
    EXPECT_EQ(GetKolvexClass(WorldPoints3DClassID), TK_KolvexClass::Of<TKClass_WorldPoints3D>());
}

// Points keep their order and all three coordinates, negatives and fractions included, and a
// list read back is identical to the one written.
TEST_F(WorldPoints3DTest, PointsRoundTripInInsertionOrder)
{
    auto points = TK_Kolvex::CreateRoot<TKClass_WorldPoints3D>();
    ASSERT_EQ(points->Count(), 0);
    // AddPoint returns the stored point itself, so the pointer equals Point(0); an index past the
    // end, here 3 of 3, gives nullptr.
    const TKClass_WorldPoint3D* fresh = points->AddPoint(12.5, 7, 100.25);
    points->AddPoint(-3562145.125, 5812345.5, -0.001);
    points->AddPoint(0, 0, 0);
    EXPECT_EQ(fresh, points->Point(0));
    EXPECT_EQ(points->Point(3), nullptr);

    TKolvexStream stream;
    points->SaveKolvexClassToStream(&stream);
    auto again = TK_Kolvex::CreateRoot<TKClass_WorldPoints3D>();
    stream.SetPosition(0);
    again->LoadKolvexClassFromStream(&stream);

    EXPECT_TRUE(again->Compare_ClassIdenticalWith(points.get()));
    // The count is asserted first because Point() gives nullptr past the end and the lines below
    // dereference it.
    ASSERT_EQ(again->Count(), 3);
    EXPECT_DOUBLE_EQ(again->Point(0)->X(), 12.5);
    EXPECT_DOUBLE_EQ(again->Point(0)->Y(), 7.0);
    EXPECT_DOUBLE_EQ(again->Point(0)->Z(), 100.25);
    EXPECT_DOUBLE_EQ(again->Point(1)->X(), -3562145.125);
    EXPECT_DOUBLE_EQ(again->Point(1)->Z(), -0.001);
    // A new point starts at the origin.
    auto single = TK_Kolvex::CreateRoot<TKClass_WorldPoint3D>();
    EXPECT_EQ(single->X(), 0.0);
    EXPECT_EQ(single->Y(), 0.0);
    EXPECT_EQ(single->Z(), 0.0);
}

class WorldPointsFilesTest : public WorldPoints3DTest {
protected:
    // The base set-up comes first, as it prepares the classes that CreateRoot needs. Without a
    // valid temporary directory the test ends here.
    void SetUp() override
    {
        WorldPoints3DTest::SetUp();
        ASSERT_TRUE(FTemp.isValid());
        Points = TK_Kolvex::CreateRoot<TKClass_WorldPoints3D>();
    }
    // Writes the bytes unchanged and returns the path. The file is truncated, so a loop may reuse
    // the default name, and the QFile closes on return, which flushes the content before a reader
    // opens it.
    QString Write(const QByteArray& content, const QString& name = u"points.tin"_s)
    {
        const QString path = FTemp.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }
    QString Path(const QString& name) const { return FTemp.filePath(name); }

    // Created anew for each test, but shared by the passes of a loop within one test.
    TKOwned<TKClass_WorldPoints3D> Points;

private:
    QTemporaryDir FTemp;
};

// Puts the mark FF FE before the UTF-16 code units, two bytes each. The units are copied as they
// lie in memory, so the result matches the mark on a little-endian machine.
QByteArray Utf16LE(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

struct TLineCase {
    const char* Name;
    QByteArray Content;
    bool Taken;
    double X, Y, Z;
};

// One line at a time: only four number fields make a point (the first, the point number, is
// ignored), a "D" exponent reads as "E", and everything else is skipped.
TEST_F(WorldPointsFilesTest, TinReaderTakesOnlyLinesOfFourNumbers)
{
    // The UTF-8 mark is a literal of its own because a hex escape would swallow the digit 2 that
    // follows. The UTF-16 text has a second line with three fields, so it still gives one point.
    // In the over-long case the four fields are valid, but the trailing blanks bring the line to 7
    // characters more than TinMaxLineLength.
    const TLineCase cases[] = {
        {"valid", "1 12.5 7 100.25\n", true, 12.5, 7, 100.25},
        {"D exponent", "5 1.0D+02 2.0 3.0\n", true, 100, 2, 3},
        {"tab first, CRLF, negatives", "\t3 -1.5 -2 -0.25\r\n", true, -1.5, -2, -0.25},
        {"no line end", "9 4 5 6", true, 4, 5, 6},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" "2 8 9 10\n", true, 8, 9, 10},
        {"UTF-16 with byte-order mark", Utf16LE(u"7 1 2 3\n1 2 3\n"_s), true, 1, 2, 3},
        {"three fields", "1 2 3\n", false, 0, 0, 0},
        {"END", "END\n", false, 0, 0, 0},
        {"empty", "\n", false, 0, 0, 0},
        {"text first", "point 1 2 3 4\n", false, 0, 0, 0},
        {"a field that is no number", "1 2.0 3-4 5\n", false, 0, 0, 0},
        {"two decimal points", "1 1.5.5 2 3\n", false, 0, 0, 0},
        {"overflow", "1 1E999 2 3\n", false, 0, 0, 0},
        {"over-long line", "1 2 3 4" + QByteArray(TinMaxLineLength, ' ') + "\n", false, 0, 0, 0},
    };
    for (const TLineCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TKLU_UngResult result;
        // The list is not cleared between the cases; loading replaces it, so a rejected line must
        // also remove the point of the case before.
        Points->LoadFromUngenerateTin(Write(c.Content), result);
        ASSERT_EQ(Points->Count(), c.Taken ? 1 : 0);
        EXPECT_EQ(result.PntC, Points->Count());
        // A rejected line leaves no point whose coordinates could be read.
        if (!c.Taken)
            continue;
        EXPECT_DOUBLE_EQ(Points->Point(0)->X(), c.X);
        EXPECT_DOUBLE_EQ(Points->Point(0)->Y(), c.Y);
        EXPECT_DOUBLE_EQ(Points->Point(0)->Z(), c.Z);
    }
}
// The record holds the extent of the points taken and their count; the other counts and
// flags stay unset.
TEST_F(WorldPointsFilesTest, TinReaderFillsCountsAndExtent)
{
    TKLU_UngResult result;
    // A leftover value, to show that loading resets the record as well as the list.
    result.PolyC = 7;
    Points->AddPoint(1, 1, 1);
    // The points taken are (10, -5, 1), (3, 20, 2) and (-4, 0, 3), so X runs from -4 to 10 and Y
    // from -5 to 20. The first END does not stop the reader: the third point stands after it and
    // supplies the smallest X.
    Points->LoadFromUngenerateTin(Write("1 10 -5 1\n2 3 20 2\nEND\n3 -4 0 3\nnot a point\nEND\n"), result);
    ASSERT_EQ(Points->Count(), 3) << "the list is replaced";
    EXPECT_DOUBLE_EQ(Points->Point(2)->X(), -4);
    EXPECT_EQ(result.PntC, 3);
    EXPECT_DOUBLE_EQ(result.MinX, -4);
    EXPECT_DOUBLE_EQ(result.MaxX, 10);
    EXPECT_DOUBLE_EQ(result.MinY, -5);
    EXPECT_DOUBLE_EQ(result.MaxY, 20);
    EXPECT_EQ(result.PolyC, 0);
    EXPECT_FALSE(result.OverMaxPP || result.HasCoordErr || result.HasSignDefs || result.Cancelled);
}

TEST_F(WorldPointsFilesTest, TinFilesWithoutPointsKeepTheStartExtent)
{
    for (const QByteArray& content : {QByteArray(), QByteArray("END\n"), QByteArray("1 2 3\n4 5 6\nEND\n")}) {
        SCOPED_TRACE(content.toStdString());
        TKLU_UngResult result;
        Points->LoadFromUngenerateTin(Write(content), result);
        EXPECT_EQ(Points->Count(), 0);
        EXPECT_EQ(result.PntC, 0);
        // The start extent is inverted, minimum above maximum, so that the first point taken would
        // set both ends. A caller can tell from it that there was no point.
        EXPECT_EQ(result.MinX, 1e27);
        EXPECT_EQ(result.MaxX, -1e27);
        EXPECT_EQ(result.MinY, 1e27);
        EXPECT_EQ(result.MaxY, -1e27);
        EXPECT_FALSE(result.OverMaxPP);
    }
}

// Reading goes on to the end of the file, but the points beyond the limit are dropped.
TEST_F(WorldPointsFilesTest, TinReaderStopsTakingPointsAtTheLimit)
{
    QByteArray content;
    for (int i = 1; i <= 9000; ++i)
        content += QByteArray::number(i) + ' ' + QByteArray::number(i) + ".5 " + QByteArray::number(-i) + " 1\n";
    content += "END\n";
    TKRecordingInteraction interaction;
    // Installing returns the previous interaction. It must go back before the recorder, a local
    // variable, goes out of scope.
    IKolvexInteraction* previous = InstallKolvexInteraction(&interaction);
    TKLU_UngResult result;
    Points->LoadFromUngenerateTin(Write(content), result);
    InstallKolvexInteraction(previous);
    EXPECT_EQ(Points->Count(), 8193);
    EXPECT_EQ(result.PntC, 8193);
    EXPECT_TRUE(result.OverMaxPP);
    EXPECT_DOUBLE_EQ(result.MaxX, 8193.5) << "the extent of the points taken";
    EXPECT_DOUBLE_EQ(result.MinY, -8193);
    // 9000 point lines and the END line, so the steps go on for the lines whose points are
    // dropped.
    EXPECT_EQ(interaction.Steps, 9001) << "one step a line";
}

TEST_F(WorldPointsFilesTest, UnopenableTinFileRaisesAndLeavesTheListEmpty)
{
    // One point in the list and a count of 5 in the record show that both are reset even though
    // the file never opens.
    Points->AddPoint(1, 2, 3);
    TKLU_UngResult result;
    result.PntC = 5;
    const QString missing = Path(u"missing.tin"_s);
    try {
        Points->LoadFromUngenerateTin(missing, result);
        // Reached only if loading returns normally, which would otherwise let the test pass
        // without checking the error.
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 1686);
        EXPECT_EQ(error.Message(), u"Unable to open file %1."_s.arg(missing));
    }
    EXPECT_EQ(Points->Count(), 0);
    EXPECT_EQ(result.PntC, 0);
    EXPECT_EQ(result.MinX, 1e27);
}

// A cancel in the action window stops reading: the list is empty, the counts gathered so far
// stay.
TEST_F(WorldPointsFilesTest, CancelLeavesAnEmptyListAndTheCountsSoFar)
{
    TKRecordingInteraction interaction;
    interaction.CancelAtStep = 3;
    IKolvexInteraction* previous = InstallKolvexInteraction(&interaction);
    TKLU_UngResult result;
    Points->LoadFromUngenerateTin(Write("1 1 1 1\n2 2 2 2\n3 3 3 3\n4 4 4 4\nEND\n"), result);
    InstallKolvexInteraction(previous);
    EXPECT_EQ(Points->Count(), 0);
    EXPECT_TRUE(result.Cancelled);
    EXPECT_EQ(result.PntC, 2);
    EXPECT_DOUBLE_EQ(result.MaxX, 2);
    EXPECT_EQ(interaction.Steps, 3);
}

// The ASCII reader takes the first three number fields of a line and makes no "D" replacement;
// it appends to the list.
TEST_F(WorldPointsFilesTest, AddFromASCIITakesThreeNumbersALine)
{
    Points->AddPoint(0, 0, 0);
    // Three of the nine lines are taken: the first, "1 2 3 4" without its fourth field, and the
    // one with leading blanks. Two fields, a "D" exponent, text in front, END, an empty line and
    // "6-7" as a number are skipped.
    const TStringList lines(QStringList{u"12.5 7 100.25"_s, u"1 2"_s, u"1 2 3 4"_s, u"1.0D+02 2 3"_s, u"x 1 2 3"_s,
                                        u"  -1 -2 -3"_s, u"END"_s, QString(), u"4 5 6-7"_s});
    Points->AddFromASCII(lines);
    ASSERT_EQ(Points->Count(), 4);
    // The first row is the point that was in the list before the call.
    const double expected[][3] = {{0, 0, 0}, {12.5, 7, 100.25}, {1, 2, 3}, {-1, -2, -3}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(Points->Point(i)->X(), expected[i][0]);
        EXPECT_DOUBLE_EQ(Points->Point(i)->Y(), expected[i][1]);
        EXPECT_DOUBLE_EQ(Points->Point(i)->Z(), expected[i][2]);
    }
}

// Five decimals and "." whatever the locale; the lines are appended to the caller's list.
TEST_F(WorldPointsFilesTest, TinWriterUsesFiveDecimalsAndAPointInEveryLocale)
{
    Points->AddPoint(12.5, 7, 100.25);
    // 0.000004 is below half a unit of the fifth decimal and is written as 0.00000.
    Points->AddPoint(-3562145.125, 0.000004, -0.5);
    for (const QLocale& locale : {ScopedDefaultLocale::English(), ScopedDefaultLocale::German()}) {
        SCOPED_TRACE(locale.name().toStdString());
        // Makes the locale the default for this pass only; German would write a decimal comma.
        const ScopedDefaultLocale scope(locale);
        TStringList withID;
        withID.Add(u"kept"_s);
        Points->SaveToUngenerateTin(withID, true);
        // Point numbers start at 1 whatever the caller's list already holds, and END closes the
        // list with and without numbers.
        EXPECT_EQ(withID.ToQStringList(), (QStringList{u"kept"_s, u"1 12.50000 7.00000 100.25000"_s,
                                                       u"2 -3562145.12500 0.00000 -0.50000"_s, u"END"_s}));
        TStringList withoutID;
        Points->SaveToUngenerateTin(withoutID, false);
        EXPECT_EQ(withoutID.ToQStringList(), (QStringList{u"12.50000 7.00000 100.25000"_s,
                                                          u"-3562145.12500 0.00000 -0.50000"_s, u"END"_s}));
    }
}

// A file written with point numbers reads back to the same points (to five decimals); one
// written without them has three fields a line, which the TIN reader does not take.
TEST_F(WorldPointsFilesTest, WrittenTinFilesReadBack)
{
    // 3500000.123456 is written as 3500000.12346 and -2.000004 as -2.00000. Both are off by 4e-6,
    // within the 5e-6 that rounding to five decimals can cost.
    const double source[][3] = {{3500000.123456, 5800000.5, 101.25}, {-1, -2.000004, 0}, {0.5, 1e6, -12.75}};
    for (const auto& p : source)
        Points->AddPoint(p[0], p[1], p[2]);
    for (const bool writeID : {true, false}) {
        SCOPED_TRACE(writeID);
        TStringList lines;
        Points->SaveToUngenerateTin(lines, writeID);
        const QString path = Path(writeID ? u"with.tin"_s : u"without.tin"_s);
        SaveTextFileUTF8(path, lines.Text());
        auto again = TK_Kolvex::CreateRoot<TKClass_WorldPoints3D>();
        TKLU_UngResult result;
        again->LoadFromUngenerateTin(path, result);
        // Without the point number a line has one field too few, so the reader finds nothing to
        // compare.
        if (!writeID) {
            EXPECT_EQ(again->Count(), 0);
            continue;
        }
        ASSERT_EQ(again->Count(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(again->Point(i)->X(), source[i][0], 5e-6);
            EXPECT_NEAR(again->Point(i)->Y(), source[i][1], 5e-6);
            EXPECT_NEAR(again->Point(i)->Z(), source[i][2], 5e-6);
        }
    }
}

} // namespace
} // namespace TK_WorldPoints3D_test
