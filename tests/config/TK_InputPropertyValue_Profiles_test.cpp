/*
 * Exercises two ways in which parameter values depend on each other: a depth list paired with a
 * second parameter's values, and a leader with a group of member parameters. Both fixtures first
 * build definitions that refer to each other by GUID, then add the values to one shared set,
 * because partners are found through that set. The tests set the variant, lists and ranges on
 * those values, let the depth value or the leader build a table or adjust the group, and compare
 * the result as text rows. Tables and lists are reused between calls, so the tests also show that
 * each build replaces what was there.
 */
#include "tests/config/InputPropertyValue_fixture.h"

#include "config/TK_InputPropertyValue.h"
#include "core/collections/TStringList.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

namespace TK_InputPropertyValue_Profiles_test {
namespace {

// Turns the list into a type that gtest compares in one step, so a mismatch in count, order or
// text shows up as one readable failure.
QStringList Lines(const TStringList& list)
{
    QStringList lines;
    for (qsizetype i = 0; i < list.Count(); ++i)
        lines.append(list[i]);
    return lines;
}

// The records of a table as "field0|field1|..." over the given number of fields.
QStringList Rows(const TKClass_Table& table, qint32 fieldCount)
{
    QStringList rows;
    for (qsizetype r = 0; r < table.GetRecordCount(); ++r) {
        QStringList fields;
        // fieldCount may be smaller than the number of fields in the table; the range case of the
        // group table compares the first three of its five columns this way.
        for (qint32 f = 0; f < fieldCount; ++f)
            fields.append(table.GetRecord(r)->GetValue(f));
        rows.append(fields.join(u'|'));
    }
    return rows;
}

// Holds a pair of linked values. MakeProfile() has to run before a test touches Depths or Values,
// since both pointers are null until then.
class InputPropertyProfileTest : public InputPropertyValueTest {
protected:
    // A depth parameter whose values a second parameter holds, both values in the set.
    void MakeProfile(bool withProfileValue = true)
    {
        TKClass_InputProperty* values = AddNumeric(QStringLiteral("E"), 1, 0);
        TKClass_InputProperty* depths = AddNumeric(QStringLiteral("DEPTH"), 2, 0);
        depths->NumericDefinitions()->SetEditProfile(true);
        // The link is a GUID in lower case, so finding the partner must not depend on the case of
        // the letters in it.
        depths->NumericDefinitions()->SetProfileParam(values->PropertyGUID().toLower());
        Depths = AddValue(depths);
        // Without this step the definition still names the value parameter, but the set holds no
        // value for it, and Values stays null.
        if (withProfileValue)
            Values = AddValue(values);
    }
    TKOwned<TKClass_Table> ProfileTable()
    {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        table->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 20, 2);
        table->GetFieldDefs()->AddField(QStringLiteral("VALUE"), QStringLiteral("N"), 20, 2);
        return table;
    }

    TKClass_InputPropertyValue* Depths = nullptr;
    TKClass_InputPropertyValue* Values = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Depth profiles

TEST_F(InputPropertyProfileTest, TheProfileValueIsTheSetsValueOfTheProfileParameter)
{
    MakeProfile();
    EXPECT_EQ(Depths->GetProfileValue(), Values);
    EXPECT_TRUE(Values->IsProfileValue());
    EXPECT_FALSE(Depths->IsProfileValue());
    EXPECT_FALSE(Values->GetProfileValue());
    // Both count as one input.
    Depths->SetVariationType(ipnt_list);
    Depths->SetInputValueList(QStringLiteral("1,2,3"));
    Values->SetVariationType(ipnt_list);
    Values->SetInputValueList(QStringLiteral("4,5,6"));
    // Each list has three entries, yet each side counts as 1: the entries are points of one
    // profile and do not multiply the number of variants.
    EXPECT_EQ(Depths->VariationCount(), 1);
    EXPECT_EQ(Values->VariationCount(), 1);

    // Outside a set there is no profile value.
    TKClass_InputPropertyValue* loose = LooseValue(Depths->PropertyDefinitions());
    EXPECT_FALSE(loose->GetProfileValue());
}

TEST_F(InputPropertyProfileTest, AMissingProfileParameterLeavesTheTableEmpty)
{
    MakeProfile(false);
    Depths->SetVariationType(ipnt_list);
    Depths->SetInputValueList(QStringLiteral("1,2"));
    EXPECT_FALSE(Depths->GetProfileValue());
    const TKOwned<TKClass_Table> table = ProfileTable();
    // The leftover record makes the difference visible between a table that is emptied and one
    // that is merely not filled: one record before the call, none after it.
    table->AppendRecord()->SetValue(0, QStringLiteral("old"));
    Depths->BuildProfileInputTable(table.get());
    EXPECT_EQ(table->GetRecordCount(), 0);
}

TEST_F(InputPropertyProfileTest, DepthsComeFromTheListOrTheRangeCutAt52)
{
    MakeProfile();
    TStringList depths;
    Depths->SetVariationType(ipnt_list);
    // Splitting gives five parts. They are trimmed and the blank one is dropped, which leaves
    // four. The x stays, because whether a depth is a number is decided later, when the table is
    // built.
    Depths->SetInputValueList(QStringLiteral(" 0.5, ,1,5 ,x"));
    Depths->GetProfileDepthValues(depths);
    EXPECT_EQ(Lines(depths), (QStringList{"0.5", "1", "5", "x"}));

    Depths->SetVariationType(ipnt_increment);
    Depths->SetIncrementStart(0);
    Depths->SetIncrementEnd(10);
    // From 0 to 10 by 0.1 there would be 101 depths, but the result ends at index 51 with 5.1. The
    // texts carry no padding and no rounding residue: index 30 is exactly 3.
    Depths->SetIncrement(0.1);
    Depths->GetProfileDepthValues(depths);
    ASSERT_EQ(depths.Count(), 52);
    EXPECT_EQ(depths[0], QStringLiteral("0"));
    EXPECT_EQ(depths[1], QStringLiteral("0.1"));
    EXPECT_EQ(depths[30], QStringLiteral("3"));
    EXPECT_EQ(depths[51], QStringLiteral("5.1"));

    // The end belongs to the range even when floating point falls just short of it: 0.3 / 0.1 is
    // slightly below 3, and 0.3 is still listed. From -1 by 0.75 the next step after 0.5 would be
    // 1.25, beyond the end of 1, so it is left out. A start at or after the end, or a step that is
    // zero or negative, gives no depths.
    const struct {
        double Start;
        double End;
        double Step;
        QStringList Expected;
    } ranges[] = {
        {0, 0.3, 0.1, {"0", "0.1", "0.2", "0.3"}},
        {-1, 1, 0.75, {"-1", "-0.25", "0.5"}},
        {1, 1, 0.5, {}},
        {2, 1, 0.5, {}},
        {0, 1, 0, {}},
        {0, 1, -0.5, {}},
    };
    for (const auto& r : ranges) {
        Depths->SetIncrementStart(r.Start);
        Depths->SetIncrementEnd(r.End);
        Depths->SetIncrement(r.Step);
        // The same list object is passed on each pass without clearing it, so the method has to
        // replace the contents. If it appended, the rows that expect an empty list would fail.
        Depths->GetProfileDepthValues(depths);
        EXPECT_EQ(Lines(depths), r.Expected) << r.Start << " " << r.End << " " << r.Step;
    }

    Depths->SetVariationType(ipnt_constant);
    Depths->GetProfileDepthValues(depths);
    EXPECT_EQ(depths.Count(), 0);
}

TEST_F(InputPropertyProfileTest, TheProfileTableHasARecordPerNumericDepth)
{
    MakeProfile();
    Depths->SetVariationType(ipnt_list);
    Depths->SetInputValueList(QStringLiteral("1.5, 3, 4"));
    Values->SetVariationType(ipnt_list);
    // Depths and values are paired by position, and the depth list decides the number of records.
    // The third depth, 4, has no partner here and gets 0.
    Values->SetInputValueList(QStringLiteral("10, 12.5"));
    const TKOwned<TKClass_Table> table = ProfileTable();
    Depths->BuildProfileInputTable(table.get());
    EXPECT_EQ(Rows(*table, 2), (QStringList{"1.5|10", "3|12.5", "4|0"}));

    // A depth that is no number adds no record; values keep their positions in the depth list.
    Depths->SetInputValueList(QStringLiteral("1, x, 3"));
    // The 8 belongs to the skipped depth x and disappears with it. Depth 3 is paired with y at the
    // same position, which is no number and becomes 0, so the rows are 1|7 and 3|0.
    Values->SetInputValueList(QStringLiteral("7, 8, y"));
    Depths->BuildProfileInputTable(table.get());
    EXPECT_EQ(Rows(*table, 2), (QStringList{"1|7", "3|0"}));

    // A null table must be accepted; the test passes here simply by getting through the call.
    Depths->BuildProfileInputTable(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Parameter groups

class InputPropertyGroupTest : public InputPropertyValueTest {
protected:
    // A leader with the members B, C and B again (listed twice), and a parameter outside the group.
    void MakeGroup()
    {
        TKClass_InputProperty* a = AddNumeric(QStringLiteral("A"), 1, 1);
        TKClass_InputProperty* b = AddNumeric(QStringLiteral("B"), 1, 2);
        TKClass_InputProperty* c = AddNumeric(QStringLiteral("C"), 1, 3);
        TKClass_InputProperty* other = AddNumeric(QStringLiteral("D"), 1, 4);
        a->SetEditParameterGroup(true);
        // The reference list mixes the cases the lookup has to cope with: a blank entry, a GUID in
        // lower case, one that no value in the set has, and a repeated one. Blank and unknown
        // entries are skipped, while the repeated one is kept, so the members are B, C, B.
        a->SetParameterGroupParams(b->PropertyGUID() + QStringLiteral(", ,") + c->PropertyGUID().toLower()
                                   + QStringLiteral(",{NOT-IN-SET},") + b->PropertyGUID());
        Leader = AddValue(a);
        B = AddValue(b);
        C = AddValue(c);
        Other = AddValue(other);
    }
    // The first column is text because it holds either a row number or the labels Min, Max and
    // Inc. The numeric columns follow in the order leader, then members; four are needed since B
    // takes two of them.
    static TKOwned<TKClass_Table> GroupTable(qint32 columns)
    {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        table->GetFieldDefs()->AddField(QStringLiteral("ROW"), QStringLiteral("C"), 20, 0);
        for (qint32 i = 1; i <= columns; ++i)
            table->GetFieldDefs()->AddField(QStringLiteral("P%1").arg(i), QStringLiteral("N"), 20, 2);
        return table;
    }

    TKClass_InputPropertyValue* Leader = nullptr;
    TKClass_InputPropertyValue* B = nullptr;
    TKClass_InputPropertyValue* C = nullptr;
    TKClass_InputPropertyValue* Other = nullptr;
};

TEST_F(InputPropertyGroupTest, MembersComeInGroupOrderAndCountAsOneVariation)
{
    MakeGroup();
    QList<TKClass_InputPropertyValue*> members;
    Leader->GetParameterGroupValues(members);
    EXPECT_EQ(members, (QList<TKClass_InputPropertyValue*>{B, C, B}));
    EXPECT_TRUE(B->IsParameterGroupValue());
    EXPECT_TRUE(C->IsParameterGroupValue());
    EXPECT_FALSE(Leader->IsParameterGroupValue());
    EXPECT_FALSE(Other->IsParameterGroupValue());

    // Equal lists on all four values leave group membership as the cause of the different counts:
    // the leader and the outsider count 3, the members 1.
    for (TKClass_InputPropertyValue* value : {Leader, B, C, Other}) {
        value->SetVariationType(ipnt_list);
        value->SetInputValueList(QStringLiteral("1,2,3"));
    }
    EXPECT_EQ(Leader->VariationCount(), 3);
    EXPECT_EQ(B->VariationCount(), 1);
    EXPECT_EQ(C->VariationCount(), 1);
    EXPECT_EQ(Other->VariationCount(), 3);

    // Members are hidden with their leader, and with a profile's depths its values.
    Leader->SetSubValuesDependenceUnvisible();
    // Hiding goes from the leader down to its members. The leader's own flag stays false, and so
    // does that of the parameter outside the group.
    EXPECT_TRUE(B->DependenceUnvisible);
    EXPECT_TRUE(C->DependenceUnvisible);
    EXPECT_FALSE(Other->DependenceUnvisible);
    EXPECT_FALSE(Leader->DependenceUnvisible);

    // A value without the group switch has no members.
    members.clear();
    B->GetParameterGroupValues(members);
    EXPECT_TRUE(members.isEmpty());
}

TEST_F(InputPropertyGroupTest, ValueCountTrimsOrPadsEveryColumn)
{
    MakeGroup();
    Leader->SetInputValueList(QStringLiteral("1,2,3,4"));
    B->SetInputValueList(QStringLiteral("5, 6 ,7,8"));
    C->SetInputValueList(QStringLiteral("9,x"));
    Other->SetInputValueList(QStringLiteral("1,2,3,4"));

    // Trimming also rewrites the entries without blanks, so 5, 6 ,7,8 becomes 5,6. The x in C
    // stays, as the adjustment does not check for numbers. B is listed twice in the group, so
    // adjusting it again must give the same result.
    Leader->AdjustParameterGroupValueCount(2);
    EXPECT_EQ(Leader->InputValueList(), QStringLiteral("1,2"));
    EXPECT_EQ(B->InputValueList(), QStringLiteral("5,6"));
    EXPECT_EQ(C->InputValueList(), QStringLiteral("9,x"));
    EXPECT_EQ(Other->InputValueList(), QStringLiteral("1,2,3,4"));

    // Padding starts from the two entries left by the previous call; the 3 and 4 cut off there do
    // not come back, and zeros fill the columns up to five.
    Leader->AdjustParameterGroupValueCount(5);
    EXPECT_EQ(Leader->InputValueList(), QStringLiteral("1,2,0,0,0"));
    EXPECT_EQ(B->InputValueList(), QStringLiteral("5,6,0,0,0"));
    EXPECT_EQ(C->InputValueList(), QStringLiteral("9,x,0,0,0"));

    Leader->AdjustParameterGroupValueCount(0);
    EXPECT_EQ(Leader->InputValueList(), QString());
}

TEST_F(InputPropertyGroupTest, TheGroupTableFollowsTheLeadersVariant)
{
    MakeGroup();
    const TKOwned<TKClass_Table> table = GroupTable(4);

    Leader->SetInputValue(QStringLiteral("1.5"));
    B->SetInputValue(QStringLiteral("x"));
    // C starts with a different variant than the leader. Building the table changes the member
    // itself: afterwards C is a constant like the leader, and its column shows -2.
    C->SetVariationType(ipnt_list);
    C->SetInputValue(QStringLiteral("-2"));
    Leader->BuildParameterGroupInputTable(table.get());
    EXPECT_EQ(Rows(*table, 5), (QStringList{"1|1.5|0|-2|0"}));
    EXPECT_EQ(C->VariationType(), ipnt_constant);

    Leader->SetVariationType(ipnt_list);
    Leader->SetInputValueList(QStringLiteral("1,2,3"));
    // The leader's three entries fix the number of rows. B is too short and has the non-number y,
    // so it contributes 4, 0, 0, once for each of its two columns. C is too long, and its 10 is
    // dropped.
    B->SetInputValueList(QStringLiteral("4,y"));
    C->SetInputValueList(QStringLiteral("7,8,9,10"));
    Leader->BuildParameterGroupInputTable(table.get());
    EXPECT_EQ(Rows(*table, 5), (QStringList{"1|1|4|7|4", "2|2|0|8|0", "3|3|0|9|0"}));
    EXPECT_EQ(B->VariationType(), ipnt_list);

    Leader->SetVariationType(ipnt_increment);
    Leader->SetIncrementStart(0);
    Leader->SetIncrementEnd(10);
    Leader->SetIncrement(2.5);
    // C has no range set in this test, so the comparison below stops after the row label, the
    // leader and the first B column.
    B->SetIncrementStart(1);
    B->SetIncrementEnd(3);
    B->SetIncrement(0.5);
    Leader->BuildParameterGroupInputTable(table.get());
    EXPECT_EQ(Rows(*table, 3), (QStringList{"Min|0|1", "Max|10|3", "Inc|2.5|0.5"}));

    // A variant with no table form still empties the table, which held the three range records
    // until this call.
    Leader->SetVariationType(ipnt_statistic);
    Leader->BuildParameterGroupInputTable(table.get());
    EXPECT_EQ(table->GetRecordCount(), 0);
}

TEST_F(InputPropertyGroupTest, RangeStepsAndEndsAreRecomputedFromTheValueCount)
{
    MakeGroup();
    // The new step is (End - Start) / (Count - 1): for 0 to 10 with 5 values, 10 / 4 = 2.5. The
    // new end is Start + Step * (Count - 1): 0 + 1 * 4 = 4. With a count of 1 or 0 there is no
    // interval to divide, so the step becomes 0 and the end falls back to the start.
    const struct {
        double Start;
        double End;
        double Step;
        qint32 Count;
        double NewStep;
        double NewEnd;
    } cases[] = {
        {0, 10, 1, 5, 2.5, 4},
        {2, 4, 1, 2, 2, 3},
        {2, 4, 1, 1, 0, 2},
        {2, 4, 1, 0, 0, 2},
        {-1, 1, 0.5, 3, 1, 0},
    };
    for (const auto& c : cases) {
        B->SetIncrementStart(c.Start);
        B->SetIncrementEnd(c.End);
        B->SetIncrement(c.Step);
        B->AdjustParameterIncrement(c.Count);
        EXPECT_DOUBLE_EQ(B->Increment(), c.NewStep) << c.Count;
        // The first adjustment has overwritten the step, so the inputs are restored before the
        // second one. Otherwise the first row would compute 0 + 2.5 * 4 = 10 instead of 4.
        B->SetIncrementEnd(c.End);
        B->SetIncrement(c.Step);
        B->AdjustParameterIncrementEnd(c.Count);
        EXPECT_DOUBLE_EQ(B->IncrementEnd(), c.NewEnd) << c.Count;
    }

    for (TKClass_InputPropertyValue* value : {Leader, B, C, Other}) {
        value->SetIncrementStart(0);
        value->SetIncrementEnd(6);
        value->SetIncrement(1);
    }
    // Each member uses its own range with the shared count: 6 / 3 = 2 for the leader and B, 12 / 3
    // = 4 for C. The outsider keeps its step of 1.
    C->SetIncrementEnd(12);
    Leader->AdjustParameterGroupIncrement(4);
    EXPECT_EQ(Leader->Increment(), 2.0);
    EXPECT_EQ(B->Increment(), 2.0);
    EXPECT_EQ(C->Increment(), 4.0);
    EXPECT_EQ(Other->Increment(), 1.0);
}

} // namespace
} // namespace TK_InputPropertyValue_Profiles_test
