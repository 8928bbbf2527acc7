/*
 * Checks the definitions behind a data sequence of a chart: the source read from a parameter text,
 * the defaults after a trip through a record, and how names, frames and help topics depend on the
 * place of a part. The objects are built as roots without a project, and nullptr is passed where a
 * project object could resolve a name. A series reaches its parameter through ParamDef and its
 * drawing parts through Graphic, and some parts answer according to what the series around them
 * holds.
 */
#include "core/model/TK_KolvexClipboard.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

using namespace Qt::StringLiterals;

namespace TK_DataSeqDefinitions_test {
namespace {

class DataSeqDefinitionsTest : public GraphicsChartsFixture {};

// Source detection and the names derived from the parameter text, without a project object.
TEST_F(DataSeqDefinitionsTest, ParameterTextsGiveSourceImageAndCaption)
{
    // The prefix decides the source and has to match at the very start, blanks included: "-> Sand"
    // is a sample, but "->Sand" and " -> Sand" are plain data sequences. In the same way "-:
    // 1234Nitrate" with two blanks is a measurement and "-: 1234Nitrate" with one is not.
    const struct {
        const char16_t* Name;
        const char16_t* Query;
        TSV_DataSequenceSource Source;
        qint32 Image;
        bool Measurement;
        const char16_t* Caption;
        const char16_t* LayerTab;
    } rows[] = {
        // The blank after the arrow stays in the caption of a sample parameter.
        {u"-> Sand", u"", dsqsource_Samples, 77, false, u" Sand", u""},
        {u"->Sand", u"", dsqsource_DataSequence, 9, false, u"->Sand", u""},
        {u"-|  LAYERS: Stratum ", u"", dsqsource_Layers, 28, false, u"Stratum", u"LAYERS"},
        {u"-| LAYERS:Stratum", u"", dsqsource_DataSequence, 9, false, u"-| LAYERS:Stratum", u"AYERS"},
        {u"-|  LAYERS", u"", dsqsource_Layers, 28, false, u"", u""},
        {u"-+  GD_MAIN:ZCOORD", u"", dsqsource_GeneralData, 34, false, u"ZCOORD", u"GD_MAIN"},
        {u"-}  1234Chloride", u"", dsqsource_MESSamples, 98, true, u"Chloride", u""},
        {u"-;  1234Iron", u"", dsqsource_MESFilters, 98, true, u"Iron", u""},
        {u"-:  1234Nitrate", u"", dsqsource_MESObject, 98, true, u"Nitrate", u""},
        {u"-:  12", u"", dsqsource_MESObject, 98, true, u" 12", u""},
        {u"-: 1234Nitrate", u"", dsqsource_DataSequence, 9, false, u"-: 1234Nitrate", u""},
        {u"Cone -> Sand", u"", dsqsource_DataSequence, 9, false, u"Cone -> Sand", u""},
        {u" -> Sand", u"", dsqsource_DataSequence, 9, false, u" -> Sand", u""},
        {u"", u"", dsqsource_DataSequence, 9, false, u"", u""},
        {u"-> Sand", u"Wells", dsqsource_Query, 90, false, u" Sand", u""},
        {u"", u"Wells", dsqsource_Query, 90, false, u"", u""},
    };
    for (const auto& row : rows) {
        const QString name = QString::fromUtf16(row.Name);
        SCOPED_TRACE(name.toStdString() + " / " + QString::fromUtf16(row.Query).toStdString());
        TKOwned<TKClass_DataSeqSerie> serie = TK_Kolvex::CreateRoot<TKClass_DataSeqSerie>();
        TKClass_DataSeqParam* param = serie->ParamDef();
        param->SetParamName(name);
        param->SetQueryName(QString::fromUtf16(row.Query));
        // A query name outranks the prefix: "-> Sand" with the query Wells counts as a query,
        // though its caption stays " Sand".
        EXPECT_EQ(param->DataSequenceSource(), row.Source);
        EXPECT_EQ(param->DataSequenceSourceImage(), row.Image);
        EXPECT_EQ(param->ParamFromMeasurement(), row.Measurement);
        EXPECT_EQ(param->ParamFromQuery(), row.Source == dsqsource_Query);
        // For layers and general data the caption is the part after the colon. A measurement
        // caption drops the prefix and four more characters, so "-}  1234Chloride" gives
        // "Chloride"; when too few follow, as in "-:  12", it is " 12".
        EXPECT_EQ(serie->GetCaptionParamName(nullptr), QString::fromUtf16(row.Caption));
        // The tab is the text from the fifth character up to the colon, whatever the source, and
        // empty when no colon follows there. So "-|  LAYERS: Stratum " gives LAYERS, and with one
        // blank less the same cut gives AYERS.
        EXPECT_EQ(TKClass_DataSeqSerie::GetLayerTabName(name), QString::fromUtf16(row.LayerTab));
        EXPECT_EQ(serie->IsBasedOnGeneralData(), row.Source == dsqsource_GeneralData);
    }

    // The final name decides, not ParamName; a caption set by the user wins.
    TKOwned<TKClass_DataSeqSerie> serie = TK_Kolvex::CreateRoot<TKClass_DataSeqSerie>();
    serie->ParamDef()->SetParamName(u"$PARAM"_s);
    // The text passed in stands for the final name and is judged alone. Without an argument the
    // parameter judges its own $PARAM, which has no known prefix.
    EXPECT_EQ(serie->ParamDef()->DataSequenceSource(u"-|  LAYERS:Stratum"_s), dsqsource_Layers);
    EXPECT_EQ(serie->ParamDef()->DataSequenceSource(), dsqsource_DataSequence);
    serie->SetUserCaption(u"Mine"_s);
    EXPECT_EQ(serie->GetCaptionParamName(nullptr), u"Mine"_s);
}

TEST_F(DataSeqDefinitionsTest, FinalNamesWithoutObjectStayAsWritten)
{
    EXPECT_EQ(TKClass_DataSeqSerie::GetFinalParamName(u"   "_s, nullptr), QString());
    EXPECT_EQ(TKClass_DataSeqSerie::GetFinalParamName(u"$"_s, nullptr), u"$"_s);
    // With no object there is nothing to look ZCOORD up in, so the text comes back with its $.
    EXPECT_EQ(TKClass_DataSeqSerie::GetFinalParamName(u"$ZCOORD"_s, nullptr), u"$ZCOORD"_s);
    EXPECT_EQ(TKClass_DataSeqSerie::GetFinalParamName(u"Cone"_s, nullptr), u"Cone"_s);

    TKOwned<TKClass_DataSeqSerie> serie = TK_Kolvex::CreateRoot<TKClass_DataSeqSerie>();
    // Two different names, so a mix-up would show: the first name comes from the parameter of the
    // series, the second from that of the link in its graphic.
    serie->ParamDef()->SetParamName(u"Cone"_s);
    serie->Graphic()->Link()->ParamDef()->SetParamName(u"Friction"_s);
    EXPECT_EQ(serie->GetFinalFirstParamName(nullptr), u"Cone"_s);
    EXPECT_EQ(serie->GetFinalSecondParamName(nullptr), u"Friction"_s);
}

TEST_F(DataSeqDefinitionsTest, NewDefinitionsHoldTheirDefaultsThroughAStream)
{
    TKOwned<TKClass_DataSeqDrawSeries> drawSeries = TK_Kolvex::CreateRoot<TKClass_DataSeqDrawSeries>();
    TKClass_DataSeqSerie* serie = drawSeries->Series()->Serie(0);
    ASSERT_NE(serie, nullptr);
    serie->LegendMacros()->AddClassToCollection(ClassOf<TKClass_LegendMacro>());
    serie->SetSerieType(dsst_statistic);
    EXPECT_EQ(serie->SerieType(), dsst_normal);

    const QByteArray record = Record(*drawSeries);
    TKOwned<TK_Kolvex> loadedObject = FromRecord(record, nullptr, false);
    auto* loaded = ObjectAs<TKClass_DataSeqDrawSeries>(loadedObject.get());
    ASSERT_NE(loaded, nullptr);
    // Writing the loaded object again must give the same bytes, so nothing was lost or added on
    // the way. That would not show a wrong default, which is why values are checked one by one
    // below.
    EXPECT_EQ(Record(*loaded), record);

    const TKClass_DataSeqSeriesOptions* options = loaded->SeriesOptions();
    EXPECT_FALSE(options->ArangeHorizontal());
    EXPECT_TRUE(options->DrawEmptySeries());
    EXPECT_FALSE(options->DrawStapel());
    EXPECT_FALSE(options->Stapel100());
    EXPECT_TRUE(options->AutoHorizontalWide());
    EXPECT_EQ(options->UserHorizontalWide(), 400);
    EXPECT_TRUE(options->AutoHorizontalDistance());
    EXPECT_EQ(options->UserHorizontalDistance(), 100);
    EXPECT_FALSE(options->ParameterAxisEachSerie());
    EXPECT_FALSE(loaded->SeriesExtOptions()->CutCurve());
    EXPECT_EQ(loaded->SeriesExtOptions()->CutCurveDistance(), 1.0);
    EXPECT_FALSE(loaded->SeriesExtOptions()->OriginalDrawOrder());

    const TKClass_DataSeqSerie* loadedSerie = loaded->Series()->Serie(0);
    ASSERT_NE(loadedSerie, nullptr);
    EXPECT_EQ(loadedSerie->LegendMacros()->Count(), 1);
    const TKClass_DataSeqParam* param = loadedSerie->ParamDef();
    EXPECT_TRUE(param->ParamName().isEmpty());
    EXPECT_FALSE(param->ProbenartenExl());
    EXPECT_EQ(param->PunktDarstellung(), 0);
    EXPECT_EQ(param->MFrameObjIndex(), 1);
    EXPECT_EQ(loadedSerie->MFrameObjIndex(), 1);

    const TKClass_DataSeqGraphic* graphic = loadedSerie->Graphic();
    EXPECT_EQ(graphic->DrawType(), dsqdt_bar);
    const TKClass_DataSeqCurve* curve = graphic->Curve();
    EXPECT_TRUE(curve->CloseToAxis());
    EXPECT_FALSE(curve->CutCurve());
    EXPECT_EQ(curve->CutCurveDistance(), 1.0);
    const TKClass_GraphicSign* fill = curve->SignOutLine()->Sign();
    EXPECT_EQ(fill->SignDefs()->SignType(), FTGL_Brush);
    EXPECT_EQ(fill->MainSignIndex(), 17);
    EXPECT_TRUE(fill->Colors()->OwnColors());
    EXPECT_EQ(fill->Colors()->SignColor(), 65535);
    const TKClass_DataSeqCurveLegend* legend = curve->CurveLegend();
    EXPECT_FALSE(legend->UseLegend());
    EXPECT_EQ(legend->ChartSerie(), 1);
    EXPECT_EQ(legend->ColorLegendType(), tclt_chart);
    EXPECT_EQ(graphic->Tabelle()->Decimals(), 2);
    EXPECT_FALSE(graphic->Tabelle()->DrawValues());
    EXPECT_FALSE(graphic->Ausreisser()->DrawValues());
    EXPECT_FALSE(graphic->Link()->UseLink());
    EXPECT_TRUE(graphic->Link()->DrawValues());
    EXPECT_EQ(graphic->Link()->AnzahlKomma(), 0);
    EXPECT_EQ(graphic->Symbol()->XWide(), 20);
    EXPECT_EQ(graphic->Symbol()->YWide(), 20);
}

// What each drawing type makes of its parts: names, images, the table's frame and the helpers.
TEST_F(DataSeqDefinitionsTest, DrawTypeRenamesTheNodesAndPicksTheTableFrame)
{
    TKOwned<TKClass_DataSeqSerie> serie = TK_Kolvex::CreateRoot<TKClass_DataSeqSerie>();
    TKClass_DataSeqGraphic* graphic = serie->Graphic();
    TKClass_DataSeqTable* table = graphic->Tabelle();
    TKClass_DataSeqLink* link = graphic->Link();
    const TK_KolvexClass ownFrame = ClassOf<TKClass_DataSeqTable>();
    const TK_KolvexClass singleValues = ClassOf<TKFrame_DataSeqSingleValues>();
    const struct {
        TDataSeqDrawType Type;
        const char16_t* TableName;
        qint32 TableImage;
        TK_KolvexClass TableFrame;
        const char16_t* LinkName;
        qint32 LinkImage;
        bool AsBand;
    } rows[] = {
        {dsqdt_Curve, u"Table", 64, ownFrame, u"Draw band", 384, true},
        {dsqdt_bar, u"Table", 64, ownFrame, u"Draw band", 384, true},
        {dsqdt_table, u"Table", 64, ownFrame, u"Draw band", 384, false},
        {dsqdt_symbols, u"Values", 21, singleValues, u"Connect to data sequence", 67, false},
        {dsqdt_CurveSymbols, u"Values", 21, singleValues, u"Connect to data sequence", 67, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Type));
        // The same table and link go through the five types in turn, so their names and images
        // have to follow the current type and cannot be fixed when they are created.
        graphic->SetDrawType(row.Type);
        EXPECT_EQ(table->UserClassName(), QString::fromUtf16(row.TableName));
        EXPECT_EQ(table->ClassImageIndex(), row.TableImage);
        EXPECT_EQ(table->GetFrameClass(nullptr), row.TableFrame);
        // The topic goes with the frame: 4127 for the single values, 1601 for the table's own
        // frame.
        EXPECT_EQ(table->GetHelpClassID(nullptr), row.TableFrame == singleValues ? 4127 : 1601);
        EXPECT_EQ(link->UserClassName(), QString::fromUtf16(row.LinkName));
        EXPECT_EQ(link->ClassImageIndex(), row.LinkImage);
        EXPECT_EQ(graphic->LinkAsBand(), row.AsBand);
        table->SetDrawValues(false);
        EXPECT_FALSE(graphic->DrawMiniTable());
        table->SetDrawValues(true);
        // The mini table needs both its own switch and a type that draws the link as a band. The
        // table type fails the second: its link is named Draw band, yet AsBand is false.
        EXPECT_EQ(graphic->DrawMiniTable(), row.AsBand);
        table->SetDrawValues(false);
    }

    // One parameter class, three answers: 1426 below the series, 4130 below the link, and its own
    // HelpClassID when it stands alone.
    EXPECT_EQ(serie->ParamDef()->GetHelpClassID(nullptr), 1426);
    EXPECT_EQ(link->ParamDef()->GetHelpClassID(nullptr), 4130);
    EXPECT_EQ(serie->LegendMacros()->GetHelpClassID(nullptr), 4271);
    const TKOwned<TKClass_DataSeqParam> param = TK_Kolvex::CreateRoot<TKClass_DataSeqParam>();
    EXPECT_EQ(param->GetHelpClassID(nullptr), param->HelpClassID());

    // The difference labels need the link and its values.
    EXPECT_FALSE(link->ShowDifferenzValues());
    // The loop leaves the graphic at dsqdt_CurveSymbols. A new link is off but has its values on,
    // so switching it on is enough to show the differences.
    link->SetUseLink(true);
    EXPECT_TRUE(link->ShowDifferenzValues());
    link->SetDrawValues(false);
    EXPECT_FALSE(link->ShowDifferenzValues());

    // An optional macro is offered for measurements and query results only.
    EXPECT_FALSE(table->OptionalMacroAllowed());
    // The table answers for the parameter of the series above it. That is why the result changes
    // with the name although the table itself is untouched.
    serie->ParamDef()->SetParamName(u"-}  1234Chloride"_s);
    EXPECT_TRUE(table->OptionalMacroAllowed());
    serie->ParamDef()->SetParamName(u"-> Sand"_s);
    EXPECT_FALSE(table->OptionalMacroAllowed());
    serie->ParamDef()->SetQueryName(u"Wells"_s);
    EXPECT_TRUE(table->OptionalMacroAllowed());
    const TKOwned<TKClass_DataSeqTable> alone = TK_Kolvex::CreateRoot<TKClass_DataSeqTable>();
    // Without a series above it the table finds neither a measurement nor a query, and without a
    // graphic it falls back to its own frame.
    EXPECT_FALSE(alone->OptionalMacroAllowed());
    EXPECT_EQ(alone->GetFrameClass(nullptr), ownFrame);
}

TEST_F(DataSeqDefinitionsTest, SymbolShowsItsDefinitionAndItsFill)
{
    TKOwned<TKClass_DataSeqSymbol> symbol = TK_Kolvex::CreateRoot<TKClass_DataSeqSymbol>();
    RecordingTreeViewHandler handler;
    symbol->SetTreeViewUI_Handler(&handler);
    symbol->TreeViewUI_AddRootClassTree();
    const QString definition = symbol->Symbol()->SymbolDefs()->UserClassName();
    const QString fill = symbol->Symbol()->SignOutLine()->UserClassName();
    // Shape writes the children in brackets after the name and parts them by blanks. The
    // definition must be the first child, the fill a later one.
    EXPECT_TRUE(handler.Shape().startsWith(symbol->UserClassName() + u'(' + definition))
        << handler.Shape().toStdString();
    EXPECT_TRUE(handler.Shape().contains(u' ' + fill)) << handler.Shape().toStdString();
    // The handler is declared after the symbol and so destroyed before it; the connection is cut
    // while both exist.
    symbol->TreeViewUI_ClearConnection();
}

TEST_F(DataSeqDefinitionsTest, LegendTextsByIndex)
{
    TKOwned<TKClass_LegendMacros> macros = TK_Kolvex::CreateRoot<TKClass_LegendMacros>();
    // An empty list has no entry 0 to serve as the master, so the text is a question mark and the
    // macro empty.
    EXPECT_EQ(macros->GetMasterLegendText(), u"?"_s);
    EXPECT_EQ(macros->GetMasterLegendMacro(), QString());
    for (const QString& text : {u"$NAME$"_s, u"$DEPTH$"_s, u"$KIND$"_s}) {
        auto* item = ObjectAs<TKClass_LegendMacro>(macros->AddClassToCollection(ClassOf<TKClass_LegendMacro>()));
        ASSERT_NE(item, nullptr);
        item->SetMacro(text);
        // Cuts the first and the last character and lowers the rest: $NAME$ becomes NAME$, then
        // NAME, then name.
        item->LegendText = text.mid(1).chopped(1).toLower();
    }
    const struct {
        qint32 Index;
        const char16_t* Text;
    } rows[] = {{0, u"name"}, {2, u"kind"}, {3, u"?"}, {5, u"?"}, {-1, u"?"}};
    // Three items give the valid indexes 0 to 2. Index 3 is the first beyond them and -1 lies
    // before them, and both answer with a question mark instead of failing.
    for (const auto& row : rows)
        EXPECT_EQ(macros->GetLegendText(row.Index), QString::fromUtf16(row.Text)) << row.Index;
    EXPECT_EQ(macros->GetMasterLegendText(), u"name"_s);
    EXPECT_EQ(macros->GetMasterLegendMacro(), u"$NAME$"_s);
    macros->ResetLegendTexts();
    // The reset empties the texts but keeps the items, so index 0 is now an empty string and not
    // the question mark of a missing entry.
    EXPECT_EQ(macros->GetLegendText(0), QString());
    EXPECT_EQ(macros->GetLegendText(2), QString());
    EXPECT_EQ(macros->GetMasterLegendMacro(), u"$NAME$"_s);
}

TEST_F(DataSeqDefinitionsTest, PeakValuesTakeAPastedFont)
{
    TKOwned<TKClass_DataSeqPeakValues> peaks = TK_Kolvex::CreateRoot<TKClass_DataSeqPeakValues>();
    TTK_ClipboardInfo info;
    peaks->GetClipboardInfo(ClassOf<TKClass_Font>(), info);
    EXPECT_TRUE(info.ClipboardInfo.Contains(tclpo_PasteClass));
    EXPECT_EQ(info.ItemClassName, u"Font"_s);
    EXPECT_EQ(info.ClassChangeMsg, 202);
    TTK_ClipboardInfo other;
    peaks->GetClipboardInfo(ClassOf<TKClass_Line>(), other);
    EXPECT_NE(other.ItemClassName, u"Font"_s);

    TKOwned<TKClass_Font> font = TK_Kolvex::CreateRoot<TKClass_Font>();
    font->SetFontName(u"Serif"_s);
    font->SetFontSize(14);
    // The paste takes the name and the size. The angle 900, the alignment 6 and the opaque setting
    // are there to show that they do not come along: the peak values end with 0, 0 and true.
    font->SetFontAngle(900);
    font->SetTextAlign(6);
    font->SetTransparent(false);
    peaks->SetDrawValues(true);
    peaks->ExecutePasteFromClipboard(font.get(), tclpo_PasteClass);
    const TKClass_Font* own = peaks->Schriftart();
    EXPECT_EQ(own->FontName(), u"Serif"_s);
    EXPECT_EQ(own->FontSize(), 14);
    EXPECT_EQ(own->FontAngle(), 0);
    EXPECT_EQ(own->TextAlign(), 0);
    EXPECT_TRUE(own->Transparent());
    EXPECT_TRUE(peaks->DrawValues());

    // Peak values pasted as a whole replace the whole object.
    TKOwned<TKClass_DataSeqPeakValues> source = TK_Kolvex::CreateRoot<TKClass_DataSeqPeakValues>();
    // The opposite of what peaks holds, so a whole paste is seen in the switch as well as in the
    // font.
    source->SetDrawValues(false);
    source->Schriftart()->SetFontName(u"Mono"_s);
    peaks->ExecutePasteFromClipboard(source.get(), tclpo_PasteClass);
    EXPECT_FALSE(peaks->DrawValues());
    EXPECT_EQ(peaks->Schriftart()->FontName(), u"Mono"_s);
}

// The fills, lines, fonts and selectors inside a series show the help of their place, also in
// a copy of the series.
TEST_F(DataSeqDefinitionsTest, PartsOfASeriesTakeTheHelpTopicsOfTheirPlace)
{
    TKOwned<TKClass_DataSeqSerie> original = TK_Kolvex::CreateRoot<TKClass_DataSeqSerie>();
    // The second pass repeats the checks on a copy, which would fail if the topics were given to
    // the parts at creation and lost in copying.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "created" : "copied");
        // Declared outside the branch because serie points into the copy, which has to live until
        // the end of the pass.
        TKOwned<TK_Kolvex> copied;
        TKClass_DataSeqSerie* serie = original.get();
        if (pass == 1) {
            copied = original->CreateCopy();
            serie = dynamic_cast<TKClass_DataSeqSerie*>(copied.get());
            ASSERT_NE(serie, nullptr);
        }
        TKClass_DataSeqGraphic* graphic = serie->Graphic();
        TKClass_SignOutLine* fill = graphic->Curve()->SignOutLine();
        TKClass_DataSeqLink* link = graphic->Link();
        TKClass_GraphicSymbol* symbol = graphic->Symbol()->Symbol();
        // Checked before the table is built, since its rows already reach through these pointers,
        // for example fill->Sign()->SignDefs().
        ASSERT_TRUE(fill && fill->Sign() && link && symbol && serie->ParamDef()->PreSelection());
        const struct {
            const char* Part;
            TK_Kolvex* Object;
            qint32 Help;
        } rows[] = {
            {"curve fill", fill->Sign(), 1460},
            {"curve fill definition", fill->Sign()->SignDefs(), 1462},
            {"curve colours", fill->Sign()->Colors(), 1464},
            {"curve outline", fill->OutLine(), 1466},
            {"link line", link->Line(), 4132},
            {"link font", link->Schriftart(), 4134},
            {"symbol definition", symbol->SymbolDefs(), 1523},
            {"symbol fill and outline", symbol->SignOutLine(), 1525},
            {"parameter selectors", serie->ParamDef()->PreSelection(), 4282},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.Part);
            ASSERT_NE(row.Object, nullptr);
            EXPECT_EQ(row.Object->GetHelpClassID(nullptr), row.Help);
        }
    }
    // A fill outside a series keeps its own topic.
    const TKOwned<TKClass_SignOutLine> loose = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    ASSERT_NE(loose->Sign(), nullptr);
    // The same class without a series around it, so 1460 comes from the place and not from the
    // class.
    EXPECT_NE(loose->Sign()->GetHelpClassID(nullptr), 1460);
}

} // namespace
} // namespace TK_DataSeqDefinitions_test
