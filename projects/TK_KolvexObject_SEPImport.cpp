// Objects read from exchange files: SEP version 1 cards (header through a filter, well lines,
// layers and their samples) and the name and coordinates of GEF headers.
#include "projects/TK_KolvexObject.h"

#include "core/collections/TStringList.h"
#include "core/legacy/KL3_ImportFilters.h"
#include "core/util/DateUtils.h"
#include "core/util/TextConversions.h"
#include "core/util/TextUtils.h"
#include "dictionaries/TDictionaryParseHelper.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/coordinates/GaussKrueger.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_SEPImport_impl {
namespace {

// Fills an object from the lines of a SEP1 file or a GEF header. The SEP1 import walks the header
// with TSEP1Reader, led by the filter entries, and the reader adds the well data of a line as it
// moves past it. The coordinates are then converted, and the later cards are joined into layer
// texts closed by a dollar sign. Each layer text becomes one record, with its samples in their own
// table, and the recoding then spreads the record's codes over its fields. The order matters,
// because later steps read back header fields stored before them.
constexpr quint16 kSEPSampleTableType = 9;
constexpr quint16 kSEPBoreholeTableType = 4;
constexpr qint32 kSEPBoreholeBottomField = 3;
// With the depth in field 2, the last field the recoding writes is 12. Field 13 lies behind that
// range, so a quoted text stored here before the recoding survives it.
constexpr qint32 kSEPQuotedPartsField = 13;
// The layer field the export writes quoted at the end of the second coded column.
constexpr qint32 kSEPColumnTwoQuotedField = 8;
// The layer loop passes over cards numbered below 100; a card numbered exactly 100 already belongs
// to a layer. The same value stands in for a card number that can't be read, so such a card is
// taken along.
constexpr qint32 kSEPImportFirstLayerLine = 100;
constexpr qsizetype kSEPMaxRestLength = 255;

bool isSEPImportType(const QString& descriptor, const char* name)
{
    return descriptor.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Columns First..Last of a card line, counted from 1, clipped to the line: a short line gives
// a partial or empty text, never more than the line holds.
QString sepColumns(const QString& line, qsizetype first, qsizetype last)
{
    // A first column below 1 is raised to 1, so mid gets no negative start. The width is worked
    // out after clipping: columns 62 to 66 of a line with 64 characters give mid(61, 3).
    first = std::max<qsizetype>(first, 1);
    if (last < first || first > line.size())
        return QString();
    return line.mid(first - 1, std::min(last, line.size()) - first + 1);
}

QString sepTrimmedColumns(const QString& line, qsizetype first, qsizetype last)
{
    return sepColumns(line, first, last).trimmed();
}

// A number written with "." or ","; false for anything else (also an empty text).
bool sepImportNumber(const QString& text, double& value)
{
    QString normal = text.trimmed();
    // Both signs become a point, so a text that uses both, such as 1.234,5, turns into 1.234.5 and
    // is refused instead of being read as some other number.
    normal.replace(u',', u'.');
    if (normal.isEmpty())
        return false;
    bool ok = false;
    // A failed conversion sets value to 0.0, while an empty text has left it untouched above.
    // Callers therefore go by the result or start from 0.
    value = normal.toDouble(&ok);
    return ok && std::isfinite(value);
}

// The number with two decimals and "."; empty when the text is no number.
QString sepTwoDecimals(const QString& text)
{
    double value = 0.0;
    // 1,5 becomes 1.50.
    return sepImportNumber(text, value) ? QString::number(value, 'f', 2) : QString();
}

bool sepAllDigits(const QString& text)
{
    // An empty text passes this test, so the caller has to check the length as well. Only the
    // digits 0 to 9 count, not those of other scripts.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The text before Open, and the text inside Open .. Close (to the end without Close).
void sepSplitBracket(const QString& text, QString& before, QString& inside)
{
    // 1.20-1.50(GP) gives 1.20-1.50 and GP. Text behind the closing bracket is dropped.
    const qsizetype open = text.indexOf(u'(');
    if (open < 0) {
        before = text.trimmed();
        inside.clear();
        return;
    }
    before = text.left(open).trimmed();
    const qsizetype close = text.indexOf(u')', open + 1);
    inside = (close < 0 ? text.mid(open + 1) : text.mid(open + 1, close - open - 1)).trimmed();
}

// A quoted part that ends the text, as the export appends one behind a column's own values:
// "S,x,'note'" gives "note" and "S,x". False, and nothing split, when the text does not end so.
bool sepSplitTrailingQuote(const QString& text, QString& quoted, QString& rest)
{
    // A lone apostrophe has to be refused here. With one character the search below would start at
    // -1, which Qt takes as the last character, and the same quote would count as both opening and
    // closing.
    if (text.size() < 2 || !text.endsWith(u'\''))
        return false;
    // In a,'b','c' this finds the quote in front of c. Two quotes stand before it, an even number,
    // so it opens a new part: c is split off and a,'b' remains.
    const qsizetype open = text.lastIndexOf(u'\'', text.size() - 2);
    // The opening quote starts the text or follows a separator, outside any other quoted part.
    if (open < 0 || (open > 0 && text.at(open - 1) != u',') || text.left(open).count(u'\'') % 2 != 0)
        return false;
    quoted = text.mid(open + 1, text.size() - open - 2);
    rest = text.left(open);
    // The separator belonged to the quoted part and would otherwise be left hanging at the end of
    // the column. A text that is nothing but a quoted part leaves rest empty.
    if (rest.endsWith(u','))
        rest.chop(1);
    return true;
}

// The line number of a card (columns 11 to 13); a text that is no number counts as a layer line.
qint32 sepCardLineNumber(const QString& line)
{
    bool ok = false;
    const qint32 number = sepTrimmedColumns(line, 11, 13).toInt(&ok);
    return ok ? number : kSEPImportFirstLayerLine;
}

const TKClass_Dictionary* sepRegisteredDictionary(const QString& descriptor)
{
    // A null result covers an empty descriptor, a descriptor that finds nothing and an object of
    // another class, since dynamic_cast of null gives null again.
    return descriptor.isEmpty() ? nullptr : dynamic_cast<const TKClass_Dictionary*>(GetDictionaryByDescriptor(descriptor));
}

// Removes a trailing ";" or cut character of the dictionary; a closing bracket stays.
void sepChopTrailingCut(QString& text, const TKClass_Dictionary* dictionary)
{
    if (text.isEmpty())
        return;
    const QChar last = text.back();
    // Tested before the cut characters, so the bracket stays even if the dictionary lists it among
    // them.
    if (last == u')')
        return;
    // Only one character goes, so a text ending in two semicolons keeps the first. Without a
    // dictionary the semicolon alone counts.
    if (last == u';' || (dictionary && dictionary->Description()->Dic_CutChar.Contains(last)))
        text.chop(1);
}

// --- The reading state of one SEP1 file.

class TSEP1Reader {
public:
    // Both arguments are kept as references, so the object and the line list must outlive the
    // reader.
    TSEP1Reader(TKClass_KolvexObject& Object, const TStringList& Lines) : FObject(Object), FLines(Lines) {}

    // Lines read so far; the current line is the last of them (none at 0).
    qsizetype Pointer() const { return FPointer; }
    const QString& Current() const { return FCurrent; }

    // Leaves the current line for the next one, reading the well lines 14 to 18 as they are
    // left; false when the file has no further line.
    bool Advance()
    {
        // The well data is taken on leaving a line, so header entries up to and including that
        // line are already stored; readBorehole depends on this for ZCOORDE. A well line is read
        // only if a filter entry makes the reader move on from it.
        if (FPointer == 14)
            readBorehole(FCurrent);
        else if (FPointer >= 15 && FPointer <= 17)
            readFilterPipe(FCurrent, qint32(FPointer - 14));
        else if (FPointer == 18)
            readFillings(FCurrent);
        if (FPointer >= FLines.Count())
            return false;
        FCurrent = FLines.Strings(FPointer);
        ++FPointer;
        return true;
    }

private:
    void readBorehole(const QString& line)
    {
        // A blank diameter means no borehole interval at all. A text that is no whole number still
        // adds one, with the diameter 0.
        const QString text = sepTrimmedColumns(line, 62, 66);
        if (text.isEmpty())
            return;
        bool ok = false;
        qint32 diameter = text.toInt(&ok);
        if (!ok)
            diameter = 0;
        // The interval reaches the end depth of the object; without one its bottom stays open.
        const QString endDepth = FObject.GENDATA_GetFieldContent(u"ZCOORDE"_s);
        double bottom = 0.0;
        const bool hasBottom = sepImportNumber(endDepth, bottom);
        // The bottom is passed as a number, so an unknown end depth goes in as 0.0. The block
        // below then blanks it in the last record of the borehole table, which it takes to be the
        // one just added.
        FObject.WELL_AddBohrloch(0.0, hasBottom ? bottom : 0.0, diameter);
        if (!hasBottom) {
            if (TKClass_Table* boreholes = FObject.TABLES_FindTableByType(kSEPBoreholeTableType);
                boreholes && boreholes->GetRecordCount() > 0)
                boreholes->GetRecord(boreholes->GetRecordCount() - 1)->SetValue(kSEPBoreholeBottomField, QString());
        }
    }

    void readFilterPipe(const QString& line, qint32 pipe)
    {
        struct TColumns {
            qsizetype From[2], To[2], Diameter[2], Material[2];
        };
        static constexpr TColumns kFirst{{52, 56}, {57, 61}, {62, 65}, {66, 79}};
        static constexpr TColumns kFurther{{15, 19}, {21, 25}, {27, 30}, {32, 45}};
        const TColumns& c = pipe == 1 ? kFirst : kFurther;
        const QString fromText = sepTrimmedColumns(line, c.From[0], c.From[1]);
        const QString toText = sepTrimmedColumns(line, c.To[0], c.To[1]);
        const QString diameterText = sepTrimmedColumns(line, c.Diameter[0], c.Diameter[1]);
        double from = 0.0;
        double to = 0.0;
        // A pipe needs a from depth, a to depth and some text for the diameter. If that text turns
        // out to be no number, the pipe is still added, with the diameter 0.
        if (diameterText.isEmpty() || !sepImportNumber(fromText, from) || !sepImportNumber(toText, to))
            return;
        double diameter = 0.0;
        // The rounded value is narrowed to qint32, whose largest value is 2147483647. The limit of
        // 1e9 keeps the cast below within that range.
        if (!sepImportNumber(diameterText, diameter) || std::abs(diameter) > 1e9)
            diameter = 0.0;
        FObject.WELL_AddFilter(pipe, from, to, qint32(std::lround(diameter)),
                               sepTrimmedColumns(line, c.Material[0], c.Material[1]));
    }

    void readFillings(const QString& line)
    {
        struct TPair {
            qsizetype From, To;
            qint32 Kind;
        };
        // Three groups of two intervals, with the kinds 1 and 2 in turn. Each number is five
        // columns wide, so the first interval is read from columns 15 to 19 and 20 to 24.
        static constexpr std::array<TPair, 6> kPairs{
            {{15, 20, 1}, {25, 30, 2}, {36, 41, 1}, {46, 51, 2}, {57, 62, 1}, {67, 72, 2}}};
        for (const TPair& pair : kPairs) {
            double from = 0.0;
            double to = 0.0;
            // Both ends must be numbers, so a blank or half-filled interval adds nothing.
            // sepImportNumber trims the texts itself.
            if (sepImportNumber(sepColumns(line, pair.From, pair.From + 4), from) &&
                sepImportNumber(sepColumns(line, pair.To, pair.To + 4), to))
                FObject.WELL_AddVerfullung(pair.Kind, from, to);
        }
    }

    TKClass_KolvexObject& FObject;
    const TStringList& FLines;
    QString FCurrent;
    // The number of lines read, which is also the number of the current line counted from 1 and
    // the index of the first line not yet read.
    qsizetype FPointer = 0;
};

} // namespace
} // namespace TK_KolvexObject_SEPImport_impl

using namespace TK_KolvexObject_SEPImport_impl;

// --- SEP1.

quint8 TKClass_KolvexObject::IMPORT_ReadSEP1(const TStringList& SEP1, const TSVO_SEPFltr& ImpFltr, qint32 Meridian,
                                             const QString& SaveX, const QString& SaveY, bool WithOEM)
{
    // The result is 0 when done, 1 without a general data structure, 2 when the file ends before a
    // line the filter asks for, and 3 when a needed table is missing. A failure does not take back
    // what has already been stored.
    const TKClass_TableStructure* general = TABLES_FindGenDataStructure();
    if (!general || !general->FieldDefs())
        return 1;
    const TKClass_FieldDefs* generalFields = general->FieldDefs();
    const QString type = GetObjectDescriptor();
    const bool prad1 = isSEPImportType(type, "PRADSTV1");
    const bool prad2 = isSEPImportType(type, "PRADSTV2");

    // Header. The pointer walks line by line up to each entry's line, so a filter that skips
    // a line still reads every entry from its own line.
    TSEP1Reader reader(*this, SEP1);
    for (qsizetype e = 0; e < ImpFltr.EntryCount(); ++e) {
        const TSVO_SEPEntry* entry = ImpFltr.Entry(e);
        if (!entry)
            continue;
        while (reader.Pointer() < entry->LineNr) {
            if (!reader.Advance())
                return 2;
        }
        const QString& line = reader.Current();
        QString value;
        bool counts = true;
        if (entry->FLen > 0) {
            const qsizetype last = qsizetype(entry->FBeg) + entry->FLen - 1;
            value = sepTrimmedColumns(line, entry->FBeg, last);
            // A fixed column range counts only if the line covers all of it. FBeg 14 and FLen 4
            // end at column 17, so a line of 16 characters gives no value even with text in
            // columns 14 to 16.
            counts = line.size() >= last;
        } else {
            // Without a length the entry takes the rest of the line, cut to 255 characters before
            // it is trimmed.
            value = sepColumns(line, entry->FBeg, line.size()).left(kSEPMaxRestLength).trimmed();
        }
        if (!counts)
            value.clear();
        if (value.isEmpty()) {
            if (entry->FPos == 6)
                value = u"0"_s;
            else if (entry->FPos == 13 && entry->LineNr == 2 && entry->FBeg == 14)
                value = u"1"_s;
            else if (entry->FPos == 14 && entry->LineNr == 2 && entry->FBeg == 15)
                value = u"U"_s;
            counts = !value.isEmpty();
        }
        // An entry without a value leaves its field as it was instead of emptying it.
        if (!counts || value.isEmpty())
            continue;
        // The value is cut by position, so 12345678 gives 12, 34 and 5678.
        if (prad2 && entry->FPos == 200) {
            GENDATA_SetFieldContent(u"BZEITA_T"_s, value.mid(0, 2), true, false);
            GENDATA_SetFieldContent(u"BZEITA_M"_s, value.mid(2, 2), true, false);
            GENDATA_SetFieldContent(u"BZEITA_J"_s, value.mid(4, 4), true, false);
        }
        // Entry positions count from 1, field definitions from 0. The range test must stay behind
        // the block for position 200, which need not be a field of the table.
        if (entry->FPos < 1 || entry->FPos > generalFields->Count())
            continue;
        const TKClass_FieldDef* field = generalFields->GetFieldDef(entry->FPos - 1);
        if (!field)
            continue;
        // ddmmyy (and ddmmyyyy) become dd.mm.yyyy; other forms are kept as they are.
        const bool date = field->Field_TypeC() == u'D' || (prad1 && entry->FPos == 28);
        if (date && (value.size() == 6 || value.size() == 8) && sepAllDigits(value))
            value = ExpandShortDate(value);
        GENDATA_SetFieldContent(field->Field_Name(), value, true, false);
    }

    if (prad2) {
        GENDATA_SetFieldContent(u"ORIGNAME"_s, GENDATA_GetLongName(), true, false);
        GENDATA_SetFieldContent(u"VERTR"_s, u"2"_s, true, false);
        GENDATA_SetFieldContent(u"UEBERVON"_s, u"FR"_s, true, false);
    }

    const QString xText = GENDATA_GetFieldContent(u"XCOORD"_s);
    const QString yText = GENDATA_GetFieldContent(u"YCOORD"_s);
    double easting = 0.0;
    double northing = 0.0;
    if (Meridian != 0 && !xText.isEmpty() && !yText.isEmpty()) {
        // The texts are saved first because XCOORD and YCOORD are overwritten below. They are
        // saved even if one of them is no number and no conversion follows.
        if (!SaveX.isEmpty())
            GENDATA_SetFieldContent(SaveX, xText, true, false);
        if (!SaveY.isEmpty())
            GENDATA_SetFieldContent(SaveY, yText, true, false);
        if (sepImportNumber(xText, easting) && sepImportNumber(yText, northing)) {
            // Meridian 1, 3 and 4 give 6, 12 and 15 degrees; 2 and other values give 9. With 0
            // this block is not reached and the coordinates stay as read.
            const double meridian = Meridian == 1 ? 6.0 : Meridian == 3 ? 12.0 : Meridian == 4 ? 15.0 : 9.0;
            const TGKCoordinates converted = GK_ChangeZone(easting, northing, meridian);
            GENDATA_SetFieldContentReal(u"XCOORD"_s, converted.Easting, true);
            GENDATA_SetFieldContentReal(u"YCOORD"_s, converted.Northing, true);
        }
    }

    if (prad2) {
        TKClass_Table* versions = TABLES_TableNeeded(u"PRA2SVST"_s);
        if (!versions)
            return 3;
        // AUTOR, AUFDAT, ERFNAME and ERFDAT are copied from the general data, so this block has to
        // stay behind the header loop.
        TKClass_Record* version = versions->AppendObjectRecord(true);
        version->SetValue(2, u"0"_s);
        version->SetValue(3, GENDATA_GetFieldContent(u"AUTOR"_s));
        version->SetValue(4, GENDATA_GetFieldContent(u"AUFDAT"_s));
        version->SetValue(5, u"FR"_s);
        version->SetValue(7, GENDATA_GetFieldContent(u"ERFNAME"_s));
        version->SetValue(8, GENDATA_GetFieldContent(u"ERFDAT"_s));
    }

    // Layers.
    const QString layerDesc = LAYERS_GetSEPTabDesc();
    if (layerDesc.isEmpty())
        return 3;
    TKClass_Table* layers = TABLES_TableNeeded(layerDesc);
    const TKClass_TableStructure* layerStructure = layers ? layers->GetTableStructure() : nullptr;
    if (!layerStructure || !layerStructure->FieldDefs())
        return 3;
    // Stays null for an object without a sample structure; addSamples then ignores the sample part
    // and the layers are still read.
    TKClass_Table* samples = TABLES_FindStructure(kSEPSampleTableType) ? TABLES_TableNeeded(kSEPSampleTableType) : nullptr;
    const qint32 depthTo = layerStructure->GetDepthToFldNr();
    // The first coded column, right behind the depth. With the depth in field 2, the five columns
    // are fields 3 to 7.
    const qint32 c0 = depthTo + 1;
    const qint32 fieldCount = qint32(layerStructure->FieldDefs()->Count());
    const bool pra2Layers = isSEPImportType(layerDesc, "PRA2SVDA");
    const bool withSampleDetails = !prad1 && !prad2;

    // Some targets are fixed numbers such as 8 and 13, which a shorter layer table may not have.
    // Values for fields outside the table are dropped.
    const auto setField = [&](TKClass_Record& record, qint32 field, const QString& value) {
        if (field >= 0 && field < fieldCount)
            record.SetValue(field, value);
    };
    const auto addSamples = [&](const QString& samplePart) {
        if (!samples)
            return;
        for (const QString& sampleText : samplePart.split(u';')) {
            // The parts keep their places: the export writes an empty part in front of a later one.
            QStringList parts;
            for (const QString& part : sampleText.split(u','))
                parts.append(part.trimmed());
            // Only empty parts at the end go. An inner one must stay because the place decides the
            // field: in 1.0,,x the x belongs in field 8, not in 7.
            while (!parts.isEmpty() && parts.constLast().isEmpty())
                parts.removeLast();
            if (parts.isEmpty())
                continue;
            TKClass_Record* sample = samples->AppendObjectRecord(true);
            // The key contains the RecordID, so the record has to be appended before its key can
            // be built.
            sample->SetValue(2, MakeNumberedKey(GetProjectID(), qint32(GetObjectID()), u"PRB"_s, sample->RecordID));
            QString range;
            QString kind;
            // 1.2-1.5(GP=1) is stored as top 1.20, bottom 1.50 and kind GP; the text from the
            // equals sign on is left out.
            sepSplitBracket(parts.at(0), range, kind);
            const qsizetype dash = range.indexOf(u'-');
            const QString top = sepTwoDecimals(dash < 0 ? range : range.left(dash));
            QString bottom = dash < 0 ? QString() : sepTwoDecimals(range.mid(dash + 1));
            double bottomValue = 0.0;
            // A missing, unreadable or zero bottom turns the sample into a single point: 3.5 is
            // stored as 3.50 in both depth fields.
            if (!sepImportNumber(bottom, bottomValue) || bottomValue == 0.0)
                bottom = top;
            sample->SetValue(3, top);
            sample->SetValue(4, bottom);
            sample->SetValue(5, kind.section(u'=', 0, 0).trimmed());
            if (!withSampleDetails)
                continue;
            QString before;
            QString inside;
            if (parts.size() > 1) {
                sepSplitBracket(parts.at(1), before, inside);
                sample->SetValue(7, before);
                sample->SetValue(6, inside);
            }
            if (parts.size() > 2) {
                sepSplitBracket(parts.at(2), before, inside);
                sample->SetValue(8, before);
                // A(B:C) puts A into field 8, B into 9 and C into 10. Without a colon the whole
                // inner text goes into 9 and field 10 is emptied.
                const qsizetype colon = inside.indexOf(u':');
                sample->SetValue(9, (colon < 0 ? inside : inside.left(colon)).trimmed());
                sample->SetValue(10, colon < 0 ? QString() : inside.mid(colon + 1).trimmed());
            }
            if (parts.size() > 3)
                sample->SetValue(11, parts.at(3));
        }
    };
    const auto addLayer = [&](QString text) {
        while (text.endsWith(u'$'))
            text.chop(1);
        if (WithOEM)
            text = OemToAnsiText(text);
        TKClass_Record* record = layers->AppendObjectRecord(true);
        QStringList parts;
        // The slashes separate the depth, five coded columns and the samples, in this order. Empty
        // parts are kept so that the index still tells the column, and parts behind the samples
        // are ignored.
        for (const QString& part : text.split(u'/'))
            parts.append(part.trimmed());
        QString depth = parts.value(0);
        double depthValue = 0.0;
        // Only a real number has its comma replaced; any other depth text is stored as it stands.
        if (sepImportNumber(depth, depthValue))
            depth.replace(u',', u'.');
        setField(*record, depthTo, depth);
        if (pra2Layers)
            setField(*record, 2, u"0"_s);
        QString columnTwoQuoted;
        for (qint32 i = 1; i <= 6 && i < parts.size(); ++i) {
            const QString& part = parts.at(i);
            if (part.isEmpty())
                continue;
            QString rest;
            // If no quoted part ends the second column, the condition fails and the last branch
            // writes the whole text to the same field, c0 + 1.
            if (i == 2 && sepSplitTrailingQuote(part, columnTwoQuoted, rest)) {
                setField(*record, c0 + 1, rest);
            } else if (i == 5) {
                QString quotedParts;
                SplitQuotedParts(part, quotedParts, rest);
                setField(*record, c0 + 4, rest);
                setField(*record, kSEPQuotedPartsField, quotedParts);
            } else if (i == 6) {
                addSamples(part);
            } else {
                setField(*record, c0 + i - 1, part);
            }
        }
        // Runs after the loop because it reads the columns back from the record and rewrites them.
        IMPORT_RecodeSEPRecord(*record, *layerStructure);
        // After the recoding, which empties the field.
        if (!columnTwoQuoted.isEmpty())
            setField(*record, kSEPColumnTwoQuotedField, columnTwoQuoted);
    };

    QString collected;
    // Starts at the first line the reader has not fetched, so no line is used both as header and
    // as layer.
    for (qsizetype i = reader.Pointer(); i < SEP1.Count(); ++i) {
        const QString& line = SEP1.Strings(i);
        if (line.size() < 14 || sepCardLineNumber(line) < kSEPImportFirstLayerLine)
            continue;
        // The text starts in column 14 and is joined without a separator, so a layer cut off at
        // the end of one card carries on unchanged on the next. Only a dollar sign closes it.
        collected += line.mid(13);
        if (collected.contains(u'$')) {
            addLayer(collected);
            collected.clear();
        }
    }
    TABLES_CalculateUpdated();
    return 0;
}

// --- Recoding of one imported layer record.

void TKClass_KolvexObject::IMPORT_RecodeSEPRecord(TKClass_Record& ARecord, const TKClass_TableStructure& TabDef) const
{
    if (!TabDef.IsSEPCombat(-1) || !TabDef.FieldDefs())
        return;
    const TKClass_FieldDefs* fields = TabDef.FieldDefs();
    const qint32 fieldCount = qint32(fields->Count());
    const qint32 c0 = TabDef.GetDepthToFldNr() + 1;
    // Without a depth field the columns can't be located, and the record is left unchanged.
    if (c0 <= 0)
        return;
    std::array<QString, 5> columnTexts;
    std::array<const TKClass_Dictionary*, 5> columnDictionaries{};
    // Each group text gathers codes from all five columns, so the groups can be written only after
    // the last column has been cut.
    std::array<QString, 4> groupTexts;
    std::array<const TKClass_Dictionary*, 4> groupDictionaries{};
    for (qint32 i = 0; i < 5; ++i) {
        const qint32 f = c0 + i;
        if (f >= fieldCount)
            break;
        const QString content = ARecord.GetValue(f);
        const TKClass_Dictionary* dictionary = sepRegisteredDictionary(fields->GetFieldDictionaryDesc(f));
        columnDictionaries[i] = dictionary;
        if (content.isEmpty() || !dictionary)
            continue;
        QString& column = columnTexts[i];
        TDictionaryCutIterator cuts(*dictionary, content, TabDef.IsSEPCombat(f), TabDef.GetSEPDefWB(f));
        while (cuts.Next()) {
            const TDictionaryParseHelper& cut = cuts.Cutter();
            switch (cut.CutCode) {
            case DictionaryCutCode::Exhausted:
                // This leaves only the switch; the loop itself ends when Next returns false.
                break;
            case DictionaryCutCode::OpenText:
                // The cutter hands the rest with its opening apostrophe.
                column += cut.CutTeil;
                break;
            case DictionaryCutCode::PlainText:
                // The quotes are put back around the text, and the cut character goes behind them:
                // abc with a comma becomes 'abc',.
                column += u'\'' + cut.CutTeil + u'\'';
                if (!cut.CutChar.isNull())
                    column += cut.CutChar;
                break;
            default: {
                const TKClass_Dictionary& codeDictionary = cuts.CutDictionary();
                QChar fz = cut.FZ;
                // An empty code, or one the dictionary does not find, gets group 0 and so stays in
                // its column instead of being lost.
                const TKClass_DictionaryCode* code =
                    cut.CutTeil.isEmpty() ? nullptr : codeDictionary.SEARCH_CODEExt(cut.CutTeil, fz);
                const int group = code ? code->CodeGroupOptionType() : 0;
                // A code of group 1 to 4 leaves its column and is added to the text of its group.
                // Only group 3 also passes on the default norm text.
                if (group >= 1 && group <= 4) {
                    const QString alternate = group == 3 ? code->DefaultNormText() : QString();
                    groupTexts[group - 1] = cut.AppendCode(groupTexts[group - 1],
                                                           codeDictionary.Description()->Dic_CutChar, alternate);
                    groupDictionaries[group - 1] = dictionary;
                } else {
                    column = cut.AppendCodeExtensions(column + SEPFieldPrefix(cut.SatzCode) + cut.CutTeil);
                }
                break;
            }
            }
        }
    }
    // A column is written even if nothing is left in it, because codes moved to a group must not
    // stay behind in the old text.
    for (qint32 i = 0; i < 5; ++i) {
        sepChopTrailingCut(columnTexts[i], columnDictionaries[i]);
        if (c0 + i < fieldCount)
            ARecord.SetValue(c0 + i, columnTexts[i]);
    }
    if (c0 + 5 < fieldCount)
        ARecord.SetValue(c0 + 5, QString());
    // With c0 at 3 the groups 1 to 4 go to fields 9 to 12, behind the emptied field 8.
    for (qint32 g = 0; g < 4; ++g) {
        sepChopTrailingCut(groupTexts[g], groupDictionaries[g]);
        if (c0 + 6 + g < fieldCount)
            ARecord.SetValue(c0 + 6 + g, groupTexts[g]);
    }
}

// --- GEF.

namespace {

// The keyword and number of a GEF header line without the blanks around "=": files write
// "#XYID= 31000" as well as "#XYID = 31000" and "#XYID=31000".
QString gefHeaderKey(const QString& part)
{
    // Only the first equals sign separates. A part without one is returned unchanged and can't
    // match the keys below, which both contain one.
    const qsizetype equals = part.indexOf(u'=');
    if (equals < 0)
        return part;
    return part.left(equals).trimmed() + u'=' + part.mid(equals + 1).trimmed();
}

} // namespace

// Goes through all lines, so if a key appears twice the later line wins. The result is 0 even when
// neither key was found.
quint8 TKClass_KolvexObject::IMPORT_ReadGEF(const TStringList& GEF)
{
    if (!TABLES_FindGenDataStructure())
        return 1;
    for (qsizetype i = 0; i < GEF.Count(); ++i) {
        QStringList parts;
        for (const QString& part : GEF.Strings(i).split(u','))
            parts.append(part.trimmed());
        // split returns at least one part, even for an empty line, so index 0 exists.
        const QString key = gefHeaderKey(parts.at(0));
        if (key == u"#MEASUREMENTTEXT=3"_s && parts.size() > 1) {
            // #MEASUREMENTTEXT = 3, A1, x stores A1 as both names; what follows the next comma is
            // ignored.
            GENDATA_SetFieldContent(u"SHORTNAME"_s, parts.at(1), true, false);
            GENDATA_SetFieldContent(u"LONGNAME"_s, parts.at(1), true, false);
        } else if (key == u"#XYID=31000"_s && parts.size() > 2) {
            // The coordinates are stored as the file writes them, without the change of zone that
            // the SEP1 import can make.
            GENDATA_SetFieldContent(u"XCOORD"_s, parts.at(1), true, false);
            GENDATA_SetFieldContent(u"YCOORD"_s, parts.at(2), true, false);
        }
    }
    TABLES_CalculateUpdated();
    return 0;
}
