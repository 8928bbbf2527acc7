/*
 * Binds a frame to its graphic element and loaded object, builds spin edits, and converts
 * translation-type numbers to combo box entries and back. The combo box carries no separate item
 * data: a number exists only as the bracketed part of an entry's text, so Fill, SelectedNumber and
 * CurrentInfo all parse that text.
 */
#include "graphics/logs/frames/TKLogPropertyFrame.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "ui/controls/KVEdit.h"
#include "ui/forms/KolvexApplication.h"

#include <QtCore/QSignalBlocker>
#include <QtCore/QStringList>
#include <QtWidgets/QComboBox>

#include <exception>

namespace TKLogPropertyFrame_impl {
namespace {

constexpr quint16 kMsgCurrent = 3134;

} // namespace
} // namespace TKLogPropertyFrame_impl

TKLogPropertyFrame::TKLogPropertyFrame(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
}

void TKLogPropertyFrame::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    // Both pointers are set before the base class binds, so code it runs finds the new context. A
    // null property, or a parent of another type, resets both to null.
    FElement = AProperty ? dynamic_cast<TKClass_GraphicElementar*>(AProperty->GetParentGraphicElementar()) : nullptr;
    FLoaded = FElement ? FElement->GetLoadedFrameObject() : nullptr;
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

quint16 TKLogPropertyFrame::ObjectLanguageID() const
{
    return FLoaded ? FLoaded->LanguageID() : quint16(0);
}

TKolvexSpinEdit* TKLogPropertyFrame::MakeSpin(const char* name, qint32 left, qint32 top, qint32 width,
                                              double minValue, double maxValue, quint8 decimals)
{
    auto* spin = new TKolvexSpinEdit(FramePanel());
    spin->setObjectName(QString::fromLatin1(name));
    spin->setGeometry(left, top, width, 21);
    // With decimals 0 the edit keeps its default value type and increment; otherwise it becomes a
    // float edit stepping by 0.1.
    if (decimals > 0) {
        spin->SetSpinValueType(vtFloat);
        spin->SetValueType(vtFloat);
        spin->SetFloatDecimals(decimals);
        spin->SetDecimal(decimals);
        spin->SetIncrement(0.1);
    }
    spin->SetMinValue(minValue);
    spin->SetMaxValue(maxValue);
    return spin;
}

namespace KolvexTranslationTypeList {

void Fill(QComboBox* list, quint8 number)
{
    QStringList names;
    if (const TKClass_TranslationTypes* types = TranslationTypes())
        types->GetTypeNamesAuto(names);
    else
        names.append(InParentheses(MessageText(1038)));
    list->clear();
    list->addItems(names);
    qsizetype index = 0;
    // Index 0 stays selected for number 0 or an unlisted number. For number 5, the first entry
    // whose text holds "[5]" wins.
    for (qsizetype i = 0; number != 0 && i < names.size(); ++i) {
        if (BracketedInt(names.at(i), u'[', u']') == number) {
            index = i;
            break;
        }
    }
    list->setCurrentIndex(int(index));
}

quint8 SelectedNumber(const QComboBox* list)
{
    // The result must fit a quint8, so a bracketed 300 gives 0, the same as the automatic entry.
    const int number = BracketedInt(list->currentText(), u'[', u']');
    return number > 0 && number <= 0xFF ? quint8(number) : quint8(0);
}

QString CurrentInfo(const QComboBox* list, quint16 number)
{
    using namespace TKLogPropertyFrame_impl;
    for (int i = 0; number != 0 && i < list->count(); ++i) {
        if (BracketedInt(list->itemText(i), u'[', u']') == number)
            return MessageText(kMsgCurrent) + QStringLiteral(":  ") + list->itemText(i);
    }
    return {};
}

bool LoadLibraries(QComboBox* list, quint8 number, QObject* sender)
{
    if (number == 0)
        return true;
    try {
        if (const TKClass_TranslationTypes* types = TranslationTypes())
            types->LoadSignSymbTables(number);
        return true;
    } catch (const std::exception& e) {
        // Signals are blocked so that falling back to the first entry does not run the list's
        // change handlers from within a failed load.
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(0);
        HandleApplicationException(sender, e);
        return false;
    }
}

} // namespace KolvexTranslationTypeList
