#include "graphics/window/TK_QVConfigTree.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClipboard.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_QVConfigCatalogue.h"
#include "graphics/document/TK_QVConfigs.h"

namespace TK_QVConfigTree_impl {
namespace {

constexpr quint16 kQVConfigTreeClassID = 449;
constexpr quint16 kQVCScalesClassID = 466;
constexpr quint16 kQVCTimeLinesClassID = 468;
constexpr quint16 kQVCReportsClassID = 469;
constexpr quint16 kQVCTextsClassID = 490;
constexpr quint16 kQVCDataSeqClassID = 493;
constexpr quint16 kQVCSelectionsClassID = 501;
constexpr quint16 kQVCXYChartClassID = 541;
constexpr quint16 kQVCSchoellerChartClassID = 902;
constexpr quint16 kQVCLayoutClassID = 1056;
constexpr quint16 kQVCSiteplanClassID = 1075;

const QString kCoordinatesClassName = QStringLiteral("TKClass_QVC_Coordinates");

// The id of the registered class of the name; false when no class of the name is registered.
bool RegisteredClassID(const QString& ClassName, quint16& ID)
{
    const TK_ClassRegistry* registry = KolvexClassRegistry();
    qsizetype position = 0;
    if (!registry || !registry->RegistryByName().Search(ClassName, position))
        return false;
    ID = registry->GetKolvexClassGUID(ClassName);
    return true;
}

// The graphic that owns the tree above the object.
TKClass_Graphic* TreeGraphic(const TK_Kolvex* Object)
{
    for (const TK_Kolvex* node = Object; node; node = node->ParentKolvex) {
        if (const auto* tree = ObjectAs<TKClass_QVConfigTree>(const_cast<TK_Kolvex*>(node)))
            return tree->Graphic();
    }
    return nullptr;
}

void SetLeafStates(TK_Kolvex& Node, TKClass_Graphic& Graphic, const TKClass_GraphicQVClasses* Classes)
{
    for (qsizetype i = 0; i < Node.Count(); ++i) {
        auto* child = ObjectAs<TK_Kolvex>(Node.At(i));
        if (!child)
            continue;
        if (child->StateIndex != -1) {
            const bool offered = Classes && Classes->FindQVClass(child->ClassName());
            const bool handled = Graphic.QView_GetQVClassHandler(child) != nullptr;
            child->StateIndex = offered ? (handled ? 1 : 3) : (handled ? 2 : 4);
            child->TreeViewUI_SetStateIndex(child->StateIndex);
        }
        SetLeafStates(*child, Graphic, Classes);
    }
}

} // namespace
} // namespace TK_QVConfigTree_impl

using namespace TK_QVConfigTree_impl;

// ---------------------------------------------------------------------------------------------
// Groups

void TKClass_QVConfigGroup::InitProperties()
{
    TK_Kolvex::InitProperties();
    for (const TKQVConfigCatalogueEntry& entry : QVConfigCatalogueEntries(GroupIdent())) {
        quint16 id = 0;
        if (!RegisteredClassID(entry.ClassName, id) || GetObject(entry.Ident))
            continue;
        InitKolvexClass(GetKolvexClass(id), entry.Ident, entry.EffectiveSortID());
        if (auto* setting = GetObjectAs<TK_Kolvex>(entry.Ident))
            setting->StateIndex = 0;
    }
}

void TKClass_QVConfigGroup::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    StateIndex = -1;
}

void TKClass_QVConfigGroup::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

quint8 TKClass_QVC_Layout::GroupIdent() const { return kqvg_Layout; }
QString TKClass_QVC_Layout::UserClassName() const { return GetResMessage(3032); }
void TKClass_QVC_Layout::InitHelpClassID() { FHelpClassID = 8774; }

quint8 TKClass_QVC_Scales::GroupIdent() const { return kqvg_Scales; }
QString TKClass_QVC_Scales::UserClassName() const { return GetResMessage(3862); }
void TKClass_QVC_Scales::InitHelpClassID() { FHelpClassID = 3651; }

quint8 TKClass_QVC_Texts::GroupIdent() const { return kqvg_Texts; }
QString TKClass_QVC_Texts::UserClassName() const { return GetResMessage(3463); }
void TKClass_QVC_Texts::InitHelpClassID() { FHelpClassID = 3662; }

quint8 TKClass_QVC_DataSeq::GroupIdent() const { return kqvg_DataSeq; }
QString TKClass_QVC_DataSeq::UserClassName() const { return GetResMessage(1066); }
void TKClass_QVC_DataSeq::InitHelpClassID() { FHelpClassID = 3673; }

quint8 TKClass_QVC_Reports::GroupIdent() const { return kqvg_Reports; }
QString TKClass_QVC_Reports::UserClassName() const { return GetResMessage(2699); }
void TKClass_QVC_Reports::InitHelpClassID() { FHelpClassID = 3684; }

quint8 TKClass_QVC_TimeLines::GroupIdent() const { return kqvg_TimeLines; }
QString TKClass_QVC_TimeLines::UserClassName() const { return GetResMessage(6209); }
void TKClass_QVC_TimeLines::InitHelpClassID() { FHelpClassID = 3692; }

quint8 TKClass_QVC_XYChart::GroupIdent() const { return kqvg_XYChart; }
QString TKClass_QVC_XYChart::UserClassName() const { return GetResMessage(7548); }
void TKClass_QVC_XYChart::InitHelpClassID() { FHelpClassID = 4325; }

quint8 TKClass_QVC_SchoellerChart::GroupIdent() const { return kqvg_SchoellerChart; }
QString TKClass_QVC_SchoellerChart::UserClassName() const { return GetResMessage(5610); }
void TKClass_QVC_SchoellerChart::InitHelpClassID() { FHelpClassID = 4325; }

quint8 TKClass_QVC_Selections::GroupIdent() const { return kqvg_Selections; }
QString TKClass_QVC_Selections::UserClassName() const { return GetResMessage(7550); }
void TKClass_QVC_Selections::InitHelpClassID() { FHelpClassID = 4275; }

quint8 TKClass_QVC_Siteplan::GroupIdent() const { return kqvg_Siteplan; }
QString TKClass_QVC_Siteplan::UserClassName() const { return GetResMessage(2397); }

void TKClass_QVC_Siteplan::TreeViewUI_CreateChildNodes()
{
    const TKClass_Graphic* graphic = TreeGraphic(this);
    const bool geothermic = graphic && graphic->AdHocSpecialFunctionDOSVGeothermic();
    for (qsizetype i = 0; i < Count(); ++i) {
        auto* child = ObjectAs<TK_Kolvex>(At(i));
        if (!child)
            continue;
        if (child->ClassName() == kCoordinatesClassName && !geothermic)
            continue;
        TreeViewUI_AddChildClass(child);
    }
}

// ---------------------------------------------------------------------------------------------
// Tree

void TKClass_QVConfigTree::InitHelpClassID() { FHelpClassID = 2896; }

void TKClass_QVConfigTree::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_QVC_Layout>(), ObjLayout, 1);
    InitKolvexClass(ClassOf<TKClass_QVC_Scales>(), ObjScales, 2);
    InitKolvexClass(ClassOf<TKClass_QVC_Texts>(), ObjTexts, 3);
    InitKolvexClass(ClassOf<TKClass_QVC_DataSeq>(), ObjDataSeq, 4);
    InitKolvexClass(ClassOf<TKClass_QVC_Reports>(), ObjReports, 5);
    InitKolvexClass(ClassOf<TKClass_QVC_TimeLines>(), ObjTimeLines, 6);
    InitKolvexClass(ClassOf<TKClass_QVC_XYChart>(), ObjXYChart, 7);
    InitKolvexClass(ClassOf<TKClass_QVC_SchoellerChart>(), ObjSchoellerChart, 8);
    InitKolvexClass(ClassOf<TKClass_QVC_Selections>(), ObjSelections, 9);
    InitKolvexClass(ClassOf<TKClass_QVC_Siteplan>(), ObjSiteplan, 10);
}

TKClass_Graphic* TKClass_QVConfigTree::Graphic() const
{
    return ObjectAs<TKClass_Graphic>(ParentKolvex);
}

void TKClass_QVConfigTree::SetCheckState()
{
    TKClass_Graphic* graphic = Graphic();
    if (!graphic)
        return;
    const TKClass_GraphicQVConfig* config = graphic->GetQVConfig();
    SetLeafStates(*this, *graphic, config ? config->GraphicQVClasses() : nullptr);
}

void TKClass_QVConfigTree::TreeViewUI_ToggleNodeState(TK_Kolvex* nodeClass, qint32 index)
{
    TKClass_Graphic* graphic = Graphic();
    if (!graphic || !ObjectAs<TKClass_QVC_Elementar>(nodeClass))
        return;
    const TKClass_GraphicQVConfig* config = graphic->GetQVConfig();
    TKClass_GraphicQVClasses* classes = config ? config->GraphicQVClasses() : nullptr;
    quint16 id = 0;
    if (!classes || !RegisteredClassID(nodeClass->ClassName(), id))
        return;
    TKClass_GraphicQVClass* entry = classes->FindQVClass(nodeClass->ClassName());
    switch (index) {
    case 1:
        if (!entry)
            ObjectAs<TKClass_GraphicQVClass>(classes->AddClassToCollection(ClassOf<TKClass_GraphicQVClass>()))
                ->SetQVClassID(id);
        break;
    case 2:
    case 4:
        if (entry)
            classes->FreeCollectionItem(entry);
        break;
    default:
        break;
    }
}

QString TKClass_QVConfigTree::UserClassName() const
{
    return GetResMessage(3512);
}

void TKClass_QVConfigTree::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

void RegisterQVConfigTreeClasses()
{
    RegisterModelClass<TKClass_QVConfigTree>(kQVConfigTreeClassID);
    RegisterModelClass<TKClass_QVC_Layout>(kQVCLayoutClassID);
    RegisterModelClass<TKClass_QVC_Scales>(kQVCScalesClassID);
    RegisterModelClass<TKClass_QVC_Texts>(kQVCTextsClassID);
    RegisterModelClass<TKClass_QVC_DataSeq>(kQVCDataSeqClassID);
    RegisterModelClass<TKClass_QVC_Reports>(kQVCReportsClassID);
    RegisterModelClass<TKClass_QVC_TimeLines>(kQVCTimeLinesClassID);
    RegisterModelClass<TKClass_QVC_XYChart>(kQVCXYChartClassID);
    RegisterModelClass<TKClass_QVC_SchoellerChart>(kQVCSchoellerChartClassID);
    RegisterModelClass<TKClass_QVC_Selections>(kQVCSelectionsClassID);
    RegisterModelClass<TKClass_QVC_Siteplan>(kQVCSiteplanClassID);
}
