#pragma once

#include "graphics/logs/frames/KolvexMFrameIndex.h"
#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexLabel;

// Where a symbol log takes its symbols from (TKClass_SymbolLogDataSource), all 203: the layer
// table ("(Automatic)" or a table of the loaded object, the one in use named beside "current"),
// the group of special symbols, the object of a multi-object frame and the sub-layer data.
class TKFRM_SymbolLogDataSource : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SymbolLogDataSource, TKLogPropertyFrame)
public:
    explicit TKFRM_SymbolLogDataSource(QWidget* owner);

    TKolvexLabel* LBTab = nullptr;
    TKolvexCBDropDownList* CBTable = nullptr;
    TKolvexLabel* LBAuto = nullptr;
    TKolvexLabel* LBInfo = nullptr;
    TKolvexLabel* LBType = nullptr;
    TKolvexCBDropDownList* CBType = nullptr;
    TKMFrameIndexControls Index;
    TKolvexCheckBox* CBSub = nullptr;

    // The group code of the entry of the special-symbol list (16, 18 to 30); -1 for none.
    static qint16 GroupCodeOfIndex(int Index);
    // The entry of the group code; -1 for a code the list does not offer (17 among them).
    static int IndexOfGroupCode(qint16 Code);

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void UpdateInfo();
};
