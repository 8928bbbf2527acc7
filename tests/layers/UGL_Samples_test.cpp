// The samples of a configurable layer description in step with the object's sample table, and
// the runtime tables and texts built from them.

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/util/FormatSettings.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "layers/LayersStart.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Description.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_Sample.h"
#include "layers/TK_UGL_SampleData.h"
#include "layers/TK_UGL_Samples.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/TK_UGL_SubLayers.h"
#include "projects/KolvexObjectClassData.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/layers/UGL_fixture.h"

#include <QtCore/QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace UGL_Samples_test {
namespace {

// Checks how a borehole description keeps its samples in step with the K1SAMPLE records, and what
// is built from those samples: the runtime log %K1SMPGD and the %SMPDESC texts. The fixture makes
// a project object, takes the borehole from it and keeps the sample list at hand. A test adds
// records, samples or sample layers, runs a preparation on the borehole or the project object,
// then reads the result back through the lists and tables. SampleList and RuntimeLog turn the
// state into one line of text, so that a single comparison covers order, depths and count.
class UGLSamplesTest : public UGLFixture {
protected:
    void SetUp() override
    {
        UGLFixture::SetUp();
        NewObjectAndBorehole();
    }
    // Also called in the middle of a test when a case needs an object on which nothing has been
    // prepared yet. It replaces the object, so pointers taken from the former one must not be used
    // afterwards.
    void NewObjectAndBorehole()
    {
        Object = NewObject();
        Borehole = BoreholeOf(*Object);
        ASSERT_NE(Borehole, nullptr);
        Samples = Borehole->GetSampleData()->GetUGL_Samples();
    }
    TKClass_TableData* LayerTableData() const { return Object->TABLES_FindTable(u"K1GROUND"_s)->GetTableData(); }
    // One entry per sample in list order, made of INVID, type, top and number of layers, for
    // example "AB12340007PRB001 KP 1 1".
    QString SampleList() const
    {
        QStringList list;
        for (qsizetype i = 0; i < Samples->Count(); ++i) {
            const TKClass_UGL_Sample* sample = Samples->Sample(i);
            list << sample->INVID() + u' ' + sample->SampleType + u' ' + QString::number(sample->SampleTop) + u' ' +
                        QString::number(sample->GetLayerData()->GetUGL_Layers()->Count());
        }
        return list.join(u" | ");
    }
    // The bottoms of the runtime sample log, "*" marking fillers.
    QString RuntimeLog() const
    {
        const TKClass_Table* table = Object->TABLES_FindTable(u"%K1SMPGD"_s);
        // A missing table and a table without a borehole as its class data both give "none", which
        // keeps them apart from a log that exists but has no layers, whose text is empty.
        const auto* runtime = table ? ObjectAs<TKClass_UGL_Borehole>(table->GetTableClassData()) : nullptr;
        if (!runtime)
            return u"none"_s;
        QStringList list;
        const TKClass_UGL_Layers* layers = runtime->GetLayerData()->GetUGL_Layers();
        for (qsizetype i = 0; i < layers->Count(); ++i)
            list << QString::number(layers->Layer(i)->GetTop()) + u'-' + QString::number(layers->Layer(i)->Bottom()) +
                        (layers->Layer(i)->RuntimeEmptySampleLayer ? u"*"_s : QString());
        return list.join(u' ');
    }

    // Borehole and Samples are plain pointers obtained through this object, so the three are
    // reassigned together.
    TKOwned<TKClass_KolvexObject> Object;
    TKClass_UGL_Borehole* Borehole = nullptr;
    TKClass_UGL_Samples* Samples = nullptr;
};

// Covers matching by INVID, the filter by test type, the order by depth and the flag that marks
// the layer table as changed.
TEST_F(UGLSamplesTest, SamplesFollowTheSampleTableByTestType)
{
    // The records are deliberately not in depth order: 1.00 comes before 0.2. The third has a type
    // that the fixture's configuration does not list.
    AddSampleRecord(*Object, u"AB12340007PRB001"_s, u"1.00"_s, u"1.50"_s, u"P1"_s, u"KP"_s);
    AddSampleRecord(*Object, u"AB12340007PRB002"_s, u"0.2"_s, u"0.4"_s, u"P2"_s, u"SP"_s);
    AddSampleRecord(*Object, u"AB12340007PRB003"_s, u"2"_s, u"3"_s, u"P3"_s, u"XX"_s);
    // Kept although its INVID differs in case, with its layer; gone because no record lists it.
    AddSampleLayer(*AddSample(*Borehole, u"ab12340007prb001"_s, 0, 0), 0.2);
    AddSampleLayer(*AddSample(*Borehole, u"AB12340007PRB009"_s, 0, 0), 0.3);
    // Cleared after the samples were added, so that a set flag further down can only come from the
    // preparation.
    LayerTableData()->WasUpdateC = false;

    Borehole->UGL_PrepareSamples();
    // The samples are sorted by top, 0.2 before 1, and PRB002 is new without layers. The kept
    // sample has taken over the record's spelling of the INVID and still has its one layer. XX is
    // left out because of its type.
    EXPECT_EQ(SampleList(), u"AB12340007PRB002 SP 0.2 0 | AB12340007PRB001 KP 1 1"_s);
    EXPECT_TRUE(LayerTableData()->WasUpdateC);
    // This is the sample that was added with depths 0 and 0, so its name and its bottom of 1.5
    // come from the record.
    const TKClass_UGL_Sample* kp = Samples->Sample(1);
    EXPECT_EQ(kp->SampleName, u"P1"_s);
    EXPECT_DOUBLE_EQ(kp->SampleBottom, 1.5);
    // The name shows the top in metres with the locale's decimal sign and then the length: 1.5 -
    // 1.0 = 0.5 m, written as 50 cm. The settings are global to the formatting, hence the reset
    // right after the check.
    InstallFormatSettings(FormatSettingsFromLocale(QLocale(QLocale::German)));
    EXPECT_EQ(kp->UserClassName(), u"KP-P1 (1,00 m - 50 cm)"_s);
    ResetFormatSettings();

    // Nothing to change: the table is not marked.
    LayerTableData()->WasUpdateC = false;
    Borehole->UGL_PrepareSamples();
    EXPECT_FALSE(LayerTableData()->WasUpdateC);
    EXPECT_EQ(Samples->Count(), 2);

    // Without test types every sample is listed; after loading the object the preparation runs.
    TKOwned<TKClass_UGL_Conf> configuration = MakeConfiguration();
    configuration->GetUGL_Conf_Standards()->Standard(0)->GetUGL_Conf_Samples()->SetSampleTypes(QString());
    InstallConfiguration(*configuration);
    auto* prepared = dynamic_cast<IKolvexObjectClassData*>(Borehole);
    ASSERT_NE(prepared, nullptr);
    EXPECT_FALSE(prepared->NamesItsObject());
    Borehole->UGL_PrepareSamples();
    // XX now joins the list, placed last by its top of 2, while the layer of PRB001 has survived
    // another run.
    EXPECT_EQ(SampleList(), u"AB12340007PRB002 SP 0.2 0 | AB12340007PRB001 KP 1 1 | AB12340007PRB003 XX 2 0"_s);

    // Outside an object nothing happens.
    TKOwned<TKClass_UGL_Borehole> alone = NewBorehole();
    // No record stands behind this sample. Inside an object it would be dropped like PRB009 above;
    // here it has to stay.
    AddSample(*alone, u"X"_s, 0, 1);
    alone->UGL_PrepareSamples();
    EXPECT_EQ(alone->GetSampleData()->GetUGL_Samples()->Count(), 1);
}

// An INVID is rebuilt from its parts: the first six characters are the project, the next four
// digits the object number, and the rest stays as it is.
TEST_F(UGLSamplesTest, SamplesFollowANewProjectAndObjectNumber)
{
    AddSample(*Borehole, u"ABCDEF0001BOR001"_s, 0, 1);
    Samples->ChangeINVID(u"PRJ001"_s, 7);
    // ABCDEF + 0001 + BOR001 becomes PRJ001 + 0007 + BOR001, with the 7 padded to four digits.
    EXPECT_EQ(Samples->Sample(0)->INVID(), u"PRJ0010007BOR001"_s);

    // Through the project object: the sample records and the samples of the description.
    AddSampleRecord(*Object, u"AB12340007PRB001"_s, u"1"_s, u"2"_s, u"P1"_s, u"KP"_s);
    Samples->Sample(0)->SetINVID(u"AB12340007PRB001"_s);
    Object->INVID_ChangePRBINVID(u"XY9876"_s, 12);
    // Record and sample must change together, because UGL_PrepareSamples pairs them by INVID and
    // would drop a sample whose record has another one.
    EXPECT_EQ(Object->TABLES_FindTable(u"K1SAMPLE"_s)->GetRecord(0)->GetValue(2), u"XY98760012PRB001"_s);
    EXPECT_EQ(Samples->Sample(0)->INVID(), u"XY98760012PRB001"_s);
    // -1 keeps the object's own number.
    Object->INVID_ChangeINVID(u"CD5555"_s, -1);
    // The digits go back from 0012 to 0007, so -1 puts in the object's number and does not simply
    // leave the digits found in the INVID.
    EXPECT_EQ(Samples->Sample(0)->INVID(), u"CD55550007PRB001"_s);
    EXPECT_EQ(Samples->GetLayerDataFromSample(u"CD55550007PRB001"_s), Samples->Sample(0)->GetLayerData());
    // This lookup is case-sensitive, unlike the matching in UGL_PrepareSamples.
    EXPECT_EQ(Samples->GetLayerDataFromSample(u"cd55550007prb001"_s), nullptr);
}

// The log lays the samples' layers along the borehole, fills gaps with marked layers and lets the
// earlier sample win where two overlap.
TEST_F(UGLSamplesTest, RuntimeSampleLogCoversTheSamplesWithoutOverlaps)
{
    struct Case {
        const char* Name;
        QList<std::pair<double, double>> Samples;
        QString Log;
    };
    // In the overlap case 0-2 and 1-3 share the metre from 1 to 2; it stays with the first sample
    // and the second starts at 2. A sample of 1-2 inside 0-3 has nothing left and gives no layer.
    // A first sample at 0.5 gets a filler from 0 above it.
    const Case cases[] = {
        {"gap filled", {{0, 1}, {2, 3}}, u"0-1 1-2* 2-3"_s},
        {"overlap cut", {{0, 2}, {1, 3}}, u"0-2 2-3"_s},
        {"inside an earlier sample", {{0, 3}, {1, 2}}, u"0-3"_s},
        {"gap at the top", {{0.5, 1}}, u"0-0.5* 0.5-1"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case needs a new object, since a log that has been prepared once is not built
        // again.
        NewObjectAndBorehole();
        for (const auto& [top, bottom] : c.Samples) {
            TKClass_UGL_Sample* sample = AddSample(*Borehole, u"AB12340007PRB001"_s, top, bottom);
            // Bottoms of sample layers count from the top of the sample, not from the ground
            // surface, so a layer filling the sample 2-3 has the bottom 1. The log turns this back
            // into borehole depths.
            AddSampleLayer(*sample, bottom - top, 1)->SetDescriptionText(u"sample layer"_s);
        }
        Borehole->PrepareRuntimeSampleBorelog();
        EXPECT_EQ(RuntimeLog(), c.Log);
    }
    // From here on the object is the one of the last case, whose log is 0-0.5* 0.5-1.
    const TKClass_TableStructure* structure = Object->TABLES_FindStructure(u"%K1SMPGD"_s);
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(structure->Description()->Tab_Opt(), 1281u);
    EXPECT_EQ(structure->Description()->Tab_Type(), 2);
    EXPECT_EQ(structure->Description()->Tab_LanguageID(), 9);
    EXPECT_EQ(structure->Description()->Tab_Name(), u"Sample ground descriptions"_s);
    // The runtime table has as many fields as the ground table.
    EXPECT_EQ(structure->FieldDefs()->Count(), Object->TABLES_FindStructure(u"K1GROUND"_s)->FieldDefs()->Count());
    const auto* runtime = ObjectAs<TKClass_UGL_Borehole>(Object->TABLES_FindTable(u"%K1SMPGD"_s)->GetTableClassData());
    // Layer 0 is the filler at the top and has no text; layer 1 carries the text of the sample's
    // layer.
    EXPECT_TRUE(runtime->GetLayerData()->GetUGL_Layers()->Layer(0)->DescriptionText().isEmpty());
    EXPECT_EQ(runtime->GetLayerData()->GetUGL_Layers()->Layer(1)->DescriptionText(), u"sample layer"_s);
    EXPECT_EQ(runtime->StandardId(), Borehole->StandardId());
    // Prepared once per loaded object.
    AddSample(*Borehole, u"AB12340007PRB002"_s, 5, 6);
    AddSampleLayer(*Samples->Sample(Samples->Count() - 1), 1.0);
    // A rebuild would have to show the new sample too, as 0-0.5* 0.5-1 1-5* 5-6. The unchanged log
    // proves that the second call leaves the existing table alone.
    Borehole->PrepareRuntimeSampleBorelog();
    EXPECT_EQ(RuntimeLog(), u"0-0.5* 0.5-1"_s);
}

TEST_F(UGLSamplesTest, SampleDescriptionsJoinTheLayerTexts)
{
    AddSampleRecord(*Object, u"AB12340007PRB001"_s, u"1"_s, u"2"_s, u"P1"_s, u"KP"_s);
    AddSampleRecord(*Object, u"AB12340007PRB002"_s, u"2"_s, u"3"_s, u"P2"_s, u"KP"_s);
    TKClass_Table* table = Object->TABLES_FindTable(u"K1SAMPLE"_s);
    TKClass_UGL_Sample* first = AddSample(*Borehole, u"AB12340007PRB001"_s, 1, 2);
    // The text holds the three kinds of line break, \r\n, \r and \n. Each becomes one space, so
    // \r\n must not turn into two.
    AddSampleLayer(*first, 0.5)->SetDescriptionText(u"Sand,\r\nfine\rgrey\nloose"_s);
    AddSampleLayer(*first, 1.0)->SetDescriptionText(u"Clay"_s);
    AddSample(*Borehole, u"AB12340007PRB002"_s, 2, 3);   // no layers
    AddSampleLayer(*AddSample(*Borehole, u"AB12340007PRB099"_s, 3, 4), 1.0)->SetDescriptionText(u"no record"_s);

    Borehole->PrepareRuntimeSampleDescriptions();
    // The field is added at run time, so its index has to be looked up. It must be present both in
    // the table, where the values are stored, and in the structure, which is checked next.
    const qint32 field = table->GetFieldDefs()->FindFieldIndex(u"%SMPDESC"_s);
    ASSERT_GE(field, 0);
    const TKClass_FieldDef* definition = Object->TABLES_FindStructure(u"K1SAMPLE"_s)->FieldDefs()->FindFieldDef(u"%SMPDESC"_s);
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->Field_Type(), u"M"_s);
    EXPECT_EQ(definition->Field_Long(), u"Ground description"_s);
    // The layer texts follow each other in list order, each closed with a full stop and separated
    // by a space.
    EXPECT_EQ(table->GetRecord(0)->GetValue(field), u"Sand, fine grey loose. Clay."_s);
    // A sample without layers gives an empty value, not a lone full stop.
    EXPECT_TRUE(table->GetRecord(1)->GetValue(field).isEmpty());
    // A second run adds no second field.
    const qsizetype fields = table->GetFieldDefs()->Count();
    Borehole->PrepareRuntimeSampleDescriptions();
    EXPECT_EQ(table->GetFieldDefs()->Count(), fields);
}

// One call on the project object has to do the whole preparation: the SHORTDESC field of the
// ground table, the runtime log and the sample descriptions.
TEST_F(UGLSamplesTest, PreparedForDrawingThroughTheProjectObject)
{
    InstallLayersServices();
    AddSampleRecord(*Object, u"AB12340007PRB001"_s, u"0"_s, u"1"_s, u"P1"_s, u"KP"_s);
    AddSampleLayer(*AddSample(*Borehole, u"AB12340007PRB001"_s, 0, 1), 1.0)->SetDescriptionText(u"Sand"_s);
    // The layers services are installed just for this call; the checks below read what it has left
    // in the object.
    Object->RUNTIME_PrepareForGraphic();
    RemoveLayersServices();
    EXPECT_TRUE(Object->TABLES_FindTable(u"K1GROUND"_s)->GetFieldDefs()->HasField(u"SHORTDESC"_s));
    EXPECT_TRUE(Object->TABLES_FindStructure(u"K1GROUND"_s)->FieldDefs()->HasField(u"SHORTDESC"_s));
    EXPECT_EQ(RuntimeLog(), u"0-1"_s);
    const TKClass_Table* samples = Object->TABLES_FindTable(u"K1SAMPLE"_s);
    EXPECT_EQ(samples->GetRecord(0)->GetValue(u"%SMPDESC"_s), u"Sand."_s);
}

// The replacement runs through layers, sub-layers and sample layers. The result is the number of
// texts changed, not of matches found.
TEST_F(UGLSamplesTest, SearchAndReplaceInTextsAndGroundUnits)
{
    TKClass_UGL_Layer* layer = AddLayer(*Borehole, 1.0);
    layer->SetDescriptionText(u"Sand, Sand"_s);
    layer->SetGroundUnit(u"Sand unit"_s);
    TKClass_UGL_SubLayer* sub = AddSubLayer(*layer);
    sub->SetDescriptionText(u"lens of Sand"_s);
    TKClass_UGL_Layer* sampleLayer = AddSampleLayer(*AddSample(*Borehole, u"S1"_s, 0, 1), 1.0);
    sampleLayer->SetDescriptionText(u"sand"_s);

    // A field name that is not known changes nothing and returns 0.
    EXPECT_EQ(Borehole->SearchAndReplace(u"Other"_s, u"Sand"_s, u"Kies"_s), 0);
    // The field name is matched without regard to case, the search text with regard to it. "Sand,
    // Sand" counts once and loses just its first match, the sub-layer is the second hit, and
    // "sand" in the sample layer does not match.
    EXPECT_EQ(Borehole->SearchAndReplace(u"geoldesc"_s, u"Sand"_s, u"Kies"_s), 2);
    EXPECT_EQ(layer->DescriptionText(), u"Kies, Sand"_s);
    EXPECT_EQ(sub->DescriptionText(), u"lens of Kies"_s);
    EXPECT_EQ(sampleLayer->DescriptionText(), u"sand"_s);
    EXPECT_EQ(layer->GroundUnit(), u"Sand unit"_s);
    EXPECT_EQ(Borehole->SearchAndReplace(u"GROUNDUNIT"_s, u"Sand"_s, u"Q"_s), 1);
    EXPECT_EQ(layer->GroundUnit(), u"Q unit"_s);
    // Lower case now finds the sample layer alone: "Kies, Sand" and "lens of Kies" do not contain
    // "sand".
    EXPECT_EQ(Borehole->SearchAndReplace(u"GEOLDESC"_s, u"sand"_s, u"clay"_s), 1);
    EXPECT_EQ(sampleLayer->DescriptionText(), u"clay"_s);
    EXPECT_EQ(Borehole->SearchAndReplace(u"GEOLDESC"_s, QString(), u"x"_s), 0);
}

TEST_F(UGLSamplesTest, SampleLayersByDepthAndNewLayersOfASample)
{
    TKClass_UGL_Sample* first = AddSample(*Borehole, u"AB12340007PRB001"_s, 1.0, 2.0);
    TKClass_UGL_Layer* upper = AddSampleLayer(*first, 0.4, 1);
    TKClass_UGL_Layer* lower = AddSampleLayer(*first, 1.0, 2);
    TKClass_UGL_SampleData* data = Borehole->GetSampleData();
    // With true the depth must equal the top of a layer; the INVID is compared without regard to
    // case.
    EXPECT_EQ(data->FindLayerByFromDepth(u"ab12340007prb001"_s, 0.0, true), upper);
    EXPECT_EQ(data->FindLayerByFromDepth(u"AB12340007PRB001"_s, 0.4, true), lower);
    EXPECT_EQ(data->FindLayerByFromDepth(u"AB12340007PRB001"_s, 0.2, true), nullptr);
    // With false the layer containing the depth is returned. The top belongs to the layer and the
    // bottom does not, so 0.4 gives the lower layer and 1.0, the end of the sample, gives none.
    EXPECT_EQ(data->FindLayerByFromDepth(u"AB12340007PRB001"_s, 0.2, false), upper);
    EXPECT_EQ(data->FindLayerByFromDepth(u"AB12340007PRB001"_s, 0.4, false), lower);
    EXPECT_EQ(data->FindLayerByFromDepth(u"AB12340007PRB001"_s, 1.0, false), nullptr);
    EXPECT_EQ(data->FindLayerByFromDepth(u"OTHER"_s, 0.0, true), nullptr);
    upper->WasAddedToReport = true;
    data->ResetWasAddedToReportFlag();
    EXPECT_FALSE(upper->WasAddedToReport);

    // The first layer the user adds to the next sample copies the last one before; its bottom
    // is the sample's length. Sample layers have no sub-layers.
    TKClass_UGL_Sample* second = AddSample(*Borehole, u"AB12340007PRB002"_s, 3.0, 3.8);
    lower->SetDescriptionText(u"Clay"_s);
    TKClass_UGL_Layer* added = second->GetLayerData()->GetUGL_Layers()->AddLayer();
    // Adding the layer to the list does not fill it in; this call does. It looks back to the
    // sample before, takes text and ground type 2 from its last layer, and sets the bottom to 3.8
    // - 3.0 = 0.8.
    added->AfterUserAddCollectionItem();
    EXPECT_EQ(added->DescriptionText(), u"Clay"_s);
    EXPECT_EQ(added->GetUGL_Description()->MainGroundType()->GroundTypeId(), 2);
    EXPECT_DOUBLE_EQ(added->Bottom(), 0.8);
    TKClass_UGL_Layer* next = second->GetLayerData()->GetUGL_Layers()->AddLayer();
    next->AfterUserAddCollectionItem();
    // The second layer of the same sample copies no text, though its bottom is again the sample's
    // length.
    EXPECT_TRUE(next->DescriptionText().isEmpty());
    EXPECT_DOUBLE_EQ(next->Bottom(), 0.8);
    AddSubLayer(*next);
    // Sub-layers that have got into a sample layer are removed here.
    next->AfterInitProperties();
    EXPECT_EQ(next->GetUGL_SubLayers()->Count(), 0);
    EXPECT_EQ(next->ClassImageIndex(), 210);
}

} // namespace
} // namespace UGL_Samples_test
