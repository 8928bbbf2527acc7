#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKFRM_StringResourceEntry;
class TKolvexBtnEdit;
class TKolvexLabel;

// A favoured web address: the address with macros (property 1, trimmed; the button inserts
// macro fields) and, in a sub-frame, its multilingual method name.
class TKFRM_FavouredURL : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_FavouredURL, TK3PropertyFrame)
public:
    static constexpr quint8 PropAddress = 1;
    // The method-name entry's ident when the object offers no IKolvexWebPortalMethodName.
    static constexpr quint8 ObjMethodName = 2;

    explicit TKFRM_FavouredURL(QWidget* owner);

    // Binds itself, then the sub-frame to the favourite's method-name entry.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    TKolvexLabel* LB1 = nullptr;
    TKolvexLabel* LB2 = nullptr;
    TKolvexBtnEdit* EDMacro = nullptr;
    TKFRM_StringResourceEntry* ResourceFrame = nullptr;

    // The method-name entry of the object: IKolvexWebPortalMethodName, else child ObjMethodName.
    static TK_Kolvex* MethodNameEntry(TK_Kolvex* favourite);

private:
    void EDMacroBtnClick();
};
