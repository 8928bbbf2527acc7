// The chart element in stored documents: one written by a build that kept the element record by
// record loads into the chart element and saves the same bytes.
#include "graphics/charts/element/TK_DrawKDChart.h"

#include "core/model/TK_KolvexKept.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "lab/TK_GrainConfiguration.h"
#include "queries/object/QueriesObjectStart.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

using namespace Qt::StringLiterals;

namespace TK_DrawKDChart_Stored_test {
namespace {

class DrawKDChartStoredTest : public GraphicsChartsFixture {
protected:
    // The base fixture registers its classes first; the query and grain configuration classes are
    // added to them for the documents this test saves and loads.
    void RegisterClasses() override
    {
        GraphicsChartsFixture::RegisterClasses();
        RegisterQueriesObjectClasses();
        RegisterGrainConfigurationClasses();
    }
};

TEST_F(DrawKDChartStoredTest, AKeptElementLoadsIntoTheChartElementAndSavesTheSameBytes)
{
    TKOwned<TKClass_DrawKDChart> chart = TK_Kolvex::CreateRoot<TKClass_DrawKDChart>();
    // The values set from here on sit at different depths: the element, its basic part, the chart,
    // the template and a series. Each is read back after loading.
    chart->SetElementRectangle(QRect(150, 250, 1400, 1000));
    chart->Basic()->SetElementName(u"Piper B7"_s);
    chart->KDChart()->SetChartType(kdtPiper);
    chart->KDChartParams()->ChartTemplate()->SetBackGroundOpaque(true);
    chart->KDChartParams()->DrawSeries()->Series()->AddSerie()->SetUserCaption(u"Analyses"_s);
    const QByteArray record = Record(*chart);

    // The document as a build without the chart element wrote it: the element kept.
    TKOwned<TKClass_Graphic> old = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    // The last argument makes FromRecord yield a TK_KolvexKept; the assertion below confirms it,
    // since a real chart element here would leave nothing to convert.
    TKOwned<TK_Kolvex> kept = FromRecord(record, old.get(), true);
    ASSERT_TRUE(ObjectAs<TK_KolvexKept>(kept.get()));
    // release() passes ownership to the graphic's object collection, so kept must not be used
    // afterwards.
    old->GetGraphicObjects()->Insert(kept.release());
    const QByteArray file = Saved(*old);
    // The kept element has to write its record byte for byte; only then does the file carry what
    // the chart element must read and reproduce.
    ASSERT_TRUE(file.contains(record));

    const TKOwned<TKClass_Graphic> document = Loaded(file);
    auto* loaded = ObjectAs<TKClass_DrawKDChart>(document->GetGraphicObjects()->CollectionItemClass(0));
    // Null means the object came back as some other class, for example still kept; the test stops
    // before using the pointer.
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Basic()->Ident(), TKClass_DrawKDChart::ElementKind);
    EXPECT_EQ(loaded->UserClassName(), u"Piper B7"_s);
    EXPECT_EQ(loaded->ChartType(), kdtPiper);
    EXPECT_EQ(loaded->ElementRectangle(), QRect(150, 250, 1400, 1000));
    EXPECT_TRUE(loaded->KDChartParams()->ChartTemplate()->BackGroundOpaque());
    ASSERT_EQ(loaded->KDChartParams()->DrawSeries()->Series()->Count(), 1);
    EXPECT_EQ(loaded->KDChartParams()->DrawSeries()->Series()->Item(0)->UserClassName(), u"Analyses"_s);
    // Compared as hex text, so a mismatch prints readably.
    EXPECT_EQ(Hex(Saved(*document)), Hex(file));
}

} // namespace
} // namespace TK_DrawKDChart_Stored_test
