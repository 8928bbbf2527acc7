#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QMimeData;

// The strip above a grid's header where columns are dropped to group by them. It shows the
// grouped columns in their order, each with a button that removes it, or a hint while nothing
// is grouped. Column headers are dragged here with the grid's column MIME type.
class TKolvexCxGroupByBox : public QWidget {
    Q_OBJECT
public:
    // The MIME type of a dragged column: its column number as decimal text and the address of
    // the widget the drag belongs to, so that columns of another grid are refused.
    static const QString ColumnMimeType;
    static QMimeData* CreateColumnMimeData(const QObject* owner, int column);
    // The column of the data when it comes from the owner; -1 otherwise.
    static int ColumnOfMimeData(const QMimeData* data, const QObject* owner);

    TKolvexCxGroupByBox(const QObject* owner, QWidget* parent);

    // The grouped columns with their captions, in group order.
    void SetGroups(const QList<QPair<int, QString>>& groups);
    const QList<QPair<int, QString>>& Groups() const { return FGroups; }
    void LanguageChanged();

    // A column dropped at a group position (0 first), and a group removed.
    std::function<void(int column, int position)> OnDropColumn;
    std::function<void(int column)> OnRemoveColumn;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Rebuild();
    int DropPosition(const QPoint& pos) const;

    const QObject* FOwner;   // not owned
    QHBoxLayout* FLayout = nullptr;
    QLabel* FHint = nullptr;
    QList<QWidget*> FEntries;
    QList<QPair<int, QString>> FGroups;
};
