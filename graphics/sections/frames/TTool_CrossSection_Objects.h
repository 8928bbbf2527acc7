#pragma once

// The objects tool of a cross section: which objects take part, picked on the small map or in
// the list, added by dropping objects and queries from the object manager, removed; the
// meridian transformation, the southern hemisphere and the coordinate factor.

#include "graphics/sections/frames/TTool_CrossSection.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMimeData;
class QPushButton;
class TKOM_Elementar;

class TTool_CrossSection_Objects : public TTool_CrossSection {
    Q_OBJECT
public:
    explicit TTool_CrossSection_Objects(QWidget* Owner);

    // The objects of an object-manager node: one object, a measuring point, or every hit of an
    // executed object or measurement query (under a cancellable action); whether one was added.
    bool AddNode(TK_Kolvex* Node);

    QListWidget* ObjectList() const { return FList; }
    QPushButton* RemoveButton() const { return FRemove; }
    QButtonGroup* MeridianGroup() const { return FMeridian; }
    QCheckBox* SouthernBox() const { return FSouthern; }
    QLineEdit* FactorEdit() const { return FFactor; }
    QLabel* ValueLabel(int Index) const { return FValues[Index]; }

    // The selected entries' objects in list order.
    QList<TKClass_SectionObject*> SelectedObjects() const;
    void RemoveSelected();
    void MeridianClicked(int Index);
    void SouthernClicked(bool Checked);
    void FactorEdited(const QString& Text);

protected:
    void SetControlResources() override;
    void CallHelp() override;
    void BindSection() override;
    void DrawObjects(TKolvexDC& DC, const QPoint& Origin, const QSize& Box) override;
    void MapMouseDown(const QPoint& Map, Qt::KeyboardModifiers Modifiers) override;
    void MapRubberBand(const QRect& Map, bool AddToSelection) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FillList();
    void ShowMeridian();
    void ShowValues();
    void SetControlStatus();
    TKOM_Elementar* DroppedNode(const QMimeData* Data) const;
    void DropNode(const QMimeData* Data);

    QListWidget* FList = nullptr;
    QPushButton* FRemove = nullptr;
    QButtonGroup* FMeridian = nullptr;
    QCheckBox* FSouthern = nullptr;
    QLineEdit* FFactor = nullptr;
    QLabel* FValues[4] = {};
    QLabel* FTexts[2] = {};
};
