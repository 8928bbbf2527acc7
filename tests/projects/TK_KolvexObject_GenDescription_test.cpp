// Description fields generated from a record's coded fields: the field per table, the macro
// sources in their order, trimming and cutting, and the question before an existing text goes.
#include "projects/TK_KolvexObject.h"

#include "config/TK_KolvexConfig.h"
#include "core/util/KolvexInteraction.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace KolvexObjectGenDescription_test {
namespace {

// GEOLDESC at the end is the field the generated text goes into. The other entries are there for
// the table's fixed macro to read.
const QStringList kSoilFields{u"DEPTH:N"_s, u"PARTTYPE"_s, u"DOMFRACT"_s, u"SECFRACT"_s, u"RDENSITY"_s, u"CONSIST"_s,
                              u"CEMENT"_s,  u"STRENGTH"_s, u"STRUCPROP"_s, u"COLOUR"_s,  u"ADDCOMP"_s, u"GEOLDESC"_s};

class GenDescriptionTest : public KolvexObjectFixture {
protected:
    void SetUp() override
    {
        KolvexObjectFixture::SetUp();
        // The folder must exist before its path goes to CreateProgramConfig. A failed assertion
        // leaves SetUp at once, so nothing is built on a bad path.
        ASSERT_TRUE(FTemp.isValid());
        CreateProgramConfig(FTemp.path());
        FGuard = std::make_unique<TKInteractionGuard>(Interaction);
        // UXBSGRND and Z1SRCLAS have GEOLDESC, K1DISCSP has DESCRIPT, MYLAYERS has a field named
        // like the table itself, and NODESC has no description field.
        Object = NewCustomerObject(u"DESCTYP"_s, {u"NAME"_s},
                                   {{u"UXBSGRND"_s, 2, kSoilFields},
                                    {u"Z1SRCLAS"_s, 2, {u"DEPTH:N"_s, u"SOIL"_s, u"NOTE"_s, u"GEOLDESC"_s}},
                                    {u"K1DISCSP"_s, 2, {u"DEPTH:N"_s, u"SOIL"_s, u"DESCRIPT"_s}},
                                    {u"MYLAYERS"_s, 2, {u"DEPTH:N"_s, u"SOIL"_s, u"NOTE"_s, u"MYLAYERS"_s}},
                                    {u"NODESC"_s, 2, {u"DEPTH:N"_s, u"SOIL"_s}}});
    }
    // Takes down in the reverse order of SetUp: the object goes while the interaction guard and
    // the configuration still exist, and the base fixture comes last.
    void TearDown() override
    {
        Object.reset();
        FGuard.reset();
        FreeProgramConfig();
        KolvexObjectFixture::TearDown();
    }
    // Values are keyed by field index, so callers look the index up with Field first. The result
    // is the table's last record, which relies on AddValues appending one.
    TKClass_Record* Add(const QString& Table, const QList<QPair<qint32, QString>>& Values)
    {
        TKClass_Table* table = Object->TABLES_TableNeeded(Table);
        AddValues(*table, Values);
        return table->GetRecord(table->GetRecordCount() - 1);
    }
    // The table must belong to the object type, because the structure found is used without a null
    // check.
    qint32 Field(const QString& Table, const QString& Name)
    {
        return Object->TABLES_FindStructure(Table)->FieldDefs()->FindFieldIndex(Name);
    }
    QString Generate(TKClass_Record* Record, const QString& Table, qint32 LayerID, bool& Abort)
    {
        return Object->TRANSLATE_GenerateDescription(Record, Object->TABLES_FindStructure(Table), Table, LayerID,
                                                     Abort);
    }
    // Returns a reference into the live configuration, so a macro set here applies to the next
    // Generate call. It is valid only between CreateProgramConfig and FreeProgramConfig.
    TStringList& Macros() { return ProgramConfig()->TextMacros; }

    TKRecordingInteraction Interaction;
    TKOwned<TKClass_KolvexObject> Object;

private:
    QTemporaryDir FTemp;
    std::unique_ptr<TKInteractionGuard> FGuard;
};

TEST_F(GenDescriptionTest, TheDescriptionFieldPerTable)
{
    struct Case {
        const char16_t* Table;
        const char16_t* Name;
        const char16_t* Field; // null: none
    };
    // The lower-case uxbsgrnd shows that the table name is matched without regard to case.
    // MYLAYERS returns an empty name but still a valid index, while K1SRCLAS returns a name but
    // index -1.
    const Case cases[] = {
        {u"uxbsgrnd", u"GEOLDESC", u"GEOLDESC"}, {u"Z1SRCLAS", u"GEOLDESC", u"GEOLDESC"},
        {u"K1DISCSP", u"DESCRIPT", u"DESCRIPT"}, {u"MYLAYERS", u"", u"MYLAYERS"},
        {u"NODESC", u"", nullptr},                {u"K1SRCLAS", u"GEOLDESC", nullptr}, // not in the type
    };
    for (const Case& c : cases) {
        const QString table = QString::fromUtf16(c.Table);
        SCOPED_TRACE(table.toStdString());
        // Starts with a wrong value to show that the call overwrites the name even when the answer
        // is an empty string.
        QString name = u"stale"_s;
        const qint32 index = Object->TRANSLATE_GenerateDescriptionGetInfo(table, name);
        EXPECT_EQ(name, QString::fromUtf16(c.Name));
        // Field is called only when a field is expected, which also keeps it away from K1SRCLAS, a
        // table without a structure here.
        EXPECT_EQ(index, c.Field ? Field(table, QString::fromUtf16(c.Field)) : -1);
        // Without this check, a field missing on both sides could compare equal as -1 and pass.
        if (c.Field) {
            EXPECT_GE(index, 0);
        }
    }
}

TEST_F(GenDescriptionTest, TheFixedSoilMacroTrimmed)
{
    const qint32 desc = Field(u"UXBSGRND"_s, u"GEOLDESC"_s);
    // Empty depth and particle type: no leading blanks remain, and the first prefix after DEPTH
    // loses its comma.
    TKClass_Record* record = Add(u"UXBSGRND"_s, {{Field(u"UXBSGRND"_s, u"DOMFRACT"_s), u"Sand"_s},
                                                 {Field(u"UXBSGRND"_s, u"COLOUR"_s), u"brown"_s}});
    Macros().SetValues(u"MainLayerDescription"_s, u"$COLOUR$"_s); // not used for this table
    // Starts as true so that the check below proves the call itself clears the flag.
    bool abort = true;
    EXPECT_EQ(Generate(record, u"UXBSGRND"_s, -1, abort), u"Sand brown"_s);
    EXPECT_FALSE(abort);
    // The text is returned and also stored in the record.
    EXPECT_EQ(record->GetValue(desc), u"Sand brown"_s);
    EXPECT_TRUE(Interaction.Questions.isEmpty());
}

TEST_F(GenDescriptionTest, MacroSourcesInTheirOrder)
{
    const qint32 soil = Field(u"MYLAYERS"_s, u"SOIL"_s);
    const qint32 note = Field(u"MYLAYERS"_s, u"NOTE"_s);
    TKClass_Record* record = Add(u"MYLAYERS"_s, {{soil, u"Clay"_s}, {note, u"wet"_s}});
    AddVariable(*Object, 13, u"Description"_s, u"var $SOIL$"_s);
    bool abort = false;
    // Clears the description before each run. Otherwise the text left by the previous run would
    // bring up the question, and no answer is queued here.
    auto generateFresh = [&](qint32 layer) {
        record->SetValue(Field(u"MYLAYERS"_s, u"MYLAYERS"_s), QString());
        return Generate(record, u"MYLAYERS"_s, layer, abort);
    };
    // No configuration macro is set yet, so the object's variable supplies the text. It loses to
    // every macro set from here on.
    EXPECT_EQ(generateFresh(-1), u"var Clay"_s);
    Macros().SetValues(u"MainLayerDescription"_s, u"main $SOIL$"_s);
    Macros().SetValues(u"SubLayerDescription"_s, u"sub $NOTE$"_s);
    EXPECT_EQ(generateFresh(-1), u"main Clay"_s);
    // Layer -1 takes the main macro and layer 3 the sub macro.
    EXPECT_EQ(generateFresh(3), u"sub wet"_s);
    // Macros prefixed with the table name win over the general ones. This one begins with a
    // literal comma and a bracketed prefix, and neither is left at the start of "wet Clay".
    Macros().SetValues(u"MYLAYERS_MainLayerDescription"_s, u", $[, ]NOTE$ $SOIL$"_s);
    Macros().SetValues(u"MYLAYERS_SubLayerDescription"_s, u"table sub $SOIL$"_s);
    EXPECT_EQ(generateFresh(-1), u"wet Clay"_s);
    EXPECT_EQ(generateFresh(3), u"table sub Clay"_s);
    EXPECT_TRUE(Interaction.Questions.isEmpty());
}

TEST_F(GenDescriptionTest, AnExistingTextIsReplacedOnlyAfterYes)
{
    const qint32 desc = Field(u"Z1SRCLAS"_s, u"GEOLDESC"_s);
    TKClass_Record* record = Add(u"Z1SRCLAS"_s, {{Field(u"Z1SRCLAS"_s, u"SOIL"_s), u"gravel"_s}, {desc, u"old"_s}});
    // Set to a known state so that a write shows up as trst_update.
    record->SetRecordState(trst_read);
    Macros().SetValues(u"MainLayerDescription"_s, u"$SOIL$, sandy"_s);

    // The answer has to be queued beforehand, because the question is asked inside Generate.
    Interaction.QueueAnswer(mrNo);
    bool abort = false;
    EXPECT_EQ(Generate(record, u"Z1SRCLAS"_s, -1, abort), QString());
    EXPECT_TRUE(abort);
    EXPECT_EQ(record->GetValue(desc), u"old"_s);
    EXPECT_EQ(record->RecordState(), trst_read);
    ASSERT_EQ(Interaction.Questions.size(), 1);
    EXPECT_EQ(Interaction.Questions[0].Msg, u"Do you want to recreate the current layer desciption?"_s);
    EXPECT_EQ(Interaction.Questions[0].Caption, u"Confirmation"_s);

    Interaction.QueueAnswer(mrYes);
    // The first call left "old" in place, so this one asks again and needs its own answer.
    EXPECT_EQ(Generate(record, u"Z1SRCLAS"_s, -1, abort), u"Gravel, sandy"_s); // upper-case first letter
    EXPECT_FALSE(abort);
    EXPECT_EQ(record->GetValue(desc), u"Gravel, sandy"_s);
    EXPECT_EQ(record->RecordState(), trst_update);
}

TEST_F(GenDescriptionTest, TheTextIsCutToTheFieldLength)
{
    const qint32 soil = Field(u"K1DISCSP"_s, u"SOIL"_s);
    const qint32 desc = Field(u"K1DISCSP"_s, u"DESCRIPT"_s);
    TKClass_FieldDef* def = Object->TABLES_FindStructure(u"K1DISCSP"_s)->FieldDefs()->GetFieldDef(desc);
    // Eight times 600 characters make 4800, more than either limit tested below.
    Macros().SetValues(u"MainLayerDescription"_s, u"$SOIL$$SOIL$$SOIL$$SOIL$$SOIL$$SOIL$$SOIL$$SOIL$"_s);
    const QString part(600, u'x');
    TKClass_Record* record = Add(u"K1DISCSP"_s, {{soil, part}});
    bool abort = false;
    def->SetField_Len(20);
    // The first letter stays lower case here, unlike the Z1SRCLAS text.
    EXPECT_EQ(Generate(record, u"K1DISCSP"_s, -1, abort), QString(20, u'x'));
    // Emptied so that the second run does not ask before replacing the text.
    record->SetValue(desc, QString());
    // With a field length of 0 a limit of 4096 applies, so the 4800 characters are still cut.
    def->SetField_Len(0);
    EXPECT_EQ(Generate(record, u"K1DISCSP"_s, -1, abort).size(), 4096);
}

} // namespace
} // namespace KolvexObjectGenDescription_test
