#include "ui/forms/KolvexDropFilter.h"

#include <QtGui/QDropEvent>

bool FilterCopyDrop(QEvent* Event, const std::function<bool(const QDropEvent&)>& CanDrop,
                    const std::function<void(QDropEvent&)>& Drop)
{
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(Event);
        if (CanDrop(*drag)) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(Event);
        if (CanDrop(*drop)) {
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            Drop(*drop);
        } else {
            drop->ignore();
        }
        return true;
    }
    default:
        return false;
    }
}
