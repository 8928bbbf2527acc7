/*
 * Starts an XML export without user input, driven by the configuration file that belongs to the
 * node's database. ExecuteModalOK resolves the file name, reads the export parameters, has a
 * selector find the node to export and finally opens the export form with both. The selector is a
 * replaceable function shared by the whole program, with the database tree as fallback. A missing
 * database, setting, node or handler ends the run quietly, while a configured file that does not
 * exist raises an error.
 */
#include "exchange/commands/TFunc_XMLExportAutomation.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TExtIniFile.h"
#include "core/messages/EKolvexError.h"
#include "db/project/PJ_TC.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFileInfo>

#include <utility>

using namespace Qt::StringLiterals;

namespace TFunc_XMLExportAutomation_impl {
namespace {

constexpr quint16 kMsgFileMissing = 3692;
const QString kSection = u"Params"_s;
const QString kRootMacro = u"$%KOLVEXROOT$"_s;

// A local static is created on first use, so the selector can be installed at any time without
// depending on the order in which globals are set up.
TFunc_XMLExportAutomation::TSelector& installedSelector()
{
    static TFunc_XMLExportAutomation::TSelector selector;
    return selector;
}

// Overwrites the text before it is let go.
void Clear(QString& Text)
{
    Text.fill(u' ');
    Text.clear();
}

} // namespace
} // namespace TFunc_XMLExportAutomation_impl

TFunc_XMLExportAutomation::TFunc_XMLExportAutomation(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"XMLExportAutomation"_s);
}

TFunc_XMLExportAutomation::TSelector TFunc_XMLExportAutomation::InstallSelector(TSelector Selector)
{
    // The exchange hands the old selector back, so a caller can put it in place again later.
    // Installing an empty function restores the default selection through the database tree.
    return std::exchange(TFunc_XMLExportAutomation_impl::installedSelector(), std::move(Selector));
}

bool TFunc_XMLExportAutomation::LoadObjToMethod()
{
    return true;
}

void TFunc_XMLExportAutomation::ExecuteModalOK(bool& TreeFocus)
{
    using namespace TFunc_XMLExportAutomation_impl;
    TreeFocus = true;
    // LoadObjToMethod accepts everything, so the real check is made here: without a node or a
    // database above it there is nothing to export.
    auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
    TPJO_Database* database = node ? node->GetDatabase() : nullptr;
    if (!database)
        return;
    QString fileName = database->XMLExportConfig();
    // The folder gets its trailing delimiter before the replacement, so "$%KOLVEXROOT$export.ini"
    // turns into a file inside the folder. Without a configuration the macro is replaced by
    // nothing.
    if (fileName.contains(kRootMacro, Qt::CaseInsensitive)) {
        const TKClass_KolvexConfig* config = ProgramConfig();
        const QString root = config && config->ConfigSystem()
                                 ? EFO_IncludeTrailingDelimiter(config->ConfigSystem()->GetProgramDataFolder())
                                 : QString();
        fileName.replace(kRootMacro, root, Qt::CaseInsensitive);
    }
    if (fileName.isEmpty())
        return;
    if (!QFileInfo(fileName).isFile())
        throw EKolvexError::CreateResFmt(kMsgFileMissing, {fileName});

    // Reset to defaults first, so no value of an earlier run survives when this file lacks a key.
    FAutoExportParams = TAutoExportParams();
    FAutoExportParams.ExportConfigFile = fileName;
    // Declared outside the block because it is all that is needed afterwards; the ini object and
    // its text are gone before the export form opens.
    TKOM_Elementar* selected = nullptr;
    {
        // The file's connection values never reach the selection: the current connection's do.
        TExtMemIniFile ini(fileName);
        QString password = database->Password();
        ini.WriteString(kSection, u"Database"_s, database->DatabaseName());
        ini.WriteString(kSection, u"Username"_s, database->UserName());
        ini.WriteString(kSection, u"Password"_s, password);
        Clear(password);
        FAutoExportParams.ExportFolder = ini.ReadString(kSection, u"ExportFolder"_s, QString());
        FAutoExportParams.ExportTemplate = ini.ReadString(kSection, u"ExportTemplate"_s, QString());
        FAutoExportParams.TargetDBName = ini.ReadString(kSection, u"TargetDB"_s, QString());
        FAutoExportParams.ExportTarget = ini.ReadInteger(kSection, u"ExportTarget"_s, 0);
        // Taken after the three connection values were written, since the selector must see the
        // current connection and not the one stored in the file.
        QString text = ini.Text();
        ini.WriteString(kSection, u"Password"_s, QString());
        // The destructor runs on every way out of the block, also when the selector throws.
        struct TClearText {
            QString& Text;
            ~TClearText() { Clear(Text); }
        } clearText{text};
        // An installed selector takes precedence. With neither a selector nor a database tree,
        // selected stays null and no export starts.
        if (const TSelector& selector = installedSelector())
            selected = selector(text);
        else if (KOMDB_Databases)
            selected = KOMDB_Databases->COM_SelectObject(text);
    }
    if (!selected)
        return;
    TKolvexMethodHandler* handler = KOMMethodHandler();
    if (!handler)
        return;
    // The callback captures this copy and not the form, so it does not depend on the form still
    // existing when it is called.
    const TAutoExportParams params = FAutoExportParams;
    handler->ShowKolvexMethod(CWT_XMLExport, -1, nullptr,
                              [params](TKolvexMethodForm* Form) {
                                  // The modal form comes to the front when it is shown; shown any
                                  // earlier it would start before it has its node.
                                  if (auto* form = qobject_cast<TMethXMLExport*>(Form))
                                      form->SetupAutoStartParams(params);
                              },
                              selected, ewpt_Center, GetCenterPos());
}
