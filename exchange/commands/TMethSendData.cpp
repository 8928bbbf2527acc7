/*
 * Packs the data of the selected node into a ZIP file and hands it to the mail program.
 * LoadObjToMethod sets the mode, the node and the database that the later steps rely on.
 * ButtonOKClick then leads the work: it settles the password, opens a private folder, lets
 * CompileDataZip build the data archive, adds the layout and configuration archives on request,
 * and passes the list on. A whole database is copied as a file, while projects, query hits and
 * single objects are copied into a new SQLite database. The working copies are removed after
 * packing, so that the archives are what remains to be sent.
 */
#include "exchange/commands/TMethSendData.h"

#include "config/TK_KolvexStartup.h"
#include "config/TK_Updates.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextUtils.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_SystemConfig.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCAddGraphic.h"
#include "exchange/commands/ExchangeCommandsPackages.h"
#include "graphics/document/TK_Graphic.h"
#include "manager/KolvexProjectDatabase.h"
#include "manager/SystemCommands.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQQuery.h"
#include "ui/forms/KolvexMsgBox.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexErrorDlg.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexMethodWindows.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

namespace TMethSendData_impl {
namespace {

constexpr quint16 kMsgCaption = 5359;
constexpr quint16 kMsgCombination = 2482;
constexpr quint16 kMsgCompileFailed = 6030;
constexpr quint16 kMsgServerDatabase = 16100;
constexpr quint16 kMsgNoHits = 5480;
constexpr quint16 kMsgTooManyHits = 8352;
constexpr quint16 kMsgWarning = 5950;
constexpr qint32 kHelpTopic = 97;
// Shown in the field instead of the configured password, so that neither its text nor its length
// appears on the screen. ButtonOKClick does not take it for a password, because it reads the field
// only when rbt_SendKolvex is not checked.
const QString kShownSupportPassword = u"********"_s;

QPixmap methodPixmap(qint32 index)
{
    // Without an image list the icon stays empty and the form still works.
    const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked);
    return images ? images->Pixmap(index) : QPixmap();
}

// The node's name as a file name inside the folder: characters not allowed in file names and
// folder separators become "_", so the file cannot leave the folder.
QString privateFileName(const TKPrivateFolder& Folder, const QString& Name, const QString& Extension)
{
    QString base = EFO_ValidFileName(Name, true);
    base.replace(u'/', u'_').replace(u'\\', u'_');
    // An empty or dots-only name would give no usable base, so it becomes "_" and the file is
    // called "_.zip", for example.
    if (base.isEmpty() || base == u"."_s || base == u".."_s)
        base = u"_"_s;
    // The parts are joined without a separator, so the folder's path has to end with one.
    return Folder.Path() + base + Extension;
}

QString sqlText(const QString& Text)
{
    // In an SQL literal a quote is written twice: O'Neil becomes 'O''Neil'. Without this a path
    // containing a quote would end the literal early.
    QString quoted = Text;
    quoted.replace(u"'"_s, u"''"_s);
    return u'\'' + quoted + u'\'';
}


// Writes a consistent copy of the SQLite file database: through its open connection, else
// through a read-only connection of its own to the file its connection names. 6030 with the
// cause when the copy fails (no SQLite file among them).
void copyDatabaseFile(TPJO_Database& Database, const QString& Copy)
{
    // VACUUM INTO writes a snapshot of the database into a new file. SQLite refuses it when the
    // target already exists with content, so Copy must name a fresh file.
    const QString statement = u"VACUUM INTO "_s + sqlText(Copy);
    // A closed database yields no connection here and takes the second way below, through its
    // file.
    TKDO_ADOConnection* connection = Database.IsOpen() ? Database.ADOConnection() : nullptr;
    QString cause;
    if (connection && connection->IsSQLite()) {
        if (connection->Execute(statement))
            return;
        // The first reported error serves as the cause; the list may be empty, and then the
        // message stands without one.
        cause = connection->Errors().isEmpty() ? QString() : connection->Errors().first().Description;
    } else {
        const QString file =
            TrimText(KDO_ConnectionStringValue(Database.ADOConStrLogin(), TKDOConnectionParts::DataSourceName));
        const QString name = u"KOLVEX_SENDDATA_COPY"_s;
        {
            // The inner block ends the lives of the query and the connection object before
            // removeDatabase is called. Qt requires this: a connection still referenced there
            // would be reported as in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
            db.setDatabaseName(file);
            // Opened read-only, so the source cannot be changed and a wrong path does not create
            // an empty database.
            db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
            if (QFileInfo(file).isFile() && db.open()) {
                QSqlQuery query(db);
                if (!query.exec(statement))
                    cause = query.lastError().text();
            } else {
                // When the file is missing or cannot be opened, its path is given as the cause.
                cause = file;
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        // An empty cause alone does not prove success: a connection without a file name also
        // leaves it empty. The copy itself must exist as well.
        if (cause.isEmpty() && QFileInfo(Copy).isFile())
            return;
    }
    // A partly written copy must not remain in the folder when the error is raised.
    QFile::remove(Copy);
    throw EKolvexError::Create(kMsgCompileFailed, GetResMessage(kMsgCompileFailed) + u"\r\n\r\n"_s + cause, -1);
}

// Loads each hit with all its tables from its own project and copies it into a temporary
// project of the target named by the node; the data types come along. Cancel stops between
// objects.
void copyHits(TKClass_KQQuery& Query, const QList<TKClass_KQResultObject*>& Hits, TPJO_Database& Target,
              const QString& Name, bool OneObject)
{
    IKolvexInteraction& interaction = KolvexInteraction();
    // Owns the temporary project; destination only points into it, so temp has to live until the
    // last object is copied.
    TKOwned<TK_Kolvex> temp;
    TKClass_DatabaseProject* destination = nullptr;
    std::unique_ptr<TKActionScope> progress;
    for (qsizetype i = 0; i < Hits.size(); ++i) {
        // Each hit gets a fresh object, so no table of the hit before it can leak into the next.
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        TKClass_DatabaseProject* source = Query.QLoadKolvexObject(*Hits[i], *object, TLTO_TabSet(), TLTO_TabSet());
        TPJO_Database* sourceDB = source ? source->GetDatabase() : nullptr;
        if (!source || !sourceDB)
            throw EKolvexError::CreateResFmt(kMsgCompileFailed, {});
        // The target project is created with the first hit, because its author is taken from that
        // hit's project. Later hits go into the same project.
        if (!destination) {
            const TKClass_ProjectParams* params = source->ProjectParams();
            temp = TKClass_Databases::CreateTempProject(Target, Name, params ? params->PrjAuthor() : QString());
            destination = ObjectAs<TKClass_DatabaseProject>(temp.get());
            if (!destination)
                throw EKolvexError::CreateResFmt(kMsgCompileFailed, {});
            // A single object brings the data types and parameters for its own object type. When
            // that type cannot be read, this step is left out.
            if (OneObject) {
                QString objectType;
                if (Query.ReadLOCREGInfo(*Hits[i], objectType))
                    Target.MEASUREMENTS_ExtendObjectsDataTypes(objectType, *sourceDB,
                                                               TCopyObjectOptions(cpop_addDataTypes) | cpop_addParameters);
            } else {
                // For several hits the data types are added once, from the database of the first
                // hit.
                Target.MEASUREMENTS_AddDataTypes(*sourceDB, QString());
                // The progress display exists only for several hits and has one step for each of
                // them. The single object is covered by the action of the caller.
                progress = std::make_unique<TKActionScope>(kMsgCaption, qint32(Hits.size()), kdaOpt_AllowCancel);
            }
        }
        if (progress)
            interaction.SetActionTxtInc(Hits[i]->VisName());
        source->OBJECT_CopyObject(*destination, *object);
        // Asked after the copy, so the object in hand is finished. The return carries no result;
        // CompileDataZip asks for the cancellation itself to tell a broken-off run from a full
        // one.
        if (interaction.ActionCancelled())
            return;
    }
}

} // namespace
} // namespace TMethSendData_impl

TMethSendData::TMethSendData(QWidget* owner) : TKolvexMethodForm(owner)
{
    using namespace TMethSendData_impl;
    setObjectName(u"MethSendData"_s);
    resize(447, 360);
    MethodIcon = new QLabel(this);
    MethodIcon->setFixedSize(48, 48);
    lbl_help = new QLabel(this);
    lbl_help->setObjectName(u"lbl_help"_s);
    lbl_help->setWordWrap(true);
    lbl_Recipient = new QLabel(this);
    rbt_SendKolvex = new QRadioButton(this);
    rbt_SendKolvex->setObjectName(u"rbt_SendKolvex"_s);
    rbt_SendElse = new QRadioButton(this);
    rbt_SendElse->setObjectName(u"rbt_SendElse"_s);
    lbl_Password = new QLabel(this);
    cbx_Psw = new QCheckBox(this);
    cbx_Psw->setObjectName(u"cbx_Psw"_s);
    tbx_Psw = new QLineEdit(this);
    tbx_Psw->setObjectName(u"tbx_Psw"_s);
    tbx_Psw->setEchoMode(QLineEdit::Password);
    // Stays locked until the password box is ticked; RadioClick and cbx_PswClick keep the two in
    // step.
    tbx_Psw->setEnabled(false);
    lbl_Layouts = new QLabel(this);
    cbx_layouts = new QCheckBox(this);
    cbx_layouts->setObjectName(u"cbx_layouts"_s);
    // LoadObjToMethod enables the box once it has found a graphic.
    cbx_layouts->setEnabled(false);
    lbl_Config = new QLabel(this);
    cbx_Config = new QCheckBox(this);
    cbx_Config->setObjectName(u"cbx_Config"_s);
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(u"ButtonHelp"_s);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(MethodIcon, 0, Qt::AlignTop);
    top->addWidget(lbl_help, 1);
    layout->addLayout(top);
    layout->addWidget(lbl_Recipient);
    layout->addWidget(rbt_SendKolvex);
    layout->addWidget(rbt_SendElse);
    layout->addWidget(lbl_Password);
    auto* password = new QHBoxLayout;
    password->addWidget(cbx_Psw);
    password->addWidget(tbx_Psw, 1);
    layout->addLayout(password);
    layout->addWidget(lbl_Layouts);
    layout->addWidget(cbx_layouts);
    layout->addWidget(lbl_Config);
    layout->addWidget(cbx_Config);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    // The clicked signal answers the user only, not setChecked. RadioClick can therefore set
    // cbx_Psw without starting cbx_PswClick, and code that sets a radio button has to call
    // RadioClick itself.
    connect(rbt_SendElse, &QRadioButton::clicked, this, [this] { RadioClick(); });
    connect(rbt_SendKolvex, &QRadioButton::clicked, this, [this] { RadioClick(); });
    connect(cbx_Psw, &QCheckBox::clicked, this, [this] { cbx_PswClick(); });
    // A failure reaches the program's error dialog; the form stays open.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        try {
            ButtonOKClick();
        } catch (...) {
            HandleCurrentException(this);
        }
    });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// Defined here, where TADCAddGraphic is complete. The header only declares that class, and the
// unique_ptr needs its full type to delete it.
TMethSendData::~TMethSendData() = default;

void TMethSendData::AfterConstruction()
{
    using namespace TMethSendData_impl;
    TKolvexMethodForm::AfterConstruction();
    MethodIcon->setPixmap(methodPixmap(56));
}

void TMethSendData::CreateMethodObjects()
{
    using namespace TMethSendData_impl;
    TKolvexMethodForm::CreateMethodObjects();
    GraphicData = std::make_unique<TADCAddGraphic>();
}

void TMethSendData::FreeMethodObjects()
{
    using namespace TMethSendData_impl;
    // Released before the base class frees its objects, the reverse of the order in
    // CreateMethodObjects.
    GraphicData.reset();
    TKolvexMethodForm::FreeMethodObjects();
}

void TMethSendData::SetControlResources()
{
    using namespace TMethSendData_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    lbl_Recipient->setText(GetResMessageColon(2483));
    rbt_SendKolvex->setText(GetResMessage(5358));
    rbt_SendElse->setText(GetResMessage(5410));
    lbl_Password->setText(GetResMessageColon(2484));
    cbx_Psw->setText(GetResMessage(5357));
    lbl_Layouts->setText(GetResMessage(2486) + u' ' + GetResMessageColon(2600));
    cbx_layouts->setText(GetResMessage(2485));
    lbl_Config->setText(GetResMessageColon(2579));
    cbx_Config->setText(GetResMessage(5472));
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
    ButtonHelp->setText(GetResMessage(2684));
    // Checking the button by code does not emit clicked, so RadioClick is called by hand to bring
    // the password controls into line.
    rbt_SendElse->setChecked(true);
    RadioClick();
}

bool TMethSendData::LoadObjToMethod()
{
    using namespace TMethSendData_impl;
    Node = ObjectAs<TKOM_Elementar>(KOMClass());
    if (!Node)
        return false;
    // Message number of the word for the node's kind, which is put into the help text below.
    quint16 word = 0;
    switch (Node->GetKOMNodeKind()) {
    case komnk_Database: Mode = TSendDataMode::tsdm_Database; word = 5458; break;
    case komnk_Project: Mode = TSendDataMode::tsdm_Project; word = 5459; break;
    case komnk_ObjectQuery: Mode = TSendDataMode::tsdm_Query; word = 5461; break;
    case komnk_Object: Mode = TSendDataMode::tsdm_Location; word = 5460; break;
    default: return false;
    }
    Database = Node->GetDatabase();
    if (!Database)
        return false;
    lbl_help->setText(GetResMessageFmt(5462, {GetResMessage(word)}));
    // The layout box: only with a graphics window that hands over its active graphic.
    HasGraphic = false;
    // The holder is emptied first, so that a graphic from an earlier node is not offered again.
    // HasGraphic needs both the window's consent and a graphic that was really handed over.
    if (GraphicData) {
        *GraphicData = TADCAddGraphic();
        if (auto* graphics = RunningMethodWindow<IKolvexGraphicsWindow>(CWT_GrfMain))
            HasGraphic = graphics->ADCCanAddGrafik(Database, *GraphicData) && GraphicData->GraphicData;
    }
    cbx_layouts->setEnabled(HasGraphic);
    // A tick left from an earlier node must not remain on a locked box.
    if (!HasGraphic)
        cbx_layouts->setChecked(false);
    return true;
}

void TMethSendData::CallHelp()
{
    using namespace TMethSendData_impl;
    ShowHelpTopic(kHelpTopic);
}

bool TMethSendData::SupportPasswordUsed() const
{
    using namespace TMethSendData_impl;
    // The one place that decides whether the configured password applies. RadioClick uses it for
    // the display and ButtonOKClick for the archives, so what is shown and what is done agree.
    return rbt_SendKolvex->isChecked() && !KolvexSupportArchivePassword().isEmpty();
}

void TMethSendData::RadioClick()
{
    using namespace TMethSendData_impl;
    if (rbt_SendKolvex->isChecked()) {
        // The configured password protects the archives; it is never shown. Without one no
        // protection is claimed.
        const bool configured = SupportPasswordUsed();
        cbx_Psw->setChecked(configured);
        cbx_Psw->setEnabled(false);
        tbx_Psw->setText(configured ? kShownSupportPassword : QString());
        tbx_Psw->setEnabled(false);
    } else {
        // A locked cbx_Psw means that the other recipient was chosen until now, so the tick and
        // the masking text are cleared. If it is already enabled, the user has clicked the same
        // choice again and the typed password is kept.
        if (!cbx_Psw->isEnabled()) {
            cbx_Psw->setChecked(false);
            tbx_Psw->clear();
        }
        cbx_Psw->setEnabled(true);
        tbx_Psw->setEnabled(cbx_Psw->isChecked());
    }
}

void TMethSendData::cbx_PswClick()
{
    using namespace TMethSendData_impl;
    if (cbx_Psw->isChecked()) {
        tbx_Psw->setEnabled(!rbt_SendKolvex->isChecked());
    } else {
        tbx_Psw->setEnabled(false);
        // Unticking also forgets the text, so that ticking again starts with an empty field.
        tbx_Psw->clear();
    }
}

QString TMethSendData::CompileDataZip(TKPrivateFolder& Folder, const QString& Password)
{
    using namespace TMethSendData_impl;
    IKolvexInteraction& interaction = KolvexInteraction();
    const QString name = Node->UserClassName();
    if (Mode == TSendDataMode::tsdm_Database) {
        // The whole-database way copies a file, so a server database is refused with 16100 before
        // any work begins.
        if (!Database->KDO_IsFileBasedADODataBase(KDO_KolvexIniFileName()))
            throw EKolvexError::CreateResFmt(kMsgServerDatabase, {Database->DatabaseName()});
        TKActionScope action(kMsgCaption, 3, kdaOpt_AllowCancel);
        interaction.SetActionResInc(kMsgCombination);
        // A consistent copy of the file, not the live file itself.
        const QString copy = privateFileName(Folder, name, u".sqlite"_s);
        copyDatabaseFile(*Database, copy);
        const QString zip = privateFileName(Folder, name, u".zip"_s);
        interaction.SetActionResInc(kMsgCombination);
        TStringList files;
        files.Add(copy);
        // A cancel during the copy skips the packing through the short circuit. The copy is
        // removed below in either case, and a cancelled run returns an empty name.
        const bool packed = !interaction.ActionCancelled() &&
                            ZipFileList(files, Folder.Path(), zip, kzf_AllowCancel, Password);
        QFile::remove(copy);
        return packed ? zip : QString();
    }
    // The objects to copy: the node's own, or the query's hits within the limit.
    TKClass_KQQuery* query = nullptr;
    // Borrowed pointers to hits held by the node or the query result; they are used only within
    // this call.
    QList<TKClass_KQResultObject*> hits;
    TKClass_DatabaseProject* project = nullptr;
    if (Mode == TSendDataMode::tsdm_Project) {
        project = Node->GetProjekt();
        if (!project)
            return QString();
    } else if (Mode == TSendDataMode::tsdm_Location) {
        auto* objectNode = ObjectAs<TKOMDB_Object>(Node);
        query = objectNode ? dynamic_cast<TKClass_KQQuery*>(objectNode->PKQ_TKQuery) : nullptr;
        if (!query || !objectNode->PKQ_TKObject)
            return QString();
        hits.append(objectNode->PKQ_TKObject);
    } else {
        query = dynamic_cast<TKClass_KQQuery*>(Node->ExecutedObjectQueryNeeded());
        TKClass_KQResult* result = query ? query->GetQueryResult() : nullptr;
        TKClass_KQResultObjects* objects = result ? result->GetObjects() : nullptr;
        const qint32 count = objects ? qint32(objects->Count()) : 0;
        if (count == 0) {
            MsgBoxResOK(kMsgNoHits, kMsgWarning, mtWarning);
            return QString();
        }
        // A query with 9998 hits is still accepted. One with 9999 is refused, and unlike the empty
        // result this also ends the form with mrCancel.
        if (count > MaxQueryObjects) {
            MsgBoxFmtResOK(kMsgTooManyHits, {QString::number(count)}, kMsgWarning, mtWarning);
            SetModalResult(mrCancel);
            return QString();
        }
        // Hits for which IsMesPoint holds are left out. This happens after the limit test, so they
        // count towards the limit.
        for (qint32 i = 0; i < count; ++i)
            if (TKClass_KQResultObject* hit = objects->Object(i); hit && !hit->IsMesPoint())
                hits.append(hit);
        // A result made up of such hits alone leaves nothing to send and is reported like an empty
        // one.
        if (hits.isEmpty()) {
            MsgBoxResOK(kMsgNoHits, kMsgWarning, mtWarning);
            return QString();
        }
    }
    const QString dbFile = privateFileName(Folder, name, u".sqlite"_s);
    TKActionScope action(kMsgCaption, 3, kdaOpt_AllowCancel);
    interaction.SetActionResInc(kMsgCombination);
    // Becomes true only after the copy has run to its end without a cancel; otherwise no archive
    // is made.
    bool filled = false;
    try {
        PrepareProjectDatabaseFile(dbFile);
        TPJO_Database target(ADO_DataBase, u"KOLVEX_SENDDATA"_s);
        target.KolvexOpen(true, dbFile);
        // The database is closed before the exception travels on, because the outer handler
        // deletes the file and Windows does not delete an open one.
        try {
            if (project)
                project->PROJECT_Copy2DB(target);
            else
                copyHits(*query, hits, target, name, Mode == TSendDataMode::tsdm_Location);
        } catch (...) {
            target.KDO_CloseDataBase();
            throw;
        }
        target.KDO_CloseDataBase();
        filled = !interaction.ActionCancelled();
    } catch (const std::exception& e) {
        // The half-filled database goes first; then the cause is raised again under message 6030,
        // with its text on one line.
        QFile::remove(dbFile);
        throw EKolvexError::Create(kMsgCompileFailed,
                                   GetResMessage(kMsgCompileFailed) + u"\r\n\r\n"_s + GetErrorTextOneLine(e), -1);
    }
    QString zip;
    if (filled) {
        zip = privateFileName(Folder, name, u".zip"_s);
        TStringList files;
        files.Add(dbFile);
        // A packing that failed or was cancelled gives an empty name, which ButtonOKClick takes as
        // the sign to stop.
        if (!ZipFileList(files, Folder.Path(), zip, kzf_AllowCancel, Password))
            zip.clear();
    }
    // The unpacked database is removed whether or not an archive was made.
    QFile::remove(dbFile);
    return zip;
}

QString TMethSendData::CompileLayoutZip(TKPrivateFolder& Folder, const QString& Password)
{
    using namespace TMethSendData_impl;
    // The holder may be missing or may carry something other than a TKClass_Graphic; both end in
    // an empty name, and the mail then goes without a layout.
    auto* graphic = GraphicData ? dynamic_cast<TKClass_Graphic*>(GraphicData->GraphicData.get()) : nullptr;
    if (!graphic)
        return QString();
    const QString printName = QFileInfo(graphic->GetPrintFileName()).completeBaseName();
    const QString entry = privateFileName(Folder, printName, u".KLO"_s);
    // A copy is saved, so the graphic open in its window is not touched.
    TKOwned<TKClass_Graphic> copy = graphic->GetCopy(false, false);
    copy->SaveKolvexClassToFile(entry);
    const QString zip = privateFileName(Folder, printName, u".zip"_s);
    TStringList files;
    files.Add(entry);
    // Packed without kzf_AllowCancel, unlike the data archive.
    const bool packed = ZipFileList(files, Folder.Path(), zip, 0, Password);
    QFile::remove(entry);
    return packed ? zip : QString();
}

void TMethSendData::ButtonOKClick()
{
    using namespace TMethSendData_impl;
    if (!Node || !Database)
        return;
    // 1. The password: the configured one for support, else the field's.
    QString password;
    if (SupportPasswordUsed())
        password = KolvexSupportArchivePassword();
    else if (cbx_Psw->isChecked() && !rbt_SendKolvex->isChecked())
        password = tbx_Psw->text();
    // Created before the first archive and passed on to MailPackageList, since the attachments are
    // built inside it.
    TKPrivateFolder folder(u"SENDDATA"_s);
    // 2. The data.
    const QString dataZip = CompileDataZip(folder, password);
    // No data means no mail. The cause was reported or the user cancelled, and nothing further is
    // built.
    if (dataZip.isEmpty())
        return;
    TStringList files;
    files.Add(dataZip);
    // 3. to 6.
    QString subject = GetResMessageFmt(5360, {QFileInfo(dataZip).completeBaseName()});
    // Both states are tested, so a tick counts only while the box is enabled.
    if (cbx_layouts->isEnabled() && cbx_layouts->isChecked()) {
        const QString layoutZip = CompileLayoutZip(folder, password);
        if (!layoutZip.isEmpty())
            files.Add(layoutZip);
    }
    QString configZip;
    if (cbx_Config->isChecked()) {
        // When the configuration export gives nothing, the mail is dropped as a whole rather than
        // sent without the requested part.
        if (!ExportConfigurationToZip(password, false, configZip))
            return;
        // Moved beside the others so that every attachment lies in the private folder.
        const QString moved = folder.Path() + QFileInfo(configZip).fileName();
        if (QFile::rename(configZip, moved))
            configZip = moved;
        files.Add(configZip);
    }
    QString recipientAddress;
    if (rbt_SendKolvex->isChecked()) {
        // For support the address is filled in and the build number is added to the subject. For
        // other recipients the address stays empty.
        recipientAddress = KolvexSupportMailAddress();
        subject += u"; Kolvex-Build: "_s + KolvexOwnBuildNr();
    }
    // 7. and 8.
    MailPackageList(subject, recipientAddress, files, folder, GetCenterPos());
    // Reached only when no step above threw; an exception goes to the handler of ButtonOK and
    // leaves the form open.
    SetModalResult(mrOk);
}
