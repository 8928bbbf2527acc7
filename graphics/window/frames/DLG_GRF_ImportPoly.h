#pragma once

// The polyline import of the graphics window: polylines of an ungenerate line file (with the
// fills of its ".DBF" side table) are read as pending polylines, placed on the page with or
// without the page's projection, and added to the graphic on request.

#include "core/model/TK_Kolvex.h"
#include "graphics/document/TK_GraphicObjects_Factory.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QString>

#include <memory>

class QLabel;
class QPainter;
class TKClass_DrawPolyLine;
class TKClass_Graphic;
class TKClass_GraphicObjects;
class TKL_GraphicPaintBox;
class TKolvexButton;
class TRealEdit;

// The shell of the import dialogs of ungenerate files: the graphic, the file name, the file's
// result and what is pending, the page preview with its painting, the file read on a button,
// chosen in the open dialog, and the buttons and labels both dialogs show.
class TDLG_GRF_UngenerateImport : public TKolvexDlgForm {
    Q_OBJECT
public:
    // FilterMsg: the file filter of the open dialog.
    TDLG_GRF_UngenerateImport(QWidget* owner, quint16 FilterMsg);
    ~TDLG_GRF_UngenerateImport() override;

    // Created by each dialog in its own order (the order of the focus chain).
    TKolvexButton* ButtonImport = nullptr;
    TKolvexButton* ButtonAdd = nullptr;
    TKolvexButton* ButtonClose = nullptr;
    TKolvexButton* ButtonHelp = nullptr;
    QLabel* LBFile = nullptr;
    QLabel* LBPoints = nullptr;
    QLabel* LBMinX = nullptr;
    QLabel* LBMaxX = nullptr;
    QLabel* LBMinY = nullptr;
    QLabel* LBMaxY = nullptr;
    // The page with the graphic on its active layer and what is pending.
    TKL_GraphicPaintBox* Preview = nullptr;

    void SetGraphic(TKClass_Graphic* Graphic);
    // Whether anything was added to the graphic.
    bool Added() const { return FAdded; }
    const TKL_ELM_UngResult& UngResult() const { return FResult; }
    virtual void ImportFile(const QString& FileName) = 0;
    // The preview's painting: the page, then what is pending.
    virtual void PaintPreview(QPainter& Painter, const QRect& Client) = 0;

    // The dialog centred on ScreenPos for the graphic; whether anything was added.
    template <class TDialog>
    static bool Run(TKClass_Graphic* Graphic, const QPoint& ScreenPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void ShowResults() = 0;
    // The file chosen in the open dialog (starting from the last one) is read; a failure is shown.
    void DoImportFile();
    // A named button that is no default button, and a named label.
    TKolvexButton* NewButton(const char* Name);
    QLabel* NewLabel(const char* Name);
    // The preview, its painting through PaintPreview.
    void CreatePreview();
    // The import, close and help buttons: their clicks, and their captions.
    void ConnectShellButtons();
    void SetShellTexts();
    // The file name, the point count and the extent; the count and the extent only when Shown.
    void ShowFileResults(bool Shown);

    TKClass_Graphic* FGraphic = nullptr;
    QString FFileName;
    TKOwned<TKClass_GraphicObjects> FPending;
    TKL_ELM_UngResult FResult;
    bool FAdded = false;

private:
    quint16 FFilterMsg;
};

template <class TDialog>
bool TDLG_GRF_UngenerateImport::Run(TKClass_Graphic* Graphic, const QPoint& ScreenPos)
{
    if (!Graphic)
        return false;
    std::unique_ptr<TDialog, void (*)(TDialog*)> dialog(TKolvexSubForm::Create<TDialog>(),
                                                        [](TDialog* form) { form->Free(); });
    dialog->SetGraphic(Graphic);
    dialog->adjustSize();
    dialog->MoveToPosition(ScreenPos, ewpt_Center);
    dialog->ShowModal();
    return dialog->Added();
}

class TDLG_GRF_ImportPoly : public TDLG_GRF_UngenerateImport {
    Q_OBJECT
public:
    explicit TDLG_GRF_ImportPoly(QWidget* owner = nullptr);
    ~TDLG_GRF_ImportPoly() override;

    TKolvexButton* ButtonRecalc = nullptr;
    TKolvexButton* ButtonProjection = nullptr;
    QLabel* LBPolylines = nullptr;
    QLabel* LBUnit = nullptr;
    QLabel* LBUnitCm = nullptr;
    TRealEdit* EDUnit = nullptr;

    // The pending polylines (none before a file was read).
    const TKClass_GraphicObjects* Pending() const { return FPending.get(); }

    // Reads the file as the pending polylines (the earlier ones discarded) and places them;
    // warns when a polyline had too many points. A failed or cancelled read leaves nothing
    // pending; the failure passes on.
    void ImportFile(const QString& FileName) override;
    // "1 Unit=": a value of 0 or less counts as 1.
    double UnitFactor() const;
    // The drawing coordinates of every pending point, then each polyline calculated for drawing;
    // an error message when a point could not be converted.
    void CalcPolyCoords();
    // Moves the pending polylines into the graphic (black outlines without a side table).
    void AddPolylines();
    // A copy of the graphic's page in the projection dialog; on OK the page takes it, the
    // graphic's world coordinates follow and the pending polylines are placed again.
    bool EditProjection();
    // The page, then the pending polylines without coordinate errors.
    void PaintPreview(QPainter& Painter, const QRect& Client) override;

    void SetControlResources() override;
    void CallHelp() override;
    // With polylines pending, asks whether to close anyway.
    bool CloseQuery() override;

protected:
    void AfterConstruction() override;
    void ShowResults() override;
};

// The dialog centred on ScreenPos for the graphic; whether polylines were added.
bool ImportPolylines(TKClass_Graphic* Graphic, const QPoint& ScreenPos);

// Shared by the import dialogs of ungenerate files.
// The extent labels ("Min-X: " and so on) with the shortest number texts in the local
// decimal form; the numbers empty when Shown is false.
void ShowUngenerateExtent(QLabel* MinX, QLabel* MaxX, QLabel* MinY, QLabel* MaxY, const TKL_ELM_UngResult& Result,
                          bool Shown);
// Pending polylines over the page preview (already painted into Client): each in its outline
// colour, closed ones as polygons.
void PaintPendingPolylines(QPainter& Painter, const TKL_GraphicPaintBox& Preview, const TKClass_Graphic& Graphic,
                           const QRect& Client, const QList<const TKClass_DrawPolyLine*>& Polylines);
