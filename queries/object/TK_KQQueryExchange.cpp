// The exchange of an object query with the outside: the installed web-map component, measured-
// value writer and document-name parser, and the web-map page of all hits.
#include "queries/object/KolvexQueryExchange.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/TK_KQResult.h"
#include "queries/object/TK_KQQuery.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace TK_KQQueryExchange_impl {
namespace {

constexpr quint16 kMsgNoResults = 1662;
constexpr quint16 kMsgTooManyMarkers = 4904;
constexpr quint16 kMsgNote = 3189;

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
