#pragma once

#include <QtCore/QString>

class TKClass_IDList;
class TKClass_Record;
class TKClass_Table;
struct TTK_ValidInfo;

// The rules of particular data models, keyed by table descriptor (ignoring case) and field
// names; a rule whose fields the table lacks does nothing. The record checks end the record
// check of the table (false: ValidInfo names the field and the message); the recalculations
// run first after a field change.
bool TK_TableRules_CheckRecord(const TKClass_Table& table, TKClass_Record* record, const TKClass_IDList* fields,
                               TTK_ValidInfo& validInfo);
void TK_TableRules_Recalculate(const TKClass_Table& table, TKClass_Record* record, qint32 fieldIndex,
                               QString& calculationMessage, TKClass_IDList* calculatedFields);
