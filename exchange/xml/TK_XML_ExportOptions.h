#pragma once

// STORED FORMAT: the options of the XML export, kept between runs as a class stream in the
// per-user settings (ChildWindows\XMLExport, value "ExportOptions"). Property ids, types and
// defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_XML_Document;

// Where the XML of an export goes. STORED FORMAT: a byte, values 0 to 3 in this order.
enum TExportTarget : quint8 {
    xmlET_File,       // one file per object in the export folder
    xmlET_ZipFile,    // one archive in the export folder, one entry per object
    xmlET_Database,   // another database, through the template's import style sheet
    xmlET_BigFile,    // one collective file of feature members chosen by the user
};

// The single-file target (class id 1205).
class TKClass_XML_ExportOptionsFile : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XML_ExportOptionsFile, TK_Kolvex)
public:
    static constexpr quint8 PropOverrideExisting = 1;

    // Existing files are replaced; default true.
    bool OverrideExisting() const { return GetPVBoolean(PropOverrideExisting); }
    void SetOverrideExisting(bool Value) { SetPVBoolean(PropOverrideExisting, Value); }

protected:
    TKClass_XML_ExportOptionsFile() = default;
    void InitProperties() override;
};

// The database target (class id 1206): the fields that tie an exported object to its copy in
// the target database.
class TKClass_XML_ExportOptionsDB : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XML_ExportOptionsDB, TK_Kolvex)
public:
    static constexpr quint8 PropSource_IDField = 1;
    static constexpr quint8 PropSource_TimeStampField = 2;
    static constexpr quint8 PropSource_UpdateBMLID = 3;
    static constexpr quint8 PropTarget_DB = 4;
    static constexpr quint8 PropTarget_IDField = 5;
    static constexpr quint8 PropTarget_TimeStampField = 6;

    // The general-data field of the exported object with its identifier in the target; "BMLID".
    QString Source_IDField() const { return GetPVString(PropSource_IDField); }
    void SetSource_IDField(const QString& Value) { SetPVString(PropSource_IDField, Value); }
    // The general-data field with the time of the object's last change; "AENDERUNG".
    QString Source_TimeStampField() const { return GetPVString(PropSource_TimeStampField); }
    void SetSource_TimeStampField(const QString& Value) { SetPVString(PropSource_TimeStampField, Value); }
    // The identifier and the export time are written back after a first export; true.
    bool Source_UpdateBMLID() const { return GetPVBoolean(PropSource_UpdateBMLID); }
    void SetSource_UpdateBMLID(bool Value) { SetPVBoolean(PropSource_UpdateBMLID, Value); }
    // The name of the target among the program's databases; empty.
    QString Target_DB() const { return GetPVString(PropTarget_DB); }
    void SetTarget_DB(const QString& Value) { SetPVString(PropTarget_DB, Value); }
    // The field of the target's object table with the identifier; "BMLID".
    QString Target_IDField() const { return GetPVString(PropTarget_IDField); }
    void SetTarget_IDField(const QString& Value) { SetPVString(PropTarget_IDField, Value); }
    // The field of the target's object table with the export time; "EXPORTDATE".
    QString Target_TimeStampField() const { return GetPVString(PropTarget_TimeStampField); }
    void SetTarget_TimeStampField(const QString& Value) { SetPVString(PropTarget_TimeStampField, Value); }

protected:
    TKClass_XML_ExportOptionsDB() = default;
    void InitProperties() override;
};

// The options per target (class id 1207).
class TKClass_XML_ExportTargetOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XML_ExportTargetOptions, TK_Kolvex)
public:
    static constexpr quint8 ObjXML_ExportOptionsFile = 1;
    static constexpr quint8 ObjXML_ExportOptionsDB = 2;

    TKClass_XML_ExportOptionsFile* XML_ExportOptionsFile() const;
    TKClass_XML_ExportOptionsDB* XML_ExportOptionsDB() const;

protected:
    TKClass_XML_ExportTargetOptions() = default;
    void InitProperties() override;
};

// The log of an export (class id 1208).
class TKClass_XML_ExportLogOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XML_ExportLogOptions, TK_Kolvex)
public:
    static constexpr quint8 PropWriteLog = 1;

    // A log file is written beside the output; default true.
    bool WriteLog() const { return GetPVBoolean(PropWriteLog); }
    void SetWriteLog(bool Value) { SetPVBoolean(PropWriteLog, Value); }

protected:
    TKClass_XML_ExportLogOptions() = default;
    void InitProperties() override;
};

// The choices of one export (class id 1209) and the names of what it writes.
//
// The base file name of an export (folder, "Export_", date and time) is built at the first
// request and kept for the life of the object, so that the log and the archive of one export
// share it; a new object (or a copy) builds its own.
class TKClass_XML_ExportOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XML_ExportOptions, TK_Kolvex)
public:
    static constexpr quint8 PropTemplateName = 1;
    static constexpr quint8 PropExportFolder = 2;
    static constexpr quint8 PropExportTarget = 3;
    static constexpr quint8 ObjXML_ExportTargetOptions = 4;
    static constexpr quint8 ObjXML_ExportLogOptions = 5;

    // Where the options are kept: the per-user settings key and value.
    static QString RegistryKey();     // "ChildWindows\XMLExport"
    static QString RegistryValue();   // "ExportOptions"

    // The display name of the chosen template.
    QString TemplateName() const { return GetPVString(PropTemplateName); }
    void SetTemplateName(const QString& Value) { SetPVString(PropTemplateName, Value); }
    // The folder of every output file. A new object starts with the "Export" folder of the
    // program-data folder (found regardless of case) when it exists, else empty.
    QString ExportFolder() const { return GetPVString(PropExportFolder); }
    void SetExportFolder(const QString& Value) { SetPVString(PropExportFolder, Value); }
    // A stored value outside the enumeration reads as xmlET_File.
    TExportTarget ExportTarget() const;
    void SetExportTarget(TExportTarget Value);
    TKClass_XML_ExportTargetOptions* XML_ExportTargetOptions() const;
    TKClass_XML_ExportLogOptions* XML_ExportLogOptions() const;
    // The options of the two targets that have some, through the target options.
    TKClass_XML_ExportOptionsFile* XML_ExportOptionsFile() const;
    TKClass_XML_ExportOptionsDB* XML_ExportOptionsDB() const;

    // The base file name + ".log" and + ".zip".
    QString ExportLogFileName() const;
    QString ExportZipFileName() const;
    // ExportFolder is set and names an existing folder.
    bool ExportFolderOK() const;
    // True, except for the single-file target when the file exists: then OverrideExisting.
    bool CanWriteFile(const QString& AName) const;

    // The output file of an object in ExportFolder (see XML_ExportObjectFileName).
    QString ExportObjectFileName(const QString& AObjectName, qint32 AResultPosition) const;

    // The options from the per-user settings; false, with the object unchanged, when none are
    // stored.
    bool LoadFromRegistry();
    void SaveToRegistry();

protected:
    TKClass_XML_ExportOptions() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;

private:
    // ExportFolder with a trailing delimiter, "Export_", the date as "dd.mm.yyyy", " (", the
    // time as "hh.mm.ss" and ")"; built at the first request.
    QString BaseFileName() const;

    mutable QString FBaseFileName;
};

// ---- What the targets receive ----

// The output file of an object: the folder with a trailing delimiter, the object's name made a
// valid file name (every character not allowed in file names, the folder separators and "."
// replaced by "_"), for a hit of a query result (AResultPosition from 1) followed by " (", the
// position and ")", then the extension (".XML" unless another is given). A single object
// (AResultPosition 0 or less) has no suffix. A name whose file would not lie directly in the
// folder (compared by canonical paths) raises EKolvexError 1709 naming the file.
QString XML_ExportObjectFileName(const QString& AExportFolder, const QString& AObjectName, qint32 AResultPosition,
                                 const QString& AExtension = QStringLiteral(".XML"));

// The XML text of the document (its TKStoreXML tree) without XML declaration and without line
// breaks between elements.
QString XML_ExportXMLText(TK_Kolvex& ADocument);
// The line of the collective file for one object: "<gml:featureMember>", the document's XML
// text (XML_ExportXMLText), "</gml:featureMember>" and a line break ("\n").
QString XML_FeatureMemberLine(TK_Kolvex& ADocument);
// The same around an XML text: a leading XML declaration and the line breaks around the text
// are left out.
QString XML_FeatureMemberLineOfText(const QString& AXMLText);

// The log lines of one exported document: none when it has no errors; else "[" + its output
// file name (OutFileName) without folder and extension + "]", then its summary error report.
QStringList XML_ExportLogBlock(const TKClass_XML_Document& ADocument);
// The last line of a log when no object had errors: message 8441.
QString XML_ExportLogSuccessLine();
