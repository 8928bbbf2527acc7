// STORED FORMAT: selectors. A change needs a round-trip test.
#include "queries/object/TK_Selector.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/DateUtils.h"
#include "core/util/FloatText.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberParsing.h"
#include "core/util/TextUtils.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/KolvexTableServices.h"

#include <cmath>
#include <utility>

namespace TK_Selector_impl {
namespace {

// ParamType looks for these placeholders and GetExpression replaces them, both ignoring case, so
// the two must keep using the same spellings.
const QString kNumericParam = QStringLiteral("%NUMERICPARAM");
const QString kStringParam = QStringLiteral("%STRINGPARAM");
const QString kDateParam = QStringLiteral("%DATEPARAM");

// The stored text in single quotes, each quote inside doubled, so that the value stays one
// text of the condition.
QString quotedValue(const QString& value)
{
    QString text = value;
    // Doubling comes before the outer quotes are added, otherwise those would be doubled too:
    // O'Neil becomes 'O''Neil'.
    text.replace(u'\'', QStringLiteral("''"));
    return u'\'' + text + u'\'';
}

// The class registered under the name, or none.
TK_KolvexClass registeredClass(const QString& name)
{
    const TK_ClassRegistry* registry = KolvexClassRegistry();
    qsizetype position = 0;
    // Without a registry, or for a name that is not registered, the result is an empty class,
    // which GetHelpClassID tests before using it.
    if (!registry || !registry->RegistryByName().Search(name, position))
        return {};
    return GetKolvexClass(GetKolvexClassGUID(name));
}

// The code in the bracketed part at the end of a data-type list caption ("Name [ABC]").
QString bracketedCode(const QString& caption)
{
    const qsizetype close = caption.lastIndexOf(u']');
    // The search runs backwards from the last closing bracket, so brackets earlier in the name do
    // no harm. In "Name [ABC]" close is 9 and open is 5, and three characters from position 6 give
    // ABC. The test for a missing bracket is needed because a start of -1 would mean the last
    // character.
    const qsizetype open = close < 0 ? -1 : caption.lastIndexOf(u'[', close);
    return open < 0 ? QString() : caption.mid(open + 1, close - open - 1);
}

} // namespace
} // namespace TK_Selector_impl

// ---- TKClass_Selector ----

void TKClass_Selector::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSelectorName);
    InitProperty(ClassOf<TK_PropertyString>(), PropSelectionObject);
    InitProperty(ClassOf<TK_PropertyString>(), PropExpressionMacro);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropOptions);
    InitProperty(ClassOf<TK_PropertyString>(), PropSelectorDefaultParam);
    // Registered as a byte, while the accessors read and write it as a Boolean.
    InitProperty(ClassOf<TK_PropertyByte>(), PropAllowQuickConfig);
    InitProperty(ClassOf<TK_PropertyString>(), PropSelectorDictionary);
}

TSelectorParamType TKClass_Selector::ParamType() const
{
    using namespace TK_Selector_impl;
    const QString macro = ExpressionMacro();
    // The order of the tests decides when a macro holds several kinds of placeholder: one with
    // both a numeric and a date placeholder counts as numeric, and GetExpression then leaves the
    // date placeholder in the text.
    if (macro.contains(kNumericParam, Qt::CaseInsensitive))
        return tspt_numeric;
    if (macro.contains(kStringParam, Qt::CaseInsensitive))
        return tspt_string;
    if (macro.contains(kDateParam, Qt::CaseInsensitive))
        return tspt_date;
    return tspt_without;
}

QString TKClass_Selector::GetExpression() const
{
    using namespace TK_Selector_impl;
    QString expression = ExpressionMacro();
    const QString value = SelectorDefaultParam();
    // Only the placeholder kind found by ParamType is replaced, at every place it occurs. With the
    // value 2.5, "X > %NUMERICPARAM" becomes "X > 2.5", without quotes; with the value abc, "X =
    // %stringparam" becomes "X = 'abc'".
    switch (ParamType()) {
    case tspt_numeric: expression.replace(kNumericParam, value, Qt::CaseInsensitive); break;
    case tspt_string: expression.replace(kStringParam, quotedValue(value), Qt::CaseInsensitive); break;
    case tspt_date: expression.replace(kDateParam, quotedValue(value), Qt::CaseInsensitive); break;
    case tspt_without: break;
    }
    return expression;
}

double TKClass_Selector::ParamAsDate() const
{
    return StrYMDToDate(TrimText(SelectorDefaultParam()));
}

void TKClass_Selector::SetParamAsDate(double Value)
{
    SetSelectorDefaultParam(DateToYYYYMMDD(Value, false));
}

double TKClass_Selector::ParamAsNumber() const
{
    double value = 0;
    // A text that parses to an infinity or NaN also counts as no number, so callers such as the
    // number dialog get a finite value.
    return TryTextToFloat(QStringView(TrimText(SelectorDefaultParam())), u'.', value) && std::isfinite(value) ? value
                                                                                                              : 0;
}

void TKClass_Selector::SetParamAsNumber(double Value)
{
    // The fixed "." is the separator ParamAsNumber reads back, so a stored number does not depend
    // on the user's settings.
    SetSelectorDefaultParam(FloatToTextGeneral(Value, 15, 0, u'.'));
}

QString TKClass_Selector::GetParamFrameText() const
{
    switch (ParamType()) {
    case tspt_numeric: {
        QString text = SelectorDefaultParam();
        // The separator is swapped in the stored text without parsing it, so the digits stay as
        // stored: with a decimal comma, 2.50 is shown as 2,50.
        text.replace(u'.', FormatSettings().DecimalSeparator);
        return text;
    }
    case tspt_date: {
        const double date = ParamAsDate();
        // 0 is the "no date" result of ParamAsDate. The user then sees an empty text, not the
        // unreadable stored one.
        return date == 0 ? QString() : DateToLocalText(date);
    }
    case tspt_string:
    case tspt_without: break;
    }
    return SelectorDefaultParam();
}

bool TKClass_Selector::UndefinedObject() const
{
    return TrimText(SelectionObject()).isEmpty();
}

bool TKClass_Selector::IsDataTypeSelection() const
{
    // Blanks around the code do not count, so " ABC " passes with length 3. An empty object passes
    // as well, because it stands for all data types.
    const qsizetype length = TrimText(SelectionObject()).size();
    return length == 0 || length == 3;
}

bool TKClass_Selector::ShowSelectionObject() const
{
    for (const TK_Kolvex* parent = ParentKolvex; parent; parent = parent->ParentKolvex) {
        // The nearest parent that implements the interface decides, and parents further out are
        // not asked. The interface is not derived from TK_Kolvex, so only a dynamic cast can find
        // it on a parent.
        if (const auto* source = dynamic_cast<const IKolvexSelectorReportSource*>(parent))
            return source->HasMessReportDesc();
    }
    return true;
}

bool TKClass_Selector::ContainsHasAny() const
{
    // The test runs on the expression with the parameter already inserted, so words that come from
    // the parameter value count too. The two parts may stand anywhere and in either order, and
    // HASLOOP also satisfies the "HAS" part.
    const QString expression = GetExpression().toUpper();
    return expression.contains(QStringLiteral("HAS")) && expression.contains(QStringLiteral("%ANY"));
}

bool TKClass_Selector::ContainsHasLoop() const
{
    return GetExpression().toUpper().contains(QStringLiteral("HASLOOP"));
}

void TKClass_Selector::BuildParameters(TKClass_KolvexTree* Tree, TKClass_KolvexTreeNode* ParentNode,
                                       const TKClass_MeasurementDescription* MeasurementDescription) const
{
    if (!Tree || !MeasurementDescription || !IsDataTypeSelection())
        return;
    // A named data type that the description does not know adds no nodes. The return keeps it from
    // falling through to the list of all data types.
    if (!UndefinedObject()) {
        if (const TKClass_MeasurementDataType* type =
                MeasurementDescription->DATATYPE_COMPLEX_FindDataType(TrimText(SelectionObject())))
            type->BuildParameters(Tree, ParentNode, mbpo_Structure, QString());
        return;
    }
    TStringList list;
    MeasurementDescription->GUI_BuildDataTypesList(nullptr, QString(), list);
    for (qsizetype i = 0; i < list.Count(); ++i) {
        QString caption;
        qint32 image = -1;
        // Each list entry is split into caption and image, and only the caption is used: the code
        // in its brackets is the key for the lookup. An entry whose code finds no data type is
        // skipped.
        TabList_GetListItem(list.Strings(i), caption, image);
        if (const TKClass_MeasurementDataType* type =
                MeasurementDescription->DATATYPE_COMPLEX_FindDataType(TK_Selector_impl::bracketedCode(caption)))
            type->BuildParameters(Tree, ParentNode, mbpo_Structure, QString());
    }
}

bool TKClass_Selector::DoChangeDefaultParamDialog(const QString& DlgCaption, const QPoint& ALeftTopPos)
{
    switch (ParamType()) {
    case tspt_without: {
        TKInputStringArguments arguments(DlgCaption, ALeftTopPos, ExpressionMacro());
        // Confirming an unchanged macro counts as no change here. The parameter cases below return
        // true for every OK, even when the value is the same.
        if (ShowKolvexDialog(kdlg_InputString, arguments) != mrOk || arguments.Text == ExpressionMacro())
            return false;
        SetExpressionMacro(arguments.Text);
        return true;
    }
    case tspt_string: {
        // The lookup result decides both the dialog and whether the dictionary is passed on, so a
        // text whose dictionary cannot be found is still editable in the plain input dialog.
        const bool withDictionary = GetDictionaryByDescriptor(SelectorDictionary()) != nullptr;
        TKInputStringArguments arguments(DlgCaption, ALeftTopPos, SelectorDefaultParam());
        if (withDictionary)
            arguments.Dictionary = SelectorDictionary();
        if (ShowKolvexDialog(withDictionary ? kdlg_InputStringDict : kdlg_InputString, arguments) != mrOk)
            return false;
        SetSelectorDefaultParam(arguments.Text);
        return true;
    }
    case tspt_numeric: {
        // A stored text that is no number opens the dialog at 0, and OK then replaces that text
        // with the number entered.
        TKInputNumberArguments arguments(DlgCaption, ALeftTopPos, ParamAsNumber());
        if (ShowKolvexDialog(kdlg_InputNumber, arguments) != mrOk)
            return false;
        SetParamAsNumber(arguments.Value);
        return true;
    }
    case tspt_date: {
        // The dialog gets the date as a number, 0 when the stored text is no date. SetParamAsDate
        // turns the result back into the stored form.
        TKInputDateArguments arguments(DlgCaption, ALeftTopPos, ParamAsDate());
        if (ShowKolvexDialog(kdlg_InputDate, arguments) != mrOk)
            return false;
        SetParamAsDate(arguments.Value);
        return true;
    }
    }
    return false;
}

qint32 TKClass_Selector::GetHelpClassID(TK_Kolvex* referenceObject) const
{
    // The holder classes are given by name and looked up when the topic is asked for, so this file
    // needs none of their headers. A name that is not registered matches no parent.
    static const std::pair<const char16_t*, qint32> kHolders[] = {
        {u"TKClass_KDChartSerie", 654},
        {u"TKClass_KDTimeLineSerie", 529},
        {u"TKClass_ReportDataSource", 916},
        {u"TKClass_DataSeqParam", 4283},
    };
    // The outer loop walks the parents, so the nearest holder wins whatever its place in the
    // table. A selector in a chart series that itself lies inside a report data source gets 654,
    // not 916.
    for (const TK_Kolvex* parent = ParentKolvex; parent; parent = parent->ParentKolvex) {
        for (const auto& [name, topic] : kHolders) {
            const TK_KolvexClass cls = TK_Selector_impl::registeredClass(QString::fromUtf16(name));
            if (cls && parent->InheritsFrom(cls))
                return topic;
        }
    }
    return TK_Kolvex::GetHelpClassID(referenceObject);
}

TK_Kolvex* TKClass_Selector::GetFrameInfoHandler()
{
    // GetFrameClass makes the same test, so the handler and the frame class change together:
    // either both belong to the graphic element or both to the selector.
    TK_Kolvex* handler = GetParentGraphicElementar();
    return handler ? handler : this;
}

TK_KolvexClass TKClass_Selector::GetFrameClass(TK_Kolvex* referenceObject) const
{
    if (GetParentGraphicElementar())
        return TK_KolvexClass::Of<TKFrame_GraphicSelector>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}

bool TKClass_Selector::CollectionCompareItemID(QString& id) const
{
    // The name is handed over even when it is empty, and the result is still true.
    id = SelectorName();
    return true;
}

void TKClass_Selector::TabList_AddListItems(TK_Kolvex* propKolvex, qint32 propId, TStringList& list)
{
    // Only the selection object has its own list here; requests for other properties go to the
    // base class.
    if (propId != PropSelectionObject) {
        TK_Kolvex::TabList_AddListItems(propKolvex, propId, list);
        return;
    }
    // Without a system description the list stays as the caller passed it.
    if (const TKClass_MeasurementDescription* description = KolvexSystemMeasurementDescription())
        description->GUI_BuildDataTypesList(nullptr, QString(), list);
}

QString TKClass_Selector::UserClassName() const
{
    return TextOrMessage(SelectorName(), 3321);
}

// ---- TKClass_Selectors ----

void TKClass_Selectors::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Selector and AddSelector cast the items to the class loaded here, so the three have to
    // change together.
    LoadClassCollection(ClassOf<TKClass_Selector>());
}

TKClass_Selector* TKClass_Selectors::Selector(qsizetype Index) const
{
    return ObjectAs<TKClass_Selector>(CollectionItemClass(Index));
}

TKClass_Selector* TKClass_Selectors::AddSelector()
{
    return ObjectAs<TKClass_Selector>(AddClassToCollection(ClassOf<TKClass_Selector>()));
}

QString TKClass_Selectors::UserClassName() const
{
    return MessageText(3322);
}

void TKClass_Selectors::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    // Has to name the class that InitProperties loads, because Selector casts the items to it.
    options.CollectionClass = TK_KolvexClass::Of<TKClass_Selector>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.PropsMsg = 203;
    options.HintRes = 3256;
    // An empty list is allowed, so the last selector can be removed as well.
    options.MinItemCount = 0;
}
