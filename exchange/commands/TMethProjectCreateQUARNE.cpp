/*
 * Runs one dialog in two modes: creating a project below a database node, or editing the
 * parameters of an existing project. LoadObjToMethod derives the mode from the node it is given,
 * fills the fields and loads the position dictionary. ButtonOKClick validates the input, then
 * writes either the existing project or a new one. ExecuteModalOK afterwards selects and expands
 * the node that a create left in NewPrjNode. Mode, DbObj and the node pointers carry the state
 * between these steps, so loading has to come before OK.
 */
#include "exchange/commands/TMethProjectCreateQUARNE.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/TextUtils.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "exchange/commands/ExchangeCommandsWidgets.h"
#include "exchange/commands/TFunc_Refresh_Tree.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "ui/controls/KVEdit.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace TMethProjectCreateQUARNE_impl {
namespace {

// Serves as the window title of a create, the caption of the error 3294 and the sample project
// name in SetHelpCtrlClassMode, so another number changes all three.
constexpr quint16 kMsgNewProject = 2313;
constexpr quint16 kMsgEditProject = 3295;
// Caption of the warnings about an empty name or author, in both modes.
constexpr quint16 kMsgCreateProject = 2006;
constexpr qint32 kHelpTopic = 69;
constexpr qint32 kCreateImage = 1;
constexpr qint32 kEditImage = 104;
// The object type whose general data an edit may replace, see the end of the edit branch in
// ButtonOKClick.
const QString kBoreholeLog = QStringLiteral("K1BORLOG");

// The further project parameter at the index; none when the list is shorter.
bool furtherParameter(const TKClass_ProjectParams& Params, qsizetype Index, QString& Value)
{
    // The list itself may be null, which counts as an empty list. Value is written only on
    // success, so a caller must not read it after false. Only the upper bound is tested; callers
    // pass 0 to 3.
    const TKClass_StringList* further = Params.EnhancedProjectParams();
    if (!further || Index >= further->Count())
        return false;
    Value = further->GetString(Index);
    return true;
}

} // namespace
} // namespace TMethProjectCreateQUARNE_impl

namespace qnimpl = TMethProjectCreateQUARNE_impl;

// Builds the widgets and layouts without texts. Captions come from SetControlResources, and the
// contents that depend on the node come from LoadObjToMethod.
TMethProjectCreateQUARNE::TMethProjectCreateQUARNE(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("MethProjectCreateQUARNE"));
    resize(518, 408);
    Image = NamedChild<QLabel>(this, "Image");
    LabTitle = NamedChild<QLabel>(this, "LabTitle");
    GBQuarn = NamedChild<QGroupBox>(this, "GBQuarn");
    LBName = NamedChild<QLabel>(GBQuarn, "LBName");
    EDF_Name = NamedEdit(GBQuarn, "EDF_Name", 40);
    LBReport = NamedChild<QLabel>(GBQuarn, "LBReport");
    EDF_Report = NamedEdit(GBQuarn, "EDF_Report", 30);
    LBAutor = NamedChild<QLabel>(GBQuarn, "LBAutor");
    EDF_Autor = NamedEdit(GBQuarn, "EDF_Autor", 30);
    LBTitle = NamedChild<QLabel>(GBQuarn, "LBTitle");
    EDF_Title = NamedEdit(GBQuarn, "EDF_Title", 80);
    LBClient = NamedChild<QLabel>(GBQuarn, "LBClient");
    EDF_Client = NamedEdit(GBQuarn, "EDF_Client", 80);
    LBGeoPos = NamedChild<QLabel>(GBQuarn, "LBGeoPos");
    EDF_GeoPos = NamedChild<QComboBox>(GBQuarn, "EDF_GeoPos");
    // A text typed in must be one of the list (checked on OK).
    EDF_GeoPos->setEditable(true);
    // Keeps a typed text from being added to the list on Enter, so the list holds only what
    // LoadPositions put there.
    EDF_GeoPos->setInsertPolicy(QComboBox::NoInsert);
    LBPath = NamedChild<QLabel>(GBQuarn, "LBPath");
    PF_PATH = NamedChild<QLabel>(GBQuarn, "PF_PATH");
    PF_PATH->setFrameShape(QFrame::StyledPanel);
    GBUnits = NamedChild<QGroupBox>(this, "GBUnits");
    RBMetric = NamedChild<QRadioButton>(GBUnits, "RBMetric");
    // Preset for a create; LoadObjToMethod replaces it with the project's stored unit system in an
    // edit.
    RBMetric->setChecked(true);
    RBEnglish = NamedChild<QRadioButton>(GBUnits, "RBEnglish");
    LBUnitsHint = NamedChild<QLabel>(GBUnits, "LBUnitsHint");
    LBUnitsHint->setWordWrap(true);
    ButtonOK = NamedButton(this, "ButtonOK", true);
    ButtonCancel = NamedButton(this, "ButtonCancel");
    ButtonHelp = NamedButton(this, "ButtonHelp");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(HeadRow(Image, {LabTitle}));
    FieldGrid({{LBName, EDF_Name},
               {LBReport, EDF_Report},
               {LBAutor, EDF_Autor},
               {LBTitle, EDF_Title},
               {LBClient, EDF_Client},
               {LBGeoPos, EDF_GeoPos},
               {LBPath, PF_PATH}},
              GBQuarn);
    layout->addWidget(GBQuarn);
    auto* units = new QVBoxLayout(GBUnits);
    units->addWidget(RBMetric);
    units->addWidget(RBEnglish);
    units->addWidget(LBUnitsHint);
    layout->addWidget(GBUnits);
    layout->addStretch(1);
    layout->addLayout(ButtonRow({ButtonOK, ButtonCancel, ButtonHelp}));

    // OK does not close the dialog by itself: ButtonOKClick sets mrOk only after its checks and
    // writes have gone through.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMethProjectCreateQUARNE::ProjectGeneralDataLines(const TKClass_ProjectParams& Params, TStringList& Lines)
{
    Lines.Add(QStringLiteral("PROJNAME=") + Params.PrjName());
    Lines.Add(QStringLiteral("AUTHOR=") + Params.PrjAuthor());
    const char* const names[] = {"REPORTNO=", "PROJTITLE=", "CLIENT=", "GEOGRZONE="};
    // The position in names is also the index of the further parameter, so both orders must stay
    // in step. With two further parameters, for example, i = 0 and 1 give REPORTNO and PROJTITLE,
    // while 2 and 3 add nothing. A parameter that is present but empty still gives its line, such
    // as "CLIENT=".
    for (qsizetype i = 0; i < qsizetype(std::size(names)); ++i) {
        QString value;
        if (qnimpl::furtherParameter(Params, i, value))
            Lines.Add(QString::fromLatin1(names[i]) + value);
    }
}

void TMethProjectCreateQUARNE::SetControlResources()
{
    // Title, heading and picture depend on the mode, which LoadObjToMethod may set later; that
    // method therefore calls SetModeTexts again.
    SetModeTexts();
    GBQuarn->setTitle(GetResMessage(2044));
    LBName->setText(GetResMessageLabel(3361));
    LBReport->setText(GetResMessageLabel(3362));
    LBAutor->setText(GetResMessageColon(2048));
    LBTitle->setText(GetResMessageLabel(7742));
    LBClient->setText(GetResMessageLabel(7743));
    LBGeoPos->setText(GetResMessageLabel(7744));
    LBPath->setText(GetResMessageColon(2324));
    GBUnits->setTitle(GetResMessage(2821));
    RBMetric->setText(GetResMessage(2822));
    RBEnglish->setText(GetResMessage(2823));
    LBUnitsHint->setText(GetResMessage(2824));
    SetButtonCaptions(ButtonOK, ButtonCancel, ButtonHelp);
}

void TMethProjectCreateQUARNE::SetModeTexts()
{
    // Any value other than 1 shows the texts and the picture of a create.
    const bool editing = Mode == 1;
    setWindowTitle(GetResMessage(editing ? qnimpl::kMsgEditProject : qnimpl::kMsgNewProject));
    LabTitle->setText(GetResMessage(editing ? 3296 : 2311));
    SetMethodPicture(Image, editing ? qnimpl::kEditImage : qnimpl::kCreateImage);
}

// Needs DbObj to be set, because the dictionary is loaded for that database. It also resets the
// shown position, so it has to run before a stored position is put into the field.
void TMethProjectCreateQUARNE::LoadPositions()
{
    GeoPosDictionary = nullptr;
    if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration()) {
        try {
            GeoPosDictionary = registration->LoadDictionary(PositionDictionary(), DbObj);
        } catch (const std::exception&) {
            // Without the dictionary the position stays empty.
            GeoPosDictionary = nullptr;
        }
    }
    // The empty entry lets the user leave the position open. Without a dictionary it is the only
    // entry in the list.
    TStringList longs;
    if (GeoPosDictionary)
        GeoPosDictionary->GetDefaultLongs(longs, dicblo_AddEmptyEntry, QString());
    else
        longs.Add(QString());
    // Cleared before filling, so that a repeated load does not list the positions twice.
    EDF_GeoPos->clear();
    for (qsizetype i = 0; i < longs.Count(); ++i)
        EDF_GeoPos->addItem(longs.Strings(i));
    EDF_GeoPos->setCurrentIndex(0);
}

// Returns false when the node is neither a database nor a project, or when the database or project
// object behind it is missing.
bool TMethProjectCreateQUARNE::LoadObjToMethod()
{
    // Reset before any test, so that a refused node leaves no pointers from an earlier load.
    // ButtonOKClick does nothing while DbObj is null, and ExecuteModalOK selects nothing while
    // NewPrjNode is null.
    DBNode = nullptr;
    PrjNode = nullptr;
    DbObj = nullptr;
    PrjObj = nullptr;
    NewPrjNode = nullptr;
    auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
    if (!node)
        return false;
    if (auto* database = ObjectAs<TKOMDB_Database>(node)) {
        Mode = 0;
        DBNode = database;
        DbObj = database->GetPPJO_Database();
        if (!DbObj)
            return false;
        LoadPositions();
        PF_PATH->setText(DbObj->DatabaseName());
        SetModeTexts();
        return true;
    }
    auto* project = ObjectAs<TKOMDB_Project>(node);
    if (!project)
        return false;
    // In an edit the database comes from the project. DBNode is filled in below but not required,
    // since only the create branch of ButtonOKClick uses it.
    DbObj = project->GetDatabase();
    PrjObj = project->GetProjekt();
    if (!DbObj || !PrjObj)
        return false;
    Mode = 1;
    PrjNode = project;
    DBNode = ObjectAs<TKOMDB_Database>(project->GetDataBaseKnoten());
    LoadPositions();
    PF_PATH->setText(DbObj->DatabaseName());
    const TKClass_ProjectParams& params = *PrjObj->ProjectParams();
    EDF_Name->setText(params.PrjName());
    EDF_Autor->setText(params.PrjAuthor());
    QString value;
    // The indices 0 to 3 are report number, title, client and position, the same order that
    // ProjectGeneralDataLines uses.
    if (qnimpl::furtherParameter(params, 0, value))
        EDF_Report->setText(value);
    if (qnimpl::furtherParameter(params, 1, value))
        EDF_Title->setText(value);
    if (qnimpl::furtherParameter(params, 2, value))
        EDF_Client->setText(value);
    if (qnimpl::furtherParameter(params, 3, value)) {
        QString shown = GeoPosDictionary ? GeoPosDictionary->SEARCH_DefaultLong(value, false) : QString();
        // A code without long text shows as itself.
        if (shown.isEmpty() || shown == QStringLiteral("?"))
            shown = value;
        // The field is editable, so this also shows a text that is not in the list, such as a bare
        // code.
        EDF_GeoPos->setCurrentText(shown);
    }
    // The unit system cannot be changed in an edit. The buttons still show the stored choice, and
    // ButtonOKClick reads that same value back from them.
    GBUnits->setEnabled(false);
    RBEnglish->setChecked(params.CreateObjectImperialUnit());
    RBMetric->setChecked(!params.CreateObjectImperialUnit());
    SetModeTexts();
    return true;
}

// All checks come before the first write of parameters. A failing check shows its message and
// returns without a modal result, so the dialog stays open with the input kept.
void TMethProjectCreateQUARNE::ButtonOKClick()
{
    using namespace TMethProjectCreateQUARNE_impl;
    if (!DbObj)
        return;
    // 1. The geographic position, by its long text.
    QString code;
    const QString position = TrimText(EDF_GeoPos->currentText());
    // The list shows long texts but the project stores the code, so the lookup both validates the
    // text and fills code.
    if (!position.isEmpty() && GeoPosDictionary &&
        !GeoPosDictionary->SEARCH_CodeStringByDefaultLong(position, code)) {
        MsgBoxOK(GetNotInListHint(false), GetResMessage(1635), mtWarning);
        EDF_GeoPos->setFocus();
        return;
    }
    if (position.isEmpty())
        code.clear();
    // 2. Number and author.
    if (TrimText(EDF_Name->text()).isEmpty()) {
        MsgBoxResOK(5296, kMsgCreateProject, mtWarning);
        EDF_Name->setFocus();
        return;
    }
    // Trimming serves the test only: a text of blanks counts as empty, while an accepted text is
    // passed on as typed.
    if (TrimText(EDF_Autor->text()).isEmpty()) {
        MsgBoxResOK(2008, kMsgCreateProject, mtWarning);
        EDF_Autor->setFocus();
        return;
    }
    // 3. The project manager must carry the extended fields.
    DbObj->PRJMAN_Prepare();
    const TKClass_TableStructure* manager =
        DbObj->DatabaseStructures().TableStructureByDescriptor(QStringLiteral("PRJMGR"));
    // Evaluated from left to right, so a missing structure or missing field definitions end in the
    // same message as missing extended fields, without a null access.
    if (!manager || !manager->FieldDefs() || !manager->FieldDefs()->HasExtendPrMgr_QuarnE()) {
        MsgBoxResOK(3294, kMsgNewProject, mtError);
        return;
    }
    const bool imperial = RBEnglish->isChecked();
    if (Mode == 1) {
        // 4. Edit: the parameters written, the node renamed, the borehole logs asked about.
        if (!PrjObj || !PrjNode)
            return;
        PrjObj->CREATE_PrepareParamsQUARNE(*DbObj, EDF_Name->text(), EDF_Report->text(), EDF_Title->text(),
                                           EDF_Client->text(), code, EDF_Autor->text(), imperial, true);
        // Taken after the call above, so that the project manager, the tree node and the borehole
        // log lines all receive the edited values.
        const TKClass_ProjectParams& params = *PrjObj->ProjectParams();
        DbObj->PRJMAN_HandleProjectParams(1, params);
        // The node has parameters of its own. They are assigned before the name is refreshed, so
        // the tree does not keep the old ones.
        PrjNode->ProjectParams().AssignClass(&params);
        PrjNode->TreeViewUI_RefreshNodeName();
        PrjObj->LOCDEF_PrepareFirstK1BORLOGDefaults();
        // Asked after the edit has been written. Answering No only leaves the general data of the
        // logs as it is; the dialog closes with mrOk either way.
        if (MsgBoxResAsk(3359, kMsgEditProject, {mbYes, mbNo}, mbYes, mtConfirmation) == mrYes) {
            TStringList lines;
            ProjectGeneralDataLines(params, lines);
            PrjObj->OBJECT_ReplaceProjectGeneralData(kBoreholeLog, lines);
        }
        SetModalResult(mrOk);
        return;
    }
    // 5. Create: a new project under a new id, its node below the database node.
    if (!DBNode)
        return;
    // The project object is owned by this call and released when it returns. What remains for the
    // dialog is the node, built from its parameters once CREATE_Project has returned; if that call
    // throws, no node is added.
    TKOwned<TKClass_DatabaseProject> project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
    project->CREATE_PrepareParamsQUARNE(*DbObj, EDF_Name->text(), EDF_Report->text(), EDF_Title->text(),
                                        EDF_Client->text(), code, EDF_Autor->text(), imperial, false);
    project->CREATE_Project(true);
    NewPrjNode = DBNode->AddProjektNode(*project->ProjectParams(), false);
    SetModalResult(mrOk);
}

// The tree gets the focus in both modes, but only a create moves the selection, since an edit
// leaves NewPrjNode null.
void TMethProjectCreateQUARNE::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    if (Mode != 0 || !NewPrjNode)
        return;
    NewPrjNode->TreeViewUI_SelectNode();
    ExpandNodeFromCode(*NewPrjNode);
}

void TMethProjectCreateQUARNE::CallHelp()
{
    ShowHelpTopic(qnimpl::kHelpTopic);
}

// Fills some fields with sample texts that need no loaded node; the argument is not used.
void TMethProjectCreateQUARNE::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    EDF_Name->setText(GetResMessage(qnimpl::kMsgNewProject));
    EDF_Autor->setText(QStringLiteral("T. QUARN"));
    PF_PATH->setText(QStringLiteral("Kolvex-Database"));
}
