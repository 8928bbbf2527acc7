#pragma once

// STORED FORMAT (read only): graphic documents ("Kolvex20-CADGRF"), layouts ("Kolvex20-CADSHB")
// and layout lists ("Kolvex20-LAYLST") of the previous major version, with the layers, the page
// projection and the units of a document. A change needs a round-trip test against the legacy
// fixtures. The document's header sets the graph version that every element below it tests.
//
// Conversion contract. The graphic owner (TKClass_Graphic.LoadKolvexClassFromStream) routes its
// file with LoadOldOrClassStream(stream, osf_Graphic, ClassOf<TKL_Coll>(), 0, ...), retrying the
// header as osf_Layout when the check fails with 1633, and converts the TKL_Coll in
// ConvertFromObject; the layout-list owner does the same with osf_LayoutList and TKL_LayoutList
// (ConvertFromTKLLayoutList: each TKL_Coll of LayoutList becomes a layout). Both cast with
// ObjectAs (an item whose class does not fit its Ident does not convert).
// - Top-level items convert by Ident (OldTopLevelItemConverts): a KLOT_EGroup group, the eight
//   wrappers KLOT_Rectangle, KLOT_Ellipse, KLOT_Circle, KLOT_Text, KLOT_Line, KLOT_PolyLine,
//   KLOT_Picture and KLOT_Symbol (dissolved: their element goes to the top level) and the object
//   frame KLOT_SObjectFrame (TKLO_Profil). Every other top-level item is dropped, among them the
//   wrappers of texts with macros, variable pictures, charts, tables and columns and bare
//   elements; elements of a kind without a current class (OldElementConverts) produce nothing.
//   The previous version dropped them without notice; the owner reports them instead with a
//   message naming the kinds that could not be converted (CollectOldItemsNotConverted lists
//   them in document order).
// - A chart element that holds no time line converts into an empty time-line chart
//   (KL3_Charts.h); the owner names it in the same message.
// - After the conversion the owner adds message 3438 when the converted graphic holds a chart
//   element.

#include "core/legacy/KL3_Sections.h"

#include <QtCore/QList>
#include <QtCore/QString>

// A layer (3001).
class TKLO_Layer : public TSObject {
    TK_DECLARE_CLASS(TKLO_Layer, TSObject)
public:
    void Load(TSReader& reader) override;
    bool IsVisible() const { return (Options & 1) != 0; }
    quint8 Number = 0;
    QString Name;
    qint32 Options = 0;  // bit 0: visible
    quint16 ObjCount = 0;
};

// The layers (3002), sorted by Name (case-sensitive).
class TKLO_Layers : public TSortedByStringColl {
    TK_DECLARE_CLASS(TKLO_Layers, TSortedByStringColl)
public:
    TKBaseObject* GetItem(TSReader& reader) override;
    int Compare(const QString& key1, const QString& key2) const override;
    QString KeyOf(TKBaseObject* item) const override;
    TKLO_Layer* Item(qsizetype index) const { return static_cast<TKLO_Layer*>(At(index)); }
};

// A projection unit (3004).
class TKLO_Unit : public TSObject {
    TK_DECLARE_CLASS(TKLO_Unit, TSObject)
public:
    void Load(TSReader& reader) override;
    double Faktor = 0.0;
    QString ProjectionUnitName;
};

// The units (3005), sorted by descending Faktor (the larger factor first).
class TKLO_Units : public TSortedColl {
    TK_DECLARE_CLASS(TKLO_Units, TSortedColl)
public:
    TKBaseObject* GetItem(TSReader& reader) override;
    int Compare(TSortKey key1, TSortKey key2) const override;
    TSortKey KeyOf(TKBaseObject* item) const override;
    TKLO_Unit* Item(qsizetype index) const { return static_cast<TKLO_Unit*>(At(index)); }
};

struct TKL_PrjSysParams {
    qint32 PapX = 0;  // paper position
    qint32 PapY = 0;
    double WldX = 0.0;  // world coordinates and scales
    double WldY = 0.0;
    double WldXS = 0.0;
    double WldYS = 0.0;
    bool ToRight = false;
    bool ToDown = false;
    bool IsOn = false;
};

struct TKL_PageParams {
    quint8 PageFormat = 0;
    quint8 PageOrient = 0;
    qint32 PageFX = 0;  // 1/10 mm
    qint32 PageFY = 0;
};

// The page projection (3003).
class TKLO_PrjSystem : public TSObject {
    TK_DECLARE_CLASS(TKLO_PrjSystem, TSObject)
public:
    void Load(TSReader& reader) override;
    TKL_PrjSysParams PrjParams;
    TKL_PageParams PageParams;
    double DefFaktor = 0.0;
    QString DefUnit;
    TKOwned<TKLO_Units> PosUnits;  // none when stored as none
    TKOwned<TKLO_Units> SizeUnits;
};

// A graphic document or layout (3000): its items are the top-level elements in stored order.
class TKL_Coll : public TColl, public IOldInsertedDocument {
    TK_DECLARE_CLASS(TKL_Coll, TColl)
public:
    static constexpr int ReservedSize = 17;
    TKBaseObject* GetItem(TSReader& reader) override;
    void Load(TSReader& reader) override;
    void MarkInserted() override { IsInserted = true; }
    TKLO_EBasis* Item(qsizetype index) const { return static_cast<TKLO_EBasis*>(At(index)); }

    QString LongName;
    quint8 Precision = 0;
    qint16 LListID = 0;  // layout-list id
    quint8 LayoutType = 0;
    quint8 Reserved[ReservedSize] = {};
    bool IsInserted = false;  // embedded in a picture record
    quint8 ActLayer = 0;  // active layer number
    TKOwned<TKLO_Layers> GraphLayer;  // none when stored as none
    TKOwned<TKLO_PrjSystem> PrjSystem;
    TKOwned<TKLO_Schnitt> SchnittParams;  // empty before graph version 0.2
    TKOwned<TKLO_Plan> PlanParams;  // empty before graph version 0.4
    TKOwned<TSObject> AttributeDef;  // any old object, or none (before graph version 0.14 none)
};

// A group of layouts (3007).
class TKL_LayoutGroup : public TSObject {
    TK_DECLARE_CLASS(TKL_LayoutGroup, TSObject)
public:
    void Load(TSReader& reader) override;
    QString GroupName;
    TKOwned<TColl> LayoutIDs;  // of TInt16Obj; none when stored as none
};

// A report of layouts (3008).
class TKL_LayoutReport : public TSObject {
    TK_DECLARE_CLASS(TKL_LayoutReport, TSObject)
public:
    void Load(TSReader& reader) override;
    QString ReportName;
    TKOwned<TColl> LayoutIDs;  // of TInt16Obj
};

// A picture of a layout list (3009).
class TKL_LayoutImage : public TSObject {
    TK_DECLARE_CLASS(TKL_LayoutImage, TSObject)
public:
    void Load(TSReader& reader) override;
    QString ImageName;
    TKLBT_PictParam Image;
};

// A layout list (3006). Groups, reports and pictures are stored from list version 0.13 on (three
// empty collections before).
class TKL_LayoutList : public TSObject {
    TK_DECLARE_CLASS(TKL_LayoutList, TSObject)
public:
    void Load(TSReader& reader) override;
    quint8 CodeWord1 = 0;
    TKOwned<TColl> LayoutList;  // of TKL_Coll (the layouts); none when stored as none
    quint8 CodeWord2 = 0;
    TKOwned<TColl> LayoutGroups;  // of TKL_LayoutGroup
    TKOwned<TColl> LayoutReports;  // of TKL_LayoutReport
    TKOwned<TColl> LayoutImages;  // of TKL_LayoutImage
};

// ---------------------------------------------------------------------------------------------
// The conversion contract's look-ups

// A top-level item that converts: a group, one of the eight dissolved wrappers, or an object
// frame, each of the class its Ident names.
bool OldTopLevelItemConverts(const TKLO_EBasis& item);
// An element kind that has a current class (the simple elements, texts with macros, variable
// pictures, charts and the eight columns), of the class its Ident names.
bool OldElementConverts(const TKLO_EBasis& element);
// The kinds of the items the conversion drops, in document order: top-level items that do not
// convert, and elements inside converted groups, wrappers and frames that produce nothing.
QList<TKL_OType> CollectOldItemsNotConverted(const TKL_Coll& document);
