#pragma once

class TKClass_MesdataInvidList;
class TKClass_Table;
struct TKSummaryTableRequest;

// The summary builder behind TKClass_MesdataInvidList's MakeSummaryTable, answered by the
// measurement loaders of this library.
//
// One record per sample of each listed measuring point, in list order: the records loaded for
// the point of every data type of the request, each passed through the pre-selection; the first
// data type's records are the samples, a record of another data type joins a sample by its
// SMPID, else by the same SMPDATE and SMPTIME. The table's fields: "INVID" (the point), the
// complete field lists of the request's data types (with a description), then any other joined
// field, all named "CODE:FIELD", so that points whose data differ share one structure. Then the table selection is applied and the options shape the values:
// tsvo_AddEmptyMesDS gives a point without samples one record holding only its INVID;
// tsvo_AppendExtMesData keeps the value extensions (detection limits, signs), which are dropped
// otherwise; tsvo_DoInterpret interprets the parameter values (the coded values, "<" for values
// below the detection limit, tsvo_ReformatDecimals, tsvo_ReplaceDecimalDelimiter,
// tsvo_Make8899ToNull, tsvo_NWGToNull, tsvo_KeepNWG) as the table model does.
void MESDATA_BuildSummaryTable(const TKClass_MesdataInvidList& Data, const TKSummaryTableRequest& Request,
                               TKClass_Table& Target);
