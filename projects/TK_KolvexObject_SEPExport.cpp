// The object as SEP text: 80-column cards of its key, a line number and the content; header
// lines placed by the SEP filter of the object type, layer lines with their samples.
#include "projects/TK_KolvexObject.h"

#include "config/TK_KolvexStartup.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_ImportFilters.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_SEPExport_impl {
namespace {

constexpr qsizetype kSEPLayerPieceLength = 63;
constexpr qint32 kSEPExportFirstLayerLine = 100;
constexpr qsizetype kSEPHeaderContentLength = 67;

// The line number in three digits; numbers above 999 keep all their digits.
QString sepLineNumber(qint32 number)
{
    return QString::number(number).rightJustified(3, u'0');
}

QString sepNewHeaderLine(const QString& key, qint32 number)
{
    return key + sepLineNumber(number) + QString(kSEPHeaderContentLength, u' ');
}

bool sepExportNumber(const QString& text, double& value)
{
    QString normal = text.trimmed();
    normal.replace(u',', u'.');
    if (normal.isEmpty())
        return false;
    bool ok = false;
    value = normal.toDouble(&ok);
    return ok && std::isfinite(value);
}

// The header text of a general-data value for an entry FLen wide with FDec decimals.
QString sepHeaderValue(const QString& text, QChar type, const TSVO_SEPEntry& entry)
{
    QString value = text;
    if (type == u'D') {
        // dd.mm.yyyy becomes ddmmyyyy, or ddmmyy in an entry 6 wide.
        if (value.size() > 2)
            value.remove(2, 1);
        if (text.size() > 5)
            value.remove(4, 1);
        if (entry.FLen == 6 && text.size() > 7)
            value.remove(4, 2);
    } else if (type == u'N') {
        double number = 0.0;
        if (!sepExportNumber(text, number))
            value = QString(entry.FLen, u' ');
        else
            value = QString::number(number, 'f', entry.FDec).rightJustified(entry.FLen, u' ');
    }
    return value.leftJustified(entry.FLen, u' ', true);
}

QString sepSampleDepth(const QString& text)
{
    double value = 0.0;
    return sepExportNumber(text, value) ? QString::number(value, 'f', 2) : text.trimmed();
}

// One sample as the layer line carries it: top-bottom(5),7(6),8(9:10),11. The parts keep
// their places: an empty part before a later one is written empty ("1.00-2.00,,ef"), trailing
// empty parts are left out.
QString sepSampleText(const TKClass_Record& sample, bool details)
{
    const auto bracketed = [](const QString& text) { return text.isEmpty() ? text : u'(' + text + u')'; };
    QStringList parts{sepSampleDepth(sample.GetValue(3)) + u'-' + sepSampleDepth(sample.GetValue(4))
                          + bracketed(sample.GetValue(5)),
                      sample.GetValue(7) + bracketed(sample.GetValue(6))};
    if (details) {
        const QString f9 = sample.GetValue(9);
        const QString f10 = sample.GetValue(10);
        parts.append(sample.GetValue(8) + bracketed(f10.isEmpty() ? f9 : f9 + u':' + f10));
        parts.append(sample.GetValue(11));
    }
    while (parts.constLast().isEmpty())
        parts.removeLast();
    return parts.join(u',');
}

bool isSEPExportType(const QString& descriptor, const char* name)
{
    return descriptor.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace
} // namespace TK_KolvexObject_SEPExport_impl

using namespace TK_KolvexObject_SEPExport_impl;

quint8 TKClass_KolvexObject::EXPORT_WriteSEPToStrings(TStringList& ResultStrings) const
{
    const TKClass_TableStructure* general = TABLES_FindGenDataStructure();
    if (!general || !general->FieldDefs())
        return 1;
    const TKClass_FieldDefs* generalFields = general->FieldDefs();
    const QString type = GetObjectDescriptor();
    const TSVO_SEPFltrs* filters = KolvexApplicationContext().ImportExportFilters();
    const TSVO_SEPFltr* filter = filters ? filters->GetFltr(type) : nullptr;
    if (!filter)
        return 2;

    // The key: TK25 (4 characters), ARFACH (2), ARNUM (at least 4, zero-padded).
    QString tk25 = GENDATA_GetFieldContent(u"TK25"_s);
    if (tk25.size() != 4)
        tk25 = u"0000"_s;
    QString arfach = GENDATA_GetFieldContent(u"ARFACH"_s);
    if (arfach.size() != 2)
        arfach = u"HY"_s;
    const QString key = tk25 + arfach + GENDATA_GetFieldContent(u"ARNUM"_s).rightJustified(4, u'0');

    // Header. The first four entries are not written. Lines the filter skips are written
    // empty, so every later line keeps its place in the file.
    QString line = GENDATA_GetFieldContent(u"KOMMENTAR"_s);
    qint32 counter = 1;
    for (qsizetype e = 4; e < filter->EntryCount(); ++e) {
        const TSVO_SEPEntry* entry = filter->Entry(e);
        if (!entry)
            continue;
        while (entry->LineNr > counter) {
            if (counter == 2) {
                if (line.size() < 31)
                    line = line.leftJustified(31, u' ');
                line[30] = u'U';
            }
            ResultStrings.Add(line);
            ++counter;
            line = sepNewHeaderLine(key, counter - 1);
        }
        QString value;
        if (entry->FPos != 0 && entry->FPos <= generalFields->Count()) {
            const TKClass_FieldDef* field = generalFields->GetFieldDef(entry->FPos - 1);
            if (field)
                value = GENDATA_GetFieldContent(field->Field_Name());
            value = sepHeaderValue(value, field ? field->Field_TypeC() : QChar(u'C'), *entry);
        } else {
            value = QString(entry->FLen, u' ');
        }
        const qsizetype begin = std::max<qsizetype>(entry->FBeg, 1) - 1;
        line = line.left(begin) + value + line.mid(begin + entry->FLen);
    }
    ResultStrings.Add(line);

    // Layers.
    const QString layerDesc = isSEPExportType(type, "PRADSTV2") ? LAYERS_GetBestPRAD2() : LAYERS_GetSEPTabDesc();
    if (layerDesc.isEmpty() || !TABLES_FindStructure(layerDesc))
        return 3;
    const bool details = !isSEPExportType(type, "PRADSTV1") && !isSEPExportType(type, "PRADSTV2");
    TStringList layers;
    LAYERS_CreateFullTextSEPExport(layerDesc, layers);
    qint32 number = kSEPExportFirstLayerLine;
    qsizetype layerIndex = -1;
    for (qsizetype k = 0; k < layers.Count(); ++k) {
        QString text = layers.Strings(k);
        // Component lines of a depth-numbered table follow their layer; only layers carry samples.
        const bool component = text.startsWith(u"  >"_s);
        if (!component)
            ++layerIndex;
        if (text.isEmpty())
            continue;
        TKOwned<TKClass_Table> samples =
            component ? TKOwned<TKClass_Table>() : SAMPLES_CreateSampleList(layerDesc, layerIndex, -1);
        if (samples && samples->GetRecordCount() > 0) {
            if (text.endsWith(u'$'))
                text.chop(1);
            while (text.count(u'/') < 6)
                text += u'/';
            for (qsizetype s = 0; s < samples->GetRecordCount(); ++s) {
                if (s > 0)
                    text += u';';
                text += sepSampleText(*samples->GetRecord(s), details);
            }
            text += u'$';
        }
        for (qsizetype piece = 0; piece < text.size(); piece += kSEPLayerPieceLength)
            ResultStrings.Add(key + sepLineNumber(number++) + text.mid(piece, kSEPLayerPieceLength));
    }
    return 0;
}
