/*
 * Keeps the table that links source values to measuring points, together with the two lists a link
 * is checked against: the points offered and the values found in the source. SetupMesPoints and
 * SetupDataSourceItems fill these lists, AutoLink pairs their entries, and DeleteInvalid drops
 * rows that no longer match them. FindMesPoint then answers which point a source value belongs to.
 * Source values are matched ignoring case when linking and looking up, but exactly when a row is
 * validated; point identifiers in the table are compared exactly.
 */
#include "measurements/data/TK_KMesImportMesPointLink.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QSet>

#include <algorithm>
#include <atomic>

using namespace Qt::StringLiterals;

namespace TK_KMesImportMesPointLink_impl {
namespace {

const QString kMesPointColumn = u"$%MESPOINTLINK"_s;
const QString kSourceColumn = u"$%MESPOINTLINKSOURCE"_s;

QString nextDictionaryName()
{
    // The counter is shared by all objects and atomic, so two objects set up at the same time
    // still get different names. The first name is "%IMDIMD1".
    static std::atomic<quint32> counter{0};
    return u"%IMDIMD"_s + QString::number(++counter);
}

// Leading blanks stay, so " a  " becomes " a".
QString rightTrimmed(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// Each end is handled on its own and loses at most one quote: "'abc" gives "abc", and "''x''"
// gives "'x'". A lone quote gives an empty text.
QString withoutQuotes(QString text)
{
    if (text.startsWith(u'\''))
        text.remove(0, 1);
    if (text.endsWith(u'\''))
        text.chop(1);
    return text;
}

} // namespace
} // namespace TK_KMesImportMesPointLink_impl

void TKClass_KMesImportMesPointLink::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropLinkField);
    InitKolvexClass(ClassOf<TKClass_Table>(), ObjLinkTable);
}

void TKClass_KMesImportMesPointLink::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // A reset of the runtime state releases the points registered before under the old name.
    if (FDictionaryRegistered) {
        if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration())
            registration->UnLoadDictionary(FDictionary);
    }
    // The new name may be taken only after the unload above, because FDictionary is the sole
    // record of the name the old points were registered under.
    FDictionary = TK_KMesImportMesPointLink_impl::nextDictionaryName();
    FMesPoints.clear();
    FSourceItems.clear();
    FDictionaryRegistered = false;
}

void TKClass_KMesImportMesPointLink::FreeRuntimeFields()
{
    // The flag limits the unload to a dictionary this object registered, and clearing it keeps a
    // second call from unloading again.
    if (FDictionaryRegistered) {
        if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration())
            registration->UnLoadDictionary(FDictionary);
        FDictionaryRegistered = false;
    }
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_KMesImportMesPointLink::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    using namespace TK_KMesImportMesPointLink_impl;
    // A loaded table keeps its columns; the point column is coded by this object's dictionary.
    TKClass_FieldDefs* fields = LinkTable()->GetFieldDefs();
    // In an empty table the order of these two additions yields the positions 0 and 1 that
    // ColMesPoint and ColSource rely on.
    if (fields->FindFieldIndex(kMesPointColumn) < 0)
        fields->AddField(kMesPointColumn, u"C"_s, 50, 0);
    if (fields->FindFieldIndex(kSourceColumn) < 0)
        fields->AddField(kSourceColumn, u"C"_s, 250, 0);
    // Set on every call, also for a column that already existed, because the dictionary name
    // belongs to this object and a stored one may be another object's.
    fields->FindFieldDef(kMesPointColumn)->SetField_Dic(FDictionary);
}

TKClass_Table* TKClass_KMesImportMesPointLink::LinkTable() const
{
    return GetObjectAs<TKClass_Table>(ObjLinkTable);
}

// An offered point without a name also gives an empty text, so use IsMesPoint to tell whether the
// identifier is known.
QString TKClass_KMesImportMesPointLink::MesPointName(const QString& identifier) const
{
    for (const auto& point : FMesPoints)
        if (point.first == identifier)
            return point.second;
    return QString();
}

bool TKClass_KMesImportMesPointLink::IsMesPoint(const QString& identifier) const
{
    return std::any_of(FMesPoints.begin(), FMesPoints.end(),
                       [&](const auto& point) { return point.first == identifier; });
}

// Without an installed registration nothing is registered, and the points remain usable through
// FMesPoints alone.
void TKClass_KMesImportMesPointLink::RegisterDictionary() const
{
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    if (!registration)
        return;
    QStringList items;
    for (const auto& point : FMesPoints)
        items.append(point.first + u'\t' + point.second);
    registration->CreateInMemDic(FDictionary, FDictionary, &items, 0);
    // The method is const, yet the flag has to be set, or FreeRuntimeFields and the next
    // InitRuntimeFields would leave the dictionary loaded.
    const_cast<TKClass_KMesImportMesPointLink*>(this)->FDictionaryRegistered = true;
}

void TKClass_KMesImportMesPointLink::SetupMesPoints(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    FMesPoints.clear();
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        const QString identifier = tab < 0 ? line : line.left(tab);
        // The first line for an identifier wins; lines without an identifier are skipped.
        if (identifier.isEmpty() || IsMesPoint(identifier))
            continue;
        // Only the first tab separates: "P1<TAB>Well<TAB>A" gives the name "Well<TAB>A". A line
        // without a tab is all identifier and has no name.
        FMesPoints.append({identifier, tab < 0 ? QString() : line.mid(tab + 1)});
    }
    RegisterDictionary();
    SetupColumnWidths();
}

void TKClass_KMesImportMesPointLink::SetupDataSourceItems(const TKClass_Table* sourceTable)
{
    // Cleared before the checks, so a missing table or field leaves no values of an earlier source
    // behind.
    FSourceItems.clear();
    if (!sourceTable)
        return;
    const qint32 field = sourceTable->GetFieldDefs()->FindFieldIndex(LinkField());
    if (field < 0)
        return;
    QSet<QString> seen;
    for (qsizetype i = 0; i < sourceTable->GetRecordCount(); ++i) {
        const QString value = sourceTable->GetRecord(i)->GetValue(field).trimmed();
        // The set compares case, so "A1" and "a1" both stay as items. The list keeps the order of
        // first appearance, which AutoLink depends on.
        if (!value.isEmpty() && !seen.contains(value)) {
            seen.insert(value);
            FSourceItems.append(value);
        }
    }
}

void TKClass_KMesImportMesPointLink::SetupColumnWidths()
{
    qsizetype longest = 0;
    for (const auto& point : FMesPoints)
        longest = std::max(longest, point.second.size());
    // A longest name of 20 gives the widths 20 and 55, 38 gives 38 and 37, and 39 or more gives 37
    // and 37. Without points the widths are 0 and 75.
    const qsizetype pointWidth = longest < 39 ? longest : 37;
    const qsizetype sourceWidth = longest < 39 ? 75 - longest : 37;
    TKClass_FieldDefs* fields = LinkTable()->GetFieldDefs();
    fields->GetFieldDef(ColMesPoint)->SetField_Fmt(QString::number(pointWidth));
    fields->GetFieldDef(ColSource)->SetField_Fmt(QString::number(sourceWidth));
}

// Appends without looking for an existing link; AutoLink checks both sides beforehand, ImportLinks
// does not.
void TKClass_KMesImportMesPointLink::AddLink(const QString& mesPoint, const QString& sourceValue)
{
    TKClass_Record* record = LinkTable()->AppendRecord();
    record->SetValue(ColMesPoint, mesPoint);
    record->SetValue(ColSource, sourceValue);
}

bool TKClass_KMesImportMesPointLink::HasMesPointKolvex(const QString& mesPoint) const
{
    const TKClass_Table* table = LinkTable();
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i)
        if (table->GetRecord(i)->GetValue(ColMesPoint) == mesPoint)
            return true;
    return false;
}

// Ignores case, unlike the check for the point, so "a1" counts as linked once "A1" is.
bool TKClass_KMesImportMesPointLink::HasMesPointDataSource(const QString& sourceValue) const
{
    const TKClass_Table* table = LinkTable();
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i)
        if (table->GetRecord(i)->GetValue(ColSource).compare(sourceValue, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Each new row is seen by the checks of the following rounds, so a source value goes to one point
// at most and earlier points choose first. The order of the source items decides between
// identifier and name: for point P1 named "Well A" and the items "well a", "p1", the link goes to
// "well a".
bool TKClass_KMesImportMesPointLink::AutoLink()
{
    bool linked = false;
    for (const auto& point : FMesPoints) {
        if (HasMesPointKolvex(point.first))
            continue;
        for (const QString& source : FSourceItems) {
            if (HasMesPointDataSource(source))
                continue;
            if (source.compare(point.first, Qt::CaseInsensitive) == 0 ||
                (!point.second.isEmpty() && source.compare(point.second, Qt::CaseInsensitive) == 0)) {
                AddLink(point.first, source);
                linked = true;
                // One source value per point; without this the same point would also take later
                // matches.
                break;
            }
        }
    }
    return linked;
}

bool TKClass_KMesImportMesPointLink::IsValidLink(qsizetype row) const
{
    const TKClass_Record* record = LinkTable()->FindRecord(row);
    // A row for which FindRecord yields no record is invalid. The source value must equal an item
    // exactly, including case.
    return record && IsMesPoint(record->GetValue(ColMesPoint)) && FSourceItems.contains(record->GetValue(ColSource));
}

bool TKClass_KMesImportMesPointLink::DeleteInvalid()
{
    bool deleted = false;
    // Runs from the last row to the first, so a deletion does not shift the rows still to be
    // tested.
    for (qsizetype row = LinkTable()->GetRecordCount() - 1; row >= 0; --row) {
        if (!IsValidLink(row)) {
            LinkTable()->DeleteRecord(row);
            deleted = true;
        }
    }
    return deleted;
}

QString TKClass_KMesImportMesPointLink::ImportLinks(const QStringList& lines, bool SourceRight)
{
    using namespace TK_KMesImportMesPointLink_impl;
    TKClass_Table* table = LinkTable();
    while (table->GetRecordCount() > 0)
        table->DeleteRecord(table->GetRecordCount() - 1);
    QString firstName;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // The first "=" splits, so any further ones belong to the right side. A line without "="
        // has an empty right side and makes no link.
        const qsizetype equals = line.indexOf(u'=');
        const QString left = rightTrimmed(equals < 0 ? line : line.left(equals));
        const QString right = equals < 0 ? QString() : rightTrimmed(line.mid(equals + 1));
        // Taken from the first line even if that line makes no link, so a leading line can carry
        // just a name. An empty list returns an empty text but has still emptied the table.
        if (i == 0)
            firstName = left;
        // Trimmed a second time because blanks may stand inside the quotes: with SourceRight,
        // "P1='A5 '" links the value "A5" to P1.
        const QString source = rightTrimmed(withoutQuotes(SourceRight ? right : left));
        const QString point = SourceRight ? left : right;
        if (!source.isEmpty() && !point.isEmpty())
            AddLink(point, source);
    }
    return firstName;
}

QList<QPair<QString, QString>> TKClass_KMesImportMesPointLink::GetLinkItems() const
{
    QList<QPair<QString, QString>> items;
    const TKClass_Table* table = LinkTable();
    // The pair is turned round against the column order: source value first, then point.
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i)
        items.append({table->GetRecord(i)->GetValue(ColSource), table->GetRecord(i)->GetValue(ColMesPoint)});
    return items;
}

QString TKClass_KMesImportMesPointLink::FindMesPoint(const QString& sourceValue) const
{
    const TKClass_Table* table = LinkTable();
    // If several rows hold the same source value, the first one decides. Only the value searched
    // for is trimmed, not the stored one.
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i)
        if (table->GetRecord(i)->GetValue(ColSource).compare(sourceValue.trimmed(), Qt::CaseInsensitive) == 0)
            return table->GetRecord(i)->GetValue(ColMesPoint);
    return QString();
}

// Afterwards every row with both values filled passes IsValidLink, so DeleteInvalid keeps links
// that were added before any points or source data were set up.
void TKClass_KMesImportMesPointLink::PrepareAddedLinks(const QString& linkField)
{
    SetLinkField(linkField);
    const TKClass_Table* table = LinkTable();
    bool addedPoint = false;
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
        const QString point = table->GetRecord(i)->GetValue(ColMesPoint);
        const QString source = table->GetRecord(i)->GetValue(ColSource);
        if (!source.isEmpty() && !FSourceItems.contains(source))
            FSourceItems.append(source);
        if (!point.isEmpty() && !IsMesPoint(point)) {
            // Added without a name, which cannot change the longest name, so the column widths
            // need no update. Later rows with the same point find it here and do not add it twice.
            FMesPoints.append({point, QString()});
            addedPoint = true;
        }
    }
    if (addedPoint)
        RegisterDictionary();
}

void RegisterKMesImportMesPointLinkClasses()
{
    RegisterModelClass<TKClass_KMesImportMesPointLink>(KMesImportMesPointLinkClassID);
}
