#pragma once

// STORED FORMAT: list-comparison settings are stored with every report definition. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

#include <span>

class TKClass_KolvexTree;
class TKClass_ListComparisonAutoParams;
class TKClass_ListComparisonBase;
class TKClass_ListComparisonManualParams;

// A result macro field of the list comparison: name, type letter, length (VarUnit1), decimals
// (VarUnit2), long name and number format of the field.
struct TLVCalcField {
    const char16_t* MacroVarName;
    char16_t VarType;
    quint8 VarUnit1;
    quint8 VarUnit2;
    quint16 LongnameRes;
    const char16_t* FldFormat;   // "" for none

    QString Name() const { return QString::fromUtf16(MacroVarName); }
    QString Format() const { return QString::fromUtf16(FldFormat); }
};
// The 11 result fields in the order of the comparison table.
std::span<const TLVCalcField> ListComparisonCalcFields();
constexpr qsizetype ListComparisonCalcFieldCount = 11;

// The settings of a list comparison (class id 353): the list compared with, and the parameters
// kept by hand and generated.
class TKClass_ListComparison : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ListComparison, TK_Kolvex)
public:
    static constexpr quint8 ObjBase = 1;
    static constexpr quint8 ObjManualParams = 2;
    static constexpr quint8 ObjAutoParams = 3;

    TKClass_ListComparisonBase* Base() const;
    TKClass_ListComparisonManualParams* ManualParams() const;
    TKClass_ListComparisonAutoParams* AutoParams() const;
    // The parameters in force: the hand-made list for pms_Manuell, else the generated set.
    TKClass_ListComparisonManualParams* Params() const;
    // For pms_Auto the automatic parameter set is generated again (before every computation).
    void CheckAutoParams();
    // The node of the list-comparison macros: "List comparison results" (3709, "CALCPARS",
    // image 131) with the three sample fields of the data type (image 110) and the 11 result
    // fields (image 46) sorted by caption in the user's language.
    void BuildListComparisonParameters(TKClass_KolvexTree& Tree) const;

    // Message 6186 "List comparison".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 131; }
    // The automatic parameters for pms_Auto, the hand-made list for pms_Manuell.
    void TreeViewUI_CreateChildNodes() override;
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_ListComparison() = default;
    void InitProperties() override;
};
