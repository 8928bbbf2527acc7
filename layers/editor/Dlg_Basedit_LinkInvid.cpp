#include "layers/editor/Dlg_Basedit_LinkInvid.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace Dlg_Basedit_LinkInvid_impl {
namespace {

constexpr quint16 kLinkMsgCaption = 7826;
constexpr quint16 kLinkMsgText = 7825;
constexpr quint16 kLinkMsgSource = 7824;
constexpr quint16 kLinkMsgTarget = 7823;
constexpr quint16 kLinkMsgLinks = 6733;
constexpr quint16 kLinkMsgProceed = 6353;
constexpr quint16 kLinkMsgCancel = 7058;
constexpr int kLinkInvidBaseLength = 13;
constexpr qint32 kLinkMesPoints = 2;
constexpr quint16 kLinkMesPointTableType = 8;
constexpr qint32 kLinkInvidField = 2;
constexpr int kLinkIdRole = Qt::UserRole;

QString idOfLink(const QString& entry)
{
    const qsizetype open = entry.indexOf(u'[');
    const qsizetype close = open < 0 ? -1 : entry.indexOf(u']', open + 1);
    return open < 0 || close < 0 ? QString() : entry.mid(open + 1, close - open - 1);
}

QString textOfLink(const QString& entry)
{
    const qsizetype tab = entry.indexOf(u'\t');
    return tab < 0 ? entry : entry.left(tab);
}

// Characters 14 to 16 of the id; -1 when they are no number.
qint32 numberOfLink(const QString& invid)
{
    bool ok = false;
    const qint32 number = invid.mid(kLinkInvidBaseLength, 3).toInt(&ok);
    return ok ? number : -1;
}

qint32 recordIdOfLink(const TKClass_KolvexObject* object, const QString& invid)
{
    const TKClass_Table* table = object ? object->TABLES_FindTableByType(kLinkMesPointTableType) : nullptr;
    for (qsizetype i = 0; table && i < table->GetRecordCount(); ++i)
        if (const TKClass_Record* record = table->GetRecord(i); record && record->GetValue(kLinkInvidField) == invid)
            return record->RecordID;
    return -1;
}

void fillListLink(QListWidget* list, const QStringList& entries)
{
    list->clear();
    for (const QString& entry : entries) {
        auto* item = new QListWidgetItem(textOfLink(entry), list);
        item->setData(kLinkIdRole, idOfLink(entry));
    }
}

// Removes the item and selects the one now at its place, or the last.
void removeAndSelectNextLink(QListWidget* list, int row)
{
    delete list->takeItem(row);
    if (list->count() > 0)
        list->setCurrentRow(qMin(row, list->count() - 1));
}

} // namespace
} // namespace Dlg_Basedit_LinkInvid_impl

using namespace Dlg_Basedit_LinkInvid_impl;

QString LinkInvidNewId(const QString& InvidBase, qint32 Number)
{
    return InvidBase.left(kLinkInvidBaseLength) + QString::number(Number).rightJustified(3, u'0');
}

void LinkInvidCompleteLists(const QStringList& UnpairedSourceIds, const QString& InvidBase, qint32& LastInvidNr,
                            qint32& LastRecid, QStringList& LinkList, QStringList& RecidList)
{
    if (InvidBase.isEmpty())
        return;
    for (const QString& source : UnpairedSourceIds) {
        const QString id = LinkInvidNewId(InvidBase, ++LastInvidNr);
        LinkList.append(source + u'=' + id);
        RecidList.append(id + u'=' + QString::number(++LastRecid));
    }
}

TFrmLinkInvid::TFrmLinkInvid(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(u"FrmLinkInvid"_s);
    setFixedSize(640, 400);
    LabText = new QLabel(this);
    LabText->setObjectName(u"LabText"_s);
    LabText->setWordWrap(true);
    LabText->setGeometry(8, 8, 624, 44);
    const auto list = [this](const char* name, int x) {
        auto* l = new QListWidget(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(x, 80, 200, 260);
        return l;
    };
    Lab_SrcObject = new QLabel(this);
    Lab_SrcObject->setGeometry(8, 58, 200, 20);
    LBx_SrcInvid = list("LBx_SrcInvid", 8);
    Lab_DstObject = new QLabel(this);
    Lab_DstObject->setGeometry(216, 58, 200, 20);
    LBx_DstInvid = list("LBx_DstInvid", 216);
    Lab_InvidLink = new QLabel(this);
    Lab_InvidLink->setGeometry(432, 58, 200, 20);
    LBx_LinkInvid = list("LBx_LinkInvid", 432);
    LBx_LinkInvid->setGeometry(472, 80, 160, 260);
    Btn_Add = new QPushButton(u"> <"_s, this);
    Btn_Add->setObjectName(u"Btn_Add"_s);
    Btn_Add->setGeometry(422, 140, 44, 27);
    Btn_Add->setAutoDefault(false);
    Btn_Delete = new QPushButton(u"< >"_s, this);
    Btn_Delete->setObjectName(u"Btn_Delete"_s);
    Btn_Delete->setGeometry(422, 176, 44, 27);
    Btn_Delete->setAutoDefault(false);
    BtnOk = new QPushButton(this);
    BtnOk->setObjectName(u"BtnOk"_s);
    BtnOk->setGeometry(436, 362, 96, 27);
    BtnOk->setAutoDefault(false);
    BtnCancel = new QPushButton(this);
    BtnCancel->setObjectName(u"BtnCancel"_s);
    BtnCancel->setGeometry(536, 362, 96, 27);
    BtnCancel->setDefault(true);
    connect(Btn_Add, &QPushButton::clicked, this, &TFrmLinkInvid::Btn_AddClick);
    connect(Btn_Delete, &QPushButton::clicked, this, &TFrmLinkInvid::Btn_DeleteClick);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmLinkInvid::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    FormCreate();
}

void TFrmLinkInvid::FormCreate()
{
    setWindowTitle(MessageText(kLinkMsgCaption));
    LabText->setText(MessageText(kLinkMsgText));
    Lab_SrcObject->setText(MessageText(kLinkMsgSource));
    Lab_DstObject->setText(MessageText(kLinkMsgTarget));
    Lab_InvidLink->setText(MessageText(kLinkMsgLinks));
    BtnOk->setText(MessageText(kLinkMsgProceed));
    BtnCancel->setText(MessageText(kLinkMsgCancel));
}

void TFrmLinkInvid::FillLists()
{
    LBx_LinkInvid->clear();
    m_LinkList.clear();
    m_RecidList.clear();
    m_LastRecid = 0;
    m_LastInvidNr = 0;
    const auto points = [](const TKClass_KolvexObject* object) {
        TStringList list;
        if (object)
            object->INVID_GetInvIDList(kLinkMesPoints, list);
        QStringList entries;
        for (qsizetype i = 0; i < list.Count(); ++i)
            entries.append(list[i]);
        return entries;
    };
    m_DstList = points(m_DstLocObj);
    m_SrcList = points(m_SrcLocObj);
    fillListLink(LBx_DstInvid, m_DstList);
    fillListLink(LBx_SrcInvid, m_SrcList);
    // An object without measuring points gives no base: nothing is numbered then.
    m_InvidBase = m_SrcList.isEmpty() ? QString() : idOfLink(m_SrcList.last()).left(kLinkInvidBaseLength);
    SetOkState();
}

void TFrmLinkInvid::SetOkState() { BtnOk->setEnabled(LBx_DstInvid->count() == 0); }

void TFrmLinkInvid::Btn_AddClick()
{
    const int srcRow = LBx_SrcInvid->currentRow();
    const int dstRow = LBx_DstInvid->currentRow();
    if (srcRow < 0 || dstRow < 0)
        return;
    const QListWidgetItem* src = LBx_SrcInvid->item(srcRow);
    const QListWidgetItem* dst = LBx_DstInvid->item(dstRow);
    const QString srcId = src->data(kLinkIdRole).toString();
    const QString dstId = dst->data(kLinkIdRole).toString();
    LBx_LinkInvid->addItem(src->text() + u" <= "_s + dst->text());
    const qint32 recid = recordIdOfLink(m_DstLocObj, dstId);
    m_LinkList.append(srcId + u'=' + dstId);
    m_RecidList.append(dstId + u'=' + QString::number(recid));
    m_LastInvidNr = qMax(m_LastInvidNr, numberOfLink(dstId));
    m_LastRecid = qMax(m_LastRecid, recid);
    removeAndSelectNextLink(LBx_SrcInvid, srcRow);
    removeAndSelectNextLink(LBx_DstInvid, dstRow);
    SetOkState();
}

void TFrmLinkInvid::CompleteLists()
{
    QStringList unpaired;
    for (int i = 0; i < LBx_SrcInvid->count(); ++i)
        unpaired.append(LBx_SrcInvid->item(i)->data(kLinkIdRole).toString());
    LinkInvidCompleteLists(unpaired, m_InvidBase, m_LastInvidNr, m_LastRecid, m_LinkList, m_RecidList);
}

void TFrmLinkInvid::BtnOkClick()
{
    if (LBx_DstInvid->count() > 0)
        return;
    CompleteLists();
    SetModalResult(mrOk);
}

bool ShowLinkInvidDialog(TKClass_KolvexObject* Target, TKClass_KolvexObject* Source, TStringList& LinkList,
                         TStringList& RecidList)
{
    TFrmLinkInvid* dialog = TKolvexSubForm::Create<TFrmLinkInvid>(QApplication::activeWindow());
    dialog->MoveToParentCenter();
    dialog->m_DstLocObj = Target;
    dialog->m_SrcLocObj = Source;
    dialog->FillLists();
    const bool ok = dialog->ShowModal() == mrOk;
    if (ok) {
        LinkList.Clear();
        RecidList.Clear();
        for (const QString& line : dialog->m_LinkList)
            LinkList.Add(line);
        for (const QString& line : dialog->m_RecidList)
            RecidList.Add(line);
    }
    dialog->Free();
    return ok;
}
