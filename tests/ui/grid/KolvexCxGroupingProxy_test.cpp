/*
 * Groups a small six-row source model through the proxy and compares the resulting flat row list
 * with the expected one. SetUp fills the source and attaches the proxy; each test then sets group
 * columns, collapses groups or edits the source, and reads the outcome through Layout(), which
 * mixes group rows and records in proxy row order. Index mapping, child indexes and signals are
 * checked beside it, because adding group rows shifts proxy row numbers away from source row
 * numbers.
 */
#include "ui/grid/KolvexCxGroupingProxy.h"

#include <QtGui/QStandardItemModel>

#include <gtest/gtest.h>

namespace KolvexCxGroupingProxy_test {
namespace {

// Rows of (soil, depth as number, id), already in the source's sort order.
class GroupingProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Source.setHorizontalHeaderLabels({QStringLiteral("Soil"), QStringLiteral("Depth"), QStringLiteral("Id")});
        const struct {
            const char* Soil;
            double Depth;
            const char* Id;
        } rows[] = {
            {"Sand", 10, "a"}, {"Clay", 2, "b"}, {"Sand", 2, "c"}, {"", 10, "d"}, {"Clay", 10, "e"}, {"Sand", 2, "f"},
        };
        // appendRow hands the items to the model, which deletes them, so nothing here frees them.
        for (const auto& r : rows) {
            QList<QStandardItem*> items;
            items << new QStandardItem(QString::fromLatin1(r.Soil));
            // A typed value: shown as "10", "2", ordered as numbers.
            auto* depth = new QStandardItem;
            depth->setData(r.Depth, Qt::EditRole);
            items << depth << new QStandardItem(QString::fromLatin1(r.Id));
            Source.appendRow(items);
        }
        Proxy.setSourceModel(&Source);
    }

    // One entry per proxy row: "#<text>" for a group row, else the id of the record.
    QStringList Layout() const
    {
        // Each nesting level indents the group text by two spaces, so a group at level 1 reads "
        // #Soil: Clay (1)" and the nesting shows in a flat list.
        QStringList out;
        for (int row = 0; row < Proxy.rowCount(); ++row) {
            if (Proxy.IsGroupRow(row))
                out << QString(Proxy.GroupLevel(row) * 2, u' ') + u'#' + Proxy.GroupRowText(row);
            else
                out << Proxy.data(Proxy.index(row, 2)).toString();
        }
        return out;
    }

    // Source is declared before Proxy so that it is destroyed after it; the proxy never outlives
    // the model it reads.
    QStandardItemModel Source;
    TKolvexCxGroupingProxy Proxy;
};

TEST_F(GroupingProxyTest, WithoutGroupColumnsTheRowsAreTheSourceRows)
{
    EXPECT_FALSE(Proxy.IsGrouped());
    EXPECT_EQ(Layout(), (QStringList{"a", "b", "c", "d", "e", "f"}));
    for (int row = 0; row < Source.rowCount(); ++row)
        EXPECT_EQ(Proxy.mapFromSource(Source.index(row, 1)), Proxy.index(row, 1));
}

TEST_F(GroupingProxyTest, GroupRowsCarryValueAndCountInValueOrder)
{
    Proxy.SetGroupColumns({0});
    // An empty value forms a group of its own and comes first. Inside a group the records keep
    // their source order, as a, c, f do under Sand.
    EXPECT_EQ(Layout(), (QStringList{"#Soil:  (1)", "d", "#Soil: Clay (2)", "b", "e", "#Soil: Sand (3)", "a", "c", "f"}));
    EXPECT_EQ(Proxy.data(Proxy.index(2, 0), TKolvexCxGroupingProxy::GroupCountRole).toInt(), 2);
    EXPECT_TRUE(Proxy.data(Proxy.index(2, 1), TKolvexCxGroupingProxy::GroupRowRole).toBool());
    EXPECT_FALSE(Proxy.data(Proxy.index(3, 1), TKolvexCxGroupingProxy::GroupRowRole).toBool());
    // A group row stands for no single record, so it maps to an invalid source index.
    EXPECT_FALSE(Proxy.mapToSource(Proxy.index(2, 0)).isValid());
    EXPECT_FALSE(Proxy.flags(Proxy.index(2, 0)).testFlag(Qt::ItemIsEditable));
    EXPECT_EQ(Proxy.mapToSource(Proxy.index(3, 1)), Source.index(1, 1));
    // Source row 5 is f. Three group rows and five records precede it, which gives proxy row 8.
    EXPECT_EQ(Proxy.mapFromSource(Source.index(5, 0)), Proxy.index(8, 0));
    EXPECT_EQ(Proxy.SourceRowsOfRow(5), (QList<int>{0, 2, 5}));
    // Shown in every cell (the view spans it), with the expanded marker.
    EXPECT_EQ(Proxy.data(Proxy.index(5, 2)).toString(), QStringLiteral("\u25be Soil: Sand (3)"));
    // The records of a group row are its children as well, for code that walks the tree.
    const QModelIndex sand = Proxy.index(5, 0);
    ASSERT_EQ(Proxy.rowCount(sand), 3);
    EXPECT_EQ(Proxy.parent(Proxy.index(2, 1, sand)), sand);
    // The third child of Sand is f, so child row 2 leads to source row 5, the same record as flat
    // row 8.
    EXPECT_EQ(Proxy.mapToSource(Proxy.index(2, 1, sand)), Source.index(5, 1));
    EXPECT_EQ(Proxy.data(Proxy.index(1, 2, sand)).toString(), u"c");
    EXPECT_EQ(Proxy.rowCount(Proxy.index(6, 0)), 0);
    EXPECT_FALSE(Proxy.index(3, 0, sand).isValid());
    // For a record row the list holds just its own source row: proxy row 6 is a, source row 0.
    EXPECT_EQ(Proxy.SourceRowsOfRow(6), (QList<int>{0}));
    EXPECT_TRUE(Proxy.SourceRowsOfRow(99).isEmpty());
}

TEST_F(GroupingProxyTest, NumbersGroupByValueAndGroupsNest)
{
    // Gives d a depth of its own, so that three distinct numbers have to be ordered.
    Source.item(3, 1)->setData(9.0, Qt::EditRole);
    // The repeated column 1 and column 7, which the three-column source lacks, are dropped; the
    // order of the others sets the nesting, Depth outside and Soil inside.
    Proxy.SetGroupColumns({1, 0, 1, 7});
    EXPECT_EQ(Proxy.GroupColumns(), (QList<int>{1, 0}));
    // 2 < 9 < 10 by value (not "10" < "2" < "9" as texts).
    EXPECT_EQ(Layout(), (QStringList{"#Depth: 2 (3)", "  #Soil: Clay (1)", "b", "  #Soil: Sand (2)", "c", "f",
                                     "#Depth: 9 (1)", "  #Soil:  (1)", "d", "#Depth: 10 (2)", "  #Soil: Clay (1)", "e",
                                     "  #Soil: Sand (1)", "a"}));
    // An outer group row covers the records of its nested groups: b, c and f.
    EXPECT_EQ(Proxy.SourceRowsOfRow(0), (QList<int>{1, 2, 5}));
}

TEST_F(GroupingProxyTest, CollapsedGroupsHideTheirRowsAndStayCollapsed)
{
    Proxy.SetGroupColumns({0});
    Proxy.SetExpanded(2, false);   // Clay
    EXPECT_EQ(Layout(), (QStringList{"#Soil:  (1)", "d", "#Soil: Clay (2)", "#Soil: Sand (3)", "a", "c", "f"}));
    EXPECT_FALSE(Proxy.IsExpanded(2));
    // A record in a collapsed group has no proxy row, yet the group row still reports it in
    // SourceRowsOfRow.
    EXPECT_FALSE(Proxy.mapFromSource(Source.index(1, 0)).isValid());
    EXPECT_EQ(Proxy.SourceRowsOfRow(2), (QList<int>{1, 4}));

    // A new record and a changed group value rebuild; Clay stays collapsed.
    Source.appendRow({new QStandardItem(QStringLiteral("Clay")), new QStandardItem(QStringLiteral("3")),
                      new QStandardItem(QStringLiteral("g"))});
    EXPECT_EQ(Layout(), (QStringList{"#Soil:  (1)", "d", "#Soil: Clay (3)", "#Soil: Sand (3)", "a", "c", "f"}));
    // Moves a from Sand to Clay, so the counts go from 3 and 3 to 4 and 2.
    Source.item(0, 0)->setText(QStringLiteral("Clay"));
    EXPECT_EQ(Layout(), (QStringList{"#Soil:  (1)", "d", "#Soil: Clay (4)", "#Soil: Sand (2)", "c", "f"}));

    Proxy.ToggleExpanded(2);
    // The opened group lists a before b, since a comes first in the source.
    EXPECT_EQ(Layout(), (QStringList{"#Soil:  (1)", "d", "#Soil: Clay (4)", "a", "b", "e", "g", "#Soil: Sand (2)", "c",
                                     "f"}));
}

TEST_F(GroupingProxyTest, ChangesOutsideGroupColumnsReachTheRecordRow)
{
    Proxy.SetGroupColumns({0});
    QList<QModelIndex> changed;
    QObject::connect(&Proxy, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& topLeft, const QModelIndex&) { changed << topLeft; });
    int resets = 0;
    // Connected after SetGroupColumns, so the counter sees just what the edit below causes.
    QObject::connect(&Proxy, &QAbstractItemModel::modelReset, [&] { ++resets; });
    Source.item(4, 2)->setText(QStringLiteral("E"));
    EXPECT_EQ(resets, 0);
    ASSERT_EQ(changed.size(), 1);
    // Source row 4 is e. Its proxy row is also 4, by way of the empty group, d, the Clay group and
    // b.
    EXPECT_EQ(changed[0], Proxy.index(4, 2));
    EXPECT_EQ(Proxy.data(Proxy.index(4, 2)).toString(), u"E");
}

} // namespace
} // namespace KolvexCxGroupingProxy_test
