#include "tables/TK_TableStructure.h"

#include "tests/tables/Tables_fixture.h"

namespace TK_TableStructure_test {
namespace {

class TableStructureTest : public TablesFixture {
protected:
    TKOwned<TKClass_TableStructure> Structure;

    void SetUp() override
    {
        TablesFixture::SetUp();
        Structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    }
    void TearDown() override
    {
        Structure.reset();
        TablesFixture::TearDown();
    }
};

TEST_F(TableStructureTest, LayerTableFieldPositionsFollowDepthNumbering)
{
    Structure->Description()->SetTab_Type(2);
    Structure->Description()->SetOptionBit(TKClass_TableDescription::OptDepthNumb, true);
    EXPECT_EQ(Structure->GetDepthFromFldNr(), 4);
    EXPECT_EQ(Structure->GetDepthToFldNr(), 5);
    EXPECT_EQ(Structure->GetDepthLayerIDFld(), 2);
    EXPECT_EQ(Structure->GetDepthLayerCntFld(), 3);
    Structure->Description()->SetOptionBit(TKClass_TableDescription::OptDepthNumb, false);
    EXPECT_EQ(Structure->GetDepthFromFldNr(), -1);
    EXPECT_EQ(Structure->GetDepthToFldNr(), 2);
    EXPECT_EQ(Structure->GetDepthLayerIDFld(), -1);
    EXPECT_EQ(Structure->GetDepthLayerCntFld(), -1);
    EXPECT_EQ(Structure->GetSEPDefWB(8), 2);
    EXPECT_EQ(Structure->GetSEPDefWB(5), 3);
}

TEST_F(TableStructureTest, ReadOnlyOptionForGroundwaterTableAndInvestigationType)
{
    Structure->Description()->SetTab_Desc(QStringLiteral("k1grwaer"));
    EXPECT_TRUE(Structure->HasTableOption(TKClass_TableDescription::OptReadOnly));
    Structure->Description()->SetTab_Desc(QStringLiteral("LOCREG"));
    EXPECT_FALSE(Structure->HasTableOption(TKClass_TableDescription::OptReadOnly));

    TKClass_TableDescription* description = Structure->Description();
    description->SetTab_InvestigationType(QStringLiteral("AB"));
    EXPECT_EQ(description->GetInvTypeDesc(), QStringLiteral("???"));
    description->CorrectInvType();
    EXPECT_EQ(description->Tab_InvestigationType(), QStringLiteral("AB?"));
    EXPECT_EQ(description->GetInvTypeDesc(), QStringLiteral("AB?"));
}

} // namespace
} // namespace TK_TableStructure_test
