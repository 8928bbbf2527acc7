#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexButton;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// What the quick-view settings of axis parameters and axis ranges share: the caption label, the
// decimals (202) and the user-defined presentation area, whose values the range dialog below its
// button edits (203 after the dialog, confirmed or not; switching the area on opens the dialog at
// once, switching it off posts 203). The settings keep these values under their own idents.
class TKQVCUserRangeFrame : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKQVCUserRangeFrame, TKElementPropertyFrame)
public:
    struct TIdents {
        quint8 UserRange;
        quint8 UserVon;
        quint8 UserBis;
        quint8 Decimals;
    };

    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBCaption = nullptr;
    TKolvexLabel* LBKomma = nullptr;
    TKolvexSpinEdit* EdKomma = nullptr;
    TKolvexCheckBox* CBUser = nullptr;
    TKolvexButton* BTUser = nullptr;

    // The range dialog 2 pixels below the button, on "from"; OK writes both values; 203 either way.
    void EditUserRange();

protected:
    // The controls of the caption, decimals and area rows from Top on; Colon ends the caption.
    TKQVCUserRangeFrame(QWidget* owner, const TIdents& Idents, bool Colon, int Top);
    // The caption of the help picture for the mode value.
    virtual QString HelpCaption(quint8 HelpCtrlClassMode) const = 0;
    void FillEdits() override;
    // The bottom of the rows.
    int RowsBottom() const;

private:
    TIdents FIdents;
    bool FColon;
};
