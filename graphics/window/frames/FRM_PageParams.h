#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

#include "core/model/TK_Kolvex.h"

class TKClass_PageParams;
class TKClass_PaperSizes;
class TKolvexButton;
class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The page size and orientation of a graphic document (TKClass_PageParams): a format chosen
// from the working list (the installation's formats, the standard ones, the document's quick
// settings and its own size) or a user-defined size typed into the size dialog; the release of
// the size as a quick setting (293); a user-defined size saved to the installation's list in
// PAPERSIZES.SYS. Size and orientation changes post 263.
class TKFRM_PageParams : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PageParams, TKElementPropertyFrame)
public:
    explicit TKFRM_PageParams(QWidget* owner);
    ~TKFRM_PageParams() override;

    TKolvexGroupBox* GBPaperSize = nullptr;
    TKolvexSpinEdit* EDX = nullptr;
    TKolvexSpinEdit* EDY = nullptr;
    TKolvexButton* btn_AddToSystem = nullptr;
    TKolvexCBDropDownList* ddl_PaperSizes = nullptr;
    TKolvexCheckBox* cbx_UserDefined = nullptr;
    TKolvexCheckBox* cbx_AsQuicksetting = nullptr;
    TKolvexGroupBox* GBAlign = nullptr;
    TKolvexRadioButton* rb_Portrait = nullptr;
    TKolvexRadioButton* rb_Landscape = nullptr;

    // Binds, builds a fresh working list and keeps the size found as the old one.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    // The list the drop-down shows (null before binding).
    TKClass_PaperSizes* WorkingList() const { return FWorkingList.get(); }
    // The installation's configuration forbids changing system files.
    static bool SystemConfigLocked();

    // Opens the size dialog for the field (1 width, 2 height), as entering the edit does.
    void EditSize(int Field);
    // Saves the document's size under a name to the installation's list.
    void AddToSystem();

protected:
    void FillEdits() override;
    void FillHelpValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TKClass_PageParams* Params() const;
    void RebuildWorkingList();
    void ShowSize();
    void UpdateEnabling();
    void PaperSizeChosen();
    void AlignChange(bool Landscape);
    void QuickSettingChange();

    TKOwned<TKClass_PaperSizes> FWorkingList;
    bool FDialogOpen = false;
};

// The working list of the page frames for the page parameters: a copy of the installation's
// formats, the standard formats, the document's quick settings (matching entries marked as
// offered, the others appended as document-only) and the document's own size, sorted by name.
TKOwned<TKClass_PaperSizes> BuildPageWorkingList(TKClass_PageParams* Params);
