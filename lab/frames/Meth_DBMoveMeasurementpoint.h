#pragma once

#include "lab/TK_MoveMesPoint.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TKClass_KQResultObject;
class TKOMDB_MesPoint;
class TKOMDB_MesQuery;
class TPJO_Database;

// Replaces another measuring point's data by the node's (CWT_MoveMP, on a measuring-point node
// of a measurement query): the target is chosen among the query's other hits.
class TFrmMoveMP : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFrmMoveMP(QWidget* Owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* LblHeading = nullptr;
    QLabel* LblHelp = nullptr;
    QLabel* LblCurrent = nullptr;
    QLineEdit* EdtCurrent = nullptr;
    QLabel* LblTarget = nullptr;
    QListWidget* LBxTargets = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlResources() override;
    // Refused while two or more command windows are open (message 2570).
    bool LoadObjToMethod() override;
    // Checks the register types and tables, asks, then moves; the window closes on success.
    void ButtonOKClick();

protected:
    void AfterConstruction() override;

private:
    // The register row's object type of the INVID's object; empty when there is none.
    QString ObjectTypeOf(const QString& INVID) const;
    bool BuildPoint(const QString& INVID, qint32 RegType, TMoveMPPoint& Point) const;

    TKOMDB_MesPoint* FNode = nullptr;         // not owned
    TKOMDB_MesQuery* FQueryNode = nullptr;    // not owned
    TPJO_Database* FDatabase = nullptr;
    QString FSourceINVID;
    QString FSourceName;
    QList<TKClass_KQResultObject*> FTargets;  // the query's, in list order
};
