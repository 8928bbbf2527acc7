/*
 * Holds the built-in table of drawing standards and turns it into one program-wide list of
 * translation types. CreateTranslationTypes builds the list, which fills itself from the table in
 * AfterInitProperties, and TranslationTypes hands it out until FreeTranslationTypes. Lookups by id
 * go through GetTranslationType; names, libraries and layout values are derived from the item it
 * finds, with a default for an unknown id. Other methods search the other way, from a library name
 * to an id, or build the texts of a selection list.
 */
#include "graphics/primitives/TK_TranslationTypes.h"

#include "core/messages/MessageText.h"
#include "core/messages/TK_StringResources.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_SymbolLib.h"

#include <iterator>

namespace TK_TranslationTypes_impl {
namespace {

constexpr quint16 kMsgAutomatic = 1038;
// Stands in for a missing library name in GetSignSymbTables and for an unlisted language in
// GetCurrentUILanguageSignTable. The plain getters and LoadSignSymbTables don't use it.
const QString kFallbackTable = QStringLiteral("ZOZAVAD");

// Plain char pointers let the table be constexpr; the texts are decoded as UTF-8 when the list is
// filled.
struct TStandard {
    quint16 ID;
    const char* Name;
    const char* SignTable;
    const char* SymbTable;
    TDrawBoreholeOption Option;
};

// The ids run from 1 without gaps and in order. GetTypeNamesAuto relies on this for its positions,
// and kLanguageStandards refers to these ids, so add new rows at the end and don't renumber.
constexpr TStandard kStandards[] = {
    {1, "DIN (deutsch)", "DIN4023", "SLAYSYMB", tdbopt_Din},
    {2, "NEN (nederlands)", "NENNORM", "", tdbopt_Nen},
    {3, "UIS (deutsch)", "UISNORM", "", tdbopt_Din},
    {4, "ÖNORM (österreichisch)", "OENORM", "OENORM", tdbopt_Din},
    {5, "INT (english)", "INTENG", "", tdbopt_Din},
    {6, "FRE (french)", "INTFRE", "", tdbopt_Din},
    {7, "PL (polish)", "POLISH", "", tdbopt_Din},
    {8, "P (português)", "PORTSGN", "", tdbopt_Din},
    {9, "Geotechnical (english)", "GEOT1ENG", "", tdbopt_Nen},
    {10, "QUARN LIMITED (english)", "QUARNLIM", "", tdbopt_Din},
    {11, "Vasprola (Dep. Geological Survey)", "VASPROLA", "", tdbopt_Din},
    {12, "VOSK (deutsch)", "VOSK_SGN", "VOSK_SYM", tdbopt_Din},
    {13, "KA Boden (deutsch)", "KAB", "", tdbopt_Din},
    {14, "BIS Wendal (deutsch)", "BISWEN", "", tdbopt_Din},
    {15, "Tovena (Dept. of Water Affairs)", "TOVENA", "", tdbopt_Din},
    {16, "Quarn Laboratory Solution (english)", "QUARNLAB", "", tdbopt_Din},
    {17, "USER 1", "USERSGN1", "", tdbopt_Din},
    {18, "USER 2", "USERSGN2", "", tdbopt_Din},
    {19, "USER 3", "USERSGN3", "", tdbopt_Din},
    {20, "USER 4", "USERSGN4", "", tdbopt_Din},
    {21, "VXR (deutsch / italiano)", "VXRSGN", "", tdbopt_Din},
    {22, "RU (russisch)", "RUSIGN", "RUSYMB", tdbopt_Din},
    {23, "Talvik", "TALVSIGN", "", tdbopt_Din},
    {24, "Trelvan", "TRELVAN", "TRELVAN", tdbopt_Din},
    {25, "DIN EN ISO (deutsch)", "DINENISO", "DINENISO", tdbopt_Din},
    {26, "WTH Vennerland-Tulk (deutsch)", "XVN_SGN", "XVN_SYM", tdbopt_Din},
    {27, "Indian standards", "ISSIGN", "", tdbopt_Din},
    {28, "Pelor", "PELOR", "PELOR", tdbopt_Din},
    {29, "Stadt Haldrupe (deutsch)", "HLDSIGN", "", tdbopt_Din},
    {30, "AGS (english)", "AGS", "AGS", tdbopt_Din},
    {31, "Español", "ESPSIGN", "", tdbopt_Din},
    {32, "British Standard QUARN", "BSQUARN", "", tdbopt_Din},
    {33, "US Standard QUARN", "USQUARN", "", tdbopt_Din},
    {34, "Kolve-Import", "KOLVEIMP", "", tdbopt_Din},
    {35, "Water resources", "IWRM", "", tdbopt_Din},
};

// The standard of the user language by language index (German, English, 2, French, Russian).
constexpr quint16 kLanguageStandards[] = {1, 5, 2, 6, 22};

// The single holder of the list. As a function-local static it is constructed on the first call,
// which avoids depending on the initialisation order of other source files.
TKOwned<TKClass_TranslationTypes>& translationTypes()
{
    static TKOwned<TKClass_TranslationTypes> types;
    return types;
}

} // namespace
} // namespace TK_TranslationTypes_impl

void TKClass_TranslationTypes::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_TranslationType>());
}

void TKClass_TranslationTypes::AfterInitProperties()
{
    // The table is filled in only after the base has finished its own step, when InitProperties
    // has already set up the collection.
    TK_Kolvex::AfterInitProperties();
    PrepareKolvexTranslationTypes();
}

void TKClass_TranslationTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_TranslationType>();
}

// The id isn't checked for duplicates. A second item with an id already present is added, but
// GetTranslationType keeps returning the first one.
TKClass_TranslationType* TKClass_TranslationTypes::AddTranslationType(quint16 ID, const QString& Name,
                                                                      const QString& SignTable,
                                                                      const QString& SymbTable,
                                                                      TDrawBoreholeOption BoreholeOption)
{
    auto* item = ObjectAs<TKClass_TranslationType>(AddClassToCollection(ClassOf<TKClass_TranslationType>()));
    item->SetTranslationID(ID);
    item->SetTranslationName(Name);
    item->SetTranslationSignTable(SignTable);
    item->SetTranslationSymbTable(SymbTable);
    item->SetDrawBoreholeOption(BoreholeOption);
    return item;
}

// Appends without clearing. A second call on a filled list would give 70 items, with each standard
// listed twice by GetTypeNames.
void TKClass_TranslationTypes::PrepareKolvexTranslationTypes()
{
    for (const auto& row : TK_TranslationTypes_impl::kStandards)
        AddTranslationType(row.ID, QString::fromUtf8(row.Name), QString::fromUtf8(row.SignTable),
                           QString::fromUtf8(row.SymbTable), row.Option);
}

TKClass_TranslationType* TKClass_TranslationTypes::Item(qsizetype Index) const
{
    // An index outside the list gives null, so callers test the result before using it.
    return Index >= 0 && Index < Count() ? ObjectAs<TKClass_TranslationType>(CollectionItemClass(Index)) : nullptr;
}

// A linear search from the front, comparing the stored id and not the position: id 1 is at index
// 0.
TKClass_TranslationType* TKClass_TranslationTypes::GetTranslationType(quint16 ID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_TranslationType* item = Item(i);
        if (item && item->TranslationID() == ID)
            return item;
    }
    return nullptr;
}

QString TKClass_TranslationTypes::GetTypeName(quint16 ID) const
{
    const TKClass_TranslationType* item = GetTranslationType(ID);
    return item ? item->TranslationName() : QString();
}

QString TKClass_TranslationTypes::GetSignTable(quint16 ID) const
{
    const TKClass_TranslationType* item = GetTranslationType(ID);
    return item ? item->TranslationSignTable() : QString();
}

QString TKClass_TranslationTypes::GetSymbTable(quint16 ID) const
{
    const TKClass_TranslationType* item = GetTranslationType(ID);
    return item ? item->TranslationSymbTable() : QString();
}

// Each name falls back separately, so one result can be a real library while the other is the
// fallback.
void TKClass_TranslationTypes::GetSignSymbTables(quint16 ID, QString& SignTable, QString& SymbTable) const
{
    using namespace TK_TranslationTypes_impl;
    SignTable = GetSignTable(ID);
    SymbTable = GetSymbTable(ID);
    if (SignTable.isEmpty())
        SignTable = kFallbackTable;
    if (SymbTable.isEmpty())
        SymbTable = kFallbackTable;
}

void TKClass_TranslationTypes::LoadSignSymbTables(quint16 ID) const
{
    // Uses the plain getters and not GetSignSymbTables, so the fallback name is not loaded for an
    // unknown id. A registry that doesn't exist is skipped.
    if (const QString signs = GetSignTable(ID); !signs.isEmpty()) {
        if (TSGN_SgnReg* registry = SignRegistry())
            registry->LoadSignLib(signs, false);
    }
    if (const QString symbols = GetSymbTable(ID); !symbols.isEmpty()) {
        if (TSGN_SymReg* registry = SymbolRegistry())
            registry->LoadSymbolLib(symbols, false);
    }
}

QString TKClass_TranslationTypes::GetCurrentUILanguageSignTable() const
{
    using namespace TK_TranslationTypes_impl;
    const quint8 language = UserLanguageIndex();
    // The bounds test has to come before the array access. Language 4 leads to id 22 and so to
    // "RUSIGN"; language 5 is already past the end and gets the fallback.
    if (language < std::size(kLanguageStandards))
        return GetSignTable(kLanguageStandards[language]);
    return kFallbackTable;
}

// The three layout values below are all derived from this result. Id 2 gives merge type 2, width
// 200 and alignment 1; an unknown id gives 1, 100 and 3, like a DIN standard.
TDrawBoreholeOption TKClass_TranslationTypes::GetBoreholeOption(quint16 ID) const
{
    const TKClass_TranslationType* item = GetTranslationType(ID);
    return item ? item->DrawBoreholeOption() : tdbopt_Din;
}

qint32 TKClass_TranslationTypes::GetSignMergeType(quint16 ID) const
{
    return GetBoreholeOption(ID) == tdbopt_Nen ? 2 : 1;
}

qint32 TKClass_TranslationTypes::GetBoreholeLogWide(quint16 ID) const
{
    return GetBoreholeOption(ID) == tdbopt_Nen ? 200 : 100;
}

qint32 TKClass_TranslationTypes::GetBoreholeTextAlign(quint16 ID) const
{
    return GetBoreholeOption(ID) == tdbopt_Nen ? 1 : 3;
}

void TKClass_TranslationTypes::GetTypeNames(QStringList& List) const
{
    // Appends to what the caller's list already holds; the first entry added is "DIN (deutsch)
    // [1]".
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_TranslationType* item = Item(i))
            List.append(item->TranslationName() + QStringLiteral(" [") + QString::number(item->TranslationID())
                        + u']');
    }
}

void TKClass_TranslationTypes::GetTypeNamesAuto(QStringList& List) const
{
    // The automatic entry goes in first to take position 0, which puts "NEN (nederlands) [2]" at
    // position 2. Positions match ids only when the caller passes an empty list.
    List.append(u'(' + MessageText(TK_TranslationTypes_impl::kMsgAutomatic) + u')');
    GetTypeNames(List);
}

// The result is wider than the 16-bit ids, so -1 can't be mistaken for one. For example,
// "dineniso" finds id 25.
qint32 TKClass_TranslationTypes::TryFindSignLibLanguage(const QString& Descriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_TranslationType* item = Item(i);
        if (item && item->TranslationSignTable().compare(Descriptor, Qt::CaseInsensitive) == 0)
            return item->TranslationID();
    }
    return -1;
}

// Compares the symbol library only, which can differ from the sign library of the same standard:
// "slaysymb" finds id 1, while "DIN4023" is not found here.
qint32 TKClass_TranslationTypes::TryFindSymbolLibLanguage(const QString& Descriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_TranslationType* item = Item(i);
        if (item && item->TranslationSymbTable().compare(Descriptor, Qt::CaseInsensitive) == 0)
            return item->TranslationID();
    }
    return -1;
}

// The holder keeps ownership, so callers must not delete the result or keep it beyond
// FreeTranslationTypes.
TKClass_TranslationTypes* TranslationTypes()
{
    return TK_TranslationTypes_impl::translationTypes().get();
}

void CreateTranslationTypes()
{
    // A repeated call puts a new list in the same holder, so fetch the pointer again from
    // TranslationTypes afterwards.
    TK_TranslationTypes_impl::translationTypes() = TK_Kolvex::CreateRoot<TKClass_TranslationTypes>();
}

void FreeTranslationTypes()
{
    TK_TranslationTypes_impl::translationTypes().reset();
}
