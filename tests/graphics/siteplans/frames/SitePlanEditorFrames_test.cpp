// The editor frames of site-plan symbols, map frames and map layouts headless, driven as a user
// would against the frame handler's recording owner: each control's property and change code,
// the clamped 16-bit positions, the grid labels' older pairs, the symbol library that cannot be
// loaded, and the map extent's scale dialog over a map information.
#include "config/ClassIDRegistry.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "documents/TADC_EGISMapInfo.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_DrawVarPicture.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "graphics/primitives/frames/SignBox.h"
#include "graphics/siteplans/GraphicsSitePlansStart.h"
#include "graphics/siteplans/TK_EGIS_MapLayout.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/siteplans/TK_SitePlanFrame.h"
#include "graphics/siteplans/TK_SitePlanObject.h"
#include "graphics/siteplans/TK_SitePlanSymbol.h"
#include "graphics/siteplans/frames/FRM_EGIS_MapLayoutExtent.h"
#include "graphics/siteplans/frames/FRM_EGIS_MapLegend.h"
#include "graphics/siteplans/frames/FRM_EGIS_MapScaleBar.h"
#include "graphics/siteplans/frames/FRM_SitePlanBorders.h"
#include "graphics/siteplans/frames/FRM_SitePlanColorType.h"
#include "graphics/siteplans/frames/FRM_SitePlanFrame.h"
#include "graphics/siteplans/frames/FRM_SitePlanGrid.h"
#include "graphics/siteplans/frames/FRM_SitePlanGridText.h"
#include "graphics/siteplans/frames/FRM_SitePlanSizeType.h"
#include "graphics/siteplans/frames/FRM_SitePlanSymbolType.h"
#include "graphics/siteplans/frames/FRM_SiteplanObjects.h"
#include "graphics/siteplans/frames/GraphicsSitePlansFrames.h"
#include "graphics/window/frames/FRM_ScaleBar.h"
#include "graphics/window/frames/GraphicsPageFrames.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace SitePlanEditorFrames_test {
namespace {

// Opens one editor frame at a time on an object the test keeps, types or clicks into its controls,
// and compares two results: the property now stored in the object and the change codes the owner
// has recorded. TakeCodes hands out the recorded codes and empties the list, so a call before an
// action separates its codes from the earlier ones. The main fixture supplies the symbol
// libraries, the recorded interaction and the opening of frames. Two fixtures build on it, one
// that adds the page frames and one that adds a picture with map information. The classes
// registered here are needed before any object or frame is created.
void RegisterEditorFrameTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterGraphicsSitePlansClasses();
}

// A variable picture whose map information the test holds.
class TKTest_FrameMapPicture : public TKClass_DrawVarPicture {
    TK_DECLARE_CLASS(TKTest_FrameMapPicture, TKClass_DrawVarPicture)
public:
    // Returns whatever the test has put into Info, null until then. The picture only borrows it,
    // so the information has to exist as long as the picture may ask for it.
    TADC_EGISMapInfo* EGIS_GetMapInfo() override { return Info; }
    TADC_EGISMapInfo* Info = nullptr;   // not owned

protected:
    // Protected, so a picture is not declared directly but made through CreateRoot, like the other
    // objects of the class tree.
    TKTest_FrameMapPicture() = default;
};

class SitePlanEditorFramesTest : public GraphicsFramesFixture {
protected:
    SitePlanEditorFramesTest() : GraphicsFramesFixture(&RegisterEditorFrameTestClasses) {}
    // A virtual hook, so a derived fixture can register further frames without repeating SetUp.
    void StartFrames() override { StartGraphicsSitePlansFrames(); }
    void SetUp() override
    {
        GraphicsFramesFixture::SetUp();
        // While the guard lives, notices go to Interaction, where tests can count and read them,
        // and no window waits for an answer.
        Guard = std::make_unique<TKInteractionGuard>(Interaction);
        CreateGraphicsPalettes();
        ASSERT_TRUE(Folder.isValid());
        // The file name is enough for BROKEN to be offered in the library chooser, while its
        // content makes loading fail. ZOZAVAD below is a real library saved to the same folder,
        // the counterpart that loads.
        QFile broken(Folder.filePath(u"BROKEN.SYM"_s));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a library");
        broken.close();
        SymbolLibrary(u"ZOZAVAD"_s)->SaveKolvexClassToFile(Folder.filePath(u"ZOZAVAD.SYM"_s));
        try {
            InitSignRegistry(Folder.path());
        } catch (const std::exception&) {
            // No default sign library in the folder: the registry stays.
        }
        // Created after both files are written, so that they are in the folder whenever the
        // registry looks there. SYMS is handed over from memory and has no file.
        CreateSymbolRegistry(Folder.path());
        SymbolRegistry()->RefreshSymbolLib(u"SYMS"_s, SymbolLibrary(u"SYMS"_s));
    }
    void TearDown() override
    {
        // The frame goes first, while the registries, palettes and edited object it works with
        // still exist. Deleting is harmless if no frame was opened, since Frame is then null.
        delete Frame;
        Frame = nullptr;
        FreeSymbolRegistry();
        FreeSignRegistry();
        FreeGraphicsPalettes();
        StopGraphicsSitePlansFrames();
        // Released while Interaction, declared before it, is still alive, and before the base
        // fixture is taken down.
        Guard.reset();
        GraphicsFramesFixture::TearDown();
    }
    // A library with the symbols 1, 5 and 9. The gaps keep a symbol's number apart from its
    // position: number 5 is the second symbol, not the fifth.
    static TKOwned<TKClass_SymbolLib> SymbolLibrary(const QString& Name)
    {
        TKOwned<TKClass_SymbolLib> library = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
        qint32 line = 0;
        library->CreateFromASCII({"[#1]", "Line=0,0,1,1", "[#5]", "Line=0,0,1,1", "[#9]", "Line=0,0,1,1"}, Name, line);
        library->SetDescriptor(Name);
        return library;
    }
    // Deletes the frame opened before, so a pointer from an earlier call must not be used after
    // the next one. The frame is given its object and the recording handler first, and SetupEdits
    // then fills the controls from that object.
    template <class TFrame>
    TFrame* Open(TK_Kolvex* Object)
    {
        delete Frame;
        auto* frame = new TFrame(Box);
        Frame = frame;
        frame->show();
        frame->SetPropertyClassObject(Object, Handler.get());
        frame->SetupEdits();
        return frame;
    }
    // Keep holds the object on behalf of the test, so the pointer returned is borrowed and must
    // not be deleted.
    template <class T>
    T* New()
    {
        return ObjectAs<T>(Keep(TK_Kolvex::CreateRoot<T>()));
    }
    // Qt sends activated only when a user chooses an entry, not when setCurrentIndex is called, so
    // the signal is sent by hand. The focus is set first, as a real choice would do.
    static void ChooseItem(QComboBox* Box, int Index)
    {
        Box->setFocus(Qt::TabFocusReason);
        Box->setCurrentIndex(Index);
        Q_EMIT Box->activated(Index);
    }
    // Writes the number as the edits expect it typed, with the local decimal separator and one
    // decimal place, which is one tenth of a millimetre.
    static QString Mm(double Value) { return FloatToStrFixedLocal(Value, 1); }

    TKRecordingInteraction Interaction;
    std::unique_ptr<TKInteractionGuard> Guard;
    QTemporaryDir Folder;
    TK3PropertyFrame* Frame = nullptr;
};

TEST_F(SitePlanEditorFramesTest, TheExtentsSpinStepFollowsTheMapScale)
{
    const struct {
        // The step is 0.1 below 1 : 100 and 1 up to 1 : 9999. The larger cases agree with a
        // hundredth of the scale rounded to its leading digit: 47000 gives 470 and so 500, 123400
        // gives 1234 and so 1000. The values 99, 100 and 9999 sit at the edges of the ranges.
        double Scale;
        double Step;
    } cases[] = {{50, 0.1}, {99, 0.1}, {100, 1}, {5000, 1}, {9999, 1}, {47000, 500}, {123400, 1000}, {1000000, 10000}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MapLayoutExtentSpinStep(c.Scale), c.Step) << c.Scale;
}

TEST_F(SitePlanEditorFramesTest, PositionsInMillimetresAreStoredInTenthsAndHeldToSixteenBits)
{
    auto* legend = New<TKClass_EGIS_MapLegend>();
    auto* frame = Open<TKFRM_EGIS_MapLegend>(legend);
    EXPECT_EQ(frame->EDX->Value(), -50.0) << "the default -500 tenths";
    EXPECT_TRUE(TakeCodes().isEmpty()) << "filling the frame reports nothing";
    const struct {
        QString Typed;
        // 12.5 mm is stored as 125 tenths. -5000 mm would be -50000 tenths, which does not fit
        // into 16 bits and is held at -32768, and 5000 mm likewise at 32767. Without the limit the
        // value would wrap round to a quite different position.
        qint16 Stored;
    } cases[] = {{Mm(12.5), 125}, {Mm(-5000.0), -32768}, {Mm(5000.0), 32767}, {Mm(-3.2), -32}};
    for (const auto& c : cases) {
        TypeInto(frame->EDX, c.Typed);
        EXPECT_EQ(legend->OffsetX(), c.Stored) << c.Typed.toStdString();
    }
    // Also empties the list, so that the click below can be compared with exactly one code.
    EXPECT_FALSE(TakeCodes().isEmpty());
    frame->CBDrawLegend->click();
    EXPECT_TRUE(legend->DrawLegend());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{201});

    auto* bar = New<TKClass_EGIS_MapScaleBar>();
    auto* barFrame = Open<TKFRM_EGIS_MapScaleBar>(bar);
    EXPECT_EQ(barFrame->EDHeight->Value(), 2.0);
    EXPECT_EQ(barFrame->EDWidth->IntValue(), 20);
    TypeInto(barFrame->EDY, Mm(-4000.0));
    EXPECT_EQ(bar->YPos(), -32768);
    TypeInto(barFrame->EDHeight, Mm(7.5));
    EXPECT_EQ(bar->Height(), 75);
    // The width is a whole percentage and is stored as typed, unlike the height above, where 7.5
    // mm becomes 75 tenths.
    TypeInto(barFrame->EDWidth, u"35"_s);
    EXPECT_EQ(bar->WidthPercent(), 35);
    // How often typing reports a change is left open here; what is fixed is that no other code
    // than 201 appears.
    for (qintptr code : TakeCodes())
        EXPECT_EQ(code, 201);
}

TEST_F(SitePlanEditorFramesTest, EachGridLabelFlagWritesItsOlderPairToo)
{
    using T = TKClass_SitePlanGridText;
    auto* text = New<T>();
    // Starts with all flags off so that the first click on each box switches it on. The range of
    // idents also contains the decimals and the font, which are no flags and have to be left out.
    for (quint8 ident = T::PropSideTexts; ident <= T::PropRightGridTextRotate; ++ident)
        if (ident != T::PropDecimals && ident != T::ObjFont)
            text->SetPVBoolean(ident, false);
    auto* frame = Open<TKFRM_SitePlanGridText>(text);
    ASSERT_NE(frame->SubFrameFont, nullptr);
    const struct {
        TKolvexCheckBox* Box;
        quint8 Ident;
        // Two boxes share each older flag: top and bottom one pair, left and right the other, and
        // the rotations in the same way.
        quint8 Older;
    } cases[] = {
        {frame->CBTop, T::PropTopGridText, T::PropTopBottomTexts},
        {frame->CBRTop, T::PropTopGridTextRotate, T::PropTopBottomRotate},
        {frame->CBBottom, T::PropBottomGridText, T::PropTopBottomTexts},
        {frame->CBRBottom, T::PropBottomGridTextRotate, T::PropTopBottomRotate},
        {frame->CBLeft, T::PropLeftGridText, T::PropSideTexts},
        {frame->CBRLeft, T::PropLeftGridTextRotate, T::PropSideRotate},
        {frame->CBRight, T::PropRightGridText, T::PropSideTexts},
        {frame->CBRRight, T::PropRightGridTextRotate, T::PropSideRotate},
    };
    // Each box is switched on and off again before the next one. If the top label stayed on, the
    // older flag it shares with the bottom label would already be set, and the click on the bottom
    // box would prove nothing.
    for (const auto& c : cases) {
        c.Box->click();
        EXPECT_TRUE(text->GetPVBoolean(c.Ident)) << c.Box->objectName().toStdString();
        EXPECT_TRUE(text->GetPVBoolean(c.Older)) << c.Box->objectName().toStdString();
        EXPECT_EQ(TakeCodes(), QList<qintptr>{201}) << c.Box->objectName().toStdString();
        c.Box->click();
        EXPECT_FALSE(text->GetPVBoolean(c.Ident)) << c.Box->objectName().toStdString();
        EXPECT_FALSE(text->GetPVBoolean(c.Older)) << c.Box->objectName().toStdString();
        // Drops the code of the second click; otherwise the next box would find two codes where
        // one is expected.
        TakeCodes();
    }
    TypeInto(frame->EDKomma, u"3"_s);
    EXPECT_EQ(text->Decimals(), 3);
}

TEST_F(SitePlanEditorFramesTest, BordersAndGridWriteTheirFlagsAndReport201)
{
    auto* borders = New<TKClass_SitePlanBorders>();
    // Cleared first, so that one click on a box must turn its side on whatever the defaults are.
    for (quint8 ident = TKClass_SitePlanBorders::PropDrawLeft; ident <= TKClass_SitePlanBorders::PropDrawBottom; ++ident)
        borders->SetPVBoolean(ident, false);
    auto* frame = Open<TKFRM_SitePlanBorders>(borders);
    ASSERT_NE(frame->SubFrameLine, nullptr);
    // The nested frame has to work on the border line of these borders itself, or changes made
    // there would not reach the object being edited.
    EXPECT_EQ(frame->SubFrameLine->GetPropertyClassObject(), static_cast<TK_Kolvex*>(borders->BorderLine()));
    const struct {
        TKolvexCheckBox* Box;
        bool (TKClass_SitePlanBorders::*Get)() const;
    } sides[] = {{frame->CBLeft, &TKClass_SitePlanBorders::DrawLeft},
                 {frame->CBRight, &TKClass_SitePlanBorders::DrawRight},
                 {frame->CBTop, &TKClass_SitePlanBorders::DrawTop},
                 {frame->CBBottom, &TKClass_SitePlanBorders::DrawBottom}};
    for (const auto& side : sides) {
        side.Box->click();
        EXPECT_TRUE((borders->*side.Get)()) << side.Box->objectName().toStdString();
        EXPECT_EQ(TakeCodes(), QList<qintptr>{201});
    }

    auto* grid = New<TKClass_SitePlanGrid>();
    // Set before the frame is opened, because the radio buttons take their state from the object
    // when the frame is filled.
    grid->SetFixedDivisions(false);
    auto* gridFrame = Open<TKFRM_SitePlanGrid>(grid);
    EXPECT_TRUE(gridFrame->RBAbstand->isChecked());
    gridFrame->RBStepCount->click();
    EXPECT_TRUE(grid->FixedDivisions());
    TypeInto(gridFrame->EDStepCount, u"12"_s);
    EXPECT_EQ(grid->Divisions(), 12);
    // The distance is written although the grid is now set to fixed divisions, so both values are
    // kept whichever of the two is in use.
    TypeInto(gridFrame->EDAbst, FloatToStrFixedLocal(250.5, 1));
    EXPECT_DOUBLE_EQ(grid->Distance(), 250.5);
    for (qintptr code : TakeCodes())
        EXPECT_EQ(code, 201);
}

TEST_F(SitePlanEditorFramesTest, ASymbolLibraryThatCannotBeLoadedKeepsThePreviousOne)
{
    auto* type = New<TKClass_SitePlanSymbolType>();
    type->SetSymbolLibrary(u"SYMS"_s);
    type->SetSymbolNumber(5);
    type->SetFromData(false);
    auto* frame = Open<TKFRM_SitePlanSymbolType>(type);
    EXPECT_TRUE(frame->TheSymbBox->isEnabled());
    EXPECT_FALSE(frame->CBVars->isEnabled());

    const int broken = frame->CBSymbTabs->findText(u"BROKEN"_s);
    ASSERT_GE(broken, 0);
    // The driver has to be waiting before the choice is made: the message is modal and holds up
    // ChooseItem until its OK button is clicked.
    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    ChooseItem(frame->CBSymbTabs, broken);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, u"The signature/symbol table BROKEN could not be loaded."_s);
    // After the failure nothing may have moved: library, symbol number and the text in the chooser
    // are as before, and no change is reported.
    EXPECT_EQ(type->SymbolLibrary(), u"SYMS"_s);
    EXPECT_EQ(type->SymbolNumber(), 5);
    EXPECT_EQ(frame->CBSymbTabs->currentText(), u"SYMS"_s);
    EXPECT_TRUE(TakeCodes().isEmpty());

    const int loads = frame->CBSymbTabs->findText(u"ZOZAVAD"_s);
    ASSERT_GE(loads, 0);
    ChooseItem(frame->CBSymbTabs, loads);
    EXPECT_EQ(type->SymbolLibrary(), u"ZOZAVAD"_s);
    // ZOZAVAD also has a symbol 5, yet the number is not carried over: a change of library starts
    // again at symbol 1. Library and number are reported together with a single 209.
    EXPECT_EQ(type->SymbolNumber(), 1);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{209});

    // Read from the data: the picker gives way to the field chooser.
    frame->RBRead->click();
    EXPECT_TRUE(type->FromData());
    EXPECT_FALSE(frame->TheSymbBox->isEnabled());
    EXPECT_TRUE(frame->CBVars->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{209});
    // The angle in degrees, stored in tenths; the slider follows the edit.
    TypeInto(frame->EdAngle, u"45"_s);
    // 45 degrees are stored as 450 tenths, while the slider counts in whole degrees. A change of
    // angle reports 201, unlike the 209 for a change of the symbol's source.
    EXPECT_EQ(type->Angle(), 450);
    EXPECT_EQ(frame->TBAngle->value(), 45);
    for (qintptr code : TakeCodes())
        EXPECT_EQ(code, 201);
}

TEST_F(SitePlanEditorFramesTest, SizeAndColourAreFixedOrReadFromAField)
{
    auto* size = New<TKClass_SitePlanSizeType>();
    size->SetFromData(false);
    // Tenths of a millimetre, so the edit shows 3.0.
    size->SetWidth(30);
    auto* sizeFrame = Open<TKFRM_SitePlanSizeType>(size);
    EXPECT_EQ(sizeFrame->EDX->Value(), 3.0);
    TypeInto(sizeFrame->EDX, Mm(12.5));
    EXPECT_EQ(size->Width(), 125);
    TypeInto(sizeFrame->EDY, Mm(80.0));
    // 80 mm would be 800 tenths and is cut to the upper limit of 500.
    EXPECT_EQ(size->Height(), 500) << "held to 50 mm";
    for (qintptr code : TakeCodes())
        EXPECT_EQ(code, 202);
    sizeFrame->RBRead->click();
    EXPECT_TRUE(size->FromData());
    EXPECT_FALSE(sizeFrame->EDX->isEnabled());
    EXPECT_TRUE(sizeFrame->CBVars->isEnabled());
    for (qintptr code : TakeCodes())
        EXPECT_EQ(code, 202);

    auto* colour = New<TKClass_SitePlanColorType>();
    colour->SetFromData(true);
    colour->SetTransparent(false);
    // Reading from the data concerns the colour alone. The colour box is locked, but the choice
    // between opaque and transparent can still be changed, as the next click shows.
    auto* colourFrame = Open<TKFRM_SitePlanColorType>(colour);
    EXPECT_FALSE(colourFrame->ColorBox->isEnabled());
    EXPECT_TRUE(colourFrame->RBOp->isChecked());
    colourFrame->RBTrans->click();
    EXPECT_TRUE(colour->Transparent());
    colourFrame->RBNoRead->click();
    EXPECT_FALSE(colour->FromData());
    EXPECT_TRUE(colourFrame->ColorBox->isEnabled());
    // Exactly one code for each of the two clicks; switching the colour box on again reports
    // nothing of its own.
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{201, 201}));

    // A field chooser entry names its field in brackets.
    EXPECT_EQ(SitePlanFieldOfEntry(u"Long name [LONGNAME]"_s), u"LONGNAME"_s);
    // An entry without brackets is itself the field name and is returned without the surrounding
    // blanks.
    EXPECT_EQ(SitePlanFieldOfEntry(u" XCOORD "_s), u"XCOORD"_s);
}

TEST_F(SitePlanEditorFramesTest, AMapFrameShowsItsOffsetsOnlyInsideAMapLayout)
{
    auto* layout = New<TKClass_EGIS_MapLayout>();
    // The frame is created inside the layout's own collection, which is what gives it offsets to
    // edit. The same class created on its own, further below, has no such frame.
    auto* inLayout =
        ObjectAs<TKClass_SitePlanFrame>(layout->Frames()->AddClassToCollection(ClassOf<TKClass_SitePlanFrame>()));
    ASSERT_NE(inLayout, nullptr);
    // The first argument is the object the editing starts from, the second the node whose frame is
    // wanted. -6000 mm would be -60000 tenths and is held at -32768.
    auto* frame = OpenFrame<TKFRM_SitePlanFrame>(layout, inLayout);
    ASSERT_NE(frame, nullptr) << "the offset frame is the map frame's frame inside a layout";
    TypeInto(frame->EDX, Mm(-6000.0));
    EXPECT_EQ(inLayout->OffsetX(), -32768);
    TypeInto(frame->EDY, Mm(2.5));
    EXPECT_EQ(inLayout->OffsetY(), 25);
    for (qintptr code : TakeCodes())
        EXPECT_EQ(code, 201);

    auto* alone = New<TKClass_SitePlanFrame>();
    EXPECT_EQ(OpenFrame<TKFRM_SitePlanFrame>(alone, alone), nullptr) << "outside a layout no offsets are edited";
}

TEST_F(SitePlanEditorFramesTest, TheObjectsFrameNamesThePlansObjects)
{
    auto* objects = New<TKClass_SitePlanObjects>();
    auto* frame = Open<TKFRM_SiteplanObjects>(objects);
    // The expected text is put together from the message table, so the comparison does not depend
    // on the wording stored there.
    EXPECT_EQ(frame->BTObjects->text(), MessageText(2397) + u": "_s + MessageText(1408));
}

// The scale bar's view is edited by the page frames' scale-bar frame, found through its row.
class ScaleBarViewFrameTest : public SitePlanEditorFramesTest {
protected:
    void StartFrames() override
    {
        // The site-plan frames are registered first, then the page frames, among which the editor
        // for the view of the scale bar is found.
        SitePlanEditorFramesTest::StartFrames();
        RegisterGraphicsPageFrames();
    }
};

TEST_F(ScaleBarViewFrameTest, TheViewNodeOfAMapScaleBarShowsTheDivisionsAndTheTwoAlignments)
{
    auto* bar = New<TKClass_EGIS_MapScaleBar>();
    TKClass_ScaleBar* view = bar->ScaleBarParams()->ScaleBar();
    ASSERT_NE(view, nullptr);
    // Set before opening, because the frame reads the alignment when it is filled. RB1 stands for
    // left and RB2 for right, and clicking one after the other proves that both directions are
    // written.
    view->SetAlignment(taLeftJustify);
    auto* frame = OpenFrame<TKFRM_ScaleBar>(bar, view);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ED_DividerCount->IntValue(), view->Dividers());
    EXPECT_TRUE(frame->RB1->isChecked());
    frame->RB2->click();
    EXPECT_EQ(view->Alignment(), taRightJustify);
    frame->RB1->click();
    EXPECT_EQ(view->Alignment(), taLeftJustify);
}

class MapExtentFrameTest : public SitePlanEditorFramesTest {
protected:
    void SetUp() override
    {
        SitePlanEditorFramesTest::SetUp();
        // A map of 2000 m by 500 m shown 20 cm wide: 1 : 10000.
        Info.RoundMapLimits = false;
        Info.MapExtentXMax = 2000;
        Info.MapExtentYMax = 500;
        Info.MapWidth = 2000;
        Info.MapHeight = 500;
        Picture = ObjectAs<TKTest_FrameMapPicture>(Keep(TK_Kolvex::CreateRoot<TKTest_FrameMapPicture>()));
        Picture->Info = &Info;
        // The rectangle is in tenths of a millimetre: 2000 are 20 cm for 2000 m and 500 are 5 cm
        // for 500 m, which gives 1 : 10000 in both directions.
        Picture->SetElementRectangle(QRect(0, 0, 2000, 500));
        // Part of the picture's own map layout and therefore borrowed. Turning off user extent,
        // user centre and kept scale puts the frame into its automatic mode, the starting point of
        // the tests below.
        Extent = Picture->GetObjectAs<TKClass_EGIS_MapLayout>(TKClass_DrawVarPicture::ObjEGISMapLayout)->Extent();
        Extent->SetUserExtent(false);
        Extent->SetUserCenter(false);
        Extent->SetKeepScale(false);
    }
    // Clicks into the scale edit, as a user enters it; the scale dialog gets the value and OK,
    // or Cancel for none.
    void EnterScale(TKFRM_EGIS_MapLayoutExtent* Frame, std::optional<double> Scale)
    {
        TModalDialogDriver driver;
        // Registered before the click, since the dialog is modal and the handler runs while it is
        // open. Scale is captured by value, and the assertion leaves only the handler, not the
        // test.
        driver.Expect([Scale](QWidget* Dialog, const TModalDialogRecord&) {
            auto* dialog = qobject_cast<TGRF_EditReal*>(Dialog);
            ASSERT_NE(dialog, nullptr);
            if (!Scale) {
                dialog->BtCancel->click();
                return;
            }
            dialog->EDReal->SetValue(*Scale);
            dialog->BtOK->click();
        });
        QTest::mouseClick(Frame->REScale, Qt::LeftButton);
        // Lets waiting events run before the dialogs are counted, so that exactly one is expected
        // and none may turn up unannounced.
        ProcessEvents();
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    // Read from the picture's element and not from the frame, so it shows whether a new scale
    // really changed the drawing.
    QSize PictureSize() const { return QSize(Picture->Basic()->XWide(), Picture->Basic()->YWide()); }

    TADC_EGISMapInfo Info;
    TKTest_FrameMapPicture* Picture = nullptr;
    TKClass_EGIS_MapLayoutExtent* Extent = nullptr;
};

TEST_F(MapExtentFrameTest, AScaleIsAcceptedRefusedByTheTenMetreRuleOrCancelled)
{
    auto* frame = Open<TKFRM_EGIS_MapLayoutExtent>(Extent);
    EXPECT_TRUE(frame->RBAuto->isChecked());
    EXPECT_TRUE(frame->PNAutoExtend->isVisible());
    EXPECT_FALSE(frame->PNUserExtend->isVisible());
    EXPECT_EQ(frame->REScale->Text(), u"1 : "_s + FloatToStrFixedLocal(10000, 0));
    EXPECT_EQ(frame->REX1->Increment(), 100.0) << "the step of 1 : 10000";
    const QSize before = PictureSize();

    // 1 : 100 would draw the map 20 m by 5 m: refused, nothing changes.
    EnterScale(frame, 100.0);
    // At 1 : 100 the 2000 m would take 20 m of paper and the 500 m would take 5 m, and the notice
    // names both next to the limit of 10 m. The dialog itself was left with OK, so the refusal
    // comes after it.
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Msg, FormatMessagePattern(MessageText(4083), {u"20m : 5m"_s, u"10m"_s}));
    EXPECT_FALSE(Extent->KeepScale());
    EXPECT_EQ(PictureSize(), before);
    EXPECT_TRUE(TakeCodes().isEmpty());

    // Cancelled: nothing either.
    EnterScale(frame, std::nullopt);
    // Still the one notice from the refused scale: cancelling adds none.
    EXPECT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(PictureSize(), before);
    EXPECT_TRUE(TakeCodes().isEmpty());

    // 1 : 5000: the map is drawn at twice the size and keeps its scale.
    EnterScale(frame, 5000.0);
    // 2000 m at 1 : 5000 are 0.4 m, or 4000 tenths, and 500 m are 1000 tenths. The extent of the
    // map stays as it is, and only the picture grows.
    EXPECT_EQ(PictureSize(), QSize(4000, 1000));
    EXPECT_TRUE(Extent->KeepScale());
    EXPECT_TRUE(frame->CBKeep->isChecked());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{291});
}

TEST_F(MapExtentFrameTest, TheCentredModeRecentresAndTheRoundingPairMovesTogether)
{
    auto* frame = Open<TKFRM_EGIS_MapLayoutExtent>(Extent);
    frame->RBCenter->click();
    EXPECT_TRUE(Extent->UserCenter());
    EXPECT_FALSE(Extent->UserExtent());
    EXPECT_FALSE(frame->CBKeep->isEnabled());
    EXPECT_TRUE(frame->PNUserCenter->isVisible());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});
    // A new scale re-centres the extent about the centre instead of resizing the map.
    const QSize before = PictureSize();
    EnterScale(frame, 20000.0);
    EXPECT_EQ(PictureSize(), before);
    // The picture keeps its 0.2 m, which at 1 : 20000 covers 4000 m. Half of that on either side
    // of the centre at 1000 gives -1000 to 3000.
    EXPECT_EQ(Extent->CenterXMin(), -1000.0);
    EXPECT_EQ(Extent->CenterXMax(), 3000.0);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});

    // Changed in the object and not through a control, so SetupEdits has to be called for the
    // boxes to show it before one of them is clicked.
    Extent->SetRoundLimits(false);
    frame->SetupEdits();
    frame->CBRound1->click();
    EXPECT_TRUE(Extent->RoundLimits());
    EXPECT_TRUE(frame->CBRound->isChecked()) << "the other box follows";
    TypeInto(frame->EDR1, FloatToStrFixedLocal(250, 2));
    EXPECT_EQ(Extent->RoundStep(), 250.0);
    // The rounding step is on show in two edits, and typing into one has to update the other as
    // well as the extent.
    EXPECT_EQ(frame->EDR->Value(), 250.0);
    TypeInto(frame->EDXMacro, u"  $XCOORD$ "_s);
    // The macro is stored without the blanks around it.
    EXPECT_EQ(Extent->CenterXMacro(), u"$XCOORD$"_s);
    for (qintptr code : TakeCodes())
        EXPECT_EQ(code, 202);

    // The user extent: its panel, its edits and "Set to maximum".
    frame->RBUser->click();
    EXPECT_TRUE(Extent->UserExtent());
    EXPECT_TRUE(frame->CBKeep->isEnabled());
    EXPECT_TRUE(frame->PNUserExtend->isVisible());
    TypeInto(frame->REX1, u"100"_s);
    EXPECT_EQ(Extent->UserXMin(), 100.0);
    // Replaces the 100 typed just before with the limits of the whole map, 0 to 2000 and 0 to 500,
    // in the object and in the edits alike.
    frame->BTSetMax->click();
    EXPECT_EQ(Extent->UserXMin(), 0.0);
    EXPECT_EQ(Extent->UserXMax(), 2000.0);
    EXPECT_EQ(Extent->UserYMax(), 500.0);
    EXPECT_EQ(frame->REX2->Value(), 2000.0);
}

} // namespace
} // namespace SitePlanEditorFrames_test
