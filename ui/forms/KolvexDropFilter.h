#pragma once

// The drag and drop events of a view's viewport that copies what is dropped on it, for an event
// filter.

#include <functional>

class QDropEvent;
class QEvent;

// Drag-enter and drag-move events are accepted as a copy when CanDrop takes the event, else
// ignored; a drop likewise, an accepted drop then handed to Drop. Whether the event was one of
// these three (and so is handled).
bool FilterCopyDrop(QEvent* Event, const std::function<bool(const QDropEvent&)>& CanDrop,
                    const std::function<void(QDropEvent&)>& Drop);
