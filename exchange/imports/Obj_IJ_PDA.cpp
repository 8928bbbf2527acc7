/*
 * Imports boreholes from XML files and from sectioned text files into a project, one new object
 * per file. ImportPDA prepares the object type, then creates each object, has PDA_ReadXml or
 * PDA_ReadText fill it and hands it to OBJECT_Import. Both readers write general data directly,
 * hold back the two coordinate texts for PDA_SetCoordinates and append layers, samples and
 * installations as table records. Fields that a table does not have are passed over. The XML
 * reader reports a wrong file by EKolvexError, which ends the import, while the text reader
 * returns false and only that file is left out.
 */
#include "exchange/imports/Obj_IJ_PDA.h"

#include "core/collections/KolvexConstantsText.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/KolvexXml.h"
#include "core/util/TextConversions.h"
#include "core/util/TextFiles.h"
#include "db/project/PJ_TC.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/coordinates/GaussKrueger.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <libxml/tree.h>

#include <optional>

#include <span>

using namespace Qt::StringLiterals;

namespace Obj_IJ_PDA_impl {

constexpr quint16 kMsgDataTransfer = 7540;
constexpr quint16 kMsgNoPlotGatherer = 17300;
constexpr quint16 kMsgNoSEP1 = 17301;
constexpr quint16 kMsgBadVersion = 17302;
constexpr quint16 kMsgVersionTooHigh = 17303;
constexpr quint16 kMsgLoadingFile = 17304;

QString nodeName(const xmlNode* node)
{
    // libxml2 keeps the prefix apart from the name, so names compare without regard to the
    // namespace.
    return QString::fromUtf8(reinterpret_cast<const char*>(node->name));
}

QString nodeText(const xmlNode* node)
{
    // xmlNodeGetContent returns a new buffer that belongs to the caller, so it is copied into the
    // QString and then released with xmlFree. It collects the text of the whole subtree, not only
    // of direct text nodes.
    xmlChar* content = xmlNodeGetContent(node);
    const QString text = content ? QString::fromUtf8(reinterpret_cast<const char*>(content)) : QString();
    xmlFree(content);
    return text;
}

QList<const xmlNode*> childElements(const xmlNode* node)
{
    // A null node gives an empty list, so the result of firstChild can be passed on unchecked.
    // Blank text between elements and comments are left out.
    QList<const xmlNode*> children;
    for (const xmlNode* child = node ? node->children : nullptr; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            children.append(child);
    }
    return children;
}

const xmlNode* firstChild(const xmlNode* node, const QString& name)
{
    for (const xmlNode* child : childElements(node)) {
        if (nodeName(child) == name)
            return child;
    }
    return nullptr;
}

// The default namespace the root declares (also an attribute named "xmlns", should a reader
// keep one); null when there is none.
std::optional<QString> rootNamespace(const xmlNode* root)
{
    // nsDef lists the declarations made on the root element itself; the one without a prefix is
    // the default namespace. An empty address gives an empty text, which PDA_ReadXml treats like a
    // missing one.
    for (const xmlNs* ns = root->nsDef; ns; ns = ns->next) {
        if (!ns->prefix)
            return QString::fromUtf8(ns->href ? reinterpret_cast<const char*>(ns->href) : "");
    }
    for (const xmlAttr* attribute = root->properties; attribute; attribute = attribute->next) {
        if (QString::fromUtf8(reinterpret_cast<const char*>(attribute->name)) == u"xmlns"_s)
            return nodeText(reinterpret_cast<const xmlNode*>(attribute));
    }
    return std::nullopt;
}

// The value as a field of the definition takes it: in numeric fields a decimal comma becomes a
// point and, WholeNumbers, a field without decimals keeps only the part before the point.
QString fieldValue(const TKClass_FieldDef* field, QString value, bool wholeNumbers)
{
    if (!field || field->Field_TypeC() != u'N')
        return value;
    // The comma must be replaced before the point is searched: "3,7" becomes "3.7" and, with
    // wholeNumbers and no decimals, "3". The value is cut, not rounded.
    value.replace(u',', u'.');
    if (wholeNumbers && field->Field_Dec() == 0) {
        const qsizetype point = value.indexOf(u'.');
        if (point >= 0)
            value.truncate(point);
    }
    return value;
}

// Sets the field of the record by name; names the table does not have are ignored.
void setByName(TKClass_Record& record, const TKClass_FieldDefs& fields, const QString& name, const QString& value,
               bool wholeNumbers)
{
    const qint32 index = fields.FindFieldIndex(name);
    if (index < 0)
        return;
    record.SetValue(index, fieldValue(fields.GetFieldDef(index), value, wholeNumbers));
}

void setByPosition(TKClass_Record& record, const TKClass_FieldDefs& fields, qint32 position, const QString& value,
                   bool numeric)
{
    // Out-of-range positions are ignored, which also covers a negative position for a table
    // without a bottom-depth field.
    if (position < 0 || position >= fields.Count())
        return;
    record.SetValue(position, numeric ? fieldValue(fields.GetFieldDef(position), value, false) : value);
}

const TKClass_FieldDefs* fieldsOf(const TKClass_Table* table)
{
    const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    return structure ? structure->FieldDefs() : nullptr;
}

// A record of the table per child element of parent; the grandchildren set fields by name.
// Returns the records in order.
QList<TKClass_Record*> appendRecords(TKClass_Table& table, const QList<const xmlNode*>& elements, bool wholeNumbers)
{
    QList<TKClass_Record*> records;
    const TKClass_FieldDefs* fields = fieldsOf(&table);
    if (!fields)
        return records;
    for (const xmlNode* element : elements) {
        // Each element gets its record even if it has no children, so the list matches the
        // elements one to one and callers can number by its index.
        TKClass_Record* record = table.AppendObjectRecord(true);
        for (const xmlNode* value : childElements(element))
            setByName(*record, *fields, nodeName(value), nodeText(value).trimmed(), wholeNumbers);
        records.append(record);
    }
    return records;
}

TKClass_Table* tableIfTyped(TKClass_KolvexObject& object, const QString& descriptor)
{
    // The structure is looked up first, so TABLES_TableNeeded is only asked for a descriptor the
    // object knows; callers take null as "leave this part out".
    return object.TABLES_FindStructure(descriptor) ? object.TABLES_TableNeeded(descriptor) : nullptr;
}

QString sampleKey(const TKClass_KolvexObject& object, const QString& kind, qint32 number)
{
    // The key is built from the project and object numbers, so the object must have been
    // initialised in its project before samples or filters are read.
    return MakeNumberedKey(object.GetProjectID(), qint32(object.GetObjectID()), kind, number);
}

void readXmlLayers(TKClass_KolvexObject& object, const xmlNode* layers)
{
    const QString descriptor = object.LAYERS_GetSEPTabDesc();
    if (!layers || descriptor.isEmpty())
        return;
    TKClass_Table* table = object.TABLES_TableNeeded(descriptor);
    const TKClass_FieldDefs* fields = fieldsOf(table);
    if (!fields)
        return;
    const qint32 depthTo = table->GetTableStructure()->GetDepthToFldNr();
    // DEPTH and DEPTH_TO both mean the bottom depth when the table has a DEPTH field and a
    // bottom-depth position; if a layer holds both, the later one wins. Otherwise they are set by
    // name like the other elements.
    const bool hasDepth = fields->FindFieldIndex(u"DEPTH"_s) >= 0;
    for (const xmlNode* layer : childElements(layers)) {
        TKClass_Record* record = table->AppendObjectRecord(true);
        for (const xmlNode* value : childElements(layer)) {
            const QString name = nodeName(value);
            const QString text = nodeText(value).trimmed();
            if ((name == u"DEPTH"_s || name == u"DEPTH_TO"_s) && hasDepth && depthTo >= 0)
                setByPosition(*record, *fields, depthTo, text, true);
            else
                setByName(*record, *fields, name, text, false);
        }
    }
}

void readXmlSamples(TKClass_KolvexObject& object, const xmlNode* samples)
{
    TKClass_Table* table = samples ? tableIfTyped(object, u"SSGPROBE"_s) : nullptr;
    if (!table)
        return;
    const QList<TKClass_Record*> records = appendRecords(*table, childElements(samples), true);
    // The key is written after the fields of the element, so it replaces whatever the file put
    // into position 2. Numbers follow the file order and start at 1.
    for (qsizetype i = 0; i < records.size(); ++i)
        records.at(i)->SetValue(2, sampleKey(object, u"PRB"_s, qint32(i + 1)));
}

void readXmlInstallations(TKClass_KolvexObject& object, const xmlNode* installations)
{
    qint32 filters = 0;
    for (const xmlNode* element : childElements(installations)) {
        const QString name = nodeName(element);
        // Element names outside these three give an empty descriptor and are passed over.
        const QString descriptor = name == u"Borehole"_s     ? u"ASBBOHRL"_s
                                   : name == u"Backfill"_s   ? u"ASBVERFL"_s
                                   : name == u"Wellcasing"_s ? u"ASBROHRE"_s
                                                             : QString();
        TKClass_Table* table = descriptor.isEmpty() ? nullptr : tableIfTyped(object, descriptor);
        if (!table)
            continue;
        // Passing a single element keeps the casing record at hand, since a filter is derived from
        // it below.
        const QList<TKClass_Record*> records = appendRecords(*table, {element}, true);
        if (records.isEmpty() || name != u"Wellcasing"_s)
            continue;
        TKClass_Record* casing = records.first();
        const TKClass_FieldDefs* fields = fieldsOf(table);
        const qint32 codeField = fields->FindFieldIndex(u"ELCODE"_s);
        const QString code = codeField >= 0 ? casing->GetValue(codeField) : QString();
        // Only casing codes beginning with "fi" count as filters, with "fis" as the exception; the
        // comparison is case-sensitive. A table without ELCODE gives an empty code and so no
        // filter.
        if (!code.startsWith(u"fi"_s) || code == u"fis"_s)
            continue;
        // The counter runs over all filters of the object and grows only here, so other casings
        // leave no gaps: the first filter gets 1 even if it is the third casing.
        const QString key = sampleKey(object, u"FIL"_s, ++filters);
        casing->SetValue(2, key);
        // The filter record carries the same key as its casing, which ties the two together.
        // Casing positions 5 and 6 go to filter positions 3 and 4, already converted by
        // appendRecords.
        if (TKClass_Table* filterTable = tableIfTyped(object, u"ASBFILTR"_s)) {
            TKClass_Record* filter = filterTable->AppendObjectRecord(true);
            filter->SetValue(2, key);
            filter->SetValue(3, casing->GetValue(5));
            filter->SetValue(4, casing->GetValue(6));
        }
    }
}

// The version word of the namespace: "x y 1" gives "1.0".
void checkXmlVersion(const QString& space, const QString& fileName)
{
    const qsizetype slash = space.indexOf(u'/');
    if (slash < 0 || space.left(slash).trimmed() != u"Location point type SEP1"_s)
        throw EKolvexError::CreateResFmt(kMsgNoSEP1, {fileName});
    // The third word is the version; with fewer words value(2) is empty and the check below raises
    // the bad-version error.
    QString version = space.mid(slash + 1).trimmed().split(u' ', Qt::SkipEmptyParts).value(2);
    if (version.size() == 1)
        version += u".0"_s;
    bool valid = false;
    version.toDouble(&valid);
    // The length is tested before the third character is read. Only characters 0 and 2 count as
    // major and minor, so "1.25" is taken as 1.2 and "12.0" is refused because its third character
    // is the point.
    if (!valid || version.size() < 3 || !version.at(0).isDigit() || !version.at(2).isDigit())
        throw EKolvexError::CreateResFmt(kMsgBadVersion, {fileName});
    const int major = version.at(0).digitValue();
    const int minor = version.at(2).digitValue();
    // Versions up to 2.0 pass and 2.1 is too high. PDAMaxXmlVersion only fills the message, so a
    // new limit has to be changed in both places.
    if (major > 2 || (major == 2 && minor > 0))
        throw EKolvexError::CreateResFmt(kMsgVersionTooHigh, {fileName, QString::fromUtf16(PDAMaxXmlVersion)});
}

// --- The text format.

enum class TPDATarget { SEPLayers, TableType };

struct TPDAFieldMap {
    // Index of the part, from 0, in a record line split at "/".
    qint32 Source;
    qint32 Position;       // -1: the field Name
    const char16_t* Name;
};

// One record section: its table (the SEP layer table, or the first table of TableType) and
// which field of a record line goes where. Position -2 is the table's bottom-depth field.
struct TPDASection {
    const char16_t* Section;
    TPDATarget Target;
    // The type number for TABLES_FindStructure; it is not used for the target SEPLayers.
    quint16 TableType;
    // If set, position 2 receives a generated "PRB" key, so Fields must not map anything to that
    // position.
    bool SampleKey;
    std::span<const TPDAFieldMap> Fields;
};

constexpr qint32 kDepthTo = -2;

// With these entries the line "1,5/abc" puts part 0 into the bottom-depth field, as "1.5" if that
// field is numeric, and part 1 into position 4. Parts beyond the last entry are not read.
constexpr TPDAFieldMap kLayerFields[] = {{0, kDepthTo, nullptr}, {1, 4, nullptr},  {2, 8, nullptr},
                                         {3, 5, nullptr},        {4, 3, nullptr},  {5, 6, nullptr},
                                         {6, 7, nullptr},        {7, 9, nullptr},  {8, 10, nullptr},
                                         {9, 11, nullptr},       {10, 12, nullptr}, {11, 13, nullptr}};
constexpr TPDAFieldMap kSampleFields[] = {{0, 3, nullptr}, {1, 4, nullptr}, {2, 5, nullptr},
                                          {3, 6, nullptr}, {4, 7, nullptr}, {5, 8, nullptr},
                                          {6, 9, nullptr}, {7, 10, nullptr}, {8, 11, nullptr}};
// Entries with -1 go by field name and are ignored where the table has no such field; the others
// rely on the fixed field order of the table.
constexpr TPDAFieldMap kBoreholeFields[] = {
    {0, 2, nullptr}, {1, 3, nullptr}, {2, 4, nullptr}, {3, -1, u"BLVERF"}, {4, -1, u"BLWERK"}};
constexpr TPDAFieldMap kBackfillFields[] = {{0, 3, nullptr},     {1, 4, nullptr},       {2, 2, nullptr},
                                            {3, -1, u"VFTYP"},  {4, -1, u"VFKGVON"}, {5, -1, u"VFKGBIS"}};
constexpr TPDAFieldMap kWellFields[] = {{0, 5, nullptr}, {1, 6, nullptr}, {2, 4, nullptr},      {3, 7, nullptr},
                                        {4, 8, nullptr}, {5, -1, u"ELTYP"}, {6, -1, u"ELMAT"}};

const TPDASection kSections[] = {
    {u"Layer", TPDATarget::SEPLayers, 0, false, kLayerFields},
    {u"Sample", TPDATarget::TableType, 9, true, kSampleFields},
    {u"Borehole", TPDATarget::TableType, 4, false, kBoreholeFields},
    {u"Backfill", TPDATarget::TableType, 5, false, kBackfillFields},
    {u"Well design", TPDATarget::TableType, 6, false, kWellFields},
};

// Keys of the sections "General Data" and "Extension" and the general-data field each sets;
// an empty field is the long name, "X" and "Y" the coordinate texts.
struct TPDAKey {
    const char16_t* Section;
    const char16_t* Key;
    const char16_t* Field;
};
const TPDAKey kKeys[] = {
    {u"General Data", u"SHORTNAME", u"SHORTNAME"}, {u"General Data", u"LONGNAME", u""},
    {u"General Data", u"Object", u"PROJEKT"},      {u"General Data", u"Location", u"BRGORT"},
    {u"General Data", u"X_DEG", u"X"},             {u"General Data", u"Y_DEG", u"Y"},
    {u"Extension", u"Auftraggeber", u"AUFTRAG"},   {u"Extension", u"Company", u"BOHRFIRMA"},
    {u"Extension", u"Bearbeiter", u"BEARBEITER"},  {u"Extension", u"Remark", u"KOMMENTAR"},
};
// Taken from the first line of the whole file that begins with the key and "=".
const TPDAKey kDateKeys[] = {
    {nullptr, u"Date", u"BEARB_DAT"}, {nullptr, u"fromDate", u"BOHRZ_VON"}, {nullptr, u"toDate", u"BOHRZ_BIS"}};

const TPDASection* recordSection(const QString& name)
{
    // Names must match exactly, case included. Null tells PDA_ReadText to treat the lines of the
    // section as key and value.
    for (const TPDASection& section : kSections) {
        if (name == QStringView(section.Section))
            return &section;
    }
    return nullptr;
}

void appendTextRecord(TKClass_KolvexObject& object, TKClass_Table& table, const TPDASection& section,
                      const QString& line)
{
    const TKClass_FieldDefs* fields = fieldsOf(&table);
    if (!fields)
        return;
    const QStringList parts = line.split(u'/');
    TKClass_Record* record = table.AppendObjectRecord(true);
    if (section.SampleKey)
        record->SetValue(2, sampleKey(object, u"PRB"_s, record->RecordID));
    const qint32 depthTo = table.GetTableStructure()->GetDepthToFldNr();
    for (const TPDAFieldMap& map : section.Fields) {
        // value() gives an empty text for a part the line does not have, so short lines are
        // accepted.
        const QString value = parts.value(map.Source).trimmed();
        if (map.Position == -1)
            setByName(*record, *fields, QString::fromUtf16(map.Name), value, false);
        else
            setByPosition(*record, *fields, map.Position == kDepthTo ? depthTo : map.Position, value, true);
    }
}

} // namespace Obj_IJ_PDA_impl

void PDA_SetCoordinates(TKClass_KolvexObject& Object, const QString& XText, const QString& YText,
                        const TPDACoordinateOptions& Options)
{
    // Both texts are needed; with one missing, neither the coordinates nor the SaveX and SaveY
    // fields are written.
    if (XText.trimmed().isEmpty() || YText.trimmed().isEmpty())
        return;
    // Only the first word counts, so a text after the coordinate is dropped: "8.5 abc" gives
    // "8.5". The same word is what the save fields receive.
    const QString xWord = XText.trimmed().split(u' ', Qt::SkipEmptyParts).value(0);
    const QString yWord = YText.trimmed().split(u' ', Qt::SkipEmptyParts).value(0);
    const double longitude = DMSTextToDegrees(xWord);
    const double latitude = DMSTextToDegrees(yWord);
    if (Options.Meridian >= 1 && Options.Meridian <= 4) {
        // Meridian 1 to 4 stands for 6, 9, 12 and 15 degrees: 2 gives 3 + 3 * 2 = 9. For other
        // values the degrees are stored unconverted. GK_FromGeographic takes the latitude first.
        const double meridian = 3.0 + 3.0 * Options.Meridian;
        const TGKCoordinates converted = GK_FromGeographic(latitude, longitude, meridian);
        Object.GENDATA_SetFieldContentReal(u"XCOORD"_s, converted.Easting, true);
        Object.GENDATA_SetFieldContentReal(u"YCOORD"_s, converted.Northing, true);
    } else {
        Object.GENDATA_SetFieldContentReal(u"XCOORD"_s, longitude, true);
        Object.GENDATA_SetFieldContentReal(u"YCOORD"_s, latitude, true);
    }
    // If both save fields are the same, the words are joined with a blank, longitude first; two
    // separate writes would leave only the second.
    if (!Options.SaveX.isEmpty() && Options.SaveX.compare(Options.SaveY, Qt::CaseInsensitive) == 0) {
        Object.GENDATA_SetFieldContent(Options.SaveX, xWord + u' ' + yWord, true, false);
        return;
    }
    if (!Options.SaveX.isEmpty())
        Object.GENDATA_SetFieldContent(Options.SaveX, xWord, true, false);
    if (!Options.SaveY.isEmpty())
        Object.GENDATA_SetFieldContent(Options.SaveY, yWord, true, false);
}

void PDA_ReadXml(TKClass_KolvexObject& Object, const QByteArray& Bytes, const QString& FileName,
                 const TPDACoordinateOptions& Options)
{
    using namespace Obj_IJ_PDA_impl;
    // The nodes used below belong to this document, so it must live until the last reader has
    // returned.
    const TKXmlDocument document = ParseXmlSafely(Bytes, FileName);
    const xmlNode* root = xmlDocGetRootElement(document.get());
    if (!root || nodeName(root) != u"Borehole"_s)
        throw EKolvexError::CreateResFmt(kMsgNoPlotGatherer, {FileName});
    const std::optional<QString> space = rootNamespace(root);
    if (!space || space->isEmpty())
        throw EKolvexError::CreateResFmt(kMsgNoPlotGatherer, {FileName});
    // All checks of root and version come before the first write, so a refused file leaves Object
    // unchanged.
    checkXmlVersion(*space, FileName);

    QString xText;
    QString yText;
    // The coordinates are held back because they are converted as a pair; every other element is
    // written to the general-data field of its own name, empty texts included.
    for (const xmlNode* value : childElements(firstChild(root, u"GeneralData"_s))) {
        const QString name = nodeName(value);
        if (name == u"XCOORD"_s)
            xText = nodeText(value);
        else if (name == u"YCOORD"_s)
            yText = nodeText(value);
        else
            Object.GENDATA_SetFieldContent(name, nodeText(value).trimmed(), true, false);
    }
    PDA_SetCoordinates(Object, xText, yText, Options);
    readXmlLayers(Object, firstChild(root, u"Layers"_s));
    readXmlSamples(Object, firstChild(root, u"Samples"_s));
    readXmlInstallations(Object, firstChild(root, u"Installations"_s));
}

bool PDA_ReadText(TKClass_KolvexObject& Object, const QStringList& Lines, const TPDACoordinateOptions& Options)
{
    using namespace Obj_IJ_PDA_impl;
    // The header line must match exactly apart from outer blanks. Both refusals come before
    // anything is written to Object.
    if (Lines.isEmpty() || Lines.first().trimmed() != QStringView(PDATextHeader))
        return false;
    const QString layerDesc = Object.LAYERS_GetSEPTabDesc();
    if (layerDesc.isEmpty())
        return false;

    QString xText;
    QString yText;
    QString section;
    const TPDASection* records = nullptr;
    TKClass_Table* table = nullptr;
    for (qsizetype i = 1; i < Lines.size(); ++i) {
        const QString line = Lines.at(i).trimmed();
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // "[Layer]" has its bracket at 6, so five characters from position 1 are taken.
            // Without a closing bracket the rest of the line is the name.
            section = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            records = recordSection(section);
            // Resetting the table keeps the records of a new section out of the table of the
            // previous one.
            table = nullptr;
            if (records && records->Target == TPDATarget::SEPLayers) {
                table = Object.TABLES_TableNeeded(layerDesc);
            } else if (records) {
                const TKClass_TableStructure* structure = Object.TABLES_FindStructure(records->TableType);
                table = structure ? Object.TABLES_TableNeeded(records->TableType) : nullptr;
            }
            continue;
        }
        if (line.isEmpty())
            continue;
        // Lines of a record section end here even without a table; otherwise a record containing
        // "=" would be read as a key and value.
        if (records) {
            if (table)
                appendTextRecord(Object, *table, *records, line);
            continue;
        }
        // The line is cut at the first "=", so a value may contain further ones.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        // Section and key must both match; keys before the first section match nothing here. An
        // empty value is ignored except for X and Y, and a key that comes again replaces the
        // earlier value.
        for (const TPDAKey& entry : kKeys) {
            if (section != QStringView(entry.Section) || key != QStringView(entry.Key))
                continue;
            const QString field = QString::fromUtf16(entry.Field);
            if (field == u"X"_s)
                xText = value;
            else if (field == u"Y"_s)
                yText = value;
            else if (value.isEmpty())
                break;
            else if (field.isEmpty())
                Object.GENDATA_SetLongName(value);
            else
                Object.GENDATA_SetFieldContent(field, value, true, false);
            break;
        }
    }
    for (const TPDAKey& entry : kDateKeys) {
        const QString prefix = QString::fromUtf16(entry.Key) + u'=';
        // The lines are searched untrimmed and in all sections, so an indented key is not found.
        // "Date=" does not match "fromDate=", since the line must begin with it. The first match
        // ends the search even if its value is empty.
        for (const QString& line : Lines) {
            if (!line.startsWith(prefix))
                continue;
            const QString value = line.mid(prefix.size()).trimmed();
            if (!value.isEmpty())
                Object.GENDATA_SetFieldContent(QString::fromUtf16(entry.Field), value, true, false);
            break;
        }
    }
    PDA_SetCoordinates(Object, xText, yText, Options);
    return true;
}

void TKClass_DatabaseProject_PDA::ImportPDA(const QStringList& ImpFileList, const QString& ImpDesc,
                                            const QPoint& Position, const QString& ASaveY, const QString& ASaveX,
                                            qint32 AMeridian, TStringList* Protocol)
{
    using namespace Obj_IJ_PDA_impl;
    Q_UNUSED(Position);
    Q_UNUSED(Protocol);
    const TPDACoordinateOptions options{AMeridian, ASaveX, ASaveY};
    TKActionScope action(kMsgDataTransfer, 100, kdaOpt_AllowCancel);
    // The object type and its tables are prepared once, before the first object of that type is
    // created.
    FProject.PROJECT_RegisterLocType(ImpDesc, nullptr, false);
    if (TPJO_Database* database = FProject.GetDatabase())
        database->TABLES_CheckObjectTypeLOCTables(ImpDesc);
    for (const QString& fileName : ImpFileList) {
        // Cancelling takes effect between files; objects imported so far stay in the project.
        if (KolvexInteraction().ActionCancelled())
            break;
        if (!QFileInfo::exists(fileName))
            continue;
        const QString extension = QFileInfo(fileName).suffix().toUpper();
        if (extension != u"KPG"_s && extension != u"XML"_s)
            continue;
        KolvexInteraction().SetActionTxtInc(fileName);
        // The ID is asked for anew per file, after the previous object has been handed over. A
        // text file that is refused never reaches OBJECT_Import with its ID.
        const qint16 id = FProject.OBJECT_GetFirstFreeID();
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        // This has to come before reading, since the readers look up table structures in the
        // object and build keys from its project and object numbers.
        object->RUNTIME_InitialisationNewInProject(&FProject, id, FProject.DatabaseOTD(), ImpDesc);
        if (extension == u"XML"_s) {
            KolvexInteraction().SetActionTxt(MessageText(kMsgLoadingFile));
            QFile file(fileName);
            if (!file.open(QIODevice::ReadOnly))
                throw EKolvexError::CreateResFmt(1686, {fileName});
            // Nothing catches an error here, so a wrong XML file ends the loop and the files after
            // it are not read.
            PDA_ReadXml(*object, file.readAll(), fileName, options);
        } else {
            QString text = LoadTextFile(fileName);
            // Pairs of CR and LF become a single LF, so the split yields one entry per line.
            text.replace(u"\r\n"_s, u"\n"_s);
            if (!PDA_ReadText(*object, text.split(u'\n'), options))
                continue;
        }
        // A section can request a table without adding a record to it; such tables are removed
        // before the update flags are set and the object is imported.
        object->TABLES_RemoveEmptyTables();
        object->TABLES_SetUpdateFlagsBeforeImport();
        FProject.OBJECT_Import(id, *object, 0, {}, object->GENDATA_GetLongName());
    }
}
