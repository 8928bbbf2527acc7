// The borehole log element: its rules, its calculation inside a single-object frame and the
// layer column drawn into export groups and images.
#include "graphics/logs/TK_DrawLog.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/TK_KolvexObject.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/graphics/logs/DrawLog_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DrawLog_test {
namespace {

// ---- Rules ----

TEST(DrawLogRulesTest, InterbeddingBlocksFollowTheDrawnHeight)
{
    // Height and Block share one unit. Dividing 176 by 50 leaves 26, more than half a block, so a
    // fourth block is added; 175 leaves exactly 25 and stays at 3.
    struct Case {
        qint32 Height, Block, Blocks;
    };
    // A remainder above half a block adds one; a block height of 0 (streams, converted
    // records) counts as 1 instead of dividing by zero.
    for (const Case& c : {Case{174, 50, 3}, Case{175, 50, 3}, Case{176, 50, 4}, Case{40, 50, 1}, Case{0, 50, 1},
                          Case{100, 0, 100}, Case{7, 1, 7}}) {
        // The height 0 case shows the lower limit: the remainder rule alone would give 0 blocks,
        // but the result is 1, so a caller can divide a layer's thickness by it. A height of 40
        // gives no whole block, and its remainder of 40 adds the one.
        EXPECT_EQ(TKClass_DrawLog::InterbeddingBlockCount(c.Height, c.Block), c.Blocks) << c.Height << " / " << c.Block;
    }
}

// The strip is returned through two reference parameters as absolute positions, not as an offset
// and a width. For 1000 to 1100 a fifth is 20, which leaves 40 on each side.
TEST(DrawLogRulesTest, FilterStripIsAFifthOfTheColumnInItsMiddle)
{
    qint32 left = 0;
    qint32 right = 0;
    TKClass_DrawLog::FilterStrip(1000, 1100, left, right);
    EXPECT_EQ(left, 1040);
    EXPECT_EQ(right, 1060);
    // A width that five does not divide: a fifth of 103 is 20.6 and comes out as 21. The margins
    // stay equal, 41 to the left (1000 to 1041) and 41 to the right (1062 to 1103).
    TKClass_DrawLog::FilterStrip(1000, 1103, left, right);
    EXPECT_EQ(left, 1041);
    EXPECT_EQ(right, 1062);
}

// Two lookups by object type are checked side by side: ComponentSourceFor names the kind of
// component data and the field with the layer type, SubLayerDrawingFor the family that draws the
// sub-layers. They agree for most types but are separate answers, as the BOBISWEN row shows.
TEST(DrawLogRulesTest, ObjectTypesChooseComponentsAndSubLayers)
{
    using K = TKClass_DrawLog;
    // Field stays empty for kinds that have no layer type field of their own, such as K1, K3 and
    // R1.
    struct Case {
        const char16_t* Type;
        K::TSubLayerKind Components;
        const char16_t* Field;
        K::TSubLayerKind Drawing;
    };
    // The rows in lower and mixed case (awthxvn, EnIsObOr) fix that the type name is matched
    // without regard to case. BOBISWEN has no component source and still has a drawing family;
    // TESTFRM stands for a type outside the table and gets slk_none from both lookups.
    for (const Case& c : {Case{u"ABDBVOSK", K::slk_VOSK, u"EGART", K::slk_VOSK},
                          Case{u"awthxvn", K::slk_VOSK, u"EGART", K::slk_VOSK},
                          Case{u"Z1BORLOG", K::slk_Z1, u"LAYERTYPE", K::slk_Z1},
                          Case{u"PMVNHA", K::slk_Z1, u"SART", K::slk_Z1},
                          Case{u"ABDBSEP3", K::slk_Z1, u"SART", K::slk_Z1},
                          Case{u"PELUROBJ", K::slk_Z1, u"SUBLAYTP", K::slk_Z1},
                          Case{u"EnIsObOr", K::slk_Z1, u"SUBLAYTP", K::slk_Z1},
                          Case{u"OENB4400", K::slk_Z1, u"SUBLAYTP", K::slk_Z1},
                          Case{u"K1BORLOG", K::slk_K1, u"", K::slk_K1},
                          Case{u"K3BORLOG", K::slk_K3, u"", K::slk_K3},
                          Case{u"MEBORLOG", K::slk_K3, u"", K::slk_K3},
                          Case{u"R1BORLOG", K::slk_R1, u"", K::slk_R1},
                          Case{u"BOBISWEN", K::slk_none, u"", K::slk_BISWEN},
                          Case{u"TESTFRM", K::slk_none, u"", K::slk_none}}) {
        const QString type = QString::fromUtf16(c.Type);
        const K::TComponentSource source = K::ComponentSourceFor(type);
        EXPECT_EQ(source.Kind, c.Components) << type.toStdString();
        EXPECT_EQ(source.LayerTypeField, QString::fromUtf16(c.Field)) << type.toStdString();
        EXPECT_EQ(K::SubLayerDrawingFor(type), c.Drawing) << type.toStdString();
    }
}

// ---- The element in a frame ----

class DrawLogTest : public DrawLogFixture {
protected:
    // These shortcuts return references into the live settings of the log, so a setter called
    // through them changes the element under test directly. Drawing switches show at the next
    // draw; after a change to the column width the tests run Calculate() or GetCalculateParams()
    // before reading the result.
    TKClass_ScaleParams& Scale() const { return *Frame->ScaleParams(); }
    TKClass_LogLayers& Layers() const { return *Log().LogLayers(); }
    TKClass_MainLayers& Main() const { return *Layers().MainLayers(); }
    TKClass_SubLayers& Sub() const { return *Layers().SubLayers(); }
    TKClass_LogSpecialElements& Special() const { return *Log().LogGraphic()->LogSpecialElements(); }
    TKClass_LogTextMacro& Macro() const { return *Log().LogText()->LogTextMacro(); }
    TKClass_LogTextOptions& TextOptions() const { return *Log().LogText()->LogTextOptions(); }
    TKClass_LogDataSource& Source() const { return *Log().LogDataSource(); }

    // The column's own drawing switches: layers and main layers on, no consistency, lines,
    // filters or sub-layers.
    void PlainColumn()
    {
        // Tests compare complete lists of group names and line counts. With marks, lines, filters
        // and sub-layers off, the fills of the main layers remain, and a test then switches on
        // just the part it examines.
        Layers().SetDrawLayers(true);
        Main().SetDrawMainLayers(true);
        Special().LogPlasticity()->SetDrawPlasticity(false);
        Special().LogLines()->SetDrawLines(false);
        Special().LogFilters()->SetDrawFilters(false);
        Sub().SetDrawSubLayers(false);
    }
    // A log of 1 to 2.5 to 4 m of an object of the type, calculated.
    void ThreeLayers(const QString& type = u"ABDBVOSK"_s)
    {
        // The numbers are layer bottoms, and each layer starts where the one before it ends, the
        // first at 0. That makes thicknesses of 1, 1.5 and 1.5 m, or 100, 150 and 150 units at
        // 1:100. Object and switches are set before Calculate(), which builds the pictures from
        // them.
        SetFrameObject(type, {1.0, 2.5, 4.0});
        PlainColumn();
        Calculate();
    }
    // Top of the column on page 1 and the column's edges.
    qint32 Top() const { return Element->Basic()->BeginPY(); }
    // Valid after a calculation, since both edges depend on its results.
    qint32 Left() const { return Element->Basic()->BeginPX(); }
    // InnerRight is measured from the element's own left edge and includes the room for the depth
    // texts (BasePX), so it is added to XPos and not to BeginPX.
    qint32 Right() const { return Element->Basic()->XPos() + Element->InnerRight; }
    TLogBlock Block(const QString& name, qint32 top, qint32 bottom) const
    {
        // Nested groups are named by their path, with a slash for each level below the top. Tests
        // count the slashes to tell a layer's fill from the parts inside it.
        return {u"BoreholeLog/"_s + name, TKRect{Left(), top, Right(), bottom}};
    }
    // The lines the column drew directly into its "BoreholeLog" group (not inside a fill).
    qsizetype DirectLines() const
    {
        // Reads the Export group left by the latest draw, so DrawBlocks() or DrawNames() has to
        // run first, and again after each change. If the first element is not a group, the loop
        // does not start and the result is 0.
        const auto* log = ObjectAs<TKClass_GrfExpGroup>(Export->Elements()->CollectionItemClass(0));
        qsizetype lines = 0;
        for (qsizetype i = 0; log && i < log->Elements()->Count(); ++i) {
            // Whatever is not itself a group counts as a line; the lines within a fill belong to
            // that fill's group and are not reached here.
            if (!ObjectAs<TKClass_GrfExpGroup>(log->Elements()->CollectionItemClass(i)))
                ++lines;
        }
        return lines;
    }
    // A component of the share in percent with its own sign number.
    static TSVO_ComponentPic Component(qint32 share, qint16 sign, qint32 order = 1)
    {
        // Share and order are independent: the share sets the thickness or width of a slice, the
        // order its place in the layer.
        TSVO_ComponentPic pic;
        pic.Anteil = share;
        pic.Folge = order;
        // Item() counts from 1, so a SignCount of 1 goes with Item(1).
        pic.FillSign.SignCount = 1;
        pic.FillSign.Item(1).SIdx = sign;
        return pic;
    }
};

// The room left of the column is the width of a sample depth text plus 50, and the column's right
// edge follows from it: InnerRight is BasePX plus the column width of 100.
TEST_F(DrawLogTest, ColumnLayoutFollowsTheLogFontAndTheColumnWidth)
{
    ThreeLayers();
    ASSERT_TRUE(Element->CalcOK) << int(Element->CalcError);
    qint32 width = 0;
    qint32 height = 0;
    // Measured with the same page world that the calculation uses; another world could give
    // another width, and the exact comparison with BasePX would fail.
    Log().LogText()->Schriftart()->GetTextExtend(Element->CalculationPageWorld(), u"888.00"_s, width, height);
    EXPECT_GT(width, 0);
    EXPECT_EQ(Element->Basic()->BasePX(), width + 50);
    EXPECT_EQ(Element->TRCBSWide, 100);
    EXPECT_EQ(Element->InnerRight, Element->Basic()->BasePX() + 100);
    EXPECT_EQ(Element->Basic()->MinXWide(), TKClass_DrawLog::ColumnMinXWide);
    EXPECT_EQ(Element->GetDefaultBasePX(), 150);
    // The column's horizontal world position is its centre, the vertical one its top.
    const TKClass_GraphicPage* page = Document->Page();
    ASSERT_NE(page, nullptr);
    // 50 is half of the column width of 100, so this position holds only for a column of that
    // width.
    EXPECT_DOUBLE_EQ(Element->Basic()->RXPos(), page->GetWX(Element->Basic()->BeginPX() + 50));
    EXPECT_DOUBLE_EQ(Element->Basic()->RYPos(), page->GetWY(Element->Basic()->BeginPY()));
    EXPECT_EQ(Element->Basic()->Ident(), KLOT_EDinCol);
    // A larger font widens the depth-text room on the next calculation.
    Log().LogText()->Schriftart()->SetFontSize(20);
    // Changing the font does not move anything by itself; the new text width enters BasePX here.
    Calculate();
    EXPECT_GT(Element->Basic()->BasePX(), width + 50);
    // BeginPX is the column's left edge. It stays at 200 while the text room grows, so the extra
    // room is gained on the left and the borehole keeps its place on the page.
    EXPECT_EQ(Element->Basic()->BeginPX(), 200) << "the column stays where it is";
}

// In the table form the margins do not depend on the font. For an XWide of 800 the inner right
// edge is at 780 and the texts get 760.
TEST_F(DrawLogTest, TableLayoutHasAFixedMargin)
{
    SetFrameObject(u"ABDBVOSK"_s, {1.0, 2.5});
    // The form has to be chosen before Calculate(), because the calculation fills BasePX,
    // InnerRight and MinXWide according to it.
    Log().LogGraphic()->SetDrawType(dlogdt_table);
    Calculate();
    EXPECT_EQ(Element->Basic()->BasePX(), 50);
    EXPECT_EQ(Element->InnerRight, Element->Basic()->XWide() - 20);
    EXPECT_EQ(Element->Basic()->MinXWide(), TKClass_DrawLog::TableMinXWide);
    EXPECT_EQ(Element->WideForText(), Element->Basic()->XWide() - 40);
    EXPECT_TRUE(Element->EchteTabelle());
    EXPECT_TRUE(Element->UseRectangleFaks());
}

// GetCalculateParams gathers its values in steps: defaults first, then what the table's
// description says, then what the log itself sets. The test adds these sources one after the other
// and keeps the earlier settings in place.
TEST_F(DrawLogTest, CalculateParamsTakeTheTableAndTheLogSettings)
{
    TKClass_KolvexObject* object = SetFrameObject(u"ABDBVOSK"_s, {1.0, 2.5});
    // A table name the object does not have is no error here: the parameters come out as defaults,
    // with 2 decimals, a column width of 100 and depths not counted from zero.
    Element->GetCalculateParams(object, u"NOTABLE"_s);
    EXPECT_EQ(Element->TRCTNach, 2);
    EXPECT_EQ(Element->TRCBSWide, 100);
    EXPECT_FALSE(Element->NullBased);

    // A fixed width of 25 mm, then automatic again: the translation type's width.
    Layers().SetLogWidthAuto(false);
    // The width is kept in 1/10 mm, so 250 is 25 mm. It counts only while the automatic width is
    // off; switching that on again brings back 100 although 250 is still stored.
    Layers().SetLogWidth(250);
    Calculate();
    EXPECT_EQ(Element->TRCBSWide, 250);
    EXPECT_EQ(Element->InnerRight - Element->Basic()->BasePX(), 250);
    Layers().SetLogWidthAuto(true);
    Calculate();
    EXPECT_EQ(Element->TRCBSWide, 100);

    // The table's translation type (2, a standard with wide columns) rules unless the log names
    // its own.
    TKClass_TableStructure* structure = object->TABLES_FindStructure(u"LAYERS"_s);
    // The description belongs to the object's table structure, so this one number reaches signs,
    // texts and the merging rule together, and with them the column width of 200.
    structure->Description()->SetTab_LanguageID(2);
    structure->Description()->SetOptionBit(TKClass_TableDescription::OptNullBased, true);
    Element->GetCalculateParams(object, u"LAYERS"_s);
    EXPECT_EQ(Element->SignTRC, 2);
    EXPECT_EQ(Element->TextTRC, 2);
    EXPECT_EQ(Element->SignMergeTRC, 2);
    EXPECT_EQ(Element->TRCBSWide, 200);
    EXPECT_EQ(Element->TextAlignTC, 1);
    EXPECT_TRUE(Element->NullBased);
    // The decimals of the depth texts come from the display format of the table's lower depth
    // field, not from the default used for an unknown table.
    EXPECT_EQ(Element->TRCTNach, structure->FieldDefs()->GetDisplayDecimals(structure->GetDepthToFldNr()));
    // The log's own translation types are split: this one rules the signs and, through them, the
    // width, which falls back from 200 to 100. The type set for the texts leaves the width alone.
    Layers().SetLogTRC(1);
    TextOptions().SetTextTRC(5);
    TextOptions().SetTextAlignTRC(2);
    // Once a sign type is chosen, SignMergeTRC carries that sign type's number instead of a
    // translation type, so its value must be read together with the sign settings.
    Main().LayerSign()->SetSignType(dlogst_maincols);
    Element->GetCalculateParams(object, u"LAYERS"_s);
    EXPECT_EQ(Element->SignTRC, 1);
    EXPECT_EQ(Element->TRCBSWide, 100);
    EXPECT_EQ(Element->TextTRC, 5);
    EXPECT_EQ(Element->TextAlignTC, 2);
    EXPECT_EQ(Element->SignMergeTRC, quint8(dlogst_maincols));

    // The stored macro follows the object's default unless it is the user's own.
    Macro().SetTextType(TWB_WhatText::DIN);
    // With any type other than UserDef tried here, a text stored by hand does not survive:
    // GetCalculateParams writes the object's default macro over it. The default is asked for with
    // translation type 5, the text type set above.
    Macro().SetTextMacro(u"$OWN$"_s);
    Element->GetCalculateParams(object, u"LAYERS"_s);
    EXPECT_EQ(Macro().TextMacro(), object->LAYERS_GetDefaultMacro(u"LAYERS"_s, 5, TTranslateTextKind::DIN));
    // UserDef protects the stored text; the type must be set before the parameters are taken, or
    // the text is replaced.
    Macro().SetTextType(TWB_WhatText::UserDef);
    Macro().SetTextMacro(u"$OWN$"_s);
    Element->GetCalculateParams(object, u"LAYERS"_s);
    EXPECT_EQ(Macro().TextMacro(), u"$OWN$"_s);
}

// BasePY is the height kept free above depth 0 for layers that start higher than the surface.
// Layers starting at or below 0 need none, with the automatic range as well as with a fixed one.
TEST_F(DrawLogTest, BasePYReservesRoomOnlyAboveDepthZero)
{
    SetFrameObject(u"ABDBVOSK"_s, {1.0});
    struct Case {
        double Top;
        bool Auto;
        qint32 BasePY;
    };
    // 1:100 is 0.01 m per 1/10 mm: 2 m above the surface take 200.
    for (const Case& c : {Case{-2, true, 200}, Case{0, true, 0}, Case{2, true, 0}, Case{-2, false, 200},
                          Case{0, false, 0}, Case{2, false, 0}}) {
        Scale().SetAutoRange(c.Auto);
        // SetLayers takes boundaries, so two depths make one layer. For a top of -2 the layer runs
        // from -2 to 1 m, and only the 2 m above 0 count: 2 / 0.01 = 200.
        SetLayers({c.Top, c.Top + 3});
        EXPECT_EQ(Element->CalculateBasePY(Element->CalculationPageWorld()), c.BasePY) << c.Top << " " << c.Auto;
    }
    // Before the first calculation, or after a failed one, there is no picture list; the result is
    // then 0 and the missing list is not touched.
    Element->DINPics.reset();
    EXPECT_EQ(Element->CalculateBasePY(Element->CalculationPageWorld()), 0);
}

// PictHG is the top and PictLG the bottom of a layer, both by an index from 0. The valid indexes
// here are 0 to 2; a query past them answers 0 and does not fail, so a 0 alone does not prove that
// the layer exists.
TEST_F(DrawLogTest, PicturesComeFromTheLayerTableAndAnswerTheColumnQuestions)
{
    ThreeLayers();
    ASSERT_EQ(Element->PictCount(), 3);
    EXPECT_DOUBLE_EQ(Element->PictHG(0), 0);
    EXPECT_DOUBLE_EQ(Element->PictLG(1), 2.5);
    EXPECT_DOUBLE_EQ(Element->PictLG(3), 0) << "outside the list";
    EXPECT_DOUBLE_EQ(Element->GetMinTiefe(), 0);
    EXPECT_DOUBLE_EQ(Element->GetMaxTiefe(), 4);
    EXPECT_DOUBLE_EQ(Element->GetMaxTiefeParams(), 4);
    EXPECT_FALSE(Element->IsCutted());
    // The sum adds the thicknesses 1, 1.5 and 1.5 m; the second value is the thickest single
    // layer.
    double sum = 0;
    double largest = 0;
    Element->GetSumAndMae(sum, largest);
    EXPECT_DOUBLE_EQ(sum, 4);
    EXPECT_DOUBLE_EQ(largest, 1.5);
    qint32 width = 0;
    double top = -1;
    double bottom = -1;
    // The first argument is a width limit. With -1 there is none and the element's own 800 is
    // returned, with 500 the result is 500. The bool tells whether there are pictures at all.
    EXPECT_TRUE(Element->GetMinElWide(-1, width, top, bottom));
    EXPECT_EQ(width, 800);
    EXPECT_DOUBLE_EQ(bottom, 4);
    // With the automatic range off, the depths come from the range settings and no longer from the
    // layers. They are read at the time of the question, so no new calculation is needed here.
    Scale().SetAutoRange(false);
    Scale().SetRangeFrom(1);
    Scale().SetRangeTo(3);
    EXPECT_TRUE(Element->GetMinElWide(500, width, top, bottom));
    EXPECT_EQ(width, 500);
    EXPECT_DOUBLE_EQ(top, 1);
    EXPECT_DOUBLE_EQ(bottom, 3);

    // Freeing the pictures leaves no list behind.
    Element->ClearElementPictures();
    EXPECT_EQ(Element->DINPics, nullptr);
    EXPECT_EQ(Element->DINTxte, nullptr);
    EXPECT_FALSE(Element->HasPict());
    EXPECT_FALSE(Element->GetMinElWide(-1, width, top, bottom));
}

// Both corrections are factors on the depths read from the table. Each CreateElementPictures()
// starts again from the table values, so repeated calls do not multiply a factor twice.
TEST_F(DrawLogTest, InclinationAndDepthFactorCorrectTheLayers)
{
    SetFrameObject(u"ABDBVOSK"_s, {1.0, 2.5, 4.0});
    PlainColumn();
    Scale().SetUseAngleInGraphic(true);
    // Half the drilled length counts as depth: the bottom at 1.0 m becomes 0.5 m and the one at 4
    // m becomes 2 m.
    Scale().AngleFactor = 0.5;
    Element->CreateElementPictures();
    ASSERT_EQ(Element->PictCount(), 3);
    EXPECT_DOUBLE_EQ(Element->PictLG(0), 0.5);
    EXPECT_DOUBLE_EQ(Element->PictLG(2), 2);
    // AngleFactor is still 0.5 but has no effect while the switch is off, so the depth factor
    // works alone: 4 * 2 = 8. With both it is 4 * 0.5 * 2 = 4.
    Scale().SetUseAngleInGraphic(false);
    Scale().SetFactor(2);
    Element->CreateElementPictures();
    EXPECT_DOUBLE_EQ(Element->PictLG(2), 8);
    Scale().SetUseAngleInGraphic(true);
    Element->CreateElementPictures();
    EXPECT_DOUBLE_EQ(Element->PictLG(2), 4) << "both corrections, one after the other";
}

// CalcElevations gets the highest elevation to align with. The borehole starts at 100 m, so a
// maximum of 102 puts an undrawn layer of 2 m on top and moves the other depths down by 2, the
// last bottom from 2.5 to 4.5.
TEST_F(DrawLogTest, ElevationOffsetPutsAGapOnTopAndKeepsTextsAligned)
{
    TKClass_KolvexObject* object = SetFrameObject(u"ABDBVOSK"_s, {1.0, 2.5});
    // The elevation is read from the object and not from the element, so it must be entered before
    // CalcElevations().
    object->GENDATA_SetFieldContent(u"ZCOORDB"_s, u"100"_s, true, false);
    SetLayers({0, 1, 2.5});
    // One text per layer, in the same order. Texts are found by layer index, so the inserted gap
    // needs an empty text at index 0; without it "first" would stand beside the gap and each later
    // text one layer too high.
    Element->DINTxte = std::make_unique<TSVO_LayerTexts>();
    Element->DINTxte->Add({u"first"_s, 1, nullptr});
    Element->DINTxte->Add({u"second"_s, 2.5, nullptr});
    Element->CalcElevations(102);
    ASSERT_EQ(Element->PictCount(), 3);
    EXPECT_EQ(Element->DINPics->Item(0).DrawType, svoldt_nodraw);
    EXPECT_DOUBLE_EQ(Element->PictLG(0), 2);
    EXPECT_DOUBLE_EQ(Element->PictLG(2), 4.5);
    EXPECT_EQ(Element->GetDINTxt(0), QString());
    EXPECT_EQ(Element->GetDINTxt(1), u"first"_s);
    EXPECT_EQ(Element->GetDINTxt(2), u"second"_s);
    EXPECT_EQ(Element->GetDINTxt(3), QString());

    // An object above the maximum shifts up; no text is inserted.
    Element->CalcElevations(99);
    // The count of 3 is the two texts plus the empty one from the first call. The offset is now 99
    // - 100 = -1, and without a gap on top no second empty text may appear.
    EXPECT_EQ(Element->DINTxte->Count(), 3);
}

// What makes two neighbours equal depends on the form: a borehole column compares signs, and texts
// too if they are drawn, while a table compares the texts. ReduceEqual changes both lists in
// place.
TEST_F(DrawLogTest, ReduceMergesEqualNeighbours)
{
    SetFrameObject(u"ABDBVOSK"_s, {1.0});
    Macro().SetReduce(true);
    // Main and secondary signs are compared (the standard's mixing).
    Element->SignMergeTRC = 1;
    // The marks are switched on for the consistency case further down, since consistencies are
    // compared while they are drawn.
    Special().LogPlasticity()->SetDrawPlasticity(true);
    // Rebuilds layers and texts for each case, because the previous ReduceEqual() has already
    // merged them. The depths of the texts count up from 1 and so match the layer bottoms 1, 2 and
    // 3.
    auto prepare = [&](const QStringList& texts) {
        SetLayers({0, 1, 2, 3});
        // Layers 1 and 2 look alike.
        Element->DINPics->Item(1).FillSign = Element->DINPics->Item(0).FillSign;
        Element->DINTxte = std::make_unique<TSVO_LayerTexts>();
        double bottom = 1;
        for (const QString& text : texts)
            Element->DINTxte->Add({text, bottom++, nullptr});
    };
    struct Case {
        TLogDrawType Form;
        bool DrawData;
        QStringList Texts;
        qsizetype Layers;
    };
    // In the column form, differing texts keep layers 1 and 2 apart only when texts are drawn. In
    // the table form the signs do not count: a, b, c stays at 3 although two signs are equal, and
    // a, b, b merges the last two although their signs differ.
    for (const Case& c : {Case{dlogdt_Borhole, false, {u"a"_s, u"b"_s, u"c"_s}, 2},
                          Case{dlogdt_Borhole, true, {u"a"_s, u"b"_s, u"c"_s}, 3},
                          Case{dlogdt_Borhole, true, {u"a"_s, u"a"_s, u"c"_s}, 2},
                          Case{dlogdt_table, false, {u"a"_s, u"b"_s, u"c"_s}, 3},
                          Case{dlogdt_table, false, {u"a"_s, u"b"_s, u"b"_s}, 2}}) {
        Log().LogGraphic()->SetDrawType(c.Form);
        TextOptions().SetDrawData(c.DrawData);
        prepare(c.Texts);
        Element->ReduceEqual();
        EXPECT_EQ(Element->PictCount(), c.Layers) << c.Form << c.DrawData << c.Texts.join(u',').toStdString();
        EXPECT_EQ(Element->DINTxte->Count(), c.Layers);
        // A merged layer takes over the bottom of the one it swallows, so the last layer still
        // ends at 3 and no depth is lost.
        EXPECT_DOUBLE_EQ(Element->PictLG(qint32(c.Layers) - 1), 3);
    }

    // Different consistencies keep the layers apart while they are drawn.
    Log().LogGraphic()->SetDrawType(dlogdt_Borhole);
    TextOptions().SetDrawData(false);
    prepare({u"a"_s, u"b"_s, u"c"_s});
    // The signs of the first two layers are equal, so this one mark is what prevents the merge.
    Element->DINPics->Item(1).Konsistenz.Mark(1).DrType = 4;
    Element->ReduceEqual();
    EXPECT_EQ(Element->PictCount(), 3);

    // A table counting from zero has one text more: it stays behind the merged layers.
    prepare({u"a"_s, u"b"_s, u"c"_s, u"bottom"_s});
    // Three layers become two and four texts become three: "b" goes with its layer, while the
    // extra text moves from index 3 to index 2, right behind the last layer.
    Element->ReduceEqual();
    ASSERT_EQ(Element->PictCount(), 2);
    ASSERT_EQ(Element->DINTxte->Count(), 3);
    EXPECT_EQ(Element->GetDINTxt(0), u"a"_s);
    EXPECT_EQ(Element->GetDINTxt(2), u"bottom"_s);
    EXPECT_DOUBLE_EQ(Element->PictLG(0), 2);

    // Without Reduce nothing changes.
    Macro().SetReduce(false);
    // Layers 1 and 2 are alike again, so the unchanged count comes from the switch and not from
    // differing data.
    prepare({u"a"_s, u"b"_s, u"c"_s});
    Element->ReduceEqual();
    EXPECT_EQ(Element->PictCount(), 3);
}

// A failed calculation raises nothing: the element keeps its error state, and ErrorFrameColor
// turns it into a colour. Its bool says whether a placeholder is wanted, so the colour counts only
// when it is true.
TEST_F(DrawLogTest, FailedLogsChooseTheirPlaceholderColour)
{
    quint32 color = 0;
    ASSERT_TRUE(Element->ErrorFrameColor(color));
    EXPECT_EQ(color, TKClass_DrawLog::ErrorNoObject);
    Calculate();
    EXPECT_FALSE(Element->CalcOK);

    // An object whose log table is missing: no layers.
    SetFrameObject(u"ABDBVOSK"_s, {1.0});
    // The object itself is valid; only the chosen source does not exist. No picture list is made,
    // and the colour differs from the one for a missing object.
    Source().SetDataSource(u"NOTABLE"_s);
    Calculate();
    EXPECT_EQ(Element->DINPics, nullptr);
    ASSERT_TRUE(Element->ErrorFrameColor(color));
    EXPECT_EQ(color, TKClass_DrawLog::ErrorQuery);
    // ... which a section layer leaves out.
    Element->Basic()->SetLayer(4);
    EXPECT_FALSE(Element->ErrorFrameColor(color));
    // Set back to layer 1, because on the section layer the following case would get no colour
    // either.
    Element->Basic()->SetLayer(1);

    // A layer query on an object type without coded layer descriptions.
    SetFrameObject(u"TESTFRM"_s, {1.0});
    // The wrong table name from the case before has to go first, so that the only reason left for
    // a failure is the object type.
    Source().SetDataSource(QString());
    Source().SetSignSourceType(dlogsst_query);
    Source().LayerQuery()->SetLayerQueryType(dloglqt_singlequery);
    Calculate();
    EXPECT_EQ(Element->ClassError, klqce_loctype);
    ASSERT_TRUE(Element->ErrorFrameColor(color));
    EXPECT_EQ(color, TKClass_DrawLog::ErrorNoData);

    // Drawn dotted on the screen, not on other outputs.
    QImage image = DrawImage_fixture::Drawn(300, 400, [&](TKolvexDC& dc) {
        TKL_DrawOptions options;
        InitDrawOptions(1, options);
        Element->DrawToDevice(&dc, nullptr, options, TWO_System::CreatePage(300, 400));
    });
    EXPECT_GT(DrawImage_fixture::CountPixels(image, 0xFFFF0000), 0) << "red, 0xBBGGRR FF";
    image = DrawImage_fixture::Drawn(300, 400, [&](TKolvexDC& dc) {
        TKL_DrawOptions options;
        InitDrawOptions(1, options);
        // The same element and the same error, but now for a printer: the image must stay without
        // ink, so a placeholder cannot end up on a finished sheet.
        options.OutDest = KLDT_Printer;
        Element->DrawToDevice(&dc, nullptr, options, TWO_System::CreatePage(300, 400));
    });
    EXPECT_TRUE(DrawImage_fixture::InkPixels(image).isEmpty());
}

TEST_F(DrawLogTest, LayerQueryFailuresAreKeptNotRaised)
{
    // The built-in query set can neither make a single clause nor load a classification file.
    SetFrameObject(u"K1BORLOG"_s, {1.0, 2.0});
    // The sign source selects whether a query is used at all; the layer query type then selects
    // which one. Both must be set, or the query settings below are not used.
    Source().SetSignSourceType(dlogsst_query);
    Source().LayerQuery()->SetLayerQueryType(dloglqt_singlequery);
    Source().LayerQuery()->LayerSingleQuery()->SetQueryField(u"LAYERS.SOIL"_s);
    Source().LayerQuery()->LayerSingleQuery()->SetQueryDefinition(u"G"_s);
    EXPECT_NO_THROW(Calculate());
    // The failure is stored in ClassError as a reason that a caller can tell apart, and no picture
    // list is left over from an earlier run.
    EXPECT_EQ(Element->ClassError, klqce_calc);
    EXPECT_EQ(Element->DINPics, nullptr);

    Source().LayerQuery()->SetLayerQueryType(dloglqt_operation);
    // A second failure in the same element: the new calculation replaces klqce_calc by the reason
    // for the missing file.
    Source().LayerQuery()->LayerQueryOperation()->SetOperationFile(u"/nowhere/missing.KLQ"_s);
    EXPECT_NO_THROW(Calculate());
    EXPECT_EQ(Element->ClassError, klqce_classfile);
    EXPECT_FALSE(Element->CalcOK);

    // The table name before the dot is dropped, so LAYERS.SOIL and SOIL give the same field in the
    // clause. The searched text goes in as it is, with its blank.
    EXPECT_EQ(TKClass_DrawLog::SingleQueryClauseText(u"LAYERS.SOIL"_s, u"G"_s), u"SOIL contains 'G'"_s);
    EXPECT_EQ(TKClass_DrawLog::SingleQueryClauseText(u"SOIL"_s, u"G u"_s), u"SOIL contains 'G u'"_s);
}

// ---- The column ----

TEST_F(DrawLogTest, ColumnFillsEveryLayerAsANumberedBlock)
{
    // At 1:100 one unit is 0.01 m, so the bottoms 1, 2.5 and 4 m lie 100, 250 and 400 units below
    // the column's top. Each block starts exactly where the one before it ends.
    ThreeLayers();
    ASSERT_TRUE(Element->CalcOK);
    const qint32 top = Top();
    const QList<TLogBlock> blocks = DrawBlocks();
    const QList<TLogBlock> expected{
        {u"BoreholeLog"_s, TKRect{Left(), Element->Basic()->YPos(), Right(),
                                  Element->Basic()->YPos() + Element->Basic()->YWide()}},
        Block(u"MAINLAYER1"_s, top, top + 100),
        Block(u"MAINLAYER2"_s, top + 100, top + 250),
        Block(u"MAINLAYER3"_s, top + 250, top + 400),
    };
    QList<TLogBlock> fills;
    for (const TLogBlock& block : blocks) {
        // Names with two or more slashes are parts inside a fill, such as its pattern, and are
        // left out; the outer group and the layers' own blocks stay.
        if (block.Name.count(u'/') <= 1)
            fills << block;
    }
    EXPECT_EQ(fills, expected);
    EXPECT_EQ(DirectLines(), 0);

    // Consistency marks get a group of their own.
    Special().LogPlasticity()->SetDrawPlasticity(true);
    // The marks form a group beside BoreholeLog, not inside it, which is why this name has no path
    // in front. It comes after the column in the drawing order.
    EXPECT_EQ(DrawNames(), (QStringList{u"BoreholeLog"_s, u"BoreholeLog/MAINLAYER1"_s, u"BoreholeLog/MAINLAYER2"_s,
                                        u"BoreholeLog/MAINLAYER3"_s, u"Plasticity"_s}));
    // Layers not drawn keep their number out of the count.
    Element->DINPics->Item(1).DrawType = svoldt_nodraw;
    Special().LogPlasticity()->SetDrawPlasticity(false);
    EXPECT_EQ(DrawNames(), (QStringList{u"BoreholeLog"_s, u"BoreholeLog/MAINLAYER1"_s, u"BoreholeLog/MAINLAYER2"_s}));
}

TEST_F(DrawLogTest, WithoutLayersOnlyMarksAndTheCentreLineRemain)
{
    ThreeLayers();
    Layers().SetDrawLayers(false);
    Special().LogLines()->SetDrawLines(true);
    // A line style of 1 makes both lines visible, so that they reach the export and can be
    // counted.
    Special().LogLines()->CenterLine()->SetStyle(1);
    Special().LogLines()->BottomLine()->SetStyle(1);
    EXPECT_EQ(DrawNames(), QStringList{u"BoreholeLog"_s});
    // The centre line through every layer and the bottom line below the last.
    EXPECT_EQ(DirectLines(), 4);
    // A cut log (the table goes deeper than the layers drawn) has no bottom line.
    Element->DINPics->Item(2).LG = 3.5;
    // DirectLines() reads the last export, so the column must be drawn again to see the change.
    DrawBlocks();
    EXPECT_EQ(DirectLines(), 3);
}

TEST_F(DrawLogTest, FiltersAreNumberedInTheWholeList)
{
    ThreeLayers();
    Special().LogFilters()->SetDrawFilters(true);
    // Filled by hand after Calculate(), since a later calculation builds the element's lists anew.
    // The first filter lies at 0.5 to 1 m, the second at 2 to 3 m.
    Element->FILPics = std::make_unique<TSVO_WellPics>();
    TDrawSign sign;
    Element->FILPics->Insert(TSVO_WellPic::Create(0, 0.5, 1.0, 100, 100, 1, sign, 0, 0, 1, 0));
    Element->FILPics->Insert(TSVO_WellPic::Create(0, 2.0, 3.0, 100, 100, 1, sign, 0, 0, 1, 0));
    qint32 left = 0;
    qint32 right = 0;
    TKClass_DrawLog::FilterStrip(Left(), Right(), left, right);
    EXPECT_EQ(right - left, 20);
    // The second page's range (1.5 to 4 m) holds only the second filter: it keeps number 2.
    Export = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    options.OutDest = KLDT_DXF;
    // Without a device the column goes into the export group alone. The last three arguments are
    // the page and its depth range.
    Element->DrawDinAndKons(nullptr, Export.get(), Element->CalculationPageWorld(), options, 1, 1.5, 4.0);
    QStringList names;
    TKRect filter;
    for (qsizetype i = 0; i < Export->Elements()->Count(); ++i) {
        const auto* log = ObjectAs<TKClass_GrfExpGroup>(Export->Elements()->CollectionItemClass(i));
        for (qsizetype k = 0; k < log->Elements()->Count(); ++k) {
            const auto* fill = ObjectAs<TKClass_GrfExpGroup>(log->Elements()->CollectionItemClass(k));
            if (!fill)
                continue;
            names << fill->GrfExpBaseInfo()->Name();
            if (fill->GrfExpBaseInfo()->Name().startsWith(u"FILTER"_s)) {
                // A fill's points are stored as left, top, right and bottom, so the four values
                // can be put into a rectangle in that order.
                const TKClass_GrfExpPoints* p = fill->GrfExpBaseInfo()->Points();
                filter = TKRect{p->Value(0), p->Value(1), p->Value(2), p->Value(3)};
            }
        }
    }
    // The two numberings differ: layers restart on the page, so the second and third layer become
    // 1 and 2, while a filter keeps its place in the whole list.
    EXPECT_EQ(names, (QStringList{u"MAINLAYER1"_s, u"MAINLAYER2"_s, u"FILTER2"_s}));
    EXPECT_EQ(filter.Left, left);
    EXPECT_EQ(filter.Right, right);
}

TEST_F(DrawLogTest, InterbeddingSequenceAndMixedRockSliceTheLayer)
{
    SetFrameObject(u"BOBISWEN"_s, {1.0});
    PlainColumn();
    Sub().SetDrawSubLayers(true);
    // The smallest block height, in drawing units. It is the divisor for the number of blocks: 174
    // / 50 gives 3, 176 / 50 gives 4 and 40 / 50 gives 1.
    Sub().SubLayersBISWEN()->SubLayersBISWENParams()->SetMinBlockHeight(50);
    Calculate();
    // One layer of 1.74 m (174 at 1:100) of two components, 40 and 60 percent.
    auto layerOf = [&](TSVO_LayerDrawType type, double thickness) {
        // SetLayers starts a new list, so components of an earlier case do not pile up. No
        // Calculate() may follow, as it would rebuild the pictures from the table and drop this
        // layer.
        SetLayers({0, thickness});
        TSVO_LayerPic& layer = Element->DINPics->Item(0);
        layer.DrawType = type;
        layer.SubPicsNeeded().Insert(Component(40, 7, 1));
        layer.SubPicsNeeded().Insert(Component(60, 8, 2));
    };
    // Draws anew on each call and keeps the sub-layer blocks in drawing order, which the index
    // checks below depend on.
    auto subLayers = [&]() {
        QList<TLogBlock> subs;
        for (const TLogBlock& block : DrawBlocks()) {
            if (block.Name == u"BoreholeLog/SUBLAYER"_s)
                subs << block;
        }
        return subs;
    };
    const qint32 top = Top();

    layerOf(svoldt_interbedding, 1.74);
    QList<TLogBlock> subs = subLayers();
    ASSERT_EQ(subs.size(), 6) << "3 blocks of 2 components";
    // Block depth 0.58 m: 0.232 m of the first, the rest of the block the second.
    EXPECT_EQ(subs[0], Block(u"SUBLAYER"_s, top, top + 23));
    EXPECT_EQ(subs[1], Block(u"SUBLAYER"_s, top + 23, top + 58));
    EXPECT_EQ(subs[5].Rect.Bottom, top + 174);
    layerOf(svoldt_interbedding, 1.76);
    EXPECT_EQ(subLayers().size(), 8);
    layerOf(svoldt_interbedding, 0.4);
    EXPECT_EQ(subLayers().size(), 2);

    // A sequence runs once; its last component ends at the layer's bottom whatever the shares.
    layerOf(svoldt_sequence, 1.0);
    // The list holds the larger share first, so Item(0) is the 60 percent component. The shares
    // now add up to just 50, yet the last slice must reach 100 and leave no gap.
    Element->DINPics->Item(0).SubPics->Item(0).Anteil = 10;
    subs = subLayers();
    ASSERT_EQ(subs.size(), 2);
    EXPECT_EQ(subs[1].Rect.Bottom, top + 100);

    // Mixed rock: side by side over the whole height.
    layerOf(svoldt_merge, 1.0);
    subs = subLayers();
    ASSERT_EQ(subs.size(), 2);
    // Here the shares divide the width: 40 percent of a column 100 wide puts the border at Left()
    // + 40, and the last component runs to the right edge.
    EXPECT_EQ(subs[0].Rect, (TKRect{Left(), top, Left() + 40, top + 100}));
    EXPECT_EQ(subs[1].Rect, (TKRect{Left() + 40, top, Right(), top + 100}));

    // Without sub-layers the family draws nothing of them.
    Sub().SetDrawSubLayers(false);
    EXPECT_TRUE(subLayers().isEmpty());
}

TEST_F(DrawLogTest, ASliceNearTheLayerTopSnapsToItWithoutALine)
{
    SetFrameObject(u"BOBISWEN"_s, {1.0});
    PlainColumn();
    Sub().SetDrawSubLayers(true);
    // Of the lines that could be counted, only the one between the slices is visible. The side and
    // boundary lines are switched off below, so DirectLines() counts this line alone.
    Sub().SubLayersBISWEN()->SubLayersBISWENLines()->Abfolge()->SetStyle(1);
    Main().LayerBorders()->Sides()->SetStyle(0);
    Main().LayerBorders()->Boundaries()->SetStyle(0);
    Calculate();
    SetLayers({0, 1.0});
    TSVO_LayerPic& layer = Element->DINPics->Item(0);
    layer.DrawType = svoldt_sequence;
    // 4 % of 1 m: the second slice starts 4 units below the layer top.
    layer.SubPicsNeeded().Insert(Component(4, 7, 1));
    layer.SubPicsNeeded().Insert(Component(96, 8, 2));
    QList<TLogBlock> subs;
    for (const TLogBlock& block : DrawBlocks()) {
        if (block.Name == u"BoreholeLog/SUBLAYER"_s)
            subs << block;
    }
    // Both slices are still exported. The second starts at the layer's top instead of 4 units
    // below it, and the line between them is left out, as it would almost coincide with the
    // layer's upper border.
    ASSERT_EQ(subs.size(), 2);
    EXPECT_EQ(subs[1].Rect.Top, Top());
    EXPECT_EQ(DirectLines(), 0);
    // At 10 % the slice has its own top and the separating line.
    // (The weight list holds the larger share first.)
    layer.SubPics->Item(1).Anteil = 10;
    DrawBlocks();
    EXPECT_EQ(DirectLines(), 1);
}

TEST_F(DrawLogTest, ComponentLayersAndSymbolsOfTheFamily)
{
    SetFrameObject(u"ABDBVOSK"_s, {2.0});
    PlainColumn();
    Calculate();
    Sub().SetDrawSubLayers(true);
    TKClass_SubLayersVOSK& vosk = *Sub().SubLayersVOSK();
    vosk.SubLayersVOSKLayers()->SetDrawLayers(true);
    vosk.SubLayersVOSKLayers()->SetXOffset(10);
    vosk.SubLayersVOSKSymbols()->SetDrawSymbols(true);
    // Set after Calculate() so that this list is the one drawn. It mixes two kinds of entries: a
    // layer is placed by its top and bottom, a symbol by its middle.
    Element->COMPics = std::make_unique<TSVO_ComponentPics>();
    TSVO_ComponentPic layer = Component(50, 3);
    layer.HG = 0.5;
    layer.LG = 1.0;
    Element->COMPics->Add(layer);
    // The symbols sit at the start of the page range, at its end and beyond it. Just the one at
    // 1.0 is drawn: the end belongs to the page and the start does not, so a symbol on a page
    // break is not drawn on both pages.
    for (double middle : {0.0, 1.0, 2.0}) {
        TSVO_ComponentPic symbol = Component(50, 3);
        symbol.DrawType = svocdt_symbol;
        symbol.Mitte = middle;
        symbol.SymbolNr = 1;
        Element->COMPics->Add(symbol);
    }
    // The page from 0 to 1 m: the sub-layer fill, and the symbol at its end but not at its start.
    Export = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    options.OutDest = KLDT_DXF;
    Element->DrawDinAndKons(nullptr, Export.get(), Element->CalculationPageWorld(), options, 1, 0.0, 1.0);
    const auto* log = ObjectAs<TKClass_GrfExpGroup>(Export->Elements()->CollectionItemClass(0));
    QStringList names;
    TKRect sub;
    for (qsizetype k = 0; k < log->Elements()->Count(); ++k) {
        const auto* fill = ObjectAs<TKClass_GrfExpGroup>(log->Elements()->CollectionItemClass(k));
        if (!fill)
            continue;
        names << fill->GrfExpBaseInfo()->Name();
        if (names.last() == u"SUBLAYER"_s) {
            const TKClass_GrfExpPoints* p = fill->GrfExpBaseInfo()->Points();
            sub = TKRect{p->Value(0), p->Value(1), p->Value(2), p->Value(3)};
        }
    }
    EXPECT_EQ(names, (QStringList{u"MAINLAYER1"_s, u"SUBLAYER"_s, u"Symbol"_s}));
    EXPECT_EQ(sub.Left, Left() + 10);
    // The offset shifts both edges by 10. The sub-layer keeps its full width and sticks out of the
    // column on the right.
    EXPECT_EQ(sub.Right, Right() + 10);
    EXPECT_EQ(sub.Top, Top() + 50);

    // An object type outside the table draws no sub-layers.
    SetFrameObject(u"TESTFRM"_s, {2.0});
    Calculate();
    Element->COMPics = std::make_unique<TSVO_ComponentPics>();
    Element->COMPics->Add(layer);
    EXPECT_FALSE(DrawNames().contains(u"BoreholeLog/SUBLAYER"_s));
}

TEST_F(DrawLogTest, HiddenBordersAreDrawnAgainAfterSubLayers)
{
    SetFrameObject(u"ABDBVOSK"_s, {2.0});
    PlainColumn();
    Calculate();
    Main().LayerBorders()->Sides()->SetStyle(1);
    Main().LayerBorders()->Boundaries()->SetStyle(1);
    DrawBlocks();
    // The borders are drawn, but as part of the layer's fill, so they do not count as direct
    // lines.
    EXPECT_EQ(DirectLines(), 0);
    Sub().SetDrawSubLayers(true);
    Sub().SubLayersVOSK()->SubLayersVOSKLayers()->SetDrawLayers(true);
    Element->COMPics = std::make_unique<TSVO_ComponentPics>();
    TSVO_ComponentPic layer = Component(50, 3);
    layer.HG = 0.5;
    layer.LG = 1.0;
    // The sub-layer covers part of the main layer and with it the borders drawn before. They are
    // therefore repeated on top, directly in the column's group.
    Element->COMPics->Add(layer);
    DrawBlocks();
    EXPECT_EQ(DirectLines(), 4) << "both sides, top and bottom";
    // With this sign type the borders are not repeated, although sub-layers and border styles are
    // unchanged.
    Main().LayerSign()->SetSignType(dlogst_firstmainprozent);
    DrawBlocks();
    EXPECT_EQ(DirectLines(), 0);
}

TEST_F(DrawLogTest, PagesOfTheMasterShowTheirOwnLayers)
{
    // 15 m at 1:100 do not fit one page of the log: the master splits by pictures.
    SetFrameObject(u"ABDBVOSK"_s, {5.0, 10.0, 15.0, 20.0, 25.0, 30.0});
    PlainColumn();
    Calculate();
    ASSERT_TRUE(Element->CalcOK) << int(Element->CalcError);
    ASSERT_TRUE(Element->IsMaster);
    ASSERT_GE(Frame->FlexPages.PageCount, 2);
    // BeginPic and EndPic are picture indexes and both belong to the page, so a page holds EndPic
    // - BeginPic + 1 layers.
    const qint32 firstOfPage2 = Frame->FlexPages.BeginPic(2);
    const QStringList page2 = DrawNames(2);
    ASSERT_FALSE(page2.isEmpty());
    // Entry 0 of the list is the column's own group, so the first layer is entry 1. For the same
    // reason the size is reduced by one below.
    EXPECT_EQ(page2.value(1), u"BoreholeLog/MAINLAYER1"_s) << "numbers start again on every page";
    EXPECT_EQ(page2.size() - 1, Frame->FlexPages.EndPic(2) - firstOfPage2 + 1);
    // Page 2 starts at the top of the column with the page's first layer.
    const QList<TLogBlock> blocks = DrawBlocks(2);
    EXPECT_EQ(blocks.value(1).Rect.Top, Element->GetNullBaseLine());

    // A second log of the frame follows the master: it walks all its layers and shows those of
    // the master's page 2 at the same places.
    auto* follower =
        ObjectAs<TKClass_DrawLog>(Frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawLog>()));
    follower->Basic()->SetLayer(1);
    follower->SetElementRectangle(QRect(1100, 200, 800, 2500));
    // PlainColumn() has changed the first log only. The follower has its own settings, and its
    // marks must be off as well for the two exports to be comparable.
    follower->LogParams()->LogGraphic()->LogSpecialElements()->LogPlasticity()->SetDrawPlasticity(false);
    // Recalculates after the change of layer, rectangle and settings. The roles are checked only
    // afterwards: the first log has to stay master, or the page breaks would come from the
    // follower.
    follower->PropertyChangeCalcDrawPictDC();
    ASSERT_TRUE(Element->IsMaster);
    ASSERT_FALSE(follower->IsMaster);
    ASSERT_TRUE(follower->CalcOK) << int(follower->CalcError);
    TKOwned<TKClass_GrfExpGroup> followerExport = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    options.OutDest = KLDT_DXF;
    // The depth range is asked from the follower itself. It has to match the master's page 2,
    // which the comparison of the layer tops then proves.
    follower->DrawDinAndKons(nullptr, followerExport.get(), follower->CalculationPageWorld(), options, 2,
                             follower->GetPageBeg(2), follower->GetPageEnd(2));
    const auto* followerLog = ObjectAs<TKClass_GrfExpGroup>(followerExport->Elements()->CollectionItemClass(0));
    ASSERT_NE(followerLog, nullptr);
    QList<qint32> followerTops;
    for (qsizetype i = 0; i < followerLog->Elements()->Count(); ++i) {
        if (const auto* fill = ObjectAs<TKClass_GrfExpGroup>(followerLog->Elements()->CollectionItemClass(i)))
            followerTops << fill->GrfExpBaseInfo()->Points()->Value(1);
    }
    QList<qint32> masterTops;
    // Draws the master's page 2 again and keeps the names with exactly one slash, the layer fills,
    // to match the groups collected from the follower.
    for (const TLogBlock& block : DrawBlocks(2)) {
        if (block.Name.count(u'/') == 1)
            masterTops << block.Rect.Top;
    }
    EXPECT_EQ(followerTops, masterTops);

    // With user breaks every layer is looked at and cut to the page.
    Scale().SetUserBreak(true);
    // A break after every 10 m: with layers of 5 m, page 1 gets exactly two of them.
    Scale().SetUserBreakBy(10);
    Calculate();
    ASSERT_TRUE(Element->CalcOK);
    const QList<TLogBlock> page1 = DrawBlocks(1);
    EXPECT_EQ(page1.size(), 3) << "the group and the two layers of 0 to 10 m";
}

// ---- Output ----

TEST_F(DrawLogTest, ShortLogDrawsTheSameColumnOnScreenAndIntoPdf)
{
    ThreeLayers();
    ASSERT_TRUE(Element->CalcOK);
    Main().SetDrawColors(true);
    // The column alone, without its texts.
    TextOptions().SetDrawData(false);
    TextOptions().SetDrawDepth(false);
    for (qsizetype i = 0; i < Element->DINPics->Count(); ++i) {
        TDIN_Sign& sign = Element->DINPics->Item(i).FillSign;
        // Starts from an empty sign so that no pattern of the table's own signs is mixed into the
        // plain colours sampled later.
        sign = TDIN_Sign{};
        sign.SignCount = 1;
        sign.Item(1).SIdx = 0;
        // The colour value has its red part in the lowest byte, so 0x0000FF is red.
        sign.Item(1).BackC = i == 1 ? 0x0000FF : 0x000000;   // black, red, black
        sign.Item(1).Proz = 100;
    }
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    // One routine for both outputs: any difference between the image and the PDF then comes from
    // the output and not from other options.
    auto draw = [&](TKolvexDC& dc) {
        TKL_DrawOptions options;
        InitDrawOptions(1, options);
        options.OutDest = KLDT_Printer;
        Element->DrawToDevice(&dc, nullptr, options, world);
    };
    // Page units are 1/10 mm, 254 to the inch, so at 96 dots per inch 2100 become 793 pixels.
    // Multiplying first matters with whole numbers: 2100 / 254 * 96 would give only 768.
    const QImage image = DrawImage_fixture::Drawn(2100 * 96 / 254, 2970 * 96 / 254, draw);
    // The 4 m of the log are 400 units at 1:100. The rectangle is converted by the same world that
    // draws the column, so rounding differs by a pixel at most.
    const TKRect column = world.ConWRect(TKRect{Left(), Top(), Right(), Top() + 400});
    const QRect ink = DrawImage_fixture::InkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.left(), column.Left, 1);
    EXPECT_NEAR(ink.top(), column.Top, 1);
    EXPECT_NEAR(ink.right(), column.Right, 1);
    EXPECT_NEAR(ink.bottom(), column.Bottom, 1);
    // The middle layer is red, the others black.
    const qint32 x = (column.Left + column.Right) / 2;
    // The samples lie in the middle of each layer (0 to 100, 100 to 250, 250 to 400), away from
    // borders where neighbouring colours meet.
    EXPECT_EQ(image.pixel(x, world.ConWY(Top() + 50)), DrawImage_fixture::kBlack);
    EXPECT_EQ(image.pixel(x, world.ConWY(Top() + 175)), DrawImage_fixture::kRed);
    EXPECT_EQ(image.pixel(x, world.ConWY(Top() + 325)), DrawImage_fixture::kBlack);

    const QImage pdf = DrawImage_fixture::DrawnThroughPdf(2100 * 96 / 254, 2970 * 96 / 254, draw);
    // Where no PDF can be turned into an image, the test ends here as skipped; the checks of the
    // direct image have already run.
    if (pdf.isNull())
        GTEST_SKIP() << "no PDF rasteriser";
    const QRect pdfInk = DrawImage_fixture::InkBounds(pdf);
    // Compared with the measured ink and not with the calculated column. Two roundings add up
    // here, hence the wider tolerance of 2 pixels.
    EXPECT_NEAR(pdfInk.left(), ink.left(), 2);
    EXPECT_NEAR(pdfInk.top(), ink.top(), 2);
    EXPECT_NEAR(pdfInk.right(), ink.right(), 2);
    EXPECT_NEAR(pdfInk.bottom(), ink.bottom(), 2);
}

} // namespace
} // namespace TK_DrawLog_test

namespace TK_DrawLog_test {
namespace {

// Settings go through the stream, while results of a calculation must be made again after loading.
TEST_F(DrawLogTest, StreamKeepsTheSettingsAndNotTheRunTimeFields)
{
    // Calculated first, so that the element has pictures when it is written; an empty list after
    // loading then shows that they were left out.
    ThreeLayers();
    Layers().SetLogWidthAuto(false);
    Layers().SetLogWidth(250);
    Element->Basic()->SetElementName(u"BH 7"_s);
    TKOwned<TK_Kolvex> loaded = RoundTrip(*Element);
    auto* log = ObjectAs<TKClass_DrawLog>(loaded.get());
    ASSERT_NE(log, nullptr);
    // Fixes the number under which the class is registered, so that an accidental change is
    // noticed.
    EXPECT_EQ(KolvexClassRegistry()->GetKolvexClassGUID(u"TKClass_DrawLog"_s), 178);
    // The comparison covers the settings alone: the loaded log has no pictures, the written one
    // has three layers, and they still count as identical.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Element));
    EXPECT_EQ(log->LogParams()->LogLayers()->LogWidth(), 250);
    EXPECT_EQ(log->UserClassName(), u"BH 7"_s);
    EXPECT_EQ(log->DINPics, nullptr);
    // The stored width of 250 is loaded, but this run-time field keeps its initial 100 until the
    // loaded log is calculated.
    EXPECT_EQ(log->TRCBSWide, 100);
    EXPECT_EQ(log->Basic()->Ident(), KLOT_EDinCol);
    log->Basic()->SetElementName(QString());
    // Without an element name the general name of the class is shown instead.
    EXPECT_EQ(log->UserClassName(), u"Borehole log"_s);
}

} // namespace
} // namespace TK_DrawLog_test
