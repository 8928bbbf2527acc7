// The conversion of SEP-family objects into SEP3 objects: head data, layer versions through the
// layer step, ground water rebuilt from the layer descriptions, well construction, soundings and
// samples with their transformations, and the error block of the object.

#include "projects/KolvexSEP3LayerConverter.h"
#include "projects/TK_KolvexObject.h"

#include "core/collections/TStringList.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/FormatSettings.h"
#include "core/util/NumberUtils.h"
#include "layers/convert/TK_DictCodeTransformDictionaries.h"
#include "layers/convert/TK_DictCodeTransformer.h"
#include "layers/convert/TK_SvzCodeTransformDictionary.h"
#include "layers/convert/TK_SvzCodeTransformer.h"
#include "projects/SV_GraphicPics.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QDate>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_ConvertSEP3_impl {
namespace {

// The source type picks one of these groups, and the group decides which source tables feed the
// head, the ground water, the layers and the well construction.
enum class TSourceGroup { Other, Standard, CityState, State, Layered, PRAD2, PMV };

// The descriptor is compared without regard to case. An unlisted type becomes Other, which gets no
// head, ground water or layer conversion and passes only through the general steps at the end of
// CONVERT_SEPToSEP3.
TSourceGroup groupOf(const TKClass_KolvexObject& source)
{
    const QString type = source.GetObjectDescriptor();
    const auto is = [&](const char16_t* name) { return type.compare(QStringView(name), Qt::CaseInsensitive) == 0; };
    if (is(u"SSGKRZV1") || is(u"SSGSTDV1") || is(u"SSGBENV1") || is(u"BWSTDLOC") || is(u"SSGD4022"))
        return TSourceGroup::Standard;
    if (is(u"SSGMULBL"))
        return TSourceGroup::CityState;
    if (is(u"SSGVOKST"))
        return TSourceGroup::State;
    if (is(u"SHSTDAGD"))
        return TSourceGroup::Layered;
    if (is(u"PRADSTV2"))
        return TSourceGroup::PRAD2;
    if (is(u"PMVNHA"))
        return TSourceGroup::PMV;
    return TSourceGroup::Other;
}

bool sameText(const QString& a, const char16_t* b)
{
    return a.compare(QStringView(b), Qt::CaseInsensitive) == 0;
}

// The pipe materials of the well-construction pipes and their SEP3 codes, compared exactly.
constexpr std::pair<const char16_t*, const char16_t*> kPipeMaterials[] = {
    {u"Asbestzement", u"asze"}, {u"Kupfer", u"cu"},        {u"PVC", u"pvc"},
    {u"Beton", u"bt"},          {u"Messing", u"mess"},     {u"Sonstige", u"sonst"},
    {u"Edelstahl", u"est"},     {u"PE", u"pe"},            {u"Stahl", u"st"},
    {u"Eisen", u"fe"},          {u"PA6", u"pa"},           {u"Stahl verzinkt", u"zn"},
    {u"Gummi", u"gum"},         {u"OBO", u"prholz"},       {u"HAGUSTA", u"sgum"},
    {u"HDPE", u"hdpe"},         {u"PS", u"ps"},            {u"V2a", u"2V"},
    {u"Kunststoff", u"k"},      {u"PTFE", u"ptfe"},        {u"V4a", u"4V"},
    {u"Zink", u"zink"},
};

// The expressions of the text from each occurrence of the opening text to the next ")", both
// included (the rest of the text when no ")" follows).
QStringList expressionsOf(const QString& text, const QString& opening)
{
    // Scans left to right and continues behind each hit, so hits do not overlap. "gw(2.5),gw 3"
    // with the opening "gw" gives "gw(2.5)" and then "gw 3", since no bracket closes the second
    // one. The opening text must not be empty, because an empty one is found again at the end of
    // the text and the loop would not finish.
    QStringList result;
    qsizetype from = 0;
    while ((from = text.indexOf(opening, from)) >= 0) {
        const qsizetype close = text.indexOf(u')', from);
        const qsizetype end = close < 0 ? text.size() : close + 1;
        result.append(text.mid(from, end - from));
        from = end;
    }
    return result;
}

// The text without the "gw" and "sik" expressions, doubled commas collapsed and the commas at
// either end removed.
QString withoutGroundWater(QString text)
{
    // The expressions are collected once per opening, before anything is removed. Each removal
    // shifts the text behind it, so every expression is searched anew instead of being cut at a
    // remembered position. "fS,gw(2.5),ms" becomes "fS,,ms" here and "fS,ms" after the comma
    // clean-up.
    for (const QString& opening : {u"gw"_s, u"sik"_s})
        for (const QString& expression : expressionsOf(text, opening))
            text.remove(text.indexOf(expression), expression.size());
    // One pass is not enough for longer runs: ",,," turns into ",," first and needs a second pass
    // to become a single comma.
    while (text.contains(u",,"_s))
        text.replace(u",,"_s, u","_s);
    while (text.startsWith(u','))
        text.remove(0, 1);
    while (text.endsWith(u','))
        text.chop(1);
    return text;
}

// Reads a depth with either a decimal comma or a decimal point, so "3,50" and "3.50" both give
// 3.5. Empty or unreadable text gives 0, which callers cannot tell from a real depth of 0; where
// that matters they must test for empty text first.
double groundWaterDepthOf(const QString& text)
{
    bool ok = false;
    const double value = QString(text).trimmed().replace(u',', u'.').toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace
} // namespace TK_KolvexObject_ConvertSEP3_impl

using namespace TK_KolvexObject_ConvertSEP3_impl;

// Accepts a bare year or a full date text. ADate is meaningful only when the result is true.
bool CONVERT_ReadGroundWaterDate(const QString& AText, double& ADate)
{
    const QString text = AText.trimmed();
    // Four digits are taken as a year and stand for its first of January: "1998" becomes 1 January
    // 1998. The year must lie after 1900 and not after the current one, so "1900" is refused. Such
    // a text does not go on to the general date parser, which keeps a four-digit number from being
    // read in another way.
    if (text.size() == 4 && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) {
        const int year = text.toInt();
        if (year > 1900 && year <= QDate::currentDate().year())
            return TryEncodeDate(year, 1, 1, ADate);
        return false;
    }
    return !text.isEmpty() && TryParseDateText(text, FormatSettings(), ADate);
}

// The first exact match in the table wins, and case counts. A material without an entry comes back
// unchanged. None of the codes is itself a material text of the table, so a value that is already
// converted passes through untouched.
QString CONVERT_SEP3PipeMaterialCode(const QString& AMaterial)
{
    for (const auto& [text, code] : kPipeMaterials)
        if (AMaterial == QStringView(text))
            return QString::fromUtf16(code);
    return AMaterial;
}

// Appends to the list and leaves its earlier content alone, so the blocks of several objects can
// follow each other. The caller decides whether a block is worth writing; with no error lines the
// heading would still be added.
void CONVERT_SEP3AddErrorBlock(const QString& ALongName, const QString& AShortName, const TStringList& AnErrorLines,
                               TStringList& AnErrList)
{
    AnErrList.Add(QString());
    // The slash appears only when there is a short name. The underline is as long as the whole
    // head, including the colon and the trailing blank: "Bohrung 1/B1: " gets 14 equals signs.
    const QString head = ALongName + (AShortName.isEmpty() ? QString() : u"/"_s + AShortName) + u": "_s;
    AnErrList.Add(head);
    AnErrList.Add(QString(head.size(), u'='));
    AnErrList.Add(QString());
    for (qsizetype i = 0; i < AnErrorLines.Count(); ++i)
        AnErrList.Add(AnErrorLines[i]);
}

// Writes the title record for one layer version. The callers run it before the layer step, with
// the counter value that the layer step is then given.
void TKClass_KolvexObject::CONVERT_SEP3VersionTitle(qint32 VersionCounter, const TKClass_KolvexObject& SourceObject)
{
    QString titleDesc;
    if (!TTABS_GetTITDesc(vttps_Layer, titleDesc))
        return;
    TKClass_Table* titles = TABLES_TableNeeded(titleDesc);
    if (!titles)
        return;
    // Version 0 takes over a first title record that already exists, for instance one copied with
    // the head data, instead of adding a second one. Later versions get a record of their own.
    TKClass_Record* record = VersionCounter == 0 && titles->GetRecordCount() > 0 ? titles->GetRecord(0)
                                                                                  : titles->AppendObjectRecord(false);
    // These column numbers fit the S3SCHTIT layout only, so the defaults are written just for that
    // table.
    if (sameText(titleDesc, u"S3SCHTIT")) {
        record->SetValue(2, QString::number(VersionCounter));
        record->SetValue(11, u"ERST"_s);
        record->SetValue(13, u"1"_s);
        record->SetValue(12, u"0"_s);
    }
    // The second version of the standard group is the interpreted one. This must follow the
    // defaults above, as it overwrites columns 11 and 13 that they have just set.
    if (groupOf(SourceObject) == TSourceGroup::Standard && VersionCounter == 1) {
        record->SetValue(11, u"HSM_"_s);
        record->SetValue(13, u"2"_s);
    }
    // The PRAD2 source lists its layer versions in a table of its own, so one call writes the
    // titles for all of them. For the other groups the pointer stays null and the loop below does
    // not run.
    const TKClass_Table* versions =
        groupOf(SourceObject) == TSourceGroup::PRAD2 ? SourceObject.TABLES_FindTable(u"PRA2SVST"_s) : nullptr;
    for (qsizetype j = 0; versions && j < versions->GetRecordCount(); ++j) {
        // The first listed version uses the record prepared above; further ones are appended and
        // named by position, so the second is "SV02" and the third "SV03".
        TKClass_Record* title = record;
        if (j > 0) {
            title = titles->AppendObjectRecord(false);
            title->SetValue(11, u"SV0"_s + QString::number(j + 1));
            title->SetValue(13, u"1"_s);
            title->SetValue(12, u"0"_s);
        }
        // Replaces the counter in column 2 by the version number from the source. Going through an
        // integer normalises the text: " 07" becomes "7", and text that is no number becomes "0".
        title->SetValue(2, QString::number(versions->GetRecord(j)->GetValue(u"INTV"_s).trimmed().toInt()));
    }
}

// Turns the ground water pictures of a layer table into one record per series and then takes the
// ground water expressions out of the layer texts. It therefore changes the source object too, and
// has to run before the layers are converted.
void TKClass_KolvexObject::CONVERT_SEP3GroundWater(TKClass_KolvexObject& SourceObject, const QString& LayerTabDesc,
                                                   TKClass_Table& GroundWaterTable)
{
    TSVO_GWaterPics pictures;
    SourceObject.GWATER_CalculatePictures(LayerTabDesc, pictures, {});
    // Without pictures the target keeps the records it has; it is emptied only when there is
    // something to replace them.
    if (pictures.IsEmpty())
        return;
    // This also drops ground water records that an earlier head copy may have put into the same
    // table. The pictures computed from the layers take their place.
    GroundWaterTable.GetTableData()->ClearRecords();
    GroundWaterTable.GetTableData()->WasUpdateC = true;
    TKClass_Table* layers = SourceObject.TABLES_FindTable(LayerTabDesc);
    // Both indexes stay at -1 without a layer table. A missing ZUSATZ field also gives a negative
    // index, and then no text is read or cleaned.
    const qint32 depthTo = layers ? layers->GetTableStructure()->GetDepthToFldNr() : -1;
    const qint32 zusatz = layers ? layers->GetFieldDefs()->FindFieldIndex(u"ZUSATZ"_s) : -1;

    // The series by their numbers compared as decimal texts.
    std::map<QString, std::vector<TSVO_GWaterPic>> series;
    // The text key decides the order of the new records: series "10" comes before series "2".
    // Within a series the pictures keep the order in which they were calculated, which matters
    // below, where the first one to claim a column gets it.
    for (const TSVO_GWaterPic& picture : pictures)
        series[QString::number(picture.SNumb)].push_back(picture);

    const TKClass_FieldDefs* fields = GroundWaterTable.GetFieldDefs();
    for (auto& [key, pics] : series) {
        // The series number doubles as the record index of the layer that the pictures belong to.
        const qint32 number = pics.front().SNumb;
        TKClass_Record* layer = layers && number >= 0 ? layers->GetRecord(number) : nullptr;
        const QString text = layer && zusatz >= 0 ? layer->GetValue(zusatz) : QString();
        // Taken from the original text before it is cleaned in step 7. Steps 2 and 6 both look up
        // depths in this list.
        const QStringList expressions = expressionsOf(text, u"gw"_s);

        // 1.
        TKClass_Record* R = GroundWaterTable.AppendObjectRecord(false);
        bool dated = false;
        double latest = 0.0;

        // 2.
        if (std::count_if(pics.begin(), pics.end(), [](const TSVO_GWaterPic& p) { return p.GWType == 1; }) > 1) {
            // Several pictures of type 1 would compete for column 2. The first one whose depth is
            // found in an expression is given another type: 2 when it sits in the first
            // expression, 3 when it sits in a later one. It then goes to column 3 or 4 and leaves
            // column 2 to another picture. The loop stops after one change.
            for (TSVO_GWaterPic& picture : pics) {
                if (picture.GWType != 1)
                    continue;
                const QString depth = FloatToStrShort(picture.LG);
                // The depth is searched as text, so the match depends on the expression writing
                // the number the way FloatToStrShort does. An index equal to the list size means
                // no expression holds it, and the picture keeps its type.
                const qsizetype at = std::find_if(expressions.begin(), expressions.end(),
                                                  [&](const QString& e) { return e.contains(depth); }) -
                                     expressions.begin();
                if (at >= expressions.size())
                    continue;
                picture.GWType = at == 0 ? 2 : 3;
                break;
            }
        }

        // 3.
        std::vector<TSVO_GWaterPic> left;
        for (const TSVO_GWaterPic& picture : pics) {
            qint32 field = -1;
            QString kind;
            // Types 1, 11 and 12 share column 2; the latter two also record their kind in column
            // 9. A type not listed here has no column and ends up among the leftovers.
            switch (picture.GWType) {
            case 1: field = 2; break;
            case 4: field = 6; break;
            case 11: field = 2; kind = u"gwa"_s; break;
            case 12: field = 2; kind = u"gwg"_s; break;
            case 13: field = 5; break;
            case 2: field = 3; break;
            case 3: field = 4; break;
            default: break;
            }
            // A column is filled once. With two pictures for column 2 the first stays, and the
            // second goes to the leftovers instead of overwriting it.
            if (field >= 0 && R->GetValue(field).isEmpty()) {
                R->SetValue(field, FloatToStrFixedDot(picture.LG, 2));
                if (!kind.isEmpty())
                    R->SetValue(9, kind);
            } else {
                left.push_back(picture);
            }
            double date = 0.0;
            // The date is looked for in each picture, including those that found no column, and
            // the latest one wins. The flag lets the first readable date through whatever its
            // numeric value is.
            if (CONVERT_ReadGroundWaterDate(picture.Txt, date) && (!dated || date > latest)) {
                latest = date;
                dated = true;
            }
        }

        // 4.
        if (R->GetValue(2).isEmpty() && (!R->GetValue(3).isEmpty() || !R->GetValue(4).isEmpty())) {
            // Only column 3 or 4 is filled, so column 2 gets a depth derived from the layers: the
            // lower depth of the layer above, or 0 for the first layer. With series number 3 the
            // value comes from record 2, and "3,2" there is written as "3.20". The mark "ts" in
            // column 9 tells such a value from one that was read.
            const TKClass_Record* before = layers && number > 0 ? layers->GetRecord(number - 1) : nullptr;
            R->SetValue(2, FloatToStrFixedDot(before ? groundWaterDepthOf(before->GetValue(depthTo)) : 0.0, 2));
            R->SetValue(9, u"ts"_s);
        }

        // 5.
        if (dated) {
            // The field's own definition formats the date, so the text fits the column. The
            // day-month-year form is used only if the table has no column 7.
            const TKClass_FieldDef* def = fields->Count() > 7 ? fields->GetFieldDef(7) : nullptr;
            R->SetValue(7, def ? def->GetDateTimeAsString(latest) : DateToStrDMYDecoded(latest));
        }

        // 6.
        if (!left.empty()) {
            QStringList kept;
            // Pictures without a column are not lost as long as an expression names their depth:
            // that expression is kept word for word in column 18. Going through the expressions
            // rather than the pictures keeps their order and avoids writing one twice when several
            // leftovers match it.
            for (const QString& expression : expressions) {
                const bool holds = std::any_of(left.begin(), left.end(), [&](const TSVO_GWaterPic& p) {
                    return expression.contains(FloatToStrShort(p.LG));
                });
                if (holds)
                    kept.append(expression);
            }
            R->SetValue(18, kept.join(u','));
        }

        // 7.
        if (layer && zusatz >= 0) {
            // The values now live in the ground water record, so the layer text must not carry
            // them into the SEP3 layers as well. The "sik" expressions go too, although step 6
            // collects only "gw" ones. The layer is written only if the text really changed.
            const QString cleaned = withoutGroundWater(text);
            if (cleaned != text)
                layer->SetValue(zusatz, cleaned);
        }
    }
}

// Fills this object from the source, in an order that matters: head data first, then ground water,
// which cleans the layer texts, then the layers, then the secondary tables. The source is not
// read-only here: its layer texts may change, and in the in-place case the results are written
// into it.
void TKClass_KolvexObject::CONVERT_SEPToSEP3(TKClass_KolvexObject& SourceKolvexObject, TStringList& AnErrList,
                                             TLayerStatistic* AStatisticObj,
                                             TKClass_ObjectConvertOptions* AObjectConvertOptions,
                                             TKClass_SvzCodeTransformer* ASvzTransformer)
{
    TKClass_KolvexObject& source = SourceKolvexObject;
    const TSourceGroup group = groupOf(source);
    const QString sourceType = source.GetObjectDescriptor();
    const TKClass_DictCodeTransformer* transformer = CONVERT_GetTransformer();
    const TKClass_DictCodeTransformDictionaries* rules =
        transformer ? transformer->GetDictCodeTransformDictionaries() : nullptr;

    // 1.
    const bool titleOK = TABLES_TableNeeded(u"S3SCHTIT"_s) != nullptr;
    const bool inPlace = group == TSourceGroup::PMV && !titleOK;
    TStringList errorLines;
    TStringList interpretationCodes;
    // Without a layer code transformer this list stays empty, and no interpreted second version is
    // made further down.
    if (ASvzTransformer) {
        if (const TKClass_SvzCodeTransformDictionary* strat =
                ASvzTransformer->GetDictionary(u"KLAR"_s, u"CODE"_s, u"S3STRAT"_s))
            strat->GetListForDestinationClass(u"I:"_s, interpretationCodes);
    }
    // The copy must come first, since the code transformation works on the records that it has put
    // into the target.
    const auto copyAndTransform = [&](const QString& from, const QString& to, const TStringList* renames) {
        TABLES_AssignDataByFieldName(&source, from, to, renames);
        CONVERT_TransformTableCodes(source.TABLES_FindTable(from), TABLES_FindTable(to));
    };
    // Emptying the collected lines afterwards keeps them out of any later block.
    const auto writeErrorBlock = [&]() {
        CONVERT_SEP3AddErrorBlock(m_Sep3LocName, m_Sep3ShortName, errorLines, AnErrList);
        errorLines.Clear();
    };

    // 2. Head.
    if (group == TSourceGroup::Standard || group == TSourceGroup::CityState || group == TSourceGroup::PRAD2 ||
        (group == TSourceGroup::PMV && titleOK)) {
        if (const TKClass_TableStructure* general = source.TABLES_FindGenDataStructure()) {
            const QString generalDesc = general->Description()->Tab_Desc();
            copyAndTransform(generalDesc, u"S3STAMM"_s, nullptr);
            // Only the combination of an empty height system and GK3 coordinates sets a default.
            // It runs after the copy into S3STAMM so that the copy cannot overwrite it.
            if (source.GENDATA_GetFieldContent(u"HOEHENSYS"_s).isEmpty() &&
                source.GENDATA_GetFieldContent(u"KOORDSYS"_s) == u"GK3"_s)
                GENDATA_SetFieldContent(u"HSYS"_s, u"NN"_s, true, false);
            // The two names are kept in the object because the heading of the error block is built
            // from them later.
            m_Sep3LocName = source.GENDATA_GetFieldContent(u"LONGNAME"_s);
            m_Sep3ShortName = source.GENDATA_GetFieldContent(u"SHORTNAME"_s);
            // The general data also feed these two tables, but only where the transformation rules
            // name them as a destination.
            for (const QString& table : {u"S3ARCHIV"_s, u"S3GRUNDW"_s})
                if (rules && rules->HasDestination(table))
                    copyAndTransform(generalDesc, table, nullptr);
            if (sourceType == u"SSGD4022"_s) {
                const TKClass_Table* sheet = source.TABLES_FindTable(u"D4022_01"_s);
                TKClass_Table* head = TABLES_FindTable(u"S3STAMM"_s);
                const qint32 notes = head ? head->GetFieldDefs()->FindFieldIndex(u"NOTIZSTM"_s) : -1;
                const TKClass_FieldDef* notesDef = notes >= 0 ? head->GetFieldDefs()->GetFieldDef(notes) : nullptr;
                // A memo field takes one note per line; any other field type gets them in one
                // line, separated by commas.
                const QString separator = notesDef && notesDef->Field_TypeC().toUpper() == u'M' ? u"\r\n"_s : u", "_s;
                // Sheet and head records belong together by position, and the shorter table ends
                // the loop. Notes already present stay in front: with "alt" in a non-memo field
                // and project number 7 the result is "alt, Projektnummer: 7".
                for (qsizetype i = 0; sheet && notes >= 0 && i < sheet->GetRecordCount() && i < head->GetRecordCount();
                     ++i) {
                    TKClass_Record* record = head->GetRecord(i);
                    const std::pair<const char16_t*, const char16_t*> parts[] = {
                        {u"D_FACHAUFS", u"Fachaufsicht: "}, {u"D_TAGESBER", u"Tagesbericht: "},
                        {u"D_PRJNUM", u"Projektnummer: "}};
                    for (const auto& [field, label] : parts) {
                        const QString value = sheet->GetRecord(i)->GetValue(QString::fromUtf16(field));
                        if (value.isEmpty())
                            continue;
                        const QString note = record->GetValue(notes);
                        const QString text = QString::fromUtf16(label) + value;
                        record->SetValue(notes, note.isEmpty() ? text : note + separator + text);
                    }
                }
            }
        }
    } else if (group == TSourceGroup::State) {
        TABLES_AssignDataByFieldName(&source, u"SSGVOKST"_s, u"S3STAMM"_s, nullptr);
        const TKClass_Table* state = source.TABLES_FindTable(u"SSGVOKST"_s);
        TKClass_Table* head = TABLES_FindTable(u"S3STAMM"_s);
        // Name and short name are each written to two fields of the copied record. With several
        // pairs the last one supplies the names for the error block.
        for (const auto& [from, record] : TABLES_CopiedRecordPairs(state, head)) {
            m_Sep3LocName = from->GetValue(u"LONGNAME"_s);
            record->SetValueByFieldName(u"LONGNAME"_s, m_Sep3LocName);
            record->SetValueByFieldName(u"ANAME"_s, m_Sep3LocName);
            m_Sep3ShortName = from->GetValue(u"SHORTNAME"_s);
            record->SetValueByFieldName(u"SHORTNAME"_s, m_Sep3ShortName);
            record->SetValueByFieldName(u"AKBEZ"_s, m_Sep3ShortName);
        }
        CONVERT_TransformTableCodes(state, head);
        for (const QString& table : {u"S3ARCHIV"_s, u"S3GRUNDW"_s, u"S3SNDREG"_s, u"S3SCHTIT"_s, u"S3ASBSTM"_s}) {
            if (!rules || !state || state->GetRecordCount() == 0)
                break;
            TStringList inputs;
            // A table is filled only if at least one of the source fields that its rules read has
            // content in the first record. This avoids records that would hold nothing from the
            // source.
            rules->DestinationSrcFieldList(table, inputs);
            bool hasValue = false;
            for (qsizetype k = 0; k < inputs.Count() && !hasValue; ++k)
                hasValue = !state->GetRecord(0)->GetValue(inputs[k]).isEmpty();
            if (hasValue)
                copyAndTransform(u"SSGVOKST"_s, table, nullptr);
        }
    }

    // 3. Ground water.
    QString groundWaterSource;
    // Groups not listed here leave the name empty and skip the whole ground water step.
    switch (group) {
    case TSourceGroup::Standard:
    case TSourceGroup::CityState: groundWaterSource = u"SSGSVGEO"_s; break;
    case TSourceGroup::PMV: groundWaterSource = u"PMVSCHGE"_s; break;
    case TSourceGroup::State: groundWaterSource = u"VOKSVGEO"_s; break;
    case TSourceGroup::PRAD2: groundWaterSource = u"PRA2SVDA"_s; break;
    default: break;
    }
    if (!groundWaterSource.isEmpty()) {
        // This first calculation only answers whether there are pictures, so that the target table
        // is not requested for nothing. CONVERT_SEP3GroundWater calculates them again for itself.
        TSVO_GWaterPics probe;
        if (source.GWATER_CalculatePictures(groundWaterSource, probe, {})) {
            TKClass_Table* target =
                inPlace ? source.TABLES_TableNeeded(u"PMVGRWS3"_s) : TABLES_TableNeeded(u"S3GRUNDW"_s);
            if (target)
                CONVERT_SEP3GroundWater(source, groundWaterSource, *target);
        }
    }

    // 4 to 8. Layers, only with the SEP3 petrography dictionary.
    if (GetDictionaryByDescriptor(u"S3PETRO"_s)) {
        // One counter runs through all versions of the object, so titles and layers have to use it
        // in step.
        qint32 counter = 0;
        if (group == TSourceGroup::Standard || group == TSourceGroup::State || group == TSourceGroup::CityState ||
            (group == TSourceGroup::PMV && titleOK)) {
            const QString layerDesc = sameText(sourceType, u"BWSTDLOC")  ? u"BWSVZGEO"_s
                                      : group == TSourceGroup::State    ? u"VOKSVGEO"_s
                                      : group == TSourceGroup::PMV      ? u"PMVSCHGE"_s
                                                                        : u"SSGSVGEO"_s;
            TKClass_Table* layers = source.TABLES_FindTable(layerDesc);
            TKClass_Table* dest = TABLES_TableNeeded(u"S3SCHDAT"_s);
            if (layers && dest && layers->GetRecordCount() > 0) {
                CONVERT_SEP3VersionTitle(counter, source);
                CONVERT_SEP3LayerTable(source, *layers, *dest, 0, 0, false, errorLines, counter, AStatisticObj,
                                       AObjectConvertOptions, ASvzTransformer);
                // A second, interpreted version is made when column 3 of any layer contains one of
                // the codes. Empty codes are skipped because every text contains the empty string,
                // which would mark each object as interpreted.
                bool interpreted = false;
                for (qsizetype i = 0; i < layers->GetRecordCount() && !interpreted; ++i) {
                    const QString strat = layers->GetRecord(i)->GetValue(3);
                    for (qsizetype k = 0; k < interpretationCodes.Count() && !interpreted; ++k)
                        interpreted = !interpretationCodes[k].isEmpty() && strat.contains(interpretationCodes[k]);
                }
                if (interpreted) {
                    // The same layers are converted once more into the same target, this time with
                    // the interpretation switch on and under a title of their own.
                    CONVERT_SEP3VersionTitle(counter, source);
                    CONVERT_SEP3LayerTable(source, *layers, *dest, 0, 0, true, errorLines, counter, AStatisticObj,
                                           AObjectConvertOptions, ASvzTransformer);
                }
            }
            if (errorLines.Count() > 0)
                writeErrorBlock();
        } else if (group == TSourceGroup::Layered) {
            try {
                // Up to five versions lie in the tables SHSVZV01 to SHSVZV05. A missing or empty
                // one is passed over without a title record, so gaps leave no empty version
                // behind.
                for (qint32 n = 1; n <= 5; ++n) {
                    TKClass_Table* layers = source.TABLES_FindTable(u"SHSVZV0"_s + QString::number(n));
                    TKClass_Table* dest = TABLES_TableNeeded(u"S3SCHDAT"_s);
                    if (!layers || !dest || layers->GetRecordCount() == 0)
                        continue;
                    CONVERT_SEP3VersionTitle(counter, source);
                    CONVERT_SEP3LayerTable(source, *layers, *dest, 0, 0, false, errorLines, counter, AStatisticObj,
                                           AObjectConvertOptions, ASvzTransformer);
                }
            } catch (...) {
                // The lines collected so far are handed over before the exception goes on;
                // otherwise the caller would lose them. As in the normal case, a block is written
                // only from three lines upwards.
                if (errorLines.Count() > 2)
                    writeErrorBlock();
                throw;
            }
            if (errorLines.Count() > 2)
                writeErrorBlock();
        } else if (group == TSourceGroup::PRAD2) {
            TKClass_Table* layers = source.TABLES_FindTable(u"PRA2SVDA"_s);
            TKClass_Table* dest = TABLES_TableNeeded(u"S3SCHDAT"_s);
            if (layers && dest && layers->GetRecordCount() > 0) {
                // This single call writes the titles of all versions listed in the source, so the
                // layer step is called once here and not once per version.
                CONVERT_SEP3VersionTitle(counter, source);
                CONVERT_SEP3LayerTable(source, *layers, *dest, 0, 1, false, errorLines, counter, AStatisticObj,
                                       AObjectConvertOptions, ASvzTransformer);
            }
            if (errorLines.Count() > 2)
                writeErrorBlock();
        } else if (inPlace) {
            TKClass_Table* layers = source.TABLES_TableNeeded(u"PMVSCHGE"_s);
            TKClass_Table* dest = source.TABLES_TableNeeded(u"PMVSCHS3"_s);
            // The head step was skipped for this path, so the names for the error block are
            // fetched here.
            m_Sep3LocName = source.GENDATA_GetFieldContent(u"LONGNAME"_s);
            m_Sep3ShortName = source.GENDATA_GetFieldContent(u"SHORTNAME"_s);
            if (layers && dest) {
                // The target belongs to the source object and may still hold the result of an
                // earlier conversion, which must not mix with the new layers.
                dest->GetTableData()->ClearRecords();
                CONVERT_SEP3LayerTable(source, *layers, *dest, -1, 0, false, errorLines, counter, AStatisticObj,
                                       AObjectConvertOptions, ASvzTransformer);
                if (errorLines.Count() > 0)
                    writeErrorBlock();
                // The identifiers are recounted once all layers are in place, and only then are
                // the records marked as newly inserted.
                dest->GetTableData()->RecordIDs_RecountIDs();
                dest->GetTableData()->RecordIDs_SetAllRecordsAsNewInserted();
                dest->GetTableData()->WasUpdateC = true;
            }
        }
    }

    // 9. Secondary tables.
    if (inPlace)
        return;
    // From here on the tables of this object are filled. The in-place path has already returned,
    // because its results stay in the source.
    TABLES_AssignDataByFieldName(&source, u"SSGPROBE"_s, u"S3PROBEN"_s, nullptr);
    if (group == TSourceGroup::Standard || group == TSourceGroup::State || group == TSourceGroup::CityState) {
        // Each entry names the source field and, after the bar, the field in S3ASBFI that receives
        // it. INVKENN can be fed from two source fields, ROHRKENN or MKZ.
        TStringList renames;
        for (const QString& rename : {u"SCHLITZW|INVSCHLITZ"_s, u"ROHRKENN|INVKENN"_s, u"MKZ|INVKENN"_s,
                                      u"MESART|INVMSART"_s, u"GWLNR|INVGWTYP"_s, u"HYDEINH|INVGWHYD"_s,
                                      u"GWSTOCK|INVGWSTOC"_s})
            renames.Add(rename);
        const bool city = group == TSourceGroup::CityState;
        copyAndTransform(city ? u"MULFILTR"_s : u"ASBFILTR"_s, u"S3ASBFI"_s, &renames);
        // The city source uses its own borehole table if it has one and otherwise falls back to
        // the general one.
        copyAndTransform(city && source.TABLES_FindTable(u"MULBOHRL"_s) ? u"MULBOHRL"_s : u"ASBBOHRL"_s,
                         u"S3ASBBL"_s, nullptr);
        const std::pair<const char16_t*, const char16_t*> pairs[] = {{u"ASBROHRE", u"S3ASBRO"},
                                                                     {u"ASBSEINB", u"S3ASBSE"},
                                                                     {u"ASBSTAMM", u"S3ASBSTM"},
                                                                     {u"ASBVERFL", u"S3ASBVF"}};
        for (const auto& [from, to] : pairs)
            copyAndTransform(QString::fromUtf16(from), QString::fromUtf16(to), nullptr);
    } else if (group == TSourceGroup::Layered) {
        const std::pair<const char16_t*, const char16_t*> pairs[] = {
            {u"SHAFILTR", u"S3ASBFI"}, {u"SHABOHRL", u"S3ASBBL"},  {u"SHAROHRE", u"S3ASBRO"},
            {u"SHASEINB", u"S3ASBSE"}, {u"SHASTAMM", u"S3ASBSTM"}, {u"SHAVERFL", u"S3ASBVF"}};
        for (const auto& [from, to] : pairs)
            copyAndTransform(QString::fromUtf16(from), QString::fromUtf16(to), nullptr);
    }
    // Runs after the copy and transformation above, for whichever group filled the pipes. Codes
    // already in place are left as they are.
    if (TKClass_Table* pipes = TABLES_FindTable(u"S3ASBRO"_s)) {
        const qint32 material = pipes->GetFieldDefs()->FindFieldIndex(u"ELMAT"_s);
        for (qsizetype i = 0; material >= 0 && i < pipes->GetRecordCount(); ++i) {
            TKClass_Record* record = pipes->GetRecord(i);
            const QString value = record->GetValue(material);
            if (!value.isEmpty())
                record->SetValue(material, CONVERT_SEP3PipeMaterialCode(value));
        }
    }
    if (sourceType == u"SSGD4022"_s) {
        const TKClass_Table* sheet = source.TABLES_FindTable(u"D4022_02"_s);
        TKClass_Table* filters = TABLES_FindTable(u"S3ASBFI"_s);
        if (sheet && sheet->GetRecordCount() > 0 && filters) {
            const TKClass_Record* first = sheet->GetRecord(0);
            for (qint32 n = 1; n <= 3; ++n) {
                const QString suffix = QString::number(n);
                const QString from = first->GetValue(u"D_ABFIVON"_s + suffix);
                const QString to = first->GetValue(u"D_ABFIBIS"_s + suffix);
                // Both depths must be given. An empty text would count as 0 in the comparison
                // below and could hit a filter that starts or ends at 0.
                if (from.trimmed().isEmpty() || to.trimmed().isEmpty())
                    continue;
                for (qsizetype i = 0; i < filters->GetRecordCount(); ++i) {
                    TKClass_Record* record = filters->GetRecord(i);
                    // Depths are compared as numbers, so "3,5" on the sheet matches "3.50" in the
                    // filter table. Every filter with the same range is filled, but a value
                    // already present in INVMBEG is kept.
                    if (groundWaterDepthOf(record->GetValue(u"INVZBEG"_s)) == groundWaterDepthOf(from) &&
                        groundWaterDepthOf(record->GetValue(u"INVZEND"_s)) == groundWaterDepthOf(to) &&
                        record->GetValue(u"INVMBEG"_s).isEmpty()) {
                        record->SetValueByFieldName(u"INVMBEG"_s, first->GetValue(u"D_ABOKPR"_s + suffix));
                        record->SetRecordState(trst_update);
                    }
                }
            }
        }
    }
    if (group == TSourceGroup::Standard || group == TSourceGroup::CityState) {
        TABLES_AssignDataByFieldName(&source, u"SONDREG"_s, u"S3SNDREG"_s, nullptr);
        TABLES_AssignDataByFieldName(&source, u"SONDDATA"_s, u"S3SNDDAT"_s, nullptr);
    } else if (group == TSourceGroup::Layered) {
        TABLES_AssignDataByFieldName(&source, u"SHSNDREG"_s, u"S3SNDREG"_s, nullptr);
        TABLES_AssignDataByFieldName(&source, u"SHSNDDAT"_s, u"S3SNDDAT"_s, nullptr);
    }
    // Goes through the source and target pairs known to the rules, each written as
    // "source|target". This is how tables that were only copied, such as samples and soundings,
    // get their codes transformed if the rules list them.
    if (rules) {
        TStringList pairs;
        rules->GetSourceTabList(pairs);
        for (qsizetype i = 0; i < pairs.Count(); ++i) {
            const QString pair = pairs[i];
            CONVERT_TransformTableCodes(source.TABLES_FindTable(pair.section(u'|', 0, 0)),
                                        TABLES_FindTable(pair.section(u'|', 1)));
        }
    }
    // Comes last so that the tables have their final records when the flags are set.
    TABLES_SetUpdateFlagsBeforeImport();
}
