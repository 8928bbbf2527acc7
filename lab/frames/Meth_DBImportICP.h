#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TKClass_DatabaseProject;
class TKClass_FieldDefs;
class TKClass_KolvexObject;
class TKClass_MeasurementDataType;
class TKClass_MesdataInvidList;
class TKClass_Record;
class TKClass_Table;
class TKClass_VapuICPFile;
class TKClass_VapuICPSample;
class TPJO_Database;

// Fills the ordered values (-77) of the samples of one object from the result file of an ICP
// laboratory (CWT_ImportICP, on an object node): the file's samples are paired with the
// object's samples by their laboratory sample id or by hand.
class TMethDBImportICP : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethDBImportICP(QWidget* Owner = nullptr);
    ~TMethDBImportICP() override;

    bool m_InCanHandle = false;
    TPJO_Database* m_DBObj = nullptr;
    TKClass_DatabaseProject* m_PrjObj = nullptr;
    TKOwned<TKClass_KolvexObject> m_LocObj;
    TKClass_Table* m_PrbTab = nullptr;   // the object's
    TKOwned<TKClass_MesdataInvidList> m_InvidList;
    TKClass_MeasurementDataType* m_DT = nullptr;   // the database's
    TKOwned<TKClass_VapuICPFile> m_FileData;
    QString m_DatTypDesc;
    qint16 m_Locid = 0;
    QString m_PrbTabName;
    QString m_FileName;
    QString m_InvTyp;
    QStringList m_ImportFile;
    QStringList m_SampleList;

    QLabel* MethodIcon = nullptr;
    QLabel* LblHeading = nullptr;
    QLabel* LblHelp = nullptr;
    QTreeWidget* LVw_Samples = nullptr;
    QTreeWidget* LVw_SamplesFile = nullptr;
    QTreeWidget* LVw_Probenzuordnung = nullptr;
    QToolButton* SpeedSelDir = nullptr;
    QLabel* lbl_FileOpen = nullptr;
    QRadioButton* rbt_FST = nullptr;
    QRadioButton* rbt_FSTELU = nullptr;
    QLabel* LblParams = nullptr;
    QTreeWidget* LVw_ParamsInProbe = nullptr;
    QPushButton* ButtonProceed = nullptr;
    QPushButton* ButtonClose = nullptr;

    void SetControlResources() override;
    // False (the window does not open) for another node, an object without sample table, row
    // or data type, a data type other than "WAS" or "FST", or a map that does not read.
    bool LoadObjToMethod() override;

    // The file button: the file dialog, then ReadFile.
    void SpeedSelDirClick();
    // A new file: the database samples listed again, earlier pairs dropped, the file read and
    // its samples paired by their laboratory sample id.
    void ReadFile(const QString& FileName);
    // Pairs the first selected database sample with the first selected file sample.
    void AssignSelected();
    // Puts the first selected pair back into both lists.
    void UndoSelected();
    // The parameters of the current pair.
    void ShowPairParams();
    // The radio buttons: which parameters take part; every pair is matched again.
    void ParamTypeClick();
    // Writes the values, shows the protocol and closes the window.
    void ButtonProceedClick();
    // The protocol of the last import.
    const QStringList& Protocol() const { return FProtocol; }

private:
    void ListDatabaseSamples();
    void AddDatabaseSample(qsizetype Row);
    void AddPair(QTreeWidgetItem* DatabaseItem, const QString& FileSample);
    void MatchPair(qsizetype Row, const QString& FileSample);
    // The first measurement record of the sample row; none when it has none.
    TKClass_Record* FirstRecord(qsizetype Row, const TKClass_Table** Table = nullptr) const;
    // The data type's parameters that hold a value in the record.
    TKOwned<TKClass_FieldDefs> ValuedParams(const TKClass_Record& Record) const;
    bool PassesParamType(const QString& Group) const;

    QStringList FProtocol;
};
