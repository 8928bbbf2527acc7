// The map's services for a view over a map of two built point layers: legend groups, the
// mouse position and centre as texts, the scale number, and the extent of every layer in the
// viewer's coordinate system.
#include "graphics/map/TK_EGIS_Map.h"

#include "core/model/TK_ClassRegistry.h"
#include "config/TK_FavouredLayout.h"
#include "queries/object/TK_KQQuery.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/coordinates/TEGISFormatConverter.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TK_EGIS_Behavior.h"
#include "graphics/map/TK_EGIS_BehaviorSelection.h"
#include "graphics/map/TK_EGIS_LayerQuery.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "graphics/map/TK_EGIS_MapSearchQuery.h"
#include "graphics/map/TK_EGIS_BehaviorQuickSearch.h"
#include "graphics/map/TK_EGIS_LayerBasic.h"
#include "graphics/map/TK_EGIS_QuickSearchParams.h"
#include "core/collections/TStringList.h"
#include "graphics/map/TK_EGIS_MapSettings.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "tests/graphics/map/Map_fixture.h"

#include <QtCore/QLocale>

#include <tuple>
#include <utility>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_EGIS_Map_View_test {
namespace {

class MapViewTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        Doc = TK_Kolvex::CreateRoot<TKClass_EGIS_Map>();
        Doc->GISView = &Viewer;
        Wells = AddLayer(u"Wells"_s, {{3500100, 5800100, u"A"_s, u"1"_s}, {3500300, 5800200, u"B"_s, u"2"_s}}, 31467);
        // 7.0 / 52.3 degrees lies in zone 2 of the grid: west of the wells.
        Towns = AddLayer(u"Towns"_s, {{7.0, 52.3, u"T"_s, u"3"_s}}, 4326);
        Viewer.SetCS(TEGISCoordinateSystem::ByEPSG(31467));
        for (auto* layer : {Wells, Towns}) {
            layer->GIS = &Viewer;
            layer->BuildLayer(UseCompleteLoading);
        }
    }
    void TearDown() override
    {
        Doc.reset();
        MapFixture::TearDown();
    }
    TKTest_PointLayer* AddLayer(const QString& Name, const QList<TTestPoint>& Points, qint32 EPSG)
    {
        auto* layer = ObjectAs<TKTest_PointLayer>(Doc->EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKTest_PointLayer>()));
        layer->SetDisplayName(Name);
        layer->Points = Points;
        layer->EPSG = EPSG;
        return layer;
    }

    TEGISViewer Viewer;   // outlives the map
    TKOwned<TKClass_EGIS_Map> Doc;
    TKTest_PointLayer* Wells = nullptr;
    TKTest_PointLayer* Towns = nullptr;
};

TEST_F(MapViewTest, LayersMoveIntoGroupsByNameWithoutAmpersands)
{
    ASSERT_NE(Wells->TatukLayer(), nullptr);
    EXPECT_TRUE(Doc->Hierarchy_MoveLayerToGroup(*Wells, u"A&B"_s, true));
    EXPECT_EQ(Viewer.Hierarchy().GroupOf(Wells->TatukLayer()->Name()), u"AB"_s);
    EXPECT_EQ(Doc->Hierarchy_GetGroupName(*Wells), u"AB"_s);
    EXPECT_FALSE(Doc->Hierarchy_MoveLayerToGroup(*Wells, u"ab"_s, true)) << "already there";
    EXPECT_FALSE(Doc->Hierarchy_MoveLayerToGroup(*Towns, u"Roads"_s, false)) << "no such group";
    EXPECT_EQ(Doc->Hierarchy_GetGroupName(*Towns), QString());
    EXPECT_TRUE(Doc->Hierarchy_MoveLayerToGroup(*Towns, u"&AB"_s, false));
    QStringList names;
    Doc->Hierarchy_GetGroupNames(names);
    EXPECT_EQ(names, QStringList{u"AB"_s});
    EXPECT_EQ(Viewer.Hierarchy().Group(u"AB"_s)->Layers,
              (QStringList{Wells->TatukLayer()->Name(), Towns->TatukLayer()->Name()}));

    // A kit layer named as a group that no map layer owns is a group layer.
    TEGISKitLayer group(std::make_unique<TEGISLayerVector>(u"AB"_s));
    group.SetCaption(u"AB"_s);
    EXPECT_TRUE(Doc->IsGroupLayer(&group));
    EXPECT_FALSE(Doc->IsGroupLayer(Wells->TatukLayer()));
}

TEST_F(MapViewTest, ScaleNumberCoordinatesTextAndTheExtentOfEveryLayer)
{
    EXPECT_TRUE(Doc->ProjectionUsed());
    // The extent: the wells and the town converted into the grid.
    const TEGISExtent extent = Doc->ProjectedExtent();
    double townX = 0, townY = 0;
    ASSERT_TRUE(ConvertCoordinate2D(4326, 31467, 7.0, 52.3, townX, townY));
    EXPECT_NEAR(extent.XMin, townX, 1e-3);
    EXPECT_NEAR(extent.XMax, 3500300, 1e-6);
    EXPECT_NEAR(extent.YMin, std::min(townY, 5800100.0), 1e-3);
    EXPECT_NEAR(extent.YMax, std::max(townY, 5800200.0), 1e-3);
    Doc->FullExtent();
    EXPECT_NEAR(Viewer.VisibleExtent().XMin, extent.XMin, 1e-3);

    // The centre with the map settings' decimals, a point in every locale.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Viewer.SetCenter(3500123.456789, 5800200.5);
    for (const auto& [decimals, x, y] : {std::tuple{8, u"3500123.45678900"_s, u"5800200.50000000"_s},
                                          std::tuple{2, u"3500123.46"_s, u"5800200.50"_s}}) {
        Doc->MapSettings()->SetCoordDisplayDecimals(quint8(decimals));
        const TCoordString centre = Doc->GetCenter();
        EXPECT_EQ(centre.X, x);
        EXPECT_EQ(centre.Y, y);
    }
    QLocale::setDefault(previous);
    const TEGISPoint3D atMouse = Viewer.ScreenToMap(QPointF(10, 20));
    EXPECT_EQ(Doc->GetMouse(10, 20).X, QString::number(atMouse.X, 'f', 2));

    for (const auto& [text, scale] : {std::pair{u"1:2500"_s, 2500}, {u"2500"_s, -1}, {u"1:25a0"_s, -1}, {u"1: 500"_s, 500}})
        EXPECT_EQ(TKClass_EGIS_Map::ScaleNumber(text), scale) << text.toStdString();
    EXPECT_GT(Doc->CurrentScale(), 0) << Viewer.ScaleText().toStdString();
    EXPECT_EQ(u"1:%1"_s.arg(Doc->CurrentScale()), Viewer.ScaleText());
    Doc->GISView = nullptr;
    EXPECT_EQ(Doc->CurrentScale(), -1);
    EXPECT_FALSE(Doc->ProjectionUsed());
    EXPECT_TRUE(Doc->GetMouse(1, 1).X.isEmpty());
    Doc->GISView = &Viewer;
}

// Two point layers in one plane (no coordinate systems) for clicks: Wells at (0, 0) and
// (100, 0), Bores at (0, 0).
class MapSelectTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        Doc = TK_Kolvex::CreateRoot<TKClass_EGIS_Map>();
        Doc->GISView = &Viewer;
        Behaviour = TK_Kolvex::CreateRoot<TKClass_EGIS_Behavior>();
        Doc->InitUserSettings(Behaviour.get());
        Wells = AddLayer(u"Wells"_s, {{0, 0, u"A"_s, u"1"_s}, {100, 0, u"B"_s, u"2"_s}});
        Bores = AddLayer(u"Bores"_s, {{0, 0, u"X"_s, u"9"_s}});
        QObject::connect(Doc->Events(), &TEGISMapEvents::OnMapSelectionChanged, Doc->Events(), [this] { ++Changes; });
    }
    void TearDown() override
    {
        Doc.reset();
        Behaviour.reset();
        MapFixture::TearDown();
    }
    TKTest_PointLayer* AddLayer(const QString& Name, const QList<TTestPoint>& Points)
    {
        auto* layer = ObjectAs<TKTest_PointLayer>(Doc->EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKTest_PointLayer>()));
        layer->SetDisplayName(Name);
        layer->Points = Points;
        layer->GIS = &Viewer;
        layer->BuildLayer(UseCompleteLoading);
        return layer;
    }
    void Click(double X, double Y, bool Shift = false)
    {
        const QPointF at = Viewer.MapToScreen(X, Y);
        Doc->DoSelect(Qt::LeftButton, Shift, qRound(at.x()), qRound(at.y()));
    }

    TEGISViewer Viewer;
    TKOwned<TKClass_EGIS_Behavior> Behaviour;
    TKOwned<TKClass_EGIS_Map> Doc;
    TKTest_PointLayer* Wells = nullptr;
    TKTest_PointLayer* Bores = nullptr;
    int Changes = 0;
};

TEST_F(MapSelectTest, ClicksSelectByTargetModeAndEveryClickReportsTheChange)
{
    const struct {
        const char* Name;
        TTargetModeEnum Mode;
        QStringList Wells;
        QStringList Bores;
    } rows[] = {
        {"all layers", tm_AllLayers, {u"1"_s}, {u"9"_s}},
        {"the active layer", tm_ActiveOnly, {u"1"_s}, {}},
        {"the top-most layer", tm_TopMost, {}, {u"9"_s}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Doc->ClearSelection();
        Behaviour->EGIS_BehaviorSelection()->SetTargetMode(row.Mode);
        Doc->ActiveLayer = Wells->TatukLayer();
        const int before = Changes;
        Click(0, 0);
        EXPECT_EQ(Wells->SelectedObjectIDs, row.Wells);
        EXPECT_EQ(Bores->SelectedObjectIDs, row.Bores);
        EXPECT_EQ(Changes, before + 1);
    }
    // Other tools select nothing and report nothing.
    Doc->ClearSelection();
    Doc->SetCurrentMethod(methZoom);
    const int before = Changes;
    Click(0, 0);
    EXPECT_TRUE(Wells->SelectedObjectIDs.isEmpty());
    EXPECT_EQ(Changes, before);
}

TEST_F(MapSelectTest, SelectionFlagsRectanglesAndTheSelectedIdentifiers)
{
    // The selection flag by mode, Shift and the shape's state.
    TEGISShape shape;
    Wells->AsVectorLayer()->ForEachShape([&](TEGISShape& s) { return shape = s, false; });
    const struct {
        TEGIS_SelectionMode Mode;
        bool Shift;
        bool Selected;
        bool Flag;
    } flags[] = {{selModeNew, false, true, true},  {selModeNew, true, true, false}, {selModeNew, true, false, true},
                 {selModeAdd, true, true, true},   {selModeRem, false, false, false}};
    for (const auto& row : flags) {
        Doc->FSelectionMode = row.Mode;
        Doc->Shift = row.Shift;
        shape.SetSelected(row.Selected);
        EXPECT_EQ(Doc->GetSelectionFlag(shape), row.Flag) << int(row.Mode) << row.Shift << row.Selected;
    }
    Doc->FSelectionMode = selModeNew;
    shape.SetSelected(false);

    // A rectangle of no size changes nothing and reports nothing; a real one selects.
    const QPoint corner = Viewer.MapToScreen(-10, 10).toPoint();
    Doc->DoSelectRect(false, QRect(corner, corner));
    EXPECT_EQ(Changes, 0);
    EXPECT_TRUE(Wells->SelectedObjectIDs.isEmpty());
    Doc->DoSelectRect(false, QRect(corner, Viewer.MapToScreen(150, -10).toPoint()).normalized());
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Wells->SelectedObjectIDs, (QStringList{u"1"_s, u"2"_s}));

    // Shapefile-like layers give objects, or documents when identified by "ADC_ID".
    QStringList objects, points, documents;
    Doc->GetSelectedObjectIDs(objects, points, documents);
    EXPECT_EQ(objects, (QStringList{u"1"_s, u"2"_s, u"9"_s}));
    EXPECT_TRUE(points.isEmpty());
    EXPECT_TRUE(documents.isEmpty());
}

TEST_F(MapSelectTest, TheFullSearchFindsAnObjectInTheQueryLayersIndex)
{
    auto* query = ObjectAs<TKClass_EGIS_LayerQuery>(Doc->EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerQuery>()));
    ASSERT_NE(query, nullptr);
    TEGISShape shape;
    Wells->AsVectorLayer()->ForEachShape([&](TEGISShape& s) { return shape = s, false; });
    query->INVIDIndex.Add(u"PRJ0010001BRG000"_s, shape);
    EXPECT_TRUE(Doc->DoFullSearch(u"PRJ0010001BRG000"_s));
    EXPECT_FALSE(Doc->DoFullSearch(u"PRJ0010002BRG000"_s));
    EXPECT_FALSE(Doc->DoFullSearch(u"1"_s)) << "only query layers are searched";
}

TEST_F(MapSelectTest, QueryLayersGiveObjectsOrMeasuringPointsAndSeveralWithLayoutsAreReported)
{
    QStringList messages;
    QObject::connect(Doc->Events(), &TEGISMapEvents::OnMapMessage, Doc->Events(),
                     [&](const QString& Text) { messages.append(Text); });
    const auto addQuery = [&](TKQ_QueryResultType Type, const QStringList& Selected, bool WithLayout) {
        auto* query =
            ObjectAs<TKClass_EGIS_LayerQuery>(Doc->EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerQuery>()));
        query->KQQuery()->SetQueryResultType(Type);
        query->SelectedObjectIDs = Selected;
        if (WithLayout)
            query->KQQuery()->GetFavouredQueryLayouts(false)->AddLayout();
        return query;
    };
    addQuery(kqqrt_loc, {u"PRJ0010001"_s}, true);
    addQuery(kqqrt_mes, {u"MP1"_s}, false);
    QStringList objects, points, documents;
    Doc->GetSelectedObjectIDs(objects, points, documents);
    EXPECT_EQ(objects, QStringList{u"PRJ0010001"_s});
    EXPECT_EQ(points, QStringList{u"MP1"_s});
    EXPECT_TRUE(messages.isEmpty()) << "one query layer with layouts";
    addQuery(kqqrt_loc, {}, true);
    Doc->GetSelectedObjectIDs(objects, points, documents);
    EXPECT_TRUE(messages.isEmpty()) << "a layer without selection does not count";
    addQuery(kqqrt_loc, {u"PRJ0010002"_s}, true);
    Doc->GetSelectedObjectIDs(objects, points, documents);
    EXPECT_EQ(objects, (QStringList{u"PRJ0010001"_s, u"PRJ0010002"_s}));
    EXPECT_EQ(messages, QStringList{GetResMessage(3745)});
}

TEST_F(MapSelectTest, ToolsSetTheViewersModeAndCursor)
{
    const struct {
        TEGIS_CurrentMethod Tool;
        TEGISViewerMode Mode;
        qint32 Cursor;
    } rows[] = {{methSelect, vm_Select, 0},      {methInfo, vm_Select, 3436},     {methZoom, vm_Zoom, 3435},
                {methDigitize, vm_Edit, -3},     {methPan, vm_Drag, 3424},        {methDistance, vm_Select, 3437},
                {methShowCrossSection, vm_Select, 3439}, {methHotlink, vm_Select, 77}};
    EXPECT_EQ(std::size(rows), 8u) << "every tool";
    Wells->CurrentHotlinkCursorID = 77;
    Doc->ActiveLayer = Wells->TatukLayer();
    for (const auto& row : rows) {
        Doc->SetCurrentMethod(row.Tool);
        EXPECT_EQ(Doc->CurrentMethod(), row.Tool);
        EXPECT_EQ(Viewer.Mode(), row.Mode) << int(row.Tool);
        EXPECT_EQ(Viewer.CursorID(), row.Cursor) << int(row.Tool);
    }
}

TEST_F(MapSelectTest, TheMapSearchSelectsStepsThroughOrFiltersTheMatches)
{
    AddLayer(u"More"_s, {{10, 10, u"M"_s, u"5"_s}, {20, 20, u"N"_s, u"6"_s}});
    TKClass_EGIS_MapSearchQuery* search = Doc->MapSearchQuery();
    search->SetSearchCondition(u"ID <> '2'"_s);
    // All matches, under the busy cursor; the queue runs at the start and at every new percentage.
    qint32 statusChanges = 0;
    QObject::connect(Doc->Events(), &TEGISMapEvents::OnSearchStatusChanged, Doc->Events(),
                     [&statusChanges](qint32) { ++statusChanges; });
    TKRecordingInteraction interaction;
    {
        TKInteractionGuard guard(interaction);
        search->DoSearch(true);
    }
    EXPECT_GT(statusChanges, 0);
    EXPECT_EQ(interaction.EventRuns, 1 + statusChanges);
    EXPECT_FALSE(interaction.BusyCursorShown);
    EXPECT_EQ(search->ResultText, u"Matches: 4"_s);
    EXPECT_EQ(search->ResultCount, 4);
    EXPECT_EQ(Wells->SelectedObjectIDs, QStringList{u"1"_s});
    EXPECT_EQ(search->SearchCaption, u"Search"_s);
    EXPECT_EQ(Changes, 1);

    // Step by step over five matches, then from the first again.
    Doc->ClearSelection();
    search->SetSearchCondition(u"ID <> ''"_s);
    search->SetSearchMode(msm_SelectSuccessively);
    for (int i = 1; i <= 5; ++i) {
        search->DoSearch(false);
        EXPECT_EQ(search->ResultText, u"Matches: %1 / 5"_s.arg(i));
        EXPECT_EQ(search->ResultCount, 5);
        EXPECT_EQ(search->SearchCaption, i < 5 ? u"Search more"_s : u"Search"_s) << i;
    }
    search->DoSearch(false);
    EXPECT_EQ(search->ResultText, u"Matches: 1 / 5"_s);

    // The filter leaves only the matches in every vector layer.
    search->SetSearchCondition(u"NAME = 'A'"_s);
    search->SetSearchMode(msm_HideNotMatching);
    search->DoSearch(false);
    EXPECT_EQ(search->ResultCount, -1);
    EXPECT_EQ(search->SearchCaption, u"Set Filter"_s);
    EXPECT_EQ(Wells->ScopeCondition(), u"NAME = 'A'"_s);
    EXPECT_EQ(Bores->ScopeCondition(), u"NAME = 'A'"_s);
    search->ClearAllScopes();
    EXPECT_TRUE(Wells->ScopeCondition().isEmpty());

    // A condition that does not parse names itself.
    search->SetSearchMode(msm_SelectAllMatches);
    search->SetSearchCondition(u"NAME = = ("_s);
    try {
        search->DoSearch(false);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Message(), GetResMessageFmt(8132, {u"NAME = = ("_s}));
    }
}

TEST_F(MapSelectTest, TheSearchLooksInTheVisibleExtentMovesToItsMatchesAndReportsItsProgress)
{
    QList<qint32> progress;
    QObject::connect(Doc->Events(), &TEGISMapEvents::OnSearchStatusChanged, Doc->Events(),
                     [&](qint32 Percent) { progress.append(Percent); });
    TKClass_EGIS_MapSearchQuery* search = Doc->MapSearchQuery();
    search->SetSearchCondition(u"ID <> ''"_s);
    search->SetMoveToResults(true);
    search->DoSearch(false);
    EXPECT_EQ(search->ResultCount, 3);
    // Wells' ids 1 and 2 of 2, Bores' 1 of 1.
    EXPECT_EQ(progress, (QList<qint32>{50, 100}));
    EXPECT_EQ(search->PercentageDone, 100);
    const TEGISExtent shown = Viewer.VisibleExtent();
    EXPECT_LE(shown.XMin, 0);
    EXPECT_GE(shown.XMax, 100);

    // Only the visible part: a view around (100, 0) finds B alone.
    Viewer.SetVisibleExtent(TEGISExtent{90, -10, 110, 10});
    Doc->ClearSelection();
    search->SetMoveToResults(false);
    search->SetSearchExtentType(mse_VisibleExtent);
    search->DoSearch(false);
    EXPECT_EQ(search->ResultCount, 1);
    EXPECT_EQ(Wells->SelectedObjectIDs, QStringList{u"2"_s});
}

TEST_F(MapSelectTest, TheSearchsLayerTreeShowsTheTopMostLayerFirst)
{
    Bores->SetActive(false);
    TKClass_EGIS_MapSearchQuery* search = Doc->MapSearchQuery();
    search->BuildLayerTree();
    search->BuildLayerTree();   // built again, not added to
    const TKClass_KolvexTreeNodes* nodes = search->LayerTree()->GetNodes();
    ASSERT_EQ(nodes->Count(), 2);
    EXPECT_EQ(nodes->Node(0)->Text(), u"Bores"_s);
    EXPECT_EQ(nodes->Node(0)->Data(), Bores);
    EXPECT_EQ(nodes->Node(0)->ClassImageIndex(), 2);
    EXPECT_EQ(nodes->Node(1)->Text(), u"Wells"_s);
    EXPECT_EQ(nodes->Node(1)->ClassImageIndex(), 1);
}

TEST_F(MapSelectTest, RequiredLayersAndTheirFieldsAreCheckedFirst)
{
    TKClass_EGIS_MapSearchQuery* search = Doc->MapSearchQuery();
    search->SetSearchCondition(u"NAME = 'A'"_s);
    const auto failure = [&]() -> QStringList {
        try {
            search->DoSearch(true);
        } catch (const std::exception& e) {
            QStringList lines;
            GetErrorLines(e, lines);
            return lines;
        }
        return {};
    };
    search->AddRequiredLayer(u"Wells"_s, QStringList{u"NAME"_s, u"ID"_s});
    EXPECT_TRUE(failure().isEmpty());
    search->AddRequiredLayer(u"Wells"_s, u"DEPTH"_s);
    EXPECT_EQ(failure(), (QStringList{u"The Layer Wells does not contain the field DEPTH"_s,
                                      GetResMessageFmt(8132, {u"NAME = 'A'"_s})}));
    search->ClearRequiredLayerList();
    search->AddRequiredLayer(u"Roads"_s, u"NAME"_s);
    EXPECT_EQ(failure(), (QStringList{GetResMessageFmt(8131, {u"Roads"_s}), GetResMessageFmt(8132, {u"NAME = 'A'"_s})}));

    // Search layers by name; fields of every vector layer.
    search->ClearSearchLayerList();
    EXPECT_FALSE(Wells->UseForSearch());
    search->AddSearchLayerByName(u"Wells"_s);
    EXPECT_TRUE(Wells->UseForSearch());
    EXPECT_THROW(search->AddSearchLayerByName(u"Roads"_s), EKolvexError);
    EXPECT_EQ(search->GetLayerByFieldName(u"ID"_s), Wells);
    EXPECT_EQ(search->GetLayerByFieldName(u"DEPTH"_s), nullptr);
    QStringList fields;
    search->GetAllFieldNames(fields);
    EXPECT_EQ(fields, (QStringList{u"NAME"_s, u"ID"_s, u"NAME"_s, u"ID"_s}));
}

TEST_F(MapSelectTest, TheQuickSearchOffersAFieldsValuesAndGoesToTheChosenShape)
{
    TKClass_EGIS_QuickSearchParams* quick = Wells->LayerBasic()->QuickSearchParams();
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->ParentVectorLayer(), Wells);
    EXPECT_FALSE(quick->CanQuickSearch()) << "off by default";
    quick->SetUseQuickSearch(true);
    EXPECT_FALSE(quick->CanQuickSearch()) << "the layer has no SHORTNAME";
    quick->SetSearchField(u"NAME"_s);
    EXPECT_TRUE(quick->CanQuickSearch());
    TStringList names;
    quick->GetFieldNames(names);
    EXPECT_EQ(names.Count(), 2);

    TStringList values;
    quick->UpdatePrefetchedFieldValues(values);
    ASSERT_EQ(values.Count(), 2);
    EXPECT_EQ(values[1], u"B"_s);
    // The default behaviour: flash, no selection, zoom to 75 % on the shape.
    Doc->ActiveLayer = Wells->TatukLayer();
    quick->DoQuickSearch(values.Objects(1));
    EXPECT_EQ(Viewer.Center().X, 100);
    EXPECT_EQ(Viewer.Center().Y, 0);
    EXPECT_DOUBLE_EQ(Viewer.Zoom(), 0.75);
    EXPECT_TRUE(Wells->SelectedObjectIDs.isEmpty());
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Viewer.FlashedLayer(), Wells->TatukLayer()->Name());
    // Selecting as well.
    Behaviour->EGIS_BehaviorQuickSearch()->SetUseSelect(true);
    quick->DoQuickSearch(values.Objects(1));
    EXPECT_EQ(Wells->SelectedObjectIDs, QStringList{u"2"_s});
    EXPECT_EQ(Changes, 1);
}

TEST_F(MapViewTest, GroupsAreAddedRenamedAndRemovedWithTheNamesTheUserGives)
{
    QStringList answers;
    QList<TKInputStringArguments> asked;
    TKDialogGuard dialog(kdlg_InputString, [&](TKDialogArguments& Arguments) {
        auto& text = static_cast<TKInputStringArguments&>(Arguments);
        asked.append(text);
        if (answers.isEmpty())
            return mrCancel;
        text.Text = answers.takeFirst();
        return mrOk;
    });
    TKRecordingInteraction interaction;
    TKInteractionGuard guard(interaction);

    // A new group proposing "untitled", a name required of at most 100 characters.
    answers = {u"Bore&holes"_s};
    EXPECT_TRUE(Doc->Hierarchy_AddGroupLayer());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].Caption, u"Group name"_s);
    EXPECT_EQ(asked[0].Text, u"untitled"_s);
    EXPECT_TRUE(asked[0].Required);
    EXPECT_EQ(asked[0].MaxLength, 100);
    ASSERT_NE(Viewer.Hierarchy().Group(u"Boreholes"_s), nullptr);
    answers = {u"Boreholes"_s};
    EXPECT_FALSE(Doc->Hierarchy_AddGroupLayer()) << "a name already used";
    EXPECT_FALSE(Doc->Hierarchy_AddGroupLayer()) << "cancelled";

    // A layer into a new group; the group renamed with its layers.
    answers = {u"Wells group"_s};
    ASSERT_TRUE(Doc->Hierarchy_MoveLayerToNewGroup(*Wells));
    EXPECT_EQ(Doc->Hierarchy_GetGroupName(*Wells), u"Wells group"_s);
    Doc->SelectedLegendGroup = u"Wells group"_s;
    answers = {u"Drilled"_s};
    ASSERT_TRUE(Doc->Hierarchy_RenameGroupLayer());
    EXPECT_EQ(asked.last().Text, u"Wells group"_s) << "the old caption proposed";
    EXPECT_EQ(Doc->Hierarchy_GetGroupName(*Wells), u"Drilled"_s);
    EXPECT_EQ(Viewer.Hierarchy().Group(u"Wells group"_s), nullptr);

    // Removing: an empty group at once, one with layers after Yes, its layers leaving the map.
    Doc->SelectedLegendGroup = u"Boreholes"_s;
    EXPECT_TRUE(Doc->Hierarchy_RemoveActiveLayerGroup());
    EXPECT_TRUE(interaction.Questions.isEmpty());
    Doc->SelectedLegendGroup = u"Drilled"_s;
    interaction.QueueAnswer(mrNo);
    EXPECT_FALSE(Doc->Hierarchy_RemoveActiveLayerGroup());
    ASSERT_EQ(interaction.Questions.size(), 1);
    EXPECT_EQ(interaction.Questions[0].Msg, u"Do you want to remove the entire group Drilled?"_s);
    EXPECT_EQ(Doc->LayerCount(), 2);
    interaction.QueueAnswer(mrYes);
    EXPECT_TRUE(Doc->Hierarchy_RemoveActiveLayerGroup());
    EXPECT_EQ(Doc->LayerCount(), 1);
    EXPECT_EQ(Viewer.Hierarchy().Count(), 0);
}

} // namespace
} // namespace TK_EGIS_Map_View_test
