#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

#include <QtCore/QPoint>

class TKClass_ValueAxisParams;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexPanel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The common part of the frames of value-axis parameters (TKClass_ValueAxisParams): the
// division (a step or a number of main divisions, help ticks), the range (user-defined through
// the range dialog, else the data's automatic range, which filling writes into UserVon and
// UserBis), logarithmic and mirrored scales, and the number format in the panel "PNKomma",
// which only parameters of a data-sequence series show (the frame ends above it otherwise). A
// frame builds the control groups it has, top to bottom, and ends with FinishDesign; the controls
// of the groups it lacks stay null. The step edit's bounds follow the range and the scale after every
// change of either.
class TKValueAxisFrame : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKValueAxisFrame, TKElementPropertyFrame)
public:
    explicit TKValueAxisFrame(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;

    // The division.
    TKolvexRadioButton* RBMain = nullptr;
    TKolvexSpinEdit* REEdit = nullptr;
    TKolvexLabel* LBOder = nullptr;
    TKolvexRadioButton* RBAnzahl = nullptr;
    TKolvexSpinEdit* EdAnzahlMain = nullptr;
    TKolvexLabel* LBHelp = nullptr;
    TKolvexSpinEdit* EdHelp = nullptr;
    // The range and the scale.
    TKolvexLabel* LBRange = nullptr;
    TKolvexCheckBox* CBUserRange = nullptr;
    TKolvexLabel* LBUserXV = nullptr;
    TKolvexSpinEdit* REUserXV = nullptr;
    TKolvexLabel* LBUserXB = nullptr;
    TKolvexSpinEdit* REUserXB = nullptr;
    TKolvexCheckBox* CBLog = nullptr;
    TKolvexCheckBox* CBSpiegel = nullptr;
    // The number format.
    TKolvexPanel* PNKomma = nullptr;
    TKolvexLabel* LBKomma = nullptr;
    TKolvexSpinEdit* EdKomma = nullptr;
    TKolvexCheckBox* CBCutDec = nullptr;
    TKolvexCheckBox* CBExp = nullptr;

protected:
    TKClass_ValueAxisParams* Params() const;

    // The control groups, each from the top given; each gives the bottom of what it placed. The
    // range group has the label LBRange above the box when WithLabel.
    qint32 MakeDivisionControls(qint32 Top);
    qint32 MakeRangeControls(qint32 Top, bool WithLabel);
    qint32 MakeNumberFormatPanel(qint32 Top);
    // The design size ending at Bottom, the panel included.
    void FinishDesign(qint32 Bottom);

    // Where the range dialog opens: 5 pixels below LBRange, at its left edge.
    virtual QPoint RangeDialogPoint() const;

    void FillEdits() override;
    void FillHelpValues() override;
    // The bounds of the step edit from the stored range and scale.
    void ResetStepBounds();

private:
    void UpdateDivisionEnabling();
    void ShowNumberFormat(bool Visible);
    void ShowRange();
    void DivisionClick(bool ByNumber);
    void UserRangeClick(bool On);
    void OpenRangeDialog(quint8 DefField);

    qint32 FFullHeight = 0;
    bool FInRangeDialog = false;
};
