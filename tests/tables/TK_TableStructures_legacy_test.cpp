// The table layer takes over the table records of the previous version's object-type files and
// measurement descriptions (the fixtures of tests/data/legacy).
#include "tables/TK_TableStructures.h"

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_LocTypes.h"
#include "core/legacy/KL3_MeasurementDescription.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/support/TestEnvironment.h"
#include "tests/tables/Tables_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>

namespace TK_TableStructures_legacy_test {
namespace {

// Adds two further groups of stream classes to the table fixture and turns a legacy file into one
// typed object. ReadFixture depends on these registrations, since the reader builds the object
// from the stream's own class information.
class LegacyTableRecordsTest : public TablesFixture {
protected:
    void RegisterClasses() override
    {
        TablesFixture::RegisterClasses();
        RegisterCollStreamClasses();
        RegisterOldStreamClasses();
    }
    void TearDown() override
    {
        // Undoes the old-stream setup before the base fixture is torn down, the reverse of the
        // order in RegisterClasses.
        InitOldStreamState();
        TablesFixture::TearDown();
    }
    template <class T>
    static TKOwned<T> ReadFixture(const QString& name)
    {
        // Returns an empty owner when the file's root object is not a T, so each caller has to
        // assert on the result before using it.
        QFile file(TestDataPath(QStringLiteral("legacy/") + name));
        // EXPECT is used because ASSERT macros return without a value and so cannot stand in a
        // function that returns an object.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QByteArray bytes = file.readAll();
        // QBuffer works on this byte array without copying it, so bytes has to live as long as the
        // buffer and the reader.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // The guard has to be in place before the reader fetches the object, and it stays active
        // until the function returns.
        TStreamTextModeGuard mode(0);
        TSReader reader(&buffer);
        TKOwned<TSObject> object(reader.Get());
        T* typed = ObjectAs<T>(object.get());
        // Ownership moves only when the type matches. Otherwise object keeps the instance and
        // destroys it on return, while a release without this test would leak it.
        if (typed)
            object.release();
        return TKOwned<T>(typed);
    }
};

TEST_F(LegacyTableRecordsTest, TableStructuresConvertOncePerDescriptor)
{
    // The file's table list holds three descriptors, which gives the count of 3 after the first
    // conversion.
    auto ltp = ReadFixture<TLTO_LTP>(QStringLiteral("ltpdef_1_0.sys"));
    ASSERT_TRUE(ltp);
    auto structures = TK_Kolvex::CreateRoot<TKClass_TableStructures>();
    structures->ConvertFromObject(ltp->LTP_LocTabTy.get());
    ASSERT_EQ(structures->Count(), 3);
    // A second conversion adds nothing: every descriptor is there already.
    structures->ConvertFromObject(ltp->LTP_LocTabTy.get());
    EXPECT_EQ(structures->Count(), 3);
    // Sources that are no list of table records change nothing.
    structures->ConvertFromObject(nullptr);
    structures->ConvertFromObject(ltp.get());
    EXPECT_EQ(structures->Count(), 3);

    // The lookup ignores case: "k1main" finds the structure whose descriptor is stored as
    // "K1MAIN".
    const TKClass_TableStructure* main = structures->TableStructureByDescriptor(QStringLiteral("k1main"));
    ASSERT_TRUE(main);
    const TKClass_TableDescription* d = main->Description();
    EXPECT_EQ(d->Tab_Desc(), QStringLiteral("K1MAIN"));
    EXPECT_EQ(d->Tab_Name(), QStringLiteral("Основные"));
    EXPECT_EQ(d->Tab_Opt(), 1u);
    EXPECT_EQ(d->Tab_Type(), 1);
    EXPECT_EQ(d->Tab_LanguageID(), 22);
    EXPECT_EQ(d->Tab_InvestigationType(), QStringLiteral("RUS"));
    const TKClass_FieldDefs* fields = main->FieldDefs();
    ASSERT_EQ(fields->Count(), 2);
    const TKClass_FieldDef* depth = fields->GetFieldDef(0);
    EXPECT_EQ(depth->Field_Name(), QStringLiteral("TIEFE"));
    EXPECT_EQ(depth->Field_Type(), QStringLiteral("N"));
    EXPECT_EQ(depth->Field_Len(), 7);
    EXPECT_EQ(depth->Field_Dec(), 2);
    EXPECT_EQ(depth->Field_Cnt(), 1);
    EXPECT_EQ(depth->Field_Opt(), 0x10u);
    EXPECT_EQ(depth->Field_Long(), QStringLiteral("Глубина"));
    EXPECT_EQ(depth->Field_Dic(), QStringLiteral("BODEN"));
    EXPECT_EQ(depth->Field_Grp(), QStringLiteral("G1"));
    EXPECT_EQ(depth->Field_Unit(), QStringLiteral("m"));
    EXPECT_EQ(depth->Field_Fmt(), QStringLiteral("7.2"));
    EXPECT_EQ(depth->Field_Def(), QStringLiteral("0"));
    EXPECT_EQ(fields->GetFieldDef(1)->Field_Type(), QStringLiteral("C"));
}

TEST_F(LegacyTableRecordsTest, FieldListsAreReplacedAndNoneChangesNothing)
{
    auto ltp = ReadFixture<TLTO_LTP>(QStringLiteral("ltpdef_1_0.sys"));
    ASSERT_TRUE(ltp);
    auto structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    // This extra field shows whether conversion replaces the list: appending the two converted
    // fields to it would give 3 instead of 2.
    structure->FieldDefs()->AddField(QStringLiteral("OLD"), QStringLiteral("C"), 10, 0);
    structure->SetToGC(ltp->LocStrs(2));
    EXPECT_EQ(structure->Description()->Tab_Desc(), QStringLiteral("K2SCHI"));
    ASSERT_EQ(structure->FieldDefs()->Count(), 2);  // replaced, not appended
    EXPECT_EQ(structure->FieldDefs()->GetFieldDef(0)->Field_Name(), QStringLiteral("TIEFE"));
    // Null leaves the structure's description as it was.
    structure->SetToGC(nullptr);
    EXPECT_EQ(structure->Description()->Tab_Desc(), QStringLiteral("K2SCHI"));
    // The field list treats null differently from the structure: it takes it as an empty list and
    // drops both fields.
    structure->FieldDefs()->SetToGC(nullptr);
    EXPECT_EQ(structure->FieldDefs()->Count(), 0);
}

TEST_F(LegacyTableRecordsTest, ParametersOfMeasurementDescriptions)
{
    auto inv = ReadFixture<TIVO_INV>(QStringLiteral("invdef_1_2.sys"));
    ASSERT_TRUE(inv);
    const TIVO_ExtField* parameter = inv->DatType(0)->Group(0)->Field(0);
    auto field = TK_Kolvex::CreateRoot<TKClass_FieldDef>();
    field->SetExtFieldToGC(parameter);
    EXPECT_EQ(field->Field_Name(), QStringLiteral("PH"));
    EXPECT_EQ(field->Field_Long(), QStringLiteral("pH-Wert"));
    EXPECT_EQ(field->Field_Len(), 6);
    EXPECT_EQ(field->Param_ID(), 77u);
    // Properties are kept as one text with a name=value line each, closed by CR LF. GetProperty
    // picks its value from that text, so "B" gives "2".
    EXPECT_EQ(field->Field_Prp(), QStringLiteral("A=1\r\nB=2\r\n"));
    EXPECT_EQ(field->GetProperty(QStringLiteral("B")), QStringLiteral("2"));
    // A description of version 1.0 has parameters made from plain fields.
    auto old = ReadFixture<TIVO_INV>(QStringLiteral("invdef_1_0.sys"));
    ASSERT_TRUE(old);
    auto second = TK_Kolvex::CreateRoot<TKClass_FieldDef>();
    second->SetExtFieldToGC(old->DatType(0)->Group(0)->Field(1));
    EXPECT_EQ(second->Field_Name(), QStringLiteral("LF"));
    // Plain fields bring neither a parameter number nor properties, which shows as 0 and an empty
    // text.
    EXPECT_EQ(second->Param_ID(), 0u);
    EXPECT_EQ(second->Field_Prp(), QString());
}

} // namespace
} // namespace TK_TableStructures_legacy_test
