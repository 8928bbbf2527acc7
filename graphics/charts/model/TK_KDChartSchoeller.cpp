// STORED FORMAT: Schoeller diagrams. A change needs a round-trip test.
#include "graphics/charts/model/TK_KDChartSchoeller.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"
#include "core/util/MacroTexts.h"
#include "graphics/charts/TK_ValueAxisParams.h"

namespace TK_KDChartSchoeller_impl {
namespace {

// Builds the stored parts of a Schoeller diagram and keeps its x axis in step with the parameter
// list. The x axis is a category axis with one category per parameter, so the hooks after an add
// and after a user deletion, like the setters of the two on-axis flags, all end in SetXAxis. That
// method passes on the count and the flags but writes no captions. PrepareCategoriesLabels is a
// separate step that turns the titles into axis labels, so a changed title shows up there once it
// runs again.
constexpr quint16 kMsgParameter = 3050;
constexpr quint16 kMsgParameterList = 3700;
constexpr quint16 kMsgSchoellerDiagram = 5610;

// Walks up the owner chain from the parent, so the object itself is not considered. A parameter
// normally reaches its diagram in two steps, through the parameter list. Null comes back for a
// null object or a chain without a diagram.
TKClass_KDChartSchoeller* diagramOf(TK_Kolvex* object)
{
    for (TK_Kolvex* owner = object ? object->ParentKolvex : nullptr; owner; owner = owner->ParentKolvex) {
        if (auto* diagram = dynamic_cast<TKClass_KDChartSchoeller*>(owner))
            return diagram;
    }
    return nullptr;
}

void setAxisValues(TKClass_ValueAxisParams& axis, bool logScale, double from, double to, quint8 main, quint8 minor)
{
    // PrepareForCharts runs first so that the values set below have the last word.
    axis.PrepareForCharts();
    axis.SetCutDec(true);
    axis.SetUserRange(true);
    axis.SetLogScale(logScale);
    axis.SetUserVon(from);
    axis.SetUserBis(to);
    axis.SetAnzahlHaupt(main);
    axis.SetAnzahlTeil(minor);
    axis.SetDecimals(1);
}

} // namespace
} // namespace TK_KDChartSchoeller_impl


// ---- TKClass_SchoellerChartParam ----

void TKClass_SchoellerChartParam::InitProperties()
{
    using namespace TK_KDChartSchoeller_impl;
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFormula);
    InitProperty(ClassOf<TK_PropertyString>(), PropTitle);
}

void TKClass_SchoellerChartParam::InitRuntimeFields()
{
    using namespace TK_KDChartSchoeller_impl;
    TK_Kolvex::InitRuntimeFields();
    RuntimeValue = 0.0;
}

void TKClass_SchoellerChartParam::InitHelpClassID()
{
    using namespace TK_KDChartSchoeller_impl;
    FHelpClassID = 7158;
}

void TKClass_SchoellerChartParam::ChangeXAxis()
{
    using namespace TK_KDChartSchoeller_impl;
    // A parameter that does not hang below a diagram has no axis to update, and the call does
    // nothing.
    if (TKClass_KDChartSchoeller* diagram = diagramOf(this))
        diagram->SetXAxis();
}

QString TKClass_SchoellerChartParam::UserClassName() const
{
    using namespace TK_KDChartSchoeller_impl;
    if (!Title().isEmpty())
        return Title();
    if (!Formula().isEmpty())
        return Formula();
    return MessageText(kMsgParameter);
}

void TKClass_SchoellerChartParam::AfterAddCollectionItem()
{
    using namespace TK_KDChartSchoeller_impl;
    // The new parameter is one more category, so the axis has to take over the new count.
    TK_Kolvex::AfterAddCollectionItem();
    ChangeXAxis();
}

TK_Kolvex* TKClass_SchoellerChartParam::GetFrameInfoHandler()
{
    using namespace TK_KDChartSchoeller_impl;
    if (TK_Kolvex* element = GetParentGraphicElementar())
        return element;
    return TK_Kolvex::GetFrameInfoHandler();
}

// ---- TKClass_SchoellerChartParams ----

void TKClass_SchoellerChartParams::InitProperties()
{
    using namespace TK_KDChartSchoeller_impl;
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_SchoellerChartParam>());
}

void TKClass_SchoellerChartParams::InitHelpClassID()
{
    using namespace TK_KDChartSchoeller_impl;
    FHelpClassID = 7157;
}

TKClass_SchoellerChartParam* TKClass_SchoellerChartParams::Param(qsizetype index) const
{
    using namespace TK_KDChartSchoeller_impl;
    return ObjectAs<TKClass_SchoellerChartParam>(CollectionItemClass(index));
}

TKClass_SchoellerChartParam* TKClass_SchoellerChartParams::AddParam()
{
    using namespace TK_KDChartSchoeller_impl;
    return ObjectAs<TKClass_SchoellerChartParam>(AddClassToCollection(ClassOf<TKClass_SchoellerChartParam>()));
}

void TKClass_SchoellerChartParams::GetUsedDatTypes(TStringList& List) const
{
    using namespace TK_KDChartSchoeller_impl;
    for (qsizetype i = 0; i < Count(); ++i) {
        // Prefixes are added to whatever the list already holds, because nothing is cleared here.
        // A caller that wants the types of this diagram alone passes an empty list.
        if (const TKClass_SchoellerChartParam* param = Param(i))
            GetMacroPrefixes(param->Formula(), List);
    }
}

QString TKClass_SchoellerChartParams::UserClassName() const
{
    using namespace TK_KDChartSchoeller_impl;
    return MessageText(kMsgParameterList);
}

void TKClass_SchoellerChartParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    using namespace TK_KDChartSchoeller_impl;
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_SchoellerChartParam>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.PropsMsg = 203;
    options.HintRes = 3256;
    // The last parameter may be deleted too, and SetXAxis then hands the axis a count of 0.
    options.MinItemCount = 0;
}

void TKClass_SchoellerChartParams::AfterUserDeleteCollectionItem()
{
    using namespace TK_KDChartSchoeller_impl;
    TK_Kolvex::AfterUserDeleteCollectionItem();
    // Looks at the direct parent alone, unlike diagramOf. A list held by anything but a diagram
    // leaves the axes untouched.
    if (auto* diagram = dynamic_cast<TKClass_KDChartSchoeller*>(ParentKolvex))
        diagram->SetXAxis();
}

// ---- TKClass_KDChartSchoeller ----

void TKClass_KDChartSchoeller::InitProperties()
{
    using namespace TK_KDChartSchoeller_impl;
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_SchoellerChartParams>(), ObjSchoellerChartParams, 1);
    if (InitKolvexClass(ClassOf<TKClass_ValueAxisParams>(), ObjValueAxisParamsX))
        setAxisValues(*ValueAxisParamsX(), false, 0, 1, 0, 0);
    // The logarithmic scale needs a lower limit above zero. The range from 0.1 to 100 spans three
    // decades.
    if (InitKolvexClass(ClassOf<TKClass_ValueAxisParams>(), ObjValueAxisParamsY, 2))
        setAxisValues(*ValueAxisParamsY(), true, 0.1, 100, 2, 8);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStartOnAxis))
        SetPVBoolean(PropStartOnAxis, true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropEndOnAxis))
        SetPVBoolean(PropEndOnAxis, true);
    InitProperty(ClassOf<TK_PropertyString>(), PropXAxisLabel);
    InitProperty(ClassOf<TK_PropertyString>(), PropYAxisLabel);
}

void TKClass_KDChartSchoeller::InitHelpClassID()
{
    using namespace TK_KDChartSchoeller_impl;
    FHelpClassID = 7156;
}

TKClass_SchoellerChartParams* TKClass_KDChartSchoeller::SchoellerChartParams() const
{
    using namespace TK_KDChartSchoeller_impl;
    return GetObjectAs<TKClass_SchoellerChartParams>(ObjSchoellerChartParams);
}

TKClass_ValueAxisParams* TKClass_KDChartSchoeller::ValueAxisParamsX() const
{
    using namespace TK_KDChartSchoeller_impl;
    return GetObjectAs<TKClass_ValueAxisParams>(ObjValueAxisParamsX);
}

TKClass_ValueAxisParams* TKClass_KDChartSchoeller::ValueAxisParamsY() const
{
    using namespace TK_KDChartSchoeller_impl;
    return GetObjectAs<TKClass_ValueAxisParams>(ObjValueAxisParamsY);
}

void TKClass_KDChartSchoeller::SetStartOnAxis(bool value)
{
    using namespace TK_KDChartSchoeller_impl;
    // Store the flag before SetXAxis, which reads it back through StartOnAxis.
    SetPVBoolean(PropStartOnAxis, value);
    SetXAxis();
}

void TKClass_KDChartSchoeller::SetEndOnAxis(bool value)
{
    using namespace TK_KDChartSchoeller_impl;
    SetPVBoolean(PropEndOnAxis, value);
    SetXAxis();
}

void TKClass_KDChartSchoeller::SetXAxis()
{
    using namespace TK_KDChartSchoeller_impl;
    const TKClass_SchoellerChartParams* params = SchoellerChartParams();
    // Without a parameter list the axis gets 0 categories, and without an axis nothing happens.
    if (TKClass_ValueAxisParams* axis = ValueAxisParamsX())
        axis->SetAxisCategories(params ? qint32(params->Count()) : 0, StartOnAxis(), EndOnAxis());
}

void TKClass_KDChartSchoeller::PrepareCategoriesLabels()
{
    using namespace TK_KDChartSchoeller_impl;
    TKClass_ValueAxisParams* axis = ValueAxisParamsX();
    if (!axis)
        return;
    // The labels are rebuilt from scratch, so repeated calls do not pile up. The counter k is the
    // category position of the next label. With three parameters and both ends off the axis, the
    // empty labels sit at 0 and 4 and the titles at 1, 2 and 3; with both ends on the axis, the
    // titles sit at 0, 1 and 2.
    axis->CategorieLabels.Clear();
    qint32 k = 0;
    if (!StartOnAxis()) {
        axis->CategorieLabels.AddLabel(0, QString());
        k = 1;
    }
    if (const TKClass_SchoellerChartParams* params = SchoellerChartParams()) {
        for (qsizetype i = 0; i < params->Count(); ++i) {
            const TKClass_SchoellerChartParam* param = params->Param(i);
            // A null parameter still gets an empty label and uses up a position, otherwise the
            // titles after it would move one category to the left.
            axis->CategorieLabels.AddLabel(axis->NormiereEinzelWert(k), param ? param->Title() : QString());
            ++k;
        }
    }
    if (!EndOnAxis()) {
        axis->CategorieLabels.AddLabel(axis->NormiereEinzelWert(k), QString());
        // Counting on matters for the single-label case below: with no parameters, the start on
        // the axis and the end off it, this label sits at 0 and the extra one at 1.
        ++k;
    }
    // One parameter with both ends on the axis gives a single label at 0, so an empty one is added
    // at 1. An empty list with both ends on the axis stays without labels.
    if (axis->CategorieLabels.Count() == 1)
        axis->CategorieLabels.AddLabel(axis->NormiereEinzelWert(k), QString());
}

QString TKClass_KDChartSchoeller::UserClassName() const
{
    using namespace TK_KDChartSchoeller_impl;
    return MessageText(kMsgSchoellerDiagram);
}
