#pragma once

// STORED FORMAT: the quick search of a map layer is stored in its settings. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_EGIS_LayerElementarVector;
class TStringList;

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

    // The vector layer whose settings hold the quick search; none.
    TKClass_EGIS_LayerElementarVector* ParentVectorLayer() const;
    // The field names of that layer, each with its field information.
    void GetFieldNames(TStringList& AList) const;
    // A vector layer with UseQuickSearch set that has the field SearchField.
    bool CanQuickSearch() const;
    // Every value of SearchField in the layer, duplicates kept, each with its shape.
    void UpdatePrefetchedFieldValues(TStringList& AList) const;
    // The shape of a prefetched value (its attached object) by the map's quick-search
    // behaviour: with UseSelect and an active vector layer the active layer deselects all, the
    // shape is selected and the selection change fires; with UseZoom the viewer is centred on
    // the shape's centre at ZoomPercent / 100; with UseFlash the shape flashes.
    void DoQuickSearch(void* AItemObject) const;

    // Message 8164 "Quick search".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 322; }

protected:
    TKClass_EGIS_QuickSearchParams() = default;
    void InitProperties() override;
};
