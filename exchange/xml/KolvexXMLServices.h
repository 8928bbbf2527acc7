#pragma once

// What the transformation items and the nodes of an XML document template ask of the document
// that owns them, and the parameter handed down the node tree during a run.

#include <QtCore/QString>

class TK_Kolvex;
class TKClass_KolvexObject;
class TKClass_Record;
class TKClass_Table;
class TKClass_XML_KeyListConfig;
class TKClass_XML_Node;
class TLTO_CalculatedLocTypeVars;
class TPJO_Database;

// STORED FORMAT: written as a byte by the export errors. Values 0 to 7 in this order.
enum TExportErrorType : quint8 {
    eet_unknown,
    eet_Sep3Litho,           // a wrong SEP3 petrography code
    eet_XMLTransform,        // the XSL transformation for a target database failed
    eet_MemoryFail,          // not enough memory to create sub-nodes
    eet_APIError,            // the target database refused the import
    eet_DBObjAlreadyExists,  // the object already exists in the target
    eet_Sep3Genese,          // a wrong SEP3 genesis code
    eet_Sep3Farbe,           // a wrong SEP3 colour code
};

// The parameter handed down the node tree, by value. None of the pointers owns.
struct TCallParam {
    TKClass_Record* Rec = nullptr;                  // the current record, may be none
    TLTO_CalculatedLocTypeVars* CalcVars = nullptr; // the calculated variables of the run
    TKClass_Table* MasterTab = nullptr;             // the table the current record belongs to
};

// The document that owns a template tree. Items and nodes find it among their parents
// (XML_FindDocument); a tree outside a document finds none and computes with empty data.
class IKolvexXMLDocument {
public:
    // The object being exported; none outside a run.
    virtual TKClass_KolvexObject* LocObj() const = 0;
    // The code-list database of the template.
    virtual TKClass_XML_KeyListConfig* KeyListConfig() const = 0;
    // The project database set by the preparation; none before.
    virtual TPJO_Database* Database() const = 0;
    // The table types and external tables the template needs (values outside 0..255 ignored).
    virtual void RegisterNeededTableType(qint32 ATableType) = 0;
    virtual void RegisterNeededExternalTable(const QString& AName) = 0;
    virtual void AddExportError(TExportErrorType AErrorType, const QString& ANodeName, const QString& ADescription) = 0;
    // Takes over a node removed from the tree; it stays valid until the document is freed.
    virtual void AddNodeToFreeList(TKClass_XML_Node* ANode) = 0;

protected:
    virtual ~IKolvexXMLDocument() = default;
};

// The nearest object among the object and its parents that implements the document interface.
IKolvexXMLDocument* XML_FindDocument(const TK_Kolvex* AObject);
// The document's object; none without document.
TKClass_KolvexObject* XML_LocObj(const TK_Kolvex* AObject);

// "$%KOLVEXROOT$" at the start of a stored path (in any letter case) replaced by the
// program-data folder; elsewhere in the path the text stays as it is. And the other way round
// for storing: a path in the program-data folder begins with the macro.
QString XML_RootMacroToPath(const QString& StoredPath);
QString XML_PathToRootMacro(const QString& Path);
