#pragma once

#include "ui/forms/KolvexBaseForms.h"

class TPJO_Database;

// The data-type manager of a project database (CWT_MesDB_DTM): the data types of the
// database's measurement configuration in the property dialog. Only on a database node whose
// database may be written, allows more than queries and allows the data-type manager, and only
// once the database has an object register.
class TFunc_DBDataTypeManager : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_DBDataTypeManager(QWidget* Owner = nullptr);

    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    // The database of the node; not owned.
    TPJO_Database* Database = nullptr;
};
