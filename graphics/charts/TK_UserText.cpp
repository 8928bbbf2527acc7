// STORED FORMAT: user texts. A change needs a round-trip test.
#include "graphics/charts/TK_UserText.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_Font.h"

namespace TK_UserText_impl {
namespace {

// Holds a free text of a chart with its position, font and flags. After the properties are set up,
// AfterInitProperties lets the font check the name and the text, and the help topic depends on
// whether the font or the text itself is asked about.
constexpr quint16 kMsgText = 1118;
constexpr qint32 kHelpUserText = 1682;
constexpr qint32 kHelpFont = 4143;

} // namespace
} // namespace TK_UserText_impl

void TKClass_UserText::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyReal>(), PropRXPos);
    InitProperty(ClassOf<TK_PropertyReal>(), PropRYPos);
    InitProperty(ClassOf<TK_PropertyString>(), PropText);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont, 1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAbsoluteCoords);
    InitProperty(ClassOf<TK_PropertyByte>(), PropClipText);
}

void TKClass_UserText::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // Without a font there is no character set to go by, and both strings stay as they are.
    if (const TKClass_Font* font = Font()) {
        font->CheckCyrillicProperty(this, PropName);
        font->CheckCyrillicProperty(this, PropText);
    }
}

void TKClass_UserText::InitHelpClassID()
{
    FHelpClassID = TK_UserText_impl::kHelpUserText;
}

TKClass_Font* TKClass_UserText::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

QString TKClass_UserText::UserClassName() const
{
    return TextOrMessage(Name(), TK_UserText_impl::kMsgText);
}

qint32 TKClass_UserText::GetHelpClassID(TK_Kolvex* referenceObject) const
{
    // The null test comes first because a text without a font would otherwise match a null
    // reference and get the font's topic.
    if (referenceObject && referenceObject == Font())
        return TK_UserText_impl::kHelpFont;
    return TK_UserText_impl::kHelpUserText;
}
