#pragma once

#include "exchange/commands/TKolvexCustomerMethod.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class TKClass_Record;
class TKolvexCxGrid;
class TKolvexCxTableView;
class TPJO_Database;

// The two-page dialog of the customer's company and staff lists, run on the dictionaries node:
// first a database is chosen (only one holding the list's tables), then the list is edited in
// a grid whose posted and deleted rows are written at once. When anything was written, the
// dictionary fed by the list is loaded again on closing.
class TVOSKListForm : public TKolvexCustomerMethod {
    Q_OBJECT
public:
    explicit TVOSKListForm(QWidget* owner = nullptr);

    QStackedWidget* Pages = nullptr;
    QWidget* PageDatabase = nullptr;
    QWidget* PageEdit = nullptr;
    QLabel* MethodIcon = nullptr;
    QLabel* LBHelpDatabase = nullptr;
    QLabel* LBDatabase = nullptr;
    QListWidget* DBList = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QLabel* LBHelpEdit = nullptr;
    QWidget* PNGrid = nullptr;
    QPushButton* ButtonClose = nullptr;
    TKolvexCxGrid* EditGrid = nullptr;   // owned

    // The chosen database (not owned).
    TPJO_Database* QuellDB = nullptr;
    // A row was written.
    bool DataChanged = false;
    // The size of the editing page.
    int LargeHeight = 560;
    int LargeWidth = 900;

    void SetControlResources() override;
    void SetControlStatus() override;

    // Closes the database chosen before unless it was open already, opens the clicked one and
    // enables OK when it holds the list's tables (message 2958 otherwise).
    void DBListClick();
    // Shows the editing page with the list read from the database.
    void ButtonOKClick();
    // Posts the pending edit and ends the dialog.
    void CloseClick();

protected:
    bool TakeCustomerNode() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    // --- What the lists differ in.
    virtual quint16 CaptionMessage() const = 0;
    virtual quint16 DatabaseHelpMessage() const = 0;
    virtual quint16 EditHelpMessage() const = 0;
    virtual qint32 MethodImage() const = 0;
    // The tables the database must hold, in the order message 2958 names them.
    virtual QStringList RequiredTables() const = 0;
    // The dictionary the list feeds.
    virtual QString DependentDictionary() const = 0;
    // Checks and reads the tables and binds the grid's levels.
    virtual void OpenEditing() = 0;
    // A posted row of the view; a deleted one (false refuses the deletion).
    virtual void RowPosted(TKolvexCxTableView* View, TKClass_Record* Record, bool Insert) = 0;
    virtual bool RowDeleting(TKolvexCxTableView* View, TKClass_Record* Record) = 0;

    // The grid on the editing page with its row events hooked.
    TKolvexCxGrid* CreateEditGrid();

private:
    void CloseSourceDatabase();
    // Posts the pending edit and reloads the dictionary after a write, once.
    void FinishEditing();
    bool FOpenedHere = false;
    bool FEditing = false;
    bool FClosed = false;
};
