#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include "graphics/window/TK_QVLayouts.h"

class TKClass_StringList;
class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexListBox;
class TKolvexSpeedButton;

// The overview's settings while all layouts are shown: the layout lists and layout folders it is
// built from (added, removed and rebuilt at once; the entries of the main ini file cannot be
// removed) and the display options of quick view, written to the editor options at once.
class TKFRM_QVLayoutsConfig : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVLayoutsConfig, TK3PropertyFrame)
public:
    explicit TKFRM_QVLayoutsConfig(QWidget* owner);
    void SetupEdits() override;

    TKClass_QVLayouts* Overview() const;
    void AddEntry(TQVLayoutFolderType Kind);
    void DeleteEntry(TQVLayoutFolderType Kind);
    void RefreshEntry(TQVLayoutFolderType Kind);
    void SetButtonStates();

    TKolvexLabel* LBLists = nullptr;
    TKolvexListBox* LBLayoutLists = nullptr;
    TKolvexSpeedButton* SB_Add1 = nullptr;
    TKolvexSpeedButton* SB_Delete1 = nullptr;
    TKolvexSpeedButton* SB_Refresh1 = nullptr;
    TKolvexLabel* LBFolders = nullptr;
    TKolvexListBox* LBLayoutFolders = nullptr;
    TKolvexSpeedButton* SB_Add2 = nullptr;
    TKolvexSpeedButton* SB_Delete2 = nullptr;
    TKolvexSpeedButton* SB_Refresh2 = nullptr;
    TKolvexGroupBox* GBVisOptions = nullptr;
    TKolvexCheckBox* CBDisplayGroups = nullptr;
    TKolvexCheckBox* CBDisplayEmpty = nullptr;

private:
    TKClass_StringList* Entries(TQVLayoutFolderType Kind) const;
    TKolvexListBox* ListOf(TQVLayoutFolderType Kind) const;
    void BuildLists();
    void EntriesChanged();
};
