/*
 * Exercises a collection of typed variables, the 22 calculated depth and level texts, and six
 * tables of run-time parameters. The collection tests fill a fresh FVars through Add and then look
 * entries up, replace, delete or rename them; position matters there, because lookups return the
 * first match and assertions use indexes. The calculated-value tests feed depth windows to setters
 * and read the formatted texts back by id. The parameter tests only read the tables, comparing row
 * counts, selected rows and columns shared by a group of tables.
 */
#include "config/TK_ObjectTypeVars.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "config/TK_RuntimeCalculatedParams.h"
#include "core/util/FormatSettings.h"
#include "tests/config/ObjectTypes_fixture.h"

#include <QtCore/QSet>

#include <gtest/gtest.h>

#include <array>

namespace TK_ObjectTypeVars_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

class ObjectTypeVarsTest : public ObjectTypesFixture {
protected:
    // The base fixture comes up before FVars is created and goes down after FVars is released, so
    // the collection exists only while the fixture's setup is in place.
    void SetUp() override
    {
        ObjectTypesFixture::SetUp();
        FVars = TK_Kolvex::CreateRoot<TKClass_ObjectTypeVars>();
    }
    void TearDown() override
    {
        FVars.reset();
        ObjectTypesFixture::TearDown();
    }
    // Appends an entry and returns it. Value is kept as raw text, so a test can store forms such
    // as "054" or "abc" that matter only once a lookup reads them as a number.
    TKClass_ObjectTypeVar* Add(qint32 type, const char* value, const char* descriptor, const char* longName = "")
    {
        // The downcast holds because the class handed to AddClassToCollection is the same one
        // being cast to.
        auto* var = static_cast<TKClass_ObjectTypeVar*>(FVars->AddClassToCollection(TK_KolvexClass::Of<TKClass_ObjectTypeVar>()));
        var->SetVarType(type);
        var->SetValue(Q(value));
        var->SetDescriptor(Q(descriptor));
        var->SetLongName(Q(longName));
        return var;
    }
    // Lists descriptors in collection order, so one comparison shows which entries survived and
    // where a new one landed.
    QStringList Descriptors() const
    {
        QStringList names;
        for (qsizetype i = 0; i < FVars->Count(); ++i)
            names.append(FVars->ObjectTypeVar(i)->Descriptor());
        return names;
    }
    TKOwned<TKClass_ObjectTypeVars> FVars;
};

// A match needs both the type and the numeric reading of the text. Empty or non-numeric text reads
// as 0, and "$2A" reads as hexadecimal: 2 * 16 + 10 = 42.
TEST_F(ObjectTypeVarsTest, FindObjectTypeVarReadsTheValueAsAnInteger)
{
    Add(3, "54", "A");
    Add(1, "", "EMPTY");
    Add(1, "abc", "TEXT");
    Add(1, "36", "B");
    Add(4, "$2A", "HEX");
    // This also has type 1 but stands after B, so the lookup of 1/36 has to give B whether or not
    // the leading blank is accepted.
    Add(1, " 36", "BLANK");
    struct Case {
        qint32 Type;
        qint32 Value;
        const char* Expected;
    };
    const Case cases[] = {
        {1, 0, "EMPTY"},    // an empty text counts as 0
        {1, 36, "B"},
        {3, 54, "A"},
        {3, 0, ""},
        {4, 42, "HEX"},     // the platform's integer form
        {2, 36, ""},
        {1, 37, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Type) + "/" + std::to_string(c.Value));
        const TKClass_ObjectTypeVar* found = FVars->FindObjectTypeVar(c.Type, c.Value);
        // A null result becomes an empty string, so an empty Expected means no match. That is
        // unambiguous because every entry added here has a descriptor.
        EXPECT_EQ(found ? found->Descriptor().toStdString() : std::string(), c.Expected);
    }
    // Index 1 is EMPTY. Its new text "x1" is no number either, so it still reads as 0 and still
    // precedes TEXT.
    FVars->ObjectTypeVar(1)->SetValue(Q("x1"));
    EXPECT_EQ(FVars->FindObjectTypeVar(1, 0)->Descriptor(), Q("EMPTY")) << "the first of the non-numbers";
    // Removes EMPTY ("x1") and TEXT ("abc") in one call. BLANK survives, which shows that " 36"
    // isn't read as 0.
    FVars->DeleteObjectTypeVar(1, 0);
    EXPECT_EQ(Descriptors(), QStringList({Q("A"), Q("B"), Q("HEX"), Q("BLANK")})) << "every match removed";
    // SortID counts from 1, so the entry at index 3 carries 4 once the gaps are closed.
    EXPECT_EQ(FVars->ObjectTypeVar(3)->SortID, 4) << "renumbered";
}

TEST_F(ObjectTypeVarsTest, AddRuntimeObjectTypeVarReplacesTheMatches)
{
    Add(3, "54", "OLD1");
    Add(2, "54", "OTHERTYPE");
    Add(3, "054", "OLD2");
    // Old matches are compared as numbers, so "54" and "054" of type 3 both go, while the type 2
    // entry with the same value stays. The new entry is appended at the end.
    TKClass_ObjectTypeVar* added = FVars->AddRuntimeObjectTypeVar(3, 54, Q("INVID"), Q("Object ID"));
    EXPECT_EQ(Descriptors(), QStringList({Q("OTHERTYPE"), Q("INVID")}));
    EXPECT_EQ(added->VarType(), 3);
    EXPECT_EQ(added->Value(), Q("54"));
    EXPECT_EQ(added->LongName(), Q("Object ID"));
    EXPECT_EQ(added->UserClassName(), Q("Object ID"));
    EXPECT_EQ(added->ObjectPathCollectionItemIdentifier(), Q("INVID"));
    EXPECT_EQ(added->ParameterListName(), Q("Object ID [%INVID]"));
    // The user class name and the long name are one value: writing the first changes the second.
    added->SetUserClassName(Q("Renamed"));
    EXPECT_EQ(added->LongName(), Q("Renamed"));
}

// Only type 1 with the values 36, 37 and 38 is renamed. Value 39 of the same type and value 37 of
// type 3 guard the two edges of that condition.
TEST_F(ObjectTypeVarsTest, ChangeLongNamesRenamesTheLayerQueryVariables)
{
    Add(1, "36", "MYID", "old");
    Add(1, "37", "MYNAME", "old");
    Add(1, "38", "MYRES", "old");
    Add(1, "39", "NEXT", "old");
    Add(3, "37", "OTHER", "old");
    FVars->ChangeLongNames();
    EXPECT_EQ(FVars->ObjectTypeVar(0)->LongName(), Q("Fulfilled layer query ID"));
    EXPECT_EQ(FVars->ObjectTypeVar(1)->LongName(), Q("Fulfilled layer query name"));
    EXPECT_EQ(FVars->ObjectTypeVar(2)->LongName(), Q("Calculation value of the layer query"));
    EXPECT_EQ(FVars->ObjectTypeVar(3)->LongName(), Q("old"));
    EXPECT_EQ(FVars->ObjectTypeVar(4)->LongName(), Q("old"));
}

TEST_F(ObjectTypeVarsTest, FieldMacrosAndTheirCalculatedDefaults)
{
    struct Case {
        const char* Value;
        TLocVarCalcMacroType Expected;
    };
    // Letter case is ignored, but the text must otherwise match exactly: the trailing blank in
    // "$%NOW$ " is enough to fall back to cmt_macro, as do empty and unknown texts.
    const Case cases[] = {
        {"$%AUTOCHARID$", cmt_autocharid}, {"$%autocharid$", cmt_autocharid}, {"$%DBUSERNAME$", cmt_dbusername},
        {"$%Now$", cmt_now}, {"$%NOW$ ", cmt_macro}, {"", cmt_macro}, {"$DEPTH$", cmt_macro},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetCalcMacroType(Q(c.Value)), c.Expected) << c.Value;

    // The long name holds "table.field" here, and the value holds the default. Types 15 and 24
    // take part in the field lookups; type 3 doesn't, even with a matching name and default.
    Add(15, "$%AUTOCHARID$", "A", "LOCHEAD.CHARID");
    Add(24, "$%NOW$", "B", "LocHead.Created");
    Add(3, "$%AUTOCHARID$", "C", "LOCHEAD.RUNTIME");
    Add(24, "$%AutoCharID$", "D", "SAMPLES.SMPID.X");
    Add(15, "$%AUTOCHARID$", "E", "NODOT");
    EXPECT_TRUE(FVars->IsAutoCharIDField(Q("lochead"), Q("charid")));
    EXPECT_FALSE(FVars->IsAutoCharIDField(Q("LOCHEAD"), Q("CREATED"))) << "another default";
    EXPECT_FALSE(FVars->IsAutoCharIDField(Q("LOCHEAD"), Q("RUNTIME"))) << "not a field macro";
    EXPECT_TRUE(FVars->IsAutoCharIDField(Q("SAMPLES"), Q("SMPID.X"))) << "split at the first dot";
    // A long name without a dot yields no table and field pair, so an empty field name must not
    // match it.
    EXPECT_FALSE(FVars->IsAutoCharIDField(Q("NODOT"), QString()));
    // This lookup compares the whole long name, ignoring case, and doesn't look at which default
    // is set. A table name alone finds nothing.
    EXPECT_EQ(FVars->FindFLDMACROVar(Q("lochead.created"))->Descriptor(), Q("B"));
    EXPECT_EQ(FVars->FindFLDMACROVar(Q("LOCHEAD.RUNTIME")), nullptr);
    EXPECT_EQ(FVars->FindFLDMACROVar(Q("LOCHEAD")), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Calculated values

TEST(CalculatedLocTypeVars, TwentyTwoValuesInMemberOrder)
{
    // The size checks are fatal because the loop below indexes both lists with the same counter.
    ASSERT_EQ(CalculatedLocTypeVarDefs().size(), 22u);
    TLTO_CalculatedLocTypeVars values;
    ASSERT_EQ(values.Count(), 22);
    QSet<qint32> ids;
    for (qsizetype i = 0; i < values.Count(); ++i) {
        EXPECT_EQ(values.Item(i).ID, CalculatedLocTypeVarDefs()[i].ID);
        EXPECT_TRUE(values.Item(i).Value.isEmpty());
        ids.insert(values.Item(i).ID);
    }
    EXPECT_EQ(ids.size(), 22) << "no id twice";
    // Spot rows: the named members sit at the ids of their names.
    EXPECT_EQ(values.LTLayerMaecht().ID, 2);
    EXPECT_EQ(values.LTLayerBAngleNN().ID, 49);
    EXPECT_EQ(values.LTSysInvVNN().ID, 19);
    EXPECT_EQ(values.LTSysInvBAngle().ID, 43);
    EXPECT_EQ(values.LTSysAsbLen().ID, 23);
    EXPECT_EQ(values.LTSysAsbBAngleNN().ID, 53);
    EXPECT_EQ(QString::fromUtf16(CalculatedLocTypeVarDefs()[12].Member), Q("LTSysInvBAngle"));
    EXPECT_EQ(QString::fromUtf16(CalculatedLocTypeVarDefs()[21].Member), Q("LTSysAsbBAngleNN"));
    // An id outside the table gives an empty text.
    EXPECT_TRUE(values.GetValue(99).isEmpty());
}

TEST(CalculatedLocTypeVars, DepthsAndLevelsOfLayersSamplesAndFilters)
{
    // A German locale must not change the "." of the values.
    TFormatSettings german = FormatSettings();
    german.DecimalSeparator = u',';
    // Stays installed until the reset at the end of the test. The checks between are EXPECTs,
    // which carry on after a failure; an ASSERT would return early and leave the comma in force
    // for later tests.
    InstallFormatSettings(german);
    TLTO_CalculatedLocTypeVars values;
    // Arguments are decimals, top, bottom, reference level and angle factor. Id 2 is the thickness
    // 4 - 1.5 = 2.50, and 17 and 18 are levels: 100 - 1.5 = 98.50 and 100 - 4 = 96.00. With factor
    // 1 the ids 46 to 49 repeat 15 to 18.
    values.SetLAYERInfo(2, 1.5, 4, 100, 1);
    const struct {
        qint32 ID;
        const char* Text;
    } layer[] = {{2, "2.50"}, {15, "1.50"}, {16, "4.00"}, {17, "98.50"}, {18, "96.00"},
                 {46, "1.50"}, {47, "4.00"}, {48, "98.50"}, {49, "96.00"}};
    for (const auto& row : layer)
        EXPECT_EQ(values.GetValue(row.ID), Q(row.Text)) << row.ID;
    EXPECT_TRUE(values.GetValue(19).isEmpty()) << "the sample values stay";

    // A factor of 0.5 separates the two groups. Depths 2 and 6 become 1.0 and 3.0, giving levels
    // 50 - 1 = 49.0 and 50 - 3 = 47.0, while id 18 keeps the unscaled 50 - 6 = 44.0.
    values.SetLAYERInfo(1, 2, 6, 50, 0.5);
    EXPECT_EQ(values.GetValue(46), Q("1.0"));
    EXPECT_EQ(values.GetValue(47), Q("3.0"));
    EXPECT_EQ(values.GetValue(48), Q("49.0"));
    EXPECT_EQ(values.GetValue(49), Q("47.0"));
    EXPECT_EQ(values.GetValue(18), Q("44.0"));

    // Ids 19 and 20 are unscaled levels, such as 10 - 2.5 = 7.500. Ids 42 to 45 use the factor:
    // 2.5 * 0.8 = 2.000, and from it 10 - 2 = 8.000.
    values.SetPRBInfo(3, 1, 2.5, 10, 0.8);
    const struct {
        qint32 ID;
        const char* Text;
    } sample[] = {{19, "9.000"}, {20, "7.500"}, {42, "0.800"}, {43, "2.000"}, {44, "9.200"}, {45, "8.000"}};
    for (const auto& row : sample)
        EXPECT_EQ(values.GetValue(row.ID), Q(row.Text)) << row.ID;

    // Zero decimals drop the point altogether. Id 23 is the length 7 - 3 = 4.
    values.SetFILInfo(0, 3, 7, 120, 1);
    const struct {
        qint32 ID;
        const char* Text;
    } filter[] = {{21, "117"}, {22, "113"}, {23, "4"}, {50, "3"}, {51, "7"}, {52, "117"}, {53, "113"}};
    for (const auto& row : filter)
        EXPECT_EQ(values.GetValue(row.ID), Q(row.Text)) << row.ID;

    // All three of one depth window give what the three setters give.
    for (const auto& window : {std::array<double, 4>{1.5, 4, 100, 1}, std::array<double, 4>{0.125, 2.675, -3.3, 0.87}}) {
        // Both objects are new for each window, so no text from an earlier one can hide a value
        // that wasn't set. The second window tests rounding at two decimals, with 0.125 an exact
        // tie and 2.675 not exact in binary, and its reference level is negative.
        TLTO_CalculatedLocTypeVars one;
        TLTO_CalculatedLocTypeVars three;
        one.SetDepthWindowInfo(2, window[0], window[1], window[2], window[3]);
        three.SetLAYERInfo(2, window[0], window[1], window[2], window[3]);
        three.SetPRBInfo(2, window[0], window[1], window[2], window[3]);
        three.SetFILInfo(2, window[0], window[1], window[2], window[3]);
        // The three setters write 9, 6 and 7 separate ids, together all 22, so comparing the lists
        // covers every value.
        EXPECT_EQ(one.ValueList(), three.ValueList());
    }
    ResetFormatSettings();
}

// ---------------------------------------------------------------------------------------------
// Run-time calculated parameters

class RuntimeCalculatedParamsTest : public ObjectTypesFixture {};

TEST_F(RuntimeCalculatedParamsTest, SixTablesByCountAndSpotRows)
{
    const struct {
        TRuntimeCalculatedParamTable Table;
        qsizetype Count;
    } counts[] = {{rcpt_MesStatistics, 24},     {rcpt_SieveAnalysis1, 7}, {rcpt_SieveAnalysis2, 7},
                  {rcpt_HydrometerAnalysis, 11}, {rcpt_GrainSizeResults, 21}, {rcpt_FilterDesign, 5}};
    for (const auto& c : counts)
        EXPECT_EQ(RuntimeCalculatedParams(c.Table).size(), c.Count) << int(c.Table);

    const TLTO_RuntimeCalculatedParam& mean = RuntimeCalculatedParams(rcpt_MesStatistics).at(4);
    EXPECT_EQ(mean.MacroVarName, Q("%MESPARAMMID"));
    EXPECT_EQ(mean.VarType, QChar(u'N'));
    EXPECT_EQ(mean.VarUnit1, 20);
    EXPECT_EQ(mean.VarUnit2, 4);
    EXPECT_EQ(mean.LongnameRes, 6149);
    EXPECT_EQ(mean.LongName(), Q("Mean value"));
    const TLTO_RuntimeCalculatedParam& firstDate = RuntimeCalculatedParams(rcpt_MesStatistics).at(17);
    EXPECT_EQ(firstDate.MacroVarName, Q("%MESPARAMFIRSTDATE"));
    EXPECT_EQ(firstDate.VarType, QChar(u'D'));
    EXPECT_EQ(firstDate.VarUnit1, 10);
    EXPECT_EQ(RuntimeCalculatedParams(rcpt_MesStatistics).last().MacroVarName, Q("%MESPARAMWEIGHTEDAVERAGE"));
    EXPECT_EQ(RuntimeCalculatedParams(rcpt_MesStatistics).first().VarUnit1, 80);

    // The statistics table is left out because its rows differ in type and units, as the N and D
    // rows above show. The other five share the same type and units in every row.
    for (const TRuntimeCalculatedParamTable table :
         {rcpt_SieveAnalysis1, rcpt_SieveAnalysis2, rcpt_HydrometerAnalysis, rcpt_GrainSizeResults, rcpt_FilterDesign}) {
        for (const TLTO_RuntimeCalculatedParam& param : RuntimeCalculatedParams(table)) {
            SCOPED_TRACE(param.MacroVarName.toStdString());
            EXPECT_TRUE(param.MacroVarName.startsWith(Q("%GRAIN")));
            EXPECT_EQ(param.VarType, QChar(u'C'));
            EXPECT_EQ(param.VarUnit1, 50);
            EXPECT_EQ(param.VarUnit2, 0);
        }
    }
    // Joins name and resource number, as in "%GRAINWetMassF/5313", so one list comparison checks
    // both columns and the row order.
    const auto names = [](TRuntimeCalculatedParamTable table) {
        QStringList list;
        for (const TLTO_RuntimeCalculatedParam& param : RuntimeCalculatedParams(table))
            list.append(param.MacroVarName + u'/' + QString::number(param.LongnameRes));
        return list;
    };
    // Type and units were already checked for both tables in the loop above, so name and resource
    // number are what remains to compare.
    EXPECT_EQ(names(rcpt_SieveAnalysis1), names(rcpt_SieveAnalysis2)) << "held twice with the same rows";
    EXPECT_EQ(names(rcpt_SieveAnalysis1).first(), Q("%GRAINWetMassF/5313"));
    EXPECT_EQ(names(rcpt_HydrometerAnalysis).last(), Q("%GRAINDensity/4817"));
    EXPECT_EQ(names(rcpt_GrainSizeResults).at(5), Q("%GRAINKf_BeyerLagerung/8378"));
    EXPECT_EQ(names(rcpt_FilterDesign).last(), Q("%GRAINDIN18196/9245"));
}

} // namespace
} // namespace TK_ObjectTypeVars_test
