/*
 * Lets the user swap a section's scene list for one read from a file, write the list to a file,
 * and edit it in an embedded collection frame. The frame and its collection frame are bound to the
 * same object and are refreshed together, this frame first. Loading reads into a separate list,
 * checks it, and touches the edited list after that, so a refused file has no effect. The section
 * is then told to use the new scenes before the change is announced. Both file operations work on
 * the bound list and do nothing when none is bound.
 */
#include "graphics/sections/frames/TKFRM_SectionScenes.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "graphics/sections/TK_Section.h"
#include "graphics/sections/TK_SectionScene.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/TKFRM_Collection.h"

#include <QtCore/QSet>
#include <QtWidgets/QAbstractButton>

namespace TKFRM_SectionScenes_impl {
namespace {

constexpr quint16 kChangeScenesLoaded = 226;
constexpr quint16 kMsgFilter = 1359;
constexpr quint16 kMsgLoad = 1323;
constexpr quint16 kMsgSave = 1374;
constexpr quint16 kMsgScenesFull = 13300;

// At most 50 scenes, each id once.
bool SceneIDsValid(const TKClass_SectionScenes& Scenes)
{
    // Null entries count towards this limit, although the loop below skips them. An empty list
    // passes; LoadScenes deals with it separately.
    if (Scenes.Count() > TKClass_SectionScenes::MaxSceneID)
        return false;
    QSet<quint8> ids;
    for (qsizetype i = 0; i < Scenes.Count(); ++i) {
        const TKClass_SectionScene* scene = Scenes.Scene(i);
        if (!scene)
            continue;
        // Ids 1, 2, 2 fail here at the third scene, because 2 is already in the set. Gaps and
        // order do not matter: 7, 3, 1 passes.
        if (ids.contains(scene->ID()))
            return false;
        ids.insert(scene->ID());
    }
    return true;
}

} // namespace
} // namespace TKFRM_SectionScenes_impl

TKFRM_SectionScenes::TKFRM_SectionScenes(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    namespace impl = TKFRM_SectionScenes_impl;
    FAlignClient = true;
    BTLoad = new TKolvexButton(FramePanel());
    BTLoad->setObjectName(QStringLiteral("BTLoad"));
    BTLoad->setText(MessageText(impl::kMsgLoad));
    BTLoad->setGeometry(8, 6, 100, 25);
    BTSave = new TKolvexButton(FramePanel());
    BTSave->setObjectName(QStringLiteral("BTSave"));
    BTSave->setText(MessageText(impl::kMsgSave));
    BTSave->setGeometry(116, 6, 100, 25);
    // The button row ends at 6 + 25 = 31, so the editor starts at 36, just below it. The result
    // may be null, which is why each use of CollectionFrame is tested.
    CollectionFrame = MakeSubPropertyFrameOf(FrameClassOf<TKFRM_Collection>(), FramePanel(), this,
                                             QStringLiteral("CollectionFrame"), 0, 36);
    // With an editor 300 high the design height is 336; without one, 200 stands in for it and
    // gives 236.
    SetDesignSize(320, 36 + (CollectionFrame ? CollectionFrame->height() : 200));
    connect(BTLoad, &QAbstractButton::clicked, this, [this] { LoadScenes(); });
    connect(BTSave, &QAbstractButton::clicked, this, [this] { SaveScenes(); });
}

void TKFRM_SectionScenes::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    // The base binds first, then the embedded editor gets the same object and handler. If this
    // were left out, the editor would not follow when the frame is bound to another list.
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (CollectionFrame)
        CollectionFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TKFRM_SectionScenes::SetupEdits()
{
    // Stays alive until the method returns, so it also spans the editor's SetupEdits at the end.
    TKFrameSetup setup(this);
    const auto* scenes = PropertyObjectAs<TKClass_SectionScenes>();
    // The same condition under which LoadScenes does its work: a list outside a section can be
    // saved but not loaded.
    BTLoad->setEnabled(scenes && scenes->GetParentClass(ClassOf<TKClass_Section>()));
    if (CollectionFrame)
        CollectionFrame->SetupEdits();
}

bool TKFRM_SectionScenes::LoadScenes()
{
    namespace impl = TKFRM_SectionScenes_impl;
    auto* scenes = PropertyObjectAs<TKClass_SectionScenes>();
    auto* section = scenes ? ObjectAs<TKClass_Section>(scenes->GetParentClass(ClassOf<TKClass_Section>())) : nullptr;
    if (!section)
        return false;
    QString fileName = QStringLiteral("SectionScenes");
    if (!EFO_OpenFileDialog(MessageText(impl::kMsgFilter), fileName, QString::fromLatin1(RecentFolderKey)))
        return false;
    // A root of its own, released when the method returns. Reading straight into the edited list
    // could leave it half filled if the file fails midway.
    const TKOwned<TKClass_SectionScenes> loaded = TK_Kolvex::CreateRoot<TKClass_SectionScenes>();
    try {
        loaded->LoadKolvexClassFromFile(fileName, true);
    } catch (const EKolvexError& error) {
        MsgBoxOK(error.Message(), MessageText(impl::kMsgLoad), mtError);
        return false;
    }
    if (!impl::SceneIDsValid(*loaded)) {
        MsgBoxOK(MessageText(impl::kMsgScenesFull), MessageText(impl::kMsgLoad), mtError);
        return false;
    }
    // An empty file is turned down without a message, so loading cannot be used to clear the
    // scenes.
    if (loaded->Count() == 0)
        return false;
    // From here on the edited list changes. The tree and the edits are refreshed first since they
    // still show the old scenes, and the change is announced last, once the section's objects have
    // been switched to the new ones.
    scenes->AssignClass(loaded.get());
    scenes->TreeViewUI_RefreshChildNodes(false);
    SetupEdits();
    section->SetFullSceneUsing();
    PropertyChange(impl::kChangeScenesLoaded);
    return true;
}

bool TKFRM_SectionScenes::SaveScenes()
{
    namespace impl = TKFRM_SectionScenes_impl;
    auto* scenes = PropertyObjectAs<TKClass_SectionScenes>();
    if (!scenes)
        return false;
    // Goes in as the suggested name and is used as the target path once the dialog has been
    // accepted.
    QString fileName = QStringLiteral("SectionScenes");
    if (!EFO_SaveFileDialog(MessageText(impl::kMsgFilter), fileName, QString::fromLatin1(RecentFolderKey), false))
        return false;
    try {
        scenes->SaveKolvexClassToFile(fileName);
    } catch (const EKolvexError& error) {
        MsgBoxOK(error.Message(), MessageText(impl::kMsgSave), mtError);
        return false;
    }
    return true;
}
