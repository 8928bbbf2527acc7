// The graphics window's keys (seen before its controls through the key preview) and the wheel.

#include "graphics/window/frames/GRFMain.h"

#include "core/messages/TK_StringResources.h"
#include "graphics/window/frames/Grform.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QToolButton>

namespace {

constexpr qint32 kWheelStep = 8;

bool IsArrowKey(int Key)
{
    return Key == Qt::Key_Left || Key == Qt::Key_Right || Key == Qt::Key_Up || Key == Qt::Key_Down;
}

// The tool button whose enabled state a key of that tag follows.
const char* KeyButtonOfTag(qint32 Tag)
{
    switch (Tag) {
    case 226:
        return "TB_ZoomPage";
    case 228:
        return "TB_NextPage";
    case 229:
        return "TB_PrevPage";
    default:
        return nullptr;
    }
}

} // namespace

void TGRF_MAIN::RunKeyCommand(qint32 Tag)
{
    RunCommandIfEnabled(Tag);
}

bool TGRF_MAIN::PreviewKeyDown(QKeyEvent* event)
{
    if (TKolvexMethodForm::PreviewKeyDown(event))
        return true;
    TKGPaintForm* surface = ActiveSurface();
    if (!surface)
        return false;
    surface->UnDrawPositionAligns();
    // Escape ends a polyline being drawn as the double click does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && surface->EndPolyLineDrawing()) {
        event->accept();
        return true;
    }
    TGRFKeyState state;
    state.FieldActive = PropsEditFieldActive();
    state.Overview = QuickView_Visible();
    state.German = UserLanguageIndex() == 0;
    state.SelectionMovable = surface->AllowFuncForSel();
    const TGRFKeyAction action = GRFKeyAction(event->key(), event->modifiers(), state);
    switch (action.Kind) {
    case grfk_None:
        return false;
    case grfk_Command:
        RunKeyCommand(action.Tag);
        break;
    case grfk_CommandIfEnabled:
        SetControlStatus();
        if (QToolButton* button = ToolButton(QString::fromLatin1(KeyButtonOfTag(action.Tag))); button && button->isEnabled())
            RunKeyCommand(action.Tag);
        break;
    case grfk_MoveSelection:
        surface->KeyboardMoveSelected(action.DX, action.DY);
        break;
    case grfk_ChangePage:
        // Consumed only when the page changed.
        if (!WechsleGRFPage(action.Back))
            return false;
        break;
    case grfk_DeleteKey:
        if (surface->InPolyEdit())
            surface->DeleteKnoten();
        else
            RunKeyCommand(action.Tag);
        break;
    case grfk_SwitchOverview:
        if (QuickView_Visible())
            QuickView_Off();
        else
            QuickView_On();
        break;
    case grfk_Properties:
        if (!QuickView_Visible())
            Props_SwitchVisible();
        break;
    }
    event->accept();
    return true;
}

void TGRF_MAIN::FormKeyUp(QKeyEvent* event)
{
    TKGPaintForm* surface = ActiveSurface();
    if (!surface)
        return;
    if (IsArrowKey(event->key()) && (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        return;
    surface->UnDrawPositionAligns();
}

void TGRF_MAIN::keyReleaseEvent(QKeyEvent* event)
{
    FormKeyUp(event);
    TKolvexMethodForm::keyReleaseEvent(event);
}

void TGRF_MAIN::WheelScroll(bool Down, bool MiddleButton, const QPoint& MousePos, bool& Handled)
{
    Handled = false;
    TKGPaintForm* surface = ActiveSurface();
    if (!surface || (QuickView_Visible() && QuickView_ThumbsShown()))
        return;
    QWidget* client = surface->viewport();
    if (!client->isVisible() || !QRect(client->mapToGlobal(QPoint(0, 0)), client->size()).contains(MousePos))
        return;
    const qint32 step = Down ? kWheelStep : -kWheelStep;
    if (MiddleButton)
        surface->Scroll(step, 0);
    else
        surface->Scroll(0, step);
    Handled = true;
}

void TGRF_MAIN::HandleMouseWheelDown(Qt::KeyboardModifiers, const QPoint& MousePos, bool& Handled)
{
    WheelScroll(true, QGuiApplication::mouseButtons() & Qt::MiddleButton, MousePos, Handled);
}

void TGRF_MAIN::HandleMouseWheelUp(Qt::KeyboardModifiers, const QPoint& MousePos, bool& Handled)
{
    WheelScroll(false, QGuiApplication::mouseButtons() & Qt::MiddleButton, MousePos, Handled);
}
