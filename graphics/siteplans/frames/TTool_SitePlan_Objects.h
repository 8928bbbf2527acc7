#pragma once

// The objects tool of a site plan, beside the graphics window's properties pane: which objects
// take part (picked on the small map or in the list, added by dropping objects and queries from
// the object manager, removed), the meridian transformation, the southern hemisphere, the
// coordinate factor and the limits of the plan. Its map view lives in the plan, so each
// document keeps its own.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QListWidget;
class QMimeData;
class QPushButton;
class QRadioButton;
class QToolButton;
class TKClass_SitePlan;
class TKClass_SitePlanObject;
class TKOM_Elementar;
class TKolvexSmallMap;
class TKolvexSpin;

class TTool_SitePlan_Objects : public TKolvexDlgForm {
    Q_OBJECT
public:
    // The tool opens at this size, which is also its minimum.
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 700;

    explicit TTool_SitePlan_Objects(QWidget* Owner);

    TKClass_SitePlan* CurrentSitePlan() const { return FCurrentSitePlan; }
    // Binds the tool: the stored window rectangle, factor, meridian, hemisphere and limits, the
    // scroll positions, the list filled and the map repainted.
    void SetCurrentSitePlan(TKClass_SitePlan* SitePlan);
    // Stores the map view in the plan, unbinds and hides.
    void HideTool();
    // Unbinds a tool that is not shown, without touching the plan (which may be gone).
    void Unbind() { FCurrentSitePlan = nullptr; }
    // The properties tree selects the plan's node of the page (1 scale and position, 2 scenes)
    // through the graphics window (code 38).
    void ChangeTool(qint32 Page);
    // The objects of an object-manager node: one object, a measuring point, or every hit of an
    // executed object or measurement query (under a cancellable action); objects already in the
    // plan are skipped. Whether one was added.
    bool AddNode(TK_Kolvex* Node);

    TKolvexSmallMap* Map() const { return FMap; }
    QToolButton* ModeButton(qint32 Mode) const;
    QToolButton* ShowAllButton() const { return FShowAll; }
    QListWidget* ObjectList() const { return FList; }
    QPushButton* RemoveButton() const { return FRemove; }
    QButtonGroup* MeridianGroup() const { return FMeridian; }
    QCheckBox* SouthernBox() const { return FSouthern; }
    TKolvexSpin* FactorEdit() const { return FFactor; }
    QRadioButton* UserDefinedButton() const { return FUserDefined; }
    QRadioButton* AutomaticButton() const { return FAutomatic; }
    // Min X, Min Y, Max X, Max Y.
    TKolvexSpin* LimitEdit(int Index) const { return FLimits[Index]; }
    QPushButton* SetToMaximumButton() const { return FSetToMaximum; }
    QCheckBox* RoundBox() const { return FRound; }
    TKolvexSpin* RoundStepEdit() const { return FRoundStep; }
    QLabel* ValueLabel(int Index) const { return FValues[Index]; }

    // The selected entries' objects in list order.
    QList<TKClass_SitePlanObject*> SelectedObjects() const;
    void RemoveSelected();
    void MeridianClicked(int Index);
    void SouthernClicked(bool Checked);
    // An edited limit, rounding step or factor, or the rounding box: the properties written.
    void LimitsEdited();
    void AutoFrameClicked(bool Automatic);
    void SetToMaximum();
    void RepaintMap();

protected:
    void SetControlResources() override;
    void CallHelp() override;
    void changeEvent(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QBoxLayout* BuildMapButtons();
    QBoxLayout* BuildPageButtons();
    QToolButton* AddButton(QBoxLayout* Row, const QString& Name, const QString& Hint, const char* Icon);
    void PaintMap(QPainter& Painter, const QSize& Box, const QPoint& Origin);
    void Zoom(bool In, const QPoint& Map);
    bool Wheel(bool In, const QPoint& ScreenPoint);
    void MapMouseDown(const QPoint& Map);
    void MapRubberBand(const QRect& Map, bool AddToSelection);
    void FillList();
    void ShowMeridian();
    void ShowLimits();
    void ShowValues();
    void SetControlStatus();
    // The plan's objects changed: sorted and measured, the frame to the objects when the plan
    // was empty or its frame is automatic.
    void ObjectsChanged(bool WasEmpty);
    TKOM_Elementar* DroppedNode(const QMimeData* Data) const;
    void DropNode(const QMimeData* Data);

    TKClass_SitePlan* FCurrentSitePlan = nullptr;
    bool FInSetup = false;
    TKolvexSmallMap* FMap = nullptr;
    QList<QToolButton*> FModeButtons;
    QToolButton* FShowAll = nullptr;
    QListWidget* FList = nullptr;
    QPushButton* FRemove = nullptr;
    QButtonGroup* FMeridian = nullptr;
    QCheckBox* FSouthern = nullptr;
    TKolvexSpin* FFactor = nullptr;
    QRadioButton* FUserDefined = nullptr;
    QRadioButton* FAutomatic = nullptr;
    TKolvexSpin* FLimits[4] = {};
    QPushButton* FSetToMaximum = nullptr;
    QCheckBox* FRound = nullptr;
    TKolvexSpin* FRoundStep = nullptr;
    QLabel* FValues[2] = {};
    QLabel* FTexts[2] = {};
};
