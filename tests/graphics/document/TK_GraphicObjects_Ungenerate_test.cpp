/*
 * Covers the import of line files in blocks closed by "END", from splitting one text line into
 * numbers to the polylines, their fills and the totals in the result. The import tests write their
 * input into a temporary folder, load it into the collection of the fixture and compare both the
 * collection and the result structure. Fills come from a ".DBF" of the same base name next to the
 * line file, so a test decides by writing that file whether a side table takes part. Failures
 * arrive as exceptions, a cancelled import as a flag in the result.
 */
#include "graphics/document/TK_GraphicObjects_Ungenerate.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicObjects_Factory.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "tests/graphics/document/DbfTable_fixture.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace TK_GraphicObjects_Ungenerate_test {
namespace {

using namespace KolvexDbfFixture;

// Each test gets its own collection and its own folder, so file names may repeat from test to
// test.
class UngenerateImportTest : public GraphicsDocumentFixture {
protected:
    void SetUp() override
    {
        GraphicsDocumentFixture::SetUp();
        Objects = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
    }
    void TearDown() override
    {
        Objects.reset();
        GraphicsDocumentFixture::TearDown();
    }
    // Writes the bytes unchanged, line ends included, and returns the full path. The file is
    // closed when the local QFile goes out of scope, so the content is complete before the
    // importer opens it. EXPECT is used because the ASSERT macros need a function that returns
    // void.
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = Folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    TKClass_DrawPolyLine* Polyline(qsizetype index) const
    {
        return ObjectAs<TKClass_DrawPolyLine>(Objects->Element(index));
    }
    static qsizetype PointCount(TKClass_DrawPolyLine* polyline) { return polyline->PolyPoints()->Count(); }

    QTemporaryDir Folder;
    TKOwned<TKClass_GraphicObjects> Objects;
};

TEST(UngenerateLineNumbers, NumbersOfALine)
{
    // Spaces, tabs, commas and semicolons all separate numbers, also at the start of a line, and D
    // or d is accepted as exponent sign, so "1.5D+02" is 150. A line beginning with a letter
    // yields an empty list. A malformed number keeps its place as 0: "1..2 3" still has two
    // entries.
    const struct {
        const char* Line;
        QList<double> Expected;
    } rows[] = {
        {"1 100.5 200.5", {1, 100.5, 200.5}},
        {"  100,200", {100, 200}},
        {"\t-1.5e-1 ;2", {-0.15, 2}},
        {"1.5D+02 3", {150, 3}},
        {"1.5d+02", {150}},
        {";7", {7}},
        {"+.5 +6", {0.5, 6}},
        {"X 1 2", {}},
        {"", {}},
        {"1..2 3", {0, 3}},  // no number: 0
    };
    for (const auto& row : rows)
        EXPECT_EQ(UngenerateLineNumbers(QByteArrayView(row.Line)), row.Expected) << row.Line;
    QByteArray many;
    for (int i = 0; i < 200; ++i)
        many += QByteArray::number(i) + ' ';
    const QList<double> numbers = UngenerateLineNumbers(many);
    ASSERT_EQ(numbers.size(), UngenerateMaxLineNumbers);
    // The input counts up from 0, so a last value of 159 means that the first 160 numbers were
    // kept and the other 40 ignored.
    EXPECT_EQ(numbers.back(), 159);
}

// One block with its label line: three points, the extent, and the identifier finding the side
// table's row; the ".DBF" beside the file gives the fill.
TEST_F(UngenerateImportTest, LabelledBlockWithSideTable)
{
    // The first line is the label, with the identifier 1 and a point of its own that does not
    // become part of the polyline. The first "END" closes the block, the second one the list of
    // blocks.
    const QString lines = Write(QStringLiteral("roads.lin"), "1 100.5 200.5\r\n100 200\r\n110 200\r\n110 210\r\nEND\r\nEND\r\n");
    // The row for identifier 1 stands second, so a lookup by position would pick the wrong fill.
    Write(QStringLiteral("roads.DBF"),
          DbfTable(kSideTableFields, {{"2", "ZOZA", "5", "0", "0", "0", "1", "0", "0", "1"},
                                      {"1", "bitmap", "4", "255", "-1", "1", "3", "2", "65280", "3"}}));
    TKL_ELM_UngResult result;
    Objects->LoadUngenerateLin(lines, nullptr, 7, result);
    ASSERT_EQ(Objects->Count(), 1);
    TKClass_DrawPolyLine* polyline = Polyline(0);
    EXPECT_EQ(PointCount(polyline), 3);
    EXPECT_EQ(result.PolyC, 1);
    EXPECT_EQ(result.PntC, 3);
    EXPECT_EQ(result.MinX, 100);
    EXPECT_EQ(result.MaxX, 110);
    EXPECT_EQ(result.MinY, 200);
    EXPECT_EQ(result.MaxY, 210);
    EXPECT_TRUE(result.HasSignDefs);
    EXPECT_FALSE(result.OverMaxPP);
    EXPECT_FALSE(result.HasCoordErr);
    EXPECT_EQ(polyline->Basic()->Layer(), 0);  // no parent: layer 0
    EXPECT_TRUE(polyline->Basic()->Style() & 32);

    // Row of identifier 1: a lower-case "bitmap" is a brush fill.
    TKClass_GraphicSign* sign = polyline->SignOutLine()->Sign();
    EXPECT_EQ(sign->SignDefs()->SignType(), FTGL_Brush);
    EXPECT_EQ(sign->SignDefs()->MainSign(1)->Number(), 4);
    EXPECT_EQ(sign->SignDefs()->MainSign(1)->Quality(), 1);
    // The row holds -1 here, which comes back as its low 24 bits: white.
    EXPECT_EQ(sign->Colors()->BackColor(), 0xFFFFFF);
    EXPECT_EQ(sign->Colors()->SignColor(), 255);
    EXPECT_TRUE(sign->Colors()->Transparent());
    // The table says 3. Pen widths end up one lower than the table value, for the sign as for the
    // outline below; in the next test 1 becomes 0 and 0 stays 0.
    EXPECT_EQ(sign->Colors()->SignPenWidth(), 2);
    TKClass_Line* outline = polyline->SignOutLine()->OutLine();
    EXPECT_EQ(outline->Style(), 2);
    EXPECT_EQ(outline->Color(), 65280);
    EXPECT_FALSE(outline->ExtendedPen());
    EXPECT_EQ(outline->Width(), 2);
}

TEST_F(UngenerateImportTest, SideTableRowsMapToFills)
{
    const QList<TKL_UngSignDef> defs = UngenerateSignDefs(
        {{5.0, QStringLiteral("GEOLOGIE1"), 131075.0, 1.0, 7.0, 0.0, 1.0, 0.0, 0.0, 0.0},
         {3.0, QStringLiteral("ZOZA"), 12.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
         {3.0, QString(), 12.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}});
    ASSERT_EQ(defs.size(), 3);
    // The input order is 5, 3, 3. After sorting, the two rows with 3 come first and keep their
    // order: "ZOZA" before the one without a name.
    EXPECT_EQ(defs[0].PolyID, 3);  // ordered by POLYID, stable
    EXPECT_EQ(defs[0].SignTab, QStringLiteral("ZOZA"));
    EXPECT_TRUE(defs[1].SignTab.isEmpty());
    EXPECT_EQ(defs[2].PolyID, 5);

    const TKOwned<TKClass_DrawPolyLine> polyline = TK_Kolvex::CreateRoot<TKClass_DrawPolyLine>();
    ApplyUngenerateSignDef(*polyline, defs[2]);
    TKClass_GraphicSign* sign = polyline->SignOutLine()->Sign();
    EXPECT_EQ(sign->SignDefs()->SignType(), FTGL_Vector);
    EXPECT_EQ(sign->SignDefs()->SignTab(), QStringLiteral("GEOLOGIE"));  // its first 8 characters
    EXPECT_EQ(sign->SignDefs()->MainSign(1)->Number(), 3);
    EXPECT_EQ(sign->SignDefs()->MainSign(1)->Quality(), 3);
    // One table value carries two sign numbers: 131075 = 2 * 65536 + 3, so the low 16 bits give 3
    // for the first sign and the high bits give 2 for the second.
    EXPECT_EQ(sign->SignDefs()->MainSign(2)->Number(), 2);
    EXPECT_EQ(sign->SignDefs()->MainSign(2)->Quality(), 3);
    EXPECT_EQ(sign->Colors()->BackColor(), 7);
    EXPECT_EQ(sign->Colors()->SignPenWidth(), 0);  // SIGNPENW 1
    EXPECT_FALSE(sign->Colors()->Transparent());
    EXPECT_EQ(polyline->SignOutLine()->OutLine()->Width(), 0);

    // An empty SIGNTAB leaves the defaults.
    const TKOwned<TKClass_DrawPolyLine> plain = TK_Kolvex::CreateRoot<TKClass_DrawPolyLine>();
    // Taken from the new polyline itself, so the test does not depend on what the default fill
    // type is.
    const TKLBT_FillType before = plain->SignOutLine()->Sign()->SignDefs()->SignType();
    ApplyUngenerateSignDef(*plain, defs[1]);
    EXPECT_EQ(plain->SignOutLine()->Sign()->SignDefs()->SignType(), before);
}

// Without a side table the polylines are red; a file without its last "END" keeps its last
// polyline uncounted; blank lines after the final "END" and one-point blocks add nothing.
TEST_F(UngenerateImportTest, BlocksWithoutSideTable)
{
    const QString lines = Write(QStringLiteral("plain.lin"),
                                "5\n0 0\n10 0\nEND\n6\n1 1\nEND\n7\n2 2\n3 3\n4 4\nEND\nEND\n\n\n8\n1 2\n2 3");
    TKL_ELM_UngResult result;
    // A parent is given this time, and the layer argument 4 takes effect; without a parent the
    // labelled block above ended up on layer 0.
    Objects->LoadUngenerateLin(lines, Objects.get(), 4, result);
    ASSERT_EQ(Objects->Count(), 3);
    EXPECT_EQ(PointCount(Polyline(0)), 2);
    EXPECT_EQ(PointCount(Polyline(1)), 3);
    EXPECT_EQ(PointCount(Polyline(2)), 2);
    EXPECT_EQ(result.PolyC, 2);
    // 2 + 1 + 3 + 2: points count as they are read, so the discarded one-point block and the
    // unclosed last block are included here, although neither adds to PolyC.
    EXPECT_EQ(result.PntC, 8);
    EXPECT_FALSE(result.HasSignDefs);
    for (qsizetype i = 0; i < Objects->Count(); ++i) {
        EXPECT_EQ(Polyline(i)->OutLine()->Color(), 255);
        EXPECT_EQ(Polyline(i)->Basic()->Layer(), 4);
    }
}

TEST_F(UngenerateImportTest, LongBlockKeepsTheMaximum)
{
    QByteArray bytes = "1\n";
    for (int i = 0; i < 9000; ++i)
        bytes += QByteArray::number(i) + " " + QByteArray::number(i % 7) + "\n";
    bytes += "END\nEND\n";
    TKL_ELM_UngResult result;
    Objects->LoadUngenerateLin(Write(QStringLiteral("long.lin"), bytes), nullptr, 0, result);
    ASSERT_EQ(Objects->Count(), 1);
    EXPECT_EQ(PointCount(Polyline(0)), UngenerateMaxPolyPoints);
    EXPECT_TRUE(result.OverMaxPP);
    // Points beyond the maximum are not counted: of the 9000 points, 808 are missing from the
    // polyline and from PntC alike.
    EXPECT_EQ(result.PntC, UngenerateMaxPolyPoints);
    // The expected text spells out 8192, so a change of the constant shows up here too.
    EXPECT_EQ(GetResMessageFmt(1444, {UngenerateMaxPolyPoints}),
              QStringLiteral("Warning ! The file contains polylines with more than 8192 points. The additional points will be ignored !"));
}

// Coordinates far outside the page keep page positions that extents can add to (the fuzz
// input huge-coordinates).
TEST_F(UngenerateImportTest, HugeCoordinatesStayInsideThePage)
{
    TKL_ELM_UngResult result;
    Objects->LoadUngenerateLin(Write(QStringLiteral("huge.lin"), "1\n15555555500 2200\n-1e300 1e300\nEND\nEND\n"),
                               nullptr, 0, result);
    ASSERT_EQ(Objects->Count(), 1);
    const auto* first = ObjectAs<TKClass_PolyPoint>(Polyline(0)->PolyPoints()->At(0));
    EXPECT_EQ(first->RX(), 15555555500.0);
    // 15555555500 does not fit into a signed 32-bit integer. RX keeps the real value, while the
    // page position stays within 1000000000, so the sum of two such positions still fits.
    EXPECT_LE(first->X(), 1000000000);
    EXPECT_EQ(result.MaxX, 15555555500.0);
    EXPECT_EQ(result.MinX, -1e300);
}

TEST_F(UngenerateImportTest, FailuresAndCancel)
{
    TKL_ELM_UngResult result;
    const QString missing = Folder.filePath(QStringLiteral("missing.lin"));
    // A try block instead of EXPECT_THROW, because the message is compared as well; ADD_FAILURE
    // reports the case where nothing is thrown.
    try {
        Objects->LoadUngenerateLin(missing, nullptr, 0, result);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.Message(), GetResMessageFmt(1686, {missing}));
    }
    EXPECT_EQ(Objects->Count(), 0);

    // A side table of other fields is dropped silently; one OGR cannot open raises 1044.
    const QString lines = Write(QStringLiteral("a.lin"), "1\n0 0\n1 1\nEND\nEND\n");
    Write(QStringLiteral("a.DBF"), DbfTable({{"OTHER", 'N', 5}}, {{"1"}}));
    Objects->LoadUngenerateLin(lines, nullptr, 0, result);
    EXPECT_FALSE(result.HasSignDefs);
    EXPECT_EQ(Objects->Count(), 1);
    // Emptied so that the zero count after the failing import shows that it added nothing.
    Objects->FreeAll();
    const QString broken = Write(QStringLiteral("b.lin"), "1\n0 0\n1 1\nEND\nEND\n");
    const QString brokenTable = Write(QStringLiteral("b.DBF"), "not a table");
    try {
        Objects->LoadUngenerateLin(broken, nullptr, 0, result);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& error) {
        // The text may be the message of the exception itself or an entry in its list of errors;
        // either is accepted.
        EXPECT_TRUE(error.Message().contains(GetResMessageFmt(1044, {brokenTable})) ||
                    error.Errors().contains(GetResMessageFmt(1044, {brokenTable})));
    }
    EXPECT_EQ(Objects->Count(), 0);

    // Cancelling in the action window empties the collection.
    TKRecordingInteraction interaction;
    interaction.CancelAtStep = 6;
    // Declared after the interaction it is given, so it is destroyed first and does not outlast
    // it.
    const TKInteractionGuard guard(interaction);
    Objects->LoadUngenerateLin(Write(QStringLiteral("c.lin"), "1\n0 0\n1 1\nEND\n2\n0 0\n1 1\nEND\nEND\n"), nullptr, 0,
                               result);
    // Cancelling raises no exception; a caller has to look at this flag, as an empty collection by
    // itself would not tell a cancelled import from an empty file.
    EXPECT_TRUE(result.Cancelled);
    EXPECT_EQ(Objects->Count(), 0);
}

} // namespace
} // namespace TK_GraphicObjects_Ungenerate_test
