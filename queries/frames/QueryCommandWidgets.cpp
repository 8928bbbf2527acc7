/*
 * Builds the named buttons, right-aligned button rows and method pictures that the query commands'
 * forms are put together from.
 */
#include "queries/frames/QueryCommandWidgets.h"

#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace QueryCommandWidgets {

QPushButton* Button(QWidget* Parent, const char* Name, bool Default)
{
    auto* button = Named<QPushButton>(Parent, Name);
    button->setDefault(Default);
    return button;
}

QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> Buttons)
{
    auto* row = new QHBoxLayout;
    // The stretch takes the spare width and so pushes the buttons right.
    row->addStretch(1);
    for (QWidget* button : Buttons)
        row->addWidget(button);
    return row;
}

void SetMethodPicture(QLabel* Image, int Index)
{
    // Without an image list the label keeps its picture.
    if (const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked))
        Image->setPixmap(images->Pixmap(Index));
}

} // namespace QueryCommandWidgets
