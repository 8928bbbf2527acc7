#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"
#include "graphics/window/frames/FRM_FontAlignButtons.h"

class TKolvexCheckBox;
class TKolvexGDIComboBox;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The text-alignment reading of a font's alignment word: horizontal left 0, right 2, centre 6;
// vertical top 0, bottom 8.
namespace KolvexTextAlign {
inline constexpr quint16 Left = 0;
inline constexpr quint16 Right = 2;
inline constexpr quint16 Centre = 6;
inline constexpr quint16 Bottom = 8;
// The horizontal part as the frames read it: left when flags 2 and 4 are clear, right when only
// 2 is set, centre otherwise.
quint16 Horizontal(quint16 align);
} // namespace KolvexTextAlign

// The alignment (text-alignment reading), angle and background of a font (TKClass_Font): left,
// centre or right and top or bottom, the angle in whole degrees (stored in tenths), "opaque" and
// the background colour. Alignment and angle report 202, opaque and background 201.
class TKFRM_FontExtended : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_FontExtended, TKElementPropertyFrame)
public:
    explicit TKFRM_FontExtended(QWidget* owner);

    TKolvexGroupBox* GBAlign = nullptr;
    TKFontAlignButtons Horizontal;   // RBLeft, RBCenter, RBRight
    TKFontAlignButtons Vertical;     // RBTop, RBBottom
    TKolvexLabel* LBAngle = nullptr;
    TKolvexSpinEdit* EdAngle = nullptr;
    TKolvexCheckBox* CBOpaque = nullptr;
    TKolvexGDIComboBox* CBBackColor = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void AlignClick();
};

// The angle edit of the font frames (0 to 359 degrees, step 5), its writes reporting 202.
TKolvexSpinEdit* MakeFontAngleEdit(QWidget* parent, int left, int top);
void FillFontAngleEdit(TKolvexSpinEdit* edit, quint16 FontAngle);
// The angle typed into the edit as the font's stored angle; none for an empty edit.
std::optional<quint16> TypedFontAngle(const TKolvexSpinEdit* edit);

// The alignment group box (GBAlign) of the font frames with the title of the message, and its
// left, centre and right buttons (RBLeft, RBCenter, RBRight).
TKolvexGroupBox* MakeFontAlignGroup(QWidget* parent, quint16 caption);
TKFontAlignButtons MakeFontHorizontalButtons(QWidget* parent);
// The angle label and edit (LBAngle, EdAngle) below the alignment group; a typed angle is written
// to the font, reporting 202.
void MakeFontAngleControls(TKElementPropertyFrame* frame, QWidget* parent, TKolvexLabel*& LBAngle,
                           TKolvexSpinEdit*& EdAngle);

// The "opaque" box and background colour of the font frames at (left, top); their writes
// report 201. Opaque is the font's transparent flag negated.
void MakeFontOpaqueControls(TKElementPropertyFrame* frame, QWidget* parent, int left, int top,
                            TKolvexCheckBox*& CBOpaque, TKolvexGDIComboBox*& CBBackColor);
