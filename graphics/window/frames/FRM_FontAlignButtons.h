#pragma once

#include <QtCore/QList>
#include <QtCore/QtGlobal>

class QButtonGroup;
class QWidget;
class TKolvexGroupBox;
class TKolvexRadioButton;

// A row of exclusive radio buttons of the font frames' alignment groups, each standing for a
// value; the frames read the checked button's value and check the button of a value.
struct TKFontAlignButtons {
    QButtonGroup* Group = nullptr;
    QList<TKolvexRadioButton*> Buttons;
    QList<quint16> Values;

    // Buttons with the captions of the messages at (left, top), one below the other.
    static TKFontAlignButtons Make(QWidget* parent, const QList<const char*>& names, const QList<quint16>& captions,
                                   const QList<quint16>& values, int left, int top);
    // The checked button's value; Fallback when none is checked.
    quint16 Value(quint16 Fallback = 0) const;
    void Check(quint16 value);
};
