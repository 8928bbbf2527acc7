// STORED FORMAT: the condition tree. A change needs a round-trip test.
#include "queries/object/TK_KQWhere.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/NumberUtils.h"
#include "core/util/TKolvex_FormelTree.h"
#include "db/bas/KDO_BASE.h"
#include "queries/object/KolvexQueryClock.h"
#include "queries/object/QueriesObjectClassIDs.h"

#include <cmath>

namespace TK_KQWhere_impl {
namespace {

constexpr quint16 kChangeMsg = 304;
constexpr quint16 kHintDoubleClick = 3256;
constexpr quint16 kMsgNotDefined = 3469;
constexpr quint16 kMsgIf = 2400;
constexpr quint16 kMsgOr = 2401;
constexpr quint16 kMsgAnd = 2402;
constexpr quint16 kMsgParamsUndefined = 2511;

// IsParam finds this mark anywhere in a condition, and SetFinalConditionParam replaces the text
// from its first occurrence on.
const QString kParamMark = QStringLiteral(":?");
const QString kSysDate = QStringLiteral("$%SYSDATE$");

// The part of a field name before its first "."; the whole name without one.
QString tablePart(const QString& FieldName)
{
    // "ORDERS.NR" gives "ORDERS", and "A.B.C" gives "A".
    const qsizetype dot = FieldName.indexOf(u'.');
    return dot < 0 ? FieldName : FieldName.left(dot);
}

// "((F >= P-D) AND (F <= P+D))" with P read as a number and written again, so that only a
// number reaches the text.
bool toleranceTerm(const TKClass_KQAnd& Condition, const QString& Field, QString& Term)
{
    // The number comes from RuntimeParam, not from FinalCondition. On failure Term stays
    // untouched, so the caller has to supply its own text.
    double value = 0;
    if (!StrToRealChecked(Condition.RuntimeParam, value))
        return false;
    const QString p = FloatToStrShort(value);
    const QString d = FloatToStrShort(Condition.DistanceValue());
    // With P 10, D 2 and field F the text is "((F >= 10-2) AND (F <= 10+2))"; the sums are left to
    // whoever evaluates the text. The outer parentheses keep the pair together when it is joined
    // to other terms with OR.
    Term = QStringLiteral("((") + Field + QStringLiteral(" >= ") + p + u'-' + d + QStringLiteral(") AND (") + Field +
           QStringLiteral(" <= ") + p + u'+' + d + QStringLiteral("))");
    return true;
}

// Today's day number for every "$%SYSDATE$" (any case), the text evaluated as a formula and
// written as a date; the current date when it cannot be evaluated.
QString sysDateValue(const QString& Text)
{
    // The clock is read once, so the replaced day number and the fallback below come from the same
    // moment.
    const double now = KolvexQueryNow();
    QString formula = Text;
    // Only the whole day goes into the formula, without the time of day. If today's day number is
    // 45000, "$%SYSDATE$ - 7" becomes "45000 - 7" and evaluates to day 44993.
    formula.replace(kSysDate, QString::number(qint64(std::trunc(now))), Qt::CaseInsensitive);
    double value = 0;
    TDateTimeParts parts;
    // A formula may evaluate to a number that is no valid date, so both steps are checked. The
    // value is set back to now because the evaluation may already have changed it.
    if (!CalculateFormula(formula, value) || !TryDecodeDateTime(value, parts))
        value = now;
    return DateToStrDMY(value);
}

// The items of a comma-separated list: an item that is a quoted literal (doubled quotes inside)
// gives its content, any other item its trimmed text.
QStringList listItems(const QString& Text)
{
    QStringList items;
    const qsizetype n = Text.size();
    qsizetype i = 0;
    // Each pass takes one item and stops on the comma after it or at the end. Empty text gives one
    // empty item, and a trailing comma gives an empty last item, so the result is never an empty
    // list.
    for (;;) {
        while (i < n && Text.at(i).isSpace())
            ++i;
        // The start is kept at the opening quote, so that text which turns out not to be a clean
        // literal can be read again as a plain item, quotes included.
        const qsizetype start = i;
        bool literal = false;
        if (i < n && Text.at(i) == u'\'') {
            QString content;
            qsizetype j = i + 1;
            bool closed = false;
            while (j < n) {
                if (Text.at(j) == u'\'') {
                    // A doubled quote is content and does not end the literal: 'O''Neil, J' is one
                    // item, O'Neil, J, with its comma kept.
                    if (j + 1 < n && Text.at(j + 1) == u'\'') {
                        content += u'\'';
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                content += Text.at(j++);
            }
            while (j < n && Text.at(j).isSpace())
                ++j;
            // The literal counts only when a comma or the end follows its closing quote. 'A'B
            // therefore stays the plain item 'A'B, and an unclosed 'A, B is split at the comma
            // into 'A and B.
            if (closed && (j == n || Text.at(j) == u',')) {
                items.append(content);
                i = j;
                literal = true;
            }
        }
        if (!literal) {
            const qsizetype comma = Text.indexOf(u',', start);
            i = comma < 0 ? n : comma;
            items.append(Text.mid(start, i - start).trimmed());
        }
        if (i >= n)
            return items;
        ++i;   // the comma
    }
}

} // namespace
} // namespace TK_KQWhere_impl

// ---- The WHERE text ----

QString KQWhereText(const TKClass_KQWhere& Where, bool AndTree, const TKQWhereTextForm& Form)
{
    using namespace TK_KQWhere_impl;
    QString result;
    // Extended syntax in a single condition empties the whole text when it is meant for execution,
    // not just that condition's term. Previews and other uses still get the full text.
    if (Form.ForSQLExecute && Where.UseExtendedSyntax())
        return result;
    // The tree form swaps the two operators. For the groups {a, b} and {c} the normal form gives
    // (((a) AND (b)) OR (c)), the AND tree (((a) OR (b)) AND (c)).
    const QString inner = AndTree ? QStringLiteral(" OR ") : QStringLiteral(" AND ");
    const QString outer = AndTree ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
    qsizetype usedGroups = 0;
    for (qsizetype g = 0; g < Where.GroupCount(); ++g) {
        const TKClass_KQOr* group = Where.Group(g);
        const TKClass_KQAnds* ands = group ? group->GetAnds() : nullptr;
        if (!ands)
            continue;
        QString groupText;
        qsizetype counted = 0;
        for (qsizetype c = 0; c < ands->ConditionCount(); ++c) {
            const TKClass_KQAnd* condition = ands->Condition(c);
            // Conditions left out here add neither term nor operator, because an operator is
            // written only once the group already has text.
            if (!condition || !condition->UseInWhere())
                continue;
            if (!groupText.isEmpty())
                groupText += inner;
            const QString field =
                Form.FieldNamesInDollars ? u'$' + condition->FieldName() + u'$' : condition->FieldName();
            QString term;
            // The tolerance applies to parameters only; a fixed condition with the flag set goes
            // through the normal branch.
            if (condition->AddDistanceValue() && condition->IsParam()) {
                if (!toleranceTerm(*condition, field, term)) {
                    // A value that is no number fails as a missing required value does; the
                    // preview shows the stored condition instead.
                    if (!Form.AsPreview)
                        throw EKolvexError::CreateRes(kMsgParamsUndefined);
                    term = u'(' + field + u' ' + condition->Condition() + u')';
                }
            } else {
                // Outside the preview the term is built from FinalCondition, which for fixed
                // conditions is filled by CheckFinalConditions. That call has to come first, or
                // the term holds whatever FinalCondition had before.
                term = u'(' + field + u' ' + (Form.AsPreview ? condition->Condition() : condition->FinalCondition) + u')';
            }
            groupText += term;
            ++counted;
        }
        // A single term already has its own parentheses, so only two or more terms need a pair
        // around the group to hold against the outer operator.
        if (counted > 1)
            groupText = u'(' + groupText + u')';
        // A group whose conditions were all left out vanishes, together with its outer operator.
        if (groupText.isEmpty())
            continue;
        if (!result.isEmpty())
            result += outer;
        result += groupText;
        ++usedGroups;
    }
    // The outer pair lets a caller join the text to further conditions. When no group contributed,
    // the result is empty, so a caller must test for that before writing WHERE.
    if (usedGroups > 1)
        result = u'(' + result + u')';
    return result;
}

bool KQOwningAndTree(const TK_Kolvex& Part)
{
    // The part searches upwards for its query. Without one the normal form applies: AND inside a
    // group, OR between groups.
    const TK_Kolvex* query = Part.GetParentClass(KQSingleQueryClassID);
    return query && query->GetPVBoolean(KQSingleQueryPropAndTree);
}

QString FormatParamInList(const QString& List, QChar FieldType, const TKDOBASDatabase& Database)
{
    QString text = List.trimmed();
    // One enclosing pair is removed because the result gets its own, so "1, 2" and "(1, 2)" give
    // the same list.
    if (text.startsWith(u'(') && text.endsWith(u')'))
        text = text.mid(1, text.size() - 2);
    QStringList formatted;
    // Each item is formatted by itself and without its literal quotes; formatting the text as a
    // whole would make one value of the list.
    for (const QString& item : TK_KQWhere_impl::listItems(text))
        formatted.append(Database.FormatParamValue(item, FieldType));
    return u'(' + formatted.join(u',') + u')';
}

// ---- TKClass_KQWhere ----

void TKClass_KQWhere::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KQOr>());
}

void TKClass_KQWhere::InitHelpClassID()
{
    FHelpClassID = 6920;
}

// The callers test the result for null before using it.
TKClass_KQOr* TKClass_KQWhere::Group(qsizetype Index) const
{
    return ObjectAs<TKClass_KQOr>(CollectionItemClass(Index));
}

TKClass_KQOr* TKClass_KQWhere::AddOr()
{
    return ObjectAs<TKClass_KQOr>(AddClassToCollection(ClassOf<TKClass_KQOr>()));
}

QString TKClass_KQWhere::GetWhereClausel(bool AsPreview, bool ForSQLExecute, bool FieldNamesInDollars) const
{
    return KQWhereText(*this, KQOwningAndTree(*this), {AsPreview, ForSQLExecute, FieldNamesInDollars});
}

// Fixed conditions get their stored text as FinalCondition; parameters are only checked. The
// result is true when a parameter has no final text, and optional parameters count here too,
// unlike in HasEmptyParams.
bool TKClass_KQWhere::CheckFinalConditions()
{
    bool missing = false;
    ForEachCondition([&missing](TKClass_KQAnd& condition) {
        if (condition.IsParam()) {
            if (condition.FinalCondition.isEmpty())
                missing = true;
        } else {
            condition.FinalCondition = condition.Condition();
        }
    });
    return missing;
}

bool TKClass_KQWhere::HasParams() const
{
    bool found = false;
    ForEachCondition([&found](const TKClass_KQAnd& condition) { found = found || condition.IsParam(); });
    return found;
}

// Only required parameters count; an optional one without a value can be left out of the text by
// UseInWhere.
bool TKClass_KQWhere::HasEmptyParams() const
{
    bool found = false;
    ForEachCondition([&found](const TKClass_KQAnd& condition) {
        found = found || (condition.IsParam() && condition.ParamRequired() && condition.FinalCondition.isEmpty());
    });
    return found;
}

// Only runtime values go: the stored last value and last operator remain. FinalOperator also
// stays, so a later SetFinalConditionParam still puts it before the value. DistanceEdit is just
// let go of, not deleted.
void TKClass_KQWhere::ClearParams()
{
    ForEachCondition([](TKClass_KQAnd& condition) {
        condition.FinalCondition.clear();
        condition.RuntimeParam.clear();
        condition.DistanceEdit = nullptr;
    });
}

// Undefined conditions do not count. A field name without a dot is compared as a whole with the
// table name.
bool TKClass_KQWhere::HasTable(const QString& TableName) const
{
    bool found = false;
    ForEachCondition([&](const TKClass_KQAnd& condition) {
        found = found || (condition.IsDefined() &&
                          TK_KQWhere_impl::tablePart(condition.FieldName()).compare(TableName, Qt::CaseInsensitive) == 0);
    });
    return found;
}

bool TKClass_KQWhere::UseExtendedSyntax() const
{
    for (qsizetype g = 0; g < GroupCount(); ++g) {
        if (const TKClass_KQOr* group = Group(g); group && group->UseExtendedSyntax())
            return true;
    }
    return false;
}

QString TKClass_KQWhere::GetFieldList() const
{
    TStringList fields;
    // The list is sorted and ignores duplicates, so a field used in several conditions is named
    // once and the order does not follow the tree.
    fields.SetSorted(true);
    fields.SetDuplicates(TStringList::dupIgnore);
    ForEachCondition([&fields](const TKClass_KQAnd& condition) {
        if (condition.IsDefined())
            fields.Add(condition.FieldName());
    });
    return fields.ToQStringList().join(QStringLiteral(", "));
}

void TKClass_KQWhere::AddToSelectList(TStringList& List) const
{
    ForEachCondition([&List](const TKClass_KQAnd& condition) {
        // Unlike in GetFieldList, the order of the caller's list is kept and new fields go to its
        // end.
        if (condition.IsDefined() && List.IndexOf(condition.FieldName()) < 0)
            List.Add(condition.FieldName());
    });
}

QString TKClass_KQWhere::UserClassName() const
{
    return MessageText(1948);
}

void TKClass_KQWhere::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_KQOr>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.PropsMsg = TK_KQWhere_impl::kChangeMsg;
    options.HintRes = TK_KQWhere_impl::kHintDoubleClick;
}

// ---- TKClass_KQOr ----

void TKClass_KQOr::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KQAnds>(), ObjAnds);
}

void TKClass_KQOr::InitHelpClassID()
{
    FHelpClassID = 6922;
}

TKClass_KQAnds* TKClass_KQOr::GetAnds() const
{
    return GetObjectAs<TKClass_KQAnds>(ObjAnds);
}

TKClass_KQAnd* TKClass_KQOr::AddAnd()
{
    TKClass_KQAnds* ands = GetAnds();
    return ands ? ands->AddAnd() : nullptr;
}

// Returns null, with nothing set, when the group has no condition list.
TKClass_KQAnd* TKClass_KQOr::AddAnd(const QString& FieldName, const QString& Condition)
{
    TKClass_KQAnd* condition = AddAnd();
    if (condition) {
        condition->SetFieldName(FieldName);
        condition->SetCondition(Condition);
    }
    return condition;
}

bool TKClass_KQOr::UseExtendedSyntax() const
{
    const TKClass_KQAnds* ands = GetAnds();
    if (!ands)
        return false;
    for (qsizetype c = 0; c < ands->ConditionCount(); ++c) {
        if (const TKClass_KQAnd* condition = ands->Condition(c); condition && condition->UseExtendedSyntax())
            return true;
    }
    return false;
}

QString TKClass_KQOr::UserClassName() const
{
    using namespace TK_KQWhere_impl;
    QString caption;
    // The first group opens with the "if" text; later ones show the operator between groups, which
    // is AND in an AND tree and OR otherwise.
    if (CollectionIndex() <= 0)
        caption = MessageText(kMsgIf);
    else
        caption = MessageText(KQOwningAndTree(*this) ? kMsgAnd : kMsgOr);
    const TKClass_KQAnds* ands = GetAnds();
    // Only the first condition is shown, and the dots follow even when it is the only one.
    if (ands && ands->ConditionCount() > 0) {
        if (const TKClass_KQAnd* first = ands->Condition(0))
            caption += QStringLiteral("  ") + first->UserClassName() + QStringLiteral("  ...");
    }
    return caption;
}

qint32 TKClass_KQOr::ClassImageIndex() const
{
    // The two images are swapped against those of TKClass_KQAnd, as the operators are.
    return KQOwningAndTree(*this) ? 154 : 155;
}

void TKClass_KQOr::TreeViewUI_CreateChildNodes()
{
    TKClass_KQAnds* ands = GetAnds();
    if (!ands)
        return;
    // The conditions become direct children of the group's node; the TKClass_KQAnds object between
    // them gets no node here.
    for (qsizetype c = 0; c < ands->ConditionCount(); ++c) {
        if (TKClass_KQAnd* condition = ands->Condition(c))
            TreeViewUI_AddChildClass(condition);
    }
}

// ---- TKClass_KQAnds ----

void TKClass_KQAnds::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KQAnd>());
}

void TKClass_KQAnds::InitHelpClassID()
{
    FHelpClassID = 6926;
}

TKClass_KQAnd* TKClass_KQAnds::Condition(qsizetype Index) const
{
    return ObjectAs<TKClass_KQAnd>(CollectionItemClass(Index));
}

TKClass_KQAnd* TKClass_KQAnds::AddAnd()
{
    return ObjectAs<TKClass_KQAnd>(AddClassToCollection(ClassOf<TKClass_KQAnd>()));
}

QString TKClass_KQAnds::UserClassName() const
{
    return MessageText(3471);
}

void TKClass_KQAnds::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_KQAnd>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.PropsMsg = TK_KQWhere_impl::kChangeMsg;
    options.HintRes = TK_KQWhere_impl::kHintDoubleClick;
}

// ---- TKClass_KQAnd ----

void TKClass_KQAnd::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFieldName);
    InitProperty(ClassOf<TK_PropertyString>(), PropCondition);
    InitProperty(ClassOf<TK_PropertyString>(), PropDefaultValue);
    // A parameter is required by default, so an unfilled one is not silently dropped from the
    // WHERE text.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropParamRequired))
        SetPVBoolean(PropParamRequired, true);
    InitProperty(ClassOf<TK_PropertyString>(), PropLastParamValue);
    InitProperty(ClassOf<TK_PropertyString>(), PropLastOperator);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAddDistanceValue);
    InitProperty(ClassOf<TK_PropertyReal>(), PropDistanceValue);
}

void TKClass_KQAnd::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    RuntimeParam.clear();
    FinalCondition.clear();
    FinalOperator.clear();
    DistanceEdit = nullptr;
}

void TKClass_KQAnd::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // DistanceEdit is not taken over, so the copy does not point to the source's editor. The
    // source is only read, despite the cast.
    if (const auto* condition = ObjectAs<TKClass_KQAnd>(const_cast<TK_Kolvex*>(source))) {
        RuntimeParam = condition->RuntimeParam;
        FinalCondition = condition->FinalCondition;
        FinalOperator = condition->FinalOperator;
    }
}

void TKClass_KQAnd::InitHelpClassID()
{
    FHelpClassID = 6926;
}

bool TKClass_KQAnd::IsDefined() const
{
    // Half-filled conditions count as undefined and so stay out of the WHERE text, the field lists
    // and the parameter checks.
    return !FieldName().isEmpty() && !Condition().isEmpty();
}

bool TKClass_KQAnd::IsParam() const
{
    return IsDefined() && Condition().contains(TK_KQWhere_impl::kParamMark);
}

bool TKClass_KQAnd::UseExtendedSyntax() const
{
    return IsDefined() && Condition().toUpper().contains(QStringLiteral("INTREE"));
}

bool TKClass_KQAnd::UseInWhere() const
{
    // A fixed condition is used whenever it is defined, a required parameter even without a value,
    // and an optional parameter only once RuntimeParam has text.
    return IsDefined() && (!IsParam() || ParamRequired() || !RuntimeParam.isEmpty());
}

void TKClass_KQAnd::SetFinalOperatorParam(const QString& S)
{
    // The operator is kept twice: for this run, and as the stored last operator, which
    // AssignDefaultValue reads to recognise IN.
    FinalOperator = S;
    SetLastOperator(S);
}

void TKClass_KQAnd::SetFinalConditionParam(const QString& S)
{
    // A chosen operator replaces the stored condition entirely, and no space is added: "<" and "5"
    // give "<5". Without one, "LIKE :?" and "'A%'" give "LIKE 'A%'". With neither operator nor
    // mark, FinalCondition keeps its old value.
    if (!FinalOperator.isEmpty()) {
        FinalCondition = FinalOperator + S;
        return;
    }
    const QString condition = Condition();
    const qsizetype mark = condition.indexOf(TK_KQWhere_impl::kParamMark);
    if (mark >= 0)
        FinalCondition = condition.left(mark) + S;
}

void TKClass_KQAnd::AssignDefaultValue(const QString& UsedDefault, QChar FieldType, const TKDOBASDatabase& Database)
{
    using namespace TK_KQWhere_impl;
    QString t = UsedDefault;
    if (t.contains(kSysDate, Qt::CaseInsensitive))
        t = sysDateValue(t);
    // A value already entered wins over the default. If both are empty, FinalCondition is left
    // alone and the parameter can still be reported as missing.
    if (RuntimeParam.isEmpty())
        RuntimeParam = t;
    if (RuntimeParam.isEmpty())
        return;
    // An IN list has to be formatted item by item; any other operator takes the text as one value.
    const bool inList = LastOperator().trimmed().compare(QStringLiteral("IN"), Qt::CaseInsensitive) == 0;
    SetFinalConditionParam(inList ? FormatParamInList(RuntimeParam, FieldType, Database)
                                  : FormatParamValue(RuntimeParam, FieldType, Database));
}

QString TKClass_KQAnd::FormatParamValue(const QString& Value, QChar FieldType, const TKDOBASDatabase& Database) const
{
    return Database.FormatParamValue(Value, FieldType);
}

void TKClass_KQAnd::GetCodeList(TStringList& List) const
{
    List.Clear();
    const QString condition = Condition();
    // The search starts from the last "(", so only the last list is read: "IN ('A', 'B')" gives A
    // and B. Empty items are skipped, and "()" gives an empty list.
    const qsizetype open = condition.lastIndexOf(u'(');
    const qsizetype close = open < 0 ? -1 : condition.indexOf(u')', open + 1);
    if (open >= 0 && close > open) {
        for (QString item : condition.mid(open + 1, close - open - 1).split(u',')) {
            item.remove(u'\'');
            item = item.trimmed();
            if (!item.isEmpty())
                List.Add(item);
        }
        return;
    }
    const qsizetype last = condition.lastIndexOf(u'\'');
    // Without parentheses the last quoted text is the code: "= 'X'" gives X. The guard matters
    // because a start position of -1 would make lastIndexOf search from the end again and find the
    // same quote.
    const qsizetype first = last <= 0 ? -1 : condition.lastIndexOf(u'\'', last - 1);
    if (first >= 0) {
        const QString code = condition.mid(first + 1, last - first - 1);
        if (!code.isEmpty())
            List.Add(code);
    }
}

QString TKClass_KQAnd::UserClassName() const
{
    using namespace TK_KQWhere_impl;
    if (!IsDefined())
        return FieldName() + QStringLiteral(" (") + MessageText(kMsgNotDefined) + u')';
    QString prefix;
    // The first condition of a group has no operator before it. Later ones show the operator
    // inside the group, the opposite of the one TKClass_KQOr shows.
    if (CollectionIndex() > 0)
        prefix = MessageText(KQOwningAndTree(*this) ? kMsgOr : kMsgAnd) + u' ';
    return prefix + FieldName() + u' ' + Condition();
}

qint32 TKClass_KQAnd::ClassImageIndex() const
{
    return KQOwningAndTree(*this) ? 155 : 154;
}

bool TKClass_KQAnd::CollectionCompareItemID(QString& id) const
{
    // The caption serves as the ID, so it changes with the field name and the condition text.
    id = UserClassName();
    return true;
}
