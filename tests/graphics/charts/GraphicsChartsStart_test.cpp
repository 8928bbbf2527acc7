// What the charts library enters at start for the other libraries: its quick-view setting in
// the catalogue the settings tree of a layout is built from.
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/document/TK_QVConfigCatalogue.h"
#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <gtest/gtest.h>

namespace GraphicsChartsStart_test {
namespace {

using GraphicsChartsStartTest = GraphicsChartsFixture;

TEST_F(GraphicsChartsStartTest, DataSequenceRangeIsOfferedInTheDataSequenceGroup)
{
    const QList<TKQVConfigCatalogueEntry> entries = QVConfigCatalogueEntries(kqvg_DataSeq);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].ClassName, QStringLiteral("TKClass_QVC_DataSeqRangeSelElement"));
    EXPECT_EQ(entries[0].Ident, 1);
    EXPECT_EQ(entries[0].EffectiveSortID(), 1);
    // The tree finds the class by that name.
    EXPECT_EQ(GetKolvexClassGUID(entries[0].ClassName), QVC_DataSeqRangeSelElementClassID);
    for (const quint8 group : {kqvg_Scales, kqvg_Texts, kqvg_Selections, kqvg_Layout}) {
        for (const TKQVConfigCatalogueEntry& entry : QVConfigCatalogueEntries(group))
            EXPECT_NE(entry.ClassName, entries[0].ClassName) << "only in the data-sequence group";
    }
}

// The chart kinds are registered at start under the ids the class-id table gives their names.
TEST_F(GraphicsChartsStartTest, ChartKindsHaveTheIdsOfTheClassIdTable)
{
    for (const char* name :
         {"TKClass_KDSingleCharts", "TKClass_SingleChartParam", "TKClass_SingleChartParams",
          "TKClass_KDChartTemplateSingleCharts", "TKClass_KDChartGrain", "TKClass_SchoellerChartParam",
          "TKClass_SchoellerChartParams", "TKClass_KDChartSchoeller", "TKClass_KDChartRose", "TKClass_ValueParam",
          "TKClass_Chart_ValueLegend", "TKClass_KDChartAxisCircle", "TKClass_KDChartCircle"}) {
        SCOPED_TRACE(name);
        const quint16 id = KolvexClassIDOf(QString::fromLatin1(name));
        ASSERT_NE(id, 0);
        ASSERT_TRUE(GetKolvexClass(id));
        EXPECT_EQ(GetKolvexClass(id)->ClassName(), QString::fromLatin1(name));
    }
}

} // namespace
} // namespace GraphicsChartsStart_test
