/*
 * Runs the dialog that creates a new object, either in the project of the selected node or, from a
 * database node, for digitised coordinates or unique object numbers. LoadObjToMethod decides which
 * of these ways applies from EGISDigitize and UniqueNumbers, and TypeChange then adapts the
 * controls to the chosen type. The OK button and ExecuteWithoutShow both end in CreateObject,
 * which hands over to CreateInProject or CreateUniqueObject. These leave the new object in
 * CreatedLocID and UsedPrjID, from which ExecuteModalOK shows it in the query kept in FQueryTrail.
 * Tree nodes are kept as trails and looked up again when needed, because expanding nodes and
 * nested dialogs come between loading and creating.
 */
#include "exchange/commands/TMethLocationCreate.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextConversions.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "exchange/commands/TDlgSelLInv.h"
#include "exchange/commands/TDlgSelectPendraTemplate.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "manager/nodes/TKOMSY_System.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_InputMaskRegistration.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QDate>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethLocationCreate_impl {
namespace {

// Ids of resource texts. kCreateMsgNewObject serves the window title, the error boxes and the
// action scope alike, so a change shows in all three; the text of kCreateMsgMesProgCount is
// formatted with two numbers, the project's count first.
constexpr quint16 kCreateMsgNewObject = 2318;
constexpr quint16 kCreateMsgHead = 2327;
constexpr quint16 kCreateMsgHelp = 2328;
constexpr quint16 kCreateMsgMesProg = 2686;
constexpr quint16 kCreateMsgMesProgHelp = 2687;
constexpr quint16 kCreateMsgMesProgBox = 2688;
constexpr quint16 kCreateMsgMesProgNone = 2689;
constexpr quint16 kCreateMsgMesProgNotAllowed = 2691;
constexpr quint16 kCreateMsgMesProgCount = 2692;
constexpr quint16 kCreateMsgMesProgKnownType = 2694;
constexpr quint16 kCreateMsgTypes = 2329;
constexpr quint16 kCreateMsgUnits = 2837;
constexpr quint16 kCreateMsgUnitsSI = 2822;
constexpr quint16 kCreateMsgUnitsUS = 2823;
constexpr quint16 kCreateMsgTargetDatabase = 2361;
constexpr quint16 kCreateMsgDestinationProject = 3345;
constexpr quint16 kCreateMsgObjectData = 3346;
constexpr quint16 kCreateMsgName = 2046;
constexpr quint16 kCreateMsgSelectProject = 3378;
constexpr qint32 kCreateHelpTopic = 143;
constexpr qint32 kCreateMethodImage = 7;
constexpr int kCreateFirstYear = 1990;
// A list item shows the whole system entry, so its descriptor and its name are kept apart under
// these two roles. SelectedTypeDesc reads the first, the matching of a digitised type the second.
constexpr int kCreateDescRole = Qt::UserRole + 1;
constexpr int kCreateNameRole = Qt::UserRole + 2;
// Objects of this type need a template chosen in SelectPendraTemplate before CreateInProject makes
// them.
const QString kCreateFoundationActionType = u"K1GRACTN"_s;
// This identifier makes BuildInfoRequestName number the request by year alone, without a sheet
// part. It has six capital letters, so it also passes IsProjectIdentifier.
const QString kCreateAllRequestsProject = u"ALLAUS"_s;

// Pads to four places for the request names: 7 becomes "0007".
QString createZeroPadded(qint32 value)
{
    QString text;
    IntToStrZeroPad(value, 4, text);
    return text;
}

// Creates nothing: it passes on the configuration's own object, or null without a configuration,
// so callers must test the result.
const TKClass_KolvexConfigSpecialFunctions* createSpecialFunctions()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->ConfigSpecialFunctions() : nullptr;
}

// The characters a short name may have: the least of the register's column and the type's
// general-data field; 0 when neither is known.
qint32 shortNameWidth(const TPJO_Database& Database, const TKClass_ObjectTypeDefinitions* Types,
                      const QString& ObjectType)
{
    const QString field = u"SHORTNAME"_s;
    qint32 width = 0;
    // Here 0 means that no limit has been met yet: the first positive length is taken as it is and
    // later ones can only lower it. Lengths of 20 and then 12 give 12, and 12 and then 20 stay at
    // 12. Missing fields and lengths of 0 are passed over.
    const auto narrow = [&width](const TKClass_FieldDef* def) {
        if (def && def->Field_Len() > 0 && (width == 0 || def->Field_Len() < width))
            width = def->Field_Len();
    };
    if (const TKClass_TableStructure* reg = Database.DatabaseStructures().TableStructureByDescriptor(u"LOCREG"_s))
        narrow(reg->FieldDefs()->FindFieldDef(field));
    if (Types)
        narrow(Types->FindGeneralDataField(ObjectType, field));
    return width;
}

} // namespace
} // namespace TMethLocationCreate_impl

// The caption is compared with a type's displayed name, InfoRequestType with its descriptor; the
// two are not interchangeable.
const QString TMethLocationCreate::InfoRequestCaption = u"Auskunft Mulpa Varnau"_s;
const QString TMethLocationCreate::InfoRequestType = u"MULAUSKT"_s;
const QString TMethLocationCreate::InfoRequestTable = u"MULAUSST"_s;

// Builds the controls without texts, which SetControlResources supplies. Each widget has a parent,
// so Qt deletes them with the form.
TMethLocationCreate::TMethLocationCreate(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"MethLocationCreate"_s);
    MethodIcon = NewMethodIcon(*this);
    LBHead = NewBoldLabel(*this, "LBHead");
    LBHelp = new QLabel(this);
    LBHelp->setObjectName(u"LBHelp"_s);
    LBHelp->setWordWrap(true);

    PNTypes = new QWidget(this);
    PNTypes->setObjectName(u"PNTypes"_s);
    LBTypes = new QLabel(PNTypes);
    LVTypes = new QListWidget(PNTypes);
    LVTypes->setObjectName(u"LVTypes"_s);
    LVTypes->setMinimumHeight(140);
    auto* types = new QVBoxLayout(PNTypes);
    types->setContentsMargins(0, 0, 0, 0);
    types->addWidget(LBTypes);
    types->addWidget(LVTypes);

    GBUnits = new QGroupBox(this);
    GBUnits->setObjectName(u"GBUnits"_s);
    RBSI = new QRadioButton(GBUnits);
    RBSI->setObjectName(u"RBSI"_s);
    RBUS = new QRadioButton(GBUnits);
    RBUS->setObjectName(u"RBUS"_s);
    auto* units = new QHBoxLayout(GBUnits);
    units->addWidget(RBSI);
    units->addWidget(RBUS);

    GBMesProg = new QGroupBox(this);
    GBMesProg->setObjectName(u"GBMesProg"_s);
    LBMesProgHelp = new QLabel(GBMesProg);
    LBMesProgHelp->setWordWrap(true);
    CBMesProg = new QCheckBox(GBMesProg);
    CBMesProg->setObjectName(u"CBMesProg"_s);
    LBMesProgInfo = new QLabel(GBMesProg);
    LBMesProgInfo->setObjectName(u"LBMesProgInfo"_s);
    LBMesProgInfo->setWordWrap(true);
    auto* mesProg = new QVBoxLayout(GBMesProg);
    mesProg->addWidget(LBMesProgHelp);
    mesProg->addWidget(CBMesProg);
    mesProg->addWidget(LBMesProgInfo);

    PNTarget = new QWidget(this);
    PNTarget->setObjectName(u"PNTarget"_s);
    LBTarget = new QLabel(PNTarget);
    LBTarget->setObjectName(u"LBTarget"_s);
    LVProjects = new TKolvexListView(PNTarget);
    LVProjects->setObjectName(u"LVProjects"_s);
    LVProjects->setColumnCount(2);
    LVProjects->setRootIsDecorated(false);
    LVProjects->setMinimumHeight(70);
    auto* target = new QVBoxLayout(PNTarget);
    target->setContentsMargins(0, 0, 0, 0);
    target->addWidget(LBTarget);
    target->addWidget(LVProjects);

    GBObjectData = new QGroupBox(this);
    GBObjectData->setObjectName(u"GBObjectData"_s);
    LBName = new QLabel(GBObjectData);
    EDName = new QLineEdit(GBObjectData);
    EDName->setObjectName(u"EDName"_s);
    CBYear = new QComboBox(GBObjectData);
    CBYear->setObjectName(u"CBYear"_s);
    EDX = new QLineEdit(GBObjectData);
    EDX->setObjectName(u"EDX"_s);
    // Both coordinates are display only: CreateUniqueObject stores the values of FDigitizeData,
    // not these texts.
    EDX->setReadOnly(true);
    EDY = new QLineEdit(GBObjectData);
    EDY->setObjectName(u"EDY"_s);
    EDY->setReadOnly(true);
    auto* data = new QGridLayout(GBObjectData);
    data->addWidget(LBName, 0, 0);
    data->addWidget(EDName, 0, 1, 1, 3);
    data->addWidget(CBYear, 1, 1);
    LBX = new QLabel(GBObjectData);
    LBY = new QLabel(GBObjectData);
    data->addWidget(LBX, 2, 0);
    data->addWidget(EDX, 2, 1);
    data->addWidget(LBY, 2, 2);
    data->addWidget(EDY, 2, 3);

    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    ButtonHelp = NewFormButton(*this, "ButtonHelp");
    LayOutCommandForm(*this, MethodIcon, {LBHead, LBHelp}, {PNTypes, GBUnits, GBMesProg, PNTarget, GBObjectData},
                      {ButtonOK, ButtonCancel}, ButtonHelp, 1);
    setMinimumWidth(440);

    // This signal also fires when code changes the row, so FillTypeList blocks it while it
    // rebuilds the list.
    connect(LVTypes, &QListWidget::currentRowChanged, this, [this] { TypeChange(); });
    connect(LVTypes, &QListWidget::itemDoubleClicked, this, [this] { ButtonOKClick(); });
    // itemClicked, like activated of the year box below, comes from the user only. Filling or
    // selecting from code therefore does not rebuild the request name.
    connect(LVProjects, &QTreeWidget::itemClicked, this, [this] { ProjectChange(); });
    connect(CBYear, &QComboBox::activated, this, [this] { ProjectChange(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMethLocationCreate::AfterConstruction()
{
    using namespace TMethLocationCreate_impl;
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*MethodIcon, kCreateMethodImage);
}

// LBMesProgInfo and the coordinate captions are absent here because they depend on the type and
// are set by TypeChange. The text of LBTarget is only a start value that LoadObjToMethod replaces
// in digitise mode.
void TMethLocationCreate::SetControlResources()
{
    using namespace TMethLocationCreate_impl;
    setWindowTitle(GetResMessage(kCreateMsgNewObject));
    LBHead->setText(GetResMessage(kCreateMsgHead));
    LBHelp->setText(GetResMessage(kCreateMsgHelp));
    LBTypes->setText(GetResMessage(kCreateMsgTypes));
    GBUnits->setTitle(GetResMessage(kCreateMsgUnits));
    RBSI->setText(GetResMessage(kCreateMsgUnitsSI));
    RBUS->setText(GetResMessage(kCreateMsgUnitsUS));
    GBMesProg->setTitle(GetResMessage(kCreateMsgMesProg));
    LBMesProgHelp->setText(GetResMessage(kCreateMsgMesProgHelp));
    CBMesProg->setText(GetResMessage(kCreateMsgMesProgBox));
    LBTarget->setText(GetResMessageColon(kCreateMsgDestinationProject));
    GBObjectData->setTitle(GetResMessageColon(kCreateMsgObjectData));
    LBName->setText(GetResMessage(kCreateMsgName));
    SetOKCancelHelpTexts(ButtonOK, ButtonCancel, ButtonHelp);
}

void TMethLocationCreate::CallHelp()
{
    using namespace TMethLocationCreate_impl;
    ShowHelpTopic(kCreateHelpTopic);
}

// Puts the command into its plain state. EGISDigitize is switched off here, so digitise mode and
// its data must be set after this call and before LoadObjToMethod, which reads them.
void TMethLocationCreate::CreateMethodObjects()
{
    using namespace TMethLocationCreate_impl;
    FDigitizeData = std::make_unique<TDigitizeData>();
    EGISDigitize = false;
    UniqueNumbers = false;
    CreatedLocID = -1;
    UsedPrjID.clear();
    FProjectDatabase = nullptr;
    const int year = QDate::currentDate().year();
    CBYear->clear();
    // The years run from 1990 to the current one, with the newest preselected: in 2021 that is 32
    // entries and index 31.
    for (int y = kCreateFirstYear; y <= year; ++y)
        CBYear->addItem(QString::number(y));
    CBYear->setCurrentIndex(CBYear->count() - 1);
}

// Most methods use FDigitizeData without testing it, so none of them may run after this.
// FProjectDatabase comes from the node and is not released here.
void TMethLocationCreate::FreeMethodObjects()
{
    FUniqueProject.reset();
    FDigitizeData.reset();
}

TKClass_ObjectTypeDefinitions* TMethLocationCreate::SystemTypes() const
{
    return ObjectTypeDefinitions();
}

// Accepts exactly six characters, digits or capital letters from A to Z: "AB1234" passes, while
// "ab1234", "AB123" and a list of identifiers do not. Callers use it to tell a definite project
// from a mere proposal.
bool TMethLocationCreate::IsProjectIdentifier(const QString& Text)
{
    if (Text.size() != 6)
        return false;
    for (const QChar c : Text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return true;
}

void TMethLocationCreate::FillTypeList()
{
    using namespace TMethLocationCreate_impl;
    // With the signals blocked, selecting a row does not run TypeChange; LoadObjToMethod calls it
    // itself once the panels are set up.
    LVTypes->blockSignals(true);
    LVTypes->clear();
    if (TKClass_ObjectTypeDefinitions* types = SystemTypes()) {
        TStringList entries;
        types->GetObjectTypeNames(entries, TKClass_ObjectType::OptCanCreate, QString());
        // The type created last is preselected if it is still in the list, else the first row.
        int preselected = 0;
        for (qsizetype i = 0; i < entries.Count(); ++i) {
            QString name;
            QString descriptor;
            SplitSystemNodeEntry(entries.Strings(i), name, descriptor);
            // Passing the list as parent appends the item and gives the list its ownership. Each
            // entry adds one item to the emptied list, so the entry's index is also its row.
            auto* item = new QListWidgetItem(entries.Strings(i), LVTypes);
            item->setData(kCreateDescRole, descriptor);
            item->setData(kCreateNameRole, name);
            if (descriptor.compare(types->LastCreatedObjectType, Qt::CaseInsensitive) == 0)
                preselected = int(i);
        }
        if (LVTypes->count() > 0)
            LVTypes->setCurrentRow(preselected);
    }
    LVTypes->blockSignals(false);
}

// Empty when no row is current; CreateObject then refuses to go on.
QString TMethLocationCreate::SelectedTypeDesc() const
{
    using namespace TMethLocationCreate_impl;
    const QListWidgetItem* item = LVTypes->currentItem();
    return item ? item->data(kCreateDescRole).toString() : QString();
}

// Empty when nothing is selected or the item has no second text.
QString TMethLocationCreate::SelectedProjectID() const
{
    const TKolvexListItem* item = LVProjects->GetFirstSelected();
    if (!item || item->SubItemCount() < 1)
        return QString();
    QString id = item->SubItem(0);
    // The list pads short identifiers with "?".
    while (id.endsWith(u'?'))
        id.chop(1);
    return id;
}

bool TMethLocationCreate::IsInfoRequestSelected() const
{
    return SelectedTypeDesc().compare(InfoRequestType, Qt::CaseInsensitive) == 0;
}

// A definite digitised identifier wins over the list here. BuildInfoRequestName uses the opposite
// order, since for a request the list stays open even when an identifier was given.
QString TMethLocationCreate::TargetProjectID() const
{
    // A list of identifiers or a longer text is only a proposal: the list's selection counts.
    if (IsProjectIdentifier(FDigitizeData->DigPRJID))
        return FDigitizeData->DigPRJID;
    return SelectedProjectID();
}

// Returns false when the node cannot carry the command: no database, not a database node in
// digitise or unique mode, or otherwise no project or query. The results and trails of an earlier
// run are cleared first, so a failed load leaves none of them behind for ExecuteModalOK.
bool TMethLocationCreate::LoadObjToMethod()
{
    using namespace TMethLocationCreate_impl;
    CreatedLocID = -1;
    UsedPrjID.clear();
    FNodeTrail.reset();
    FQueryTrail.reset();
    FDatabaseTrail.reset();
    FTypePanelHidden = false;
    // 1. A node with a project database.
    auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
    FProjectDatabase = node ? node->GetDatabase() : nullptr;
    TKOM_Elementar* databaseNode = node ? node->GetDataBaseKnoten() : nullptr;
    if (!FProjectDatabase || !databaseNode)
        return false;
    UniqueNumbers = FProjectDatabase->UniqueLocationID();
    FNodeTrail.emplace(*node);
    FDatabaseTrail.emplace(*databaseNode);
    const bool inProject = !EGISDigitize && !UniqueNumbers;
    if (EGISDigitize || UniqueNumbers) {
        // 2. and 3. Digitise mode and unique numbers: from the database node only.
        if (!node->IsKOMNodeKind(komnk_Database))
            return false;
    } else {
        // 4. In the node's project, refreshing its query or, on the objects node, the query of
        // all objects.
        if (!node->GetProjekt())
            return false;
        // An objects node with a count of 0 is expanded before its query is asked for. The node is
        // then fetched through its trail instead of trusting the old pointer across the expansion;
        // if it is gone, the load ends.
        if (auto* objects = ObjectAs<TKOMDB_Objects>(node); objects && objects->Count() == 0) {
            KOMExpandNode(*objects);
            node = FNodeTrail->Find<TKOM_Elementar>();
            if (!node)
                return false;
        }
        // Only a query node or the objects node gets past this point; other nodes of a project are
        // refused. The query kept here is the one ExecuteModalOK shows the new object in.
        TKOM_Elementar* query = nullptr;
        if (node->IsKOMNodeKind(komnk_ObjectQuery))
            query = node;
        else if (auto* objects = ObjectAs<TKOMDB_Objects>(node))
            query = objects->GetDescLocQuery(QString());
        if (!query)
            return false;
        FQueryTrail.emplace(*query);
    }
    FillTypeList();
    // Visibility and the read-only state are set in both directions, so that a form loaded again
    // does not keep the layout of the previous mode.
    GBMesProg->setVisible(inProject);
    PNTarget->setVisible(EGISDigitize);
    GBObjectData->setVisible(EGISDigitize);
    PNTypes->setVisible(true);
    CBYear->setVisible(false);
    EDName->setReadOnly(false);
    if (EGISDigitize) {
        const TDigitizeData& data = *FDigitizeData;
        EDName->setText(data.DigName);
        QString caption;
        if (!data.ObjectTypeDescriptor.isEmpty()) {
            for (int row = 0; row < LVTypes->count(); ++row) {
                const QString name = LVTypes->item(row)->data(kCreateNameRole).toString();
                // ObjectTypeDescriptor is matched against the displayed names, not the
                // descriptors. A name not found leaves the list open with its preselected row.
                if (name.compare(data.ObjectTypeDescriptor, Qt::CaseInsensitive) == 0) {
                    // Signals are live here, so a change of row already runs TypeChange. The call
                    // at the end of the method is still needed, because the visibility of the
                    // project list is decided only below.
                    LVTypes->setCurrentRow(row);
                    caption = name;
                    PNTypes->setVisible(false);
                    // Records that the type was given from outside; ExecuteWithoutShow needs this
                    // to create the object without asking.
                    FTypePanelHidden = true;
                    break;
                }
            }
        }
        if (UniqueNumbers) {
            LBTarget->setText(GetResMessageColon(kCreateMsgTargetDatabase) + u' ' + FProjectDatabase->DatabaseName());
            LVProjects->setVisible(false);
        } else {
            // Filled even when the list is hidden afterwards, because the project's display text
            // for the label is looked up in it.
            FProjectDatabase->PRJMAN_CreatePrjListLV(*LVProjects, false, false);
            const bool infoRequest = caption.compare(InfoRequestCaption, Qt::CaseInsensitive) == 0;
            // A definite identifier replaces the list by a label. An information request keeps the
            // list open, so that another project can still be chosen for it.
            if (IsProjectIdentifier(data.DigPRJID) && !infoRequest) {
                const TKolvexListItem* item = LVProjects->FindItemByDesc(data.DigPRJID);
                LBTarget->setText(GetResMessageColon(kCreateMsgDestinationProject) + u' ' +
                                  (item ? item->text(0) : data.DigPRJID));
                LVProjects->setVisible(false);
            } else {
                LBTarget->setText(GetResMessageColon(kCreateMsgDestinationProject));
                LVProjects->setVisible(true);
                // From a longer text the first six characters serve as the proposal: "AB1234
                // CD5678" preselects "AB1234" if the list has it.
                if (TKolvexListItem* item = LVProjects->FindItemByDesc(data.DigPRJID.left(6)))
                    LVProjects->SelectItem(item, true);
            }
        }
    }
    // Must follow the visibility settings above, since TypeChange asks whether the project list is
    // shown before it offers the year box.
    TypeChange();
    adjustSize();
    return true;
}

// Brings everything that depends on the selected type up to date: the measurement program box, the
// units and, in digitise mode, the coordinates and the name. It copes with an empty selection.
void TMethLocationCreate::TypeChange()
{
    using namespace TMethLocationCreate_impl;
    const QString descriptor = SelectedTypeDesc();
    TKClass_ObjectTypeDefinitions* types = SystemTypes();
    const TKClass_ObjectType* type = types && !descriptor.isEmpty() ? types->FindObjectType(descriptor) : nullptr;
    auto* node = FNodeTrail ? FNodeTrail->Find<TKOM_Elementar>() : nullptr;
    // Stays null in digitise mode and with unique numbers, which clears the program text below and
    // leaves SI as the preselected unit.
    TKClass_DatabaseProject* project = node && !EGISDigitize && !UniqueNumbers ? node->GetProjekt() : nullptr;
    // Standard measurement programs, in a project only.
    CBMesProg->setChecked(false);
    // The box starts off for each type and only a positive count turns it on again.
    // CreateInProject tests both enabled and checked, so a tick set for a former type cannot carry
    // over.
    CBMesProg->setEnabled(false);
    if (project && type && types) {
        if (!type->CanCreateMesProgramms()) {
            LBMesProgInfo->setText(GetResMessage(kCreateMsgMesProgNotAllowed));
        } else if (project->DatabaseOTD().HasObjectType(descriptor)) {
            LBMesProgInfo->setText(GetResMessage(kCreateMsgMesProgKnownType));
        } else {
            const qint32 withPrograms =
                project->DatabaseINV().DATATYPE_ROOT_ObjectTypeMesProgDataTypesCount(*types, descriptor);
            const TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription();
            if (withPrograms > 0) {
                // The first number comes from the project's own data, the second from the system
                // description and is 0 without one: 12 found of 15 are passed as 12, 15.
                const qint32 all = system ? system->DATATYPE_ROOT_ObjectTypesDataTypesCount(*types, descriptor) : 0;
                LBMesProgInfo->setText(GetResMessageFmt(kCreateMsgMesProgCount, {withPrograms, all}));
                CBMesProg->setEnabled(true);
                CBMesProg->setChecked(true);
            } else {
                LBMesProgInfo->setText(GetResMessage(kCreateMsgMesProgNone));
            }
        }
    } else {
        LBMesProgInfo->clear();
    }
    // Units.
    const bool dynamicUnits = types && types->ObjectTypeHasDynamicUnits(descriptor);
    RBSI->setEnabled(dynamicUnits);
    RBUS->setEnabled(dynamicUnits);
    // US units are preselected only if the type allows a choice and the project's parameters ask
    // for them. For a type without that choice SI is checked and both buttons are disabled, so
    // CreateObject gets metric.
    const bool imperial = dynamicUnits && project && project->ProjectParams()->CreateObjectImperialUnit();
    (imperial ? RBUS : RBSI)->setChecked(true);
    // Digitise mode: the coordinates with the decimals of the type's primary mask; the
    // information-request type builds its name.
    if (EGISDigitize) {
        SetDigitizedCoordinates(descriptor);
        // isVisibleTo is used instead of isVisible because the form may not be on screen yet while
        // it is loaded, and isVisible would then be false for each child.
        const bool infoRequest = IsInfoRequestSelected() && !UniqueNumbers && LVProjects->isVisibleTo(this);
        CBYear->setVisible(infoRequest);
        if (infoRequest) {
            EDName->setText(BuildInfoRequestName());
            EDName->setReadOnly(true);
        } else if (EDName->isReadOnly()) {
            // A read-only name field marks that an information request was selected before, and
            // only then is the digitised name restored. A change between two ordinary types keeps
            // what the user typed.
            EDName->setReadOnly(false);
            EDName->setText(FDigitizeData->DigName);
        }
    }
}

// Affects the display only. Without masks or a type the values are shown with 0 decimals, while
// CreateUniqueObject still writes the unshortened ones.
void TMethLocationCreate::SetDigitizedCoordinates(const QString& ObjectType)
{
    TKClass_InputMaskRegistration* masks = SystemInputMaskRegistration();
    const int xDecimals = masks && !ObjectType.isEmpty() ? masks->PrimaryMaskFieldDecimals(ObjectType, u"XCOORD"_s) : 0;
    const int yDecimals = masks && !ObjectType.isEmpty() ? masks->PrimaryMaskFieldDecimals(ObjectType, u"YCOORD"_s) : 0;
    // The captions of the general-data fields, their names without them.
    const TKClass_ObjectTypeDefinitions* types = SystemTypes();
    const auto caption = [&](const QString& field) -> QString {
        // A field that is unknown or has no long text is captioned with its own name, as
        // "XCOORD:".
        const TKClass_FieldDef* def = types && !ObjectType.isEmpty() ? types->FindGeneralDataField(ObjectType, field)
                                                                    : nullptr;
        const QString text = def ? def->Field_LongDisplay() : QString();
        return (text.isEmpty() ? field : text) + u':';
    };
    LBX->setText(caption(u"XCOORD"_s));
    LBY->setText(caption(u"YCOORD"_s));
    EDX->setText(FloatToStrFixedDot(FDigitizeData->DigXM, xDecimals));
    EDY->setText(FloatToStrFixedDot(FDigitizeData->DigYM, yDecimals));
}

// A new project or year changes the request's numbers, so its name is built again. Other types
// keep the name in the field.
void TMethLocationCreate::ProjectChange()
{
    if (EGISDigitize && IsInfoRequestSelected() && CBYear->isVisibleTo(this))
        EDName->setText(BuildInfoRequestName());
}

// Besides returning the name, it stores the parts of the request in FDigitizeData, from where
// CreateObject and CreateUniqueObject take them. When it returns an empty name it has written
// nothing, so values of an earlier call may still be there and the returned name must be checked
// as well.
QString TMethLocationCreate::BuildInfoRequestName()
{
    using namespace TMethLocationCreate_impl;
    TDigitizeData& data = *FDigitizeData;
    const TKClass_ObjectTypeDefinitions* types = SystemTypes();
    if (!FProjectDatabase || !types || !types->HasTableStructureByDescriptor(InfoRequestTable))
        return QString();
    // The project: the list's selection, else the digitised identifier when it names one.
    QString prjID = SelectedProjectID();
    if (prjID.isEmpty() && IsProjectIdentifier(data.DigPRJID))
        prjID = data.DigPRJID;
    if (prjID.isEmpty())
        return QString();
    const QString table = FProjectDatabase->KDO_GetPrjTabName(u"LOC_"_s + InfoRequestTable);
    const QString year = CBYear->currentText();
    qint32 last = 0;
    // The running number is sought among the requests of the chosen year, so each year has its own
    // sequence.
    const QString number = createZeroPadded(FProjectDatabase->GetFreeID(
        table, u"LFD_NR"_s, u"JAHR="_s + FProjectDatabase->FormatParamValue(year, u'N'), last));
    data.FieldValues.SetValues(u"JAHR"_s, year);
    data.FieldValues.SetValues(u"LFD_NR"_s, number);
    QString name;
    if (prjID.compare(kCreateAllRequestsProject, Qt::CaseInsensitive) == 0) {
        // Year 2021 and number 7 give "A-2021-0007".
        name = u"A-"_s + year + u'-' + number;
        data.Typ = u"A"_s;
        // A sheet chosen before leaves no sheet number behind.
        for (const QString& field : {u"TK4"_s, u"TK4_LFD"_s}) {
            // The position is searched again after each deletion, because entries move up; this
            // also removes repeated entries of the same name.
            for (qsizetype at = data.FieldValues.IndexOfName(field); at >= 0; at = data.FieldValues.IndexOfName(field))
                data.FieldValues.Delete(at);
        }
    } else {
        // The sheet number: the identifier without its first two characters.
        const QString tk4 = prjID.mid(2);
        // The second number is sought by sheet alone, without the year, so it runs on across years
        // while LFD_NR does not.
        qint32 lastTK4 = 0;
        const QString tk4Number = createZeroPadded(FProjectDatabase->GetFreeID(
            table, u"TK4_LFD"_s, u"TK4="_s + FProjectDatabase->FormatParamValue(tk4, u'C'), lastTK4));
        // For project "AB1234", sheet number 3, year 2021 and running number 7 this gives
        // "1234-9-0003-2021-0007".
        name = tk4 + u"-9-"_s + tk4Number + u'-' + year + u'-' + number;
        data.FieldValues.SetValues(u"TK4"_s, tk4);
        data.FieldValues.SetValues(u"TK4_LFD"_s, tk4Number);
        data.Typ = u"B"_s;
    }
    data.AuskunftKennung = name;
    data.FieldValues.SetValues(u"PRJ_ID"_s, prjID);
    // The short name is stored at full length here; CreateUniqueObject cuts it to the width of the
    // column.
    data.FieldValues.SetValues(u"SHORTNAME"_s, name);
    return name;
}

// Creates the object at once when nothing is left to choose; false means that none was created
// here. Exceptions go on to the caller, as the handler in ButtonOKClick is not involved.
bool TMethLocationCreate::ExecuteWithoutShow()
{
    using namespace TMethLocationCreate_impl;
    const TKClass_KolvexConfigSpecialFunctions* special = createSpecialFunctions();
    if (special && special->NetworkDULP() && LVTypes->count() == 1) {
        LVTypes->setCurrentRow(0);
        return CreateObject();
    }
    // The type must have been given and found, and the project must be definite. Information
    // requests are left out because their year and project are chosen in the dialog.
    if (EGISDigitize && FTypePanelHidden && !IsInfoRequestSelected() &&
        IsProjectIdentifier(FDigitizeData->DigPRJID))
        return CreateObject();
    return false;
}

// A false result, such as a missing project or a cancelled selection, keeps the dialog open for
// another try; only an exception closes it with cancel.
void TMethLocationCreate::ButtonOKClick()
{
    bool created = false;
    try {
        created = CreateObject();
    } catch (...) {
        // Errors of the project layer end the command.
        HandleCurrentException(this);
        SetModalResult(mrCancel);
        return;
    }
    if (created)
        SetModalResult(mrOk);
}

bool TMethLocationCreate::CreateObject()
{
    using namespace TMethLocationCreate_impl;
    const QString descriptor = SelectedTypeDesc();
    if (descriptor.isEmpty())
        return false;
    // The number is 2 for imperial and 1 for metric; both creating methods treat anything but 2 as
    // metric.
    const quint8 units = RBUS->isChecked() ? 2 : 1;
    TDigitizeData& data = *FDigitizeData;
    if (EGISDigitize) {
        if (UniqueNumbers) {
            // A text that is not a definite identifier is passed on as empty, which lets
            // CreateUniqueObject take a free unique number and its project.
            CreateUniqueObject(descriptor, units, true, IsProjectIdentifier(data.DigPRJID) ? data.DigPRJID : QString());
            return true;
        }
        if (IsInfoRequestSelected()) {
            // Built again right before creating, so that the selection and the numbers of this
            // moment count, not those of the last click.
            const QString name = BuildInfoRequestName();
            EDName->setText(name);
            const QString prjID = data.FieldValues.Values(u"PRJ_ID"_s);
            if (name.isEmpty() || prjID.isEmpty()) {
                MsgBoxResOK(kCreateMsgSelectProject, kCreateMsgNewObject, mtError);
                return false;
            }
            CreateUniqueObject(descriptor, units, true, prjID);
            // Called only after creation, when AuskunftKennung and Invid are both filled. If
            // creating fails, the exception skips the call.
            if (data.OnDigitizeReady)
                data.OnDigitizeReady(this);
            return true;
        }
        const QString prjID = TargetProjectID();
        if (prjID.isEmpty()) {
            MsgBoxResOK(kCreateMsgSelectProject, kCreateMsgNewObject, mtError);
            return false;
        }
        CreateUniqueObject(descriptor, units, true, prjID);
        return true;
    }
    if (UniqueNumbers) {
        CreateUniqueObject(descriptor, units, false, QString());
        return true;
    }
    return CreateInProject(descriptor, units);
}

// Returns false without having created anything when the project or the types are missing or a
// nested dialog is cancelled. All questions therefore come before OBJECT_CreateWithInv.
bool TMethLocationCreate::CreateInProject(const QString& ObjectType, quint8 Units)
{
    using namespace TMethLocationCreate_impl;
    // Goes from the trail to the project each time, since a project pointer taken before a nested
    // dialog may no longer hold after it.
    auto currentProject = [this]() -> TKClass_DatabaseProject* {
        auto* node = FNodeTrail ? FNodeTrail->Find<TKOM_Elementar>() : nullptr;
        return node ? node->GetProjekt() : nullptr;
    };
    TKClass_DatabaseProject* project = currentProject();
    TKClass_ObjectTypeDefinitions* types = SystemTypes();
    if (!project || !types)
        return false;
    TPJO_CreateWithInvParams params;
    params.TheLTPDesc = ObjectType;
    params.UnitType = Units == 2 ? tuc_imperial : tuc_metric;
    params.UsedLocID = -1;
    params.LnkType = 12;
    // The dialogs the type needs; they run the event loop, so the project is looked up again.
    TKClass_TableStructure* linkStructure = nullptr;
    QString linkInvType;
    if (types->ObjectTypeNeedLink(ObjectType, linkStructure, linkInvType) && linkStructure) {
        QString linkName;
        QString linkInvID;
        if (!SelectLinkInvType(*project, *linkStructure, -1, linkName, linkInvID, linkInvType))
            return false;
        params.WithLink = true;
        params.AInv = linkInvID;
        params.AInvT = linkName;
        project = currentProject();
        if (!project)
            return false;
    }
    if (ObjectType.compare(kCreateFoundationActionType, Qt::CaseInsensitive) == 0) {
        if (!SelectPendraTemplate(ObjectType, *project))
            return false;
        project = currentProject();
        if (!project)
            return false;
    }
    CreatedLocID = project->OBJECT_CreateWithInv(params);
    UsedPrjID = project->ProjectID();
    // The project node learns the type.
    auto* node = FNodeTrail->Find<TKOM_Elementar>();
    // The object already exists here, so a node that can no longer be found only skips this update
    // and does not count as a failure.
    if (auto* projectNode = node ? ObjectAs<TKOMDB_Project>(node->GetProjektKnoten()) : nullptr)
        projectNode->CheckForNewLTP(ObjectType);
    // With the box ticked the data types of the type's standard measurement programs are added
    // and the measurement dictionaries loaded again; a failure there is shown, the object stays.
    if (CBMesProg->isEnabled() && CBMesProg->isChecked()) {
        project = currentProject();
        if (TPJO_Database* database = project ? project->Database() : nullptr) {
            try {
                database->MEASUREMENTS_AddObjectTypeMesProgDataTypes(ObjectType);
                database->MEASUREMENTS_LoadDictionaries();
            } catch (...) {
                HandleCurrentException(this);
            }
        }
    }
    return true;
}

// Creates the object through a project object of its own, not through the tree. PrjID may be
// empty: then the free number decides the project too. WithData adds the name, coordinates and
// field values of the digitised object.
void TMethLocationCreate::CreateUniqueObject(const QString& ObjectType, quint8 Units, bool WithData,
                                             const QString& PrjID)
{
    using namespace TMethLocationCreate_impl;
    TKActionScope action(kCreateMsgNewObject, 5);
    IKolvexInteraction& progress = KolvexInteraction();
    // 1. The day's group of new objects is the query node to refresh.
    auto* databaseNode = FDatabaseTrail ? FDatabaseTrail->Find<TKOMDB_Database>() : nullptr;
    TKOM_Elementar* group = databaseNode ? databaseNode->PrepareUniqueAddLocation() : nullptr;
    // Without a group the trail is cleared, so that ExecuteModalOK does not search an unrelated
    // query for the new object.
    if (group)
        FQueryTrail.emplace(*group);
    else
        FQueryTrail.reset();
    progress.IncProgressPosition();
    // 2. The project of the identifier (or of a free unique number) and the object.
    FUniqueProject = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
    qint16 locID = -1;
    QString prjID = PrjID;
    if (prjID.isEmpty()) {
        // This call settles both the number and the project, so ProjectID may be read only after
        // it. With a given identifier locID stays at -1.
        locID = qint16(FUniqueProject->PROJECT_UniqueObjectIDNeeded(*FProjectDatabase));
        prjID = FUniqueProject->ProjectID();
    } else {
        FUniqueProject->PROJECT_UniquePrepareCreateLoc(*FProjectDatabase, prjID);
    }
    progress.IncProgressPosition();
    // locID goes in as the wanted number and comes back as the one really used; the steps below
    // must use the returned value.
    locID = FUniqueProject->OBJECT_CreateWithInv(ObjectType, Units == 2 ? tuc_imperial : tuc_metric, locID);
    CreatedLocID = locID;
    UsedPrjID = prjID;
    progress.IncProgressPosition();
    // 3. The general data of the digitised object.
    if (WithData) {
        TStringList replaces;
        replaces.Add(u"LONGNAME="_s + EDName->text());
        // Taken from the data and not from EDX, whose text is limited to the decimals of the mask.
        replaces.Add(u"XCOORD="_s + FloatToStrShort(FDigitizeData->DigXM));
        replaces.Add(u"YCOORD="_s + FloatToStrShort(FDigitizeData->DigYM));
        replaces.AddStrings(FDigitizeData->FieldValues);
        // A name longer than the short name's column (an information request's name) is cut
        // to it; the long name keeps it whole.
        if (const qint32 width = shortNameWidth(*FProjectDatabase, SystemTypes(), ObjectType); width > 0) {
            for (qsizetype i = 0; i < replaces.Count(); ++i) {
                // With a width of 20, "SHORTNAME=1234-9-0003-2021-0007" holds 21 characters after
                // the sign at position 9 and is cut to its first 30, which leaves
                // "1234-9-0003-2021-000" as the value. Only this field is shortened, whatever its
                // letter case.
                const QString line = replaces.Strings(i);
                const qsizetype equals = line.indexOf(u'=');
                if (equals > 0 && line.left(equals).trimmed().compare(u"SHORTNAME"_s, Qt::CaseInsensitive) == 0 &&
                    line.size() - equals - 1 > width)
                    replaces.SetStrings(i, line.left(equals + 1 + width));
            }
        }
        try {
            FUniqueProject->OBJECT_ReplaceObjectGeneralData(locID, replaces);
        } catch (...) {
            // The object is not left half made: the one just created goes again.
            try {
                FUniqueProject->OBJECT_DeleteObject(locID, doopt_CheckRemoveObjectFromGroups);
            } catch (...) {
            }
            // Marks that no object exists, so ExecuteModalOK has nothing to show. A failure of the
            // deletion itself is swallowed above, and the rethrow passes on the first error, which
            // is the one that explains what went wrong.
            CreatedLocID = -1;
            throw;
        }
        // The key needs the final object number, so it can be made only after the creation, and it
        // is set only when the data were written without error.
        if (ObjectType.compare(InfoRequestType, Qt::CaseInsensitive) == 0)
            FDigitizeData->Invid = MakeNumberedKey(prjID, locID, u"ASK"_s, 0);
    }
    progress.IncProgressPosition();
}

void TMethLocationCreate::ExecuteModalOK(bool& TreeFocus)
{
    TKolvexMethodForm::ExecuteModalOK(TreeFocus);
    // A negative number means that no object was made; the tree then keeps the focus setting of
    // the base class.
    if (CreatedLocID < 0)
        return;
    // Once an object exists the tree gives up the focus, even if no query is found to show it in.
    TreeFocus = false;
    auto* query = FQueryTrail ? FQueryTrail->Find<TKOMDB_ObjectQuery>() : nullptr;
    if (!query || !query->GetObjectQuery())
        return;
    // The text editor is opened only when the object could be shown in the query.
    if (TKOMDB_ObjectQuery::ShowLocationInQuery(*query, UsedPrjID, CreatedLocID, true))
        PostMainWindowCommand(kmc_LayerTextEditor, 0);
}
