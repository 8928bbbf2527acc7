// Building a cross section's elements from a small project database: one frame per object's
// layer, the object loaded into it, one element per applicable scene of the class the scene kind
// names, the depth cut, reloading and the failures of loading.
#include "tests/graphics/sections/SectionBuild_fixture.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "graphics/depthscale/TK_DepthScale.h"
#include "graphics/depthscale/TK_DrawDepthScale.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/sections/TK_SectionObjectInfo.h"

#include <gtest/gtest.h>

namespace TK_Section_Elements_test {
namespace {

using namespace Qt::StringLiterals;
using SectionBuild_fixture::kDatabase;
using SectionBuild_fixture::kProject;

// Tests place objects in the section, call Build and then read each object's ObjectFrame and its
// child elements.
class SectionElementsTest : public SectionBuild_fixture::SectionBuildFixture {};

// The log's scene id, the name scene's, the left and the right depth scale's.
struct DefaultIDs {
    // Kept as text, because an element carries the id of its scene as its name.
    QString Log, Name, Left, Right;
};

// Sorts the scenes by type and, for the two depth scales, by the objects they apply to. The last
// branch takes whatever is left, so the result is right only for the four default scenes.
DefaultIDs IDsOf(const SectionElementsTest&, const TKClass_SectionScenes& Scenes)
{
    DefaultIDs ids;
    for (qsizetype i = 0; i < Scenes.Count(); ++i) {
        const TKClass_SectionScene* scene = Scenes.Scene(i);
        const QString id = scene->SceneElementNameIdent();
        if (scene->SceneObjectType() == KLOT_EDinCol)
            ids.Log = id;
        else if (scene->SceneObjectType() == KLOT_ESCText)
            ids.Name = id;
        else if (scene->SceneObjectsType() == ssot_left)
            ids.Left = id;
        else
            ids.Right = id;
    }
    return ids;
}

TEST_F(SectionElementsTest, AStaticSectionBuildsOneFrameWithTheObjectAndAnElementPerApplicableScene)
{
    TKClass_SectionObject* left = Place(7, sohp_left);
    TKClass_SectionObject* right = Place(8, sohp_right);
    Build();
    const DefaultIDs ids = IDsOf(*this, *Section->Scenes());

    for (TKClass_SectionObject* object : {left, right}) {
        SCOPED_TRACE(object->LongName().toStdString());
        // Each object has its own layer, and the frame is looked for there. Exactly one must
        // exist, and the object has to point to it.
        ASSERT_EQ(FramesOnLayer(object->GraphicLayerID()), 1);
        TKClass_SObjectFrame* frame = object->ObjectFrame;
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->ElementRectangle(), QRect(0, 0, Graphic->GetPageSizeX(), 2 * Graphic->GetPageSizeY()));
        EXPECT_EQ(frame->Basic()->Layer(), object->GraphicLayerID());
        EXPECT_TRUE(frame->Basic()->Style() & 32);
        EXPECT_EQ(frame->ConnectionType(), KLSCon_Data);
        EXPECT_EQ(frame->FrameParams()->LocationID(), object->LocationID());
        EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjID(), kProject);
        // One loaded object per frame. Its short name proves that the record of this very location
        // was read, such as "B 7" for location 7.
        EXPECT_EQ(frame->LoadedSVs()->Count(), 1);
        EXPECT_EQ(FrameShortName(frame), u"B %1"_s.arg(object->LocationID()));
        // The frame's scale follows the section's and never scales itself.
        EXPECT_EQ(frame->GetGroupScaleProperties()->Scale(), Section->SectionParams()->GetScaleParams()->Scale());
        EXPECT_FALSE(frame->GetGroupScaleProperties()->AutoScale());
        const TKClass_GraphicObjects* children = frame->GroupObjects();
        for (qsizetype i = 0; i < children->Count(); ++i) {
            const TKClass_GraphicBasic* basic = children->Element(i)->Basic();
            EXPECT_EQ(basic->Layer(), object->GraphicLayerID());
            EXPECT_TRUE(basic->Style() & 32);
            // Sort ids start at 1 and follow the child order without gaps.
            EXPECT_EQ(children->Element(i)->SortID, i + 1);
        }
    }
    // Each entry joins a number with the id of the scene it was built for, in scene order. Four
    // scenes give three elements, because the left object does not get the right depth scale and
    // the other way round.
    EXPECT_EQ(Children(left->ObjectFrame),
              (QStringList{u"14:"_s + ids.Log, u"19:"_s + ids.Name, u"16:"_s + ids.Left}));
    EXPECT_EQ(Children(right->ObjectFrame),
              (QStringList{u"14:"_s + ids.Log, u"19:"_s + ids.Name, u"16:"_s + ids.Right}));
    // The first element built for a scene handles its frame information.
    EXPECT_EQ(SceneOfKind(KLOT_EDinCol)->FrameInfoHandler, left->ObjectFrame->GroupObjects()->Element(0));
}

TEST_F(SectionElementsTest, EveryRegisteredSceneKindBuildsItsElementClassWithACopyOfTheTemplate)
{
    TKClass_SectionScenes* scenes = Section->Scenes();
    // Starts from an empty list and adds one scene for each row of the element table, so a row
    // added to the table is tested without changing this loop.
    scenes->FreeAll();
    for (const TKSectionElementClass& row : SectionElementClasses)
        scenes->AddScene(u"Kind %1"_s.arg(row.SceneType), row.SceneType);
    // The report's template class is not registered here: its scene has no template and builds
    // nothing.
    ASSERT_EQ(scenes->Count(), qsizetype(std::size(SectionElementClasses)));
    // The ground level and the ruler stand at the right-most object by default.
    for (qsizetype i = 0; i < scenes->Count(); ++i)
        scenes->Scene(i)->SetSceneObjectsType(ssot_user);
    // Marks the template with a colour that can be recognised later in the element's outline.
    if (auto* ground = ObjectAs<TKClass_SectionGroundLevel>(SceneOfKind(KLOT_PolyLine)->GetSceneObject()))
        ground->GetLineStyle()->SetColor(0x123456);
    TKClass_SectionObject* object = Place(7, sohp_left);
    Build();

    const TKClass_GraphicObjects* children = object->ObjectFrame->GroupObjects();
    QList<quint8> built;
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        const TKClass_SectionScene* scene = scenes->Scene(i);
        const quint8 kind = scene->SceneObjectType();
        // Type 0 means that the scene has no template, so there is no element to look for.
        if (kind == 0)
            continue;
        SCOPED_TRACE(int(kind));
        const TKSectionElementClass* row = FindSectionElementClass(kind);
        ASSERT_NE(row, nullptr);
        TKClass_GraphicElementar* element = nullptr;
        // The element is found by its name, which is the scene id, and not by position, since a
        // scene that builds nothing shifts the positions.
        for (qsizetype e = 0; e < children->Count(); ++e)
            if (children->Element(e)->Basic()->ElementName() == scene->SceneElementNameIdent())
                element = children->Element(e);
        ASSERT_NE(element, nullptr);
        built.append(kind);
        EXPECT_EQ(element->ClassType(), GetKolvexClass(row->ElementClassID));
        EXPECT_EQ(element->Basic()->Ident(), kind);
        const TK_Kolvex* sceneTemplate = scene->GetSceneObject();
        // The row says how the template reaches the element: as a child of the same class, as the
        // element's symbol, or for the ground level through its line style. Each way needs its own
        // comparison.
        switch (row->Copy) {
        case sttc_Parameters: {
            const TK_Kolvex* own = nullptr;
            // Stops at the first child of the template's class. That child is the element's own
            // copy of the parameters.
            for (qsizetype c = 0; c < element->Count() && !own; ++c)
                if (auto* child = ObjectAs<TK_Kolvex>(element->At(c));
                    child && child->ClassType() == sceneTemplate->ClassType())
                    own = child;
            ASSERT_NE(own, nullptr);
            // Comparing the XML compares the whole content of the two objects. The casts are
            // needed because saving is not a const method.
            EXPECT_EQ(const_cast<TK_Kolvex*>(own)->SaveToXMLString(),
                      const_cast<TK_Kolvex*>(sceneTemplate)->SaveToXMLString());
            break;
        }
        case sttc_Symbol:
            EXPECT_EQ(element->Symbol()->SaveToXMLString(),
                      ObjectAs<TKClass_SectionSymbol>(const_cast<TK_Kolvex*>(sceneTemplate))
                          ->SymbolDefinition()
                          ->SaveToXMLString());
            break;
        case sttc_GroundLevel:
            EXPECT_EQ(element->OutLine()->Color(), 0x123456);
            break;
        }
    }
    // One less than the table has rows. The next check names the kind that was left out, so a
    // second one failing to build would be noticed here.
    EXPECT_EQ(built.size(), qsizetype(std::size(SectionElementClasses)) - 1);
    EXPECT_FALSE(built.contains(KLOT_ELTable));
}

TEST_F(SectionElementsTest, ANewLogTakesItsBaseOffsetAndBoreholeWidthFromTheSection)
{
    // The log takes its borehole width from this value: 250 gives 2.5, a hundredth of it.
    Section->MaxExtend = 250;
    TKClass_SectionObject* object = Place(7, sohp_left);
    Build();
    auto* log = ObjectAs<TKClass_DrawLog>(object->ObjectFrame->GroupObjects()->Element(0));
    ASSERT_NE(log, nullptr);
    // The base offset is half the log's own width and has to be set when the element is created.
    EXPECT_EQ(log->Basic()->BasePX(), log->TRCBSWide / 2);
    EXPECT_DOUBLE_EQ(log->BoreHoleWide, 2.5);
}

TEST_F(SectionElementsTest, ALayerWithTwoFramesIsEmptiedAndGetsOneNewFrame)
{
    TKClass_SectionObject* object = Place(7, sohp_left);
    Build();
    TKClass_GraphicObjects* elements = Graphic->GetGraphicObjects();
    // A copy of the frame stands on the same layer as the original and makes the state ambiguous.
    elements->AddClassCopyToCollection(object->ObjectFrame);
    auto* column = ObjectAs<TKClass_GraphicElementar>(elements->AddClassToCollection(ClassOf<TKClass_KindColumn>()));
    // An ordinary element on the object's layer. It does not count as a frame, so the frame count
    // stays 2, but it has to go when the layer is emptied.
    column->Basic()->SetLayer(quint8(object->GraphicLayerID()));
    ASSERT_EQ(FramesOnLayer(object->GraphicLayerID()), 2);

    // With two frames neither is kept. The object's frame pointer is therefore read again after
    // the build and not taken from before.
    Build(socfl_SceneObjectsChanged);
    EXPECT_EQ(FramesOnLayer(object->GraphicLayerID()), 1);
    qsizetype onLayer = 0;
    for (qsizetype i = 0; i < elements->Count(); ++i)
        if (elements->Element(i)->Basic()->Layer() == object->GraphicLayerID())
            ++onLayer;
    // Counts all elements on the layer, not just frames, which shows that the column went too.
    EXPECT_EQ(onLayer, 1);
    EXPECT_EQ(object->ObjectFrame->ElementRectangle(),
              QRect(0, 0, Graphic->GetPageSizeX(), 2 * Graphic->GetPageSizeY()));
    EXPECT_EQ(FrameShortName(object->ObjectFrame), u"B 7"_s);
    EXPECT_EQ(Children(object->ObjectFrame).size(), 3);
}

TEST_F(SectionElementsTest, KeptElementsStayFoundOnesAreKeptAndLeftoversFreedInSceneOrder)
{
    TKClass_SectionObject* left = Place(7, sohp_left);
    TKClass_SectionObject* right = Place(8, sohp_right);
    Build();
    const DefaultIDs ids = IDsOf(*this, *Section->Scenes());
    // The addresses are kept to prove later that a rebuild leaves these elements in place and does
    // not create equal ones anew.
    TKClass_GraphicElementar* log = left->ObjectFrame->GroupObjects()->Element(0);
    TKClass_GraphicElementar* depthScale = left->ObjectFrame->GroupObjects()->Element(2);
    // A scene switched invisible loses its elements in every frame ...
    TKClass_SectionScene* name = SceneOfKind(KLOT_ESCText);
    name->SetVisible(false);
    // Points to the element that is about to be freed. The build has to clear the pointer, or the
    // scene would be left with a dangling one.
    name->FrameInfoHandler = left->ObjectFrame->GroupObjects()->Element(1);
    Build(socfl_ScenesChanged);
    EXPECT_EQ(Children(left->ObjectFrame), (QStringList{u"14:"_s + ids.Log, u"16:"_s + ids.Left}));
    EXPECT_EQ(Children(right->ObjectFrame), (QStringList{u"14:"_s + ids.Log, u"16:"_s + ids.Right}));
    EXPECT_EQ(name->FrameInfoHandler, nullptr);
    EXPECT_EQ(left->ObjectFrame->GroupObjects()->Element(0), log);
    EXPECT_EQ(left->ObjectFrame->GroupObjects()->Element(1), depthScale);
    // The sort ids close up: with the name element gone the depth scale moves from 3 to 2, and it
    // is back at 3 once the name returns.
    EXPECT_EQ(depthScale->SortID, 2);
    // ... and gets them back in scene order when switched visible; the others are the same.
    name->SetVisible(true);
    // Only the missing element is created. It goes between the two kept ones, because the scene
    // order decides the place and not the time of creation.
    Build(socfl_ScenesChanged);
    EXPECT_EQ(Children(left->ObjectFrame),
              (QStringList{u"14:"_s + ids.Log, u"19:"_s + ids.Name, u"16:"_s + ids.Left}));
    EXPECT_EQ(left->ObjectFrame->GroupObjects()->Element(0), log);
    EXPECT_EQ(left->ObjectFrame->GroupObjects()->Element(2), depthScale);
    EXPECT_EQ(depthScale->SortID, 3);
}

TEST_F(SectionElementsTest, ScenesApplyByTheirObjectRule)
{
    // A single placed object is the left one: the right depth scale builds nothing for it.
    TKClass_SectionObject* object = Place(7, sohp_left);
    const DefaultIDs ids = IDsOf(*this, *Section->Scenes());
    // The log scene applies through the object's own id list, so taking its id out is enough to
    // lose the element.
    object->SceneIDs()->DeleteID(ids.Log.toUInt());
    Build();
    EXPECT_EQ(Children(object->ObjectFrame), (QStringList{u"19:"_s + ids.Name, u"16:"_s + ids.Left}));
    // The rule of the scene, not the object's ids, decides for the depth scales.
    object->ObjectHorPosition = sohp_middle;
    // Puts the log's id back, and the log returns. A middle object is neither left nor right, so
    // it gets no depth scale although its ids are unchanged in that respect.
    object->SceneIDs()->AddNotExistingID(ids.Log.toUInt());
    Build();
    EXPECT_EQ(Children(object->ObjectFrame), (QStringList{u"14:"_s + ids.Log, u"19:"_s + ids.Name}));
}

TEST_F(SectionElementsTest, AStaticFrameKeepsItsDataADynamicOneReadsItAgainAndIsLinked)
{
    TKClass_SectionObject* object = Place(7, sohp_left);
    Build();
    TKClass_KolvexObject* held = object->ObjectFrame->GetFirstFrameObject()->LoadedObject();
    // Changes only the object in memory, not the database, so the name tells whether a later build
    // has read the record again.
    held->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"edited"_s, true, false);
    Build();
    EXPECT_EQ(FrameShortName(object->ObjectFrame), u"edited"_s);
    EXPECT_EQ(object->ObjectFrame->ConnectionType(), KLSCon_Data);

    Section->SectionParams()->SetLinkToObjects(true);
    // Linked, the frame reads the object again on building: the database's "B 7" replaces
    // "edited". The count of 1 below shows that the new object takes the place of the old one and
    // is not added to it.
    Build();
    EXPECT_EQ(object->ObjectFrame->ConnectionType(), KLSCon_Link);
    EXPECT_EQ(FrameShortName(object->ObjectFrame), u"B 7"_s);
    EXPECT_EQ(object->ObjectFrame->LoadedSVs()->Count(), 1);

    // Back to static: the linked frame turns into a data frame and keeps what it holds.
    Section->SectionParams()->SetLinkToObjects(false);
    // A second edit in memory. It must survive this time, since turning the linked frame into a
    // data frame does not read the record.
    object->ObjectFrame->GetFirstFrameObject()->LoadedObject()->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"kept"_s,
                                                                                        true, false);
    Build();
    EXPECT_EQ(object->ObjectFrame->ConnectionType(), KLSCon_Data);
    EXPECT_EQ(FrameShortName(object->ObjectFrame), u"kept"_s);
}

TEST_F(SectionElementsTest, ARefreshReadsTheObjectAgainAndTheVertexFollowsADirectObject)
{
    TKClass_SectionObject* object = Place(7, sohp_left);
    Section->SetSectionObjectParams(*object, 0, 0, 0, 0);
    // The vertex carries location 7 and its project, which ties it to the object. The calculated
    // coordinates are passed with Y before X.
    Section->SectionPoints()->AddPoint(0, 0, 7, kProject, object->YCalcCoord(), object->XCalcCoord());
    Build();
    // The flag has to be clear before the change, otherwise the later checks would say nothing
    // about the refresh.
    ASSERT_FALSE(Section->CoordinatesChanged);

    // Loads a second instance, changes it and saves it. The frame's own object is now behind the
    // database.
    TKOwned<TKClass_KolvexObject> stored = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    Project->OBJECT_LoadByID(*stored, 7, {}, {});
    stored->GENDATA_SetFieldContent(u"XCOORD"_s, u"120.5"_s, true, false);
    stored->GENDATA_SetFieldContent(u"YCOORD"_s, u"30"_s, true, false);
    stored->TABLES_CalculateUpdated();
    Project->OBJECT_Save(*stored, {});

    // An ordinary recalculation keeps the frame's object.
    Build(socfl_RecalcAllObjects);
    // Still false, because an ordinary recalculation works with the object the frame already holds
    // and does not see the stored change.
    EXPECT_FALSE(Section->CoordinatesChanged);
    // The refresh reads the record again, takes over the new coordinates and reports the move
    // through the flag. The height stays at 100, as it was not changed.
    Build(socfl_RefreshObjectData);
    EXPECT_TRUE(Section->CoordinatesChanged);
    EXPECT_DOUBLE_EQ(object->XCoord(), 120.5);
    EXPECT_DOUBLE_EQ(object->YCoord(), 30);
    EXPECT_DOUBLE_EQ(object->ZCoordB(), 100);
    const TKClass_SectionPoint* vertex = Section->SectionPoints()->Point(0);
    // The vertex belongs to a directly placed object, so it has to follow the object's calculated
    // coordinates and keep the line running through it.
    EXPECT_DOUBLE_EQ(vertex->XCoord(), object->XCalcCoord());
    EXPECT_DOUBLE_EQ(vertex->YCoord(), object->YCalcCoord());
    EXPECT_EQ(object->ObjectFrame->LoadedSVs()->Count(), 1);
}

TEST_F(SectionElementsTest, AProjectedObjectMovesAloneTheLineStays)
{
    TKClass_SectionObject* object = Place(7, sohp_left, spt_projection);
    Section->SetSectionObjectParams(*object, 0, 0, 0, 0);
    // Location -1 and an empty project make this a free vertex that belongs to no object.
    Section->SectionPoints()->AddPoint(0, 0, -1, QString(), object->YCalcCoord(), object->XCalcCoord());
    Build();
    TKOwned<TKClass_KolvexObject> stored = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    Project->OBJECT_LoadByID(*stored, 7, {}, {});
    stored->GENDATA_SetFieldContent(u"XCOORD"_s, u"5"_s, true, false);
    stored->TABLES_CalculateUpdated();
    Project->OBJECT_Save(*stored, {});
    Build(socfl_RefreshObjectData);
    EXPECT_TRUE(Section->CoordinatesChanged);
    // X moves from the old value to 5 for the object, while the vertex stays at 0: a projected
    // object does not pull the line with it.
    EXPECT_DOUBLE_EQ(object->XCoord(), 5);
    EXPECT_DOUBLE_EQ(Section->SectionPoints()->Point(0)->XCoord(), 0);
}

TEST_F(SectionElementsTest, AProjectMissingFromTheListLeavesTheFrameWithoutDataButBuildsItsElements)
{
    // Without project parameters the object cannot be looked up. This is no error: the frame stays
    // without data, and the elements are built from the scenes alone.
    Section->ProjectList()->FreeAll();
    TKClass_SectionObject* object = Place(7, sohp_left);
    Build();
    ASSERT_NE(object->ObjectFrame, nullptr);
    EXPECT_EQ(object->ObjectFrame->LoadedSVs()->Count(), 0);
    EXPECT_EQ(Children(object->ObjectFrame).size(), 3);
}

TEST_F(SectionElementsTest, AnObjectThatCannotBeLoadedRaises4300WithTheCause)
{
    // The database holds no location 99, so loading fails after the object has been placed.
    TKClass_SectionObject* object = Place(99, sohp_left);
    try {
        Build();
        // Ends the test if the build does not throw, so the checks after the catch block run only
        // for the failed load.
        FAIL() << "no error";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 4300);
        EXPECT_EQ(error.Message(), MessageText(4300));
        // Asserted because the next check takes the first entry. The list starts with the general
        // message and also holds the cause, in which the location number replaces the placeholder.
        ASSERT_GE(error.Errors().size(), 2);
        EXPECT_EQ(error.Errors().first(), MessageText(4300));
        EXPECT_TRUE(error.Errors().contains(QString(MessageText(2025)).replace(u"%d"_s, u"99"_s)))
            << error.Errors().join(u" | "_s).toStdString();
    }
    // The frame is created before the object is loaded, so it exists after the failure, but it is
    // empty.
    ASSERT_NE(object->ObjectFrame, nullptr);
    EXPECT_EQ(object->ObjectFrame->LoadedSVs()->Count(), 0);
}

TEST_F(SectionElementsTest, AMissingDatabaseIsReplacedByTheOneTheUserChooses)
{
    Section->ProjectList()->FreeAll();
    // The project now names a database that cannot be found, which makes the build ask for another
    // one.
    Section->ProjectList()->CheckAddProjectParams(*Params(u"OLDDB"_s));
    QString asked;
    // Returning true accepts the database written to Chosen. The requested name is stored so that
    // the test can check what the user would be asked about.
    SetChooseDatabaseHandler([&](const QString&, const QString& Missing, QString& Chosen) {
        asked = Missing;
        Chosen = kDatabase;
        return true;
    });
    TKClass_SectionObject* object = Place(7, sohp_left);
    // Cleared so that the value seen after the build must come from the exchange of the database.
    Graphic->IsBadGraph = false;
    Build();
    EXPECT_EQ(asked, u"OLDDB"_s);
    EXPECT_EQ(FrameShortName(object->ObjectFrame), u"B 7"_s);
    // The choice is written both to the section's project list and to the frame's parameters, so
    // neither still names the old database.
    EXPECT_EQ(Section->ProjectList()->FindProjectParams(kProject)->PrjDatabaseName(), kDatabase);
    EXPECT_EQ(object->ObjectFrame->FrameParams()->ProjectParams()->PrjDatabaseName(), kDatabase);
    EXPECT_TRUE(Graphic->IsBadGraph);
}

TEST_F(SectionElementsTest, TheFrameIsCutToTheDepthTheElevationOptionsAsk)
{
    // Settings of one case and the range expected in the frame. Of two active cuts the smaller
    // depth counts: with the ground at 100, an absolute cut at 97 gives 3 and beats a ground cut
    // of 5, while one at 92 gives 8 and loses. A ground cut of 0 counts as none.
    struct Row {
        const char* Name;
        bool CutGOK;
        double CutGOKValue;
        bool CutAbsolute;
        double CutAbsoluteValue;
        double RangeFrom;
        double RangeTo;
        bool AutoRange;
    };
    // The object lies at 100 m.
    const Row rows[] = {
        {"neither cut", false, 5, false, 0, 0, 0, true},
        {"ground cut of 0", true, 0, false, 0, 0, 0, true},
        {"ground cut alone", true, 5, false, 0, 0, 5, false},
        {"absolute cut alone, 3 m below ground", false, 0, true, 97, 0, 3, false},
        {"absolute cut above the ground cut", true, 5, true, 97, 0, 3, false},
        {"absolute cut below the ground cut", true, 5, true, 92, 0, 5, false},
        {"cut at the range start", false, 0, true, 97, 3, 3.01, false},
        {"cut above the range start", false, 0, true, 97, 4, 4.01, false},
    };
    TKClass_SectionObject* object = Place(7, sohp_left);
    // The same object is rebuilt for each row, so each pass sets all the options; otherwise those
    // of the row before would carry over.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        TKClass_SectionParams* params = Section->SectionParams();
        params->SetCutGOK(row.CutGOK);
        params->SetCutGOKValue(row.CutGOKValue);
        params->SetCutAbsolute(row.CutAbsolute);
        params->SetCutAbsoluteValue(row.CutAbsoluteValue);
        params->GetScaleParams()->SetRangeFrom(row.RangeFrom);
        // A value that no row expects. The result has to come from the cut calculation and not
        // from the section's own range end.
        params->GetScaleParams()->SetRangeTo(-1);
        Build();
        const TKClass_ScaleParams* scale = object->ObjectFrame->GetGroupScaleProperties();
        EXPECT_DOUBLE_EQ(scale->RangeTo(), row.RangeTo);
        // The automatic range stays on only when no cut applies. A cut at or above the range start
        // still gives a range of 0.01, as in 3 to 3.01, so the range never becomes empty or
        // reversed in these cases.
        EXPECT_EQ(scale->AutoRange(), row.AutoRange);
    }
}

TEST_F(SectionElementsTest, BreakingOffKeepsCalculatedElementsUnderTheirSceneNamesAndReadsNothing)
{
    TKClass_SectionScenes* scenes = Section->Scenes();
    TKClass_SectionScene* ruler = scenes->AddScene(u"Ruler"_s, KLOT_SectionObjectInfo);
    ASSERT_NE(ruler, nullptr);
    // By default the ruler applies to the right-most object, and the only object here is a left
    // one.
    ruler->SetSceneObjectsType(ssot_user);
    TKClass_SectionObject* object = Place(7, sohp_left);
    Build();
    TKClass_GraphicObjects* children = object->ObjectFrame->GroupObjects();
    ASSERT_EQ(children->Count(), 4);
    // The log and the depth scale were drawn, the name was not.
    children->Element(0)->CalcOK = true;
    children->Element(2)->CalcOK = true;
    auto* depthScale = ObjectAs<TKClass_DrawDepthScale>(children->Element(2));
    ASSERT_NE(depthScale, nullptr);
    ASSERT_TRUE(depthScale->DrawParam()->Axis()->CrossSectionHeight());
    // Takes away both the project and the loaded data. If breaking off tried to read the object,
    // the frame would not stay as empty as it is checked to be at the end.
    Section->ProjectList()->FreeAll();
    object->ObjectFrame->LoadedSVs()->FreeAll();

    Build(socfl_BreakOff);
    ASSERT_GE(children->Count(), 2);
    // The ids used as element names are replaced by the scenes' names. The name element was never
    // calculated and is gone, so the depth scale has moved up to index 1.
    EXPECT_EQ(children->Element(0)->Basic()->ElementName(), SceneOfKind(KLOT_EDinCol)->SceneName());
    EXPECT_EQ(children->Element(1)->Basic()->ElementName(), SceneOfKind(KLOT_EMSkala, ssot_left)->SceneName());
    // The flag that ties the scale to the section's height is switched off, since the element now
    // stands on its own.
    EXPECT_FALSE(depthScale->DrawParam()->Axis()->CrossSectionHeight());
    // The ruler is broken off into ordinary elements of the frame on the object's layer.
    for (qsizetype i = 2; i < children->Count(); ++i) {
        EXPECT_EQ(ObjectAs<TKClass_DrawSectionObjectInfo>(children->Element(i)), nullptr);
        EXPECT_EQ(children->Element(i)->Basic()->Layer(), object->GraphicLayerID());
    }
    // Makes sure that the loop above had something to check: the ruler must leave at least one
    // element behind.
    EXPECT_GT(children->Count(), 2);
    for (qsizetype i = 0; i < children->Count(); ++i)
        EXPECT_EQ(children->Element(i)->SortID, i + 1);
    const TKClass_Layer* layer =
        Graphic->GetGraphicLayers()->Layers()->ByNumber(object->GraphicLayerID());
    // The frame takes over the name of its layer, in the same way as the elements take over the
    // names of their scenes.
    EXPECT_EQ(object->ObjectFrame->Basic()->ElementName(), layer->Name());
    // Nothing was read: the frame stays empty.
    EXPECT_EQ(object->ObjectFrame->LoadedSVs()->Count(), 0);
}

TEST_F(SectionElementsTest, NothingIsBuiltOutsideAGraphicOrWithoutTheObjectsLayer)
{
    TKClass_SectionObject* object = Place(7, sohp_left);
    // Layer 0 stands for no layer here, so there is no place for a frame and none is made.
    object->SetGraphicLayerID(0);
    Build();
    EXPECT_EQ(object->ObjectFrame, nullptr);
    // A section that belongs to no graphic. Its object does get a layer number, so only the absent
    // graphic can be the reason that nothing is built.
    TKOwned<TKClass_Section> loose = TK_Kolvex::CreateRoot<TKClass_Section>();
    auto* free = ObjectAs<TKClass_SectionObject>(
        loose->SectionObjects()->AddClassToCollection(ClassOf<TKClass_SectionObject>()));
    free->SetGraphicLayerID(1);
    // Called directly, because Build works on the fixture's section and not on this one. It has to
    // return without an error.
    loose->CheckSceneGraphicObjects(*free, socfl_RecalcAllObjects);
    EXPECT_EQ(free->ObjectFrame, nullptr);
}

} // namespace
} // namespace TK_Section_Elements_test
