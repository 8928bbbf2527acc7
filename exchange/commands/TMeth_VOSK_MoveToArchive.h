#pragma once

#include "exchange/commands/TKolvexCustomerMethod.h"

#include <QtCore/QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class TKClass_DatabaseProject;
class TKClass_KolvexObject;
class TKOMDB_Database;
class TKOMDB_Object;
class TKOMDB_ObjectQuery;
class TKOM_Elementar;

// Moving boreholes into the customer's archive database (method CWT_VOSK_MoveToArchiv, "In
// Archivbestand verschieben"): each object of an object node or query goes into the archive
// project "TK" + the map sheet of its project, checked for its archive number and
// coordinates, with its documents and measurements, and leaves its source project. A protocol
// lists every object.
class TMeth_VOSK_MoveToArchive : public TKolvexCustomerMethod {
    Q_OBJECT
public:
    explicit TMeth_VOSK_MoveToArchive(QWidget* owner = nullptr);

    TKOMDB_Database* DestDB = nullptr;           // the chosen archive database node, not owned
    TKOMDB_ObjectQuery* TheQueryNode = nullptr;  // not owned
    // The projects whose open queries are refreshed after the run, sorted, each once.
    QStringList RefreshProjects;

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBDatabase = nullptr;
    QListWidget* DBList = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlResources() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    void DBListClick();
    void ButtonOKClick();
    // One loaded object of the source project moved; false (with its protocol lines) when a
    // check failed or the source object stays.
    bool MoveObject(TKClass_DatabaseProject& Source, TKClass_KolvexObject& Object, TKOMDB_Object* ObjectNode);

protected:
    bool TakeCustomerNode() override;
    void AfterConstruction() override;

private:
    void Fail(const QString& Line);
    TKOM_Elementar* FSelectedNode = nullptr;   // not owned
};
