#include "tests/graphics/document/ElementGeometry_fixture.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"

void ElementGeometryFixture::RegisterClasses()
{
    GraphicsDocumentFixture::RegisterClasses();
    RegisterModelClass<TKClass_TestEllipseElement>(TestEllipseElementClassID);
}

void ElementGeometryFixture::SetUp()
{
    GraphicsDocumentFixture::SetUp();
    Document = TK_Kolvex::CreateRoot<TKStandIn_GeometryDocument>();
    // The document starts with layer 1, so the layers added here become 2 to 5. Tests address them
    // by number, which makes the order of these calls matter.
    TKClass_Layers* layers = Document->Layers()->Layers();
    layers->AddNewLayer(QStringLiteral("Layer 2"));
    layers->AddNewLayer(QStringLiteral("Layer 3"))->SetVisible(false);
    layers->AddNewLayer(QStringLiteral("Layer 4"))->SetSectionObject(true);
    layers->AddNewLayer(QStringLiteral("Layer 5"))->SetSitePlan(true);
    // Runs after the last layer is added and its flags are set, so that the table reflects all of
    // them.
    layers->CreateVisTab();
    Document->Layers()->SetActLayer(1);
}

void ElementGeometryFixture::TearDown()
{
    // The document goes before the base fixture takes down what it was built on.
    Document.reset();
    GraphicsDocumentFixture::TearDown();
}

TKClass_TestElement* ElementGeometryFixture::AddElement(TKClass_GraphicObjects& Objects, qint32 X, qint32 Y,
                                                        qint32 Width, qint32 Height, quint8 Layer)
{
    auto* element = ObjectAs<TKClass_TestElement>(Objects.AddClassToCollection(ClassOf<TKClass_TestElement>()));
    element->Basic()->SetLayer(Layer);
    // QRect takes a size, not a second corner: x 10 and width 100 give a right() of 109.
    element->SetElementRectangle(QRect(X, Y, Width, Height));
    element->CalculateScreenRefreshRectangle();
    return element;
}

TKClass_TestEllipseElement* ElementGeometryFixture::AddEllipse(TKClass_GraphicObjects& Objects, qint32 X, qint32 Y,
                                                               qint32 Width, qint32 Height)
{
    auto* element =
        ObjectAs<TKClass_TestEllipseElement>(Objects.AddClassToCollection(ClassOf<TKClass_TestEllipseElement>()));
    // No layer is set here, so the ellipse stays on the one a new element starts with.
    element->SetElementRectangle(QRect(X, Y, Width, Height));
    element->CalculateScreenRefreshRectangle();
    return element;
}

TKClass_TestGroup* ElementGeometryFixture::AddGroup(TKClass_GraphicObjects& Objects, qint32 X, qint32 Y, qint32 Width,
                                                    qint32 Height, quint8 Layer)
{
    auto* group = ObjectAs<TKClass_TestGroup>(Objects.AddClassToCollection(ClassOf<TKClass_TestGroup>()));
    // Unlike the element helpers, this one calculates no refresh rectangle for the group.
    group->Basic()->SetIdent(KLOT_EGroup);
    group->Basic()->SetLayer(Layer);
    group->SetElementRectangle(QRect(X, Y, Width, Height));
    return group;
}

TKClass_TestElement* ElementGeometryFixture::AddChild(TKClass_TestGroup& Group, qint32 X, qint32 Y, qint32 Width,
                                                      qint32 Height, quint8 Layer)
{
    // The coordinates are passed on unchanged, not offset by the group's position: a child meant
    // to lie 50 units inside a group at (100, 100) is added at (150, 150).
    return AddElement(*Group.GroupObjects(), X, Y, Width, Height, Layer);
}
