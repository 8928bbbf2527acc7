#pragma once

// STORED FORMAT: the sub-site plan collection is stored in graphic documents. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

// The further site plans of a graphic (class id 792). Inside a graphic its tree and list show
// the master site plan first (sort id 1), then the items (2, 3, ...); outside none.
class TKClass_Siteplans : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Siteplans, TK_Kolvex)
public:
    // Message 4571 "Site plans".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 94; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // A site plan is never copied to the clipboard.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    void TreeViewUI_CreateChildNodes() override;
    void ListViewUI_AddClasses(TColl* listViewClasses) override;
    // A site plan with objects asks first (4572, 4573, 4574; No the default); Yes removes its
    // generated elements (BeforeDelete).
    bool BeforeUserDeleteCollectionItem(TK_Kolvex* item) override;

protected:
    TKClass_Siteplans() = default;
    void InitProperties() override;
    void InitHelpClassID() override;

private:
    // The master site plan first, then the items, numbered from 1; none outside a graphic.
    QList<TK_Kolvex*> ShownSitePlans() const;
};
