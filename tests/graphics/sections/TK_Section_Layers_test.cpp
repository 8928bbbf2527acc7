// The layers of a cross section's generated elements: names, removal, break-off, visibility
// and the link type of an object's frame.
#include "graphics/sections/TK_Section.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/sections/TK_SectionParams.h"
#include "tests/graphics/sections/Sections_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_Section_Layers_test {
namespace {

// Sets up a section with a direct, a projected and an unplaced object and checks how the section's
// calls make, rename, hide and delete graphic layers for them. An object stores a layer number, 0
// for none, so the helpers look the layer up in the graphic by that number. The tests start from
// CheckSectionLayerNames, which hands out the numbers; frames are then put on those layers by hand
// where elements are needed.
class SectionLayersTest : public SectionsFixture {
protected:
    void SetUp() override
    {
        SectionsFixture::SetUp();
        Section->SetSectionName(u"North"_s);
        Direct = AddObject(u"P1"_s, 1, 3500100, 5700100, spt_direct);
        Direct->SetLongName(u"B 1"_s);
        Projected = AddObject(u"P1"_s, 2, 3500200, 5700100, spt_projection);
        Projected->SetLongName(u"B 2"_s);
        Unplaced = AddObject(u"P1"_s, 3, 3500300, 5700100, spt_none);
        Unplaced->SetLongName(u"B 3"_s);
    }
    TKClass_Layers* Layers() const { return Graphic->GetGraphicLayers()->Layers(); }
    // Gives null for a number the graphic does not know, and the tests use the result unchecked,
    // so the object must have a live layer.
    TKClass_Layer* LayerOf(const TKClass_SectionObject& Object) const { return Layers()->ByNumber(Object.GraphicLayerID()); }
    TKClass_SObjectFrame* AddFrame(quint8 Layer)
    {
        auto* frame = ObjectAs<TKClass_SObjectFrame>(
            Graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
        frame->Basic()->SetLayer(Layer);
        return frame;
    }
    // Counts frames; elements of another kind on the same layer are left out.
    qsizetype ElementsOn(quint8 Layer) const
    {
        TObjPointerColl found;
        Graphic->GetGraphicObjects()->CollectObjects(found, KLOT_SObjectFrame, Layer);
        return found.Count();
    }

    TKClass_SectionObject* Direct = nullptr;
    TKClass_SectionObject* Projected = nullptr;
    TKClass_SectionObject* Unplaced = nullptr;
};

TEST_F(SectionLayersTest, PlacedObjectsGetSectionLayersNamedAfterSectionAndObject)
{
    // Counted first, so the check holds however many layers the graphic starts with: three objects
    // add two.
    const qsizetype before = Layers()->Count();
    Section->CheckSectionLayerNames();
    ASSERT_NE(Direct->GraphicLayerID(), 0);
    ASSERT_NE(Projected->GraphicLayerID(), 0);
    EXPECT_NE(Direct->GraphicLayerID(), Projected->GraphicLayerID());
    EXPECT_EQ(Unplaced->GraphicLayerID(), 0) << "an unplaced object has no layer";
    EXPECT_EQ(Layers()->Count(), before + 2);
    EXPECT_EQ(LayerOf(*Direct)->Name(), u"North: B 1"_s);
    EXPECT_EQ(LayerOf(*Projected)->Name(), u"North: B 2"_s);
    EXPECT_TRUE(LayerOf(*Direct)->SectionObject());
    EXPECT_TRUE(Layers()->IsSectionLayer(Projected->GraphicLayerID()));

    // A renamed section renames the layers it has; an unnamed one uses its display name.
    const qint16 number = Direct->GraphicLayerID();
    Section->SetSectionName(u"South"_s);
    Section->CheckSectionLayerNames();
    // The rename happens in place. Elements refer to their layer by number, so a new number would
    // leave them behind.
    EXPECT_EQ(Direct->GraphicLayerID(), number);
    EXPECT_EQ(LayerOf(*Direct)->Name(), u"South: B 1"_s);
    EXPECT_EQ(Layers()->Count(), before + 2);
    Section->SetSectionName(QString());
    Section->CheckAddGraphicObjectsLayer(*Direct);
    EXPECT_EQ(LayerOf(*Direct)->Name(), Section->UserClassName() + u": B 1"_s);

    // A layer number the graphic does not know gets a new layer.
    Projected->SetGraphicLayerID(200);
    // 200 was set by hand and matches no layer, so the object must end with a different number.
    Section->CheckAddGraphicObjectsLayer(*Projected);
    EXPECT_NE(Projected->GraphicLayerID(), 200);
    EXPECT_EQ(LayerOf(*Projected)->Name(), Section->UserClassName() + u": B 2"_s);

    // Breaking off keeps the layer as an ordinary one.
    Section->BreakOfGraphicObjectsLayer(*Direct);
    // The layer is still found through the object's own number, so breaking off clears the section
    // mark without resetting that number.
    EXPECT_FALSE(LayerOf(*Direct)->SectionObject());
    EXPECT_EQ(LayerOf(*Direct)->Name(), Section->UserClassName() + u": B 1"_s);

    // Outside a graphic nothing happens.
    const TKOwned<TKClass_Section> loose = TK_Kolvex::CreateRoot<TKClass_Section>();
    TKClass_SectionObject* object = AddObject(*loose, u"P1"_s, 9, 3500100, 5700100, spt_direct);
    // The object is placed as direct, so inside a graphic this call would give it a number.
    loose->CheckSectionLayerNames();
    loose->ChangeVisible(false);
    EXPECT_EQ(object->GraphicLayerID(), 0);
}

TEST_F(SectionLayersTest, RemovingAnObjectsElementsDeletesItsLayerAndFrame)
{
    Section->CheckSectionLayerNames();
    // Kept in a variable because the removal sets the object's number back to 0.
    const quint8 direct = quint8(Direct->GraphicLayerID());
    AddFrame(direct);
    AddFrame(direct);
    TKClass_SObjectFrame* other = AddFrame(quint8(Projected->GraphicLayerID()));
    const qsizetype layers = Layers()->Count();

    Section->CheckRemoveGraphicObjects(*Direct);
    EXPECT_EQ(Direct->GraphicLayerID(), 0);
    EXPECT_EQ(Direct->ObjectFrame, nullptr);
    EXPECT_EQ(ElementsOn(direct), 0);
    EXPECT_EQ(Layers()->ByNumber(direct), nullptr);
    EXPECT_EQ(Layers()->Count(), layers - 1);
    EXPECT_EQ(Layers()->LayerVisTab()[direct], 0) << "the tables know the layer is gone";
    // Three frames were added and the two on the deleted layer went with it.
    EXPECT_EQ(Graphic->GetGraphicObjects()->Count(), 1);

    // A number the graphic does not know changes nothing, not even the frame.
    Projected->ObjectFrame = other;
    // The real number is saved before it is overwritten, so the last checks can still find the
    // layer.
    const qint16 projected = Projected->GraphicLayerID();
    Projected->SetGraphicLayerID(201);
    Section->CheckRemoveGraphicObjects(*Projected);
    EXPECT_EQ(Projected->ObjectFrame, other);
    // The unknown number stays as well, unlike in a successful removal, which resets it.
    EXPECT_EQ(Projected->GraphicLayerID(), 201);
    EXPECT_EQ(Layers()->Count(), layers - 1);
    // Without a layer only the frame is cleared.
    Projected->SetGraphicLayerID(0);
    Section->CheckRemoveGraphicObjects(*Projected);
    EXPECT_EQ(Projected->ObjectFrame, nullptr);
    EXPECT_NE(Layers()->ByNumber(projected), nullptr);
    // With number 0 the section cannot tell which layer was meant, so the frame element itself
    // survives although the object's pointer to it is cleared.
    EXPECT_EQ(ElementsOn(quint8(projected)), 1);
}

TEST_F(SectionLayersTest, TheFirstFrameOnTheLayerIsLinkedAfterTheSectionsKind)
{
    Section->CheckSectionLayerNames();
    const quint8 layer = quint8(Direct->GraphicLayerID());
    Section->SetObjectLinkType(*Direct);
    EXPECT_EQ(Direct->ObjectFrame, nullptr) << "no frame on the layer";
    // This frame comes first in the collection but lies on another layer, so it would be picked if
    // the layer were not compared.
    AddFrame(1);
    TKClass_SObjectFrame* first = AddFrame(layer);
    TKClass_SObjectFrame* second = AddFrame(layer);
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link);
        Section->SectionParams()->SetLinkToObjects(link);
        // Cleared in each round, so the frame has to be found again and a leftover pointer cannot
        // pass the check.
        Direct->ObjectFrame = nullptr;
        Section->SetObjectLinkType(*Direct);
        EXPECT_EQ(Direct->ObjectFrame, first);
        EXPECT_EQ(first->FrameParams()->ConnectionType(), link ? KLSCon_Link : KLSCon_Data);
        // The second frame keeps its empty connection type, which shows that the search stops at
        // the first match.
        EXPECT_EQ(second->FrameParams()->ConnectionType(), KLSCon_Empty);
    }
}

TEST_F(SectionLayersTest, ChangingVisibilityNotifiesOnlyWhenALayerChanged)
{
    RecordingGraphicSink sink;
    Graphic->SetMsgWinHandle(&sink);
    Section->CheckSectionLayerNames();
    // Cleared after the layers are made, so a set flag can come from ChangeVisible alone.
    Graphic->IsBadGraph = false;
    Section->ChangeVisible(true);
    EXPECT_TRUE(sink.Calls.isEmpty()) << "new layers are visible";
    EXPECT_FALSE(Graphic->IsBadGraph);

    Section->ChangeVisible(false);
    // Two layers were hidden but one message is posted: the notification is per call, not per
    // layer.
    EXPECT_EQ(sink.Calls, QStringList{u"post 16 1"_s});
    EXPECT_TRUE(Graphic->IsBadGraph);
    EXPECT_FALSE(LayerOf(*Direct)->Visible());
    EXPECT_FALSE(LayerOf(*Projected)->Visible());
    EXPECT_EQ(Layers()->LayerVisTab()[Direct->GraphicLayerID()], 0);
    EXPECT_EQ(Layers()->LayerVisTab()[1], 1) << "other layers stay";

    // One layer shown again by hand: hiding all changes that one only.
    LayerOf(*Direct)->SetVisible(true);
    // Emptied after SetVisible, so a message caused by the manual change would not be counted.
    sink.Calls.clear();
    Section->ChangeVisible(false);
    EXPECT_EQ(sink.Calls, QStringList{u"post 16 1"_s});
    Section->ChangeVisible(false);
    // Both layers are already hidden, so the repeated call adds nothing to the one message from
    // before.
    EXPECT_EQ(sink.Calls.size(), 1);
    // The sink is a local variable, so the graphic must let go of it before the test returns.
    Graphic->SetMsgWinHandle(nullptr);
}

} // namespace
} // namespace TK_Section_Layers_test
