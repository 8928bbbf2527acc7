/*
 * Reads an ungenerate line file into a detached set of polylines, shows them over the page and
 * moves them into the graphic on request. ImportFile fills FPending and FResult, CalcPolyCoords
 * turns the real file coordinates into page coordinates, and AddPolylines hands the objects over
 * and drops FPending. Buttons, labels and preview are derived from FPending, FResult and FGraphic
 * by ShowResults, so it has to run after these change. The graphic must be set before a file is
 * read, because without it ImportFile stops after clearing the old state.
 * TDLG_GRF_UngenerateImport supplies the shared controls and calls back through the virtual
 * ImportFile, PaintPreview and ShowResults.
 */
#include "graphics/window/frames/DLG_GRF_ImportPoly.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/window/frames/DLG_GRF_ProjectionSystem.h"
#include "graphics/window/frames/Kl_GraphicPaintBox.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QLocale>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <limits>

namespace DLG_GRF_ImportPoly_impl {
namespace {
// Numbers resolved by MessageText; kMsgCaption serves both as the window title and as the title of
// the message boxes.
constexpr quint16 kMsgCaption = 1443;
constexpr quint16 kMsgTooManyPoints = 1444;
constexpr quint16 kMsgInvalidCoords = 1445;
constexpr quint16 kMsgPolylines = 1446;
constexpr quint16 kMsgPoints = 1447;
constexpr quint16 kMsgAskClose = 1448;
constexpr quint16 kMsgAdd = 1442;
constexpr quint16 kMsgProjection = 1251;
constexpr quint16 kMsgUnit = 1493;
constexpr quint16 kMsgRecalc = 1494;
constexpr quint16 kMsgClose = 1659;
constexpr quint16 kMsgImportFile = 1705;
constexpr quint16 kMsgFile = 1708;
constexpr quint16 kMsgFilter = 1714;
constexpr quint16 kMsgHelp = 2684;
constexpr qint32 kHelpTopic = 3486;
constexpr qint32 kBlack = 0;
const QString kRecentKey = QStringLiteral("Ungenerate");
constexpr int kPreviewWidth = 280;
constexpr int kPreviewHeight = 240;

// A stored colour (red in the low byte) as a Qt colour.
QColor StoredColor(qint32 value)
{
    // Bits above the lowest 24 are ignored: 255 gives pure red, 65280 pure green and 16711680 pure
    // blue.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The shortest text of the number with the local decimal separator.
QString NumberText(double value)
{
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

// A drawing coordinate; false when the value does not fit.
bool ToDrawing(double value, qint32& result)
{
    // Halves round away from zero, so 12.5 becomes 13 and -12.5 becomes -13. The range is tested
    // while the value is still a double, since converting an out-of-range double to an integer is
    // undefined in C++; NaN and infinity fail the first test.
    const double rounded = std::round(value);
    if (!std::isfinite(rounded) || rounded < double(std::numeric_limits<qint32>::min())
        || rounded > double(std::numeric_limits<qint32>::max()))
        return false;
    // Written on success only; after a false return the caller's variable still holds what it had
    // before.
    result = qint32(rounded);
    return true;
}
} // namespace
} // namespace DLG_GRF_ImportPoly_impl

TDLG_GRF_UngenerateImport::TDLG_GRF_UngenerateImport(QWidget* owner, quint16 FilterMsg)
    : TKolvexDlgForm(owner)
    , FFilterMsg(FilterMsg)
{
}

TDLG_GRF_UngenerateImport::~TDLG_GRF_UngenerateImport() = default;

TKolvexButton* TDLG_GRF_UngenerateImport::NewButton(const char* Name)
{
    auto* button = new TKolvexButton(this);
    button->setObjectName(QString::fromLatin1(Name));
    // Push buttons in a Qt dialog are auto-default unless told otherwise, and Enter in the unit
    // field could then click one of them.
    button->setAutoDefault(false);
    return button;
}

QLabel* TDLG_GRF_UngenerateImport::NewLabel(const char* Name)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(Name));
    return label;
}

void TDLG_GRF_UngenerateImport::CreatePreview()
{
    using namespace DLG_GRF_ImportPoly_impl;
    Preview = new TKL_GraphicPaintBox(this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setMinimumSize(kPreviewWidth, kPreviewHeight);
    // The filter sits on the inner paint box, not on Preview itself, because that is the widget
    // receiving the paint events; eventFilter compares against the same object.
    Preview->PaintBox()->installEventFilter(this);
}

void TDLG_GRF_UngenerateImport::ConnectShellButtons()
{
    connect(ButtonImport, &QPushButton::clicked, this, [this] { DoImportFile(); });
    // FAdded is read at the moment of the click, so closing gives mrOk as soon as one AddPolylines
    // has gone through, even if a later file was discarded.
    connect(ButtonClose, &QPushButton::clicked, this, [this] { SetModalResult(FAdded ? mrOk : mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TDLG_GRF_UngenerateImport::SetShellTexts()
{
    using namespace DLG_GRF_ImportPoly_impl;
    ButtonImport->setText(MessageText(kMsgImportFile));
    ButtonClose->setText(MessageText(kMsgClose));
    ButtonHelp->setText(MessageText(kMsgHelp));
}

void TDLG_GRF_UngenerateImport::ShowFileResults(bool Shown)
{
    using namespace DLG_GRF_ImportPoly_impl;
    // The file name appears even when nothing is pending, so after a cancelled or failed read the
    // user sees which file it was, next to a count of 0.
    LBFile->setText(MessageText(kMsgFile) + QLatin1Char(' ') + FFileName);
    LBPoints->setText(MessageText(kMsgPoints) + QLatin1Char(' ') + QString::number(Shown ? FResult.PntC : 0));
    ShowUngenerateExtent(LBMinX, LBMaxX, LBMinY, LBMaxY, FResult, Shown);
}

void TDLG_GRF_UngenerateImport::SetGraphic(TKClass_Graphic* Graphic)
{
    // Preview is used without a test, so the derived constructor must have called CreatePreview
    // before this. A null graphic is passed on to the preview and leaves the draw options as they
    // were.
    FGraphic = Graphic;
    if (FGraphic)
        InitDrawOptions(FGraphic->ActLayer(), Preview->DrawOpt);
    Preview->SetKolvexGraphic(FGraphic);
    ShowResults();
}

bool TDLG_GRF_UngenerateImport::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the handling of the paint event here, so the paint box's own paint
    // handler does not run and PaintPreview is responsible for the whole content. Other events and
    // other watched objects go to the base class.
    if (Preview && watched == Preview->PaintBox() && event->type() == QEvent::Paint) {
        QPainter painter(Preview->PaintBox());
        PaintPreview(painter, Preview->PaintBox()->rect());
        return true;
    }
    return TKolvexDlgForm::eventFilter(watched, event);
}

void TDLG_GRF_UngenerateImport::DoImportFile()
{
    using namespace DLG_GRF_ImportPoly_impl;
    // The open dialog works on a copy, so cancelling it leaves FFileName and the pending polylines
    // as they are.
    QString fileName = FFileName;
    if (!EFO_OpenFileDialog(MessageText(FFilterMsg), fileName, kRecentKey))
        return;
    try {
        ImportFile(fileName);
    } catch (const std::exception& e) {
        // ImportFile has already discarded the earlier polylines when a read throws. The controls
        // are brought in line before the message opens, so the window behind it does not offer
        // objects that are gone.
        ShowResults();
        ShowExceptionDefault(this, e);
    }
    ShowResults();
}

TDLG_GRF_ImportPoly::TDLG_GRF_ImportPoly(QWidget* owner)
    : TDLG_GRF_UngenerateImport(owner, DLG_GRF_ImportPoly_impl::kMsgFilter)
{
    // Only creates the controls; the layout, signals and captions follow in AfterConstruction,
    // which relies on all of them existing.
    setObjectName(QStringLiteral("DLG_GRF_ImportPoly"));
    ButtonImport = NewButton("ButtonImport");
    ButtonRecalc = NewButton("ButtonRecalc");
    ButtonProjection = NewButton("ButtonProjection");
    ButtonAdd = NewButton("ButtonAdd");
    ButtonClose = NewButton("ButtonClose");
    ButtonHelp = NewButton("ButtonHelp");
    LBFile = NewLabel("LBFile");
    LBPolylines = NewLabel("LBPolylines");
    LBPoints = NewLabel("LBPoints");
    LBMinX = NewLabel("LBMinX");
    LBMaxX = NewLabel("LBMaxX");
    LBMinY = NewLabel("LBMinY");
    LBMaxY = NewLabel("LBMaxY");
    LBUnit = NewLabel("LBUnit");
    LBUnitCm = new QLabel(QStringLiteral("cm"), this);
    LBUnitCm->setObjectName(QStringLiteral("LBUnitCm"));
    EDUnit = new TRealEdit(this);
    EDUnit->setObjectName(QStringLiteral("EDUnit"));
    CreatePreview();
}

TDLG_GRF_ImportPoly::~TDLG_GRF_ImportPoly() = default;

void TDLG_GRF_ImportPoly::AfterConstruction()
{
    TDLG_GRF_UngenerateImport::AfterConstruction();
    // Matches UnitFactor, which accepts positive values only. The start value of 1 takes file
    // coordinates over unscaled.
    EDUnit->SetSigned(false);
    EDUnit->SetMaxVor(20);
    EDUnit->SetMaxDec(4);
    EDUnit->SetEditGeneral(true);
    EDUnit->SetValue(1.0);

    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* grid = new QGridLayout;
    grid->addWidget(LBFile, 0, 0, 1, 3);
    grid->addWidget(LBPolylines, 1, 0, 1, 3);
    grid->addWidget(LBPoints, 2, 0, 1, 3);
    grid->addWidget(LBMinX, 3, 0, 1, 3);
    grid->addWidget(LBMaxX, 4, 0, 1, 3);
    grid->addWidget(LBMinY, 5, 0, 1, 3);
    grid->addWidget(LBMaxY, 6, 0, 1, 3);
    grid->addWidget(LBUnit, 7, 0);
    grid->addWidget(EDUnit, 7, 1);
    grid->addWidget(LBUnitCm, 7, 2);
    // The empty row 8 takes the spare height, which keeps the labels and the unit field together
    // at the top.
    grid->setRowStretch(8, 1);
    top->addLayout(grid);
    top->addWidget(Preview, 1);
    column->addLayout(top);
    auto* buttons = new QHBoxLayout;
    for (TKolvexButton* b : {ButtonImport, ButtonRecalc, ButtonProjection, ButtonAdd, ButtonClose, ButtonHelp})
        buttons->addWidget(b);
    column->addLayout(buttons);

    ConnectShellButtons();
    // Typing in EDUnit changes nothing by itself, as no signal of the field is connected here. A
    // new unit takes effect with this button, or with the next import or projection change, which
    // also call CalcPolyCoords.
    connect(ButtonRecalc, &QPushButton::clicked, this, [this] {
        CalcPolyCoords();
        ShowResults();
    });
    connect(ButtonProjection, &QPushButton::clicked, this, [this] { EditProjection(); });
    connect(ButtonAdd, &QPushButton::clicked, this, [this] {
        AddPolylines();
        ShowResults();
    });
    SetControlResources();
    ShowResults();
}

void TDLG_GRF_ImportPoly::SetControlResources()
{
    using namespace DLG_GRF_ImportPoly_impl;
    setWindowTitle(MessageText(kMsgCaption));
    SetShellTexts();
    ButtonRecalc->setText(MessageText(kMsgRecalc));
    ButtonProjection->setText(MessageText(kMsgProjection));
    ButtonAdd->setText(MessageText(kMsgAdd));
    LBUnit->setText(MessageText(kMsgUnit));
    ShowResults();
}

void TDLG_GRF_ImportPoly::ShowResults()
{
    using namespace DLG_GRF_ImportPoly_impl;
    // SetControlResources also ends up here, so a call before the labels exist must do nothing;
    // LBFile is tested on behalf of all controls.
    if (!LBFile)
        return;
    // A file that was read but held no polylines counts as nothing pending, so the counts show 0
    // and Add stays disabled.
    const bool pending = FPending && FPending->Count() > 0;
    ShowFileResults(pending);
    LBPolylines->setText(MessageText(kMsgPolylines) + QLatin1Char(' ') + QString::number(pending ? FResult.PolyC : 0));
    // A coordinate error blocks adding but not recalculating, since another unit or projection may
    // bring the same points into range.
    ButtonAdd->setEnabled(pending && !FResult.HasCoordErr);
    ButtonRecalc->setEnabled(pending);
    ButtonProjection->setEnabled(FGraphic && FGraphic->GetGraphicPage());
    Preview->PaintBox()->update();
}

bool TDLG_GRF_ImportPoly::EditProjection()
{
    TKClass_GraphicPage* page = FGraphic ? FGraphic->GetGraphicPage() : nullptr;
    if (!page)
        return false;
    // The dialog writes to its page while the user is typing. Giving it a copy means that Cancel
    // leaves the graphic's page untouched.
    TKOwned<TKClass_GraphicPage> copy = TK_Kolvex::CreateRoot<TKClass_GraphicPage>();
    copy->AssignClass(page);
    if (!ShowProjectionSystemDialog(*copy, mapToGlobal(rect().center())))
        return false;
    // The order matters: the page takes the new projection first, then the world coordinates of
    // the existing objects are worked out from it, and CalcPolyCoords reads the same page for the
    // pending ones.
    page->AssignClass(copy.get());
    FGraphic->CalcAllWorldCoord();
    FGraphic->IsChangedGraph = true;
    CalcPolyCoords();
    ShowResults();
    return true;
}

void TDLG_GRF_ImportPoly::PaintPreview(QPainter& Painter, const QRect& Client)
{
    // The page is painted first so that the pending polylines lie on top. After a coordinate error
    // they are left out, because their points are then a mix of new, zeroed and earlier positions.
    Preview->Paint(Painter, Client);
    if (!FGraphic || !FPending || FPending->Count() == 0 || FResult.HasCoordErr)
        return;
    QList<const TKClass_DrawPolyLine*> polylines;
    for (qsizetype i = 0; i < FPending->Count(); ++i)
        if (auto* polyline = ObjectAs<TKClass_DrawPolyLine>(FPending->CollectionItemClass(i)))
            polylines.append(polyline);
    PaintPendingPolylines(Painter, *Preview, *FGraphic, Client, polylines);
}

void TDLG_GRF_ImportPoly::ImportFile(const QString& FileName)
{
    using namespace DLG_GRF_ImportPoly_impl;
    // The old state goes before the read starts, so neither a cancelled read nor an exception can
    // leave polylines of one file under the name of another.
    FPending.reset();
    FResult = TKL_ELM_UngResult();
    FFileName = FileName;
    ShowResults();
    if (!FGraphic)
        return;
    // The read fills local objects. If it throws or is cancelled, a partly filled collection is
    // destroyed with the local owner and FPending stays empty.
    TKOwned<TKClass_GraphicObjects> pending = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
    TKL_ELM_UngResult result;
    pending->LoadUngenerateLin(FileName, FGraphic->GetGraphicObjects(), FGraphic->ActLayer(), result);
    if (result.Cancelled)
        return;
    FPending = std::move(pending);
    FResult = result;
    // Has to run before ShowResults, which reads the HasCoordErr set here to enable the Add
    // button.
    CalcPolyCoords();
    ShowResults();
    if (FResult.OverMaxPP)
        MsgBoxFmtResOK(kMsgTooManyPoints, {UngenerateMaxPolyPoints}, kMsgCaption, mtWarning);
}

double TDLG_GRF_ImportPoly::UnitFactor() const
{
    // NaN fails the comparison and infinity the second test, so both give 1 as well, and the
    // coordinates are multiplied by a finite positive number.
    const double value = EDUnit->Value();
    return value > 0 && std::isfinite(value) ? value : 1.0;
}

void TDLG_GRF_ImportPoly::CalcPolyCoords()
{
    using namespace DLG_GRF_ImportPoly_impl;
    if (!FPending || !FGraphic)
        return;
    // Cleared at the start so that a recalculation can recover from an earlier error. The loops
    // read RX and RY and write X and Y, which lets them run again for another unit without scaling
    // twice.
    FResult.HasCoordErr = false;
    const TKClass_GraphicPage* page = FGraphic->GetGraphicPage();
    const TKClass_ProjectionParams* projection = page ? page->ProjectionParams() : nullptr;
    const bool useProjection = projection && projection->UseProjection();
    const double unit = UnitFactor();
    for (qsizetype i = 0; i < FPending->Count() && !FResult.HasCoordErr; ++i) {
        auto* polyline = ObjectAs<TKClass_DrawPolyLine>(FPending->CollectionItemClass(i));
        TKClass_PolyPoints* points = polyline ? polyline->PolyPoints() : nullptr;
        if (!points)
            continue;
        for (qsizetype j = 0; j < points->Count(); ++j) {
            auto* point = ObjectAs<TKClass_PolyPoint>(points->CollectionItemClass(j));
            if (!point)
                continue;
            qint32 x = 0;
            qint32 y = 0;
            bool ok = true;
            if (useProjection) {
                // With a projection the file value times the unit is a world coordinate: 3.5 with
                // a unit of 2 gives 7, which GetPX then converts to the page.
                const double wx = point->RX() * unit;
                const double wy = point->RY() * unit;
                ok = std::isfinite(wx) && std::isfinite(wy);
                if (ok) {
                    x = page->GetPX(wx);
                    y = page->GetPY(wy);
                }
            } else {
                // Without a projection the unit takes no part and one file unit becomes 100
                // drawing units: 12.34 gives 1234. A value of 30000000 would give 3000000000,
                // which exceeds a qint32 and counts as an error.
                ok = ToDrawing(point->RX() * 100.0, x) && ToDrawing(point->RY() * 100.0, y);
            }
            if (!ok) {
                // The failing point goes to the origin, and the break together with the outer loop
                // condition ends the conversion. Points after it keep their earlier coordinates,
                // so HasCoordErr must keep the set from being painted or added.
                point->SetX(0);
                point->SetY(0);
                FResult.HasCoordErr = true;
                break;
            }
            point->SetX(x);
            point->SetY(y);
        }
    }
    // A second pass, so that the drawing data is calculated from points already placed. It runs
    // after an error too.
    for (qsizetype i = 0; i < FPending->Count(); ++i) {
        if (auto* polyline = ObjectAs<TKClass_DrawPolyLine>(FPending->CollectionItemClass(i)))
            polyline->CalcDrawDC();
    }
    // Conversion ends at the first bad point, so one calculation shows this message once at most.
    if (FResult.HasCoordErr)
        MsgBoxResOK(kMsgInvalidCoords, kMsgCaption, mtError);
}

void TDLG_GRF_ImportPoly::AddPolylines()
{
    using namespace DLG_GRF_ImportPoly_impl;
    // The same conditions that disable the Add button are tested again, as the method is public
    // and can be called without it.
    if (!FPending || FPending->Count() == 0 || FResult.HasCoordErr || !FGraphic)
        return;
    TKClass_GraphicObjects* objects = FGraphic->GetGraphicObjects();
    if (!objects)
        return;
    while (FPending->Count() > 0) {
        // Taking the first item each time keeps the file order: A, B, C arrive as A, B, C. The
        // item leaves FPending before the graphic receives it, so it does not sit in two
        // collections; it is used afterwards, so AtDelete must not destroy it.
        TK_Object* item = FPending->At(0);
        FPending->AtDelete(0);
        objects->Insert(item);
        auto* polyline = ObjectAs<TKClass_DrawPolyLine>(item);
        if (!polyline)
            continue;
        // Without sign definitions from the file, the outline colour set before is replaced by
        // black; a polyline without an outline object is left alone.
        if (!FResult.HasSignDefs)
            if (TKClass_Line* outline = polyline->OutLine())
                outline->SetColor(kBlack);
        polyline->SetExtention();
        polyline->CalcWorldCoord();
    }
    // Once after the loop, when the new polylines all have their place in the collection.
    objects->SetSortIDsByOrder();
    // Drops the emptied collection, so CloseQuery no longer asks and ShowResults disables Add,
    // which prevents a second transfer.
    FPending.reset();
    FGraphic->IsChangedGraph = true;
    FAdded = true;
}

bool TDLG_GRF_ImportPoly::CloseQuery()
{
    using namespace DLG_GRF_ImportPoly_impl;
    // Anything but Yes keeps the dialog open. With nothing pending, or after Yes, the base class
    // still has its say.
    if (FPending && FPending->Count() > 0
        && MsgBoxResAsk(kMsgAskClose, kMsgCaption, TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return false;
    return TDLG_GRF_UngenerateImport::CloseQuery();
}

void TDLG_GRF_ImportPoly::CallHelp()
{
    ShowHelpTopic(DLG_GRF_ImportPoly_impl::kHelpTopic);
}

bool ImportPolylines(TKClass_Graphic* Graphic, const QPoint& ScreenPos)
{
    // The result comes from Added and not from the modal result, so it is true after a transfer
    // however the dialog was closed; a null graphic gives false without showing anything.
    return TDLG_GRF_UngenerateImport::Run<TDLG_GRF_ImportPoly>(Graphic, ScreenPos);
}

void ShowUngenerateExtent(QLabel* MinX, QLabel* MaxX, QLabel* MinY, QLabel* MaxY, const TKL_ELM_UngResult& Result,
                          bool Shown)
{
    using namespace DLG_GRF_ImportPoly_impl;
    // The captions stay in place without numbers. The values come from the file result, which
    // CalcPolyCoords does not recalculate, so they do not follow the unit or the projection.
    const auto extent = [Shown](double value) { return Shown ? NumberText(value) : QString(); };
    MinX->setText(QStringLiteral("Min-X: ") + extent(Result.MinX));
    MaxX->setText(QStringLiteral("Max-X: ") + extent(Result.MaxX));
    MinY->setText(QStringLiteral("Min-Y: ") + extent(Result.MinY));
    MaxY->setText(QStringLiteral("Max-Y: ") + extent(Result.MaxY));
}

void PaintPendingPolylines(QPainter& Painter, const TKL_GraphicPaintBox& Preview, const TKClass_Graphic& Graphic,
                           const QRect& Client, const QList<const TKClass_DrawPolyLine*>& Polylines)
{
    using namespace DLG_GRF_ImportPoly_impl;
    const QRect page = Preview.FittedPageRect(Client);
    const qint32 sizeX = Graphic.GetPageSizeX();
    const qint32 sizeY = Graphic.GetPageSizeY();
    // Keeps the divisions below from meeting a page size of 0 and skips painting into an empty
    // rectangle.
    if (page.isEmpty() || sizeX <= 0 || sizeY <= 0)
        return;
    // Pixels per drawing unit: a page 2000 units wide shown 200 pixels wide gives 0.1, so X = 500
    // lands 50 pixels right of the page's left edge.
    const double scaleX = double(page.width()) / sizeX;
    const double scaleY = double(page.height()) / sizeY;
    Painter.save();
    // Parts of a polyline that reach beyond the page are cut off instead of running over the rest
    // of the preview.
    Painter.setClipRect(page);
    Painter.setBrush(Qt::NoBrush);
    for (const TKClass_DrawPolyLine* polyline : Polylines) {
        const TKClass_PolyPoints* points = polyline ? polyline->PolyPoints() : nullptr;
        if (!points || points->Count() == 0)
            continue;
        QPolygon shape;
        shape.reserve(int(points->Count()));
        for (qsizetype j = 0; j < points->Count(); ++j) {
            const TKClass_PolyPoint* point = points->PointAt(j);
            shape.append(QPoint(page.left() + int(std::lround(point->X() * scaleX)),
                                page.top() + int(std::lround(point->Y() * scaleY))));
        }
        const TKClass_Line* outline = polyline->OutLine();
        // A pen width of 0 is Qt's cosmetic pen, one pixel wide at whatever scale. Red marks a
        // polyline that has no outline object.
        Painter.setPen(QPen(outline ? StoredColor(outline->Color()) : QColor(Qt::red), 0));
        if (polyline->IsClosed())
            Painter.drawPolygon(shape);
        else
            Painter.drawPolyline(shape);
    }
    // Gives the caller back its clip, brush and pen, all of which were changed above.
    Painter.restore();
}
