// STORED FORMAT: the sub-site plan collection. A change needs a round-trip test.
#include "graphics/siteplans/TK_Siteplans.h"

#include "core/collections/TK_Coll.h"
#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/siteplans/TK_GraphicSubDrawings.h"
#include "graphics/siteplans/TK_SitePlan.h"

namespace TK_Siteplans_impl {
namespace {

// The class name, followed by the three texts of the delete question.
constexpr quint16 kMsgSitePlans = 4571;
constexpr quint16 kMsgDeleteWarning = 4572;
constexpr quint16 kMsgDeleteBreakUp = 4573;
constexpr quint16 kMsgDeleteQuestion = 4574;
constexpr qint32 kHelpSitePlans = 7432;

} // namespace
} // namespace TK_Siteplans_impl

using namespace TK_Siteplans_impl;

// The base class sets up its properties first; then the collection is loaded with TKClass_SitePlan
// as its item class.
void TKClass_Siteplans::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_SitePlan>());
}

void TKClass_Siteplans::InitHelpClassID()
{
    FHelpClassID = kHelpSitePlans;
}

QString TKClass_Siteplans::UserClassName() const
{
    return MessageText(kMsgSitePlans);
}

void TKClass_Siteplans::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    SetSubDrawingCollectionInfo(options, ClassOf<TKClass_SitePlan>());
}

// Resetting the structure wipes whatever the caller had in it, so no clipboard format is offered.
void TKClass_Siteplans::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

// The tree and the list both take their entries from here, which keeps their order and numbering
// the same. Without a graphic the list is empty and neither shows anything.
QList<TK_Kolvex*> TKClass_Siteplans::ShownSitePlans() const
{
    const TKClass_Graphic* graphic = SubDrawingGraphic(*this);
    return graphic ? ShownSubDrawings<TKClass_SitePlan>(*this, graphic->GetMasterSitePlan()) : QList<TK_Kolvex*>();
}

void TKClass_Siteplans::TreeViewUI_CreateChildNodes()
{
    AddShownSubDrawings(*this, ShownSitePlans());
}

void TKClass_Siteplans::ListViewUI_AddClasses(TColl* listViewClasses)
{
    if (listViewClasses)
        AddShownSubDrawings(listViewClasses, ShownSitePlans());
}

// True lets the deletion go on. A null item, one of another class or a plan without objects passes
// without a question.
bool TKClass_Siteplans::BeforeUserDeleteCollectionItem(TK_Kolvex* item)
{
    auto* plan = ObjectAs<TKClass_SitePlan>(item);
    if (!plan || !plan->SitePlanHasObjects())
        return true;
    // A refusal must return before BeforeDelete, so that the plan keeps its generated elements.
    if (!ConfirmSubDrawingDelete(kMsgDeleteWarning, kMsgDeleteBreakUp, kMsgDeleteQuestion))
        return false;
    // Runs while the plan still exists, as the deletion itself follows after this returns.
    plan->BeforeDelete();
    return true;
}
