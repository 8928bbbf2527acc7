/*
 * Shows a document's layers by name in a pop-up list and hands back the number of the chosen one.
 * SelectGraphicLayer creates the form, lets FillLayers build the rows, runs it modally and then
 * reads SelectedLayer. Each row carries its layer number as item data, so the result does not
 * depend on the sorted position. The number -1 stands for "no layer" on the way in and out.
 * ClampPopupToScreen also places the layer properties form.
 */
#include "graphics/window/frames/FRM_DLG_LayerSel.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <memory>

namespace FRM_DLG_LayerSel_impl {
namespace {
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr int kGlyphOK = 5;
constexpr int kGlyphCancel = 1;
constexpr int kImageCurrentLayer = 14;
} // namespace
} // namespace FRM_DLG_LayerSel_impl

QPoint ClampPopupToScreen(const QPoint& Pos, const QSize& Size)
{
    const QRect screen = DesktopRectAt(Pos);
    // Without a usable screen rectangle there is nothing to clamp to, so the point is used as
    // given.
    if (screen.isEmpty())
        return Pos;
    // On a screen from 0 to 1920, a form 300 wide asked for at 1800 moves to 1620. The outer max
    // is applied last, so a form wider than the screen starts at the left edge instead of at a
    // negative offset. The width is added to left() because QRect::right() lies one pixel short of
    // the edge.
    const int x = std::max(screen.left(), std::min(Pos.x(), screen.left() + screen.width() - Size.width()));
    const int y = std::max(screen.top(), std::min(Pos.y(), screen.top() + screen.height() - Size.height()));
    return {x, y};
}

TGRF_SelectLayer::TGRF_SelectLayer(QWidget* owner)
    : TKGraphicsPopupDialog(owner)
{
    setObjectName(QStringLiteral("GRF_SelectLayer"));
    // Qt::Popup lets a click outside dismiss the list, which counts as no choice.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    LVLayers = new TKolvexListView(this);
    LVLayers->setObjectName(QStringLiteral("LVLayers"));
    BTOK = new TKolvexSpeedButton(this);
    BTOK->setObjectName(QStringLiteral("BTOK"));
    BTCancel = new TKolvexSpeedButton(this);
    BTCancel->setObjectName(QStringLiteral("BTCancel"));
}

void TGRF_SelectLayer::AfterConstruction()
{
    using namespace FRM_DLG_LayerSel_impl;
    TKolvexDlgForm::AfterConstruction();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    LVLayers->setHeaderHidden(true);
    LVLayers->setRootIsDecorated(false);
    LVLayers->SetImages(GlobalImageList(kil_PropertyImagesMasked));
    column->addWidget(LVLayers, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BTOK);
    buttons->addWidget(BTCancel);
    column->addLayout(buttons);
    for (TKolvexSpeedButton* button : {BTOK, BTCancel})
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    BTOK->SetGlyphs(kGlyphOK);
    BTCancel->SetGlyphs(kGlyphCancel);
    connect(BTOK, &QAbstractButton::clicked, this, &TGRF_SelectLayer::TakeSelection);
    connect(BTCancel, &QAbstractButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(LVLayers, &QTreeWidget::itemDoubleClicked, this, [this] { TakeSelection(); });
    SetControlResources();
}

void TGRF_SelectLayer::SetControlResources()
{
    using namespace FRM_DLG_LayerSel_impl;
    BTOK->setText(MessageText(kMsgOK));
    BTOK->setToolTip(MessageText(kMsgOK));
    BTCancel->setText(MessageText(kMsgCancel));
    BTCancel->setToolTip(MessageText(kMsgCancel));
}

void TGRF_SelectLayer::FillLayers(const TKClass_Graphic* Graphic, qint32 Layer)
{
    // Clearing comes first, so a missing document or layer list leaves an empty list rather than
    // old rows.
    LVLayers->Clear();
    const TKClass_GraphicLayers* layers = Graphic ? Graphic->GetGraphicLayers() : nullptr;
    const TKClass_Layers* list = layers ? layers->Layers() : nullptr;
    if (!list)
        return;
    QList<const TKClass_Layer*> shown;
    for (qsizetype i = 0; i < list->Count(); ++i) {
        const TKClass_Layer* layer = list->Layer(i);
        if (layer && !layer->SectionObject() && !layer->SitePlan())
            shown.append(layer);
    }
    // The order is by character code, so "Zone" comes before "attic". The stable sort keeps layers
    // of equal name in document order.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const TKClass_Layer* a, const TKClass_Layer* b) { return a->Name() < b->Name(); });
    for (const TKClass_Layer* layer : shown) {
        TKolvexListItem* item = LVLayers->AddItem(layer->Name());
        // The check box shows the visibility; it is not a control here.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setCheckState(0, layer->Visible() ? Qt::Checked : Qt::Unchecked);
        // SelectedLayer reads this number back, so it must be stored under the same role there.
        item->setData(0, Qt::UserRole, qint32(layer->Number()));
        // The layer passed in is marked by its own image, the others show the image of their
        // class.
        item->SetImageIndex(layer->Number() == Layer ? FRM_DLG_LayerSel_impl::kImageCurrentLayer
                                                     : layer->ClassImageIndex());
        if (Layer != -1 && layer->Number() == Layer)
            LVLayers->SelectItem(item, true);
    }
}

qint32 TGRF_SelectLayer::SelectedLayer() const
{
    const TKolvexListItem* item = LVLayers->GetFirstSelected();
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

void TGRF_SelectLayer::TakeSelection()
{
    // With no row selected, OK and Enter have no effect and the list stays open.
    if (SelectedLayer() != -1)
        SetModalResult(mrOk);
}

bool SelectGraphicLayer(const TKClass_Graphic* Graphic, qint32& Layer, const QPoint& Pos, qint32 Width)
{
    std::unique_ptr<TGRF_SelectLayer, void (*)(TGRF_SelectLayer*)> dialog(
        TKolvexSubForm::Create<TGRF_SelectLayer>(), [](TGRF_SelectLayer* form) { form->Free(); });
    dialog->FillLayers(Graphic, Layer);
    // A width of 0 or less falls back to the form's own hint; the height comes from the hint in
    // either case. The rows are filled before the hint is asked for.
    const QSize size(Width > 0 ? Width : dialog->sizeHint().width(), dialog->sizeHint().height());
    dialog->resize(size);
    dialog->move(ClampPopupToScreen(Pos, size));
    if (dialog->ShowModal() != mrOk)
        return false;
    const qint32 chosen = dialog->SelectedLayer();
    // A second check for "no layer", so the caller's variable can never be overwritten with -1.
    if (chosen == -1)
        return false;
    Layer = chosen;
    return true;
}
