#pragma once

// STORED FORMAT: the objects of site plans, stored in plans of every age. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_Stream.h"
#include "projects/TK_KolvexObject.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPoint>

#include <vector>

class TKClass_DrawLine;
class TKClass_DrawSymbol;
class TKClass_DrawText;
class TKClass_SitePlanScene;
class TKLO_LPBrg;
class TKolvexDC;

// Rectangles of the label placement: a rectangle holds its left and top edge, not its right and
// bottom one, so an empty rectangle holds nothing.
bool SitePlanRectContains(const TKRect& Rect, qint32 X, qint32 Y);
bool SitePlanRectsIntersect(const TKRect& A, const TKRect& B);
// The label rectangle of a search direction (1 to 18) at the anchor for a text of W x H: with
// Edge its right and bottom edges (+1), without them the rectangle the limit test uses.
TKRect SitePlanLabelRect(qint32 Direction, const QPoint& Anchor, qint32 W, qint32 H, bool Edge);
// The anchor point and the tag end of a search direction at the distance around the symbol
// rectangle (halves truncated toward zero).
void SitePlanAnchorAndTagEnd(const TKRect& SymbolRect, qint32 Direction, qint32 Distance, qint32 TagEndDistance,
                             QPoint& Anchor, QPoint& TagEnd);

// One object of a site plan (class id 294): its project and location, names, world and plan
// coordinates; at run time its loaded project object, the elements made for it, its paper point
// in the final plan frame and the rectangles of its symbols and label.
class TKClass_SitePlanObject : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SitePlanObject, TK_Kolvex)
public:
    static constexpr quint8 PropProjectID = 1;
    static constexpr quint8 PropLocationID = 2;
    static constexpr quint8 PropShortName = 3;
    static constexpr quint8 PropLongName = 4;
    static constexpr quint8 PropWorldX = 5;
    static constexpr quint8 PropWorldY = 6;
    static constexpr quint8 PropPlanX = 7;
    static constexpr quint8 PropPlanY = 8;

    QString ProjectID() const { return GetPVString(PropProjectID); }
    void SetProjectID(const QString& value) { SetPVString(PropProjectID, value); }
    qint16 LocationID() const { return GetPVInt16(PropLocationID); }
    void SetLocationID(qint16 value) { SetPVInt16(PropLocationID, value); }
    QString ShortName() const { return GetPVString(PropShortName); }
    void SetShortName(const QString& value) { SetPVString(PropShortName, value); }
    QString LongName() const { return GetPVString(PropLongName); }
    void SetLongName(const QString& value) { SetPVString(PropLongName, value); }
    double WorldX() const { return GetPVReal(PropWorldX); }
    void SetWorldX(double value) { SetPVReal(PropWorldX, value); }
    double WorldY() const { return GetPVReal(PropWorldY); }
    void SetWorldY(double value) { SetPVReal(PropWorldY, value); }
    double PlanX() const { return GetPVReal(PropPlanX); }
    void SetPlanX(double value) { SetPVReal(PropPlanX, value); }
    double PlanY() const { return GetPVReal(PropPlanY); }
    void SetPlanY(double value) { SetPVReal(PropPlanY, value); }

    // ---- Run time ----
    // The pixel position in the tool map of the site-plan tool window.
    qint32 MapPapX = 0;
    qint32 MapPapY = 0;
    // The loaded project object.
    TKOwned<TKClass_KolvexObject> KolvexObject;
    // The elements made for the object; not owned (the graphic owns them). Cleared when the
    // document is replaced.
    QList<TK_Kolvex*> GraphicObjects;
    bool IsInFinalPlan = false;
    bool TextPosCalculated = false;
    bool HasRemovedGraphicElements = false;
    // The symbols' extent about the paper point, on paper, and the label's extent on paper.
    TKRect SymbolDimension;
    TKRect SymbolRect;
    TKRect TextRect;
    // The label's size with the scene offsets.
    qint32 CurrentTextW = 0;
    qint32 CurrentTextH = 0;
    // The paper point in the final plan frame, 1/10 mm.
    qint32 FinalPapX = 0;
    qint32 FinalPapY = 0;

    // Names and coordinates from the loaded object: short and long name, the x and y fields of
    // its general data; the plan point converted to the zone of the meridian (0: as it is).
    // Nothing without a loaded object.
    void RefreshDataFromLocation(const QString& XFieldName, const QString& YFieldName, double Meridian);
    // The symbol element from a point-symbol scene: library, angle, number (fixed or from the
    // data, with its legend description and order kept in the scene), fill colour (fixed, or
    // colour n of the sign registry's general table read from the data; a number below 1 or beyond the
    // table takes the fixed colour), transparency, outline (in the fill colour when the pen says
    // so), size (fixed, or 10 x the millimetres read, 20 for 1 or less and for a field that
    // cannot be read), the scene offsets; the symbol's extent grows SymbolDimension. Then
    // CalcDraw.
    void CheckSymbolScene(TKClass_DrawSymbol* Element, TKClass_SitePlanScene* Scene, TKolvexDC& DC);
    // The label element from a text scene: the scene's font and its text filled from the
    // object's general data (trailing "\" removed; empty for an empty text), measured by
    // CalcDraw; the scene offsets; CurrentTextW and CurrentTextH grow to the size with them.
    void CheckTextScene(TKClass_DrawText* Element, TKClass_SitePlanScene* Scene, TKolvexDC& DC);
    // The tag-line element takes the scene's line.
    void CheckLineScene(TKClass_DrawLine* Element, TKClass_SitePlanScene* Scene);
    // The paper point of the plan point in the final frame at the scale (denominator) and
    // coordinate factor, north up (south: paper y grows with world y); whether the plan point
    // lies in the frame, edges included. A value that cannot be computed puts the object outside.
    bool CheckObjectInFinalPlan(qint32 PaperX, qint32 PaperY, bool SouthernHemisphere, double CoordFactor,
                                double Scale, double MaxY, double MaxX, double MinY, double MinX);
    // Moves the elements made for the object.
    void ChangeSitePlanPosition(qint32 OffsetX, qint32 OffsetY);
    // The element is about to be freed: the object no longer refers to it.
    void ElementDeleted(const TK_Kolvex* Element);
    // The previous version's object: project, location, names and the four coordinates.
    void CONV3TO5(const TKLO_LPBrg& V3Object);

    // The long name.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 38; }

protected:
    TKClass_SitePlanObject() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
};

// The result of a label search (CalcPlace).
struct TKL_SitePlanPlace {
    QPoint TextAnchor;
    QPoint TagStart;
    QPoint TagEnd;
    qint32 Direction = 1;
};

// The objects of a site plan (class id 295), kept in descending world x, the order their labels
// are placed in; at run time the extent of their plan points.
class TKClass_SitePlanObjects : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SitePlanObjects, TK_Kolvex)
public:
    // Directions of the label search.
    static constexpr qint32 PlaceDirections = 18;
    // The least edge of a cell of the placement index, 1/10 mm.
    static constexpr qint32 PlaceIndexCell = 32;

    TKClass_SitePlanObject* Object(qsizetype Index) const;

    // ---- Run time ----
    double ObjectsMinR = 1e27;
    double ObjectsMaxR = -1e27;
    double ObjectsMinH = 1e27;
    double ObjectsMaxH = -1e27;
    // The label search asks the placement index for its neighbours (false: every object).
    bool UsePlaceIndex = true;

    // Sorts descending by world x, then CalcObjectsMinMax.
    void HandleObjectsChange();
    // The extent of the plan points, widened by 50 on each side where it is a single value;
    // min 1e27 and max -1e27 without objects.
    void CalcObjectsMinMax();
    // The first object of the project (exact text) and location, or none.
    TKClass_SitePlanObject* ReturnBrg(const QString& ProjectID, qint16 LocationID) const;
    // The first object whose tool-map square of half width W holds the point; its index in
    // Index (-1 for none).
    TKClass_SitePlanObject* FirstInRect(const QPoint& MousePoint, qint32 W, qsizetype& Index) const;
    // The paper point of every object (CheckObjectInFinalPlan) and, for those in the plan, the
    // symbol rectangle; the labels are cleared and the placement index is built.
    void CalcFinalPosition(qint32 PaperX, qint32 PaperY, bool SouthernHemisphere, double CoordFactor, double Scale,
                           double MaxY, double MaxX, double MinY, double MinX);
    void ChangeSitePlanPosition(qint32 OffsetX, qint32 OffsetY);
    // The plan's graphic drops an element, or is replaced whole: the objects drop their
    // references to it, or to every element.
    void ElementDeleted(const TK_Kolvex* Element);
    void DocumentReplaced();
    // A free place for the object's label of the size: the directions 1 to 18 at growing
    // distances, the first free one at the first distance that has one; 2 with it, else 0 with
    // direction 1 at the first distance. The object's TextRect becomes the label's rectangle
    // (and enters the placement index). FocusWidth is not used.
    qint32 CalcPlace(TKClass_SitePlanObject* AObject, qint32 TextHeight, qint32 TextWidth, qint32 MinX, qint32 MinY,
                     qint32 MaxX, qint32 MaxY, qint32 FocusWidth, bool IgnoreLimits, qint32 FirstDistance,
                     qint32 LargestDistance, qint32 DistanceStep, qint32 TagEndDistance, qint32 AnchorGap,
                     TKL_SitePlanPlace& Place);
    // Enters the object's rectangles into the placement index again (after its TextRect
    // changed outside CalcPlace).
    void UpdatePlaceIndex(TKClass_SitePlanObject* AObject);

    // Message 1408 "Objects".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 34; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // No child nodes.
    void TreeViewUI_CreateChildNodes() override;
    // The loaded objects sorted and measured before anything uses them.
    void AfterInitProperties() override;

protected:
    TKClass_SitePlanObjects() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;

private:
    // The in-plan objects by the cells of a grid over the plan that their symbol and label
    // rectangles touch; what lies beyond the grid goes to its border cells.
    std::vector<std::vector<TKClass_SitePlanObject*>> FPlaceIndex;
    QPoint FPlaceIndexOrigin;
    qint32 FPlaceIndexCell = PlaceIndexCell;
    qint32 FPlaceIndexColumns = 0;
    qint32 FPlaceIndexRows = 0;
    bool FPlaceIndexBuilt = false;
    void ClearPlaceIndex();
    void AddToPlaceIndex(TKClass_SitePlanObject* AObject, const TKRect& Rect);
    // The cells of the rectangle (edges included), clamped to the grid.
    void PlaceIndexCells(const TKRect& Rect, qint32& X1, qint32& X2, qint32& Y1, qint32& Y2) const;
    // Without the index: every object in the plan but the one, in collection order.
    QList<TKClass_SitePlanObject*> PlaceNeighbours(const TKClass_SitePlanObject* AObject) const;
};
