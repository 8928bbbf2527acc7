#pragma once

#include <QtCore/QString>

class TKClass_Table;

// What a value set needs of a project object to hand the inputs of an analysis run to reports
// and graphics: its general data and its data sequences. The project object implements it;
// tests use a double.
class IKolvexObjectRuntimeData {
public:
    // The table of the table type, created when the object type defines one; none otherwise.
    virtual TKClass_Table* TABLES_TableNeeded(quint16 tableType) = 0;
    // Writes the general-data field (override: also over a filled field; all records: every
    // record of the general data, not only the first).
    virtual void GENDATA_SetFieldContent(const QString& fieldName, const QString& content, bool overrideContent,
                                         bool allRecords) = 0;
    // A data sequence of that name is registered already.
    virtual bool DATASEQ_NameExists(const QString& name) = 0;
    // Registers a new data sequence and returns its table; none when none was created. Raises
    // EKolvexError 2081 when the name is registered already.
    virtual TKClass_Table* DATASEQ_CreateNew(const QString& name) = 0;
    // The id in the descriptor of a temporary table ("SOND" + id as four digits).
    virtual qint32 TTABS_GetTempTabID(const TKClass_Table* table) = 0;
    // Appends lines of "depth<TAB>value" to the values of the data sequence with the id.
    virtual void DATASEQ_AddSndBlobString(qint32 dataSequenceID, const QString& lines) = 0;

protected:
    ~IKolvexObjectRuntimeData() = default;
};
