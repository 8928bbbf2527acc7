#pragma once

// The coordinate dialog: the coordinates of an object entered in one system, shown converted
// into further EPSG systems and written into the object's general data on OK.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class IKolvexDictionary;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QWidget;
class TKClass_KolvexObject;
class TKClass_Record;
class TKolvexCxTreeList;

enum TFieldUpdateOption { fuo_DoNotWrite, fuo_Override };

// A further system of the dialog: shown, and written into its two fields with fuo_Override.
class TDestCoordSystemDef {
public:
    TDestCoordSystemDef(qint32 DestEPSGCode, const QString& DestFieldX, const QString& DestFieldY, qint32 X_NK,
                        qint32 Y_NK, TFieldUpdateOption FieldUpdateOption);
    // Show only.
    explicit TDestCoordSystemDef(qint32 DestEPSGCode);

    bool HasDBTargetFields() const { return FFieldUpdateOption == fuo_Override; }

    qint32 FDestEPSGCode = 0;
    QString FDestFieldX;
    QString FDestFieldY;
    qint32 FX_NK = 0;   // rounding digits: minus the decimals of the target field
    qint32 FY_NK = 0;
    TFieldUpdateOption FFieldUpdateOption = fuo_DoNotWrite;
};

class TDLG_GetCoordinates : public TKolvexToolDlg {
    Q_OBJECT
public:
    explicit TDLG_GetCoordinates(QWidget* owner = nullptr);

    // Table, system field and input fields; the edit flag; the dictionary of the systems (its
    // codes are EPSG numbers); the object (not owned); the further systems.
    void SetFields(const QString& MainTabDesc, const QString& EPSGCodeField, const QString& XCoordField,
                   const QString& YCoordField);
    void SetEditable(bool Editable);
    void SetCoordDictionary(IKolvexDictionary* Dictionary);
    void SetKolvexObject(TKClass_KolvexObject* Object) { FKolvexObject = Object; }
    void AddDestCoords(const TDestCoordSystemDef& Definition) { FDestCoords.append(Definition); }
    // Fills the controls from the object.
    void Setup();

    // The code of the selected system; -1 when none is selected or the code is no number.
    qint32 InputEPSGCode() const;
    // The converted X, Y of a further system, rounded as shown; false when it cannot be converted.
    bool ConvertedPoint(const TDestCoordSystemDef& Definition, double& X, double& Y) const;
    // Everything after a change of the system; a change of X or Y refreshes only the list.
    void Recalculate();
    void RefreshConversionList();
    // The map-sheet proposals of the input point and the plausibility of the entry.
    void RefreshMapSheets();
    void ButtonOKClick();
    bool DataPlausible() const { return FDataPlausible; }

    const QStringList& ModifiedFields() const { return FModifiedField; }
    const QList<TDestCoordSystemDef>& DestCoords() const { return FDestCoords; }

    QWidget* Panel_Bottom = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QWidget* Panel_Input = nullptr;
    QLabel* LBX = nullptr;
    QLabel* LBY = nullptr;
    QLabel* LB_CoordSystem = nullptr;
    QComboBox* CBx_Systems = nullptr;
    QDoubleSpinBox* Edit_X = nullptr;
    QDoubleSpinBox* Edit_Y = nullptr;
    QWidget* Panel_Main = nullptr;
    QWidget* Panel_FESK = nullptr;
    QLabel* IMG_Valid = nullptr;
    QComboBox* Cbx_Bohrpunktkarte = nullptr;
    QWidget* Panel_MoreCoordSystems = nullptr;

protected:
    void SetControlResources() override;

private:
    TKClass_Record* HeadRecord() const;
    void SetInputRanges();
    void UpdateEnabled();
    // The sheet numbers of the three map-sheet files at the input point; false when they are
    // unknown (no GIS values, no input system, a file that cannot be read).
    bool MapSheetProposals(QStringList& Proposals) const;
    void ShowPlausibility();

    IKolvexDictionary* FCoordDictionary = nullptr;
    QList<TDestCoordSystemDef> FDestCoords;
    TKolvexCxTreeList* FCoordViewerList = nullptr;
    bool FInSetup = false;
    bool FEditable = true;
    TKClass_KolvexObject* FKolvexObject = nullptr;
    QStringList FModifiedField;
    QString FMainTabDesc;
    QString FEPSGCodeField;
    QString FXCoordField;
    QString FYCoordField;
    bool FDataPlausible = true;
};

// The coordinate dialog of the customer well table "PRA2STAM" and of the SEP3 master table
// "S3STAMM". Raise 8502, 8472 or 2737 before the dialog opens; true on OK, the written fields
// (name=value) added to the list.
bool ShowCoordinatesDialog(TKClass_KolvexObject* Object, QStringList& ModifiedFields, bool Editable);
bool ShowCoordinatesDialogSep3(TKClass_KolvexObject* Object, QStringList* ModifiedFields, bool Editable);
