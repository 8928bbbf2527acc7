#pragma once

#include "tests/queries/layer/QueriesLayer_fixture.h"

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

class TKClass_KolvexObject;
class TKClass_Record;
class TKClass_SVQ_Layer;
class TKClass_SVQ_LayerQuery;
class TKClass_SVQ_Operation;
class TKClass_Table;
class TSVO_QSSchicht;

// The object type ABDBSEP3 of the classification runs, built in code into the system's
// object-type definitions:
//   GD_ABDBSEP3 1, main   NAME, ZCOORDB (number, the elevation)
//   LAYERS      2, depth-numbered: LAYERID 2, LAYERCNTR 3, DEPTHFROM 4, DEPTHTO 5, PETRO 6
//               (dictionary S3PETRO), ZBEG 7 (number), NOTE 8, DATUM 9 (date)
//   S3GRUNDW    16        GW (measured level), GWF, GWS, GWV, GWR (static level), GWDATUM, GWZEIT
// and the layer variables %MAECHT (thickness, value code 2), %ZOBEN (top, 15), %ZUNTEN
// (bottom, 16), %ZOBENABS and %ZUNTENABS (both as level, 17 and 18) and %KLQ_CRES (the result
// value, 38).
class LayerQueryEngineFixture : public QueriesLayerFixture {
protected:
    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;

    // An object of the type in project AB1234 with number 7, its general data prepared.
    static TKOwned<TKClass_KolvexObject> NewObject(const QString& TypeDesc = QStringLiteral("ABDBSEP3"));
    static TKClass_Table& LayerTable(TKClass_KolvexObject& Object);
    // Appends a layer record: layer id, counter (0 a main layer), depth-from and depth-to texts,
    // and the values of PETRO, ZBEG and NOTE.
    static TKClass_Record* AddLayer(TKClass_Table& Table, int LayerID, int Counter, const QString& From,
                                    const QString& To, const QString& Petro, const QString& ZBeg = QString(),
                                    const QString& Note = QString());
    // The measured (GW) and static (GWR) levels of the object's ground-water table.
    static void SetGroundWater(TKClass_KolvexObject& Object, std::optional<double> Measured,
                               std::optional<double> Static);

    // A layer query of ABDBSEP3 with the conditions 1 "Sand" (PETRO S), 2 "Kies" (PETRO G) and
    // 3 "schluffig" (PETRO u), no layer definitions and no classification.
    static TKOwned<TKClass_SVQ_LayerQuery> NewQuery();
    // Adds the layer definition of the id with the formula (and result formula).
    static TKClass_SVQ_Layer* AddDefinition(TKClass_SVQ_LayerQuery& Query, quint16 ID, const QString& Formula,
                                            const QString& Result = QString());
    // Adds the classification of the id with the member list ("0": all).
    static TKClass_SVQ_Operation* AddClassification(TKClass_SVQ_LayerQuery& Query, quint16 ID, const QString& Members);
};

// The ids of the fulfilled entries of the work record's results, in their order.
QList<quint16> TrueLayers(const TSVO_QSSchicht& Record);
