/*
 * Shows a modal dialog in which the user picks an input mask and a display size. SelectInputMask
 * creates it, fills the list and sets the mask type before showing it, because the show event uses
 * both to preselect the last mask and to report an empty list. Confirming reloads the chosen mask
 * into LMask and stores the size; SelectInputMask then hands that mask to its caller.
 */
#include "projects/dialogs/TDlgSelMaske.h"

#include "config/TK_Mask.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <exception>

namespace TDlgSelMaske_impl {
namespace {

// Message numbers for MessageText, which supplies the captions and the notice about an empty list.
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgRestart = 2669;
constexpr quint16 kMsgDisplaySize = 2670;
constexpr quint16 kMsgNormal = 2671;
constexpr quint16 kMsgEnlarged = 2672;
constexpr quint16 kMsgInputForm = 2279;
constexpr quint16 kMsgNoMasks = 2679;

} // namespace
} // namespace TDlgSelMaske_impl

using namespace TDlgSelMaske_impl;

TDlgSelMaske::TDlgSelMaske(TKClass_InputMaskRegistration& registration, QWidget* owner)
    : TKolvexSubForm(owner), FRegistration(registration)
{
    setObjectName(QStringLiteral("DlgSelMaske"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(420, 380);

    DescView = new TKolvexListView(this);
    DescView->setObjectName(QStringLiteral("DescView"));
    DescView->setColumnCount(2);
    DescView->setHeaderHidden(true);
    DescView->setRootIsDecorated(false);
    DescView->setSelectionMode(QAbstractItemView::SingleSelection);

    GB = new QGroupBox(this);
    GB->setObjectName(QStringLiteral("GB"));
    // Both radio buttons have GB as parent, so Qt makes them exclude each other. That is why
    // ButtonOKClick needs to test only RB1.
    RB1 = new QRadioButton(GB);
    RB1->setObjectName(QStringLiteral("RB1"));
    RB2 = new QRadioButton(GB);
    RB2->setObjectName(QStringLiteral("RB2"));
    LB1 = new QLabel(GB);
    LB1->setObjectName(QStringLiteral("LB1"));
    LB1->setWordWrap(true);
    auto* groupLayout = new QVBoxLayout(GB);
    groupLayout->addWidget(RB1);
    groupLayout->addWidget(RB2);
    groupLayout->addWidget(LB1);

    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DescView, 1);
    layout->addWidget(GB);
    layout->addLayout(buttons);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // A double click on an entry confirms it exactly as the OK button does, with the same checks.
    connect(DescView, &QTreeWidget::itemDoubleClicked, this, [this] { ButtonOKClick(); });
    // Comes last because it sets captions on the buttons, group box and label, which must exist by
    // then.
    FormCreate();
}

void TDlgSelMaske::SetControlResources()
{
    setWindowTitle(MessageText(kMsgInputForm));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
    GB->setTitle(MessageText(kMsgDisplaySize));
    LB1->setText(MessageText(kMsgRestart));
    RB1->setText(MessageText(kMsgNormal));
    RB2->setText(MessageText(kMsgEnlarged));
}

void TDlgSelMaske::FormCreate()
{
    SetControlResources();
}

void TDlgSelMaske::showEvent(QShowEvent* event)
{
    TKolvexSubForm::showEvent(event);
    FormShow();
}

// Runs from showEvent, after the base class has handled the event. The list and MskType must be
// filled by then, or the wrong entry is preselected and the empty-list message appears.
void TDlgSelMaske::FormShow()
{
    // MskType indexes LastUsedMasks, so a value outside the range skips the preselection instead
    // of reading past the entries.
    if (MskType < KolvexMaskTypeCount)
        DescView->TrySelectItemByDesc(FRegistration.LastUsedMasks[MskType]);
    if (DescView->Count() == 0)
        MsgBoxOK(MessageText(kMsgNoMasks), MessageText(kMsgInputForm), mtInformation);
}

void TDlgSelMaske::ButtonOKClick()
{
    const QString descriptor = DescView->SelectedDesc();
    // With nothing selected, OK does nothing and the dialog stays open.
    if (descriptor.isEmpty())
        return;
    // Read again from its file; an editor still showing the old instance keeps it alive, and a
    // file that cannot be read leaves the loaded mask in the registry.
    try {
        LMask = FRegistration.ReloadKolvexMask(MskType, descriptor);
    } catch (const std::exception&) {
        // The error is reported and the dialog stays open for another choice. The display size has
        // not been written at this point.
        HandleCurrentException(this);
        return;
    }
    // Normal is stored as 0 and enlarged as 1. This happens only after the mask has loaded, so
    // cancelling leaves the stored size as it was.
    WriteSystemRegistryInteger(MaskDisplaySizeSubKey(), MaskDisplaySizeSection(), MaskDisplaySizeName(),
                               RB1->isChecked() ? 0 : 1);
    SetModalResult(mrOk);
}

TKolvexSharedMask SelectInputMask(TKClass_InputMaskRegistration& registration, const QStringList& List,
                                  TKolvexMaskType MaskType)
{
    auto* dialog = TKolvexSubForm::Create<TDlgSelMaske>(registration, nullptr);
    dialog->MoveToParentCenter();
    TStringList names;
    for (const QString& name : List)
        names.Add(name);
    dialog->DescView->AddDescItems(names);
    dialog->MskType = MaskType;
    // A missing value reads as 0 and selects RB1. Any other number selects RB2, so the 1 written
    // for enlarged brings RB2 back the next time.
    const qint32 size =
        ReadSystemRegistryInteger(MaskDisplaySizeSubKey(), MaskDisplaySizeSection(), MaskDisplaySizeName(), 0);
    (size != 0 ? dialog->RB2 : dialog->RB1)->setChecked(true);
    // Stays empty unless the dialog closes with mrOk, so callers must expect an empty mask after a
    // cancel.
    TKolvexSharedMask result;
    if (dialog->ShowModal() == mrOk)
        result = dialog->LMask;
    // LMask belongs to the dialog, so it is copied into the result before the dialog is freed.
    dialog->Free();
    return result;
}
