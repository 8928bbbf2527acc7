// STORED FORMAT: a change here needs a round-trip test.
#include "config/ClassIDRegistry.h"

#include "config/ConfigModelClasses.h"
#include "core/model/CoreModelClasses.h"
#include "core/model/TK_ClassRegistry.h"
#include "tables/TablesModelClasses.h"

#include <QtCore/QHash>

namespace ClassIDRegistry_impl {
namespace {

constexpr TKolvexClassIDRow kClassIDs[] = {
#include "config/ClassIDs.inc"
};

// Names are compared ignoring case; folding gives one key per spelling.
QString nameKey(const QString& name)
{
    return name.toCaseFolded();
}

} // namespace
} // namespace ClassIDRegistry_impl

std::span<const TKolvexClassIDRow> KolvexClassIDTable()
{
    return ClassIDRegistry_impl::kClassIDs;
}

quint16 KolvexClassIDOf(const QString& className)
{
    for (const TKolvexClassIDRow& row : ClassIDRegistry_impl::kClassIDs) {
        if (className.compare(QString::fromUtf16(row.ClassName), Qt::CaseInsensitive) == 0)
            return row.ID;
    }
    return 0;
}

QList<TK_KolvexClass> KolvexModelClasses()
{
    // The first list is copied into a local one, so appending leaves the libraries' own lists
    // unchanged.
    QList<TK_KolvexClass> classes = CoreModelClasses();
    classes += TablesModelClasses();
    classes += ConfigModelClasses();
    return classes;
}

void RegisterStreamClasses()
{
    using namespace ClassIDRegistry_impl;
    // A later class with the same folded name replaces an earlier one here.
    QHash<QString, TK_KolvexClass> byName;
    for (const TK_KolvexClass& cls : KolvexModelClasses())
        byName.insert(nameKey(cls->ClassName()), cls);
    // Walking the table instead of the classes makes the registration follow the order of the
    // rows. A row without a class is skipped, and a class without a row stays unregistered.
    for (const TKolvexClassIDRow& row : kClassIDs) {
        const auto found = byName.constFind(nameKey(QString::fromUtf16(row.ClassName)));
        if (found != byName.cend())
            RegisterModelClass(found.value(), row.ID);
    }
}
