#include "dictionaries/frames/DictionarySignControls.h"

#include "core/legacy/KL3_DrawRecords.h"
#include "core/model/KolvexTranslationTypes.h"
#include "core/util/KolvexColor.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <QtWidgets/QColorDialog>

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
    const QColor chosen = QColorDialog::getColor(KolvexCxColor(FColor), this);
    if (chosen.isValid())
        ChooseColor(KolvexCxWindowsColor(chosen));
}

namespace {

constexpr Qt::BrushStyle kBrushStyles[] = {
    Qt::SolidPattern,   Qt::HorPattern,     Qt::VerPattern,     Qt::FDiagPattern,   Qt::BDiagPattern,
    Qt::CrossPattern,   Qt::DiagCrossPattern, Qt::Dense1Pattern, Qt::Dense2Pattern, Qt::Dense3Pattern,
    Qt::Dense4Pattern,  Qt::Dense5Pattern,  Qt::Dense6Pattern,  Qt::Dense7Pattern,
};

}   // namespace

int DictionaryBrushStyleCount()
{
    return int(std::size(kBrushStyles));
}

Qt::BrushStyle DictionaryBrushStyle(int index)
{
    return index >= 0 && index < DictionaryBrushStyleCount() ? kBrushStyles[index] : Qt::SolidPattern;
}

TDictionaryBrushBox::TDictionaryBrushBox(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setViewMode(QListView::IconMode);
    setIconSize(QSize(32, 24));
    setMovement(QListView::Static);
    for (int i = 0; i < DictionaryBrushStyleCount(); ++i) {
        QPixmap sample(32, 24);
        sample.fill(Qt::white);
        QPainter painter(&sample);
        painter.fillRect(sample.rect(), QBrush(Qt::black, DictionaryBrushStyle(i)));
        painter.end();
        auto* item = new QListWidgetItem(QIcon(sample), QString::number(i), this);
        item->setData(Qt::UserRole, i);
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
    const QColor chosen = QColorDialog::getColor(KolvexCxColor(color), parent);
    if (!chosen.isValid())
        return false;
    color = KolvexCxWindowsColor(chosen);
    return true;
}

void PaintDictionaryStyleBrush(QPainter& painter, const QRect& box, int styleIndex, quint32 signColor,
                               quint32 backColor)
{
    painter.save();
    painter.fillRect(box, Qt::white);
    const QRect inner = box.adjusted(8, 8, -8, -8);
    if (inner.isValid()) {
        painter.fillRect(inner, KolvexCxColor(backColor));
        painter.fillRect(inner, QBrush(KolvexCxColor(signColor), DictionaryBrushStyle(styleIndex)));
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(inner.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

QString DictionaryEdSignText(const TEdSign& sign)
{
    if (sign.SignNr1 == 0)
        return {};
    QString text = QString::number(sign.SignNr1);
    if (sign.SignNr2 != 0)
        text += QStringLiteral(" + ") + QString::number(sign.SignNr2);
    return sign.SignTab.isEmpty() ? text : text + QStringLiteral(" (") + sign.SignTab + u')';
}

void PaintDictionaryEdSign(QPainter& painter, const QRect& box, const TEdSign& sign)
{
    painter.save();
    painter.fillRect(box, Qt::white);
    if (!sign.Transparent)
        painter.fillRect(box, KolvexCxColor(sign.BackC));
    painter.setPen(KolvexCxColor(sign.SignC));
    painter.drawText(box, Qt::AlignCenter, DictionaryEdSignText(sign));
    painter.restore();
}
