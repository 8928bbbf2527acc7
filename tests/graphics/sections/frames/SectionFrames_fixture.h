#pragma once

// The property pane on a cross section: the frames registered as the program does it, the
// master section of a new graphic (its construction running, so that the tree shows its nodes),
// the section model installed and the questions recorded.
#include "config/ClassIDRegistry.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/depthscale/GraphicsDepthScaleStart.h"
#include "graphics/depthscale/frames/GraphicsDepthScaleFrames.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/logs/GraphicsLogsStart.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/sections/GraphicsSectionsStart.h"
#include "graphics/sections/TK_Section.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/sections/frames/GraphicsSectionsFrames.h"
#include "graphics/siteplans/GraphicsSitePlansStart.h"
#include "projects/KolvexObjectStart.h"
#include "queries/object/QueriesObjectStart.h"
#include "core/model/TK_ClassRegistry.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"

#include <memory>

namespace SectionFrames_fixture {

// The template of report scenes (class id 251), whose library lies above the sections.
class TKClass_TestReportTemplate : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestReportTemplate, TK_Kolvex)
protected:
    TKClass_TestReportTemplate() = default;
};

inline void RegisterSectionFramesTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterProjectDatabaseClasses();
    RegisterQueriesObjectClasses();
    RegisterGraphicsLogsClasses();
    RegisterGraphicsDepthScaleClasses();
    RegisterGraphicsChartsClasses();
    RegisterGraphicsSitePlansClasses();
    RegisterGraphicsSectionsClasses();
    RegisterKolvexObjectClasses();
    RegisterModelClass<TKClass_TestReportTemplate>(251);
}

class SectionFramesFixture : public GraphicsFramesFixture {
protected:
    SectionFramesFixture() : GraphicsFramesFixture(&RegisterSectionFramesTestClasses) {}
    void StartFrames() override
    {
        StartGraphicsDepthScaleFrames();
        StartGraphicsSectionsFrames();
    }
    void SetUp() override
    {
        GraphicsFramesFixture::SetUp();
        InstallGraphicsSectionsServices();
        Guard = std::make_unique<TKInteractionGuard>(Interaction);
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Section = ObjectAs<TKClass_Section>(Graphic->GetMasterCross());
        ASSERT_NE(Section, nullptr);
        Section->WorkStarted = true;
    }
    void TearDown() override
    {
        Handler->SetPropertyObject(nullptr);
        ProcessEvents();
        Section = nullptr;
        Graphic.reset();
        Guard.reset();
        StopGraphicsSectionsFrames();
        RemoveGraphicsSectionsServices();
        GraphicsFramesFixture::TearDown();
    }
    // A placed object with its layer, using every scene; no database behind it.
    TKClass_SectionObject* Place(qint16 LocationID, const QString& Name, double Distance)
    {
        auto* object = ObjectAs<TKClass_SectionObject>(
            Section->SectionObjects()->AddClassToCollection(ClassOf<TKClass_SectionObject>()));
        object->SetProjectID(QStringLiteral("P1"));
        object->SetLocationID(LocationID);
        object->SetLongName(Name);
        object->SetPositionType(spt_direct);
        object->Abstand = Distance;
        for (quint32 id : Section->SceneIDs())
            object->SceneIDs()->AddNotExistingID(id);
        Section->CheckAddGraphicObjectsLayer(*object);
        return object;
    }
    // The frame of the node, the section's tree shown.
    template <class T>
    T* Open(TK_Kolvex* Node)
    {
        return OpenFrame<T>(Section, Node);
    }

    TKRecordingInteraction Interaction;
    std::unique_ptr<TKInteractionGuard> Guard;
    TKOwned<TKClass_Graphic> Graphic;
    TKClass_Section* Section = nullptr;
};

} // namespace SectionFrames_fixture
