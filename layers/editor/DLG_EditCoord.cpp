/*
 * Edits an object's coordinates together with their reference system and shows the same point
 * converted into further systems. The outer functions check the table and its fields, describe the
 * target systems and pass everything to the dialog before Setup, which loads the record. A changed
 * system or value refreshes the converted rows, and OK writes the inputs and the converted values
 * to the record and collects the pairs written. FInSetup silences the signal handlers while code,
 * not the user, changes the controls. With the special function active, a map sheet entry is also
 * checked against the sheets found for the point.
 */
#include "layers/editor/DLG_EditCoord.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/FloatText.h"
#include "core/util/NumberUtils.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "db/project/PJ_MapServices.h"
#include "projects/TK_KolvexObject.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

// X_NK and Y_NK are negated decimal counts: ConvertedPoint turns the sign again, so -3 rounds to
// three decimals.
TDestCoordSystemDef::TDestCoordSystemDef(qint32 DestEPSGCode, const QString& DestFieldX, const QString& DestFieldY,
                                         qint32 X_NK, qint32 Y_NK, TFieldUpdateOption FieldUpdateOption)
    : FDestEPSGCode(DestEPSGCode), FDestFieldX(DestFieldX), FDestFieldY(DestFieldY), FX_NK(X_NK), FY_NK(Y_NK),
      FFieldUpdateOption(FieldUpdateOption)
{
}

TDestCoordSystemDef::TDestCoordSystemDef(qint32 DestEPSGCode) : FDestEPSGCode(DestEPSGCode) {}

TDLG_GetCoordinates::TDLG_GetCoordinates(QWidget* owner) : TKolvexToolDlg(owner)
{
    setObjectName(u"DLG_GetCoordinates"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel_Input = new QWidget(this);
    Panel_Input->setObjectName(u"Panel_Input"_s);
    Panel_Input->setFixedHeight(100);
    LB_CoordSystem = new QLabel(Panel_Input);
    LB_CoordSystem->setGeometry(8, 8, 140, 21);
    CBx_Systems = new QComboBox(Panel_Input);
    CBx_Systems->setObjectName(u"CBx_Systems"_s);
    CBx_Systems->setGeometry(150, 8, 300, 24);
    LBX = new QLabel(u"X:"_s, Panel_Input);
    LBX->setGeometry(8, 40, 30, 21);
    Edit_X = new QDoubleSpinBox(Panel_Input);
    Edit_X->setObjectName(u"Edit_X"_s);
    Edit_X->setGeometry(40, 40, 160, 24);
    LBY = new QLabel(u"Y:"_s, Panel_Input);
    LBY->setGeometry(8, 70, 30, 21);
    Edit_Y = new QDoubleSpinBox(Panel_Input);
    Edit_Y->setObjectName(u"Edit_Y"_s);
    Edit_Y->setGeometry(40, 70, 160, 24);
    for (QDoubleSpinBox* edit : {Edit_X, Edit_Y}) {
        // A double spin box starts with a range of 0 to 99.99 and would clamp real coordinates.
        // The full range holds until SetInputRanges finds the extent of a system.
        edit->setRange(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
        edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    }
    layout->addWidget(Panel_Input);

    Panel_Main = new QWidget(this);
    Panel_Main->setObjectName(u"Panel_Main"_s);
    auto* mainLayout = new QVBoxLayout(Panel_Main);
    mainLayout->setContentsMargins(4, 4, 4, 4);
    Panel_FESK = new QWidget(Panel_Main);
    Panel_FESK->setObjectName(u"Panel_FESK"_s);
    Panel_FESK->setFixedHeight(60);
    auto* sheetLabel = new QLabel(u"Bohrpunktkarte:"_s, Panel_FESK);
    sheetLabel->setGeometry(4, 8, 120, 21);
    Cbx_Bohrpunktkarte = new QComboBox(Panel_FESK);
    Cbx_Bohrpunktkarte->setObjectName(u"Cbx_Bohrpunktkarte"_s);
    // Editable, so that a stored sheet can be shown and typed even when it is not among the
    // proposals.
    Cbx_Bohrpunktkarte->setEditable(true);
    Cbx_Bohrpunktkarte->setGeometry(130, 8, 200, 24);
    IMG_Valid = new QLabel(Panel_FESK);
    IMG_Valid->setObjectName(u"IMG_Valid"_s);
    IMG_Valid->setGeometry(336, 12, 16, 16);
    mainLayout->addWidget(Panel_FESK);
    Panel_MoreCoordSystems = new QWidget(Panel_Main);
    Panel_MoreCoordSystems->setObjectName(u"Panel_MoreCoordSystems"_s);
    auto* listLayout = new QVBoxLayout(Panel_MoreCoordSystems);
    listLayout->setContentsMargins(0, 0, 0, 0);
    FCoordViewerList = new TKolvexCxTreeList(Panel_MoreCoordSystems);
    FCoordViewerList->setObjectName(u"CoordViewerList"_s);
    FCoordViewerList->SimpleView();
    FCoordViewerList->setRootIsDecorated(false);
    FCoordViewerList->AddColumn(MessageText(8563), 150);
    FCoordViewerList->AddColumn(u"X"_s, 150);
    FCoordViewerList->AddColumn(u"Y"_s, 150);
    listLayout->addWidget(FCoordViewerList);
    mainLayout->addWidget(Panel_MoreCoordSystems);
    layout->addWidget(Panel_Main);

    Panel_Bottom = new QWidget(this);
    Panel_Bottom->setObjectName(u"Panel_Bottom"_s);
    Panel_Bottom->setFixedHeight(40);
    ButtonOK = new QPushButton(Panel_Bottom);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setGeometry(290, 8, 75, 25);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(Panel_Bottom);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonCancel->setGeometry(373, 8, 75, 25);
    layout->addWidget(Panel_Bottom);
    resize(460, 190);
    // Comes after the tree list and its columns, because it renames column 0.
    SetControlResources();

    // A new system changes the allowed ranges and the map sheets as well as the converted rows,
    // hence the full recalculation; a changed X or Y below refreshes just the rows.
    connect(CBx_Systems, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup)
            Recalculate();
    });
    for (QDoubleSpinBox* edit : {Edit_X, Edit_Y})
        connect(edit, &QDoubleSpinBox::valueChanged, this, [this] {
            if (!FInSetup)
                RefreshConversionList();
        });
    connect(Cbx_Bohrpunktkarte, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (FInSetup)
            return;
        // Typed text counts as plausible when it is empty or equals a list entry. The result
        // decides whether OK is available.
        FDataPlausible = text.isEmpty() || Cbx_Bohrpunktkarte->findText(text) >= 0;
        ShowPlausibility();
        UpdateEnabled();
    });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TDLG_GetCoordinates::SetControlResources()
{
    setWindowTitle(MessageText(2753));
    ButtonOK->setText(MessageText(1651));
    ButtonCancel->setText(MessageText(1652));
    LB_CoordSystem->setText(MessageText(8563) + u':');
    FCoordViewerList->ChangeColumnName(0, MessageText(8563));
}

// Only the names are kept here. Setup and ButtonOKClick look them up, so this call has to come
// before Setup.
void TDLG_GetCoordinates::SetFields(const QString& MainTabDesc, const QString& EPSGCodeField,
                                    const QString& XCoordField, const QString& YCoordField)
{
    FMainTabDesc = MainTabDesc;
    FEPSGCodeField = EPSGCodeField;
    FXCoordField = XCoordField;
    FYCoordField = YCoordField;
}

// Uses read-only for X and Y because UpdateEnabled sets their enabled state from the chosen
// system; with the enabled state used for both purposes, one would undo the other.
void TDLG_GetCoordinates::SetEditable(bool Editable)
{
    FEditable = Editable;
    Edit_X->setReadOnly(!Editable);
    Edit_Y->setReadOnly(!Editable);
    CBx_Systems->setEnabled(Editable);
}

void TDLG_GetCoordinates::SetCoordDictionary(IKolvexDictionary* Dictionary)
{
    FCoordDictionary = Dictionary;
    // Clearing and filling the box would otherwise start a recalculation through its signal. The
    // earlier value is restored at the end instead of false, so a call made during a setup does
    // not end that setup early.
    const bool wasInSetup = std::exchange(FInSetup, true);
    CBx_Systems->clear();
    if (Dictionary)
        for (const QString& longText : Dictionary->GetDefaultLongs()) {
            QString code;
            // A long text without a code is left out, since the code kept as item data is what
            // Setup, InputEPSGCode and the record work with.
            if (Dictionary->FindCodeByLongText(longText, code))
                CBx_Systems->addItem(longText, code);
        }
    CBx_Systems->setCurrentIndex(-1);
    FInSetup = wasInSetup;
}

TKClass_Record* TDLG_GetCoordinates::HeadRecord() const
{
    return FKolvexObject ? FKolvexObject->GENDATA_FindRecord(FMainTabDesc) : nullptr;
}

// Loads the record into the controls. Fields, dictionary, object and target systems must be set
// beforehand: the stored code is searched among the entries of CBx_Systems, and the target systems
// decide which panels appear and how tall the dialog is.
void TDLG_GetCoordinates::Setup()
{
    FInSetup = true;
    const TKClass_Record* record = HeadRecord();
    const TKClass_Table* table = FKolvexObject ? FKolvexObject->TABLES_FindTable(FMainTabDesc) : nullptr;
    const TKClass_FieldDefs* defs = table ? table->GetFieldDefs() : nullptr;
    const auto load = [&](QDoubleSpinBox* edit, const QString& field) {
        const TKClass_FieldDef* def = defs ? defs->FindFieldDef(field) : nullptr;
        // The decimals come before the value because the spin box rounds what it is given: with
        // two decimals 4.567 becomes 4.57. A field without a definition gets two.
        edit->setDecimals(def ? qMax(0, qint32(def->Field_Dec())) : 2);
        double value = 0;
        const bool ok = record && StrToRealChecked(record->GetValue(field), value);
        edit->setValue(ok ? value : 0);
    };
    load(Edit_X, FXCoordField);
    load(Edit_Y, FYCoordField);
    const QString code = record ? record->GetValue(FEPSGCodeField).trimmed() : QString();
    qint32 selected = -1;
    // An empty stored code skips the search and leaves no system selected, as does a code the
    // dictionary does not list.
    for (int i = 0; i < CBx_Systems->count() && !code.isEmpty(); ++i)
        if (CBx_Systems->itemData(i).toString().compare(code, Qt::CaseInsensitive) == 0) {
            selected = i;
            break;
        }
    CBx_Systems->setCurrentIndex(selected);
    // Follows the loading of values and system, so that Recalculate below already works with
    // values that lie in the range.
    SetInputRanges();
    const bool fesk = SpecialFunctionFNetworkFESK();
    const bool more = !FDestCoords.isEmpty();
    Panel_Main->setVisible(more || fesk);
    if (more || fesk) {
        Cbx_Bohrpunktkarte->clear();
        // Has to come before Recalculate, because RefreshMapSheets takes the text in the box as
        // the entry to keep and judge.
        if (fesk && record)
            Cbx_Bohrpunktkarte->setEditText(record->GetValue(u"BOHRPUNKTK"_s));
        Recalculate();
        Panel_MoreCoordSystems->setVisible(more);
        Panel_FESK->setVisible(fesk);
    }
    // The fixed panels give 100 and 40. The dialog is 190 high on its own, 340 with target
    // systems, 250 with the map sheet and 400 with both.
    int height = Panel_Input->height() + Panel_Bottom->height() + (more ? 200 : 50);
    if (fesk)
        height += 60;
    resize(width(), height);
    UpdateEnabled();
    // From here on changes by the user reach the handlers.
    FInSetup = false;
}

// Returns -1 without a selection and for a code that is no whole number; callers treat a negative
// result as no system.
qint32 TDLG_GetCoordinates::InputEPSGCode() const
{
    if (CBx_Systems->currentIndex() < 0)
        return -1;
    bool ok = false;
    const qint32 code = CBx_Systems->currentData().toString().trimmed().toInt(&ok);
    return ok ? code : -1;
}

void TDLG_GetCoordinates::SetInputRanges()
{
    IKolvexGISPointValues* gis = KolvexGISPointValues();
    const qint32 code = InputEPSGCode();
    if (!gis || code < 0)
        return;
    const TKolvexCoordinateSystem system = gis->CoordinateSystemByEPSG(code);
    if (!system.Known || !system.HasExtent)
        return;
    // A value outside the new range is clamped by the spin box. That emits valueChanged, so
    // outside Setup the converted rows are built again with the clamped value.
    Edit_X->setRange(system.MinX, system.MaxX);
    Edit_Y->setRange(system.MinY, system.MaxY);
}

// Converts the current input into the target system and rounds it to the decimals of the target
// fields. X and Y are set even when the result is false, so callers must test the result before
// using them.
bool TDLG_GetCoordinates::ConvertedPoint(const TDestCoordSystemDef& Definition, double& X, double& Y) const
{
    const qint32 source = InputEPSGCode();
    X = Edit_X->value();
    Y = Edit_Y->value();
    if (source < 0)
        return false;
    // Equal codes need no conversion, so this case works without the GIS service and just rounds.
    if (Definition.FDestEPSGCode != source) {
        IKolvexGISPointValues* gis = KolvexGISPointValues();
        if (!gis)
            return false;
        try {
            gis->ConvertCoordinate2D(source, Definition.FDestEPSGCode, X, Y);
        } catch (const EKolvexError&) {
            return false;
        }
    }
    // With FX_NK at -3 the call rounds to 3 decimals, the precision of the target field.
    X = RoundToDecimals(X, -Definition.FX_NK);
    Y = RoundToDecimals(Y, -Definition.FY_NK);
    return true;
}

void TDLG_GetCoordinates::RefreshConversionList()
{
    Panel_MoreCoordSystems->setVisible(!FDestCoords.isEmpty());
    FCoordViewerList->clear();
    if (InputEPSGCode() < 0)
        return;
    IKolvexGISPointValues* gis = KolvexGISPointValues();
    for (const TDestCoordSystemDef& definition : std::as_const(FDestCoords)) {
        // A failed conversion still gets its row, with the system's name and empty coordinates, so
        // the user sees which target has no result.
        double x = 0;
        double y = 0;
        const bool ok = ConvertedPoint(definition, x, y);
        auto* node = new TKolvexCxTreeListNode;
        node->SetText(0, gis ? gis->CoordinateSystemByEPSG(definition.FDestEPSGCode).FriendlyName
                             : TKolvexCoordinateSystem().FriendlyName);
        node->SetText(1, ok ? FloatToStrShort(x) : QString());
        node->SetText(2, ok ? FloatToStrShort(y) : QString());
        FCoordViewerList->addTopLevelItem(node);
    }
}

// The order matters: the ranges may clamp X and Y, and the map sheets are looked up with the
// values after that. UpdateEnabled comes last because it reads the plausibility that
// RefreshMapSheets sets.
void TDLG_GetCoordinates::Recalculate()
{
    RefreshConversionList();
    SetInputRanges();
    if (SpecialFunctionFNetworkFESK())
        RefreshMapSheets();
    UpdateEnabled();
}

// Asks three GIS files for the sheet at the current point. The result is all or nothing: if one
// lookup throws, the proposals already found are dropped and false is returned. False means that
// no judgement is possible, which differs from true with empty proposals.
bool TDLG_GetCoordinates::MapSheetProposals(QStringList& Proposals) const
{
    Proposals.clear();
    IKolvexGISPointValues* gis = KolvexGISPointValues();
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSpecialFunctions* functions = config ? config->ConfigSpecialFunctions() : nullptr;
    const qint32 system = InputEPSGCode();
    if (!gis || !functions || system < 0)
        return false;
    const TKolvexFeskSettings& settings = functions->FeskSettings();
    // The pairs refer to the strings inside the settings and copy nothing.
    const std::pair<const QString&, const QString&> files[] = {{settings.GISTK25, settings.GISTK25FIELD},
                                                               {settings.GISDGK5, settings.GISDGK5FIELD},
                                                               {settings.GISTK2, settings.GISTK2FIELD}};
    try {
        for (const auto& [file, field] : files)
            Proposals.append(gis->GetFieldValueFromGISFile(file, field, system, Edit_X->value(), Edit_Y->value()));
    } catch (const EKolvexError&) {
        Proposals.clear();
        return false;
    }
    return true;
}

void TDLG_GetCoordinates::RefreshMapSheets()
{
    // Taken before the box is cleared, which would lose the text.
    const QString remembered = Cbx_Bohrpunktkarte->currentText();
    QStringList proposals;
    const bool known = MapSheetProposals(proposals);
    // Clearing and filling change the edit text, and its handler would judge a half-filled list.
    const bool wasInSetup = std::exchange(FInSetup, true);
    Cbx_Bohrpunktkarte->clear();
    // Unknown proposals leave the stored entry as the only one, plausible.
    FDataPlausible = !known || remembered.isEmpty() || proposals.contains(remembered);
    // An entry that was not proposed is kept and listed first. With "A" stored and "B", "0" and an
    // empty text proposed, the list becomes A, B and the entry is not plausible.
    if (!remembered.isEmpty() && !proposals.contains(remembered))
        Cbx_Bohrpunktkarte->addItem(remembered);
    // Empty texts and "0" are not offered as sheets, and a sheet reported by several files appears
    // once.
    for (const QString& proposal : std::as_const(proposals))
        if (!proposal.isEmpty() && proposal != u"0" && Cbx_Bohrpunktkarte->findText(proposal) < 0)
            Cbx_Bohrpunktkarte->addItem(proposal);
    const int selected = remembered.isEmpty() ? -1 : Cbx_Bohrpunktkarte->findText(remembered);
    Cbx_Bohrpunktkarte->setCurrentIndex(selected);
    // Reached with an empty entry, or with a stored "0" that was proposed but filtered out above;
    // the text is then put back without a selection.
    if (selected < 0)
        Cbx_Bohrpunktkarte->setEditText(remembered);
    FInSetup = wasInSetup;
    ShowPlausibility();
}

void TDLG_GetCoordinates::ShowPlausibility()
{
    // Images 364 and 420 of the program's property images; the style's pictures without them.
    const TKolvexImageList* images = GlobalImageList(kil_PropertyImagesMasked);
    QPixmap picture = images ? images->Pixmap(FDataPlausible ? 364 : 420) : QPixmap();
    if (picture.isNull())
        picture = style()
                      ->standardIcon(FDataPlausible ? QStyle::SP_DialogApplyButton : QStyle::SP_MessageBoxCritical)
                      .pixmap(16, 16);
    IMG_Valid->setPixmap(picture);
}

void TDLG_GetCoordinates::UpdateEnabled()
{
    // Without a usable system neither a range nor a conversion exists for X and Y, so they stay
    // disabled until one is chosen.
    const bool selected = InputEPSGCode() >= 0;
    Edit_X->setEnabled(selected);
    Edit_Y->setEnabled(selected);
    ButtonOK->setEnabled(FDataPlausible);
}

void TDLG_GetCoordinates::ButtonOKClick()
{
    TKClass_Record* record = HeadRecord();
    const TKClass_Table* table = FKolvexObject ? FKolvexObject->TABLES_FindTable(FMainTabDesc) : nullptr;
    const qint32 code = InputEPSGCode();
    const QString x = FloatToStrShort(Edit_X->value());
    const QString y = FloatToStrShort(Edit_Y->value());
    FModifiedField.clear();
    // Writes one field and notes it as "FIELD=value" for the caller. The position is looked up by
    // name, so a field the table does not have is not written to the record.
    const auto write = [&](const QString& field, const QString& value) {
        const qint32 index = table ? table->GetFieldDefs()->FindFieldIndex(field) : -1;
        if (record && index >= 0)
            record->SetValueCheckUpdate(index, value);
        FModifiedField.append(field + u'=' + value);
    };
    write(FXCoordField, x);
    write(FYCoordField, y);
    write(FEPSGCodeField, QString::number(code));
    for (const TDestCoordSystemDef& definition : std::as_const(FDestCoords)) {
        double dx = 0;
        double dy = 0;
        // Converts again from the inputs instead of reading the texts of the list. A target
        // without database fields is display only, and after a failed conversion its fields keep
        // their stored values.
        if (definition.HasDBTargetFields() && ConvertedPoint(definition, dx, dy)) {
            write(definition.FDestFieldX, FloatToStrShort(dx));
            write(definition.FDestFieldY, FloatToStrShort(dy));
        }
    }
    if (SpecialFunctionFNetworkFESK())
        write(u"BOHRPUNKTK"_s, Cbx_Bohrpunktkarte->currentText());
    SetModalResult(mrOk);
}

namespace DLG_EditCoord_impl {
namespace {

// One target system: its EPSG code and the names of the fields that receive the converted x and y.
struct TDestSpec {
    qint32 Code;
    const char16_t* X;
    const char16_t* Y;
};

// Checks the table, the system field, its dictionary and the target fields before the dialog is
// created, so an exception from these checks leaves no dialog behind. A missing object only
// returns false, while a missing table, field or dictionary throws.
bool showDialog(TKClass_KolvexObject* Object, QStringList* ModifiedFields, bool Editable, const QString& Table,
                const QString& SystemField, const QString& XField, const QString& YField,
                std::initializer_list<TDestSpec> Dests)
{
    // Cleared first, so the caller's list is empty after a cancel or an exception too.
    if (ModifiedFields)
        ModifiedFields->clear();
    if (!Object)
        return false;
    TKClass_Table* table = Object->TABLES_FindTable(Table);
    if (!table)
        throw EKolvexError::CreateResFmt(8502, {Table});
    const TKClass_FieldDefs* defs = table->GetFieldDefs();
    const TKClass_FieldDef* systemDef = defs->FindFieldDef(SystemField);
    if (!systemDef)
        throw EKolvexError::CreateResFmt(8472, {SystemField});
    IKolvexDictionary* dictionary =
        systemDef->Field_Dic().isEmpty() ? nullptr : table->GetTableStructure()->GetFieldDictionary(SystemField);
    if (!dictionary)
        throw EKolvexError::CreateRes(2737);
    QList<TDestCoordSystemDef> dests;
    for (const TDestSpec& spec : Dests) {
        const QString x = QString::fromUtf16(spec.X);
        const QString y = QString::fromUtf16(spec.Y);
        const TKClass_FieldDef* xDef = defs->FindFieldDef(x);
        if (!xDef)
            throw EKolvexError::CreateResFmt(8472, {x});
        const TKClass_FieldDef* yDef = defs->FindFieldDef(y);
        if (!yDef)
            throw EKolvexError::CreateResFmt(8472, {y});
        // The decimals are passed negated, as the definition expects: a field with 3 decimals
        // gives -3.
        dests.append(TDestCoordSystemDef(spec.Code, x, y, -qint32(xDef->Field_Dec()), -qint32(yDef->Field_Dec()),
                                         fuo_Override));
    }
    auto* dialog = TKolvexSubForm::Create<TDLG_GetCoordinates>(QApplication::activeWindow());
    dialog->SetFields(Table, SystemField, XField, YField);
    dialog->SetEditable(Editable);
    // The dictionary fills the system box, in which Setup then looks for the stored code.
    dialog->SetCoordDictionary(dictionary);
    dialog->SetKolvexObject(Object);
    for (const TDestCoordSystemDef& dest : std::as_const(dests))
        dialog->AddDestCoords(dest);
    dialog->Setup();
    if (QWidget* parent = dialog->parentWidget())
        dialog->move(parent->geometry().center() - dialog->rect().center());
    // The changed fields are copied out only on OK and before Free, since they belong to the
    // dialog.
    const bool ok = dialog->ShowModal() == mrOk;
    if (ok && ModifiedFields)
        ModifiedFields->append(dialog->ModifiedFields());
    dialog->Free();
    return ok;
}

} // namespace
} // namespace DLG_EditCoord_impl

// Each row names an EPSG code and the two fields for its converted values. Both fields must exist
// in PRA2STAM, otherwise the call throws before a dialog appears.
bool ShowCoordinatesDialog(TKClass_KolvexObject* Object, QStringList& ModifiedFields, bool Editable)
{
    return DLG_EditCoord_impl::showDialog(Object, &ModifiedFields, Editable, u"PRA2STAM"_s, u"EPSG"_s, u"XCOORD"_s,
                                          u"YCOORD"_s,
                                          {{25833, u"XCOORD_UTM", u"YCOORD_UTM"},
                                           {31468, u"XCOORD_4", u"YCOORD_4"},
                                           {31469, u"XCOORD_5", u"YCOORD_5"}});
}

// ModifiedFields may be null when the caller does not need the changes. For code 4326 LAENGE
// receives the x value and BREITE the y value.
bool ShowCoordinatesDialogSep3(TKClass_KolvexObject* Object, QStringList* ModifiedFields, bool Editable)
{
    return DLG_EditCoord_impl::showDialog(Object, ModifiedFields, Editable, u"S3STAMM"_s, u"KSYS"_s,
                                          u"XCOORD_ORI"_s, u"YCOORD_ORI"_s,
                                          {{4326, u"LAENGE", u"BREITE"},
                                           {4647, u"OST", u"NORD"},
                                           {31467, u"XCOORD", u"YCOORD"}});
}
