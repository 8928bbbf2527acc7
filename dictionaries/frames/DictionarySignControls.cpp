#include "dictionaries/frames/DictionarySignControls.h"

#include "core/legacy/KL3_DrawRecords.h"
#include "core/model/KolvexTranslationTypes.h"
#include "core/util/KolvexColor.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/frames/GraphicsColorDialog.h"

#include <QtGui/QPainter>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

TDictionarySignBox::TDictionarySignBox(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this] { Q_EMIT SignChanged(SelectedNumber()); });
}

void TDictionarySignBox::SetSignTable(const QString& descriptor)
{
    FTable = descriptor;
    const QSignalBlocker blocker(this);
    clear();
    for (const qint32 number : KolvexSignRegistry().GetSignNumbers(descriptor)) {
        auto* item = new QListWidgetItem(QString::number(number), this);
        item->setData(Qt::UserRole, number);
    }
}

void TDictionarySignBox::SelectNumber(qint32 number)
{
    const QSignalBlocker blocker(this);
    setCurrentRow(-1);
    clearSelection();
    for (int i = 0; i < count(); ++i) {
        if (item(i)->data(Qt::UserRole).toInt() == number) {
            setCurrentRow(i);
            scrollToItem(item(i));
            return;
        }
    }
}

qint32 TDictionarySignBox::SelectedNumber() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? 0 : selected.first()->data(Qt::UserRole).toInt();
}

TDictionaryColorBox::TDictionaryColorBox(QWidget* parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, [this] { PickColor(); });
    SetGDIColor(FColor);
}

void TDictionaryColorBox::SetGDIColor(quint32 color)
{
    FColor = color & 0xFFFFFF;
    const QColor shown = KolvexCxColor(FColor);
    setStyleSheet(QStringLiteral("background-color: %1;").arg(shown.name()));
    setToolTip(shown.name());
}

void TDictionaryColorBox::ChooseColor(quint32 color)
{
    SetGDIColor(color);
    Q_EMIT ColorChanged(FColor);
}

void TDictionaryColorBox::PickColor()
{
    quint32 color = FColor;
    if (ExecuteDictionaryColorDialog(color, this))
        ChooseColor(color);
}

TDictionaryBrushBox::TDictionaryBrushBox(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setViewMode(QListView::IconMode);
    setIconSize(QSize(32, 24));
    setMovement(QListView::Static);
    const TKClass_BrushStylePalette* palette = StandardBrushStyles();
    for (qint32 i = 0; palette && i < qint32(palette->Count()); ++i) {
        QImage sample(32, 24, QImage::Format_RGB32);
        sample.fill(Qt::white);
        {
            TKolvexDC dc(&sample);
            quint32 oldBack = 0;
            quint32 oldText = 0;
            dc.SelectPen(Qt::NoPen);
            dc.SelectBrush(palette->CreateStyleBrush(dc, i, 0xFFFFFF, 0x000000, oldBack, oldText));
            dc.Rectangle(0, 0, sample.width() + 1, sample.height() + 1);
            TKClass_BrushStylePalette::ReleaseStyleBrush(dc, oldBack, oldText);
        }
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(sample)), QString::number(i), this);
        item->setData(Qt::UserRole, i);
        item->setToolTip(palette->GetBrushStyleName(i));
    }
    connect(this, &QListWidget::itemClicked, this, [this] { Q_EMIT StyleChanged(SelectedIndex()); });
}

void TDictionaryBrushBox::SelectIndex(int index)
{
    const QSignalBlocker blocker(this);
    clearSelection();
    setCurrentRow(index >= 0 && index < count() ? index : -1);
}

int TDictionaryBrushBox::SelectedIndex() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->data(Qt::UserRole).toInt();
}

bool ExecuteDictionaryColorDialog(quint32& color, QWidget* parent)
{
    qint32 value = qint32(color);
    if (!ExecuteColorDialog(parent, value))
        return false;
    color = quint32(value);
    return true;
}

void PaintDictionaryStyleBrush(QPainter& painter, const QRect& box, int styleIndex, quint32 signColor,
                               quint32 backColor)
{
    painter.save();
    painter.fillRect(box, Qt::white);
    const QRect inner = box.adjusted(8, 8, -8, -8);
    if (inner.isValid()) {
        TKolvexDC dc(painter);
        const TKClass_BrushStylePalette* palette = StandardBrushStyles();
        quint32 oldBack = dc.BkColor();
        quint32 oldText = dc.TextColor();
        dc.SelectBrush(palette ? palette->CreateStyleBrush(dc, styleIndex, backColor, signColor, oldBack, oldText)
                               : TKClass_BrushStylePalette::CreateHollowBrush());
        dc.Rectangle(inner.left(), inner.top(), qint64(inner.right()) + 1, qint64(inner.bottom()) + 1);
        TKClass_BrushStylePalette::ReleaseStyleBrush(dc, oldBack, oldText);
    }
    painter.restore();
}

void PaintDictionaryEdSign(QPainter& painter, const QRect& box, const TEdSign& sign)
{
    painter.save();
    painter.fillRect(box, Qt::white);
    if (const TSGN_SgnReg* registry = SignRegistry()) {
        TKolvexDC dc(painter);
        registry->ShowEdSign(dc, box, 200, sign.SignTab, sign);
    }
    painter.restore();
}
