// The main rock of the petrography, the soil genesis in the petrography and the main rock derived
// from the genesis.
#include "dictionaries/KolvexTreeSep3.h"
#include "layers/sep3/SV_LayerStatistics.h"
#include "layers/sep3/SepKolvexTreeConverter.h"
#include "tests/layers/sep3/Sep3Converter_fixture.h"

#include <gtest/gtest.h>

namespace SepKolvexTreeConverter_MainRock_test {
namespace {

// Checks how the converter finds main rocks, and how it supplies one when the petrography has
// none. The first tests parse a text into the fixture's Tree and call one converter method on it,
// which reads or rewrites that tree. The last two pass strings that the method changes in place,
// with the Tree left empty at the end of the derivation. Rocks come from two sources: a soil
// genesis entry inside the petrography, or the terms and soil codes of the genesis field.
class MainRockTest : public Sep3ConverterFixture {
protected:
    // Parses straight into the Tree the converter works on, without any conversion step, so a
    // method under test meets the text as it was written. The field must be set on the converter
    // as well, because its methods depend on it: InsertSoilGenesis does nothing for S3GENES.
    std::unique_ptr<TSEP3TreeConverter> ConverterOn(const QString& text, const QString& descriptor)
    {
        auto converter = NewConverter();
        converter->SetFieldDictionary(descriptor);
        Tree->CreateTreeSEP3(descriptor, text, 0, 0, false);
        return converter;
    }
};

TEST_F(MainRockTest, MainRocksAndCodesOfThePetrographyAreFound)
{
    // The count covers main rocks at every depth shown, but the text names only the top ones:
    // 'S(G)' counts 2 and reads 'S'. 'G:Sst' is a genesis entry and does not count. CollectCodes
    // lists a repeated code once, as u in 'S,G(u),u'.
    const struct {
        QString Text;
        qint32 Count;
        QString MainRock;
        QStringList Codes;
    } cases[] = {
        {"S,G(u),u", 2, "S,G", {"S", "G", "u"}},
        {"S-G", 2, "S-G", {"S", "G"}},
        {"s,S,G", 2, "S,G", {"s", "S", "G"}},
        {"S(G)", 2, "S", {"S", "G"}},
        {"u,t", 0, "", {"u", "t"}},
        {"G:Sst,U", 1, "U", {"G:Sst", "U"}},
        {"", 0, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        auto converter = ConverterOn(c.Text, QStringLiteral("S3PETRO"));
        EXPECT_EQ(converter->CountMainRocks(), c.Count);
        EXPECT_EQ(converter->HasMainRock(), c.Count > 0);
        EXPECT_EQ(converter->MainRockText(), c.MainRock);
        TStringList codes;
        // A leftover entry shows that CollectCodes empties the list before it fills it.
        codes.Add(QStringLiteral("stale"));
        converter->CollectCodes(codes);
        EXPECT_EQ(TextsOf(codes), c.Codes);
    }
    auto converter = ConverterOn(QStringLiteral("S,h(G:Sst)"), QStringLiteral("S3PETRO"));
    EXPECT_TRUE(converter->ContainsCode(QStringLiteral("h")));
    // ContainsCode looks behind the prefix and finds Sst in 'G:Sst', whereas CollectCodes keeps
    // the prefix. It respects case, so H is not h.
    EXPECT_TRUE(converter->ContainsCode(QStringLiteral("Sst")));
    EXPECT_FALSE(converter->ContainsCode(QStringLiteral("H")));
    // The first child of the root is the enumeration node, and its last child is h.
    TKClass_KolvexTreeNode* h = Tree->Sep3Root()->GetFirstChild()->GetLastChild();
    EXPECT_TRUE(converter->HasMainRockBelow(Tree->Sep3Root()->GetFirstChild()));
    EXPECT_FALSE(converter->HasMainRockBelow(h));
}

TEST_F(MainRockTest, ASoilGenesisInThePetrographyGetsAPlaceholderRock)
{
    // In the dumps # is the root, ¶ an enumeration and @ the attributes. A leading G:bo is marked
    // as G:>bo and gets the rock Lc, unless its attributes already hold one: in 'G:bo(S,u),t' they
    // move up beside it and no Lc is added. Without a rock, as in 'G:bo(u,t)', Lc goes between bo
    // and its attributes. Behind another code G:bo stays as it is.
    const struct {
        QString Text;
        QString Tree;
    } cases[] = {
        {"G:bo", "#[Lc|G:>bo]"},
        {"G:bo,u", "#[¶[Lc|G:>bo|u]]"},
        {"G:bo(S,u),t", "#[¶[G:>bo|S|u|t]]"},
        {"G:bo(u,t)", "#[G:>bo[@[Lc[@[¶[u|t]]]]]]"},
        {"u,G:bo", "#[¶[u|G:bo]]"},
        {"G:fl", "#[G:fl]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        auto converter = ConverterOn(c.Text, QStringLiteral("S3PETRO"));
        converter->InsertSoilGenesis();
        EXPECT_EQ(Tree->DumpTree(), c.Tree);
    }
    // Only in the petrography.
    auto converter = ConverterOn(QStringLiteral("G:bo"), QStringLiteral("S3GENES"));
    converter->InsertSoilGenesis();
    EXPECT_EQ(Tree->DumpTree(), QStringLiteral("#[G:bo]"));
}

TEST_F(MainRockTest, PetrogeneticTermsAreTakenOutOfTheGenesis)
{
    // Terms are joined by commas in text order, and a transition such as 'Sst-Tst' stays whole. A
    // term below another term is dropped with it: 'Sst(Tst)' returns only 'Sst' and leaves
    // nothing.
    const struct {
        QString Text;
        QString Terms;
        QString Rest;
    } cases[] = {
        {"fl,Sst", "Sst", "fl"},
        {"Sst-Tst,ma", "Sst-Tst", "ma"},
        {"Sst,fl,Tst", "Sst,Tst", "fl"},
        {"Sst(Tst)", "Sst", ""},
        {"fl(Sst)", "Sst", "fl"},
        {"fl", "", "fl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        auto converter = ConverterOn(c.Text, QStringLiteral("S3GENES"));
        EXPECT_EQ(converter->TakePetrogeneticTerms(), c.Terms);
        EXPECT_EQ(TSEP3TreeConverter::TreeCopyText(*Tree), c.Rest);
    }
}

TEST_F(MainRockTest, QuotedTextsAreCutOutWithTheirWords)
{
    // The whole entry goes, with the words before the quote and with a separator or brackets that
    // would be left empty. A quote that is never closed runs to the end of the text and is listed
    // with its closing mark added.
    const struct {
        QString Text;
        bool Cut;
        QString Rest;
        QStringList PlainTexts;
    } cases[] = {
        {"'rot'", true, "", {"Petrografie => 'rot'"}},
        {"S,'rot',G", true, "S,G", {"Petrografie => 'rot'"}},
        {"S,sehr 'fest'", true, "S", {"Petrografie => sehr 'fest'"}},
        {"S(sehr 'fest')", true, "S", {"Petrografie => sehr 'fest'"}},
        {"'a',S;'b'", true, "S", {"Petrografie => 'a'", "Petrografie => 'b'"}},
        {"'offen", true, "", {"Petrografie => 'offen'"}},
        {"S,G", false, "S,G", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        auto converter = NewConverter();
        converter->SetFieldDictionary(QStringLiteral("S3PETRO"));
        QString text = c.Text;
        EXPECT_EQ(converter->ExtractQuotedTexts(text), c.Cut);
        EXPECT_EQ(text, c.Rest);
        EXPECT_EQ(TextsOf(converter->KlarList()), c.PlainTexts);
    }
}

TEST_F(MainRockTest, TheMainRockIsDerivedFromTheGenesis)
{
    // KA counts as no petrography and is replaced. A term such as Sst leaves the genesis, but the
    // soil code bo stays there. With 'u,t' the soil gives 'Lc,h', with 'u,h' only 'Lc', as h is
    // already present. Nothing is derived if the petrography has a main rock or a semicolon, or if
    // the genesis offers neither a term nor a soil code.
    const struct {
        QString Petro;
        QString Genesis;
        bool Derived;
        QString NewPetro;
        QString NewGenesis;
        QString Named;
    } cases[] = {
        {"KA", "fl,Sst", true, "G:Sst", "fl", "Sst"},
        {"", "bo", true, "G:bo", "bo", "bo"},
        {"u,t", "bo", true, "Lc,h;u,t", "bo", "Lc,h"},
        {"u,h", "bo", true, "Lc;u,h", "bo", "Lc"},
        {"u,t", "Sst,fl", true, "G:Sst;u,t", "fl", "Sst"},
        {"KA", "Sst-Tst", true, "G:Sst-Tst", "", "Sst-Tst"},
        {"S,u", "Sst", false, "S,u", "Sst", ""},
        {"u;t", "Sst", false, "u;t", "Sst", ""},
        {"u", "fl", false, "u", "fl", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString(c.Petro + " / " + c.Genesis).toStdString());
        auto converter = NewConverter();
        QString petro = c.Petro;
        QString genesis = c.Genesis;
        EXPECT_EQ(converter->ExtractPetroFromGenese(petro, genesis), c.Derived);
        EXPECT_EQ(petro, c.NewPetro);
        EXPECT_EQ(genesis, c.NewGenesis);
        const QStringList expected =
            c.Derived ? QStringList{"Petrografie => Das Hauptgestein '" + c.Named
                                    + "' wurde aus der Genese hergeleitet und eingefügt."}
                      : QStringList();
        EXPECT_EQ(TextsOf(converter->ActList()), expected);
        // The tree is gone even when nothing was derived, so a caller cannot go on using nodes it
        // held before.
        EXPECT_EQ(Tree->Sep3Root(), nullptr) << "the tree is cleared";
    }
}

} // namespace
} // namespace SepKolvexTreeConverter_MainRock_test
