// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryCodeDef.h"

#include "core/legacy/KL3_Dictionaries.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/KolvexTranslationTypes.h"
#include "dictionaries/DictionaryCodePacking.h"
#include "dictionaries/TK_DictionaryCodeGrammar.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"

// Keeps the texts of a code in one language and the child objects for its sign, graphic and
// grammar settings. The language id leads to the translation types, which supply the language name
// and the name of the sign table. ConvertFromObject fills the norm text and the children from a
// packed sign definition and needs those children set up beforehand. It leaves the language and
// the long text as they are.
void TKClass_DictionaryCodeDef::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropLanguageID);
    InitProperty(ClassOf<TK_PropertyString>(), PropLong);
    InitProperty(ClassOf<TK_PropertyString>(), PropNorm);
    InitKolvexClass(ClassOf<TKClass_DictionaryCodeSign>(), ObjSign);
    InitKolvexClass(ClassOf<TKClass_DictionaryCodeGraphic>(), ObjGraphic);
    InitKolvexClass(ClassOf<TKClass_DictionaryCodeGrammar>(), ObjGrammar);
}

TKClass_DictionaryCodeSign* TKClass_DictionaryCodeDef::GetSign() const
{
    return GetObjectAs<TKClass_DictionaryCodeSign>(ObjSign);
}

TKClass_DictionaryCodeGraphic* TKClass_DictionaryCodeDef::GetGraphic() const
{
    return GetObjectAs<TKClass_DictionaryCodeGraphic>(ObjGraphic);
}

TKClass_DictionaryCodeGrammar* TKClass_DictionaryCodeDef::GetGrammar() const
{
    return GetObjectAs<TKClass_DictionaryCodeGrammar>(ObjGrammar);
}

QString TKClass_DictionaryCodeDef::SignTable() const
{
    return KolvexTranslationTypes().GetSignTable(LanguageID());
}

// The table name is returned in either case; the registry is asked only for a non-empty name,
// since without one there is no library to load.
QString TKClass_DictionaryCodeDef::SignTableNeeded() const
{
    const QString table = SignTable();
    if (!table.isEmpty())
        KolvexSignRegistry().LoadSignLib(table, false);
    return table;
}

QString TKClass_DictionaryCodeDef::UserClassName() const
{
    const quint16 languageId = LanguageID();
    // Language 0 is not looked up; its name stays empty so that the message takes its place.
    const QString name = languageId != 0 ? KolvexTranslationTypes().GetTypeName(languageId) : QString();
    return TextOrMessage(name, 3469);
}

qint32 TKClass_DictionaryCodeDef::ClassImageIndex() const
{
    return 190;
}

void TKClass_DictionaryCodeDef::TreeViewUI_CreateChildNodes()
{
    if (!HasAsParent(InputPropertyClassID))
        TreeViewUI_AddChildClass(GetSign());
}

void TKClass_DictionaryCodeDef::ConvertFromObject(TKBaseObject* source)
{
    using namespace SignDefPacking;
    const auto* signDef = ObjectAs<TWBO_SignDef>(source);
    if (!signDef)
        return;
    const TWBO_SignDefR& record = signDef->TheSignDef;
    // The option words are handled as unsigned for unpacking; the cast keeps their bits.
    const quint32 opt1 = quint32(record.Opt1);
    const quint32 opt2 = quint32(record.Opt2);
    SetNorm(record.DinKurz);

    TKClass_DictionaryCodeSign* sign = GetSign();
    const quint32 intensity = Opt1Intensity.Get(opt1);
    // The field may hold a symbol-log group instead of an intensity, so values from IntensityLimit
    // up are stored as 0. AssignDefaultLanguageSignDef reads the group from the same bits itself.
    sign->SetIntensity(quint8(intensity < IntensityLimit ? intensity : 0));
    sign->SetSign1(quint16(record.SignNr1));
    sign->SetSign2(quint16(record.SignNr2));
    sign->SetSignColor(record.SignC);
    sign->SetBackColor(record.BackC);
    sign->SetBarWide(record.RelWide);
    sign->SetPercentFormula(record.RelFormel);

    TKClass_DictionaryCodeGraphic* graphic = GetGraphic();
    graphic->SetGraphicType(quint16(Opt2GraphicType.Get(opt2)));
    graphic->SetLineStyle(quint8(Opt2LineStyle.Get(opt2)));
    graphic->SetSymbolNumber(quint16(Opt2SymbolNumber.Get(opt2)));
    graphic->SetDrawOrder(quint8(Opt2DrawOrder.Get(opt2)));
    graphic->SetTextAlign(quint8(Opt2TextAlign.Get(opt2)));

    TKClass_DictionaryCodeGrammar* grammar = GetGrammar();
    grammar->SetUseGrammar(opt1 & Opt1UseGrammar);
    const quint32 grammarType = Opt1GrammarTypeRead.Get(opt1);
    // The range is checked before the cast, so a number outside kcgrat_man to kcgrat_mehrzahl
    // becomes kcgrat_unknown and does not enter the enum.
    grammar->SetGrammarType(grammarType >= kcgrat_man && grammarType <= kcgrat_mehrzahl ? TCWB_GrammatikType(grammarType)
                                                                                       : kcgrat_unknown);
}
