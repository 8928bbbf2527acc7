#include "layers/editor/Meth_Print_Din4022.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_Services.h"
#include "db/project/TK_KQResult.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/primitives/Ext_bmp.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "projects/TK_KolvexObject.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

using namespace Qt::StringLiterals;

namespace Meth_Print_Din4022_impl {
namespace {

constexpr quint16 kPrnMsgCaption = 2391;
constexpr quint16 kPrnMsgHelpText = 2392;
constexpr quint16 kPrnMsgLayerTable = 1151;
constexpr quint16 kPrnMsgAll = 1733;
constexpr quint16 kPrnMsgSpecialText = 2431;
constexpr quint16 kPrnMsgProjectRow = 2432;
constexpr quint16 kPrnMsgBoreholeRow = 2433;
constexpr quint16 kPrnMsgAppendix = 2434;
constexpr quint16 kPrnMsgStartHeight = 2435;
constexpr quint16 kPrnMsgLabel = 2436;
constexpr quint16 kPrnMsgRemark = 1825;
constexpr quint16 kPrnMsgPrintComments = 4243;
constexpr quint16 kPrnMsgCompanyLogo = 2437;
constexpr quint16 kPrnMsgFont = 1022;
constexpr quint16 kPrnMsgDraw = 1179;
constexpr quint16 kPrnMsgFile = 1660;
constexpr quint16 kPrnMsgFontSize = 1154;
constexpr quint16 kPrnMsgDecimalPoints = 1226;
constexpr quint16 kPrnMsgDepth = 1130;
constexpr quint16 kPrnMsgOK = 1651;
constexpr quint16 kPrnMsgCancel = 1652;
constexpr quint16 kPrnMsgHelp = 2684;
constexpr quint16 kPrnMsgPleaseWait = 1997;
constexpr quint16 kPrnMsgSkipped = 2539;
constexpr qint32 kPrnHelpTopic = 151;
constexpr int kPrnAppendixLength = 40;
constexpr qint32 kPrnFirstPage = 1;
constexpr qint32 kPrnLastPage = 50;

const QString kPrnSection = u"DIN4022"_s;

QString readTextPrn(const QString& name, const QString& value) { return ReadSystemRegistryString(QString(), kPrnSection, name, value); }
bool readBoolPrn(const QString& name, bool value) { return ReadSystemRegistryBool(QString(), kPrnSection, name, value); }

bool isSEP3StandardTypePrn(const QString& type)
{
    return type.compare(u"ABDBSEP3"_s, Qt::CaseInsensitive) == 0 || type.compare(u"PRADSTV2"_s, Qt::CaseInsensitive) == 0;
}

TKClass_KolvexObject* kolvexObjectOfPrn(const TKOwned<TK_Kolvex>& loaded)
{
    return ObjectAs<TKClass_KolvexObject>(loaded.get());
}

} // namespace
} // namespace Meth_Print_Din4022_impl

using namespace Meth_Print_Din4022_impl;

TDin4022PrintSettings TDin4022PrintSettings::Read()
{
    TDin4022PrintSettings settings;
    settings.ProjectText = readTextPrn(u"ProjectText"_s, settings.ProjectText);
    settings.LocationText = readTextPrn(u"LocationText"_s, settings.LocationText);
    settings.PageText = readTextPrn(u"PageText"_s, settings.PageText);
    settings.DrawPageText = readBoolPrn(u"DrawPageText"_s, settings.DrawPageText);
    settings.LevelText = readTextPrn(u"LevelText"_s, settings.LevelText);
    settings.DrawLevelText = readBoolPrn(u"DrawLevelText"_s, settings.DrawLevelText);
    settings.DrawComments = readBoolPrn(u"DrawComments"_s, settings.DrawComments);
    settings.LogoFileName = readTextPrn(u"LogoFileName"_s, settings.LogoFileName);
    settings.DrawLogo = readBoolPrn(u"DrawLogo"_s, settings.DrawLogo);
    settings.FontSize = GetDIN4022FontSize();
    settings.DepthDecimals = GetDIN4022DepthDecimals();
    return settings;
}

void TDin4022PrintSettings::Write() const
{
    WriteSystemRegistryString(QString(), kPrnSection, u"ProjectText"_s, ProjectText);
    WriteSystemRegistryString(QString(), kPrnSection, u"LocationText"_s, LocationText);
    WriteSystemRegistryString(QString(), kPrnSection, u"PageText"_s, PageText);
    WriteSystemRegistryBool(QString(), kPrnSection, u"DrawPageText"_s, DrawPageText);
    WriteSystemRegistryString(QString(), kPrnSection, u"LevelText"_s, LevelText);
    WriteSystemRegistryBool(QString(), kPrnSection, u"DrawLevelText"_s, DrawLevelText);
    WriteSystemRegistryBool(QString(), kPrnSection, u"DrawComments"_s, DrawComments);
    WriteSystemRegistryString(QString(), kPrnSection, u"LogoFileName"_s, LogoFileName);
    WriteSystemRegistryBool(QString(), kPrnSection, u"DrawLogo"_s, DrawLogo);
    WriteSystemRegistryInteger(QString(), kPrnSection, u"FontSize"_s, FontSize);
    WriteSystemRegistryInteger(QString(), kPrnSection, u"DepthDecimals"_s, DepthDecimals);
}

QString Din4022TableOfEntry(const QString& Entry)
{
    const qsizetype open = Entry.lastIndexOf(u'[');
    const qsizetype close = Entry.lastIndexOf(u']');
    return open < 0 || close <= open ? Entry : Entry.mid(open + 1, close - open - 1);
}

qint32 Din4022PrintCopies(qint32 ChosenCopies, qint32 PrinterCopies)
{
    return ChosenCopies == PrinterCopies ? 1 : qMax(1, ChosenCopies);
}

TPrnSVZDlg::TPrnSVZDlg(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"PrnSVZDlg"_s);
    resize(560, 470);
    Image1 = new QLabel(this);
    Image1->setGeometry(8, 8, 32, 32);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    LBHelp->setGeometry(48, 8, 504, 32);
    LocList = new QListWidget(this);
    LocList->setObjectName(u"LocList"_s);
    LocList->setSelectionMode(QAbstractItemView::MultiSelection);
    LocList->setGeometry(8, 48, 220, 376);
    ButtonAlle = new QPushButton(this);
    ButtonAlle->setObjectName(u"ButtonAlle"_s);
    ButtonAlle->setGeometry(8, 432, 90, 27);
    ButtonAlle->setAutoDefault(false);
    LBSVZ = new QLabel(this);
    LBSVZ->setGeometry(236, 50, 100, 20);
    CBTabs = new QComboBox(this);
    CBTabs->setObjectName(u"CBTabs"_s);
    CBTabs->setGeometry(336, 48, 216, 24);

    GBTexte = new QGroupBox(this);
    GBTexte->setObjectName(u"GBTexte"_s);
    GBTexte->setGeometry(236, 80, 316, 170);
    const auto row = [](QWidget* parent, QLabel*& label, QLineEdit*& edit, int y) {
        label = new QLabel(parent);
        label->setGeometry(8, y + 2, 110, 20);
        edit = new QLineEdit(parent);
        edit->setGeometry(118, y, 120, 24);
    };
    row(GBTexte, LBPrj, EDPrj, 20);
    EDPrj->setGeometry(118, 20, 190, 24);
    EDPrj->setObjectName(u"EDPrj"_s);
    row(GBTexte, LBBrg, EDBrg, 50);
    EDBrg->setGeometry(118, 50, 190, 24);
    EDBrg->setObjectName(u"EDBrg"_s);
    row(GBTexte, LBAnlage, ED_Anlage, 80);
    ED_Anlage->setObjectName(u"ED_Anlage"_s);
    ED_Anlage->setMaxLength(kPrnAppendixLength);
    CB_Anlage = new QCheckBox(GBTexte);
    CB_Anlage->setObjectName(u"CB_Anlage"_s);
    CB_Anlage->setGeometry(244, 82, 66, 20);
    row(GBTexte, LBHoehe, ED_Hoehe, 110);
    ED_Hoehe->setObjectName(u"ED_Hoehe"_s);
    CB_Hoehe = new QCheckBox(GBTexte);
    CB_Hoehe->setObjectName(u"CB_Hoehe"_s);
    CB_Hoehe->setGeometry(244, 112, 66, 20);
    LBCom = new QLabel(GBTexte);
    LBCom->setGeometry(8, 142, 110, 20);
    CB_Com = new QCheckBox(GBTexte);
    CB_Com->setObjectName(u"CB_Com"_s);
    CB_Com->setGeometry(118, 142, 190, 20);

    GB_Logo = new QGroupBox(this);
    GB_Logo->setObjectName(u"GB_Logo"_s);
    GB_Logo->setGeometry(236, 256, 316, 168);
    CB_Logo = new QCheckBox(GB_Logo);
    CB_Logo->setObjectName(u"CB_Logo"_s);
    CB_Logo->setGeometry(8, 22, 100, 20);
    BTLogoName = new QPushButton(GB_Logo);
    BTLogoName->setObjectName(u"BTLogoName"_s);
    BTLogoName->setGeometry(218, 20, 90, 27);
    BTLogoName->setAutoDefault(false);
    LB_LogoName = new QLabel(GB_Logo);
    LB_LogoName->setObjectName(u"LB_LogoName"_s);
    LB_LogoName->setGeometry(8, 52, 300, 20);
    LBSize = new QLabel(GB_Logo);
    LBSize->setGeometry(8, 90, 180, 20);
    EDFontSize = new QSpinBox(GB_Logo);
    EDFontSize->setObjectName(u"EDFontSize"_s);
    EDFontSize->setGeometry(218, 88, 90, 24);
    EDFontSize->setRange(6, 8);
    EDFontSize->setSingleStep(1);
    LBDepthD = new QLabel(GB_Logo);
    LBDepthD->setGeometry(8, 124, 180, 20);
    EDDepthD = new QSpinBox(GB_Logo);
    EDDepthD->setObjectName(u"EDDepthD"_s);
    EDDepthD->setGeometry(218, 122, 90, 24);
    EDDepthD->setRange(0, 4);
    EDDepthD->setSingleStep(1);

    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setGeometry(270, 432, 90, 27);
    ButtonOK->setDefault(true);
    ButtonOK->setEnabled(false);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonCancel->setGeometry(366, 432, 90, 27);
    ButtonCancel->setAutoDefault(false);
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(u"ButtonHelp"_s);
    ButtonHelp->setGeometry(462, 432, 90, 27);
    ButtonHelp->setAutoDefault(false);

    connect(LocList, &QListWidget::itemSelectionChanged, this, &TPrnSVZDlg::LocListClick);
    connect(ButtonAlle, &QPushButton::clicked, this, &TPrnSVZDlg::ButtonAlleClick);
    connect(BTLogoName, &QPushButton::clicked, this, &TPrnSVZDlg::BTLogoNameClick);
    connect(ButtonOK, &QPushButton::clicked, this, &TPrnSVZDlg::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, &TPrnSVZDlg::CallHelp);
    ShowSettings(TDin4022PrintSettings::Read());
}

TPrnSVZDlg::~TPrnSVZDlg() { PToLocs.clear(); }

void TPrnSVZDlg::SetControlResources()
{
    TKolvexMethodForm::SetControlResources();
    setWindowTitle(MessageText(kPrnMsgCaption));
    LBHelp->setText(MessageText(kPrnMsgHelpText));
    LBSVZ->setText(MessageText(kPrnMsgLayerTable));
    ButtonAlle->setText(MessageText(kPrnMsgAll));
    GBTexte->setTitle(MessageText(kPrnMsgSpecialText));
    LBPrj->setText(MessageText(kPrnMsgProjectRow));
    LBBrg->setText(MessageText(kPrnMsgBoreholeRow));
    LBAnlage->setText(MessageText(kPrnMsgAppendix));
    CB_Anlage->setText(MessageText(kPrnMsgLabel));
    LBHoehe->setText(MessageText(kPrnMsgStartHeight));
    CB_Hoehe->setText(MessageText(kPrnMsgLabel));
    LBCom->setText(MessageText(kPrnMsgRemark) + u':');
    CB_Com->setText(MessageText(kPrnMsgPrintComments));
    GB_Logo->setTitle(MessageText(kPrnMsgCompanyLogo) + u" / "_s + MessageText(kPrnMsgFont));
    CB_Logo->setText(MessageText(kPrnMsgDraw));
    BTLogoName->setText(MessageText(kPrnMsgFile));
    LBSize->setText(MessageText(kPrnMsgFontSize) + u':');
    LBDepthD->setText(MessageText(kPrnMsgDecimalPoints) + u' ' + MessageText(kPrnMsgDepth) + u':');
    ButtonOK->setText(MessageText(kPrnMsgOK));
    ButtonCancel->setText(MessageText(kPrnMsgCancel));
    ButtonHelp->setText(MessageText(kPrnMsgHelp));
}

void TPrnSVZDlg::ShowSettings(const TDin4022PrintSettings& Settings)
{
    EDPrj->setText(Settings.ProjectText);
    EDBrg->setText(Settings.LocationText);
    ED_Anlage->setText(Settings.PageText);
    CB_Anlage->setChecked(Settings.DrawPageText);
    ED_Hoehe->setText(Settings.LevelText);
    CB_Hoehe->setChecked(Settings.DrawLevelText);
    CB_Com->setChecked(Settings.DrawComments);
    LB_LogoName->setText(Settings.LogoFileName);
    CB_Logo->setChecked(Settings.DrawLogo);
    EDFontSize->setValue(Settings.FontSize);
    EDDepthD->setValue(Settings.DepthDecimals);
}

TDin4022PrintSettings TPrnSVZDlg::ControlSettings() const
{
    TDin4022PrintSettings settings;
    settings.ProjectText = EDPrj->text();
    settings.LocationText = EDBrg->text();
    settings.PageText = ED_Anlage->text();
    settings.DrawPageText = CB_Anlage->isChecked();
    settings.LevelText = ED_Hoehe->text();
    settings.DrawLevelText = CB_Hoehe->isChecked();
    settings.DrawComments = CB_Com->isChecked();
    settings.LogoFileName = LB_LogoName->text();
    settings.DrawLogo = CB_Logo->isChecked();
    settings.FontSize = EDFontSize->value();
    settings.DepthDecimals = EDDepthD->value();
    return settings;
}

bool TPrnSVZDlg::LoadObjToMethod()
{
    TK_Kolvex* node = KOMClass();
    LocNode = nullptr;
    QueryNode = ObjectAs<TKOMDB_ObjectQuery>(node);
    if (!QueryNode) {
        LocNode = ObjectAs<TKOMDB_Object>(node);
        if (!LocNode)
            return false;
        QueryNode = ObjectAs<TKOMDB_ObjectQuery>(LocNode->GetKnotenOfKind(komnk_ObjectQuery));
    }
    const TKOM_Elementar* start = QueryNode ? static_cast<TKOM_Elementar*>(QueryNode) : LocNode;
    CurrentOTD = dynamic_cast<TKClass_ObjectTypeDefinitions*>(start->GetNodeDatabaseOTD());
    return CurrentOTD != nullptr;
}

void TPrnSVZDlg::showEvent(QShowEvent* event)
{
    TKolvexMethodForm::showEvent(event);
    // The lists are filled before the form shows (InitAfterShow); a form shown without that
    // fills them now.
    if (FActivate)
        FormActivate();
}

void TPrnSVZDlg::OfferHit(TKClass_KQResultObject* Hit, const QString& ObjectType, qint32& Skipped)
{
    if (CurrentOTD && CurrentOTD->HasDIN4022PrintTableNames(ObjectType)) {
        PToLocs.append(Hit);
        LocList->addItem(Hit->VisName());
    } else {
        ++Skipped;
    }
}

void TPrnSVZDlg::FillTables(const QString& LastObjectType)
{
    CBTabs->clear();
    TStringList tables;
    if (isSEP3StandardTypePrn(LastObjectType) && !PToLocs.isEmpty() && Query) {
        const TKOwned<TK_Kolvex> loaded = Query->QLoadKolvexObject(*PToLocs.first(), true);
        if (const TKClass_KolvexObject* object = kolvexObjectOfPrn(loaded))
            object->LAYERS_AddTableNames(tables);
    } else if (CurrentOTD) {
        CurrentOTD->GetDIN4022PrintTableNames(tables, QString());
    }
    for (qsizetype i = 0; i < tables.Count(); ++i)
        CBTabs->addItem(tables[i]);
    if (CBTabs->count() > 0)
        CBTabs->setCurrentIndex(0);
}

void TPrnSVZDlg::FormActivate()
{
    if (!FActivate)
        return;
    FActivate = false;
    try {
        if (LocNode) {
            // The query of the query node is not run for a single object.
            LocNode->LOCREGInfoNeeded();
            FillObjects(QueryNode ? QueryNode->ObjectQueryNeeded() : LocNode->PKQ_TKQuery, LocNode->PKQ_TKObject,
                        LocNode->LocReg_LTDesc);
        } else if (QueryNode) {
            FillObjects(QueryNode->ExecutedObjectQueryNeeded(), nullptr, QString());
        }
    } catch (...) {
        ButtonOK->setEnabled(false);
        throw;
    }
}

void TPrnSVZDlg::FillObjects(IKolvexObjectQuery* AQuery, TKClass_KQResultObject* SingleHit,
                             const QString& SingleType)
{
    Query = AQuery;
    try {
        qint32 skipped = 0;
        QString lastType;
        if (SingleHit) {
            lastType = SingleType;
            OfferHit(SingleHit, lastType, skipped);
        } else if (Query && Query->IsExecuted()) {
            TKActionScope action(kPrnMsgPleaseWait, Query->RecCnt() + 1);
            for (qint32 i = 0; i < Query->ObjectCount(); ++i) {
                TKClass_KQResultObject* hit = Query->ObjectAt(i);
                QString type;
                if (!hit || !Query->ReadLOCREGInfo(*hit, type))
                    continue;
                KolvexInteraction().SetActionTxtInc(hit->VisName());
                lastType = type;
                OfferHit(hit, type, skipped);
            }
        }
        RefreshOK();
        FillTables(lastType);
        if (skipped > 0)
            MsgBoxFmtResOK(kPrnMsgSkipped, {skipped}, kPrnMsgCaption, mtInformation);
    } catch (...) {
        ButtonOK->setEnabled(false);
        throw;
    }
}

void TPrnSVZDlg::RefreshOK() { ButtonOK->setEnabled(!LocList->selectedItems().isEmpty()); }

void TPrnSVZDlg::LocListClick() { RefreshOK(); }

void TPrnSVZDlg::ButtonAlleClick()
{
    LocList->selectAll();
    RefreshOK();
}

void TPrnSVZDlg::BTLogoNameClick()
{
    QString fileName = LB_LogoName->text();
    if (EFO_OpenFileDialog(GetRasterPictureFileFilter(), fileName, QString()))
        LB_LogoName->setText(fileName);
}

bool TPrnSVZDlg::PrintSelected(TKolvexPrinter& Printer)
{
    QList<qsizetype> rows;
    for (int i = 0; i < LocList->count(); ++i)
        if (LocList->item(i)->isSelected() && i < PToLocs.size())
            rows.append(i);
    if (rows.isEmpty() || !Query)
        return false;
    const QString table = Din4022TableOfEntry(CBTabs->currentText());
    if (!Printer.GetPrinterDialogParams(kPrnFirstPage, kPrnLastPage))
        return false;
    const qint32 copies = Din4022PrintCopies(Printer.DlgPageCopies, Printer.Copies());
    TKActionScope action(kPrnMsgCaption, qint32(rows.size()), kdaOpt_AllowCancel);
    Printer.SetTitle(u"Kolvex-System"_s);
    Printer.BeginDoc();
    bool printed = false;
    try {
        for (const qsizetype row : rows) {
            if (KolvexInteraction().ActionCancelled())
                break;
            TKClass_KQResultObject* hit = PToLocs[row];
            KolvexInteraction().SetActionTxtInc(hit->VisName());
            const TKOwned<TK_Kolvex> loaded = Query->QLoadKolvexObject(*hit, true);
            TKClass_KolvexObject* object = kolvexObjectOfPrn(loaded);
            if (!object)
                continue;
            if (printed)
                Printer.NewPage();
            object->DIN4022_Print(table, Printer, Printer.DlgBegPage, Printer.DlgEndPage, copies);
            printed = true;
        }
    } catch (...) {
        Printer.AbortDoc();
        throw;
    }
    if (KolvexInteraction().ActionCancelled())
        Printer.AbortDoc();
    else
        Printer.EndDoc();
    return true;
}

void TPrnSVZDlg::ButtonOKClick()
{
    TDin4022PrintSettings settings = ControlSettings();
    settings.Write();
    if (LocList->selectedItems().isEmpty())
        return;
    {
        TKolvexPrinter printer;
        PrintSelected(printer);
    }
    SetModalResult(mrOk);
}

void TPrnSVZDlg::CallHelp() { ShowHelpTopic(kPrnHelpTopic); }
