// The list-comparison settings: the result field table, the source type of new and stored
// bases, the parameters in force and the automatic settings that pass to the generated set.
#include "reports/kinds/TK_ListComparison.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexTree.h"
#include "measurements/TK_CompList.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesProgram.h"
#include "tables/TK_FieldDefs.h"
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

// Builds list-comparison settings in memory and checks the result field table, the choice between
// generated and hand-made parameters, the lookup of list values and the macro tree. Tests that
// need a measurement description call InstallSystemDescription, which registers one system-wide
// and remembers the one it replaced. That global outlives a single test, so TearDown puts the old
// one back before the test's own is freed. Tests that don't call it run with whatever is
// installed, and the lookup test expects none at its start.
class ListComparisonTest : public ReportsKindsFixture {
protected:
    void TearDown() override
    {
        // The global pointer refers to the object System owns, so it is switched back first;
        // resetting System before that would leave it dangling.
        if (FInstalled)
            InstallKolvexSystemMeasurementDescription(FPrevious);
        // Released here because members are otherwise destroyed only after the base fixture's
        // TearDown has run.
        System.reset();
        ReportsKindsFixture::TearDown();
    }
    // The system's measurement description: data type WAS (NO3, PH numeric, NOTE text), its
    // program "Basic" (PH, NO3) and the list "Drinking" of group "Limits" (NO3 50).
    void InstallSystemDescription()
    {
        System = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        TKClass_MeasurementDataType* type = System->GetDataTypes()->AddDataType(u"WAS"_s, u"Water"_s, 0);
        TKClass_FieldDefs* defs = type->GetMeasurementParameterGroups()->AddGroup(u"P01"_s, u"Values"_s, 0)->GetParamDefs();
        TKClass_FieldDef* no3 = defs->AddField(u"NO3"_s, u"N"_s, 8, 2, 1, 0, u"Nitrate"_s);
        defs->AddField(u"PH"_s, u"N"_s, 8, 2, 2, 0, u"pH value"_s);
        defs->AddField(u"NOTE"_s, u"C"_s, 40, 0, 3, 0, u"Note"_s);
        // PH stands before NO3, the reverse of the order in which the fields were added, so a set
        // generated in definition order would fail the test of the program's order.
        type->GetMesPrograms()->AddProgram(u"Basic"_s, {u"PH"_s, u"NO3"_s});
        TKClass_CompList* list = type->GetCompareLists()->AddGroup(u"Limits"_s)->GetLists()->AddList(u"Drinking"_s);
        // NO3 is the only entry: PH belongs to the data type but not to the list, which the lookup
        // test uses as a miss.
        list->GetFields()->AddField(*no3, 50);
        // Call this at most once per test. A second call would put the test's own first
        // description into FPrevious, already freed by the new assignment to System.
        FPrevious = InstallKolvexSystemMeasurementDescription(System.get());
        FInstalled = true;
    }
    TKOwned<TKClass_MeasurementDescription> System;

private:
    // Not owned. It may be null when nothing was installed before, and null has to be restored
    // too, so FInstalled and not this pointer tells whether there is something to undo.
    TKClass_MeasurementDescription* FPrevious = nullptr;
    bool FInstalled = false;
};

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
    // The order counts: row i is compared with field i, so a field moved within the table fails
    // just like a changed one.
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
    // Stops the test on a different size, since the loop indexes both tables with the same i.
    ASSERT_EQ(ListComparisonCalcFields().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const TLVCalcField& field = ListComparisonCalcFields()[i];
        EXPECT_EQ(field.Name(), QString::fromUtf16(rows[i].Name)) << i;
        EXPECT_EQ(field.VarType, rows[i].Type) << i;
        EXPECT_EQ(field.VarUnit1, rows[i].Length) << i;
        EXPECT_EQ(field.VarUnit2, rows[i].Decimals) << i;
        // The field holds a message number, not a text, so the captions above match only while
        // GetResMessage answers in English.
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
    // The first and third records share the data type and differ in the stored source type, which
    // then decides: manual without it, automatic with it. The raw bytes are given with their
    // length of 3 because the last one is zero and would otherwise be taken for the end of the
    // text.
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
    // Compared by address: Params hands out the very set that AutoParams holds, not an equal copy.
    EXPECT_EQ(comparison->Params(), comparison->AutoParams()->Params());
    base->SetParameterSourceType(pms_Manuell);
    EXPECT_EQ(comparison->Params(), comparison->ManualParams());

    EXPECT_FALSE(base->BaseDefined());
    base->SetDataType(u"WAS"_s);
    base->SetListGroup(u"Drinking water"_s);
    // Data type and group are set, yet the missing list name keeps the base undefined.
    EXPECT_FALSE(base->BaseDefined());
    base->SetListname(u"TrinkwV"_s);
    EXPECT_TRUE(base->BaseDefined());
    base->SetParameterSource(u"Basic"_s);
    QString type;
    QString program;
    // The result says whether the program applies, not whether the outputs were written: both are
    // filled although it is false. Callers have to test the result and not look for empty names.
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
    // Both parameters exist before the settings change, so the new view options have to be passed
    // on to entries already in the set.
    TKClass_ListComparisonParam* first = automatic->Params()->AddParam();
    TKClass_ListComparisonParam* second = automatic->Params()->AddParam();
    automatic->SetViewOptListParam(lcmpExceeding_only);
    automatic->SetViewOptNILParam(lcmpNoDisplayNILParam);
    automatic->SetSensitivity(80);
    for (const TKClass_ListComparisonParam* param : {first, second}) {
        EXPECT_EQ(param->ViewOptListParam(), lcmpExceeding_only);
        EXPECT_EQ(param->ViewOptNILParam(), lcmpNoDisplayNILParam);
        // The 80 stays with the automatic settings here. It reaches parameters when the set is
        // generated, as the test of the generated set shows further down.
        EXPECT_EQ(param->Sensitivity(), 100);
    }
    EXPECT_EQ(automatic->Sensitivity(), 80);
    // Still the starting value of an added parameter; changing the view options fills in no list
    // value.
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
    // Compared with the element's own answer and not with a literal, so the test checks that the
    // name is asked of the element, whatever form it has there.
    EXPECT_EQ(inside->UserClassName(), element->GetParameterTVName(u"WAS:NO3"_s));
    EXPECT_EQ(inside->GetFrameInfoHandler(), element);
}

// The generated set follows the data type and program of the base, takes the automatic
// settings, and is empty unless the source is automatic with a data type inside an element.
TEST_F(ListComparisonTest, TheAutomaticSetFollowsTheProgramOfTheDataType)
{
    InstallSystemDescription();
    auto* element = Make<TKClass_TestElement>();
    // Hung below the element because generation depends on it; the loose comparison at the end
    // shows the opposite.
    auto* comparison = Hang<TKClass_ListComparison>(element, 9);
    TKClass_ListComparisonBase* base = comparison->Base();
    TKClass_ListComparisonAutoParams* automatic = comparison->AutoParams();
    automatic->SetSensitivity(80);
    automatic->SetViewOptListParam(lcmpExceeding_only);
    const auto names = [&] {
        QStringList list;
        for (qsizetype i = 0; i < automatic->Params()->Count(); ++i)
            list.append(automatic->Params()->Param(i)->ParameterName());
        return list;
    };
    // Each of the last three cases departs from the first in one point: the source, the data type
    // or the program.
    const struct {
        const char* Name;
        TParameterSourceType Source;
        QString DataType;
        QString Program;
        QStringList Expected;
    } cases[] = {
        {"the program's fields in its order", pms_Auto, u"WAS"_s, u"Basic"_s, {u"WAS:PH"_s, u"WAS:NO3"_s}},
        {"manual source", pms_Manuell, u"WAS"_s, u"Basic"_s, {}},
        {"no data type", pms_Auto, QString(), u"Basic"_s, {}},
        {"unknown program", pms_Auto, u"WAS"_s, u"Other"_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // An entry that InitParameterSet has to drop. Without it the last two cases would start
        // from the set emptied by the case before and pass even if the call did nothing.
        automatic->Params()->AddParam()->SetParameterName(u"stale"_s);
        base->SetParameterSourceType(c.Source);
        base->SetDataType(c.DataType);
        base->SetParameterSource(c.Program);
        automatic->InitParameterSet();
        EXPECT_EQ(names(), c.Expected);
    }
    base->SetParameterSourceType(pms_Auto);
    base->SetDataType(u"WAS"_s);
    base->SetParameterSource(u"Basic"_s);
    // The last case left the set empty with the program "Other", so the two parameters counted
    // next were generated after the base went back to "Basic".
    comparison->CheckAutoParams();
    ASSERT_EQ(automatic->Params()->Count(), 2);
    const TKClass_ListComparisonParam* first = automatic->Params()->Param(0);
    // 80 and lcmpExceeding_only differ from the defaults 100 and lcmpAll, so they show that the
    // settings were taken over. The NIL option was never set and shows its default.
    EXPECT_EQ(first->Sensitivity(), 80);
    EXPECT_EQ(first->ViewOptListParam(), lcmpExceeding_only);
    EXPECT_EQ(first->ViewOptNILParam(), lcmpDisplayNILParam);
    EXPECT_EQ(comparison->Params(), automatic->Params());
    // Outside an element the set stays empty.
    auto* loose = Make<TKClass_ListComparison>();
    // The source type is left at its automatic default, so the element is the only condition that
    // fails here.
    loose->Base()->SetDataType(u"WAS"_s);
    loose->Base()->SetParameterSource(u"Basic"_s);
    loose->CheckAutoParams();
    EXPECT_EQ(loose->AutoParams()->Params()->Count(), 0);
}

TEST_F(ListComparisonTest, CompListEntriesOfTheSystemDescription)
{
    // Has to run before the installation below. The lookup answers null without a description, so
    // callers must check the result.
    EXPECT_EQ(TKClass_ListComparisonParam::GetCompListEntry(u"WAS"_s, u"Limits"_s, u"NO3"_s, u"Drinking"_s), nullptr)
        << "no system description";
    InstallSystemDescription();
    // The field name stands between group and list. All four arguments are texts, so a swapped
    // pair still compiles and merely finds nothing.
    const TKClass_CompListField* entry =
        TKClass_ListComparisonParam::GetCompListEntry(u"WAS"_s, u"Limits"_s, u"NO3"_s, u"Drinking"_s);
    ASSERT_NE(entry, nullptr);
    EXPECT_DOUBLE_EQ(entry->Value(), 50);
    // Each row changes one name of the successful lookup: the field, the group, then the list.
    for (const auto& [group, name, list] : {std::tuple{u"Limits"_s, u"PH"_s, u"Drinking"_s},
                                            std::tuple{u"Other"_s, u"NO3"_s, u"Drinking"_s},
                                            std::tuple{u"Limits"_s, u"NO3"_s, u"Other"_s}})
        EXPECT_EQ(TKClass_ListComparisonParam::GetCompListEntry(u"WAS"_s, group, name, list), nullptr)
            << group.toStdString() << name.toStdString() << list.toStdString();
}

// The macro node: its three sample fields in their order, then the result fields sorted by
// caption.
TEST_F(ListComparisonTest, TheMacroTreeHoldsTheSampleAndResultFields)
{
    auto* comparison = Make<TKClass_ListComparison>();
    // The data type's name becomes the prefix of the sample fields, as in WAS:SMPNAME; the result
    // fields carry none.
    comparison->Base()->SetDataType(u"WAS"_s);
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    comparison->BuildListComparisonParameters(*tree);
    TKClass_KolvexTreeNode* top = tree->RootNode();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Text(), GetResMessage(3709) + u"   [CALCPARS]"_s);
    EXPECT_EQ(top->ClassImageIndex(), 131);
    QStringList nodes;
    for (TKClass_KolvexTreeNode* node = top->GetFirstChild(); node; node = top->GetNextChild(node))
        nodes.append(QString::number(node->ClassImageIndex()) + u' ' + node->Text());
    QStringList expected = {u"110 "_s + GetResMessage(6153) + u"   [WAS:SMPNAME]"_s,
                            u"110 "_s + GetResMessage(6161) + u"   [WAS:SMPDATE]"_s,
                            u"110 "_s + GetResMessage(6167) + u"   [WAS:SMPTIME]"_s};
    QStringList results;
    for (const TLVCalcField& field : ListComparisonCalcFields())
        results.append(u"46 "_s + GetResMessage(field.LongnameRes) + u"   ["_s + field.Name() + u']');
    // English captions in their alphabetical order, worked out by hand.
    const QStringList order = {u"%MESFACTOR"_s,    u"%LISTVALUE"_s, u"%LISTPARAMUNIT"_s, u"%MESVALUE"_s,
                               u"%MESPARAMVALUE"_s, u"%MESPARAMUNIT"_s, u"%MESPARAMLONG"_s, u"%MESPARAMSHORT"_s,
                               u"%MESPERCENT"_s,   u"%SENSITIVITY"_s, u"%LISTVALUESENS"_s};
    // The order is written out instead of sorted here, so the test does not repeat the sorting it
    // checks. "List value", for instance, comes before "List value unit".
    for (const QString& name : order) {
        // Matching with both brackets keeps %LISTVALUE from also finding %LISTVALUESENS. A name
        // that matches nothing leaves the expected list short, and the comparison fails.
        for (const QString& line : results)
            if (line.endsWith(u'[' + name + u']'))
                expected.append(line);
    }
    EXPECT_EQ(nodes, expected);
}

} // namespace
} // namespace TK_ListComparison_test
