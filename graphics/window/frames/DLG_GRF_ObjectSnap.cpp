/*
 * Asks for a snap distance in whole millimetres, while callers hold it in tenths.
 * ShowObjectSnapDialog fills the field through SetSnapDistance, runs the dialog and reads
 * SnapDistance after OK. The two conversions use the same factor of 10 and have to be changed
 * together.
 */
#include "graphics/window/frames/DLG_GRF_ObjectSnap.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include <memory>

namespace DLG_GRF_ObjectSnap_impl {
namespace {
constexpr quint16 kMsgCaption = 1481;
constexpr quint16 kMsgSnapSetting = 1482;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr qint32 kHelpTopic = 3379;
} // namespace
} // namespace DLG_GRF_ObjectSnap_impl

TDLG_GRF_ObjectSnap::TDLG_GRF_ObjectSnap(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DLG_GRF_ObjectSnap"));
    LBSnap = new QLabel(this);
    LBSnap->setObjectName(QStringLiteral("LBSnap"));
    EDSnap = new TKolvexSpinEdit(this);
    EDSnap->setObjectName(QStringLiteral("EDSnap"));
    LBUnit = new QLabel(QStringLiteral("mm"), this);
    LBUnit->setObjectName(QStringLiteral("LBUnit"));
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
}

void TDLG_GRF_ObjectSnap::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    // Two characters are enough for the upper limit of 50. The start value of 2 holds until
    // SetSnapDistance replaces it.
    EDSnap->SetMinValue(1);
    EDSnap->SetMaxValue(50);
    EDSnap->SetMaxLength(2);
    EDSnap->SetIntValue(2);
    auto* grid = new QGridLayout(this);
    grid->addWidget(LBSnap, 0, 0);
    grid->addWidget(EDSnap, 0, 1);
    grid->addWidget(LBUnit, 0, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    grid->addLayout(buttons, 1, 0, 1, 3);
    // OK answers Enter as the fixed default button; with auto-default off, moving the focus to
    // Cancel does not hand that role over.
    ButtonOK->setDefault(true);
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetControlResources();
}

void TDLG_GRF_ObjectSnap::SetControlResources()
{
    using namespace DLG_GRF_ObjectSnap_impl;
    setWindowTitle(MessageText(kMsgCaption));
    LBSnap->setText(MessageText(kMsgSnapSetting));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
}

void TDLG_GRF_ObjectSnap::SetSnapDistance(qint32 Distance)
{
    // Integer division drops the tenths: 25 shows as 2, and confirming that with OK returns 20.
    EDSnap->SetIntValue(Distance / 10);
}

qint32 TDLG_GRF_ObjectSnap::SnapDistance() const
{
    // The way back: 3 in the field gives 30.
    return qint32(EDSnap->CheckedIntValue()) * 10;
}

void TDLG_GRF_ObjectSnap::SetHelpCtrlClassMode(quint8)
{
    EDSnap->SetIntValue(2);
}

void TDLG_GRF_ObjectSnap::CallHelp()
{
    ShowHelpTopic(DLG_GRF_ObjectSnap_impl::kHelpTopic);
}

bool ShowObjectSnapDialog(qint32& Distance, const QPoint& ScreenPos)
{
    // The form is released through its own Free, so the deleter calls that instead of delete, on
    // either way out.
    std::unique_ptr<TDLG_GRF_ObjectSnap, void (*)(TDLG_GRF_ObjectSnap*)> dialog(
        TKolvexSubForm::Create<TDLG_GRF_ObjectSnap>(), [](TDLG_GRF_ObjectSnap* form) { form->Free(); });
    dialog->SetSnapDistance(Distance);
    dialog->adjustSize();
    dialog->MoveToPosition(ScreenPos, ewpt_Center);
    if (dialog->ShowModal() != mrOk)
        return false;
    // Reached after OK only, so on other results the caller's value is untouched.
    Distance = dialog->SnapDistance();
    return true;
}
