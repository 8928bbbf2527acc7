// STORED FORMAT: the extra configuration and the text render options. A change needs a
// round-trip test.
#include "graphics/document/TK_GraphicExtConfig.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/NumberParsing.h"
#include "core/util/TKolvex_FormelTree.h"
#include "core/util/TextUtils.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexGraphicDocumentData.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "projects/TK_KolvexObject.h"
#include "tables/K3_TC.h"
#include "tables/TK_FieldDefs.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace TK_GraphicExtConfig_impl {
namespace {

constexpr quint16 kMsgAdditionalProperties = 5912;
constexpr quint16 kMsgPortalProperties = 5913;
constexpr quint16 kMsgWebsiteProperties = 5915;
constexpr quint16 kMsgLayoutOverview = 8876;
constexpr quint16 kMsgPortalOptions = 4126;
constexpr quint16 kMsgAvailableFiles = 3538;
constexpr quint16 kMsgConditionNotResolved = 4381;
constexpr quint16 kMsgConditionNotCalculated = 4382;
constexpr qint32 kHelpExtConfig = 8766;
constexpr qint32 kHelpLayoutOverview = 8772;
constexpr qint16 kDefaultResolution = 800;
constexpr qint32 kWhite = 0xFFFFFF;
constexpr quint8 kAlignCentre = 2;

// One macro of the condition, its filled value bound as an operand.
struct TOperand {
    // Both fields are set anew by operandOf; a missing operand still has a type, because the
    // formula needs one for every operand before any value is bound.
    FormulaType Type = StringType;
    // While this is true, Text and Number hold only their defaults and are not passed to the
    // formula.
    bool Missing = false;
    QString Text;
    double Number = 0.0;
};

// The filled value as an operand: a text in apostrophes is a string, a number (with "." or ",")
// a number; anything else (an empty value, a date, a macro left unfilled) has no value.
TOperand operandOf(const QString& value)
{
    TOperand operand;
    // The length test keeps a lone apostrophe from serving as both the opening and the closing
    // one, and keeps front() and back() off an empty text. The value is not trimmed first, so a
    // blank before the first apostrophe rules out a string. For example '12' in apostrophes
    // becomes the string 12, while a bare 12 goes on to the number branch.
    if (value.size() >= 2 && value.front() == u'\'' && value.back() == u'\'') {
        operand.Type = StringType;
        operand.Text = value.mid(1, value.size() - 2);
        return operand;
    }
    // The comma becomes a point because the parser below is given the point as its decimal sign:
    // 12,5 is read as 12.5.
    QString dotted = TrimText(value);
    dotted.replace(u',', u'.');
    double number = 0.0;
    // Set before the parse, so a value that cannot be read is still declared to the formula as a
    // number, only without a value.
    operand.Type = NumType;
    // Infinity and NaN also count as missing, so a numeric operand with a value is always finite.
    if (!dotted.isEmpty() && TryTextToFloat(QStringView(dotted), u'.', number) && std::isfinite(number))
        operand.Number = number;
    else
        operand.Missing = true;
    return operand;
}

} // namespace
} // namespace TK_GraphicExtConfig_impl

// ---------------------------------------------------------------------------------------------
// TKClass_GraphicExtConfig

void TKClass_GraphicExtConfig::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default is written only when InitProperty returns true. An unconditional write would
    // replace whatever value the property already has.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropEnablePortalFunctions))
        SetEnablePortalFunctions(false);
    // The sub-objects are set up whatever the two switches say, so turning a switch on needs no
    // further creation step here.
    InitKolvexClass(ClassOf<TKClass_KLGraphicPortalConfig>(), ObjKLGraphicPortalConfig);
    InitKolvexClass(ClassOf<TKClass_StringList>(), ObjGraphicExtParameters);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropLayoutOverviewConfiguration))
        SetLayoutOverviewConfiguration(false);
    InitKolvexClass(ClassOf<TKClass_GraphicLayoutOverviewConfig>(), ObjLayoutOverviewConfig);
}

void TKClass_GraphicExtConfig::InitHelpClassID()
{
    FHelpClassID = TK_GraphicExtConfig_impl::kHelpExtConfig;
}

TKClass_KLGraphicPortalConfig* TKClass_GraphicExtConfig::KLGraphicPortalConfig() const
{
    return GetObjectAs<TKClass_KLGraphicPortalConfig>(ObjKLGraphicPortalConfig);
}

TKClass_StringList* TKClass_GraphicExtConfig::GraphicExtParameters() const
{
    return GetObjectAs<TKClass_StringList>(ObjGraphicExtParameters);
}

TKClass_GraphicLayoutOverviewConfig* TKClass_GraphicExtConfig::LayoutOverviewConfig() const
{
    return GetObjectAs<TKClass_GraphicLayoutOverviewConfig>(ObjLayoutOverviewConfig);
}

QString TKClass_GraphicExtConfig::UserClassName() const
{
    return GetResMessage(TK_GraphicExtConfig_impl::kMsgAdditionalProperties);
}

void TKClass_GraphicExtConfig::TreeViewUI_CreateChildNodes()
{
    // The switches only decide whether the nodes appear in the tree; the settings behind a hidden
    // node are left untouched.
    if (EnablePortalFunctions())
        TreeViewUI_AddChildClass(KLGraphicPortalConfig());
    if (LayoutOverviewConfiguration())
        TreeViewUI_AddChildClass(LayoutOverviewConfig());
}

// ---------------------------------------------------------------------------------------------
// TKClass_KLGraphicPortalConfig

void TKClass_KLGraphicPortalConfig::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KLGraphicWebConfig>(), ObjWebConfig, 1);
}

TKClass_KLGraphicWebConfig* TKClass_KLGraphicPortalConfig::WebConfig() const
{
    return GetObjectAs<TKClass_KLGraphicWebConfig>(ObjWebConfig);
}

QString TKClass_KLGraphicPortalConfig::UserClassName() const
{
    return GetResMessage(TK_GraphicExtConfig_impl::kMsgPortalProperties);
}

// ---------------------------------------------------------------------------------------------
// TKClass_KLGraphicWebConfig

void TKClass_KLGraphicWebConfig::InitProperties()
{
    using namespace TK_GraphicExtConfig_impl;
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropResolution))
        SetResolution(kDefaultResolution);
    // This property and the template file below get no default of their own here, so the result of
    // InitProperty is not used.
    InitProperty(ClassOf<TK_PropertyInt16>(), PropRefreshIntervall);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropBKColor))
        SetBKColor(kWhite);
    InitProperty(ClassOf<TK_PropertyString>(), PropHTMLTemplateFile);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPortalImageType))
        SetPortalImageType(kpimt_png);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropImageAlign))
        SetImageAlign(kAlignCentre);
}

void TKClass_KLGraphicWebConfig::PageSizeChanged(qint32 OldWidth, qint32 OldHeight, qint32 NewWidth, qint32 NewHeight)
{
    // A zero side means there is no usable old or new size. The resolution then stays as it is,
    // which also rules out a division by zero below.
    if (OldWidth == 0 || OldHeight == 0 || NewWidth == 0 || NewHeight == 0)
        return;
    // The longer side is picked separately for the old and the new page, so turning a page changes
    // nothing: from 2100 x 2970 to 2970 x 2100 both values are 2970 and the factor is 1.
    const double oldLonger = std::max(OldWidth, OldHeight);
    const double newLonger = std::max(NewWidth, NewHeight);
    // With a resolution of 800, going from 2100 x 2970 to 2970 x 4200 gives 800 * 4200 / 2970 =
    // 1131.3, stored as 1131.
    const double scaled = std::nearbyint(double(Resolution()) * newLonger / oldLonger);
    if (!std::isfinite(scaled))
        return;
    // The limit is applied while the value is still a double, because converting an out-of-range
    // double to qint16 is undefined. A resolution of 800 on a page a hundred times longer would be
    // 80000 and is stored as 32767.
    SetResolution(qint16(std::clamp(scaled, double(std::numeric_limits<qint16>::min()),
                                    double(std::numeric_limits<qint16>::max()))));
}

QString TKClass_KLGraphicWebConfig::UserClassName() const
{
    return GetResMessage(TK_GraphicExtConfig_impl::kMsgWebsiteProperties);
}

bool TKClass_KLGraphicWebConfig::BuildParameterTree(TK_Kolvex*, qint32, TKClass_KolvexTree* tree, QString& infoHint)
{
    infoHint.clear();
    const IKolvexGraphicDocumentData* document = GraphicDocumentDataOf(this);
    const QString folder = document ? document->GetGraphSourceFolder() : QString();
    // A missing document has already become an empty folder above, so one test covers both cases.
    if (!tree || folder.isEmpty())
        return false;
    // The folder node is added before the search, so a folder without templates still shows the
    // node, with no children, and the result is true.
    TKClass_KolvexTreeNode* node =
        tree->AddNameDescriptorNode(nullptr, TK_GraphicExtConfig_impl::kMsgAvailableFiles, folder, -1, nullptr);
    TStringList files;
    EFO_FindFiles(folder, QString::fromUtf16(TemplateMasks), files);
    // Only the bare file name is shown, which matches the form HTMLTemplateFile keeps.
    for (qsizetype i = 0; i < files.Count(); ++i)
        tree->AddNameNode(node, QFileInfo(files.Strings(i)).fileName(), -1, nullptr);
    return true;
}

// ---------------------------------------------------------------------------------------------
// TKClass_GraphicLayoutOverviewConfig

void TKClass_GraphicLayoutOverviewConfig::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropObjectCondition);
}

void TKClass_GraphicLayoutOverviewConfig::InitHelpClassID()
{
    FHelpClassID = TK_GraphicExtConfig_impl::kHelpLayoutOverview;
}

QString TKClass_GraphicLayoutOverviewConfig::UserClassName() const
{
    return GetResMessage(TK_GraphicExtConfig_impl::kMsgLayoutOverview);
}

bool TKClass_GraphicLayoutOverviewConfig::ObjectConditionHolds(const TKClass_KolvexObject& Object,
                                                              const TKOverviewFailureReport& Report,
                                                              bool& FailureReported) const
{
    // The apostrophes requested here are what operandOf uses to tell a string from a number, so
    // the flags and operandOf must change together. The object is captured by reference, which is
    // sufficient because the function is only used during the call below.
    const TKOverviewMacroFill fill = [&Object](const QString& macro) {
        return Object.TRANSLATE_GeneralData(macro, to_StringInApostroph | to_WithOutReformat, 0);
    };
    return ObjectConditionHolds(fill, Report, FailureReported);
}

bool TKClass_GraphicLayoutOverviewConfig::ObjectConditionHolds(const TKOverviewMacroFill& FillMacro,
                                                              const TKOverviewFailureReport& Report,
                                                              bool& FailureReported) const
{
    using namespace TK_GraphicExtConfig_impl;
    // The switch counts only if the direct parent is an extra configuration; under any other
    // parent the condition is evaluated as if the switch were on.
    if (const auto* config = ObjectAs<const TKClass_GraphicExtConfig>(ParentKolvex);
        config && !config->LayoutOverviewConfiguration())
        return true;
    const QString condition = ObjectCondition();
    if (TrimText(condition).isEmpty())
        return true;

    // Every "$...$" becomes an operand token with the macro's filled value.
    std::vector<TOperand> operands;
    // Collects the condition with its macros replaced by tokens. For example "$A$ > 5 and $B$ =
    // 'x'" becomes token 0, " > 5 and ", token 1, " = 'x'", with two entries in operands.
    QString text;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = condition.indexOf(u'$', from);
        const qsizetype close = open < 0 ? -1 : condition.indexOf(u'$', open + 1);
        // A "$" without a partner starts no macro; it is copied with the rest of the condition,
        // and the scan ends.
        if (close < 0) {
            text += condition.mid(from);
            break;
        }
        text += condition.mid(from, open - from);
        // An empty pair is kept as text and consumed as a whole, so its second "$" cannot open a
        // macro: "$$A$" passes through unchanged.
        if (close == open + 1) {
            text += QStringLiteral("$$");
        } else {
            // Without a fill function the value is empty and the operand therefore missing. A
            // macro used twice is filled twice and gets two operands.
            operands.push_back(operandOf(FillMacro ? FillMacro(condition.mid(open, close - open + 1)) : QString()));
            // The token carries the operand's position in the vector. The types and values below
            // are bound by the same index, so the order of operands must not change after this
            // point.
            text += TKolvex_FormelTree::OperandToken(int(operands.size() - 1));
        }
        from = close + 1;
    }

    // The option that decides a failed evaluation, as EvaluateFormulaCondition reads it.
    int onError = -1;
    // The search runs after the macros were replaced, so a bracket inside a macro or its filled
    // value cannot be taken for the option.
    const qsizetype bracket = text.indexOf(u'[');
    if (bracket >= 0) {
        const qsizetype closing = text.indexOf(u']', bracket);
        const QString option = closing < 0 ? QString() : text.mid(bracket + 1, closing - bracket - 1).trimmed();
        if (option.compare(QLatin1String("OnError:Result=false"), Qt::CaseInsensitive) == 0)
            onError = 0;
        else if (option.compare(QLatin1String("OnError:Result=true"), Qt::CaseInsensitive) == 0)
            onError = 1;
        // Everything from the first "[" on is dropped, even when the option is unknown or has no
        // closing bracket; onError then stays -1, as if no option were given.
        text = text.left(bracket);
    }

    TKOwned<TKolvex_FormelTree> tree = CreateRoot<TKolvex_FormelTree>();
    std::vector<FormulaType> types;
    types.reserve(operands.size());
    for (const TOperand& operand : operands)
        types.push_back(operand.Type);
    // The types are set before the expression and the values only after a successful build. Keep
    // this order: the build has to know what kind of operand each token stands for.
    tree->SetOperandTypes(std::move(types));
    tree->SetExpression(TrimText(text));
    quint16 failure = 0;
    QString error;
    // A failed build skips binding and calculation, so exactly one of the two failure messages is
    // chosen, with the error text of the stage that failed.
    if (tree->BuildError() != 0) {
        failure = kMsgConditionNotResolved;
        error = tree->BuildErrorText();
    } else {
        for (std::size_t i = 0; i < operands.size(); ++i) {
            const TOperand& operand = operands[i];
            if (operand.Missing)
                tree->SetOperandMissing(int(i));
            else if (operand.Type == NumType)
                tree->SetOperandNumber(int(i), operand.Number);
            else
                tree->SetOperandString(int(i), operand.Text);
        }
        tree->Calculate();
        if (tree->CalcError() != 0) {
            failure = kMsgConditionNotCalculated;
            error = tree->CalcErrorText();
        }
    }
    // A formula that calculates without error but does not yield a truth value, such as "$A$ + 1",
    // hides the object. This is not a failed evaluation, so neither the option nor the report
    // applies.
    if (failure == 0)
        return tree->ExpressionType() == BoolType && tree->ResultBool();
    // An explicit option also suppresses the report, since it returns before reaching it.
    if (onError >= 0)
        return onError == 1;
    // The caller must pass the same flag for all objects of one overview build. Without a report
    // function the flag stays false, so a later call that has one can still report.
    if (!FailureReported && Report) {
        FailureReported = true;
        EKolvexError report = EKolvexError::CreateRes(failure);
        // The line shows the stored condition with its macros and option, not the token text
        // handed to the formula.
        report.AddErrorLine(GetResMessage(kMsgLayoutOverview) + QStringLiteral(": ") + condition);
        report.AddErrorLine(error);
        Report(report);
    }
    return true;
}

bool TKClass_GraphicLayoutOverviewConfig::BuildParameterTree(TK_Kolvex*, qint32, TKClass_KolvexTree* tree,
                                                             QString& infoHint)
{
    infoHint.clear();
    IKolvexGraphicDocumentData* document = GraphicDocumentDataOf(this);
    const TKClass_LoadedKolvexObject* frameObject = document ? document->GetFirstFrameObject() : nullptr;
    const TKClass_ObjectTypeDefinitions* definitions = frameObject ? frameObject->ObjectTypeDefinitions() : nullptr;
    // Each step above passes a null on, so this one test covers a missing document, frame object
    // or type definitions.
    if (!tree || !definitions)
        return false;
    const QString objectType = frameObject->ObjectDescriptor();
    // Two passes fill the same tree: first the head tables, then the object variables, the latter
    // limited to runtime values. The type of the first frame object stands for the whole document.
    definitions->BuildParameters(tree, nullptr, QString(), lbtvo_addallheadtables, -1, -1, QString(), objectType);
    definitions->BuildParameters(tree, nullptr, QString(), lbtvo_locvars, -1, TKClass_ObjectTypeVar::TypeRuntimeValue,
                                 QString(), objectType);
    return true;
}

// ---------------------------------------------------------------------------------------------
// TKClass_KLTextRenderOptions

void TKClass_KLTextRenderOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    // As with the other classes here, the default is written only when InitProperty returns true.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTextRenderType))
        SetTextRenderType(ptro_image);
}

QString TKClass_KLTextRenderOptions::UserClassName() const
{
    return GetResMessage(TK_GraphicExtConfig_impl::kMsgPortalOptions);
}

// ---------------------------------------------------------------------------------------------

TKClass_GraphicExtConfig* GraphicExtConfigOf(const TK_Kolvex* Object)
{
    // A null object is accepted and gives null, so callers can pass an unchecked pointer but must
    // test the result before using it.
    const TK_Kolvex* document = Object ? Object->GetParentClass(GraphicDocumentClassID) : nullptr;
    return document ? document->GetObjectAs<TKClass_GraphicExtConfig>(GraphicDocumentExtConfigIdent) : nullptr;
}
