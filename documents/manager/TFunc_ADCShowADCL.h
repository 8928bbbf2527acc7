#pragma once

#include "ui/forms/KolvexBaseForms.h"

class TADCObject;
class TPJO_Database;

// Shows the document a document link names, looked up from the link's owner upwards.
class TFunc_ADCShowADCL : public TKolvexMethodForm {
    Q_OBJECT
public:
    using TKolvexMethodForm::TKolvexMethodForm;
    TADCObject* ADCObject = nullptr;        // not owned
    TPJO_Database* TheDataBase = nullptr;   // not owned
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};
