// The built-in customer conversions of the project object: the older PRAD well model and SEP
// objects into the PRAD2 model, and SEP objects into the city customer's object type.

#include "projects/TK_KolvexObject.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TStringList.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextFiles.h"
#include "layers/convert/TK_DictCodeTransformer.h"
#include "layers/convert/TK_DictCodeTransformers.h"
#include "layers/convert/TK_ObjectConversion.h"
#include "projects/SV_GraphicPics.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QString>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_ConvertCustomer_impl {
namespace {

// Each conversion fills this object from a SEP or older PRAD source, mostly by copying whole
// tables field by field name and then overwriting single fields that need another value. Both
// PRAD2 conversions share setDrillingStart and CONVERT_PRAD2AddLayerTable, which turns one source
// layer table into one numbered layer version. Codes in the well-construction tables are
// translated by applyWellRule after the copy, because it works on pairs of a source record and the
// destination record made from it. The Haldenrup conversion also takes ground-water codes out of
// the source's layer texts, so it changes its source and has to copy the layers last.
const QString kMappingFile = u"SEPTOPRAD2.INI"_s;

// The object types of the SEP family that keep their head data in "SSGKRZT1"; the others use
// "SSGSTDT1".
QString sepHeadTable(const TKClass_KolvexObject& source)
{
    // The comparison ignores case, and a type outside the list falls through to "SSGSTDT1" without
    // an error. A new type with its head data in "SSGKRZT1" has to be added here, since both SEP
    // conversions rely on this choice.
    const QString type = source.GetObjectDescriptor();
    for (const QString& kind : {u"SSGKRZV1"_s, u"SSGBENV1"_s, u"SSGD4022"_s})
        if (type.compare(kind, Qt::CaseInsensitive) == 0)
            return u"SSGKRZT1"_s;
    return u"SSGSTDT1"_s;
}

// A date "dd.mm.yyyy" at its fixed positions.
bool isFixedDate(const QString& text)
{
    // The length test goes with the parse because callers rely on the fixed positions.
    // "01.02.1990" passes; "1.2.1990" is too short and "00.02.1990" has no valid day.
    return text.size() == 10 && QDate::fromString(text, u"dd.MM.yyyy"_s).isValid();
}

// Day, month and year of the source's drilling start into the destination's general data.
void setDrillingStart(TKClass_KolvexObject& destination, const TKClass_KolvexObject& source)
{
    // The text is cut by position without a validity check: "05.11.1987" gives "05", "11" and
    // "1987". A start with unknown parts such as "00.11.1987" is therefore carried over as
    // written, and an empty start writes three empty fields.
    const QString start = source.GENDATA_GetFieldContent(u"BOHRZ_VON"_s);
    destination.GENDATA_SetFieldContent(u"BZEITA_T"_s, start.mid(0, 2), true, false);
    destination.GENDATA_SetFieldContent(u"BZEITA_M"_s, start.mid(3, 2), true, false);
    destination.GENDATA_SetFieldContent(u"BZEITA_J"_s, start.mid(6, 4), true, false);
}

// The mapping of SEP codes into PRAD2 codes: a name/value list read from the text file.
class TCodeMapping {
public:
    explicit TCodeMapping(const QString& text) { FList.SetText(text); }
    // The mapped code when the file has a non-empty value for the code.
    bool Find(const QString& code, QString& mapped) const
    {
        // The out parameter is overwritten even when the result is false, so callers use it only
        // after a hit. A code listed without a value counts as not found and ends up in the remark
        // like an unknown one.
        mapped = FList.Values(code);
        return !mapped.isEmpty();
    }

private:
    TStringList FList;
};

// The field rules of the well-construction copies, each source record against the destination
// record the copy made from it.
enum class TWellRule { None, Drilling, Pipes, Filters, Samples };

// Runs after the table copy and corrects its result. Codes are read from the source record, not
// from the copy, because the destination field is emptied before the lookup; a code without a
// mapping goes into a remark field with a letter in front, so it isn't lost.
void applyWellRule(TWellRule rule, const TCodeMapping& mapping, const TKClass_Table* source, TKClass_Table* dest)
{
    if (rule == TWellRule::None || !dest)
        return;
    // Samples get fixed values that don't depend on the source, so this branch stands before the
    // source check and goes through every destination record instead of the copied pairs.
    if (rule == TWellRule::Samples) {
        for (qsizetype i = 0; i < dest->GetRecordCount(); ++i) {
            TKClass_Record* D = dest->GetRecord(i);
            D->SetValueByFieldName(u"UEBERVON"_s, u"FR"_s);
            D->SetValueByFieldName(u"PMAT"_s, QString());
        }
        return;
    }
    if (!source)
        return;
    QString mapped;
    // Only Drilling, Pipes and Filters get this far, because None and Samples have already
    // returned. The pairing is needed to find the source record a destination record was copied
    // from.
    for (const auto& [S, D] : TKClass_KolvexObject::TABLES_CopiedRecordPairs(source, dest)) {
        switch (rule) {
        case TWellRule::Drilling: {
            // Collects the codes without a mapping for both fields. With method "X" and tool "Y"
            // both unknown it becomes "V:X W:Y"; with only the tool unknown it is "W:Y", without a
            // leading blank.
            QString note;
            D->SetValueByFieldName(u"BLVERF"_s, QString());
            if (const QString method = S->GetValue(u"BLVERF"_s); !method.isEmpty()) {
                if (mapping.Find(method, mapped))
                    D->SetValueByFieldName(u"BLVERF"_s, mapped);
                else
                    note = u"V:"_s + method;
            }
            D->SetValueByFieldName(u"BLWERK"_s, QString());
            if (const QString tool = S->GetValue(u"BLWERK"_s); !tool.isEmpty()) {
                if (mapping.Find(tool, mapped))
                    D->SetValueByFieldName(u"BLWERK"_s, mapped);
                else
                    note += (note.isEmpty() ? QString() : u" "_s) + u"W:"_s + tool;
            }
            // Written in every case, so a remark that came with the copy is replaced, also by an
            // empty text when both codes were mapped.
            D->SetValueByFieldName(u"BLBEM"_s, note);
            break;
        }
        case TWellRule::Pipes:
            // Emptied first, so that an unmapped SEP code can't stay behind in a field that holds
            // PRAD2 codes. Unlike the drilling remark, "AB_BEM" is touched only when the material
            // has no mapping.
            D->SetValueByFieldName(u"ELMAT"_s, QString());
            if (const QString material = S->GetValue(u"ELMAT"_s); !material.isEmpty()) {
                if (mapping.Find(material, mapped))
                    D->SetValueByFieldName(u"ELMAT"_s, mapped);
                else
                    D->SetValueByFieldName(u"AB_BEM"_s, u"M:"_s + material);
            }
            break;
        case TWellRule::Filters:
            // The source keeps this code under another field name, "MESART". The same holds for
            // "GWL" below, which is filled from "GWLNR".
            D->SetValueByFieldName(u"M_ART"_s, QString());
            if (const QString kind = S->GetValue(u"MESART"_s); !kind.isEmpty()) {
                if (mapping.Find(kind, mapped))
                    D->SetValueByFieldName(u"M_ART"_s, mapped);
                else
                    D->SetValueByFieldName(u"BEMERK"_s, u"A:"_s + kind);
            }
            D->SetValueByFieldName(u"GWL"_s, S->GetValue(u"GWLNR"_s));
            D->SetValueByFieldName(u"SCHLITZW"_s, S->GetValue(u"SCHLITZW"_s));
            break;
        default:
            break;
        }
    }
}

// The ground-water pictures as a list the pairing takes pictures out of.
class TPairingPics : public TSVO_GWaterPics {
public:
    // Works on its own copy of the pictures, so removing pairs leaves the caller's list as it was.
    explicit TPairingPics(const TSVO_GWaterPics& pics)
    {
        FItems.assign(pics.begin(), pics.end());
    }
    void RemoveAt(qsizetype index) { FItems.erase(FItems.begin() + index); }
    // Compares addresses, not contents, so two pictures with equal depth and date stay distinct.
    // The pointer has to come from this same list and be used before the next removal; a null
    // pointer gives -1.
    qsizetype IndexOf(const TSVO_GWaterPic* pic) const
    {
        for (qsizetype i = 0; i < Count(); ++i)
            if (&Item(i) == pic)
                return i;
        return -1;
    }
};

// Depth (2 decimals) and date of a picture into two fields of a water-level record. A text that
// is no date leaves the date field empty.
void writeLevel(TKClass_Record& record, const TKClass_Table& table, qint32 depthField, qint32 dateField,
                const TSVO_GWaterPic& pic)
{
    // The depth is written even when the date can't be read. The date text is parsed first and
    // then formatted by the definition of the target field, so the stored form follows the field
    // and not the layer text.
    record.SetValue(depthField, FloatToStrFixedDot(pic.LG, 2));
    double date = 0.0;
    const TKClass_FieldDef* dateDef = table.GetFieldDefs()->GetFieldDef(dateField);
    if (dateDef && TryParseDateText(pic.Txt.trimmed(), FormatSettings(), date))
        record.SetValue(dateField, dateDef->GetDateTimeAsString(date));
}

} // namespace
} // namespace TK_KolvexObject_ConvertCustomer_impl

using namespace TK_KolvexObject_ConvertCustomer_impl;

// Creates the layer version DestinationVersion and fills it from one source table. The number is
// raised only after success, so a missing or empty table uses up no version. A null result means
// that nothing was copied or that the new version has no head record; in the latter case the
// layers are still copied.
TKClass_Record* TKClass_KolvexObject::CONVERT_PRAD2AddLayerTable(const TKClass_KolvexObject* SourceObject,
                                                                 const QString& SourceTabDesc, qint32 SourceVersion,
                                                                 qint32& DestinationVersion)
{
    const TKClass_Table* source = SourceObject ? SourceObject->TABLES_FindTable(SourceTabDesc) : nullptr;
    if (!source || source->GetRecordCount() == 0)
        return nullptr;
    qsizetype titleIndex = -1;
    TKClass_Table* version = TTABS_CreateNewVersion(vttps_Layer, DestinationVersion, titleIndex);
    if (!version)
        return nullptr;
    TKClass_Record* head = TTABS_GetGenRecordByVersion(vttps_Layer, DestinationVersion);
    if (head) {
        // The head fields in the source carry the version as a suffix: version 1 reads "AUTOR1",
        // "AUFDAT1" and so on. The six values go into fields 3 to 8 in the order of the array, so
        // reordering it would move values to other fields.
        const QString suffix = QString::number(SourceVersion);
        const char16_t* const fields[] = {u"AUTOR", u"AUFDAT", u"UEBERVON", u"QAL", u"ERFNAME", u"ERFDAT"};
        qint32 position = 3;
        for (const char16_t* field : fields)
            head->SetValue(position++, SourceObject->GENDATA_GetFieldContent(QString::fromUtf16(field) + suffix));
    }
    for (qsizetype i = 0; i < source->GetRecordCount(); ++i) {
        const TKClass_Record* from = source->GetRecord(i);
        TKClass_Record* to = version->AppendObjectRecord(false);
        // The destination layout has one more field in front, so every value moves up by one:
        // source field 2 goes to 3 and source field 14 to 15.
        for (qint32 f = 2; f <= 14; ++f)
            to->SetValue(f + 1, from->GetValue(f));
    }
    ++DestinationVersion;
    return head;
}

// Fills this object from the older PRAD model step by step. The head table is copied before single
// head fields are set, so that the set values win over copied ones. A null source leaves the
// object unchanged.
void TKClass_KolvexObject::CONVERT_PRAD1ToPRAD2(const TKClass_KolvexObject* SourceObject)
{
    if (!SourceObject)
        return;
    // 1, 2: head.
    TABLES_AssignDataByFieldName(SourceObject, u"PRADSTAM"_s, u"PRA2STAM"_s, nullptr);
    GENDATA_SetFieldContent(u"ORIGNAME"_s, SourceObject->GENDATA_GetFieldContent(u"LONGNAME"_s), true, false);
    setDrillingStart(*this, *SourceObject);

    // 3: water levels.
    const QString firstMet = SourceObject->GENDATA_GetFieldContent(u"GWM_AN"_s);
    const QString rest = SourceObject->GENDATA_GetFieldContent(u"GWM_RU"_s);
    const QString restDate = SourceObject->GENDATA_GetFieldContent(u"GWM_RUDAT"_s);
    // One filled value out of the three is enough for a record; without any, the water-level table
    // isn't even requested.
    if (!firstMet.isEmpty() || !rest.isEmpty() || !restDate.isEmpty()) {
        if (TKClass_Table* levels = TABLES_TableNeeded(u"PRA2GRDW"_s)) {
            TKClass_Record* record = levels->AppendObjectRecord(false);
            record->SetValue(2, firstMet);
            record->SetValue(3, rest);
            if (!restDate.isEmpty()) {
                // A complete date goes into field 4 as a whole. A date with unknown parts, such as
                // "00.05.1987", would not be valid there and is split into day "00", month "05"
                // and year "1987" in fields 9 to 11.
                if (isFixedDate(restDate)) {
                    record->SetValue(4, restDate);
                } else {
                    record->SetValue(9, restDate.mid(0, 2));
                    record->SetValue(10, restDate.mid(3, 2));
                    record->SetValue(11, restDate.mid(6, 4));
                }
            }
        }
    }

    // 4: each layer table that has records becomes the next version.
    qint32 destinationVersion = 1;
    // The helper raises the number only for a table with records. If "PRADSVV1" is empty and
    // "PRADSVV2" is filled, the second table becomes version 1, so the versions have no gaps.
    for (const QString& table : {u"PRADSVV1"_s, u"PRADSVV2"_s, u"PRADSVV3"_s})
        CONVERT_PRAD2AddLayerTable(SourceObject, table, 1, destinationVersion);
    qint32 editedRecordID = -1;
    TTABS_UpdateTempTables(19, SVTabs, -1, -1, editedRecordID);

    // 5: well construction, samples (the sample field "PART" is "PENTA" in the PRAD2 model; the
    // rename list maps it without touching the source's type definition), soundings.
    const std::pair<const char16_t*, const char16_t*> copies[] = {
        {u"PRADBOHR", u"PRA2BOHR"}, {u"PRADVERF", u"PRA2VERF"}, {u"PRADROHR", u"PRA2ROHR"},
        {u"PRADSEIN", u"PRA2SEIN"}, {u"PRADSPUE", u"PRA2SPUE"}, {u"PRADFILT", u"PRA2FILT"}};
    for (const auto& [from, to] : copies)
        TABLES_AssignDataByFieldName(SourceObject, QString::fromUtf16(from), QString::fromUtf16(to), nullptr);
    TStringList renames;
    renames.Add(u"PART|PENTA"_s);
    TABLES_AssignDataByFieldName(SourceObject, u"PRADPROB"_s, u"PRA2PROB"_s, &renames);
    TABLES_AssignDataByFieldName(SourceObject, u"SONDREG"_s, u"PRA2SNDR"_s, nullptr);
    TABLES_AssignDataByFieldName(SourceObject, u"SONDDATA"_s, u"PRA2SNDD"_s, nullptr);

    // 6.
    TABLES_SetUpdateFlagsBeforeImport();
}

// Converts a SEP source with two layers of code translation: the fixed mapping file, used for the
// well-construction fields, and the optional transformers. The latter run only when the caller has
// installed one before the call.
void TKClass_KolvexObject::CONVERT_SEPToPRAD2(const TKClass_KolvexObject* SourceObject,
                                             const TKClass_ObjectConversion* AObjConversion)
{
    if (!SourceObject)
        return;
    // 1: the code mapping; a missing file raises the file-open error and stops the conversion.
    const TKClass_KolvexConfig* config = ProgramConfig();
    // Without a configuration the folder is empty, and the file name is then looked up relative to
    // the current directory.
    const TKClass_KolvexConfigSystem* system = config ? config->GetConfigSystem() : nullptr;
    const QString folder = system ? system->SyslibFolder() : QString();
    const QString mappingPath = EFO_FindPathNoCase(QDir(folder).filePath(kMappingFile));
    // Loaded before the first write, so a failure here leaves this object untouched. Moving it
    // below the head step could leave a half-converted object behind.
    const TCodeMapping mapping(LoadTextFile(mappingPath));

    // 2: head.
    const QString headTable = sepHeadTable(*SourceObject);
    TABLES_AssignDataByFieldName(SourceObject, headTable, u"PRA2STAM"_s, nullptr);
    GENDATA_SetFieldContent(u"ORIGNAME"_s, SourceObject->GENDATA_GetFieldContent(u"LONGNAME"_s), true, false);
    setDrillingStart(*this, *SourceObject);
    GENDATA_SetFieldContent(u"BRGZWECK"_s, QString(), true, false);
    // The source decides here, not the copied field: a value present in the source is kept and
    // only a missing one becomes "F".
    if (SourceObject->GENDATA_GetFieldContent(u"KOORDFIN"_s).isEmpty())
        GENDATA_SetFieldContent(u"KOORDFIN"_s, u"F"_s, true, false);
    GENDATA_SetFieldContent(u"HFIND"_s, u"F"_s, true, false);
    for (const QString& field : {u"ERFNAME"_s, u"ERFDAT"_s, u"AUTOR"_s, u"AUFDAT"_s})
        GENDATA_SetFieldContent(field, QString(), true, false);
    GENDATA_SetFieldContent(u"VERTR"_s, u"2"_s, true, false);
    GENDATA_SetFieldContent(u"UEBERVON"_s, u"FR"_s, true, false);
    // Calculated from this object's coordinates, so it has to come after the head copy that brings
    // them in.
    GENDATA_SetFieldContent(u"TK25"_s,
                            KolvexTK25SheetText(GENDATA_GetFieldContentReal(u"XCOORD"_s),
                                                GENDATA_GetFieldContentReal(u"YCOORD"_s)),
                            true, false);
    // The head takes its stratigraphy from the last layer record; with 12 layers that is the
    // record with index 11. Without layers the field keeps what the head copy gave it.
    const TKClass_Table* layers = SourceObject->TABLES_FindTable(u"SSGSVGEO"_s);
    if (layers && layers->GetRecordCount() > 0)
        GENDATA_SetFieldContent(u"STRAT"_s, layers->GetRecord(layers->GetRecordCount() - 1)->GetValue(u"STRAT"_s),
                                true, false);

    // 3: the general transformer the caller installed.
    const bool transform = CONVERT_GetTransformer() != nullptr;
    if (transform)
        CONVERT_TransformTableCodes(SourceObject->TABLES_FindTable(headTable), TABLES_FindTable(u"PRA2STAM"_s));

    // 4: the layer description becomes version 1.
    qint32 destinationVersion = 1;
    // The SEP head has its own fields for author and date, so fields 3 to 5, which the helper
    // filled from suffixed names, are overwritten here. There is nothing to correct when no
    // version or no head record came back.
    if (TKClass_Record* head = CONVERT_PRAD2AddLayerTable(SourceObject, u"SSGSVGEO"_s, 0, destinationVersion)) {
        head->SetValue(3, SourceObject->GENDATA_GetFieldContent(u"BEARBEITER"_s));
        head->SetValue(4, SourceObject->GENDATA_GetFieldContent(u"BEARB_DAT"_s));
        head->SetValue(5, u"FR"_s);
    }
    qint32 editedRecordID = -1;
    TTABS_UpdateTempTables(19, SVTabs, -1, -1, editedRecordID);

    // 5: well construction, samples and soundings.
    const struct {
        const char16_t* From;
        const char16_t* To;
        TWellRule Rule;
    } pairs[] = {
        {u"ASBBOHRL", u"PRA2BOHR", TWellRule::Drilling}, {u"ASBVERFL", u"PRA2VERF", TWellRule::None},
        {u"ASBROHRE", u"PRA2ROHR", TWellRule::Pipes},    {u"ASBSEINB", u"PRA2SEIN", TWellRule::None},
        {u"ASBFILTR", u"PRA2FILT", TWellRule::Filters},  {u"SSGPROBE", u"PRA2PROB", TWellRule::Samples},
        {u"SONDDATA", u"PRA2SNDD", TWellRule::None},     {u"SONDREG", u"PRA2SNDR", TWellRule::None},
    };
    const TKClass_DictCodeTransformers* tableTransformers =
        AObjConversion ? AObjConversion->GetDictTransformers() : nullptr;
    // The order within a turn matters: the copy creates the records, the rule corrects their
    // fields, and a transformer registered under the destination table's name works last. A table
    // without one keeps the result of its rule.
    for (const auto& pair : pairs) {
        const QString from = QString::fromUtf16(pair.From);
        const QString to = QString::fromUtf16(pair.To);
        TABLES_AssignDataByFieldName(SourceObject, from, to, nullptr);
        const TKClass_Table* source = SourceObject->TABLES_FindTable(from);
        TKClass_Table* dest = TABLES_FindTable(to);
        applyWellRule(pair.Rule, mapping, source, dest);
        if (!transform || !tableTransformers)
            continue;
        if (const TKClass_DictCodeTransformer* transformer = tableTransformers->GetDictTransformer(to)) {
            CONVERT_InitTransformer(transformer);
            CONVERT_TransformTableCodes(source, dest);
        }
    }

    // 6.
    TABLES_SetUpdateFlagsBeforeImport();
}

// The source is not const because collecting the ground-water pictures takes their codes out of
// its layer table. The layer copy at the end depends on that: made earlier, it would still carry
// the codes and the levels would appear twice.
void TKClass_KolvexObject::CONVERT_SEPToHaldenrup(TKClass_KolvexObject& SourceObject)
{
    // 1: copies by field name.
    const std::pair<QString, const char16_t*> copies[] = {
        {sepHeadTable(SourceObject), u"HLDKRZT1"}, {u"D4022_01"_s, u"D4022_01"}, {u"D4022_02"_s, u"D4022_02"},
        {u"SSGPROBE"_s, u"HLDPROBE"},              {u"ASBBOHRL"_s, u"HLDBOHRL"}, {u"ASBVERFL"_s, u"HLDVERFL"},
        {u"ASBROHRE"_s, u"HLDROHRE"},              {u"ASBSEINB"_s, u"HLDSEINB"}, {u"ASBFILTR"_s, u"HLDFILTR"},
        {u"ASBSTAMM"_s, u"HLDSTAMM"},              {u"SONDDATA"_s, u"SONDDATA"}, {u"SONDREG"_s, u"SONDREG"},
    };
    for (const auto& [from, to] : copies)
        TABLES_AssignDataByFieldName(&SourceObject, from, QString::fromUtf16(to), nullptr);

    // 2: the ground-water levels leave the source's layer texts and go into the water-level table.
    TGWaterTypeSet removed;
    // These are the types handled below: 2 and 3 in the pair loop, 1, 4 and 7 as singles. A type
    // added here also needs a branch there, or its level would leave the layer text without
    // reaching the table.
    for (const size_t type : {1u, 2u, 3u, 4u, 7u})
        removed.set(type);
    TSVO_GWaterPics pictures;
    if (SourceObject.GWATER_CalculatePictures(u"SSGSVGEO"_s, pictures, removed) && !pictures.IsEmpty()) {
        if (TKClass_Table* levels = TABLES_TableNeeded(u"HLDGW"_s)) {
            TPairingPics list(pictures);
            // Pairs: a fall or a rise with the level it pairs with.
            for (;;) {
                // The search restarts from the front in each turn because removals shift the
                // positions. Each turn removes at least the picture it found, so the loop ends
                // when no type 2 or 3 is left.
                qsizetype index = -1;
                for (qsizetype i = 0; i < list.Count() && index < 0; ++i)
                    if (list.Item(i).GWType == 2 || list.Item(i).GWType == 3)
                        index = i;
                if (index < 0)
                    break;
                // A copy, not a reference, because the list entry may move when the partner is
                // removed and the values are still needed afterwards.
                const TSVO_GWaterPic picture = list.Item(index);
                TKClass_Record* record = levels->AppendObjectRecord(false);
                record->SetValue(2, picture.GWType == 2 ? u"gwf"_s : u"gws"_s);
                // FindSecondGW gets the list entry itself rather than the copy, and the pointer it
                // returns is turned into a position by address. No partner gives -1 and a record
                // with one level.
                const qsizetype partner = list.IndexOf(list.FindSecondGW(list.Item(index)));
                if (partner >= 0) {
                    // With a partner, its level takes fields 3 and 4 and the fall or rise goes to
                    // 6 and 7. Without one, the fall or rise itself takes 3 and 4.
                    writeLevel(*record, *levels, 3, 4, list.Item(partner));
                    writeLevel(*record, *levels, 6, 7, picture);
                    list.RemoveAt(partner);
                    // Removing an earlier entry moves the picture down by one: with the picture at
                    // 4 and its partner at 1, it now stands at 3. Without this step the removal
                    // below would hit the wrong picture.
                    if (partner < index)
                        --index;
                } else {
                    writeLevel(*record, *levels, 3, 4, picture);
                }
                list.RemoveAt(index);
            }
            // Singles.
            for (const TSVO_GWaterPic& picture : list) {
                QString kind;
                switch (picture.GWType) {
                case 1: kind = u"gwa"_s; break;
                case 4: kind = u"gwr"_s; break;
                case 7: kind = u"gwsw"_s; break;
                // Leaves the switch and goes on with the next picture, so no record without a kind
                // is appended.
                default: continue;
                }
                TKClass_Record* record = levels->AppendObjectRecord(false);
                record->SetValue(2, kind);
                writeLevel(*record, *levels, 3, 4, picture);
            }
            // Marks the table as changed by hand, as this method doesn't end with the
            // TABLES_SetUpdateFlagsBeforeImport call that closes the PRAD2 conversions.
            levels->GetTableData()->WasUpdateC = true;
        }
    }

    // 3: the layers, without the moved codes.
    TABLES_AssignDataByFieldName(&SourceObject, u"SSGSVGEO"_s, u"HLDSVGEO"_s, nullptr);
}
