#include "app/KolvexProgramServices.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_Table_Rules.h"
#include "tests/tables/Records_fixture.h"

namespace KolvexProgramServices_test {
namespace {

class ProgramServicesTest : public RecordsFixture {
protected:
    void TearDown() override
    {
        InstallKolvexTK25SheetText(nullptr);
        RecordsFixture::TearDown();
    }
};

TEST_F(ProgramServicesTest, TheMapSheetRuleOfTheTablesGetsTheSheetsOfThePoints)
{
    InstallKolvexProgramServices();
    // A point of sheet 3446 (north of Berlin), one outside every sheet.
    EXPECT_EQ(KolvexTK25SheetText(4595024, 5821156), QStringLiteral("3446"));
    EXPECT_EQ(KolvexTK25SheetText(1000000, 1000000), QString());

    TKOwned<TKClass_Table> table = MakeTable({QStringLiteral("XCOORD:C:20"), QStringLiteral("YCOORD:C:20"),
                                              QStringLiteral("TK25:C:20")},
                                             2, QStringLiteral("FUMIGEOA"));
    TKClass_Record* record = AddRow(*table, {QStringLiteral("4595024"), QStringLiteral("5821156"), QString()});
    TKOwned<TKClass_IDList> fields = TK_Kolvex::CreateRoot<TKClass_IDList>();
    for (quint32 i = 0; i < 3; ++i)
        fields->AddID(i);
    TTK_ValidInfo info;
    EXPECT_FALSE(TK_TableRules_CheckRecord(*table, record, fields.get(), info));
    EXPECT_EQ(info.FieldIndex, 2);
    EXPECT_EQ(info.ErrorMessage, FormatMessagePattern(MessageText(9011), {QStringLiteral("3446")}));
    record->SetValue(2, QStringLiteral("3446"));
    TTK_ValidInfo valid;
    EXPECT_TRUE(TK_TableRules_CheckRecord(*table, record, fields.get(), valid));
}

} // namespace
} // namespace KolvexProgramServices_test
