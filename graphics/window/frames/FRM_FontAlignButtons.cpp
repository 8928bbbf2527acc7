/*
 * Builds a column of exclusive radio buttons and translates between the checked button and its
 * value, using the list index as the button id.
 */
#include "graphics/window/frames/FRM_FontAlignButtons.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>

TKFontAlignButtons TKFontAlignButtons::Make(QWidget* parent, const QList<const char*>& names,
                                            const QList<quint16>& captions, const QList<quint16>& values, int left,
                                            int top)
{
    TKFontAlignButtons row;
    row.Group = new QButtonGroup(parent);
    row.Group->setExclusive(true);
    row.Values = values;
    // The three lists run in parallel and need the same length. Rows are 21 pixels apart: with top
    // 16 the buttons sit at 16, 37 and 58.
    for (qsizetype i = 0; i < names.size(); ++i) {
        TKolvexRadioButton* button =
            MakeFrameRadioButton(parent, names[i], MessageText(captions[i]), left, top + int(i) * 21, 90);
        row.Group->addButton(button, int(i));
        row.Buttons.append(button);
    }
    return row;
}

quint16 TKFontAlignButtons::Value(quint16 Fallback) const
{
    const int id = Group ? Group->checkedId() : -1;
    return id >= 0 && id < Values.size() ? Values[id] : Fallback;
}

// A value that is not in the list leaves the current selection as it is.
void TKFontAlignButtons::Check(quint16 value)
{
    for (qsizetype i = 0; i < Values.size(); ++i) {
        if (Values[i] == value) {
            Buttons[i]->setChecked(true);
            return;
        }
    }
}
