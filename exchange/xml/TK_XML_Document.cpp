// STORED FORMAT: XML document templates and the template configuration. A change needs a
// round-trip test.
#include "exchange/xml/TK_XML_Document.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TKXMLNode.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/DateTimeText.h"
#include "core/util/NumberUtils.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_TC.h"
#include "exchange/xml/TK_XML_ExportError.h"
#include "exchange/xml/TK_XML_KeyListConfig.h"
#include "exchange/xml/TK_XML_Node.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TKTableRowSink.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlDriver>

#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TK_XML_Document_impl {
namespace {

constexpr quint16 kMsgNodeNotLoaded = 8292;
constexpr quint16 kMsgImportFailed = 8438;
constexpr quint16 kMsgTransformFailed = 8440;
constexpr quint16 kMsgTemplates = 5722;
constexpr quint16 kMsgTemplateSettings = 5725;
constexpr quint16 kMsgDoubleClickHint = 3256;
constexpr quint16 kMsgFileNotWritten = 1709;
constexpr quint16 kMsgXMLFileFilter = 8408;
constexpr quint16 kMsgTemplateFileFilter = 8423;

// The file the user chose in the dialog of the kind, or empty when cancelled.
QString chooseFile(TKDialogKind kind, quint16 filterMessage, const QString& proposed)
{
    TKFileDialogArguments arguments(GetResMessage(filterMessage), proposed);
    if (ShowKolvexDialog(kind, arguments) != mrOk)
        return QString();
    return arguments.FileName;
}
// First major version of the template configuration stream that is read without switching the text
// mode.
constexpr quint8 kUnicodeMajorVersion = 2;
constexpr qint32 kCalcVarDate = 11;
constexpr qint32 kCalcVarTime = 12;
constexpr quint16 kExternalTableType = 16;
constexpr quint32 kExternalTableFlags = 1;

// Frees the calculated variables and fires the event when the run ends, also by an error.
class TRunEnd {
public:
    explicit TRunEnd(TKClass_XML_Document& Document) : FDocument(Document) {}
    // The event handler runs inside this destructor, possibly while an exception is unwinding, so
    // it must not let an exception out: destructors are noexcept by default and the process would
    // be terminated.
    ~TRunEnd() { FDocument.FreeCalcVarsAndFireFinishEvent(); }
    // A copy would end the same run twice and fire the event twice.
    TRunEnd(const TRunEnd&) = delete;
    TRunEnd& operator=(const TRunEnd&) = delete;

private:
    TKClass_XML_Document& FDocument;
};

} // namespace
} // namespace TK_XML_Document_impl

// ---------------------------------------------------------------------------------------------
// The template

TKClass_XML_Document::TKClass_XML_Document() = default;
// Defaulted in this file, where the classes of the owned runtime objects are included in full.
TKClass_XML_Document::~TKClass_XML_Document() = default;

// Creates the property slots under the constants the accessors use. The root node slot must exist:
// preparing, running and storing call RootNode() without testing it for null.
void TKClass_XML_Document::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_XML_Node>(), ObjRootNode);
    InitProperty(ClassOf<TK_PropertyString>(), PropDisplayName);
    InitProperty(ClassOf<TK_PropertyString>(), PropOTDescriptor);
    InitProperty(ClassOf<TK_PropertyString>(), PropDescription);
    InitKolvexClass(ClassOf<TKClass_XML_KeyListConfig>(), ObjKeyListConfig);
    InitProperty(ClassOf<TK_PropertyString>(), PropImportXSLT);
}

// Gives a new template its state for a run: an empty object and error list, no database and no
// calculated variables. InitCalcVars creates the variables later, when a run starts.
void TKClass_XML_Document::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FLocObj = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    FErrors = TK_Kolvex::CreateRoot<TKClass_XML_ExportErrorList>();
    FCalcVars.reset();
    FDatabase = nullptr;
    QueryResultSource = nullptr;
    OutFileName.clear();
    RowNumber = -1;
    HelpTopicID = -1;
    TabsetToLoad.reset();
    // Table type 1 is in the set from the start; further types are added through
    // RegisterNeededTableType.
    TabsetToLoad.set(1);
    ExternalTableNames.clear();
}

void TKClass_XML_Document::FreeRuntimeFields()
{
    // Nodes taken out of the tree are freed here and not at removal, so pointers to them stay
    // usable until the runtime fields go. The list is cleared afterwards so that no node can be
    // freed a second time.
    for (TK_Kolvex* node : FFreeNodes)
        node->Free();
    FFreeNodes.clear();
    FCalcVars.reset();
    FErrors.reset();
    FLocObj.reset();
    TK_Kolvex::FreeRuntimeFields();
}

// Takes over what preparation found out, not the results of a run: errors, object and output file
// name are not copied here. The table type set is replaced, while the external names are merged:
// own names A and B plus B and C from the source give A, B, C. The database pointer is shared with
// the source.
void TKClass_XML_Document::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    const auto* document = ObjectAs<const TKClass_XML_Document>(const_cast<TK_Kolvex*>(source));
    if (!document)
        return;
    TabsetToLoad = document->TabsetToLoad;
    for (const QString& name : document->ExternalTableNames) {
        if (!ExternalTableNames.contains(name))
            ExternalTableNames.append(name);
    }
    FDatabase = document->FDatabase;
}

TKClass_XML_Node* TKClass_XML_Document::RootNode() const
{
    return GetObjectAs<TKClass_XML_Node>(ObjRootNode);
}

TKClass_XML_KeyListConfig* TKClass_XML_Document::KeyListConfig() const
{
    return GetObjectAs<TKClass_XML_KeyListConfig>(ObjKeyListConfig);
}

QString TKClass_XML_Document::ImportXSLT() const
{
    // SetImportXSLT stores the path with the root macro and this expands it again, so a stored
    // template does not depend on where the program-data folder lies.
    return XML_RootMacroToPath(GetPVString(PropImportXSLT));
}

void TKClass_XML_Document::SetImportXSLT(const QString& Value)
{
    SetPVString(PropImportXSLT, XML_PathToRootMacro(Value));
}

void TKClass_XML_Document::RegisterNeededTableType(qint32 ATableType)
{
    if (ATableType >= 0 && ATableType <= 255)
        TabsetToLoad.set(size_t(ATableType));
}

void TKClass_XML_Document::RegisterNeededExternalTable(const QString& AName)
{
    // The database lookup comes last, after the cheap tests and the null test it depends on.
    // Without a database each name is dropped silently, so PrepareDocument has to set one first.
    // Names are compared with case, so "Lab" and "LAB" count as two.
    if (AName.isEmpty() || ExternalTableNames.contains(AName) || !FDatabase || !FDatabase->TableInDBExists(AName))
        return;
    ExternalTableNames.append(AName);
}

void TKClass_XML_Document::AddExportError(TExportErrorType AErrorType, const QString& ANodeName,
                                          const QString& ADescription)
{
    FErrors->AddExportError(AErrorType, ANodeName, ADescription);
}

// Ownership passes to the document, which frees the node in FreeRuntimeFields. The list is not
// searched for duplicates, so a node must be handed over once.
void TKClass_XML_Document::AddNodeToFreeList(TKClass_XML_Node* ANode)
{
    if (ANode)
        FFreeNodes.push_back(ANode);
}

void TKClass_XML_Document::PrepareDocument(bool DoRaiseExceptions, TPJO_Database* ADatabase)
{
    // Set before the items are prepared, because RegisterNeededExternalTable accepts no name while
    // the database is null.
    FDatabase = ADatabase;
    RootNode()->PrepareTransformItems(DoRaiseExceptions);
}

void TKClass_XML_Document::InitCalcVars()
{
    using namespace TK_XML_Document_impl;
    if (!FCalcVars)
        FCalcVars = std::make_unique<TLTO_CalculatedLocTypeVars>();
    const double now = CurrentDateTimeValue();
    // The whole part is the day and the remainder the time of day. A value of 45000.75 gives day
    // 45000 and 0.75, which is 18:00. Both come from one reading of the clock, so they cannot fall
    // on different sides of midnight.
    const double days = std::floor(now);
    FCalcVars->Add(kCalcVarDate, QString::number(qint64(days)));
    FCalcVars->Add(kCalcVarTime, FloatToStrShort(now - days));
}

void TKClass_XML_Document::FreeCalcVarsAndFireFinishEvent()
{
    // Released before the event fires, so a handler finds the variables gone, while errors and
    // object can still be read.
    FCalcVars.reset();
    if (OnTransformationFinished)
        OnTransformationFinished(*this);
}

// Reads the rows of the exported object from each registered external table and builds the table's
// structure from the columns found. It needs an object with type definitions and a project ID as
// well as a database; if one of them is lacking, it loads nothing and raises no error.
void TKClass_XML_Document::LoadExternalTables()
{
    using namespace TK_XML_Document_impl;
    TKClass_KolvexObject* object = LocObj();
    TKClass_ObjectTypeDefinitions* definitions = object ? object->GetObjectTypeDefinitions() : nullptr;
    if (!definitions || !FDatabase || object->GetProjectID().isEmpty())
        return;
    const TKDO_ADOConnection* connection = FDatabase->ADOConnection();
    const QSqlDatabase sql = connection ? connection->Database() : QSqlDatabase();
    const auto quoted = [&sql](const QString& Name, QSqlDriver::IdentifierType Type) {
        return sql.driver() ? sql.driver()->escapeIdentifier(Name, Type) : Name;
    };
    for (const QString& name : std::as_const(ExternalTableNames)) {
        // A table that already has a structure in the definitions keeps it and is not read here.
        if (definitions->TableStructureByDescriptor(name))
            continue;
        TKClass_TableStructure* structure =
            definitions->AddRuntimeStructure(object->GetObjectDescriptor(), name, name, 0, kExternalTableType,
                                             kExternalTableFlags);
        TKClass_Table* table = object->TABLES_TableNeeded(name);
        if (!table)
            continue;
        // The columns read make the structure, the key columns included.
        TKClass_FieldDefs* fields = table->GetFieldDefs();
        fields->Clear();
        TKDO_DF_ReadCommandSet set;
        auto* command = set.Add(new TKDO_DF_ReadCommand());
        // Project ID and location ID are bound as parameters 0 and 1, so their values never become
        // part of the SQL text. Table and column names cannot be bound and are therefore quoted by
        // the driver's own rules.
        command->SQLCmd->SQLCmd = u"SELECT * FROM "_s + quoted(name, QSqlDriver::TableName) + u" WHERE "_s +
                                  quoted(u"PRJ_ID"_s, QSqlDriver::FieldName) + u" = "_s +
                                  TKDOBASDatabase::BoundParam(0) + u" AND "_s +
                                  quoted(u"LOCID"_s, QSqlDriver::FieldName) + u" = "_s + TKDOBASDatabase::BoundParam(1);
        command->SingleStatement = true;
        fields->AssignToDFTabDef(*command->TabDef);
        // With SELECT * the columns are not known before the read, so the table definition must be
        // able to grow while reading; the fields are taken from it afterwards.
        command->ExtendTabDef = true;
        command->RecIDField = -1;
        command->ReadColumns = -1;
        TKDO_DF_DataRecord* parameters = command->DataRecords->Add(new TKDO_DF_DataRecord());
        // The column numbers have to match the BoundParam calls in the statement: base + 0 is the
        // project ID, base + 1 the location ID.
        parameters->SetValue(TKDOBASDatabase::kBoundParamBase, object->GetProjectID());
        parameters->SetValue(TKDOBASDatabase::kBoundParamBase + 1, QString::number(object->GetLocID()));
        TKTableRowSink sink(*table->GetTableData());
        // The command keeps a plain pointer to this local sink, so the sink has to outlive the
        // read below.
        command->RowSink = &sink;
        FDatabase->KDO_ReadCommandSet(set);
        fields->AppendFieldsFromDFTabDef(*command->TabDef);
        sink.Commit(false);
        fields->GetPhysDataTypesFromDFTabDef(*command->TabDef);
        // Comes last, when the columns and their physical types are both complete, so that the
        // structure receives the finished field definitions.
        structure->FieldDefs()->AssignClass(fields);
    }
}

// Expects PrepareDocument to have run, since the database and the external table names come from
// there. Variables and external tables are ready before the first node is transformed.
void TKClass_XML_Document::RunTransformation()
{
    // Declared first so that it is destroyed last and also covers a failure in InitCalcVars or
    // LoadExternalTables: the finish event fires on every way out of this method.
    const TK_XML_Document_impl::TRunEnd end(*this);
    InitCalcVars();
    LoadExternalTables();
    // Numbers go into the document with "."; the process-wide settings stay as they are.
    TFormatSettings settings = FormatSettings();
    settings.DecimalSeparator = u'.';
    const TCallParam start{nullptr, FCalcVars.get(), nullptr, &settings};
    TKClass_XML_Node* root = RootNode();
    // The structure pass goes over the root before the root transforms itself; both calls get the
    // same start parameter.
    root->TransformStructure(start);
    root->TransformSelf(start);
}

bool TKClass_XML_Document::HasError() const
{
    return FErrors && FErrors->Count() > 0;
}

// Puts the IDs of the object first, if it has a project ID, and then the errors in list order.
// These ID lines appear even without any error, so HasError and not an empty report tells whether
// a run failed.
QStringList TKClass_XML_Document::CreateSummaryErrorReport() const
{
    using namespace TK_XML_Document_impl;
    QStringList report;
    if (const TKClass_KolvexObject* object = LocObj(); object && !object->GetProjectID().isEmpty()) {
        report.append(u"PRJ_ID="_s + object->GetProjectID());
        report.append(u"LOCID="_s + QString::number(object->GetLocID()));
    }
    for (qsizetype i = 0; FErrors && i < FErrors->Count(); ++i) {
        const TKClass_XML_ExportError* error = FErrors->ExportError(i);
        switch (error->ErrorType()) {
        case eet_Sep3Litho:
        case eet_Sep3Genese:
        case eet_Sep3Farbe:
            // A wrong SEP3 code takes two lines: the message naming the node, then the description
            // indented by two blanks.
            report.append(GetResMessageFmt(kMsgNodeNotLoaded, {error->NodeName()}));
            report.append(u"  "_s + error->Description());
            break;
        case eet_XMLTransform:
            report.append(GetResMessageFmt(kMsgTransformFailed, {error->Description()}));
            break;
        case eet_APIError:
            report.append(GetResMessageFmt(kMsgImportFailed, {error->Description()}));
            break;
        // Unknown errors, lack of memory and objects that already exist have no message of their
        // own here, so their description stands alone.
        default:
            report.append(error->Description());
            break;
        }
    }
    return report;
}

bool TKClass_XML_Document::CanUseForDBExport() const
{
    const QString fileName = ImportXSLT();
    // Looks at the disk on each call, so the answer changes when the file is removed or added. A
    // folder of that name does not count.
    return !fileName.isEmpty() && QFileInfo(fileName).isFile();
}

TKXMLNode* TKClass_XML_Document::TKStoreXML(TKXMLNode* ParentNode)
{
    return RootNode()->TKStoreXML(ParentNode);
}

void TKClass_XML_Document::StoreXMLDocumentation(TKXMLNode* ParentNode) const
{
    RootNode()->StoreXMLDocumentation(ParentNode);
}

void TKClass_XML_Document::SaveXMLDocumentation(const QString& FileName) const
{
    const std::unique_ptr<TKXMLNode> document = TKXMLNode::CreateDocument();
    StoreXMLDocumentation(document.get());
    const QByteArray bytes = document->SaveToBytes();
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed or short
    // write leaves an existing file as it was.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EKolvexError::CreateResFmt(TK_XML_Document_impl::kMsgFileNotWritten, {FileName});
}

// False means that the user cancelled; a failed write leaves as an exception from the overload
// with the file name.
bool TKClass_XML_Document::SaveXMLDocumentation() const
{
    using namespace TK_XML_Document_impl;
    const QString fileName = chooseFile(kdlg_SaveFile, kMsgXMLFileFilter, DisplayName());
    if (fileName.isEmpty())
        return false;
    SaveXMLDocumentation(fileName);
    return true;
}

void TKClass_XML_Document::SaveTemplateToFile(const QString& FileName)
{
    SaveKolvexClassToFile(FileName);
}

bool TKClass_XML_Document::ExportKolvexClass()
{
    using namespace TK_XML_Document_impl;
    const QString fileName = chooseFile(kdlg_SaveFile, kMsgTemplateFileFilter, DisplayName());
    if (fileName.isEmpty())
        return false;
    SaveTemplateToFile(fileName);
    return true;
}

void TKClass_XML_Document::LoadKolvexClassFromStream(QIODevice* stream)
{
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        (void)memory.CheckStream(STMIdf_XMLDocumentTemplate);
        // The qualified call is needed: an unqualified one would come back to this override and
        // recurse.
        TK_Kolvex::LoadKolvexClassFromStream(&memory);
    });
}

void TKClass_XML_Document::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = 0;
    // Has to be the identifier that LoadKolvexClassFromStream checks, or a saved template would
    // not be recognised when it is read.
    identifier = STMIdf_XMLDocumentTemplate;
}

QString TKClass_XML_Document::UserClassName() const
{
    return DisplayName();
}

void TKClass_XML_Document::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(KeyListConfig());
    TreeViewUI_AddChildClass(RootNode());
}

void TKClass_XML_Document::BeforeConnectFrame()
{
    TK_Kolvex::BeforeConnectFrame();
    // Prepares the items for display without asking for exceptions, and passes the present
    // database again so that it is kept.
    PrepareDocument(false, FDatabase);
}

// ---------------------------------------------------------------------------------------------
// The templates

void TKClass_XML_Documents::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_XML_Document>());
}

TKClass_XML_Document* TKClass_XML_Documents::Document(qsizetype Index) const
{
    return ObjectAs<TKClass_XML_Document>(CollectionItemClass(Index));
}

// Compares with case and returns the first match. AddDocument does not refuse a name already in
// use, so later templates of the same name cannot be reached this way.
TKClass_XML_Document* TKClass_XML_Documents::DocumentByName(const QString& ADisplayName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_XML_Document* document = Document(i); document && document->DisplayName() == ADisplayName)
            return document;
    }
    return nullptr;
}

TKClass_XML_Document* TKClass_XML_Documents::AddDocument(const QString& ADisplayName)
{
    auto* document = ObjectAs<TKClass_XML_Document>(AddClassToCollection(ClassOf<TKClass_XML_Document>()));
    document->SetDisplayName(ADisplayName);
    return document;
}

// Returns a free-standing template that is not yet part of the collection and belongs to the
// caller.
TKOwned<TKClass_XML_Document> TKClass_XML_Documents::LoadTemplateFile(const QString& FileName)
{
    TKOwned<TKClass_XML_Document> document = TK_Kolvex::CreateRoot<TKClass_XML_Document>();
    document->LoadKolvexClassFromFile(FileName, true);
    // Set after loading so that the file name wins over the name stored in the file. Just the last
    // suffix is cut: "layers.v2.xml" becomes "layers.v2".
    document->SetDisplayName(QFileInfo(FileName).completeBaseName());
    return document;
}

// Returns null when the user cancels, so callers have to test the result.
TKOwned<TK_Kolvex> TKClass_XML_Documents::ImportKolvexClass()
{
    using namespace TK_XML_Document_impl;
    const QString fileName = chooseFile(kdlg_OpenFile, kMsgTemplateFileFilter, QString());
    if (fileName.isEmpty())
        return nullptr;
    return LoadTemplateFile(fileName);
}

void TKClass_XML_Documents::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_XML_Document>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_SpecialButtonSet);
    options.CollectionFrameButton = TCollectionFrameButtons(tcfbtn_Add | tcfbtn_Insert | tcfbtn_Duplicate |
                                                            tcfbtn_Delete | tcfbtn_Up | tcfbtn_Down | tcfbtn_Import |
                                                            tcfbtn_Export);
    options.HintRes = TK_XML_Document_impl::kMsgDoubleClickHint;
}

QString TKClass_XML_Documents::UserClassName() const
{
    return GetResMessage(TK_XML_Document_impl::kMsgTemplates);
}

// ---------------------------------------------------------------------------------------------
// The configuration

void TKClass_XML_TemplateConfig::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_XML_Documents>(), ObjXML_Documents);
}

TKClass_XML_Documents* TKClass_XML_TemplateConfig::XML_Documents() const
{
    return GetObjectAs<TKClass_XML_Documents>(ObjXML_Documents);
}

void TKClass_XML_TemplateConfig::LoadKolvexClassFromStream(QIODevice* stream)
{
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        const TSTMVersion version = memory.CheckStream(STMIdf_XMLTemplateConfiguration);
        // Major version 1 is read in text mode 0, version 2 and later in the mode already set. The
        // guard lives for that one read, so the mode does not carry over to other streams.
        if (version.VHi < TK_XML_Document_impl::kUnicodeMajorVersion) {
            const TStreamTextModeGuard mode(0);
            TK_Kolvex::LoadKolvexClassFromStream(&memory);
        } else {
            TK_Kolvex::LoadKolvexClassFromStream(&memory);
        }
    });
}

void TKClass_XML_TemplateConfig::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = 0;
    identifier = STMIdf_XMLTemplateConfiguration;
}

QString TKClass_XML_TemplateConfig::UserClassName() const
{
    return GetResMessage(TK_XML_Document_impl::kMsgTemplateSettings);
}

// The tree goes from the configuration to this list, then to each template, and there to its code
// lists and its root node.
void TKClass_XML_Documents::TreeViewUI_CreateChildNodes()
{
    for (qsizetype i = 0; i < Count(); ++i)
        TreeViewUI_AddChildClass(Document(i));
}

void TKClass_XML_TemplateConfig::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(XML_Documents());
}
