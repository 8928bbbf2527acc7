#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"

class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class TKClass_CalcFormulas;
class TKClass_MeasurementDataType;

// The choice of the formulas the measurement editor calculates and of the records it
// calculates them for: the formulas of the data type in the database and those of its data type
// in the system configuration, each checked while enabled; all records shown or the selected
// ones.
class TDlg_MesEdit_CalcFormulas : public TKolvexDlgForm {
    Q_OBJECT
public:
    enum TResult : qint32 { crCancel = 0, crShownRecords = 1, crSelectedRecords = 2 };

    explicit TDlg_MesEdit_CalcFormulas(QWidget* Owner = nullptr);
    ~TDlg_MesEdit_CalcFormulas() override;

    QTreeWidget* TV_Formulas = nullptr;
    QRadioButton* RdB_Shown = nullptr;
    QRadioButton* RdB_Selected = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // Lists the formulas of the data type and of the program-wide data type (either may be
    // none).
    void SetDataTypes(const TKClass_MeasurementDataType* DataType, const TKClass_MeasurementDataType* SystemDataType);
    // After OK: copies of the checked formulas, all enabled, in their order.
    TKOwned<TKClass_CalcFormulas> DataTypeFormulas;
    TKOwned<TKClass_CalcFormulas> SystemFormulas;

    void SetControlResources() override;

    // The dialog centred on the parent with the caption; the result and the two sets.
    static TResult Execute(QWidget* Parent, const QString& Caption, const TKClass_MeasurementDataType* DataType,
                           const TKClass_MeasurementDataType* SystemDataType, TKOwned<TKClass_CalcFormulas>& DataTypeSet,
                           TKOwned<TKClass_CalcFormulas>& SystemSet);

protected:
    void AfterConstruction() override;

private:
    void AddGroup(const TKClass_CalcFormulas* Formulas, quint16 Caption);
    TKOwned<TKClass_CalcFormulas> CheckedFormulas(int Group) const;

    const TKClass_CalcFormulas* FSources[2] = {nullptr, nullptr};   // not owned
    QTreeWidgetItem* FGroups[2] = {nullptr, nullptr};
};
