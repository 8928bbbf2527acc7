#pragma once

#include "tests/manager/nodes/KOMNodes_fixture.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <functional>

class QAbstractButton;
class QSqlQuery;
class TKOMDB_Database;
class TKOMDB_Databases;
class TKOMDB_Project;
class TKolvexOM;
class TPJO_Database;

// The text of a message box in one line (the box wraps long texts).
QString FlatText(const QString& Text);
// Runs the step once the current event is done: a click in a dialog's action that opens a
// message box, so that the driver meets the box as a dialog of its own.
void RunLater(QWidget* Context, std::function<void()> Step);
// A click on the indicator of a check box or a radio button (its centre may lie beyond its text).
void ClickIndicator(QAbstractButton* Button);
// The captions of the database tree's context menu, and its entry of the caption triggered
// (false when there is none); the events it posts wait for the caller.
QStringList TreePopupCaptions(const TKolvexOM& Window);
bool StartFromTreePopup(TKolvexOM& Window, const QString& Caption);

// The commands on the program's main window: two SQLite project databases ("NodeDB" and
// "OtherDB"), the database tree's real node kinds and the commands of the library registered as
// the start registers them. A user's road: select a node, read the method list and start a
// command from it (or from the context menu).
class ExchangeCommandsTest : public KOMNodeTest {
protected:
    void SetUp() override;
    void TearDown() override;
    QString DatabaseSections() const override;
    // Further lines of the database's section in the main ini file ("Key=Value\r\n" each).
    virtual QString DatabaseLines(const QString& Name) const { return QString(); }

    TKOMDB_Databases& Root();
    // The database node of the name, the root expanded first.
    TKOMDB_Database* DatabaseNode(const QString& Name);
    // The database node opened through the tree.
    TKOMDB_Database* OpenDatabaseNode(const QString& Name);
    // The project node of the open database node; none when it is not listed.
    static TKOMDB_Project* ProjectNode(TKOMDB_Database& Database, const QString& PrjID);
    // The first child of the kind below the node; none when there is none.
    static TKOM_Elementar* ChildOfKind(TKOM_Elementar& Node, TKOMNodeKind Kind);
    // The object-query child of the name (its caption) below the node; none when there is none.
    static TKOM_Elementar* ChildByCaption(TKOM_Elementar& Node, const QString& Caption);
    void Select(TK_Kolvex* Node);
    // The captions of the method list and of the context menu of the selected node.
    QStringList MethodCaptions() const;
    QStringList PopupCaptions() const;
    // Whether the selected node offers the method (icon or context menu).
    bool Offers(TMethodIdent Ident);
    // Double-clicks the method list item of the caption; false when there is none.
    bool StartFromList(const QString& Caption);
    // Triggers the context-menu entry of the caption; false when there is none.
    bool StartFromPopup(const QString& Caption);

    // The SQLite file of the test database.
    QString DatabaseFile(const QString& Name) const;
    // The first value of the statement on a connection of its own to the database file; the
    // values bound in order. An invalid value when there is no row.
    QVariant Scalar(const QString& Name, const QString& Statement, const QVariantList& Values = {});
    // Every row of the statement, the columns joined by "|".
    QStringList Rows(const QString& Name, const QString& Statement, const QVariantList& Values = {});
    // The physical name of a project table of the database.
    QString Table(const QString& Name, const QString& TabName);

    // The geographic positions: "K1GEOZON" registered and loaded with the codes and long texts
    // "N" North, "S" South.
    void InstallPositionDictionary();
    // Adds the object type MESSOBJ (general data of the measuring-point type "BOR") to the
    // system's object types.
    void AddMeasuredObjectType();
    // The measurement configuration of the open database: "BOR" offers the data type GWS with
    // the parameters, each "NAME|unit|long name".
    void PrepareMeasurements(TPJO_Database& Database, const QStringList& Parameters);
    // One sample of GWS at the measuring point with the values by parameter name.
    static void Measure(TPJO_Database& Database, const QString& InvID,
                        const QList<std::pair<QString, QString>>& Values);
    // A project of the open database with objects of the type MESSOBJ (numbers from 1), each
    // with one GWS sample (LEVEL 1.5 and up, NOTE "n" + number) when the database has GWS; the
    // project is closed again afterwards.
    void AddMeasuredProject(TPJO_Database& Database, const QString& PrjID, const QString& Name, int Objects);
    // Adds the object type K1BORLOG (general data with PROJNAME, AUTHOR, REPORTNO, PROJTITLE,
    // CLIENT and GEOGRZONE) to the system's object types.
    void AddBoreholeLogType();

private:
    // Runs the statement on a connection of its own and hands over the query.
    void RunQuery(const QString& Name, const QString& Statement, const QVariantList& Values,
                  const std::function<void(QSqlQuery&)>& Read);
    qint32 FRegistration = 0;
};
