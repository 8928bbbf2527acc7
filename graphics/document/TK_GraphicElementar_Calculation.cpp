// The element base: change handling, the calculation of depth columns laid out over pages, page
// bounds, the mapping of depths to page y, text alignment inside pictures and depth texts.
#include "graphics/document/TK_GraphicElementar.h"

#include "core/util/NumberUtils.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexGraphicDocumentData.h"
#include "graphics/document/KolvexGraphicGroupData.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar_impl.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TK_GraphicElementar_impl {
namespace {

// Passing this limit sets CalcError 4 in each of the page layouts. It also ends the loop of
// SplitByPictures when a picture overruns even an empty page.
constexpr qint32 kMaxPages = 1000;
// The page of an element outside a graphic.
constexpr qint32 kDefaultPageFX = 2100;
constexpr qint32 kDefaultPageFY = 2970;
// Scales are 16-bit values.
constexpr qint64 kMaxScale = 65535;
// The element height the fit to the page leaves for the header.
constexpr double kFitToPageReserve = 150;
// Quotients of decimal depths (0.3 / 0.1 is 2.9999999999999996) are truncated and rounded up
// with this tolerance.
constexpr double kDepthTolerance = 1e-9;

double TruncDepthQuotient(double quotient)
{
    // The tolerance is added away from zero and the cut then goes towards zero: 2.9999999999999996
    // gives 3 and -2.9999999999999996 gives -3, while 2.7 still gives 2.
    return std::trunc(quotient + (quotient >= 0 ? kDepthTolerance : -kDepthTolerance));
}

// The step a taken candidate scale is rounded up to.
qint64 ScaleStep(qint64 candidate)
{
    // The upper bounds are exclusive: 199 is rounded in steps of 25, 200 in steps of 50.
    // CheckAutoScaling rounds upwards with the step, so 137 becomes 150 and 201 becomes 250.
    if (candidate < 100)
        return 10;
    if (candidate < 200)
        return 25;
    if (candidate < 500)
        return 50;
    if (candidate < 1000)
        return 100;
    if (candidate < 10000)
        return 500;
    return 1000;
}

// The first of 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50 above a twentieth of the page's depth length,
// else 100.
double DepthStep(double pageLength)
{
    constexpr double steps[] = {0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50};
    for (const double step : steps) {
        // The comparison is strict: a length of 24 gives 1.2 and so step 2, and a length of 20
        // gives exactly 1 and also step 2.
        if (step > pageLength / 20)
            return step;
    }
    return 100;
}

// A depth difference as a page length at the scale.
qint32 PageOffset(double depthDifference, double outScale)
{
    // The scale is depth per page unit, so a difference of 2.5 at scale 0.01 lies 250 units down
    // the page.
    return RoundToInt(depthDifference / outScale);
}

// BasePY as it was before the master layout, on every path out of it.
class TBasePYRestore {
public:
    // The constructor keeps BasePY, and Value hands it to the split methods, which set it again at
    // each page break. The destructor covers the layouts without a break, the error returns and
    // exceptions.
    explicit TBasePYRestore(TKClass_GraphicBasic& basic)
        : FBasic(basic)
        , FValue(basic.BasePY())
    {
    }
    ~TBasePYRestore() { FBasic.SetBasePY(FValue); }
    TBasePYRestore(const TBasePYRestore&) = delete;
    TBasePYRestore& operator=(const TBasePYRestore&) = delete;
    qint32 Value() const { return FValue; }

private:
    // Held by reference, so the basic object must outlive the guard.
    TKClass_GraphicBasic& FBasic;
    qint32 FValue;
};

} // namespace
} // namespace TK_GraphicElementar_impl

// ---- Change handling ----

void TKClass_GraphicElementar::PropertyChangeRedraw(TK_Kolvex*)
{
    ClearScreenBuffer();
    FinalLegendCalculation();
    RefreshDependingElements();
    AddRectToUpdNew(ScreenRefreshRectangle);
}

void TKClass_GraphicElementar::PropertyChangeCalcDraw(TKolvexDC& CalcDC, TK_Kolvex*)
{
    FinalLegendCalculation();
    RefreshDependingElements();
    // The rectangle held so far is queued before CalcDraw, and ElementarCalcDraw queues the newly
    // calculated one. An element that shrinks or moves thus has its former area refreshed too.
    AddRectToUpdNew(ScreenRefreshRectangle);
    CalcDraw(CalcDC);
}

void TKClass_GraphicElementar::PropertyChangeCalcDrawPict(TKolvexDC& CalcDC)
{
    AddRectToUpdNew(ScreenRefreshRectangle);
    ClearElementPictures();
    CreateElementPictures();
    CheckNewMasterCalcDraw(CalcDC);
    RefreshDependingElements();
}

void TKClass_GraphicElementar::PropertyChangeCalcDrawPictDC()
{
    TKolvexReferenceDC context;
    PropertyChangeCalcDrawPict(context.DC());
}

void TKClass_GraphicElementar::PropertyChangeRange(TKolvexDC& CalcDC)
{
    CheckGroupScaleSettings();
    ClearRectUpdNew();
    CreateAllPictures();
    CheckNewMasterCalcDraw(CalcDC);
}

void TKClass_GraphicElementar::PropertyChangeScale(TKolvexDC& CalcDC)
{
    CheckGroupScaleSettings();
    ClearRectUpdNew();
    CheckNewMasterCalcDraw(CalcDC);
}

void TKClass_GraphicElementar::CheckGroupScaleSettings()
{
    if (IKolvexGraphicGroupData* group = GroupData())
        group->CheckScaleField();
}

void TKClass_GraphicElementar::CheckNewMasterCalcDraw(TKolvexDC& CalcDC)
{
    // The group sets its master again before the recalculation, and CalcDraw runs on the element
    // it returns, because the other elements take their pages from the master. Without one this
    // element is calculated itself.
    TKClass_GraphicElementar* master = SetMasterElementInGroup();
    (master ? master : this)->CalcDraw(CalcDC);
}

void TKClass_GraphicElementar::CreateElementPicturesCalcDrawDC()
{
    ClearElementPictures();
    CreateElementPictures();
    CalcDrawDC();
}

bool TKClass_GraphicElementar::CalcOKAndHasPict()
{
    return CalcOK && HasPict();
}

// ---- Recalculation ----

void TKClass_GraphicElementar::CalcDraw(TKolvexDC& CalcDC)
{
    ElementarCalcDraw(CalcDC);
}

void TKClass_GraphicElementar::ElementarCalcDraw(TKolvexDC&)
{
    ClearScreenBuffer();
    SetExtention();
    AddRectToUpdNew(CalculateScreenRefreshRectangle());
}

void TKClass_GraphicElementar::CalcDrawDC()
{
    TKolvexReferenceDC context;
    CalcDraw(context.DC());
}

TWO_System TKClass_GraphicElementar::CalculationPageWorld() const
{
    using namespace TK_GraphicElementar_impl;
    const TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
    const TKClass_PageParams* params = page ? page->PageParams() : nullptr;
    const qint32 width = params ? params->PageSizeX() : kDefaultPageFX;
    const qint32 height = params ? params->PageSizeY() : kDefaultPageFY;
    // One dpi value converts both sides of the page, so a page unit has the same pixel size across
    // and down. It comes from the reference device, not from the DC handed to the calculation.
    const qint32 dpi = KolvexReferenceDevice()->logicalDpiY();
    return TWO_System(0, height, width, 0, 0, MM10ToPixels(dpi, height), MM10ToPixels(dpi, width), 0, false,
                      FitType::UnFit);
}

// ---- Depth layout ----

void TKClass_GraphicElementar::DoCalculation(TKolvexDC& CalcDC, bool ZeroBased)
{
    // CalcOK starts false and turns true only when a layout has worked, so an early return counts
    // as failed. CalcError tells why: 1 the master has no valid layout, 2 the scale cannot be
    // used, 3 CalculatePlace refused, 4 too many pages, 7 no other element serves as master.
    // PrepareCalculation can return further codes.
    CalcOK = false;
    CalcError = 0;
    TKClass_GraphicBasic* basic = Basic();
    if (!basic || !GetGroupScaleProperties())
        return;
    if (HasPict()) {
        // The calculation's world must not change the minimum extent of the drawing.
        TW2PixGuard keepW2Pix;
        const TWO_System world = CalculationPageWorld();
        try {
            CalcError = PrepareCalculation(world);
            if (CalcError == 0) {
                CorrectBasePY(world);
                if (IsMaster) {
                    CalculateMaster(CalcDC, world);
                    CorrectBasePY(world);
                } else {
                    // An element that is not the master can only follow pages already laid out, so
                    // the master's DoCalculation has to run before this one; otherwise CalcError
                    // becomes 1.
                    TKClass_GraphicElementar* master = GetMasterElementFromGroup();
                    const TKClass_GraphicBasic* masterBasic = master && master != this ? master->Basic() : nullptr;
                    if (!masterBasic) {
                        CalcError = 7;
                    } else if (master->CalcOK) {
                        // Both elements get the same height below their BasePY: a master with
                        // YWide 2000 and BasePY 200 and an own BasePY of 150 give YWide 1950,
                        // which leaves 1800 in each. The same depth range then needs the same room
                        // in both.
                        basic->SetYWide(masterBasic->YWide() + basic->BasePY() - masterBasic->BasePY());
                        CalculateNoMaster(CalcDC, world, ZeroBased, *master);
                    } else {
                        CalcError = 1;
                    }
                }
            }
        } catch (...) {
            // ReleaseCalculation is the counterpart of PrepareCalculation and runs on both ways
            // out, also after PrepareCalculation has returned an error code.
            ReleaseCalculation();
            throw;
        }
        ReleaseCalculation();
    }
    if (!CalcOK) {
        // Without a layout the element gives up its BasePY strip: YWide 1000 with BasePY 100
        // becomes 900 with BasePY 0. BeginPY and BasePY have to be read before SetBasePY clears
        // the strip.
        basic->SetYPos(basic->BeginPY());
        basic->SetYWide(basic->YWide() - basic->BasePY());
        basic->SetBasePY(0);
        InnerBottom = basic->YWide();
    }
}

void TKClass_GraphicElementar::CorrectBasePX(const TWO_System& World)
{
    TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    const qint32 previous = basic->BasePX();
    const qint32 current = CalculateBasePX(World);
    if (current != previous) {
        // The right edge and the line XPos + BasePX stay where they are; a wider strip grows to
        // the left.
        basic->SetXPos(basic->XPos() + previous - current);
        basic->SetXWide(basic->XWide() + current - previous);
        basic->SetBasePX(current);
    }
    InnerRight = basic->XWide();
}

void TKClass_GraphicElementar::CorrectBasePY(const TWO_System& World)
{
    TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    const qint32 previous = basic->BasePY();
    const qint32 current = CalculateBasePY(World);
    if (current != previous) {
        // The bottom edge and the line YPos + BasePY stay in place while the strip grows upwards:
        // YPos 500, YWide 1000 and BasePY 100 become 450, 1050 and 150. Drawn depths therefore
        // keep their position when the strip changes.
        basic->SetYPos(basic->YPos() + previous - current);
        basic->SetYWide(basic->YWide() + current - previous);
        basic->SetBasePY(current);
    }
    InnerBottom = basic->YWide();
}

bool TKClass_GraphicElementar::CheckAutoScaling()
{
    using namespace TK_GraphicElementar_impl;
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    const TKClass_GraphicBasic* basic = Basic();
    if (!scale || !basic)
        return false;
    double sum = 0;
    double largest = 0;
    // The method answers whether the largest value fits the height at the group's scale. On the
    // way it may replace that scale, which the whole group shares, so it is more than a test.
    GetSumAndMae(sum, largest);
    const double height = basic->YWide();
    const auto failed = [this] {
        CalcError = 2;
        return false;
    };

    bool taken = false;
    double candidate = 0;
    if (scale->FitToPage()) {
        // An element no higher than the reserve has no room to fit into.
        if (height <= kFitToPageReserve)
            return failed();
        // Scales are kept in ten-thousandths: a sum of 20 over 2150 - 150 = 2000 units is 0.01 and
        // gives 100. Fitting replaces the stored scale in either direction, whereas AutoScale
        // below only raises it.
        candidate = std::trunc(sum / (height - kFitToPageReserve) * 10000);
        taken = true;
    } else if (scale->AutoScale()) {
        // The candidate satisfies two demands. A largest value of 30 on a height of 1500 asks for
        // 201, a sum of 900 asks for 301, so 301 is taken if it exceeds the stored scale, and is
        // rounded to 350. A height of 0 or less gives infinity, which is refused below.
        const double byLargest =
            height > 0 ? std::trunc(largest / height * 10000) + 1 : std::numeric_limits<double>::infinity();
        candidate = std::max(byLargest, std::trunc(sum / 3) + 1);
        taken = candidate > double(scale->Scale());
    }
    if (taken) {
        // Computed in 64 bits: a scale beyond 16 bits is refused, not wrapped to a small one.
        if (!(candidate <= double(kMaxScale)))
            return failed();
        const qint64 c = qint64(candidate);
        const qint64 step = ScaleStep(c);
        // Taking off 1 first leaves a multiple as it is: 150 stays 150, 151 becomes 175. Anything
        // above 65000 would round to 66000 and is refused, so 65000 is the largest scale this
        // method stores.
        const qint64 rounded = ((c - 1) / step + 1) * step;
        if (rounded > kMaxScale || rounded < 1)
            return failed();
        scale->SetScale(quint32(rounded));
    }
    // A stored scale of 0 (old files, scale fields) cannot be tested.
    if (scale->Scale() == 0)
        return failed();
    return height >= double(RoundHalfEven(largest / (double(scale->Scale()) / 10000)));
}

void TKClass_GraphicElementar::CalculateMaster(TKolvexDC& CalcDC, const TWO_System& World)
{
    using namespace TK_GraphicElementar_impl;
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    TFlexPages* pages = GetFlexPagesFromGroup();
    TKClass_GraphicBasic* basic = Basic();
    if (!scale || !pages || !basic)
        return;
    pages->Clear();

    if (scale->UserBreak() && scale->UserBreakBy() > 0) {
        const double length = scale->AutoRange() ? GetMaxTiefe() : scale->RangeFinalTo() - scale->RangeFinalFrom();
        // With a user break the page count follows from the interval alone: a length of 25 and an
        // interval of 10 give 3 pages, a length of 0 gives 1. No texts are placed and no page
        // ranges are stored, because GetPageBeg and GetPageEnd compute the bounds from the
        // interval.
        const double count = std::ceil(length / scale->UserBreakBy() - kDepthTolerance);
        if (!(count <= kMaxPages)) {
            CalcError = 4;
            return;
        }
        pages->PageCount = std::max(1, qint32(count));
        InnerBottom = basic->YWide();
        CalcOK = true;
        return;
    }
    // With automatic breaks a picture may continue on the next page, so its height need not fit.
    // Without them each picture has to stay on one page, and the scale is checked first and raised
    // or fitted if the settings ask for it.
    if (!scale->AutoBreak() && !CheckAutoScaling()) {
        CalcError = 2;
        return;
    }
    const double outScale = scale->GraphicOutScale();
    // A scale of 0 maps no depth to the page.
    if (!(outScale > 0) || !std::isfinite(outScale)) {
        CalcError = 2;
        return;
    }

    {
        TBasePYRestore restore(*basic);
        // The group's extra strip belongs to page 1: the splits set the saved BasePY again at a
        // break, and CalculateLayerY adds the strip only for page 1. It has to be set before
        // BeginPY is read, so that the first text starts below it.
        if (scale->MoveNullBase())
            basic->SetBasePY(restore.Value() + GetGroupMaxBasePY());
        ScreenActTextBegin = World.ConWY(basic->BeginPY());
        const qint32 pageBottom = World.ConWY(basic->YPos() + basic->YWide());
        pages->PageCount = 1;
        if (PictCount() > 0) {
            if (scale->AutoBreak())
                SplitByDepth(CalcDC, World, *pages, outScale, pageBottom, restore.Value());
            else
                SplitByPictures(CalcDC, World, *pages, outScale, pageBottom, restore.Value());
        }
    }
    CalcOK = CalcError == 0;
}

void TKClass_GraphicElementar::SplitByPictures(TKolvexDC& CalcDC, const TWO_System& World, TFlexPages& Pages,
                                               double OutScale, qint32 PageBottom, qint32 BasePYBefore)
{
    using namespace TK_GraphicElementar_impl;
    TKClass_GraphicBasic& basic = *Basic();
    const qint32 count = PictCount();
    // The open range reaches to the last picture and is cut when a page breaks: five pictures with
    // a break at index 3 give 0 to 2 and 3 to 4. A break at index 0 leaves page 1 with 0 to -1, a
    // page without pictures.
    Pages.PagePictures.append(TPagePictRange{0, count - 1});
    double pageTop = PictHG(0);
    // The placement changes only at page breaks.
    qint32 beginPY = basic.BeginPY();
    QString text;
    qint32 i = 0;
    while (i < count) {
        const double top = PictHG(i);
        const double bottom = PictLG(i);
        ScreenRealPictureBegin = World.ConWY(beginPY + PageOffset(top - pageTop, OutScale));
        ScreenActTextEnd = World.ConWY(beginPY + PageOffset(bottom - pageTop, OutScale));
        text.clear();
        if (!CalculatePlace(CalcDC, World, text, bottom - top, i)) {
            CalcError = 3;
            return;
        }
        // CheckTextAlign leaves in ScreenActTextBegin the place where the next text may start, so
        // a value below the page bottom means that the last text ran over. i is not advanced at a
        // break, and the same picture is placed again from the top of the new page.
        if (PageBottom < ScreenActTextBegin || PageBottom < ScreenActTextEnd) {
            // The picture and its text move to a new page.
            if (Pages.PageCount >= kMaxPages) {
                CalcError = 4;
                return;
            }
            Pages.PagePictures.last().EndPic = i - 1;
            ++Pages.PageCount;
            Pages.PagePictures.append(TPagePictRange{i, count - 1});
            pageTop = top;
            basic.SetBasePY(BasePYBefore);
            beginPY = basic.BeginPY();
            ScreenActTextBegin = World.ConWY(beginPY);
            continue;
        }
        ++i;
    }
    Pages.PagePictures.last().EndPic = count - 1;
    const qint32 lastOfPage1 = Pages.PagePictures.first().EndPic;
    InnerBottom = lastOfPage1 >= 0 ? RoundToInt(PictLG(lastOfPage1) / OutScale) : 0;
}

void TKClass_GraphicElementar::SplitByDepth(TKolvexDC& CalcDC, const TWO_System& World, TFlexPages& Pages,
                                            double OutScale, qint32 PageBottom, qint32 BasePYBefore)
{
    using namespace TK_GraphicElementar_impl;
    TKClass_GraphicBasic& basic = *Basic();
    const qint32 count = PictCount();
    // The depth one page holds: YWide 2200 less BasePY 200 at scale 0.01 is 20.
    const double length = (basic.YWide() - basic.BasePY()) * OutScale;
    const double step = DepthStep(length);
    double begin = PictHG(0);
    // The placement changes only at page breaks.
    qint32 beginPY = basic.BeginPY();
    Pages.PageDepths.append(TPageDepthRange{begin, begin});
    // Each page ends where the next begins.
    const auto newPage = [&](double breakDepth) {
        if (Pages.PageCount >= kMaxPages) {
            CalcError = 4;
            return false;
        }
        Pages.PageDepths.last().EndDepth = breakDepth;
        ++Pages.PageCount;
        Pages.PageDepths.append(TPageDepthRange{breakDepth, breakDepth});
        begin = breakDepth;
        basic.SetBasePY(BasePYBefore);
        beginPY = basic.BeginPY();
        ScreenActTextBegin = World.ConWY(beginPY);
        return true;
    };

    QString text;
    double previousBottom = 0;
    qint32 i = 0;
    while (i < count) {
        const double pictureTop = PictHG(i);
        const double bottom = PictLG(i);
        // A picture continued from the page before counts from this page's begin, so its text is
        // placed within the part that lies here.
        const double top = std::max(pictureTop, begin);
        const qint32 yBottom = World.ConWY(beginPY + PageOffset(bottom - begin, OutScale));
        if (PageBottom < yBottom && i > 0) {
            // A page whose last tenth holds the previous picture's bottom breaks there.
            const double used = previousBottom - begin;
            // With a length of 20 the page breaks at the previous bottom if that lies 18 to 20
            // below its begin. After the break the distance is 0, so the retry of the same picture
            // does not break here again.
            if (length - length / 10 <= used && used <= length) {
                if (!newPage(previousBottom))
                    return;
                continue;
            }
        }
        ScreenRealPictureBegin = World.ConWY(beginPY + PageOffset(top - begin, OutScale));
        ScreenActTextEnd = yBottom;
        text.clear();
        if (!CalculatePlace(CalcDC, World, text, bottom - top, i)) {
            CalcError = 3;
            return;
        }
        if (PageBottom < ScreenActTextBegin || PageBottom < ScreenActTextEnd || PageBottom < yBottom) {
            if (PageBottom < yBottom) {
                // The picture continues on a page that begins at a round depth.
                if (!newPage(step * TruncDepthQuotient(begin / step) + step * TruncDepthQuotient(length / step)))
                    return;
                continue;
            }
            // Only the text ran over while the picture ends on this page, so the next page begins
            // at the picture's bottom and the loop moves on to the next picture.
            if (!newPage(bottom))
                return;
        }
        previousBottom = bottom;
        ++i;
    }
    // If the text of the last picture ran over, the last page begins at that picture's bottom and
    // also ends there.
    Pages.PageDepths.last().EndDepth = std::max(begin, PictLG(count - 1));
    InnerBottom = RoundToInt(Pages.PageDepths.first().BeginDepth / OutScale);
}

void TKClass_GraphicElementar::CalculateNoMaster(TKolvexDC& CalcDC, const TWO_System& World, bool ZeroBased,
                                                 TKClass_GraphicElementar& Master)
{
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    TKClass_GraphicBasic* basic = Basic();
    if (!scale || !basic)
        return;
    if (!(scale->UserBreak() && scale->UserBreakBy() > 0)) {
        const double outScale = scale->GraphicOutScale();
        const qint32 pageCount = Master.GetPageC();
        const qint32 count = PictCount();
        QString text;
        for (qint32 page = 1; page <= pageCount; ++page) {
            ScreenActTextBegin = World.ConWY(basic->BeginPY());
            // The pages are the master's, the pictures this element's own. A picture across a page
            // end is placed once on each page with the part lying there: 8 to 12 over pages 0 to
            // 10 and 10 to 20 gives 8 to 10 and 10 to 12.
            const double pageBegin = Master.GetPageBeg(page);
            const double pageEnd = Master.GetPageEnd(page);
            for (qint32 i = 0; i < count; ++i) {
                double start = 0;
                double end = 0;
                qint32 top = 0;
                qint32 bottom = 0;
                if (!CalculateLayerY(start, end, top, bottom, outScale, PictLG(i), PictHG(i), pageEnd, pageBegin, page))
                    continue;
                ScreenRealPictureBegin = World.ConWY(top);
                ScreenActTextEnd = World.ConWY(bottom);
                text.clear();
                if (!CalculatePlace(CalcDC, World, text, end - start, i)) {
                    CalcError = 3;
                    return;
                }
                // The rest of a last picture cut at the page end.
                if (ZeroBased && i == count - 1 && end < PictLG(i)) {
                    text.clear();
                    // The index is one past the last picture, so CalculatePlace has to accept
                    // PictCount() together with a height of 0.
                    if (!CalculatePlace(CalcDC, World, text, 0.0, i + 1)) {
                        CalcError = 3;
                        return;
                    }
                }
            }
        }
    }
    InnerBottom = basic->YWide();
    CalcOK = true;
}

// ---- Depths on the page ----

bool TKClass_GraphicElementar::CalculateLayerY(double& NewStart, double& NewEnd, TKRect& Rect, double OutScale,
                                               double IntervalEnd, double IntervalStart, double PageEnd,
                                               double PageStart, qint32 Page)
{
    using namespace TK_GraphicElementar_impl;
    // The scale is tested before PageOffset divides by it. Equal page bounds are refused, so the
    // 0.0 that GetPageBeg and GetPageEnd both return without a layout yields no position. On false
    // the output arguments stay untouched.
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!scale || !(OutScale > 0) || !(PageStart < PageEnd))
        return false;
    const double start = std::max(IntervalStart, PageStart);
    const double end = std::min(IntervalEnd, PageEnd);
    // An interval without thickness belongs to the page if it lies at its begin or inside, not at
    // its end: depth 10 between pages 0 to 10 and 10 to 20 falls on the second only. A thicker
    // interval must share more than a bound with the page.
    const bool overlaps = IntervalStart == IntervalEnd ? PageStart <= IntervalStart && IntervalStart < PageEnd
                                                       : start < end;
    if (!overlaps)
        return false;
    NewStart = start;
    NewEnd = end;
    if (Page <= 0) {
        const TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
        Page = page ? page->ActiveGraphPage : 1;
    }
    qint32 zeroLine = GetNullBaseLine();
    double reference = PageStart;
    // Page 1 measures from 0 or from RangeFrom, later pages from their own begin. At scale 0.01
    // depth 5 lies 500 units below the zero line on a page 1 that starts from 0, but 200 units
    // below it on a later page beginning at 3.
    if (Page == 1) {
        reference = scale->AutoRange() ? 0.0 : scale->RangeFrom();
        if (scale->MoveNullBase())
            zeroLine += GetGroupMaxBasePY();
    }
    Rect = TKRect{ExtR.Left, zeroLine + PageOffset(start - reference, OutScale), ExtR.Right,
                  zeroLine + PageOffset(end - reference, OutScale)};
    return true;
}

bool TKClass_GraphicElementar::CalculateLayerY(qint32& Top, qint32& Bottom, double OutScale, double IntervalEnd,
                                               double IntervalStart, double PageEnd, double PageStart, qint32 Page)
{
    double start = 0;
    double end = 0;
    return CalculateLayerY(start, end, Top, Bottom, OutScale, IntervalEnd, IntervalStart, PageEnd, PageStart, Page);
}

bool TKClass_GraphicElementar::CalculateLayerY(const TWO_System& World, bool SetScreen, qint32& Top, qint32& Bottom,
                                               double OutScale, double IntervalEnd, double IntervalStart,
                                               double PageEnd, double PageStart, qint32 Page)
{
    if (!CalculateLayerY(Top, Bottom, OutScale, IntervalEnd, IntervalStart, PageEnd, PageStart, Page))
        return false;
    if (SetScreen) {
        // CheckTextAlign aligns to these two values, so SetScreen is meant for a call that is
        // followed by placing a text.
        ScreenRealPictureBegin = World.ConWY(Top);
        ScreenActTextEnd = World.ConWY(Bottom);
    }
    return true;
}

bool TKClass_GraphicElementar::CalculateLayerY(double& NewStart, double& NewEnd, qint32& Top, qint32& Bottom,
                                               double OutScale, double IntervalEnd, double IntervalStart,
                                               double PageEnd, double PageStart, qint32 Page)
{
    TKRect rect;
    if (!CalculateLayerY(NewStart, NewEnd, rect, OutScale, IntervalEnd, IntervalStart, PageEnd, PageStart, Page))
        return false;
    Top = rect.Top;
    Bottom = rect.Bottom;
    return true;
}

bool TKClass_GraphicElementar::CalculateLayerY(qint32& Top, double OutScale, double Depth, double PageEnd,
                                               double PageStart, qint32 Page)
{
    if (!(PageStart < PageEnd) || Depth < PageStart || Depth > PageEnd)
        return false;
    qint32 other = 0;
    // At the page begin an interval without thickness works. At the page end it would be refused,
    // so any other depth is taken as the bottom of an interval from the page begin, and a depth
    // equal to PageEnd still gets its position.
    if (Depth == PageStart)
        return CalculateLayerY(Top, other, OutScale, Depth, Depth, PageEnd, PageStart, Page);
    // The bottom of the interval from the page start down to the depth.
    return CalculateLayerY(other, Top, OutScale, Depth, PageStart, PageEnd, PageStart, Page);
}

bool TKClass_GraphicElementar::CalculateLayerY(const TWO_System& World, qint32& DeviceTop, double OutScale,
                                               double Depth, double PageEnd, double PageStart, qint32 Page)
{
    qint32 top = 0;
    if (!CalculateLayerY(top, OutScale, Depth, PageEnd, PageStart, Page))
        return false;
    DeviceTop = World.ConWY(top);
    return true;
}

qint32 TKClass_GraphicElementar::GetNullBaseLine()
{
    const TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return 0;
    // When DoCalculation ends without a layout it moves YPos to the former BeginPY and clears
    // BasePY, so YPos itself is then the zero line.
    if (!CalcOK)
        return basic->YPos();
    if (IsMaster)
        return basic->BeginPY();
    // The elements of a group draw depths from the master's line, so equal depths lie side by side
    // even where their BasePY differs.
    const TKClass_GraphicElementar* master = GetMasterElementFromGroup();
    const TKClass_GraphicBasic* masterBasic = master ? master->Basic() : nullptr;
    return masterBasic ? masterBasic->BeginPY() : basic->YPos();
}

// ---- Page bounds ----

double TKClass_GraphicElementar::GetPageBeg(qint32 Page)
{
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!scale || !CalcOKAndHasPict())
        return 0.0;
    if (scale->UserBreak() && scale->UserBreakBy() > 0)
        return GetDrawVonUserBreak(Page);
    if (!IsMaster) {
        // Comparing with this prevents an endless recursion when the group names this element as
        // master while IsMaster is not set.
        TKClass_GraphicElementar* master = GetMasterElementFromGroup();
        return master && master != this ? master->GetPageBeg(Page) : 0.0;
    }
    const TFlexPages* pages = GetFlexPagesFromGroup();
    const qint32 count = PictCount();
    if (!pages || Page < 1 || Page > pages->PageCount || count <= 0)
        return 0.0;
    // With automatic breaks a page is stored as depths, otherwise as picture indexes that are
    // turned into depths here. The clamp keeps the index valid for PictHG if there are fewer
    // pictures now than during the layout.
    double begin = scale->AutoBreak() ? pages->BeginDepth(Page)
                                      : PictHG(std::clamp(pages->BeginPic(Page), 0, count - 1));
    const TKClass_GraphicBasic* basic = Basic();
    if (Page == 1 && scale->AutoRange() && basic && basic->BasePY() > 0)
        begin = std::min(begin, PictHG(0));
    return begin;
}

double TKClass_GraphicElementar::GetPageEnd(qint32 Page)
{
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!scale || !CalcOKAndHasPict())
        return 0.0;
    if (scale->UserBreak() && scale->UserBreakBy() > 0)
        return GetDrawBisUserBreak(Page);
    if (!IsMaster) {
        TKClass_GraphicElementar* master = GetMasterElementFromGroup();
        return master && master != this ? master->GetPageEnd(Page) : 0.0;
    }
    const TFlexPages* pages = GetFlexPagesFromGroup();
    const qint32 count = PictCount();
    if (!pages || Page < 1 || Page > pages->PageCount || count <= 0)
        return 0.0;
    if (scale->AutoBreak())
        return pages->EndDepth(Page);
    const qint32 first = std::clamp(pages->BeginPic(Page), 0, count - 1);
    const qint32 last = pages->EndPic(Page);
    // A page that holds no picture ends where it begins.
    return last < first ? PictHG(first) : PictLG(std::min(last, count - 1));
}

double TKClass_GraphicElementar::GetPageMeter()
{
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    const TKClass_GraphicBasic* basic = Basic();
    if (!scale || !basic)
        return 0.0;
    if (scale->UserBreak() && scale->UserBreakBy() > 0)
        return scale->UserBreakBy();
    return (basic->YWide() - basic->BasePY()) * scale->GraphicOutScale();
}

double TKClass_GraphicElementar::GetDrawVonUserBreakD()
{
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!scale || !(scale->UserBreakBy() > 0))
        return 0.0;
    const double by = scale->UserBreakBy();
    // The start is cut to a multiple of the interval: RangeFrom 25 and interval 10 begin at 20.
    // Through the tolerance RangeFrom 0.3 with interval 0.1 begins at 0.3 and not one interval
    // earlier.
    return TK_GraphicElementar_impl::TruncDepthQuotient(scale->RangeFrom() / by) * by;
}

double TKClass_GraphicElementar::GetDrawVonUserBreak(qint32 Page)
{
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!scale || !(scale->UserBreakBy() > 0))
        return 0.0;
    return GetDrawVonUserBreakD() + scale->UserBreakBy() * (Page - 1);
}

double TKClass_GraphicElementar::GetDrawBisUserBreak(qint32 Page)
{
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!scale || !(scale->UserBreakBy() > 0))
        return 0.0;
    // Pages count from 1: with a start of 20 and an interval of 10, page 3 covers 40 to 50. The
    // end of a page is the same expression as the begin of the next, so no gap arises between
    // them.
    return GetDrawVonUserBreakD() + scale->UserBreakBy() * Page;
}

// ---- Texts ----

void TKClass_GraphicElementar::CheckTextAlign(qint32 Alignment, bool AllowHoles, qint32& BlockTop, qint32 BlockHeight,
                                              qint32 NetHeight)
{
    const qint32 pictureTop = ScreenRealPictureBegin;
    const qint32 pictureBottom = ScreenActTextEnd;
    qint32 start = ScreenActTextBegin;
    if (AllowHoles) {
        // With holes allowed, a text moves down to its picture, but one taller than the picture
        // starts early enough to end at its bottom: top 100, bottom 140, NetHeight 60 and a free
        // place from 50 give 80. Without holes it would start at 100 and end at 160.
        if (start < pictureTop && start < pictureBottom - NetHeight)
            start = std::min(pictureTop, pictureBottom - NetHeight);
    } else {
        start = std::max(start, pictureTop);
    }
    qint32 next = start;
    BlockTop = start;
    // 1 aligns to the top, 2 to the middle, 3 to the bottom. With start 100, picture bottom 200,
    // BlockHeight 40 and NetHeight 50, BlockTop becomes 100, 130 or 160, and the next text may
    // start at 200 in each case.
    switch (Alignment) {
    case 1:
        next = std::max(pictureBottom, start + NetHeight);
        break;
    case 2:
        if (pictureBottom - pictureTop < NetHeight) {
            BlockTop = start + (NetHeight - BlockHeight) / 2;
            next = start + NetHeight;
        } else {
            BlockTop = start + (pictureBottom - start - BlockHeight) / 2;
            next = pictureBottom;
        }
        break;
    case 3:
        next = std::max(pictureBottom, start + NetHeight);
        BlockTop = next - BlockHeight;
        break;
    default:
        break;
    }
    AlignedTextBlockTop = BlockTop;
    // The next call starts from this value, which is how texts push each other down. An alignment
    // other than 1 to 3 reserves no room and only moves it to start.
    ScreenActTextBegin = next;
}

QString TKClass_GraphicElementar::GetAngleTiefenText(qint32 Decimals, double ElevationOffset, double Elevation,
                                                     double Depth)
{
    // The offset comes off before the angle factor, which is applied only if the drawing itself
    // does not use the angle: depth 12, offset 2 and factor 0.5 give 5. As an absolute text with
    // elevation 100 this reads 95.
    double depth = Depth - ElevationOffset;
    if (!UseAngleInGraphic() && UseAngleTiefenText())
        depth *= GetAngleFactorFromFrame();
    return FloatToStrFixedLocal(UseAbsoluteTiefenText() ? Elevation - depth : depth, Decimals);
}

// ---- Scale parameters and the group ----

double TKClass_GraphicElementar::GetOutScaleFromFrame()
{
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    // Without scale parameters 1.0 leaves a caller's product or quotient as it is; the two factor
    // getters below do the same.
    return scale ? scale->GraphicOutScale() : 1.0;
}

bool TKClass_GraphicElementar::UseAngleInGraphic()
{
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    return scale && scale->UseAngleInGraphic();
}

double TKClass_GraphicElementar::GetAngleFactorFromFrame()
{
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    return scale ? scale->AngleFactor : 1.0;
}

bool TKClass_GraphicElementar::UseDepthFactorInGraphic()
{
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    return scale && scale->UseFactor();
}

double TKClass_GraphicElementar::GetDepthFactorFromFrame()
{
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    return scale ? scale->Factor() : 1.0;
}

IKolvexGraphicGroupData* TKClass_GraphicElementar::GroupData() const
{
    // The element may be the group itself, so its own class is tested before its parents. The cast
    // gives null both without a group and for a group lacking the interface, and the callers here
    // check for that.
    const TK_Kolvex* group = IsClassType(GraphicGroupClassID) ? this : GetParentClass(GraphicGroupClassID);
    return dynamic_cast<IKolvexGraphicGroupData*>(const_cast<TK_Kolvex*>(group));
}

TKClass_GraphicElementar* TKClass_GraphicElementar::GetMasterElementFromGroup()
{
    IKolvexGraphicGroupData* group = GroupData();
    return group ? group->GetGroupMasterElement() : nullptr;
}

TKClass_GraphicElementar* TKClass_GraphicElementar::SetMasterElementInGroup()
{
    IKolvexGraphicGroupData* group = GroupData();
    return group ? group->SetGroupMasterElement() : nullptr;
}

qint32 TKClass_GraphicElementar::GetGroupMaxBasePY()
{
    const IKolvexGraphicGroupData* group = GroupData();
    return group ? group->GetMaxBasePY() : 0;
}

TFlexPages* TKClass_GraphicElementar::GetFlexPagesFromGroup()
{
    IKolvexGraphicGroupData* group = GroupData();
    return group ? group->GetGroupFlexPages() : nullptr;
}

qint32 TKClass_GraphicElementar::GetPageC()
{
    const TFlexPages* pages = GetFlexPagesFromGroup();
    // The count comes from the layout of the group's master, so it is current only once the master
    // has been calculated. Outside a group one page is assumed.
    return pages ? pages->PageCount : 1;
}
