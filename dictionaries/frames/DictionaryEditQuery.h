#pragma once

#include "ui/controls/KolvexDictionaryQuery.h"

#include <QtCore/QString>

#include <functional>

class TKClass_Dictionary;
class TKolvexDictEdit;

// The query of an edit control against a dictionary: the edit's codes or long texts go to the
// code search dialog, and the choice comes back into the edit with the right delimiter and
// cursor. The state of one query is the edit query of the controls.
using TDictionaryQueryHelper = TKolvexDictEditQuery;

// Runs the query of the helper against the dictionary (InpFldType a TVAL_InpFldType). True on
// OK in the dialog, with EditText, the selection, FieldData and QK_MultiChanged set; false
// with nothing changed on Cancel or without a dictionary.
bool EDIT_QueryDict(const TKClass_Dictionary* Dictionary, TDictionaryQueryHelper& QueryHelper);
// The same for an edit control: its text and selection go in, and after OK the edit takes the
// new text and selection, FieldData and QK_MultiChanged the query's.
bool EDIT_QueryDict(const TKClass_Dictionary* Dictionary, TKolvexDictEdit* DictEdit, quint8 InpFldType,
                    bool IsSEPCombat, qint32 SEPDefWB, const QString& IGrp, const QString& IClass,
                    TSIDOptions SIDOptions, QString& FieldData, bool& QK_MultiChanged);

// What the query shows to the user: the code search dialog by default. Tests put a double in
// its place; an empty function restores the dialog. The arguments are those of
// SearchDictionaryCodeExt.
using TSearchDictionaryCodeProc =
    std::function<bool(const TKClass_Dictionary* Dictionary, const QString& Codes, const QString& Translation,
                       const QString& IGrp, const QString& IClass, TSIDOptions SIDOptions, QString& Result)>;
void SetSearchDictionaryCodeProc(TSearchDictionaryCodeProc Proc);

// The query of the controls and the grid (IKolvexDictionaryEditQuery), over the dictionaries of
// the registration. Installed with the user interface and removed before it stops.
void InstallDictionaryEditQuery();
void UninstallDictionaryEditQuery();
