/*
 * Builds a small borehole with layers, sub-layers, ground types, property values and a sample, and
 * checks how this model is stored, named, shown and cleared. Models are compared through the bytes
 * they save, with a generic reader that lays open the record structure. Captions, validity and the
 * default standard depend on the configurations held in the fixture's Configs, which several tests
 * replace or clear. Each test therefore builds its own borehole and looks the configuration up
 * again after a change.
 */
#include "layers/TK_UGL_Borehole.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_Stream.h"
#include "core/util/FormatSettings.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "dictionaries/UGL_REG.h"
#include "layers/TK_UGL_Description.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/TK_UGL_GroundTypes.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_Properties.h"
#include "layers/TK_UGL_Property.h"
#include "layers/TK_UGL_Sample.h"
#include "layers/TK_UGL_SampleData.h"
#include "layers/TK_UGL_Samples.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/TK_UGL_SubLayers.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/layers/UGL_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_UGL_Borehole_test {
namespace {

// The saved bytes serve as the measure of equality: two models count as the same when they save
// the same bytes.
QByteArray streamBytes(TK_Kolvex& object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    object.SaveKolvexClassToStream(&buffer);
    return bytes;
}

// Loads into a newly created borehole, so nothing of the model that wrote the bytes can carry
// over. The copy is needed because QBuffer takes a pointer to a non-const array.
TKOwned<TKClass_UGL_Borehole> loadBorehole(const QByteArray& bytes)
{
    TKOwned<TKClass_UGL_Borehole> borehole = TK_Kolvex::CreateRoot<TKClass_UGL_Borehole>();
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    borehole->LoadKolvexClassFromStream(&buffer);
    return borehole;
}

// The class ids of the stream's object records, depth-first: "539(561(560(559(...))) ...)".
QString recordShape(const TK_KolvexLoaded& record)
{
    // Children that are not loaded records are skipped, and a record without children gets no
    // brackets: id 553 with three records of id 552 gives "553(552 552 552)".
    QString text = QString::number(record.LoadedKolvexClassID);
    QStringList children;
    for (TK_Object* child : record) {
        if (const auto* loaded = ObjectAs<TK_KolvexLoaded>(child))
            children << recordShape(*loaded);
    }
    return children.isEmpty() ? text : text + u'(' + children.join(u' ') + u')';
}

QString streamShape(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    TSReader reader(&buffer);
    // One byte with the value 1 precedes the first record and must be read before LoadItem.
    EXPECT_EQ(reader.ReadByte(), 1);
    // The records are read as generic TK_KolvexLoaded objects and not as model classes, so the
    // shape shows what the stream holds, whatever the model would make of it.
    TKOwned<TK_KolvexLoaded> loaded = TK_Kolvex::CreateShell<TK_KolvexLoaded>(nullptr);
    loaded->LoadItem(reader);
    return recordShape(*loaded);
}

// Adds only the builder to the fixture. The expected shapes, captions and counts in the tests
// below are all derived from this one borehole, so a change to it has to be carried through all of
// them.
class UGLBoreholeTest : public UGLFixture {
protected:
    // Two main layers, the first with two sub-layers, the second interbedded of Sand and Clay
    // with values; a sample with one layer.
    TKOwned<TKClass_UGL_Borehole> MakeBorehole()
    {
        TKOwned<TKClass_UGL_Borehole> borehole = NewBorehole();
        // The bottom depth is 1.5 and the ground type 1, Sand. The second layer is added without a
        // ground type, as it gets two of its own.
        TKClass_UGL_Layer* first = AddLayer(*borehole, 1.5, 1);
        SetValue(*first->GetUGL_Description()->MainGroundType(), 12, u"S,u"_s);
        first->SetDescriptionText(u"Sand, silty"_s);
        first->SetUserDescription(true);
        first->SetGroundUnit(u"Q"_s);
        // A sub-layer at a single depth: only the top is set, which is later shown as "at 0.50 m".
        // The Has flags, not the values, tell which depths count.
        TKClass_UGL_SubLayer* lens = AddSubLayer(*first);
        lens->SetTop(0.5);
        lens->SetHasTop(true);
        lens->SetPlotToGraphic(true);
        SetGroundType(*lens->GetUGL_Description()->MainGroundType(), 1);
        TKClass_UGL_SubLayer* band = AddSubLayer(*first);
        // Switching AtDepth off makes this a sub-layer with a range, "from 0.80 to 1.20 m", so it
        // needs both depths and both flags.
        band->SetAtDepth(false);
        band->SetTop(0.8);
        band->SetHasTop(true);
        band->SetBottom(1.2);
        band->SetHasBottom(true);
        SetGroundType(*band->GetUGL_Description()->MainGroundType(), 2);

        TKClass_UGL_Layer* second = AddLayer(*borehole, 3.0);
        TKClass_UGL_Description* description = second->GetUGL_Description();
        // The interbedding code has to be set first: CheckGroundTypeCount then brings the
        // collection to the two ground types that the code calls for. Without this step
        // GroundType(1) could not be filled below.
        description->SetInterbeddingCode(u"w"_s);
        description->CheckGroundTypeCount();
        SetGroundType(*description->GetUGL_GroundTypes()->GroundType(0), 1);
        SetValue(*description->GetUGL_GroundTypes()->GroundType(0), 12, u"G"_s);
        SetGroundType(*description->GetUGL_GroundTypes()->GroundType(1), 2);
        SetValue(*description->GetUGL_GroundTypes()->GroundType(1), 13, u"stiff"_s);

        TKClass_UGL_Sample* sample = AddSample(*borehole, u"AB12340007PRB001"_s, 1.0, 1.5);
        // This layer ends at 0.5, and in a sample that is shown in centimetres, "to 50 cm", unlike
        // the metres of the main layers.
        TKClass_UGL_Layer* sampleLayer = AddSampleLayer(*sample, 0.5, 1);
        sampleLayer->SetDescriptionText(u"Sand"_s);
        return borehole;
    }
};

TEST_F(UGLBoreholeTest, StreamLoadsIntoTheModelAndSavesBackByteIdentically)
{
    TKOwned<TKClass_UGL_Borehole> original = MakeBorehole();
    // In the shape below each Sand (554) carries three properties (552) and each Clay two, also
    // those without a value. An empty sub-layer collection (558) is still written, as in the
    // second layer and in the sample's layer.
    const QByteArray bytes = streamBytes(*original);
    // The records carry the class ids of the model.
    EXPECT_EQ(streamShape(bytes),
              u"539(561(560(559(556(555(554(553(552 552 552)))) 558(557(556(555(554(553(552 552 552))))) "
              "557(556(555(554(553(552 552))))))) 559(556(555(554(553(552 552 552)) 554(553(552 552)))) 558))) "
              "614(613(540(561(560(559(556(555(554(553(552 552 552)))) 558)))))))"_s);

    TKOwned<TKClass_UGL_Borehole> loaded = loadBorehole(bytes);
    // Equal bytes show that loading lost nothing that saving writes. A field missing from the
    // stream altogether would go unnoticed here, which is why single values are checked as well.
    EXPECT_EQ(streamBytes(*loaded), bytes);
    EXPECT_EQ(loaded->StandardId(), 3);
    const TKClass_UGL_Layers* layers = loaded->GetLayerData()->GetUGL_Layers();
    ASSERT_EQ(layers->Count(), 2);
    const TKClass_UGL_Layer* first = layers->Layer(0);
    EXPECT_DOUBLE_EQ(first->Bottom(), 1.5);
    EXPECT_EQ(first->DescriptionText(), u"Sand, silty"_s);
    EXPECT_TRUE(first->UserDescription());
    EXPECT_EQ(first->GroundUnit(), u"Q"_s);
    ASSERT_EQ(first->GetUGL_SubLayers()->Count(), 2);
    const TKClass_UGL_SubLayer* lens = first->GetUGL_SubLayers()->SubLayer(0);
    EXPECT_TRUE(lens->AtDepth());
    EXPECT_TRUE(lens->PlotToGraphic());
    // Only a top was set for this sub-layer, and the missing bottom has to survive as a flag.
    EXPECT_FALSE(lens->HasBottom());
    const TKClass_UGL_SubLayer* band = first->GetUGL_SubLayers()->SubLayer(1);
    EXPECT_FALSE(band->AtDepth());
    EXPECT_DOUBLE_EQ(band->Bottom(), 1.2);
    EXPECT_EQ(band->GetUGL_Description()->MainGroundType()->GroundTypeId(), 2);
    EXPECT_EQ(first->GetUGL_Description()->MainGroundType()->GetUGL_Properties()->FindByPropertyId(12)->PropertyValue(),
              u"S,u"_s);
    const TKClass_UGL_Description* interbedded = layers->Layer(1)->GetUGL_Description();
    EXPECT_EQ(interbedded->InterbeddingCode(), u"w"_s);
    // Asserted before index 1 is used; a lost second ground type should end the test here.
    ASSERT_EQ(interbedded->GetUGL_GroundTypes()->Count(), 2);
    EXPECT_EQ(interbedded->GetUGL_GroundTypes()->GroundType(1)->GetUGL_Properties()->FindByPropertyId(13)->PropertyValue(),
              u"stiff"_s);
    const TKClass_UGL_Samples* samples = loaded->GetSampleData()->GetUGL_Samples();
    ASSERT_EQ(samples->Count(), 1);
    EXPECT_EQ(samples->Sample(0)->INVID(), u"AB12340007PRB001"_s);
    EXPECT_EQ(samples->Sample(0)->GetLayerData()->GetUGL_Layers()->Layer(0)->DescriptionText(), u"Sand"_s);
    // Runtime fields are not stored.
    EXPECT_DOUBLE_EQ(samples->Sample(0)->SampleTop, 0.0);

    // The class XML the project database keeps of it reads back the same.
    const QString xml = original->SaveToClassXMLString();
    // The XML is taken from the original and loaded into a new borehole. Saving that to a stream
    // allows a comparison with the bytes from above, so both storage forms must carry the same
    // content.
    TKOwned<TKClass_UGL_Borehole> fromXml = TK_Kolvex::CreateRoot<TKClass_UGL_Borehole>();
    fromXml->LoadFromClassXMLString(xml);
    EXPECT_EQ(streamBytes(*fromXml), bytes);
}

TEST_F(UGLBoreholeTest, StandardIdZeroTakesTheFirstStandard)
{
    TKOwned<TKClass_UGL_Borehole> created = TK_Kolvex::CreateRoot<TKClass_UGL_Borehole>();
    // A new borehole already has the first standard of the configuration, here id 3, without any
    // loading.
    EXPECT_EQ(created->StandardId(), 3);

    TKOwned<TKClass_UGL_Borehole> none = MakeBorehole();
    none->SetStandardId(0);
    // The zero itself is written to the stream and replaced on loading. The same bytes are used
    // again below, where they give another result.
    const QByteArray withoutStandard = streamBytes(*none);
    EXPECT_EQ(loadBorehole(withoutStandard)->StandardId(), 3);
    // A set id stays, also one the configuration lacks.
    none->SetStandardId(5);
    EXPECT_EQ(loadBorehole(streamBytes(*none))->StandardId(), 5);

    // With no configuration there is no first standard to take, so the stored zero stays zero. A
    // new borehole gets zero too.
    Configs->Clear();
    EXPECT_EQ(loadBorehole(withoutStandard)->StandardId(), 0);
    EXPECT_EQ(TK_Kolvex::CreateRoot<TKClass_UGL_Borehole>()->StandardId(), 0);
}

TEST_F(UGLBoreholeTest, MissingStandardIsInvalidAndGeneratesNothing)
{
    TKOwned<TKClass_UGL_Borehole> borehole = MakeBorehole();
    TTK_ValidInfo info;
    EXPECT_TRUE(borehole->ClassIsValid(info));
    // The id 99 is kept although the configuration has no such standard; the lookup then returns
    // null and validation fails.
    borehole->SetStandardId(99);
    EXPECT_EQ(borehole->UGL_Conf_Standard(), nullptr);
    // The same info object is used for both validations, so the first result is cleared away.
    info.Clear();
    EXPECT_FALSE(borehole->ClassIsValid(info));
    EXPECT_EQ(info.ErrorMessage, u"No valid input standard is selected. Eventually the used standard is not available "
                                 "in your Kolvex installation. Stop editing and contact your Kolvex administrator."_s);
    TKClass_UGL_Layer* first = borehole->GetLayerData()->GetUGL_Layers()->Layer(0);
    // With no standard to generate from, the existing text must stay instead of being emptied.
    first->GenerateDescription();
    EXPECT_EQ(first->DescriptionText(), u"Sand, silty"_s);
    EXPECT_EQ(borehole->FindSpecialTranslationStyle(u"SHORTDESC"_s), nullptr);
    // Replacing text needs no standard. The count is 1 because "silty" occurs only in the first
    // layer's "Sand, silty"; the sample's layer just says "Sand".
    EXPECT_EQ(borehole->SearchAndReplace(u"geoldesc"_s, u"silty"_s, u"clayey"_s), 1);
}

TEST_F(UGLBoreholeTest, ConfigurationIsLookedUpAfterARefresh)
{
    TKOwned<TKClass_UGL_Borehole> borehole = MakeBorehole();
    // Used for the null check only. After a refresh the configuration is asked for again through
    // m_Config() and this pointer is left alone.
    const TKClass_UGL_Conf* before = borehole->m_Config();
    ASSERT_NE(before, nullptr);
    TKOwned<TKClass_UGL_Conf> changed = MakeConfiguration();
    changed->GetUGL_Conf_Standards()->Standard(0)->SetName(u"DIN 4023"_s);
    InstallConfiguration(*changed);
    // The changed configuration is installed first and then read in by the refresh. The borehole
    // itself is not touched, yet its caption has to show the new name of the standard.
    Configs->RefreshConfigs();
    ASSERT_NE(borehole->m_Config(), nullptr);
    EXPECT_EQ(borehole->UserClassName(), u"Object (DIN 4023)"_s);
    // Without configurations the lookup gives null, the caption loses its bracketed standard and
    // the borehole is no longer valid.
    Configs->Clear();
    EXPECT_EQ(borehole->m_Config(), nullptr);
    EXPECT_EQ(borehole->UserClassName(), u"Object"_s);
    TTK_ValidInfo info;
    EXPECT_FALSE(borehole->ClassIsValid(info));
}

TEST_F(UGLBoreholeTest, PresentationOfTheModel)
{
    TKOwned<TKClass_UGL_Borehole> borehole = MakeBorehole();
    const TKClass_UGL_Layers* layers = borehole->GetLayerData()->GetUGL_Layers();
    const TKClass_UGL_Layer* first = layers->Layer(0);
    const TKClass_UGL_SubLayer* lens = first->GetUGL_SubLayers()->SubLayer(0);
    const TKClass_UGL_SubLayer* band = first->GetUGL_SubLayers()->SubLayer(1);
    TKClass_UGL_Sample* sample = borehole->GetSampleData()->GetUGL_Samples()->Sample(0);
    // The sample's name is set by hand here, as the captions of the sample and of its layer data
    // are built from it.
    sample->SampleName = u"P1"_s;
    const TKClass_UGL_Layer* sampleLayer = sample->GetLayerData()->GetUGL_Layers()->Layer(0);

    // The object pointers lead into the borehole above, which must stay alive and unchanged while
    // the table is in use.
    struct Case {
        const char* Name;
        const TK_Kolvex* Object;
        QString English;
        QString German;
        qint32 Image;
        quint16 Change;
    };
    // The two languages differ only in the decimal sign, "1.50" against "1,50": the loop changes
    // the number format and not the language of the texts. The ground types are the one entry with
    // change message 0.
    const Case cases[] = {
        {"borehole", borehole.get(), u"Object (DIN)"_s, u"Object (DIN)"_s, 97, 296},
        {"layer data", borehole->GetLayerData(), u"Borehole log"_s, u"Borehole log"_s, 28, 296},
        {"layers", layers, u"Layers"_s, u"Layers"_s, 11, 296},
        {"main layer", first, u"to 1.50 m Sand"_s, u"to 1,50 m Sand"_s, 43, 296},
        {"interbedded layer", layers->Layer(1), u"to 3.00 m wechsellagernd Sand / Clay"_s,
         u"to 3,00 m wechsellagernd Sand / Clay"_s, 43, 296},
        {"ground types", layers->Layer(1)->GetUGL_Description()->GetUGL_GroundTypes(), u"Ground types"_s,
         u"Ground types"_s, 211, 0},
        {"ground type", first->GetUGL_Description()->MainGroundType(), u"Sand"_s, u"Sand"_s, 63, 296},
        {"sub-layers", first->GetUGL_SubLayers(), u"Sub-layers"_s, u"Sub-layers"_s, 44, 296},
        {"sub-layer at a depth", lens, u"at 0.50 m Sand"_s, u"at 0,50 m Sand"_s, 210, 296},
        {"sub-layer from and to", band, u"from 0.80 to 1.20 m Clay"_s, u"from 0,80 to 1,20 m Clay"_s, 210, 296},
        {"samples", borehole->GetSampleData()->GetUGL_Samples(), u"Samples"_s, u"Samples"_s, 77, 296},
        {"sample", sample, u"KP-P1 (1.00 m - 50 cm)"_s, u"KP-P1 (1,00 m - 50 cm)"_s, 110, 296},
        {"sample layer data", sample->GetLayerData(), u"KP-P1 (1.00 m - 50 cm)"_s, u"KP-P1 (1,00 m - 50 cm)"_s, 28, 296},
        {"sample layer", sampleLayer, u"to 50 cm Sand"_s, u"to 50 cm Sand"_s, 210, 296},
    };
    for (const QLocale::Language language : {QLocale::English, QLocale::German}) {
        // The format settings are global, so they are reset after the loop. The checks use
        // EXPECT_, which lets the loop run on to that reset even when one of them fails.
        InstallFormatSettings(FormatSettingsFromLocale(QLocale(language)));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Name);
            EXPECT_EQ(c.Object->UserClassName(), language == QLocale::German ? c.German : c.English);
            EXPECT_EQ(c.Object->ClassImageIndex(), c.Image);
            EXPECT_EQ(c.Object->ClassChangeMsg(), c.Change);
        }
    }
    ResetFormatSettings();
}

TEST_F(UGLBoreholeTest, TreeShowsLayersGroundTypesAndSamples)
{
    TKOwned<TKClass_UGL_Borehole> borehole = MakeBorehole();
    borehole->GetSampleData()->GetUGL_Samples()->Sample(0)->SampleName = u"P1"_s;
    RecordingTreeViewHandler view;
    borehole->SetTreeViewUI_Handler(&view);
    borehole->TreeViewUI_AddRootClassTree();
    // A layer with one ground type shows it directly, while the interbedded layer groups its two
    // under "Ground types". An empty "Sub-layers" node is still shown for a main layer, but the
    // sample's layer has none. The sample also leads straight to its layers, without a node for
    // its layer data.
    EXPECT_EQ(view.Shape(),
              u"Object (DIN)(Borehole log(Layers(to 1.50 m Sand(Sand Sub-layers(at 0.50 m Sand(Sand) "
              "from 0.80 to 1.20 m Clay(Clay))) to 3.00 m wechsellagernd Sand / Clay(Ground types(Sand Clay) "
              "Sub-layers))) Samples(KP-P1 (1.00 m - 50 cm)(Layers(to 50 cm Sand(Sand)))))"_s);
    // The view is declared after the borehole and so destroyed before it; the connection has to be
    // cut while both exist.
    borehole->TreeViewUI_ClearConnection();
}

TEST_F(UGLBoreholeTest, CollectionsAndClipboard)
{
    TKOwned<TKClass_UGL_Borehole> borehole = MakeBorehole();
    TKClass_UGL_Layer* second = borehole->GetLayerData()->GetUGL_Layers()->Layer(1);
    struct Case {
        const char* Name;
        const TK_Kolvex* Collection;
        TK_KolvexClass Item;
        quint16 Minimum;
    };
    // Only the ground types have a lower limit: an interbedded layer needs at least two. The other
    // collections may be emptied.
    const Case cases[] = {
        {"layers", borehole->GetLayerData()->GetUGL_Layers(), ClassOf<TKClass_UGL_Layer>(), 0},
        {"sub-layers", second->GetUGL_SubLayers(), ClassOf<TKClass_UGL_SubLayer>(), 0},
        {"samples", borehole->GetSampleData()->GetUGL_Samples(), ClassOf<TKClass_UGL_Sample>(), 0},
        {"ground types", second->GetUGL_Description()->GetUGL_GroundTypes(), ClassOf<TKClass_UGL_GroundType>(), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TCollectionOptions options;
        c.Collection->GetCollectionClassInfo(options);
        EXPECT_EQ(options.CollectionClass, c.Item);
        EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton);
        EXPECT_EQ(options.PropsMsg, 296);
        EXPECT_EQ(options.HintRes, 3256);
        EXPECT_EQ(options.MinItemCount, c.Minimum);
    }
    TTK_ClipboardInfo info;
    // The casts give the three different classes one pointer type, which the braced list needs.
    for (TK_Kolvex* none : {static_cast<TK_Kolvex*>(borehole.get()),
                            static_cast<TK_Kolvex*>(borehole->GetSampleData()->GetUGL_Samples()),
                            static_cast<TK_Kolvex*>(borehole->GetSampleData()->GetUGL_Samples()->Sample(0))}) {
        none->GetClipboardInfo(none->ClassType(), info);
        EXPECT_TRUE(info.ClipboardInfo.IsEmpty()) << none->ClassType()->ClassNameLatin1();
    }
    TKClass_UGL_GroundTypes* types = second->GetUGL_Description()->GetUGL_GroundTypes();
    // Asked about its own item class, the collection offers to add items and gives the name and
    // change message for them.
    types->GetClipboardInfo(ClassOf<TKClass_UGL_GroundType>(), info);
    EXPECT_TRUE(info.ClipboardInfo.Contains(tclpo_AddItems));
    EXPECT_EQ(info.ItemClassName, u"Ground type"_s);
    EXPECT_EQ(info.ItemsChangeMsg, 296);
    // The layers offer a new layer by the name of an empty one (asked of a shell that has no
    // description yet, as the tree's pop-up menu does).
    TKClass_UGL_Layers* layers = borehole->GetLayerData()->GetUGL_Layers();
    // An empty class asks for what can be created new. Only the start of the name is checked,
    // message 1150 and a space, and the rest is left open.
    layers->GetClipboardInfo(TK_KolvexClass(), info);
    EXPECT_TRUE(info.ClipboardInfo.Contains(tclpo_AddNewElement));
    EXPECT_TRUE(info.ItemClassName.startsWith(GetResMessage(1150) + u' ')) << info.ItemClassName.toStdString();
}

TEST_F(UGLBoreholeTest, StandardChangeClearsAllLayers)
{
    TKOwned<TKClass_UGL_Borehole> borehole = MakeBorehole();
    // Clearing reaches the layers of the borehole and also those inside each sample, but the
    // samples themselves stay.
    borehole->ClearAllDescriptionsAfterStandardChange();
    EXPECT_EQ(borehole->GetLayerData()->GetUGL_Layers()->Count(), 0);
    // The sample must still be there before its layers are looked at through index 0.
    ASSERT_EQ(borehole->GetSampleData()->GetUGL_Samples()->Count(), 1);
    EXPECT_EQ(borehole->GetSampleData()->GetUGL_Samples()->Sample(0)->GetLayerData()->GetUGL_Layers()->Count(), 0);
}

} // namespace
} // namespace TK_UGL_Borehole_test
