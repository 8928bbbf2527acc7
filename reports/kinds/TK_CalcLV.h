#pragma once

class TKClass_ListComparison;
class TKClass_MeasurementDescription;
class TKClass_Table;

// The list comparison of measured values against the limit values of one comparison list. The
// source is a summary table whose columns are named data type + ":" + field (the sample fields
// "SMPNAME", "SMPDATE", "SMPTIME" among them); one result line per analysis and parameter that
// the view options show, with the source's values and the 11 result macro fields appended after
// the source's fields (the sample fields added when the source lacks them):
// - the list values: every parameter's ListValue reset to -1, then set from the entries of the
//   comparison list DataType/ListGroup/Listname of the system's measurement description, with
//   the entry's unit as ListValueUnit;
// - the compared value q is the measured value v converted from the unit of the parameter's
//   field in the description to ListValueUnit (the installed units' factor, 1 when unknown);
// - a parameter in the list exceeds when q > Sensitivity / 100 x ListValue.
// A limit value of 0 leaves percent and factor empty. Nothing is computed without a list name,
// a group, parameters or source records. The parameters' ListValue and ListValueUnit keep the state afterwards.
void CalcLVTable(TKClass_ListComparison& Settings, const TKClass_Table& Source,
                 const TKClass_MeasurementDescription* Description, TKClass_Table& Result);
