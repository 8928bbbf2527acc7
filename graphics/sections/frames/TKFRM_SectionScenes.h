#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexButton;

// The scenes of a cross section (TKClass_SectionScenes): loading a profile-scenario file (inside a
// section only; the section's scenes become the file's, every object uses every scene, 226),
// saving the list to one, and the collection editor of the scenes.
class TKFRM_SectionScenes : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SectionScenes, TK3PropertyFrame)
public:
    static constexpr const char* RecentFolderKey = "SectionScenes";

    explicit TKFRM_SectionScenes(QWidget* owner);
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    TKolvexButton* BTLoad = nullptr;
    TKolvexButton* BTSave = nullptr;
    TK3PropertyFrame* CollectionFrame = nullptr;

    // The file dialogs and their work; true when a list was loaded or written. A file that does
    // not read as a scene list, or holds more than 50 scenes or one id twice, is refused with a
    // message and changes nothing; an empty one changes nothing.
    bool LoadScenes();
    bool SaveScenes();
};
