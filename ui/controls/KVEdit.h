#pragma once

#include "core/util/EditMask.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QFlags>
#include <QtCore/QPointer>
#include <QtGui/QPixmap>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

#include <functional>

// The program's single-line input controls. Every dialog, frame and command form uses them
// instead of the plain Qt controls. They share one validation scheme: a control that is left
// with an invalid entry shows the reason in a warning box (captioned "Input control") and takes
// the focus back, and any control tells its validity and the reason without a box
// (TextValidMsg, IsValidMsg).
//
// Events are std::function members named as the program names them. The keyboard is seen in
// two steps, as the program's controls expect: KeyDown with the key code (Qt::Key), then
// KeyPress with the character it types ("\r" for Enter, "\t" for Tab, "\b" for Backspace,
// control characters for Ctrl+C, Ctrl+X and Ctrl+V); a handler that sets the key to 0 (or the
// character to a null QChar) consumes it. Enter that a control consumes still reaches the
// dialog, so that its default button works.
//
// Entering and leaving: a control is entered when it gets the focus from another control of its
// window, or as the first control of a window that opens; it is left when the focus goes to
// another control of the same window (Tab, a mouse click, a shortcut or a call). Switching
// windows or opening a pop-up is neither. The leave check runs in the focus-out handler: the
// warning box is shown there and the control takes the focus back with a queued call; from the
// check until then no other control of the program runs its own enter or leave handling.

using TKKeyEvent = std::function<void(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift)>;
using TKKeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;
using TQueryDictEvent = std::function<bool(QObject* Sender, const QString& Dict)>;

// ---------------------------------------------------------------------------------------------
// Spin buttons

enum TTimeBtnState : quint8 {
    tbFocusRect = 0x1,
    tbAllowTimer = 0x2,
};
Q_DECLARE_FLAGS(TTimeBtnStates, TTimeBtnState)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTimeBtnStates)

// A speed button that repeats its click while it is held: with tbAllowTimer the first repeat
// comes after 400 ms, then one every 100 ms until release (Qt's auto-repeat is the repeat
// timer). It paints the enabled or the disabled half of its glyph over its whole area, one
// pixel lower and further right while pressed.
class TTimerSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TTimerSpeedButton(QWidget* parent = nullptr);

    static constexpr int RepeatDelay = 400;
    static constexpr int RepeatInterval = 100;

    TTimeBtnStates TimeBtnState() const { return FTimeBtnState; }
    void SetTimeBtnState(TTimeBtnStates state);
    // The glyph: NumGlyphs pictures side by side (the enabled one first).
    QPixmap Glyph() const { return FGlyph; }
    void SetGlyph(const QPixmap& glyph);
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int count);
    // Ends the repeating of a held button (after its click failed).
    void StopRepeat();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TTimeBtnStates FTimeBtnState;
    QPixmap FGlyph;
    int FNumGlyphs = 1;
};

// The up and down button pair of the spin edits.
class TSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TSpinButton(QWidget* parent = nullptr);

    TTimerSpeedButton* UpButton() const { return FUpButton; }
    TTimerSpeedButton* DownButton() const { return FDownButton; }
    // The button that shows the focus rectangle (the up button at first).
    TTimerSpeedButton* FocusedButton() const { return FFocusedButton; }
    // The control that takes the focus when a button is pressed; cleared when it is destroyed.
    QWidget* FocusControl() const { return FFocusControl; }
    void SetFocusControl(QWidget* control) { FFocusControl = control; }
    // Without a glyph the buttons show "BTNSPINUP" and "BTNSPINDOWN".
    QPixmap UpGlyph() const { return FUpButton->Glyph(); }
    void SetUpGlyph(const QPixmap& glyph);
    int UpNumGlyphs() const { return FUpButton->NumGlyphs(); }
    void SetUpNumGlyphs(int count) { FUpButton->SetNumGlyphs(count); }
    QPixmap DownGlyph() const { return FDownButton->Glyph(); }
    void SetDownGlyph(const QPixmap& glyph);
    int DownNumGlyphs() const { return FDownButton->NumGlyphs(); }
    void SetDownNumGlyphs(int count) { FDownButton->SetNumGlyphs(count); }
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool tabStop) { setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus); }

    TKNotifyEvent OnUpClick;
    TKNotifyEvent OnDownClick;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void AdjustSize();
    void BtnPressed(TTimerSpeedButton* button);
    void BtnClick(TTimerSpeedButton* button);
    void SetFocusBtn(TTimerSpeedButton* button);

    TTimerSpeedButton* FUpButton = nullptr;
    TTimerSpeedButton* FDownButton = nullptr;
    TTimerSpeedButton* FFocusedButton = nullptr;
    QPointer<QWidget> FFocusControl;
};

// ---------------------------------------------------------------------------------------------
// The edit base

enum TEditCharCase : quint8 { ecNormal, ecUpperCase, ecLowerCase };

// The common base of the program's line edits (the platform's custom edit): the events, the
// two keyboard steps, select-all on entering, the character case and the leave handling.
class TKolvexCustomEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TKolvexCustomEdit(QWidget* parent = nullptr);

    // Select the whole text when the control is entered other than by a mouse click.
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool autoSelect) { FAutoSelect = autoSelect; }
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase charCase);
    QChar PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(QChar passwordChar);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    int MaxLength() const { return maxLength(); }
    void SetMaxLength(int length);
    bool TabStop() const { return focusPolicy() & Qt::TabFocus; }
    void SetTabStop(bool tabStop) { setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus); }

    virtual QString Text() const { return text(); }
    void SetText(const QString& value);
    // The caret or the start of the selection, and the length of the selection.
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);

    TKNotifyEvent OnChange;
    TKNotifyEvent OnEnter;
    TKNotifyEvent OnExit;
    TKNotifyEvent OnClick;
    TKKeyEvent OnKeyDown;
    TKKeyEvent OnKeyUp;
    TKKeyPressEvent OnKeyPress;

    // The character a key event types in the program's terms (see the header comment); a null
    // QChar for keys that type none.
    static QChar KeyChar(const QKeyEvent* event);

protected:
    virtual void KeyDown(int& Key, Qt::KeyboardModifiers Shift);
    virtual void KeyUp(int& Key, Qt::KeyboardModifiers Shift);
    virtual void KeyPress(QChar& Key);
    virtual void DoEnter();
    virtual void DoExit();
    virtual void Change();

    // Whether the control takes Tab itself, so that its owner sees it in KeyDown.
    bool WantTabKey() const { return FWantTabKey; }
    void SetWantTabKey(bool want) { FWantTabKey = want; }
    static void Beep();

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool FAutoSelect = true;
    TEditCharCase FCharCase = ecNormal;
    QChar FPasswordChar;
    bool FWantTabKey = false;
    bool FEntered = false;
};

// The plain edit: Enter and Tab typed into it are swallowed once its key-press event has run.
class TKolvexEdit : public TKolvexCustomEdit {
    Q_OBJECT
public:
    explicit TKolvexEdit(QWidget* parent = nullptr);

protected:
    void KeyPress(QChar& Key) override;
};

// ---------------------------------------------------------------------------------------------
// Spin edits

enum TKolvexSpinValueType : quint8 { vtInteger, vtFloat };

// A numeric edit with an up/down button pair.
class TKolvexSpin : public TKolvexCustomEdit {
    Q_OBJECT
public:
    explicit TKolvexSpin(QWidget* parent = nullptr);

    double MinValue() const { return FMinValue; }
    void SetMinValue(double value) { FMinValue = value; }
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double value) { FMaxValue = value; }
    double Increment() const { return FIncrement; }
    void SetIncrement(double value) { FIncrement = value; }
    TSpinButton* Button() const { return FButton; }
    // When false, nothing can be typed, pasted or dropped; the buttons still step.
    bool EditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool enabled);
    quint8 Decimal() const { return FDecimal; }
    void SetDecimal(quint8 decimals);
    TKolvexSpinValueType ValueType() const { return FValueType; }
    void SetValueType(TKolvexSpinValueType type);
    bool EditGeneral() const { return FEditGeneral; }
    void SetEditGeneral(bool general);

    // The text read as a number with the program's decimal separator; MinValue when it does not
    // read. Writing checks the range (when MinValue and MaxValue differ) and writes the text:
    // vtInteger rounded, vtFloat with EditGeneral in the general form of 16 digits, otherwise
    // fixed with Decimal decimals.
    double Value() const;
    void SetValue(double value);
    qint64 IntValue() const;
    void SetIntValue(qint64 value) { SetValue(double(value)); }
    // Writes the current value again after the decimals changed.
    void DecimalsChanged();

    // Virtual operations, in slot order.
    virtual bool IsValidChar(QChar Key);
    virtual void UpClick();
    virtual void DownClick();

protected:
    double CheckValue(double value) const;
    void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void KeyPress(QChar& Key) override;
    void DoExit() override;
    // The range check of leaving: a value that the range changes is written back with a beep.
    void CheckRangeOnExit();
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateMinimumHeight();

    double FMinValue = 0;
    double FMaxValue = 0;
    double FIncrement = 1;
    TSpinButton* FButton = nullptr;
    bool FEditorEnabled = true;
    quint8 FDecimal = 0;
    TKolvexSpinValueType FValueType = vtInteger;
    bool FEditGeneral = false;
};

// The spin edit with a value type and the automatic increment that follows the caret.
class TKolvexSpinEdit : public TKolvexSpin {
    Q_OBJECT
public:
    explicit TKolvexSpinEdit(QWidget* parent = nullptr);

    quint8 FloatDecimals() const { return FFloatDecimals; }
    void SetFloatDecimals(quint8 decimals);
    TKolvexSpinValueType SpinValueType() const { return FSpinValueType; }
    void SetSpinValueType(TKolvexSpinValueType type);
    // With the automatic increment the buttons step by the place value of the digit right of
    // the caret; without it, after it was on, they do nothing.
    bool UseAutoSpinIncrement() const { return FUseAutoSpinIncrement; }
    void SetUseAutoSpinIncrement(bool use);
    TKNotifyEvent OnScaleValueChanged;

    // The value clamped to MinValue..MaxValue; unclamped when both limits are 0.
    double CheckedValue() const;
    qint64 CheckedIntValue() const;

    // The place value of the digit right of the caret (0-based caret index) in the text.
    static double AutoSpinIncrement(const QString& text, int caretIndex, TKolvexSpinValueType type,
                                    QChar decimalSeparator);
    // Sets Increment from the current caret.
    void RecalculateIncrement();

protected:
    void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void KeyUp(int& Key, Qt::KeyboardModifiers Shift) override;
    void DoExit() override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void AutoStep(int direction);
    void ScaleValueChanged();

    quint8 FFloatDecimals = 0;
    TKolvexSpinValueType FSpinValueType = vtInteger;
    bool FUseAutoSpinIncrement = false;
    bool FInSpinValueChange = false;
    bool FInKeyUp = false;
};

// ---------------------------------------------------------------------------------------------
// Drop-down boxes

// An editable drop-down box.
class TKolvexCBDropDown : public QComboBox {
    Q_OBJECT
public:
    explicit TKolvexCBDropDown(QWidget* parent = nullptr);

    QString Text() const { return currentText(); }
    void SetText(const QString& value);
    // Turns the box into a drop-down list, adds the text as an item and selects the first item.
    void SetKolvexHelpText(const QString& Value);

    TKNotifyEvent OnChange;
    TKNotifyEvent OnEnter;
    TKNotifyEvent OnExit;
    TKKeyEvent OnKeyDown;
    TKKeyPressEvent OnKeyPress;

protected:
    virtual void KeyDown(int& Key, Qt::KeyboardModifiers Shift);
    virtual void KeyPress(QChar& Key);
    virtual void DoEnter();
    virtual void DoExit();
    bool WantTabKey() const { return FWantTabKey; }
    void SetWantTabKey(bool want) { FWantTabKey = want; }

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool FWantTabKey = false;
    bool FEntered = false;
};

// A pure drop-down list.
class TKolvexCBDropDownList : public QComboBox {
    Q_OBJECT
public:
    explicit TKolvexCBDropDownList(QWidget* parent = nullptr);

    // Adds the text as an item and selects the first item.
    void SetKolvexHelpText(const QString& Value);
    // Selects the item equal to the text (none when there is none). When none is selected, the
    // flag is set and the list is not empty, selects the first item and returns true; false
    // otherwise.
    bool SetTextExt(const QString& Value, bool SelectFirstWhenNotFounded);
    // Selects the first item whose descriptor ("Sand [S]" has S) equals the text exactly, else
    // the first item.
    void SelectByDescriptor(const QString& Desc);
    // The descriptor of the shown text as an integer; 0 when there is none or it is no number.
    qint32 SelectedNumericDescriptor() const;
};

// ---------------------------------------------------------------------------------------------
// Validated edits

// An edit that can demand an entry.
class TRequEdit : public TKolvexEdit {
    Q_OBJECT
public:
    explicit TRequEdit(QWidget* parent = nullptr);

    bool Required() const { return FRequired; }
    void SetRequired(bool required) { FRequired = required; }
    bool WantTab() const { return FWantTab; }
    void SetWantTab(bool want);
    bool AutoCheckValid() const { return FAutoCheckValid; }
    void SetAutoCheckValid(bool check) { FAutoCheckValid = check; }

    // Checks a text without showing anything: true when valid; otherwise false with the reason
    // in ErrMsg (emptied first). Here: an empty text is invalid when AutoCheckValid and Required
    // are set and SuppressRequiredCheck is not (message 1637); blanks count as an entry.
    virtual bool TextValidMsg(const QString& AText, QString& ErrMsg);
    // TextValidMsg; when invalid, the reason in a warning box captioned "Input control".
    bool TextValid(const QString& AText);
    bool IsValidMsg(QString& ErrMsg) { return TextValidMsg(Text(), ErrMsg); }
    bool IsValid() { return TextValid(Text()); }

    // Inserts the text at the caret and puts the caret CursorOffset characters behind the old
    // caret position, with no selection.
    void InsertText(const QString& AText, int CursorOffset);

protected:
    void DoExit() override;

private:
    bool FRequired = false;
    bool FWantTab = false;
    bool FAutoCheckValid = true;
};

enum TKolvexBtnEditType : quint8 { bt_Dictionar, bt_3Dots, bt_calc };

// An edit with a button at its right edge (dictionary, three dots or calculator); F2 presses it.
class TKolvexBtnEdit : public TRequEdit {
    Q_OBJECT
public:
    explicit TKolvexBtnEdit(QWidget* parent = nullptr);

    TKolvexBtnEditType BtnType() const { return FBtnType; }
    void SetBtnType(TKolvexBtnEditType type);
    QToolButton* Button() const { return FButton; }
    TKNotifyEvent OnBtnClick;

    // Virtual operation after the inherited TextValidMsg.
    virtual void BtnClick();

protected:
    void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void KeyPress(QChar& Key) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LoadGlyph(const QString& name);

    TKolvexBtnEditType FBtnType = bt_Dictionar;
    QToolButton* FButton = nullptr;
};

// An edit for codes of a dictionary: the button (and F2) asks the owner to query the
// dictionary, F6 asks it to show the dictionary tree.
class TKolvexDictEdit : public TKolvexBtnEdit {
    Q_OBJECT
public:
    explicit TKolvexDictEdit(QWidget* parent = nullptr);

    QString Dict() const { return FDict; }
    void SetDict(const QString& dict) { FDict = dict; }
    // Stored with forms and read back; the control itself does nothing with them.
    qint32 ValOpt() const { return FValOpt; }
    void SetValOpt(qint32 value) { FValOpt = value; }
    bool IsSEPCombat() const { return FDummy1; }
    void SetIsSEPCombat(bool value) { FDummy1 = value; }
    qint32 SEPDefWB() const { return FDummy2; }
    void SetSEPDefWB(qint32 value) { FDummy2 = value; }

    // A TVAL_InpFldType of the input parameters (0 = TV_NoDict), kept for the owner.
    quint8 DictionaryInputType = 0;

    // Called with Dict; true when the owner changed the text through its dictionary dialog.
    TQueryDictEvent OnQueryDict;
    TQueryDictEvent OnShowTree;

    // OnQueryDict; when it changed the text, the change event runs once more, queued.
    void BtnClick() override;

protected:
    void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    bool FDummy1 = false;
    qint32 FDummy2 = 0;
    QString FDict;
    qint32 FValOpt = 0;
};

// An integer edit with a range.
class TRangeEdit : public TRequEdit {
    Q_OBJECT
public:
    explicit TRangeEdit(QWidget* parent = nullptr);

    qint32 Min() const { return FMin; }
    void SetMin(qint32 value) { FMin = value; }
    qint32 Max() const { return FMax; }
    void SetMax(qint32 value) { FMax = value; }
    // The text as an integer (Min when it does not read); writing clamps to Min..Max.
    qint32 Value() const;
    void SetValue(qint32 value);

    // Valid when AutoCheckValid is off; then the required check; an empty text is valid; else
    // an integer in Min..Max (message 1639).
    bool TextValidMsg(const QString& AText, QString& ErrMsg) override;
    // Whether the character may be typed (from code 32 upward: signs and digits).
    bool IsAllowedChar(QChar Key) const;

protected:
    void KeyPress(QChar& Key) override;

private:
    qint32 FMin = 0;
    qint32 FMax = 0;
};

// A real-number edit with limits on the figures before and after the decimal point.
class TRealEdit : public TRequEdit {
    Q_OBJECT
public:
    explicit TRealEdit(QWidget* parent = nullptr);

    // Characters before the point (sign included) and digits after it.
    qint16 MinVor() const { return FMinVor; }
    void SetMinVor(qint16 value) { FMinVor = value; }
    qint16 MaxVor() const { return FMaxVor; }
    void SetMaxVor(qint16 value) { FMaxVor = value; }
    qint16 MinDec() const { return FMinDec; }
    void SetMinDec(qint16 value) { FMinDec = value; }
    qint16 MaxDec() const { return FMaxDec; }
    void SetMaxDec(qint16 value) { FMaxDec = value; }
    bool Signed() const { return FSigned; }
    void SetSigned(bool value) { FSigned = value; }
    bool EditExponent() const { return FEditExponent; }
    void SetEditExponent(bool value) { FEditExponent = value; }
    bool EditGeneral() const { return FEditGeneral; }
    void SetEditGeneral(bool value) { FEditGeneral = value; }

    // The text read with "." for the program's decimal separator; 0 when it does not read.
    double Value() const;
    // The general form (16 digits) with EditGeneral, the exponent form with EditExponent,
    // otherwise fixed with MaxDec decimals; a value that cannot be written leaves the text empty.
    void SetValue(double value);

    bool TextValidMsg(const QString& AText, QString& ErrMsg) override;
    // Whether the character may be typed at the current text (from code 32 upward).
    bool IsAllowedChar(QChar Key) const;

protected:
    void KeyPress(QChar& Key) override;
    void changeEvent(QEvent* event) override;

private:
    qint16 FMinVor = 0;
    qint16 FMaxVor = 4;
    qint16 FMinDec = 0;
    qint16 FMaxDec = 2;
    bool FSigned = true;
    bool FEditExponent = false;
    bool FEditGeneral = false;
};

// A drop-down box whose entry must be one of its items (unless AllowEdit).
class TKolvexLookupCombo : public TKolvexCBDropDown {
    Q_OBJECT
public:
    explicit TKolvexLookupCombo(QWidget* parent = nullptr);

    bool Required() const { return FRequired; }
    void SetRequired(bool required) { FRequired = required; }
    bool WantTab() const { return FWantTab; }
    void SetWantTab(bool want);
    bool AllowEdit() const { return FAllowEdit; }
    void SetAllowEdit(bool allow) { FAllowEdit = allow; }
    bool AutoCheckValid() const { return FAutoCheckValid; }
    void SetAutoCheckValid(bool check) { FAutoCheckValid = check; }

    // Valid when AutoCheckValid is off; the required check; with AllowEdit or an empty text
    // valid; else the text must be one of the items exactly (the not-in-list hint otherwise).
    virtual bool TextValidMsg(const QString& AText, QString& ErrMsg);
    bool TextValid(const QString& AText);
    bool IsValidMsg(QString& ErrMsg) { return TextValidMsg(Text(), ErrMsg); }
    bool IsValid() { return TextValid(Text()); }

protected:
    void KeyPress(QChar& Key) override;
    void DoExit() override;

private:
    bool FRequired = false;
    bool FWantTab = false;
    bool FAllowEdit = true;
    bool FAutoCheckValid = true;
};

// The masked edit for dates, times and patterns (mask notation: core/util/EditMask.h). Typing
// follows the mask through Qt's input mask where the notations agree; validity follows the
// program's rules only.
class TPictureEdit : public TKolvexCustomEdit {
    Q_OBJECT
public:
    explicit TPictureEdit(QWidget* parent = nullptr);

    QString EditMask() const { return FEditMask; }
    void SetEditMask(const QString& mask);
    bool Required() const { return FRequired; }
    void SetRequired(bool required) { FRequired = required; }
    bool WantTab() const { return FWantTab; }
    void SetWantTab(bool want);
    bool InputDate() const { return FInputDate; }
    void SetInputDate(bool value) { FInputDate = value; }
    bool InputTime() const { return FInputTime; }
    void SetInputTime(bool value) { FInputTime = value; }
    bool InputDateTime() const { return FInputDateTime; }
    void SetInputDateTime(bool value) { FInputDateTime = value; }
    bool AutoCheckValid() const { return FAutoCheckValid; }
    void SetAutoCheckValid(bool check) { FAutoCheckValid = check; }

    // The text as displayed, blanks shown by the mask's blank character.
    QString EditText() const;
    void SetEditText(const QString& value) { SetText(value); }
    // The text: with a mask that keeps its literals the displayed text with blanks as spaces,
    // with one that does not the text without the literals.
    QString Text() const override;

    QString RemoveEditFormat(const QString& Value) const;
    bool CheckValid(const QString& AText) const;
    // The displayed text read in the configured day, month and year order; 0 when it is no date.
    double GetDate() const;

    bool TextValidMsg(const QString& AText, QString& ErrMsg);
    bool TextValid(const QString& AText);
    // The text without the literals (when the mask does not keep them) and the text as
    // displayed.
    bool IsValidMsg(QString& ErrMsg) { return TextValidMsg(Text(), ErrMsg); }
    bool IsValid() { return TextValid(EditText()); }

    // The validation settings of the edit.
    TPictureEditRules Rules() const;

protected:
    void KeyPress(QChar& Key) override;
    void DoExit() override;

private:
    QString FEditMask;
    bool FRequired = false;
    bool FWantTab = false;
    bool FInputDate = false;
    bool FInputTime = false;
    bool FInputDateTime = false;
    bool FAutoCheckValid = true;
};

// The masked edit placed on forms.
class TKolvexPictureEdit : public TPictureEdit {
    Q_OBJECT
public:
    explicit TKolvexPictureEdit(QWidget* parent = nullptr) : TPictureEdit(parent) {}
};

// Qt's input mask for a mask of the program: the mask characters in Qt's letters, every
// literal escaped, "/" and ":" as the program's separators, the blank character after ";".
// Reversed filling ("!") has no counterpart and is dropped.
QString QtInputMaskOf(const QString& EditMask);
