#pragma once

// The pickers of the dictionary frames (TSignBox, TKolvexGDIComboBox) over the program's sign
// registry: fixture sign tables loaded into it, and the pickers driven as a user drives them.

#include "core/util/KolvexColor.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/frames/SignBox.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QColorDialog>

#include <gtest/gtest.h>

#include <exception>
#include <initializer_list>

// A sign of a fixture table: its number and its own colour.
struct TPickerSign {
    qint32 Number;
    quint32 Color;
};

// The sign registry (created without a library folder when there is none) with the table of the
// signs, in this order, under the name.
inline void LoadPickerSignTable(const QString& name, std::initializer_list<TPickerSign> signs)
{
    if (!SignRegistry()) {
        try {
            InitSignRegistry(QString());
        } catch (const std::exception&) {
            // No default library without a folder; the registry stays.
        }
    }
    ASSERT_NE(SignRegistry(), nullptr);
    QStringList table;
    for (const TPickerSign& sign : signs) {
        table << QStringLiteral("[S%1#%1][TYP1A][%2]").arg(sign.Number).arg(sign.Color, 6, 16, QLatin1Char('0'))
              << QStringLiteral("Line=0,0,2,2");
    }
    TKOwned<TKClass_SignLib> library = TK_Kolvex::CreateRoot<TKClass_SignLib>();
    qint32 line = 0;
    library->CreateFromASCII(table, QString(), 0, line);
    SignRegistry()->RefreshSignLib(name, std::move(library));
    ASSERT_EQ(SignRegistry()->GetSignCount(name), qint32(signs.size()));
}

// A mouse click on the cell of the entry position (the box is shown first).
inline void ClickPickerCell(TSignBox& box, qint32 position)
{
    box.window()->show();
    QCoreApplication::processEvents();
    ASSERT_GT(box.ColCnt(), 0);
    const QModelIndex cell = box.SgnGrid->model()->index(position / box.ColCnt(), position % box.ColCnt());
    box.SgnGrid->scrollTo(cell);
    const QRect rect = box.SgnGrid->visualRect(cell);
    ASSERT_TRUE(rect.isValid());
    QTest::mouseClick(box.SgnGrid->viewport(), Qt::LeftButton, {}, rect.center());
}

// The position of the entry the box shows as selected: its current cell.
inline qint32 SelectedPickerCell(const TSignBox& box)
{
    const QModelIndex cell = box.SgnGrid->currentIndex();
    return cell.isValid() ? cell.row() * box.ColCnt() + cell.column() : -1;
}

// An item chosen in the dropped-down list.
inline void ChoosePickerItem(TKolvexGDIComboBox& box, int item)
{
    box.showPopup();
    box.setCurrentIndex(item);
    box.hidePopup();
    Q_EMIT box.activated(item);
}

// The free colour ("Individually...", item 0) chosen in the list, the colour dialog answered with
// the colour.
inline void ChoosePickerFreeColor(TKolvexGDIComboBox& box, quint32 color)
{
    ASSERT_TRUE(box.CustomColorMode());
    TModalDialogDriver driver;
    driver.Expect([color](QWidget* dialog, const TModalDialogRecord&) {
        auto* colors = qobject_cast<QColorDialog*>(dialog);
        ASSERT_NE(colors, nullptr);
        colors->setCurrentColor(KolvexCxColor(color));
        colors->accept();
    });
    ChoosePickerItem(box, 0);
    EXPECT_EQ(driver.PendingActions(), 0);
}

// The shown colour.
inline quint32 PickerColor(const TKolvexGDIComboBox& box)
{
    return quint32(box.GDIColor());
}
