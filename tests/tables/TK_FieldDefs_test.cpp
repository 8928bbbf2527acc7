#include "tables/TK_FieldDefs.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "db/commands/KDO_CommandObjects.h"
#include "tests/tables/Tables_fixture.h"

namespace TK_FieldDefs_test {
namespace {

class FieldDefsTest : public TablesFixture {
protected:
    TKOwned<TKClass_FieldDefs> Fields;

    void SetUp() override
    {
        TablesFixture::SetUp();
        Fields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    }
    void TearDown() override
    {
        Fields.reset();
        TablesFixture::TearDown();
    }
};

TEST_F(FieldDefsTest, FieldNameFormats)
{
    Fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 6, 2, QStringLiteral("Depth"));
    struct Row {
        TFieldListFormat Format;
        const char* Prefix;
        const char* Expected;
    };
    const Row rows[] = {
        {eflf_short, "LOC", "LOC.DEPTH"},
        {eflf_shortlong, "LOC", "LOC.DEPTH [Depth]"},
        {eflf_longshort, "LOC", "Depth [LOC.DEPTH]"},
        {eflf_long, "LOC", "Depth"},
        {eflf_shortDollar, "", "$DEPTH$"},
        {eflf_shortlong, "", "DEPTH [Depth]"},
    };
    for (const Row& row : rows) {
        TStringList list;
        Fields->GetFieldNames(list, row.Format, QString::fromLatin1(row.Prefix), u' ', u'.', -1, -1);
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(list.Strings(0), QString::fromLatin1(row.Expected)) << int(row.Format) << row.Prefix;
        EXPECT_EQ(list.Objects(0), Fields->GetFieldDef(0));
    }
}

TEST_F(FieldDefsTest, JoinedMemoLengthCountsTheFollowingParts)
{
    Fields->AddField(QStringLiteral("ID"), QStringLiteral("N"), 10, 0);
    Fields->AddField(QStringLiteral("MEMO1"), QStringLiteral("C"), 254, 0);
    Fields->AddField(QStringLiteral("MEMO2"), QStringLiteral("C"), 254, 0);
    EXPECT_EQ(Fields->JoinedMemoLength(QStringLiteral("MEMO1")), 508);
    EXPECT_EQ(Fields->JoinedMemoLength(QStringLiteral("MEMO2")), 254);
}

TEST_F(FieldDefsTest, CompareFieldDefsAcceptsLongerTextAndRejectsOtherIndexBit)
{
    auto required = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    required->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 40, 0, 1, 0, QStringLiteral("Name"));
    Fields->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 60, 0, 1, 0, QStringLiteral("Name"));
    EXPECT_NO_THROW(Fields->CompareFieldDefs(required.get(), -1));
    Fields->GetFieldDef(0)->SetField_Opt(2);
    try {
        Fields->CompareFieldDefs(required.get(), -1);
        FAIL() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1918);
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("The optional parameter of the NAME field must be")))
            << e.Message().toStdString();
    }
}

TEST_F(FieldDefsTest, PrepareForHistoryPutsTheHistoryFieldsFirst)
{
    auto source = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    source->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0, 1, 1, QStringLiteral("Project"));
    source->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0, 2, 3, QStringLiteral("Object"));
    Fields->PrepareForHistory(source.get());
    ASSERT_EQ(Fields->Count(), 6);
    const char* names[] = {"HISID", "HISDATE", "HISTIME", "DB_USER", "PRJ_ID", "LOCID"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Fields->GetFieldName(i), QString::fromLatin1(names[i]));
        EXPECT_EQ(Fields->GetFieldDef(i)->Field_Cnt(), i + 1);
    }
    const TKClass_FieldDef* hisid = Fields->GetFieldDef(0);
    EXPECT_EQ(hisid->Field_Type(), QStringLiteral("N"));
    EXPECT_EQ(hisid->Field_Len(), 10);
    EXPECT_EQ(hisid->Field_Opt(), 3u);
    EXPECT_EQ(hisid->Field_Long(), QStringLiteral("History: ID"));
    EXPECT_EQ(Fields->GetFieldDef(5)->Field_Opt(), 1u) << "the unique index is gone";
    EXPECT_EQ(source->GetFieldDef(1)->Field_Opt(), 3u) << "the source is unchanged";
}

TEST_F(FieldDefsTest, PhysicalTypesShortenText255To254)
{
    Fields->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 40, 0);
    TKOwned<TKDO_DF_TabDef> tabDef(new TKDO_DF_TabDef());
    tabDef->Add(new TKDO_DF_FldEntry(QStringLiteral("NAME"), u'C', 255, 0, 0, ftString, 3));
    Fields->GetPhysDataTypesFromDFTabDef(*tabDef);
    EXPECT_EQ(Fields->GetFieldDef(0)->Field_Len(), 254);
    EXPECT_EQ(Fields->GetFieldDef(0)->PhysicalDataType, ftString);
}

TEST_F(FieldDefsTest, RemoveFieldPrjIDOnlyRemovesPrjID)
{
    Fields->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
    Fields->RemoveFieldPrjID();
    EXPECT_EQ(Fields->Count(), 1);
    Fields->AddFieldPrjID();
    EXPECT_EQ(Fields->GetFieldName(0), QStringLiteral("PRJ_ID"));
    Fields->GetFieldDef(0)->SetField_Name(QStringLiteral("prj_id"));
    Fields->RemoveFieldPrjID();
    ASSERT_EQ(Fields->Count(), 1);
    EXPECT_EQ(Fields->GetFieldName(0), QStringLiteral("LOCID"));
}

} // namespace
} // namespace TK_FieldDefs_test
