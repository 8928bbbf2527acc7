/*
 * Lets the user pick one configured database by its caption and returns that name.
 * ChooseLinkDatabase creates the form, hands it the source list, hint and preset through SetData,
 * and runs it modally. The list is filled only when the form is shown, so SetData has to come
 * first. Selection signals, the fill and the double click all depend on the list's first selected
 * item, which decides whether OK is enabled and which name is taken.
 */
#include "db/project/dialogs/Dlg_Grf_ChooseLinkDB.h"

#include "core/messages/KolvexMessages.h"
#include "db/project/TK_Databases.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace Dlg_Grf_ChooseLinkDB_impl {
namespace {

constexpr quint16 kMsgCaption = 2325;   // "Open database"
constexpr quint16 kMsgDatabase = 2054;  // "Database:"
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;

// Picks the centre in screen coordinates from the first source that exists: the dialog's parent,
// then the main window, then the usable area of the primary screen. With no screen at all it
// yields (0, 0), so the caller needs no check.
QPoint ownerCentre(const QWidget* dialog)
{
    if (const QWidget* owner = dialog->parentWidget())
        return owner->frameGeometry().center();
    if (QWidget* mainForm = MainForm())
        return mainForm->frameGeometry().center();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().center() : QPoint(0, 0);
}

} // namespace
} // namespace Dlg_Grf_ChooseLinkDB_impl

TDlg_Grf_ChooseLinkDB::TDlg_Grf_ChooseLinkDB(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("Dlg_Grf_ChooseLinkDB"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(360, 330);

    FLBHint = new QLabel(this);
    FLBHint->setObjectName(QStringLiteral("LBHint"));
    FLBHint->setWordWrap(true);
    FLBHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FLBHint->setGeometry(8, 8, 344, 64);

    FLBDB = new QLabel(this);
    FLBDB->setObjectName(QStringLiteral("LBDB"));
    FLBDB->move(8, 80);

    FDBListView = new TKolvexListView(this);
    FDBListView->setObjectName(QStringLiteral("DBListView"));
    FDBListView->setGeometry(8, 98, 344, 190);
    FDBListView->setHeaderHidden(true);
    FDBListView->setRootIsDecorated(false);
    FDBListView->setSelectionMode(QAbstractItemView::SingleSelection);
    FLBDB->setBuddy(FDBListView);

    FOKButton = new QPushButton(this);
    FOKButton->setObjectName(QStringLiteral("OK"));
    FOKButton->setGeometry(196, 297, 75, 25);
    FOKButton->setDefault(true);
    FCancelButton = new QPushButton(this);
    FCancelButton->setObjectName(QStringLiteral("Cancel"));
    FCancelButton->setGeometry(277, 297, 75, 25);

    connect(FOKButton, &QPushButton::clicked, this, [this]() { TakeSelection(); });
    connect(FCancelButton, &QPushButton::clicked, this, [this]() { SetModalResult(mrCancel); });
    connect(FDBListView, &QTreeWidget::itemSelectionChanged, this, [this]() { UpdateOK(); });
    connect(FDBListView, &QTreeWidget::itemClicked, this, [this]() { UpdateOK(); });
    connect(FDBListView, &QTreeWidget::itemDoubleClicked, this, [this]() {
        // A double click reaches the list whatever the state of OK, so the button's state is
        // tested to keep both routes under one condition.
        if (FOKButton->isEnabled())
            TakeSelection();
    });
    setTabOrder(FDBListView, FOKButton);
    setTabOrder(FOKButton, FCancelButton);
}

void TDlg_Grf_ChooseLinkDB::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    SetControlResources();
    // Without a global image list the entries simply stay without images; the dialog works the
    // same.
    if (TKolvexImageList* images = GlobalImageList(kil_PropertyImagesMasked))
        FDBListView->SetImages(images);
}

void TDlg_Grf_ChooseLinkDB::SetControlResources()
{
    using namespace Dlg_Grf_ChooseLinkDB_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    FLBDB->setText(GetResMessage(kMsgDatabase));
    FLBDB->adjustSize();
    FOKButton->setText(GetResMessage(kMsgOK));
    FCancelButton->setText(GetResMessage(kMsgCancel));
}

// Only the hint reaches the screen here. The list pointer and preset are kept until FillList reads
// them on show, so the Databases object must still exist then.
void TDlg_Grf_ChooseLinkDB::SetData(TKClass_Databases* Databases, const QString& Hint, const QString& PresetName)
{
    FDatabases = Databases;
    FLBHint->setText(Hint);
    FPresetName = PresetName;
}

void TDlg_Grf_ChooseLinkDB::FillList()
{
    // The form can be shown more than once, so each fill starts from an empty list.
    FDBListView->ClearItems();
    // When neither a list was set nor a global one exists, the view stays empty and OK ends up
    // disabled.
    TKClass_Databases* databases = FDatabases ? FDatabases : GetDatabases();
    if (databases)
        databases->GetDBListView(KDOAllDatabaseKinds, false, *FDBListView);
    if (!FPresetName.isEmpty()) {
        for (int i = 0; i < FDBListView->ItemsCount(); ++i) {
            const TKListItemHandle item = FDBListView->ItemHandle(i);
            // The comparison is exact and case-sensitive, and the first match wins: preset "Plant"
            // does not select an entry "plant". Without a match this loop selects nothing.
            if (FDBListView->ItemCaption(item) == FPresetName) {
                FDBListView->SetItemSelected(item, true);
                FDBListView->setCurrentItem(TKolvexListItem::FromHandle(item));
                FDBListView->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    // The explicit call sets OK's state even if the fill raised no selection signal, as with an
    // empty list.
    UpdateOK();
}

void TDlg_Grf_ChooseLinkDB::UpdateOK()
{
    FOKButton->setEnabled(FDBListView->GetFirstSelected() != nullptr);
}

void TDlg_Grf_ChooseLinkDB::TakeSelection()
{
    TKolvexListItem* item = FDBListView->GetFirstSelected();
    // With nothing selected the dialog stays open and FChosenName keeps its value.
    if (!item)
        return;
    FChosenName = item->Caption();
    SetModalResult(mrOk);
}

void TDlg_Grf_ChooseLinkDB::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    FillList();
    MoveToPosition(Dlg_Grf_ChooseLinkDB_impl::ownerCentre(this), ewpt_Center);
}

bool ChooseLinkDatabase(TKClass_Databases* Databases, const QString& Hint, const QString& PresetName,
                        QString& ChosenName)
{
    TDlg_Grf_ChooseLinkDB* dialog = TKolvexSubForm::Create<TDlg_Grf_ChooseLinkDB>(MainForm());
    struct TFreeGuard {
        TDlg_Grf_ChooseLinkDB* Form;
        // Frees the form on every way out, including an exception from ShowModal. The chosen name
        // therefore has to be copied out before the function returns.
        ~TFreeGuard() { Form->Free(); }
    } guard{dialog};
    dialog->SetData(Databases, Hint, PresetName);
    if (dialog->ShowModal() != mrOk)
        return false;
    ChosenName = dialog->ChosenDatabaseName();
    // An accepted entry with an empty caption counts as no choice. ChosenName has been overwritten
    // by then, whereas a cancelled dialog leaves it untouched.
    return !ChosenName.isEmpty();
}
