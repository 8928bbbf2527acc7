#pragma once

// STORED FORMAT: query layers are stored in map documents (class id 1264). A change needs a
// round-trip test.

#include "graphics/map/EGISLayerLoaderQuery.h"
#include "graphics/map/TK_EGIS_LayerElementarVector.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

class TKClass_EGIS_Map;
class TKClass_KQQuery;
class TKClass_KQSingleQuery;
class TPJO_Database;

// A map layer that shows the result of an object query of the project database: points at the
// objects' coordinates or, when the query joins the objects' class data, their stored
// geometries; every result field is an attribute. The query is checked on the user-interface
// thread; a loader thread (TEGISLayerLoaderQuery) builds the shapes. Every build ends in one
// LayerBuilt with the error stack filled. Its layer type is always lt_KolvexQuery.
class TKClass_EGIS_LayerQuery : public TKClass_EGIS_LayerElementarVector {
    TK_DECLARE_CLASS(TKClass_EGIS_LayerQuery, TKClass_EGIS_LayerElementarVector)
public:
    static constexpr quint8 ObjKQQuery = 2;
    static constexpr quint8 PropTemplateObjID = 3;
    static constexpr quint8 PropEPSGCode = 4;

    TKClass_KQQuery* KQQuery() const;
    // The query's template object id; its first six characters are the project id.
    QString TemplateObjID() const { return GetPVString(PropTemplateObjID); }
    void SetTemplateObjID(const QString& Value) { SetPVString(PropTemplateObjID, Value); }
    // The kit layer's coordinate system, taken back from the kit.
    quint32 EPSGCode() const { return GetPVWord32(PropEPSGCode); }
    void SetEPSGCode(quint32 Value) { SetPVWord32(PropEPSGCode, Value); }

    // ---- Run-time members ----
    bool ContainsClassBlob = false;
    // Object identifier to shape, for the map's full search; read only after building ended.
    TEGISINVIDIndex INVIDIndex;
    bool IsSequenceQuery() const;
    // The database and project id the last build ran in.
    TPJO_Database* SourceDatabase() const { return FSourceDB; }
    QString SourcePrjID() const { return FSourcePrjID; }

    // ---- Checks, on the user-interface thread ----
    // The database and the virtual project of the template's project id (a new generated id
    // for a template object id shorter than six characters); false without a map or database.
    bool ResolveSourceProject(TPJO_Database*& Database, TK_Kolvex*& Project);
    // The parameters of the query (or sequence) are given; the dialog is off while the map
    // loads its settings.
    bool QueryParamsAvailable();
    // Raises 3762 for a user join without OID, X or Y destination field, 4875 for a template
    // without OID field (or X or Y field when needed).
    void CheckTemplateFields(const TKClass_KQSingleQuery& SingleQuery, bool NeedXY) const;
    // For an object-type query whose type has a class-data table: the query joins it and reads
    // its class-data field; true when the join was made. Both table names are checked against
    // the database's tables and quoted as the database quotes identifiers; a name that is no
    // SQL name raises the name error and nothing runs.
    bool AddClassDataJoin(TKClass_KQSingleQuery& SingleQuery, TPJO_Database& Database);
    // The first displayed field of the first single query; empty without one.
    QString GetFirstKQVisualField() const;
    // The class-data table the query reads; empty without one.
    QString GetBlobTableName() const;
    // Version-1 maps: the words of a parameter text that name a field part become the first
    // field containing them (ignoring case).
    static QString RewriteFieldReferences(const QString& Text, const QStringList& FieldNames);

    // ---- The virtual operations of map layers ----
    void DoBuildLayer(TEGIS_LoadMode LoadType) override;
    // Sender is the loader thread (its kit layer, class-data flag and errors are taken), or
    // none for a build that ended before a thread started.
    void LayerBuilt(QObject* Sender) override;
    void AssignLayerParams() override;
    void GetLayerParamsFromGIS() override;
    bool BeforeRefresh() override;
    void OnDoVisibleExtentChange(QObject* Sender) override;
    bool DataHasClassData() const override { return ContainsClassBlob; }
    bool QueryAllowsVisibleDataOnly() const override;
    void ShapeSelectionChanged(TEGISShape& AShape) override;
    QString GetObjIDFieldname() const override;

    // The quick search, the query's layer configuration and favoured layouts, and the
    // digitizing object when the layer is used for digitizing.
    void TreeViewUI_CreateChildNodes() override;
    void AfterInitProperties() override;
    qint32 ClassImageIndex() const override { return 210; }

protected:
    TKClass_EGIS_LayerQuery() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    TKClass_EGIS_Map* Map() const;
    // Ends a build that failed before its thread: the error's lines under 4876.
    void EndWithError(const std::exception& Error);
    // Waits for a running loader, serving its calls.
    void WaitForLoader();

    QPointer<TEGISLayerLoaderQuery> FLoader;   // the running loader; it frees itself
    TPJO_Database* FSourceDB = nullptr;
    QString FSourcePrjID;
    QString FBlobTableName;   // the class-data table of the last build's join
    bool FInBuild = false;
};
