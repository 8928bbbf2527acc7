/*
 * Runs the form that exports measured values of one data type as a UBA CSV, a general CSV or rows
 * of a table. Loading a node fills the data types and export types, and the chosen type decides
 * which pages, target and parameter list are in use. Each export type keeps its own target in
 * m_ExpFileList, while the two types other than UBA share one field list. Proceed is enabled only
 * with a target and at least one field, and then packs the form state into a request for the
 * node's object query. CreateMethodObjects has to run before LoadObjToMethod, which uses the field
 * lists created there.
 */
#include "exchange/measuredvalues/frames/TFrmMesExp.h"

#include "exchange/measuredvalues/frames/MeasuredValuesFormParts.h"

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "exchange/measuredvalues/frames/TFrmSelectAccessDB.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/editor/SelectDataTypeParameters.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TFrmMesExp_impl {
namespace {

// Numbers of message texts, resolved at run time through MessageText or GetResMessageColon.
// kMsgParameterPage titles both target tabs, of which one is visible at a time, and kMsgOptions
// titles both the options tab and a group on it.
constexpr quint16 kMsgCaption = 6446;
constexpr quint16 kMsgTitle = 7207;
constexpr quint16 kMsgHelp = 7208;
constexpr quint16 kMsgDataType = 6420;
constexpr quint16 kMsgExportType = 7209;
constexpr quint16 kMsgFileName = 6464;
constexpr quint16 kMsgParameterList = 6618;
constexpr quint16 kMsgParameterPage = 6666;
constexpr quint16 kMsgOptions = 6611;
constexpr quint16 kMsgEdit = 6439;
constexpr quint16 kMsgAdditional = 7736;
constexpr quint16 kMsgLocData = 7737;
constexpr quint16 kMsgMesData = 7738;
constexpr quint16 kMsgCoords = 7739;
constexpr quint16 kMsgCalcHeight = 7872;
constexpr quint16 kMsgLongNames = 6301;
constexpr quint16 kMsgGMS = 8382;
constexpr quint16 kMsgProceed = 6353;
constexpr quint16 kMsgClose = 6022;
constexpr quint16 kMsgHelpButton = 2684;
constexpr quint16 kMsgNoDataTypes = 7183;
constexpr quint16 kMsgWarning = 6291;
constexpr quint16 kMsgLoseFields = 7663;
constexpr quint16 kMsgImport = 6510;
// The export types in list order: UBA CSV, general CSV, rows of a table.
constexpr quint16 kExportTypes[] = {6459, 7630, 7648};
constexpr qint32 kHelpTopic = 3880;
constexpr qint32 kMethodImage = 51;
constexpr int kMethodIconSize = 48;

const QString kRegSubKey = u"ChildWindows\\"_s;
const QString kRegSection = u"Export"_s;
// Shared by the file dialogs of both target pages, so the two CSV types use the same recent-folder
// entry.
const QString kRecentFolder = u"ExportMeasuredValues"_s;
const QString kUBAProperty = u"UBA"_s;

// The two columns take the short and the long field name that ShowFields writes. Rows have no
// children, hence no root decoration.
QTreeWidget* NewFieldList(QWidget* parent, const char* name)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setColumnCount(2);
    list->setRootIsDecorated(false);
    list->setHeaderHidden(true);
    return list;
}

} // namespace
} // namespace TFrmMesExp_impl

// Builds the controls and connects them, but leaves most texts empty until SetControlResources.
// The signals are connected last, so nothing done while building reaches a handler.
TFrmMesExp::TFrmMesExp(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    using namespace TFrmMesExp_impl;
    setObjectName(u"FrmMesExp"_s);
    const TKMethodFormHead head = BuildMethodFormHead(this, kMethodIconSize);
    MethodIcon = head.Icon;
    LBTitle = head.Title;
    LBHelp = head.Help;

    P0_LBDatTyp = new QLabel(this);
    P0_CmBDatTyp = new QComboBox(this);
    P0_CmBDatTyp->setObjectName(u"P0_CmBDatTyp"_s);
    P0_LBDatTyp->setBuddy(P0_CmBDatTyp);
    P0_LBExports = new QLabel(this);
    P0_LBxExports = new QListWidget(this);
    P0_LBxExports->setObjectName(u"P0_LBxExports"_s);
    P0_LBxExports->setMaximumHeight(70);
    P0_LBExports->setBuddy(P0_LBxExports);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(u"PageControl"_s);
    // Builds one target page and stores its controls through the reference parameters, so both
    // pages share one layout but fill different members. The labels are local to the lambda, so
    // their texts must be set here; SetControlResources cannot reach them.
    const auto targetPage = [this](const char* name, QLineEdit*& edit, QToolButton*& button, QPushButton*& editButton,
                                   QTreeWidget*& list, const char* editName, const char* buttonName,
                                   const char* editButtonName, const char* listName) {
        auto* page = new QWidget(PageControl);
        page->setObjectName(QString::fromLatin1(name));
        auto* fileLabel = new QLabel(GetResMessageColon(kMsgFileName), page);
        edit = new QLineEdit(page);
        edit->setObjectName(QString::fromLatin1(editName));
        // Read-only, so a target can come only from the dialog behind the button and passes
        // through StoreTarget, which also updates the stored target and the Proceed button.
        edit->setReadOnly(true);
        fileLabel->setBuddy(edit);
        button = new QToolButton(page);
        button->setObjectName(QString::fromLatin1(buttonName));
        button->setText(u"..."_s);
        button->setToolTip(MessageText(kMsgFileName));
        auto* listLabel = new QLabel(GetResMessageColon(kMsgParameterList), page);
        editButton = new QPushButton(MessageText(kMsgEdit), page);
        editButton->setObjectName(QString::fromLatin1(editButtonName));
        editButton->setToolTip(MessageText(kMsgEdit));
        // In a dialog, Qt makes push buttons auto-default, and Enter could then open the field
        // selection instead of pressing the form's own default button.
        editButton->setAutoDefault(false);
        list = NewFieldList(page, listName);
        listLabel->setBuddy(list);
        auto* grid = new QGridLayout(page);
        grid->addWidget(fileLabel, 0, 0);
        grid->addWidget(edit, 0, 1);
        grid->addWidget(button, 0, 2);
        grid->addWidget(listLabel, 1, 0);
        grid->addWidget(editButton, 1, 2);
        grid->addWidget(list, 2, 0, 1, 3);
        grid->setColumnStretch(1, 1);
        return page;
    };
    Pg_dBase = targetPage("Pg_dBase", P1_EdtFilename, P1_EdtFilenameBtn, P1_BtnEdit, P1_LVwSelFields, "P1_EdtFilename",
                          "P1_EdtFilenameBtn", "P1_BtnEdit", "P1_LVwSelFields");
    Pg_UBA = targetPage("Pg_UBA", P2_EdtFileName, P2_EdtFileNameBtn, P2_BtnEdit, P2_LVwSelFields, "P2_EdtFileName",
                        "P2_EdtFileNameBtn", "P2_BtnEdit", "P2_LVwSelFields");
    Pg_Options = new QWidget(PageControl);
    Pg_Options->setObjectName(u"Pg_Options"_s);
    GBAdditional = new QGroupBox(Pg_Options);
    CBx_LocData = new QCheckBox(GBAdditional);
    CBx_LocData->setObjectName(u"CBx_LocData"_s);
    CBx_MesData = new QCheckBox(GBAdditional);
    CBx_MesData->setObjectName(u"CBx_MesData"_s);
    CBx_Coords = new QCheckBox(GBAdditional);
    CBx_Coords->setObjectName(u"CBx_Coords"_s);
    CBx_CalcHeight = new QCheckBox(GBAdditional);
    CBx_CalcHeight->setObjectName(u"CBx_CalcHeight"_s);
    auto* additional = new QVBoxLayout(GBAdditional);
    for (QCheckBox* box : {CBx_LocData, CBx_MesData, CBx_Coords, CBx_CalcHeight})
        additional->addWidget(box);
    GBOptions = new QGroupBox(Pg_Options);
    CBx_UseLongNames = new QCheckBox(GBOptions);
    CBx_UseLongNames->setObjectName(u"CBx_UseLongNames"_s);
    CBx_UseGMSFormat = new QCheckBox(GBOptions);
    CBx_UseGMSFormat->setObjectName(u"CBx_UseGMSFormat"_s);
    auto* options = new QVBoxLayout(GBOptions);
    options->addWidget(CBx_UseLongNames);
    options->addWidget(CBx_UseGMSFormat);
    auto* optionsPage = new QVBoxLayout(Pg_Options);
    optionsPage->addWidget(GBAdditional);
    optionsPage->addWidget(GBOptions);
    optionsPage->addStretch(1);
    // The tabs get their titles later. Other methods find them with indexOf on the page, so the
    // tab order can change without touching them.
    PageControl->addTab(Pg_dBase, QString());
    PageControl->addTab(Pg_UBA, QString());
    PageControl->addTab(Pg_Options, QString());

    P0_BtnOK = MethodFormButton(this, u"P0_BtnOK"_s, true);
    P0_BtnCancel = MethodFormButton(this, u"P0_BtnCancel"_s);
    ButtonHelp = MethodFormButton(this, u"ButtonHelp"_s);

    auto* choice = new QGridLayout;
    choice->addWidget(P0_LBDatTyp, 0, 0);
    choice->addWidget(P0_CmBDatTyp, 0, 1);
    choice->addWidget(P0_LBExports, 1, 0, Qt::AlignTop);
    choice->addWidget(P0_LBxExports, 1, 1);
    choice->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head.Layout);
    layout->addLayout(choice);
    layout->addWidget(PageControl, 1);
    layout->addLayout(MethodFormButtonRow(ButtonHelp, P0_BtnOK, P0_BtnCancel));
    resize(500, 520);

    const auto guarded = [this](auto handler) { return GuardedFormHandler(this, handler); };
    connect(P0_CmBDatTyp, &QComboBox::currentIndexChanged, this, guarded(&TFrmMesExp::P0_CmBDatTypChange));
    // currentRowChanged also fires when code clears or selects rows, not only on a user's click.
    // GetExportList sets FSetting to keep the handler quiet during that.
    connect(P0_LBxExports, &QListWidget::currentRowChanged, this, guarded(&TFrmMesExp::P0_LBxExportsClick));
    connect(P0_BtnOK, &QPushButton::clicked, this, guarded(&TFrmMesExp::P0_BtnOKClick));
    connect(P0_BtnCancel, &QPushButton::clicked, this, guarded(&TFrmMesExp::P0_BtnCancelClick));
    connect(ButtonHelp, &QPushButton::clicked, this, guarded(&TFrmMesExp::ButtonHelpClick));
    connect(P1_BtnEdit, &QPushButton::clicked, this, guarded(&TFrmMesExp::P1_BtnEditClick));
    connect(P2_BtnEdit, &QPushButton::clicked, this, guarded(&TFrmMesExp::P2_BtnEditClick));
    connect(P1_EdtFilenameBtn, &QToolButton::clicked, this, guarded(&TFrmMesExp::P1_EdtFilenameBtnClick));
    connect(P2_EdtFileNameBtn, &QToolButton::clicked, this, guarded(&TFrmMesExp::P2_EdtFileNameBtnClick));
    // clicked is emitted for the user's action but not for setChecked, so these handlers cannot
    // start each other. Code that changes the GMS box itself therefore has to call
    // CBx_UseGMSFormatClick by hand.
    for (QCheckBox* box : {CBx_LocData, CBx_Coords, CBx_UseLongNames})
        connect(box, &QCheckBox::clicked, this, guarded(&TFrmMesExp::DisableGMS));
    connect(CBx_UseGMSFormat, &QCheckBox::clicked, this, guarded(&TFrmMesExp::CBx_UseGMSFormatClick));
    // toggled, unlike clicked, also reports setChecked. The height box thus follows this one even
    // when the registry values or the GMS format set it.
    connect(CBx_MesData, &QCheckBox::toggled, this, [this] { SetControlStatus(); });
}

TFrmMesExp::~TFrmMesExp() = default;

void TFrmMesExp::SetControlResources()
{
    using namespace TFrmMesExp_impl;
    setWindowTitle(MessageText(kMsgCaption));
    LBTitle->setText(MessageText(kMsgTitle));
    LBHelp->setText(MessageText(kMsgHelp));
    P0_LBDatTyp->setText(GetResMessageColon(kMsgDataType));
    P0_CmBDatTyp->setToolTip(MessageText(kMsgDataType));
    P0_LBExports->setText(GetResMessageColon(kMsgExportType));
    P0_LBxExports->setToolTip(MessageText(kMsgExportType));
    PageControl->setTabText(PageControl->indexOf(Pg_dBase), MessageText(kMsgParameterPage));
    PageControl->setTabText(PageControl->indexOf(Pg_UBA), MessageText(kMsgParameterPage));
    PageControl->setTabText(PageControl->indexOf(Pg_Options), MessageText(kMsgOptions));
    GBAdditional->setTitle(MessageText(kMsgAdditional));
    CBx_LocData->setText(MessageText(kMsgLocData));
    CBx_MesData->setText(MessageText(kMsgMesData));
    CBx_Coords->setText(MessageText(kMsgCoords));
    CBx_CalcHeight->setText(MessageText(kMsgCalcHeight));
    GBOptions->setTitle(MessageText(kMsgOptions));
    CBx_UseLongNames->setText(MessageText(kMsgLongNames));
    CBx_UseGMSFormat->setText(MessageText(kMsgGMS));
    P0_BtnOK->setText(MessageText(kMsgProceed));
    P0_BtnCancel->setText(MessageText(kMsgClose));
    ButtonHelp->setText(MessageText(kMsgHelpButton));
    // The tooltip drops the ampersand that marks the shortcut letter: a caption "&Close" gives the
    // tooltip "Close".
    for (QPushButton* button : {P0_BtnOK, P0_BtnCancel, ButtonHelp})
        button->setToolTip(button->text().remove(u'&'));
    // Without the image list the icon stays empty and the form works as usual.
    if (const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked))
        MethodIcon->setPixmap(images->Pixmap(kMethodImage));
}

void TFrmMesExp::CallHelp()
{
    ShowHelpTopic(TFrmMesExp_impl::kHelpTopic);
}

void TFrmMesExp::ButtonHelpClick()
{
    CallHelp();
}

// Creates the two empty field lists that loading, the button state and the export dereference
// without a null check. Proceed stays off until a node is loaded and a target and fields are
// chosen.
void TFrmMesExp::CreateMethodObjects()
{
    m_SelectedFields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    m_UBASelFields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    ReadRegistry();
    P0_BtnOK->setEnabled(false);
}

void TFrmMesExp::FreeMethodObjects()
{
    // The field list doubles as the sign that CreateMethodObjects has run, and with it
    // ReadRegistry. Without this test, boxes that were never read would overwrite the stored
    // settings; it also makes a second call write nothing.
    if (m_SelectedFields)
        WriteRegistry();
    m_SelectedFields.reset();
    m_UBASelFields.reset();
    FNode = nullptr;
}

// A missing value counts as 0, and only exactly 1 ticks a box; a stored 2 leaves it unticked.
void TFrmMesExp::ReadRegistry()
{
    using namespace TFrmMesExp_impl;
    CBx_LocData->setChecked(ReadSystemRegistryInteger(kRegSubKey, kRegSection, u"LocData"_s, 0) == 1);
    CBx_MesData->setChecked(ReadSystemRegistryInteger(kRegSubKey, kRegSection, u"MesData"_s, 0) == 1);
    CBx_Coords->setChecked(ReadSystemRegistryInteger(kRegSubKey, kRegSection, u"Coordinates"_s, 0) == 1);
    CBx_CalcHeight->setChecked(ReadSystemRegistryInteger(kRegSubKey, kRegSection, u"CalcHeight"_s, 0) == 1);
    // Long names and the GMS format are not stored, because they depend on the export type. They
    // start unticked each time.
    CBx_UseLongNames->setChecked(false);
    CBx_UseGMSFormat->setChecked(false);
    // Needed although the toggled signal may already have run it: when the stored value equals the
    // current tick, no signal is emitted.
    SetControlStatus();
}

void TFrmMesExp::WriteRegistry()
{
    using namespace TFrmMesExp_impl;
    WriteSystemRegistryInteger(kRegSubKey, kRegSection, u"LocData"_s, CBx_LocData->isChecked() ? 1 : 0);
    WriteSystemRegistryInteger(kRegSubKey, kRegSection, u"MesData"_s, CBx_MesData->isChecked() ? 1 : 0);
    WriteSystemRegistryInteger(kRegSubKey, kRegSection, u"Coordinates"_s, CBx_Coords->isChecked() ? 1 : 0);
    WriteSystemRegistryInteger(kRegSubKey, kRegSection, u"CalcHeight"_s, CBx_CalcHeight->isChecked() ? 1 : 0);
}

QString TFrmMesExp::EntryDescriptor(const QString& Entry)
{
    return DataTypeEntryDescriptor(Entry);
}

TKOMDB_MesQuery* TFrmMesExp::QueryNode() const
{
    return MesQueryNodeOf(FNode);
}

IKolvexObjectQuery* TFrmMesExp::ObjectQuery()
{
    return ExecutedMesObjectQuery(FNode);
}

// Looks up the current descriptor in the node's database. The result is null without a node or
// database or when the descriptor is unknown there; the caller does not own it.
TKClass_MeasurementDataType* TFrmMesExp::NodeDataType() const
{
    TPJO_Database* database = FNode ? FNode->GetDatabase() : nullptr;
    return database ? database->DatabaseINV().DATATYPE_COMPLEX_FindDataType(m_DatTypDesc) : nullptr;
}

// Relies on the enumerators being equal to the rows that GetExportList adds in the order of
// kExportTypes. No selection, row -1, counts as UBA.
TFrmMesExp::TExportType TFrmMesExp::CurrentExportType() const
{
    const int row = P0_LBxExports->currentRow();
    return row == et_CSV ? et_CSV : row == et_Table ? et_Table : et_UBA;
}

// Takes over the node and resets the form for it. Each refusal after FNode is set puts it back to
// null, so no later call works on a half-loaded node. Only a query without data types is reported
// to the user; the other refusals are silent.
bool TFrmMesExp::LoadObjToMethod()
{
    using namespace TFrmMesExp_impl;
    P0_BtnOK->setEnabled(false);
    FNode = nullptr;
    auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
    if (!node || !node->GetKnotenOfKind(komnk_MesQuery))
        return false;
    // Set before the checks because QueryNode and ObjectQuery both work from FNode.
    FNode = node;
    TKOMDB_MesQuery* query = QueryNode();
    if (!query || !node->GetDatabase() || !ObjectQuery()) {
        FNode = nullptr;
        return false;
    }
    if (node == query)
        query->TreeViewUI_ExpandNode(false);
    TStringList dataTypes;
    query->GetKOMObjectsDataTypes(dataTypes);
    if (dataTypes.Count() == 0) {
        KolvexInteraction().Inform(MessageText(kMsgNoDataTypes), MessageText(kMsgWarning), mtWarning);
        FNode = nullptr;
        return false;
    }
    {
        // Filling and selecting would otherwise run P0_CmBDatTypChange, which may ask about losing
        // fields although the user has changed nothing.
        const QSignalBlocker block(P0_CmBDatTyp);
        FillDataTypeCombo(P0_CmBDatTyp, dataTypes);
        // The first entry is the fallback. TrySetDatTyp replaces it when the data type remembered
        // from before is also offered for this node.
        P0_CmBDatTyp->setCurrentIndex(0);
        TrySetDatTyp(m_DatTypDesc);
    }
    // Read back from the entry really shown, since the remembered data type may be missing here.
    // The index is kept so that a refused change can return to it.
    m_DatTypDesc = EntryDescriptor(P0_CmBDatTyp->currentText());
    FShownDatTyp = P0_CmBDatTyp->currentIndex();
    // Fields chosen for an earlier node may not exist in this data type. The lists and their views
    // are cleared together, so the display matches what would be exported.
    m_SelectedFields->Clear();
    m_UBASelFields->Clear();
    P1_LVwSelFields->clear();
    P2_LVwSelFields->clear();
    GetExportList();
    P0_ShowButton();
    return true;
}

// Returns false and leaves the selection alone when the descriptor is empty or not in the list.
bool TFrmMesExp::TrySetDatTyp(const QString& Descriptor)
{
    const int index = Descriptor.isEmpty() ? -1 : DataTypeEntryIndex(P0_CmBDatTyp, Descriptor);
    if (index < 0)
        return false;
    P0_CmBDatTyp->setCurrentIndex(index);
    return true;
}

// Refills the export types and drops the targets chosen so far, one empty target per row. The
// earlier type is found again by its text; if no text matches, row 0, the UBA type, is selected.
void TFrmMesExp::GetExportList()
{
    using namespace TFrmMesExp_impl;
    // Clearing the list and setting the row emit currentRowChanged. Without the flag the handler
    // would overwrite m_Export while the loop still compares against it.
    FSetting = true;
    P0_LBxExports->clear();
    m_ExpFileList.clear();
    int selected = 0;
    for (int i = 0; i < int(std::size(kExportTypes)); ++i) {
        const QString text = MessageText(kExportTypes[i]);
        P0_LBxExports->addItem(text);
        m_ExpFileList.append(QString());
        if (text == m_Export)
            selected = i;
    }
    P0_LBxExports->setCurrentRow(selected);
    m_Export = P0_LBxExports->currentItem()->text();
    FSetting = false;
    // Called directly because the handler that normally does this was held back by FSetting.
    SetPageControl();
}

// Brings the pages, target and options in line with the export type. UBA shows its own page only;
// the other two share Pg_dBase and the options. With a.csv chosen in row 1, a change to row 2
// shows that row's own target, and going back shows a.csv again.
void TFrmMesExp::SetPageControl()
{
    const TExportType type = CurrentExportType();
    const bool uba = type == et_UBA;
    PageControl->setTabVisible(PageControl->indexOf(Pg_UBA), uba);
    PageControl->setTabVisible(PageControl->indexOf(Pg_dBase), !uba);
    PageControl->setTabVisible(PageControl->indexOf(Pg_Options), !uba);
    PageControl->setCurrentWidget(uba ? Pg_UBA : Pg_dBase);
    if (uba)
        P2_EdtFileName->setText(m_ExpFileList.value(et_UBA));
    else
        P1_EdtFilename->setText(m_ExpFileList.value(type));
    const bool gms = type == et_CSV;
    // The GMS format exists only for the general CSV. Leaving that type unticks it, and the
    // handler is called by hand because setChecked emits no clicked signal.
    if (!gms && CBx_UseGMSFormat->isChecked()) {
        CBx_UseGMSFormat->setChecked(false);
        CBx_UseGMSFormatClick();
    }
    CBx_UseGMSFormat->setEnabled(gms);
    CBx_UseLongNames->setEnabled(type == et_Table);
    // Has to come last: while the GMS format is ticked it overrides the enabling done above.
    SetControlStatus();
}

// Must be called after each change of target, field list or export type, since nothing else
// updates the button. Only the page of the current type counts: fields chosen for UBA do not
// enable a general CSV export.
void TFrmMesExp::P0_ShowButton()
{
    if (CurrentExportType() == et_UBA)
        P0_BtnOK->setEnabled(!P2_EdtFileName->text().isEmpty() && m_UBASelFields->Count() > 0);
    else
        P0_BtnOK->setEnabled(!P1_EdtFilename->text().isEmpty() && m_SelectedFields->Count() > 0);
}

// Changes only which boxes can be used, not their ticks. The GMS format fixes the additional data,
// so it locks those boxes; calculated heights can be chosen only together with the box
// CBx_MesData.
void TFrmMesExp::SetControlStatus()
{
    if (!CBx_UseGMSFormat)
        return;
    const bool gms = CBx_UseGMSFormat->isChecked();
    for (QCheckBox* box : {CBx_LocData, CBx_MesData, CBx_Coords})
        box->setEnabled(!gms);
    CBx_CalcHeight->setEnabled(!gms && CBx_MesData->isChecked());
    // Only ever disables. Enabling depends on the export type and is done in SetPageControl and
    // CBx_UseGMSFormatClick.
    if (gms)
        CBx_UseLongNames->setEnabled(false);
}

void TFrmMesExp::P0_LBxExportsClick()
{
    if (FSetting || !P0_LBxExports->currentItem())
        return;
    m_Export = P0_LBxExports->currentItem()->text();
    SetPageControl();
    P0_ShowButton();
}

// A new data type makes the chosen fields and targets void, so the user is asked first if any
// field is chosen in either list. An entry with the same descriptor changes nothing and only
// updates the remembered index.
void TFrmMesExp::P0_CmBDatTypChange()
{
    using namespace TFrmMesExp_impl;
    const QString descriptor = EntryDescriptor(P0_CmBDatTyp->currentText());
    if (descriptor == m_DatTypDesc) {
        FShownDatTyp = P0_CmBDatTyp->currentIndex();
        return;
    }
    // Any answer other than yes, also closing the question, keeps the old data type.
    if ((m_SelectedFields->Count() > 0 || m_UBASelFields->Count() > 0) &&
        KolvexInteraction().Ask(MessageText(kMsgLoseFields), MessageText(kMsgImport), {mbYes, mbNo}, mbNo,
                                mtConfirmation) != mrYes) {
        // m_DatTypDesc still holds the old data type at this point, so only the shown entry has to
        // go back, without running this handler again.
        const QSignalBlocker block(P0_CmBDatTyp);
        P0_CmBDatTyp->setCurrentIndex(FShownDatTyp);
        return;
    }
    m_DatTypDesc = descriptor;
    FShownDatTyp = P0_CmBDatTyp->currentIndex();
    GetExportList();
    m_SelectedFields->Clear();
    m_UBASelFields->Clear();
    P1_LVwSelFields->clear();
    P2_LVwSelFields->clear();
    P0_ShowButton();
}

// Gives the data type from which the UBA fields are chosen, or an empty result if the node's
// database does not know the current one. The marked names come from the database even where the
// data type itself is taken from the system description.
TKOwned<TK_Kolvex> TFrmMesExp::UBADataType() const
{
    const TKClass_MeasurementDataType* database = NodeDataType();
    if (!database)
        return {};
    TStringList marked;
    database->MESPARAM_DATTYPE_GetByProperty(marked, TFrmMesExp_impl::kUBAProperty);
    QStringList names;
    // An entry may carry more after a comma, and only the first part is the name: " ABC ,1" gives
    // "ABC".
    for (qsizetype i = 0; i < marked.Count(); ++i)
        names.append(marked.Strings(i).section(u',', 0, 0).trimmed());
    // The configuration's data type where the system knows it, else the database's own.
    const TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription();
    const TKClass_MeasurementDataType* source =
        system ? system->DATATYPE_COMPLEX_FindDataType(m_DatTypDesc) : nullptr;
    if (!source)
        source = database;
    // The result is built in a copy that the caller owns, so the shared data type of the system or
    // database stays as it is.
    TKOwned<TK_Kolvex> copy = source->CreateCopy();
    source->DATTYP_GetFromFieldList(static_cast<TKClass_MeasurementDataType&>(*copy), names);
    return copy;
}

// Rebuilds the whole view from the field list. Each item belongs to the tree passed as its parent,
// and clear deletes it.
void TFrmMesExp::ShowFields(QTreeWidget& List, const TKClass_FieldDefs& Fields)
{
    List.clear();
    for (qsizetype i = 0; i < Fields.Count(); ++i) {
        const TKClass_FieldDef* field = Fields.GetFieldDef(i);
        new QTreeWidgetItem(&List, {field->Field_Name(), field->Field_Long()});
    }
    if (List.topLevelItemCount() > 0)
        List.setCurrentItem(List.topLevelItem(0));
}

// Lets the user choose fields for one of the two lists, with the selection placed just below the
// button pressed. If it is not confirmed, the view is not redrawn; without a data type nothing
// opens.
void TFrmMesExp::MakeFieldList(bool UBA)
{
    QPushButton* button = UBA ? P2_BtnEdit : P1_BtnEdit;
    const QPoint below = button->mapToGlobal(QPoint(0, button->height()));
    if (UBA) {
        // The owned copy has to live until the selection has returned, because the selection reads
        // from it.
        const TKOwned<TK_Kolvex> dataType = UBADataType();
        if (!dataType)
            return;
        if (SelectDataTypeParameters(static_cast<const TKClass_MeasurementDataType&>(*dataType), *m_UBASelFields, below))
            ShowFields(*P2_LVwSelFields, *m_UBASelFields);
    } else {
        const TKClass_MeasurementDataType* dataType = NodeDataType();
        if (!dataType)
            return;
        if (SelectDataTypeParameters(*dataType, *m_SelectedFields, below))
            ShowFields(*P1_LVwSelFields, *m_SelectedFields);
    }
    P0_ShowButton();
}

void TFrmMesExp::P1_BtnEditClick()
{
    MakeFieldList(false);
}

void TFrmMesExp::P2_BtnEditClick()
{
    MakeFieldList(true);
}

// Keeps the target under its export type and shows it at once. The size test covers a call before
// GetExportList has created the entries. An empty target clears the field and turns Proceed off.
void TFrmMesExp::StoreTarget(TExportType Type, const QString& Target)
{
    if (Type < m_ExpFileList.size())
        m_ExpFileList[Type] = Target;
    (Type == et_UBA ? P2_EdtFileName : P1_EdtFilename)->setText(Target);
    P0_ShowButton();
}

void TFrmMesExp::P1_EdtFilenameBtnClick()
{
    const TExportType type = CurrentExportType();
    QString target = P1_EdtFilename->text();
    bool chosen = false;
    // Rows go into a table picked by its own dialog; the general CSV asks for a file name, with
    // the export type's text as the filter label.
    if (type == et_Table)
        chosen = SelectAccessTableDialog(target);
    else
        chosen = EFO_SaveFileDialog(m_Export + u"|*.csv"_s, target, TFrmMesExp_impl::kRecentFolder, false);
    // Cancelling the dialog stores an empty target, so Proceed stays off until one is chosen
    // again.
    StoreTarget(type, chosen ? target : QString());
}

void TFrmMesExp::P2_EdtFileNameBtnClick()
{
    QString target = P2_EdtFileName->text();
    const bool chosen = EFO_SaveFileDialog(m_Export + u"|*.csv"_s, target, TFrmMesExp_impl::kRecentFolder, false);
    StoreTarget(et_UBA, chosen ? target : QString());
}

// Ticking GMS sets a fixed choice: location data, coordinates and long names off, CBx_MesData and
// calculated heights on. Unticking frees the boxes but does not bring back the earlier ticks.
void TFrmMesExp::CBx_UseGMSFormatClick()
{
    if (CBx_UseGMSFormat->isChecked()) {
        CBx_LocData->setChecked(false);
        CBx_Coords->setChecked(false);
        CBx_UseLongNames->setChecked(false);
        CBx_MesData->setChecked(true);
        CBx_CalcHeight->setChecked(true);
    } else {
        for (QCheckBox* box : {CBx_LocData, CBx_MesData, CBx_Coords})
            box->setEnabled(true);
        // Long names apply only to a table, so unticking GMS must not enable them for the general
        // CSV.
        CBx_UseLongNames->setEnabled(CurrentExportType() == et_Table);
    }
    SetControlStatus();
}

void TFrmMesExp::DisableGMS()
{
    if (!CBx_UseGMSFormat->isChecked())
        return;
    if (CBx_LocData->isChecked() || CBx_Coords->isChecked() || CBx_UseLongNames->isChecked()) {
        CBx_UseGMSFormat->setChecked(false);
        CBx_UseGMSFormatClick();
    }
}

void TFrmMesExp::P0_BtnCancelClick()
{
    SetModalResult(mrCancel);
}

// Collects the form state into one request and runs the export on the object query. It sets no
// modal result, so exporting does not itself close the form and another export can follow.
void TFrmMesExp::P0_BtnOKClick()
{
    try {
        // Fetched anew for each export instead of being kept from loading. If it is not a
        // TKClass_KQQuery, nothing is exported.
        IKolvexObjectQuery* objectQuery = ObjectQuery();
        auto* query = dynamic_cast<TKClass_KQQuery*>(objectQuery);
        if (!query)
            return;
        TKClass_KQQuery::TKQMesExportRequest request;
        // 1. The hits: the point's own, or all of the query, with the selection's selectors.
        if (auto* point = ObjectAs<TKOMDB_MesPoint>(FNode)) {
            // A point without an object of its own adds no hit, so the list in the request stays
            // empty.
            if (point->PKQ_TKObject)
                request.Hits.append(point->PKQ_TKObject);
        } else if (const TKClass_KQResult* result = query->GetQueryResult()) {
            const TKClass_KQResultObjects* hits = result->GetObjects();
            for (qsizetype i = 0; i < hits->Count(); ++i) {
                if (TKClass_KQResultObject* hit = hits->Object(i))
                    request.Hits.append(hit);
            }
            // Only a measurement selection narrows the export; for the query node itself the
            // selectors stay at their default.
            if (auto* selection = ObjectAs<TKOMDB_MesSelection>(FNode))
                request.Selectors = selection->PreSelection;
        }
        // 2. The target and the parameters of the export type; 3. long names only into a table.
        const TExportType type = CurrentExportType();
        const TKClass_FieldDefs& fields = type == et_UBA ? *m_UBASelFields : *m_SelectedFields;
        for (qsizetype i = 0; i < fields.Count(); ++i)
            request.FieldList.append(fields.GetFieldDef(i)->Field_Name());
        request.ExportFile = type == et_UBA ? P2_EdtFileName->text() : P1_EdtFilename->text();
        request.ExportKind = m_Export;
        request.DataTypeDesc = m_DatTypDesc;
        request.LongNames = type == et_Table && CBx_UseLongNames->isChecked();
        // The options page is hidden for UBA, but its boxes keep their ticks, for instance from
        // the registry. With coordinates ticked, a UBA request still gets false here.
        const bool options = type != et_UBA;
        request.GMSFormat = options && CBx_UseGMSFormat->isChecked();
        request.CalculateHeights = options && CBx_CalcHeight->isChecked();
        request.Coordinates = options && CBx_Coords->isChecked();
        request.MesPointData = options && CBx_MesData->isChecked();
        request.LocationData = options && CBx_LocData->isChecked();
        query->ExportMesData(request);
    } catch (...) {
        // Places the error dialog at the centre of this form before the exception goes on to the
        // wrapper that called the handler.
        DefineErrorDlgPos(GetCenterPos());
        throw;
    }
}
