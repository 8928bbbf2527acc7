#pragma once

class TKClass_MesdataInvidList;
class TKClass_Table;
struct TKDataTimeLineRequest;

// The time-line builder behind TKClass_MesdataInvidList's CalcDataTimeLine, answered by the
// measurement loaders of this library.
//
// Measurements: the records loaded for the measuring point (ObjectID) of every data type of the
// request, each passed through the pre-selection. The first data type's records are the samples;
// a record of another data type joins a sample by its SMPID, else by the same SMPDATE and
// SMPTIME. The formula sees the joined values under "CODE:FIELD". Query: every result record,
// its fields "CODE.FIELD" read as "CODE:FIELD".
//
// A sample without a valid SMPDATE, outside SerieStart .. SerieEnd when the range is used, or
// whose formula cannot be calculated gives no point. Point records: field 0 the date and time
// in days, 1 the value, both with 8 decimals and "."; 2 the point-label text (a label macro and
// an object given); 5 the SMPID when asked. Points are appended, then sorted by time when asked.
// The legend and special macros are resolved for the measuring point (the query's first record).
void MESDATA_BuildDataTimeLine(const TKClass_MesdataInvidList& Data, const TKDataTimeLineRequest& Request,
                               TKClass_Table& Target);
