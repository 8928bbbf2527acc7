#pragma once

// STORED FORMAT: part of the conversion files. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// The options of a layer-description conversion (class id 829), read by the SEP3 converter.
// The idents are those of config/KolvexObjectConversionModel.h, which the options frame edits.
class TKClass_ObjectConvertOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ObjectConvertOptions, TK_Kolvex)
public:
    static constexpr quint8 PropAllowIncompleteConversion = 1;
    static constexpr quint8 PropCorrectMainRock = 2;
    static constexpr quint8 PropExtractForeignEntries = 3;
    static constexpr quint8 PropExtractSublayers = 4;
    static constexpr quint8 PropText5 = 5;   // kept with the options, not used by the operations

    // The result is written into the layer also when the conversion was completed only in part
    // (default false).
    bool AllowIncompleteConversion() const { return GetPVBoolean(PropAllowIncompleteConversion); }
    void SetAllowIncompleteConversion(bool value) { SetPVBoolean(PropAllowIncompleteConversion, value); }
    // Wrong main-rock entries are corrected where the dictionary has a matching one (default
    // false).
    bool CorrectMainRock() const { return GetPVBoolean(PropCorrectMainRock); }
    void SetCorrectMainRock(bool value) { SetPVBoolean(PropCorrectMainRock, value); }
    // Entries of another class ("G:", "Z:" ...) move into their target fields (default true).
    bool ExtractForeignEntries() const { return GetPVBoolean(PropExtractForeignEntries); }
    void SetExtractForeignEntries(bool value) { SetPVBoolean(PropExtractForeignEntries, value); }
    // Sub-layers are split off at sub-layer markers (default true).
    bool ExtractSublayers() const { return GetPVBoolean(PropExtractSublayers); }
    void SetExtractSublayers(bool value) { SetPVBoolean(PropExtractSublayers, value); }

    // Message 6611 "Options"; image 33.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_ObjectConvertOptions() = default;
    void InitProperties() override;
};
