#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QWidget;
class TK3PropertyFrame;
class TK_Kolvex;
class TKolvexCustomEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The controls the layer-description generator's frames share.

// The change code of every edit of the generator's data and configuration.
inline constexpr quint16 kUGLFrameChange = 296;

// The identifier edit "EDGUID" with its label "GUID:": whole numbers 0 to 100, increment 1.
TKolvexSpinEdit* MakeUGLGUIDEdit(QWidget* parent, int labelLeft, int editLeft, int top);
// The identifier typed in, rounded to a whole number.
quint16 UGLGUIDValue(const TKolvexSpinEdit* edit);
// The text of the message in round brackets.
QString UGLBracketText(quint16 message);
// Limits what can be typed into the edit to the length.
void SetUGLInputLimit(TKolvexCustomEdit* edit, int limit);
// Shows the text in an edit limited by SetUGLInputLimit: a longer text already stored is shown
// whole, not cut; the limit holds again once the text is edited down to it.
void SetUGLLimitedText(TKolvexCustomEdit* edit, const QString& text);
// A group box filling the frame panel.
TKolvexGroupBox* MakeUGLGroupBox(QWidget* panel, int width, int height);

// The check of a frame of the layer (main layer or sub-layer) before the selection leaves it:
// the layer's own validation (its depths, its interbedding and its description), and, when the
// selection moves to a node outside the layer, the validation of the whole layer with its
// ground types and sub-layers. With ShowErrorMessage the first failure is shown at the frame
// (caption "Input control"). A frame of a node inside the layer passes OwnCheck false: only the
// whole layer is checked, and only when the selection leaves it.
bool UGLLayerLeaveValid(const TK3PropertyFrame& frame, TK_Kolvex& layer, bool OwnCheck, bool ShowErrorMessage);
