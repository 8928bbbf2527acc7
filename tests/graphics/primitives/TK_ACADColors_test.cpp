/*
 * Checks how packed colours are mapped to ACAD colour numbers, first on the built-in table of 255
 * entries, then with a user text file that renumbers or extends it. The table in use is
 * program-wide: InitACADColors installs it, ACADColorTable hands it out and FreeACADColors removes
 * it, so the fixture frees it after each test. The last test drives the same table through its
 * start-up slot, where the symbol and sign registries have to load before the colours do.
 */
#include "graphics/primitives/TK_ACADColors.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_ACADColors_test {
namespace {

// Red sits in the lowest byte and blue in the third: Rgb(10, 20, 30) gives 0x1E140A. Parts outside
// 0 to 255 would spill into their neighbours, as nothing is masked.
constexpr qint32 Rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

class ACADColorsTest : public GraphicsFixture {
protected:
    // The table outlives a test body, so it is freed here, before the base fixture takes its own
    // set-up down.
    void TearDown() override
    {
        FreeACADColors();
        GraphicsFixture::TearDown();
    }
    // The folder with the user file under a name of another letter case.
    QString FolderWith(const QByteArray& content)
    {
        // The local QFile closes when the function returns, so the content is on disk before the
        // caller hands the folder on. A second call overwrites the file, since WriteOnly truncates
        // it.
        QFile file(dir.filePath(QStringLiteral("acad_colors.txt")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return dir.path();
    }
    QTemporaryDir dir;
};

TEST_F(ACADColorsTest, StandardEntries)
{
    TKOwned<TKClass_ACADColors> table = CreateStandardACADColors();
    ASSERT_EQ(table->Count(), 255);
    const struct {
        qint32 index;
        int r, g, b;
    } cases[] = {{1, 255, 0, 0},     {2, 255, 255, 0},   {7, 0, 0, 0},       {8, 128, 128, 128}, {9, 192, 192, 192},
                 {10, 255, 0, 0},    {11, 255, 127, 127}, {20, 255, 63, 0},   {21, 255, 159, 127}, {53, 204, 204, 102},
                 {65, 133, 153, 76}, {66, 95, 127, 0},   {249, 76, 38, 47},  {250, 51, 51, 51},  {253, 173, 173, 173},
                 {255, 255, 255, 255}};
    for (const auto& c : cases) {
        // Positions count from 0 and colour numbers from 1, so number 255 is found at position
        // 254.
        const TKClass_ACADColor* entry = table->Item(c.index - 1);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->ColorIndex(), c.index);
        EXPECT_EQ((QList<int>{entry->Red(), entry->Green(), entry->Blue()}), (QList<int>{c.r, c.g, c.b})) << c.index;
    }
    // Lookups: the last of equally near entries wins.
    const struct {
        // Pure red is held by numbers 1 and 10, so the lookup gives 10. Rgb(52, 50, 51) has no
        // entry of its own and falls to number 250, which is 51, 51, 51.
        qint32 color;
        quint8 number;
    } lookups[] = {{Rgb(255, 0, 0), 10},   {Rgb(255, 255, 0), 50},  {Rgb(0, 0, 0), 7}, {Rgb(255, 255, 255), 255},
                   {Rgb(250, 1, 2), 10},   {Rgb(128, 128, 128), 8}, {Rgb(52, 50, 51), 250}};
    for (const auto& l : lookups)
        EXPECT_EQ(table->GetDXFColor(l.color), l.number) << std::hex << l.color;
    // FindColor needs an exact match and gives the first one, number 1 for red, where GetDXFColor
    // gives 10. With no entries at all GetDXFColor answers 0.
    EXPECT_EQ(table->FindColor(255, 0, 0), table->Item(0));
    EXPECT_EQ(table->FindColor(1, 2, 3), nullptr);
    EXPECT_EQ(TK_Kolvex::Create<TKClass_ACADColors>()->GetDXFColor(0), 0);
}

TEST_F(ACADColorsTest, UserColorsFile)
{
    // A valid line reads "red,green,blue=number". The rejected ones have too few parts, a part
    // above 255, a number that is no number or is too large, or no equals sign. The lone carriage
    // return after 12 ends its line, which leaves "=5" as a line without a colour.
    InitACADColors(FolderWith("; comment 0,0,0=1\r\n"
                              "0,0,0=250\r\n"
                              "255,0,0=3\n"
                              "10, 20 ,30=5\n"
                              "1,2=3\n"
                              "300,0,0=1\n"
                              "1,2,3=x\n"
                              "4,5,6=300\n"
                              "7,8,9=12345678901\n"
                              "no equals sign\n"
                              "40,,41,42=9\n"
                              "60,61,62,63=11\n"
                              "70,71,72= 12 \r"
                              "=5\n"));
    TKClass_ACADColors* table = ACADColorTable();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->GetDXFColor(Rgb(0, 0, 0)), 250);
    // The line "255,0,0=3" renumbers just the first red entry. The second keeps 10 and, as the
    // later of two equals, still decides the lookup below.
    EXPECT_EQ(table->Item(0)->ColorIndex(), 3);
    EXPECT_EQ(table->GetDXFColor(Rgb(255, 0, 0)), 10);
    EXPECT_EQ(table->GetDXFColor(Rgb(10, 20, 30)), 5);
    EXPECT_EQ(table->GetDXFColor(Rgb(40, 41, 42)), 9);     // empty parts are dropped
    EXPECT_EQ(table->GetDXFColor(Rgb(60, 61, 62)), 11);    // the first three parts count
    EXPECT_EQ(table->GetDXFColor(Rgb(70, 71, 72)), 12);    // blanks around the number
    // Appended: 10,20,30 40,41,42 60,61,62 70,71,72; every other line was ignored.
    EXPECT_EQ(table->Count(), 259);
    EXPECT_EQ(table->FindColor(1, 2, 3), nullptr);
    EXPECT_EQ(table->FindColor(4, 5, 6), nullptr);
    EXPECT_EQ(table->FindColor(7, 8, 9), nullptr);
    // The export elements take the program's table.
    EXPECT_EQ(DXFColorNumber(Rgb(0, 0, 0)), 250);
    // Without an installed table DXFColorNumber still answers, with the standard number 7 for
    // black instead of the file's 250.
    FreeACADColors();
    EXPECT_EQ(ACADColorTable(), nullptr);
    EXPECT_EQ(DXFColorNumber(Rgb(0, 0, 0)), 7);
}

TEST_F(ACADColorsTest, MissingFileAndStartUpSlot)
{
    // A folder without the file, or no folder name, leaves the 255 standard entries. The second
    // call replaces the table rather than adding to it.
    InitACADColors(dir.path());
    ASSERT_TRUE(ACADColorTable());
    EXPECT_EQ(ACADColorTable()->Count(), 255);
    InitACADColors(QString());
    EXPECT_EQ(ACADColorTable()->Count(), 255);

    TKStartupSteps steps;
    RegisterGraphicsPrimitivesStartupSteps(steps);
    const TKSystemFileProcs& procs = steps.SystemFileSlot(ksfs_GraphicRegistries);
    ASSERT_TRUE(procs.Load && procs.Free);
    // Clears the table left by the calls above, so that the null checks after a failed load mean
    // something.
    FreeACADColors();
    // The slot loads the symbol registry with the default library first.
    const QString folder = FolderWith("0,0,0=250\n");
    EXPECT_ANY_THROW(procs.Load(folder));
    EXPECT_EQ(ACADColorTable(), nullptr);
    {
        // The inner scope frees the library once it is saved, so the load below has only the
        // stored file to work from.
        TKOwned<TKClass_SymbolLib> library = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
        qint32 line = 0;
        library->CreateFromASCII({QStringLiteral("[#1]"), QStringLiteral("Line=0,0,1,1")}, QString(), line);
        library->SetDescriptor(QStringLiteral("ZOZAVAD"));
        library->SaveKolvexClassToFile(dir.filePath(QStringLiteral("ZOZAVAD.SYM")));
    }
    // Then the sign registry, which needs its default library as well.
    EXPECT_ANY_THROW(procs.Load(folder));
    // The symbol library is now found, but the sign library is not, and the colours come after
    // both.
    EXPECT_EQ(ACADColorTable(), nullptr);
    {
        TKOwned<TKClass_SignLib> library = TK_Kolvex::CreateRoot<TKClass_SignLib>();
        qint32 line = 0;
        library->CreateFromASCII({QStringLiteral("[A#1][TYP1A]"), QStringLiteral("Line=0,0,1,1")}, QString(), 0, line);
        library->SetLibName(QStringLiteral("ZOZAVAD"));
        library->SaveKolvexClassToFile(dir.filePath(QStringLiteral("ZOZAVAD.SGN")));
    }
    // Both libraries exist now, and the two failed loads before do not stop this one from
    // completing.
    procs.Load(folder);
    ASSERT_TRUE(ACADColorTable());
    EXPECT_EQ(ACADColorTable()->GetDXFColor(0), 250);
    ASSERT_TRUE(SymbolRegistry());
    EXPECT_TRUE(SymbolRegistry()->FindSymbolLib(QStringLiteral("ZOZAVAD")));
    ASSERT_TRUE(SignRegistry());
    EXPECT_TRUE(SignRegistry()->FindSignLib(QStringLiteral("ZOZAVAD")));
    procs.Free();
    EXPECT_EQ(ACADColorTable(), nullptr);
    EXPECT_EQ(SymbolRegistry(), nullptr);
    EXPECT_EQ(SignRegistry(), nullptr);
}

} // namespace
} // namespace TK_ACADColors_test
