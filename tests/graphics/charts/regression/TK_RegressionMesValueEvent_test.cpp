// The codes a measured-value event offers: from the dictionary of its target field, found in the
// measurement description of the chart element's database.
#include "graphics/charts/regression/TK_RegressionVisualResults.h"

#include "core/collections/TStringList.h"
#include "db/project/PJ_TC.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementParameterGroup.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace TK_RegressionMesValueEvent_test {
namespace {

// A chart element that is its own group, bound to a database the test owns.
class TKStandIn_DatabaseElement : public TKClass_TestGroup {
    TK_DECLARE_CLASS(TKStandIn_DatabaseElement, TKClass_TestGroup)
public:
    // The code lookup reaches a database through this call, so a null pointer in Database stands
    // for a chart element that has none.
    TPJO_Database* GetGroupDataBase() override { return Database; }
    TPJO_Database* Database = nullptr;   // not owned

protected:
    TKStandIn_DatabaseElement() = default;
};

// Builds the chain the lookup walks: element to database, data type WST, group G1, field,
// dictionary ALARMCD. The three fields differ in their last link: ALARM names an existing
// dictionary, WSTABS names none, and NOTE names one that is not registered.
class RegressionMesValueEventTest : public GraphicsChartsFixture {
protected:
    void SetUp() override
    {
        GraphicsChartsFixture::SetUp();
        CreateSystemDictionaryRegistration();
        // An entry is the code, a tab, then the text. The order fixes the indexes the tests
        // expect: A1 is 0, A2 is 1, OK is 2.
        const QStringList codes = {QStringLiteral("A1\tAlarm low"), QStringLiteral("A2\tAlarm high"),
                                   QStringLiteral("OK\tIn order")};
        ASSERT_NE(SystemDictionaryRegistration()->CreateInMemDic(QStringLiteral("ALARMCD"), QStringLiteral("Alarms"),
                                                                 &codes, 1),
                  nullptr);
        // The database goes in a unique_ptr so that TearDown can end its life at a chosen point;
        // the element gets a plain pointer to it.
        Database = std::make_unique<TPJO_Database>(ADO_DataBase, QStringLiteral("MyDB"));
        TKClass_MeasurementDataType* wst =
            Database->DatabaseINV().GetDataTypes()->AddDataType(QStringLiteral("WST"), QStringLiteral("Water"), 0);
        TKClass_FieldDefs* defs = wst->GetMeasurementParameterGroups()
                                      ->AddGroup(QStringLiteral("G1"), QStringLiteral("Values"), 0)
                                      ->GetParamDefs();
        defs->AddField(QStringLiteral("WSTABS"), QStringLiteral("N"), 8, 2, 1, 0, QStringLiteral("Level"))
            ->SetParam_ID(1);
        TKClass_FieldDef* alarm =
            defs->AddField(QStringLiteral("ALARM"), QStringLiteral("C"), 10, 0, 2, 0, QStringLiteral("Alarm"));
        alarm->SetParam_ID(2);
        // This name has to match the dictionary created above, since the field refers to its
        // dictionary by name.
        alarm->SetField_Dic(QStringLiteral("ALARMCD"));
        defs->AddField(QStringLiteral("NOTE"), QStringLiteral("C"), 40, 0, 3, 0, QStringLiteral("Note"))->SetParam_ID(3);
        // Fields count from zero in the order they were added, so 2 is NOTE. No dictionary of this
        // name is created here, which gives the "dictionary not available" case its broken link.
        defs->GetFieldDef(2)->SetField_Dic(QStringLiteral("NOSUCHDC"));

        Element = TK_Kolvex::CreateRoot<TKStandIn_DatabaseElement>();
        Element->Database = Database.get();
        TKOwned<TKClass_RegressionVisualResult> band = TK_Kolvex::CreateChild<TKClass_RegressionVisualResult>(Element.get());
        // The raw pointer is taken before release() hands the band to the element. It stays valid
        // until the element is freed in TearDown.
        Band = band.get();
        Element->SetObject(200, band.release());
        Event = ObjectAs<TKClass_RegressionMesValueEvent>(
            Band->MesValueEvents()->AddClassToCollection(ClassOf<TKClass_RegressionMesValueEvent>()));
        ASSERT_NE(Event, nullptr);
    }
    // The element goes before the database because it still points to it, and the dictionary
    // registration is freed after both. Band and Event dangle once the element is reset.
    void TearDown() override
    {
        Element.reset();
        Database.reset();
        FreeSystemDictionaryRegistration();
        GraphicsChartsFixture::TearDown();
    }

    // Declared before Element, so that the element is also destroyed first if the members are
    // cleaned up without TearDown, as members die in reverse order.
    std::unique_ptr<TPJO_Database> Database;
    TKOwned<TKStandIn_DatabaseElement> Element;
    TKClass_RegressionVisualResult* Band = nullptr;        // owned by the element
    TKClass_RegressionMesValueEvent* Event = nullptr;     // owned by the band
};

TEST_F(RegressionMesValueEventTest, OffersTheCodesOfTheTargetFieldsDictionary)
{
    // The text "ok" finds OK at 2, so the match ignores case. An empty value or the unknown B7
    // gives -1, yet the call still succeeds with the full list: having no selection is not a
    // failure.
    const struct {
        const char* Value;
        qint32 Index;
    } rows[] = {{"A1", 0}, {"ok", 2}, {"A2", 1}, {"", -1}, {"B7", -1}};
    Event->SetEventDestField(QStringLiteral("WST:ALARM"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Value);
        Event->SetEventValue(QString::fromLatin1(row.Value));
        TStringList list;
        // No row expects 99, so an index the call left untouched would fail the check.
        qint32 index = 99;
        ASSERT_TRUE(Event->GetPossibleEventCodes(list, index));
        // The list shows the texts, not the codes. CommaText puts quotes around entries that
        // contain a space.
        EXPECT_EQ(list.CommaText(), QStringLiteral("\"Alarm low\",\"Alarm high\",\"In order\""));
        EXPECT_EQ(index, row.Index);
        ASSERT_EQ(list.Count(), 3);
        // The object beside a list entry is its dictionary code, which is how a caller gets from
        // the text "In order" back to the code OK.
        const auto* code = static_cast<const TKClass_DictionaryCode*>(list.Objects(2));
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->Code(), QStringLiteral("OK"));
    }
}

// Every missing link gives no codes and no selection, without an error.
TEST_F(RegressionMesValueEventTest, MissingLinksOfferNoCodes)
{
    // The first five rows keep the database and break the chain at the field name, data type,
    // field or dictionary. The last row uses the valid WST:ALARM, so the missing database alone
    // must cause the failure.
    const struct {
        const char* Name;
        const char* Field;
        bool WithDatabase;
    } rows[] = {
        {"empty target", "", true},
        {"unknown data type", "XYZ:ALARM", true},
        {"unknown field", "WST:ALARMX", true},
        {"field without dictionary", "WST:WSTABS", true},
        {"dictionary not available", "WST:NOTE", true},
        {"no database", "WST:ALARM", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Element->Database = row.WithDatabase ? Database.get() : nullptr;
        Event->SetEventDestField(QString::fromLatin1(row.Field));
        // With the chain intact A1 would be index 0, so -1 cannot come from an unknown value.
        Event->SetEventValue(QStringLiteral("A1"));
        TStringList list;
        // The stale entry and the index 5 show that a failing call still clears the list and
        // resets the selection, rather than leaving old results to the caller.
        list.Add(QStringLiteral("old"));
        qint32 index = 5;
        EXPECT_FALSE(Event->GetPossibleEventCodes(list, index));
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(index, -1);
    }
}

} // namespace
} // namespace TK_RegressionMesValueEvent_test
