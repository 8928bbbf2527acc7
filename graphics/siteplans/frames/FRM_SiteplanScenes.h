#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexButton;

// The scenes of a site plan, aligned to the client area: the collection editor of the scenes and
// the loading (238) and saving of plan-scenario files.
class TKFRM_SiteplanScenes : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SiteplanScenes, TK3PropertyFrame)
public:
    static constexpr const char* RecentFolderKey = "SiteplanScenes";

    explicit TKFRM_SiteplanScenes(QWidget* owner);
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    // The scenes of the chosen file replace the plan's when it holds any; false when nothing
    // was loaded (cancelled, no scenes, or an unreadable file, which is reported).
    bool LoadScenes();
    // The scenes written to the chosen file; false when cancelled or not written (reported).
    bool SaveScenes();

    TKolvexButton* BTLoad = nullptr;
    TKolvexButton* BTSave = nullptr;
    TK3PropertyFrame* CollectionFrame = nullptr;
};
