#include "layers/editor/Kl_GraphicBox.h"

#include "core/messages/EKolvexError.h"
#include "core/util/TextConversions.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <utility>

namespace Kl_GraphicBox_impl {
namespace {

constexpr quint16 kMsgGraphicsNotAvailable = 10417;

TKolvexLayerPreviewFactory& factory()
{
    static TKolvexLayerPreviewFactory installed;
    return installed;
}

class TKL_GraphicPaintBox : public QWidget {
public:
    explicit TKL_GraphicPaintBox(TKL_GraphicBox* box)
        : QWidget(box)
        , FBox(box)
    {
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FBox->PaintBoxPaint(painter, rect());
    }
    void mouseMoveEvent(QMouseEvent* event) override { FBox->PaintBoxMouseMove(int(event->position().y())); }
    void leaveEvent(QEvent*) override { FBox->PaintBoxMouseLeave(); }

private:
    TKL_GraphicBox* FBox;
};

} // namespace
} // namespace Kl_GraphicBox_impl

TKolvexLayerPreviewFactory InstallKolvexLayerPreviewFactory(TKolvexLayerPreviewFactory factory)
{
    return std::exchange(Kl_GraphicBox_impl::factory(), std::move(factory));
}

std::unique_ptr<IKolvexLayerPreviewDocument> CreateKolvexLayerPreviewDocument()
{
    const TKolvexLayerPreviewFactory& make = Kl_GraphicBox_impl::factory();
    return make ? make() : nullptr;
}

void IKolvexLayerPreviewDocument::LoadFromFileExt(const QString& FileName)
{
    LoadedFileName = FileName;
    throw EKolvexError::CreateResFmt(Kl_GraphicBox_impl::kMsgGraphicsNotAvailable, {FileName});
}

void IKolvexLayerPreviewDocument::DataSeq_CalculateSeries(TKClass_DatabaseProject* Project,
                                                          TKClass_KolvexObject* Object)
{
    Q_UNUSED(Project);
    Q_UNUSED(Object);
    throw EKolvexError::CreateResFmt(Kl_GraphicBox_impl::kMsgGraphicsNotAvailable, {LoadedFileName});
}

int GraphicBoxHintBand(int y)
{
    if (y < 62)
        return 0;
    return y < 232 ? 1 : 2;
}

TKL_GraphicBox::TKL_GraphicBox(QWidget* parent)
    : TKolvexPanel(parent)
{
    setObjectName(QStringLiteral("GraphicBox"));
    ForceColor(Qt::white);
    if (const TKolvexLayerPreviewFactory& make = Kl_GraphicBox_impl::factory())
        FGraphic = make();
    if (FGraphic)
        FGraphic->InitDrawOptions();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FPaintBox = new Kl_GraphicBox_impl::TKL_GraphicPaintBox(this);
    FPaintBox->setObjectName(QStringLiteral("GraphicPaintBox"));
    layout->addWidget(FPaintBox);
}

TKL_GraphicBox::~TKL_GraphicBox() = default;

void TKL_GraphicBox::AdHocLayerEdit_Init(TKClass_KolvexObject* Object, const QString& SVDesc)
{
    if (FGraphic)
        FGraphic->AdHocLayerEdit_Init(Object, SVDesc);
    FullTextList.Clear();
    HintList.Clear();
}

void TKL_GraphicBox::AdHocLayerEdit_Change(TKClass_KolvexObject* Object, const QString& SVDesc,
                                           const QString& UGLINVID, qint32 ActDS, qint32 ActLayerID,
                                           TKClass_Record* RuntimeRecord)
{
    if (FGraphic)
        FGraphic->AdHocLayerEdit_Change(Object, SVDesc, UGLINVID, ActDS, ActLayerID, RuntimeRecord, FullTextList,
                                        HintList);
    CancelHint();
    FPaintBox->setToolTip(QString());
}

void TKL_GraphicBox::CancelHint()
{
    LastHintIndex = -1;
    QToolTip::hideText();
}

void TKL_GraphicBox::PaintBoxMouseMove(int y)
{
    const int band = GraphicBoxHintBand(y);
    if (band == LastHintIndex)
        return;
    LastHintIndex = band;
    QToolTip::hideText();
    FPaintBox->setToolTip(band < HintList.Count() ? WrapLines(HintList[band], 60) : QString());
}

void TKL_GraphicBox::PaintBoxMouseLeave()
{
    CancelHint();
    FPaintBox->setToolTip(QString());
}

void TKL_GraphicBox::PaintBoxPaint(QPainter& painter, const QRect& client)
{
    painter.fillRect(client, Qt::white);
    if (!FGraphic)
        return;
    const QSizeF page = FGraphic->PageSize();
    if (page.width() <= 0 || page.height() <= 0)
        return;
    // The page from 0 to its width and height (origin at the lower left) onto the client area.
    FGraphic->StretchDraw(painter, QRectF(client));
}
