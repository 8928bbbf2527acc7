// The cutter, the field check, the translation and the recoding of coded fields over arbitrary
// field contents. Input: UTF-8 text, the content of one field. It is checked and translated in
// an ordinary dictionary with plain texts, colon and depth codes and numbers, in a dictionary of
// concatenated codes and in SEP mode over a regional family. The check's error must lie inside
// the content; nothing may raise.

#include "core/model/TK_ClassRegistry.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/TDictionaryParseHelper.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Lets the dictionaries find one another by descriptor during a test. An unknown descriptor gives
// a null pointer, the default of QHash::value.
class TRegistration : public IKolvexDictionaryRegistration {
public:
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        // Only the lookup is turned to upper case, so "geol" finds "GEOL", while a key inserted in
        // lower case would never be found.
        return Dictionaries.value(descriptor.toUpper());
    }
    // Plain pointers without ownership; the objects belong to Owned in TFixture.
    QHash<QString, TKClass_Dictionary*> Dictionaries;
};

struct TFixture {
    TRegistration Registration;
    std::vector<TKOwned<TKClass_Dictionary>> Owned;

    // Builds a dictionary, keeps it in Owned and enters it in the registration. The returned
    // pointer stays valid as long as the fixture does.
    TKClass_Dictionary* Make(const QString& descriptor, const QString& delimiters, quint32 options,
                             std::initializer_list<const char*> codes)
    {
        TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        dictionary->PrepareEmptyDictionary(descriptor, descriptor, delimiters, options, 1);
        for (const char* text : codes) {
            auto* code = ObjectAs<TKClass_DictionaryCode>(
                dictionary->Codes()->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
            code->SetCode(QString::fromLatin1(text));
            // Each code gets texts derived from itself: "gw" has the default text "Text gw" and
            // the database code "GW".
            code->SetDefaultLong(QStringLiteral("Text ") + QString::fromLatin1(text));
            code->SetCodeDB(QString::fromLatin1(text).toUpper());
        }
        dictionary->REFRESH_CodesRuntimes();
        // The pointer has to be taken before the move, which leaves the owner empty.
        TKClass_Dictionary* made = dictionary.get();
        Owned.push_back(std::move(dictionary));
        Registration.Dictionaries.insert(descriptor, made);
        return made;
    }
};

// Built on the first call and shared by all inputs. It is never deleted, so the registration
// installed from its member stays valid until the process ends.
TFixture& fixture()
{
    static TFixture* data = [] {
        InitKolvexClassRegistry();
        RegisterDictionaryClasses();
        auto* f = new TFixture;
        TKClass_Dictionary* geol = f->Make(QStringLiteral("GEOL"), QStringLiteral(";,()-=+"),
                                           DictionaryOptions::TwoDelimiterLevels | DictionaryOptions::ExtIntCodes,
                                           {"G", "S", "S!", "u", "T1", "k", "gw"});
        // The search result is used without a test, so "k" and "gw" must stay in the code list
        // above.
        geol->Codes()->SEARCH_SearchCode(QStringLiteral("k"), false)->SetSyntaxOptionColon(true);
        geol->Codes()->SEARCH_SearchCode(QStringLiteral("gw"), false)->SetSyntaxOptionParenthesis(true);
        // "ts" is a code of its own and also "t" followed by "s", so concatenated content can be
        // cut in two ways.
        f->Make(QStringLiteral("KOMB"), QStringLiteral(",=-"), DictionaryOptions::ConcatCodes, {"t", "s", "ts"});
        f->Make(QStringLiteral("YKSTRAT"), QStringLiteral(",;()-="), 0, {"Mu", "A"});
        // No input is run on this dictionary directly; it can be reached only through the
        // installed registration.
        f->Make(QStringLiteral("YKPETRO"), QStringLiteral(",;()-="), DictionaryOptions::ExtIntCodes, {"S", "u", "u9"});
        InstallKolvexDictionaryRegistration(&f->Registration);
        return f;
    }();
    return *data;
}

// Runs one content through check, translation, recoding and cutter. Translation and recoding
// results are dropped, while the error range and the cut position are tested.
void exercise(const TKClass_Dictionary& dictionary, const QString& content, bool sep, int sepDefWB)
{
    TTK_ValidInfo info;
    info.MaxFieldLen = 200;
    info.LayerSEPCombat = sep;
    info.LayerSepDefWB = sepDefWB;
    // A refused field needs a positive error number and a range ending at most two places past the
    // content: for 5 characters, start plus length may reach 7. An accepted field must leave start
    // and length at zero.
    if (!dictionary.SYNTAX_CheckField(content, info)) {
        if (info.ErrorNumber <= 0 || info.ErrorStart < 0 || info.ErrorLength < 0
            || info.ErrorStart > content.size() + 2 || info.ErrorStart + info.ErrorLength > content.size() + 2)
            std::abort();
    } else if (info.ErrorStart != 0 || info.ErrorLength != 0) {
        std::abort();
    }
    for (const TWB_WhatText kind : {TWB_WhatText::Klartext, TWB_WhatText::DIN}) {
        dictionary.TRANSLATE_Content(content, 0, kind, tlo_AppendBlanks, sep, sepDefWB);
        dictionary.TRANSLATE_Content(content, 5, kind, tlo_OnlyKlarTexte, sep, sepDefWB);
    }
    dictionary.EDIT_RecodeCodes(content, sep, sepDefWB);

    TDictionaryParseHelper cutter(content, &dictionary);
    // The cutter is advanced once first, so the ground water translation begins with a cut already
    // made.
    cutter.NextCut(dictionary.Description()->Descriptor(), sep, sepDefWB);
    double alg = 0.0;
    qint32 drawType = 0;
    qint32 drawColor = 0;
    QString texts[3];
    dictionary.TRANSLATE_GroundWater(0, cutter, alg, drawType, drawColor, texts[0], texts[1], texts[2]);
    // The position may equal the size, which means the whole content is used up.
    if (cutter.ActCutPos < 0 || cutter.ActCutPos > content.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TFixture& f = fixture();
    // Invalid UTF-8 becomes replacement characters, so any bytes make a usable text. Sizes and
    // positions in exercise count UTF-16 units, not input bytes.
    const QString content = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    exercise(*f.Registration.Dictionaries.value(QStringLiteral("GEOL")), content, false, 0);
    exercise(*f.Registration.Dictionaries.value(QStringLiteral("KOMB")), content, false, 0);
    // The same content runs three times, as the default passed with SEP mode is an argument of the
    // check, the translation, the recoding and the cutter alike.
    for (const int sepDefWB : {0, 2, 11})
        exercise(*f.Registration.Dictionaries.value(QStringLiteral("YKSTRAT")), content, true, sepDefWB);
    return 0;
}
