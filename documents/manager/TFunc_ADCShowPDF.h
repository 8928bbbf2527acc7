#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <functional>

class TADCObject;
class TPJO_Database;

// Shows a PDF document with the desktop's program for PDF files, through the document opener.
class TFunc_ADCShowPDF : public TKolvexMethodForm {
    Q_OBJECT
public:
    using TKolvexMethodForm::TKolvexMethodForm;
    TADCObject* ADCObject = nullptr;        // not owned
    TPJO_Database* TheDataBase = nullptr;   // not owned
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    // The open command registered for an extension (default: GetShellOpenCommand); returns the
    // previous lookup, an empty one restores the default.
    using TShellCommandLookup = std::function<QString(const QString& Ext)>;
    static TShellCommandLookup SetShellCommandLookup(TShellCommandLookup Lookup);
};

// Whether the node's document may be shown by a function: a document node whose document no
// method has open, with a database and a document; the document and database are returned.
class TKOM_Elementar;
bool ADCFunctionTakesNode(TKOM_Elementar* Node, TADCObject*& ADCObject, TPJO_Database*& TheDataBase);
