#include "exchange/commands/TPRAD_ImpExt.h"

#include "config/KolvexConfigServices.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Database.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "exchange/commands/TFunc_Refresh_Tree.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/coordinates/GaussKrueger.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace TPRAD_ImpExt_impl {
namespace {

constexpr quint16 kMsgCaption = 9016;
constexpr quint16 kMsgHelp = 2695;
constexpr quint16 kMsgProjects = 2591;
constexpr qint32 kImage = 20;
const QString kOldType = u"PRADSTV1"_s;
const QString kType = u"PRADSTV2"_s;

} // namespace
} // namespace TPRAD_ImpExt_impl

namespace pradimpl = TPRAD_ImpExt_impl;

TPRAD_ImpExt::TPRAD_ImpExt(QWidget* owner)
    : TKolvexCustomerMethod(owner)
{
    setObjectName(u"PRAD_ImpExt"_s);
    MethodIcon = NewMethodIcon(*this);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    LBProjects = new QLabel(this);
    PrjList = new QListWidget(this);
    PrjList->setObjectName(u"PrjList"_s);
    LBProjects->setBuddy(PrjList);
    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    LayOutCommandForm(*this, MethodIcon, {LBHelp}, {LBProjects, PrjList}, {ButtonOK, ButtonCancel}, nullptr, 1);
    setMinimumSize(420, 380);
    connect(PrjList, &QListWidget::itemSelectionChanged, this,
            [this] { ButtonOK->setEnabled(!PrjList->selectedItems().isEmpty()); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TPRAD_ImpExt::~TPRAD_ImpExt() = default;

void TPRAD_ImpExt::AfterConstruction()
{
    TKolvexCustomerMethod::AfterConstruction();
    SetMethodIcon(*MethodIcon, pradimpl::kImage);
    ButtonOK->setEnabled(false);
}

void TPRAD_ImpExt::BeforeDestruction()
{
    ListProjects.clear();
    TKolvexCustomerMethod::BeforeDestruction();
}

void TPRAD_ImpExt::SetControlResources()
{
    using namespace TPRAD_ImpExt_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LBHelp->setText(GetResMessage(kMsgHelp));
    LBProjects->setText(GetResMessage(kMsgProjects) + u':');
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
}

bool TPRAD_ImpExt::TakeCustomerNode()
{
    DBNode = ObjectAs<TKOMDB_Database>(KOMClass());
    TPJO_Database* own = DBNode ? DBNode->GetPPJO_Database() : nullptr;
    if (!own)
        return false;
    PrjList->clear();
    ListProjects.clear();
    TKClass_Databases* databases = GetDatabases();
    for (qsizetype d = 0; databases && d < databases->Count(); ++d) {
        const TKClass_Database* item = databases->Database(d);
        if (!item || item->DatabaseName().compare(own->DatabaseName(), Qt::CaseInsensitive) == 0)
            continue;
        for (qsizetype p = 0; p < item->LoadedProjectCount(); ++p) {
            auto* project = ObjectAs<TKClass_DatabaseProject>(item->LoadedProject(p));
            if (!project)
                continue;
            PrjList->addItem(project->ProjectID() + u"  "_s + project->ProjectParams()->PrjName());
            ListProjects.append(project);
        }
    }
    PrjList->clearSelection();
    return true;
}

void TPRAD_ImpExt::ImportProject(TKClass_DatabaseProject& Source)
{
    using namespace TPRAD_ImpExt_impl;
    TPTO_Protokoll& protocol = Protocol();
    TPJO_Database* own = DBNode->GetPPJO_Database();
    TPJO_Database& sourceDatabase = *Source.Database();
    TKActionScope action(kMsgCaption, 100, kdaOpt_AllowCancel);
    IKolvexInteraction& interaction = KolvexInteraction();
    // 2.
    TKOwned<TKClass_Table> objects;
    Source.LOCREG_GetLocationList(objects, TPJO_SQLCondition(), u"LOCID"_s);
    const qsizetype count = objects ? objects->GetRecordCount() : 0;
    protocol.Add(u"Das Projekt enthält %1 Lokation(en)."_s.arg(count));
    protocol.AddEmptyLine();
    protocol.Add(u"Einzelaufstellung:"_s);
    protocol.AddUnderEmptyLine(u'_');
    interaction.SetMax(qint32(count));
    // 3.
    for (qsizetype i = 0; i < count && !interaction.ActionCancelled(); ++i) {
        const TKClass_Record* row = objects->GetRecord(i);
        const qint16 locID = qint16(row->GetValue(0).trimmed().toInt());
        const QString objectType = row->GetValue(1).trimmed();
        const QString longName = row->GetValue(2).trimmed();
        const QString prefix = longName + u" ["_s + u"%1"_s.arg(locID, 4, 10, QLatin1Char('0')) + u"]["_s +
                               objectType + u"]: "_s;
        interaction.SetActionTxtInc(longName);
        // 3.1
        const bool old = objectType.compare(kOldType, Qt::CaseInsensitive) == 0;
        if (!old && objectType.compare(kType, Qt::CaseInsensitive) != 0) {
            protocol.Add(prefix + u"Aufschlusstyp ist nicht PRAD2 oder PRAD1"_s);
            continue;
        }
        // 3.2
        TKOwned<TKClass_KolvexObject> source = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Source.OBJECT_LoadByID(*source, locID, tuc_original, {}, {}, lim_NoCheck);
        // 3.3 to 3.5
        const QString identifier = source->GENDATA_GetFieldContent(u"GA_IDENT"_s).trimmed();
        if (!identifier.isEmpty()) {
            protocol.Add(prefix + u"Bohrung hat bereits GA_IDENT: "_s + identifier);
            continue;
        }
        const QString sheet = source->GENDATA_GetFieldContent(u"TK25"_s);
        if (sheet.trimmed().isEmpty()) {
            protocol.Add(prefix + u"TK25 ist nicht ausgefüllt."_s);
            continue;
        }
        const QString computed = TK25SheetText(source->GENDATA_GetFieldContentReal(u"XCOORD"_s),
                                               source->GENDATA_GetFieldContentReal(u"YCOORD"_s));
        if (computed != sheet) {
            protocol.Add(prefix + u"Koordinaten liegen nicht auf der eingegebenen TK25."_s);
            continue;
        }
        // 3.6 and 3.7
        const QString targetID = u"MB"_s + computed;
        TKOMDB_Project* targetNode = DBNode->SearchProjektKnoten(targetID);
        if (!targetNode) {
            protocol.Add(prefix + u"Koordinaten eventuell fehlerhaft, berechnete PRJID="_s + targetID);
            continue;
        }
        ExpandNodeFromCode(*targetNode);
        TKClass_DatabaseProject* target = targetNode->GetProjekt();
        if (!target) {
            protocol.Add(prefix + u"Zielprojekt "_s + targetID + u" konnte nicht geöffnet werden."_s);
            continue;
        }
        // 3.8 and 3.9
        target->PROJECT_PrepareCopyObjects(kType, KolvexObjectTypeDefinitions());
        TKOwned<TKClass_KolvexObject> converted = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        if (old) {
            converted->RUNTIME_InitialisationNewInProject(target, 0, target->DatabaseOTD(), kType);
            converted->CONVERT_PRAD1ToPRAD2(source.get());
        } else {
            target->OBJECT_AssignObjectTypeVersions(*source, *converted, false);
        }
        // 3.10
        target->OBJECT_Import(-1, *converted, source->LocRegOptions(),
                              ilo_RemoveLink | ilo_CalculateNewAutoIDs | ilo_KeepOriginalData, longName);
        const qint32 newID = converted->GetLocID();
        protocol.Add(prefix + u"wurde importiert nach: "_s + targetID);
        // The documents and measurements go along; the source goes only after both.
        if (sourceDatabase.DOCUMENTS_CanUse() && own->DOCUMENTS_CanUse())
            sourceDatabase.DOCUMENTS_CopyADCs(*own, Source.ProjectParams(), target->ProjectParams(), locID, newID, 0);
        sourceDatabase.MEASUREMENTS_CopyObject(*own, objectType, Source.ProjectID(), targetID, locID, newID);
        // 3.11
        Source.OBJECT_DeleteObject(locID, doopt_CheckRemoveObjectFromGroups);
    }
    action.Stop();
}

void TPRAD_ImpExt::ButtonOKClick()
{
    using namespace TPRAD_ImpExt_impl;
    const int row = PrjList->currentRow();
    if (!DBNode || row < 0 || row >= ListProjects.size() || !ListProjects.at(row))
        return;
    TKClass_DatabaseProject& source = *ListProjects.at(row);
    const QString sourceID = source.ProjectID();
    try {
        StartProtocol({u"Import von \"["_s + sourceID + u"] "_s + source.ProjectParams()->PrjName() + u"\":"_s});
        ImportProject(source);
    } catch (const std::exception& e) {
        AddExceptionToProtocol(e);
    }
    if (TKOMDB_Project* node = KOMDB_Databases ? KOMDB_Databases->SearchProjektKnoten(sourceID) : nullptr)
        node->RefreshOpenQuerys();
    ShowProtocol(GetResMessage(kMsgCaption));
    SetModalResult(mrOk);
}
