// STORED FORMAT: laboratory-control lines. A change needs a round-trip test.
#include "reports/kinds/TK_ReportLaborLineText.h"

#include "core/util/TextUtils.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_TextOut.h"

namespace TK_ReportLaborLineText_impl {
namespace {

// Bundles a text with its font and a background made of a sign and an outline. The text serves
// report lines and dynamic captions alike, and its wording, cleaned and cut to this length, is
// also its label in the tree. The accessors may return null, so the methods test a part before
// reaching into it.
constexpr int kNameLength = 30;

void setHelp(TK_Kolvex* object, qint32 id)
{
    // The null test here lets callers pass an accessor's result straight in.
    if (object)
        object->SetHelpClassID(id);
}

} // namespace
} // namespace TK_ReportLaborLineText_impl

using namespace TK_ReportLaborLineText_impl;

void TKClass_ReportLaborLineText::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_TextParams>(), ObjTextParams, 1);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont, 2);
    // The style is set only when the call returns true; setting it every time would overwrite a
    // style chosen later.
    if (InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjBackGround, 3)) {
        if (TKClass_Line* outline = BackGround()->OutLine())
            outline->SetStyle(0);
    }
}

void TKClass_ReportLaborLineText::InitHelpClassID()
{
    FHelpClassID = 5334;
    // The text parameters share the id of the text object itself.
    setHelp(TextParams(), 5334);
    setHelp(Font(), 5336);
    if (const TKClass_SignOutLine* background = BackGround()) {
        if (TKClass_GraphicSign* sign = background->Sign()) {
            setHelp(sign, 5338);
            setHelp(sign->SignDefs(), 5340);
            setHelp(sign->Colors(), 5342);
        }
        setHelp(background->OutLine(), 5344);
    }
}

void TKClass_ReportLaborLineText::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // Runs after the base step and needs both parts: the font is given the text parameters and the
    // id of their text property to check.
    if (const TKClass_Font* font = Font(); font && TextParams())
        font->CheckCyrillicProperty(TextParams(), TKClass_TextParams::PropText);
}

TKClass_TextParams* TKClass_ReportLaborLineText::TextParams() const
{
    return GetObjectAs<TKClass_TextParams>(ObjTextParams);
}

TKClass_Font* TKClass_ReportLaborLineText::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

TKClass_SignOutLine* TKClass_ReportLaborLineText::BackGround() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjBackGround);
}

QString TKClass_ReportLaborLineText::UserClassName() const
{
    const TKClass_TextParams* params = TextParams();
    QString text = params ? params->Text() : QString();
    // Each of these characters becomes one blank, so the length is unchanged before the cut: "pH",
    // a tab and "A" give "pH A". Only the local copy changes, not the stored text.
    for (const QChar c : {QChar(u'\t'), QChar(u'\r'), QChar(u'\\')})
        text.replace(c, u' ');
    return TruncateWithDots(text, kNameLength);
}

void TKClass_ReportLaborLineText::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(Font());
    // The background gets no node of its own; its sign and outline appear directly below the text,
    // beside the font.
    if (TKClass_SignOutLine* background = BackGround()) {
        TreeViewUI_AddChildClass(background->Sign());
        TreeViewUI_AddChildClass(background->OutLine());
    }
}
