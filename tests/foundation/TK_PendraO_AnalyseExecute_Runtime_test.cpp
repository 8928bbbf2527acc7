// The report values a run offers as general-data fields of its object, in a SQLite project with
// a stored ground model and an action of twelve sections: names, values, section prefixes,
// kernel data, and preparing again or for another run.

#include "foundation/TK_PendraO_AnalyseExecute.h"

#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyNumeric.h"
#include "config/TK_InputPropertyValue.h"
#include "foundation/PendraLinkIDs.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_GroundMass.h"
#include "foundation/TK_PendraO_GroundUnit.h"
#include "foundation/TK_PendraO_GroundUnits.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableData.h"
#include "foundation/TK_Pendra_Config.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tests/foundation/Analyses_fixture.h"
#include "tests/foundation/FoundationProject_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_PendraO_AnalyseExecute_Runtime_test {
namespace {

// Stores a ground model with two units and an action with twelve sections, builds run objects that
// refer to both by GUID, and checks what PrepareRuntimeGeneralData adds to those objects. SetUp
// has to configure the numeric parameters first, since the stored values are created from
// definitions looked up by GUID. RunObject derives a run's safety value and run time from the
// object number, so the expected texts of two runs differ in a predictable way. The first run has
// a ground model and a current project, the second has neither, and comparing them shows which
// fields and tables depend on each.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

class RuntimeDataTest : public FoundationProjectTest {
protected:
    void SetUp() override
    {
        // A skip or a fatal failure in the base only leaves the base's SetUp, so it has to be
        // asked for here. Going on without a project would make the AddStored calls below work on
        // nothing.
        FoundationProjectTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The macro name becomes the tail of the field name: GWDEPTH ends up in
        // %GROUNDMODEL_GWDEPTH and WIDTH in %FOUNDATION_SEC01_WIDTH, while SAFETY of the run
        // itself gives plain %SAFETY.
        for (auto [guid, macro] : {std::pair{PendraBottomDepthParameterGUID, "ZBOT"}, std::pair{"{P-GM}", "GWDEPTH"}, std::pair{"{P-SW}", "WIDTH"},
                                   std::pair{"{P-RUN}", "SAFETY"}}) {
            TKClass_InputProperty* parameter = Config().InputProperties()->AddInputProperty();
            parameter->SetPropertyGUID(Q(guid));
            parameter->SetMacroName(Q(macro));
            parameter->SetXMLName(Q(macro).toLower());
            parameter->SetPropertyType(iptp_numeric);
            // Two decimals decide the text of the fields, so an input of 2.5 is expected as "2.50"
            // and 10 as "10.00".
            parameter->NumericDefinitions()->SetDecimals(2);
        }
        // AddStored returns the GUID by which runs name the stored object. The callback fills the
        // class data, and its static_cast relies on K1GRGRM objects carrying a
        // TKClass_PendraO_GroundMass.
        GroundModelGUID = AddStored(u"K1GRGRM"_s, 1, u"Site soil"_s, 2, [](TK_Kolvex& classData) {
            auto& groundMass = static_cast<TKClass_PendraO_GroundMass&>(classData);
            groundMass.SetGUID(Q("{GM-1}"));
            groundMass.SetName(Q("Site soil"));
            groundMass.SetComment(Q("dense"));
            groundMass.GroundModelPropertiesValues()
                ->AddProperty(Config().InputProperties()->FindInputPropertyByGUID(Q("{P-GM}")),
                              PendraDefaultUnitSystemGUID, false)
                ->SetInputValue(Q("2.5"));
            // Two units with different type, behaviour and bottom, so that a record can be matched
            // to its unit: the second record must show Clay, c and 7.5.
            for (auto [bottom, type, behaviour] : {std::tuple{3.0, "Sand", "f"}, std::tuple{7.5, "Clay", "c"}}) {
                auto* unit = ObjectAs<TKClass_PendraO_GroundUnit>(groundMass.PendraO_GroundUnits()->AddClassToCollection(
                    TK_KolvexClass::Of<TKClass_PendraO_GroundUnit>()));
                unit->SetGroundType(Q(type));
                unit->SetGroundBehaviour(Q(behaviour));
                unit->PrepareInputBottomDepth();
                unit->SetBottom(bottom);
            }
        });
        ActionGUID = AddStored(u"K1GRACTN"_s, 2, u"Pad"_s, 2, [](TK_Kolvex& classData) {
            auto& action = static_cast<TKClass_PendraO_Action&>(classData);
            action.SetGUID(Q("{FD-1}"));
            action.SetName(Q("Pad"));
            action.SetFoundationTypeGUID(Q("{T-1}"));
            action.PendraO_Analyses()->AddAnalyse(Q("{A-1}"))->PrepareModelNorms(false);
            // Tops up to twelve instead of adding twelve, so the count is right whatever number of
            // sections the action already has.
            while (action.SubInputPropertyValues()->Count() < 12)
                action.SubInputPropertyValues()->AddSection();
            const TKClass_InputProperty* width = Config().InputProperties()->FindInputPropertyByGUID(Q("{P-SW}"));
            // The width equals the section's one-based number: index 0 gets 1 and index 11 gets
            // 12. A field that took its value from the wrong section would therefore show a wrong
            // number.
            for (int i = 0; i < 12; ++i)
                action.SubInputPropertyValues()->Section(i)->AddProperty(width, PendraDefaultUnitSystemGUID, false)
                    ->SetInputValue(QString::number(i + 1));
        });
    }

    // A run object of the number with the run's names and lists.
    TKOwned<TKClass_KolvexObject> RunObject(int locID, const char* name, const char* kernel, bool withGroundModel)
    {
        // The number serves as object ID, as day offset of the kernel run and as input of {P-RUN},
        // so runs with different numbers share none of these values.
        TKOwned<TKClass_KolvexObject> object = Create(u"K1GRANLY"_s, locID);
        auto* run = static_cast<TKClass_PendraO_AnalyseExecute*>(ClassData(*object));
        // ASSERT_NE can't be used in a function that returns a value, so the failure is recorded
        // and the object handed back. The caller asserts on the class data again before using it.
        EXPECT_NE(run, nullptr);
        if (!run)
            return object;
        run->SetName(Q(name));
        run->SetComment(Q(name) + Q(" comment"));
        run->SetPVString(TKClass_PendraO_AnalyseExecute::PropKernelName, Q(kernel));
        // Whole days count in the integer part and .5 is noon: number 10 gives 45302.5, expected
        // as 11.01.2024 12:00:00, and number 11 gives one day later.
        run->SetPVTDateTime(TKClass_PendraO_AnalyseExecute::PropKernelRun, 45292.5 + locID); // 2.1.2024 12:00
        run->PendraO_Analyses()->AddAnalyse(Q("{A-1}"));
        run->SetActionGUIDs(ActionGUID);
        // No stored object has the GUID {NONE}, so such a run has a ground-model entry that can't
        // be loaded, which is a different case from an empty list.
        run->SetGroundMassGUIDs(withGroundModel ? GroundModelGUID : Q("{NONE}"));
        run->InputPropertiesValues()
            ->AddProperty(Config().InputProperties()->FindInputPropertyByGUID(Q("{P-RUN}")), PendraDefaultUnitSystemGUID,
                          false)
            ->SetInputValue(QString::number(locID));
        return object;
    }
    static QStringList FieldNames(const TKClass_KolvexObject& object)
    {
        // Returns the names in structure order, which the test compares as a whole. An object
        // without a general-data structure yields an empty list instead of a crash.
        QStringList names;
        const TKClass_TableStructure* structure = object.TABLES_FindStructure(object.GENDATA_MainTableDescriptor());
        const TKClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
        for (qsizetype i = 0; fields && i < fields->Count(); ++i)
            names += fields->GetFieldDef(i)->Field_Name();
        return names;
    }

    // Both GUIDs are set by SetUp and read by RunObject, so RunObject can only be used after SetUp
    // has run to its end.
    QString GroundModelGUID;
    QString ActionGUID;
};

TEST_P(RuntimeDataTest, ARunOffersItsNamesSectionsAndKernelData)
{
    const QStringList names = {u"%ANALYSIS_NAME"_s, u"%ANALYSIS_VARIATION"_s, u"%ANALYSIS_FULL_NAME"_s,
                               u"%ANALYSIS_TREE_NAME"_s, u"%ANALYSIS_COMMENT"_s, u"%SAFETY"_s,
                               u"%ANALYSISTYPENAME"_s};
    // Kept apart from the other groups because it must be missing as a whole when the run's ground
    // model can't be loaded.
    const QStringList groundModel = {u"%GROUNDMODEL_NAME"_s, u"%GROUNDMODEL_VARIATION"_s,
                                     u"%GROUNDMODEL_FULL_NAME"_s, u"%GROUNDMODEL_TREE_NAME"_s,
                                     u"%GROUNDMODEL_COMMENT"_s, u"%GROUNDMODEL_GWDEPTH"_s};
    QStringList foundation = {u"%FOUNDATION_NAME"_s, u"%FOUNDATION_VARIATION"_s, u"%FOUNDATION_FULL_NAME"_s,
                              u"%FOUNDATION_TREE_NAME"_s, u"%FOUNDATION_COMMENT"_s, u"%FOUNDATIONTYPENAME"_s};
    // The number is padded to two digits, giving SEC01 up to SEC10. Section 11 has no field of its
    // own here, and the twelfth is reached through SECLAST, so the foundation group has 6 + 10 + 1
    // = 17 names.
    for (int i = 1; i <= 10; ++i)
        foundation += u"%FOUNDATION_SEC%1_WIDTH"_s.arg(i, 2, 10, QLatin1Char('0'));
    foundation += u"%FOUNDATION_SECLAST_WIDTH"_s;
    const QStringList kernel = {u"%EXECUTEMESSAGE"_s, u"%KERNELNAME"_s, u"%KERNELVERSION"_s, u"%KERNELRUN"_s};
    // These four fields stand before the ones the run adds; the added groups follow them in a
    // fixed order.
    const QStringList head = {u"LOCID"_s, u"RECID"_s, u"SHORTNAME"_s, u"LONGNAME"_s};

    TKOwned<TKClass_KolvexObject> first = RunObject(10, "Run A", "Core", true);
    auto* run = static_cast<TKClass_PendraO_AnalyseExecute*>(ClassData(*first));
    ASSERT_NE(run, nullptr);
    // Set before preparing, because the copy of the action in table K1GRACTN depends on it. The
    // second run below leaves it unset.
    run->CurrentProject = &Project();
    // Preparing twice adds no field twice and keeps the run's values.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        run->PrepareRuntimeGeneralData();
        // Comparing the complete list checks order as well as presence, and in the second pass
        // also that nothing was appended: 4 + 7 + 6 + 17 + 4 = 38 names both times.
        EXPECT_EQ(FieldNames(*first), head + names + groundModel + foundation + kernel);
        EXPECT_EQ(first->GENDATA_GetFieldContent(u"%ANALYSIS_NAME"_s), u"Run A"_s);
        EXPECT_EQ(first->GENDATA_GetFieldContent(u"%ANALYSIS_COMMENT"_s), u"Run A comment"_s);
        EXPECT_EQ(first->GENDATA_GetFieldContent(u"%SAFETY"_s), u"10.00"_s);
        EXPECT_EQ(first->GENDATA_GetFieldContent(u"%GROUNDMODEL_NAME"_s), u"Site soil"_s);
        EXPECT_EQ(first->GENDATA_GetFieldContent(u"%GROUNDMODEL_COMMENT"_s), u"dense"_s);
        EXPECT_EQ(first->GENDATA_GetFieldContent(u"%GROUNDMODEL_GWDEPTH"_s), u"2.50"_s);
        EXPECT_EQ(first->GENDATA_GetFieldContent(u"%FOUNDATION_NAME"_s), u"Pad"_s);
        // Sections 1 to 10 under their numbers, the twelfth as the last one.
        EXPECT_EQ(first->GENDATA_GetFieldContent(u"%FOUNDATION_SEC01_WIDTH"_s), u"1.00"_s);
        EXPECT_EQ(first->GENDATA_GetFieldContent(u"%FOUNDATION_SEC10_WIDTH"_s), u"10.00"_s);
        EXPECT_EQ(first->GENDATA_GetFieldContent(u"%FOUNDATION_SECLAST_WIDTH"_s), u"12.00"_s);
        EXPECT_EQ(first->GENDATA_GetFieldContent(u"%KERNELNAME"_s), u"Core"_s);
        EXPECT_EQ(first->GENDATA_GetFieldContent(u"%KERNELRUN"_s), u"11.01.2024 12:00:00"_s);
    }
    // One ground-model record per unit and one foundation record per section, each time anew.
    const TKClass_Table* units = first->TABLES_FindTable(u"GROUNDMODEL"_s);
    ASSERT_NE(units, nullptr);
    QStringList unitFields;
    // Collected by hand because FieldNames reads the general-data table only. Just the first six
    // names are compared in order, which leaves room for parameter fields after them.
    for (qsizetype i = 0; i < units->GetFieldDefs()->Count(); ++i)
        unitFields += units->GetFieldDefs()->GetFieldDef(i)->Field_Name();
    EXPECT_EQ(unitFields.mid(0, 6), (QStringList{u"LOCID"_s, u"RECID"_s, u"DEPTH"_s, u"DEPTH_UNIT"_s,
                                                 u"GROUNDUNIT"_s, u"GROUNDBEHAV"_s}));
    // The count matches whole names, so DEPTH_UNIT doesn't add to it. A second DEPTH would mean
    // that preparing again had extended the structure again.
    EXPECT_EQ(unitFields.count(u"DEPTH"_s), 1);
    // Two passes have run by now, so records that were appended instead of rebuilt would make 4
    // here and 24 in the sections table. The assertion also protects the access to Record(1)
    // below.
    ASSERT_EQ(units->GetTableData()->RecordCount(), 2);
    EXPECT_EQ(units->GetTableData()->Record(1)->GetValue(u"GROUNDUNIT"_s), u"Clay"_s);
    EXPECT_EQ(units->GetTableData()->Record(1)->GetValue(u"GROUNDBEHAV"_s), u"c"_s);
    EXPECT_DOUBLE_EQ(units->GetTableData()->Record(1)->GetValue(u"DEPTH"_s).toDouble(), 7.5);
    const TKClass_Table* sections = first->TABLES_FindTable(u"FOUNDATION"_s);
    ASSERT_NE(sections, nullptr);
    ASSERT_EQ(sections->GetTableData()->RecordCount(), 12);
    // Within this table the field name carries no section number, as each record stands for one
    // section. Index 11 is the twelfth section with width 12, and unlike the general data the
    // table also has a record for section 11.
    EXPECT_EQ(sections->GetTableData()->Record(11)->GetValue(u"%FOUNDATION_WIDTH"_s).toDouble(), 12.0);

    // With a current project the action comes along as class data of its own table.
    const TKClass_Table* action = first->TABLES_FindTable(u"K1GRACTN"_s);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->GetTableStructure()->Description()->Tab_Type(), 35);
    EXPECT_EQ(action->GetTableStructure()->Description()->Tab_Opt(), 1025u);
    // Checks the content too: a table with the right description but empty class data would pass
    // the checks above.
    auto* copied = ObjectAs<TKClass_PendraO_Action>(action->GetTableClassData());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Name(), u"Pad"_s);
    EXPECT_EQ(copied->SubInputPropertyValues()->Count(), 12);

    // The general-data table itself carries the extended structure.
    const TKClass_Table* general = first->TABLES_FindTable(first->GENDATA_MainTableDescriptor());
    ASSERT_NE(general, nullptr);
    // Structure and table are reached by separate lookups, so a structure extended without its
    // table would show up as a difference in count.
    EXPECT_EQ(general->GetFieldDefs()->Count(), FieldNames(*first).size());

    // Another run, without a loadable ground model, shows its own values only.
    TKOwned<TKClass_KolvexObject> second = RunObject(11, "Run B", "Core 2", false);
    auto* other = static_cast<TKClass_PendraO_AnalyseExecute*>(ClassData(*second));
    ASSERT_NE(other, nullptr);
    // CurrentProject is left unset on purpose. Foundation values are still expected, so loading
    // the action for the fields must not depend on it.
    other->PrepareRuntimeGeneralData();
    // The ground-model group drops out and the foundation group follows the names directly, with
    // no empty fields left behind: 38 - 6 = 32 names.
    EXPECT_EQ(FieldNames(*second), head + names + foundation + kernel);
    EXPECT_EQ(second->GENDATA_GetFieldContent(u"%ANALYSIS_NAME"_s), u"Run B"_s);
    EXPECT_EQ(second->GENDATA_GetFieldContent(u"%SAFETY"_s), u"11.00"_s);
    EXPECT_EQ(second->GENDATA_GetFieldContent(u"%KERNELNAME"_s), u"Core 2"_s);
    EXPECT_EQ(second->GENDATA_GetFieldContent(u"%KERNELRUN"_s), u"12.01.2024 12:00:00"_s);
    // Read again after the second run was prepared, to show that the two objects don't share field
    // contents.
    EXPECT_EQ(first->GENDATA_GetFieldContent(u"%ANALYSIS_NAME"_s), u"Run A"_s);
    // Neither the structure nor the table may exist; an empty GROUNDMODEL table would already be a
    // failure.
    EXPECT_EQ(second->TABLES_FindStructure(u"GROUNDMODEL"_s), nullptr);
    EXPECT_EQ(second->TABLES_FindTable(u"GROUNDMODEL"_s), nullptr);
    ASSERT_NE(second->TABLES_FindTable(u"FOUNDATION"_s), nullptr);
    EXPECT_EQ(second->TABLES_FindTable(u"FOUNDATION"_s)->GetTableData()->RecordCount(), 12);
    // Without a current project no action copy.
    EXPECT_EQ(second->TABLES_FindTable(u"K1GRACTN"_s), nullptr);
}

// A TEST_P body runs only for the values listed here, so a further backend would be added to this
// list.
INSTANTIATE_TEST_SUITE_P(Backends, RuntimeDataTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_PendraO_AnalyseExecute_Runtime_test
