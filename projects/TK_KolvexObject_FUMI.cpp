// The input rules of the FUMI layer tables: W and K layers, colours, the main and minor
// components with their volume shares and petrographic classes, the attributes, the sequence
// mark and the chronostratigraphy.
#include "projects/TK_KolvexObject.h"

#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QList>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_FUMI_impl {
namespace {

// The rules' own texts; the system's message tables have none for them.
const char* const kOnlyFirstLayer = "The code '%1' is only allowed in the first layer of a borehole.";
// The %1 is filled through arg() by the rule that fails, here with the HBS1 code.
const char* const kNotHere = "The entry '%1' cannot be used here.";
const char* const kColoursDiffer = "Die beiden Farbangaben müssen unterschiedlich sein.";
const char* const kComponentsDiffer = "The entries in the main components and\r\n minor components have to be different.";
const char* const kComponentGap =
    "Fill the input field for many minor components \r\nwithout gap beginning with the first minor component.";
const char* const kComponentMark =
    "Do not select a characteristic, if the\r\nparticular minor component is not entered.";
// %1 takes the code of the odd class (3, 5 or 7) and %2 the code whose class is one higher,
// whatever their order in the record.
const char* const kClassesExclude = "The codes '%1' and '%2' could not be used together\r\nto describe the petrography.";
const char* const kShareAbove100 =
    "The sum of volume shares of all main components\r\nand minor components exceeds 100 percent.";
const char* const kAttributesDiffer = "Die Angaben in den Merkmalen müssen unterschiedlich sein.";
const char* const kAttributeGap =
    "Fill the input fields for many attributes\r\nwithout gap beginning with the first attribute.";
const char* const kAttributeMark = "Do not select a characteristic, if the\r\nparticular attribute is not entered.";
const char* const kSequenceLast = "A sequence can only be entered as last component.";
const char* const kChronoTwoEntries =
    "For the input of the chronostratigraphy maximum\r\n two entries (separated by a hyphen) are allowed.";
const char* const kChronoOlderFirst =
    "Start the two entries separated by a hyphen\r\n for the chronostratigraphy always with the older one.";

// The literals hold umlauts as UTF-8 bytes, so they have to be decoded as UTF-8; a Latin-1
// conversion would turn each umlaut into two wrong characters.
QString fumiText(const char* literal)
{
    return QString::fromUtf8(literal);
}

// One input position of the record, that is a code with its mark. The rules fill it by brace lists
// in the order Value, Mark, Class, so the fields must keep this order. Class 0 means that no
// petrographic class applies.
struct TSlot {
    QString Value;
    QString Mark;
    qint32 Class = 0;
};

// The highest petrographic class (code types 3 to 8) of the value in the field's dictionary.
qint32 fumiPetrographicClass(const TKClass_TableStructure& structure, const QString& fieldName, const QString& value)
{
    if (value.isEmpty())
        return 0;
    IKolvexDictionary* dictionary = structure.GetFieldDictionary(fieldName);
    if (!dictionary)
        return 0;
    // Types outside 3 to 8 do not count, and 0 remains when none fits. A code with the types 2, 4
    // and 7 gives 7, one with only type 9 gives 0.
    qint32 best = 0;
    for (const qint32 type : dictionary->GetCodeTypes(value))
        if (type >= 3 && type <= 8)
            best = std::max(best, type);
    return best;
}

// Percentage that one minor component adds to the sum of volume shares. The whole mark is
// compared, and an empty mark or one not listed here counts as 15.
qint32 fumiMinorShare(const QString& mark)
{
    if (mark == u"-" || mark == u"2")
        return 1;
    if (mark == u"+" || mark == u"4")
        return 30;
    return 15;
}

// Equal values, a gap and a mark without a value over slots First to the end; the messages of
// the three checks; an empty text when they pass.
QString fumiSlotRules(const QList<TSlot>& slots, qsizetype firstMinor, const char* differ, const char* gap,
                  const char* mark)
{
    // The comparison covers all slots, also those before firstMinor, so a minor component may not
    // repeat a main one. Case is ignored, and empty slots do not count as equal.
    for (qsizetype i = 0; i < slots.size(); ++i)
        for (qsizetype j = i + 1; j < slots.size(); ++j)
            if (!slots[i].Value.isEmpty() && slots[i].Value.compare(slots[j].Value, Qt::CaseInsensitive) == 0)
                return fumiText(differ);
    // An empty slot is fine as long as no filled one follows: A, B, empty passes, while A, empty,
    // B is a gap.
    bool empty = false;
    for (qsizetype i = firstMinor; i < slots.size(); ++i) {
        if (slots[i].Value.isEmpty())
            empty = true;
        else if (empty)
            return fumiText(gap);
    }
    // A mark qualifies the value of its own slot, so it has no meaning where that value is empty.
    for (qsizetype i = firstMinor; i < slots.size(); ++i)
        if (slots[i].Value.isEmpty() && !slots[i].Mark.isEmpty())
            return fumiText(mark);
    return QString();
}

// The loaded dictionary of that descriptor; none when it is not loaded.
const TKClass_Dictionary* fumiDictionary(const char* descriptor)
{
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    // The cast gives null for a dictionary of another class as well, so callers have one null
    // check for both cases.
    return registration
        ? dynamic_cast<const TKClass_Dictionary*>(registration->GetDictionaryByDescriptor(QString::fromLatin1(descriptor)))
        : nullptr;
}

// The number a quantity mark stands for: 3 for an empty mark, -1 for a mark that names none.
qint32 fumiMarkNumber(const QString& mark)
{
    if (mark.isEmpty())
        return 3;
    // Only the first character decides. The signs are other spellings of digits: '+' equals 4 and
    // '-' equals 2, while any other digit stands for itself.
    const QChar first = mark.at(0);
    if (first == u'+' || first == u'4')
        return 4;
    if (first == u'-' || first == u'2')
        return 2;
    if (first >= u'0' && first <= u'9')
        return first.unicode() - u'0';
    // Callers must test for a negative number before they look up a translation.
    return -1;
}

} // namespace
} // namespace TK_KolvexObject_FUMI_impl

using namespace TK_KolvexObject_FUMI_impl;

// Checks the layer record for the fields listed in Fields and stops at the first broken rule.
// ValidInfo is written only on a failure; when the method returns true it keeps what the caller
// put there. Without a structure, a record or field definitions there is nothing to check, and the
// input counts as valid.
bool TKClass_KolvexObject::LAYERS_FUMIValidation(const TKClass_TableStructure* ValidateTableStructure,
                                                 const TKClass_Record* ValidateRecord, const TKClass_IDList* Fields,
                                                 TTK_ValidInfo& ValidInfo) const
{
    if (!ValidateTableStructure || !ValidateRecord || !ValidateTableStructure->FieldDefs())
        return true;
    const TKClass_FieldDefs* defs = ValidateTableStructure->FieldDefs();
    auto index = [&](const QString& name) { return defs->FindFieldIndex(name); };
    // A rule runs only if its field exists in this structure and is listed in Fields. With a null
    // Fields no rule runs at all.
    auto triggered = [&](const QString& name) {
        const qint32 field = index(name);
        return field >= 0 && Fields && Fields->HasID(quint32(field));
    };
    // A field that the structure lacks reads as empty, so the same rules fit tables with fewer
    // fields.
    auto value = [&](const QString& name) { return index(name) >= 0 ? ValidateRecord->GetValue(index(name)) : QString(); };
    // Returns false so that a rule can report and leave in one statement.
    auto fail = [&](const QString& name, const QString& message) {
        ValidInfo.IsValid = false;
        ValidInfo.FieldIndex = index(name);
        ValidInfo.ErrorMessage = message;
        return false;
    };
    const QString hbs1 = u"HBS1"_s;
    if (triggered(hbs1)) {
        bool isW = false, isK = false, isSequence = false, hasRegStrat = false;
        LAYERS_GetFUMISchichtInfo(ValidateRecord, ValidateTableStructure, isW, isK, isSequence, hasRegStrat);
        // The position has to be that of the record in the table. KolvexTag may point to that
        // record; otherwise the validated record itself is looked up.
        const TKClass_Record* stored = dynamic_cast<const TKClass_Record*>(ValidateRecord->KolvexTag);
        if (!stored)
            stored = ValidateRecord;
        const TKClass_Table* table = stored->ParentTable();
        // A record without a parent table gets position 0 and so passes as the first layer.
        const qsizetype position = table ? table->GetTableData()->IndexOf(stored) : 0;
        if (isW && position != 0)
            return fail(hbs1, fumiText(kOnlyFirstLayer).arg(value(hbs1)));
        // W and K codes are both refused as soon as LAYERCNTR is above 0, also in the first layer.
        if ((isW || isK) && ValidateRecord->GetValueInt(index(u"LAYERCNTR"_s)) > 0)
            return fail(hbs1, fumiText(kNotHere).arg(value(hbs1)));
    }
    // Two empty colours are allowed. The check hangs on F2 alone, so a call that lists only F1
    // does not run it.
    if (triggered(u"F2"_s) && !value(u"F1"_s).isEmpty() && value(u"F1"_s) == value(u"F2"_s))
        return fail(u"F2"_s, fumiText(kColoursDiffer));
    // Slots 0 and 1 are the main components, slots 2 to 6 the minor ones; the index limits 2
    // further down rely on this order.
    if (triggered(hbs1)) {
        QList<TSlot> slots;
        // Main components have no mark, hence the empty text.
        for (const QString& name : {hbs1, u"HBS2"_s})
            slots.append({value(name), QString(), fumiPetrographicClass(*ValidateTableStructure, name, value(name))});
        // NBS1 to NBS5 take their marks from A1 to A5 by the same number.
        for (int i = 1; i <= 5; ++i) {
            const QString name = u"NBS"_s + QString::number(i);
            slots.append({value(name), value(u"A"_s + QString::number(i)),
                          fumiPetrographicClass(*ValidateTableStructure, name, value(name))});
        }
        // Gap and mark checks start at slot 2, so an empty HBS2 before a filled NBS1 is no gap.
        // The message is shown at HBS1, whichever slot caused it.
        const QString slotFailure = fumiSlotRules(slots, 2, kComponentsDiffer, kComponentGap, kComponentMark);
        if (!slotFailure.isEmpty())
            return fail(hbs1, slotFailure);
        // The classes exclude each other in the pairs 3/4, 5/6 and 7/8. Both loops run over all
        // slots because the lower class may stand in either place: with class 6 in HBS1 and class
        // 5 in NBS1 the hit comes at i = 2, j = 0. Classes 4 and 5 may stand together.
        for (qsizetype i = 0; i < slots.size(); ++i)
            for (qsizetype j = 0; j < slots.size(); ++j) {
                const qint32 low = slots[i].Class;
                if (low == 3 || low == 5 || low == 7)
                    if (slots[j].Class == low + 1)
                        return fail(hbs1, fumiText(kClassesExclude).arg(slots[i].Value, slots[j].Value));
            }
        qint32 share = 0;
        for (qsizetype i = 0; i < slots.size(); ++i) {
            if (slots[i].Value.isEmpty())
                continue;
            // Two main components give 80. One unmarked minor component makes 95 and passes, a
            // second one makes 110 and fails; exactly 100 is still allowed.
            share += i < 2 ? 40 : fumiMinorShare(slots[i].Mark);
        }
        if (share > 100)
            return fail(hbs1, fumiText(kShareAbove100));
    }
    const QString merkm1 = u"MERKM1"_s;
    if (triggered(merkm1)) {
        QList<TSlot> slots;
        // Attributes have no petrographic class, so Class stays 0 and only the slot rules apply to
        // them.
        for (int i = 1; i <= 5; ++i)
            slots.append({value(u"MERKM"_s + QString::number(i)), value(u"MA"_s + QString::number(i)), 0});
        // With 0 as the start the gap check includes MERKM1, so a filled MERKM2 needs a filled
        // MERKM1.
        const QString slotFailure = fumiSlotRules(slots, 0, kAttributesDiffer, kAttributeGap, kAttributeMark);
        if (!slotFailure.isEmpty())
            return fail(merkm1, slotFailure);
    }
    const QString sequence = u"ABFOLGE"_s;
    if (triggered(sequence) && !value(sequence).isEmpty()) {
        const qint32 counter = ValidateRecord->GetValueInt(index(u"LAYERCNTR"_s));
        const qint32 layer = ValidateRecord->GetValueInt(index(u"LAYERID"_s));
        const QString descriptor = ValidateTableStructure->Description()->Tab_Desc();
        // With three records of this layer the counters 1 and 2 fail and 3 passes. A counter of 0
        // passes whatever the number of records is.
        if (counter > 0 && counter < TABLES_GetTypeDependedRecordCount(descriptor, layer))
            return fail(sequence, fumiText(kSequenceLast));
    }
    const QString chrono = u"CHRSTRAT"_s;
    if (triggered(chrono)) {
        qint32 count = 0;
        bool ageOrder = true;
        LAYERS_GetFUMIRegStratClassData(value(chrono), QString(), count, ageOrder);
        // The number of entries is tested before their order, so three entries in the wrong order
        // give the message about the number.
        if (count >= 3)
            return fail(chrono, fumiText(kChronoTwoEntries));
        if (!ageOrder)
            return fail(chrono, fumiText(kChronoOlderFirst));
    }
    return true;
}

// Joins the minor components (What 34) or, for any other What, the attributes of a layer into one
// text, each with the wording of its quantity mark in front. Tables other than FUMISCHV give an
// empty text, since the fields are read by fixed positions.
QString TKClass_KolvexObject::LAYERS_CalcFUMITextDS(const TKClass_Record* LayerRecord, const QString& TabDesc,
                                                   qint32 What, quint16 ATrcDrv) const
{
    if (!LayerRecord || TabDesc.compare(u"FUMISCHV"_s, Qt::CaseInsensitive) != 0)
        return QString();
    const bool minor = What == 34;
    // Codes and quantity marks have separate dictionaries; if either is not loaded, no partial
    // text is built.
    const TKClass_Dictionary* codes = fumiDictionary(minor ? "FUNBS" : "FUMERK");
    const TKClass_Dictionary* quantities = fumiDictionary(minor ? "FUNBSA" : "FUMERKA");
    if (!codes || !quantities)
        return QString();
    // Code and mark alternate from here: fields 10/11 to 18/19 for minor components, 23/24 to
    // 31/32 for attributes. Inserting a field into the table before or within these ranges shifts
    // the pairs.
    const qint32 start = minor ? 10 : 23;
    QString text;
    bool first = true;
    for (qint32 i = 0; i < 5; ++i) {
        const QString code = LayerRecord->GetValue(start + 2 * i);
        if (code.isEmpty())
            continue;
        // A code that the dictionary does not know is left out of the text, along with its mark.
        const TKClass_DictionaryCode* entry = codes->Codes()->SEARCH_SearchCode(code, false);
        if (!entry)
            continue;
        // An empty mark gives 3 and so still asks for a translation; only a mark without a number
        // (-1) leaves the name alone.
        const qint32 number = fumiMarkNumber(LayerRecord->GetValue(start + 2 * i + 1));
        const QString translation =
            number >= 0 ? quantities->PARAMS_GetNumberTranslation(number, ATrcDrv, entry->GetTranslateNumberType())
                        : QString();
        // The flag is cleared only after an entry was written, so skipped codes leave no stray
        // comma.
        if (!first)
            text += u", "_s;
        if (!translation.isEmpty())
            text += translation + u' ';
        text += entry->DefaultLong();
        first = false;
    }
    return text;
}
