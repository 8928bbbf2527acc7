#pragma once

#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QString>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

#include <type_traits>

class TK_Kolvex;
class TKClass_XML_Document;
class TKClass_XML_Node;
class TKolvexMemo;

// The node or attribute a transformation item or one of its sub-items belongs to; none outside.
TK_Kolvex* XMLFrameItemOwner(const TK_Kolvex* AObject);
// The template the object belongs to; none outside a template.
TKClass_XML_Document* XMLFrameDocument(const TK_Kolvex* AObject);
// Refreshes the tree name and image of the node or attribute owning the object and of the
// transformation item between them.
void XMLFrameRefreshOwner(const TK_Kolvex* AObject);
// The memo's text without carriage returns, trimmed.
QString XMLFrameMemoText(const TKolvexMemo* Memo);
// The same without any line break.
QString XMLFrameMemoLine(const TKolvexMemo* Memo);
// The message text with ":" appended, the caption of a label.
QString XMLFrameCaption(quint16 MessageID);

// What a bound edit does beyond writing the property.
enum TXMLEditFlag : unsigned {
    xef_None = 0,
    xef_Trim = 1,             // the text is trimmed before it is stored
    xef_Rename = 2,           // the tree node of the edited object is renamed
    xef_RenameOwner = 4,      // the node or attribute owning the item is renamed and re-imaged
    xef_RebuildChildren = 8,  // the edited object's child nodes are built again
    xef_MemoText = 16,        // a memo: carriage returns removed, trimmed
    xef_MemoLine = 32,        // a memo: every line break removed, trimmed
};

// After an edit of the frame's object: the tree refreshes the flags ask for, then the change code
// (none for 0).
void XMLFrameAfterEdit(TK3PropertyFrame* Frame, unsigned Flags, quint16 ChangeCode);

// Binds an edit or a memo to the setter of the frame's object. Nothing is written while the
// frame fills its controls.
template <class T, class TControl>
void XMLBindText(TK3PropertyFrame* Frame, TControl* Control, void (T::*Setter)(const QString&), quint16 ChangeCode,
                 unsigned Flags = xef_None)
{
    auto apply = [Frame, Control, Setter, ChangeCode, Flags] {
        auto* object = Frame->template PropertyObjectAs<T>();
        if (Frame->InSetup() || !object)
            return;
        QString text;
        if constexpr (std::is_base_of_v<QLineEdit, TControl>)
            text = Control->Text();
        else
            text = (Flags & xef_MemoLine) ? XMLFrameMemoLine(Control) : XMLFrameMemoText(Control);
        if (Flags & xef_Trim)
            text = text.trimmed();
        (object->*Setter)(text);
        XMLFrameAfterEdit(Frame, Flags, ChangeCode);
    };
    if constexpr (std::is_base_of_v<QLineEdit, TControl>)
        QObject::connect(Control, &QLineEdit::textChanged, Frame, apply);
    else
        QObject::connect(Control, &QPlainTextEdit::textChanged, Frame, apply);
}

// Binds a choice group (ids 0, 1, ... in the enumeration's order) to the setter.
template <class T, class TEnum>
void XMLBindChoice(TK3PropertyFrame* Frame, QButtonGroup* Group, void (T::*Setter)(TEnum), quint16 ChangeCode,
                   unsigned Flags = xef_None)
{
    QObject::connect(Group, &QButtonGroup::idToggled, Frame, [Frame, Setter, ChangeCode, Flags](int id, bool checked) {
        auto* object = Frame->template PropertyObjectAs<T>();
        if (!checked || Frame->InSetup() || !object)
            return;
        (object->*Setter)(TEnum(id));
        XMLFrameAfterEdit(Frame, Flags, ChangeCode);
    });
}
