/*
 * Fills a combo box with time units and converts between its index and TTimeRange by a plain cast.
 */
#include "graphics/charts/frames/ChartTimeUnitList.h"

#include "core/messages/MessageText.h"

#include <QtWidgets/QComboBox>

#include <array>

namespace {

// The order must follow the values of TTimeRange, because the index is cast directly to the unit.
constexpr std::array<quint16, 5> kTimeUnitMessages{3401, 3389, 3390, 3391, 3392};

} // namespace

void FillTimeUnitList(QComboBox* List)
{
    const QSignalBlocker blocker(List);
    List->clear();
    for (const quint16 id : kTimeUnitMessages)
        List->addItem(MessageText(id));
}

void SelectTimeUnit(QComboBox* List, TTimeRange Unit)
{
    List->setCurrentIndex(Unit <= tiaxrt_years ? int(Unit) : int(tiaxrt_months));
}

TTimeRange SelectedTimeUnit(const QComboBox* List)
{
    const int index = List->currentIndex();
    if (index >= 0 && index <= int(tiaxrt_years))
        return TTimeRange(index);
    return tiaxrt_months;
}
