// STORED FORMAT: the data-sequence element. A change needs a round-trip test.
#include "graphics/charts/TK_DrawDataSequence.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_LegendItems.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqLayout.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_DrawDataSequence_Frame.h"
#include "graphics/charts/TK_QVC_DataSeqRangeSelElement.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/document/KolvexGraphicDocumentData.h"
#include "graphics/document/TK_DrawGraphicLegend.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_QVConfigs.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/TK_KolvexObject.h"

#include <algorithm>

namespace TK_DrawDataSequence_impl {
namespace {

constexpr quint16 kMsgDataSequence = 1066;
constexpr quint16 kMsgMaster = 1082;
constexpr quint16 kMsgAutomatic = 1038;
constexpr qint32 kHelpTopic = 1372;
constexpr quint16 kMsgNoDataSequence = 1306;
constexpr quint16 kMsgScaleCheckFailed = 1307;
constexpr quint16 kMsgChooseScale = 1188;
constexpr quint16 kMsgIntervalTooLarge = 1310;
constexpr quint16 kMsgReduceInterval = 1311;
constexpr qint32 kFaksCornerMarks = 5;
// Applies only when the caller passes -1 as the user width; see GetMinElWide.
constexpr qint32 kDefaultMinWide = 500;
// Lower bound for a requested width as well as for the default.
constexpr qint32 kMinWide = 50;

} // namespace
} // namespace TK_DrawDataSequence_impl

TKClass_DrawDataSequence::TKClass_DrawDataSequence() = default;
TKClass_DrawDataSequence::~TKClass_DrawDataSequence() = default;

// The two child objects are created in the slots ObjBasic and ObjGraphicProperties. SOParams()
// reads the second slot back under the same class, so slot and class must stay matched in both
// places.
void TKClass_DrawDataSequence::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_DataSeq>(), ObjGraphicProperties, 3);
}

// Resets the state that is not stored. StatisticMasterSV must start as null, because
// StatisticMaster() takes any other value as an already resolved object. The legend items are a
// root object owned by this element, not a child in a property slot.
void TKClass_DrawDataSequence::InitRuntimeFields()
{
    TKClass_GraphicElementar::InitRuntimeFields();
    StatisticMasterSV = nullptr;
    WertWide = 0;
    MinRightPlace = 0;
    CaptionPlaceHigh = 20;
    UsedArangedSeriesCount = 0;
    SelectedMFrameObjectID.clear();
    FLegendItems = CreateRoot<TKClass_LegendItems>();
}

void TKClass_DrawDataSequence::FreeRuntimeFields()
{
    // The element's own object goes first, while the base class's runtime fields still exist.
    FLegendItems.reset();
    TKClass_GraphicElementar::FreeRuntimeFields();
}

void TKClass_DrawDataSequence::InitHelpClassID()
{
    FHelpClassID = TK_DrawDataSequence_impl::kHelpTopic;
}

void TKClass_DrawDataSequence::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(ElementKind);
}

// Yields null when the slot holds no data sequence object, so callers test the result before use.
TKClass_DataSeq* TKClass_DrawDataSequence::SOParams() const
{
    return GetObjectAs<TKClass_DataSeq>(ObjGraphicProperties);
}

TKClass_DataSeqSeries* TKClass_DrawDataSequence::Series() const
{
    const TKClass_DataSeq* params = SOParams();
    return params ? params->Serien() : nullptr;
}

// The name given by the user wins; the general message text stands in when there is no basic
// object or its name is empty.
QString TKClass_DrawDataSequence::UserClassName() const
{
    const TKClass_GraphicBasic* basic = Basic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? MessageText(TK_DrawDataSequence_impl::kMsgDataSequence) : name;
}

// Unlike UserClassName(), this ignores the user's name and marks a master element by a second word
// after a blank.
QString TKClass_DrawDataSequence::GetObjName()
{
    using namespace TK_DrawDataSequence_impl;
    QString name = MessageText(kMsgDataSequence);
    if (IsMaster)
        name += QStringLiteral(" ") + MessageText(kMsgMaster);
    return name;
}

QString TKClass_DrawDataSequence::GetEmptyParameterTVName()
{
    return QStringLiteral("(") + MessageText(TK_DrawDataSequence_impl::kMsgAutomatic) + QStringLiteral(")");
}

// Passes the common scale on only while the parameter axis uses the master scale. Otherwise the
// call has no effect, and the scales of the individual series stay as they are.
void TKClass_DrawDataSequence::ParamAxisChange()
{
    TKClass_DataSeq* params = SOParams();
    const TKClass_ValueAxis* axis = params ? params->ParameterAchse() : nullptr;
    if (axis && axis->UseMasterSkala())
        params->ParamAxisChange(axis->Skala());
}

TK_Kolvex* TKClass_DrawDataSequence::GetLegendItems()
{
    return FLegendItems.get();
}

TK_Kolvex* TKClass_DrawDataSequence::TreeViewUI_DefaultClass()
{
    return FindParentClassChild(ScaleParamsClassID);
}

void TKClass_DrawDataSequence::LoadSgnSymTabs(const QString& DefaultSignLib)
{
    if (TKClass_DataSeq* params = SOParams())
        params->LoadSgnSymTabs(DefaultSignLib);
}

// Looks the object up on first use through the loaded frame object and keeps the pointer. A null
// result is not remembered, so a call made before the frame object is loaded does no harm: the
// next call looks again.
TKClass_KolvexObject* TKClass_DrawDataSequence::StatisticMaster()
{
    if (!StatisticMasterSV)
        if (TKClass_LoadedKolvexObject* frame = GetLoadedFrameObject())
            StatisticMasterSV = frame->LoadedObject();
    return StatisticMasterSV;
}

void TKClass_DrawDataSequence::AddGroundUnitData(TKClass_Table& ValueTable, TKClass_Table& DepthTable,
                                                 const QString& Field)
{
    if (TKClass_KolvexObject* object = StatisticMaster())
        object->LAYERS_AddGroundUnitData(ValueTable, DepthTable, Field);
}

// Top and Bottom keep the caller's values when there is no object, so they need a defined value
// before the call.
void TKClass_DrawDataSequence::GetSVMinMaxDepth(double& Top, double& Bottom)
{
    if (TKClass_KolvexObject* object = StatisticMaster())
        object->LAYERS_UGL_GetMinMaxDepth(Top, Bottom);
}

// ---- Element answers ----

void TKClass_DrawDataSequence::GetDataSeqValueRange(double& From, double& To)
{
    // Both results are set before the check, so a caller gets the range 0 to 0 when there are no
    // series or no master series.
    From = 0;
    To = 0;
    const TKClass_DataSeqSeries* series = Series();
    if (!series || !HasPict())
        return;
    From = series->MinSonValue;
    To = series->MaxSonValue;
}

// Chooses the scale that stands for the whole element: the common one if the axis uses the master
// scale or there are no series yet, otherwise that of the first series. Testing Count() before
// Serie(0) keeps the index valid.
TKClass_ValueAxisParams* TKClass_DrawDataSequence::GetMainValueAxisParams() const
{
    const TKClass_DataSeq* params = SOParams();
    if (!params || !params->ParameterAchse())
        return nullptr;
    const TKClass_DataSeqSeries* series = params->Serien();
    if (params->ParameterAchse()->UseMasterSkala() || !series || series->Count() == 0)
        return params->ParameterAchse()->Skala();
    return series->Serie(0)->ParamAxisSerie();
}

// True for an element that may draw its grid although no master series exists. It still needs the
// grid option, a loaded frame object and a series list, and a master element is excluded.
bool TKClass_DrawDataSequence::CheckDrawWithOutData()
{
    const TKClass_DataSeq* params = SOParams();
    const TKClass_DataSeqGrid* grid = params && params->Layout() ? params->Layout()->Gitter() : nullptr;
    return grid && grid->DrawWithOutData() && GetLoadedFrameObject() && Series() && !Series()->GetMasterSerie() &&
           !IsMaster;
}

// Takes the base offset off a stored position point, giving the left and top edge of the element.
// With BasePX 40, a PosPX of 100 becomes AX 60. Without a basic object the point is passed through
// unchanged. SetPosPoint() applies the same offset in the other direction.
void TKClass_DrawDataSequence::PosPoint2XY(qint32 PosPX, qint32 PosPY, qint32& AX, qint32& AY) const
{
    const TKClass_GraphicBasic* basic = Basic();
    AX = PosPX - (basic ? basic->BasePX() : 0);
    AY = PosPY - (basic ? basic->BasePY() : 0);
}

// Separate parameter axes of single series can reach beyond the base rectangle, so its top is
// extended to cover them. Otherwise parts of these axes would be left out of the screen refresh.
TKRect TKClass_DrawDataSequence::CalculateScreenRefreshRectangle()
{
    TKRect rect = TKClass_GraphicElementar::CalculateScreenRefreshRectangle();
    const TKClass_DataSeq* params = SOParams();
    const TKClass_DataSeqSeries* series = Series();
    if (!params || !series || !params->SeriesOptions() || !params->SeriesOptions()->ParameterAxisEachSerie())
        return rect;
    // Starting at 0 and taking the minimum means that only negative offsets count, and the
    // rectangle never shrinks. Offsets of -30, 10 and -50 give -50, so a Top of 200 becomes 150.
    qint32 offset = 0;
    for (qsizetype i = 0; i < series->Count(); ++i) {
        const TKClass_DataSeqSerie* serie = series->Serie(i);
        if (serie->DrawSeparateParamAxis() && serie->ParamAxisSerie())
            offset = std::min<qint32>(offset, serie->ParamAxisSerie()->YDrawOffset());
    }
    rect.Top += offset;
    // The field is updated too, because others read it directly, as RefreshDependingElements()
    // does with the legends. On the early return above it stays as the base method left it.
    ScreenRefreshRectangle = rect;
    return rect;
}

bool TKClass_DrawDataSequence::IsLinkedTo(const QString& LinkName)
{
    // An empty name is never a link, so series without a link name cannot match it.
    if (LinkName.isEmpty())
        return false;
    const TKClass_DataSeqSeries* series = Series();
    return series && series->IsLinkedTo(LinkName);
}

// Picks the colour by the first condition that applies: no frame object, a failed calculation with
// a master series present, then no data. CalcError 12 counts as no data even if a master series
// exists. GetProblemInfo() uses the same distinction, so both must change together.
bool TKClass_DrawDataSequence::ErrorFrameColor(quint32& Color)
{
    if (!GetLoadedFrameObject()) {
        Color = ErrorNoObject;
        return true;
    }
    if (HasPict() && CalcError != 12) {
        Color = ErrorNotCalculated;
        return true;
    }
    // In a section layer, missing data is no error: the result is false, Color stays untouched and
    // no frame is drawn. The two conditions above are still reported there.
    if (ElementInSectionLayer())
        return false;
    Color = ErrorNoData;
    return true;
}

void TKClass_DrawDataSequence::IntDrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                               const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    DrawDataSequencePage(*this, DC, ExportGroup, DrawOptions, World);
}

void TKClass_DrawDataSequence::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                            const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    if (CalcOK) {
        EMFDrawToDevice(DC, ExportGroup, DrawOptions, World);
        return;
    }
    // Only the uncalculated state gets here. The error frame is optional and appears only if the
    // draw options ask for elements without data to be shown.
    if (!DC || !DrawOptionsShowNoData(DrawOptions))
        return;
    if (quint32 color = 0; ErrorFrameColor(color))
        DrawErrorFaks(*DC, World, color);
}

// Draws the outline for Corner 0 with two shapes: corner marks around the full extent and a
// rectangle around the part right of the base offset. ByX and ByY are added to both sides, so the
// outline shifts without changing size. Other corners, or a missing basic object, use the base
// method.
void TKClass_DrawDataSequence::DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner,
                                        const TWO_System& World)
{
    const TKClass_GraphicBasic* basic = Basic();
    if (Corner != 0 || !basic) {
        TKClass_GraphicElementar::DrawFaks(DC, Mode, ByX, ByY, Corner, World);
        return;
    }
    using TK_DrawDataSequence_impl::kFaksCornerMarks;
    World.RectangleEdges(DC, ExtR.Left + ByX, ExtR.Top + ByY, ExtR.Right + ByX, ExtR.Bottom + ByY, kFaksCornerMarks);
    // With XPos 100, BasePX 40, XWide 300 and ByX 10 the rectangle runs from 150 to 410.
    World.Rectangle(DC, basic->XPos() + basic->BasePX() + ByX, ExtR.Top + ByY, basic->XPos() + basic->XWide() + ByX,
                    ExtR.Bottom + ByY);
}

void TKClass_DrawDataSequence::DrawPositionFaks(TKolvexDC& DC, const TWO_System& World)
{
    const TKClass_GraphicBasic* basic = Basic();
    if (!basic) {
        TKClass_GraphicElementar::DrawPositionFaks(DC, World);
        return;
    }
    using TK_DrawDataSequence_impl::kFaksCornerMarks;
    // Each position record holds a point that includes the base offset, so it is first converted
    // to the element's edge. With x 100, BasePX 40 and width 300, the corner marks run from 60 to
    // 360 and the inner rectangle from 100 to 360. The width therefore counts from the element's
    // edge, not from the stored point.
    ForEachPositionRecordShape(this, [&](qint32 x, qint32 y, qint32 width, qint32 height) {
        qint32 ax = 0;
        qint32 ay = 0;
        PosPoint2XY(x, y, ax, ay);
        World.RectangleEdges(DC, ax, ay, ax + width, ay + height, kFaksCornerMarks);
        World.Rectangle(DC, ax + basic->BasePX(), ay + basic->BasePY(), ax + width, ay + height);
    });
}

void TKClass_DrawDataSequence::SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY)
{
    TKClass_GraphicElementar::SetPosPoint(Mode, Corner, ByX, ByY);
    TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
    const TKClass_GraphicBasic* basic = Basic();
    if (!page || !basic)
        return;
    // Must follow the base call, since the offset is added to the values now in the page's record.
    // This moves the point from the element's edge to the base point, the form that PosPoint2XY()
    // expects.
    TKL_ObjPKoord& record = page->ObjPosPoint;
    record.ObjPointX1 += basic->BasePX();
    record.ObjPointY1 += basic->BasePY();
    // The world coordinates are derived from the shifted point; without this step they would still
    // describe the position before the shift.
    record.ObjPointWX1 = page->GetWX(record.ObjPointX1);
    record.ObjPointWY1 = page->GetWY(record.ObjPointY1);
}

// Without scale properties nothing is written. Without a master series the result is also false,
// but Width is already set while both depths keep the caller's values.
bool TKClass_DrawDataSequence::GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth)
{
    using namespace TK_DrawDataSequence_impl;
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!scale)
        return false;
    // A UserWidth of -1 gives 500, 30 is raised to 50, and 800 stays 800.
    Width = std::max(UserWidth == -1 ? kDefaultMinWide : UserWidth, kMinWide);
    if (!HasPict())
        return false;
    // The automatic range starts at 0, not at the upper limit of the first picture, and ends at
    // the lower limit of the last one.
    if (scale->AutoRange()) {
        TopDepth = 0;
        BottomDepth = GetMaxTiefe();
    } else {
        TopDepth = scale->RangeFrom();
        BottomDepth = scale->RangeTo();
    }
    return true;
}

void TKClass_DrawDataSequence::GetProblemInfo(TKL_ProblemInfo& ProblemInfo)
{
    using namespace TK_DrawDataSequence_impl;
    // Problems of the frame object are entered first and remain if there is no loaded object or
    // the calculation succeeded; only the cases below overwrite them.
    GetProblemInfoFrameObjects(ProblemInfo);
    if (!GetLoadedFrameObject() || CalcOK)
        return;
    if (HasPict() && CalcError != 12) {
        switch (CalcError) {
        case 2:
            ProblemInfo.TheProblem = kMsgScaleCheckFailed;
            ProblemInfo.TheLoesung = kMsgChooseScale;
            break;
        case 9:
            ProblemInfo.TheProblem = kMsgIntervalTooLarge;
            ProblemInfo.TheLoesung = kMsgReduceInterval;
            break;
        // Other error codes add no text of their own, so the entries made by
        // GetProblemInfoFrameObjects() stay.
        default:
            break;
        }
        return;
    }
    ProblemInfo.TheProblem = kMsgNoDataSequence;
    ProblemInfo.TheLoesung = 0;
}

// ---- Pictures of the master series ----

namespace TK_DrawDataSequence_impl {
namespace {

// Common access to the pictures for the depth and count queries below. The result is null without
// a series list, and the callers treat that like an empty picture list.
TSVO_DataSeqPics* masterPictures(const TKClass_DataSeqSeries* Series)
{
    TSVO_DataSeqPics* pics = nullptr;
    if (Series)
        Series->GetMasterSerie(pics);
    return pics;
}

} // namespace
} // namespace TK_DrawDataSequence_impl

void TKClass_DrawDataSequence::ClearElementPictures()
{
    if (TKClass_DataSeqSeries* series = Series())
        series->ClearSeriesPictures();
}

// Reads the lower limit of the last picture instead of searching for the largest, so it relies on
// the pictures being ordered by depth. Without pictures the result is 0.
double TKClass_DrawDataSequence::GetMaxTiefe()
{
    const TSVO_DataSeqPics* pics = TK_DrawDataSequence_impl::masterPictures(Series());
    return pics && pics->Count() > 0 ? pics->Item(pics->Count() - 1).LG : 0.0;
}

// Tests only whether a master series exists. It can be true while PictCount() is 0, so it does not
// replace an index check.
bool TKClass_DrawDataSequence::HasPict()
{
    const TKClass_DataSeqSeries* series = Series();
    return series && series->GetMasterSerie();
}

qint32 TKClass_DrawDataSequence::PictCount()
{
    const TSVO_DataSeqPics* pics = TK_DrawDataSequence_impl::masterPictures(Series());
    return pics ? qint32(pics->Count()) : 0;
}

// Valid indexes run from 0 to PictCount() - 1. Any other index gives 0.0, which cannot be told
// apart from a real limit of 0.
double TKClass_DrawDataSequence::PictLG(qint32 Picture)
{
    const TSVO_DataSeqPics* pics = TK_DrawDataSequence_impl::masterPictures(Series());
    return pics && Picture >= 0 && Picture < pics->Count() ? pics->Item(Picture).LG : 0.0;
}

double TKClass_DrawDataSequence::PictHG(qint32 Picture)
{
    const TSVO_DataSeqPics* pics = TK_DrawDataSequence_impl::masterPictures(Series());
    return pics && Picture >= 0 && Picture < pics->Count() ? pics->Item(Picture).HG : 0.0;
}

bool TKClass_DrawDataSequence::CalculatePlace(TKolvexDC&, const TWO_System&, QString& Text, double, qint32)
{
    Text.clear();
    // This element has no text to place: the text is emptied and the active range closed by
    // setting its start to its end. The result still reports success.
    ScreenActTextBegin = ScreenActTextEnd;
    return true;
}

bool TKClass_DrawDataSequence::INFO_ElementDrawAllMFrameSeries()
{
    const TKClass_DataSeqSeries* series = Series();
    return series && series->HasAllMFrameSeries();
}

void TKClass_DrawDataSequence::MFrameGetUsedObjects(TKClass_IDList& IDs)
{
    const TKClass_DataSeqSeries* series = Series();
    if (!INFO_IsPartOfMFrame() || !series)
        return;
    for (qsizetype i = 0; i < series->Count(); ++i) {
        const TKClass_DataSeqSerie* serie = series->Serie(i);
        // One series that shows all objects settles the matter: ID 0 is entered and the remaining
        // series are skipped. IDs collected before it stay in the list.
        if (serie->ShowAllMFrameObjects()) {
            IDs.AddNotExistingID(0);
            return;
        }
        // A negative index is raised to 0 before the cast; -1 would otherwise become the ID
        // 4294967295.
        IDs.AddNotExistingID(quint32(std::max(serie->MFrameObjIndex(), 0)));
    }
}

// ---- Quick view ----

TKClass_GraphicElementar* TKClass_DrawDataSequence::QView_IAmQVClassHandler(TK_Kolvex* QVSetting)
{
    const TKClass_DataSeq* params = SOParams();
    if (!params)
        return nullptr;
    if (ObjectAs<TKClass_QVC_DataSeqRangeSelElement>(QVSetting))
        return params->ParameterAchse() && params->ParameterAchse()->AllowQuickConfig() ? this : nullptr;
    if (ObjectAs<TKClass_QVC_SelectionSelElement>(QVSetting))
        return Series() && Series()->HasQVSelectors(nullptr) ? this : nullptr;
    return nullptr;
}

bool TKClass_DrawDataSequence::QView_PrepareConfigClass(TK_Kolvex* QVSetting)
{
    auto* setting = ObjectAs<TKClass_QVC_DataSeqRangeSelElement>(QVSetting);
    // The setting must be bound to this very element; another data sequence that could handle the
    // same kind of setting must not answer for it.
    if (!setting || !QView_IAmQVClassHandler(QVSetting) || setting->Elementar != this)
        return false;
    const TKClass_ValueAxisParams* axis = SOParams()->ParameterAchse()->Skala();
    setting->SetUserFrom(axis->UserVon());
    setting->SetUserTo(axis->UserBis());
    return true;
}

void TKClass_DrawDataSequence::QView_DoPropChange(TK_Kolvex* QVSetting, quint16)
{
    const auto* setting = ObjectAs<TKClass_QVC_DataSeqRangeSelElement>(QVSetting);
    if (!setting || !QView_IAmQVClassHandler(QVSetting) || setting->Elementar != this)
        return;
    TKClass_ValueAxisParams* axis = SOParams()->ParameterAchse()->Skala();
    // The limits are entered by the user, so the axis is switched to the user range along with
    // them.
    axis->SetUserRange(true);
    axis->SetUserVon(setting->UserFrom());
    axis->SetUserBis(setting->UserTo());
    // The changed scale has to reach the series before CalcDrawDC() recalculates the element, or
    // the drawing would be based on the previous range.
    ParamAxisChange();
    CalcDrawDC();
}

// List may be null when only the answer matters, as in QView_IAmQVClassHandler().
bool TKClass_DrawDataSequence::QView_HasQVSelectors(TStringList* List)
{
    const TKClass_DataSeqSeries* series = Series();
    return series && series->HasQVSelectors(List);
}

bool TKClass_DrawDataSequence::QView_SelectorParamChange(const QString& SelectorName, const QString& Parameter)
{
    TKClass_DataSeqSeries* series = Series();
    return series && series->HasChangedQVSelectors(SelectorName, Parameter);
}

// ---- Legends ----

void TKClass_DrawDataSequence::RefreshDependingElements()
{
    TStringList depending;
    if (!HasDependingElements(&depending))
        return;
    for (qsizetype i = 0; i < depending.Count(); ++i) {
        auto* element = static_cast<TKClass_GraphicElementar*>(depending.Objects(i));
        if (!ObjectAs<TKClass_DrawGraphicLegend>(element))
            continue;
        // The legend is recalculated first, so that the rectangle registered for the update is the
        // one belonging to its new content.
        element->CalcDrawDC();
        AddRectToUpdNew(element->ScreenRefreshRectangle);
    }
}
