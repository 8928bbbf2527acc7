/*
 * Tests the sequences of an object and the design profiles built on them. A register table holds
 * one record per sequence with its id and name, while the values sit in a temporary table per
 * sequence whose descriptor is SOND plus the four-digit id. DATASEQ_UpdatedTempTables carries
 * those values into the stored value table, with the id in field 2. A design profile is three
 * sequences whose names start with _DPBE:, _DPLE: and _DPHE:. DATASEQ_PrepareDesignProfileTable
 * joins them by depth into the DesignProfile table, and DATASEQ_UpdateDesignProfiles writes edits
 * made there back to the three.
 */
#include "projects/TK_KolvexObject.h"

#include "core/messages/EKolvexError.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/ProjectsStart.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/TempTabs_fixture.h"

using namespace Qt::StringLiterals;

namespace DataSeqTest {

// The split object type TESTWEL: register SNDREG (10, id 2, name 3), values SNDVAL (11).
class DataSeqTest : public KolvexObjectFixture {
protected:
    // The base fixture is set up first because the object is made with its help; every test then
    // starts with an object of its own that has no sequences yet.
    void SetUp() override
    {
        KolvexObjectFixture::SetUp();
        object = newSplitObject();
    }
    // Looked up anew on each call and null as long as nothing has been registered, since the
    // register table comes into being with the first sequence.
    TKClass_Table* reg() const { return object->TABLES_FindTableByType(quint16(10)); }
    // Gives "id=name" per register record in table order, for example "1=Cone resistance". A
    // missing register and an empty one both give an empty list, so this helper cannot tell them
    // apart.
    QStringList registerNames() const
    {
        QStringList names;
        for (qsizetype i = 0; reg() && i < reg()->GetRecordCount(); ++i)
            names.append(reg()->GetRecord(i)->GetValue(2) + u"="_s + reg()->GetRecord(i)->GetValue(3));
        return names;
    }
    // Writes depth and value only. The sequence id in field 2 is left alone here; the tests look
    // for it after the values have been stored or written back.
    static void addValue(TKClass_Table* table, const QString& depth, const QString& value)
    {
        TKClass_Record* record = table->GetTableData()->AppendRecord();
        record->SetValue(3, depth);
        record->SetValue(4, value);
    }
    // Both field bounds are inclusive: fields 2 to 4 of a stored record give "1|1.0|5". A null
    // table gives an empty list instead of a crash, so a failed lookup shows up as a mismatch.
    static QStringList values(const TKClass_Table* table, qint32 firstField, qint32 lastField)
    {
        QStringList rows;
        for (qsizetype i = 0; table && i < table->GetRecordCount(); ++i) {
            QStringList row;
            for (qint32 f = firstField; f <= lastField; ++f)
                row.append(table->GetRecord(i)->GetValue(f));
            rows.append(row.join(u'|'));
        }
        return rows;
    }
    TKOwned<TKClass_KolvexObject> object;
};

// The next descriptor is the highest registered id plus one, and gaps are not filled: with 1, 2
// and 5 registered the answer is SOND0006, not SOND0003. An empty register starts at SOND0001.
TEST_F(DataSeqTest, FreeDescriptorFollowsTheHighestRegisteredId)
{
    EXPECT_EQ(object->DATASEQ_ReturnFreeSndDesc(), u"SOND0001"_s);
    for (const QString& desc : {u"SOND0001"_s, u"SOND0002"_s, u"SOND0005"_s})
        ASSERT_TRUE(object->DATASEQ_Register(desc, u"s"_s + desc));
    EXPECT_EQ(object->DATASEQ_ReturnFreeSndDesc(), u"SOND0006"_s);
    EXPECT_EQ(object->DATASEQ_ReturnSndRegRecord(u"SOND0005"_s)->GetValue(3), u"sSOND0005"_s);
    EXPECT_EQ(object->DATASEQ_ReturnSndRegRecord(u"SOND0003"_s), nullptr);
    // A descriptor without a number after SOND finds no record, just like an id that is not
    // registered.
    EXPECT_EQ(object->DATASEQ_ReturnSndRegRecord(u"SONDxx"_s), nullptr);
    EXPECT_EQ(object->DATASEQ_GetFirstName(), u"sSOND0001"_s);
}

// Names are compared without regard to case but stored as first written. Empty and blank names
// match nothing.
TEST_F(DataSeqTest, CreateFindRenameAndDuplicateNames)
{
    TKClass_Table* cone = object->DATASEQ_CreateNew(u"Cone resistance"_s);
    ASSERT_TRUE(cone);
    EXPECT_EQ(cone->GetDescriptor(), u"SOND0001"_s);
    EXPECT_EQ(cone->GetDisplayName(), u"Cone resistance"_s);
    EXPECT_EQ(object->DATASEQ_FindTableByName(u"CONE RESISTANCE"_s), cone);
    EXPECT_TRUE(object->DATASEQ_IsRegistered(u"cone RESISTANCE"_s));
    EXPECT_FALSE(object->DATASEQ_IsRegistered(QString()));
    EXPECT_EQ(object->DATASEQ_FindTableByName(u"  "_s), nullptr);
    // A sequence can be fetched by its numeric id or by its descriptor; both lead to the same
    // table object that DATASEQ_CreateNew returned.
    EXPECT_EQ(object->DATASEQ_GetTable(1), cone);
    EXPECT_EQ(object->DATASEQ_GetTable(u"SOND0001"_s), cone);

    // A second sequence of the same name is refused and the register stays as it was.
    try {
        object->DATASEQ_CreateNew(u"cone resistance"_s);
        // Without this line a missing exception would let the test pass, because the checks in the
        // handler would simply not run.
        FAIL() << "no error for a registered name";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 2081);
        // The message quotes the name as requested, in lower case, not the spelling held in the
        // register.
        EXPECT_TRUE(error.Message().contains(u"'cone resistance'"_s)) << error.Message().toStdString();
    }
    EXPECT_EQ(registerNames(), QStringList{u"1=Cone resistance"_s});

    // TableNeeded finds the existing one and adds a new one under the next id.
    EXPECT_EQ(object->DATASEQ_TableNeeded(u"Cone Resistance"_s), cone);
    TKClass_Table* friction = object->DATASEQ_TableNeeded(u"Friction"_s);
    ASSERT_TRUE(friction);
    EXPECT_EQ(friction->GetDescriptor(), u"SOND0002"_s);

    // Creating the sequences has already marked the register records. Clearing the flags first
    // makes the update state checked below the effect of the rename alone.
    object->TABLES_ResetUpdateFlags();
    object->DATASEQ_RenameSndTable(u"SOND0002"_s, u"Sleeve friction"_s);
    EXPECT_EQ(registerNames(), (QStringList{u"1=Cone resistance"_s, u"2=Sleeve friction"_s}));
    EXPECT_EQ(object->DATASEQ_ReturnSndRegRecord(u"SOND0002"_s)->RecordState(), trst_update);
    // The rename reaches the table as well as the register: the new name finds the same table
    // object, and the descriptor SOND0002 stays as it was.
    EXPECT_EQ(object->DATASEQ_FindTableByName(u"sleeve friction"_s), friction);
}

// DATASEQ_Register writes only the register record, so a name can be known while its table does
// not exist yet. DATASEQ_TableNeeded must then build the table under the registered id 4 and must
// not take the next free id 5 with a second record.
TEST_F(DataSeqTest, TableNeededForARegisteredNameWithoutTableRegistersNoSecondRecord)
{
    ASSERT_TRUE(object->DATASEQ_Register(u"SOND0004"_s, u"Loaded"_s));
    TKClass_Table* table = object->DATASEQ_TableNeeded(u"loaded"_s);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->GetDescriptor(), u"SOND0004"_s);
    EXPECT_EQ(registerNames(), QStringList{u"4=Loaded"_s});
}

// Four sequences cover the cases of emptiness: A has no record, B a full one, C one blank record
// and D a depth alone. A and C go, while B and D keep their ids 2 and 4, so nothing is renumbered.
TEST_F(DataSeqTest, DeleteAndDeleteEmptySequences)
{
    TKClass_Table* a = object->DATASEQ_CreateNew(u"A"_s);
    TKClass_Table* b = object->DATASEQ_CreateNew(u"B"_s);
    TKClass_Table* c = object->DATASEQ_CreateNew(u"C"_s);
    TKClass_Table* d = object->DATASEQ_CreateNew(u"D"_s);
    addValue(b, u"1.0"_s, u"5"_s);
    addValue(c, QString(), QString()); // one empty record counts as empty
    addValue(d, u"2.0"_s, QString());  // a depth without value is data
    Q_UNUSED(a);
    object->DATASEQ_DeleteEmptySndTables();
    EXPECT_EQ(registerNames(), (QStringList{u"2=B"_s, u"4=D"_s}));

    object->DATASEQ_DeleteSndTable(u"SOND0002"_s);
    EXPECT_EQ(registerNames(), QStringList{u"4=D"_s});
    // The pointer is still used after the deletion: the table of a deleted sequence is emptied,
    // not destroyed.
    EXPECT_EQ(b->GetRecordCount(), 0);
    // Unknown or malformed descriptors change nothing.
    object->DATASEQ_DeleteSndTable(u"SOND0009"_s);
    object->DATASEQ_DeleteSndTable(u"SOND"_s);
    EXPECT_EQ(registerNames(), QStringList{u"4=D"_s});
}

// Values entered in a temporary table reach the stored table of type 11 only through
// DATASEQ_UpdatedTempTables, which must run before the stored table is looked up here.
TEST_F(DataSeqTest, UpdatedTempTablesAndRemoveAll)
{
    TKClass_Table* a = object->DATASEQ_CreateNew(u"A"_s);
    addValue(a, u"1.0"_s, u"5"_s);
    addValue(a, u"2.0"_s, u"6"_s);
    object->DATASEQ_UpdatedTempTables();
    TKClass_Table* stored = object->TABLES_FindTableByType(quint16(11));
    ASSERT_TRUE(stored);
    EXPECT_EQ(values(stored, 2, 4), (QStringList{u"1|1.0|5"_s, u"1|2.0|6"_s}));

    // Clears all three places at once: the register, the stored values and the temporary tables.
    // The stored table object itself survives with no records, so the pointer taken above can
    // still be read.
    object->DATASEQ_RemoveAll();
    EXPECT_TRUE(registerNames().isEmpty());
    EXPECT_EQ(stored->GetRecordCount(), 0);
    EXPECT_EQ(object->DATASEQ_GetTable(1), nullptr);
}

// At depth 1.0 the first record is blank, so record 1 with "first" wins over the later "second".
// At 2.0 neither record has a value and the last one, record 4, is returned. Null comes back only
// when the depth does not occur or there is no table.
TEST_F(DataSeqTest, RecordByDepthPrefersTheFirstWithAValue)
{
    TKClass_Table* a = object->DATASEQ_CreateNew(u"A"_s);
    addValue(a, u"1.0"_s, QString());
    addValue(a, u"1.0"_s, u"first"_s);
    addValue(a, u"1.0"_s, u"second"_s);
    addValue(a, u"2.0"_s, QString());
    addValue(a, u"2.0"_s, QString());
    EXPECT_EQ(TKClass_KolvexObject::DATASEQ_GetRecordByLG(a, u"1.0"_s), a->GetRecord(1));
    EXPECT_EQ(TKClass_KolvexObject::DATASEQ_GetRecordByLG(a, u"2.0"_s), a->GetRecord(4));
    EXPECT_EQ(TKClass_KolvexObject::DATASEQ_GetRecordByLG(a, u"3.0"_s), nullptr);
    EXPECT_EQ(TKClass_KolvexObject::DATASEQ_GetRecordByLG(nullptr, u"1.0"_s), nullptr);
}

// The profile table takes the first four fields of the value structure and adds BE, LE and HE as
// fields 4 to 6, seven in all. The other tests address the three estimates by these positions.
TEST_F(DataSeqTest, DesignProfileTableHasTheThreeEstimateColumns)
{
    object->DATASEQ_CreateDesignProfileTable();
    ASSERT_TRUE(object->DesignProfile);
    TKClass_Table* first = object->DesignProfile.get();
    // A second call keeps the existing table; replacing it would leave pointers such as the one
    // taken above dangling.
    object->DATASEQ_CreateDesignProfileTable();
    EXPECT_EQ(object->DesignProfile.get(), first);
    EXPECT_EQ(first->GetDescriptor(), u"$DPSTRUC"_s);
    EXPECT_EQ(first->GetTableType(), 11);
    const TKClass_FieldDefs* fields = first->GetFieldDefs();
    const TKClass_FieldDefs* source = object->TABLES_FindStructure(quint16(11))->FieldDefs();
    ASSERT_EQ(fields->Count(), 7);
    for (qint32 i = 0; i < 4; ++i)
        EXPECT_EQ(fields->GetFieldName(i), source->GetFieldName(i));
    EXPECT_EQ(fields->GetFieldName(4), u"BE"_s);
    EXPECT_EQ(fields->GetFieldName(5), u"LE"_s);
    EXPECT_EQ(fields->GetFieldName(6), u"HE"_s);
    EXPECT_EQ(fields->GetFieldLongName(5), u"Low E."_s);
    EXPECT_EQ(fields->GetFieldDef(6)->Field_Fmt(), u"10"_s);
}

// RUNTIME_PrepareStructureData reaches the design profile only through the services installed
// beforehand. They are removed before the first ASSERT, because a failing ASSERT leaves the
// function at once and the hook would stay in place for later tests.
TEST_F(DataSeqTest, RuntimePreparationCreatesTheDesignProfileThroughTheInstalledHook)
{
    InstallProjectsServices();
    object->RUNTIME_PrepareStructureData();
    RemoveProjectsServices();
    ASSERT_TRUE(object->DesignProfile);
    EXPECT_EQ(object->DesignProfile->GetDescriptor(), u"$DPSTRUC"_s);
}

// The single layer kind presets 0 and every layer bottom. The double layer kind also puts a depth
// 0.001 above and below each inner boundary, so that a value can jump there: bottom 2 gives 1.999,
// 2.000 and 2.001. The last bottom, 5, stays single, and the user kind presets nothing.
TEST_F(DataSeqTest, DesignProfilePresetDepthsFromTheLayerBottoms)
{
    // One layer version (SVLAY, bottom in field 3) with layers ending at 2 and 5.
    TKClass_Record* title = object->TABLES_TableNeeded(u"S3SCHTIT"_s)->GetTableData()->AppendRecord(1, false);
    title->SetValue(2, u"1"_s);
    for (const QString& bottom : {u"2"_s, u"5"_s}) {
        TKClass_Record* layer = object->TABLES_TableNeeded(u"SVLAY"_s)->GetTableData()->AppendRecord();
        layer->SetValue(2, u"1"_s);
        layer->SetValue(3, bottom);
    }
    // Has to follow the layer records above, so that the layers just entered are there when the
    // temporary tables are prepared.
    object->RUNTIME_PrepareTempTables();
    struct Case {
        TSVO_DesignProfilType Kind;
        QStringList Depths;
    };
    const Case cases[] = {
        {dpt_user, {}},
        {dpt_singleLayer, {u"0.000"_s, u"2.000"_s, u"5.000"_s}},
        {dpt_doubleLayer, {u"0.000"_s, u"1.999"_s, u"2.000"_s, u"2.001"_s, u"5.000"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Kind));
        // A name of its own for each kind keeps the cases apart in the one object; a repeated
        // sequence name would be refused.
        const QString name = u"P"_s + QString::number(int(c.Kind));
        object->DATASEQ_CreateDesignProfile(name, c.Kind);
        for (const char16_t* prefix : {u"_DPBE:", u"_DPLE:", u"_DPHE:"}) {
            const TKClass_Table* sequence = object->DATASEQ_FindTableByName(QString::fromUtf16(prefix) + name);
            ASSERT_TRUE(sequence);
            QStringList depths;
            for (qsizetype i = 0; i < sequence->GetRecordCount(); ++i) {
                // Only depths are preset. The value field stays empty in all three sequences until
                // the user or a test fills it.
                EXPECT_TRUE(sequence->GetRecord(i)->GetValueEmpty(4));
                depths.append(sequence->GetRecord(i)->GetValue(3));
            }
            EXPECT_EQ(depths, c.Depths);
        }
    }
}

TEST_F(DataSeqTest, DesignProfileWithoutLayersHasNoPresetDepths)
{
    object->DATASEQ_CreateDesignProfile(u"P"_s, dpt_doubleLayer);
    ASSERT_TRUE(object->DATASEQ_FindTableByName(u"_DPBE:P"_s));
    EXPECT_EQ(object->DATASEQ_FindTableByName(u"_DPBE:P"_s)->GetRecordCount(), 0);
}

// Follows one profile through its whole life. The steps build on each other: the update, the
// rename and the deletion work on the DesignProfile table that the preparation filled.
TEST_F(DataSeqTest, DesignProfilePrepareUpdateRenameDelete)
{
    object->DATASEQ_CreateDesignProfile(u"P"_s, dpt_user);
    EXPECT_EQ(registerNames(), (QStringList{u"1=_DPBE:P"_s, u"2=_DPLE:P"_s, u"3=_DPHE:P"_s}));
    TKClass_Table* best = object->DATASEQ_FindTableByName(u"_DPBE:P"_s);
    TKClass_Table* low = object->DATASEQ_FindTableByName(u"_DPLE:P"_s);
    addValue(best, u"2.000"_s, u"20"_s);
    addValue(best, u"0.000"_s, u"10"_s);
    addValue(low, u"0.000"_s, u"8"_s);
    addValue(low, u"1.000"_s, u"9"_s); // a depth the best estimate lacks

    // The depths of all three sequences are merged and sorted, although 2.000 was entered before
    // 0.000. A sequence without a record at a depth leaves its column empty, so 1.000 has only the
    // low value 9.
    object->DATASEQ_PrepareDesignProfileTable(u"P"_s);
    ASSERT_TRUE(object->DesignProfile);
    EXPECT_EQ(object->DesignProfile->GetDisplayName(), u"P"_s);
    EXPECT_EQ(values(object->DesignProfile.get(), 3, 6),
              (QStringList{u"0.000|10|8|"_s, u"1.000||9|"_s, u"2.000|20||"_s}));

    // Record 1 is depth 1.000 and field 6 is HE, the column of the sequence with id 3.
    object->DesignProfile->GetRecord(1)->SetValue(6, u"12"_s);
    // Every depth of the profile goes back to each of the three sequences, also where the column
    // is empty. The best estimate therefore gains a record at 1.000 without a value and is now in
    // depth order.
    object->DATASEQ_UpdateDesignProfiles();
    TKClass_Table* high = object->DATASEQ_FindTableByName(u"_DPHE:P"_s);
    EXPECT_EQ(values(high, 2, 4), (QStringList{u"3|0.000|"_s, u"3|1.000|12"_s, u"3|2.000|"_s}));
    EXPECT_EQ(values(best, 3, 4), (QStringList{u"0.000|10"_s, u"1.000|"_s, u"2.000|20"_s}));

    object->TABLES_ResetUpdateFlags();
    // Only the new name is passed; the profile renamed is the P prepared above. The prefixes and
    // the ids 1 to 3 stay.
    object->DATASEQ_RenameDesignProfile(u"Q"_s);
    EXPECT_EQ(registerNames(), (QStringList{u"1=_DPBE:Q"_s, u"2=_DPLE:Q"_s, u"3=_DPHE:Q"_s}));
    EXPECT_EQ(object->DATASEQ_ReturnSndRegRecord(u"SOND0002"_s)->RecordState(), trst_update);
    EXPECT_EQ(object->DesignProfile->GetDisplayName(), u"Q"_s);

    object->DATASEQ_DeleteDesignProfile(u"Q"_s);
    EXPECT_TRUE(registerNames().isEmpty());
    EXPECT_EQ(object->DesignProfile->GetRecordCount(), 0);
}

// The area is the sum of trapezoids from the first record down to the depth. At 4 it is
// (10+20)/2*2 + 20*2 = 70; at 1 the interpolated 15 closes the step, giving (10+15)/2*1 = 12.5. A
// record without a value inside the range makes the area empty, whereas interpolation at 6 still
// works because it lies exactly on a record.
TEST_F(DataSeqTest, DesignProfileAreaAndInterpolation)
{
    object->DATASEQ_CreateDesignProfileTable();
    TKClass_TableData* data = object->DesignProfile->GetTableData();
    const QList<std::pair<QString, QString>> rows{
        {u"0"_s, u"10"_s}, {u"2"_s, u"20"_s}, {u"4"_s, u"20"_s}, {u"5"_s, QString()}, {u"6"_s, u"0,5"_s}};
    for (const auto& [depth, value] : rows) {
        TKClass_Record* record = data->AppendRecord();
        record->SetValue(3, depth);
        record->SetValue(4, value);
    }
    struct Case {
        double Depth;
        QString Area;
        QString Interpolated;
    };
    const Case cases[] = {
        {3.0, u"50"_s, u"20"_s},  // partial trapezoid 2-3; equal neighbours give their value
        {2.0, u"30"_s, u"20"_s},  // on a record
        {1.0, u"12.5"_s, u"15"_s}, // between the first two records
        {0.0, u"0"_s, u"10"_s},   // the partial step of width 0
        {4.0, u"70"_s, u"20"_s},
        {4.5, QString(), QString()}, // the record below has no value
        {6.0, QString(), u"0.5"_s},  // "," read and given back as "."
        {7.0, QString(), QString()}, // below the last record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Depth);
        // The arguments 3 and 4 are the fields for depth and value, so this reads the BE column.
        EXPECT_EQ(object->DATASEQ_CalculateDesignProfileArea(3, 4, c.Depth), c.Area);
        EXPECT_EQ(object->DATASEQ_CalculateDesignProfileInterpolate(3, 4, c.Depth), c.Interpolated);
    }
}

TEST_F(DataSeqTest, UniplotParameterDescriptionsOfTheRegister)
{
    // The field must join the register structure before the first sequence is created, because the
    // register table does not exist until then.
    auto* field = static_cast<TKClass_FieldDef*>(object->TABLES_FindStructure(quint16(10))->FieldDefs()->AddClassToCollection(
        TK_KolvexClass::Of<TKClass_FieldDef>()));
    field->SetField_Name(u"PARDESC"_s);
    field->SetField_Type(u"C"_s);
    object->DATASEQ_CreateNew(u"Depth"_s);
    object->DATASEQ_CreateNew(u"Cone"_s);
    object->TABLES_ResetUpdateFlags();
    object->DATASEQ_SetUniplotParamDescription(u"SOND0001"_s, u"PendraDepthName:Tiefe m"_s);
    object->DATASEQ_SetUniplotParamDescription(u"SOND0002"_s, u"qc [MPa]"_s);
    object->DATASEQ_SetUniplotParamDescription(u"SOND0009"_s, u"none"_s);
    // Setting a description leaves the register record in its read state, unlike a rename, which
    // marks it as updated.
    EXPECT_EQ(object->DATASEQ_ReturnSndRegRecord(u"SOND0001"_s)->RecordState(), trst_read);
    struct Case {
        QString Desc, Description, Header, StatusLine;
    };
    // The prefix "PendraDepthName:" decides where a text belongs: with it the rest is the header
    // and the status line is empty, without it the whole text is the status line. The full
    // description is returned unchanged in both cases, and an unregistered descriptor gives empty
    // strings.
    const Case cases[] = {
        {u"SOND0001"_s, u"PendraDepthName:Tiefe m"_s, u"Tiefe m"_s, QString()},
        {u"SOND0002"_s, u"qc [MPa]"_s, QString(), u"qc [MPa]"_s},
        {u"SOND0009"_s, QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Desc.toStdString());
        EXPECT_EQ(object->DATASEQ_GetUniplotParamDescription(c.Desc), c.Description);
        EXPECT_EQ(object->DATASEQ_GetUniplotParamDescriptionHeader(c.Desc), c.Header);
        EXPECT_EQ(object->DATASEQ_GetUniplotParamDescriptionStatusLine(c.Desc), c.StatusLine);
    }
}

// None of these calls may create the register as a side effect, which the last line checks; asking
// about sequences must not alter an object that has none.
TEST_F(DataSeqTest, OperationsWithoutRegisterOrProfileDoNothing)
{
    EXPECT_EQ(object->DATASEQ_GetFirstName(), QString());
    EXPECT_EQ(object->DATASEQ_FindTableByName(u"x"_s), nullptr);
    EXPECT_EQ(object->DATASEQ_GetUniplotParamDescription(u"SOND0001"_s), QString());
    EXPECT_EQ(object->DATASEQ_CalculateDesignProfileArea(3, 4, 1.0), QString());
    EXPECT_EQ(object->DATASEQ_CalculateDesignProfileInterpolate(3, 4, 1.0), QString());
    object->DATASEQ_RenameSndTable(u"SOND0001"_s, u"x"_s);
    object->DATASEQ_DeleteSndTable(u"SOND0001"_s);
    object->DATASEQ_UpdateDesignProfiles();
    EXPECT_EQ(object->TABLES_FindTableByType(quint16(10)), nullptr);
}

} // namespace DataSeqTest
