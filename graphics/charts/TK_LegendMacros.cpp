// STORED FORMAT: the legend texts of a series. A change needs a round-trip test.
#include "graphics/charts/TK_LegendMacros.h"

#include "core/util/TextUtils.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/KolvexChartTexts.h"

namespace TK_LegendMacros_impl {
namespace {

// Gives each legend text of a series its stored macro and a run-time LegendText that code outside
// these classes fills in. The collection hands out texts and macros by index and checks the index
// first, so an empty collection gives "?" or an empty string. ResetLegendTexts empties the
// resolved texts but leaves the stored macros. Help topics depend on the kind of series found
// above the object.
constexpr quint16 kKDChartSerieClassID = 313;
constexpr quint16 kKDTimeLineSerieClassID = 379;

} // namespace
} // namespace TK_LegendMacros_impl

void TKClass_LegendMacro::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropMacro);
}

QString TKClass_LegendMacro::UserClassName() const
{
    // The cut applies to the macro alone, so the sort id stays readable however long the macro is.
    return QString::number(SortID) + QStringLiteral(": ") + TruncateWithDots(Macro(), 15);
}

qint32 TKClass_LegendMacro::GetHelpClassID(TK_Kolvex* referenceObject) const
{
    using namespace TK_LegendMacros_impl;
    // The first matching parent decides; with none of the three the inherited topic is used.
    if (HasAsParent(kKDChartSerieClassID))
        return 2780;
    if (HasAsParent(kKDTimeLineSerieClassID))
        return 2782;
    if (HasAsParent(DataSeqSerieClassID))
        return 4273;
    return TK_Kolvex::GetHelpClassID(referenceObject);
}

TK_Kolvex* TKClass_LegendMacro::GetFrameInfoHandler()
{
    if (TK_Kolvex* element = GetParentGraphicElementar())
        return element;
    return TK_Kolvex::GetFrameInfoHandler();
}

void TKClass_LegendMacros::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_LegendMacro>());
}

TKClass_LegendMacro* TKClass_LegendMacros::Item(qsizetype index) const
{
    return ObjectAs<TKClass_LegendMacro>(CollectionItemClass(index));
}

QString TKClass_LegendMacros::GetLegendText(qint32 MacroIndex) const
{
    // The range check comes before Item, so -1 or Count() gives "?". An existing item whose text
    // was reset gives an empty string instead.
    const TKClass_LegendMacro* item = MacroIndex >= 0 && MacroIndex < Count() ? Item(MacroIndex) : nullptr;
    return item ? item->LegendText : QStringLiteral("?");
}

QString TKClass_LegendMacros::GetMasterLegendMacro() const
{
    const TKClass_LegendMacro* item = Count() > 0 ? Item(0) : nullptr;
    return item ? item->Macro() : QString();
}

void TKClass_LegendMacros::ResetLegendTexts()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // The null check skips entries that are not a TKClass_LegendMacro.
        if (TKClass_LegendMacro* item = Item(i))
            item->LegendText.clear();
    }
}

QString TKClass_LegendMacros::UserClassName() const
{
    return KolvexChartText(kct_LegendLabeling);
}

qint32 TKClass_LegendMacros::GetHelpClassID(TK_Kolvex* referenceObject) const
{
    if (HasAsParent(DataSeqSerieClassID))
        return 4271;
    return TK_Kolvex::GetHelpClassID(referenceObject);
}

void TKClass_LegendMacros::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = ClassOf<TKClass_LegendMacro>();
    options.PropsMsg = 203;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}
