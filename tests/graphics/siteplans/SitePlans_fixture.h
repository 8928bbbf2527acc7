#pragma once

#include "tests/graphics/document/TK_Graphic_fixture.h"

#include <QtCore/QStringList>

class TKClass_GraphicObjects;

// The graphic document fixture with the site-plan classes registered and the library's frame
// records installed into the element collection's frame drawing.
class SitePlansFixture : public GraphicFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterClasses() override;

    // The object's record as the class stream writes it.
    static QByteArray Record(TK_Kolvex& object);
    // The record read as a loaded tree and taken by the class registered for its id, or by a
    // kept object (as a build without that class keeps it); its ident is the record's.
    static TKOwned<TK_Kolvex> FromRecord(QByteArray record, TK_Kolvex* parent, bool keep);
    // "L x y w h" of every line, "R x y w h" of every rectangle and "T align angle 'text'" of
    // every text element of the collection, in order.
    static QStringList Shapes(const TKClass_GraphicObjects& objects);
    // The anchor of a text element by its alignment word on its extent: x left, right or
    // centre, y top or bottom.
    static QPoint TextAnchor(const TKClass_GraphicObjects& objects, qsizetype index);
};
