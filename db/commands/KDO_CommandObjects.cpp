/*
 * Holds the commands that describe database work, together with their field lists and result rows,
 * and moves them to and from a binary stream. A command owns its SQL text, table definition and
 * records, and a command set owns commands of one exact class. Each Load reads the values in the
 * order and widths its Store wrote them, so a change to one needs the same change in the other.
 * Nested objects and collection items are checked for their class while loading, because later
 * access casts them without a test. Column values are kept as text in sparse records, and
 * KDO_ParseParamSQL turns column placeholders in SQL into "?" parameters.
 */
#include "db/commands/KDO_CommandObjects.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/DateUtils.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextLists.h"
#include "core/util/TextUtils.h"

#include <limits>
#include <stdexcept>

namespace KDO_CommandObjects_impl {
namespace {

// Message numbers for EKolvexError: a damaged stream, a RecID that does not fit its 16-bit slot,
// and a column whose values are not unique.
constexpr quint16 kMsgBadBlock = 1631;
constexpr quint16 kMsgOutsideRange = 1639;
constexpr quint16 kMsgDoubleEntry = 1904;

[[noreturn]] void raiseBadBlock()
{
    throw EKolvexError::CreateRes(kMsgBadBlock);
}

// A nested object of exactly the class T; none or another class is a damaged stream.
template <class T>
TKOwned<T> getOwned(TSReader& reader)
{
    // Get hands over an object that nothing owns yet, so the wrong class has to be freed here
    // before the raise. The class must match exactly, a derived class is refused too; only then
    // does the static_cast below hold.
    TSObject* object = reader.Get();
    if (!object || object->ClassType() != ClassOf<T>()) {
        FreeObject(object);
        raiseBadBlock();
    }
    return TKOwned<T>(static_cast<T*>(object));
}

// A plain collection whose items are all of exactly the item class.
TKOwned<TColl> getPlainColl(TSReader& reader, TKClass itemClass)
{
    TKOwned<TColl> coll = getOwned<TColl>(reader);
    for (qsizetype i = 0; i < coll->Count(); ++i) {
        // Checked once here because Entry(i) and Command(index) reach their items by cast and
        // could not notice a foreign class later.
        TKBaseObject* item = coll->At(i);
        if (!item || item->ClassType() != itemClass)
            raiseBadBlock();
    }
    return coll;
}

// Layout: a 32-bit byte count, then the raw bytes. The size is tested before anything is written,
// as the cast to qint32 would otherwise cut a larger count and readBlob would lose its place in
// the stream.
void writeBlob(TSWriter& writer, const TKolvexStream& stream)
{
    const QByteArray& bytes = stream.Bytes();
    if (bytes.size() > std::numeric_limits<qint32>::max())
        throw EStreamWriteError(QStringLiteral("The blob is too large for the stream."));
    writer.WriteInt32(static_cast<qint32>(bytes.size()));
    writer.Write(bytes.constData(), bytes.size());
}

void readBlob(TSReader& reader, TKolvexStream& stream)
{
    // Cleared before the count is looked at, so that a zero or negative count leaves an empty blob
    // and not the content from before the load.
    stream.Clear();
    const qint32 count = reader.ReadInt32();
    if (count <= 0)
        return;
    // The count comes from the stream and can ask for almost 2 GB, so it is checked before the
    // buffer is allocated.
    reader.CheckRemaining(count);
    QByteArray bytes(count, Qt::Uninitialized);
    reader.Read(bytes.data(), count);
    stream.write(bytes);
    // Back to the start, so that whoever reads the blob next begins at its first byte.
    stream.seek(0);
}

// The values of one column of a read command's result rows, sorted, case-sensitive, without
// duplicates; rows counts the result rows.
std::unique_ptr<TStringList> gatherValues(const TKDO_DF_ReadCommand& command, qint32 fldID, qsizetype& rows)
{
    std::unique_ptr<TStringList> list = CreateSortedStringList();
    const TKDO_DF_DataRecords& records = *command.DataRecords;
    rows = records.Count();
    for (qsizetype i = 0; i < rows; ++i) {
        const QString value = records.Record(i)->GetStringValue(fldID);
        // Empty values are left out of the list but still counted in rows; CheckUniqueEntries
        // depends on this difference.
        if (!value.isEmpty())
            list->Add(value);
    }
    return list;
}

// The first entry of a that b lacks; empty when none.
bool firstMissing(const TStringList& a, const TStringList& b, QString& missing)
{
    // a is walked in its sorted order, so the entry reported is the lowest one missing, whatever
    // the order of the result rows.
    for (qsizetype i = 0; i < a.Count(); ++i) {
        qsizetype index = 0;
        if (!b.Find(a[i], index)) {
            missing = a[i];
            return true;
        }
    }
    return false;
}

// ASCII only, unlike QChar::isLetter: a colon before an accented letter never starts a
// placeholder.
bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isIdentifierChar(QChar c)
{
    return isAsciiLetter(c) || isDigit(c) || c == u'_';
}

// Copies a quoted part starting at the opening quote; a doubled quote stays inside. Returns the
// position after the closing quote (the end for an unclosed part).
qsizetype copyQuoted(const QString& sql, qsizetype start, QString& out, QString* line)
{
    const QChar quote = sql.at(start);
    qsizetype i = start + 1;
    while (i < sql.size()) {
        if (sql.at(i) == quote) {
            // A doubled quote stands for one quote inside the text, so both are skipped and the
            // part goes on. For 'a''b' followed by a blank, i jumps from 2 to 4, finds the closing
            // quote at 5 and the function returns 6.
            if (i + 1 < sql.size() && sql.at(i + 1) == quote) {
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        ++i;
    }
    const QStringView part = QStringView(sql).mid(start, i - start);
    out.append(part);
    if (line)
        line->append(part);
    return i;
}

} // namespace
} // namespace KDO_CommandObjects_impl

// ---- TKDO_DF_ColEntry ----

void TKDO_DF_ColEntry::Store(TSWriter& writer)
{
    writer.WriteInt16(Idx);
    writer.WriteString(HDat);
}

void TKDO_DF_ColEntry::Load(TSReader& reader)
{
    Idx = reader.ReadInt16();
    HDat = reader.ReadString();
}

// ---- TKDO_DF_DataRecord ----

TKDO_DF_DataRecord::TKDO_DF_DataRecord(qint32 ARecID)
    : RecID(ARecID)
    , Data(new TColl())
{
}

// Deep copy: the entries are created anew, so the two records share nothing. The self test is
// needed because FreeAll would otherwise empty the source before it is copied.
void TKDO_DF_DataRecord::Assign(const TKDO_DF_DataRecord& other)
{
    if (&other == this)
        return;
    RecID = other.RecID;
    Data->FreeAll();
    for (qsizetype i = 0; i < other.Count(); ++i) {
        const TKDO_DF_ColEntry* entry = other.Entry(i);
        Data->Insert(new TKDO_DF_ColEntry(entry->Idx, entry->HDat));
    }
}

// Searches by column number and returns the position in Data, or -1. The two differ as soon as a
// column has no value: with entries for columns 0 and 4 only, column 4 is at position 1.
qsizetype TKDO_DF_DataRecord::GetIdxOfIdx(qint32 AIdx) const
{
    for (qsizetype i = 0; i < Data->Count(); ++i) {
        if (Entry(i)->Idx == AIdx)
            return i;
    }
    return -1;
}

// Keeps at most one entry per column and none for an empty value, so setting an empty text removes
// the entry, and an unset column and an empty one read the same. A negative column is ignored. One
// above 32767 raises, because Idx has only 16 bits and the cast below would turn it into another
// column.
void TKDO_DF_DataRecord::SetValue(qint32 AnIdx, const QString& AnHDat)
{
    if (AnIdx < 0)
        return;
    if (AnIdx > std::numeric_limits<qint16>::max())
        RaiseListIndexError(AnIdx);
    const qsizetype position = GetIdxOfIdx(AnIdx);
    if (AnHDat.isEmpty()) {
        if (position >= 0)
            Data->AtFree(position);
        return;
    }
    if (position >= 0)
        Entry(position)->HDat = AnHDat;
    else
        Data->Insert(new TKDO_DF_ColEntry(static_cast<qint16>(AnIdx), AnHDat));
}

// The typed setters all end in SetValue and the typed getters start from GetStringValue: text is
// the only form in which a value is held. Dates are written and parsed in day, month, year order.
void TKDO_DF_DataRecord::SetIntValue(qint32 FieldNr, qint64 Value)
{
    SetValue(FieldNr, QString::number(Value));
}

void TKDO_DF_DataRecord::SetDateValue(qint32 FieldNr, double Value)
{
    SetValue(FieldNr, DateToStrDMY(Value));
}

void TKDO_DF_DataRecord::SetTimeStamp(qint32 FieldNr, double Value)
{
    // "dd.mm.yyyy hh:nn:ss:zzz" without the milliseconds.
    SetValue(FieldNr, DateTimeToStrDMYHMS(Value).left(19));
}

QString TKDO_DF_DataRecord::GetStringValue(qint32 FieldNr) const
{
    if (FieldNr < 0)
        return QString();
    const qsizetype position = GetIdxOfIdx(FieldNr);
    return position >= 0 ? Entry(position)->HDat : QString();
}

qint32 TKDO_DF_DataRecord::GetIntValue(qint32 FieldNr) const
{
    return StrToIntDef0(GetStringValue(FieldNr));
}

double TKDO_DF_DataRecord::GetRealValue(qint32 FieldNr) const
{
    // A missing column and a text of blanks both give 0 without being parsed. The decimal
    // separator is fixed to "." and does not follow the locale.
    const QString text = TrimText(GetStringValue(FieldNr));
    if (text.isEmpty())
        return 0;
    return TextToFloat(text, u'.');
}

double TKDO_DF_DataRecord::GetDateValue(qint32 FieldNr) const
{
    return StrDMYToDate(GetStringValue(FieldNr));
}

double TKDO_DF_DataRecord::GetTimeStamp(qint32 FieldNr) const
{
    return StrDMYToDateTime(GetStringValue(FieldNr));
}

void TKDO_DF_DataRecord::Store(TSWriter& writer)
{
    // RecID is wider in memory than in the stream. The range is tested before the first write, so
    // that 40000 raises with its value in an extra line and does not come back as -25536.
    if (RecID < std::numeric_limits<qint16>::min() || RecID > std::numeric_limits<qint16>::max()) {
        EKolvexError error = EKolvexError::CreateResFmt(KDO_CommandObjects_impl::kMsgOutsideRange,
                                                        {qint32(std::numeric_limits<qint16>::min()),
                                                         qint32(std::numeric_limits<qint16>::max())});
        error.AddErrorLine(QStringLiteral("RecID ") + QString::number(RecID));
        throw error;
    }
    writer.WriteInt16(static_cast<qint16>(RecID));
    writer.Put(Data.get());
}

void TKDO_DF_DataRecord::Load(TSReader& reader)
{
    RecID = reader.ReadInt16();
    Data = KDO_CommandObjects_impl::getPlainColl(reader, ClassOf<TKDO_DF_ColEntry>());
}

// ---- TKDO_DF_DataRecords ----

TKDO_DF_DataRecord* TKDO_DF_DataRecords::Add(TKDO_DF_DataRecord* record)
{
    Insert(record);
    return record;
}

// Copies every record in depth through TKDO_DF_DataRecord::Assign and drops the former ones.
// Pointers to records taken from this collection before the call are no longer valid.
void TKDO_DF_DataRecords::Assign(const TKDO_DF_DataRecords& other)
{
    if (&other == this)
        return;
    FreeAll();
    for (qsizetype i = 0; i < other.Count(); ++i) {
        auto* copy = new TKDO_DF_DataRecord();
        copy->Assign(*other.Record(i));
        Insert(copy);
    }
}

TKBaseObject* TKDO_DF_DataRecords::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TKDO_DF_DataRecord>());
}

// ---- TKDO_DF_FldEntry ----

TKDO_DF_FldEntry::TKDO_DF_FldEntry(const QString& AFldName, QChar AFldType, quint8 AFldUnits1, quint8 AFldUnits2,
                                   quint32 AFldOpt, quint8 AFldBDETyp, qint32 APhysIndex)
    : FldName(AFldName)
    , FldType(AFldType)
    , FldUnits1(AFldUnits1)
    , FldUnits2(AFldUnits2)
    , FldOpt(AFldOpt)
    , FldBDETyp(AFldBDETyp)
    , PhysIndex(APhysIndex)
{
}

void TKDO_DF_FldEntry::Assign(const TKDO_DF_FldEntry& other)
{
    FldName = other.FldName;
    FldType = other.FldType;
    FldUnits1 = other.FldUnits1;
    FldUnits2 = other.FldUnits2;
    FldOpt = other.FldOpt;
    FldBDETyp = other.FldBDETyp;
    PhysIndex = other.PhysIndex;
}

bool TKDO_DF_FldEntry::UnitConversion() const
{
    return TestBitU32(FldOpt, OptUnitConversion);
}

// A field with unit conversion uses 4 here whatever its own setting: FldUnits2 = 2 gives 4 with
// the option bit set and 2 without it. FldUnits2 itself is not changed, and Store writes it as it
// is.
quint8 TKDO_DF_FldEntry::PhysicalFldUnits2() const
{
    return UnitConversion() ? 4 : FldUnits2;
}

// PhysIndex is not part of the stream. Assign copies it, but after a Load it still holds what the
// entry had before.
void TKDO_DF_FldEntry::Store(TSWriter& writer)
{
    writer.WriteString(FldName);
    // The letter byte as it stands (type letters are ASCII), so that any stored byte comes back.
    writer.WriteAnsiChar(FldType.unicode() <= 0xFF ? char(FldType.unicode()) : '?');
    writer.WriteByte(FldUnits1);
    writer.WriteByte(FldUnits2);
    writer.WriteWord32(FldOpt);
    writer.WriteByte(FldBDETyp);
}

void TKDO_DF_FldEntry::Load(TSReader& reader)
{
    FldName = reader.ReadString();
    // fromLatin1 maps the bytes 0 to 255 to the same code points, the reverse of the cast in
    // Store. A letter above 0xFF was written as "?" and comes back as that.
    FldType = QChar::fromLatin1(reader.ReadAnsiChar());
    FldUnits1 = reader.ReadByte();
    FldUnits2 = reader.ReadByte();
    FldOpt = reader.ReadWord32();
    FldBDETyp = reader.ReadByte();
}

// ---- TKDO_DF_TabDef ----

TKDO_DF_FldEntry* TKDO_DF_TabDef::Add(TKDO_DF_FldEntry* entry)
{
    Insert(entry);
    return entry;
}

qsizetype TKDO_DF_TabDef::GetIndexCount() const
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TestBitU32(Field(i)->FldOpt, TKDO_DF_FldEntry::OptIndexed))
            ++count;
    }
    return count;
}

void TKDO_DF_TabDef::Assign(const TKDO_DF_TabDef& other)
{
    if (&other == this)
        return;
    FreeAll();
    for (qsizetype i = 0; i < other.Count(); ++i) {
        auto* copy = new TKDO_DF_FldEntry();
        copy->Assign(*other.Field(i));
        Insert(copy);
    }
}

// Ignores case and returns the first match, or nullptr when no field has the name. The entry still
// belongs to this collection, so the caller must not free it.
TKDO_DF_FldEntry* TKDO_DF_TabDef::FindField(const QString& AFldName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Field(i)->FldName.compare(AFldName, Qt::CaseInsensitive) == 0)
            return Field(i);
    }
    return nullptr;
}

TKBaseObject* TKDO_DF_TabDef::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TKDO_DF_FldEntry>());
}

// ---- TKDO_DF_DatabaseInfo ----

void TKDO_DF_DatabaseInfo::Store(TSWriter& writer)
{
    writer.WriteInt32(CmdID);
    writer.WriteString(AliasServerDB);
    writer.WriteString(AliasUserName);
    writer.WriteString(QString());  // never the password
}

void TKDO_DF_DatabaseInfo::Load(TSReader& reader)
{
    CmdID = reader.ReadInt32();
    AliasServerDB = reader.ReadString();
    AliasUserName = reader.ReadString();
    AliasPassword = reader.ReadString();
}

// ---- TKDO_DF_SQLCmd ----

TKDO_ParamCommand KDO_ParseParamSQL(const QString& sql, QString* lineText)
{
    using namespace KDO_CommandObjects_impl;
    // Builds two texts in one pass: out with "?" for each placeholder, lineText with the
    // placeholders kept. "id = :F3 AND n = ':F4'" gives "id = ? AND n = ':F4'", ParamColumns 3 and
    // ParamNames "F3". Both lists follow the order of the "?" marks, and a placeholder used twice
    // is listed twice. lineText is as long as sql, since each character is either copied or
    // replaced by one blank.
    TKDO_ParamCommand result;
    QString out;
    out.reserve(sql.size());
    if (lineText) {
        lineText->clear();
        lineText->reserve(sql.size());
    }
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql.at(i);
        // Quoted parts are tested first and copied whole, so that "--", ":" and line breaks inside
        // a literal or a quoted name stay as they are.
        if (c == u'\'' || c == u'"') {
            i = copyQuoted(sql, i, out, lineText);
            continue;
        }
        if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            // A line comment ends at the line break, which becomes a blank: the comment is
            // blanked, so that it does not swallow the lines after it.
            while (i < n && sql.at(i) != u'\r' && sql.at(i) != u'\n') {
                out.append(u' ');
                if (lineText)
                    lineText->append(u' ');
                ++i;
            }
            continue;
        }
        if (c == u'\r' || c == u'\n') {
            out.append(u' ');
            if (lineText)
                lineText->append(u' ');
            ++i;
            continue;
        }
        if (c == u':') {
            // "::" is taken as a pair. Handled singly, the second colon of "x::T1" would start the
            // placeholder ":T1".
            if (i + 1 < n && sql.at(i + 1) == u':') {
                out.append(u"::");
                if (lineText)
                    lineText->append(u"::");
                i += 2;
                continue;
            }
            // A placeholder is a colon, one ASCII letter and at least one digit.
            if (i + 2 < n && isAsciiLetter(sql.at(i + 1)) && isDigit(sql.at(i + 2))) {
                qsizetype end = i + 2;
                while (end < n && isDigit(sql.at(end)))
                    ++end;
                // The name must end after the digits. ":F12" is a placeholder, while ":F12a" and
                // ":F1_2" are not: their colon falls through to the plain copy below and the rest
                // follows as ordinary text.
                if (end >= n || !isIdentifierChar(sql.at(end))) {
                    const QString digits = sql.mid(i + 2, end - i - 2);
                    bool ok = false;
                    const qint32 column = digits.toInt(&ok);
                    // Digits too large for a qint32 give column -1, but the "?" and the name are
                    // still added, so both lists keep one entry per mark.
                    result.ParamColumns.append(ok ? column : -1);
                    result.ParamNames.append(sql.mid(i + 1, end - i - 1));
                    out.append(u'?');
                    if (lineText)
                        lineText->append(QStringView(sql).mid(i, end - i));
                    i = end;
                    continue;
                }
            }
        }
        out.append(c);
        if (lineText)
            lineText->append(c);
        ++i;
    }
    result.CommandText = TrimText(out);
    return result;
}

bool TKDO_DF_SQLCmd::IsGetTableNames() const
{
    // The first character alone marks the request for table names. The empty test has to come
    // first, as at(0) needs a character to read.
    return !SQLCmd.isEmpty() && SQLCmd.at(0) == QChar(KDO_GetTableNamesMark);
}

// Also rewrites SQLCmd to the text without comments and line breaks. The placeholders stay in it,
// so a second call finds the same parameters and gives the same result.
TKDO_ParamCommand TKDO_DF_SQLCmd::GenerateParamCmd()
{
    QString lineText;
    TKDO_ParamCommand result = KDO_ParseParamSQL(SQLCmd, &lineText);
    SQLCmd = lineText;
    return result;
}

void TKDO_DF_SQLCmd::Store(TSWriter& writer)
{
    writer.WriteString(SQLCmd);
}

void TKDO_DF_SQLCmd::Load(TSReader& reader)
{
    SQLCmd = reader.ReadString();
}

// ---- TKDO_DF_DDLCommand ----

TKDO_DF_DDLCommand::TKDO_DF_DDLCommand()
    : TabDef(new TKDO_DF_TabDef())
{
}

void TKDO_DF_DDLCommand::Store(TSWriter& writer)
{
    writer.WriteByte(DDLAction);
    writer.WriteString(TableName);
    writer.Put(TabDef.get());
    writer.WriteBoolean(RaiseException);
    writer.WriteBoolean(ExtendTabDef);
    writer.WriteBoolean(TabExists);
    writer.WriteBoolean(StrCheckOK);
}

void TKDO_DF_DDLCommand::Load(TSReader& reader)
{
    const quint8 action = reader.ReadByte();
    // tddl_ModifyField is the highest action accepted. The byte is tested before the cast, and as
    // it is unsigned the upper bound is enough; an action added after it needs this limit moved.
    if (action > tddl_ModifyField)
        KDO_CommandObjects_impl::raiseBadBlock();
    DDLAction = static_cast<TDDLAction>(action);
    TableName = reader.ReadString();
    TabDef = KDO_CommandObjects_impl::getOwned<TKDO_DF_TabDef>(reader);
    RaiseException = reader.ReadBoolean();
    ExtendTabDef = reader.ReadBoolean();
    TabExists = reader.ReadBoolean();
    StrCheckOK = reader.ReadBoolean();
}

// ---- TKDO_DF_ExecuteCommand ----

TKDO_DF_ExecuteCommand::TKDO_DF_ExecuteCommand()
    : SQLCmd(new TKDO_DF_SQLCmd())
    , TabDef(new TKDO_DF_TabDef())
    , DataRecords(new TKDO_DF_DataRecords())
{
}

// The new record has RecID 0 and no values. The command owns it, and the caller fills it through
// the returned pointer.
TKDO_DF_DataRecord* TKDO_DF_ExecuteCommand::AppendRecord()
{
    return DataRecords->Add(new TKDO_DF_DataRecord(0));
}

void TKDO_DF_ExecuteCommand::Store(TSWriter& writer)
{
    writer.Put(SQLCmd.get());
    writer.Put(TabDef.get());
    writer.Put(DataRecords.get());
}

void TKDO_DF_ExecuteCommand::Load(TSReader& reader)
{
    using KDO_CommandObjects_impl::getOwned;
    // Each part replaces the object made by the constructor, so pointers to SQLCmd, TabDef or
    // DataRecords taken before a Load do not lead to the loaded data.
    SQLCmd = getOwned<TKDO_DF_SQLCmd>(reader);
    TabDef = getOwned<TKDO_DF_TabDef>(reader);
    DataRecords = getOwned<TKDO_DF_DataRecords>(reader);
}

// ---- TKDO_DF_ReadCommand ----

TKDO_DF_ReadCommand::TKDO_DF_ReadCommand()
    : SQLCmd(new TKDO_DF_SQLCmd())
    , TabDef(new TKDO_DF_TabDef())
    , DataRecords(new TKDO_DF_DataRecords())
{
}

void TKDO_DF_ReadCommand::Store(TSWriter& writer)
{
    writer.Put(SQLCmd.get());
    writer.Put(TabDef.get());
    writer.Put(DataRecords.get());
    writer.WriteInt32(RecIDField);
    writer.WriteInt32(ReadColumns);
    writer.WriteBoolean(ExtendTabDef);
}

void TKDO_DF_ReadCommand::Load(TSReader& reader)
{
    using KDO_CommandObjects_impl::getOwned;
    SQLCmd = getOwned<TKDO_DF_SQLCmd>(reader);
    TabDef = getOwned<TKDO_DF_TabDef>(reader);
    DataRecords = getOwned<TKDO_DF_DataRecords>(reader);
    RecIDField = reader.ReadInt32();
    ReadColumns = reader.ReadInt32();
    ExtendTabDef = reader.ReadBoolean();
}

// ---- Command sets ----

TKDO_DF_CommandSetBase::TKDO_DF_CommandSetBase(TKClass itemClass)
    : CommandSet(new TColl())
    , FItemClass(itemClass)
{
}

// Takes ownership in every case: a command of another class is freed before the exception, so the
// caller must not touch it afterwards. The class must be exactly FItemClass, and on success the
// same pointer is returned, which is why the Add methods can cast it back.
TSObject* TKDO_DF_CommandSetBase::AddCommand(TSObject* command)
{
    if (!command || command->ClassType() != FItemClass) {
        FreeObject(command);
        throw std::invalid_argument("command of another class added to a command set");
    }
    CommandSet->Insert(command);
    return command;
}

void TKDO_DF_CommandSetBase::Store(TSWriter& writer)
{
    writer.Put(CommandSet.get());
}

void TKDO_DF_CommandSetBase::Load(TSReader& reader)
{
    // The item class comes from the constructor and not from the stream, so a read set refuses a
    // stream with DDL commands.
    CommandSet = KDO_CommandObjects_impl::getPlainColl(reader, FItemClass);
}

TKDO_DF_DDLCommandSet::TKDO_DF_DDLCommandSet()
    : TKDO_DF_CommandSetBase(ClassOf<TKDO_DF_DDLCommand>())
{
}

TKDO_DF_DDLCommand* TKDO_DF_DDLCommandSet::Command(qsizetype index) const
{
    // The cast is unchecked and relies on AddCommand and Load, which admit only the class of the
    // set. Items put into CommandSet by another way would break it.
    return static_cast<TKDO_DF_DDLCommand*>(CommandSet->At(index));
}

TKDO_DF_DDLCommand* TKDO_DF_DDLCommandSet::Add(TKDO_DF_DDLCommand* command)
{
    return static_cast<TKDO_DF_DDLCommand*>(AddCommand(command));
}

TKDO_DF_ExecuteCommandSet::TKDO_DF_ExecuteCommandSet()
    : TKDO_DF_CommandSetBase(ClassOf<TKDO_DF_ExecuteCommand>())
{
}

TKDO_DF_ExecuteCommand* TKDO_DF_ExecuteCommandSet::Command(qsizetype index) const
{
    return static_cast<TKDO_DF_ExecuteCommand*>(CommandSet->At(index));
}

TKDO_DF_ExecuteCommand* TKDO_DF_ExecuteCommandSet::Add(TKDO_DF_ExecuteCommand* command)
{
    return static_cast<TKDO_DF_ExecuteCommand*>(AddCommand(command));
}

TKDO_DF_ReadCommandSet::TKDO_DF_ReadCommandSet()
    : TKDO_DF_CommandSetBase(ClassOf<TKDO_DF_ReadCommand>())
{
}

TKDO_DF_ReadCommand* TKDO_DF_ReadCommandSet::Command(qsizetype index) const
{
    return static_cast<TKDO_DF_ReadCommand*>(CommandSet->At(index));
}

TKDO_DF_ReadCommand* TKDO_DF_ReadCommandSet::Add(TKDO_DF_ReadCommand* command)
{
    return static_cast<TKDO_DF_ReadCommand*>(AddCommand(command));
}

// Replaces the content of List. Rows with an empty value are skipped, so a position in List need
// not be the row number.
void TKDO_DF_ReadCommandSet::GetStrings(qsizetype ReadCmdID, qint32 FldID, TStringList& List) const
{
    List.Clear();
    const TKDO_DF_DataRecords& records = *Command(ReadCmdID)->DataRecords;
    for (qsizetype i = 0; i < records.Count(); ++i) {
        const QString value = records.Record(i)->GetStringValue(FldID);
        if (!value.isEmpty())
            List.Add(value);
    }
}

void TKDO_DF_ReadCommandSet::CheckUniqueEntries(qsizetype ReadCmdID, qint32 FldID, const QString& TblName,
                                                const QString& FldName) const
{
    qsizetype rows = 0;
    const std::unique_ptr<TStringList> values = KDO_CommandObjects_impl::gatherValues(*Command(ReadCmdID), FldID, rows);
    // Passes only if each row has a value of its own. "A", "B", "A" leaves 2 values for 3 rows and
    // raises; an empty value raises too, because it counts as a row but not as a value. "a" and
    // "A" are different. No rows at all pass.
    if (values->Count() < rows)
        throw EKolvexError::CreateResFmt(KDO_CommandObjects_impl::kMsgDoubleEntry, {TblName, FldName});
}

// Compares the distinct, non-empty values of two columns. 0 means both hold the same set, 1 that
// ErrorEntry occurs only in the first, 2 only in the second. With 1, 2, 3 against 1, 2 the result
// is 1 and ErrorEntry "3". The first direction wins: when each side lacks something, only the
// entry missing from the second is reported.
int TKDO_DF_ReadCommandSet::TestRelation(qsizetype ReadCmdID1, qint32 FldID1, qsizetype ReadCmdID2, qint32 FldID2,
                                         QString& ErrorEntry) const
{
    using namespace KDO_CommandObjects_impl;
    ErrorEntry.clear();
    qsizetype rows = 0;
    const std::unique_ptr<TStringList> first = gatherValues(*Command(ReadCmdID1), FldID1, rows);
    const std::unique_ptr<TStringList> second = gatherValues(*Command(ReadCmdID2), FldID2, rows);
    if (firstMissing(*first, *second, ErrorEntry))
        return 1;
    if (firstMissing(*second, *first, ErrorEntry))
        return 2;
    return 0;
}

// ---- Blob commands ----

TKDO_DF_GetBlobCmd::TKDO_DF_GetBlobCmd()
    : SQLCmd(new TKDO_DF_SQLCmd())
    , BlobData(std::make_unique<TKolvexStream>())
{
}

// Defined here, where TKolvexStream is a complete type, which std::unique_ptr needs to delete the
// stream.
TKDO_DF_GetBlobCmd::~TKDO_DF_GetBlobCmd() = default;

// The blob is written with the request, so the same class carries the question and, once BlobData
// is filled, the answer.
void TKDO_DF_GetBlobCmd::Store(TSWriter& writer)
{
    writer.Put(SQLCmd.get());
    writer.WriteBoolean(ReadNoEOF);
    KDO_CommandObjects_impl::writeBlob(writer, *BlobData);
}

void TKDO_DF_GetBlobCmd::Load(TSReader& reader)
{
    SQLCmd = KDO_CommandObjects_impl::getOwned<TKDO_DF_SQLCmd>(reader);
    ReadNoEOF = reader.ReadBoolean();
    KDO_CommandObjects_impl::readBlob(reader, *BlobData);
}

TKDO_DF_PutBlobCmd::TKDO_DF_PutBlobCmd()
    : BlobData(std::make_unique<TKolvexStream>())
{
}

TKDO_DF_PutBlobCmd::~TKDO_DF_PutBlobCmd() = default;

void TKDO_DF_PutBlobCmd::Store(TSWriter& writer)
{
    writer.WriteString(SQLTabName);
    writer.WriteString(FldName);
    writer.WriteString(Clausel);
    writer.WriteByte(FldTyp);
    KDO_CommandObjects_impl::writeBlob(writer, *BlobData);
}

// The table, field, condition and type come before the blob. readBlob refills the existing stream
// object, so BlobData stays the same object across a Load.
void TKDO_DF_PutBlobCmd::Load(TSReader& reader)
{
    SQLTabName = reader.ReadString();
    FldName = reader.ReadString();
    Clausel = reader.ReadString();
    FldTyp = reader.ReadByte();
    KDO_CommandObjects_impl::readBlob(reader, *BlobData);
}

// ---- Registration ----

void RegisterKDOCommandStreamClasses()
{
    // Each class has its own number, 3700 to 3714. A new class needs one not yet taken, and
    // changing a number would keep streams written with the old one from matching.
    RegisterStreamClass<TKDO_DF_ColEntry>(3700);
    RegisterStreamClass<TKDO_DF_DataRecord>(3701);
    RegisterStreamClass<TKDO_DF_DataRecords>(3702);
    RegisterStreamClass<TKDO_DF_FldEntry>(3703);
    RegisterStreamClass<TKDO_DF_TabDef>(3704);
    RegisterStreamClass<TKDO_DF_DatabaseInfo>(3705);
    RegisterStreamClass<TKDO_DF_SQLCmd>(3706);
    RegisterStreamClass<TKDO_DF_DDLCommand>(3707);
    RegisterStreamClass<TKDO_DF_DDLCommandSet>(3708);
    RegisterStreamClass<TKDO_DF_ExecuteCommand>(3709);
    RegisterStreamClass<TKDO_DF_ExecuteCommandSet>(3710);
    RegisterStreamClass<TKDO_DF_ReadCommand>(3711);
    RegisterStreamClass<TKDO_DF_ReadCommandSet>(3712);
    RegisterStreamClass<TKDO_DF_GetBlobCmd>(3713);
    RegisterStreamClass<TKDO_DF_PutBlobCmd>(3714);
}
