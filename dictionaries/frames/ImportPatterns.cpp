/*
 * Turns a folder of graphic documents into one pattern script for the node held in Signat. The
 * node arrives through LoadObjToMethod and the folder through SD_PathClick, and SetControlStatus
 * opens the OK button once both are there. ButtonOKClick then asks, lets BuildScript gather the
 * whole script in memory and saves it only after a complete pass, so a cancelled run leaves the
 * file on disk as it was.
 */
#include "dictionaries/frames/ImportPatterns.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextFiles.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {
// Used three times: as window title, as text of the OK button and as caption of the result box.
constexpr quint16 kMsgImportCaption = 2303;
constexpr quint16 kMsgImportLabel = 2839;
constexpr quint16 kMsgImportHelp = 2840;
constexpr quint16 kMsgNotChosen = 2454;
constexpr quint16 kMsgFolderCaption = 1658;
constexpr quint16 kMsgOverwriteScript = 2841;
constexpr quint16 kMsgConfirmationCaption = 1732;
constexpr quint16 kMsgImportProgress = 2370;
constexpr quint16 kMsgImportResult = 2842;
constexpr quint16 kMsgEmptyPattern = 1617;
constexpr qint32 kImportImage = 87;
}   // namespace

// The child widgets belong to the form through Qt's parent chain and need no delete. Apart from
// the dots on SD_Path they have no text until SetControlResources runs.
TImportPatterns::TImportPatterns(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("ImportPatterns"));
    Image1 = new QLabel(this);
    LBCaption = new QLabel(this);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    LBSelected = new QLabel(this);
    LBSelected->setObjectName(QStringLiteral("LBSelected"));
    SD_Path = new QPushButton(QStringLiteral("..."), this);
    ButtonOK = new QPushButton(this);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);

    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    header->addWidget(Image1, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(LBCaption);
    texts->addWidget(LBHelp);
    header->addLayout(texts, 1);
    layout->addLayout(header);
    auto* folder = new QHBoxLayout;
    folder->addWidget(LBSelected, 1);
    folder->addWidget(SD_Path);
    layout->addLayout(folder);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    setMinimumWidth(440);

    connect(SD_Path, &QPushButton::clicked, this, [this] { SD_PathClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TImportPatterns::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    if (const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked))
        Image1->setPixmap(images->Pixmap(kImportImage));
    // The constructor sets neither node nor folder, so OK starts out disabled.
    SetControlStatus();
}

void TImportPatterns::SetControlResources()
{
    setWindowTitle(GetResMessage(kMsgImportCaption));
    LBCaption->setText(GetResMessage(kMsgImportLabel));
    LBHelp->setText(GetResMessage(kMsgImportHelp));
    // This text depends on the folder, which is why SetSourceFolder calls the whole method again.
    LBSelected->setText(SourceFolder.isEmpty() ? u'<' + GetResMessage(kMsgNotChosen) + u'>' : SourceFolder);
    ButtonOK->setText(GetResMessage(kMsgImportCaption));
    ButtonCancel->setText(GetResMessage(1652));
}

void TImportPatterns::SetControlStatus()
{
    ButtonOK->setEnabled(Signat && !SourceFolder.isEmpty());
}

bool TImportPatterns::LoadObjToMethod()
{
    // The cast gives null for a class without the script interface, and a symbol node is turned
    // down as well; both leave Signat null and OK disabled.
    auto* node = dynamic_cast<IKolvexSignScriptNode*>(KOMClass());
    Signat = node && node->SignScriptKind() == TSignScriptKind::Pattern ? node : nullptr;
    SetControlStatus();
    return Signat != nullptr;
}

void TImportPatterns::SD_PathClick()
{
    // The dialog works on a copy, so SourceFolder changes only when a folder was really chosen.
    QString folder = SourceFolder;
    if (EFO_SelectFolder(GetResMessage(kMsgFolderCaption), folder, QString()))
        SetSourceFolder(folder);
}

void TImportPatterns::SetSourceFolder(const QString& folder)
{
    SourceFolder = folder;
    SetControlResources();
    SetControlStatus();
}

bool TImportPatterns::BuildScript(QStringList& lines, qint32& Patterns, qint32& Files) const
{
    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(kMsgImportProgress, 100, kdaOpt_AllowCancel);
    // The assignment drops whatever the caller had in lines. The header notes source and time,
    // then defines entry number 0 ahead of the documents.
    lines = {QStringLiteral(";Source: ") + SourceFolder,
             u';' + QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat),
             QString(),
             u'[' + GetResMessage(kMsgEmptyPattern) + QStringLiteral("#0][TYPNULL][$00FFFFFF]"),
             QString()};
    const QDir dir(SourceFolder);
    QStringList names;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        // The suffix is compared without regard to case, so a.kgf and A.KGF both count.
        if (name.endsWith(QStringLiteral(".KGF"), Qt::CaseInsensitive))
            names.append(name);
    }
    // Sorting gives the script a fixed order and puts equal names side by side, which std::unique
    // needs to drop them.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // One above the number of documents: with 3 names there are 3 progress calls against a maximum
    // of 4.
    interaction.SetMax(qint32(names.size()) + 1);
    Patterns = 0;
    Files = qint32(names.size());
    IKolvexSignScriptServices& services = KolvexSignScriptServices();
    for (const QString& name : std::as_const(names)) {
        if (interaction.ActionCancelled())
            return false;
        interaction.SetActionTxtInc(name);
        // Asked again because the user may cancel during the progress call; the document is then
        // not opened.
        if (interaction.ActionCancelled())
            return false;
        // The name is written before the outcome is known, so a document that yields no pattern
        // still leaves its note and a blank line. With 5 documents and 3 patterns, Patterns is 3
        // and Files is 5.
        lines.append(u';' + name);
        if (services.CreateSignFromGraphic(dir.filePath(name), lines))
            ++Patterns;
        lines.append(QString());
    }
    action.Stop();
    // Finishing the loop is not enough for true; the cancel state decides once more.
    return !interaction.ActionCancelled();
}

void TImportPatterns::ButtonOKClick()
{
    if (!Signat || SourceFolder.isEmpty())
        return;
    const QString script = Signat->SignScriptFileName();
    // Asked on each import, whether or not the script exists, with No as the default button. Any
    // answer but Yes ends here, before a document is read.
    if (MsgBoxFmtResAsk(kMsgOverwriteScript, {script}, kMsgConfirmationCaption, TMsgDlgButtons{mbYes, mbNo}, mbNo,
                        mtConfirmation)
        != mrYes)
        return;
    QStringList lines;
    qint32 patterns = 0;
    qint32 files = 0;
    if (!BuildScript(lines, patterns, files))
        return;
    // The join sets line breaks only between lines, so the last one gets its own.
    SaveTextFileUTF8(script, lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    MsgBoxFmtResOK(kMsgImportResult, {patterns, files, script}, kMsgImportCaption, mtInformation);
    SetModalResult(mrOk);
}
