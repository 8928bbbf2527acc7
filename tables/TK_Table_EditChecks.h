#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

class TKClass_FieldDef;
class TKClass_FieldValidate;
class TKClass_IDList;
class TKClass_Record;
class TKClass_Table;
struct TTK_ValidInfo;

// The text of a message, formatted with the arguments when there are any.
QString TableMessage(quint16 id, const QVariantList& args = {});
// Marks the validation as failed and appends the text to its message.
void AddValidationFinding(TTK_ValidInfo& info, const QString& text);

// The edit checks and recalculations of the table that need dictionaries or belong to one table
// type; called by the field validation, the record check and the field-change recalculation.

// The dictionary check of a field with dictionary input (types 1 to 8) whose dictionary is
// available; T is not empty. ValidInfo's message holds the heading on entry; corrected (may be
// nil) receives a long text that replaces T.
void TK_TableDict_ValidateField(const TKClass_Table& table, const TKClass_FieldDef& field,
                                const TKClass_FieldValidate& options, TTK_ValidInfo& validInfo, const QString& text,
                                bool isStatic, QString* corrected);
// The code-text rule of tables of types 5 to 7: a changed VFCODE or ELCODE fills VFTYP or ELTYP.
void TK_TableDict_CodeTextRule(const TKClass_Table& table, TKClass_Record* record, qint32 fieldIndex,
                               TKClass_IDList* calculatedFields);
// The well-construction checks of a type-6 record; false: ValidInfo names the field and the
// message.
bool TK_TableWell_CheckRecord(const TKClass_Table& table, TKClass_Record* record, const TKClass_IDList* fields,
                              TTK_ValidInfo& validInfo);
// The first-generation sample rules of a type-9 table after a field change: the test id of a new
// test type and the penetration of K1SAMPLE.
void TK_TableK1_Recalculate(TKClass_Table& table, TKClass_Record* record, qint32 fieldIndex,
                            TKClass_IDList* calculatedFields);
