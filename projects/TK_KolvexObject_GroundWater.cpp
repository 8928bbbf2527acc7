/*
 * Turns the ground water data of an object into marks for drawing, each with a depth, a type,
 * texts, a series number and a colour. GWATER_CalculatePictures is the entry: it reads a single
 * macro, or picks a calculation by object type from a dispatch table, or falls back to a generic
 * pass over the coded fields of a table. The calculations append to the list the caller passes in
 * and report whether that list holds anything. The generic pass can also cut the ground water
 * codes it has drawn out of the records. GWATER_GetHighestValue runs the same path with no types
 * to cut and picks one depth from the marks.
 */
#include "projects/TK_KolvexObject.h"

#include "projects/SV_GraphicPics.h"

#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "core/util/NumberParsing.h"
#include "dictionaries/TDictionaryParseHelper.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QLocale>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_GroundWater_impl {
namespace {

// Line break inside the mark texts; a text usually starts with it.
const QChar kCR(13);

// A table with records and its structure, or none.
struct TGWTable {
    const TKClass_Table* Table = nullptr;
    const TKClass_FieldDefs* Fields = nullptr;
    // A table without records counts as absent, so the calculations leave early on it.
    explicit operator bool() const { return Table && Fields && Table->GetRecordCount() > 0; }
    // Can be asked on an absent table as well and gives -1, which the readers below accept as a
    // field.
    qint32 Index(const QString& name) const { return Fields ? Fields->FindFieldIndex(name) : -1; }
};

// Null is passed on from step to step, so the result can be tested once with its bool operator.
TGWTable gwTable(const TKClass_KolvexObject& object, const QString& descriptor)
{
    TGWTable result;
    result.Table = object.TABLES_FindTable(descriptor);
    const TKClass_TableStructure* structure = result.Table ? result.Table->GetTableStructure() : nullptr;
    result.Fields = structure ? structure->FieldDefs() : nullptr;
    return result;
}

// A negative index reads as empty text, so a column that a table does not have behaves like an
// unfilled one.
QString value(const TKClass_Record& record, qint32 field)
{
    return field < 0 ? QString() : record.GetValue(field);
}

// A missing field gives 0.0, which is also a possible depth. Where that matters, callers test the
// text of the field first.
double depth(const TKClass_Record& record, qint32 field)
{
    return field < 0 ? 0.0 : record.GetValueReal(field);
}

QString dateDisplay(const TKClass_Record& record, qint32 field)
{
    return field < 0 ? QString() : record.GetValueDateDisplay(field);
}

// Line break, the date as displayed and, with a time, two blanks (a line break without date),
// the time and "h".
QString dateTimeText(const TKClass_Record& record, qint32 dateField, qint32 timeField)
{
    const QString date = dateDisplay(record, dateField);
    // The text starts with a line break even when date and time are both missing, so it is never
    // empty. A date with the time 10:30 gives the break, the date, two blanks and "10:30h"; the
    // time alone gives two breaks and "10:30h".
    QString text = kCR + date;
    const QString time = value(record, timeField);
    if (!time.isEmpty())
        text += (date.isEmpty() ? QString(kCR) : u"  "_s) + time + u'h';
    return text;
}

// Builds one mark and hands it to the list. A series is the index of the source record, or -1 for
// values that are not numbered by record. A colour of -1 means that none was given.
void addPic(TSVO_GWaterPics& pics, double lg, quint8 type, const QString& txt, qint32 series,
            const QString& txt2 = QString(), qint32 colour = -1, const QString& typeText = QString())
{
    TSVO_GWaterPic pic;
    pic.LG = lg;
    pic.GWType = type;
    pic.Txt = txt;
    pic.Txt2 = txt2;
    pic.SNumb = series;
    pic.GWColor = colour;
    pic.GWTypeText = typeText;
    pics.Insert(std::move(pic));
}

const TKClass_Dictionary* dictionaryOf(const TGWTable& table, qint32 field)
{
    // Guards the access below: an index of 0 or more can only come from a table whose field
    // definitions exist.
    if (field < 0)
        return nullptr;
    const QString descriptor = table.Fields->GetFieldDictionaryDesc(field);
    // The cast gives null for a dictionary of another class, so callers have one test for all the
    // ways of having no usable dictionary.
    return descriptor.isEmpty() ? nullptr : dynamic_cast<const TKClass_Dictionary*>(GetDictionaryByDescriptor(descriptor));
}

// Null stands for a missing dictionary, an empty code and a failed search alike.
const TKClass_DictionaryCodeDef* definitionOf(const TKClass_Dictionary* dictionary, const QString& code,
                                              quint16 language)
{
    return dictionary && !code.isEmpty() ? dictionary->SEARCH_CodeDef(code, language) : nullptr;
}

// The drawing type is set in the graphic part of the dictionary code; 0 means that there is no
// definition or no graphic.
quint8 drawTypeOf(const TKClass_DictionaryCodeDef* definition)
{
    const TKClass_DictionaryCodeGraphic* graphic = definition ? definition->GetGraphic() : nullptr;
    return graphic ? quint8(graphic->GraphicType()) : 0;
}

// A value with the decimal point shown with the locale's separator.
QString localDecimal(const QString& text)
{
    // Works on the text as entered and keeps its number of digits, unlike twoDecimals, which
    // formats a number: 3.456 becomes "3.46", or "3,46" with a comma as separator.
    QString result = text;
    result.replace(u'.', FormatSettings().DecimalSeparator);
    return result;
}

QString twoDecimals(double v)
{
    QString text = QString::number(v, 'f', 2);
    text.replace(u'.', FormatSettings().DecimalSeparator);
    return text;
}

// The SEP3 and K3 layout: depth fields in order with their types, the first of the first three
// carrying the date-and-time text.
struct TGWField {
    const char16_t* Name;
    quint8 Type;
    // True gives the mark the text in any case. False makes the field compete with the others
    // marked false, and the first filled one in array order gets it.
    bool AlwaysText;
};

// Shared by the SEP3 and K3 calculations, which differ in their field lists and in the comment
// field. One record can give up to five marks, all with the record index as series. An empty
// commentField switches the second text off.
bool sepLike(const TKClass_KolvexObject& object, const QString& descriptor, TSVO_GWaterPics& pics,
             const TGWField (&fields)[5], const QString& commentField)
{
    const TGWTable table = gwTable(object, descriptor);
    if (!table)
        return false;
    const qint32 dateField = table.Index(u"GWDATUM"_s);
    const qint32 timeField = table.Index(u"GWZEIT"_s);
    const qint32 comment = commentField.isEmpty() ? -1 : table.Index(commentField);
    for (qsizetype i = 0; i < table.Table->GetRecordCount(); ++i) {
        const TKClass_Record* record = table.Table->GetRecord(i);
        if (!record)
            continue;
        const QString text = dateTimeText(*record, dateField, timeField);
        const QString note = value(*record, comment);
        const QString text2 = note.isEmpty() ? QString() : kCR + note;
        // Starts anew for each record, so that each one shows its date once among the competing
        // fields.
        bool attached = false;
        for (const TGWField& field : fields) {
            const qint32 index = table.Index(QString::fromUtf16(field.Name));
            const QString raw = value(*record, index);
            if (raw.isEmpty())
                continue;
            // With GWS, GW and GWR filled, GWS comes first and carries the text, GW goes without
            // it, and GWR has it again because its AlwaysText is true.
            const bool carries = field.AlwaysText || !attached;
            if (carries && !field.AlwaysText && !text.isEmpty())
                attached = true;
            addPic(pics, depth(*record, index), field.Type, carries ? text : QString(), qint32(i),
                   carries && !commentField.isEmpty() ? text2 : QString());
        }
    }
    // Looks at the whole list, so marks the caller had already put there count as well.
    return !pics.IsEmpty();
}

// The start or end text of an OENORM record from the fields with the suffix.
QString oenormText(const TGWTable& table, const TKClass_Record& record, QChar suffix)
{
    // The suffix completes both names: A reads GWDATUMA and GWUHRZEITA for the start, Z reads
    // GWDATUMZ and GWUHRZEITZ for the end.
    return dateTimeText(record, table.Index(u"GWDATUM"_s + suffix), table.Index(u"GWUHRZEIT"_s + suffix));
}

bool sameType(const QString& type, std::initializer_list<const char16_t*> codes)
{
    for (const char16_t* code : codes)
        if (type.compare(QString::fromUtf16(code), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// One row of the dispatch of GWATER_CalculatePictures, in order; the first matching row wins.
enum class TGWVariant : quint8 { FUMIGEOA, SEP3, BML, OENORM, K1K2, K3, R1, Z1, Vasprola, Tovena, BISWEN, HOMV };
enum class TGWGoOn : quint8 {
    Stop,          // the variant's result is the result
    WhenEmpty,     // the generic mechanism runs when the variant yielded nothing
    Always,        // the variant's result is ignored; the generic mechanism runs
};
// Types holds one or two object types, with null for an unused second one. Table is null for the
// variants whose calculation takes no table name, so a new row for a table-reading variant has to
// name its table.
struct TGWDispatch {
    const char16_t* Types[2];
    TGWVariant Variant;
    const char16_t* Table;
    TGWGoOn GoOn;
};
// The search stops at the first match, so an object type listed twice would never reach its second
// row.
const TGWDispatch kDispatch[] = {
    {{u"FUMIGEOA", nullptr}, TGWVariant::FUMIGEOA, nullptr, TGWGoOn::Stop},
    {{u"WRUISAG", nullptr}, TGWVariant::SEP3, u"WRUISGW", TGWGoOn::Stop},
    {{u"PMVNHA", nullptr}, TGWVariant::SEP3, u"PMVGRWS3", TGWGoOn::WhenEmpty},
    {{u"ABDBSEP3", nullptr}, TGWVariant::SEP3, u"S3GRUNDW", TGWGoOn::Stop},
    {{u"BMLLOCAT", nullptr}, TGWVariant::BML, nullptr, TGWGoOn::Stop},
    {{u"ENISOBOR", u"WIELOC_"}, TGWVariant::SEP3, u"E1GWATER", TGWGoOn::Stop},
    {{u"PELUROBJ", nullptr}, TGWVariant::SEP3, u"PQGWATER", TGWGoOn::Stop},
    {{u"PRADSTV2", nullptr}, TGWVariant::SEP3, u"PRA2GRDW", TGWGoOn::Always},
    {{u"OENBGLOC", u"OESRMLOC"}, TGWVariant::OENORM, u"ONGRUNDW", TGWGoOn::Stop},
    {{u"HLDD4022", nullptr}, TGWVariant::OENORM, u"HLDGW", TGWGoOn::Stop},
    {{u"BEWLOC_", nullptr}, TGWVariant::OENORM, u"BWGRUNDW", TGWGoOn::Stop},
    {{u"K1BORLOG", nullptr}, TGWVariant::K1K2, u"K1WATLEV", TGWGoOn::Stop},
    {{u"K2BORLOG", nullptr}, TGWVariant::K1K2, u"K2WATLEV", TGWGoOn::Stop},
    {{u"K3BORLOG", nullptr}, TGWVariant::K3, u"K3WATLEV", TGWGoOn::Stop},
    {{u"R1BORLOG", nullptr}, TGWVariant::R1, u"R1WATLEV", TGWGoOn::Stop},
    {{u"Z1BORLOG", nullptr}, TGWVariant::Z1, u"Z1WATLEV", TGWGoOn::Stop},
    {{u"VPBORLOG", nullptr}, TGWVariant::Vasprola, u"VPAQUDET", TGWGoOn::Stop},
    {{u"TQBORLOG", nullptr}, TGWVariant::Tovena, nullptr, TGWGoOn::Stop},
    {{u"BOBISWEN", nullptr}, TGWVariant::BISWEN, nullptr, TGWGoOn::Stop},
    {{u"UXBORSND", nullptr}, TGWVariant::HOMV, u"UXWATER", TGWGoOn::Stop},
};

bool isSingleMacro(const QString& text)
{
    // The count keeps out texts with several macros: "$GW$" passes, while "$A$ $B$" has four signs
    // and is treated as a table descriptor.
    return text.size() >= 2 && text.startsWith(u'$') && text.endsWith(u'$') && text.count(u'$') == 2;
}

// Cuts the expression at Pos (Length characters) out of Text with one adjacent delimiter of
// the set: the one after it when it starts the text, else the one before it.
QString cutExpression(const QString& text, qsizetype pos, qsizetype length, const TDictionaryCharSet& delimiters)
{
    // One delimiter goes with the expression so that no doubled or dangling one remains. With a
    // comma as delimiter, cutting "GW1" from "A,GW1,B" starts at the comma before it and leaves
    // "A,B"; cutting it from "GW1,A" takes the comma after it and leaves "A".
    QString result = text;
    if (pos == 0) {
        if (length < result.size() && delimiters.Contains(result.at(length)))
            ++length;
    } else if (delimiters.Contains(result.at(pos - 1))) {
        --pos;
        ++length;
    }
    result.remove(pos, length);
    return result;
}

} // namespace
} // namespace TK_KolvexObject_GroundWater_impl

using namespace TK_KolvexObject_GroundWater_impl;

// Reads from the general data of the object. Without a depth there is no mark, and without a date
// the mark has no text at all, not even a line break.
void TKClass_KolvexObject::GWATER_AddGWaterPic(TSVO_GWaterPics& GWPics, quint8 GWType, const QString& DepthField,
                                               const QString& DateField) const
{
    const QString depthText = GENDATA_GetFieldContent(DepthField);
    if (depthText.isEmpty())
        return;
    const QString date = GENDATA_GetFieldContent(DateField);
    addPic(GWPics, GENDATA_GetFieldContentReal(DepthField), GWType, date.isEmpty() ? QString() : kCR + date, -1);
}

// Does the same from a record. A depth field that is missing or empty gives no mark; a missing
// date just leaves the text empty. The series is -1 here too, although the value comes from a
// record.
void TKClass_KolvexObject::GWATER_AddGWaterPic(TSVO_GWaterPics& GWPics, quint8 GWType, const TKClass_Record& ARecord,
                                               const QString& DepthField, const QString& DateField) const
{
    const qint32 depthField = ARecord.FindFieldIndex(DepthField);
    if (depthField < 0 || ARecord.GetValueEmpty(depthField))
        return;
    const qint32 dateField = ARecord.FindFieldIndex(DateField);
    QString text;
    if (dateField >= 0 && !ARecord.GetValueEmpty(dateField)) {
        // A date that cannot be converted or formatted must not cost the mark, so its displayed
        // form is used instead.
        try {
            text = kCR + FormatDateTimeText(u"dd/mm/yyyy"_s, ARecord.GetValueDate(dateField), FormatSettings());
        } catch (const std::exception&) {
            text = kCR + ARecord.GetValueDateDisplay(dateField);
        }
    }
    addPic(GWPics, ARecord.GetValueReal(depthField), GWType, text, -1);
}

bool TKClass_KolvexObject::GWATER_CalculateSEP3(const QString& GWTab, TSVO_GWaterPics& GWPics) const
{
    // The order decides who gets the date text: GWF before GWS before GW. GWV and GWR have it in
    // any case. The numbers are the drawing types of the marks.
    static const TGWField fields[5] = {{u"GWF", 2, false}, {u"GWS", 3, false}, {u"GW", 1, false},
                                       {u"GWV", 7, true},  {u"GWR", 4, true}};
    return sepLike(*this, GWTab, GWPics, fields, QString());
}

bool TKClass_KolvexObject::GWATER_CalculateK3(const QString& GWTab, TSVO_GWaterPics& GWPics) const
{
    // Same order of competing fields as in the SEP3 layout but with other drawing types. The
    // content of GWCOMS follows as second text on marks that carry the date.
    static const TGWField fields[5] = {{u"GWF", 18, false}, {u"GWS", 17, false}, {u"GW", 16, false},
                                       {u"GWR", 15, true},  {u"", 0, true}};
    return sepLike(*this, GWTab, GWPics, fields, u"GWCOMS"_s);
}

// The drawing type of the code in GWART decides how many marks a record gives and what they look
// like. Without a dictionary on that field or without a start depth field nothing can be drawn.
bool TKClass_KolvexObject::GWATER_CalculateOENORM(const QString& GWTab, TSVO_GWaterPics& GWPics) const
{
    const TGWTable table = gwTable(*this, GWTab);
    if (!table)
        return false;
    const qint32 kindField = table.Index(u"GWART"_s);
    const qint32 startField = table.Index(u"GWTIEFEA"_s);
    const qint32 endField = table.Index(u"GWTIEFEZ"_s);
    const TKClass_Dictionary* dictionary = dictionaryOf(table, kindField);
    if (startField < 0 || !dictionary)
        return false;
    // The language for the code search depends on the table, so it is fetched once before the
    // loop.
    const quint16 language = TRC_GetDrvNumb(GWTab);
    for (qsizetype i = 0; i < table.Table->GetRecordCount(); ++i) {
        const TKClass_Record* record = table.Table->GetRecord(i);
        const TKClass_DictionaryCodeDef* definition =
            record ? definitionOf(dictionary, record->GetValue(kindField), language) : nullptr;
        // A record with an empty or unknown code gives no mark.
        if (!definition)
            continue;
        const quint8 kind = drawTypeOf(definition);
        const qint32 series = qint32(i);
        const double start = depth(*record, startField);
        // Tested on the text, because a missing end depth would otherwise read as 0.0 and look
        // like a real one.
        const bool hasEnd = !value(*record, endField).isEmpty();
        const double end = depth(*record, endField);
        switch (kind) {
        case 1:
        case 4:
            // These types need one mark, placed at the start depth with the start date.
            addPic(GWPics, start, kind, oenormText(table, *record, u'A'), series);
            break;
        case 2:
        case 3:
        case 11:
        case 12:
            // The start is drawn as type 1 and the end with the type of the code, each with its
            // own date and time.
            addPic(GWPics, start, 1, oenormText(table, *record, u'A'), series);
            if (hasEnd)
                addPic(GWPics, end, kind, oenormText(table, *record, u'Z'), series);
            break;
        case 7:
        case 13:
        case 14:
            addPic(GWPics, start, kind, QString(), series);
            // The end type follows the direction: a start of 5.0 and an end of 3.2 give type 3, a
            // deeper or equal end gives type 2. Neither mark carries a date.
            if (hasEnd)
                addPic(GWPics, end, end >= start ? 2 : 3, QString(), series);
            break;
        // Covers type 0 as well, the case of a code without a graphic.
        default:
            break;
        }
    }
    return !GWPics.IsEmpty();
}

// Draws the progress of drilling by day: a record starts at the hole depth reached by the one
// before and ends at its own. The water levels are shown as second texts at these depths and are
// not used as positions.
bool TKClass_KolvexObject::GWATER_CalculateK1K2(const QString& GWTab, TSVO_GWaterPics& GWPics) const
{
    const TGWTable table = gwTable(*this, GWTab);
    if (!table)
        return false;
    const qint32 dateField = table.Index(u"DRILLDATE"_s);
    const qint32 startField = table.Index(u"WLSTART"_s);
    const qint32 endField = table.Index(u"WLEND"_s);
    const qint32 holeField = table.Index(u"BHDEPTH"_s);
    if (dateField < 0 || startField < 0 || endField < 0 || holeField < 0)
        return false;
    // Carried from record to record, so the records must be in drilling order. With hole depths of
    // 4 and 9, the first record starts at 0 and the second at 4.
    double previous = 0.0;
    for (qsizetype i = 0; i < table.Table->GetRecordCount(); ++i) {
        const TKClass_Record* record = table.Table->GetRecord(i);
        // A record without a date is left out entirely and does not move the starting depth of the
        // next one.
        if (!record || record->GetValueEmpty(dateField))
            continue;
        QString date;
        try {
            // Day and month without the year; if the conversion throws, the displayed form takes
            // its place.
            date = FormatDateTimeText(u"DD/MM"_s, record->GetValueDate(dateField), FormatSettings());
        } catch (const std::exception&) {
            date = record->GetValueDateDisplay(dateField);
        }
        const qint32 series = qint32(i);
        addPic(GWPics, previous, 8, kCR + date, series, twoDecimals(record->GetValueReal(startField)));
        // Without a hole depth the record keeps its start mark, and the next record starts from
        // the same depth again.
        if (!record->GetValueEmpty(holeField)) {
            const double hole = record->GetValueReal(holeField);
            // Two marks share the bottom of the day: type 8 carries the closing water level, type
            // 9 has no text.
            addPic(GWPics, hole, 8, QString(), series, twoDecimals(record->GetValueReal(endField)));
            addPic(GWPics, hole, 9, QString(), series);
            previous = hole;
        }
    }
    return !GWPics.IsEmpty();
}

// Works in two passes over two tables: level fields with fixed types first, then the coded entries
// of R1WATREG. The second pass is reached only if the first table has records.
bool TKClass_KolvexObject::GWATER_CalculateR1(const QString& GWTab, TSVO_GWaterPics& GWPics) const
{
    const TGWTable table = gwTable(*this, GWTab);
    if (!table)
        return false;
    const qint32 dateField = table.Index(u"DRILLDATE"_s);
    // Each filled field gives a mark of its own, and all marks of a record repeat the same date.
    const std::pair<const char16_t*, quint8> fields[] = {{u"WLSTART", 1}, {u"WLUP", 3}, {u"WLDOWN", 2}, {u"WLEND", 4}};
    for (qsizetype i = 0; i < table.Table->GetRecordCount(); ++i) {
        const TKClass_Record* record = table.Table->GetRecord(i);
        if (!record)
            continue;
        const QString date = value(*record, dateField);
        const QString text = date.isEmpty() ? QString() : kCR + date;
        for (const auto& [name, type] : fields) {
            const qint32 index = table.Index(QString::fromUtf16(name));
            if (!value(*record, index).isEmpty())
                addPic(GWPics, depth(*record, index), type, text, qint32(i));
        }
    }
    const TGWTable coded = gwTable(*this, u"R1WATREG"_s);
    const qint32 levelField = coded.Index(u"WATLEVEL"_s);
    const qint32 startField = coded.Index(u"WLSTART"_s);
    const qint32 watDate = coded.Index(u"WATDATE"_s);
    // Testing the table first avoids working with field definitions that may not exist; the
    // condition below then covers table, dictionary and depth field together.
    const TKClass_Dictionary* dictionary = coded ? dictionaryOf(coded, levelField) : nullptr;
    if (coded && dictionary && startField >= 0) {
        const quint16 language = TRC_GetDrvNumb(u"R1WATREG"_s);
        for (qsizetype i = 0; i < coded.Table->GetRecordCount(); ++i) {
            const TKClass_Record* record = coded.Table->GetRecord(i);
            if (!record)
                continue;
            const QString code = record->GetValue(levelField);
            const TKClass_DictionaryCodeDef* definition = definitionOf(dictionary, code, language);
            // Defaults for a code the dictionary does not know: it is still drawn, with type 0, no
            // colour and the bare code as text. A known code replaces the type and shows its long
            // text.
            quint8 type = 0;
            qint32 colour = -1;
            QString text = code;
            if (definition) {
                type = drawTypeOf(definition);
                if (const TKClass_DictionaryCodeSign* sign = definition->GetSign())
                    if (sign->SignColor() != 0xFFFFFFu)
                        colour = qint32(sign->SignColor());
                text = definition->Long();
            }
            // The date goes into the second text here, as the first one holds the code text.
            addPic(GWPics, depth(*record, startField), type, text, qint32(i), kCR + value(*record, watDate), colour);
        }
    }
    return !GWPics.IsEmpty();
}

// One mark of type 1 for each record with a filled WLSTART; the date is taken as stored, not in
// its displayed form.
bool TKClass_KolvexObject::GWATER_CalculateZ1(const QString& GWTab, TSVO_GWaterPics& GWPics) const
{
    const TGWTable table = gwTable(*this, GWTab);
    if (!table)
        return false;
    const qint32 startField = table.Index(u"WLSTART"_s);
    const qint32 dateField = table.Index(u"DRILLDATE"_s);
    for (qsizetype i = 0; i < table.Table->GetRecordCount(); ++i) {
        const TKClass_Record* record = table.Table->GetRecord(i);
        if (record && !value(*record, startField).isEmpty())
            addPic(GWPics, depth(*record, startField), 1, kCR + value(*record, dateField), qint32(i));
    }
    return !GWPics.IsEmpty();
}

// WATSTRUCK and WATLEVEL are independent, so a record gives none, one or two marks. Just the first
// kind carries a text.
bool TKClass_KolvexObject::GWATER_CalculateVasprola(const QString& GWTab, TSVO_GWaterPics& GWPics) const
{
    const TGWTable table = gwTable(*this, GWTab);
    if (!table)
        return false;
    const qint32 struck = table.Index(u"WATSTRUCK"_s);
    const qint32 level = table.Index(u"WATLEVEL"_s);
    const qint32 yield = table.Index(u"EYIELD"_s);
    const qint32 tds = table.Index(u"TDS"_s);
    for (qsizetype i = 0; i < table.Table->GetRecordCount(); ++i) {
        const TKClass_Record* record = table.Table->GetRecord(i);
        if (!record)
            continue;
        if (!value(*record, struck).isEmpty()) {
            // Both labels are written in any case, while the number and its unit follow only when
            // the field is filled. A TDS of 0.5 reads "0,5 mg/l" where the separator is a comma.
            QString text = kCR + u"TDS: "_s;
            const QString tdsValue = value(*record, tds);
            if (!tdsValue.isEmpty())
                text += localDecimal(tdsValue) + u" mg/l"_s;
            text += kCR + u"Yield: "_s;
            const QString yieldValue = value(*record, yield);
            if (!yieldValue.isEmpty())
                text += localDecimal(yieldValue) + u" m³/h"_s;
            addPic(GWPics, depth(*record, struck), 10, text, qint32(i));
        }
        if (!value(*record, level).isEmpty())
            addPic(GWPics, depth(*record, level), 1, QString(), qint32(i));
    }
    return !GWPics.IsEmpty();
}

// Takes the type from the code in GWTYPE but, unlike the OENORM calculation, also draws records
// whose code is unknown; these get type 0.
bool TKClass_KolvexObject::GWATER_CalculateHOMV(const QString& GWTab, TSVO_GWaterPics& GWPics) const
{
    const TGWTable table = gwTable(*this, GWTab);
    if (!table)
        return false;
    const qint32 typeField = table.Index(u"GWTYPE"_s);
    const qint32 depthField = table.Index(u"WDSTGW"_s);
    const qint32 dateField = table.Index(u"WDTGW"_s);
    const qint32 timeField = table.Index(u"WTMGW"_s);
    const TKClass_Dictionary* dictionary = dictionaryOf(table, typeField);
    if (!dictionary || depthField < 0)
        return false;
    const quint16 language = TRC_GetDrvNumb(GWTab);
    for (qsizetype i = 0; i < table.Table->GetRecordCount(); ++i) {
        const TKClass_Record* record = table.Table->GetRecord(i);
        if (!record)
            continue;
        const quint8 type = drawTypeOf(definitionOf(dictionary, record->GetValue(typeField), language));
        QString text = dateDisplay(*record, dateField);
        if (timeField >= 0) {
            if (!text.isEmpty())
                text += u' ';
            text += record->GetValue(timeField);
        }
        // The line break is put in front last, so a mark without date and time keeps an empty
        // text.
        if (!text.isEmpty())
            text.prepend(kCR);
        addPic(GWPics, depth(*record, depthField), type, text, qint32(i));
    }
    return !GWPics.IsEmpty();
}

// A record can give two marks, the entry as type 1 and the final level as type 6. The helper
// leaves out the one whose depth is empty.
bool TKClass_KolvexObject::GWATER_CalculateBML(TSVO_GWaterPics& GWPics) const
{
    const TGWTable table = gwTable(*this, u"BMLWATLV"_s);
    if (!table)
        return false;
    for (qsizetype i = 0; i < table.Table->GetRecordCount(); ++i) {
        if (const TKClass_Record* record = table.Table->GetRecord(i)) {
            GWATER_AddGWaterPic(GWPics, 1, *record, u"ENTRYDEPTH"_s, u"ENTRYDATE"_s);
            GWATER_AddGWaterPic(GWPics, 6, *record, u"WLEND"_s, u"WLENDDATE"_s);
        }
    }
    return !GWPics.IsEmpty();
}

// Reads two depth and date pairs from the general data, not from a table, so there are two marks
// at most.
bool TKClass_KolvexObject::GWATER_CalculateBISWEN(TSVO_GWaterPics& GWPics) const
{
    GWATER_AddGWaterPic(GWPics, 1, u"GWEIN"_s, u"GWEINDAT"_s);
    GWATER_AddGWaterPic(GWPics, 4, u"GWEND"_s, u"GWENDDAT"_s);
    return !GWPics.IsEmpty();
}

bool TKClass_KolvexObject::GWATER_CalculateTovena(TSVO_GWaterPics& GWPics) const
{
    // One block covers both values: a WASTATIC that cannot be read as a number ends it before
    // WASUPMAIN is looked at, while an unreadable WASUPMAIN leaves the mark already added.
    try {
        const QString statik = GENDATA_GetFieldContent(u"WASTATIC"_s);
        if (!statik.isEmpty()) {
            const QString date = GENDATA_GetFieldContent(u"TESTDATE"_s);
            // Accepts a comma as well as a dot, so "3,5" is read as 3.5.
            addPic(GWPics, TextToFloat(statik.trimmed().replace(u',', u'.'), u'.'), 4,
                   date.isEmpty() ? QString() : kCR + date, -1);
        }
        const QString main = GENDATA_GetFieldContent(u"WASUPMAIN"_s);
        if (!main.isEmpty())
            addPic(GWPics, TextToFloat(main.trimmed().replace(u',', u'.'), u'.'), 10, QString(), -1);
    } catch (const EConvertError&) {
    }
    return !GWPics.IsEmpty();
}

// TabDesc is either a macro such as "$GW$" or the descriptor of the table for the generic
// mechanism. The variants of the dispatch table use their own tables and do not look at TabDesc.
// Records are changed only in the generic part and only for types in RemoveGWaterFromFieldContent.
bool TKClass_KolvexObject::GWATER_CalculatePictures(const QString& TabDesc, TSVO_GWaterPics& GWPics,
                                                    const TGWaterTypeSet& RemoveGWaterFromFieldContent)
{
    // A single general-data macro as source.
    if (isSingleMacro(TabDesc)) {
        // The signs at both ends are stripped, so "$GW$" asks for the field GW. The macro path
        // ends here and never reaches the dispatch table.
        const QString text = GENDATA_GetFieldContent(TabDesc.mid(1, TabDesc.size() - 2));
        if (text.isEmpty())
            return false;
        addPic(GWPics, TextToFloat(text.trimmed().replace(u',', u'.'), u'.'), 1, QString(), -1);
        return true;
    }
    const QString type = GetObjectDescriptor();
    for (const TGWDispatch& row : kDispatch) {
        // The second type is compared only when the row has one, since the entry is null
        // otherwise.
        if (!sameType(type, {row.Types[0]}) && !(row.Types[1] && sameType(type, {row.Types[1]})))
            continue;
        const QString table = row.Table ? QString::fromUtf16(row.Table) : QString();
        bool result = false;
        switch (row.Variant) {
        case TGWVariant::FUMIGEOA: {
            const std::pair<const char16_t*, const char16_t*> levels[] = {{u"GW", u"GWDATUM"}, {u"OBGW", u"OBGWDATUM"}};
            // The first pair is drawn as type 1 and the second as type 4. The type changes at the
            // end of the pass even if the first depth was empty, so OBGW keeps type 4 when it
            // stands alone.
            quint8 gwType = 1;
            for (const auto& [depthName, dateName] : levels) {
                const QString text = GENDATA_GetFieldContent(QString::fromUtf16(depthName));
                if (!text.isEmpty()) {
                    addPic(GWPics, TextToFloat(text.trimmed().replace(u',', u'.'), u'.'), gwType,
                           kCR + GENDATA_GetFieldContent(QString::fromUtf16(dateName)), -1);
                    result = true;
                }
                gwType = 4;
            }
            break;
        }
        case TGWVariant::SEP3: result = GWATER_CalculateSEP3(table, GWPics); break;
        case TGWVariant::BML: result = GWATER_CalculateBML(GWPics); break;
        case TGWVariant::OENORM: result = GWATER_CalculateOENORM(table, GWPics); break;
        case TGWVariant::K1K2: result = GWATER_CalculateK1K2(table, GWPics); break;
        case TGWVariant::K3: result = GWATER_CalculateK3(table, GWPics); break;
        case TGWVariant::R1: result = GWATER_CalculateR1(table, GWPics); break;
        case TGWVariant::Z1: result = GWATER_CalculateZ1(table, GWPics); break;
        case TGWVariant::Vasprola: result = GWATER_CalculateVasprola(table, GWPics); break;
        case TGWVariant::Tovena: result = GWATER_CalculateTovena(GWPics); break;
        case TGWVariant::BISWEN: result = GWATER_CalculateBISWEN(GWPics); break;
        case TGWVariant::HOMV: result = GWATER_CalculateHOMV(table, GWPics); break;
        }
        // Stop returns even an empty result. When the generic mechanism goes on instead, the marks
        // the variant has added stay in GWPics and the new ones join them.
        if (row.GoOn == TGWGoOn::Stop || (row.GoOn == TGWGoOn::WhenEmpty && result))
            return result;
        // Ends the search in the table, as the matching row has been handled.
        break;
    }

    // The generic mechanism: the general-data marks, then the coded entries of TabDesc.
    GENDATA_AddGroundWaterMarks(GWPics);
    TKClass_Table* table = TABLES_FindTable(TabDesc);
    const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    if (!structure)
        return false;
    const TKClass_FieldDefs* fields = structure->FieldDefs();
    const qint32 depthTo = structure->GetDepthToFldNr();
    const quint16 language = TRC_GetDrvNumb(TabDesc);
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
        TKClass_Record* record = table->GetRecord(i);
        if (!record)
            continue;
        // Only fields after the bottom depth are searched for codes; the depth columns and what
        // stands before them are passed over.
        for (qint32 f = depthTo + 1; f < qint32(fields->Count()); ++f) {
            // A working copy that loses the drawn expressions one by one; the record itself is
            // written after all cuts are done.
            QString content = record->GetValue(f);
            const QString descriptor = fields->GetFieldDictionaryDesc(f);
            const auto* dictionary =
                content.isEmpty() || descriptor.isEmpty()
                    ? nullptr
                    : dynamic_cast<const TKClass_Dictionary*>(GetDictionaryByDescriptor(descriptor));
            if (!dictionary)
                continue;
            const bool sep = structure->IsSEPCombat(f);
            // In a field marked by IsSEPCombat the parts can belong to different dictionaries, so
            // the dictionary is then asked from the iterator for each cut. Otherwise the one of
            // the field serves throughout.
            TDictionaryCutIterator cuts(*dictionary, content, sep, sep ? structure->GetSEPDefWB(f) : 0);
            bool changed = false;
            while (cuts.Next()) {
                TDictionaryParseHelper& cut = cuts.Cutter();
                if (cut.CutTeil.isEmpty())
                    continue;
                const TKClass_Dictionary& codeDictionary = sep ? cuts.CutDictionary() : *dictionary;
                double level = 0.0;
                qint32 drawType = 0;
                qint32 colour = -1;
                QString plain, extra, whole;
                // False means that the cut yields no ground water entry; it then stays in the
                // field content and gives no mark.
                if (!codeDictionary.TRANSLATE_GroundWater(language, cut, level, drawType, colour, plain, extra, whole))
                    continue;
                addPic(GWPics, level, quint8(drawType), extra, qint32(i), QString(), colour, plain);
                // The range is tested before the conversion to an unsigned index, since a negative
                // type would turn into a huge one.
                if (drawType >= 0 && drawType < 256 && RemoveGWaterFromFieldContent.test(size_t(drawType))) {
                    // Searched afresh each time, because earlier cuts have shortened the content
                    // and moved what follows.
                    const qsizetype at = content.indexOf(whole);
                    if (at >= 0) {
                        content = cutExpression(content, at, whole.size(), codeDictionary.Description()->Dic_CutChar);
                        changed = true;
                    }
                }
            }
            // Written once per field and only after a real change, so that untouched records are
            // not marked for an update.
            if (changed) {
                record->SetValue(f, content);
                record->SetRecordState(trst_update);
            }
        }
    }
    return !GWPics.IsEmpty();
}

bool TKClass_KolvexObject::GWATER_GetHighestValue(const QString& GWTab, double& GW)
{
    GW = 0.0;
    TSVO_GWaterPics pics;
    // The empty set keeps the calculation from cutting codes out of the records, so asking for the
    // value does not change the data.
    if (!GWATER_CalculatePictures(GWTab, pics, {}))
        return false;
    for (quint8 wanted : {quint8(1), quint8(4)}) {
        for (const TSVO_GWaterPic& pic : pics) {
            if (pic.GWType == wanted) {
                GW = pic.LG;
                return true;
            }
        }
    }
    return false;
}
