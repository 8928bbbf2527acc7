#include "graphics/siteplans/frames/FRM_SiteplanScenes.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "graphics/siteplans/TK_SitePlan.h"
#include "graphics/siteplans/TK_SitePlanScene.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/TKFRM_Collection.h"

#include <QtWidgets/QAbstractButton>

namespace {

constexpr quint16 kScenesChangeLoaded = 238;
constexpr quint16 kScenesMsgFilter = 1475;

} // namespace

TKFRM_SiteplanScenes::TKFRM_SiteplanScenes(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    FAlignClient = true;
    BTLoad = new TKolvexButton(FramePanel());
    BTLoad->setObjectName(QStringLiteral("BTLoad"));
    BTLoad->setText(MessageText(1323));
    BTLoad->setGeometry(8, 6, 100, 25);
    BTSave = new TKolvexButton(FramePanel());
    BTSave->setObjectName(QStringLiteral("BTSave"));
    BTSave->setText(MessageText(1374));
    BTSave->setGeometry(116, 6, 100, 25);
    CollectionFrame = MakeSubPropertyFrameOf(FrameClassOf<TKFRM_Collection>(), FramePanel(), this,
                                             QStringLiteral("CollectionFrame"), 0, 36);
    SetDesignSize(320, 36 + (CollectionFrame ? CollectionFrame->height() : 200));
    connect(BTLoad, &QAbstractButton::clicked, this, [this] { LoadScenes(); });
    connect(BTSave, &QAbstractButton::clicked, this, [this] { SaveScenes(); });
}

void TKFRM_SiteplanScenes::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (CollectionFrame)
        CollectionFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TKFRM_SiteplanScenes::SetupEdits()
{
    TKFrameSetup setup(this);
    if (CollectionFrame)
        CollectionFrame->SetupEdits();
}

bool TKFRM_SiteplanScenes::LoadScenes()
{
    auto* scenes = PropertyObjectAs<TKClass_SitePlanScenes>();
    if (!scenes)
        return false;
    QString fileName;
    if (!EFO_OpenFileDialog(MessageText(kScenesMsgFilter), fileName, QString::fromLatin1(RecentFolderKey)))
        return false;
    const TKOwned<TKClass_SitePlanScenes> loaded = TK_Kolvex::CreateRoot<TKClass_SitePlanScenes>();
    loaded->DefaultScenesOnLoad = false;
    try {
        loaded->LoadKolvexClassFromFile(fileName, true);
    } catch (const EKolvexError& error) {
        MsgBoxOK(error.Message(), MessageText(1323), mtError);
        return false;
    }
    if (loaded->Count() == 0)
        return false;
    auto* plan = ObjectAs<TKClass_SitePlan>(scenes->ParentKolvex);
    // The current scenes' elements and layers go first.
    if (plan)
        plan->BeforeDelete();
    loaded->ResetLayerIDs();
    scenes->AssignClass(loaded.get());
    scenes->TreeViewUI_RefreshChildNodes(false);
    SetupEdits();
    if (plan)
        plan->CheckSitePlanLayers(nullptr);
    PropertyChange(kScenesChangeLoaded);
    return true;
}

bool TKFRM_SiteplanScenes::SaveScenes()
{
    auto* scenes = PropertyObjectAs<TKClass_SitePlanScenes>();
    if (!scenes)
        return false;
    QString fileName;
    if (!EFO_SaveFileDialog(MessageText(kScenesMsgFilter), fileName, QString::fromLatin1(RecentFolderKey), false))
        return false;
    try {
        scenes->SaveKolvexClassToFile(fileName);
    } catch (const EKolvexError& error) {
        MsgBoxOK(error.Message(), MessageText(1374), mtError);
        return false;
    }
    return true;
}
