#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class QComboBox;
class QSlider;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;
class TSignBox;

// One symbol of a symbol library with its angle (TKClass_SingleSymbol): the library list, the
// symbol picker, and the angle in whole degrees in an edit and a track bar (stored in tenths).
// Library and symbol report 209, the angle 201. A library that cannot be loaded leaves the
// model and the list as they were.
class TKFRM_SingleSymbol : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SingleSymbol, TKElementPropertyFrame)
public:
    explicit TKFRM_SingleSymbol(QWidget* owner);

    TKolvexLabel* LBTable = nullptr;
    QComboBox* CBSymbTabs = nullptr;
    TSignBox* TheSignBox = nullptr;
    TKolvexLabel* LBAngle = nullptr;
    TKolvexSpinEdit* EdAngle = nullptr;
    QSlider* TBAngle = nullptr;
    TKolvexCheckBox* CBScaleRotated = nullptr;   // never shown

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void FillLibraryList(const QString& Library);
    void LibraryChosen();
    void SymbolChosen();
    void AngleEdited();
    void AngleTracked(int value);
};
