#pragma once

#include "ui/forms/KolvexBaseForms.h"

class TADCObject;
class TPJO_Database;
class TK_Kolvex;

// Starts a document method (the graphics window, the PDF or link function, the map method) for
// a document on behalf of an object-manager node.
class TADC_MethodStarter {
public:
    void Init(TK_Kolvex* AKOMClass) { KOMClass = AKOMClass; }
    // An open window of the method comes to the front (the graphics window leaves its layout
    // overview), else the method starts on the node; an open preview is told that the document
    // is now edited; the document is prepared and loaded. False without a window (a function
    // has done its work), for a PDF document, or when the window does not load it.
    bool StartMethod(TADCObject& ADCObject, TPJO_Database& TheDataBase, TMethodIdent CalledMethod);

    TK_Kolvex* KOMClass = nullptr;   // not owned
};
