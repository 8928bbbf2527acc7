// How a cross section keeps its objects: the link-type choice when its construction is finished,
// re-reading the objects from their databases, and the exchange of project and database links.
#include "graphics/sections/TK_SectionLink.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/sections/TK_Section.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"
#include "graphics/sections/TK_SectionScene.h"
#include "projects/TK_DatabaseProject.h"

namespace TK_SectionLink_impl {
namespace {

// Decides whether a cross section stores its objects' data or links to the database, and keeps
// those links valid. RequiresObjectLink forces the link; MustShowFinishSectionDialog builds on it,
// and FinishSection asks, stores the choice in the section parameters and passes it on to the
// placed objects. RefreshSectionObjects reads locations through the project list and the
// databases, then triggers the redraw. The two exchange methods rewrite project and database
// references in that same list.
constexpr quint16 kMsgRefreshSection = 4615;

} // namespace
} // namespace TK_SectionLink_impl

// Two independent reasons force the link: a scene that asks for it, or a usable object described
// as K1BORLOG. A missing scene or object collection counts as no reason.
bool TKClass_Section::RequiresObjectLink() const
{
    const TKClass_SectionScenes* scenes = Scenes();
    const TKClass_SectionObjects* objects = SectionObjects();
    return (scenes && scenes->RequiresObjectLink()) || (objects && objects->HasK1BORLOG());
}

// True only while the link is required but not yet set, so a section that is already linked does
// not ask again.
bool TKClass_Section::MustShowFinishSectionDialog() const
{
    const TKClass_SectionObjects* objects = SectionObjects();
    const TKClass_SectionParams* params = SectionParams();
    return WorkStarted && objects && objects->SchnittBrgC() > 0 && params && !params->LinkToObjects() &&
           RequiresObjectLink();
}

// Returns false only when the dialog ends with something other than OK or no dialog; missing
// parameters or objects count as finished.
bool TKClass_Section::FinishSection(bool UserCall)
{
    TKClass_SectionParams* params = SectionParams();
    TKClass_SectionObjects* objects = SectionObjects();
    if (!params || !objects)
        return true;
    // Remembered before the parameters are touched, because the comparison further down decides
    // whether the objects need a new link type. With before false and a required link, dynamic is
    // true and the placed objects are updated.
    const bool before = params->LinkToObjects();
    const bool required = RequiresObjectLink();
    if (required)
        params->SetLinkToObjects(true);
    TKSectionObjectLinkTypeArguments arguments(params->LinkToObjects(), !required);
    const TModalResult result = ShowKolvexDialog(kdlg_SectionObjectLinkType, arguments);
    // Without a dialog (no user to ask) the preselected choice stands.
    if (result != mrOk && result != mrNone)
        return false;
    objects->LoadedUsedObjectCount = objects->SchnittBrgC();
    // A required link overrides whatever the dialog returned.
    const bool dynamic = required || arguments.Dynamic;
    params->SetLinkToObjects(dynamic);
    if (dynamic == before)
        return true;
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TKClass_SectionObject* object = objects->Object(i); object->IsPlaced())
            SetObjectLinkType(*object);
    if (TKClass_Graphic* graphic = ParentGraphic())
        graphic->IsChangedGraph = true;
    if (UserCall && dynamic)
        SectionObjectsChanged(socfl_RefreshObjectData);
    return true;
}

void TKClass_Section::RefreshSectionObjects()
{
    TKClass_SectionObjects* objects = SectionObjects();
    TKClass_ProjectList* projects = ProjectList();
    TKClass_Databases* databases = GetDatabases();
    if (!objects)
        return;
    QStringList failures;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_SectionObject* object = objects->Object(i);
        if (object->IsPlaced())
            continue;
        // An object of a project the section does not list is skipped alone.
        TKClass_ProjectParams* project = projects ? projects->FindProjectParams(object->ProjectID()) : nullptr;
        // Without a listed project or a database list nothing can be read, so the object keeps its
        // present values.
        if (!project || !databases)
            continue;
        // The try block lies inside the loop, so one unreadable location adds a line to the
        // warning and the remaining objects are still read.
        try {
            bool databaseChanged = false;
            auto* prj = ObjectAs<TKClass_DatabaseProject>(databases->ProjectNeededAllowChooseDB(*project, databaseChanged));
            if (!prj)
                continue;
            prj->LOCREG_ReadInfo(object->LocationID(), lrlLOC, tuc_metric);
            const TPJO_LOCRegInfo& info = prj->LOCRegInfo();
            SetSectionObjectParams(*object, info.XCOORD, info.YCOORD, info.ZCOORDB, info.ZCOORDE);
        } catch (const std::exception& error) {
            failures << object->LongName() + QStringLiteral(": ") + ExceptionMessage(error);
        }
    }
    // Cleared directly before the call, so the test below reacts to a change raised during
    // SectionObjectsChanged.
    CoordinatesChanged = false;
    SectionObjectsChanged(socfl_RefreshObjectData);
    if (CoordinatesChanged && objects->HasProjectedObjects()) {
        // Projected objects depend on the coordinates, so their projection is recalculated before
        // the dimension is refreshed.
        if (RecalcPrjBrg())
            SectionObjectsChanged(socfl_DeleteObject);
        SectionDimensionChanged(socfl_RefreshObjectData);
    }
    if (!failures.isEmpty())
        KolvexInteraction().Inform(failures.join(QLatin1Char('\n')),
                                   MessageText(TK_SectionLink_impl::kMsgRefreshSection), mtWarning);
}

void TKClass_Section::ExchangeGraphicLinks(const TKClass_ProjectParams& Source, const TKClass_ProjectParams& Destination)
{
    // Copied first, since Source may itself be an entry of the list that AssignClass overwrites.
    const QString sourceID = Source.PrjID();
    if (TKClass_ProjectList* projects = ProjectList()) {
        for (qsizetype i = 0; i < projects->Count(); ++i)
            if (TKClass_ProjectParams* entry = projects->ProjectParams(i); entry && entry->PrjID() == sourceID)
                entry->AssignClass(&Destination);
    }
    if (TKClass_SectionObjects* objects = SectionObjects()) {
        for (qsizetype i = 0; i < objects->Count(); ++i)
            if (objects->Object(i)->ProjectID() == sourceID)
                objects->Object(i)->SetProjectID(Destination.PrjID());
    }
}

// Without Force, an entry keeps its database name if that database is found; with no database list
// at all, it is replaced.
void TKClass_Section::CheckExchangeDataBaseLinks(const QString& DatabaseName, bool Force)
{
    TKClass_ProjectList* projects = ProjectList();
    const TKClass_Databases* databases = GetDatabases();
    for (qsizetype i = 0; projects && i < projects->Count(); ++i) {
        TKClass_ProjectParams* entry = projects->ProjectParams(i);
        if (entry && (Force || !databases || !databases->FindDataBase(entry->PrjDatabaseName())))
            entry->SetPrjDatabaseName(DatabaseName);
    }
}
