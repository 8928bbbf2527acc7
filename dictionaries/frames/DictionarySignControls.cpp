#include "dictionaries/frames/DictionarySignControls.h"

#include "core/model/KolvexTranslationTypes.h"

#include <QtWidgets/QColorDialog>

QColor DictionaryColorToQColor(quint32 color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

quint32 DictionaryColorFromQColor(const QColor& color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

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
    const QColor shown = DictionaryColorToQColor(FColor);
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
    const QColor chosen = QColorDialog::getColor(DictionaryColorToQColor(FColor), this);
    if (chosen.isValid())
        ChooseColor(DictionaryColorFromQColor(chosen));
}
