#pragma once

#include "core/model/TK_Kolvex.h"
#include "dictionaries/TK_Dictionary.h"
#include "layers/convert/TK_SvzCodeTransformer.h"
#include "tables/KolvexTableServices.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

// The type ids of the synthetic SEP3 dictionaries, each registered under its type name. 29 is
// the main rock; 86 (layer type), 89 (supplement), 72 (depth numbers) and 24 (degree numbers)
// are the parser's own.
namespace Sep3FixtureTypes {
inline constexpr quint32 PetH = 29;        // "PetH_", main component
inline constexpr quint32 PetN = 30;        // "PetN_", secondary component
inline constexpr quint32 PetNdif = 31;     // "PetN_dif"
inline constexpr quint32 PetNS = 32;       // "PetN_S", a rock class "Kla"
inline constexpr quint32 PetNO = 33;       // "PetN_O", a rock class "Bio"
inline constexpr quint32 Min = 34;         // "Min_", a rock class "Min"
inline constexpr quint32 Fossil = 35;      // "Fossil_", a rock class "Fo"
inline constexpr quint32 SpetroOz = 36;    // "Spetro_Oz"
inline constexpr quint32 SpetroOh = 37;    // "Spetro_Oh"
inline constexpr quint32 SpetroCa = 38;    // "Spetro_Ca"
inline constexpr quint32 Attri = 10;       // "Attri_"
inline constexpr quint32 Art = 11;         // "Art_"
inline constexpr quint32 ArtA = 12;        // "Art_A"
inline constexpr quint32 ArtB = 13;        // "Art_B"
inline constexpr quint32 ArtM = 14;        // "Art_M"
inline constexpr quint32 AttriInt = 15;    // "Attri_int"
inline constexpr quint32 AttriW = 16;      // "Attri_W"
inline constexpr quint32 AttriM = 17;      // "Attri_M"
inline constexpr quint32 Degree = 24;      // "grad", numbers as angles
inline constexpr quint32 Depth = 72;       // "tiefe", numbers
inline constexpr quint32 Genese = 40;      // "Genese_", main component of the genesis
inline constexpr quint32 GenesePG = 41;    // "Genese_PG", a petrogenetic term
inline constexpr quint32 Strat = 50;       // "Strat_", main component of the stratigraphy
inline constexpr quint32 Farbe = 20;       // "Farbe_", main component of the colour
inline constexpr quint32 Zusatz = 60;      // "Spezu_", main component of the additions
inline constexpr quint32 Kons = 61;        // "Kons_", main component of the drilled material
inline constexpr quint32 Kalk = 62;        // "Grad_Kalk", main component of the lime content
inline constexpr quint32 Bohr = 64;        // "Bohr_", main component of the drilling process
inline constexpr quint32 LayerType = 86;   // "Sart_", a sub-layer kind (a former)
inline constexpr quint32 SartA = 87;       // "Sart_A"
inline constexpr quint32 SartB = 88;       // "Sart_B"
inline constexpr quint32 SartM = 91;       // "Sart_M"
inline constexpr quint32 Supplement = 89;  // "Beiwort_", may only stand as an attribute
inline constexpr quint32 Mixed = 1014;     // "Gemisch_", changes places like a main rock
inline constexpr quint32 Transition = 90;  // the transition between sands and gravels
inline constexpr quint32 RockTransition = 95;  // the transition of "Lc"
inline constexpr quint32 QTransition = 92;     // the transitions of the stratigraphy
inline constexpr quint32 QhTransition = 93;
} // namespace Sep3FixtureTypes

// A registration over dictionaries the test owns, found ignoring case.
class TSep3FixtureRegistration : public IKolvexDictionaryRegistration {
public:
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return Dictionaries.value(descriptor.toUpper());
    }
    QHash<QString, TKClass_Dictionary*> Dictionaries;
};

// The synthetic SEP3 dictionaries and the layer-text transformer of the converter's tests and
// benchmark; the classes of the dictionaries must be registered before they are built.
//
// S3PETRO: main rocks S (Sand), G (Kies), U (Schluff), fS (Feinsand) with the transition 90, Lc
//   (Lockergestein, transition 95), Sst and Tst, B (Block), the rock classes Kla, Bio, Min, Fo
//   and UE; main rocks take Attri_, PetN_, tiefe, Attri_W, Attri_int and Attri_M as attributes.
//   Secondary components s, g, t, h, u (u counted by a number: u2 is a share), c1 and c2; h also
//   takes Spetro_Oz, u takes Art_M. Attributes fe (fest), wu (Wurzeln), lw; kf (Attri_W, takes
//   numbers); supplements (89, only as attribute) ft (Attri_), st (Attri_int), oz (Spetro_Oz),
//   zwi; ms (Art_M); Mg (1014, takes Attri_ and PetN_); ks (PetN_S), hu (PetN_S and PetN_O), qz
//   (Min_), mu (Fossil_); gs (Min_, takes main rocks); dn (Art_B); KA (keine Angabe) without types.
// S3GENES: fl, ma, bo (Genese_), Sst and Tst (Genese_ and Genese_PG).
// S3STRAT: q, qh (Strat_, transitions 92 and 93). S3FARBE: gr, br, d (Farbe_ with Attri_ and
//   Art_), sm, h (Attri_; h a supplement), hel (Art_, supplement), smd (supplement).
// S3ZUSAT: zz, et. S3BSBG: fe, we (Kons_). S3BSBV: ra (Bohr_). S3KALK: k0, k1 (Grad_Kalk).
// S3SART (formers have type 86): lag (Sart_A), lg and B (Sart_B), zwi, c2 with the attributes
//   Attri_, Art_B and 86; dn (Art_B).
//
// The transformer's tables, table names the field descriptors:
//   CODE   S3PETRO: fs > fS, Ss > S, Ss > G (an alternative), T > U, xa > xb, xb > xa (a cycle)
//   CODE   S3FARBE: dk > d, hl > h, braun > br
//   EXACT  S3PETRO: Mutterboden > U(h)
//   PHRASE S3PETRO: 'sehr sandig' > s, ca. > ->
//   KLAR   S3PETRO: 'hart' > fe, 'Wurzeln' > [TYP=T]wu|E:, 'Holz' > I:Ho, 'mit Kies' > g&E:,
//            'sandig kiesig' > s,g
//   UPPER/LOWER S3PETRO: S > s, G > g, U > u
class TSep3FixtureDictionaries {
public:
    TSep3FixtureDictionaries();
    ~TSep3FixtureDictionaries();
    TSep3FixtureDictionaries(const TSep3FixtureDictionaries&) = delete;
    TSep3FixtureDictionaries& operator=(const TSep3FixtureDictionaries&) = delete;

    // Installs the registration of the dictionaries, and the one before it back.
    void Install();
    void Uninstall();

    TSep3FixtureRegistration Registration;
    TKOwned<TKClass_SvzCodeTransformer> Transformer;

private:
    struct TCodeEntry {
        const char* Code;
        QList<quint32> Types;
        QList<quint32> Transitions;
        QList<quint32> Attributes;
        // Whether a trailing digit counts the code (a number-translation type).
        bool Counted = false;
    };
    TKClass_Dictionary* Make(const QString& descriptor, const QString& delimiters, const std::vector<TCodeEntry>& codes);
    void AddTable(const QString& typeIn, const QString& typeOut, const QString& dictionary, const QStringList& pairs);

    std::vector<TKOwned<TKClass_Dictionary>> FOwned;
    IKolvexDictionaryRegistration* FPrevious = nullptr;
    bool FInstalled = false;
};
