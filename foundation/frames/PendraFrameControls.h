#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class QComboBox;
class TK_Kolvex;

// What the link's frames share.

// The unit systems valid for the purpose (1 ground models, 2 foundations, 3 analysis runs) of
// the object's configuration (its enclosing one, else the program's) into the combo box, their
// GUIDs into Guids in the same order; the one of the GUID selected, none when it is unknown.
void FillPendraUnitSystems(QComboBox* Combo, QStringList& Guids, const TK_Kolvex& Object, const QString& UnitSystemGUID,
                           qint32 Purpose);

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class QWidget;

// The rows of the configuration frames: a caption label at the left and the field beside it,
// rows 26 pixels apart; the label is named "LB" + the field's name.
constexpr int kPendraFieldLeft = 190;
constexpr int kPendraFrameWidth = 460;
constexpr int kPendraRow = 26;
TKolvexEdit* PendraEditRow(QWidget* Parent, const char* Name, const QString& Caption, int Top);
QComboBox* PendraComboRow(QWidget* Parent, const char* Name, const QString& Caption, int Top);
TKolvexCheckBox* PendraCheckRow(QWidget* Parent, const char* Name, const QString& Caption, int Top,
                                int Left = kPendraFieldLeft);
TKolvexLabel* PendraInfoRow(QWidget* Parent, const char* Name, int Top);
// The combo box's entry of the GUID (kept as the entry's data) selected, none when no entry
// has it.
void SelectPendraGUID(QComboBox* Combo, const QString& GUID);

class TKolvexMemo;

// The head of the ground-mass, action and analysis-run frames: the name row at TopName and the
// unit-system row at TopUnitSystem (captions at the left, fields from InputLeft to Width - 8),
// then the comment label and memo, which the frame places; each label is the buddy of its field.
struct TKPendraObjectHead {
    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* Edit_Name = nullptr;
    TKolvexLabel* LBUnitSystem = nullptr;
    QComboBox* CBUnitSystem = nullptr;
    TKolvexLabel* LBComment = nullptr;
    TKolvexMemo* Memo_Comment = nullptr;
};
TKPendraObjectHead BuildPendraObjectHead(QWidget* Panel, int InputLeft, int Width, int TopName, int TopUnitSystem);
