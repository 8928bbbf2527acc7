#pragma once

// STORED FORMAT: the objects and the line of section of cross sections, stored in graphic
// documents of every age. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

class TKClass_IDList;
class TKClass_SObjectFrame;
class TKLO_PSBrg;

// How an object is placed on the line of section. Stored as its ordinal.
enum TSectionPositionType : quint8 { spt_none, spt_direct, spt_projection };

// Which end of the section a placed object marks.
enum TSectionObjectHorPosition : quint8 { sohp_left, sohp_middle, sohp_right, sohp_none };

// The own offsets of one object for one scene (class id 1000), 1/10 mm.
class TKClass_SectionObjectScenePosition : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SectionObjectScenePosition, TK_Kolvex)
public:
    static constexpr quint8 PropSceneID = 1;
    static constexpr quint8 PropOffsetX = 2;
    static constexpr quint8 PropOffsetY = 3;

    quint32 SceneID() const { return GetPVWord32(PropSceneID); }
    void SetSceneID(quint32 value) { SetPVWord32(PropSceneID, value); }
    qint32 OffsetX() const { return GetPVInt32(PropOffsetX); }
    void SetOffsetX(qint32 value) { SetPVInt32(PropOffsetX, value); }
    qint32 OffsetY() const { return GetPVInt32(PropOffsetY); }
    void SetOffsetY(qint32 value) { SetPVInt32(PropOffsetY, value); }

protected:
    TKClass_SectionObjectScenePosition() = default;
    void InitProperties() override;
};

// The offsets of an object per scene (class id 1001), at most one entry per scene id.
class TKClass_SectionObjectScenePositions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SectionObjectScenePositions, TK_Kolvex)
public:
    TKClass_SectionObjectScenePosition* Position(qsizetype Index) const;
    // The entry of the scene id, or none.
    TKClass_SectionObjectScenePosition* FindPosition(quint32 SceneID) const;
    // The entry, appended with offsets 0 when absent.
    TKClass_SectionObjectScenePosition* PositionNeed(quint32 SceneID);
    // The entry's offsets, (0, 0) without one.
    QPoint GetPosition(quint32 SceneID) const;
    // Frees the entry when there is one.
    void DeletePosition(quint32 SceneID);

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_SectionObjectScenePositions() = default;
    void InitProperties() override;
};

// One object of a cross section (class id 216): identity, coordinates as read and after the
// meridian transformation, the foot of its perpendicular on the line, its placement, its scenes
// and its own offsets per scene.
class TKClass_SectionObject : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SectionObject, TK_Kolvex)
public:
    static constexpr quint8 PropProjectID = 1;
    static constexpr quint8 PropLocationID = 2;
    static constexpr quint8 PropShortName = 3;
    static constexpr quint8 PropLongName = 4;
    static constexpr quint8 PropXCoord = 5;
    static constexpr quint8 PropYCoord = 6;
    static constexpr quint8 PropZCoordB = 7;
    static constexpr quint8 PropZCoordE = 8;
    static constexpr quint8 PropXCalcCoord = 9;
    static constexpr quint8 PropYCalcCoord = 10;
    static constexpr quint8 PropXICoord = 11;
    static constexpr quint8 PropYICoord = 12;
    static constexpr quint8 PropLineSection = 13;
    static constexpr quint8 PropPositionType = 14;
    static constexpr quint8 ObjSceneIDs = 15;
    static constexpr quint8 PropGraphicLayerID = 16;
    static constexpr quint8 ObjScenePositions = 17;

    QString ProjectID() const { return GetPVString(PropProjectID); }
    void SetProjectID(const QString& value) { SetPVString(PropProjectID, value); }
    qint16 LocationID() const { return GetPVInt16(PropLocationID); }
    void SetLocationID(qint16 value) { SetPVInt16(PropLocationID, value); }
    QString ShortName() const { return GetPVString(PropShortName); }
    void SetShortName(const QString& value) { SetPVString(PropShortName, value); }
    QString LongName() const { return GetPVString(PropLongName); }
    void SetLongName(const QString& value) { SetPVString(PropLongName, value); }
    double XCoord() const { return GetPVReal(PropXCoord); }
    void SetXCoord(double value) { SetPVReal(PropXCoord, value); }
    double YCoord() const { return GetPVReal(PropYCoord); }
    void SetYCoord(double value) { SetPVReal(PropYCoord, value); }
    double ZCoordB() const { return GetPVReal(PropZCoordB); }
    void SetZCoordB(double value) { SetPVReal(PropZCoordB, value); }
    double ZCoordE() const { return GetPVReal(PropZCoordE); }
    void SetZCoordE(double value) { SetPVReal(PropZCoordE, value); }
    double XCalcCoord() const { return GetPVReal(PropXCalcCoord); }
    void SetXCalcCoord(double value) { SetPVReal(PropXCalcCoord, value); }
    double YCalcCoord() const { return GetPVReal(PropYCalcCoord); }
    void SetYCalcCoord(double value) { SetPVReal(PropYCalcCoord, value); }
    double XICoord() const { return GetPVReal(PropXICoord); }
    void SetXICoord(double value) { SetPVReal(PropXICoord, value); }
    double YICoord() const { return GetPVReal(PropYICoord); }
    void SetYICoord(double value) { SetPVReal(PropYICoord, value); }
    qint16 LineSection() const { return GetPVInt16(PropLineSection); }
    void SetLineSection(qint16 value) { SetPVInt16(PropLineSection, value); }
    // A stored value beyond spt_projection reads as spt_none.
    TSectionPositionType PositionType() const;
    void SetPositionType(TSectionPositionType value) { SetPVByte(PropPositionType, value); }
    TKClass_IDList* SceneIDs() const;
    qint16 GraphicLayerID() const { return GetPVInt16(PropGraphicLayerID); }
    void SetGraphicLayerID(qint16 value) { SetPVInt16(PropGraphicLayerID, value); }
    TKClass_SectionObjectScenePositions* ScenePositions() const;

    // Directly on a vertex or projected onto the line.
    bool IsPlaced() const { return PositionType() == spt_direct || PositionType() == spt_projection; }

    // ---- Run time ----
    // Pixel positions of the object and of its foot in the small map.
    qint32 MapPapX = 0;
    qint32 MapPapY = 0;
    qint32 MapVIX = 0;
    qint32 MapVIY = 0;
    // Distance along the line times the coordinate factor; -1 when not placed. The sort value.
    double Abstand = -1.0;
    // Elevation of the ground level used for the drawing, and the begin depth of the elements.
    double NNHoehe = 0.0;
    double BegT = 0.0;
    // Paper position of the object's top, 1/10 mm.
    qint32 PapX = 0;
    qint32 PapY = 0;
    // Largest depth range of the object's elements in metres, and that range on paper plus 50.
    double MaxYWide = 0.0;
    qint32 PapYWide = 0;
    TSectionObjectHorPosition ObjectHorPosition = sohp_none;
    // The object frame of the object in the graphic; not owned (the graphic owns it). Cleared
    // when the object is freed.
    TKClass_SObjectFrame* ObjectFrame = nullptr;

    // Placed, with an object frame that holds a frame object.
    bool CanUsedForConstruction() const;
    // The previous major version's object: identity, names, coordinates, foot and segment; its
    // placement kind (1 direct, 2 projection, else none) and the scenes whose use flag is set.
    void CONV3TO5(const TKLO_PSBrg& Old);

    // The long name.
    QString UserClassName() const override;
    // Abstand.
    QVariant GetSortValue() const override;

protected:
    TKClass_SectionObject() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
};

// The objects of a cross section (class id 217), kept sorted by Abstand (unplaced first).
class TKClass_SectionObjects : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SectionObjects, TK_Kolvex)
public:
    TKClass_SectionObject* Object(qsizetype Index) const;

    // ---- Run time ----
    // The number of placed objects when the collection was loaded or the section finished.
    qint32 LoadedUsedObjectCount = 0;

    // The extent of the calculated coordinates of all objects (R is x, H is y) from 1e27 and
    // -1e27, a single value widened by 50 on both sides; false with the start values when
    // there are no objects.
    bool CalcMinMax(double& MinR, double& MinH, double& MaxH, double& MaxR) const;
    // The first object whose small-map square of half width W holds the pixel, right and bottom
    // edge excluded; none.
    TKClass_SectionObject* FirstInRect(const QPoint& MousePoint, qint32 W) const;
    // The first object of the project (exact text) and location; none.
    TKClass_SectionObject* ReturnBrg(const QString& ProjectID, qint16 LocationID) const;
    // The first object within 0.009 of the point in both calculated coordinates, both bounds
    // open; none.
    TKClass_SectionObject* FirstOnPnt(double X, double Y) const;
    // The number of placed objects.
    qint32 SchnittBrgC() const;
    // Empties every object's scene ids and scene positions.
    void ResetSceneIDs();
    // Appends the id to every object's scene ids unless present.
    void AddSceneID(quint32 ID);
    // Removes the first occurrence of the id from every object, with its scene position.
    void DeleteSceneID(quint32 ID);
    // A usable object's frame object has the object type "K1BORLOG" (any case).
    bool HasK1BORLOG() const;
    // A usable object is projected.
    bool HasProjectedObjects() const;
    // The first placed object on that drawing layer; none.
    TKClass_SectionObject* FindSectionObjectByLayer(qint16 LayerNumber) const;
    // The nearest placed object before the index; none.
    TKClass_SectionObject* FindPreviousObjectInSection(qsizetype Index) const;
    // PapX of the first and of the last placed object; both 0 when none is placed.
    void GetObjectsStartEnd(qint32& Start, qint32& End) const;
    // Sorts ascending by Abstand; equal distances keep their order.
    void SortByAbstand();

    // Message 1408 "Objects".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 126; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // No child nodes.
    void TreeViewUI_CreateChildNodes() override;
    // LoadedUsedObjectCount of the loaded objects.
    void AfterInitProperties() override;

protected:
    TKClass_SectionObjects() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;
};

// One vertex of the line of section (class id 219), with the object that sits on it.
class TKClass_SectionPoint : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SectionPoint, TK_Kolvex)
public:
    static constexpr quint8 PropXCoord = 1;
    static constexpr quint8 PropYCoord = 2;
    static constexpr quint8 PropProjectID = 3;
    static constexpr quint8 PropLocationID = 4;

    double XCoord() const { return GetPVReal(PropXCoord); }
    void SetXCoord(double value) { SetPVReal(PropXCoord, value); }
    double YCoord() const { return GetPVReal(PropYCoord); }
    void SetYCoord(double value) { SetPVReal(PropYCoord, value); }
    QString ProjectID() const { return GetPVString(PropProjectID); }
    void SetProjectID(const QString& value) { SetPVString(PropProjectID, value); }
    // -1: no object sits on the vertex.
    qint16 LocationID() const { return GetPVInt16(PropLocationID); }
    void SetLocationID(qint16 value) { SetPVInt16(PropLocationID, value); }

    // ---- Run time ----
    // Pixel position in the small map.
    qint32 PapX = 0;
    qint32 PapY = 0;
    // Length of the segment that ends here; 0 for the first vertex.
    double Distanz = 0.0;

protected:
    TKClass_SectionPoint() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// The vertices of the line of section in line order (class id 220).
class TKClass_SectionPoints : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SectionPoints, TK_Kolvex)
public:
    TKClass_SectionPoint* Point(qsizetype Index) const;
    // Appends a vertex at the world point with the object ids and the pixel position.
    TKClass_SectionPoint* AddPoint(qint32 PixelX, qint32 PixelY, qint16 LocationID, const QString& ProjectID,
                                   double Y, double X);
    // The extent of the vertices (R is x, H is y); unchanged without vertices.
    void GetMaxLineKoord(double& MinR, double& MinH, double& MaxH, double& MaxR) const;
    // The vertices as one open polyline in world coordinates in an ungenerate line file
    // (EKolvexError 1709 when writing fails).
    void SaveAsUngenerateLin(const QString& FileName) const;
    // The first vertex exactly at the point; none.
    TKClass_SectionPoint* FindSectionPoint(double X, double Y) const;

    // Message 2776 "Line of section".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 12; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_SectionPoints() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
