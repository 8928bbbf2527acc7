/*
 * Has an external report plug-in compute the report and loads its XML answer as a graphic grid
 * that the caller owns. The request is plain text: the database supplies its lines when one is
 * open, otherwise a short parameter block is built here. A null grid alone does not mean failure,
 * as a report without a plug-in gives one too. A plug-in that is not found or that throws also
 * leaves a text in LastPluginError, which is cleared at the start of a calculation.
 */
#include "reports/TK_DrawReport.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/TK_SolutionDesign.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportDataSource.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/output/TK_ReportPlugin.h"
#include "reports/output/TK_ReportPlugins.h"

#include <QtCore/QScopeGuard>

#include <exception>

using namespace Qt::StringLiterals;

namespace TK_DrawReport_Plugin_impl {
namespace {

constexpr quint16 kMsgWaiting = 3545;
constexpr quint16 kMsgPluginFailed = 3548;

void AddSolutionLines(TStringList& Lines)
{
    if (const TKClass_SolutionDesign* solution = SolutionDesign()) {
        // Missing resources still give both lines with nothing after the equals sign, while a
        // missing solution design adds no lines.
        const TKClass_SolutionResources* resources = solution->Resources();
        Lines.Add(u"SolutionName="_s + (resources ? resources->SolutionName() : QString()));
        Lines.Add(u"SolutionVersion="_s + (resources ? resources->SolutionVersion() : QString()));
    }
}

} // namespace
} // namespace TK_DrawReport_Plugin_impl

TKOwned<TKClass_GraphicDrawReport> TKClass_DrawReport::CalcPluginReport()
{
    namespace impl = TK_DrawReport_Plugin_impl;
    LastPluginError.clear();
    const TKClass_Report* report = Report();
    if (!report || report->PluginName().isEmpty())
        return {};
    const QString name = report->PluginName();
    const TKClass_ReportPlugins* plugins = ReportPluginList();
    const TKClass_ReportPlugin* plugin = plugins ? plugins->FindPlugin(name) : nullptr;
    if (!plugin) {
        LastPluginError = GetResMessageFmt(impl::kMsgPluginFailed, {name});
        return {};
    }
    // Without a database the method goes on only for plug-ins that declare they can run without
    // data; for others it ends with no grid and no error text.
    TPJO_Database* database = INFO_GetDatabase();
    if (!database && !plugin->ExecuteWithoutData())
        return {};
    TKActionScope action(impl::kMsgWaiting, 2);
    KolvexInteraction().SetActionTxt(name);
    TKOwned<TKClass_GraphicDrawReport> grid;
    try {
        IKolvexReportPlugin* caller = KolvexReportPlugin();
        if (!caller)
            throw EKolvexError::CreateStr(u"No report plug-in caller is installed."_s);
        TStringList lines;
        if (database) {
            TStringList objects;
            GetObjectIDsFromGroup(objects);
            const TKClass_ReportDataSource* source = report->ReportDataSource();
            TKClass_KQSingleQuery* query =
                source && !source->DataSource().isEmpty() ? GetSourceQueryFromGroup(source->DataSource()) : nullptr;
            database->PLUGIN_GetParams(lines, objects, plugin->PluginModul(), query);
        } else {
            lines.Add(u"[Params]"_s);
            lines.Add(u"Module="_s + plugin->PluginModul());
            impl::AddSolutionLines(lines);
        }
        // Declared before the guard, so the guard's cleanup runs while the string still exists,
        // including when the plug-in call throws.
        QString request;
        // The login goes into the call only: the copies here are blanked on every path.
        const auto blank = qScopeGuard([&] {
            request.fill(u' ');
            for (qsizetype i = 0; i < lines.Count(); ++i)
                lines.SetStrings(i, QString());
        });
        for (qsizetype i = 0; i < lines.Count(); ++i)
            request += lines.Strings(i) + u"\r\n"_s;
        const QString answer = caller->CallReportPlugin(plugin->PluginServer(), request);
        if (!answer.isEmpty()) {
            TKOwned<TKClass_GraphicDrawReport> loaded = TK_Kolvex::CreateRoot<TKClass_GraphicDrawReport>();
            {
                // The inner block ends this guard's lifetime directly after the XML has been read,
                // before the grid gets its parent.
                const TKReportCellDesignFromXMLGuard designs;
                loaded->LoadFromClassXMLString(answer);
            }
            loaded->ParentKolvex = this;
            grid = std::move(loaded);
        }
    } catch (const std::exception& error) {
        grid.reset();
        // Same message as for a plug-in that is not found, followed by a blank line and the
        // exception's text.
        LastPluginError = GetResMessageFmt(impl::kMsgPluginFailed, {name}) + u":\r\n\r\n"_s + ExceptionMessage(error);
    }
    return grid;
}
