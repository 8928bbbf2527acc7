#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QAbstractButton;
class QComboBox;
class QLabel;
class QWidget;
class TK_Kolvex;
class TKClass_MeasurementDescription;
class TKolvexCBDropDown;
class TKolvexCBDropDownList;
class TKolvexSpinEdit;

// The shared pieces of the report frames: captions, millimetre spins over lengths in tenths of a
// millimetre, drop-downs, and the data-type and program lists of the measurement description.

// The text of the message followed by ":".
QString CaptionColon(quint16 Message);

// A spin edit of millimetres with one decimal, minimum and maximum in millimetres, step 1.
TKolvexSpinEdit* MakeMillimetreSpin(QWidget* parent, const char* name, int left, int top, int width, double minimum,
                                    double maximum);
// Shows a stored length (tenths of a millimetre) in millimetres with one decimal.
void ShowTenths(TKolvexSpinEdit* spin, qint32 Stored);
// The shown value clamped to the spin's range, in tenths of a millimetre, rounded.
qint32 StoredTenths(const TKolvexSpinEdit* spin);

// A click on the label toggles the check box beside it.
void ToggleOnLabelClick(QLabel* Label, QAbstractButton* Box);

TKolvexCBDropDownList* MakeFrameDropDownList(QWidget* parent, const char* name, int left, int top, int width);
TKolvexCBDropDown* MakeFrameDropDown(QWidget* parent, const char* name, int left, int top, int width);

// The measurement description an edited object works with: the project database's of the report
// element it belongs to (or the element that handles a quick-view setting), else the system's.
TKClass_MeasurementDescription* MeasurementDescriptionFor(TK_Kolvex* Object);

// The names of the top-level data types, each followed by " [" code "]", sorted by the text.
void FillDataTypeItems(QComboBox* Box, const TKClass_MeasurementDescription* Description);
// Selects the item of the data type code (the descriptor in the last brackets); none when absent.
void SelectDataTypeItem(QComboBox* Box, const QString& Code);
// The code in the last pair of square brackets of the text.
QString DataTypeCodeOf(const QString& ItemText);

// "<" + message 6367 "All parameters" + ">", the entry of an empty program.
QString AllParametersEntry();
// The all-parameters entry, then the programs of the data type.
void FillProgramItems(QComboBox* Box, const TKClass_MeasurementDescription* Description, const QString& DataType);
// Selects the program, or the first entry for an empty program.
void SelectProgramItem(QComboBox* Box, const QString& Program);
// The program of the item text; empty for the all-parameters entry.
QString ProgramOfItem(const QString& ItemText);
