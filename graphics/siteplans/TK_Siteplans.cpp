// STORED FORMAT: the sub-site plan collection. A change needs a round-trip test.
#include "graphics/siteplans/TK_Siteplans.h"

#include "core/collections/TK_Coll.h"
#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/siteplans/TK_SitePlan.h"

namespace TK_Siteplans_impl {
namespace {

constexpr quint16 kMsgSitePlans = 4571;
constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgDeleteWarning = 4572;
constexpr quint16 kMsgDeleteBreakUp = 4573;
constexpr quint16 kMsgDeleteQuestion = 4574;
constexpr quint16 kMsgDoubleClickHint = 3256;
constexpr quint16 kPropertyChangeMsg = 293;
constexpr qint32 kHelpSitePlans = 7432;

} // namespace
} // namespace TK_Siteplans_impl

using namespace TK_Siteplans_impl;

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
    options.CollectionFrameOption =
        TCollectionFrameOptions(tcfb_SpecialButtonSet) | tcfb_DisableMultiSelect | tcfb_DisableDeleteFirstItem;
    options.CollectionFrameButton = TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Duplicate | tcfbtn_Delete;
    options.CollectionClass = ClassOf<TKClass_SitePlan>();
    options.PropsMsg = kPropertyChangeMsg;
    options.HintRes = kMsgDoubleClickHint;
    options.MinItemCount = 0;
}

void TKClass_Siteplans::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

QList<TK_Kolvex*> TKClass_Siteplans::ShownSitePlans() const
{
    QList<TK_Kolvex*> shown;
    const auto* graphic = ObjectAs<TKClass_Graphic>(GetParentClass(ClassOf<TKClass_Graphic>()));
    if (!graphic)
        return shown;
    if (TK_Kolvex* master = graphic->GetMasterSitePlan())
        shown.append(master);
    for (qsizetype i = 0; i < Count(); ++i)
        if (auto* plan = ObjectAs<TKClass_SitePlan>(CollectionItemClass(i)))
            shown.append(plan);
    for (qsizetype i = 0; i < shown.size(); ++i)
        shown[i]->SortID = qint32(i + 1);
    return shown;
}

void TKClass_Siteplans::TreeViewUI_CreateChildNodes()
{
    for (TK_Kolvex* plan : ShownSitePlans())
        TreeViewUI_AddChildClass(plan);
}

void TKClass_Siteplans::ListViewUI_AddClasses(TColl* listViewClasses)
{
    if (!listViewClasses)
        return;
    for (TK_Kolvex* plan : ShownSitePlans())
        listViewClasses->Insert(plan);
}

bool TKClass_Siteplans::BeforeUserDeleteCollectionItem(TK_Kolvex* item)
{
    auto* plan = ObjectAs<TKClass_SitePlan>(item);
    if (!plan || !plan->SitePlanHasObjects())
        return true;
    const QString text = MessageText(kMsgDeleteWarning) + QLatin1Char('\n') + MessageText(kMsgDeleteBreakUp) +
                         QStringLiteral("\n\n") + MessageText(kMsgDeleteQuestion);
    if (KolvexInteraction().Ask(text, MessageText(kMsgConfirmation), TMsgDlgButtons{mbYes, mbNo}, mbNo,
                                mtConfirmation) != mrYes)
        return false;
    plan->BeforeDelete();
    return true;
}
