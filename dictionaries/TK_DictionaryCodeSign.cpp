// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryCodeSign.h"

#include "core/messages/KolvexMessages.h"
#include "dictionaries/TK_DictionaryCodeDef.h"

// Keeps the fill of a code as eight stored properties and turns them into a TDrawSign on request.
// Setup supplies explicit values for the back colour and the bar width only. The sign table is not
// held here: each request goes to the enclosing code definition.
void TKClass_DictionaryCodeSign::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropIntensity);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropSign1);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropSign2);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropSignColor);
    if (InitProperty(ClassOf<TK_PropertyWord32>(), PropBackColor))
        SetBackColor(0xFFFFFF);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropBarWide))
        SetBarWide(100);
    InitProperty(ClassOf<TK_PropertyString>(), PropPercentFormula);
    InitProperty(ClassOf<TK_PropertyByte>(), PropTransparent);
}

TDrawSign TKClass_DictionaryCodeSign::DrawSign() const
{
    TDrawSign result;
    // MainSign[1] is not written for a single sign, so MainSignC tells how many entries count.
    // Sign1 = 5 with Sign2 = 0 gives {5, 1}; with Sign2 = 9 it gives {5, 3} and {9, 3}.
    if (Sign2() == 0) {
        result.MainSignC = 1;
        result.MainSign[0] = {qint16(Sign1()), 1};
    } else {
        result.MainSignC = 2;
        result.MainSign[0] = {qint16(Sign1()), 3};
        result.MainSign[1] = {qint16(Sign2()), 3};
    }
    result.BackColor = BackColor();
    result.SignColor = SignColor();
    result.Transparent = Transparent();
    return result;
}

QString TKClass_DictionaryCodeSign::SignTableNeeded() const
{
    auto* codeDef = ObjectAs<TKClass_DictionaryCodeDef>(GetParentClass(ClassOf<TKClass_DictionaryCodeDef>()));
    return codeDef ? codeDef->SignTableNeeded() : QString();
}

QString TKClass_DictionaryCodeSign::UserClassName() const
{
    return GetResMessage(1561);
}

qint32 TKClass_DictionaryCodeSign::ClassImageIndex() const
{
    return 30;
}
