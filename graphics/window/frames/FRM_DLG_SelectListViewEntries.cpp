/*
 * Runs a modal pick list over a collection and hands back the chosen objects. The free function at
 * the end creates the dialog, sets its texts, selection mode and collection, and then blocks in
 * ShowModal. The list is filled from showEvent, so the collection has to be set before the dialog
 * is shown. The selection is read after the modal run, while the dialog and its list items still
 * exist.
 */
#include "graphics/window/frames/FRM_DLG_SelectListViewEntries.h"

#include "core/collections/TK_Coll.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Kolvex.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace FRM_DLG_SelectListViewEntries_impl {
namespace {
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
} // namespace
} // namespace FRM_DLG_SelectListViewEntries_impl

TKFRM_DLG_SelectListViewEntries::TKFRM_DLG_SelectListViewEntries(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DlgSelectListViewEntries"));
    LBCaption = new TKolvexLabel(this);
    LBCaption->setObjectName(QStringLiteral("LBCaption"));
    LVEntries = new TKolvexListView(this);
    LVEntries->setObjectName(QStringLiteral("LVEntries"));
    LVEntries->setHeaderHidden(true);
    LVEntries->setRootIsDecorated(false);
    LVEntries->SetImages(GlobalImageList(kil_PropertyImagesMasked));
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
}

void TKFRM_DLG_SelectListViewEntries::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    auto* column = new QVBoxLayout(this);
    column->addWidget(LBCaption);
    column->addWidget(LVEntries, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    column->addLayout(buttons);
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // A double click ends the dialog as OK does, so whatever is selected at that moment is taken
    // as the answer.
    connect(LVEntries, &QTreeWidget::itemDoubleClicked, this, [this] { SetModalResult(mrOk); });
    resize(320, 360);
    SetControlResources();
}

void TKFRM_DLG_SelectListViewEntries::SetControlResources()
{
    using namespace FRM_DLG_SelectListViewEntries_impl;
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
}

void TKFRM_DLG_SelectListViewEntries::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    // Fills the list once per dialog; without the flag a second show event would build the entries
    // again. With no collection the flag stays false, so a later show can still fill the list.
    if (FFilled || !Collection)
        return;
    FFilled = true;
    Collection->ListViewUI_Build(LVEntries);
}

bool SelectListViewEntries(TK_Kolvex* Collection, const QString& Caption, const QString& Label, const QPoint& Position,
                           TObjPointerColl* Result, bool MultiSelect)
{
    // The deleter calls Free instead of delete, and it runs on the early return as well as after
    // OK.
    std::unique_ptr<TKFRM_DLG_SelectListViewEntries, void (*)(TKFRM_DLG_SelectListViewEntries*)> dialog(
        TKolvexSubForm::Create<TKFRM_DLG_SelectListViewEntries>(),
        [](TKFRM_DLG_SelectListViewEntries* form) { form->Free(); });
    dialog->setWindowTitle(Caption);
    dialog->LBCaption->setText(Label);
    dialog->LVEntries->SetMultiSelect(MultiSelect);
    dialog->Collection = Collection;
    dialog->MoveToPosition(Position, ewpt_Center);
    // Any answer other than OK leaves before Result is touched, so the caller's earlier contents
    // survive a cancel.
    if (dialog->ShowModal() != mrOk)
        return false;
    if (Result) {
        Result->DeleteAll();
        for (int i = 0; i < dialog->LVEntries->Count(); ++i) {
            TKolvexListItem* item = dialog->LVEntries->Item(i);
            if (item->isSelected()) {
                // Selected rows without an object are skipped, so OK can return true with fewer
                // objects than selected rows, or with none.
                if (TKBaseObject* object = dialog->LVEntries->ItemObjectClass(item))
                    Result->Insert(object);
            }
        }
    }
    return true;
}
