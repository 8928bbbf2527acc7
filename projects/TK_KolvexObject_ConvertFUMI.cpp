// The conversion of SEP objects into the object type of the FUMI borehole database: head fields
// pair by pair, the coded layer texts through the SEP3 tree converter and the caller's
// conversion tables into the fixed slots of the layer records, and the well-construction tables
// with the built-in translations.

#include "projects/KolvexFUMIConversion.h"
#include "projects/KolvexSEP3LayerConverter.h"
#include "projects/TK_KolvexObject.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_Kolvex.h"
#include "core/util/NumberUtils.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "layers/sep3/SV_LayerStatistics.h"
#include "layers/sep3/SepKolvexTreeConverter.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_ConvertFUMI_impl {
namespace {

// AssignSEPToFUMI converts one SEP object in three steps: head fields, layers, well construction.
// For the layers, TFUMILayerConversion has the converter turn each coded text into entries, whose
// positions are separated by bars, and FumiPlaceEntry spreads these over numbered record fields by
// the slot table below. Parts that form their own group become extra records behind the main
// record of the layer. The well-construction tables are first copied by field name, and then coded
// fields are overwritten through the rule tables. In the tables searched by contained key, the
// order of the rows decides the result.
constexpr TFumiSlotRule kSlotRules[] = {
    {2, 2, {8, 9}},
    {3, 5, {10, 12, 14, 16, 18}},
    {4, 5, {11, 13, 15, 17, 19}},
    {6, 1, {22}},
    {7, 5, {23, 25, 27, 29, 31}},
    {8, 5, {24, 26, 28, 30, 32}},
    {9, 1, {40}},
    {10, 1, {43}},
    {11, 1, {36}},
    {12, 1, {37}},
    {13, 1, {35}},
};

// Searched for the first key contained in the text, so the order is part of the rule.
// "Trockenbohrung mit Schnecke" gives "TDSN" because "Schnecke" stands before "Trocken"; swapped,
// it would give "T".
constexpr TFumiKeyRule kDrillingMethodRules[] = {
    {u"Schappe", u"SB"},
    {u"Pürckhauer", u"SB"},
    {u"Gestängefreifall", u"B"},
    {u"Seilschlag", u"B"},
    {u"Unbekannt", u"B"},
    {u"Drehbohr", u"B"},
    {u"Gegenspül", u"B"},
    {u"Tellerbohr", u"B"},
    {u"Seilbohr", u"B"},
    {u"Saugstrahl", u"B"},
    {u"Drillbohr", u"B"},
    {u"Schnecke", u"TDSN"},
    {u"Trocken", u"T"},
    {u"Spülmeißel", u"SP"},
    {u"Rotary", u"SP"},
    {u"Kraftspülkopf", u"SP"},
    {u"Rotationsspül", u"SP"},
    {u"Rammrotationskern", u"KB"},
    {u"Stechrohrkern", u"KB"},
    {u"Seilkern", u"KB"},
    {u"Druckkern", u"KB"},
    {u"Counterflush", u"SPCF"},
    {u"Seilfreifall", u"TSFF"},
    {u"Hammerdrill", u"TSSH"},
    {u"Hammer", u"TSSH"},
    {u"Rammkern", u"RAKB"},
    {u"Schlauchkern", u"SLKB"},
    {u"Saugbohr", u"SPSA"},
    {u"Lufthebe", u"LUHE"},
    {u"Druckspül", u"SPDR"},
    // Never reached: every text holding it holds "Trocken" as well.
    {u"Trockendreh", u"TD"},
};

// Also searched by contained key, first hit wins. "Doppelkernrohr mit Diamantkrone" gives "DK",
// since the core barrel stands before the crown.
constexpr TFumiKeyRule kToolRules[] = {
    {u"Schappe", u"SCHAP"},
    {u"Schnecke", u"SCHN"},
    {u"Sonde", u"K"},
    {u"Schlagrohr", u"K"},
    {u"Rammrotationskernrohr", u"K"},
    {u"Stauchrohr", u"K"},
    {u"Rammkernrohr", u"K"},
    {u"Tellerbohrer", u"MEI"},
    {u"Meißel", u"MEI"},
    {u"Ventilbohrer", u"VEN"},
    {u"Ventilbüchse", u"VEN"},
    {u"offene Bohrkrone", u"HK"},
    {u"Hohlkrone", u"HK"},
    {u"Seilkernrohr", u"SK"},
    {u"Doppelkernrohr", u"DK"},
    {u"Dreifachkernrohr", u"TK"},
    {u"Einfachkernrohr", u"EK"},
    {u"Spirale", u"SPI"},
    {u"Kiespumpe", u"KIS"},
    {u"Vollkrone", u"VK"},
    {u"Hartmetallkrone", u"H"},
    {u"Diamantkrone", u"D"},
    {u"Greifer", u"GR"},
};

// "Stahl" has to stay behind "verz. Stahl", which contains it. In the present order "verz. Stahl"
// gives "SZ"; with the short key in front it would give "ST".
constexpr TFumiKeyRule kMaterialRules[] = {
    {u"PVC", u"VC"},          {u"Kunststoff", u"VC"}, {u"Zink", u"SZ"},   {u"verz. Stahl", u"SZ"},
    {u"Asbestzement", u"FZ"}, {u"Faserzement", u"FZ"}, {u"Keramik", u"SG"}, {u"Beton", u"SG"},
    {u"HDPE", u"HD"},         {u"Holz", u"LM"},        {u"Kupfer", u"CU"},  {u"Stahl", u"ST"},
};

// Compared as whole codes, so short keys such as "bg" and "bgb" don't get in each other's way and
// the order has no effect. Each key appears once; a second row for the same key would never be
// used.
constexpr TFumiKeyRule kBackfillRules[] = {
    {u"ac", u"T"},   {u"tg", u"T"},  {u"tk", u"T"},  {u"ton", u"T"},  {u"tr", u"T"},  {u"ts", u"T"},
    {u"as", u"?"},   {u"nh", u"?"},  {u"unb", u"?"}, {u"fuf", u"?"},  {u"bf", u"BG"}, {u"bg", u"BG"},
    {u"bgb", u"BG"}, {u"bs", u"BG"}, {u"fuk", u"GT"}, {u"fus", u"GT"}, {u"gs", u"GT"}, {u"fik", u"G"},
    {u"fis", u"G"},  {u"brs", u"BS"}, {u"bt", u"ZE"}, {u"gf", u"GF"},
};

// Compared as whole codes, with case. "fik" and "fiki" are therefore different elements, giving
// "G" and "FIKI".
constexpr TFumiTrans kPipeElementRules[] = {
    {u"ak", u""},      {u"bk", u""},     {u"gez", u""},    {u"gw", u""},     {u"kon", u""},    {u"mg", u""},
    {u"pu", u""},      {u"sak", u""},    {u"schr", u""},   {u"spi", u""},    {u"spr", u""},    {u"stl", u""},
    {u"zen", u""},     {u"aus1", u"G"},  {u"aus2", u"G"},  {u"aus3", u"G"},  {u"aus4", u"G"},  {u"aus5", u"G"},
    {u"aus6", u"G"},   {u"fik", u"G"},   {u"fis", u"G"},   {u"ins", u"G"},   {u"ins1", u"G"},  {u"ins2", u"G"},
    {u"ins3", u"G"},   {u"ins4", u"G"},  {u"ins5", u"G"},  {u"ins6", u"G"},  {u"sur", u"RO"},  {u"ueb", u"RO"},
    {u"vor", u"RO"},   {u"fib", u"FI"},  {u"fir", u"FI"},  {u"firs", u"FI"}, {u"fisb", u"FI"}, {u"fiki", u"FIKI"},
    {u"fikt", u"FIKI"}, {u"firl", u"FISB"}, {u"firq", u"FISB"}, {u"bt", u"ZE"}, {u"filo", u"FILO"},
    {u"fisl", u"FISL"}, {u"fiwi", u"FIWI"}, {u"pak", u"DM"}, {u"roto", u"ROTO"},
};

// Head fields: source general-data field, destination general-data field.
constexpr std::pair<QStringView, QStringView> kHeadPairs[] = {
    {u"XCOORD", u"XCOORD"},         {u"YCOORD", u"YCOORD"},       {u"ZCOORDB", u"ZCOORDB"},
    {u"ZCOORDE", u"ZCOORDE"},       {u"SHORTNAME", u"SHORTNAME"}, {u"LONGNAME", u"LONGNAME"},
    {u"TK25", u"TK25"},             {u"HOEHENFIN", u"HFIND"},     {u"DATENSICHERH", u"VERTR"},
    {u"BRGART", u"ART"},            {u"KOORDFIN", u"RHF"},        {u"PROJEKT", u"BEMERKUNG"},
    {u"AUFTRAG", u"AUFGEB"},        {u"BEARBEITER", u"AUFG"},     {u"BEARB_DAT", u"AUFG_DAT"},
    {u"KOMMENTAR", u"BEMERKUNG"},   {u"AUTOR", u"USERID"},        {u"BRGORT", u"ORT"},
    {u"BOHRFIRMA", u"UNTERN"},
};

// The fields of the "FUMISCHV" records written here.
constexpr qint32 kLayerNumber = 2;
// Set only in sub-records, counting from 1 within a layer; the main record is written without it.
constexpr qint32 kSubCounter = 3;
constexpr qint32 kSubCode = 7;
constexpr qint32 kColour1 = 20;
constexpr qint32 kColour2 = 21;
// First of three consecutive fields, 41 to 43, which are addressed as kStrat1 + k.
constexpr qint32 kStrat1 = 41;
// Keeps the four source texts of the layer, joined with slashes, so the uncoded input can still be
// compared with the converted fields.
constexpr qint32 kOriginalTexts = 45;

// The line of a five-slot text whose parts cannot all be kept.
const QString kIgnoredEntryText = u"Unterkante %1: Eintrag mit mehr als fünf Teilen nicht übernommen: %2"_s;

// Only the letters a-z become capitals.
QString asciiUpper(QStringView text)
{
    // Letters outside a-z stay as they are: "Spül" becomes "SPüL". A text written with a capital
    // "Ü" is therefore not matched by a key with "ü", while plain letters match in either case.
    QString result = text.toString();
    for (QChar& c : result)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return result;
}

// The conversion of the layer table of one call.
class TFUMILayerConversion {
public:
    // Holds references only, so the converter and the three conversion lists have to outlive the
    // object. The caller uses it as a temporary within one statement.
    TFUMILayerConversion(IKolvexSEP3LayerConverter& AConverter, const TStringList& APetroConvList,
                         const TStringList& AGeneseConvList, const TStringList& AStratConvList)
        : FConverter(AConverter)
        , FPetroConvList(APetroConvList)
        , FGeneseConvList(AGeneseConvList)
        , FStratConvList(AStratConvList)
    {
    }

    // The layers of Source into Dest (emptied by the caller); the error lines of the layers
    // into AErrorLines.
    void Run(const TKClass_Table& Source, TKClass_Table& Dest, TStringList& AErrorLines)
    {
        // Source and destination number their depth fields differently, so each field number is
        // asked from its own table structure, once for all records.
        const qint32 sourceTo = Source.GetTableStructure()->GetDepthToFldNr();
        const qint32 destTo = Dest.GetTableStructure()->GetDepthToFldNr();
        double top = 0.0;
        for (qsizetype i = 0; i < Source.GetRecordCount(); ++i) {
            const TKClass_Record* S = Source.GetRecord(i);
            // Only the lower edge is read; the upper edge is the lower edge of the record before,
            // starting at 0. Lower edges 1.5 and 4 give the layers 0 to 1.5 and 1.5 to 4, so the
            // records need to be in depth order.
            const double bottom = S->GetValueReal(sourceTo);
            ConvertLayer(*S, i, top, bottom, Dest, destTo, AErrorLines);
            top = bottom;
        }
    }

private:
    // Writes one main record and then its sub-records, in the order petrography, genesis. FEntries
    // and FGroups are refilled by every GetFUMIText call, so their contents have to be placed
    // before the next text is converted. The main record is still written to after sub-records
    // have been appended, so the table must keep its records at fixed addresses.
    void ConvertLayer(const TKClass_Record& S, qsizetype index, double top, double bottom, TKClass_Table& Dest,
                      qint32 destTo, TStringList& AErrorLines)
    {
        // Sub-layers the genesis or the stratigraphy of the layer before left behind are not
        // this layer's.
        FConverter.ClearSubLayers();
        // The members below describe the current layer and are read by the helper methods, so all
        // of them are set again before the first record is appended.
        FLayerErrors.Clear();
        FBottom = bottom;
        FDest = &Dest;
        FLayerNumber = QString::number(index + 1);
        FCounter = 0;

        // 1.
        TKClass_Record* R = Dest.AppendObjectRecord(false);
        R->SetValue(kLayerNumber, FLayerNumber);
        R->SetValue(destTo, FloatToStrFixedDot(bottom, 4));

        // 2: stratigraphy.
        const QString strat = S.GetValue(SepLayerFields::Strat);
        // The default for a missing or unconverted stratigraphy: split at the bar it gives an
        // empty part 0 and "#" as part 1, so field 41 gets "#" and fields 42 and 43 stay empty.
        QString stratEntry = u"|#"_s;
        if (!strat.isEmpty()) {
            // Stratigraphy and genesis pass 0 and 1 where petrography passes the real depths of
            // the layer.
            FConverter.CreateTreeSEP1SEP3(u"S3STRAT"_s, strat, 0, 1);
            FConverter.GetFUMIText(FEntries, FGroups, 1, FStratConvList);
            // Just the first entry is used, and the groups are not looked at, so stratigraphy
            // never creates sub-records.
            if (FEntries.Count() > 0)
                stratEntry = FEntries.Strings(0);
        }
        const QStringList stratFields = stratEntry.split(u'|');
        // Part 0 is skipped: "x|a|b|c" puts a, b and c into fields 41 to 43. An entry with fewer
        // parts gives empty texts instead of an index error.
        for (qint32 k = 0; k < 3; ++k)
            R->SetValue(kStrat1 + k, stratFields.value(k + 1).trimmed());

        // 3: colour.
        QString colour = S.GetValue(SepLayerFields::Farb).toUpper();
        // Done after the change to capitals, so "bu" is caught too, and only for the first
        // occurrence. "bu,gr" becomes "BT,GR" and is then split into "BT" and "GR".
        if (const qsizetype bu = colour.indexOf(u"BU"_s); bu >= 0)
            colour.replace(bu, 2, u"BT"_s);
        // A comma guarantees at least two parts, so both accesses are within range. Further
        // colours are left out here but stay readable in the original texts.
        if (colour.contains(u',')) {
            const QStringList parts = colour.split(u',');
            R->SetValue(kColour1, parts.at(0).trimmed());
            R->SetValue(kColour2, parts.at(1).trimmed());
        } else {
            R->SetValue(kColour1, colour);
        }

        // 4: petrography with its sub-layers.
        const QString petro = S.GetValue(SepLayerFields::Petro);
        if (!petro.isEmpty()) {
            // The first tree reads the whole source text; the second is built from the main
            // layer's text alone. The entries taken after that go into the main record, while the
            // sub-layers are handled one by one below.
            FConverter.CreateTreeSEP1SEP3(u"S3PETRO"_s, petro, top, bottom);
            FConverter.CreateTreeSEP3(u"S3PETRO"_s, FConverter.Hauptschicht().Schicht(), top, bottom);
            FConverter.GetFUMIText(FEntries, FGroups, 0, FPetroConvList);
            PlaceEntries(*R, FEntries);
            // The sub-layers empty the converter's error list: its lines so far are kept first.
            TakeConverterErrors();
            // Has to follow TakeConverterErrors, as the lines collected for the main layer would
            // otherwise be gone.
            FConverter.MakeSublayers(top, bottom);
            for (qsizetype k = 0; k < FConverter.SubLayerCount(); ++k) {
                const TSubSchicht* layer = FConverter.GetSubLayer(k);
                // A missing sub-layer gives empty texts instead of a crash. The text built below
                // wraps the layer in its kind: kind "K" with text "T" becomes "S,K(T)".
                const QString kind = layer ? layer->SARTKey() : QString();
                const QString layerText = layer ? layer->Schicht() : QString();
                const QString text = u"S,"_s + kind + u'(' + layerText + u')';
                FConverter.CreateTreeSEP3(u"S3PETRO"_s, text, top, bottom);
                FConverter.GetFUMIText(FEntries, FGroups, 0, FPetroConvList);
                // For a sub-layer only the groups are used. The entries of this conversion are not
                // placed, so the main record keeps what the main layer gave it.
                AppendSubRecords();
            }
            // Genesis starts without the sub-layers of the petrography.
            FConverter.ClearSubLayers();
        }

        // 5: genesis.
        const QString genes = S.GetValue(SepLayerFields::Genes);
        // Genesis entries go into the same main record as the petrography, so they can use only
        // the slots it left empty. Sub-records made here go on with the layer's count: after two
        // from the petrography, the first one gets 3.
        if (!genes.isEmpty()) {
            FConverter.CreateTreeSEP1SEP3(u"S3GENES"_s, genes, 0, 1);
            FConverter.GetFUMIText(FEntries, FGroups, 0, FGeneseConvList);
            PlaceEntries(*R, FEntries);
            AppendSubRecords();
        }

        // 6.
        R->SetValue(kOriginalTexts, strat + u'/' + petro + u'/' + S.GetValue(SepLayerFields::Farb) + u'/' + genes);

        // 7.
        TakeConverterErrors();
        // A layer without error lines adds nothing. Otherwise its block is a blank line, a heading
        // with the lower edge and the petrography text, another blank line and then the collected
        // lines.
        if (FLayerErrors.Count() > 0) {
            AErrorLines.Add(QString());
            QString head = GetResMessageFmt(9099, {FloatToStrLocal(bottom)});
            if (!head.endsWith(u':'))
                head += u':';
            AErrorLines.Add(head + u" ("_s + petro + u')');
            AErrorLines.Add(QString());
            AErrorLines.AddStrings(FLayerErrors);
        }
    }

    // One sub-record per group, its entries placed into it.
    void AppendSubRecords()
    {
        // The constant view keeps the loop from detaching the shared list. The counter is raised
        // before use, so numbering starts at 1, and it is reset per layer, not per call.
        for (const TFUMIGroup& group : std::as_const(FGroups)) {
            ++FCounter;
            TKClass_Record* sub = FDest->AppendObjectRecord(false);
            sub->SetValue(kLayerNumber, FLayerNumber);
            sub->SetValue(kSubCounter, QString::number(FCounter));
            sub->SetValue(kSubCode, group.Code);
            PlaceEntries(*sub, group.Entries);
        }
    }

    // Each entry is placed separately, so one that doesn't fit has no effect on the others. An
    // entry with ignored parts gives one line that quotes the whole entry, however many of its
    // texts were too long.
    void PlaceEntries(TKClass_Record& ARecord, const TStringList& AEntries)
    {
        for (qsizetype k = 0; k < AEntries.Count(); ++k) {
            QStringList ignored;
            FumiPlaceEntry(ARecord, AEntries.Strings(k), ignored);
            if (ignored.isEmpty())
                continue;
            // The converter's lines so far are fetched first, so that the new line stands behind
            // them and the list keeps the order of events.
            TakeConverterErrors();
            FLayerErrors.Add(kIgnoredEntryText.arg(FloatToStrLocal(FBottom), AEntries.Strings(k)));
        }
    }

    void TakeConverterErrors()
    {
        // Copy and clear belong together: without clearing, the next call would add the same lines
        // again.
        FLayerErrors.AddStrings(FConverter.ErrList());
        FConverter.ErrList().Clear();
    }

    IKolvexSEP3LayerConverter& FConverter;
    const TStringList& FPetroConvList;
    const TStringList& FGeneseConvList;
    const TStringList& FStratConvList;
    // Working storage, refilled by each conversion of a text; nothing in it is carried from one
    // layer to the next.
    TStringList FEntries;
    QList<TFUMIGroup> FGroups;
    TStringList FLayerErrors;
    // Not owned. It is set for each layer and lets AppendSubRecords reach the destination table.
    TKClass_Table* FDest = nullptr;
    QString FLayerNumber;
    qint32 FCounter = 0;
    double FBottom = 0.0;
};

// Each record of the source table against the destination record copied from it.
template <typename Rule>
void translateRecords(const TKClass_KolvexObject& source, const QString& from, TKClass_KolvexObject& destination,
                      const QString& to, Rule rule)
{
    // Needs the table copy to have run before, since the pairs are formed from the copied records.
    // The rule gets the source read-only and changes just the destination record.
    const auto pairs =
        TKClass_KolvexObject::TABLES_CopiedRecordPairs(source.TABLES_FindTable(from), destination.TABLES_FindTable(to));
    for (const auto& [S, D] : pairs)
        rule(*S, *D);
}

} // namespace
} // namespace TK_KolvexObject_ConvertFUMI_impl

using namespace TK_KolvexObject_ConvertFUMI_impl;

// These functions give access to the tables above without copying them. The arrays are constants
// with static lifetime, so a span stays valid for the whole run.
std::span<const TFumiSlotRule> FumiSlotRules() { return kSlotRules; }
std::span<const TFumiKeyRule> FumiDrillingMethodRules() { return kDrillingMethodRules; }
std::span<const TFumiKeyRule> FumiToolRules() { return kToolRules; }
std::span<const TFumiKeyRule> FumiMaterialRules() { return kMaterialRules; }
std::span<const TFumiKeyRule> FumiBackfillRules() { return kBackfillRules; }
std::span<const TFumiTrans> FumiPipeElementRules() { return kPipeElementRules; }

// Finds the first row whose key occurs anywhere in the text, ignoring the case of a-z. Without a
// hit ACode keeps its old value, so callers have to check the result before using it.
bool FumiContainedKeyCode(std::span<const TFumiKeyRule> ARules, const QString& AText, QString& ACode)
{
    const QString text = asciiUpper(AText);
    for (const TFumiKeyRule& rule : ARules) {
        if (text.contains(asciiUpper(rule.Key))) {
            ACode = rule.Code.toString();
            return true;
        }
    }
    return false;
}

// The key has to equal the whole text, including case: "ton" is found in the backfill table, "Ton"
// is not. ACode is left alone when there is no hit.
bool FumiExactKeyCode(std::span<const TFumiKeyRule> ARules, const QString& AText, QString& ACode)
{
    for (const TFumiKeyRule& rule : ARules) {
        if (rule.Key == AText) {
            ACode = rule.Code.toString();
            return true;
        }
    }
    return false;
}

// Works like FumiExactKeyCode, but is bound to its own table because the rows are of another type.
bool FumiPipeElementCode(const QString& AText, QString& ACode)
{
    for (const TFumiTrans& row : kPipeElementRules) {
        if (row.SourceKey == AText) {
            ACode = row.DestKey.toString();
            return true;
        }
    }
    return false;
}

// Places one entry completely or not at all. All values are first collected, and false is returned
// at the first position without room, with both the record and AIgnoredParts unchanged. Positions
// without a row in the slot table, such as 0, 1 and 5, are not read.
bool FumiPlaceEntry(TKClass_Record& ARecord, const QString& AEntry, QStringList& AIgnoredParts)
{
    const QStringList positions = AEntry.split(u'|');
    // The values of this entry, written only when every position fits.
    QHash<qint32, QString> placed;
    // Looks at the values waiting to be written before the record itself, so a slot this entry has
    // already claimed counts as taken.
    const auto isEmpty = [&](qint32 slot) {
        const auto it = placed.constFind(slot);
        return it != placed.cend() ? it->isEmpty() : ARecord.GetValueEmpty(slot);
    };
    QStringList ignored;
    for (const TFumiSlotRule& rule : kSlotRules) {
        // An entry with fewer positions than the table expects gives an empty text here and is
        // treated like one with empty positions.
        const QString text = positions.value(rule.Position);
        if (text.isEmpty())
            continue;
        const qint32* slots = rule.Slots;
        if (rule.SlotCount == 1) {
            if (!isEmpty(slots[0]))
                return false;
            placed.insert(slots[0], text);
        } else if (rule.SlotCount == 2) {
            // A pair needs both slots free, because its two parts belong together. A single value
            // takes the first free slot, so two entries with one value each can fill both.
            if (text.contains(u';')) {
                if (!isEmpty(slots[0]) || !isEmpty(slots[1]))
                    return false;
                const QStringList parts = text.split(u';');
                placed.insert(slots[0], parts.at(0));
                placed.insert(slots[1], parts.at(1));
            } else if (isEmpty(slots[0])) {
                placed.insert(slots[0], text);
            } else if (isEmpty(slots[1])) {
                placed.insert(slots[1], text);
            } else {
                return false;
            }
        } else {
            const QStringList parts = text.split(u';');
            // Too many parts don't reject the entry: this position is reported and left out, and
            // the other positions are still placed.
            if (parts.size() > 5) {
                ignored.append(text);
                continue;
            }
            // Starts at the first free slot, so a later entry goes on behind an earlier one. With
            // two of five slots filled, two parts go into the third and fourth; four parts would
            // need 2 + 4 = 6 slots, and the entry is refused.
            qint32 first = 0;
            while (first < rule.SlotCount && !isEmpty(slots[first]))
                ++first;
            if (first + parts.size() > rule.SlotCount)
                return false;
            // The parts go only into empty slots.
            for (qint32 k = 0; k < parts.size(); ++k)
                if (!isEmpty(slots[first + k]))
                    return false;
            for (qint32 k = 0; k < parts.size(); ++k)
                placed.insert(slots[first + k], parts.at(k));
        }
    }
    // The first write to the record comes after all checks. The order of the hash doesn't matter,
    // as each slot occurs once as a key.
    for (auto it = placed.cbegin(); it != placed.cend(); ++it)
        ARecord.SetValue(it.key(), it.value());
    AIgnoredParts.append(ignored);
    return true;
}

// A null source changes nothing. Error lines come from the layer step alone and are appended to
// AnErrList, so one list can collect the lines of several objects.
void TKClass_KolvexObject::AssignSEPToFUMI(const TKClass_KolvexObject* SourceObject,
                                           const TStringList& APetroConvList, const TStringList& AGeneseConvList,
                                           const TStringList& AStratConvList, TStringList& AnErrList,
                                           TLayerStatistic* AStatisticObj)
{
    if (!SourceObject)
        return;
    // 1: head.
    QString objectName;
    // The order of the pairs matters: "PROJEKT" comes before "KOMMENTAR", and both go into
    // "BEMERKUNG". An empty source value is skipped, so it doesn't erase what the destination
    // already holds.
    for (const auto& [fromView, toView] : kHeadPairs) {
        const QString from = fromView.toString();
        const QString to = toView.toString();
        const QString value = SourceObject->GENDATA_GetFieldContent(from);
        if (value.isEmpty())
            continue;
        if (to == u"VERTR"_s) {
            // Four source grades are reduced to two: "0" and "1" become "0", "2" and "3" become
            // "1". Any other value writes an empty field instead of passing an unknown grade on.
            QString code;
            if (value == u"0"_s || value == u"1"_s)
                code = u"0"_s;
            else if (value == u"2"_s || value == u"3"_s)
                code = u"1"_s;
            GENDATA_SetFieldContent(to, code, true, false);
        } else if (to == u"ART"_s) {
            // The listed kinds all count as "B"; any other kind empties the field.
            const bool borehole = value == u"BR"_s || value == u"BK"_s || value == u"BT"_s || value == u"DP"_s
                                  || value == u"SK"_s;
            GENDATA_SetFieldContent(to, borehole ? u"B"_s : QString(), true, false);
        } else if (from == u"KOMMENTAR"_s) {
            // The comment is put in front of the text that is already there: project "P1" and
            // comment "dry" give "dry; P1". With the pairs in the other order, the project would
            // overwrite the comment.
            const QString existing = GENDATA_GetFieldContent(to);
            GENDATA_SetFieldContent(to, existing.isEmpty() ? value : value + u"; "_s + existing, true, false);
        } else if (from == u"AUTOR"_s) {
            if (!value.contains(u'/')) {
                GENDATA_SetFieldContent(to, value, true, false);
            } else {
                // The slash separates two values: "AB/12" writes "AB" to "USERID" and "12" to
                // "SUID". Its presence guarantees that the second part exists.
                const QStringList parts = value.split(u'/');
                GENDATA_SetFieldContent(to, parts.at(0), true, false);
                GENDATA_SetFieldContent(u"SUID"_s, parts.at(1), true, false);
            }
        } else {
            GENDATA_SetFieldContent(to, value, true, false);
            // Remembered for the heading of the error block; without a long name the heading has
            // only the colon.
            if (from == u"LONGNAME"_s)
                objectName = value;
        }
    }

    // 2: layers.
    if (GetDictionaryByDescriptor(u"S3PETRO"_s)) {
        const TKClass_Table* source = SourceObject->TABLES_FindTable(u"SSGSVGEO"_s);
        if (source && source->GetRecordCount() > 0) {
            if (TKClass_Table* dest = TABLES_TableNeeded(u"FUMISCHV"_s)) {
                // The layer conversion only appends, so without this step old layers would stay in
                // front of the new ones.
                dest->GetTableData()->ClearRecords();
                // Declared before the converter, which works on this tree through a plain pointer,
                // and so destroyed after it. The order of the two declarations must stay.
                TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
                // No options, no layer-text transformer, no interpretation.
                const std::unique_ptr<IKolvexSEP3LayerConverter> converter =
                    CreateKolvexSEP3LayerConverter(tree.get(), AStatisticObj, nullptr, nullptr, false);
                TStringList errorLines;
                TFUMILayerConversion(*converter, APetroConvList, AGeneseConvList, AStratConvList)
                    .Run(*source, *dest, errorLines);
                // The heading with the object name is added only when a layer reported something,
                // so objects without errors leave no trace in the list.
                if (errorLines.Count() > 0) {
                    AnErrList.Add(QString());
                    AnErrList.Add(objectName + u": "_s);
                    AnErrList.Add(QString(50, u'='));
                    AnErrList.AddStrings(errorLines);
                }
            }
        }
    }

    // 3: well construction.
    TABLES_AssignDataByFieldName(SourceObject, u"ASBBOHRL"_s, u"FUMIBOHR"_s, nullptr);
    translateRecords(*SourceObject, u"ASBBOHRL"_s, *this, u"FUMIBOHR"_s,
                     [](const TKClass_Record& S, TKClass_Record& D) {
                         // Shared by both lookups. That works because each write depends on its
                         // own hit, so the code of the drilling method can't end up in the tool
                         // field.
                         QString code;
                         if (FumiContainedKeyCode(kDrillingMethodRules, S.GetValue(u"BLVERF"_s), code))
                             D.SetValueByFieldName(u"BVERF"_s, code);
                         if (FumiContainedKeyCode(kToolRules, S.GetValue(u"BLWERK"_s), code))
                             D.SetValueByFieldName(u"WERK"_s, code);
                     });
    TABLES_AssignDataByFieldName(SourceObject, u"ASBVERFL"_s, u"FUMIRIVF"_s, nullptr);
    translateRecords(*SourceObject, u"ASBVERFL"_s, *this, u"FUMIRIVF"_s,
                     [](const TKClass_Record& S, TKClass_Record& D) {
                         // A code without a row in the table is not written, so "VFCODE" keeps
                         // what the copy gave it. The two grain-size limits have other names in
                         // the destination and are carried over only when filled.
                         QString code;
                         if (FumiExactKeyCode(kBackfillRules, S.GetValue(u"VFCODE"_s), code))
                             D.SetValueByFieldName(u"VFCODE"_s, code);
                         if (const QString from = S.GetValue(u"VFKGVON"_s); !from.isEmpty())
                             D.SetValueByFieldName(u"KVON"_s, from);
                         if (const QString to = S.GetValue(u"VFKGBIS"_s); !to.isEmpty())
                             D.SetValueByFieldName(u"KBIS"_s, to);
                     });
    TABLES_AssignDataByFieldName(SourceObject, u"ASBROHRE"_s, u"FUMIROHR"_s, nullptr);
    translateRecords(*SourceObject, u"ASBROHRE"_s, *this, u"FUMIROHR"_s,
                     [](const TKClass_Record& S, TKClass_Record& D) {
                         // The element code is matched as a whole, the material by a contained
                         // key, so a material with additions such as "PVC blau" still gives "VC".
                         QString code;
                         if (FumiPipeElementCode(S.GetValue(u"ELCODE"_s), code))
                             D.SetValueByFieldName(u"ELCODE"_s, code);
                         if (FumiContainedKeyCode(kMaterialRules, S.GetValue(u"ELMAT"_s), code))
                             D.SetValueByFieldName(u"SPEZ"_s, code);
                     });
    // Filters and the table after it are taken over by field name alone, without translating
    // codes.
    TABLES_AssignDataByFieldName(SourceObject, u"ASBFILTR"_s, u"FUMIFILT"_s, nullptr);
    TABLES_AssignDataByFieldName(SourceObject, u"ASBSEINB"_s, u"FUMISEIN"_s, nullptr);

    // Every destination table is saved.
    TABLES_SetUpdateFlagsBeforeImport();
}
