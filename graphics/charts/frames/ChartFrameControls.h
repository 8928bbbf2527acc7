#pragma once

#include <QtCore/QString>

#include <functional>

class QRect;
class QWidget;
class TK3PropertyFrame;
class TK_Kolvex;
class TKolvexBtnEdit;
class TKolvexCBDropDownList;
class TKolvexGroupBox;
class TKolvexSpinEdit;

// The controls the time-line, time-axis and quick-view setting frames share, beside the
// builders of the frame pattern (ui/frames/KolvexFrameControls.h).

// A spin edit of whole numbers with its range, of the frames' standard height.
TKolvexSpinEdit* MakeChartIntSpin(QWidget* parent, const char* name, int left, int top, int width, double minValue,
                                  double maxValue);
TKolvexCBDropDownList* MakeChartList(QWidget* parent, const char* name, int left, int top, int width);
TKolvexGroupBox* MakeChartGroup(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);
// A button edit with three dots whose text only the dialog behind it changes.
TKolvexBtnEdit* MakeChartDialogEdit(QWidget* parent, const char* name, int left, int top, int width);

// How the date edits show a date-time: the date, a blank and "hh:mm".
QString ChartDateTimeText(double DateTime);
// The point-in-time dialog for a date-time of the frame's object, unless the frame is filling:
// opened with the value at the edit (its top-left corner, or its bottom-left corner with Below);
// after OK the edit shows the new value and Confirmed writes it. The focus then returns to the
// tree, so that the edit is not entered again.
void EditChartDateTime(TK3PropertyFrame* Frame, TKolvexBtnEdit* Edit, bool Below, double DateTime,
                       const std::function<void(double DateTime)>& Confirmed);

// Rebuilds the child nodes of Owner and selects Select again once the running event has been
// handled: the rebuild frees the frames of Owner's subtree, the calling frame among them. Nothing
// when the frame has been freed or bound elsewhere meanwhile.
void RebuildTreeNodeLater(TK3PropertyFrame* frame, TK_Kolvex* Owner, TK_Kolvex* Select);
