#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QPushButton;

// The objects node of a site plan: its caption and a button that selects the node again, so
// that the site-plan tool shows the plan's objects.
class TKFRM_SiteplanObjects : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SiteplanObjects, TK3PropertyFrame)
public:
    explicit TKFRM_SiteplanObjects(QWidget* owner);
    void SetupEdits() override {}

    QPushButton* BTObjects = nullptr;
};
