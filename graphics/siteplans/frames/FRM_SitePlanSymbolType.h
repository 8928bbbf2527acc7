#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class QComboBox;
class QSlider;
class TKolvexRadioButton;
class TKolvexSpinEdit;
class TSignBox;

// The general-data fields of the site plan around the object, each entry ending with the field
// name in square brackets; the entry of the stored field is selected (none when absent).
void FillSitePlanFieldChooser(QComboBox* Box, const TK_Kolvex* Object, const QString& Field);
// The text between "[" and "]" of an entry; the entry trimmed when it has no brackets.
QString SitePlanFieldOfEntry(const QString& Entry);

// The symbol of a point-symbol scene: its library (loaded when chosen; 209), the fixed symbol or
// the field it is read from (209), and the angle (201).
class TKFRM_SitePlanSymbolType : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SitePlanSymbolType, TKElementPropertyFrame)
public:
    explicit TKFRM_SitePlanSymbolType(QWidget* owner);

    QComboBox* CBSymbTabs = nullptr;
    TKolvexRadioButton* RBNoRead = nullptr;
    TKolvexRadioButton* RBRead = nullptr;
    TSignBox* TheSymbBox = nullptr;
    QComboBox* CBVars = nullptr;
    QSlider* TBAngle = nullptr;
    TKolvexSpinEdit* EdAngle = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void FillLibraryList(const QString& Library);
    void SetEnabling();
    void LibraryChosen();
};
