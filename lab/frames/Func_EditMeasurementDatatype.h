#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class TKOM_Elementar;

// Edits a data type of the system's measurement description in the property dialog, or
// creates one from the data types node (CWT_MeasurementDataType); view-only without the right
// to edit the system.
class TFunc_EditMeasurementDatatype : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_EditMeasurementDatatype(QWidget* Owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

private:
    // The data type's descriptor and name; empty when a new one is created.
    QString FDataTypeDesc;
    QString FDataTypeName;
    bool FCreate = false;
};
