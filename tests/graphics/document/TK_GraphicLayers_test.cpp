/*
 * Checks a drawing-layer object: its list of numbered and named layers, the lookup tables that
 * list keeps per layer number, and the questions asked about a graphic element by its layer
 * number. A test starts from a new object whose list already holds layer 1, adds or alters layers,
 * then reads back numbers, tables and answers. Two tests also write the object to a byte buffer
 * and load it into a second object. The helper that adds layers does not sort, so a test that
 * depends on name order has to sort first or go through a call that does.
 */
#include "graphics/document/TK_GraphicLayers.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace TK_GraphicLayers_test {
namespace {

class GraphicLayersTest : public GraphicsDocumentFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the object is created and
        // released while everything the base provides still exists.
        GraphicsDocumentFixture::SetUp();
        Graphic = TK_Kolvex::CreateRoot<TKClass_GraphicLayers>();
    }
    void TearDown() override
    {
        Graphic.reset();
        GraphicsDocumentFixture::TearDown();
    }
    TKClass_Layers& Layers() const { return *Graphic->Layers(); }
    // A layer of the number and name, appended without sorting.
    TKClass_Layer* Add(quint8 number, const QString& name, qint32 options = 1) const
    {
        // The default options value 1 sets just the visible bit. The helper does not check whether
        // the number is free, so callers pick one that no layer holds.
        auto* layer = ObjectAs<TKClass_Layer>(Layers().AddClassToCollection(ClassOf<TKClass_Layer>()));
        layer->SetName(name);
        layer->SetNumber(number);
        layer->SetOptions(options);
        return layer;
    }
    static QByteArray Stored(TK_Kolvex& Object)
    {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        Object.SaveKolvexClassToStream(&buffer);
        return buffer.data();
    }
    static TKOwned<TKClass_GraphicLayers> Loaded(const QByteArray& Bytes)
    {
        QBuffer buffer;
        // QBuffer ignores setData once it is open, so the bytes go in before open. Reading then
        // starts at position 0.
        buffer.setData(Bytes);
        buffer.open(QIODevice::ReadOnly);
        auto loaded = TK_Kolvex::CreateRoot<TKClass_GraphicLayers>();
        loaded->LoadKolvexClassFromStream(&buffer);
        return loaded;
    }
    QStringList Names() const
    {
        QStringList names;
        // The names come in list order, so comparing them checks the sorting as well as the
        // contents.
        for (qsizetype i = 0; i < Layers().Count(); ++i)
            names.append(Layers().Layer(i)->Name());
        return names;
    }

    TKOwned<TKClass_GraphicLayers> Graphic;
};

TEST_F(GraphicLayersTest, AnEmptyListGetsLayerOne)
{
    EXPECT_EQ(GetKolvexClass(GraphicLayersClassID).Descriptor(), ClassOf<TKClass_GraphicLayers>());
    // An ASSERT, because the lines below index layer 0 and must not run on an empty list.
    ASSERT_EQ(Layers().Count(), 1);
    EXPECT_EQ(Layers().Layer(0)->Number(), 1);
    EXPECT_EQ(Layers().Layer(0)->Name(), QStringLiteral("Layer 1"));
    EXPECT_TRUE(Layers().Layer(0)->Visible());
    EXPECT_EQ(Graphic->ActLayer(), 1);
    EXPECT_FALSE(Graphic->UseAllLayers());
    EXPECT_EQ(Graphic->UserClassName(), QStringLiteral("Drawing layer"));
    EXPECT_EQ(Graphic->HelpClassID(), 2404);
    EXPECT_EQ(Graphic->ClassImageIndex(), 11);

    // A document whose stored list is empty loads with the same single layer.
    Layers().FreeAll();
    Graphic->SetActLayer(1);
    const auto loaded = Loaded(Stored(*Graphic));
    ASSERT_EQ(loaded->Layers()->Count(), 1);
    EXPECT_EQ(loaded->Layers()->Layer(0)->Number(), 1);
    EXPECT_EQ(loaded->Layers()->Layer(0)->Name(), QStringLiteral("Layer 1"));
    // The layer made during loading must reach the visibility table too; with entry 0 its elements
    // would count as not drawn.
    EXPECT_EQ(loaded->Layers()->LayerVisTab()[1], 1);
    EXPECT_EQ(loaded->ActLayer(), 1);
}

TEST_F(GraphicLayersTest, NumbersNamesAndTheLimit)
{
    Add(2, QStringLiteral("Layer 2"));
    Add(4, QStringLiteral("Zeta"));
    TKClass_Layer* added = Layers().AddNewLayer(QStringLiteral("Alpha"));
    // Numbers 1, 2 and 4 are taken, so the lowest gap, 3, is given out rather than 5.
    EXPECT_EQ(added->Number(), 3);
    EXPECT_TRUE(added->Visible());
    // The new layer is sorted to the front by name. From here on index and number differ: number 4
    // sits at index 3.
    EXPECT_EQ(Names(), (QStringList{"Alpha", "Layer 1", "Layer 2", "Zeta"}));
    EXPECT_EQ(Layers().LayerVisTab()[3], 1);
    EXPECT_EQ(Layers().IdxByNumber(4), 3);
    EXPECT_EQ(Layers().IdxByNumber(9), -1);
    EXPECT_EQ(Layers().NameByNumber(2), QStringLiteral("Layer 2"));
    EXPECT_EQ(Layers().NameByNumber(9), QString());
    EXPECT_EQ(Layers().ByNumber(9), nullptr);
    qint32 number = 0;
    // One overload reports success and writes the number to its second argument; the other returns
    // the number itself, or -1 when no name matches.
    EXPECT_TRUE(Layers().NumberByName(QStringLiteral("layer 2"), number));
    EXPECT_EQ(number, 2);
    EXPECT_EQ(Layers().NumberByName(QStringLiteral("LAYER 2")), 2);
    EXPECT_EQ(Layers().NumberByName(QStringLiteral("Layer 7")), -1);
    EXPECT_FALSE(Layers().NumberByName(QStringLiteral("Layer 7"), number));
    EXPECT_EQ(Layers().FindLayer(QStringLiteral("zeta"))->Number(), 4);
    // LayerNeeded takes the existing layer of the name, ignoring case.
    EXPECT_EQ(Layers().LayerNeeded(QStringLiteral("ALPHA")), added);
    // No layer has this name, so one is created. Numbers 1 to 4 are in use by now, which makes 5
    // the first free one.
    EXPECT_EQ(Layers().LayerNeeded(QStringLiteral("Beta"))->Number(), 5);

    // Two names that differ only in case: the first in (case-sensitive) sort order wins.
    Add(40, QStringLiteral("layer x"));
    Add(30, QStringLiteral("Layer X"));
    // Upper-case letters sort before lower-case ones, so number 30 moves ahead of number 40
    // although it was added later. The lookup that ignores case then meets 30 first.
    Layers().SortUp(false);
    EXPECT_EQ(Layers().NumberByName(QStringLiteral("LAYER X")), 30);

    // With all 255 numbers used none is free and no layer 0 is made.
    for (qint32 n = 1; n <= 255; ++n) {
        // Numbers 1 to 5, 30 and 40 exist already and are skipped, so 248 layers are added. The
        // counter has to be wider than quint8, which cannot exceed 255 and would keep the loop
        // running forever.
        if (!Layers().ByNumber(n))
            Add(quint8(n), QStringLiteral("L%1").arg(n, 3, 10, QChar(u'0')));
    }
    ASSERT_EQ(Layers().Count(), 255);
    // The result 0 means that no number is free; it is not a number to give to a layer.
    EXPECT_EQ(Layers().GetFirstFree(), 0);
    try {
        Layers().AddNewLayer(QStringLiteral("One too many"));
        // Reached only when nothing was thrown. Without it a missing error would let the test
        // pass.
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 1089);
        EXPECT_EQ(error.Message(), QStringLiteral("No more new drawing layers can be defined!"));
    }
    // The failed request must leave no trace: the checks below find the same count, no layer 0 and
    // layer 1 still active.
    EXPECT_THROW(Graphic->LayerNeeded(QStringLiteral("Section"), true, true), EKolvexError);
    EXPECT_EQ(Layers().Count(), 255);
    EXPECT_EQ(Layers().IdxByNumber(0), -1);
    EXPECT_EQ(Graphic->ActLayer(), 1);
    // An existing layer is still found.
    EXPECT_EQ(Graphic->LayerNeeded(QStringLiteral("zeta"), false, true)->Number(), 4);
    // The flags false and true also act on a layer that exists already: number 4 was added as
    // visible and is now active and hidden.
    EXPECT_EQ(Graphic->ActLayer(), 4);
    EXPECT_EQ(Layers().LayerVisTab()[4], 0);
    // A freed number is given again.
    Layers().FreeCollectionItem(Layers().ByNumber(77));
    EXPECT_EQ(Layers().GetFirstFree(), 77);
    EXPECT_EQ(Layers().AddNewLayer(QStringLiteral("Again"))->Number(), 77);
}

TEST_F(GraphicLayersTest, TheElementQuestionsPerOptionDestinationAndQuickLayout)
{
    using O = TKLayerOption;
    const qint32 visible = 1 << O::klo_Visible;
    // In these rows Drawn follows the visible bit alone. Work needs a layer that is neither
    // section nor site plan, and is either active or, with all layers in use, visible. The
    // no-screen bit matters just for the quick layout, while the no-printer bit gives the same
    // answer with and without it.
    const struct {
        const char* Name;
        qint32 Options;
        bool Active;       // layer 7 is the active layer
        bool UseAll;
        bool Drawn;
        bool Screen;       // ordinary graphic
        bool QuickScreen;  // quick layout
        bool Printer;
        bool Work;
    } rows[] = {
        {"visible, active", visible, true, false, true, true, true, true, true},
        {"visible, not active", visible, false, false, true, true, true, true, false},
        {"visible, all layers", visible, false, true, true, true, true, true, true},
        {"hidden, all layers", 0, false, true, false, true, true, true, false},
        {"hidden, active", 0, true, false, false, true, true, true, true},
        {"no screen", visible | 1 << O::klo_NoScreen, true, false, true, true, false, true, true},
        {"no printer", visible | 1 << O::klo_NoPrinter, true, false, true, true, true, false, true},
        {"section, active", visible | 1 << O::klo_SectionObject, true, true, true, true, true, true, false},
        {"site plan, active", visible | 1 << O::klo_SitePlan, true, false, true, true, true, true, false},
        {"quick setting", visible | 1 << O::klo_QuickSetting, true, false, true, true, true, true, true},
    };
    TKClass_Layer* layer = Add(7, QStringLiteral("Seven"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // One layer serves all rows, so options, active layer and the all-layers switch are set
        // anew each time and nothing carries over from the row before.
        layer->SetOptions(row.Options);
        Graphic->SetActLayer(row.Active ? 7 : 1);
        Graphic->SetUseAllLayers(row.UseAll);
        EXPECT_EQ(Graphic->InVisibleLayer(7), row.Drawn);
        EXPECT_EQ(Graphic->OutDestinationOK(7, KLDT_Screen, false), row.Screen);
        EXPECT_EQ(Graphic->OutDestinationOK(7, KLDT_Screen, true), row.QuickScreen);
        EXPECT_EQ(Graphic->OutDestinationOK(7, KLDT_Printer, false), row.Printer);
        EXPECT_EQ(Graphic->OutDestinationOK(7, KLDT_Printer, true), row.Printer);
        EXPECT_TRUE(Graphic->OutDestinationOK(7, KLDT_DXF, true));
        EXPECT_TRUE(Graphic->OutDestinationOK(7, KLDT_HTML, false));
        EXPECT_EQ(Graphic->InWorkLayer(7), row.Work);
    }
    // Number 0 and numbers no layer has: not drawn, but shown and printed.
    for (quint8 number : {quint8(0), quint8(99), quint8(255)}) {
        // Converted to int because quint8 is a character type and would be traced as a character.
        SCOPED_TRACE(int(number));
        EXPECT_EQ(Layers().LayerVisTab()[number], 0);
        EXPECT_EQ(Layers().LayerScreenTab()[number], 1);
        EXPECT_EQ(Layers().LayerPrinterTab()[number], 1);
        EXPECT_FALSE(Graphic->InVisibleLayer(number));
        EXPECT_TRUE(Graphic->OutDestinationOK(number, KLDT_Screen, true));
        EXPECT_FALSE(Layers().IsSectionLayer(number));
    }
}

TEST_F(GraphicLayersTest, TheTablesFollowLoadingAdditionAndOptionChanges)
{
    TKClass_Layer* hidden = Add(5, QStringLiteral("Hidden"), 1 << klo_NoPrinter | 1 << klo_NoScreen);
    EXPECT_EQ(Layers().LayerVisTab()[5], 0);
    EXPECT_EQ(Layers().LayerScreenTab()[5], 0);
    EXPECT_EQ(Layers().LayerPrinterTab()[5], 0);
    hidden->SetVisible(true);
    EXPECT_EQ(Layers().LayerVisTab()[5], 1);
    hidden->SetNoScreen(false);
    EXPECT_EQ(Layers().LayerScreenTab()[5], 1);
    hidden->SetNumber(6);
    // Renumbering moves the entries: 6 takes over visible 1 and printer 0, while 5 falls back to
    // the values of an unused number, visible 0 and printer 1.
    EXPECT_EQ(Layers().LayerVisTab()[5], 0);
    EXPECT_EQ(Layers().LayerVisTab()[6], 1);
    EXPECT_EQ(Layers().LayerPrinterTab()[6], 0);
    EXPECT_EQ(Layers().LayerPrinterTab()[5], 1);

    Add(8, QStringLiteral("Quick"), 1 | 1 << klo_QuickSetting | 1 << klo_SitePlan);
    EXPECT_EQ(Layers().CountQVCLayers(), 1);
    EXPECT_TRUE(Layers().HasQVCLayers());
    EXPECT_TRUE(Layers().IsSitePlanLayer(8));
    EXPECT_TRUE(Layers().IsSpecialLayer(8, klo_QuickSetting));
    EXPECT_FALSE(Layers().IsSectionLayer(8));
    Graphic->SetUseAllLayers(true);
    Graphic->SetActLayer(8);

    // The loaded list is sorted and its tables built; numbers, names and options are kept.
    const auto loaded = Loaded(Stored(*Graphic));
    // The layers were stored in the order Layer 1, Hidden, Quick, but loading sorts them. The
    // source is sorted as well so that both lists have the same order when compared.
    Layers().SortUp(false);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Graphic.get()));
    const TKClass_Layers& layers = *loaded->Layers();
    ASSERT_EQ(layers.Count(), 3);
    EXPECT_EQ(layers.Layer(0)->Name(), QStringLiteral("Hidden"));
    EXPECT_EQ(layers.LayerVisTab()[6], 1);
    EXPECT_EQ(layers.LayerPrinterTab()[6], 0);
    EXPECT_EQ(layers.LayerVisTab()[8], 1);
    EXPECT_TRUE(loaded->UseAllLayers());
    EXPECT_EQ(loaded->ActLayer(), 8);
}

TEST_F(GraphicLayersTest, LayerNamesImagesAndIdentity)
{
    // Where several options are set, one image is still returned: section with site plan gives
    // 167, not the 94 of the site plan row.
    const struct {
        qint32 Options;
        qint32 Image;
    } rows[] = {
        {1, -1},
        {1 << klo_NoPrinter, 354},
        {1 << klo_NoScreen | 1 << klo_NoPrinter, 195},
        {1 << klo_SitePlan | 1 << klo_NoScreen, 94},
        {1 << klo_SectionObject | 1 << klo_SitePlan, 167},
    };
    TKClass_Layer* layer = Add(3, QStringLiteral("Schnitt A-A' (neu) Bohrungen Nr. 12"));
    for (const auto& row : rows) {
        layer->SetOptions(row.Options);
        EXPECT_EQ(layer->ClassImageIndex(), row.Image) << row.Options;
    }
    // The 35 characters shrink to 30. The first 27 are kept, with spaces and punctuation turned
    // into underscores, and _12 follows from the end, so the trailing number survives the cut.
    EXPECT_EQ(layer->DXFName(), QStringLiteral("Schnitt_A_A___neu__Bohrunge_12"));
    EXPECT_EQ(layer->UserClassName(), layer->Name());
    QString id;
    EXPECT_TRUE(layer->CollectionCompareItemID(id));
    EXPECT_EQ(id, layer->Name());
    // Index 0 is still the initial layer, because the helper appended number 3 behind it without
    // sorting.
    EXPECT_EQ(Layers().Layer(0)->DXFName(), QStringLiteral("Layer_1"));
}

} // namespace
} // namespace TK_GraphicLayers_test
