/*
 * Checks symbol libraries from the text table they are compiled from, through saving and loading,
 * up to the registry that keeps loaded libraries by name. The compiler tests feed lines to one
 * library and compare the error code, the line counter and the resulting draw commands. The file
 * tests store, reload and compare libraries, including one in an older format. The registry tests
 * run on a temporary folder of library files written during set-up. Numbers, names and positions
 * are three separate ways to a symbol, and what a failed lookup returns differs between them.
 */
#include "graphics/primitives/TK_SymbolLib.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/legacy/KL3_Signs.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_Stream.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_BasicSymbol.h"
#include "graphics/primitives/TK_BasicSymbols.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "tests/core/legacy/KL3_Old_fixture.h"
#include "tests/graphics/primitives/Graphics_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPoint>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

namespace TK_SymbolLib_test {
namespace {

// Gives each test an empty library with the descriptor "GEO". The registry tests further down
// derive from this class and so run its set-up and tear-down too.
class SymbolLibTest : public GraphicsFixture {
protected:
    void SetUp() override
    {
        GraphicsFixture::SetUp();
        // This call takes no object and so acts on state that outlives a single test; it is made
        // at both ends of each test so that none starts with what another left.
        InitOldStreamState();
        Lib = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
        Lib->SetDescriptor(QStringLiteral("GEO"));
    }
    void TearDown() override
    {
        // The library goes first, while the classes and the environment it was made in are still
        // there; the base class is torn down last.
        Lib.reset();
        // Called for every test, also for those that never create the program's registry. The last
        // registry test ends with one in place and relies on this call to remove it.
        FreeSymbolRegistry();
        InitOldStreamState();
        GraphicsFixture::TearDown();
    }
    void RegisterClasses() override
    {
        // The base registrations come first; the collection and old sign classes are added to
        // them, not put in their place.
        GraphicsFixture::RegisterClasses();
        RegisterCollStreamClasses();
        RegisterOldSignClasses();
    }
    // Compiles the table; the error raised (none: 0), its message and the line counter.
    static quint16 Compile(TKClass_SymbolLib& lib, const QStringList& lines, qint32& actZeile,
                           QString* message = nullptr)
    {
        try {
            // The descriptor argument is a marker: after compiling, the table test still expects
            // the descriptor "GEO", so this text must not end up there.
            lib.CreateFromASCII(lines, QStringLiteral("IGNORED"), actZeile);
        } catch (const EKolvexError& e) {
            // The message is written only on an error. After a successful call the caller's string
            // still holds its earlier content.
            if (message)
                *message = e.Message();
            // Only the program's own error type is turned into a code; any other exception passes
            // through and fails the test.
            return e.KDError();
        }
        return 0;
    }
    static QByteArray Saved(TKClass_SymbolLib& lib)
    {
        TKolvexStream stream;
        lib.SaveKolvexClassToStream(&stream);
        return stream.Bytes();
    }
    static void Load(TKClass_SymbolLib& lib, const QByteArray& bytes)
    {
        // Errors are not caught here, so that callers can expect the exception itself.
        TKolvexStream stream(bytes);
        lib.LoadKolvexClassFromStream(&stream);
    }
    // A library compiled from the lines, named descriptor.
    static TKOwned<TKClass_SymbolLib> Compiled(const QString& descriptor, const QStringList& lines)
    {
        TKOwned<TKClass_SymbolLib> lib = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
        qint32 line = 0;
        lib->CreateFromASCII(lines, descriptor, line);
        // Needed after compiling, because the compiler does not take over the descriptor it is
        // given.
        lib->SetDescriptor(descriptor);
        return lib;
    }
    TKOwned<TKClass_SymbolLib> Lib;
};

// Copies the points into a list so that a whole command can be compared at once, including the
// order of its points.
QList<QPoint> pointsOf(const TKClass_BasicDrawCommand& command)
{
    QList<QPoint> points;
    for (qsizetype i = 0; i < command.Points()->Count(); ++i)
        points.append(QPoint(command.Points()->GetX(i), command.Points()->GetY(i)));
    return points;
}

const TKClass_BasicSymbol& symbolAt(const TKClass_SymbolLib& lib, qsizetype index)
{
    const TKClass_BasicSymbol* symbol = lib.Symbols()->Symbol(index);
    // Throws because the ASSERT macros need a function that returns void. The exception fails the
    // running test instead of letting it read through a null pointer.
    if (!symbol)
        throw std::out_of_range("no symbol at the position");
    return *symbol;
}

// The one command of the symbol at the position, from its fill or empty list.
const TKClass_BasicDrawCommand& onlyCommand(const TKClass_SymbolLib& lib, qsizetype index, bool fill)
{
    const TKClass_BasicSymbol& symbol = symbolAt(lib, index);
    const TKClass_BasicDrawCommands* list = fill ? symbol.FillDrawCommands() : symbol.EmptyDrawCommands();
    const TKClass_BasicDrawCommands* other = fill ? symbol.EmptyDrawCommands() : symbol.FillDrawCommands();
    // The other list has to be empty as well, so a command that was put into the wrong list, or
    // into both, is noticed.
    if (list->Count() != 1 || other->Count() != 0)
        throw std::out_of_range("not exactly one command in the list");
    return *list->Command(0);
}

// ---- The ASCII symbol table ----

TEST_F(SymbolLibTest, CompilerTable)
{
    using TCheck = std::function<void(const TKClass_SymbolLib&)>;
    // Builds the check for a row that expects a single command. The inner lambda captures by
    // value, since it runs long after the arguments of this call are gone.
    const auto command = [](qsizetype index, bool fill, TSymDrawType type, QList<QPoint> points) -> TCheck {
        return [=](const TKClass_SymbolLib& lib) {
            const TKClass_BasicDrawCommand& c = onlyCommand(lib, index, fill);
            EXPECT_EQ(c.CommandType(), type);
            // Points are compared as stored, which may differ from the text. A line runs from its
            // smaller y, or from its smaller x when horizontal: "Line=20,80,80,20" is stored as
            // (80,20), (20,80). A circle keeps its centre and then the radius twice:
            // "FullCircle=50,50,10" gives (50,50), (10,10).
            EXPECT_EQ(pointsOf(c), points);
        };
    };
    const struct {
        const char* Name;
        // Keywords ignore case and may have blanks after them, but not before: " Line" is an
        // unknown keyword. Surplus parameters are dropped, so the 99 in
        // "FullEllipse=10,20,30,40,99" has no effect.
        QStringList Lines;
        // 0 means success. 1618 is for coordinates outside 0 to 100, a circle that leaves that box
        // or has a negative radius, and a symbol without commands; 1620 is for too few parameters,
        // 1621 for an unknown keyword and 1615 for a number used twice.
        quint16 Error;
        // Counts lines from 1. After success it equals the number of lines; after an error it is
        // the line refused. Duplicate numbers are looked for only after the last line, so that row
        // expects 5, the length of its table, and not 3.
        qint32 ActZeile;
        // Empty in the rows that expect an error.
        TCheck Check;
    } cases[] = {
        // Header forms.
        {"number only", {"[#7]", "Line=0,0,1,1"}, 0, 2,
         [](const TKClass_SymbolLib& lib) {
             EXPECT_EQ(symbolAt(lib, 0).SymbolNumber(), 7);
             // Without a name, the number written in the header also serves as the name.
             EXPECT_EQ(symbolAt(lib, 0).SymbolName(), QStringLiteral("7"));
         }},
        {"name only, numbered by the counter", {"[A]", "Line=0,0,1,1", "[B]", "Line=0,0,1,1", " [ Gravel ] x", "Line=0,0,1,1"},
         0, 6,
         [](const TKClass_SymbolLib& lib) {
             // Without a number, the symbol gets its place in the table, here 3. Blanks around the
             // brackets and the name are dropped, and so is the text after the closing bracket.
             EXPECT_EQ(symbolAt(lib, 2).SymbolNumber(), 3);
             EXPECT_EQ(symbolAt(lib, 2).SymbolName(), QStringLiteral("Gravel"));
         }},
        {"number that is no integer", {"[Sand#x]", "Line=0,0,1,1"}, 0, 2,
         [](const TKClass_SymbolLib& lib) {
             // A number that cannot be read becomes 0. It does not fall back to the counter, which
             // would give 1 here.
             EXPECT_EQ(symbolAt(lib, 0).SymbolNumber(), 0);
             EXPECT_EQ(symbolAt(lib, 0).SymbolName(), QStringLiteral("Sand"));
         }},
        {"number cut to 16 bits, name before the cut", {"[#65537]", "Line=0,0,1,1"}, 0, 2,
         [](const TKClass_SymbolLib& lib) {
             // 65537 is 0x10001, whose low 16 bits are 1. The name is formed before the cut and
             // keeps all the digits.
             EXPECT_EQ(symbolAt(lib, 0).SymbolNumber(), 1);
             EXPECT_EQ(symbolAt(lib, 0).SymbolName(), QStringLiteral("65537"));
         }},
        {"header without closing bracket", {"[Well#4", "Line=0,0,1,1"}, 0, 2,
         [](const TKClass_SymbolLib& lib) {
             // Without the closing bracket nothing of the header text is used: the number comes
             // from the counter and the name from that number.
             EXPECT_EQ(symbolAt(lib, 0).SymbolNumber(), 1);
             EXPECT_EQ(symbolAt(lib, 0).SymbolName(), QStringLiteral("1"));
         }},
        {"comments, blank lines, lines before the first header and without '='",
         {"; [comment]", "", "Circle=50,50,60", "[Well#12]", "no command here", "Circle=50,50,40",
          "FullRectangle=40,40,60,60"},
         0, 7,
         [](const TKClass_SymbolLib& lib) {
             // The first circle has radius 60 and would be refused inside a symbol. It stands
             // before any header, so it is skipped without a check.
             ASSERT_EQ(lib.Symbols()->Count(), 1);
             EXPECT_EQ(symbolAt(lib, 0).SymbolNumber(), 12);
             // The keyword decides the list: Circle goes to the empty commands, FullRectangle to
             // the fill commands of the same symbol.
             EXPECT_EQ(symbolAt(lib, 0).EmptyDrawCommands()->Count(), 1);
             EXPECT_EQ(symbolAt(lib, 0).FillDrawCommands()->Count(), 1);
             EXPECT_EQ(lib.DisplayName(), QStringLiteral("KOLVEX-SYMTAB"));
             EXPECT_EQ(lib.Descriptor(), QStringLiteral("GEO"));
         }},
        // Keyword families, their lists and points.
        {"ellipse", {"[#1]", "ellipse=10,20,30,40"}, 0, 2, command(0, false, SymEllipse, {{10, 20}, {30, 40}})},
        {"full ellipse", {"[#1]", "FullEllipse=10,20,30,40,99"}, 0, 2, command(0, true, SymEllipse, {{10, 20}, {30, 40}})},
        {"rectangle", {"[#1]", "Rectangle = 1, 2 ,3,4  "}, 0, 2, command(0, false, SymRectangle, {{1, 2}, {3, 4}})},
        {"full rectangle", {"[#1]", "FULLRECTANGLE=1,2,3,4"}, 0, 2, command(0, true, SymRectangle, {{1, 2}, {3, 4}})},
        {"horizontal line turned round", {"[#1]", "Line=80,20,20,20"}, 0, 2, command(0, false, SymLine, {{20, 20}, {80, 20}})},
        {"slanted line from the smaller y", {"[#1]", "Line=20,80,80,20"}, 0, 2, command(0, false, SymLine, {{80, 20}, {20, 80}})},
        {"polyline, odd parameter ignored", {"[#1]", "PolyLine=10,10,90,10,90,90,7"}, 0, 2,
         command(0, false, SymPoly, {{10, 10}, {90, 10}, {90, 90}})},
        {"full polyline", {"[#1]", "FullPolyLine=10,10,90,10,50,50"}, 0, 2,
         command(0, true, SymPoly, {{10, 10}, {90, 10}, {50, 50}})},
        {"arc", {"[#1]", "Arc=1,2,3,4,5,6,7,8"}, 0, 2, command(0, false, SymArc, {{1, 2}, {3, 4}, {5, 6}, {7, 8}})},
        {"chord", {"[#1]", "Chord=1,2,3,4,5,6,7,8"}, 0, 2, command(0, false, SymChord, {{1, 2}, {3, 4}, {5, 6}, {7, 8}})},
        {"full chord", {"[#1]", "FullChord=1,2,3,4,5,6,7,8"}, 0, 2, command(0, true, SymChord, {{1, 2}, {3, 4}, {5, 6}, {7, 8}})},
        {"pie", {"[#1]", "Pie=1,2,3,4,5,6,7,8"}, 0, 2, command(0, false, SymPie, {{1, 2}, {3, 4}, {5, 6}, {7, 8}})},
        {"full pie", {"[#1]", "FullPie=1,2,3,4,5,6,7,8,200"}, 0, 2, command(0, true, SymPie, {{1, 2}, {3, 4}, {5, 6}, {7, 8}})},
        {"circle touching the box", {"[#1]", "Circle=50,50,50"}, 0, 2, command(0, false, SymCircle, {{50, 50}, {50, 50}})},
        {"full circle", {"[#1]", "FullCircle=50,50,10"}, 0, 2, command(0, true, SymCircle, {{50, 50}, {10, 10}})},
        {"parameter that is no integer counts as 0", {"[#1]", "Ellipse=a,0,10,10"}, 0, 2,
         command(0, false, SymEllipse, {{0, 0}, {10, 10}})},
        {"empty keyword ignored", {"[#1]", "=1,2", "Line=0,0,1,1"}, 0, 3, command(0, false, SymLine, {{0, 0}, {1, 1}})},
        // Errors, with the line they name.
        {"circle beyond the box", {"[#1]", "Circle=50,50,60"}, 1618, 2, nullptr},
        {"circle centre outside the box", {"[#1]", "Circle=101,50,0"}, 1618, 2, nullptr},
        {"circle too few parameters", {"[#1]", "Circle=50,50"}, 1620, 2, nullptr},
        {"circle of radius 0", {"[#1]", "Circle=0,100,0"}, 0, 2, command(0, false, SymCircle, {{0, 100}, {0, 0}})},
        {"circle of a negative radius", {"[#1]", "Circle=25,0,-2"}, 1618, 2, nullptr},
        {"full circle of a negative radius inside the box", {"[#1]", "FullCircle=50,50,-10"}, 1618, 2, nullptr},
        {"polyline point outside", {"[#1]", "PolyLine=10,10,90,101"}, 1618, 2, nullptr},
        {"negative ellipse corner", {"[#1]", "Ellipse=-1,0,10,10"}, 1618, 2, nullptr},
        {"arc too few parameters", {"[#1]", "Arc=1,2,3,4,5,6,7"}, 1620, 2, nullptr},
        {"arc end point outside", {"[#1]", "Arc=1,2,3,4,5,6,7,101,500"}, 1618, 2, nullptr},
        {"unknown keyword", {"[#1]", "Square=1,2,3,4"}, 1621, 2, nullptr},
        {"keyword with leading blank", {"[#1]", " Line=1,2,3,4"}, 1621, 2, nullptr},
        {"header followed by a header", {"; x", "[First]", "[Second]", "Line=0,0,1,1"}, 1618, 3, nullptr},
        {"last symbol without commands", {"[#1]", "Line=0,0,1,1", "[#2]", "; end"}, 1618, 4, nullptr},
        {"duplicate number after the last line", {"[#5]", "Line=0,0,1,1", "[#5]", "Line=0,0,2,2", "; end"}, 1615, 5,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // No row expects -1, so a compiler that never writes the counter fails the comparison.
        qint32 actZeile = -1;
        // All rows compile into the same library, right after rows that failed, so each call must
        // first discard what the earlier ones left.
        EXPECT_EQ(Compile(*Lib, c.Lines, actZeile), c.Error);
        EXPECT_EQ(actZeile, c.ActZeile);
        if (c.Check)
            c.Check(*Lib);
    }
}

TEST_F(SymbolLibTest, ErrorMessagesNameTheLine)
{
    qint32 actZeile = 0;
    QString message;
    EXPECT_EQ(Compile(*Lib, {"[First]", "[Second] here"}, actZeile, &message), 1618);
    // The message quotes the whole line, including the text after the bracket that the header
    // itself ignores.
    EXPECT_EQ(message, QStringLiteral("Invalid parameter: [Second] here in line 2"));
    EXPECT_EQ(Compile(*Lib, {"[A]", "Circle=50,50"}, actZeile, &message), 1620);
    EXPECT_EQ(message, QStringLiteral("Parameter number invalid: Circle=50,50 in line 2"));
    EXPECT_EQ(Compile(*Lib, {"[A]", "Blob=1"}, actZeile, &message), 1621);
    EXPECT_EQ(message, QStringLiteral("Incorrect symbol definition: Blob=1 in line 2"));
    EXPECT_EQ(Compile(*Lib, {"[#5]", "Line=0,0,1,1", "[#5]", "Line=0,0,1,1"}, actZeile, &message), 1615);
    // This message names the number and no line, as the duplicate is found only when all lines
    // have been read.
    EXPECT_EQ(message, QStringLiteral("Double symbol number: 5"));
}

// A fuzzed table whose circle line ends in broken text: its radius reads as -2 ("-$2" is
// hexadecimal), a circle that does not fit the box; its line is refused.
TEST_F(SymbolLibTest, TheFuzzedCircleLineIsRefusedWithItsLine)
{
    QFile file(TestDataPath(QStringLiteral("graphics/symbols/circle-leaves-box.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    qint32 actZeile = 0;
    QString message;
    EXPECT_EQ(Compile(*Lib, lines, actZeile, &message), 1618);
    EXPECT_EQ(actZeile, 2);
    EXPECT_EQ(message, QStringLiteral("Invalid parameter: %1 in line 2").arg(lines.at(1)));
    // The symbol is created when its header is read, before the circle is refused, and therefore
    // remains without commands.
    EXPECT_EQ(Lib->Symbols()->Count(), 1);
    EXPECT_FALSE(Lib->Symbols()->Symbol(0)->HasCommands());
}

TEST_F(SymbolLibTest, AFailedCompilationKeepsWhatWasCompiled)
{
    qint32 actZeile = 0;
    // The last line is refused for its y of 101. By then symbol 9 already has one valid line,
    // which has to survive.
    ASSERT_EQ(Compile(*Lib, {"[#3]", "Line=0,0,1,1", "[#9]", "Line=0,0,1,1", "Line=0,0,1,101"}, actZeile), 1618);
    ASSERT_EQ(Lib->Symbols()->Count(), 2);
    // Lookup by number must work after the failure too, not only after a complete compilation.
    EXPECT_EQ(Lib->GetSymbolIndexByNumber(9), 1);
    EXPECT_EQ(symbolAt(*Lib, 1).EmptyDrawCommands()->Count(), 1);
    // A new table replaces everything.
    ASSERT_EQ(Compile(*Lib, {"[#4]", "Line=0,0,1,1"}, actZeile), 0);
    EXPECT_EQ(Lib->Symbols()->Count(), 1);
    EXPECT_EQ(Lib->GetSymbolByNumber(9), nullptr);
}

TEST_F(SymbolLibTest, Lookups)
{
    qint32 actZeile = 0;
    // The numbers are deliberately not in ascending order, so a position cannot be mistaken for a
    // rank: number 2 is at position 2, number 5 at 1. 40000 is above 32767 and would turn negative
    // in a signed 16-bit value.
    ASSERT_EQ(Compile(*Lib, {"[Sand#40000]", "Line=0,0,1,1", "[Clay#5]", "Line=0,0,1,1", "[clay#2]", "Line=0,0,1,1"},
                      actZeile),
              0);
    EXPECT_EQ(Lib->GetSymbolByNumber(40000), Lib->Symbols()->Symbol(0));
    EXPECT_EQ(Lib->GetSymbolByNumber(2), Lib->Symbols()->Symbol(2));
    EXPECT_EQ(Lib->GetSymbolByNumber(3), nullptr);
    EXPECT_EQ(Lib->GetSymbolByNumber(-1), nullptr);
    EXPECT_EQ(Lib->GetSymbolIndexByNumber(5), 1);
    // An unknown number gives position 0, the same answer as for the first symbol. A caller that
    // has to tell the two apart can use GetSymbolByNumber, which returns null.
    EXPECT_EQ(Lib->GetSymbolIndexByNumber(3), 0);
    EXPECT_EQ(Lib->GetSymbolNumberByIndex(0), 40000);
    // With three symbols, position 3 is the first one past the end.
    EXPECT_EQ(Lib->GetSymbolNumberByIndex(3), -1);
    EXPECT_EQ(Lib->GetSymbolNumberByIndex(-1), -1);
    EXPECT_EQ(Lib->GetSymbolNameByIndex(1), QStringLiteral("Clay"));
    EXPECT_EQ(Lib->GetSymbolNameByIndex(7), QString());
    // Case is ignored and the first match wins: "CLAY" fits both "Clay" at 1 and "clay" at 2, and
    // 1 is returned.
    EXPECT_EQ(Lib->GetSymbolIndexByName(QStringLiteral("CLAY")), 1);
    EXPECT_EQ(Lib->GetSymbolIndexByName(QStringLiteral("Silt")), -1);
}

TEST_F(SymbolLibTest, DuplicateNumbersWithoutTheCheckFindTheFirst)
{
    TKClass_BasicSymbols* symbols = Lib->Symbols();
    // The symbols are added directly, since the compiler would refuse the second number 5.
    for (const char* name : {"first", "second"}) {
        TKClass_BasicSymbol* symbol = symbols->AddSymbol();
        symbol->SetSymbolNumber(5);
        symbol->SetSymbolName(QString::fromLatin1(name));
    }
    // After direct changes to the symbols, the number index has to be built by hand before looking
    // anything up by number.
    Lib->CreateNumberIdxTab(false);
    EXPECT_EQ(Lib->GetSymbolByNumber(5)->SymbolName(), QStringLiteral("first"));
    try {
        Lib->CreateNumberIdxTab(true);
        // Reports a failure without throwing, so the handler below cannot swallow it.
        ADD_FAILURE() << "no error for the duplicate";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1615);
    }
    // The refused build must leave the lookup usable, with the first of the duplicates still
    // found.
    EXPECT_EQ(Lib->GetSymbolByNumber(5)->SymbolName(), QStringLiteral("first"));
}

// ---- Files ----

TEST_F(SymbolLibTest, StoredAndLoadedAgainIsEqual)
{
    qint32 actZeile = 0;
    ASSERT_EQ(Compile(*Lib, {"[Well#12]", "Circle=50,50,40", "FullRectangle=40,40,60,60", "[#13]", "Arc=1,2,3,4,5,6,7,8"},
                      actZeile),
              0);
    quint16 oldId = 0;
    TSTMIdf idf;
    Lib->GetStmIdf(oldId, idf);
    EXPECT_EQ(oldId, 1605);
    // This identifier is written into the file; the raw bytes are searched for it below, and a
    // file carrying a different one is refused.
    EXPECT_EQ(idf.STM_ID, QByteArrayLiteral("Kolvex20-SYMLIB"));
    EXPECT_EQ(idf.STM_SVHi, 2);
    EXPECT_EQ(idf.STM_LVHi, 2);
    EXPECT_EQ(idf.STM_SVLo, 0);
    EXPECT_EQ(idf.STM_LVLo, 0);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = QDir(folder.path()).filePath(QStringLiteral("GEO.SYM"));
    Lib->SaveKolvexClassToFile(file);
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_TRUE(raw.readAll().contains("Kolvex20-SYMLIB"));
    auto again = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
    again->LoadKolvexClassFromFile(file, true);
    // Compares with the library that was saved, so the symbols, their commands and the points have
    // to survive the way through the file.
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(Lib.get()));
    EXPECT_EQ(again->GetSymbolIndexByNumber(13), 1);   // the index is rebuilt on loading
    auto copy = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
    copy->AssignClass(again.get());
    // The copy must answer with its own symbol. An index taken over from the source would point
    // into the other library.
    EXPECT_EQ(copy->GetSymbolByNumber(12), copy->Symbols()->Symbol(0));

    // A library of another kind is refused.
    auto sign = QByteArray(Saved(*Lib)).replace("Kolvex20-SYMLIB", "Kolvex20-SGNLIB");
    // Both identifiers have 15 characters, so the replacement shifts nothing in the data and the
    // identifier is the only difference.
    EXPECT_THROW(Load(*again, sign), EKolvexError);
}

TEST_F(SymbolLibTest, PreviousVersionLibraries)
{
    const QByteArray bytes = LegacyFixture(QStringLiteral("symlib_1_0.sym"));
    ASSERT_FALSE(bytes.isEmpty());
    Load(*Lib, bytes);
    EXPECT_EQ(StreamTextMode(), 3);
    // The descriptor read from the file replaces the "GEO" given during set-up.
    EXPECT_EQ(Lib->Descriptor(), QStringLiteral("ZOZAVAD"));
    ASSERT_EQ(Lib->Symbols()->Count(), 2);
    const TKClass_BasicSymbol& first = symbolAt(*Lib, 0);
    EXPECT_EQ(first.SymbolNumber(), 12);
    EXPECT_EQ(first.SymbolName(), QStringLiteral("12"));
    const TKClass_BasicDrawCommands* empty = first.EmptyDrawCommands();
    ASSERT_EQ(empty->Count(), 3);
    EXPECT_EQ(empty->Command(0)->CommandType(), SymRectangle);
    EXPECT_EQ(pointsOf(*empty->Command(0)), (QList<QPoint>{{0, 0}, {10, 20}}));
    EXPECT_EQ(empty->Command(1)->CommandType(), SymArc);
    EXPECT_EQ(pointsOf(*empty->Command(1)), (QList<QPoint>{{1, 2}, {3, 4}, {5, 6}, {7, 8}}));
    EXPECT_EQ(empty->Command(2)->CommandType(), SymPoly);
    // The y of -5 lies outside the 0 to 100 box that the compiler enforces. Loading an old library
    // keeps such points as they are.
    EXPECT_EQ(pointsOf(*empty->Command(2)), (QList<QPoint>{{0, 0}, {5, -5}, {10, 0}}));
    EXPECT_EQ(first.FillDrawCommands()->Count(), 0);
    EXPECT_EQ(Lib->GetSymbolIndexByNumber(13), 1);   // the index after the conversion

    // Stored again, it is a library of the current format.
    auto again = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
    // Goes from the old file to the current format and back into a second library, which must
    // equal the converted one.
    Load(*again, Saved(*Lib));
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(Lib.get()));

    // A damaged old file fails and leaves the text mode at Unicode texts.
    EXPECT_ANY_THROW(Load(*again, bytes.chopped(5)));
    EXPECT_EQ(StreamTextMode(), 3);
}

TEST_F(SymbolLibTest, ClassesAreRegisteredUnderTheCentralIds)
{
    const std::pair<const char*, quint16> classes[] = {
        {"TKClass_SingleSymbol", 143}, {"TKClass_GraphicSymbol", 144}, {"TKClass_BasicSymbol", 949},
        {"TKClass_BasicSymbols", 950}, {"TKClass_SymbolLib", 971},
    };
    for (const auto& [name, id] : classes) {
        // Checked in both directions: the name gives the id, and the id creates an object that
        // reports the same name.
        EXPECT_EQ(KolvexClassIDOf(QString::fromLatin1(name)), id) << name;
        const TKOwned<TK_Kolvex> made = CreateClassByID(id);
        ASSERT_TRUE(made) << name;
        EXPECT_EQ(made->ClassName(), QString::fromLatin1(name));
    }
}

TEST_F(SymbolLibTest, SymbolReferenceDefaultsAndAngles)
{
    auto ref = TK_Kolvex::CreateRoot<TKClass_SingleSymbol>();
    // A new reference already names a library and the index 1, so these defaults are what applies
    // until something else is set.
    EXPECT_EQ(ref->Index(), 1);
    EXPECT_EQ(ref->SymbTab(), QStringLiteral("ZOZAVAD"));
    EXPECT_EQ(ref->SymbolAngle(), 0);
    EXPECT_TRUE(ref->ScaleRotatedSymbol());
    EXPECT_EQ(ref->UserClassName(), QStringLiteral("Symbol"));
    EXPECT_EQ(ref->ClassImageIndex(), 32);
    // A full turn is 3600, and each angle is brought into 0 to 3599: 7250 - 2 * 3600 = 50, and
    // -3700 + 2 * 3600 = 3500. A full turn in either direction becomes 0.
    const std::pair<qint32, quint16> angles[] = {{0, 0}, {3599, 3599}, {3600, 0}, {7250, 50}, {-1, 3599}, {-3600, 0},
                                                 {-3700, 3500}};
    for (const auto& [in, out] : angles)
        EXPECT_EQ(TKClass_SingleSymbol::ConvertAngleToWord(in), out) << in;
}

// ---- The registry ----

class SymbolRegistryTest : public SymbolLibTest {
protected:
    void SetUp() override
    {
        SymbolLibTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        // The closing slash is needed because file names are appended to this path directly.
        Syslib = Folder.path() + u'/';
        Write(QStringLiteral("ZOZAVAD.SYM"), {"[Point#7]", "FullCircle=50,50,10", "[Ring#8]", "Circle=50,50,40"});
        Write(QStringLiteral("geo.sym"), {"[Sand#1]", "Line=0,0,1,1"});
        Write(QStringLiteral("LONGNAME9.SYM"), {"[#1]", "Line=0,0,1,1"});
        // A file with the right extension but no library in it; it can be listed, yet loading it
        // fails.
        QFile broken(Syslib + QStringLiteral("BROKEN.SYM"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a library");
    }
    void Write(const QString& fileName, const QStringList& lines)
    {
        // The descriptor is the file name without folder and extension, so "../OUTSIDE.SYM" is
        // stored with the descriptor "OUTSIDE".
        Compiled(QFileInfo(fileName).completeBaseName(), lines)->SaveKolvexClassToFile(Syslib + fileName);
    }
    static quint16 LoadError(TSGN_SymReg& registry, const QString& name, QString* message = nullptr)
    {
        try {
            // With false as the second argument a failed load raises its error; with true, as used
            // in the failure test, it stays silent.
            registry.LoadSymbolLib(name, false);
        } catch (const EKolvexError& e) {
            if (message)
                *message = e.Message();
            return e.KDError();
        }
        return 0;
    }
    // Deletes the folder and its contents when the test object is destroyed.
    QTemporaryDir Folder;
    QString Syslib;
};

TEST_F(SymbolRegistryTest, ListAndLoad)
{
    TSGN_SymReg registry(Syslib);
    // The built-in library.
    EXPECT_EQ(registry.LoadedCount(), 1);
    const TKClass_SymbolLib* builtIn = registry.FindSymbolLib(QStringLiteral("$tsisytb"));
    ASSERT_TRUE(builtIn);
    EXPECT_EQ(builtIn->DisplayName(), QStringLiteral("$TSISYTB"));
    ASSERT_EQ(builtIn->Symbols()->Count(), 1);
    EXPECT_EQ(builtIn->GetSymbolNumberByIndex(0), 0);
    EXPECT_EQ(builtIn->GetSymbolNameByIndex(0), QStringLiteral("Empty"));
    EXPECT_FALSE(builtIn->Symbols()->Symbol(0)->HasCommands());

    registry.ReadSymbList();
    // Names appear without extension, in the case of the file, and sorted ignoring case, which
    // puts "geo" before "ZOZAVAD". BROKEN is included, so a listed name need not be loadable; the
    // nine-character name and the built-in library are not.
    EXPECT_EQ(registry.SYM_List(), (QStringList{"BROKEN", "geo", "ZOZAVAD"}));

    // Not loaded yet: the "not loaded" answers.
    EXPECT_EQ(registry.GetSymbolCount(QStringLiteral("ZOZAVAD")), 0);
    EXPECT_EQ(registry.GetSymbolName(QStringLiteral("ZOZAVAD"), 0), QString());
    EXPECT_EQ(registry.GetSymbolIndexByNumber(QStringLiteral("ZOZAVAD"), 8), -1);
    EXPECT_EQ(registry.GetSymbolIndexByName(QStringLiteral("ZOZAVAD"), QStringLiteral("Ring")), -1);
    EXPECT_EQ(registry.GetSymbolNumberByIndex(QStringLiteral("ZOZAVAD"), 0), -1);

    registry.LoadSymbolLib(QStringLiteral("zozavad"), false);   // found ignoring case
    TKClass_SymbolLib* loaded = registry.FindSymbolLib(QStringLiteral("ZOZAVAD"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(registry.GetSymbolCount(QStringLiteral("ZOZAVAD")), 2);
    EXPECT_EQ(registry.GetSymbolName(QStringLiteral("ZOZAVAD"), 1), QStringLiteral("Ring"));
    EXPECT_EQ(registry.GetSymbolIndexByNumber(QStringLiteral("ZOZAVAD"), 8), 1);
    // In a loaded library an unknown number gives 0, whereas -1 above meant that the library was
    // not loaded.
    EXPECT_EQ(registry.GetSymbolIndexByNumber(QStringLiteral("ZOZAVAD"), 99), 0);
    EXPECT_EQ(registry.GetSymbolIndexByName(QStringLiteral("ZOZAVAD"), QStringLiteral("ring")), 1);
    EXPECT_EQ(registry.GetSymbolNumberByIndex(QStringLiteral("ZOZAVAD"), 0), 7);

    // A loaded library is never read again.
    QFile::remove(Syslib + QStringLiteral("ZOZAVAD.SYM"));
    // The file has just been deleted, so an attempt to read it again would raise an error here.
    registry.LoadSymbolLib(QStringLiteral("ZOZAVAD"), false);
    EXPECT_EQ(registry.FindSymbolLib(QStringLiteral("ZOZAVAD")), loaded);
    EXPECT_EQ(registry.LoadedCount(), 2);

    registry.UnLoadSymbolLib(QStringLiteral("Zozavad"));
    // The registry has given the library up, so the pointer kept in loaded must not be used from
    // here on.
    EXPECT_EQ(registry.FindSymbolLib(QStringLiteral("ZOZAVAD")), nullptr);
    registry.UnLoadSymbolLib(QStringLiteral("ZOZAVAD"));   // nothing to unload
    EXPECT_EQ(registry.LoadedCount(), 1);
}

// A library file copied under another name still holds its old descriptor: it is found by the
// name it is listed under and loaded once.
TEST_F(SymbolRegistryTest, ALibraryIsFoundByItsListedName)
{
    // The copy has to be made before ZOZAVAD.SYM is overwritten. MYSYM then holds the symbols
    // Point and Ring, and ZOZAVAD the single symbol Other.
    QFile::copy(Syslib + QStringLiteral("ZOZAVAD.SYM"), Syslib + QStringLiteral("MYSYM.SYM"));
    Write(QStringLiteral("ZOZAVAD.SYM"), {"[Other#3]", "Line=0,0,1,1"});
    TSGN_SymReg registry(Syslib);
    registry.ReadSymbList();
    EXPECT_TRUE(registry.SYM_List().contains(QStringLiteral("MYSYM")));
    for (int i = 0; i < 3; ++i)
        registry.LoadSymbolLib(i == 1 ? QStringLiteral("mysym") : QStringLiteral("MYSYM"), false);
    // Three loads in differing case add one library to the built-in one.
    EXPECT_EQ(registry.LoadedCount(), 2);
    const TKClass_SymbolLib* mine = registry.FindSymbolLib(QStringLiteral("MySym"));
    ASSERT_TRUE(mine);
    // Loading replaces the descriptor stored in the file with the listed name; otherwise a later
    // search for MYSYM would miss the library and load it again.
    EXPECT_EQ(mine->Descriptor(), QStringLiteral("MYSYM"));
    EXPECT_EQ(registry.GetSymbolCount(QStringLiteral("MYSYM")), 2);
    EXPECT_EQ(registry.GetSymbolIndexByName(QStringLiteral("MYSYM"), QStringLiteral("Ring")), 1);
    // The library of the old descriptor is a library of its own.
    EXPECT_EQ(registry.FindSymbolLib(QStringLiteral("ZOZAVAD")), nullptr);
    registry.LoadSymbolLib(QStringLiteral("ZOZAVAD"), false);
    EXPECT_EQ(registry.LoadedCount(), 3);
    EXPECT_EQ(registry.GetSymbolName(QStringLiteral("ZOZAVAD"), 0), QStringLiteral("Other"));
    // Loading another library must not move or replace those already loaded, since callers hold
    // plain pointers to them.
    EXPECT_EQ(registry.FindSymbolLib(QStringLiteral("MYSYM")), mine);
}

TEST_F(SymbolRegistryTest, FailuresAndRefusedNames)
{
    TSGN_SymReg registry(Syslib);
    // The library file's name with the path outside the folder.
    Write(QStringLiteral("../OUTSIDE.SYM"), {"[#1]", "Line=0,0,1,1"});
    // LONGNAME9 and OUTSIDE exist as valid files, so their rows fail because of the name and not
    // because a file is missing. A name may have at most eight characters and must not be empty or
    // contain a path or drive part.
    const struct {
        const char* Name;
        QString Descriptor;
    } cases[] = {
        {"missing file", QStringLiteral("NOSUCH")},
        {"unreadable file", QStringLiteral("BROKEN")},
        {"nine characters", QStringLiteral("LONGNAME9")},
        {"empty name", QString()},
        {"parent folder", QStringLiteral("../OUTSIDE")},
        {"parent without separator", QStringLiteral("..")},
        {"separator", QStringLiteral("a/geo")},
        {"backslash", QStringLiteral("a\\geo")},
        {"drive letter", QStringLiteral("C:geo")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QString message;
        EXPECT_EQ(LoadError(registry, c.Descriptor, &message), 1614);
        // Looks for the text inside the message, which leaves room for further details about the
        // cause.
        EXPECT_TRUE(message.contains(QStringLiteral("The signature/symbol table %1 could not be loaded.").arg(c.Descriptor)))
            << message.toStdString();
        // The same name again, now with errors suppressed: nothing is raised, and the checks below
        // show that nothing was loaded either.
        EXPECT_NO_THROW(registry.LoadSymbolLib(c.Descriptor, true));
        EXPECT_EQ(registry.LoadedCount(), 1);
        EXPECT_EQ(registry.GetSymbolIndexByNumber(c.Descriptor, 1), -1);
    }
    // This file lies next to the temporary folder, not in it, so it is not removed along with the
    // folder.
    QFile::remove(Folder.path() + QStringLiteral("/../OUTSIDE.SYM"));
}

TEST_F(SymbolRegistryTest, RefreshStoreAndTheProgramRegistry)
{
    TSGN_SymReg registry(Syslib);
    registry.LoadSymbolLib(QStringLiteral("GEO"), false);
    TKOwned<TKClass_SymbolLib> fresh = Compiled(QStringLiteral("OTHER"), {"[Clay#4]", "Line=0,0,1,1", "[#5]", "Line=0,0,2,2"});
    // The plain pointer has to be taken before the move, which empties fresh. The registry keeps
    // the very same object, so the pointer remains valid.
    TKClass_SymbolLib* freshPointer = fresh.get();
    registry.RefreshSymbolLib(QStringLiteral("geo"), std::move(fresh));
    EXPECT_EQ(registry.FindSymbolLib(QStringLiteral("GEO")), freshPointer);
    // The library was compiled as "OTHER"; it takes the name under which it is handed over, in the
    // case used in that call.
    EXPECT_EQ(freshPointer->Descriptor(), QStringLiteral("geo"));
    EXPECT_EQ(registry.GetSymbolCount(QStringLiteral("GEO")), 2);
    // The new library replaces the loaded one of that name and is not added beside it.
    EXPECT_EQ(registry.LoadedCount(), 2);

    // Stored, the file replaces the old one and loads as the refreshed library.
    const QString file = Syslib + QStringLiteral("geo.sym");
    registry.StoreSymbolLib(QStringLiteral("GEO"), file);
    // Storing a library that is not loaded does nothing: no error is raised and no file is
    // created.
    registry.StoreSymbolLib(QStringLiteral("NOTLOADED"), Syslib + QStringLiteral("NOTLOADED.SYM"));
    EXPECT_FALSE(QFileInfo::exists(Syslib + QStringLiteral("NOTLOADED.SYM")));
    auto reread = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
    reread->LoadKolvexClassFromFile(file, true);
    EXPECT_TRUE(reread->Compare_ClassIdenticalWith(freshPointer));
    // A store that cannot be written leaves the previous file.
    EXPECT_ANY_THROW(registry.StoreSymbolLib(QStringLiteral("GEO"), Syslib + QStringLiteral("nofolder/geo.sym")));
    // The failed store must not create the missing folder either.
    EXPECT_FALSE(QFileInfo::exists(Syslib + QStringLiteral("nofolder")));

    // The program's registry loads ZOZAVAD at creation, and raises when it cannot.
    CreateSymbolRegistry(Syslib);
    ASSERT_TRUE(SymbolRegistry());
    EXPECT_TRUE(SymbolRegistry()->FindSymbolLib(QStringLiteral("ZOZAVAD")));
    // The folder is listed at creation as well: BROKEN, geo and ZOZAVAD, again without the
    // nine-character name.
    EXPECT_EQ(SymbolRegistry()->SYM_List().size(), 3);
    FreeSymbolRegistry();
    EXPECT_EQ(SymbolRegistry(), nullptr);
    // The file has to go before the second creation, which would otherwise succeed.
    QFile::remove(Syslib + QStringLiteral("ZOZAVAD.SYM"));
    try {
        CreateSymbolRegistry(Syslib);
        ADD_FAILURE() << "no error without ZOZAVAD.SYM";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1614);
    }
    // The registry stays in place although its creation raised an error, so a caller that handles
    // the error can go on with the built-in library.
    ASSERT_TRUE(SymbolRegistry());
    EXPECT_TRUE(SymbolRegistry()->FindSymbolLib(QStringLiteral("$TSISYTB")));
}

} // namespace
} // namespace TK_SymbolLib_test
