// The converter's sub-layers: the formers and the depths inside the layer found in the
// petrography, genesis and stratigraphy, the sub-layers taken out of the main description, their
// conversion, the rock a sub-layer gets by its kind, and the suppression by the options.
#include "layers/convert/TK_ObjectConvertOptions.h"
#include "layers/sep3/SV_LayerStatistics.h"
#include "layers/sep3/SepKolvexTreeConverter.h"
#include "tests/layers/sep3/Sep3Converter_fixture.h"

#include <gtest/gtest.h>

namespace SepKolvexTreeConverter_SubLayers_test {
namespace {

// Gives the direction as a word for the expected strings of the tables, so that a failure shows
// readable text and not a number.
QString directionName(TDirections direction)
{
    switch (direction) {
    case Direction_Forward:
        return QStringLiteral("forward");
    case Direction_Backward:
        return QStringLiteral("backward");
    case Direction_ChildUp:
        return QStringLiteral("child up");
    case Direction_ChildDown:
        return QStringLiteral("child down");
    }
    // Reached for a value outside the four cases. The empty word then fails the comparison with
    // any row of the tables, since each of them names a direction.
    return QString();
}

struct TDetectionCase {
    const char* Name;
    const char* Field;
    QString Text;
    // What is left of the main description after the sub-layers are taken out. It is empty when
    // they took everything, as for 'lg,S,u'.
    QString Tree;
    // Per sub-layer: kind, text and direction, and "tree" when it keeps the former's subtree.
    QStringList SubLayers;
};

class SubLayersTest : public Sep3ConverterFixture {
protected:
    // Puts each sub-layer into one string in the order of detection, so that kind, text, direction
    // and the stored tree are compared at once. For 'S,lag(u,t)' the result is 'lag|(u,t)|child
    // down|tree'. The last part is missing when the sub-layer has only its text.
    static QStringList Described(const TSEP3TreeConverter& converter)
    {
        QStringList described;
        for (qsizetype i = 0; i < converter.SubLayerCount(); ++i) {
            const TSubSchicht* layer = converter.GetSubLayer(i);
            described.append(layer->SARTKey() + u'|' + layer->Schicht() + u'|' + directionName(layer->m_FoundBy)
                             + (layer->HasTree() ? QStringLiteral("|tree") : QString()));
        }
        return described;
    }

    void Expect(const TDetectionCase& c)
    {
        SCOPED_TRACE(std::string(c.Name) + ": " + c.Text.toStdString());
        const QString field = QString::fromLatin1(c.Field);
        auto converter = ConverterOn(c.Text, field);
        // Only the detection runs, so the texts compared below are still unconverted: 'lg,S,u'
        // gives 'S,u' and not yet 'S(u)'.
        converter->DetectSubLayers();
        EXPECT_EQ(Written(), c.Tree);
        EXPECT_EQ(Described(*converter), c.SubLayers);
        QStringList messages;
        for (qsizetype i = 0; i < converter->SubLayerCount(); ++i) {
            // Exactly one action is expected for each sub-layer, with its key and in the same
            // order. A row without sub-layers therefore also asserts that mapping a former to an
            // attribute is not recorded.
            messages.append(TSEP3TreeConverter::MessageLabel(field) + "Am Code '" + converter->GetSubLayer(i)->SARTKey()
                            + "' wurde eine Subschicht ausgegliedert.");
            EXPECT_EQ(converter->GetSubLayer(i)->SrcFieldDictionary(), field);
        }
        EXPECT_EQ(TextsOf(converter->ActList()), messages);
        EXPECT_EQ(Statistic.m_SubLayerCnt, converter->SubLayerCount());
        // The statistic belongs to the fixture and outlives the converter of one row. The counter
        // has to go back to 0, or the next row would be compared with the sum of both.
        Statistic.m_SubLayerCnt = 0;
    }
};

TEST_F(SubLayersTest, AFormerTakesItsTextInOneOfFourWays)
{
    // In these rows the text taken forward or from below the former keeps its subtree, while the
    // text taken backward or from the described code does not and has to be parsed later. Backward
    // takes only the nearest term: 'S,u,lag' leaves S. In 'lag-S,u' the sub-layer gets just the S
    // of the transition, and u stays in the main description.
    const TDetectionCase cases[] = {
        {"forward", "S3PETRO", "lg,S,u", "", {"lg|S,u|forward|tree"}},
        {"forward, a list in brackets", "S3PETRO", "S,lag,(u,t)", "S", {"lag|(u,t)|forward|tree"}},
        {"backward", "S3PETRO", "S,u,lag", "S", {"lag|u|backward"}},
        {"below the former", "S3PETRO", "S,lag(u,t)", "S", {"lag|(u,t)|child down|tree"}},
        {"below the former, one code with its attribute", "S3PETRO", "S,lag(u(t))", "S", {"lag|u(t)|child down|tree"}},
        {"the code the former describes", "S3PETRO", "S(B)", "", {"B|S|child up"}},
        {"in a transition, which goes whole", "S3PETRO", "lag-S,u", "u", {"lag|S|forward|tree"}},
        {"in the genesis", "S3GENES", "fl,lag,ma", "fl", {"lag|ma|forward|tree"}},
        {"in the stratigraphy", "S3STRAT", "q,lag,qh", "q", {"lag|qh|forward|tree"}},
    };
    for (const TDetectionCase& c : cases)
        Expect(c);
}

TEST_F(SubLayersTest, FormersBelowTheTopLevelAreMappedToAttributes)
{
    // A former inside brackets is first looked up in the mapping. lg becomes lw and stays as an
    // attribute, so no sub-layer arises. B has no other form and still cuts out a sub-layer, which
    // takes the remaining content of the brackets: 'S(u,B)' leaves S and gives B with (u).
    const TDetectionCase cases[] = {
        {"lg", "S3PETRO", "S(lg)", "S(lw)", {}},
        {"zwi", "S3PETRO", "S,u(zwi)", "S,u(izw)", {}},
        {"a former the mapping leaves as it is", "S3PETRO", "S(u,B)", "S", {"B|(u)|child down|tree"}},
        {"c1 to c5 of the petrography are never formers", "S3PETRO", "S,c2,u", "S,c2,u", {}},
        {"nor is B as its first code", "S3PETRO", "B,S", "B,S", {}},
        {"B after it is", "S3PETRO", "S,B,u", "S", {"B|u|forward|tree"}},
    };
    for (const TDetectionCase& c : cases)
        Expect(c);
    // lag gives lw just as lg does in the table above, so the mapping cannot be reversed to find
    // the former that was written.
    EXPECT_EQ(TSEP3TreeConverter::MapSubLayerFormer(QStringLiteral("lag")), QStringLiteral("lw"));
    EXPECT_EQ(TSEP3TreeConverter::MapSubLayerFormer(QStringLiteral("en")), QStringLiteral("enl"));
    EXPECT_EQ(TSEP3TreeConverter::MapSubLayerFormer(QStringLiteral("B")), QStringLiteral("B"));
}

TEST_F(SubLayersTest, TheTextTakenForwardEndsAtAStopNode)
{
    // Whatever follows the stop node is not taken either: in 'lag,S,k0,G' the sub-layer gets S,
    // and both k0 and G stay. Only another former opens the next sub-layer. A quantity or an
    // intensity in front of that former ends the text before it but stays in the main description,
    // so 'qn2,zwi' leaves qn2 and the key is zwi, not zwi2.
    const TDetectionCase cases[] = {
        {"another former", "S3PETRO", "lag,S,u,zwi,G", "", {"lag|S,u|forward|tree", "zwi|G|forward|tree"}},
        {"a depth range", "S3PETRO", "lag,S,5.5-5.7,G", "5.5-5.7,G", {"lag|S|forward|tree"}},
        {"a quantity before a former", "S3PETRO", "lag,S,qn2,zwi,G", "qn2", {"lag|S|forward|tree", "zwi|G|forward|tree"}},
        {"an intensity before a former", "S3PETRO", "lag,S,st,zwi,G", "st", {"lag|S|forward|tree", "zwi|G|forward|tree"}},
        {"a lime content", "S3PETRO", "lag,S,k0,G", "k0,G", {"lag|S|forward|tree"}},
    };
    for (const TDetectionCase& c : cases)
        Expect(c);
}

TEST_F(SubLayersTest, KindsWrittenTogetherBecomeOneKey)
{
    // In a nested list the quantity does go into the key: 'S,(qn2,B,u)' gives B2 with (u), and so
    // does 'qn2(u,B)', where the quantity owns the list. The order in the text does not decide
    // which kind leads: 'dn,lag' gives lag(dn), with the former in front.
    const TDetectionCase cases[] = {
        {"two formers", "S3PETRO", "S,lag,zwi,u", "S", {"lag(zwi)|u|forward|tree"}},
        {"an Art_B code before the former", "S3PETRO", "S,dn,lag,u", "S", {"lag(dn)|u|forward|tree"}},
        {"a quantity before a former in a nested list", "S3PETRO", "S,(qn2,B,u)", "S", {"B2|(u)|child down|tree"}},
        {"a quantity owning the list", "S3PETRO", "S,qn2(u,B)", "S", {"B2|(u)|child down|tree"}},
    };
    for (const TDetectionCase& c : cases)
        Expect(c);
    // The first added kind opens the brackets, and a further one is put before the closing bracket
    // without a separator, so lag(zwi) and dn give lag(zwidn).
    EXPECT_EQ(TSEP3TreeConverter::FoldSartKey(QStringLiteral("lag"), QStringLiteral("zwi")), QStringLiteral("lag(zwi)"));
    EXPECT_EQ(TSEP3TreeConverter::FoldSartKey(QStringLiteral("lag(zwi)"), QStringLiteral("dn")),
              QStringLiteral("lag(zwidn)"));
}

TEST_F(SubLayersTest, DepthsInsideTheLayerBecomeSubLayers)
{
    // A sub-layer made from a depth gets the key lg, and its text starts with the depth wherever
    // that stood: 'u(t,2.5-2.7)' becomes '(2.5-2.7,u,t)'. A range in the top-level list takes the
    // codes after it, while a single depth takes none, so 'S,2.5,U' leaves U behind. A single
    // depth with one attribute is written as a range of equal ends, 2.5-2.5, but with a list it
    // stays 2.5.
    const TDetectionCase cases[] = {
        {"a range in the top-level list", "S3PETRO", "S,2.5-2.7,U,u", "S", {"lg|(2.5-2.7,U,u)|child down|tree"}},
        {"a range whose second number has attributes", "S3PETRO", "S,2.5-2.7(U)", "S", {"lg|(2.5-2.7,U)|child down|tree"}},
        {"a range outside the layer", "S3PETRO", "S,5.5-5.7", "S,5.5-5.7", {}},
        {"a range a code takes as its depth", "S3PETRO", "S(2.5-2.7)", "S(2.5-2.7)", {}},
        {"a range a prefixed code takes", "S3PETRO", "S,G:fl(2.5-2.7)", "S,G:fl(2.5-2.7)", {}},
        {"a range describing a code", "S3PETRO", "S,u(2.5-2.7)", "S", {"lg|(2.5-2.7,u)|child down|tree"}},
        {"a range in a nested list", "S3PETRO", "S,u(t,2.5-2.7)", "S", {"lg|(2.5-2.7,u,t)|child down|tree"}},
        {"a single depth", "S3PETRO", "S,2.5,U", "S,U", {"lg|(2.5)|child down|tree"}},
        {"a single depth with a list", "S3PETRO", "S,2.5(U,u)", "S", {"lg|(2.5,U,u)|child down|tree"}},
        {"a single depth with one attribute", "S3PETRO", "S,2.5(U)", "S", {"lg|(2.5-2.5,U)|child down|tree"}},
        {"a single depth a code takes", "S3PETRO", "S(2.5)", "S(2.5)", {}},
    };
    for (const TDetectionCase& c : cases)
        Expect(c);
}

TEST_F(SubLayersTest, ATransitionTheWalkResumesAtStaysWhileItHoldsCodes)
{
    // The sub-layer ends at the depth range outside the layer, where the walk resumes; the range
    // stays in the description for the check to report.
    Expect({"a range after the sub-layer", "S3PETRO", "S,lag,u,5.5-5.7", "S,5.5-5.7", {"lag|u|forward|tree"}});
}

TEST_F(SubLayersTest, SubLayersAreConvertedWithTheirDepthsAndErrors)
{
    auto converter = NewConverter();
    // This converts the main layer and only detects the sub-layers. Their texts are still the
    // written ones afterwards, as the next comparison shows, and MakeSublayers converts them in a
    // step of its own.
    converter->CreateTreeSEP1SEP3(QStringLiteral("S3PETRO"), QStringLiteral("S,lg,U,u,lag,xy,zwi,qz,2.5-2.7,U,t"), 2.0, 4.0);
    EXPECT_EQ(converter->Hauptschicht()->Schicht(), QStringLiteral("S"));
    // The test has to stop here if the number differs, because the loop below uses the index of
    // the sub-layer for the four entries of expected.
    ASSERT_EQ(Described(*converter),
              QStringList({"lg|U,u|forward|tree", "lag|xy|forward|tree", "zwi|qz|forward|tree",
                           "lg|(2.5-2.7,U,t)|child down|tree"}));
    EXPECT_EQ(converter->GetSubLayer(0)->GetSubLayerString(), QStringLiteral("lg,U,u"));
    EXPECT_EQ(Statistic.m_MainRock, QStringLiteral("S"));
    // These two entries are planted to see whether MakeSublayers clears the lists before it
    // converts the first sub-layer.
    converter->ErrList().Add(QStringLiteral("main layer"));
    converter->KlarList().Add(QStringLiteral("main layer"));
    converter->MakeSublayers(2.0, 4.0);
    // The rows follow the order of detection. In the last one the range 2.5-2.7 leaves the text
    // and goes to the errata as DF:2.5 and DT:2.7, so Schicht is U(t) while Original still holds
    // the range. The failing xy does not keep the sub-layers after it from being converted.
    const struct {
        QString Schicht;
        QString Original;
        QStringList Errata;
        qint32 Fehler;
        QString FehlerTyp;
    } expected[] = {
        {"U(u)", "U,u", {}, 0, ""},
        // A sub-layer that fails keeps its text, with the error of its field.
        {"xy", "xy", {}, 1857, "P-Fehler (SART)"},
        // Without a main rock the sub-layer gets the rock class of its code.
        {"Min(qz)", "qz", {}, 0, ""},
        {"U(t)", "2.5-2.7,U,t", {"DF:2.5", "DT:2.7"}, 0, ""},
    };
    for (qsizetype i = 0; i < converter->SubLayerCount(); ++i) {
        SCOPED_TRACE(i);
        const TSubSchicht* layer = converter->GetSubLayer(i);
        EXPECT_EQ(layer->Schicht(), expected[i].Schicht);
        EXPECT_EQ(layer->Original(), expected[i].Original);
        EXPECT_EQ(TextsOf(layer->Errata()), expected[i].Errata);
        EXPECT_EQ(layer->Fehler(), expected[i].Fehler);
        EXPECT_EQ(layer->FehlerTyp(), expected[i].FehlerTyp);
    }
    EXPECT_EQ(converter->GetSubLayer(0)->ActText(), QStringLiteral("Petrografie => Das Attribut 'u' wurde dem Begriff 'U' zugeordnet."));
    EXPECT_EQ(converter->GetSubLayer(1)->FehlerText(), QStringLiteral("Petrografie => xy: The code could not be found in the dictionary."));
    // The message quotes the original text on a line of its own between carriage return and line
    // feed pairs. Only this part is compared, not the wording around it.
    EXPECT_TRUE(converter->GetSubLayer(1)->GetMessageText().contains(QStringLiteral("lautete:\r\nxy\r\n")));
    // Each sub-layer starts with empty lists: the main layer's entries are gone.
    EXPECT_EQ(TextsOf(Statistic.m_SubSchichtError), QStringList{converter->GetSubLayer(1)->FehlerText()});
    EXPECT_EQ(converter->KlarList().Count(), 0);
    EXPECT_FALSE(TextsOf(converter->ErrList()).contains(QStringLiteral("main layer")));
    // The counters have to add up: the four detected sub-layers are the three converted ones and
    // the one that failed.
    EXPECT_EQ(Statistic.m_SubLayerCnt, 4);
    EXPECT_EQ(Statistic.m_succSubLayerCnt, 3);
    EXPECT_EQ(Statistic.m_ErrSubLayerCnt, 1);
}

TEST_F(SubLayersTest, ASubLayerWithoutAStoredTreeIsParsedFromItsText)
{
    // The former stands last in these texts, so the sub-layer takes the nearest term backward and
    // stores no tree. That term comes with its attributes: 'S,fe,u(wu),lag' takes u(wu), leaves
    // fe, and the rock for the kind lag makes it S(u(wu)). For a failing text the first letter of
    // FehlerTyp follows the field.
    const struct {
        const char* Field;
        QString Text;
        QString Schicht;
        QString FehlerTyp;
    } cases[] = {
        {"S3PETRO", "S,u,lag", "S(u)", ""},
        {"S3PETRO", "S,fe,u(wu),lag", "S(u(wu))", ""},
        {"S3GENES", "fl,xy,lag", "xy", "G-Fehler (SART)"},
        {"S3STRAT", "q,xy,lag", "xy", "S-Fehler (SART)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        auto converter = NewConverter();
        // Set by hand for the first two rows, whose kind lag asks for the main rock: without it u
        // could not become S(u).
        Statistic.m_MainRock = QStringLiteral("S");
        converter->CreateTreeSEP1SEP3Prepare(QString::fromLatin1(c.Field), c.Text, 2.0, 4.0);
        ASSERT_EQ(converter->SubLayerCount(), 1);
        // This is the condition the test rests on. With a stored tree the parsing from the text
        // would not be reached, and the results below would prove nothing about it.
        ASSERT_FALSE(converter->GetSubLayer(0)->HasTree());
        converter->MakeSublayers(2.0, 4.0);
        EXPECT_EQ(converter->GetSubLayer(0)->Schicht(), c.Schicht);
        EXPECT_EQ(converter->GetSubLayer(0)->FehlerTyp(), c.FehlerTyp);
    }
}

TEST_F(SubLayersTest, KeptInterpretationsLeaveTheCountersAlone)
{
    // The third argument is what sets this converter apart from the ones above. The sub-layers are
    // still detected and converted, and the second still gets its error 1857, but none of the
    // three counters moves.
    auto converter = NewConverter(true, nullptr, true);
    converter->CreateTreeSEP1SEP3(QStringLiteral("S3PETRO"), QStringLiteral("S,lag,u,zwi,xy"), 2.0, 4.0);
    ASSERT_EQ(converter->SubLayerCount(), 2);
    converter->MakeSublayers(2.0, 4.0);
    EXPECT_EQ(converter->GetSubLayer(1)->Fehler(), 1857);
    EXPECT_EQ(Statistic.m_SubLayerCnt, 0);
    EXPECT_EQ(Statistic.m_succSubLayerCnt, 0);
    EXPECT_EQ(Statistic.m_ErrSubLayerCnt, 0);
}

TEST_F(SubLayersTest, ASubLayerWithoutAMainRockGetsOneByItsKind)
{
    const struct {
        const char* Name;
        // The leading kind decides, whatever is attached to it: 'zwi(lag)2' behaves as zwi, 'lag2'
        // as lag, and 'B?' gives B without the mark.
        QString Key;
        QString Text;
        QString MainRock;
        // A main rock that is itself a transition is put in brackets as a whole, so that t
        // describes both rocks: (S-G)(t). For the colour 'F:gr' the key is passed over, and S is
        // added although zwi would otherwise give a rock class.
        QString Tree;
    } cases[] = {
        {"a clastic rock", "zwi", "ks", "S", "Kla(ks)"},
        {"an organic rock, the last class winning", "zwi", "hu", "S", "Bio(hu)"},
        {"a mineral", "zwi", "qz", "S", "Min(qz)"},
        {"a fossil", "zwi(lag)2", "mu", "S", "Fo(mu)"},
        {"no class", "zwi", "t(fe)", "S", "UE(t(fe))"},
        {"a kind of rock: the layer's main rock", "lag", "t", "S", "S(t)"},
        {"a main rock that is a transition", "lag2", "t", "S-G", "(S-G)(t)"},
        {"a kind that names a main rock", "B?", "t", "S", "B(t)"},
        {"a colour, whatever the kind", "zwi", "F:gr", "S", "S(F:gr)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + ": " + c.Text.toStdString());
        Statistic.m_MainRock = c.MainRock;
        auto converter = ConverterOn(c.Text, QStringLiteral("S3PETRO"), nullptr, true);
        TSubSchicht layer;
        layer.SetSARTKey(c.Key);
        // The method is called directly on the first node of the tree, without a check or repair
        // before it. True means that a rock was put above the text.
        EXPECT_TRUE(converter->AddSartAttribute(layer, Tree->Sep3Root()->GetFirstChild()));
        EXPECT_EQ(Written(), c.Tree);
    }
    Statistic.m_MainRock.clear();
    auto converter = ConverterOn(QStringLiteral("t"), QStringLiteral("S3PETRO"), nullptr, true);
    TSubSchicht layer;
    layer.SetSARTKey(QStringLiteral("lag"));
    // Without a main rock the kind lag has nothing to give. The method then returns false and must
    // leave the tree as it was.
    EXPECT_FALSE(converter->AddSartAttribute(layer, Tree->Sep3Root()->GetFirstChild()));
    EXPECT_EQ(Written(), QStringLiteral("t"));
}

TEST_F(SubLayersTest, WithSplittingOffSuppressedTheFieldKeepsItsOriginalText)
{
    TKOwned<TKClass_ObjectConvertOptions> options = TK_Kolvex::CreateRoot<TKClass_ObjectConvertOptions>();
    // Finding a former is then no longer a reason to split but to give up the conversion of the
    // field: the layer's text stays empty and KeepPetro marks that the original is to be used.
    options->SetExtractSublayers(false);
    auto converter = NewConverter(true, options.get());
    converter->CreateTreeSEP1SEP3Prepare(QStringLiteral("S3PETRO"), QStringLiteral("S,lag,u"), 2.0, 4.0);
    EXPECT_EQ(converter->Hauptschicht()->Schicht(), QString());
    EXPECT_TRUE(converter->Original().KeepPetro);
    EXPECT_EQ(converter->SubLayerCount(), 0);
    const QString suppressed = QStringLiteral(
        "Petrografie => Das Ausgliedern vom Unterschichten wurde unterdrückt. Der originale Inhalt wird ohne "
        "Konvertierung übernommen.");
    // Counted and not compared as a whole list, so other actions may be recorded, but this message
    // has to appear exactly once.
    EXPECT_EQ(TextsOf(converter->ActList()).count(suppressed), 1);
    // A field without a former converts as usual.
    converter->CreateTreeSEP1SEP3Prepare(QStringLiteral("S3GENES"), QStringLiteral("fl,ma"), 2.0, 4.0);
    EXPECT_EQ(converter->Hauptschicht()->Schicht(), QStringLiteral("fl,ma"));
    EXPECT_FALSE(converter->Original().KeepGenes);
}

} // namespace
} // namespace SepKolvexTreeConverter_SubLayers_test
