// The project object as the runtime data of a foundation-analysis run: the input values write
// their general data and profiles into a real object.
#include "projects/TK_KolvexObject.h"

#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertyNumeric.h"
#include "config/TK_InputPropertyValue.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/TempTabs_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_RuntimeData_test {
namespace {

// A split object (general data WGD, data sequences SNDREG and SNDVAL) and a value set of an
// analysis run: the depth DEPTH, the text SOIL and the modulus E with its profile over Z.
class RuntimeDataTest : public KolvexObjectFixture {
protected:
    void SetUp() override
    {
        KolvexObjectFixture::SetUp();
        // The object comes first, then the parameter definitions, then the values, since each
        // value is bound to a definition that must already exist.
        Object = newSplitObject();
        Parameters = TK_Kolvex::CreateRoot<TKClass_InputProperties>();
        Values = CreateClassByID(InputPropertiesValuesClassID);
        AddValue(AddParameter(u"DEPTH"_s, u"Depth"_s, 2))->SetInputValue(u"2.25"_s);
        AddValue(AddParameter(u"SOIL"_s, u"Soil"_s, 0, iptp_text))->SetInputValue(u"clay"_s);
        TKClass_InputProperty* modulus = AddParameter(u"E"_s, u"Modulus"_s, 1);
        TKClass_InputProperty* depths = AddParameter(u"Z"_s, u"Depths"_s, 2);
        // The depths carry the profile and name the modulus by its GUID. This link makes the two
        // value lists one profile, with the depth and the modulus of the same position forming a
        // pair.
        depths->NumericDefinitions()->SetEditProfile(true);
        depths->NumericDefinitions()->SetProfileParam(modulus->PropertyGUID());
        TKClass_InputPropertyValue* depthValue = AddValue(depths);
        depthValue->SetVariationType(ipnt_list);
        // Three depths stand against the three moduli 10, 20 and 40 set below. The sign in front
        // of 2.5 belongs to the entry and must survive into the sequence as >2.500.
        depthValue->SetInputValueList(u"1,>2.5,6"_s);
        AddValue(modulus)->SetInputValueList(u"10,20,40"_s);
    }
    void TearDown() override
    {
        // Released in the reverse order of creation, so the values go before the definitions they
        // were assigned from.
        Values.reset();
        Parameters.reset();
        Object.reset();
        KolvexObjectFixture::TearDown();
    }

    // Decimals are set for numeric parameters only; for a text parameter such as SOIL the argument
    // has no effect.
    TKClass_InputProperty* AddParameter(const QString& macro, const QString& description, quint8 decimals,
                                        TInputPropertyType type = iptp_numeric)
    {
        TKClass_InputProperty* parameter = ObjectAs<TKClass_InputProperties>(Parameters.get())->AddInputProperty();
        parameter->SetMacroName(macro);
        parameter->SetDescription(description);
        parameter->SetPropertyType(type);
        if (type == iptp_numeric)
            parameter->NumericDefinitions()->SetDecimals(decimals);
        return parameter;
    }
    TKClass_InputPropertyValue* AddValue(const TKClass_InputProperty* definition)
    {
        auto* value =
            ObjectAs<TKClass_InputPropertyValue>(Values->AddClassToCollection(ClassOf<TKClass_InputPropertyValue>()));
        // The definition is assigned before the value is handed out, so callers can set the input
        // value straight on the result.
        value->AssignInputPropertyDefinitions(definition, QString());
        return value;
    }
    TKClass_InputPropertiesValues* Set() { return ObjectAs<TKClass_InputPropertiesValues>(Values.get()); }
    // The records of a sequence as "depth=value".
    QStringList SequenceValues(const QString& name) const
    {
        QStringList rows;
        const TKClass_Table* table = Object->DATASEQ_FindTableByName(name);
        // A missing table ends the loop at once and gives an empty list, so a comparison fails
        // cleanly instead of reading through a null pointer.
        for (qsizetype i = 0; table && i < table->GetRecordCount(); ++i)
            rows.append(table->GetRecord(i)->GetValue(3) + u'=' + table->GetRecord(i)->GetValue(4));
        return rows;
    }

    TKOwned<TKClass_KolvexObject> Object;
    TKOwned<TK_Kolvex> Parameters;
    TKOwned<TK_Kolvex> Values;
};

TEST_F(RuntimeDataTest, TheRunsGeneralDataGoesIntoTheObject)
{
    // The prefix R_ and the macro name make up the field name: DEPTH is stored as %R_DEPTH. Fields
    // that are not there yet are added to the structure passed in.
    Set()->AddRuntimeGeneralData(&Object->RUNTIME_Data(), Object->TABLES_FindGenDataStructure(), u"R_"_s, QString());
    EXPECT_EQ(Object->GENDATA_GetFieldContent(u"%R_DEPTH"_s), u"2.25"_s);
    EXPECT_EQ(Object->GENDATA_GetFieldContent(u"%R_SOIL"_s), u"clay"_s);
    EXPECT_TRUE(Object->GENDATA_HasField(u"%R_DEPTH"_s)) << "the field was added to the general data";
    EXPECT_FALSE(Object->GENDATA_HasField(u"%R_DEPTH_UNIT"_s)) << "a value without unit";

    // "All records" writes a record whatever its state; otherwise only records in state update,
    // as the object's "only in changed records".
    TKClass_Record* head = Object->GENDATA_FindRecord(u"WGD"_s);
    // The state is set back to read so that the next calls meet a record that does not count as
    // changed.
    head->SetRecordState(trst_read);
    // The last two flags are override and all records. With true and false the record in state
    // read is passed over and clay stays; with false and true the record is reached, but its
    // filled field is kept. Only both together write sand, and that moves the record to state
    // update.
    Object->RUNTIME_Data().GENDATA_SetFieldContent(u"%R_SOIL"_s, u"sand"_s, true, false);
    EXPECT_EQ(Object->GENDATA_GetFieldContent(u"%R_SOIL"_s), u"clay"_s);
    Object->RUNTIME_Data().GENDATA_SetFieldContent(u"%R_SOIL"_s, u"sand"_s, false, true);
    EXPECT_EQ(Object->GENDATA_GetFieldContent(u"%R_SOIL"_s), u"clay"_s) << "no override of a filled field";
    Object->RUNTIME_Data().GENDATA_SetFieldContent(u"%R_SOIL"_s, u"sand"_s, true, true);
    EXPECT_EQ(Object->GENDATA_GetFieldContent(u"%R_SOIL"_s), u"sand"_s);
    EXPECT_EQ(head->RecordState(), trst_update);
}

TEST_F(RuntimeDataTest, AProfileBecomesADataSequenceOnceItsNameIsFree)
{
    // The sequence name is the given prefix followed by the parameter's description, here "Run 1 "
    // and "Modulus", not its macro name E.
    ASSERT_TRUE(Set()->AddRuntimeProfilData(&Object->RUNTIME_Data(), u"Run 1 "_s));
    EXPECT_TRUE(Object->DATASEQ_IsRegistered(u"Run 1 Modulus"_s));
    // Depths are written with three decimals although Z is defined with two, so 2.5 becomes 2.500.
    // The values keep the text of the input list.
    EXPECT_EQ(SequenceValues(u"Run 1 Modulus"_s), (QStringList{u"1.000=10"_s, u">2.500=20"_s, u"6.000=40"_s}));
    const TKClass_Table* sequence = Object->DATASEQ_FindTableByName(u"Run 1 Modulus"_s);
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(Object->RUNTIME_Data().TTABS_GetTempTabID(sequence),
              TKClass_KolvexObject::TTABS_GetTempTabID(sequence->GetDescriptor()));
    // The table's temporary ID must agree in three places: asked through the runtime data, worked
    // out from the descriptor, and stored in the second value of the record.
    EXPECT_EQ(sequence->GetRecord(0)->GetValue(2), QString::number(Object->RUNTIME_Data().TTABS_GetTempTabID(sequence)));

    // The same run again: the name is taken, nothing more is made.
    try {
        // A taken name must raise an error. Without the ADD_FAILURE below, a call that returns
        // normally would pass unnoticed.
        Set()->AddRuntimeProfilData(&Object->RUNTIME_Data(), u"Run 1 "_s);
        ADD_FAILURE() << "a taken name was accepted";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 2081);
    }
    // One registration and three records show that the refused second run left neither a second
    // entry nor appended rows behind.
    EXPECT_EQ(Object->TABLES_FindTableByType(quint16(10))->GetRecordCount(), 1);
    EXPECT_EQ(SequenceValues(u"Run 1 Modulus"_s).size(), 3);

    // A type without data-sequence tables takes no profiles.
    TKOwned<TKClass_KolvexObject> borehole = NewTestObject();
    // Here the answer is false and not an exception, so a caller can tell an unsuitable type from
    // a name conflict.
    EXPECT_FALSE(Set()->AddRuntimeProfilData(&borehole->RUNTIME_Data(), u"Run 1 "_s));
}

} // namespace
} // namespace TK_KolvexObject_RuntimeData_test
