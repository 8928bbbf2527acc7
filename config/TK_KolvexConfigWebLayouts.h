#pragma once

#include "core/model/TK_Kolvex.h"

class TKClass_KolvexConfigWebLayout;

// The page layouts of a web site, at most one of them the start layout.
class TKClass_KolvexConfigWebLayouts : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexConfigWebLayouts, TK_Kolvex)
public:
    TKClass_KolvexConfigWebLayout* Layout(qsizetype index) const;
    TKClass_KolvexConfigWebLayout* AddLayout();
    // The first layout marked as start layout, or none.
    TKClass_KolvexConfigWebLayout* StartLayout() const;

    // Message 2697 "Layouts".
    QString UserClassName() const override;
    // Every button of the collection editor.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KolvexConfigWebLayouts() = default;
    void InitProperties() override;
};
