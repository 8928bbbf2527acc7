#pragma once

#include "core/collections/TStringList.h"
#include "dictionaries/TK_Dictionary.h"
#include "layers/convert/TK_SvzCodeTransformer.h"
#include "layers/sep3/SV_LayerStatistics.h"
#include "layers/sep3/SepKolvexTreeConverter.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_Table.h"
#include "tests/dictionaries/Dictionaries_fixture.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>

#include <memory>
#include <ostream>
#include <vector>

// Shared by the fixtures that print texts; whichever comes first defines it.
#ifndef KOLVEX_TEST_QSTRING_PRINTTO
#define KOLVEX_TEST_QSTRING_PRINTTO
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
#endif

class TKolvexTreeSEP3;

// The type ids of the synthetic SEP3 dictionaries, each registered under its type name. 29 is
// the main rock; 86 (layer type), 89 (supplement) and 72 (depth numbers) are the parser's own.
namespace Sep3FixtureTypes {
inline constexpr quint32 PetH = 29;        // "PetH_", main component
inline constexpr quint32 PetN = 30;        // "PetN_", secondary component
inline constexpr quint32 Attri = 10;       // "Attri_"
inline constexpr quint32 Depth = 72;       // "tiefe", numbers
inline constexpr quint32 Genese = 40;      // "Genese_", main component of the genesis
inline constexpr quint32 GenesePG = 41;    // "Genese_PG", a petrogenetic term
inline constexpr quint32 Strat = 50;       // "Strat_", main component of the stratigraphy
inline constexpr quint32 Farbe = 20;       // "Farbe_", main component of the colour
inline constexpr quint32 Zusatz = 60;      // "Spezu_", main component of the additions
inline constexpr quint32 Kons = 61;        // "Kons_", main component of the drilled material
inline constexpr quint32 Kalk = 62;        // "Grad_Kalk", main component of the lime content
inline constexpr quint32 LayerType = 86;   // "Sart_A", a sub-layer kind
inline constexpr quint32 Transition = 90;  // the transition between sands and gravels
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

// The synthetic SEP3 dictionaries, registered while a test runs, and the layer-text transformer.
//
// S3PETRO: main rocks S (Sand), G (Kies), U (Schluff), fS (Feinsand), Lc (Lockergestein) with
//   the transition 90 and the attributes Attri_, PetN_ and tiefe; secondary components s, g, u,
//   t, h; attributes fe (fest), wu (Wurzeln); KA (keine Angabe) without types.
// S3GENES: fl, ma, bo (Genese_), Sst and Tst (Genese_ and Genese_PG).
// S3STRAT: q, qh (Strat_). S3FARBE: gr, br, d (Farbe_ with Attri_), sm, h (Attri_).
// S3ZUSAT: zz. S3BSBG: fe, we (Kons_). S3SART: lag, zwi (Sart_A). S3KALK: k0, k1 (Grad_Kalk).
//
// The transformer's tables, table names the field descriptors:
//   CODE   S3PETRO: fs > fS, Ss > S, Ss > G (an alternative), T > U
//   CODE   S3FARBE: dk > d, hl > h, braun > br
//   EXACT  S3PETRO: Mutterboden > U(h)
//   PHRASE S3PETRO: 'sehr sandig' > s, ca. > ->
//   KLAR   S3PETRO: 'hart' > fe, 'Wurzeln' > [TYP=T]wu|E:, 'Holz' > I:Ho, 'mit Kies' > g&E:,
//            'sandig kiesig' > s,g
//   UPPER/LOWER S3PETRO: S > s, G > g, U > u
class Sep3ConverterFixture : public DictionaryFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A converter over the fixture's tree, statistic and transformer (none without one), and
    // the given options.
    std::unique_ptr<TSEP3TreeConverter> NewConverter(bool WithTransformer = true,
                                                     TKClass_ObjectConvertOptions* Options = nullptr,
                                                     bool WithInterpretation = false);
    // A tree of the text for the dictionary, parsed as a main layer.
    TKOwned<TKolvexTreeSEP3> Parse(const QString& text, const QString& dictionary = QStringLiteral("S3PETRO"));
    // A record with the fields 0 to 13 of a layer table.
    TKClass_Record* NewLayerRecord(const QStringList& values);
    static QStringList TextsOf(const TStringList& list);

    TKOwned<TKolvexTreeSEP3> Tree;
    TLayerStatistic Statistic;
    TKOwned<TKClass_SvzCodeTransformer> Transformer;
    TSep3FixtureRegistration Registration;

private:
    struct TCodeSpec {
        const char* Code;
        QList<quint32> Types;
        QList<quint32> Transitions;
        QList<quint32> Attributes;
    };
    TKClass_Dictionary* Make(const QString& descriptor, const QString& delimiters, const std::vector<TCodeSpec>& codes);
    void AddTable(const QString& typeIn, const QString& typeOut, const QString& dictionary, const QStringList& pairs);

    std::vector<TKOwned<TKClass_Dictionary>> FOwned;
    TKOwned<TKClass_Table> FLayerTable;
    IKolvexDictionaryRegistration* FPrevious = nullptr;
};
