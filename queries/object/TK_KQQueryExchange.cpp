// The exchange of an object query with the outside: the installed web-map component, measured-
// value writer and document-name parser, and the web-map page of all hits.
#include "queries/object/KolvexQueryExchange.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/TK_KQResult.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQQueryJobs.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QSet>

#include <utility>

using namespace Qt::StringLiterals;

namespace TK_KQQueryExchange_impl {
namespace {

constexpr quint16 kMsgNoResults = 1662;
constexpr quint16 kMsgTooManyMarkers = 4904;
constexpr quint16 kMsgNote = 3189;
constexpr quint16 kMsgImportGeneralData = 4143;
constexpr quint16 kMsgImportFieldMissing = 4144;
constexpr quint16 kMsgImportDataAvailable = 4145;
constexpr quint16 kMsgImportDataNotAvailable = 4146;
constexpr quint16 kMsgImportFieldsMissing = 4147;
constexpr quint16 kMsgDuplicateMapping = 4632;
constexpr quint16 kMsgImportNotPerformed = 4633;
constexpr quint16 kMsgObjectSeveralTimes = 4634;
constexpr quint16 kMsgObjectWriteProtection = 2963;

IKolvexWebMap* gWebMap = nullptr;
IKolvexMesExport* gMesExport = nullptr;
IKolvexDocImportDepths* gDocImportDepths = nullptr;

} // namespace
} // namespace TK_KQQueryExchange_impl

QString KQReplaceLocationFragment(const QString& Page, const QString& Fragments)
{
    static const QString macro = u"$%LocationFragment$"_s;
    const qsizetype at = Page.indexOf(macro, 0, Qt::CaseInsensitive);
    if (at < 0)
        return Page;
    QString result = Page;
    result.replace(at, macro.size(), Fragments);
    return result;
}

IKolvexWebMap* KolvexWebMap()
{
    return TK_KQQueryExchange_impl::gWebMap;
}

IKolvexWebMap* InstallKolvexWebMap(IKolvexWebMap* WebMap)
{
    return std::exchange(TK_KQQueryExchange_impl::gWebMap, WebMap);
}

IKolvexMesExport* KolvexMesExport()
{
    return TK_KQQueryExchange_impl::gMesExport;
}

IKolvexMesExport* InstallKolvexMesExport(IKolvexMesExport* Writer)
{
    return std::exchange(TK_KQQueryExchange_impl::gMesExport, Writer);
}

IKolvexDocImportDepths* KolvexDocImportDepths()
{
    return TK_KQQueryExchange_impl::gDocImportDepths;
}

IKolvexDocImportDepths* InstallKolvexDocImportDepths(IKolvexDocImportDepths* DocImportDepths)
{
    return std::exchange(TK_KQQueryExchange_impl::gDocImportDepths, DocImportDepths);
}

QString TKClass_KQQuery::GetGoogleMapsHtml(bool& ShowMessageOnly, TStringList* TempFileList)
{
    using namespace TK_KQQueryExchange_impl;
    ShowMessageOnly = false;
    const qint32 count = IsExecuted() ? ObjectCount() : 0;
    if (count == 0) {
        ShowMessageOnly = true;
        return GetResMessage(kMsgNoResults);
    }
    IKolvexWebMap* webMap = KolvexWebMap();
    if (!webMap)
        return QString();
    QString page = webMap->PrepareGoogleMapHTML(ShowMessageOnly);
    if (TempFileList) {
        TempFileList->Clear();
        for (const QString& file : webMap->TempFiles())
            TempFileList->Add(file);
    }
    if (ShowMessageOnly)
        return page;
    qint32 used = count;
    const qint32 maximum = webMap->MaxConfiguredCount();
    if (count > maximum) {
        used = maximum;
        KolvexInteraction().Inform(GetResMessageFmt(kMsgTooManyMarkers, {QueryName(), maximum, maximum}),
                                   GetResMessage(kMsgNote), mtInformation);
    }
    const qint32 code = webMap->GetEPSGCode();
    QString fragments;
    for (qint32 i = 0; i < used; ++i) {
        TKClass_KQResultObject* hit = ObjectAt(i);
        if (hit && PrepareForGoogleMap(*hit, code))
            fragments += GetHTMLForGoogleMap(*hit, i == used - 1);
    }
    return KQReplaceLocationFragment(page, fragments);
}

void TKClass_KQQuery::OBJECTS_ImportGeneralData(const TKClass_Table& ImportTable, const QString& ObjectLink,
                                                const QString& DateFormat, const TStringList& ImportColumns,
                                                TStringList& Protocol, bool PreviewOnly)
{
    using namespace TK_KQQueryExchange_impl;
    const qsizetype equals = ObjectLink.indexOf(u'=');
    const QString objectField = ObjectLink.left(equals).trimmed();
    const QString importField = equals < 0 ? QString() : ObjectLink.mid(equals + 1).trimmed();
    const TKClass_FieldDefs* fields = ImportTable.GetFieldDefs();
    const qint32 importIndex = importField.isEmpty() ? -1 : fields->FindFieldIndex(importField);
    if (importIndex < 0) {
        Protocol.Add(GetResMessageFmt(kMsgImportFieldMissing, {importField}));
        return;
    }
    TImportCols columns;
    columns.Setup(ImportColumns, fields);
    if (columns.isEmpty()) {
        Protocol.Add(GetResMessage(kMsgImportFieldsMissing));
        return;
    }
    const qsizetype records = ImportTable.GetRecordCount();
    QSet<QString> importValues;
    for (qsizetype r = 0; r < records; ++r) {
        const QString value = ImportTable.GetRecord(r)->GetValue(importIndex).trimmed();
        if (importValues.contains(value)) {
            Protocol.Add(GetResMessageFmt(kMsgDuplicateMapping, {importField}));
            Protocol.Add(GetResMessage(kMsgImportNotPerformed));
            return;
        }
        importValues.insert(value);
    }
    const auto findRecord = [&](const QString& Value) -> const TKClass_Record* {
        for (qsizetype r = 0; r < records; ++r) {
            const TKClass_Record* record = ImportTable.GetRecord(r);
            if (record->GetValue(importIndex).trimmed() == Value)
                return record;
        }
        return nullptr;
    };
    QSet<QString> met;
    KQForEachHitObject(
        *this, GetResMessage(kMsgImportGeneralData), KQJobTabSet({1}),
        [&](const TKClass_KQResultObject&, TKClass_KolvexObject& Object, TKClass_DatabaseProject& Project) {
            Protocol.Add(Object.INVID_GetLocationINVID() + u":--  "_s + Object.GENDATA_GetShortName() + u"  --  "_s +
                         Object.GENDATA_GetLongName() + u"  ----"_s);
            const QString value = Object.GENDATA_GetFieldContent(objectField).trimmed();
            const QString head = objectField + u": "_s;
            if (value.isEmpty()) {
                Protocol.Add(head + u"- "_s + GetResMessage(kMsgImportDataNotAvailable));
            } else if (met.contains(value)) {
                Protocol.Add(head + value + u"   : "_s + u"- "_s + GetResMessage(kMsgObjectSeveralTimes));
                Protocol.Add(GetResMessage(kMsgImportNotPerformed));
            } else if (const TKClass_Record* record = findRecord(value); !record) {
                Protocol.Add(head + value + u"   : "_s + GetResMessage(kMsgImportDataNotAvailable));
            } else {
                Protocol.Add(head + value + u"   : "_s + GetResMessage(kMsgImportDataAvailable));
                if (Object.GENDATA_ReadOnly()) {
                    Protocol.Add(GetResMessage(kMsgObjectWriteProtection) + u" - "_s +
                                 GetResMessage(kMsgImportNotPerformed));
                } else {
                    Object.GENDATA_ImportData(*record, columns, DateFormat, &Protocol);
                    if (!PreviewOnly) {
                        Object.TABLES_SpecialCalcBeforeSave(ilo_ImportGeneralData);
                        if (Object.TABLES_CalculateUpdated())
                            Project.OBJECT_SaveUpdates(Object, false);
                    }
                }
            }
            if (!value.isEmpty())
                met.insert(value);
            Protocol.Add(QString());
            Protocol.Add(QString(80, u'_'));
            Protocol.Add(QString());
            return true;
        });
}
