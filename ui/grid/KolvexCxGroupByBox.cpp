/*
 * Shows the grouped columns as a row of caption and remove buttons, and turns a column header
 * dropped on it into a callback. It does not change the grouping by itself: OnDropColumn and
 * OnRemoveColumn report what the user asked for, and the entries change when SetGroups is called
 * with a different list. A drag is recognised by the MIME data that CreateColumnMimeData writes
 * and ColumnOfMimeData checks in all three drag handlers.
 */
#include "ui/grid/KolvexCxGroupByBox.h"

#include "ui/grid/KolvexCxGridTexts.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

namespace KolvexCxGroupByBox_impl {
namespace {

// The address serves only for an equality test and is never turned back into a pointer. Its hex
// text holds no space, so the space in the MIME data separates it from the column number.
QByteArray ownerKey(const QObject* owner)
{
    return QByteArray::number(quintptr(owner), 16);
}

} // namespace
} // namespace KolvexCxGroupByBox_impl

const QString TKolvexCxGroupByBox::ColumnMimeType = QStringLiteral("application/x-kolvex-grid-column");

QMimeData* TKolvexCxGroupByBox::CreateColumnMimeData(const QObject* owner, int column)
{
    // Column 3 of an owner at address 0x1a2b gives "3 1a2b". The object has no parent, so the
    // caller must hand it on or delete it.
    auto* data = new QMimeData;
    data->setData(ColumnMimeType, QByteArray::number(column) + ' ' + KolvexCxGroupByBox_impl::ownerKey(owner));
    return data;
}

int TKolvexCxGroupByBox::ColumnOfMimeData(const QMimeData* data, const QObject* owner)
{
    if (!data || !data->hasFormat(ColumnMimeType))
        return -1;
    const QList<QByteArray> parts = data->data(ColumnMimeType).split(' ');
    if (parts.size() != 2 || parts[1] != KolvexCxGroupByBox_impl::ownerKey(owner))
        return -1;
    bool ok = false;
    const int column = parts[0].toInt(&ok);
    return ok && column >= 0 ? column : -1;
}

TKolvexCxGroupByBox::TKolvexCxGroupByBox(const QObject* owner, QWidget* parent)
    : QWidget(parent)
    , FOwner(owner)
{
    setObjectName(QStringLiteral("GroupByBox"));
    setAcceptDrops(true);
    setAutoFillBackground(true);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, QColor(128, 128, 128));
    shade.setColor(QPalette::WindowText, Qt::white);
    setPalette(shade);
    FLayout = new QHBoxLayout(this);
    FLayout->setContentsMargins(6, 4, 6, 4);
    FLayout->setSpacing(4);
    FHint = new QLabel(this);
    FHint->setObjectName(QStringLiteral("GroupByBoxHint"));
    FLayout->addWidget(FHint);
    FLayout->addStretch(1);
    // Writes into FHint, so it has to follow the creation of the label.
    LanguageChanged();
}

void TKolvexCxGroupByBox::LanguageChanged()
{
    FHint->setText(KolvexCxGridText(kcgt_GroupByBoxCaption));
}

void TKolvexCxGroupByBox::SetGroups(const QList<QPair<int, QString>>& groups)
{
    // The captions take part in the comparison, so a changed caption rebuilds the entries too.
    if (groups == FGroups)
        return;
    FGroups = groups;
    Rebuild();
}

void TKolvexCxGroupByBox::Rebuild()
{
    qDeleteAll(FEntries);
    FEntries.clear();
    FHint->setVisible(FGroups.isEmpty());
    for (qsizetype i = 0; i < FGroups.size(); ++i) {
        const int column = FGroups[i].first;
        auto* entry = new QWidget(this);
        entry->setObjectName(QStringLiteral("Group_%1").arg(column));
        auto* layout = new QHBoxLayout(entry);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* caption = new QToolButton(entry);
        caption->setObjectName(QStringLiteral("GroupCaption"));
        caption->setText(FGroups[i].second);
        auto* remove = new QToolButton(entry);
        remove->setObjectName(QStringLiteral("RemoveGroup"));
        remove->setText(QStringLiteral("\u00d7"));
        connect(remove, &QToolButton::clicked, this, [this, column] {
            if (OnRemoveColumn)
                OnRemoveColumn(column);
        });
        layout->addWidget(caption);
        layout->addWidget(remove);
        // Item 0 is the hint, which keeps its place while hidden, and the last item is the
        // stretch. Group i therefore goes to i + 1, between the two.
        FLayout->insertWidget(int(i) + 1, entry);
        FEntries.append(entry);
    }
}

int TKolvexCxGroupByBox::DropPosition(const QPoint& pos) const
{
    // Counts the entries whose centre lies left of the point: with centres at 50 and 150, x = 100
    // gives 1 and x = 160 gives 2. The entry of a column that is already grouped is counted as
    // well.
    int position = 0;
    for (const QWidget* entry : FEntries) {
        if (pos.x() > entry->geometry().center().x())
            ++position;
    }
    return position;
}

void TKolvexCxGroupByBox::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends the move and drop events only to a widget that accepted the enter event.
    if (ColumnOfMimeData(event->mimeData(), FOwner) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TKolvexCxGroupByBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (ColumnOfMimeData(event->mimeData(), FOwner) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TKolvexCxGroupByBox::dropEvent(QDropEvent* event)
{
    const int column = ColumnOfMimeData(event->mimeData(), FOwner);
    if (column < 0) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (OnDropColumn)
        OnDropColumn(column, DropPosition(event->position().toPoint()));
}
