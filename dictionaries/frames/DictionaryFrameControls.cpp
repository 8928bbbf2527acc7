#include "dictionaries/frames/DictionaryFrameControls.h"

#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

TKolvexLabel* MakeDictionaryFrameLabel(QWidget* parent, const char* name, const QString& caption, int left, int top)
{
    auto* label = new TKolvexLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->SetCaption(caption);
    label->move(left, top);
    label->adjustSize();
    return label;
}

TKolvexEdit* MakeDictionaryFrameEdit(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* edit = new TKolvexEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(left, top, width, 21);
    return edit;
}

QString DictionaryFrameTrimRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}
