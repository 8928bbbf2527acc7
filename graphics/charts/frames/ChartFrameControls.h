#pragma once

#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <functional>

class QObject;
class QRect;
class QWidget;
class TK3PropertyFrame;
class TK_Kolvex;
class TKClass_DrawKDChart;
class TKClass_GraphicElementar;
class TKolvexBtnEdit;
class TKolvexCBDropDownList;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexSpin;
class TKolvexSpinEdit;

// Builders of the controls the chart frames share beyond ui/frames/KolvexFrameControls.h.

// A spin edit of the frames' standard height (21) with its range, step and decimals (0: whole
// numbers). Equal limits leave the range unchecked.
TKolvexSpinEdit* MakeChartFrameSpin(QWidget* parent, const char* name, int left, int top, int width, double minValue,
                                    double maxValue, double increment = 1, int decimals = 0);
// An edit with a three-dots button, of the frames' standard height.
TKolvexBtnEdit* MakeChartFrameBtnEdit(QWidget* parent, const char* name, int left, int top, int width);
// The same edit read-only: only the dialog behind it changes its text.
TKolvexBtnEdit* MakeChartDialogEdit(QWidget* parent, const char* name, int left, int top, int width);
// A drop-down list of fixed entries.
TKolvexCBDropDownList* MakeChartFrameList(QWidget* parent, const char* name, int left, int top, int width);
TKolvexGroupBox* MakeChartGroup(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);
// Calls Changed with the value typed into or spun in the spin edit, bounded to its range; an
// empty text or one that is no number calls nothing. The frame's in-setup flag is the caller's
// business (its edit pattern ignores writes while filling).
void OnSpinValue(QObject* context, TKolvexSpin* spin, std::function<void(double)> Changed);

// The graphic element the object lies in; none outside one.
TKClass_GraphicElementar* EnclosingGraphicElement(const TK_Kolvex* object);

// The optional formula of a parameter: "Sample: $PARAM$ * 1.5" (messages 4223), and the text
// input dialog at the control with the prompt "Optional formular; Sample: $PARAM$ * 1.5".
// True when the user confirmed a changed text, which Formula then holds trimmed.
QString OptionalFormulaSample();
bool AskOptionalFormula(QWidget* at, QString& Formula);

// The distance at which a curve breaks for unmeasured areas, in metres: the real-number dialog
// at the control ("Break presentation at:", "[m] :", 0.1 to 10000, 2 decimals). True when the
// user confirmed; Distance then holds the value.
bool AskCutCurveDistance(QWidget* at, double& Distance);
// The range of the distance and the decimals the frames show it with.
inline constexpr double kCutCurveDistanceMin = 0.1;
inline constexpr double kCutCurveDistanceMax = 10000;
inline constexpr int kCutCurveDistanceDecimals = 1;

// How the date edits show a date-time: the date, a blank and "hh:mm".
QString ChartDateTimeText(double DateTime);
// The point-in-time dialog for a date-time of the frame's object, unless the frame is filling:
// opened with the value at the edit (its top-left corner, or its bottom-left corner with Below);
// after OK the edit shows the new value and Confirmed writes it. The focus then returns to the
// tree, so that the edit is not entered again.
void EditChartDateTime(TK3PropertyFrame* Frame, TKolvexBtnEdit* Edit, bool Below, double DateTime,
                       const std::function<void(double DateTime)>& Confirmed);
// The same for the start (Start) or end of a time range with StartAbsolute and EndAbsolute:
// after OK the value is written and Changed runs.
template <class TRange>
void EditChartRangeTime(TK3PropertyFrame* Frame, TKolvexBtnEdit* Edit, bool Below, TRange* Range, bool Start,
                        const std::function<void()>& Changed)
{
    EditChartDateTime(Frame, Edit, Below, Start ? Range->StartAbsolute() : Range->EndAbsolute(),
                      [Range, Start, Changed](double value) {
                          if (Start)
                              Range->SetStartAbsolute(value);
                          else
                              Range->SetEndAbsolute(value);
                          Changed();
                      });
}

// Rebuilds the child nodes of Owner and selects Select again once the running event has been
// handled: the rebuild frees the frames of Owner's subtree, the calling frame among them. Nothing
// when the frame has been freed or bound elsewhere meanwhile.
void RebuildTreeNodeLater(TK3PropertyFrame* frame, TK_Kolvex* Owner, TK_Kolvex* Select);

// A formula or macro field: an edit with a "..." button. Entering the field or pressing the
// button runs Edit once the event is over, once for both (the field takes no typing: what it
// holds comes from the dialog).
TKolvexBtnEdit* MakeChartFormulaField(QWidget* Parent, const char* Name, int Left, int Top, int Width,
                                      std::function<void()> Edit);

// The macro-field dialog centred on the frame for the property of the object, with the text;
// true, and the result in Macro, when the user confirmed. The focus goes back to the tree in
// every case.
bool EditChartMacro(TK3PropertyFrame* Frame, TK_Kolvex* Object, quint8 PropID, const QString& Caption,
                    TEditMacroType MacroType, QString& Macro);

// The prompt of a parameter's formula dialog: "Parameter", the separator and the display name
// of the object.
QString ChartParameterPrompt(const TK_Kolvex& Object, const QString& Separator);

// The dialog of a formula field for the property of the frame's object: when the user confirms,
// the field shows the result, the property takes it (right-trimmed) and the frame reports the
// code. True when confirmed; nothing is done while the frame fills its controls.
bool EditChartFormulaField(TK3PropertyFrame* Frame, TKolvexBtnEdit* Field, quint8 PropID, const QString& Caption,
                           TEditMacroType MacroType, quint16 ChangeCode);

// The name a query or sort field stands for: the text inside its last bracket pair, trimmed;
// a text without one as it was typed (trimmed), so that a typed name is not lost.
QString ChartFieldEntryName(const QString& Text);

// The nearest chart element above the object; none outside one.
TKClass_DrawKDChart* ChartElementAbove(const TK_Kolvex* Object);
// A design position turned into values of the chart's design axes (ToAxes) or back into
// fractions of the plot area.
void ConvertChartDesignPosition(const TKClass_DrawKDChart& Chart, bool ToAxes, double& X, double& Y);
// The step of the position edits of a design text or symbol: 0.01 for relative, 1 for absolute
// coordinates.
void SetChartDesignPositionSteps(TKolvexSpinEdit* X, TKolvexSpinEdit* Y, bool Absolute);
