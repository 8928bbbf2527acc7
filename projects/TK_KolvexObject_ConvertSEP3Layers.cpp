// The layer step of the conversion into SEP3: one table of older coded layer descriptions into
// SEP3 layer records with their sub-layers, notes and trace fields, through one converter per
// layer over one parse tree per call. Also the factory of the layer converters.

#include "projects/KolvexSEP3LayerConverter.h"
#include "projects/TK_KolvexObject.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "layers/sep3/SV_LayerStatistics.h"
#include "layers/sep3/SepKolvexTreeConverter.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <utility>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_ConvertSEP3Layers_impl {
namespace {

constexpr quint16 kMsgLayerDescription = 9017;   // "Schichtenverzeichnis"
constexpr quint16 kMsgLayerWithBottom = 9099;    // "Schicht mit Unterkante %s"

const QString kLineBreak = u"\r\n"_s;
const QString kError = u"-Fehler"_s;
const QString kAlarm = u"!!!"_s;
const QString kLayer = u"Schicht"_s;
const QString kContent = u"Inhalt"_s;
const QString kBottom = u"Unterkante"_s;
// Fills the petrography field of a sub-layer that has neither a parsed code nor an erratum for it.
const QString kNoPetrography = u"KA"_s;
// Replaces the version tag in every record written by a call with interpretation, so those records
// carry no version number in that field.
const QString kInterpretationTag = u"HSM_"_s;

// The SEP3 tree converter behind the layer-converter interface.
class TTreeLayerConverter final : public IKolvexSEP3LayerConverter {
public:
    // The converter is held by value and takes the caller's pointers as they come, so the tree has
    // to outlive this object. The conversion ensures that by creating the tree before its first
    // converter.
    TTreeLayerConverter(TKolvexTreeSEP3* ATree, TLayerStatistic* AStatisticObj,
                        TKClass_ObjectConvertOptions* AObjectConvertOptions,
                        TKClass_SvzCodeTransformer* ASvzTransformer, bool AWithInterpretation)
        : FConverter(ATree, AStatisticObj, AObjectConvertOptions, ASvzTransformer, AWithInterpretation)
    {
    }
    void SetOriginal(const TKClass_Record& ARecord) override { FConverter.SetOriginal(ARecord); }
    void GetOriginal(TKClass_Record& ARecord) const override { FConverter.GetOriginal(ARecord); }
    bool ExtractPetroFromGenese(QString& APetro, QString& AGenese) override
    {
        return FConverter.ExtractPetroFromGenese(APetro, AGenese);
    }
    void CreateTreeSEP1SEP3Prepare(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK) override
    {
        FConverter.CreateTreeSEP1SEP3Prepare(ADefDict, Inhalt, AOK, AUK);
    }
    void CreateTreeSEP1SEP3Modify(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK) override
    {
        FConverter.CreateTreeSEP1SEP3Modify(ADefDict, Inhalt, AOK, AUK);
    }
    // The wrapped converter returns a pointer here, and it is dereferenced untested: a main layer
    // must exist before the call. The conversion asks for it after CreateTreeSEP1SEP3Prepare or
    // CreateTreeSEP1SEP3Modify.
    TSchicht& Hauptschicht() override { return *FConverter.Hauptschicht(); }
    TOriginalLayer& Original() override { return FConverter.Original(); }
    TStringList& KlarList() override { return FConverter.KlarList(); }
    TStringList& ActList() override { return FConverter.ActList(); }
    // Handed out by reference because the conversion empties this list through it once the lines
    // are in the error report.
    TStringList& ErrList() override { return FConverter.ErrList(); }
    QString OrgSchichtText() const override { return FConverter.OrgSchichtText(); }
    QString GetMessageText(const QString& AErrorMessage) override { return FConverter.GetMessageText(AErrorMessage); }
    void MakeSublayers(double AOK, double AUK) override { FConverter.MakeSublayers(AOK, AUK); }
    qsizetype SubLayerCount() const override { return FConverter.SubLayerCount(); }
    TSubSchicht* GetSubLayer(qsizetype AIndex) const override { return FConverter.GetSubLayer(AIndex); }

private:
    TSEP3TreeConverter FConverter;
};

// The factory sits in a function-local static, so it is constructed on first use and can be
// installed during static initialisation of another unit.
TKolvexSEP3ConverterFactory& installedFactory()
{
    static TKolvexSEP3ConverterFactory factory;
    return factory;
}

// A depth text with "," or "." as decimal separator; 0 when it is no number.
double layerDepthOf(const QString& text)
{
    bool ok = false;
    // The conversion works on a copy. "3,25" gives 3.25, while "1.234,5" turns into "1.234.5", is
    // no number and gives 0.
    const double value = QString(text).trimmed().replace(u',', u'.').toDouble(&ok);
    return ok ? value : 0.0;
}

QString listText(const TStringList& list)
{
    QStringList lines;
    for (qsizetype i = 0; i < list.Count(); ++i)
        lines.append(list[i]);
    return lines.join(kLineBreak);
}

// The text added to a field: taken unchanged into an empty field; otherwise each of its
// comma-separated parts the field does not hold yet (ignoring case) is appended with ",".
QString addedToField(const QString& current, const QString& text)
{
    // An empty field takes the text as it is, including repeated parts and spaces, because the
    // comparison below starts from parts already held.
    if (current.isEmpty())
        return text;
    // Parts are compared trimmed and without case, but the existing text keeps its spelling. "fS,
    // mS" plus "ms,gS" gives "fS, mS,gS": "ms" counts as held and "gS" is new.
    QStringList held;
    for (const QString& part : current.split(u','))
        held.append(part.trimmed());
    QString result = current;
    for (const QString& raw : text.split(u',')) {
        const QString part = raw.trimmed();
        if (part.isEmpty() || held.contains(part, Qt::CaseInsensitive))
            continue;
        result += u',' + part;
        // Noting the new part at once keeps a part that occurs twice in the added text from being
        // appended twice.
        held.append(part);
    }
    return result;
}

// The erratum keys with their source field (from f) and their sub-layer field (from s).
struct TErratumKey {
    // Holds the colon as well, since the lookups compare it with the entry cut just behind its
    // first colon. The comparison respects case.
    const char16_t* Key;
    qint32 SourceField;   // -1: not applied to the main layer
    qint32 SubField;      // -1: not applied to sub-layers
};
// In every row the sub-layer field is the source field plus 5, for example 4 and 9 for "P:". A
// main layer's erratum goes back into the source record, a sub-layer's straight into its
// destination record.
constexpr TErratumKey kErrataKeys[] = {
    {u"S:", 3, 8},  {u"P:", 4, 9},   {u"G:", 5, 10},  {u"F:", 6, 11},  {u"Z:", 7, 12},
    {u"E:", 8, 13}, {u"B:", 9, 14},  {u"V:", 10, 15}, {u"R:", 11, 16}, {u"K:", 12, 17},
};

// A destination record of the call: writes only into fields the table has, so the trace fields
// of the customers' layouts are harmless elsewhere.
class TDestRecord {
public:
    // The field count is taken once, here. Without field definitions it is 0, which turns all
    // writes into no-ops and all reads into empty texts. The record is only pointed to, not owned.
    TDestRecord(TKClass_Record* ARecord, const TKClass_FieldDefs* AFields)
        : FRecord(ARecord), FCount(AFields ? qint32(AFields->Count()) : 0)
    {
    }
    // Field numbers below 0 or past the last field are dropped silently. A table of 25 fields
    // takes numbers 0 to 24, and a write to field 25 has no effect.
    void Set(qint32 field, const QString& value) const
    {
        if (field >= 0 && field < FCount)
            FRecord->SetValue(field, value);
    }
    QString Get(qint32 field) const { return field >= 0 && field < FCount ? FRecord->GetValue(field) : QString(); }
    TKClass_Record* Record() const { return FRecord; }

private:
    TKClass_Record* FRecord;
    qint32 FCount;
};

bool isMemoField(const TKClass_FieldDefs* fields, qint32 field)
{
    // The range is tested before the definition is fetched. A field the table lacks counts as no
    // memo, which sends the messages to the remark field s + 13 instead.
    const TKClass_FieldDef* def = fields && field >= 0 && field < fields->Count() ? fields->GetFieldDef(field) : nullptr;
    return def && def->Field_TypeC().toUpper() == u'M';
}

} // namespace
} // namespace TK_KolvexObject_ConvertSEP3Layers_impl

using namespace TK_KolvexObject_ConvertSEP3Layers_impl;

void InstallKolvexSEP3ConverterFactory(TKolvexSEP3ConverterFactory AFactory)
{
    // Replaces the factory for all later converters. Passing an empty one brings the tree
    // converter back, because the creation below tests the factory first.
    installedFactory() = std::move(AFactory);
}

std::unique_ptr<IKolvexSEP3LayerConverter> CreateKolvexSEP3LayerConverter(
    TKolvexTreeSEP3* ATree, TLayerStatistic* AStatisticObj, TKClass_ObjectConvertOptions* AObjectConvertOptions,
    TKClass_SvzCodeTransformer* ASvzTransformer, bool AWithInterpretation)
{
    // An installed factory has precedence, and its result is returned as it is, even when it is
    // null.
    if (const TKolvexSEP3ConverterFactory& factory = installedFactory())
        return factory(ATree, AStatisticObj, AObjectConvertOptions, ASvzTransformer, AWithInterpretation);
    return std::make_unique<TTreeLayerConverter>(ATree, AStatisticObj, AObjectConvertOptions, ASvzTransformer,
                                                 AWithInterpretation);
}

// Each source record yields one main record, followed by its sub-layer records. The codes are
// first prepared in place in the source record, then parsed into the destination fields, so the
// source changes during the call until GetOriginal receives it at the end of the layer. The
// numbered steps depend on their order: later ones overwrite or extend fields of earlier ones and
// read lists that step 12 empties.
void TKClass_KolvexObject::CONVERT_SEP3LayerTable(TKClass_KolvexObject& SourceObject, TKClass_Table& SourceTable,
                                                  TKClass_Table& DestTable, qint32 DestOffset, qint32 SourceOffset,
                                                  bool WithInterpretation, TStringList& AnErrorLines,
                                                  qint32& VersionCounter, TLayerStatistic* AStatisticObj,
                                                  TKClass_ObjectConvertOptions* AObjectConvertOptions,
                                                  TKClass_SvzCodeTransformer* ASvzTransformer)
{
    // Most destination fields are counted from s and the source fields from f. Depths, layer
    // number and counter come as absolute numbers from the table structures.
    const qint32 s = DestOffset;
    const qint32 f = SourceOffset;
    const TKClass_TableStructure* sourceStructure = SourceTable.GetTableStructure();
    const TKClass_TableStructure* destStructure = DestTable.GetTableStructure();
    const TKClass_FieldDefs* sourceFields = SourceTable.GetFieldDefs();
    const TKClass_FieldDefs* destFields = DestTable.GetFieldDefs();
    const qint32 sourceDepthTo = sourceStructure->GetDepthToFldNr();
    const qint32 destDepthTo = destStructure->GetDepthToFldNr();
    const qint32 destLayerID = destStructure->GetDepthLayerIDFld();
    const qint32 destCounter = destStructure->GetDepthLayerCntFld();
    const qint32 destDepthFrom = destStructure->GetDepthFromFldNr();
    const qint32 sourceFieldCount = qint32(sourceFields->Count());
    const bool pradSource = SourceObject.GetObjectDescriptor().compare(u"PRADSTV2"_s, Qt::CaseInsensitive) == 0;
    const bool layeredSource = SourceObject.GetObjectDescriptor().compare(u"SHSTDAGD"_s, Qt::CaseInsensitive) == 0;
    // Decides where messages go: into s + 20 when that field exists as a memo, otherwise behind
    // the text in s + 13.
    const bool memoNote = isMemoField(destFields, s + 20);
    // Without a configuration or its special functions both network switches are false and no
    // trace fields are written.
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSpecialFunctions* special = config ? config->GetConfigSpecialFunctions() : nullptr;
    const bool brusk = special && special->NetworkBRUSK();
    const bool fesk = special && special->NetworkFESK();
    // Counter 0 gives "ERST", 1 gives "SV02" and 2 gives "SV03". The tag can be fixed before the
    // loop because the counter moves on only at the end of the call.
    const QString versionTag =
        VersionCounter == 0 ? u"ERST"_s : u"SV0"_s + QString::number(VersionCounter + 1);

    // One parse tree for the whole call, shared by its converters.
    TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    const qsizetype count = SourceTable.GetRecordCount();
    TKActionScope action(m_Sep3LocName, qint32(count));
    KolvexInteraction().SetMax(qint32(count));
    KolvexInteraction().SetActionTxt(m_Sep3LocName);

    // Lets structure fields that are missing (a negative number) or lie behind the last source
    // field read as empty text.
    const auto sourceValue = [&](const TKClass_Record& S, qint32 field) {
        return field >= 0 && field < sourceFieldCount ? S.GetValue(field) : QString();
    };
    // The order matters, since later writes replace earlier ones: the PRADSTV2 value, taken from
    // the field just before the lower depth, replaces the counter in field 2, and the
    // interpretation tag replaces the version tag. A text that is no whole number becomes 0.
    const auto setVersionFields = [&](const TDestRecord& R, const TKClass_Record& S) {
        if (s >= 0)
            R.Set(2, QString::number(VersionCounter));
        R.Set(s + 18, versionTag);
        if (pradSource && s >= 0)
            R.Set(2, QString::number(sourceValue(S, sourceDepthTo - 1).trimmed().toInt()));
        if (WithInterpretation)
            R.Set(s + 18, kInterpretationTag);
    };

    bool firstErrorBlock = true;
    qint32 layerID = 0;
    // Source records hold just their bottom depth, so the top is the bottom of the layer before.
    // Bottoms of 1.2 and 3.5 give the spans 0 to 1.2 and 1.2 to 3.5, which requires records in
    // depth order.
    double top = 0.0;
    for (qsizetype i = 0; i < count; ++i) {
        TKClass_Record* S = SourceTable.GetRecord(i);
        if (!S)
            continue;
        const QString bottomText = sourceValue(*S, sourceDepthTo);
        const double bottom = layerDepthOf(bottomText);
        const QString bottomShown = FloatToStrShortLocal(bottom);

        // 1.
        if (!WithInterpretation && AStatisticObj)
            ++AStatisticObj->m_LayerCnt;
        if (AStatisticObj)
            AStatisticObj->m_PetCodes.Clear();
        QString layerErr;
        bool errorFlag = false;

        // 2, 3.
        const TDestRecord D(DestTable.AppendObjectRecord(false), destFields);
        setVersionFields(D, *S);
        // Stored with a point and four decimals whatever the locale, 3.25 as "3.2500". The
        // localised bottomShown is for display and messages.
        D.Set(destDepthTo, FloatToStrFixedDot(bottom, 4));
        KolvexInteraction().SetActionTxt(bottomShown);
        KolvexInteraction().SetPosition(qint32(i));

        // 4, 5.
        std::unique_ptr<IKolvexSEP3LayerConverter> C = CreateKolvexSEP3LayerConverter(
            tree.get(), AStatisticObj, AObjectConvertOptions, ASvzTransformer, WithInterpretation);
        // Has to come before the first rewrite of the record, since the steps below replace its
        // coded fields.
        C->SetOriginal(*S);
        {
            QString petro = sourceValue(*S, f + SepLayerFields::Petro);
            QString genes = sourceValue(*S, f + SepLayerFields::Genes);
            // Works on copies, and both fields are written back together or not at all.
            if (C->ExtractPetroFromGenese(petro, genes)) {
                S->SetValue(f + SepLayerFields::Petro, petro);
                S->SetValue(f + SepLayerFields::Genes, genes);
            }
        }

        // Spreads the errata of the main layer parsed last. Entries look like "P:text"; those
        // without a colon or with an unknown key are ignored.
        const auto applyMainErrata = [&]() {
            const TStringList& errata = C->Hauptschicht().Errata();
            for (qsizetype e = 0; e < errata.Count(); ++e) {
                const QString entry = errata[e];
                const qsizetype colon = entry.indexOf(u':');
                if (colon < 0)
                    continue;
                const QString key = entry.left(colon + 1);
                const QString text = entry.mid(colon + 1);
                if (key == u"I:"_s) {
                    // The one key that goes straight to the destination. The others change the
                    // source record, where the remaining preparation and the later steps pick them
                    // up.
                    D.Set(s + 19, addedToField(D.Get(s + 19), text));
                    continue;
                }
                for (const TErratumKey& k : kErrataKeys) {
                    if (key == QStringView(k.Key)) {
                        const qint32 field = f + k.SourceField;
                        if (field < sourceFieldCount)
                            S->SetValue(field, addedToField(S->GetValue(field), text));
                        break;
                    }
                }
            }
        };

        // 6.
        const std::pair<const char16_t*, qint32> preparation[] = {
            {u"S3BSBG", SepLayerFields::BeschBg}, {u"S3ZUSAT", SepLayerFields::Zusatz},
            {u"S3FARBE", SepLayerFields::Farb},   {u"S3GENES", SepLayerFields::Genes},
            {u"S3PETRO", SepLayerFields::Petro},  {u"S3STRAT", SepLayerFields::Strat},
            {u"S3PETRO", SepLayerFields::Petro},  {u"S3GENES", SepLayerFields::Genes},
            {u"S3FARBE", SepLayerFields::Farb},   {u"S3ZUSAT", SepLayerFields::Zusatz},
        };
        for (const auto& [dictionary, field] : preparation) {
            const QString value = sourceValue(*S, f + field);
            if (value.isEmpty())
                continue;
            C->CreateTreeSEP1SEP3Prepare(QString::fromUtf16(dictionary), value, top, bottom);
            // The parsed text has to be stored before the errata are applied. An erratum for this
            // same field is then appended to the new text instead of being overwritten by it.
            S->SetValue(f + field, C->Hauptschicht().Schicht());
            applyMainErrata();
        }

        // 7.
        ++layerID;
        D.Set(destLayerID, QString::number(layerID));
        D.Set(destCounter, u"0"_s);

        // 8.
        const TOriginalLayer& original = C->Original();
        // Built after the preparation, so the keep flags have their state at that point. Colour
        // and additions are never kept, so their null text pointer is not used.
        const struct {
            const char16_t* Dictionary;
            const char16_t* Tag;
            qint32 SourceField;
            qint32 DestField;
            bool Keep;
            const QString* OriginalText;
        } codes[] = {
            {u"S3PETRO", u"P", SepLayerFields::Petro, 9, original.KeepPetro, &original.Petro},
            {u"S3GENES", u"G", SepLayerFields::Genes, 10, original.KeepGenes, &original.Genes},
            {u"S3STRAT", u"S", SepLayerFields::Strat, 8, original.KeepStrat, &original.Strat},
            {u"S3FARBE", u"F", SepLayerFields::Farb, 11, false, nullptr},
            {u"S3ZUSAT", u"Z", SepLayerFields::Zusatz, 12, false, nullptr},
        };
        for (const auto& code : codes) {
            // A kept field takes the original text unparsed and so cannot add an error to the
            // layer.
            if (code.Keep) {
                D.Set(s + code.DestField, *code.OriginalText);
                continue;
            }
            const QString value = sourceValue(*S, f + code.SourceField);
            if (value.isEmpty())
                continue;
            const QString tag = QString::fromUtf16(code.Tag);
            // A failure in one field is noted with its row and content, and the loop goes on with
            // the next field. The row number counts source records, so it can be higher than the
            // layer number after skipped ones.
            try {
                C->CreateTreeSEP1SEP3Modify(QString::fromUtf16(code.Dictionary), value, top, bottom);
            } catch (...) {
                layerErr += tag + kError + kAlarm + u" "_s + kLayer + u": "_s + QString::number(i + 1) + u" "_s +
                            kContent + u": "_s + value + u" "_s + kBottom + u": "_s + bottomShown;
                errorFlag = true;
            }
            // Also reached after a caught exception; the field then takes whatever the main layer
            // holds.
            D.Set(s + code.DestField, C->Hauptschicht().Schicht());
            // An error code 12 for petrography adds "P-Fehler: 12 " to the layer's message.
            // Without a statistics object these codes are not looked at.
            if (AStatisticObj && AStatisticObj->HasHauptError()) {
                layerErr += tag + kError + u": "_s + QString::number(AStatisticObj->m_HSErrCode) + u" "_s;
                errorFlag = true;
            }
        }

        // 9.
        const std::pair<qint32, qint32> copies[] = {{13, SepLayerFields::Ergbem}, {14, SepLayerFields::BeschBg},
                                                    {15, SepLayerFields::BeschBv}, {16, SepLayerFields::Gruppe},
                                                    {17, SepLayerFields::Kalk},   {20, SepLayerFields::Bemerk}};
        for (const auto& [destField, sourceField] : copies)
            D.Set(s + destField, sourceValue(*S, f + sourceField));

        // 10.
        if (brusk) {
            D.Set(s + 21, listText(C->KlarList()));
            D.Set(s + 22, listText(C->ActList()));
            D.Set(s + 23, listText(C->ErrList()));
            // The first two parts of the original petrography go into separate fields: "a;b;c"
            // gives "a" and "b", and the third part is not stored.
            const qsizetype semicolon = original.Petro.indexOf(u';');
            if (semicolon >= 0) {
                D.Set(s + 24, original.Petro.left(semicolon));
                D.Set(s + 25, original.Petro.mid(semicolon + 1).section(u';', 0, 0));
            } else {
                D.Set(s + 24, original.Petro);
            }
            D.Set(s + 26, C->OrgSchichtText());
            D.Set(s + 27, sourceValue(*S, f + SepLayerFields::Bemerk));
        }
        // Uses the same fields from s + 21 on as the block above, so its values win if both
        // networks are switched on.
        if (fesk) {
            D.Set(s + 21, C->OrgSchichtText());
            D.Set(s + 22, original.Strat);
            D.Set(s + 23, original.Petro);
            D.Set(s + 24, original.Genes);
            D.Set(s + 25, original.Farb);
            D.Set(s + 26, original.Zusatz);
            D.Set(s + 27, listText(C->KlarList()));
            D.Set(s + 28, listText(C->ActList()));
            D.Set(s + 29, listText(C->ErrList()));
        }

        // 11.
        const QString message = C->GetMessageText(layerErr);
        if (memoNote) {
            // Replaces the remark copied in step 9 by the original remark with the message below
            // it.
            D.Set(s + 20, original.Bemerk.isEmpty() ? message : original.Bemerk + kLineBreak + message);
        } else if (!message.isEmpty()) {
            const QString note = D.Get(s + 13);
            D.Set(s + 13, note.isEmpty() ? message : note + u", "_s + message);
        }

        // 12.
        if (!WithInterpretation && C->ErrList().Count() > 0) {
            // The heading is written at most once per call, ahead of the first layer with errors,
            // and just for SHSTDAGD sources.
            if (layeredSource && firstErrorBlock) {
                AnErrorLines.Add(QString::number(VersionCounter + 1) + u". "_s + GetResMessage(kMsgLayerDescription) +
                                 u":"_s);
                AnErrorLines.Add(QString());
            }
            firstErrorBlock = false;
            AnErrorLines.Add(QString());
            QString head = GetResMessageFmt(kMsgLayerWithBottom, {bottomShown});
            // The message text is a resource that may already end with a colon.
            if (!head.endsWith(u':'))
                head += u':';
            AnErrorLines.Add(head + u" ("_s + C->OrgSchichtText() + u")"_s);
            AnErrorLines.Add(QString());
            TStringList& errors = C->ErrList();
            for (qsizetype e = 0; e < errors.Count(); ++e)
                AnErrorLines.Add(errors[e]);
            // The lines now belong to the error report; the trace fields took their copy in step
            // 10.
            errors.Clear();
        }

        // 13.
        if (C->SubLayerCount() > 0) {
            C->MakeSublayers(top, bottom);
            // The count is read anew on each turn, after MakeSublayers has run.
            for (qsizetype j = 0; j < C->SubLayerCount(); ++j) {
                TSubSchicht* sub = C->GetSubLayer(j);
                if (!sub)
                    continue;
                const QString source = sub->SrcFieldDictionary();
                // The dictionary a sub-layer was parsed with selects its field. With any other
                // dictionary the target is -1 and the parsed text is not stored.
                const qint32 target = source == u"S3PETRO"_s   ? s + 9
                                      : source == u"S3GENES"_s ? s + 10
                                      : source == u"S3STRAT"_s ? s + 8
                                                                 : -1;
                const TDestRecord R(DestTable.AppendObjectRecord(false), destFields);
                setVersionFields(R, *S);
                // The main record's s + 19, collected from its "I:" errata, is repeated in the
                // sub-layers of an interpretation call.
                if (WithInterpretation)
                    R.Set(s + 19, D.Get(s + 19));
                R.Set(destLayerID, QString::number(layerID));
                R.Set(destCounter, QString::number(j + 1));
                R.Set(s + 7, sub->SARTKey());
                const QString subMessage = sub->GetMessageText();
                if (memoNote)
                    R.Set(s + 20, subMessage);
                else
                    R.Set(s + 13, sub->Original());
                if (sub->Fehler() == 0) {
                    if (target >= 0)
                        R.Set(target, sub->Schicht());
                } else {
                    // On an error the code field stays empty and the number goes into s + 20, even
                    // where that field is no memo.
                    R.Set(s + 20, subMessage + kLineBreak + kError + u": "_s + QString::number(sub->Fehler()));
                }
                const TStringList& errata = sub->Errata();
                for (qsizetype e = 0; e < errata.Count(); ++e) {
                    const QString entry = errata[e];
                    const qsizetype colon = entry.indexOf(u':');
                    if (colon < 0)
                        continue;
                    const QString key = entry.left(colon + 1);
                    const QString text = entry.mid(colon + 1);
                    if (key == u"DF:"_s || key == u"DT:"_s) {
                        const qint32 field = key == u"DF:"_s ? destDepthFrom : destDepthTo;
                        // The first depth given wins; a later entry for the same depth does not
                        // replace it.
                        if (R.Get(field).isEmpty())
                            R.Set(field, text);
                        continue;
                    }
                    for (const TErratumKey& k : kErrataKeys) {
                        if (key == QStringView(k.Key)) {
                            R.Set(s + k.SubField, addedToField(R.Get(s + k.SubField), text));
                            break;
                        }
                    }
                }
                // Tested after the errata, because a "P:" entry can still supply the petrography.
                if (R.Get(s + 9).isEmpty())
                    R.Set(s + 9, kNoPetrography);
                if (brusk)
                    R.Set(s + 27, sourceValue(*S, f + SepLayerFields::Bemerk));
            }
        }

        // 14.
        if (!WithInterpretation && AStatisticObj) {
            // Depends on the parse errors of step 8 alone; entries in the converter's error list
            // do not make a layer count as failed. Without interpretation each converted layer
            // lands in exactly one of the two counters.
            if (errorFlag)
                ++AStatisticObj->m_ErrLayerCnt;
            else
                ++AStatisticObj->m_succLayerCnt;
        }

        // 15, 16.
        C->GetOriginal(*S);
        C.reset();
        top = bottom;
        // Cancelling is checked after a finished layer, so no main record is left without its
        // sub-layers. The numbering and the counter below are still updated.
        if (KolvexInteraction().ActionCancelled())
            break;
    }

    DestTable.GetTableData()->RecordIDs_RecountIDs();
    // Gives the next table converted with this counter its own version tag.
    ++VersionCounter;
}
