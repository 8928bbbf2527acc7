#pragma once

// The borderless pop-up dialogs of the graphics editor (layer choice, link choice, layer
// properties): Enter takes the entry, Escape cancels, a highlight-coloured border is drawn.
#include "ui/forms/KolvexBaseForms.h"

class QKeyEvent;
class QPaintEvent;

class TKGraphicsPopupDialog : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TKGraphicsPopupDialog(QWidget* owner = nullptr);

protected:
    // What Enter does: takes the entry and closes with OK when it is acceptable.
    virtual void TakeEntry() = 0;
    // Whether Enter seen by the key preview reaches TakeEntry (not while a drop-down list is open).
    virtual bool EnterTakesEntry() const { return true; }

    bool PreviewKeyDown(QKeyEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
