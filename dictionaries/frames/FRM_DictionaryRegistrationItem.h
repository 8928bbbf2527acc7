#pragma once

#include "core/collections/TStringList.h"
#include "ui/frames/TK3PropertyFrame.h"

class QComboBox;
class TKolvexCxTreeList;
class TKolvexEdit;
class TKolvexLabel;

// The editor of a registration entry: descriptor and display name shown, the default language
// chosen from the translation types, and the two option bits "Option1" and "Option2".
class TKFRM_DictionaryRegistrationItem : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DictionaryRegistrationItem, TK3PropertyFrame)
public:
    explicit TKFRM_DictionaryRegistrationItem(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    TKolvexLabel* lbl_DisplayName = nullptr;
    TKolvexLabel* lbl_Desc = nullptr;
    TKolvexLabel* lbl_TRC = nullptr;
    TKolvexLabel* lbl_Opt = nullptr;
    TKolvexEdit* tbx_Desc = nullptr;
    TKolvexEdit* tbx_DisplayName = nullptr;
    QComboBox* ddl_TRC = nullptr;
    TKolvexPanel* pan_Client = nullptr;
    TKolvexCxTreeList* OptionsList = nullptr;

    // Every translation type: its name, with its id as object, in the order of the types.
    TStringList FAllPossibleTRC;

private:
    void RebuildOptions();
};
