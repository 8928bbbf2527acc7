#pragma once

#include "core/model/TK_Kolvex.h"
#include "exchange/commands/TKolvexCustomerMethod.h"
#include "projects/TK_DatabaseProject.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class TKClass_KolvexObject;
class TKOMDB_Database;
class TKOM_Elementar;

// The found archive copies of a key.
struct TArchiveKeyHits {
    qint32 Count = 0;
    QString ProjectID;   // of the first hit
    qint32 LocID = 0;
};

// The shared half of the archive update commands: the list of archive databases (all of the
// tree but the node's own), the run over the objects of an object node or query with its action
// window and protocol, and the key search in the archive's master table with the key bound as a
// value. The commands add their options and their per-object step.
class TKolvexArchiveUpdateForm : public TKolvexCustomerMethod {
    Q_OBJECT
public:
    explicit TKolvexArchiveUpdateForm(QWidget* owner = nullptr);

    TKOMDB_Database* DestDB = nullptr;   // the chosen archive database node, not owned
    TKOM_Elementar* SelectedNode = nullptr;  // not owned

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBDatabase = nullptr;
    QListWidget* DBList = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlResources() override;
    void DBListClick();
    void ButtonOKClick();

    // The archive rows whose key field equals the value, bound as a number or as a text.
    TArchiveKeyHits FindArchiveObjects(const QString& MasterTable, const QString& KeyField, const QString& Key,
                                       bool Numeric) const;
    // The archive object of a hit, loaded with all its tables from its project (none when its
    // project cannot be opened).
    TKClass_DatabaseProject* LoadArchiveObject(const TArchiveKeyHits& Hits, TKClass_KolvexObject& Object) const;
    // Saves the object (its register row too when it changed) and tells the archive database
    // node that its name may have changed.
    void SaveArchiveObject(TKClass_DatabaseProject& Project, TKClass_KolvexObject& Object) const;
    // A protocol line followed by an underline and an empty line.
    void Write(const QString& Line);

protected:
    bool TakeCustomerNode() override;
    void AfterConstruction() override;
    // The layout where a command adds its options, below the list.
    QVBoxLayout* OptionsLayout = nullptr;

    // --- What the commands differ in.
    virtual QStringList HeaderLines(const QString& DatabaseName) const = 0;
    // The table types of the source object.
    virtual TLTO_TabSet SourceTables() const = 0;
    // The step of one loaded source object.
    virtual void UpdateObject(TKClass_DatabaseProject& Source, TKClass_KolvexObject& Object,
                              const QString& VisName) = 0;
    // The run starts (options read).
    virtual void RunStarts() {}
    // Whether the loop lets the user interface process its events after each object.
    virtual bool ProcessEventsPerObject() const { return true; }
};
