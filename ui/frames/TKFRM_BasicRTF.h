#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtWidgets/QTextEdit>

class QComboBox;
class QFontComboBox;
class QMimeData;
class TKolvexColorPopup;
class TKolvexComponentBorder;
class TKolvexPanel;
class TKolvexSpeedButton;

// The rich-edit control of the frame: no embedded objects (pasted pictures are refused, their
// text is taken) and no context menu of its own.
class TKolvexRichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TKolvexRichEdit(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

// The editor frame of formatted texts: a rich-text editor with a toolbar (font and size, bold,
// italic, underline, subscript, superscript, text and background colour, alignment, bullets,
// numbering, indents, special characters). Three modes:
// - frame mode (SetupEdits): the bound object's RTFText is shown, every edit is written back at
//   once and reported with change code 202;
// - dialog mode (SetContentFromDialog): a dialog feeds the RTF and reads the edited content with
//   GetContentFromDialog; nothing reaches the bound object;
// - text-element mode (SetContentFromFrame): a plain text in the font of a text element.
// Loading content in any mode reports and writes nothing.
class TKFRM_BasicRTF : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_BasicRTF, TK3PropertyFrame)
public:
    static constexpr quint16 ChangeRTFText = 202;

    explicit TKFRM_BasicRTF(QWidget* owner);
    ~TKFRM_BasicRTF() override;

    void SetupEdits() override;
    void SetContentFromDialog(const QString& AContent);
    QString GetContentFromDialog() const;
    void InsertText(const QString& Value);
    // Without a text element (an object with IKolvexDrawText) the editor stays as it is.
    void SetContentFromFrame(const QString& AContent, TK_Kolvex* ParentDrawText);
    bool UseInDialog() const { return FUseInDialog; }

    // Event handlers.
    void LMDREChange();
    void LMDRESelectionChange();
    void BTBoldClick();
    void BTItalicClick();
    void BTUnderlineClick();
    void BTSubScriptClick();
    void BTSuperScriptClick();
    void BTAlignLeftClick();
    void BTAlignCenterClick();
    void BTAlignRightClick();
    void BTParaDotClick();
    void BTParaNumbClick();
    // Reduce and enlarge the paragraph's indent by 10 points (never below 0).
    void BTIndentClick();
    void BTUnIndentClick();
    void BTFontColorClick();
    void BTBkColorClick();
    void BTCharmapClick();
    void PopupColorChange(QObject* Sender, qint32 NewColor);

    TKolvexRichEdit* LMDRE = nullptr;
    QFontComboBox* LMDRichFontCB = nullptr;
    QComboBox* LMDRichFontSizeCB = nullptr;
    TKolvexSpeedButton* BTBold = nullptr;
    TKolvexSpeedButton* BTItalic = nullptr;
    TKolvexSpeedButton* BTUnderline = nullptr;
    TKolvexSpeedButton* BTSubScript = nullptr;
    TKolvexSpeedButton* BTSuperScript = nullptr;
    TKolvexSpeedButton* BTAlignLeft = nullptr;
    TKolvexSpeedButton* BTAlignCenter = nullptr;
    TKolvexSpeedButton* BTAlignRight = nullptr;
    TKolvexSpeedButton* BTFontColor = nullptr;
    TKolvexSpeedButton* BTBkColor = nullptr;
    TKolvexSpeedButton* BTParaDot = nullptr;
    TKolvexSpeedButton* BTParaNumb = nullptr;
    TKolvexSpeedButton* BTIndent = nullptr;
    TKolvexSpeedButton* BTUnIndent = nullptr;
    TKolvexSpeedButton* BTCharmap = nullptr;
    TKolvexPanel* PNBt1 = nullptr;
    TKolvexPanel* PNBt2 = nullptr;
    TKolvexComponentBorder* LMDBorder = nullptr;
    TKolvexPanel* PNFont = nullptr;
    TKolvexPanel* PNTools = nullptr;

    TKolvexColorPopup* ColorPopup() const { return FColorPopup; }
    qint32 ColorDest() const { return FColorDest; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LoadRTF(const QString& AContent);
    void UpdateCombos();
    void UpdateButtons();
    void ArrangeEditor();
    void ToggleList(int Style);
    void ChangeIndent(qreal Delta);
    void OpenColorPopup(qint32 Destination, TKolvexSpeedButton* Button);

    TKolvexColorPopup* FColorPopup = nullptr;   // owned (a child)
    qint32 FColorDest = 0;                      // 1 the text colour, 2 the background colour
    bool FInChangeParagraph = false;
    bool FUseInDialog = false;
};
