#pragma once

// A small floating tool window with a title bar of its own: it stays on top of the program,
// is moved by its title bar, rolls up to the title bar and down again, and hides and
// reappears with the window that owns it.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QRect>
#include <QtCore/QString>

class QAbstractButton;
class QPainter;

class TRollupForm : public TKolvexSubForm {
    Q_OBJECT
public:
    explicit TRollupForm(QWidget* owner = nullptr);

    // The title bar area in client coordinates.
    QRect rcTitleBar;
    // The full (rolled-down) height.
    qint32 nMaxHeight = 0;
    // The left button was pressed on the title bar.
    bool bDragging = false;
    // Two blanks and the caption.
    QString szCaption;
    // Qt's high-DPI scaling already scales the window, so the factor stays 1.
    double WinScale = 1.0;
    // Whether the window was visible when its owner was minimised.
    bool VisibleBeforeMinimize = true;

    // Captions and hints; the base has none.
    virtual void CreateHintsAndTags() {}
    // CreateHintsAndTags, then the window repainted.
    void LanguageChanged() override;

    // The owner is minimised: the visibility remembered, the window hidden. Restored: shown
    // again when it was visible.
    void RU_ParentMinimize();
    void RU_ParentRestore();
    // Sounds the default beep when the window has a roll-up button.
    void RollupWindow();
    // Rolls the window up to its title bar, or down to its full height.
    void RollUp();
    void RollDown();
    bool IsRolledUp() const;
    // The title bar repainted (its colours follow the activation).
    void RU_DrawTitleBar();

protected:
    // Done once by the derived form at creation, after its controls are placed: the size
    // scaled, the window style, the title bar and the title buttons placed, the caption taken.
    void RU_Setup(QAbstractButton* RollUpButton, QAbstractButton* RollDownButton, QAbstractButton* CloseButton,
                  QAbstractButton* MenuButton);
    // The caption with its two leading blanks again (after the caption changed).
    void RU_SetCaption(const QString& Caption);
    // Called when the window becomes active, and when it loses the activation.
    virtual void RU_Activated() {}
    virtual void RU_Deactivated() {}

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void DrawTitleBar(QPainter& Painter) const;
    void DrawFrame(QPainter& Painter) const;
    void PlaceTitleButtons();

    QAbstractButton* FRollUp = nullptr;
    QAbstractButton* FRollDown = nullptr;
    QAbstractButton* FClose = nullptr;
    QAbstractButton* FMenu = nullptr;
};
