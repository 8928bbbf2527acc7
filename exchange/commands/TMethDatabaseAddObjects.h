#pragma once

#include "exchange/commands/AddObjectsForm.h"

#include <QtCore/QString>

class TKClass_KolvexObject;
class TKOMDB_Database;
class TPTO_Protokoll;

// Objects of other databases taken over into a database that numbers its objects uniquely:
// each gets the next free number of the database and is shown in the day's group of new objects.
// The window stays open beside the tree while the user drags objects, queries and groups of other
// databases onto its list.
class TMethDatabaseAddObjects : public TKolvexAddObjectsForm {
    Q_OBJECT
public:
    explicit TMethDatabaseAddObjects(QWidget* owner = nullptr);

    TKOMDB_Database* TheDatabaseNode = nullptr;   // not owned

    void SetControlResources() override;
    void LanguageChanged() override;
    // A database node of an open database with unique object numbers.
    bool LoadObjToMethod() override;
    void ButtonOKClick() override;

protected:
    bool CanDropNode(TKOM_Elementar& Node) const override;

private:
    // Copies every listed object into the database.
    void CopyObjects(TPJO_Database& Target);
    // The customer's checks and fields of the new object before its import; false when it is not
    // imported.
    bool CustomerPrepare(TPJO_Database& Target, TKClass_KolvexObject& NewObject, const QString& Prefix,
                         TPTO_Protokoll& Protocol);
};
