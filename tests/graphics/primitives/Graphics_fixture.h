#pragma once

#include "core/model/TK_Kolvex.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QList>

// Message texts, the classes of the graphics primitives and small stand-in owner classes
// registered under the class ids of the owners the graphics' rules name (the owner classes
// belong to libraries above this one), and the three standard palettes created as at start.
class GraphicsFixture : public MessagesFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterClasses() override;
};

// The stand-in class registered under the owner class id; none for an id without stand-in.
TK_KolvexClass OwnerStandIn(quint16 classID);
// Every owner class id with a stand-in.
QList<quint16> OwnerStandInIDs();
