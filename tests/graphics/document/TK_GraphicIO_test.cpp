/*
 * Builds small drawings in memory, exports them as DXF text or to a file, and compares the result
 * group by group with expected codes and values. The shared fixture supplies an exporter without
 * layers, a reusable line and switchable export options; each test adds layers and elements, then
 * asks for the text. That text is a flat list of alternating group codes and values, and the
 * search helpers rely on codes standing at even indexes. Later tests cover handle numbering, layer
 * naming, a failed export, whole files against stored references, and a stream round trip.
 */
#include "graphics/document/TK_GraphicIO.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/CodePages.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "tests/core/util/FileSizeLimit_fixture.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>


namespace TK_GraphicIO_test {
namespace {

// An entity that takes several handles, as a writer of compound entities does.
class TKClass_TestMultiHandle : public TKClass_GrfExpElement {
    TK_DECLARE_CLASS(TKClass_TestMultiHandle, TKClass_GrfExpElement)
public:
    // Handle is passed by reference through all 60 base calls, so whatever each call takes from it
    // adds up. One element in the collection thereby uses far more handles than the one a count of
    // elements allows for.
    void DXF_Write(const QString& LayerName, const TWO_System& World, TKDXFWriter& F, quint32& Handle) const override
    {
        for (int i = 0; i < 60; ++i)
            TKClass_GrfExpElement::DXF_Write(LayerName, World, F, Handle);
    }

protected:
    // With a protected constructor, the tests get an instance by handing the class descriptor to a
    // collection, so the class has to be registered first.
    TKClass_TestMultiHandle() = default;
};
constexpr quint16 TestMultiHandleClassID = 64170;

// Both members may be changed in the middle of a test; the next export sees the new value, because
// the overrides read them at each call.
struct TOptions : IKolvexDXFExportOptions {
    qint32 DXFExportScale() const override { return Scale; }
    bool DXFExportBlockStructure() const override { return Blocks; }
    qint32 Scale = 1;
    bool Blocks = true;
};

class GraphicIOTest : public GraphicsDocumentFixture {
protected:
    void RegisterClasses() override
    {
        GraphicsDocumentFixture::RegisterClasses();
        RegisterModelClass<TKClass_TestMultiHandle>(TestMultiHandleClassID);
    }
    void SetUp() override
    {
        GraphicsDocumentFixture::SetUp();
        // Installs the address of a fixture member, not a copy. This is why a test can switch
        // Options after setup, and why TearDown has to withdraw the pointer before the fixture
        // goes away.
        InstallDXFExportOptions(&Options);
        IO = TK_Kolvex::CreateRoot<TKClass_GraphicIO>();
        // Starts from an empty layer list, so layer counts, layer names and the handle seed depend
        // only on what the test itself adds.
        IO->GraphicLayers()->Layers()->Clear();
        Line = TK_Kolvex::Create<TKClass_Line>();
        Line->SetStyle(1);
        Line->SetExtendedPen(false);
    }
    void TearDown() override
    {
        InstallDXFExportOptions(nullptr);
        // The owned objects are released before the base TearDown runs, the reverse of the order
        // in SetUp.
        Line.reset();
        IO.reset();
        GraphicsDocumentFixture::TearDown();
    }
    // The name is stored as given here; cleaning, shortening and making it unique show up only in
    // the exported text.
    void AddLayer(quint8 number, const QString& name) const
    {
        auto* layer = ObjectAs<TKClass_Layer>(
            IO->GraphicLayers()->Layers()->AddClassToCollection(ClassOf<TKClass_Layer>()));
        layer->SetName(name);
        layer->SetNumber(number);
    }
    // Exports anew at each call, so a second call reflects changed options or content, and
    // HandSeed then belongs to the latest export.
    QStringList Lines() const
    {
        QStringList lines = IO->DXFText().split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.last(), QString()) << "every line ends with CR LF";
        // The text ends with CR LF, so the split leaves one empty string at the end. Removing it
        // leaves only code and value pairs; otherwise lines.last() would not be EOF.
        lines.removeLast();
        return lines;
    }
    // The index of the group code whose value is the text (at or after From); -1 when none.
    static qsizetype Pos(const QStringList& lines, const char* value, qsizetype from = 0)
    {
        // An odd start is moved back to the code of its pair: 7 becomes 6. A start of -1 from an
        // earlier miss becomes 0, so the search then covers the whole text.
        for (qsizetype i = from - from % 2; i + 1 < lines.size(); i += 2)
            if (lines[i + 1] == QLatin1String(value))
                return i;
        return -1;
    }
    // The values of the groups with the code.
    static QStringList Values(const QStringList& lines, const QString& code)
    {
        QStringList values;
        // Steps over pairs, so a value that happens to equal the code, such as a coordinate of 5,
        // is not taken for a group.
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
            if (lines[i] == code)
                values.append(lines[i + 1]);
        return values;
    }
    // The groups (code, value) from the first group (0) Type through the next group with code 0.
    static QStringList Record(const QStringList& lines, const QString& type, qsizetype from = 0)
    {
        // Unlike Pos, this uses the start as given: it must be an even index and not negative.
        // Callers subtract even distances from a Pos result to keep it so.
        for (qsizetype i = from; i + 1 < lines.size(); i += 2) {
            if (lines[i] == QLatin1String("0") && lines[i + 1] == type) {
                qsizetype end = i + 2;
                // Stops at the next code 0 or at the end of the text, so the last record is
                // returned as well. The closing code 0 is not part of the result.
                while (end < lines.size() && lines[end] != QLatin1String("0"))
                    end += 2;
                return lines.mid(i, end - i);
            }
        }
        // An empty list makes a comparison with expected groups fail in the normal way, and mid or
        // Values on it still work.
        return {};
    }

    TOptions Options;
    TKOwned<TKClass_GraphicIO> IO;
    TKOwned<TKClass_Line> Line;
};

TEST_F(GraphicIOTest, GraphicWithoutLayersHandlesAndLineTypes)
{
    // No layer exists here, so number 9 cannot be resolved and the line has to land on layer 0.
    IO->GrfExpGroup()->AddLine(*Line, 9, 0, 0, 100, 100);
    const QStringList lines = Lines();
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"0", "SECTION", "2", "HEADER", "9", "$ACADVER"}));
    EXPECT_EQ(lines.last(), QStringLiteral("EOF"));
    // The tables' handles come first, from 100.
    const qsizetype tables = Pos(lines, "TABLES");
    // Handles are written in hexadecimal: 64 is 100 and 6E is 110, eleven in a row. The last one
    // is the handle of the layer 0 record checked next.
    EXPECT_EQ(Values(lines.mid(tables), "5").mid(0, 11),
              (QStringList{"64", "65", "66", "67", "68", "69", "6A", "6B", "6C", "6D", "6E"}));
    EXPECT_EQ(Record(lines, "LAYER", tables),
              (QStringList{"0", "LAYER", "5", "6E", "100", "AcDbSymbolTableRecord", "100", "AcDbLayerTableRecord", "2",
                           "0", "70", "0", "62", "7", "6", "CONTINUOUS"}));
    // The first LAYER value after TABLES is the name of the table, in the group right after its 0
    // TABLE head. Going back 2 lines therefore gives the start of the table record.
    EXPECT_EQ(Values(Record(lines, "TABLE", Pos(lines, "LAYER", tables) - 2), "2"),
              QStringList{"LAYER"});
    EXPECT_EQ(lines.count(QStringLiteral("AcDbLayerTableRecord")), 1) << "only layer 0";
    EXPECT_EQ(Record(lines, "LINE").mid(6, 2), (QStringList{"8", "0"})) << "unknown layer number";
    // DASH: 60 and a gap of 20, 80 in all.
    const qsizetype dash = Pos(lines, "DASH") - 8;
    // The name DASH is in the fifth group of its record, so four groups, or 8 lines, lie before
    // it. Starting there skips the line types written earlier.
    EXPECT_EQ(Record(lines, "LTYPE", dash),
              (QStringList{"0", "LTYPE", "5", "69", "100", "AcDbSymbolTableRecord", "100", "AcDbLinetypeTableRecord",
                           "2", "DASH", "70", "0", "3", "", "72", "65", "73", "2", "40", "80.000", "49", "60.000",
                           "74", "0", "49", "-20.000", "74", "0"}));
    // Group 73 of a line type holds its number of dash elements; DASH contributes one of the 2s,
    // matching its two 49 groups.
    EXPECT_EQ(Values(lines, "73"), (QStringList{"0", "0", "0", "2", "2", "4", "6"}));
    // No entry counts in table heads.
    EXPECT_EQ(Record(lines, "TABLE", tables), (QStringList{"0", "TABLE", "2", "VPORT", "5", "64", "100", "AcDbSymbolTable"}));
    // Seed: 160 + one element + no blocks + no layers.
    EXPECT_EQ(IO->HandSeed, 161u);
    // The first group 5 of the text is the seed in the header, ahead of the table handles: 161 is
    // A1 in hexadecimal.
    EXPECT_EQ(Values(lines, "5").at(0), QStringLiteral("A1"));
}

// The tree has a group with a nested group, an empty group and a second group, so naming, nesting
// and skipping are checked together. Only layer 1 exists; the second group is on layer 2, which
// has none.
TEST_F(GraphicIOTest, BlockStructureNamesBlocksInPreOrder)
{
    AddLayer(1, QStringLiteral("Sand"));
    TKClass_GrfExpGroup* root = IO->GrfExpGroup();
    TKClass_GrfExpGroup* first = root->AddGroup();
    first->SetBaseInfo(0, 0, 10, 10, 1, QString());
    first->AddLine(*Line, 1, 0, 0, 10, 10);
    TKClass_GrfExpGroup* nested = first->AddGroup();
    nested->SetBaseInfo(0, 0, 10, 10, 1, QStringLiteral("LOG"));
    nested->AddLine(*Line, 1, 0, 0, 5, 5);
    root->AddGroup()->SetBaseInfo(0, 0, 1, 1, 1, QStringLiteral("EMPTY"));
    TKClass_GrfExpGroup* second = root->AddGroup();
    second->SetBaseInfo(0, 0, 10, 10, 2, QString());
    second->AddLine(*Line, 1, 0, 0, 10, 10);

    const QStringList lines = Lines();
    // Pre-order: the first group, its nested group, then the second group.
    EXPECT_EQ(Values(Record(lines, "TABLE", Pos(lines, "BLOCK_RECORD") - 2), "2"),
              QStringList{"BLOCK_RECORD"});
    const qsizetype blocks = Pos(lines, "BLOCKS");
    QStringList blockNames;
    for (qsizetype i = blocks; i + 1 < lines.size(); i += 2)
        if (lines[i] == QLatin1String("0") && lines[i + 1] == QLatin1String("BLOCK"))
            blockNames.append(Values(Record(lines, "BLOCK", i), "2").value(0));
    // The running number counts named and unnamed groups alike and passes over the empty one, so
    // the second group gets 3 and not 4.
    EXPECT_EQ(blockNames, (QStringList{"*MODEL_SPACE", "*PAPER_SPACE", "KOLVEXGRP_1", "LOG_2", "KOLVEXGRP_3"}));
    EXPECT_FALSE(lines.join(u'|').contains(QStringLiteral("EMPTY"))) << "an empty group gives nothing";
    // Five records: the model and paper spaces plus the three groups that have content.
    EXPECT_EQ(lines.count(QStringLiteral("AcDbBlockTableRecord")), 5);
    // Each block is referenced once at 0, 0, 0: the nested one in its parent's block.
    EXPECT_EQ(lines.count(QStringLiteral("INSERT")), 3);
    const qsizetype entities = Pos(lines, "ENTITIES");
    const QStringList insert = Record(lines, "INSERT", entities);
    // The first three groups, 6 lines, are skipped because they include a handle, which this test
    // does not fix.
    EXPECT_EQ(insert.mid(6), (QStringList{"8", "Sand", "100", "AcDbBlockReference", "2", "KOLVEXGRP_1", "10", "0", "20",
                                          "0", "30", "0"}));
    // The first reference starts 2 lines after the ENTITIES group and is 18 lines long, so this
    // start falls on its last group. The search thus moves on to the second reference, whose layer
    // number 2 is unknown and becomes 0.
    EXPECT_EQ(Values(Record(lines, "INSERT", entities + insert.size()), "8"), QStringList{"0"});
    // A start at ENTITIES leaves out the BLOCKS section, where the three lines were written.
    EXPECT_EQ(Pos(lines, "LINE", entities), -1) << "the lines lie in the blocks";
    // Block begin with base point and name.
    const qsizetype block1 = Pos(lines, "KOLVEXGRP_1", blocks) - 10;
    EXPECT_EQ(Record(lines, "BLOCK", block1).mid(6),
              (QStringList{"8", "Sand", "100", "AcDbBlockBegin", "2", "KOLVEXGRP_1", "70", "0", "10", "0", "20", "0",
                           "30", "0", "3", "KOLVEXGRP_1"}));
    // 160 + 3 elements + 4 * 3 blocks + 1 layer.
    EXPECT_EQ(IO->HandSeed, 176u);

    // Without block structure: the two spaces only, every line among the entities.
    Options.Blocks = false;
    const QStringList flat = Lines();
    EXPECT_EQ(flat.count(QStringLiteral("AcDbBlockBegin")), 2);
    EXPECT_EQ(flat.count(QStringLiteral("INSERT")), 0);
    const qsizetype flatEntities = Pos(flat, "ENTITIES");
    EXPECT_EQ(flat.mid(flatEntities).count(QStringLiteral("LINE")), 3);
    // Without blocks their share of 4 * 3 drops out: 160 + 3 elements + 1 layer = 164.
    EXPECT_EQ(IO->HandSeed, 164u);
}

TEST_F(GraphicIOTest, LimitsFollowTheWorldAndTheScale)
{
    Options.Scale = 10;
    // With scale 10 the world size 2100 by 2970 becomes 210 by 297 in the file, and the vertical
    // limit is written negative.
    IO->World = TWO_System(0, 0, 2100, 2970, 0, 2970, 2100, 0, false, FitType{});
    const QStringList lines = Lines();
    const qsizetype max = Pos(lines, "$LIMMAX");
    // The variable name is one group, so its coordinates start 2 lines further on.
    EXPECT_EQ(lines.mid(max + 2, 4), (QStringList{"10", "210.000", "20", "-297.000"}));
    const qsizetype min = Pos(lines, "$LIMMIN");
    EXPECT_EQ(lines.mid(min + 2, 4), (QStringList{"10", "0.000", "20", "0.000"}));
    EXPECT_TRUE(lines.contains(QStringLiteral("6.000"))) << "DASH 60 at scale 10";
}

TEST_F(GraphicIOTest, SeedLiesAboveEveryHandleUsed)
{
    auto* element = IO->GrfExpGroup()->Elements()->AddClassToCollection(ClassOf<TKClass_TestMultiHandle>());
    ASSERT_NE(element, nullptr);
    const QStringList lines = Lines();
    quint32 highest = 0;
    // Skips the first group 5, which is the seed itself; including it would make the highest
    // handle equal to the seed and the last check could not hold.
    for (const QString& value : Values(lines, "5").mid(1))
        highest = std::max(highest, value.toUInt(nullptr, 16));
    // Groups with code 350 also carry hexadecimal handles, so they have to lie below the seed too.
    for (const QString& value : Values(lines, "350"))
        highest = std::max(highest, value.toUInt(nullptr, 16));
    // Guards the test itself: 160 + 1 element is the plain count, and only a handle above 161
    // shows that the seed follows the handles really used.
    EXPECT_GT(highest, 160u + 1u) << "the fixture exceeds the counted seed";
    EXPECT_EQ(Values(lines, "5").at(0), QString::number(highest + 1, 16).toUpper());
}

TEST_F(GraphicIOTest, LayerNamesAreUniqueAndInTheCodePage)
{
    // Each name forces a rule: a space and a hyphen both turn into an underscore and collide, 0
    // collides with the built-in layer, and the last two agree in their first 30 characters.
    AddLayer(1, QStringLiteral("Layer 1"));
    AddLayer(2, QStringLiteral("Layer-1"));
    AddLayer(3, QStringLiteral("0"));
    AddLayer(4, QStringLiteral("Schicht mit einem sehr langen Namen"));
    AddLayer(5, QStringLiteral("Schicht mit einem sehr langen Namen!"));
    IO->GraphicLayers()->Layers()->SortUp(false);
    TKOwned<TKClass_Font> font = TK_Kolvex::Create<TKClass_Font>();
    IO->GrfExpGroup()->AddText(*font, 2, 0, 0, QStringLiteral("Ω 5 €"));
    IO->GrfExpGroup()->AddLine(*Line, 3, 0, 0, 1, 1);
    const QStringList lines = Lines();
    const qsizetype tables = Pos(lines, "TABLES");
    QStringList layers;
    for (qsizetype i = tables; i + 1 < lines.size(); i += 2)
        if (lines[i] == QLatin1String("0") && lines[i + 1] == QLatin1String("LAYER"))
            layers.append(Values(Record(lines, "LAYER", i), "2").value(0));
    // A suffix counts towards the limit of 30 characters, so the second long name is cut to 28
    // before _1 is added.
    EXPECT_EQ(layers, (QStringList{"0", "0_1", "Layer_1", "Layer_1_1", "Schicht_mit_einem_sehr_langen_",
                                   "Schicht_mit_einem_sehr_lange_1"}));
    for (const QString& name : layers)
        EXPECT_LE(name.size(), 30);
    // The expected name is asked from the exporter, so this holds whichever of the two colliding
    // layers received the suffix.
    EXPECT_EQ(Values(Record(lines, "MTEXT"), "8"), QStringList{IO->DXF_LayerName(2)});
    EXPECT_EQ(Values(Record(lines, "LINE"), "8"), QStringList{"0_1"});
    // In text, a character outside the code page is written as a \U+ escape while the euro sign
    // stays; in names, as the next check shows, it becomes an underscore.
    EXPECT_TRUE(Values(Record(lines, "MTEXT"), "1").value(0).endsWith(QStringLiteral("\\U+03A9 5 €")));
    EXPECT_EQ(DXFCodePageName(QStringLiteral("AΩB")), QStringLiteral("A_B"));
}

TEST_F(GraphicIOTest, ExportWritesTheCodePageAndKeepsTheOldFileOnFailure)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("page.dxf"));
    TKOwned<TKClass_Font> font = TK_Kolvex::Create<TKClass_Font>();
    IO->GrfExpGroup()->AddText(*font, 1, 0, 0, QStringLiteral("Tonstein ü"));
    IO->ExportToDXF(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    EXPECT_EQ(before, EncodeSystemCodePage(IO->DXFText()));
    // The umlaut must be the single byte FC, which shows that the file is in the code page and not
    // in UTF-8.
    EXPECT_TRUE(before.contains("Tonstein \xFC"));

    // The 200 extra lines make the new text much longer than the old file plus 16 bytes, so the
    // second export has to hit the size limit.
    for (int i = 0; i < 200; ++i)
        IO->GrfExpGroup()->AddLine(*Line, 1, 0, 0, i, i);
    bool raised = false;
    {
        // The limit lasts only for this block, so the checks afterwards run without it.
        ScopedFileSizeLimit limit(before.size() + 16);
        // If the limit did not take effect, the export would succeed and the failure checks would
        // mean nothing.
        ASSERT_TRUE(limit.Active());
        try {
            IO->ExportToDXF(path);
        } catch (const EKolvexError& e) {
            raised = true;
            EXPECT_EQ(e.KDError(), 1709);
        }
    }
    EXPECT_TRUE(raised);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // The folder may hold only the old file, so a failed export must leave no partial or temporary
    // file behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("page.dxf")});
}

// A small page: three layers; a group with a line and a nested group holding a filled polygon
// with its outline; an empty group; a second group with a line; a text with a character the code
// page lacks and a line on a layer number no layer has.
void BuildSmallGraphic(TKClass_GraphicIO& IO, const TKClass_Line& Line)
{
    const struct {
        quint8 Number;
        const char* Name;
    } layers[] = {{1, "Sand"}, {2, "Kies"}, {3, "Ton, steif"}};
    for (const auto& l : layers) {
        auto* layer = ObjectAs<TKClass_Layer>(IO.GraphicLayers()->Layers()->AddClassToCollection(ClassOf<TKClass_Layer>()));
        layer->SetName(QString::fromLatin1(l.Name));
        layer->SetNumber(l.Number);
    }
    TKClass_GrfExpGroup* root = IO.GrfExpGroup();
    TKClass_GrfExpGroup* first = root->AddGroup();
    first->SetBaseInfo(100, 100, 900, 1200, 1, QString());
    first->AddLine(Line, 1, 100, 100, 900, 100);
    TKClass_GrfExpGroup* nested = first->AddGroup();
    nested->SetBaseInfo(200, 300, 800, 1200, 2, QStringLiteral("LOG"));
    TKOwned<TKClass_PolyPoints> polygon = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    for (const QPoint& p : {QPoint(200, 300), QPoint(800, 300), QPoint(800, 1200), QPoint(200, 1200)})
        polygon->AddSimplePoint(p, false);
    TKOwned<TKClass_GraphicSign> fill = TK_Kolvex::CreateRoot<TKClass_GraphicSign>();
    fill->Colors()->SetSignColor(0x0000FF);
    fill->Colors()->SetBackColor(0x00FFFF);
    nested->AddPolylineHatch(*fill, 2, *polygon);
    nested->AddPolyline(Line, 2, *polygon, true);
    root->AddGroup()->SetBaseInfo(0, 0, 10, 10, 1, QStringLiteral("EMPTY"));
    TKClass_GrfExpGroup* second = root->AddGroup();
    second->SetBaseInfo(1000, 100, 1500, 600, 3, QString());
    second->AddLine(Line, 3, 1000, 600, 1500, 100);
    TKOwned<TKClass_Font> font = TK_Kolvex::CreateRoot<TKClass_Font>();
    font->SetFontSize(10);
    root->AddText(*font, 2, 150, 1500, QStringLiteral("Tonstein \u00FC \u03A9"));
    root->AddLine(Line, 9, 0, 2900, 2100, 2900);
}

// The bytes of the file; empty when it cannot be read.
QByteArray FileBytes(const QString& Path)
{
    QFile file(Path);
    // Opened without text mode, so CR LF stays as it is and the comparison is truly byte for byte.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first line (1-based) where the two texts differ, with both lines.
std::string FirstDifference(const QByteArray& Actual, const QByteArray& Expected)
{
    const QList<QByteArray> a = Actual.split('\n');
    const QList<QByteArray> e = Expected.split('\n');
    // Runs to the longer of the two texts; value(i) gives an empty array past the end, so a
    // missing line is reported as an empty one.
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
        if (a.value(i) != e.value(i))
            return "line " + std::to_string(i + 1) + ": written \"" + a.value(i).trimmed().toStdString() +
                   "\", expected \"" + e.value(i).trimmed().toStdString() + "\"";
    }
    return "same lines";
}

TEST_F(GraphicIOTest, SmallGraphicsMatchTheirReferenceFiles)
{
    BuildSmallGraphic(*IO, *Line);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        bool Blocks;
        const char* Reference;
    } cases[] = {{true, "graphics/dxf/small-blocks.dxf"}, {false, "graphics/dxf/small-flat.dxf"}};
    for (const auto& c : cases) {
        Options.Blocks = c.Blocks;
        const QString written = folder.filePath(QStringLiteral("page.dxf"));
        // Both cases export the same graphic to the same path, so the second run replaces the file
        // of the first.
        IO->ExportToDXF(written);
        const QByteArray actual = FileBytes(written);
        const QByteArray expected = FileBytes(TestDataPath(QString::fromLatin1(c.Reference)));
        ASSERT_FALSE(expected.isEmpty()) << c.Reference;
        EXPECT_TRUE(actual == expected) << c.Reference << ": " << FirstDifference(actual, expected);
    }
}

TEST_F(GraphicIOTest, RegisteredUnderItsStreamId)
{
    AddLayer(4, QStringLiteral("Kies"));
    // The copy must come back as the same class with its layer list intact, and the class ID must
    // lead to the same descriptor.
    TKOwned<TK_Kolvex> copy = RoundTrip(*IO);
    auto* io = ObjectAs<TKClass_GraphicIO>(copy.get());
    ASSERT_NE(io, nullptr);
    EXPECT_EQ(io->GraphicLayers()->Layers()->NameByNumber(4), QStringLiteral("Kies"));
    EXPECT_EQ(GetKolvexClass(GraphicIOClassID).Descriptor(), ClassOf<TKClass_GraphicIO>());
}

} // namespace
} // namespace TK_GraphicIO_test
