/*
 * Checks the measurement description in memory, without files: class registration, table columns,
 * parameter ids, unique codes and names, copying between descriptions, and the read-only option.
 * The first fixture registers the classes; the second builds on it, creates the system table
 * structures and then a small description with one data type, GWS. Tests change that description
 * directly and can have it built anew. The system structures and the installed measurement model
 * are global, so they are released again when a test is done.
 */
#include "measurements/TK_MeasurementDescription.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "tests/support/MessagesFixture.h"

#include <gtest/gtest.h>

namespace TK_MeasurementDescription_test {
namespace {

// The registration done here is what lets the first test create objects from a class id.
class MeasurementDescriptionTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterMeasurementsModelClasses();
    }
};

// Follows the whole circle from class name to id, from id to a new object, and back to the
// object's class. If two classes shared an id, the object created for one of them would have the
// wrong descriptor. An id of 0 is refused before anything is created from it.
TEST_F(MeasurementDescriptionTest, ClassesAreRegisteredUnderTheIdsOfTheClassIdTable)
{
    for (const TK_KolvexClass& cls : MeasurementsModelClasses()) {
        SCOPED_TRACE(cls->ClassName().toStdString());
        const quint16 id = KolvexClassIDOf(cls->ClassName());
        ASSERT_NE(id, 0);
        TKOwned<TK_Kolvex> created = CreateClassByID(id);
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->ClassType(), cls.Descriptor());
    }
    EXPECT_EQ(KolvexClassIDOf(QStringLiteral("TKClass_MeasurementDescription")), MeasurementDescriptionClassID);
}

} // namespace
} // namespace TK_MeasurementDescription_test

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "config/TK_ObjectTypeDefinitions.h"

namespace TK_MeasurementDescription_test {
namespace {

using namespace Qt::StringLiterals;

class MeasurementModelTest : public MeasurementDescriptionTest {
protected:
    void SetUp() override
    {
        // The system structures exist before the description is built, and teardown runs the other
        // way round: the description is freed first, then the structures.
        MeasurementDescriptionTest::SetUp();
        CreateSystemStructures();
        Build();
    }
    // Can be called again within a test to replace a damaged description; references and pointers
    // into the old one are invalid afterwards. The parameter ids 3, 3 and 0 are a duplicate and a
    // missing one, which the id check has to put right.
    void Build()
    {
        FDescription = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        TKClass_MeasurementDataType* type = FDescription->GetDataTypes()->AddDataType(u"GWS"_s, u"Groundwater"_s, 0);
        TKClass_FieldDefs* defs = type->GetMeasurementParameterGroups()->AddGroup(u"G01"_s, u"Levels"_s, 0)->GetParamDefs();
        defs->AddField(u"DEPTH"_s, u"N"_s, 8, 2, 1, 0, u"Depth"_s)->SetParam_ID(3);
        defs->AddField(u"LEVEL"_s, u"N"_s, 8, 2, 2, 0, u"Level"_s)->SetParam_ID(3);
        defs->AddField(u"NOTE"_s, u"C"_s, 40, 0, 3, 0, u"Note"_s)->SetParam_ID(0);
        for (qsizetype i = 0; i < defs->Count(); ++i)
            defs->GetFieldDef(i)->SetField_Grp(u"G01"_s);
    }
    void TearDown() override
    {
        FDescription.reset();
        FreeSystemStructures();
        MeasurementDescriptionTest::TearDown();
    }
    // Looks the data type up at each call, so it also works after a rebuild. The result is
    // dereferenced without a check, so GWS must exist at the root.
    TKClass_MeasurementDataType& Gws() { return *FDescription->DATATYPE_ROOT_FindDataType(u"GWS"_s); }
    // Puts a field into one string of name, type, length and decimals, such as "DEPTH N 8.2", so a
    // failed comparison shows the differing column in readable form.
    static QStringList Names(const TKClass_FieldDefs& defs)
    {
        QStringList names;
        for (qsizetype i = 0; i < defs.Count(); ++i)
            names.append(defs.GetFieldDef(i)->Field_Name() + u' ' + defs.GetFieldDef(i)->Field_Type() + u' ' +
                         QString::number(defs.GetFieldDef(i)->Field_Len()) + u'.' +
                         QString::number(defs.GetFieldDef(i)->Field_Dec()));
        return names;
    }
    TKOwned<TKClass_MeasurementDescription> FDescription;
};

// The table for numeric values takes all three optional column blocks. The text table ignores the
// extended parameters but takes the laboratory and quality columns, and the date table stays the
// same whatever the options are. The order of the blocks is fixed: extended, laboratory, quality.
TEST_F(MeasurementModelTest, DataTableColumnsFollowTheOptionWord)
{
    using T = TKClass_MeasurementDataType;
    const QStringList value = {u"INVID C 16.0"_s,   u"SMPID N 10.0"_s,    u"PARAM_DESC C 8.0"_s, u"MESCHAR C 1.0"_s,
                               u"MESVALUE N 20.8"_s, u"MESUNIT C 15.0"_s,  u"MESSENSIB N 20.8"_s, u"METHODID N 4.0"_s,
                               u"MESOPT N 10.0"_s,   u"MESSIGNIF C 10.0"_s, u"MESCOMMENT M 0.0"_s};
    const QStringList text = {u"INVID C 16.0"_s, u"SMPID N 10.0"_s, u"PARAM_DESC C 8.0"_s, u"MESTEXT C 254.0"_s,
                              u"MESOPT N 10.0"_s};
    const QStringList date = {u"INVID C 16.0"_s, u"SMPID N 10.0"_s, u"PARAM_DESC C 8.0"_s, u"MESDATE D 10.0"_s,
                              u"MESOPT N 10.0"_s};
    const QStringList ext = {u"MESLABORAT C 100.0"_s, u"MESLABNR C 50.0"_s,    u"MESPREPARA C 100.0"_s,
                             u"MESCONFIDE N 16.10"_s, u"MESRESRELA C 100.0"_s, u"MESEVIDENC N 16.10"_s,
                             u"MESPLAUSI C 100.0"_s,  u"MESEXTRACT C 100.0"_s, u"MESMATRIX C 100.0"_s,
                             u"MESINTERPR C 100.0"_s, u"MESLABDATE D 8.0"_s,   u"MESLABTIME C 5.0"_s};
    const QStringList lab = {u"MESCOND C 100.0"_s,    u"FIELD_LAB C 100.0"_s, u"MESMATURE D 8.0"_s,
                             u"MESCREADAT S 20.10"_s, u"MESCREAUSR C 50.0"_s, u"MESEDITDAT S 20.10"_s,
                             u"MESEDITUSR C 50.0"_s};
    const QStringList quality = {u"QUALI_FLAG N 10.10"_s, u"QUALI_TEXT C 250.0"_s, u"QUALI_DATE S 20.10"_s,
                                 u"QUALI_USER C 50.0"_s};
    struct Case {
        quint32 Options;
        TDataTypeTableType Kind;
        QStringList Expected;
    };
    const quint32 all = (1u << T::OptExtParams) | (1u << T::OptLabCondition) | (1u << T::OptQualityCheck);
    const QList<Case> cases = {
        {0, dttt_val, value},
        {0, dttt_txt, text},
        {0, dttt_dat, date},
        {1u << T::OptExtParams, dttt_val, value + ext},
        {1u << T::OptExtParams, dttt_txt, text},
        {all, dttt_val, value + ext + lab + quality},
        {all, dttt_txt, text + lab + quality},
        {all, dttt_dat, date},
        {0, dttt_tab01,
         {u"INVID C 16.0"_s, u"INVTYPE C 3.0"_s, u"SMPID N 10.0"_s, u"SMPNAME C 40.0"_s, u"SMPDATE D 10.0"_s,
          u"SMPTIME C 5.0"_s, u"DEPTH N 8.2"_s, u"LEVEL N 8.2"_s, u"NOTE C 40.0"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::number(c.Options).toStdString() + " " + std::to_string(c.Kind));
        // Sets the whole option word, so bits of the previous case do not carry over.
        Gws().SetOptions(c.Options);
        TKOwned<TKClass_FieldDefs> defs = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
        Gws().FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(c.Kind, *defs);
        EXPECT_EQ(Names(*defs), c.Expected);
    }
    // The complete table has PARSMPID and KOLVEXGUID at 6 and 7, which the dttt_tab01 table lacks.
    // DEPTH therefore follows at the parameter start here but already at 6 there, so that start
    // index fits the complete table and not the other one.
    TKOwned<TKClass_FieldDefs> complete = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    Gws().FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*complete, dtfltp_CompleteTable);
    EXPECT_EQ(complete->GetFieldName(6), u"PARSMPID");
    EXPECT_EQ(complete->GetFieldName(7), u"KOLVEXGUID");
    EXPECT_EQ(complete->GetFieldName(TKClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart()), u"DEPTH");
}

// The argument is the highest id taken so far. With 10, the first parameter keeps its 3, the
// second has the same id and gets 11, and the third has 0 and gets 12. False reports that ids had
// to be changed; the second call finds nothing to change and returns true.
TEST_F(MeasurementModelTest, ParameterIdsAreMadeUniqueAndGroupsDropWithTheirLastParameter)
{
    EXPECT_FALSE(Gws().MESPARAM_DATATYPE_CheckParamIDs(10));
    const QList<TKClass_FieldDef*> params = Gws().Parameters();
    EXPECT_EQ(params.at(0)->Param_ID(), 3u);
    EXPECT_EQ(params.at(1)->Param_ID(), 11u);
    EXPECT_EQ(params.at(2)->Param_ID(), 12u);
    EXPECT_TRUE(Gws().MESPARAM_DATATYPE_CheckParamIDs(20));
    // Names are matched without regard to case. The group stays while it has parameters and
    // disappears with the last one, so no empty group is left behind.
    Gws().MESPARAM_DATATYPE_DropFields({u"depth"_s});
    EXPECT_EQ(Gws().Parameters().size(), 2);
    Gws().MESPARAM_DATATYPE_DropFields({u"LEVEL"_s, u"NOTE"_s});
    EXPECT_EQ(Gws().GetMeasurementParameterGroups()->Count(), 0);
}

// The error carries the number of the specific fault, while its last line is the general structure
// message 6834. The undamaged description must pass first; otherwise the cases could fail for
// another reason.
TEST_F(MeasurementModelTest, DuplicateCodesAndNamesAreRefusedUnderTheStructureMessage)
{
    FDescription->GetInvTypes()->AddInvType(u"BRG"_s, u"A"_s, 0);
    EXPECT_NO_THROW(FDescription->DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs());
    struct Case {
        const char* Name;
        // The function runs after Build and reaches the description through the fixture, so it
        // damages the fresh one and not the one that existed when the table of cases was made.
        std::function<void()> Damage;
        quint16 Expected;
    };
    const QList<Case> cases = {
        {"inv type", [&] { FDescription->GetInvTypes()->AddInvType(u"brg"_s, u"B"_s, 0); }, 6835},
        {"code", [&] { FDescription->GetDataTypes()->AddDataType(u"gws"_s, u"Other"_s, 0); }, 6819},
        {"name at a sub level",
         [&] {
             // The code SUB is new, but the name repeats that of GWS one level up, so names must
             // be unique across the whole tree and not just among neighbours.
             Gws().GetMeasurementDataTypeGroups()->AddGroup(u"{1}"_s, u"G"_s)->GetMeasurementDataTypes()->AddDataType(
                 u"SUB"_s, u"Groundwater"_s, 0);
         },
         6822},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Starts from an undamaged description, so that the fault of the previous case is not the
        // one reported.
        Build();
        FDescription->GetInvTypes()->AddInvType(u"BRG"_s, u"A"_s, 0);
        c.Damage();
        try {
            FDescription->DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs();
            // Reached when the check accepts the damage; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), c.Expected);
            EXPECT_EQ(e.Errors().last(), MessageText(6834));
        }
    }
}

// Parameter ids are unique across the target description, so copied parameters do not keep their 3
// and 0. The highest id there is 40, which gives 41 and 42 to the two selected fields and 43 to
// the one added later.
TEST_F(MeasurementModelTest, CopiedDataTypesAreRenumberedAndOfferedByTheSourceTypes)
{
    TKOwned<TKClass_MeasurementDescription> target = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    target->GetDataTypes()->AddDataType(u"OLD"_s, u"Old"_s, 0)
        ->GetMeasurementParameterGroups()->AddGroup(u"G"_s, u"G"_s, 0)->GetParamDefs()
        ->AddField(u"X"_s, u"N"_s, 8, 2)->SetParam_ID(40);
    // BRG offers GWS in the source. The target has no such investigation type, so the copy has to
    // create it there with the code GWS.
    FDescription->GetInvTypes()->AddInvType(u"BRG"_s, u"Points"_s, 0)->SetDataTypes({u"GWS"_s});
    const QStringList selected = {u"DEPTH"_s, u"NOTE"_s};
    TKClass_MeasurementDataType* copy = target->DATATYPE_COMPLEX_AddDataType(*FDescription, &selected, Gws());
    ASSERT_EQ(copy->Parameters().size(), 2);
    EXPECT_EQ(copy->Parameters().at(0)->Param_ID(), 41u);
    EXPECT_EQ(copy->Parameters().at(1)->Param_ID(), 42u);
    ASSERT_NE(target->GetInvTypes()->FindInvType(u"BRG"_s), nullptr);
    EXPECT_EQ(target->GetInvTypes()->FindInvType(u"BRG"_s)->GetDataTypes(), QStringList{u"GWS"_s});

    QStringList added;
    // Adds what the copy lacks and reports the names. DEPTH and NOTE are present already and are
    // not added twice, so the list holds LEVEL alone.
    target->DATATYPE_COMPLEX_ExtendDataType(Gws(), *copy, &added, nullptr);
    EXPECT_EQ(added, QStringList{u"LEVEL"_s});
    EXPECT_EQ(copy->MESPARAM_DATTYPE_FindFieldDef(u"LEVEL"_s)->Param_ID(), 43u);
    EXPECT_EQ(copy->MESPARAM_DATTYPE_FindFieldDef(u"LEVEL"_s)->Field_Cnt(), 4);

    // Deleting takes the code out of the investigation type as well, but BRG itself stays with an
    // empty list. The copy pointer is invalid from here on.
    target->DATATYPE_COMPLEX_DeleteDataType(u"GWS"_s);
    EXPECT_EQ(target->DataTypeCount(), 1);
    EXPECT_TRUE(target->GetInvTypes()->FindInvType(u"BRG"_s)->GetDataTypes().isEmpty());
}

// The count goes from the object type to its tables, from these to their point types, and on to
// the data types. BRG names three codes, but NONE has no data type, so WELL gives 2. A table
// without a point type adds nothing, and an unknown object type gives 0, not an error.
TEST_F(MeasurementModelTest, TheDataTypesOfAnObjectTypeAreCountedThroughItsPointTypes)
{
    // WELL: a table of point type BRG (GWS, and an unknown code), one without a point type;
    // PIT: a table of point type PRB (no data types).
    FDescription->GetDataTypes()->AddDataType(u"CHEM"_s, u"Chemistry"_s, 0);
    FDescription->GetInvTypes()->AddInvType(u"BRG"_s, u"Wells"_s, 0)->SetDataTypes({u"GWS"_s, u"CHEM"_s, u"NONE"_s});
    FDescription->GetInvTypes()->AddInvType(u"PRB"_s, u"Samples"_s, 0);
    TKOwned<TKClass_ObjectTypeDefinitions> types = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    for (const auto& [table, invType] : {std::pair{u"W_HEAD"_s, u"BRG"_s}, std::pair{u"W_NOTE"_s, QString()},
                                         std::pair{u"P_HEAD"_s, u"PRB"_s}}) {
        // The cast is valid because the collection was asked to create exactly this class.
        auto* structure = static_cast<TKClass_TableStructure*>(
            types->GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
        structure->Description()->SetTab_Desc(table);
        structure->Description()->SetTab_InvestigationType(invType);
    }
    types->AppendObjectType({u"WELL"_s, u"Well"_s, 0, {u"W_HEAD"_s, u"W_NOTE"_s}});
    types->AppendObjectType({u"PIT"_s, u"Pit"_s, 0, {u"P_HEAD"_s}});
    struct TRow {
        const char* Type;
        qint32 DataTypes;
    };
    const TRow rows[] = {{"WELL", 2}, {"well", 2}, {"PIT", 0}, {"NOSUCH", 0}};
    for (const TRow& row : rows) {
        EXPECT_EQ(FDescription->DATATYPE_ROOT_ObjectTypesDataTypesCount(*types, QString::fromLatin1(row.Type)),
                  row.DataTypes)
            << row.Type;
    }
}

// The table layer learns about the option through the installed services, so these have to be
// installed before the first question. A field definition reports its data type's option too,
// although nothing was set on the field itself.
TEST_F(MeasurementModelTest, ReadOnlyOptionReachesTheTableLayer)
{
    InstallMeasurementsModelServices();
    EXPECT_FALSE(MeasurementDataTypeReadOnly(&Gws()));
    Gws().SetOptionBit(TKClass_MeasurementDataType::OptReadOnly, true);
    EXPECT_TRUE(MeasurementDataTypeReadOnly(&Gws()));
    EXPECT_TRUE(Gws().Parameters().at(0)->IsDatTypReadOnly());
    // Takes the model out again, so that later tests do not ask it. The checks above do not end
    // the test when they fail, so this line is still reached.
    InstallKolvexMeasurementModel(nullptr);
}

} // namespace
} // namespace TK_MeasurementDescription_test
