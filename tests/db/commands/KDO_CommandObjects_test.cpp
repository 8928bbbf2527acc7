#include "db/commands/KDO_CommandObjects.h"

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/DateTimeText.h"
#include "core/util/NumberParsing.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace KDO_CommandObjects_test {
namespace {

// The expected bytes of a stream, written field by field as the format describes them.
class TBytes {
public:
    TBytes& U8(quint8 v) { return Raw(&v, 1); }
    TBytes& I16(qint16 v) { return Raw(&v, 2); }
    TBytes& I32(qint32 v) { return Raw(&v, 4); }
    TBytes& U32(quint32 v) { return Raw(&v, 4); }
    TBytes& Text(const QString& text)
    {
        U32(quint32(text.size() * 2));
        return Raw(text.utf16(), text.size() * 2);
    }
    TBytes& Bytes(const QByteArray& bytes)
    {
        FBytes += bytes;
        return *this;
    }
    // A nested object: its stream type id, then its data.
    TBytes& Object(qint16 id) { return I16(id); }
    // A collection: its count (the items follow).
    TBytes& Count(qint32 count) { return I32(count); }
    const QByteArray& Get() const { return FBytes; }

private:
    TBytes& Raw(const void* data, qsizetype size)
    {
        FBytes.append(static_cast<const char*>(data), size);
        return *this;
    }
    QByteArray FBytes;
};

constexpr qint16 kColl = 50;

QByteArray Written(TSObject* object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        TSWriter writer(&buffer);
        writer.Put(object);
        writer.Flush();
    }
    return bytes;
}

template <class T>
TKOwned<T> Read(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    TSReader reader(&buffer);
    TSObject* object = reader.Get();
    T* typed = dynamic_cast<T*>(object);
    if (!typed)
        FreeObject(object);
    EXPECT_EQ(reader.Remaining(), 0);
    return TKOwned<T>(typed);
}

// What reading the bytes raises: "bad block" when the error names the damaged stream (1631),
// else the message id; "none" when nothing is raised.
std::string ReadError(const QByteArray& bytes)
{
    try {
        Read<TSObject>(bytes);
    } catch (const EKolvexError& e) {
        if (e.Errors().contains(QStringLiteral("The file has an internal error (bad block).")))
            return "bad block";
        return std::to_string(e.KDError());
    }
    return "none";
}

QList<qint16> ColumnsOf(const TKDO_DF_DataRecord& record)
{
    QList<qint16> columns;
    for (qsizetype i = 0; i < record.Count(); ++i)
        columns.append(record.Entry(i)->Idx);
    return columns;
}

class CommandObjectsTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        RegisterMessageClasses();
        RegisterCollStreamClasses();
        RegisterKDOCommandStreamClasses();
    }
};

// ---- Data records ----

TEST_F(CommandObjectsTest, DataRecordHoldsEachNonEmptyValueOnceInTheOrderFirstSet)
{
    TKOwned<TKDO_DF_DataRecord> record(new TKDO_DF_DataRecord(7));
    record->SetValue(3, QStringLiteral("x"));
    record->SetValue(5, QStringLiteral("y"));
    record->SetValue(3, QString());
    record->SetValue(3, QStringLiteral("z"));
    EXPECT_EQ(ColumnsOf(*record), (QList<qint16>{5, 3}));
    record->SetValue(5, QStringLiteral("w"));  // a replacement keeps its place
    EXPECT_EQ(ColumnsOf(*record), (QList<qint16>{5, 3}));
    EXPECT_EQ(record->GetStringValue(5), u"w");
    record->SetValue(-1, QStringLiteral("q"));
    record->SetValue(9, QString());  // removing an absent value
    EXPECT_EQ(record->Count(), 2);
    EXPECT_EQ(record->GetIdxOfIdx(3), 1);
    EXPECT_EQ(record->GetIdxOfIdx(4), -1);
    EXPECT_EQ(record->GetStringValue(-1), u"");
    EXPECT_EQ(record->GetStringValue(4), u"");
    EXPECT_THROW(record->SetValue(40000, QStringLiteral("x")), EListError);
}

TEST_F(CommandObjectsTest, DataRecordValuesReadAndWriteTheNeutralForms)
{
    TKOwned<TKDO_DF_DataRecord> record(new TKDO_DF_DataRecord());
    double date = 0;
    double time = 0;
    ASSERT_TRUE(TryEncodeDate(2026, 3, 5, date));
    ASSERT_TRUE(TryEncodeTime(7, 4, 30, 600, time));
    record->SetIntValue(0, -1234567890123LL);
    record->SetDateValue(1, date);
    record->SetTimeStamp(2, date + time);
    record->SetValue(3, QStringLiteral(" 12.75 "));
    record->SetValue(4, QStringLiteral("1,5"));
    record->SetValue(5, QStringLiteral("05.03.2026 07:04"));
    record->SetValue(6, QStringLiteral("31.02.2026"));
    EXPECT_EQ(record->GetStringValue(0), u"-1234567890123");
    EXPECT_EQ(record->GetIntValue(0), 0);  // beyond 32 bits: no integer
    EXPECT_EQ(record->GetStringValue(1), u"05.03.2026");
    EXPECT_EQ(record->GetStringValue(2), u"05.03.2026 07:04:30");
    EXPECT_EQ(record->GetDateValue(1), date);
    EXPECT_DOUBLE_EQ(record->GetTimeStamp(5), date + 7.0 / 24 + 4.0 / 1440);
    EXPECT_EQ(record->GetDateValue(6), 0.0);
    EXPECT_EQ(record->GetTimeStamp(9), 0.0);
    EXPECT_EQ(record->GetRealValue(3), 12.75);
    EXPECT_EQ(record->GetRealValue(9), 0.0);  // an empty column
    EXPECT_THROW(record->GetRealValue(4), EConvertError);
    EXPECT_EQ(record->GetIntValue(3), 0);
}

TEST_F(CommandObjectsTest, AssignCopiesRecordsAndColumnLists)
{
    TKOwned<TKDO_DF_DataRecords> records(new TKDO_DF_DataRecords());
    records->Add(new TKDO_DF_DataRecord(4))->SetValue(2, QStringLiteral("a"));
    records->Add(new TKDO_DF_DataRecord(5))->SetValue(0, QStringLiteral("b"));
    TKOwned<TKDO_DF_DataRecords> copy(new TKDO_DF_DataRecords());
    copy->Add(new TKDO_DF_DataRecord(99));
    copy->Assign(*records);
    ASSERT_EQ(copy->Count(), 2);
    EXPECT_EQ(copy->Record(0)->RecID, 4);
    EXPECT_EQ(copy->Record(1)->GetStringValue(0), u"b");
    records->Record(0)->SetValue(2, QStringLiteral("changed"));
    EXPECT_EQ(copy->Record(0)->GetStringValue(2), u"a");

    TKOwned<TKDO_DF_TabDef> tabDef(new TKDO_DF_TabDef());
    tabDef->Add(new TKDO_DF_FldEntry(QStringLiteral("ID"), u'N', 10, 0, 3, 3, 7));
    tabDef->Add(new TKDO_DF_FldEntry(QStringLiteral("Name"), u'C', 40, 0, 0, 1, 8));
    tabDef->Add(new TKDO_DF_FldEntry(QStringLiteral("NAME"), u'C', 20, 0, 1, 1, 9));
    TKOwned<TKDO_DF_TabDef> tabCopy(new TKDO_DF_TabDef());
    tabCopy->Assign(*tabDef);
    EXPECT_EQ(tabCopy->Count(), 3);
    EXPECT_EQ(tabCopy->GetIndexCount(), 2);
    EXPECT_EQ(tabCopy->FindField(QStringLiteral("name"))->FldUnits1, 40);
    EXPECT_EQ(tabCopy->FindField(QStringLiteral("id"))->PhysIndex, 7);
    EXPECT_EQ(tabCopy->FindField(QStringLiteral("MISSING")), nullptr);
}

TEST_F(CommandObjectsTest, UnitConversionStoresFourDecimals)
{
    TKDO_DF_FldEntry plain(QStringLiteral("V"), u'N', 10, 2, 0, 6, 0);
    TKDO_DF_FldEntry converted(QStringLiteral("V"), u'N', 10, 2, 1u << 19, 6, 0);
    EXPECT_FALSE(plain.UnitConversion());
    EXPECT_EQ(plain.PhysicalFldUnits2(), 2);
    EXPECT_TRUE(converted.UnitConversion());
    EXPECT_EQ(converted.PhysicalFldUnits2(), 4);
}

// ---- Stream layouts ----

TEST_F(CommandObjectsTest, FieldEntryIsWrittenInEighteenBytes)
{
    TKOwned<TKDO_DF_FldEntry> entry(new TKDO_DF_FldEntry(QStringLiteral("ID"), u'N', 10, 0, 3, 3, 42));
    const QByteArray expected = QByteArray::fromHex("770E04000000490044004E0A000300000003");
    EXPECT_EQ(Written(entry.get()).toHex(' '), expected.toHex(' '));
    TKOwned<TKDO_DF_FldEntry> back = Read<TKDO_DF_FldEntry>(expected);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->FldName, u"ID");
    EXPECT_EQ(back->FldType, u'N');
    EXPECT_EQ(back->FldUnits1, 10);
    EXPECT_EQ(back->FldOpt, 3u);
    EXPECT_EQ(back->FldBDETyp, 3);
    EXPECT_EQ(back->PhysIndex, 0);  // not stored
}

TEST_F(CommandObjectsTest, EveryClassWritesItsStoredLayout)
{
    // Data record 12 with the values 2 = "a" and 0 = "bc".
    const auto dataRecordBytes = [] {
        TBytes b;
        b.Object(3701).I16(12).Object(kColl).Count(2);
        b.Object(3700).I16(2).Text(QStringLiteral("a"));
        b.Object(3700).I16(0).Text(QStringLiteral("bc"));
        return b.Get();
    };
    const auto makeRecord = [] {
        auto* record = new TKDO_DF_DataRecord(12);
        record->SetValue(2, QStringLiteral("a"));
        record->SetValue(0, QStringLiteral("bc"));
        return record;
    };
    const auto fldEntryBytes = [](const QString& name, char type, quint8 len, quint8 dec, quint32 opt, quint8 bde) {
        TBytes b;
        b.Object(3703).Text(name).U8(quint8(type)).U8(len).U8(dec).U32(opt).U8(bde);
        return b.Get();
    };
    const QByteArray tabDefBytes = TBytes().Object(3704).Count(1).Get() + fldEntryBytes(QStringLiteral("ID"), 'N', 10, 0, 3, 3);
    const auto makeTabDef = [](TKDO_DF_TabDef& tabDef) {
        tabDef.Add(new TKDO_DF_FldEntry(QStringLiteral("ID"), u'N', 10, 0, 3, 3, 5));
    };
    const QByteArray sqlBytes = TBytes().Object(3706).Text(QStringLiteral("SELECT ID FROM T")).Get();

    struct Row {
        const char* name;
        std::function<TSObject*()> make;
        QByteArray expected;
    };
    std::vector<Row> rows;
    rows.push_back({"ColEntry", [] { return new TKDO_DF_ColEntry(-3, QStringLiteral("Ä")); },
                    TBytes().Object(3700).I16(-3).Text(QStringLiteral("Ä")).Get()});
    rows.push_back({"DataRecord", [&] { return makeRecord(); }, dataRecordBytes()});
    rows.push_back({"DataRecords",
                    [&] {
                        auto* records = new TKDO_DF_DataRecords();
                        records->Add(makeRecord());
                        return records;
                    },
                    TBytes().Object(3702).Count(1).Get() + dataRecordBytes()});
    rows.push_back({"TabDef",
                    [&] {
                        auto* tabDef = new TKDO_DF_TabDef();
                        makeTabDef(*tabDef);
                        return tabDef;
                    },
                    tabDefBytes});
    rows.push_back({"DatabaseInfo",
                    [] {
                        auto* info = new TKDO_DF_DatabaseInfo();
                        info->CmdID = 0x01020304;
                        info->AliasServerDB = QStringLiteral("srv");
                        info->AliasUserName = QStringLiteral("bob");
                        info->AliasPassword = QStringLiteral("secret");
                        return info;
                    },
                    TBytes().Object(3705).I32(0x01020304).Text(QStringLiteral("srv")).Text(QStringLiteral("bob")).Text({}).Get()});
    rows.push_back({"SQLCmd", [] { return new TKDO_DF_SQLCmd(QStringLiteral("SELECT ID FROM T")); }, sqlBytes});
    rows.push_back({"DDLCommand",
                    [&] {
                        auto* ddl = new TKDO_DF_DDLCommand();
                        ddl->DDLAction = tddl_AddField;
                        ddl->TableName = QStringLiteral("KOLVEX_LOCREG");
                        makeTabDef(*ddl->TabDef);
                        ddl->RaiseException = false;
                        ddl->ExtendTabDef = true;
                        ddl->TabExists = true;
                        ddl->StrCheckOK = false;
                        ddl->AllowAlternateOrder = true;  // not stored
                        return ddl;
                    },
                    TBytes().Object(3707).U8(7).Text(QStringLiteral("KOLVEX_LOCREG")).Get() + tabDefBytes +
                        TBytes().U8(0).U8(1).U8(1).U8(0).Get()});
    rows.push_back({"DDLCommandSet",
                    [] {
                        auto* set = new TKDO_DF_DDLCommandSet();
                        set->Add(new TKDO_DF_DDLCommand())->TableName = QStringLiteral("T");
                        return set;
                    },
                    TBytes().Object(3708).Object(kColl).Count(1).Object(3707).U8(0).Text(QStringLiteral("T")).Object(3704).Count(0).U8(1).U8(0).U8(0).U8(0).Get()});
    rows.push_back({"ExecuteCommand",
                    [&] {
                        auto* exec = new TKDO_DF_ExecuteCommand();
                        exec->SQLCmd->SQLCmd = QStringLiteral("SELECT ID FROM T");
                        makeTabDef(*exec->TabDef);
                        exec->DataRecords->Add(makeRecord());
                        return exec;
                    },
                    TBytes().Object(3709).Get() + sqlBytes + tabDefBytes + TBytes().Object(3702).Count(1).Get() +
                        dataRecordBytes()});
    rows.push_back({"ExecuteCommandSet",
                    [] {
                        auto* set = new TKDO_DF_ExecuteCommandSet();
                        set->Add(new TKDO_DF_ExecuteCommand());
                        return set;
                    },
                    TBytes().Object(3710).Object(kColl).Count(1).Object(3709).Object(3706).Text({}).Object(3704).Count(0).Object(3702).Count(0).Get()});
    rows.push_back({"ReadCommand",
                    [&] {
                        auto* read = new TKDO_DF_ReadCommand();
                        read->SQLCmd->SQLCmd = QStringLiteral("SELECT ID FROM T");
                        makeTabDef(*read->TabDef);
                        read->RecIDField = -1;
                        read->ReadColumns = 0x7FFFFFFF;
                        read->ExtendTabDef = true;
                        read->AllowAlternateOrder = true;  // not stored
                        return read;
                    },
                    TBytes().Object(3711).Get() + sqlBytes + tabDefBytes +
                        TBytes().Object(3702).Count(0).I32(-1).I32(0x7FFFFFFF).U8(1).Get()});
    rows.push_back({"ReadCommandSet",
                    [] {
                        auto* set = new TKDO_DF_ReadCommandSet();
                        set->Add(new TKDO_DF_ReadCommand());
                        return set;
                    },
                    TBytes().Object(3712).Object(kColl).Count(1).Object(3711).Object(3706).Text({}).Object(3704).Count(0).Object(3702).Count(0).I32(0).I32(0).U8(0).Get()});
    rows.push_back({"GetBlobCmd",
                    [] {
                        auto* get = new TKDO_DF_GetBlobCmd();
                        get->SQLCmd->SQLCmd = QStringLiteral("B");
                        get->ReadNoEOF = true;
                        get->BlobData->write(QByteArray("\x00\x01\xFF", 3));
                        return get;
                    },
                    TBytes().Object(3713).Object(3706).Text(QStringLiteral("B")).U8(1).I32(3).Bytes(QByteArray("\x00\x01\xFF", 3)).Get()});
    rows.push_back({"PutBlobCmd",
                    [] {
                        auto* put = new TKDO_DF_PutBlobCmd();
                        put->SQLTabName = QStringLiteral("T");
                        put->FldName = QStringLiteral("F");
                        put->Clausel = QStringLiteral("ID=1");
                        put->FldTyp = 15;
                        put->BlobData->write(QByteArray("xyz"));
                        return put;
                    },
                    TBytes().Object(3714).Text(QStringLiteral("T")).Text(QStringLiteral("F")).Text(QStringLiteral("ID=1")).U8(15).I32(3).Bytes("xyz").Get()});

    for (const Row& row : rows) {
        TKOwned<TSObject> object(row.make());
        const QByteArray written = Written(object.get());
        EXPECT_EQ(written.toHex(' '), row.expected.toHex(' ')) << row.name;
        // Reading the layout and writing it again gives the same bytes (the password excepted,
        // which is never written).
        TKOwned<TSObject> back = Read<TSObject>(row.expected);
        ASSERT_TRUE(back) << row.name;
        EXPECT_EQ(back->ClassType(), object->ClassType()) << row.name;
        EXPECT_EQ(Written(back.get()).toHex(' '), row.expected.toHex(' ')) << row.name;
    }
}

TEST_F(CommandObjectsTest, DatabaseInfoReadsAStoredPasswordButNeverWritesOne)
{
    const QByteArray old = TBytes().Object(3705).I32(1).Text(QStringLiteral("s")).Text(QStringLiteral("u")).Text(QStringLiteral("pw")).Get();
    TKOwned<TKDO_DF_DatabaseInfo> info = Read<TKDO_DF_DatabaseInfo>(old);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->AliasPassword, u"pw");
    EXPECT_FALSE(Written(info.get()).contains(QByteArray("p\0w\0", 4)));
}

TEST_F(CommandObjectsTest, RecordNumbersOutsideSixteenBitsAreRefusedWhenWritten)
{
    for (qint32 recID : {32767, -32768}) {
        TKOwned<TKDO_DF_DataRecord> record(new TKDO_DF_DataRecord(recID));
        TKOwned<TKDO_DF_DataRecord> back = Read<TKDO_DF_DataRecord>(Written(record.get()));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->RecID, recID);
    }
    for (qint32 recID : {32768, -32769, 100000}) {
        TKOwned<TKDO_DF_DataRecord> record(new TKDO_DF_DataRecord(recID));
        try {
            Written(record.get());
            ADD_FAILURE() << recID << " was written";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), 1639);
            EXPECT_EQ(e.Message(), u"This value lies outside the range from -32768  to 32767.");
            EXPECT_EQ(e.Errors().last(), u"RecID " + QString::number(recID));
        }
    }
}

TEST_F(CommandObjectsTest, DamagedStreamsRaiseTheBadBlockError)
{
    struct Row {
        const char* name;
        QByteArray bytes;
        const char* error;
    };
    const Row rows[] = {
        {"record without its values", TBytes().Object(3701).I16(1).Object(0).Get(), "bad block"},
        {"record values of another class",
         TBytes().Object(3701).I16(1).Object(3704).Count(0).Get(), "bad block"},
        {"record value that is no column entry",
         TBytes().Object(3701).I16(1).Object(kColl).Count(1).Object(3706).Text({}).Get(), "bad block"},
        {"column list with another item", TBytes().Object(3704).Count(1).Object(3700).I16(0).Text({}).Get(), "bad block"},
        {"unknown action", TBytes().Object(3707).U8(9).Text({}).Object(3704).Count(0).U8(0).U8(0).U8(0).U8(0).Get(), "bad block"},
        {"command set with a foreign command",
         TBytes().Object(3712).Object(kColl).Count(1).Object(3706).Text({}).Get(), "bad block"},
        {"blob longer than the stream", TBytes().Object(3714).Text({}).Text({}).Text({}).U8(0).I32(1000).Bytes("ab").Get(), "bad block"},
        {"text longer than the stream", TBytes().Object(3706).U32(400).Bytes("ab").Get(), "bad block"},
        {"unknown stream type", TBytes().Object(3799).Get(), "3208"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ReadError(row.bytes), row.error) << row.name;
}

TEST_F(CommandObjectsTest, BlobCountsOfZeroOrLessLeaveTheStreamEmpty)
{
    for (qint32 count : {0, -5}) {
        TKOwned<TKDO_DF_GetBlobCmd> get =
            Read<TKDO_DF_GetBlobCmd>(TBytes().Object(3713).Object(3706).Text({}).U8(0).I32(count).Get());
        ASSERT_TRUE(get);
        EXPECT_EQ(get->BlobData->Size(), 0);
    }
}

TEST_F(CommandObjectsTest, FullCommandSetsSurviveARoundTrip)
{
    TKOwned<TKDO_DF_ReadCommandSet> readSet(new TKDO_DF_ReadCommandSet());
    for (int c = 0; c < 2; ++c) {
        TKDO_DF_ReadCommand* read = readSet->Add(new TKDO_DF_ReadCommand());
        read->SQLCmd->SQLCmd = QStringLiteral("SELECT ID, NAME FROM KOLVEX_LOCREG WHERE PRJID = :P0");
        read->TabDef->Add(new TKDO_DF_FldEntry(QStringLiteral("ID"), u'N', 10, 0, 3, 3, 0));
        read->TabDef->Add(new TKDO_DF_FldEntry(QStringLiteral("NAME"), u'C', 40, 0, 0, 1, 1));
        read->RecIDField = c == 0 ? -1 : 0;
        read->ReadColumns = -1;
        for (int r = 0; r < 3; ++r) {
            TKDO_DF_DataRecord* record = read->DataRecords->Add(new TKDO_DF_DataRecord(r + 1));
            record->SetIntValue(0, r * 10);
            record->SetValue(1, QStringLiteral("Bohrung \u00e4 %1").arg(r));
        }
    }
    TKOwned<TKDO_DF_ExecuteCommandSet> execSet(new TKDO_DF_ExecuteCommandSet());
    TKDO_DF_ExecuteCommand* exec = execSet->Add(new TKDO_DF_ExecuteCommand());
    exec->SQLCmd->SQLCmd = QStringLiteral("UPDATE T SET A = :P1 WHERE ID = :P0");
    exec->TabDef->Add(new TKDO_DF_FldEntry(QStringLiteral("ID"), u'N', 10, 0, 3, 3, 0));
    exec->TabDef->Add(new TKDO_DF_FldEntry(QStringLiteral("A"), u'M', 0, 0, 0, 16, 0));
    exec->AppendRecord()->SetValue(1, QString(300, u'x'));
    TKOwned<TKDO_DF_DDLCommandSet> ddlSet(new TKDO_DF_DDLCommandSet());
    TKDO_DF_DDLCommand* ddl = ddlSet->Add(new TKDO_DF_DDLCommand());
    ddl->DDLAction = tddl_CheckOrCreate;
    ddl->TableName = QStringLiteral("KOLVEX_SYS_RIGHTS");
    ddl->TabDef->Add(new TKDO_DF_FldEntry(QStringLiteral("RIGHT"), u'S', 0, 0, 0, 11, 0));

    for (TSObject* set : {static_cast<TSObject*>(readSet.get()), static_cast<TSObject*>(execSet.get()),
                          static_cast<TSObject*>(ddlSet.get())}) {
        const QByteArray first = Written(set);
        TKOwned<TSObject> back = Read<TSObject>(first);
        ASSERT_TRUE(back);
        EXPECT_EQ(Written(back.get()), first) << set->ClassName().toStdString();
    }
    TKOwned<TKDO_DF_ReadCommandSet> readBack = Read<TKDO_DF_ReadCommandSet>(Written(readSet.get()));
    ASSERT_EQ(readBack->Count(), 2);
    EXPECT_EQ(readBack->Command(0)->RecIDField, -1);
    EXPECT_EQ(readBack->Command(1)->DataRecords->Record(2)->GetStringValue(1), u"Bohrung \u00e4 2");
    EXPECT_EQ(readBack->Command(1)->TabDef->Field(1)->FldUnits1, 40);
}

// ---- Read command sets ----

TKDO_DF_ReadCommand* AddColumn(TKDO_DF_ReadCommandSet& set, std::initializer_list<const char*> values)
{
    TKDO_DF_ReadCommand* read = set.Add(new TKDO_DF_ReadCommand());
    int rec = 0;
    for (const char* value : values)
        read->DataRecords->Add(new TKDO_DF_DataRecord(++rec))->SetValue(1, QString::fromLatin1(value));
    return read;
}

TEST_F(CommandObjectsTest, GetStringsAndUniqueEntriesLookAtOneColumnOfTheResultRows)
{
    TKOwned<TKDO_DF_ReadCommandSet> set(new TKDO_DF_ReadCommandSet());
    AddColumn(*set, {"b", "a", "", "B"});
    AddColumn(*set, {"a", "b", "c"});
    AddColumn(*set, {"a", "b", "a"});
    TStringList list;
    list.Add(QStringLiteral("old"));
    set->GetStrings(0, 1, list);
    EXPECT_EQ(list.ToQStringList(), (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("B")}));
    EXPECT_NO_THROW(set->CheckUniqueEntries(1, 1, QStringLiteral("T"), QStringLiteral("F")));
    try {
        set->CheckUniqueEntries(2, 1, QStringLiteral("LOCREG"), QStringLiteral("INVID"));
        ADD_FAILURE() << "a repeated value passed";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1904);
        EXPECT_EQ(e.Message(), u"The table LOCREG contains a double entry in the column INVID.");
    }
    // An empty value counts as a repeat; values are compared with case.
    try {
        set->CheckUniqueEntries(0, 1, QStringLiteral("T"), QStringLiteral("F"));
        ADD_FAILURE() << "an empty value passed";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1904);
    }
    EXPECT_THROW(set->GetStrings(3, 1, list), EListError);
}

TEST_F(CommandObjectsTest, TestRelationNamesTheFirstMissingValue)
{
    TKOwned<TKDO_DF_ReadCommandSet> set(new TKDO_DF_ReadCommandSet());
    AddColumn(*set, {"1", "2"});
    AddColumn(*set, {"1"});
    AddColumn(*set, {"2", "1", "1"});
    AddColumn(*set, {"3", "1", "4", "2"});
    struct Row {
        int first;
        int second;
        int expected;
        const char* entry;
    };
    const Row rows[] = {{0, 1, 1, "2"}, {1, 0, 2, "2"}, {0, 2, 0, ""}, {2, 0, 0, ""}, {0, 3, 2, "3"}, {3, 1, 1, "2"}};
    for (const Row& row : rows) {
        QString entry = QStringLiteral("stale");
        EXPECT_EQ(set->TestRelation(row.first, 1, row.second, 1, entry), row.expected) << row.first << row.second;
        EXPECT_EQ(entry, QString::fromLatin1(row.entry)) << row.first << row.second;
    }
}

// ---- Parameter commands ----

TEST_F(CommandObjectsTest, GenerateParamCmdMarksParametersAndKeepsTheLineTextInTheCommand)
{
    TKDO_DF_SQLCmd command(QStringLiteral("SELECT * FROM T WHERE A = :P0\r\nAND B = :P1"));
    const TKDO_ParamCommand prepared = command.GenerateParamCmd();
    EXPECT_EQ(prepared.CommandText, u"SELECT * FROM T WHERE A = ?  AND B = ?");
    EXPECT_EQ(prepared.ParamColumns, (QList<qint32>{0, 1}));
    EXPECT_EQ(prepared.ParamNames, (QStringList{QStringLiteral("P0"), QStringLiteral("P1")}));
    EXPECT_EQ(command.SQLCmd, u"SELECT * FROM T WHERE A = :P0  AND B = :P1");
    // The same text on one line binds the same.
    TKDO_DF_SQLCmd oneLine(QStringLiteral("SELECT * FROM T WHERE A = :P0  AND B = :P1"));
    const TKDO_ParamCommand same = oneLine.GenerateParamCmd();
    EXPECT_EQ(same.CommandText, prepared.CommandText);
    EXPECT_EQ(same.ParamColumns, prepared.ParamColumns);
    // A line comment is blanked in the line text, so that a second run gives the same command.
    TKDO_DF_SQLCmd commented(QStringLiteral("DELETE FROM T -- old\r\nWHERE A = :P0"));
    const TKDO_ParamCommand first = commented.GenerateParamCmd();
    EXPECT_EQ(commented.SQLCmd, QStringLiteral("DELETE FROM T") + QString(9, u' ') + QStringLiteral("WHERE A = :P0"));
    EXPECT_EQ(commented.GenerateParamCmd().CommandText, first.CommandText);
    EXPECT_EQ(first.ParamColumns, (QList<qint32>{0}));
}

TEST_F(CommandObjectsTest, ParameterParserSkipsQuotesCastsAndOtherColons)
{
    struct Row {
        const char* sql;
        const char* text;
        QList<qint32> columns;
    };
    const Row rows[] = {
        {"UPDATE T SET A=:P2, B=:x10 WHERE C=:P2", "UPDATE T SET A=?, B=? WHERE C=?", {2, 10, 2}},
        {"SELECT '10:30', ':P1' FROM T WHERE A=:P0", "SELECT '10:30', ':P1' FROM T WHERE A=?", {0}},
        {"SELECT 'it''s :P1' || :P3", "SELECT 'it''s :P1' || ?", {3}},
        {"SELECT \"col:P1\" FROM T WHERE X = :p4", "SELECT \"col:P1\" FROM T WHERE X = ?", {4}},
        {"SELECT A::text, B:::P1 FROM T", "SELECT A::text, B::? FROM T", {1}},
        {"SELECT :P0abc, :PX, :P, :_1, :12 FROM T", "SELECT :P0abc, :PX, :P, :_1, :12 FROM T", {}},
        {"SELECT :P0,:P1)", "SELECT ?,?)", {0, 1}},
        {"  SELECT :P99999999999  ", "SELECT ?", {-1}},
        {"SELECT 'open :P1", "SELECT 'open :P1", {}},
        {"INSERT INTO T VALUES ('a\r\nb', :P0)\r\n", "INSERT INTO T VALUES ('a\r\nb', ?)", {0}},
        // Line comments are dropped up to their line break instead of swallowing the next lines.
        {"DELETE FROM T -- old rows :P1\r\nWHERE A = :P0", "DELETE FROM T                  WHERE A = ?", {0}},
        {"SELECT '--', \"a--b\" -- x\nFROM T--", "SELECT '--', \"a--b\"      FROM T", {}},
        {"SELECT 1 - -2, 3-1", "SELECT 1 - -2, 3-1", {}},
        {"", "", {}},
    };
    for (const Row& row : rows) {
        const TKDO_ParamCommand prepared = KDO_ParseParamSQL(QString::fromLatin1(row.sql));
        EXPECT_EQ(prepared.CommandText, QString::fromLatin1(row.text)) << row.sql;
        EXPECT_EQ(prepared.ParamColumns, row.columns) << row.sql;
        EXPECT_EQ(prepared.ParamNames.size(), row.columns.size()) << row.sql;
    }
}

TEST_F(CommandObjectsTest, TheTableNameRequestIsMarkedByItsFirstCharacter)
{
    EXPECT_TRUE(TKDO_DF_SQLCmd(QString(QChar(KDO_GetTableNamesMark))).IsGetTableNames());
    EXPECT_TRUE(TKDO_DF_SQLCmd(QChar(KDO_GetTableNamesMark) + QStringLiteral("SELECT")).IsGetTableNames());
    EXPECT_FALSE(TKDO_DF_SQLCmd(QStringLiteral("SELECT 1")).IsGetTableNames());
    EXPECT_FALSE(TKDO_DF_SQLCmd().IsGetTableNames());
    TKDO_DF_SQLCmd command(QStringLiteral("x"));
    TKDO_DF_SQLCmd other;
    other.Assign(command);
    EXPECT_EQ(other.SQLCmd, u"x");
    other.Clear();
    EXPECT_TRUE(other.SQLCmd.isEmpty());
}

TEST_F(CommandObjectsTest, NewCommandsStartWithTheirDefaults)
{
    TKOwned<TKDO_DF_DDLCommand> ddl(new TKDO_DF_DDLCommand());
    EXPECT_EQ(ddl->DDLAction, tddl_unknown);
    EXPECT_TRUE(ddl->TableName.isEmpty());
    EXPECT_EQ(ddl->TabDef->Count(), 0);
    EXPECT_TRUE(ddl->RaiseException);
    EXPECT_FALSE(ddl->ExtendTabDef || ddl->TabExists || ddl->StrCheckOK || ddl->AllowAlternateOrder);
    TKOwned<TKDO_DF_ReadCommand> read(new TKDO_DF_ReadCommand());
    EXPECT_EQ(read->RecIDField, 0);
    EXPECT_EQ(read->ReadColumns, 0);
    EXPECT_FALSE(read->ExtendTabDef || read->AllowAlternateOrder);
    EXPECT_EQ(read->FBlobObjectColl, nullptr);
    TKOwned<TKDO_DF_ExecuteCommand> exec(new TKDO_DF_ExecuteCommand());
    TKDO_DF_DataRecord* appended = exec->AppendRecord();
    EXPECT_EQ(appended->RecID, 0);
    EXPECT_EQ(exec->DataRecords->Record(0), appended);
    TKOwned<TKDO_DF_PutBlobCmd> put(new TKDO_DF_PutBlobCmd());
    EXPECT_EQ(put->FldTyp, 0);
    EXPECT_EQ(put->BlobData->Size(), 0);
}

} // namespace
} // namespace KDO_CommandObjects_test
