/*
 * Checks the built-in table definitions at two levels: the constant arrays of table and field
 * rows, and the structure objects that CreateSystemStructures makes available through
 * SystemStructures and GetSystemStructure. The fixture creates the shared instance before each of
 * its tests and frees it afterwards, so those tests only look things up. The language test also
 * fills string resources and switches the user language to see names change on existing objects.
 * The last test runs without the fixture because it has to create and free the instance itself.
 */
#include "tables/TK_SystemStructures.h"

#include "core/messages/MessageText.h"
#include "core/messages/TK_SolutionDesign.h"
#include "core/messages/TK_StringResources.h"
#include "tests/tables/Tables_fixture.h"

#include <QtCore/QSet>

namespace TK_SystemStructures_test {
namespace {

class SystemStructuresTest : public TablesFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the structures exist only while
        // its environment does.
        TablesFixture::SetUp();
        CreateSystemStructures();
    }
    void TearDown() override
    {
        FreeSystemStructures();
        TablesFixture::TearDown();
    }
};

// Ties the constant rows to the objects built from them: the same totals must appear on both
// sides, so a lost or doubled row shows up as a wrong count.
TEST_F(SystemStructuresTest, ConstantTablesHold74TablesAnd405Fields)
{
    EXPECT_EQ(SystemTableDefs().size(), 74u);
    EXPECT_EQ(SystemFieldDefs().size(), 405u);
    QSet<QString> descriptors;
    for (const TSysTableDef& table : SystemTableDefs())
        descriptors.insert(QString::fromUtf16(table.Descriptor));
    // A set keeps one copy of equal strings, so a single repeated descriptor among the 74 rows
    // would give 73 here.
    EXPECT_EQ(descriptors.size(), 74) << "no descriptor twice";
    for (const TSysFldDef& field : SystemFieldDefs()) {
        // Each field row names its table by descriptor; one that matches no table row is reported
        // by its field name.
        EXPECT_TRUE(descriptors.contains(QString::fromUtf16(field.TableDescriptor))) << QString::fromUtf16(field.FieldName).toStdString();
        EXPECT_TRUE(QString::fromUtf16(field.FieldGrp).isEmpty());
        EXPECT_TRUE(QString::fromUtf16(field.FieldUnit).isEmpty());
        EXPECT_TRUE(QString::fromUtf16(field.FieldDef).isEmpty());
    }
    TKClass_TableStructures* structures = SystemStructures()->TableStructures();
    // Fatal on mismatch, because the fixed index 73 below is valid only with 74 tables.
    ASSERT_EQ(structures->Count(), 74);
    qsizetype fields = 0;
    for (qsizetype i = 0; i < structures->Count(); ++i)
        fields += structures->GetTableStructure(i)->FieldDefs()->Count();
    // Summing per table shows that the field rows were all distributed, not just that the array
    // has the right length.
    EXPECT_EQ(fields, 405);
    EXPECT_EQ(structures->GetTableStructure(0)->Description()->Tab_Desc(), QStringLiteral("ADCALIAS"));
    EXPECT_EQ(structures->GetTableStructure(73)->Description()->Tab_Desc(), QStringLiteral("MESREGEXT"));
}

TEST_F(SystemStructuresTest, ObjectRegistrationStructure)
{
    // The lower-case name is deliberate input: the lookup must still find the table whose
    // descriptor is LOCREG.
    TKClass_TableStructure* locreg = GetSystemStructure(QStringLiteral("locreg"));
    ASSERT_NE(locreg, nullptr);
    EXPECT_EQ(locreg->Description()->Tab_Desc(), QStringLiteral("LOCREG"));
    EXPECT_EQ(locreg->Description()->Tab_Name(), QStringLiteral("Object registration"));
    EXPECT_EQ(locreg->Description()->Tab_Type(), 0);
    EXPECT_EQ(locreg->Description()->Tab_Opt(), 0u);
    TKClass_FieldDefs* fields = locreg->FieldDefs();
    ASSERT_EQ(fields->Count(), 13);
    EXPECT_EQ(fields->GetFieldName(0), QStringLiteral("PRJ_ID"));
    EXPECT_EQ(fields->GetFieldName(12), QStringLiteral("LOCKINFO"));
    const TKClass_FieldDef* invid = fields->FindFieldDef(QStringLiteral("INVID"));
    ASSERT_NE(invid, nullptr);
    EXPECT_EQ(invid->Field_Type(), QStringLiteral("C"));
    EXPECT_EQ(invid->Field_Len(), 16);
    EXPECT_EQ(invid->Field_Opt(), 3u);
    EXPECT_EQ(invid->Field_Cnt(), 4);
    EXPECT_EQ(invid->Field_Long(), QStringLiteral("Monitoring point ID"));
    const TKClass_FieldDef* xcoord = fields->FindFieldDef(QStringLiteral("XCOORD"));
    ASSERT_NE(xcoord, nullptr);
    EXPECT_EQ(xcoord->Field_Len(), 20);
    EXPECT_EQ(xcoord->Field_Dec(), 4);
    // An unknown name yields a null pointer, which is why the other lookups are checked before
    // use.
    EXPECT_EQ(GetSystemStructure(QStringLiteral("NOSUCH")), nullptr);
}

TEST_F(SystemStructuresTest, SpotRows)
{
    TKClass_TableStructure* datrelat = GetSystemStructure(QStringLiteral("DATRELAT"));
    ASSERT_NE(datrelat, nullptr);
    ASSERT_EQ(datrelat->FieldDefs()->Count(), 7);
    // The comparison binds tighter than +=, so each field adds 1 when its counter is 0 and 0
    // otherwise; two such fields among the seven give 2.
    int zeroCounters = 0;
    for (qsizetype i = 0; i < 7; ++i)
        zeroCounters += datrelat->FieldDefs()->GetFieldDef(i)->Field_Cnt() == 0;
    EXPECT_EQ(zeroCounters, 2);
    EXPECT_EQ(datrelat->Description()->Tab_Name(), QStringLiteral("Datentyp-Relationen")) << "the stored name";

    TKClass_TableStructure* regr = GetSystemStructure(QStringLiteral("REGRPAIR"));
    ASSERT_NE(regr, nullptr);
    const TKClass_FieldDef* fit = regr->FieldDefs()->FindFieldDef(QStringLiteral("FITCURVE"));
    ASSERT_NE(fit, nullptr);
    // The whole option value is compared, here bits 20, 17 and 6, so an extra or missing bit fails
    // the test.
    EXPECT_EQ(fit->Field_Opt(), 0x120040u);
    EXPECT_EQ(fit->Field_Dic(), QStringLiteral("%IMDRGFT"));
    EXPECT_TRUE(regr->FieldDefs()->GetFieldDef(0)->Field_Long().isEmpty()) << "REGRID has no long name";

    TKClass_TableStructure* area = GetSystemStructure(QStringLiteral("GRAINAREOMETER"));
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->Description()->Tab_Name().isEmpty());
    const TKClass_FieldDef* time = area->FieldDefs()->GetFieldDef(0);
    EXPECT_EQ(time->Field_Type(), QStringLiteral("S"));
    EXPECT_EQ(time->Field_Dec(), 10);
    EXPECT_EQ(area->FieldDefs()->GetFieldDef(1)->Field_Fmt(), QStringLiteral("20"));

    TKClass_TableStructure* spuel = GetSystemStructure(QStringLiteral("ASBSPUEL"));
    ASSERT_NE(spuel, nullptr);
    // The umlaut is written as an escape, so the expected text does not depend on the encoding of
    // this source file.
    EXPECT_EQ(spuel->Description()->Tab_Name(), QStringLiteral("Ausbau Sp\u00FClungsart"));
    TKClass_TableStructure* range = GetSystemStructure(QStringLiteral("GRAINCONFIDENTRANGE"));
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->FieldDefs()->GetFieldDef(0)->Field_Cnt(), 4);
    EXPECT_EQ(range->FieldDefs()->GetFieldDef(1)->Field_Cnt(), 1);
}

// The structures already exist from SetUp when the messages are added, so the new texts can reach
// them only through the language switch.
TEST_F(SystemStructuresTest, LanguageChangeRereadsNamesAndLongNames)
{
    CreateSolutionDesign();
    TKClass_StringResources* resources = SolutionDesign()->StringResources();
    const struct {
        quint32 Id;
        const char* German;
        const char* English;
    } messages[] = {{3798, "Objekt-Nr.", "Object ID"}, {2527, "Objektregistrierung", "Object registration"}};
    for (const auto& m : messages) {
        // The cast relies on the class passed to AddClassToCollection being the same entry type.
        auto* entry = static_cast<TKClass_StringResourceEntry*>(
            resources->AddClassToCollection(TK_KolvexClass::Of<TKClass_StringResourceEntry>()));
        entry->SetResourceID(m.Id);
        entry->SetResourceStringDEU(QString::fromLatin1(m.German));
        entry->SetResourceStringENG(QString::fromLatin1(m.English));
    }
    // The entries go in with id 3798 before 2527, so they are sorted before the first language
    // switch looks for texts.
    resources->SortUp(false);

    // This pointer is fetched once and used across both switches: the texts must change inside the
    // existing object, and callers may keep the pointer over a language change.
    TKClass_TableStructure* locreg = GetSystemStructure(QStringLiteral("LOCREG"));
    ASSERT_NE(locreg, nullptr);
    SetUserLanguageIndex(0);
    EXPECT_EQ(locreg->FieldDefs()->FindFieldDef(QStringLiteral("LOCID"))->Field_Long(), QStringLiteral("Objekt-Nr."));
    EXPECT_EQ(locreg->Description()->Tab_Name(), QStringLiteral("Objektregistrierung"));
    // No message is added for this table, so its stored name must survive the switch instead of
    // becoming empty.
    EXPECT_EQ(GetSystemStructure(QStringLiteral("DATRELAT"))->Description()->Tab_Name(),
              QStringLiteral("Datentyp-Relationen"));
    // Index 0 selected the German texts and index 1 selects the English ones; switching back shows
    // that the re-read happens on each change, not just the first.
    SetUserLanguageIndex(1);
    EXPECT_EQ(locreg->FieldDefs()->FindFieldDef(QStringLiteral("LOCID"))->Field_Long(), QStringLiteral("Object ID"));
    FreeSolutionDesign();
}

TEST(SystemStructuresInstance, FreeingStopsTheLanguageHandler)
{
    StartTestMessages(RegisterTablesTestClasses);
    CreateSystemStructures();
    // The second call must not require a second free: after two creates, one FreeSystemStructures
    // has to leave no instance.
    CreateSystemStructures();
    ASSERT_NE(SystemStructures(), nullptr);
    FreeSystemStructures();
    EXPECT_EQ(SystemStructures(), nullptr);
    // Lookup stays callable without an instance and reports null, even for a table name that
    // exists otherwise.
    EXPECT_EQ(GetSystemStructure(QStringLiteral("LOCREG")), nullptr);
    SetUserLanguageIndex(0);   // no handler of a released instance runs
    SetUserLanguageIndex(1);
    StopTestMessages();
}

} // namespace
} // namespace TK_SystemStructures_test
