#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

#include "core/model/TK_Kolvex.h"

class TKClass_PageParams;
class TKClass_PaperSizes;
class TKolvexButton;
class TKolvexCxTreeList;
class TKolvexCxTreeListNode;
class TKolvexPanel;

// The paper formats a document offers in the layout overview (its quick-setting list under the
// page parameters): a check list of the working list; checking refills the quick-setting list
// with the checked formats (293). Formats only the document knows can be added to the
// installation's PAPERSIZES.SYS from the bottom panel.
class TKFRM_Graphic_PaperSizes : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Graphic_PaperSizes, TKElementPropertyFrame)
public:
    explicit TKFRM_Graphic_PaperSizes(QWidget* owner);
    ~TKFRM_Graphic_PaperSizes() override;

    TKolvexCxTreeList* TLSizes = nullptr;
    TKolvexPanel* PNWarning = nullptr;
    TKolvexButton* btn_Warning = nullptr;

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    TKClass_PaperSizes* WorkingList() const { return FWorkingList.get(); }
    // Adds the document-only formats to the installation's list.
    void AddMissingToSystem();

protected:
    void FillEdits() override;

private:
    TKClass_PageParams* Params() const;
    void NodeChecked(TKolvexCxTreeListNode* Node);

    TKOwned<TKClass_PaperSizes> FWorkingList;
};
