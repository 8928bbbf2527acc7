#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMessageChannel.h"

#include <array>

class QLabel;
class QScrollArea;
class QStatusBar;
class TKClass_SVQ_LayerQuery;
class TKOMSY_LayerQuery;
class TKolvexClassEditPanel;
class TKolvexSpeedButton;
class TSVQ_LayerQueries;

// The layer-query editor (method CWT_KLQEdit): the non-modal window of the system tree that
// edits the layer query of the selected node through its property frames. It follows the
// selection, asking to save pending changes first; Save writes the query back to its file with
// the time of the change, Undo returns to the last save, and a query the node does not allow to
// change is shown disabled.
//
// The query shown is borrowed from the layer-query registry's cache, never owned: the window
// drops it (and detaches the panel) before the registry frees it.
class TMeth_SVQEditor : public TKolvexMethodForm, public IKolvexMessageReceiver {
    Q_OBJECT
public:
    static constexpr qint32 kTagSave = 103;
    static constexpr qint32 kTagUndo = 104;

    explicit TMeth_SVQEditor(QWidget* owner = nullptr);
    ~TMeth_SVQEditor() override;

    TKOMSY_LayerQuery* CurrentSVQ = nullptr;        // not owned
    TKClass_SVQ_LayerQuery* LayerQuery = nullptr;   // owned by the registry's cache
    TKOwned<TKClass_SVQ_LayerQuery> SaveQuery;      // the state of the load or the last save
    TKolvexClassEditPanel* EditClass = nullptr;
    QScrollArea* MainScrollBox = nullptr;
    QWidget* CaptionPanel = nullptr;
    QLabel* CaptionLabel = nullptr;
    TKolvexSpeedButton* TB_Save = nullptr;
    TKolvexSpeedButton* TB_Undo = nullptr;
    QStatusBar* MethodStatusBar = nullptr;
    std::array<QLabel*, 2> StatusPanels{};

    void SetControlResources() override;
    void SetControlStatus() override;
    void SetControlText() override;
    // The node assignment: TakeNode; true when a query is shown.
    bool LoadObjToMethod() override;
    // Loads the node's query through the registry, checks its object type and sign library and
    // connects it to the panel; on an error the query is dropped and the error passes on.
    void TakeNode();
    bool CanChangeNode(bool ShowMessage) override;
    bool CanDestroyMethod() override { return CanChangeNode(true); }
    void ClearMethod() override;
    void RemoveObjFromMethod() override;
    void LanguageChanged() override;
    void CallHelp() override;
    void DoToolButtonClick(QObject* Sender) override { ExecuteToolButtonClick(Sender); }
    void ExecuteToolButtonClick(QObject* Sender);
    void HandleKolvexMessage(quint16 ident, qintptr first, qintptr second) override;

    // A query is shown, it may be changed, and it differs from the last saved state.
    bool Modified() const;
    // No query is shown, or every frame is valid; an invalid frame shows its message when
    // ShowMessage is set.
    bool Valid(bool ShowMessage);
    // Writes the query to its source file with the current time (seconds dropped) as the time
    // of change; a failed write leaves the file as it was and passes the error on.
    void SaveLayerQuery();
    // After the user agrees: the query returns to the last saved state.
    void UndoLayerQuery();
    // Whether the shown query may be changed.
    bool CanEdit() const;

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;

private:
    // Detaches the panel from the query and forgets the saved state.
    void ForgetQuery();
    void ConnectPanel();
    // The saved state becomes a copy of the query.
    void TakeSavedState();
    void DisconnectPanel();
    // The question whether to save; true when the change may go on.
    bool AskSave();
    void WatchRegistry();
    void UnwatchRegistry();

    TSVQ_LayerQueries* FWatchedRegistry = nullptr;
    qint32 FObserverKey = 0;
};
