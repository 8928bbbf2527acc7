// The frames of the borehole log's layer column: opened from the property tree as a user reaches
// them, filled from the log, edited through their controls, the log afterwards, the change codes
// posted and the nodes rebuilt.
#include "graphics/logs/frames/GraphicsLogsFrames.h"
#include "graphics/logs/frames/TKFRM_LogDrawType.h"
#include "graphics/logs/frames/TKFRM_LogFilters.h"
#include "graphics/logs/frames/TKFRM_LogLayers.h"
#include "graphics/logs/frames/TKFRM_LogLines.h"
#include "graphics/logs/frames/TKFRM_LogMainLayers.h"
#include "graphics/logs/frames/TKFRM_LogPlasticity.h"
#include "graphics/logs/frames/TKFRM_LogSign.h"
#include "graphics/logs/frames/TKFRM_LogSignLevel.h"
#include "graphics/logs/frames/TKFRM_LogSubLayers.h"
#include "graphics/logs/frames/TKFRM_LogSubLayersArea.h"
#include "graphics/logs/frames/TKFRM_LogSubLayersBISWENParams.h"
#include "graphics/logs/frames/TKFRM_LogSubLayersSymbol.h"
#include "graphics/logs/frames/TKFRM_LogTableType.h"
#include "graphics/logs/frames/TKFRM_SubLayersK1InterbeddingParams.h"
#include "graphics/logs/frames/TKLogPropertyFrame.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/window/frames/FRM_BasicLineHorz.h"
#include "tests/graphics/logs/frames/LogFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LogColumnFrames_test {
namespace {

// Settings of a log's layer column are shown in frames, changed through the controls and compared
// with the log, the posted codes and the property tree. Tests that depend on the tree select a
// node and count or search nodes after a click, while the others open a frame directly on its
// object. Values from one step stay in the shared log and uncollected codes stay in the list, so
// several tests reset the loaded object or drain the codes between steps. Lengths are stored in
// tenths of a millimetre and shown in millimetres, which explains the factor of ten between typed
// and expected numbers.
class LogColumnFramesTest : public LogFramesFixture {
protected:
    TKClass_LogLayers* Layers() const { return Log->LogLayers(); }
    TKClass_MainLayers* MainLayers() const { return Layers()->MainLayers(); }
    TKClass_SubLayers* SubLayers() const { return Layers()->SubLayers(); }
    TKClass_LogSpecialElements* Special() const { return Log->LogGraphic()->LogSpecialElements(); }
};

// ---------------------------------------------------------------------------------------------
// Registration and the way a user reaches a frame

TEST_F(LogColumnFramesTest, TheStartStepRegistersEveryFrameOfTheColumnForItsModelClasses)
{
    // The name index is emptied and one lookup must fail, so that a later success is owed to the
    // start step and not to an earlier registration in the same process.
    ResetFrameNameIndex();
    ASSERT_EQ(FindFrameClassByName(u"TKFRM_LogLayers"_s), nullptr);
    TKStartupSteps steps;
    RegisterGraphicsLogsFramesStartupSteps(steps);
    ASSERT_TRUE(steps.StepNames().contains(u"borehole log frames"_s));
    for (const TKStartupStep* step : steps.Steps())
        step->Start();
    FrameRegistrationFixture::ExpectFramesRegistered({}, {FrameClassOf<TKFRM_LogLayers>()});

    // The table the program registers at start, over the names the step put in the index.
    InitFrameClassRegistry();
    StartGraphicsLogsFrames();
    // A result above zero is required first, so a registration that finds no frames at all stops
    // here instead of failing once for each pair in the table below.
    ASSERT_GT(RegisterFrameClasses(), 0);
    // Some frames serve several classes: the area frame is bound to the layers of five variants
    // and the symbol frame to the symbols of two. A variant missing here would leave its node
    // without the shared frame.
    FrameRegistrationFixture::ExpectFramesRegistered(
        {
            {"TKClass_LogGraphic", FrameClassOf<TKFRM_LogDrawType>()},
            {"TKClass_LogTable", FrameClassOf<TKFRM_LogTableType>()},
            {"TKClass_LogLayers", FrameClassOf<TKFRM_LogLayers>()},
            {"TKClass_MainLayers", FrameClassOf<TKFRM_LogMainLayers>()},
            {"TKClass_LayerSign", FrameClassOf<TKFRM_LogSign>()},
            {"TKClass_LayerSignLevel", FrameClassOf<TKFRM_LogSignLevel>()},
            {"TKClass_SubLayers", FrameClassOf<TKFRM_LogSubLayers>()},
            {"TKClass_SubLayersVOSKLayers", FrameClassOf<TKFRM_LogSubLayersArea>()},
            {"TKClass_SubLayersK1Layers", FrameClassOf<TKFRM_LogSubLayersArea>()},
            {"TKClass_SubLayersK3Layers", FrameClassOf<TKFRM_LogSubLayersArea>()},
            {"TKClass_SubLayersR1Layers", FrameClassOf<TKFRM_LogSubLayersArea>()},
            {"TKClass_SubLayersZ1Layers", FrameClassOf<TKFRM_LogSubLayersArea>()},
            {"TKClass_SubLayersVOSKSymbols", FrameClassOf<TKFRM_LogSubLayersSymbol>()},
            {"TKClass_SubLayersZ1Symbols", FrameClassOf<TKFRM_LogSubLayersSymbol>()},
            {"TKClass_SubLayersBISWENParams", FrameClassOf<TKFRM_LogSubLayersBISWENParams>()},
            {"TKClass_SubLayersK1InterbeddingParams", FrameClassOf<TKFRM_SubLayersK1InterbeddingParams>()},
            {"TKClass_LogPlasticity", FrameClassOf<TKFRM_LogPlasticity>()},
            {"TKClass_LogLines", FrameClassOf<TKFRM_LogLines>()},
            {"TKClass_LogFilters", FrameClassOf<TKFRM_LogFilters>()},
        },
        {});
}

// The user selects the layer column below the element: the frame the registry gives for it
// shows the standard width of the loaded object's NEN type; switching to a type without the
// NEN option narrows the column, reporting the width once before the picture.
TEST_F(LogColumnFramesTest, LayerColumnFromThePropertyTreeFollowsTheTranslationTypesWidth)
{
    SetLoadedObject(2);
    auto* frame = dynamic_cast<TKFRM_LogLayers*>(SelectNode(Layers()));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(TakeCodes().isEmpty()) << "opening reports nothing";
    // The width is 200 tenths of a millimetre, which the edit shows as 20. Opening therefore can
    // change the log while the automatic width is on, although no code is posted for it.
    EXPECT_EQ(Layers()->LogWidth(), 200) << "the automatic width is stored when the frame opens";
    EXPECT_EQ(frame->EdWidth->Text(), u"20"_s);
    EXPECT_FALSE(frame->EdWidth->isEnabled());
    EXPECT_EQ(frame->CBL_TRC->currentIndex(), 0);
    EXPECT_EQ(frame->LBSelNorm->Caption(), u"current:  NEN (nederlands) [2]"_s);

    Choose(frame->CBL_TRC, u"INT (english) [5]"_s);
    EXPECT_EQ(Layers()->LogTRC(), 5);
    EXPECT_EQ(Layers()->LogWidth(), 100);
    EXPECT_EQ(frame->EdWidth->Text(), u"10"_s);
    // The new type changes the width from 200 to 100, so 210 for the width comes first and 203
    // follows. The comparison is on the whole list, so a swapped order or a repeated code fails.
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{210, 203}));
    EXPECT_EQ(frame->LBSelNorm->Caption(), QString()) << "only the automatic type names the current one";

}

// ---------------------------------------------------------------------------------------------
// The translation-type list

TEST_F(LogColumnFramesTest, TranslationTypeListSelectsTheStoredTypeOrTheAutomaticEntry)
{
    struct TRow {
        const char* Name;
        quint8 Stored;
        int LoadedLanguage;   // -1: no loaded object
        int Selected;
        QString Info;
    };
    // The list falls back to entry 0 for a type it does not hold, but the stored number must
    // survive: 99 selects the automatic entry and is still 99 afterwards. The caption needs three
    // things together, the automatic type, a loaded object and that object's type in the list,
    // which is why 77 gives no text.
    const TRow rows[] = {
        {"stored type in the list", 2, 5, 2, QString()},
        {"stored type not in the list", 99, 5, 0, QString()},
        {"automatic with a loaded object", 0, 5, 0, u"current:  INT (english) [5]"_s},
        {"automatic without a loaded object", 0, -1, 0, QString()},
        {"automatic, the object's type not in the list", 0, 77, 0, QString()},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // The element is shared by the rows, so the object loaded for the previous row has to be
        // removed before a row that expects none.
        Element->FrameObject = nullptr;
        if (row.LoadedLanguage >= 0)
            SetLoadedObject(quint16(row.LoadedLanguage));
        Layers()->SetLogTRC(row.Stored);
        // With the automatic width on, opening the frame may store a standard width. Switching it
        // off keeps that effect out of a test about filling without writing.
        Layers()->SetLogWidthAuto(false);
        auto* frame = Open<TKFRM_LogLayers>(Layers());
        EXPECT_EQ(frame->CBL_TRC->currentIndex(), row.Selected);
        EXPECT_EQ(frame->CBL_TRC->itemText(0), u"(Automatic)"_s);
        EXPECT_EQ(frame->LBSelNorm->Caption(), row.Info);
        EXPECT_EQ(Layers()->LogTRC(), row.Stored) << "filling writes nothing back";
        EXPECT_TRUE(TakeCodes().isEmpty());
    }
}

// A type whose libraries cannot be loaded: the list goes back to the automatic entry, the error
// reaches the user and nothing is stored or reported.
TEST_F(LogColumnFramesTest, TranslationTypeThatCannotBeLoadedLeavesTheStoredType)
{
    Layers()->SetLogTRC(0);
    auto* frame = Open<TKFRM_LogLayers>(Layers());
    Choose(frame->CBL_TRC, u"ÖNORM (österreichisch) [4]"_s);
    // Pending events are handled before the exceptions are read, so an error that is delivered
    // through the event loop has arrived by then.
    ProcessEvents();
    ASSERT_EQ(Exceptions.size(), 1);
    EXPECT_TRUE(Exceptions.first().contains(u"OENORM"_s)) << Exceptions.first().toStdString();
    // The collected error is removed once checked, so the last expectation of the test speaks only
    // for the second choice, which must load without one.
    Exceptions.clear();
    EXPECT_EQ(frame->CBL_TRC->currentIndex(), 0);
    EXPECT_EQ(Layers()->LogTRC(), 0);
    EXPECT_TRUE(TakeCodes().isEmpty());

    // A type that loads is stored afterwards.
    Choose(frame->CBL_TRC, u"NEN (nederlands) [2]"_s);
    EXPECT_EQ(Layers()->LogTRC(), 2);
    EXPECT_TRUE(Exceptions.isEmpty());
}

TEST_F(LogColumnFramesTest, WidthModesOfTheLayerColumn)
{
    Layers()->SetLogTRC(2);
    Layers()->SetLogWidthAuto(false);
    // 109 tenths are 10.9 mm and appear as 10. If filling the edit wrote its text back, the log
    // would hold 100 afterwards, so this value reveals an unwanted write.
    Layers()->SetLogWidth(109);
    auto* frame = Open<TKFRM_LogLayers>(Layers());
    EXPECT_EQ(frame->EdWidth->Text(), u"10"_s) << "whole millimetres drop the remainder";
    EXPECT_TRUE(frame->EdWidth->isEnabled());
    EXPECT_EQ(Layers()->LogWidth(), 109) << "a user width is left as it is";

    TypeInto(frame->EdWidth, u"35"_s);
    EXPECT_EQ(Layers()->LogWidth(), 350);
    const QList<qintptr> typed = TakeCodes();
    ASSERT_FALSE(typed.isEmpty());
    // Typing 35 may report more than once, so the list is compared with one of its own length
    // filled with 210. The check for an empty list comes before it, as that comparison would pass
    // without any code.
    EXPECT_EQ(typed, QList<qintptr>(typed.size(), 210));

    // The typed 350 differs from the standard 200, so this click really changes the width and
    // reports it once.
    Click(frame->RBAutoWidth);
    EXPECT_TRUE(Layers()->LogWidthAuto());
    EXPECT_EQ(Layers()->LogWidth(), 200) << "the NEN type's standard width";
    EXPECT_EQ(frame->EdWidth->Text(), u"20"_s);
    EXPECT_FALSE(frame->EdWidth->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{210});

    Click(frame->RBUserWidth);
    EXPECT_FALSE(Layers()->LogWidthAuto());
    EXPECT_TRUE(frame->EdWidth->isEnabled());
    EXPECT_TRUE(TakeCodes().isEmpty()) << "switching to a user width reports nothing";
    // Leaving the automatic mode kept the width at 200, so returning finds the same value. The
    // code depends on a changed width and not on the click, hence the empty list.
    Click(frame->RBAutoWidth);
    EXPECT_TRUE(TakeCodes().isEmpty()) << "the automatic width did not change";
}

// ---------------------------------------------------------------------------------------------
// Units of the edits

TEST(LogFrameUnitsTest, TenthsOfAMillimetreAndPenWidths)
{
    struct TLength {
        qint64 Stored;
        double Shown;
        qint64 Whole;
    };
    // The whole value is cut towards zero and not rounded: 109 gives 10, and -15 gives -1 rather
    // than -2. The exact value keeps the tenth, so 10.9 goes back to 109.
    for (const TLength& row : {TLength{15, 1.5, 1}, TLength{109, 10.9, 10}, TLength{200, 20, 20},
                               TLength{-15, -1.5, -1}, TLength{0, 0, 0}}) {
        SCOPED_TRACE(row.Stored);
        EXPECT_DOUBLE_EQ(kFrameUnitTenthsMM.Shown(row.Stored), row.Shown);
        EXPECT_EQ(kFrameUnitTenthsMM.ShownWhole(row.Stored), row.Whole);
        EXPECT_EQ(kFrameUnitTenthsMM.Stored(row.Shown), row.Stored) << "shown values go back unchanged";
    }
    struct TTyped {
        double Shown;
        qint64 Stored;
    };
    // Typed values are rounded to the nearest tenth of a millimetre: 12.64 becomes 126.4 and is
    // stored as 126, 12.66 becomes 126.6 and is stored as 127.
    for (const TTyped& row : {TTyped{12.6, 126}, TTyped{12.64, 126}, TTyped{12.66, 127}, TTyped{-100, -1000}}) {
        SCOPED_TRACE(row.Shown);
        EXPECT_EQ(kFrameUnitTenthsMM.Stored(row.Shown), row.Stored);
    }
    struct TPen {
        qint64 Stored;
        qint64 Shown;
    };
    // Pen widths are shown one higher than stored, so the stored 0 appears as 1 and 49 as 50. Both
    // directions are checked, because a shift in only one of them would move the width at every
    // save.
    for (const TPen& row : {TPen{0, 1}, TPen{49, 50}, TPen{4, 5}}) {
        SCOPED_TRACE(row.Stored);
        EXPECT_DOUBLE_EQ(kFrameUnitPenWidth.Shown(row.Stored), double(row.Shown));
        EXPECT_EQ(kFrameUnitPenWidth.Stored(double(row.Shown)), row.Stored);
    }
}

TEST_F(LogColumnFramesTest, LengthEditsShowMillimetresAndStoreTenths)
{
    TKClass_SubLayersVOSKLayers* area = SubLayers()->SubLayersVOSK()->SubLayersVOSKLayers();
    // An offset with a half millimetre is chosen on purpose: 15 must show as 1.5 and come back as
    // 15, which a whole-millimetre edit would turn into 10.
    area->SetXOffset(15);
    auto* areaFrame = Open<TKFRM_LogSubLayersArea>(area);
    EXPECT_EQ(areaFrame->EDOffset->Text(), u"1.5"_s);
    TypeInto(areaFrame->EDOffset, u"1.5"_s);
    EXPECT_EQ(area->XOffset(), 15) << "saving the shown value again keeps it";
    // Without the limit -250 mm would be stored as -2500. The edit stops at -100 mm, so -1000
    // arrives in the object.
    TypeInto(areaFrame->EDOffset, u"-250"_s);
    EXPECT_EQ(area->XOffset(), -1000) << "clamped to the edit's range";
    // The codes from the offset edits are dropped here, so the next check sees only what the
    // symbol frame posts.
    TakeCodes();

    TKClass_SubLayersZ1Symbols* symbols = SubLayers()->SubLayersZ1()->SubLayersZ1Symbols();
    // Width and height get different values, so exchanged edits would show up as 2.5 and 4.0 in
    // the wrong places.
    symbols->SetXWide(40);
    symbols->SetYWide(25);
    auto* symbolFrame = Open<TKFRM_LogSubLayersSymbol>(symbols);
    EXPECT_EQ(symbolFrame->EDX->Text(), u"4.0"_s);
    EXPECT_EQ(symbolFrame->EDY->Text(), u"2.5"_s);
    TypeInto(symbolFrame->EDY, u"12.6"_s);
    EXPECT_EQ(symbols->YWide(), 126);
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 201));

    TKClass_SubLayersBISWENParams* params = SubLayers()->SubLayersBISWEN()->SubLayersBISWENParams();
    // This height is shown in whole millimetres, so 205 appears as 20, and typing 35 stores 350.
    // The count in EDAnzahl has no unit and is stored as typed.
    params->SetMinBlockHeight(205);
    auto* paramsFrame = Open<TKFRM_LogSubLayersBISWENParams>(params);
    EXPECT_EQ(paramsFrame->EDHeight->Text(), u"20"_s);
    TypeInto(paramsFrame->EDHeight, u"35"_s);
    EXPECT_EQ(params->MinBlockHeight(), 350);
    TypeInto(paramsFrame->EDAnzahl, u"7"_s);
    EXPECT_EQ(params->MaxAnzahl(), 7);
    const QList<qintptr> paramCodes = TakeCodes();
    ASSERT_FALSE(paramCodes.isEmpty());
    EXPECT_EQ(paramCodes, QList<qintptr>(paramCodes.size(), 203));
}

TEST_F(LogColumnFramesTest, FillPatternPenWidthIsShownPlusOneAndReportedForPrinting)
{
    MainLayers()->SetSignPenWidth(0);
    auto* frame = Open<TKFRM_LogMainLayers>(MainLayers());
    EXPECT_EQ(frame->EdWidth->Text(), u"1"_s);
    // The typed 50 is stored as 49, the same shift by one as in the unit test for pen widths. The
    // code is 293 here, unlike the 210 posted for the column's width.
    TypeInto(frame->EdWidth, u"50"_s);
    EXPECT_EQ(MainLayers()->SignPenWidth(), 49);
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 293));
}

// ---------------------------------------------------------------------------------------------
// Filling, writing back and the tree

// No frame of the column writes to its object or reports anything while it is filled.
TEST_F(LogColumnFramesTest, OpeningAFrameWritesNothingAndReportsNothing)
{
    SetLoadedObject(5);
    // The automatic width must be off, because opening the layers frame would otherwise store the
    // standard width and change the streamed log.
    Layers()->SetLogWidthAuto(false);
    struct TRow {
        TK3PropertyFrameClass Frame;
        TK_Kolvex* Object;
    };
    // Each frame is paired with an object of a class it is registered for. A frame shared by
    // several variants appears once, with one of them standing for the rest.
    const TRow rows[] = {
        {FrameClassOf<TKFRM_LogDrawType>(), Log->LogGraphic()},
        {FrameClassOf<TKFRM_LogTableType>(), Log->LogGraphic()->LogTable()},
        {FrameClassOf<TKFRM_LogLayers>(), Layers()},
        {FrameClassOf<TKFRM_LogMainLayers>(), MainLayers()},
        {FrameClassOf<TKFRM_LogSign>(), MainLayers()->LayerSign()},
        {FrameClassOf<TKFRM_LogSignLevel>(), MainLayers()->LayerSignLevel()},
        {FrameClassOf<TKFRM_LogSubLayers>(), SubLayers()},
        {FrameClassOf<TKFRM_LogSubLayersArea>(), SubLayers()->SubLayersK1()->SubLayersK1Layers()},
        {FrameClassOf<TKFRM_LogSubLayersSymbol>(), SubLayers()->SubLayersVOSK()->SubLayersVOSKSymbols()},
        {FrameClassOf<TKFRM_LogSubLayersBISWENParams>(), SubLayers()->SubLayersBISWEN()->SubLayersBISWENParams()},
        {FrameClassOf<TKFRM_SubLayersK1InterbeddingParams>(),
         SubLayers()->SubLayersK1()->SubLayersK1Interbedding()->SubLayersK1InterbeddingParams()},
        {FrameClassOf<TKFRM_LogPlasticity>(), Special()->LogPlasticity()},
        {FrameClassOf<TKFRM_LogLines>(), Special()->LogLines()},
        {FrameClassOf<TKFRM_LogFilters>(), Special()->LogFilters()},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Frame->Name);
        // The log is streamed anew for each row, so a difference points to the frame named in the
        // trace and not to one opened earlier.
        const QByteArray before = Stream(*Log);
        OpenFrame(row.Frame, row.Object);
        // Filling runs a second time on controls that already hold values, so a write triggered by
        // refreshing an open frame is caught as well as one triggered by opening it.
        Frame->RefreshPropertyFrameData(0);
        EXPECT_EQ(Stream(*Log), before);
        EXPECT_TRUE(TakeCodes().isEmpty());
    }
}

TEST_F(LogColumnFramesTest, DrawTypeRebuildsTheGraphicsNodeAndReportsTheSwitch)
{
    TKClass_LogGraphic* graphic = Log->LogGraphic();
    auto* frame = dynamic_cast<TKFRM_LogDrawType*>(SelectNode(graphic));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBGraphic->isChecked());
    ASSERT_NE(Tree->SearchNodeByData(Layers(), false), nullptr);
    // The table has no node while the log is drawn as a graphic. Checking both nodes before and
    // after the click shows that one replaces the other.
    EXPECT_EQ(Tree->SearchNodeByData(graphic->LogTable(), false), nullptr);

    Click(frame->RBTable);
    EXPECT_EQ(graphic->DrawType(), dlogdt_table);
    EXPECT_NE(Tree->SearchNodeByData(graphic->LogTable(), false), nullptr) << "the table settings are shown now";
    EXPECT_EQ(Tree->SearchNodeByData(Layers(), false), nullptr);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{211});
}

TEST_F(LogColumnFramesTest, TableTypeRebuildsTheTableNode)
{
    TKClass_LogGraphic* graphic = Log->LogGraphic();
    // The draw type is set on the log before the node is selected, since the table's node is in
    // the tree only while the table is the chosen drawing.
    graphic->SetDrawType(dlogdt_table);
    TKClass_LogTable* table = graphic->LogTable();
    auto* frame = dynamic_cast<TKFRM_LogTableType*>(SelectNode(table));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBTable->isChecked());
    EXPECT_EQ(ChildNodes(table), 3) << "the boundary, side and tick lines";

    Click(frame->RBCircle);
    EXPECT_EQ(table->TableType(), dlogtt_circle);
    // The children go from three line nodes to the single fill node. The count shows that the old
    // nodes were removed, and the search that follows shows which one took their place.
    EXPECT_EQ(ChildNodes(table), 1) << "the frame fill";
    EXPECT_NE(Tree->SearchNodeByData(table->SignOutLine(), false), nullptr);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});
}

TEST_F(LogColumnFramesTest, SubLayerStandardRebuildsTheNodeWithoutAReport)
{
    // The object type is defined before the frame opens, because the list is filled at that point.
    // It then holds two entries, with the first one standing for the empty configuration.
    DefineObjectType(u"K1BORLOG"_s, u"Boring K1"_s);
    SubLayers()->SetConfigType(slcft_empty);
    auto* frame = dynamic_cast<TKFRM_LogSubLayers*>(SelectNode(SubLayers()));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->CBLocTypes->count(), 2);
    EXPECT_EQ(frame->CBLocTypes->currentIndex(), 0);
    EXPECT_EQ(ChildNodes(SubLayers()), 0);

    Choose(frame->CBLocTypes, u"Boring K1 [K1BORLOG]"_s);
    EXPECT_EQ(SubLayers()->ConfigType(), slcft_k1);
    EXPECT_GT(ChildNodes(SubLayers()), 0) << "the K1 variant's nodes";
    // The nodes below were rebuilt, but choosing the standard posts no code. A click on the
    // drawing box afterwards does post one, so the silence belongs to this list alone.
    EXPECT_TRUE(TakeCodes().isEmpty());

    // The flag is remembered and compared for a change, so the test does not depend on whether
    // sublayers are drawn by default.
    const bool drawn = SubLayers()->DrawSubLayers();
    Click(frame->CBDrawSubLayers);
    EXPECT_NE(SubLayers()->DrawSubLayers(), drawn);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});
}

TEST_F(LogColumnFramesTest, MainLayerSwitchesWriteTheirFlags)
{
    auto* frame = dynamic_cast<TKFRM_LogMainLayers*>(SelectNode(MainLayers()));
    ASSERT_NE(frame, nullptr);
    // Drawing has to be on and nodes have to be present at the start, otherwise the click would
    // switch drawing on and the later count of 0 would prove nothing.
    ASSERT_TRUE(MainLayers()->DrawMainLayers());
    const int nodes = ChildNodes(MainLayers());
    ASSERT_GT(nodes, 0);
    Click(frame->CBDrawMainLayers);
    EXPECT_FALSE(MainLayers()->DrawMainLayers());
    EXPECT_EQ(ChildNodes(MainLayers()), 0) << "the signs, levels and borders are hidden";
    Click(frame->CBTransparent);
    // The flag is compared with the box and not with a fixed value, which holds whatever the
    // setting was before the click. The final list then needs one 201 for each of the two clicks.
    EXPECT_EQ(MainLayers()->Transparent(), frame->CBTransparent->isChecked());
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{201, 201}));
}

// ---------------------------------------------------------------------------------------------
// Fill patterns

TEST_F(LogColumnFramesTest, AutomaticFillPatternNamesTheChoiceForTheLoadedObject)
{
    struct TRow {
        const char* Name;
        quint8 SignType;
        int LoadedLanguage;
        QString Info;
    };
    // The caption appears only when the automatic pattern is chosen and an object is loaded. Its
    // text follows the object's type: 2 gives 'in percent' and 5 gives 'mixed'.
    const TRow rows[] = {
        {"NEN type", dlogst_auto, 2, u"current:  in percent"_s},
        {"other type", dlogst_auto, 5, u"current:  mixed"_s},
        {"not automatic", dlogst_maincols, 2, QString()},
        {"no loaded object", dlogst_auto, -1, QString()},
    };
    TKClass_LayerSign* sign = MainLayers()->LayerSign();
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        Element->FrameObject = nullptr;
        if (row.LoadedLanguage >= 0)
            SetLoadedObject(quint16(row.LoadedLanguage));
        sign->SetSignType(TLayerSignType(row.SignType));
        auto* frame = Open<TKFRM_LogSign>(sign);
        EXPECT_EQ(frame->LB1->Caption(), row.Info);
    }

    // Frame still points to the frame opened for the last row, whose pattern was automatic, so
    // RBKopf is a real change and RBAuto leads back.
    auto* frame = static_cast<TKFRM_LogSign*>(Frame);
    Click(frame->RBKopf);
    EXPECT_EQ(sign->SignType(), dlogst_firstmainprozent);
    Click(frame->RBAuto);
    EXPECT_EQ(sign->SignType(), dlogst_auto);
    // The loop took no codes, so a list of exactly two also proves that opening the four frames
    // before it posted nothing.
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{203, 203}));
}

TEST_F(LogColumnFramesTest, FillPatternLevelsTogetherOrSeparately)
{
    TKClass_LayerSignLevel* level = MainLayers()->LayerSignLevel();
    level->SetLevelType(dlogsl_unique);
    level->SetMergedLevel(2);
    // Level 9 has no entry in the list, so the box shows entry 0 while the object keeps 9. It is
    // checked again after another level has been changed, to show that the frame does not write
    // all its boxes back together.
    level->SetSignLevel(9);
    auto* frame = Open<TKFRM_LogSignLevel>(level);
    EXPECT_EQ(frame->CBMergeLevel->currentIndex(), 2);
    EXPECT_EQ(frame->CBMergeLevel->currentText(), u"Level 2"_s);
    EXPECT_EQ(frame->CBSign->currentIndex(), 0) << "an unknown level shows the automatic entry";
    EXPECT_TRUE(frame->CBMergeLevel->isEnabled());
    EXPECT_FALSE(frame->CBBackColor->isEnabled());
    EXPECT_FALSE(frame->LBSign->isEnabled());
    EXPECT_EQ(frame->CBSign->toolTip(), QString()) << "no fields without a loaded object";

    Click(frame->RBDiff);
    // The names are easy to mix up: the button for separate levels stores dlogsl_merge, while
    // dlogsl_unique belongs to the one common level. The enabled boxes confirm it, with
    // CBMergeLevel active for dlogsl_unique and the separate lists active after this click.
    EXPECT_EQ(level->LevelType(), dlogsl_merge);
    EXPECT_FALSE(frame->CBMergeLevel->isEnabled());
    EXPECT_TRUE(frame->CBBackColor->isEnabled());
    EXPECT_TRUE(frame->LBSign->isEnabled());
    Choose(frame->CBBackColor, u"Level 3"_s);
    EXPECT_EQ(level->BackColorLevel(), 3);
    EXPECT_EQ(level->SignLevel(), 9) << "the other levels stay";
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{203, 203}));
}

// ---------------------------------------------------------------------------------------------
// Variant frames and the embedded line frames

TEST_F(LogColumnFramesTest, VariantFramesWriteOnlyTheirOwnClassesButReportAlways)
{
    TKClass_SubLayersK3Layers* k3 = SubLayers()->SubLayersK3()->SubLayersK3Layers();
    auto* areaFrame = Open<TKFRM_LogSubLayersArea>(k3);
    const bool drawn = k3->DrawLayers();
    Click(areaFrame->CBDrawSubLayersAreas);
    EXPECT_NE(k3->DrawLayers(), drawn);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{201});

    // The symbol frame bound to a layer variant reads and writes nothing of it.
    const QByteArray before = Stream(*k3);
    // The frame for symbols is opened on an object of a layer class, so its Variant() finds
    // nothing to work on. The click must then leave the streamed object as it was, but the code is
    // posted all the same, because reporting does not depend on a successful write.
    auto* symbolFrame = Open<TKFRM_LogSubLayersSymbol>(k3);
    EXPECT_EQ(symbolFrame->Variant(), nullptr);
    Click(symbolFrame->CBDrawSymbols);
    EXPECT_EQ(Stream(*k3), before);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{201});
}

TEST_F(LogColumnFramesTest, LineFramesAreEmbeddedByNameAndEditTheLogsLines)
{
    TKClass_LogLines* lines = Special()->LogLines();
    auto* frame = Open<TKFRM_LogLines>(lines);
    // The embedded frames are used without further checks below, so a missing one has to end the
    // test here.
    ASSERT_NE(frame->SubFrameCenter, nullptr);
    ASSERT_NE(frame->SubFrameBottom, nullptr);
    EXPECT_EQ(frame->SubFrameCenter->FrameClassType(), FrameClassOf<TKFRM_BasicLineHorz>());
    EXPECT_EQ(frame->SubFrameCenter->objectName(), u"SubFrameCenter"_s);
    EXPECT_EQ(frame->SubFrameCenter->GetPropertyClassObject(), lines->CenterLine());
    EXPECT_EQ(frame->SubFrameBottom->GetPropertyClassObject(), lines->BottomLine());
    // The positions depend on the real height of the embedded frames: the second label starts
    // below the first frame, and the panel reaches at least to the end of the second.
    EXPECT_GT(frame->LBBottom->y(), frame->SubFrameCenter->BottomEnd()) << "the second label below the first frame";
    EXPECT_GE(frame->FramePanel()->height(), frame->SubFrameBottom->BottomEnd());

    auto* bottom = static_cast<TKFRM_BasicLineHorz*>(frame->SubFrameBottom);
    TypeInto(bottom->EdWidthPixel, u"4"_s);
    Click(bottom->RBPixel);
    // The width is entered again after the pixel button is clicked, so the result is the one for
    // that mode: the typed 4 is stored as 3.
    TypeInto(bottom->EdWidthPixel, u"4"_s);
    EXPECT_EQ(lines->BottomLine()->Width(), 3);
    // The two embedded frames are of the same type, so this makes sure that an entry in the lower
    // one does not reach the centre line.
    EXPECT_NE(lines->CenterLine()->Width(), 3);
    // The number of codes from the line edits is of no interest here. They are dropped so that the
    // exact list at the end holds only the click on the plasticity box.
    TakeCodes();

    auto* plasticity = Open<TKFRM_LogPlasticity>(Special()->LogPlasticity());
    ASSERT_NE(plasticity->SubFrameType, nullptr);
    EXPECT_EQ(plasticity->SubFrameType->GetPropertyClassObject(), Special()->LogPlasticity()->LineType());
    Click(plasticity->CBDrawPlasticity);
    EXPECT_EQ(Special()->LogPlasticity()->DrawPlasticity(), plasticity->CBDrawPlasticity->isChecked());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{201});
}

TEST_F(LogColumnFramesTest, HelpPicturesShowTheSampleValuesWithoutAModel)
{
    // The frame is created straight from its class and no object is bound to it, so what it shows
    // can come only from the help mode. Since this bypasses OpenFrame, the fixture's Frame is set
    // by hand.
    auto* layers = static_cast<TKFRM_LogLayers*>(FrameClassOf<TKFRM_LogLayers>()->Create(Box));
    Frame = layers;
    layers->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(layers->CBDrawLayers->isChecked());
    EXPECT_EQ(layers->CBL_TRC->currentIndex(), 0);
    EXPECT_TRUE(layers->RBAutoWidth->isChecked());
    EXPECT_EQ(layers->EdWidth->Text(), u"10"_s);
    EXPECT_FALSE(layers->EdWidth->isEnabled());

    // This one goes through OpenFrame with a null object, which a frame has to accept while it is
    // being filled.
    auto* sign = static_cast<TKFRM_LogSign*>(OpenFrame(FrameClassOf<TKFRM_LogSign>(), nullptr));
    sign->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(sign->RBAuto->isChecked());
    // Without a loaded object the caption is normally empty, even for the automatic pattern. The
    // text here is a sample of the help mode and is not worked out from a type.
    EXPECT_EQ(sign->LB1->Caption(), u"current:  mixed"_s);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

} // namespace
} // namespace LogColumnFrames_test
