#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>

// The constants module: the object-type predicates, the program-wide constant tables and the
// few program-wide values their users overwrite at run time. The text routines of the module
// are in KolvexConstantsText.h.

// Where a node is moved relative to a destination node.
enum TKolvexNodeAttachMode {
    knaAdd,           // last sibling of the destination
    knaAddFirst,      // first sibling
    knaInsert,        // directly before the destination
    knaAddChild,      // last child of the destination
    knaAddChildFirst, // first child
};

// A function allowed in text macros.
struct TMacroFunction {
    qint32 FuncID = 0;
    QString FuncName;
};

struct TBS_RightInfo {
    qint32 RightIParam = 0;
    QString RightDParam;
};

// ---- Object-type predicates ----
// Each compares the code with the codes of its list without regard to case; an empty code
// matches nothing.
bool IsBorLogTypeCode(const QString& code);
bool IsBorLogTypeCode2(const QString& code);
bool IsHorizonTypeCode(const QString& code);
bool IsLabOrderTypeCode(const QString& code);
bool IsSEP3LayerTypeCode(const QString& code);
bool HasLayerDescriptionTypeCode(const QString& code);
// PMVNHA counts only with the table code PMVSCHS3.
bool IsLayerQueryTypeCode(const QString& code, const QString& tableCode);
bool IsSepOrKaTypeCode(const QString& code);
bool IsLayerDataTypeCode(const QString& code);
bool IsFumiTypeCode(const QString& code);
bool IsKaLocationTypeCode(const QString& code);
bool IsBoreholeLogTypeCode(const QString& code);
bool IsStandardLayerTypeCode(const QString& code);
bool IsLayerClassTypeCode(const QString& code);
bool IsRegionalGeologyTypeCode(const QString& code);
bool IsSep3StandardTypeCode(const QString& code);

// ---- Constant tables ----
// 187 reserved words, alphabetical; field names that may not be used.
const QStringList& ReservedWords();
// 12 names of the system's own key and link fields.
const QStringList& KeyFieldNames();
// True when the name equals a reserved word or a key field name, without regard to case.
bool IsReservedFieldName(const QString& name);
// 15 aggregation names recognised in value expressions, in their order.
const QStringList& AggregateKeywords();
// 9 dictionaries of the coded layer-description fields.
const QStringList& LayerDescriptionDictionaries();
// 5 prefixes that mark the levels of dictionary codes.
const QStringList& CodeLevelPrefixes();
// Copy (0), RegEx (1), DepthDec (2).
const std::array<TMacroFunction, 3>& MacroFunctions();
// The FuncID of the function named by the text before the first "(" (the whole text without
// one), compared without regard to case; -1 when it names none.
qint32 MacroFunctionID(const QString& macroText);
// The fixed per-user settings key.
QString KolvexRegistryKey();
// Font of fixed-pitch text views.
QString DefaultFixedFontName();
// The date masks as the module defines them: the default date display format "DD/MM/YYYY",
// the storage format "DD.MM.YYYY", and the edit masks of date, date-time and time inputs. They
// are the initial values of the program-wide date settings (core/util/DateSettings.h), which
// hold the values in use.
const std::array<QString, 5>& DefaultDateMasks();

// ---- Values overwritten at run time ----
// One process-wide instance, starting with the values of the tables above; tests reset it.
// The grammar endings are indexed by grammar type: unknown, masculine, feminine, neuter, plural.
struct TKolvexConstantValues {
    std::array<QString, 5> RussianGrammarEndings;
    // The Russian ending that the endings above replace.
    QString RussianReplacedEnding;
    // Endings of the second dictionary language; the fourth is the Cyrillic "о" (U+043E).
    std::array<QString, 5> SecondLanguageGrammarEndings;
    TBS_RightInfo RightInfo;
};

TKolvexConstantValues& KolvexConstantValues();
// Restores the initial values (test fixtures; program end needs nothing).
void ResetKolvexConstantValues();
