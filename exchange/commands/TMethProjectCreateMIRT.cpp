#include "exchange/commands/TMethProjectCreateMIRT.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "core/util/TextUtils.h"
#include "db/project/PJ_TC.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "exchange/commands/ExchangeCommandsWidgets.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexDictionaryQuery.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtGui/QFocusEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TMethProjectCreateMIRT_impl {
namespace {

constexpr quint16 kMsgCaption = 2313;
constexpr quint16 kMsgTitle = 2311;
constexpr quint16 kMsgGroup = 2044;
constexpr quint16 kMsgInputControl = 1635;
constexpr qint32 kImage = 1;
constexpr qint32 kFirstNumber = 10000;
constexpr int kContentLength = 254;
const QString kProjects = u"PROJEKTE"_s;

// The fields of PROJEKTE: name, type, length.
struct TField {
    const char* Name;
    char16_t Type;
    quint8 Length;
};
constexpr TField kFields[] = {
    {"PNR", u'N', 5},        {"PBEZ", u'C', 78},          {"DATUM", u'D', 10},        {"ANZAHL", u'N', 5},
    {"FB_FIS", u'C', 2},     {"VERANTW", u'C', 20},       {"QUERY", u'C', 30},        {"INHALT", u'C', 254},
    {"PRAR_PROFILART", u'C', 3}, {"AUTOR", u'C', 20},     {"ERFDAT_IP", u'D', 10},    {"INST_IP", u'C', 4},
    {"IPPAR_PARAM1", u'N', 5}, {"IPPAR_PARAM2", u'N', 5}, {"IPPAR_PARAM3", u'N', 5}, {"IPPAR_PARAM4", u'N', 5},
    {"IPPAR_PARAM5", u'N', 5},
};
enum : qint32 { fPNR, fPBEZ, fDATUM, fANZAHL, fFB_FIS, fVERANTW, fQUERY, fINHALT, fPROFILART, fAUTOR, fERFDAT,
                fINST, fPARAM1 };

// The date settings of the mask "00/00/0000": the configured order of day, month and year.
TFormatSettings maskDateSettings()
{
    TFormatSettings settings = FormatSettings();
    QString order;
    for (const QChar c : settings.ShortDateFormat.toLower()) {
        if ((c == u'd' || c == u'm' || c == u'y') && !order.contains(c))
            order += c;
    }
    if (order.size() != 3)
        order = u"dmy"_s;
    QStringList parts;
    for (const QChar c : order)
        parts.append(c == u'd' ? u"dd"_s : c == u'm' ? u"mm"_s : u"yyyy"_s);
    settings.ShortDateFormat = parts.join(u'/');
    settings.DateSeparator = u'/';
    return settings;
}

} // namespace
} // namespace TMethProjectCreateMIRT_impl

namespace mirtimpl = TMethProjectCreateMIRT_impl;

TMethProjectCreateMIRT::TMethProjectCreateMIRT(QWidget* owner)
    : TKolvexCustomerMethod(owner)
{
    setObjectName(u"MethProjectCreateMIRT"_s);
    resize(560, 520);
    Image = NamedChild<QLabel>(this, "Image");
    LabTitle = NamedChild<QLabel>(this, "LabTitle");
    GBProject = NamedChild<QGroupBox>(this, "GBProject");
    EDF_Name = NamedEdit(GBProject, "EDF_Name", 78);
    EDF_Verantw = NamedEdit(GBProject, "EDF_Verantw", 20);
    EDF_Verantw->setEnabled(false);
    EDF_Autor = NamedEdit(GBProject, "EDF_Autor", 20);
    EDF_Inhalt = NamedChild<QPlainTextEdit>(GBProject, "EDF_Inhalt");
    EDF_Inhalt->setFixedHeight(60);
    EDF_Institution = NamedChild<TKolvexDictEdit>(GBProject, "EDF_Institution");
    EDF_Institution->SetDict(InstitutionDictionary());
    EDF_Institution->OnQueryDict = [this](QObject*, const QString&) {
        QueryInstitution();
        return true;
    };
    EDF_Institution->installEventFilter(this);
    EDF_Datum = NamedChild<QLineEdit>(GBProject, "EDF_Datum");
    EDF_Datum->setInputMask(u"00/00/0000"_s);
    auto* grid = new QGridLayout(GBProject);
    const auto row = [grid](const QString& label, QWidget* field) {
        auto* text = new QLabel(label, field->parentWidget());
        text->setBuddy(field);
        const int r = grid->rowCount();
        grid->addWidget(text, r, 0);
        grid->addWidget(field, r, 1);
    };
    row(u"Projektbezeichnung:"_s, EDF_Name);
    row(u"verantwortlich:"_s, EDF_Verantw);
    row(u"Autor:"_s, EDF_Autor);
    row(u"Inhalt:"_s, EDF_Inhalt);
    row(u"Institution"_s, EDF_Institution);
    row(u"Datum:"_s, EDF_Datum);
    for (int i = 0; i < 5; ++i) {
        CB_Param[i] = new QComboBox(GBProject);
        CB_Param[i]->setObjectName(u"CB_Param"_s + QString::number(i + 1));
        CB_Param[i]->setEditable(false);
        row(u"Profilparameter %1:"_s.arg(i + 1), CB_Param[i]);
    }
    ButtonOK = NamedButton(this, "ButtonOK", true);
    ButtonCancel = NamedButton(this, "ButtonCancel");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(HeadRow(Image, {LabTitle}));
    layout->addWidget(GBProject, 1);
    layout->addLayout(ButtonRow({ButtonOK, ButtonCancel}));

    connect(EDF_Inhalt, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = EDF_Inhalt->toPlainText();
        if (text.size() > mirtimpl::kContentLength) {
            EDF_Inhalt->setPlainText(text.left(mirtimpl::kContentLength));
            EDF_Inhalt->moveCursor(QTextCursor::End);
        }
    });
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        try {
            ButtonOKClick();
        } catch (...) {
            HandleCurrentException(this);
        }
    });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TMethProjectCreateMIRT::~TMethProjectCreateMIRT() = default;

void TMethProjectCreateMIRT::ProjectFields(TKClass_FieldDefs& Fields)
{
    for (const mirtimpl::TField& field : mirtimpl::kFields)
        Fields.AddField(QString::fromLatin1(field.Name), QString(QChar(field.Type)), field.Length, 0);
}

qint32 TMethProjectCreateMIRT::NextProjectNumber(qint32 Largest)
{
    return std::max(Largest + 1, mirtimpl::kFirstNumber);
}

void TMethProjectCreateMIRT::SetControlResources()
{
    using namespace TMethProjectCreateMIRT_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LabTitle->setText(GetResMessage(kMsgTitle));
    GBProject->setTitle(GetResMessage(kMsgGroup));
    SetButtonCaptions(ButtonOK, ButtonCancel, nullptr);
    SetMethodPicture(Image, kImage);
}

bool TMethProjectCreateMIRT::TakeCustomerNode()
{
    DBNode = ObjectAs<TKOMDB_Database>(KOMClass());
    DbObj = DBNode ? DBNode->GetPPJO_Database() : nullptr;
    Mode = prjNew;
    return DbObj != nullptr;
}

void TMethProjectCreateMIRT::showEvent(QShowEvent* Event)
{
    TKolvexCustomerMethod::showEvent(Event);
    if (FPrepared || !DbObj)
        return;
    FPrepared = true;
    try {
        PrepareDialog();
    } catch (...) {
        HandleCurrentException(this);
    }
}

void TMethProjectCreateMIRT::PrepareDialog()
{
    using namespace TMethProjectCreateMIRT_impl;
    ButtonOK->setEnabled(false);
    // 1. The table.
    PrjTab = TK_Kolvex::CreateRoot<TKClass_Table>();
    ProjectFields(*PrjTab->GetFieldDefs());
    DbObj->CheckTableInDB(kProjects, tddl_Check, *PrjTab->GetFieldDefs(), {});
    // 2. The dictionaries, held while the dialog runs.
    if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration()) {
        FDictionariesMade = true;
        InstDic = registration->CreateInMemDBDic(InstitutionDictionary(), u"Institutionen"_s, DbObj, QString(),
                                                 u"TEXT"_s, u"INST"_s, u"INSTITUTIONEN"_s, 0);
        ParamDic = registration->CreateInMemDBDic(ParameterDictionary(), u"Parameter"_s, DbObj, QString(),
                                                  u"PARAM_TEXT"_s, u"PARAM_ID"_s,
                                                  DbObj->OneTableSetPrefix() + u"_PROFILPARAM_SHORT"_s, 0);
    }
    // 3. Responsible and today.
    EDF_Verantw->setText(DbObj->KDO_GetObjOwner());
    EDF_Datum->setText(FormatDateTimeText(maskDateSettings().ShortDateFormat, DatePartOf(CurrentDateTimeValue()),
                                          maskDateSettings()));
    // 4. The profile parameters only for the owner of the system queries.
    const bool owner = DbObj->KDO_GetObjOwner().compare(DbObj->SysQueryOwner(), Qt::CaseInsensitive) == 0;
    TStringList longs;
    if (owner && ParamDic)
        ParamDic->GetDefaultLongs(longs, dicblo_AddEmptyEntry, QString());
    for (QComboBox* box : CB_Param) {
        box->clear();
        box->setEnabled(owner);
        for (qsizetype i = 0; i < longs.Count(); ++i)
            box->addItem(longs.Strings(i));
        box->setCurrentIndex(box->findText(QString()));
    }
    // 5.
    ButtonOK->setEnabled(true);
    EDF_Name->setFocus();
}

void TMethProjectCreateMIRT::BeforeDestruction()
{
    if (FDictionariesMade) {
        if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration()) {
            registration->UnLoadDictionary(InstitutionDictionary());
            registration->UnLoadDictionary(ParameterDictionary());
        }
    }
    InstDic = nullptr;
    ParamDic = nullptr;
    TKolvexCustomerMethod::BeforeDestruction();
}

bool TMethProjectCreateMIRT::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == EDF_Institution && Event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(Event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason)
            QMetaObject::invokeMethod(this, [this] { QueryInstitution(); }, Qt::QueuedConnection);
    }
    return TKolvexCustomerMethod::eventFilter(Watched, Event);
}

void TMethProjectCreateMIRT::QueryInstitution()
{
    QString fieldData = EDF_Institution->text();
    bool multiChanged = false;
    QueryDictionaryForEdit(InstitutionDictionary(), EDF_Institution, DictQueryInputSingle, QString(), QString(),
                           sido_GetLong, fieldData, multiChanged);
}

bool TMethProjectCreateMIRT::CodeOfText(TKClass_Dictionary* Dictionary, const QString& Text, QWidget* Control,
                                        QString& Code)
{
    Code.clear();
    const QString text = TrimText(Text);
    if (text.isEmpty())
        return true;
    if (Dictionary && Dictionary->SEARCH_CodeStringByDefaultLong(text, Code))
        return true;
    MsgBoxOK(GetNotInListHint(false), GetResMessage(mirtimpl::kMsgInputControl), mtWarning);
    Control->setFocus();
    return false;
}

void TMethProjectCreateMIRT::ButtonOKClick()
{
    using namespace TMethProjectCreateMIRT_impl;
    if (!DbObj || !DBNode || !PrjTab)
        return;
    // 1.
    TKClass_Table& table = *PrjTab;
    while (table.GetRecordCount() > 0)
        table.DeleteRecord(0);
    TKClass_Record* row = table.AppendRecord();
    // 2.
    const QString name = TrimRightText(EDF_Name->text());
    if (name.isEmpty()) {
        MsgBoxOK(u"Die Projektbezeichnung muss eingegeben werden!"_s, u"Fehler"_s, mtError);
        EDF_Name->setFocus();
        return;
    }
    // 3.
    const double today = DatePartOf(CurrentDateTimeValue());
    row->SetValue(fPBEZ, name);
    row->SetValueDate(fDATUM, today);
    row->SetValue(fFB_FIS, u"GE"_s);
    row->SetValue(fVERANTW, EDF_Verantw->text());
    row->SetValue(fINHALT, EDF_Inhalt->toPlainText());
    row->SetValue(fAUTOR, TrimRightText(EDF_Autor->text()));
    // 4. An empty mask is no date.
    const QString dateText = EDF_Datum->text();
    if (!QString(dateText).remove(u'/').trimmed().isEmpty()) {
        double date = 0;
        if (!TryParseDateText(dateText, maskDateSettings(), date)) {
            MsgBoxOK(u"Die Datumsangabe ist fehlerhaft!"_s, u"Fehler"_s, mtError);
            EDF_Datum->setFocus();
            return;
        }
        if (date != 0)
            row->SetValueDate(fERFDAT, date);
    }
    // 5.
    QString code;
    if (!CodeOfText(InstDic, EDF_Institution->text(), EDF_Institution, code))
        return;
    row->SetValue(fINST, code);
    // 6.
    for (int i = 0; i < 5; ++i) {
        if (!CB_Param[i]->isEnabled())
            continue;
        if (!CodeOfText(ParamDic, CB_Param[i]->currentText(), CB_Param[i], code))
            return;
        row->SetValue(fPARAM1 + i, code);
    }
    // 7.
    const qint32 number = NextProjectNumber(DbObj->GetFreeID(kProjects, u"PNR"_s) - 1);
    row->SetValue(fPNR, QString::number(number));
    // 8.
    DbObj->IDCMD_RecordActionExecute(tecmd_insert, row, kProjects, u"PNR"_s, *table.GetFieldDefs(), -1, false);
    PrjNode = DBNode->AddMIRTProject(number, 0, name);
    SetModalResult(mrOk);
}

void TMethProjectCreateMIRT::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    if (PrjNode)
        PrjNode->TreeViewUI_SelectNode();
}
