#pragma once

#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <functional>

class QWidget;
class TK3PropertyFrame;
class TK_Kolvex;
class TKolvexBtnEdit;
class TKolvexSpinEdit;

// The controls the chart frames share.

// A formula or macro field: an edit with a "..." button. Entering the field or pressing the
// button runs Edit once the event is over, once for both (the field takes no typing: what it
// holds comes from the dialog).
TKolvexBtnEdit* MakeChartFormulaField(QWidget* Parent, const char* Name, int Left, int Top, int Width,
                                      std::function<void()> Edit);
// A spin edit of the frames' standard height with its range; decimals 0 give whole numbers.
TKolvexSpinEdit* MakeChartSpin(QWidget* Parent, const char* Name, int Left, int Top, int Width, double MinValue,
                               double MaxValue, quint8 Decimals = 0);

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

class TKClass_GraphicElementar;
class TKolvexGroupBox;
class TKolvexLabel;

// The group "Multi object frame" (2998) of the chart data sources: a label and a number spin,
// enabled only inside a multi-object frame; the hints name the frame's object at an index.
struct TKChartMFrameGroup {
    TKolvexGroupBox* Group = nullptr;
    TKolvexLabel* Label = nullptr;
    TKolvexSpinEdit* Spin = nullptr;

    // The controls on the parent at (left, top); the label's message, and the spin's smallest
    // value (up to 65000).
    void Make(QWidget* Parent, int Left, int Top, quint16 LabelMessage, double MinValue);
    // Enabled when the element is part of a multi-object frame.
    void Enable(const TKClass_GraphicElementar* Element);
    void SetEnabled(bool Enabled);
    // The name of the frame's object at the index as the hint of the group and the spin; empty
    // without an element.
    void UpdateHint(TKClass_GraphicElementar* Element, qint32 ObjectIndex);
};

// The name a query or sort field stands for: the text inside its last bracket pair, trimmed;
// a text without one as it was typed (trimmed), so that a typed name is not lost.
QString ChartFieldEntryName(const QString& Text);

class TKClass_DrawKDChart;

// The nearest chart element above the object; none outside one.
TKClass_DrawKDChart* ChartElementAbove(const TK_Kolvex* Object);
// A design position turned into values of the chart's design axes (ToAxes) or back into
// fractions of the plot area.
void ConvertChartDesignPosition(const TKClass_DrawKDChart& Chart, bool ToAxes, double& X, double& Y);
// The step of the position edits of a design text or symbol: 0.01 for relative, 1 for absolute
// coordinates.
void SetChartDesignPositionSteps(TKolvexSpinEdit* X, TKolvexSpinEdit* Y, bool Absolute);
