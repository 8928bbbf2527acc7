/*
 * Writes the measured values of one point, or of the hits of a query or selection, into an Excel
 * file chosen on a modal form. CreateMethodObjects makes the workbook object and reads the
 * remembered settings; LoadObjToMethod then checks the node and fills the controls. The options of
 * m_ExcelObject are the hub: the registry feeds them, SetOptions shows them, and GetOptions takes
 * them back before WriteRegistry stores them. Action does the export and depends on TakeOptions
 * having run first. Code that fills the combo boxes blocks their signals, so the change handlers
 * answer only to real changes.
 */
#include "exchange/measuredvalues/frames/TFrmExcel.h"

#include "exchange/measuredvalues/frames/MeasuredValuesFormParts.h"

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "graphics/document/TEXO_Excel.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "reports/output/ExcelReport.h"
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
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TFrmExcel_impl {
namespace {

constexpr quint16 kMsgCaption = 7480;
constexpr quint16 kMsgTitle = 7481;
constexpr quint16 kMsgHelp = 7482;
constexpr quint16 kMsgDataType = 6420;
constexpr quint16 kMsgPrograms = 6569;
constexpr quint16 kMsgAllParameters = 6568;
constexpr quint16 kMsgLayout = 6300;
constexpr quint16 kMsgFieldShort = 6902;
constexpr quint16 kMsgSplitPoints = 6123;
constexpr quint16 kMsgNameSheets = 7484;
constexpr quint16 kMsgOpenAfter = 8374;
constexpr quint16 kMsgFileName = 6464;
constexpr quint16 kMsgProceed = 6353;
constexpr quint16 kMsgClose = 6022;
constexpr quint16 kMsgFilter = 7562;   // "Excel table (rows)"
constexpr qint32 kHelpTopic = 3870;
constexpr qint32 kMethodImage = 77;
constexpr int kMethodIconSize = 48;

// ReadRegistry and WriteRegistry share this key and section. If either is changed, settings stored
// earlier are no longer found and the defaults apply.
const QString kRegSubKey = u"ChildWindows\\"_s;
const QString kRegSection = u"Excel"_s;
const QString kRecentFolder = u"ExportExcelReports"_s;

} // namespace
} // namespace TFrmExcel_impl

TFrmExcel::TFrmExcel(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"FrmExcel"_s);
    const TKMethodFormHead head = BuildMethodFormHead(this, TFrmExcel_impl::kMethodIconSize);
    MethodIcon = head.Icon;
    LBTitle = head.Title;
    LBTitle->setObjectName(u"LBTitle"_s);
    LBHelp = head.Help;
    LBHelp->setObjectName(u"LBHelp"_s);

    LBDatTyp = new QLabel(this);
    CmB_DatTyp = new QComboBox(this);
    CmB_DatTyp->setObjectName(u"CmB_DatTyp"_s);
    LBDatTyp->setBuddy(CmB_DatTyp);
    LBMesProg = new QLabel(this);
    CmB_MesProg = new QComboBox(this);
    CmB_MesProg->setObjectName(u"CmB_MesProg"_s);
    LBMesProg->setBuddy(CmB_MesProg);

    GBxLayout = new QGroupBox(this);
    GBxLayout->setObjectName(u"GBxLayout"_s);
    CBxFieldShort = new QCheckBox(GBxLayout);
    CBxFieldShort->setObjectName(u"CBxFieldShort"_s);
    CBx_SplitPoint = new QCheckBox(GBxLayout);
    CBx_SplitPoint->setObjectName(u"CBx_SplitPoint"_s);
    CBxNameSheets = new QCheckBox(GBxLayout);
    CBxNameSheets->setObjectName(u"CBxNameSheets"_s);
    CBOpenAfterExport = new QCheckBox(GBxLayout);
    CBOpenAfterExport->setObjectName(u"CBOpenAfterExport"_s);
    auto* switches = new QVBoxLayout(GBxLayout);
    for (QCheckBox* box : {CBxFieldShort, CBx_SplitPoint, CBxNameSheets, CBOpenAfterExport})
        switches->addWidget(box);

    LBFileName = new QLabel(this);
    P2_EdtFileName = new QLineEdit(this);
    P2_EdtFileName->setObjectName(u"P2_EdtFileName"_s);
    // The name can't be typed; it comes from the save dialog or from the remembered options.
    P2_EdtFileName->setReadOnly(true);
    LBFileName->setBuddy(P2_EdtFileName);
    P2_EdtFileNameBtn = new QToolButton(this);
    P2_EdtFileNameBtn->setObjectName(u"P2_EdtFileNameBtn"_s);
    P2_EdtFileNameBtn->setText(u"..."_s);

    BtnOK = MethodFormButton(this, u"BtnOK"_s, true);
    BtnCancel = MethodFormButton(this, u"BtnCancel"_s);
    ButtonHelp = MethodFormButton(this, u"ButtonHelp"_s);

    auto* body = new QGridLayout;
    body->addWidget(LBDatTyp, 0, 0);
    body->addWidget(CmB_DatTyp, 0, 1, 1, 2);
    body->addWidget(LBMesProg, 1, 0);
    body->addWidget(CmB_MesProg, 1, 1, 1, 2);
    body->addWidget(GBxLayout, 2, 0, 1, 3);
    body->addWidget(LBFileName, 3, 0);
    body->addWidget(P2_EdtFileName, 3, 1);
    body->addWidget(P2_EdtFileNameBtn, 3, 2);
    body->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head.Layout);
    layout->addLayout(body);
    layout->addStretch(1);
    layout->addLayout(MethodFormButtonRow(ButtonHelp, BtnOK, BtnCancel));
    resize(460, 380);

    const auto guarded = [this](auto handler) { return GuardedFormHandler(this, handler); };
    // From here on a change of index in either combo box runs its handler, including changes made
    // by code. That is why the methods that fill the boxes hold a QSignalBlocker.
    connect(CmB_DatTyp, &QComboBox::currentIndexChanged, this, guarded(&TFrmExcel::CmB_DatTypChange));
    connect(CmB_MesProg, &QComboBox::currentIndexChanged, this, guarded(&TFrmExcel::CmB_MesProgChange));
    connect(P2_EdtFileNameBtn, &QToolButton::clicked, this, guarded(&TFrmExcel::P2_EdtFileNameBtnClick));
    // Picking a file or restoring a remembered one re-evaluates the OK button without a separate
    // call.
    connect(P2_EdtFileName, &QLineEdit::textChanged, this, [this] { SetControlStatus(); });
    connect(BtnOK, &QPushButton::clicked, this, guarded(&TFrmExcel::BtnOKClick));
    connect(BtnCancel, &QPushButton::clicked, this, guarded(&TFrmExcel::BtnCancelClick));
    connect(ButtonHelp, &QPushButton::clicked, this, guarded(&TFrmExcel::ButtonHelpClick));
}

TFrmExcel::~TFrmExcel() = default;

void TFrmExcel::SetControlResources()
{
    using namespace TFrmExcel_impl;
    setWindowTitle(MessageText(kMsgCaption));
    LBTitle->setText(MessageText(kMsgTitle));
    LBHelp->setText(MessageText(kMsgHelp));
    LBDatTyp->setText(GetResMessageColon(kMsgDataType));
    CmB_DatTyp->setToolTip(MessageText(kMsgDataType));
    LBMesProg->setText(GetResMessageColon(kMsgPrograms));
    CmB_MesProg->setToolTip(MessageText(kMsgPrograms));
    GBxLayout->setTitle(MessageText(kMsgLayout));
    CBxFieldShort->setText(MessageText(kMsgFieldShort));
    CBx_SplitPoint->setText(MessageText(kMsgSplitPoints));
    CBxNameSheets->setText(MessageText(kMsgNameSheets));
    CBOpenAfterExport->setText(MessageText(kMsgOpenAfter));
    LBFileName->setText(GetResMessageColon(kMsgFileName));
    P2_EdtFileNameBtn->setToolTip(MessageText(kMsgFileName));
    BtnOK->setText(MessageText(kMsgProceed));
    BtnCancel->setText(MessageText(kMsgClose));
    ButtonHelp->setText(MessageText(2684));
    // The shortcut marker '&' is taken out of a copy of the text, so the tooltip reads cleanly and
    // the button keeps its shortcut.
    for (QPushButton* button : {BtnOK, BtnCancel, ButtonHelp})
        button->setToolTip(button->text().remove(u'&'));
    if (const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked))
        MethodIcon->setPixmap(images->Pixmap(kMethodImage));
}

void TFrmExcel::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    // The single entry added here is a sample and no real data type. Unblocked, it would run
    // CmB_DatTypChange and end up in m_DatTypDesc.
    const QSignalBlocker block(CmB_DatTyp);
    CmB_DatTyp->clear();
    CmB_DatTyp->addItem(MessageText(TFrmExcel_impl::kMsgDataType) + u" 1"_s);
    CmB_DatTyp->setCurrentIndex(0);
}

void TFrmExcel::CallHelp()
{
    ShowHelpTopic(TFrmExcel_impl::kHelpTopic);
}

void TFrmExcel::ButtonHelpClick()
{
    CallHelp();
}

void TFrmExcel::CreateMethodObjects()
{
    // The object must exist before ReadRegistry, which writes straight into its options.
    m_ExcelObject = std::make_unique<TEXO_Excel>();
    ReadRegistry();
    // OK stays off until a node is loaded and SetControlStatus finds the conditions met.
    BtnOK->setEnabled(false);
}

void TFrmExcel::FreeMethodObjects()
{
    m_ExcelObject.reset();
    FNode = nullptr;
}

// Values go into the options first and are then read back into m_MesProg and fFilename, so the
// form's copies match what the options hold. A missing entry gives an empty text or a switch that
// is off.
void TFrmExcel::ReadRegistry()
{
    using namespace TFrmExcel_impl;
    TEXO_Options& options = m_ExcelObject->Options;
    m_DatTypDesc = ReadSystemRegistryString(kRegSubKey, kRegSection, u"DatTyp"_s, QString());
    options.SetSaveFile(ReadSystemRegistryString(kRegSubKey, kRegSection, u"SaveFile"_s, QString()));
    options.SetMesProg(ReadSystemRegistryString(kRegSubKey, kRegSection, u"MesProg"_s, QString()));
    // Only a stored 1 turns a switch on; 0, a missing entry or another number leaves it off.
    options.FieldShort = ReadSystemRegistryInteger(kRegSubKey, kRegSection, u"FieldShort"_s, 0) == 1;
    options.NameWorksheet = ReadSystemRegistryInteger(kRegSubKey, kRegSection, u"NameWorksheet"_s, 0) == 1;
    options.OpenFileAfterExport = ReadSystemRegistryInteger(kRegSubKey, kRegSection, u"OpenFileAfterExport"_s, 0) == 1;
    m_MesProg = options.GetMesProg();
    fFilename = options.GetSaveFile();
}

// Stores what the options hold, not what the controls show, so GetOptions has to run before it.
// The data type is the exception: it comes from m_DatTypDesc, which the combo box handler keeps
// current.
void TFrmExcel::WriteRegistry()
{
    using namespace TFrmExcel_impl;
    const TEXO_Options& options = m_ExcelObject->Options;
    WriteSystemRegistryString(kRegSubKey, kRegSection, u"DatTyp"_s, m_DatTypDesc);
    WriteSystemRegistryString(kRegSubKey, kRegSection, u"SaveFile"_s, options.GetSaveFile());
    WriteSystemRegistryString(kRegSubKey, kRegSection, u"MesProg"_s, options.GetMesProg());
    WriteSystemRegistryInteger(kRegSubKey, kRegSection, u"FieldShort"_s, options.FieldShort ? 1 : 0);
    WriteSystemRegistryInteger(kRegSubKey, kRegSection, u"NameWorksheet"_s, options.NameWorksheet ? 1 : 0);
    WriteSystemRegistryInteger(kRegSubKey, kRegSection, u"OpenFileAfterExport"_s, options.OpenFileAfterExport ? 1 : 0);
}

QString TFrmExcel::EntryDescriptor(const QString& Entry)
{
    return DataTypeEntryDescriptor(Entry);
}

TKOMDB_MesQuery* TFrmExcel::QueryNode() const
{
    return MesQueryNodeOf(FNode);
}

IKolvexObjectQuery* TFrmExcel::priv_GetObjQuery()
{
    return ExecutedMesObjectQuery(FNode);
}

// Order matters here: the data type is settled first, because the program list depends on it. The
// options are shown once both lists are filled, and the OK button is judged last from the results.
bool TFrmExcel::LoadObjToMethod()
{
    // The old node is dropped first, so a refusal never leaves the form working on the node of an
    // earlier call.
    FNode = nullptr;
    auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
    if (!node)
        return false;
    const TKOMNodeKind kind = node->GetKOMNodeKind();
    // Query and point nodes are recognised by their kind, a selection by its class.
    if (kind != komnk_MesQuery && kind != komnk_MesPoint && !ObjectAs<TKOMDB_MesSelection>(node))
        return false;
    // QueryNode and priv_GetObjQuery both work from FNode, so it is set before they are asked and
    // has to be cleared again on each failure after this.
    FNode = node;
    TKOMDB_MesQuery* query = QueryNode();
    if (!query || !node->GetDatabase() || !priv_GetObjQuery()) {
        FNode = nullptr;
        return false;
    }
    if (node == query)
        query->TreeViewUI_ExpandNode(false);
    if (!SetCmBDatTyp()) {
        FNode = nullptr;
        return false;
    }
    SetMesProgs();
    SetOptions();
    SetControlStatus();
    return true;
}

// Returns false when the node offers no data type, and then leaves m_DatTypDesc untouched.
// Otherwise the remembered type is selected if it is in the list, else the first entry.
bool TFrmExcel::SetCmBDatTyp()
{
    TStringList dataTypes;
    if (TKOMDB_MesQuery* query = QueryNode())
        query->GetKOMObjectsDataTypes(dataTypes);
    const QSignalBlocker block(CmB_DatTyp);
    FillDataTypeCombo(CmB_DatTyp, dataTypes);
    if (CmB_DatTyp->count() == 0)
        return false;
    CmB_DatTyp->setCurrentIndex(0);
    if (const int remembered = DataTypeEntryIndex(CmB_DatTyp, m_DatTypDesc); remembered >= 0)
        CmB_DatTyp->setCurrentIndex(remembered);
    // The signals are blocked, so CmB_DatTypChange doesn't run and the descriptor must be taken
    // from the selection by hand.
    m_DatTypDesc = EntryDescriptor(CmB_DatTyp->currentText());
    return true;
}

// Rebuilds the program list for the current data type. m_MesProg isn't changed here even if the
// new list lacks that name, so returning to a type that has it selects it again.
void TFrmExcel::SetMesProgs()
{
    const QSignalBlocker block(CmB_MesProg);
    CmB_MesProg->clear();
    // The entry for all parameters always comes first and is the fallback when no remembered
    // program is found.
    CmB_MesProg->addItem(MessageText(TFrmExcel_impl::kMsgAllParameters));
    CmB_MesProg->setCurrentIndex(0);
    TPJO_Database* database = FNode ? FNode->GetDatabase() : nullptr;
    const TKClass_MeasurementDescription* description = database ? &database->DatabaseINV() : nullptr;
    // fCheckHandle records whether the database knows the data type, and SetControlStatus keeps OK
    // disabled while it is false. The list then holds just the entry for all parameters.
    fCheckHandle = description && description->DATATYPE_COMPLEX_FindDataType(m_DatTypDesc);
    if (!fCheckHandle)
        return;
    QList<TMesProgramListEntry> programs;
    description->DATATYPE_COMPLEX_GetMesPrograms(m_DatTypDesc, programs, false);
    for (const TMesProgramListEntry& entry : programs) {
        // The list may contain entries of other kinds; only those tagged as programs can be
        // chosen.
        if (entry.Tag == mplt_Program)
            CmB_MesProg->addItem(entry.Name);
    }
    // An empty name is not searched for, so the first entry stays selected.
    const int remembered = m_MesProg.isEmpty() ? -1 : CmB_MesProg->findText(m_MesProg, Qt::MatchExactly);
    if (remembered >= 0)
        CmB_MesProg->setCurrentIndex(remembered);
}

void TFrmExcel::SetOptions()
{
    const TEXO_Options& options = m_ExcelObject->Options;
    // A program the list doesn't contain leaves the selection made by SetMesProgs as it is.
    const int program = CmB_MesProg->findText(options.GetMesProg(), Qt::MatchExactly);
    if (program >= 0) {
        const QSignalBlocker block(CmB_MesProg);
        CmB_MesProg->setCurrentIndex(program);
    }
    if (const int dataType = DataTypeEntryIndex(CmB_DatTyp, m_DatTypDesc); dataType >= 0) {
        const QSignalBlocker block(CmB_DatTyp);
        CmB_DatTyp->setCurrentIndex(dataType);
    }
    CBxFieldShort->setChecked(options.FieldShort);
    CBx_SplitPoint->setChecked(options.SplitWorkSheet);
    CBxNameSheets->setChecked(options.NameWorksheet);
    CBOpenAfterExport->setChecked(options.OpenFileAfterExport);
    // Signals aren't blocked here: a changed text runs SetControlStatus, which can already rely on
    // fCheckHandle because SetMesProgs ran before.
    P2_EdtFileName->setText(options.GetSaveFile());
}

void TFrmExcel::GetOptions()
{
    TEXO_Options& options = m_ExcelObject->Options;
    options.SetMesProg(CmB_MesProg->currentText());
    options.FieldShort = CBxFieldShort->isChecked();
    options.SplitWorkSheet = CBx_SplitPoint->isChecked();
    options.NameWorksheet = CBxNameSheets->isChecked();
    options.OpenFileAfterExport = CBOpenAfterExport->isChecked();
    // The trimmed name goes through the options into fFilename, the name that Action saves to and
    // BtnOKClick opens.
    options.SetSaveFile(P2_EdtFileName->text().trimmed());
    m_MesProg = options.GetMesProg();
    fFilename = options.GetSaveFile();
}

void TFrmExcel::SetControlStatus()
{
    if (BtnOK)
        BtnOK->setEnabled(fCheckHandle && !P2_EdtFileName->text().trimmed().isEmpty());
}

void TFrmExcel::CmB_DatTypChange()
{
    m_DatTypDesc = EntryDescriptor(CmB_DatTyp->currentText());
    // The programs depend on the data type, so the list is rebuilt after the descriptor changes.
    // This also renews fCheckHandle, which the next call needs.
    SetMesProgs();
    SetControlStatus();
}

void TFrmExcel::CmB_MesProgChange()
{
    m_MesProg = CmB_MesProg->currentText();
}

void TFrmExcel::P2_EdtFileNameBtnClick()
{
    using namespace TFrmExcel_impl;
    QString fileName = P2_EdtFileName->text();
    // The dialog starts from the current name. If it returns false, the field keeps its text.
    if (EFO_SaveFileDialog(ExcelFileFilter(MessageText(kMsgFilter) + u"|*.xls"_s), fileName, kRecentFolder, false))
        P2_EdtFileName->setText(fileName);
    SetControlStatus();
}

// Shared by OK and Cancel, so the settings are remembered even when nothing is exported.
void TFrmExcel::TakeOptions()
{
    GetOptions();
    WriteRegistry();
}

void TFrmExcel::BtnOKClick()
{
    TakeOptions();
    Action();
    // Action has replaced m_ExcelObject by now, but it copied the options across, so the switch
    // still has the user's choice. If Action throws, neither this step nor the closing of the form
    // is reached.
    if (m_ExcelObject->Options.OpenFileAfterExport)
        TEXO_Excel::CheckShowExcelFile(fFilename);
    SetModalResult(mrOk);
}

void TFrmExcel::BtnCancelClick()
{
    TakeOptions();
    SetModalResult(mrCancel);
}

void TFrmExcel::Action()
{
    try {
        TStringList ids;
        TStringList names;
        // Stays null for a single point and for a plain query; only a selection node supplies
        // selectors.
        const IKolvexPreSelection* selectors = nullptr;
        IKolvexObjectQuery* query = priv_GetObjQuery();
        const TKClass_KQResult* result = query ? query->GetQueryResult() : nullptr;
        const TKClass_KQResultObjects* hits = result ? result->GetObjects() : nullptr;
        // 1. The points: the one point, or the hits of the query (by the selection's selectors).
        if (auto* point = ObjectAs<TKOMDB_MesPoint>(FNode)) {
            ids.Add(point->INV_ID());
            names.Add(point->UserClassName());
        } else if (hits) {
            if (auto* selection = ObjectAs<TKOMDB_MesSelection>(FNode))
                selectors = selection->PreSelection;
            for (qsizetype i = 0; i < hits->Count(); ++i) {
                const TKClass_KQResultObject* hit = hits->Object(i);
                if (!hit)
                    continue;
                // ids and names are parallel lists: both grow together, so the same index means
                // the same point in each. A null hit adds to neither.
                ids.Add(hit->ObjectIdent());
                names.Add(hit->VisName());
            }
        }
        // 2. The projects of the hits are opened.
        for (qsizetype i = 0; query && hits && i < hits->Count(); ++i) {
            if (const TKClass_KQResultObject* hit = hits->Object(i))
                query->ProjektNeeded(*hit);
        }
        // 3. The sheets, the file, and a fresh workbook with the same options for the next run.
        RecordsToSheet(*m_ExcelObject, m_DatTypDesc, selectors, ids, names);
        m_ExcelObject->SaveToFile(fFilename);
        // A copy is needed, not a reference: the next line destroys the old workbook object
        // together with its options.
        const TEXO_Options options = m_ExcelObject->Options;
        m_ExcelObject = std::make_unique<TEXO_Excel>();
        m_ExcelObject->Options = options;
    } catch (...) {
        DefineErrorDlgPos(GetCenterPos());
        // The bare throw passes on the same exception with its type intact, so the caller still
        // sees the failure after the dialog position has been set.
        throw;
    }
}
