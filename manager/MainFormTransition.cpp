#include "manager/MainFormTransition.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QVariantAnimation>
#include <QtGui/QPainter>

TKolvexTransitionOverlay::TKolvexTransitionOverlay(QWidget* Host, const QRect& Area, const QPixmap& Before,
                                                   const QPixmap& After, const TKolvexTransitionEffect& Effect)
    : QWidget(Host), FBefore(Before), FAfter(After), FEffect(Effect)
{
    setObjectName(QStringLiteral("KolvexTransition"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(Area);
    FAnimation = new QVariantAnimation(this);
    FAnimation->setStartValue(0.0);
    FAnimation->setEndValue(1.0);
    FAnimation->setDuration(qMax(1, Effect.Duration));
    connect(FAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { SetProgress(value.toReal()); });
    connect(FAnimation, &QVariantAnimation::finished, this, [this] {
        hide();
        deleteLater();
    });
}

void TKolvexTransitionOverlay::Start()
{
    raise();
    show();
    FAnimation->start();
}

void TKolvexTransitionOverlay::Finish()
{
    if (FAnimation->state() == QAbstractAnimation::Running)
        FAnimation->setCurrentTime(FAnimation->duration());
    if (FAnimation->state() != QAbstractAnimation::Stopped)
        FAnimation->stop();
    SetProgress(1);
    hide();
    deleteLater();
}

bool TKolvexTransitionOverlay::Running() const
{
    return FAnimation->state() == QAbstractAnimation::Running && !isHidden();
}

void TKolvexTransitionOverlay::SetProgress(qreal Progress)
{
    FProgress = qBound(qreal(0), Progress, qreal(1));
    update();
}

QPixmap TKolvexTransitionOverlay::GrabArea(QWidget& Widget, const QRect& Area)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return Widget.grab(Area);
}

void TKolvexTransitionOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const qreal p = FProgress;
    const QRect all(0, 0, w, h);
    switch (FEffect.Kind) {
    case ktk_Blend:
        painter.drawPixmap(all, FBefore);
        painter.setOpacity(p);
        painter.drawPixmap(all, FAfter);
        break;
    case ktk_Slide: {
        // A slide-out moves the old picture off; otherwise the new one moves in.
        const int sign = FEffect.Direction == ktd_Left ? -1 : 1;
        if (FEffect.SlideOut) {
            painter.drawPixmap(all, FAfter);
            painter.drawPixmap(all.translated(qRound(sign * p * w), 0), FBefore);
        } else {
            painter.drawPixmap(all, FBefore);
            painter.drawPixmap(all.translated(qRound(-sign * (1 - p) * w), 0), FAfter);
        }
        break;
    }
    case ktk_Wipe: {
        painter.drawPixmap(all, FBefore);
        // The part of the new picture the edge has passed, with a soft band before the edge.
        auto reveal = [&](int from, int to) {
            if (to > from)
                painter.drawPixmap(QRect(from, 0, to - from, h), FAfter, QRectF(FAfter.rect()).intersected(QRectF(
                                       from * FAfter.width() / qreal(qMax(1, w)), 0,
                                       (to - from) * FAfter.width() / qreal(qMax(1, w)), FAfter.height())));
        };
        const int band = FEffect.SmoothBand;
        auto softEdge = [&](int edge, int step) {
            for (int i = 1; i <= band; ++i) {
                const int x = edge + step * i;
                if (x < 0 || x >= w)
                    break;
                painter.setOpacity(1.0 - qreal(i) / (band + 1));
                reveal(x, x + 1);
            }
            painter.setOpacity(1);
        };
        if (FEffect.Direction == ktd_In) {
            const int edge = qRound(p * w / 2);
            reveal(0, edge);
            reveal(w - edge, w);
            if (p > 0 && p < 1) {
                softEdge(edge - 1, 1);
                softEdge(w - edge, -1);
            }
        } else if (FEffect.Direction == ktd_Right) {
            const int edge = qRound(p * w);
            reveal(0, edge);
            if (p > 0 && p < 1)
                softEdge(edge - 1, 1);
        } else {
            const int edge = w - qRound(p * w);
            reveal(edge, w);
            if (p > 0 && p < 1)
                softEdge(edge, -1);
        }
        break;
    }
    }
}
