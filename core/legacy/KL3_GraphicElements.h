#pragma once

// STORED FORMAT (read only): the graphic elements of the previous major version's graphic
// documents and layouts: the element bases, the simple elements, the groups with the
// one-element wrappers, and the base of the column elements (KL3_ColumnElements). A change needs
// a round-trip test against the legacy fixtures. Version tests read the graph version, the loaded
// version of the graphic record "Kolvex20-CADGRF" (for scene files the scene file's version).

#include "core/legacy/KL3_Charts.h"
#include "core/legacy/KL3_DrawRecords.h"
#include "core/legacy/KL3_ElementKinds.h"

#include "core/model/TTranslateTextKind.h"

#include <QtCore/QString>

// The text kinds a coded text is read or translated into.
using TWB_WhatText = TTranslateTextKind;

// ---------------------------------------------------------------------------------------------
// Graph version and the 16/32-bit switch

// The loaded graph version.
TSTMVersion GraphVersion();
// The graph version is above hi.lo (the "graph version > lo" of the layouts, with hi 0).
bool GraphVersionAbove(quint8 hi, quint8 lo);
// Positions, sizes and rectangles are stored with 32 bits from graph version 0.10 on, with 16
// bits (widened with sign) before.
bool GraphCoordinatesWide(const TSTMVersion& graphVersion);
qint32 ReadGraphInt(TSReader& reader, const TSTMVersion& graphVersion);
TKRect ReadGraphRect(TSReader& reader, const TSTMVersion& graphVersion);

// ---------------------------------------------------------------------------------------------
// Element bases

// (3010)
class TKLO_EBasis : public TSObject {
    TK_DECLARE_CLASS(TKLO_EBasis, TSObject)
public:
    void Load(TSReader& reader) override;
    TKL_OType Ident = KLOT_Null;  // the stored kind
    qint32 XPos = 0;  // position relative to the group
    qint32 YPos = 0;
    double RXPos = 0.0;  // world position
    double RYPos = 0.0;
    qint16 ObjAngle = 0;
    TKRect GroupRect;  // the group's rectangle
    bool Selecte = false;
    quint16 Style = 0;  // style bits
    quint8 Layer = 0;
    quint8 BaseDummy[4] = {};
    // Computed: GroupRect's left and top edges plus XPos and YPos (wrapping in 32 bits).
    qint32 XPosAbs = 0;
    qint32 YPosAbs = 0;
};

// (3011) MinXWide and MinYWide are 16-bit in every version.
class TKLO_EBaseRectangle : public TKLO_EBasis {
    TK_DECLARE_CLASS(TKLO_EBaseRectangle, TKLO_EBasis)
public:
    void Load(TSReader& reader) override;
    qint32 XWide = 0;
    qint32 YWide = 0;
    double RXWide = 0.0;
    double RYWide = 0.0;
    qint16 MinXWide = 0;
    qint16 MinYWide = 0;
};

// No stream id (an abstract base): as the rectangle, but MinXWide and MinYWide follow the
// 16/32-bit switch.
class TKLO_EBaseEllipse : public TKLO_EBasis {
    TK_DECLARE_CLASS(TKLO_EBaseEllipse, TKLO_EBasis)
public:
    void Load(TSReader& reader) override;
    qint32 XWide = 0;
    qint32 YWide = 0;
    double RXWide = 0.0;
    double RYWide = 0.0;
    qint32 MinXWide = 0;
    qint32 MinYWide = 0;
};

// ---------------------------------------------------------------------------------------------
// Simple elements

// (3012)
class TKLO_ERectangle : public TKLO_EBaseRectangle {
    TK_DECLARE_CLASS(TKLO_ERectangle, TKLO_EBaseRectangle)
public:
    void Load(TSReader& reader) override;
    TKLBT_BaseFillParam DrawParam;
};

// (3013)
class TKLO_EEllipse : public TKLO_EBaseEllipse {
    TK_DECLARE_CLASS(TKLO_EEllipse, TKLO_EBaseEllipse)
public:
    void Load(TSReader& reader) override;
    TKLBT_BaseFillParam DrawParam;
};

// (3014)
class TKLO_ECircle : public TKLO_EBasis {
    TK_DECLARE_CLASS(TKLO_ECircle, TKLO_EBasis)
public:
    void Load(TSReader& reader) override;
    qint32 Radius = 0;
    double RRadius = 0.0;
    qint32 MinRadius = 0;
    TKLBT_BaseFillParam DrawParam;
};

// (3020)
class TKLO_ESymbol : public TKLO_EBaseEllipse {
    TK_DECLARE_CLASS(TKLO_ESymbol, TKLO_EBaseEllipse)
public:
    void Load(TSReader& reader) override;
    TKLBT_SymbolParam DrawParam;
};

// (3015) AttrDS from graph version 0.14 on.
class TKLO_ELine : public TKLO_EBaseRectangle {
    TK_DECLARE_CLASS(TKLO_ELine, TKLO_EBaseRectangle)
public:
    void Load(TSReader& reader) override;
    TKLBT_BaseLineParam DrawParam;
    TKOwned<TSObject> AttrDS;  // attribute data of the element, any old object, or none
};

// A point of a polyline (3016).
class TKLO_EPolyPoint : public TSObject {
    TK_DECLARE_CLASS(TKLO_EPolyPoint, TSObject)
public:
    void Load(TSReader& reader) override;
    qint32 X = 0;  // relative position
    qint32 Y = 0;
    double RX = 0.0;  // world position
    double RY = 0.0;
};

// (3017) AttrDS from graph version 0.14 on.
class TKLO_EPolyline : public TKLO_EBaseRectangle {
    TK_DECLARE_CLASS(TKLO_EPolyline, TKLO_EBaseRectangle)
public:
    void Load(TSReader& reader) override;
    qsizetype PointCount() const { return PP ? PP->Count() : 0; }
    TKLO_EPolyPoint* Point(qsizetype index) const { return static_cast<TKLO_EPolyPoint*>(PP->At(index)); }
    TKLBT_BaseFillParam DrawParam;
    TKOwned<TColl> PP;  // of TKLO_EPolyPoint; none when stored as none
    TKOwned<TSObject> AttrDS;
};

// (3018)
class TKLO_EText : public TKLO_EBaseRectangle {
    TK_DECLARE_CLASS(TKLO_EText, TKLO_EBaseRectangle)
public:
    void Load(TSReader& reader) override;
    TKLBT_TextParam TextParam;
};

// A text with macros filled from the object (3058).
class TKLO_ESCText : public TKLO_EText {
    TK_DECLARE_CLASS(TKLO_ESCText, TKLO_EText)
};

// (3019)
class TKLO_EPicture : public TKLO_EBaseRectangle {
    TK_DECLARE_CLASS(TKLO_EPicture, TKLO_EBaseRectangle)
public:
    void Load(TSReader& reader) override;
    TKLBT_PictParam PictParam;
};

struct TKLPG_VarPictParam {
    QString TheVar;  // the variable naming the picture
    quint8 TrcNumb = 0;
    TWB_WhatText TXWhat = TWB_WhatText::DIN;
    quint8 ImageSource = 0;
    quint8 ImageLayer = 0;
    bool PrintIcon = false;
    quint8 Dummy = 0;
};

// (3068)
class TKLO_EVarPict : public TKLO_EPicture {
    TK_DECLARE_CLASS(TKLO_EVarPict, TKLO_EPicture)
public:
    void Load(TSReader& reader) override;
    TKLPG_VarPictParam VarPictParam;
};

enum TGRFChartType : quint8 { grf_EmptyChart, grf_KGLChart, grf_DurovChart };

struct TKLPG_GRFChartParam {
    TGRFChartType GRFChartType = grf_EmptyChart;  // not stored: grf_KGLChart once read
    TKOwned<TCTO_KDChart> GRFChart;  // a chart or a time line, or none
    quint8 Dummy[4] = {};
};

// The chart element (3070).
class TKLO_EKGL : public TKLO_EPicture {
    TK_DECLARE_CLASS(TKLO_EKGL, TKLO_EPicture)
public:
    void Load(TSReader& reader) override;
    TKLPG_GRFChartParam GRFChartParam;
};

// ---------------------------------------------------------------------------------------------
// Groups

// The elements of a group (3030).
class TKLO_GroupElements : public TColl {
    TK_DECLARE_CLASS(TKLO_GroupElements, TColl)
public:
    TKBaseObject* GetItem(TSReader& reader) override;
    TKLO_EBasis* Item(qsizetype index) const { return static_cast<TKLO_EBasis*>(At(index)); }
};

// A group (3031), also the base of the one-element wrappers and the object frame.
class TKLO_EGroup : public TKLO_EBaseRectangle {
    TK_DECLARE_CLASS(TKLO_EGroup, TKLO_EBaseRectangle)
public:
    void Load(TSReader& reader) override;
    qsizetype ElementCount() const { return TheObjects ? TheObjects->Count() : 0; }
    TKLO_EBasis* Element(qsizetype index) const { return TheObjects->Item(index); }
    bool WantSel = false;
    qint32 OriMinXWide = 0;
    qint32 OriMinYWide = 0;
    TKOwned<TKLO_GroupElements> TheObjects;  // none when stored as none
};

// The one-element wrappers in which the previous version kept an element of the matching kind.
#define KL3_GROUP_WRAPPER(Name)                \
    class Name : public TKLO_EGroup {          \
        TK_DECLARE_CLASS(Name, TKLO_EGroup)    \
    };
KL3_GROUP_WRAPPER(TKLO_Rectangle)  // 3032
KL3_GROUP_WRAPPER(TKLO_Ellipse)    // 3033
KL3_GROUP_WRAPPER(TKLO_Circle)     // 3034
KL3_GROUP_WRAPPER(TKLO_Line)       // 3035
KL3_GROUP_WRAPPER(TKLO_PolyLine)   // 3036
KL3_GROUP_WRAPPER(TKLO_Text)       // 3037
KL3_GROUP_WRAPPER(TKLO_Picture)    // 3038
KL3_GROUP_WRAPPER(TKLO_Symbol)     // 3039
KL3_GROUP_WRAPPER(TKLO_DinCol)     // 3052
KL3_GROUP_WRAPPER(TKLO_Ausbau)     // 3055
KL3_GROUP_WRAPPER(TKLO_Proben)     // 3057
KL3_GROUP_WRAPPER(TKLO_SCText)     // 3059
KL3_GROUP_WRAPPER(TKLO_MSkala)     // 3061
KL3_GROUP_WRAPPER(TKLO_Grundw)     // 3063
KL3_GROUP_WRAPPER(TKLO_Sondi)      // 3065
KL3_GROUP_WRAPPER(TKLO_Sonder)     // 3067
KL3_GROUP_WRAPPER(TKLO_VarPict)    // 3069
KL3_GROUP_WRAPPER(TKLO_KGL)        // 3071
KL3_GROUP_WRAPPER(TKLO_LTable)     // 3074
#undef KL3_GROUP_WRAPPER

// The base of the column elements (3050).
class TKLO_PGElement : public TKLO_EBaseRectangle {
    TK_DECLARE_CLASS(TKLO_PGElement, TKLO_EBaseRectangle)
public:
    void Load(TSReader& reader) override;
    bool FirstPSet = false;
    TKRect InnRect;  // inner drawing rectangle
    qint32 GOKBeg = 0;  // position of the ground level
};

// 3010-3020, 3030-3039, 3050, 3052, 3055, 3057-3059, 3061, 3063, 3065, 3067-3071 and 3074; called
// by RegisterOldGraphicClasses.
void RegisterOldGraphicElementClasses();
