#pragma once

#include "core/util/KolvexInteraction.h"
#include "manager/nodes/TKOMNodeTrail.h"
#include "manager/nodes/TKOMSY_System.h"
#include "tests/manager/Manager_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class TKOM_Elementar;
class TKOMDB_Database;
class TKOMDB_Object;
class TKOMDB_ObjectQuery;
class TKOMDB_Objects;
class TKOMDB_Project;
class TKOMSY_ObjectType;
class TKStartupSteps;
class TKOMSY_ObjectTypes;
class TKClass_DatabaseProject;
class TKClass_ObjectTypeDefinitions;
class TPJO_Database;

// The object data editor of the tests: it records the nodes it was started on and the nodes
// whose removal reached it.
class TRecordingEditor : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TRecordingEditor(QWidget* owner = nullptr)
        : TKolvexMethodForm(owner)
    {
        resize(200, 100);
    }
    bool LoadObjToMethod() override
    {
        Nodes.append(KOMClass());
        return true;
    }
    void RemoveObjFromMethod() override
    {
        ++Removals;
        if (OnRemove)
            OnRemove();
        TKolvexMethodForm::RemoveObjFromMethod();
    }

    static inline QList<TK_Kolvex*> Nodes;
    static inline int Removals = 0;
    static inline std::function<void()> OnRemove;
};

// A recording interaction that keeps every progress maximum.
class TProgressRecorder : public TKRecordingInteraction {
public:
    void SetMax(qint32 Value) override
    {
        Maxima.append(Value);
        TKRecordingInteraction::SetMax(Value);
    }
    QList<qint32> Maxima;
};

// The object and object-type commands on the program's real main window: an application folder
// from the program's generator whose system library holds the test object types, the program's
// start-up steps of the object manager and of the exchange commands, the SQLite project
// database "ObjDB" (and "UniqueDB", which numbers objects uniquely) and a recording object
// data editor. Commands are started as a user starts them: the node selected, the offered
// command double-clicked in the method list; their forms and message boxes are driven by the
// modal-dialog driver.
//
// The system's object types:
//   BOHRUNG  "bohrung type"   creatable; a table of it forbids deleting records
//   SONDE    "sonde type"     creatable, selectable units, standard measurement programs
//                              allowed (without its hidden table)
//   PEGEL    "pegel type"     creatable, needs a link object (link table BH_LNK, its fields 4
//                              and 5 captioned "Well" and "Linked borehole")
//   K1GRACTN "k1gractn type"  creatable foundation action
//   MULAUSKT "Auskunft Mulpa Varnau"  creatable information request (table MULAUSST)
class ObjectCommandsTest : public KolvexManagerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Further lines of the main ini file's [System] section, written before the window starts.
    virtual QString SystemLines() const { return QStringLiteral("SysObjChange=1\r\n"); }
    // Start-up steps of further libraries, registered beside the program's own before the window
    // starts.
    virtual void RegisterMoreStartupSteps(TKStartupSteps& Steps) {}
    // Further object types of the system library, added before it is written.
    virtual void AddObjectTypes(TKClass_ObjectTypeDefinitions& Definitions) {}
    // [System] and [SpecialFunctions] read again with these lines.
    void RereadIni(const QString& SystemLines, const QString& SpecialLines = QString());

    // The database node of the name, opened.
    TKOMDB_Database* DatabaseNode(const QString& Name = QStringLiteral("ObjDB"));
    TPJO_Database* Database(const QString& Name = QStringLiteral("ObjDB"));
    // A project in the database's project manager (options: the project's flag word).
    void CreateProject(const QString& PrjID, const QString& Name, quint32 Options = 0,
                       const QString& DatabaseName = QStringLiteral("ObjDB"));
    TKOMDB_Project* ProjectNode(const QString& PrjID = QStringLiteral("P00001"));
    TKClass_DatabaseProject* Project(const QString& PrjID = QStringLiteral("P00001"));
    // The objects node of the project, expanded.
    TKOMDB_Objects* ObjectsNode(const QString& PrjID = QStringLiteral("P00001"));
    // The query node of all objects (or of the type) of the project, expanded.
    TKOMDB_ObjectQuery* QueryNode(const QString& Type = QString(), const QString& PrjID = QStringLiteral("P00001"));
    // The object's node in the query of all objects.
    TKOMDB_Object* ObjectNode(qint32 LocID, const QString& PrjID = QStringLiteral("P00001"));
    // An object of the type made through the project (its number).
    qint16 AddObject(const QString& Type, const QString& PrjID = QStringLiteral("P00001"));
    // The object's identifier from its register row.
    QString InvID(qint32 LocID, const QString& PrjID = QStringLiteral("P00001"));
    // A document of the object in the document archive (created when missing), in its tree.
    void AddDocument(qint32 LocID, const QString& Name, const QString& PrjID = QStringLiteral("P00001"));
    // Sets the option word of the object's register row (1 read-only, 2 no delete).
    void SetRegisterOptions(qint32 LocID, qint32 Options, const QString& PrjID = QStringLiteral("P00001"));

    // The system tree's object-types node and the node of one type, expanded; the system page
    // shown.
    // The system tree's root, expanded, on the system page.
    TKOMSY_System* SystemRootNode();
    // The system tree's branch of the node class, expanded; none when the tree has none.
    template <class T>
    T* SystemBranchNode()
    {
        TKOMSY_System* root = SystemRootNode();
        T* branch = root ? root->GetSystemClass<T>() : nullptr;
        if (branch && branch->Count() == 0) {
            KOMExpandNode(*branch);
            ProcessEvents();
            branch = root->GetSystemClass<T>();
        }
        return branch;
    }
    TKOMSY_ObjectTypes* ObjectTypesNode();
    TKOMSY_ObjectType* ObjectTypeNode(const QString& Descriptor);

    // Selects the node in its tree; the method list shows its commands.
    void Select(TKOM_Elementar& Node);
    // The captions of the method list.
    QStringList OfferedCommands() const;
    // Double-clicks the command of the caption in the method list; false when it is not offered.
    bool StartOffered(const QString& Caption);

    // SQL helpers on the database.
    int Scalar(const QString& Sql, const QString& DatabaseName = QStringLiteral("ObjDB"));
    QString Text(const QString& Sql, const QString& DatabaseName = QStringLiteral("ObjDB"));
    QString Table(const QString& Name, const QString& DatabaseName = QStringLiteral("ObjDB"));
    int ObjectCount(const QString& PrjID = QStringLiteral("P00001"));
    bool EditorRunning() const;

    // The folder of the system library.
    QString Syslib() const;

    TProgressRecorder Progress;

private:
    std::unique_ptr<TKInteractionGuard> FProgressGuard;
};

// A text document of the object (its identifier) in the document archive of the database, the
// archive's tables created when missing, in the object's document tree.
void AddObjectDocument(TPJO_Database& Database, const QString& PrjID, const QString& InvID, const QString& Name);

// Types the name into Qt's own file dialog in the folder and accepts it.
void ChooseInFileDialog(QWidget* Dialog, const QString& Folder, const QString& Typed);

// Finds a child widget of the dialog by its object name.
template <class T>
T* DialogChild(QWidget* Dialog, const char* Name)
{
    return Dialog ? Dialog->findChild<T*>(QString::fromLatin1(Name)) : nullptr;
}
