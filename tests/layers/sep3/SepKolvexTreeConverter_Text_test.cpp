// The converter's text preparation before parsing and its code and plain-text replacement in the
// parse tree.
#include "dictionaries/KolvexSep3Markers.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "layers/sep3/SepKolvexTreeConverter.h"
#include "tests/layers/sep3/Sep3Converter_fixture.h"

#include <gtest/gtest.h>

namespace SepKolvexTreeConverter_Text_test {
namespace {

class TextRulesTest : public Sep3ConverterFixture {
protected:
    // The converter for the field, its tree holding the text.
    std::unique_ptr<TSEP3TreeConverter> ConverterOn(const QString& text, const QString& descriptor,
                                                    bool withTransformer = true, bool withInterpretation = false)
    {
        auto converter = NewConverter(withTransformer, nullptr, withInterpretation);
        converter->SetFieldDictionary(descriptor);
        Tree->CreateTreeSEP3(descriptor, text, 0, 0, false);
        return converter;
    }
};

TEST_F(TextRulesTest, QuotedFreeTextIsMaskedWithPrivateLiteralsAndRestored)
{
    const QString blank = QString(QChar(KolvexSep3Markers::LiteralBlank));
    const QString comma = QString(QChar(KolvexSep3Markers::LiteralComma));
    const QString minus = QString(QChar(KolvexSep3Markers::LiteralMinus));
    const QString open = QString(QChar(KolvexSep3Markers::LiteralOpen));
    const QString close = QString(QChar(KolvexSep3Markers::LiteralClose));
    const struct {
        QString Text;
        QString Masked;
    } cases[] = {
        {"'hart, fest'", "'hart" + comma + blank + "fest'"},
        {"S, 'a-b (c)',G-U", "S, 'a" + minus + "b" + blank + open + "c" + close + "',G-U"},
        {"a b,c", "a b,c"},
        {"'offen, ", "'offen" + comma + blank},
        {"\u00C7\u00C8\u00C9\u00CA\u00CB'\u00C7 \u00CB'", "\u00C7\u00C8\u00C9\u00CA\u00CB'\u00C7" + blank + "\u00CB'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        QString text = c.Text;
        TSEP3TreeConverter::MaskQuotedText(text);
        EXPECT_EQ(text, c.Masked);
        TSEP3TreeConverter::UnmaskQuotedText(text);
        EXPECT_EQ(text, c.Text);
    }
    // Masked, a quoted text is one node of the tree; the node gets its text back.
    QString text = QStringLiteral("S,'hart, fest'");
    TSEP3TreeConverter::MaskQuotedText(text);
    auto converter = ConverterOn(text, QStringLiteral("S3PETRO"));
    converter->UnmaskQuotedNodes();
    EXPECT_EQ(Tree->DumpTree(), QStringLiteral("#[¶[S|'hart, fest']]"));
}

TEST_F(TextRulesTest, FieldTextsAreNormalisedBeforeParsing)
{
    const struct {
        QString Text;
        QString Normalised;
    } cases[] = {
        {"S;U,,G-", "S,U,G"},
        {"(S,U)", "S,U"},
        {"(S,U)(t)", "(S,U)(t)"},
        {",-S,U(", "S,U"},
        {"S , U", "S,U"},
        {"S--G", "S-G"},
        {"S,,,G", "S,,G"},      // one pass
        {"((S)", "((S)"},
        {"(S))", "S))"},        // a leading bracket goes while more close than open
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        QString text = c.Text;
        TSEP3TreeConverter::NormaliseText(text);
        EXPECT_EQ(text, c.Normalised);
    }
}

TEST_F(TextRulesTest, PhrasesAndWholeTextsAreReplacedWithAMessageEach)
{
    auto converter = NewConverter();
    converter->SetFieldDictionary(QStringLiteral("S3PETRO"));
    QString text = QStringLiteral("S,'sehr sandig',ca.");
    converter->ReplacePhrases(text);
    EXPECT_EQ(text, QStringLiteral("S,s,"));
    QString exact = QStringLiteral("Mutterboden");
    converter->ReplaceExactText(exact);
    EXPECT_EQ(exact, QStringLiteral("U(h)"));
    QString other = QStringLiteral("Mutterboden,S");
    converter->ReplaceExactText(other);
    EXPECT_EQ(other, QStringLiteral("Mutterboden,S"));
    EXPECT_EQ(TextsOf(converter->ActList()),
              QStringList({"Petrografie => Der Text 'sehr sandig' wurde durch den Code 's' ersetzt",
                           "Petrografie => Der Begriff 'ca.' wurde gelöscht",
                           "Petrografie => Der Text Mutterboden wurde durch den Code 'U(h)' ersetzt"}));

    // Another field has no tables; without a transformer nothing changes either.
    converter->SetFieldDictionary(QStringLiteral("S3GENES"));
    QString genesis = QStringLiteral("'sehr sandig'");
    converter->ReplacePhrases(genesis);
    auto bare = NewConverter(false);
    bare->SetFieldDictionary(QStringLiteral("S3PETRO"));
    QString petro = QStringLiteral("Mutterboden,ca.");
    bare->ReplacePhrases(petro);
    bare->ReplaceExactText(petro);
    EXPECT_EQ(genesis, QStringLiteral("'sehr sandig'"));
    EXPECT_EQ(petro, QStringLiteral("Mutterboden,ca."));
    EXPECT_EQ(bare->ActList().Count(), 0);
}

TEST_F(TextRulesTest, StratigraphicSubdivisionsFoldIntoTheirCodeAndObsoleteCodesAreRenamed)
{
    const struct {
        QString Text;
        QString Tree;
    } cases[] = {
        {"S:ko(2)", "#[S:ko(2)]"},
        {"S:ko(y)", "#[S:ko(y)]"},
        {"S:ko(1a)", "#[S:ko(1a)]"},
        {"S:ko(10)", "#[S:ko(10)]"},
        {"S:ko(VH2)", "#[S:ko(VH2)]"},
        {"S,S:ko(abg)", "#[¶[S|S:ko(abg)]]"},
        {"S:ko(0a)", "#[S:ko[@[0a]]]"},
        {"S:ko(x)", "#[S:ko[@[x]]]"},
        {"S:ko(2,3)", "#[S:ko[@[¶[2|3]]]]"},
        {"G:ko(2)", "#[G:ko[@[2]]]"},
        {"S:ko(2(u))", "#[S:ko[@[2[@[u]]]]]"},
        {"enl,bst(enl)", "#[¶[en|bsv[@[en]]]]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        auto converter = ConverterOn(c.Text, QStringLiteral("S3PETRO"));
        converter->FoldStratigraphicAttributes();
        converter->ReplaceObsoleteCodes();
        EXPECT_EQ(Tree->DumpTree(), c.Tree);
    }
}

TEST_F(TextRulesTest, CodesAreConvertedThroughTheCodeTable)
{
    const struct {
        const char* Name;
        QString Field;
        QString Text;
        QString Tree;
        QStringList Messages;
    } cases[] = {
        {"whole codes with an alternative", "S3PETRO", "fs,Ss(u)", "#[¶[fS|S[@[u]]]]",
         {"Petrografie => Der Code 'fs' wurde durch den Code 'fS' ersetzt.",
          "Petrografie => Der Code 'Ss' wurde durch den Code 'S' ersetzt. (alternativ: G)"}},
        {"a doubtful code keeps its mark", "S3PETRO", "fs?", "#[fS?]",
         {"Petrografie => Der Code 'fs?' wurde durch den Code 'fS?' ersetzt."}},
        {"unknown codes stay", "S3PETRO", "xx?,Tx", "#[¶[xx?|Tx]]", {}},
        {"colours part by part", "S3FARBE", "dkbr", "#[dbr]",
         {"Farbe => Der Code 'dkbr' wurde durch den Code 'dbr' ersetzt."}},
        {"a colour found whole", "S3FARBE", "hl?", "#[h?]",
         {"Farbe => Der Code 'hl?' wurde durch den Code 'h?' ersetzt."}},
        {"a colour not found whole loses its mark", "S3FARBE", "dkbr?", "#[dbr]",
         {"Farbe => Der Code 'dkbr?' wurde durch den Code 'dbr' ersetzt."}},
        {"an unknown colour loses its mark", "S3FARBE", "xy?", "#[xy]",
         {"Farbe => Der Code 'xy?' wurde durch den Code 'xy' ersetzt."}},
        {"the sm rule", "S3FARBE", "smbr", "#[br[@[sm]]]",
         {"Farbe => Der Code 'smbr' wurde durch den Code 'br' ersetzt."}},
        {"the sm rule beside an attribute", "S3FARBE", "smgr(d)", "#[gr[@[¶[sm|d]]]]",
         {"Farbe => Der Code 'smgr' wurde durch den Code 'gr' ersetzt."}},
        {"the sm rule needs three characters", "S3FARBE", "sm", "#[sm]", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto converter = ConverterOn(c.Text, c.Field);
        EXPECT_EQ(converter->ConvertCodes(), !c.Messages.isEmpty());
        EXPECT_EQ(Tree->DumpTree(), c.Tree);
        EXPECT_EQ(TextsOf(converter->ActList()), c.Messages);
    }
    auto converter = ConverterOn(QStringLiteral("fs"), QStringLiteral("S3PETRO"), false);
    EXPECT_FALSE(converter->ConvertCodes());
    EXPECT_EQ(Tree->DumpTree(), QStringLiteral("#[fs]"));
    EXPECT_EQ(converter->LookupCode(QStringLiteral("fs")), QString());
    auto withTable = ConverterOn(QStringLiteral("S"), QStringLiteral("S3PETRO"));
    EXPECT_EQ(withTable->LookupCode(QStringLiteral("fs")), QStringLiteral("fS"));
    EXPECT_EQ(withTable->LookupCode(QStringLiteral("FS")), QString());
}

TEST_F(TextRulesTest, PlainTextsBecomeCodesSupplementsOrInterpretations)
{
    const struct {
        const char* Name;
        QString Text;
        bool Interpretation;
        QString Tree;
        QStringList PlainTexts;
    } cases[] = {
        {"a code", "S,'hart'", false, "#[¶[S|fe]]", {}},
        {"the alternative of the first attribute", "S('Wurzeln')", false, "#[S[@[wu]]]", {}},
        {"the alternative without condition", "S,'Wurzeln'", false, "#[¶[S|E:'Wurzeln']]", {}},
        {"an interpretation kept", "S,'Holz'", true, "#[¶[S|I:Ho]]", {}},
        {"an interpretation dropped", "S,'Holz'", false, "#[¶[S|E:Holz]]", {"Petrografie => 'Holz'"}},
        {"a supplement taken out", "S,'mit Kies'", false, "#[¶[S|E:mit Kies|g]]", {}},
        {"a structure of codes", "S,'sandig kiesig'", false, "#[¶[S|g|s]]", {}},
        {"an unknown text", "S,'weich'", false, "#[¶[S|E:weich]]", {"Petrografie => 'weich'"}},
        {"an unknown supplement", "S,E:'weich'", false, "#[¶[S|E:weich]]", {"Petrografie => 'weich'"}},
        {"letter case decides", "S,'HART'", false, "#[¶[S|E:HART]]", {"Petrografie => 'HART'"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QString text = c.Text;
        TSEP3TreeConverter::MaskQuotedText(text);
        auto converter = ConverterOn(text, QStringLiteral("S3PETRO"), true, c.Interpretation);
        converter->UnmaskQuotedNodes();
        converter->ConvertPlainTexts();
        EXPECT_EQ(Tree->DumpTree(), c.Tree);
        EXPECT_EQ(TextsOf(converter->KlarList()), c.PlainTexts);
    }
    // Without a transformer every quoted text is a supplement.
    auto converter = ConverterOn(QStringLiteral("S,'hart'"), QStringLiteral("S3PETRO"), false);
    converter->ConvertPlainTexts();
    EXPECT_EQ(Tree->DumpTree(), QStringLiteral("#[¶[S|E:hart]]"));
}

} // namespace
} // namespace SepKolvexTreeConverter_Text_test
