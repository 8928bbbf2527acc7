// Feeds arbitrary bytes to the readers of stored grid views: the "Hex:" decoder, the filter
// text parser and the user view's class stream. The first byte chooses the reader. Refusal and
// the stream errors are the only allowed failures; whatever is accepted must write and read
// back to the same form.
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_Stream.h"
#include "ui/grid/KolvexCxFilterText.h"
#include "ui/grid/KolvexCxViewClasses.h"

#include <cstdint>
#include <cstdlib>

namespace grid_views_fuzz {
namespace {

// Field names "F0" ... "F9" stand for the field indexes 0 to 9.
qint32 fieldIndexOf(const QString& name)
{
    if (name.size() == 2 && name[0] == u'F' && name[1].isDigit())
        return name[1].digitValue();
    return -1;
}

QString fieldNameOf(qint32 index)
{
    return index >= 0 && index <= 9 ? QStringLiteral("F") + QString::number(index) : QString();
}

void checkFilter(const TKolvexCxFilter& filter)
{
    const QString hex = KolvexCxFilterToHex(filter, fieldNameOf);
    TKolvexCxFilter again;
    if (!KolvexCxFilterFromHex(hex, fieldIndexOf, again))
        std::abort();
    if (KolvexCxFilterToHex(again, fieldNameOf) != hex)
        std::abort();
    (void)KolvexCxFilterDisplayText(again, fieldNameOf);
}

void fuzzHex(const QByteArray& data)
{
    const QString text = QString::fromUtf8(data);
    QByteArray bytes;
    if (KolvexCxHexToBytes(text, bytes)) {
        if (KolvexCxBytesToHex(bytes).compare(text, Qt::CaseInsensitive) != 0)
            std::abort();
    }
    TKolvexCxFilter filter;
    if (KolvexCxFilterFromHex(text, fieldIndexOf, filter))
        checkFilter(filter);
}

void fuzzJson(const QByteArray& data)
{
    TKolvexCxFilter filter;
    if (KolvexCxFilterFromJson(data, fieldIndexOf, filter))
        checkFilter(filter);
}

QByteArray streamOf(TK_Kolvex* object)
{
    TKolvexStream stream;
    object->SaveKolvexClassToStream(&stream);
    return stream.Bytes();
}

void fuzzUserView(const QByteArray& data)
{
    TKOwned<TKClass_KolvexCxUserView> userView = TK_Kolvex::CreateRoot<TKClass_KolvexCxUserView>();
    try {
        TKolvexStream stream(data);
        userView->LoadKolvexClassFromStream(&stream);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    }
    // What a grid does with a restored user view.
    TKClass_KolvexCxView* view = userView->ViewNeeded();
    (void)view->GUIViewName();
    for (qsizetype i = 0; i < view->Columns()->Count(); ++i) {
        if (TKClass_KolvexCxColumn* column = view->Columns()->Column(i))
            (void)column->FooterSummaryKind();
    }
    TKolvexCxFilter filter;
    if (KolvexCxFilterFromHex(view->Filter()->FilterHex(), fieldIndexOf, filter))
        checkFilter(filter);
    // What was accepted is written and read back. Columns of equal ColIndex may change their
    // order on every load (the sort puts equal ones in reverse), so the views are compared.
    const QByteArray first = streamOf(userView.get());
    TKOwned<TKClass_KolvexCxUserView> again = TK_Kolvex::CreateRoot<TKClass_KolvexCxUserView>();
    TKolvexStream stream(first);
    again->LoadKolvexClassFromStream(&stream);
    if (again->LastView() != userView->LastView() || again->Views()->Count() != userView->Views()->Count())
        std::abort();
    for (qsizetype i = 0; i < again->Views()->Count(); ++i) {
        const TKClass_KolvexCxView* a = again->Views()->View(i);
        const TKClass_KolvexCxView* b = userView->Views()->View(i);
        if (!a || !b || a->ViewName() != b->ViewName() || a->Columns()->Count() != b->Columns()->Count() ||
            a->Filter()->FilterHex() != b->Filter()->FilterHex() || a->MRUFilters()->Count() != b->MRUFilters()->Count())
            std::abort();
    }
}

} // namespace
} // namespace grid_views_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitStreamClassRegistry();
    InitKolvexClassRegistry();
    RegisterKolvexCxViewClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace grid_views_fuzz;
    if (size == 0)
        return 0;
    const QByteArray content(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0: fuzzHex(content); break;
    case 1: fuzzJson(content); break;
    default: fuzzUserView(content); break;
    }
    return 0;
}
