#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

#include <QtCore/QString>

class TKClass_KQResult;
class TKClass_SObjectFrame;
class TKolvexCaptionPanel;
class TKolvexLabel;
class TKolvexListBox;
class TKolvexPanel;
class TKolvexRadioButton;

// The object of a single-object frame (TKClass_SObjectFrameParams): the database, project and
// object it shows, embedded or linked (201), and the object chosen from the object query of
// its project in the object manager (275). A hint panel takes the place of the object list when
// the list cannot be filled, and always inside a layout list.
class TKFRM_SObjectFrame : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SObjectFrame, TKLogPropertyFrame)
public:
    explicit TKFRM_SObjectFrame(QWidget* owner);

    TKolvexLabel* LBShow = nullptr;
    TKolvexLabel* LBDBName = nullptr;
    TKolvexLabel* LBPRJName = nullptr;
    TKolvexLabel* LBLocName = nullptr;
    TKolvexRadioButton* RBLink = nullptr;
    TKolvexRadioButton* RBData = nullptr;
    TKolvexPanel* PNSelect = nullptr;
    TKolvexLabel* LBSelect = nullptr;
    TKolvexListBox* LocList = nullptr;
    TKolvexPanel* PNHint = nullptr;
    TKolvexCaptionPanel* PNHintLB = nullptr;
    TKolvexLabel* AnimDrag = nullptr;

    // Lists the hits of an object query's result (not owned; kept while the frame shows it),
    // the object of the frame's project and location selected. False without hits.
    bool ShowQueryHits(TKClass_KQResult* Result);
    // The result the list shows; none.
    TKClass_KQResult* QueryResult() const { return FResult; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void FillEdits() override;
    void FillHelpValues() override;

private:
    TKClass_SObjectFrame* Frame() const;
    // The object query of the frame's project and object type in the object manager, run when
    // it has not run, lists its hits; false when any step finds nothing.
    bool FillObjectList();
    void ShowInfo();
    void ShowHint(const QString& Text, bool Animation);
    // The hint as wide as the frame shows and as high as its text (at least as designed), the
    // drag picture below it.
    void ArrangeHint();
    void ShowSelection();
    // The list's entry of the frame's project and location selected; none without it.
    void SelectFrameObject();
    void LocListClick();
    void ConnectionClick(bool Link);

    TKClass_KQResult* FResult = nullptr;   // not owned: the result of the manager's query
    QString FObjectName;
};
