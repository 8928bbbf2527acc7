#include "ui/grid/TDlg_Allg_CxUserViewSave.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/grid/KolvexCxViewClasses.h"

#include <memory>

namespace TDlg_Allg_CxUserViewSave_impl {
namespace {

constexpr quint16 kMsgSaveViewAs = 5147;
constexpr quint16 kMsgReservedName = 5148;
constexpr quint16 kMsgReplaceView = 5149;
constexpr quint16 kMsgNameRequired = 1643;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;

} // namespace
} // namespace TDlg_Allg_CxUserViewSave_impl

TDlg_Allg_CxUserViewSave::TDlg_Allg_CxUserViewSave(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("Dlg_Allg_CxUserViewSave"));
    L1 = new TKolvexLabel(this);
    L1->setObjectName(QStringLiteral("L1"));
    DropD = new TKolvexCBDropDown(this);
    DropD->setObjectName(QStringLiteral("DropD"));
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
}

void TDlg_Allg_CxUserViewSave::AfterConstruction()
{
    using namespace TDlg_Allg_CxUserViewSave_impl;
    TKolvexDlgForm::AfterConstruction();
    setWindowTitle(MessageText(kMsgSaveViewAs));
    L1->SetCaption(MessageText(kMsgSaveViewAs) % QStringLiteral(":"));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
    ButtonOK->setDefault(true);
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    DropD->setInsertPolicy(QComboBox::NoInsert);
    connect(ButtonOK, &QPushButton::clicked, this, &TDlg_Allg_CxUserViewSave::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    resize(300, 105);
}

void TDlg_Allg_CxUserViewSave::resizeEvent(QResizeEvent* event)
{
    TKolvexDlgForm::resizeEvent(event);
    L1->move(8, 8);
    DropD->setGeometry(8, 28, qMax(0, width() - 16), 23);
    ButtonCancel->setGeometry(width() - 8 - 80, height() - 8 - 25, 80, 25);
    ButtonOK->setGeometry(ButtonCancel->x() - 6 - 80, ButtonCancel->y(), 80, 25);
}

void TDlg_Allg_CxUserViewSave::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    if (FShown)
        return;
    FShown = true;
    DropD->clear();
    if (CXUserView) {
        TStringList names;
        CXUserView->Views()->GetViewNames(names, false);
        for (qsizetype i = 0; i < names.Count(); ++i)
            DropD->addItem(names.Strings(i));
        const QString last = CXUserView->LastView();
        const int index = last.isEmpty() ? -1 : DropD->findText(last, Qt::MatchFixedString);
        DropD->setCurrentIndex(index);
        if (index < 0)
            DropD->SetText(QString());
    }
    DropD->setFocus();
}

void TDlg_Allg_CxUserViewSave::RefuseName(quint16 msgId, const QVariantList& args)
{
    MsgBoxFmtResOK(msgId, args, TDlg_Allg_CxUserViewSave_impl::kMsgSaveViewAs, mtError);
    DropD->setFocus();
}

void TDlg_Allg_CxUserViewSave::ButtonOKClick()
{
    using namespace TDlg_Allg_CxUserViewSave_impl;
    if (!CXUserView)
        return;
    const QString name = DropD->Text().trimmed();
    if (name.isEmpty()) {
        RefuseName(kMsgNameRequired, {});
        return;
    }
    const QString reserved = TKClass_KolvexCxView::AutoSaveUserViewName();
    if (name.compare(reserved, Qt::CaseInsensitive) == 0) {
        RefuseName(kMsgReservedName, {reserved});
        return;
    }
    TKClass_KolvexCxView* existing = CXUserView->Views()->ViewByName(name);
    if (!existing) {
        CXView = CXUserView->Views()->AddView(name);
        SetModalResult(mrOk);
        return;
    }
    if (MsgBoxFmtResAsk(kMsgReplaceView, {existing->ViewName()}, kMsgSaveViewAs,
                        TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    CXView = existing;
    SetModalResult(mrOk);
}

bool SaveViewAsDialog(TKClass_KolvexCxUserView* userView, TKClass_KolvexCxView*& view, const QPoint& point)
{
    std::unique_ptr<TDlg_Allg_CxUserViewSave, void (*)(TKolvexSubForm*)> dialog(
        TKolvexSubForm::Create<TDlg_Allg_CxUserViewSave>(nullptr), [](TKolvexSubForm* form) { form->Free(); });
    dialog->CXUserView = userView;
    dialog->MoveToPosition(point, ewpt_TopLeft);
    if (dialog->ShowModal() != mrOk || !dialog->CXView)
        return false;
    view = dialog->CXView;
    return true;
}
