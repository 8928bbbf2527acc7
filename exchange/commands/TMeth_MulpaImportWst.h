#pragma once

#include "core/model/TK_Kolvex.h"
#include "exchange/commands/TKolvexCustomerMethod.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TKClass_MeasurementDataType;
class TKClass_Record;
class TKClass_Table;
class TPJO_Database;

// The city's water-level import (method CWT_MulpaImportWst): readings of a text or dBASE file
// assigned to the measuring points of the database by their point number and stored as WST
// records, existing ones kept or replaced, missing levels computed from the point's reference
// height, and each value checked against its neighbours in time. Started on the node of an
// open database GEO or GEOTEST.
class TMeth_MulpaImportWst : public TKolvexCustomerMethod {
    Q_OBJECT
public:
    explicit TMeth_MulpaImportWst(QWidget* owner = nullptr);
    ~TMeth_MulpaImportWst() override;

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBFile = nullptr;
    QLineEdit* EDFile = nullptr;
    QPushButton* BtnBrowse = nullptr;
    QLabel* LBCount = nullptr;
    QLabel* LBExisting = nullptr;
    QRadioButton* RBKeep = nullptr;
    QRadioButton* RBReplace = nullptr;
    QPushButton* ButtonImport = nullptr;
    QPushButton* ButtonClose = nullptr;

    TPJO_Database* DestinationDB = nullptr;   // not owned
    TKOwned<TKClass_Table> ImportTable;
    qint32 FldINVID = -1;
    qint32 FldINVTYPE = -1;
    qint32 FldSMPID = -1;
    qint32 FldSMPNAME = -1;
    qint32 FldSMPDATE = -1;
    qint32 FldSMPTIME = -1;
    qint32 FldWASSPROK = -1;
    qint32 FldWASSPNHN = -1;
    qint32 FldTW = -1;
    qint32 FldGEPRUEFT = -1;

    void SetControlResources() override;

    // The data type WST among the database's top-level data types; 5171 under 2787 otherwise.
    TKClass_MeasurementDataType* CheckDataType();
    void BtnBrowseClick();
    // Loads the readings of the file into the import table; Import is enabled when any were.
    void LoadFile(const QString& FileName);
    // Imports the loaded readings group by group of point numbers and shows the protocol.
    void ButtonImportClick();
    // The import without its question: the protocol lines (header first).
    QStringList Import();

    // yyyymmdd + " " + the time, " 00:00" without one.
    static QString ReadingKey(const QString& Date, const QString& Time);

protected:
    bool TakeCustomerNode() override;
    void AfterConstruction() override;

private:
    struct TStored;
    void ImportGroup(TKClass_MeasurementDataType& DataType, const QString& Point, qsizetype From, qsizetype To,
                     QStringList& Lines);
};
