#pragma once

#include "tests/projects/KolvexObject_fixture.h"

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_Dictionary;
class TKClass_KolvexObject;
class TKClass_Record;
class TKClass_Table;

// The layer object types of the layer families, built in code (CustomerObject_fixture.h):
//
// TESTLAY: general data ZCOORDE, QUALITAET (numbers) and the layer tables
//   PLAIN    2                 DEPTH 2, SOIL 3, NOTE 4
//   PLAIN2   2                 DEPTH 2, COLOR 3
//   NUMB     2, depth-numbered LAYERID 2, LAYERCNTR 3, DEPTHFROM 4, DEPTHTO 5, PETRO 6
//   NULLB    2, null-based     DEPTH 2, SOIL 3
//   SUMM     2, calculated     DEPTH 2, THICKNESS 3, THPERCENT 4, SOIL 5, COLOR 6, EXTRA 7
//   SUMM2    2, calculated     DEPTH 2, THICKNESS 3, SOIL 4
//   BOBISTYP 18                INTV 2, NAME 3, RATING 6
//   SVNUMB   19, depth-num.    INTV 2, LAYERID 3, LAYERCNTR 4, DEPTHFROM 5, DEPTHTO 6, PETRO 7
//   PTTIT 22, PTVAL 23         pumping tests (INTV 2)
// ABDBSEP3: general data ZCOORDE and
//   S3SCHTIT 18                INTV 2, NAME 3, GROUP 11, STATE 12, KIND 13
//   S3SCHDAT 19, depth-num.    INTV 2, LAYERID 3, LAYERCNTR 4, DEPTHFROM 5, DEPTHTO 6, CODE 7,
//                              INTGRUPPE 18, INTKLASSE 19, REMARK 20
// Objects of project AB1234, number 7.
TKOwned<TKClass_KolvexObject> NewLayerObject();
TKOwned<TKClass_KolvexObject> NewSEP3Object();

// Appends a record of an ordinary or null-based table with the depth text in its depth field
// and optional further values (index, value).
TKClass_Record* AddDepth(TKClass_Table& Table, const QString& Depth, const QList<QPair<qint32, QString>>& Values = {});
// Appends a record of a depth-numbered table: layer id, counter, depth-from and depth-to texts.
TKClass_Record* AddNumbered(TKClass_Table& Table, const QString& LayerID, const QString& Counter, const QString& From,
                            const QString& To, const QList<QPair<qint32, QString>>& Values = {});
// A title record of version Version in the object's table of type 18 (field 2), with further
// values; the split sets are not rebuilt.
TKClass_Record* AddTitle(TKClass_KolvexObject& Object, qint32 Version, const QList<QPair<qint32, QString>>& Values = {});
// A record of version Version in the detail table of type 19 (main layer when Counter is 0).
TKClass_Record* AddVersionLayer(TKClass_KolvexObject& Object, qint32 Version, const QString& LayerID,
                                const QString& Counter, const QString& To,
                                const QList<QPair<qint32, QString>>& Values = {});

// The object fixture with the system's dictionary registration, emptied for every test.
class LayersFixture : public KolvexObjectFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // An in-memory dictionary of the registration from lines "code<TAB>long text".
    TKClass_Dictionary* AddDictionary(const QString& Descriptor, const QStringList& Lines);
};
