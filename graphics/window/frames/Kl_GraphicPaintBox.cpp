/*
 * Paints a preview of a document on an inner widget that fills the panel. Each setter stores its
 * value and requests an update of that widget; its paint event then calls back into Paint, which
 * asks FittedPageRect for the page's place and draws background, page frame and document in that
 * order. Double clicks on the inner widget leave through the panel's signal.
 */
#include "graphics/window/frames/Kl_GraphicPaintBox.h"

#include "graphics/document/TK_Graphic.h"
#include "graphics/primitives/TKolvexDC.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QVBoxLayout>

namespace Kl_GraphicPaintBox_impl {
namespace {

constexpr int kMargin = 10;

class TPaintBox : public QWidget {
public:
    explicit TPaintBox(TKL_GraphicPaintBox* owner)
        : QWidget(owner)
        , FOwner(owner)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FOwner->Paint(painter, rect());
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QWidget::mouseDoubleClickEvent(event);
        Q_EMIT FOwner->DoubleClicked();
    }

private:
    TKL_GraphicPaintBox* FOwner;
};

} // namespace
} // namespace Kl_GraphicPaintBox_impl

TKL_GraphicPaintBox::TKL_GraphicPaintBox(QWidget* parent)
    : TKolvexPanel(parent)
{
    setObjectName(QStringLiteral("KL_GraphicPaintBox"));
    InitDrawOptions(0, DrawOpt);
    DrawOpt.NoDataScreen = true;
    DrawOpt.NoDataOther = false;
    DrawOpt.DrawGroup = false;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FPaintBox = new Kl_GraphicPaintBox_impl::TPaintBox(this);
    FPaintBox->setObjectName(QStringLiteral("PaintBox"));
    layout->addWidget(FPaintBox);
}

void TKL_GraphicPaintBox::SetKolvexGraphic(TKClass_Graphic* Value)
{
    // The pointer is used again at each repaint, so the document must outlive its stay here or be
    // replaced by null before it goes.
    FKolvexGraphic = Value;
    FPaintBox->update();
}

void TKL_GraphicPaintBox::SetShowWorldPage(bool Value)
{
    FShowWorldPage = Value;
    FPaintBox->update();
}

void TKL_GraphicPaintBox::SetTransparentDrawing(bool Value)
{
    FTransparentDrawing = Value;
    FPaintBox->update();
}

QRect TKL_GraphicPaintBox::FittedPageRect(const QRect& Client) const
{
    using Kl_GraphicPaintBox_impl::kMargin;
    const QRect inner = Client.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (!FKolvexGraphic || inner.width() <= 0 || inner.height() <= 0)
        return {};
    const TKRect fitted =
        FKolvexGraphic->GetFittedGraphicRect(inner.left(), inner.top(), inner.left() + inner.width(),
                                             inner.top() + inner.height());
    if (fitted.Right <= fitted.Left || fitted.Bottom <= fitted.Top)
        return {};
    // QRect's corners are inclusive while Right and Bottom are exclusive: Left 10 and Right 110
    // give a last column of 109 and a width of 100.
    return QRect(QPoint(fitted.Left, fitted.Top), QPoint(fitted.Right - 1, fitted.Bottom - 1));
}

void TKL_GraphicPaintBox::Paint(QPainter& Painter, const QRect& Client)
{
    if (!FTransparentDrawing)
        Painter.fillRect(Client, Qt::white);
    const QRect page = FittedPageRect(Client);
    // An empty page also covers the missing document, so FKolvexGraphic is not null below.
    if (page.isEmpty())
        return;
    if (FShowWorldPage) {
        Painter.save();
        Painter.setPen(QPen(Qt::black, 0));
        Painter.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the given width and height, so the reduced
        // rectangle keeps the frame on the page's last row and column.
        Painter.drawRect(page.adjusted(0, 0, -1, -1));
        Painter.restore();
    }
    Painter.save();
    {
        TKolvexDC dc(Painter);
        const TKRect destination{page.left(), page.top(), page.left() + page.width(), page.top() + page.height()};
        FKolvexGraphic->StretchDraw(dc, DrawOpt, true, destination);
    }
    Painter.restore();
}
