// The converter's extraction of the entries of other fields into the errata of the layer: by
// field prefix (at the top level or anywhere) and by the type names of another field's codes.
#include "layers/convert/TK_ObjectConvertOptions.h"
#include "layers/sep3/SepKolvexTreeConverter.h"
#include "tests/layers/sep3/Sep3Converter_fixture.h"

#include <gtest/gtest.h>

namespace SepKolvexTreeConverter_ForeignEntries_test {
namespace {

// Runs the extraction of foreign entries on one layer text and compares its three results: the
// text written from the changed tree, the errata texts and the action messages. The tests hand
// rows of a table to Expect, which gets a converter for each row and rebuilds the expected
// messages from the short form in the row. One test also runs a whole conversion, to show what
// becomes of an entry that the extraction left in place.
struct TExtractionCase {
    const char* Name;
    const char* Field;
    QString Text;
    QString Tree;
    QStringList Errata;
    // The moved texts with the caption of their field, in the order of the messages.
    QStringList Moves;
};

class ForeignEntriesTest : public Sep3ConverterFixture {
protected:
    void Expect(const TExtractionCase& c, TKClass_ObjectConvertOptions* options = nullptr)
    {
        SCOPED_TRACE(std::string(c.Name) + ": " + c.Text.toStdString());
        auto converter = ConverterOn(c.Text, QString::fromLatin1(c.Field), options);
        // The extraction takes the entries out of the tree itself, so the text, the errata and the
        // messages can only be read after this call.
        converter->ExtractForeignEntries(*converter->Hauptschicht());
        EXPECT_EQ(Written(), c.Tree);
        EXPECT_EQ(TextsOf(converter->Hauptschicht()->Errata()), c.Errata);
        QStringList messages;
        for (const QString& move : c.Moves) {
            // A move reads 'text|caption', so 'xy|Genese' gives the parts 'xy' and 'Genese'; a row
            // without the bar would make at(1) run past the end. The label in front of the message
            // names the field the entry leaves, the caption the field it goes to.
            const QStringList parts = move.split(u'|');
            messages.append(TSEP3TreeConverter::MessageLabel(QString::fromLatin1(c.Field)) + "Der Eintrag '" + parts.at(0)
                            + "' wird extrahiert und nach '" + parts.at(1) + "' übernommen.");
        }
        // The whole lists are compared, so a row with empty Moves also proves that nothing was
        // reported.
        EXPECT_EQ(TextsOf(converter->ActList()), messages);
    }
};

TEST_F(ForeignEntriesTest, EntriesWithTheirFieldPrefixLeaveThePetrography)
{
    // A prefix alone does not decide: in 'G:S,u' the petrography knows S, so only the prefix goes,
    // while the unknown 'G:xy' moves. Entries for one target share an erratum with a single prefix
    // ('G:fl,ma') but give a message each. 'E:b(u)' standing alone leaves u in its place, whereas
    // in a list it takes u along.
    const TExtractionCase cases[] = {
        {"a genesis entry", "S3PETRO", "G:xy,S,u", "S,u", {"G:xy"}, {"xy|Genese"}},
        {"a genesis entry the petrography knows loses its prefix only", "S3PETRO", "G:S,u", "S,u", {}, {}},
        {"two genesis entries", "S3PETRO", "G:fl,G:ma,S", "S", {"G:fl,ma"}, {"fl|Genese", "ma|Genese"}},
        {"a genesis transition in the top-level list", "S3PETRO", "S,G:fl-G:ma,u", "S,u", {"G:fl-ma"}, {"fl-ma|Genese"}},
        {"a genesis entry with its attribute", "S3PETRO", "G:fl(fe),S", "S", {"G:fl(fe)"}, {"fl(fe)|Genese"}},
        {"the code before a genesis entry that describes it", "S3PETRO", "S,fe,G:fl", "S", {"G:fl(fe)"},
         {"fl(fe)|Genese"}},
        {"the marked soil genesis", "S3PETRO", "Lc,G:>bo", "Lc", {"G:bo"}, {"bo|Genese"}},
        {"the transition a genesis entry ends", "S3PETRO", "U,S-G:fl", "U", {"G:S-fl"}, {"S-fl|Genese"}},
        {"a single genesis entry", "S3PETRO", "G:fl", "", {"G:fl"}, {"fl|Genese"}},
        {"a genesis entry below the top level stays", "S3PETRO", "S(G:fl)", "S(G:fl)", {}, {}},
        {"a colour that is a colour code stays without its prefix", "S3PETRO", "S,F:gr", "S,gr", {}, {}},
        {"a colour that is none", "S3PETRO", "S,F:xx", "S", {"F:xx"}, {"xx|Farbe"}},
        {"a colour transition", "S3PETRO", "S,F:gr-F:br", "S", {"F:gr-br"}, {"gr-br|Farbe"}},
        {"supplements anywhere", "S3PETRO", "S(E:a),u", "S,u", {"E:a"}, {"a|Ergänzungen"}},
        {"the attribute of a single entry takes its place", "S3PETRO", "E:b(u)", "u", {"E:b"}, {"b|Ergänzungen"}},
        {"an entry of a list takes its attribute along", "S3PETRO", "S,E:b(u),E:c", "S", {"E:b(u),c"},
         {"b(u)|Ergänzungen", "c|Ergänzungen"}},
        {"interpretations, additions and drilled material", "S3PETRO", "S,I:Ho,Z:zz,u(B:fe)", "S,u",
         {"I:Ho", "Z:zz", "B:fe"}, {"Ho|Interpretation", "zz|Zusatzangaben", "fe|Bohrgut"}},
        {"additions by prefix only at the top level", "S3PETRO", "S(Z:xx)", "S(Z:xx)", {}, {}},
        {"below it by the type of their code", "S3PETRO", "S(Z:zz)", "S", {"Z:zz"}, {"zz|Zusatzangaben"}},
    };
    for (const TExtractionCase& c : cases)
        Expect(c);
}

TEST_F(ForeignEntriesTest, TheOptionalMovesWaitForTheOption)
{
    TKOwned<TKClass_ObjectConvertOptions> options = TK_Kolvex::CreateRoot<TKClass_ObjectConvertOptions>();
    options->SetExtractForeignEntries(false);
    // With the option off the genesis entry stays, but the supplement E:a still moves.
    Expect({"the genesis entry stays", "S3PETRO", "G:xy,S,E:a", "G:xy,S", {"E:a"}, {"a|Ergänzungen"}}, options.get());
    Expect({"the petrography entry of the genesis stays", "S3GENES", "fl,P:S,F:gr", "fl,P:S,F:gr", {}, {}},
           options.get());
    options->SetExtractForeignEntries(true);
    Expect({"with the option on", "S3GENES", "fl,P:S,F:gr", "fl", {"P:S", "F:gr"}, {"S|Petrografie", "gr|Farbe"}},
           options.get());
    // Later, the check reports the entry left in the petrography as an unknown code.
    options->SetExtractForeignEntries(false);
    // The converter gets a plain pointer to the options; they are declared before it and so
    // outlive it.
    auto converter = NewConverter(true, options.get());
    converter->CreateTreeSEP1SEP3(QStringLiteral("S3PETRO"), QStringLiteral("G:xy,S,u"), 2.0, 4.0);
    EXPECT_EQ(Statistic.m_HSErrCode, 1857);
    EXPECT_EQ(TextsOf(converter->ErrList()),
              QStringList{"Petrografie => G:xy: The code could not be found in the dictionary."});
}

TEST_F(ForeignEntriesTest, EachFieldMovesItsOwnSetOfEntries)
{
    // The errata follow an order of the target fields, not that of the text: 'q,G:fl,P:S' yields
    // P:S before G:fl. The code et vanishes from the additions without an erratum or a message.
    const TExtractionCase cases[] = {
        {"the genesis", "S3GENES", "fl,S:q,E:x", "fl", {"S:q", "E:x"}, {"q|Stratigrafie", "x|Ergänzungen"}},
        {"the stratigraphy", "S3STRAT", "q,G:fl,P:S", "q", {"P:S", "G:fl"}, {"S|Petrografie", "fl|Genese"}},
        {"the colour moves supplements only by prefix", "S3FARBE", "gr,E:x,I:y", "gr,I:y", {"E:x"}, {"x|Ergänzungen"}},
        {"the additions lose et and their foreign entries", "S3ZUSAT", "zz,et,P:S,V:ra", "zz", {"P:S", "V:ra"},
         {"S|Petrografie", "ra|Bohrverfahren"}},
        {"the drilled material", "S3BSBG", "fe,Z:zz,E:x", "fe", {"Z:zz", "E:x"}, {"zz|Zusatzangaben", "x|Ergänzungen"}},
    };
    for (const TExtractionCase& c : cases)
        Expect(c);
}

TEST_F(ForeignEntriesTest, CodesOfOtherFieldsMoveByTheirTypeNames)
{
    // These texts carry no prefix, so the dictionary types of the codes pick the target. The code
    // fe is known to both the petrography and the drilled material: alone it stays, with we it
    // goes whole, and in 'fe(we,wu)' it is split, so that 'B:fe(we)' moves and 'fe(wu)' remains.
    const TExtractionCase cases[] = {
        {"lime content and drilling process", "S3PETRO", "S,k0,ra", "S", {"K:k0", "V:ra"},
         {"k0|Kalkgehalt", "ra|Bohrverfahren"}},
        {"a code of the target with its attribute goes whole", "S3PETRO", "S,fe(we)", "S", {"B:fe(we)"},
         {"fe(we)|Bohrgut"}},
        {"a single code with its attribute", "S3PETRO", "S,zz(u)", "S", {"Z:zz(u)"}, {"zz(u)|Zusatzangaben"}},
        {"a run of an attribute list", "S3PETRO", "S(u,k0,k1)", "S(u)", {"K:k0,k1"}, {"k0,k1|Kalkgehalt"}},
        {"a run heading the attribute list of a code of the target", "S3PETRO", "S,fe(we,wu)", "S,fe(wu)",
         {"B:fe(we)"}, {"fe(we)|Bohrgut"}},
        {"a genesis and a petrography code in the colour", "S3FARBE", "gr,fl,oz", "gr", {"G:fl", "P:oz"},
         {"fl|Genese", "oz|Petrografie"}},
        {"additions in the drilled material", "S3BSBG", "fe,zz", "fe", {"Z:zz"}, {"zz|Zusatzangaben"}},
        {"codes of the field itself stay", "S3PETRO", "S,fe,u", "S,fe,u", {}, {}},
    };
    for (const TExtractionCase& c : cases)
        Expect(c);
}

} // namespace
} // namespace SepKolvexTreeConverter_ForeignEntries_test
