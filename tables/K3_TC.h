#pragma once

#include <QtCore/QChar>
#include <QtCore/QFlags>
#include <QtCore/QString>

// The types shared by the field definitions, field lists, table structures and their users.

// The value kinds of a field, derived from its type letter, length and decimals.
enum TKolvexFieldType : quint8 {
    kolvft_Text,
    kolvft_Small,
    kolvft_Long,
    kolvft_Double,
    kolvft_Date,
    kolvft_TimeStamp,
    kolvft_Blob,
    kolvft_Memo,
    kolvft_Unknown,
};
constexpr int KolvexFieldTypeCount = kolvft_Unknown + 1;

// One row of the type table.
struct TKolvexFieldTypeDef {
    char16_t TypeChar;
    quint8 DefaultLength;
    quint8 MaxLength;
    quint8 DefaultDecimals;
    quint16 NameResID;        // 0: the name is NameSuffix alone
    const char16_t* NameSuffix; // appended to the message text
};

// The row of a type; the row of kolvft_Unknown for values outside the table.
const TKolvexFieldTypeDef& KolvexFieldTypeDef(TKolvexFieldType type);
// The user-visible name of a type: the message text with its suffix ("Integer (Small)"), "?"
// for kolvft_Unknown.
QString KolvexFieldTypeName(TKolvexFieldType type);

// The unit system in which values are shown or entered.
enum TUnitType : quint8 { tuc_original, tuc_metric, tuc_imperial, tuc_locreg };

// The conversion between the unit system an object is stored in and the one it is shown in.
// The first value keeps its historical spelling.
enum TUnitConversionType : quint8 { uvc_NoConversion, ucv_Metric2Imperial, ucv_Imperial2Metric };
constexpr TUnitConversionType ucv_NoConversion = uvc_NoConversion;

// The register kind (objects, filters, samples) whose measurement points a grid shows.
enum TMesPointRegType : quint8 { mprt_Unknown, mprt_LocReg, mprt_FilReg, mprt_PrbReg };

// What a read of an object's register rows covers: everything, or the object row only.
enum TPJ_LocRegLoadSet : quint8 { lrlAll, lrlLOC };
// The parts of the cached register rows to clear: the object row, the filters, the samples.
enum TPJ_LocRegClear : quint8 { lrcLOC = 0x1, lrcFIL = 0x2, lrcPRB = 0x4 };
Q_DECLARE_FLAGS(TPJ_LocRegClearSet, TPJ_LocRegClear)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPJ_LocRegClearSet)

// The entry formats of the field-name lists (TKClass_FieldDefs::GetFieldNames).
enum TFieldListFormat : quint8 {
    eflf_short,
    eflf_shortDollar,
    eflf_shortlong,
    eflf_shortNumber,
    eflf_long,
    eflf_longNumber,
    eflf_longshort,
    eflf_longshortDict,
    eflf_longshortNumber,
};

// How a field with a dictionary is entered and shown; encoded in option bits 6, 7, 17 and 18.
enum TVAL_InpFldType : quint8 {
    TV_NoDict = 0,
    TVQC_Single = 1,
    TVQC_Multi = 2,
    TVQK_Single = 3,
    TVQK_SingleNorm = 4,
    TVQK_Multi = 5,
    TVKK_NoEditC = 6,
    TVKK_NoEditK = 7,
    TVKK_EditK = 8,
};

// The grammatical gender or plural of a code's text (stored as a byte).
enum TCWB_GrammatikType : quint8 {
    kcgrat_unknown = 0,
    kcgrat_man = 1,
    kcgrat_frau = 2,
    kcgrat_es = 3,
    kcgrat_mehrzahl = 4,
};

// The options of a number format (the nfo_ flags of core/util/ValueFormats.h: plus sign,
// elevation from the absolute datum, kept decimals, absolute value, degrees).
using TFormatNumberOptions = int;

// The column type a database result reports (the data-set field types; the numbers are those
// TKDO_DF_FldEntry::FldBDETyp carries).
enum TFieldType : quint8 {
    ftUnknown = 0,
    ftString = 1,
    ftSmallint = 2,
    ftInteger = 3,
    ftWord = 4,
    ftBoolean = 5,
    ftFloat = 6,
    ftCurrency = 7,
    ftBCD = 8,
    ftDate = 9,
    ftTime = 10,
    ftDateTime = 11,
    ftBytes = 12,
    ftVarBytes = 13,
    ftAutoInc = 14,
    ftBlob = 15,
    ftMemo = 16,
    ftGraphic = 17,
    ftFmtMemo = 18,
    ftWideString = 24,
    ftLargeint = 25,
    ftTimeStamp = 35,
};

// Output options for field texts (bit n = member n).
enum TSVO_TransOpt : quint16 {
    to_UseChar13 = 1 << 0,
    to_DBFieldChar182 = 1 << 1,
    to_DBFieldCharSpace = 1 << 2,
    to_WithOutReformat = 1 << 3,
    to_AsRTF = 1 << 4,
    to_StringInApostroph = 1 << 5,
    to_DateToFloat = 1 << 6,
    to_WithOutCalc = 1 << 7,
    to_IgnoreUnknownFields = 1 << 8,
    to_WithOutOr = 1 << 9,
    to_KeepEmptyFieldMacro = 1 << 10,
};
Q_DECLARE_FLAGS(TSVO_TransOpts, TSVO_TransOpt)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSVO_TransOpts)

// Interpretation options for measured values (bit n = member n).
enum TSVO_InterpretationType : quint16 {
    tsvo_DoUnitConvert = 1 << 0,
    tsvo_DoInterpret = 1 << 1,
    tsvo_Make8899ToNull = 1 << 2,
    tsvo_KeepNWG = 1 << 3,
    tsvo_AddEmptyMesDS = 1 << 4,
    tsvo_ReplaceDecimalDelimiter = 1 << 5,
    tsvo_ReformatDecimals = 1 << 6,
    tsvo_AppendExtMesData = 1 << 7,
    tsvo_MakeLayerSelection = 1 << 8,
    tsvo_NWGToNull = 1 << 9,
    tsvo_SampleGroundDescriptionAtTop = 1 << 10,
    tsvo_TranslateSpecialStyleSheets = 1 << 11,
};
Q_DECLARE_FLAGS(TSVO_InterpretationTypes, TSVO_InterpretationType)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSVO_InterpretationTypes)

// Options of loading measurements (bit n = member n).
enum TMESLoadOption : quint8 {
    mlopt_LoadExtMesVal = 1 << 0,
    mlopt_LoadSMPIds = 1 << 1,
    mlopt_InterpreteNumeric = 1 << 2,
    mlopt_InterpreteText = 1 << 3,
    mlopt_SortByDepth = 1 << 4,
};
Q_DECLARE_FLAGS(TMESLoadOptions, TMESLoadOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMESLoadOptions)
