// STORED FORMAT: site-plan scenes and plan-scenario files. A change needs a round-trip test.
#include "graphics/siteplans/TK_SitePlanScene.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/legacy/KL3_Sections.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexClipboard.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/siteplans/TK_SitePlanFrame.h"
#include "graphics/siteplans/TK_SitePlanSymbol.h"

#include <algorithm>

namespace TK_SitePlanScene_impl {
namespace {

// Holds the drawing elements of a site plan as an ordered list of scenes, each wrapping one
// object: a map frame, a symbol, a tag line or a text. The class of that object decides the
// scene's type, its icon, its child nodes and what can be pasted into it. The list fills itself
// with default scenes when it is new, converts scene lists of the old format, and supplies the
// smallest fixed grid division that the grid fit of the plan parameters needs. Whatever concerns
// the plan as a whole, such as layers, goes to the nearest ISitePlanOwner among the parents.
constexpr quint16 kMsgMapFrame = 1476;
constexpr quint16 kMsgPointSymbol = 1455;
constexpr quint16 kMsgTagLine = 1468;
constexpr quint16 kMsgBoreholeName = 1360;
constexpr quint16 kMsgNew = 1084;
constexpr quint16 kMsgSiteplanScene = 4496;
constexpr quint16 kMsgSitePlanScenarios = 3654;
constexpr quint16 kMsgDoubleClickHint = 3256;
constexpr quint16 kCodeScenes = 238;
constexpr quint16 kCodePasteScene = 203;
// Add, duplicate, delete, up and down.
constexpr quint16 kSceneButtons = 61;
// The starting text of a text scene, set in PrepareScene before any old text is converted into it.
const QString kLongNameMacro = QStringLiteral("$LONGNAME$");

struct TDefaultScene {
    quint16 Name;
    qint32 Type;
};
// The scenes of a new plan, in order.
constexpr TDefaultScene kDefaultScenes[] = {
    {kMsgMapFrame, TKClass_SitePlanScene::SceneMapFrame},
    {kMsgPointSymbol, TKClass_SitePlanScene::SceneSymbol},
    {kMsgTagLine, TKClass_SitePlanScene::SceneTagLine},
    {kMsgBoreholeName, TKClass_SitePlanScene::SceneText},
};

} // namespace
} // namespace TK_SitePlanScene_impl

ISitePlanOwner* FindSitePlanOwner(const TK_Kolvex* Object)
{
    // The search starts at the parent, so Object itself is not considered even if it is an owner.
    // A null Object, or one not yet linked into a plan, gives null, and callers have to test for
    // it.
    for (TK_Kolvex* parent = Object ? Object->ParentKolvex : nullptr; parent; parent = parent->ParentKolvex)
        if (auto* owner = dynamic_cast<ISitePlanOwner*>(parent))
            return owner;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// TKClass_SitePlanScene

void TKClass_SitePlanScene::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The scene object is of the class its record names; a new scene has none until prepared.
    if (LoaderHasClass(ObjSceneObject))
        InitVariantKolvexClass(ObjSceneObject);
    // The properties come after the scene object; SetSceneObject moves an object set later to the
    // same first place.
    InitProperty(ClassOf<TK_PropertyString>(), PropSceneName);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropOldNumber))
        SetOldNumber(-1);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropOffsetX);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropOffsetY);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropVisible))
        SetVisible(true);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropLayer);
}

void TKClass_SitePlanScene::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    SymbolLegendDescriptions.Clear();
    SymbolLegendOrders.Clear();
}

TK_Kolvex* TKClass_SitePlanScene::SceneObject() const
{
    return GetObjectAs<TK_Kolvex>(ObjSceneObject);
}

void TKClass_SitePlanScene::SetSceneObject(TKOwned<TK_Kolvex> Object)
{
    // The old object is freed first, even when the new one is null, so passing null empties the
    // scene. Pointers taken from SceneObject() before this call must not be used afterwards.
    FreeObject(ObjSceneObject);
    if (!Object)
        return;
    Object->SortID = 1;
    // Ownership passes to the scene with SetObject; the raw pointer is kept only to find the
    // object among the children.
    TK_Kolvex* object = Object.release();
    SetObject(ObjSceneObject, object);
    // First among the children, where the schema declares it, so that a scene writes the same
    // bytes before and after loading.
    MoveItem(IndexOf(object), 0);
}

qint32 TKClass_SitePlanScene::SceneType() const
{
    // The type is read from the object and not stored, so the two cannot disagree. A scene without
    // an object, or with one of another class, is 0.
    TK_Kolvex* object = SceneObject();
    if (ObjectAs<TKClass_Line>(object))
        return SceneTagLine;
    if (ObjectAs<TKClass_SitePlanSymbol>(object))
        return SceneSymbol;
    if (ObjectAs<TKClass_TextOut>(object))
        return SceneText;
    if (ObjectAs<TKClass_SitePlanFrame>(object))
        return SceneMapFrame;
    return 0;
}

void TKClass_SitePlanScene::PrepareScene(qint32 ElementType)
{
    using namespace TK_SitePlanScene_impl;
    // Each case replaces the current object with a new one, so settings made on the old object are
    // lost. An unknown type leaves the scene empty and reports no error.
    switch (ElementType) {
    case SceneMapFrame:
        SetSceneObject(TK_Kolvex::CreateRoot(ClassOf<TKClass_SitePlanFrame>()));
        break;
    case SceneText: {
        TKOwned<TKClass_TextOut> text = TK_Kolvex::CreateRoot<TKClass_TextOut>();
        // The text is set while the typed pointer is still at hand; the object is then handed on
        // as a plain TK_Kolvex.
        text->TextParams()->SetText(kLongNameMacro);
        SetSceneObject(TKOwned<TK_Kolvex>(text.release()));
        break;
    }
    case SceneTagLine:
        SetSceneObject(TK_Kolvex::CreateRoot(ClassOf<TKClass_Line>()));
        break;
    case SceneSymbol:
        SetSceneObject(TK_Kolvex::CreateRoot(ClassOf<TKClass_SitePlanSymbol>()));
        break;
    default:
        SetSceneObject(nullptr);
        break;
    }
}

void TKClass_SitePlanScene::CheckSceneLayer()
{
    // Without an owner, as for a scene that is not yet in a plan, nothing happens.
    if (ISitePlanOwner* plan = FindSitePlanOwner(this))
        plan->CheckSitePlanLayers(this);
}

QString TKClass_SitePlanScene::UserClassName() const
{
    return SceneName();
}

qint32 TKClass_SitePlanScene::ClassImageIndex() const
{
    const TK_Kolvex* object = SceneObject();
    // An empty scene falls back to the icon of the base class.
    return object ? object->ClassImageIndex() : TK_Kolvex::ClassImageIndex();
}

void TKClass_SitePlanScene::AfterUserAddCollectionItem()
{
    TK_Kolvex::AfterUserAddCollectionItem();
    // Cleared before the check, so that the plan sees 0 and not a number the scene may have
    // brought along as a copy.
    SetLayer(0);
    CheckSceneLayer();
}

void TKClass_SitePlanScene::GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info)
{
    using namespace TK_SitePlanScene_impl;
    info = TTK_ClipboardInfo();
    const TK_Kolvex* object = SceneObject();
    // Pasting is offered only for exactly the class of the scene's object: a text can go into a
    // text scene but not into a symbol scene. An empty scene offers nothing.
    if (object && clipboardClass && clipboardClass == object->ClassType())
        info.ClipboardInfo = {tclpo_PasteClass};
    info.ClassChangeMsg = kCodePasteScene;
    info.ItemClassName = MessageText(kMsgSiteplanScene);
}

void TKClass_SitePlanScene::ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option)
{
    TK_Kolvex* object = SceneObject();
    // The same class test as in GetClipboardInfo, repeated here because AssignClass must not run
    // between different classes. Only the object takes the new values; the scene's name, offsets
    // and layer stay.
    if (option != tclpo_PasteClass || !clipboardObject || !object
        || clipboardObject->ClassType() != object->ClassType())
        return;
    object->AssignClass(clipboardObject);
}

void TKClass_SitePlanScene::TreeViewUI_CreateChildNodes()
{
    TK_Kolvex* object = SceneObject();
    // The parts of the object appear directly below the scene, without a node for the object
    // itself. A line is the exception and is its own node. An empty scene has no children.
    QList<TK_Kolvex*> children;
    if (auto* text = ObjectAs<TKClass_TextOut>(object)) {
        children = {text->TextParams(), text->Font()};
    } else if (auto* symbol = ObjectAs<TKClass_SitePlanSymbol>(object)) {
        children = {symbol->SymbolType(), symbol->ColorType(), symbol->SizeType(), symbol->SymbolParams()};
    } else if (auto* frame = ObjectAs<TKClass_SitePlanFrame>(object)) {
        children = {frame->Borders(), frame->Grid(), frame->GridText()};
    } else if (auto* line = ObjectAs<TKClass_Line>(object)) {
        children = {line};
    }
    for (TK_Kolvex* child : children)
        if (child)
            TreeViewUI_AddChildClass(child);
}

// ---------------------------------------------------------------------------------------------
// TKClass_SitePlanScenes

void TKClass_SitePlanScenes::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_SitePlanScene>());
}

void TKClass_SitePlanScenes::AfterInitProperties()
{
    using namespace TK_SitePlanScene_impl;
    TK_Kolvex::AfterInitProperties();
    // Only after the properties are set up is it known whether scenes were loaded, hence the test
    // here and not in InitProperties. FLoadingFile keeps a file that holds no scenes from being
    // filled with the defaults.
    if (Count() > 0 || FLoadingFile)
        return;
    for (const TDefaultScene& scene : kDefaultScenes)
        AddScene(MessageText(scene.Name), scene.Type);
}

TKClass_SitePlanScene* TKClass_SitePlanScenes::Scene(qsizetype Index) const
{
    // Null when the item is not a scene, which is why the loops below test each result.
    return ObjectAs<TKClass_SitePlanScene>(CollectionItemClass(Index));
}

TKClass_SitePlanScene* TKClass_SitePlanScenes::AddScene(const QString& Name, qint32 ElementType)
{
    auto* scene = ObjectAs<TKClass_SitePlanScene>(AddClassToCollection(ClassOf<TKClass_SitePlanScene>()));
    if (!scene)
        return nullptr;
    scene->SetSceneName(Name);
    // The scene is returned with its object in place, so CONV3TO5 can fill it at once. For an
    // unknown type the scene is still added, but empty.
    scene->PrepareScene(ElementType);
    return scene;
}

bool TKClass_SitePlanScenes::HasAnstrichScene() const
{
    // ListViewUI_SelectNewClass uses this to stop offering a tag line once the list has one.
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TKClass_SitePlanScene* scene = Scene(i); scene && scene->SceneType() == TKClass_SitePlanScene::SceneTagLine)
            return true;
    return false;
}

qint16 TKClass_SitePlanScenes::MinGridStepCount() const
{
    qint16 result = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_SitePlanScene* scene = Scene(i);
        const auto* frame = scene ? ObjectAs<TKClass_SitePlanFrame>(scene->SceneObject()) : nullptr;
        const TKClass_SitePlanGrid* grid = frame ? frame->Grid() : nullptr;
        // Only frames whose grid has fixed divisions count. Grids of 10 and 6 fixed divisions and
        // a third without them give 6.
        if (!grid || !grid->FixedDivisions())
            continue;
        if (result == 0 || grid->Divisions() < result)
            result = grid->Divisions();
    }
    // 0 means that no scene asks for fixed divisions; CalcGridFitValues then gives up and the
    // plain frame is used.
    return result;
}

QString TKClass_SitePlanScenes::GetLayersIDs() const
{
    // One number for each scene in list order, repeats included: layers 3, 0 and 3 give "3,0,3".
    QStringList ids;
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TKClass_SitePlanScene* scene = Scene(i))
            ids << QString::number(scene->Layer());
    return ids.join(u',');
}

void TKClass_SitePlanScenes::ResetLayerIDs()
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TKClass_SitePlanScene* scene = Scene(i))
            scene->SetLayer(0);
}

void TKClass_SitePlanScenes::CONV3TO5(const TKLO_PScenen& V3Scenes)
{
    // The present scenes, defaults included, are dropped so that the list holds the old scenes
    // alone.
    FreeAll();
    for (qsizetype i = 0; i < V3Scenes.SceneCount(); ++i) {
        const TKLO_PScene* old = V3Scenes.Scene(i);
        if (!old)
            continue;
        qint32 type = qint32(old->ScType);
        // Mapped before AddScene, because PrepareScene has no case for the old text type and would
        // leave the scene without an object.
        if (type == TKClass_SitePlanScene::OldSceneText)
            type = TKClass_SitePlanScene::SceneText;
        TKClass_SitePlanScene* scene = AddScene(old->ScName, type);
        if (!scene)
            continue;
        // These values are taken over as they are, without conversion of units.
        scene->SetOldNumber(old->UsrWide);
        scene->SetOffsetX(old->OffX);
        scene->SetOffsetY(old->OffY);
        // The class of the new object picks the part of the old record to convert. A scene of
        // unknown type has no object and keeps just its name, number and offsets.
        TK_Kolvex* object = scene->SceneObject();
        if (auto* frame = ObjectAs<TKClass_SitePlanFrame>(object))
            frame->CONV3TO5(old->LPRahmP);
        else if (auto* text = ObjectAs<TKClass_TextOut>(object))
            text->CONV3TO5(old->VTextP);
        else if (auto* line = ObjectAs<TKClass_Line>(object))
            line->CONV3TO5(old->AnstrichP);
        else if (auto* symbol = ObjectAs<TKClass_SitePlanSymbol>(object))
            symbol->CONV3TO5(old->LPSymP);
    }
}

void TKClass_SitePlanScenes::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = OldStreamID_SitePlanScenes;
    identifier = STMIdf_SitePlanScenes;
}

void TKClass_SitePlanScenes::LoadKolvexClassFromStream(QIODevice* stream)
{
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        // The old scene list is read while scene files load (the version substitution of its
        // scenes); the routine checks the header before anything changes and leaves the text
        // mode as it found it on every path.
        const TSceneFileLoadingGuard sceneFile;
        // Exactly one of the two functions suits a stream: the first converts an old scene list,
        // the second reads the current format. The cast in the first relies on the root class
        // named in this call.
        LoadOldOrClassStream(
            memory, osf_SitePlanScenes, ClassOf<TKLO_PScenen>(), 0,
            [this](TSObject& root) { CONV3TO5(static_cast<const TKLO_PScenen&>(root)); },
            [this, &memory] {
                // Without DefaultScenesOnLoad a file without scenes stays empty.
                FLoadingFile = !DefaultScenesOnLoad;
                // The flag must be cleared on failure too. Left set, it would keep
                // AfterInitProperties from adding the default scenes to this list later on.
                try {
                    TK_Kolvex::LoadKolvexClassFromStream(&memory);
                } catch (...) {
                    FLoadingFile = false;
                    throw;
                }
                FLoadingFile = false;
            });
    });
}

QString TKClass_SitePlanScenes::UserClassName() const
{
    return MessageText(TK_SitePlanScene_impl::kMsgSitePlanScenarios);
}

void TKClass_SitePlanScenes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    using namespace TK_SitePlanScene_impl;
    // The base fills the options first, and the lines below then replace its choices.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_selectnewclass) | tcfb_SpecialButtonSet;
    options.CollectionFrameButton = TCollectionFrameButtons::fromInt(kSceneButtons);
    options.CollectionClass = ClassOf<TKClass_SitePlanScene>();
    options.PropsMsg = kCodeScenes;
    options.HintRes = kMsgDoubleClickHint;
    // The user may delete even the last scene.
    options.MinItemCount = 0;
}

QString TKClass_SitePlanScenes::ListViewUI_SelectNewClass(TColl* newClasses)
{
    using namespace TK_SitePlanScene_impl;
    if (newClasses) {
        // The tag line is left out here and added last, only if the list has none, so the order
        // differs from that of a new plan.
        QList<TDefaultScene> offered = {{kMsgMapFrame, TKClass_SitePlanScene::SceneMapFrame},
                                        {kMsgPointSymbol, TKClass_SitePlanScene::SceneSymbol},
                                        {kMsgBoreholeName, TKClass_SitePlanScene::SceneText}};
        if (!HasAnstrichScene())
            offered.append({kMsgTagLine, TKClass_SitePlanScene::SceneTagLine});
        for (const TDefaultScene& choice : offered) {
            // Each choice is a finished scene with its name and object. Release hands it over to
            // newClasses, which owns it from then on. Without a list, only the caption is
            // returned.
            TKOwned<TKClass_SitePlanScene> scene = TK_Kolvex::CreateRoot<TKClass_SitePlanScene>();
            scene->SetSceneName(MessageText(choice.Name));
            scene->PrepareScene(choice.Type);
            newClasses->Insert(scene.release());
        }
    }
    return MessageText(kMsgNew);
}

bool TKClass_SitePlanScenes::BeforeUserDeleteCollectionItem(TK_Kolvex* item)
{
    // The plan is told while the scene still exists and can be read. The result is true in every
    // case, so a deletion is never refused here.
    if (auto* scene = ObjectAs<TKClass_SitePlanScene>(item))
        if (ISitePlanOwner* plan = FindSitePlanOwner(this))
            plan->BeforeDeleteSitePlanScene(scene);
    return true;
}

void TKClass_SitePlanScenes::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}
