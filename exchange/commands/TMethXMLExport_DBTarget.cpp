#include "exchange/commands/TMethXMLExport_DBTarget.h"

#include "config/KolvexConfigServices.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/KolvexXslt.h"
#include "core/util/TextFiles.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "exchange/xml/TK_XML_Document.h"
#include "exchange/xml/TK_XML_ExportOptions.h"
#include "exchange/xml/TK_XML_Node.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QFileInfo>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

using namespace Qt::StringLiterals;

namespace TMethXMLExport_DBTarget_impl {
namespace {

constexpr quint16 kMsgProjectStructure = 8434;
constexpr quint16 kMsgError = 2787;
constexpr quint16 kMsgFileMissing = 3692;
constexpr quint16 kMsgCheckTransformation = 8433;
constexpr quint16 kMsgUnknownField = 7353;

const QString kTargetType = u"BMLLOCAT"_s;

// A date-time text of the database or of a field ("dd.mm.yyyy hh:mm:ss", the date alone, or an
// ISO text); 0 when it is empty or no date.
double DateTimeOf(const QString& Text)
{
    const QString text = Text.trimmed();
    if (text.isEmpty())
        return 0;
    if (IsDMYDateTimeText(text) || IsDMYDateText(text))
        return StrDMYToDateTime(text);
    const QDateTime iso = QDateTime::fromString(text, Qt::ISODate);
    if (!iso.isValid())
        return 0;
    double date = 0;
    double time = 0;
    if (!TryEncodeDate(iso.date().year(), iso.date().month(), iso.date().day(), date) ||
        !TryEncodeTime(iso.time().hour(), iso.time().minute(), iso.time().second(), 0, time))
        return 0;
    return CombineDateAndTime(date, time);
}

// The date and time as day.month.year hour:minute:second, every part zero-padded.
QString StampText(double Value)
{
    TDateTimeParts parts;
    if (!TryDecodeDateTime(Value, parts))
        return QString();
    return QString::asprintf("%02d.%02d.%04d %02d:%02d:%02d", parts.Day, parts.Month, parts.Year, parts.Hour,
                             parts.Minute, parts.Second);
}

// The head-table structure of the object type in the definitions; none without one.
const TKClass_TableStructure* HeadStructure(const IKolvexObjectTypeDefinitions& Definitions, const QString& Type)
{
    const qsizetype index = Definitions.ObjectTypeIndex(Type);
    if (index < 0)
        return nullptr;
    const TKClass_TableStructures* structures = Definitions.GetTableStructures();
    for (const QString& name : Definitions.ObjectTypeEntry(index).TableNames) {
        const TKClass_TableStructure* structure = structures ? structures->TableStructureByDescriptor(name) : nullptr;
        if (structure && structure->Description()->IsMainTab())
            return structure;
    }
    return nullptr;
}

// The value of the root's child element of the name; empty without one.
QString ChildText(const TKClass_XML_Node* Root, const QString& TagName)
{
    const TKClass_XML_Nodes* nodes = Root ? Root->XML_Nodes() : nullptr;
    const TKClass_XML_Node* node = nodes ? nodes->FindNode(TagName) : nullptr;
    return node && !node->Deleted() ? node->NodeText() : QString();
}

TPJO_Database* SourceDatabase(TMethXMLExport& Form)
{
    auto* node = ObjectAs<TKOM_Elementar>(Form.KOMClass());
    return node ? node->GetDatabase() : nullptr;
}

} // namespace
} // namespace TMethXMLExport_DBTarget_impl

bool TMethXMLExport_DBTarget::PrepareTarget(TMethXMLExport& Form)
{
    using namespace TMethXMLExport_DBTarget_impl;
    FTargetDB = nullptr;
    FXSLT.clear();
    FXSLTFolder.clear();
    FOlderCopies.clear();
    const TKClass_XML_ExportOptions* options = Form.Options();
    const QString name = options ? options->XML_ExportOptionsDB()->Target_DB() : QString();
    if (name.isEmpty() && !Form.FAutoStart)
        return false;
    TKClass_Databases* databases = GetDatabases();
    if (!databases)
        return false;
    TPJO_Database* target = databases->DataBaseNeed(name);
    if (!target)
        return false;
    if (!target->UniqueLocationID()) {
        MsgBoxResOK(kMsgProjectStructure, kMsgError, mtError);
        return false;
    }
    const TKClass_XML_Document* document = Form.SelectedTemplate();
    if (!document)
        return false;
    const QString sheet = document->ImportXSLT();
    if (sheet.isEmpty() || !QFileInfo(sheet).isFile()) {
        MsgBoxOK(GetResMessageFmt(kMsgFileMissing, {sheet}) + u'\r' + GetResMessage(kMsgCheckTransformation),
                 GetResMessage(kMsgError), mtError);
        return false;
    }
    FXSLT = LoadTextFile(sheet);
    FXSLTFolder = QFileInfo(sheet).absolutePath();
    FTargetDB = target;
    return true;
}

qint32 TMethXMLExport_DBTarget::TargetState(TMethXMLExport& Form, TKClass_XML_Document& Copy)
{
    using namespace TMethXMLExport_DBTarget_impl;
    FOlderCopies.clear();
    const TKClass_KolvexObject* object = Copy.LocObj();
    const TKClass_XML_ExportOptionsDB* options = Form.Options() ? Form.Options()->XML_ExportOptionsDB() : nullptr;
    if (!object || !options || !FTargetDB)
        return 1;
    const QString bmlid = object->GENDATA_GetFieldContent(options->Source_IDField());
    if (bmlid.isEmpty())
        return 4;
    const double sourceTime = DateTimeOf(object->GENDATA_GetFieldContent(options->Source_TimeStampField()));
    const TKClass_TableStructure* head = HeadStructure(FTargetDB->DatabaseOTD(), kTargetType);
    if (!head)
        return 1;

    // Only the BMLID is a value; the names come from the target's structure and are quoted.
    const QString table = FTargetDB->KDO_GetPrjTabName(u"LOC_"_s + head->Description()->Tab_Desc());
    const TKClass_FieldDefs* fields = head->FieldDefs();
    for (const QString& field : {options->Target_IDField(), options->Target_TimeStampField()}) {
        if (field.isEmpty() || fields->FindFieldIndex(field) < 0)
            throw EKolvexError::CreateResFmt(kMsgUnknownField, {field, head->Description()->Tab_Desc()});
    }
    const QSqlDatabase sql = FTargetDB->ADOConnection()->Database();
    const auto quoted = [&sql](const QString& Name, QSqlDriver::IdentifierType Type) {
        return sql.driver() ? sql.driver()->escapeIdentifier(Name, Type) : Name;
    };
    QSqlQuery query(sql);
    query.prepare(u"SELECT "_s + quoted(u"PRJ_ID"_s, QSqlDriver::FieldName) + u", "_s +
                  quoted(u"LOCID"_s, QSqlDriver::FieldName) + u", "_s +
                  quoted(options->Target_TimeStampField(), QSqlDriver::FieldName) + u" FROM "_s +
                  quoted(table, QSqlDriver::TableName) + u" WHERE "_s +
                  quoted(options->Target_IDField(), QSqlDriver::FieldName) + u" = ?"_s);
    query.addBindValue(bmlid);
    if (!query.exec())
        throw EKolvexError::CreateStr(query.lastError().text());
    QList<std::pair<QString, qint32>> rows;
    double rowTime = 0;
    while (query.next()) {
        rows.append({query.value(0).toString(), query.value(1).toInt()});
        rowTime = DateTimeOf(query.value(2).toString());
    }
    if (rows.isEmpty())
        return 1;
    if (rows.size() == 1 && sourceTime != 0 && sourceTime <= rowTime)
        return 3;
    FOlderCopies = rows;
    return 2;
}

void TMethXMLExport_DBTarget::WriteBackBMLID(TMethXMLExport& Form, TKClass_XML_Document& Copy)
{
    using namespace TMethXMLExport_DBTarget_impl;
    TKClass_KolvexObject* object = Copy.LocObj();
    const TKClass_XML_ExportOptionsDB* options = Form.Options() ? Form.Options()->XML_ExportOptionsDB() : nullptr;
    if (!object || !options)
        return;
    const QString bmlid = ChildText(Copy.RootNode(), u"bml:id"_s);
    if (!bmlid.isEmpty() && object->GENDATA_GetFieldContent(options->Source_IDField()).isEmpty())
        object->GENDATA_SetFieldContent(options->Source_IDField(), bmlid, true, false);
    if (ChildText(Copy.RootNode(), u"bml:exportDate"_s).isEmpty())
        return;
    object->GENDATA_SetFieldContent(options->Source_TimeStampField(), StampText(CurrentDateTimeValue()), true, false);
    TPJO_Database* source = SourceDatabase(Form);
    TKClass_Databases* databases = GetDatabases();
    auto* project = source && databases
                        ? ObjectAs<TKClass_DatabaseProject>(databases->FindProject(source->DatabaseName(),
                                                                                   object->GetProjectID()))
                        : nullptr;
    if (project && object->TABLES_CalculateUpdated())
        project->OBJECT_SaveUpdates(*object, false);
}

void TMethXMLExport_DBTarget::ImportObject(TMethXMLExport& Form, TKClass_XML_Document& Copy)
{
    using namespace TMethXMLExport_DBTarget_impl;
    Q_UNUSED(Form);
    const QList<std::pair<QString, qint32>> older = std::exchange(FOlderCopies, {});
    if (!FTargetDB)
        return;
    const QString text = XML_ExportXMLText(Copy);
    QString transformed;
    try {
        TKXsltOptions xslt;
        xslt.ReadableFolder = FXSLTFolder;
        transformed = TransformXmlSafely(text.toUtf8(), FXSLT, xslt);
    } catch (const std::exception& error) {
        const auto* kolvex = dynamic_cast<const EKolvexError*>(&error);
        Copy.AddExportError(eet_XMLTransform, u"Root"_s,
                            kolvex ? kolvex->Errors().join(u' ') : QString::fromLocal8Bit(error.what()));
        return;
    }
    TKOwned<TKClass_KolvexApplication> application = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
    TKOwned<TKClass_KolvexObjectPath> path = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPath>();
    path->AddPathItem(u"KolvexApplication"_s);
    path->AddPathItem(u"Databases"_s);
    path->AddPathItem(u"Database"_s, FTargetDB->DatabaseName(), false);
    path->AddPathItem(u"DatabaseObject"_s);
    QString message;
    if (application->API_CheckApplicationPath(path.get()))
        application->API_InsertObject(path.get(), QVariant(transformed));
    if (path->HasStateMessage(message)) {
        Copy.AddExportError(eet_APIError, u"RootNode"_s, message);
        return;
    }
    // The new copy is in: the older ones go.
    TKClass_Databases* databases = GetDatabases();
    for (const auto& [prjID, locID] : older) {
        try {
            auto* project = databases ? ObjectAs<TKClass_DatabaseProject>(databases->VirtualProjectNeeded(*FTargetDB, prjID))
                                      : nullptr;
            if (project)
                project->OBJECT_DeleteObject(qint16(locID), doopt_CheckRemoveObjectFromGroups);
        } catch (const std::exception& error) {
            const auto* kolvex = dynamic_cast<const EKolvexError*>(&error);
            Copy.AddExportError(eet_APIError, u"RootNode"_s,
                                kolvex ? kolvex->Errors().join(u' ') : QString::fromLocal8Bit(error.what()));
        }
    }
}

namespace TMethXMLExport_DBTarget_impl {
namespace {
TMethXMLExport_DBTarget& installedTarget()
{
    static TMethXMLExport_DBTarget target;
    return target;
}
} // namespace
} // namespace TMethXMLExport_DBTarget_impl

void InstallXMLExportDBTarget()
{
    InstallXMLExportDatabaseTarget(&TMethXMLExport_DBTarget_impl::installedTarget());
}

void RemoveXMLExportDBTarget()
{
    if (XMLExportDatabaseTarget() == &TMethXMLExport_DBTarget_impl::installedTarget())
        InstallXMLExportDatabaseTarget(nullptr);
}
