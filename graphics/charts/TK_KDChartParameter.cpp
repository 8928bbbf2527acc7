// STORED FORMAT: chart parameters. A change needs a round-trip test.
#include "graphics/charts/TK_KDChartParameter.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/MacroTexts.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/KolvexChartTexts.h"

namespace TK_KDChartParameter_impl {
namespace {

constexpr quint16 kMsgParameter = 3050;

// Built on first use and then shared. The same string serves to recognise a macro and to measure
// how much to cut off, so the two cannot drift apart.
const QString& dataSequencePrefix()
{
    static const QString prefix = QStringLiteral(">DS:");
    return prefix;
}

} // namespace
} // namespace TK_KDChartParameter_impl

void TKClass_KDChartParameter::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFormula);
    InitProperty(ClassOf<TK_PropertyString>(), PropTitle);
    // A new parameter draws its axis at the left or bottom only; an existing one keeps its stored
    // choice.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawLeftBottom))
        SetDrawLeftBottom(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawRightTop);
    InitProperty(ClassOf<TK_PropertyByte>(), PropRecordsBuildXCategories);
    InitProperty(ClassOf<TK_PropertyString>(), PropCategoriesLabel);
    InitProperty(ClassOf<TK_PropertyString>(), PropDistanceFormula);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropFontAngle);
}

void TKClass_KDChartParameter::GetUsedDatTypes(TStringList& List) const
{
    GetMacroPrefixes(Formula(), List);
    // A label text may remain stored while the option is off. It is then ignored, so that it does
    // not call for data types the chart has no use for.
    if (RecordsBuildXCategories())
        GetMacroPrefixes(CategoriesLabel(), List);
}

void TKClass_KDChartParameter::GetDataSequenceNames(TStringList& List) const
{
    const QString& prefix = TK_KDChartParameter_impl::dataSequencePrefix();
    TStringList macros;
    ExtractDollarMacros(Formula(), macros, nullptr, true, false, false);
    for (qsizetype i = 0; i < macros.Count(); ++i) {
        const QString& macro = macros.Strings(i);
        // The comparison is case-sensitive, and the prefix must stand at the very start of the
        // macro.
        if (!macro.startsWith(prefix))
            continue;
        // From ">DS:Depth" the four characters of the prefix are cut and "Depth" remains. Names
        // already in the list are kept and not repeated, so one list can be passed through several
        // parameters.
        const QString name = macro.mid(prefix.size());
        if (List.IndexOf(name) < 0)
            List.Add(name);
    }
}

quint8 TKClass_KDChartParameter::chartAxisIdent() const
{
    // Axis idents are considered only in these two chart kinds; elsewhere the result is 0, which
    // neither IsXAxis nor IsYAxis accepts.
    if (!HasAsParent(KDChartXYClassID) && !HasAsParent(KDChartGrainClassID))
        return 0;
    const TK_Kolvex* axis = GetParentClass(KDChartAxisClassID);
    return axis ? axis->Ident : 0;
}

bool TKClass_KDChartParameter::IsXAxis() const
{
    return chartAxisIdent() == 1;
}

bool TKClass_KDChartParameter::IsYAxis() const
{
    return chartAxisIdent() == 2;
}

bool TKClass_KDChartParameter::IsXYChartXAxis() const
{
    // IsXAxis alone is not enough, since it also holds for the x axis of a grain chart.
    return HasAsParent(KDChartXYClassID) && IsXAxis();
}

bool TKClass_KDChartParameter::IsCircle() const
{
    return HasAsParent(KDChartCircleClassID);
}

bool TKClass_KDChartParameter::HasAxisDrawOption() const
{
    return IsXAxis() || IsYAxis();
}

QString TKClass_KDChartParameter::UserClassName() const
{
    QString name;
    // The range check also protects the array access below: idents 1 to 3 map to indexes 0 to 2.
    // Any other ident in a triangle chart gets the general name.
    if (HasAsParent(KDChartTriangleClassID) && Ident >= 1 && Ident <= 3) {
        static constexpr TKolvexChartText corners[] = {kct_LeftCorner, kct_UpperCorner, kct_RightCorner};
        name = KolvexChartText(corners[Ident - 1]);
    } else {
        name = MessageText(TK_KDChartParameter_impl::kMsgParameter);
    }
    const QString title = Title();
    // A parameter titled "Depth" appears as "Parameter  (Depth)", which tells several parameters
    // of one chart apart.
    if (!title.isEmpty())
        name += QStringLiteral("  (") + title + u')';
    return name;
}

TK_Kolvex* TKClass_KDChartParameter::GetFrameInfoHandler()
{
    if (TK_Kolvex* element = GetParentGraphicElementar())
        return element;
    return TK_Kolvex::GetFrameInfoHandler();
}
