#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QButtonGroup;
class QObject;
class QWidget;
class TKolvexCheckBox;
class QRect;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexBtnEdit;
class TKolvexLabel;
class TKolvexListView;
class TKolvexRadioButton;
class TKolvexSpeedButton;
class TKolvexSpinEdit;

// Builders of the plain controls of property frames: each names the control (its form name),
// places it and gives it its caption.
TKolvexLabel* MakeFrameLabel(QWidget* parent, const char* name, const QString& caption, int left, int top);
// An edit of the frames' standard height (21).
TKolvexEdit* MakeFrameEdit(QWidget* parent, const char* name, int left, int top, int width);
// A check box and a radio button of the frames' standard height (19).
TKolvexCheckBox* MakeFrameCheckBox(QWidget* parent, const char* name, const QString& caption, int left, int top,
                                   int width);
TKolvexRadioButton* MakeFrameRadioButton(QWidget* parent, const char* name, const QString& caption, int left, int top,
                                         int width);
// A spin edit of real numbers with the given decimals, of the frames' standard height (21).
TKolvexSpinEdit* MakeFrameFloatSpinEdit(QWidget* parent, const char* name, int left, int top, int width, int decimals);
// A titled group box at the geometry.
TKolvexGroupBox* MakeFrameGroupBox(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);
// An exclusive group of the buttons, owned by owner.
QButtonGroup* MakeFrameButtonGroup(QObject* owner, std::initializer_list<QAbstractButton*> buttons);
// The same, the buttons carrying the ids 0, 1, ... in the order given: a choice stored as a byte.
QButtonGroup* MakeFrameChoiceGroup(QObject* owner, std::initializer_list<QAbstractButton*> buttons);
// Checks the group's button of the id; a value no button has checks none.
void SetFrameChoice(QButtonGroup* group, int id);

// One button of a row of speed buttons: where the button goes, its form name, hint and glyph.
struct TKFrameSpeedButtonDef {
    TKolvexSpeedButton** Button;
    const char* Name;
    quint16 Hint;
    int Glyph;
};
// A row of speed buttons from left on at top, 26 pixels apart.
void MakeFrameSpeedButtons(QWidget* parent, int left, int top, std::initializer_list<TKFrameSpeedButtonDef> buttons);
// A list of entries without header and tree lines, with the property images, several entries
// selectable.
TKolvexListView* MakeFrameEntryList(QWidget* parent, const char* name, int left, int top, int width, int height);

// A field whose dialog opens when the field is entered or its button pressed: once for a click
// on the button of a field that had no focus (the press enters the field as well), and for a
// click into such a field on the release; entered from the keyboard, at once.
void OnEnterOrButton(TKolvexBtnEdit* field, std::function<void()> Open);
