// The list-comparison settings: the result field table, the source type of new and stored
// bases, the parameters in force and the automatic settings that pass to the generated set.
#include "reports/kinds/TK_ListComparison.h"

#include "core/messages/KolvexMessages.h"
#include "reports/kinds/TK_ListComparisonAutoParams.h"
#include "reports/kinds/TK_ListComparisonBase.h"
#include "reports/kinds/TK_ListComparisonManualParams.h"
#include "reports/kinds/TK_ListComparisonParam.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"
#include "tests/reports/kinds/ReportsKinds_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_ListComparison_test {
namespace {

class ListComparisonTest : public ReportsKindsFixture {};

TEST_F(ListComparisonTest, ResultFields)
{
    struct TRow {
        const char16_t* Name;
        char16_t Type;
        quint8 Length;
        quint8 Decimals;
        const char16_t* Caption;
        const char16_t* Format;
    };
    const TRow rows[] = {
        {u"%MESPARAMLONG", u'C', 80, 0, u"Parameter name (long)", u""},
        {u"%MESPARAMSHORT", u'C', 80, 0, u"Parameter name (short)", u""},
        {u"%LISTPARAMUNIT", u'C', 80, 0, u"List value unit", u""},
        {u"%LISTVALUE", u'N', 20, 4, u"List value", u"D"},
        {u"%MESVALUE", u'N', 20, 4, u"Measurement value", u"D"},
        {u"%MESPERCENT", u'N', 20, 2, u"Percent", u""},
        {u"%MESFACTOR", u'N', 20, 2, u"Factor", u""},
        {u"%LISTVALUESENS", u'N', 20, 2, u"response sensitivity value", u""},
        {u"%SENSITIVITY", u'N', 20, 2, u"response sensitivity", u""},
        {u"%MESPARAMVALUE", u'N', 20, 2, u"Org. measurement value", u"D"},
        {u"%MESPARAMUNIT", u'C', 80, 0, u"Org. unit", u""},
    };
    ASSERT_EQ(ListComparisonCalcFields().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const TLVCalcField& field = ListComparisonCalcFields()[i];
        EXPECT_EQ(field.Name(), QString::fromUtf16(rows[i].Name)) << i;
        EXPECT_EQ(field.VarType, rows[i].Type) << i;
        EXPECT_EQ(field.VarUnit1, rows[i].Length) << i;
        EXPECT_EQ(field.VarUnit2, rows[i].Decimals) << i;
        EXPECT_EQ(GetResMessage(field.LongnameRes), QString::fromUtf16(rows[i].Caption)) << i;
        EXPECT_EQ(field.Format(), QString::fromUtf16(rows[i].Format)) << i;
    }
}

// A new base takes the automatic source; a stored base that has a data type but no source type
// keeps its hand-made list.
TEST_F(ListComparisonTest, SourceTypeOfNewAndStoredBases)
{
    EXPECT_EQ(Make<TKClass_ListComparisonBase>()->ParameterSourceType(), pms_Auto);
    struct TCase {
        const char* Name;
        QByteArray Record;
        TParameterSourceType Expected;
    };
    const TCase cases[] = {
        {"a data type without source type",
         StreamBytes().Object(0, 355, 2).Text(1, u"WAS"_s).Text(2, u"Soil"_s).Bytes(), pms_Manuell},
        {"neither", StreamBytes().Object(0, 355, 1).Text(2, u"Soil"_s).Bytes(), pms_Auto},
        {"a stored source type", StreamBytes().Object(0, 355, 2).Text(1, u"WAS"_s).Raw(QByteArray("\x03\x04\x00", 3)).Bytes(),
         pms_Auto},
    };
    for (const TCase& c : cases) {
        const TKOwned<TK_Kolvex> loaded = Loaded(c.Record);
        const auto* base = ObjectAs<TKClass_ListComparisonBase>(loaded.get());
        ASSERT_NE(base, nullptr) << c.Name;
        EXPECT_EQ(base->ParameterSourceType(), c.Expected) << c.Name;
    }
}

TEST_F(ListComparisonTest, ParametersInForceAndTheBase)
{
    auto* comparison = Make<TKClass_ListComparison>();
    TKClass_ListComparisonBase* base = comparison->Base();
    EXPECT_EQ(comparison->Params(), comparison->AutoParams()->Params());
    base->SetParameterSourceType(pms_Manuell);
    EXPECT_EQ(comparison->Params(), comparison->ManualParams());

    EXPECT_FALSE(base->BaseDefined());
    base->SetDataType(u"WAS"_s);
    base->SetListGroup(u"Drinking water"_s);
    EXPECT_FALSE(base->BaseDefined());
    base->SetListname(u"TrinkwV"_s);
    EXPECT_TRUE(base->BaseDefined());
    base->SetParameterSource(u"Basic"_s);
    QString type;
    QString program;
    EXPECT_FALSE(base->GetMesProgram(type, program)) << "a hand-made list has no program";
    EXPECT_EQ(type, u"WAS"_s);
    EXPECT_EQ(program, u"Basic"_s);
    base->SetParameterSourceType(pms_Auto);
    EXPECT_TRUE(base->GetMesProgram(type, program));
}

// The view options of the automatic parameters change every generated parameter at once, the
// sensitivity none of them.
TEST_F(ListComparisonTest, AutomaticSettingsAndTheGeneratedSet)
{
    auto* automatic = Make<TKClass_ListComparisonAutoParams>();
    EXPECT_EQ(automatic->Sensitivity(), 100);
    EXPECT_EQ(automatic->ViewOptListParam(), lcmpAll);
    EXPECT_EQ(automatic->ViewOptNILParam(), lcmpDisplayNILParam);
    TKClass_ListComparisonParam* first = automatic->Params()->AddParam();
    TKClass_ListComparisonParam* second = automatic->Params()->AddParam();
    automatic->SetViewOptListParam(lcmpExceeding_only);
    automatic->SetViewOptNILParam(lcmpNoDisplayNILParam);
    automatic->SetSensitivity(80);
    for (const TKClass_ListComparisonParam* param : {first, second}) {
        EXPECT_EQ(param->ViewOptListParam(), lcmpExceeding_only);
        EXPECT_EQ(param->ViewOptNILParam(), lcmpNoDisplayNILParam);
        EXPECT_EQ(param->Sensitivity(), 100);
    }
    EXPECT_EQ(automatic->Sensitivity(), 80);
    EXPECT_DOUBLE_EQ(first->ListValue, -1);
    EXPECT_EQ(first->ListValueUnit, QString());
}

TEST_F(ListComparisonTest, ParameterNames)
{
    auto* param = Make<TKClass_ListComparisonParam>();
    EXPECT_EQ(param->UserClassName(), u"Parameter"_s);
    param->SetParameterName(u"WAS:NO3"_s);
    EXPECT_EQ(param->UserClassName(), u"WAS:NO3"_s) << "outside an element";
    auto* element = Make<TKClass_TestElement>();
    auto* inside = Hang<TKClass_ListComparisonParam>(element, 9);
    inside->SetParameterName(u"WAS:NO3"_s);
    EXPECT_EQ(inside->UserClassName(), element->GetParameterTVName(u"WAS:NO3"_s));
    EXPECT_EQ(inside->GetFrameInfoHandler(), element);
}

} // namespace
} // namespace TK_ListComparison_test
