/*
 * Edits a data type, a measurement program that depends on it, and an optional number of
 * significant figures. A new data type is stored first, then the program list is rebuilt from the
 * object, and last the tree names are refreshed. The dialog button takes the same path, because it
 * only changes the text of the data type field. FillEdits loads the controls from the object.
 */
#include "reports/frames/FRM_ReportLaborLineMesProg.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "reports/frames/ReportFrameControls.h"
#include "reports/kinds/TK_ReportLaborLine.h"
#include "reports/kinds/TK_ReportLaborLineMesProg.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>

using namespace Qt::StringLiterals;

namespace FRM_ReportLaborLineMesProg_impl {
namespace {

constexpr quint16 kChangePicture = 203;
// Passed both to the selection dialog and to the setup of the displayed entry; the two calls have
// to use the same value to refer to the same list.
constexpr qint32 PR_Report = 71;

} // namespace
} // namespace FRM_ReportLaborLineMesProg_impl

TKFRM_ReportLaborLineMesProg::TKFRM_ReportLaborLineMesProg(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_ReportLaborLineMesProg_impl;
    LBDatType = MakeFrameLabel(FramePanel(), "LBDatType", CaptionColon(6420), 8, 11);
    Leg1 = new TKolvexImage(FramePanel());
    Leg1->setObjectName(u"Leg1"_s);
    Leg1->setGeometry(130, 10, 16, 16);
    Edit_DatType = new TKolvexBtnEdit(FramePanel());
    Edit_DatType->setObjectName(u"Edit_DatType"_s);
    Edit_DatType->SetBtnType(bt_3Dots);
    Edit_DatType->setGeometry(150, 8, 162, 21);
    LBMesprog = MakeFrameLabel(FramePanel(), "LBMesprog", CaptionColon(6569), 8, 38);
    Cbx_Messprogramm = MakeFrameDropDownList(FramePanel(), "Cbx_Messprogramm", 150, 35, 162);
    cbx_UseSignifikant = MakeFrameCheckBox(FramePanel(), "cbx_UseSignifikant", MessageText(5697), 8, 64, 220);
    tbx_SignifikantAnzahl = new TKolvexSpinEdit(FramePanel());
    tbx_SignifikantAnzahl->setObjectName(u"tbx_SignifikantAnzahl"_s);
    tbx_SignifikantAnzahl->setGeometry(240, 62, 72, 21);
    // The range 2 to 100 fits the quint8 the number is cast to when stored.
    tbx_SignifikantAnzahl->SetMinValue(2);
    tbx_SignifikantAnzahl->SetMaxValue(100);
    SetPropertyTag(Edit_DatType, TKClass_ReportLaborLineMesProg::PropDatType);
    SetPropertyTag(Cbx_Messprogramm, TKClass_ReportLaborLineMesProg::PropMesProgName);
    SetPropertyTag(cbx_UseSignifikant, TKClass_ReportLaborLineMesProg::PropUseSignifikant);
    SetPropertyTag(tbx_SignifikantAnzahl, TKClass_ReportLaborLineMesProg::PropSignifikantAnzahl);
    SetDesignSize(320, 90);

    Edit_DatType->OnBtnClick = [this](QObject*) { EditDatTypeBtnClick(); };
    connect(Edit_DatType, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (Edit<TKClass_ReportLaborLineMesProg>(kChangePicture, [&](TKClass_ReportLaborLineMesProg& program) {
                // The field shows a text with the key in square brackets, and only the bracketed
                // part is stored. This has to come before FillPrograms, which reads the data type
                // from the object, not from the field. The TKFrameSetup object spans the refill,
                // since changing the list can emit currentIndexChanged.
                program.SetDatType(ExtractBracketed(text, u'[', u']'));
                const TKFrameSetup setup(this);
                FillPrograms();
            }))
            RefreshNames();
    });
    connect(Cbx_Messprogramm, &QComboBox::currentIndexChanged, this, [this] {
        // An emptied combo box reports index -1; returning here keeps that from being stored as a
        // program name.
        if (Cbx_Messprogramm->currentIndex() < 0)
            return;
        if (Edit<TKClass_ReportLaborLineMesProg>(kChangePicture, [&](TKClass_ReportLaborLineMesProg& program) {
                program.SetMesProgName(ProgramOfItem(Cbx_Messprogramm->currentText()));
            }))
            RefreshNames();
    });
    connect(cbx_UseSignifikant, &QAbstractButton::toggled, this, [this](bool on) {
        tbx_SignifikantAnzahl->setEnabled(on);
        Edit<TKClass_ReportLaborLineMesProg>(kChangePicture,
                                             [&](TKClass_ReportLaborLineMesProg& program) { program.SetUseSignifikant(on); });
    });
    connect(tbx_SignifikantAnzahl, &QLineEdit::textChanged, this, [this] {
        Edit<TKClass_ReportLaborLineMesProg>(kChangePicture, [&](TKClass_ReportLaborLineMesProg& program) {
            program.SetSignifikantAnzahl(quint8(tbx_SignifikantAnzahl->CheckedIntValue()));
        });
    });
}

void TKFRM_ReportLaborLineMesProg::FillPrograms()
{
    const auto* program = PropertyObjectAs<TKClass_ReportLaborLineMesProg>();
    if (!program)
        return;
    // The items are filled before the selection, because the stored program can only be selected
    // once the list for its data type is there.
    FillProgramItems(Cbx_Messprogramm, MeasurementDescriptionFor(GetPropertyClassObject()), program->DatType());
    SelectProgramItem(Cbx_Messprogramm, program->MesProgName());
}

// Refreshes two tree nodes, the program's own and that of the line above it, if there is one. The
// property object is used without a null test, so call this only after Edit has reported success,
// as both handlers do.
void TKFRM_ReportLaborLineMesProg::RefreshNames()
{
    TK_Kolvex* program = GetPropertyClassObject();
    program->TreeViewUI_RefreshNodeName();
    if (TK_Kolvex* line = program->GetParentClass(TK_KolvexClass::Of<TKClass_ReportLaborLine>()))
        line->TreeViewUI_RefreshNodeName();
}

void TKFRM_ReportLaborLineMesProg::EditDatTypeBtnClick()
{
    using namespace FRM_ReportLaborLineMesProg_impl;
    if (FInSetup || !PropertyObjectAs<TKClass_ReportLaborLineMesProg>())
        return;
    // The dialog changes a local copy. Nothing is written to the object here: when the entry is
    // accepted and alters the field, the textChanged handler stores it.
    QString entry = Edit_DatType->Text();
    if (SelectTableDialog(FPropKolvex, TKClass_ReportLaborLineMesProg::PropDatType, PR_Report, {}, MessageText(3141),
                          MessageText(2380), entry, GetCenterPos()))
        SetTableListEntry(entry, Edit_DatType, Leg1);
}

void TKFRM_ReportLaborLineMesProg::FillEdits()
{
    using namespace FRM_ReportLaborLineMesProg_impl;
    const auto* program = PropertyObjectAs<TKClass_ReportLaborLineMesProg>();
    if (!program)
        return;
    SetupTableListEntry(program->DatType(), PR_Report, Edit_DatType, Leg1, TKClass_ReportLaborLineMesProg::PropDatType,
                        {});
    FillPrograms();
    cbx_UseSignifikant->setChecked(program->UseSignifikant());
    tbx_SignifikantAnzahl->SetIntValue(program->SignifikantAnzahl());
    // Set directly because toggled fires only on a change: with a fresh, unchecked box and a
    // stored false there is no signal, and the number would stay enabled.
    tbx_SignifikantAnzahl->setEnabled(program->UseSignifikant());
}

void TKFRM_ReportLaborLineMesProg::FillHelpValues() { Edit_DatType->setText(MessageText(6420)); }
