// Map layers inside a map of the tests: the layer types and their descriptions, the settings'
// defaults and parameter text, building with unique names, the end of building with and
// without errors, the placeholder of a stored layer that failed, the screen-dump rule, and
// the parameter exchange with the kit layer both ways.
#include "graphics/map/TK_EGIS_LayerElementar.h"

#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TK_EGIS_DigitizeObject.h"
#include "graphics/map/TK_EGIS_QuickSearchParams.h"
#include "tests/graphics/map/Map_fixture.h"

#include <QtCore/QBuffer>

namespace TK_EGIS_LayerElementar_test {
namespace {

using Qt::StringLiterals::operator""_s;

// Follows a map layer's settings between three places: LayerBasic holds what is stored, BuildLayer
// creates the kit layer and hands the settings to it, and GetLayerParamsFromGIS takes changes
// back. The point layers of the tests can be told to fail and count their builds. Where a stored
// layer is needed, the map is written to bytes and loaded into a second map, because a failed
// build ends differently for new and for loaded layers.
class LayerElementarTest : public MapFixture {};

TEST_F(LayerElementarTest, LayerTypesOfDocumentTypesAndTheirDescriptions)
{
    const struct {
        const char* Type;
        TEGISLayerType Layer;
    } types[] = {
        {"url", lt_WMS}, {"URL", lt_WMS}, {"XYZ", lt_SHP}, {"DXF", lt_DXF}, {"dxf", lt_DXF}, {"shp", lt_SHP},
        {"tif", lt_TIFF}, {"TIFF", lt_SHP}, {"KGF", lt_KolvexKGF}, {"mdb", lt_MDB}, {"png", lt_PNG}, {"", lt_SHP},
    };
    // One object serves all rows, so the fallback has to be assigned actively: after "URL" the
    // type is lt_WMS, and "XYZ" must bring it back to lt_SHP.
    const TKOwned<TKClass_EGIS_LayerBasic> basic = TK_Kolvex::CreateRoot<TKClass_EGIS_LayerBasic>();
    for (const auto& row : types) {
        basic->SetLayerTypeByADCType(QString::fromLatin1(row.Type));
        EXPECT_EQ(basic->LayerType(), row.Layer) << row.Type;
    }
    const struct {
        TEGISLayerType Layer;
        const char* Text;
    } descriptions[] = {
        {lt_SHP, "(SHP)"},   {lt_DXF, "(DXF)"}, {lt_KolvexQuery, "(Query)"}, {lt_KolvexKGF, "(Cross Section)"},
        {lt_TIFF, "(TIFF)"}, {lt_CSV, ""},      {lt_DNG, ""},                {lt_MIF, ""},
        {lt_KML, ""},        {lt_TMS, "(TMS)"}, {lt_PNG, "(PNG)"},           {lt_WMS, "(WMS)"},
    };
    for (const auto& row : descriptions) {
        basic->SetLayerType(row.Layer);
        EXPECT_EQ(basic->LayerTypeShortDescription(), QString::fromLatin1(row.Text)) << int(row.Layer);
    }
    // The sets overlap freely: a type may be a file layer and a vector layer at once, while a
    // query layer is not a file layer.
    EXPECT_TRUE(EGISVectorLayers.Contains(lt_CSV));
    EXPECT_FALSE(EGISVectorLayers.Contains(lt_TIFF));
    EXPECT_TRUE(EGISFileLayers.Contains(lt_KML));
    EXPECT_FALSE(EGISFileLayers.Contains(lt_KolvexQuery));
    EXPECT_TRUE(EGISWebLayers.Contains(lt_TMS));
}

TEST_F(LayerElementarTest, NewSettingsDefaults)
{
    // The settings are made without a layer around them, which is why digitizing and requesting
    // visible data are refused below.
    const TKOwned<TKClass_EGIS_LayerBasic> basic = TK_Kolvex::CreateRoot<TKClass_EGIS_LayerBasic>();
    EXPECT_EQ(basic->LayerType(), lt_SHP);
    EXPECT_TRUE(basic->Active());
    EXPECT_TRUE(basic->LegendExpanded());
    EXPECT_EQ(basic->Transparency(), 100);
    EXPECT_TRUE(basic->ObjectsSelectable());
    EXPECT_FALSE(basic->UseForDigitize());
    EXPECT_FALSE(basic->UseForMiniMap());
    EXPECT_FALSE(basic->RequestVisibleDataOnly());
    EXPECT_TRUE(basic->LabelsOnTop());
    EXPECT_EQ(basic->CodePage(), 0u);
    ASSERT_NE(basic->DigitizeObject(), nullptr);
    ASSERT_NE(basic->QuickSearchParams(), nullptr);
    EXPECT_EQ(basic->QuickSearchParams()->SearchField(), u"SHORTNAME"_s);
    EXPECT_EQ(basic->UserClassName(), u"Layer properties"_s);
    EXPECT_EQ(basic->HelpClassID(), 5954);
    EXPECT_FALSE(basic->DigitizePossible()) << "outside a query layer";
    EXPECT_FALSE(basic->CanRequestVisibleDataOnly());
}

TEST_F(LayerElementarTest, ParameterTextKeepsTheProgramFolderAsMacro)
{
    const QString folder = UseProgramConfig();
    TKTest_PointLayer* layer = AddPointLayer(u"Wells"_s, {});
    // The text contains the real program folder. Setting it stores the macro in its place and
    // reading it puts the folder back, so a stored map does not depend on where the program lies.
    const QString text = u"[Layer]\r\nMarker.Symbol="_s + folder + u"/CGMLIB/well.cgm\r\n"_s;
    layer->LayerBasic()->SetLayerConfigString(text);
    EXPECT_EQ(layer->LayerBasic()->StoredLayerConfigString(),
              u"[Layer]\r\nMarker.Symbol=$%KOLVEXROOT$/CGMLIB/well.cgm\r\n"_s);
    EXPECT_EQ(layer->LayerBasic()->LayerConfigString(), text);
    // The kit layer gets the folder back.
    layer->BuildLayer(UseCompleteLoading);
    ASSERT_NE(layer->TatukLayer(), nullptr);
    // The kit layer needs a usable path, so it must receive the expanded text and not the macro.
    EXPECT_EQ(layer->TatukLayer()->Params().Section(u"Layer"_s).Marker.Symbol, folder + u"/CGMLIB/well.cgm"_s);
}

TEST_F(LayerElementarTest, BuildingMakesNamesUniqueAndFiresTheEvent)
{
    TKTest_PointLayer* first = AddPointLayer(u"Wells"_s, {{0, 0, u"W1"_s, u"1"_s}});
    TKTest_PointLayer* second = AddPointLayer(u"Wells"_s, {});
    // Differs from the others in case alone, which still counts as the same name: it becomes
    // "wells (2)" and keeps its own spelling.
    TKTest_PointLayer* third = AddPointLayer(u"wells"_s, {});
    QList<TKClass_EGIS_LayerElementar*> loaded;
    // Connected to the first layer's events, so the list shows that building it fires once and
    // passes the layer itself.
    QObject::connect(first->Events(), &TEGISLayerEvents::OnLayerLoaded,
                     [&](TKClass_EGIS_LayerElementar* layer) { loaded.append(layer); });
    EXPECT_EQ(first->LoadingState, ls_Idle);
    // Building one layer makes the names of the whole list unique. The second and third are
    // renamed without being built, and the viewer holds one item afterwards.
    first->BuildLayer(UseCompleteLoading);
    EXPECT_EQ(first->DisplayName(), u"Wells"_s);
    EXPECT_EQ(second->DisplayName(), u"Wells (1)"_s);
    EXPECT_EQ(third->DisplayName(), u"wells (2)"_s);
    EXPECT_EQ(first->UniqueCollectionItemName(), u"Wells"_s);
    EXPECT_EQ(first->UserClassName(), u"Wells"_s);
    EXPECT_EQ(loaded, QList<TKClass_EGIS_LayerElementar*>{first});
    EXPECT_EQ(first->LoadingState, ls_Ready);
    EXPECT_EQ(first->GIS, &Map->Viewer);
    EXPECT_FALSE(first->HasLoadErrors());
    ASSERT_NE(first->TatukLayer(), nullptr);
    EXPECT_EQ(first->TatukLayer()->Caption(), u"Wells"_s);
    EXPECT_EQ(Map->Viewer.Items(), 1);
    EXPECT_TRUE(first->CanSelect());
    EXPECT_FALSE(first->LoadedFromStream());
}

TEST_F(LayerElementarTest, AFailedNewLayerKeepsItsErrorsWithoutPlaceholder)
{
    TKTest_PointLayer* layer = AddPointLayer(u"Broken"_s, {});
    layer->FailBuild = true;
    layer->BuildLayer(UseCompleteLoading);
    // Ready means that building has ended, not that it succeeded; HasLoadErrors tells the
    // difference.
    EXPECT_EQ(layer->LoadingState, ls_Ready);
    EXPECT_TRUE(layer->HasLoadErrors());
    EXPECT_EQ(layer->ErrorText(), u"The layer Broken could not be created."_s);
    // This layer was not loaded from a stream, so no placeholder is made and nothing can be
    // selected.
    EXPECT_EQ(layer->TatukLayer(), nullptr);
    EXPECT_FALSE(layer->CanSelect());
}

TEST_F(LayerElementarTest, AStoredLayerThatFailsGetsAnInactivePlaceholderInItsPlace)
{
    AddPointLayer(u"Bottom"_s, {{0, 0, u"A"_s, u"1"_s}});
    AddPointLayer(u"Broken"_s, {});
    AddPointLayer(u"Top"_s, {{1, 1, u"B"_s, u"2"_s}});
    QByteArray bytes = Record(*Map);
    const TKOwned<TKTest_Map> loaded = TK_Kolvex::CreateRoot<TKTest_Map>();
    // The buffer works on the byte array by pointer, so the array has to stay alive and unchanged
    // while the map loads.
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    loaded->LoadKolvexClassFromStream(&buffer);
    ASSERT_EQ(loaded->Layers()->Count(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        auto* layer = ObjectAs<TKTest_PointLayer>(loaded->Layers()->Layer(i));
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(layer->LoadedFromStream());
        // Points and the failure switch are set on the loaded layers before each build; the middle
        // layer alone is made to fail.
        layer->Points = {{double(i), 0, u"P"_s, QString::number(i)}};
        layer->FailBuild = i == 1;
        layer->BuildLayer(UseCompleteLoading);
    }
    auto* broken = loaded->Layers()->Layer(1);
    EXPECT_TRUE(broken->HasLoadErrors());
    ASSERT_NE(broken->TatukLayer(), nullptr);
    // The placeholder is a real but inactive kit layer with the stored caption and no shapes, so
    // code that walks the viewer's items still finds one for this layer.
    EXPECT_FALSE(broken->TatukLayer()->Active());
    EXPECT_EQ(broken->TatukLayer()->Caption(), u"Broken"_s);
    ASSERT_NE(broken->AsVectorLayer(), nullptr);
    EXPECT_EQ(broken->AsVectorLayer()->ShapeCount(), 0);
    ASSERT_EQ(loaded->Viewer.Items(), 3);
    EXPECT_EQ(loaded->Viewer.Item(0)->Caption(), u"Bottom"_s);
    // The failed layer keeps its position between the other two. Leaving it out would move Top
    // down by one and break the match between the viewer and the layer list.
    EXPECT_EQ(loaded->Viewer.Item(1)->Caption(), u"Broken"_s);
    EXPECT_EQ(loaded->Viewer.Item(2)->Caption(), u"Top"_s);
}

TEST_F(LayerElementarTest, AStoredLayerOfABaseClassBuildsItsPlaceholder)
{
    // The two base classes cannot build a kit layer themselves, so loading them leads to the same
    // error and placeholder as a failed build.
    Map->Layers()->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerElementarVector>())->SetDisplayName(u"Vector"_s);
    Map->Layers()->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerElementar>())->SetDisplayName(u"Base"_s);
    QByteArray bytes = Record(*Map);
    const TKOwned<TKTest_Map> loaded = TK_Kolvex::CreateRoot<TKTest_Map>();
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    loaded->LoadKolvexClassFromStream(&buffer);
    ASSERT_EQ(loaded->Layers()->Count(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        TKClass_EGIS_LayerElementar* layer = loaded->Layers()->Layer(i);
        // Built with thread loading, unlike the other tests here, to cover that way of ending as
        // well.
        layer->BuildLayer(UseThreadLoading);
        EXPECT_EQ(layer->ErrorText(), u"The layer "_s + layer->DisplayName() + u" could not be created."_s);
        ASSERT_NE(layer->TatukLayer(), nullptr);
        EXPECT_FALSE(layer->TatukLayer()->Active());
    }
    EXPECT_EQ(loaded->Viewer.Items(), 2);
}

// A map whose properties form is replaced by a counter and a fixed change. The form's answer is
// true, as if the user had confirmed, and Legend switches the condition under which the layer may
// open it.
class TKTest_FormMap : public TKTest_Map {
    TK_DECLARE_CLASS(TKTest_FormMap, TKTest_Map)
public:
    bool MapHasLegend() const override { return Legend; }
    bool ShowLayerPropertiesForm(TEGISKitLayer* Layer) override
    {
        ++Shown;
        // The change is made on the kit layer. It reaches the settings only because the layer
        // reads its parameters back after the form was accepted.
        Layer->SetTransparency(55);
        return true;
    }
    bool Legend = true;
    int Shown = 0;

protected:
    TKTest_FormMap() = default;
};

TEST_F(LayerElementarTest, ThePropertiesFormNeedsALegendAndTheParametersComeBack)
{
    const TKOwned<TKTest_FormMap> map = TK_Kolvex::CreateRoot<TKTest_FormMap>();
    auto* layer = ObjectAs<TKTest_PointLayer>(map->Layers()->AddLayer(TK_KolvexClass::Of<TKTest_PointLayer>()));
    layer->SetDisplayName(u"Wells"_s);
    layer->BuildLayer(UseCompleteLoading);
    map->Legend = false;
    // Without a legend the form is not opened at all, so the counter stays at 0.
    layer->DoDisplayProperyDialog();
    EXPECT_EQ(map->Shown, 0);
    map->Legend = true;
    // Taken after the build, which updates the viewer itself, so that the increase below belongs
    // to the dialog.
    const qint32 updates = map->Viewer.UpdateCount();
    layer->DoDisplayProperyDialog();
    EXPECT_EQ(map->Shown, 1);
    EXPECT_GT(map->Viewer.UpdateCount(), updates);
    EXPECT_EQ(layer->LayerBasic()->Transparency(), 55);
}

TEST_F(LayerElementarTest, AnInactiveLayerIsNotBuiltWhileTheMapDrawsIntoGraphics)
{
    TKTest_PointLayer* inactive = AddPointLayer(u"Off"_s, {});
    inactive->SetActive(false);
    TKTest_PointLayer* active = AddPointLayer(u"On"_s, {});
    Map->ScreenDump = true;
    // While the map draws into graphics an inactive layer is left out; it would not be visible
    // there. The active one is built as usual.
    inactive->BuildLayer(UseCompleteLoading);
    active->BuildLayer(UseCompleteLoading);
    EXPECT_EQ(inactive->Builds, 0);
    EXPECT_TRUE(inactive->IsScreenDumpMap());
    EXPECT_EQ(active->Builds, 1);
    Map->ScreenDump = false;
    // The skipped build leaves nothing behind that blocks a later one: with the dump switched off
    // the same layer is built, though it is still inactive.
    inactive->BuildLayer(UseCompleteLoading);
    EXPECT_EQ(inactive->Builds, 1);
}

TEST_F(LayerElementarTest, ParametersGoToTheKitLayerAndComeBack)
{
    TKTest_PointLayer* layer = AddPointLayer(u"Wells"_s, {});
    TKClass_EGIS_LayerBasic* basic = layer->LayerBasic();
    // The parameter text must not be empty here, because the other settings reach the kit layer
    // only together with it, as the test without parameters shows.
    basic->SetLayerConfigString(u"[Layer]\r\nMarker.Size=5\r\n"_s);
    basic->SetLegendExpanded(false);
    basic->SetTransparency(40);
    basic->SetLabelsOnTop(false);
    basic->SetCodePage(1252);
    const qint32 updates = Map->Viewer.UpdateCount();
    layer->BuildLayer(UseCompleteLoading);
    TEGISKitLayer* kit = layer->TatukLayer();
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(kit->Params().Section(u"Layer"_s).Marker.Size, 5);
    // The two sides store the opposite: a legend that is not expanded is a collapsed kit layer.
    EXPECT_TRUE(kit->Collapsed());
    EXPECT_EQ(kit->Transparency(), 40);
    EXPECT_FALSE(kit->LabelsOnTop());
    EXPECT_EQ(kit->CodePage(), 1252u);
    EXPECT_GT(Map->Viewer.UpdateCount(), updates);

    // Changed in the kit layer (its properties form), taken back.
    kit->SetParamsText(u"[Layer]\r\nMarker.Size=9\r\nOwn=1\r\n"_s);
    kit->SetCollapsed(false);
    kit->SetActive(false);
    kit->SetTransparency(70);
    kit->SetCaption(u"Wells 2024"_s);
    layer->GetLayerParamsFromGIS();
    EXPECT_EQ(basic->LayerConfigString(), u"[Layer]\r\nMarker.Size=9\r\nOwn=1\r\n"_s);
    EXPECT_TRUE(basic->LegendExpanded());
    EXPECT_FALSE(basic->Active());
    EXPECT_EQ(basic->Transparency(), 70);
    // The caption travels back as well and becomes the layer's display name.
    EXPECT_EQ(layer->DisplayName(), u"Wells 2024"_s);

    // Reloading puts the stored text back only when it differs (ignoring case).
    kit->SetParamsText(u"[LAYER]\r\nMARKER.SIZE=9\r\nOWN=1\r\n"_s);
    // A value that differs from the stored 70 and so works as a marker: had the reload assigned
    // anything, the 10 would be gone.
    kit->SetTransparency(10);
    layer->ReloadLayerParams();
    EXPECT_EQ(kit->Transparency(), 10) << "same text: nothing assigned";
    kit->SetParamsText(u"[Layer]\r\nMarker.Size=1\r\n"_s);
    // Now the texts differ, so the whole set is assigned: the size returns to 9 and the
    // transparency goes from 10 to the stored 70.
    layer->ReloadLayerParams();
    EXPECT_EQ(kit->Params().Section(u"Layer"_s).Marker.Size, 9);
    EXPECT_EQ(kit->Transparency(), 70);
}

TEST_F(LayerElementarTest, WithoutParametersOnlyTheCaptionIsAssigned)
{
    TKTest_PointLayer* layer = AddPointLayer(u"Plain"_s, {});
    layer->LayerBasic()->SetTransparency(30);
    layer->BuildLayer(UseCompleteLoading);
    ASSERT_NE(layer->TatukLayer(), nullptr);
    // The stored 30 is not passed on, since the layer has no parameter text; the kit layer keeps
    // its own 100.
    EXPECT_EQ(layer->TatukLayer()->Transparency(), 100);
    EXPECT_EQ(layer->TatukLayer()->Caption(), u"Plain"_s);
}

TEST_F(LayerElementarTest, HiddenParametersOrUnselectableObjectsCannotBeSelected)
{
    TKTest_PointLayer* layer = AddPointLayer(u"Wells"_s, {});
    layer->LayerBasic()->SetLayerConfigString(u"[Layer]\r\nVisible=0\r\n"_s);
    layer->BuildLayer(UseCompleteLoading);
    EXPECT_FALSE(layer->CanSelect());
    // Changed on the kit layer directly, so CanSelect must look at the live parameters and not at
    // the stored text.
    layer->TatukLayer()->SetParamsText(u"[Layer]\r\nVisible=1\r\n"_s);
    EXPECT_TRUE(layer->CanSelect());
    // Both conditions are needed: the layer is visible now, but its objects are switched off.
    layer->LayerBasic()->SetObjectsSelectable(false);
    EXPECT_FALSE(layer->CanSelect());
}

TEST_F(LayerElementarTest, TheLayerListViewsWalkTheirKindOnly)
{
    TKClass_EGIS_Layers* layers = Map->Layers();
    // Keeps the default type lt_SHP and so counts as a vector layer.
    AddPointLayer(u"A"_s, {});
    AddPointLayer(u"Image"_s, {})->LayerBasic()->SetLayerType(lt_TIFF);
    AddPointLayer(u"Query"_s, {})->LayerBasic()->SetLayerType(lt_KolvexQuery);
    AddPointLayer(u"Section"_s, {})->LayerBasic()->SetLayerType(lt_KolvexKGF);
    AddPointLayer(u"Web"_s, {})->LayerBasic()->SetLayerType(lt_WMS);
    const auto names = [](const TEGISLayerKindView& view) {
        QStringList list;
        for (TKClass_EGIS_LayerElementar* layer : view)
            list << layer->DisplayName();
        return list;
    };
    EXPECT_EQ(names(layers->VectorLayers()), (QStringList{u"A"_s, u"Query"_s, u"Section"_s}));
    EXPECT_EQ(names(layers->KolvexQueryLayers()), QStringList{u"Query"_s});
    EXPECT_EQ(names(layers->CrossSectionLayers()), QStringList{u"Section"_s});
    // The top vector layer is the last one in the list that is a vector layer. Web comes after
    // Section but is skipped because of its type.
    EXPECT_EQ(layers->TopVectorLayer()->DisplayName(), u"Section"_s);
    // A fresh enumerator each time, starting before the first item.
    TEGISLayerKindEnumerator enumerator = layers->VectorLayers().GetEnumerator();
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current()->DisplayName(), u"A"_s);
    // A second enumerator starts at the beginning and does not move the first, which goes on to
    // Query and Section before it ends.
    EXPECT_EQ(layers->VectorLayers().GetEnumerator().MoveNext(), true);
    ASSERT_TRUE(enumerator.MoveNext());
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_FALSE(enumerator.MoveNext());
    EXPECT_EQ(layers->UserClassName(), u"Layer list"_s);
    const TKOwned<TKClass_EGIS_Layers> empty = TK_Kolvex::CreateRoot<TKClass_EGIS_Layers>();
    // An empty list gives a null pointer, so callers have to check the result before using it.
    EXPECT_EQ(empty->TopVectorLayer(), nullptr);
    EXPECT_TRUE(names(empty->VectorLayers()).isEmpty());
}

} // namespace
} // namespace TK_EGIS_LayerElementar_test
