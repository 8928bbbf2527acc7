#include "layers/editor/DLG_MaskEdit.h"

#include "config/TK_Mask.h"
#include "core/messages/MessageText.h"
#include "layers/editor/TITNOTE.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

namespace DLG_MaskEdit_impl {
namespace {

constexpr int HeaderHeight = 28;
constexpr int StatusHeight = 24;
constexpr int ButtonPanelHeight = 42;

} // namespace
} // namespace DLG_MaskEdit_impl

using namespace DLG_MaskEdit_impl;

TDlg_MaskEdit::TDlg_MaskEdit(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("Dlg_MaskEdit"));
    HeaderPanel = new TKolvexPanel(this);
    HeaderPanel->setObjectName(QStringLiteral("HeaderPanel"));
    LBHeader = new TKolvexLabel(HeaderPanel);
    LBHeader->setObjectName(QStringLiteral("LBHeader"));
    LBHeader->SetAutoSize(false);
    EditPanel = new TKolvexPanel(this);
    EditPanel->setObjectName(QStringLiteral("EditPanel"));
    LBPanel = new TKolvexLabel(EditPanel);
    LBPanel->setObjectName(QStringLiteral("LBPanel"));
    LBPanel->SetAutoSize(false);
    LBPanel->setAlignment(Qt::AlignCenter);
    StatusPanel = new TKolvexPanel(this);
    StatusPanel->setObjectName(QStringLiteral("StatusPanel"));
    LBHint = new TKolvexLabel(StatusPanel);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->SetAutoSize(false);
    BTPanel = new TKolvexPanel(this);
    BTPanel->setObjectName(QStringLiteral("BTPanel"));
    BV1 = new TKolvexBevel(BTPanel);
    BV1->setObjectName(QStringLiteral("BV1"));
    BV1->SetShape(TKolvexBevel::bsTopLine);
    ButtonOK = new TKolvexButton(BTPanel);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setText(MessageText(1651));
    ButtonOK->setDefault(true);
    ButtonCancel = new TKolvexButton(BTPanel);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setText(MessageText(1652));
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
    LBHeader->SetCaption(QString());
    LBPanel->SetCaption(QString());
    LBHint->SetCaption(QString());
    ArrangePanels(400, 200);
}

TDlg_MaskEdit::~TDlg_MaskEdit()
{
    delete EditNote;
    EditNote = nullptr;
}

void TDlg_MaskEdit::ArrangePanels(int clientWidth, int editHeight)
{
    resize(clientWidth, HeaderHeight + editHeight + StatusHeight + ButtonPanelHeight);
    HeaderPanel->setGeometry(0, 0, clientWidth, HeaderHeight);
    LBHeader->setGeometry(8, 4, clientWidth - 16, HeaderHeight - 8);
    EditPanel->setGeometry(0, HeaderHeight, clientWidth, editHeight);
    LBPanel->setGeometry(0, 0, clientWidth, editHeight);
    StatusPanel->setGeometry(0, HeaderHeight + editHeight, clientWidth, StatusHeight);
    LBHint->setGeometry(8, 2, clientWidth - 16, StatusHeight - 4);
    BTPanel->setGeometry(0, HeaderHeight + editHeight + StatusHeight, clientWidth, ButtonPanelHeight);
    BV1->setGeometry(4, 2, clientWidth - 8, 2);
    ButtonCancel->setGeometry(clientWidth - 8 - 80, 10, 80, 25);
    ButtonOK->setGeometry(clientWidth - 8 - 80 - 8 - 80, 10, 80, 25);
}

void TDlg_MaskEdit::FormShow()
{
    if (TabDesc.isEmpty()) {
        LBPanel->SetCaption(MessageText(2749));
        return;
    }
    TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    try {
        UsedMask = registration ? registration->LoadKolvexMask(TabDesc) : TKolvexSharedMask();
    } catch (...) {
        LBPanel->SetCaption(MessageText(2750));
        throw;
    }
    if (!UsedMask) {
        LBPanel->SetCaption(MessageText(2750));
        return;
    }
    ArrangePanels(UsedMask->Width() + 10, UsedMask->Height());
    MoveToParentCenter();
    LBHeader->SetCaption(UsedMask->GetPVString(TKClass_Mask::PropTableDescriptor));
    LBPanel->hide();
    EditNote = TTitelNote::CreateKolvexPanelDS(EditPanel, RecordStructure, DS, TabDesc, UsedMask, CanEdit, true);
    LBHint->SetCaption(EditNote->GetShortHelp());
}

void TDlg_MaskEdit::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    if (EditNote && CanEdit)
        EditNote->FocusFirstEditEntry();
    SetControlText();
}

void TDlg_MaskEdit::SetControlText()
{
    if (EditNote)
        LBHint->SetCaption(EditNote->GetShortHelp());
}

bool TDlg_MaskEdit::PreviewKeyDown(QKeyEvent* event)
{
    if (EditNote && event->key() != Qt::Key_Escape) {
        int key = event->key();
        EditNote->KeyDown(key, event->modifiers());
        if (key == 0)
            return true;
    }
    return TKolvexDlgForm::PreviewKeyDown(event);
}

void TDlg_MaskEdit::ButtonOKClick()
{
    if (EditNote && CanEdit) {
        if (!EditNote->CheckSyntax(false))
            return;
        EditNote->PostDataEdit();
    }
    SetModalResult(mrOk);
}

void TDlg_MaskEdit::ButtonCancelClick()
{
    SetModalResult(mrCancel);
}

bool EditRecordMaskDialog(const QString& Caption, const QString& MaskDescriptor,
                          TKClass_TableStructure* RecordStructure, TKClass_Record* Record, bool CanEdit)
{
    TDlg_MaskEdit* dialog = TKolvexSubForm::Create<TDlg_MaskEdit>(QApplication::activeWindow());
    const auto freed = qScopeGuard([dialog] { dialog->Free(); });
    dialog->MoveToParentCenter();
    dialog->setWindowTitle(Caption);
    dialog->TabDesc = MaskDescriptor;
    dialog->RecordStructure = RecordStructure;
    dialog->DS = Record;
    dialog->CanEdit = CanEdit;
    dialog->FormShow();
    return dialog->ShowModal() == mrOk;
}
