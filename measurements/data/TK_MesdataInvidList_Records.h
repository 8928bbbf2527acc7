#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

class IKolvexPreSelection;
class TKClass_FieldDefs;
class TKClass_KolvexObject;
class TKClass_MeasurementDescription;
class TKClass_MesdataInvidList;
class TKClass_Record;
class TKClass_Table;

// The records the time-line and chart builders compute their points from, each joined into one
// record whose fields are named "CODE:FIELD", so that formulas ("$CODE:FIELD$") and selections
// see every value of a sample.
//
// Measurements of a point: the records loaded for it of every data type, each table passed
// through the pre-selection. The first data type's records are the samples; a record of another
// data type joins a sample by its SMPID, else by the same SMPDATE and SMPTIME texts. Query
// result: every record, its fields "CODE.FIELD" read as "CODE:FIELD".
class TMesdataJoinedRecords {
public:
    // An empty numeric value counts as 0 when NULLNumericToZero is set.
    TMesdataJoinedRecords(const TKClass_MesdataInvidList& Data, const TKClass_MeasurementDescription* Description,
                          const TKClass_KolvexObject* Object, bool NULLNumericToZero = false);
    ~TMesdataJoinedRecords();
    TMesdataJoinedRecords(const TMesdataJoinedRecords&) = delete;
    TMesdataJoinedRecords& operator=(const TMesdataJoinedRecords&) = delete;

    // The samples of the point; none when the first data type has nothing loaded for it.
    void JoinMeasurements(const QString& INVID, const QStringList& DataTypes, const IKolvexPreSelection* PreSelection);
    // The records of the query result (none: no records); FirstCode names the data type whose
    // SMPID, SMPDATE and SMPTIME give the samples' identity.
    void JoinQuery(const TKClass_Table* Result, const QString& FirstCode);

    qsizetype Count() const;
    // Record Index joined (the one record of the joined table, filled again by every call).
    const TKClass_Record& Record(qsizetype Index);
    const TKClass_FieldDefs& FieldDefs() const;
    // The sample's date and time in days; false without a valid SMPDATE.
    bool SampleMoment(qsizetype Index, double& Moment) const;
    // The sample's SMPID, trimmed; empty without one.
    QString SampleID(qsizetype Index) const;
    bool HasSampleIDField() const { return FSMPID >= 0; }
    // A macro text filled for record Index: the measurement macros of the sample, then the
    // object's general data; of a query record its fields through the object. Without an object
    // the text of a query record stays as it is.
    QString RecordText(const QString& Macro, qsizetype Index);
    // A macro text filled for the point: the measurement macros of its loaded data, then the
    // object's general data; for a query the first record's fields.
    QString PointText(const QString& Macro) const;
    // PointText of every macro into Resolved (cleared first); nothing without a list.
    void ResolveMacros(const QStringList& Macros, QStringList* Resolved) const;

private:
    struct TSource;
    const TKClass_Record& SampleRecord(qsizetype Index) const;
    void AddSource(TSource& Source);
    void CopyValues(TKClass_Record& Joined, const TSource& Source, const TKClass_Record* Record) const;
    QString MeasurementText(QString Text, const TKClass_Table* SampleTable) const;

    const TKClass_MesdataInvidList& FData;
    const TKClass_MeasurementDescription* FDescription = nullptr;
    const TKClass_KolvexObject* FObject = nullptr;
    bool FNULLNumericToZero = false;
    bool FFromQuery = false;
    QString FINVID;
    const TKClass_Table* FQueryResult = nullptr;
    std::vector<TSource> FSources;
    // The sample identity fields: of the first source (measurements) or of the joined record
    // (query).
    qint32 FSMPID = -1;
    qint32 FSMPDATE = -1;
    qint32 FSMPTIME = -1;
    TKOwned<TKClass_Table> FJoined;
    // The current sample alone, as the label macros read a sample table's first record.
    TKOwned<TKClass_Table> FSingle;
};
