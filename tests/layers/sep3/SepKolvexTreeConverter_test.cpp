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
    // The supplement made of the free text leaves the petrography for the errata.
    EXPECT_EQ(prepare->Hauptschicht()->Schicht(), QStringLiteral("S"));
    EXPECT_EQ(TextsOf(prepare->Hauptschicht()->Errata()), QStringList{"E:Holz"});
    EXPECT_EQ(TextsOf(prepare->KlarList()), QStringList{"Petrografie => 'Holz'"});
    EXPECT_EQ(TextsOf(prepare->ActList()),
              QStringList({"Petrografie => Der Text Mutterboden wurde durch den Code 'U(h)' ersetzt",
                           "Petrografie => Der Eintrag 'Holz' wird extrahiert und nach 'Ergänzungen' übernommen."}))
        << "the messages collect over the fields";

    // The full pass checks the result: fe, written after the main rocks, has no code to describe,
    // so the error stays and leaves no text.
    auto full = NewConverter();
    full->CreateTreeSEP1SEP3(QStringLiteral("S3PETRO"), QStringLiteral("Ss;fs,,'hart'"), 0.0, 2.0);
    EXPECT_EQ(full->Hauptschicht()->Schicht(), QString());
    EXPECT_EQ(Statistic.m_HSErrCode, 4027);
    EXPECT_EQ(full->ActList().Count(), 2);

    // The Modify pass takes the text as it is (no replacement tables, no normalisation); only the
    // repair of the unknown code looks it up in the code table.
    auto modify = NewConverter();
    modify->CreateTreeSEP1SEP3Modify(QStringLiteral("S3PETRO"), QStringLiteral("fs,xy"), 0.0, 2.0);
    EXPECT_EQ(modify->Hauptschicht()->Schicht(), QString());
    EXPECT_EQ(Statistic.m_HSErrCode, 1857);
    EXPECT_TRUE(Statistic.HasHauptError());
    EXPECT_EQ(TextsOf(modify->ActList()), QStringList{"Petrografie => Der Code 'fs' wurde durch den Code 'fS' ersetzt."});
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
    // The genesis gave the petrography its rock, which the petrography knows itself, so only the
    // genesis prefix went; the colour, converted part by part, is a code no rule repairs.
    EXPECT_EQ(results, QStringList({"Sst|0", "fl|0", "q|0", "|1857", "zz|0"}));
    EXPECT_EQ(record->GetValue(SepLayerFields::Petro), QStringLiteral("Sst"));
    const QString note = converter->GetMessageText(QString());
    EXPECT_TRUE(note.contains(QStringLiteral("q/KA/fl,Sst/dkbr/zz//fe////alt"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("Das Hauptgestein 'Sst' wurde aus der Genese hergeleitet")));
    EXPECT_TRUE(note.contains(QStringLiteral("Farbe => Der Code 'dkbr' wurde durch den Code 'dbr' ersetzt.")));
    EXPECT_EQ(converter->SubLayerCount(), 0);
    converter->GetOriginal(*record);
    EXPECT_EQ(record->GetValue(SepLayerFields::Petro), QStringLiteral("KA"));
    EXPECT_EQ(record->GetValue(SepLayerFields::Farb), QStringLiteral("dkbr"));
}

// The layer-table conversion into SEP3 over the fixture's records, as its callers drive the
// converter: main layer fields, sub-layer records with their depths, the notes and the statistic.
class LayerTableTest : public Sep3ConverterFixture {
protected:
    struct TConverted {
        QStringList Main;       // petrography, genesis, stratigraphy, colour of each layer
        QStringList SubLayers;  // kind, text, depth from and to, or the error of each sub-layer
        QStringList Notes;
    };

    // An erratum goes into the field: appended after "," unless the field holds it already.
    static void Apply(TKClass_Record& record, qint32 field, const QString& text)
    {
        QStringList parts = record.GetValue(field).split(u',', Qt::SkipEmptyParts);
        for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
            if (!parts.contains(part.trimmed(), Qt::CaseInsensitive))
                parts.append(part.trimmed());
        }
        record.SetValue(field, parts.join(u','));
    }

    TConverted Convert(const std::vector<TKClass_Record*>& records)
    {
        const std::pair<const char*, qint32> keys[] = {{"S:", SepLayerFields::Strat}, {"P:", SepLayerFields::Petro},
                                                       {"G:", SepLayerFields::Genes}, {"F:", SepLayerFields::Farb},
                                                       {"Z:", SepLayerFields::Zusatz}, {"E:", SepLayerFields::Ergbem}};
        const std::pair<const char*, qint32> prepare[] = {
            {"S3ZUSAT", SepLayerFields::Zusatz}, {"S3FARBE", SepLayerFields::Farb}, {"S3GENES", SepLayerFields::Genes},
            {"S3PETRO", SepLayerFields::Petro},  {"S3STRAT", SepLayerFields::Strat}, {"S3PETRO", SepLayerFields::Petro},
            {"S3GENES", SepLayerFields::Genes},  {"S3FARBE", SepLayerFields::Farb},  {"S3ZUSAT", SepLayerFields::Zusatz}};
        const std::pair<const char*, qint32> modify[] = {{"S3PETRO", SepLayerFields::Petro},
                                                         {"S3GENES", SepLayerFields::Genes},
                                                         {"S3STRAT", SepLayerFields::Strat},
                                                         {"S3FARBE", SepLayerFields::Farb}};
        TConverted converted;
        double top = 0.0;
        for (TKClass_Record* record : records) {
            const double bottom = record->GetValue(2).toDouble();
            ++Statistic.m_LayerCnt;
            Statistic.m_PetCodes.Clear();
            auto converter = NewConverter();
            converter->SetOriginal(*record);
            QString petro = record->GetValue(SepLayerFields::Petro);
            QString genesis = record->GetValue(SepLayerFields::Genes);
            if (converter->ExtractPetroFromGenese(petro, genesis)) {
                record->SetValue(SepLayerFields::Petro, petro);
                record->SetValue(SepLayerFields::Genes, genesis);
            }
            for (const auto& [field, index] : prepare) {
                if (record->GetValue(index).isEmpty())
                    continue;
                converter->CreateTreeSEP1SEP3Prepare(QString::fromLatin1(field), record->GetValue(index), top, bottom);
                record->SetValue(index, converter->Hauptschicht()->Schicht());
                const TStringList& errata = converter->Hauptschicht()->Errata();
                for (qsizetype i = 0; i < errata.Count(); ++i) {
                    for (const auto& [key, target] : keys) {
                        if (errata.Strings(i).startsWith(QLatin1StringView(key)))
                            Apply(*record, target, errata.Strings(i).mid(2));
                    }
                }
            }
            QStringList main;
            QString layerError;
            bool failed = false;
            for (const auto& [field, index] : modify) {
                const QString text = record->GetValue(index);
                const bool keep = (index == SepLayerFields::Petro && converter->Original().KeepPetro)
                                  || (index == SepLayerFields::Genes && converter->Original().KeepGenes);
                if (keep || text.isEmpty()) {
                    main.append(keep ? converter->Original().Petro : QString());
                    continue;
                }
                converter->CreateTreeSEP1SEP3Modify(QString::fromLatin1(field), text, top, bottom);
                main.append(converter->Hauptschicht()->Schicht());
                if (Statistic.HasHauptError()) {
                    layerError += QString::fromLatin1(field) + "-Fehler: " + QString::number(Statistic.m_HSErrCode) + u' ';
                    failed = true;
                }
            }
            converted.Main.append(main.join(u'/'));
            converted.Notes.append(converter->GetMessageText(layerError.trimmed()));
            if (converter->SubLayerCount() > 0) {
                converter->MakeSublayers(top, bottom);
                for (qsizetype j = 0; j < converter->SubLayerCount(); ++j) {
                    const TSubSchicht* layer = converter->GetSubLayer(j);
                    QString depths;
                    for (const char* key : {"DF:", "DT:"}) {
                        for (qsizetype k = 0; k < layer->Errata().Count(); ++k) {
                            if (layer->Errata().Strings(k).startsWith(QLatin1StringView(key)))
                                depths += u' ' + layer->Errata().Strings(k);
                        }
                    }
                    converted.SubLayers.append(layer->SARTKey() + u'|'
                                               + (layer->Fehler() == 0 ? layer->Schicht()
                                                                       : "-Fehler: " + QString::number(layer->Fehler()))
                                               + depths);
                }
            }
            if (failed)
                ++Statistic.m_ErrLayerCnt;
            else
                ++Statistic.m_succLayerCnt;
            converter->GetOriginal(*record);
            top = bottom;
        }
        return converted;
    }
};

TEST_F(LayerTableTest, LayersAreConvertedWithTheirSubLayersNotesAndStatistic)
{
    // Fields: id, depth from, to, stratigraphy, petrography, genesis, colour, additions.
    std::vector<TKClass_Record*> records{
        NewLayerRecord({"1", "0.0", "2.0", "q", "G:fl,S,u", "ma", "gr"}),
        NewLayerRecord({"2", "2.0", "4.0", "q", "S,lag,U,u,2.5-2.7,G", "fl", ""}),
        NewLayerRecord({"3", "4.0", "5.0", "", "S,xy,zwi,t", "", ""}),
    };
    const TConverted converted = Convert(records);
    // The genesis entry of the petrography went to the genesis.
    EXPECT_EQ(converted.Main, QStringList({"S(u)/ma,fl/q/gr", "S/fl/q/", "///"}));
    EXPECT_EQ(converted.SubLayers, QStringList({"lag|U(u)", "lg|G DF:2.5 DT:2.7", "zwi|UE(t)"}));
    EXPECT_TRUE(converted.Notes.at(0).contains(
        QStringLiteral("Petrografie => Der Eintrag 'fl' wird extrahiert und nach 'Genese' übernommen.")));
    EXPECT_TRUE(converted.Notes.at(1).contains(QStringLiteral("Petrografie => Am Code 'lag' wurde eine Subschicht ausgegliedert.")));
    EXPECT_TRUE(converted.Notes.at(2).contains(QStringLiteral("erstellte Fehlermeldungen:\r\nS3PETRO-Fehler: 1857\r\n"
                                                              "Petrografie => xy: The code could not be found in the "
                                                              "dictionary.")))
        << converted.Notes.at(2).toStdString();
    EXPECT_EQ(records.at(0)->GetValue(SepLayerFields::Petro), QStringLiteral("G:fl,S,u")) << "the source is restored";
    EXPECT_EQ(Statistic.m_LayerCnt, 3);
    EXPECT_EQ(Statistic.m_succLayerCnt, 2);
    EXPECT_EQ(Statistic.m_ErrLayerCnt, 1);
    EXPECT_EQ(Statistic.m_SubLayerCnt, 3);
    EXPECT_EQ(Statistic.m_succSubLayerCnt, 3);
    EXPECT_EQ(Statistic.m_ErrSubLayerCnt, 0);
}

TEST_F(LayerTableTest, TheFUMIConversionTakesTheTableEntriesOfLayerAndSubLayers)
{
    TStringList convertList;
    for (const char* entry : {"S||Sand", "U||Schluff", "u||schluffig", "G||Kies", "lag|L|Lage", "lg|L|Lage"})
        convertList.Add(QString::fromLatin1(entry));
    auto converter = NewConverter();
    converter->CreateTreeSEP1SEP3(QStringLiteral("S3PETRO"), QStringLiteral("S,lag,U,u,2.5-2.7,G"), 2.0, 4.0);
    EXPECT_EQ(converter->Hauptschicht()->Schicht(), QStringLiteral("S"));
    Tree->CreateTreeSEP3(QStringLiteral("S3PETRO"), converter->Hauptschicht()->Schicht(), 2.0, 4.0, false);
    TStringList entries;
    QList<TFUMIGroup> groups;
    converter->GetFUMIText(entries, groups, 0, convertList);
    EXPECT_EQ(TextsOf(entries), QStringList{"S||Sand"});
    converter->MakeSublayers(2.0, 4.0);
    QStringList subLayers;
    for (qsizetype i = 0; i < converter->SubLayerCount(); ++i) {
        const TSubSchicht* layer = converter->GetSubLayer(i);
        subLayers.append(layer->GetSubLayerString());
        Tree->CreateTreeSEP3(QStringLiteral("S3PETRO"), "S," + layer->SARTKey() + u'(' + layer->Schicht() + u')', 2.0,
                             4.0, false);
        converter->GetFUMIText(entries, groups, 0, convertList);
        ASSERT_EQ(groups.size(), 1);
        subLayers.append(groups.at(0).Code + u':' + TextsOf(groups.at(0).Entries).join(u';'));
    }
    EXPECT_EQ(subLayers, QStringList({"lag,U(u)", "lag:U||Schluff;u||schluffig", "lg(G)", "lg:G||Kies"}));
    EXPECT_EQ(converter->ErrList().Count(), 0);
    converter->ClearSubLayers();
    EXPECT_EQ(converter->SubLayerCount(), 0);
}

TEST_F(ConverterTest, QuotedFreeTextKeepsLettersThatOnceStoodForSeparators)
{
    auto converter = NewConverter();
    const QString letters = QStringLiteral("\u00C7\u00C8 \u00C9\u00CA\u00CB");
    converter->CreateTreeSEP1SEP3Prepare(QStringLiteral("S3PETRO"), "S,'" + letters + "'", 0.0, 2.0);
    EXPECT_EQ(converter->Hauptschicht()->Schicht(), QStringLiteral("S"));
    EXPECT_EQ(TextsOf(converter->Hauptschicht()->Errata()), QStringList{"E:" + letters});
    EXPECT_EQ(TextsOf(converter->KlarList()), QStringList{"Petrografie => '" + letters + "'"});
    // The note lists the removed plain text.
    EXPECT_TRUE(converter->GetMessageText(QString())
                    .contains("\r\n\r\nentfernte Klartexte:\r\nPetrografie => '" + letters + "'\r\n"));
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
