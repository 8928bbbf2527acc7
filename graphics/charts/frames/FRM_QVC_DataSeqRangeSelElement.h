#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKClass_Graphic;
class TKClass_QVC_DataSeqRangeSelElement;
class TKolvexCBDropDownList;
class TKolvexLabel;
class TRealEdit;

// The quick-view setting of a data sequence's value interval
// (TKClass_QVC_DataSeqRangeSelElement): the data-sequence element chosen from the document's
// elements that handle the setting (posts nothing), and the interval from and to, edited in the
// range dialog (213 after the dialog, confirmed or not).
class TKFRM_QVC_DataSeqRangeSelElement : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVC_DataSeqRangeSelElement, TKElementPropertyFrame)
public:
    explicit TKFRM_QVC_DataSeqRangeSelElement(QWidget* owner);

    TKClass_QVC_DataSeqRangeSelElement* Setting() const;
    // The document above the setting; none outside one.
    TKClass_Graphic* Graphic() const;
    // The element of the selected entry taken: name and element into the setting, its interval
    // copied into the setting and shown.
    void ChooseElement();
    // The range dialog at the "from" edit, on "from" or on "to".
    void EditRange(bool OnTo);

    TKolvexLabel* LBLinkTo = nullptr;
    TKolvexCBDropDownList* CBLinkTo = nullptr;
    TKolvexLabel* LBUserXV = nullptr;
    TRealEdit* REUserXV = nullptr;
    TKolvexLabel* LBUserXB = nullptr;
    TRealEdit* REUserXB = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void ShowRange();
};
