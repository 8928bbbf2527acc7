#pragma once

// The tool windows of cross sections and site plans beside the graphics window's properties
// pane. The libraries that build them install a handler at start; the graphics window tells
// every installed handler what its properties tree selects, and hands the object-manager node
// of its codes 35 and 37 on. Nothing here knows sections or site plans.

#include <QtCore/QList>
#include <QtCore/QtGlobal>

class QPoint;
class QWidget;
class TKClass_Graphic;
class TK_Kolvex;

class IKolvexSectionTools {
public:
    virtual ~IKolvexSectionTools() = default;
    // The tree of the window selects the object (none: nothing): the handler shows its tool for
    // it, bound to its section or plan, or hides its tools.
    virtual void FollowSelection(QWidget* Window, TK_Kolvex* Selected) = 0;
    // Every tool of the window hidden (and unbound).
    virtual void HideTools(QWidget* Window) = 0;
    // Code 35 (Kind 0, the master cross section) or 37 (Kind 1, the master site plan): the
    // handler's tool for that kind is bound to the master and the node's objects added; false
    // when the handler has no tool of that kind or nothing was added.
    virtual bool AddNode(QWidget* Window, qint32 Kind, TK_Kolvex* Master, TK_Kolvex* Node) = 0;
    // The window was shown first: its tools are centred on the screen.
    virtual void CenterTools(QWidget* Window) = 0;
    // The import of layer boundaries from a point file into the graphic's master cross section,
    // its dialog centred on the screen position. Imported tells whether a boundary or anchor
    // points were added; false when the handler has no such import.
    virtual bool ImportLayerBoundaries(TKClass_Graphic& Graphic, const QPoint& ScreenPos, bool& Imported)
    {
        (void)Graphic;
        (void)ScreenPos;
        Imported = false;
        return false;
    }
};

// Installed handlers, in installation order; a handler is installed once.
void InstallKolvexSectionTools(IKolvexSectionTools* Handler);
void RemoveKolvexSectionTools(IKolvexSectionTools* Handler);
// A copy of the list, so that a handler may be removed while the window calls it.
QList<IKolvexSectionTools*> KolvexSectionToolsHandlers();
