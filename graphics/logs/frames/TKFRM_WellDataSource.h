#pragma once

#include "graphics/logs/frames/KolvexMFrameIndex.h"
#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// Where a well's data come from (TKClass_WellSourceOptions): the construction version of the
// loaded object, "(Automatic)" for the object's own, and the object's number in a multi-object
// frame; 203.
class TKFRM_WellDataSource : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_WellDataSource, TKLogPropertyFrame)
public:
    explicit TKFRM_WellDataSource(QWidget* owner);

    TKolvexLabel* LBTab = nullptr;
    TKolvexCBDropDownList* CBSources = nullptr;
    TKMFrameIndexControls Index;

    // The version name of a list entry: the text before the first tab or the last "[", without
    // trailing blanks.
    static QString EntryName(const QString& Entry);

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void SourceChange();
    void IndexChange();
};
