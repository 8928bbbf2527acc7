/*
 * Lets the user pick a coordinate system, either from one searchable list or from a combo box per
 * kind. FillLists loads the combos and the name map behind the search list. Both views carry the
 * code as item data, and OKClick reads it from the mode that is active. Mode, kind and selection
 * changes lead to UpdateOKButton, which decides whether the choice can be confirmed. Callers reach
 * the dialog through its registration under kdlg_EPSGForMap, which copies the results into the
 * arguments only after OK.
 */
#include "graphics/coordinates/frames/TDlgEPSGForGoogle.h"

#include "core/messages/MessageText.h"
#include "graphics/coordinates/TEGISFormatConverter.h"
#include "graphics/coordinates/TGoogleHelper.h"
#include "ui/forms/KolvexServices.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

using namespace Qt::StringLiterals;

namespace TDlgEPSGForGoogle_impl {
namespace {

constexpr qint32 kHelpTopic = 7499;

// The code travels as the item's data, where OKClick finds it again. A filled combo starts on its
// first entry; an empty one stays at index -1, which UpdateOKButton takes as nothing to confirm.
void fillCombo(QComboBox* Combo, const QList<QPair<QString, qint32>>& Entries)
{
    Combo->clear();
    for (const auto& entry : Entries)
        Combo->addItem(entry.first, entry.second);
    if (Combo->count() > 0)
        Combo->setCurrentIndex(0);
}

} // namespace
} // namespace TDlgEPSGForGoogle_impl

TDlgEPSGForGoogle::TDlgEPSGForGoogle(qint32 Code, bool EasyMode, QWidget* Owner)
    : TKolvexDlgForm(Owner)
    , FCode(Code)
{
    setObjectName(u"DlgEPSGForGoogle"_s);
    resize(520, 440);
    LB_Description = new QLabel(this);
    LB_Description->setObjectName(u"LB_Description"_s);
    LB_Description->setWordWrap(true);
    LB_Description->setGeometry(12, 8, 496, 44);
    // The two mode buttons have the dialog as parent, the kind buttons have Panel_Detail. Qt makes
    // radio buttons exclusive per parent, so mode and kind are two independent choices without a
    // button group.
    RBtn_EasyMode = new QRadioButton(this);
    RBtn_EasyMode->setObjectName(u"RBtn_EasyMode"_s);
    RBtn_EasyMode->setGeometry(12, 58, 200, 22);
    RBtn_DetailMode = new QRadioButton(this);
    RBtn_DetailMode->setObjectName(u"RBtn_DetailMode"_s);
    RBtn_DetailMode->setGeometry(220, 58, 200, 22);

    Panel_Search = new QWidget(this);
    Panel_Search->setObjectName(u"Panel_Search"_s);
    Panel_Search->setGeometry(12, 86, 496, 270);
    LB_Search = new QLabel(Panel_Search);
    LB_Search->setObjectName(u"LB_Search"_s);
    LB_Search->setGeometry(0, 4, 80, 22);
    Edit_Search = new QLineEdit(Panel_Search);
    Edit_Search->setObjectName(u"Edit_Search"_s);
    Edit_Search->setGeometry(84, 2, 412, 24);
    // The filter lets the dialog see key presses before the line edit does, which eventFilter uses
    // for the Down key.
    Edit_Search->installEventFilter(this);
    ListView_AllSystems = new QListWidget(Panel_Search);
    ListView_AllSystems->setObjectName(u"ListView_AllSystems"_s);
    ListView_AllSystems->setGeometry(0, 32, 496, 236);

    Panel_Detail = new QWidget(this);
    Panel_Detail->setObjectName(u"Panel_Detail"_s);
    Panel_Detail->setGeometry(12, 86, 496, 270);
    // Creates a kind's button and, unless Combo is null, its combo box 24 pixels below. With Top
    // 60 the combo spans 84 to 108, clear of the next button at 120. The reference and the pointer
    // to pointer let the lambda assign the dialog's own members.
    const auto kind = [this](QRadioButton*& Button, QComboBox** Combo, const QString& Name, int Top) {
        Button = new QRadioButton(Panel_Detail);
        Button->setObjectName(Name);
        Button->setGeometry(0, Top, 200, 22);
        if (Combo) {
            *Combo = new QComboBox(Panel_Detail);
            (*Combo)->setGeometry(0, Top + 24, 496, 24);
        }
    };
    kind(RBtn_ProjCS, &Cbx_ProjCS, u"RBtn_ProjCS"_s, 0);
    Cbx_ProjCS->setObjectName(u"Cbx_ProjCS"_s);
    kind(RBtn_GeoCS, &Cbx_GeoCS, u"RBtn_GeoCS"_s, 60);
    Cbx_GeoCS->setObjectName(u"Cbx_GeoCS"_s);
    kind(RBtn_UserCS, &Cbx_UserCS, u"RBtn_UserCS"_s, 120);
    Cbx_UserCS->setObjectName(u"Cbx_UserCS"_s);
    kind(RBtn_UnknownCS, nullptr, u"RBtn_UnknownCS"_s, 180);

    Check_DoNotShowAgain = new QCheckBox(this);
    Check_DoNotShowAgain->setObjectName(u"Check_DoNotShowAgain"_s);
    Check_DoNotShowAgain->setGeometry(12, 366, 300, 22);
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setGeometry(252, 400, 80, 28);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonCancel->setGeometry(340, 400, 80, 28);
    Btn_Help = new QPushButton(this);
    Btn_Help->setObjectName(u"Btn_Help"_s);
    Btn_Help->setGeometry(428, 400, 80, 28);

    SetControlResources();
    (EasyMode ? RBtn_EasyMode : RBtn_DetailMode)->setChecked(true);
    // Has to come before the search for the current code, which looks the name up in the filled
    // combos.
    FillLists();

    // The kind of the current code, found by the system's name.
    const QString name = CoordinateSystemByEPSG(FCode).FriendlyName();
    // Stays the choice when the code is 0 or negative, or when none of the combos has the name.
    QRadioButton* found = RBtn_UnknownCS;
    if (FCode > 0) {
        // The first combo that contains the name wins. A user-defined system with the same name as
        // a geographic one is therefore shown as geographic.
        for (const auto& [button, combo] : {std::pair{RBtn_GeoCS, Cbx_GeoCS}, std::pair{RBtn_ProjCS, Cbx_ProjCS},
                                            std::pair{RBtn_UserCS, Cbx_UserCS}}) {
            const int index = combo->findText(name);
            if (index >= 0) {
                combo->setCurrentIndex(index);
                found = button;
                break;
            }
        }
    }
    found->setChecked(true);
    if (RBtn_EasyMode->isChecked()) {
        const QList<QListWidgetItem*> items = ListView_AllSystems->findItems(name, Qt::MatchExactly);
        // Without a known system no row is preselected, and OK stays disabled in this mode until
        // the user selects one.
        if (FCode > 0 && !items.isEmpty())
            ListView_AllSystems->setCurrentItem(items.first());
        ListView_AllSystems->setFocus();
    }

    // Connected only now, so the preselection above triggers none of these handlers. The calls of
    // ShowMode and EnableKindLists at the end then bring panels, combos and the OK button in line
    // with the preselected state.
    connect(RBtn_EasyMode, &QRadioButton::toggled, this, [this] { ShowMode(); });
    for (QRadioButton* button : {RBtn_ProjCS, RBtn_GeoCS, RBtn_UserCS, RBtn_UnknownCS})
        connect(button, &QRadioButton::toggled, this, [this] { EnableKindLists(); });
    for (QComboBox* combo : {Cbx_ProjCS, Cbx_GeoCS, Cbx_UserCS})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { UpdateOKButton(); });
    connect(Edit_Search, &QLineEdit::textChanged, this, [this] { FillSearchList(); });
    connect(ListView_AllSystems, &QListWidget::currentItemChanged, this, [this] { UpdateOKButton(); });
    // The OK button depends on the current row and on the selection. They can change separately,
    // so both signals are needed.
    connect(ListView_AllSystems, &QListWidget::itemSelectionChanged, this, [this] { UpdateOKButton(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(Btn_Help, &QPushButton::clicked, this, [this] { CallHelp(); });
    ShowMode();
    EnableKindLists();
}

// Writes to the controls without null checks, so the constructor may call it only after all of
// them have been created.
void TDlgEPSGForGoogle::SetControlResources()
{
    setWindowTitle(MessageText(8183) + u"..."_s);
    LB_Description->setText(MessageText(8184));
    Check_DoNotShowAgain->setText(MessageText(8185));
    RBtn_EasyMode->setText(MessageText(8450));
    RBtn_DetailMode->setText(MessageText(8451));
    LB_Search->setText(MessageText(5002) + u':');
    RBtn_ProjCS->setText(MessageText(8447));
    RBtn_GeoCS->setText(MessageText(8448));
    RBtn_UserCS->setText(MessageText(8444));
    RBtn_UnknownCS->setText(MessageText(8449));
    ButtonOK->setText(MessageText(1651));
    ButtonCancel->setText(MessageText(1652));
    Btn_Help->setText(MessageText(3005));
}

void TDlgEPSGForGoogle::CallHelp()
{
    ShowHelpTopic(TDlgEPSGForGoogle_impl::kHelpTopic);
}

bool TDlgEPSGForGoogle::EasyMode() const
{
    return RBtn_EasyMode->isChecked();
}

bool TDlgEPSGForGoogle::DoNotShowAgain() const
{
    return Check_DoNotShowAgain->isChecked();
}

void TDlgEPSGForGoogle::FillLists()
{
    using namespace TDlgEPSGForGoogle_impl;
    QList<QPair<QString, qint32>> geographic, projected, user;
    for (const auto& entry : TEGISCoordinateSystem::CatalogueSystems(true))
        geographic.append({entry.Name, entry.EPSG});
    for (const auto& entry : TEGISCoordinateSystem::CatalogueSystems(false))
        projected.append({entry.Name, entry.EPSG});
    QList<TEGISPRJCoordinateSystem> files;
    ListPRJCoordinateSystems(files);
    for (const TEGISPRJCoordinateSystem& file : std::as_const(files))
        user.append({file.Text, file.System.EPSG()});
    fillCombo(Cbx_GeoCS, geographic);
    fillCombo(Cbx_ProjCS, projected);
    fillCombo(Cbx_UserCS, user);
    FAllSystems.clear();
    // The order decides which code a duplicate name keeps: geographic before projected before
    // user-defined. If a file has the name of a catalogue system, the search list offers the
    // catalogue's code, while Cbx_UserCS still offers the file's.
    for (const auto* list : {&geographic, &projected, &user}) {
        for (const auto& entry : *list) {
            if (!FAllSystems.contains(entry.first))
                FAllSystems.insert(entry.first, entry.second);
        }
    }
    FillSearchList();
}

// Rebuilds the rows from FAllSystems for the current search text, in the map's name order. The
// text may stand anywhere in the name and case is ignored: "utm" would keep a name such as "WGS 84
// / UTM zone 32N". An empty text keeps every system.
void TDlgEPSGForGoogle::FillSearchList()
{
    const QString search = Edit_Search->text().toUpper();
    ListView_AllSystems->clear();
    for (auto it = FAllSystems.cbegin(); it != FAllSystems.cend(); ++it) {
        if (search.isEmpty() || it.key().toUpper().contains(search)) {
            auto* item = new QListWidgetItem(it.key(), ListView_AllSystems);
            item->setData(Qt::UserRole, it.value());
        }
    }
    // Clearing the list also dropped the selection, so the button state has to be worked out
    // again.
    UpdateOKButton();
}

void TDlgEPSGForGoogle::ShowMode()
{
    // Both panels cover the same rectangle of the dialog, so one has to be hidden whenever the
    // other is shown.
    Panel_Search->setVisible(RBtn_EasyMode->isChecked());
    Panel_Detail->setVisible(!RBtn_EasyMode->isChecked());
    UpdateOKButton();
}

// A change of kind calls this twice, for the button that goes off and for the one that comes on;
// the state after the second call counts. With RBtn_UnknownCS checked all three combos are
// disabled.
void TDlgEPSGForGoogle::EnableKindLists()
{
    Cbx_ProjCS->setEnabled(RBtn_ProjCS->isChecked());
    Cbx_GeoCS->setEnabled(RBtn_GeoCS->isChecked());
    Cbx_UserCS->setEnabled(RBtn_UserCS->isChecked());
    UpdateOKButton();
}

void TDlgEPSGForGoogle::UpdateOKButton()
{
    if (RBtn_EasyMode->isChecked()) {
        // A current row alone is not enough, because Qt can make a row current without selecting
        // it, for example when the list receives the focus.
        ButtonOK->setEnabled(ListView_AllSystems->currentItem() != nullptr
                             && !ListView_AllSystems->selectedItems().isEmpty());
        return;
    }
    for (const auto& [button, combo] :
         {std::pair{RBtn_ProjCS, Cbx_ProjCS}, std::pair{RBtn_GeoCS, Cbx_GeoCS}, std::pair{RBtn_UserCS, Cbx_UserCS}}) {
        if (button->isChecked()) {
            // Index -1 means that the combo has no entries or no choice, so there is no code to
            // take over.
            ButtonOK->setEnabled(combo->currentIndex() >= 0);
            return;
        }
    }
}

void TDlgEPSGForGoogle::OKClick()
{
    // Remains 0 for RBtn_UnknownCS, which the loop over the three kinds leaves out.
    qint32 code = 0;
    if (RBtn_EasyMode->isChecked()) {
        if (const QListWidgetItem* item = ListView_AllSystems->currentItem())
            code = item->data(Qt::UserRole).toInt();
    } else {
        for (const auto& [button, combo] : {std::pair{RBtn_ProjCS, Cbx_ProjCS}, std::pair{RBtn_GeoCS, Cbx_GeoCS},
                                            std::pair{RBtn_UserCS, Cbx_UserCS}}) {
            if (button->isChecked() && combo->currentIndex() >= 0)
                code = combo->currentData().toInt();
        }
    }
    // The only place that changes FCode after construction, so a cancelled dialog still reports
    // the code it was opened with.
    FCode = code;
    SetModalResult(mrOk);
}

// Lets the user go from typing straight to the results: Down in the search field moves the focus
// to the list. Returning true consumes the key so that the line edit does not handle it as well;
// other events go on to the base class.
bool TDlgEPSGForGoogle::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == Edit_Search && Event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Down) {
        ListView_AllSystems->setFocus();
        if (!ListView_AllSystems->currentItem() && ListView_AllSystems->count() > 0)
            ListView_AllSystems->setCurrentRow(0);
        return true;
    }
    return TKolvexDlgForm::eventFilter(Watched, Event);
}

void RegisterEPSGForMapDialog()
{
    RegisterKolvexDialog(kdlg_EPSGForMap, [](TKDialogArguments& Arguments) {
        // The handler receives the general argument type. Arguments of another type end as a
        // cancel, without a dialog being created.
        auto* arguments = dynamic_cast<TKEPSGForMapArguments*>(&Arguments);
        if (!arguments)
            return mrCancel;
        auto* dialog = TKolvexSubForm::Create<TDlgEPSGForGoogle>(arguments->Code, arguments->EasyMode,
                                                                 GetDialogParentForm());
        dialog->MoveToParentCenter();
        const TModalResult result = dialog->ShowModal();
        // The results have to be read before Free releases the dialog. On any other result the
        // caller's arguments keep their values.
        if (result == mrOk) {
            arguments->Code = dialog->Code();
            arguments->EasyMode = dialog->EasyMode();
            arguments->DoNotShowAgain = dialog->DoNotShowAgain();
        }
        dialog->Free();
        return result;
    });
}

void RemoveEPSGForMapDialog()
{
    // Counterpart of the registration: puts an empty handler under the same id.
    RegisterKolvexDialog(kdlg_EPSGForMap, {});
}
