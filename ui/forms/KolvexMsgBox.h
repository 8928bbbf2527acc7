#pragma once

#include "core/messages/KolvexDialogTypes.h"
#include "ui/forms/KolvexFormTypes.h"

#include <QtCore/QFlags>
#include <QtCore/QHash>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QVariant>

// The message dialog through which every question and notice of the system goes. The dialog
// kinds, button kinds and modal results are the shared vocabulary of core/messages.

// The caption of a button kind in the current user language (empty for Close: Qt's own).
QString MsgDlgButtonCaption(TMsgDlgBtn button);

// The core operation: wraps the text at 60 characters, shows the dialog with the buttons at the
// point (X = -1: the dialog centre point; a coordinate of -1 otherwise: centred on the main
// form) and returns the modal result. DefaultButtonNo is the 1-based ordinal of the default
// button among the shown kinds in kind order; 0 keeps Qt's default. Under SilentMode nothing is
// shown and the result is the negative answer: Cancel when shown, else No, else the default
// button's result.
TModalResult MsgBoxShow(const QString& Msg, const QString& Caption, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                        quint8 DefaultButtonNo, qint32 HelpCtx, qint32 X, qint32 Y, TEW_PosType PosType);

// The default button given as a kind: its ordinal among the shown kinds; 1 when it is not shown.
quint8 MsgDlgDefaultButtonNo(TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton);
TModalResult MsgBoxButtons(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons,
                           TMsgDlgBtn DefaultButton, TMsgDlgType DlgType, qint32 X, qint32 Y, TEW_PosType PosType);

TModalResult MsgBoxOK(const QString& Msg, const QString& Caption, TMsgDlgType DlgType);
void MsgBoxResOK(quint16 MsgId, quint16 CaptionId, TMsgDlgType DlgType);
void MsgBoxFmtResOK(quint16 MsgId, const QVariantList& Args, quint16 CaptionId, TMsgDlgType DlgType);
void MsgBoxFmtOK(const QString& Format, const QVariantList& Args, const QString& Caption, TMsgDlgType DlgType);
TModalResult MsgBoxPosOK(const QString& Msg, const QString& Caption, TMsgDlgType DlgType, const QPoint& Pos);
void MsgBoxResPosOK(quint16 MsgId, quint16 CaptionId, TMsgDlgType DlgType, const QPoint& Pos);
TModalResult MsgBoxAsk(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                       TMsgDlgType DlgType);
// A question whose buttons of the given kinds read the given captions (keyed by TMsgDlgBtn).
TModalResult MsgBoxAskCaptions(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons,
                               TMsgDlgBtn DefaultButton, TMsgDlgType DlgType, const QHash<int, QString>& Captions);
TModalResult MsgBoxResAsk(quint16 MsgId, quint16 CaptionId, TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                          TMsgDlgType DlgType);
TModalResult MsgBoxFmtResAsk(quint16 MsgId, const QVariantList& Args, quint16 CaptionId, TMsgDlgButtons Buttons,
                             TMsgDlgBtn DefaultButton, TMsgDlgType DlgType);
TModalResult MsgBoxAskPos(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                          const QPoint& Pos, TMsgDlgType DlgType, TEW_PosType PosType);
TModalResult MsgBoxResAskPos(quint16 MsgId, quint16 CaptionId, TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                             const QPoint& Pos, TMsgDlgType DlgType, TEW_PosType PosType);
TModalResult MsgBoxFmtResAskPos(quint16 MsgId, const QVariantList& Args, quint16 CaptionId, TMsgDlgButtons Buttons,
                                TMsgDlgBtn DefaultButton, const QPoint& Pos, TMsgDlgType DlgType, TEW_PosType PosType);
