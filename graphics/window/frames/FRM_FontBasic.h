#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexGDIComboBox;
class TKolvexLabel;
class TKolvexPanel;
class TKolvexSpinEdit;

// A font's face, size, colour, style and character set (TKClass_Font) with a preview of
// "AaBbCc". A new face keeps the stored character set only when the face offers it. Face, size,
// bold and italic report 202; colour, character set, underline and strike-out 201.
class TKFRM_FontBasic : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_FontBasic, TKElementPropertyFrame)
public:
    explicit TKFRM_FontBasic(QWidget* owner);

    // The size stored for an empty size edit.
    static constexpr quint16 kEmptySize = 8;

    TKolvexGDIComboBox* CBFontName = nullptr;
    TKolvexLabel* LBSize = nullptr;
    TKolvexSpinEdit* EdSize = nullptr;
    TKolvexGDIComboBox* CBFontColor = nullptr;
    TKolvexCheckBox* BBold = nullptr;
    TKolvexCheckBox* BItalic = nullptr;
    TKolvexCheckBox* BUnderline = nullptr;
    TKolvexCheckBox* BStrikeOut = nullptr;
    TKolvexLabel* LBCharSet = nullptr;
    TKolvexGDIComboBox* CBFontCharSet = nullptr;
    TKolvexPanel* PNPreview = nullptr;
    TKolvexLabel* LBPreview = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void FillCharSets(const QString& FaceName, quint8 CharSet);
    void UpdatePreview();
    void FontNameChange();
    void SizeChange();
    void ColorChange();
    void CharSetChange();
};
