// The sub-layers of a web map service in a list view: caption, name as sub-item, unchecked,
// the document as data, in order; nothing without a document.
#include "graphics/coordinates/frames/EGISWMSListView.h"

#include "documents/TADCObject.h"
#include "tests/support/KolvexUiFixture.h"
#include "ui/controls/KolvexVisComponents.h"

namespace EGISWMSListView_test {
namespace {

using Qt::StringLiterals::operator""_s;

class WMSListViewTest : public TKolvexUiTest {};

TEST_F(WMSListViewTest, EverySubLayerBecomesAnUncheckedItemWithItsDocument)
{
    TADCObject document;
    TKolvexListView list;
    list.setColumnCount(2);
    FillWMSLayerListView({{u"Topography"_s, u"topo"_s, &document}, {u"Roads"_s, u"roads & paths"_s, &document}},
                         &list);
    ASSERT_EQ(list.Count(), 2);
    const struct {
        const char* Caption;
        const char* Name;
    } rows[] = {{"Topography", "topo"}, {"Roads", "roads & paths"}};
    for (int i = 0; i < 2; ++i) {
        auto* item = static_cast<TKolvexListItem*>(list.topLevelItem(i));
        EXPECT_EQ(item->Caption(), QString::fromLatin1(rows[i].Caption));
        ASSERT_EQ(item->SubItemCount(), 1);
        EXPECT_EQ(item->SubItem(0), QString::fromLatin1(rows[i].Name));
        EXPECT_FALSE(item->Checked());
        EXPECT_EQ(item->Data(), &document);
    }
    EXPECT_FALSE(GetWMSLayerInfo(nullptr, &list));
    EXPECT_EQ(list.Count(), 2) << "nothing added without a document";
}

} // namespace
} // namespace EGISWMSListView_test
