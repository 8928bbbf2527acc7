#pragma once

// STORED FORMAT: XML document templates (".kxt", "Kolvex20-KolvexXMLDocumentTemplate" 1.0) and
// the template configuration XMLTemplates.kxc ("Kolvex20-KolvexXMLTemplateConfiguration" 3.0,
// files of major version 1 or lower with 8-bit texts). Property ids, types and defaults are part
// of them. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"
#include "exchange/xml/KolvexXMLServices.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <bitset>
#include <functional>
#include <memory>
#include <vector>

class TKClass_KQResultObject;
class TKClass_XML_ExportErrorList;
class TKClass_XML_Node;
class TKXMLNode;
class TLTO_CalculatedLocTypeVars;

// One XML document template (class id 677): the root element of the tree to produce, the code
// lists and the style sheet of a database target.
//
// A template in the configuration is edited and never run. The export prepares it once
// (PrepareDocument) and runs a copy per object: the copy takes over the table types, external
// tables and database the preparation found, and its items share the prepared code lists; it
// has its own object, error list and list of unneeded nodes.
class TKClass_XML_Document : public TK_Kolvex, public IKolvexXMLDocument, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_XML_Document, TK_Kolvex)
public:
    static constexpr quint8 ObjRootNode = 1;
    static constexpr quint8 PropDisplayName = 2;
    static constexpr quint8 PropOTDescriptor = 3;
    static constexpr quint8 PropDescription = 4;
    static constexpr quint8 ObjKeyListConfig = 5;
    static constexpr quint8 PropImportXSLT = 6;

    TKClass_XML_Node* RootNode() const;
    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& Value) { SetPVString(PropDisplayName, Value); }
    QString OTDescriptor() const { return GetPVString(PropOTDescriptor); }
    void SetOTDescriptor(const QString& Value) { SetPVString(PropOTDescriptor, Value); }
    QString Description() const { return GetPVString(PropDescription); }
    void SetDescription(const QString& Value) { SetPVString(PropDescription, Value); }
    // The style sheet with the program-data folder macro expanded (only at the start).
    QString ImportXSLT() const;
    // Stored with the program-data folder replaced by the macro.
    void SetImportXSLT(const QString& Value);

    // --- The owner interface of the tree.
    // The object being exported; created with the document and owned by it.
    TKClass_KolvexObject* LocObj() const override { return FLocObj.get(); }
    TKClass_XML_KeyListConfig* KeyListConfig() const override;
    TPJO_Database* Database() const override { return FDatabase; }
    // Adds the type to TabsetToLoad; values outside 0..255 are ignored.
    void RegisterNeededTableType(qint32 ATableType) override;
    // Adds the name once, and only when the table exists in Database (exact name).
    void RegisterNeededExternalTable(const QString& AName) override;
    void AddExportError(TExportErrorType AErrorType, const QString& ANodeName, const QString& ADescription) override;
    void AddNodeToFreeList(TKClass_XML_Node* ANode) override;

    // --- Preparation and the run.
    // Sets Database and prepares the items of the whole tree (nothing when the database is
    // none or has no object-type definitions). With DoRaiseExceptions configuration faults
    // raise with their messages; without they are passed over.
    void PrepareDocument(bool DoRaiseExceptions, TPJO_Database* ADatabase);
    // Transforms the tree for LocObj: the table expansion, then the values and generators. The
    // calculated variables live only during the run; OnTransformationFinished fires at its end,
    // also when it raised.
    void RunTransformation();
    // The calculated variables of the run with 11 (whole days since 30 December 1899) and 12
    // (the time of day as a fraction), both as decimal texts with ".".
    void InitCalcVars();
    void FreeCalcVarsAndFireFinishEvent();
    // The external tables the object's type does not know yet: a run-time structure (flag 1,
    // type 16) and the object's table, filled with the rows of the object (PRJ_ID and LOCID
    // bound as parameters, the names quoted by the driver), the structure widened to the columns
    // read. Nothing without object or database; a failed read raises.
    void LoadExternalTables();
    TLTO_CalculatedLocTypeVars* CalcVars() const { return FCalcVars.get(); }

    // --- The errors.
    TKClass_XML_ExportErrorList* ExportErrors() const { return FErrors.get(); }
    bool HasError() const;
    // The report of the last run: "PRJ_ID=" and "LOCID=" of the object (when there is one),
    // then one or two lines per error.
    QStringList CreateSummaryErrorReport() const;
    // The style sheet of a database target exists.
    bool CanUseForDBExport() const;

    // --- Writing.
    // The document's XML under the parent: the root node and below.
    TKXMLNode* TKStoreXML(TKXMLNode* ParentNode) override;
    // The documentation of the template's structure under the parent, and as a UTF-8 file.
    void StoreXMLDocumentation(TKXMLNode* ParentNode) const;
    void SaveXMLDocumentation(const QString& FileName) const;
    // The same into a file chosen in a save dialog (filter 8408); false when cancelled.
    bool SaveXMLDocumentation() const;

    // --- Files.
    // The template as a ".kxt" file (a temporary file renamed over the target).
    void SaveTemplateToFile(const QString& FileName);
    // The template into a file chosen in a save dialog (filter 8423); true when saved.
    bool ExportKolvexClass() override;
    // Checks the identifier; a newer major version is refused with the class stream's message.
    void LoadKolvexClassFromStream(QIODevice* stream) override;
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;

    // DisplayName.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 263; }
    // The code lists first, then the root node.
    void TreeViewUI_CreateChildNodes() override;
    // Prepares quietly, so that the code lists read from the database show in the tree.
    void BeforeConnectFrame() override;

    // --- Run-time members.
    TKClass_KQResultObject* QueryResultSource = nullptr;   // not owned
    QString OutFileName;
    qint32 RowNumber = -1;
    // The help topic the caller shows for the document's export; -1 for none. Not copied.
    qint32 HelpTopicID = -1;
    std::bitset<256> TabsetToLoad;   // always holds type 1
    QStringList ExternalTableNames;
    std::function<void(TKClass_XML_Document& Sender)> OnTransformationFinished;

protected:
    TKClass_XML_Document();
    ~TKClass_XML_Document() override;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;

private:
    TKOwned<TKClass_KolvexObject> FLocObj;
    TKOwned<TKClass_XML_ExportErrorList> FErrors;
    std::unique_ptr<TLTO_CalculatedLocTypeVars> FCalcVars;
    std::vector<TK_Kolvex*> FFreeNodes;   // owned, freed with the document
    TPJO_Database* FDatabase = nullptr;   // not owned
};

// The templates of the configuration (class id 656), looked up by display name.
class TKClass_XML_Documents : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XML_Documents, TK_Kolvex)
public:
    TKClass_XML_Document* Document(qsizetype Index) const;
    // The first template with the display name (exact), or none.
    TKClass_XML_Document* DocumentByName(const QString& ADisplayName) const;
    TKClass_XML_Document* AddDocument(const QString& ADisplayName);
    // A new template loaded from a ".kxt" file (header checked), named after the file without
    // folder and extension; owned by the caller.
    static TKOwned<TKClass_XML_Document> LoadTemplateFile(const QString& FileName);
    // LoadTemplateFile of a file chosen in an open dialog (filter 8423); none when cancelled.
    TKOwned<TK_Kolvex> ImportKolvexClass() override;

    // Add, Insert, Duplicate, Delete, Up, Down, Import and Export (447), hint 3256.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Message 5722 "XML templates".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 270; }
    // Every template.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_XML_Documents() = default;
    void InitProperties() override;
};

// The template configuration XMLTemplates.kxc (class id 657).
class TKClass_XML_TemplateConfig : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_XML_TemplateConfig, TK_Kolvex)
public:
    static constexpr quint8 ObjXML_Documents = 1;

    TKClass_XML_Documents* XML_Documents() const;

    // A stored major version of 1 or lower is read with 8-bit texts; the stream's text mode is
    // back afterwards, also when the load fails.
    void LoadKolvexClassFromStream(QIODevice* stream) override;
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Message 5725 "Settings for XML templates".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 33; }
    // The template list.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_XML_TemplateConfig() = default;
    void InitProperties() override;
};
