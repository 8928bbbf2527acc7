// STORED FORMAT: text parameters, frames and outputs. A change needs a round-trip test.
#include "graphics/primitives/TK_TextOut.h"

#include "core/legacy/KL3_DrawRecords.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_Property.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/KolvexRTF.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"

namespace TK_TextOut_impl {
namespace {

constexpr quint16 kMsgText = 1008;
constexpr quint16 kMsgTextMacro = 1142;
constexpr quint16 kMsgOutline = 1030;
constexpr quint16 kMsgProperties = 2494;

} // namespace
} // namespace TK_TextOut_impl

// ---------------------------------------------------------------------------------------------
// TKClass_TextParams

void TKClass_TextParams::InitProperties()
{
    using namespace TK_TextOut_impl;
    // The base class sets itself up first, then each property is registered under its stored
    // ident. A default is written only where InitProperty returns true, so a false result leaves
    // the present value alone.
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropText))
        SetText(GetResMessage(kMsgText));
    InitProperty(ClassOf<TK_PropertyByte>(), PropTranslation);
    InitProperty(ClassOf<TK_PropertyByte>(), PropWordBreak);
    // The wrap width becomes 500 only when this call returns true; WordBreak itself gets no
    // explicit default here.
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropWordBreakBy))
        SetWordBreakBy(500);
    // These flags are registered as byte properties, but the accessors read and write them through
    // GetPVBoolean and SetPVBoolean.
    for (const quint8 ident : {PropIgnoreDBBackSlash, PropReplaceDBBackSlash, PropAllowQuickConfig, PropAsRTF,
                               PropIgnoreUnknownFields})
        InitProperty(ClassOf<TK_PropertyByte>(), ident);
}

// AsRTF is looked at on each call, so switching it changes how the same stored Text is understood.
// Set AsRTF before using PlainText or SetPlainText.
QString TKClass_TextParams::PlainText() const
{
    return AsRTF() ? RTFToPlainText(Text(), false) : Text();
}

void TKClass_TextParams::SetPlainText(const QString& value)
{
    // With AsRTF the old Text is also an input, since it supplies the format that is kept. A
    // caller that wants to replace the RTF source itself has to use SetText.
    SetText(AsRTF() ? RTFReplacePlainText(Text(), value) : value);
}

void TKClass_TextParams::PrepareTranslationParams(quint8 DefaultTRC, quint8& ResultTRC,
                                                  TSVO_TransOpts& TransOptions) const
{
    // Zero counts as "not set": with DefaultTRC 5, a Translation of 0 gives 5 and a Translation of
    // 2 gives 2.
    ResultTRC = Translation() != 0 ? Translation() : DefaultTRC;
    // This is an assignment, so whatever the caller had in TransOptions is dropped. The three
    // flags below are independent of each other and add to this base value.
    TransOptions = to_UseChar13;
    if (IgnoreDBBackSlash())
        TransOptions |= to_DBFieldChar182;
    if (ReplaceDBBackSlash())
        TransOptions |= to_DBFieldCharSpace;
    if (IgnoreUnknownFields())
        TransOptions |= to_IgnoreUnknownFields;
}

QString TKClass_TextParams::UserClassName() const
{
    using namespace TK_TextOut_impl;
    // The same parent test picks the image in ClassImageIndex; keep both in step so that name and
    // picture agree.
    return GetResMessage(HasAsParent(DrawVarTextClassID) ? kMsgTextMacro : kMsgText);
}

qint32 TKClass_TextParams::ClassImageIndex() const
{
    return HasAsParent(DrawVarTextClassID) ? 50 : 34;
}

quint16 TKClass_TextParams::ClassChangeMsg() const
{
    return 202;
}

TK_KolvexClass TKClass_TextParams::GetFrameClass(TK_Kolvex* referenceObject) const
{
    // The order of these tests matters, because a text can have several of these parents. The site
    // plan scene comes first, so even a macro text inside one gets TKFrame_VarTextMacro and not
    // the RTF editor.
    if (HasAsParent(SitePlanSceneClassID))
        return TK_KolvexClass::Of<TKFrame_VarTextMacro>();
    // Tested before the plain text below, so a plain text inside a section scene also gets the
    // macro editor.
    if (HasAsParent(DrawVarTextClassID) || HasAsParent(SectionSceneClassID))
        return TK_KolvexClass::Of<TKFrame_RTFVarTextMacro>();
    if (HasAsParent(DrawTextClassID))
        return TK_KolvexClass::Of<TKFrame_RTFSimpleText>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}

TK_Kolvex* TKClass_TextParams::GetFrameInfoHandler()
{
    // The nearest owner wins in this order: a text in a graphic element on a site plan reports the
    // element, not the plan.
    if (TK_Kolvex* element = GetParentGraphicElementar())
        return element;
    if (TK_Kolvex* sitePlan = GetParentClass(SitePlanClassID))
        return sitePlan;
    return TK_Kolvex::GetFrameInfoHandler();
}

// ---------------------------------------------------------------------------------------------
// TKClass_TextFrame

void TKClass_TextFrame::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Style 0 is set only when InitKolvexClass returns true, so a line or border for which it
    // returns false keeps its style.
    if (InitKolvexClass(ClassOf<TKClass_Line>(), ObjTextLine))
        TextLine()->SetStyle(0);
    if (InitKolvexClass(ClassOf<TKClass_Line>(), ObjTextBorder))
        TextBorder()->SetStyle(0);
    for (const quint8 ident : {PropTopMargin, PropBottomMargin, PropLeftMargin, PropRightMargin})
        InitProperty(ClassOf<TK_PropertyWord16>(), ident);
}

TKClass_Line* TKClass_TextFrame::TextLine() const
{
    return GetObjectAs<TKClass_Line>(ObjTextLine);
}

TKClass_Line* TKClass_TextFrame::TextBorder() const
{
    return GetObjectAs<TKClass_Line>(ObjTextBorder);
}

// The parameters run left, top, right, bottom, while the stored idents run top, bottom, left,
// right. All four have the same type, so the compiler won't notice swapped arguments.
void TKClass_TextFrame::SetMargins(quint16 Left, quint16 Top, quint16 Right, quint16 Bottom)
{
    SetLeftMargin(Left);
    SetTopMargin(Top);
    SetRightMargin(Right);
    SetBottomMargin(Bottom);
}

QString TKClass_TextFrame::UserClassName() const
{
    return GetResMessage(TK_TextOut_impl::kMsgOutline);
}

qint32 TKClass_TextFrame::ClassImageIndex() const
{
    return 31;
}

quint16 TKClass_TextFrame::ClassChangeMsg() const
{
    return 201;
}

// ---------------------------------------------------------------------------------------------
// TKClass_TextOut

void TKClass_TextOut::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Numbered, so that the property tree shows the text, the font and the frame in this order.
    InitKolvexClass(ClassOf<TKClass_TextParams>(), ObjTextParams, 1);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont, 2);
    InitKolvexClass(ClassOf<TKClass_TextFrame>(), ObjTextFrame, 3);
}

void TKClass_TextOut::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // Runs after InitProperties has set up the sub-objects, as the check needs both the font and
    // the text. The font gets the owner object and the property ident, not a copy of the text.
    if (TKClass_Font* font = Font())
        font->CheckCyrillicProperty(TextParams(), TKClass_TextParams::PropText);
}

TKClass_TextParams* TKClass_TextOut::TextParams() const
{
    return GetObjectAs<TKClass_TextParams>(ObjTextParams);
}

TKClass_Font* TKClass_TextOut::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

TKClass_TextFrame* TKClass_TextOut::TextFrame() const
{
    return GetObjectAs<TKClass_TextFrame>(ObjTextFrame);
}

// The plain text is searched for first, so it wins even where a macro text is also among the
// parents. The result can be null, and the three clipboard methods below each test for that.
TK_Kolvex* TKClass_TextOut::GetClipboardClass() const
{
    if (TK_Kolvex* text = GetParentClass(DrawTextClassID))
        return text;
    return GetParentClass(DrawVarTextClassID);
}

void TKClass_TextOut::CopyToClipboard()
{
    // The qualified base call in the other branch keeps this override from calling itself when
    // there is no element.
    if (TK_Kolvex* element = GetClipboardClass())
        element->CopyToClipboard();
    else
        TK_Kolvex::CopyToClipboard();
}

void TKClass_TextOut::GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info)
{
    // The base fills in its options first; only then is paste taken out and put back for a
    // matching class. Calling the base last could bring back a paste option that
    // ExecutePasteFromClipboard ignores.
    TK_Kolvex::GetClipboardInfo(clipboardClass, info);
    // Only the element's paste does something here.
    info.ClipboardInfo.Exclude(tclpo_PasteClass);
    const TK_Kolvex* element = GetClipboardClass();
    // This is the same class comparison as in ExecutePasteFromClipboard. If the two drift apart, a
    // paste could be offered that does nothing. An empty clipboardClass leaves paste excluded.
    if (element && clipboardClass && clipboardClass == element->ClassType())
        info.ClipboardInfo.Include(tclpo_PasteClass);
}

void TKClass_TextOut::ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option)
{
    // The object is tested here because its ClassType is read below.
    if (option != tclpo_PasteClass || !clipboardObject)
        return;
    TK_Kolvex* element = GetClipboardClass();
    if (element && clipboardObject->ClassType() == element->ClassType())
        element->ExecutePasteFromClipboard(clipboardObject, tclpo_PasteClass);
}

// Needs the font and text objects that InitProperties sets up, since both are used directly.
void TKClass_TextOut::CONV3TO5(const TKLBT_TextParam& V3Params)
{
    TKClass_Font* font = Font();
    // The font record has to be taken over before IstSchraeg is asked below, so that the answer
    // belongs to the converted font.
    font->CONV3TO5(V3Params.TheFont, V3Params.TextCol);
    // A font for which IstSchraeg is true gets alignment 0 whatever the record holds: a TheAlign
    // of 2 is then stored as 0.
    font->SetTextAlign(font->IstSchraeg() ? 0 : V3Params.TheAlign);
    // Only BackMode 0 means transparent. The back colour is stored in either case.
    font->SetTransparent(V3Params.BackMode == 0);
    font->SetBackColor(qint32(V3Params.BackColor));
    TKClass_TextParams* params = TextParams();
    // SetText stores the record's text unchanged and AsRTF is not touched. WordBreakBy,
    // AllowQuickConfig and IgnoreUnknownFields also keep their present values, as nothing is taken
    // from the record for them.
    params->SetText(V3Params.TheText);
    params->SetTranslation(V3Params.TrcNumb);
    params->SetWordBreak(V3Params.WordBreak);
    params->SetIgnoreDBBackSlash(V3Params.IgnDBBS);
    params->SetReplaceDBBackSlash(V3Params.ReplBS);
}

QString TKClass_TextOut::UserClassName() const
{
    return GetResMessage(TK_TextOut_impl::kMsgProperties);
}

qint32 TKClass_TextOut::ClassImageIndex() const
{
    return 33;
}

quint16 TKClass_TextOut::ClassChangeMsg() const
{
    return 203;
}
