#pragma once

// The pairing of measuring points when the well construction of another object is copied onto
// an object whose measuring points carry data: every target point gets a source point, the
// source points left over get new interval ids.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class TKClass_KolvexObject;
class TStringList;

// The interval id of the number on the base: the 13-character base (project, object number and
// interval type) followed by the number with three digits.
QString LinkInvidNewId(const QString& InvidBase, qint32 Number);

// The unpaired source ids numbered after LastInvidNr, with record ids after LastRecid: each adds
// "source=new" to LinkList and "new=record id" to RecidList; both counters end at the last
// number used. Nothing is numbered without a base.
void LinkInvidCompleteLists(const QStringList& UnpairedSourceIds, const QString& InvidBase, qint32& LastInvidNr,
                            qint32& LastRecid, QStringList& LinkList, QStringList& RecidList);

class TFrmLinkInvid : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TFrmLinkInvid(QWidget* owner = nullptr);

    // The objects (not owned).
    TKClass_KolvexObject* m_DstLocObj = nullptr;
    TKClass_KolvexObject* m_SrcLocObj = nullptr;
    // "source id=target id" and "target id=record id".
    QStringList m_LinkList;
    QStringList m_RecidList;
    // The measuring points of both objects as "name<TAB>[id]".
    QStringList m_SrcList;
    QStringList m_DstList;
    QString m_InvidBase;
    qint32 m_LastRecid = 0;
    qint32 m_LastInvidNr = 0;

    QLabel* LabText = nullptr;
    QLabel* Lab_SrcObject = nullptr;
    QListWidget* LBx_SrcInvid = nullptr;
    QLabel* Lab_DstObject = nullptr;
    QListWidget* LBx_DstInvid = nullptr;
    QLabel* Lab_InvidLink = nullptr;
    QListWidget* LBx_LinkInvid = nullptr;
    QPushButton* Btn_Add = nullptr;
    QPushButton* Btn_Delete = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;

    void FormCreate();
    // Fills the point lists anew and forgets every pair.
    void FillLists();
    void Btn_AddClick();
    void Btn_DeleteClick() { FillLists(); }
    void BtnOkClick();
    void CompleteLists();
    void SetOkState();
    void CallHelp() override {}
};

// Pairs the measuring points of the target with those of the source. True on Proceed with the
// caller's lists replaced by "source id=new id" and "new id=record id" lines.
bool ShowLinkInvidDialog(TKClass_KolvexObject* Target, TKClass_KolvexObject* Source, TStringList& LinkList,
                         TStringList& RecidList);
