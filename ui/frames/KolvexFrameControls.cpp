#include "ui/frames/KolvexFrameControls.h"

#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QButtonGroup>

#include <memory>
#include <utility>

TKolvexLabel* MakeFrameLabel(QWidget* parent, const char* name, const QString& caption, int left, int top)
{
    auto* label = new TKolvexLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->SetCaption(caption);
    label->move(left, top);
    label->adjustSize();
    return label;
}

TKolvexEdit* MakeFrameEdit(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* edit = new TKolvexEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(left, top, width, 21);
    return edit;
}

TKolvexCheckBox* MakeFrameCheckBox(QWidget* parent, const char* name, const QString& caption, int left, int top,
                                   int width)
{
    auto* box = new TKolvexCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->SetCaption(caption);
    box->setGeometry(left, top, width, 19);
    return box;
}

TKolvexRadioButton* MakeFrameRadioButton(QWidget* parent, const char* name, const QString& caption, int left, int top,
                                         int width)
{
    auto* button = new TKolvexRadioButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->SetCaption(caption);
    button->setGeometry(left, top, width, 19);
    return button;
}

TKolvexGroupBox* MakeFrameGroupBox(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* group = new TKolvexGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setTitle(caption);
    group->setGeometry(geometry);
    return group;
}

QButtonGroup* MakeFrameButtonGroup(QObject* owner, std::initializer_list<QAbstractButton*> buttons)
{
    auto* group = new QButtonGroup(owner);
    for (QAbstractButton* button : buttons)
        group->addButton(button);
    return group;
}

QButtonGroup* MakeFrameChoiceGroup(QObject* owner, std::initializer_list<QAbstractButton*> buttons)
{
    auto* group = new QButtonGroup(owner);
    int id = 0;
    for (QAbstractButton* button : buttons)
        group->addButton(button, id++);
    return group;
}

void SetFrameChoice(QButtonGroup* group, int id)
{
    if (QAbstractButton* button = group->button(id)) {
        button->setChecked(true);
        return;
    }
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

TKolvexSpinEdit* MakeFrameFloatSpinEdit(QWidget* parent, const char* name, int left, int top, int width, int decimals)
{
    auto* edit = new TKolvexSpinEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(left, top, width, 21);
    edit->SetSpinValueType(vtFloat);
    edit->SetValueType(vtFloat);
    edit->SetFloatDecimals(quint8(decimals));
    edit->SetDecimal(quint8(decimals));
    return edit;
}

void MakeFrameSpeedButtons(QWidget* parent, int left, int top, std::initializer_list<TKFrameSpeedButtonDef> buttons)
{
    for (const TKFrameSpeedButtonDef& row : buttons) {
        auto* button = new TKolvexSpeedButton(parent);
        button->setObjectName(QString::fromLatin1(row.Name));
        button->KolvexSetup(left, top, 0, 0, row.Hint, row.Glyph, {});
        *row.Button = button;
        left += 26;
    }
}

TKolvexListView* MakeFrameEntryList(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* list = new TKolvexListView(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->SetImages(GlobalImageList(kil_PropertyImagesMasked));
    list->SetMultiSelect(true);
    list->setGeometry(left, top, width, height);
    return list;
}

void OnEnterOrButton(TKolvexBtnEdit* field, std::function<void()> Open)
{
    // Set while a mouse press has entered the field and its release is still to come.
    auto pressed = std::make_shared<bool>(false);
    field->OnEnter = [pressed, Open](QObject*) {
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            *pressed = true;
        else
            Open();
    };
    field->OnClick = [pressed, Open](QObject*) {
        if (std::exchange(*pressed, false))
            Open();
    };
    field->OnBtnClick = [pressed, Open](QObject*) {
        *pressed = false;
        Open();
    };
    field->OnExit = [pressed](QObject*) { *pressed = false; };
}
