#pragma once

#include "core/messages/KolvexDialogTypes.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtCore/QList>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class TKOMDB_Object;
class TKOMDB_Project;
class TKolvexAddObjectsForm;
class TMethDatabaseAddObjects;
class TMethProjectAddObjects;

// The add-objects windows on the main window over three SQLite project databases, each with the
// data type GWS of the measuring-point type "BOR" of the object type MESSOBJ:
//   NodeDB   (GWS: LEVEL, NOTE)  Alpha P00001 with three measured objects, Beta P00002 empty
//   OtherDB  (GWS: LEVEL)        Gamma Q00001 with two measured objects, Delta Q00002 empty
//   UniqueDB (GWS: LEVEL)        numbers its objects uniquely; no objects
// The nodes are found again through the tree after each step, as a user finds them.
class AddObjectsTest : public ExchangeCommandsTest {
protected:
    QString DatabaseSections() const override;

    // The databases above; More adds to them while they are open, before their nodes open.
    using TMoreData = std::function<void(TPJO_Database& Node, TPJO_Database& Other, TPJO_Database& Unique)>;
    void Prepare(const TMoreData& More = {});
    // The object types of the conversions in the system's types, each with general data of its
    // own (SHORTNAME, LONGNAME, the names ANAME and AKBEZ, XCOORD, YCOORD and the fields given):
    //   BWSTDLOC (BW_HEAD), SSGKRZV1 (SG_HEAD), ABDBSEP3 (S3STAMM), FUMIGEOA (FU_HEAD),
    //   PMVNHA (PM_HEAD with TK25, ARFACH, ARNUM, HFIND, ZCOORDB, GEMARKUNG)
    void AddConversionTypes();
    // A project of the open database with objects of the types, each "TYPE|name" (the name in
    // all four name fields), numbered from 1; the project is closed again.
    void AddProjectWithObjects(TPJO_Database& Database, const QString& PrjID, const QString& Name,
                               const QStringList& Objects);
    // The project node of the open database, expanded (its project opened).
    TKOMDB_Project* ProjectOf(const QString& Database, const QString& PrjID);
    // The project's query of all its objects, expanded (run).
    TKOM_Elementar* AllObjectsOf(const QString& Database, const QString& PrjID);
    TKOMDB_Object* ObjectOf(const QString& Database, const QString& PrjID, qint32 LocID);
    // Selects the node and drops it onto the window's list as the tree drags it: whether the list
    // took the drag (the adding has run when it did).
    bool Drag(TKolvexAddObjectsForm& Form, TKOM_Elementar& Node);
    // The captions of the list's rows.
    static QStringList Rows(const TKolvexAddObjectsForm& Form);
    // The window of adding objects to the project, started from the project node's method list;
    // none when the node does not offer it.
    TMethProjectAddObjects* StartProjectAdd(const QString& Database, const QString& PrjID);
    // The window of adding objects to the database, started from its node's method list.
    TMethDatabaseAddObjects* StartDatabaseAdd(const QString& Database);
    TMethProjectAddObjects* ProjectAddWindow();
    TMethDatabaseAddObjects* DatabaseAddWindow();
    // Clicks OK with the answers queued for the dialogs that follow; whether the window closed.
    bool ClickOK(TKolvexAddObjectsForm& Form, const QList<TModalDialogDriver::TAction>& Answers = {},
                 QList<TModalDialogRecord>* Records = nullptr);
    // The answer that clicks the message box's button.
    static TModalDialogDriver::TAction Click(TMsgDlgBtn Button);

    // "LOCID|LOCTYPE|LONGNAME" of the project's register rows (all projects for an empty id).
    QStringList Objects(const QString& Database, const QString& PrjID);
    // The measured samples of the project's objects (of all for an empty id).
    qint32 Samples(const QString& Database, const QString& PrjID);
    // The document links of the project's objects.
    qint32 Documents(const QString& Database, const QString& PrjID);
    // The object's identifier from its register row.
    QString InvIDOf(const QString& Database, const QString& PrjID, qint32 LocID);
    // Sets the field of the stored object's row of the table (its descriptor).
    void SetField(const QString& Database, const QString& TabDesc, const QString& PrjID, qint32 LocID,
                  const QString& Field, const QString& Value);
    // The document archive of every database may be used (the configuration's document types).
    void EnableDocuments();
    // [SpecialFunctions] read again with these lines.
    void SetSpecialFunctions(const QString& Lines);
};
