/*
 * Starts and stops each test around one fresh document and fills its sections with objects and
 * line points. SetUp lets the base fixture start first, then installs the sections services and
 * makes the document; TearDown undoes these steps in reverse. Restart runs the registration again
 * with another WithSections value and replaces the document, so pointers a test took from the
 * earlier one are no longer valid.
 */
#include "tests/graphics/sections/Sections_fixture.h"

#include "core/model/TK_ClassRegistry.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/sections/GraphicsSectionsClassIDs.h"
#include "graphics/sections/GraphicsSectionsStart.h"
#include "queries/object/QueriesObjectStart.h"
#include "tests/support/MessagesFixture.h"

#include <gtest/gtest.h>

void SectionsFixture::SetUp()
{
    GraphicFixture::SetUp();
    InstallGraphicsSectionsServices();
    NewGraphic();
}

void SectionsFixture::TearDown()
{
    Section = nullptr;
    Graphic.reset();
    RemoveGraphicsSectionsServices();
    GraphicFixture::TearDown();
}

void SectionsFixture::RegisterClasses()
{
    GraphicFixture::RegisterClasses();
    RegisterProjectDatabaseClasses();
    RegisterQueriesObjectClasses();
    if (WithSections)
        RegisterGraphicsSectionsClasses();
}

void SectionsFixture::Restart(bool Sections)
{
    // Section points into the document that Graphic owns, so it is cleared before its owner goes.
    Section = nullptr;
    Graphic.reset();
    StopTestMessages();
    // Must be set before the start, because RegisterClasses reads it when the callback runs.
    WithSections = Sections;
    StartTestMessages([this] { RegisterClasses(); });
    NewGraphic();
}

void SectionsFixture::NewGraphic()
{
    Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    Section = ObjectAs<TKClass_Section>(Graphic->GetMasterCross());
}

TKClass_SectionObject* SectionsFixture::AddObject(TKClass_Section& ASection, const QString& ProjectID,
                                                  qint16 LocationID, double X, double Y, TSectionPositionType Type)
{
    auto* object = ObjectAs<TKClass_SectionObject>(
        ASection.SectionObjects()->AddClassToCollection(ClassOf<TKClass_SectionObject>()));
    object->SetProjectID(ProjectID);
    object->SetLocationID(LocationID);
    ASection.SetSectionObjectParams(*object, X, Y, 0, 0);
    object->SetPositionType(Type);
    return object;
}

void SectionsFixture::Line(TKClass_Section& ASection, std::initializer_list<TVertex> Vertices)
{
    // AddPoint takes Y before X. Location -1 with an empty project id marks a vertex without an
    // object.
    for (const TVertex& v : Vertices)
        ASection.SectionPoints()->AddPoint(0, 0, -1, QString(), v.Y, v.X);
}

void SectionsFixture::DirectVertex(TKClass_Section& ASection, TKClass_SectionObject& Object)
{
    // Uses the calculated coordinates, so the vertex falls on the transformed position of the
    // object.
    ASection.SectionPoints()->AddPoint(0, 0, Object.LocationID(), Object.ProjectID(), Object.YCalcCoord(),
                                       Object.XCalcCoord());
    Object.SetPositionType(spt_direct);
}
