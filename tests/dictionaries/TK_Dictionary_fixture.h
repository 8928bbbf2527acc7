#pragma once

#include "core/collections/TK_Coll.h"
#include "dictionaries/TK_Dictionary.h"
#include "tests/dictionaries/Dictionaries_fixture.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_DictionaryTreeNode;
class TKClass_KolvexTree;
class TKClass_KolvexTreeNode;

// The soil dictionary of the dictionary tests ("BODEN", default language 1 German, texts of
// language 2 English), made with PrepareEmptyDictionary and code additions.
//
// Codes (code order): D Dummy; Fp Filterrohr (well-design point); Mp Messpunkt (measuring
// point); S Sand [norm S, CodeDB "SA", types 1, transitions 2]; S! Sand sicher; T Ton
// [norm T, attributes 3]; T1 Ton (shares T's long text); U Schluff [norm U]; fS Feinsand
// [norm fS, types 25, 12, 3]; gS Grobsand [norm S, shared with S]; mS Mittelsand [types 21];
// x Kies [norm G]; x? Kies fraglich.
// Types: 1 Bodenart (option 0), 2 Zahl (4), 3 Prozent (5), 4 Farbe (6).
// Parameters: $TRCODE2B (1 "zwei B", 2 "two B"), $TRCODE3 (1 "drei"), $TRNUMB2 (content "20",
// norms "schwach"/"slightly"), $TRNUMB5 (content "50", norm "stark"), $TRMINUS ("bis", norm "-";
// 2 "to"), $TRPLUS ("und", norm "+"; 2 "and").
// Tree, three levels below the root "Boden" (class data in brackets):
//   Sande [SAND]: S (with the code node S! below it), Feine [FEIN]: fS, U; mS
//   Bindige [BIND]: U, T, Q (no code of the dictionary)
//   Sonstige [SONST]: Leer [LEER] (no children)
//   Grobe [FEIN]: x, gS                      (shares the key FEIN with Feine)
class SoilDictionaryFixture : public DictionaryFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static TKOwned<TKClass_Dictionary> MakeSoilDictionary();

    // The codes of a code list, in order.
    static QStringList CodesOf(const TObjPointerColl& codes);
    // The entries of a string list and the codes of their objects ("-" for none), "text|code".
    static QStringList EntriesOf(const TStringList& list);
    // The display tree as "caption(child, child ...)" from its first node.
    static QString Outline(const TKClass_KolvexTree& tree);
    // The class node of the soil tree with that name.
    TKClass_DictionaryTreeNode* ClassNode(const QString& name) const;

    TKOwned<TKClass_Dictionary> Soil;
};
