#pragma once

#include "graphics/logs/frames/KolvexMFrameIndex.h"
#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexButton;
class TKolvexImage;
class TKolvexLabel;
class TKolvexPanel;
class TKolvexRadioButton;

// Where a borehole log takes its layers from (TKClass_LogDataSource), all 203: the layer table
// (or ">DOC…" for documents of the archive, which shows the document macro instead), original
// data or a layer query (the query node shown or removed), and the object of a multi-object
// frame. "Search document" picks the document macro in the archive of the element's object.
class TKFRM_LogDataSource : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogDataSource, TKLogPropertyFrame)
public:
    explicit TKFRM_LogDataSource(QWidget* owner);

    TKolvexLabel* LB1 = nullptr;
    TKolvexImage* Leg1 = nullptr;
    TKolvexBtnEdit* EDTable = nullptr;
    TKMFrameIndexControls Index;
    TKolvexPanel* PNDefault = nullptr;
    TKolvexRadioButton* RBData = nullptr;
    TKolvexLabel* LBData = nullptr;
    TKolvexRadioButton* RBQuery = nullptr;
    TKolvexLabel* LBQuery = nullptr;
    TKolvexPanel* PNDocument = nullptr;
    TKolvexLabel* LBMacro = nullptr;
    TKolvexBtnEdit* EDMacro = nullptr;
    TKolvexButton* BTADC = nullptr;

    void EDTableBtnClick();
    void EditMacro();
    // The archive macro dialog without the link choice, over a picture source of the element
    // that holds the current macro; on OK the macro edit takes the chosen macro.
    void BTADCClick();

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void ShowPanels(bool Documents);
    void TableChange(const QString& Text);
    // The log's nodes rebuilt and the data-source node selected again, after the running event.
    void RebuildLogTree();
    void SourceTypeClick(bool Query);
};
