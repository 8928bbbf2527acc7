#pragma once

#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexDlgFormClasses.h"
#include "ui/frames/TK3PropertyFrame.h"

#include <QtGui/QImage>

class TK_KolvexHelp;

// The picture of an editor frame as the help shows it: the frame, named "PropFrame", on a plain
// host at its top-left corner in the help mode of the topic, the host as large as the frame's
// "FramePanel" (225 x 225 without one). The host is never shown on the screen: it is laid out
// and taken with grab. With a panel name, the picture of the frame's panel of that name (none
// when it has none), else of the host. Null for an abstract class.
QImage GetFrameBitMap(TK3PropertyFrameClass FrameClass, quint8 HelpCtrlClassMode, const QString& HelpCtrlPanel);

// The picture of a command form or a dialog as the help shows it: the form is made on its own
// (no container, no node, no databases), given the help mode of the topic, laid out and shown
// on a window that never reaches the screen, taken with grab and freed. Nothing of the form's
// command runs: no node is handed over, nothing is executed. With a panel name the picture of
// the form's panel of that name when it has one, else of the whole form. Null without a class.
QImage GetFormBitMap(TK3MethodClass FormClass, quint8 HelpCtrlClassMode, const QString& HelpCtrlPanel);
QImage GetFormBitMap(TKolvexDlgFormClass FormClass, quint8 HelpCtrlClassMode, const QString& HelpCtrlPanel);
