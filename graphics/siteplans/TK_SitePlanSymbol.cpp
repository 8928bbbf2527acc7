// STORED FORMAT: site-plan symbol settings. A change needs a round-trip test.
#include "graphics/siteplans/TK_SitePlanSymbol.h"

#include "core/legacy/KL3_Sections.h"
#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SingleSymbol.h"

namespace TK_SitePlanSymbol_impl {
namespace {

constexpr quint16 kMsgSymbolType = 1375;
constexpr quint16 kMsgSymbolColor = 1460;
constexpr quint16 kMsgSymbolSize = 1461;
constexpr quint16 kMsgSymbolPen = 1462;
constexpr quint16 kMsgSymbol = 1061;
// The number belongs to kDefaultSymbolLibrary: a new symbol type gets both defaults, so a change
// of one has to fit the other.
constexpr quint16 kDefaultSymbolNumber = 17;
// Counted in 1/10 mm, so 20 gives a symbol of 2 mm; width and height both start from it, which
// makes the default symbol square.
constexpr quint16 kDefaultSymbolSize = 20;

} // namespace
} // namespace TK_SitePlanSymbol_impl

// ---------------------------------------------------------------------------------------------
// TKClass_SitePlanSymbolType

void TKClass_SitePlanSymbolType::InitProperties()
{
    using namespace TK_SitePlanSymbol_impl;
    TK_Kolvex::InitProperties();
    // Each default is written only when InitProperty returns true for that property; otherwise the
    // value is left alone. Library and number are tested separately, so one can get its default
    // while the other stays.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropSymbolLibrary))
        SetSymbolLibrary(kDefaultSymbolLibrary);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropSymbolNumber))
        SetSymbolNumber(kDefaultSymbolNumber);
    InitProperty(ClassOf<TK_PropertyByte>(), PropFromData);
    InitProperty(ClassOf<TK_PropertyString>(), PropDataField);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropAngle);
}

// The flag and the field name are stored independently, so the flag can be on while no field is
// named. Then this returns false and the fixed library and number apply: a converted definition
// with SymType 1 and an empty SymFld ends that way.
bool TKClass_SitePlanSymbolType::MustReadFromData() const
{
    return FromData() && !DataField().isEmpty();
}

QString TKClass_SitePlanSymbolType::UserClassName() const
{
    return MessageText(TK_SitePlanSymbol_impl::kMsgSymbolType);
}

// ---------------------------------------------------------------------------------------------
// TKClass_SitePlanColorType

void TKClass_SitePlanColorType::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyInt32>(), PropColor);
    InitProperty(ClassOf<TK_PropertyByte>(), PropFromData);
    InitProperty(ClassOf<TK_PropertyString>(), PropDataField);
    // Of the four properties only the transparency gets an explicit start value here. CONV3TO5
    // overwrites it in either direction.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTransparent))
        SetTransparent(true);
}

bool TKClass_SitePlanColorType::MustReadFromData() const
{
    return FromData() && !DataField().isEmpty();
}

QString TKClass_SitePlanColorType::UserClassName() const
{
    return MessageText(TK_SitePlanSymbol_impl::kMsgSymbolColor);
}

// ---------------------------------------------------------------------------------------------
// TKClass_SitePlanSizeType

void TKClass_SitePlanSizeType::InitProperties()
{
    using namespace TK_SitePlanSymbol_impl;
    TK_Kolvex::InitProperties();
    // Width and height are tested one by one, so a height that gets the default does not disturb
    // an existing width.
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropWidth))
        SetWidth(kDefaultSymbolSize);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropHeight))
        SetHeight(kDefaultSymbolSize);
    InitProperty(ClassOf<TK_PropertyByte>(), PropFromData);
    InitProperty(ClassOf<TK_PropertyString>(), PropDataField);
}

// A caller that gets true has to mind the units: the field holds mm, while Width and Height hold
// 1/10 mm, so 2.5 in the data corresponds to a stored 25.
bool TKClass_SitePlanSizeType::MustReadFromData() const
{
    return FromData() && !DataField().isEmpty();
}

QString TKClass_SitePlanSizeType::UserClassName() const
{
    return MessageText(TK_SitePlanSymbol_impl::kMsgSymbolSize);
}

// ---------------------------------------------------------------------------------------------
// TKClass_SitePlanSymbolParams

void TKClass_SitePlanSymbolParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjLine);
    // On by default, so the outline follows the fill colour until the flag is switched off.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropOutlineFillColor))
        SetOutlineFillColor(true);
}

TKClass_Line* TKClass_SitePlanSymbolParams::Line() const
{
    return GetObjectAs<TKClass_Line>(ObjLine);
}

QString TKClass_SitePlanSymbolParams::UserClassName() const
{
    return MessageText(TK_SitePlanSymbol_impl::kMsgSymbolPen);
}

// ---------------------------------------------------------------------------------------------
// TKClass_SitePlanSymbol

void TKClass_SitePlanSymbol::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The last argument runs from 1 to 4 in step with the part ids. The getters below ask for
    // exactly these classes under these ids, so a part's class or id has to change in both places.
    InitKolvexClass(ClassOf<TKClass_SitePlanSymbolType>(), ObjSymbolType, 1);
    InitKolvexClass(ClassOf<TKClass_SitePlanColorType>(), ObjColorType, 2);
    InitKolvexClass(ClassOf<TKClass_SitePlanSizeType>(), ObjSizeType, 3);
    InitKolvexClass(ClassOf<TKClass_SitePlanSymbolParams>(), ObjSymbolParams, 4);
}

TKClass_SitePlanSymbolType* TKClass_SitePlanSymbol::SymbolType() const
{
    return GetObjectAs<TKClass_SitePlanSymbolType>(ObjSymbolType);
}

TKClass_SitePlanColorType* TKClass_SitePlanSymbol::ColorType() const
{
    return GetObjectAs<TKClass_SitePlanColorType>(ObjColorType);
}

TKClass_SitePlanSizeType* TKClass_SitePlanSymbol::SizeType() const
{
    return GetObjectAs<TKClass_SitePlanSizeType>(ObjSizeType);
}

TKClass_SitePlanSymbolParams* TKClass_SitePlanSymbol::SymbolParams() const
{
    return GetObjectAs<TKClass_SitePlanSymbolParams>(ObjSymbolParams);
}

// Fills the four parts independently: a part that is absent is skipped and the others are still
// converted. The symbol's angle and the pen's line are not touched and keep what they had.
void TKClass_SitePlanSymbol::CONV3TO5(const TKLP_LPSymDef& V3Params)
{
    if (TKClass_SitePlanSymbolType* type = SymbolType()) {
        type->SetSymbolLibrary(V3Params.SymbolP.SymbTab);
        type->SetSymbolNumber(quint16(V3Params.SymbolP.SymbNr));
        // Any kind other than 0 counts as "from the data". The field name is copied even when the
        // kind is 0, so it survives while it is not in use.
        type->SetFromData(V3Params.SymType != 0);
        type->SetDataField(V3Params.SymFld);
    }
    if (TKClass_SitePlanColorType* color = ColorType()) {
        color->SetColor(qint32(V3Params.SymbolP.SymbDraw.FillSign.SignColor));
        color->SetFromData(V3Params.ColType != 0);
        color->SetDataField(V3Params.ColFld);
        // The sense is reversed: BackMode 0 becomes transparent, any other mode opaque.
        color->SetTransparent(V3Params.SymbolP.BackMode == 0);
    }
    if (TKClass_SitePlanSizeType* size = SizeType()) {
        // The old definition has a single width, so SWide 25 becomes 25 by 25, without a change of
        // unit.
        size->SetWidth(quint16(V3Params.SWide));
        size->SetHeight(quint16(V3Params.SWide));
        size->SetFromData(V3Params.WidType != 0);
        size->SetDataField(V3Params.WidFld);
    }
    // PenType 0 switches the flag on, any other kind switches it off.
    if (TKClass_SitePlanSymbolParams* params = SymbolParams())
        params->SetOutlineFillColor(V3Params.PenType == 0);
}

QString TKClass_SitePlanSymbol::UserClassName() const
{
    return MessageText(TK_SitePlanSymbol_impl::kMsgSymbol);
}
