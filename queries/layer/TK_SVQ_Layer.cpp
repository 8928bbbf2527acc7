// STORED FORMAT: layer definitions of layer queries. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Layer.h"

#include "config/TK_InputPropertiesValues.h"
#include "core/util/TKolvex_FormelTree.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_SVQ_GroundWater.h"
#include "queries/layer/TK_SVQ_LayerSearch.h"
#include "queries/layer/TK_SVQ_ResultParams.h"

#include <array>

namespace TK_SVQ_Layer_impl {
namespace {

// Holds a layer definition and answers what the engine asks of it: whether the layer kind fits,
// whether the ground water fits and what value the result formula has. The answers come from the
// child parts that InitProperties creates, and giving them changes nothing in the definition. The
// condition formula itself is not evaluated here; ClassIsValid passes it to the parent query for a
// syntax check.
constexpr quint16 kMsgNotDefined = 3469;
constexpr quint16 kMsgNameMissing = 1643;
constexpr quint16 kMsgConditionMissing = 4109;
constexpr qint32 kHelpLayer = 6391;
constexpr qint32 kHelpSign = 6403;

// Object types whose layer queries show no layer-search part in the editor's tree.
const std::array<QString, 2> kTypesWithoutLayerSearch = {QStringLiteral("WRUISAG"), QStringLiteral("PRADSTV2")};

bool showsLayerSearch(const IKolvexLayerQuery* Query)
{
    // Outside a query the object type is unknown, and the part is then shown.
    if (!Query)
        return true;
    const QString objectType = Query->ObjectTypeDesc();
    for (const QString& type : kTypesWithoutLayerSearch) {
        if (objectType.compare(type, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

} // namespace
} // namespace TK_SVQ_Layer_impl

void TKClass_SVQ_Layer::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropLayerID);
    InitProperty(ClassOf<TK_PropertyString>(), PropLayerName);
    InitProperty(ClassOf<TK_PropertyString>(), PropLayerDef);
    InitKolvexClass(ClassOf<TKClass_SVQ_LayerSearch>(), ObjLayerSearch);
    InitKolvexClass(ClassOf<TKClass_SVQ_GroundWater>(), ObjLayerGroundWater);
    InitKolvexClass(ClassOf<TKClass_GraphicSign>(), ObjLayerSign);
    InitKolvexClass(ClassOf<TKClass_SVQ_ResultParams>(), ObjLayerResult);
}

void TKClass_SVQ_Layer::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // The sign is created in InitProperties, so its parts can be hidden only at this later stage.
    SVQ_HideSignParts(*LayerSign());
}

void TKClass_SVQ_Layer::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ExprHasDepthF = false;
    ExprHasDepthT = false;
}

void TKClass_SVQ_Layer::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // A source of another class fails the cast and leaves both flags as they are.
    if (const auto* definition = dynamic_cast<const TKClass_SVQ_Layer*>(source)) {
        ExprHasDepthF = definition->ExprHasDepthF;
        ExprHasDepthT = definition->ExprHasDepthT;
    }
}

void TKClass_SVQ_Layer::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_Layer_impl::kHelpLayer;
}

qint32 TKClass_SVQ_Layer::GetHelpClassID(TK_Kolvex* referenceObject) const
{
    if (referenceObject && referenceObject == LayerSign())
        return TK_SVQ_Layer_impl::kHelpSign;
    return TK_Kolvex::GetHelpClassID(referenceObject);
}

TKClass_SVQ_LayerSearch* TKClass_SVQ_Layer::LayerSearch() const
{
    return GetObjectAs<TKClass_SVQ_LayerSearch>(ObjLayerSearch);
}

TKClass_SVQ_GroundWater* TKClass_SVQ_Layer::LayerGroundWater() const
{
    return GetObjectAs<TKClass_SVQ_GroundWater>(ObjLayerGroundWater);
}

TKClass_GraphicSign* TKClass_SVQ_Layer::LayerSign() const
{
    return GetObjectAs<TKClass_GraphicSign>(ObjLayerSign);
}

TKClass_SVQ_ResultParams* TKClass_SVQ_Layer::LayerResult() const
{
    return GetObjectAs<TKClass_SVQ_ResultParams>(ObjLayerResult);
}

QString TKClass_SVQ_Layer::UserClassName() const
{
    return TextOrMessage(LayerName(), TK_SVQ_Layer_impl::kMsgNotDefined);
}

// ---- Rules of the engine ----

bool TKClass_SVQ_Layer::LayerSearchOK(bool IsSubLayer) const
{
    // Two of the settings shut out one kind of layer each; any other value lets both kinds pass.
    switch (LayerSearch()->LayerSearch()) {
    case qls_subonly:
        return IsSubLayer;
    case qls_mainonly:
        return !IsSubLayer;
    default:
        return true;
    }
}

bool TKClass_SVQ_Layer::GroundWaterOK(const TSVQ_GroundWaterLevels& Levels, double Top, double Bottom) const
{
    const TSVQ_GrundWasser rule = LayerGroundWater()->LayerWasser();
    // This test comes before the search for a level, because qlw_egal has to pass for an object
    // without any level too.
    if (rule == qlw_egal)
        return true;
    double level = 0.0;
    if (!Levels.HighestLevel(level))
        return false;
    // With a level of 3.0 and qlw_oben, a layer from 1.0 to 3.0 passes and one from 2.0 to 4.0
    // fails. With the other rules 3.0 to 5.0 passes and 2.0 to 4.0 fails again: a layer cut by the
    // level fits neither side.
    if (rule == qlw_oben)
        return Bottom <= level;
    return Top >= level;
}

double TKClass_SVQ_Layer::CalculateFormel(const QString& Formel, const TKClass_InputPropertiesValues* Values,
                                          bool& CalcError) const
{
    // The order matters: a reference to an input value that comes in with a result parameter can
    // still be replaced by the second step. The work is done on a local text, so the formula
    // passed in stays unchanged.
    QString formula = LayerResult()->ReplaceResultParams(Formel);
    if (Values)
        formula = Values->ReplaceFormelParams(formula);
    double value = 0.0;
    CalcError = !CalculateFormula(formula, value);
    // Only CalcError tells a failed calculation from a true result of 0.
    return CalcError ? 0.0 : value;
}

bool TKClass_SVQ_Layer::HasLinkToThisLayerID(quint16 AnID) const
{
    return LayerSearch()->HasLinkToThisLayerID(AnID);
}

// ---- Model operations ----

bool TKClass_SVQ_Layer::ClassIsValid(TTK_ValidInfo& validInfo)
{
    using namespace TK_SVQ_Layer_impl;
    if (LayerName().isEmpty())
        return SVQ_InvalidClass(validInfo, *this, kMsgNameMissing);
    if (LayerDef().isEmpty())
        return SVQ_InvalidClass(validInfo, *this, kMsgConditionMissing);
    // The syntax check needs the query, so outside one any formula that is not empty passes. An
    // empty message means no error.
    if (IKolvexLayerQuery* query = SVQ_ParentLayerQuery(*this)) {
        const QString message = query->GetLayerDefSyntaxMsg(LayerDef());
        if (!message.isEmpty())
            return SVQ_InvalidClassText(validInfo, *this, message);
    }
    return true;
}

void TKClass_SVQ_Layer::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    // This replaces the id the item brought along. Code that needs a fixed id has to set it after
    // the adding, as MakeSingleClausel does.
    if (ParentKolvex)
        SetLayerID(quint16(ParentKolvex->NeedUniqueCollectionItemID(PropLayerID)));
}

void TKClass_SVQ_Layer::TreeViewUI_CreateChildNodes()
{
    // Only the node is left out; the part still exists, and LayerSearchOK goes on reading it.
    if (TK_SVQ_Layer_impl::showsLayerSearch(SVQ_ParentLayerQuery(*this)))
        TreeViewUI_AddChildClass(LayerSearch());
    TreeViewUI_AddChildClass(LayerGroundWater());
    TreeViewUI_AddChildClass(LayerSign());
    TreeViewUI_AddChildClass(LayerResult());
}
