#pragma once

#include "db/project/PJ_MesTypes.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class TKClass_MeasurementDataTypeDiffs;
class TPJO_Database;

// The differences of the measurement data types between the source of a copy and its target
// database, shown before measured values are copied: one row per difference, a counter per
// kind, and whether missing data types and parameters are added to the target. Data types
// whose units differ cannot be copied, so Proceed stays disabled while there are any.
class TDlg_ShowDataTypeDiffs : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_ShowDataTypeDiffs(QWidget* owner = nullptr);

    // The row pictures by kind: indexes of the property image list.
    static qint32 KindImage(quint8 Kind);

    // Fills the rows, counters, boxes and header from the differences and the target's name.
    void SetDiffs(const TKClass_MeasurementDataTypeDiffs& Diffs, const QString& DatabaseName);
    // The lines Save writes, one per entry: difference text, list separator, parameter, list
    // separator, data type (the list separator of the format settings).
    QStringList SaveLines() const;
    // Writes the lines as UTF-8 through a temporary file; a failure raises and keeps an
    // existing file.
    void SaveToFile(const QString& FileName) const;

    // The copy options the dialog edits; written back by Proceed.
    TCopyObjectOptions CopyOptions;
    qsizetype CountDataTypes = 0;
    qsizetype CountParameters = 0;
    qsizetype CountUnits = 0;
    qsizetype CountNames = 0;

    QLabel* LabTitle = nullptr;
    QTreeWidget* LVDiffs = nullptr;
    QLabel* LBDataTypes = nullptr;
    QLabel* LBParameters = nullptr;
    QLabel* LBUnits = nullptr;
    QLabel* LBUnitsHint = nullptr;
    QLabel* LBNames = nullptr;
    QLabel* LBNamesHint = nullptr;
    QCheckBox* CBAddDataTypes = nullptr;
    QCheckBox* CBAddParameters = nullptr;
    QPushButton* ButtonProceed = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonSave = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void CallHelp() override;

    void ButtonProceedClick();
    void ButtonSaveClick();

private:
    void SetCounterTexts();
    QString FDatabaseName;
    // Per row: difference text, parameter, data type.
    QList<QStringList> FLines;
};

// Shows the differences centred on the parent; true with the options written back when the user
// proceeds, false when cancelled.
bool ShowDataTypeDiffs(const TKClass_MeasurementDataTypeDiffs& Diffs, const QString& DatabaseName,
                       TCopyObjectOptions& Options);
// True at once when source and destination are one database or the destination has no data
// types; otherwise the differences of the data types the object types use in the source, shown
// when there are any (ShowDataTypeDiffs).
bool CheckDataTypeDiffs(TPJO_Database& Source, TPJO_Database& Destination, const QStringList& ObjectTypes,
                        TCopyObjectOptions& Options);
