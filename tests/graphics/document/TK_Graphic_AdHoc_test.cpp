// Sample-description layouts: the pen sub-elements built again by every element and every
// child of a group, only in such layouts; and the bare layer preview without the log library.
#include "graphics/document/TK_Graphic.h"

#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/primitives/TK_Line.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_Graphic_AdHoc_test {

// An element that builds one sub-element of its own into the document's collection, linked to
// itself as generated sub-elements are, and counts its builds.
class TKClass_PenTestElement : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_PenTestElement, TKClass_GraphicElementar)
public:
    void BuildGraphicSubElements() override
    {
        ++Builds;
        TKClass_Graphic* graphic = GetParentGraphic();
        TKClass_GraphicObjects* objects = graphic ? graphic->GetGraphicObjects() : nullptr;
        if (!objects)
            return;
        auto* sub = ObjectAs<TKClass_GraphicElementar>(objects->AddClassToCollection(ClassOf<TKClass_TestElement>()));
        sub->ParentKolvex = this;
    }
    qint32 Builds = 0;

protected:
    TKClass_PenTestElement() = default;
    void InitProperties() override
    {
        TKClass_GraphicElementar::InitProperties();
        InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    }
};

namespace {

constexpr quint16 kPenTestElementClassID = 64173;

class GraphicAdHocTest : public GraphicFixture {
protected:
    void RegisterClasses() override
    {
        GraphicFixture::RegisterClasses();
        RegisterModelClass<TKClass_PenTestElement>(kPenTestElementClassID);
    }
    static qsizetype SubElements(const TKClass_GraphicObjects& Objects)
    {
        qsizetype count = 0;
        for (qsizetype i = 0; i < Objects.Count(); ++i)
            count += Objects.Element(i) && Objects.Element(i)->ParentKolvex != &Objects ? 1 : 0;
        return count;
    }
};

TEST_F(GraphicAdHocTest, PenSubElementsOnlyInSampleDescriptionLayouts)
{
    TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    TKClass_GraphicObjects* objects = graphic->GetGraphicObjects();
    auto* first = ObjectAs<TKClass_PenTestElement>(objects->AddClassToCollection(ClassOf<TKClass_PenTestElement>()));
    auto* group = ObjectAs<TKClass_GraphicGroup>(objects->AddClassToCollection(ClassOf<TKClass_GraphicGroup>()));
    auto* child =
        ObjectAs<TKClass_PenTestElement>(group->GroupObjects()->AddClassToCollection(ClassOf<TKClass_PenTestElement>()));
    first->BuildGraphicSubElements();
    first->Builds = 0;
    ASSERT_EQ(SubElements(*objects), 1);

    // Another document keeps what was built.
    graphic->PEN_BuildGraphicSubElements();
    EXPECT_EQ(first->Builds, 0);
    EXPECT_EQ(SubElements(*objects), 1);

    // The old sub-elements go; each element and group child builds once, the new ones not.
    graphic->SetIsSampleDescriptionLayout(true);
    graphic->PEN_BuildGraphicSubElements();
    EXPECT_EQ(first->Builds, 1);
    EXPECT_EQ(child->Builds, 1);
    EXPECT_EQ(SubElements(*objects), 2);
    EXPECT_EQ(objects->Count(), 4);
}

TEST_F(GraphicAdHocTest, BarePreviewWithoutTheLogLibrary)
{
    TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawLine>());
    graphic->AdHocLayerEdit_Prepare();
    EXPECT_EQ(graphic->GetPageSizeX(), 200);
    EXPECT_EQ(graphic->GetPageSizeY(), 700);
    const TKClass_GraphicObjects* objects = graphic->GetGraphicObjects();
    ASSERT_EQ(objects->Count(), 3);
    ASSERT_NE(ObjectAs<TKClass_SObjectFrame>(objects->Element(0)), nullptr);
    EXPECT_EQ(graphic->FirstSingleObjectFrame(), objects->Element(0));
    // The borehole log's class is not registered here: the frame stays empty.
    EXPECT_EQ(TKClass_GraphicObjects::GroupObjectsOf(objects->Element(0))->Count(), 0);
    EXPECT_EQ(objects->Element(1)->Basic()->YPos(), 150);
    EXPECT_EQ(objects->Element(2)->Basic()->YPos(), 550);
}

} // namespace
} // namespace TK_Graphic_AdHoc_test
