/*
 * Evaluates textual conditions such as "$DEPTH$>5 AND $CODE$ LIKE 'A%'" for a record or a single
 * value. ParseCondition replaces clauses and field references by operand names and describes each
 * operand in an int_OpParams; EvaluateParsedCondition turns the parsed text into a formula tree,
 * binds the current values and calculates. The tree is cached in the operand list, so parsed text
 * and operands from one parse belong together and can serve many records. EvaluateValueCondition
 * and EvaluateRecordCondition run both steps for one call and answer false when an exception
 * occurs.
 */
#include "tables/KolvexSelections.h"

#include "core/messages/MessageText.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "core/util/TKolvex_FormelTree.h"
#include "core/util/TextWildcards.h"
#include "core/util/ValueFormats.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"

#include <cmath>
#include <stdexcept>

// The tree of a parsed condition: operands 0..n-1 are the condition's operands, n.. the "%CALC"
// macros that read them.
struct int_OpParams::Compiled {
    // The text the tree was built from; Compile reuses the tree only while it is given the same
    // text.
    QString parsed;
    TKOwned<TKolvex_FormelTree> tree;
    int onError = -1;   // -1: raise, 0: false, 1: true
    struct Macro {
        TKOwned<TKolvex_FormelTree> tree;
        // What follows the "@" in the macro; empty when the result is used unformatted.
        QString format;
    };
    std::vector<Macro> macros;
};

// Constructor and destructor are defined here because the owning pointer needs the complete
// Compiled type to delete it.
int_OpParams::int_OpParams() = default;
int_OpParams::~int_OpParams() = default;

int_OpParam* int_OpParams::Add()
{
    // A new operand changes the slots, so the cached tree is dropped. The returned pointer
    // survives further calls of Add, since the list holds pointers to the items, and ends with
    // Clear.
    FCompiled.reset();
    FItems.push_back(std::make_unique<int_OpParam>());
    return FItems.back().get();
}

void int_OpParams::Clear()
{
    FCompiled.reset();
    FItems.clear();
}

int_OpParam* int_OpParams::Find(const QString& opName) const
{
    // Case is ignored so that "$Depth$" and "$DEPTH$" share one operand; Compile replaces the
    // names in the same way.
    for (const std::unique_ptr<int_OpParam>& item : FItems) {
        if (item->OpName.compare(opName, Qt::CaseInsensitive) == 0)
            return item.get();
    }
    return nullptr;
}

namespace KolvexSelections_impl {
namespace {

// Part of the generated operand names, which keeps them apart from ordinary field names.
const QChar kPlaceholderSign(0x00A7);

// Positions of the text outside single-quoted texts and outside $...$ references.
std::vector<bool> freePositions(const QString& text)
{
    std::vector<bool> free(static_cast<std::size_t>(text.size()), false);
    bool quote = false;
    bool reference = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The two kinds shut each other out: a quote inside $...$ and a "$" inside quotes are
        // plain characters. The delimiters themselves stay marked as not free. A quote written
        // twice toggles the state twice and so leaves it unchanged.
        if (c == u'\'' && !reference) {
            quote = !quote;
            continue;
        }
        if (c == u'$' && !quote) {
            reference = !reference;
            continue;
        }
        free[static_cast<std::size_t>(i)] = !quote && !reference;
    }
    return free;
}

// A quote written twice inside a quoted text stands for one quote of the value. The mask keeps
// every position and replaces both characters of such a pair by kDoubledQuote, so that the
// scans below find the closing quote and count quotes as before; unmaskQuotes reads the pair
// as one quote.
const QChar kDoubledQuote(0xE000);

QString maskDoubledQuotes(const QString& text)
{
    QString masked = text;
    bool quote = false;
    for (qsizetype i = 0; i < masked.size(); ++i) {
        if (masked.at(i) != u'\'')
            continue;
        // Only a pair inside a quoted text is masked: 'it''s' has its pair at positions 3 and 4,
        // while a bare '' is an opening and a closing quote and stays as it is.
        if (quote && i + 1 < masked.size() && masked.at(i + 1) == u'\'') {
            masked[i] = kDoubledQuote;
            masked[i + 1] = kDoubledQuote;
            // Steps over the second character of the pair, which would otherwise be looked at
            // again.
            ++i;
            continue;
        }
        quote = !quote;
    }
    return masked;
}

QString unmaskQuotes(QString text)
{
    // Replaces two mask characters by one quote, so the text gets shorter; it must therefore run
    // after all positions have been taken.
    text.replace(QString(2, kDoubledQuote), QStringLiteral("'"));
    return text;
}

// The first occurrence of the keyword (upper case) outside quotes and references, -1 when none.
qsizetype findKeyword(const QString& upper, const QString& keyword)
{
    const std::vector<bool> free = freePositions(upper);
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = upper.indexOf(keyword, from);
        if (at < 0)
            return -1;
        if (free[static_cast<std::size_t>(at)])
            return at;
        // This occurrence lies in a quoted text or a reference, as in "$A$='LIKE'", so the search
        // goes on one character further.
        from = at + 1;
    }
}

qsizetype skipBlanks(const QString& text, qsizetype position)
{
    while (position < text.size() && text.at(position).isSpace())
        ++position;
    return position;
}

// The entries of a list in parentheses (the text between them).
QStringList parenthesisEntries(const QString& inner)
{
    QStringList entries;
    // Exactly two quotes mean a single entry, and its commas belong to the value: ('a, b') gives
    // the one entry "a, b". Masked pairs are not counted as quotes here.
    if (inner.count(u'\'') == 2) {
        const qsizetype first = inner.indexOf(u'\'');
        const qsizetype last = inner.lastIndexOf(u'\'');
        entries.append(inner.mid(first + 1, last - first - 1));
        return entries;
    }
    for (const QString& rawPart : inner.split(u',')) {
        const QString part = rawPart.trimmed();
        if (part.isEmpty())
            continue;
        const qsizetype last = part.lastIndexOf(u'\'');
        if (last < 0) {
            entries.append(QString());
            continue;
        }
        // Takes what lies between the last two quotes: for "'A'" last is 2 and before is 0, which
        // gives "A". With the quote at position 0 the start becomes -1, which Qt counts from the
        // end, so the test for 0 below discards that hit.
        const qsizetype before = part.lastIndexOf(u'\'', last - 1);
        if (before < 0 || last == 0)
            entries.append(part.left(last));
        else
            entries.append(part.mid(before + 1, last - before - 1));
    }
    return entries;
}

// Without parentheses one quoted text holds the whole list: 'A, B,,C' gives A, B and C, with
// blanks trimmed and empty parts dropped.
QStringList quotedEntries(const QString& inner)
{
    QStringList entries;
    for (const QString& rawPart : inner.split(u',')) {
        const QString part = rawPart.trimmed();
        if (!part.isEmpty())
            entries.append(part);
    }
    return entries;
}

// Sets FldIndex and FldTypeOpt of the operand for the field name.
void resolveField(int_OpParam& op, const TKClass_FieldDefs* fieldDefs, qint32 cellTypeOpt, const QString& name)
{
    if (fieldDefs) {
        const qint32 index = fieldDefs->FindFieldIndex(name);
        op.FldIndex = index;
        // Keeps just the two flags that the evaluation tests; a field that is neither numeric nor
        // a date is treated as text.
        if (index >= 0)
            op.FldTypeOpt = fieldDefs->GetFieldDef(index)->GetFieldTypeOpt() & (FldTypeOpt_Numeric | FldTypeOpt_Date);
    } else if (name == QLatin1String("%CELLTEXT")) {
        // With no field definitions, %CELLTEXT stands for the single value under test. The index 0
        // only marks the operand as resolved, since operandValue reads no field when there is no
        // record.
        op.FldIndex = 0;
        op.FldTypeOpt = cellTypeOpt;
    }
}

void fillTreeCodes(int_OpParam& op, const TKClass_FieldDefs* fieldDefs, const QStringList& entries)
{
    // Each early return leaves TreeCodes null, which operandValue later turns into an operand
    // without a value.
    if (!fieldDefs || op.FldIndex < 0)
        return;
    IKolvexDictionary* dictionary = fieldDefs->GetFieldDef(op.FldIndex)->DICT_GetDictionary();
    if (!dictionary || !dictionary->HasCodeTree())
        return;
    op.TreeCodes = std::make_unique<TStringList>();
    // The codes match with case. Order and duplicate handling are set before the first Add,
    // because operandValue looks the codes up with Find and several entries may lead to the same
    // code.
    op.TreeCodes->SetCaseSensitive(true);
    op.TreeCodes->SetSorted(true);
    op.TreeCodes->SetDuplicates(TStringList::dupIgnore);
    for (const QString& entry : entries) {
        QStringList codes;
        // An entry without codes adds nothing. If no entry has any, the set stays empty and the
        // clause is false, or true with NOT.
        if (dictionary->GetCodeTreeCodes(entry, codes)) {
            for (const QString& code : codes)
                op.TreeCodes->Add(code);
        }
    }
}

// Translates every clause of the keyword; returns false when nothing more can be translated.
bool translateClause(QString& condition, const QString& keyword, Tint_OpParamType type, int& counter,
                     const TKClass_FieldDefs* fieldDefs, qint32 cellTypeOpt, int_OpParams& operands)
{
    // Upper-cased one code unit at a time, so that positions stay those of the condition.
    QString upper = condition;
    for (QChar& c : upper)
        c = c.toUpper();
    const qsizetype at = findKeyword(upper, keyword);
    // A negative start would search from the end: a keyword at the start has no reference.
    if (at <= 0)
        return false;
    // The clause belongs to the nearest reference to the left of the keyword, so its two "$" are
    // searched backwards. In "$CODE$ NOT LIKE 'A%'" the keyword is at 11, close is 5 and open is
    // 0.
    const qsizetype close = upper.lastIndexOf(u'$', at - 1);
    if (close <= 0)
        return false;
    const qsizetype open = upper.lastIndexOf(u'$', close - 1);
    if (open < 0)
        return false;
    const QString name = upper.mid(open + 1, close - open - 1).trimmed();
    // Only the text between the reference and the keyword is examined, so a NOT in front of the
    // reference stays in the condition for the formula tree.
    const bool negated = upper.mid(close + 1, at - close - 1).contains(QLatin1String("NOT"));

    // The two NULL clauses have no value and end right behind the keyword; the other kinds move
    // the end past their closing sign.
    qsizetype end = at + keyword.size();   // one past the clause
    QStringList entries;
    QString pattern;
    // The values are read from the masked text, which has the same positions.
    const QString masked = maskDoubledQuotes(condition);
    if (type == opt_InTree || type == opt_Has) {
        const qsizetype start = skipBlanks(masked, end);
        if (start >= masked.size())
            return false;
        const QChar opening = masked.at(start);
        // The list may stand in parentheses or in one pair of quotes, and each form has its own
        // way of splitting.
        if (opening != u'(' && opening != u'\'')
            return false;
        const qsizetype finish = masked.indexOf(opening == u'(' ? u')' : u'\'', start + 1);
        if (finish < 0)
            return false;
        const QString inner = masked.mid(start + 1, finish - start - 1);
        entries = opening == u'(' ? parenthesisEntries(inner) : quotedEntries(inner);
        // Unmasked only after splitting, so that a quote belonging to a value is not taken for a
        // delimiter.
        for (QString& entry : entries)
            entry = unmaskQuotes(entry);
        end = finish + 1;
    } else if (type == opt_Like) {
        const qsizetype start = skipBlanks(masked, end);
        if (start >= masked.size() || masked.at(start) != u'\'')
            return false;
        const qsizetype finish = masked.indexOf(u'\'', start + 1);
        if (finish < 0)
            return false;
        pattern = unmaskQuotes(masked.mid(start + 1, finish - start - 1));
        end = finish + 1;
    }

    // Reached only when the clause is well formed. The counter runs on over all keywords of a
    // parse, so each generated name is unique.
    ++counter;
    int_OpParam* op = operands.Add();
    op->OpType = type;
    op->OpNot = negated && (type == opt_InTree || type == opt_Has || type == opt_Like);
    // Gives "$§OPCODE_1$" for the first clause. The enclosing "$" make the later keyword searches
    // treat the name as a reference and pass over it.
    op->OpName = QStringLiteral("$") + kPlaceholderSign + QStringLiteral("OPCODE_") + QString::number(counter) +
                 QStringLiteral("$");
    op->OpValue = pattern;
    resolveField(*op, fieldDefs, cellTypeOpt, name);
    if (type == opt_InTree) {
        fillTreeCodes(*op, fieldDefs, entries);
    } else if (type == opt_Has && fieldDefs && op->FldIndex >= 0) {
        // Without field definitions the list stays null, and operandValue then makes the whole
        // condition false.
        op->OpCodeList = std::make_unique<TStringList>();
        op->OpCodeList->AddStrings(entries);
    }
    const QString clause = condition.mid(open, end - open);
    const QString before = condition;
    // Replaces each occurrence of the same text, ignoring case, so in "$A$=NULL OR $a$=NULL" both
    // clauses share one operand.
    condition.replace(clause, op->OpName, Qt::CaseInsensitive);
    // Every round must remove the clause it found; otherwise the search would not end.
    return condition != before;
}

// ---- Evaluation ----

enum class ValueKind : quint8 { Missing, Number, Text, Truth };

// Starts as Missing, so a path in operandValue that sets no kind leaves the operand without a
// value.
struct OperandValue {
    ValueKind kind = ValueKind::Missing;
    double number = 0;
    QString text;        // the literal's text for numbers and texts
    bool truth = false;
    bool empty = false;  // the value read was empty
};

QString dateAsSortable(const QString& text)
{
    // "24.12.2023 10:30" becomes "20231224 10:30", so comparing the texts also compares the dates.
    // Text without points at positions 2 and 5 is returned unchanged.
    if (text.size() >= 10 && text.at(2) == u'.' && text.at(5) == u'.')
        return text.mid(6, 4) + text.mid(3, 2) + text.left(2) + text.mid(10);
    return text;
}

bool readNumber(const QString& text, double& value)
{
    QString dotted = text.trimmed();
    dotted.replace(u',', u'.');
    return TryTextToFloat(QStringView(dotted), u'.', value) && std::isfinite(value);
}

// Fails the evaluation: the OnError result, or an error.
struct EvaluationFailure {
    QString text;
};

// The value of one operand for the record or the value. Sets "whole" when the condition as a
// whole is false without evaluation.
OperandValue operandValue(const int_OpParam& op, const TKClass_Record* record, const QString& value,
                          QChar singleJoker, QChar multiJoker, bool emptyNumberAsEmpty, bool& wholeFalse)
{
    OperandValue result;
    // The record decides the source: with one the operand's field is read, without one each
    // operand sees the same value.
    const QString text = record ? record->GetValue(op.FldIndex) : value;
    result.empty = text.isEmpty();
    switch (op.OpType) {
    case opt_FieldValue:
        if (op.FldTypeOpt & FldTypeOpt_Numeric) {
            if (text.isEmpty()) {
                // An empty number counts as 0 (the default of the number member) unless the caller
                // wants it empty; then it stays Missing.
                if (!emptyNumberAsEmpty) {
                    result.kind = ValueKind::Number;
                    result.text = QStringLiteral("0");
                }
            } else {
                // The text is kept even if it is no number, so that the reduced condition can show
                // what was in the field.
                result.text = text;
                result.text.replace(u',', u'.');
                if (readNumber(text, result.number))
                    result.kind = ValueKind::Number;
            }
        } else {
            result.kind = ValueKind::Text;
            result.text = (op.FldTypeOpt & FldTypeOpt_Date) ? dateAsSortable(text) : text;
        }
        return result;
    case opt_InTree:
        if (!record || !op.TreeCodes)
            return result;
        {
            qsizetype index = 0;
            // An empty field is in no code set, so it gives false here and true once NOT is
            // applied below.
            result.truth = !text.isEmpty() && op.TreeCodes->Find(text, index);
        }
        break;
    case opt_Like: result.truth = MatchWildcard(text, op.OpValue, multiJoker, true, singleJoker); break;
    case opt_Has:
        if (!op.OpCodeList) {
            wholeFalse = true;
            return result;
        }
        result.truth = !text.isEmpty() && MatchAnyWildcard(text, *op.OpCodeList);
        break;
    // The two NULL tests return directly and so bypass the negation at the end.
    case opt_IsNULL: result.kind = ValueKind::Truth; result.truth = text.isEmpty(); return result;
    case opt_IsNotNULL: result.kind = ValueKind::Truth; result.truth = !text.isEmpty(); return result;
    }
    result.kind = ValueKind::Truth;
    // Unequal works as an exclusive or: with OpNot set the truth is reversed, otherwise it is
    // kept.
    result.truth = result.truth != op.OpNot;
    return result;
}

// Writes a value as it appears in the reduced condition: a clause as a comparison that is plainly
// true or false, a text in quotes. An unreadable number shows its own text; other operands without
// a value keep their name.
QString literalOf(const int_OpParam& op, const OperandValue& v)
{
    switch (v.kind) {
    case ValueKind::Truth: return v.truth ? QStringLiteral("(1=1)") : QStringLiteral("(1=0)");
    case ValueKind::Number: return v.text;
    case ValueKind::Text: return u'\'' + v.text + u'\'';
    case ValueKind::Missing:
        if (op.OpType == opt_FieldValue && (op.FldTypeOpt & FldTypeOpt_Numeric))
            return v.text;
        return op.OpName;
    }
    return op.OpName;
}

void bindValue(TKolvex_FormelTree& tree, int slot, const OperandValue& v)
{
    switch (v.kind) {
    case ValueKind::Missing: tree.SetOperandMissing(slot); break;
    case ValueKind::Number: tree.SetOperandNumber(slot, v.number); break;
    case ValueKind::Text: tree.SetOperandString(slot, v.text); break;
    case ValueKind::Truth: tree.SetOperandBool(slot, v.truth); break;
    }
}

// Has to fit the kinds operandValue produces: clauses are truth values, numeric fields numbers,
// and the rest, dates included, texts.
FormulaType operandType(const int_OpParam& op)
{
    if (op.OpType != opt_FieldValue)
        return BoolType;
    return (op.FldTypeOpt & FldTypeOpt_Numeric) ? NumType : StringType;
}

} // namespace
} // namespace KolvexSelections_impl

// Builds and runs the formula trees of a parsed condition.
struct KolvexSelections_Evaluator {
    static int_OpParams::Compiled& Compile(const QString& parsed, int_OpParams& operands)
    {
        using namespace KolvexSelections_impl;
        // Repeated evaluations of one condition return here, so the text is analysed once and not
        // for each record.
        if (operands.FCompiled && operands.FCompiled->parsed == parsed)
            return *operands.FCompiled;
        auto compiled = std::make_unique<int_OpParams::Compiled>();
        compiled->parsed = parsed;
        const qsizetype count = operands.Count();
        std::vector<FormulaType> types;
        QString text = parsed;
        for (qsizetype i = 0; i < count; ++i) {
            const int_OpParam& op = *operands.Item(i);
            types.push_back(operandType(op));
            // The operand's position in the list is its slot in the tree. As the names end in "$",
            // "$§OPCODE_1$" is not found inside "$§OPCODE_10$".
            text.replace(op.OpName, TKolvex_FormelTree::OperandToken(static_cast<int>(i)), Qt::CaseInsensitive);
        }
        // "%CALC" macros: constant ones are calculated now, those that read operands get a tree
        // of their own and become operands of the condition.
        static const QLatin1String marker("%CALC");
        std::vector<FormulaType> mainTypes = types;
        qsizetype from = 0;
        for (;;) {
            const qsizetype start = text.indexOf(marker, from, Qt::CaseInsensitive);
            if (start < 0)
                break;
            const qsizetype close = text.indexOf(u']', start);
            if (close < 0)
                break;
            const QString macroText = text.mid(start, close - start + 1);
            QString replacement;
            // The first character of an operand token tells whether the macro reads operands. If
            // not, its value cannot change between records and goes into the text at once.
            if (!macroText.contains(TKolvex_FormelTree::OperandToken(0).at(0))) {
                FormatCalcMacroValue(macroText, false, 0.0, replacement);
            } else {
                // Strips the marker, blanks and brackets: with x for an operand token,
                // "%CALC[x*2@f]" leaves the expression "x*2" and the format "f".
                QString inner = macroText.mid(marker.size());
                qsizetype begin = 0;
                while (begin < inner.size() && (inner.at(begin) == u' ' || inner.at(begin) == u'['))
                    ++begin;
                qsizetype finish = inner.size();
                while (finish > begin && (inner.at(finish - 1) == u' ' || inner.at(finish - 1) == u']'))
                    --finish;
                inner = inner.mid(begin, finish - begin).trimmed();
                int_OpParams::Compiled::Macro macro;
                const qsizetype at = inner.indexOf(u'@');
                if (at >= 0) {
                    macro.format = inner.mid(at + 1);
                    inner = inner.left(at).trimmed();
                }
                inner.replace(u',', u'.');
                inner.replace(u'<', u' ');
                macro.tree = TK_Kolvex::CreateRoot<TKolvex_FormelTree>();
                // Macros are given the types of the condition's own operands only, not the slots
                // of other macros.
                macro.tree->SetOperandTypes(types);
                macro.tree->SetExpression(inner);
                // Macro slots follow the operands: with two operands the first macro gets slot 2.
                // The token has to be made before push_back, while the size is still this macro's
                // index.
                replacement =
                    TKolvex_FormelTree::OperandToken(static_cast<int>(count + qsizetype(compiled->macros.size())));
                mainTypes.push_back(NumType);
                compiled->macros.push_back(std::move(macro));
            }
            text.replace(start, close - start + 1, replacement);
            // Continues behind the replacement, so inserted text is not searched again.
            from = start + replacement.size();
        }
        // The OnError option.
        const qsizetype bracket = text.indexOf(u'[');
        // Looked for only after the macros are gone, because they use brackets as well. "$A$>1
        // [OnError:Result=true]" sets onError to 1 and leaves "$A$>1"; an unknown option is cut
        // off too and keeps the default.
        if (bracket >= 0) {
            const qsizetype closing = text.indexOf(u']', bracket);
            const QString option = closing < 0 ? QString() : text.mid(bracket + 1, closing - bracket - 1).trimmed();
            if (option.compare(QLatin1String("OnError:Result=false"), Qt::CaseInsensitive) == 0)
                compiled->onError = 0;
            else if (option.compare(QLatin1String("OnError:Result=true"), Qt::CaseInsensitive) == 0)
                compiled->onError = 1;
            text = text.left(bracket);
        }
        compiled->tree = TK_Kolvex::CreateRoot<TKolvex_FormelTree>();
        compiled->tree->SetOperandTypes(std::move(mainTypes));
        // A syntax error is not reported here; it stays in the tree and is picked up through
        // BuildError in each evaluation.
        compiled->tree->SetExpression(text.trimmed());
        operands.FCompiled = std::move(compiled);
        return *operands.FCompiled;
    }
};

// Clauses are translated first and the remaining references afterwards; the other way round, the
// reference of a clause would become a plain field value. Operands must be empty on entry, since
// the numbering starts again at 1 and Find would return operands of an earlier condition.
void ParseCondition(const TKClass_FieldDefs* FieldDefs, qint32 CellTypeOpt, const QString& Condition,
                    QString& Parsed, int_OpParams& Operands)
{
    using namespace KolvexSelections_impl;
    QString condition = Condition;
    int counter = 0;
    static const struct {
        const char* keyword;
        Tint_OpParamType type;
    } kClauses[] = {{"INTREE", opt_InTree}, {"HAS", opt_Has},           {"LIKE", opt_Like},
                    {"=NULL", opt_IsNULL},  {"<>NULL", opt_IsNotNULL}};
    for (const auto& clause : kClauses) {
        const QString keyword = QString::fromLatin1(clause.keyword);
        // Every round replaces the clause it found, so the text shrinks to an end.
        while (translateClause(condition, keyword, clause.type, counter, FieldDefs, CellTypeOpt, Operands)) {
        }
    }
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = condition.indexOf(u'$', from);
        if (open < 0)
            break;
        const qsizetype close = condition.indexOf(u'$', open + 1);
        if (close < 0)
            break;
        const QString opName = condition.mid(open, close - open + 1);
        // Skips the generated clause names, which are in the list already, and repeated references
        // to a field.
        if (!Operands.Find(opName)) {
            int_OpParam* op = Operands.Add();
            op->OpType = opt_FieldValue;
            op->OpName = opName;
            resolveField(*op, FieldDefs, CellTypeOpt, opName.mid(1, opName.size() - 2).trimmed().toUpper());
        }
        from = close + 1;
    }
    Parsed = condition;
}

// Binds the values, calculates the macros and only then the condition, whose tree takes the macro
// results as operands. An error leads to the OnError result if the condition has one, otherwise to
// an exception.
bool EvaluateParsedCondition(const QString& Parsed, int_OpParams& Operands, const TKClass_Record* Record,
                             QChar SingleJoker, QChar MultiJoker, bool& ValueMissing, bool Strict,
                             bool EmptyNumberAsEmpty, QString* Reduced, const QString& Value)
{
    using namespace KolvexSelections_impl;
    ValueMissing = false;
    int_OpParams::Compiled& compiled = KolvexSelections_Evaluator::Compile(Parsed, Operands);
    TKolvex_FormelTree& tree = *compiled.tree;
    const qsizetype count = Operands.Count();
    std::vector<OperandValue> values(static_cast<std::size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        const int_OpParam& op = *Operands.Item(i);
        OperandValue& v = values[static_cast<std::size_t>(i)];
        // The field could not be resolved. Strict evaluation ends with false; otherwise the
        // operand is bound without a value and the tree decides.
        if (op.FldIndex < 0) {
            ValueMissing = true;
            if (Strict)
                return false;
        } else {
            bool wholeFalse = false;
            v = operandValue(op, Record, Value, SingleJoker, MultiJoker, EmptyNumberAsEmpty, wholeFalse);
            if (wholeFalse)
                return false;
            // With a record each empty value is reported, even where the result is valid, as for
            // "=NULL" on an empty field. Without a record only clauses report it.
            if (v.empty && (op.OpType != opt_FieldValue || Record))
                ValueMissing = true;
        }
        // Each slot is bound on every call, because the cached tree still holds the values of the
        // previous record.
        bindValue(tree, static_cast<int>(i), v);
        for (int_OpParams::Compiled::Macro& macro : compiled.macros)
            bindValue(*macro.tree, static_cast<int>(i), v);
    }
    for (std::size_t m = 0; m < compiled.macros.size(); ++m) {
        int_OpParams::Compiled::Macro& macro = compiled.macros[m];
        const int slot = static_cast<int>(count + qsizetype(m));
        // Cleared first, so a macro that fails below has no value instead of the one from the last
        // evaluation.
        tree.SetOperandMissing(slot);
        if (macro.tree->BuildError() != 0 || macro.tree->Expression().isEmpty())
            continue;
        macro.tree->Calculate();
        if (macro.tree->CalcError() != 0 || macro.tree->ExpressionType() != NumType ||
            !std::isfinite(macro.tree->ResultVal()))
            continue;
        // The result is formatted and read back, so a format that rounds also changes the number
        // the condition compares.
        QString result = FloatToStrDot(macro.tree->ResultVal());
        if (!macro.format.isEmpty())
            result = FormatValueBySpec(result, macro.format, 0.0);
        double number = 0;
        if (readNumber(result, number))
            tree.SetOperandNumber(slot, number);
    }

    // Written before the calculation, so the caller has the text even if an exception follows. The
    // early returns above leave it untouched.
    if (Reduced) {
        QString reduced = Parsed;
        for (qsizetype i = 0; i < count; ++i) {
            const int_OpParam& op = *Operands.Item(i);
            if (op.FldIndex >= 0)
                reduced.replace(op.OpName, literalOf(op, values[static_cast<std::size_t>(i)]), Qt::CaseInsensitive);
        }
        ReplaceCalcMacros(reduced, false, 0.0, *Reduced);
    }
    QString error;
    if (tree.BuildError() != 0) {
        error = tree.BuildErrorText();
    } else {
        tree.Calculate();
        if (tree.CalcError() != 0)
            error = tree.CalcErrorText();
    }
    // A condition must give a truth value; an expression such as "2+3" calculates without error
    // but counts as false.
    if (error.isEmpty())
        return tree.ExpressionType() == BoolType && tree.ResultBool();
    if (compiled.onError >= 0)
        return compiled.onError == 1;
    throw std::runtime_error(error.toStdString());
}

bool EvaluateParsedCondition(const QString& Parsed, int_OpParams& Operands, const TKClass_Record* Record,
                             QChar SingleJoker, QChar MultiJoker, bool& ValueMissing, bool Strict,
                             bool EmptyNumberAsEmpty, QString& Reduced, const QString& Value)
{
    // Cleared here because a strict or whole-false return never gets to write it.
    Reduced.clear();
    return EvaluateParsedCondition(Parsed, Operands, Record, SingleJoker, MultiJoker, ValueMissing, Strict,
                                   EmptyNumberAsEmpty, &Reduced, Value);
}

bool EvaluateValueCondition(const QString& Value, const QString& Condition, qint32 CellTypeOpt, QChar SingleJoker,
                            QChar MultiJoker, bool EmptyNumberAsEmpty)
{
    // An empty value never meets a condition, so "=NULL" cannot become true through this function.
    if (Value.isEmpty() || Condition.isEmpty())
        return false;
    try {
        QString parsed;
        int_OpParams operands;
        ParseCondition(nullptr, CellTypeOpt, Condition, parsed, operands);
        bool valueMissing = false;
        return EvaluateParsedCondition(parsed, operands, nullptr, SingleJoker, MultiJoker, valueMissing, true,
                                       EmptyNumberAsEmpty, static_cast<QString*>(nullptr), Value);
    } catch (...) {
        // A condition that cannot be built or calculated counts as not met; the caller gets no
        // error.
        return false;
    }
}

bool EvaluateRecordCondition(const QString& Condition, const TKClass_Record* Record,
                             const TKClass_FieldDefs* FieldDefs, QChar SingleJoker, QChar MultiJoker,
                             bool& ValueMissing, bool EmptyNumberAsEmpty)
{
    // Reset before the checks, so the flag is defined on each path out of the function.
    ValueMissing = false;
    if (Condition.isEmpty() || !Record || !FieldDefs)
        return false;
    try {
        QString parsed;
        int_OpParams operands;
        // Parses on every call. For many records it is cheaper to parse once and call
        // EvaluateParsedCondition with the same operands.
        ParseCondition(FieldDefs, 0, Condition, parsed, operands);
        return EvaluateParsedCondition(parsed, operands, Record, SingleJoker, MultiJoker, ValueMissing, true,
                                       EmptyNumberAsEmpty, static_cast<QString*>(nullptr), QString());
    } catch (...) {
        return false;
    }
}

bool EvaluateRecordSelection(const QString& Condition, const TKClass_Record* Record,
                             const TKClass_FieldDefs* FieldDefs)
{
    bool valueMissing = false;
    // Uses the jokers of SQL: "_" for one character and "%" for any number of them.
    return EvaluateRecordCondition(Condition, Record, FieldDefs, u'_', u'%', valueMissing, false);
}

QString SelectionErrorText(const QString& Condition, const QString& Reduced)
{
    QString text = MessageText(3291) + QStringLiteral(":\r\n\r\n") + Condition;
    // The reduced condition is added only when there is one, so its heading never stands alone.
    if (!Reduced.isEmpty())
        text += QStringLiteral("\r\n\r\n") + MessageText(3292) + QStringLiteral(":\r\n\r\n") + Reduced;
    return text;
}
