/*
 * Writes the current state of a borehole back into its copy in an archive database. For one
 * object, UpdateObject looks up the archive copy by DVIDNR, loads it, overwrites its general data
 * and three further tables, and saves it. One flag from the program configuration picks the table
 * family for both the lookup and the copying. Refusals are not returned to the caller but written
 * to the protocol.
 */
#include "exchange/commands/TMeth_VOSK_ImportExtData.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/messages/KolvexMessages.h"
#include "exchange/commands/CustomerProtocolTime.h"
#include "projects/TK_KolvexObject.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;

namespace TMeth_VOSK_ImportExtData_impl {
namespace {

// A missing configuration or missing special functions gives false, which selects the LXVN tables.
bool vosk()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSpecialFunctions* functions = config ? config->ConfigSpecialFunctions() : nullptr;
    return functions && functions->NetworkVOSK();
}

} // namespace
} // namespace TMeth_VOSK_ImportExtData_impl

TMeth_VOSK_ImportExtData::TMeth_VOSK_ImportExtData(QWidget* owner)
    : TKolvexArchiveUpdateForm(owner)
{
    setObjectName(u"Meth_VOSK_ImportExtData"_s);
}

QString TMeth_VOSK_ImportExtData::MasterTable(bool VOSK)
{
    return VOSK ? u"LOC_VOSKSTM"_s : u"LOC_LXVNSTM"_s;
}

// Must be called with the same flag as MasterTable, so that the lookup and the copying stay in one
// table family.
QStringList TMeth_VOSK_ImportExtData::CopiedTables(bool VOSK)
{
    return VOSK ? QStringList{u"VOSKST"_s, u"VOSKSD"_s, u"VOSKVHW"_s}
                : QStringList{u"LXVNST"_s, u"LXVNSD"_s, u"LXVNVHW"_s};
}

void TMeth_VOSK_ImportExtData::SetControlResources()
{
    TKolvexArchiveUpdateForm::SetControlResources();
    LBHelp->setText(GetResMessage(9115));
}

QStringList TMeth_VOSK_ImportExtData::HeaderLines(const QString& DatabaseName) const
{
    return {u"Aktualisierung von Stamm- und Schichtdaten am "_s + CustomerProtocolNow(),
            u"Ausgewählte Archivdatenbank: "_s + DatabaseName};
}

TLTO_TabSet TMeth_VOSK_ImportExtData::SourceTables() const
{
    TLTO_TabSet tables;
    for (const int type : {1, 2, 16, 18, 19})
        tables.set(type);
    return tables;
}

// The update goes from Object to the archive copy; Object is only read. Each early return comes
// before SaveArchiveObject, so a refused object leaves its archive copy as it was.
void TMeth_VOSK_ImportExtData::UpdateObject(TKClass_DatabaseProject&, TKClass_KolvexObject& Object, const QString&)
{
    const bool variant = TMeth_VOSK_ImportExtData_impl::vosk();
    // Trimmed, so a DVIDNR of blanks counts as empty and is refused before the search.
    const QString key = Object.GENDATA_GetFieldContent(u"DVIDNR"_s).trimmed();
    Protocol().Add(u"DVIDNR: "_s + key + u"  ("_s + Object.GENDATA_GetLongName() + u')');
    if (key.isEmpty()) {
        Write(u"Die DVIDNR ist leer!"_s);
        return;
    }
    // Exactly one hit is required. With 0 there is nothing to update, and with 2 or more it would
    // be open which borehole should receive the data.
    const TArchiveKeyHits hits = FindArchiveObjects(MasterTable(variant), u"DVIDNR"_s, key, true);
    if (hits.Count == 0) {
        Write(u"Die Bohrung mit der angegebenen DVIDNR konnte nicht gefunden werden!"_s);
        return;
    }
    if (hits.Count > 1) {
        Protocol().Add(u"Es wurden "_s + QString::number(hits.Count) + u" Bohrungen mit der angegebenen DVIDNR gefunden!"_s);
        Write(u"Die Aktualisierung wird daher nicht durchgeführt!"_s);
        return;
    }
    TKOwned<TKClass_KolvexObject> archived = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // Fills archived and returns the project it belongs to, which the save below needs. A null
    // result is reported with the same line as a search without a hit.
    TKClass_DatabaseProject* archive = LoadArchiveObject(hits, *archived);
    if (!archive) {
        Write(u"Die Bohrung mit der angegebenen DVIDNR konnte nicht gefunden werden!"_s);
        return;
    }
    // 1. to 3.
    archived->TABLES_AssignGENDATA(&Object);
    // Source and target table have the same name, and fields are matched by name, not by position.
    // So far just the loaded object changes; the archive is written by the save that follows.
    for (const QString& table : CopiedTables(variant))
        archived->TABLES_AssignDataByFieldName(&Object, table, table, nullptr);
    SaveArchiveObject(*archive, *archived);
    // 4.
    Write(u"Übernahme erfolgreich."_s);
}
