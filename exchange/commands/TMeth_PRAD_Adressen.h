#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>

#include <memory>

class QPushButton;
class QWidget;
class TCustomerList;
class TKClass_Record;
class TKolvexCxGrid;
class TPJO_Database;

// The address list of the commissioning parties (method CWT_PRADAdd): the table LX_AUFGEB of
// the database of the object data editor that starts it, edited in a grid; feeds the dictionary
// LBAUFGEB. Only rows added in this window may be deleted. It has no node: the editor hands it
// its project (start parameters) before it is shown; without a database the window stays empty.
class TMeth_PRAD_Adressen : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMeth_PRAD_Adressen(QWidget* owner = nullptr);
    ~TMeth_PRAD_Adressen() override;

    // The address table model (descriptor PRAD$ADD) with its fields.
    static std::unique_ptr<TCustomerList> CreateAddressList();

    TPJO_Database* DbObj = nullptr;      // not owned
    TKolvexCxGrid* EditGrid = nullptr;   // owned
    std::unique_ptr<TCustomerList> Addresses;
    qint32 LastID = 0;
    // A row was written.
    bool WBChange = false;
    // The identifiers of the rows added in this window.
    QList<qint32> AddedIDs;

    QWidget* PNGrid = nullptr;
    QPushButton* ButtonClose = nullptr;

    void SetControlResources() override;
    // The project of the object data editor: its database.
    void AssignStartParams(TKBaseObject* Params) override;
    bool LoadObjToMethod() override;
    // Posts the pending edit and ends the window.
    void CloseClick();

protected:
    void BeforeDestruction() override;

private:
    void OpenEditing();
    void RowPosted(TKClass_Record* Record, bool Insert);
    bool RowDeleting(TKClass_Record* Record);
    // Posts the pending edit and reloads the dictionary after a write, once.
    void FinishEditing();
    bool FClosed = false;
};
