// Loading and saving an object of a type with data sequences kept as blobs, well versions, a
// history table and class data that prepares itself after loading.
#include "projects/TK_DatabaseProject.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/CodePages.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/KolvexObjectClassData.h"
#include "projects/KolvexObjectStart.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_LoadSaveSteps_test {
namespace {

// A foundation action kept as class data: its user class name names the object, and loading
// counts its preparations.
class NamingAction : public TK_Kolvex, public IKolvexObjectClassData {
    TK_DECLARE_CLASS(NamingAction, TK_Kolvex)
public:
    // Static, because a load creates the instances itself and the tests hold no pointer to them;
    // the price is that the count outlives a test, so SetUp sets it back to 0.
    static inline int Prepared = 0;
    // Kept for comparing its address with the loading project; it is not followed, so it may
    // outlast that project.
    static inline TKClass_DatabaseProject* PreparedFor = nullptr;
    // The name lives in property 1, the slot InitProperties creates. The class data test writes
    // the same slot with SetPVString, and what it stores there comes back as the object's name
    // after the next load.
    QString UserClassName() const override { return GetPVString(1); }
    bool NamesItsObject() const override { return true; }
    void PrepareAfterObjectLoad(TKClass_KolvexObject& KolvexObject, TKClass_DatabaseProject& Project) override
    {
        Q_UNUSED(KolvexObject);
        ++Prepared;
        PreparedFor = &Project;
    }

protected:
    NamingAction() = default;
    // The base class sets up its own properties first, then slot 1 is added as a string;
    // UserClassName reads that slot, so the index here and there must stay the same.
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
    }
};

// Adds an empty structure to the definitions, fills its description and then copies in the fields
// of the system structure that belongs to the table type. Fields given later with AddField
// therefore follow the system fields: in LAYS, value 2 is DEPTH from the prototype and value 3 is
// the added TEXT. The returned pointer refers to the structure inside the collection.
TKClass_TableStructure* AddTable(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                                 quint16 tableType, quint32 flags = 0, const QString& investigationType = QString())
{
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    TKClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(descriptor);
    description->SetTab_Name(descriptor.toLower() + u" table"_s);
    description->SetTab_Type(tableType);
    description->SetTab_Opt(flags);
    description->SetTab_InvestigationType(investigationType);
    // Not each type needs a prototype: with an empty name, or a name without a system structure,
    // the table starts without fields.
    const QString prototype = TableTypePrototype(tableType, false);
    if (const TKClass_TableStructure* system = prototype.isEmpty() ? nullptr : GetSystemStructure(prototype))
        structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
    return structure;
}

// Appends one field behind those already there, numbered Count() + 1, so the order of the calls
// fixes the value indexes the tests use. The display name is the field name in lower case.
void AddField(TKClass_TableStructure* structure, const QString& name, const QString& type, quint8 length,
              quint8 decimals = 0)
{
    TKClass_FieldDefs* fields = structure->FieldDefs();
    fields->AddField(name, type, length, decimals, quint16(fields->Count() + 1), 0, name.toLower());
}

// Type TESTSEQ: general data; layers; data sequences kept as blobs (register DSREG, values
// DSVAL); well versions (WVER, their filters WFIL) beside unversioned filters (FILT), which the
// versions exclude; a foundation action as class data. Object 1 has a register row, a head row,
// two layers, sequences 5 (with a blob) and 6 (without), a version with one filter and an
// unversioned filter row; object 2 has a layer no save of object 1 may touch.
class StepsTest : public DatabaseProjectFixture {
protected:
    // NamingAction has to be registered before a table asks for its class data; the class data
    // test checks with a dynamic_cast that the K1GRACTN table really gets this class.
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
        RegisterModelClass<NamingAction>(810);
    }

    // Builds the type TESTSEQ, registers it with the database and fills the rows by plain SQL, so
    // that the starting data does not depend on the save code under test.
    void SetUp() override
    {
        // The database's type definitions are the program's own class.
        InstallObjectTypeServices();
        DatabaseProjectFixture::SetUp();
        // A skip or a fatal failure in the base SetUp leaves just that function, so it must be
        // asked for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        using D = TKClass_TableDescription;
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        // The type numbers given here come back as the bits of the load and skip sets: 1 general
        // data, 2 layers, 8 filters, 10 sequence register, 11 sequence values. The options are bit
        // positions and have to be shifted into a mask.
        TKClass_TableStructure* main = AddTable(*definitions, u"GD_SEQ"_s, 1, 1u << D::OptMainTab, u"BOR"_s);
        AddField(main, u"SHORTNAME"_s, u"C"_s, 15);
        AddField(main, u"LONGNAME"_s, u"C"_s, 160);
        AddField(main, u"DRILLER"_s, u"C"_s, 40);
        // The one table with the history option. The history test changes LAYS and GD_SEQ together
        // and expects a history call for LAYS alone.
        AddField(AddTable(*definitions, u"LAYS"_s, 2, 1u << D::OptHistory), u"TEXT"_s, u"C"_s, 80);
        // The added SNDDATA column of type B in the register is what holds the values as a blob,
        // so DSVAL normally has no rows in the database.
        AddField(AddTable(*definitions, u"DSREG"_s, 10, 1u << D::OptMainTab), u"SNDDATA"_s, u"B"_s, 0);
        AddTable(*definitions, u"DSVAL"_s, 11);
        AddTable(*definitions, u"FILT"_s, 8, 0, u"FIL"_s);
        AddTable(*definitions, u"WVER"_s, 26);
        AddTable(*definitions, u"WFIL"_s, 31, 0, u"FIL"_s);
        AddTable(*definitions, u"K1GRACTN"_s, 37, 1u << D::OptClassData);
        definitions->AppendObjectType({u"TESTSEQ"_s, u"Test sounding"_s, 0,
                                       {u"GD_SEQ"_s, u"LAYS"_s, u"DSREG"_s, u"DSVAL"_s, u"FILT"_s, u"WVER"_s,
                                        u"WFIL"_s, u"K1GRACTN"_s}});
        definitions->CheckObjectTypeStructures();
        // Registration must succeed before anything else: the LOC_ tables are checked from the
        // registered type, and the inserts below write into them.
        ASSERT_EQ(Db().LOCTYPE_Register(u"TESTSEQ"_s, definitions.get(), false), 1);
        Db().TABLES_CheckObjectTypeLOCTables(u"TESTSEQ"_s);

        // The 0 after the type leaves the object writable; the test over the whole project passes
        // 1 in this place to get a read-only object.
        AddRegisterRow(u"PRJ001"_s, 1, u"TESTSEQ"_s, 0, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"S1"_s, u"Sounding 1"_s);
        // DRILLER is left out on purpose of the row and so is empty, which lets the general data
        // tests see that a value has arrived.
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, SHORTNAME, LONGNAME) VALUES ('PRJ001', 1, 1, 'S1', 'Snd 1')"_s
                .arg(T(u"LOC_GD_SEQ"_s)));
        for (int i = 1; i <= 2; ++i)
            AddLayer(1, i);
        AddLayer(2, 1);
        // The sequence numbers 5 and 6 differ from the record numbers 1 and 2, so code that mixed
        // up SNDID and RECID would show in the expected rows.
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, SNDID, SNDNAME) VALUES ('PRJ001', 1, 1, 5, 'Cone')"_s.arg(
            T(u"LOC_DSREG"_s)));
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, SNDID, SNDNAME) VALUES ('PRJ001', 1, 2, 6, 'Friction')"_s.arg(
            T(u"LOC_DSREG"_s)));
        // Comes after the insert, because the blob is put into the register row found by its
        // SNDID.
        PutSequenceBlob(5, kConeText);
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, INTV, INTVNAME) VALUES ('PRJ001', 1, 1, 1, 'V1')"_s.arg(
            T(u"LOC_WVER"_s)));
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, INTV, INVID, INVZBEG, INVZEND) "
            "VALUES ('PRJ001', 1, 1, 1, 'PRJ0010001FIL001', 2, 4)"_s.arg(T(u"LOC_WFIL"_s)));
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, INVID, INVZBEG, INVZEND) "
            "VALUES ('PRJ001', 1, 1, 'PRJ0010001FIL001', 2, 4)"_s.arg(T(u"LOC_FILT"_s)));
        // Everything counted or recorded during the setup is dropped, so each test starts from
        // zero and the exact counts of reads and statements hold for its own calls.
        NamingAction::Prepared = 0;
        NamingAction::PreparedFor = nullptr;
        Project().ResetRecording();
        FInteraction.Questions.clear();
    }

    void TearDown() override
    {
        // The reverse order of SetUp: the fixture lets go of the database first, while the
        // services its type definitions come from are still installed.
        DatabaseProjectFixture::TearDown();
        UninstallObjectTypeServices();
    }

    // The number i is used three times, as RECID, DEPTH and in the text: AddLayer(1, 2) stores
    // record 2 at depth 2 with 'Sand 2'.
    void AddLayer(int locID, int i)
    {
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, DEPTH, TEXT) VALUES ('PRJ001', %2, %3, %3, 'Sand %3')"_s
                .arg(T(u"LOC_LAYS"_s))
                .arg(locID)
                .arg(i));
    }
    // Stores the text as a load expects it: encoded in the system code page, then zipped in the
    // same stream, then written to SNDDATA. The condition names object 1 and the given SNDID, so
    // the register row must exist already.
    void PutSequenceBlob(int id, const QString& text)
    {
        TKolvexStream blob(EncodeSystemCodePage(text));
        ZipStreamToFile(blob, u"SNDDATA"_s);
        Db().KDO_PutBlobData(Project().SQL_GetTableName(u"LOC_DSREG"_s), u"SNDDATA"_s,
                             Project().SQL_GetLocIDClausel(1) + u" AND (SNDID = %1)"_s.arg(id), 15, blob);
    }
    // Turns table type numbers into bits: Set({10, 11}) stands for the sequence register and its
    // values. An empty load set means no restriction, and an empty skip set leaves nothing out.
    static TLTO_TabSet Set(std::initializer_list<int> types)
    {
        TLTO_TabSet set;
        for (const int type : types)
            set.set(size_t(type));
        return set;
    }
    // Loads object 1 into a new object at each call, so later loads show what is in the database
    // and not what an earlier object still holds. By default no lock is checked.
    TKOwned<TKClass_KolvexObject> Load(const TLTO_TabSet& load = {}, const TLTO_TabSet& skip = {},
                                       TPJO_LockCheckMode mode = lim_NoCheck)
    {
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Project().OBJECT_LoadByID(*object, 1, tuc_original, load, skip, mode);
        return object;
    }
    // Counts the recorded reads of one table since the last ResetRecording, so the result depends
    // on where the test last reset.
    int Reads(const QString& table) { return Project().ReadsOf(Project().SQL_GetTableName(table)); }
    // The executed statements in their order, with each CR LF turned into a blank so that expected
    // texts can be written on one line. Blobs written by a save do not appear in this list.
    QStringList SQLs()
    {
        QStringList list;
        for (const auto& statement : Project().Executes)
            list.append(QString(statement.SQL).replace(u"\r\n"_s, u" "_s));
        return list;
    }
    // Every row of object 1 in the table, "col|col|..." in RECID order.
    QString Rows(const QString& table, const QString& columns)
    {
        QStringList rows;
        // Asks the connection directly and not through the project, so checking the stored rows
        // adds nothing to the recorded reads. A NULL gives an empty text, and a failed query is
        // reported and gives an empty result.
        QSqlQuery query(Db().ADOConnection()->Database());
        EXPECT_TRUE(query.exec(u"SELECT %1 FROM %2 WHERE LOCID = 1 ORDER BY RECID"_s.arg(columns, T(table))));
        while (query.next()) {
            QStringList values;
            for (int c = 0; c < query.record().count(); ++c)
                values.append(query.value(c).toString());
            rows.append(values.join(u'|'));
        }
        return rows.join(u'\n');
    }
    // One line per record: record number, sequence number, depth and value, for example
    // "1|5|0.50|12,5". The values are compared as text, so trailing zeros and the decimal comma
    // count.
    static QString SequenceRows(const TKClass_Table& table)
    {
        QStringList rows;
        const TKClass_TableData& data = *table.GetTableData();
        for (qsizetype i = 0; i < data.RecordCount(); ++i)
            rows.append(QString::number(data.Record(i)->RecordID) + u'|' + data.Record(i)->GetValue(2) + u'|' +
                        data.Record(i)->GetValue(3) + u'|' + data.Record(i)->GetValue(4));
        return rows.join(u'\n');
    }

    // Two lines of depth, tab and value. The comma and the umlauts show that values are carried as
    // text and pass the system code page in both directions.
    static inline const QString kConeText = u"0.50\t12,5 \u00fc\u00e4\r\n1.00\t13\r\n"_s;
};

// Which tables a load reads, by (LoadTabs, SkipTabs); the unversioned filters never, because the
// type has well versions; the values never as rows, because they are blobs.
TEST_P(StepsTest, LoadReadsTheTablesTheSetsAndTheVersionsAllow)
{
    // The field read lists the tables expected to be read, in the order of the list tables below;
    // blobs tells whether a DSVAL table must exist afterwards.
    struct Case {
        const char* name;
        TLTO_TabSet load;
        TLTO_TabSet skip;
        QStringList read;
        bool blobs;
    };
    // DSVAL and FILT are missing here by intent: the first comes out of the blobs, the second
    // gives way to the well versions.
    const QStringList all{u"LOC_GD_SEQ"_s, u"LOC_LAYS"_s, u"LOC_DSREG"_s, u"LOC_WVER"_s, u"LOC_WFIL"_s};
    // The second case asks for types 1 and 8 and still gets general data alone, since FILT is left
    // out even on request. In the last case the register is skipped, and without its rows there
    // are no blobs to fill DSVAL from.
    const QList<Case> cases{
        {"all", {}, {}, all, true},
        {"filters asked for", Set({1, 8}), {}, {u"LOC_GD_SEQ"_s}, false},
        {"values skipped", {}, Set({11}), all, false},
        {"values asked for", Set({10, 11}), {}, {u"LOC_DSREG"_s}, true},
        {"register skipped", {}, Set({10}), {u"LOC_GD_SEQ"_s, u"LOC_LAYS"_s, u"LOC_WVER"_s, u"LOC_WFIL"_s}, false},
    };
    const QStringList tables{u"LOC_GD_SEQ"_s, u"LOC_LAYS"_s, u"LOC_DSREG"_s, u"LOC_DSVAL"_s,
                             u"LOC_FILT"_s,   u"LOC_WVER"_s, u"LOC_WFIL"_s};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project().ResetRecording();
        // The register info is cached from the load before; without clearing it the register row
        // would not be read again and the count of two read sets below would not hold.
        Project().LOCRegInfo().Clear();
        TKOwned<TKClass_KolvexObject> object = Load(c.load, c.skip);
        QStringList read;
        // Goes through the tables in a fixed order, so the comparison does not depend on the order
        // in which the load reads them.
        for (const QString& table : tables) {
            if (Reads(table) > 0)
                read.append(table);
        }
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(Project().ReadSets, 2);   // the register row, then the data tables at once
        EXPECT_EQ(object->TABLES_FindTable(u"FILT"_s), nullptr);
        const TKClass_Table* values = object->TABLES_FindTable(u"DSVAL"_s);
        EXPECT_EQ(values != nullptr, c.blobs);
        // The flag follows the skip set and not the presence of the table: with types 1 and 8
        // asked for there is no DSVAL table, yet the flag is true because type 11 was not skipped.
        EXPECT_EQ(object->DataSeqDataLoaded, !c.skip.test(11));
    }
}

TEST_P(StepsTest, SequenceBlobsFillTheValuesTable)
{
    TKOwned<TKClass_KolvexObject> object = Load();
    const TKClass_Table* values = object->TABLES_FindTable(u"DSVAL"_s);
    ASSERT_NE(values, nullptr);
    // Sequence 6 has no blob and so no values.
    EXPECT_EQ(SequenceRows(*values), u"1|5|0.50|12,5 \u00fc\u00e4\n2|5|1.00|13"_s);
    // Filling the table from blobs must not count as a change, or the next save would take
    // untouched sequences for edited ones.
    EXPECT_FALSE(values->GetTableData()->WasUpdateC);
}

// The blob text of a sequence, both ways.
TEST_P(StepsTest, BlobTextLinesBecomeRecordsAndBack)
{
    // The load is needed for a DSVAL table with its proper structure; its records are thrown away
    // before each case.
    TKOwned<TKClass_KolvexObject> object = Load();
    TKClass_Table* values = object->TABLES_FindTable(u"DSVAL"_s);
    ASSERT_NE(values, nullptr);
    // Here records is the expected table after reading the text, and back is the text built again
    // from those records, which may differ from the input.
    struct Case {
        const char* name;
        QString text;
        QString records;
        QString back;
    };
    // Longer than a value may be: of the 300 characters the first 254 are kept.
    const QString longValue(300, u'v');
    // In the third case the first line has no tab and the second no depth, so both are dropped;
    // the third becomes record 3 with an empty value, because the record number is the position of
    // the line in the text. Writing back ends each line with CR LF, also where the input had a
    // bare LF or no last break.
    const QList<Case> cases{
        {"CR LF", u"1\ta\r\n2\tb\r\n"_s, u"1|7|1|a\n2|7|2|b"_s, u"1\ta\r\n2\tb\r\n"_s},
        {"LF only, no last break", u"1\ta\n2\tb"_s, u"1|7|1|a\n2|7|2|b"_s, u"1\ta\r\n2\tb\r\n"_s},
        {"no tab or empty depth skipped, line numbers kept", u"x\r\n\tb\r\n3\t\r\n"_s, u"3|7|3|"_s,
         u"3\t\r\n"_s},
        {"value cut at 254", u"1\t"_s + longValue, u"1|7|1|"_s + longValue.left(254),
         u"1\t"_s + longValue.left(254) + u"\r\n"_s},
        {"empty", QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reading a blob adds to the table, so records left from the case before would mix with
        // the new ones.
        values->GetTableData()->ClearRecords();
        object->DATASEQ_AddSndBlobString(*values, u"7"_s, c.text);
        EXPECT_EQ(SequenceRows(*values), c.records);
        EXPECT_EQ(object->DATASEQ_CreateSndBlobString(*values), c.back);
    }
}

// A changed sequence gets its blob written again, the register row without the blob column;
// the unchanged sequence keeps its blob.
TEST_P(StepsTest, SaveWritesTheBlobOfEachChangedSequence)
{
    // Sequence 6 gets a blob here, because "keeps its blob" can be seen only if there is one to
    // lose.
    PutSequenceBlob(6, u"9\t1\r\n"_s);
    TKOwned<TKClass_KolvexObject> object = Load();
    TKClass_TableData& registerData = *object->TABLES_FindTable(u"DSREG"_s)->GetTableData();
    registerData.Record(0)->SetValue(3, u"Cone 2"_s);
    // An edit of a row takes three steps in these tests: the value, the state of the record and
    // the changed flag of its table.
    registerData.Record(0)->SetRecordState(trst_update);
    registerData.WasUpdateC = true;
    // Loading split the values into one table per sequence; the edit goes there.
    ASSERT_NE(object->SNTabs, nullptr);
    // The name of a sequence's table is SOND with the sequence number in four digits, so 5 gives
    // SOND0005.
    TKClass_Table* sequenceFive = object->SNTabs->FindTableByDescriptor(u"SOND0005"_s);
    ASSERT_NE(sequenceFive, nullptr);
    TKClass_TableData& values = *sequenceFive->GetTableData();
    ASSERT_EQ(values.RecordCount(), 2);
    values.Record(1)->SetValue(4, u"14 \u00df"_s);
    // For the values the flag of the table is enough: the blob is built from all records of the
    // sequence, so the unchanged line at 0.50 is written again together with the edited one.
    values.WasUpdateC = true;
    Project().OBJECT_Save(*object, {});

    const QStringList sql = SQLs();
    // A single statement, the update of the register row; the blob takes another way and is
    // checked below by reading it back.
    ASSERT_EQ(sql.size(), 1);
    EXPECT_TRUE(sql.at(0).startsWith(u"UPDATE "_s + Project().SQL_GetTableName(u"LOC_DSREG"_s)));
    EXPECT_FALSE(sql.at(0).contains(u"SNDDATA"_s));
    EXPECT_EQ(Reads(u"LOC_DSVAL"_s), 0);
    // The new value contains a sharp s, which must survive encoding and zipping on the way out and
    // the reverse on the way in.
    EXPECT_EQ(Project().OBJECT_ReadDataSequenceBlob(1, u"DSREG"_s, u"5"_s), u"0.50\t12,5 \u00fc\u00e4\r\n1.00\t14 \u00df\r\n"_s);
    EXPECT_EQ(Project().OBJECT_ReadDataSequenceBlob(1, u"DSREG"_s, u"6"_s), u"9\t1\r\n"_s);
    EXPECT_EQ(Rows(u"LOC_DSREG"_s, u"SNDNAME"_s), u"Cone 2\nFriction"_s);
    // The edited values must not turn up as rows as well, or the database would hold them twice.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1"_s.arg(T(u"LOC_DSVAL"_s))).toInt(), 0);

    // The per-sequence tables, when there are, hold the values to write.
    TKOwned<TKClass_KolvexObject> again = Load();
    // Replaces the tables made by the load with an empty collection that will hold sequence 6
    // alone. Sequence 5 then has no table of its own, and its stored blob must still survive the
    // save.
    again->SNTabs = TK_Kolvex::CreateRoot<TKClass_Tables>();
    TKOwned<TKClass_Table> prototype = again->TABLES_CreateEmptyObjectTable(u"DSVAL"_s);
    ASSERT_NE(prototype, nullptr);
    // The descriptor is set before the copy is made, because the sequence's table is found by it.
    prototype->GetTableStructure()->Description()->SetTab_Desc(u"SOND0006"_s);
    // The collection keeps a copy, so from here on the values must go into the returned table;
    // filling the prototype would have no effect on the save.
    auto* sequence = static_cast<TKClass_Table*>(again->SNTabs->AddClassCopyToCollection(prototype.get()));
    again->DATASEQ_AddSndBlobString(*sequence, u"6"_s, u"7.5\t2\r\n"_s);
    TKClass_TableData& registerAgain = *again->TABLES_FindTable(u"DSREG"_s)->GetTableData();
    // Record 1 is sequence 6. No register value changes; marking the row is what brings the save
    // to this sequence.
    registerAgain.Record(1)->SetRecordState(trst_update);
    registerAgain.WasUpdateC = true;
    Project().OBJECT_Save(*again, {});
    EXPECT_EQ(Project().OBJECT_ReadDataSequenceBlob(1, u"DSREG"_s, u"6"_s), u"7.5\t2\r\n"_s);
    EXPECT_EQ(Project().OBJECT_ReadDataSequenceBlob(1, u"DSREG"_s, u"5"_s), u"0.50\t12,5 \u00fc\u00e4\r\n1.00\t14 \u00df\r\n"_s);
}

TEST_P(StepsTest, ExtractingBlobsWritesTheValuesAsRowsCompletely)
{
    TKOwned<TKClass_KolvexObject> object = Load();
    // Loading leaves the flag false, so it is set by hand; the values themselves stay as they were
    // read from the blob.
    object->TABLES_FindTable(u"DSVAL"_s)->GetTableData()->WasUpdateC = true;
    Project().OBJECT_Save(*object, slo_ExtractDSBlobs);
    const QStringList sql = SQLs();
    ASSERT_EQ(sql.size(), 2);
    // The delete is bound to object 1 and comes before the insert, so rows left from an earlier
    // extraction cannot meet the new ones.
    EXPECT_EQ(sql.at(0), u"DELETE FROM "_s + Project().SQL_GetTableName(u"LOC_DSVAL"_s) + u" WHERE  "_s +
                             Project().SQL_GetLocIDClausel(1));
    EXPECT_TRUE(sql.at(1).startsWith(u"INSERT INTO "_s + Project().SQL_GetTableName(u"LOC_DSVAL"_s)));
    // One insert statement run for two records, not a statement for each.
    EXPECT_EQ(Project().Executes.at(1).Records, 2);
    // The depths 0.50 and 1.00 come back as 0.5 and 1, because the column holds numbers; the value
    // column is text and keeps its comma.
    EXPECT_EQ(Rows(u"LOC_DSVAL"_s, u"SNDID, DEPTH, SNDVALUE"_s), u"5|0.5|12,5 \u00fc\u00e4\n5|1|13"_s);
}

// Well versions: the versioned tables are rewritten completely, the unversioned ones are never
// written.
TEST_P(StepsTest, VersionTablesAreRewrittenAndUnversionedOnesLeftOut)
{
    TKOwned<TKClass_KolvexObject> object = Load();
    TKClass_TableData& filters = *object->TABLES_FindTable(u"WFIL"_s)->GetTableData();
    // Value 5 of WFIL is INVZEND, so the filter now runs from 2 to 3 instead of 2 to 4.
    filters.Record(0)->SetValue(5, u"3"_s);
    // The record is marked for update only, yet the expected statements are a delete followed by
    // an insert, since the whole table is written again.
    filters.Record(0)->SetRecordState(trst_update);
    filters.WasUpdateC = true;
    // The load has left FILT out, so the table is created by hand and filled with a changed row:
    // even then the save must pass it over.
    TKClass_Table* plain = object->TABLES_CreateObjectTable(u"FILT"_s);
    ASSERT_NE(plain, nullptr);
    plain->GetTableData()->AppendRecord(9, true)->SetValue(2, u"PRJ0010001FIL009"_s);
    plain->GetTableData()->WasUpdateC = true;
    Project().OBJECT_Save(*object, {});
    const QStringList sql = SQLs();
    ASSERT_GE(sql.size(), 2);
    EXPECT_EQ(sql.at(0), u"DELETE FROM "_s + Project().SQL_GetTableName(u"LOC_WFIL"_s) + u" WHERE  "_s +
                             Project().SQL_GetLocIDClausel(1));
    EXPECT_TRUE(sql.at(1).startsWith(u"INSERT INTO "_s + Project().SQL_GetTableName(u"LOC_WFIL"_s)));
    for (const QString& statement : sql)
        EXPECT_FALSE(statement.contains(Project().SQL_GetTableName(u"LOC_FILT"_s))) << statement.toStdString();
    EXPECT_EQ(Rows(u"LOC_WFIL"_s, u"INVZBEG, INVZEND"_s), u"2|3"_s);
    // The stored row is still the one from SetUp; FIL009 has not arrived and FIL001 was not
    // deleted.
    EXPECT_EQ(Rows(u"LOC_FILT"_s, u"INVID"_s), u"PRJ0010001FIL001"_s);
}

// The steps other families fill are called where the load and the save need them.
TEST_P(StepsTest, LoadAndSaveCallTheStepsOfOtherFamilies)
{
    TKOwned<TKClass_KolvexObject> plain = Load();
    // Hooks lists the calls in the order they came. The default values are asked for on each of
    // these loads, the marks only with lim_Check and after the defaults.
    EXPECT_EQ(Project().Hooks, QStringList{u"defaults TESTSEQ"_s});
    Project().ResetRecording();
    TKOwned<TKClass_KolvexObject> checked = Load({}, {}, lim_Check);
    EXPECT_EQ(Project().Hooks, (QStringList{u"defaults TESTSEQ"_s, u"marks"_s}));

    // History: the changed tables that have a history table (the layers), not the others.
    for (const bool withHistory : {false, true}) {
        SCOPED_TRACE(withHistory);
        TKClass_TableData& layers = *checked->TABLES_FindTable(u"LAYS"_s)->GetTableData();
        // The text differs in the two passes, so each save has a real change to write to the
        // layers.
        layers.Record(0)->SetValue(3, withHistory ? u"Clay"_s : u"Silt"_s);
        layers.Record(0)->SetRecordState(trst_update);
        layers.WasUpdateC = true;
        TKClass_TableData& head = *checked->TABLES_FindTable(u"GD_SEQ"_s)->GetTableData();
        // The head row is marked too, to show that a changed table without the history option gets
        // no history call.
        head.Record(0)->SetRecordState(trst_update);
        head.WasUpdateC = true;
        Project().ResetRecording();
        Project().OBJECT_Save(*checked, withHistory ? TPJO_SaveLOCOptions(slo_History) : TPJO_SaveLOCOptions());
        EXPECT_EQ(Project().Hooks, withHistory ? QStringList{u"history LOC_LAYS/LAYS"_s} : QStringList());
    }

    // A database whose objects load their layers themselves reads no layer table.
    Db().DatabaseDefs().FLocLoadProc = u"biswen"_s;
    Project().ResetRecording();
    TKOwned<TKClass_KolvexObject> customer = Load();
    EXPECT_EQ(Reads(u"LOC_LAYS"_s), 0);
    EXPECT_EQ(Project().Hooks, (QStringList{u"defaults TESTSEQ"_s, u"customer layers"_s}));
    // The hook of this test project records the call and supplies nothing, so no LAYS table comes
    // into being at all.
    EXPECT_EQ(customer->TABLES_FindTable(u"LAYS"_s), nullptr);
}

// Loaded class data prepares itself; a naming class names the object.
TEST_P(StepsTest, LoadedClassDataPreparesItselfAndNamesTheObject)
{
    TKOwned<TKClass_KolvexObject> object = Load();
    // The database holds no class data yet, so the table is created here, and its class data
    // object with it.
    TKClass_Table* table = object->TABLES_CreateObjectTable(u"K1GRACTN"_s);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(dynamic_cast<NamingAction*>(table->GetTableClassData()), nullptr);
    table->GetTableClassData()->SetPVString(1, u"Pile group A"_s);
    table->GetTableData()->WasUpdateC = true;
    Project().OBJECT_Save(*object, {});
    // Neither creating the table nor saving it may prepare the class data; that belongs to the
    // load.
    EXPECT_EQ(NamingAction::Prepared, 0);

    TKOwned<TKClass_KolvexObject> again = Load();
    // One table with class data was loaded, so there is exactly one preparation, and none from the
    // first load.
    EXPECT_EQ(NamingAction::Prepared, 1);
    EXPECT_EQ(NamingAction::PreparedFor, &Project());
    // Both names come from property 1 now, in place of 'Snd 1' and 'S1' in the general data row.
    EXPECT_EQ(again->GENDATA_GetLongName(), u"Pile group A"_s);
    EXPECT_EQ(again->GENDATA_GetShortName(), u"Pile group A"_s);
}

// A failed commit of OBJECT_SaveUpdates keeps the marks and the database as before, so the
// retry sends the same changes.
TEST_P(StepsTest, AFailedCommitKeepsTheChangesForTheRetry)
{
    TKOwned<TKClass_KolvexObject> object = Load();
    TKClass_TableData& layers = *object->TABLES_FindTable(u"LAYS"_s)->GetTableData();
    layers.Record(1)->SetValue(3, u"Peat"_s);
    layers.Record(1)->SetRecordState(trst_update);
    layers.WasUpdateC = true;
    const QString before = Rows(u"LOC_LAYS"_s, u"RECID, TEXT"_s);
    Project().FailCommit = true;
    EXPECT_FALSE(ErrorLines([&] { Project().OBJECT_SaveUpdates(*object, false); }).isEmpty());
    EXPECT_TRUE(Project().LastSaveLocFailed);
    // If the flag were cleared before the commit has succeeded, the retry would find nothing to
    // send and the edit would be lost without a message.
    EXPECT_TRUE(layers.WasUpdateC);
    // The update was already sent when the commit failed, so equal rows show that it was rolled
    // back.
    EXPECT_EQ(Rows(u"LOC_LAYS"_s, u"RECID, TEXT"_s), before);

    // Nothing is marked again between the two calls: the change reaches the database solely
    // because the first call left the marks in place.
    FInteraction.QueueAnswer(mrRetry);
    EXPECT_TRUE(Project().OBJECT_SaveUpdates(*object, true));
    EXPECT_EQ(Rows(u"LOC_LAYS"_s, u"RECID, TEXT"_s), u"1|Sand 1\n2|Peat"_s);
    EXPECT_FALSE(layers.WasUpdateC);
    EXPECT_FALSE(Project().LastSaveLocFailed);
}

TEST_P(StepsTest, LoadingWithoutValuesRunsUnderTheLoadWindow)
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    Project().OBJECT_LoadWithoutDataSequenceData(*object, 1, tuc_original, lim_NoCheck, QString(), false);
    // The missing values must show twice, as no DSVAL table and as a flag that is false, so that a
    // later call knows it has to load them.
    EXPECT_EQ(object->TABLES_FindTable(u"DSVAL"_s), nullptr);
    EXPECT_FALSE(object->DataSeqDataLoaded);
    ASSERT_NE(object->TABLES_FindTable(u"LAYS"_s), nullptr);
    EXPECT_EQ(FInteraction.Captions, QStringList{GetResMessage(2364)});
    // The window is stopped once for the one caption shown; starts and stops must stay in pairs.
    EXPECT_EQ(FInteraction.Stops, 1);

    // A failure stops the window too.
    TKOwned<TKClass_KolvexObject> missing = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // Object 8 is not in the register, so the load fails after the window was started. The count
    // of stops going from 1 to 2 shows that the failing path closes it too.
    EXPECT_FALSE(ErrorLines([&] {
                     Project().OBJECT_LoadWithoutDataSequenceData(*missing, 8, tuc_original, lim_NoCheck, QString(),
                                                                  false);
                 }).isEmpty());
    EXPECT_EQ(FInteraction.Stops, 2);
}

// Rights with a node selector restrict the tables of an object opened under such a node:
// "Group" under any group, "Query=<name>" under that query; the database's definitions and
// objects opened elsewhere keep the options of the rights without selector.
TEST_P(StepsTest, NodeRightsRestrictOnlyObjectsOpenedUnderTheirNode)
{
    using D = TKClass_TableDescription;
    const quint32 readOnly = 1u << D::OptReadOnly;
    const quint32 hidden = 1u << D::OptUnVisible;
    // Both rights address LAYS but carry different options, so the resulting bits tell which of
    // the two was applied.
    Db().UserRights().AppendRight({1, u"n"_s, 1, 0, u"LAYS=%1"_s.arg(readOnly), QString(), u"Group"_s});
    Db().UserRights().AppendRight({1, u"n"_s, 1, 0, u"LAYS=%1"_s.arg(hidden), QString(), u"Query=Deep"_s});
    // Opens the object anew for each node and returns just the two bits of interest, so other
    // options of the table cannot disturb the comparison.
    const auto layerOptions = [&](const QString& node, bool group) {
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Project().OBJECT_LoadWithoutDataSequenceData(*object, 1, tuc_original, lim_NoCheck, node, group);
        return object->TABLES_FindStructure(u"LAYS"_s)->Description()->Tab_Opt() & (readOnly | hidden);
    };
    // A group takes the first right whatever its name, here "Site A"; the query must be called
    // "Deep" to take the second. An empty node name takes none, even with the group flag set.
    const struct {
        const char* Node;
        bool Group;
        quint32 Options;
    } cases[] = {
        {"Site A", true, readOnly}, {"Deep", false, hidden}, {"Shallow", false, 0u}, {"", false, 0u}, {"", true, 0u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layerOptions(QString::fromLatin1(c.Node), c.Group), c.Options) << c.Node << ' ' << c.Group;
    // Asked after all the loads: the restrictions must have gone to the definitions of the loaded
    // objects, or each later object would inherit them.
    EXPECT_EQ(Db().DatabaseOTD().GetTableStructures()->TableStructureByDescriptor(u"LAYS"_s)->Description()->Tab_Opt() &
                  (readOnly | hidden),
              0u);
}

// General data replaced from lines NAME=VALUE: saved only when something changed.
TEST_P(StepsTest, ReplacingGeneralDataSavesOnlyChanges)
{
    TStringList same;
    // The trailing blanks are cut before the comparison, so the value equals the stored 'Snd 1'
    // and no statement is sent.
    same.Add(u"LONGNAME=Snd 1  "_s);
    Project().OBJECT_ReplaceObjectGeneralData(1, same);
    EXPECT_TRUE(Project().Executes.isEmpty());

    TStringList lines;
    // Shows how a line is split: at the first equals sign, with blanks cut at the ends. The name
    // becomes DRILLER, and the value "Smith & Sons=GmbH" keeps its second equals sign.
    lines.Add(u"DRILLER  =Smith & Sons=GmbH  "_s);
    // A line without an equals sign is passed over without an error and does not stop the others.
    lines.Add(u"no field here"_s);
    Project().OBJECT_ReplaceObjectGeneralData(1, lines);
    EXPECT_EQ(Rows(u"LOC_GD_SEQ"_s, u"LONGNAME, DRILLER"_s), u"Snd 1|Smith & Sons=GmbH"_s);
    for (const QString& statement : SQLs())
        EXPECT_FALSE(statement.contains(Project().SQL_GetTableName(u"LOC_LAYS"_s))) << statement.toStdString();

    // Adds the read-only option to those already set, so the other project options stay as they
    // are.
    Project().ProjectParams()->SetPrjOptions(Project().ProjectParams()->PrjOptions() |
                                             TKClass_ProjectParams::PrjOptReadOnly);
    Project().ResetRecording();
    const QStringList refused = ErrorLines([&] { Project().OBJECT_ReplaceObjectGeneralData(1, lines); });
    ASSERT_FALSE(refused.isEmpty());
    EXPECT_EQ(refused.first(), GetResMessage(2011));
    // The project must refuse before it reads the object, not just before it writes.
    EXPECT_EQ(Project().ReadSets, 0);
}

// Every object of the type, read-only ones skipped and counted at the end.
TEST_P(StepsTest, ReplacingProjectGeneralDataSkipsReadOnlyObjects)
{
    AddRegisterRow(u"PRJ001"_s, 2, u"TESTSEQ"_s, 1, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"S2"_s, u"Sounding 2"_s);
    // The type is written in small letters here and must still match TESTSEQ.
    AddRegisterRow(u"PRJ001"_s, 3, u"testseq"_s, 0, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"S3"_s, u"Sounding 3"_s);
    AddRegisterRow(u"PRJ001"_s, 4, u"OTHER"_s, 0, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"O4"_s, u"Other 4"_s);
    // Objects 2 and 3 get a general data row that could be changed; object 4 needs none, because
    // its type does not match.
    for (int locID = 2; locID <= 3; ++locID)
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, LONGNAME) VALUES ('PRJ001', %2, 1, 'x')"_s.arg(
                T(u"LOC_GD_SEQ"_s))
                .arg(locID));
    TStringList lines;
    lines.Add(u"DRILLER=Smith"_s);
    Project().OBJECT_ReplaceProjectGeneralData(u"TESTSEQ"_s, lines);
    // The two are objects 1 and 3; object 2 is read-only and object 4 is of another type.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1 WHERE DRILLER = 'Smith'"_s.arg(T(u"LOC_GD_SEQ"_s))).toInt(), 2);
    EXPECT_TRUE(Scalar(u"SELECT DRILLER FROM %1 WHERE LOCID = 2"_s.arg(T(u"LOC_GD_SEQ"_s))).isEmpty());
    ASSERT_EQ(FInteraction.Notices.size(), 1);
    // The 1 in the message is the number of skipped read-only objects; the object of the other
    // type does not count as skipped.
    EXPECT_EQ(FInteraction.Notices.at(0).Msg, GetResMessageFmt(2625, {1}));
    EXPECT_EQ(FInteraction.Captions.first(), GetResMessage(3295));
    QStringList names;
    for (const QString& text : FInteraction.Texts) {
        // Other texts are shown as well, so the object names are picked out. They include "Other
        // 4", so the display runs over all objects of the register, also those that are then left
        // alone.
        if (text.startsWith(u"Sounding"_s) || text.startsWith(u"Other"_s))
            names.append(text);
    }
    EXPECT_EQ(names, (QStringList{u"Sounding 1"_s, u"Sounding 2"_s, u"Sounding 3"_s, u"Other 4"_s}));
}

// The database list reaches load and save through the installed project objects.
TEST_P(StepsTest, TheDatabaseListLoadsAndSavesThroughTheProjectObjects)
{
    // Has to come before ProjectObjectsNeeded, which hands out the installed project objects; the
    // removal at the end is its counterpart.
    InstallProjectsServices();
    IKolvexProjectObjects& projects = ProjectObjectsNeeded();
    // Callers get the object as its base type and need not know the class; ObjectAs brings back
    // the concrete type for the checks.
    TKOwned<TK_Kolvex> object = projects.NewKolvexObject();
    ASSERT_NE(ObjectAs<TKClass_KolvexObject>(object.get()), nullptr);
    // The register info is read first, then the object is loaded by the same number.
    projects.LOCREG_ReadInfo(Project(), 1, lrlLOC, tuc_original);
    projects.OBJECT_Load(Project(), *object, 1);
    auto& loaded = *ObjectAs<TKClass_KolvexObject>(object.get());
    EXPECT_EQ(loaded.GENDATA_GetLongName(), u"Snd 1"_s);
    TKClass_TableData& layers = *loaded.TABLES_FindTable(u"LAYS"_s)->GetTableData();
    layers.Record(0)->SetValue(3, u"Loam"_s);
    layers.Record(0)->SetRecordState(trst_update);
    layers.WasUpdateC = true;
    EXPECT_TRUE(projects.OBJECT_SaveUpdates(Project(), *object, false));
    EXPECT_EQ(Rows(u"LOC_LAYS"_s, u"TEXT"_s), u"Loam\nSand 2"_s);
    RemoveProjectsServices();
}

// Without well versions a changed filter table feeds the filter register in the same command
// set; with only the register tables asked for, the register alone is written.
TEST_P(StepsTest, AChangedFilterUpdatesTheFilterRegisterInTheSameSet)
{
    // Takes away the version of the object; the loop below also takes the version tables out of
    // its type, because their presence in the type is what shuts out FILT.
    Run(u"DELETE FROM %1"_s.arg(T(u"LOC_WVER"_s)));
    AddInterval(u"LOC_FILREG"_s, u"PRJ001"_s, 1, 1, u"PRJ0010001FIL001"_s, u"2"_s, u"4"_s, QString());
    // The passes build on each other: the first writes 5 to FILT and to the register, the second
    // writes 6 to the register alone, so the stored FILT row must still say 5.
    for (const bool onlyRegister : {false, true}) {
        SCOPED_TRACE(onlyRegister);
        TKOwned<TKClass_KolvexObject> object = Load();
        // The object type without its version tables.
        for (const QString& descriptor : {u"WVER"_s, u"WFIL"_s})
            object->GetObjectTypeDefinitions()->GetTableStructures()->TableStructureByDescriptor(descriptor)
                ->Description()->SetTab_Type(40);
        object->TABLES_DeleteTable(u"FILT"_s);
        TKClass_Table* filters = object->TABLES_CreateObjectTable(u"FILT"_s);
        ASSERT_NE(filters, nullptr);
        TKClass_TableData& data = *filters->GetTableData();
        TKClass_Record* record = data.AppendRecord(1, false);
        record->SetValue(2, u"PRJ0010001FIL001"_s);
        record->SetValue(3, u"2"_s);
        record->SetValue(4, onlyRegister ? u"6"_s : u"5"_s);
        record->SetValue(5, u"F1"_s);
        // The record stands for the stored row 1, so the record numbers are taken over first and
        // the record is marked afterwards; the save then sends an UPDATE and not an INSERT.
        data.RecordIDs_Create();
        record->SetRecordState(trst_update);
        data.WasUpdateC = true;
        // Fills the cached filters of object 1, so that the check at the end of the pass can see
        // them dropped.
        Project().LOCREG_ReadInfo(1, lrlAll, tuc_original);
        ASSERT_EQ(Project().LOCRegInfo().FilLocId, 1);
        Project().ResetRecording();
        Project().OBJECT_Save(*object, onlyRegister ? TPJO_SaveLOCOptions(slo_OnlyRegTabs) : TPJO_SaveLOCOptions());
        const QStringList sql = SQLs();
        // Filter table and register go out as one set, so the two cannot end up in different
        // states.
        EXPECT_EQ(Project().ExecuteSets, 1);
        ASSERT_EQ(sql.size(), onlyRegister ? 1 : 2);
        const QString registerUpdate = u"UPDATE "_s + Project().SQL_GetTableName(u"LOC_FILREG"_s) +
                                       u" SET  INVID = :P2, INVZBEG = :P3, INVZEND = :P4, INVNAME = :P5  WHERE "_s +
                                       Project().SQL_GetLocIDClausel(1) + u" AND (RECID = :P1)"_s;
        // The register update comes last, after the statement for the filter table itself.
        EXPECT_EQ(sql.last(), registerUpdate);
        if (!onlyRegister) {
            EXPECT_TRUE(sql.first().startsWith(u"UPDATE "_s + Project().SQL_GetTableName(u"LOC_FILT"_s)));
        }
        EXPECT_EQ(Rows(u"LOC_FILREG"_s, u"INVZEND, INVNAME"_s), onlyRegister ? u"6|F1"_s : u"5|F1"_s);
        EXPECT_EQ(Rows(u"LOC_FILT"_s, u"INVZEND"_s), u"5"_s);
        // The cached filters are dropped.
        EXPECT_EQ(Project().LOCRegInfo().FilLocId, -1);
    }
}

// A sort order packages bring is taken only as field names with a direction; anything else is
// refused before any table is read.
TEST_P(StepsTest, AConfiguredSortOrderIsCheckedBeforeAnyRead)
{
    // The variable is added to the database's own definitions, because the loads below take their
    // object type from there.
    auto* definitions = dynamic_cast<TKClass_ObjectTypeDefinitions*>(&Db().DatabaseOTD());
    ASSERT_NE(definitions, nullptr);
    TKClass_ObjectTypeVars* variables = definitions->FindObjectTypeVars(u"TESTSEQ"_s);
    ASSERT_NE(variables, nullptr);
    auto* order = static_cast<TKClass_ObjectTypeVar*>(
        variables->AddClassToCollection(TK_KolvexClass::Of<TKClass_ObjectTypeVar>()));
    order->SetVarType(TKClass_ObjectTypeVar::TypeSQLOrder);
    // For a sort order the long name holds the descriptor of the table it applies to.
    order->SetLongName(u"LAYS"_s);
    struct Case {
        QString order;
        QString sql;   // the end of the layer SELECT; empty: refused
    };
    // The accepted order comes out in capitals. The refused ones are a second statement, a
    // subselect, a name that is not a field of the table, and a word that is no direction.
    const QList<Case> cases{
        {u"text desc, depth"_s, u" ORDER BY TEXT DESC, DEPTH"_s},
        {u"DEPTH; DELETE FROM LOC_LAYS"_s, QString()},
        {u"(SELECT 1)"_s, QString()},
        {u"NOFIELD"_s, QString()},
        {u"DEPTH UP"_s, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order.toStdString());
        // The same variable is given a new order in each case, so there is no more than one order
        // for LAYS at a time.
        order->SetValue(c.order);
        // Without this the register row could come from the cache, and the count of one read set
        // for a refused order would not hold.
        Project().LOCRegInfo().Clear();
        Project().ResetRecording();
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        const QStringList lines = ErrorLines([&] { Project().OBJECT_LoadByID(*object, 1, {}, {}); });
        if (c.sql.isEmpty()) {
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_EQ(lines.last(), GetResMessage(2014));
            EXPECT_EQ(Project().ReadSets, 1);   // the register row only
            continue;
        }
        EXPECT_TRUE(lines.isEmpty()) << lines.join(u" / "_s).toStdString();
        bool found = false;
        // A load reads several tables, so the layer SELECT is searched for; endsWith makes sure
        // that nothing follows the sort order.
        for (const auto& read : Project().Reads)
            found = found || (read.SQL.contains(Project().SQL_GetTableName(u"LOC_LAYS"_s)) && read.SQL.endsWith(c.sql));
        EXPECT_TRUE(found);
    }
    // Two layers of object 1 and one of object 2: no statement hidden in a sort order has been
    // run.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1"_s.arg(T(u"LOC_LAYS"_s))).toInt(), 3);
}

// A table descriptor that could change a statement is refused before anything is read.
// Loaded without values, the sequences come one by one for drawing, each blob read once; a
// full load afterwards splits the values, and unloading empties them again.
TEST_P(StepsTest, DataSequencesLoadedForDrawingOnceAndCompletelyOnDemand)
{
    PutSequenceBlob(6, u"9\t1\r\n"_s);
    // Type 11 is skipped, so the sequences are known from the register but their blobs are not
    // read yet.
    TKOwned<TKClass_KolvexObject> object = Load({}, Set({11}));
    ASSERT_FALSE(object->DataSeqDataLoaded);
    // Gives an empty list for a missing table as well as for one without records, so the checks
    // for "nothing loaded" accept both.
    const auto texts = [](const TKClass_Table* table) {
        QStringList list;
        for (qsizetype i = 0; table && i < table->GetRecordCount(); ++i)
            list.append(table->GetRecord(i)->GetValue(2) + u"|"_s + table->GetRecord(i)->GetValue(3) + u"|"_s +
                        table->GetRecord(i)->GetValue(4));
        return list;
    };
    // The name is given in capitals and finds "Cone", so case does not matter. With false as first
    // argument the values go to the sequence's own table and the common value table stays empty.
    object->DATASEQ_CheckLoadGraphicData(false, u"CONE"_s);
    const QStringList cone{u"5|0.50|12,5 \u00fc\u00e4"_s, u"5|1.00|13"_s};
    EXPECT_EQ(texts(object->DATASEQ_GetTable(5)), cone);
    EXPECT_EQ(object->DATASEQ_GetTable(5)->GetDisplayName(), u"Cone"_s);
    EXPECT_TRUE(texts(object->DATASEQ_GetTable(6)).isEmpty());
    EXPECT_TRUE(texts(object->TABLES_FindTableByType(quint16(11))).isEmpty());

    // The stored blob changes; a second call does not read it again.
    PutSequenceBlob(5, u"3\t4\r\n"_s);
    object->DATASEQ_CheckLoadGraphicData(false, u"Cone"_s);
    EXPECT_EQ(texts(object->DATASEQ_GetTable(5)), cone);
    // All names: only the sequence not read yet, appended to the value table as well.
    object->DATASEQ_CheckLoadGraphicData(true, QStringList{QString()});
    EXPECT_EQ(texts(object->DATASEQ_GetTable(6)), QStringList{u"6|9|1"_s});
    EXPECT_EQ(texts(object->TABLES_FindTableByType(quint16(11))), QStringList{u"6|9|1"_s});

    // A sequence created in memory has no blob: drawing it keeps what was put into it.
    TKClass_Table* created = object->DATASEQ_CreateNew(u"Computed"_s);
    // Its one record exists in memory only; reading a blob that is not there must not clear it.
    created->GetTableData()->AppendRecord()->SetValue(3, u"1"_s);
    object->DATASEQ_CheckLoadGraphicData(false, u"Computed"_s);
    EXPECT_EQ(created->GetRecordCount(), 1);

    object->DATASEQ_UnloadData();
    EXPECT_FALSE(object->DataSeqDataLoaded);
    // Reads all blobs afresh, so sequence 5 now shows the changed blob "3|4" that the calls for
    // drawing had passed over.
    object->DATASEQ_CheckLoadData();
    EXPECT_TRUE(object->DataSeqDataLoaded);
    EXPECT_EQ(texts(object->DATASEQ_GetTable(5)), QStringList{u"5|3|4"_s});
    EXPECT_EQ(texts(object->DATASEQ_GetTable(6)), QStringList{u"6|9|1"_s});
    const TKClass_Table* values = object->TABLES_FindTableByType(quint16(11));
    ASSERT_NE(values, nullptr);
    // Values loaded on demand must not look like inserted, changed or deleted records, or a save
    // would write them back.
    EXPECT_FALSE(values->GetTableData()->RecordIDs_HasDelUpdIns());

    object->DATASEQ_UnloadData();
    EXPECT_FALSE(object->DataSeqDataLoaded);
    // Unloading empties the tables but keeps them, so the pointer taken before is still used here.
    EXPECT_EQ(values->GetRecordCount(), 0);
    EXPECT_EQ(object->DATASEQ_GetTable(5)->GetRecordCount(), 0);
}

TEST_P(StepsTest, APlainDescriptorIsNeededBeforeAnyRead)
{
    // Loads with the proper descriptor first and then renames it in the definitions of this
    // object, so that the second load meets the bad name and nothing else is wrong.
    TKOwned<TKClass_KolvexObject> object = Load();
    TKClass_TableStructure* layers =
        object->GetObjectTypeDefinitions()->GetTableStructures()->TableStructureByDescriptor(u"LAYS"_s);
    ASSERT_NE(layers, nullptr);
    // A blank, then the end of a statement with a comment behind it, and last a name of plain
    // letters that is nine long, one more than K1GRACTN.
    for (const QString& descriptor : {u"LAYS X"_s, u"LAYS;--"_s, u"LAYSLAYSL"_s}) {
        SCOPED_TRACE(descriptor.toStdString());
        layers->Description()->SetTab_Desc(descriptor);
        // Clears the reads of the first load and of the case before, so that zero read sets speaks
        // for this case.
        Project().ResetRecording();
        EXPECT_FALSE(ErrorLines([&] { Project().OBJECT_LoadFromDatabase(*object, {}, {}, u"LOC_"_s); }).isEmpty());
        EXPECT_EQ(Project().ReadSets, 0);
    }
}

// An object of another database's version of the type takes this database's version; the values
// follow by field name.
TEST_P(StepsTest, AnObjectTakesTheTypeVersionOfThisDatabase)
{
    TKOwned<TKClass_KolvexObject> source = Load();
    TKClass_TableStructure* sourceLayers =
        source->GetObjectTypeDefinitions()->GetTableStructures()->TableStructureByDescriptor(u"LAYS"_s);
    // The source's own version has an extra field before TEXT.
    source->TABLES_DeleteTable(u"LAYS"_s);
    // TEXT moves from value 3 to value 4, and OLDCODE takes its old place. Copying by position
    // would thus put "X1" into TEXT, while copying by name gives "Clay".
    sourceLayers->FieldDefs()->RenameField(u"TEXT"_s, u"OLDCODE"_s);
    sourceLayers->FieldDefs()->AddField(u"TEXT"_s, u"C"_s, 80, 0);
    TKClass_Table* layers = source->TABLES_CreateObjectTable(u"LAYS"_s);
    ASSERT_NE(layers, nullptr);
    TKClass_Record* record = layers->GetTableData()->AppendRecord(4, true);
    record->SetValue(2, u"2.5"_s);
    record->SetValue(3, u"X1"_s);
    record->SetValue(4, u"Clay"_s);
    TKOwned<TKClass_KolvexObject> destination = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // The order matters: with clear set, the source tables are emptied, so that pass has to come
    // last. The destination is used twice and must still end with one record, not two.
    for (const bool clear : {false, true}) {
        SCOPED_TRACE(clear);
        Project().OBJECT_AssignObjectTypeVersions(*source, *destination, clear);
        EXPECT_EQ(destination->GetObjectDescriptor(), u"TESTSEQ"_s);
        EXPECT_EQ(destination->GetProjectID(), u"PRJ001"_s);
        // The type, the project and the values are taken over but not the object number, so the
        // destination does not pass for the stored object 1.
        EXPECT_EQ(destination->GetLocID(), 0);
        const TKClass_Table* copied = destination->TABLES_FindTable(u"LAYS"_s);
        ASSERT_NE(copied, nullptr);
        EXPECT_FALSE(copied->GetFieldDefs()->HasField(u"OLDCODE"_s));
        ASSERT_EQ(copied->GetRecordCount(), 1);
        EXPECT_EQ(copied->GetRecord(0)->RecordID, 4);
        EXPECT_EQ(copied->GetRecord(0)->GetValue(2), u"2.5"_s);
        EXPECT_EQ(copied->GetRecord(0)->GetValue(3), u"Clay"_s);
        EXPECT_EQ(destination->GENDATA_GetLongName(), u"Snd 1"_s);
        // Here layers is the source's table: it keeps its record in the first pass and gives it up
        // in the second.
        EXPECT_EQ(layers->GetRecordCount(), clear ? 0 : 1);
    }
}

// Each test runs once, on SQLite; a further backend would be added to the list of values and named
// by the same function.
INSTANTIATE_TEST_SUITE_P(Backends, StepsTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_DatabaseProject_LoadSaveSteps_test
