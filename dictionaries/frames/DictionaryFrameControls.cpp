#include "dictionaries/frames/DictionaryFrameControls.h"

#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

QString DictionaryFrameTrimRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}
