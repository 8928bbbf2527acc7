#include "ui/frames/TFRM_Dlg_PropertyValueEnumeration.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_FrameModelAccess.h"
#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QHeaderView>

#include <memory>

namespace TFRM_Dlg_PropertyValueEnumeration_impl {
namespace {

constexpr quint16 kMsgAdd = 1436;
constexpr quint16 kMsgRemove = 1324;
constexpr quint16 kMsgAddAll = 4657;
constexpr quint16 kMsgReset = 4656;
constexpr quint16 kMsgPossibleEntries = 4653;
constexpr quint16 kMsgSelectedEntries = 4654;
constexpr int kHeight = 360;

TKolvexSpeedButton* MakeButton(QWidget* parent, const char* name, int glyph, quint16 hint)
{
    auto* button = new TKolvexSpeedButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->resize(24, 24);
    button->SetGlyphs(glyph);
    if (hint)
        button->setToolTip(MessageText(hint));
    button->setAutoRaise(true);
    return button;
}

TKolvexEnumerationList* MakeList(QWidget* parent, const char* name)
{
    auto* list = new TKolvexEnumerationList(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setHeaderHidden(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->SetImages(GlobalImageList(kil_PropertyImagesMasked));
    return list;
}

} // namespace
} // namespace TFRM_Dlg_PropertyValueEnumeration_impl

// ---------------------------------------------------------------------------------------------
// TKolvexEnumerationList

const QString TKolvexEnumerationList::MimeType = QStringLiteral("application/x-kolvex-enumeration-entries");

TKolvexEnumerationList::TKolvexEnumerationList(QWidget* parent)
    : TKolvexListView(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

QStringList TKolvexEnumerationList::mimeTypes() const
{
    return {MimeType};
}

QMimeData* TKolvexEnumerationList::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    if (items.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    // The entries travel as the selection of their list; the name says which list that is.
    data->setData(MimeType, objectName().toUtf8());
    return data;
}

bool TKolvexEnumerationList::Accepts(const QMimeData* data) const
{
    if (!data || !data->hasFormat(MimeType))
        return false;
    const QString source = QString::fromUtf8(data->data(MimeType));
    return source != objectName() && CanAcceptDrop && CanAcceptDrop(source);
}

void TKolvexEnumerationList::dragEnterEvent(QDragEnterEvent* event)
{
    if (Accepts(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TKolvexEnumerationList::dragMoveEvent(QDragMoveEvent* event)
{
    if (Accepts(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TKolvexEnumerationList::dropEvent(QDropEvent* event)
{
    if (!Accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (DropFrom)
        DropFrom(QString::fromUtf8(event->mimeData()->data(MimeType)));
}

// ---------------------------------------------------------------------------------------------
// TFRM_Dlg_PropertyValueEnumeration

TFRM_Dlg_PropertyValueEnumeration::TFRM_Dlg_PropertyValueEnumeration(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace TFRM_Dlg_PropertyValueEnumeration_impl;
    setObjectName(QStringLiteral("TFRM_Dlg_PropertyValueEnumeration"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    BorderPanel = new TKolvexPanel(this);
    BorderPanel->setObjectName(QStringLiteral("BorderPanel"));
    BorderPanel->SetPanelStyle(kps_HighlightBorder);
    BtCancel = MakeButton(BorderPanel, "BtCancel", GlyphI_Delete, 0);
    BtOK = MakeButton(BorderPanel, "BtOK", GlyphI_OK, 0);
    BV1 = new TKolvexBevel(BorderPanel);
    BV1->setObjectName(QStringLiteral("BV1"));
    LB1 = new TKolvexLabel(BorderPanel);
    LB1->setObjectName(QStringLiteral("LB1"));
    LB1->SetCaption(MessageText(kMsgPossibleEntries) + u':');
    LVPossible = MakeList(BorderPanel, "LVPossible");
    LB2 = new TKolvexLabel(BorderPanel);
    LB2->setObjectName(QStringLiteral("LB2"));
    LB2->SetCaption(MessageText(kMsgSelectedEntries) + u':');
    LVCurrent = MakeList(BorderPanel, "LVCurrent");
    LVCurrent->SetMultiSelect(true);
    SB_Add = MakeButton(BorderPanel, "SB_Add", GlyphI_Plus, kMsgAdd);
    SB_Add->setEnabled(false);
    SB_Delete = MakeButton(BorderPanel, "SB_Delete", GlyphI_Minus, kMsgRemove);
    SB_Delete->setEnabled(false);
    SB_AddAll = MakeButton(BorderPanel, "SB_AddAll", GlyphI_AddAll, kMsgAddAll);
    SB_Default = MakeButton(BorderPanel, "SB_Default", GlyphI_Undo, kMsgReset);
    resize(300, kHeight);

    connect(BtOK, &QToolButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(BtCancel, &QToolButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(SB_Add, &QToolButton::clicked, this, [this] { AddItem(SelectedPossible()); });
    connect(SB_Delete, &QToolButton::clicked, this, &TFRM_Dlg_PropertyValueEnumeration::DeleteItem);
    connect(SB_AddAll, &QToolButton::clicked, this, [this] { SelectAllOrDefaults(false); });
    connect(SB_Default, &QToolButton::clicked, this, [this] { SelectAllOrDefaults(true); });
    connect(LVPossible, &QTreeWidget::itemSelectionChanged, this, &TFRM_Dlg_PropertyValueEnumeration::SetState);
    connect(LVCurrent, &QTreeWidget::itemSelectionChanged, this, &TFRM_Dlg_PropertyValueEnumeration::SetState);
    connect(LVPossible, &QTreeWidget::itemDoubleClicked, this, [this] { AddItem(SelectedPossible()); });
    connect(LVCurrent, &QTreeWidget::itemDoubleClicked, this, &TFRM_Dlg_PropertyValueEnumeration::DeleteItem);
    LVCurrent->CanAcceptDrop = [this](const QString& source) { return source == LVPossible->objectName() && CanAddItem(); };
    LVCurrent->DropFrom = [this](const QString&) { AddItem(SelectedPossible()); };
    LVPossible->CanAcceptDrop = [this](const QString& source) {
        return source == LVCurrent->objectName() && LVCurrent->GetFirstSelected();
    };
    LVPossible->DropFrom = [this](const QString&) { DeleteItem(); };
}

void TFRM_Dlg_PropertyValueEnumeration::Prepare(TK_Kolvex* AInputPropertyValue, TK_Kolvex* ACurrentItems,
                                                TK_Kolvex* APossibleItems)
{
    InputPropertyValue = AInputPropertyValue;
    FPickupItems = dynamic_cast<IKolvexPickupItems*>(AInputPropertyValue);
    CurrentItems = ACurrentItems;
    PossibleItems = APossibleItems;
    SB_AddAll->setVisible(InputPropertyValue != nullptr);
    SB_Default->setVisible(InputPropertyValue != nullptr);
}

void TFRM_Dlg_PropertyValueEnumeration::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    if (FBuilt)
        return;
    FBuilt = true;
    if (PossibleItems)
        PossibleItems->ListViewUI_Build(LVPossible);
    if (CurrentItems)
        CurrentItems->ListViewUI_Build(LVCurrent);
    SetState();
}

void TFRM_Dlg_PropertyValueEnumeration::resizeEvent(QResizeEvent* event)
{
    TKolvexDlgForm::resizeEvent(event);
    const int w = width();
    const int h = height();
    BorderPanel->setGeometry(0, 0, w, h);
    const int listWidth = w - 44;
    const int listHeight = (h - 36 - 2 * 20 - 8) / 2;
    LB1->move(8, 6);
    LVPossible->setGeometry(8, 24, listWidth, listHeight);
    LVPossible->setColumnWidth(0, listWidth - 4);
    LB2->move(8, 24 + listHeight + 4);
    LVCurrent->setGeometry(8, 42 + listHeight + 4, listWidth, listHeight);
    LVCurrent->setColumnWidth(0, 180);
    SB_Add->move(w - 32, 24);
    SB_Delete->move(w - 32, 52);
    SB_AddAll->move(w - 32, 80);
    SB_Default->move(w - 32, 108);
    BV1->PlaceComponent(BorderPanel, 4, h - 34, w - 8, 2, TKolvexBevel::bsTopLine, TKolvexBevel::bsLowered, false);
    BtOK->move(w - 60, h - 30);
    BtCancel->move(w - 32, h - 30);
}

void TFRM_Dlg_PropertyValueEnumeration::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        SetModalResult(mrOk);
        return;
    }
    TKolvexDlgForm::keyPressEvent(event);
}

TK_Kolvex* TFRM_Dlg_PropertyValueEnumeration::SelectedPossible() const
{
    const TKolvexListItem* item = LVPossible->GetFirstSelected();
    return item ? ObjectAs<TK_Kolvex>(item->Object()) : nullptr;
}

bool TFRM_Dlg_PropertyValueEnumeration::CanAddItem() const
{
    const TK_Kolvex* possible = SelectedPossible();
    return possible && CurrentItems && CurrentItems->CollectionItemIndexByName(possible->UserClassName(), false) < 0;
}

void TFRM_Dlg_PropertyValueEnumeration::AddItem(TK_Kolvex* Item)
{
    if (!Item || Item != SelectedPossible() || !CanAddItem())
        return;
    TK_Kolvex* copy = CurrentItems->AddClassCopyToCollection(Item);
    if (copy)
        copy->ListViewUI_AddListItem(LVCurrent);
    SetState();
}

void TFRM_Dlg_PropertyValueEnumeration::DeleteItem()
{
    if (!CurrentItems || !LVCurrent->GetFirstSelected())
        return;
    CurrentItems->ListViewUI_DeleteItems(LVCurrent);
    SetState();
}

void TFRM_Dlg_PropertyValueEnumeration::SetState()
{
    SB_Add->setEnabled(CanAddItem());
    SB_Delete->setEnabled(LVCurrent->GetFirstSelected() != nullptr);
}

void TFRM_Dlg_PropertyValueEnumeration::SelectAllOrDefaults(bool Defaults)
{
    if (!FPickupItems || !CurrentItems)
        return;
    FPickupItems->SelectAllOrDefaultPickupItems(Defaults);
    CurrentItems->FreeAll();
    FPickupItems->GetCurrentPickupItems(CurrentItems);
    LVCurrent->clear();
    CurrentItems->ListViewUI_Build(LVCurrent);
    SetState();
}

bool PropertyValueEnumerationDialog(TK_Kolvex* AInputPropertyValue, TK_Kolvex* CurrentItems, TK_Kolvex* PossibleItems,
                                    const QPoint& APoint, qint32 AWidth)
{
    std::unique_ptr<TFRM_Dlg_PropertyValueEnumeration, void (*)(TKolvexSubForm*)> dialog(
        TKolvexSubForm::Create<TFRM_Dlg_PropertyValueEnumeration>(nullptr), [](TKolvexSubForm* form) { form->Free(); });
    dialog->Prepare(AInputPropertyValue, CurrentItems, PossibleItems);
    dialog->resize(AWidth, dialog->height());
    dialog->MoveToPosition(APoint, ewpt_TopLeft);
    return dialog->ShowModal() == mrOk;
}
