#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <optional>

class QLocalSocket;
class QPoint;
class QWidget;

// Drives the windows of the process it lives in as a user would, one step at a time, for a test
// on the other end of a local socket. It knows the program only by what a user sees (window
// titles, item texts of trees and lists, label and button captions, the texts of fields) and
// acts only by input events (clicks and double clicks in the middle of an item or a button,
// keys, text typed into a field, the window system's close); it calls no function of the
// program and reads none of its objects. Qt only (Core, Gui, Widgets, Test, Network).
//
// The driver connects once to the local server of the name it is given and serves that one
// connection. Each request is one line of JSON with an "id" and a step ("do"); each answer is
// one line with the same "id", "ok", the step's "value", an "error" when it failed, and what the
// driver saw: the title of the window it looked at ("window"), its visible texts ("texts",
// each prefixed by its kind) and the titles of all shown windows ("windows").
//
// A step waits until what it needs is there and fails when its deadline ("ms", 10000 by
// default) passes first. It is tried whenever the program has handled an event and its event
// loop is about to wait for input again, never inside the loops the program runs to let pending
// events through while it works, and never on a timer of its own. A step that acts answers first
// and then acts from the waiting loop, so that a dialog it opens runs its modal loop while the
// next steps are handled inside it. Steps work in the active modal dialog, else in the active
// window, else in the main window; "title" names the window instead. While a modal dialog is
// shown, a step acts on no other window, as a user's input would not reach it.
//
//   item      "path" (texts from an ancestor down to the item, ancestors may be skipped), "view"
//             ("tree" or "list", else any), "selected" and "expanded" to wait for: the item is
//             shown (its ancestors expanded). Value: {"selected", "expanded"}.
//   children  the item's child texts once it is expanded (the top items without "path").
//   select    clicks the item ("right": with the right button, the press followed by the context
//             menu event as the window system sends it); activate double-clicks it; expand
//             selects it and presses "+".
//   menu      clicks the "entry" of the open pop-up menu (its text without "&").
//   drag      drags with the left button held across the window's drawing area (its largest
//             scroll area that is no item view or text field) "from" a point "to" another, each
//             [x, y] in fractions of the area's width and height: press, a moment held, moves
//             in steps, release, about half a second in all.
//   drop      drags the selected item of the "path" onto the drawing area "at" [x, y]: the data
//             its view's model gives the item, delivered as the window system does (enter,
//             move and, when taken there, drop).
//   window    a shown window with the "title"; closed: none is shown any longer.
//   text      the "text" is among the window's visible texts (with "kind", e.g. "tab", only
//             among the texts of that kind).
//   type      types "text" into the field next to the "label" (its buddy, else the nearest field
//             to its right; with "under": the nearest field below the label, a caption over a
//             box), once the field takes input: a click into it, Ctrl+A (in a text box
//             Ctrl+Home, Shift+Ctrl+End), the keys.
//             Without "label": the keys to the focused widget.
//   choose    clicks the drop-down next to the "label" (without one: the focused drop-down) and
//             takes its "entry" in the list that opens (arrow keys, Return).
//   read      the text of the field next to the "label" (or "under" it, as for type; "equals":
//             waits for that text).
//   click     clicks the enabled "button" with the caption (as shown, or without "&"; a button
//             without text by its tool tip), else the page tab with the caption; a tool that its
//             tool bar keeps behind the extension button for want of room is clicked after
//             opening the extension.
//   key       presses the "key" (a key sequence such as "Ctrl+S") on the focused widget.
//   keys      types the "text" key by key, each key into the widget that has the focus then (the
//             first key may open the field the next ones go to).
//   cell      the text of the cell of a shown table under the "column" header in the "row"
//             (counted from 0 among its shown rows; without it the current row, else the last);
//             "equals": waits for that text; "click": clicks it as a user picks it.
//   link      clicks the link with the "text" in a shown rich-text view of the window.
//   picture   waits for a shown label named "picture" that shows a picture.
//   tab       clicks the tab with the "text" of a shown tab bar.
//   painted   waits for a shown widget named "widget" whose picture has a pixel that is not white.
//   close     closes the window with the "title", else the main window, as its close box does.
//   look      answers at once with what the driver sees.
class TKolvexWindowDriver : public QObject {
    Q_OBJECT
public:
    explicit TKolvexWindowDriver(const QString& serverName, QObject* parent = nullptr);
    ~TKolvexWindowDriver() override;

private:
    struct TOutcome;

    void ReadRequests();
    void Idle();
    void Process();
    void Perform();
    void Finish(const TOutcome& outcome);
    void Drag(QWidget* target, const QPoint& from, const QPoint& to);
    void Disconnected();
    TOutcome Attempt(const QJsonObject& request);
    void Answer(const QJsonObject& request, const TOutcome& outcome);

    QLocalSocket* FSocket = nullptr;
    QList<QJsonObject> FQueue;
    std::optional<QJsonObject> FCurrent;
    QTimer FDeadline;
    bool FDeadlinePassed = false;
    bool FActPending = false;
    bool FDragging = false;
    // The tool-bar extension the current step opened.
    QPointer<QWidget> FOpenedExtension;
};
