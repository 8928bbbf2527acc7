/*
 * Imports values from HPLC report files into the existing measurement record of one sample.
 * LoadObjToMethod finds the sample's data type and target record, LoadReport fills one of the two
 * tabs from a file, and ValueBoxClick keeps a substance from being ticked on both tabs.
 * ButtonOKClick turns the ticked boxes into comma-separated text and runs it through the general
 * measurement import. FBoxes ties every check box to its tab, panel, channel and substance field,
 * and most steps depend on it.
 */
#include "lab/frames/Meth_DBImportHPLC.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/data/TK_KMesImport.h"
#include "measurements/data/TK_KMesImportDataSource.h"
#include "measurements/data/TK_KMesImportMesPointLink.h"
#include "measurements/data/TK_KMesImportOptions.h"
#include "measurements/data/TK_KMesImportParameterLink.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexProtokoll.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Meth_DBImportHPLC_impl {
namespace {

constexpr quint16 kMsgHelp = 9141;
constexpr quint16 kMsgCaption = 9142;
constexpr quint16 kMsgAirSample = 9282;
constexpr quint16 kMsgSolidsOnWater = 9283;
constexpr quint16 kMsgEluates = 9284;
constexpr quint16 kMsgNoDataType = 9285;
constexpr quint16 kMsgNoRecord = 9286;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgClose = 1659;
constexpr quint16 kMsgProtocol = 7342;
constexpr quint16 kMsgReadData = 1210;
constexpr qint32 kMethodImage = 49;
constexpr quint16 kSampleTableType = 9;
// Each panel gets one check box per channel, from left to right in this order.
constexpr QChar kChannels[] = {u'A', u'B', u'C', u'F'};

const QString kFileFilter = u"HPLC-Daten|Report*.txt;PheRpt.TXT"_s;
const QString kRegKey = u"ImportHPLC"_s;
const QString kTagProperty = u"Tag"_s;

// Ends the object names of a tab's controls: "CBx_3_B_2" is the box of panel 3, channel B on tab
// 2.
QString suffix(qint32 Tab)
{
    return u"_"_s + QString::number(Tab);
}

// The substance name of a label without a parenthesised tab number.
QString plainName(const QString& Caption)
{
    // "Fluoren (1)" is cut at its last " (" and gives "Fluoren"; text that does not end in ")"
    // comes back whole. Marking a label again thus replaces its number instead of adding a second
    // one.
    const qsizetype open = Caption.lastIndexOf(u" ("_s);
    return open >= 0 && Caption.endsWith(u')') ? Caption.left(open) : Caption;
}

} // namespace
} // namespace Meth_DBImportHPLC_impl

TImportHPLC::TImportHPLC(QWidget* Owner)
    : TKolvexMethodForm(Owner)
{
    setObjectName(u"ImportHPLC"_s);
    m_ImportFields = HPLCSubstanceNames();
    m_KolvexFields = HPLCImportFields(impFST, false);
    m_KolvexEluate = HPLCImportFields(impELU, false);
    m_KolvexOrgsFields = HPLCImportFields(impFST, true);

    MethodIcon = NewMethodIcon(*this);
    LblHeading = NewBoldLabel(*this, "LblHeading");
    LblHelp = new QLabel(this);
    LblHelp->setWordWrap(true);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(u"PageControl"_s);
    // Tab 1 has to be built before tab 2, because PanelLabel computes a label's position in
    // FLabels from this order.
    CreateTab(1);
    CreateTab(2);
    PageControl->setCurrentIndex(0);
    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonClose = NewFormButton(*this, "ButtonClose");
    LayOutCommandForm(*this, MethodIcon, {LblHeading, LblHelp}, {PageControl}, {ButtonOK, ButtonClose}, nullptr, 1);
    resize(720, 620);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonClose, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TImportHPLC::~TImportHPLC() = default;

// Builds one tab: the file row and HPLCPanelCount panels, each with a label and its channel boxes.
// Tab counts from 1, the member arrays from 0.
void TImportHPLC::CreateTab(qint32 Tab)
{
    using namespace Meth_DBImportHPLC_impl;
    auto* page = new QWidget(PageControl);
    page->setObjectName(u"TabSheet"_s + QString::number(Tab));
    auto* layout = new QVBoxLayout(page);
    auto* fileRow = new QHBoxLayout();
    auto* edit = new QLineEdit(page);
    edit->setObjectName(u"Edt_File"_s + suffix(Tab));
    edit->setReadOnly(true);
    auto* open = new QPushButton(u"..."_s, page);
    open->setObjectName(u"Btn_Open"_s + suffix(Tab));
    open->setAutoDefault(false);
    fileRow->addWidget(edit, 1);
    fileRow->addWidget(open);
    layout->addLayout(fileRow);
    FFileEdit[Tab - 1] = edit;
    FOpenButton[Tab - 1] = open;
    connect(open, &QPushButton::clicked, this, [this, Tab] { OpenClick(Tab); });

    auto* grid = new QGridLayout();
    for (qint32 n = 1; n <= HPLCPanelCount; ++n) {
        const QString name = QString::number(n) + suffix(Tab);
        auto* panel = new QFrame(page);
        panel->setObjectName(u"Pan_"_s + name);
        panel->setFrameShape(QFrame::StyledPanel);
        // FComponents records the controls in creation order, tab by tab and panel by panel.
        // BuildImportText walks this list, so the order here is also the order of the ticked
        // values.
        FComponents.append(panel);
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(4, 2, 4, 2);
        auto* label = new QLabel(panel);
        label->setObjectName(u"Lab_"_s + name);
        label->setProperty("Tag", n);
        label->setMinimumWidth(180);
        row->addWidget(label, 1);
        FComponents.append(label);
        FLabels.append(label);
        for (const QChar channel : kChannels) {
            auto* box = new QCheckBox(panel);
            box->setObjectName(u"CBx_"_s + QString::number(n) + u'_' + channel + suffix(Tab));
            box->setProperty("Tag", n);
            box->setEnabled(false);
            box->setMinimumWidth(90);
            row->addWidget(box);
            FComponents.append(box);
            // Field 0 means that no substance is assigned; LoadReport fills it in.
            FBoxes.append({box, Tab, n, channel, 0});
            connect(box, &QCheckBox::clicked, this, [this, box] { ValueBoxClick(box); });
        }
        // Eight panels to a column: panel 8 lands in row 7 of column 0, panel 9 in row 0 of column
        // 1.
        grid->addWidget(panel, (n - 1) % 8, (n - 1) / 8);
    }
    layout->addLayout(grid, 1);
    PageControl->addTab(page, Tab == 1 ? u"Original-Werte"_s : u"verdünnte Werte"_s);
}

void TImportHPLC::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*MethodIcon, Meth_DBImportHPLC_impl::kMethodImage);
}

void TImportHPLC::SetControlResources()
{
    using namespace Meth_DBImportHPLC_impl;
    FCaption = GetResMessage(kMsgCaption);
    // LoadObjToMethod calls this again once the data type is known, which turns the plain caption
    // into one ending in, for example, " [FST]".
    setWindowTitle(m_DatTypDesc.isEmpty() ? FCaption : FCaption + u" ["_s + m_DatTypDesc + u']');
    LblHeading->setText(FCaption);
    LblHelp->setText(GetResMessage(kMsgHelp));
    ButtonOK->setText(GetResMessage(kMsgOK));
    ButtonClose->setText(GetResMessage(kMsgClose));
    // Runs once only; otherwise a later call would overwrite the substance names a report has put
    // into the labels.
    if (!FLabelsNamed) {
        FLabelsNamed = true;
        for (QLabel* label : FLabels)
            label->setText(u"Parameter "_s + label->property("Tag").toString());
    }
}

void TImportHPLC::InitAfterShow()
{
    TKolvexMethodForm::InitAfterShow();
    PageControl->setCurrentIndex(0);
}

QLineEdit* TImportHPLC::FileEdit(qint32 Tab) const
{
    return Tab == 1 || Tab == 2 ? FFileEdit[Tab - 1] : nullptr;
}

QPushButton* TImportHPLC::OpenButton(qint32 Tab) const
{
    return Tab == 1 || Tab == 2 ? FOpenButton[Tab - 1] : nullptr;
}

QLabel* TImportHPLC::PanelLabel(qint32 Panel, qint32 Tab) const
{
    if (Panel < 1 || Panel > HPLCPanelCount || (Tab != 1 && Tab != 2))
        return nullptr;
    // Tab 1 fills the first HPLCPanelCount places and tab 2 the next, so panel 3 of tab 2 is at
    // HPLCPanelCount + 2.
    return FLabels.value((Tab - 1) * HPLCPanelCount + Panel - 1);
}

QCheckBox* TImportHPLC::ValueBox(qint32 Panel, QChar Channel, qint32 Tab) const
{
    const TValueBox* box = FindBox(Panel, Channel, Tab);
    return box ? box->Box : nullptr;
}

// The result points into FBoxes and holds only as long as that list is not extended.
TImportHPLC::TValueBox* TImportHPLC::FindBox(const QCheckBox* Box)
{
    for (TValueBox& box : FBoxes) {
        if (box.Box == Box)
            return &box;
    }
    return nullptr;
}

const TImportHPLC::TValueBox* TImportHPLC::FindBox(qint32 Panel, QChar Channel, qint32 Tab) const
{
    for (const TValueBox& box : FBoxes) {
        if (box.Panel == Panel && box.Channel == Channel && box.Tab == Tab)
            return &box;
    }
    return nullptr;
}

const TKClass_FieldDef* TImportHPLC::SubstanceField(qint32 Field) const
{
    if (!m_DatTyp || Field < 1 || Field > HPLCPanelCount)
        return nullptr;
    // Field is used as the index unshifted, so entry 0 is never asked for. The list depends on the
    // import type, so the same number can lead to another field once LoadReport has switched to
    // eluates.
    return m_DatTyp->FIELDDEFS_DATTYPE_FindFieldDef(HPLCImportFields(m_ImportTyp, FOrgSubstance).at(Field));
}

bool TImportHPLC::LoadObjToMethod()
{
    using namespace Meth_DBImportHPLC_impl;
    DBInvid = ObjectAs<TKOMDB_MesPoint>(KOMClass());
    Database = DBInvid ? DBInvid->GetDatabase() : nullptr;
    TKClass_DatabaseProject* project = DBInvid ? DBInvid->GetProjekt() : nullptr;
    if (!DBInvid || !Database || !project)
        return false;
    const QString invid = DBInvid->INV_ID();
    try {
        // The sample's data type from its row of the object's sample table.
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        project->OBJECT_LoadByID(*object, qint16(DBInvid->LOC_ID()), TLTO_TabSet(), TLTO_TabSet());
        m_DatTypDesc.clear();
        if (const TKClass_Table* samples = object->TABLES_FindTableByType(kSampleTableType)) {
            const qint32 invField = samples->GetFieldDefs()->FindFieldIndex(u"INVID"_s);
            const qint32 typeField = samples->GetFieldDefs()->FindFieldIndex(u"DAT_TYPE"_s);
            // If the table lacks either column the loop does not run; the data type then stays
            // empty and is reported below.
            for (qsizetype r = 0; invField >= 0 && typeField >= 0 && r < samples->GetRecordCount(); ++r) {
                if (samples->GetRecord(r)->GetValue(invField).compare(invid, Qt::CaseInsensitive) == 0) {
                    m_DatTypDesc = samples->GetRecord(r)->GetValue(typeField).trimmed();
                    break;
                }
            }
        }
        SetControlResources();
        if (m_DatTypDesc.compare(u"LUF"_s, Qt::CaseInsensitive) == 0) {
            MsgBoxResOK(kMsgAirSample, kMsgCaption, mtError);
            return false;
        }
        // Everything other than WAS starts out as solids; impELU is set only in LoadReport, after
        // the user agrees.
        m_ImportTyp = m_DatTypDesc.compare(u"WAS"_s, Qt::CaseInsensitive) == 0 ? impWAS : impFST;
        m_DatTyp = Database->DatabaseINV().DATATYPE_ROOT_FindDataType(m_DatTypDesc);
        if (m_DatTypDesc.isEmpty() || !m_DatTyp) {
            MsgBoxFmtResOK(kMsgNoDataType, {m_DatTypDesc}, kMsgCaption, mtError);
            return false;
        }
        Database->MEASUREMENTS_CheckDataTypeStructures(*m_DatTyp);
        TKOwned<TKClass_Table> records = TK_Kolvex::CreateRoot<TKClass_Table>();
        Database->MEASUREMENTS_LoadDataType(invid, *m_DatTyp, *records, TMESLoadOptions(), kMsgReadData);
        // The import updates records and adds none, so without an existing record there is nothing
        // to write to.
        if (records->GetRecordCount() == 0) {
            MsgBoxResOK(kMsgNoRecord, kMsgCaption, mtError);
            return false;
        }
        const TKClass_Record* first = records->GetRecord(0);
        // The first record is the target: its SMPID goes into the import text, by which the import
        // finds the record again.
        FDestSMPID = first->GetValue(u"SMPID"_s);
        // The column is looked up first, so the value is read only where the field exists. A
        // non-blank value selects the other set of field names in HPLCImportFields.
        FOrgSubstance = records->GetFieldDefs()->FindFieldIndex(u"FLUOREN_OS"_s) >= 0 &&
                        !first->GetValue(u"FLUOREN_OS"_s).trimmed().isEmpty();
    } catch (...) {
        // Errors while loading are reported here and make the command unavailable instead of
        // passing on to the caller.
        HandleCurrentException(this);
        return false;
    }
    return true;
}

void TImportHPLC::OpenClick(qint32 Tab)
{
    using namespace Meth_DBImportHPLC_impl;
    QString fileName = FileEdit(Tab) ? FileEdit(Tab)->text() : QString();
    if (!EFO_OpenFileDialog(kFileFilter, fileName, kRegKey))
        return;
    FileEdit(Tab)->setText(fileName);
    LoadReport(Tab, fileName);
}

void TImportHPLC::LoadReport(qint32 Tab, const QString& FileName)
{
    using namespace Meth_DBImportHPLC_impl;
    if (Tab != 1 && Tab != 2)
        return;
    THPLCReport report;
    try {
        // Read into a local first, so a file that cannot be read leaves the previous report and
        // the tab as they were.
        report = THPLCReport::FromFile(FileName);
    } catch (...) {
        HandleCurrentException(this);
        return;
    }
    m_Report = report.Lines;
    m_FileVersion = report.FileVersion;
    m_PanelList.clear();
    if (!report.HasResultBlock)
        return;
    const THPLCUnitKind kind = report.UnitKind();
    // Both this refusal and the question below come before the tab is reset, so a rejected report
    // leaves its boxes unchanged.
    if (kind == hplcuSolids && m_DatTypDesc.compare(u"WAS"_s, Qt::CaseInsensitive) == 0) {
        MsgBoxResOK(kMsgSolidsOnWater, kMsgCaption, mtError);
        return;
    }
    if (kind == hplcuWater && m_DatTypDesc.compare(u"FST"_s, Qt::CaseInsensitive) == 0 && m_ImportTyp != impELU) {
        if (MsgBoxResAsk(kMsgEluates, kMsgCaption, TMsgDlgButtons{mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
            return;
        // The switch applies to the whole form, so later reports on either tab are not asked about
        // again, and the import text uses the eluate fields too.
        m_ImportTyp = impELU;
    }

    // A reloaded tab starts unticked and empty.
    for (TValueBox& box : FBoxes) {
        if (box.Tab != Tab)
            continue;
        box.Box->setChecked(false);
        box.Box->setText(QString());
        box.Box->setEnabled(false);
        // Without this a box left unused by the new report would still count as its old substance
        // when ValueBoxClick compares fields.
        box.Field = 0;
    }
    for (qint32 n = 1; n <= HPLCPanelCount; ++n) {
        QLabel* label = PanelLabel(n, Tab);
        label->setText(QString());
        label->setStyleSheet(QString());
    }

    // The layout asks back for the display name of a field by its number; an unknown field gives
    // empty text.
    const THPLCTabLayout layout = HPLCLayoutReport(report, m_ImportTyp, FOrgSubstance, [this](qint32 Field) {
        const TKClass_FieldDef* field =
            m_DatTyp ? m_DatTyp->FIELDDEFS_DATTYPE_FindFieldDef(HPLCSolidsFields().at(Field)) : nullptr;
        return field ? field->Field_Dtl() : QString();
    });
    m_PanelList = layout.PanelNames;
    for (qsizetype i = 0; i < layout.PanelNames.size(); ++i) {
        // Names count from 0 and panels from 1. The layout must not hold more names than there are
        // panels, as the label is used unchecked.
        QLabel* label = PanelLabel(qint32(i + 1), Tab);
        label->setText(layout.PanelNames.at(i));
        label->setProperty("Tag", qint32(i + 1));
    }
    QList<QCheckBox*> ticked;
    for (const THPLCValueBox& value : layout.Boxes) {
        TValueBox* box = FindBox(ValueBox(value.Panel, value.Channel, Tab));
        if (!box)
            continue;
        box->Field = value.Field;
        box->Box->setText(value.Caption());
        box->Box->setEnabled(value.Enabled);
        if (value.Checked) {
            box->Box->setChecked(true);
            ticked.append(box->Box);
        }
    }
    // setChecked does not emit clicked, so the handler is called by hand. Values ticked by the new
    // report thereby untick the same substances on the other tab.
    for (QCheckBox* box : ticked)
        ValueBoxClick(box);
}

// Makes the clicked tab the source of a substance: its boxes on the other tab are unticked and
// both labels marked. Unticking a box changes nothing else.
void TImportHPLC::ValueBoxClick(QCheckBox* Box)
{
    const TValueBox* clicked = FindBox(Box);
    if (!clicked || !Box->isChecked())
        return;
    const qint32 other = clicked->Tab == 1 ? 2 : 1;
    // The other tab's boxes of the same substance: by its field, else by the panel number.
    const auto sameSubstance = [clicked](const TValueBox& box) {
        return clicked->Field > 0 ? box.Field == clicked->Field : box.Panel == clicked->Panel;
    };
    // Stays 0 when the other tab has no filled box for this substance; PanelLabel then gives null
    // and the loop below skips it.
    qint32 otherPanel = 0;
    for (TValueBox& box : FBoxes) {
        if (box.Tab != other || !sameSubstance(box))
            continue;
        box.Box->setChecked(false);
        if (clicked->Field > 0 && !box.Box->text().isEmpty())
            otherPanel = box.Panel;
    }
    if (clicked->Field == 0)
        otherPanel = clicked->Panel;
    // The number names the tab the value is taken from: after a tick on tab 2 the labels on both
    // tabs read, for example, "Fluoren (2)".
    const QString mark = u" ("_s + QString::number(clicked->Tab) + u')';
    for (QLabel* label : {PanelLabel(clicked->Panel, clicked->Tab), PanelLabel(otherPanel, other)}) {
        if (!label || label->text().isEmpty())
            continue;
        label->setText(Meth_DBImportHPLC_impl::plainName(label->text()) + mark);
        label->setStyleSheet(u"color: green;"_s);
    }
}

// Collects the ticked boxes of both tabs and has HPLCBuildImport form the text, with the number of
// decimals taken from each substance's field definition, or 0 when there is none.
THPLCImport TImportHPLC::BuildImportText() const
{
    QList<THPLCTickedValue> ticked;
    for (const QWidget* component : FComponents) {
        const auto* box = qobject_cast<const QCheckBox*>(component);
        if (!box || !box->isChecked())
            continue;
        for (const TValueBox& value : FBoxes) {
            if (value.Box == box) {
                // The caption has to contain a double space with the value after it: in "A  0.5"
                // it is found at 1, so the text from position 3, "0.5", is passed on.
                ticked.append({value.Field, box->text().mid(box->text().indexOf(u"  "_s) + 2)});
                break;
            }
        }
    }
    return HPLCBuildImport(m_ImportTyp, FOrgSubstance, ticked, FDestSMPID, [this](qint32 Field) {
        const TKClass_FieldDef* field = SubstanceField(Field);
        return field ? field->GetDisplayDecimals() : 0;
    });
}

void TImportHPLC::ButtonOKClick()
{
    using namespace Meth_DBImportHPLC_impl;
    if (!Database || !m_DatTyp || !DBInvid)
        return;
    const THPLCImport text = BuildImportText();
    // The first line of the text holds the column names.
    m_FieldList = text.Text.section(u'\n', 0, 0).split(u',');
    const QString invid = DBInvid->INV_ID();
    // Declared outside the try block, because the import object ends with that block and the
    // protocol is shown afterwards.
    TStringList protocol;
    try {
        TKOwned<TKClass_KMesImport> import = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
        import->SetMesPointINVID(invid);
        TKClass_KMesImportMesPointLink* pointLink = import->GetMesPointLink();
        // Source and destination are the same measuring point, so its INVID is linked to itself.
        pointLink->AddLink(invid, invid);
        pointLink->PrepareAddedLinks(u"INVID"_s);
        // Only the substances with a ticked value; the placeholder sample name is never linked.
        TKClass_KMesImportParameterLink* parameterLink = import->GetParameterLink();
        parameterLink->SetupDataTypeFields(m_DatTyp, false);
        // A name the data type does not know is passed over without a link.
        for (const QString& name : text.LinkFields) {
            if (const TKClass_FieldDef* field = m_DatTyp->FIELDDEFS_DATTYPE_FindFieldDef(name))
                parameterLink->AddLink(field, name);
        }
        // SMPID needs a link of its own, since the records are searched by it.
        if (const TKClass_FieldDef* smpid = m_DatTyp->FIELDDEFS_DATTYPE_FindFieldDef(u"SMPID"_s))
            parameterLink->AddLink(smpid, u"SMPID"_s, u"1"_s);
        TKClass_KMesImportOptionsRecords* records = import->GetOptions()->Records();
        // Only the record with the matching SMPID is changed: nothing is added, and the new values
        // replace the old. LoadObjToMethod has made sure that the sample has a record.
        records->SetAddRecords(false);
        records->SetUpdateRecords(true);
        records->SetSearchBy(kmirsb_SmpID);
        records->SetUpdateType(kmirup_Replace);
        import->GetOptions()->Validation()->SetDetailedProtocol(true);
        import->GetDataSource()->SetFirstLineHeader(true);

        TKOwned<TKClass_Table> source = TK_Kolvex::CreateRoot<TKClass_Table>();
        // The text is split into lines and read with the comma as separator, the same one used for
        // the field list above.
        source->ReadFromASCII(TStringList(text.Text.split(u'\n')), u',', true);
        import->BuildImportData(*Database, source.get());
        import->ExecuteImportData(source.get());
        protocol = TStringList(import->ImportProtocol());
    } catch (...) {
        // After a failure the form stays open with its ticks, so the user can correct the choice
        // and start again.
        HandleCurrentException(this);
        return;
    }
    ShowListAsProtocol(protocol, GetResMessage(kMsgProtocol), GetResMessage(kMsgProtocol), QString(), -1, -1);
    // Set after the protocol has been shown, and only when the import ran without an exception.
    SetModalResult(mrOk);
}
