#pragma once

// STORED FORMAT: the quick search of a map layer is stored in its settings. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

// The quick search of a map layer: the attribute whose values are offered.
class TKClass_EGIS_QuickSearchParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_QuickSearchParams, TK_Kolvex)
public:
    static constexpr quint8 PropSearchField = 1;
    static constexpr quint8 PropUseQuickSearch = 2;

    QString SearchField() const { return GetPVString(PropSearchField); }
    void SetSearchField(const QString& Value) { SetPVString(PropSearchField, Value); }
    bool UseQuickSearch() const { return GetPVBoolean(PropUseQuickSearch); }
    void SetUseQuickSearch(bool Value) { SetPVBoolean(PropUseQuickSearch, Value); }

    // Message 8164 "Quick search".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 322; }

protected:
    TKClass_EGIS_QuickSearchParams() = default;
    void InitProperties() override;
};
