// STORED FORMAT: fonts of input masks and graphic documents. A change needs a round-trip test.
#include "config/TK_Font.h"

#include "core/messages/KolvexMessages.h"

void TKClass_Font::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropFontName))
        SetFontName(QStringLiteral("Arial"));
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropFontSize))
        SetFontSize(8);
    for (const quint8 ident : {PropFontBold, PropFontItalic, PropFontUnderline, PropFontStrikeOut})
        InitProperty(ClassOf<TK_PropertyByte>(), ident);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropFontColor);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropFontAngle);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropTextAlign);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTransparent))
        SetTransparent(true);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropBackColor))
        SetBackColor(0xFFFFFF);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropFontCharSet))
        SetFontCharSet(DefaultFontCharSet);
}

QString TKClass_Font::UserClassName() const
{
    return GetResMessage(1022);
}

qint32 TKClass_Font::ClassImageIndex() const
{
    return 26;
}

quint16 TKClass_Font::ClassChangeMsg() const
{
    return 202;
}
