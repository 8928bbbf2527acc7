// STORED FORMAT: the placement. A change needs a round-trip test.
#include "graphics/document/TK_GraphicBasic.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "graphics/document/TK_GraphicElementar.h"

#include <iterator>

namespace TK_GraphicBasic_impl {
namespace {

// Holds the placement of a graphic element and moves or stretches it when its page changes size.
// Two stored bytes steer this: the anchors select a rule for each axis, and the alignment code is
// split into a horizontal and a vertical part. CalculatePositionWithOrigin brings rule and part
// together in FollowAxis, once per axis, and writes the rectangle back. The origin queries and the
// two remove methods read the code through the same table, PartsOf, so the table and the functions
// that turn a part back into a code must agree.
constexpr quint16 kMsgPosition = 1256;
constexpr qint32 kHelpTopic = 8971;

// The parts of an alignment code on one axis.
enum TOriginPart : quint8 { op_None, op_Low, op_Center, op_High };

// The axes are independent, and op_None means that the code says nothing about that axis.
struct TOriginParts {
    TOriginPart Horizontal;   // op_Low left, op_High right
    TOriginPart Vertical;     // op_Low top, op_High bottom
};

// The code is the index into the table: 0 to 8 run row by row from top left to bottom right, 9 to
// 14 fix one axis only. Code 5, for example, is right and vertically centred. The codes are
// stored, so reordering the entries would change the meaning of existing documents.
TOriginParts PartsOf(quint8 origin)
{
    static constexpr TOriginParts kParts[] = {
        {op_Low, op_Low},     {op_Center, op_Low},    {op_High, op_Low},    {op_Low, op_Center},
        {op_Center, op_Center}, {op_High, op_Center}, {op_Low, op_High},    {op_Center, op_High},
        {op_High, op_High},   {op_Center, op_None},   {op_None, op_Center}, {op_Low, op_None},
        {op_High, op_None},   {op_None, op_Low},      {op_None, op_High},
    };
    // Keeps the read inside the table; codes from 15 up fix neither axis.
    if (origin < std::size(kParts))
        return kParts[origin];
    return {op_None, op_None};
}

// The codes that keep one part only.
quint8 HorizontalOnlyCode(TOriginPart part)
{
    // The reverse of table entries 9, 11 and 12 in PartsOf; change both places together.
    switch (part) {
    case op_Low: return 11;
    case op_High: return 12;
    case op_Center: return 9;
    case op_None: break;
    }
    return TKClass_GraphicBasic::OriginNone;
}

quint8 VerticalOnlyCode(TOriginPart part)
{
    // The reverse of table entries 10, 13 and 14 in PartsOf.
    switch (part) {
    case op_Low: return 13;
    case op_High: return 14;
    case op_Center: return 10;
    case op_None: break;
    }
    return TKClass_GraphicBasic::OriginNone;
}

// How one axis follows a page that grew on it.
enum TAnchorRule : quint8 { ar_Low, ar_High, ar_Stretch };

struct TAnchorRules {
    TAnchorRule Horizontal;
    TAnchorRule Vertical;
};

// Turns the anchor bits into one rule per axis: 13, for example, stretches horizontally and
// follows the bottom edge vertically. Values without a case, such as 0, 3 or 5, take the low rule
// on both axes.
TAnchorRules RulesOf(quint8 anchors)
{
    switch (anchors) {
    case 6: return {ar_High, ar_Low};
    case 7: return {ar_Stretch, ar_Low};
    case 9: return {ar_Low, ar_High};
    case 11: return {ar_Low, ar_Stretch};
    case 12: return {ar_High, ar_High};
    case 13: return {ar_Stretch, ar_High};
    case 14: return {ar_High, ar_Stretch};
    case 15: return {ar_Stretch, ar_Stretch};
    default: return {ar_Low, ar_Low};
    }
}

// The integer half, truncated toward zero (7 gives 3, -7 gives -3).
qint32 HalfOf(qint32 difference)
{
    // Each call rounds for itself: two growths of 1 add nothing, one growth of 2 adds 1.
    return difference / 2;
}

// One axis: the left (top) rule, the right (bottom) rule or the stretch rule, with the code's
// part on that axis.
void FollowAxis(TAnchorRule rule, TOriginPart part, qint32 difference, qint32& position, qint32& size)
{
    switch (rule) {
    // The size stays. With a growth of 100, a centred part moves by 50, a high part by 100, and a
    // low or absent part not at all.
    case ar_Low:
        if (part == op_Center)
            position += HalfOf(difference);
        else if (part == op_High)
            position += difference;
        break;
    // Moves by the full difference whatever the part, except that a centred one moves by half.
    case ar_High:
        position += part == op_Center ? HalfOf(difference) : difference;
        break;
    // With position 100, size 50 and a growth of 40, a centred part gives position 120 and size
    // 70. Any other part, the high one included, gives 100 and 90.
    case ar_Stretch:
        if (part == op_Center) {
            position += HalfOf(difference);
            size += HalfOf(difference);
        } else {
            size += difference;
        }
        break;
    }
}

} // namespace
} // namespace TK_GraphicBasic_impl

void TKClass_GraphicBasic::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Here and below, a default is written only when InitProperty returns true, so a false result
    // leaves the property's value alone.
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropIdent))
        SetIdent(KLOT_EBasis);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSelected);
    InitProperty(ClassOf<TK_PropertyByte>(), PropLayer);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropStyle))
        SetStyle(gsb_DeleteInGroup | gsb_MoveH | gsb_MoveV | gsb_ScaleH | gsb_ScaleV);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropXPos);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropYPos);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropXWide);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropYWide);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropMinXWide))
        SetMinXWide(-1);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropMinYWide))
        SetMinYWide(-1);
    InitProperty(ClassOf<TK_PropertyReal>(), PropRXPos);
    InitProperty(ClassOf<TK_PropertyReal>(), PropRYPos);
    InitProperty(ClassOf<TK_PropertyReal>(), PropRXWide);
    InitProperty(ClassOf<TK_PropertyReal>(), PropRYWide);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropBasePX);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropBasePY);
    InitProperty(ClassOf<TK_PropertyString>(), PropElementName);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAnchors))
        SetAnchors(anc_Left | anc_Top);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAnchorDynamic);
    InitProperty(ClassOf<TK_PropertyByte>(), PropCoordinateOrigin);
}

void TKClass_GraphicBasic::InitHelpClassID()
{
    FHelpClassID = TK_GraphicBasic_impl::kHelpTopic;
}

QRect TKClass_GraphicBasic::ElementRectangle() const
{
    return QRect(XPos(), YPos(), XWide(), YWide());
}

void TKClass_GraphicBasic::SetElementRectangle(const QRect& value)
{
    // Uses width and height, not right() and bottom(): in QRect those lie one less than position
    // plus size, so x 10 and width 5 give right() 14.
    SetElementPosition(value.x(), value.y(), value.width(), value.height());
}

void TKClass_GraphicBasic::SetElementPosition(qint32 X, qint32 Y, qint32 Width, qint32 Height)
{
    SetXPos(X);
    SetYPos(Y);
    SetXWide(Width);
    SetYWide(Height);
}

void TKClass_GraphicBasic::SetAnchorBit(quint8 bit, bool value)
{
    // The other bits are kept: clearing bit 2 in 7 gives 5. The operators work in int, hence the
    // casts back to a byte.
    SetAnchors(value ? quint8(Anchors() | bit) : quint8(Anchors() & ~bit));
}

// A side type anchors three edges, so it also stretches along that side: at_Left holds left, top
// and bottom. at_Center holds all four and stretches both ways.
quint8 TKClass_GraphicBasic::AnchorsOfType(TGraphicAnchorType value)
{
    switch (value) {
    case at_LeftTop: return anc_Left | anc_Top;
    case at_Left: return anc_Left | anc_Top | anc_Bottom;
    case at_LeftBottom: return anc_Left | anc_Bottom;
    case at_Top: return anc_Left | anc_Top | anc_Right;
    case at_Center: return anc_Left | anc_Top | anc_Right | anc_Bottom;
    case at_Bottom: return anc_Left | anc_Right | anc_Bottom;
    case at_RightTop: return anc_Top | anc_Right;
    case at_Right: return anc_Top | anc_Right | anc_Bottom;
    case at_RightBottom: return anc_Right | anc_Bottom;
    }
    return anc_Left | anc_Top;
}

// Searches with AnchorsOfType, so the mapping exists in one place only. Anchors that match none of
// the nine types are reported as at_LeftTop; passing that result to SetAnchorType would therefore
// change them.
TGraphicAnchorType TKClass_GraphicBasic::AnchorType() const
{
    const quint8 anchors = Anchors();
    for (const TGraphicAnchorType type : {at_LeftTop, at_Left, at_LeftBottom, at_Top, at_Center, at_Bottom,
                                          at_RightTop, at_Right, at_RightBottom}) {
        if (AnchorsOfType(type) == anchors)
            return type;
    }
    return at_LeftTop;
}

void TKClass_GraphicBasic::SetAnchorType(TGraphicAnchorType value)
{
    SetAnchors(AnchorsOfType(value));
}

// Left, right and centre can all be false, when the code fixes no horizontal part. Do not take
// "not left" to mean right or centred; the vertical queries work alike.
bool TKClass_GraphicBasic::OriginIsLeft() const
{
    return TK_GraphicBasic_impl::PartsOf(CoordinateOrigin()).Horizontal == TK_GraphicBasic_impl::op_Low;
}

bool TKClass_GraphicBasic::OriginIsRight() const
{
    return TK_GraphicBasic_impl::PartsOf(CoordinateOrigin()).Horizontal == TK_GraphicBasic_impl::op_High;
}

bool TKClass_GraphicBasic::OriginIsCenterX() const
{
    return TK_GraphicBasic_impl::PartsOf(CoordinateOrigin()).Horizontal == TK_GraphicBasic_impl::op_Center;
}

bool TKClass_GraphicBasic::OriginIsTop() const
{
    return TK_GraphicBasic_impl::PartsOf(CoordinateOrigin()).Vertical == TK_GraphicBasic_impl::op_Low;
}

bool TKClass_GraphicBasic::OriginIsBottom() const
{
    return TK_GraphicBasic_impl::PartsOf(CoordinateOrigin()).Vertical == TK_GraphicBasic_impl::op_High;
}

bool TKClass_GraphicBasic::OriginIsCenterY() const
{
    return TK_GraphicBasic_impl::PartsOf(CoordinateOrigin()).Vertical == TK_GraphicBasic_impl::op_Center;
}

// Keeps the vertical part only: code 2, right and top, becomes 13. A code without a vertical part,
// such as 12, becomes OriginNone.
void TKClass_GraphicBasic::RemoveOriginX()
{
    using namespace TK_GraphicBasic_impl;
    SetCoordinateOrigin(VerticalOnlyCode(PartsOf(CoordinateOrigin()).Vertical));
}

// The counterpart for the other axis: code 7, centred and bottom, becomes 9.
void TKClass_GraphicBasic::RemoveOriginY()
{
    using namespace TK_GraphicBasic_impl;
    SetCoordinateOrigin(HorizontalOnlyCode(PartsOf(CoordinateOrigin()).Horizontal));
}

void TKClass_GraphicBasic::AddOriginHorizontal(quint8) {}

// Takes the change in page size, not the new size, and adds it to the current values, so a
// repeated call moves the element again. With anchors 13, code 1, XDiff 40 and YDiff 30, an
// element at 100, 200 that is 50 wide ends at 120, 230 and 70 wide, its height unchanged.
void TKClass_GraphicBasic::CalculatePositionWithOrigin(qint32 XDiff, qint32 YDiff)
{
    using namespace TK_GraphicBasic_impl;
    const TAnchorRules rules = RulesOf(Anchors());
    const TOriginParts parts = PartsOf(CoordinateOrigin());
    qint32 xPos = XPos();
    qint32 xWide = XWide();
    qint32 yPos = YPos();
    qint32 yWide = YWide();
    FollowAxis(rules.Horizontal, parts.Horizontal, XDiff, xPos, xWide);
    FollowAxis(rules.Vertical, parts.Vertical, YDiff, yPos, yWide);
    SetElementPosition(xPos, yPos, xWide, yWide);
}

QString TKClass_GraphicBasic::UserClassName() const
{
    return MessageText(TK_GraphicBasic_impl::kMsgPosition);
}

void TKClass_GraphicBasic::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

TK_KolvexClass TKClass_GraphicBasic::GetFrameClass(TK_Kolvex*) const
{
    // A graphic element as direct parent chooses the frame class; under another parent, the plain
    // rectangle frame is used.
    if (const auto* element = ObjectAs<TKClass_GraphicElementar>(ParentKolvex))
        return element->GetGraphicBasicFrameClass();
    return ClassOf<TKFrame_BasicRectPos>();
}
