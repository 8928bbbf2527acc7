// Fill-pattern graphics: the sign and its text lines built from the cell, line and symbol
// layers, the preview library that fills the sample shapes, and the reload of the default sign
// library from the settings.
#include "graphics/document/TK_Graphic.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawPicture.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawSymbol.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

using namespace Qt::StringLiterals;

namespace TK_Graphic_FillPattern_test {
namespace {

// Fixed undo limits for the tests, so step counts don't depend on settings. SetUp installs a
// pointer to the fixture's own instance, and TearDown must take it out again before that instance
// is destroyed.
class UndoOptions : public IKolvexDXFExportOptions {
public:
    qint32 UndoStepCount() const override { return 5; }
    qint32 UndoStepMemory() const override { return 5000; }
};

// The commands of one list of a sign as "type:x,y x,y".
QStringList Commands(const TKClass_BasicDrawCommands* list)
{
    QStringList result;
    // The null check sits in the loop condition, so a null list gives an empty result instead of a
    // crash.
    for (qsizetype i = 0; list && i < list->Count(); ++i) {
        const TKClass_BasicDrawCommand* command = list->Command(i);
        QStringList points;
        for (qsizetype p = 0; p < command->Points()->Count(); ++p)
            points << u"%1,%2"_s.arg(command->Points()->GetX(p)).arg(command->Points()->GetY(p));
        // The type is written as its enum number, which ties the expected strings to the enum's
        // values: "3:0,0 20,0" is a line with two points, and a rectangle starts with 2.
        result << QString::number(int(command->CommandType())) + u':' + points.join(u' ');
    }
    return result;
}

class FillPatternTest : public GraphicFixture {
protected:
    void SetUp() override
    {
        GraphicFixture::SetUp();
        // A failed assertion leaves SetUp early and the test body is skipped, but TearDown still
        // runs, with Graphic still null.
        ASSERT_TRUE(Libraries.isValid());
        InstallDXFExportOptions(&Options);
        // Neither registry finds its default library in the empty folder; both stay.
        try {
            InitSignRegistry(Libraries.path());
        } catch (const std::exception&) {
        }
        try {
            CreateSymbolRegistry(Libraries.path());
        } catch (const std::exception&) {
        }
        // The symbols are drawn in a box of 100 x 100 units, so a symbol placed 100 wide keeps its
        // numbers and one placed 50 wide halves them. Symbol 3 has both an outline (the rectangle)
        // and a fill (the ellipse), so that the two command lists of a sign can be told apart.
        SymbolRegistry()->RefreshSymbolLib(u"PAT"_s, SymbolLibrary(u"PAT"_s,
                                                                   {u"[#2]"_s, u"Circle=50,50,50"_s, u"[#3]"_s,
                                                                    u"Rectangle=0,0,100,100"_s,
                                                                    u"FullEllipse=25,25,75,75"_s, u"[#4]"_s,
                                                                    u"PolyLine=0,0,100,0,100,100"_s, u"[#5]"_s,
                                                                    u"Line=25,0,25,100"_s}));
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        // The description becomes the name in the sign's header line, "Muster[20,20]", and the
        // session number below becomes part of the preview library's name.
        Graphic->SetDescription(u"Muster"_s);
        Graphic->SessionID = 42;
        Graphic->SetMsgWinHandle(&Sink);
    }
    void TearDown() override
    {
        // The document goes first because its destruction takes its preview library out of the
        // sign registry, which must still exist then. A test may already have reset it.
        Graphic.reset();
        FreeSymbolRegistry();
        FreeSignRegistry();
        InstallDXFExportOptions(nullptr);
        GraphicFixture::TearDown();
    }

    // Builds a symbol library from its text form, where "[#2]" opens symbol number 2 and the lines
    // after it are its drawing commands.
    static TKOwned<TKClass_SymbolLib> SymbolLibrary(const QString& Name, const QStringList& Lines)
    {
        TKOwned<TKClass_SymbolLib> library = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
        qint32 line = 0;
        library->CreateFromASCII(Lines, Name, line);
        library->SetDescriptor(Name);
        return library;
    }

    // Asking for a layer's number also creates the layer when it is missing. Some tests therefore
    // call the layer helpers below just for that effect and drop the result.
    quint8 Layer(const QString& Name) { return Graphic->GetGraphicLayers()->LayerNeeded(Name, true, false)->Number(); }
    quint8 CellLayer() { return Layer(TKClass_Graphic::SignRectangleLayerName); }
    quint8 SymbolsLayer() { return Layer(TKClass_Graphic::SignSymbolsLayerName); }
    quint8 PreviewLayer() { return Layer(TKClass_Graphic::SignPreviewLayerName); }

    // Places a new element in the given collection and returns a plain pointer to it, to be used
    // only while the document lives. Sizes are in tenths of a millimetre and may be negative: for
    // a line they are the offset from start to end, so X 1200 with W -200 ends at 1000.
    template <class T>
    static T* Add(TKClass_GraphicObjects* Objects, quint8 LayerNumber, qint32 X, qint32 Y, qint32 W, qint32 H)
    {
        auto* element = ObjectAs<T>(Objects->AddClassToCollection(ClassOf<T>()));
        TKClass_GraphicBasic* basic = element->Basic();
        basic->SetLayer(LayerNumber);
        basic->SetXPos(X);
        basic->SetYPos(Y);
        basic->SetXWide(W);
        basic->SetYWide(H);
        return element;
    }
    template <class T>
    T* Add(quint8 LayerNumber, qint32 X, qint32 Y, qint32 W, qint32 H)
    {
        return Add<T>(Graphic->GetGraphicObjects(), LayerNumber, X, Y, W, H);
    }
    // X and Y are the centre of the symbol, not its corner: a symbol 100 wide at X 1050 starts at
    // 1000, which is the left edge of the test cell.
    TKClass_DrawSymbol* AddSymbol(TKClass_GraphicObjects* Objects, const QString& Library, quint16 Number, qint32 X,
                                  qint32 Y, qint32 W, qint32 H)
    {
        auto* symbol = Add<TKClass_DrawSymbol>(Objects, SymbolsLayer(), X, Y, W, H);
        symbol->Symbol()->SymbolDefs()->SetSymbTab(Library);
        symbol->Symbol()->SymbolDefs()->SetIndex(Number);
        return symbol;
    }
    TKClass_DrawSymbol* AddSymbol(const QString& Library, quint16 Number, qint32 X, qint32 Y, qint32 W, qint32 H)
    {
        return AddSymbol(Graphic->GetGraphicObjects(), Library, Number, X, Y, W, H);
    }
    // The cell of 20 x 20 mm at (1000, 1000).
    void AddCell(qint32 XWide = 200, qint32 YWide = 200) { Add<TKClass_DrawRectangle>(CellLayer(), 1000, 1000, XWide, YWide); }

    // The name of the sign library that an element's fill refers to; the tests compare it to see
    // whether a fill was assigned.
    static QString SignTabOf(const TKClass_GraphicElementar* Element)
    {
        return Element->SignOutLine()->Sign()->SignDefs()->SignTab();
    }

    // Members are destroyed in reverse order, so the folder, the options and the sink declared
    // before Graphic outlive it. Keep Graphic last, as it holds a pointer to the sink.
    QTemporaryDir Libraries;
    UndoOptions Options;
    RecordingGraphicSink Sink;
    TKOwned<TKClass_Graphic> Graphic;
};

TEST_F(FillPatternTest, WithoutCellRectangleThereIsNoSign)
{
    // With just the symbols layer present the document does not count as a sign graphic; the cell
    // layer must exist as well.
    SymbolsLayer();
    EXPECT_FALSE(Graphic->IsSignGraphic());
    QStringList lines{u"before"_s};
    EXPECT_EQ(Graphic->CreateSignFromGraphic(lines), nullptr);

    // Both layers, a line, but the cell layer holds no rectangle (only a text).
    CellLayer();
    EXPECT_TRUE(Graphic->IsSignGraphic());
    Add<TKClass_DrawLine>(SymbolsLayer(), 1000, 1000, 100, 0);
    Add<TKClass_DrawText>(CellLayer(), 1000, 1000, 200, 200);
    // A rectangle on another layer is no cell.
    Add<TKClass_DrawRectangle>(1, 1000, 1000, 200, 200);
    // Having both layers is not enough for a sign. The call returns null and must leave the
    // caller's lines as they were, without a half-written header.
    EXPECT_EQ(Graphic->CreateSignFromGraphic(lines), nullptr);
    EXPECT_EQ(lines, QStringList{u"before"_s});
}

TEST_F(FillPatternTest, SignOfLinesAndSymbols)
{
    // The cell's corner (1000, 1000) becomes the sign's origin, and offsets from it are divided by
    // 10 to give millimetres. A line end at X 1200 thus becomes 20.
    AddCell();
    // Inside, on the right edge (x0 + XWide is still inside).
    Add<TKClass_DrawLine>(SymbolsLayer(), 1000, 1000, 200, 0);
    // Drawn right to left: normalised to run left to right.
    Add<TKClass_DrawLine>(SymbolsLayer(), 1200, 1100, -200, 0);
    // Leaves the cell by one unit to the right, and one to the bottom.
    Add<TKClass_DrawLine>(SymbolsLayer(), 1000, 1000, 201, 0);
    Add<TKClass_DrawLine>(SymbolsLayer(), 1000, 1000, 0, 201);
    // Not on the symbols layer.
    Add<TKClass_DrawLine>(CellLayer(), 1000, 1050, 100, 0);
    // A circle touching the bottom edge from inside, then one crossing it.
    AddSymbol(u"PAT"_s, 2, 1100, 1150, 100, 100);
    // Half the height reaches below the centre: 1150 + 50 = 1200 is the cell's edge and is kept,
    // while 1160 + 50 = 1210 lies outside, so this circle is missing from the expected lines.
    AddSymbol(u"PAT"_s, 2, 1100, 1160, 100, 100);
    // Outline and fill commands of one symbol at the cell's corner.
    AddSymbol(u"PAT"_s, 3, 1050, 1050, 100, 100);
    // Number 3 above yields a rectangle from 0 to 10 and an ellipse from 25 to 75 units, which
    // integer division turns into 2 and 7.
    AddSymbol(u"PAT"_s, 4, 1050, 1050, 100, 100);
    // Scaled 12.5 rounds to 12 (half to even): (12 + 7) div 10 = 1.
    AddSymbol(u"PAT"_s, 5, 1032, 1025, 50, 50);
    // Library not loaded, and a number the library lacks: nothing, no error.
    AddSymbol(u"NOTLOADED"_s, 2, 1100, 1100, 100, 100);
    // The loaded library has the numbers 2 to 5, so 99 tests the missing symbol separately from
    // the missing library.
    AddSymbol(u"PAT"_s, 99, 1100, 1100, 100, 100);
    // A vertical line drawn upwards inside a plain group.
    auto* group = Add<TKClass_GraphicGroup>(SymbolsLayer(), 1000, 1000, 200, 200);
    // The child lies on layer 1 and is still taken, because its group is on the symbols layer. Its
    // ends are swapped to run from 0 to 20, so it appears as "Line=15,0,15,20".
    Add<TKClass_DrawLine>(TKClass_GraphicObjects::GroupObjectsOf(group), 1, 1150, 1200, 0, -200);

    // The first entry must survive, which shows that the sign's text is appended to the list and
    // does not replace it.
    QStringList lines{u";file"_s};
    TKOwned<TKClass_BasicSign> sign = Graphic->CreateSignFromGraphic(lines);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->Number(), 1);
    EXPECT_EQ(sign->SignName(), u"Signatur"_s);
    EXPECT_EQ(sign->SignType(), SgnWA);
    EXPECT_EQ(sign->Width(), 20);
    EXPECT_EQ(sign->Height(), 20);
    // The text follows the order in which the elements were added, with outlines and fills mixed.
    // The rejected elements leave no trace, not even an empty line.
    EXPECT_EQ(lines, (QStringList{u";file"_s, u"Muster[20,20]"_s, u"Symbol1:"_s, u"Line=0,0,20,0"_s,
                                  u"Line=0,10,20,10"_s, u"Circle=10,15,5"_s, u"Rectangle=0,0,10,10"_s,
                                  u"FullEllipse=2,2,7,7"_s, u"PolyLine=0,0, 10,0, 10,10"_s, u"Line=1,0,1,5"_s,
                                  u"Line=15,0,15,20"_s}));
    // The outline list holds everything but the full ellipse. A circle is stored as its centre
    // followed by its radius given twice.
    EXPECT_EQ(Commands(sign->GetCommands(0, false)),
              (QStringList{u"3:0,0 20,0"_s, u"3:0,10 20,10"_s, u"8:10,15 5,5"_s, u"2:0,0 10,10"_s,
                           u"4:0,0 10,0 10,10"_s, u"3:1,0 1,5"_s, u"3:15,0 15,20"_s}));
    // The second argument selects the fill commands, and the ellipse of symbol 3 is the one filled
    // shape in the pattern.
    EXPECT_EQ(Commands(sign->GetCommands(0, true)), QStringList{u"1:2,2 7,7"_s});
}

TEST_F(FillPatternTest, CellSizeIsWholeMillimetres)
{
    // Neither size is a multiple of 10, so the remainder has to be cut off: 105 gives 10, and 209
    // gives 20 where rounding would give 21.
    AddCell(105, 209);
    SymbolsLayer();
    QStringList lines;
    TKOwned<TKClass_BasicSign> sign = Graphic->CreateSignFromGraphic(lines);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->Width(), 10);
    EXPECT_EQ(sign->Height(), 20);
    // An empty symbols layer still gives a sign, whose text consists of the two header lines.
    EXPECT_EQ(lines, (QStringList{u"Muster[10,20]"_s, u"Symbol1:"_s}));
}

TEST_F(FillPatternTest, PreviewFillsTheSampleShapesAndLivesWithTheDocument)
{
    // The name is built from the session number 42, padded with zeros to five digits, which keeps
    // the previews of documents with different sessions apart.
    EXPECT_EQ(Graphic->SignPreviewLibName(), u"$MS00042"_s);
    AddCell();
    Add<TKClass_DrawLine>(SymbolsLayer(), 1000, 1000, 200, 0);
    // Without the preview layer nothing is registered.
    Graphic->SIG_Change();
    EXPECT_EQ(SignRegistry()->FindSignLib(u"$MS00042"_s), nullptr);

    auto* sample = Add<TKClass_DrawRectangle>(PreviewLayer(), 100, 100, 500, 500);
    auto* elsewhere = Add<TKClass_DrawRectangle>(1, 100, 100, 500, 500);
    auto* group = Add<TKClass_GraphicGroup>(PreviewLayer(), 0, 0, 1000, 1000);
    // The child is on layer 1, but the preview layer of its group counts, as with the groups of
    // the symbols layer.
    auto* child = Add<TKClass_DrawEllipse>(TKClass_GraphicObjects::GroupObjectsOf(group), 1, 200, 200, 100, 50);
    // An embedded graphic on a picture of the preview layer: its shapes on any layer.
    auto* picture = Add<TKClass_DrawPicture>(PreviewLayer(), 0, 0, 1000, 1000);
    TKOwned<TKClass_Graphic> embedded = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    auto* inner = Add<TKClass_DrawRectangle>(embedded->GetGraphicObjects(), 7, 0, 0, 100, 100);
    // Only the ownership moves to the picture; the embedded document stays where it is in memory,
    // so inner remains valid.
    picture->GetPicture()->PictureDataSource()->CurrentPRDATA = std::move(embedded);
    // The extents are set by hand to known values, because the update rectangle checked below is
    // their union.
    sample->ExtR = TKRect{100, 100, 600, 600};
    child->ExtR = TKRect{200, 200, 300, 250};
    inner->ExtR = TKRect{50, 60, 70, 80};

    Graphic->SIG_Change();
    const TKClass_SignLib* library = SignRegistry()->FindSignLib(u"$MS00042"_s);
    ASSERT_NE(library, nullptr);
    ASSERT_NE(library->GetSignByNumber(1), nullptr);
    EXPECT_EQ(Commands(library->GetSignByNumber(1)->GetCommands(0, false)), QStringList{u"3:0,0 20,0"_s});
    // The casts give the three pointers one common type, which the braced list needs.
    for (const TKClass_GraphicElementar* filled : {static_cast<TKClass_GraphicElementar*>(sample),
                                                   static_cast<TKClass_GraphicElementar*>(child),
                                                   static_cast<TKClass_GraphicElementar*>(inner)}) {
        const TKClass_MergedSign* definition = filled->SignOutLine()->Sign()->SignDefs();
        EXPECT_EQ(definition->SignTab(), u"$MS00042"_s);
        EXPECT_EQ(definition->SignType(), FTGL_Vector);
        EXPECT_EQ(definition->MainSign(1)->Number(), 1);
        EXPECT_EQ(definition->MainSign(1)->Quality(), 1);
    }
    EXPECT_NE(SignTabOf(elsewhere), u"$MS00042"_s);
    // The smallest left and top come from inner (50 and 60), the largest right and bottom from
    // sample (600 and 600).
    EXPECT_EQ(Graphic->K4_UpdRectNew, (TKRect{50, 60, 600, 600}));
    EXPECT_TRUE(Sink.Calls.contains(u"post 16 0"_s));

    // Each refresh builds the library anew from the pattern (addresses may be reused, so the
    // sign's commands show it); the undo step refreshes it first.
    const auto previewCommands = [] {
        // The library is looked up on each call, since a refresh replaces it and a pointer kept
        // from before could dangle. A missing library or sign gives an empty list.
        const TKClass_SignLib* preview = SignRegistry()->FindSignLib(u"$MS00042"_s);
        return preview && preview->GetSignByNumber(1) ? Commands(preview->GetSignByNumber(1)->GetCommands(0, false))
                                                      : QStringList();
    };
    Add<TKClass_DrawLine>(SymbolsLayer(), 1000, 1000, 100, 0);
    Graphic->SIG_Change();
    EXPECT_EQ(previewCommands().size(), 2) << previewCommands().join(u" | "_s).toStdString();
    Graphic->InitialisizeBackSteps();
    Add<TKClass_DrawLine>(SymbolsLayer(), 1000, 1000, 50, 0);
    // No SIG_Change comes before this, so the third command can only have reached the library
    // through the undo step itself.
    Graphic->StoreToBackStream(QString(), 1520, true);
    EXPECT_EQ(previewCommands().size(), 3) << previewCommands().join(u" | "_s).toStdString();

    // Taken just before the document is destroyed, so the count below shows that one library goes
    // and the others stay loaded.
    const qsizetype loaded = SignRegistry()->LoadedCount();
    Graphic.reset();
    EXPECT_EQ(SignRegistry()->FindSignLib(u"$MS00042"_s), nullptr);
    EXPECT_EQ(SignRegistry()->LoadedCount(), loaded - 1);
}

TEST_F(FillPatternTest, PreviewWithoutSignLeavesAnEmptyLibraryAndNoFill)
{
    CellLayer();
    SymbolsLayer();
    auto* sample = Add<TKClass_DrawRectangle>(PreviewLayer(), 100, 100, 500, 500);
    // All three layers exist but there is no cell rectangle. The library is registered
    // nevertheless, just without a sign, so the sample keeps its old fill and no message is
    // posted.
    Graphic->SIG_Change();
    const TKClass_SignLib* library = SignRegistry()->FindSignLib(u"$MS00042"_s);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->GetSignByNumber(1), nullptr);
    EXPECT_NE(SignTabOf(sample), u"$MS00042"_s);
    EXPECT_FALSE(Sink.Calls.contains(u"post 16 0"_s));
}

TEST_F(FillPatternTest, AssignSkipsElementsWithoutFill)
{
    auto* line = Add<TKClass_DrawLine>(1, 0, 0, 100, 0);
    TKOwned<TKClass_GraphicSign> fill = TK_Kolvex::CreateRoot<TKClass_GraphicSign>();
    fill->SignDefs()->SetSignTab(u"XYZ"_s);
    // A rectangle other than the empty one, so that the check below proves the call clears the old
    // value even when it fills nothing.
    Graphic->K4_UpdRectNew = TKRect{1, 2, 3, 4};
    EXPECT_FALSE(Graphic->AssignGraphicSignToObjects({line}, *fill));
    EXPECT_EQ(Graphic->K4_UpdRectNew, TKRect());
    auto* rectangle = Add<TKClass_DrawRectangle>(1, 0, 0, 100, 100);
    // One element that takes the fill is enough for a true result; the line in the same list is
    // passed over.
    EXPECT_TRUE(Graphic->AssignGraphicSignToObjects({line, rectangle}, *fill));
    EXPECT_EQ(SignTabOf(rectangle), u"XYZ"_s);
}

TEST_F(FillPatternTest, ChangeZOZAVADSignFromTheSettings)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    // Points the settings at the temporary folder, so that the test starts without the setting and
    // does not write to the user's configuration.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    auto* rectangle = Add<TKClass_DrawRectangle>(1, 0, 0, 100, 100);
    rectangle->SignOutLine()->Sign()->SignDefs()->SetSignTab(u"ZOZAVAD"_s);
    Graphic->PrepareBackFunction();
    // Read after the undo function is prepared, so that any step made by the preparation is not
    // counted as one of the sign change.
    const qint32 steps = Graphic->GetBackStepCount();

    // No setting: nothing changes, no step.
    Graphic->ChangeZOZAVADSign();
    EXPECT_FALSE(Graphic->IsBadGraph);
    EXPECT_EQ(Graphic->GetBackStepCount(), steps);
    EXPECT_EQ(SignTabOf(rectangle), u"ZOZAVAD"_s);

    // An empty library is enough here: the change replaces the library name in the fill, and the
    // test draws nothing.
    TKOwned<TKClass_SignLib> library = TK_Kolvex::CreateRoot<TKClass_SignLib>();
    SignRegistry()->RefreshSignLib(u"OTHERSGN"_s, std::move(library));
    WriteSystemRegistryString(u"ChildWindows\\GRFMAIN"_s, u"UserPalOpt"_s, u"ChangeZOZAVAD"_s, u"OTHERSGN"_s);
    Graphic->ChangeZOZAVADSign();
    EXPECT_TRUE(Graphic->IsBadGraph);
    EXPECT_EQ(SignTabOf(rectangle), u"OTHERSGN"_s);
    // This must stop the test on failure, because the next line reads the step at index steps,
    // which exists only if one was added.
    ASSERT_EQ(Graphic->GetBackStepCount(), steps + 1);
    EXPECT_EQ(Graphic->BackSteps()->Step(steps)->StepName, MessageText(4594));
    EXPECT_EQ(MessageText(4594), u"Change ZOZAVAD signs to"_s);

    qputenv("XDG_CONFIG_HOME", previous);
}

} // namespace
} // namespace TK_Graphic_FillPattern_test
