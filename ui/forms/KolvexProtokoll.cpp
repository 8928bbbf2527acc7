/*
 * Collects the lines of a protocol, shows them in a dialog and writes them as UTF-8 text.
 * TPTO_Protokoll builds the list; Show and SaveToFile first bring the line breaks inside its
 * entries to CR LF. ShowProtocolDialog then runs TDlgShowProtokoll on that list without copying
 * it, and ProtocolFileText produces the file content for both ways of saving. SetSaveName has to
 * precede SaveToFile, which takes its file name from there.
 */
#include "ui/forms/KolvexProtokoll.h"

#include "core/collections/KolvexConstantsText.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/TextFiles.h"
#include "core/util/TextUtils.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtGui/QWindow>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QVBoxLayout>

namespace KolvexProtokoll_impl {
namespace {

constexpr int MaxUnderlineLength = 50;
constexpr int DesignWidth = 510;
constexpr int DesignHeight = 268;

// As long as the line but at most 50 characters: a 12-character line gets 12, one of 80 gets 50.
QString Underline(QChar lineChar, const QString& line)
{
    return StringOfCharLen(lineChar, qMin(int(line.size()), MaxUnderlineLength));
}

QString ForDisplay(const TStringList& lines)
{
    // The text edit gets single line feeds, whether a break comes from joining entries or from a
    // CR LF inside one.
    QString text = lines.ToQStringList().join(u'\n');
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

} // namespace
} // namespace KolvexProtokoll_impl

// ---- TPTO_Protokoll ----

TPTO_Protokoll::TPTO_Protokoll() : Protokoll(std::make_unique<TStringList>()) {}

TPTO_Protokoll::~TPTO_Protokoll() = default;

void TPTO_Protokoll::Add(const QString& AEntry)
{
    Protokoll->Add(AEntry);
}

void TPTO_Protokoll::Add(quint16 ResourceID)
{
    Protokoll->Add(MessageText(ResourceID));
}

void TPTO_Protokoll::AddUnderline(QChar LineChar)
{
    // With no entry to underline, an empty line is added instead; reading the last entry would ask
    // for index -1.
    if (Protokoll->IsEmpty()) {
        AddEmptyLine();
        return;
    }
    Protokoll->Add(KolvexProtokoll_impl::Underline(LineChar, Protokoll->Strings(Protokoll->Count() - 1)));
}

void TPTO_Protokoll::AddEmptyLine()
{
    Protokoll->Add(QString());
}

void TPTO_Protokoll::AddEmptyLines(qint32 N)
{
    // Zero or a negative count adds nothing.
    for (qint32 i = 0; i < N; ++i)
        AddEmptyLine();
}

void TPTO_Protokoll::AddUnderEmptyLine(QChar LineChar)
{
    AddUnderline(LineChar);
    AddEmptyLine();
}

void TPTO_Protokoll::AddList(const TStringList& AList, const QString& ABanner)
{
    // The banner is put in front of every entry, not once above the list.
    for (qsizetype i = 0; i < AList.Count(); ++i)
        Protokoll->Add(ABanner + AList[i]);
}

void TPTO_Protokoll::AddListDown(const TStringList& AList, const QString& ABanner)
{
    // Same as AddList but from the last entry to the first. The index must be signed for the loop
    // to end, also for an empty list, where it starts at -1.
    for (qsizetype i = AList.Count() - 1; i >= 0; --i)
        Protokoll->Add(ABanner + AList[i]);
}

void TPTO_Protokoll::InsertWithUnderline(qint32 AInsertPos, QChar ALineChar, const QString& AEntry,
                                         bool AWithEmptyLine)
{
    // Positions outside the list are moved to its ends: with 5 entries, 9 appends and -1 inserts
    // at the top.
    qint32 position = qBound(0, AInsertPos, qint32(Protokoll->Count()));
    Protokoll->Insert(position++, AEntry);
    // The position has moved on by one, so for a start at 2 the entry is at 2, its underline at 3
    // and the optional empty line at 4.
    Protokoll->Insert(position++, KolvexProtokoll_impl::Underline(ALineChar, AEntry));
    if (AWithEmptyLine)
        Protokoll->Insert(position, QString());
}

void TPTO_Protokoll::InserList(qint32 AInsertPos, const TStringList& AList)
{
    qint32 position = qBound(0, AInsertPos, qint32(Protokoll->Count()));
    // Advancing the position with each insert keeps the order of AList; a fixed position would
    // reverse it.
    for (qsizetype i = 0; i < AList.Count(); ++i)
        Protokoll->Insert(position++, AList[i]);
}

void TPTO_Protokoll::Clear()
{
    Protokoll->Clear();
    // Reset with the content, so that newly collected entries are converted again.
    ConvCRLF = false;
}

void TPTO_Protokoll::SetSaveName(const QString& ASaveName)
{
    SaveName = ASaveName;
}

void TPTO_Protokoll::SaveToFile()
{
    ChangeCRLF();
    SaveTextFileUTF8(SaveName, ProtocolFileText(*Protokoll));
}

// Changes the stored entries themselves, not a copy. The flag makes repeated calls cheap until
// Clear resets it.
void TPTO_Protokoll::ChangeCRLF()
{
    if (ConvCRLF)
        return;
    for (qsizetype i = 0; i < Protokoll->Count(); ++i) {
        const QString& line = Protokoll->Strings(i);
        // Bare line feeds only: a CR LF already in the line stays as it is.
        if (line.contains(u'\n')) {
            // Both steps are needed: CR LF is first reduced to LF, otherwise the second step would
            // turn it into CR CR LF. A line mixing both kinds of break ends up with CR LF
            // throughout.
            const QString bare = ReplaceAllCase(line, QStringLiteral("\r\n"), QStringLiteral("\n"));
            Protokoll->SetStrings(i, ReplaceAllCase(bare, QStringLiteral("\n"), QStringLiteral("\r\n")));
        }
    }
    ConvCRLF = true;
}

bool TPTO_Protokoll::Show(const QString& ATitle, const QString& AHeader, bool ShowSave)
{
    ChangeCRLF();
    // The size of -1 by -1 keeps the dialog's own size, and closing never demands a save here.
    return ShowProtocolDialog(*Protokoll, ATitle, AHeader, MessageText(8619), ShowSave, -1, -1, false);
}

bool TPTO_Protokoll::Show(const QString& ATitle, const QString& AHeader, const QString& AFileFilter, qint32 AWidth,
                          qint32 AHeight, bool ASaveNeed)
{
    ChangeCRLF();
    // This variant always offers the save button; ASaveNeed decides whether closing requires a
    // save.
    return ShowProtocolDialog(*Protokoll, ATitle, AHeader, AFileFilter, true, AWidth, AHeight, ASaveNeed);
}

qint32 TPTO_Protokoll::GetCount() const
{
    return qint32(Protokoll->Count());
}

// ---- TDlgShowProtokoll ----

TDlgShowProtokoll::TDlgShowProtokoll(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace KolvexProtokoll_impl;
    setObjectName(QStringLiteral("DlgShowProtokoll"));
    // A resizable dialog with the system menu only.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    // The design size is scaled to the screen's DPI before it is used, so the dialog opens in
    // proportion.
    QRect design(0, 0, DesignWidth, DesignHeight);
    ScaleRectByDPI(design);
    resize(design.size());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 0);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    layout->addWidget(Label2);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The stretch of 1 gives the memo the extra height when the dialog is enlarged.
    layout->addWidget(Memo1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    // Keeps this button from becoming the default when it has the focus, so that ButtonOK stays
    // the one for Enter.
    ButtonCancel->setAutoDefault(false);
    buttons->addWidget(ButtonCancel);
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    buttons->addWidget(ButtonOK);
    layout->addLayout(buttons);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    layout->addWidget(StatusBar1);

    // Despite its name ButtonCancel saves the protocol, and ButtonOK closes the dialog.
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SaveClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { CloseClick(); });
}

void TDlgShowProtokoll::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    SetControlResources();
}

void TDlgShowProtokoll::SetControlResources()
{
    ButtonOK->setText(MessageText(1659));
    ButtonCancel->setText(MessageText(6025));
}

void TDlgShowProtokoll::SetLines(const TStringList* lines)
{
    // Only the pointer is kept, and SaveClick reads through it later, so the list must outlive its
    // use in the dialog.
    TheStringList = lines;
    if (lines && !lines->IsEmpty())
        Memo1->setPlainText(KolvexProtokoll_impl::ForDisplay(*lines));
    else
        Memo1->clear();
}

void TDlgShowProtokoll::SaveClick()
{
    QString fileName;
    // Cancelling the file dialog leaves m_Saved as it was, which CloseClick relies on.
    if (!EFO_SaveFileDialog(FileFilter, fileName, QString(), false))
        return;
    SaveTextFileUTF8(fileName, TheStringList ? ProtocolFileText(*TheStringList) : QString());
    m_Saved = true;
}

void TDlgShowProtokoll::CloseClick()
{
    // When a save is required and still open, closing first asks for the file. If the user cancels
    // that, m_Saved stays false and the dialog remains open.
    if (m_SaveNeed && !m_Saved)
        SaveClick();
    if (!m_SaveNeed || m_Saved)
        SetModalResult(mrOk);
}

// ---- Free functions ----

QString ProtocolFileText(const TStringList& Lines)
{
    QString text;
    // Every line is ended, the last one included: the entries a and b give a CR LF b CR LF. An
    // empty list gives an empty text.
    for (qsizetype i = 0; i < Lines.Count(); ++i)
        text += Lines[i] + QStringLiteral("\r\n");
    return text;
}

bool ShowProtocolDialog(const TStringList& Lines, const QString& Caption, const QString& Header,
                        const QString& FileFilter, bool ShowSaveButton, qint32 Width, qint32 Height, bool SaveNeed)
{
    TDlgShowProtokoll* dialog = TKolvexSubForm::Create<TDlgShowProtokoll>(nullptr);
    // Each dimension is handled on its own: a width of 700 with a height of -1 changes only the
    // width.
    if (Width != -1 || Height != -1)
        dialog->resize(Width != -1 ? Width : dialog->width(), Height != -1 ? Height : dialog->height());
    // A size beyond the screen shrinks to its available area, the window frame included.
    dialog->winId();
    // The winId call above creates the native window; without it there could be no window handle,
    // and the frame would count as zero.
    const QMargins frame = dialog->windowHandle() ? dialog->windowHandle()->frameMargins() : QMargins();
    // Width and height are limited separately. With 1280 by 720 available and a frame taking 2 by
    // 32, the limit is 1278 by 688.
    dialog->resize(dialog->size().boundedTo(DesktopRectAt(GetDialogCenterPoint()).size().shrunkBy(frame)));
    // Follows the resizing, because the centred position depends on the final size.
    dialog->MoveToParentCenter();
    dialog->setWindowTitle(Caption);
    dialog->Label2->setText(Header);
    dialog->SetLines(&Lines);
    dialog->FileFilter = FileFilter;
    dialog->ButtonCancel->setVisible(ShowSaveButton);
    dialog->m_SaveNeed = SaveNeed;
    dialog->m_Saved = false;
    const bool ok = dialog->ShowModal() == mrOk;
    dialog->Free();
    return ok;
}

bool ShowListAsProtocol(const TStringList& AList, const QString& Caption, const QString& Header,
                        const QString& FileFilter, qint32 Width, qint32 Height)
{
    // Works on a protocol of its own, so the conversion of line breaks in Show leaves the caller's
    // list untouched.
    TPTO_Protokoll protocol;
    protocol.AddList(AList, QString());
    return protocol.Show(Caption, Header, FileFilter, Width, Height, false);
}
