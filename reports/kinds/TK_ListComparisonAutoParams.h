#pragma once

// STORED FORMAT: list-comparison settings are stored with every report definition. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "reports/kinds/TK_ListComparisonParam.h"

class TKClass_ListComparisonManualParams;

// The parameters generated from a data type and measurement program, with the settings the
// generated parameters take (class id 463).
class TKClass_ListComparisonAutoParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ListComparisonAutoParams, TK_Kolvex)
public:
    static constexpr quint8 ObjParams = 1;
    static constexpr quint8 PropSensitivity = 2;
    static constexpr quint8 PropViewOptListParam = 3;
    static constexpr quint8 PropViewOptNILParam = 4;

    // The generated set.
    TKClass_ListComparisonManualParams* Params() const;
    // Percent, default 100; for the next generated set, the present parameters keep theirs.
    quint8 Sensitivity() const { return GetPVByte(PropSensitivity); }
    void SetSensitivity(quint8 value) { SetPVByte(PropSensitivity, value); }
    // Setting one of the view options sets it in every generated parameter too.
    TLCmP_ViewOptListParam ViewOptListParam() const { return TLCmP_ViewOptListParam(GetPVByte(PropViewOptListParam)); }
    void SetViewOptListParam(TLCmP_ViewOptListParam value);
    TLCmp_ViewOptNILParam ViewOptNILParam() const { return TLCmp_ViewOptNILParam(GetPVByte(PropViewOptNILParam)); }
    void SetViewOptNILParam(TLCmp_ViewOptNILParam value);

    // Message 3858 "parameter settings".
    // Params generated again: nothing unless the owning list comparison takes its parameters
    // automatically and names a data type; then one parameter per entry of the owning
    // element's parameter list of the data type and ParameterSource (the program's fields, or
    // the numeric parameters for none), named data type + ":" + entry, with this object's
    // sensitivity and view options.
    void InitParameterSet();

    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 183; }
    // No child nodes: the frame edits the settings, the set is generated.
    void TreeViewUI_CreateChildNodes() override {}

protected:
    TKClass_ListComparisonAutoParams() = default;
    void InitProperties() override;
};
