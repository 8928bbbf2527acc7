#pragma once

#include "ui/forms/UiContext.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class QVariantAnimation;

// A slide, wipe or blend from one picture of an area to another, drawn over the area while it
// runs. The widgets below already show their end state; the overlay lets mouse events through
// and removes itself when the animation ends or is finished early.
class TKolvexTransitionOverlay : public QWidget {
    Q_OBJECT

public:
    // Covers Area of Host (in Host's coordinates); Before and After are pictures of that area.
    TKolvexTransitionOverlay(QWidget* Host, const QRect& Area, const QPixmap& Before, const QPixmap& After,
                             const TKolvexTransitionEffect& Effect);

    void Start();
    // Jumps to the end: the overlay hides and goes (later, unless its owner deletes it now).
    void Finish();
    bool Running() const;
    // The animation's progress, 0 to 1; tests step it to check the pictures.
    void SetProgress(qreal Progress);
    qreal Progress() const { return FProgress; }
    const TKolvexTransitionEffect& Effect() const { return FEffect; }

    // The picture of Area of Widget as drawn now (pending layouts done first).
    static QPixmap GrabArea(QWidget& Widget, const QRect& Area);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QPixmap FBefore;
    QPixmap FAfter;
    TKolvexTransitionEffect FEffect;
    QVariantAnimation* FAnimation = nullptr;
    qreal FProgress = 0;
};
