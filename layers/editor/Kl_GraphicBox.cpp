#include "layers/editor/Kl_GraphicBox.h"

#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QVBoxLayout>

namespace {

class TKL_GraphicPaintBox : public QWidget {
public:
    explicit TKL_GraphicPaintBox(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
    }
};

} // namespace

TKL_GraphicBox::TKL_GraphicBox(QWidget* parent)
    : TKolvexPanel(parent)
{
    setObjectName(QStringLiteral("GraphicBox"));
    ForceColor(Qt::white);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FPaintBox = new TKL_GraphicPaintBox(this);
    FPaintBox->setObjectName(QStringLiteral("GraphicPaintBox"));
    layout->addWidget(FPaintBox);
}
