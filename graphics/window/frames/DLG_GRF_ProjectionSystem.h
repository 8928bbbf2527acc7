#pragma once

// The projection dialog of the graphics editor: the projection of a graphic page from paper to
// world coordinates, the position and size units in which coordinates are shown, and a preview
// of the page's corners in world coordinates.

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>

class QLabel;
class TKClass_GraphicPage;
class TKClass_ProjectionUnits;
class TKolvexButton;
class TKolvexCheckBox;
class TKolvexDrawGrid;
class TKolvexGroupBox;
class TKolvexRadioButton;
class TRealEdit;
class QWidget;

class TDLG_GRF_ProjectionSystem : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDLG_GRF_ProjectionSystem(QWidget* owner = nullptr);
    ~TDLG_GRF_ProjectionSystem() override;

    // The rows of each unit grid.
    static constexpr int kUnitRows = 19;
    // Unit names are cut to this many characters.
    static constexpr int kUnitNameLength = 20;

    TKolvexGroupBox* GBProjection = nullptr;
    QLabel* LBDrawArea = nullptr;
    TRealEdit* EDPaperPosX = nullptr;
    TRealEdit* EDPaperPosY = nullptr;
    QLabel* LBDrawAreaUnit = nullptr;
    QLabel* LBProjection = nullptr;
    TRealEdit* EDWorldPosX = nullptr;
    TRealEdit* EDWorldPosY = nullptr;
    QLabel* LBScale = nullptr;
    TRealEdit* EDScaleX = nullptr;
    TRealEdit* EDScaleY = nullptr;
    TKolvexCheckBox* CBXDirectionRight = nullptr;
    TKolvexCheckBox* CBYDirectionDown = nullptr;
    TKolvexCheckBox* CBUseProjection = nullptr;
    TKolvexGroupBox* GBUnits = nullptr;
    QLabel* LBPositionUnits = nullptr;
    QLabel* LBSizeUnits = nullptr;
    TKolvexDrawGrid* GRPositionUnits = nullptr;
    TKolvexDrawGrid* GRSizeUnits = nullptr;
    TKolvexButton* ButtonRefresh = nullptr;
    TKolvexGroupBox* GBPreview = nullptr;
    QWidget* PBPreview = nullptr;
    QLabel* LBTopLeftX = nullptr;
    QLabel* LBTopLeftY = nullptr;
    QLabel* LBBottomRightX = nullptr;
    QLabel* LBBottomRightY = nullptr;
    TKolvexRadioButton* RBPreviewPosition = nullptr;
    TKolvexRadioButton* RBPreviewSize = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;
    TKolvexButton* ButtonHelp = nullptr;

    // The page edited in place while shown (the dialog's own empty page when none is given).
    void SetPage(TKClass_GraphicPage* Page);
    TKClass_GraphicPage* Page() const { return FPage; }
    // The fields and grids from the page.
    void FillFromPage();
    // Both unit lists rebuilt from the grids: a row whose factor reads as a number other than 0
    // ("," or "." as decimal separator; empty or invalid text reads as 0) adds a unit with that
    // factor and the first 20 characters of its name, trimmed.
    void UnitsFromGrids();
    // The preview labels and drawing from the page.
    void RefreshPreview();

    void SetControlResources() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;

protected:
    void AfterConstruction() override;

private:
    void FieldChanged(TRealEdit* Edit);
    // A scale field left at 0 (or empty) is refused with a warning and shows the old value.
    bool CheckScaleField(TRealEdit* Edit);
    void CheckChanged();
    void Refresh();
    void Accept();
    void FillGrid(TKolvexDrawGrid* Grid, const TKClass_ProjectionUnits* Units);
    void GridToUnits(TKolvexDrawGrid* Grid, TKClass_ProjectionUnits* Units);

    TKOwned<TKClass_GraphicPage> FOwnPage;
    TKClass_GraphicPage* FPage = nullptr;
    bool FFilling = false;
};

// The dialog centred on ScreenPos edits Page in place; true when closed with OK. The caller
// hands over a copy of the document's page and copies it back on true.
bool ShowProjectionSystemDialog(TKClass_GraphicPage& Page, const QPoint& ScreenPos);
