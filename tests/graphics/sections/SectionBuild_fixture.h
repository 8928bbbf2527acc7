#pragma once

// A cross section built from a small project database: the object-frame tests' SQLite database
// "DB1" with the project PRJ001 and its boreholes 7 "B 7" (100 m) and 8 "B 8" (102 m) of the
// type TESTBOR, a new graphic whose master section lists the project and has its default
// scenes, and the element classes of the logs, depth scales, charts and sections registered.
#include "core/model/TK_KolvexCollection.h"
#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/depthscale/GraphicsDepthScaleStart.h"
#include "graphics/logs/GraphicsLogsStart.h"
#include "graphics/sections/GraphicsSectionsStart.h"
#include "graphics/sections/TK_Section.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"
#include "graphics/sections/TK_SectionScene.h"
#include "tests/graphics/document/FrameDatabase_fixture.h"

namespace SectionBuild_fixture {

using namespace Qt::StringLiterals;
using FrameDatabase_fixture::kDatabase;
using FrameDatabase_fixture::kProject;

class SectionBuildFixture : public FrameDatabase_fixture::FrameDatabaseFixture {
protected:
    SectionBuildFixture()
    {
        FixtureObjects = {{7, u"B 7"_s, u"100"_s}, {8, u"B 8"_s, u"102"_s}};
    }
    void RegisterClasses() override
    {
        FrameDatabaseFixture::RegisterClasses();
        RegisterGraphicsLogsClasses();
        RegisterGraphicsDepthScaleClasses();
        RegisterGraphicsChartsClasses();
        RegisterGraphicsSectionsClasses();
    }
    void SetUp() override
    {
        FrameDatabaseFixture::SetUp();
        if (HasFatalFailure())
            return;
        InstallGraphicsSectionsServices();
        Graphic = NewGraphic(false);
        Section = ObjectAs<TKClass_Section>(Graphic->GetMasterCross());
        ASSERT_NE(Section, nullptr);
        ASSERT_NE(Section->Scenes(), nullptr);
        ASSERT_EQ(Section->Scenes()->Count(), 4);
        Section->ProjectList()->CheckAddProjectParams(*Params());
    }
    void TearDown() override
    {
        Section = nullptr;
        Graphic.reset();
        RemoveGraphicsSectionsServices();
        FrameDatabaseFixture::TearDown();
    }

    // A placed object of the project with every scene id, its mark and its layer.
    TKClass_SectionObject* Place(qint16 LocationID, TSectionObjectHorPosition Mark,
                                 TSectionPositionType Type = spt_direct)
    {
        auto* object = ObjectAs<TKClass_SectionObject>(
            Section->SectionObjects()->AddClassToCollection(ClassOf<TKClass_SectionObject>()));
        object->SetProjectID(kProject);
        object->SetLocationID(LocationID);
        object->SetLongName(u"B %1"_s.arg(LocationID));
        object->SetPositionType(Type);
        for (quint32 id : Section->SceneIDs())
            object->SceneIDs()->AddNotExistingID(id);
        object->ObjectHorPosition = Mark;
        Section->CheckAddGraphicObjectsLayer(*object);
        return object;
    }
    void Build(TSectionObjectsChangeFlag Flag = socfl_RecalcAllObjects)
    {
        const TKClass_SectionObjects* objects = Section->SectionObjects();
        for (qsizetype i = 0; i < objects->Count(); ++i)
            if (objects->Object(i)->IsPlaced())
                Section->CheckSceneGraphicObjects(*objects->Object(i), Flag);
    }
    // The scene of the kind (the first one).
    TKClass_SectionScene* SceneOfKind(quint8 Kind, TSectionSceneObjectsType Objects = ssot_user) const
    {
        const TKClass_SectionScenes* scenes = Section->Scenes();
        for (qsizetype i = 0; i < scenes->Count(); ++i)
            if (scenes->Scene(i)->SceneObjectType() == Kind && scenes->Scene(i)->SceneObjectsType() == Objects)
                return scenes->Scene(i);
        return nullptr;
    }
    // The frame's children as "kind:name" in order.
    static QStringList Children(const TKClass_SObjectFrame* Frame)
    {
        QStringList list;
        const TKClass_GraphicObjects* children = Frame ? Frame->GroupObjects() : nullptr;
        for (qsizetype i = 0; children && i < children->Count(); ++i) {
            const TKClass_GraphicBasic* basic = children->Element(i)->Basic();
            list.append(u"%1:%2"_s.arg(basic->Ident()).arg(basic->ElementName()));
        }
        return list;
    }
    // The object frames on the layer.
    qsizetype FramesOnLayer(qint16 Layer) const
    {
        TObjPointerColl frames;
        Graphic->GetGraphicObjects()->CollectObjects(frames, KLOT_SObjectFrame, quint8(Layer));
        return frames.Count();
    }
    static QString FrameShortName(const TKClass_SObjectFrame* Frame)
    {
        const TKClass_LoadedKolvexObject* loaded =
            Frame ? const_cast<TKClass_SObjectFrame*>(Frame)->GetFirstFrameObject() : nullptr;
        return loaded && loaded->LoadedObject() ? loaded->LoadedObject()->GENDATA_GetShortName() : QString();
    }

    TKOwned<TKClass_Graphic> Graphic;
    TKClass_Section* Section = nullptr;
};

} // namespace SectionBuild_fixture
