// STORED FORMAT: the layout of a data sequence. A change needs a round-trip test.
#include "graphics/charts/TK_DataSeqLayout.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"

namespace TK_DataSeqLayout_impl {
namespace {

// Builds the tree of settings behind a data sequence's layout: grid, background fill and heading,
// down to their lines and font. Each InitProperties runs the inherited one first, then registers
// its own parts under the Prop and Obj numbers of the header, and the getters fetch a child by
// that same number. Help numbers are handed down from owner to child, because the line and fill
// classes serve in several places and cannot tell their role themselves. Names shown to the user
// are looked up through MessageText.
constexpr quint16 kMsgHorizontalGridLines = 3097;
constexpr quint16 kMsgVerticalGridLines = 3098;
constexpr quint16 kMsgGrid = 1479;
constexpr quint16 kMsgHeading = 3171;
constexpr quint16 kMsgPresentationOptions = 3167;
constexpr quint16 kCaptionTextAlign = 6;

} // namespace
} // namespace TK_DataSeqLayout_impl

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqGridLines

void TKClass_DataSeqGridLines::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Both children have the same class, so only their numbers, 1 and 2, tell the main line from
    // the help line. As the numbers belong to the stored format, they must not be swapped.
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjMainLine);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjHelpLine);
}

TKClass_Line* TKClass_DataSeqGridLines::MainLine() const
{
    return GetObjectAs<TKClass_Line>(ObjMainLine);
}

TKClass_Line* TKClass_DataSeqGridLines::HelpLine() const
{
    return GetObjectAs<TKClass_Line>(ObjHelpLine);
}

QString TKClass_DataSeqGridLines::UserClassName() const
{
    using namespace TK_DataSeqLayout_impl;
    // One class serves both directions; the object knows its own only from Ident, the number the
    // grid registered it under. Ident 3 gives message 3097, while any other value, such as 4 for
    // GridVer, gives 3098.
    return MessageText(Ident == TKClass_DataSeqGrid::ObjGridHor ? kMsgHorizontalGridLines : kMsgVerticalGridLines);
}

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqGrid

void TKClass_DataSeqGrid::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropBisEndtiefe);
    InitProperty(ClassOf<TK_PropertyByte>(), PropVordergrund);
    InitKolvexClass(ClassOf<TKClass_DataSeqGridLines>(), ObjGridHor, 1);
    InitKolvexClass(ClassOf<TKClass_DataSeqGridLines>(), ObjGridVer, 2);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjBegrenzungslinie, 3);
    // Prop and Obj numbers share one sequence within a class: 1 and 2 are properties, 3 to 5
    // children, 6 a property again. A new entry needs a number that neither kind uses yet.
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawWithOutData);
}

// Numbers the grid and its direct children; the main and help lines below GridHor and GridVer get
// none here. A child that is absent is skipped, so the children must exist before this runs to
// receive their numbers.
void TKClass_DataSeqGrid::InitHelpClassID()
{
    FHelpClassID = 1630;
    if (GridHor())
        GridHor()->SetHelpClassID(1632);
    if (GridVer())
        GridVer()->SetHelpClassID(1633);
    if (Begrenzungslinie())
        Begrenzungslinie()->SetHelpClassID(1634);
}

TKClass_DataSeqGridLines* TKClass_DataSeqGrid::GridHor() const
{
    return GetObjectAs<TKClass_DataSeqGridLines>(ObjGridHor);
}

TKClass_DataSeqGridLines* TKClass_DataSeqGrid::GridVer() const
{
    return GetObjectAs<TKClass_DataSeqGridLines>(ObjGridVer);
}

TKClass_Line* TKClass_DataSeqGrid::Begrenzungslinie() const
{
    return GetObjectAs<TKClass_Line>(ObjBegrenzungslinie);
}

QString TKClass_DataSeqGrid::UserClassName() const
{
    return MessageText(TK_DataSeqLayout_impl::kMsgGrid);
}

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqCaption

void TKClass_DataSeqCaption::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default is set only when InitProperty reports a newly made property, so a heading that
    // already has the value keeps it.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawCaption))
        SetDrawCaption(true);
    // Same rule for the font: the alignment goes only to a new one, which the getter can return at
    // once because it was just registered.
    if (InitKolvexClass(ClassOf<TKClass_Font>(), ObjSchriftart))
        Schriftart()->SetTextAlign(TK_DataSeqLayout_impl::kCaptionTextAlign);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropXOffset);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropYOffset);
}

TKClass_Font* TKClass_DataSeqCaption::Schriftart() const
{
    return GetObjectAs<TKClass_Font>(ObjSchriftart);
}

QString TKClass_DataSeqCaption::UserClassName() const
{
    return MessageText(TK_DataSeqLayout_impl::kMsgHeading);
}

void TKClass_DataSeqCaption::GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info)
{
    TK_Kolvex::GetClipboardInfo(clipboardClass, info);
    FontPasteClipboardInfo(*this, clipboardClass, info);
}

// PasteFontFromClipboard reports whether it took the object. Only when it did not does the
// inherited paste run, so an object is never handled twice. The final false keeps the pasted
// font's simple parameters.
void TKClass_DataSeqCaption::ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option)
{
    if (!PasteFontFromClipboard(Schriftart(), clipboardObject, option, false))
        TK_Kolvex::ExecutePasteFromClipboard(clipboardObject, option);
}

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqLayout

void TKClass_DataSeqLayout::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_DataSeqGrid>(), ObjGitter, 1);
    InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjBackFill, 2);
    InitKolvexClass(ClassOf<TKClass_DataSeqCaption>(), ObjSeqCaption, 3);
}

// Covers the fill with its parts and the heading. The grid is left out because it numbers itself
// and its children in its own InitHelpClassID.
void TKClass_DataSeqLayout::InitHelpClassID()
{
    FHelpClassID = 1609;
    if (TKClass_SignOutLine* fill = BackFill()) {
        fill->SetHelpClassID(1626);
        // The fill's parts are optional at each level: without a sign, its definitions and colours
        // are skipped too, but the outline is still numbered.
        if (TKClass_GraphicSign* sign = fill->Sign()) {
            sign->SetHelpClassID(1618);
            if (sign->SignDefs())
                sign->SignDefs()->SetHelpClassID(1620);
            if (sign->Colors())
                sign->Colors()->SetHelpClassID(1622);
        }
        if (fill->OutLine())
            fill->OutLine()->SetHelpClassID(1624);
    }
    if (SeqCaption())
        SeqCaption()->SetHelpClassID(1628);
}

TKClass_DataSeqGrid* TKClass_DataSeqLayout::Gitter() const
{
    return GetObjectAs<TKClass_DataSeqGrid>(ObjGitter);
}

TKClass_SignOutLine* TKClass_DataSeqLayout::BackFill() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjBackFill);
}

TKClass_DataSeqCaption* TKClass_DataSeqLayout::SeqCaption() const
{
    return GetObjectAs<TKClass_DataSeqCaption>(ObjSeqCaption);
}

QString TKClass_DataSeqLayout::UserClassName() const
{
    return MessageText(TK_DataSeqLayout_impl::kMsgPresentationOptions);
}
