// The versions of versioned data as the object data editor prepares and navigates them.
#include "projects/TK_KolvexObject.h"

#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

#include "tests/projects/Layers_fixture.h"
#include "tests/projects/TempTabs_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_EditVersions_test {
namespace {

class EditVersionsTest : public KolvexObjectFixture {
protected:
    void SetUp() override
    {
        KolvexObjectFixture::SetUp();
        Object = NewLayerObject();
    }
    void TearDown() override
    {
        Object.reset();
        KolvexObjectFixture::TearDown();
    }
    // Title records with these version numbers in the title table of the kind.
    void AddTitles(const QString& titleTable, const QList<qint32>& versions)
    {
        TKClass_Table* titles = Object->TABLES_TableNeeded(titleTable);
        for (const qint32 version : versions)
            titles->GetTableData()->AppendRecord(qint32(titles->GetRecordCount() + 1), false)
                ->SetValue(2, QString::number(version));
    }

    TKOwned<TKClass_KolvexObject> Object;
};

// Kind x move x title table: the version reached and the title index afterwards; a move that
// finds no title record leaves the index where it was.
TEST_F(EditVersionsTest, NavigatingBetweenVersions)
{
    struct Case {
        const char* Name;
        TVersionTableType Kind;
        QList<qint32> Titles;
        TEditorNavigation Move;
        qsizetype Index;
        qint32 Version;
        qsizetype IndexAfter;
    };
    const QList<qint32> three{1, 4, 2};
    const Case cases[] = {
        {"first", vttps_Layer, three, engd_GotoFirst, 2, 1, 0},
        {"last", vttps_Layer, three, engd_GotoLast, 0, 2, 2},
        {"previous", vttps_Layer, three, engd_GotoPrev, 2, 4, 1},
        {"before the first", vttps_Layer, three, engd_GotoPrev, 0, -1, 0},
        {"next", vttps_Layer, three, engd_GotoNext, 0, 4, 1},
        {"after the last", vttps_Layer, three, engd_GotoNext, 2, -1, 2},
        {"create", vttps_Layer, three, engd_Create, 0, 5, 3},
        {"create the first", vttps_Layer, {}, engd_Create, -1, 1, 0},
        {"last of none", vttps_Layer, {}, engd_GotoLast, 7, -1, 7},
        {"pumping tests", vttps_Pumping, {3, 6}, engd_GotoNext, 0, 6, 1},
        {"a kind without title table", vttps_WellDesign, {}, engd_Create, 4, -1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Object = NewLayerObject();
        const QString titleTable = c.Kind == vttps_Pumping ? u"PTTIT"_s : u"BOBISTYP"_s;
        if (!c.Titles.isEmpty())
            AddTitles(titleTable, c.Titles);
        Object->RUNTIME_PrepareTempTables();
        qsizetype index = c.Index;
        EXPECT_EQ(Object->EDIT_NavigateVersion(c.Kind, c.Move, index), c.Version);
        EXPECT_EQ(index, c.IndexAfter);
        if (c.Version < 0)
            continue;
        const TKClass_Table* titles = Object->TABLES_FindTable(titleTable);
        ASSERT_NE(titles, nullptr);
        EXPECT_EQ(titles->GetRecord(index)->GetValueInt(2), c.Version);
        EXPECT_EQ(titles->GetRecordCount(), c.Titles.size() + (c.Move == engd_Create ? 1 : 0));
    }
}

// Version -1 means the first version of the kind; the descriptors are given back whether or
// not a table is.
TEST_F(EditVersionsTest, PreparingAVersion)
{
    AddTitles(u"BOBISTYP"_s, {3, 1});
    Object->RUNTIME_PrepareTempTables();
    qint32 version = -1;
    qsizetype index = -1;
    QString master, detail;
    const TKClass_Table* table = Object->EDIT_PrepareVersion(vttps_Layer, version, index, master, detail);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetDescriptor(), u"SV_V0003"_s);
    EXPECT_EQ(version, 3);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(master, u"BOBISTYP"_s);
    EXPECT_EQ(detail, u"SVNUMB"_s);

    // A new version number gets its title record.
    version = 8;
    table = Object->EDIT_PrepareVersion(vttps_Layer, version);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetDescriptor(), u"SV_V0008"_s);
    EXPECT_NE(Object->TTABS_GetGenRecordByVersion(vttps_Layer, 8), nullptr);

    // Well designs have a title table and no detail table.
    TKOwned<TKClass_KolvexObject> well = newWellVersionObject();
    version = 2;
    master = detail = u"stale"_s;
    well->EDIT_PrepareVersion(vttps_WellDesign, version, index, master, detail);
    EXPECT_EQ(master, u"WVTI"_s);
    EXPECT_EQ(detail, QString());

    // Without a title table: none, and the version is left alone.
    version = -1;
    EXPECT_EQ(Object->EDIT_PrepareVersion(vttps_WellDesign, version, index, master, detail), nullptr);
    EXPECT_EQ(version, -1);
    EXPECT_EQ(master, QString());
}

} // namespace
} // namespace TK_KolvexObject_EditVersions_test
