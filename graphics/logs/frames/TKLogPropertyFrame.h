#pragma once

#include "graphics/document/frames/KolvexFrameUnits.h"
#include "graphics/document/frames/TKElementPropertyFrame.h"

#include <QtCore/QString>

class QComboBox;
class TKClass_GraphicElementar;
class TKClass_LoadedKolvexObject;
class TKolvexSpinEdit;

// Pen widths of fill patterns: stored as the width shown minus 1.
inline constexpr TKFrameUnit kFrameUnitPenWidth = kFrameUnitLinePixels;

// The frames of the borehole log's settings: the element pattern of TKElementPropertyFrame, the
// context found when the frame is bound (the graphic element the node lies below and the project
// object loaded for it, either may be missing), and the tree rebuild of edits that change which
// sub-objects the node shows.
class TKLogPropertyFrame : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKLogPropertyFrame, TKElementPropertyFrame)
public:
    explicit TKLogPropertyFrame(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;

    TKClass_GraphicElementar* GraphicElement() const { return FElement; }
    TKClass_LoadedKolvexObject* LoadedObject() const { return FLoaded; }
    // The loaded object's translation type; 0 without one.
    quint16 ObjectLanguageID() const;

protected:
    // Edit, with the node's child nodes rebuilt (expanded) after the write and before the code.
    template <class T, class F>
    bool EditTree(quint16 ChangeCode, F&& Write)
    {
        const bool written = Edit<T>(0, [&](T& object) {
            Write(object);
            object.TreeViewUI_RefreshChildNodes(true);
        });
        if (written && ChangeCode != 0)
            PropertyChange(ChangeCode);
        return written;
    }

    // A spin edit on the frame panel with its range and decimals (0: whole numbers).
    TKolvexSpinEdit* MakeSpin(const char* name, qint32 left, qint32 top, qint32 width, double minValue,
                              double maxValue, quint8 decimals = 0);

private:
    TKClass_GraphicElementar* FElement = nullptr;    // not owned
    TKClass_LoadedKolvexObject* FLoaded = nullptr;   // not owned
};

// The translation-type list: "(Automatic)" first, then "name [number]" per type.
namespace KolvexTranslationTypeList {
// Fills the list and selects the entry of the number (the first entry when none has it).
void Fill(QComboBox* list, quint8 number);
// The number in brackets of the selected entry; 0 for the automatic entry.
quint8 SelectedNumber(const QComboBox* list);
// "current" (3134), ":  " and the entry of the number; empty when no entry has it.
QString CurrentInfo(const QComboBox* list, quint16 number);
// The sign and symbol libraries of the number loaded (nothing for 0). A failure selects the
// automatic entry, goes to the application's exception handler and gives false.
bool LoadLibraries(QComboBox* list, quint8 number, QObject* sender);
} // namespace KolvexTranslationTypeList
