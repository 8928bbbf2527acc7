/*
 * Writes one dictionary from the system folder into a database file. LoadObjToMethod loads the
 * dictionary of the selected node into OneDic, which the later steps depend on. ExecuteModalOK
 * asks for the file through ChooseExportDatabaseFile, lets ExportToFile do the writing and
 * confirms a finished export. The file choice can be replaced by an installed chooser, which is
 * held for the whole program and not per form.
 */
#include "dictionaries/frames/Func_ExportDictionary.h"

#include <utility>

#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/bas/KDO_BASE.h"
#include "db/connection/KDO_ConnectionString.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMsgBox.h"

namespace {
constexpr quint16 kMsgExport = 2438;
constexpr quint16 kMsgDictionaryExported = 1875;
constexpr quint16 kMsgExportDatabaseFilter = 4193;
constexpr qint32 kExportSteps = 6;

// Closes the database when the scope ends, also on an error.
class TCloseDatabase {
public:
    // Keeps a reference only, so the database must be declared before this object and outlive it.
    explicit TCloseDatabase(TKDODatabase& database) : FDatabase(database) {}
    ~TCloseDatabase()
    {
        // An exception leaving a destructor would end the program, so an error while closing is
        // dropped here. An error from the export itself still reaches the caller.
        try {
            FDatabase.KDO_CloseDataBase();
        } catch (...) {
        }
    }
    TCloseDatabase(const TCloseDatabase&) = delete;
    TCloseDatabase& operator=(const TCloseDatabase&) = delete;

private:
    TKDODatabase& FDatabase;
};
}   // namespace

namespace {
TExportDatabaseChooser& installedChooser()
{
    // Created on first use, so a chooser can be installed even while other static objects are
    // being set up.
    static TExportDatabaseChooser chooser;
    return chooser;
}
}   // namespace

TExportDatabaseChooser InstallExportDatabaseChooser(TExportDatabaseChooser chooser)
{
    // Handing back the previous chooser lets a caller install its own for a while and restore the
    // old one afterwards.
    return std::exchange(installedChooser(), std::move(chooser));
}

bool ChooseExportDatabaseFile(QString& fileName)
{
    if (const TExportDatabaseChooser& chooser = installedChooser())
        return chooser(fileName);
    return EFO_SaveFileDialog(GetResMessage(kMsgExportDatabaseFilter), fileName, QString(), false);
}

TFunc_ExportDictionary::TFunc_ExportDictionary(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_ExportDictionary"));
}

void TFunc_ExportDictionary::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    OneDic = nullptr;
}

bool TFunc_ExportDictionary::LoadObjToMethod()
{
    // Cleared first, so a failed load does not leave the dictionary of an earlier node to be
    // exported.
    OneDic = nullptr;
    const TKClass_DictionaryRegistrationItem* item = DictionaryNodeEntry(KOMClass());
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    if (!item || !registration)
        return false;
    OneDic = registration->LoadStreamDictionary(item->Descriptor(), DictionarySystemFolder());
    return OneDic != nullptr;
}

bool TFunc_ExportDictionary::ExportToFile(const QString& fileName)
{
    if (!OneDic)
        return false;
    const QString displayName = OneDic->Description()->DisplayName();
    TKActionScope action(kMsgExport, kExportSteps);
    KolvexInteraction().SetActionTxt(displayName);
    TKDOBASDatabase database(ADO_DataBase, QStringLiteral("KOLVEX_EXPDIC"));
    {
        // Set up before the connection is opened, so the close also runs when opening or saving
        // throws. The inner block ends before the return, so the database is already closed when
        // the result is formed.
        TCloseDatabase closer(database);
        database.KDO_OpenConnection(KDO_ConnectionStringForFile(fileName, QString()), QString(), true, true);
        SystemDictionaryRegistration()->SaveDictionaryToDB(OneDic, &database);
    }
    // Asked while the action scope is still alive. Cancelling is the only thing that gives false
    // after writing has begun; errors leave as exceptions.
    return !KolvexInteraction().ActionCancelled();
}

void TFunc_ExportDictionary::ExecuteModalOK(bool& TreeFocus)
{
    TKolvexMethodForm::ExecuteModalOK(TreeFocus);
    // The registration is tested along with the dictionary because ExportToFile saves through it.
    if (!OneDic || !SystemDictionaryRegistration())
        return;
    QString fileName;
    if (!ChooseExportDatabaseFile(fileName))
        return;
    const QString displayName = OneDic->Description()->DisplayName();
    // The message appears only after a completed export; a cancelled one ends silently.
    if (ExportToFile(fileName))
        MsgBoxFmtResOK(kMsgDictionaryExported, {displayName}, kMsgExport, mtInformation);
}
