#pragma once

#include "exchange/commands/TKolvexCustomerMethod.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TKOMDB_Database;
class TKClass_Table;
class TPJO_Database;

// The geothermal portal tools of a customer database (method CWT_DOSV_Geothermie): every
// calculated field of every object recalculated, the petrographic codes of the layers counted
// into a text file, and the boreholes that satisfy the export condition copied into an empty
// portal database. Started on the node of an open database whose parameter DOSVGEOTHERMIE is 1.
class TMeth_DOSV_Geothermie : public TKolvexCustomerMethod {
    Q_OBJECT
public:
    explicit TMeth_DOSV_Geothermie(QWidget* owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* LBCondition = nullptr;
    QPlainTextEdit* MemoCondition = nullptr;
    QPushButton* BtnRecalculate = nullptr;
    QPushButton* BtnStatistics = nullptr;
    QPushButton* BtnExport = nullptr;
    QPushButton* BtnClose = nullptr;

    TKOMDB_Database* DBNode = nullptr;          // not owned
    TPJO_Database* CurrentDatabase = nullptr;   // not owned

    void SetControlResources() override;

    // The three tools; errors go to the error dialog and the window stays open.
    void BtnRecalculateClick();
    void BtnStatisticsClick();
    void BtnExportClick();

    // Loads every object of the register in INVID order, fills its calculated fields and
    // formulas and saves the objects that changed; the user may cancel after each object.
    void Recalculate();
    // The counts of the layers' petrographic codes (PETH, COUNTP, PETHNAME), largest count
    // first; codes are trimmed and compared exactly.
    void BuildStatistics(TKClass_Table& Statistics);
    // The statistics as text lines with the list separator, without field names.
    void WriteStatistics(const QString& FileName);
    // Copies the boreholes of the export condition into the database of the name, which must
    // be empty; false when it is refused.
    bool ExportToDatabase(const QString& TargetName);

protected:
    bool TakeCustomerNode() override;
    void AfterConstruction() override;

private:
    // "(<n> of <count>) <name>" of the action window.
    static QString ProgressText(qsizetype Index, qsizetype Count, const QString& Name);
    QString TableName(const QString& Table) const;
};
