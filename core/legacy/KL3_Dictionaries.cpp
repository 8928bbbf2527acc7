// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_Dictionaries.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"

namespace KL3_Dictionaries_impl {
namespace {

// Loads stored dictionaries and the dictionary registration and answers lookups on them.
// TWBO_DIC::Load reads the header, then the code and long-text tables, 32 language tables,
// parameters, DIN entries and the classification tree; TWBO_DicReg::Load does the same for the
// registration under its own version record. Nested objects load themselves and ask for the
// version recorded by the header, so the header comes first. Texts are decoded in the current text
// mode, which scoped guards switch by language. The sorted tables supply Compare and KeyOf for the
// binary search behind the lookups.
constexpr quint16 kMsgClassNotFound = 3208;
// Stands before the string lists of a DIN entry; a marker of 0 means that none follow.
constexpr quint16 kDinTypeListMarker = 50;
// The smallest strlist70: marker and count.
constexpr qint64 kMinStrList70 = 6;

quint8 dictionaryVersion()
{
    return OldStreamLVLo(osf_Dictionary);
}

// Compares by UTF-16 code units, independent of locale, so "B" sorts before "a". The binary
// searches of the string-keyed tables depend on this order.
int compareOrdinal(const QString& key1, const QString& key2)
{
    return QString::compare(key1, key2, Qt::CaseSensitive);
}

// Compares instead of subtracting, because a difference can wrap for quint32 keys: 1 against
// 3000000000 gives -1 here, while the difference 1294967297 would be positive as an int.
template <class T>
int compareNumbers(T a, T b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace
} // namespace KL3_Dictionaries_impl

// ---------------------------------------------------------------------------------------------

void TWBO_CItem::Load(TSReader& reader)
{
    Code_Inp = reader.ReadString();
    Code_Db = reader.ReadString();
    Code_Opt = reader.ReadInt32();
    LongIdx = reader.ReadInt16();
}

void TWBO_LItem::Load(TSReader& reader)
{
    Code_Txt = reader.ReadString();
    KurzIdx = reader.ReadInt16();
}

int TWBO_CodeC::Compare(const QString& key1, const QString& key2) const
{
    return KL3_Dictionaries_impl::compareOrdinal(key1, key2);
}

// The cast is unchecked; it relies on the table holding TWBO_CItem objects, the class GetItem
// requests from the stream.
QString TWBO_CodeC::KeyOf(TKBaseObject* item) const
{
    return static_cast<TWBO_CItem*>(item)->Code_Inp;
}

TKBaseObject* TWBO_CodeC::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TWBO_CItem>());
}

int TWBO_LongC::Compare(const QString& key1, const QString& key2) const
{
    return KL3_Dictionaries_impl::compareOrdinal(key1, key2);
}

QString TWBO_LongC::KeyOf(TKBaseObject* item) const
{
    return static_cast<TWBO_LItem*>(item)->Code_Txt;
}

TKBaseObject* TWBO_LongC::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TWBO_LItem>());
}

// Both keys must point to a qint16, as those from KeyOf and FindByCodeIndex do. The comparison is
// signed, so -1 sorts before 0.
int TWBO_LongIdx::Compare(TSortKey key1, TSortKey key2) const
{
    return KL3_Dictionaries_impl::compareNumbers(*static_cast<const qint16*>(key1), *static_cast<const qint16*>(key2));
}

// Returns the address of the member itself, which is valid as long as the item lives. Changing
// KurzIdx of an item already in the table would break the sort order.
TSortKey TWBO_LongIdx::KeyOf(TKBaseObject* item) const
{
    return &static_cast<TWBO_LItem*>(item)->KurzIdx;
}

TKBaseObject* TWBO_LongIdx::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TWBO_LItem>());
}

// The parameter itself serves as the key, so its type has to stay qint16 to match what Compare
// reads through the pointer.
TWBO_LItem* TWBO_LongIdx::FindByCodeIndex(qint16 codeIndex) const
{
    qsizetype index = 0;
    return Search(&codeIndex, index) ? Item(index) : nullptr;
}

// ---------------------------------------------------------------------------------------------

TKOwned<TWBO_SignDef> TWBO_SignDef::Create(quint8 language, qint32 opt1, qint32 opt2, qint32 opt3,
                                           const QString& shortText, qint16 signNr1, qint16 signNr2,
                                           quint32 signColor, quint32 backColor, quint8 relWide, quint8 relStart)
{
    TKOwned<TWBO_SignDef> def(new TWBO_SignDef());
    TWBO_SignDefR& r = def->TheSignDef;
    r.TrcDrv = language;
    r.Opt1 = opt1;
    r.Opt2 = opt2;
    r.Opt3 = opt3;
    r.DinKurz = shortText;
    r.SignNr1 = signNr1;
    r.SignNr2 = signNr2;
    r.SignC = signColor;
    r.BackC = backColor;
    // LineC and RelFormel cannot be passed in, and Quanti keeps its initial 0.
    r.LineC = 0;
    r.RelWide = relWide;
    r.RelFormel.clear();
    r.RelStart = relStart;
    return def;
}

void TWBO_SignDef::Load(TSReader& reader)
{
    TWBO_SignDefR& r = TheSignDef;
    r.TrcDrv = reader.ReadByte();
    r.Opt1 = reader.ReadInt32();
    r.Opt2 = reader.ReadInt32();
    r.Opt3 = reader.ReadInt32();
    {
        // The language byte just read selects the mode for DinKurz alone. The block ends the guard
        // here, so RelFormel further down is read in the surrounding mode.
        TStreamTextModeGuard mode(CyrillicTextMode(r.TrcDrv));
        r.DinKurz = reader.ReadString();
    }
    r.SignNr1 = reader.ReadInt16();
    r.SignNr2 = reader.ReadInt16();
    r.SignC = reader.ReadWord32();
    r.BackC = reader.ReadWord32();
    // Records of versions 0 and 1 end after BackC; reading on would take bytes of the next object.
    if (KL3_Dictionaries_impl::dictionaryVersion() > 1) {
        r.LineC = reader.ReadWord32();
        r.RelWide = reader.ReadByte();
        r.RelFormel = reader.ReadString();
    } else {
        r.LineC = 0;
        // Full width, one of the two values that IsEmpty accepts.
        r.RelWide = 100;
        r.RelFormel.clear();
    }
    // Neither member is in the stream; clearing them keeps values from an earlier use of the
    // object out of the result.
    r.Quanti = 0;
    r.RelStart = 0;
}

// TrcDrv, LineC, Quanti and RelStart are not considered. A default-constructed definition is not
// empty in this sense, because its BackC is 0 and not 0xFFFFFF.
bool TWBO_SignDef::IsEmpty() const
{
    const TWBO_SignDefR& r = TheSignDef;
    return r.DinKurz.isEmpty() && r.SignNr1 == 0 && r.SignNr2 == 0 && r.SignC == 0 && r.BackC == 0xFFFFFF
        && (r.RelWide == 100 || r.RelWide == 0) && r.RelFormel.isEmpty() && r.Opt1 == 0 && r.Opt2 == 0 && r.Opt3 == 0;
}

// ---------------------------------------------------------------------------------------------

TWBO_CodeDIN::TWBO_CodeDIN()
    : S3Types(std::make_unique<TStringList>())
    , S3Transitions(std::make_unique<TStringList>())
    , S3Attributes(std::make_unique<TStringList>())
{
}

TWBO_CodeDIN::~TWBO_CodeDIN() = default;

TKOwned<TWBO_CodeDIN> TWBO_CodeDIN::Create(const QString& code, TKOwned<TColl> signDefs)
{
    TKOwned<TWBO_CodeDIN> entry(new TWBO_CodeDIN());
    entry->SignCode = code;
    entry->SignDefs = std::move(signDefs);
    return entry;
}

void TWBO_CodeDIN::Load(TSReader& reader)
{
    SignCode = reader.ReadString();
    SignDefs = GetOldColl(reader, ClassOf<TWBO_SignDef>());
    // Created before the early returns, so the three lists exist and are empty when the version is
    // 0 or the marker is 0.
    S3Types = std::make_unique<TStringList>();
    S3Transitions = std::make_unique<TStringList>();
    S3Attributes = std::make_unique<TStringList>();
    if (KL3_Dictionaries_impl::dictionaryVersion() == 0)
        return;
    const quint16 marker = reader.ReadWord16();
    if (marker == 0)
        return;
    // With an unknown marker the layout of the following bytes is unknown too, so loading stops
    // with an exception.
    if (marker != KL3_Dictionaries_impl::kDinTypeListMarker)
        throw EKolvexError::CreateResFmt(KL3_Dictionaries_impl::kMsgClassNotFound, {QString::number(marker)});
    const qint32 count = reader.ReadInt32();
    // Checks the count against the remaining bytes before the loop: 3 lists need at least 18
    // bytes. kMinStrList70 is a qint64, so the product is computed in 64 bits and even the largest
    // qint32 count does not overflow. A count of 0 or less reads nothing.
    if (count > 0)
        reader.CheckRemaining(count * KL3_Dictionaries_impl::kMinStrList70);
    TStringList* const targets[] = {S3Types.get(), S3Transitions.get(), S3Attributes.get()};
    for (qint32 i = 0; i < count; ++i) {
        // Every list is read, also those beyond the third, so that the stream ends up behind the
        // collection. With a count of 5 the last two are dropped; with a count of 1 only S3Types
        // is filled.
        const std::unique_ptr<TStringList> list = reader.ReadUSStrColl();
        if (i < 3)
            targets[i]->AddStrings(*list);
    }
}

// Linear search in stored order without a fallback to another language.
TWBO_SignDef* TWBO_CodeDIN::ReturnSignDef(int language) const
{
    for (qsizetype i = 0; i < SignDefCount(); ++i) {
        if (SignDef(i)->TheSignDef.TrcDrv == language)
            return SignDef(i);
    }
    return nullptr;
}

int TWBO_DINTAB::Compare(const QString& key1, const QString& key2) const
{
    return KL3_Dictionaries_impl::compareOrdinal(key1, key2);
}

QString TWBO_DINTAB::KeyOf(TKBaseObject* item) const
{
    return static_cast<TWBO_CodeDIN*>(item)->SignCode;
}

TKBaseObject* TWBO_DINTAB::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TWBO_CodeDIN>());
}

// Code "A" with number 2 tries "A2" first and then "A". Use index only when the result is true: an
// empty code leaves it 0, and a failed search leaves whatever Search put there.
bool TWBO_DINTAB::SearchCode(const QString& code, qsizetype& index, int number) const
{
    index = 0;
    if (code.isEmpty())
        return false;
    if (number != 0 && Search(code + QString::number(number), index))
        return true;
    return Search(code, index);
}

// ---------------------------------------------------------------------------------------------

void TWBO_DicPar::Load(TSReader& reader)
{
    ParamName = reader.ReadString();
    ParamTrc = reader.ReadByte();
    {
        // Only ParamTxt is read in the mode of the parameter's language. The DIN entry below uses
        // the surrounding mode, and its sign definitions switch it again for their own short
        // texts.
        TStreamTextModeGuard mode(CyrillicTextMode(ParamTrc));
        ParamTxt = reader.ReadString();
    }
    // Version 0 stores no DIN entry. The substitute carries the parameter's name and an empty
    // collection, so ParamDIN is set and SignDefCount() gives 0.
    if (KL3_Dictionaries_impl::dictionaryVersion() > 0)
        ParamDIN = GetOld<TWBO_CodeDIN>(reader);
    else
        ParamDIN = TWBO_CodeDIN::Create(ParamName, NewOldColl());
}

bool TWBO_DicPar::IsTYP() const
{
    return ParamName.left(4).compare(QLatin1StringView("$TYP"), Qt::CaseInsensitive) == 0;
}

// "$TYP12" gives 12, while "$TYP" and "$TYP7b" give 0. "$TYP0" gives 0 as well, so the result does
// not tell a type 0 from a missing number.
int TWBO_DicPar::GetTypeNumber() const
{
    if (!IsTYP())
        return 0;
    bool ok = false;
    // Characters after the tenth are ignored: from "$TYP12345678901" the number is 1234567890.
    const int number = ParamName.mid(4, 10).toInt(&ok);
    return ok ? number : 0;
}

// ---------------------------------------------------------------------------------------------

void TWBO_TreeEntry::Load(TSReader& reader)
{
    EntryID = reader.ReadWord32();
    ParentID = reader.ReadWord32();
    SortID = reader.ReadWord32();
    // The enum has quint8 as its underlying type and can hold any stored byte, so a switch over
    // EntryType needs a default branch.
    EntryType = static_cast<TWBO_TreeEntryType>(reader.ReadByte());
    EntryIdx = reader.ReadWord16();
    AbsoluteIdx = reader.ReadWord32();
}

// The keys point to quint32 ids and compare unsigned; a signed comparison would put ids from
// 2147483648 up before the small ones.
int TWBO_SortedTreeEntries::Compare(TSortKey key1, TSortKey key2) const
{
    return KL3_Dictionaries_impl::compareNumbers(*static_cast<const quint32*>(key1), *static_cast<const quint32*>(key2));
}

TSortKey TWBO_SortedTreeEntries::KeyOf(TKBaseObject* item) const
{
    return &static_cast<TWBO_TreeEntry*>(item)->EntryID;
}

TKBaseObject* TWBO_SortedTreeEntries::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TWBO_TreeEntry>());
}

int TWBO_SortIDTreeEntries::Compare(TSortKey key1, TSortKey key2) const
{
    return KL3_Dictionaries_impl::compareNumbers(*static_cast<const quint32*>(key1), *static_cast<const quint32*>(key2));
}

TSortKey TWBO_SortIDTreeEntries::KeyOf(TKBaseObject* item) const
{
    return &static_cast<TWBO_TreeEntry*>(item)->SortID;
}

// Deliberately does nothing: the entries belong to the TWBO_TreeEntries they came from, and
// freeing them here would destroy them twice. The list must not be used after that tree is gone.
void TWBO_SortIDTreeEntries::FreeItem(TKBaseObject*)
{
}

// Gives a tree with an empty collection, on which lookups simply find nothing. TWBO_DIC::Load uses
// it for versions that store no tree.
TKOwned<TWBO_TreeEntries> TWBO_TreeEntries::Create()
{
    TKOwned<TWBO_TreeEntries> tree(new TWBO_TreeEntries());
    tree->TreeEntries.reset(new TWBO_SortedTreeEntries());
    return tree;
}

void TWBO_TreeEntries::Load(TSReader& reader)
{
    TreeEntries = GetOld<TWBO_SortedTreeEntries>(reader);
}

// The address of id serves as the search key, so id must stay a quint32 like EntryID.
TWBO_TreeEntry* TWBO_TreeEntries::GetByEntryID(quint32 id) const
{
    qsizetype index = 0;
    if (!TreeEntries || !TreeEntries->Search(&id, index))
        return nullptr;
    return TreeEntries->Item(index);
}

// Scans all entries, because the tree is sorted by EntryID and not by parent. Only direct children
// are found. The list is not cleared first, so entries already in it remain among the result.
void TWBO_TreeEntries::GetSortedChildEntries(quint32 parent, TWBO_SortIDTreeEntries& list) const
{
    if (!TreeEntries)
        return;
    for (qsizetype i = 0; i < TreeEntries->Count(); ++i) {
        if (TreeEntries->Item(i)->ParentID == parent)
            list.Insert(TreeEntries->Item(i));
    }
}

void TWBO_TreeClassEntry::Load(TSReader& reader)
{
    TreeClassName = reader.ReadString();
    TreeClassOpt = reader.ReadWord16();
    TreeClassData = reader.ReadString();
}

TKOwned<TWBO_TreeClassEntries> TWBO_TreeClassEntries::Create()
{
    TKOwned<TWBO_TreeClassEntries> entries(new TWBO_TreeClassEntries());
    entries->TreeClassEntries = NewOldColl();
    return entries;
}

void TWBO_TreeClassEntries::Load(TSReader& reader)
{
    TreeClassEntries = GetOldColl(reader, ClassOf<TWBO_TreeClassEntry>());
}

void TWBO_DSTransOpt::Load(TSReader& reader)
{
    TabType = reader.ReadByte();
    UseText = reader.ReadBoolean();
    TransKey = reader.ReadString();
    TxAlign = reader.ReadByte();
}

// ---------------------------------------------------------------------------------------------

TWBO_DIC::TWBO_DIC() = default;
TWBO_DIC::~TWBO_DIC() = default;

void TWBO_DIC::Load(TSReader& reader)
{
    // Has to come first: the sign definitions, DIN entries and parameters nested below choose
    // their layout by the version of this dictionary.
    ReadOldStreamHeader(reader, osf_Dictionary);
    Descriptor = reader.ReadDescriptor();
    // The name is stored before the language needed to decode it, so its raw bytes are kept until
    // Dic_DefTrc has been read.
    const QByteArray displayName = reader.ReadAnsiString();
    DicOptions = reader.ReadInt32();
    Dic_DefTrc = reader.ReadInt16();
    DisplayName = DecodeLanguageText(displayName, Dic_DefTrc);
    Dic_Char = reader.ReadString16();
    {
        // Codes and long texts are in the default language; the block ends this mode before the
        // language tables.
        TStreamTextModeGuard mode(CyrillicTextMode(Dic_DefTrc));
        CodeTab = GetOld<TWBO_CodeC>(reader);
        LongTab = GetOld<TWBO_LongC>(reader);
    }
    // Language n goes to slot n - 1. The number of tables is not stored, so LanguageTableCount is
    // part of the format: another value would misplace every read after the loop. The guard is
    // renewed for each language.
    for (int language = 1; language <= LanguageTableCount; ++language) {
        TStreamTextModeGuard mode(CyrillicTextMode(language));
        LngTabs[language - 1] = GetOld<TWBO_LongIdx>(reader);
    }
    // Returns to the default language until the end of Load, covering the parameters, the DIN
    // table, ExtIntCode and the tree.
    TStreamTextModeGuard mode(CyrillicTextMode(Dic_DefTrc));
    Dic_Params = GetOldColl(reader, ClassOf<TWBO_DicPar>());
    Dic_DinTab = GetOld<TWBO_DINTAB>(reader);
    Din_Params = GetOldColl(reader, ClassOf<TWBO_DicPar>());
    ExtIntCode = reader.ReadStrColl();
    // Versions 0 and 1 end after ExtIntCode. They get empty objects, so Dic_Tree and Dic_TCE are
    // set even though nothing was stored.
    if (KL3_Dictionaries_impl::dictionaryVersion() > 1) {
        Dic_Tree = GetOld<TWBO_TreeEntries>(reader);
        Dic_TCE = GetOld<TWBO_TreeClassEntries>(reader);
    } else {
        Dic_Tree = TWBO_TreeEntries::Create();
        Dic_TCE = TWBO_TreeClassEntries::Create();
    }
}

TWBO_LongIdx* TWBO_DIC::LngTab(int language) const
{
    if (language < 1 || language > LanguageTableCount)
        return nullptr;
    return LngTabs[language - 1].get();
}

// The match is exact and case-sensitive, without the numbered variant that TWBO_DINTAB::SearchCode
// tries.
TWBO_CodeDIN* TWBO_DIC::CODE_GetSignDefs(const QString& code) const
{
    if (code.isEmpty() || !Dic_DinTab)
        return nullptr;
    qsizetype index = 0;
    return Dic_DinTab->Search(code, index) ? Dic_DinTab->Item(index) : nullptr;
}

// An unknown table number gives none, which ParamCount turns into 0 and FindSysVar into no match.
const TColl* TWBO_DIC::ParamTable(int table) const
{
    switch (table) {
    case DicVarTab: return Dic_Params.get();
    case DinVarTab: return Din_Params.get();
    default: return nullptr;
    }
}

qsizetype TWBO_DIC::ParamCount(int table) const
{
    const TColl* params = ParamTable(table);
    return params ? params->Count() : 0;
}

// Requires a table that is present and an index below ParamCount(table); neither is checked here.
TWBO_DicPar* TWBO_DIC::Param(int table, qsizetype index) const
{
    return static_cast<TWBO_DicPar*>(ParamTable(table)->At(index));
}

TWBO_DicPar* TWBO_DIC::FindSysVar(int table, const QString& name, int language) const
{
    const TColl* params = ParamTable(table);
    if (!params)
        return nullptr;
    // Linear search in stored order; of several parameters with the same name and language the
    // first wins.
    const auto find = [&](int lang) -> TWBO_DicPar* {
        for (qsizetype i = 0; i < params->Count(); ++i) {
            auto* param = static_cast<TWBO_DicPar*>(params->At(i));
            if (param->ParamTrc == lang && param->ParamName.compare(name, Qt::CaseInsensitive) == 0)
                return param;
        }
        return nullptr;
    };
    // An explicit language is final: a miss does not fall back to the default language or to
    // language 0.
    if (language != 0)
        return find(language);
    // ParamTrc is a single byte, while Dic_DefTrc has 16 bits, so only the low byte can match:
    // 0x0107 searches for language 7.
    if (TWBO_DicPar* found = find(Dic_DefTrc & 0xFF))
        return found;
    return find(0);
}

// An empty result means either that there is no such parameter or that its text is empty.
QString TWBO_DIC::FindSysVarText(int table, const QString& name, int language) const
{
    const TWBO_DicPar* param = FindSysVar(table, name, language);
    return param ? param->ParamTxt : QString();
}

// Type "3" looks up "$TYP3" in the DIN parameters, and a text of "12" gives 12. The number comes
// from the parameter's text, whereas TWBO_DicPar::GetTypeNumber takes it from the name.
int TWBO_DIC::GetNormTypeOfType(const QString& type) const
{
    if (type.isEmpty())
        return 0;
    bool ok = false;
    const int number = FindSysVarText(DinVarTab, QStringLiteral("$TYP") + type, 0).toInt(&ok);
    return ok ? number : 0;
}

// ---------------------------------------------------------------------------------------------

void TWBO_DicType::Load(TSReader& reader)
{
    // The registration has a version record of its own; the dictionary version does not apply to
    // this class.
    const quint8 version = OldStreamLVLo(osf_DictionaryRegistration);
    Descriptor = reader.ReadDescriptor();
    const QByteArray displayName = reader.ReadAnsiString();
    DicOptions = reader.ReadInt32();
    Dic_DefLng = reader.ReadByte();
    DisplayName = DecodeLanguageText(displayName, Dic_DefLng);
    Dic_Char = reader.ReadString16();
    // Defaults for older records: version 0 stores none of these members, version 1 the flag and
    // three names, version 2 also Dic_ExtTabNorm.
    Dic_ExtWB = false;
    Dic_ExtTab.clear();
    Dic_ExtTabCode.clear();
    Dic_ExtTabLong.clear();
    Dic_ExtTabNorm.clear();
    if (version > 0) {
        Dic_ExtWB = reader.ReadBoolean();
        Dic_ExtTab = reader.ReadString();
        Dic_ExtTabCode = reader.ReadString();
        Dic_ExtTabLong = reader.ReadString();
    }
    if (version > 1)
        Dic_ExtTabNorm = reader.ReadString();
}

void TWBO_DicReg::Load(TSReader& reader)
{
    // Reading this header first provides the version that each TWBO_DicType asks for while it
    // loads.
    ReadOldStreamHeader(reader, osf_DictionaryRegistration);
    WBO_DicTypes = GetOldColl(reader, ClassOf<TWBO_DicType>());
}

// ---------------------------------------------------------------------------------------------

void RegisterOldDictionaryClasses()
{
    // The ids tie stored objects to their classes and must not be reassigned.
    // TWBO_SortIDTreeEntries has no id because it is built in memory and not read from a stream.
    RegisterStreamClass<TWBO_CItem>(2040);
    RegisterStreamClass<TWBO_LItem>(2041);
    RegisterStreamClass<TWBO_CodeC>(2042);
    RegisterStreamClass<TWBO_LongC>(2043);
    RegisterStreamClass<TWBO_LongIdx>(2044);
    RegisterStreamClass<TWBO_DicPar>(2045);
    RegisterStreamClass<TWBO_SignDef>(2046);
    RegisterStreamClass<TWBO_CodeDIN>(2047);
    RegisterStreamClass<TWBO_DINTAB>(2048);
    RegisterStreamClass<TWBO_DIC>(2049);
    RegisterStreamClass<TWBO_DicType>(2050);
    RegisterStreamClass<TWBO_DicReg>(2051);
    RegisterStreamClass<TWBO_DSTransOpt>(2052);
    RegisterStreamClass<TWBO_TreeClassEntry>(2053);
    RegisterStreamClass<TWBO_TreeClassEntries>(2054);
    RegisterStreamClass<TWBO_TreeEntry>(2055);
    RegisterStreamClass<TWBO_SortedTreeEntries>(2056);
    RegisterStreamClass<TWBO_TreeEntries>(2057);
}
