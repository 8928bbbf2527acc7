#pragma once

class TKClass_MesdataInvidList;
class TKClass_Table;
struct TKMesSondiRequest;
struct TKQuerySondiRequest;

// The data-sequence builders behind TKClass_MesdataInvidList's MakeMesSondi and MakeQuerySondi,
// answered by the measurement loaders of this library. Target records: field 0 depth, 1 value
// text, 2 optional macro text, 3 angle; appended, then the target is sorted by depth.
//
// Measurements: for each identifier the records of the first data type loaded for it. Depths:
// of samples (kind 4) and filters (kind 6) the interval of the identifier's record in the
// object's table of table type 9 or 8, its bottom replaced by the record's end-depth field when
// that holds a number; by the point display an empty value at the top and the value at the
// bottom (0), the value at the middle (1) or at the top (2). Of the measuring point (kind 5) the
// record's end-depth field. A record without depth or without a value text is passed over; a
// value that is no number is kept as its text. The pre-selection filters each identifier's
// records; the optional macro is filled from the loaded measurements (MakeGrfText).
void MESDATA_BuildMesSondi(const TKClass_MesdataInvidList& Data, const TKMesSondiRequest& Request,
                           TKClass_Table& Target);
// Query results: each record's depth field and the field named by the parameter name (both
// ignoring case; nothing without either). The optional macro and the legend macros are filled
// from the record's fields (the legend texts from the first record).
void MESDATA_BuildQuerySondi(const TKQuerySondiRequest& Request, TKClass_Table& Target);
