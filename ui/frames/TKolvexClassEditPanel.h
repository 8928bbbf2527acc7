#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QFlags>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>

#include <memory>

class TKE_ComCtrlTreeViewHandler;
class TKolvexFrameHandler;

// The editing pane of one model object: on the left the tree of the object's classes (with an
// optional preview below it), a splitter, and on the right a scrolling box in which the frame
// handler shows the property frames of the selected node. Dialogs and windows that edit
// configuration objects embed it.
//
// An owner calls InitLink once, then InitClassConnection for each object it edits, and
// ClearClassConnection (or destroys the panel) before the object goes away. The panel owns its
// frame handler and tree-view handler; the object belongs to the caller.

enum TPropertyEditOption : quint16 {
    tprop_ShowStateImages = 1 << 0,
    tprop_AllowUncheckDisabled = 1 << 1,
    tprop_ShowDisabled = 1 << 2,
    tprop_ShowSaveButton = 1 << 3,
    trpop_CheckValidOKOnly = 1 << 4,
    trpop_EffectDesign = 1 << 5,
    trpop_QuickSettings = 1 << 6,
    trpop_ConfirmAbort = 1 << 7,
    trpop_EditWithoutBackup = 1 << 8,
    trpop_RemoveTopPanel = 1 << 9,
};
Q_DECLARE_FLAGS(TPropertyEditOptions, TPropertyEditOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPropertyEditOptions)

class TKolvexClassEditPanel;

// The paint box of the preview: white, with the connected object drawn into it.
class TKolvexClassEditPreviewBox : public QWidget {
    Q_OBJECT
public:
    explicit TKolvexClassEditPreviewBox(TKolvexClassEditPanel* panel, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TKolvexClassEditPanel* FPanel;
};

class TKolvexClassEditPanel : public TKolvexPanel {
    Q_OBJECT
public:
    explicit TKolvexClassEditPanel(QWidget* owner = nullptr);
    ~TKolvexClassEditPanel() override;

    TKolvexPanel* PropertyPanel = nullptr;
    TKolvexComponentBorder* PropertyBorder = nullptr;
    TKolvexTreeView* PropertyTV = nullptr;
    std::unique_ptr<TKE_ComCtrlTreeViewHandler> TreeViewHandler;
    TKolvexPanel* PreviewPanel = nullptr;
    TKolvexClassEditPreviewBox* PreviewBox = nullptr;
    TKolvexPanel* FramePanel = nullptr;
    TKolvexComponentBorder* FrameBorder = nullptr;
    TKolvexScrollBox* FrameBox = nullptr;
    QWidget* Splitter = nullptr;
    bool ShowStateImages = false;

    TKolvexFrameHandler* FrameHandler() const { return FFrameHandler.get(); }
    void SetClassTreeVisible(bool value);
    void SetPropertyPanelHeight(int value);
    bool PreviewVisible() const;
    // Also makes the preview half as high as the tree panel.
    void SetPreviewVisible(bool value);
    QRect FrameBoxScreenRectangle() const;

    // Links the frame handler to the tree and the frame box, with the owner window and message
    // number of its notifications.
    void InitLink(QObject* MsgHandler, quint16 MsgIdent, bool AutoExpand);
    void PrepareEditOptions(TPropertyEditOptions EditOptions);
    void InitClassConnection(TK_Kolvex* PropertyObject);
    void ClearClassConnection();
    void SetEditMode(bool EditMode);
    // The object's node (or, without one, the first node) expanded one level and selected.
    void CheckExpandNode(TK_Kolvex* AClass);
    void SetPropertyPanelWidth(int Value);
    // With state images the edited object reads the check states back from the tree.
    void GetStateIndexes();
    // The tree panel at the top and the splitter below it.
    void AlignVertical();
    // "No syntax errors found." when frames and objects are valid; else the invalid node is
    // selected and its message shown.
    void CheckSyntax();
    void ScrollFrameBox(int Y);

    // The width the splitter leaves to the tree panel at least.
    static constexpr int MinPanelSize = 150;
    // Moves the splitter by the distance (as dragging it does).
    void MoveSplitter(int delta);
    bool Vertical() const { return FVertical; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();
    void ToggleNodeState(TKolvexTreeNode* node);

    std::unique_ptr<TKolvexFrameHandler> FFrameHandler;
    bool FClassTreeVisible = true;
    bool FVertical = false;
    int FPropertyPanelWidth = 290;
    int FPropertyPanelHeight = 200;
    QMetaObject::Connection FToggleConnection;
};

// ---------------------------------------------------------------------------------------------
// The properties dialog: edits an object in place and restores a backup when the user cancels.

class TDlg_TKProp : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_TKProp(QWidget* owner = nullptr);

    TKolvexPanel* BottomPanel = nullptr;
    TKolvexBevel* BottomBevel = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;
    TKolvexButton* ButtonHelp = nullptr;
    TKolvexPanel* TopPanel = nullptr;
    TKolvexBevel* TopBevel = nullptr;
    TKolvexLabel* LBProps = nullptr;

    TK_Kolvex* DoSelectItem = nullptr;        // whose node is selected first; not owned
    TKolvexClassEditPanel* ClassEditPanel = nullptr;
    TK_Kolvex* WorkParams = nullptr;          // the edited object; not owned
    TK_Kolvex* SavedParams = nullptr;         // the backup; not owned
    bool ConfirmAbort = false;

    // Help moves to the place of OK (when OK is hidden).
    void SetHelpAtOKPlace(bool value);
    void ButtonOKClick();
    void ButtonHelpClick();
    void CallHelp() override;
    // Closing with anything but OK asks first when ConfirmAbort is set and the object differs
    // from the backup.
    void done(int result) override;

protected:
    void AfterConstruction() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();

    bool FConnected = false;
    bool FHelpAtOKPlace = false;
};

// Edits the object in place in the properties dialog at the point (caption: the object's user
// class name when empty; width -1 keeps the design size). True when the dialog ended with OK;
// otherwise, unless trpop_EditWithoutBackup, the object gets back its state from before.
bool EditPropertiesDialog(TK_Kolvex* AObject, const QString& ACaption, TK_Kolvex* ASelectItem, const QPoint& APoint,
                          TEW_PosType APosType, TPropertyEditOptions AOptions, qint32 AWidth, qint32 AHeight,
                          qint32 ATreeWidth);
