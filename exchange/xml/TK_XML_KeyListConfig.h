#pragma once

// STORED FORMAT: the code-list database settings are stored in every XML document template.
// Property ids, types and defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_XML_TransformNodes;
class TStringList;

// The code-list database of a template (class id 1025): a database whose table holds many
// named translation lists side by side. An Access file opens read only; a file that begins
// with the SQLite header is opened as SQLite (no Access file can be written on this platform,
// so code lists kept by the system itself are SQLite files). The connection is named
// "KeyListDB" and closed again after every read.
//
// The table and the three field names come from the template, an outside file: they must be
// names of the database's own catalogue (exact), are quoted by the driver, and the list name
// is bound as a parameter, so that no text of a template reaches the SQL as code.
class TKClass_XML_KeyListConfig : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XML_KeyListConfig, TK_Kolvex)
public:
    static constexpr quint8 PropDBFileName = 1;
    static constexpr quint8 PropKeyTableName = 2;
    static constexpr quint8 PropFld_SourceKey = 3;
    static constexpr quint8 PropFld_DestKey = 4;
    static constexpr quint8 PropFld_ListDescriptor = 5;

    // The file with the program-data folder macro expanded (only at the start of the path).
    QString DBFileName() const;
    // Stored with the program-data folder replaced by the macro.
    void SetDBFileName(const QString& Value);
    QString KeyTableName() const { return GetPVString(PropKeyTableName); }
    void SetKeyTableName(const QString& Value) { SetPVString(PropKeyTableName, Value); }
    QString Fld_SourceKey() const { return GetPVString(PropFld_SourceKey); }
    void SetFld_SourceKey(const QString& Value) { SetPVString(PropFld_SourceKey, Value); }
    QString Fld_DestKey() const { return GetPVString(PropFld_DestKey); }
    void SetFld_DestKey(const QString& Value) { SetPVString(PropFld_DestKey, Value); }
    QString Fld_ListDescriptor() const { return GetPVString(PropFld_ListDescriptor); }
    void SetFld_ListDescriptor(const QString& Value) { SetPVString(PropFld_ListDescriptor, Value); }

    // Empties the list and fills it with the rows of the list named by the descriptor, sorted
    // ascending by source key. Nothing is read without a file name. With DoRaiseExceptions a
    // missing file raises 3692, a missing setting 8288 (with 8285, 8286, 8287 or 3998, checked
    // in this order), and a failed read (a table or field the catalogue lacks included) raises
    // with 8289 added; without, a missing setting reads nothing and a failed read keeps the
    // rows read so far.
    void PrepareRuntimeNodes(TKClass_XML_TransformNodes& ATransformNodeCollection, const QString& AKeyListDescriptor,
                             bool DoRaiseExceptions);
    // With ReloadDatabase the table names are read again (ReadTableNames); the list receives
    // the names held.
    void GetTableNames(TStringList& AList, bool ReloadDatabase);
    // When the file exists, its table names; the names held are emptied first.
    void ReadTableNames();

    // Message 8284 "Code list database".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 25; }

protected:
    TKClass_XML_KeyListConfig() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;

private:
    QStringList FTableNames;   // run-time: the table names of the database, read on request
};
