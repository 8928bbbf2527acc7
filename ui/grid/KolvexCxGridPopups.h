#pragma once

#include <QtCore/QDateTime>

class TKolvexCxButtonEdit;
class QCalendarWidget;
class QFrame;
class QPlainTextEdit;

// The drop-downs of the date and memo button edits of the grid. Each opens as a pop-up below
// the editor; what the user picks is written into the editor's text, which the grid then
// validates and posts as if it had been typed.

// The date drop-down: a calendar with the buttons "Clear" and "Today" ("Now" as well with
// time). A click on a day takes it (keeping the time of a date-time text).
QFrame* ShowGridDatePopup(TKolvexCxButtonEdit* Edit, bool WithTime);
// The texts the date drop-down writes: "dd.MM.yyyy", with time "dd.MM.yyyy HH:mm:ss" (the
// grid's date editor shows them in its display form).
QString GridDatePopupText(const QDateTime& Value, bool WithTime);

// The memo drop-down: the text in a multi-line editor (read only when the edit is); closing
// it writes the text back with CR LF line breaks.
QFrame* ShowGridMemoPopup(TKolvexCxButtonEdit* Edit);
