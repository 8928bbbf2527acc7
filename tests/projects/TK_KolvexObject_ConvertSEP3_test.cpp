// The conversion into SEP3: the layer step against a converter double with fixed answers, and
// the object conversion's versions, head, ground water, pipe materials and error block.
#include "projects/KolvexSEP3LayerConverter.h"
#include "projects/TK_KolvexObject.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/util/DateUtils.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "layers/convert/TK_SvzCodeTransformDictionaries.h"
#include "layers/convert/TK_SvzCodeTransformDictionary.h"
#include "layers/convert/TK_SvzCodeTransformer.h"
#include "layers/sep3/SV_LayerStatistics.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/Convert_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/Pictures_fixture.h"
#include "tests/layers/sep3/Sep3Dictionaries_fixture.h"
#include "layers/convert/LayersConvertStart.h"
#include "layers/convert/TK_DictCodeTransformDictionaries.h"
#include "layers/convert/TK_DictCodeTransformDictionary.h"
#include "layers/convert/TK_DictCodeTransformer.h"
#include "config/TK_ObjectType.h"

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace ConvertSEP3Test {
namespace {

using D = TKClass_TableDescription;

// Copies the list into a QStringList so that one comparison checks the texts, their order and
// their number together; an empty list gives an empty result.
QStringList TextsOf(const TStringList& list)
{
    QStringList result;
    for (qsizetype i = 0; i < list.Count(); ++i)
        result.append(list[i]);
    return result;
}

// The note the SEP3 tree converter gives a sub-layer of that original text.
QString SubNote(const QString& original)
{
    // The expected note comes from a real TSubSchicht that carries just the original text, so the
    // tests follow the wording of GetMessageText instead of repeating it.
    TSubSchicht sub;
    sub.SetOriginal(original);
    return sub.GetMessageText();
}

// A sub-layer the double hands out.
struct FakeSub {
    // Sart, Text, Dictionary and Original are set unchanged on a TSubSchicht by MakeSublayers.
    // Dictionary decides which output field takes Text: with "S3PETRO" the text "S" lands in field
    // 9, with "S3GENES" the text "hb" lands in field 10.
    QString Sart, Text, Dictionary, Original;
    // A value other than 0 marks the sub-layer as failed: its text then stays out of the output
    // field and the number ends the remark as "-Fehler: 77".
    qint32 Fehler = 0;
    QStringList Errata;
};

// The answers of the converter double, shared by the converters of one call.
struct FakeScript {
    // Added to the source field numbers in SetOriginal and GetOriginal. It has to equal the source
    // offset the conversion works with, or the double reads the neighbouring columns.
    // SEP3LayerTest::Run sets it from its argument; the object tests set it by hand.
    qint32 SourceOffset = 0;
    // Main-layer text after a pass, by "P|" or "M|" + dictionary + "|" + value; without an entry
    // the preparation keeps the value and the modify pass gives "c_" + value.
    QHash<QString, QString> Results;
    // Errata of the main layer after a pass, by the same key.
    QHash<QString, QStringList> Errata;
    // Dictionaries whose modify pass raises, and the main-rock error a modify pass leaves.
    QStringList Raises;
    // Keyed by the dictionary name alone, unlike Results and Errata. A dictionary without an entry
    // reports 0.
    QHash<QString, qint32> MainRockErrors;
    // Per layer (index from 0): error lines, sub-layers.
    QHash<qint32, QStringList> ErrorLines;
    // The keys are values of Layer, so they count converters over the whole life of the script and
    // not over one call.
    QHash<qint32, QList<FakeSub>> Subs;
    // Copied into the original layer by SetOriginal. With true the conversion leaves out the
    // modify pass for S3PETRO and keeps the source petrography.
    bool KeepPetro = false;
    // Compared with Layer, which is at least 0 once a converter exists after the start value, so
    // -1 means no cancel.
    qint32 CancelAtLayer = -1;
    // What happened, in order.
    QStringList Calls;
    // Index of the newest converter, raised by each constructor. A test that converts twice must
    // put it back to -1 if the second call is to meet the answers for layer 0 again; otherwise
    // counting goes on.
    qint32 Layer = -1;
    // Number of converters alive. Tests expect 0 after a call, which shows that the conversion
    // releases its converters, also after a cancel.
    qint32 Live = 0;
};

// Stands in for one converter of one layer. It holds a reference to the script, so the script has
// to outlive it, and it reports through the script because the instance is gone when the test
// looks at the results.
class FakeConverter final : public IKolvexSEP3LayerConverter {
public:
    // The statistic may be null; the modify pass checks for that before writing its error code.
    FakeConverter(FakeScript& script, TLayerStatistic* statistic) : FScript(script), FStatistic(statistic)
    {
        // Counting here is what ties the answers per layer to the layers: the first converter of a
        // fresh script gets index 0, the second index 1.
        ++FScript.Layer;
        ++FScript.Live;
    }
    ~FakeConverter() override { --FScript.Live; }
    void SetOriginal(const TKClass_Record& r) override
    {
        // With offset 0 the petrography comes from field 4; with offset 1, as in the PRAD2 tables,
        // it comes from field 5 and the remark from field 14.
        const qint32 f = FScript.SourceOffset;
        FOriginal.Strat = r.GetValue(f + 3);
        FOriginal.Petro = r.GetValue(f + 4);
        FOriginal.Genes = r.GetValue(f + 5);
        FOriginal.Farb = r.GetValue(f + 6);
        FOriginal.Zusatz = r.GetValue(f + 7);
        FOriginal.Bemerk = r.GetValue(f + 13);
        FOriginal.KeepPetro = FScript.KeepPetro;
        FScript.Calls.append(u"SetOriginal"_s);
    }
    void GetOriginal(TKClass_Record& r) const override
    {
        // Writes back just the stratigraphy and the petrography; the other source fields are left
        // as the conversion has them.
        const qint32 f = FScript.SourceOffset;
        r.SetValue(f + 3, FOriginal.Strat);
        r.SetValue(f + 4, FOriginal.Petro);
        FScript.Calls.append(u"GetOriginal"_s);
        // The cancel is raised here because putting the originals back is the last recorded step
        // of a main layer without sub-layers. The layer is thus finished when the flag is seen,
        // and the test can tell "after the layer" from "during the layer".
        if (FScript.Layer == FScript.CancelAtLayer)
            KolvexInteraction().SetActionCancelled(true);
    }
    // Reports that no petrography was found and leaves both strings alone, so a layer with genesis
    // but empty petrography keeps its petrography empty.
    bool ExtractPetroFromGenese(QString&, QString&) override { return false; }
    void CreateTreeSEP1SEP3Prepare(const QString& dictionary, const QString& value, double, double) override
    {
        // The value is part of the key, so a scripted answer is found only if the conversion
        // passes exactly that text. A changed text falls back to the default, which returns the
        // value as it came.
        const QString key = u"P|"_s + dictionary + u"|"_s + value;
        FScript.Calls.append(key);
        FMain.Clear();
        FMain.SetSchicht(FScript.Results.value(key, value));
        for (const QString& e : FScript.Errata.value(key))
            FMain.Errata().Add(e);
    }
    void CreateTreeSEP1SEP3Modify(const QString& dictionary, const QString& value, double, double) override
    {
        // The same key scheme as in the preparation with "M|" in front, so one value can have
        // different answers in the two passes.
        const QString key = u"M|"_s + dictionary + u"|"_s + value;
        FScript.Calls.append(key);
        FMain.Clear();
        // Written before the raise below, so a pass can leave an error code and raise as well.
        // Each modify pass overwrites the code of the one before, with 0 where nothing is
        // scripted, so the conversion has to read it right after the pass it belongs to.
        if (FStatistic)
            FStatistic->m_HSErrCode = FScript.MainRockErrors.value(dictionary, 0);
        // The text is set before the exception leaves the method, so a test can see whether the
        // conversion still takes over what the main layer held when the pass failed.
        if (FScript.Raises.contains(dictionary)) {
            FMain.SetSchicht(u"partial"_s);
            throw std::runtime_error("fails");
        }
        // The prefix makes the pass visible in the output: "G" becomes "c_G", while a field that
        // skipped the modify pass shows the bare value.
        FMain.SetSchicht(FScript.Results.value(key, u"c_"_s + value));
        for (const QString& e : FScript.Errata.value(key))
            FMain.Errata().Add(e);
    }
    TSchicht& Hauptschicht() override { return FMain; }
    TOriginalLayer& Original() override { return FOriginal; }
    TStringList& KlarList() override { return FKlar; }
    TStringList& ActList() override { return FAct; }
    TStringList& ErrList() override
    {
        // The lines are loaded on the first request, and the flag keeps later requests from adding
        // them again. The conversion may also clear or extend the list afterwards without the
        // scripted lines coming back.
        if (!FErrorsLoaded) {
            FErrorsLoaded = true;
            for (const QString& line : FScript.ErrorLines.value(FScript.Layer))
                FErr.Add(line);
        }
        return FErr;
    }
    // Gives the petrography read by SetOriginal, so the heading of an error block reads "(org G)"
    // for a layer with "G".
    QString OrgSchichtText() const override { return u"org "_s + FOriginal.Petro; }
    // The brackets show exactly which error text was handed in: a layer without errors gives
    // "msg[]", and trailing blanks become visible.
    QString GetMessageText(const QString& error) override { return u"msg["_s + error + u"]"_s; }
    void MakeSublayers(double, double) override
    {
        // Recorded so that a test can tell whether sub-layers were requested; a layer without
        // scripted ones leaves no such entry in the main layer test.
        FScript.Calls.append(u"MakeSublayers"_s);
        for (const FakeSub& s : FScript.Subs.value(FScript.Layer)) {
            // Held by unique_ptr, so the pointers given out by GetSubLayer stay valid while the
            // vector grows. They end with the converter.
            FSubs.push_back(std::make_unique<TSubSchicht>());
            TSubSchicht& sub = *FSubs.back();
            sub.SetSARTKey(s.Sart);
            sub.SetSchicht(s.Text);
            sub.SetSrcFieldDictionary(s.Dictionary);
            sub.SetOriginal(s.Original);
            sub.SetFehler(s.Fehler);
            for (const QString& e : s.Errata)
                sub.Errata().Add(e);
        }
    }
    qsizetype SubLayerCount() const override
    {
        // Before MakeSublayers has run, the scripted number is returned, so the conversion can ask
        // whether there are sub-layers before it has them made. Afterwards the number of objects
        // really made counts.
        return FSubs.empty() ? FScript.Subs.value(FScript.Layer).size() : qsizetype(FSubs.size());
    }
    // Uses at(), so a request before MakeSublayers or past the end throws instead of reading
    // outside the vector.
    TSubSchicht* GetSubLayer(qsizetype index) const override { return FSubs.at(size_t(index)).get(); }

private:
    // Shared with the fixture and the other converters of the test, not owned.
    FakeScript& FScript;
    TLayerStatistic* FStatistic;
    TSchicht FMain{ltMainLayer};
    TOriginalLayer FOriginal;
    TStringList FKlar, FAct, FErr;
    // Belongs to the single converter, so each layer loads its own lines.
    bool FErrorsLoaded = false;
    std::vector<std::unique_ptr<TSubSchicht>> FSubs;
};

// The source layer fields from 3: STRAT, PETRO, GENES, FARBE, ZUSATZ, ERGBEM, BESCHBG, BESCHBV,
// GRUPPE, KALK, BEMERK.
const QStringList kSourceLayerFields{u"STRAT@3"_s, u"PETRO"_s,   u"GENES"_s,   u"FARBE"_s,
                                     u"ZUSATZ"_s,  u"ERGBEM"_s,  u"BESCHBG"_s, u"BESCHBV"_s,
                                     u"GRUPPE"_s,  u"KALK"_s,    u"BEMERK"_s};
// The SEP3 layer table: fields 7 to 20 and two trace fields.
const QStringList kSEP3LayerFields{u"SART@7"_s, u"STRAT"_s,    u"PETRO"_s,  u"GENESE"_s, u"FARBE"_s,
                                   u"ZUSATZ"_s, u"ERGBEM"_s,   u"BESCHBG"_s, u"BESCHBV"_s, u"GRUPPE"_s,
                                   u"KALK"_s,   u"INTGRUPPE"_s, u"INTKLASSE"_s, u"BEMERK"_s, u"TRACE1"_s,
                                   u"TRACE2"_s};

// Calls the layer step CONVERT_SEP3LayerTable directly, without the object conversion around it.
// The script, statistic, error list and counter are members and keep their values between two runs
// of one test, which the tests for later versions build on.
class SEP3LayerTest : public ConvertFixture {
protected:
    void SetUp() override
    {
        ConvertFixture::SetUp();
        // The factory is installed globally and captures this fixture, so TearDown has to take it
        // out before the fixture goes.
        InstallKolvexSEP3ConverterFactory(
            [this](TKolvexTreeSEP3* tree, TLayerStatistic* statistic, TKClass_ObjectConvertOptions*,
                   TKClass_SvzCodeTransformer*, bool) -> std::unique_ptr<IKolvexSEP3LayerConverter> {
                EXPECT_NE(tree, nullptr);
                // The converters belong to the conversion; what they did survives in Script.
                return std::make_unique<FakeConverter>(Script, statistic);
            });
        // Three source layouts for three kinds of call: SSGSVGEO for the standard one, SHSVZV02
        // for the layered one and PRA2SVDA for the one with its own version number. A name with
        // "@" and a number puts the field at that position; the names after it follow on.
        Source = NewCustomerObject(u"SSGSTDV1"_s, {u"LONGNAME"_s},
                                   {{u"SSGSVGEO"_s, 2, kSourceLayerFields},
                                    {u"SHSVZV02"_s, 2, kSourceLayerFields},
                                    {u"PRA2SVDA"_s, 19, QStringList{u"STRAT"_s, u"PETRO"_s}}});
        Dest = NewCustomerObject(u"ABDBSEP3"_s, {u"LONGNAME"_s},
                                 {{u"S3SCHTIT"_s, 18, {u"NAME@3"_s, u"GROUP@11"_s, u"STATE"_s, u"KIND"_s}},
                                  {u"S3SCHDAT"_s, 19, kSEP3LayerFields, 1u << D::OptDepthNumb}});
        // The name shown as the caption of the progress display, checked in the cancel test.
        Dest->m_Sep3LocName = u"Well 1"_s;
    }
    void TearDown() override
    {
        // An empty factory removes the double. It goes first, so nothing refers to the script
        // while the base fixture cleans up.
        InstallKolvexSEP3ConverterFactory({});
        ConvertFixture::TearDown();
    }
    TKClass_Table& Layers() { return *Source->TABLES_TableNeeded(u"SSGSVGEO"_s); }
    TKClass_Table& Out() { return *Dest->TABLES_TableNeeded(u"S3SCHDAT"_s); }
    // Adds a source layer and returns its record, which stays the property of the table. The
    // bottom depth is written after the values and so wins over a value given for field 2.
    TKClass_Record* Layer(const QString& bottom, const QList<QPair<qint32, QString>>& values)
    {
        TKClass_Table& t = Layers();
        AddValues(t, values);
        // AddValues appends, so the new record is the last one.
        TKClass_Record* r = t.GetRecord(t.GetRecordCount() - 1);
        r->SetValue(2, bottom);
        return r;
    }
    // The parameter s shifts the output positions and f the source positions: s = -1 moves the
    // stratigraphy from field 8 to 7, f = 1 reads it from field 4 instead of 3. The call appends
    // to the output table and raises Counter by one.
    void Run(bool interpretation = false, qint32 s = 0, qint32 f = 0, TKClass_Table* source = nullptr)
    {
        // Keeps the double on the same columns as the conversion.
        Script.SourceOffset = f;
        Dest->CONVERT_SEP3LayerTable(*Source, source ? *source : Layers(), Out(), s, f, interpretation, Errors,
                                     Counter, &Statistic, nullptr, nullptr);
    }
    // Makes the remark a memo field. Notes then go to field 20 instead of the supplementary remark
    // in field 13, so it has to be called before the run.
    void SetMemoRemark() { Out().GetTableStructure()->FieldDefs()->FindFieldDef(u"BEMERK"_s)->SetField_Type(u"M"_s); }

    FakeScript Script;
    TLayerStatistic Statistic;
    TStringList Errors;
    // Passed by reference as the number of the next version; 0 stands for the first one.
    qint32 Counter = 0;
    TKOwned<TKClass_KolvexObject> Source;
    TKOwned<TKClass_KolvexObject> Dest;
};

// Source fields 3 to 12 land five positions higher, so 4 goes to 9 and 12 to 17, while the remark
// goes from 13 to 20. The depth comes in with a decimal comma and leaves as "2.5000".
TEST_F(SEP3LayerTest, MainLayerFieldsGoToTheirPositions)
{
    Layer(u"2,5"_s, {{3, u"q"_s}, {4, u"G"_s}, {5, u"fl"_s}, {6, u"gr"_s}, {7, u"h"_s}, {8, u"eb"_s},
                    {9, u"bg"_s}, {10, u"bv"_s}, {11, u"GW"_s}, {12, u"k0"_s}, {13, u"rem"_s}});
    Run();
    ASSERT_EQ(Out().GetRecordCount(), 1);
    const TKClass_Record* d = Out().GetRecord(0);
    // Field 2 holds the version number, 3 the layer id and 4 the sub-layer number, which is 0 for
    // a main layer. Fields 8 to 12 carry the prefix of the modify pass; the description fields,
    // group, lime content and remark are copied as they are.
    const QList<QPair<qint32, QString>> expected{
        {2, u"0"_s},      {3, u"1"_s},       {4, u"0"_s},        {6, u"2.5000"_s},  {8, u"c_q"_s},
        {9, u"c_G"_s},    {10, u"c_fl"_s},   {11, u"c_gr"_s},    {12, u"c_h"_s},    {14, u"bg"_s},
        {15, u"bv"_s},    {16, u"GW"_s},     {17, u"k0"_s},      {18, u"ERST"_s},   {20, u"rem"_s},
        // Not a memo remark: the note goes behind the supplementary remark.
        {13, u"eb, msg[]"_s}};
    for (const auto& [field, value] : expected)
        EXPECT_EQ(d->GetValue(field), value) << field;
    EXPECT_EQ(d->RecordID, 1);
    EXPECT_EQ(Counter, 1);
    EXPECT_EQ(Statistic.m_LayerCnt, 1);
    EXPECT_EQ(Statistic.m_succLayerCnt, 1);
    EXPECT_EQ(Statistic.m_ErrLayerCnt, 0);
    // The preparation order, then the code passes, and the originals put back.
    const QStringList calls{u"SetOriginal"_s,     u"P|S3BSBG|bg"_s,   u"P|S3ZUSAT|h"_s,   u"P|S3FARBE|gr"_s,
                            u"P|S3GENES|fl"_s,    u"P|S3PETRO|G"_s,   u"P|S3STRAT|q"_s,   u"P|S3PETRO|G"_s,
                            u"P|S3GENES|fl"_s,    u"P|S3FARBE|gr"_s,  u"P|S3ZUSAT|h"_s,   u"M|S3PETRO|G"_s,
                            u"M|S3GENES|fl"_s,    u"M|S3STRAT|q"_s,   u"M|S3FARBE|gr"_s,  u"M|S3ZUSAT|h"_s,
                            u"GetOriginal"_s};
    // The whole sequence is compared, because a pass sees the results of earlier ones. Preparation
    // runs from the description back to the stratigraphy and then forward again from petrography
    // to additions; the modify passes start with the petrography.
    EXPECT_EQ(Script.Calls, calls);
    EXPECT_EQ(Script.Live, 0);
}

// The first layer shows the note added to a remark on a new line, the second that an empty remark
// takes the note without a leading line break. The supplementary remark stays "eb" without a note.
TEST_F(SEP3LayerTest, MemoRemarkTakesTheNoteAndKeepPetroTheOriginal)
{
    SetMemoRemark();
    Script.KeepPetro = true;
    Layer(u"1"_s, {{4, u"G"_s}, {8, u"eb"_s}, {13, u"rem"_s}});
    Layer(u"2"_s, {{4, u"S"_s}});
    Run();
    EXPECT_EQ(Out().GetRecord(0)->GetValue(9), u"G"_s);
    EXPECT_EQ(Out().GetRecord(0)->GetValue(13), u"eb"_s);
    EXPECT_EQ(Out().GetRecord(0)->GetValue(20), u"rem\r\nmsg[]"_s);
    EXPECT_EQ(Out().GetRecord(1)->GetValue(20), u"msg[]"_s);
    EXPECT_EQ(Out().GetRecord(1)->GetValue(3), u"2"_s);   // layer ids from 1
    // Checks that the pass was left out altogether, not merely that its result was dropped.
    EXPECT_FALSE(Script.Calls.contains(u"M|S3PETRO|G"_s));
}

// Errata entries with a key letter are sorted into the field of that letter, whichever pass
// reported them. Here they come from the genesis pass and reach the petrography, stratigraphy,
// colour and further fields.
TEST_F(SEP3LayerTest, MainLayerErrataByKey)
{
    Layer(u"3"_s, {{4, u"Gs, fS"_s}, {5, u"fl"_s}});
    Script.Errata[u"P|S3GENES|fl"_s] = {u"P:fs"_s, u"P:fs, mS ,gG"_s, u"S:qh"_s, u"F:gr"_s, u"Z:h,h"_s,
                                        u"E:e1"_s, u"B:b1"_s, u"V:v1"_s, u"R:GW"_s,  u"K:k1"_s,
                                        u"I:i1"_s, u"DF:1"_s, u"DT:2"_s, u"noKey"_s};
    Run();
    const TKClass_Record* d = Out().GetRecord(0);
    // "P:fs" adds nothing because "fS" is already there in another case, while "mS" is trimmed and
    // appended. "c_qh" shows that the stratigraphy was filled before its modify pass ran. "Z:h,h"
    // keeps its repetition, and "DF:1" leaves the upper depth of a main layer empty.
    const QList<QPair<qint32, QString>> expected{
        {9, u"c_Gs, fS,mS,gG"_s}, {8, u"c_qh"_s}, {11, u"c_gr"_s}, {12, u"c_h,h"_s}, {13, u"e1, msg[]"_s},
        {14, u"b1"_s}, {15, u"v1"_s}, {16, u"GW"_s}, {17, u"k1"_s}, {19, u"i1"_s}, {5, QString()}};
    for (const auto& [field, value] : expected)
        EXPECT_EQ(d->GetValue(field), value) << field;
}

// A raising pass and an error code both end up in the note of the layer, and the conversion goes
// on with the next field and the next layer.
TEST_F(SEP3LayerTest, FailuresBecomeNotesAndCountTheLayerAsFailed)
{
    Layer(u"2.5"_s, {{4, u"G"_s}, {5, u"fl"_s}});
    Layer(u"4"_s, {{4, u"S"_s}});
    Script.Raises = {u"S3GENES"_s};
    Script.MainRockErrors[u"S3PETRO"_s] = 1234;
    Run();
    EXPECT_EQ(Out().GetRecordCount(), 2);
    const TKClass_Record* d = Out().GetRecord(0);
    // The text reached before the exception is kept.
    EXPECT_EQ(d->GetValue(10), u"partial"_s);
    EXPECT_EQ(d->GetValue(13),
              u"msg[P-Fehler: 1234 G-Fehler!!! Schicht: 1 Inhalt: fl Unterkante: 2.5]"_s);
    // The second layer has no genesis. Had its modify pass been called, the double would have
    // raised here too, so the note also shows that empty fields are not passed on.
    EXPECT_EQ(Out().GetRecord(1)->GetValue(13), u"msg[P-Fehler: 1234 ]"_s);
    EXPECT_EQ(Statistic.m_LayerCnt, 2);
    // The first layer has two errors but counts once, so the sum of failed and successful layers
    // equals the number of layers.
    EXPECT_EQ(Statistic.m_ErrLayerCnt, 2);
    EXPECT_EQ(Statistic.m_succLayerCnt, 0);
}

// A layer with error lines gets a heading with its bottom depth and original text, set between
// empty lines; the second layer has no lines and adds nothing.
TEST_F(SEP3LayerTest, ErrorLinesAndTheInterpretationPass)
{
    Layer(u"2.5"_s, {{4, u"G"_s}});
    Layer(u"4"_s, {{4, u"S"_s}});
    Script.ErrorLines[0] = {u"e1"_s, u"e2"_s};
    Run();
    const QStringList lines{QString(), u"Schicht mit Unterkante 2.5: (org G)"_s, QString(), u"e1"_s, u"e2"_s};
    EXPECT_EQ(TextsOf(Errors), lines);

    // The interpretation pass: second version, no counts, no error lines.
    Errors.Clear();
    // Puts the numbering back so that the first layer again has "e1" and "e2" to offer. Without it
    // the empty error list below would prove nothing.
    Script.Layer = -1;
    Run(true);
    EXPECT_EQ(Errors.Count(), 0);
    EXPECT_EQ(Statistic.m_LayerCnt, 2);
    EXPECT_EQ(Statistic.m_succLayerCnt, 2);
    // The second run appends to the same table: records 0 and 1 are version 0, records 2 and 3 are
    // version 1, and the record ids run on to 4.
    ASSERT_EQ(Out().GetRecordCount(), 4);
    EXPECT_EQ(Out().GetRecord(2)->GetValue(2), u"1"_s);
    EXPECT_EQ(Out().GetRecord(2)->GetValue(18), u"HSM_"_s);
    EXPECT_EQ(Out().GetRecord(3)->RecordID, 4);
    // The interpretation pass uses up a version number like the first one.
    EXPECT_EQ(Counter, 2);
}

// Counter 0 gives "ERST"; from 1 on the tag counts one higher than the version number, so version
// 4 is tagged "SV05".
TEST_F(SEP3LayerTest, VersionTagsByCounter)
{
    Layer(u"1"_s, {{4, u"G"_s}});
    for (const auto& [counter, tag] : {std::pair{0, u"ERST"_s}, std::pair{1, u"SV02"_s}, std::pair{4, u"SV05"_s}}) {
        Counter = counter;
        // Emptied before each run because the conversion appends and record 0 would otherwise
        // still be the one from the previous round.
        Out().GetTableData()->ClearRecords();
        Run();
        EXPECT_EQ(Out().GetRecord(0)->GetValue(18), tag);
        EXPECT_EQ(Out().GetRecord(0)->GetValue(2), QString::number(counter));
        EXPECT_EQ(Counter, counter + 1);
    }
}

// With this object type the error list names the version in which the lines arose. Counter 1 gives
// "2.", and the heading appears once although both layers have error lines.
TEST_F(SEP3LayerTest, LayeredSourcesNameTheVersionBeforeTheirFirstBlock)
{
    Source->GetObjectType()->SetDescriptor(u"SHSTDAGD"_s);
    TKClass_Table& layers = *Source->TABLES_TableNeeded(u"SHSVZV02"_s);
    AddValues(layers, {{2, u"1"_s}, {4, u"G"_s}});
    AddValues(layers, {{2, u"2"_s}, {4, u"S"_s}});
    Script.ErrorLines[0] = {u"e1"_s};
    Script.ErrorLines[1] = {u"e2"_s};
    // Starts at the second version, so the number in the heading differs from the counter.
    Counter = 1;
    Run(false, 0, 0, &layers);
    const QStringList lines{u"2. Schichtenverzeichnis:"_s, QString(),
                            QString(), u"Schicht mit Unterkante 1: (org G)"_s, QString(), u"e1"_s,
                            QString(), u"Schicht mit Unterkante 2: (org S)"_s, QString(), u"e2"_s};
    EXPECT_EQ(TextsOf(Errors), lines);
}

// Each sub-layer becomes a record behind its main layer, with the same version number and layer id
// and with its own number in field 4.
TEST_F(SEP3LayerTest, SubLayersTakeTheirOwnRecords)
{
    Layer(u"5"_s, {{4, QString()}, {5, u"fl"_s}, {13, u"rem"_s}});
    // Four cases: a petrography with errata, a genesis with an upper depth, a failed sub-layer and
    // a colour. Where no petrography results, field 9 takes "KA"; the failed one also loses its
    // text "X".
    Script.Subs[0] = {
        {u"zwi"_s, u"S"_s, u"S3PETRO"_s, u"zwi S"_s, 0, {u"P:ms"_s, u"S:q"_s, u"I:x"_s, u"DT:4.5"_s, u"K:k"_s}},
        {u"lg"_s, u"hb"_s, u"S3GENES"_s, u"lg hb"_s, 0, {u"DF:1"_s}},
        {u"ein"_s, u"X"_s, u"S3STRAT"_s, u"ein X"_s, 9123, {}},
        {u"nb"_s, u"Y"_s, u"S3FARBE"_s, u"nb Y"_s, 0, {}},
    };
    Run();
    ASSERT_EQ(Out().GetRecordCount(), 5);
    // The main layer: empty petrography stays empty.
    EXPECT_EQ(Out().GetRecord(0)->GetValue(9), QString());
    EXPECT_TRUE(Script.Calls.contains(u"MakeSublayers"_s));
    // Members left as {} stand for fields that have to stay empty.
    struct Expect {
        QString Sart, Strat, Petro, Genes, Note13, Remark20, From, To, Kalk;
    };
    const Expect expected[] = {
        {u"zwi"_s, u"q"_s, u"S,ms"_s, {}, u"zwi S"_s, {}, {}, u"4.5"_s, u"k"_s},
        {u"lg"_s, {}, u"KA"_s, u"hb"_s, u"lg hb"_s, {}, u"1"_s, {}, {}},
        {u"ein"_s, {}, u"KA"_s, {}, u"ein X"_s, SubNote(u"ein X"_s) + u"\r\n-Fehler: 9123"_s, {}, {}, {}},
        {u"nb"_s, {}, u"KA"_s, {}, u"nb Y"_s, {}, {}, {}, {}},
    };
    // Record 0 is the main layer, so sub-layer j is found at j + 1.
    for (qsizetype j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        const TKClass_Record* r = Out().GetRecord(j + 1);
        const Expect& e = expected[j];
        EXPECT_EQ(r->GetValue(2), u"0"_s);
        EXPECT_EQ(r->GetValue(3), u"1"_s);
        EXPECT_EQ(r->GetValue(4), QString::number(j + 1));
        EXPECT_EQ(r->GetValue(7), e.Sart);
        EXPECT_EQ(r->GetValue(8), e.Strat);
        EXPECT_EQ(r->GetValue(9), e.Petro);
        EXPECT_EQ(r->GetValue(10), e.Genes);
        // The remark is not a memo field here, so the original text of the sub-layer goes to field
        // 13. The full note appears in field 20 just for the failed sub-layer.
        EXPECT_EQ(r->GetValue(13), e.Note13);
        EXPECT_EQ(r->GetValue(17), e.Kalk);
        EXPECT_EQ(r->GetValue(18), u"ERST"_s);
        // The addition "I:x" of the first sub-layer is not taken over, unlike the same key on a
        // main layer.
        EXPECT_EQ(r->GetValue(19), QString());
        // The "rem" of the main layer is not repeated in its sub-layers.
        EXPECT_EQ(r->GetValue(20), e.Remark20);
        EXPECT_EQ(r->GetValue(5), e.From);
        EXPECT_EQ(r->GetValue(6), e.To);
    }
}

// With a memo remark the note of each sub-layer goes to field 20 and field 13 stays empty. An
// error number follows on a line of its own.
TEST_F(SEP3LayerTest, SubLayerNotesInAMemoRemark)
{
    SetMemoRemark();
    Layer(u"5"_s, {{4, u"G"_s}});
    Script.Subs[0] = {{u"zwi"_s, u"S"_s, u"S3PETRO"_s, u"zwi S"_s, 0, {}}, {u"ein"_s, u"X"_s, u"S3PETRO"_s, u"ein X"_s, 77, {}}};
    Run();
    ASSERT_EQ(Out().GetRecordCount(), 3);
    EXPECT_EQ(Out().GetRecord(1)->GetValue(20), SubNote(u"zwi S"_s));
    // Makes sure the comparison above is not one between two empty texts.
    EXPECT_FALSE(SubNote(u"zwi S"_s).isEmpty());
    EXPECT_EQ(Out().GetRecord(1)->GetValue(13), QString());
    EXPECT_EQ(Out().GetRecord(1)->GetValue(9), u"S"_s);
    EXPECT_EQ(Out().GetRecord(2)->GetValue(20), SubNote(u"ein X"_s) + u"\r\n-Fehler: 77"_s);
    EXPECT_EQ(Out().GetRecord(2)->GetValue(9), u"KA"_s);
}

TEST_F(SEP3LayerTest, PRAD2AndInPlaceOffsets)
{
    // f = 1: the PRAD2 version number, the fields one further on.
    Source->GetObjectType()->SetDescriptor(u"PRADSTV2"_s);
    TKClass_Table& prad = *Source->TABLES_TableNeeded(u"PRA2SVDA"_s);
    // In this layout field 2 is the version number, 3 the bottom depth, 4 the stratigraphy and 5
    // the petrography. The "3" reaches the output although Counter is 0, so the source decides the
    // version here.
    AddValues(prad, {{2, u"3"_s}, {3, u"1.25"_s}, {4, u"q"_s}, {5, u"G"_s}});
    Run(false, 0, 1, &prad);
    ASSERT_EQ(Out().GetRecordCount(), 1);
    EXPECT_EQ(Out().GetRecord(0)->GetValue(2), u"3"_s);
    EXPECT_EQ(Out().GetRecord(0)->GetValue(6), u"1.2500"_s);
    EXPECT_EQ(Out().GetRecord(0)->GetValue(8), u"c_q"_s);
    EXPECT_EQ(Out().GetRecord(0)->GetValue(9), u"c_G"_s);

    // s = -1: no version field, every position one lower.
    Source->GetObjectType()->SetDescriptor(u"SSGSTDV1"_s);
    // The second half looks at record 0 again, so the result of the first half has to go.
    Out().GetTableData()->ClearRecords();
    Layer(u"2"_s, {{3, u"q"_s}, {4, u"G"_s}});
    Counter = 0;
    Script.Layer = -1;
    // The fields behind the version number move down by one: stratigraphy to 7, petrography to 8
    // and the version tag to 17.
    Run(false, -1, 0);
    ASSERT_EQ(Out().GetRecordCount(), 1);
    const TKClass_Record* d = Out().GetRecord(0);
    EXPECT_EQ(d->GetValue(2), QString());
    EXPECT_EQ(d->GetValue(7), u"c_q"_s);
    EXPECT_EQ(d->GetValue(8), u"c_G"_s);
    EXPECT_EQ(d->GetValue(17), u"ERST"_s);
}

// The cancel comes while the second of five layers is converted. That layer is still written and
// counted, the remaining three are not started, and the version counter advances as after a full
// run.
TEST_F(SEP3LayerTest, CancelEndsTheCallAfterTheLayer)
{
    TKRecordingInteraction interaction;
    // Declared after the interaction and therefore destroyed before it, so the guard never
    // outlives the object it refers to.
    TKInteractionGuard guard(interaction);
    for (int i = 1; i <= 5; ++i)
        Layer(QString::number(i), {{4, u"G"_s}});
    // Index from 0, so 1 is the second layer.
    Script.CancelAtLayer = 1;
    Run();
    EXPECT_EQ(Out().GetRecordCount(), 2);
    EXPECT_EQ(Statistic.m_LayerCnt, 2);
    EXPECT_EQ(Counter, 1);
    EXPECT_EQ(interaction.Captions, QStringList{u"Well 1"_s});
    EXPECT_TRUE(interaction.Texts.contains(u"Well 1"_s));
    // The range of the progress is the number of source layers, not the number that was reached.
    EXPECT_EQ(interaction.Max(), 5);
    // Back to 0, so the progress display is released on the early end as well.
    EXPECT_EQ(interaction.UsageCnt, 0);
    EXPECT_EQ(Script.Live, 0);
}

// Two network switches each fill a different selection of the fields 21 to 29 with the originals
// and the error lines.
TEST_F(SEP3LayerTest, TraceFieldsOfTheCustomerNetworks)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The switches are read from the global program configuration, so one has to exist for this
    // test; it is freed at the end.
    CreateProgramConfig(folder.path());
    // Takes the fields 7 to 20 and replaces the two trace fields with nine at fixed positions, so
    // each trace position can be checked on its own.
    QStringList fields = kSEP3LayerFields.mid(0, 14);
    for (int k = 21; k <= 29; ++k)
        fields.append(u"T"_s + QString::number(k) + u"@"_s + QString::number(k));
    Layer(u"2"_s, {{3, u"q"_s}, {4, u"G;U"_s}, {5, u"fl"_s}, {6, u"gr"_s}, {7, u"h"_s}, {13, u"rem"_s}});
    struct Network {
        const char16_t* Key;
        QStringList Expected;   // fields 21 to 29
    };
    // The entry at index n belongs to field 21 + n. With the first network "G;U" is split into "G"
    // in field 24 and "U" in field 25; the second keeps it whole in field 23. Error lines are
    // joined with line breaks into one field, 23 or 29.
    const Network networks[] = {
        {u"NetworkBRUSK", {{}, {}, u"e1\r\ne2"_s, u"G"_s, u"U"_s, u"org G;U"_s, u"rem"_s, {}, {}}},
        {u"NetworkFESK", {u"org G;U"_s, u"q"_s, u"G;U"_s, u"fl"_s, u"gr"_s, u"h"_s, {}, {}, u"e1\r\ne2"_s}},
    };
    for (const Network& network : networks) {
        SCOPED_TRACE(QString::fromUtf16(network.Key).toStdString());
        TExtMemIniFile ini;
        ini.SetStringsFromString(u"[SpecialFunctions]\r\n"_s + QString::fromUtf16(network.Key) + u"=1\r\n"_s);
        ProgramConfig()->GetConfigSpecialFunctions()->ReadFromKolvexIni(ini);
        // A new target for each network, so the record numbers start at 0 again and no trace
        // fields are left from the row before.
        TKOwned<TKClass_KolvexObject> dest = NewCustomerObject(
            u"ABDBSEP3"_s, {u"LONGNAME"_s}, {{u"S3SCHDAT"_s, 19, fields, 1u << D::OptDepthNumb}});
        // The script keeps counting across the rows, so the answers are filed under the next
        // index: 0 for the first network and 1 for the second. A fixed 0 would leave the second
        // network without error lines and sub-layer.
        Script.ErrorLines[Script.Layer + 1] = {u"e1"_s, u"e2"_s};
        Script.Subs[Script.Layer + 1] = {{u"zwi"_s, u"S"_s, u"S3PETRO"_s, u"zwi S"_s, 0, {}}};
        Counter = 0;
        // The output goes into the table handed in, which belongs to the new target and not to the
        // object the method is called on.
        Dest->CONVERT_SEP3LayerTable(*Source, Layers(), *dest->TABLES_TableNeeded(u"S3SCHDAT"_s), 0, 0, false,
                                     Errors, Counter, &Statistic, nullptr, nullptr);
        const TKClass_Table* out = dest->TABLES_FindTable(u"S3SCHDAT"_s);
        // One main layer and its one sub-layer.
        ASSERT_EQ(out->GetRecordCount(), 2);
        for (qint32 k = 21; k <= 29; ++k)
            EXPECT_EQ(out->GetRecord(0)->GetValue(k), network.Expected.at(k - 21)) << k;
        // The sub-layer carries the remark only with the first network.
        EXPECT_EQ(out->GetRecord(1)->GetValue(27), QString::fromUtf16(network.Key) == u"NetworkBRUSK"_s ? u"rem"_s : QString());
        // Off again for the next row.
        TExtMemIniFile off;
        off.SetStringsFromString(u"[SpecialFunctions]\r\n"_s + QString::fromUtf16(network.Key) + u"=0\r\n"_s);
        ProgramConfig()->GetConfigSpecialFunctions()->ReadFromKolvexIni(off);
    }
    FreeProgramConfig();
}

// ---------------------------------------------------------------------------------------------
// The object conversion.

TEST(SEP3HelpersTest, PipeMaterialsGroundWaterDatesAndTheErrorBlock)
{
    // The whole text is compared, including case and blanks: "Stahl" becomes "st" but "stahl"
    // stays, and "Zink " with a trailing blank is returned unchanged although "Zink" has a code.
    const std::pair<QString, QString> materials[] = {
        {u"Stahl verzinkt"_s, u"zn"_s}, {u"V4a"_s, u"4V"_s}, {u"PVC"_s, u"pvc"_s}, {u"stahl"_s, u"stahl"_s},
        {u"Stahl"_s, u"st"_s}, {u"OBO"_s, u"prholz"_s}, {u"Zink"_s, u"zink"_s}, {u"Zink "_s, u"Zink "_s}};
    for (const auto& [text, code] : materials)
        EXPECT_EQ(CONVERT_SEP3PipeMaterialCode(text), code) << text.toStdString();

    double date = 0.0;
    // A bare year counts as its first of January.
    ASSERT_TRUE(CONVERT_ReadGroundWaterDate(u"1985"_s, date));
    EXPECT_EQ(DateToStrDMYDecoded(date), u"01.01.1985"_s);
    EXPECT_FALSE(CONVERT_ReadGroundWaterDate(u"2200"_s, date));
    EXPECT_FALSE(CONVERT_ReadGroundWaterDate(u"1900"_s, date));
    EXPECT_FALSE(CONVERT_ReadGroundWaterDate(u"seeping"_s, date));
    // The current year must still be accepted. It is taken from the clock so the check does not
    // depend on the year in which the test runs.
    ASSERT_TRUE(CONVERT_ReadGroundWaterDate(QString::number(QDate::currentDate().year()), date));

    TStringList lines;
    lines.Add(u"e1"_s);
    TStringList block;
    CONVERT_SEP3AddErrorBlock(u"Well 1"_s, u"W1"_s, lines, block);
    // The underline is as long as the heading with its closing blank: "Well 1/W1: " has 11
    // characters. Without a short name the slash goes too and "Well 2: " gives 8.
    EXPECT_EQ(TextsOf(block), (QStringList{QString(), u"Well 1/W1: "_s, QString(11, u'='),
                                            QString(), u"e1"_s}));
    // The block is appended to what the list holds, so it is emptied between the two cases.
    block.Clear();
    CONVERT_SEP3AddErrorBlock(u"Well 2"_s, QString(), lines, block);
    EXPECT_EQ(TextsOf(block), (QStringList{QString(), u"Well 2: "_s, u"========"_s, QString(), u"e1"_s}));
}


// Objects into SEP3 with the layer double and the dictionaries of the picture fixture.
class SEP3ObjectTest : public PicturesFixture {
protected:
    void RegisterClasses() override
    {
        PicturesFixture::RegisterClasses();
        RegisterLayersConvertClasses();
    }
    void SetUp() override
    {
        PicturesFixture::SetUp();
        InstallKolvexSEP3ConverterFactory(
            [this](TKolvexTreeSEP3*, TLayerStatistic* statistic, TKClass_ObjectConvertOptions*,
                   TKClass_SvzCodeTransformer*, bool) -> std::unique_ptr<IKolvexSEP3LayerConverter> {
                return std::make_unique<FakeConverter>(Script, statistic);
            });
        // Dates such as 12.03.2001 are read and written with these settings. Fixing separator and
        // format keeps the results independent of the machine; TearDown restores the defaults.
        TFormatSettings settings = FormatSettings();
        settings.DateSeparator = u'.';
        settings.ShortDateFormat = u"dd.mm.yyyy"_s;
        InstallFormatSettings(settings);
        // The codes used in the additions of the ground-water test. NewSource attaches this
        // dictionary to the ZUSATZ field; "sand" is the ordinary code that has to survive there.
        AddCodes(u"GWZ"_s, u",()"_s,
                 {{u"gwa", u"met", u"", 0, 0, 0, 2, 1},
                  {u"gwf", u"fell", u"", 0, 0, 0, 2, 2},
                  {u"gws", u"rose", u"", 0, 0, 0, 2, 3},
                  {u"gwr", u"rest", u"", 0, 0, 0, 2, 4},
                  {u"sik", u"seeping", u"", 10, 11},
                  {u"sand", u"sand", u"", 10, 12}});
    }
    void TearDown() override
    {
        InstallKolvexSEP3ConverterFactory({});
        ResetFormatSettings();
        PicturesFixture::TearDown();
    }
    // Builds a source with a main table, layers, well construction, soundings and samples, to
    // which a test adds the tables of its object type. The head carries the names "Well 1" and
    // "W1", from which the heading of the error block is made.
    static TKOwned<TKClass_KolvexObject> NewSource(const QString& type, const QList<TCustomerTable>& more = {})
    {
        QList<TCustomerTable> tables{
            {u"SSGSTDT1"_s, 1, {u"LONGNAME"_s, u"SHORTNAME"_s, u"HOEHENSYS"_s, u"KOORDSYS"_s, u"KIND"_s},
             1u << D::OptMainTab},
            {u"SSGSVGEO"_s, 2, kSourceLayerFields},
            {u"ASBFILTR"_s, 3, {u"SCHLITZW@2"_s, u"MESART"_s, u"INVZBEG:N"_s, u"INVZEND:N"_s}},
            {u"ASBROHRE"_s, 3, {u"ELMAT@2"_s}},
            {u"SONDREG"_s, 3, {u"SNAME@2"_s}},
            {u"SSGPROBE"_s, 9, {}}};
        tables += more;
        TKOwned<TKClass_KolvexObject> object = NewCustomerObject(type, {}, tables);
        // Without this link the additions would have no dictionary from which the ground-water
        // codes could be told apart.
        SetSignField(*object, u"SSGSVGEO"_s, u"ZUSATZ"_s, u"GWZ"_s, 0);
        object->TABLES_FindStructure(u"SSGSVGEO"_s)->Description()->SetTab_LanguageID(1);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Well 1"_s, true, false);
        object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"W1"_s, true, false);
        return object;
    }
    // Builds the SEP3 target. Without the title table S3SCHTIT the conversion of a PMVNHA object
    // writes into the source's own SEP3 layer table instead.
    static TKOwned<TKClass_KolvexObject> NewSEP3(bool withTitles = true)
    {
        QList<TCustomerTable> tables{
            {u"S3STAMM"_s, 1,
             {u"LONGNAME"_s, u"SHORTNAME"_s, u"HSYS"_s, u"KIND"_s, u"NOTIZSTM"_s},
             1u << D::OptMainTab},
            {u"S3SCHDAT"_s, 19, kSEP3LayerFields, 1u << D::OptDepthNumb},
            {u"S3GRUNDW"_s, 3,
             {u"GW@2"_s, u"GWF"_s, u"GWS"_s, u"GW13"_s, u"GWR"_s, u"GWDATUM:D"_s, u"GW8"_s, u"GWKIND"_s,
              u"GWREST@18"_s}},
            {u"S3ASBFI"_s, 3, {u"INVSCHLITZ@2"_s, u"INVMSART"_s, u"INVZBEG:N"_s, u"INVZEND:N"_s, u"INVMBEG"_s}},
            {u"S3ASBRO"_s, 3, {u"ELMAT@2"_s}},
            {u"S3SNDREG"_s, 3, {u"SNAME@2"_s}},
            {u"S3ARCHIV"_s, 3, {u"LONGNAME@2"_s}},
            {u"S3PROBEN"_s, 9, {}}};
        if (withTitles)
            tables.append({u"S3SCHTIT"_s, 18, {u"NAME@3"_s, u"GROUP@11"_s, u"STATE"_s, u"KIND"_s}});
        return NewCustomerObject(u"ABDBSEP3"_s, {}, tables);
    }
    static TKClass_Record* AddLayer(TKClass_KolvexObject& object, const QString& table, const QString& bottom,
                                    const QList<QPair<qint32, QString>>& values)
    {
        TKClass_Table* t = object.TABLES_TableNeeded(table);
        AddValues(*t, values);
        TKClass_Record* r = t->GetRecord(t->GetRecordCount() - 1);
        // The position of the bottom depth is asked from the table structure, so the helper also
        // fits layouts where it is not field 2. It is set after the values and replaces one given
        // there.
        r->SetValue(t->GetTableStructure()->GetDepthToFldNr(), bottom);
        return r;
    }
    // Runs the whole object conversion with the fixture's error list and statistic and without
    // options. A null transformer means no replacement of layer codes.
    void Convert(TKClass_KolvexObject& dest, TKClass_KolvexObject& source, TKClass_SvzCodeTransformer* svz = nullptr)
    {
        dest.CONVERT_SEPToSEP3(source, ErrList, &Statistic, nullptr, svz);
    }
    static QString Value(const TKClass_KolvexObject& object, const QString& table, qsizetype record, qint32 field)
    {
        const TKClass_Table* t = object.TABLES_FindTable(table);
        return t && record < t->GetRecordCount() ? t->GetRecord(record)->GetValue(field) : u"<none>"_s;
    }

    FakeScript Script;
    TLayerStatistic Statistic;
    TStringList ErrList;
};

// Runs one object through each part of the conversion: head, archive, versions, layers, error
// block, filters, pipes and soundings.
TEST_F(SEP3ObjectTest, StandardObjectWithAnInterpretationCode)
{
    // The layers are converted only if this dictionary exists; the ground-water test shows the
    // opposite case.
    AddDictionary(u"S3PETRO"_s, {u"G\tgravel"_s});
    TKOwned<TKClass_KolvexObject> source = NewSource(u"SSGSTDV1"_s);
    source->GENDATA_SetFieldContent(u"KOORDSYS"_s, u"GK3"_s, true, false);
    source->GENDATA_SetFieldContent(u"KIND"_s, u"old"_s, true, false);
    AddLayer(*source, u"SSGSVGEO"_s, u"1"_s, {{3, u"q"_s}, {4, u"G"_s}});
    // The "qI" in the stratigraphy is the code that the transformer rule below turns into an
    // interpretation, and so it causes the second version.
    AddLayer(*source, u"SSGSVGEO"_s, u"3"_s, {{3, u"qI,x"_s}, {4, u"S"_s}});
    AddValues(*source->TABLES_TableNeeded(u"ASBFILTR"_s), {{2, u"0.5"_s}, {3, u"mx"_s}});
    AddValues(*source->TABLES_TableNeeded(u"ASBROHRE"_s), {{2, u"Stahl verzinkt"_s}});
    AddValues(*source->TABLES_TableNeeded(u"ASBROHRE"_s), {{2, u"stahl"_s}});
    AddValues(*source->TABLES_TableNeeded(u"SONDREG"_s), {{2, u"S1"_s}});
    // The two layers are converted twice, so four converters arise with indexes 0 to 3. Index 0 is
    // the first layer of the first pass.
    Script.ErrorLines[0] = {u"e1"_s};

    TKOwned<TKClass_DictCodeTransformer> transformer = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformer>();
    // Names the table for rules without their own, so the KIND rule works on S3STAMM while the
    // archive rule sets S3ARCHIV itself.
    transformer->SetDstTabName(u"S3STAMM"_s);
    TKClass_DictCodeTransformDictionary* kind = transformer->GetDictCodeTransformDictionaries()->AddRule();
    kind->SetFieldNameInput(u"KIND"_s);
    kind->SetFieldNameOutput(u"KIND"_s);
    kind->AddCodePair(u"old"_s, u"new"_s);
    TKClass_DictCodeTransformDictionary* archive = transformer->GetDictCodeTransformDictionaries()->AddRule();
    archive->SetFieldNameInput(u"LONGNAME"_s);
    archive->SetFieldNameOutput(u"LONGNAME"_s);
    archive->SetTableName(u"S3ARCHIV"_s);
    // Not used here, because LONGNAME has content; the archive shows "Well 1".
    archive->SetDefaultContent(u"unnamed"_s);
    TKOwned<TKClass_SvzCodeTransformer> svz = TK_Kolvex::CreateRoot<TKClass_SvzCodeTransformer>();
    TKClass_SvzCodeTransformDictionary* strat = svz->GetTransformDictionaries()->AddDictionary();
    strat->SetTypeIn(u"KLAR"_s);
    strat->SetTypeOut(u"CODE"_s);
    strat->SetDictionaryName(u"S3STRAT"_s);
    // The output starts with "I:", the key that leads to the interpretation field. A match in one
    // layer is enough to convert the whole table a second time.
    strat->AddCodePair(u"qI"_s, u"I:qI"_s);

    TKOwned<TKClass_KolvexObject> dest = NewSEP3();
    // Has to come before the conversion, which applies the rules. The transformer is declared
    // before dest and so is destroyed after it.
    dest->CONVERT_InitTransformer(transformer.get());
    Convert(*dest, *source, svz.get());

    EXPECT_EQ(dest->GENDATA_GetFieldContent(u"LONGNAME"_s), u"Well 1"_s);
    EXPECT_EQ(dest->GENDATA_GetFieldContent(u"KIND"_s), u"new"_s);
    // The source leaves its height system empty, yet the target field is filled.
    EXPECT_EQ(dest->GENDATA_GetFieldContent(u"HSYS"_s), u"NN"_s);
    EXPECT_EQ(dest->m_Sep3LocName, u"Well 1"_s);
    EXPECT_EQ(dest->m_Sep3ShortName, u"W1"_s);
    EXPECT_EQ(Value(*dest, u"S3ARCHIV"_s, 0, 2), u"Well 1"_s);
    // Two versions: the second one with interpretation.
    const TKClass_Table* titles = dest->TABLES_FindTable(u"S3SCHTIT"_s);
    ASSERT_NE(titles, nullptr);
    ASSERT_EQ(titles->GetRecordCount(), 2);
    // Number, group, state and kind of a title, found in the fields 2, 11, 12 and 13. The kind
    // tells the versions apart: 1 for the plain one, 2 for the one with interpretation.
    const QStringList first{u"0"_s, u"ERST"_s, u"0"_s, u"1"_s};
    const QStringList second{u"1"_s, u"HSM_"_s, u"0"_s, u"2"_s};
    for (qint32 k = 0; k < 4; ++k) {
        const qint32 field = k == 0 ? 2 : 10 + k;
        EXPECT_EQ(titles->GetRecord(0)->GetValue(field), first.at(k)) << field;
        EXPECT_EQ(titles->GetRecord(1)->GetValue(field), second.at(k)) << field;
    }
    const TKClass_Table* layers = dest->TABLES_FindTable(u"S3SCHDAT"_s);
    ASSERT_EQ(layers->GetRecordCount(), 4);
    // The second version repeats both layers, also the one without an interpretation code, and
    // follows behind the first.
    const QStringList tags{u"ERST"_s, u"ERST"_s, u"HSM_"_s, u"HSM_"_s};
    for (qsizetype i = 0; i < 4; ++i) {
        EXPECT_EQ(layers->GetRecord(i)->GetValue(2), i < 2 ? u"0"_s : u"1"_s);
        EXPECT_EQ(layers->GetRecord(i)->GetValue(18), tags.at(i));
    }
    // Two and not four, since the interpretation pass is not counted.
    EXPECT_EQ(Statistic.m_LayerCnt, 2);
    // The error block of the object.
    const QStringList block{QString(), u"Well 1/W1: "_s, QString(11, u'='), QString(), QString(),
                            u"Schicht mit Unterkante 1: (org G)"_s, QString(), u"e1"_s};
    EXPECT_EQ(TextsOf(ErrList), block);
    // Well construction, soundings, pipe materials.
    EXPECT_EQ(Value(*dest, u"S3ASBFI"_s, 0, 2), u"0.5"_s);
    EXPECT_EQ(Value(*dest, u"S3ASBFI"_s, 0, 3), u"mx"_s);
    EXPECT_EQ(Value(*dest, u"S3ASBRO"_s, 0, 2), u"zn"_s);
    EXPECT_EQ(Value(*dest, u"S3ASBRO"_s, 1, 2), u"stahl"_s);
    EXPECT_EQ(Value(*dest, u"S3SNDREG"_s, 0, 2), u"S1"_s);
}

// The versions are numbered by the order in which filled tables are found, not by the digits in
// their names: SHSVZV05 becomes version 1 with the tag "SV02". SHSVZV03 is empty and adds no
// layer.
TEST_F(SEP3ObjectTest, LayeredObjectNumbersItsTablesInTheOrderFound)
{
    AddDictionary(u"S3PETRO"_s, {u"G\tgravel"_s});
    TKOwned<TKClass_KolvexObject> source =
        NewSource(u"SHSTDAGD"_s, {{u"SHSVZV02"_s, 2, kSourceLayerFields}, {u"SHSVZV05"_s, 2, kSourceLayerFields},
                                  {u"SHSVZV03"_s, 2, kSourceLayerFields}});
    AddLayer(*source, u"SHSVZV02"_s, u"2"_s, {{4, u"G"_s}});
    AddLayer(*source, u"SHSVZV05"_s, u"4"_s, {{4, u"S"_s}});
    // The second converter belongs to the layer of SHSVZV05, so its lines appear under the second
    // version.
    Script.ErrorLines[1] = {u"e5"_s};
    TKOwned<TKClass_KolvexObject> dest = NewSEP3();
    Convert(*dest, *source);
    const TKClass_Table* layers = dest->TABLES_FindTable(u"S3SCHDAT"_s);
    ASSERT_NE(layers, nullptr);
    ASSERT_EQ(layers->GetRecordCount(), 2);
    EXPECT_EQ(layers->GetRecord(0)->GetValue(2), u"0"_s);
    EXPECT_EQ(layers->GetRecord(0)->GetValue(18), u"ERST"_s);
    EXPECT_EQ(layers->GetRecord(1)->GetValue(2), u"1"_s);
    EXPECT_EQ(layers->GetRecord(1)->GetValue(18), u"SV02"_s);
    EXPECT_EQ(Value(*dest, u"S3SCHTIT"_s, 1, 2), u"1"_s);
    // No head copy for the layered variant; the block names the second version.
    EXPECT_EQ(dest->GENDATA_GetFieldContent(u"LONGNAME"_s), QString());
    // Without names the heading shrinks to ": " and its underline to two characters.
    const QStringList block{QString(), u": "_s, u"=="_s, QString(), u"2. Schichtenverzeichnis:"_s, QString(),
                            QString(), u"Schicht mit Unterkante 4: (org S)"_s, QString(), u"e5"_s};
    EXPECT_EQ(TextsOf(ErrList), block);
}

// Each layer with ground-water codes gives one record, its values taken from the brackets behind
// the codes and written with two decimals.
TEST_F(SEP3ObjectTest, GroundWaterSeriesFromTheLayerAdditions)
{
    TKOwned<TKClass_KolvexObject> source = NewSource(u"SSGKRZV1"_s);
    // Two "gwa" entries in one layer: the second, 1.8, ends up in GW and the first, 1.5, in GWF,
    // with the year of the first as the date.
    AddLayer(*source, u"SSGSVGEO"_s, u"2"_s, {{7, u"gwa(1.5 1985),sik(x),gwa(1.8)"_s}});
    // The year 2200 is outside the accepted range, so the depth 3.2 is kept and the date stays
    // empty. The 2.00 in GW equals the bottom of the layer above, as this layer has no "gwa".
    AddLayer(*source, u"SSGSVGEO"_s, u"4"_s, {{7, u"gwf(2.6),gws(3.2 2200)"_s}});
    // One record has room for one "gwr" value; the second is kept as text in the rest field.
    AddLayer(*source, u"SSGSVGEO"_s, u"6"_s, {{7, u"gwr(4.5),gwr(4.7),sand"_s}});
    // Seven layers without additions, so the next one gets index 10. Sorted as text "10" stands
    // before "2", which is why 13.50 comes before 4.50 in the expected rows.
    for (int i = 3; i < 10; ++i)
        AddLayer(*source, u"SSGSVGEO"_s, QString::number(i + 4), {});
    AddLayer(*source, u"SSGSVGEO"_s, u"14"_s, {{7, u"gwa(13.5 12.03.2001)"_s}});
    TKOwned<TKClass_KolvexObject> dest = NewSEP3();
    Convert(*dest, *source);

    // Series 0, 1, 10, 2: their numbers as texts.
    struct Row {
        QString GW, GWF, GWS, GWR, Date, Kind, Rest;
    };
    const Row rows[] = {
        {u"1.80"_s, u"1.50"_s, {}, {}, u"01.01.1985"_s, {}, {}},
        {u"2.00"_s, u"2.60"_s, u"3.20"_s, {}, {}, u"ts"_s, {}},
        {u"13.50"_s, {}, {}, {}, u"12.03.2001"_s, {}, {}},
        {{}, {}, {}, u"4.50"_s, {}, {}, u"gwr(4.7)"_s},
    };
    const TKClass_Table* levels = dest->TABLES_FindTable(u"S3GRUNDW"_s);
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->GetRecordCount(), 4);
    for (qsizetype i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TKClass_Record* r = levels->GetRecord(i);
        EXPECT_EQ(r->GetValue(2), rows[i].GW);
        EXPECT_EQ(r->GetValue(3), rows[i].GWF);
        EXPECT_EQ(r->GetValue(4), rows[i].GWS);
        EXPECT_EQ(r->GetValue(6), rows[i].GWR);
        EXPECT_EQ(r->GetValue(7), rows[i].Date);
        EXPECT_EQ(r->GetValue(9), rows[i].Kind);
        EXPECT_EQ(r->GetValue(18), rows[i].Rest);
    }
    // The additions lose their ground-water and seepage expressions; without "S3PETRO" no layer
    // is converted.
    EXPECT_EQ(Value(*source, u"SSGSVGEO"_s, 0, 7), QString());
    // The ordinary code stays when the ground-water expressions next to it are cut out.
    EXPECT_EQ(Value(*source, u"SSGSVGEO"_s, 2, 7), u"sand"_s);
    EXPECT_EQ(dest->TABLES_GetRecordCount(u"S3SCHDAT"_s), 0);
    EXPECT_EQ(ErrList.Count(), 0);
}

// Data from the additional sheets is brought into the head and the filters. The filled fields of
// the first sheet are joined into the note with a label each; the empty D_TAGESBER is skipped.
TEST_F(SEP3ObjectTest, DIN4022SheetsAddNotesAndFilterTops)
{
    TKOwned<TKClass_KolvexObject> source = NewSource(
        u"SSGD4022"_s, {{u"D4022_01"_s, 3, {u"D_FACHAUFS@2"_s, u"D_TAGESBER"_s, u"D_PRJNUM"_s}},
                        {u"D4022_02"_s, 3, {u"D_ABFIVON1:N@2"_s, u"D_ABFIBIS1:N"_s, u"D_ABOKPR1"_s}}});
    AddValues(*source->TABLES_TableNeeded(u"D4022_01"_s), {{2, u"Mr X"_s}, {4, u"P-7"_s}});
    // A filter from 3 to 5 with the value 0.4, which is to reach the filter record with the same
    // range.
    AddValues(*source->TABLES_TableNeeded(u"D4022_02"_s), {{2, u"3"_s}, {3, u"5.0"_s}, {4, u"0.4"_s}});
    // The depths are compared as numbers: "3.0" to "5" matches "3" to "5.0". The next record
    // begins at the same depth but ends at 6, so it gets no value.
    AddValues(*source->TABLES_TableNeeded(u"ASBFILTR"_s), {{4, u"3.0"_s}, {5, u"5"_s}});
    AddValues(*source->TABLES_TableNeeded(u"ASBFILTR"_s), {{4, u"3"_s}, {5, u"6"_s}});
    TKOwned<TKClass_KolvexObject> dest = NewSEP3();
    Convert(*dest, *source);
    EXPECT_EQ(dest->GENDATA_GetFieldContent(u"NOTIZSTM"_s), u"Fachaufsicht: Mr X, Projektnummer: P-7"_s);
    EXPECT_EQ(Value(*dest, u"S3ASBFI"_s, 0, 6), u"0.4"_s);
    EXPECT_EQ(Value(*dest, u"S3ASBFI"_s, 1, 6), QString());
}

// The object has a SEP3 layer table of its own, PMVSCHS3. As the target has no title table, the
// result goes there and dest receives the names but no layers.
TEST_F(SEP3ObjectTest, PMVNHAWithoutTitleTableIsConvertedInPlace)
{
    AddDictionary(u"S3PETRO"_s, {u"G\tgravel"_s});
    TKOwned<TKClass_KolvexObject> source = NewCustomerObject(
        u"PMVNHA"_s, {u"LONGNAME"_s, u"SHORTNAME"_s},
        {{u"PMVSCHGE"_s, 2, kSourceLayerFields},
         {u"PMVSCHS3"_s, 2, QStringList{u"SART@6"_s} + kSEP3LayerFields.mid(1), 1u << D::OptDepthNumb},
         {u"SSGPROBE"_s, 9, {}}});
    source->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Well 9"_s, true, false);
    AddLayer(*source, u"PMVSCHGE"_s, u"2"_s, {{4, u"G"_s}});
    // An old record that has to be gone afterwards; the table is refilled, not extended.
    AddValues(*source->TABLES_TableNeeded(u"PMVSCHS3"_s), {{2, u"old"_s}});
    AddValues(*source->TABLES_TableNeeded(u"SSGPROBE"_s), {{5, u"P1"_s}});
    Script.ErrorLines[0] = {u"e1"_s};
    TKOwned<TKClass_KolvexObject> dest = NewSEP3(false);
    Convert(*dest, *source);
    const TKClass_Table* own = source->TABLES_FindTable(u"PMVSCHS3"_s);
    ASSERT_EQ(own->GetRecordCount(), 1);
    EXPECT_EQ(own->GetRecord(0)->GetValue(2), u"1"_s);        // the layer id, no version field
    EXPECT_EQ(own->GetRecord(0)->GetValue(8), u"c_G"_s);      // s + 9 with s = -1
    EXPECT_EQ(own->GetRecord(0)->GetValue(17), u"ERST"_s);
    // The own table has to report the change and the new record as inserted, since the source
    // object itself was altered.
    EXPECT_TRUE(own->GetTableData()->WasUpdateC);
    EXPECT_TRUE(own->GetTableData()->RecordIDs_RecordWasInserted(own->GetRecord(0)));
    EXPECT_EQ(dest->m_Sep3LocName, u"Well 9"_s);
    // Four lines for the heading of the object and four for the block of the one layer.
    EXPECT_EQ(ErrList.Count(), 8);
    // The source has a sample record, but in this case no sample table arises in the target.
    EXPECT_EQ(dest->TABLES_FindTable(u"S3PROBEN"_s), nullptr);
}


// The same conversion with the real tree converter and the SEP3 dictionaries, so it shows that the
// steps tested with the double fit together.
TEST_F(SEP3ObjectTest, EndToEndThroughTheTreeConverter)
{
    // Takes out the double installed by SetUp, so the conversion falls back to the tree converter.
    InstallKolvexSEP3ConverterFactory({});
    TSep3FixtureDictionaries dictionaries;
    // The dictionaries have to be in place during the conversion and are removed right after it,
    // before the results are read.
    dictionaries.Install();
    TKOwned<TKClass_KolvexObject> source = NewSource(u"SSGSTDV1"_s);
    AddLayer(*source, u"SSGSVGEO"_s, u"2"_s, {{3, u"q"_s}, {4, u"G"_s}, {5, u"fl"_s}, {6, u"gr"_s}, {13, u"rem"_s}});
    AddLayer(*source, u"SSGSVGEO"_s, u"4.5"_s, {{4, u"fs"_s}, {12, u"k1"_s}});
    TKOwned<TKClass_KolvexObject> dest = NewSEP3();
    dest->CONVERT_SEPToSEP3(*source, ErrList, &Statistic, nullptr, dictionaries.Transformer.get());
    dictionaries.Uninstall();
    const TKClass_Table* layers = dest->TABLES_FindTable(u"S3SCHDAT"_s);
    ASSERT_NE(layers, nullptr);
    ASSERT_EQ(layers->GetRecordCount(), 2);
    const TKClass_Record* first = layers->GetRecord(0);
    const TKClass_Record* second = layers->GetRecord(1);
    EXPECT_EQ(first->GetValue(6), u"2.0000"_s);
    EXPECT_EQ(first->GetValue(8), u"q"_s);
    EXPECT_EQ(first->GetValue(9), u"G"_s);
    EXPECT_EQ(first->GetValue(10), u"fl"_s);
    EXPECT_EQ(first->GetValue(11), u"gr"_s);
    EXPECT_EQ(first->GetValue(20), u"rem"_s);
    // The note lists the eleven source fields from STRAT to BEMERK, separated by slashes. Six of
    // them are empty between "gr" and "rem", which gives the seven slashes in a row.
    EXPECT_TRUE(first->GetValue(13).contains(u"q/G/fl/gr///////rem"_s));
    // The layer-text transformer's code replacement, with its action in the note.
    EXPECT_EQ(second->GetValue(3), u"2"_s);
    EXPECT_EQ(second->GetValue(6), u"4.5000"_s);
    EXPECT_EQ(second->GetValue(9), u"fS"_s);
    EXPECT_EQ(second->GetValue(17), u"k1"_s);
    EXPECT_TRUE(second->GetValue(13).contains(u"'fs'"_s));
    // The replacement of "fs" by "fS" concerns the output; the source layer has its original text
    // again.
    EXPECT_EQ(Value(*source, u"SSGSVGEO"_s, 1, 4), u"fs"_s);
    EXPECT_EQ(Statistic.m_LayerCnt, 2);
    EXPECT_EQ(Statistic.m_succLayerCnt, 2);
    EXPECT_EQ(ErrList.Count(), 0);
    EXPECT_EQ(Value(*dest, u"S3SCHTIT"_s, 0, 11), u"ERST"_s);
}


// The head is copied by name here: LONGNAME also fills ANAME, and SHORTNAME also fills AKBEZ. The
// rules then decide which further tables get a record.
TEST_F(SEP3ObjectTest, StateVariantHeadAndTablesNamedByTheTransformer)
{
    TKOwned<TKClass_KolvexObject> source = NewCustomerObject(
        u"SSGVOKST"_s, {},
        {{u"SSGVOKST"_s, 1, {u"LONGNAME"_s, u"SHORTNAME"_s, u"KIND"_s, u"ARCH"_s}, 1u << D::OptMainTab},
         {u"VOKSVGEO"_s, 2, kSourceLayerFields}});
    source->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Well 3"_s, true, false);
    source->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"W3"_s, true, false);
    source->GENDATA_SetFieldContent(u"KIND"_s, u"old"_s, true, false);
    TKOwned<TKClass_KolvexObject> dest = NewCustomerObject(
        u"ABDBSEP3"_s, {},
        {{u"S3STAMM"_s, 1, {u"LONGNAME"_s, u"SHORTNAME"_s, u"ANAME"_s, u"AKBEZ"_s, u"KIND"_s}, 1u << D::OptMainTab},
         {u"S3ARCHIV"_s, 3, {u"ARCH@2"_s, u"KIND"_s}},
         {u"S3SNDREG"_s, 3, {u"SNDID@2"_s, u"SNDNAME"_s, u"KIND"_s}},
         {u"S3SCHTIT"_s, 18, {u"NAME@3"_s, u"GROUP@11"_s, u"STATE"_s, u"KIND"_s}}});
    TKOwned<TKClass_DictCodeTransformer> transformer = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformer>();
    TKClass_DictCodeTransformDictionaries* rules = transformer->GetDictCodeTransformDictionaries();
    // Each rule carries the same code pair, so "new" in a target field shows that its rule was
    // applied and the value not just copied.
    const auto rule = [&](const QString& input, const QString& output, const QString& table) {
        TKClass_DictCodeTransformDictionary* r = rules->AddRule();
        r->SetFieldNameInput(input);
        r->SetFieldNameOutput(output);
        r->SetTableName(table);
        r->AddCodePair(u"old"_s, u"new"_s);
    };
    rule(u"KIND"_s, u"KIND"_s, u"S3STAMM"_s);
    rule(u"ARCH"_s, u"ARCH"_s, u"S3ARCHIV"_s);    // ARCH is empty: no archive record
    rule(u"KIND"_s, u"KIND"_s, u"S3SNDREG"_s);    // KIND is set: the register is filled
    dest->CONVERT_InitTransformer(transformer.get());
    Convert(*dest, *source);
    EXPECT_EQ(dest->m_Sep3LocName, u"Well 3"_s);
    EXPECT_EQ(dest->m_Sep3ShortName, u"W3"_s);
    for (const auto& [field, value] : QList<QPair<QString, QString>>{{u"LONGNAME"_s, u"Well 3"_s},
                                                                     {u"ANAME"_s, u"Well 3"_s},
                                                                     {u"SHORTNAME"_s, u"W3"_s},
                                                                     {u"AKBEZ"_s, u"W3"_s},
                                                                     {u"KIND"_s, u"new"_s}})
        EXPECT_EQ(dest->GENDATA_GetFieldContent(field), value) << field.toStdString();
    EXPECT_EQ(dest->TABLES_GetRecordCount(u"S3ARCHIV"_s), 0);
    // The rule supplies KIND alone; the number 1 and the name "Messung" are added by the
    // conversion.
    ASSERT_EQ(dest->TABLES_GetRecordCount(u"S3SNDREG"_s), 1);
    EXPECT_EQ(Value(*dest, u"S3SNDREG"_s, 0, 4), u"new"_s);
    EXPECT_EQ(Value(*dest, u"S3SNDREG"_s, 0, 2), u"1"_s);
    EXPECT_EQ(Value(*dest, u"S3SNDREG"_s, 0, 3), u"Messung"_s);
}

// The version numbers come from the source, here 4 and 7, and link titles and layers. The tags
// still follow the order, so version 7 is the second one and reads "SV02".
TEST_F(SEP3ObjectTest, PRAD2VersionsTakeTheirNumbersAndGroups)
{
    AddDictionary(u"S3PETRO"_s, {u"G\tgravel"_s});
    TKOwned<TKClass_KolvexObject> source = NewCustomerObject(
        u"PRADSTV2"_s, {u"LONGNAME"_s, u"SHORTNAME"_s},
        {{u"PRA2SVST"_s, 18, {u"NAME@3"_s}},
         {u"PRA2SVDA"_s, 19, QStringList{u"STRAT@4"_s, u"PETRO"_s}}});
    AddValues(*source->TABLES_TableNeeded(u"PRA2SVST"_s), {{2, u"4"_s}});
    AddValues(*source->TABLES_TableNeeded(u"PRA2SVST"_s), {{2, u"7"_s}});
    AddValues(*source->TABLES_TableNeeded(u"PRA2SVDA"_s), {{2, u"4"_s}, {3, u"2"_s}, {5, u"G"_s}});
    AddValues(*source->TABLES_TableNeeded(u"PRA2SVDA"_s), {{2, u"7"_s}, {3, u"3"_s}, {5, u"S"_s}});
    // Convert does not set the offset, unlike Run in the layer tests. With 0 the double would take
    // the stratigraphy column for the petrography.
    Script.SourceOffset = 1;
    TKOwned<TKClass_KolvexObject> dest = NewSEP3();
    Convert(*dest, *source);
    const TKClass_Table* titles = dest->TABLES_FindTable(u"S3SCHTIT"_s);
    ASSERT_NE(titles, nullptr);
    ASSERT_EQ(titles->GetRecordCount(), 2);
    EXPECT_EQ(titles->GetRecord(0)->GetValue(2), u"4"_s);
    EXPECT_EQ(titles->GetRecord(0)->GetValue(11), u"ERST"_s);
    EXPECT_EQ(titles->GetRecord(1)->GetValue(2), u"7"_s);
    EXPECT_EQ(titles->GetRecord(1)->GetValue(11), u"SV02"_s);
    // The kind is 1 for the second version too, as it is a version of its own and not an
    // interpretation.
    EXPECT_EQ(titles->GetRecord(1)->GetValue(13), u"1"_s);
    const TKClass_Table* layers = dest->TABLES_FindTable(u"S3SCHDAT"_s);
    ASSERT_EQ(layers->GetRecordCount(), 2);
    EXPECT_EQ(layers->GetRecord(0)->GetValue(2), u"4"_s);
    EXPECT_EQ(layers->GetRecord(1)->GetValue(2), u"7"_s);
    EXPECT_EQ(layers->GetRecord(1)->GetValue(9), u"c_S"_s);
}

} // namespace
} // namespace ConvertSEP3Test
