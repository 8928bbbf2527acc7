// STORED FORMAT: site-plan objects. A change needs a round-trip test.
#include "graphics/siteplans/TK_SitePlanObject.h"

#include "core/legacy/KL3_Sections.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/util/NumberUtils.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawSymbol.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/siteplans/TK_SitePlanScene.h"
#include "graphics/siteplans/TK_SitePlanSymbol.h"
#include "projects/TK_KolvexObject.h"
#include "ui/forms/coordinates/GaussKrueger.h"

#include <QtCore/QSet>

#include <array>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace TK_SitePlanObject_impl {
namespace {

// Holds the objects of a site plan, works out where they lie on paper and finds places for their
// labels. Names and coordinates are stored; paper positions, rectangles and the lists of drawn
// elements are runtime data. The symbol scenes first widen SymbolDimension, then CalcFinalPosition
// moves it to the paper position as SymbolRect and enters it in a grid of cells, the place index.
// CalcPlace tests label places against the symbols and finished labels found through that index,
// and enters its own result, so labels placed earlier influence later ones. A new run of
// CalcFinalPosition starts this over, and changing the set of objects clears the index.
constexpr quint16 kMsgObjects = 1408;
// The empty range is reversed, with the minimum far above the maximum, so that the first
// coordinate compared replaces both. A collection without objects keeps this reversed range.
constexpr double kEmptyMin = 1e27;
constexpr double kEmptyMax = -1e27;
// Half the extent given to an axis on which the objects share one coordinate: a single object at
// 3500 gives the range 3450 to 3550 instead of a width of zero.
constexpr double kSinglePointWidening = 50.0;
// The size of a symbol whose size cannot be read from the data, 1/10 mm.
constexpr qint32 kDefaultSymbolSize = 20;

// The factors of the label rectangle by direction (1 to 18): left, top, right, bottom.
struct TLabelFactors {
    // Multiples of the label width (L, R) and height (T, B), counted from the anchor point.
    double L, T, R, B;
};
// Row n - 1 belongs to direction n and must match the anchor that AnchorAndTagEnd gives for n.
// Direction 2 with a label of 100 by 20 reaches from -50 to 50 across and from -20 to 0 down, so
// it stands centred above its anchor.
constexpr std::array<TLabelFactors, 18> kLabelFactors = {{
    {0, -1, 1, 0},      {-0.5, -1, 0.5, 0}, {0, 0, 1, 1},       {-0.5, 0, 0.5, 1},  {0, -1, 1, 0},
    {0, 0, 1, 1},       {0, -1, 1, 0},      {-0.5, -1, 0.5, 0}, {-1, -1, 0, 0},     {0, 0, 1, 1},
    {-0.5, 0, 0.5, 1},  {-1, 0, 0, 1},      {-0.5, 0, 0.5, 1},  {-1, 0, 0, 1},      {-0.5, -1, 0.5, 0},
    {-1, -1, 0, 0},     {-1, 0, 0, 1},      {-1, -1, 0, 0},
}};

// The anchor point and the tag end of a direction at the distance around the symbol rectangle.
void AnchorAndTagEnd(const TKRect& S, qint32 Direction, qint32 D, qint32 TagEnd, QPoint& Anchor, QPoint& End)
{
    // Adding half the difference to the left edge avoids the sum of two large coordinates, which
    // could overflow. The division drops the fraction: edges 10 and 15 give 12.
    const qint32 midX = S.Left + (S.Right - S.Left) / 2;
    const qint32 midY = S.Top + (S.Bottom - S.Top) / 2;
    // Directions of one group share the anchor and differ in how LabelRect lays the label against
    // it. Y grows downwards, so Top - D lies above the symbol. For a symbol from 100 to 120 both
    // ways, D 10 and TagEnd 5, direction 1 gives the anchor (130, 90) and the tag end (125, 95).
    switch (Direction) {
    case 1:
    case 2:
        Anchor = {S.Right + D, S.Top - D};
        End = {S.Right + TagEnd, S.Top - TagEnd};
        break;
    case 3:
    case 4:
        Anchor = {S.Right + D, S.Bottom + D};
        End = {S.Right + TagEnd, S.Bottom + TagEnd};
        break;
    case 5:
    case 6:
        Anchor = {S.Right + D, midY};
        End = {S.Right + TagEnd, midY};
        break;
    case 7:
    case 8:
    case 9:
        Anchor = {midX, S.Top - D};
        End = {midX, S.Top - TagEnd};
        break;
    case 10:
    case 11:
    case 12:
        Anchor = {midX, S.Bottom + D};
        End = {midX, S.Bottom + TagEnd};
        break;
    case 13:
    case 14:
        Anchor = {S.Left - D, S.Bottom + D};
        End = {S.Left - TagEnd, S.Bottom + TagEnd};
        break;
    case 15:
    case 16:
        Anchor = {S.Left - D, S.Top - D};
        End = {S.Left - TagEnd, S.Top - TagEnd};
        break;
    // Directions 17 and 18, to the left at middle height; any number outside 1 to 18 lands here
    // too.
    default:
        Anchor = {S.Left - D, midY};
        End = {S.Left - TagEnd, midY};
        break;
    }
}

// The label rectangle of the direction at the anchor; with Edge the right and bottom edges
// (+1), without it the rectangle of the limit test.
TKRect LabelRect(qint32 Direction, const QPoint& Anchor, qint32 W, qint32 H, bool Edge)
{
    // The direction must lie in 1 to 18, as it is used as an index without a test. CalcPlace keeps
    // to that range by its loop, SitePlanLabelRect by limiting the value.
    const TLabelFactors& f = kLabelFactors[Direction - 1];
    const qint32 extra = Edge ? 1 : 0;
    // Each edge is rounded on its own, halves to the even number. A width of 25 with factors -0.5
    // and 0.5 gives -12 and 12, so a centred label can come out one unit narrower than W before
    // the edge is added.
    return {Anchor.x() + qint32(RoundHalfEven(W * f.L)), Anchor.y() + qint32(RoundHalfEven(H * f.T)),
            Anchor.x() + qint32(RoundHalfEven(W * f.R)) + extra, Anchor.y() + qint32(RoundHalfEven(H * f.B)) + extra};
}

} // namespace
} // namespace TK_SitePlanObject_impl

TKRect SitePlanLabelRect(qint32 Direction, const QPoint& Anchor, qint32 W, qint32 H, bool Edge)
{
    // A direction out of range is moved to the nearest valid one, 0 to 1 and 25 to 18, because the
    // factor table has exactly 18 rows.
    return TK_SitePlanObject_impl::LabelRect(qBound(1, Direction, 18), Anchor, W, H, Edge);
}

void SitePlanAnchorAndTagEnd(const TKRect& SymbolRect, qint32 Direction, qint32 Distance, qint32 TagEndDistance,
                             QPoint& Anchor, QPoint& TagEnd)
{
    TK_SitePlanObject_impl::AnchorAndTagEnd(SymbolRect, Direction, Distance, TagEndDistance, Anchor, TagEnd);
}

bool SitePlanRectContains(const TKRect& Rect, qint32 X, qint32 Y)
{
    // Left and top belong to the rectangle, right and bottom do not. A rectangle without width or
    // height therefore contains no point.
    return Rect.Left <= X && X < Rect.Right && Rect.Top <= Y && Y < Rect.Bottom;
}

bool SitePlanRectsIntersect(const TKRect& A, const TKRect& B)
{
    // Rectangles that merely touch, such as one ending at 20 and one starting at 20, do not
    // intersect. The last four comparisons rule out empty rectangles; without them a point at (5,
    // 5) inside a rectangle from 0 to 10 would count as a hit.
    return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom && A.Left < A.Right
           && A.Top < A.Bottom && B.Left < B.Right && B.Top < B.Bottom;
}

// ---------------------------------------------------------------------------------------------
// TKClass_SitePlanObject

void TKClass_SitePlanObject::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropProjectID);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropLocationID);
    InitProperty(ClassOf<TK_PropertyString>(), PropShortName);
    InitProperty(ClassOf<TK_PropertyString>(), PropLongName);
    for (const quint8 ident : {PropWorldX, PropWorldY, PropPlanX, PropPlanY})
        InitProperty(ClassOf<TK_PropertyReal>(), ident);
}

void TKClass_SitePlanObject::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    MapPapX = MapPapY = 0;
    KolvexObject.reset();
    GraphicObjects.clear();
    IsInFinalPlan = TextPosCalculated = HasRemovedGraphicElements = false;
    // SymbolDimension has to start afresh here, since CheckSymbolScene can widen it but never
    // makes it smaller.
    SymbolDimension = SymbolRect = TextRect = TKRect();
    CurrentTextW = CurrentTextH = 0;
    FinalPapX = FinalPapY = 0;
}

void TKClass_SitePlanObject::FreeRuntimeFields()
{
    KolvexObject.reset();
    GraphicObjects.clear();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_SitePlanObject::RefreshDataFromLocation(const QString& XFieldName, const QString& YFieldName,
                                                     double Meridian)
{
    // Without a linked data object the stored names and coordinates stay as they are, so a plan
    // can still be shown from its last refresh.
    if (!KolvexObject)
        return;
    SetShortName(KolvexObject->GENDATA_GetShortName());
    SetLongName(KolvexObject->GENDATA_GetLongName());
    SetWorldX(KolvexObject->GENDATA_GetFieldContentReal(XFieldName));
    SetWorldY(KolvexObject->GENDATA_GetFieldContentReal(YFieldName));
    // A meridian of 0 means no change of zone, and the plan coordinates are then the world
    // coordinates. Otherwise they are converted to the given meridian while the world coordinates
    // keep the values read.
    if (Meridian != 0.0) {
        const TGKCoordinates plan = GK_ChangeZone(WorldX(), WorldY(), Meridian);
        SetPlanX(plan.Easting);
        SetPlanY(plan.Northing);
        return;
    }
    SetPlanX(WorldX());
    SetPlanY(WorldY());
}

void TKClass_SitePlanObject::CheckSymbolScene(TKClass_DrawSymbol* Element, TKClass_SitePlanScene* Scene,
                                              TKolvexDC& DC)
{
    using namespace TK_SitePlanObject_impl;
    const auto* symbol = Scene ? ObjectAs<TKClass_SitePlanSymbol>(Scene->SceneObject()) : nullptr;
    TKClass_GraphicSymbol* target = Element ? Element->Symbol() : nullptr;
    // Nothing is changed unless the scene holds a symbol definition and the element has a symbol
    // to receive it.
    if (!symbol || !target)
        return;
    const TKClass_SitePlanSymbolType* type = symbol->SymbolType();
    const TKClass_SitePlanColorType* color = symbol->ColorType();
    const TKClass_SitePlanSizeType* size = symbol->SizeType();
    const TKClass_SitePlanSymbolParams* pen = symbol->SymbolParams();

    TKClass_SingleSymbol* reference = target->SymbolDefs();
    reference->SetSymbTab(type->SymbolLibrary());
    reference->SetSymbolAngle(type->Angle());
    reference->SetScaleRotatedSymbol(false);
    quint16 number = type->SymbolNumber();
    // A number read from the data replaces the fixed one. Without a data object it becomes 0, not
    // the fixed number.
    if (type->MustReadFromData()) {
        QString description;
        qint32 order = 0;
        number = KolvexObject ? quint16(KolvexObject->GENDATA_GetSitePlanSymbol(type->DataField(), description, order))
                              : 0;
        // The legend entry is keyed by the symbol number, so objects drawn with the same number
        // share a key.
        const QString key = QString::number(number);
        Scene->SymbolLegendDescriptions.SetValues(key, description);
        Scene->SymbolLegendOrders.SetValues(key, QString::number(order));
    }
    reference->SetIndex(number);

    // Colour number n is entry n - 1 of the table; a number the table does not have keeps the
    // fixed colour.
    qint32 fill = color->Color();
    if (color->MustReadFromData() && KolvexObject) {
        const qint32 n = KolvexObject->GENDATA_GetFieldContentInteger(color->DataField());
        // The registry's general colour table (the empty descriptor).
        const TSGN_SgnReg* registry = SignRegistry();
        if (registry && n >= 1 && n <= registry->GetColorCount(QString()))
            fill = registry->GetColorByIndex(QString(), n - 1);
    }
    TKClass_SignOutLine* outline = Element->SignOutLine();
    if (outline) {
        TKClass_SignColors* colors = outline->Sign()->Colors();
        colors->SetSignColor(fill);
        colors->SetTransparent(color->Transparent());
        if (TKClass_Line* line = outline->OutLine()) {
            // The whole line style is copied first and the colour set after it; in the reverse
            // order the copy would overwrite the fill colour.
            if (const TKClass_Line* source = pen->Line())
                line->AssignClass(source);
            if (pen->OutlineFillColor())
                line->SetColor(fill);
        }
    }

    qint32 w = size->Width();
    qint32 h = size->Height();
    if (size->MustReadFromData()) {
        const double read = KolvexObject ? KolvexObject->GENDATA_GetFieldContentReal(size->DataField()) : 0.0;
        const double scaled = 10.0 * read;
        // The field value is taken times ten: 3.5 gives a size of 35. Values that are not finite,
        // not above 1 or not below a million after scaling give the default of 20. The test comes
        // before the conversion because a double outside the range of qint32 must not be cast.
        w = std::isfinite(scaled) && scaled > 1.0 && scaled < 1e6 ? qint32(RoundHalfEven(scaled)) : kDefaultSymbolSize;
        // Catches values that pass the test above but round down to 1, such as 1.2.
        if (w <= 1)
            w = kDefaultSymbolSize;
        // A size from the data is a single number, so the symbol is as high as it is wide; the
        // fixed size may differ in both.
        h = w;
    }
    const qint32 offsetX = Scene->OffsetX();
    const qint32 offsetY = Scene->OffsetY();
    // Joins this symbol to the area of the scenes handled before, relative to the object's own
    // point. An offset of 5 and a width of 20 reach from -5 to 15. An odd width loses its half
    // unit: 35 reaches 17 to either side.
    SymbolDimension.Left = qMin(SymbolDimension.Left, offsetX - w / 2);
    SymbolDimension.Top = qMin(SymbolDimension.Top, offsetY - h / 2);
    SymbolDimension.Right = qMax(SymbolDimension.Right, offsetX + w / 2);
    SymbolDimension.Bottom = qMax(SymbolDimension.Bottom, offsetY + h / 2);

    Element->SitePlanSceneOffsetX = offsetX;
    Element->SitePlanSceneOffsetY = offsetY;
    if (TKClass_GraphicBasic* basic = Element->Basic()) {
        basic->SetXWide(w);
        basic->SetYWide(h);
    }
    // Comes last, when symbol, colours, line and size have their final values.
    Element->CalcDraw(DC);
}

void TKClass_SitePlanObject::CheckTextScene(TKClass_DrawText* Element, TKClass_SitePlanScene* Scene, TKolvexDC& DC)
{
    const auto* text = Scene ? ObjectAs<TKClass_TextOut>(Scene->SceneObject()) : nullptr;
    if (!text || !Element)
        return;
    QString filled;
    const TKClass_TextParams* params = text->TextParams();
    // Without a text macro the filled text stays empty, and it is still set below, so the element
    // does not keep an earlier text.
    if (params && !params->Text().isEmpty()) {
        quint8 trc = 0;
        TSVO_TransOpts options;
        params->PrepareTranslationParams(KolvexObject ? quint8(KolvexObject->TRC_GetMainDrvNumb()) : 0, trc, options);
        // Trailing "\" come off the macro (the translation would make line breaks of them) and
        // off the filled text.
        QString macro = params->Text();
        while (macro.endsWith(u'\\'))
            macro.chop(1);
        // Without a data object there is nothing to fill in, and the macro itself becomes the
        // text.
        filled = KolvexObject ? KolvexObject->TRANSLATE_GeneralData(macro, options, trc) : macro;
        while (filled.endsWith(u'\\'))
            filled.chop(1);
    }
    if (TKClass_Font* font = Element->Font(); font && text->Font())
        font->AssignClass(text->Font());
    if (TKClass_TextOut* output = Element->TextO(); output && output->TextParams())
        output->TextParams()->SetText(filled);
    // Runs after font and text are set and before the width and height are read below, so that the
    // element is calculated with its new contents first.
    Element->CalcDraw(DC);
    Element->SitePlanSceneOffsetX = Scene->OffsetX();
    Element->SitePlanSceneOffsetY = Scene->OffsetY();
    const TKClass_GraphicBasic* basic = Element->Basic();
    if (!basic)
        return;
    // Keeps the furthest reach over the text scenes, offset included: 80 wide at offset 10 gives
    // 90, and a second text 100 wide at offset 0 raises it to 100.
    CurrentTextW = qMax(CurrentTextW, basic->XWide() + Scene->OffsetX());
    CurrentTextH = qMax(CurrentTextH, basic->YWide() + Scene->OffsetY());
}

void TKClass_SitePlanObject::CheckLineScene(TKClass_DrawLine* Element, TKClass_SitePlanScene* Scene)
{
    const auto* line = Scene ? ObjectAs<TKClass_Line>(Scene->SceneObject()) : nullptr;
    TKClass_Line* outline = Element ? Element->OutLine() : nullptr;
    if (line && outline)
        outline->AssignClass(line);
}

bool TKClass_SitePlanObject::CheckObjectInFinalPlan(qint32 PaperX, qint32 PaperY, bool SouthernHemisphere,
                                                    double CoordFactor, double Scale, double MaxY, double MaxX,
                                                    double MinY, double MinX)
{
    const double x = PlanX();
    const double y = PlanY();
    // Converts by scale to tenths of a millimetre, of which a metre has 10000. With a scale of
    // 5000 and a factor of 1, s is 0.5, and a point 100 units from MinX lies 200 units from the
    // paper's left edge.
    const double s = Scale / 10000.0;
    const double dx = (x - MinX) * CoordFactor / s;
    // Paper y is counted from MaxY downwards, so larger values lie higher up; in the southern
    // hemisphere it is counted from MinY instead.
    const double dy = SouthernHemisphere ? CoordFactor * (y - MinY) / s : CoordFactor * (MaxY - y) / s;
    // A value that cannot be computed, or that no paper position holds, puts the object outside.
    constexpr double kLimit = 2147483647.0;
    // Tested before the casts below, which need a value that fits qint32. A scale of 0 divides by
    // zero and gives an infinite or undefined distance, which ends here. FinalPapX and FinalPapY
    // then keep their former values.
    if (!std::isfinite(dx) || !std::isfinite(dy) || std::fabs(dx) + std::fabs(PaperX) > kLimit
        || std::fabs(dy) + std::fabs(PaperY) > kLimit) {
        IsInFinalPlan = false;
        return false;
    }
    FinalPapX = PaperX + qint32(RoundHalfEven(dx));
    FinalPapY = PaperY + qint32(RoundHalfEven(dy));
    // The limits themselves belong to the plan. An object outside has its paper position set all
    // the same, so IsInFinalPlan must be asked before using it.
    IsInFinalPlan = MinX <= x && x <= MaxX && MinY <= y && y <= MaxY;
    return IsInFinalPlan;
}

void TKClass_SitePlanObject::ChangeSitePlanPosition(qint32 OffsetX, qint32 OffsetY)
{
    // Moves the drawn elements and nothing else: FinalPapX, FinalPapY and the rectangles used for
    // placing labels are not adjusted.
    for (TK_Kolvex* object : GraphicObjects)
        if (auto* element = ObjectAs<TKClass_GraphicElementar>(object))
            element->MoveBy(OffsetX, OffsetY);
}

void TKClass_SitePlanObject::ElementDeleted(const TK_Kolvex* Element)
{
    // The pointer is compared and taken out, the element itself is not touched. Left in the list,
    // it would be used by the next ChangeSitePlanPosition after the element is gone.
    GraphicObjects.removeAll(const_cast<TK_Kolvex*>(Element));
}

void TKClass_SitePlanObject::CONV3TO5(const TKLO_LPBrg& V3Object)
{
    SetProjectID(V3Object.PrjID);
    SetLocationID(V3Object.LocID);
    SetShortName(V3Object.ShortName);
    SetLongName(V3Object.LongName);
    SetWorldX(V3Object.XCoord);
    SetWorldY(V3Object.YCoord);
    // The corrected coordinates are taken over as plan coordinates without a new conversion, so
    // they match the older plan.
    SetPlanX(V3Object.XCoordKorr);
    SetPlanY(V3Object.YCoordKorr);
}

QString TKClass_SitePlanObject::UserClassName() const
{
    return LongName();
}

// ---------------------------------------------------------------------------------------------
// TKClass_SitePlanObjects

void TKClass_SitePlanObjects::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_SitePlanObject>());
}

void TKClass_SitePlanObjects::InitRuntimeFields()
{
    using namespace TK_SitePlanObject_impl;
    TK_Kolvex::InitRuntimeFields();
    ObjectsMinR = ObjectsMinH = kEmptyMin;
    ObjectsMaxR = ObjectsMaxH = kEmptyMax;
    UsePlaceIndex = true;
    ClearPlaceIndex();
}

void TKClass_SitePlanObjects::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // Order, coordinate range and index are derived from the objects, so they are worked out once
    // the properties are there.
    HandleObjectsChange();
}

TKClass_SitePlanObject* TKClass_SitePlanObjects::Object(qsizetype Index) const
{
    return ObjectAs<TKClass_SitePlanObject>(CollectionItemClass(Index));
}

void TKClass_SitePlanObjects::HandleObjectsChange()
{
    // Sorting moves the items, so an index kept from FirstInRect may name another object
    // afterwards.
    if (Count() > 1)
        SortDownByValue(TKClass_SitePlanObject::PropWorldX, false);
    CalcObjectsMinMax();
    // The cells hold plain pointers to objects, which may be out of date once the collection has
    // changed. Until CalcFinalPosition builds the index again, CalcPlace tests against the whole
    // collection.
    ClearPlaceIndex();
}

void TKClass_SitePlanObjects::CalcObjectsMinMax()
{
    using namespace TK_SitePlanObject_impl;
    // Starts from the empty range so that objects no longer in the collection stop counting.
    ObjectsMinR = ObjectsMinH = kEmptyMin;
    ObjectsMaxR = ObjectsMaxH = kEmptyMax;
    if (Count() == 0)
        return;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_SitePlanObject* object = Object(i);
        if (!object)
            continue;
        ObjectsMinR = qMin(ObjectsMinR, object->PlanX());
        ObjectsMaxR = qMax(ObjectsMaxR, object->PlanX());
        ObjectsMinH = qMin(ObjectsMinH, object->PlanY());
        ObjectsMaxH = qMax(ObjectsMaxH, object->PlanY());
    }
    // Both axes are tested on their own: objects in a row from west to east are widened in height
    // and keep their width.
    if (ObjectsMaxR == ObjectsMinR) {
        ObjectsMinR -= kSinglePointWidening;
        ObjectsMaxR += kSinglePointWidening;
    }
    if (ObjectsMaxH == ObjectsMinH) {
        ObjectsMinH -= kSinglePointWidening;
        ObjectsMaxH += kSinglePointWidening;
    }
}

TKClass_SitePlanObject* TKClass_SitePlanObjects::ReturnBrg(const QString& ProjectID, qint16 LocationID) const
{
    // The first object with both the project and the location wins; null means there is none.
    for (qsizetype i = 0; i < Count(); ++i)
        if (TKClass_SitePlanObject* object = Object(i);
            object && object->ProjectID() == ProjectID && object->LocationID() == LocationID)
            return object;
    return nullptr;
}

TKClass_SitePlanObject* TKClass_SitePlanObjects::FirstInRect(const QPoint& MousePoint, qint32 W, qsizetype& Index) const
{
    Index = -1;
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_SitePlanObject* object = Object(i);
        if (!object)
            continue;
        // A square reaching W to either side of the object's map position, with the right and
        // bottom edge left out. The first hit in collection order is returned, not the nearest
        // object, and a W of 0 hits nothing.
        const TKRect square{object->MapPapX - W, object->MapPapY - W, object->MapPapX + W, object->MapPapY + W};
        if (SitePlanRectContains(square, MousePoint.x(), MousePoint.y())) {
            Index = i;
            return object;
        }
    }
    return nullptr;
}

void TKClass_SitePlanObjects::CalcFinalPosition(qint32 PaperX, qint32 PaperY, bool SouthernHemisphere,
                                                double CoordFactor, double Scale, double MaxY, double MaxX,
                                                double MinY, double MinX)
{
    ClearPlaceIndex();
    QList<TKClass_SitePlanObject*> inPlan;
    TKRect bounds;
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_SitePlanObject* object = Object(i);
        // Objects outside the plan are passed over with their old rectangles in place;
        // IsInFinalPlan, now false, keeps them out of the label tests.
        if (!object || !object->CheckObjectInFinalPlan(PaperX, PaperY, SouthernHemisphere, CoordFactor, Scale, MaxY,
                                                       MaxX, MinY, MinX))
            continue;
        const TKRect& d = object->SymbolDimension;
        object->SymbolRect = {d.Left + object->FinalPapX, d.Top + object->FinalPapY, d.Right + object->FinalPapX,
                              d.Bottom + object->FinalPapY};
        // Label positions of an earlier run are dropped, otherwise they would block places in the
        // new one.
        object->TextRect = TKRect();
        object->TextPosCalculated = false;
        object->HasRemovedGraphicElements = false;
        const TKRect& r = object->SymbolRect;
        // The first symbol sets the bounds instead of being joined to the initial rectangle, which
        // would otherwise stretch the grid. The qMax calls keep the bounds from being reversed
        // when a symbol's edges are.
        if (inPlan.isEmpty())
            bounds = {r.Left, r.Top, qMax(r.Left, r.Right), qMax(r.Top, r.Bottom)};
        else
            bounds = {qMin(bounds.Left, r.Left), qMin(bounds.Top, r.Top), qMax(bounds.Right, qMax(r.Left, r.Right)),
                      qMax(bounds.Bottom, qMax(r.Top, r.Bottom))};
        inPlan.append(object);
    }
    // The grid spans the symbols with a margin for the labels; at most about a million cells.
    constexpr qint64 kMargin = 1000;
    constexpr qint64 kMostCells = 1 << 20;
    // Calculated in 64 bits, as the difference of two qint32 coordinates may not fit 32.
    const qint64 width = qint64(bounds.Right) - bounds.Left + 2 * kMargin;
    const qint64 height = qint64(bounds.Bottom) - bounds.Top + 2 * kMargin;
    qint64 cell = PlaceIndexCell;
    // Doubles the cell size until the grid is small enough. With sides of 200000 and a starting
    // size of, say, 100, the 2001 by 2001 cells are too many; at 200 the 1001 by 1001 cells fit.
    while ((width / cell + 1) * (height / cell + 1) > kMostCells)
        cell *= 2;
    FPlaceIndexCell = qint32(qMin<qint64>(cell, 1 << 30));
    // The margin moves the origin up and left, so bounds starting at 300 give an origin of -700.
    // The lower limit keeps the value within qint32.
    FPlaceIndexOrigin = QPoint(qint32(qMax<qint64>(qint64(bounds.Left) - kMargin, INT_MIN)),
                               qint32(qMax<qint64>(qint64(bounds.Top) - kMargin, INT_MIN)));
    FPlaceIndexColumns = qint32(width / FPlaceIndexCell + 1);
    FPlaceIndexRows = qint32(height / FPlaceIndexCell + 1);
    FPlaceIndex.resize(size_t(FPlaceIndexColumns) * size_t(FPlaceIndexRows));
    FPlaceIndexBuilt = true;
    // The objects are entered in a second pass because the cell size and origin depend on the
    // bounds of them all.
    for (TKClass_SitePlanObject* object : std::as_const(inPlan))
        AddToPlaceIndex(object, object->SymbolRect);
}

void TKClass_SitePlanObjects::ChangeSitePlanPosition(qint32 OffsetX, qint32 OffsetY)
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TKClass_SitePlanObject* object = Object(i))
            object->ChangeSitePlanPosition(OffsetX, OffsetY);
}

void TKClass_SitePlanObjects::ElementDeleted(const TK_Kolvex* Element)
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TKClass_SitePlanObject* object = Object(i))
            object->ElementDeleted(Element);
}

void TKClass_SitePlanObjects::DocumentReplaced()
{
    // Forgets the drawn elements of the former document without deleting them.
    for (qsizetype i = 0; i < Count(); ++i)
        if (TKClass_SitePlanObject* object = Object(i))
            object->GraphicObjects.clear();
}

void TKClass_SitePlanObjects::ClearPlaceIndex()
{
    FPlaceIndex.clear();
    FPlaceIndexColumns = FPlaceIndexRows = 0;
    FPlaceIndexBuilt = false;
}

void TKClass_SitePlanObjects::PlaceIndexCells(const TKRect& Rect, qint32& X1, qint32& X2, qint32& Y1, qint32& Y2) const
{
    // Values before the origin go to the first cell and values beyond the grid to the last.
    // Entering and searching use the same rule, so two rectangles that overlap outside the grid
    // still share a cell. With origin -700 and cell size 100, the value 250 falls into cell 9.
    const auto cell = [this](qint32 Value, qint32 Origin, qint32 Cells) {
        const qint64 offset = qint64(Value) - Origin;
        if (offset < 0)
            return 0;
        return qint32(qMin<qint64>(offset / FPlaceIndexCell, Cells - 1));
    };
    X1 = cell(Rect.Left, FPlaceIndexOrigin.x(), FPlaceIndexColumns);
    X2 = cell(qMax(Rect.Left, Rect.Right), FPlaceIndexOrigin.x(), FPlaceIndexColumns);
    Y1 = cell(Rect.Top, FPlaceIndexOrigin.y(), FPlaceIndexRows);
    Y2 = cell(qMax(Rect.Top, Rect.Bottom), FPlaceIndexOrigin.y(), FPlaceIndexRows);
}

void TKClass_SitePlanObjects::AddToPlaceIndex(TKClass_SitePlanObject* AObject, const TKRect& Rect)
{
    // A point (an empty symbol rectangle) still has its cell: it can hold no anchor, but the
    // rectangle is entered so that a later, larger one is found the same way.
    if (FPlaceIndex.empty())
        return;
    qint32 x1, x2, y1, y2;
    PlaceIndexCells(Rect, x1, x2, y1, y2);
    for (qint32 cy = y1; cy <= y2; ++cy)
        for (qint32 cx = x1; cx <= x2; ++cx) {
            // The cells are stored row by row, so the column count must be the one the grid was
            // built with.
            std::vector<TKClass_SitePlanObject*>& cell = FPlaceIndex[size_t(cy) * size_t(FPlaceIndexColumns) + size_t(cx)];
            // Compares with the last entry alone, which avoids most repeats cheaply; an object may
            // still stand in a cell twice.
            if (cell.empty() || cell.back() != AObject)
                cell.push_back(AObject);
        }
}

void TKClass_SitePlanObjects::UpdatePlaceIndex(TKClass_SitePlanObject* AObject)
{
    if (!FPlaceIndexBuilt || !AObject || !AObject->IsInFinalPlan)
        return;
    // Both rectangles are entered anew, since they may have changed since the last time. Older
    // entries stay behind and cost no more than an extra test, because CalcPlace compares the
    // current rectangles and not the cells.
    AddToPlaceIndex(AObject, AObject->SymbolRect);
    AddToPlaceIndex(AObject, AObject->TextRect);
}

QList<TKClass_SitePlanObject*> TKClass_SitePlanObjects::PlaceNeighbours(const TKClass_SitePlanObject* AObject) const
{
    QList<TKClass_SitePlanObject*> result;
    // The slow way for CalcPlace without an index: every other object in the plan, wherever it
    // lies.
    for (qsizetype i = 0; i < Count(); ++i)
        if (TKClass_SitePlanObject* other = Object(i); other && other != AObject && other->IsInFinalPlan)
            result.append(other);
    return result;
}

qint32 TKClass_SitePlanObjects::CalcPlace(TKClass_SitePlanObject* AObject, qint32 TextHeight, qint32 TextWidth,
                                          qint32 MinX, qint32 MinY, qint32 MaxX, qint32 MaxY, qint32 /*FocusWidth*/,
                                          bool IgnoreLimits, qint32 FirstDistance, qint32 LargestDistance,
                                          qint32 DistanceStep, qint32 TagEndDistance, qint32 AnchorGap,
                                          TKL_SitePlanPlace& Place)
{
    using namespace TK_SitePlanObject_impl;
    // Without an object Place stays unset. Otherwise it is filled even when no free place exists,
    // and the result tells the two apart: 2 for a free place, 0 for none. TextPosCalculated is not
    // set here; until it is, other labels do not avoid this one.
    if (!AObject)
        return 0;
    const TKRect& s = AObject->SymbolRect;
    qint32 chosen = 0;
    qint32 chosenDistance = FirstDistance;
    // An empty label takes direction 1 at the first distance without any test and counts as
    // placed.
    if (TextHeight == 0 && TextWidth == 0) {
        chosen = 1;
    } else {
        // With the index a place is tested against the objects in the cells its label, anchor
        // and tag end reach; without it against every other object. Every test below is a plain
        // "any of them", so the set tested decides, not the order (nor repeats).
        const bool useIndex = UsePlaceIndex && FPlaceIndexBuilt && !FPlaceIndex.empty();
        const QList<TKClass_SitePlanObject*> others = useIndex ? QList<TKClass_SitePlanObject*>() : PlaceNeighbours(AObject);
        std::array<bool, PlaceDirections> candidate;
        // A direction ruled out for good stays out at the larger distances too, as this array is
        // not reset inside the distance loop.
        candidate.fill(true);
        qint32 candidates = PlaceDirections;
        // The directions are gone through at one distance before the next is tried, so a near
        // place wins over a lower direction number further out.
        for (qint32 d0 = FirstDistance;; d0 += DistanceStep) {
            for (qint32 d = 1; d <= PlaceDirections && chosen == 0; ++d) {
                if (!candidate[d - 1])
                    continue;
                QPoint anchor;
                QPoint end;
                AnchorAndTagEnd(s, d, d0 + AnchorGap, TagEndDistance, anchor, end);
                bool free = true;
                if (!IgnoreLimits) {
                    // The limits are tested without the extra edge unit, so a label may end
                    // exactly on MaxX or MaxY.
                    const TKRect r = LabelRect(d, anchor, TextWidth, TextHeight, false);
                    free = MinX <= r.Left && r.Right <= MaxX && MinY <= r.Top && r.Bottom <= MaxY;
                }
                const TKRect label = LabelRect(d, anchor, TextWidth, TextHeight, true);
                // 0: no conflict; 1: the label meets the other; 2: the anchor or the tag end lies
                // in the other's symbol, the direction is out for good.
                const auto conflict = [&](const TKClass_SitePlanObject* other) {
                    // Tested first because result 2 outranks the others: it removes the direction,
                    // while 1 rejects it at this distance.
                    const TKRect& symbol = other->SymbolRect;
                    if (SitePlanRectContains(symbol, anchor.x(), anchor.y()) || SitePlanRectContains(symbol, end.x(), end.y()))
                        return 2;
                    if (SitePlanRectsIntersect(label, symbol))
                        return 1;
                    // The other's TextRect has a meaning for this test once its label is placed;
                    // before that it is ignored.
                    if (other->TextPosCalculated
                        && (SitePlanRectsIntersect(label, other->TextRect)
                            || SitePlanRectContains(other->TextRect, anchor.x(), anchor.y())
                            || SitePlanRectContains(other->TextRect, end.x(), end.y())))
                        return 1;
                    return 0;
                };
                bool outForGood = false;
                // Returns true to end the search on result 2 alone. After result 1 the search goes
                // on, since a later object may still rule out the direction for good.
                const auto test = [&](const TKClass_SitePlanObject* other) {
                    const int found = conflict(other);
                    if (found == 2)
                        outForGood = true;
                    else if (found == 1)
                        free = false;
                    return found == 2;
                };
                // Covers the anchor and the tag end as well as the label. The cells of the label
                // alone could miss a symbol that lies under the tag end.
                const TKRect reach{qMin(qMin(label.Left, anchor.x()), end.x()), qMin(qMin(label.Top, anchor.y()), end.y()),
                                   qMax(qMax(label.Right, anchor.x()), end.x()),
                                   qMax(qMax(label.Bottom, anchor.y()), end.y())};
                if (useIndex) {
                    qint32 x1, x2, y1, y2;
                    PlaceIndexCells(reach, x1, x2, y1, y2);
                    // The break below leaves the innermost loop, so both outer loops test
                    // outForGood themselves.
                    for (qint32 cy = y1; cy <= y2 && !outForGood; ++cy)
                        for (qint32 cx = x1; cx <= x2 && !outForGood; ++cx)
                            for (const TKClass_SitePlanObject* other :
                                 FPlaceIndex[size_t(cy) * size_t(FPlaceIndexColumns) + size_t(cx)])
                                if (other != AObject && other->IsInFinalPlan && test(other))
                                    break;
                } else {
                    for (const TKClass_SitePlanObject* other : others)
                        if (test(other))
                            break;
                }
                if (outForGood) {
                    candidate[d - 1] = false;
                    --candidates;
                    free = false;
                }
                if (free) {
                    chosen = d;
                    chosenDistance = d0;
                }
            }
            // Ends on success, when no direction is left, or before the largest distance is
            // reached. From 10 in steps of 5 with a largest distance of 25, the distances 10, 15
            // and 20 are tried. A step of 0 or less ends after one round instead of looping
            // forever.
            if (chosen != 0 || DistanceStep <= 0 || d0 + DistanceStep >= LargestDistance || candidates == 0)
                break;
        }
    }
    const qint32 result = chosen != 0 ? 2 : 0;
    // Without a free place the label goes to direction 1 at the first distance, where it may
    // overlap others.
    if (chosen == 0) {
        chosen = 1;
        chosenDistance = FirstDistance;
    }
    QPoint anchor;
    AnchorAndTagEnd(s, chosen, chosenDistance + AnchorGap, TagEndDistance, anchor, Place.TagEnd);
    AObject->TextRect = LabelRect(chosen, anchor, TextWidth, TextHeight, true);
    Place.TextAnchor = anchor;
    QPoint end;
    // The tag line starts at the distance without the gap, the text anchor lies AnchorGap further
    // out: distance 10 and gap 3 give 10 and 13. The end point is already in Place, so this second
    // one is discarded.
    AnchorAndTagEnd(s, chosen, chosenDistance, TagEndDistance, Place.TagStart, end);
    Place.Direction = chosen;
    // Must follow the assignment of TextRect, as that rectangle is what gets entered for the
    // labels placed later.
    UpdatePlaceIndex(AObject);
    return result;
}

QString TKClass_SitePlanObjects::UserClassName() const
{
    return MessageText(TK_SitePlanObject_impl::kMsgObjects);
}

void TKClass_SitePlanObjects::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TKClass_SitePlanObject>();
}

void TKClass_SitePlanObjects::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    // The passed info is reset to its default whatever class is asked about.
    info = TTK_ClipboardInfo();
}

// The empty body means that no child nodes are created for the objects in the tree.
void TKClass_SitePlanObjects::TreeViewUI_CreateChildNodes()
{
}
