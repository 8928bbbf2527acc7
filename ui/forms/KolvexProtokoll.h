#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class TStringList;

// Text protocols: the readable report of an import, check, conversion or installation, a list
// of lines with headings, underlines, empty lines and embedded lists. Saved as UTF-8 text with
// CR LF line breaks, through a temporary file that replaces the target when complete.
class TPTO_Protokoll {
public:
    TPTO_Protokoll();
    ~TPTO_Protokoll();
    TPTO_Protokoll(const TPTO_Protokoll&) = delete;
    TPTO_Protokoll& operator=(const TPTO_Protokoll&) = delete;

    void Add(const QString& AEntry);
    // The text of a message identifier.
    void Add(quint16 ResourceID);
    // A line of LineChar as long as the last line, at most 50 characters; an empty line when
    // the protocol is still empty.
    void AddUnderline(QChar LineChar);
    void AddEmptyLine();
    void AddEmptyLines(qint32 N);
    void AddUnderEmptyLine(QChar LineChar);
    // Every line of the list, in order (AddListDown: last line first), prefixed with ABanner.
    void AddList(const TStringList& AList, const QString& ABanner);
    void AddListDown(const TStringList& AList, const QString& ABanner);
    // AEntry at the position, its underline (at most 50) after it and, with AWithEmptyLine, an
    // empty line after that.
    void InsertWithUnderline(qint32 AInsertPos, QChar ALineChar, const QString& AEntry, bool AWithEmptyLine);
    // The lines of the list at the position, in their order.
    void InserList(qint32 AInsertPos, const TStringList& AList);
    // Empties the list and allows the next filling to be converted again.
    void Clear();
    void SetSaveName(const QString& ASaveName);
    // ChangeCRLF, then the lines to SaveName. Raises EKolvexError 1709 when the file cannot be
    // written (the previous file stays).
    void SaveToFile();
    // Once per filling: every line feed inside a line becomes CR LF.
    void ChangeCRLF();
    // ChangeCRLF, then the protocol dialog with filter message 8619, no save obligation, the
    // design size and the save button only with ShowSave.
    bool Show(const QString& ATitle, const QString& AHeader, bool ShowSave);
    // ChangeCRLF, then the protocol dialog with the save button, the filter, the size (-1 keeps
    // the design value) and the save obligation.
    bool Show(const QString& ATitle, const QString& AHeader, const QString& AFileFilter, qint32 AWidth,
              qint32 AHeight, bool ASaveNeed);
    qint32 GetCount() const;

    QString SaveName;
    std::unique_ptr<TStringList> Protokoll;
    bool ConvCRLF = false;
};

// The protocol dialog: the lines in a memo, Close and Save. With a save obligation Close saves
// first and closes only once the lines were saved.
class TDlgShowProtokoll : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgShowProtokoll(QWidget* owner = nullptr);

    QLabel* Label2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    const TStringList* TheStringList = nullptr;   // not owned
    QString FileFilter;
    bool m_SaveNeed = false;
    bool m_Saved = false;

    void SetLines(const TStringList* lines);
    // The save button: the save dialog with FileFilter; after OK the lines are written.
    void SaveClick();
    // The close button.
    void CloseClick();
    void SetControlResources() override;

protected:
    void AfterConstruction() override;
};

// Creates and shows the dialog modally (Width and Height -1 keep the design size) and returns
// whether it was closed with Close.
bool ShowProtocolDialog(const TStringList& Lines, const QString& Caption, const QString& Header,
                        const QString& FileFilter, bool ShowSaveButton, qint32 Width, qint32 Height, bool SaveNeed);
// The list as a protocol without save obligation.
bool ShowListAsProtocol(const TStringList& AList, const QString& Caption, const QString& Header,
                        const QString& FileFilter, qint32 Width, qint32 Height);
// The lines as the text of a protocol file: each followed by CR LF.
QString ProtocolFileText(const TStringList& Lines);
