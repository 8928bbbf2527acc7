#pragma once

#include "tables/KolvexTableServices.h"
#include "tests/dictionaries/Dictionaries_fixture.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <vector>

class TKClass_DictionaryCode;

// A registration over dictionaries the test owns, found ignoring case.
class TFixtureDictionaryRegistration : public IKolvexDictionaryRegistration {
public:
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return Dictionaries.value(descriptor.toUpper());
    }
    void Add(TKClass_Dictionary* dictionary);
    QHash<QString, TKClass_Dictionary*> Dictionaries;
};

// Five small dictionaries, registered while a test runs.
//
// "GEOL" (language 1, delimiters ";,()-=+", ";" main delimiter, external/internal codes):
//   G Kies [norm G, English "gravel"]; S Sand [norm s, CodeDB SA]; S! Sand sicher; ab Abraum
//   [norm ab]; u schluffig [norm u, number type Anteil1]; T1 Ton eins (an external/internal
//   code); k Kote (colon option); gw Grundwasser (parenthesis option, symbol-log group 2,
//   graphic type 11, white background); gwa Grundwasser angebohrt (group 2, graphic type 12,
//   background $0000FF); R Rest (removes separators).
//   Parameters $TRNUMB2 (norm "'") and $TRNUMB3 (norm "%MACRON"), so numbers 2 and 3 split;
//   $TRCODE2B "schwach", $TRCODE3B "stark"; $TRMINUS " bis " (norm "-", English " to ");
//   $TRPLUS " und " (norm "+").
// "KOMB" (language 1, delimiters ",=-", concatenated codes): t ton (English clay, language 5
//   glina), s sand (English sand, language 5 pesok).
// "YKSTRAT" (delimiters ",;()-="): Mu Mutterboden, A Auffuellung.
// "YKPETRO" (delimiters ",;()-=", external/internal codes): S Sand [CodeDB SAND], G Kies,
//   u schluffig, u9 schluffig neun.
// "YKFARBE" (delimiters ",;()-=", concatenated codes): br braun, h hell.
// "SEPDREI" (SEP3 options).
class CodeStringsFixture : public DictionaryFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    TKClass_Dictionary* Geol = nullptr;
    TKClass_Dictionary* Komb = nullptr;
    TKClass_Dictionary* Strat = nullptr;
    TKClass_Dictionary* Petro = nullptr;
    TKClass_Dictionary* Colour = nullptr;
    TKClass_Dictionary* Sep3 = nullptr;
    TFixtureDictionaryRegistration Registration;

private:
    TKClass_Dictionary* Make(const QString& descriptor, const QString& delimiters, quint32 options);

    std::vector<TKOwned<TKClass_Dictionary>> FOwned;
    IKolvexDictionaryRegistration* FPrevious = nullptr;
};
