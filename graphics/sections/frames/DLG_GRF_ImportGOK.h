#pragma once

// The layer-boundary import of the graphics window: the points of a point file are cut with the
// line of the graphic's master cross section into a pending boundary, shown over the page and
// over a small plan of the line, and added to the graphic as a polyline or as anchor symbols.

#include "core/model/TK_Kolvex.h"
#include "graphics/window/frames/DLG_GRF_ImportPoly.h"

#include <QtCore/QPoint>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QImage>

class QLabel;
class QPainter;
class TKClass_DrawPolyLine;
class TKClass_Graphic;
class TKClass_GraphicObjects;
class TKClass_Section;
class TKClass_WorldPoints3D;
class TKL_GraphicPaintBox;
class TKolvexButton;

class TDLG_GRF_ImportGOK : public TDLG_GRF_UngenerateImport {
    Q_OBJECT
public:
    explicit TDLG_GRF_ImportGOK(QWidget* owner = nullptr);
    ~TDLG_GRF_ImportGOK() override;

    TKolvexButton* ButtonAnchors = nullptr;
    // The plan of the line of section with the points read.
    QWidget* SectionPreview = nullptr;

    // The pending boundary (none before a file with points on the line was read).
    const TKClass_DrawPolyLine* Boundary() const;
    // The points read from the file.
    const TKClass_WorldPoints3D* Points() const { return FPoints.get(); }

    // Reads the point file (the earlier points and boundary discarded) under the action window
    // and cuts it with the master section's line into the pending boundary; a message when no
    // point falls on the line, a warning when the file had too many points. A cancelled or
    // failed read leaves nothing pending; the failure passes on.
    void ImportFile(const QString& FileName) override;
    // The boundary in black into the graphic, the sort ids renumbered.
    void AddBoundary();
    // A symbol of 5 mm per boundary point into the graphic instead of the boundary.
    void ImportAnchorPoints();

    // The plan's scale in world units per pixel for an image of that size: the larger of the
    // line's northing range over the height less 20 and its easting range over the width less
    // 20; 0 without a line.
    double SectionPreviewScale(const QSize& Size) const;
    // The plan drawn into a white image: the frame of the line's extent, the line in blue and
    // the points read in red in file order.
    QImage SectionPreviewImage(const QSize& Size) const;
    // The page preview's painting: the page, then the pending boundary.
    void PaintPreview(QPainter& Painter, const QRect& Client) override;

    void SetControlResources() override;
    void CallHelp() override;
    // With a boundary pending, asks whether to close anyway.
    bool CloseQuery() override;

protected:
    void AfterConstruction() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowResults() override;

private:
    TKClass_Section* Section() const;
    void Discard();

    TKOwned<TKClass_WorldPoints3D> FPoints;
};

// The dialog centred on ScreenPos for the graphic; whether a boundary or anchor points were
// added.
bool ImportLayerBoundaries(TKClass_Graphic* Graphic, const QPoint& ScreenPos);
