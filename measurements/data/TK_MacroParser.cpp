/*
 * Evaluates formulas, conditions and message texts for one measurement record, where a name
 * between "$" signs stands for a value. TKMacroParser_Evaluation resolves these references; those
 * that are not plain fields of the record become additional fields of a private copy, so the
 * general evaluators only ever meet fields. TKClass_MacroParser uses it for a single record
 * formula, for plausibility rules and for formulas that write back into the record. The first two
 * need their Initialize call before calculating, while the formulas are passed along with the
 * record. States and results stay on the parser's own copies, where the query methods read them
 * afterwards. The last part offers the parser as the installed calculator for record formulas.
 */
#include "measurements/data/TK_MacroParser.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "measurements/TK_CalcFormula.h"
#include "measurements/data/KolvexHydroChemicalEvaluation.h"
#include "measurements/data/TK_MesdataDataType.h"
#include "projects/TK_KolvexObject.h"
#include "tables/KolvexRecordFormula.h"
#include "tables/KolvexSelections.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QRegularExpression>

#include <map>
#include <stdexcept>
#include <vector>

namespace TK_MacroParser_impl {
namespace {

// Must stay in upper case, because referenceKeys converts each key to upper case before resolve
// compares it with this one.
const QString kIonBalanceKey = QStringLiteral("%IONBALANCE");

// Field: a field of the record's fields by the reference itself; Alias: by the reference with or
// without the data type's prefix.
enum class RefKind : quint8 { Field, Alias, Offset, Original, DataType, Object, IonBalance };

// One resolved reference. Which members count depends on the kind: field is an index into the
// record's own fields and is also set for Alias, while DataType and Object work with fieldName.
// The key later serves as the name of the added field.
struct Reference {
    QString key;        // the text between the "$" signs, trimmed, upper case
    RefKind kind = RefKind::Object;
    qint32 field = -1;  // the field of the record's fields (Field, Offset, Original)
    QString fieldName;  // the field of another data type or of the general data
    QString offset;     // Offset: the text between the parentheses
    QString code;       // DataType: its descriptor
};

// "ionbalance()" becomes the reference of the ion balance.
QString withIonBalanceReference(const QString& text)
{
    // The word boundary keeps longer names such as "myionbalance()" untouched; spaces before and
    // inside the parentheses are allowed. "2*IonBalance( )" becomes "2*$%IONBALANCE$".
    static const QRegularExpression call(QStringLiteral(R"(\bionbalance\s*\(\s*\))"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString result = text;
    result.replace(call, u'$' + kIonBalanceKey + u'$');
    return result;
}

// The references of a text, each once; in a formula or condition (Quoted) outside quoted texts.
QStringList referenceKeys(const QString& text, bool quoted)
{
    // A single pass that remembers where a reference was opened. For "$A$+$ a $*'$B$'" it returns
    // only A when quoted, and A and B when not. A last "$" without a partner yields nothing, nor
    // does an empty "$$".
    QStringList keys;
    bool quote = false;
    qsizetype open = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // An apostrophe counts as a quote only outside a reference; inside one it belongs to the
        // name.
        if (quoted && open < 0 && c == u'\'') {
            quote = !quote;
        } else if (!quote && c == u'$') {
            if (open < 0) {
                open = i;
            } else {
                const QString key = text.mid(open + 1, i - open - 1).trimmed().toUpper();
                if (!key.isEmpty() && !keys.contains(key))
                    keys.append(key);
                open = -1;
            }
        }
    }
    return keys;
}

// Expects text already in upper case. The "$" can occur only in the target of a formula, since
// within a reference it would end the name.
bool isDataTypeCode(const QString& text)
{
    static const QRegularExpression code(QStringLiteral(R"(^[A-Z0-9$]{3}$)"));
    return code.match(text).hasMatch();
}

// Tries the meanings from the narrowest to the widest, and the first match wins. With own type ABC
// and a field CL: "CL" is Field, "ABC:CL" Alias, "CL(-1)" Offset, "ORIGINAL:CL" Original, "XYZ:CL"
// DataType, and an unknown "NAME" Object. Changing the order changes results, for example for a
// field whose own name ends in parentheses.
Reference resolve(const QString& key, const TKClass_FieldDefs& defs, const QString& ownDataType)
{
    Reference ref;
    ref.key = key;
    if (key == kIonBalanceKey) {
        ref.kind = RefKind::IonBalance;
        return ref;
    }
    ref.field = defs.FindFieldIndex(key);
    if (ref.field >= 0) {
        ref.kind = RefKind::Field;
        return ref;
    }
    QString name = key;
    // Without a data type the prefix is just ":", which the tests for a size above 1 rule out.
    const QString prefix = ownDataType.trimmed().toUpper() + u':';
    if (prefix.size() > 1 && name.startsWith(prefix)) {
        // The shortened name is also what the later steps see, so "ABC:CL(-1)" is still recognised
        // as an offset of CL.
        name = name.mid(prefix.size()).trimmed();
        ref.field = defs.FindFieldIndex(name);
    } else if (prefix.size() > 1 && !name.contains(u':')) {
        ref.field = defs.FindFieldIndex(prefix + name);
    }
    if (ref.field >= 0) {
        ref.kind = RefKind::Alias;
        return ref;
    }
    if (name.endsWith(u')')) {
        // The last opening parenthesis counts, so a field name may contain parentheses itself. In
        // "CL(-1)" it is at position 2, which leaves the field "CL" and the two characters "-1" as
        // the offset. If no such field exists, the text goes on to the steps below.
        const qsizetype open = name.lastIndexOf(u'(');
        if (open > 0) {
            const QString field = name.left(open).trimmed();
            qint32 index = defs.FindFieldIndex(field);
            if (index < 0 && prefix.size() > 1 && !field.contains(u':'))
                index = defs.FindFieldIndex(prefix + field);
            if (index < 0 && prefix.size() > 1 && field.startsWith(prefix))
                index = defs.FindFieldIndex(field.mid(prefix.size()));
            if (index >= 0) {
                ref.kind = RefKind::Offset;
                ref.field = index;
                ref.offset = name.mid(open + 1, name.size() - open - 2).trimmed();
                return ref;
            }
        }
    }
    static const QString original = QStringLiteral("ORIGINAL:");
    if (name.startsWith(original)) {
        const QString field = name.mid(original.size()).trimmed();
        // The kind is settled by the word alone: with an unknown field the index stays -1 and the
        // value is empty, rather than the name being looked up in the object's general data.
        ref.kind = RefKind::Original;
        ref.fieldName = field;
        ref.field = defs.FindFieldIndex(field);
        if (ref.field < 0 && prefix.size() > 1)
            ref.field = defs.FindFieldIndex(prefix + field);
        return ref;
    }
    const qsizetype colon = name.indexOf(u':');
    // The own prefix has been removed by now, so a code found here names another data type.
    // "XYZ:CL" gives code XYZ and field CL.
    if (colon == 3 && isDataTypeCode(name.left(3))) {
        ref.kind = RefKind::DataType;
        ref.code = name.left(3);
        ref.fieldName = name.mid(4).trimmed();
        return ref;
    }
    // The fallback is not checked here; whether the object knows such a field turns out in
    // valueOf.
    ref.kind = RefKind::Object;
    ref.fieldName = name;
    return ref;
}

qint32 fieldOf(const TKClass_FieldDefs& defs, const char* name)
{
    return defs.FindFieldIndex(QString::fromLatin1(name));
}

} // namespace
} // namespace TK_MacroParser_impl

// The record, its fields and the values of every reference of one text.
struct TKMacroParser_Evaluation {
    using Reference = TK_MacroParser_impl::Reference;
    using RefKind = TK_MacroParser_impl::RefKind;

    // Only references are kept, so parser, record and field definitions must outlive the
    // evaluation. What Record() and Defs() return is valid until the next Prepare.
    TKMacroParser_Evaluation(TKClass_MacroParser& parser, const TKClass_Record& record, const TKClass_FieldDefs& defs)
        : FParser(parser), FRecord(record), FDefs(defs)
    {
    }

    // Prepares the text; afterwards Record() and Defs() answer the references of the text. A
    // message (not Quoted) has no quoted texts.
    void Prepare(const QString& text, bool quoted = true)
    {
        using namespace TK_MacroParser_impl;
        // The call form of the ion balance exists only in formulas and conditions; in a message
        // "ionbalance()" remains ordinary text.
        FText = quoted ? withIonBalanceReference(text) : text;
        FExtDefs.reset();
        FExtRecord.reset();
        FObjectKeys.clear();
        std::vector<Reference> extra;
        for (const QString& key : referenceKeys(FText, quoted)) {
            Reference ref = resolve(key, FDefs, FParser.DataType());
            if (ref.kind != RefKind::Field)
                extra.push_back(std::move(ref));
        }
        // If all references are plain fields nothing is copied, and Record() and Defs() answer
        // with the caller's own objects.
        if (extra.empty())
            return;
        FExtDefs = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
        // The added fields go into copies, so the caller's record and definitions do not change.
        // They are appended after the existing ones, which keeps the original indexes valid and
        // lets Message() tell own fields by an index below FDefs.Count().
        FExtDefs->AssignClass(&FDefs);
        FExtRecord = TK_Kolvex::CreateRoot<TKClass_Record>();
        FExtRecord->AssignValues(&FRecord);
        for (const Reference& ref : extra) {
            if (ref.kind == RefKind::Object)
                FObjectKeys.append(ref.key);
            const TKClass_FieldDef* def = nullptr;
            // valueOf also sets def, so it has to run before def is tested.
            const QString value = valueOf(ref, def);
            if (def) {
                // Copying the definition keeps the type and format of the source field; only the
                // name changes to the reference's key, so that "$CL(-1)$" is found as a field
                // called "CL(-1)".
                static_cast<TKClass_FieldDef*>(FExtDefs->AddClassCopyToCollection(def))->SetField_Name(ref.key);
            } else {
                // Without a definition the field becomes text, except for the ion balance, which
                // has to be numeric to be calculated with.
                FExtDefs->AddField(ref.key, ref.kind == RefKind::IonBalance ? QStringLiteral("N") : QStringLiteral("C"),
                                   254, 0);
            }
            // The value goes to the field just added, which relies on each round adding exactly
            // one at the end. An empty value is left unset.
            if (!value.isEmpty())
                FExtRecord->SetValue(qint32(FExtDefs->Count() - 1), value);
        }
    }

    const QString& Text() const { return FText; }
    const TKClass_Record& Record() const { return FExtRecord ? *FExtRecord : FRecord; }
    const TKClass_FieldDefs& Defs() const { return FExtDefs ? *FExtDefs : FDefs; }

    double Formula(bool& ok) const
    {
        ok = false;
        // Calls the built-in calculation directly. Once InstallMacroParserRecordFormulas has run,
        // the installed calculator leads to this method, so going through it would recurse.
        return CalculateBuiltInRecordFormula(FText, Record(), Defs(), ok);
    }

    // Whether the condition holds; Missing: a value it needs is empty or missing; Error: it
    // cannot be evaluated.
    bool Condition(bool& missing, bool& error) const
    {
        missing = false;
        error = false;
        try {
            QString parsed;
            int_OpParams operands;
            ParseCondition(&Defs(), 0, FText, parsed, operands);
            return EvaluateParsedCondition(parsed, operands, &Record(), u'_', u'%', missing, false, true,
                                           static_cast<QString*>(nullptr), QString());
        } catch (const std::exception&) {
            // A condition that cannot be parsed or evaluated is reported through error; the false
            // returned with it means nothing, so callers must test error first.
            error = true;
            return false;
        }
    }

    // The message text of a rule (prepared not Quoted): every reference by itself, so that no
    // value is read as a reference again. With an object its general data and the record's
    // fields come translated by the object, every other reference with its value.
    QString Message()
    {
        // Copies the text piece by piece: for "Value $CL$ too high" with CL at 12 it appends
        // "Value ", then "12", then the rest. Inserted values are not scanned again, so a "$"
        // within a value does no harm.
        const TKClass_KolvexObject* object = recordObject();
        const TKClass_TableStructure* structure = FRecord.TableStructure();
        QString result;
        qsizetype from = 0;
        for (;;) {
            const qsizetype open = FText.indexOf(u'$', from);
            const qsizetype close = open < 0 ? -1 : FText.indexOf(u'$', open + 1);
            // No further pair of "$" signs: the remainder, including a single "$", is taken over
            // literally.
            if (close < 0) {
                result += FText.mid(from);
                break;
            }
            result += FText.mid(from, open - from);
            const QString macro = FText.mid(open, close - open + 1);
            // Has to be trimmed and converted just as in referenceKeys, or the fields added by
            // Prepare would not be found under this key.
            const QString key = macro.mid(1, macro.size() - 2).trimmed().toUpper();
            const qint32 index = key.isEmpty() ? -1 : Defs().FindFieldIndex(key);
            // The plain value is the starting point and the object's translation may replace it
            // below. A text that matches no field, such as "$$", stays as written.
            QString piece = index >= 0 ? Record().GetValue(index) : macro;
            if (object && index >= 0 && index < FDefs.Count() && structure) {
                piece = object->TRANSLATE_RecordData(macro, &FRecord, structure, TSVO_TransOpts(), 0);
            } else if (object && FObjectKeys.contains(key)) {
                const QString translated = object->TRANSLATE_GeneralData(macro, TSVO_TransOpts(), 0);
                // A macro that comes back unchanged was not translated; the value from the
                // extended record is then kept instead of showing the macro.
                if (translated != macro)
                    piece = translated;
            }
            result += piece;
            from = close + 1;
        }
        return result;
    }

private:
    // Returns the text of a reference, empty if there is none. def can be set even when the value
    // is empty, so that the added field still gets the right type.
    QString valueOf(const Reference& ref, const TKClass_FieldDef*& def)
    {
        using namespace TK_MacroParser_impl;
        def = nullptr;
        switch (ref.kind) {
        case RefKind::Field:
        case RefKind::Alias: def = FDefs.GetFieldDef(ref.field); return FRecord.GetValue(ref.field);
        case RefKind::Offset: {
            def = FDefs.GetFieldDef(ref.field);
            const TKClass_Table* table = FRecord.ParentTable();
            // A record outside a table counts as the only one, with index 0 of 1: "CL(0)" gives
            // its own value and "CL(-1)" nothing.
            const qint32 current = table ? FRecord.RecordIndex() : 0;
            const qint32 count = table ? qint32(table->GetRecordCount()) : 1;
            if (current < 0)
                return QString();
            qint32 target = current;
            // "-~" means the first record of the table, "~" and "+~" the last. Numbers count from
            // the current record: from index 5 of 6 records, "-2" reads index 3, while "+1"
            // reaches 6 and gives an empty value.
            if (ref.offset == QLatin1String("-~"))
                target = 0;
            else if (ref.offset == QLatin1String("~") || ref.offset == QLatin1String("+~"))
                target = count - 1;
            else if (ref.offset.isEmpty())
                return QString();
            else
                target = current + ref.offset.toInt();   // a text that is no integer counts as 0
            if (target < 0 || target >= count)
                return QString();
            const TKClass_Record* other = table ? table->GetRecord(target) : &FRecord;
            return other ? other->GetValue(ref.field) : QString();
        }
        case RefKind::Original: {
            if (ref.field < 0)
                return QString();
            def = FDefs.GetFieldDef(ref.field);
            const qint32 smpid = fieldOf(FDefs, "SMPID");
            if (smpid < 0 || FRecord.GetValue(smpid).trimmed().isEmpty() || !FParser.OnGetOriginalRecord)
                return QString();
            // The original is read with the index found in the current record's fields, so the
            // callback must return a record with the same field order.
            const TKClass_Record* original = FParser.OnGetOriginalRecord(FRecord);
            return original ? original->GetValue(ref.field) : QString();
        }
        case RefKind::DataType: {
            const TKClass_Record* other = relatedRecord(ref.code);
            if (!other)
                return QString();
            const TKClass_FieldDefs* defs = other->TableFieldDefs();
            if (!defs)
                return QString();
            // The other table has its own field order, so the index is looked up anew there, first
            // by the bare name and then with the type's prefix.
            qint32 index = defs->FindFieldIndex(ref.fieldName);
            if (index < 0)
                index = defs->FindFieldIndex(ref.code + u':' + ref.fieldName);
            if (index < 0)
                return QString();
            def = defs->GetFieldDef(index);
            return other->GetValue(index);
        }
        case RefKind::Object: {
            const TKClass_KolvexObject* object = recordObject();
            if (!object || ref.fieldName.isEmpty())
                return QString();
            TKClass_TableStructure* structure = nullptr;
            def = object->GENDATA_FindField(ref.fieldName, structure);
            return def ? object->GENDATA_ExistingFieldContent(ref.fieldName) : QString();
        }
        case RefKind::IonBalance: {
            const IKolvexHydroChemicalEvaluation* evaluation = KolvexHydroChemicalEvaluation();
            double value = 0;
            // Without an evaluation or a balance the value is empty, not zero. def stays null in
            // both cases, which makes Prepare add a numeric field.
            if (!evaluation || !evaluation->PVR_GetIonenBilanz(FDefs, FRecord, nullptr, value, 1))
                return QString();
            return RecordGeneralFloatText(value);
        }
        }
        return QString();
    }

    const TKClass_KolvexObject* recordObject()
    {
        // The flag, not the pointer, marks the lookup as done, so an object that was not found is
        // not asked for again with every reference. The object is borrowed from the callback and
        // not released here.
        if (!FObjectAsked) {
            FObjectAsked = true;
            const qint32 invid = TK_MacroParser_impl::fieldOf(FDefs, "INVID");
            const QString id = invid < 0 ? QString() : FRecord.GetValue(invid).trimmed();
            if (!id.isEmpty() && FParser.OnGetKolvexObject)
                FObject = FParser.OnGetKolvexObject(id);
        }
        return FObject;
    }

    // Finds the record of another data type that belongs to this one: same INVID and same SMPID if
    // there is one, otherwise the first with the same INVID, otherwise null. INVIDs are compared
    // regardless of case, sample ids exactly.
    const TKClass_Record* relatedRecord(const QString& code)
    {
        const auto known = FRelated.find(code);
        if (known != FRelated.end())
            return known->second;
        const TKClass_Record* found = nullptr;
        TKClass_MesdataDataType* data =
            FParser.OnGetDataTypeData ? FParser.OnGetDataTypeData(FParser.DataType(), code) : nullptr;
        const TKClass_Table* table = data ? data->DatTypTable() : nullptr;
        if (table && table->GetFieldDefs()) {
            const TKClass_FieldDefs& defs = *table->GetFieldDefs();
            const qint32 ownInvid = TK_MacroParser_impl::fieldOf(FDefs, "INVID");
            const qint32 ownSmpid = TK_MacroParser_impl::fieldOf(FDefs, "SMPID");
            const qint32 invid = TK_MacroParser_impl::fieldOf(defs, "INVID");
            const qint32 smpid = TK_MacroParser_impl::fieldOf(defs, "SMPID");
            const QString id = ownInvid < 0 ? QString() : FRecord.GetValue(ownInvid);
            const QString sample = ownSmpid < 0 ? QString() : FRecord.GetValue(ownSmpid);
            const TKClass_Record* firstOfId = nullptr;
            // The condition also holds the requirements: without an INVID column in the other
            // table or a value in this record, the loop does not run and nothing is found.
            for (qsizetype i = 0; invid >= 0 && !id.isEmpty() && i < table->GetRecordCount(); ++i) {
                const TKClass_Record* other = table->GetRecord(i);
                if (!other || other->GetValue(invid).compare(id, Qt::CaseInsensitive) != 0)
                    continue;
                if (!firstOfId)
                    firstOfId = other;
                if (!sample.isEmpty() && smpid >= 0 && other->GetValue(smpid) == sample) {
                    found = other;
                    break;
                }
            }
            if (!found)
                found = firstOfId;
        }
        // A failed search is stored as null too, so the callback and the table scan run once per
        // code within an evaluation.
        FRelated.emplace(code, found);
        return found;
    }

    TKClass_MacroParser& FParser;
    const TKClass_Record& FRecord;
    const TKClass_FieldDefs& FDefs;
    QString FText;
    // Both stay null while the text needs no added fields. They are rebuilt by each Prepare,
    // whereas the object and the related records below depend only on the record and are kept.
    TKOwned<TKClass_FieldDefs> FExtDefs;
    TKOwned<TKClass_Record> FExtRecord;
    QStringList FObjectKeys;   // the references of the object's general data
    bool FObjectAsked = false;
    const TKClass_KolvexObject* FObject = nullptr;
    std::map<QString, const TKClass_Record*> FRelated;
};

// The formula kept between InitializeRecordFormula and the calculations. The field definitions are
// borrowed, so they must live as long as records are calculated with it.
struct TKClass_MacroParser::Prepared {
    QString formula;
    const TKClass_FieldDefs* fields = nullptr;
    quint32 options = 0;
};

TKClass_MacroParser::TKClass_MacroParser() = default;
// Defined here because destroying the owned Prepared needs its complete type, which only this file
// has.
TKClass_MacroParser::~TKClass_MacroParser() = default;

void TKClass_MacroParser::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropObjectType);
    InitProperty(ClassOf<TK_PropertyString>(), PropDataType);
}

void TKClass_MacroParser::InitializeRecordFormula(const QString& Formel, const TKClass_FieldDefs& RecordFields,
                                                  quint32 Options)
{
    FRecordFormula = std::make_unique<Prepared>();
    FRecordFormula->formula = Formel;
    FRecordFormula->fields = &RecordFields;
    FRecordFormula->options = Options;
}

double TKClass_MacroParser::CalculateRecordFormula(const TKClass_Record& ARecord, bool& CalculationOK)
{
    // Without an initialised formula the result is 0 with the flag false. As 0 can also be a
    // genuine result, callers have to look at CalculationOK.
    CalculationOK = false;
    if (!FRecordFormula || !FRecordFormula->fields)
        return 0;
    TKMacroParser_Evaluation evaluation(*this, ARecord, *FRecordFormula->fields);
    evaluation.Prepare(FRecordFormula->formula);
    const double value = evaluation.Formula(CalculationOK);
    return CalculationOK ? value : 0;
}

// Copies the enabled rules whose type has its bit set in Kinds: a rule of type 2 needs the bit 1
// << 2, that is 4. Results are kept on these copies, and the caller's rules remain unchanged.
void TKClass_MacroParser::InitializePlausibilities(const TKClass_Plausibilities& Rules, quint32 Kinds)
{
    FPlausibilities = TK_Kolvex::CreateRoot<TKClass_Plausibilities>();
    FMessages.clear();
    for (qsizetype i = 0; i < Rules.Count(); ++i) {
        const TKClass_Plausibility* rule = Rules.Plausibility(i);
        if (!rule || !rule->Enabled() || !(Kinds & (1u << rule->PlausiType())))
            continue;
        auto* copy = static_cast<TKClass_Plausibility*>(FPlausibilities->AddClassCopyToCollection(rule));
        copy->PlausiState = pstate_NotCalculated;
        copy->IsPlausible = true;
        // One message slot for each copied rule: the later methods use the same index for both
        // lists, so they must grow together.
        FMessages.append(QString());
    }
}

void TKClass_MacroParser::CalculateMesRecordPlausibilities(const TKClass_Record& Record,
                                                           const TKClass_FieldDefs& FieldDefs)
{
    if (!FPlausibilities)
        return;
    for (qsizetype i = 0; i < FPlausibilities->Count(); ++i) {
        TKClass_Plausibility* rule = FPlausibilities->Plausibility(i);
        FMessages[i].clear();
        // Clears the result of the previous record. A rule that cannot be calculated therefore
        // counts as plausible and is told apart only by its state.
        rule->IsPlausible = true;
        TKMacroParser_Evaluation evaluation(*this, Record, FieldDefs);
        evaluation.Prepare(rule->Formula());
        bool missing = false;
        bool error = false;
        const bool holds = evaluation.Condition(missing, error);
        if (error) {
            rule->PlausiState = pstate_NotCalculable;
            continue;
        }
        rule->PlausiState = pstate_Calculated;
        // With pm_Plausible the condition describes valid data: "$CL$ < 250" fails for 300, and
        // the record is implausible, but a missing value is let through. In the other mode the
        // condition describes the error, so the record is implausible when it holds.
        rule->IsPlausible = rule->PlausiMode() == pm_Plausible ? (holds || missing) : !holds;
        if (!rule->IsPlausible) {
            // The message needs an evaluation of its own, prepared without quoting, so that an
            // apostrophe in its wording does not hide the references after it. It is built only
            // for a violated rule.
            TKMacroParser_Evaluation message(*this, Record, FieldDefs);
            message.Prepare(rule->MessageMacro(), false);
            FMessages[i] = message.Message();
        }
    }
}

QString TKClass_MacroParser::PlausibilityMessage(qsizetype Index) const
{
    // Index counts the copied rules, not those passed to InitializePlausibilities, and an index
    // out of range gives an empty text.
    return FMessages.value(Index);
}

// Returns true when there is something to report. With no violated rule ValidInfo is left exactly
// as it was, so an earlier finding in it survives. A rule without message text is listed by its
// name.
bool TKClass_MacroParser::SetPlausibilityValidInfo(TTK_ValidInfo& ValidInfo) const
{
    QStringList messages;
    for (qsizetype i = 0; FPlausibilities && i < FPlausibilities->Count(); ++i) {
        const TKClass_Plausibility* rule = FPlausibilities->Plausibility(i);
        if (rule->PlausiState == pstate_Calculated && !rule->IsPlausible)
            messages.append(FMessages.value(i).isEmpty() ? rule->Name() : FMessages.value(i));
    }
    if (messages.isEmpty())
        return false;
    ValidInfo.IsValid = false;
    ValidInfo.ErrorMessage = messages.join(QStringLiteral("\r\n"));
    return true;
}

// Works through the formulas in their order and writes each result into Record at once. Every
// formula gets a new evaluation, so a later one already sees the values set by those before it.
void TKClass_MacroParser::CalculateMesRecordFormulas(const TKClass_CalcFormulas& Formulas, TKClass_Record& Record,
                                                     const TKClass_FieldDefs& FieldDefs)
{
    using namespace TK_MacroParser_impl;
    FFormulas = TK_Kolvex::CreateRoot<TKClass_CalcFormulas>();
    FActions.clear();
    const QString prefix = DataType().trimmed().toUpper() + u':';
    for (qsizetype i = 0; i < Formulas.Count(); ++i) {
        const TKClass_CalcFormula* source = Formulas.Formula(i);
        if (!source)
            continue;
        // Disabled formulas are copied as well and keep the state cfstate_NotCalculated.
        // DestinationField will point into FieldDefs, which therefore must outlive these copies.
        auto* formula = static_cast<TKClass_CalcFormula*>(FFormulas->AddClassCopyToCollection(source));
        formula->DestinationField = nullptr;
        formula->CalculationResult.clear();
        formula->CalculationState = cfstate_NotCalculated;
        if (!formula->Enabled())
            continue;
        const QString target = formula->Target().trimmed().toUpper();
        // A target made of just a data type code and a colon, such as "XYZ:", names no field but
        // requests an action for that type.
        const bool action = target.size() == 4 && target.endsWith(u':') && isDataTypeCode(target.left(3));
        qint32 targetIndex = -1;
        if (!action && !target.isEmpty()) {
            // The target is looked up as written, then without the own prefix, then with it. If
            // all three fail, the code below relies on a null DestinationField to report
            // cfstate_NoTarget.
            targetIndex = FieldDefs.FindFieldIndex(target);
            if (targetIndex < 0 && prefix.size() > 1 && target.startsWith(prefix))
                targetIndex = FieldDefs.FindFieldIndex(target.mid(prefix.size()));
            if (targetIndex < 0 && prefix.size() > 1)
                targetIndex = FieldDefs.FindFieldIndex(prefix + target);
            formula->DestinationField = FieldDefs.GetFieldDef(targetIndex);
        }
        // An empty condition means the formula applies to each record. A condition that cannot be
        // evaluated and one that is false end in different states, and both leave the record
        // untouched.
        if (!formula->Condition().trimmed().isEmpty()) {
            TKMacroParser_Evaluation condition(*this, Record, FieldDefs);
            condition.Prepare(formula->Condition());
            bool missing = false;
            bool error = false;
            const bool holds = condition.Condition(missing, error);
            if (error) {
                formula->CalculationState = cfstate_NotCalculable;
                continue;
            }
            if (!holds) {
                formula->CalculationState = cfstate_ConditionFalse;
                continue;
            }
        }
        // An action without a formula counts as 1, so its condition alone decides whether it is
        // triggered.
        double value = 1;
        if (!action || !formula->Formula().trimmed().isEmpty()) {
            TKMacroParser_Evaluation evaluation(*this, Record, FieldDefs);
            evaluation.Prepare(formula->Formula());
            bool ok = false;
            value = evaluation.Formula(ok);
            if (!ok) {
                formula->CalculationState = cfstate_NotCalculable;
                continue;
            }
        }
        if (action) {
            formula->CalculationState = cfstate_Calculated;
            formula->CalculationResult = RecordGeneralFloatText(value);
            const QString entry = QStringLiteral("1|") + target.left(3);
            // A result of 0 counts as calculated but triggers nothing. Several formulas with the
            // target "XYZ:" leave a single entry "1|XYZ".
            if (value != 0 && !FActions.contains(entry))
                FActions.append(entry);
            continue;
        }
        const TKClass_FieldDef* def = formula->DestinationField;
        const QString text = def && def->FieldTypeNumeric() ? def->GetRealFormatIString(value)
                                                            : RecordGeneralFloatText(value);
        // Stored before the target is checked, so a formula without a field still shows its
        // result.
        formula->CalculationResult = text;
        if (!def) {
            formula->CalculationState = cfstate_NoTarget;
            continue;
        }
        formula->CalculationState = cfstate_Calculated;
        // Compared as formatted text, so a difference lost in the field's format does not mark the
        // record as changed. Only a record in state trst_read moves to trst_update; any other
        // state is kept.
        if (Record.GetValue(targetIndex) != text) {
            Record.SetValue(targetIndex, text);
            if (Record.RecordState() == trst_read)
                Record.SetRecordState(trst_update);
        }
    }
}

// Also true when the calculated value equalled the old one or an action came out as 0, so it does
// not tell whether the record changed.
bool TKClass_MacroParser::HasCalculatedFormulas() const
{
    for (qsizetype i = 0; FFormulas && i < FFormulas->Count(); ++i) {
        const TKClass_CalcFormula* formula = FFormulas->Formula(i);
        if (formula->CalculationState == cfstate_Calculated)
            return true;
    }
    return false;
}

void TKClass_MacroParser::AddActions(TStringList& Actions) const
{
    for (const QString& action : FActions) {
        // The caller's list may already hold entries from other records; each action is added only
        // if it is not there yet.
        if (Actions.IndexOf(action) < 0)
            Actions.Add(action);
    }
}

// ---------------------------------------------------------------------------------------------

namespace TK_MacroParser_impl {
namespace {

class TKMacroParserRecordFormulas final : public IKolvexRecordFormulas {
public:
    double CalculateFormulaForRecord(const QString& Formula, const TKClass_Record& Record,
                                     const TKClass_FieldDefs& FieldDefs, quint32 Options,
                                     bool& CalculationOK) const override
    {
        // A new parser for each call keeps the calculations independent of each other. No
        // callbacks are assigned to it here, so references to general data, original records or
        // other data types stay empty.
        TKOwned<TKClass_MacroParser> parser = TK_Kolvex::CreateRoot<TKClass_MacroParser>();
        parser->InitializeRecordFormula(Formula, FieldDefs, Options);
        return parser->CalculateRecordFormula(Record, CalculationOK);
    }
};

TKMacroParserRecordFormulas& recordFormulas()
{
    // Created at first use and kept until the program ends, so the installed pointer stays valid.
    // Its fixed address also lets the uninstall recognise it.
    static TKMacroParserRecordFormulas formulas;
    return formulas;
}

} // namespace
} // namespace TK_MacroParser_impl

void InstallMacroParserRecordFormulas()
{
    InstallKolvexRecordFormulas(&TK_MacroParser_impl::recordFormulas());
}

void UninstallMacroParserRecordFormulas()
{
    // The installed calculator can be learned only by replacing it, so null is set first. If it
    // turns out to be a different one, it is put back, and for that moment none is installed.
    IKolvexRecordFormulas* installed = InstallKolvexRecordFormulas(nullptr);
    if (installed != &TK_MacroParser_impl::recordFormulas())
        InstallKolvexRecordFormulas(installed);
}

void RegisterMacroParserClasses()
{
    RegisterModelClass<TKClass_MacroParser>(MacroParserClassID);
}
