#include "config/ClassIDRegistry.h"
#include "config/TK_StructureDefinition.h"

#include "core/model/TK_ClassRegistry.h"
#include "tables/TK_FieldDefs.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QBuffer>

namespace TK_StructureDefinition_test {
namespace {

class StructureDefinitionTest : public MessagesFixture {
protected:
    void RegisterClasses() override { RegisterStreamClasses(); }
};

const struct {
    const char* Name;
    const char* Type;
    quint8 Length;
    quint32 Options;
    const char* LongName;
} kColumns[] = {
    {"TAB_DESC", "C", 8, 1, "Descriptor"},
    {"FIELD_NAME", "C", 10, 0, "Database field name"},
    {"FIELD_TYPE", "C", 1, 0, "Field format"},
    {"FIELD_LEN", "N", 4, 0, "Field length"},
    {"FIELD_DEC", "N", 1, 0, "Decimal points"},
    {"FIELD_CNT", "N", 4, 0, "Counter"},
    {"FIELD_OPT", "N", 10, 0, "Field options"},
    {"FIELD_LONG", "C", 140, 0, "Name"},
    {"FIELD_DIC", "C", 8, 0, "Dictionary"},
    {"FIELD_GRP", "C", 3, 0, "Group"},
    {"FIELD_UNIT", "C", 40, 0, "Measurement unit"},
    {"FIELD_FMT", "C", 40, 0, "Output format"},
    {"FIELD_DEF", "C", 120, 0, "Default value"},
};

void ExpectTheThirteenColumns(const TKClass_FieldDefs* fields)
{
    ASSERT_TRUE(fields);
    ASSERT_EQ(fields->Count(), qsizetype(std::size(kColumns)));
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        const TKClass_FieldDef* field = fields->GetFieldDef(i);
        const auto& column = kColumns[i];
        EXPECT_EQ(field->Field_Name(), QString::fromUtf8(column.Name)) << i;
        EXPECT_EQ(field->Field_Type(), QString::fromUtf8(column.Type)) << i;
        EXPECT_EQ(field->Field_Len(), column.Length) << i;
        EXPECT_EQ(field->Field_Dec(), 0) << i;
        EXPECT_EQ(field->Field_Cnt(), 0) << i;
        EXPECT_EQ(field->Field_Opt(), column.Options) << i;
        EXPECT_EQ(field->Field_Long(), QString::fromUtf8(column.LongName)) << i;
        EXPECT_TRUE(field->Field_Dic().isEmpty()) << i;
    }
}

TEST_F(StructureDefinitionTest, AFreshDefinitionHasTheThirteenColumns)
{
    EXPECT_EQ(GetKolvexClass(952).Descriptor(), ClassOf<TKClass_StructureDefinition>());
    const auto definition = TK_Kolvex::CreateRoot<TKClass_StructureDefinition>();
    ExpectTheThirteenColumns(definition->FieldDefs());
    EXPECT_TRUE(definition->FieldDefs()->GetFieldDef(0)->HasIndex());
}

// A reset completes the defaults again; a list read from a stream is taken as it is, not doubled.
TEST_F(StructureDefinitionTest, ResetAndLoadKeepExactlyTheThirteenColumns)
{
    const auto definition = TK_Kolvex::CreateRoot<TKClass_StructureDefinition>();
    definition->FieldDefs()->RemoveField(QStringLiteral("FIELD_DEF"));
    definition->ResetProperties();
    ExpectTheThirteenColumns(definition->FieldDefs());

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    definition->SaveKolvexClassToStream(&buffer);
    buffer.seek(0);
    const auto loaded = TK_Kolvex::CreateRoot<TKClass_StructureDefinition>();
    loaded->LoadKolvexClassFromStream(&buffer);
    ExpectTheThirteenColumns(loaded->FieldDefs());
}

} // namespace
} // namespace TK_StructureDefinition_test
