// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_GraphicElements.h"

namespace KL3_GraphicElements_impl {
namespace {

// The sum as the previous version computed it: 32 bits, wrapping.
qint32 wrappingSum(qint32 a, qint32 b)
{
    // The addition runs on unsigned values because signed overflow is undefined in C++. At the
    // limit, 2147483647 + 1 yields -2147483648.
    return static_cast<qint32>(static_cast<quint32>(a) + static_cast<quint32>(b));
}

} // namespace
} // namespace KL3_GraphicElements_impl

// The version comes from the state kept for the graphic record, not from the element, so the
// document's header must be read before any element loads. The element loaders below ask for it
// again on each call.
TSTMVersion GraphVersion()
{
    return {OldStreamLVHi(osf_Graphic), OldStreamLVLo(osf_Graphic)};
}

bool GraphVersionAbove(quint8 hi, quint8 lo)
{
    const TSTMVersion version = GraphVersion();
    // VHi decides first and VLo counts only when VHi is equal. The test is strict: with (0, 13),
    // version 0.13 fails while 0.14 and 1.0 pass.
    return version.VHi > hi || (version.VHi == hi && version.VLo > lo);
}

bool GraphCoordinatesWide(const TSTMVersion& graphVersion)
{
    // Version 0.9 is still narrow, 0.10 and 1.0 are wide. VLo is compared as a number, so 10 ranks
    // above 9.
    return graphVersion.VHi > 0 || graphVersion.VLo > 9;
}

qint32 ReadGraphInt(TSReader& reader, const TSTMVersion& graphVersion)
{
    // The switch also decides how far the reader advances, 4 bytes or 2. A wrong choice would
    // shift every field that follows, not just spoil this value.
    return GraphCoordinatesWide(graphVersion) ? reader.ReadInt32() : reader.IntB16To32Read();
}

TKRect ReadGraphRect(TSReader& reader, const TSTMVersion& graphVersion)
{
    return GraphCoordinatesWide(graphVersion) ? reader.Rect32Read() : reader.Rect16Read();
}

// ---------------------------------------------------------------------------------------------

void TKLO_EBasis::Load(TSReader& reader)
{
    const TSTMVersion version = GraphVersion();
    // The kind byte is taken as stored and is not compared with the class being loaded;
    // OldElementConverts makes that comparison later.
    Ident = static_cast<TKL_OType>(reader.ReadByte());
    XPos = ReadGraphInt(reader, version);
    YPos = ReadGraphInt(reader, version);
    RXPos = reader.ReadReal();
    RYPos = reader.ReadReal();
    ObjAngle = reader.ReadInt16();
    GroupRect = ReadGraphRect(reader, version);
    Selecte = reader.ReadBoolean();
    Style = reader.ReadWord16();
    Layer = reader.ReadByte();
    // These bytes are part of the record and have to be consumed, or the fields of the derived
    // class would start 4 bytes early.
    reader.Read(BaseDummy, 4);
    // Both operands must already be loaded. With GroupRect.Left 100 and XPos 25, XPosAbs becomes
    // 125. Neither absolute value is read from the stream.
    XPosAbs = KL3_GraphicElements_impl::wrappingSum(GroupRect.Left, XPos);
    YPosAbs = KL3_GraphicElements_impl::wrappingSum(GroupRect.Top, YPos);
}

void TKLO_EBaseRectangle::Load(TSReader& reader)
{
    TKLO_EBasis::Load(reader);
    const TSTMVersion version = GraphVersion();
    XWide = ReadGraphInt(reader, version);
    YWide = ReadGraphInt(reader, version);
    RXWide = reader.ReadReal();
    RYWide = reader.ReadReal();
    // The minimum sizes bypass ReadGraphInt on purpose: they take 2 bytes each even when XWide and
    // YWide take 4.
    MinXWide = reader.ReadInt16();
    MinYWide = reader.ReadInt16();
}

void TKLO_EBaseEllipse::Load(TSReader& reader)
{
    TKLO_EBasis::Load(reader);
    const TSTMVersion version = GraphVersion();
    XWide = ReadGraphInt(reader, version);
    YWide = ReadGraphInt(reader, version);
    RXWide = reader.ReadReal();
    RYWide = reader.ReadReal();
    // Unlike in the rectangle base, the minimum sizes widen with the graph version, so the two
    // base loaders are not interchangeable.
    MinXWide = ReadGraphInt(reader, version);
    MinYWide = ReadGraphInt(reader, version);
}

void TKLO_ERectangle::Load(TSReader& reader)
{
    TKLO_EBaseRectangle::Load(reader);
    ReadBaseFillParam(reader, DrawParam);
}

void TKLO_EEllipse::Load(TSReader& reader)
{
    TKLO_EBaseEllipse::Load(reader);
    ReadBaseFillParam(reader, DrawParam);
}

// A circle builds directly on TKLO_EBasis: it stores one radius and its minimum, both following
// the 16/32-bit switch, instead of a width and height.
void TKLO_ECircle::Load(TSReader& reader)
{
    TKLO_EBasis::Load(reader);
    const TSTMVersion version = GraphVersion();
    Radius = ReadGraphInt(reader, version);
    RRadius = reader.ReadReal();
    MinRadius = ReadGraphInt(reader, version);
    ReadBaseFillParam(reader, DrawParam);
}

void TKLO_ESymbol::Load(TSReader& reader)
{
    TKLO_EBaseEllipse::Load(reader);
    ReadSymbolParam(reader, DrawParam);
}

void TKLO_ELine::Load(TSReader& reader)
{
    TKLO_EBaseRectangle::Load(reader);
    ReadBaseLineParam(reader, DrawParam);
    // Clearing first keeps an object that is loaded again from holding earlier attribute data when
    // the version stores none.
    AttrDS.reset();
    // Up to 0.13 the line record ends with DrawParam, so an unconditional read would take bytes
    // belonging to whatever follows.
    if (GraphVersionAbove(0, 13))
        AttrDS = GetOld<TSObject>(reader);
}

void TKLO_EPolyPoint::Load(TSReader& reader)
{
    const TSTMVersion version = GraphVersion();
    X = ReadGraphInt(reader, version);
    Y = ReadGraphInt(reader, version);
    RX = reader.ReadReal();
    RY = reader.ReadReal();
}

void TKLO_EPolyline::Load(TSReader& reader)
{
    TKLO_EBaseRectangle::Load(reader);
    ReadBaseFillParam(reader, DrawParam);
    // The points come between the fill parameters and the attribute data. PP may end up empty;
    // PointCount then gives 0, and Point must not be called.
    PP = GetOldColl(reader, ClassOf<TKLO_EPolyPoint>());
    AttrDS.reset();
    if (GraphVersionAbove(0, 13))
        AttrDS = GetOld<TSObject>(reader);
}

// TKLO_ESCText inherits this loader unchanged, so texts with macros share the plain text layout.
void TKLO_EText::Load(TSReader& reader)
{
    TKLO_EBaseRectangle::Load(reader);
    ReadTextParam(reader, TextParam);
}

void TKLO_EPicture::Load(TSReader& reader)
{
    TKLO_EBaseRectangle::Load(reader);
    ReadPictParam(reader, PictParam);
}

// The variable's fields follow a complete picture record, so PictParam is filled as for a fixed
// picture.
void TKLO_EVarPict::Load(TSReader& reader)
{
    TKLO_EPicture::Load(reader);
    VarPictParam.TheVar = reader.ReadString();
    VarPictParam.TrcNumb = reader.ReadByte();
    VarPictParam.TXWhat = static_cast<TWB_WhatText>(reader.ReadByte());
    VarPictParam.ImageSource = reader.ReadByte();
    VarPictParam.ImageLayer = reader.ReadByte();
    VarPictParam.PrintIcon = reader.ReadBoolean();
    VarPictParam.Dummy = reader.ReadByte();
}

void TKLO_EKGL::Load(TSReader& reader)
{
    TKLO_EPicture::Load(reader);
    GRFChartParam.GRFChart = GetOld<TCTO_KDChart>(reader);
    // Set even when no chart was stored, so test GRFChart, not the type, to learn whether a chart
    // is present.
    GRFChartParam.GRFChartType = grf_KGLChart;
    reader.Read(GRFChartParam.Dummy, 4);
}

// ---------------------------------------------------------------------------------------------

TKBaseObject* TKLO_GroupElements::GetItem(TSReader& reader)
{
    // The common element base is named as item class because a group mixes kinds; TKLO_EGroup
    // derives from it too, so groups can nest.
    return GetItemOfClass(reader, ClassOf<TKLO_EBasis>());
}

// The one-element wrappers inherit this loader and thus share the group layout. Reading TheObjects
// loads the contained elements in turn, which recurses for nested groups.
void TKLO_EGroup::Load(TSReader& reader)
{
    TKLO_EBaseRectangle::Load(reader);
    const TSTMVersion version = GraphVersion();
    WantSel = reader.ReadBoolean();
    // These two follow the 16/32-bit switch, while the inherited MinXWide and MinYWide stay
    // 16-bit.
    OriMinXWide = ReadGraphInt(reader, version);
    OriMinYWide = ReadGraphInt(reader, version);
    TheObjects = GetOld<TKLO_GroupElements>(reader);
}

// Column elements start with these fields after the rectangle base, so a change here moves the
// data of all classes that build on this loader.
void TKLO_PGElement::Load(TSReader& reader)
{
    TKLO_EBaseRectangle::Load(reader);
    const TSTMVersion version = GraphVersion();
    FirstPSet = reader.ReadBoolean();
    InnRect = ReadGraphRect(reader, version);
    GOKBeg = ReadGraphInt(reader, version);
}

// The numbers are the class ids found in stored files and must stay bound to their classes. An
// element and its wrapper have separate ids, such as 3012 and 3032 for the rectangle.
// TKLO_EBaseEllipse is absent because it is never stored by itself.
void RegisterOldGraphicElementClasses()
{
    RegisterStreamClass<TKLO_EBasis>(3010);
    RegisterStreamClass<TKLO_EBaseRectangle>(3011);
    RegisterStreamClass<TKLO_ERectangle>(3012);
    RegisterStreamClass<TKLO_EEllipse>(3013);
    RegisterStreamClass<TKLO_ECircle>(3014);
    RegisterStreamClass<TKLO_ELine>(3015);
    RegisterStreamClass<TKLO_EPolyPoint>(3016);
    RegisterStreamClass<TKLO_EPolyline>(3017);
    RegisterStreamClass<TKLO_EText>(3018);
    RegisterStreamClass<TKLO_EPicture>(3019);
    RegisterStreamClass<TKLO_ESymbol>(3020);
    RegisterStreamClass<TKLO_GroupElements>(3030);
    RegisterStreamClass<TKLO_EGroup>(3031);
    RegisterStreamClass<TKLO_Rectangle>(3032);
    RegisterStreamClass<TKLO_Ellipse>(3033);
    RegisterStreamClass<TKLO_Circle>(3034);
    RegisterStreamClass<TKLO_Line>(3035);
    RegisterStreamClass<TKLO_PolyLine>(3036);
    RegisterStreamClass<TKLO_Text>(3037);
    RegisterStreamClass<TKLO_Picture>(3038);
    RegisterStreamClass<TKLO_Symbol>(3039);
    RegisterStreamClass<TKLO_PGElement>(3050);
    RegisterStreamClass<TKLO_DinCol>(3052);
    RegisterStreamClass<TKLO_Ausbau>(3055);
    RegisterStreamClass<TKLO_Proben>(3057);
    RegisterStreamClass<TKLO_ESCText>(3058);
    RegisterStreamClass<TKLO_SCText>(3059);
    RegisterStreamClass<TKLO_MSkala>(3061);
    RegisterStreamClass<TKLO_Grundw>(3063);
    RegisterStreamClass<TKLO_Sondi>(3065);
    RegisterStreamClass<TKLO_Sonder>(3067);
    RegisterStreamClass<TKLO_EVarPict>(3068);
    RegisterStreamClass<TKLO_VarPict>(3069);
    RegisterStreamClass<TKLO_EKGL>(3070);
    RegisterStreamClass<TKLO_KGL>(3071);
    RegisterStreamClass<TKLO_LTable>(3074);
}
