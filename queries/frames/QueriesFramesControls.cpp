/*
 * Stateless helpers for the frames, plus one event filter object. ComparedObject yields the
 * partner to compare with, and DrawCompareDifference colours just the controls it is handed,
 * without comparing anything itself. The filter is a child of the control it watches, so Qt
 * deletes both together.
 */
#include "queries/frames/QueriesFramesControls.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexCompare.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QPalette>
#include <QtWidgets/QWidget>

#include <cmath>
#include <utility>

QString FrameCaptionWithColon(quint16 MessageID)
{
    return MessageText(MessageID) + u':';
}

qint64 RoundHalfEven(double Value)
{
    // Products like 0.35 * 10 miss the half by the last bit: millionths decide.
    Value = std::nearbyint(Value * 1e6) / 1e6;
    // Flooring keeps rest from 0 to below 1 for negative values too. So 2.5 stays 2, 3.5 becomes
    // 4, and -2.5 has floor -3, which is odd, and becomes -2.
    const double floor = std::floor(Value);
    const double rest = Value - floor;
    qint64 result = qint64(floor);
    if (rest > 0.5 || (rest == 0.5 && (result % 2) != 0))
        ++result;
    return result;
}

const TK_Kolvex* ComparedObject(const TK_Kolvex* Object)
{
    const TK_KolvexCompare* info = Object ? Object->Compare_CompareInfo() : nullptr;
    const TK_Kolvex* partner = info ? info->FCompareClass : nullptr;
    // Object can't be null past the first test, because a partner is only reached through it.
    if (!partner || partner->ClassType() != Object->ClassType())
        return nullptr;
    return partner;
}

void DrawCompareDifference(std::initializer_list<QWidget*> Controls)
{
    for (QWidget* control : Controls) {
        // A null entry fails both casts and the last test, so it is skipped.
        if (auto* check = qobject_cast<TKolvexCheckBox*>(control)) {
            check->SetFontColor(Qt::red);
        } else if (auto* radio = qobject_cast<TKolvexRadioButton*>(control)) {
            radio->SetFontColor(Qt::red);
        } else if (control) {
            QPalette palette = control->palette();
            palette.setColor(QPalette::WindowText, Qt::red);
            palette.setColor(QPalette::Text, Qt::red);
            control->setPalette(palette);
        }
    }
}

TKEnterByUserFilter::TKEnterByUserFilter(QWidget* Control, std::function<void()> Action)
    : QObject(Control), FAction(std::move(Action))
{
    Control->installEventFilter(this);
}

bool TKEnterByUserFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && !FRunning && FAction) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            FRunning = true;
            FAction();
            FRunning = false;
        }
    }
    // The event is not consumed, so the control still takes the focus normally.
    return QObject::eventFilter(watched, event);
}
