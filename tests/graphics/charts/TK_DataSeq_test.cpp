/*
 * Checks the parameters of a data-sequence chart: defaults, what loading and copying restore, the
 * shared value-axis scale, library loading, the conversion of old records and old documents, font
 * pasting and help topics. The tests build their parameters with CreateRoot, change them, send
 * them through a round trip, a copy or CONV3TO5, and read the parts back through the getters.
 * OldRecord feeds the conversion tests with colours and font names that differ from each other, so
 * a value that lands in the wrong part shows up. The fixture registers the stream classes that
 * creating, loading and converting rely on.
 */
#include "graphics/charts/TK_DataSeq.h"
#include "lab/TK_GrainConfiguration.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_ColumnElements.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClipboard.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqLayout.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_DrawDataSequence.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_Graphic_Convert.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "projects/KolvexObjectStart.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_PreSelection.h"
#include "tests/core/legacy/KL3_Graphic_fixture.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace TK_DataSeq_test {
namespace {

// Turns the lookup's exception for an unknown class name into false. The GUID itself is dropped,
// as the question is just whether the lookup succeeds.
bool ClassRegistered(const QString& name)
{
    try {
        GetKolvexClassGUID(name);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The charts with the pre-selections of the object queries and the old stream classes, so that
// old documents and their selections convert.
class DataSeqTest : public GraphicsChartsFixture {
protected:
    // The base fixture registers first, so the checks below see what is already there. One class
    // name stands for its whole group: if it is found, the group is not registered a second time.
    void RegisterClasses() override
    {
        GraphicsChartsFixture::RegisterClasses();
        RegisterCollStreamClasses();
        RegisterOldStreamClasses();
        RegisterPictureStreamClasses();
        if (!ClassRegistered(u"TKClass_KolvexObject"_s))
            RegisterKolvexObjectClasses();
        if (!ClassRegistered(u"TKClass_ProjectParams"_s))
            RegisterProjectDatabaseClasses();
        if (!ClassRegistered(u"TKClass_KQSingleQueries"_s))
            RegisterQueriesObjectClasses();
        // The curve areas of the series of an old document's chart element.
        if (!ClassRegistered(u"TKClass_GrainConfCurveAreas"_s))
            RegisterGrainConfigurationClasses();
    }

    // Saves and loads the parameters. The round trip returns a general root object, so release()
    // hands it over and the cast pointer becomes the new owner. Defaults that are set up on
    // loading are therefore present in the result.
    static TKOwned<TKClass_DataSeq> Reloaded(TKClass_DataSeq& params)
    {
        TKOwned<TK_Kolvex> loaded = GraphicsDocumentFixture::RoundTrip(params);
        return TKOwned<TKClass_DataSeq>(ObjectAs<TKClass_DataSeq>(loaded.release()));
    }
};

// The colour serves as a marker: the conversion tests compare it to see which record line reached
// which part of the chart. The width is 1 unless a test needs to tell it apart as well.
TKLBT_BaseLineParam OldLine(quint32 color, qint16 width = 1)
{
    TKLBT_BaseLineParam line;
    line.PenInd = 0;
    line.PenColor = color;
    line.PenWidth = width;
    return line;
}

// Height and weight are the same for each font; the face name is what tells the record's fonts
// apart after conversion.
TLogFont OldFont(const QString& face)
{
    TLogFont font;
    font.lfHeight = -16;
    font.lfWeight = 400;
    font.lfFaceName = face;
    return font;
}

// An old record with distinct lines (colours 1 to 5) and fonts, of the given drawing kind.
TKLPG_ESondiDP OldRecord(quint8 SOTypVerb)
{
    TKLPG_ESondiDP v3;
    v3.SondiName = u"CPT"_s;
    v3.SOVerStep = 1.5;
    v3.SOVerTeil = 5;
    v3.SOVerText = true;
    v3.SOVerNN = true;
    v3.SOVerKomma = 3;
    v3.SOVerMainLine = OldLine(1);
    v3.SOVerHelpLine = OldLine(2);
    v3.SOHorStep = 2.5;
    v3.SOHorTeil = 4;
    v3.SOHorSpiegel = true;
    v3.SOHorUser = true;
    v3.SOHorUserVon = -1;
    v3.SOHorUserBis = 10;
    // Comes back as 300 in UserAbstCMM, since the conversion multiplies the distance by ten.
    v3.SOHorAbstand = 30;
    v3.SOHorText = false;
    v3.SOHorKomma = 2;
    v3.SOHorMainLine = OldLine(3);
    v3.SOHorHelpLine = OldLine(4);
    v3.SOGittVorder = true;
    v3.SOGittFont = OldFont(u"Grid"_s);
    v3.SOGittFontC = 0x0A0A0A;
    v3.SOHeaderDraw = false;
    v3.SOWertFont = OldFont(u"Value"_s);
    v3.SOWertFontC = 0x0B0B0B;
    v3.SOWertWHor = true;
    v3.SOWertOverX = true;
    v3.SOWertDNull = true;
    v3.SOWertINull = false;
    // The one line with width 3, so the peak-value line can be recognised by its width as well as
    // by its colour 5.
    v3.SOWertLine = OldLine(5, 3);
    v3.SOTypVerb = SOTypVerb;
    // The two widths differ so that a conversion that swapped X and Y would be noticed.
    v3.SOPointWideX = 14;
    v3.SOPointWideY = 16;
    v3.SOLineToNull = false;
    v3.SOGittEndLen = true;
    v3.GittFill.PenColor = 0x0D0D0D;
    v3.SymbParam.SymbTab = u"SYMB"_s;
    v3.SymbParam.SymbNr = 9;
    v3.SOCaptFont = OldFont(u"Caption"_s);
    v3.SOCaptFontC = 0x0C0C0C;
    // This pair belongs to the first parameter. The exclusion flag must not spread to the second
    // one, whose sample kinds are set below without a flag.
    v3.PBArten = u"KP"_s;
    v3.PBArtenAsExcl = true;
    // A non-empty second name is what switches the link on; ConversionTakesTheRecord clears it
    // later and expects UseLink to be false.
    v3.SecSondiName = u"CPT2"_s;
    v3.SecPBArten = u"SP"_s;
    v3.SODiffKomma = 4;
    return v3;
}

// A new data sequence: one series, value labels with 1 decimal, a heading aligned 6, a value
// axis sharing its scale; the tick lengths and label alignments follow from the axis sides,
// again after loading and copying, while stored tick lengths are kept.
TEST_F(DataSeqTest, DefaultsAndDependentDefaults)
{
    TKOwned<TKClass_DataSeq> params = TK_Kolvex::CreateRoot<TKClass_DataSeq>();
    ASSERT_EQ(params->Serien()->Count(), 1);
    EXPECT_EQ(params->ParameterAchse()->Beschriftung()->AnzKomma(), 1);
    EXPECT_EQ(params->Layout()->SeqCaption()->Schriftart()->TextAlign(), 6);
    EXPECT_TRUE(params->ParameterAchse()->UseMasterSkala());
    EXPECT_TRUE(params->ParameterAchse()->AllowQuickConfig());
    // In a new sequence the series scale already equals the axis scale, before any loading has
    // taken place.
    EXPECT_TRUE(params->Serien()->Serie(0)->ParamAxisSerie()->Compare_ClassIdenticalWith(params->ParameterAchse()->Skala()));

    // A stored tick length stays; the default lengths and alignments come back.
    params->ParameterAchse()->Darstellung()->GetBottomRight()->GetMainTick()->SetTickLength(5);
    // Both stored lengths differ from the defaults of their sides: 5 against 0 on the value axis
    // at the bottom right, 7 against 10 on the depth axis at the top left. A load that wrote
    // defaults over stored lengths would fail here.
    params->TiefenAchse()->Darstellung()->GetTopLeft()->GetMainTick()->SetTickLength(7);
    // Zero differs from the alignments 14 and 10 that loading and copying are expected to set, so
    // a value merely carried over is told apart from one derived again.
    params->ParameterAchse()->Beschriftung()->Schriftart()->SetTextAlign(0);
    params->TiefenAchse()->Beschriftung()->Schriftart()->SetTextAlign(0);
    const TKOwned<TKClass_DataSeq> loaded = Reloaded(*params);
    ASSERT_NE(loaded, nullptr);
    const TKOwned<TK_Kolvex> copied = params->CreateCopy();
    const auto* copy = ObjectAs<TKClass_DataSeq>(copied.get());
    ASSERT_NE(copy, nullptr);

    // The original keeps the edited alignment 0, while the loaded and the copied sequence show 14
    // and 10. The tick lengths have to be the same in all three.
    for (const TKClass_DataSeq* seq : std::initializer_list<const TKClass_DataSeq*>{params.get(), loaded.get(), copy}) {
        SCOPED_TRACE(seq == params.get() ? "new" : seq == loaded.get() ? "loaded" : "copied");
        EXPECT_EQ(seq->ParameterAchse()->Beschriftung()->Schriftart()->TextAlign(), seq == params.get() ? 0 : 14);
        EXPECT_EQ(seq->TiefenAchse()->Beschriftung()->Schriftart()->TextAlign(), seq == params.get() ? 0 : 10);
        // MainDefault is the length an axis side falls back on, MainLength the one in force. For
        // the depth axis at the top left they are 10 and 7, because a length was stored; at the
        // value axis top left both are 10, because none was.
        const struct {
            const char* Name;
            const TKClass_Axis* Axis;
            qint32 MainDefault;
            quint8 MainLength;
            quint8 HelpLength;
        } rows[] = {
            {"value top-left", seq->ParameterAchse()->Darstellung()->GetTopLeft(), 10, 10, 0},
            {"value bottom-right", seq->ParameterAchse()->Darstellung()->GetBottomRight(), 0, 5, 0},
            {"depth top-left", seq->TiefenAchse()->Darstellung()->GetTopLeft(), 10, 7, 0},
            {"depth bottom-right", seq->TiefenAchse()->Darstellung()->GetBottomRight(), 0, 0, 0},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.Name);
            ASSERT_NE(row.Axis, nullptr);
            EXPECT_EQ(row.Axis->GetMainTick()->DefaultLength, row.MainDefault);
            EXPECT_EQ(row.Axis->GetHelpTick()->DefaultLength, 0);
            EXPECT_EQ(row.Axis->GetMainTick()->TickLength(), row.MainLength);
            EXPECT_EQ(row.Axis->GetHelpTick()->TickLength(), row.HelpLength);
        }
    }
}

// With UseMasterSkala an edited value-axis scale reaches every series on reload; without it the
// series keep their own scales.
TEST_F(DataSeqTest, SharedScaleReachesEverySeriesOnReload)
{
    for (const bool shared : {true, false}) {
        SCOPED_TRACE(shared ? "shared" : "own");
        TKOwned<TKClass_DataSeq> params = TK_Kolvex::CreateRoot<TKClass_DataSeq>();
        // CreateRoot supplies one series already, so this makes two. With just one, a scale that
        // reached the first series alone would go unnoticed.
        params->Serien()->AddClassToCollection(ClassOf<TKClass_DataSeqSerie>());
        params->ParameterAchse()->SetUseMasterSkala(shared);
        TKClass_ValueAxisParams* master = params->ParameterAchse()->Skala();
        master->SetUserRange(true);
        master->SetUserBis(77);
        master->SetLogScale(true);
        // Editing the axis scale does not touch the series at once, even when the scale is shared.
        // This also makes sure that a match after the reload comes from the reload and was not
        // there before.
        ASSERT_FALSE(params->Serien()->Serie(1)->ParamAxisSerie()->Compare_ClassIdenticalWith(master));
        const TKOwned<TKClass_DataSeq> loaded = Reloaded(*params);
        ASSERT_EQ(loaded->Serien()->Count(), 2);
        // One expectation covers both passes: with sharing on, each series must equal the axis
        // scale, with sharing off each must still differ from it.
        for (qsizetype i = 0; i < 2; ++i)
            EXPECT_EQ(loaded->Serien()->Serie(i)->ParamAxisSerie()->Compare_ClassIdenticalWith(
                          loaded->ParameterAchse()->Skala()),
                      shared)
                << "series " << i;
    }
}

// Checks when the value labels report a separate axis for the series. In the horizontal rows a
// shared scale gives false even with EachSerie set, and an own scale gives true. In the other rows
// the result equals EachSerie, whatever UseMasterSkala says.
TEST_F(DataSeqTest, SeparateAxisOnSeries)
{
    const struct {
        bool Horizontal;
        bool Master;
        bool EachSerie;
        bool Expected;
    } rows[] = {
        {true, true, true, false},   {true, false, false, true}, {false, true, true, true},
        {false, false, false, false}, {false, true, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Horizontal << row.Master << row.EachSerie);
        TKOwned<TKClass_DataSeq> params = TK_Kolvex::CreateRoot<TKClass_DataSeq>();
        params->SeriesOptions()->SetArangeHorizontal(row.Horizontal);
        params->SeriesOptions()->SetParameterAxisEachSerie(row.EachSerie);
        params->ParameterAchse()->SetUseMasterSkala(row.Master);
        EXPECT_EQ(params->ParameterAchse()->Beschriftung()->SeparateAxisOnSeries(), row.Expected);
    }
    // Label settings created on their own have no axis or sequence around them to ask; the answer
    // must then be false.
    const TKOwned<TKClass_ValueAxisText> loose = TK_Kolvex::CreateRoot<TKClass_ValueAxisText>();
    EXPECT_FALSE(loose->SeparateAxisOnSeries());
}

// The libraries named by the fills and the symbol are loaded once; an empty argument loads only
// those, a name becomes every fill's table first.
TEST_F(DataSeqTest, LoadSgnSymTabs)
{
    // Holds the library files this test writes and is deleted with its contents when the object
    // goes out of scope.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    try {
        InitSignRegistry(folder.path());
    } catch (const std::exception&) {
        // No default library in the folder; the registry stays.
    }
    try {
        CreateSymbolRegistry(folder.path());
    } catch (const std::exception&) {
    }
    // The exceptions swallowed above are acceptable only if both registries exist afterwards; the
    // rest of the test uses them without further checks.
    ASSERT_TRUE(SignRegistry() && SymbolRegistry());
    // Each library is put into the registry, written to the folder and unloaded again. The files
    // then exist while nothing is loaded, so a later hit in FindSignLib proves that LoadSgnSymTabs
    // read the file.
    for (const QString& name : {u"SGA"_s, u"SGB"_s, u"SGC"_s, u"SGX"_s}) {
        SignRegistry()->RefreshSignLib(name, TK_Kolvex::CreateRoot<TKClass_SignLib>());
        SignRegistry()->StoreSignLib(name, folder.filePath(name + u".SGN"_s));
        SignRegistry()->UnLoadSignLib(name);
    }
    SymbolRegistry()->RefreshSymbolLib(u"SYA"_s, TK_Kolvex::CreateRoot<TKClass_SymbolLib>());
    SymbolRegistry()->StoreSymbolLib(u"SYA"_s, folder.filePath(u"SYA.SYM"_s));
    SymbolRegistry()->UnLoadSymbolLib(u"SYA"_s);
    ASSERT_TRUE(QFile::exists(folder.filePath(u"SGA.SGN"_s)));
    ASSERT_TRUE(QFile::exists(folder.filePath(u"SYA.SYM"_s)));

    TKOwned<TKClass_DataSeq> params = TK_Kolvex::CreateRoot<TKClass_DataSeq>();
    // Reads the name anew on each call, so the same lambda serves before and after the tables are
    // changed.
    const auto curveTable = [&] {
        return params->Serien()->Serie(0)->Graphic()->Curve()->SignOutLine()->Sign()->SignDefs()->SignTab();
    };
    const auto backTable = [&] { return params->Layout()->BackFill()->Sign()->SignDefs()->SignTab(); };
    params->Serien()->Serie(0)->Graphic()->Curve()->SignOutLine()->Sign()->SignDefs()->SetSignTab(u"SGA"_s);
    params->Layout()->BackFill()->Sign()->SignDefs()->SetSignTab(u"SGB"_s);
    params->Serien()->Serie(0)->Graphic()->Symbol()->Symbol()->SymbolDefs()->SetSymbTab(u"SYA"_s);

    // Counting from here keeps the test independent of any library the registry loaded by itself.
    const qsizetype signsBefore = SignRegistry()->LoadedCount();
    params->LoadSgnSymTabs(QString());
    EXPECT_NE(SignRegistry()->FindSignLib(u"SGA"_s), nullptr);
    EXPECT_NE(SignRegistry()->FindSignLib(u"SGB"_s), nullptr);
    EXPECT_NE(SymbolRegistry()->FindSymbolLib(u"SYA"_s), nullptr);
    EXPECT_EQ(SignRegistry()->FindSignLib(u"SGC"_s), nullptr);
    // Two more are SGA for the curve and SGB for the background. SYA is held by the symbol
    // registry and does not count here.
    EXPECT_EQ(SignRegistry()->LoadedCount(), signsBefore + 2);
    EXPECT_EQ(curveTable(), u"SGA"_s);
    EXPECT_EQ(backTable(), u"SGB"_s);

    // Loaded ones are skipped.
    const TKClass_SignLib* loadedA = SignRegistry()->FindSignLib(u"SGA"_s);
    params->LoadSgnSymTabs(QString());
    EXPECT_EQ(SignRegistry()->LoadedCount(), signsBefore + 2);
    // The same pointer shows that the library was kept; the count alone would not reveal an unload
    // followed by a new load.
    EXPECT_EQ(SignRegistry()->FindSignLib(u"SGA"_s), loadedA);

    // The name overwrites the tables of both fills before loading, so SGA and SGB are replaced by
    // SGC. SGX lies in the same folder and must stay unloaded, as no fill names it.
    params->LoadSgnSymTabs(u"SGC"_s);
    EXPECT_EQ(curveTable(), u"SGC"_s);
    EXPECT_EQ(backTable(), u"SGC"_s);
    EXPECT_NE(SignRegistry()->FindSignLib(u"SGC"_s), nullptr);
    EXPECT_EQ(SignRegistry()->FindSignLib(u"SGX"_s), nullptr);

    // A missing library is ignored.
    EXPECT_NO_THROW(params->LoadSgnSymTabs(u"NOSUCH"_s));

    // The element hands the document's reload to its parameters.
    TKOwned<TKClass_DrawDataSequence> element = TK_Kolvex::CreateRoot<TKClass_DrawDataSequence>();
    // The call goes through the base class, so it has to reach the override of the data-sequence
    // element.
    TKClass_GraphicElementar* asElement = element.get();
    asElement->LoadSgnSymTabs(u"SGX"_s);
    EXPECT_EQ(element->SOParams()->Layout()->BackFill()->Sign()->SignDefs()->SignTab(), u"SGX"_s);
    EXPECT_NE(SignRegistry()->FindSignLib(u"SGX"_s), nullptr);
    // The registries are reached through global functions and would carry their libraries into
    // later tests of the same process. They are freed while the folder still exists.
    FreeSymbolRegistry();
    FreeSignRegistry();
}

// The drawing kind: 1 curve, 2 bars, 3 table, anything else symbols; kind 4 never shows table
// values, while the link still labels its differences.
TEST_F(DataSeqTest, ConversionDrawTypes)
{
    // Kinds 0 and 9 stand for values outside the known ones. They give symbols just as kind 4
    // does, but keep their table values, so the two cases cannot be merged.
    const struct {
        quint8 SOTypVerb;
        TDataSeqDrawType Type;
        bool TableValues;
    } rows[] = {
        {1, dsqdt_Curve, true}, {2, dsqdt_bar, true},     {3, dsqdt_table, true},
        {4, dsqdt_symbols, false}, {0, dsqdt_symbols, true}, {9, dsqdt_symbols, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.SOTypVerb));
        // New parameters for each row, so that no drawing kind or flag is left over from the row
        // before.
        TKOwned<TKClass_DataSeq> params = TK_Kolvex::CreateRoot<TKClass_DataSeq>();
        params->CONV3TO5(OldRecord(row.SOTypVerb));
        const TKClass_DataSeqGraphic* graphic = params->Serien()->Serie(0)->Graphic();
        EXPECT_EQ(graphic->DrawType(), row.Type);
        EXPECT_EQ(graphic->Tabelle()->DrawValues(), row.TableValues);
        EXPECT_TRUE(graphic->Link()->DrawValues());
    }
}

// The record field by field: one series, its parameter, table, symbol, peak values and link;
// the value axis with the distance in tenths and the series sharing it; the depth axis, grid,
// background and heading with the lines crossed over as the old grid used them.
TEST_F(DataSeqTest, ConversionTakesTheRecord)
{
    TKOwned<TKClass_DataSeq> params = TK_Kolvex::CreateRoot<TKClass_DataSeq>();
    // With these the sequence has three series, the first with a caption of its own. After the
    // conversion one series without a caption must remain, which shows that the old ones are
    // replaced and not reused.
    params->Serien()->AddClassToCollection(ClassOf<TKClass_DataSeqSerie>());
    params->Serien()->AddClassToCollection(ClassOf<TKClass_DataSeqSerie>());
    params->Serien()->Serie(0)->SetUserCaption(u"old"_s);
    // Not const, because the end of the test changes some fields and converts the record a second
    // time.
    TKLPG_ESondiDP v3 = OldRecord(2);
    params->CONV3TO5(v3);

    ASSERT_EQ(params->Serien()->Count(), 1);
    const TKClass_DataSeqSerie* serie = params->Serien()->Serie(0);
    EXPECT_EQ(serie->UserCaption(), QString()) << "a new series";
    EXPECT_EQ(serie->ParamDef()->ParamName(), u"CPT"_s);
    EXPECT_EQ(serie->ParamDef()->Probenarten(), u"KP"_s);
    EXPECT_TRUE(serie->ParamDef()->ProbenartenExl());
    const TKClass_DataSeqGraphic* graphic = serie->Graphic();
    EXPECT_FALSE(graphic->Curve()->CloseToAxis());
    EXPECT_TRUE(graphic->Tabelle()->UseNullValues());
    EXPECT_FALSE(graphic->Tabelle()->InterpretValues());
    EXPECT_EQ(graphic->Tabelle()->Schriftart()->FontName(), u"Value"_s);
    EXPECT_EQ(graphic->Tabelle()->Schriftart()->FontColor(), 0x0B0B0B);
    // The record's single value line, colour 5 and width 3, is used in three places: between the
    // table rows, for the peak values and for the link.
    EXPECT_EQ(graphic->Tabelle()->Zwischenlinie()->Color(), 5);
    EXPECT_EQ(graphic->Symbol()->XWide(), 14);
    EXPECT_EQ(graphic->Symbol()->YWide(), 16);
    EXPECT_EQ(graphic->Symbol()->Symbol()->SymbolDefs()->SymbTab(), u"SYMB"_s);
    EXPECT_EQ(graphic->Symbol()->Symbol()->SymbolDefs()->Index(), 9);
    EXPECT_TRUE(graphic->Ausreisser()->DrawValues());
    EXPECT_EQ(graphic->Ausreisser()->Anstrich()->Width(), 3);
    EXPECT_TRUE(graphic->Link()->UseLink());
    EXPECT_EQ(graphic->Link()->ParamDef()->ParamName(), u"CPT2"_s);
    EXPECT_EQ(graphic->Link()->ParamDef()->Probenarten(), u"SP"_s);
    // The record's exclusion flag is true but applies to the first parameter; the linked one stays
    // without it.
    EXPECT_FALSE(graphic->Link()->ParamDef()->ProbenartenExl());
    EXPECT_EQ(graphic->Link()->AnzahlKomma(), 4);
    EXPECT_EQ(graphic->Link()->Line()->Color(), 5);

    const TKClass_ValueAxis* valueAxis = params->ParameterAchse();
    const TKClass_ValueAxisParams* scale = valueAxis->Skala();
    EXPECT_EQ(scale->Step(), 2.5);
    EXPECT_EQ(scale->AnzahlTeil(), 4);
    EXPECT_TRUE(scale->UserRange());
    EXPECT_EQ(scale->UserVon(), -1);
    EXPECT_EQ(scale->UserBis(), 10);
    EXPECT_EQ(scale->UserAbstCMM(), 300);
    EXPECT_FALSE(scale->LogScale());
    EXPECT_TRUE(scale->Spiegel());
    // The conversion itself passes the scale on to the series, whereas an edit of the axis scale
    // needs a reload for that.
    EXPECT_TRUE(serie->ParamAxisSerie()->Compare_ClassIdenticalWith(scale));
    EXPECT_FALSE(valueAxis->Beschriftung()->DrawText());
    EXPECT_EQ(valueAxis->Beschriftung()->AnzKomma(), 2);
    EXPECT_EQ(valueAxis->Beschriftung()->Schriftart()->FontName(), u"Grid"_s);
    EXPECT_EQ(valueAxis->Beschriftung()->Schriftart()->TextAlign(), 14);

    const TKClass_DepthAxis* depthAxis = params->TiefenAchse();
    EXPECT_EQ(depthAxis->Skala()->Step(), 1.5);
    EXPECT_EQ(depthAxis->Skala()->AnzahlTeil(), 5);
    EXPECT_TRUE(depthAxis->Beschriftung()->DrawText());
    EXPECT_TRUE(depthAxis->Beschriftung()->AbsTiefe());
    EXPECT_EQ(depthAxis->Beschriftung()->AnzKomma(), 3);
    EXPECT_EQ(depthAxis->Beschriftung()->Schriftart()->FontColor(), 0x0A0A0A);

    // Axis line, main ticks, help ticks of both sides.
    const struct {
        const char* Name;
        const TKClass_AxisGraphic* Graphic;
        // The colours show the crossing. The value axis draws its line with SOVerMainLine (1) and
        // its ticks with the SOHor lines (3 and 4); the depth axis draws its line with
        // SOHorMainLine (3) and its ticks with the SOVer lines (1 and 2).
        qint32 AxisLine, MainTick, HelpTick;
    } axes[] = {
        {"value axis", valueAxis->Darstellung(), 1, 3, 4},
        {"depth axis", depthAxis->Darstellung(), 3, 1, 2},
    };
    for (const auto& row : axes) {
        SCOPED_TRACE(row.Name);
        for (const TKClass_Axis* axis : {row.Graphic->GetTopLeft(), row.Graphic->GetBottomRight()}) {
            EXPECT_EQ(axis->GetAxisLine()->Color(), row.AxisLine);
            EXPECT_EQ(axis->GetMainTick()->Line()->Color(), row.MainTick);
            EXPECT_EQ(axis->GetHelpTick()->Line()->Color(), row.HelpTick);
        }
    }

    const TKClass_DataSeqGrid* grid = params->Layout()->Gitter();
    EXPECT_TRUE(grid->BisEndtiefe());
    EXPECT_TRUE(grid->Vordergrund());
    EXPECT_EQ(grid->GridHor()->MainLine()->Color(), 1);
    EXPECT_EQ(grid->GridHor()->HelpLine()->Color(), 2);
    EXPECT_EQ(grid->GridVer()->MainLine()->Color(), 3);
    EXPECT_EQ(grid->GridVer()->HelpLine()->Color(), 4);
    EXPECT_EQ(grid->Begrenzungslinie()->Color(), 3);
    // The outline takes its colour from the pen of the record's GittFill, not from one of the
    // numbered lines.
    EXPECT_EQ(params->Layout()->BackFill()->OutLine()->Color(), 0x0D0D0D);
    EXPECT_FALSE(params->Layout()->SeqCaption()->DrawCaption());
    EXPECT_EQ(params->Layout()->SeqCaption()->Schriftart()->FontName(), u"Caption"_s);
    EXPECT_EQ(params->Layout()->SeqCaption()->Schriftart()->FontColor(), 0x0C0C0C);

    // An automatic table, no second parameter, a logarithmic axis with 2 decimals, a distance
    // too wide for the stored range.
    v3.ActTabAuto = true;
    // SondiName still holds CPT at this point. The empty parameter name expected below therefore
    // comes from ActTabAuto, while clearing this second name is what turns the link off.
    v3.SecSondiName.clear();
    v3.SOHorLogScale = true;
    // Ten times 5000 is 50000, above the 16-bit maximum of 32767. Wrapped it would be -15536; the
    // conversion has to stop at the maximum.
    v3.SOHorAbstand = 5000;
    params->CONV3TO5(v3);
    // Must be fetched again: the conversion builds a new series, so the earlier serie and graphic
    // pointers no longer belong to the sequence.
    serie = params->Serien()->Serie(0);
    EXPECT_EQ(serie->ParamDef()->ParamName(), QString());
    EXPECT_FALSE(serie->Graphic()->Link()->UseLink());
    EXPECT_TRUE(params->ParameterAchse()->Skala()->LogScale());
    // The record's step is 2.5, but the logarithmic axis gets 2, the same value as its SOHorKomma.
    EXPECT_EQ(params->ParameterAchse()->Skala()->Step(), 2);
    EXPECT_TRUE(serie->ParamAxisSerie()->LogScale());
    EXPECT_EQ(params->ParameterAchse()->Skala()->UserAbstCMM(), 32767) << "clamped, not wrapped";
}

// An old document whose frame holds a data-sequence column: with the charts registered the
// column becomes a data-sequence element with the record converted, the first old selection
// becomes the pre-selection, and the document saves and reloads unchanged.
TEST_F(DataSeqTest, OldDocumentConvertsItsDataSequence)
{
    // Without a conversion registered for this kind of old element, the search below would find
    // nothing, so the cause is checked first.
    ASSERT_TRUE(HasOldElementConversion(KLOT_ESondi));
    QByteArray bytes = OldGraphicFile(15);
    // The buffer reads from the byte array itself and does not own it, so bytes has to outlive the
    // loading.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    document->LoadKolvexClassFromStream(&buffer);
    TKClass_DrawDataSequence* element = nullptr;
    // The converted element sits one level down, among the group objects of a frame. If there were
    // several, the last one would be kept.
    for (qsizetype i = 0; i < document->GetGraphicObjects()->Count(); ++i)
        if (auto* frame = ObjectAs<TKClass_SObjectFrame>(document->GetGraphicObjects()->Element(i)))
            for (qsizetype k = 0; k < frame->GroupObjects()->Count(); ++k)
                if (auto* found = ObjectAs<TKClass_DrawDataSequence>(frame->GroupObjects()->Element(k)))
                    element = found;
    ASSERT_NE(element, nullptr);
    // Looks for messages about the data sequence in the document's list of problems. Entries on
    // other subjects do not fail the test.
    EXPECT_FALSE(document->ExceptionStack.join(u'\n').contains(u"Data sequence"_s));

    // See the legacy fixture's writer.
    const TKClass_DataSeq* params = element->SOParams();
    ASSERT_EQ(params->Serien()->Count(), 1);
    const TKClass_DataSeqSerie* serie = params->Serien()->Serie(0);
    EXPECT_EQ(serie->ParamDef()->ParamName(), QString()) << "found automatically";
    EXPECT_EQ(serie->ParamDef()->Probenarten(), u"KP"_s);
    EXPECT_EQ(serie->Graphic()->DrawType(), dsqdt_bar);
    EXPECT_TRUE(serie->Graphic()->Tabelle()->DrawValues());
    EXPECT_EQ(serie->Graphic()->Link()->ParamDef()->ParamName(), u"CPT2"_s);
    EXPECT_EQ(serie->Graphic()->Link()->AnzahlKomma(), 3);
    // The parameter definition returns the pre-selection as a more general type, so it is cast
    // before its name can be read. The name with number 0 is that of the first old selection.
    const auto* preSelection = ObjectAs<TKClass_PreSelection>(serie->ParamDef()->PreSelection());
    ASSERT_NE(preSelection, nullptr);
    EXPECT_EQ(preSelection->SelectionName(), u"Auswahl 0"_s);
    EXPECT_EQ(params->ParameterAchse()->Skala()->UserAbstCMM(), 300);
    EXPECT_TRUE(params->ParameterAchse()->Skala()->Spiegel());
    EXPECT_EQ(params->TiefenAchse()->Skala()->AnzahlTeil(), 5);
    EXPECT_EQ(params->ParameterAchse()->Beschriftung()->Schriftart()->FontName(), u"Gitter"_s);
    EXPECT_EQ(params->Layout()->SeqCaption()->Schriftart()->FontName(), u"Caption"_s);
    EXPECT_TRUE(params->Layout()->Gitter()->Vordergrund());

    // Compares the whole document after one save in the current format, so it also covers
    // converted parts that the checks above do not read.
    const TKOwned<TKClass_Graphic> reloaded = Loaded(Saved(*document));
    EXPECT_TRUE(reloaded->Compare_ClassIdenticalWith(document.get()));
}

// The depth labels and the heading take a pasted font: the depth labels reset its simple
// parameters, the heading keeps those of the pasted font.
TEST_F(DataSeqTest, DepthLabelsAndHeadingTakeAPastedFont)
{
    TKOwned<TKClass_DataSeq> params = TK_Kolvex::CreateRoot<TKClass_DataSeq>();
    TKOwned<TKClass_Font> font = TK_Kolvex::CreateRoot<TKClass_Font>();
    font->SetFontName(u"Serif"_s);
    // Angle, alignment and transparency are all set away from what a reset leaves (0, 0 and true),
    // so each of them shows whether the reset took place.
    font->SetFontAngle(900);
    font->SetTextAlign(24);
    font->SetTransparent(false);
    // Target is the object that receives the paste, Own the font inside it where the result is
    // read.
    const struct {
        const char* Name;
        TK_Kolvex* Target;
        TKClass_Font* Own;
        bool Reset;
    } rows[] = {
        {"depth labels", params->TiefenAchse()->Beschriftung(), params->TiefenAchse()->Beschriftung()->Schriftart(), true},
        {"heading", params->Layout()->SeqCaption(), params->Layout()->SeqCaption()->Schriftart(), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TTK_ClipboardInfo info;
        row.Target->GetClipboardInfo(ClassOf<TKClass_Font>(), info);
        EXPECT_TRUE(info.ClipboardInfo.Contains(tclpo_PasteClass));
        EXPECT_EQ(info.ItemClassName, u"Font"_s);
        TTK_ClipboardInfo other;
        // A line must not be offered under the name of a font, so the offer depends on the class
        // in the clipboard.
        row.Target->GetClipboardInfo(ClassOf<TKClass_Line>(), other);
        EXPECT_NE(other.ItemClassName, u"Font"_s);
        // The same font is pasted into both targets. Resetting the depth labels must leave it
        // unchanged, or the heading in the second row would no longer get angle 900 and alignment
        // 24.
        row.Target->ExecutePasteFromClipboard(font.get(), tclpo_PasteClass);
        EXPECT_EQ(row.Own->FontName(), u"Serif"_s);
        EXPECT_EQ(row.Own->FontAngle(), row.Reset ? 0 : 900);
        EXPECT_EQ(row.Own->TextAlign(), row.Reset ? 0 : 24);
        EXPECT_EQ(row.Own->Transparent(), row.Reset);
    }
    // A whole heading pasted replaces the heading.
    TKOwned<TKClass_DataSeqCaption> source = TK_Kolvex::CreateRoot<TKClass_DataSeqCaption>();
    source->SetXOffset(12);
    params->Layout()->SeqCaption()->ExecutePasteFromClipboard(source.get(), tclpo_PasteClass);
    EXPECT_EQ(params->Layout()->SeqCaption()->XOffset(), 12);
}

// The axes and layout parts show the help topics the container gives them, also in a copy.
TEST_F(DataSeqTest, PartsTakeTheHelpTopicsOfTheirPlace)
{
    TKOwned<TKClass_DataSeq> original = TK_Kolvex::CreateRoot<TKClass_DataSeq>();
    const TKOwned<TK_Kolvex> copied = original->CreateCopy();
    // The copy is checked with the same table as the original, so the topics have to be assigned
    // again when a sequence is copied.
    for (const TKClass_DataSeq* params :
         std::initializer_list<const TKClass_DataSeq*>{original.get(), ObjectAs<TKClass_DataSeq>(copied.get())}) {
        ASSERT_NE(params, nullptr);
        const TKClass_ValueAxis* value = params->ParameterAchse();
        const TKClass_DepthAxis* depth = params->TiefenAchse();
        const TKClass_DataSeqLayout* layout = params->Layout();
        const TKClass_SignOutLine* fill = layout->BackFill();
        // Several parts share a class: the top-left sides of both axes are TKClass_Axis objects,
        // yet expect 1387 and 1404. The topic therefore cannot come from the class and has to be
        // given by the container. A new part needs its own row here.
        const struct {
            const char* Part;
            TK_Kolvex* Object;
            qint32 Help;
        } rows[] = {
            {"value axis", value->Skala() ? const_cast<TKClass_ValueAxis*>(value) : nullptr, 1381},
            {"value scale", value->Skala(), 1383},
            {"value labels", value->Beschriftung(), 1385},
            {"value top-left", value->Darstellung()->GetTopLeft(), 1387},
            {"value bottom-right", value->Darstellung()->GetBottomRight(), 1388},
            {"depth axis", const_cast<TKClass_DepthAxis*>(depth), 1398},
            {"depth scale", depth->Skala(), 1400},
            {"depth labels", depth->Beschriftung(), 1402},
            {"depth top-left", depth->Darstellung()->GetTopLeft(), 1404},
            {"depth bottom-right", depth->Darstellung()->GetBottomRight(), 1405},
            {"layout", const_cast<TKClass_DataSeqLayout*>(layout), 1609},
            {"background", const_cast<TKClass_SignOutLine*>(fill), 1626},
            {"background sign", fill->Sign(), 1618},
            {"background definition", fill->Sign()->SignDefs(), 1620},
            {"background colours", fill->Sign()->Colors(), 1622},
            {"background outline", fill->OutLine(), 1624},
            {"heading", layout->SeqCaption(), 1628},
            {"grid", layout->Gitter(), 1630},
            {"horizontal lines", layout->Gitter()->GridHor(), 1632},
            {"vertical lines", layout->Gitter()->GridVer(), 1633},
            {"frame line", layout->Gitter()->Begrenzungslinie(), 1634},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.Part);
            ASSERT_NE(row.Object, nullptr);
            EXPECT_EQ(row.Object->GetHelpClassID(nullptr), row.Help);
        }
    }
}

} // namespace
} // namespace TK_DataSeq_test
