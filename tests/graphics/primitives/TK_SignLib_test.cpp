/*
 * Compiles ASCII sign tables into a library and checks what comes out: signs, draw commands,
 * errors, lookups, repeat cell, streaming, and conversion of the previous file format. The number
 * index and the two colour tables are derived from the signs, so they are checked after compiling,
 * loading, assigning, copying and converting. Most tests fill a library through Compile, which
 * turns a raised error into its id, and pass it through Saved and Load where bytes matter. The
 * stream text mode lives outside the library and is expected to read 3 after successful and failed
 * loads alike.
 */
#include "graphics/primitives/TK_SignLib.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/legacy/KL3_Signs.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "tests/core/legacy/KL3_Old_fixture.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

namespace TK_SignLib_test {
namespace {

// Gives each test an empty library named GEO and runs InitOldStreamState before and after it, so
// that stream state changed by one test does not reach the next. The helpers are static and take
// the library as an argument, because many tests work on further libraries besides Lib.
class SignLibTest : public GraphicsFixture {
protected:
    void SetUp() override
    {
        GraphicsFixture::SetUp();
        InitOldStreamState();
        Lib = TK_Kolvex::CreateRoot<TKClass_SignLib>();
        Lib->SetLibName(QStringLiteral("GEO"));
    }
    void TearDown() override
    {
        // The library goes before the base class tears down, in the reverse of the order in SetUp.
        Lib.reset();
        InitOldStreamState();
        GraphicsFixture::TearDown();
    }
    void RegisterClasses() override
    {
        // The base registration is kept and extended. Loading creates objects from the class ids
        // in the stream, so the collection classes are needed as well as the old sign classes,
        // which PreviousVersionLibraries depends on.
        GraphicsFixture::RegisterClasses();
        RegisterCollStreamClasses();
        RegisterOldSignClasses();
    }
    // Compiles the table; the error raised (none: id 0) and the line counter.
    static quint16 Compile(TKClass_SignLib& lib, const QStringList& lines, qint32 off, qint32& actZeile,
                           QString* message = nullptr)
    {
        try {
            // The descriptor is a marker text: the first table case expects the library name to
            // stay GEO. As actZeile is passed by reference, the caller sees the line reached even
            // when this call throws.
            lib.CreateFromASCII(lines, QStringLiteral("IGNORED"), off, actZeile);
        } catch (const EKolvexError& e) {
            // Just this error type is turned into an id; another exception leaves the helper and
            // fails the test.
            if (message)
                *message = e.Message();
            return e.KDError();
        }
        return 0;
    }
    static QByteArray Saved(TKClass_SignLib& lib)
    {
        TKolvexStream stream;
        lib.SaveKolvexClassToStream(&stream);
        return stream.Bytes();
    }
    static void Load(TKClass_SignLib& lib, const QByteArray& bytes)
    {
        // The stream lives for this one call, so the library must hold its data itself afterwards.
        // Errors pass through to the caller, which tells them apart by type.
        TKolvexStream stream(bytes);
        lib.LoadKolvexClassFromStream(&stream);
    }
    TKOwned<TKClass_SignLib> Lib;
};

// Copies the points into a list that can be compared with a literal. Their meaning depends on the
// command: a circle with centre (0, 0) and radius 3 gives (0, 0) and (3, 3), the second point
// being the radius twice.
QList<QPoint> pointsOf(const TKClass_BasicDrawCommand& command)
{
    QList<QPoint> points;
    for (qsizetype i = 0; i < command.Points()->Count(); ++i)
        points.append(QPoint(command.Points()->GetX(i), command.Points()->GetY(i)));
    return points;
}

// Throws on a missing sign, so that a failed compile ends the test with a message instead of a
// null dereference. The reference points into the library and is valid as long as the library
// keeps the sign.
const TKClass_BasicSign& signAt(const TKClass_SignLib& lib, qsizetype index)
{
    const TKClass_BasicSign* sign = lib.Signs()->Sign(index);
    if (!sign)
        throw std::out_of_range("no sign at the position");
    return *sign;
}

const QStringList kExample = {
    QStringLiteral("; sand"),
    QStringLiteral("[Sand#12][TYP1A][00FFFF][100,100]"),
    QStringLiteral("Symbol1:"),
    QStringLiteral("FullCircle=0,0,3"),
    QStringLiteral("Line=-5,4,5,4"),
};

// ---- The ASCII sign table ----

TEST_F(SignLibTest, CompilerTable)
{
    using TCheck = std::function<void(const TKClass_SignLib&)>;
    // Each row is compiled into a library of its own. A row with an empty Check, written {},
    // compares just the error, the line and, where given, the message.
    const struct {
        const char* Name;
        QStringList Lines;
        qint32 Off;
        // The ids used here: 1616 a number used twice, 1618 a parameter that is invalid or out of
        // range, or a sign without commands, 1619 a faulty header or a section or command its type
        // does not allow, 1620 too few parameters, 1621 an unknown keyword or a circle leaving its
        // cell.
        quint16 Error;
        qint32 ActZeile;
        const char* Message;   // nullptr: not compared
        TCheck Check;
    } cases[] = {
        {"the example table", kExample, 0, 0, 5, nullptr,
         [](const TKClass_SignLib& lib) {
             ASSERT_EQ(lib.Signs()->Count(), 1);
             const TKClass_BasicSign& sand = signAt(lib, 0);
             EXPECT_EQ(sand.Number(), 12);
             EXPECT_EQ(sand.SignName(), QStringLiteral("Sand"));
             EXPECT_EQ(sand.SignType(), Sgn12a);
             EXPECT_EQ(sand.Color(), 0x00FFFF);
             EXPECT_EQ(sand.Width(), 100);
             // The first argument is the command set, counted from 0, so Symbol1 is set 0. The
             // second selects the filled commands (true) or the outlines (false); the circle and
             // the line therefore land in different lists.
             ASSERT_EQ(sand.GetCommands(0, true)->Count(), 1);
             EXPECT_EQ(sand.GetCommands(0, true)->Command(0)->CommandType(), SymCircle);
             EXPECT_EQ(pointsOf(*sand.GetCommands(0, true)->Command(0)), (QList<QPoint>{{0, 0}, {3, 3}}));
             ASSERT_EQ(sand.GetCommands(0, false)->Count(), 1);
             EXPECT_EQ(pointsOf(*sand.GetCommands(0, false)->Command(0)), (QList<QPoint>{{-5, 4}, {5, 4}}));
             // The union of both commands: the circle spans -3 to 3 both ways, the line -5 to 5
             // across at height 4. That gives left -5, top -3, right 5 and bottom 4.
             EXPECT_EQ(sand.DrawExt()->Rect(), (TKRect{-5, -3, 5, 4}));
             EXPECT_EQ(lib.TableKind(), kSignTableKindASCII);
             EXPECT_EQ(lib.LibName(), QStringLiteral("GEO")) << "the descriptor is not used";
             // The address is compared, so the index has to lead to the library's own sign and not
             // to an equal copy.
             EXPECT_EQ(lib.GetSignByNumber(12), &sand);
             EXPECT_EQ(lib.GetColorTable()->GetColor(0), 0x00FFFF);
             EXPECT_EQ(lib.GetColorTable()->GetColorName(0), QStringLiteral("Sand"));
         }},
        {"width below 10", {QStringLiteral("x"), QStringLiteral("[X#3][TYP1A][FFFFFF][9,100]")}, 0, 1619, 2,
         "Incorrect fill definition: [X#3][TYP1A][FFFFFF][9,100] in line 2", {}},
        {"height above 500", {QStringLiteral("[X#3][TYP1A][FFFFFF][100,501]")}, 0, 1619, 1, nullptr, {}},
        {"cell not a number", {QStringLiteral("[X#3][TYP1A][FFFFFF][abc]")}, 0, 1619, 1, nullptr, {}},
        {"largest cell",
         {QStringLiteral("[X#3][TYP1A][FFFFFF][500,500]"), QStringLiteral("Line=0,0,1,1")}, 0, 0, 2, nullptr,
         [](const TKClass_SignLib& lib) {
             EXPECT_EQ(signAt(lib, 0).Width(), 500);
             EXPECT_EQ(signAt(lib, 0).Height(), 500);
         }},
        {"width alone",
         {QStringLiteral("[X#3][TYP3A][FFFFFF][ 200 ]"), QStringLiteral("Line=0,0,150,90")}, 0, 0, 2, nullptr,
         [](const TKClass_SignLib& lib) {
             // Blanks inside the brackets are ignored, and the height that is not given stays at
             // 100. The command reaches x = 150, which passes because the cell is 200 wide.
             EXPECT_EQ(signAt(lib, 0).Width(), 200);
             EXPECT_EQ(signAt(lib, 0).Height(), 100);
         }},
        {"no type part", {QStringLiteral("[Sand#1]")}, 0, 1619, 1, nullptr, {}},
        {"unknown type", {QStringLiteral("[Sand#1][TYP9]")}, 0, 1619, 1, nullptr, {}},
        {"Symbol2 in TYP1A", {QStringLiteral("[A][TYP1A]"), QStringLiteral("Symbol2:"), QStringLiteral("Line=0,0,1,1")},
         0, 1619, 2, "Incorrect fill definition: Symbol2: in line 2", {}},
        {"Symbol2 in TYP1C",
         {QStringLiteral("[A][typ1c]"), QStringLiteral("symbol2:"), QStringLiteral("Line=0,0,1,1"),
          QStringLiteral("SYMBOL3:"), QStringLiteral("FullRectangle=-1,-1,1,1")},
         0, 0, 5, nullptr,
         [](const TKClass_SignLib& lib) {
             // Type and section names are matched without regard to case. Symbol2 and Symbol3 fill
             // the sets 1 and 2; set 0 stays empty, and the sign is still accepted because it has
             // commands elsewhere.
             const TKClass_BasicSign& a = signAt(lib, 0);
             EXPECT_EQ(a.SignType(), Sgn12c);
             EXPECT_EQ(a.GetCommands(0, false)->Count(), 0);
             EXPECT_EQ(a.GetCommands(1, false)->Count(), 1);
             EXPECT_EQ(a.GetCommands(2, true)->Count(), 1);
         }},
        {"indented section line is no section", {QStringLiteral("[A][TYP1B]"), QStringLiteral(" Symbol2:")}, 0, 1618,
         1, nullptr, {}},
        {"command in TYPNULL", {QStringLiteral("[Empty#0][TYPNULL]"), QStringLiteral("Line=0,0,1,1")}, 0, 1619, 2,
         nullptr, {}},
        {"section line in TYPNULL", {QStringLiteral("[Empty#0][TYPNULL]"), QStringLiteral("Symbol1:")}, 0, 1619, 2,
         nullptr, {}},
        {"TYPNULL without commands", {QStringLiteral("[Empty#0][TYPNULL]")}, 1000, 0, 1, nullptr,
         [](const TKClass_SignLib& lib) {
             // The offset of 1000 is not added to a TYPNULL sign, which keeps the number 0 from
             // its header.
             EXPECT_EQ(signAt(lib, 0).Number(), 0);
             EXPECT_EQ(signAt(lib, 0).SignType(), SgnNull);
             EXPECT_EQ(signAt(lib, 0).DrawExt()->Rect(), (TKRect{0, 0, 0, 0}));
         }},
        {"value above 11 in TYP1A", {QStringLiteral("[A][TYP1A]"), QStringLiteral("Rectangle=0,0,12,5")}, 0, 1618, 2,
         "Invalid parameter: Rectangle=0,0,12,5 in line 2", {}},
        {"value below -11 in TYP5A", {QStringLiteral("[A][TYP5A]"), QStringLiteral("Ellipse=-12,0,1,5")}, 0, 1618, 2,
         nullptr, {}},
        {"value 12 in TYP2", {QStringLiteral("[A][TYP2]"), QStringLiteral("Rectangle=0,0,12,5")}, 0, 0, 2, nullptr,
         [](const TKClass_SignLib& lib) { EXPECT_EQ(signAt(lib, 0).DrawExt()->Rect(), (TKRect{0, 0, 12, 5})); }},
        {"value 26 in TYP2", {QStringLiteral("[A][TYP2]"), QStringLiteral("Line=0,0,26,5")}, 0, 1618, 2, nullptr, {}},
        {"too few parameters", {QStringLiteral("[A][TYP1A]"), QStringLiteral("Arc=1,2,3")}, 0, 1620, 2,
         "Parameter number invalid: Arc=1,2,3 in line 2", {}},
        {"misspelt keyword", {QStringLiteral("[A][TYP1A]"), QStringLiteral("Elipse=1,2,3,4")}, 0, 1621, 2,
         "Incorrect symbol definition: Elipse=1,2,3,4 in line 2", {}},
        {"circle beyond the cell", {QStringLiteral("[A][TYP3A]"), QStringLiteral("Circle=50,50,60")}, 0, 1621, 2,
         nullptr, {}},
        {"circle inside the cell", {QStringLiteral("[A][TYP3A]"), QStringLiteral("Circle=50,50,40")}, 0, 0, 2, nullptr,
         [](const TKClass_SignLib& lib) { EXPECT_EQ(signAt(lib, 0).DrawExt()->Rect(), (TKRect{10, 10, 90, 90})); }},
        {"huge radius in a small sign", {QStringLiteral("[A][TYP1A]"), QStringLiteral("Circle=0,0,2147483647")}, 0, 0,
         2, nullptr,
         [](const TKClass_SignLib& lib) {
             // The centre is 0, so both ends of the extent still fit into 32 bits: the smallest
             // value, -2147483648, is one below the left edge.
             EXPECT_EQ(signAt(lib, 0).DrawExt()->Rect(), (TKRect{-2147483647, -2147483647, 2147483647, 2147483647}));
         }},
        {"whole-cell sign outside its cell at the end",
         {QStringLiteral("[Band#4][TYP4A][FFFFFF][200,100]"), QStringLiteral("Line=0,0,150,150")}, 0, 1618, 1,
         "Invalid parameter: Line=0,0,150,150 in line 1", {}},
        {"sign without commands before another header",
         {QStringLiteral("[A#1][TYP1A]"), QStringLiteral("[B#2][TYP1A]"), QStringLiteral("Line=0,0,1,1")}, 0, 1618, 1,
         "Invalid parameter: [B#2][TYP1A] in line 1", {}},
        {"sign without commands at the end",
         {QStringLiteral("[A#1][TYP1A]"), QStringLiteral("Line=0,0,1,1"), QStringLiteral("[B#2][TYP2]"),
          QStringLiteral("; nothing")},
         0, 1618, 3, "Invalid parameter: ; nothing in line 3", {}},
        {"two signs numbered 5",
         {QStringLiteral("[A#5][TYP1A]"), QStringLiteral("Line=0,0,1,1"), QStringLiteral("[B#5][TYP1A]"),
          QStringLiteral("Line=0,0,1,1"), QString()},
         0, 1616, 5, "Double fill number: 5", {}},
        {"offset except for TYPNULL",
         {QStringLiteral("[A#5][TYP1A]"), QStringLiteral("Line=0,0,1,1"), QStringLiteral("[B#6][TYPNULL]"),
          QStringLiteral("[C][TYP2]"), QStringLiteral("Line=0,0,1,1")},
         1000, 0, 5, nullptr,
         [](const TKClass_SignLib& lib) {
             // 5 from the header plus the offset 1000. The second sign is a TYPNULL and keeps its
             // 6; the third has no number, takes its position 3 and becomes 1003.
             EXPECT_EQ(signAt(lib, 0).Number(), 1005);
             EXPECT_EQ(signAt(lib, 1).Number(), 6);
             EXPECT_EQ(signAt(lib, 2).Number(), 1003) << "the counter, offset";
         }},
        {"name and number forms",
         {QStringLiteral("[#7][TYP2]"), QStringLiteral("Line=0,0,1,1"), QStringLiteral("[ Gravel ][TYP2]"),
          QStringLiteral("Line=0,0,1,1"), QStringLiteral("[Clay#x][TYP2]"), QStringLiteral("Line=0,0,1,1"),
          QStringLiteral("[Silt# ][TYP2]"), QStringLiteral("Line=0,0,1,1"),
          QStringLiteral("text [Peat#40 ] more [TYP2] [ 0000ff ] [20,30]"), QStringLiteral("Line=0,0,1,1")},
         0, 0, 10, nullptr,
         [](const TKClass_SignLib& lib) {
             ASSERT_EQ(lib.Signs()->Count(), 5);
             // An empty name is replaced by the running count of signs, here 1, although the
             // header gives the number 7.
             EXPECT_EQ(signAt(lib, 0).SignName(), QStringLiteral("1"));
             EXPECT_EQ(signAt(lib, 0).Number(), 7);
             EXPECT_EQ(signAt(lib, 1).SignName(), QStringLiteral("Gravel"));
             // Without a # part the count serves as the number, so the second sign gets 2.
             EXPECT_EQ(signAt(lib, 1).Number(), 2);
             EXPECT_EQ(signAt(lib, 2).SignName(), QStringLiteral("Clay"));
             EXPECT_EQ(signAt(lib, 2).Number(), 0) << "a number that is no integer";
             EXPECT_EQ(signAt(lib, 3).Number(), 4) << "an empty number keeps the counter";
             // Text between the bracketed parts is skipped, and blanks inside them are trimmed, as
             // the number, the colour and the cell size below show.
             EXPECT_EQ(signAt(lib, 4).SignName(), QStringLiteral("Peat"));
             EXPECT_EQ(signAt(lib, 4).Number(), 40);
             EXPECT_EQ(signAt(lib, 4).Color(), 0x0000FF);
             EXPECT_EQ(signAt(lib, 4).Width(), 20);
             EXPECT_EQ(signAt(lib, 4).Height(), 30);
         }},
        {"colour forms",
         {QStringLiteral("[A][TYP2][$ff]"), QStringLiteral("Line=0,0,1,1"), QStringLiteral("[B][TYP2][]"),
          QStringLiteral("Line=0,0,1,1")},
         0, 0, 4, nullptr,
         [](const TKClass_SignLib& lib) {
             // The $ in front is optional and fewer than six digits are allowed: $ff gives 0xFF.
             EXPECT_EQ(signAt(lib, 0).Color(), 0xFF);
             // An empty colour part is no error and gives the default 0xFFFFFF.
             EXPECT_EQ(signAt(lib, 1).Color(), 0xFFFFFF);
         }},
        {"colour that is no hexadecimal number", {QStringLiteral("[A][TYP2][red]")}, 0, 1619, 1, nullptr, {}},
        {"colour of nine digits", {QStringLiteral("[A][TYP2][$123456789]")}, 0, 1619, 1, nullptr, {}},
        {"colour with digits of another script", {QStringLiteral("[A][TYP2][12\u0663456]")}, 0, 1619, 1, nullptr, {}},
        {"number beyond 16 bits", {QStringLiteral("[A#65536][TYP2]")}, 0, 1619, 1, nullptr, {}},
        {"offset beyond 16 bits", {QStringLiteral("[A#65000][TYP2]")}, 1000, 1619, 1, nullptr, {}},
        {"negative number", {QStringLiteral("[A#-1][TYP2]")}, 0, 1619, 1, nullptr, {}},
        {"parameter that is no integer", {QStringLiteral("[A][TYP2]"), QStringLiteral("Line=0,0,1.5,1")}, 0, 1618, 2,
         nullptr, {}},
        {"comments, blank lines and lines outside signs",
         {QStringLiteral("Line=1,1,2,2"), QString(), QStringLiteral(";[A][TYP1A]"), QStringLiteral("[A][TYP1A]"),
          QStringLiteral("   "), QStringLiteral("just text"), QStringLiteral("Line=0,0,1,1"),
          QStringLiteral("note: a colon line without a command"), QStringLiteral("Line =1,1,2,2")},
         0, 0, 9, nullptr,
         [](const TKClass_SignLib& lib) {
             // The header behind the semicolon makes no sign, and the command before the first
             // real header is dropped without an error.
             ASSERT_EQ(lib.Signs()->Count(), 1);
             EXPECT_EQ(signAt(lib, 0).Number(), 1);
             // The two commands are the plain Line and the one with a blank before the equals
             // sign. The text line and the colon line in between add nothing and raise nothing.
             EXPECT_EQ(signAt(lib, 0).GetCommands(0, false)->Count(), 2);
         }},
        {"indented keyword", {QStringLiteral("[A][TYP2]"), QStringLiteral(" Line=0,0,1,1")}, 0, 1621, 2, nullptr, {}},
        {"command forms",
         {QStringLiteral("[A][TYP2]"), QStringLiteral("Line=5,4,-5,4"), QStringLiteral("PolyLine=0,0,5,5,9"),
          QStringLiteral("FullPolyLine=1,1,2,2,3,3"), QStringLiteral("Arc=-5,-5,5,5,0,-5,5,0"),
          QStringLiteral("FullPie=-6,-6,6,6,0,0,1,1,99"), QStringLiteral("Chord=, 0,1,1,2,2,3,3"),
          QStringLiteral("FullEllipse=1,2,3,4"), QStringLiteral("Circle=0,0,20")},
         0, 0, 9, nullptr,
         [](const TKClass_SignLib& lib) {
             const TKClass_BasicSign& a = signAt(lib, 0);
             const TKClass_BasicDrawCommands* empty = a.GetCommands(0, false);
             const TKClass_BasicDrawCommands* full = a.GetCommands(0, true);
             // Outlines and filled commands are kept in separate lists, each in table order. Line,
             // PolyLine, Arc, Chord and Circle make the five here; the three keywords beginning
             // with Full make the others.
             ASSERT_EQ(empty->Count(), 5);
             ASSERT_EQ(full->Count(), 3);
             // The table gives the right end first (5, 4 to -5, 4); the stored line starts at the
             // left.
             EXPECT_EQ(pointsOf(*empty->Command(0)), (QList<QPoint>{{-5, 4}, {5, 4}})) << "lines are normalised";
             EXPECT_EQ(empty->Command(1)->CommandType(), SymPoly);
             EXPECT_EQ(pointsOf(*empty->Command(1)), (QList<QPoint>{{0, 0}, {5, 5}})) << "an odd value is dropped";
             EXPECT_EQ(empty->Command(2)->CommandType(), SymArc);
             EXPECT_EQ(empty->Command(2)->Points()->Count(), 4);
             EXPECT_EQ(empty->Command(3)->CommandType(), SymChord);
             // The parameter list of this command begins with a comma and has a blank before the
             // next value; neither is an error, and the first x is 0.
             EXPECT_EQ(empty->Command(3)->X1(), 0);
             EXPECT_EQ(empty->Command(4)->CommandType(), SymCircle);
             EXPECT_EQ(pointsOf(*empty->Command(4)), (QList<QPoint>{{0, 0}, {20, 20}}));
             EXPECT_EQ(full->Command(0)->CommandType(), SymPoly);
             EXPECT_EQ(full->Command(0)->Points()->Count(), 3);
             EXPECT_EQ(full->Command(1)->CommandType(), SymPie);
             // Eight values make the four points. The ninth, 99, is ignored and not even range
             // checked, although 26 is already refused in a TYP2 sign; the surplus value of a
             // polyline, by contrast, is checked in the row after this one.
             EXPECT_EQ(full->Command(1)->Points()->Count(), 4);
             EXPECT_EQ(full->Command(2)->CommandType(), SymEllipse);
             // The circle of radius 20 around (0, 0) encloses the other commands, so it alone sets
             // the extent.
             EXPECT_EQ(a.DrawExt()->Rect(), (TKRect{-20, -20, 20, 20}));
         }},
        {"value beyond the range in the odd last polyline value",
         {QStringLiteral("[A][TYP1A]"), QStringLiteral("PolyLine=0,0,5,5,12")}, 0, 1618, 2, nullptr, {}},
        {"circle radius is not range checked in small signs",
         {QStringLiteral("[A][TYP1A]"), QStringLiteral("Circle=0,0,30")}, 0, 0, 2, nullptr, {}},
        {"zero width and height get one unit",
         {QStringLiteral("[A][TYP1A]"), QStringLiteral("Line=0,-5,0,5"), QStringLiteral("[B][TYP1A]"),
          QStringLiteral("Line=2,3,2,3")},
         0, 0, 4, nullptr,
         [](const TKClass_SignLib& lib) {
             // A vertical line has the width 0, so the right edge moves from 0 to 1 while the
             // height stays as it is. The line from (2, 3) to (2, 3) has no size either way and
             // grows by one unit in both.
             EXPECT_EQ(signAt(lib, 0).DrawExt()->Rect(), (TKRect{0, -5, 1, 5}));
             EXPECT_EQ(signAt(lib, 1).DrawExt()->Rect(), (TKRect{2, 3, 3, 4}));
         }},
        {"an empty table", {}, 0, 0, 0, nullptr,
         [](const TKClass_SignLib& lib) {
             EXPECT_EQ(lib.Signs()->Count(), 0);
             EXPECT_EQ(lib.GetColorTable()->Count(), 0);
         }},
    };
    for (const auto& c : cases) {
        // A new library per row keeps signs and numbers of earlier rows out of the result.
        auto lib = TK_Kolvex::CreateRoot<TKClass_SignLib>();
        lib->SetLibName(QStringLiteral("GEO"));
        // No row expects -1, so a counter that the compiler fails to set is noticed, even for the
        // empty table with its 0.
        qint32 actZeile = -1;
        QString message;
        EXPECT_EQ(Compile(*lib, c.Lines, c.Off, actZeile, &message), c.Error) << c.Name << ": " << message.toStdString();
        EXPECT_EQ(actZeile, c.ActZeile) << c.Name;
        if (c.Message) {
            EXPECT_EQ(message, QString::fromUtf8(c.Message)) << c.Name;
        }
        if (c.Check) {
            // Puts the row's name into failures raised inside Check. A failed ASSERT there leaves
            // just the lambda, and the loop goes on with the next row.
            SCOPED_TRACE(c.Name);
            c.Check(*lib);
        }
    }
}

// A compile that fails keeps the signs read so far and still builds the number index and the
// colour tables from them, so the library stays usable up to the faulty line.
TEST_F(SignLibTest, AfterAnErrorTheCompiledSignsStayAndCanBeFound)
{
    // A library compiled before: its signs go, whatever the new table holds.
    qint32 actZeile = 0;
    ASSERT_EQ(Compile(*Lib, kExample, 0, actZeile), 0);
    const QStringList lines = {
        QStringLiteral("[A#1][TYP1A][0000FF]"), QStringLiteral("Line=0,0,1,1"),
        QStringLiteral("[B#2][TYP2][00FF00]"),  QStringLiteral("Line=0,0,1,1"),
        QStringLiteral("[C#3][TYP1A]"),         QStringLiteral("Line=0,0,1,1"),
        QStringLiteral("Elipse=1,2,3,4"),       QStringLiteral("[D#4][TYP1A]"),
    };
    EXPECT_EQ(Compile(*Lib, lines, 0, actZeile), 1621);
    EXPECT_EQ(actZeile, 7);
    ASSERT_EQ(Lib->Signs()->Count(), 3);
    // Number 12 came from the library compiled first; finding it here would mean that old signs or
    // an old index survived.
    EXPECT_EQ(Lib->GetSignByNumber(12), nullptr);
    ASSERT_NE(Lib->GetSignByNumber(2), nullptr);
    EXPECT_EQ(Lib->GetSignByNumber(2)->SignName(), QStringLiteral("B"));
    EXPECT_EQ(Lib->GetSignIndexByNumber(3), 2);
    EXPECT_EQ(Lib->GetSignByNumber(3)->GetCommands(0, false)->Count(), 1) << "the faulty sign as far as it got";
    EXPECT_EQ(Lib->GetColorTable()->Count(), 3);
    EXPECT_EQ(Lib->GetColorTable()->GetColor(1), 0x00FF00);

    // A duplicate still leaves a complete index and colour tables.
    const QStringList duplicates = {QStringLiteral("[A#5][TYP2][0000FF]"), QStringLiteral("Line=0,0,1,1"),
                                    QStringLiteral("[B#5][TYP2][00FF00]"), QStringLiteral("Line=0,0,1,1")};
    // Repeated numbers are reported after the whole table has been read, so both signs are present
    // and have their colours. The index keeps the first sign with the number, which is A.
    EXPECT_EQ(Compile(*Lib, duplicates, 0, actZeile), 1616);
    EXPECT_EQ(Lib->GetSignByNumber(5)->SignName(), QStringLiteral("A"));
    EXPECT_EQ(Lib->GetColorTable()->Count(), 2);
    EXPECT_EQ(Lib->GetUniqueColorTable()->Count(), 2);
}

// ---- The library ----

TEST_F(SignLibTest, FileRoundTrip)
{
    // Three different kinds of sign: a small one in the default cell, a whole-cell one with its
    // own size, and a TYPNULL with the number 0 and no commands.
    const QStringList lines = {
        QStringLiteral("[Sand#12][TYP1A][00FFFF]"), QStringLiteral("FullCircle=0,0,3"),
        QStringLiteral("[Band#30][TYP4A][0000FF][200,150]"), QStringLiteral("FullRectangle=0,0,200,150"),
        QStringLiteral("[Leer#0][TYPNULL]"),
    };
    qint32 actZeile = 0;
    ASSERT_EQ(Compile(*Lib, lines, 0, actZeile), 0);
    const QByteArray bytes = Saved(*Lib);
    // u16 1607, the identifier and the versions 2, 2, then the object record of class 976.
    const QByteArray id = QByteArrayLiteral("Kolvex20-SGNLIB");
    // Guards the byte reads below. The identifier has 15 characters, so the two version bytes are
    // at 19 and 20, the record starts at 21, and the last byte read is at 24.
    ASSERT_GT(bytes.size(), 6 + id.size() + 4);
    // Numbers are stored low byte first. The casts matter because char may be signed: a byte above
    // 127 would be widened to a negative number and spoil the result.
    EXPECT_EQ(quint8(bytes[0]) | (quint8(bytes[1]) << 8), 1607);
    EXPECT_EQ(bytes.mid(4, id.size()), id);
    EXPECT_EQ(int(bytes[4 + id.size()]), 2);
    EXPECT_EQ(int(bytes[5 + id.size()]), 2);
    EXPECT_EQ(int(bytes[6 + id.size()]), 1);
    EXPECT_EQ(quint8(bytes[8 + id.size()]) | (quint8(bytes[9 + id.size()]) << 8), 976);

    auto again = TK_Kolvex::CreateRoot<TKClass_SignLib>();
    Load(*again, bytes);
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(Lib.get()));
    EXPECT_EQ(again->LibName(), QStringLiteral("GEO"));
    // The index is looked at as well as the signs because it has to be rebuilt after loading.
    EXPECT_EQ(again->GetSignIndexByNumber(30), 1);
    EXPECT_EQ(again->GetSignByNumber(0)->SignType(), SgnNull);
    EXPECT_EQ(again->GetColorTable()->Count(), 3);
    EXPECT_EQ(again->GetColorTable()->GetColorName(1), QStringLiteral("Band"));
    // The third sign names no colour and still counts as a third one, as its default differs from
    // the other two.
    EXPECT_EQ(again->GetUniqueColorTable()->Count(), 3);
    EXPECT_EQ(StreamTextMode(), 3);

    // Through a file, with the header checked.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = QDir(folder.path()).filePath(QStringLiteral("GEO.SGN"));
    Lib->SaveKolvexClassToFile(file);
    auto fromFile = TK_Kolvex::CreateRoot<TKClass_SignLib>();
    fromFile->LoadKolvexClassFromFile(file, true);
    EXPECT_TRUE(fromFile->Compare_ClassIdenticalWith(Lib.get()));
}

// Loading is all or nothing: damaged data raises an error, and the target keeps the signs, the
// index and the text mode it had before.
TEST_F(SignLibTest, DefectFilesAreRefusedAndChangeNothing)
{
    qint32 actZeile = 0;
    ASSERT_EQ(Compile(*Lib, kExample, 0, actZeile), 0);
    const QByteArray good = Saved(*Lib);
    const QByteArray id = QByteArrayLiteral("Kolvex20-SGNLIB");
    QByteArray newer = good;
    // The two version bytes directly follow the identifier; both go from 2 to 3.
    newer[4 + id.size()] = 3;
    newer[5 + id.size()] = 3;
    QByteArray other = good;
    other[4 + 9] = 'X';   // "Kolvex20-XGNLIB"
    QByteArray hugeCount = good;
    // These two bytes follow the class id in the object record. Set to 0x7F each, they claim far
    // more children than the data holds, which must be refused as a bad block.
    hugeCount[10 + id.size()] = char(0x7F);
    hugeCount[11 + id.size()] = char(0x7F);
    const struct {
        const char* Name;
        QByteArray Bytes;
        qint32 Error;   // 0: a stream read error; -1: that or 1631 (bad block)
    } cases[] = {
        {"newer version", newer, 1627},
        {"other identifier", other, 1633},
        {"shorter than the header", good.left(8), 1633},
        {"truncated record", good.left(good.size() - 5), -1},
        {"huge child count", hugeCount, 1631},
        {"header only", good.left(6 + id.size()), 0},
    };
    for (const auto& c : cases) {
        auto lib = TK_Kolvex::CreateRoot<TKClass_SignLib>();
        // The target starts with content, so a load that overwrites a part before it fails shows
        // up in the comparison below.
        lib->AssignClass(Lib.get());
        // The start value matches no expected result, so a load that raises nothing fails the row.
        qint32 error = 0xFFFF;
        try {
            Load(*lib, c.Bytes);
        } catch (const EKolvexError& e) {
            error = e.KDError();
        } catch (const EStreamError&) {
            // A read beyond the end has no id of its own here and is recorded as 0, as the Error
            // field describes.
            error = 0;
        }
        if (c.Error < 0) {
            // Cutting five bytes off may be noticed either as missing data or as a block of the
            // wrong length; both count as a refusal.
            EXPECT_TRUE(error == 0 || error == 1631) << c.Name << ": " << error;
        } else {
            EXPECT_EQ(error, c.Error) << c.Name;
        }
        EXPECT_TRUE(lib->Compare_ClassIdenticalWith(Lib.get())) << c.Name;
        // The comparison above is about the content; this line makes sure that the number index
        // still works too.
        EXPECT_NE(lib->GetSignByNumber(12), nullptr) << c.Name;
        EXPECT_EQ(StreamTextMode(), 3) << c.Name;
    }
}

TEST_F(SignLibTest, Lookups)
{
    const QStringList lines = {
        QStringLiteral("[Sand#12][TYP1A][00FFFF]"), QStringLiteral("Line=0,0,1,1"),
        QStringLiteral("[Kies#3][TYP1A][0000FF]"),  QStringLiteral("Line=0,0,1,1"),
        QStringLiteral("[sand#7][TYP1A][00FFFF]"),  QStringLiteral("Line=0,0,1,1"),
    };
    qint32 actZeile = 0;
    ASSERT_EQ(Compile(*Lib, lines, 0, actZeile), 0);
    const struct {
        qint32 Number;
        qint32 Index;
        // Needed next to Index, because GetSignIndexByNumber returns 0 both for the sign at
        // position 0 and for an unknown number. The number 4 gives index 0 but no sign.
        bool Found;
    } numbers[] = {{12, 0, true}, {3, 1, true}, {7, 2, true}, {4, 0, false}, {0, 0, false}, {-12, 0, false},
                   {65536 + 12, 0, false}};
    // The last entry, 65536 + 12, equals 12 in its low 16 bits. It must not be found, so the
    // number may not be cut to 16 bits before the search.
    for (const auto& n : numbers) {
        EXPECT_EQ(Lib->GetSignIndexByNumber(n.Number), n.Index) << n.Number;
        EXPECT_EQ(Lib->GetSignByNumber(n.Number) != nullptr, n.Found) << n.Number;
    }
    // A position outside the table gives the number -1 and, below, an empty name; positions are
    // checked at both ends.
    const std::pair<qint32, qint32> byIndex[] = {{0, 12}, {2, 7}, {3, -1}, {-1, -1}};
    for (const auto& [index, number] : byIndex)
        EXPECT_EQ(Lib->GetSignNumberByIndex(index), number) << index;
    EXPECT_EQ(Lib->GetSignNameByIndex(1), QStringLiteral("Kies"));
    EXPECT_TRUE(Lib->GetSignNameByIndex(3).isEmpty());
    EXPECT_TRUE(Lib->GetSignNameByIndex(-1).isEmpty());
    // Case is ignored and the first match wins: SAND fits the signs 0 and 2 and gives 0. An
    // unknown name gives -1, where an unknown number gives 0.
    EXPECT_EQ(Lib->GetSignIndexByName(QStringLiteral("SAND")), 0);
    EXPECT_EQ(Lib->GetSignIndexByName(QStringLiteral("kies")), 1);
    EXPECT_EQ(Lib->GetSignIndexByName(QStringLiteral("Ton")), -1);

    // Colour tables: one per sign; the distinct colours named after their first sign.
    const TKClass_ColorPalette* colors = Lib->GetColorTable();
    ASSERT_EQ(colors->Count(), 3);
    EXPECT_EQ(colors->GetColorName(2), QStringLiteral("sand"));
    const TKClass_ColorPalette* unique = Lib->GetUniqueColorTable();
    // The signs 0 and 2 share 0x00FFFF, so three signs leave two colours, in the order in which
    // they first appear.
    ASSERT_EQ(unique->Count(), 2);
    EXPECT_EQ(unique->GetColor(0), 0x00FFFF);
    EXPECT_EQ(unique->GetColorName(0), QStringLiteral("Sand"));
    EXPECT_EQ(unique->GetColor(1), 0x0000FF);
}

TEST_F(SignLibTest, NumberIndexKeepsTheFirstOfEqualNumbers)
{
    // Signs are added directly and not through the compiler, so the index has to be built by the
    // explicit call below. Their names are their positions, counted from 1.
    for (const quint16 number : {9, 4, 9, 4, 1}) {
        TKClass_BasicSign* sign = Lib->Signs()->AddSign();
        sign->SetNumber(number);
        sign->SetSignName(QString::number(Lib->Signs()->Count()));
    }
    // With false, repeated numbers are accepted, and the position of the first sign with the
    // number is kept: 9 leads to 0 and not to 2.
    Lib->CreateNumberIdxTab(false);
    EXPECT_EQ(Lib->GetSignIndexByNumber(9), 0);
    EXPECT_EQ(Lib->GetSignIndexByNumber(4), 1);
    EXPECT_EQ(Lib->GetSignIndexByNumber(1), 4);
    // Caught by hand because the id and the message are checked too, which EXPECT_THROW alone does
    // not do.
    try {
        Lib->CreateNumberIdxTab(true);
        ADD_FAILURE() << "no error for equal numbers";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1616);
        // 9 and 4 both occur twice. The third sign is the first to repeat a number, so 9 is
        // reported, although 4 would come first in a list sorted by number.
        EXPECT_EQ(e.Message(), QStringLiteral("Double fill number: 9")) << "the first duplicate in table order";
    }
    // The index is complete even though the call before it threw; callers can catch the error and
    // go on with lookups.
    EXPECT_EQ(Lib->GetSignIndexByNumber(4), 1);
    EXPECT_EQ(Lib->GetSignIndexByNumber(1), 4);
}

TEST_F(SignLibTest, RuntimeTablesFollowCopies)
{
    qint32 actZeile = 0;
    ASSERT_EQ(Compile(*Lib, kExample, 0, actZeile), 0);
    auto assigned = TK_Kolvex::CreateRoot<TKClass_SignLib>();
    assigned->AssignClass(Lib.get());
    // Both ways of copying are tested: assigning to an existing library and creating a new one.
    // Each has to build the derived tables for its own signs.
    const TKOwned<TK_Kolvex> copy = Lib->CreateCopy();
    auto* copied = ObjectAs<TKClass_SignLib>(copy.get());
    ASSERT_NE(copied, nullptr);
    // The casts give both pointers the same const type, which the braced list needs to deduce its
    // element type.
    for (const TKClass_SignLib* lib : {static_cast<const TKClass_SignLib*>(assigned.get()),
                                       static_cast<const TKClass_SignLib*>(copied)}) {
        ASSERT_NE(lib->GetSignByNumber(12), nullptr);
        // The addresses must match: an index taken over from the original would point to signs
        // that are freed further down.
        EXPECT_EQ(lib->GetSignByNumber(12), lib->Signs()->Sign(0)) << "the copy's own sign";
        EXPECT_EQ(lib->GetColorTable()->GetColor(0), 0x00FFFF);
        EXPECT_EQ(lib->GetUniqueColorTable()->Count(), 1);
    }
    // Changing the original leaves the copies' tables alone.
    Lib->Signs()->FreeAll();
    // Built again because the signs were removed directly; the lookup that follows needs an index
    // that no longer refers to them.
    Lib->CreateNumberIdxTab(false);
    EXPECT_EQ(Lib->GetSignByNumber(12), nullptr);
    EXPECT_NE(assigned->GetSignByNumber(12), nullptr);
}

TEST_F(SignLibTest, RepeatSize)
{
    const QStringList lines = {
        QStringLiteral("[Sand#1][TYP1A]"),          QStringLiteral("Line=0,0,1,1"),
        QStringLiteral("[Band#2][TYP4A][FFFFFF][200,150]"), QStringLiteral("Line=0,0,1,1"),
        QStringLiteral("[Bank#3][TYP4B][FFFFFF][50,60]"),   QStringLiteral("Line=0,0,1,1"),
        QStringLiteral("[Grob#4][TYP3A][FFFFFF][300,300]"), QStringLiteral("Line=0,0,1,1"),
    };
    qint32 actZeile = 0;
    ASSERT_EQ(Compile(*Lib, lines, 0, actZeile), 0);
    // Builds a pattern from pairs of sign number and quality. Places count from 1, InitDrawSign
    // gives the unused ones a defined value, and the count is set to the number of pairs, of which
    // at most four fit.
    auto signs = [](std::initializer_list<TSignQ> main) {
        TDrawSign s;
        InitDrawSign(s);
        int place = 1;
        for (const TSignQ& q : main)
            s.MainSignAt(place++) = q;
        s.MainSignC = quint8(main.size());
        return s;
    };
    // The places are searched in order for a sign of type TYP4A or TYP4B, whose cell becomes the
    // repeat size. An unknown sign or an empty place ends the search with 100 x 100, so 99 matters
    // in front of the whole-cell sign but not behind it. Sign 4 is a TYP3A: its 300 x 300 cell is
    // passed over.
    const struct {
        const char* Name;
        TDrawSign In;
        qint32 Width, Height;
        bool Reduced;
        // The number of the sign expected at place 1 after the reduction; 0 in rows where the
        // pattern stays as it was.
        qint16 Kept;
    } cases[] = {
        {"small sign, then a whole-cell sign", signs({{1, 2}, {2, 3}}), 200, 150, true, 2},
        {"whole-cell sign, then an unknown one", signs({{2, 3}, {99, 1}}), 200, 150, true, 2},
        {"unknown one first", signs({{99, 1}, {2, 3}}), 100, 100, false, 0},
        {"empty place first", signs({{0, 1}, {2, 3}}), 100, 100, false, 0},
        {"TYP4B", signs({{4, 1}, {3, 4}, {1, 1}}), 50, 60, true, 3},
        {"no whole-cell sign", signs({{1, 1}, {4, 2}}), 100, 100, false, 0},
        {"count beyond four", [&] { TDrawSign s = signs({{1, 1}, {1, 1}, {1, 1}, {2, 1}}); s.MainSignC = 250; return s; }(),
         200, 150, true, 2},
    };
    for (const auto& c : cases) {
        // GetRepeatSize may change the pattern it is given, so it works on a copy, and the input
        // remains for the comparisons.
        TDrawSign s = c.In;
        qint32 width = 0;
        qint32 height = 0;
        // In the last row the count claims 250 places although the pattern has four. The search
        // must stop after the fourth, where it finds sign 2 with its 200 x 150 cell.
        Lib->GetRepeatSize(s, width, height);
        EXPECT_EQ(width, c.Width) << c.Name;
        EXPECT_EQ(height, c.Height) << c.Name;
        if (c.Reduced) {
            EXPECT_EQ(s.MainSignC, 1) << c.Name;
            // The quality becomes 1 whatever it was before: the pair {2, 3} turns into {2, 1}, and
            // {3, 4} into {3, 1}.
            EXPECT_EQ(s.MainSignAt(1), (TSignQ{c.Kept, 1})) << c.Name;
            EXPECT_EQ(s.MainSignAt(2), c.In.MainSignAt(2)) << c.Name << ": only the count and place 1 change";
        } else {
            EXPECT_EQ(s, c.In) << c.Name;
        }
    }
}

TEST_F(SignLibTest, ClassesAreRegisteredUnderTheCentralIds)
{
    // The ids are part of the stored format, as the 976 in the object record of FileRoundTrip
    // shows. Changing one would make existing files unreadable, so names and ids are fixed here as
    // pairs.
    const std::pair<const char*, quint16> classes[] = {
        {"TKClass_SingleSign", 100},        {"TKClass_MergedSign", 101},   {"TKClass_SignColors", 102},
        {"TKClass_GraphicSign", 103},       {"TKClass_IntPoint2D", 784},   {"TKClass_IntPoints2D", 785},
        {"TKClass_BasicDrawCommand", 947},  {"TKClass_BasicDrawCommands", 948},
        {"TKClass_BasicDrawCommandsSet", 972}, {"TKClass_BasicSign", 973}, {"TKClass_IntRectangle", 974},
        {"TKClass_BasicSigns", 975},        {"TKClass_SignLib", 976},
    };
    for (const auto& [name, id] : classes) {
        EXPECT_EQ(KolvexClassIDOf(QString::fromLatin1(name)), id) << name;
        // The way back from id to class is tested as well, since loading depends on it: the object
        // made from the id must report the name it was registered with.
        const TKOwned<TK_Kolvex> made = CreateClassByID(id);
        ASSERT_TRUE(made) << name;
        EXPECT_EQ(made->ClassName(), QString::fromLatin1(name));
    }
}

// ---- Libraries of the previous version ----

TEST_F(SignLibTest, PreviousVersionLibraries)
{
    // Runs over the two variants of the old format, 1.0 and 1.1. Where their content differs, the
    // expected values below depend on lo.
    for (const int lo : {0, 1}) {
        const QString name = QStringLiteral("sgnlib_1_%1.sgn").arg(lo);
        const QByteArray bytes = LegacyFixture(name);
        ASSERT_FALSE(bytes.isEmpty()) << name.toStdString();
        auto lib = TK_Kolvex::CreateRoot<TKClass_SignLib>();
        Load(*lib, bytes);
        EXPECT_EQ(StreamTextMode(), 3);
        EXPECT_EQ(lib->LibName(), QStringLiteral("ZOZA"));
        EXPECT_EQ(lib->TableKind(), QStringLiteral("Signaturen"));
        ASSERT_EQ(lib->Signs()->Count(), 2);
        const TKClass_BasicSign& kies = signAt(*lib, 0);
        EXPECT_EQ(kies.Number(), 5);
        EXPECT_EQ(kies.SignName(), QStringLiteral("Kies"));
        EXPECT_EQ(kies.SignType(), SgnWA);
        EXPECT_EQ(kies.Color(), 0xEEEEEE);
        // Variant 0 yields no old value and the default cell of 100 x 100; variant 1 yields
        // 0x123456 and a cell of 250 x 125.
        EXPECT_EQ(kies.OldValue(), lo ? 0x123456 : 0);
        EXPECT_EQ(kies.Width(), lo ? 250 : 100);
        EXPECT_EQ(kies.Height(), lo ? 125 : 100);
        EXPECT_EQ(kies.DrawExt()->Rect(), (TKRect{-1, -2, 30, 40}));
        // The second point is (v, v) in set v, so commands that ended up in the wrong set would be
        // noticed. The filled lists stay empty in all three sets.
        for (int v = 0; v < 3; ++v) {
            ASSERT_EQ(kies.GetCommands(v, false)->Count(), 1);
            EXPECT_EQ(kies.GetCommands(v, false)->Command(0)->CommandType(), SymEllipse);
            EXPECT_EQ(pointsOf(*kies.GetCommands(v, false)->Command(0)), (QList<QPoint>{{0, 0}, {v, v}}));
            EXPECT_EQ(kies.GetCommands(v, true)->Count(), 0);
        }
        EXPECT_EQ(signAt(*lib, 1).SignName(), QStringLiteral("6"));
        EXPECT_EQ(signAt(*lib, 1).SignType(), Sgn4);
        // The runtime tables after the conversion.
        EXPECT_EQ(lib->GetSignIndexByNumber(6), 1);
        EXPECT_EQ(lib->GetColorTable()->GetColorName(0), QStringLiteral("Kies"));
        // Two signs but one entry, as both have the same colour.
        EXPECT_EQ(lib->GetUniqueColorTable()->Count(), 1);

        // Stored again, it is a library of the current format.
        auto again = TK_Kolvex::CreateRoot<TKClass_SignLib>();
        // Saving writes the current format, so this load takes the ordinary path; equality shows
        // that the converted content survives it.
        Load(*again, Saved(*lib));
        EXPECT_TRUE(again->Compare_ClassIdenticalWith(lib.get()));
    }

    // A damaged old file fails and leaves the text mode as it was.
    const QByteArray damaged = LegacyFixture(QStringLiteral("sgnlib_1_1.sgn")).chopped(6);
    // The kind of error is left open, because it depends on where the shortened data ends.
    EXPECT_ANY_THROW(Load(*Lib, damaged));
    EXPECT_EQ(StreamTextMode(), 3);
    // The library was empty before the attempt, so a sign found here would be left over from a
    // conversion that broke off.
    EXPECT_EQ(Lib->Signs()->Count(), 0);
}

} // namespace
} // namespace TK_SignLib_test
