#include "graphics/logs/TK_DrawSymbolLog.h"

#include "core/legacy/KL3_ColumnElements.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/logs/GraphicsLogsClassIDs.h"
#include "graphics/primitives/TK_Line.h"
#include "tests/graphics/logs/GraphicsLogs_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DrawSymbolLog_test {
namespace {

class SymbolLogTest : public GraphicsLogsFixture {};

TEST_F(SymbolLogTest, NewParametersHoldTheirDefaultsAndSurviveTheStream)
{
    TKOwned<TKClass_SymbolLog> params = TK_Kolvex::CreateRoot<TKClass_SymbolLog>();
    TKClass_SymbolLogDataSource* source = params->SymbolLogDataSource();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(params->LineType(), nullptr);
    EXPECT_EQ(source->DataSource(), QString());
    EXPECT_EQ(source->GroupCode(), 16);
    EXPECT_EQ(source->MFrameObjIndex(), 1);
    EXPECT_FALSE(source->UseComponentData());

    source->SetDataSource(u"LAYERS"_s);
    source->SetGroupCode(-3);
    source->SetMFrameObjIndex(4);
    source->SetUseComponentData(true);
    const TKOwned<TK_Kolvex> loaded = RoundTrip(*params);
    const auto* copy = ObjectAs<TKClass_SymbolLog>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(params.get()));
    EXPECT_EQ(copy->SymbolLogDataSource()->GroupCode(), -3);
    EXPECT_EQ(copy->SymbolLogDataSource()->MFrameObjIndex(), 4);
    EXPECT_TRUE(copy->SymbolLogDataSource()->UseComponentData());
    EXPECT_EQ(GetKolvexClass(SymbolLogClassID).Descriptor(), ClassOf<TKClass_SymbolLog>());
    EXPECT_EQ(GetKolvexClass(SymbolLogDataSourceClassID).Descriptor(), ClassOf<TKClass_SymbolLogDataSource>());
}

TEST_F(SymbolLogTest, PreviousVersionRecordConverts)
{
    const struct {
        bool automatic;
        QString expected;
    } cases[] = {{true, QString()}, {false, u"SCHICHT"_s}};
    for (const auto& c : cases) {
        TKLPG_ESonderDP record;
        record.ActTabDesc = u"SCHICHT"_s;
        record.ActTabAuto = c.automatic;
        record.SpezCode = 22;
        record.DrawColor = 0x00FF00;
        record.DrawText = true;
        TKOwned<TKClass_SymbolLog> params = TK_Kolvex::CreateRoot<TKClass_SymbolLog>();
        params->CONV3TO5(record);
        EXPECT_EQ(params->SymbolLogDataSource()->DataSource(), c.expected) << c.automatic;
        EXPECT_EQ(params->SymbolLogDataSource()->GroupCode(), 22);
        EXPECT_EQ(params->LineType()->Color(), 0x00FF00);
        EXPECT_EQ(params->SymbolLogDataSource()->MFrameObjIndex(), 1) << "not in the old record";
    }
}

} // namespace
} // namespace TK_DrawSymbolLog_test
