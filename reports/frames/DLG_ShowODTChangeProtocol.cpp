/*
 * Builds a modal window that lists the entries of a change protocol, counts them by type and can
 * save them as CSV. ShowODTChangeProtocol creates the form, has SetProtocol fill it and turns the
 * modal result into a bool. SetProtocol sorts the protocol itself and keeps a pointer to it, and
 * SaveLines later walks the same object, so the saved lines follow the order of the rows. The
 * protocol must therefore stay alive as long as the window can save. The three counters are shared
 * state: SetProtocol sets them and SetCounterTexts turns them into label texts.
 */
#include "reports/frames/DLG_ShowODTChangeProtocol.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/FormatSettings.h"
#include "reports/output/ReportExportLines.h"
#include "reports/output/TK_ODTChangeProtocols.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace DLG_ShowODTChangeProtocol_impl {
namespace {

const QString kRegKey = u"SaveODTProtocol"_s;
constexpr int kIconSize = 16;

template <class T>
T* named(QWidget* Parent, const char* Name)
{
    auto* widget = new T(Parent);
    widget->setObjectName(QString::fromLatin1(Name));
    return widget;
}

// Puts a text on one line. The CR LF pair has to be replaced before the single characters, or it
// would leave two blanks: "a\r\nb" becomes "a b" here, and "a\n\nb" keeps one blank for each
// break.
QString OneLine(QString Text)
{
    Text.replace(u"\r\n"_s, u" "_s);
    Text.replace(u'\n', u' ');
    Text.replace(u'\r', u' ');
    return Text;
}

} // namespace
} // namespace DLG_ShowODTChangeProtocol_impl

namespace odtdlg = DLG_ShowODTChangeProtocol_impl;

// Creates the controls with their object names and leaves the visible texts to
// SetControlResources, so that these can be set again without building the form anew.
TDlg_ShowODTChangeProtocol::TDlg_ShowODTChangeProtocol(QWidget* owner) : TKolvexDlgForm(owner)
{
    setObjectName(u"Dlg_ShowODTChangeProtocol"_s);
    resize(640, 440);
    LabHelp = odtdlg::named<QLabel>(this, "LabHelp");
    LabHelp->setWordWrap(true);
    LV = odtdlg::named<QTreeWidget>(this, "LV");
    LV->setColumnCount(3);
    LV->setRootIsDecorated(false);
    LV->setSelectionMode(QAbstractItemView::SingleSelection);
    I1 = odtdlg::named<QLabel>(this, "I1");
    L1 = odtdlg::named<QLabel>(this, "L1");
    I2 = odtdlg::named<QLabel>(this, "I2");
    L2 = odtdlg::named<QLabel>(this, "L2");
    I3 = odtdlg::named<QLabel>(this, "I3");
    L3 = odtdlg::named<QLabel>(this, "L3");
    ButtonSave = odtdlg::named<QPushButton>(this, "ButtonSave");
    ButtonOK = odtdlg::named<QPushButton>(this, "ButtonOK");
    ButtonOK->setDefault(true);
    ButtonCancel = odtdlg::named<QPushButton>(this, "ButtonCancel");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabHelp);
    // Stretch factor 1 gives the list the height gained when the window grows; help text, counters
    // and buttons carry no stretch.
    layout->addWidget(LV, 1);
    auto* counters = new QGridLayout;
    const QList<std::pair<QLabel*, QLabel*>> rows = {{I1, L1}, {I2, L2}, {I3, L3}};
    for (int row = 0; row < rows.size(); ++row) {
        counters->addWidget(rows[row].first, row, 0);
        counters->addWidget(rows[row].second, row, 1);
    }
    counters->setColumnStretch(1, 1);
    layout->addLayout(counters);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonSave);
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // Saving can fail with an exception, which must not leave a slot and pass through the Qt event
    // loop. It is shown here and the window stays open.
    connect(ButtonSave, &QPushButton::clicked, this, [this] {
        try {
            ButtonSaveClick();
        } catch (const std::exception& error) {
            ShowExceptionDefault(this, error);
        }
    });
}

// Maps an entry type to an index in the image list. Errors take the default branch together with
// any value that is neither success nor warning. SetProtocol uses it for the rows and for the
// pictures beside the counters, so both match.
qint32 TDlg_ShowODTChangeProtocol::MessageImage(quint8 MessageType)
{
    switch (MessageType) {
    case odtmet_success:
        return 364;
    case odtmet_warning:
        return 112;
    default:
        return 420;
    }
}

void TDlg_ShowODTChangeProtocol::SetControlResources()
{
    setWindowTitle(GetResMessage(8393));
    LabHelp->setText(GetResMessage(8395));
    LV->setHeaderLabels({GetResMessage(8394), GetResMessage(5935), GetResMessage(5768)});
    LV->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    ButtonOK->setText(GetResMessage(3526));
    ButtonCancel->setText(GetResMessage(1652));
    ButtonSave->setText(GetResMessage(8442));
    // The counter labels combine a message with a number, so they have to be rebuilt from the
    // stored counts when the texts are set.
    SetCounterTexts();
}

void TDlg_ShowODTChangeProtocol::SetCounterTexts()
{
    L1->setText(GetResMessage(8396) + u": "_s + QString::number(CSuccess));
    L2->setText(GetResMessage(8397) + u": "_s + QString::number(CWarnings));
    L3->setText(GetResMessage(8398) + u": "_s + QString::number(CError));
}

// Can be called again with another protocol: rows and counts start from zero each time. A null
// protocol gives an empty list and three zeros.
void TDlg_ShowODTChangeProtocol::SetProtocol(TKClass_ODTChangeProtocols* Protocol, bool Cancelled)
{
    ODTChangeProtocols = Protocol;
    LV->clear();
    CSuccess = CWarnings = CError = 0;
    // The image list may be null; rows and counters are then filled without pictures.
    const TKolvexImageList* images = GlobalImageList(kil_PropertyImagesMasked);
    for (const auto& [label, type] : {std::pair{I1, odtmet_success}, std::pair{I2, odtmet_warning},
                                      std::pair{I3, odtmet_error}}) {
        if (images)
            label->setPixmap(images->Icon(MessageImage(type)).pixmap(odtdlg::kIconSize, odtdlg::kIconSize));
    }
    if (Protocol) {
        // Sorting comes before the loop because the rows are appended in the order of the entries.
        // It reorders the caller's protocol, not a copy.
        Protocol->SortDown(false);
        for (qsizetype i = 0; i < Protocol->Count(); ++i) {
            const TKClass_ODTChangeProtocol* entry = Protocol->Entry(i);
            if (!entry)
                continue;
            auto* item = new QTreeWidgetItem(LV, {QString(), entry->MakroText(), entry->ProtocolText()});
            item->setData(0, Qt::UserRole, int(entry->MessageType()));
            if (images)
                item->setIcon(0, images->Icon(MessageImage(entry->MessageType())));
            switch (entry->MessageType()) {
            case odtmet_success:
                ++CSuccess;
                break;
            case odtmet_warning:
                ++CWarnings;
                break;
            case odtmet_error:
                ++CError;
                break;
            }
        }
    }
    SetCounterTexts();
    // After a cancelled run the protocol can still be read and saved, but not confirmed.
    ButtonOK->setEnabled(!Cancelled);
}

// Reads the protocol and not the rows, so it gives an empty list until SetProtocol has stored one.
// Although const, it changes the entries: the text without line breaks is written back to them.
QStringList TDlg_ShowODTChangeProtocol::SaveLines() const
{
    QStringList lines;
    if (!ODTChangeProtocols)
        return lines;
    const QChar separator = FormatSettings().ListSeparator;
    for (qsizetype i = 0; i < ODTChangeProtocols->Count(); ++i) {
        TKClass_ODTChangeProtocol* entry = ODTChangeProtocols->Entry(i);
        if (!entry)
            continue;
        entry->SetProtocolText(odtdlg::OneLine(entry->ProtocolText()));
        // The text comes first and the placeholder second, the reverse of the columns on screen.
        // With ";" as separator, the text "Field missing" and the placeholder "ABC" give Field
        // missing;ABC.
        lines.append(CSVField(entry->ProtocolText(), separator) + separator + CSVField(entry->MakroText(), separator));
    }
    return lines;
}

void TDlg_ShowODTChangeProtocol::SaveToFile(const QString& FileName) const
{
    TStringList lines;
    for (const QString& line : SaveLines())
        lines.Add(line);
    WriteCSVFile(FileName, lines);
}

void TDlg_ShowODTChangeProtocol::ButtonSaveClick()
{
    QString fileName;
    // The file name is used only when the dialog was confirmed; otherwise nothing is written.
    if (!EFO_SaveFileDialog(GetResMessage(4690), fileName, odtdlg::kRegKey, false))
        return;
    SaveToFile(fileName);
}

bool ShowODTChangeProtocol(TKClass_ODTChangeProtocols* Protocol, bool Cancelled)
{
    auto* dialog = TKolvexSubForm::Create<TDlg_ShowODTChangeProtocol>(GetDialogParentForm());
    // The destructor frees the dialog on every way out, also when a call below throws. On the
    // normal way the modal result has been compared before the dialog goes.
    struct TFree {
        TDlg_ShowODTChangeProtocol* Dialog;
        ~TFree() { Dialog->Free(); }
    } release{dialog};
    dialog->LanguageChanged();
    dialog->SetProtocol(Protocol, Cancelled);
    dialog->MoveToParentCenter();
    return dialog->ShowModal() == mrOk;
}
