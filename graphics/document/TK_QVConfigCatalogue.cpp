/*
 * Keeps one process-wide list of setting entries behind one mutex. Registering, querying a group
 * and clearing hold that lock until they return, and the query hands out a copy, so its caller can
 * walk the result unlocked.
 */
#include "graphics/document/TK_QVConfigCatalogue.h"

#include <QtCore/QMutex>

namespace TK_QVConfigCatalogue_impl {
namespace {

QMutex& CatalogueLock()
{
    static QMutex lock;
    return lock;
}

QList<TKQVConfigCatalogueEntry>& Catalogue()
{
    static QList<TKQVConfigCatalogueEntry> entries;
    return entries;
}

} // namespace
} // namespace TK_QVConfigCatalogue_impl

using namespace TK_QVConfigCatalogue_impl;

void RegisterQVConfigSetting(quint8 GroupIdent, const QString& ClassName, qint32 SortID, quint8 Ident,
                             bool (*Condition)())
{
    const QMutexLocker locker(&CatalogueLock());
    const TKQVConfigCatalogueEntry entry{GroupIdent, ClassName, SortID, Ident, Condition};
    // Group and ident together are the key. Entering (9, 3) a second time overwrites the entry
    // where it stands, so it keeps its place in the order but takes the new class name, sort id
    // and condition.
    for (TKQVConfigCatalogueEntry& existing : Catalogue()) {
        if (existing.GroupIdent == GroupIdent && existing.Ident == Ident) {
            existing = entry;
            return;
        }
    }
    Catalogue().append(entry);
}

QList<TKQVConfigCatalogueEntry> QVConfigCatalogueEntries(quint8 GroupIdent)
{
    const QMutexLocker locker(&CatalogueLock());
    QList<TKQVConfigCatalogueEntry> result;
    for (const TKQVConfigCatalogueEntry& entry : Catalogue()) {
        if (entry.GroupIdent == GroupIdent)
            result.append(entry);
    }
    return result;
}

void ClearQVConfigCatalogue()
{
    const QMutexLocker locker(&CatalogueLock());
    Catalogue().clear();
}
