#pragma once

#include "core/model/TK_Kolvex.h"

class TKClass_KolvexConfigWebSite;

// The web sites of the web service.
class TKClass_KolvexConfigWebSites : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexConfigWebSites, TK_Kolvex)
public:
    TKClass_KolvexConfigWebSite* WebSite(qsizetype index) const;
    TKClass_KolvexConfigWebSite* AddWebSite();

    // Message 8218 "Websites".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 129; }
    // Every button of the collection editor, no minimum number of sites.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KolvexConfigWebSites() = default;
    void InitProperties() override;
};
