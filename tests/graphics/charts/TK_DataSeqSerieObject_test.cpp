/*
 * Runs data sequence series against a project object, so that sequence names, legend colours and
 * pre-selections are resolved through that object's own tables. Tables on the input side carry
 * depth in column 3 and value in column 4, while the rows a series loads or writes use columns 0
 * and 1. Pictures must be calculated before a legend can colour them. The last test needs no
 * project object and asks a collection of series about the selectors in their pre-selections.
 */
#include "graphics/charts/TK_DataSeqSerie.h"

#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "core/collections/TStringList.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_Selector.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/Layers_fixture.h"
#include "tests/projects/TempTabs_fixture.h"

using namespace Qt::StringLiterals;

namespace TK_DataSeqSerieObject_test {
namespace {

// A series over a project object with data sequences (the split object type of the project
// tests).
class DataSeqSerieObjectTest : public KolvexObjectFixture {
protected:
    void RegisterClasses() override
    {
        KolvexObjectFixture::RegisterClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
        RegisterGraphicsChartsClasses();
        RegisterQueriesObjectClasses();
    }
    // Depth and value go in as text, in columns 3 and 4 of the sequence's table data, not in
    // columns 0 and 1 where a series keeps its loaded rows.
    static void AddValue(TKClass_Table& table, const QString& depth, const QString& value)
    {
        TKClass_Record* record = table.GetTableData()->AppendRecord();
        record->SetValue(3, depth);
        record->SetValue(4, value);
    }
};

TEST_F(DataSeqSerieObjectTest, EmptyParameterTakesTheFirstDataSequence)
{
    TKOwned<TKClass_KolvexObject> object = newSplitObject();
    EXPECT_EQ(TKClass_DataSeqSerie::GetFinalParamName(u" "_s, object.get()), QString());
    ASSERT_TRUE(object->DATASEQ_CreateNew(u"Cone"_s));
    ASSERT_TRUE(object->DATASEQ_CreateNew(u"Friction"_s));
    TKOwned<TKClass_DataSeqSerie> serie = TK_Kolvex::CreateRoot<TKClass_DataSeqSerie>();
    EXPECT_EQ(serie->GetFinalFirstParamName(object.get()), u"Cone"_s);
    EXPECT_EQ(serie->GetCaptionParamName(object.get()), u"Cone"_s);
    // The two names are resolved apart: naming the first leaves the second empty, and an empty
    // name still falls back to Cone, the sequence created first.
    serie->ParamDef()->SetParamName(u"Friction"_s);
    EXPECT_EQ(serie->GetFinalFirstParamName(object.get()), u"Friction"_s);
    EXPECT_EQ(serie->GetFinalSecondParamName(object.get()), u"Cone"_s);
}

TEST_F(DataSeqSerieObjectTest, SeriesLegendColoursFromTheNamedDataSequence)
{
    TKOwned<TKClass_KolvexObject> object = newSplitObject();
    TKClass_Table* colours = object->DATASEQ_CreateNew(u"Colours"_s);
    ASSERT_TRUE(colours);
    AddValue(*colours, u"2"_s, u"255"_s);
    AddValue(*colours, u"9"_s, u"16711680"_s);

    TKOwned<TKClass_DataSeqSerie> serie = TK_Kolvex::CreateRoot<TKClass_DataSeqSerie>();
    serie->Graphic()->SetDrawType(dsqdt_Curve);
    TKClass_DataSeqCurveLegend* legend = serie->Graphic()->Curve()->CurveLegend();
    legend->SetUseLegend(true);
    legend->SetColorLegendType(tclt_serie);
    // The case differs from Colours on purpose: the lookup of the sequence ignores it.
    legend->SetDataSequenceParam(u"COLOURS"_s);
    ASSERT_TRUE(serie->UseSeriesLegend());
    TDataSequenceObjectData* data = serie->SeriesData()->AddObjectData(object->INVID_GetLocationINVID(), 0);
    for (const QString& depth : {u"2"_s, u"5"_s, u"9"_s}) {
        TKClass_Record* record = data->LoadedData->AppendRecord();
        record->SetValue(0, depth);
        record->SetValue(1, u"1"_s);
    }
    ASSERT_TRUE(serie->CalcSONPic(*data, 0, 0, true));
    const auto colors = [&] {
        QList<quint32> result;
        for (const TSVO_DataSeqPic& pic : data->SONPics)
            result << pic.PicColor;
        return result;
    };
    // No legend row gives the colour 7, so a picture left untouched can be told from one set to
    // white.
    for (qsizetype i = 0; i < data->SONPics.Count(); ++i)
        data->SONPics.Item(i).PicColor = 7;
    serie->CalculateSeriesLegend(nullptr);
    EXPECT_EQ(colors(), (QList<quint32>{7, 7, 7}));
    serie->CalculateSeriesLegend(object.get());
    // Depths 2 and 9 take the colours of their rows. Depth 5 has no row and becomes white; it does
    // not borrow the colour of a neighbouring depth.
    EXPECT_EQ(colors(), (QList<quint32>{255, 0xFFFFFF, 16711680}));
    // A name the object lacks differs from a null object: the colours of the run before are
    // replaced by white, not kept.
    legend->SetDataSequenceParam(u"Unknown"_s);
    serie->CalculateSeriesLegend(object.get());
    EXPECT_EQ(colors(), (QList<quint32>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
}

// Records whose bottom the pre-selection rejects leave a gap row 0.001 above the next accepted
// bottom; an accepted row without a value becomes that gap row itself.
TEST_F(DataSeqSerieObjectTest, RejectedSourceRecordsLeaveGapRows)
{
    TKOwned<TKClass_KolvexObject> object = NewLayerObject();
    TKClass_Table* layers = object->TABLES_TableNeeded(u"PLAIN"_s);
    ASSERT_TRUE(layers);
    // Layers are given by their bottoms. With the SAND expression below, bottoms 1, 2, 5 and 6 are
    // accepted and 3 and 4 rejected, so a bottom on a boundary belongs to the layer that ends
    // there.
    AddDepth(*layers, u"2"_s, {{3, u"SAND"_s}});
    AddDepth(*layers, u"4"_s, {{3, u"CLAY"_s}});
    AddDepth(*layers, u"6"_s, {{3, u"SAND"_s}});
    TKOwned<TKClass_PreSelection> selection = TK_Kolvex::CreateRoot<TKClass_PreSelection>();
    TKClass_Selector* selector = selection->Selectors()->AddSelector();
    selector->SetSelectionObject(u"PLAIN"_s);
    selector->SetExpressionMacro(u"$SOIL$ = 'SAND'"_s);
    ASSERT_TRUE(object->LAYERS_HasDepthSelection(selection.get()));

    // In the first case 3 and 4 are dropped and the gap row stands at 5 - 0.001 = 4.999, written
    // with four decimals. In the second, one gap row stands for both the empty row at 1 and the
    // rejected 3. In the last no accepted row follows, so no gap row is written either.
    const struct {
        QStringList Source;
        QStringList Rows;
    } rows[] = {
        {{u"1|a"_s, u"2|b"_s, u"3|c"_s, u"4|d"_s, u"5|e"_s, u"6|f"_s}, {u"1|a"_s, u"2|b"_s, u"4.9990|"_s, u"5|e"_s, u"6|f"_s}},
        {{u"1|"_s, u"3|c"_s, u"5|e"_s}, {u"4.9990|"_s, u"5|e"_s}},
        {{u"3|c"_s, u"4|d"_s}, {}},
    };
    TKOwned<TKClass_DataSeqSerie> serie = TK_Kolvex::CreateRoot<TKClass_DataSeqSerie>();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Source.join(u' ').toStdString());
        TKOwned<TKClass_Table> source = TK_Kolvex::CreateRoot<TKClass_Table>();
        for (const QString& text : row.Source) {
            TKClass_Record* record = source->AppendRecord();
            record->SetValue(3, text.section(u'|', 0, 0));
            record->SetValue(4, text.section(u'|', 1));
        }
        TKOwned<TKClass_Table> dest = TK_Kolvex::CreateRoot<TKClass_Table>();
        serie->AddValuesFromSndTable(dest.get(), object.get(), source.get(), selection.get());
        QStringList written;
        for (qsizetype i = 0; i < dest->GetRecordCount(); ++i)
            written << dest->GetRecord(i)->GetValue(0) + u'|' + dest->GetRecord(i)->GetValue(1);
        EXPECT_EQ(written, row.Rows);
    }
}

TEST_F(DataSeqSerieObjectTest, QuickViewSelectorsOfAllSeries)
{
    TKOwned<TKClass_DataSeqSeries> series = TK_Kolvex::CreateRoot<TKClass_DataSeqSeries>();
    // One added series is enough to reach Serie(1), as a new collection already holds one.
    series->AddClassToCollection(ClassOf<TKClass_DataSeqSerie>());
    auto* first = ObjectAs<TKClass_PreSelection>(series->Serie(0)->ParamDef()->PreSelection());
    auto* second = ObjectAs<TKClass_PreSelection>(series->Serie(1)->ParamDef()->PreSelection());
    ASSERT_TRUE(first && second);
    TKClass_Selector* fixed = first->Selectors()->AddSelector();
    fixed->SetSelectorName(u"Depth"_s);
    fixed->SetExpressionMacro(u"$SOIL$ = 'SAND'"_s);
    // Without quick configuration a selector is passed over by both questions, even where its name
    // matches.
    EXPECT_FALSE(series->HasQVSelectors(nullptr));
    EXPECT_FALSE(series->HasChangedQVSelectors(u"Depth"_s, u"$SOIL$ = 'CLAY'"_s));

    TKClass_Selector* quick = second->Selectors()->AddSelector();
    quick->SetSelectorName(u"Depth"_s);
    quick->SetExpressionMacro(u"$SOIL$ = 'SAND'"_s);
    quick->SetAllowQuickConfig(true);
    EXPECT_TRUE(series->HasQVSelectors(nullptr));
    TStringList names;
    EXPECT_TRUE(series->HasQVSelectors(&names));
    ASSERT_EQ(names.Count(), 1);
    EXPECT_EQ(names.Strings(0), u"Depth"_s);
    EXPECT_FALSE(series->HasChangedQVSelectors(u"Other"_s, u"x"_s));
    // This question also writes: the name matches regardless of case, and the quick selector takes
    // the new expression. The fixed selector of the same name in the first series must keep SAND.
    EXPECT_TRUE(series->HasChangedQVSelectors(u"DEPTH"_s, u"$SOIL$ = 'CLAY'"_s));
    EXPECT_EQ(quick->ExpressionMacro(), u"$SOIL$ = 'CLAY'"_s);
    EXPECT_EQ(fixed->ExpressionMacro(), u"$SOIL$ = 'SAND'"_s);
}

} // namespace
} // namespace TK_DataSeqSerieObject_test
