#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <array>

class TADCObject;
class TPJO_Database;

// Opens a document node's document in the first document method that takes it.
class TFunc_StartDocumentMethod : public TKolvexMethodForm {
    Q_OBJECT
public:
    using TKolvexMethodForm::TKolvexMethodForm;
    // The graphics window, the RTF method, the PDF function, the link function, the map method.
    static const std::array<TMethodIdent, 5> StartOrder;
    TADCObject* ADCObject = nullptr;        // not owned
    TPJO_Database* TheDataBase = nullptr;   // not owned
    TMethodIdent FCalledMethod = CWT_Unknown;
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};
