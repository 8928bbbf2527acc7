// What the charts library enters at start for the other libraries: its quick-view setting in
// the catalogue the settings tree of a layout is built from.
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/document/TK_QVConfigCatalogue.h"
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

} // namespace
} // namespace GraphicsChartsStart_test
