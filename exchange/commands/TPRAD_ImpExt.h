#pragma once

#include "exchange/commands/TKolvexCustomerMethod.h"

#include <QtCore/QList>

class QLabel;
class QListWidget;
class QPushButton;
class TKClass_DatabaseProject;
class TKOMDB_Database;

// Moving the boreholes of an opened project of another database into the map-sheet projects
// "MB" + sheet of this database (method CWT_PRADIMPEXT, "Import externer Daten"): older well
// models converted to the current object type, documents and measurements copied, the source
// object deleted only after that. A protocol lists every object.
class TPRAD_ImpExt : public TKolvexCustomerMethod {
    Q_OBJECT
public:
    explicit TPRAD_ImpExt(QWidget* owner = nullptr);
    ~TPRAD_ImpExt() override;

    TKOMDB_Database* DBNode = nullptr;   // the target database node, not owned
    // The projects of the list's entries, in order (not owned).
    QList<TKClass_DatabaseProject*> ListProjects;

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBProjects = nullptr;
    QListWidget* PrjList = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlResources() override;
    void ButtonOKClick();
    // Moves every object of the project; the run's protocol lines.
    void ImportProject(TKClass_DatabaseProject& Source);

protected:
    bool TakeCustomerNode() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;
};
