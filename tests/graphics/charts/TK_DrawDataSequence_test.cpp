/*
 * Tests the data-sequence chart element through its parameter tree: what a new element contains,
 * how series take over the value axis scale, which children the tree view shows and what survives
 * saving. Where an element is needed, a test creates a root document, adds the element to its
 * collection and reaches the tree through SOParams, so the raw pointers stay valid only as long as
 * that document. Saving is checked along two paths: a whole document saved and loaded, and a
 * single element record read into a second document. Names and images follow the drawing type, so
 * it must be set before they are read.
 */
#include "graphics/charts/TK_DrawDataSequence.h"

#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqLayout.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_ExtValueAxisRange.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/TK_QVC_DataSeqRangeSelElement.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"


namespace TK_DrawDataSequence_test {
namespace {

// Extends the charts fixture with a way to place an element in a document. The pointer from
// AddElement is borrowed: the document's collection keeps the object, so a test must not delete it
// or use it once the document is gone.
class DrawDataSequenceTest : public GraphicsChartsFixture {
protected:
    // A document holding one data-sequence element; the element is returned.
    static TKClass_DrawDataSequence* AddElement(TKClass_Graphic& document)
    {
        return ObjectAs<TKClass_DrawDataSequence>(
            document.GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawDataSequence>()));
    }
};

// Looks at the defaults first, then at the moment when a series takes the scale of the value axis.
// Series 0 comes with the element, so it exists before the test touches that scale.
TEST_F(DrawDataSequenceTest, NewElementHasOneSeriesSharingTheValueAxisScale)
{
    TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    TKClass_DrawDataSequence* element = AddElement(*document);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->Basic()->Ident(), TKClass_DrawDataSequence::ElementKind);
    EXPECT_EQ(element->GetDefaultBasePX(), 150);
    EXPECT_EQ(element->CaptionPlaceHigh, 20);
    ASSERT_NE(element->LegendItems(), nullptr);

    const TKClass_DataSeq* params = element->SOParams();
    ASSERT_NE(params, nullptr);
    // Comparing the two pointers proves that the element and its parameter tree give out one and
    // the same list, so a series added through either path shows in both.
    ASSERT_EQ(element->Series(), params->Serien());
    ASSERT_EQ(params->Serien()->Count(), 1);
    EXPECT_EQ(params->ParameterAchse()->Beschriftung()->Schriftart()->TextAlign(), 14);
    EXPECT_EQ(params->TiefenAchse()->Beschriftung()->Schriftart()->TextAlign(), 10);
    EXPECT_TRUE(params->ParameterAchse()->UseMasterSkala());
    EXPECT_EQ(params->Serien()->Serie(0)->Graphic()->DrawType(), dsqdt_bar);

    // While the value axis shares its scale, a series added later takes a copy of it.
    TKClass_ValueAxisParams* master = params->ParameterAchse()->Skala();
    // The range of -5 to 45 marks the master before the next series is added, so that a match
    // afterwards points to a copy and not to equal defaults.
    master->SetUserRange(true);
    master->SetUserVon(-5);
    master->SetUserBis(45);
    auto* added = ObjectAs<TKClass_DataSeqSerie>(params->Serien()->AddClassToCollection(ClassOf<TKClass_DataSeqSerie>()));
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->ParamAxisSerie()->Compare_ClassIdenticalWith(master));
    // Series 0 was there before the range changed and still differs. Sharing therefore means a
    // copy at the time of adding, not a live link to the master.
    EXPECT_FALSE(params->Serien()->Serie(0)->ParamAxisSerie()->Compare_ClassIdenticalWith(master));
    // With sharing off, an added series starts with its own scale. Had it copied the master, it
    // would hold -5 to 90 here and compare equal.
    params->ParameterAchse()->SetUseMasterSkala(false);
    master->SetUserBis(90);
    auto* own = ObjectAs<TKClass_DataSeqSerie>(params->Serien()->AddClassToCollection(ClassOf<TKClass_DataSeqSerie>()));
    EXPECT_FALSE(own->ParamAxisSerie()->Compare_ClassIdenticalWith(master));

    // The series list keeps at least one series.
    TCollectionOptions options;
    params->Serien()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.MinItemCount, 1);
    EXPECT_EQ(options.CollectionClass, ClassOf<TKClass_DataSeqSerie>());
}

// A populated element with every family of its parameter tree saved inside a document file and
// read back: the same classes, compared by class comparison.
TEST_F(DrawDataSequenceTest, PopulatedElementRoundTripsInADocument)
{
    TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    TKClass_DrawDataSequence* element = AddElement(*document);
    element->Basic()->SetElementName(QStringLiteral("Cone resistance"));
    TKClass_DataSeq* params = element->SOParams();
    params->SeriesOptions()->SetArangeHorizontal(true);
    params->SeriesOptions()->SetUserHorizontalWide(550);
    params->DrawSeries()->SeriesExtOptions()->SetCutCurveDistance(2.5);
    // Sharing is switched off before the second series is added below, so that series starts with
    // its own scale instead of a copy of the master.
    params->ParameterAchse()->SetUseMasterSkala(false);
    params->TiefenAchse()->Skala()->SetStep(0.5);
    params->TiefenAchse()->SetStartElevation(312.25);
    params->Layout()->Gitter()->SetVordergrund(true);
    params->Layout()->SeqCaption()->SetXOffset(-12);

    TKClass_DataSeqSerie* serie = params->Serien()->Serie(0);
    serie->ParamDef()->SetParamName(QStringLiteral("qc"));
    // The umlaut lies outside ASCII, so the query name comes back equal only if saving and loading
    // keep such characters.
    serie->ParamDef()->SetQueryName(QStringLiteral("CPT \u00FCber 5 m"));
    // Parameter name and caption are set separately but shown together: qc and MPa come back from
    // UserClassName as "qc (MPa)".
    serie->SetUserCaption(QStringLiteral("MPa"));
    serie->Graphic()->SetDrawType(dsqdt_CurveSymbols);
    serie->Graphic()->Symbol()->SetXWide(33);
    serie->Graphic()->Tabelle()->SetDecimals(3);
    serie->Graphic()->Link()->SetUseLink(true);
    serie->Graphic()->Curve()->CurveLegend()->SetChartName(QStringLiteral("Legend 1"));
    serie->ParamAxisSerie()->SetLogScale(true);
    serie->ParamAxisSerie()->SetUserAbstCMM(-7);
    ObjectAs<TKClass_LegendMacro>(serie->LegendMacros()->AddClassToCollection(ClassOf<TKClass_LegendMacro>()))
        ->SetMacro(QStringLiteral("#PARAM# [#UNIT#]"));
    auto* second = ObjectAs<TKClass_DataSeqSerie>(params->Serien()->AddClassToCollection(ClassOf<TKClass_DataSeqSerie>()));
    second->Graphic()->SetDrawType(dsqdt_table);
    // The index is set on the parameter definition but read back through the series, which checks
    // the forwarding together with the stored value.
    second->ParamDef()->SetMFrameObjIndex(4);

    const TKOwned<TKClass_Graphic> loaded = Loaded(Saved(*document));
    // The comparison covers the two documents as a whole; the single reads after it tell which
    // value was lost when something breaks.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(document.get()));
    ASSERT_EQ(loaded->GetGraphicObjects()->Count(), 1);
    const auto* read = ObjectAs<TKClass_DrawDataSequence>(loaded->GetGraphicObjects()->CollectionItemClass(0));
    ASSERT_NE(read, nullptr);
    // A name set through Basic replaces the default "Data sequence" that an unnamed element
    // reports.
    EXPECT_EQ(read->UserClassName(), QStringLiteral("Cone resistance"));
    ASSERT_EQ(read->Series()->Count(), 2);
    const TKClass_DataSeqSerie* readSerie = read->Series()->Serie(0);
    EXPECT_EQ(readSerie->UserClassName(), QStringLiteral("qc (MPa)"));
    EXPECT_EQ(readSerie->ParamDef()->QueryName(), QStringLiteral("CPT \u00FCber 5 m"));
    EXPECT_EQ(readSerie->Graphic()->Symbol()->XWide(), 33);
    EXPECT_TRUE(readSerie->ParamAxisSerie()->LogScale());
    EXPECT_EQ(readSerie->LegendMacros()->Count(), 1);
    EXPECT_EQ(read->Series()->Serie(1)->MFrameObjIndex(), 4);
    EXPECT_EQ(read->SOParams()->TiefenAchse()->StartElevation(), 312.25);
}

// A document written before the charts library registered its classes kept the element's record
// unchanged; the registered class reads the same record.
TEST_F(DrawDataSequenceTest, RecordKeptWithoutTheClassIsReadByIt)
{
    // This document has to live to the end of the test, because its element is the reference for
    // the last comparison.
    TKOwned<TKClass_Graphic> source = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    TKClass_DrawDataSequence* element = AddElement(*source);
    element->SOParams()->Serien()->Serie(0)->ParamDef()->SetParamName(QStringLiteral("N30"));
    element->SOParams()->DrawSeries()->SeriesOptions()->SetDrawStapel(true);

    TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    TKOwned<TK_Kolvex> kept = FromRecord(Record(*element), document.get(), true);
    // A record that came back under another class ID stops the test here, before the object goes
    // into the collection.
    ASSERT_TRUE(kept->IsClassType(DrawDataSequenceClassID));
    // The collection takes over the object, so the owning pointer must release it; otherwise both
    // would destroy it.
    document->GetGraphicObjects()->Insert(kept.release());

    const TKOwned<TKClass_Graphic> loaded = Loaded(Saved(*document));
    const auto* read = ObjectAs<TKClass_DrawDataSequence>(loaded->GetGraphicObjects()->CollectionItemClass(0));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->Compare_ClassIdenticalWith(element));
    EXPECT_TRUE(read->Series()->ListViewUI_AddFirst());
}

// The order of the children counts as well as their choice, because both sides are compared as one
// string of names joined by blanks.
TEST_F(DrawDataSequenceTest, DrawingShowsTheChildrenOfItsType)
{
    TKOwned<TKClass_DataSeqGraphic> graphic = TK_Kolvex::CreateRoot<TKClass_DataSeqGraphic>();
    TK_Kolvex* curve = graphic->Curve();
    TK_Kolvex* table = graphic->Tabelle();
    TK_Kolvex* symbol = graphic->Symbol();
    TK_Kolvex* peaks = graphic->Ausreisser();
    TK_Kolvex* link = graphic->Link();
    TK_Kolvex* angle = graphic->AngleParam();
    // The table is in each row, while symbol and angle belong to the two types that draw symbols.
    // The child pointers are fetched once before the loop, so the test relies on a type change
    // keeping the same objects.
    const struct {
        TDataSeqDrawType Type;
        QList<TK_Kolvex*> Children;
        bool Symbols;
    } rows[] = {
        {dsqdt_Curve, {curve, table, peaks, link}, false},
        {dsqdt_bar, {curve, table, peaks, link}, false},
        {dsqdt_table, {table}, false},
        {dsqdt_symbols, {symbol, table, peaks, link, angle}, true},
        {dsqdt_CurveSymbols, {curve, symbol, table, peaks, link, angle}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Type));
        graphic->SetDrawType(row.Type);
        EXPECT_EQ(graphic->IsSymbolDrawing(), row.Symbols);
        // The names must be read after SetDrawType because they change with it: the same table
        // object is "Table" for bars and "Values" for symbols.
        QStringList expected;
        for (const TK_Kolvex* child : row.Children)
            expected << child->UserClassName();
        RecordingTreeViewHandler handler;
        graphic->SetTreeViewUI_Handler(&handler);
        graphic->TreeViewUI_AddRootClassTree();
        QString shape = handler.Shape();
        // Only the direct children: nested parts are cut away.
        QString direct;
        int depth = 0;
        // Depth rises before a character is tested and falls after it. A shape of "R(A B(C) D)"
        // gives "A B D)": R is at depth 0, C and its brackets at depth 2, and the last bracket is
        // still seen at depth 1.
        for (const QChar c : shape) {
            if (c == u'(')
                ++depth;
            if (depth == 1 && c != u'(')
                direct += c;
            if (c == u')')
                --depth;
        }
        // Cuts off the root's closing bracket that the loop let through, so "A B D)" becomes "A B
        // D".
        EXPECT_EQ(direct.chopped(direct.endsWith(u')') ? 1 : 0), expected.join(u' '));
        // The handler is local to this pass of the loop, so the graphic has to drop it before it
        // is destroyed.
        graphic->TreeViewUI_ClearConnection();
    }
}

TEST_F(DrawDataSequenceTest, NamesImagesAndChangeCodes)
{
    TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    TKClass_DrawDataSequence* element = AddElement(*document);
    const TKClass_DataSeq* params = element->SOParams();
    TKClass_DataSeqSerie* serie = params->Serien()->Serie(0);
    TKClass_DataSeqGraphic* graphic = serie->Graphic();
    const TKOwned<TKClass_QVC_DataSeqRangeSelElement> rangeSelection =
        TK_Kolvex::CreateRoot<TKClass_QVC_DataSeqRangeSelElement>();
    // Three values mean "not checked" in this table: a null name, an image of -2 and a change code
    // of 0. A 0 therefore says nothing about the code that the object really returns.
    const struct {
        const TK_Kolvex* Object;
        const char* Name;
        qint32 Image;
        quint16 Change;
    } rows[] = {
        {element, "Data sequence", 57, 0},
        {params, "Properties", 33, 203},
        {params->DrawSeries(), "Series", 8, 203},
        {params->Serien(), "Series definitions", 58, 203},
        {serie, "(Automatic)", 315, 203},
        {params->DrawSeries()->SeriesExtOptions(), "Presentation options", 27, 203},
        {params->ParameterAchse(), "Parameter axis", 6, 213},
        {params->TiefenAchse(), "Depth axis", 7, 202},
        {params->TiefenAchse()->Skala(), "Axis range", 52, 202},
        {params->TiefenAchse()->Beschriftung(), "Text", 21, 202},
        {graphic, "Drawing type", -2, 0},
        {graphic->Curve(), "Bar chart", 315, 0},
        {graphic->Tabelle(), "Table", 64, 0},
        {rangeSelection.get(), nullptr, 55, 213},
    };
    for (const auto& row : rows) {
        // Rows without an expected name have no text to print, so the class name identifies them
        // in a failure message.
        SCOPED_TRACE(row.Name ? row.Name : row.Object->ClassType()->ClassNameLatin1());
        if (row.Name) {
            EXPECT_EQ(row.Object->UserClassName(), QString::fromUtf8(row.Name));
        }
        if (row.Image != -2) {
            EXPECT_EQ(row.Object->ClassImageIndex(), row.Image);
        }
        if (row.Change != 0) {
            EXPECT_EQ(row.Object->ClassChangeMsg(), row.Change);
        }
    }
    EXPECT_EQ(element->GetObjName(), QStringLiteral("Data sequence"));
    // The master flag changes the displayed name at once by adding a suffix; the object name is
    // put together when it is asked for.
    element->IsMaster = true;
    EXPECT_EQ(element->GetObjName(), QStringLiteral("Data sequence (Master)"));
    EXPECT_EQ(element->GetEmptyParameterTVName(), QStringLiteral("(Automatic)"));

    // A drawing of symbols renames its table and link.
    graphic->SetDrawType(dsqdt_symbols);
    // The image of a series follows its drawing: 315 while it was a bar chart, 314 now that it
    // draws symbols.
    EXPECT_EQ(serie->ClassImageIndex(), 314);
    EXPECT_EQ(graphic->Tabelle()->UserClassName(), QStringLiteral("Values"));
    EXPECT_EQ(graphic->Link()->UserClassName(), QStringLiteral("Connect to data sequence"));
    graphic->SetDrawType(dsqdt_Curve);
    EXPECT_EQ(graphic->Curve()->UserClassName(), QStringLiteral("Curve"));
    EXPECT_EQ(graphic->Link()->UserClassName(), QStringLiteral("Draw band"));
}

} // namespace
} // namespace TK_DrawDataSequence_test
