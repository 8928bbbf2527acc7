// The graphic document's calculation, page count and active page, and its drawing at page scale
// or stretched into a rectangle; the page geometry of its output.
#include "graphics/document/TK_Graphic.h"

#include "core/collections/TK_Coll.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "db/project/TK_Databases.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/KolvexGraphicNotificationSink.h"
#include "graphics/document/KolvexGraphicOutput.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <algorithm>

namespace TK_GraphicCalculation_impl {
namespace {

// The notifications of the document.
constexpr quint16 kNotifyPageCount = 4;
constexpr quint16 kNotifyShowActLayer = 5;

// The top-level elements in list order.
template <class F>
void forEachElement(const TKClass_GraphicObjects* objects, F&& call)
{
    // A null list gives no rounds at all. Count is read again on each round, and empty slots in
    // the list are skipped, so the callback can rely on getting an existing element.
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        if (TKClass_GraphicElementar* element = objects->Element(i))
            call(*element);
    }
}

} // namespace
} // namespace TK_GraphicCalculation_impl

// ---------------------------------------------------------------------------------------------
// Page geometry

TKRect FittedPageRect(qint32 PageSizeX, qint32 PageSizeY, const TKRect& Rect)
{
    TKRect fitted = Rect;
    // The height is passed before the width, the reverse of this function's own parameters. The
    // copy is fitted in place, so the caller's rectangle stays as it was.
    FitRectCentered(PageSizeY, PageSizeX, fitted);
    return fitted;
}

void MaxExtendSize(qint32 PageSizeX, qint32 PageSizeY, qint32 LargestSide, qint32& Width, qint32& PixelsPerMeter,
                   qint32& Height)
{
    // The results are zeroed before the check, so a page without area or a LargestSide below 1
    // leaves three zeros and not the caller's earlier values.
    Width = 0;
    Height = 0;
    PixelsPerMeter = 0;
    const qint32 largest = std::max(PageSizeX, PageSizeY);
    if (PageSizeX <= 0 || PageSizeY <= 0 || LargestSide < 1)
        return;
    // Page units per pixel, taken from the longer side. A page of 2100 x 2970 with LargestSide
    // 1000 gives 2.97, hence a width of 707 and a height of 1000.
    const double factor = double(largest) / double(LargestSide);
    // The rounded value is capped, so neither side can exceed LargestSide.
    Width = qint32(std::min<qint64>(RoundHalfEven(PageSizeX / factor), LargestSide));
    Height = qint32(std::min<qint64>(RoundHalfEven(PageSizeY / factor), LargestSide));
    // Taken from the rounded width, so it fits the pixels really used. 10000 tenths of a
    // millimetre make a metre: 707 pixels over 0.21 m give 3367.
    PixelsPerMeter = qint32(RoundHalfEven(Width / (PageSizeX / 10000.0)));
}

TWO_System PageOriginalWorld(qint32 PageSizeX, qint32 PageSizeY)
{
    return TWO_System::CreatePage(PageSizeX, PageSizeY);
}

// ---------------------------------------------------------------------------------------------
// Calculation

void TKClass_Graphic::CalcAllDraw(TKolvexDC& calcDC, bool afterLoad)
{
    ClearUpdateRectNew();
    // The flag holds only while the elements are calculated. It is dropped on both ways out,
    // before the page count is taken.
    K4_PrimaryCalc = afterLoad;
    try {
        TK_GraphicCalculation_impl::forEachElement(
            GetGraphicObjects(), [&](TKClass_GraphicElementar& element) { element.CalcDraw(calcDC); });
    } catch (...) {
        // After a failure the flag is reset and the pages are counted from the elements as they
        // stand. An error in that count is swallowed, so that the caller receives the first
        // exception and not a later one.
        K4_PrimaryCalc = false;
        try {
            SetGRLPagesC();
        } catch (...) {
        }
        throw;
    }
    K4_PrimaryCalc = false;
    // Counted after the loop because each element is asked for its pages, and these may depend on
    // the calculation just done.
    SetGRLPagesC();
}

void TKClass_Graphic::CalcAllDraw()
{
    TKolvexReferenceDC context;
    CalcAllDraw(context.DC(), false);
}

void TKClass_Graphic::DoFirstCalc()
{
    using namespace TK_GraphicCalculation_impl;
    // The closing steps run whether the calculation succeeds or not.
    struct TClosing {
        // Holds a reference to the document, not a copy. As the object is declared first in
        // DoFirstCalc, its destructor runs last, after the calculation and the loading of the
        // tables.
        TKClass_Graphic& Graphic;
        ~TClosing()
        {
            // Nothing may leave this destructor: it also runs while an exception from the
            // calculation is under way, and a second one would end the program.
            try {
                Graphic.K4_ResetAllSelection();
                if (Graphic.MsgWinHandle)
                    Graphic.MsgWinHandle->PostGraphicNotification(kNotifyShowActLayer, 0);
                // The database list is the program's: changed on the user-interface thread only.
                if (TKClass_Databases* databases = KolvexOnUserInterfaceThread() ? GetDatabases() : nullptr)
                    databases->ResetChooseRenameDatabases();
            } catch (...) {
            }
        }
    } closing{*this};
    {
        // The inner block gives the reference device back before the tables are loaded. An
        // exception from here reaches the caller, after the closing steps.
        TKolvexReferenceDC context;
        CalcAllDraw(context.DC(), true);
    }
    if (KolvexOnUserInterfaceThread()) {
        // A standard exception while loading the tables is dropped, so the finished calculation
        // still counts as a success.
        try {
            LoadUsedSgnTabs();
        } catch (const std::exception&) {
        }
    }
}

void TKClass_Graphic::LoadUsedSgnTabs(const QString& LibraryName)
{
    TK_GraphicCalculation_impl::forEachElement(
        GetGraphicObjects(), [&](TKClass_GraphicElementar& element) { element.LoadSgnSymTabs(LibraryName); });
}

void TKClass_Graphic::FullReCalculation(bool clearFrameQueryParameters)
{
    TK_GraphicCalculation_impl::forEachElement(GetGraphicObjects(), [&](TKClass_GraphicElementar& element) {
        // Only groups among the top-level elements are refreshed; for other elements the cast
        // gives null. CalcDraw is not called here.
        if (auto* group = ObjectAs<TKClass_GraphicGroup>(&element))
            group->RefreshData(clearFrameQueryParameters);
    });
    // The refreshed data may change how many pages the groups need.
    SetGRLPagesC();
}

void TKClass_Graphic::CalcAllWorldCoord()
{
    TK_GraphicCalculation_impl::forEachElement(GetGraphicObjects(),
                                               [](TKClass_GraphicElementar& element) { element.CalcWorldCoord(); });
}

void TKClass_Graphic::SetGRLPagesC()
{
    using namespace TK_GraphicCalculation_impl;
    // Starting at 1 gives an empty document one page. Elements that report 0, 3 and 2 pages make a
    // document of 3.
    qint32 pages = 1;
    forEachElement(GetGraphicObjects(),
                   [&](TKClass_GraphicElementar& element) { pages = std::max(pages, element.GetPageC()); });
    if (TKClass_GraphicPage* page = GetGraphicPage()) {
        // The new count has to be stored before SetActiveGraphPage, which checks against it. With
        // page 5 active and 3 pages left, page 3 becomes active; checked against an older count of
        // 1, the same call would fall back to page 1.
        page->PageInformation.PageCount = pages;
        if (page->ActiveGraphPage > pages)
            SetActiveGraphPage(pages);
    }
    // Posted on each run, even if the count is the same as before. A document that is an inserted
    // picture stays silent.
    if (!IsInsertedPicture() && MsgWinHandle)
        MsgWinHandle->PostGraphicNotification(kNotifyPageCount, 0);
}

void TKClass_Graphic::SetActiveGraphPage(qint32 page)
{
    // Done before the page is looked up, so the buffers are dropped even if the document has no
    // page object or the number stays the same.
    ClearScreenBuffers();
    TKClass_GraphicPage* graphicPage = GetGraphicPage();
    if (!graphicPage)
        return;
    // A number out of range leads to page 1, not to the nearest valid page. A caller that wants
    // the last page has to pass its number, as SetGRLPagesC does.
    if (page < 1 || page > graphicPage->PageInformation.PageCount)
        page = 1;
    // The portal link areas belong to the page shown.
    graphicPage->PageInformation.LinkMapItemsPageNumber = quint32(page);
    graphicPage->ActiveGraphPage = page;
}

void TKClass_Graphic::ClearScreenBuffers()
{
    if (TKClass_GraphicObjects* objects = GetGraphicObjects())
        objects->ClearScreenBuffers();
}

// ---------------------------------------------------------------------------------------------
// Drawing

void TKClass_Graphic::DrawAll(TKolvexDC* drawDC, TKClass_GrfExpGroup* parent, const TKL_DrawOptions& drawOptions,
                              const TWO_System& world)
{
    if (TKClass_GraphicObjects* objects = GetGraphicObjects()) {
        // The elements draw with this copy, so a change to the caller's object during drawing does
        // not reach them.
        const TKL_DrawOptions options = drawOptions;
        objects->DrawAll(drawDC, parent, options, world);
    }
}

TWO_System TKClass_Graphic::InitStretchDraw(const TKRect& destination, bool fit) const
{
    // Both halves run left, bottom, right, top. Page y 0 therefore lands on destination.Top and
    // the page height on destination.Bottom, which keeps the picture upright.
    return TWO_System(0, GetPageSizeY(), GetPageSizeX(), 0, destination.Left, destination.Bottom, destination.Right,
                      destination.Top, fit, FitType::Center);
}

void TKClass_Graphic::StretchDraw(TKolvexDC& drawDC, const TKL_DrawOptions& drawOptions, bool fit,
                                  const TKRect& destination)
{
    const TWO_System world = InitStretchDraw(destination, fit);
    TKL_DrawOptions options = drawOptions;
    // The clip is given in page units, not in those of the destination, and replaces whatever clip
    // the caller had set. Working on a copy leaves the caller's options unchanged.
    options.ClipRect = GetFullPageRect();
    DrawAll(&drawDC, nullptr, options, world);
}

TKRect TKClass_Graphic::GetFullPageRect() const
{
    return TKRect{0, 0, GetPageSizeX(), GetPageSizeY()};
}

TKRect TKClass_Graphic::GetFittedGraphicRect(qint32 left, qint32 top, qint32 right, qint32 bottom) const
{
    return FittedPageRect(GetPageSizeX(), GetPageSizeY(), TKRect{left, top, right, bottom});
}

qint32 TKClass_Graphic::GetMaxExtend() const
{
    return std::max(GetPageSizeX(), GetPageSizeY());
}

void TKClass_Graphic::GetMaxExtendSize(qint32 largestSide, qint32& width, qint32& pixelsPerMeter,
                                       qint32& height) const
{
    MaxExtendSize(GetPageSizeX(), GetPageSizeY(), largestSide, width, pixelsPerMeter, height);
}

TWO_System TKClass_Graphic::CreateVertMirrorOriginalWorld() const
{
    return PageOriginalWorld(GetPageSizeX(), GetPageSizeY());
}

void TKClass_Graphic::CreateOutPutCollection(const TKL_DrawOptions& drawOptions, TObjPointerColl& collection)
{
    const TKL_DrawOptions options = drawOptions;
    TK_GraphicCalculation_impl::forEachElement(GetGraphicObjects(), [&](TKClass_GraphicElementar& element) {
        element.CreateOutPutCollection(options, collection);
    });
}

void TKClass_Graphic::FindElementsByName(const QString& name, TObjPointerColl& collection)
{
    TK_GraphicCalculation_impl::forEachElement(GetGraphicObjects(), [&](TKClass_GraphicElementar& element) {
        element.FindElementsByName(name, collection);
    });
}

void TKClass_Graphic::PrepareDrawKolvexClass(TKBaseObject* extendedPrepareOptions)
{
    // The mere presence of an options object, whatever its type, skips the first calculation.
    if (!extendedPrepareOptions)
        DoFirstCalc();
}

bool TKClass_Graphic::DrawKolvexClass(QPainter* drawDC, qint32, const QRect& destinationRectangle, const QRect&,
                                      TKBaseObject* extendedDrawOptions)
{
    // The cast gives null for a missing object as well as for one of another type; both end in
    // false with nothing drawn.
    auto* extended = dynamic_cast<TKL_ExtendedDrawOptionsObject*>(extendedDrawOptions);
    if (!drawDC || !extended)
        return false;
    TKolvexDC dc(*drawDC);
    // QRect's right() and bottom() name the last pixel inside, while TKRect takes the edge behind
    // it. A rectangle at 0, 0 of 100 x 50 pixels has right() 99 and bottom() 49 and becomes 0, 0,
    // 100, 50.
    const TKRect destination{destinationRectangle.left(), destinationRectangle.top(),
                             destinationRectangle.right() + 1, destinationRectangle.bottom() + 1};
    StretchDraw(dc, extended->Options.DrawOptions, extended->Options.KeepAspect, destination);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Version names

namespace TK_GraphicCalculation_impl {
namespace {

// The first element of the kind in the first single-object frame; none.
TKClass_GraphicElementar* firstFrameElement(const TKClass_Graphic& Graphic, quint16 Kind)
{
    const TKClass_GraphicObjects* objects = Graphic.GetGraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        auto* frame = ObjectAs<TKClass_GraphicGroup>(objects->Element(i));
        // The search ends at the first such frame, even if it holds no element of the kind; later
        // frames are not looked at.
        if (frame && ElementKindOf(*frame) == KLOT_SObjectFrame)
            return frame->FIND_ElementByIdent(Kind, QString());
    }
    return nullptr;
}

} // namespace
} // namespace TK_GraphicCalculation_impl

QString TKClass_Graphic::BoreholeVersionName() const
{
    // A name set on the document wins. The frame is searched only if there is none, and without a
    // matching element the result is empty.
    if (!COM_SVVersionName.isEmpty())
        return COM_SVVersionName;
    TKClass_GraphicElementar* log = TK_GraphicCalculation_impl::firstFrameElement(*this, KLOT_EDinCol);
    return log ? log->GetBoreholeVersionName() : QString();
}

QString TKClass_Graphic::WellVersionName() const
{
    // Same order as in BoreholeVersionName, with its own stored name and element kind.
    if (!COM_ASBVersionName.isEmpty())
        return COM_ASBVersionName;
    TKClass_GraphicElementar* well = TK_GraphicCalculation_impl::firstFrameElement(*this, KLOT_EAusbau);
    return well ? well->GetWellVersionName() : QString();
}
