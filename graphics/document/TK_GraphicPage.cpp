// STORED FORMAT: the page. A change needs a round-trip test.
#include "graphics/document/TK_GraphicPage.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextFormat.h"
#include "graphics/primitives/EXT_PRN.h"

#include <cmath>
#include <limits>

namespace TK_GraphicPage_impl {
namespace {

// Stores the page of a graphic document and turns positions on it into world values and status
// texts. The paper size is kept in centimetres and converted to 1/10 mm on access, while the
// projection maps each axis on its own and the texts pick a display unit from a list that must be
// sorted by factor. The zoom history is a list with an active index, and both have to change
// together. The InitProperties methods fill in defaults only for what was not loaded, and their
// order counts, because later defaults read earlier properties.
constexpr quint16 kMsgPageLayout = 1045;
constexpr quint16 kMsgWidth = 1242;
constexpr quint16 kMsgHeight = 1243;
constexpr quint16 kMsgEndX = 1244;
constexpr quint16 kMsgEndY = 1245;
constexpr quint16 kMsgRadius = 1246;
constexpr quint16 kMsgCurX = 1247;
constexpr quint16 kMsgCurY = 1248;
constexpr quint16 kMsgPosX = 1249;
constexpr quint16 kMsgPosY = 1250;
constexpr qint32 kHelpPageParams = 1895;
// The default paper is A4 upright, 210 by 297 mm in units of 1/10 mm.
constexpr qint32 kDefaultPageSizeX = 2100;
constexpr qint32 kDefaultPageSizeY = 2970;
// Page units (1/10 mm) per centimetre.
constexpr double kUnitsPerCentimetre = 100.0;

constexpr quint8 kPointCursor = 0;
constexpr quint8 kPointLine = 1;
constexpr quint8 kPointCircle = 3;

void noClipboard(TTK_ClipboardInfo& info)
{
    // Overwrites whatever the caller had filled in, so that no earlier setting survives.
    info = TTK_ClipboardInfo();
}

// PaperPos ± round(delta / scale), or PaperPos where that is no page position.
qint32 pagePosition(qint32 paperPos, double delta, double scale, bool forward)
{
    if (scale == 0)
        return paperPos;
    const double steps = delta / scale;
    // Besides a quotient that overflows, this stops NaN, which would pass both range comparisons
    // below, since each comparison with NaN is false, and reach the cast.
    if (!std::isfinite(steps))
        return paperPos;
    // Adds in double, so that a sum beyond 32 bits can still be compared before the cast. The
    // distance is rounded, not the sum: paperPos 100, delta 2.5 and scale 0.01 give 250 steps,
    // hence 350 forward and -150 backward.
    const double result = double(paperPos) + (forward ? 1.0 : -1.0) * RoundHalfEvenReal(steps);
    if (result < double(std::numeric_limits<qint32>::min()) || result > double(std::numeric_limits<qint32>::max()))
        return paperPos;
    return qint32(result);
}

} // namespace
} // namespace TK_GraphicPage_impl

// ---------------------------------------------------------------------------------------------
// TKClass_PageParams

void TKClass_PageParams::InitProperties()
{
    using namespace TK_GraphicPage_impl;
    TK_Kolvex::InitProperties();
    // A true result means that the property is fresh; a loaded value is not overwritten. Index 1
    // (A4) fits the default sizes set below.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropOldPageFormat))
        SetOldPageFormat(1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropOldPageLandscape);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropPrevPageSizeX))
        SetPrevPageSizeX(kDefaultPageSizeX);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropPrevPageSizeY))
        SetPrevPageSizeY(kDefaultPageSizeY);
    // Declared after the previous sizes, so that a stream holding only properties 1 to 4 gives
    // the paper they name.
    if (InitKolvexClass(ClassOf<TKClass_PaperSize>(), ObjPaperSize)) {
        // The divisor is a double, so fractions of a centimetre survive: 2970 becomes 29.7.
        PaperSize()->SetWidth(PrevPageSizeX() / kUnitsPerCentimetre);
        PaperSize()->SetHeight(PrevPageSizeY() / kUnitsPerCentimetre);
    }
    InitProperty(ClassOf<TK_PropertyByte>(), PropAllowQuickConfig);
    InitKolvexClass(ClassOf<TKClass_PaperSizes>(), ObjPaperSizes);
}

void TKClass_PageParams::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    OldPageSizeX = 0;
    OldPageSizeY = 0;
    // Created here so that SetOldPaperSize and RestorePaperSize can use the copy without testing
    // for null.
    FOldPaperSize = TK_Kolvex::CreateRoot<TKClass_PaperSize>();
}

void TKClass_PageParams::FreeRuntimeFields()
{
    FOldPaperSize.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_PageParams::InitHelpClassID()
{
    FHelpClassID = TK_GraphicPage_impl::kHelpPageParams;
}

qint32 TKClass_PageParams::PageSizeX() const
{
    // Rounds rather than truncates, because the product can fall just below a whole number: 0.29 ×
    // 100 is 28.999… in double and must give 29.
    return qint32(RoundHalfEven(PaperSize()->Width() * TK_GraphicPage_impl::kUnitsPerCentimetre));
}

qint32 TKClass_PageParams::PageSizeY() const
{
    return qint32(RoundHalfEven(PaperSize()->Height() * TK_GraphicPage_impl::kUnitsPerCentimetre));
}

void TKClass_PageParams::SetPageSizeX(qint32 value)
{
    PaperSize()->SetWidth(value / TK_GraphicPage_impl::kUnitsPerCentimetre);
}

void TKClass_PageParams::SetPageSizeY(qint32 value)
{
    PaperSize()->SetHeight(value / TK_GraphicPage_impl::kUnitsPerCentimetre);
}

qint32 TKClass_PageParams::DefaultPageFormat() const
{
    qint32 index = 0;
    bool turned = false;
    FindPaperSizeIndex(PageSizeX(), PageSizeY(), index, turned);
    return index;
}

bool TKClass_PageParams::SetDefaultPageSizes(qint32 index, bool landscape)
{
    // The index 6 that DefaultPageFormat returns for a free size is refused here, so its result
    // can't be passed back unchecked.
    if (index < 0 || index > 5)
        return false;
    qint32 width = 0;
    qint32 height = 0;
    // The size goes into locals first, so a failed lookup leaves the paper as it was.
    if (!GetPaperSizeByIndex(index, landscape, width, height))
        return false;
    SetPageSizeX(width);
    SetPageSizeY(height);
    return true;
}

void TKClass_PageParams::SetOldPaperSize()
{
    // Copies the contents, so later edits of PaperSize do not reach the copy. OldPageSizeX and
    // OldPageSizeY are left alone; the overload with sizes sets them.
    FOldPaperSize->AssignClass(PaperSize());
}

void TKClass_PageParams::RestorePaperSize()
{
    PaperSize()->AssignClass(FOldPaperSize.get());
}

void TKClass_PageParams::SetOldPaperSize(qint32 sizeX, qint32 sizeY, const TKClass_PaperSize* paperSize)
{
    OldPageSizeX = sizeX;
    OldPageSizeY = sizeY;
    // With a null paper size only the two numbers change and the earlier copy stays, which
    // RestorePaperSize would then bring back.
    if (paperSize)
        FOldPaperSize->AssignClass(paperSize);
}

bool TKClass_PageParams::IsLandscape() const
{
    return PaperSize()->IsLandscape();
}

bool TKClass_PageParams::SetPageAlign(bool landscape)
{
    return PaperSize()->SetPageAlign(landscape);
}

QString TKClass_PageParams::PaperSizeIdent(const TKClass_PaperSize* paperSize) const
{
    return paperSize ? paperSize->Ident() : QString();
}

QString TKClass_PageParams::UserClassName() const
{
    return GetResMessage(TK_GraphicPage_impl::kMsgPageLayout);
}

void TKClass_PageParams::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    TK_GraphicPage_impl::noClipboard(info);
}

void TKClass_PageParams::TreeViewUI_CreateChildNodes()
{
    if (AllowQuickConfig() && PaperSizes())
        TreeViewUI_AddChildClass(PaperSizes());
}

void TKClass_PageParams::BeforeTKStore()
{
    // SetPageSizeX and SetPageSizeY change only the paper size, so the old fields lag behind until
    // this refresh. A paper of 29.7 by 21 cm is written as 2970 and 2100; without this step the
    // stream would still name the previous paper.
    TK_Kolvex::BeforeTKStore();
    qint32 index = 0;
    bool turned = false;
    FindPaperSizeIndex(PageSizeX(), PageSizeY(), index, turned);
    SetOldPageFormat(quint8(index));
    SetOldPageLandscape(turned);
    SetPrevPageSizeX(PageSizeX());
    SetPrevPageSizeY(PageSizeY());
}

// ---------------------------------------------------------------------------------------------
// TKClass_ProjectionParams

void TKClass_ProjectionParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyInt32>(), PropPaperPosX);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropPaperPosY);
    InitProperty(ClassOf<TK_PropertyReal>(), PropWorldPosX);
    InitProperty(ClassOf<TK_PropertyReal>(), PropWorldPosY);
    // The scale must not start at 0: GetWX would then give WorldPosX for every position and GetPX
    // would give PaperPosX for every value. With 0.01 and both reference points at 0, page
    // position 250 is world 2.5.
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropScaleX))
        SetScaleX(0.01);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropScaleY))
        SetScaleY(0.01);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropXDirectionRight))
        SetXDirectionRight(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropYDirectionDown))
        SetYDirectionDown(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseProjection);
}

// ---------------------------------------------------------------------------------------------
// TKClass_ProjectionUnit, TKClass_ProjectionUnits

void TKClass_ProjectionUnit::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyReal>(), PropProjectionUnitFactor);
    InitProperty(ClassOf<TK_PropertyString>(), PropProjectionUnitName);
}

QVariant TKClass_ProjectionUnit::GetSortValue() const
{
    // The key by which SortByFactor orders the units.
    return ProjectionUnitFactor();
}

void TKClass_ProjectionUnits::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_ProjectionUnit>());
}

void TKClass_ProjectionUnits::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // GetKoordTxt takes the first unit that fits and relies on the largest factor coming first. In
    // the order cm, m, km a length of 250000 would be shown as 250000.00 cm instead of 2.50 km.
    SortByFactor();
}

TKClass_ProjectionUnit* TKClass_ProjectionUnits::Unit(qsizetype index) const
{
    return ObjectAs<TKClass_ProjectionUnit>(CollectionItemClass(index));
}

TKClass_ProjectionUnit* TKClass_ProjectionUnits::AddProjectionUnit(const QString& name, double factor)
{
    auto* unit = ObjectAs<TKClass_ProjectionUnit>(AddClassToCollection(ClassOf<TKClass_ProjectionUnit>()));
    unit->SetProjectionUnitName(name);
    unit->SetProjectionUnitFactor(factor);
    // Sorting has to wait until the factor is set, or the unit would be placed by a value it does
    // not keep. Changing the factor of a listed unit later does not sort again; the caller must
    // then call SortByFactor.
    SortByFactor();
    return unit;
}

void TKClass_ProjectionUnits::SortByFactor()
{
    // SortDown keeps units of equal factor in their order.
    if (Count() > 1)
        SortDown(false);
}

void TKClass_ProjectionUnits::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_ProjectionUnit>();
}

// ---------------------------------------------------------------------------------------------
// TKClass_PageView, TKClass_PageViews

void TKClass_PageView::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyInt32>(), PropCenterX);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropCenterY);
    InitProperty(ClassOf<TK_PropertyReal>(), PropZoom);
}

void TKClass_PageViews::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_PageView>());
}

TKClass_PageView* TKClass_PageViews::View(qsizetype index) const
{
    return ObjectAs<TKClass_PageView>(CollectionItemClass(index));
}

// Appends without looking for a duplicate or at MaxPageViews; AddView handles both.
TKClass_PageView* TKClass_PageViews::AddPageView(qint32 centerX, qint32 centerY, double zoom)
{
    auto* view = ObjectAs<TKClass_PageView>(AddClassToCollection(ClassOf<TKClass_PageView>()));
    view->SetCenterX(centerX);
    view->SetCenterY(centerY);
    view->SetZoom(zoom);
    return view;
}

void TKClass_PageViews::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_PageView>();
}

// ---------------------------------------------------------------------------------------------
// TKClass_GraphicPage

void TKClass_GraphicPage::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The paper has to exist before the views, since the first view is centred on its size.
    InitKolvexClass(ClassOf<TKClass_PageParams>(), ObjPageParams);
    InitKolvexClass(ClassOf<TKClass_ProjectionParams>(), ObjProjectionParams);
    if (InitKolvexClass(ClassOf<TKClass_ProjectionUnits>(), ObjPositionUnits))
        PositionUnits()->AddProjectionUnit(QString(), 100.0);
    if (InitKolvexClass(ClassOf<TKClass_ProjectionUnits>(), ObjSizeUnits)) {
        SizeUnits()->AddProjectionUnit(QStringLiteral("km"), 100000.0);
        SizeUnits()->AddProjectionUnit(QStringLiteral("m"), 100.0);
        SizeUnits()->AddProjectionUnit(QStringLiteral("cm"), 1.0);
    }
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropDefaultUnitFactor))
        SetDefaultUnitFactor(100.0);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropDefaultUnitName))
        SetDefaultUnitName(QStringLiteral("cm"));
    // Remembered because the active index is declared only after the views. A fresh history must
    // start at index 0, whatever value that property holds.
    const bool freshViews = InitKolvexClass(ClassOf<TKClass_PageViews>(), ObjPageViews);
    // For the default paper the centre is 1050, 1485; a loaded paper gives its own centre.
    if (freshViews)
        PageViews()->AddPageView(PageParams()->PageSizeX() / 2, PageParams()->PageSizeY() / 2, 1.0);
    InitProperty(ClassOf<TK_PropertyByte>(), PropActivePageView);
    if (freshViews)
        SetActivePageView(0);
}

void TKClass_GraphicPage::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ActiveGraphPage = 1;
    PageInformation = TPageInformation();
    ObjPosPoint = TKL_ObjPKoord();
}

void TKClass_GraphicPage::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    const qsizetype count = PageViews()->Count();
    // Three views with a stored index of 7 give index 2. The cast can't lose anything, because
    // count is here no larger than a byte value. An empty list leaves the index as it is.
    if (count > 0 && ActivePageView() >= count)
        SetActivePageView(quint8(count - 1));
}

void TKClass_GraphicPage::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    TK_GraphicPage_impl::noClipboard(info);
}

double TKClass_GraphicPage::GetWX(qint32 x) const
{
    const TKClass_ProjectionParams* p = ProjectionParams();
    // Converted to double before subtracting, so that two distant positions can't overflow 32
    // bits. With PaperPosX 100, WorldPosX 5 and scale 0.01, x = 350 gives 7.5 to the right and 2.5
    // against it.
    const double delta = p->XDirectionRight() ? double(x) - p->PaperPosX() : double(p->PaperPosX()) - x;
    return p->WorldPosX() + p->ScaleX() * delta;
}

double TKClass_GraphicPage::GetWY(qint32 y) const
{
    const TKClass_ProjectionParams* p = ProjectionParams();
    const double delta = p->YDirectionDown() ? double(y) - p->PaperPosY() : double(p->PaperPosY()) - y;
    return p->WorldPosY() + p->ScaleY() * delta;
}

qint32 TKClass_GraphicPage::GetPX(double x) const
{
    const TKClass_ProjectionParams* p = ProjectionParams();
    // The reverse of GetWX: in its example 7.5 leads back to 350. A world value between two page
    // units goes to the nearer one, so 7.504 also gives 350.
    return TK_GraphicPage_impl::pagePosition(p->PaperPosX(), x - p->WorldPosX(), p->ScaleX(), p->XDirectionRight());
}

qint32 TKClass_GraphicPage::GetPY(double y) const
{
    const TKClass_ProjectionParams* p = ProjectionParams();
    return TK_GraphicPage_impl::pagePosition(p->PaperPosY(), y - p->WorldPosY(), p->ScaleY(), p->YDirectionDown());
}

QString TKClass_GraphicPage::GetKoordTxt(qint32 pageCoordinate, const TKClass_ProjectionUnits* units,
                                         double worldCoordinate) const
{
    double value = 0;
    QString unitName;
    // Only one of the two coordinates counts: the world value with projection, the page value
    // without. Callers pass both and need not know the mode.
    if (ProjectionParams()->UseProjection()) {
        value = worldCoordinate;
        unitName = DefaultUnitName();
        const qsizetype count = units ? units->Count() : 0;
        if (count > 0) {
            // The last unit has the smallest factor and serves values too small for any other: 0.5
            // in the fresh size units reads 0.50 cm.
            const TKClass_ProjectionUnit* chosen = units->Unit(count - 1);
            const double magnitude = std::fabs(worldCoordinate);
            for (qsizetype i = 0; i < count; ++i) {
                // Strictly below, so exactly 100 still reads 100.00 cm and not 1.00 m. Comparing
                // the magnitude lets negative values find the same unit, while the division below
                // keeps the sign: -250000 reads -2.50 km.
                if (units->Unit(i)->ProjectionUnitFactor() < magnitude) {
                    chosen = units->Unit(i);
                    break;
                }
            }
            value = worldCoordinate / chosen->ProjectionUnitFactor();
            unitName = chosen->ProjectionUnitName();
        }
    } else {
        // With the default factor of 100, a page value of 2100 reads 21.00 cm.
        value = pageCoordinate / DefaultUnitFactor();
        unitName = DefaultUnitName();
    }
    return FormatText(QStringLiteral(": %0.2f %s"), {value, unitName});
}

QString TKClass_GraphicPage::StatusText(quint16 labelMessage, qint32 pageCoordinate,
                                        const TKClass_ProjectionUnits* units, double worldCoordinate) const
{
    return u' ' + GetResMessage(labelMessage) + GetKoordTxt(pageCoordinate, units, worldCoordinate);
}

QString TKClass_GraphicPage::GetPosXTxt() const
{
    using namespace TK_GraphicPage_impl;
    // The type changes only the label; point 1 is shown either way.
    const quint16 label = ObjPosPoint.ObjPointType == kPointCursor ? kMsgCurX : kMsgPosX;
    return StatusText(label, ObjPosPoint.ObjPointX1, PositionUnits(), ObjPosPoint.ObjPointWX1);
}

QString TKClass_GraphicPage::GetPosYTxt() const
{
    using namespace TK_GraphicPage_impl;
    const quint16 label = ObjPosPoint.ObjPointType == kPointCursor ? kMsgCurY : kMsgPosY;
    return StatusText(label, ObjPosPoint.ObjPointY1, PositionUnits(), ObjPosPoint.ObjPointWY1);
}

QString TKClass_GraphicPage::GetWideXTxt() const
{
    using namespace TK_GraphicPage_impl;
    const quint8 type = ObjPosPoint.ObjPointType;
    if (type == kPointCursor)
        return QString();
    // Every type other than cursor, line and circle ends at the width label, so a new type needs
    // its own case only if it wants another text.
    const quint16 label = type == kPointLine ? kMsgEndX : type == kPointCircle ? kMsgRadius : kMsgWidth;
    return StatusText(label, ObjPosPoint.ObjPointX2, SizeUnits(), ObjPosPoint.ObjPointWX2);
}

QString TKClass_GraphicPage::GetWideYTxt() const
{
    using namespace TK_GraphicPage_impl;
    const quint8 type = ObjPosPoint.ObjPointType;
    // A circle has a single radius, which GetWideXTxt already shows.
    if (type == kPointCursor || type == kPointCircle)
        return QString();
    const quint16 label = type == kPointLine ? kMsgEndY : kMsgHeight;
    return StatusText(label, ObjPosPoint.ObjPointY2, SizeUnits(), ObjPosPoint.ObjPointWY2);
}

QString TKClass_GraphicPage::GetPagePosXTxt(qint32 x) const
{
    // Takes the position from the caller and does not read ObjPosPoint, so the text does not
    // depend on the object being edited.
    return StatusText(TK_GraphicPage_impl::kMsgPosX, x, PositionUnits(), GetWX(x));
}

QString TKClass_GraphicPage::GetPagePosYTxt(qint32 y) const
{
    return StatusText(TK_GraphicPage_impl::kMsgPosY, y, PositionUnits(), GetWY(y));
}

QString TKClass_GraphicPage::GetPageSizeXTxt(qint32 x) const
{
    return StatusText(TK_GraphicPage_impl::kMsgWidth, x, PositionUnits(), GetWX(x));
}

QString TKClass_GraphicPage::GetPageSizeYTxt(qint32 y) const
{
    return StatusText(TK_GraphicPage_impl::kMsgHeight, y, PositionUnits(), GetWY(y));
}

void TKClass_GraphicPage::AddView(qint32 centerX, qint32 centerY, double zoom)
{
    TKClass_PageViews* views = PageViews();
    // Removes from the end, so the indices up to the active one stay valid: with five views and
    // index 2 active, views 4 and 3 go. This happens even if no view is added below, so a call
    // after stepping back always ends the way forward.
    while (views->Count() > qsizetype(ActivePageView()) + 1)
        views->AtFree(views->Count() - 1);
    const TKClass_PageView* last = views->View(views->Count() - 1);
    // Compares exactly, zoom included. Repeating the current view adds no entry, which would
    // otherwise make a step back appear to do nothing.
    if (!last || last->CenterX() != centerX || last->CenterY() != centerY || last->Zoom() != zoom) {
        // Makes room before appending: with 16 views the oldest goes, the others move down by one
        // and the new view gets index 15.
        if (views->Count() >= MaxPageViews)
            views->AtFree(0);
        views->AddPageView(centerX, centerY, zoom);
        views->SetSortIDsByOrder();
    }
    SetActivePageView(quint8(views->Count() > 0 ? views->Count() - 1 : 0));
}

bool TKClass_GraphicPage::GetViewPrev(qint32& centerX, qint32& centerY, double& zoom)
{
    return StepView(-1, centerX, centerY, zoom);
}

bool TKClass_GraphicPage::GetViewNext(qint32& centerX, qint32& centerY, double& zoom)
{
    return StepView(1, centerX, centerY, zoom);
}

bool TKClass_GraphicPage::StepView(qint32 step, qint32& centerX, qint32& centerY, double& zoom)
{
    // Computed in 32 bits, so that a step back from index 0 gives -1 and is refused instead of
    // wrapping to 255.
    const qint32 index = qint32(ActivePageView()) + step;
    const TKClass_PageView* view = index >= 0 ? PageViews()->View(index) : nullptr;
    // At either end of the history the active index and the caller's three values stay untouched.
    if (!view)
        return false;
    SetActivePageView(quint8(index));
    centerX = view->CenterX();
    centerY = view->CenterY();
    zoom = view->Zoom();
    return true;
}
