#pragma once

// STORED FORMAT (read only): the data-type options ("Kolvex20-DTOPTIONS", "DTOPTION.KDO") of
// the previous major version. A change needs a round-trip test against the legacy fixtures.
// Version tests read the version low byte of its record.

#include "core/legacy/KL3_SClasses.h"

#include <QtCore/QString>

#include <memory>

class TStringList;

// A field list (2126).
class TDTO_FieldList : public TSObject {
    TK_DECLARE_CLASS(TDTO_FieldList, TSObject)
public:
    TDTO_FieldList();
    ~TDTO_FieldList() override;
    void Load(TSReader& reader) override;
    QString FD_Name;
    std::unique_ptr<TStringList> FD_Fields;
    qint32 FD_Options = 0;
    bool FD_Standard = false;
};

// A filter (2120).
class TDTO_Filter : public TSObject {
    TK_DECLARE_CLASS(TDTO_Filter, TSObject)
public:
    TDTO_Filter();
    ~TDTO_Filter() override;
    void Load(TSReader& reader) override;
    QString FL_Name;
    std::unique_ptr<TStringList> FL_Expressions;
    qint32 FL_Options = 0;
};

// A colour scheme (2121).
class TDTO_ColorSheme : public TSObject {
    TK_DECLARE_CLASS(TDTO_ColorSheme, TSObject)
public:
    TDTO_ColorSheme();
    ~TDTO_ColorSheme() override;
    void Load(TSReader& reader) override;
    QString CS_Name;
    std::unique_ptr<TStringList> CS_Colors;
    qint32 CS_Options = 0;
};

// A calculation formula (2122).
class TDTO_CalcFormula : public TSObject {
    TK_DECLARE_CLASS(TDTO_CalcFormula, TSObject)
public:
    void Load(TSReader& reader) override;
    QString CF_Name;
    QString CF_Formula;
    qint32 CF_Options = 0;
};

// A plausibility rule (2134).
class TDTO_Plausibility : public TSObject {
    TK_DECLARE_CLASS(TDTO_Plausibility, TSObject)
public:
    void Load(TSReader& reader) override;
    bool GetEnabled() const { return (PL_Options & 1) != 0; }        // bit 0
    bool GetIsErrorType() const { return (PL_Options & 8) != 0; }    // bit 3 set
    bool GetIsMessageType() const { return (PL_Options & 8) == 0; }  // bit 3 clear
    QString PL_Name;
    QString PL_Expression;
    QString PL_Message;
    qint32 PL_Options = 0;
};

// The options of one data type (2123).
class TDTO_DatType : public TSObject {
    TK_DECLARE_CLASS(TDTO_DatType, TSObject)
public:
    void Load(TSReader& reader) override;
    QString IV_Desc;
    TKOwned<TColl> Fields;    // of TDTO_FieldList, never none
    TKOwned<TColl> Filters;   // of TDTO_Filter
    TKOwned<TColl> Colors;    // of TDTO_ColorSheme
    TKOwned<TColl> Plausibs;  // of TDTO_Plausibility, never none
    TKOwned<TColl> Formeln;   // of TDTO_CalcFormula
};

// A set of options (2124).
class TDTO_SetOfOptions : public TSObject {
    TK_DECLARE_CLASS(TDTO_SetOfOptions, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype DatTypeCount() const { return SO_DTOptions ? SO_DTOptions->Count() : 0; }
    TDTO_DatType* DatType(qsizetype index) const { return static_cast<TDTO_DatType*>(SO_DTOptions->At(index)); }
    QString SO_Name;
    TKOwned<TColl> SO_DTOptions;  // of TDTO_DatType
    qint32 SO_Options = 0;
};

// The data-type options (2125, root of "Kolvex20-DTOPTIONS").
class TDTO_DTOptions : public TSObject {
    TK_DECLARE_CLASS(TDTO_DTOptions, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype SetCount() const { return SetsOfOptions ? SetsOfOptions->Count() : 0; }
    TDTO_SetOfOptions* Set(qsizetype index) const { return static_cast<TDTO_SetOfOptions*>(SetsOfOptions->At(index)); }
    TKOwned<TColl> SetsOfOptions;  // of TDTO_SetOfOptions
};
