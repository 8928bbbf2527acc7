#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QList>

class QListWidget;
class QListWidgetItem;
class TKClass_Section;
class TKClass_SectionObject;
class TKClass_SectionScene;
class TKolvexLabel;
class TKolvexSpeedButton;
class TKolvexSpinEdit;

// The objects a scene applies to (the TKClass_SectionSceneObjects node; it works on the scene and
// the section above it and does nothing without both): a check list of the section's usable
// objects in the order of their distance, all on and all off (227), and the selected object's
// own offset in this scene in whole millimetres (228).
class TKFRM_SectionSceneObjects : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SectionSceneObjects, TK3PropertyFrame)
public:
    explicit TKFRM_SectionSceneObjects(QWidget* owner);
    void SetupEdits() override;

    QListWidget* LBObjects = nullptr;
    TKolvexSpeedButton* SBAllOn = nullptr;
    TKolvexSpeedButton* SBAllOff = nullptr;
    TKolvexSpinEdit* EdPosX = nullptr;
    TKolvexLabel* LBPosY = nullptr;
    TKolvexSpinEdit* EdPosY = nullptr;

    // The listed objects, in the order of the list.
    const QList<TKClass_SectionObject*>& ListedObjects() const { return FObjects; }

private:
    TKClass_SectionScene* Scene() const;
    TKClass_Section* Section() const;
    TKClass_SectionObject* SelectedObject() const;
    void ItemChanged(QListWidgetItem* Item);
    void SwitchAll(bool On);
    void FillPosition();
    void PositionChanged(bool Horizontal);

    QList<TKClass_SectionObject*> FObjects;
};
