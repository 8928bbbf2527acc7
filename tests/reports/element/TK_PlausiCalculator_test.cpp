// The plausibility report's calculation over a record table of three samples built here: the
// variables of other records, the message fields, the three presentations, one record at a
// time, the parameter tree, and a general-data value holding an apostrophe.
#include "reports/kinds/TK_PlausiCalculator.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexTree.h"
#include "measurements/TK_Plausibility.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "measurements/TK_MeasurementDescription.h"
#include "reports/grid/ReportsGridStart.h"
#include "reports/kinds/ReportsKindsStart.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_PlausiCalculator_test {
namespace {

class PlausiCalculatorTest : public GraphicGroupFixture {
protected:
    void RegisterClasses() override
    {
        GraphicGroupFixture::RegisterClasses();
        RegisterMeasurementsModelClasses();
        RegisterReportsGridClasses();
        RegisterReportsKindsClasses();
    }
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        Object = NewCustomerObject(u"PLAUSI"_s, {u"SHORTNAME"_s, u"SAMPLER"_s});
        Object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"W 1"_s, true, false);
        Object->GENDATA_SetFieldContent(u"SAMPLER"_s, u"O'Brien"_s, true, false);
        Owned = TK_Kolvex::CreateRoot<TKClass_PlausiCalculator>();
        Calculator = Owned.get();
        Data = TK_Kolvex::CreateRoot<TKClass_Table>();
        TKClass_FieldDefs* fields = Data->GetFieldDefs();
        fields->AddField(u"NAME"_s, u"C"_s, 20, 0);
        fields->AddField(u"PH"_s, u"N"_s, 8, 2);
        fields->AddField(u"TAKER"_s, u"C"_s, 20, 0);
        const QStringList rows[] = {{u"A"_s, u"7.0"_s, u"Smith"_s}, {u"B"_s, u"9.5"_s, u"O'Brien"_s},
                                    {u"C"_s, u""_s, u"Smith"_s}};
        for (const QStringList& row : rows) {
            TKClass_Record* record = Data->AppendRecord();
            for (qint32 f = 0; f < 3; ++f)
                record->SetValue(f, row[f]);
        }
    }
    void TearDown() override
    {
        Data.reset();
        Object.reset();
        Owned.reset();
        GraphicGroupFixture::TearDown();
    }
    TKClass_Plausibility* Rule(const QString& Name, const QString& Formula, const QString& Message,
                               TPlausiMode Mode = pm_Plausible)
    {
        TKClass_Plausibility* rule = Calculator->GetPlausibilities()->AddPlausibility(Name, Formula, Message);
        rule->SetPlausiMode(Mode);
        return rule;
    }
    // The records: the fields named, joined by "|".
    QStringList Records(const QStringList& Fields) const
    {
        QStringList rows;
        for (qsizetype r = 0; r < Data->GetRecordCount(); ++r) {
            QStringList texts;
            for (const QString& field : Fields) {
                const qint32 index = Data->GetFieldDefs()->FindFieldIndex(field);
                texts << (index < 0 ? u"?"_s : Data->GetRecord(r)->GetValue(index));
            }
            rows << texts.join(u'|');
        }
        return rows;
    }

    TKOwned<TKClass_KolvexObject> Object;
    TKOwned<TKClass_PlausiCalculator> Owned;
    TKClass_PlausiCalculator* Calculator = nullptr;
    TKOwned<TKClass_Table> Data;
};

// The variables of other records: -1 the record before (none for the first), "-~" the first,
// "~" and "+~" the last, 1 the next (none for the last); a variable of an unknown field gets
// no field.
TEST_F(PlausiCalculatorTest, VariablesOfOtherRecords)
{
    Rule(u"jump"_s, u"($PH(-1)$ = $PH(-~)$) OR ($PH(~)$ = $PH(+~)$) OR ($PH(1)$ > 0) OR ($ZZ(1)$ > 0)"_s, {});
    Calculator->SetPlausiPresentation(pp_ShowAll);
    Calculator->CalculatePlausis(Object.get(), *Data);
    EXPECT_EQ(Records({u"NAME"_s, u"PH(-1)"_s, u"PH(-~)"_s, u"PH(~)"_s, u"PH(+~)"_s, u"PH(1)"_s}),
              (QStringList{u"A||7.0|||9.5"_s, u"B|7.0|7.0|||"_s, u"C|9.5|7.0|||"_s}));
    EXPECT_EQ(Data->GetFieldDefs()->FindFieldIndex(u"ZZ(1)"_s), -1);
    EXPECT_EQ(Data->GetFieldDefs()->FindFieldDef(u"PH(-1)"_s)->Field_Type(), u"N"_s) << "a copy of the field";
}

// A rule per mode: plausible data "pH below 9", whose empty value decides nothing; implausible
// data "taken by Smith". Two rules of one name get fields of their own; the presentations keep
// all records, the plausible or the implausible ones.
TEST_F(PlausiCalculatorTest, RulesAndPresentations)
{
    const auto rules = [this] {
        Rule(u"pH"_s, u"$PH$ < 9"_s, u"pH $PH$ of $NAME$ too high at $SHORTNAME$"_s, pm_Plausible);
        Rule(u"pH"_s, u"$TAKER$ = 'Smith'"_s, u"taken by $TAKER$"_s, pm_UnPlausible);
    };
    const QStringList fields{u"NAME"_s, u"%P0_pH"_s, u"%P1_pH"_s};
    const struct {
        TPlausiPresentation Presentation;
        QStringList Records;
    } cases[] = {
        {pp_ShowAll, {u"A||taken by Smith"_s, u"B|pH 9.50 of B too high at W 1|"_s, u"C||taken by Smith"_s}},
        {pp_ShowPlausible, {}},
        {pp_ShowImplausible, {u"A||taken by Smith"_s, u"B|pH 9.50 of B too high at W 1|"_s, u"C||taken by Smith"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Presentation));
        SetUp();
        rules();
        Calculator->SetPlausiPresentation(c.Presentation);
        Calculator->CalculatePlausis(Object.get(), *Data);
        EXPECT_EQ(Records(fields), c.Records);
    }

    // Only the first rule: A and C are plausible (C's empty value decides nothing).
    SetUp();
    Rule(u"pH"_s, u"$PH$ < 9"_s, u"high"_s);
    Calculator->SetPlausiPresentation(pp_ShowPlausible);
    Calculator->CalculatePlausis(Object.get(), *Data);
    EXPECT_EQ(Records({u"NAME"_s, u"%P0_pH"_s}), (QStringList{u"A|"_s, u"C|"_s}));

    // With nothing implausible the implausible presentation keeps no record.
    SetUp();
    Rule(u"pH"_s, u"$PH$ < 20"_s, u"high"_s);
    Calculator->CalculatePlausis(Object.get(), *Data);
    EXPECT_EQ(Data->GetRecordCount(), 0);
}

// A general-data value with an apostrophe is compared as the text it is: the rule matches the
// record holding "O'Brien" and no other.
TEST_F(PlausiCalculatorTest, AGeneralDataValueWithAnApostrophe)
{
    Rule(u"sampler"_s, u"$TAKER$ = $SAMPLER$"_s, u"by the sampler"_s, pm_UnPlausible);
    Calculator->SetPlausiPresentation(pp_ShowImplausible);
    Calculator->CalculatePlausis(Object.get(), *Data);
    EXPECT_EQ(Records({u"NAME"_s, u"%P0_sampler"_s}), QStringList{u"B|by the sampler"_s});
}

// One record: every rule's outcome in IsPlausible, the implausible ones listed with their
// message; the parameter tree names the message fields.
TEST_F(PlausiCalculatorTest, OneRecordAndTheParameterTree)
{
    TKClass_Plausibility* high = Rule(u"pH"_s, u"$PH$ < 9"_s, u"high"_s);
    TKClass_Plausibility* smith = Rule(u"taker"_s, u"$TAKER$ = 'Smith'"_s, u"Smith"_s, pm_UnPlausible);
    TStringList list;
    list.Add(u"old"_s);
    EXPECT_FALSE(Calculator->CalculatePlausisOnSingleDS(Object.get(), *Data, *Data->GetRecord(1), list));
    EXPECT_FALSE(high->IsPlausible);
    EXPECT_TRUE(smith->IsPlausible);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], u"high"_s);
    EXPECT_EQ(list.Objects(0), high);
    EXPECT_EQ(Data->GetRecord(0)->GetValue(high->DestFieldIndex), QString()) << "the other records are not evaluated";

    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    Calculator->BuildPlausiCalculatorParameters(*tree);
    TKClass_KolvexTreeNode* top = tree->RootNode();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Text(), GetResMessage(5766) + u"   [CALCPARS]"_s);
    EXPECT_EQ(top->ClassImageIndex(), 285);
    QStringList nodes;
    for (TKClass_KolvexTreeNode* node = top->GetFirstChild(); node; node = top->GetNextChild(node))
        nodes.append(QString::number(node->ClassImageIndex()) + u' ' + node->Text());
    EXPECT_EQ(nodes, (QStringList{u"284 pH   [%P0_pH]"_s, u"284 taker   [%P1_taker]"_s}));
}

} // namespace
} // namespace TK_PlausiCalculator_test
