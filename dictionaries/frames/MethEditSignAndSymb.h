#pragma once

#include "ui/controls/KolvexSignScripts.h"
#include "ui/forms/KolvexBaseForms.h"

class QLabel;
class QPushButton;
class QWidget;
class TKolvexScriptEdit;

// The script editor of a fill-pattern or symbol library (method CWT_EditSgn): edits the
// ".SGA"/".SYA" script of the node, previews it in the picker, saves it and builds the library
// file in the system folder from it.
class TMethEditSignAndSymb : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethEditSignAndSymb(QWidget* owner = nullptr);

    // The node when it is a fill-pattern node, or a symbol node; none otherwise (not owned).
    IKolvexSignScriptNode* TheSig = nullptr;
    IKolvexSignScriptNode* TheSym = nullptr;

    QLabel* CaptionPanel = nullptr;
    QLabel* LbAnweisung = nullptr;
    QWidget* EditPanel = nullptr;
    TKolvexScriptEdit* EditMemo = nullptr;
    IKolvexSignBox* SignBox = nullptr;
    QPushButton* BtShow = nullptr;
    QPushButton* BtASC = nullptr;
    QPushButton* BTSave = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void SetControlStatus() override;
    // Loads the node's script and previews it; an error while loading forgets the node and is
    // raised.
    bool LoadObjToMethod() override;
    bool CanChangeNode(bool ShowMessage) override;
    bool CanDestroyMethod() override { return CanChangeNode(true); }
    void ClearMethod() override;
    void CallHelp() override;

    // Builds the script under the preview name and shows it; raises the build error.
    void BtShowClick();
    // Saves a modified script when the user agrees, then builds the library file.
    void BtASCClick();
    void BTSaveClick() { DoFileSave(); }
    // Writes the script as UTF-16LE with byte-order mark and reports it.
    void DoFileSave();
    // The cursor to the (last) entry line of the number selected in the picker.
    void SignBoxSgnDblClick();
    bool Modified() const;

protected:
    void AfterConstruction() override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    IKolvexSignScriptNode* Node() const { return TheSig ? TheSig : TheSym; }
    TSignScriptKind Kind() const { return TheSig ? TSignScriptKind::Pattern : TSignScriptKind::Symbol; }
    // Builds the editor's lines under the name; on an error the cursor goes to the faulty
    // line, the picker to the empty library, and the error is raised.
    std::unique_ptr<IKolvexSignLibrary> BuildLibrary(const QString& name);
    void Preview(bool report);
    // The question whether to save; true when leaving is allowed.
    bool AskSave();
};
