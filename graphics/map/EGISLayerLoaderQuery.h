#pragma once

// The loader thread of a query layer. Every member is set by the constructor, before start().
// The thread creates the kit layer, adds it to the viewer under the map's lock, and builds its
// shapes and attributes from the result table; every step that touches the database or the
// model (running the query, reading the object register, making model objects) runs on the
// user-interface thread through a blocking queued call while the thread waits. The thread
// object lives on the user-interface thread, so its finished signal reaches the layer queued.
// Threads are QThreads (the platform's thread class); nothing here waits for a thread.

#include "core/model/TK_Kolvex.h"

#include "graphics/coordinates/TEGISLayerVector.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QThread>

#include <functional>
#include <memory>

class QMutex;
class TEGISKitLayer;
class TEGISViewer;
class TKClass_KQQuery;
class TKClass_KQSingleQuery;
class TKClass_ProjectParams;
class TKClass_Record;
class TKClass_Table;
class TPJO_Database;

// The name of the number attribute that carries a record's selected state in a layer of a query
// sequence.
inline const QString EGISSelectionAttribute = QStringLiteral("%EGIS_SELECTION");

// The object identifiers of a query layer, each with its shape: a hashed list in which the
// first entry of an identifier stays (later duplicates are ignored). Filled by the loader
// thread; read only after the thread ended.
class TEGISINVIDIndex {
public:
    void Clear() { FShapes.clear(); }
    // False for a duplicate.
    bool Add(const QString& ID, const TEGISShape& Shape);
    // The shape of the identifier; none when absent.
    TEGISShape Find(const QString& ID) const { return FShapes.value(ID); }
    bool Contains(const QString& ID) const { return FShapes.contains(ID); }
    qsizetype Count() const { return FShapes.size(); }
    // The identifiers in sorted order.
    QStringList IDs() const;

private:
    QHash<QString, TEGISShape> FShapes;
};

class TEGISLayerLoaderQuery : public QThread {
    Q_OBJECT
public:
    // ADisplayName is the layer's display name (the kit layer's name); AQuery is the loader's
    // own copy; AINVIDIndex is the layer's index (cleared here), filled by the thread; ASourcePrj
    // is the project the query runs in (not owned; none for the whole database).
    TEGISLayerLoaderQuery(const QString& ADisplayName, const QString& ATemplateObjID, TEGISViewer* AGISView,
                          TPJO_Database* ASourceDB, const TKClass_ProjectParams* ASourcePrj,
                          TKOwned<TKClass_KQQuery> AQuery, TEGISINVIDIndex* AINVIDIndex, bool AWasLoaded,
                          QMutex* ALock, qint32 AEPSGCode, QObject* AParent = nullptr);
    ~TEGISLayerLoaderQuery() override;

    bool IsSequenceQuery() const;
    bool DisplaySequence() const { return IsSequenceQuery(); }

    // After the thread ended: the kit layer it made (none after a failure of a layer not loaded
    // from a stream), whether the result held class data, and the failure texts.
    std::unique_ptr<TEGISKitLayer> TakeTatukLayer();
    bool HasClassBlob() const { return FHasClassBlob; }
    QString ErrorDescription() const { return FErrorDescription; }

    // Sets the shape's attributes from the record of the table: every field with a value whose
    // name the shape's layer has, dates and time stamps as dates, others as text; the
    // identifier field's value goes with the shape into the index; a sequence's selection
    // attribute takes the record's selected state. A value that cannot be assigned appends
    // message 8425 to Errors and the next field follows.
    static void FillShapeAttributes(const TKClass_Table& Table, TKClass_Record* Rec, TEGISShape& Shape,
                                    qint32 InvIDFldIdx, TEGISINVIDIndex* Index, bool Sequence, QString& Errors);

    // The field names the layer was built with.
    QString XField() const { return FXField; }
    QString YField() const { return FYField; }
    QString INVIDField() const { return FINVIDField; }

protected:
    void run() override;

private:
    // Runs the step on the user-interface thread and waits; its exception passes on here.
    void Synchronised(const std::function<void()>& Step);
    // The result table (on the user-interface thread).
    void FillResultTable();
    void ExecuteSequence();
    void ExecuteObjectList();
    // The class-data objects of the result as the shapes' sources (on the user-interface
    // thread): a kept class record of a registered class becomes that object.
    void PrepareClassData();
    // Builds the shapes and attributes (on the loader thread).
    void BuildFromTable(TEGISKitLayer& Kit);

    const QString FDisplayName;
    const QString FTemplateObjID;
    TEGISViewer* const FGISView;
    TPJO_Database* const FSourceDB;
    const TKClass_ProjectParams* const FSourcePrj;
    TKOwned<TKClass_KQQuery> FQuery;
    TEGISINVIDIndex* const FINVIDIndex;
    const bool FWasLoaded;
    QMutex* const FLock;
    const qint32 FEPSGCode;
    const bool FDefaultLooks;

    TKOwned<TKClass_Table> FResultTable;
    TKOwned<TK_Kolvex> FClassData;
    TKOwned<TK_Kolvex> FShapeSources;
    QString FXField;
    QString FYField;
    QString FINVIDField;
    std::unique_ptr<TEGISKitLayer> FTatukLayer;
    bool FHasClassBlob = false;
    QString FErrorDescription;
};
