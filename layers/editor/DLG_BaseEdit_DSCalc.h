#pragma once

// The choice of a data-sequence calculation: one of the configured calculation templates, or
// the recalculation of the ROST baseline.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class IKolvexDataseqCalculations;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class TKolvexPanel;

// The operation chosen.
enum TDSCalcOperation : quint8 { dsco_None = 0, dsco_Template = 1, dsco_RostBaseline = 2 };

class TDlgDSCalc : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgDSCalc(QWidget* owner = nullptr);

    // The operation and the chosen template: the value (property 1) of the configured
    // data-sequence calculation.
    quint8 SelOp = dsco_None;
    QString SelTemplate;

    TKolvexPanel* PNLayout = nullptr;
    QLabel* LBDSCalc = nullptr;
    QTreeWidget* TemplateLV = nullptr;
    QPushButton* BTDSCalc = nullptr;
    TKolvexPanel* PNRost = nullptr;
    QLabel* LBRost = nullptr;
    QLabel* LBAbstand = nullptr;
    QDoubleSpinBox* BEd = nullptr;
    QPushButton* BTRost = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void FormCreate();
    // The templates, sorted by their text; each item keeps its configuration value.
    void FillTemplates(const QStringList& Templates);
    // The configured calculations by their display text; each item keeps the calculation's value.
    void FillTemplates(const IKolvexDataseqCalculations* Calculations);
    void TemplateLVClick();
    void BTDSCalcClick();
    void BTRostClick();
    void CallHelp() override;
};

// The text a calculation template is listed by: the file name without folder and extension of
// its value; the value itself when that is empty.
QString DSCalcTemplateText(const QString& Template);

// Lets the user choose a calculation; the ROST part is enabled only with RostAllowed. The
// baseline starts at 0.5. On OK Template, Baseline and the operation are handed back; 0
// otherwise.
quint8 ShowDataSequenceCalcDialog(QString& Template, bool RostAllowed, double& Baseline);
