#pragma once

#include "core/model/TK_Kolvex.h"
#include "layers/editor/TITNOTE.h"
#include "tables/K3_TC.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextLayout>
#include <QtWidgets/QPlainTextEdit>

class QCheckBox;
class QComboBox;
class QListWidget;
class TKClass_KolvexObject;
class TKClass_TableStructure;
class TKL_GraphicBox;

// ---- The full check of a coded layer text, without widgets ----

// What the check asks of the dictionaries.
class ILayerTextDictionaryCheck {
public:
    virtual ~ILayerTextDictionaryCheck() = default;
    // The dictionary is registered.
    virtual bool DictionaryExists(const QString& descriptor) = 0;
    virtual bool IsSEP3Dictionary(const QString& descriptor) = 0;
    // The long-text syntax check (TVKK_NoEditC, TVKK_NoEditK, TVKK_EditK; LongEdit for TVKK_EditK).
    virtual bool CheckLong(const QString& descriptor, const QString& text, bool longEdit, TTK_ValidInfo& info) = 0;
    // The registration's validation as TVQC_Multi.
    virtual bool ValidateMulti(const QString& text, TTK_ValidInfo& info) = 0;
};

// The check through the installed dictionary registration.
class TKolvexLayerTextDictionaryCheck final : public ILayerTextDictionaryCheck {
public:
    bool DictionaryExists(const QString& descriptor) override;
    bool IsSEP3Dictionary(const QString& descriptor) override;
    bool CheckLong(const QString& descriptor, const QString& text, bool longEdit, TTK_ValidInfo& info) override;
    bool ValidateMulti(const QString& text, TTK_ValidInfo& info) override;
};

// The first error of a layer text: its message id (0 when the text passes), the line and the
// column counted from 0, the selection length (2048: to the end of the line), the long name of
// the failing field and the validation record.
struct TLayerTextCheckResult {
    qint32 ErrorNumber = 0;
    qint32 Line = -1;
    qint32 Column = 0;
    qint32 Length = 0;
    QString ErrorField;
    TTK_ValidInfo ValidInfo;
    bool IsValid() const { return ValidInfo.IsValid; }
};

// Checks the lines of a layer text against the main and sub structures (sub-layer lines begin
// with ">" when HasComponents). LayerStructure is the layer table's own structure (its SEP flags
// for field i sit at the depth-to field + i), or none. DecimalSeparator is the program's.
TLayerTextCheckResult LayerTextFullCheck(const QStringList& Lines, const TKClass_TableStructure& MainTabDef,
                                         const TKClass_TableStructure* SubTabDef, bool HasComponents,
                                         const TKClass_TableStructure* LayerStructure,
                                         ILayerTextDictionaryCheck& Dictionaries, QChar DecimalSeparator);

// ---- The editor ----

// Numbers, identifiers, symbols and strings of a layer text, in the colours of the edit mode.
// A line is coloured when it is painted first and again after its text or the formats changed,
// so loading a long text colours only the lines shown.
class TKolvexLayerTextHighlighter : public QObject {
public:
    explicit TKolvexLayerTextHighlighter(QTextDocument* document);
    QTextCharFormat NumberFormat, IdentifierFormat, SymbolFormat, StringFormat;

    // The formats changed: every line is coloured again when it is painted.
    void rehighlight();
    // The line is coloured with the current formats.
    bool IsHighlighted(const QTextBlock& block) const;
    // Colours the line now.
    void HighlightBlock(const QTextBlock& block);
    // The coloured ranges of a line (identifiers take the editor's own text format).
    QList<QTextLayout::FormatRange> Ranges(const QString& text) const;

private:
    QTextDocument* FDocument;
    int FGeneration = 0;
};

// The full-text editor of one layer table: one layer per line, fields separated by "/".
class TSynLayerEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    static TSynLayerEdit* CreateKolvex(QWidget* AOwner, bool AllowEdit);
    ~TSynLayerEdit() override;

    void SetActSV(TKClass_KolvexObject* AObject, const QString& AActDesc, int ZuZeile);
    void GetActSV();
    void SetEditMode(bool AllowEdit);
    bool CheckSyntax(bool ShowOK);
    bool HasSyntaxMsg();
    void ShowErrorFieldAndMsg();
    void SEP3Tree();
    void DoClipCmd(TClipBoardCommand Command);
    void InsertLine();
    void DeleteLine();
    void MoveCaretTo(int NewX, int NewY);
    void MoveCaretBy(int NewX, int NewY);
    void GetCaretPos(QPoint& APos) const;
    int GetLineCount() const;
    int CurrentMainLayer() const;
    int CurrentSubLayer() const;
    QString GetActFieldName() const;
    // F2, F3 and F6 after the normal handling; Key becomes 0 when consumed.
    void HandleKeyDown(int& Key, Qt::KeyboardModifiers Shift);
    // Reloads with the new decimal separator when it differs from the one of the loaded text;
    // called whenever the program installs new format settings.
    void DecimalSeparatorChanged(QChar NewSeparator);
    // Applies the program-wide layer-text font.
    void ApplyFont();
    // The text of the lines.
    QStringList Lines() const;

    TKClass_KolvexObject* KolvexObject = nullptr;   // not owned
    bool HasComponents = false;
    TKOwned<TKClass_TableStructure> MainTabDef;
    TKOwned<TKClass_TableStructure> SubTabDef;
    QString ActDesc;
    QString ErrorField;
    QString ErrorMsg;
    TKolvexLayerTextHighlighter* Syntaxer = nullptr;   // a child of the document
    TTK_ValidInfo ValidInfo;
    TKD_AdHocChangeEvent OnAdHocChangeEvent;
    TKL_GraphicBox* GraphicBox = nullptr;   // not owned
    bool InEditMode = false;
    // The dictionary check of the full check; the registration's by default.
    ILayerTextDictionaryCheck* DictionaryCheck = nullptr;
    QChar LoadedDecimalSeparator{u'.'};

protected:
    explicit TSynLayerEdit(QWidget* AOwner);
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Colours the lines about to be shown first.
    void paintEvent(QPaintEvent* event) override;

private:
    // The "/"-field of the caret, counted from 0, and whether the caret line is a sub-layer line.
    int FieldUnderCaret(bool& SubLine) const;
    const TKClass_TableStructure* LineStructure(bool SubLine) const;
    bool IsSubLine(const QString& line) const;
    void AdHocChange(bool WriteBack);
    void DictionarySearch();
    // The editing commands of Backspace and Delete; true when consumed.
    bool DeleteLeftCommand();
    bool DeleteRightCommand();

    TKolvexLayerTextDictionaryCheck FRegistrationCheck;
    int FLastCaretLine = -1;
    bool FLoading = false;
    int FFormatObserver = 0;
};

// The font dialog of the layer-text editor.
class TDLG_BaseEdit_LayerEditFont : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDLG_BaseEdit_LayerEditFont(QWidget* owner = nullptr);
    // Shows the dialog with its top left corner at the point; true after OK (the settings changed).
    static bool Execute(const QPoint& TopLeft);

    QComboBox* BFont = nullptr;
    QListWidget* BSize = nullptr;
    QCheckBox* CBBold = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void FontChanged();
    void ButtonOKClick();
};
