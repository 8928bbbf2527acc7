#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QString>

class QSpinBox;
class TKClass_DictionaryCodeDef;
class TKClass_DictionaryCodeSign;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexGDIComboBox;
class TKolvexRadioButton;
class TSignBox;

// The editor of the fill sign of a code definition: first and second pattern of the
// definition's sign table, standard or user-defined colours, intensity and the definition's
// norm text, with a preview.
class TKFRM_DictionaryCodeSign : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DictionaryCodeSign, TK3PropertyFrame)
public:
    explicit TKFRM_DictionaryCodeSign(QWidget* owner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // A pattern chosen in the sign box (the box reports the user's choice here).
    void SignChosen(qint32 Number);
    // The sign box shows the pattern of the number.
    void SelectSign(qint32 Number);
    // The enable state of the second pattern and the colour boxes.
    void UpdateEnableState();

    TKolvexPanel* PNHauptart = nullptr;
    TKolvexRadioButton* RBS1 = nullptr;
    TKolvexRadioButton* RBS2 = nullptr;
    TSignBox* TheSignBox = nullptr;
    TKolvexRadioButton* RBDefault = nullptr;
    TKolvexRadioButton* RBUser = nullptr;
    TKolvexLabel* LBColors = nullptr;
    TKolvexLabel* LBBack = nullptr;
    TKolvexLabel* LBC = nullptr;
    TKolvexGDIComboBox* BackColBox = nullptr;
    TKolvexGDIComboBox* SignColBox = nullptr;
    QWidget* MonBox = nullptr;
    TKolvexLabel* LBV = nullptr;
    TKolvexLabel* LbInt = nullptr;
    QSpinBox* EdInt = nullptr;
    TKolvexLabel* LbNorm = nullptr;
    TKolvexEdit* EdNormText = nullptr;

    // The sign table in use.
    QString SignTab;

    // What the preview shows: the patterns and colours of the sign; empty in setup or unbound.
    QString PreviewText() const;

private:
    TKClass_DictionaryCodeSign* Sign() const;
    TKClass_DictionaryCodeDef* CodeDef() const;
    void ApplyDefaultColors();
    void Changed();
};
