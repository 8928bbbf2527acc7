#pragma once

#include <QtCore/QString>
#include <QtWidgets/QTreeWidget>

#include <functional>

class QMimeData;

// A list of one link stage of the import wizard, used as a list box. Its entries are dragged
// onto the other list of the same stage only: the drag carries this process, the list's name
// and the entry's key under a private type.
class TKolvexImportLinkList : public QTreeWidget {
public:
    static const QString MimeType;

    explicit TKolvexImportLinkList(QWidget* parent = nullptr);

    // The list whose entries may be dropped here.
    TKolvexImportLinkList* Partner = nullptr;
    // A partner's entry (its key) was dropped on this list's entry (null when none is there).
    std::function<void(const QString& key, QTreeWidgetItem* target)> OnDropped;

    QString Key(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* FindKey(const QString& key) const;
    QStringList Keys() const;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    QStringList mimeTypes() const override;
    // The dragged key when the data comes from the partner in this process, else empty.
    QString AcceptedKey(const QMimeData* data) const;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
