/*
 * Reads a file of world points, projects them onto the cross section of a graphic and lets the
 * user add the result as a polyline or as one symbol per point. A read file is held as two parts,
 * the points as read and a pending polyline in a collection of its own, which are set and dropped
 * together. ImportFile fills them, the previews and button states are drawn from them, and adding
 * either form to the drawing empties them again. The graphic's master cross must be a section for
 * an import to succeed, because its line supplies the projection.
 */
#include "graphics/sections/frames/DLG_GRF_ImportGOK.h"

#include "core/messages/MessageText.h"
#include "core/util/GeometryUtils.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_DrawSymbol.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/TKLU_UngResult.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_WorldPoints3D.h"
#include "graphics/sections/TK_Section.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/window/frames/DLG_GRF_ImportPoly.h"
#include "graphics/window/frames/Kl_GraphicPaintBox.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"

#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtGui/QPolygonF>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace DLG_GRF_ImportGOK_impl {
namespace {
constexpr quint16 kMsgTooManyPoints = 1444;
constexpr quint16 kMsgCaption = 1496;
constexpr quint16 kMsgAdd = 1497;
constexpr quint16 kMsgAskClose = 1498;
constexpr quint16 kMsgNoValidPoints = 1499;
constexpr quint16 kMsgFilter = 1713;
constexpr quint16 kMsgAnchors = 3328;
constexpr qint32 kHelpTopic = 3490;
constexpr qint32 kProgressSteps = 1000;
constexpr quint16 kStyleFixed = 32;
constexpr qint32 kPreviewColor = 255;
constexpr qint32 kBlack = 0;
constexpr qint32 kAnchorSize = 50;
constexpr int kSectionPreviewWidth = 200;
constexpr int kSectionPreviewHeight = 240;

// The extent of the line's vertices: easting (R) and northing (H).
struct TLineExtent {
    // The minima start at the largest double and the maxima at the lowest, so the first coordinate
    // compared with them takes their place.
    double MinR = std::numeric_limits<double>::max();
    double MinH = std::numeric_limits<double>::max();
    double MaxH = std::numeric_limits<double>::lowest();
    double MaxR = std::numeric_limits<double>::lowest();
};

bool LineExtent(const TKClass_Section* Section, TLineExtent& Extent)
{
    const TKClass_SectionPoints* points = Section ? Section->SectionPoints() : nullptr;
    if (!points || points->Count() == 0)
        return false;
    // The order is MinR, MinH, MaxH, MaxR. All four are doubles, so a swapped pair would still
    // compile.
    points->GetMaxLineKoord(Extent.MinR, Extent.MinH, Extent.MaxH, Extent.MaxR);
    return true;
}
} // namespace
} // namespace DLG_GRF_ImportGOK_impl

TDLG_GRF_ImportGOK::TDLG_GRF_ImportGOK(QWidget* owner)
    : TDLG_GRF_UngenerateImport(owner, DLG_GRF_ImportGOK_impl::kMsgFilter)
{
    using namespace DLG_GRF_ImportGOK_impl;
    setObjectName(QStringLiteral("DLG_GRF_ImportGOK"));
    ButtonImport = NewButton("ButtonImport");
    ButtonAdd = NewButton("ButtonAdd");
    ButtonAnchors = NewButton("ButtonAnchors");
    ButtonClose = NewButton("ButtonClose");
    ButtonHelp = NewButton("ButtonHelp");
    LBFile = NewLabel("LBFile");
    LBPoints = NewLabel("LBPoints");
    LBMinX = NewLabel("LBMinX");
    LBMaxX = NewLabel("LBMaxX");
    LBMinY = NewLabel("LBMinY");
    LBMaxY = NewLabel("LBMaxY");
    CreatePreview();
    SectionPreview = new QWidget(this);
    SectionPreview->setObjectName(QStringLiteral("SectionPreview"));
    SectionPreview->setMinimumSize(kSectionPreviewWidth, kSectionPreviewHeight);
    // The preview is a plain QWidget without a paint method of its own; eventFilter draws it.
    SectionPreview->installEventFilter(this);
}

TDLG_GRF_ImportGOK::~TDLG_GRF_ImportGOK() = default;

// Lays out the controls made by the constructor and connects them. The texts come last because
// SetControlResources ends in ShowResults, which touches buttons, labels and both previews.
void TDLG_GRF_ImportGOK::AfterConstruction()
{
    TDLG_GRF_UngenerateImport::AfterConstruction();
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* grid = new QGridLayout;
    grid->addWidget(LBFile, 0, 0);
    grid->addWidget(LBPoints, 1, 0);
    grid->addWidget(LBMinX, 2, 0);
    grid->addWidget(LBMaxX, 3, 0);
    grid->addWidget(LBMinY, 4, 0);
    grid->addWidget(LBMaxY, 5, 0);
    // The empty row below the labels takes the spare height, which keeps them together at the top.
    grid->setRowStretch(6, 1);
    top->addLayout(grid);
    top->addWidget(SectionPreview, 1);
    top->addWidget(Preview, 1);
    column->addLayout(top);
    auto* buttons = new QHBoxLayout;
    for (TKolvexButton* b : {ButtonImport, ButtonAdd, ButtonAnchors, ButtonClose, ButtonHelp})
        buttons->addWidget(b);
    column->addLayout(buttons);

    ConnectShellButtons();
    // AddBoundary drops the pending data but does not refresh the dialog, so ShowResults has to
    // follow. The same holds for the anchor button.
    connect(ButtonAdd, &QPushButton::clicked, this, [this] {
        AddBoundary();
        ShowResults();
    });
    connect(ButtonAnchors, &QPushButton::clicked, this, [this] {
        ImportAnchorPoints();
        ShowResults();
    });
    SetControlResources();
}

void TDLG_GRF_ImportGOK::SetControlResources()
{
    using namespace DLG_GRF_ImportGOK_impl;
    setWindowTitle(MessageText(kMsgCaption));
    SetShellTexts();
    ButtonAdd->setText(MessageText(kMsgAdd));
    ButtonAnchors->setText(MessageText(kMsgAnchors));
    ShowResults();
}

void TDLG_GRF_ImportGOK::ShowResults()
{
    using namespace DLG_GRF_ImportGOK_impl;
    if (!LBFile)
        return;
    const bool loaded = FPoints && FPoints->Count() > 0;
    ShowFileResults(loaded);
    // Both buttons need points, a projected polyline and a file without coordinate errors.
    // AddBoundary and ImportAnchorPoints test for the polyline and the errors again themselves.
    const bool canAdd = loaded && Boundary() && !FResult.HasCoordErr;
    ButtonAdd->setEnabled(canAdd);
    ButtonAnchors->setEnabled(canAdd);
    Preview->PaintBox()->update();
    SectionPreview->update();
}

// Null without a graphic or when its master cross is not a section. The section preview then stays
// blank and ImportFile ends with the message about no valid points.
TKClass_Section* TDLG_GRF_ImportGOK::Section() const
{
    return FGraphic ? ObjectAs<TKClass_Section>(FGraphic->GetMasterCross()) : nullptr;
}

// The polyline waiting to be added, or null. It doubles as the sign that an import is pending, for
// the buttons as well as for CloseQuery.
const TKClass_DrawPolyLine* TDLG_GRF_ImportGOK::Boundary() const
{
    return FPending && FPending->Count() > 0 ? ObjectAs<TKClass_DrawPolyLine>(FPending->CollectionItemClass(0))
                                             : nullptr;
}

void TDLG_GRF_ImportGOK::Discard()
{
    FPoints.reset();
    FPending.reset();
}

void TDLG_GRF_ImportGOK::ImportFile(const QString& FileName)
{
    using namespace DLG_GRF_ImportGOK_impl;
    // Drops the previous import first, so a cancelled or failed read cannot leave an older line
    // ready to be added.
    Discard();
    FResult = TKLU_UngResult();
    FFileName = FileName;
    ShowResults();
    if (!FGraphic)
        return;
    TKOwned<TKClass_WorldPoints3D> points = TK_Kolvex::CreateRoot<TKClass_WorldPoints3D>();
    TKLU_UngResult result;
    {
        // The inner block ends the progress action before a message box can open.
        const TKActionScope action(kMsgCaption, kProgressSteps, kdaOpt_AllowCancel);
        points->LoadFromUngenerateTin(FileName, result);
    }
    // FResult is still the empty one set above and the dialog already shows it, so nothing has to
    // be undone.
    if (result.Cancelled)
        return;
    FResult = result;

    TKOwned<TKClass_GraphicObjects> pending = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
    auto* boundary = ObjectAs<TKClass_DrawPolyLine>(pending->AddClassToCollection(ClassOf<TKClass_DrawPolyLine>()));
    boundary->Basic()->SetLayer(FGraphic->ActLayer());
    boundary->AddStyle(kStyleFixed);
    // The preview colour applies only while the polyline is pending; AddBoundary changes it to
    // kBlack.
    if (TKClass_Line* outline = boundary->OutLine())
        outline->SetColor(kPreviewColor);
    QList<TRealPoint3D> list;
    list.reserve(points->Count());
    for (qsizetype i = 0; i < points->Count(); ++i)
        if (const TKClass_WorldPoint3D* point = points->Point(i))
            list.append(TRealPoint3D{point->X(), point->Y(), point->Z()});
    TKClass_Section* section = Section();
    const TKClass_GraphicPage* page = FGraphic->GetGraphicPage();
    // LoadTin runs only when section, page and projection all exist, and fills the polyline
    // directly. False also covers a file whose points were all turned down by the section.
    const bool projected = section && page && page->ProjectionParams()
                           && section->LoadTin(*page->ProjectionParams(), list, *boundary->PolyPoints());
    if (!projected) {
        FResult = TKLU_UngResult();
        ShowResults();
        MsgBoxResOK(kMsgNoValidPoints, kMsgCaption, mtWarning);
    } else {
        boundary->SetExtention();
        boundary->CalcDrawDC();
        // The members are set only after the projection has worked, so a non-null Boundary() has
        // at least one point.
        FPoints = std::move(points);
        FPending = std::move(pending);
        ShowResults();
    }
    // Uses the local result because FResult may have been cleared above; the warning about too
    // many points appears even when nothing could be projected.
    if (result.OverMaxPP)
        MsgBoxFmtResOK(kMsgTooManyPoints, {TinMaxPoints}, kMsgCaption, mtWarning);
}

void TDLG_GRF_ImportGOK::AddBoundary()
{
    using namespace DLG_GRF_ImportGOK_impl;
    TKClass_GraphicObjects* objects = FGraphic ? FGraphic->GetGraphicObjects() : nullptr;
    if (!objects || !Boundary() || FResult.HasCoordErr)
        return;
    // Ownership moves here: the item is unlinked from FPending and then inserted into the drawing.
    // Left in FPending, it would go away with the Discard below.
    TK_Object* item = FPending->At(0);
    FPending->AtDelete(0);
    auto* boundary = ObjectAs<TKClass_DrawPolyLine>(item);
    if (TKClass_Line* outline = boundary->OutLine())
        outline->SetColor(kBlack);
    objects->Insert(item);
    boundary->CalcDrawDC();
    boundary->CalcWorldCoord();
    objects->SetSortIDsByOrder();
    // With the pending data gone, a second call returns at once and closing the dialog no longer
    // asks.
    Discard();
    FGraphic->IsChangedGraph = true;
    FAdded = true;
}

// Places a symbol at the paper position of each point of the pending polyline, on the active
// layer. The polyline itself is not added and is dropped afterwards, so one import yields either
// the line or the symbols.
void TDLG_GRF_ImportGOK::ImportAnchorPoints()
{
    using namespace DLG_GRF_ImportGOK_impl;
    TKClass_GraphicObjects* objects = FGraphic ? FGraphic->GetGraphicObjects() : nullptr;
    const TKClass_DrawPolyLine* boundary = Boundary();
    if (!objects || !boundary || FResult.HasCoordErr)
        return;
    const TKClass_PolyPoints* points = boundary->PolyPoints();
    for (qsizetype i = 0; points && i < points->Count(); ++i) {
        const TKClass_PolyPoint* point = points->PointAt(i);
        auto* symbol = ObjectAs<TKClass_DrawSymbol>(objects->AddClassToCollection(ClassOf<TKClass_DrawSymbol>()));
        if (!symbol || !point)
            continue;
        TKClass_GraphicBasic* basic = symbol->Basic();
        basic->SetLayer(FGraphic->ActLayer());
        symbol->AddStyle(kStyleFixed);
        basic->SetXPos(point->X());
        basic->SetYPos(point->Y());
        basic->SetXWide(kAnchorSize);
        basic->SetYWide(kAnchorSize);
        symbol->CalcDrawDC();
        symbol->CalcWorldCoord();
    }
    Discard();
    FGraphic->IsChangedGraph = true;
    FAdded = true;
}

// World units per pixel for the section line, or 0 when there is no line. A line whose vertices
// share one place gives 0 as well, so callers need a fallback before dividing.
double TDLG_GRF_ImportGOK::SectionPreviewScale(const QSize& Size) const
{
    using namespace DLG_GRF_ImportGOK_impl;
    TLineExtent extent;
    if (!LineExtent(Section(), extent))
        return 0.0;
    // The 20 pixels leave a margin of 10 on each side, matching the offset of 10 used when
    // drawing. The lower limit of 1 keeps the divisor positive in a tiny widget.
    const double height = std::max(1, Size.height() - 20);
    const double width = std::max(1, Size.width() - 20);
    // The larger ratio makes both directions fit. For 200 by 240 pixels, an extent of 900 east and
    // 440 north gives 900 / 180 = 5 against 440 / 220 = 2, so the scale is 5.
    return std::max((extent.MaxH - extent.MinH) / height, (extent.MaxR - extent.MinR) / width);
}

QImage TDLG_GRF_ImportGOK::SectionPreviewImage(const QSize& Size) const
{
    using namespace DLG_GRF_ImportGOK_impl;
    // At least one pixel each way, since QPainter cannot paint on a null image.
    QImage image(Size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    TKClass_Section* section = Section();
    TLineExtent extent;
    if (!LineExtent(section, extent))
        return image;
    double scale = SectionPreviewScale(Size);
    // A line of one place has no extent: one world unit per pixel.
    if (!(scale > 0.0) || !std::isfinite(scale))
        scale = 1.0;
    QPainter painter(&image);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 0));
    // The frame keeps 5 pixels from the line: at scale 5 an extent of 900 is drawn from 10 to 190
    // and framed from 5 to 195.
    painter.drawRect(QRectF(QPointF(5, 5), QPointF((extent.MaxR - extent.MinR) / scale + 15,
                                                   (extent.MaxH - extent.MinH) / scale + 15)));
    // Must come before PapX and PapY are read, as it works them out for this scale.
    section->CalcBrgKoord(scale, extent.MaxH, extent.MinH, extent.MinR);
    const TKClass_SectionPoints* vertices = section->SectionPoints();
    QPolygonF line;
    for (qsizetype i = 0; i < vertices->Count(); ++i)
        if (const TKClass_SectionPoint* vertex = vertices->Point(i))
            line.append(QPointF(double(vertex->PapX) + 10, double(vertex->PapY) + 10));
    painter.setPen(QPen(QColor(0, 0, 255), 0));
    painter.drawPolyline(line);
    if (FPoints && FPoints->Count() > 0) {
        QPolygonF read;
        for (qsizetype i = 0; i < FPoints->Count(); ++i)
            if (const TKClass_WorldPoint3D* point = FPoints->Point(i))
                read.append(QPointF((point->X() - extent.MinR) / scale + 10, (extent.MaxH - point->Y()) / scale + 10));
        painter.setPen(QPen(QColor(255, 0, 0), 0));
        painter.drawPolyline(read);
    }
    return image;
}

void TDLG_GRF_ImportGOK::PaintPreview(QPainter& Painter, const QRect& Client)
{
    Preview->Paint(Painter, Client);
    const TKClass_DrawPolyLine* boundary = Boundary();
    // Draws the pending polyline over the graphic's own picture, which is why Paint comes first.
    if (FGraphic && boundary && !FResult.HasCoordErr)
        PaintPendingPolylines(Painter, *Preview, *FGraphic, Client, {boundary});
}

bool TDLG_GRF_ImportGOK::eventFilter(QObject* watched, QEvent* event)
{
    if (SectionPreview && watched == SectionPreview && event->type() == QEvent::Paint) {
        QPainter painter(SectionPreview);
        painter.drawImage(0, 0, SectionPreviewImage(SectionPreview->size()));
        // True marks the paint event as handled, so the widget does not paint again; other events
        // go on to the base class.
        return true;
    }
    return TDLG_GRF_UngenerateImport::eventFilter(watched, event);
}

bool TDLG_GRF_ImportGOK::CloseQuery()
{
    using namespace DLG_GRF_ImportGOK_impl;
    // Asks only while a polyline is pending. No is the default, and an answer other than Yes keeps
    // the dialog open.
    if (Boundary()
        && MsgBoxResAsk(kMsgAskClose, kMsgCaption, TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return false;
    return TDLG_GRF_UngenerateImport::CloseQuery();
}

void TDLG_GRF_ImportGOK::CallHelp()
{
    ShowHelpTopic(DLG_GRF_ImportGOK_impl::kHelpTopic);
}

bool ImportLayerBoundaries(TKClass_Graphic* Graphic, const QPoint& ScreenPos)
{
    return TDLG_GRF_UngenerateImport::Run<TDLG_GRF_ImportGOK>(Graphic, ScreenPos);
}
