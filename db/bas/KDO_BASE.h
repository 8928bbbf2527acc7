#pragma once

#include "db/commands/KDO_CommandObjects.h"
#include "db/connection/KDO_Database.h"

#include <QtCore/QFlags>
#include <QtCore/QString>

class TK_Kolvex;
class TKClass_FieldDef;
class TKClass_FieldDefs;
class TKClass_Record;
class TKClass_Table;
class TKClass_TableStructure;
class TStringList;

enum TReadTableContentOption : quint8 {
    rtcoo_ExpandStructure = 0x1,   // extend the destination's fields by the result's columns, read all
    rtcoo_CountRecordsOnly = 0x2,  // count the rows, leave the destination's records alone
    rtcoo_AppendData = 0x4,        // append the rows instead of replacing the records
};
Q_DECLARE_FLAGS(TReadTableContentOptions, TReadTableContentOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TReadTableContentOptions)

// Table-level work on an open connection: checks, creates, alters and drops tables from field
// lists, reads queries into table models and writes table models back as parameterised
// statements. Every operation builds its own command set, runs it and frees it; nothing is
// kept between calls. Table, field and order names that go into a statement must be names
// (KDO_SQLNames.h) and raise "80040E14: " with the name otherwise; conditions and the SQL
// overloads take SQL as given; the user-SQL reads take one query only (KDO_CheckUserSQL).
class TKDOBASDatabase : public TKDODatabase {
public:
    using TKDODatabase::TKDODatabase;

    // --- Tables.
    bool TableInDBExists(const QString& TabName);
    void CreateTableInDB(TKClass_FieldDefs& TabDef, const QString& TabName);
    // Creates and drops TabName + "_". False when the database refuses the column count
    // (80004005), unless AlwaysRaiseException; a syntax error (80040E14) raises with 7986 and
    // help id 5918.
    bool CreateTestTableInDB(TKClass_FieldDefs& FieldDefs, const QString& TabName, bool AlwaysRaiseException);
    void CheckTableInDB(const QString& TableName, TDDLAction DDLAction, TKClass_FieldDefs& TabDef,
                        TCheckTableOptions CheckTableOptions);
    void DropTableInDB(const QString& ATabName);
    // Adds the command to the set without running it.
    TKDO_DF_DDLCommand* AddDDLCommand(TKDO_DF_DDLCommandSet& DDLCommandSet, TDDLAction DDLAction,
                                      const QString& TableName, const TKClass_FieldDefs& Fields);
    void AlterTableAddField(const QString& TableName, const TKClass_FieldDefs& Fields, const QString& NewField);
    void AlterTableModifyField(const QString& TableName, const TKClass_FieldDef& Field);
    void AlterTableDropField(const QString& TableName, const QString& DropField);
    void AlterTableDropFields(const QString& TableName, const TKClass_FieldDefs& DropFields);
    // Appends the table names (List is not cleared).
    void GetTableNames(TStringList& List, bool CheckExcelFormat);
    void GetExcelTableNames(TStringList& List);

    // --- Reading. Each returns the number of rows read.
    qint32 ReadTableContent(const TKDO_DF_SQLCmd& SQLCmd, TKClass_Table& DestTable, TK_Kolvex* DestBlobCollection,
                            qint32 RecIDField, qint32 ReadColumns, TReadTableContentOptions ReadTableContentOptions);
    qint32 ReadTableContent(const TKDO_DF_SQLCmd& SQLCmd, TKClass_Table& DestTable, qint32 ReadColumns,
                            TReadTableContentOptions ReadTableContentOptions);
    qint32 ReadTableContent(const TKDO_DF_SQLCmd& SQLCmd, TKClass_Table& DestTable, TK_Kolvex* DestBlobCollection,
                            TReadTableContentOptions ReadTableContentOptions);
    qint32 ReadTableContent(const TKDO_DF_SQLCmd& SQLCmd, TKClass_Table& DestTable,
                            TReadTableContentOptions ReadTableContentOptions);
    qint32 ReadFullTableContent(const QString& TableName, TKClass_Table& DestTable,
                                TReadTableContentOptions ReadTableContentOptions);
    qint32 ReadUnstructuredTableData(const QString& TabName, const QString& Fields, const QString& Where,
                                     const QString& OrderBy, bool Distinct, TKClass_Table& DestTable, bool AppendData);
    qint32 ReadUnstructuredTableData(const QString& SQL, TKClass_Table& DestTable, bool AppendData);
    void PrepareDataTableStructure(const QString& TabName, TKClass_Table& DestTable);
    void CreateTabStructureFromTable(const QString& TableName, TKClass_TableStructure& TabStructure);
    // Without a list only the rows are counted.
    qint32 ReadFieldValues(const TKDO_DF_SQLCmd& SQLCmd, TStringList* ValueList);
    qint32 ReadFieldValues(const QString& TabName, const QString& FldName, const QString& Where, bool Distinct,
                           TStringList* ValueList);
    // AVar is table.field; without a "." it is both.
    qint32 ReadFieldValues(const QString& AVar, bool Distinct, TStringList* ValueList);
    qint32 GetFieldValue(const QString& TabName, const QString& FldName, const QString& Where, QString& FieldValue);
    // The caller's SQL runs read-only: it can read but never change the database. A text that
    // is not one query without comments (KDO_CheckUserSQL: a first word other than SELECT,
    // WITH, VALUES or, on PostgreSQL, TABLE; ";", "--", "/*", COMMIT, ROLLBACK or EXEC outside
    // its literals) is refused with 10349 before anything runs, and PostgreSQL (natively) and
    // SQLite refuse a text of two statements themselves.
    qint32 GetValueListUserSQL(const QString& SQL, TStringList& ValueList);
    // The same with Value bound to every "?" of the text (outside quoted literals and names).
    qint32 GetValueListUserSQLBound(const QString& SQL, const QString& Value, TStringList& ValueList);
    // The first column of every row of the query in the read-only frame, the texts Values bound
    // as BoundParam(0), BoundParam(1) ... (for conditions the program builds from data).
    qint32 GetValueListReadOnlyBound(const QString& SQL, const QStringList& Values, TStringList& ValueList);
    // The name of the bound text of index Index (":P1000" on): it lies past every result column,
    // so the value is bound as text.
    static QString BoundParam(qsizetype Index)
    {
        return QStringLiteral(":P") + QString::number(kBoundParamBase + Index);
    }
    static constexpr qint32 kBoundParamBase = 1000;
    QString GetFieldValueUserSQL(const QString& SQL);
    // ReadTableContent in the same read-only frame, for a query that carries a user's text.
    qint32 ReadTableContentReadOnly(const TKDO_DF_SQLCmd& SQLCmd, TKClass_Table& DestTable, qint32 ReadColumns,
                                    TReadTableContentOptions ReadTableContentOptions);
    // The same with large values kept in DestBlobCollection.
    qint32 ReadTableContentReadOnly(const TKDO_DF_SQLCmd& SQLCmd, TKClass_Table& DestTable,
                                    TK_Kolvex* DestBlobCollection, qint32 ReadColumns,
                                    TReadTableContentOptions ReadTableContentOptions);
    qint32 GetDistinctRecordCount(const QString& TabName, const QString& FldName, const QString& Where);
    qint32 GetRecordCount(const QString& TableName, const QString& FieldName, const QString& Where,
                          TKDO_Distinct Distinct);
    // The next id: one above the maximum, or above LastID when the maximum cannot be read.
    qint32 GetFreeID(const QString& TabName, const QString& FieldName, const QString& ExtClausel, qint32& LastID);
    qint32 GetFreeID(const QString& TabName, const QString& FieldName);

    // --- Writing.
    void InsertTableData(const QString& TabName, const TKClass_Table& SourceTable, bool WithFieldList);
    void UpdateTableData(const QString& SQL, const TKClass_Table& ATable);
    // ToFieldIndex -1 is the last field. Returns the last command added.
    TKDO_DF_ExecuteCommand* IDCMD_RecordActionCommand(TExeCmdAction CmdAction, const TKClass_Record* ARecord,
                                                      TKDO_DF_ExecuteCommandSet& ExecuteCommandSet,
                                                      const QString& TableName, const QString& IdFieldName,
                                                      const TKClass_FieldDefs& FieldDefs, qint32 ToFieldIndex,
                                                      bool SplitUpdate);
    void IDCMD_RecordActionExecute(TExeCmdAction CmdAction, const TKClass_Record* ARecord, const QString& TableName,
                                   const QString& IdFieldName, const TKClass_FieldDefs& FieldDefs,
                                   qint32 ToFieldIndex, bool SplitUpdate);
    void DeleteTableData(const QString& TabName, const QString& Clausel);
    void DeleteTableData4ECS(const QString& TabName, const QString& Clausel,
                             TKDO_DF_ExecuteCommandSet& ExecuteCommandSet);
    void ExecuteSQL(const QString& SQL);

    // --- Texts.
    static QString InnerJoinPRJID_LOCID(const QString& TableName1, const QString& TableName2);
    // A value for an SQL condition by type letter: "D" in ParamDateFormat, "N" as a number with
    // ".", anything else as a text literal by the backend's rules (SQLTextLiteral). A "N" text
    // that is no number raises. Statements that the program runs at once bind their values
    // instead (BoundParam); this is for conditions kept and shown as text.
    QString FormatParamValue(const QString& ParamValue, QChar FieldType) const;
    // The text as a literal that this database reads back as the text (KDO_SQLTextLiteral with
    // the connection's rules: PostgreSQL's E'' form for a backslash, MySQL's backslash escape).
    QString SQLTextLiteral(const QString& Text) const;
    // The text for the inside of a plain '...' literal of a stored statement.
    QString SQLTextInsideLiteral(const QString& Text) const;

    // The statement of one record action for the fields StartField to EndField.
    QString BuildRecordActionSQL(TExeCmdAction CmdAction, const QString& TableName, const QString& IdFieldName,
                                 const TKClass_FieldDefs& FieldDefs, qint32 StartField, qint32 EndField) const;

private:
    TKDO_DF_DDLCommand* NewDDLCommand(TKDO_DF_DDLCommandSet& Set, TDDLAction Action, const QString& TableName,
                                      bool RaiseException) const;
    void RunSingleDDL(TDDLAction Action, const QString& TableName, const TKDO_DF_FldEntry* Entry,
                      const TStringList* AList);
    qint32 ReadUserSQL(const QString& SQL, TStringList& ValueList);

    // Set while a read-only frame runs: its read commands must be single statements.
    bool FSingleStatement = false;
};
