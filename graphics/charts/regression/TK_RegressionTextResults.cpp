// STORED FORMAT: the text results of a regression or trend line and the test settings. A change
// needs a round-trip test.
#include "graphics/charts/regression/TK_RegressionTextResults.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/primitives/TK_Font.h"

#include <limits>

namespace TK_RegressionTextResults_impl {
namespace {

// Holds the text results that can be placed beside a regression or trend line, their two kinds of
// test settings and the names shown for them. Every text result carries a font and both settings
// objects, whatever its type; the type only decides which settings appear in the tree. The name
// depends on the type and on whether a regression is among the parents.
// RegisterRegressionTextResultClasses connects the four classes with their class ids. The buffered
// value is runtime state beside the stored properties and starts as NaN.
constexpr quint16 kKDTimeLineRegressionClassID = KDTimeLineRegressionClassID;
constexpr quint16 kMsgPreferences = 1545;
constexpr qint32 kHelpTextResult = 8677;

// The names of the kinds 0 to 10; the regression offers 0 to 6, a trend line 7 to 10.
constexpr quint16 kKindNames[] = {8572, 8573, 8545, 8578, 3382, 8536, 10015, 6948, 8543, 1230, 8545};

} // namespace
} // namespace TK_RegressionTextResults_impl

// Gives the name of a kind only for the owner that offers it. A trend line kind asked for inside a
// regression, or the reverse, gives an empty string.
QString RegressionTextTypeName(TRegrResTextType Kind, bool InsideRegression)
{
    using namespace TK_RegressionTextResults_impl;
    const bool regressionKind = Kind <= rrtt_CriticalT;
    const bool trendKind = Kind >= rrtt_FitFormula && Kind <= rrtt_FitFValue;
    if ((InsideRegression && regressionKind) || (!InsideRegression && trendKind))
        return MessageText(kKindNames[Kind]);
    // Kinds beyond the table end here as well, so the range tests above also guard the array
    // index. A new kind needs an entry in kKindNames at its own number and has to fall into one of
    // the two ranges.
    return {};
}

void RegisterRegressionTextResultClasses()
{
    static const struct {
        TK_KolvexClass Class;
        quint16 ID;
    } rows[] = {
        {ClassOf<TKClass_RegressionTextResult>(), RegressionTextResultClassID},
        {ClassOf<TKClass_RegressionTextResults>(), RegressionTextResultsClassID},
        {ClassOf<TKClass_RegressionTTestSettings>(), RegressionTTestSettingsClassID},
        {ClassOf<TKClass_RegressionChiTestSettings>(), RegressionChiTestSettingsClassID},
    };
    // The class and its id must stay paired in the table above: swapping two ids would register a
    // class under the number of another.
    for (const auto& row : rows)
        RegisterModelClass(row.Class, row.ID);
}

// ---------------------------------------------------------------------------------------------
// TKClass_RegressionTTestSettings

void TKClass_RegressionTTestSettings::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default is a significance level of 0.05, that is 5 percent, with a two-sided test. It is
    // set only when InitProperty returns true, so other calls leave the stored value alone.
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropSignifikanz))
        SetSignifikanz(0.05);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropCuttingType))
        SetCuttingType(Calc_TwoSided);
}

QString TKClass_RegressionTTestSettings::UserClassName() const
{
    return MessageText(TK_RegressionTextResults_impl::kMsgPreferences);
}

// ---------------------------------------------------------------------------------------------
// TKClass_RegressionChiTestSettings

void TKClass_RegressionChiTestSettings::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropBinCount))
        SetBinCount(5);
}

QString TKClass_RegressionChiTestSettings::UserClassName() const
{
    return MessageText(TK_RegressionTextResults_impl::kMsgPreferences);
}

// ---------------------------------------------------------------------------------------------
// TKClass_RegressionTextResult

void TKClass_RegressionTextResult::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTextType))
        SetTextType(rrtt_RegressionFormula);
    InitProperty(ClassOf<TK_PropertyReal>(), PropRxPos);
    InitProperty(ClassOf<TK_PropertyReal>(), PropRyPos);
    InitProperty(ClassOf<TK_PropertyByte>(), PropClipText);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont, 3);
    // Both settings objects are set up for every text type, so TextType can change later without
    // having to create them.
    InitKolvexClass(ClassOf<TKClass_RegressionTTestSettings>(), ObjTTestSettings, 2);
    InitKolvexClass(ClassOf<TKClass_RegressionChiTestSettings>(), ObjChiTestSettings, 1);
}

void TKClass_RegressionTextResult::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // NaN stands for "no value yet"; 0 would not do, since it can be a real result. Code that
    // tests for it needs isnan, because NaN is not equal to itself.
    FBufferedValue = std::numeric_limits<double>::quiet_NaN();
}

void TKClass_RegressionTextResult::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // The source arrives as the base type, so the cast checks it. With a null source or one of
    // another class, the buffered value of this object stays as it is.
    if (const auto* result = dynamic_cast<const TKClass_RegressionTextResult*>(source))
        FBufferedValue = result->FBufferedValue;
}

void TKClass_RegressionTextResult::InitHelpClassID()
{
    FHelpClassID = TK_RegressionTextResults_impl::kHelpTextResult;
}

TKClass_Font* TKClass_RegressionTextResult::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

TKClass_RegressionTTestSettings* TKClass_RegressionTextResult::TTestSettings() const
{
    return GetObjectAs<TKClass_RegressionTTestSettings>(ObjTTestSettings);
}

TKClass_RegressionChiTestSettings* TKClass_RegressionTextResult::ChiTestSettings() const
{
    return GetObjectAs<TKClass_RegressionChiTestSettings>(ObjChiTestSettings);
}

QString TKClass_RegressionTextResult::UserClassName() const
{
    // The name follows the place in the tree: the same type can have a name below a regression and
    // an empty one below a trend line.
    return RegressionTextTypeName(TextType(), HasAsParent(TK_RegressionTextResults_impl::kKDTimeLineRegressionClassID));
}

void TKClass_RegressionTextResult::TreeViewUI_CreateChildNodes()
{
    // Only the settings that matter for the type get a node: the bin count for chi-square,
    // significance and sidedness for the critical t. Other types show just the font. The order of
    // the calls is the order in which the nodes are added.
    if (TextType() == rrtt_ChiSquare && ChiTestSettings())
        TreeViewUI_AddChildClass(ChiTestSettings());
    if (TextType() == rrtt_CriticalT && TTestSettings())
        TreeViewUI_AddChildClass(TTestSettings());
    if (Font())
        TreeViewUI_AddChildClass(Font());
}

// ---------------------------------------------------------------------------------------------
// TKClass_RegressionTextResults

void TKClass_RegressionTextResults::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Names the item class, which has to be the same as CollectionClass in GetCollectionClassInfo
    // below and the type that Item casts to.
    LoadClassCollection(ClassOf<TKClass_RegressionTextResult>());
}

TKClass_RegressionTextResult* TKClass_RegressionTextResults::Item(qsizetype index) const
{
    return ObjectAs<TKClass_RegressionTextResult>(CollectionItemClass(index));
}

QString TKClass_RegressionTextResults::UserClassName() const
{
    return MessageText(8571);
}

void TKClass_RegressionTextResults::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = ClassOf<TKClass_RegressionTextResult>();
    options.PropsMsg = 202;
    options.HintRes = 1749;
    // Zero allows an empty collection. No maximum is set here, so the one from the base class call
    // stays in force.
    options.MinItemCount = 0;
}
