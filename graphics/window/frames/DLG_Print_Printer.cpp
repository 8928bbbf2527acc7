// The per-object print dialog, the report dialog and the save dialog of a print file.

#include "graphics/window/frames/DLG_Print_Printer.h"

#include "core/messages/MessageText.h"
#include "graphics/window/TK_QVLayoutPrint.h"
#include "graphics/window/TK_QVLayouts.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace DLG_Print_Printer_impl {
namespace {

constexpr quint16 kMsgPrint = 1704;
constexpr quint16 kMsgOptions = 2253;
constexpr quint16 kMsgObjects = 8804;
constexpr quint16 kMsgStandardPrinter = 8803;
constexpr quint16 kMsgPdfPerObject = 8805;
constexpr quint16 kMsgFolder = 2930;
constexpr quint16 kMsgFileNames = 8806;
constexpr quint16 kMsgObjectName = 4240;
constexpr quint16 kMsgObjectID = 5899;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgOutputDirectory = 3515;
constexpr quint16 kMsgPrintReport = 2718;
constexpr quint16 kMsgChooseReport = 3609;
constexpr quint16 kMsgPrintFileFilter = 3524;
const QString kPrintToFileKey = QStringLiteral("PrintToFile");

template <class T>
std::unique_ptr<T, void (*)(T*)> createDialog()
{
    return {TKolvexSubForm::Create<T>(), [](T* form) { form->Free(); }};
}

void centre(TKolvexDlgForm& Dialog)
{
    Dialog.adjustSize();
    if (QWidget* parent = MainForm())
        Dialog.MoveToPosition(parent->mapToGlobal(parent->rect().center()), ewpt_Center);
}

// The print-file filter with PDF in place of the plotter files.
QString pdfFileFilter()
{
    QString filter = MessageText(kMsgPrintFileFilter);
    filter.replace(QStringLiteral("plt"), QStringLiteral("pdf"));
    filter.replace(QStringLiteral("PLT"), QStringLiteral("PDF"));
    return filter;
}

TModalResult showPerObject(TKDialogArguments& Arguments)
{
    auto* arguments = dynamic_cast<TKPrintPerObjectArguments*>(&Arguments);
    if (!arguments)
        return mrNone;
    auto dialog = createDialog<TDLG_Print_Printer>();
    dialog->LBObjects->setText(FormatMessagePattern(MessageText(kMsgObjects), {arguments->ObjectCount}));
    dialog->UpdateControlState();
    centre(*dialog);
    if (dialog->ShowModal() != mrOk)
        return mrCancel;
    arguments->Folder = dialog->RB2->isChecked() ? dialog->DestName : QString();
    arguments->ByIdentifier = dialog->RBIdent->isChecked();
    return mrOk;
}

TModalResult showReport(TKDialogArguments& Arguments)
{
    auto* arguments = dynamic_cast<TKPrintReportArguments*>(&Arguments);
    if (!arguments)
        return mrNone;
    auto dialog = createDialog<TDlg_GRF_PrintReport>();
    dialog->FillFromReport(arguments->Report);
    centre(*dialog);
    if (dialog->ShowModal() != mrOk)
        return mrCancel;
    arguments->Layouts.clear();
    for (int i = 0; i < dialog->LV->count(); ++i) {
        QListWidgetItem* item = dialog->LV->item(i);
        if (item->checkState() == Qt::Checked)
            arguments->Layouts.append(static_cast<TKClass_QVLayout*>(item->data(Qt::UserRole).value<void*>()));
    }
    return mrOk;
}

TModalResult showPrintFile(TKDialogArguments& Arguments)
{
    auto* arguments = dynamic_cast<TKPrintToFileArguments*>(&Arguments);
    if (!arguments)
        return mrNone;
    QString file = arguments->FileName;
    if (!EFO_SaveFileDialog(pdfFileFilter(), file, kPrintToFileKey, false))
        return mrCancel;
    arguments->FileName = file;
    return mrOk;
}

} // namespace
} // namespace DLG_Print_Printer_impl

// ---- TDLG_Print_Printer ----

TDLG_Print_Printer::TDLG_Print_Printer(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DLG_Print_Printer"));
    GBOpt = new QGroupBox(this);
    GBOpt->setObjectName(QStringLiteral("GBOpt"));
    LBObjects = new QLabel(GBOpt);
    LBObjects->setObjectName(QStringLiteral("LBObjects"));
    LBObjects->setWordWrap(true);
    RB1 = new QRadioButton(GBOpt);
    RB1->setObjectName(QStringLiteral("RB1"));
    RB2 = new QRadioButton(GBOpt);
    RB2->setObjectName(QStringLiteral("RB2"));
    LBFolderName = new QLabel(GBOpt);
    LBFolderName->setObjectName(QStringLiteral("LBFolderName"));
    EDFolderName = new QLineEdit(GBOpt);
    EDFolderName->setObjectName(QStringLiteral("EDFolderName"));
    EDFolderName->setReadOnly(true);
    EDFolderButton = new QToolButton(GBOpt);
    EDFolderButton->setObjectName(QStringLiteral("EDFolderButton"));
    EDFolderButton->setText(QStringLiteral("..."));
    PNNames = new TKolvexPanel(GBOpt);
    PNNames->setObjectName(QStringLiteral("PNNames"));
    LBFiles = new QLabel(PNNames);
    LBFiles->setObjectName(QStringLiteral("LBFiles"));
    RBNames = new QRadioButton(PNNames);
    RBNames->setObjectName(QStringLiteral("RBNames"));
    RBIdent = new QRadioButton(PNNames);
    RBIdent->setObjectName(QStringLiteral("RBIdent"));
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
}

void TDLG_Print_Printer::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    RB1->setChecked(true);
    RBNames->setChecked(true);
    auto* names = new QHBoxLayout(PNNames);
    names->setContentsMargins(0, 0, 0, 0);
    names->addWidget(LBFiles);
    names->addWidget(RBNames);
    names->addWidget(RBIdent);
    names->addStretch();
    auto* options = new QGridLayout(GBOpt);
    options->addWidget(LBObjects, 0, 0, 1, 3);
    options->addWidget(RB1, 1, 0, 1, 3);
    options->addWidget(RB2, 2, 0, 1, 3);
    options->addWidget(LBFolderName, 3, 0);
    options->addWidget(EDFolderName, 3, 1);
    options->addWidget(EDFolderButton, 3, 2);
    options->addWidget(PNNames, 4, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto* main = new QVBoxLayout(this);
    main->addWidget(GBOpt);
    main->addLayout(buttons);
    ButtonOK->setDefault(true);
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    LBFolderName->installEventFilter(this);
    connect(RB1, &QRadioButton::toggled, this, [this] { UpdateControlState(); });
    connect(RB2, &QRadioButton::toggled, this, [this] { UpdateControlState(); });
    connect(EDFolderButton, &QToolButton::clicked, this, [this] { SelectFolder(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetControlResources();
    UpdateControlState();
}

bool TDLG_Print_Printer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LBFolderName && event->type() == QEvent::MouseButtonRelease) {
        // The label stands for the PDF choice.
        RB2->setChecked(true);
        UpdateControlState();
    }
    return TKolvexDlgForm::eventFilter(watched, event);
}

void TDLG_Print_Printer::SetControlResources()
{
    using namespace DLG_Print_Printer_impl;
    setWindowTitle(MessageText(kMsgPrint));
    GBOpt->setTitle(MessageText(kMsgOptions));
    RB1->setText(MessageText(kMsgStandardPrinter));
    RB2->setText(MessageText(kMsgPdfPerObject));
    LBFolderName->setText(MessageText(kMsgFolder) + QLatin1Char(':'));
    LBFiles->setText(MessageText(kMsgFileNames) + QLatin1Char(':'));
    RBNames->setText(MessageText(kMsgObjectName));
    RBIdent->setText(MessageText(kMsgObjectID));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
}

void TDLG_Print_Printer::UpdateControlState()
{
    const bool pdf = RB2->isChecked();
    ButtonOK->setEnabled(RB1->isChecked() || !DestName.isEmpty());
    for (QWidget* control : std::initializer_list<QWidget*>{LBFolderName, EDFolderName, EDFolderButton, PNNames,
                                                            LBFiles, RBNames, RBIdent})
        control->setEnabled(pdf);
    // The label keeps its clicks while disabled: it selects the PDF choice.
    LBFolderName->setEnabled(true);
}

void TDLG_Print_Printer::SelectFolder()
{
    using namespace DLG_Print_Printer_impl;
    QString folder = DestName;
    if (!EFO_SelectFolderRecent(MessageText(kMsgOutputDirectory) + QLatin1Char(':'), folder, kPrintToFileKey, true))
        return;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    DestName = folder;
    EDFolderName->setText(folder);
    UpdateControlState();
}

// ---- TDlg_GRF_PrintReport ----

TDlg_GRF_PrintReport::TDlg_GRF_PrintReport(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("Dlg_GRF_PrintReport"));
    LBHint = new QLabel(this);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LV = new QListWidget(this);
    LV->setObjectName(QStringLiteral("LV"));
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
}

void TDlg_GRF_PrintReport::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto* main = new QVBoxLayout(this);
    main->addWidget(LBHint);
    main->addWidget(LV, 1);
    main->addLayout(buttons);
    ButtonOK->setDefault(true);
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetControlResources();
}

void TDlg_GRF_PrintReport::SetControlResources()
{
    using namespace DLG_Print_Printer_impl;
    setWindowTitle(MessageText(kMsgPrintReport));
    LBHint->setText(MessageText(kMsgChooseReport) + QLatin1Char(':'));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
}

void TDlg_GRF_PrintReport::FillFromReport(TKClass_QVLayoutFolder* Report)
{
    LV->clear();
    if (!Report)
        return;
    TKClass_QVLayoutFolderObjects* objects = Report->FolderObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        auto* layout = ObjectAs<TKClass_QVLayout>(objects->At(i));
        if (!layout)
            continue;
        auto* item = new QListWidgetItem(layout->UserClassName(), LV);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        item->setData(Qt::UserRole, QVariant::fromValue<void*>(layout));
    }
}

// ---- Registration ----

void RegisterQVLayoutPrintDialogs()
{
    using namespace DLG_Print_Printer_impl;
    RegisterKolvexDialog(kdlg_PrintPerObject, &showPerObject);
    RegisterKolvexDialog(kdlg_PrintReport, &showReport);
    RegisterKolvexDialog(kdlg_PrintToFile, &showPrintFile);
}

void UnregisterQVLayoutPrintDialogs()
{
    RegisterKolvexDialog(kdlg_PrintPerObject, {});
    RegisterKolvexDialog(kdlg_PrintReport, {});
    RegisterKolvexDialog(kdlg_PrintToFile, {});
}
