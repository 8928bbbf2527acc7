// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryDescription.h"

#include "dictionaries/DictionaryOptions.h"

namespace TK_DictionaryDescription_impl {
namespace {

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace
} // namespace TK_DictionaryDescription_impl

// ---------------------------------------------------------------------------------------------
// TDictionaryCharSet

void TDictionaryCharSet::Insert(QChar c)
{
    // Codes 0 to 255 land on their own bit, so inserting one twice changes nothing; the text has
    // no such property and needs the search before the append, or Count would be too high. U+00E4
    // sets bit 228, while U+2013 is appended to FOthers.
    if (c.unicode() < 256)
        FLatin.set(c.unicode());
    else if (!FOthers.contains(c))
        FOthers.append(c);
}

void TDictionaryCharSet::Clear()
{
    FLatin.reset();
    FOthers.clear();
}

// ---------------------------------------------------------------------------------------------
// TKClass_DictionaryDescription

void TKClass_DictionaryDescription::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The header's accessors address these slots by number and value type, so a type changed here
    // must change together with its GetPV and SetPV pair.
    InitProperty(ClassOf<TK_PropertyString>(), PropDescriptor);
    InitProperty(ClassOf<TK_PropertyString>(), PropDisplayName);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropOptions);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropLanguageID);
    InitProperty(ClassOf<TK_PropertyString>(), PropDelimiters);
}

void TKClass_DictionaryDescription::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // Starts with no delimiters at all; the real sets come from PrepareDelimiters, once the stored
    // properties can be read.
    Dic_CutChar.Clear();
    Dic_CutMain = QChar(0);
    Dic_CutDef = QChar(0);
}

void TKClass_DictionaryDescription::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    PrepareDelimiters();
}

void TKClass_DictionaryDescription::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // ObjectAs is given a non-const pointer, hence the cast; the source is only read. A source of
    // another class yields null and leaves the delimiter members as they were.
    if (const auto* description = ObjectAs<TKClass_DictionaryDescription>(const_cast<TK_Kolvex*>(source))) {
        Dic_CutChar = description->Dic_CutChar;
        Dic_CutMain = description->Dic_CutMain;
        Dic_CutDef = description->Dic_CutDef;
    }
}

bool TKClass_DictionaryDescription::AllowCodeChange() const
{
    return DictionaryOptions::AllowCodeChange(Options());
}

void TKClass_DictionaryDescription::SetAllowCodeChange(bool value)
{
    const quint32 options = Options();
    // The other option bits are kept. With bit 3 as the lock, options 0x05 become 0x0D for false
    // and return to 0x05 for true.
    SetOptions(value ? options & ~DictionaryOptions::CodesLocked : options | DictionaryOptions::CodesLocked);
}

bool TKClass_DictionaryDescription::IsSEP3() const { return DictionaryOptions::IsSEP3(Options()); }
bool TKClass_DictionaryDescription::IsKA4() const { return DictionaryOptions::IsKA4(Options()); }
bool TKClass_DictionaryDescription::UseExtIntCodes() const { return DictionaryOptions::UseExtIntCodes(Options()); }
bool TKClass_DictionaryDescription::AllowConcatCode() const { return DictionaryOptions::AllowConcatCode(Options()); }
bool TKClass_DictionaryDescription::UseRecode() const { return DictionaryOptions::UseRecode(Options()); }
bool TKClass_DictionaryDescription::AllowKlartext() const { return DictionaryOptions::AllowKlartext(Options()); }

bool TKClass_DictionaryDescription::FESK_IsDGK5() const
{
    return TK_DictionaryDescription_impl::sameText(Descriptor(), QStringLiteral("WTDGK5"));
}

bool TKClass_DictionaryDescription::IsInMem() const
{
    using TK_DictionaryDescription_impl::sameText;
    const QString descriptor = Descriptor();
    // The prefix test accepts any tail, so "%imd7" matches, while the two "$" names must match in
    // full. left(4) of a shorter descriptor is the whole descriptor, which then simply differs.
    return sameText(descriptor.left(4), QStringLiteral("%IMD")) || sameText(descriptor, QStringLiteral("$GEGTYPE"))
        || sameText(descriptor, QStringLiteral("$GEGBEHA"));
}

void TKClass_DictionaryDescription::PrepareDelimiters()
{
    // A set of whole characters: a character above U+00FF is a delimiter only when it is itself
    // one of the delimiters (not by its low 8 bits).
    const QString delimiters = Delimiters();
    Dic_CutChar.Clear();
    for (const QChar c : delimiters)
        Dic_CutChar.Insert(c);
    // Both are reset first because the branches below assign only what the delimiter text
    // provides, and a second run must not keep characters of the first.
    Dic_CutMain = QChar(0);
    Dic_CutDef = QChar(0);
    // For the delimiters ";," two levels give Dic_CutMain ';' and Dic_CutDef ','. With one level
    // Dic_CutDef is ';' and Dic_CutMain stays empty, although Dic_CutChar holds both characters.
    if (DictionaryOptions::HasTwoDelimiterLevels(Options())) {
        if (delimiters.size() > 0)
            Dic_CutMain = delimiters.at(0);
        if (delimiters.size() > 1)
            Dic_CutDef = delimiters.at(1);
    } else if (!delimiters.isEmpty()) {
        Dic_CutDef = delimiters.at(0);
    }
}
