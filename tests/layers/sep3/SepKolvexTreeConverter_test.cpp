// The converter's entry points end to end: the text steps, the three passes, a missing
// dictionary, the calling order of the layer-table conversion, and broken texts.
#include "core/messages/KolvexMessages.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "layers/convert/TK_ObjectConvertOptions.h"
#include "layers/sep3/SV_LayerStatistics.h"
#include "layers/sep3/SepKolvexTreeConverter.h"
#include "tables/TK_Record.h"
#include "tests/layers/sep3/Sep3Converter_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace SepKolvexTreeConverter_test {
namespace {

class ConverterTest : public Sep3ConverterFixture {
protected:
    using TEntryPoint = void (TSEP3TreeConverter::*)(const QString&, const QString&, double, double);
    static constexpr TEntryPoint kEntryPoints[] = {&TSEP3TreeConverter::CreateTreeSEP1SEP3Prepare,
                                                   &TSEP3TreeConverter::CreateTreeSEP1SEP3Modify,
                                                   &TSEP3TreeConverter::CreateTreeSEP1SEP3};
};

TEST_F(ConverterTest, TheSplitterTakesTheMainRockFormsOfTheTransformer)
{
    auto converter = NewConverter();
    EXPECT_EQ(TextsOf(converter->Splitter().Uppers()), QStringList({"S", "G", "U"}));
    EXPECT_EQ(TextsOf(converter->Splitter().Lowers()), QStringList({"s", "g", "u"}));
    auto bare = NewConverter(false);
    EXPECT_EQ(bare->Splitter().Uppers().Count() + bare->Splitter().Lowers().Count(), 0);
    EXPECT_EQ(converter->StatisticObj(), &Statistic);
    EXPECT_EQ(converter->Hauptschicht()->LayerType(), ltMainLayer);
}

TEST_F(ConverterTest, TextsThatPassTheCheckComeBackUnchangedFromEveryPass)
{
    const std::pair<const char*, const char*> fields[] = {
        {"S3PETRO", "S,G(u)"}, {"S3PETRO", "S-G"},  {"S3GENES", "fl,ma"}, {"S3STRAT", "q"},
        {"S3FARBE", "gr(h)"},  {"S3ZUSAT", "zz"},   {"S3BSBG", "fe"},     {"S3KALK", "k0"},
    };
    for (const auto& [field, text] : fields) {
        for (const TEntryPoint entry : kEntryPoints) {
            SCOPED_TRACE(std::string(field) + " " + text);
            auto converter = NewConverter();
            Statistic.m_HSErrCode = 99;
            ((*converter).*entry)(QString::fromLatin1(field), QString::fromLatin1(text), 0.0, 2.0);
            EXPECT_EQ(converter->Hauptschicht()->Schicht(), QString::fromLatin1(text));
            EXPECT_EQ(Statistic.m_HSErrCode, 0);
            EXPECT_EQ(converter->ErrList().Count(), 0);
            EXPECT_EQ(converter->ActList().Count(), 0);
        }
    }
}

TEST_F(ConverterTest, APassRewritesTheFieldAndLogsEveryChange)
{
    auto converter = NewConverter();
    converter->CreateTreeSEP1SEP3Prepare(QStringLiteral("S3PETRO"), QStringLiteral("Ss;fs,,'hart'"), 0.0, 2.0);
    EXPECT_EQ(converter->Hauptschicht()->Schicht(), QStringLiteral("S,fS,fe"));
    EXPECT_EQ(TextsOf(converter->ActList()),
              QStringList({"Petrografie => Der Code 'Ss' wurde durch den Code 'S' ersetzt. (alternativ: G)",
                           "Petrografie => Der Code 'fs' wurde durch den Code 'fS' ersetzt."}));

    auto prepare = NewConverter();
    prepare->CreateTreeSEP1SEP3Prepare(QStringLiteral("S3PETRO"), QStringLiteral("Mutterboden"), 0.0, 2.0);
    EXPECT_EQ(prepare->Hauptschicht()->Schicht(), QStringLiteral("U(h)"));
    prepare->CreateTreeSEP1SEP3Prepare(QStringLiteral("S3PETRO"), QStringLiteral("S,'Holz'"), 0.0, 2.0);
    EXPECT_EQ(prepare->Hauptschicht()->Schicht(), QStringLiteral("S,E:Holz"));
    EXPECT_EQ(TextsOf(prepare->KlarList()), QStringList{"Petrografie => 'Holz'"});
    EXPECT_EQ(prepare->ActList().Count(), 1) << "the messages collect over the fields";

    // The full pass checks the result: an error leaves no text (repairs come with the rules).
    auto full = NewConverter();
    full->CreateTreeSEP1SEP3(QStringLiteral("S3PETRO"), QStringLiteral("Ss;fs,,'hart'"), 0.0, 2.0);
    EXPECT_EQ(full->Hauptschicht()->Schicht(), QString());
    EXPECT_EQ(Statistic.m_HSErrCode, 4027);
    EXPECT_EQ(full->ActList().Count(), 2);

    // The Modify pass takes the text as it is: no replacement tables, no normalisation.
    auto modify = NewConverter();
    modify->CreateTreeSEP1SEP3Modify(QStringLiteral("S3PETRO"), QStringLiteral("fs"), 0.0, 2.0);
    EXPECT_EQ(modify->Hauptschicht()->Schicht(), QString());
    EXPECT_EQ(Statistic.m_HSErrCode, 1857);
    EXPECT_TRUE(Statistic.HasHauptError());
}

TEST_F(ConverterTest, ThePetrographyFillsTheStatisticAndIsCorrectedAroundTheSemicolon)
{
    TKOwned<TKClass_ObjectConvertOptions> options = TK_Kolvex::CreateRoot<TKClass_ObjectConvertOptions>();
    options->SetCorrectMainRock(true);
    auto converter = NewConverter(true, options.get());
    converter->CreateTreeSEP1SEP3Prepare(QStringLiteral("S3PETRO"), QStringLiteral("s,G;U,u"), 0.0, 2.0);
    EXPECT_EQ(converter->InpString(), QStringLiteral("S,G,u,u"));
    EXPECT_EQ(TextsOf(converter->ActList()),
              QStringList({"Petrografie => Der Schlüssel 's' wurde zum Hauptgestein 'S' deklariert.",
                           "Petrografie => Der Schlüssel 'U' wurde zum Nebengestein 'u' deklariert."}));
    EXPECT_EQ(Statistic.m_PethHCount, 2);

    // Without the option the main rock stays; a short transition is expanded all the same.
    auto plain = NewConverter();
    plain->CreateTreeSEP1SEP3Prepare(QStringLiteral("S3PETRO"), QStringLiteral("s,G;S-2"), 0.0, 2.0);
    EXPECT_EQ(plain->InpString(), QStringLiteral("s,G,S-S2"));
    EXPECT_EQ(plain->ActList().Count(), 0);

    auto full = NewConverter();
    full->CreateTreeSEP1SEP3(QStringLiteral("S3PETRO"), QStringLiteral("S-G,u"), 0.0, 2.0);
    EXPECT_EQ(TextsOf(Statistic.m_PetCodes), QStringList({"S", "G", "u"}));
    EXPECT_EQ(Statistic.m_MainRock, QStringLiteral("S-G"));
}

TEST_F(ConverterTest, AFieldWithoutARegisteredDictionaryRunsNoPass)
{
    for (const TEntryPoint entry : kEntryPoints) {
        auto converter = NewConverter();
        converter->Hauptschicht()->SetSchicht(QStringLiteral("stale"));
        ((*converter).*entry)(QStringLiteral("S3BOGRP"), QStringLiteral("SU"), 0.0, 2.0);
        EXPECT_EQ(converter->Hauptschicht()->Schicht(), QString());
        EXPECT_EQ(Statistic.m_HSErrCode, 1861);
        EXPECT_EQ(TextsOf(converter->ErrList()), QStringList{"Bodengruppe => " + GetResMessage(1861)});
    }
}

TEST_F(ConverterTest, TheLayerTableConversionDrivesTheFieldsInItsOrder)
{
    TKClass_Record* record = NewLayerRecord({"1", "0.0", "2.0", "q", "KA", "fl,Sst", "dkbr", "zz", "", "fe", "",
                                             "", "", "alt"});
    auto converter = NewConverter();
    converter->SetOriginal(*record);
    QString petro = record->GetValue(SepLayerFields::Petro);
    QString genesis = record->GetValue(SepLayerFields::Genes);
    ASSERT_TRUE(converter->ExtractPetroFromGenese(petro, genesis));
    record->SetValue(SepLayerFields::Petro, petro);
    record->SetValue(SepLayerFields::Genes, genesis);
    const std::pair<const char*, qint32> prepare[] = {
        {"S3BSBG", SepLayerFields::BeschBg}, {"S3ZUSAT", SepLayerFields::Zusatz}, {"S3FARBE", SepLayerFields::Farb},
        {"S3GENES", SepLayerFields::Genes},  {"S3PETRO", SepLayerFields::Petro},  {"S3STRAT", SepLayerFields::Strat},
        {"S3PETRO", SepLayerFields::Petro},  {"S3GENES", SepLayerFields::Genes},  {"S3FARBE", SepLayerFields::Farb},
        {"S3ZUSAT", SepLayerFields::Zusatz},
    };
    for (const auto& [field, index] : prepare) {
        const QString text = record->GetValue(index);
        if (text.isEmpty())
            continue;
        converter->CreateTreeSEP1SEP3Prepare(QString::fromLatin1(field), text, 0.0, 2.0);
        record->SetValue(index, converter->Hauptschicht()->Schicht());
    }
    QStringList results;
    const std::pair<const char*, qint32> modify[] = {{"S3PETRO", SepLayerFields::Petro},
                                                     {"S3GENES", SepLayerFields::Genes},
                                                     {"S3STRAT", SepLayerFields::Strat},
                                                     {"S3FARBE", SepLayerFields::Farb},
                                                     {"S3ZUSAT", SepLayerFields::Zusatz}};
    for (const auto& [field, index] : modify) {
        converter->CreateTreeSEP1SEP3Modify(QString::fromLatin1(field), record->GetValue(index), 0.0, 2.0);
        results.append(converter->Hauptschicht()->Schicht() + u'|' + QString::number(Statistic.m_HSErrCode));
    }
    // The genesis gave the petrography its rock; the colour was converted part by part.
    // The check rejects the genesis entry in the petrography and the converted colour until the
    // repair rules exist.
    EXPECT_EQ(results, QStringList({"|4031", "fl|0", "q|0", "|1857", "zz|0"}));
    EXPECT_EQ(record->GetValue(SepLayerFields::Petro), QStringLiteral("G:Sst"));
    const QString note = converter->GetMessageText(QString());
    EXPECT_TRUE(note.contains(QStringLiteral("q/KA/fl,Sst/dkbr/zz//fe////alt"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("Das Hauptgestein 'Sst' wurde aus der Genese hergeleitet")));
    EXPECT_TRUE(note.contains(QStringLiteral("Farbe => Der Code 'dkbr' wurde durch den Code 'dbr' ersetzt.")));
    EXPECT_EQ(converter->SubLayerCount(), 0);
    converter->GetOriginal(*record);
    EXPECT_EQ(record->GetValue(SepLayerFields::Petro), QStringLiteral("KA"));
    EXPECT_EQ(record->GetValue(SepLayerFields::Farb), QStringLiteral("dkbr"));
}

TEST_F(ConverterTest, QuotedFreeTextKeepsLettersThatOnceStoodForSeparators)
{
    auto converter = NewConverter();
    const QString letters = QStringLiteral("\u00C7\u00C8 \u00C9\u00CA\u00CB");
    converter->CreateTreeSEP1SEP3Prepare(QStringLiteral("S3PETRO"), "S,'" + letters + "'", 0.0, 2.0);
    EXPECT_EQ(converter->Hauptschicht()->Schicht(), "S,E:" + letters);
    EXPECT_EQ(TextsOf(converter->KlarList()), QStringList{"Petrografie => '" + letters + "'"});
    // The note lists the removed plain text.
    EXPECT_TRUE(converter->GetMessageText(QString())
                    .endsWith("\r\n\r\nentfernte Klartexte:\r\nPetrografie => '" + letters + "'"));
}

TEST_F(ConverterTest, ErrataCollectOneEntryPerKey)
{
    TSchicht layer(ltMainLayer);
    layer.SetSchicht(QStringLiteral("S"));
    layer.AddErratum(QStringLiteral("G:"), QStringLiteral(","), QStringLiteral("a"));
    layer.AddErratum(QStringLiteral("DF:"), QString(), QStringLiteral("2.5"));
    layer.AddErratum(QStringLiteral("G:"), QStringLiteral(","), QStringLiteral("b-c"));
    EXPECT_EQ(TextsOf(layer.Errata()), QStringList({"G:a,b-c", "DF:2.5"}));
    EXPECT_EQ(layer.GetWBLinkIndex(QStringLiteral("DF:")), 1);
    EXPECT_EQ(layer.GetWBLinkIndex(QStringLiteral("DT:")), 2);
    EXPECT_EQ(layer.Errata().Strings(2), QStringLiteral("DT:"));
    layer.Clear();
    EXPECT_EQ(layer.Schicht(), QString());
    EXPECT_EQ(layer.Errata().Count(), 0);
}

TEST_F(ConverterTest, NoExceptionLeavesAPassForABrokenText)
{
    const char* broken[] = {"(((", ")))", "S(", "S(u))", "'", "'a'b'c", ",", "-", "()", "S,,,,G", "S--G",
                            "((S)", "S:", "G:", ":::", "S(u(t(", "\x01\x02", "S;;;", "'('", "S(,)", "-(-)-"};
    const QString fields[] = {QStringLiteral("S3PETRO"), QStringLiteral("S3STRAT"), QStringLiteral("S3FARBE")};
    for (const char* text : broken) {
        for (const QString& field : fields) {
            for (const TEntryPoint entry : kEntryPoints) {
                SCOPED_TRACE(std::string(text) + " " + field.toStdString());
                auto converter = NewConverter();
                EXPECT_NO_THROW(((*converter).*entry)(field, QString::fromLatin1(text), 0.0, 2.0));
                QString petro = QString::fromLatin1(text);
                QString genesis = QString::fromLatin1(text);
                EXPECT_NO_THROW(converter->ExtractPetroFromGenese(petro, genesis));
                EXPECT_NO_THROW(converter->GetMessageText(QString()));
            }
        }
    }
}

} // namespace
} // namespace SepKolvexTreeConverter_test
