#pragma once

// STORED FORMAT: the stream layouts of the command objects (stream type ids 3700 to 3714). A
// change needs a round-trip test.

#include "core/collections/TK_Coll.h"
#include "core/model/TK_Stream.h"

#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class TK_Kolvex;
class TKolvexStream;
class TStringList;

// The command objects of the database layer. Whoever reads, writes or changes tables describes
// the work with these objects and hands them to the database, which executes them and writes
// the results back into the same objects. All values travel as texts in the neutral forms of
// the database layer: numbers with "." and no thousands separator, dates "dd.mm.yyyy", time
// stamps "dd.mm.yyyy hh:nn:ss", integers in decimal; an absent value is NULL.
//
// Every class is a stream object with its own stream type id (RegisterKDOCommandStreamClasses).
// Owned parts are written as nested objects (16-bit stream type id first); the plain
// collections (the entries of a data record, the commands of a set) are TColl objects (id 50)
// holding items of one class. A stream that holds a part of another class, or none, is damaged
// (1631).

enum TDDLAction : quint8 {
    tddl_unknown = 0,
    tddl_Exists = 1,
    tddl_Check = 2,
    tddl_CheckOrCreate = 3,
    tddl_Create = 4,
    tddl_Delete = 5,
    tddl_DropFields = 6,
    tddl_AddField = 7,
    tddl_ModifyField = 8,
};

// The action of a record command built by the table operations.
enum TExeCmdAction : quint8 { tecmd_insert, tecmd_update, tecmd_delete, tecmd_select };

enum TCheckTableOption : quint8 {
    ctopt_ExpandStructure = 0x1,      // add the table's columns that the column list lacks
    ctopt_AllowAlternateOrder = 0x2,  // match columns by name instead of by position
    ctopt_RemoveFieldPrjID = 0x4,
    ctopt_CallFromLTPCreator = 0x8,
};
Q_DECLARE_FLAGS(TCheckTableOptions, TCheckTableOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCheckTableOptions)

// The first character of an SQL text that asks for the list of table names instead of a query.
inline constexpr char16_t KDO_GetTableNamesMark = u'\u0087';

// ---------------------------------------------------------------------------------------------
// One value of a data record: the column number (a position in the command's column list,
// from 0) and the value text.
class TKDO_DF_ColEntry : public TSObject {
    TK_DECLARE_CLASS(TKDO_DF_ColEntry, TSObject)
public:
    TKDO_DF_ColEntry() = default;
    TKDO_DF_ColEntry(qint16 AIdx, const QString& AHDat)
        : Idx(AIdx)
        , HDat(AHDat)
    {
    }
    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;

    qint16 Idx = 0;
    QString HDat;
};

// One row of values: only non-empty values, at most one entry per column number, in the order
// in which they were first set. Record numbers are 32-bit in memory; the stream keeps 16 bits
// and refuses a number outside -32768 to 32767 (1639), so that a record id is never written
// back as another one.
class TKDO_DF_DataRecord : public TSObject {
    TK_DECLARE_CLASS(TKDO_DF_DataRecord, TSObject)
public:
    explicit TKDO_DF_DataRecord(qint32 ARecID = 0);

    void Assign(const TKDO_DF_DataRecord& other);

    qsizetype Count() const { return Data->Count(); }
    TKDO_DF_ColEntry* Entry(qsizetype index) const { return static_cast<TKDO_DF_ColEntry*>(Data->At(index)); }
    // Position of the entry with that column number in Data; -1 when absent.
    qsizetype GetIdxOfIdx(qint32 AIdx) const;

    // Nothing for a negative column number (-1: no column); a new entry when there is none and
    // the text is not empty; the entry's text replaced when there is one and the text is not
    // empty; the entry removed when the text is empty. A column number above 32767 raises the
    // list-index error.
    void SetValue(qint32 AnIdx, const QString& AnHDat);
    void SetStringValue(qint32 FieldNr, const QString& Value) { SetValue(FieldNr, Value); }
    void SetIntValue(qint32 FieldNr, qint64 Value);
    // "dd.mm.yyyy", zero-padded.
    void SetDateValue(qint32 FieldNr, double Value);
    // "dd.mm.yyyy hh:nn:ss".
    void SetTimeStamp(qint32 FieldNr, double Value);

    // The text; empty for an absent entry or a negative column number.
    QString GetStringValue(qint32 FieldNr) const;
    // The text as an integer; 0 when it is none.
    qint32 GetIntValue(qint32 FieldNr) const;
    // The trimmed text read with "." as decimal separator; 0 when empty. A text that is no
    // number raises EConvertError.
    double GetRealValue(qint32 FieldNr) const;
    // "dd.mm.yyyy"; 0 when invalid.
    double GetDateValue(qint32 FieldNr) const;
    // "dd.mm.yyyy" optionally followed by a blank and "hh:nn" or "hh:nn:ss"; 0 for an empty
    // text. An invalid date-time raises EConvertError.
    double GetTimeStamp(qint32 FieldNr) const;

    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;

    qint32 RecID = 0;
    TKOwned<TColl> Data;  // TKDO_DF_ColEntry items

protected:
    ~TKDO_DF_DataRecord() override = default;
};

class TKDO_DF_DataRecords : public TColl {
    TK_DECLARE_CLASS(TKDO_DF_DataRecords, TColl)
public:
    TKDO_DF_DataRecords() = default;

    TKDO_DF_DataRecord* Record(qsizetype index) const { return static_cast<TKDO_DF_DataRecord*>(At(index)); }
    // Takes the record over; returns it.
    TKDO_DF_DataRecord* Add(TKDO_DF_DataRecord* record);
    // Replaces all records by copies of the other's.
    void Assign(const TKDO_DF_DataRecords& other);

    TKBaseObject* GetItem(TSReader& reader) override;
};

// One column of a command's column list.
class TKDO_DF_FldEntry : public TSObject {
    TK_DECLARE_CLASS(TKDO_DF_FldEntry, TSObject)
public:
    // Option bits read by the database layer.
    static constexpr int OptIndexed = 0;
    static constexpr int OptUnique = 1;
    static constexpr int OptUnitConversion = 19;

    TKDO_DF_FldEntry() = default;
    TKDO_DF_FldEntry(const QString& AFldName, QChar AFldType, quint8 AFldUnits1, quint8 AFldUnits2, quint32 AFldOpt,
                     quint8 AFldBDETyp, qint32 APhysIndex);

    void Assign(const TKDO_DF_FldEntry& other);
    // Option bit 19: the value is unit-converted and stored with 4 decimals.
    bool UnitConversion() const;
    // 4 when UnitConversion, otherwise FldUnits2.
    quint8 PhysicalFldUnits2() const;

    // PhysIndex is not written.
    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;

    QString FldName;
    // "B" binary, "C" text of length FldUnits1, "D" date, "M" memo, "N" number with FldUnits1
    // digits and FldUnits2 decimals, "S" time stamp. Stored as one byte.
    QChar FldType;
    quint8 FldUnits1 = 0;
    quint8 FldUnits2 = 0;
    quint32 FldOpt = 0;
    // The data-set field type of the column (1 string, 2 small integer, 3 integer, 6 float,
    // 9 date, 11 date-time, 16 memo ...), filled by the structure check and used for binding.
    quint8 FldBDETyp = 0;
    // Position of the matching result column, filled by the structure check.
    qint32 PhysIndex = 0;
};

// The column list of a command.
class TKDO_DF_TabDef : public TColl {
    TK_DECLARE_CLASS(TKDO_DF_TabDef, TColl)
public:
    TKDO_DF_TabDef() = default;

    TKDO_DF_FldEntry* Field(qsizetype index) const { return static_cast<TKDO_DF_FldEntry*>(At(index)); }
    // Takes the entry over; returns it.
    TKDO_DF_FldEntry* Add(TKDO_DF_FldEntry* entry);
    // The entries with option bit 0 (indexed).
    qsizetype GetIndexCount() const;
    // Replaces the entries by copies of the other's.
    void Assign(const TKDO_DF_TabDef& other);
    // The first entry of that name without regard to case; null when none.
    TKDO_DF_FldEntry* FindField(const QString& AFldName) const;

    TKBaseObject* GetItem(TSReader& reader) override;
};

// Stream form only. AliasPassword is read as stored but always written as an empty text, so
// that no password is kept in clear in a stream.
class TKDO_DF_DatabaseInfo : public TSObject {
    TK_DECLARE_CLASS(TKDO_DF_DatabaseInfo, TSObject)
public:
    TKDO_DF_DatabaseInfo() = default;
    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;

    qint32 CmdID = 0;
    QString AliasServerDB;
    QString AliasUserName;
    QString AliasPassword;
};

// A prepared form of an SQL text for positional binding: every parameter replaced by "?", and
// for each "?" in order the column number its name gives (-1 for a number beyond 32 bits).
struct TKDO_ParamCommand {
    QString CommandText;
    QList<qint32> ParamColumns;
    QStringList ParamNames;  // as written, without the ":" ("P0", "P1" ...)
};

// Parses an SQL text for GenerateParamCmd. A parameter is ":", one ASCII letter and one or
// more digits, not followed by a letter, digit or "_". Quoted literals ('...', with '' inside)
// and double-quoted names ("...", with "" inside) are copied unchanged, "::" stays as it is,
// and every carriage return and line feed outside them becomes a blank. lineText receives the
// text with only the line breaks replaced.
TKDO_ParamCommand KDO_ParseParamSQL(const QString& sql, QString* lineText = nullptr);

class TKDO_DF_SQLCmd : public TSObject {
    TK_DECLARE_CLASS(TKDO_DF_SQLCmd, TSObject)
public:
    TKDO_DF_SQLCmd() = default;
    explicit TKDO_DF_SQLCmd(const QString& ASQLCmd)
        : SQLCmd(ASQLCmd)
    {
    }

    void Clear() { SQLCmd.clear(); }
    void Assign(const TKDO_DF_SQLCmd& other) { SQLCmd = other.SQLCmd; }
    // The text asks for the list of table names (first character U+0087).
    bool IsGetTableNames() const;
    // The text with its line breaks (outside quotes) replaced by blanks, kept by the command,
    // then parsed into the "?" form, trimmed.
    TKDO_ParamCommand GenerateParamCmd();

    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;

    QString SQLCmd;
};

// An action on one table with its column list.
class TKDO_DF_DDLCommand : public TSObject {
    TK_DECLARE_CLASS(TKDO_DF_DDLCommand, TSObject)
public:
    TKDO_DF_DDLCommand();

    // AllowAlternateOrder is not written.
    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;

    TDDLAction DDLAction = tddl_unknown;
    QString TableName;
    TKOwned<TKDO_DF_TabDef> TabDef;
    bool ExtendTabDef = false;
    bool RaiseException = true;
    bool TabExists = false;   // result
    bool StrCheckOK = false;  // result
    bool AllowAlternateOrder = false;
};

// SQL with parameters and one parameter row per execution.
class TKDO_DF_ExecuteCommand : public TSObject {
    TK_DECLARE_CLASS(TKDO_DF_ExecuteCommand, TSObject)
public:
    TKDO_DF_ExecuteCommand();

    // Appends a new data record with number 0 and returns it.
    TKDO_DF_DataRecord* AppendRecord();

    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;

    TKOwned<TKDO_DF_SQLCmd> SQLCmd;
    TKOwned<TKDO_DF_TabDef> TabDef;            // the parameter fields
    TKOwned<TKDO_DF_DataRecords> DataRecords;  // one parameter row per execution
};

// A query with its expected columns and, after execution, its result rows.
// Receives the result rows of a read command in place of its data records (RowSink). The rows
// come in order; each column of a row at most once, only non-empty texts in the neutral forms.
// A row whose reading fails is cancelled and the failure raised.
class IKDORowSink {
public:
    virtual void BeginRow(qint32 RecID) = 0;
    // The text is valid only during the call.
    virtual void AddView(qint32 Column, QStringView Text) = 0;
    virtual void AddText(qint32 Column, QString&& Text) { AddView(Column, Text); }
    virtual void AddLatin1(qint32 Column, QLatin1StringView Text) { AddText(Column, QString(Text)); }
    virtual void EndRow() = 0;
    virtual void CancelRow() = 0;

protected:
    ~IKDORowSink() = default;
};

class TKDO_DF_ReadCommand : public TSObject {
    TK_DECLARE_CLASS(TKDO_DF_ReadCommand, TSObject)
public:
    TKDO_DF_ReadCommand();

    // FBlobObjectColl and AllowAlternateOrder are not written.
    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;

    TKOwned<TKDO_DF_SQLCmd> SQLCmd;
    TKOwned<TKDO_DF_TabDef> TabDef;            // the result columns
    TKOwned<TKDO_DF_DataRecords> DataRecords;  // parameter rows on input, result rows on output
    // -1 numbers the result rows 1, 2, 3 ...; otherwise the integer value of that result column
    // becomes the row's RecID.
    qint32 RecIDField = 0;
    // Columns read into each row; -1 all columns of the (possibly extended) column list.
    qint32 ReadColumns = 0;
    bool ExtendTabDef = false;
    TK_Kolvex* FBlobObjectColl = nullptr;  // not owned: receives the objects of a blob column
    bool AllowAlternateOrder = false;
    // Not owned, not written: receives the result rows instead of DataRecords when set.
    IKDORowSink* RowSink = nullptr;
    // Not written: the text (a user's) must be exactly one statement; the server is asked to
    // refuse a second one where the driver lets it (TKDO_ADOConnection::CheckSingleStatement).
    bool SingleStatement = false;
};

// The common part of the three command sets: the commands in a plain collection.
class TKDO_DF_CommandSetBase : public TSObject {
    TK_DECLARE_CLASS(TKDO_DF_CommandSetBase, TSObject)
public:
    qsizetype Count() const { return CommandSet->Count(); }

    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;

    TKOwned<TColl> CommandSet;

protected:
    explicit TKDO_DF_CommandSetBase(TKClass itemClass);
    ~TKDO_DF_CommandSetBase() override = default;
    // Takes the command over (it must be of the set's item class).
    TSObject* AddCommand(TSObject* command);

private:
    TKClass FItemClass;
};

class TKDO_DF_DDLCommandSet : public TKDO_DF_CommandSetBase {
    TK_DECLARE_CLASS(TKDO_DF_DDLCommandSet, TKDO_DF_CommandSetBase)
public:
    TKDO_DF_DDLCommandSet();
    TKDO_DF_DDLCommand* Command(qsizetype index) const;
    TKDO_DF_DDLCommand* Add(TKDO_DF_DDLCommand* command);
};

class TKDO_DF_ExecuteCommandSet : public TKDO_DF_CommandSetBase {
    TK_DECLARE_CLASS(TKDO_DF_ExecuteCommandSet, TKDO_DF_CommandSetBase)
public:
    TKDO_DF_ExecuteCommandSet();
    TKDO_DF_ExecuteCommand* Command(qsizetype index) const;
    TKDO_DF_ExecuteCommand* Add(TKDO_DF_ExecuteCommand* command);
};

// Each ReadCmdID is the position of a read command in the set.
class TKDO_DF_ReadCommandSet : public TKDO_DF_CommandSetBase {
    TK_DECLARE_CLASS(TKDO_DF_ReadCommandSet, TKDO_DF_CommandSetBase)
public:
    TKDO_DF_ReadCommandSet();
    TKDO_DF_ReadCommand* Command(qsizetype index) const;
    TKDO_DF_ReadCommand* Add(TKDO_DF_ReadCommand* command);

    // Clears the list and adds, row by row, the non-empty values of column FldID of that
    // command's result rows.
    void GetStrings(qsizetype ReadCmdID, qint32 FldID, TStringList& List) const;
    // The values gathered into a sorted, case-sensitive list without duplicates; fewer entries
    // than result rows (a repeated or an empty value) raise 1904 with the table and column name.
    void CheckUniqueEntries(qsizetype ReadCmdID, qint32 FldID, const QString& TblName, const QString& FldName) const;
    // Both columns gathered as above: 1 when a value of the first is missing from the second,
    // otherwise 2 when a value of the second is missing from the first (ErrorEntry the first
    // such value in sorted order), otherwise 0 with ErrorEntry empty.
    int TestRelation(qsizetype ReadCmdID1, qint32 FldID1, qsizetype ReadCmdID2, qint32 FldID2,
                     QString& ErrorEntry) const;
};

// Stream form only: the blob operations take their SQL, table, field, condition and stream as
// separate arguments.
class TKDO_DF_GetBlobCmd : public TSObject {
    TK_DECLARE_CLASS(TKDO_DF_GetBlobCmd, TSObject)
public:
    TKDO_DF_GetBlobCmd();

    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;

    TKOwned<TKDO_DF_SQLCmd> SQLCmd;
    std::unique_ptr<TKolvexStream> BlobData;
    bool ReadNoEOF = false;

protected:
    ~TKDO_DF_GetBlobCmd() override;
};

class TKDO_DF_PutBlobCmd : public TSObject {
    TK_DECLARE_CLASS(TKDO_DF_PutBlobCmd, TSObject)
public:
    TKDO_DF_PutBlobCmd();

    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;

    QString SQLTabName;
    QString FldName;
    QString Clausel;
    quint8 FldTyp = 0;  // data-set field type; 0 unknown
    std::unique_ptr<TKolvexStream> BlobData;

protected:
    ~TKDO_DF_PutBlobCmd() override;
};

// Registers the command objects under their stream type ids 3700 to 3714 (the plain
// collection, id 50, is the object model's: RegisterCollStreamClasses).
void RegisterKDOCommandStreamClasses();
