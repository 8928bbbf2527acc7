#pragma once

#include "exchange/commands/TMethXMLExport.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <utility>

class TPJO_Database;

// The database target of the XML export: another database with unique object identifiers is
// kept in step with the exported objects. Objects are found there by their BMLID (the head
// table of the object type "BMLLOCAT"), compared by their timestamps, transformed by the
// template's import style sheet and inserted through the application's insert-object interface;
// an older copy is deleted only once the new one is in.
class TMethXMLExport_DBTarget : public IXMLExportDatabaseTarget {
public:
    // Opens the target database named in the options (silently false without a name, unless an
    // automation client started the export), which must number its objects uniquely (8434),
    // and reads the template's import style sheet (3692 and 8433 when it is missing).
    bool PrepareTarget(TMethXMLExport& Form) override;
    // 4 without a BMLID in the source; 1 when the target has no BMLLOCAT or no row of the BMLID;
    // 3 when one row is not older than a non-zero source time; else 2 (the rows' objects are
    // kept for deleting after the insert).
    qint32 TargetState(TMethXMLExport& Form, TKClass_XML_Document& Copy) override;
    // "bml:id" of the transformed root fills an empty source ID field; with a "bml:exportDate"
    // value the source timestamp becomes now and the object is saved.
    void WriteBackBMLID(TMethXMLExport& Form, TKClass_XML_Document& Copy) override;
    // Transforms the document's XML text with the style sheet and inserts the result; failures
    // become export errors of the document (eet_XMLTransform on "Root", eet_APIError on
    // "RootNode"). The older copies found by the check are deleted after a successful insert.
    void ImportObject(TMethXMLExport& Form, TKClass_XML_Document& Copy) override;

    // The run's target database and import style sheet (its text).
    TPJO_Database* FTargetDB = nullptr;
    QString FXSLT;
    QString FXSLTFolder;

private:
    // The objects of the target (project id, object number) the last check found older.
    QList<std::pair<QString, qint32>> FOlderCopies;
};

// The one database target, installed at start.
void InstallXMLExportDBTarget();
void RemoveXMLExportDBTarget();
