#include "exchange/commands/TMeth_DOSV_Geothermie.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextFiles.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "exchange/commands/TDlg_Allg_SelectDB.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace TMeth_DOSV_Geothermie_impl {
namespace {

constexpr quint16 kMsgCaption = 9270;
constexpr quint16 kMsgClose = 1659;
constexpr quint16 kMsgOfCount = 1707;
constexpr quint16 kMsgCSVFilter = 4690;
constexpr quint16 kMsgCalculation = 4537;
constexpr quint16 kMsgTargetDatabase = 2361;
constexpr qint32 kMethodImage = 46;

const QString kDefaultCondition = u"(GEOLPOS<>0) AND (S1MAXDEPTH>=35) AND (GISGW>0) AND \n(GISGW<500)"_s;
const QString kObjectType = u"PRADSTV2"_s;
const QString kPetroDictionary = u"LBPETRO"_s;

// The object's tables the export copies.
TLTO_TabSet exportedTables()
{
    TLTO_TabSet tables;
    for (const int type : {1, 2, 18, 19})
        tables.set(size_t(type));
    return tables;
}

} // namespace
} // namespace TMeth_DOSV_Geothermie_impl

TMeth_DOSV_Geothermie::TMeth_DOSV_Geothermie(QWidget* owner)
    : TKolvexCustomerMethod(owner)
{
    setObjectName(u"Meth_DOSV_Geothermie"_s);
    MethodIcon = NewMethodIcon(*this);
    LBCondition = new QLabel(this);
    MemoCondition = new QPlainTextEdit(this);
    MemoCondition->setObjectName(u"MemoCondition"_s);
    MemoCondition->setPlainText(TMeth_DOSV_Geothermie_impl::kDefaultCondition);
    BtnRecalculate = NewFormButton(*this, "BtnRecalculate");
    BtnStatistics = NewFormButton(*this, "BtnStatistics");
    BtnExport = NewFormButton(*this, "BtnExport");
    BtnClose = NewFormButton(*this, "BtnClose", true);
    LayOutCommandForm(*this, MethodIcon, {LBCondition}, {MemoCondition, BtnRecalculate, BtnStatistics, BtnExport},
                      {BtnClose});
    setMinimumSize(460, 340);

    connect(BtnRecalculate, &QPushButton::clicked, this, [this] { BtnRecalculateClick(); });
    connect(BtnStatistics, &QPushButton::clicked, this, [this] { BtnStatisticsClick(); });
    connect(BtnExport, &QPushButton::clicked, this, [this] { BtnExportClick(); });
    connect(BtnClose, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
}

void TMeth_DOSV_Geothermie::AfterConstruction()
{
    TKolvexCustomerMethod::AfterConstruction();
    SetMethodIcon(*MethodIcon, TMeth_DOSV_Geothermie_impl::kMethodImage);
}

void TMeth_DOSV_Geothermie::SetControlResources()
{
    using namespace TMeth_DOSV_Geothermie_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LBCondition->setText(u"Bedingung für Export:"_s);
    BtnRecalculate->setText(u"Neuberechnung aller Berechnungsfelder"_s);
    BtnStatistics->setText(u"Statistik Datenfeld PETH1"_s);
    BtnExport->setText(u"Export der verwendbaren Bohrungen"_s);
    BtnClose->setText(GetResMessage(kMsgClose));
}

bool TMeth_DOSV_Geothermie::TakeCustomerNode()
{
    DBNode = ObjectAs<TKOMDB_Database>(KOMClass());
    CurrentDatabase = DBNode ? DBNode->GetPPJO_Database() : nullptr;
    return CurrentDatabase && CurrentDatabase->IsOpen();
}

QString TMeth_DOSV_Geothermie::ProgressText(qsizetype Index, qsizetype Count, const QString& Name)
{
    return u'(' + GetResMessageFmt(TMeth_DOSV_Geothermie_impl::kMsgOfCount, {qint32(Index + 1), qint32(Count)}) +
           u") "_s + Name;
}

QString TMeth_DOSV_Geothermie::TableName(const QString& Table) const
{
    return CurrentDatabase->KDO_GetPrjTabName(Table);
}

void TMeth_DOSV_Geothermie::BtnRecalculateClick()
{
    try {
        Recalculate();
    } catch (...) {
        HandleCurrentException(this);
    }
}

void TMeth_DOSV_Geothermie::BtnStatisticsClick()
{
    using namespace TMeth_DOSV_Geothermie_impl;
    QString fileName;
    if (!EFO_SaveFileDialog(GetResMessage(kMsgCSVFilter), fileName, QString(), false))
        return;
    try {
        WriteStatistics(fileName);
    } catch (...) {
        HandleCurrentException(this);
    }
}

void TMeth_DOSV_Geothermie::BtnExportClick()
{
    using namespace TMeth_DOSV_Geothermie_impl;
    QString target;
    if (!SelectDatabaseDialog(this, kMsgTargetDatabase, target))
        return;
    try {
        ExportToDatabase(target);
    } catch (...) {
        HandleCurrentException(this);
    }
}

void TMeth_DOSV_Geothermie::Recalculate()
{
    using namespace TMeth_DOSV_Geothermie_impl;
    if (!CurrentDatabase)
        return;
    TKOwned<TKClass_Table> rows = TK_Kolvex::CreateRoot<TKClass_Table>();
    CurrentDatabase->ReadUnstructuredTableData(TableName(u"LOC_LOCREG"_s), u"PRJ_ID,LOCID,LONGNAME"_s, QString(),
                                               u"INVID"_s, false, *rows, false);
    const TKClass_TableData* data = rows->GetTableData();
    const qsizetype count = data->RecordCount();
    TKActionScope action(kMsgCaption, qint32(count), kdaOpt_AllowCancel);
    IKolvexInteraction& progress = KolvexInteraction();
    const TKBusyCursorScope busy;
    TKClass_Databases* databases = GetDatabases();
    for (qsizetype i = 0; i < count; ++i) {
        const TKClass_Record* row = data->Record(i);
        progress.SetActionTxtInc(ProgressText(i, count, row->GetValue(2).trimmed()));
        if (progress.ActionCancelled())
            break;
        auto* project = databases ? ObjectAs<TKClass_DatabaseProject>(
                                        databases->VirtualProjectNeeded(*CurrentDatabase, row->GetValue(0).trimmed()))
                                  : nullptr;
        if (!project)
            continue;
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        project->OBJECT_LoadByID(*object, qint16(row->GetValue(1).trimmed().toInt()), {}, {});
        object->TABLES_AutoCalculateFields(ilo_KeepOriginalData);
        object->TABLES_AutoCalculateFormulas(ilo_KeepOriginalData);
        if (object->TABLES_CalculateUpdated()) {
            const TKActionSuppressedGuard quiet;
            project->OBJECT_SaveUpdates(*object, false);
        }
    }
}

void TMeth_DOSV_Geothermie::BuildStatistics(TKClass_Table& Statistics)
{
    using namespace TMeth_DOSV_Geothermie_impl;
    TKClass_FieldDefs* fields = Statistics.GetFieldDefs();
    fields->AddField(u"PETH"_s, u"C"_s, 20, 0);
    fields->AddField(u"COUNTP"_s, u"N"_s, 10, 0);
    fields->AddField(u"PETHNAME"_s, u"C"_s, 250, 0);
    if (!CurrentDatabase)
        return;
    IKolvexInteraction& progress = KolvexInteraction();
    const TKClass_Dictionary* petro = nullptr;
    if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration()) {
        try {
            petro = registration->LoadDictionary(kPetroDictionary, CurrentDatabase);
        } catch (const std::exception&) {
            // The names stay empty without the dictionary.
            petro = nullptr;
        }
    }
    TStringList values;
    CurrentDatabase->ReadFieldValues(TableName(u"LOC_PRA2SVDA"_s), u"PETH1"_s, QString(), false, &values);
    progress.SetMax(qint32(values.Count()));
    struct TCount {
        QString Code;
        qint32 Count = 0;
        QString Name;
    };
    std::vector<TCount> counts;
    for (qsizetype i = 0; i < values.Count(); ++i) {
        progress.SetPosition(qint32(i + 1));
        const QString code = values.Strings(i).trimmed();
        if (code.isEmpty())
            continue;
        auto found = std::find_if(counts.begin(), counts.end(), [&](const TCount& entry) { return entry.Code == code; });
        if (found == counts.end()) {
            counts.push_back({code, 0, petro ? petro->SEARCH_DefaultLong(code, false) : QString()});
            found = counts.end() - 1;
        }
        ++found->Count;
    }
    std::stable_sort(counts.begin(), counts.end(),
                     [](const TCount& left, const TCount& right) { return left.Count > right.Count; });
    for (const TCount& entry : counts) {
        TKClass_Record* record = Statistics.AppendRecord();
        record->SetValue(0, entry.Code);
        record->SetValue(1, QString::number(entry.Count));
        record->SetValue(2, entry.Name);
    }
}

void TMeth_DOSV_Geothermie::WriteStatistics(const QString& FileName)
{
    using namespace TMeth_DOSV_Geothermie_impl;
    TKOwned<TKClass_Table> statistics = TK_Kolvex::CreateRoot<TKClass_Table>();
    {
        TKActionScope action(kMsgCalculation, 2);
        const TKBusyCursorScope busy;
        BuildStatistics(*statistics);
    }
    TStringList lines;
    statistics->CreateASCII(lines, FormatSettings().ListSeparator, false);
    QString text;
    for (qsizetype i = 0; i < lines.Count(); ++i)
        text += lines.Strings(i) + u"\r\n"_s;
    SaveTextFile(FileName, text);
}

bool TMeth_DOSV_Geothermie::ExportToDatabase(const QString& TargetName)
{
    using namespace TMeth_DOSV_Geothermie_impl;
    TKClass_Databases* databases = GetDatabases();
    if (!CurrentDatabase || !databases)
        return false;
    TPJO_Database* target = databases->DataBaseNeed(TargetName);
    if (!target)
        return false;
    if (target == CurrentDatabase || !target->EmptyDatabase()) {
        MsgBoxOK(u"Die gewählte Datenbank ist nicht leer!"_s, GetResMessage(kMsgTargetDatabase), mtWarning);
        return false;
    }
    // The rows of the condition, read before the target changes: a condition that cannot be
    // read leaves the target empty.
    TKOwned<TKClass_Table> rows = TK_Kolvex::CreateRoot<TKClass_Table>();
    {
        TKDO_DF_SQLCmd command(u"SELECT PRJ_ID, LOCID, LONGNAME FROM "_s + TableName(u"LOC_PRA2STAM"_s) +
                               u" WHERE "_s + MemoCondition->toPlainText());
        CurrentDatabase->ReadTableContentReadOnly(command, *rows, 3, rtcoo_ExpandStructure);
    }
    TKActionScope action(kMsgCaption, 2, kdaOpt_AllowCancel);
    IKolvexInteraction& progress = KolvexInteraction();
    const TKBusyCursorScope busy;
    target->TABLES_UniquePrepareDatabase();
    const TKClass_TableData* data = rows->GetTableData();
    const qsizetype count = data->RecordCount();
    progress.SetMax(qint32(count));
    const TLTO_TabSet tables = exportedTables();
    for (qsizetype i = 0; i < count; ++i) {
        const TKClass_Record* row = data->Record(i);
        progress.SetActionTxtInc(ProgressText(i, count, row->GetValue(2).trimmed()));
        if (progress.ActionCancelled())
            break;
        const TKActionSuppressedGuard quiet;
        auto* source = ObjectAs<TKClass_DatabaseProject>(
            databases->VirtualProjectNeeded(*CurrentDatabase, row->GetValue(0).trimmed()));
        if (!source)
            continue;
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        source->OBJECT_LoadByID(*object, qint16(row->GetValue(1).trimmed().toInt()), tables, {});
        for (qint32 version = 2; version <= 10; ++version)
            object->TTABS_DeleteVersion(vttps_Layer, version);
        QString prjID;
        qint32 locID = 0;
        target->LOCATION_GetFreeUniqueID(prjID, locID);
        object->TABLES_SetUpdateFlagsBeforeImport();
        TKOwned<TKClass_DatabaseProject> project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
        project->PROJECT_UniquePrepareCreateLoc(*target, prjID);
        project->PROJECT_PrepareCopyObjects(kObjectType, &CurrentDatabase->DatabaseOTD());
        project->OBJECT_Import(qint16(locID), *object, 0, ilo_RemoveLink | ilo_KeepOriginalData, QString());
    }
    return true;
}
