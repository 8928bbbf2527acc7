#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"
#include "graphics/window/frames/FRM_MergedSignSlots.h"

#include <array>

class QButtonGroup;
class QComboBox;
class TKClass_MergedSign;
class TKolvexButton;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TSignBox;

// One preview cell of the merged-sign frame: a sign of a library (vector) or a brush style
// (bitmap) drawn by the palette cell painter.
class TKMergedSignCell : public QWidget {
    Q_OBJECT
public:
    explicit TKMergedSignCell(QWidget* parent);
    void Show(bool Vector, const QString& Library, qint32 Index);
    qint32 Index() const { return FIndex; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool FVector = true;
    QString FLibrary;
    qint32 FIndex = -1;
};

// The composition of a fill pattern (TKClass_MergedSign): bitmap or vector, the sign library,
// four main-sign slots, the extra fill with "very" and four overlay signs, filled from the
// picker into the checked target. Every change stores the whole pattern (the slot rules of
// KolvexMergedSign) and reports 201.
class TKFRM_MergedSign : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_MergedSign, TKElementPropertyFrame)
public:
    explicit TKFRM_MergedSign(QWidget* owner);

    // Working entries: 0 to 3 the slots, 4 the extra fill, 5 to 8 the overlay signs.
    static constexpr int EntryCount = 9;
    static constexpr int ExtraFillEntry = 4;

    TKolvexRadioButton* RBRaster = nullptr;
    TKolvexRadioButton* RBVector = nullptr;
    QComboBox* CBSignTabs = nullptr;
    std::array<TKMergedSignCell*, 4> MainCells{};
    std::array<TKolvexRadioButton*, 4> RBMain{};      // RB1 to RB4
    TKolvexRadioButton* RBZ = nullptr;
    TKMergedSignCell* ExtraCell = nullptr;
    TKolvexCheckBox* CHZus = nullptr;
    TKolvexLabel* LBOverlay = nullptr;
    std::array<TKMergedSignCell*, 4> OverlayCells{};
    std::array<TKolvexRadioButton*, 4> RBOverlay{};   // RBO1 to RBO4
    TSignBox* TheSignBox = nullptr;
    TKolvexButton* BTReset = nullptr;

    // The working entries of the current mode (sign numbers for vector, indexes for bitmap).
    const std::array<quint16, EntryCount>& VectorEntries() const { return FVector; }
    const std::array<quint16, EntryCount>& BitmapEntries() const { return FBitmap; }

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    TKClass_MergedSign* Sign() const;
    QString Library() const;
    bool VectorMode() const;
    void SetMode(bool Vector);
    void ShowInPicker(int Entry);
    int Target() const;
    void FillLibraryList(const QString& Library);
    void RefreshCaptions();
    void RefreshPreviews();
    void StorePattern();
    void SignChosen();
    void FillTypeClick(bool Vector);
    void LibraryChosen();
    void ResetClick();

    QButtonGroup* FTargets = nullptr;
    std::array<quint16, EntryCount> FVector{};
    std::array<quint16, EntryCount> FBitmap{};
    QString FShownLibrary;
};
