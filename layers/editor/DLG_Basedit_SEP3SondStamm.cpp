/*
 * Shows the head data of one data sequence in a modal dialog and writes the changes back into its
 * register record. ShowSoundingHeadData finds the record and hands it to the dialog before showing
 * it, because the first show event loads the fields from it. The record stores the method as a
 * code and the date as day-month-year text, while the controls show a long text and the configured
 * date format, so loading and OK convert in opposite directions. OK checks the inputs first and
 * writes afterwards, so a refused input leaves the record unchanged.
 */
#include "layers/editor/DLG_Basedit_SEP3SondStamm.h"

#include "core/messages/MessageText.h"
#include "core/util/DateSettings.h"
#include "core/util/DateUtils.h"
#include "core/util/NumberUtils.h"
#include "projects/TK_KolvexObject.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_Record.h"
#include "ui/controls/KVEdit.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <utility>

using namespace Qt::StringLiterals;

namespace DLG_Basedit_SEP3SondStamm_impl {
namespace {

const QString kMethodDictionary = u"S3LOGART"_s;

// Looked up anew at each use and possibly null, so callers test the result before using it.
IKolvexDictionary* methodDictionary()
{
    return GetDictionaryByDescriptor(kMethodDictionary);
}

QLabel* label(QWidget* parent, const QString& text, const QRect& geometry)
{
    auto* result = new QLabel(text, parent);
    result->setGeometry(geometry);
    return result;
}

TKolvexEdit* textEdit(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* edit = new TKolvexEdit(parent);
    edit->setObjectName(name);
    edit->SetMaxLength(254);
    edit->setGeometry(geometry);
    return edit;
}

// Automatic checking stays off while the user types; ButtonOKClick switches it on just around its
// own IsValid call.
TRealEdit* depthEdit(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* edit = new TRealEdit(parent);
    edit->setObjectName(name);
    edit->SetSigned(false);
    edit->SetMaxVor(6);
    edit->SetMaxDec(2);
    edit->SetAutoCheckValid(false);
    edit->setGeometry(geometry);
    return edit;
}

} // namespace
} // namespace DLG_Basedit_SEP3SondStamm_impl

TDlgS3S::TDlgS3S(QWidget* owner) : TKolvexDlgForm(owner)
{
    using namespace DLG_Basedit_SEP3SondStamm_impl;
    setObjectName(u"DlgS3S"_s);
    label(this, u"Messfirma:"_s, {8, 10, 200, 21});
    EDBMFirma = textEdit(this, u"EDBMFirma"_s, {210, 8, 330, 24});
    label(this, u"Datum der Messung:"_s, {8, 40, 200, 21});
    EDDatum = new TKolvexPictureEdit(this);
    EDDatum->setObjectName(u"EDDatum"_s);
    EDDatum->SetInputDate(true);
    EDDatum->SetAutoCheckValid(false);
    EDDatum->setGeometry(210, 38, 100, 24);
    label(this, u"Anfang der Messung:"_s, {8, 70, 200, 21});
    REAnfang = depthEdit(this, u"REAnfang"_s, {210, 68, 100, 24});
    label(this, u"in m. unter Ansatzpunkt"_s, {318, 70, 220, 21});
    label(this, u"Ende der Messung:"_s, {8, 100, 200, 21});
    REEnde = depthEdit(this, u"REEnde"_s, {210, 98, 100, 24});
    label(this, u"in m. unter Ansatzpunkt"_s, {318, 100, 220, 21});
    label(this, u"Messmethode:"_s, {8, 130, 200, 21});
    CBMeth = new TKolvexLookupCombo(this);
    CBMeth->setObjectName(u"CBMeth"_s);
    CBMeth->SetAllowEdit(false);
    CBMeth->SetAutoCheckValid(false);
    CBMeth->setGeometry(210, 128, 330, 24);
    label(this, u"Notiz, Bemerkung zur Messung, Messeinheit:"_s, {8, 160, 330, 21});
    EDNotiz = textEdit(this, u"EDNotiz"_s, {8, 182, 532, 24});
    label(this, u"Ergebnis der Messung:"_s, {8, 212, 330, 21});
    EDRes = textEdit(this, u"EDRes"_s, {8, 234, 532, 24});
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setDefault(true);
    ButtonOK->setGeometry(382, 270, 75, 25);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonCancel->setGeometry(465, 270, 75, 25);
    resize(548, 304);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

// FormCreate uses the buttons, the date edit and the combo, so it runs here, after the constructor
// has built them.
void TDlgS3S::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    FormCreate();
}

void TDlgS3S::SetControlResources()
{
    setWindowTitle(MessageText(2310));
    ButtonOK->setText(MessageText(1651));
    ButtonCancel->setText(MessageText(1652));
}

void TDlgS3S::FormCreate()
{
    SetControlResources();
    EDDatum->SetEditMask(KolvexDateSettings().DateEditMask);
    CBMeth->clear();
    // The empty entry lets the user choose no method: ButtonOKClick accepts just texts found in
    // this list, and the empty text must be one of them.
    CBMeth->addItem(QString());
    if (IKolvexDictionary* dictionary = DLG_Basedit_SEP3SondStamm_impl::methodDictionary())
        CBMeth->addItems(dictionary->GetDefaultLongs());
}

void TDlgS3S::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    // The flag is set on the first show, so a later show does not load the record again over
    // inputs already made.
    if (!std::exchange(FActivated, true))
        FormActivate();
}

void TDlgS3S::FormActivate()
{
    if (!TheDS)
        return;
    EDBMFirma->SetText(TheDS->GetValue(FieldFirm));
    const QString date = TheDS->GetValue(FieldDate);
    // Text that is not a day-month-year date shows as an empty field.
    EDDatum->SetText(IsDMYDateText(date) ? DMYToConfiguredText(date) : QString());
    for (const auto& [edit, field] : {std::pair{REAnfang, FieldStart}, std::pair{REEnde, FieldEnd}}) {
        double value = 0;
        // A stored text that is no number leaves the edit empty rather than showing 0, which would
        // look like a real depth.
        if (StrToRealChecked(TheDS->GetValue(field), value))
            edit->SetValue(value);
        else
            edit->SetText(QString());
    }
    const QString code = TheDS->GetValue(FieldMethod);
    QString longText;
    IKolvexDictionary* dictionary = DLG_Basedit_SEP3SondStamm_impl::methodDictionary();
    // Without a dictionary or a matching long text the raw code is shown, so the user still sees
    // what is stored. ButtonOKClick accepts such a text only if the combo lists it.
    if (!dictionary || code.isEmpty() || !dictionary->GetDefaultLongText(code, longText))
        longText = code;
    CBMeth->SetText(longText);
    EDNotiz->SetText(TheDS->GetValue(FieldNote));
    EDRes->SetText(TheDS->GetValue(FieldResult));
    // Cancel is not in this list, so the dialog can still be closed by button when the data is
    // only shown.
    for (QWidget* input : std::initializer_list<QWidget*>{EDBMFirma, EDDatum, REAnfang, REEnde, CBMeth, EDNotiz,
                                                          EDRes, ButtonOK})
        input->setEnabled(EditMode);
}

void TDlgS3S::ButtonOKClick()
{
    if (!TheDS || !EditMode)
        return;
    // The check is switched on for this one call and off again before the focus moves back to the
    // edit.
    EDDatum->SetAutoCheckValid(true);
    const bool dateValid = EDDatum->IsValid();
    EDDatum->SetAutoCheckValid(false);
    if (!dateValid) {
        EDDatum->setFocus();
        return;
    }
    for (TRealEdit* edit : {REAnfang, REEnde}) {
        edit->SetAutoCheckValid(true);
        const bool valid = edit->IsValid();
        edit->SetAutoCheckValid(false);
        if (!valid) {
            edit->setFocus();
            return;
        }
    }
    const auto refuseMethod = [this] {
        MsgBoxOK(MessageText(1636), MessageText(1635), mtWarning);
        CBMeth->setFocus();
    };
    const QString method = CBMeth->Text();
    // The exact match includes the empty entry. A raw code shown for lack of a long text fails
    // here unless it is also an entry.
    if (CBMeth->findText(method, Qt::MatchExactly) < 0) {
        refuseMethod();
        return;
    }
    QString code;
    // An empty method skips the lookup and leaves the code empty, which clears the field. Any
    // other text must lead back to a code, or nothing is written.
    if (!method.isEmpty()) {
        IKolvexDictionary* dictionary = DLG_Basedit_SEP3SondStamm_impl::methodDictionary();
        if (!dictionary || !dictionary->FindCodeByLongText(method, code)) {
            refuseMethod();
            return;
        }
    }
    TheDS->SetValue(FieldFirm, EDBMFirma->Text());
    const double date = EDDatum->GetDate();
    // A date value of 0 stands for no date and is stored as empty text, not as a converted day.
    TheDS->SetValue(FieldDate, date != 0 ? DateToStrDMY(date) : QString());
    // Keeps an empty depth apart from a depth of zero: an empty edit stores empty text, a typed 0
    // stores the number.
    const auto depthText = [](TRealEdit* edit) {
        return edit->Text().trimmed().isEmpty() ? QString() : FloatToStrDot(edit->Value());
    };
    TheDS->SetValue(FieldStart, depthText(REAnfang));
    TheDS->SetValue(FieldEnd, depthText(REEnde));
    TheDS->SetValue(FieldMethod, code);
    TheDS->SetValue(FieldNote, EDNotiz->Text());
    TheDS->SetValue(FieldResult, EDRes->Text());
    // Only a record in the plain read state is marked as updated; one in another state keeps that
    // state.
    if (TheDS->RecordState() == trst_read)
        TheDS->SetRecordState(trst_update);
    SetModalResult(mrOk);
}

bool ShowSoundingHeadData(TKClass_KolvexObject* Object, const QString& DataSeqDesc, bool EditMode)
{
    TKClass_Record* record = Object ? Object->DATASEQ_ReturnSndRegRecord(DataSeqDesc) : nullptr;
    if (!record)
        return false;
    // The fields are set before ShowModal because FormActivate reads them during the first show.
    // The result is taken before Free, after which the dialog must not be used.
    auto* dialog = TKolvexSubForm::Create<TDlgS3S>(QApplication::activeWindow());
    dialog->SndDesc = DataSeqDesc;
    dialog->TheLocObj = Object;
    dialog->TheDS = record;
    dialog->EditMode = EditMode;
    const bool ok = dialog->ShowModal() == mrOk;
    dialog->Free();
    return ok;
}
