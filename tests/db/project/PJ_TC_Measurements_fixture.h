#pragma once

#include "db/project/PJ_TC.h"
#include "tests/db/project/PJ_TC_fixture.h"

#include <QtCore/QString>

class TKClass_MeasurementDataType;
class TKClass_Table;

// A project database with a small measurement description in its system tables: the
// measuring-point types BRG and SDP, the small-model data type GWS (group G01: DEPTH "GWS00012",
// LEVEL "GWS00013", TEMP "GWS00014" and NOTE, whose id place holds letters; a row STRAY of a group GWS lacks) and
// the large-model data type LAB (group L01: PH "LAB00001", REMARK "LAB00002", TAKEN "LAB00003").
class MeasurementFixture : public ProjectFixture {
protected:
    void InsertSystemRows();
    // Prepares the database, writes the rows and loads them.
    void PrepareLoaded();
    TKClass_MeasurementDataType& DataType(const QString& code);
    // A table with the data type's complete field list and one sample per call of AddSample.
    TKOwned<TKClass_Table> SampleTable(const TKClass_MeasurementDataType& type);
    TKClass_Record* AddSample(TKClass_Table& table, const QString& invID, const QString& smpID,
                              const QStringList& values);
    int Rows(const QString& table, const QString& where = QString());
};
