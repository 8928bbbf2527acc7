#pragma once

class TKClass_MesdataInvidList;
class TKClass_Table;
struct TKCircleSerieRequest;
struct TKGrainSerieRequest;
struct TKHydroChemSerieRequest;
struct TKSchoellerSerieRequest;
struct TKSingleChartsRequest;
struct TKTriangleSerieRequest;
struct TKXYSerieRequest;

// The chart-series builders behind TKClass_MesdataInvidList's Make...Serie and
// CalculateSingleChartsValues, answered by the measurement loaders of this library.
//
// Records: for every object id the samples of its loaded measurements joined with the records of
// the further data types (TMesdataJoinedRecords), or every record of the query result; a record
// that fails the table selection is passed over. Formulas see the fields as "$CODE:FIELD$"; a
// formula that cannot be calculated gives the record no point. Point records hold their numbers
// in the storage form ("." and fixed decimals): column 0 x, 1 y, 2 the point-label text when the
// label macro is not empty. The legend macros are resolved for the first object id (the query's
// first record).

// x = r / s + (u / s) / 2, y = 0.866 u / s with s = l + u + r (6 decimals); a sum of 0 gives no
// point.
void MESDATA_BuildTriangleSerie(const TKClass_MesdataInvidList& Data, const TKTriangleSerieRequest& Request,
                                TKClass_Table& Target);
// Columns 0 and 1 the x and y formula (8 decimals). With categories, column 0 the distance
// formula's value (else the record's position) and column 7 the category label. From data
// sequences: the records of the object's summary table of the named sequences by depth, column 3
// the depth, 4 and 5 the x and y values. From dynamic measurement data: the records of the object's
// table named by the first ">DYM:" reference, its fields "$>DYM:TABLE.FIELD$". The points are
// ordered by the sort field when one is given (its field value, else its formula's value).
void MESDATA_BuildXYSerie(const TKClass_MesdataInvidList& Data, const TKXYSerieRequest& Request,
                          TKClass_Table& Target);
// A record draws a point when the installed evaluation gives its diagram values: columns 0 and 1
// the first point, for Piper and Durov 3 and 4 the second and 5 and 6 the third (6 decimals).
void MESDATA_BuildHydroChemSerie(const TKClass_MesdataInvidList& Data, const TKHydroChemSerieRequest& Request,
                                 TKClass_Table& Target);
// Parameter a: its category number in column 2a, its value in column 2a + 1 (8 decimals). A record
// with a formula that cannot be calculated gets no point; the formula is written once to the
// protocol (message 6016).
void MESDATA_BuildSchoellerSerie(const TKClass_MesdataInvidList& Data, const TKSchoellerSerieRequest& Request,
                                 TKClass_Table& Target);
// Column 0 the radius formula's value, 1 the angle formula's (8 decimals), ordered as the XY
// points.
void MESDATA_BuildCircleSerie(const TKClass_MesdataInvidList& Data, const TKCircleSerieRequest& Request,
                              TKClass_Table& Target);
// The legend macros only: the grain-size analyses (TKClass_GrainMain) hold no sieve curve yet, so
// no point is built.
void MESDATA_BuildGrainSerie(const TKClass_MesdataInvidList& Data, const TKGrainSerieRequest& Request,
                             TKClass_Table& Target);
// All records in one table (the first object id's fields, the others' matched by name): one
// statistics record, or, when the parameters carry no statistic, one record per record.
void MESDATA_BuildSingleChartsValues(const TKClass_MesdataInvidList& Data, const TKSingleChartsRequest& Request,
                                     TKClass_Table& ResultTable);
