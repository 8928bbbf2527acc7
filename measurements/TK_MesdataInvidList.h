#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <map>

class TKClass_Table;
class TKClass_Tables;

// The id the class-id table gives the list.
constexpr quint16 MesdataInvidListClassID = 1104;

// Measurement data loaded for the intervals of one object (class id 1104): per interval id
// (INVID) a list of data tables, one per data type, each named by the data type's code. A
// run-time list: it holds no stored properties.
class TKClass_MesdataInvidList : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesdataInvidList, TK_Kolvex)
public:
    // Distributes the rows of a loaded data table (interval id in field 0) over the intervals:
    // each interval gets, under the table's descriptor, a table with a copy of its structure and
    // copies of its rows (appended to what it holds already).
    void AddDataTable(const TKClass_Table& Table);
    // The data tables of the interval (not owned), none when nothing was loaded for it.
    TKClass_Tables* FindInvid(const QString& INVID) const;
    // The interval ids with data, ascending.
    QStringList Invids() const;
    void ClearData();

protected:
    TKClass_MesdataInvidList() = default;
    void FreeRuntimeFields() override;

private:
    std::map<QString, TKOwned<TK_Kolvex>> FData;   // INVID -> TKClass_Tables
};
