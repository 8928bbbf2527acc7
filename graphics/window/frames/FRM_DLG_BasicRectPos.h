#pragma once

#include <QtCore/QPoint>
#include <QtWidgets/QDialog>

#include <array>

class TKClass_GraphicElementar;
class TKClass_GraphicPage;
class TKFRM_BasicRectPos;
class TKolvexButton;
class TKolvexLabel;
class TKolvexSpinEdit;

// The position dialog of the position frame: a borderless modal form with the four coordinates
// in centimetres (±1.5 page widths and heights; sizes from 0.01). Every typed value shows a
// preview outline through the page's position record (255 posted through the frame); OK with
// an empty field does nothing; OK and Cancel remove a shown preview before the dialog closes.
class TGRF_BasicRectPos : public QDialog {
    Q_OBJECT
public:
    TGRF_BasicRectPos(TKFRM_BasicRectPos* Frame, TKClass_GraphicPage* Page, TKClass_GraphicElementar* Element,
                      QWidget* parent);

    std::array<TKolvexLabel*, 4> Labels{};
    std::array<TKolvexSpinEdit*, 4> Fields{};
    TKolvexButton* BTOK = nullptr;
    TKolvexButton* BTCancel = nullptr;

    // The values in 1/10 mm; focuses field 1 to 4 (the first with its text selected).
    void SetValues(const std::array<qint32, 4>& Values, int FocusField);
    std::array<qint32, 4> Values() const { return FResult; }

    void accept() override;
    void reject() override;

private:
    bool AnyFieldEmpty() const;
    std::array<qint32, 4> FieldValues() const;
    // The fields into the preview rectangle (the previous one kept while one is shown).
    void UpdatePreview(bool Post);
    void RemovePreview();

    TKFRM_BasicRectPos* FFrame;
    TKClass_GraphicPage* FPage;
    std::array<qint32, 4> FResult{};
    bool FFilling = true;
};

// Opens the dialog at the screen point with the values (1/10 mm); true when the user confirmed
// and at least one value changed, the values then hold the new ones.
bool ExecuteBasicRectPosDialog(TKFRM_BasicRectPos* Frame, TKClass_GraphicPage* Page,
                               TKClass_GraphicElementar* Element, const QPoint& ScreenPoint, int FocusField,
                               std::array<qint32, 4>& Values);
