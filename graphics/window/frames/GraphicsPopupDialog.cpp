/*
 * Gives the pop-up dialogs a common way to accept with Enter and a drawn border. Enter can arrive
 * through the key preview or as an ordinary key press, and both ways end in the derived class's
 * TakeEntry().
 */
#include "graphics/window/frames/GraphicsPopupDialog.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPen>

namespace {

// Covers the main Enter key and the one on the number pad, which Qt reports as different keys.
bool IsEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

} // namespace

TKGraphicsPopupDialog::TKGraphicsPopupDialog(QWidget* owner) : TKolvexDlgForm(owner) {}

// When EnterTakesEntry() answers false, the base class gets the key.
bool TKGraphicsPopupDialog::PreviewKeyDown(QKeyEvent* event)
{
    if (IsEnter(event) && EnterTakesEntry()) {
        TakeEntry();
        return true;
    }
    return TKolvexDlgForm::PreviewKeyDown(event);
}

// EnterTakesEntry() is not asked here: an Enter that reaches the dialog itself takes the entry at
// once.
void TKGraphicsPopupDialog::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(event)) {
        TakeEntry();
        return;
    }
    TKolvexDlgForm::keyPressEvent(event);
}

void TKGraphicsPopupDialog::paintEvent(QPaintEvent* event)
{
    TKolvexDlgForm::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // The pen is 2 wide and centred on its line, so the inset of 1 keeps the whole border inside
    // the dialog. At 100 by 50 the left line at x = 1 covers 0 to 2 and the right one at x = 99
    // covers 98 to 100.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}
